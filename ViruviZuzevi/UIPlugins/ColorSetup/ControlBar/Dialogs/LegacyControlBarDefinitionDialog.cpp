/*
 * Builds and runs the dialog that defines one control bar: page size, description, colour bar EPS
 * file, and job information with its location and distances. The controls are created in
 * OnInitDialog, since their number and state depend on the mode, the system default flag and the
 * record, which must therefore be set before the dialog is shown. PopulateBarDetails carries a
 * record into the controls, and UpdateBarDetails carries them back into m_barDetails on OK once
 * its checks pass. In between, m_epsChoice holds the settled EPS choice as 0 for standard, 1 for
 * custom and 2 for none.
 */
#include "UIPlugins/ColorSetup/ControlBar/Dialogs/LegacyControlBarDefinitionDialog.h"

#include "UIPlugins/ColorSetup/ControlBar/Dialogs/HelpDialog.h"
#include "controls/AccessibleControls.h"
#include "controls/CustomCNTextCtrl.h"
#include "util/LockDraw.h"
#include "util/Modal.h"

#include <orvane/appdata/Themer.h>
#include <orvane/ui/CNCustomPanel.h>
#include <orvane/ui/ScreenFit.h>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/statline.h>
#include <wx/stattext.h>

namespace
{

// The widths, the height and the margin go through FromDIP before use; the two lengths count
// characters.
constexpr int Margin = 10;
constexpr int PageFieldWidth = 50;
constexpr int PageFieldLength = 4;
constexpr int DescriptionWidth = 250;
constexpr int DescriptionLength = 50;
constexpr int HelpButtonWidth = 30;
constexpr int FileFieldWidth = 220;
constexpr int BrowseWidth = 40;
constexpr int ListHeight = 150;
constexpr int LocationWidth = 100;

wxString Caption()
{
    return _("Control Bar");
}

// Given to m_help as its deleter, so replacing or dropping the help window deletes it at once.
void DeleteHelp(HelpDialog* help)
{
    delete help;
}

/// A whole base-10 number, or 0.
long WholeNumber(const wxString& text)
{
    // The whole text must be a number: "612" gives 612, while "61.5" and an empty text give 0. A
    // failed ToLong may still store the part it read, so the value counts only on success.
    long value = 0;
    return text.ToLong(&value, 10) ? value : 0;
}

/// A "?" button at least as wide as asked, and wide enough for its label.
wxButton* HelpButton(wxWindow* parent, int id)
{
    auto* button = new wxButton(parent, id, "?", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    button->SetMinSize({std::max(parent->FromDIP(HelpButtonWidth), button->GetBestSize().x), -1});
    return button;
}

wxStaticText* Text(wxWindow* parent, const wxString& text)
{
    return new wxStaticText(parent, wxID_ANY, text);
}

} // namespace

LegacyControlBarDefinitionDialog::LegacyControlBarDefinitionDialog(wxWindow* parent, int id, const wxString& title,
                                                                   const wxPoint& pos, const wxSize& size,
                                                                   long style, const wxString& name)
    : ControlBarDefinitionDialog(parent, id, title, pos, size, style, name), m_help(nullptr, DeleteHelp)
{
    // Only handlers are set up here. The controls wait for wxEVT_INIT_DIALOG, because the mode and
    // the record arrive through setters after construction.
    Bind(wxEVT_INIT_DIALOG, &LegacyControlBarDefinitionDialog::OnInitDialog, this);
    Bind(wxEVT_BUTTON, &LegacyControlBarDefinitionDialog::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &LegacyControlBarDefinitionDialog::OnBrowse, this, BrowseId);
    Bind(wxEVT_BUTTON, &LegacyControlBarDefinitionDialog::OnHelp, this, EpsHelpId);
    Bind(wxEVT_BUTTON, &LegacyControlBarDefinitionDialog::OnHelp, this, PageHelpId);
    // One handler serves the whole id range, so CustomId must lie between StandardId and NoneId
    // for its clicks to arrive.
    Bind(wxEVT_RADIOBUTTON, &LegacyControlBarDefinitionDialog::OnEPSRadioSelected, this, StandardId, NoneId);
    Bind(wxEVT_BUTTON, &LegacyControlBarDefinitionDialog::OnFactDef, this, FactoryDefaultId);
}

LegacyControlBarDefinitionDialog::~LegacyControlBarDefinitionDialog() = default;

void LegacyControlBarDefinitionDialog::OnInitDialog(wxInitDialogEvent&)
{
    const LockDraw frozen(this);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    CreateTopPageSizeControls(sizer);
    sizer->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(Margin));
    CreateEPSControls(sizer);
    CreateJobInfoControls(sizer);

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    if (m_isSystemDefaultBar)
        bottom->Add(new wxButton(this, FactoryDefaultId, _("Factory Default")), 0, wxALIGN_CENTER_VERTICAL);
    bottom->AddStretchSpacer();
    auto* buttons = new wxStdDialogButtonSizer();
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("Cancel")));
    buttons->Realize();
    bottom->Add(buttons, 0);
    sizer->Add(bottom, 0, wxEXPAND | wxALL, FromDIP(Margin));

    // Needs every control to exist, and comes before the fit because filling the job list can
    // raise its least height, which the dialog's size must take in.
    PopulateBarDetails(m_barDetails);
    SetSizerAndFit(sizer);
    FitToScreen(*this, *bottom);
}

void LegacyControlBarDefinitionDialog::CreateTopPageSizeControls(wxBoxSizer* sizer)
{
    auto* grid = new wxFlexGridSizer(2, FromDIP(5), FromDIP(5));
    grid->AddGrowableCol(1);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const auto addHelp = [&] {
        row->Add(HelpButton(this, PageHelpId), 0, wxALIGN_CENTER_VERTICAL);
    };
    // The system default bar belongs to no page size, so neither page field is created. Other
    // methods test only m_pageWidthField for this, so the two fields must be created together or
    // not at all.
    if (m_isSystemDefaultBar)
    {
        row->Add(Text(this, _("System Default")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(5));
        addHelp();
    }
    else
    {
        grid->Add(Text(this, _("System Page Size:")));
        // The grid fills its two columns in turn. This empty cell keeps the next item in the first
        // column.
        grid->AddSpacer(0);
        // Appends the new field to the row as well as returning it, so the order of the calls and
        // of the texts between them is the order on screen.
        const auto pageField = [&] {
            auto* field = new CustomCNTextCtrl(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(PageFieldWidth, -1)),
                                               wxTE_CENTRE);
            field->SetMaxLength(PageFieldLength);
            field->SetValidator(GetNumericValidator());
            // When editing, GetPageSize and GetBarName take size and name from the record, so
            // typing here would have no effect.
            field->Enable(m_mode != BAR_DIALOG_MODE_EDIT);
            row->Add(field, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(5));
            return field;
        };
        m_pageWidthField = pageField();
        row->Add(Text(this, _("X")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(5));
        m_pageHeightField = pageField();
        row->Add(Text(this, _("(Points)")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(5));
        addHelp();
    }
    grid->Add(row);
    grid->AddSpacer(0);
    grid->Add(Text(this, _("Description:")));
    grid->AddSpacer(0);
    m_descriptionField = new CustomCNTextCtrl(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(DescriptionWidth, -1)));
    m_descriptionField->SetMaxLength(DescriptionLength);
    grid->Add(m_descriptionField);
    grid->AddSpacer(0);
    sizer->Add(grid, 0, wxEXPAND | wxALL, FromDIP(Margin));
}

void LegacyControlBarDefinitionDialog::CreateEPSControls(wxBoxSizer* sizer)
{
    const wxColour background = GetTheme("Dialog").background;
    auto* frame = new CNCustomPanel(this);
    frame->SetStaticBoxPanel();
    frame->SetBackgroundColour(background);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    auto* title = new wxBoxSizer(wxHORIZONTAL);
    title->Add(Text(frame, _("Color Bar EPS File: ")), 0, wxALIGN_CENTER_VERTICAL);
    title->Add(HelpButton(frame, EpsHelpId), 0, wxALIGN_CENTER_VERTICAL);
    title->Add(Text(frame, " "));
    inner->Add(title, 0, wxALL, FromDIP(5));
    // wxRB_GROUP starts the group. The other two buttons join it by being created later on the
    // same parent without that style.
    m_standardButton = new RadioButton(frame, StandardId, _("Standard"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    inner->Add(m_standardButton, 0, wxALL, FromDIP(5));
    auto* customRow = new wxBoxSizer(wxHORIZONTAL);
    m_customButton = new RadioButton(frame, CustomId, _("Custom"));
    customRow->Add(m_customButton, 0, wxALIGN_CENTER_VERTICAL);
    customRow->Add(Text(frame, ":"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, FromDIP(2));
    // Read-only, so its text can come only from a record or from ShowEPSFileDialog.
    // OnEPSRadioSelected relies on this when it takes a filled field as a file already chosen.
    m_epsFileField = new CustomCNTextCtrl(frame, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(FileFieldWidth, -1)),
                                          wxTE_READONLY);
    customRow->Add(m_epsFileField, 1, wxALIGN_CENTER_VERTICAL);
    m_browseButton = new wxButton(frame, BrowseId, "...", wxDefaultPosition, FromDIP(wxSize(BrowseWidth, -1)));
    customRow->Add(m_browseButton, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(5));
    inner->Add(customRow, 0, wxEXPAND | wxALL, FromDIP(5));
    m_noneButton = new RadioButton(frame, NoneId, _("None"));
    inner->Add(m_noneButton, 0, wxALL, FromDIP(5));
    frame->SetSizer(inner);
    sizer->Add(frame, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, FromDIP(Margin));
}

void LegacyControlBarDefinitionDialog::CreateJobInfoControls(wxBoxSizer* sizer)
{
    const wxColour background = GetTheme("Dialog").background;
    auto* frame = new CNCustomPanel(this);
    frame->SetStaticBoxPanel();
    frame->SetBackgroundColour(background);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    inner->Add(Text(frame, _(" Job Information ")), 0, wxALL, FromDIP(5));
    m_jobList = new AUTLCheckListBox(frame, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(-1, ListHeight)));
    inner->Add(m_jobList, 0, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(Margin));

    auto* location = new wxBoxSizer(wxHORIZONTAL);
    location->Add(Text(frame, _("Text Location:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(5));
    // The order must match TxtLocation, because the row number is used as an index into those keys
    // in both directions. The labels are translated, the keys are not.
    const wxString edges[] = {_("Left"), _("Right"), _("Top"), _("Bottom")};
    m_textLocationList = new wxComboBox(frame, TextLocationId, {}, wxDefaultPosition,
                                        FromDIP(wxSize(LocationWidth, -1)), 4, edges, wxCB_READONLY | wxCB_DROPDOWN);
    location->Add(m_textLocationList, 0, wxALIGN_CENTER_VERTICAL);
    inner->Add(location, 0, wxALL, FromDIP(Margin));
    inner->AddSpacer(FromDIP(5));

    // Stays 0 by 0 for a new bar, whose page size is still to be typed, and for the system default
    // bar. When editing another bar it is one less than the page, cut to whole numbers: 612 by 792
    // gives 611 by 791.
    wxSize limit(0, 0);
    if (m_mode == BAR_DIALOG_MODE_EDIT && !m_isSystemDefaultBar)
        limit = wxSize(static_cast<int>(ReadRecordNumber(m_barDetails.m_pageWidth) - 1.0),
                       static_cast<int>(ReadRecordNumber(m_barDetails.m_pageHeight) - 1.0));
    m_distances.Create(frame, inner, limit);
    frame->SetSizer(inner);
    sizer->Add(frame, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, FromDIP(Margin));
}

void LegacyControlBarDefinitionDialog::EnableCustomFile(bool enable)
{
    m_browseButton->Enable(enable);
    m_epsFileField->Enable(enable);
}

// Fills the controls from the argument and not from m_barDetails, since OnFactDef passes a
// different record. Such values reach m_barDetails only through OK.
void LegacyControlBarDefinitionDialog::PopulateBarDetails(const BarDetails& details)
{
    if (m_pageWidthField)
    {
        // ChangeValue sets the text without sending a text event, which SetValue would send.
        m_pageWidthField->ChangeValue(details.m_pageWidth);
        m_pageHeightField->ChangeValue(details.m_pageHeight);
    }
    m_descriptionField->ChangeValue(details.m_description);

    // Upper case makes the comparison independent of how the record spells the type. An unknown
    // type leaves the buttons and m_epsChoice as they were and disables the file controls.
    const wxString type = details.m_epsInfo.m_type.Upper();
    if (type == BarKey::Standard)
    {
        // Set along with the button, because GetEPSFileType reads m_epsChoice and never asks the
        // buttons.
        m_epsChoice = 0;
        m_standardButton->SetValue(true);
    }
    else if (type == BarKey::Custom)
    {
        m_epsChoice = 1;
        m_customButton->SetValue(true);
        m_epsFileField->ChangeValue(details.m_epsInfo.m_fileName);
    }
    else if (type == BarKey::None)
    {
        m_epsChoice = 2;
        m_noneButton->SetValue(true);
    }
    EnableCustomFile(type == BarKey::Custom);

    // Emptied first, so that a second call, after Factory Default, replaces the rows and does not
    // add to them. Row numbers must equal the indexes in m_jobDisplayTexts, as UpdateBarDetails
    // reads the ticks back by row.
    m_jobList->Clear();
    for (const stJobDisplayText& item : details.m_jobDisplayTexts)
        m_jobList->Append(item.m_displayText);
    for (size_t row = 0; row < details.m_jobDisplayTexts.size(); ++row)
        m_jobList->Check(static_cast<unsigned>(row), details.m_jobDisplayTexts[row].m_isSelected);
    // The stated height is the least: the list shows every entry whole, with no scroll bar to hide the last.
    m_jobList->InvalidateBestSize();
    m_jobList->SetMinSize({-1, std::max(FromDIP(ListHeight), m_jobList->GetBestSize().y)});

    // An unknown location gives a negative row and leaves the selection alone. If nothing is
    // selected by OK, GetJobTextLoc falls back to the first key.
    const int location = RowOfKey(TxtLocation, details.m_textInfo.m_location);
    if (location >= 0)
        m_textLocationList->SetSelection(location);
    // A duplicate runs in the new mode, so the mode alone would not tell it from a blank bar;
    // hence the second test.
    m_distances.Fill(details.m_textInfo, m_mode == BAR_DIALOG_MODE_EDIT || m_isDuplicate);
}

// m_epsChoice changes only when the new choice is settled. Standard and None settle at once, while
// Custom needs a file and may have to be undone.
void LegacyControlBarDefinitionDialog::OnEPSRadioSelected(wxCommandEvent& event)
{
    switch (event.GetId())
    {
    case StandardId:
        m_epsChoice = 0;
        EnableCustomFile(false);
        return;
    case NoneId:
        m_epsChoice = 2;
        EnableCustomFile(false);
        return;
    default:
        break;
    }
    // A file known from the record or from an earlier choice is used again without asking. It
    // survives a change to Standard or None, because disabling the field keeps its text.
    if (!m_epsFileField->GetValue().empty())
    {
        m_epsChoice = 1;
        EnableCustomFile(true);
        return;
    }
    // The click has already marked Custom, but m_epsChoice still holds the earlier choice. If no
    // file is chosen, that value decides which button is marked again: 2 gives None, anything else
    // Standard.
    if (ShowEPSFileDialog())
    {
        m_epsChoice = 1;
        // A file chosen now appears with its full path, whereas one from a record appears by its
        // name only.
        m_epsFileField->ChangeValue(m_epsFilePath);
        EnableCustomFile(true);
        return;
    }
    (m_epsChoice == 2 ? m_noneButton : m_standardButton)->SetValue(true);
    EnableCustomFile(false);
}

void LegacyControlBarDefinitionDialog::OnBrowse(wxCommandEvent&)
{
    // The button is enabled only while Custom is the choice, so m_epsChoice needs no change.
    // Cancelling keeps the file shown before.
    if (ShowEPSFileDialog())
        m_epsFileField->ChangeValue(m_epsFilePath);
}

void LegacyControlBarDefinitionDialog::OnFactDef(wxCommandEvent&)
{
    // Read into a local record, so a missing manager or a non-zero status leaves both the controls
    // and m_barDetails untouched.
    BarDetails factory;
    if (m_manager && m_manager->GetFactoryBarInfo(factory) == 0)
        PopulateBarDetails(factory);
}

void LegacyControlBarDefinitionDialog::OnHelp(wxCommandEvent& event)
{
    const wxString text =
        event.GetId() == PageHelpId
            ? _("The system page size values to enter here are found on any control bar previously printed on "
                "documents using the targeted page size and orientation.\nThe system page size is determined by "
                "many factors including: application software, driver, job page size and orientation. When no "
                "custom control bar is defined for a system page size, the default control bar is used.")
            : _("A control bar may include a personalized EPS file with a custom color bar, logos, text, or any "
                "additional objects necessary for your work. It is not limited to color patches! This EPS file "
                "must be designated for the targeted system page size and orientation.");
    // The old window goes first. A single reset with the new pointer would construct the second
    // window while the first still existed.
    m_help.reset();
    m_help.reset(new HelpDialog(this, text));
    m_help->Show(true);
    // The text takes its place again after Show, at the pointer's present position and not the one
    // read at construction.
    m_help->Move(wxGetMousePosition());
}

void LegacyControlBarDefinitionDialog::OnOK(wxCommandEvent&)
{
    // Any non-zero result, -1 or 1, keeps the dialog open. The event is not skipped, so the
    // standard OK handling of wxDialog does not close it either.
    if (UpdateBarDetails() == 0)
        AcceptModal(*this);
}

// Returns 0 for a size taken as it is, -1 when there are no page fields or one is empty, with
// `size` left unset, and 1 when a value was cut to the maximum and written back into its field.
long LegacyControlBarDefinitionDialog::GetPageSize(wxSize& size)
{
    if (m_mode == BAR_DIALOG_MODE_EDIT)
    {
        size = wxSize(WholeNumber(m_barDetails.m_pageWidth), WholeNumber(m_barDetails.m_pageHeight));
        return 0;
    }
    if (!m_pageWidthField || m_pageWidthField->GetValue().empty() || m_pageHeightField->GetValue().empty())
        return -1;
    size = wxSize(WholeNumber(m_pageWidthField->GetValue()), WholeNumber(m_pageHeightField->GetValue()));
    bool replaced = false;
    // Each side is limited on its own: with a maximum of 1000 by 2000, an entry of 1200 by 1500
    // becomes 1000 by 1500 and only the width field is rewritten. m_maxPageSize starts at 0 by 0,
    // so SetMaxPageSize has to come first, or any positive entry would be cut to 0.
    if (size.x > m_maxPageSize.x)
    {
        size.x = m_maxPageSize.x;
        m_pageWidthField->ChangeValue(wxString::Format("%d", size.x));
        replaced = true;
    }
    if (size.y > m_maxPageSize.y)
    {
        size.y = m_maxPageSize.y;
        m_pageHeightField->ChangeValue(wxString::Format("%d", size.y));
        replaced = true;
    }
    if (!replaced)
        return 0;
    ShowMessage(this,
                _("The system page size entered is greater than the largest size \naccepted by the server. One or "
                  "both of the values will be\nreplaced by maximum accepted values."),
                Caption(), wxOK | wxICON_EXCLAMATION);
    return 1;
}

wxString LegacyControlBarDefinitionDialog::GetBarName() const
{
    // An existing bar keeps its name, and a bar without page fields has only the one in its
    // record. Otherwise the name is the typed size: 612 and 792 give "612x792".
    if (m_mode == BAR_DIALOG_MODE_EDIT || !m_pageWidthField)
        return m_barDetails.m_name;
    return m_pageWidthField->GetValue() + "x" + m_pageHeightField->GetValue();
}

// Returns 0 only when the record holds all the entries. The questions and checks that can stop it
// come before the name, EPS choice, text settings and description are written.
long LegacyControlBarDefinitionDialog::UpdateBarDetails()
{
    wxSize page;
    const long status = GetPageSize(page);
    const wxString name = GetBarName();
    // When editing, the size comes from the record and the status is 0, so there is nothing to
    // check here.
    if (m_mode == BAR_DIALOG_MODE_NEW)
    {
        if (status < 0)
        {
            ShowMessage(this, _("Please enter an integer number for page size."), Caption(), wxOK | wxICON_EXCLAMATION);
            return -1;
        }
        // GetPageSize has already told the operator. Stopping here lets them see the replaced
        // values, and the next OK passes with them.
        if (status == 1)
            return 1;
        // Asked only when the name is taken. Agreeing merely lets the update go on; nothing is
        // overwritten in this method.
        if (m_manager && m_manager->IsBarAlreadyExists(name) &&
            !Confirm(this,
                     _("A control bar for this system page size already exists. \nThe original control bar will be "
                       "overwritten."),
                     Caption(), wxICON_EXCLAMATION))
            return -1;
    }

    // Bounded by both the record and the list, since Factory Default may have filled the list from
    // a record with another number of entries.
    for (size_t row = 0; row < m_barDetails.m_jobDisplayTexts.size() && row < m_jobList->GetCount(); ++row)
        m_barDetails.m_jobDisplayTexts[row].m_isSelected = m_jobList->IsChecked(static_cast<unsigned>(row));

    stTextInfo& text = m_barDetails.m_textInfo;
    wxString horizontal;
    wxString vertical;
    // The flag is false for the system default bar, which has no page size of its own. The two
    // texts are used only after a result of 0; otherwise only the ticks above have changed in the
    // record.
    if (m_distances.GetDistanceFromEdge(this, page, !m_isSystemDefaultBar, horizontal, vertical) != 0)
        return -1;

    m_barDetails.m_name = name;
    WriteEpsChoice(GetEPSFileType());
    text.m_location = GetJobTextLoc();
    text.m_horizontalDistance = horizontal;
    text.m_verticalDistance = vertical;
    text.m_distanceUnit = m_distances.GetUnitKey();
    m_barDetails.m_description = m_descriptionField->GetValue();
    return 0;
}

wxString LegacyControlBarDefinitionDialog::GetEPSFileType() const
{
    // m_epsChoice doubles as the index into EPSType, so its numbers must follow the order of that
    // table. A value outside 0 to 2 gives None.
    return m_epsChoice >= 0 && m_epsChoice <= 2 ? EPSType[m_epsChoice] : BarKey::None;
}

wxString LegacyControlBarDefinitionDialog::GetJobTextLoc() const
{
    const int selection = m_textLocationList->GetSelection();
    // With no row selected the selection is -1, which gives the first key and not an invalid
    // index.
    return selection >= 0 && selection < 4 ? TxtLocation[selection] : TxtLocation[0];
}
