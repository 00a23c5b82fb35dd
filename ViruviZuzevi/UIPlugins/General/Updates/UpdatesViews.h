#pragma once

// The three pages of the updates tab.

#include "UIPlugins/General/Updates/UpdatesPageView.h"

/// The updates of the server's interface.
class DCHalvoUpdatesView : public UpdatesPageView
{
public:
    DCHalvoUpdatesView(enumViewState state, Session* session, wxWindow* parent, int id);

    long Populate() override;

private:
    void OnHalvoUpdaterRefreshHeader(wxCommandEvent& event);
    void UpdateHalvoAPI(wxCommandEvent& event);

    bool m_bUpdateAPIPending = false; ///< asked for before there was a body
};

class DCHalvoPatchesView : public UpdatesPageView
{
public:
    DCHalvoPatchesView(enumViewState state, Session* session, wxWindow* parent, int id);

private:
    void OnBodyRequest(enumDCCallbackID request) override;
    void StartUpdateOnUpdatesPage();
};

class DCHalvoUpdatesHistoryView : public UpdatesPageView
{
public:
    DCHalvoUpdatesHistoryView(enumViewState state, Session* session, wxWindow* parent, int id);
};
