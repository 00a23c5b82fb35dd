#pragma once

#include "controls/ReportList/ListConstants.h"

#include <memory>
#include <vector>

/// One cell.
class ProfilesQelListItemData
{
public:
    ProfilesQelListItemData() = default;
    /// Only the cells of the icon layouts have a rectangle.
    explicit ProfilesQelListItemData(const wxRect& rect) : m_rect(std::make_unique<wxRect>(rect)) {}

    /// Takes what the item's mask names, and its attributes.
    void SetItem(const wxListItem& item);
    /// Gives text, image and data whatever the mask says. A text colour is reported as the theme's.
    void GetItem(wxListItem& item) const;

    const wxString& GetText() const { return m_text; }
    void SetText(const wxString& text) { m_text = text; }
    bool HasText() const { return !m_text.empty(); }
    /// Never empty, so that it has a height.
    wxString GetTextForMeasuring() const { return HasText() ? m_text : "H"; }

    int GetImage() const { return m_image; }
    void SetImage(int image) { m_image = image; }
    bool HasImage() const { return m_image != ListImage::None; }

    wxUIntPtr GetData() const { return m_data; }

    const wxItemAttr* GetAttr() const { return m_attr.get(); }
    /// Keeps a copy; null removes the attribute.
    void SetAttr(const wxItemAttr* attr);

    void SetPosition(int x, int y);
    /// -1 keeps a side.
    void SetSize(int width, int height);
    bool IsHit(int x, int y) const { return GetRect().Contains(x, y); }
    int GetX() const { return GetRect().x; }
    int GetY() const { return GetRect().y; }
    int GetWidth() const { return GetRect().width; }
    int GetHeight() const { return GetRect().height; }

private:
    wxRect GetRect() const;

    wxString m_text;
    wxUIntPtr m_data = 0;
    int m_image = ListImage::None;
    std::unique_ptr<wxItemAttr> m_attr;
    std::unique_ptr<wxRect> m_rect;
};

/// One row.
class ProfilesQelListLineData
{
public:
    /// Where an item lies in the icon layouts.
    struct GeometryInfo
    {
        wxRect whole;
        wxRect label;
        wxRect icon;
        wxRect highlight;

        /// Widens the item and centres its parts.
        void ExtendWidth(int width);
    };

    /// `mode` is the wxLC_MASK_TYPE part of the list's style. Outside report mode a row has one cell.
    ProfilesQelListLineData(long mode, size_t columns);

    long GetMode() const { return m_mode; }
    const std::vector<ProfilesQelListItemData>& GetCells() const { return m_cells; }
    void InsertCell(int col) { m_cells.emplace(m_cells.begin() + col); }
    void DeleteCell(int col) { m_cells.erase(m_cells.begin() + col); }

    void SetItem(int col, const wxListItem& item);
    void GetItem(int col, wxListItem& item) const;
    wxString GetText(int col) const;
    void SetText(int col, const wxString& text);
    int GetImage(int col) const;
    void SetImage(int col, int image);
    const wxItemAttr* GetAttr(int col) const;
    void SetAttr(int col, const wxItemAttr* attr);

    /// These three look at the first cell, if there is one.
    wxUIntPtr GetData() const { return HasCell(0) ? m_cells[0].GetData() : 0; }
    bool HasImage() const { return HasCell(0) && m_cells[0].HasImage(); }
    bool HasText() const { return HasCell(0) && m_cells[0].HasText(); }

    bool IsHighlighted() const { return m_highlighted; }
    /// Whether that changed anything.
    bool Highlight(bool on);

    /// A row whose other cells the list completes the first time it is drawn or read.
    bool IsIncomplete() const { return m_incomplete; }
    void SetIncomplete(bool incomplete) { m_incomplete = incomplete; }

    /// Only outside report mode, as the three below.
    const GeometryInfo& GetGeometry() const { return *m_geometry; }
    void CalculateSize(const wxDC& dc, wxSize imageSize, wxSize spacing);
    void SetPosition(wxPoint corner, int spacing);
    void ExtendWidth(int width) { m_geometry->ExtendWidth(width); }

private:
    bool HasCell(int col) const { return col >= 0 && col < std::ssize(m_cells); }
    void SizeAsIcon(wxSize labelSize, wxSize imageSize, wxSize spacing);
    void SizeAsListEntry(wxSize labelSize, wxSize imageSize);
    void PlaceAsIcon(int spacing);
    void PlaceAsListEntry();

    std::vector<ProfilesQelListItemData> m_cells;
    std::unique_ptr<GeometryInfo> m_geometry;
    int m_mode;
    bool m_highlighted = false;
    bool m_incomplete = false;
};

/// The width of a column's widest cell. Changes only mark it; it is measured when somebody asks.
struct ProfilesQelColWidthInfo
{
    int widest = 0;
    bool needsUpdate = false;
};

/// One column title.
class ProfilesQelListHeaderData
{
public:
    static constexpr int DefaultWidth = 80;
    static constexpr int NarrowestWidth = 10;

    ProfilesQelListHeaderData() = default;
    explicit ProfilesQelListHeaderData(const wxListItem& item) { SetItem(item); }

    /// Takes what the item's mask names.
    void SetItem(const wxListItem& item);
    void GetItem(wxListItem& item) const;

    const wxString& GetText() const { return m_text; }
    int GetImage() const { return m_image; }
    bool HasImage() const { return m_image != ListImage::None; }
    int GetFormat() const { return m_format; }
    void SetFormat(int format) { m_format = format; }

    int GetWidth() const { return m_rect.width; }
    /// A negative width gives DefaultWidth and a tiny one NarrowestWidth; any other is raised to the minimum.
    void SetWidth(int width);
    int GetMinWidth() const { return m_minWidth; }
    void SetMinWidth(int minWidth) { m_minWidth = minWidth; }

    void SetPosition(int x, int y) { m_rect.SetPosition({x, y}); }
    void SetHeight(int height) { m_rect.height = height; }
    /// The edges count.
    bool IsHit(int x, int y) const;

private:
    long m_mask = 0;
    int m_image = ListImage::None;
    wxString m_text;
    int m_format = wxLIST_FORMAT_LEFT;
    wxRect m_rect;
    int m_minWidth = 0;
};
