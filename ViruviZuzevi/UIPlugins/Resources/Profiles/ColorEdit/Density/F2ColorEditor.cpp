/*
 * Joins the density fields and the plot into one page and keeps the data set that the plot shows.
 * SetDsetObj1() reads the measurements, fills the fields and builds the curves; after that, a
 * typed maximum comes back through EditTargetCurve(), which rebuilds the same set and refreshes
 * the plot.
 */
#include "UIPlugins/Resources/Profiles/ColorEdit/Density/F2ColorEditor.h"

#include "UIPlugins/Resources/Profiles/ColorEdit/Density/F2ColorEditorCurves.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/Density/F2ColorEditorCurvesTogglePanel.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/EditorLayout.h"

#include <algorithm>

// The canvas takes a reference to the toggle panel, so m_togglePanel must stay declared before
// m_canvas.
F2ColorEditor::F2ColorEditor(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID1_COLOR_EDITOR"),
      m_togglePanel(
          new F2ColorEditorCurvesTogglePanel(this, std::bind_front(&F2ColorEditor::EditTargetCurve, this))),
      m_canvas(new F2ColorEditorCurves(this, *m_togglePanel))
{
    auto* side = new wxBoxSizer(wxVERTICAL);
    side->Add(m_togglePanel);
    LayOutEditor(*this, m_canvas, side);
}

void F2ColorEditor::SetDsetObj1(const s_color_dataset* dataSet)
{
    if (!m_origDataSet)
        ModifyOrigDataSet(dataSet);
    m_measurements = dataSet ? ReadMeasurements(*dataSet) : std::nullopt;

    // Without measurements the targets stay 0, which is out of range for the fields and leaves
    // them empty.
    DMaxValues targets{};
    if (m_measurements)
        std::ranges::transform(*m_measurements, targets.begin(), &MeasuredSeparation::targetDMax);
    m_togglePanel->SetDMaxValues(targets);

    // Tries the curves without the level table first, then with it. Each attempt starts from a
    // fresh copy, so points of a failed one do not linger. The choice stays in m_useLevelTable for
    // later edits.
    for (const bool useLevelTable : {false, true})
    {
        m_useLevelTable = useLevelTable;
        m_dataSet = dataSet ? CopyOf(dataSet) : NewDefaultDataSet();
        m_dataSetLoaded = m_measurements && BuildCurves();
        if (m_dataSetLoaded)
            break;
    }
    // With no data set at all the plot gets the default one; a data set whose curves could not be
    // built gives it null. The set remains owned here.
    m_canvas->SetDataSet(m_dataSetLoaded || !dataSet ? m_dataSet.get() : nullptr);
}

bool F2ColorEditor::BuildCurves()
{
    bool longEnough = false;
    for (int channel = 0; channel < SeparationCount; ++channel)
        longEnough = AddDensityPoints(m_dataSet.get(), channel, (*m_measurements)[channel], m_useLevelTable);
    // Must come before SnapEndPoints(), which skips curves with fewer than two points.
    AddMissingEndPoints(m_dataSet.get());
    SnapEndPoints(m_dataSet.get());
    return longEnough;
}

void F2ColorEditor::EditTargetCurve(int channel, float dmax)
{
    if (!m_dataSetLoaded)
        return;
    m_measurements->at(channel).targetDMax = dmax;
    BuildCurves(); // each point replaces the one at its input
    m_canvas->UpdateCurves();
}

std::optional<DMaxValues> F2ColorEditor::GetDMaxValues() const
{
    if (!m_measurements)
        return std::nullopt;
    DMaxValues values = m_togglePanel->GetDMaxValues();
    // The fields hold densities above paper. A field of 1.50 on paper of 0.08 gives 1.58.
    for (int channel = 0; channel < SeparationCount; ++channel)
        values[channel] += (*m_measurements)[channel].paperDensity;
    return values;
}

void F2ColorEditor::SetProfileName(const wxString& name)
{
    m_canvas->SetProfileName(name);
}

void F2ColorEditor::ResetColors(const CTPImage& image)
{
    m_togglePanel->ResetColors(image);
}

bool F2ColorEditor::Enable(bool enable)
{
    const bool changed = wxPanel::Enable(enable);
    m_togglePanel->Reset();
    m_canvas->Reset();
    return changed;
}
