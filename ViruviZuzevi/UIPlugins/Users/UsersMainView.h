#pragma once

#include "main/AbstractMainView.h"

#include <wx/panel.h>

class UsersManager;
class wxButton;
class wxStaticText;

/// The Users tab: its pages, and below them the server's totals of users and groups with a button that
/// starts the server's configuration.
class UsersMainView : public AbstractMainView
{
public:
    /// The Configure button's id.
    static constexpr int ConfigureId = 400;

    /// A strip of three labelled values under a title.
    class SummaryPanel : public wxPanel
    {
    public:
        struct Texts
        {
            wxString title;
            wxString labels[3];
            wxString values[3];
        };
        SummaryPanel(wxWindow* parent, const Texts& texts);
        void SetValues(const wxString& first, const wxString& second, const wxString& third);
        wxString GetValue(int row) const;

    private:
        wxStaticText* m_values[3] = {};
    };

    /// The totals of local and LDAP users and groups together, and whether LDAP is on.
    class LdapInfoPanel : public SummaryPanel
    {
    public:
        explicit LdapInfoPanel(wxWindow* parent);
    };

    /// The local totals, and whether guests may print.
    class LocalInfoPanel : public SummaryPanel
    {
    public:
        explicit LocalInfoPanel(wxWindow* parent);
    };

    UsersMainView(const TabRows& rows, Session* session, wxWindow* parent, int id);

    void Initialize(const InitializeData& navigation) override;
    /// Refreshes the totals after one of the pages was filled; -1 while the manager is not ready.
    long Populate() override;

    void SetLdapInfo(unsigned long localUsers, unsigned long ldapUsers, unsigned long localGroups,
                     unsigned long ldapGroups, bool ldapEnabled);
    void SetLocalInfo(unsigned long localUsers, unsigned long localGroups, bool guestEnabled);

    LdapInfoPanel* GetLdapPanel() const { return m_ldapPanel; }
    LocalInfoPanel* GetLocalPanel() const { return m_localPanel; }
    wxButton* GetConfigureButton() const { return m_configureButton; }

private:
    void BuildLayout();
    void AddBottomBar(wxBoxSizer* bar);
    void OnLaunch(wxCommandEvent& event);

    wxButton* m_configureButton = nullptr;
    wxBoxSizer* m_mainSizer = nullptr;
    UsersManager* m_manager = nullptr;
    LdapInfoPanel* m_ldapPanel = nullptr;
    LocalInfoPanel* m_localPanel = nullptr;
    wxSimplebook* m_pages = nullptr;
};
