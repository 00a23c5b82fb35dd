#include "UIPlugins/Workflows/JobPresets/JobPresetsView.h"

#include "util/HostRequest.h"
#include "util/LockDraw.h"

#include <orvane/appdata/PreferencesManager.h>
#include <orvane/framework/Request.h>
#include <orvane/managers/JobPresetsManager.h>

#include <wx/dcclient.h>
#include <wx/sizer.h>

namespace
{

constexpr auto Version = "1.0.0";

} // namespace

ZAZE_ReqObj JobPresetsView::ConsoleRequest() const
{
    return NewRequest(*m_session->GetApfDataSource());
}

void JobPresetsView::Initialize()
{
    if (IsInitialized())
        return;
    const wxBusyCursor busy;
    const Building building(*this);
    CreateDefaultView();
    Layout();
    Update();
}

void JobPresetsView::CreateDefaultView()
{
    const LockDraw frozen(this);
    ZAZE_ReqObj create = ConsoleRequest();
    create.SetInputParam("Parent", static_cast<wxWindow*>(this));
    create.SetInputParam("Session", m_session);
    if (create.SendRequest("PRESETMANAGEMENTCONSOLE_Create", Version) == 0)
        m_console = create.Output<wxWindow*>("View");
    // Once the console is made, which the store may refuse: a build that is tried again binds them once.
    Bind(wxEVT_PAINT, &JobPresetsView::OnPaint, this);
    Bind(wxEVT_SIZE, &JobPresetsView::OnSize, this);
    if (m_console)
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_console, wxSizerFlags(1).Expand());
        SetSizer(sizer, true);
        sizer->SetSizeHints(this);
    }
    Layout();
    Refresh();
}

long JobPresetsView::Populate()
{
    if (!m_loaded)
    {
        m_loaded = true;
        ZAZE_ReqObj load = ConsoleRequest();
        load.SetInputParam("View", m_console);
        load.SetInputParam("SUnits", CurrentPreferences().measurementUnit);
        load.SendRequest("PRESETMANAGEMENTCONSOLE_Load", Version);
        return Filled;
    }
    const auto* presets = m_session->Get<ServerPresetsManager>();
    if (!presets || presets->GetState() != FeatureManagerAbstract::Ready)
        return Filled;
    ZAZE_ReqObj update = ConsoleRequest();
    update.SetInputParam("View", m_console);
    update.SetInputParam<long>("ManageWorkflowPrivilege", presets->CanManageWorkflow() ? 1 : 0);
    update.SetInputParam<long>("CreateServerPreset", presets->CanCreateServerPreset() ? 1 : 0);
    update.SendRequest("PRESETMANAGEMENTCONSOLE_UpdateViewUI", Version);
    return Filled;
}

void JobPresetsView::PrefChanged()
{
    ZAZE_ReqObj preferences = ConsoleRequest();
    preferences.SetInputParam("SUnits", CurrentPreferences().measurementUnit);
    preferences.SendRequest("PRESETMANAGEMENTCONSOLE_SetPreferences", Version);
}

void JobPresetsView::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(wxRect(GetClientAreaOrigin(), GetClientSize()));
}

void JobPresetsView::OnSize(wxSizeEvent& event)
{
    Layout();
    Refresh();
    event.Skip();
}
