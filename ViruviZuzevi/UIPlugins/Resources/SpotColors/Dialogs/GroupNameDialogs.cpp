/*
 * Collects a spot-colour group's name in two dialogs and trims such names. The base constructor
 * only binds events, so a derived constructor must call Build before anything touches the field or
 * the buttons. Each edit copies the field into m_groupName and decides whether OK is enabled; OK
 * then asks the m_isTaken callback and either ends the dialog or keeps it open with an error.
 * Callers read the result with GetGroupName.
 */
#include "UIPlugins/Resources/SpotColors/Dialogs/GroupNameDialogs.h"

#include "controls/DialogLayout.h"
#include "util/Modal.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/translation.h>
#include <wx/valtext.h>

namespace
{

enum Ids
{
    NameField = 312
};

constexpr int NewGroupFieldWidth = 300;

} // namespace

wxString TrimmedGroupName(const wxString& text)
{
    // wxString::Trim changes the string in place, so the work is done on a copy.
    wxString name = text;
    return name.Trim(true).Trim(false);
}

wxString GroupNameOfFile(const wxString& fileName)
{
    // BeforeFirst gives the whole text when there is no dot: "Inks.v2.icc" gives "Inks", and
    // "Inks" stays "Inks".
    return TrimmedGroupName(fileName.BeforeFirst('.'));
}

GroupNameDialogBase::GroupNameDialogBase(wxWindow* parent, int id, const wxString& title, GroupNameTaken isTaken,
                                         bool trims)
    : wxDialog(parent, id, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE),
      m_isTaken(std::move(isTaken)), m_trims(trims)
{
    Bind(wxEVT_BUTTON, &GroupNameDialogBase::OnOK, this, wxID_OK);
    Bind(wxEVT_TEXT, &GroupNameDialogBase::OnGroupNameChanged, this, NameField);
}

void GroupNameDialogBase::Build(const wxString& label, int fieldWidth)
{
    m_field = new wxTextCtrl(this, NameField, wxString(), wxDefaultPosition, wxSize(fieldWidth, -1), 0,
                             wxTextValidator(wxFILTER_NONE, &m_groupName));
    m_ok = new wxButton(this, wxID_OK, _("OK"));
    m_cancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    // The field starts empty, so OK waits for the first text event that brings an acceptable name.
    m_ok->Disable();

    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(new wxStaticText(this, wxID_ANY, label), wxSizerFlags().Border(wxBOTTOM, FromDIP(5)));
    content->Add(m_field, wxSizerFlags().Expand());
    LayOutDialog(*this, content, nullptr, {m_ok, m_cancel});
}

void GroupNameDialogBase::GetGroupName(wxString& name)
{
    if (m_trims)
        m_groupName = TrimmedGroupName(m_groupName);
    name = m_groupName;
}

void GroupNameDialogBase::OnGroupNameChanged(wxCommandEvent&)
{
    // The validator copies the field into m_groupName as typed. Trimming waits for OK or
    // GetGroupName, so the text does not change under the cursor.
    TransferDataFromWindow();
    // A name that is all blanks names no group, whether or not the dialog trims what it takes.
    const bool acceptable = !TrimmedGroupName(m_groupName).empty();
    m_ok->Enable(acceptable);
    if (m_trims)
        (acceptable ? m_ok : m_cancel)->SetDefault();
}

void GroupNameDialogBase::OnOK(wxCommandEvent&)
{
    TransferDataFromWindow();
    if (m_trims)
        m_groupName = TrimmedGroupName(m_groupName);
    // Without a callback, no name counts as taken.
    if (!m_isTaken || !m_isTaken(m_groupName))
    {
        AcceptModal(*this);
        return;
    }
    ShowError(this,
              wxString::Format(_("The group \"%s\" already exists."), m_groupName) + ' ' +
                  _("Please enter a different group name."),
              _("Spot Colors"));
}

SpotColorsNewGroupDialog::SpotColorsNewGroupDialog(wxWindow* parent, int id, const wxString& title,
                                                   GroupNameTaken isTaken)
    : GroupNameDialogBase(parent, id, title, std::move(isTaken), true)
{
    Build(_("Enter the name of the Group:"), FromDIP(NewGroupFieldWidth));
    m_cancel->SetDefault();
}

void SpotColorsNewGroupDialog::SetGroupName(const wxString& name)
{
    // SetValue sends a text event, so OnGroupNameChanged runs before the text is selected and sets
    // the buttons for the proposal.
    m_groupName = name;
    m_field->SetValue(name);
    m_field->SelectAll();
}

SpotColorsImportGroupDialog::SpotColorsImportGroupDialog(wxWindow* parent, int id, const wxString& title,
                                                         GroupNameTaken isTaken)
    : GroupNameDialogBase(parent, id, title, std::move(isTaken), false)
{
    Build(_("Choose a new file description.") + ' ' + _("Duplicates are not allowed."), -1);
}

void SpotColorsImportGroupDialog::SetGroupName(const wxString& name)
{
    // The text event of SetValue fills m_groupName and enables OK; ChangeValue would do neither.
    m_field->SetValue(name);
}
