/*
 * Holds the data of cells, rows and column titles, and works out where the parts of an item lie in
 * the icon and list layouts. A row in report mode has one cell for each column and no geometry; in
 * the other modes it has a single cell and a geometry. There CalculateSize must come first, as it
 * resets all rectangles, then SetPosition, which places the parts by those sizes. ExtendWidth can
 * widen a placed item afterwards.
 */
#include "controls/ReportList/ListRecords.h"

#include <orvane/appdata/Themer.h>

#include <wx/dc.h>

#include <utility>

namespace
{

/// The room on each side of an item's label, and of its icon, in the icon layouts.
constexpr int LabelPadding = 2;
constexpr int IconPadding = 4;
/// Between the icon and the label.
constexpr int IconGap = 4;

// The padding counts on both sides: 30 by 14 with a padding of 2 becomes 34 by 18.
wxSize Padded(wxSize size, int padding)
{
    return size + wxSize(2 * padding, 2 * padding);
}

} // namespace

void ProfilesQelListItemData::SetItem(const wxListItem& item)
{
    if (item.GetMask() & wxLIST_MASK_TEXT)
        m_text = item.GetText();
    if (item.GetMask() & wxLIST_MASK_IMAGE)
        m_image = item.GetImage();
    if (item.GetMask() & wxLIST_MASK_DATA)
        m_data = item.GetData();
    if (item.HasAttributes())
        SetAttr(item.GetAttributes());
    if (m_rect)
        *m_rect = wxRect(0, 0, item.GetWidth(), 0);
}

void ProfilesQelListItemData::GetItem(wxListItem& item) const
{
    item.m_text = m_text;
    item.m_image = m_image;
    item.m_data = m_data;
    // For a cell without attributes, those already in `item` stay as they are.
    if (!m_attr)
        return;

    if (m_attr->HasTextColour())
        item.SetTextColour(GetTheme("ListControl").text);
    if (m_attr->HasBackgroundColour())
        item.SetBackgroundColour(m_attr->GetBackgroundColour());
    if (m_attr->HasFont())
        item.SetFont(m_attr->GetFont());
}

void ProfilesQelListItemData::SetAttr(const wxItemAttr* attr)
{
    m_attr = attr ? std::make_unique<wxItemAttr>(*attr) : nullptr;
}

void ProfilesQelListItemData::SetPosition(int x, int y)
{
    wxCHECK_RET(m_rect, "unexpected SetPosition() call");
    m_rect->SetPosition({x, y});
}

void ProfilesQelListItemData::SetSize(int width, int height)
{
    wxCHECK_RET(m_rect, "unexpected SetSize() call");
    wxSize size(width, height);
    // Fills in each side given as -1: SetSize(-1, 20) on a cell of 50 by 10 gives 50 by 20.
    size.SetDefaults(m_rect->GetSize());
    m_rect->SetSize(size);
}

wxRect ProfilesQelListItemData::GetRect() const
{
    wxCHECK_MSG(m_rect, {}, "can't be called in this mode");
    return *m_rect;
}

// The left edge stays and only the x of the parts changes. An item at x 10 widened to 100 puts a
// label 40 wide at 10 + 60 / 2 = 40.
void ProfilesQelListLineData::GeometryInfo::ExtendWidth(int width)
{
    wxASSERT_MSG(width >= whole.width, "width can only be increased");
    whole.width = width;
    for (wxRect* part : {&label, &icon, &highlight})
        part->x = whole.x + (width - part->width) / 2;
}

ProfilesQelListLineData::ProfilesQelListLineData(long mode, size_t columns) : m_mode(static_cast<int>(mode))
{
    if (mode == wxLC_REPORT)
    {
        m_cells.resize(columns);
        return;
    }
    // The rectangle passed in is what lets this cell take SetPosition and SetSize; cells of report
    // mode have none and fail their checks.
    m_cells.emplace_back(wxRect());
    m_geometry = std::make_unique<GeometryInfo>();
}

void ProfilesQelListLineData::SetItem(int col, const wxListItem& item)
{
    wxCHECK_RET(HasCell(col), "invalid column index in SetItem");
    m_cells[col].SetItem(item);
}

void ProfilesQelListLineData::GetItem(int col, wxListItem& item) const
{
    if (HasCell(col))
        m_cells[col].GetItem(item);
}

wxString ProfilesQelListLineData::GetText(int col) const
{
    return HasCell(col) ? m_cells[col].GetText() : wxString();
}

void ProfilesQelListLineData::SetText(int col, const wxString& text)
{
    if (HasCell(col))
        m_cells[col].SetText(text);
}

int ProfilesQelListLineData::GetImage(int col) const
{
    wxCHECK_MSG(HasCell(col), ListImage::None, "invalid column index in GetImage()");
    return m_cells[col].GetImage();
}

void ProfilesQelListLineData::SetImage(int col, int image)
{
    wxCHECK_RET(HasCell(col), "invalid column index in SetImage()");
    m_cells[col].SetImage(image);
}

const wxItemAttr* ProfilesQelListLineData::GetAttr(int col) const
{
    wxCHECK_MSG(HasCell(col), nullptr, "invalid column index in GetAttr()");
    return m_cells[col].GetAttr();
}

void ProfilesQelListLineData::SetAttr(int col, const wxItemAttr* attr)
{
    wxCHECK_RET(HasCell(col), "invalid column index in SetAttr()");
    m_cells[col].SetAttr(attr);
}

bool ProfilesQelListLineData::Highlight(bool on)
{
    // The exchange returns the old state, so the result is true only when the state flips.
    return std::exchange(m_highlighted, on) != on;
}

// Clears the old geometry, positions included, so SetPosition has to follow. An empty label still
// has the height of a letter in the list layout, but takes no room in the icon layouts.
void ProfilesQelListLineData::CalculateSize(const wxDC& dc, wxSize imageSize, wxSize spacing)
{
    wxCHECK_RET(m_geometry, "unexpected call to SetSize");
    const wxSize labelSize = Padded(dc.GetTextExtent(m_cells[0].GetTextForMeasuring()), LabelPadding);
    *m_geometry = {};
    if (m_mode == wxLC_LIST)
        SizeAsListEntry(labelSize, imageSize);
    else
        SizeAsIcon(HasText() ? labelSize : wxSize(0, 0), imageSize, spacing);
}

// A label of 64 by 18, an image of 32 by 32 and a spacing of 90 by 30 give an icon of 40 by 40.
// The item is then 90 wide, and 62 high: 40 + 4 + 18 is more than the 30 + 18 it would have
// without an image.
void ProfilesQelListLineData::SizeAsIcon(wxSize labelSize, wxSize imageSize, wxSize spacing)
{
    auto& [whole, label, icon, highlight] = *m_geometry;
    label.SetSize(labelSize);
    whole.SetSize({std::max(spacing.x, label.width), spacing.y + label.height});
    if (HasImage())
    {
        icon.SetSize(Padded(imageSize, IconPadding));
        whole.width = std::max(whole.width, icon.width);
        whole.height = std::max(whole.height, icon.height + IconGap + label.height);
    }
    // The highlight lies behind the label, or behind the icon if there is no text.
    highlight.SetSize(HasText() ? label.GetSize() : icon.GetSize());
}

// Image and label stand side by side: a label of 64 by 18 with an image of 16 by 16 makes an item
// of 84 by 18, all of it highlighted.
void ProfilesQelListLineData::SizeAsListEntry(wxSize labelSize, wxSize imageSize)
{
    auto& [whole, label, icon, highlight] = *m_geometry;
    label.SetSize(labelSize);
    whole.SetSize(labelSize);
    if (HasImage())
    {
        icon.SetSize(imageSize);
        whole.width += IconGap + icon.width;
        whole.height = std::max(whole.height, icon.height);
    }
    highlight.SetSize(whole.GetSize());
}

void ProfilesQelListLineData::SetPosition(wxPoint corner, int spacing)
{
    wxCHECK_RET(m_geometry, "unexpected call to SetPosition");
    m_geometry->whole.SetPosition(corner);
    if (m_mode == wxLC_LIST)
        PlaceAsListEntry();
    else
        PlaceAsIcon(spacing);
}

void ProfilesQelListLineData::PlaceAsIcon(int spacing)
{
    auto& [whole, label, icon, highlight] = *m_geometry;
    // The icon's size includes its padding, but its position is where the image starts. In an item
    // at 0, 0 that is 90 wide, an icon 40 wide gets x 4 + 25 = 29 and y 4.
    icon.SetPosition({whole.x + IconPadding + (whole.width - icon.width) / 2, whole.y + IconPadding});
    if (!HasText())
    {
        // Takes the padding off again, so that the highlight, which has the padded size, surrounds
        // the image evenly.
        highlight.SetPosition(icon.GetPosition() - wxPoint(IconPadding, IconPadding));
        return;
    }
    // Centres the label in the spacing: 64 wide in 90 starts at 45 - 32 = 13. An item wider than
    // the spacing starts its label at its left edge. The label sits at the bottom of the item.
    const int indent = whole.width > spacing ? 0 : spacing / 2 - label.width / 2;
    highlight.SetPosition({whole.x + indent, whole.y + whole.height - label.height});
    label.SetPosition(highlight.GetPosition() + wxPoint(LabelPadding, LabelPadding));
}

void ProfilesQelListLineData::PlaceAsListEntry()
{
    auto& [whole, label, icon, highlight] = *m_geometry;
    highlight.SetPosition(whole.GetPosition());
    icon.SetPosition(whole.GetPosition() + wxPoint(LabelPadding, LabelPadding));
    // An image 16 wide, placed 2 pixels in, puts the label at 2 + 16 + 4 = 22; without an image it
    // starts at 2.
    label.SetPosition({HasImage() ? icon.x + icon.width + IconGap : icon.x, icon.y});
}

void ProfilesQelListHeaderData::SetItem(const wxListItem& item)
{
    // The mask is replaced, not merged, so GetItem reports the mask of the last call, even though
    // it hands out every field.
    m_mask = item.GetMask();
    if (m_mask & wxLIST_MASK_TEXT)
        m_text = item.GetText();
    if (m_mask & wxLIST_MASK_IMAGE)
        m_image = item.GetImage();
    if (m_mask & wxLIST_MASK_FORMAT)
        m_format = item.m_format;
    if (m_mask & wxLIST_MASK_WIDTH)
        SetWidth(item.GetWidth());
}

void ProfilesQelListHeaderData::GetItem(wxListItem& item) const
{
    item.m_mask = m_mask;
    item.m_text = m_text;
    item.m_image = m_image;
    item.m_format = m_format;
    item.m_width = GetWidth();
}

// With a minimum of 40, a width of 25 becomes 40. The first two cases do not look at the minimum:
// -1 gives 80 and 5 gives 10.
void ProfilesQelListHeaderData::SetWidth(int width)
{
    if (width < 0)
        m_rect.width = DefaultWidth;
    else if (width < NarrowestWidth)
        m_rect.width = NarrowestWidth;
    else
        m_rect.width = std::max(width, m_minWidth);
}

bool ProfilesQelListHeaderData::IsHit(int x, int y) const
{
    // wxRect::Contains leaves out the far edges, hence the extra pixel: a title at x 0 that is 80
    // wide is hit from 0 to 80.
    return wxRect(m_rect.GetPosition(), m_rect.GetSize() + wxSize(1, 1)).Contains(x, y);
}
