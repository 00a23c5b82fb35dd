/*
 * Holds the parts of the settings pages that do not depend on the manager's type, so that the
 * SettingsView template can call them. The two message functions are its steps for leaving a page
 * with edits and for a failed save; the others build the footer, move the focus and unpack event
 * data.
 */
#include "UIPlugins/ColorSetup/SettingsPage.h"

#include "controls/GAHeaderPanel.h"
#include "util/DCData.h"
#include "util/Modal.h"

#include <wx/sizer.h>

namespace ColorSetup
{

namespace
{
constexpr int ButtonBorder = 10;
} // namespace

bool LeaveWithEdits(wxWindow* page, const wxString& caption, const std::function<bool()>& apply,
                    const std::function<void()>& revert)
{
    const int answer = ShowMessage(page, _("Save changes?"), caption, wxYES_NO | wxCANCEL | wxICON_WARNING);
    // Tested after the question is closed, since the server can go while it is open. Even a Yes or
    // No then neither applies nor reverts, and the edits stay on the page.
    if (answer == wxID_CANCEL || answer == wxID_ABORT || !DCData::Instance().IsValidDataSource())
        return false;
    // The result of Apply decides whether the page may be left.
    if (answer == wxID_YES)
        return apply();
    revert();
    return true;
}

void ReportFailedSave(wxWindow* page, const wxString& caption, SaveAnswer answer)
{
    // Any answer other than ChangedByAnotherOperator gets the general message; callers come here
    // only when the save did not succeed.
    ShowError(page,
              answer == SaveAnswer::ChangedByAnotherOperator
                  ? _("The settings were changed by another operator since they were shown, and your changes do not "
                      "go with theirs. Your changes were not saved: the page now shows the settings on the server.")
                  : _("The settings could not be saved."),
              caption);
}

// No focus at all counts as being within the page, so the control then gets it.
void FocusWithinPage(wxWindow* page, wxWindow* control)
{
    const wxWindow* focus = wxWindow::FindFocus();
    if (!focus || focus == page || page->IsDescendant(const_cast<wxWindow*>(focus)))
        control->SetFocus();
}

// The data must point to an int32_t, which is copied out at once; the pointer is not kept.
int32_t EventCodeOf(void* data)
{
    return data ? *static_cast<const int32_t*>(data) : 0;
}

// The buttons are children of the bar, and their clicks travel up to the page, which binds
// handlers by id. The three ids are plain integers, so the compiler does not notice a swapped
// order. The struct only points to the windows; their parents destroy them.
Footer MakeFooter(wxWindow* page, int factoryDefaultsId, int resetId, int applyId, bool readOnly)
{
    auto* bar = new GABottomBar(page, wxID_ANY);
    Footer footer{bar, new wxButton(bar, factoryDefaultsId, _("Factory Defaults")),
                  new wxButton(bar, resetId, _("Reset")), new wxButton(bar, applyId, _("Apply"))};
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const int border = page->FromDIP(ButtonBorder);
    row->Add(footer.factoryDefaults, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, border);
    row->AddStretchSpacer();
    row->Add(footer.reset, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, border);
    row->Add(footer.apply, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, border);
    bar->SetSizer(row);
    footer.reset->Disable();
    footer.apply->Disable();
    footer.factoryDefaults->Enable(!readOnly);
    return footer;
}

} // namespace ColorSetup
