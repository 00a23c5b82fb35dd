/*
 * Builds the pane of labels, buttons and job list once, then refills it for the bar that is
 * selected. SetControlBarDetails gets the details from the manager and shows them in one of two
 * forms, as a dialog bar or as an editor bar. FitToWidth rearranges the sizers on a resize and
 * when a dialog bar is shown. The labels do not resize themselves, so a change of text has to be
 * followed by a layout.
 */
#include "UIPlugins/ColorSetup/ControlBar/View/BarInfoPanel.h"

#include "UIPlugins/ColorSetup/ControlBar/Rules/BarKeys.h"
#include "UIPlugins/ColorSetup/ControlBar/Rules/BarRules.h"
#include "controls/ReadOnlyVListBoxExtended.h"
#include "util/LockDraw.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/PreferencesManager.h>
#include <orvane/appdata/Themer.h>

#include <wx/dcclient.h>

namespace
{

constexpr int NameMargin = 6;
constexpr int SideMargin = 20;
constexpr int ValueIndent = 50;
constexpr int RowGap = 20;
constexpr int ListIndent = 25;
constexpr int DescriptionRoom = 30;
// The description must keep at least this width beside the buttons; otherwise the buttons move
// below the name.
constexpr int NarrowestDescription = 120;
constexpr int NarrowestPane = 200;
constexpr int JobRowHeight = 20;
constexpr int ListMargin = 10;
/// Between the bar's details and its job information, where they are side by side.
constexpr int ColumnGap = 10;

wxStaticText* Label(wxWindow* parent, const wxString& text, const wxFont& font = wxNullFont)
{
    auto* label = new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
    // The constructor reads "&" as a mnemonic mark; setting the text again this way shows it
    // literally.
    label->SetLabelText(text);
    if (font.IsOk())
        label->SetFont(font);
    return label;
}

/// A label that shows its text as it is, "&" included.
void SetPlainLabel(wxStaticText* label, const wxString& text)
{
    label->SetLabelText(text);
    // The label does not resize itself, so its cached best size is dropped and the next layout and
    // FitToWidth measure the new text.
    label->InvalidateBestSize();
}

wxString DistanceLine(const wxString& title, const wxString& distance, const wxString& unitLabel)
{
    // The record's text is read with a point but printed in the locale's form. "12.7" gives
    // "12.70" before the unit, and an empty distance gives a zero.
    return title + wxString::Format("%.2f", ReadRecordNumber(distance)) + " " + unitLabel;
}

} // namespace

BarInfoPanel::BarInfoPanel(wxWindow* parent, int id)
    : wxScrolledWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL, wxPanelNameStr),
      m_borderColour(GetTheme("Default").line)
{
    Bind(wxEVT_PAINT, &BarInfoPanel::OnPaint, this);
    CreateDefaultView();
}

void BarInfoPanel::CreateDefaultView()
{
    // The constructor has already built the view, so a later call does nothing; a second run would
    // create every child again.
    if (m_isViewCreated)
        return;
    const Theme& theme = GetTheme("Default");
    SetBackgroundColour(theme.background);
    SetForegroundColour(theme.text);
    m_isViewCreated = true;
    const LockDraw frozen(this);

    // CreateTopPanel adds to m_mainSizer directly, so the sizer must exist before that call.
    m_mainSizer = new wxBoxSizer(wxVERTICAL);
    CreateTopPanel();
    m_mainSizer->AddSpacer(FromDIP(RowGap));
    CreateBarNamePanel(m_mainSizer);

    m_lowerSizer = new wxBoxSizer(wxHORIZONTAL);
    CreateLeftBarInfo(m_lowerSizer);
    CreateJobInfoPanel(m_lowerSizer);
    m_mainSizer->Add(m_lowerSizer, 1, wxEXPAND);
    SetSizer(m_mainSizer);
    // This sets a minimum size that fits the whole content. The SetMinSize below must come after
    // it, since it keeps that height and replaces only the width.
    m_mainSizer->SetSizeHints(this);
    // Where the page is narrow, the buttons go below the name and the job information below the bar's details,
    // so the pane needs only the width of its widest column.
    SetMinSize({FromDIP(NarrowestPane), GetMinSize().y});
    // Bound last, because FitToWidth reads sizers and labels that the steps above create. Skip
    // lets the window's own size handling run afterwards, with the new orientations in place.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        FitToWidth();
        event.Skip();
    });
}

void BarInfoPanel::FitToWidth()
{
    const int width = GetClientSize().x;
    // With details 300 wide, job information 250 and a gap of 10, the columns stand side by side
    // from a width of 560; at 559 they are stacked.
    const int columns = m_barInfoSizer->GetMinSize().x + FromDIP(ColumnGap) + m_jobInfoSizer->GetMinSize().x;
    const bool beside = width >= columns;
    m_lowerSizer->SetOrientation(beside ? wxHORIZONTAL : wxVERTICAL);
    // Below the details, the job information keeps the gap that the rows of the details keep.
    if (wxSizerItem* jobInfo = m_lowerSizer->GetItem(m_jobInfoSizer))
    {
        jobInfo->SetFlag(beside ? wxEXPAND : wxEXPAND | wxTOP);
        jobInfo->SetBorder(beside ? 0 : FromDIP(RowGap));
    }

    // Example: a name part of 150, buttons of 200 and a room of 30 leave 320 in a pane of 700, so
    // the buttons stay beside it. In a pane of 490 they leave 110, less than 120, and the buttons
    // go below.
    const int name = m_barNameLabel->GetBestSize().x + m_separatorLabel->GetBestSize().x + FromDIP(NameMargin);
    const bool buttonsBeside =
        width - name - m_buttonsSizer->GetMinSize().x - FromDIP(DescriptionRoom) >= FromDIP(NarrowestDescription);
    m_topSizer->SetOrientation(buttonsBeside ? wxHORIZONTAL : wxVERTICAL);
    // Must follow the choice of orientation, which decides whether the buttons take room from the
    // description.
    WrapDescription();
}

void BarInfoPanel::WrapDescription()
{
    // Editor bars have no description here, so a resize leaves their label alone.
    if (m_description.empty())
        return;
    const int buttons = m_topSizer->GetOrientation() == wxHORIZONTAL ? m_buttonsSizer->GetMinSize().x : 0;
    const int room = GetClientSize().x - m_barNameLabel->GetBestSize().x - buttons - FromDIP(DescriptionRoom);
    // Wrapping starts from the stored text and not from the label, so line breaks of an earlier
    // width do not pile up. With no room left the text stays unwrapped.
    SetPlainLabel(m_descriptionLabel,
                  room > 0 ? VyrHelper::WrapString(m_description, this, room) : m_description);
}

void BarInfoPanel::CreateTopPanel()
{
    const Theme& theme = GetTheme("Default");
    m_topSizer = new wxBoxSizer(wxHORIZONTAL);
    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    auto* nameBox = new wxBoxSizer(wxHORIZONTAL);
    m_barNameLabel = Label(this, _("Bar Name"), theme.headingFont);
    nameBox->Add(m_barNameLabel, 0, wxALIGN_CENTER_VERTICAL);
    nameRow->Add(nameBox, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(NameMargin));
    m_separatorLabel = Label(this, ":");
    nameRow->Add(m_separatorLabel, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, FromDIP(2));
    // The colon appears only once a dialog bar with a description is shown.
    m_separatorLabel->Hide();
    m_descriptionLabel = Label(this, {});
    nameRow->Add(m_descriptionLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(2));
    m_topSizer->Add(nameRow, 0, wxALIGN_CENTER_VERTICAL);
    // Takes up the free width, which pushes the buttons to the right edge while the row is
    // horizontal.
    m_topSizer->AddStretchSpacer(1);
    m_buttonsSizer = new wxBoxSizer(wxHORIZONTAL);
    m_makeDefaultButton = new wxButton(this, MakeDefaultId, _("Make default"));
    m_buttonsSizer->Add(m_makeDefaultButton, 0, wxALIGN_CENTER_VERTICAL);
    m_editButton = new wxButton(this, EditId, _("Edit..."));
    m_buttonsSizer->Add(m_editButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, FromDIP(2));
    m_topSizer->Add(m_buttonsSizer, 0, wxALIGN_CENTER_VERTICAL);
    m_mainSizer->Add(m_topSizer, 0, wxEXPAND | wxALL, FromDIP(5));

    // A panel one pixel high, scaled for the display, serves as the dividing line; wxEXPAND gives
    // it its width.
    auto* rule = new wxPanel(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(-1, 1)), wxBORDER_NONE);
    rule->SetBackgroundColour(theme.line);
    m_mainSizer->Add(rule, 0, wxEXPAND);
}

void BarInfoPanel::CreateBarNamePanel(wxBoxSizer* parent)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_colorBarFileTitle = Label(this, _("Color Bar File:") + " ", GetTheme("Default").labelFont);
    row->Add(m_colorBarFileTitle, 0, wxALIGN_BOTTOM | wxLEFT, FromDIP(SideMargin));
    m_colorBarFileValue = Label(this, {});
    // Proportion 1 gives the value the rest of the row after its title.
    row->Add(m_colorBarFileValue, 1, wxALIGN_BOTTOM | wxRIGHT, FromDIP(SideMargin));
    parent->Add(row, 0, wxEXPAND);
}

void BarInfoPanel::CreateLeftBarInfo(wxBoxSizer* parent)
{
    const wxFont& labelFont = GetTheme("Default").labelFont;
    m_barInfoSizer = new wxBoxSizer(wxVERTICAL);
    // The value pointer is taken by reference, so the member passed in is set to the new label,
    // which ShowDialogBar fills later.
    const auto addRow = [&](const wxString& title, wxStaticText*& value) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(Label(this, title, labelFont));
        value = Label(this, {});
        row->Add(value, 1);
        m_barInfoSizer->Add(row, 0, wxEXPAND | wxLEFT, FromDIP(SideMargin));
        m_barInfoSizer->AddSpacer(FromDIP(RowGap));
    };
    addRow(_("Color Bar EPS File: "), m_epsTypeValue);
    addRow(_("Text Location: "), m_textLocationValue);
    m_barInfoSizer->Add(Label(this, _("Distance from edge: "), labelFont), 0, wxLEFT, FromDIP(SideMargin));
    m_barInfoSizer->AddSpacer(FromDIP(10));
    m_horizontalValue = Label(this, {});
    m_barInfoSizer->Add(m_horizontalValue, 0, wxEXPAND | wxLEFT, FromDIP(ValueIndent));
    m_verticalValue = Label(this, {});
    m_barInfoSizer->Add(m_verticalValue, 0, wxEXPAND | wxLEFT, FromDIP(ValueIndent));
    parent->Add(m_barInfoSizer, 0, wxEXPAND | wxRIGHT, FromDIP(ColumnGap));
}

void BarInfoPanel::CreateJobInfoPanel(wxBoxSizer* parent)
{
    const Theme& theme = GetTheme("Default");
    m_jobInfoList = new ReadOnlyVListBoxExtended(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                 wxLB_SINGLE | wxWANTS_CHARS | wxBORDER_NONE);
    m_jobInfoList->SetBackBackGround(*wxWHITE);
    // Selected rows get the same background and text colour as the others, so a selection does not
    // stand out.
    m_jobInfoList->SetSelectedBackGround(*wxWHITE);
    m_jobInfoList->SetLineColor(*wxWHITE);
    m_jobInfoList->SetTextColor(theme.text);
    m_jobInfoList->SetSelectedTextColor(theme.text);
    m_jobInfoList->SetMargins(FromDIP(ListMargin), 0);
    m_jobInfoList->SetMinRowHeight(FromDIP(JobRowHeight));
    // The list has one text column, matching the single value that SetJobInfo adds to a row.
    m_jobInfoList->AddColumnType(wxVListBoxExtended::TextColumn);

    m_jobInfoSizer = new wxBoxSizer(wxVERTICAL);
    m_jobInfoSizer->Add(Label(this, _("Job Information:"), theme.labelFont), 0, wxEXPAND | wxLEFT,
                        FromDIP(SideMargin));
    m_jobInfoSizer->Add(m_jobInfoList, 1, wxEXPAND | wxLEFT, FromDIP(ListIndent));
    parent->Add(m_jobInfoSizer, 1, wxEXPAND);
}

wxPanel* BarInfoPanel::CreateMiddlePanel()
{
    if (m_creationPanel)
        return m_creationPanel;
    const Theme& theme = GetTheme("Default");
    m_creationPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    m_creationPanel->SetForegroundColour(theme.text);
    // Two columns, title and value, so each addRow call fills one row. Only the last row gets a
    // bottom border, since the others are spaced by the top border of the next.
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    const int border = FromDIP(10);
    const auto addRow = [&](const wxString& title, wxStaticText*& value, bool last) {
        grid->Add(Label(m_creationPanel, title, theme.labelFont), 0,
                  wxALIGN_RIGHT | wxTOP | wxLEFT | (last ? wxBOTTOM : 0), border);
        value = Label(m_creationPanel, {});
        grid->Add(value, 0, wxTOP | wxLEFT, border);
    };
    addRow(_("Date Created:"), m_dateCreatedValue, false);
    addRow(_("Date Modified:"), m_dateModifiedValue, false);
    addRow(_("Created by:"), m_createdByValue, true);
    m_creationPanel->SetSizer(grid);
    // Appended at the end of the main sizer, which places the section below the details and the
    // job information.
    m_mainSizer->Add(m_creationPanel, 0, wxEXPAND);
    m_mainSizer->Layout();
    return m_creationPanel;
}

void BarInfoPanel::Initialize(bool isLegacy)
{
    m_isLegacy = isLegacy;
    m_makeDefaultButton->Show(!isLegacy);
    // Hiding or showing the button changes the width of the button row, so the pane is laid out
    // again.
    m_mainSizer->Layout();
}

void BarInfoPanel::SetControlBarDetails(const wxString& barName, ControlBarManager* manager)
{
    // The job list is emptied before the manager is checked: without a manager the list is cleared
    // and the other labels keep their text.
    m_jobInfoList->ClearAll();
    if (!manager)
        return;
    BarDetails details;
    wxString displayName;
    // For an empty name the manager is not asked for details; the steps below then run with an
    // empty name and a default BarDetails.
    if (!barName.empty())
    {
        m_barName = barName;
        displayName = manager->GetLocalizedBarName(barName);
        manager->GetBarInfo(barName, details);
    }
    SetJobInfo(details);
    // Whatever the last bar showed goes first: its tool tip, its description.
    m_barNameLabel->UnsetToolTip();
    if (manager->IsCBTypeGA())
        ShowDialogBar(details, displayName);
    else
        ShowEditorBar(details, displayName);

    // The labels have new sizes by now, so the layout comes after all texts are set.
    m_jobInfoList->Refresh();
    m_topSizer->Layout();
    m_mainSizer->Layout();
    Layout();
}

void BarInfoPanel::ShowDialogBar(const BarDetails& details, const wxString& displayName)
{
    // The name and m_description must be set before FitToWidth, which measures the name and wraps
    // the description beside it.
    SetPlainLabel(m_barNameLabel, displayName);
    m_description = details.m_description;
    m_separatorLabel->Show(!m_description.empty());
    SetPlainLabel(m_descriptionLabel, m_description);
    // May replace the plain description just set with a wrapped one.
    FitToWidth();
    m_descriptionLabel->Show();

    // Both distances share the record's one unit. A key outside the tables gives an empty label,
    // here and in the two lines below.
    const wxString unit = UnitLabel(details.m_textInfo.m_distanceUnit);
    SetPlainLabel(m_epsTypeValue, EpsTypeLabel(details.m_epsInfo.m_type));
    SetPlainLabel(m_textLocationValue, TextLocationLabel(details.m_textInfo.m_location));
    SetPlainLabel(m_horizontalValue, DistanceLine(_("Horizontal : "), details.m_textInfo.m_horizontalDistance, unit));
    SetPlainLabel(m_verticalValue, DistanceLine(_("Vertical : "), details.m_textInfo.m_verticalDistance, unit));
    // The details sizer is nested inside m_lowerSizer, so the search must be recursive to find it.
    m_mainSizer->Show(m_barInfoSizer, true, true);
    m_colorBarFileTitle->Hide();
    m_colorBarFileValue->Hide();
}

void BarInfoPanel::ShowEditorBar(const BarDetails& details, const wxString& displayName)
{
    // Names of up to 60 characters are shown whole; one of 61 is cut to its first 50 and "...".
    // The full name is then offered as a tool tip if the preferences allow tool tips.
    if (displayName.length() >= LongNameLength)
    {
        SetPlainLabel(m_barNameLabel, displayName.Left(ShortNameLength) + "...");
        if (CurrentPreferences().showToolTips)
            m_barNameLabel->SetToolTip(displayName);
    }
    else
    {
        SetPlainLabel(m_barNameLabel, displayName);
    }
    m_separatorLabel->Hide();
    // Cleared so that a later resize does not wrap the last dialog bar's description back into the
    // label.
    m_description.clear();
    SetPlainLabel(m_descriptionLabel, {});
    m_descriptionLabel->Hide();
    m_colorBarFileTitle->Show();
    m_colorBarFileValue->Show();
    SetPlainLabel(m_colorBarFileValue, details.m_colorBarFile);
    // Hides the dialog bar's details, for which the file row shown above stands in.
    m_mainSizer->Show(m_barInfoSizer, false, true);
}

void BarInfoPanel::SetJobInfo(const BarDetails& details)
{
    const wxFont& font = GetTheme("Default").textFont;
    // Rows are appended in the record's order, and texts that are not selected are left out. The
    // caller must have cleared the list first, or the rows of the last bar would remain.
    for (const stJobDisplayText& item : details.m_jobDisplayTexts)
    {
        if (!item.m_isSelected)
            continue;
        wxVListBoxExtendedItem row;
        row.AddColumnValue(item.m_displayText, font);
        m_jobInfoList->AddItem(std::move(row));
    }
}

void BarInfoPanel::OnPaint(wxPaintEvent&)
{
    // A paint handler must create this object even if it draws nothing, or the window may keep
    // asking to be repainted.
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    // Without a pen the rectangles have no outline; DrawLeftBorder relies on this setting too.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(wxPoint(), size);
    // Drawn after the white background, which would otherwise cover the line.
    DrawLeftBorder(dc);
}

void BarInfoPanel::DrawLeftBorder(wxPaintDC& dc)
{
    dc.SetBrush(wxBrush(m_borderColour));
    // The coordinates are those of the visible area, with no scroll offset applied, so the line
    // stays at the left edge when the pane is scrolled.
    dc.DrawRectangle(0, 0, FromDIP(1), GetClientSize().y);
}
