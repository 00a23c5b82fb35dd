#include "UIPlugins/ColorSetup/ControlBar/Dialogs/NormalControlBarDefinitionDialog.h"

#include "controls/AccessibleControls.h"
#include "util/LockDraw.h"
#include "util/Modal.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/ui/CNCustomPanel.h>
#include <orvane/ui/QelStaticBitmap.h>
#include <orvane/ui/ScreenFit.h>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/scrolwin.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{

constexpr int NameWidth = 250;
constexpr int ListHeight = 150;
constexpr int Margin = 10;
constexpr int HelpSize = 23;
constexpr int CustomRow = 1;

/// A framed section whose title row is a check box and a text; gives the panel inside.
wxPanel* AddSection(wxWindow* dialog, wxSizer* sizer, int checkId, const wxString& title, AUTLCheckBox*& check,
                    int titleBorder)
{
    auto* frame = new CNCustomPanel(dialog);
    frame->SetStaticBoxPanel();
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    auto* header = new wxBoxSizer(wxHORIZONTAL);
    check = new AUTLCheckBox(frame, checkId, {});
    header->Add(check, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, dialog->FromDIP(5));
    auto* label = new wxStaticText(frame, wxID_ANY, title);
    label->SetBackgroundColour(dialog->GetBackgroundColour());
    header->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, titleBorder);
    frameSizer->Add(header, 0, wxTOP | wxLEFT, dialog->FromDIP(3));

    auto* inner = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
    frameSizer->Add(inner, 1, wxEXPAND | wxALL, dialog->FromDIP(3));
    frame->SetSizer(frameSizer);
    sizer->Add(frame, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, dialog->FromDIP(Margin));
    return inner;
}

} // namespace

NormalControlBarDefinitionDialog::NormalControlBarDefinitionDialog(wxWindow* parent, int id, const wxString& title,
                                                                   const wxPoint& pos, const wxSize& size,
                                                                   long style, const wxString& name)
    : ControlBarDefinitionDialog(parent, id, title, pos, size, style, name)
{
    Bind(wxEVT_INIT_DIALOG, &NormalControlBarDefinitionDialog::OnInitDialog, this);
    Bind(wxEVT_BUTTON, &NormalControlBarDefinitionDialog::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &NormalControlBarDefinitionDialog::OnBrowse, this, BrowseId);
    Bind(wxEVT_COMBOBOX, &NormalControlBarDefinitionDialog::OnDistUnitSelected, this, BarPlacementGroup::EdgeIds.unit);
    Bind(wxEVT_COMBOBOX, &NormalControlBarDefinitionDialog::OnDistUnitSelected, this,
         BarPlacementGroup::CornerIds.unit);
    Bind(wxEVT_COMBOBOX, &NormalControlBarDefinitionDialog::OnEPSComboSelected, this, EpsTypeId);
    Bind(wxEVT_BUTTON, &NormalControlBarDefinitionDialog::OnPositionClicked, this, 3044, 3051);
    Bind(wxEVT_CHECKBOX, &NormalControlBarDefinitionDialog::OnColorBarClicked, this, ColorBarId);
    Bind(wxEVT_CHECKBOX, &NormalControlBarDefinitionDialog::OnJobInfoClicked, this, JobInfoId);
}

void NormalControlBarDefinitionDialog::OnInitDialog(wxInitDialogEvent&)
{
    const LockDraw frozen(this);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->AddSpacer(FromDIP(5));
    sizer->Add(new wxStaticText(this, wxID_ANY, _("Control bar name:")), 0, wxLEFT, FromDIP(Margin));
    sizer->AddSpacer(FromDIP(5));
    m_nameField = new wxTextCtrl(this, NameId, m_barDetails.m_name, wxDefaultPosition, FromDIP(wxSize(NameWidth, -1)));
    m_nameField->Enable(m_mode != BAR_DIALOG_MODE_EDIT);
    sizer->Add(m_nameField, 0, wxLEFT, FromDIP(Margin));
    sizer->AddSpacer(FromDIP(5));
    sizer->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(Margin));
    sizer->AddSpacer(FromDIP(5));

    CreateColorBar(sizer);
    CreateJobInfo(sizer);
    wxSizer& bottom = CreateBottomRow(sizer);
    SetSizerAndFit(sizer);
    FitToScreen(*this, bottom);
}

void NormalControlBarDefinitionDialog::CreateColorBar(wxSizer* sizer)
{
    m_colorBarInner = AddSection(this, sizer, ColorBarId, _(" Color bar  "), m_colorBarCheck, 0);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    inner->AddSpacer(FromDIP(5));
    inner->Add(new wxStaticText(m_colorBarInner, wxID_ANY, _("EPS file:")), 0, wxLEFT, FromDIP(Margin));
    inner->AddSpacer(FromDIP(5));
    auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
    const wxString types[] = {_("Standard"), _("Custom")};
    m_epsCombo = new wxComboBox(m_colorBarInner, EpsTypeId, {}, wxDefaultPosition, wxDefaultSize, 2, types,
                                wxCB_READONLY | wxCB_DROPDOWN);
    fileRow->Add(m_epsCombo, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(5));
    m_browseButton = new wxButton(m_colorBarInner, BrowseId, _("Browse..."));
    m_browseButton->Disable();
    fileRow->Add(m_browseButton, 0, wxALIGN_CENTER_VERTICAL);
    inner->Add(fileRow, 0, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(Margin));
    auto* placement = new wxBoxSizer(wxHORIZONTAL);
    m_epsPlacement.Create(m_colorBarInner, placement, GetBackgroundColour());
    inner->Add(placement, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(Margin));
    m_colorBarInner->SetSizer(inner);

    const wxString type = m_barDetails.m_epsInfo.m_type.Upper();
    m_epsType = type == BarKey::Custom ? CustomRow : 0;
    m_epsCombo->SetSelection(m_epsType);
    const bool on = type != BarKey::None;
    m_colorBarCheck->SetValue(on);

    const stEPSInfo& eps = m_barDetails.m_epsInfo;
    m_epsPlacement.SetPosition(eps.m_location);
    m_epsPlacement.SetDistances(eps.m_horizontalDistance, eps.m_verticalDistance, eps.m_distanceUnit);
    EnableSection(m_colorBarInner, m_epsPlacement, on);
}

void NormalControlBarDefinitionDialog::CreateJobInfo(wxSizer* sizer)
{
    m_jobInfoInner = AddSection(this, sizer, JobInfoId, _(" Job information "), m_jobInfoCheck, FromDIP(Margin));
    auto* inner = new wxBoxSizer(wxVERTICAL);
    inner->AddSpacer(FromDIP(10));
    inner->Add(new wxStaticText(m_jobInfoInner, wxID_ANY, _("Display text:")), 0, wxLEFT, FromDIP(Margin));

    auto* list = new wxScrolledWindow(m_jobInfoInner, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(-1, ListHeight)),
                                      wxVSCROLL | wxBORDER_SUNKEN);
    list->SetScrollRate(0, FromDIP(10));
    auto* items = new wxBoxSizer(wxVERTICAL);
    int id = FirstJobItemId;
    for (const stJobDisplayText& item : m_barDetails.m_jobDisplayTexts)
    {
        auto* check = new AUTLCheckBox(list, id++, {});
        check->SetLabelText(item.m_displayText);
        check->SetValue(item.m_isSelected);
        items->Add(check, 0, wxALL, FromDIP(5));
    }
    list->SetSizer(items);
    // The stated height is the least: the list shows every entry whole.
    list->SetMinSize(wxSize(-1, std::max(FromDIP(ListHeight), items->GetMinSize().y + list->GetWindowBorderSize().y)));
    inner->Add(list, 0, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(Margin));
    inner->AddSpacer(FromDIP(5));
    auto* placement = new wxBoxSizer(wxHORIZONTAL);
    m_textPlacement.Create(m_jobInfoInner, placement, GetBackgroundColour());
    inner->Add(placement, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(Margin));
    m_jobInfoInner->SetSizer(inner);

    m_jobInfoCheck->SetValue(m_barDetails.m_showJobInfo);
    const stTextInfo& text = m_barDetails.m_textInfo;
    m_textPlacement.SetPosition(text.m_location);
    m_textPlacement.SetDistances(text.m_horizontalDistance, text.m_verticalDistance, text.m_distanceUnit);
    EnableSection(m_jobInfoInner, m_textPlacement, m_barDetails.m_showJobInfo);
}

wxSizer& NormalControlBarDefinitionDialog::CreateBottomRow(wxSizer* sizer)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* help = new QelStaticBitmap(this, wxID_ANY, GetBundleResource("help_temporary_23x"), wxDefaultPosition,
                                     FromDIP(wxSize(HelpSize, HelpSize)), wxBORDER_NONE, "qelStaticBitmap");
    row->Add(help, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(Margin));
    row->AddStretchSpacer();
    auto* buttons = new wxStdDialogButtonSizer();
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("Cancel")));
    buttons->Realize();
    row->Add(buttons, 0, wxALL, FromDIP(5));
    sizer->Add(row, 0, wxEXPAND);
    return *row;
}

void NormalControlBarDefinitionDialog::EnableSection(wxPanel* inner, BarPlacementGroup& placement, bool enable)
{
    inner->Enable(enable);
    placement.Enable(enable);
}

void NormalControlBarDefinitionDialog::OnEPSComboSelected(wxCommandEvent& event)
{
    const int selection = event.GetSelection();
    m_browseButton->Enable(selection == CustomRow);
    if (selection != CustomRow)
    {
        m_epsType = selection;
        return;
    }
    if (ShowEPSFileDialog())
    {
        m_epsType = CustomRow;
        return;
    }
    m_epsCombo->SetSelection(m_epsType);
    m_browseButton->Enable(m_epsType == CustomRow);
}

void NormalControlBarDefinitionDialog::OnBrowse(wxCommandEvent&)
{
    ShowEPSFileDialog();
}

void NormalControlBarDefinitionDialog::OnColorBarClicked(wxCommandEvent& event)
{
    EnableSection(m_colorBarInner, m_epsPlacement, event.IsChecked());
}

void NormalControlBarDefinitionDialog::OnJobInfoClicked(wxCommandEvent& event)
{
    EnableSection(m_jobInfoInner, m_textPlacement, event.IsChecked());
}

void NormalControlBarDefinitionDialog::OnPositionClicked(wxCommandEvent& event)
{
    if (!m_epsPlacement.OnPositionClicked(event.GetId()))
        m_textPlacement.OnPositionClicked(event.GetId());
}

void NormalControlBarDefinitionDialog::OnDistUnitSelected(wxCommandEvent& event)
{
    if (!m_textPlacement.OnUnitSelected(event.GetId(), event.GetSelection()))
        m_epsPlacement.OnUnitSelected(event.GetId(), event.GetSelection());
}

void NormalControlBarDefinitionDialog::OnOK(wxCommandEvent&)
{
    if (UpdateBarDetails() >= 0)
        AcceptModal(*this);
}

long NormalControlBarDefinitionDialog::UpdateBarDetails()
{
    const wxString name = m_nameField->GetValue();
    if (m_mode == BAR_DIALOG_MODE_NEW)
    {
        if (name.empty())
        {
            ShowError(this, _("Invalid Bar Name"), _("Control Bar"));
            return -1;
        }
        if (m_manager && m_manager->IsBarAlreadyExists(name) &&
            !Confirm(this,
                     _("A control bar with this name already exists. \nThe original control bar will be overwritten."),
                     _("Control Bar"), wxICON_WARNING))
            return -1;
    }
    UpdateJobInfo();
    m_barDetails.m_name = name;
    WriteEpsChoice(GetEPSFileType());

    stTextInfo& text = m_barDetails.m_textInfo;
    text.m_location = m_textPlacement.GetPosition();
    text.m_horizontalDistance = m_textPlacement.GetHorizontal();
    text.m_verticalDistance = m_textPlacement.GetVertical();
    text.m_distanceUnit = m_textPlacement.GetUnitKey();

    stEPSInfo& eps = m_barDetails.m_epsInfo;
    eps.m_location = m_epsPlacement.GetPosition();
    eps.m_horizontalDistance = m_epsPlacement.GetHorizontal();
    eps.m_verticalDistance = m_epsPlacement.GetVertical();
    eps.m_distanceUnit = m_epsPlacement.GetUnitKey();
    return 0;
}

void NormalControlBarDefinitionDialog::UpdateJobInfo()
{
    m_barDetails.m_showJobInfo = m_jobInfoCheck->GetValue();
    if (!m_barDetails.m_showJobInfo)
        return;
    int id = FirstJobItemId;
    for (stJobDisplayText& item : m_barDetails.m_jobDisplayTexts)
    {
        const auto* check = dynamic_cast<wxCheckBox*>(FindWindow(id++));
        item.m_isSelected = check && check->GetValue();
    }
}

wxString NormalControlBarDefinitionDialog::GetEPSFileType() const
{
    if (!m_colorBarCheck->GetValue())
        return BarKey::None;
    return EPSType[m_epsType];
}
