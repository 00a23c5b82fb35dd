#include "UIPlugins/Workflows/JobPresets/ImpositionTemplatesView.h"

#include "UIPlugins/Workflows/JobPresets/Panels/PresetList.h"

#include <wx/panel.h>
#include <wx/utils.h>

namespace
{

constexpr int BottomSpace = 10;
const wxSize BlankSize(500, 400);

} // namespace

ImpositionTemplatesView::ImpositionTemplatesView(enumViewState state, Session* session, wxWindow* parent, int id)
    : PresetSketchView(state, session, parent, id)
{
    CreateControls();
    FillDummyData();
}

void ImpositionTemplatesView::Initialize()
{
    // The controls were built with the page; building them again would leave a second set behind.
    if (IsInitialized())
        return;
    const wxBusyCursor busy;
    AbstractFeatureView::Initialize();
    Layout();
    Refresh();
}

void ImpositionTemplatesView::CreateControls()
{
    CreateHeaderAndList(_("Imposition Templates"), NewId, "Imposition templates");
    ConfigureImposeTemplateList();
    m_blank = new wxPanel(this, wxID_ANY, wxDefaultPosition, FromDIP(BlankSize), wxTAB_TRAVERSAL | wxNO_BORDER);
    LayOutContent(m_blank, BottomSpace);
}

void ImpositionTemplatesView::ConfigureImposeTemplateList()
{
    ConfigurePresetList(*List());
}

void ImpositionTemplatesView::FillDummyData()
{
    // Samples only, until the server has templates of its own; the misspelt name is one of them.
    const wxString names[] = {"1-up full bleed",   "2-up perfect",      "2-up saddle",
                              "3-up trifold brochure", "4-up gate fold", "4-up head to head",
                              "4-up z fold",       "cutom 1-up",        "custom 4-up gate fold",
                              "custom 2-up perfect"};
    FillRows(names);
}
