#include "controls/QelPrinter.h"

#include <orvane/ui/ScreenFit.h>

QelHiddenAbortWindow::QelHiddenAbortWindow(wxWindow* parent)
    : wxPrintAbortDialog(parent, "Abort", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
                         "dialogBox")
{
}

bool QelHiddenAbortWindow::Show(bool show)
{
    wxPrintAbortDialog::Show(false);
    return show;
}

wxPrintAbortDialog* QelNativePrinter::CreateAbortWindow(wxWindow* parent, wxPrintout*)
{
    return new QelHiddenAbortWindow(parent);
}

QelPrinter::QelPrinter(wxPrintDialogData* data)
{
    delete m_pimpl;
    m_pimpl = new QelNativePrinter(data);
    KeepPrintDialogsToScreen();
}
