#include "UIPlugins/Users/GroupInfoPanel.h"

#include "UIPlugins/Users/UsersTexts.h"
#include "controls/ReadOnlyVListBoxExtended.h"
#include "util/LockDraw.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/ui/Fonts.h>

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace
{

constexpr int DescriptionWidth = 250;
constexpr int ListWidth = 220;
constexpr int RowHeight = 20;
constexpr int PrivilegeRows = 7;

} // namespace

GroupInfoPanel::GroupInfoPanel(wxWindow* parent, int id)
    : wxScrolledWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL)
{
}

void GroupInfoPanel::Initialize()
{
    if (m_initialized)
        return;
    const wxBusyCursor busy;
    const LockDraw frozen(this);
    m_initialized = true;
    const Theme& theme = GetTheme();
    const int gap = FromDIP(5);

    m_mainSizer = new wxBoxSizer(wxVERTICAL);
    m_totals = new wxFlexGridSizer(2, 0, 0);
    m_totals->AddGrowableCol(1);
    m_mainSizer->Add(m_totals, wxSizerFlags().Expand().Border(wxALL, gap));

    auto* strip = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    strip->SetBackgroundColour(theme.band);
    m_privilegesHeader = new wxBoxSizer(wxHORIZONTAL);
    m_privilegesHeader->Add(FromDIP(8), FromDIP(10));
    auto* heading = new wxStaticText(strip, wxID_ANY, _("Privileges: "));
    heading->SetFont(QelFont_DefaultBold());
    heading->SetForegroundColour(theme.text);
    m_privilegesHeader->Add(heading, wxSizerFlags().CenterVertical().Border(wxALL, gap));
    strip->SetSizerAndFit(m_privilegesHeader);
    m_mainSizer->Add(strip, wxSizerFlags().Expand().Border(wxTOP, FromDIP(10)));

    m_privileges = new ReadOnlyVListBoxExtended(this, wxID_ANY, wxDefaultPosition, wxSize(FromDIP(ListWidth), -1),
                                                wxBORDER_NONE | wxWANTS_CHARS | wxLB_SINGLE);
    m_privileges->SetBackBackGround(theme.background);
    m_privileges->SetSelectedBackGround(theme.background);
    m_privileges->SetLineColor(theme.background);
    m_privileges->SetSelectedTextColor(theme.text);
    m_privileges->SetMargins(FromDIP(10), 0);
    m_privileges->SetMinRowHeight(FromDIP(RowHeight));
    // Room for the six privileges that servers know, so that the list needs no scroll bar for them.
    m_privileges->SetMinSize(wxSize(FromDIP(ListWidth), FromDIP(RowHeight * PrivilegeRows)));
    m_privileges->AddImage(GetBitmapResource("dc_small_dot"));
    m_privileges->AddColumnType(wxVListBoxExtended::ImageColumn);
    m_privileges->AddColumnType(wxVListBoxExtended::TextColumn);
    m_mainSizer->Add(m_privileges, wxSizerFlags(1).Expand().Border(wxALL, gap));
    SetSizer(m_mainSizer);
    m_mainSizer->SetSizeHints(this);

    const auto addRow = [&](const wxString& label, wxStaticText*& value) {
        auto* caption = new wxStaticText(this, wxID_ANY, label);
        caption->SetFont(QelFont_DefaultBold());
        m_totals->Add(caption, wxSizerFlags(1).Right().CenterVertical().Border(wxALL, gap));
        value = new wxStaticText(this, wxID_ANY, {});
        value->SetFont(QelFont_Default());
        m_totals->Add(value, wxSizerFlags(1).CenterVertical().Border(wxALL, gap));
    };
    addRow(_("Total Users :"), m_totalUsers);
    addRow(_("Description :"), m_description);
}

bool GroupInfoPanel::AddGroupInfo(const wxString& description, long users, const wxArrayString& privileges)
{
    Initialize();
    SetTotalUsers(users);
    SetDescription(description);
    SetPrivileges(privileges);
    return UpdateChildren();
}

void GroupInfoPanel::SetTotalUsers(long users)
{
    m_totalUsers->SetLabelText(wxString::Format("%ld", users));
    m_totals->Layout();
}

void GroupInfoPanel::SetDescription(const wxString& description)
{
    m_description->SetLabelText(VyrHelper::WrapString(description, this, FromDIP(DescriptionWidth)));
    m_description->SetMinSize(m_description->GetBestSize());
    m_totals->Layout();
}

void GroupInfoPanel::SetPrivileges(const wxArrayString& privileges)
{
    m_privileges->ClearAll();
    for (const wxString& key : privileges)
    {
        wxVListBoxExtendedItem row;
        row.AddColumnImage(0);
        row.AddColumnValue(PrivilegeText(key, PrivilegeShownIn::List));
        m_privileges->AddItem(std::move(row));
    }
    m_privileges->RefreshAll();
}

bool GroupInfoPanel::UpdateChildren()
{
    m_totals->Layout();
    m_privilegesHeader->Layout();
    m_mainSizer->Layout();
    FitInside();
    Refresh();
    return true;
}

wxString GroupInfoPanel::GetTotalUsersText() const
{
    return m_totalUsers ? m_totalUsers->GetLabelText() : wxString();
}

wxString GroupInfoPanel::GetDescriptionText() const
{
    return m_description ? m_description->GetLabelText() : wxString();
}

wxArrayString GroupInfoPanel::GetPrivilegeTexts() const
{
    wxArrayString texts;
    for (size_t row = 0; m_privileges && row < m_privileges->GetItemCount(); ++row)
        texts.push_back(m_privileges->GetItemText(static_cast<int>(row)));
    return texts;
}
