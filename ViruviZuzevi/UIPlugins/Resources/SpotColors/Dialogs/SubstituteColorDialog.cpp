/*
 * Runs the dialog for a substitute colour: an original in CMYK percent, RGB code or RGB percent, a
 * tolerance, and the colour the original is converted to. Each value box has a twin text in
 * m_values, and code that changes one updates the other. Typing leads to OnTextChanged, which
 * enforces the upper limit; loss of focus leads to UpdateOnKillFocus, which tidies the text and,
 * for a new colour, derives m_converted from it. The original is not stored as numbers but written
 * into the colour's name, which SetRBIndex and OnEdit parse back. Load a colour with SetRBIndex
 * before SetCMYKNValue, because choosing a mode can reset the converted colour.
 */
#include "UIPlugins/Resources/SpotColors/Dialogs/SubstituteColorDialog.h"

#include "UIPlugins/Resources/SpotColors/Dialogs/SpotColorsHelpButton.h"
#include "UIPlugins/Resources/SpotColors/Dialogs/SubstituteName.h"
#include "controls/CustomCNTextCtrl.h"
#include "util/Modal.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/Themer.h>

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/valtext.h>

namespace
{

constexpr int BoxWidth = 50;
// Six characters hold the longest percentage with two decimals, "100.00".
constexpr int BoxLength = 6;
constexpr double LargestPercent = 100;
constexpr double LargestCode = 255;
constexpr int Gap = 10;
constexpr int Column = 20;

// Text that is not a number, an empty box included, counts as 0, so callers need no check of their
// own.
double NumberOf(const wxString& text)
{
    double value = 0;
    return text.ToDouble(&value) ? value : 0;
}

} // namespace

// The title decides the behaviour: it is compared with the translated strings, so a caller must
// pass exactly one of them to get the handling of a new or an edited colour. The colorant letters
// are cut to the number of bytes in an NClr, which keeps the lookup of a line's percentage within
// the colour.
SpotColorsNewSubsColorDialog::SpotColorsNewSubsColorDialog(wxWindow* parent, SubstituteColorServices& services,
                                                           const wxString& colorants, int id, const wxString& title,
                                                           const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style), m_services(services),
      m_colorants(colorants.Left(NClr().bytes.size())), m_isNew(title == _("New Substitute Color")),
      m_isEdit(title == _("Edit Substitute Color"))
{
    // Matches the "0" that CreateCMYKRGBPanel puts in the boxes, so texts and boxes agree from the
    // start.
    m_values.fill("0");
    CreateDefaultView();
    Bind(wxEVT_BUTTON, &SpotColorsNewSubsColorDialog::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &SpotColorsNewSubsColorDialog::OnEdit, this, EditButton);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { SelectMode(SubstituteOriginalColor::CmykPercent); }, CmykRadio);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { SelectMode(SubstituteOriginalColor::RgbCode); }, RgbCodeRadio);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { SelectMode(SubstituteOriginalColor::RgbPercent); },
         RgbPercentRadio);
    // A real loss of focus must be processed, so the mark left by OnEdit is cleared first;
    // otherwise UpdateOnKillFocus would return at once.
    Bind(wxEVT_CNTEXTCTRLKILLFOCUS, [this](wxCommandEvent& event) {
        m_edited = false;
        UpdateOnKillFocus(event.GetId());
    });
    if (m_services.IsPressRGB())
    {
        m_cmyk->Hide();
        m_convertedColumn->Hide();
        // Setting a radio button from code raises no event, so SelectMode has to be called by
        // hand.
        m_rgbCode->SetValue(true);
        SelectMode(SubstituteOriginalColor::RgbCode);
    }
    SetConvertedColor();
    // Hiding the controls for an RGB press changes the space needed after CreateDefaultView has
    // already fitted the dialog.
    Layout();
    Fit();
}

void SpotColorsNewSubsColorDialog::CreateDefaultView()
{
    const Theme& dialog = GetTheme("Dialog");
    SetBackgroundColour(dialog.background);
    auto* header = new wxStaticText(this, wxID_ANY, _("Substitute Color:"));
    header->SetFont(dialog.headingFont);

    m_small = new wxRadioButton(this, SmallRadio, _("Small"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_large = new wxRadioButton(this, LargeRadio, _("Large"));
    m_small->SetValue(true);
    auto* tolerance = new wxBoxSizer(wxHORIZONTAL);
    tolerance->Add(new wxStaticText(this, wxID_ANY, _("Tolerance:")), wxSizerFlags().CenterVertical());
    tolerance->Add(m_small, wxSizerFlags().CenterVertical().Border(wxLEFT, FromDIP(8)));
    tolerance->Add(m_large, wxSizerFlags().CenterVertical().Border(wxLEFT, FromDIP(8)));

    m_ok = new wxButton(this, wxID_OK, _("OK"));
    m_ok->SetDefault();
    m_cancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    bottom->Add(NewSpotColorsHelpButton(this, "Spot Colors/UsingSubstitute.html"), wxSizerFlags().CenterVertical());
    bottom->AddStretchSpacer();
    bottom->Add(m_ok, wxSizerFlags().Border(wxRIGHT, FromDIP(8)));
    bottom->Add(m_cancel);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(header, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, FromDIP(Gap)));
    sizer->Add(CreateCMYKRGBPanel(), wxSizerFlags(1).Expand().Border(wxALL, FromDIP(Gap)));
    sizer->Add(tolerance, wxSizerFlags().Border(wxLEFT | wxRIGHT, FromDIP(Gap)));
    sizer->Add(bottom, wxSizerFlags().Expand().Border(wxALL, FromDIP(Gap)));
    SetSizerAndFit(sizer);
}

wxWindow* SpotColorsNewSubsColorDialog::CreateCMYKRGBPanel()
{
    const Theme& values = GetTheme("Default");
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
    panel->SetBackgroundColour(values.background);

    auto* modes = new wxBoxSizer(wxVERTICAL);
    modes->Add(new wxStaticText(panel, wxID_ANY, _("Original color:")));
    // wxRB_GROUP starts the group that the next two buttons join, so exactly these three exclude
    // one another.
    m_cmyk = new wxRadioButton(panel, CmykRadio, _("CMYK (0-100%)"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_rgbCode = new wxRadioButton(panel, RgbCodeRadio, _("RGB (Device Code 0-255)"));
    m_rgbPercent = new wxRadioButton(panel, RgbPercentRadio, _("RGB (0-100%)"));
    m_cmyk->SetValue(true);
    for (wxRadioButton* radio : {m_cmyk, m_rgbCode, m_rgbPercent})
        modes->Add(radio, wxSizerFlags().Border(wxTOP, FromDIP(Gap)));

    // The numeric filter alone would also accept signs, exponents and both separators. Excluding
    // them leaves digits and the one decimal separator in use: with GetDecimalFormat true the
    // point is refused and the comma stays.
    wxArrayString excluded = wxSplit("+|-|e|E", '|');
    excluded.push_back(VyrHelper::GetDecimalFormat() ? "." : ",");
    auto* grid = new wxFlexGridSizer(3, FromDIP(5), FromDIP(1));
    const wxString labels[] = {_("C: "), _("M: "), _("Y: "), _("K: ")};
    for (size_t row = 0; row < ValueCount; ++row)
    {
        m_labels[row] = new wxStaticText(panel, wxID_ANY, labels[row]);
        m_boxes[row] = new CustomCNTextCtrl(panel, FirstValueBox + static_cast<int>(row), wxDefaultPosition,
                                            wxSize(FromDIP(BoxWidth), -1), wxTE_CENTRE);
        m_boxes[row]->SetMaxLength(BoxLength);
        m_boxes[row]->ChangeValue("0");
        // The validator keeps a pointer to this element of m_values, and SetValidator stores a
        // copy of the validator. The array therefore has to stay in place as long as the boxes
        // exist.
        wxTextValidator validator(wxFILTER_NUMERIC | wxFILTER_EXCLUDE_CHAR_LIST, &m_values[row]);
        validator.SetExcludes(excluded);
        m_boxes[row]->SetValidator(validator);
        m_boxes[row]->Bind(wxEVT_TEXT, [this, row](wxCommandEvent&) { OnTextChanged(row); });
        m_percentSigns[row] = new wxStaticText(panel, wxID_ANY, "%");
        grid->Add(m_labels[row], wxSizerFlags().CenterVertical());
        grid->Add(m_boxes[row]);
        grid->Add(m_percentSigns[row], wxSizerFlags().CenterVertical());
    }

    m_convertedColumn = new wxPanel(panel);
    m_convertedColumn->SetBackgroundColour(values.background);
    auto* converted = new wxBoxSizer(wxVERTICAL);
    converted->Add(new wxStaticText(m_convertedColumn, wxID_ANY, _("Converted:")));
    // One line for each colorant, in the order of the bytes of m_converted; SetConvertedColor
    // relies on the shared index.
    for (const wxUniChar letter : m_colorants)
    {
        m_convertedLines.push_back(new wxStaticText(m_convertedColumn, wxID_ANY,
                                                    SCUtility::GetColorantLocl(wxString(letter) + ": 0%")));
        converted->Add(m_convertedLines.back(), wxSizerFlags().Border(wxTOP, FromDIP(Gap)));
    }
    m_edit = new wxButton(m_convertedColumn, EditButton, _("Edit"));
    converted->Add(m_edit, wxSizerFlags().Border(wxTOP, FromDIP(Gap)));
    m_convertedColumn->SetSizer(converted);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(modes, wxSizerFlags().Border(wxALL, FromDIP(Column)));
    row->Add(grid, wxSizerFlags().Border(wxTOP | wxBOTTOM | wxRIGHT, FromDIP(Column)));
    row->Add(new wxStaticLine(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL),
             wxSizerFlags().Expand());
    row->Add(m_convertedColumn, wxSizerFlags().Border(wxALL, FromDIP(Column)));
    panel->SetSizer(row);
    return panel;
}

// Puts the boxes at the white of the chosen mode: 0 for CMYK, 255 for RGB codes, 100 for RGB
// percent. What was typed in the former mode is dropped, not converted, so values are to be filled
// in after this call, as SetRBIndex does.
void SpotColorsNewSubsColorDialog::SelectMode(int mode)
{
    // Set before anything else, because UpdateOnKillFocus below picks its arithmetic by m_mode.
    m_mode = mode;
    const bool cmyk = mode == SubstituteOriginalColor::CmykPercent;
    const bool code = mode == SubstituteOriginalColor::RgbCode;
    const wxString labels[] = {cmyk ? _("C:") : _("R:"), cmyk ? _("M:") : _("G:"), cmyk ? _("Y:") : _("B:")};
    const wxString start = cmyk ? "0" : code ? "255" : "100";
    for (size_t row = 0; row < ValueCount; ++row)
    {
        if (row < 3)
            m_labels[row]->SetLabel(labels[row] + " ");
        // The fourth value is "0" in the RGB modes, so GetSubsColorName passes 0 for the hidden
        // box.
        m_values[row] = row < 3 || cmyk ? start : "0";
        // ChangeValue sends no text event, so OnTextChanged does not run while only some of the
        // boxes have been switched.
        m_boxes[row]->ChangeValue(m_values[row]);
        m_percentSigns[row]->SetLabel(code ? wxString() : wxString("%"));
    }
    for (wxWindow* fourth : {static_cast<wxWindow*>(m_labels[3]), static_cast<wxWindow*>(m_boxes[3]),
                             static_cast<wxWindow*>(m_percentSigns[3])})
        fourth->Show(cmyk);
    if (m_isNew)
    {
        // Clearing the whole colour also removes ink in colorants beyond the fourth, which
        // UpdateOnKillFocus never writes.
        m_converted = NClr();
        // The converted colour of a new colour follows its original: RGB as the complement, with no black.
        for (size_t row = 0; row < ShownValues(); ++row)
            UpdateOnKillFocus(FirstValueBox + static_cast<int>(row));
    }
    SetConvertedColor();
    SetOkButtonStatus();
    Layout();
    Fit();
}

// With a box empty, OK is disabled and Cancel becomes the default button, so that Enter does not
// point at a disabled button.
void SpotColorsNewSubsColorDialog::SetOkButtonStatus()
{
    // Only the boxes that are shown count: a hidden fourth one cannot be filled in.
    bool complete = true;
    for (size_t row = 0; row < ShownValues(); ++row)
        complete = complete && !m_values[row].empty();
    m_ok->Enable(complete);
    (complete ? m_ok : m_cancel)->SetDefault();
}

// Shows m_converted, whose bytes run from 0 to 255, as percentages. It only refreshes the labels,
// so it has to follow every change of m_converted.
void SpotColorsNewSubsColorDialog::SetConvertedColor()
{
    float percentages[8]{};
    NClr::Convert255to100(m_converted, percentages);
    for (size_t line = 0; line < m_convertedLines.size(); ++line)
        m_convertedLines[line]->SetLabel(
            SCUtility::GetColorantLocl(wxString(m_colorants[line]) + ": ") +
            VyrHelper::FormatFloatUpToTwoDigits(percentages[line]) + "%");
}

// Keeps a value from passing the limit of the mode while it is typed. With "25" in an RGB code
// box, typing 6 gives 256, which is over 255, so the box goes back to "25". In the percent modes
// "10" followed by 1 gives 101 and returns to "10".
void SpotColorsNewSubsColorDialog::OnTextChanged(size_t index)
{
    CustomCNTextCtrl* box = m_boxes[index];
    if (box->GetValue() == m_values[index])
        return; // the validator's echo
    // New typing outdates the mark set by OnEdit, so the box counts again at the next update.
    m_edited = false;
    // Has to be read before TransferDataFromWindow, which overwrites m_values with the new text.
    const double previous = NumberOf(m_values[index]);
    TransferDataFromWindow();
    SetOkButtonStatus();
    // An empty box is allowed while typing, so that a number can be deleted and replaced; OK is
    // already disabled by then.
    if (m_values[index].empty())
        return;
    const double value = NumberOf(m_values[index]);
    const bool code = m_mode == SubstituteOriginalColor::RgbCode;
    if (value > (code ? LargestCode : LargestPercent))
    {
        m_values[index] = code ? wxString::Format("%0.0f", previous) : VyrHelper::FormatFloatUpToTwoDigits(previous);
        box->ChangeValue(m_values[index]);
    }
}

// Tidies the text of one box and, for a new colour only, carries it into m_converted. An RGB value
// becomes its complement: code 200 gives byte 55, and 30% gives 70%. In an edited colour the
// stored m_converted stays as it is.
void SpotColorsNewSubsColorDialog::UpdateOnKillFocus(int id)
{
    // The exchange comes first, so the mark is used up by a single call even when the id belongs
    // to no value box.
    if (std::exchange(m_edited, false) || id < FirstValueBox || id >= FirstValueBox + int(ValueCount))
        return;
    const size_t index = static_cast<size_t>(id - FirstValueBox);
    const double value = NumberOf(m_values[index]);
    if (m_mode == SubstituteOriginalColor::RgbCode)
    {
        m_values[index] = wxString::Format("%0.0f", value);
        m_boxes[index]->ChangeValue(m_values[index]);
        // The code is read back from the rounded text, so the converted byte agrees with what the
        // box shows. The clamp keeps the subtraction within 0 to 255, as a byte would wrap around
        // otherwise.
        long code = 0;
        m_values[index].ToLong(&code);
        if (m_isNew && index < 3)
            m_converted.bytes[index] = static_cast<unsigned char>(255 - std::clamp(code, 0L, 255L));
    }
    else
    {
        m_values[index] = VyrHelper::FormatFloatUpToTwoDigits(RoundOffValue(static_cast<float>(value)));
        m_boxes[index]->ChangeValue(m_values[index]);
        if (m_isNew)
        {
            // Only the percentage of this box is replaced; the others are taken from the current
            // m_converted and survive the conversion back to bytes.
            float percentages[8]{};
            NClr::Convert255to100(m_converted, percentages);
            const float typed = static_cast<float>(NumberOf(m_values[index]));
            // Red, green and blue share the indexes of cyan, magenta and yellow, hence the plain
            // complement at the same position.
            percentages[index] = m_mode == SubstituteOriginalColor::CmykPercent ? typed : 100 - typed;
            CMYKClr first;
            CMYKClr::Convert100to255(percentages, first);
            m_converted.bytes[0] = first.c;
            m_converted.bytes[1] = first.m;
            m_converted.bytes[2] = first.y;
            m_converted.bytes[3] = first.k;
        }
    }
    SetConvertedColor();
}

// Called at the start of OnOK and OnEdit, so that a number still being typed is tidied and
// converted before it is used.
void SpotColorsNewSubsColorDialog::UpdateFocusedBox()
{
    // OK and Edit take the focus from the box, which has no word in it yet.
    if (const wxWindow* focused = FindFocus())
        UpdateOnKillFocus(focused->GetId());
    else
        m_edited = false;
}

// Loads tolerance, mode and values from a substitute's name. The name is kept as given for the
// comparison in GetSwatch. With a mode that is none of the three, only the tolerance is set and
// the boxes stay as they were.
void SpotColorsNewSubsColorDialog::SetRBIndex(const wxString& name)
{
    m_originalName = name;
    SubstituteOriginalColor original;
    ReadSubstituteName(name, original);
    (original.smallTolerance ? m_small : m_large)->SetValue(true);
    switch (original.mode)
    {
    case SubstituteOriginalColor::CmykPercent:
        m_cmyk->SetValue(true);
        break;
    case SubstituteOriginalColor::RgbCode:
        m_rgbCode->SetValue(true);
        break;
    case SubstituteOriginalColor::RgbPercent:
        m_rgbPercent->SetValue(true);
        break;
    default:
        return;
    }
    // Must come before the loop, since it resets the boxes to the starting values of the mode. The
    // loop does not touch m_converted, which is loaded through SetCMYKNValue.
    SelectMode(original.mode);
    for (size_t row = 0; row < ShownValues(); ++row)
    {
        if (original.mode == SubstituteOriginalColor::CmykPercent)
            m_values[row] = VyrHelper::FormatFloatUpToTwoDigits(original.cmyk[row]);
        else if (original.mode == SubstituteOriginalColor::RgbPercent)
            m_values[row] = VyrHelper::FormatFloatUpToTwoDigits(original.rgb[row]);
        else
            m_values[row] = wxString::Format("%d", original.rgbCode[row]);
        m_boxes[row]->ChangeValue(m_values[row]);
    }
    SetOkButtonStatus();
}

void SpotColorsNewSubsColorDialog::SetCMYKNValue(const NClr& converted)
{
    m_converted = converted;
    SetConvertedColor();
}

// Both pointers must lead to three values. The 16-bit numbers are the ones GetSwatch writes to the
// record; typing in the boxes does not recompute them.
void SpotColorsNewSubsColorDialog::SetLABValue(const float* lab, const int64_t* lab16)
{
    std::copy(lab, lab + 3, m_lab.begin());
    std::copy(lab16, lab16 + 3, m_lab16.begin());
}

void SpotColorsNewSubsColorDialog::SetLABConvertedValue(const float* lab)
{
    std::copy(lab, lab + 3, m_convertedLab.begin());
}

// Reads the boxes into m_values first, so the name reflects text that has not lost the focus yet.
wxString SpotColorsNewSubsColorDialog::GetSubsColorName()
{
    TransferDataFromWindow();
    double values[ValueCount]{};
    for (size_t row = 0; row < ValueCount; ++row)
        values[row] = NumberOf(m_values[row]);
    return WriteSubstituteName(m_mode, m_small->GetValue(), values);
}

void SpotColorsNewSubsColorDialog::OnEdit(wxCommandEvent&)
{
    UpdateFocusedBox();
    stSwatch result;
    SubstituteOriginalColor original;
    // Writing the name and parsing it again lets GetCMYKClr255 supply the original as CMYK bytes,
    // whichever mode the boxes are in.
    ReadSubstituteName(GetSubsColorName(), original);
    const CMYKClr cmyk = original.GetCMYKClr255();
    NClr originalColour;
    originalColour.bytes = {cmyk.c, cmyk.m, cmyk.y, cmyk.k};
    const int answer = m_services.EditSubstituteDlg(originalColour, m_converted, m_lab.data(), m_lab16.data(),
                                                    m_convertedLab.data(), GetSubsColorName(), result);
    // The abort is passed on as this dialog's own result, and nothing more is done with its
    // controls.
    if (answer == wxID_ABORT)
    {
        EndModal(wxID_ABORT);
        return;
    }
    // The mark makes the next UpdateOnKillFocus call from UpdateFocusedBox do nothing, so a
    // converted colour chosen in the edit dialog is not replaced by one computed from a box.
    m_edited = true;
    m_ok->SetFocus();
    // An answer of 0 keeps the present converted colour. Otherwise only the colorants are taken
    // from the result; its name and Lab are not read here.
    if (answer != 0)
    {
        m_converted = NClr::Of(result);
        SetConvertedColor();
    }
}

void SpotColorsNewSubsColorDialog::OnOK(wxCommandEvent&)
{
    // Enter can trigger OK while a box still has the focus, so its value is brought into
    // m_converted before the dialog is accepted.
    UpdateFocusedBox();
    AcceptModal(*this);
}

// Fills the record from the boxes, m_converted and the stored Lab; a null record is left alone.
void SpotColorsNewSubsColorDialog::GetSwatch(stSwatch* swatch)
{
    if (!swatch)
        return;
    const wxString name = GetSubsColorName();
    swatch->name = m_services.GetUniqueColorName(name);
    if (m_isEdit)
    {
        SubstituteOriginalColor before;
        SubstituteOriginalColor after;
        ReadSubstituteName(m_originalName, before);
        // Comparing the parsed originals also recognises the same colour when the two names differ
        // as text, for instance by a suffix.
        ReadSubstituteName(name, after);
        // An unchanged original keeps its name, the suffix that made it unique included.
        if (name == m_originalName || before == after)
            swatch->name = m_originalName;
    }
    m_converted.CopyTo(*swatch);
    swatch->L = m_lab16[0];
    swatch->a = m_lab16[1];
    swatch->b = m_lab16[2];
    swatch->strength = 100;
}
