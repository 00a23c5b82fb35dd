/*
 * Hosts a view that a separately loaded plug-in library creates, and passes the page's life cycle
 * on to it. The constructor loads the library and asks its entry point for the view; initializing,
 * populating and leaving are then forwarded, with a fixed answer when there is no view. Page names
 * are turned into sub-tab numbers through a small table.
 */
#include "UIPlugins/ColorSetup/ColorManagement/DCColorManagementView.h"

#include "main/TabIds.h"

#include <orvane/framework/Installation.h>
#include <orvane/managers/IColorManagement.h>

#include <wx/dynlib.h>
#include <wx/log.h>
#include <wx/sizer.h>

#include <array>

namespace
{

/// Loaded once, from our own plug-in folder, and kept for the life of the process.
wxDynamicLibrary& Bundle()
{
    static wxDynamicLibrary library;
    // A failed load is not remembered: the next page that is built tries again.
    if (!library.IsLoaded())
    {
        const wxLogNull quiet;
        library.Load(wxString::FromUTF8((Installation::PluginDir() / ColorManagementBundle::Path).string()),
                     wxDL_NOW | wxDL_VERBATIM);
    }
    return library;
}

struct Page
{
    const char* name;
    int subTab;
};

constexpr std::array Pages{Page{"Profiles", SubTab::Profiles}, Page{"SpotColors", SubTab::SpotColors},
                           Page{"Specialty Colors", SubTab::SpecialityColors}};

} // namespace

DCColorManagementView::DCColorManagementView(wxWindow* parent, int id, Session* session, enumViewState state,
                                             IColorManagementEx* colors)
    : AbstractFeatureView(state, session, parent, id)
{
    wxDynamicLibrary& bundle = Bundle();
    if (!bundle.IsLoaded())
    {
        Show(false);
        return;
    }
    // A missing entry point is an accepted case, so wxWidgets' own error message is kept back here
    // too.
    const wxLogNull quiet;
    if (auto* entry = reinterpret_cast<ColorManagementBundle::EntryPoint*>(bundle.GetSymbol("GetColorProcessFlowView")))
        m_processFlow = entry(this, wxID_ANY, colors);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    if (m_processFlow)
        sizer->Add(m_processFlow, wxSizerFlags(1).Expand());
    SetSizer(sizer);
    sizer->SetSizeHints(this);
}

void DCColorManagementView::Initialize()
{
    // CreateDefaultView comes here as well, so an initialized page must be left alone.
    if (IsInitialized())
        return;
    if (m_processFlow)
        m_processFlow->Initialize();
    AbstractFeatureView::Initialize();
    Layout();
    Refresh(true);
}

long DCColorManagementView::Populate()
{
    return m_processFlow ? m_processFlow->Populate() : 0;
}

bool DCColorManagementView::OnLeaving()
{
    return m_processFlow ? m_processFlow->OnLeaving() : true;
}

void DCColorManagementView::SwitchView(const wxString& page)
{
    for (const Page& known : Pages)
    {
        // The `false` ignores case only: "spotcolors" matches, "Spot Colors" with its space does
        // not.
        if (!page.IsSameAs(known.name, false))
            continue;
        SwitchToPage(known.subTab);
        return;
    }
}
