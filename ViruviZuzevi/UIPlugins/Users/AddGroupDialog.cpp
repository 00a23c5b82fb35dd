#include "UIPlugins/Users/AddGroupDialog.h"

#include "controls/DialogLayout.h"
#include "util/Modal.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/textctrl.h>

namespace
{

constexpr int FieldWidth = 150;

} // namespace

AddGroupDialog::AddGroupDialog(wxWindow* parent, int id, int mode, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name.empty() ? wxString(wxDialogNameStr) : name), m_mode(mode)
{
    Bind(wxEVT_INIT_DIALOG, &AddGroupDialog::OnInitDialog, this);
    Bind(wxEVT_BUTTON, &AddGroupDialog::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &AddGroupDialog::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_TEXT, &AddGroupDialog::OnGroupNameChange, this, NameFieldId);
    CentreOnParent(wxBOTH);
}

void AddGroupDialog::SetGroupNames(const wxString& groupName, const wxArrayString& existingNames)
{
    m_groupName = groupName;
    m_existingNames = existingNames;
}

void AddGroupDialog::OnInitDialog(wxInitDialogEvent& event)
{
    event.Skip();
    if (m_name)
        return;

    const wxSize field(FromDIP(FieldWidth), -1);
    m_name = new wxTextCtrl(this, NameFieldId, {}, wxDefaultPosition, field);
    m_passwordField = new wxTextCtrl(this, wxID_ANY, {}, wxDefaultPosition, field, wxTE_PASSWORD);
    m_verifyField = new wxTextCtrl(this, wxID_ANY, {}, wxDefaultPosition, field, wxTE_PASSWORD);
    m_ok = new wxButton(this, wxID_OK, _("OK"));
    m_ok->SetDefault();
    m_ok->Disable();
    auto* cancel = new wxButton(this, wxID_CANCEL, _("Cancel"));

    wxFlexGridSizer* form = NewForm(*this);
    AddFormRow(*form, _("Group Name"), m_name);
    AddFormRow(*form, _("Password"), m_passwordField);
    AddFormRow(*form, _("Verify password"), m_verifyField);
    LayOutDialog(*this, form, nullptr, {m_ok, cancel});

    if (m_mode == Modify)
    {
        // The text event enables OK for a name that is not blank.
        m_name->SetValue(m_groupName);
        m_name->Disable();
        m_passwordField->SetFocus();
    }
    else
    {
        m_name->SetFocus();
    }
}

void AddGroupDialog::OnGroupNameChange(wxCommandEvent&)
{
    wxString name = m_name->GetValue();
    m_ok->Enable(!name.Trim(true).empty());
}

void AddGroupDialog::Refuse(const wxString& text)
{
    ShowError(this, text, wxTheApp->GetAppDisplayName());
}

void AddGroupDialog::OnOk(wxCommandEvent&)
{
    if (m_mode == Add)
    {
        // As typed: a trailing blank belongs to the name, and names differ by case.
        m_groupName = m_name->GetValue();
        if (m_existingNames.Index(m_groupName, true) != wxNOT_FOUND)
        {
            Refuse(_("Group already exists."));
            return;
        }
    }
    if (m_passwordField->GetValue() != m_verifyField->GetValue())
    {
        Refuse(_("The password you entered are not the same. Try Again"));
        return;
    }
    m_password = m_passwordField->GetValue();
    AcceptModal(*this);
}

void AddGroupDialog::OnCancel(wxCommandEvent&)
{
    EndModal(wxID_CANCEL);
}
