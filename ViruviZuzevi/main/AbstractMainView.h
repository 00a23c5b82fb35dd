#pragma once

#include "main/AbstractFeatureView.h"

#include <wx/simplebook.h>

#include <optional>

/// Why a main view is being shown.
struct InitializeData
{
    bool hostSelection = false; ///< the host has picked one of its sub-tabs
    bool firstSubTab = true;    ///< and that is its first
};

/// The base of every main tab: it holds the tab's pages in a book without tabs, since the host's tree
/// does the selecting. A derived constructor puts CreateNoteBook() into its layout.
class AbstractMainView : public wxPanel
{
public:
    /// `rows` are the tab's visible sub-tabs, `id` is the tab's.
    AbstractMainView(const TabRows& rows, Session* session, wxWindow* parent, int id);

    /// The first call makes the pages; later ones refresh the current page.
    virtual void Initialize(const InitializeData& navigation);
    /// Runs after each fill of one of the pages.
    virtual long Populate() { return 0; }

    /// Refreshes that page if it is shown: through its manager when `initManager` is 1.
    bool PopulateFeatureView(int subTabId, long initManager);
    /// Posts an event, whose type is the extra long, to the page of the manager whose id is the integer.
    bool ForwardAPFEvent(const wxCommandEvent& event);
    void PrefChanged();
    /// Whether the current page lets the operator go.
    bool OnLeaving();

    bool IsFeatureViewShown(int subTabId) const;
    /// Null when there is no such page.
    AbstractFeatureView* GetFeatureView(int subTabId) const;
    AbstractFeatureView* GetCurrentPageSelection() const;

protected:
    /// Makes the page book, as a child of this view.
    wxSimplebook* CreateNoteBook();

    Session* const m_session;
    TabRows m_rows;

private:
    AbstractFeatureView* CreateSubTab(const stDCFeatureViewInfo& row);
    AbstractFeatureView* CreateSiblingPage(const stDCFeatureViewInfo& row);
    void AskSibling(AbstractFeatureView& page, const wxString& verb, std::optional<long> initManager = {});
    void ShowFirstTime(AbstractFeatureView& page);
    /// For a page whose build the store refused, as while another process held the server's file.
    void BuildAgain(AbstractFeatureView& page);
    void ReInitializeFeature(AbstractFeatureView& page);
    /// Through the page's own row, which the window's tab table may not hold (the Users tab's do not).
    void QueueInitializeManager(AbstractFeatureView& page) const;
    /// Null when the tab's rows do not hold the page.
    const stDCFeatureViewInfo* RowOf(const AbstractFeatureView& page) const;
    void SendNoteBookSelectionChangedEvent(int selection, int oldSelection);
    bool Ignores(const wxBookCtrlEvent& event) const;

    void OnDCSwitchToChild(wxCommandEvent& event);
    void OnPageSelectionChanged(wxBookCtrlEvent& event);
    void OnPageSelectionChanging(wxBookCtrlEvent& event);
    void OnFillData(wxCommandEvent& event);

    wxSimplebook* m_book = nullptr;
    bool m_initialized = false;
    bool m_firstSwitchHandled = false;
    InitializeData m_navigation;
};
