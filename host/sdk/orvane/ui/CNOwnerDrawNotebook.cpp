#include <orvane/ui/CNOwnerDrawNotebook.h>

#include <orvane/appdata/Themer.h>
#include <orvane/ui/CUPaintDC.h>

#include <wx/dcclient.h>
#include <wx/imaglist.h>
#include <wx/renderer.h>

#include <algorithm>
#include <utility>

namespace
{

constexpr int ImageGap = 6;
constexpr int TextPadding = 8;
constexpr int UnderlineHeight = 2;

int WidthOf(const wxBitmap& bitmap)
{
    return bitmap.IsOk() ? bitmap.GetLogicalSize().x : 0;
}

void DrawSkin(wxDC& dc, const CNTabLook& look, const wxRect& tab)
{
    const int left = WidthOf(look.left);
    const int right = WidthOf(look.right);
    const wxRect middle(tab.x + left, tab.y, tab.width - left - right, tab.height);
    CUPaintDC::bitmapRepeat(dc, look.left, {tab.x, tab.y, left, tab.height}, false, false);
    CUPaintDC::bitmapRepeat(dc, look.middle, middle, false, true);
    CUPaintDC::bitmapRepeat(dc, look.right, {middle.GetRight() + 1, tab.y, right, tab.height}, false, false);
}

} // namespace

bool CNOwnerDrawNotebook::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                 long style, const wxString& name)
{
    if (!wxNotebookBase::Create(parent, id, pos, size, style | wxFULL_REPAINT_ON_RESIZE, name))
        return false;

    SetCustomInfo();
    DefaultCustomInfo();
    Bind(wxEVT_PAINT, &CNOwnerDrawNotebook::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CNOwnerDrawNotebook::OnLeftDown, this);
    Bind(wxEVT_MOTION, &CNOwnerDrawNotebook::OnMouseMove, this);
    Bind(wxEVT_LEAVE_WINDOW, &CNOwnerDrawNotebook::OnMouseMove, this);
    Bind(wxEVT_KEY_DOWN, &CNOwnerDrawNotebook::OnKeyDown, this);
    Bind(wxEVT_SET_FOCUS, &CNOwnerDrawNotebook::OnFocusChange, this);
    Bind(wxEVT_KILL_FOCUS, &CNOwnerDrawNotebook::OnFocusChange, this);
    return true;
}

void CNOwnerDrawNotebook::DefaultCustomInfo()
{
    const auto fill = [](wxColour& colour, const wxColour& fallback) {
        if (!colour.IsOk())
            colour = fallback;
    };
    const Theme& theme = GetTheme("Notebook");
    fill(m_customInfo.selected.text, theme.accent);
    fill(m_customInfo.normal.text, theme.secondaryText);
    fill(m_customInfo.hover.text, theme.text);
    fill(m_customInfo.lineColour, theme.line);
    fill(m_customInfo.backgroundColour, theme.background);
}

bool CNOwnerDrawNotebook::InsertPage(size_t page, wxWindow* window, const wxString& text, bool select,
                                     int image)
{
    if (!wxBookCtrlBase::InsertPage(page, window, text, select, image))
        return false;

    m_tabs.insert(m_tabs.begin() + page, {text, image});
    if (static_cast<int>(page) <= m_selection)
        ++m_selection;
    if (!DoSetSelectionAfterInsertion(page, select) || m_selection != static_cast<int>(page))
        window->Hide();
    Refresh();
    return true;
}

wxWindow* CNOwnerDrawNotebook::DoRemovePage(size_t page)
{
    wxWindow* window = wxBookCtrlBase::DoRemovePage(page);
    if (window)
    {
        window->Hide();
        m_tabs.erase(m_tabs.begin() + page);
        DoSetSelectionAfterRemoval(page);
        Refresh();
    }
    return window;
}

bool CNOwnerDrawNotebook::DeleteAllPages()
{
    m_tabs.clear();
    Refresh();
    return wxNotebookBase::DeleteAllPages();
}

bool CNOwnerDrawNotebook::SetPageText(size_t page, const wxString& text)
{
    if (page >= m_tabs.size())
        return false;
    m_tabs[page].text = text;
    Refresh();
    return true;
}

wxString CNOwnerDrawNotebook::GetPageText(size_t page) const
{
    return page < m_tabs.size() ? m_tabs[page].text : wxString();
}

bool CNOwnerDrawNotebook::SetPageImage(size_t page, int image)
{
    if (page >= m_tabs.size())
        return false;
    m_tabs[page].image = image;
    Refresh();
    return true;
}

int CNOwnerDrawNotebook::GetPageImage(size_t page) const
{
    return page < m_tabs.size() ? m_tabs[page].image : NO_IMAGE;
}

void CNOwnerDrawNotebook::SetPadding(const wxSize& padding)
{
    m_padding = padding;
    DoSize();
}

void CNOwnerDrawNotebook::SetTabSize(const wxSize& size)
{
    m_customInfo.tabHeight = size.y;
    DoSize();
}

void CNOwnerDrawNotebook::UpdateSelectedPage(size_t page)
{
    m_selection = static_cast<int>(page);
    Refresh();
}

wxBookCtrlEvent* CNOwnerDrawNotebook::CreatePageChangingEvent() const
{
    return new wxBookCtrlEvent(wxEVT_NOTEBOOK_PAGE_CHANGING, GetId());
}

void CNOwnerDrawNotebook::MakeChangedEvent(wxBookCtrlEvent& event)
{
    event.SetEventType(wxEVT_NOTEBOOK_PAGE_CHANGED);
}

wxSize CNOwnerDrawNotebook::GetBorderDimensions(wxBorder border) const
{
    return border == wxBORDER_NONE ? wxSize(0, 0) : wxSize(1, 1);
}

wxSize CNOwnerDrawNotebook::AdjustSize(const wxSize& size) const
{
    return size - 2 * GetBorderDimensions(GetBorder());
}

wxSize CNOwnerDrawNotebook::CalcSizeFromPage(const wxSize& pageSize) const
{
    return pageSize + 2 * GetBorderDimensions(GetBorder()) + wxSize(0, StripHeight());
}

wxRect CNOwnerDrawNotebook::GetPageRect() const
{
    wxSize size = AdjustSize(GetClientSize() - wxSize(0, StripHeight()));
    size.IncTo({0, 0});
    return {wxPoint(0, StripHeight()) + GetBorderDimensions(GetBorder()), size};
}

void CNOwnerDrawNotebook::DoSize()
{
    const wxRect rect = GetPageRect();
    for (wxWindow* page : m_pages)
        page->SetSize(rect);
    Refresh();
}

int CNOwnerDrawNotebook::StripHeight() const
{
    const bool isSkinned = m_customInfo.selected.middle.IsOk();
    const int padding = isSkinned ? 0 : std::max(GetTabPadding().y, FromDIP(TextPadding));
    return std::max(m_customInfo.tabHeight, GetCharHeight() + 2 * padding);
}

wxBitmap CNOwnerDrawNotebook::TabImage(const Tab& tab) const
{
    if (tab.image < 0 || tab.image >= GetImageCount())
        return {};
    return GetImageList() ? GetImageList()->GetBitmap(tab.image) : GetImages()[tab.image].GetBitmapFor(this);
}

int CNOwnerDrawNotebook::TabWidth(const Tab& tab) const
{
    const int image = WidthOf(TabImage(tab));
    const int content = GetTextExtent(tab.text).x + (image > 0 ? image + FromDIP(ImageGap) : 0);
    return content + 2 * (FromDIP(m_customInfo.selected.margin) + GetTabPadding().x);
}

wxRect CNOwnerDrawNotebook::GetTabRect(size_t page) const
{
    if (page >= m_tabs.size())
        return {};

    int before = 0;
    int total = 0;
    for (size_t i = 0; i < m_tabs.size(); ++i)
    {
        if (i == page)
            before = total;
        total += TabWidth(m_tabs[i]);
    }
    const int start = std::max(GetTabIndent(), m_customInfo.centreTabs ? (GetClientSize().x - total) / 2 : 0);
    return {start + before, 0, TabWidth(m_tabs[page]), StripHeight()};
}

int CNOwnerDrawNotebook::HitTest(const wxPoint& point, long* flags) const
{
    int hit = wxNOT_FOUND;
    for (int page = 0; page < std::ssize(m_tabs) && hit == wxNOT_FOUND; ++page)
    {
        if (GetTabRect(page).Contains(point))
            hit = page;
    }
    if (flags)
        *flags = hit != wxNOT_FOUND ? wxBK_HITTEST_ONITEM : wxBK_HITTEST_NOWHERE;
    return hit;
}

void CNOwnerDrawNotebook::CustomDrawBorder(wxDC& dc, const wxRect& rect)
{
    if (GetBorderDimensions(GetBorder()).x == 0)
        return;
    dc.SetPen(m_customInfo.lineColour);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(rect);
}

void CNOwnerDrawNotebook::DrawTab(wxDC& dc, int page)
{
    const bool isSelected = page == m_selection;
    const CNTabLook& resting = page == m_hoveredPage ? m_customInfo.hover : m_customInfo.normal;
    const CNTabLook& look = isSelected ? m_customInfo.selected : resting;
    const wxRect rect = GetTabRect(page);
    const int underline = FromDIP(UnderlineHeight);
    if (look.middle.IsOk())
        DrawSkin(dc, look, rect);
    else if (isSelected)
        CUPaintDC::Fill(dc, {rect.x, rect.height - underline, rect.width, underline}, GetTheme().accent);

    wxRect content = rect;
    content.Deflate(FromDIP(m_customInfo.selected.margin) + GetTabPadding().x, 0);
    if (const wxBitmap image = TabImage(m_tabs[page]); image.IsOk())
        dc.DrawBitmap(image, content.x, (content.height - image.GetLogicalSize().y) / 2, true);
    CUPaintDC::DrawText(dc, m_tabs[page].text, content, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, GetFont(),
                        IsEnabled() ? look.text : GetTheme().disabledText);
    if (isSelected && HasFocus())
        wxRendererNative::Get().DrawFocusRect(this, dc, wxRect(rect).Deflate(2 * underline));
}

void CNOwnerDrawNotebook::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    const wxRect strip(0, 0, size.x, StripHeight());
    CUPaintDC::Fill(dc, strip, m_customInfo.backgroundColour);
    CUPaintDC::Fill(dc, {0, strip.GetBottom(), size.x, 1}, m_customInfo.lineColour);
    CUPaintDC::bitmapRepeat(dc, m_customInfo.background, strip, true, true);
    for (int page = 0; page < std::ssize(m_tabs); ++page)
        DrawTab(dc, page);
    CustomDrawBorder(dc, {0, strip.height, size.x, size.y - strip.height});
}

void CNOwnerDrawNotebook::OnLeftDown(wxMouseEvent& event)
{
    if (const int page = HitTest(event.GetPosition()); page != wxNOT_FOUND)
        SetSelection(page);
}

void CNOwnerDrawNotebook::OnMouseMove(wxMouseEvent& event)
{
    const int page = event.Leaving() ? wxNOT_FOUND : HitTest(event.GetPosition());
    if (std::exchange(m_hoveredPage, page) != page)
        Refresh();
    event.Skip();
}

void CNOwnerDrawNotebook::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_LEFT || event.GetKeyCode() == WXK_RIGHT)
        AdvanceSelection(event.GetKeyCode() == WXK_RIGHT);
    else
        event.Skip();
}

void CNOwnerDrawNotebook::OnFocusChange(wxFocusEvent& event)
{
    Refresh();
    event.Skip();
}
