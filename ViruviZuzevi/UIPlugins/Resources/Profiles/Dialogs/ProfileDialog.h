#pragma once

#include "controls/DialogLayout.h"

class wxButton;

/// The frame that the page's small dialogs share: content above a row of two buttons.
class ProfileDialog : public wxDialog
{
protected:
    static constexpr int DescriptionId = 312;
    static constexpr int ProfilesId = 313;

    ProfileDialog(wxWindow* parent, int id, const wxString& title) : wxDialog(parent, id, title) {}

    /// `content` with the warning icon at its left.
    wxSizer* BesideWarning(wxSizer* content);
    /// Adds the buttons, and fits the dialog to it all.
    void SetContent(wxSizer* content, const wxString& okLabel);
    /// While OK is disabled, Enter cancels.
    void EnableOk(bool enable);

private:
    wxButton* m_ok = nullptr;
    wxButton* m_cancel = nullptr;
};
