#include "UIPlugins/Users/CompareRightsView.h"

#include "UIPlugins/Users/GridControl.h"
#include "UIPlugins/Users/UsersTexts.h"
#include "util/LockDraw.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/managers/UsersManager.h>
#include <orvane/ui/Fonts.h>

#include <wx/sizer.h>
#include <wx/utils.h>

namespace
{

constexpr int CellGap = 1;
constexpr int HeaderPadding = 15;
constexpr int RowPadding = 10;
constexpr int MarkBorder = 8;
constexpr int GroupColumnWidth = 160; ///< a longer group name is cut, with its whole self as a tool tip

} // namespace

CompareRightsView::CompareRightsView(enumViewState state, Session* session, wxWindow* parent, int id)
    : AbstractFeatureView(state, session, parent, id)
{
}

void CompareRightsView::Initialize()
{
    if (IsInitialized())
        return;
    SetBackgroundColour(GetTheme().disabledBackground);
    AbstractFeatureView::Initialize();
}

void CompareRightsView::CreateDefaultView()
{
    m_mainSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(m_mainSizer);
    m_mainSizer->SetSizeHints(this);
}

long CompareRightsView::Populate()
{
    const wxBusyCursor busy;
    const LockDraw frozen(this);
    if (!m_manager)
        m_manager = dynamic_cast<UsersManager*>(m_session->GetFeatureManager(UsersManager::ComparisonId));
    if (!m_manager || !m_mainSizer || m_manager->GetState() == FeatureManagerAbstract::NotInitialized)
        return NotFilled;

    // The grid before goes with its windows: a fill shows one grid, of the server's answers now.
    m_mainSizer->Clear(true);
    m_grid = nullptr;
    m_mainSizer->Layout();
    BuildGrid();
    m_changes.Listen(m_manager, *this, [](NoPayload) {});
    Layout();
    Refresh();
    return Filled;
}

void CompareRightsView::BuildGrid()
{
    unsigned long localGroups = 0;
    (void)m_manager->GetTotNumOfLocalGroups(localGroups);
    wxArrayString groups;
    if (localGroups == 0 || m_manager->GetGroupNames(groups) != 0)
        return;
    // A column for each group that is named, whatever the count said.
    wxArrayString privileges;
    (void)m_manager->GetPrivileges(privileges);

    m_grid = new GridControl(this, wxID_ANY, static_cast<int>(groups.size()) + 1, CellGap);
    const Theme& theme = GetTheme();
    m_grid->AddStaticText(_("Privileges"), QelFont_DefaultBold(), theme.headerBackground, theme.headerText,
                          HeaderPadding, wxALIGN_CENTER_HORIZONTAL);
    for (const wxString& group : groups)
        m_grid->AddStaticText(Literally(group), QelFont_Default(), theme.headerBackground, theme.headerText,
                              HeaderPadding, wxALIGN_CENTER_HORIZONTAL, FromDIP(GroupColumnWidth));

    const wxBitmap enabled = GetBitmapResource("privilege_enabled");
    const wxBitmap disabled = GetBitmapResource("privilege_disabled");
    for (const wxString& key : privileges)
    {
        m_grid->AddStaticText(PrivilegeText(key, PrivilegeShownIn::StaticText), QelFont_Default(),
                              theme.background, theme.text, RowPadding, wxALIGN_RIGHT);
        for (const wxString& group : groups)
        {
            const bool has = m_manager->IsPrivilegeEnabled(group, key);
            m_grid->AddStaticBitmap(has, has ? enabled : disabled, theme.background, MarkBorder);
        }
    }
    m_grid->Finish();
    m_mainSizer->Add(m_grid, wxSizerFlags(1).Expand());
    UpdatePanel();
}

void CompareRightsView::UpdatePanel()
{
    Layout();
    Refresh();
}
