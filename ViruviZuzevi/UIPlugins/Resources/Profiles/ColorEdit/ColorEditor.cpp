/*
 * Builds the panel from the canvas, the toggle rows and the read-out, and owns the data set they
 * work on. SetDsetObj copies the given set, keeps a second copy as the reference for IsModified,
 * and hands the working one to the canvas, which must get the new pointer whenever that set is
 * replaced. Canvas edits come back as EVT_CURVES_EDITED, and typed coordinates travel through here
 * to the canvas. Requests that concern the profile or the server are passed to the owning dialog.
 */
#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditor.h"

#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditDialogBase.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditIds.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/Curves/ColorEditorCurves.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/Curves/ColorEditorCurvesCoordPanel.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/EditorLayout.h"
#include "controls/DialogLayout.h"

#include <corvelle/colorwheel.h>
#include <orvane/appdata/ResourceService.h>
#include <orvane/ui/QelStaticBitmap.h>

#include <algorithm>
#include <cmath>
#include <utility>

wxDEFINE_EVENT(EVT_SCANSUCCESSFUL, wxCommandEvent);

namespace
{

/// In percent of output. Less toner is brighter.
constexpr int BrighterStep = -5;

/// Into 0 to 360, both included.
float WrapAngle(float degrees)
{
    constexpr float FullTurn = 360;
    // -90 gives 270, and -360 gives 0.
    if (degrees < 0)
        return degrees - FullTurn * std::floor(degrees / FullTurn);
    // Taking one from the rounded-up turns keeps full turns at 360 instead of 0: 720 becomes 360,
    // and 450 becomes 90.
    return degrees > FullTurn ? degrees - FullTurn * (std::ceil(degrees / FullTurn) - 1) : degrees;
}

} // namespace

// The canvas takes references to the other two controls, so their members have to stay declared
// ahead of it in the class.
ColorEditor::ColorEditor(wxWindow* parent, ColorEditDialogBase& owner, Features features)
    : wxPanel(parent, ColorEditId::Editor), m_owner(owner), m_features(features),
      m_togglePanel(new ColorEditorCurvesTogglePanel(this, ColorEditId::Toggles)),
      m_coordPanel(new ColorEditorCurvesCoordPanel(this, ColorEditId::ReadOut)),
      m_canvas(new ColorEditorCurves(this, ColorEditId::Canvas, *m_togglePanel, *m_coordPanel))
{
    // Tab order follows creation, which put the canvas last.
    m_canvas->MoveBeforeInTabOrder(m_togglePanel);
    LayOutEditor(*this, m_canvas, CreateSideColumn());
    m_canvas->SetFocus();
    // From here on there is a working set. IsModified() stays false until a reference is set as
    // well.
    Reset();

    Bind(EVT_CURVES_EDITED, [this](wxCommandEvent&) { UpdateState(); });
    Bind(EVT_COORDINATE_CHANGED, &ColorEditor::OnCoordinateChanged, this);
    Bind(EVT_SCANSUCCESSFUL, &ColorEditor::OnScanStatus, this);
}

wxSizer* ColorEditor::CreateSideColumn()
{
    const auto below = [this](int gap) { return wxSizerFlags().Expand().Border(wxTOP, FromDIP(gap)); };
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_togglePanel, below(0));
    column->Add(CreateBrightnessRow(), below(DialogSpacing::Margin));
    column->Add(m_coordPanel, below(DialogSpacing::Margin));
    column->AddStretchSpacer();

    m_paperSimulationButton = new wxButton(this, ColorEditId::PaperSimulation, _("Paper Simulation"));
    m_paperSimulationButton->Bind(wxEVT_BUTTON,
                                  [this](wxCommandEvent&) { m_owner.DisplayPaperSimulation(); });
    column->Add(m_paperSimulationButton, below(DialogSpacing::Gap));
    if (m_features.vevoVozo)
    {
        auto* button = new wxButton(this, ColorEditId::VevoVozo, _("VevoVozo"));
        button->Bind(wxEVT_BUTTON, &ColorEditor::OnVevoVozo, this);
        column->Add(button, below(DialogSpacing::Gap));
    }
    return column;
}

wxSizer* ColorEditor::CreateBrightnessRow()
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, _("Brightness:")), wxSizerFlags(1).CenterVertical());

    // The click handler outlives this call, so it holds its own copy of the step.
    const auto addButton = [&](wxWindowID id, const wxString& label, const wxString& picture, int step) {
        auto* button = new QelStaticBitmap(this, id, GetBundleResource(picture));
        button->SetClickable(true);
        button->SetLabel(label);
        button->Bind(wxEVT_BUTTON, [this, step](wxCommandEvent&) { m_canvas->OnBrightness(step, true); });
        row->Add(button, wxSizerFlags().CenterVertical().Border(wxLEFT, FromDIP(DialogSpacing::Gap / 2)));
        return button;
    };
    addButton(ColorEditId::IncreaseBrightness, "+", "brightness_increase.png", BrighterStep);
    // The read-out was created before these buttons. This puts it behind them in the tab order, as
    // it is in the column.
    m_coordPanel->MoveAfterInTabOrder(
        addButton(ColorEditId::DecreaseBrightness, "-", "brightness_decrease.png", -BrighterStep));
    return row;
}

void ColorEditor::SetDsetObj(const s_color_dataset* dataSet)
{
    // The copy has to come before the reset below, since RevertDataSet passes in the reference
    // itself.
    m_dataSet = CopyOf(dataSet);
    m_origDataSet.reset();
    if (!m_dataSet)
        return Reset();

    if (DSETAPI_GetDObjData(m_dataSet.get(), &m_rasterData) != DSET_OK)
        DSETAPI_InitRasterData(&m_rasterData);
    // Added ahead of the reference copy, so missing end points do not count as a change. Snapping
    // comes after it and does.
    AddMissingEndPoints(m_dataSet.get());
    ModifyOrigDataSet(m_dataSet.get());
    SnapEndPoints(m_dataSet.get());
    m_canvas->SetDataSet(m_dataSet.get());
    UpdateState();
}

// The reference is left alone, so with a profile loaded this can make IsModified() true.
void ColorEditor::Reset()
{
    DSETAPI_InitRasterData(&m_rasterData);
    m_dataSet = NewDefaultDataSet();
    m_canvas->SetDataSet(m_dataSet.get());
    UpdateState();
}

bool ColorEditor::IsModified() const
{
    // A comparison that fails counts as unmodified.
    int equal = true;
    return m_dataSet && m_origDataSet &&
           DSETAPI_DObjCompare(m_dataSet.get(), m_origDataSet.get(), &equal) == DSET_OK && !equal;
}

void ColorEditor::RevertDataSet()
{
    // Clearing the flag here makes a second call do nothing.
    if (!std::exchange(m_vevoVozoPointsRemoved, false))
        return;
    // This renews the reference, so it has to precede the reload from it.
    m_owner.UnSaveOutputProfile();
    SetDsetObj(m_origDataSet.get());
}

void ColorEditor::SetProfileName(const wxString& name)
{
    m_canvas->SetProfileName(name);
}

void ColorEditor::ShowPaperSimulation(bool show)
{
    m_paperSimulationButton->Show(show);
    Layout();
}

void ColorEditor::ResetColors(const CTPImage& image)
{
    m_togglePanel->ResetColors(image);
    m_canvas->Refresh();
}

void ColorEditor::UpdatePanel()
{
    Layout();
    m_canvas->UpdateCurves();
}

bool ColorEditor::Enable(bool enable)
{
    const bool changed = wxPanel::Enable(enable);
    m_togglePanel->Reset();
    m_canvas->Reset();
    return changed;
}

void ColorEditor::SetPolarCoordinates(float amount, float angle)
{
    // Indexed by CurveRegion, so the rows must keep that enum's order. With Midtones set, an
    // amount of 120 and an angle of -90 store 100 and 270.
    static constexpr std::pair<float RasterData::*, float RasterData::*> Regions[] = {
        {&RasterData::highlightAmount, &RasterData::highlightHue},
        {&RasterData::midtoneAmount, &RasterData::midtoneHue},
        {&RasterData::shadowAmount, &RasterData::shadowHue}};

    const auto [regionAmount, regionHue] = Regions[static_cast<int>(m_curveRegion)];
    m_rasterData.*regionAmount = std::clamp(amount, 0.0f, 100.0f);
    m_rasterData.*regionHue = WrapAngle(angle);
}

void ColorEditor::UpdateState()
{
    // Cached for HasColorWheelData(), and so renewed after each edit and each change of set.
    m_noColorWheelData = DSETAPI_DObjCheckForColorwheelData(m_dataSet.get()) != 0;
}

void ColorEditor::OnCoordinateChanged(wxCommandEvent& event)
{
    m_canvas->ChangeCoordinate(event.GetExtraLong(), event.GetInt() == ColorEditorCurvesCoordPanel::Input);
}
