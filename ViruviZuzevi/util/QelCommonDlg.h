#pragma once

#include <wx/dialog.h>

/// A centred dialog whose result is OK unless it ends otherwise.
class QelCommonDlg : public wxDialog
{
public:
    QelCommonDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxDEFAULT_DIALOG_STYLE)
        : wxDialog(parent, id, title, pos, size, style)
    {
        SetReturnCode(wxID_OK);
        Centre();
    }
};
