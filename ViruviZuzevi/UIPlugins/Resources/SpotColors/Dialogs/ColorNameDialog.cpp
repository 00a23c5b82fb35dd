#include "UIPlugins/Resources/SpotColors/Dialogs/ColorNameDialog.h"

#include "controls/DialogLayout.h"
#include "util/Modal.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/translation.h>
#include <wx/valtext.h>

namespace
{

constexpr int FieldWidth = 300;

wxString Trimmed(wxString text)
{
    return text.Trim(true).Trim(false);
}

} // namespace

NewClearTonerDialog::NewClearTonerDialog(wxWindow* parent, int id, const wxString& title, bool editMode,
                                         bool specialityMode, const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style), m_editMode(editMode), m_specialityMode(specialityMode)
{
    CreateDefaultView();
    Bind(wxEVT_BUTTON, &NewClearTonerDialog::OnOK, this, wxID_OK);
    Bind(wxEVT_TEXT, &NewClearTonerDialog::OnClearTonerNameChanged, this, NameField);
}

void NewClearTonerDialog::CreateDefaultView()
{
    m_field = new wxTextCtrl(this, NameField, wxString(), wxDefaultPosition, wxSize(FromDIP(FieldWidth), -1), 0,
                             wxTextValidator(wxFILTER_NONE, &m_colorName));
    m_ok = new wxButton(this, wxID_OK, _("OK"));
    m_cancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    m_ok->Disable();
    m_cancel->SetDefault();

    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(new wxStaticText(this, wxID_ANY, _("Name:")), wxSizerFlags().Border(wxBOTTOM, FromDIP(5)));
    content->Add(m_field, wxSizerFlags().Expand());
    LayOutDialog(*this, content, nullptr, {m_ok, m_cancel});
}

wxString NewClearTonerDialog::Caption() const
{
    return m_specialityMode ? _("Specialty Colors") : _("Spot Colors");
}

void NewClearTonerDialog::SetClearTonerName(const wxString& name)
{
    // A stored name is shown as it is; only a changed one has to meet the rules, at OK.
    m_loadedName = Trimmed(name);
    RestoreName(name);
    m_field->SelectAll();
}

wxString NewClearTonerDialog::GetColorName() const
{
    return Trimmed(m_field->GetValue());
}

stSwatch NewClearTonerDialog::GetNewSwatch() const
{
    stSwatch swatch;
    swatch.name = GetColorName();
    swatch.strength = 100;
    swatch.L = StoredL;
    swatch.a = StoredA;
    swatch.b = StoredB;
    return swatch;
}

void NewClearTonerDialog::RestoreName(const wxString& name)
{
    m_field->ChangeValue(name);
    m_colorName = name;
    UpdateButtons();
}

void NewClearTonerDialog::UpdateButtons()
{
    const bool acceptable = !m_colorName.empty() && !Trimmed(m_colorName).empty();
    m_ok->Enable(acceptable);
    (acceptable ? m_ok : m_cancel)->SetDefault();
}

void NewClearTonerDialog::OnClearTonerNameChanged(wxCommandEvent&)
{
    const wxString previous = m_colorName;
    TransferDataFromWindow();
    const wxString trimmed = Trimmed(m_colorName);
    // The dialog puts the name into the field itself when it is shown: that is no change by the operator.
    if (m_colorName == previous)
    {
        UpdateButtons();
        return;
    }

    if (trimmed.length() > LongestName)
    {
        ShowError(this, _("Color names must be 1 to 31 characters long."), Caption());
        if (!ServerHasGone())
            RestoreName(previous);
        return;
    }
    if (!trimmed.IsAscii())
    {
        const long insertion = m_field->GetInsertionPoint();
        RestoreName(previous);
        m_field->SetInsertionPoint(std::max(0L, insertion - 1));
        return;
    }
    UpdateButtons();
}

void NewClearTonerDialog::OnOK(wxCommandEvent&)
{
    TransferDataFromWindow();
    m_colorName.Trim(true).Trim(false);
    // A name that was loaded too long or not ASCII has not been checked yet; it may stay as it is.
    const bool changed = !m_editMode || m_colorName != m_loadedName;
    if (changed && (m_colorName.empty() || m_colorName.length() > LongestName))
    {
        ShowError(this, _("Color names must be 1 to 31 characters long."), Caption());
        return;
    }
    if (changed && !m_colorName.IsAscii())
    {
        ShowError(this, _("Color name should contain only ASCII characters."), Caption());
        return;
    }
    if (!m_isFree || m_isFree(m_colorName))
    {
        AcceptModal(*this);
        return;
    }

    if (m_specialityMode)
        ShowError(this,
                  wxString::Format(_("The specialty color \"%s\" already exists, please enter a different name."),
                                   m_colorName),
                  _("Specialty Colors"));
    else
        ShowError(this,
                  wxString::Format(_("The clear toner \"%s\" already exists."), m_colorName) + ' ' +
                      _("Please enter a different clear toner name."),
                  _("Spot Colors"));
}

int AskColorName(wxWindow* parent, const wxString& title, bool specialityMode, ColorNameFree isFree,
                 stSwatch& swatch)
{
    NewClearTonerDialog dialog(parent, DialogId::Level1, title, true, specialityMode);
    dialog.SetNameCheck(std::move(isFree));
    dialog.SetClearTonerName(swatch.name);
    dialog.CentreOnParent();
    const int result = RunModal(dialog);
    if (result == wxID_OK)
        swatch.name = dialog.GetColorName();
    return result;
}
