#pragma once

#include "UIPlugins/General/Updates/UpdatesHeaderText.h"
#include "main/AbstractFeatureView.h"
#include "util/ManagerListener.h"

#include <orvane/managers/HalvoUpdatesManager.h>
#include <orvane/managers/UpdatesBody.h>

class DCToolBar;
class DCToolButton;

/// The manager's data has changed. The number is shared with the server-updates library.
inline const wxEventTypeTag<wxCommandEvent> wxEVT_UPDATES_REFRESHVIEW(0);

/// What the three pages of the updates tab have in common: a header with a Refresh button, over a body that
/// the server-updates library makes. Without the library there is the header alone.
class UpdatesPageView : public AbstractFeatureView
{
public:
    ~UpdatesPageView() override;

    void Initialize() override;
    void CreateDefaultView() override;
    long Populate() override;

protected:
    struct Kind
    {
        int refreshButtonId;
        const char* factorySymbol;
        const char* cleanUpSymbol;
        /// Null for a page that shows no count. Its body is given no callback either.
        int (HalvoUpdatesManager::*count)() const;
        CountTexts countTexts;
    };

    UpdatesPageView(const Kind& kind, enumViewState state, Session* session, wxWindow* parent, int id);

    /// A negative count is one that is not known.
    void SetHalvoUpdatesCount(int count);
    /// Every page lets its body hide the header and disable Refresh.
    virtual void OnBodyRequest(enumDCCallbackID request);
    void ShowHeader(bool show);
    void EnableRefresh(bool enable);
    /// Null before the page is first shown, and without the library.
    UpdatesBody* Body() const { return m_pBodyView; }

private:
    void CreateHeaderPanel(wxSizer& sizer);
    void OnRefreshButton(wxCommandEvent& event);
    void RefreshUI(wxCommandEvent& event);

    /// The manager's data has changed.
    void RePopulate();
    static void DCViewCallback(enumDCCallbackID request, void* view);

    const Kind m_kind;
    /// Kept, since the session may serve another server by the time this page goes.
    const wxString m_address;
    HalvoUpdatesManager* m_pUpdatesManager = nullptr;
    ManagerListener<> m_updatesListener;
    DCToolBar* m_pToolBar = nullptr;
    DCToolButton* m_pRefreshButton = nullptr;
    UpdatesBody* m_pBodyView = nullptr;
};
