#include "controls/ReportList/ProfilesQelProfilesListCtrl.h"

#include "controls/ReportList/ProfilesQelListHeaderWindow.h"
#include "controls/ReportList/ProfilesQelListMainWindow.h"

#include <wx/settings.h>

namespace
{

const wxSize BestSize(100, 80);

bool StyleShowsHeader(long style)
{
    return (style & wxLC_REPORT) && !(style & wxLC_NO_HEADER);
}

} // namespace

ProfilesQelProfilesListCtrl::ProfilesQelProfilesListCtrl(const ProfilesCZqListCtrlHeaderInfo* headerInfo,
                                                         wxWindow* parent, int id, const wxPoint& pos,
                                                         const wxSize& size, long style,
                                                         const wxValidator& validator, const wxString& name)
{
    Create(headerInfo, parent, id, pos, size, style, validator, name);
}

bool ProfilesQelProfilesListCtrl::Create(const ProfilesCZqListCtrlHeaderInfo* headerInfo, wxWindow* parent,
                                         int id, const wxPoint& pos, const wxSize& size, long style,
                                         const wxValidator& validator, const wxString& name)
{
    if (headerInfo)
        m_headerInfo = *headerInfo;
    if (!(style & wxLC_MASK_TYPE))
        style |= wxLC_LIST;
    if (!AUTLListCtrlT::Create(parent, id, pos, size, style, validator, name))
        return false;

    m_rows = new ProfilesQelListMainWindow(this, wxID_ANY, wxPoint(0, 0), size, style & ~wxBORDER_MASK,
                                           "listctrlmainwindow");
    if (m_rows->InReportView())
        CreateHeaderWindow();
    // The Tab key stops at the row window alone.
    SetCanFocus(false);

    Bind(wxEVT_SIZE, &ProfilesQelProfilesListCtrl::OnSize, this);
    Bind(wxEVT_MOUSEWHEEL, &ProfilesQelProfilesListCtrl::OnMouse, this);
    SetInitialSize(size);
    ConnectChildControls();
    return true;
}

wxWindow* ProfilesQelProfilesListCtrl::GetRowWindow() const
{
    return m_rows;
}

wxWindow* ProfilesQelProfilesListCtrl::GetHeaderWindow() const
{
    return m_header;
}

bool ProfilesQelProfilesListCtrl::ShowsHeader() const
{
    return m_header && StyleShowsHeader(GetWindowStyleFlag());
}

void ProfilesQelProfilesListCtrl::CreateHeaderWindow()
{
    m_header = new ProfilesQelListHeaderWindow(this, wxID_ANY, m_rows, wxPoint(0, 0),
                                               wxSize(GetClientSize().x, m_headerHeight),
                                               wxTAB_TRAVERSAL | wxBORDER_NONE, "wxlistctrlcolumntitles");
    m_header->Show(ShowsHeader());
    CalculateAndSetHeaderHeight();
}

void ProfilesQelProfilesListCtrl::CalculateAndSetHeaderHeight()
{
    m_header->SetLook(m_headerInfo);
    const int height = m_header->GetPreferredHeight();
    if (std::exchange(m_headerHeight, height) == height)
        return;
    m_header->SetSize(m_header->GetSize().x, height);
    ResizeReportView(ShowsHeader());
}

void ProfilesQelProfilesListCtrl::ResizeReportView(bool showHeader)
{
    const wxSize client = GetClientSize();
    const int top = showHeader ? m_headerHeight : 0;
    if (showHeader)
        m_header->SetSize(0, 0, client.x, top);
    m_rows->SetSize(0, top, client.x, std::max(client.y - top, 0));
}

void ProfilesQelProfilesListCtrl::OnSize(wxSizeEvent&)
{
    ResizeReportView(ShowsHeader());
    m_rows->RecalculatePositions();
}

void ProfilesQelProfilesListCtrl::OnMouse(wxMouseEvent& event)
{
    GetParent()->GetEventHandler()->ProcessEvent(event);
    event.Skip();
}

void ProfilesQelProfilesListCtrl::OnInternalIdle()
{
    wxControl::OnInternalIdle();
    if (m_rows && m_rows->IsDirty())
        m_rows->RecalculatePositions();
}

void ProfilesQelProfilesListCtrl::SetSingleStyle(long style, bool add)
{
    wxASSERT_MSG(!(style & wxLC_VIRTUAL), "wxLC_VIRTUAL can't be [un]set");
    long flags = GetWindowStyleFlag();
    if (!add)
    {
        SetWindowStyleFlag(flags & ~style);
        return;
    }

    if (style & wxLC_MASK_TYPE)
        flags &= ~(wxLC_MASK_TYPE | wxLC_VIRTUAL);
    if (style & wxLC_MASK_ALIGN)
        flags &= ~wxLC_MASK_ALIGN;
    if (style & wxLC_MASK_SORT)
        flags &= ~wxLC_MASK_SORT;
    SetWindowStyleFlag(flags | style);
}

void ProfilesQelProfilesListCtrl::SetWindowStyleFlag(long style)
{
    if (m_rows)
        m_rows->DeleteEverything();
    wxControl::SetWindowStyleFlag(style);
    if (!m_rows)
        return;

    if (m_header)
        m_header->Show(ShowsHeader());
    else if (m_rows->InReportView())
        CreateHeaderWindow();
    ResizeReportView(ShowsHeader());
    m_rows->SetDirty();
}

ProfilesQelProfilesListCtrl::ImageListSlot* ProfilesQelProfilesListCtrl::FindImageListSlot(int which)
{
    return which >= 0 && which < std::ssize(m_imageLists) ? &m_imageLists[which] : nullptr;
}

wxImageList* ProfilesQelProfilesListCtrl::GetImageList(int which) const
{
    if (which == HeaderImageList)
        return m_header ? m_header->GetImageList() : nullptr;
    return which >= 0 && which < std::ssize(m_imageLists) ? m_imageLists[which].list : nullptr;
}

void ProfilesQelProfilesListCtrl::SetImageList(wxImageList* list, int which)
{
    if (ImageListSlot* slot = FindImageListSlot(which); slot && slot->list != list)
        *slot = {list, nullptr};
    if (which == HeaderImageList && m_header)
        m_header->SetImageList(list);
    m_rows->SetImageList(list, which);
}

void ProfilesQelProfilesListCtrl::AssignImageList(wxImageList* list, int which)
{
    SetImageList(list, which);
    if (ImageListSlot* slot = FindImageListSlot(which); slot && !slot->owned)
        slot->owned.reset(list);
}

void ProfilesQelProfilesListCtrl::SetHighlightOutofFocusColor(const wxColour& fill, const wxColour& text)
{
    m_rows->SetUnfocusedHighlight(fill, text);
}

void ProfilesQelProfilesListCtrl::SetSpecialSelection(bool on)
{
    m_rows->SetSpecialSelection(on);
}

wxVisualAttributes ProfilesQelProfilesListCtrl::GetClassDefaultAttributes(wxWindowVariant)
{
    return {.font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT),
            .colFg = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT),
            .colBg = wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX)};
}

wxVisualAttributes ProfilesQelProfilesListCtrl::GetDefaultAttributes() const
{
    return GetClassDefaultAttributes(GetWindowVariant());
}

wxColour ProfilesQelProfilesListCtrl::GetBackgroundColour() const
{
    return m_rows ? m_rows->GetBackgroundColour() : wxColour();
}

wxColour ProfilesQelProfilesListCtrl::GetForegroundColour() const
{
    return m_rows ? m_rows->GetForegroundColour() : wxColour();
}

bool ProfilesQelProfilesListCtrl::SetBackgroundColour(const wxColour& colour)
{
    if (m_rows)
    {
        m_rows->SetBackgroundColour(colour);
        m_rows->SetDirty();
    }
    return true;
}

bool ProfilesQelProfilesListCtrl::SetForegroundColour(const wxColour& colour)
{
    if (!wxControl::SetForegroundColour(colour))
        return false;
    if (m_rows)
    {
        m_rows->SetForegroundColour(colour);
        m_rows->SetDirty();
    }
    if (m_header)
        m_header->SetForegroundColour(colour);
    return true;
}

bool ProfilesQelProfilesListCtrl::SetFont(const wxFont& font)
{
    if (!wxControl::SetFont(font))
        return false;
    if (m_rows)
        m_rows->SetFont(font);
    if (m_header)
    {
        m_header->SetFont(font);
        CalculateAndSetHeaderHeight();
    }
    Refresh();
    return true;
}

bool ProfilesQelProfilesListCtrl::SetCursor(const wxCursor& cursor)
{
    if (!m_rows || !m_header)
        return false;
    m_rows->SetCursor(cursor);
    m_header->SetCursor(cursor);
    return true;
}

void ProfilesQelProfilesListCtrl::SetDropTarget(wxDropTarget* target)
{
    m_rows->SetDropTarget(target);
}

wxDropTarget* ProfilesQelProfilesListCtrl::GetDropTarget() const
{
    return m_rows ? m_rows->GetDropTarget() : nullptr;
}

void ProfilesQelProfilesListCtrl::SetFocus()
{
    if (m_rows && !m_rows->HasFocus())
        m_rows->SetFocus();
}

void ProfilesQelProfilesListCtrl::Freeze()
{
    m_rows->Freeze();
}

void ProfilesQelProfilesListCtrl::Thaw()
{
    m_rows->Thaw();
}

void ProfilesQelProfilesListCtrl::Refresh(bool eraseBackground, const wxRect* rect)
{
    for (wxWindow* child : {GetHeaderWindow(), GetRowWindow()})
    {
        if (!child)
            continue;
        wxRect part = rect ? rect->Intersect(child->GetRect()) : child->GetRect();
        part.Offset(-child->GetPosition());
        if (!part.IsEmpty())
            child->Refresh(eraseBackground, &part);
    }
}

wxSize ProfilesQelProfilesListCtrl::DoGetBestSize() const
{
    return BestSize;
}

bool ProfilesQelProfilesListCtrl::DoPopupMenu(wxMenu* menu, int x, int y)
{
    return m_rows->PopupMenu(menu, x, y);
}

wxString ProfilesQelProfilesListCtrl::OnGetItemText(long, long) const
{
    wxFAIL_MSG("ProfilesQelProfilesListCtrl::OnGetItemText not supposed to be called");
    return {};
}

int ProfilesQelProfilesListCtrl::OnGetItemImage(long, long) const
{
    wxASSERT_MSG(!GetImageList(wxIMAGE_LIST_SMALL),
                 "List control has an image list, OnGetItemImage should be overridden.");
    return ListImage::None;
}

wxItemAttr* ProfilesQelProfilesListCtrl::OnGetItemAttr(long item, long) const
{
    wxASSERT_MSG(m_rows->HasRow(item), "invalid item index in OnGetItemAttr()");
    return nullptr;
}
