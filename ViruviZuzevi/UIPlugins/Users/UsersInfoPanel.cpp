/*
 * Draws the members of a group as rows of icon, display name, account and a third text.
 * FillUserDetails() gets the users from the manager, RowOf() turns each into a list item, and
 * MeasureNames() then finds where the third texts start for OnDrawItem(). While m_initialized is
 * false a fill stops after storing the group, and Initialize() completes it. m_rowCount counts
 * real members only, which tells them from the blank rows behind them.
 */
#include "UIPlugins/Users/UsersInfoPanel.h"

#include "UIPlugins/Users/UsersTexts.h"
#include "util/LockDraw.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/managers/UsersManager.h>
#include <orvane/ui/CUPaintDC.h>
#include <orvane/ui/Fonts.h>

#include <wx/dcclient.h>
#include <wx/utils.h>

namespace
{

constexpr int IconMargin = 2;
constexpr int NameMargin = 10;
constexpr int ThirdMargin = 15;
constexpr int RowHeight = 20;

} // namespace

UsersInfoPanel::UsersInfoPanel(UsersManager* manager, wxWindow* parent, int id)
    : wxVListBoxExtended(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE),
      m_userIcon(AddImage(GetBitmapResource("user_16"))), m_othersIcon(AddImage(GetBitmapResource("users_16"))),
      m_manager(manager)
{
    SetFont(QelFont_Default());
    SetMinRowHeight(FromDIP(RowHeight));
    // This order has to match both the Column enum and the order in which RowOf() adds its values,
    // because cells are read by those positions.
    for (ColumnType type : {ImageColumn, TextColumn, TextColumn, TextColumn})
        AddColumnType(type);
    // The page shows members; it has nothing to select.
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { SetFocus(); });
    // Neither handler skips its event, so the base list does not get the click.
    Bind(wxEVT_LEFT_DCLICK, [](wxMouseEvent&) {});
}

int UsersInfoPanel::Initialize()
{
    if (m_initialized)
        return 0;
    const wxBusyCursor busy;
    // Has to be set before the call below, which returns without loading anything while the flag
    // is false.
    m_initialized = true;
    FillUserDetails(m_group);
    return 0;
}

int UsersInfoPanel::FillUserDetails(wxString group)
{
    // The parameter is a copy, so Initialize() can pass m_group itself without moving the string
    // onto itself.
    m_group = std::move(group);
    if (!m_initialized)
        return 0;
    const LockDraw frozen(this);

    std::vector<stUserInfo> users;
    if (m_manager)
        (void)m_manager->GetUserList(m_group, users);
    std::vector<wxVListBoxExtendedItem> rows;
    // The list is padded to the member count of the group before: after a group of 5, a group of 3
    // gets 3 rows and 2 blank ones.
    rows.reserve(std::max(users.size(), m_rowCount));
    for (const stUserInfo& user : users)
        rows.push_back(RowOf(user.accountName, DisplayNameOf(user), user.description,
                             user.kind == "user" ? m_userIcon : m_othersIcon));
    // Blank rows where the group before had more members, as the page has always shown.
    for (size_t i = users.size(); i < m_rowCount; ++i)
        rows.push_back(RowOf({}, {}, {}, wxNOT_FOUND));

    // Changed only after the padding, which needs the old count. Blank rows are left out, so after
    // that group of 3 the next one is padded to 3 and not to 5.
    m_rowCount = users.size();
    ClearAll();
    AddItems(std::move(rows));
    // Reads the widths from the list's items, so it has to follow AddItems().
    MeasureNames();
    UpdateChildren();
    return 0;
}

wxVListBoxExtendedItem UsersInfoPanel::RowOf(wxString account, wxString displayName, const wxString& third,
                                             int icon)
{
    // An account that BuiltInAccountName() recognises shows the returned name in both columns. An
    // empty answer leaves both texts as they were given.
    if (const wxString builtIn = BuiltInAccountName(displayName, account); !builtIn.empty())
        account = displayName = builtIn;

    wxVListBoxExtendedItem row;
    row.AddColumnImage(icon);
    row.AddColumnValue(displayName);
    // The text brings its own space and parentheses because it is drawn right behind the name. An
    // empty account gives an empty text, so blank rows show no parentheses.
    row.AddColumnValue(account.empty() ? wxString() : wxString::Format(" (%s)", account));
    row.AddColumnValue(third);
    return row;
}

int UsersInfoPanel::AddUser(wxString account, wxString displayName, wxString third, int icon)
{
    AddItem(RowOf(std::move(account), std::move(displayName), third, icon));
    MeasureNames();
    return 0;
}

void UsersInfoPanel::MeasureNames()
{
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    // Starts from 0 at each call, so the third texts move back left when the new names are
    // shorter.
    m_nameWidth = 0;
    for (size_t row = 0; row < GetItemCount(); ++row)
    {
        const wxVListBoxExtendedItem& item = *GetItem(static_cast<int>(row));
        // Name and account are added up per row before comparing: rows of 80 + 40 and 60 + 90 give
        // 150, not 80 + 90.
        m_nameWidth = std::max(m_nameWidth, dc.GetTextExtent(item.GetColumnValue(NameColumn)).x +
                                                dc.GetTextExtent(item.GetColumnValue(AccountColumn)).x);
    }
}

bool UsersInfoPanel::UpdateChildren()
{
    RefreshAll();
    return true;
}

UsersInfoPanel::Row UsersInfoPanel::GetRow(size_t row) const
{
    const wxVListBoxExtendedItem* item = GetItem(static_cast<int>(row));
    if (!item)
        return {};
    return {item->GetColumnValue(NameColumn), item->GetColumnValue(AccountColumn),
            item->GetColumnValue(ThirdColumn)};
}

void UsersInfoPanel::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t row) const
{
    const Theme& theme = GetTheme("VList");
    // Even rows get the band colour, but only among the members. The blank rows behind them stay
    // plain.
    CUPaintDC::Fill(dc, rect, row < m_rowCount && row % 2 == 0 ? theme.band : theme.background);
}

void UsersInfoPanel::OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const
{
    const wxVListBoxExtendedItem* item = GetItem(static_cast<int>(row));
    if (!item)
        return;
    dc.SetFont(GetFont());
    dc.SetTextForeground(IsEnabled() ? GetTextColor() : GetTheme("VList").disabledText);

    int x = rect.x + FromDIP(IconMargin);
    const wxBitmap* reference = GetImage(m_userIcon);
    const int iconWidth = reference ? reference->GetLogicalSize().x : 0;
    if (const wxBitmap* icon = GetImage(item->GetCells()[IconColumn].image))
        dc.DrawBitmap(*icon, x, rect.y + (rect.height - icon->GetLogicalSize().y) / 2, true);
    // Moves on by the wider of the two icons whichever one was drawn, if any, so that all names
    // start at the same place.
    x += std::max(iconWidth, GetImage(m_othersIcon) ? GetImage(m_othersIcon)->GetLogicalSize().x : 0);

    // Centres the text in the row's height and returns its width, which places the account at the
    // end of the name.
    const auto drawText = [&](const wxString& text, int at) {
        dc.DrawText(text, at, rect.y + (rect.height - dc.GetTextExtent(text).y) / 2);
        return dc.GetTextExtent(text).x;
    };
    x += FromDIP(NameMargin);
    const int nameStart = x;
    x += drawText(item->GetColumnValue(NameColumn), x);
    drawText(item->GetColumnValue(AccountColumn), x);
    // Counted from the start of the name and not from the end of the account, which lines these
    // texts up in all rows. A widest name of 150 puts them 165 to the right of the name's start at
    // a scale of 100%.
    drawText(item->GetColumnValue(ThirdColumn), nameStart + m_nameWidth + FromDIP(ThirdMargin));
}
