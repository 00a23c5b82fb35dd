#pragma once

#include "main/AbstractFeatureView.h"

#include <wx/panel.h>
#include <wx/stattext.h>

class PigmoManager;
class wxButton;
class wxGenericAnimationCtrl;

/// The spot-colour tool's page: it starts the tool, or hands the server's Halvo API update that the tool
/// needs to the updater application, or says that the update needs the internet.
class PigmoView : public AbstractFeatureView
{
public:
    /// The panel on show.
    enum class ViewType
    {
        Empty,
        Update,
        Launch,
        Offline
    };

    /// What Populate() answers while the manager is not ready.
    static constexpr long ManagerNotReady = -4000;

    PigmoView(enumViewState state, Session* session, wxWindow* parent, int id);

    void Initialize() override;
    long Populate() override;
    bool OnLeaving() override { return true; }
    void CreateDefaultView() override;

    /// Shows the panel of that kind and hides the others.
    void ShowView(const ViewType& kind);
    ViewType GetViewType() const { return m_viewType; }

private:
    enum Ids
    {
        LaunchButton = 3019,
        UpdateButton = 3021
    };

    /// Each fill asks again, since one page serves every server in turn.
    PigmoManager* Manager() const;

    wxPanel* NewPanel(wxSizer*& sizer);
    wxPanel* CreateLogoPanel();
    wxPanel* CreateUpdatePanel();
    wxPanel* CreateLaunchPanel();
    wxPanel* CreateOfflinePanel();
    wxStaticText* AddText(wxPanel* panel, wxSizer* sizer, const wxString& text, bool isTitle = false);
    /// A flat button of the page's look.
    wxButton* GetButton(wxWindow* parent, const int& id, const wxString& label);
    void WrapOfflineMessage();

    void OnLaunchPigmo(wxCommandEvent& event);
    void OnUpdate(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);

    wxPanel* m_logoPanel = nullptr;
    wxPanel* m_updatePanel = nullptr;
    wxPanel* m_launchPanel = nullptr;
    wxPanel* m_offlinePanel = nullptr;
    wxGenericAnimationCtrl* m_loading = nullptr;
    wxStaticText* m_offlineMessage = nullptr;
    wxString m_offlineText;
    ViewType m_viewType = ViewType::Empty;
};
