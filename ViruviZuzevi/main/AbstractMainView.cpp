/*
 * Holds sub-tab pages in a book and decides what a page needs when it comes on screen.
 * CreateNoteBook() has to run before Initialize(), which fills the book. A switch event selects a
 * page; the change event then leads to ShowFirstTime() for a page without widgets, or to
 * ReInitializeFeature() for one that has them. Sibling pages are created, shown and refreshed
 * through host requests. Once a page has been filled, its fill event travels up to this view.
 */
#include "main/AbstractMainView.h"

#include "main/DCUIFeatureInfo.h"
#include "main/HostRequests.h"
#include "main/MainViews.h"
#include "main/PageBook.h"
#include "main/Pages.h"

#include <orvane/appdata/Analytics.h>

#include <utility>

namespace
{

/// What a page needs when it is shown again.
enum class Renewal
{
    Nothing,
    InitializeManager,
    Populate,
    AskSibling
};

// Going back to Fonts has its manager asked again, ControlBar is filled at once without that, and
// PaperCatalog is left to its sibling. An id that is not listed keeps what it shows.
Renewal RenewalOf(int subTabId)
{
    switch (subTabId)
    {
    case SubTab::ServerConfiguration:
    case SubTab::SpotColors:
    case SubTab::Pigmo:
    case SubTab::SpecialityColors:
    case SubTab::Fonts:
    case SubTab::SizeCatalog:
    case SubTab::UsersGroups:
    case SubTab::CompareRights:
    case SubTab::PrintingGroups:
    case SubTab::JobLog:
        return Renewal::InitializeManager;
    case SubTab::ControlBar:
    case SubTab::JobPresets:
    case SubTab::VirtualPrinters:
        return Renewal::Populate;
    case SubTab::PaperCatalog:
    case SubTab::VdpResources:
        return Renewal::AskSibling;
    default:
        return Renewal::Nothing;
    }
}

/// A page of our own has no widgets before its first showing; a sibling looks after its page itself.
bool CanBeRefreshed(const AbstractFeatureView* page)
{
    return page && (page->IsInitialized() || IsSiblingPage(page->GetId()));
}

} // namespace

AbstractMainView::AbstractMainView(const TabRows& rows, Session* session, wxWindow* parent, int id)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE),
      m_session(session), m_rows(rows)
{
    Bind(wxEVT_DCSWITCHTOCHILD, &AbstractMainView::OnDCSwitchToChild, this, FrameEventId);
    Bind(wxEVT_FEATURE_FILLDATA, &AbstractMainView::OnFillData, this, FrameEventId);
    Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, &AbstractMainView::OnPageSelectionChanged, this, PageBookId);
    Bind(wxEVT_BOOKCTRL_PAGE_CHANGING, &AbstractMainView::OnPageSelectionChanging, this, PageBookId);
}

wxSimplebook* AbstractMainView::CreateNoteBook()
{
    m_book = CreatePageBook(this);
    return m_book;
}

void AbstractMainView::Initialize(const InitializeData& navigation)
{
    if (!m_initialized)
    {
        // Kept from the first call alone; Ignores() consults it while the pages are being added.
        m_navigation = navigation;
        for (const stDCFeatureViewInfo& row : m_rows)
            CreateSubTab(row);
        // Set after the loop, since Ignores() uses the flag to tell page changes during the
        // filling from later ones.
        m_initialized = true;
    }
    else if (AbstractFeatureView* page = GetCurrentPageSelection(); CanBeRefreshed(page))
    {
        // Comes before TakeFocus(): where this queues a reading, the page then takes the focus
        // once it is filled, not now.
        ReInitializeFeature(*page);
        page->TakeFocus();
    }
    else if (page && page->WasBuildRefused() && !navigation.hostSelection)
    {
        // Where the host is on its way to a page, the page is built once it is there.
        BuildAgain(*page);
    }
    Layout();
}

AbstractFeatureView* AbstractMainView::CreateSubTab(const stDCFeatureViewInfo& row)
{
    AbstractFeatureView* page =
        IsSiblingPage(row.subTabId) ? CreateSiblingPage(row) : MakeFeatureView(row, m_session, m_book);
    // A row without a page gets no place in the book, so book indexes need not match positions in
    // m_rows.
    if (!page)
        return nullptr;

    const bool isCatalog = row.subTabId == SubTab::PaperCatalog;
    // OnDCSwitchToChild() reports this name to Analytics, so changing it changes what is reported.
    page->SetName(isCatalog ? PaperCatalogName(*m_session->GetApfDataSource()) : row.keyName);
    m_book->AddPage(page, row.displayName);
    return page;
}

AbstractFeatureView* AbstractMainView::CreateSiblingPage(const stDCFeatureViewInfo& row)
{
    ZAZE_ReqObj request = NewRequest(*m_session->GetApfDataSource());
    request.SetInputParam("State", row.viewState);
    request.SetInputParam("Session", m_session);
    request.SetInputParam<wxWindow*>("Parent", m_book);
    request.SetInputParam("ID", row.subTabId);
    request.SendRequest(SiblingRequestName(row.subTabId, "Create"), SiblingRequestVersion);
    return request.Output<AbstractFeatureView*>("View");
}

void AbstractMainView::AskSibling(AbstractFeatureView& page, const wxString& verb,
                                  std::optional<long> initManager)
{
    const DCUIFeatureInfo& tabs = DCUIFeatureInfo::Instance();
    ZAZE_ReqObj request = NewRequest(*m_session->GetApfDataSource());
    request.SetInputParam("View", &page);
    request.SetInputParam("ManagerID", tabs.GetManagerIdForSubTab(page.GetId()));
    request.SetInputParam("WindowTitle", tabs.GetSubTabName(page.GetId()));
    // Left out of the request when the caller gives none, as "Show" does; "Refresh" passes it on.
    if (initManager)
        request.SetInputParam("InitManager", *initManager);
    request.SendRequest(SiblingRequestName(page.GetId(), verb), SiblingRequestVersion);
}

void AbstractMainView::ShowFirstTime(AbstractFeatureView& page)
{
    if (IsSiblingPage(page.GetId()))
    {
        AskSibling(page, "Show");
        return;
    }
    const stDCFeatureViewInfo* row = RowOf(page);
    const long managerId =
        row ? row->managerId : DCUIFeatureInfo::Instance().GetManagerIdForSubTab(page.GetId());
    // The widgets exist by now in either case. False means that the manager has not been asked
    // yet, so the reading is queued.
    if (!page.InitializeWhileManagerReads(managerId))
        QueueInitializeManager(page);
}

// The book sends no change event for a page that stays current, so the layout, repaint and focus
// of OnPageSelectionChanged() are repeated here.
void AbstractMainView::BuildAgain(AbstractFeatureView& page)
{
    // As at its first showing, laid out as the book lays out a page that it shows.
    ShowFirstTime(page);
    Layout();
    page.Layout();
    Refresh();
    page.TakeFocus();
}

void AbstractMainView::QueueInitializeManager(AbstractFeatureView& page) const
{
    if (const stDCFeatureViewInfo* row = RowOf(page))
        page.QueueInitializeManager(row->managerId, row->displayName);
    else
        page.QueueInitializeManager();
}

const stDCFeatureViewInfo* AbstractMainView::RowOf(const AbstractFeatureView& page) const
{
    const auto row =
        std::ranges::find(m_rows, static_cast<long>(page.GetId()), &stDCFeatureViewInfo::subTabId);
    // Points into m_rows, so it is good only as long as the rows stay in place.
    return row == m_rows.end() ? nullptr : &*row;
}

// Populate() has run by the time this returns, while a manager's reading is merely queued and
// fills the page later.
void AbstractMainView::ReInitializeFeature(AbstractFeatureView& page)
{
    switch (RenewalOf(page.GetId()))
    {
    case Renewal::InitializeManager:
        QueueInitializeManager(page);
        break;
    case Renewal::Populate:
        page.Populate();
        break;
    case Renewal::AskSibling:
        AskSibling(page, "Show");
        break;
    case Renewal::Nothing:
        break;
    }
}

// True means that the page was shown, not that it was renewed: a page never yet built is left
// alone. For a built page of our own, an initManager of 1 queues a new reading, and another value,
// such as 0, fills it at once.
bool AbstractMainView::PopulateFeatureView(int subTabId, long initManager)
{
    if (!IsFeatureViewShown(subTabId))
        return false;

    AbstractFeatureView* page = GetFeatureView(subTabId);
    if (IsSiblingPage(subTabId))
        AskSibling(*page, "Refresh", initManager);
    else if (page->IsInitialized() && initManager == 1)
        QueueInitializeManager(*page);
    else if (page->IsInitialized())
        page->Populate();
    else if (page->WasBuildRefused())
        BuildAgain(*page);
    return true;
}

bool AbstractMainView::ForwardAPFEvent(const wxCommandEvent& event)
{
    // The event's integer is a manager's id and its extra long the type of the event to pass on.
    // That event is queued, so the page handles it after this has returned.
    AbstractFeatureView* page =
        GetFeatureView(DCUIFeatureInfo::Instance().GetSubTabIdForManager(event.GetInt()));
    if (page)
        QueueFrameEvent(page->GetEventHandler(), static_cast<wxEventType>(event.GetExtraLong()));
    return page != nullptr;
}

void AbstractMainView::PrefChanged()
{
    if (AbstractFeatureView* page = GetCurrentPageSelection(); CanBeRefreshed(page))
        page->PrefChanged();
}

bool AbstractMainView::OnLeaving()
{
    AbstractFeatureView* page = GetCurrentPageSelection();
    // A page without widgets is not asked and cannot hold the operator back.
    return !page || !page->IsInitialized() || page->OnLeaving();
}

bool AbstractMainView::IsFeatureViewShown(int subTabId) const
{
    const AbstractFeatureView* page = GetFeatureView(subTabId);
    // This is the page's own flag, which stays true while a window around it is hidden.
    return page && page->IsShown();
}

AbstractFeatureView* AbstractMainView::GetFeatureView(int subTabId) const
{
    return PageAt<AbstractFeatureView>(*m_book, FindPageIndex(*m_book, subTabId));
}

AbstractFeatureView* AbstractMainView::GetCurrentPageSelection() const
{
    return PageAt<AbstractFeatureView>(*m_book, m_book->GetSelection());
}

void AbstractMainView::OnDCSwitchToChild(wxCommandEvent& event)
{
    const int index = FindPageIndex(*m_book, event.GetInt());
    if (index == wxNOT_FOUND)
        return;

    Analytics::SelectViewAction(m_book->GetPage(index)->GetName());
    // Has to be read before SetSelection(), after which the answer would be lost.
    const bool wasCurrent = m_book->GetSelection() == index;
    m_book->SetSelection(index);
    // The book announces no page that is current already: the first one, current from the start, and one that
    // stayed current while its build was refused, as while another process held the server's file.
    const auto* page = PageAt<AbstractFeatureView>(*m_book, index);
    const bool unbuilt = wasCurrent && page && page->WasBuildRefused();
    // The exchange marks the first switch whichever page it goes to. A first switch to index 0 is
    // announced by hand; one to index 2 is announced by the book, and a later return to 0 as well.
    if ((!std::exchange(m_firstSwitchHandled, true) && index == 0) || unbuilt)
        SendNoteBookSelectionChangedEvent(index, index);
}

void AbstractMainView::SendNoteBookSelectionChangedEvent(int selection, int oldSelection)
{
    wxBookCtrlEvent event(wxEVT_BOOKCTRL_PAGE_CHANGED, wxID_ANY, selection, oldSelection);
    // Ignores() compares this object with m_book and would drop the event without it.
    event.SetEventObject(m_book);
    OnPageSelectionChanged(event);
}

bool AbstractMainView::Ignores(const wxBookCtrlEvent& event) const
{
    const bool isOnItsWayToALaterPage =
        !m_initialized && m_navigation.hostSelection && !m_navigation.firstSubTab;
    // Change events travel up the window tree, so one from another book inside a page can arrive
    // here too; the object tells them apart.
    return isOnItsWayToALaterPage || event.GetEventObject() != m_book;
}

void AbstractMainView::OnPageSelectionChanged(wxBookCtrlEvent& event)
{
    // For an event from another book the index picks an unrelated page, which Ignores() keeps from
    // being used.
    auto* page = PageAt<AbstractFeatureView>(*m_book, event.GetSelection());
    if (Ignores(event) || !page)
        return;

    if (page->IsInitialized())
        ReInitializeFeature(*page);
    else
        ShowFirstTime(*page);
    Layout();
    page->Layout();
    Refresh();
    page->TakeFocus();
}

void AbstractMainView::OnPageSelectionChanging(wxBookCtrlEvent& event)
{
    if (Ignores(event) || OnLeaving())
        return;
    event.Veto();
    // Turns the host's tree back to the page that stays, so that tree and book agree. The
    // selection cannot be null here, since OnLeaving() refuses only on behalf of a page.
    SelectTreeNode(*m_session->GetApfDataSource(), GetCurrentPageSelection()->GetId());
}

// A page of our own lets the event through only after its filling has ended without an exception.
void AbstractMainView::OnFillData(wxCommandEvent&)
{
    Populate();
}
