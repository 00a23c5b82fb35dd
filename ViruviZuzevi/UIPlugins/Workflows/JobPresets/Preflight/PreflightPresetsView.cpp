/*
 * Puts a page together from a header, a list with three sample names and a settings form, on the
 * first Initialize(). The header and the list are made first, because the list is then configured
 * and the form laid out with them.
 */
#include "UIPlugins/Workflows/JobPresets/Preflight/PreflightPresetsView.h"

#include "UIPlugins/Workflows/JobPresets/Panels/PresetList.h"
#include "UIPlugins/Workflows/JobPresets/Panels/WorkflowsHeaderPanel.h"
#include "UIPlugins/Workflows/JobPresets/Preflight/PreflightSettingsPanel.h"

#include <wx/utils.h>

PreflightPresetsView::PreflightPresetsView(enumViewState state, Session* session, wxWindow* parent, int id)
    : PresetSketchView(state, session, parent, id)
{
}

void PreflightPresetsView::Initialize()
{
    if (IsInitialized())
        return;
    AbstractFeatureView::Initialize();
    const wxBusyCursor busy;
    // Hidden until the children are made and laid out, so that the page does not appear half
    // built.
    Hide();
    CreateControls();
    FillDummyData();
    Layout();
    Show();
    Refresh();
}

void PreflightPresetsView::CreateControls()
{
    CreateHeaderAndList(_("Vuzizadav Presets"), NewId, "Preflight presets");
    ConfigureJobPresetList();
    m_form = new PreflightSettingsPanel(this, wxID_ANY);
    LayOutContent(m_form, 0);
}

void PreflightPresetsView::ConfigureJobPresetList()
{
    ConfigurePresetList(*List());
}

void PreflightPresetsView::FillDummyData()
{
    // Samples only, until presets are read from the server.
    const wxString names[] = {"Preset 1", "Preset 2", "Preset 3"};
    FillRows(names);
}

void PreflightPresetsView::SetPresetCount(int count)
{
    // Without a header there is nowhere to show the count, and it is dropped.
    if (Header())
        Header()->SetTotal(count);
}
