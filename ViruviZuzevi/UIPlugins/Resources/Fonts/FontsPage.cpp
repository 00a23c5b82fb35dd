// One page of the Fonts view: the fonts of one kind, with a lock on those that came with the server.

#include "UIPlugins/Resources/Fonts/FontsView.h"
#include "controls/ReportList/ProfilesCZqListCtrlHeaderInfo.h"
#include "controls/ReportList/ProfilesListCtrl.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>

#include <wx/imaglist.h>
#include <wx/sizer.h>

namespace
{

// Sizes before FromDIP() scales them to the screen.
constexpr int LockWidth = 25;
constexpr int NameWidth = 400;
constexpr int NameMinWidth = 150;
constexpr int LockSize = 12;

} // namespace

FontsView::CWndFontsTab::CWndFontsTab(wxWindow* parent) : wxPanel(parent)
{
    const Theme& theme = GetTheme();
    SetBackgroundColour(theme.background);
    SetForegroundColour(theme.text);

    const auto header = ProfilesCZqListCtrlHeaderInfo::Standard();
    // Both pages give their list the same id, so one set of handlers in FontsView serves either
    // list.
    m_list = new ProfilesListCtrl(this, FontsView::ListId, &header, nullptr, wxDefaultPosition, wxDefaultSize,
                                  wxLC_REPORT | wxLC_HRULES | wxBORDER_NONE);
    m_list->SetForegroundColour(GetTheme("ListControl").text);
    // The column order is fixed: FontsView reads font names from column 1 and writes the type into
    // column 2.
    m_list->InsertColumn(0, {}, wxLIST_FORMAT_CENTRE, FromDIP(LockWidth));
    m_list->InsertColumn(1, _("Font Name"), wxLIST_FORMAT_LEFT, FromDIP(NameWidth));
    m_list->SetColumnMinWidth(1, FromDIP(NameMinWidth));
    m_list->InsertColumn(2, _("Type"), wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE);

    auto* locks = new wxImageList(FromDIP(LockSize), FromDIP(LockSize));
    const wxBitmap lock = GetBitmapResource("lock_12.png");
    // A locked font's row asks for image 0, so the image list needs an entry even when the picture
    // cannot be loaded; a blank bitmap of the same size then takes its place.
    locks->Add(lock.IsOk() ? lock : wxBitmap(FromDIP(LockSize), FromDIP(LockSize)));
    // AssignImageList() makes the list control the owner, so the image list is not deleted here.
    m_list->AssignImageList(locks, wxIMAGE_LIST_SMALL);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_list, wxSizerFlags(1).Expand());
    SetSizer(column);
}
