/*
 * Shows the preset's records as a scrolling form. The constructor fills the records with defaults
 * before it makes the controls, because the helpers that create a control read its first state
 * from a record and store the control's pointer there. CreateGroups() stacks the groups on an
 * inner panel, and the sizer helpers join a label, an icon where there is one, and a control into
 * a row. The record index is what ties an icon and its combo box together.
 */
#include "UIPlugins/Workflows/JobPresets/Preflight/PreflightSettingsPanel.h"

#include "controls/AccessibleControls.h"

#include <orvane/appdata/ResourceService.h>

#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/numformatter.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

using namespace PreflightSettings;

namespace
{

// The distances are in device-independent pixels and go through FromDIP() where they are used:
// where the platform scales to 200%, a gap of 5 becomes 10.
constexpr int LabelGap = 5;
constexpr int IconGap = 2;
constexpr int CheckBoxGap = 1;
constexpr int RowIndent = 8;
constexpr int DpiGap = 3;
constexpr int VdpGap = 3;
constexpr int LineInset = 10;
constexpr int LineGap = 5;
constexpr int GroupsBorder = 7;
constexpr int BottomSpace = 10;
constexpr int ScrollStep = 20;
// A height of -1 leaves the height to the control.
const wxSize ThresholdSize(80, -1);
const wxSize WidthFieldSize(55, -1);

/// Which record each control shows.
namespace Row
{
// The values are positions in pControlXMLKeys and m_records, counting on from 1, so Hairline is
// 11. Index 0 is the preset's name, which has no control in this form. The namespace keeps
// ResolutionThreshold and HairlineWidth apart from the value types of the same names.
enum
{
    FontMissing = 1,
    FontSubstituted,
    SpotColorMissing,
    ResolutionThreshold,
    LowResolution,
    VdpResourceMissing,
    VdpIndividualResources,
    VdpRecords,
    VdpSetRecords,
    HairlineWidth,
    Hairline,
    Overprint,
    PostScriptError,
    HaltOnFirstError
};
} // namespace Row

// A severity of 0 gives the error picture and 3 the ignore picture; one outside the four gives an
// empty bundle, so the icon control is still made but shows nothing.
wxBitmapBundle StatusPicture(std::int32_t severity)
{
    const auto& pictures = PreflightSettingsPanel::Preflight_StatusBitmaps();
    return severity >= 0 && severity < std::ssize(pictures) ? pictures[severity] : wxBitmapBundle();
}

} // namespace

const std::array<wxBitmapBundle, 4>& PreflightSettingsPanel::Preflight_StatusBitmaps()
{
    // Loaded on the first call and shared from then on. The order has to match that of
    // comboStatusitems(), since one value picks both the text and the picture.
    static const std::array<wxBitmapBundle, 4> pictures{GetBundleResource("error_16.png"),
                                                        GetBundleResource("warning_16.png"),
                                                        GetBundleResource("note_16.png"),
                                                        GetBundleResource("ignore_16.png")};
    return pictures;
}

PreflightSettingsPanel::PreflightSettingsPanel(wxWindow* parent, int id)
    : wxScrolledWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL),
      m_decimalSeparator(wxNumberFormatter::GetDecimalSeparator())
{
    SetName("Preflight settings");
    InitControlsData(m_records.data());
    CreateControls();
    // Bound after the controls are built, so that the sizing done while building does not run
    // OnSize().
    Bind(wxEVT_PAINT, &PreflightSettingsPanel::OnPaint, this);
    Bind(wxEVT_SIZE, &PreflightSettingsPanel::OnSize, this);
}

void PreflightSettingsPanel::CreateControls()
{
    SetBackgroundColour(*wxWHITE);
    // The form's controls are children of this panel and not of the scrolled window, so they
    // scroll as one piece.
    m_inner = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    m_inner->SetBackgroundColour(*wxWHITE);

    auto* groups = new wxBoxSizer(wxVERTICAL);
    CreateGroups(*groups);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(groups, wxSizerFlags(1).Expand().Border(wxTOP | wxLEFT | wxRIGHT, FromDIP(GroupsBorder)));
    top->AddSpacer(FromDIP(BottomSpace));
    m_inner->SetSizer(top);
    // Sets a minimum size from the whole content for now; SetMinSize() below replaces it.
    top->SetSizeHints(this);
    top->Fit(m_inner);

    auto* own = new wxBoxSizer(wxVERTICAL);
    own->Add(m_inner, wxSizerFlags(1).Expand());
    SetSizer(own);
    // Scrolls up and down only, so the form is as wide as its widest row and its scroll bar.
    SetScrollRate(0, FromDIP(ScrollStep));
    const wxSize inner = m_inner->GetBestSize();
    SetVirtualSize(inner.x, inner.y + 1);
    // Adds the width of the vertical scroll bar, so that the bar takes no room from the rows: a
    // content of 400 and a bar of 17 give 417. The height of -1 sets no minimum, so the form may
    // be lower than its content and scroll.
    SetMinSize({inner.x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this), -1});
    // The horizontal bar is never shown, in keeping with the scroll rate of 0 in that direction.
    ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_DEFAULT);
}

// The order of the calls is the order on the screen and, since wxWidgets goes through sibling
// windows in the order of their creation, the tab order too.
void PreflightSettingsPanel::CreateGroups(wxBoxSizer& groups)
{
    wxWindow* panel = m_inner;
    const auto heading = [&](const wxString& text) {
        groups.Add(new wxStaticText(panel, wxID_ANY, text), wxSizerFlags().Border(wxLEFT | wxRIGHT, FromDIP(LabelGap)));
    };
    // Rows are set against the right edge, so that the combo boxes at their ends line up however
    // long the labels are.
    const auto row = [&](wxSizer* sizer) {
        groups.Add(sizer, wxSizerFlags().Right().Border(wxLEFT | wxRIGHT, FromDIP(LabelGap)));
    };
    const auto line = [&] {
        groups.AddSpacer(FromDIP(LineGap));
        groups.Add(new wxStaticLine(panel), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, FromDIP(LineInset)));
        groups.AddSpacer(FromDIP(LineGap));
    };

    heading(_("Fonts:"));
    row(SeverityRow(_("When missing:"), FontMissingId, FontMissingIconId, Row::FontMissing));
    row(SeverityRow(_("When Courier is present:"), FontSubstitutedId, FontSubstitutedIconId, Row::FontSubstituted));
    line();

    heading(_("Spot Colors:"));
    row(SeverityRow(_("When missing:"), SpotColorMissingId, SpotColorMissingIconId, Row::SpotColorMissing));
    line();

    heading(_("Low-Res Images:"));
    {
        // CreateComboBox() takes wxString items, while the table holds plain C strings, so they
        // are converted first.
        wxString thresholds[std::size(comboResThresholditems)];
        for (std::size_t i = 0; i < std::size(comboResThresholditems); ++i)
            thresholds[i] = comboResThresholditems[i];
        wxComboBox* threshold = CreateComboBox(panel, ResolutionThresholdId, {}, Row::ResolutionThreshold, thresholds,
                                               static_cast<int>(std::size(thresholds)), FromDIP(ThresholdSize));
        // Two records share this row, 4 for the resolution and 5 for the severity, so
        // SeverityRow() does not fit. No icon is passed here, because it belongs to the severity
        // and is added further on, before that combo box.
        auto* lowRes = CreateSizerWithComboBoxandLabel(_("When image resolution is less than"), threshold,
                                                       FromDIP(RowIndent), 0, nullptr);
        lowRes->Add(new wxStaticText(panel, wxID_ANY, _("dpi:")),
                    wxSizerFlags().CentreVertical().Border(wxLEFT | wxRIGHT, FromDIP(DpiGap)));
        lowRes->Add(CreateStaticBitmap(panel, LowResolutionIconId, Row::LowResolution),
                    wxSizerFlags().CentreVertical().Border(wxBOTTOM, FromDIP(IconGap)));
        const std::vector<wxString>& severities = comboStatusitems();
        lowRes->Add(CreateComboBox(panel, LowResolutionId, {}, Row::LowResolution, severities.data(),
                                   static_cast<int>(severities.size()), wxDefaultSize),
                    wxSizerFlags().CentreVertical().Border(wxLEFT, FromDIP(LabelGap)));
        row(lowRes);
    }
    line();

    heading(_("VDP Resources:"));
    row(SeverityRow(_("When resources not found:"), VdpResourceMissingId, VdpResourceMissingIconId,
                    Row::VdpResourceMissing));
    groups.AddSpacer(FromDIP(VdpGap));
    wxCheckBox* vdp = CreateCheckBox(panel, VdpRecordsId, {}, Row::VdpRecords);
    // The box has no label text, so the name is what identifies it.
    vdp->SetName("VDP records");
    // Added directly and not through row(), which would push the check box to the right edge.
    groups.Add(CreateSizerWithCheckBox(vdp, FromDIP(RowIndent), 0),
               wxSizerFlags().Border(wxLEFT | wxRIGHT, FromDIP(LabelGap)));
    line();

    heading(_("Hairlines:"));
    {
        wxTextValidator numbers(wxFILTER_NUMERIC | wxFILTER_INCLUDE_CHAR_LIST);
        // Accepts the same decimal separator that CreateTextCtrl() puts into the field's text.
        numbers.SetCharIncludes(wxString("0123456789") + m_decimalSeparator);
        wxTextCtrl* width = CreateTextCtrl(panel, HairlineWidthId, {}, Row::HairlineWidth, FromDIP(WidthFieldSize), numbers);
        auto* hairlines =
            CreateSizerWithTextControlandLabel(_("When line width is less than"), width, 0, 0);
        hairlines->Add(new wxStaticText(panel, wxID_ANY, _("pt:")),
                       wxSizerFlags().CentreVertical().Border(wxLEFT | wxRIGHT, FromDIP(DpiGap)));
        // The icon and the combo box after it show record 11, while the width field before them
        // shows record 10.
        hairlines->Add(CreateStaticBitmap(panel, HairlineIconId, Row::Hairline),
                       wxSizerFlags().CentreVertical().Border(wxBOTTOM, FromDIP(IconGap)));
        const std::vector<wxString>& severities = comboStatusitems();
        hairlines->Add(CreateComboBox(panel, HairlineId, {}, Row::Hairline, severities.data(),
                                      static_cast<int>(severities.size()), wxDefaultSize),
                       wxSizerFlags().CentreVertical().Border(wxLEFT, FromDIP(LabelGap)));
        row(hairlines);
    }
    line();

    heading(_("Overprint:"));
    row(SeverityRow(_("When overprint is detected:"), OverprintId, OverprintIconId, Row::Overprint));
    line();

    heading(_("PostScript:"));
    row(SeverityRow(_("Error:"), PostScriptErrorId, PostScriptErrorIconId, Row::PostScriptError));
    line();

    groups.Add(CreateSizerWithCheckBox(CreateCheckBox(panel, HaltOnFirstErrorId, _("Stop preflight on first error"),
                                                      Row::HaltOnFirstError),
                                       0, 0),
               wxSizerFlags().Border(wxLEFT | wxRIGHT, FromDIP(LabelGap)));
}

// One record feeds both the icon and the combo box, so they agree at the start: the overprint
// default of 1 gives the warning picture and the item "Warning".
wxBoxSizer* PreflightSettingsPanel::SeverityRow(const wxString& label, eControlIDs id, eStaticControlIDs iconId,
                                                int record)
{
    const std::vector<wxString>& severities = comboStatusitems();
    wxStaticBitmap* icon = CreateStaticBitmap(m_inner, iconId, record);
    wxComboBox* combo = CreateComboBox(m_inner, id, {}, record, severities.data(), static_cast<int>(severities.size()),
                                       wxDefaultSize);
    return CreateSizerWithComboBoxandLabel(label, combo, 0, 0, icon);
}

wxComboBox* PreflightSettingsPanel::CreateComboBox(wxWindow* parent, eControlIDs id, const wxString& value,
                                                   int record, const wxString* items, int count, const wxSize& size)
{
    auto* combo = new wxComboBox(parent, id, value, wxDefaultPosition, size, 0, nullptr, wxCB_READONLY | wxCB_DROPDOWN);
    // The record only points to the control; the parent window owns and deletes it.
    m_records[record].control = combo;
    for (int i = 0; i < count; ++i)
        combo->Append(items[i]);
    // Has to follow the items, because the record's value is an index into them: a value of 0
    // selects "150" in the resolution list. An empty list has nothing to select.
    if (count > 0)
        combo->SetSelection(m_records[record].value);
    return combo;
}

wxStaticBitmap* PreflightSettingsPanel::CreateStaticBitmap(wxWindow* parent, eStaticControlIDs id, int record)
{
    auto* icon = new wxStaticBitmap(parent, id, StatusPicture(m_records[record].value));
    // Kept in the same record as the severity's combo box, so one index leads to both.
    m_records[record].statusIcon = icon;
    return icon;
}

wxCheckBox* PreflightSettingsPanel::CreateCheckBox(wxWindow* parent, eControlIDs id, const wxString& label, int record)
{
    auto* box = new AUTLCheckBox(parent, id, label);
    m_records[record].control = box;
    // A value of 1 or more checks the box; the built-in default of 0 leaves it clear.
    box->SetValue(m_records[record].value >= 1);
    return box;
}

wxTextCtrl* PreflightSettingsPanel::CreateTextCtrl(wxWindow* parent, eControlIDs id, const wxString& value, int record,
                                                   const wxSize& size, const wxTextValidator& validator)
{
    auto* field = new wxTextCtrl(parent, id, value, wxDefaultPosition, size, 0, validator);
    // Limits typing to five characters: "0.125" fits, "10.125" does not.
    field->SetMaxLength(HairlineWidthLength);
    m_records[record].control = field;
    // Appends to the initial value, so a caller has to pass that empty to see the record's text
    // alone; the default width shows as "0".
    field->AppendText(FieldText(m_records[record], m_decimalSeparator));
    return field;
}

wxBoxSizer* PreflightSettingsPanel::CreateSizerWithComboBoxandLabel(const wxString& label, wxComboBox* combo,
                                                                    int spacerWidth, int spacerHeight,
                                                                    wxStaticBitmap* icon)
{
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    // With both sizes 0 the spacer takes no room; the low-resolution row passes a width to move
    // its label in.
    sizer->Add(spacerWidth, spacerHeight);
    sizer->Add(new wxStaticText(m_inner, wxID_ANY, label), wxSizerFlags().CentreVertical().Border(wxRIGHT, FromDIP(LabelGap)));
    // Without an icon nothing is added in its place, and the label is followed directly by the
    // combo box.
    if (icon)
        sizer->Add(icon, wxSizerFlags().CentreVertical().Border(wxBOTTOM, FromDIP(IconGap)));
    sizer->Add(combo, wxSizerFlags().CentreVertical().Border(wxLEFT, FromDIP(LabelGap)));
    // The caller can append more items before it hands the sizer to a parent sizer, which then
    // owns it.
    return sizer;
}

wxBoxSizer* PreflightSettingsPanel::CreateSizerWithTextControlandLabel(const wxString& label, wxTextCtrl* field,
                                                                       int spacerWidth, int spacerHeight)
{
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(spacerWidth, spacerHeight);
    sizer->Add(new wxStaticText(m_inner, wxID_ANY, label), wxSizerFlags().CentreVertical().Border(wxRIGHT, FromDIP(LabelGap)));
    // The field comes last here, so that the caller can add the unit, the icon and the severity
    // after it.
    sizer->Add(field, wxSizerFlags().CentreVertical().Border(wxLEFT, FromDIP(LabelGap)));
    return sizer;
}

wxBoxSizer* PreflightSettingsPanel::CreateSizerWithCheckBox(wxCheckBox* box, int spacerWidth, int spacerHeight)
{
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    // Indents the box by the given width; the caller has already scaled it, so it is not passed
    // through FromDIP() again.
    sizer->Add(spacerWidth, spacerHeight);
    sizer->Add(box, wxSizerFlags().CentreVertical().Border(wxLEFT, FromDIP(CheckBoxGap)));
    return sizer;
}

void PreflightSettingsPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    // The device context is not shifted by the scroll position, so a rectangle from the origin
    // covers the visible area however far the form is scrolled.
    dc.DrawRectangle(wxPoint(), GetClientSize());
}

void PreflightSettingsPanel::OnSize(wxSizeEvent&)
{
    // Fits the inner panel to the new size before the repaint, which gives newly uncovered areas
    // their white background.
    Layout();
    Refresh();
}
