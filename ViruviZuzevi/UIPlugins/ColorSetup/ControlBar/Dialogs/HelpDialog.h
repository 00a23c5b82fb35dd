#pragma once

#include <wx/dialog.h>

/// A help text beside the pointer that hides itself as soon as the operator clicks elsewhere.
class HelpDialog : public wxDialog
{
public:
    static constexpr int WrapWidth = 300;
    static constexpr int LineHeight = 15;

    HelpDialog(wxWindow* parent, const wxString& text);

    /// For a text that is not wrapped: one line for each `WrapWidth` pixels, and one more for a line break.
    static int LineCount(int textWidth, const wxString& text);

private:
    void OnInitDialog(wxInitDialogEvent&);
    void OnActivate(wxActivateEvent& event);

    wxString m_text;
};
