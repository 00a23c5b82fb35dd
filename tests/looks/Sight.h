#pragma once

#include "support/Fixtures.h"

#include <functional>
#include <string>
#include <vector>

/// Measures what the operator can see of a page, where a picture alone would only show it.
namespace look
{

/// The commands of the page's tool bars that are not on the bar but behind its chevron.
std::vector<std::string> HiddenCommands(wxWindow* page);

/// The commands of the page's tool bars that the operator does not see on the bar: behind its chevron (and
/// whether the chevron's menu leaves them out), or laid out past the bar's or the window's edge.
std::vector<std::string> CommandsOutOfSight(wxWindow* page);

/// The texts of the page's tool bars, such as a title and a count, that have given way to the commands or are
/// cut short.
std::vector<std::string> HiddenHeaders(wxWindow* page);

/// The commands of the page's tool bars that show their icons alone.
std::vector<std::string> CommandsWithoutText(wxWindow* page);

/// The commands of the page's tool bars that show neither a text nor, on pointing at them, a tool tip.
std::vector<std::string> UnnamedCommands(wxWindow* page);

/// Cells of the report lists and of the lists of labels and values whose text is wider than their column,
/// among the rows in view.
std::vector<std::string> CutCells(wxWindow* page);

/// Report lists whose selected row is highlighted only part of the way across the list.
std::vector<std::string> ShortSelections(wxWindow* page);

/// Lists of rows that leave a blank strip beside their rows where the desktop lays a scroll bar over them and
/// shows it only while they scroll: neither the rows, their lines and their selection nor a bar fill it.
std::vector<std::string> BlankStrips(wxWindow* page);

/// Texts that their control cuts short, and controls that reach past the edge of the window.
std::vector<std::string> CutOff(wxWindow* page);

/// Lists to choose from that are narrower than their longest item and the arrow beside it.
std::vector<std::string> CutChoices(wxWindow* page);

/// Texts shown shortened to their head and "...", with the whole text in their tool tip.
std::vector<std::string> ShortenedTexts(wxWindow* page);

/// Controls that lie past the page's sides or scroll sideways, lists whose columns scroll sideways where they
/// would fit or with no scroll bar in sight, and texts cut short, also inside scrolled areas: what the operator
/// could see only by scrolling sideways.
std::vector<std::string> WiderThanPage(wxWindow* page);

/// The sharp edges between the two device pixels of each logical pixel, along the rows: none where a picture made
/// at single scale was enlarged, and few where it was smoothed, but many at the edges of letters drawn at twice
/// the scale.
int SharpEdges(const wxImage& image);

/// Scrolls each scrolled area that holds the control so that the control's top left corner is in view.
void ScrollIntoView(wxWindow* control);

struct ScaleComparison
{
    wxImage shown;    ///< the control as the screen shows it, in device pixels
    wxImage enlarged; ///< the same picture made at single scale, as the toolkit enlarges it
};
/// The control's picture beside the one it would show if it had been drawn at single scale, each of the part
/// that its window shows.
ScaleComparison CompareWithSingleScale(wxWindow* control);

/// The application with a sample server, walked page by page as a new operator would.
class PageWalk : public test::AppTest
{
protected:
    /// The sub-tabs of the tree, in its order.
    std::vector<wxString> PageNames();
    /// Opens the page, leaves its picture as "<server>-<page>" and gives it.
    wxWindow* Visit(const wxString& server, const wxString& name);
    /// Opens the sections that start closed, as the profiles' kinds do, by their arrows. False when there are none.
    bool OpenEverySection(wxWindow* page);
    /// Every check of this file on one page, each finding a failure of the test.
    void ExpectNothingOutOfSight(const wxString& name, wxWindow* page);
};

} // namespace look
