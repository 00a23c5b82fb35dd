#include "UIPlugins/General/Updates/UpdatesPageView.h"

#include "controls/DCToolBar.h"

#include <orvane/appdata/Themer.h>

#include <wx/sizer.h>

namespace
{

constexpr int BodyId = 100;
constexpr int UnknownCount = -1;

/// Null when the library is not loaded or lacks the entry point.
template <class Function>
Function FindInLibrary(const char* symbol)
{
    const wxDynamicLibrary& library = HalvoUpdatesManager::m_HalvoUpdatesDLL;
    if (!library.IsLoaded() || !library.HasSymbol(symbol))
        return nullptr;
    return reinterpret_cast<Function>(library.GetSymbol(symbol));
}

} // namespace

UpdatesPageView::UpdatesPageView(const Kind& kind, enumViewState state, Session* session, wxWindow* parent,
                                 int id)
    : AbstractFeatureView(state, session, parent, id), m_kind(kind),
      m_address(session->GetApfDataSource()->getIPstr())
{
    SetBackgroundColour(GetTheme().background);
    Bind(wxEVT_MENU, &UpdatesPageView::OnRefreshButton, this, kind.refreshButtonId);
    Bind(wxEVT_UPDATES_REFRESHVIEW, &UpdatesPageView::RefreshUI, this);
}

UpdatesPageView::~UpdatesPageView()
{
    m_updatesListener.Withdraw();
    if (const auto cleanUp = FindInLibrary<UpdatesBody::CleanUp>(m_kind.cleanUpSymbol))
        cleanUp(m_address);
}

void UpdatesPageView::Initialize()
{
    if (IsInitialized())
        return;

    m_pUpdatesManager = m_session->Get<HalvoUpdatesManager>();
    m_updatesListener.Listen(m_pUpdatesManager, *this, [this](NoPayload) { RePopulate(); });
    AbstractFeatureView::Initialize();
}

void UpdatesPageView::CreateDefaultView()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    CreateHeaderPanel(*column);

    if (const auto makeBody = FindInLibrary<UpdatesBody::Factory>(m_kind.factorySymbol))
        m_pBodyView = makeBody(m_address, this, BodyId);
    if (m_pBodyView)
    {
        m_pBodyView->InitView();
        if (m_kind.count)
            m_pBodyView->SetViewCallback(DCViewCallback, this);
        column->Add(m_pBodyView, wxSizerFlags(1).Expand());
    }
    SetSizer(column);
    Layout();
}

void UpdatesPageView::CreateHeaderPanel(wxSizer& sizer)
{
    m_pToolBar = new DCToolBar(this);
    m_pToolBar->SetName(GetName());
    SetHalvoUpdatesCount(UnknownCount);
    m_pToolBar->AddDummyButton();
    m_pRefreshButton =
        m_pToolBar->AddButton(m_kind.refreshButtonId, _("Refresh"), "Refresh", enumButtonType::Refresh);
    m_pToolBar->Realize();
    sizer.Add(m_pToolBar, wxSizerFlags().Expand());
}

void UpdatesPageView::SetHalvoUpdatesCount(int count)
{
    if (!m_pToolBar)
        return;
    const unsigned long lastCheck = m_pUpdatesManager ? m_pUpdatesManager->GetLastCheckTime() : 0;
    m_pToolBar->SetHeader(m_session->GetApfDataSource()->getNamestr(),
                          UpdatesHeaderText(m_kind.countTexts, count, lastCheck));
}

long UpdatesPageView::Populate()
{
    if (m_kind.count)
    {
        if (!m_pUpdatesManager || m_pUpdatesManager->GetState() == FeatureManagerAbstract::NotInitialized)
            return NotFilled;
        // A list that could not be read counts nothing, so the header says no number rather than none.
        SetHalvoUpdatesCount(m_pUpdatesManager->GetDamage().empty() ? (m_pUpdatesManager->*m_kind.count)()
                                                                    : UnknownCount);
    }
    if (m_pBodyView)
        m_pBodyView->RefreshView();
    return Filled;
}

void UpdatesPageView::OnRefreshButton(wxCommandEvent&)
{
    if (!m_pUpdatesManager || m_pUpdatesManager->IsDataRefreshInProgress() ||
        !m_pUpdatesManager->CanRefreshData(0))
        return;

    Disable();
    if (m_pBodyView)
        m_pBodyView->BeginRefresh();
    m_pUpdatesManager->Refresh();
}

void UpdatesPageView::RePopulate()
{
    Enable();
    Populate();
    // The manager has read the server again, so what it said it could not read before may no longer hold.
    ShowManagersDamage();
}

void UpdatesPageView::RefreshUI(wxCommandEvent&)
{
    RePopulate();
}

void UpdatesPageView::DCViewCallback(enumDCCallbackID request, void* view)
{
    static_cast<UpdatesPageView*>(view)->OnBodyRequest(request);
}

void UpdatesPageView::OnBodyRequest(enumDCCallbackID request)
{
    if (request == DCCB_HIDE_HEADER)
        ShowHeader(false);
    else if (request == DCCB_DISABLE_REFRESH)
        EnableRefresh(false);
}

void UpdatesPageView::ShowHeader(bool show)
{
    m_pToolBar->Show(show);
    Layout();
}

void UpdatesPageView::EnableRefresh(bool enable)
{
    m_pRefreshButton->Enable(enable);
}
