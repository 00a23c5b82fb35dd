/*
 * Shows a message about a description in use, above an entry for the one to take.
 * SetProfileDescription() must follow the constructor, since it fills in both;
 * GetProfileDescription() returns the entry unchecked.
 */
#include "UIPlugins/Resources/Profiles/Dialogs/OverwriteExistingProfileDlg.h"

#include "util/VyrHelper.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{

constexpr int MessageWidth = 270;
constexpr int EntryWidth = 280;

} // namespace

OverwriteExistingProfileDlg::OverwriteExistingProfileDlg(wxWindow* parent, int id, const wxString& title,
                                                         bool cannotOverwrite)
    : ProfileDialog(parent, id, title), m_cannotOverwrite(cannotOverwrite),
      m_message(new wxStaticText(this, wxID_ANY, {})), m_entry(new wxTextCtrl(this, DescriptionId))
{
    m_entry->SetMinSize({FromDIP(EntryWidth), wxDefaultCoord});
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_message);
    column->Add(m_entry, wxSizerFlags().Expand().Border(wxTOP, FromDIP(DialogSpacing::Gap)));
    SetContent(BesideWarning(column), _("OK"));

    // Text events travel up from the entry to the dialog, where the id picks them out.
    // SetContent() has disabled OK, and it is this handler that enables it, also when SetValue()
    // fills the entry, as that sends the event too.
    Bind(
        wxEVT_TEXT, [this](wxCommandEvent&) { EnableOk(!m_entry->IsEmpty()); }, DescriptionId);
}

void OverwriteExistingProfileDlg::SetProfileDescription(const wxString& existing, const wxString& proposed)
{
    const wxString fact =
        wxString::Format(m_cannotOverwrite ? _("\"%s\" already exists and cannot be overwritten.")
                                           : _("\"%s\" already exists."),
                         existing);
    const wxString request =
        m_cannotOverwrite ? _("Type a new profile description:")
                          : _("Press OK to replace existing profile or type a new profile description:");
    const int width = FromDIP(MessageWidth);
    m_message->SetLabelText(VyrHelper::WrapString(fact, this, width) + '\n' +
                            VyrHelper::WrapString(request, this, width));
    // The dialog was fitted around an empty message, so it must be fitted again now that the text
    // is set.
    GetSizer()->SetSizeHints(this);

    m_entry->SetValue(proposed.empty() ? existing : proposed);
    m_entry->SetFocus();
    // With everything selected, the first key typed replaces the suggestion, while OK alone
    // accepts it.
    m_entry->SelectAll();
}

wxString OverwriteExistingProfileDlg::GetProfileDescription() const
{
    return m_entry->GetValue();
}
