#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>

#include <string>
#include <unordered_map>

class ProfilesQelListItemData;
class ProfilesQelListLineData;
class ProfilesQelListMainWindow;
class wxDC;
class wxItemAttr;

/// Draws the rows of one paint.
class ListRowPainter
{
public:
    struct Look
    {
        wxFont font;
        wxColour text;
        wxColour selectedText;
        wxColour selectedFill;
    };

    /// The sizes of texts in the look's font.
    using TextExtents = std::unordered_map<std::wstring, wxSize>;

    /// `extents` is for the next painter with the same font to use again.
    ListRowPainter(wxDC& dc, const ProfilesQelListMainWindow& rows, Look look, TextExtents& extents);

    void DrawInReportMode(const ProfilesQelListLineData& line, const wxRect& rect, bool highlighted);
    /// An item of the icon layouts.
    void Draw(const ProfilesQelListLineData& line, bool highlighted);

private:
    /// Sets the text colour and the font. Gives the fill, which is invalid when there is none.
    wxColour SetAttributes(const wxItemAttr* attr, bool highlighted);
    void DrawCell(const ProfilesQelListItemData& cell, int format, const wxRect& rect, bool highlighted);
    void DrawSwatch(const ProfilesQelListItemData& cell, wxPoint corner);
    wxSize MeasureText(const wxString& text);
    void DrawTextFormatted(const wxString& text, int format, const wxRect& area);
    void DrawPercentBar(const wxString& text, const wxRect& area);

    wxDC& m_dc;
    const ProfilesQelListMainWindow& m_rows;
    const Look m_look;
    TextExtents& m_extents;
    const wxBitmap m_lock;
    const int m_textHeightAdjustment;
};

/// The pixels to add to the height of a text in a locale such as "zh_TW", whose glyphs stand taller.
int TextHeightAdjustment(const wxString& localeName);
/// The share of `width` for a cell's text; 0 when that is no number, or not a positive and finite one.
int PercentBarWidth(const wxString& text, int width);
