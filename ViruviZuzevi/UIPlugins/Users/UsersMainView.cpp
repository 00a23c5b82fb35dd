/*
 * Puts a bottom bar with two summary panels and a Configure button under the notebook of user and
 * group pages. The constructor only creates the notebook; the first Initialize() builds the layout
 * around it, and Populate() can fill the bar after that. Each fill asks UsersManager what is
 * supported and allowed, shows or hides the panels to match, and sends the counts through
 * SetLdapInfo() and SetLocalInfo() to SummaryPanel::SetValues(). A click on the button is handed
 * to the FeatureHost.
 */
#include "UIPlugins/Users/UsersMainView.h"

#include "UIPlugins/Users/UsersTexts.h"
#include "main/FeatureHost.h"
#include "util/LockDraw.h"

#include <orvane/appdata/Themer.h>
#include <orvane/managers/UsersManager.h>
#include <orvane/ui/Fonts.h>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace
{

wxString EnabledText(bool enabled)
{
    return enabled ? _("Enabled") : _("Disabled");
}

wxString CountText(unsigned long count)
{
    return wxString::Format("%lu", count);
}

} // namespace

// Builds a title over three pairs of label and value. Only the value controls are kept, in
// m_values, since the title and labels do not change later.
UsersMainView::SummaryPanel::SummaryPanel(wxWindow* parent, const Texts& texts)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER)
{
    const Theme& theme = GetTheme("FooterView");
    SetBackgroundColour(theme.background);
    SetForegroundColour(theme.text);

    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* title = new wxStaticText(this, wxID_ANY, texts.title);
    title->SetFont(QelFont_DefaultBold());
    title->SetForegroundColour(theme.titleText);
    column->Add(title, wxSizerFlags().Expand().Border(wxALL, FromDIP(5)));

    // The grid has two columns and fills row by row, so each label has to be added directly before
    // its value.
    auto* rows = new wxFlexGridSizer(2, 0, FromDIP(2));
    for (int row = 0; row < 3; ++row)
    {
        auto* label = new wxStaticText(this, wxID_ANY, texts.labels[row]);
        label->SetFont(QelFont_Default());
        label->SetForegroundColour(theme.secondaryText);
        rows->Add(label, wxSizerFlags().Right());
        m_values[row] = new wxStaticText(this, wxID_ANY, texts.values[row]);
        m_values[row]->SetFont(QelFont_Default());
        m_values[row]->SetForegroundColour(theme.text);
        rows->Add(m_values[row]);
    }
    column->Add(rows, wxSizerFlags().Center().Border(wxALL, FromDIP(5)));
    SetSizer(column);
}

void UsersMainView::SummaryPanel::SetValues(const wxString& first, const wxString& second, const wxString& third)
{
    m_values[0]->SetLabelText(first);
    m_values[1]->SetLabelText(second);
    m_values[2]->SetLabelText(third);
    // The new texts can be wider or narrower than the old ones, so the centred grid has to be
    // placed again.
    Layout();
}

// The row is used as an index without a check, so it must be 0, 1 or 2.
wxString UsersMainView::SummaryPanel::GetValue(int row) const
{
    return m_values[row]->GetLabelText();
}

// The doubled ampersand shows as a single one, because a static text takes a lone ampersand as the
// mark of a shortcut key. The values given here stand until the first fill: two blank counts and
// LDAP as disabled.
UsersMainView::LdapInfoPanel::LdapInfoPanel(wxWindow* parent)
    : SummaryPanel(parent, {_("Users && Groups"),
                            {_("Total # of Users:"), _("Total # of Groups:"), _("LDAP:")},
                            {{}, {}, _("Disabled")}})
{
}

UsersMainView::LocalInfoPanel::LocalInfoPanel(wxWindow* parent)
    : SummaryPanel(parent, {_("Local Users && Groups"),
                            {_("Total # of Users:"), _("Total # of Groups:"), _("Guest Access:")},
                            {"0", "0", _("Not Available")}})
{
}

UsersMainView::UsersMainView(const TabRows& rows, Session* session, wxWindow* parent, int id)
    : AbstractMainView(rows, session, parent, id)
{
    m_pages = CreateNoteBook();
    // The button sits in a panel inside this view. Its click arrives here because command events
    // travel up through the parent windows.
    Bind(wxEVT_BUTTON, &UsersMainView::OnLaunch, this, ConfigureId);
}

void UsersMainView::Initialize(const InitializeData& navigation)
{
    // The sizer also serves as the sign that the layout exists, so a later call with other
    // navigation data does not build the bar twice. The base class is called every time, after the
    // layout is there.
    if (!m_mainSizer)
    {
        const wxBusyCursor busy;
        const LockDraw frozen(this);
        BuildLayout();
    }
    AbstractMainView::Initialize(navigation);
}

void UsersMainView::BuildLayout()
{
    m_mainSizer = new wxBoxSizer(wxVERTICAL);
    m_mainSizer->Add(m_pages, wxSizerFlags(1).Expand());
    auto* bar = new wxBoxSizer(wxHORIZONTAL);
    AddBottomBar(bar);
    m_mainSizer->Add(bar, wxSizerFlags().Expand());
    SetSizer(m_mainSizer);
    // The least size alone: the tab keeps the size that its host gave it. Shrunk to fit as it is built,
    // and until its host laid it out again, it would give its pages' lists less room than their scroll
    // bars take.
    SetMinClientSize(m_mainSizer->ComputeFittingClientSize(this));
}

void UsersMainView::AddBottomBar(wxBoxSizer* bar)
{
    m_ldapPanel = new LdapInfoPanel(this);
    m_localPanel = new LocalInfoPanel(this);

    auto* buttons = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    buttons->SetBackgroundColour(GetTheme("FooterView").background);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    m_configureButton = new wxButton(buttons, ConfigureId, _("Configure"));
    m_configureButton->SetMinSize(wxSize(FromDIP(125), -1));
    m_configureButton->SetFont(QelFont_DefaultBold());
    // Stays disabled until Populate() has asked the manager whether configuring can be launched.
    m_configureButton->Disable();
    row->Add(m_configureButton, wxSizerFlags().CenterVertical().Border(wxALL, FromDIP(10)));
    buttons->SetSizer(row);

    const int line = FromDIP(1);
    // The two panels share the spare width equally, while the button's panel keeps the width it
    // needs.
    bar->Add(m_ldapPanel, wxSizerFlags(1).Expand().Border(wxALL, line));
    bar->Add(m_localPanel, wxSizerFlags(1).Expand().Border(wxALL, line));
    bar->Add(buttons, wxSizerFlags().Expand().Border(wxLEFT | wxTOP | wxBOTTOM, line));
}

long UsersMainView::Populate()
{
    if (!m_manager)
        m_manager = m_session->Get<UsersManager>();
    // The sizer is tested as well because the button and both panels used below are made together
    // with it. Before Initialize() they do not exist.
    if (!m_manager || !m_mainSizer || m_manager->GetState() != FeatureManagerAbstract::Ready)
        return AbstractFeatureView::NotFilled;

    // Both follow the server at every fill: a server can lose the right or the feature between two.
    m_configureButton->Enable(m_manager->CanLaunchConfigure());
    const bool authentication = m_manager->IsUserAuthSupported();
    m_ldapPanel->Show(authentication);
    m_localPanel->Show(authentication);
    // Without user authentication both panels are hidden, so their counts are not asked for.
    if (authentication)
    {
        // The results of the four calls are ignored, so a count that a call does not write is
        // shown as 0.
        unsigned long localUsers = 0;
        unsigned long localGroups = 0;
        unsigned long ldapUsers = 0;
        unsigned long ldapGroups = 0;
        (void)m_manager->GetTotNumOfLocalUsers(localUsers);
        (void)m_manager->GetTotNumOfLocalGroups(localGroups);
        (void)m_manager->GetTotNumOfLDAPUsers(ldapUsers);
        (void)m_manager->GetTotNumOfLDAPGroups(ldapGroups);
        // The local counts go to both panels: combined with the LDAP ones in the first, alone in
        // the second. Users and groups alternate differently in the two calls, and all counts have
        // the same type, so the compiler would not notice a swapped pair.
        SetLdapInfo(localUsers, ldapUsers, localGroups, ldapGroups, m_manager->IsLDAPEnabled());
        SetLocalInfo(localUsers, localGroups, m_manager->IsGuestAccessEnabled());
    }
    // Showing or hiding a panel does not move its neighbours by itself. The sizer leaves hidden
    // windows out and shares the bar anew.
    m_mainSizer->Layout();
    return AbstractFeatureView::Filled;
}

void UsersMainView::SetLdapInfo(unsigned long localUsers, unsigned long ldapUsers, unsigned long localGroups,
                                unsigned long ldapGroups, bool ldapEnabled)
{
    // The first value joins the local and LDAP users, the second the local and LDAP groups, in the
    // order of the panel's labels.
    m_ldapPanel->SetValues(CombinedCountText(localUsers, ldapUsers), CombinedCountText(localGroups, ldapGroups),
                           EnabledText(ldapEnabled));
}

void UsersMainView::SetLocalInfo(unsigned long localUsers, unsigned long localGroups, bool guestEnabled)
{
    m_localPanel->SetValues(CountText(localUsers), CountText(localGroups), EnabledText(guestEnabled));
}

void UsersMainView::OnLaunch(wxCommandEvent&)
{
    // Without a host the click does nothing.
    if (FeatureHost* host = FeatureHost::Of(this))
        host->LaunchConfigure();
}
