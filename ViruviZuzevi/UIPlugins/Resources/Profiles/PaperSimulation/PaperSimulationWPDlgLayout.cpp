// The white-point editor's controls.

#include "UIPlugins/Resources/Profiles/PaperSimulation/MonitorProfilePanel.h"
#include "UIPlugins/Resources/Profiles/PaperSimulation/PaperSimulationWPDlg.h"
#include "controls/CustomSlider.h"
#include "controls/DecimalField.h"
#include "controls/DialogLayout.h"
#include "controls/HelpButton.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/managers/ProfilesManager.h>
#include <orvane/ui/QelStaticBitmap.h>

#include <wx/button.h>
#include <wx/stattext.h>

namespace
{

const wxSize SliderSize(260, 30);
const wxSize MeasureSize(32, 32);
constexpr int CaptionGap = 2;
constexpr int ColumnGap = 20;
constexpr auto MeasureIcon = "measure_24.png";

constexpr size_t HueLength = 5;
constexpr size_t PercentLength = 4;
constexpr DecimalField::Limits LightnessLimits{.min = 0, .max = 100, .length = 7};
constexpr DecimalField::Limits ChromaLimits{.min = -127, .max = 127, .length = 7};

// Gives the line a minimum of one pixel each way; the sizer that holds it stretches it to the
// height of the columns and leaves its width alone.
wxWindow* NewDivider(wxWindow* parent)
{
    auto* line = new wxWindow(parent, wxID_ANY, wxDefaultPosition, {1, 1});
    line->SetBackgroundColour(GetTheme("Dialog").line);
    line->Disable(); // so that it takes no focus
    return line;
}

wxWindow* NewMeasureIcon(wxWindow* parent, wxWindowID id)
{
    // The bitmap stands in for a button: BindCommands listens for wxEVT_BUTTON under the id that
    // is passed here.
    auto* icon = new QelStaticBitmap(parent, id, GetBundleResource(MeasureIcon), wxDefaultPosition,
                                     parent->FromDIP(MeasureSize));
    icon->SetHoverBitmap(ResourceService::GetResourceService()->GetBundle(MeasureIcon, enumImageType::Hover));
    icon->SetClickable(true);
    icon->SetLabel(_("Measure"));
    icon->SetToolTip(_("Measure the paper with the spectrophotometer"));
    return icon;
}

} // namespace

// The controls are children of the dialog or of its panel, so wxWidgets destroys them and the
// member pointers are not owners. The order of creation is also the tab order. m_save is made
// late, and SetButtonStatus uses it unchecked, so no field may trigger that before this method is
// through.
void PaperSimulationWPDlg::CreateDefaultView(const wxString& monitorProfilePath)
{
    m_strip = new MonitorProfilePanel(this, monitorProfilePath);

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(SliderComboPanel(), wxSizerFlags(1));
    columns->Add(NewDivider(this), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, FromDIP(ColumnGap)));
    columns->Add(LABPanel(), wxSizerFlags().CenterVertical());

    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(m_strip, wxSizerFlags().Expand().Border(wxBOTTOM, FromDIP(DialogSpacing::Margin)));
    content->Add(columns, wxSizerFlags().Expand().Border(wxBOTTOM, FromDIP(DialogSpacing::Gap)));

    wxWindow* helpAndPrint = HelpAndPrintPanel();
    m_save = new wxButton(this, wxID_OK, _("Save"));
    // Escape acts as the wxID_CANCEL button in wxDialog, so it goes through OnCancel too.
    LayOutDialog(*this, content, helpAndPrint, {m_save, new wxButton(this, wxID_CANCEL, _("Cancel"))});
    m_save->SetDefault();
    m_save->SetFocus();
}

wxSizer* PaperSimulationWPDlg::SliderComboPanel()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    // Fills in the slider and the field of a row that already knows its channel. The row is taken
    // by reference because the pointers are stored in it.
    const auto add = [&](ChannelRow& row, const wxString& caption, int sliderId, int fieldId, size_t length) {
        const float maximum = MaximumOf(row.channel);
        auto* label = new wxStaticText(this, wxID_ANY, caption);
        // The slider's range is in steps, so a maximum of 100 becomes 0 to 1000.
        row.slider = new CustomSlider(this, sliderId, 0, static_cast<int>(maximum * SliderStepsPerUnit),
                                      wxDefaultPosition, FromDIP(SliderSize));
        row.field =
            new DecimalField(this, fieldId, {0, maximum, length}, [this, &row] { OnChannelEdited(row); });

        auto* line = new wxBoxSizer(wxHORIZONTAL);
        line->Add(row.slider, wxSizerFlags().CenterVertical().Border(wxRIGHT, FromDIP(DialogSpacing::Gap)));
        line->Add(row.field, wxSizerFlags().CenterVertical());
        // The gap belongs between rows, so the first row gets none.
        if (!column->IsEmpty())
            column->AddSpacer(FromDIP(DialogSpacing::Gap));
        // The caption starts where the ramp does.
        column->Add(label, wxSizerFlags().Border(wxLEFT, row.slider->GetChannelRect().x));
        column->Add(line, wxSizerFlags().Border(wxTOP, FromDIP(CaptionGap)));
    };

    // The names follow the order of the initialiser of m_rows and have to change along with it.
    auto& [hue, brightness, saturation] = m_rows;
    add(hue, _("Hue:"), HueSliderId, HueFieldId, HueLength);
    add(brightness, _("Brightness:"), BrightnessSliderId, BrightnessFieldId, PercentLength);
    add(saturation, _("Saturation:"), SaturationSliderId, SaturationFieldId, PercentLength);
    return column;
}

wxSizer* PaperSimulationWPDlg::LABPanel()
{
    wxFlexGridSizer* form = NewForm(*this);
    const auto add = [&](DecimalField*& field, const wxString& caption, int id,
                         const DecimalField::Limits& limits) {
        // The callback is made before `field` is assigned, so it must capture the reference; a
        // copy would hold the null pointer that the array started with. The reference is to an
        // element of m_labFields and stays valid as long as the dialog.
        field = new DecimalField(this, id, limits, [this, &field] { OnLABEdited(*field); });
        AddFormRow(*form, caption, field);
    };

    // OnLABEdited and SetLABValues match fields to Lab components by index, so this order must
    // remain L, a, b.
    auto& [l, a, b] = m_labFields;
    add(l, _("L:"), LFieldId, LightnessLimits);
    add(a, _("A:"), AFieldId, ChromaLimits);
    add(b, _("B:"), BFieldId, ChromaLimits);
    // Takes the caption's place in the last row, so that the icon lands below the fields.
    form->AddSpacer(0);
    form->Add(NewMeasureIcon(this, MeasureId), wxSizerFlags().Center());
    return form;
}

wxWindow* PaperSimulationWPDlg::HelpAndPrintPanel()
{
    // LayOutDialog is given one window to set beside the buttons, so a panel holds both controls.
    // The Print button is the panel's child, but its command event travels up to the dialog, where
    // BindCommands has bound it.
    auto* panel = new wxPanel(this);
    panel->SetBackgroundColour(GetTheme("Dialog").background);
    auto* help = new HelpButton(panel, "profiles", "Use Graphic Arts Tools/AboutPaperSimulation.html");
    auto* print = new wxButton(panel, PrintId, _("Print..."));
    // The manager is asked once, when the editor is built, so a later change does not reach the
    // button. Even when enabled, it does nothing until both profiles and the data set have been
    // supplied.
    print->Enable(m_manager.IsPaperSimulationPrintEnabled());

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(help, wxSizerFlags().CenterVertical().Border(wxRIGHT, FromDIP(DialogSpacing::Gap)));
    row->Add(print, wxSizerFlags().CenterVertical());
    panel->SetSizer(row);
    return panel;
}
