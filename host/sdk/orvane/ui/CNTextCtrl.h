#pragma once

#include <wx/textctrl.h>

/// A text field for short values. The width it is given is a minimum: it grows to show its longest text.
class CNTextCtrl : public wxTextCtrl
{
public:
    CNTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value = {},
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
               const wxValidator& validator = wxDefaultValidator);

    void SetMaxLength(unsigned long length) override;
};
