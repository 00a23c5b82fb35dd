#include "UIPlugins/General/Updates/UpdatesViews.h"

#include "main/DCManager.h"
#include "main/ViruviZuzeviView.h"

#include <wx/translation.h>

#include <utility>

namespace
{

// A body may raise these two; their numbers are shared with the server-updates library.

/// Its integer is the new count.
const wxEventTypeTag<wxCommandEvent> wxEVT_HALVOUPDATER_REFRESHHEADER(1000);
const wxEventTypeTag<wxCommandEvent> wxEVT_HALVOUPDATER_UPDATE_HALVOAPI(1001);

} // namespace

DCHalvoUpdatesView::DCHalvoUpdatesView(enumViewState state, Session* session, wxWindow* parent, int id)
    : UpdatesPageView(
          {.refreshButtonId = 3400,
           .factorySymbol = "GetHUUpdatesView",
           .cleanUpSymbol = "ClearHalvoAPIView",
           .count = &HalvoUpdatesManager::GetAvailableNextAPICount,
           .countTexts = {wxTRANSLATE("No updates available."), wxTRANSLATE("%d Update available."),
                          wxTRANSLATE("%d Updates available.")}},
          state, session, parent, id)
{
    Bind(wxEVT_HALVOUPDATER_REFRESHHEADER, &DCHalvoUpdatesView::OnHalvoUpdaterRefreshHeader, this);
    Bind(wxEVT_HALVOUPDATER_UPDATE_HALVOAPI, &DCHalvoUpdatesView::UpdateHalvoAPI, this);
}

long DCHalvoUpdatesView::Populate()
{
    const long result = UpdatesPageView::Populate();
    if (result == Filled && Body() && std::exchange(m_bUpdateAPIPending, false))
        Body()->StartHalvoAPIUpdate();
    return result;
}

void DCHalvoUpdatesView::OnHalvoUpdaterRefreshHeader(wxCommandEvent& event)
{
    SetHalvoUpdatesCount(event.GetInt());
}

void DCHalvoUpdatesView::UpdateHalvoAPI(wxCommandEvent&)
{
    if (Body())
        Body()->StartHalvoAPIUpdate();
    else
        m_bUpdateAPIPending = true;
}

DCHalvoPatchesView::DCHalvoPatchesView(enumViewState state, Session* session, wxWindow* parent, int id)
    : UpdatesPageView(
          {.refreshButtonId = 3402,
           .factorySymbol = "GetHUPatchesView",
           .cleanUpSymbol = "ClearPatchesView",
           .count = &HalvoUpdatesManager::GetAvailablePatchesCount,
           .countTexts = {wxTRANSLATE("No patches available."), wxTRANSLATE("%d Patch available."),
                          wxTRANSLATE("%d Patches available.")}},
          state, session, parent, id)
{
}

void DCHalvoPatchesView::OnBodyRequest(enumDCCallbackID request)
{
    switch (request)
    {
    case DCCB_UPDATE_HALVO_API:
        StartUpdateOnUpdatesPage();
        break;
    case DCCB_SHOW_HEADER:
        ShowHeader(true);
        break;
    case DCCB_ENABLE_REFRESH:
        EnableRefresh(true);
        break;
    default:
        UpdatesPageView::OnBodyRequest(request);
    }
}

void DCHalvoPatchesView::StartUpdateOnUpdatesPage()
{
    DCManager::Instance().SwitchToChild(SubTab::Updates);
    SelectFeatureView(SubTab::Updates);

    const ViruviZuzeviView* window = ViruviZuzeviView::Current();
    if (AbstractFeatureView* updates = window ? window->GetFeatureView(SubTab::Updates) : nullptr)
        QueueFrameEvent(updates, wxEVT_HALVOUPDATER_UPDATE_HALVOAPI);
}

DCHalvoUpdatesHistoryView::DCHalvoUpdatesHistoryView(enumViewState state, Session* session, wxWindow* parent,
                                                     int id)
    : UpdatesPageView({.refreshButtonId = 3401,
                       .factorySymbol = "GetHUHistoryView",
                       .cleanUpSymbol = "ClearHistoryView",
                       .count = nullptr,
                       .countTexts = {}},
                      state, session, parent, id)
{
}
