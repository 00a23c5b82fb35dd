#pragma once

#include "controls/ReportList/ProfilesListCtrl.h"
#include "controls/ReportList/ProfilesQelListHeaderWindow.h"
#include "controls/ReportList/ProfilesQelListMainWindow.h"
#include "support/Fixtures.h"

/// A list in a panel that notes the list events it gets.
class ListTest : public test::GuiTest
{
protected:
    using Rows = std::vector<long>;
    using Lines = std::vector<std::string>;

    static constexpr int ListId = 500;
    static constexpr int ColumnWidth = 120;

    ~ListTest() override;

    /// A list without columns, on screen.
    ProfilesListCtrl& MakeEmptyList(long style);
    /// Three columns, "A" to "C", whose cells read "a0", "b0" and so on. A row's data is its first index.
    ProfilesListCtrl& MakeList(int rowCount, long style = 0);
    /// Shows a list that is a child of Page().
    void Adopt(ProfilesListCtrl* list);

    wxWindow& Page();
    ProfilesListCtrl& List() { return *m_list; }
    ProfilesQelListMainWindow& RowWindow() { return *m_list->GetMainWnd(); }
    ProfilesQelListHeaderWindow& Header() { return *m_list->GetHeaderWnd(); }

    /// The middle of a cell, in the row window.
    wxPoint Cell(long row, int col = 0);
    Rows Selected();
    long Focused();
    void Select(const Rows& rows);
    Lines Titles();
    /// What the panel has heard since the last call, as "selected 3" or "column click 1".
    Lines Heard();

    /// Two images of 16 pixels: a red square and a green one.
    wxImageList* Squares();

private:
    wxWindow* m_page = nullptr;
    ProfilesListCtrl* m_list = nullptr;
    Lines m_heard;
    std::unique_ptr<wxImageList> m_squares;
};

wxColour PixelAt(const wxImage& image, wxPoint point);
/// How many pixels of a rectangle have the colour.
int CountPixels(const wxImage& image, const wxRect& rect, const wxColour& colour);

inline void PrintTo(const wxColour& colour, std::ostream* out)
{
    *out << colour.GetAsString(wxC2S_HTML_SYNTAX);
}
