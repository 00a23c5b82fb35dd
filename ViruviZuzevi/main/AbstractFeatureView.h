#pragma once

#include "main/FrameEvents.h"
#include "main/TabIds.h"

#include <orvane/framework/FeatureViewInfo.h>
#include <orvane/framework/Session.h>

#include <wx/panel.h>

#include <mutex>
#include <set>
#include <vector>

/// The base of every sub-tab's page. A page builds its widgets at its first showing, waits disabled under
/// the busy cursor while its manager reads from the server, and is then filled.
class AbstractFeatureView : public wxPanel
{
public:
    /// What Populate() answers.
    static constexpr long Filled = 0;
    static constexpr long NotFilled = -1;

    /// `id` is the sub-tab's.
    AbstractFeatureView(enumViewState state, Session* session, wxWindow* parent, int id);
    ~AbstractFeatureView() override;

    /// Runs CreateDefaultView() in a Building scope: once, or again after a build that the store refused.
    virtual void Initialize();
    /// The first showing: Initialize(), and the wait for that manager. A page whose manager may read while
    /// the widgets are made has it start first, and is disabled once they exist; an answer that is in by then
    /// fills the page before the toolkit has styled, laid out or drawn it disabled. Gives false when the wait
    /// is to go through the initialise event instead.
    bool InitializeWhileManagerReads(long managerId);
    /// Fills the page from its manager. Anything but `Filled` leaves the page disabled.
    virtual long Populate() = 0;
    /// The operator's preferences have changed.
    virtual void PrefChanged() {}
    /// False keeps the operator on this page.
    virtual bool OnLeaving() { return true; }
    virtual void CreateDefaultView() = 0;

    bool IsInitialized() const { return m_bInitialized; }
    /// Whether the page's last build was refused by the store, so that it is to be built as it is next shown.
    bool WasBuildRefused() const { return m_buildRefused; }
    /// False while the page waits for its manager.
    bool IsFilled() const { return m_filled; }
    bool IsReadOnly() const { return m_viewState == ViewState::ReadOnly; }

    /// Gives the page the focus, or, where it is to wait disabled for its manager, once it has been filled and
    /// if nothing else has taken it meanwhile: a page disabled with the focus would lose it, and the toolkit
    /// complain where the desktop had not yet handed it over.
    void TakeFocus();
    /// Queues the event that has the sub-tab's manager read from the server, after which the page is filled.
    void QueueInitializeManager();
    /// The same for a page whose row the tab table does not hold.
    void QueueInitializeManager(long managerId, const wxString& subTabName);
    /// Has the host's tree, and so the window, go to another sub-tab.
    void SelectFeatureView(int subTabId);
    /// Goes to another sub-tab: the window shows its page, and the host's tree follows.
    void SwitchToPage(int subTabId);

    /// For a manager to call when it is ready, on any thread. `context` is an AbstractFeatureView*.
    static void ManagerCallBack(void* context);
    /// Whether the host's job centre is on screen; it never is while one of these pages is.
    static bool isJobCenterShown(FeatureManagerAbstract*) { return false; }

protected:
    /// Marks the page built from here to the end of the scope, for a page's own Initialize(). A build that
    /// the store refuses, as while another process holds the whole of the server's file, leaves the page
    /// unbuilt and without what the build had made, so that it is built again when it is next shown or filled
    /// rather than shown half built for the rest of the session.
    class Building
    {
    public:
        explicit Building(AbstractFeatureView& page);
        ~Building();
        Building(const Building&) = delete;
        Building& operator=(const Building&) = delete;

    private:
        AbstractFeatureView& m_page;
        const int m_exceptions;
        const wxSizer* const m_sizer;          ///< the page's before the build
        const std::vector<wxWindow*> m_before; ///< the page's children before the build
    };

    /// Whether the manager may read from the server while CreateDefaultView() asks it what it already knows.
    virtual bool ManagerMayReadWhileBuilt() const { return false; }
    /// Says what the manager has found damaged by now: for what the page reads of it after it was filled, as
    /// a group's colours once the group is picked.
    void ShowManagersDamage();

    Session* const m_session;
    const enumViewState m_viewState;

private:
    void OnInitializeManager(wxCommandEvent& event);
    void OnInitializeManagerNB(wxCommandEvent& event);
    void OnFillData(wxCommandEvent& event);
    void OnUpdateEditMenu(wxUpdateUIEvent& event);
    void OnUpdateSelectAll(wxUpdateUIEvent& event);
    /// Disables the page under the busy cursor, and StartAsking().
    void BeginWaiting(FeatureManagerAbstract& manager, bool prepare);
    /// What comes before the manager's Initialize(): the page waits for it from now on.
    void StartAsking(FeatureManagerAbstract& manager, bool prepare);

    /// Says on the page what its manager found damaged on the server, above what the page shows of the rest;
    /// nothing when it found nothing.
    void ShowDamage(const wxString& damage);

    bool m_bInitialized = false;                 ///< set by Building alone
    bool m_buildRefused = false;                 ///< set by Building alone
    FeatureManagerAbstract* m_manager = nullptr; ///< the one last asked
    wxWindow* m_damageNotice = nullptr;
    bool m_filled = true;
    bool m_fillDue = false;        ///< a reading of the manager is queued
    bool m_focusWhenFilled = false;
    std::recursive_mutex m_initializeMutex;
    std::set<FeatureManagerAbstract*> m_askedManagers; ///< those that may still call back
};
