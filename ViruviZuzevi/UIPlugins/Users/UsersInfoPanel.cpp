#include "UIPlugins/Users/UsersInfoPanel.h"

#include "UIPlugins/Users/UsersTexts.h"
#include "util/LockDraw.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/managers/UsersManager.h>
#include <orvane/ui/Fonts.h>

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace
{

constexpr int ScrollStep = 20;
constexpr int ScrollUnits = 50;

wxPanel* MakeCell(wxWindow* parent, const wxColour& colour)
{
    auto* cell = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    cell->SetBackgroundColour(colour);
    return cell;
}

wxStaticText* MakeText(wxWindow* parent, const wxString& text)
{
    auto* label = new wxStaticText(parent, wxID_ANY, {});
    label->SetLabelText(text);
    label->SetFont(QelFont_Default());
    label->SetForegroundColour(GetTheme().text);
    return label;
}

} // namespace

UsersInfoPanel::UsersInfoPanel(UsersManager* manager, wxWindow* parent, int id)
    : wxScrolledWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL),
      m_userIcon(GetBitmapResource("user_16")), m_othersIcon(GetBitmapResource("users_16")), m_manager(manager)
{
}

int UsersInfoPanel::Initialize()
{
    if (m_initialized)
        return 0;
    const wxBusyCursor busy;
    const LockDraw frozen(this);
    m_initialized = true;

    m_grid = new wxFlexGridSizer(3, 0, 0);
    m_grid->AddGrowableCol(2);
    SetSizer(m_grid);
    FillUserDetails(m_group);
    SetScrollbars(FromDIP(ScrollStep), FromDIP(ScrollStep), ScrollUnits, ScrollUnits, 0, 0);
    return 0;
}

int UsersInfoPanel::FillUserDetails(wxString group)
{
    m_group = std::move(group);
    if (!m_initialized)
        return 0;
    const LockDraw frozen(this);

    RemoveRows();
    std::vector<stUserInfo> users;
    if (m_manager)
        (void)m_manager->GetUserList(m_group, users);

    const Theme& theme = GetTheme("VList");
    for (size_t i = 0; i < users.size(); ++i)
    {
        const stUserInfo& user = users[i];
        const wxColour& colour = i % 2 == 0 ? theme.band : theme.background;
        AddUser(user.accountName, DisplayNameOf(user), user.description,
                user.kind == "user" ? m_userIcon : m_othersIcon, colour);
    }
    // Blank rows where the group before had more members, as the page has always shown.
    for (size_t i = users.size(); i < m_rowCount; ++i)
        AddUser({}, {}, {}, wxNullBitmap, theme.background);
    m_rowCount = users.size();

    m_grid->Layout();
    UpdateChildren();
    return 0;
}

void UsersInfoPanel::RemoveRows()
{
    // The rows' windows go with them, so that no member of the group before stays on screen.
    m_grid->Clear(true);
    m_grid->Layout();
}

int UsersInfoPanel::AddUser(wxString account, wxString displayName, wxString third, const wxBitmap& icon,
                            const wxColour& colour)
{
    if (const wxString builtIn = BuiltInAccountName(displayName, account); !builtIn.empty())
        account = displayName = builtIn;

    wxPanel* iconCell = MakeCell(this, colour);
    auto* iconSizer = new wxBoxSizer(wxVERTICAL);
    if (icon.IsOk())
    {
        auto* picture = new wxStaticBitmap(iconCell, wxID_ANY, icon);
        picture->SetBackgroundColour(colour);
        iconSizer->Add(picture, wxSizerFlags().Center().Border(wxLEFT | wxTOP | wxBOTTOM, FromDIP(2)));
    }
    else
    {
        iconSizer->Add(m_userIcon.GetLogicalSize().x, m_userIcon.GetLogicalSize().y + FromDIP(4));
    }
    iconCell->SetSizerAndFit(iconSizer);
    m_grid->Add(iconCell, wxSizerFlags(1).Expand());

    wxPanel* nameCell = MakeCell(this, colour);
    auto* nameSizer = new wxBoxSizer(wxHORIZONTAL);
    nameSizer->Add(MakeText(nameCell, displayName), wxSizerFlags().CenterVertical().Border(wxLEFT, FromDIP(10)));
    nameSizer->Add(MakeText(nameCell, account.empty() ? wxString() : wxString::Format(" (%s)", account)),
                   wxSizerFlags().CenterVertical());
    nameCell->SetSizerAndFit(nameSizer);
    m_grid->Add(nameCell, wxSizerFlags().Expand());

    wxPanel* thirdCell = MakeCell(this, colour);
    auto* thirdSizer = new wxBoxSizer(wxHORIZONTAL);
    thirdSizer->Add(MakeText(thirdCell, third), wxSizerFlags().CenterVertical().Border(wxLEFT, FromDIP(15)));
    thirdCell->SetSizerAndFit(thirdSizer);
    m_grid->Add(thirdCell, wxSizerFlags().Expand());
    return 0;
}

bool UsersInfoPanel::UpdateChildren()
{
    // Lays the rows out again and gives the scroll bars the rows' extent.
    Layout();
    FitInside();
    Refresh();
    return true;
}
