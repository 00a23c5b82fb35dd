#pragma once

#include <wx/gtk/print.h>
#include <wx/print.h>

/// An abort window that never appears.
class QelHiddenAbortWindow : public wxPrintAbortDialog
{
public:
    explicit QelHiddenAbortWindow(wxWindow* parent);

    bool Show(bool show = true) override;
};

class QelNativePrinter : public wxGtkPrinter
{
public:
    using wxGtkPrinter::wxGtkPrinter;

    wxPrintAbortDialog* CreateAbortWindow(wxWindow* parent, wxPrintout*) override;
};

/// A printer that prints without showing an abort window.
class QelPrinter : public wxPrinter
{
public:
    explicit QelPrinter(wxPrintDialogData* data = nullptr);
};
