/*
 * Edits a spot colour as colorant percentages and Lab, and keeps boxes, swatches, gamut picture
 * and patch picker in step. An edit or a picked patch is converted through m_services, and the
 * results are written with ChangeValue, which sends no event and so starts no loop between the two
 * sets of boxes. m_colorantTexts and m_labTexts hold the entries, m_current the colour being
 * edited and m_saved the one to go back to. GetSwatch gathers the result, also for printing and
 * Add Another. On an RGB press the Lab boxes lead, and the colorant boxes and the picker work on
 * hidden.
 */
#include "UIPlugins/Resources/SpotColors/Dialogs/SpotColorsNewColorDialog.h"

#include "UIPlugins/Resources/SpotColors/Dialogs/ColorNameRules.h"
#include "UIPlugins/Resources/SpotColors/Dialogs/SpotColorsHelpButton.h"
#include "controls/CustomCNTextCtrl.h"
#include "util/Modal.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/ui/QelStaticBitmap.h>
#include <orvane/ui/ScreenFit.h>

#include <wx/accel.h>
#include <wx/dcmemory.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/valtext.h>

namespace
{

constexpr int BoxWidth = 50;
// Six characters hold "100.00"; the seven of LabLength hold "-127.00".
constexpr int ColorantLength = 6;
constexpr int LabLength = 7;
constexpr float LargestPercent = 100;
constexpr float LargestL = 100;
constexpr float LargestAB = 127;
constexpr int LargestStep = 6;
constexpr int StartStep = 3;
const wxSize SwatchSize(40, 50);
// LabBitmap's ellipse has to fit in this square: it starts at 3, is 116 high and has a pen 3 wide,
// so it ends at about 3 + 116 + 1.5 = 120.5.
constexpr int RgbSwatchSize = 121;
constexpr int Gap = 5;
constexpr int Border = 15;

double NumberOf(const wxString& text)
{
    double value = 0;
    return text.ToDouble(&value) ? value : 0;
}

wxString Formatted(double value)
{
    return VyrHelper::FormatFloatUpToTwoDigits(static_cast<float>(value));
}

/// Digits and the locale's decimal separator; a minus sign as well where `negative`.
wxTextValidator NumberValidator(wxString* target, bool negative)
{
    // The numeric filter by itself also lets signs and the exponent letter through, so the exclude
    // list has to take them out.
    wxTextValidator validator(wxFILTER_NUMERIC | wxFILTER_EXCLUDE_CHAR_LIST, target);
    wxArrayString excluded = wxSplit("+|e|E", '|');
    // When GetDecimalFormat is true the point is excluded and the comma stays as the separator;
    // when it is false it is the other way round.
    excluded.push_back(VyrHelper::GetDecimalFormat() ? "." : ",");
    if (!negative)
        excluded.push_back("-");
    validator.SetExcludes(excluded);
    return validator;
}

} // namespace

// The mode comes from comparing the title with two translated strings, so a caller must pass
// exactly these titles. Any other title gives Mode::Other, in which OK does not ask whether the
// name is unique and a typed Lab value is not converted to colorants. The colorants are cut to
// MostColorants, the size of the arrays that are indexed by colorant.
SpotColorsNewColorDialog::SpotColorsNewColorDialog(wxWindow* parent, ColorDialogServices& services,
                                                   const wxString& colorants, const wxString& colorMode, int id,
                                                   const wxString& title, const wxPoint& pos, const wxSize& size,
                                                   long style)
    : wxDialog(parent, id, title, pos, size, style), m_services(services),
      m_colorants(colorants.Left(MostColorants)), m_colorMode(colorMode),
      m_mode(title == _("New Spot Color") ? Mode::New : title == _("Edit Spot Color") ? Mode::Edit : Mode::Other),
      m_pressRgb(services.IsPressRGB())
{
    SetBackgroundColour(GetTheme("Dialog").background);
    // Must be set before CreateDefaultView, because the swatches made there are already drawn with
    // it.
    m_monitorCompensation = services.IsMonitorCompensation();
    CreateDefaultView();
    m_name->SetFocus();

    const wxAcceleratorEntry keys[] = {{wxACCEL_CTRL | wxACCEL_SHIFT, 'M', MonitorCompensationCommand}};
    SetAcceleratorTable(wxAcceleratorTable(std::size(keys), keys));
    Bind(wxEVT_MENU, &SpotColorsNewColorDialog::OnMonitorCompensation, this, MonitorCompensationCommand);
    Bind(wxEVT_BUTTON, &SpotColorsNewColorDialog::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &SpotColorsNewColorDialog::OnPrint, this, PrintButton);
    Bind(wxEVT_BUTTON, &SpotColorsNewColorDialog::OnRevertFactory, this, RevertButton);
    Bind(wxEVT_BUTTON, &SpotColorsNewColorDialog::OnAddAnother, this, AddAnotherButton);
    // A click on the last saved swatch drops the edits to the colour: the saved colorants go back
    // into the boxes and the Lab display follows them. The name stays.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TakeColour(m_saved); }, LastSavedSwatch);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_picker->ShowBrightness(); }, BrightnessRadio);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_picker->ShowSaturation(); }, SaturationRadio);
    Bind(wxEVT_SLIDER, [this](wxCommandEvent&) { m_picker->OnFineCoarse(m_step->GetValue()); }, StepSlider);
    Bind(wxEVT_TEXT, &SpotColorsNewColorDialog::OnColorNameChanged, this, NameField);
    Bind(wxEVT_SPOTCOLORCURRENTPICK, &SpotColorsNewColorDialog::OnCurrentPickChange, this);
    Bind(wxEVT_CNTEXTCTRLKILLFOCUS, &SpotColorsNewColorDialog::OnTextCtrlKillFocus, this);

    m_colorantEventsLive = true;
    SetButtonStatus();
    ShowCurrent();
}

// Layout

void SpotColorsNewColorDialog::CreateDefaultView()
{
    const Theme& values = GetTheme("Default");
    m_nameLabel = new wxStaticText(this, wxID_ANY, _("Color name: "));
    m_name = new wxTextCtrl(this, NameField);
    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    nameRow->AddSpacer(FromDIP(Gap));
    nameRow->Add(m_nameLabel, wxSizerFlags().CenterVertical());
    nameRow->Add(m_name, wxSizerFlags(1).Expand());
    nameRow->AddSpacer(FromDIP(Gap));

    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
    panel->SetBackgroundColour(values.background);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->AddSpacer(FromDIP(10));
    // The order of the columns matters while building. This one calls SetCMYKNValue, which takes a
    // null m_lastSaved to mean that the swatches and the gamut picture do not exist yet, and stops
    // before drawing them.
    columns->Add(AddCMYKNTextCtrl(panel), wxSizerFlags(1).Expand().Border(wxRIGHT, FromDIP(Gap)));
    columns->Add(AddLABTextCtrl(panel), wxSizerFlags(1).Expand().Border(wxRIGHT, FromDIP(Gap)));
    columns->Add(AddColorCtrl(panel), wxSizerFlags(1).Expand());
    columns->AddSpacer(FromDIP(10));
    panel->SetSizer(columns);

    auto* valueRow = new wxBoxSizer(wxHORIZONTAL);
    valueRow->AddSpacer(FromDIP(Border));
    valueRow->Add(panel, wxSizerFlags(1).Expand());
    valueRow->AddSpacer(FromDIP(Border));

    m_picker = new SpotColorsPickColorScreen(this, wxID_ANY);
    // The dialog itself supplies the patches, through GetPatchVariations, because they depend on
    // its slider and its tuning mode.
    m_picker->SetPatchSource(this);
    wxWindow* tuning = CreateTuningFineCoarse();
    wxWindow* legend = CreateLessMorePanel();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->AddSpacer(FromDIP(Gap));
    sizer->Add(nameRow, wxSizerFlags().Expand());
    sizer->AddSpacer(FromDIP(2 * Gap));
    sizer->Add(valueRow, wxSizerFlags().Expand());
    sizer->AddSpacer(FromDIP(Border));
    sizer->Add(tuning, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, FromDIP(Border)));
    sizer->Add(m_picker, wxSizerFlags().Expand());
    sizer->Add(legend, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(Border)));
    wxSizer* bottom = CreateBottomRow();
    sizer->Add(bottom, wxSizerFlags().Expand().Border(wxTOP | wxBOTTOM, FromDIP(10)));
    // These parts are hidden rather than left out: ShowCurrent still calls m_picker, and
    // SaveSettings still reads the radio button and the slider. Hiding them before SetSizerAndFit
    // keeps them from taking room.
    if (m_pressRgb)
    {
        m_picker->Hide();
        tuning->Hide();
        legend->Hide();
    }
    SetSizerAndFit(sizer);
    FitToScreen(*this, *bottom);
}

wxSizer* SpotColorsNewColorDialog::AddCMYKNTextCtrl(wxWindow* panel)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(FromDIP(10));
    column->Add(new wxStaticText(panel, wxID_ANY, m_colorMode + "\n" + _("(0-100%)"), wxDefaultPosition,
                                 wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL),
                wxSizerFlags().Center());
    auto* grid = new wxFlexGridSizer(2, FromDIP(1), FromDIP(Gap));
    for (size_t index = 0; index < ColorantCount(); ++index)
    {
        grid->Add(new wxStaticText(panel, wxID_ANY, SCUtility::GetColorantLocl(wxString(m_colorants[index])) + ": "),
                  wxSizerFlags().CenterVertical());
        // The ids run on from FirstColorantField in the order of the arrays, which is how
        // OnTextCtrlKillFocus finds the text that belongs to a box.
        auto* box = new CustomCNTextCtrl(panel, FirstColorantField + static_cast<int>(index), wxDefaultPosition,
                                         wxSize(FromDIP(BoxWidth), -1), wxTE_CENTRE);
        box->SetMaxLength(ColorantLength);
        box->SetValidator(NumberValidator(&m_colorantTexts[index], false));
        box->Bind(wxEVT_TEXT, [this, index](wxCommandEvent&) { OnCMYKTextChanged(index); });
        m_colorantBoxes[index] = box;
        grid->Add(box);
    }
    column->Add(grid, wxSizerFlags(1).Expand().Border(wxTOP, FromDIP(Gap)));
    column->AddSpacer(FromDIP(10));
    // Gives each box and its text a first value. Without it the texts would be empty, and
    // IsEmptyBox would hold OK back, even on an RGB press where nobody can see the boxes.
    SetCMYKNValue(NClr());
    if (m_pressRgb)
        column->ShowItems(false);
    return column;
}

wxSizer* SpotColorsNewColorDialog::AddLABTextCtrl(wxWindow* panel)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(FromDIP(10));
    const wxString header = m_pressRgb ? _("Lab") : _("Lab") + "\n" + _("(Original/Converted)");
    column->Add(new wxStaticText(panel, wxID_ANY, header, wxDefaultPosition, wxDefaultSize,
                                 wxALIGN_CENTRE_HORIZONTAL),
                wxSizerFlags().Center());
    auto* grid = new wxFlexGridSizer(3, FromDIP(1), FromDIP(1));
    m_gamut = new QelStaticBitmap(panel, wxID_ANY, GetBundleResource("warning_16.png"));
    // The grid has three columns, so the two empty cells put the gamut picture above the boxes.
    grid->AddSpacer(0);
    grid->Add(m_gamut, wxSizerFlags().Center());
    grid->AddSpacer(0);
    const wxString labels[] = {_("L: "), _("a: "), _("b: ")};
    // Measured with a sample as long as " / -127.00", so that the label has room for the longest
    // value and keeps its width as the value changes.
    const int convertedWidth = GetTextExtent(" / -000.00").x + FromDIP(Gap);
    for (size_t index = 0; index < m_labBoxes.size(); ++index)
    {
        grid->Add(new wxStaticText(panel, wxID_ANY, labels[index]), wxSizerFlags().CenterVertical());
        auto* box = new CustomCNTextCtrl(panel, LField + static_cast<int>(index), wxDefaultPosition,
                                         wxSize(FromDIP(BoxWidth), -1), wxTE_CENTRE);
        box->SetMaxLength(LabLength);
        // Text and box get the same value, because OnLABTextChanged tells a real edit by the
        // difference between them. Three zeros also mean to GetSwatch that a new colour has no Lab
        // of its own.
        m_labTexts[index] = "0";
        box->ChangeValue("0");
        // L takes no minus sign, a and b do. This is why OnLABTextChanged tests L against its
        // upper end alone.
        box->SetValidator(NumberValidator(&m_labTexts[index], index > 0));
        box->Bind(wxEVT_TEXT, [this, index](wxCommandEvent&) { OnLABTextChanged(index); });
        m_labBoxes[index] = box;
        grid->Add(box);
        m_converted[index] = new wxStaticText(panel, wxID_ANY, m_pressRgb ? wxString() : " / 0", wxDefaultPosition,
                                              wxSize(convertedWidth, -1));
        grid->Add(m_converted[index], wxSizerFlags().CenterVertical());
    }
    column->Add(grid, wxSizerFlags(1).Expand().Border(wxTOP, FromDIP(Gap)));
    column->AddSpacer(FromDIP(10));
    return column;
}

wxSizer* SpotColorsNewColorDialog::AddColorCtrl(wxWindow* panel)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(FromDIP(10));
    // A blank header of two lines keeps the swatches level with the boxes beside them, whose
    // headers have two lines as well.
    column->Add(new wxStaticText(panel, wxID_ANY, "\n"), wxSizerFlags().Center());
    m_lastSaved = new QelStaticBitmap(panel, LastSavedSwatch, GetBitmap(NClr()));
    m_lastSaved->SetClickable(true);
    m_currentPick = new QelStaticBitmap(panel, CurrentPickSwatch, GetBitmap(NClr()));
    auto* grid = new wxFlexGridSizer(2, 0, FromDIP(1));
    auto* lastLabel = new wxStaticText(panel, wxID_ANY, _("Last Saved:"));
    grid->Add(lastLabel, wxSizerFlags().CenterVertical().Right());
    grid->Add(m_lastSaved);
    grid->Add(new wxStaticText(panel, wxID_ANY, _("Current Pick:")), wxSizerFlags().CenterVertical().Right());
    grid->Add(m_currentPick);
    column->Add(grid, wxSizerFlags(1).Expand());
    column->AddSpacer(FromDIP(10));
    // The last saved swatch is hidden but still exists, since SetOriginalColor and
    // OnMonitorCompensation go on writing to it.
    if (m_pressRgb)
    {
        lastLabel->Hide();
        m_lastSaved->Hide();
    }
    return column;
}

wxWindow* SpotColorsNewColorDialog::CreateTuningFineCoarse()
{
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
    panel->SetBackgroundColour(GetTheme("Default").background);
    // wxRB_GROUP starts the group that the next button joins, so that choosing one clears the
    // other.
    m_saturation = new wxRadioButton(panel, SaturationRadio, _("Saturation"), wxDefaultPosition, wxDefaultSize,
                                     wxRB_GROUP);
    m_brightness = new wxRadioButton(panel, BrightnessRadio, _("Brightness"));
    m_brightness->SetValue(true);
    m_step = new wxSlider(panel, StepSlider, StartStep, 0, LargestStep, wxDefaultPosition, FromDIP(wxSize(100, -1)),
                          wxSL_HORIZONTAL | wxSL_TOP);

    auto* modes = new wxBoxSizer(wxHORIZONTAL);
    modes->Add(new wxStaticText(panel, wxID_ANY, _("Tuning mode:")), wxSizerFlags().CenterVertical());
    modes->Add(m_saturation, wxSizerFlags().CenterVertical().Border(wxLEFT, FromDIP(4)));
    modes->Add(m_brightness, wxSizerFlags().CenterVertical().Border(wxLEFT, FromDIP(4)));
    auto* steps = new wxBoxSizer(wxHORIZONTAL);
    steps->Add(new wxStaticText(panel, wxID_ANY, _("Fine")), wxSizerFlags().CenterVertical());
    steps->Add(m_step, wxSizerFlags().CenterVertical().Border(wxLEFT | wxRIGHT, FromDIP(4)));
    steps->Add(new wxStaticText(panel, wxID_ANY, _("Coarse")), wxSizerFlags().CenterVertical());

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->AddSpacer(FromDIP(Gap));
    sizer->Add(modes, wxSizerFlags().Expand().Border(wxTOP | wxBOTTOM, FromDIP(Gap)));
    sizer->AddStretchSpacer();
    sizer->Add(steps, wxSizerFlags().Expand());
    sizer->AddSpacer(FromDIP(Gap));
    panel->SetSizer(sizer);
    return panel;
}

wxWindow* SpotColorsNewColorDialog::CreateLessMorePanel()
{
    const Theme& theme = GetTheme("Default");
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
    panel->SetBackgroundColour(theme.background);
    panel->SetForegroundColour(theme.text);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->AddStretchSpacer();
    const auto text = [&](const wxString& label) {
        auto* shown = new wxStaticText(panel, wxID_ANY, label);
        shown->SetFont(GetTheme("Dialog").textFont);
        return shown;
    };
    sizer->Add(new wxStaticBitmap(panel, wxID_ANY, GetBundleResource("less.png")),
               wxSizerFlags().CenterVertical().Border(wxRIGHT | wxBOTTOM, FromDIP(10)));
    sizer->Add(text(_("Less")), wxSizerFlags().CenterVertical().Border(wxBOTTOM, FromDIP(10)));
    // The spare width is shared 1 : 2 : 1. With 400 pixels to spare, 100 go to each side and 200
    // between Less and More.
    sizer->AddStretchSpacer(2);
    sizer->Add(text(_("More")), wxSizerFlags().CenterVertical().Border(wxRIGHT | wxBOTTOM, FromDIP(10)));
    sizer->Add(new wxStaticBitmap(panel, wxID_ANY, GetBundleResource("more.png")),
               wxSizerFlags().CenterVertical().Border(wxBOTTOM, FromDIP(10)));
    sizer->AddStretchSpacer();
    panel->SetSizer(sizer);
    return panel;
}

wxSizer* SpotColorsNewColorDialog::CreateBottomRow()
{
    // Every mode other than New opens the help page on editing.
    const wxString page = m_mode == Mode::New ? "Spot Colors/CustomSpotColor.html" : "Spot Colors/EditSpotColor.html";
    m_revert = new wxButton(this, RevertButton, _("Revert to Factory"));
    // Stays off until EnableReverttoFactoryButton says that there is a factory colour to go back
    // to.
    m_revert->Disable();
    m_addAnother = new wxButton(this, AddAnotherButton, _("Add Another"));
    m_ok = new wxButton(this, wxID_OK, _("OK"));
    m_ok->SetDefault();
    // When printing is possible the services name the button; otherwise the plain label goes on a
    // button that stays hidden.
    const bool canPrint = !m_pressRgb && m_services.IsPrintSupported();
    m_print = new wxButton(this, PrintButton, canPrint ? m_services.GetPrintDisplayValue() : _("Print"));
    // On a server that prints RGB the button is not in the row, so it is hidden too.
    m_print->Show(canPrint);
    if (m_pressRgb)
        m_revert->Hide();

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(NewSpotColorsHelpButton(this, page), wxSizerFlags().CenterVertical().Border(wxLEFT, FromDIP(10)));
    row->Add(m_revert, wxSizerFlags().CenterVertical().Border(wxLEFT, FromDIP(10)));
    if (!m_pressRgb)
        row->Add(m_print, wxSizerFlags().CenterVertical().Border(wxLEFT, FromDIP(10)));
    row->AddStretchSpacer();
    row->Add(m_addAnother, wxSizerFlags().CenterVertical().Border(wxLEFT, FromDIP(10)));
    row->AddSpacer(FromDIP(16));
    row->Add(m_ok, wxSizerFlags().CenterVertical().Border(wxRIGHT, FromDIP(8)));
    row->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), wxSizerFlags().CenterVertical().Border(wxRIGHT, FromDIP(10)));
    return row;
}

// Loading

void SpotColorsNewColorDialog::SetColorName(const wxString& name)
{
    // A stored name is shown as it is; the rules apply when the operator changes it, and at OK.
    m_name->ChangeValue(name);
    // ChangeValue sends no event, so OnColorNameChanged does not run. The name must be stored here
    // for SetButtonStatus to count it.
    m_colorName = name;
    m_name->SelectAll();
    SetButtonStatus();
}

void SpotColorsNewColorDialog::SetOriginalColor(const NClr& colour)
{
    // This is also the colour that a click on the swatch brings back.
    m_saved = colour;
    m_lastSaved->SetBitmap(GetBitmap(colour));
}

// Shows a colour's bytes as percentages, so a full colorant of 255 reads 100. m_colorantEventsLive
// is off during the loop, so that OnCMYKTextChanged works nothing out from a half-written set of
// boxes.
void SpotColorsNewColorDialog::SetCMYKNValue(const NClr& colour)
{
    float percentages[MostColorants]{};
    NClr::Convert255to100(colour, percentages);
    m_colorantEventsLive = false;
    for (size_t index = 0; index < ColorantCount(); ++index)
    {
        m_colorantTexts[index] = Formatted(percentages[index]);
        m_colorantBoxes[index]->ChangeValue(m_colorantTexts[index]);
    }
    m_colorantEventsLive = true;
    if (!m_lastSaved)
        return; // still being built
    // Read back from the rounded texts rather than copied from `colour`, so that m_current, the
    // swatch and a later GetSwatch agree with what the boxes show.
    m_current = ColorantsOfBoxes();
    ShowCurrent();
}

// Keeps the encoded Lab beside the texts, which are rounded to two digits. Outside Mode::New
// GetSwatch hands back m_lab16, so a stored colour's Lab does not drift through rounding.
void SpotColorsNewColorDialog::SetLABValue(const float* lab, const int64_t* lab16)
{
    for (size_t index = 0; index < m_labBoxes.size(); ++index)
    {
        m_labTexts[index] = Formatted(lab[index]);
        m_labBoxes[index]->ChangeValue(m_labTexts[index]);
        m_lab16[index] = lab16[index];
    }
    SetButtonStatus();
}

void SpotColorsNewColorDialog::SetLABConvertedValue(const float* lab)
{
    // An RGB press shows no converted Lab, so the labels stay blank.
    if (m_pressRgb)
        return;
    for (size_t index = 0; index < m_converted.size(); ++index)
        m_converted[index]->SetLabel(" / " + Formatted(lab[index]));
}

// Setting a radio button from code sends no event, so the picker has to be told as well.
void SpotColorsNewColorDialog::SetBrightness(bool brightness)
{
    (brightness ? m_brightness : m_saturation)->SetValue(true);
    brightness ? m_picker->ShowBrightness() : m_picker->ShowSaturation();
}

void SpotColorsNewColorDialog::SetFineCoarseSlider(int step)
{
    // A step outside the slider's range goes to the nearer end: 9 becomes 6 and -1 becomes 0.
    m_step->SetValue(std::clamp(step, 0, LargestStep));
    // SetValue on the slider sends no event. The picker is given the current colour again, so that
    // its patches can follow the new step, which GetPatchVariations reads from the slider.
    m_picker->OnOriColorChange(m_current.bytes);
}

// This does more than lock the boxes. TakeColour and OnCMYKTextChanged look at whether the first
// Lab box is enabled, and rewrite the boxes if it is or just the converted labels if it is not.
void SpotColorsNewColorDialog::EnableLABControls(bool enable)
{
    for (CustomCNTextCtrl* box : m_labBoxes)
        box->Enable(enable);
}

void SpotColorsNewColorDialog::EnableColorNameControl(bool enable)
{
    m_name->Enable(enable);
}

void SpotColorsNewColorDialog::DisplayAddAnotherButton(bool show)
{
    // Layout is needed afterwards, or the row would keep the old gap or have no place for the
    // button.
    m_addAnother->Show(show);
    Layout();
}

void SpotColorsNewColorDialog::EnableReverttoFactoryButton(bool enable)
{
    m_revert->Enable(enable);
    // The two exclude each other: while a colour can be reverted to its factory setting, its name
    // cannot be edited.
    m_name->Enable(!enable);
}

void SpotColorsNewColorDialog::ShowAsSubstituteEditDlg()
{
    // Hiding the name does not lift its rules. SetButtonStatus still wants a name and OK still
    // checks it, so the caller must set a valid one with SetColorName.
    m_revert->Hide();
    m_addAnother->Hide();
    m_name->Hide();
    m_nameLabel->Hide();
    EnableLABControls(false);
    Layout();
}

// Entry

bool SpotColorsNewColorDialog::IsEmptyBox() const
{
    // An empty box is an entry still being typed and is not the same as "0". Callers hold back OK
    // and the conversion until it is filled.
    for (size_t index = 0; index < ColorantCount(); ++index)
    {
        if (m_colorantTexts[index].empty())
            return true;
    }
    return false;
}

NClr SpotColorsNewColorDialog::ColorantsOfBoxes() const
{
    // Built from the stored texts, not from the controls, so they must be up to date. An empty
    // text counts as 0.
    float percentages[MostColorants]{};
    for (size_t index = 0; index < ColorantCount(); ++index)
        percentages[index] = static_cast<float>(NumberOf(m_colorantTexts[index]));
    CMYKClr first;
    CMYKClr second;
    // CMYKClr converts four values at a time, so the eight go through in two halves. A fifth
    // colorant sits in percentages[4], comes out as second.c and ends up in byte 4.
    CMYKClr::Convert100to255(percentages, first);
    CMYKClr::Convert100to255(percentages + 4, second);
    NClr colour;
    colour.bytes = {first.c, first.m, first.y, first.k, second.c, second.m, second.y, second.k};
    // Bytes beyond the press's own colorants are forced to 0, whatever the conversion made of
    // them.
    for (size_t index = ColorantCount(); index < MostColorants; ++index)
        colour.bytes[index] = 0;
    return colour;
}

wxBitmap SpotColorsNewColorDialog::GetBitmap(const NClr& colour) const
{
    const wxColour screen = m_services.GetScreenColor(colour, m_monitorCompensation);
    wxBitmap bitmap(FromDIP(SwatchSize));
    wxMemoryDC dc(bitmap);
    dc.SetPen(*wxBLACK_PEN);
    // When the services give no valid screen colour the swatch is filled with white.
    dc.SetBrush(wxBrush(screen.IsOk() ? screen : *wxWHITE));
    dc.DrawRectangle(wxPoint(), bitmap.GetSize());
    return bitmap;
}

wxBitmap SpotColorsNewColorDialog::LabBitmap(const float* lab) const
{
    wxBitmap bitmap(RgbSwatchSize, RgbSwatchSize);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(wxPen(*wxBLACK, 3));
    dc.SetBrush(wxBrush(m_services.GetLabOriginalColor(lab)));
    dc.DrawEllipse(2, 3, 116, 116);
    return bitmap;
}

// Draws from state that the caller must have updated first: on an RGB press the swatch comes from
// m_labTexts, otherwise the swatch and the gamut picture come from m_current.
void SpotColorsNewColorDialog::ShowCurrent()
{
    if (m_pressRgb)
    {
        float lab[3]{};
        for (size_t index = 0; index < 3; ++index)
            lab[index] = static_cast<float>(NumberOf(m_labTexts[index]));
        // An empty bundle clears the warning picture that the control was created with; the gamut
        // test belongs to the colorants, which this branch does not show.
        m_gamut->SetBitmap(wxBitmapBundle());
        m_currentPick->SetBitmap(LabBitmap(lab));
    }
    else
    {
        const bool outside = m_current.IsOutOfGamut(static_cast<int>(ColorantCount()));
        m_gamut->SetBitmap(GetBundleResource(outside ? "warning_16.png" : "lab_20.png"));
        m_currentPick->SetBitmap(GetBitmap(m_current));
    }
    m_picker->OnOriColorChange(m_current.bytes);
}

void SpotColorsNewColorDialog::SetButtonStatus()
{
    // The buttons are made last, in CreateBottomRow; before that there is nothing to set.
    if (!m_ok)
        return;
    // One blank among the colorants, the Lab values or the name holds back both OK and Add
    // Another. Hidden colorant boxes count too.
    bool complete = !IsEmptyBox() && !m_colorName.empty();
    for (const wxString& text : m_labTexts)
        complete = complete && !text.empty();
    m_ok->Enable(complete);
    m_addAnother->Enable(complete);
}

void SpotColorsNewColorDialog::ShowConvertedLab(const NClr& colour)
{
    // Changes the labels alone and leaves the Lab boxes with the original values. When the
    // conversion fails, the labels stay as they were.
    float lab[3]{};
    if (m_services.GetNColorLABConvertedValue(colour, lab))
        SetLABConvertedValue(lab);
}

void SpotColorsNewColorDialog::ChangeNColorLABValues(const NClr& colour)
{
    float lab[3]{};
    if (!m_services.GetNColorLABConvertedValue(colour, lab))
        return;
    // The converted values go into the boxes and, below, into the labels, so original and
    // converted Lab read the same afterwards. A failed conversion has returned before either is
    // touched.
    for (size_t index = 0; index < m_labBoxes.size(); ++index)
    {
        m_labTexts[index] = Formatted(lab[index]);
        m_labBoxes[index]->ChangeValue(m_labTexts[index]);
    }
    SetLABConvertedValue(lab);
}

void SpotColorsNewColorDialog::TakeColour(const NClr& colour)
{
    SetCMYKNValue(colour);
    const bool labEditable = m_labBoxes[0]->IsEnabled();
    // Editable Lab boxes follow the colorants. Locked ones show the Lab that the colour was stored
    // with, so just the converted value beside them moves.
    labEditable ? ChangeNColorLABValues(colour) : ShowConvertedLab(colour);
}

void SpotColorsNewColorDialog::OnCMYKTextChanged(size_t index)
{
    CustomCNTextCtrl* box = m_colorantBoxes[index];
    // The dialog writes its boxes without events; one that brings no new text is the validator's echo.
    if (!m_colorantEventsLive || ServerHasGone() || box->GetValue() == m_colorantTexts[index])
        return;
    // Taken before TransferDataFromWindow, which overwrites the text through the box's validator;
    // a refused entry goes back to it.
    const wxString previous = m_colorantTexts[index];
    TransferDataFromWindow();
    // The name field has no validator of its own, so its text is fetched by hand.
    m_colorName = m_name->GetValue();
    SetButtonStatus();

    // Typing a third 9 after 99 gives 999, which is over 100, so the box returns to 99 and the
    // colour stays as it was. The restored text equals the stored one, so a late event for it is
    // ignored.
    if (!m_colorantTexts[index].empty() && NumberOf(m_colorantTexts[index]) > LargestPercent)
    {
        // The value is refused, and nothing is worked out from it.
        m_colorantTexts[index] = Formatted(NumberOf(previous));
        box->ChangeValue(m_colorantTexts[index]);
        return;
    }
    // While a box is empty the swatch keeps showing the last complete colour.
    if (IsEmptyBox())
        return;

    m_current = ColorantsOfBoxes();
    m_labBoxes[0]->IsEnabled() ? ChangeNColorLABValues(m_current) : ShowConvertedLab(m_current);
    ShowCurrent();
}

void SpotColorsNewColorDialog::OnLABTextChanged(size_t index)
{
    CustomCNTextCtrl* box = m_labBoxes[index];
    // No new text means no edit by the operator, just the validator writing the stored value back.
    if (box->GetValue() == m_labTexts[index])
        return;
    const wxString previous = m_labTexts[index];
    TransferDataFromWindow();
    m_colorName = m_name->GetValue();
    SetButtonStatus();
    // Typed Lab leads to colorants for a new colour alone. In the other modes the text is stored,
    // the buttons are set and nothing is converted.
    if (m_mode != Mode::New || m_labTexts[index].empty())
        return;

    const double value = NumberOf(m_labTexts[index]);
    // For a or b, typing an 8 after 12 gives 128, which is beyond 127, so the box goes back to 12.
    // Exactly 127 and -127 are accepted.
    const bool refused = index == 0 ? value > LargestL : value < -LargestAB || value > LargestAB;
    if (refused)
    {
        // Entry stops here, as it does for a colorant: the converted label keeps the accepted value.
        m_labTexts[index] = Formatted(NumberOf(previous));
        box->ChangeValue(m_labTexts[index]);
        return;
    }
    if (!m_pressRgb)
        m_converted[index]->SetLabel(" / " + Formatted(value));

    float lab[3]{};
    for (size_t each = 0; each < 3; ++each)
        lab[each] = static_cast<float>(NumberOf(m_labTexts[each]));
    NClr colour;
    // SetCMYKNValue writes the colorants without events, so OnCMYKTextChanged does not answer by
    // rewriting the Lab box in which the operator is typing.
    if (m_services.GetNColorFromLab(lab, colour))
        SetCMYKNValue(colour);
    // The RGB swatch is drawn from the Lab texts, so it must follow the entry even when no
    // colorants could be found for it.
    if (m_pressRgb)
        ShowCurrent();
}

void SpotColorsNewColorDialog::OnTextCtrlKillFocus(wxCommandEvent& event)
{
    const int id = event.GetId();
    auto* box = dynamic_cast<wxTextCtrl*>(FindWindow(id));
    if (!box)
        return;
    // The ids follow the order of the arrays, so the difference is the index: LField + 2 is
    // m_labTexts[2], the b value.
    if (id >= LField && id < LField + 3)
    {
        wxString& text = m_labTexts[id - LField];
        // Tidies the entry once the operator leaves the box, since reformatting during typing
        // would get in the way. An empty box stays empty, which keeps OK disabled.
        if (!text.empty())
            box->ChangeValue(text = Formatted(NumberOf(text)));
    }
    else if (id >= FirstColorantField && id < FirstColorantField + 5)
    {
        // Only the first five colorants are rounded to half steps.
        wxString& text = m_colorantTexts[id - FirstColorantField];
        if (!text.empty())
            box->ChangeValue(text = Formatted(RoundOffValue(static_cast<float>(NumberOf(text)))));
    }
}

void SpotColorsNewColorDialog::OnCurrentPickChange(wxCommandEvent& event)
{
    const auto* picked = static_cast<const PatchColorants*>(event.GetClientData());
    if (!picked)
        return;
    NClr colour;
    // The colorants are copied before TakeColour runs, because that calls the picker again and the
    // event merely lent a pointer to them.
    colour.bytes = *picked;
    m_current = colour;
    TakeColour(colour);
}

void SpotColorsNewColorDialog::GetPatchVariations(const PatchColorants& colour, std::vector<int>& patches,
                                                  std::vector<int>& second)
{
    stSwatch swatch;
    // GetSwatch fills in the name, Lab and strength of the colour being edited; CopyTo then puts
    // the patch's colorants over its own. In the other order the patch's colorants would be lost.
    GetSwatch(&swatch);
    NClr{colour}.CopyTo(swatch);
    m_services.GetPatchVariations(swatch, GetGradationLevel(), GetPrintStyle(), patches, second);
}

// Commands

void SpotColorsNewColorDialog::OnColorNameChanged(wxCommandEvent&)
{
    // The last accepted name, to go back to when the new text breaks a rule.
    const wxString previous = m_colorName;
    TransferDataFromWindow();
    m_colorName = TrimmedColorName(m_name->GetValue());
    // Uniqueness is taken for granted while typing, since a name on its way to a longer one may
    // match an existing colour. CheckName asks about it later.
    const ColorNameFault fault = CheckColorName(m_colorName, true);
    // An emptied name is reported but left empty, so that the operator can clear the field and
    // start afresh; OK is off meanwhile. Other faults put the previous name back.
    if (fault == ColorNameFault::None || (fault == ColorNameFault::Length && m_colorName.empty()))
    {
        SetButtonStatus();
        if (m_colorName.empty())
            ShowError(this, ColorNameMessage(ColorNameFault::Length), _("Spot Colors"));
        return;
    }
    ShowError(this, ColorNameMessage(fault), _("Spot Colors"));
    if (ServerHasGone())
        return;
    // Putting the name back is no change by the operator, so it is not checked again.
    m_name->ChangeValue(previous);
    m_colorName = previous;
    SetButtonStatus();
}

// `editUniqueness` asks the edit hook, which lets a colour keep its own name; `newUniqueness` asks
// the services. When neither question is put, the name counts as unique and just the other rules
// apply. The operator has seen the reason whenever this returns false.
bool SpotColorsNewColorDialog::CheckName(bool editUniqueness, bool newUniqueness)
{
    TransferDataFromWindow();
    m_colorName = TrimmedColorName(m_name->GetValue());
    bool unique = true;
    if (editUniqueness && m_editHooks.isUniqueWithOwnName)
        unique = m_editHooks.isUniqueWithOwnName(m_colorName);
    else if (newUniqueness)
        unique = m_services.IsUniqueColorName(m_colorName);
    const ColorNameFault fault = CheckColorName(m_colorName, unique);
    if (fault == ColorNameFault::None)
        return true;
    ShowError(this, ColorNameMessage(fault), _("Spot Colors"));
    // A taken name is selected for overtyping. Once the server has gone the controls are left
    // alone.
    if (fault == ColorNameFault::Taken && !ServerHasGone())
    {
        m_name->SelectAll();
        m_name->SetFocus();
    }
    return false;
}

void SpotColorsNewColorDialog::OnOK(wxCommandEvent&)
{
    // The event is not skipped, so a refused name keeps the dialog open. Mode::Other passes false
    // twice and so checks no uniqueness.
    if (CheckName(m_mode == Mode::Edit, m_mode == Mode::New))
        AcceptModal(*this);
}

void SpotColorsNewColorDialog::OnPrint(wxCommandEvent&)
{
    stSwatch swatch;
    GetSwatch(&swatch);
    if (!CheckName(m_mode == Mode::Edit, m_mode == Mode::New))
        return;
    // An abort during printing also ends this dialog, with the same code, so that its caller
    // learns of it.
    if (m_services.PrintFromDialog(swatch, GetGradationLevel(), GetPrintStyle()) == wxID_ABORT)
        EndModal(wxID_ABORT);
}

void SpotColorsNewColorDialog::OnAddAnother(wxCommandEvent&)
{
    stSwatch swatch;
    GetSwatch(&swatch);
    // The order counts: nothing is added under a refused name, and ServerHasGone is asked last
    // because the server may go during the check or the add. On failure the entries stay for
    // another try.
    if (!CheckName(false, true) || !m_services.AddAnotherSpotColor(swatch) || ServerHasGone())
        return;
    Reset();
    SetFocus();
}

void SpotColorsNewColorDialog::OnRevertFactory(wxCommandEvent&)
{
    const int answer = ShowMessage(this, _("Revert this color to its factory default setting?"), _("Spot Colors"),
                                   wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
    stSwatch factory;
    // The hook runs after a Yes and with the server still there, and it fills `factory`; the lines
    // below rely on that.
    if (answer != wxID_YES || ServerHasGone() || !m_editHooks.revertToFactory ||
        !m_editHooks.revertToFactory(factory))
        return; // a refused revert leaves the dialog as it was; the list has said why
    const NClr colour = NClr::Of(factory);
    // The factory colour becomes the last saved one as well, so a click on that swatch no longer
    // brings back the colour from before the revert.
    SetOriginalColor(colour);
    SetCMYKNValue(colour);
    // The Lab boxes keep what they show; the converted Lab is that of the factory colorants.
    ShowConvertedLab(colour);
}

void SpotColorsNewColorDialog::OnMonitorCompensation(wxCommandEvent&)
{
    // Switched before the message, which tells the new state.
    m_monitorCompensation = !m_monitorCompensation;
    ShowMessage(this,
                m_monitorCompensation ? _("Monitor Compensation is activated.  Press Ctrl+Shift+M to de-activate.")
                                      : _("Monitor Compensation is de-activated.  Press Ctrl+Shift+M to activate."),
                _("Spot Colors"), wxOK | wxICON_WARNING);
    if (ServerHasGone())
        return;
    // Just the display changes, not the colour. The swatches are finished bitmaps drawn under the
    // old setting, so both have to be made again.
    m_currentPick->SetBitmap(GetBitmap(m_current));
    m_lastSaved->SetBitmap(GetBitmap(m_saved));
    m_picker->Refresh();
}

// Results

void SpotColorsNewColorDialog::GetSwatch(stSwatch* swatch)
{
    // A null target is let pass without any work.
    if (!swatch)
        return;
    TransferDataFromWindow();
    const NClr colorants = ColorantsOfBoxes();
    colorants.CopyTo(*swatch);
    // The stored Lab is handed back as it came, whatever the rounded boxes show. In Mode::New it
    // is replaced by one encoded from the boxes.
    std::array<int64_t, 3> lab16 = m_lab16;
    if (m_mode == Mode::New)
    {
        float lab[3]{};
        for (size_t index = 0; index < 3; ++index)
            lab[index] = static_cast<float>(NumberOf(m_labTexts[index]));
        // A new colour of Lab 0, 0, 0 takes its Lab from its colorants.
        if (lab[0] == 0 && lab[1] == 0 && lab[2] == 0)
            m_services.GetNColorLABConvertedValue(colorants, lab);
        lab16 = Lab16::Encode(lab);
    }
    swatch->L = lab16[0];
    swatch->a = lab16[1];
    swatch->b = lab16[2];
    swatch->name = TrimmedColorName(m_name->GetValue());
    // The strength is always 100 here; the dialog has no field for it.
    swatch->strength = 100;
}

// Prepares the dialog for the next colour after Add Another: default colorants, their Lab, a fresh
// name from the services and a default last saved colour.
void SpotColorsNewColorDialog::Reset()
{
    SetCMYKNValue(NClr());
    ChangeNColorLABValues(NClr());
    SetColorName(m_services.CreateNewColorName("Untitled"));
    SetOriginalColor(NClr());
    // SetCMYKNValue drew the swatch before the Lab texts were changed. An RGB press draws from
    // those texts, so the swatch has to be drawn once more.
    ShowCurrent();
}

void SpotColorsNewColorDialog::SaveSettings()
{
    // Saves the slider's own position, 0 to 6, which is what SetFineCoarseSlider takes, and not
    // the level of GetGradationLevel.
    m_services.SaveTuning(m_brightness->GetValue(), m_step->GetValue(), m_monitorCompensation);
}

long SpotColorsNewColorDialog::GetGradationLevel() const
{
    // The levels start at 1 while the slider starts at 0, so its range of 0 to 6 gives 1 to 7, and
    // the starting position 3 gives level 4.
    return m_step->GetValue() + 1;
}

long SpotColorsNewColorDialog::GetPrintStyle() const
{
    // Brightness gives 1 and saturation 0. The patches and the print both use this, so they follow
    // the same tuning mode.
    return m_brightness->GetValue() ? 1 : 0;
}
