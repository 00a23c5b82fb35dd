/*
 * Searches the live widgets of a page for what an operator could not see, read or reach, and
 * describes the findings in words, so an empty list means that nothing was found. The finders
 * collect controls with test::FindAll, then compare rectangles in screen coordinates, or texts
 * measured in the control's font with the room they have. What they measure is the current layout,
 * so the page has to be laid out and drawn first, which PageWalk::Visit waits for before it takes
 * its screenshot. A second group captures pixels, to tell sharp drawing from enlarged drawing and
 * to follow a selection's highlight. PageWalk opens pages by their titles in the tree and bundles
 * several finders into one set of expectations.
 */
#include "Sight.h"

#include "UIPlugins/ColorSetup/ControlBar/View/ControlBarView.h"
#include "controls/CollapseButton.h"
#include "controls/DCToolBar.h"
#include "controls/PairControl.h"
#include "controls/ReportList/ProfilesQelListMainWindow.h"
#include "controls/ReportList/ProfilesQelProfilesListCtrl.h"

#include <orvane/appdata/Themer.h>

#include <orvane/ui/CZqListCtrl.h>

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dataview.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/generic/statbmpg.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>
#include <wx/vlbox.h>
#include <wx/vscroll.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <optional>

namespace look
{

namespace
{

// Falls back to the window's name where the label is empty, so that a list or a panel can still be
// told apart in a finding.
std::string Describe(const wxWindow* window)
{
    wxString label = window->GetLabel();
    if (label.empty())
        label = window->GetName();
    // Dereferencing the pointer makes typeid give the control's actual class instead of wxWindow.
    // The spelling of that name depends on the compiler, so it is for reading, not for comparing.
    return std::string(typeid(*window).name()) + " \"" + label.utf8_string() + '"';
}

// Starts at the parent, so the list itself does not count as inside one. The walk ends at the
// top-level window, which keeps a dialog from being judged by the window that owns it.
bool IsInsideVirtualList(const wxWindow* window)
{
    for (const wxWindow* parent = window->GetParent(); parent && !parent->IsTopLevel();
         parent = parent->GetParent())
    {
        if (dynamic_cast<const CZqListCtrl*>(parent))
            return true;
    }
    return false;
}

/// Inside a scrolled area a control may lie out of view: the operator scrolls to it. The filter fields under
/// a virtual list's titles scroll sideways with the list.
bool IsInsideScrolledArea(const wxWindow* window)
{
    for (const wxWindow* parent = window->GetParent(); parent && !parent->IsTopLevel();
         parent = parent->GetParent())
    {
        // The two helper bases are unrelated to each other and to wxWindow: the first stands
        // behind wxScrolledWindow, the second behind wxVListBox and its kin. The casts go across
        // the hierarchy to find either.
        if (dynamic_cast<const wxScrollHelperBase*>(parent) ||
            dynamic_cast<const wxVarScrollHelperBase*>(parent))
            return true;
    }
    return IsInsideVirtualList(window);
}

/// A text that shows less than its letters, unless it ends in an ellipsis by design.
std::optional<std::string> CutText(const wxWindow* control)
{
    const auto* text = dynamic_cast<const wxStaticText*>(control);
    // Only widths are compared. A text that wants 120 px and has 100 is reported as "100 of 120
    // px"; one that has exactly what it wants passes.
    if (!text || text->GetLabel().empty() || (text->GetWindowStyle() & wxST_ELLIPSIZE_MASK) ||
        text->GetBestSize().x <= text->GetSize().x)
        return std::nullopt;
    return Describe(control) + " is cut: " + std::to_string(text->GetSize().x) + " of " +
           std::to_string(text->GetBestSize().x) + " px";
}

/// The commands of the tool bars that the page shows, with their bars: the chevron and the texts are none.
std::vector<std::pair<DCToolBar*, DCToolButton*>> Commands(wxWindow* page)
{
    std::vector<std::pair<DCToolBar*, DCToolButton*>> commands;
    for (DCToolBar* bar : test::FindAll<DCToolBar>(page))
    {
        if (!bar->IsShownOnScreen())
            continue;
        for (wxWindow* child : bar->GetChildren())
        {
            auto* button = dynamic_cast<DCToolButton*>(child);
            // An overflowed button counts although it is not shown, since its command should still
            // be reachable. One that is neither shown nor overflowed is left out.
            if (button && button->GetId() != DCToolBar::ChevronId && button->IsActionButton() &&
                !button->GetText().empty() && (button->IsShown() || button->IsOverflowed()))
                commands.emplace_back(bar, button);
        }
    }
    return commands;
}

// Trim changes the string it is called on, so it works on a copy and the button's own text keeps
// its blanks.
std::string Describe(const DCToolBar* bar, const DCToolButton* button)
{
    return bar->GetName().utf8_string() + " \"" + wxString(button->GetText()).Trim().utf8_string() + '"';
}

/// A list whose columns reach past its width although, each as wide as its title or its widest text, they
/// would all fit: the operator scrolls sideways to what had room.
std::optional<std::string> SidewaysForNothing(wxWindow* control)
{
    if (auto* list = dynamic_cast<CZqListCtrl*>(control); list && list->GetDataSource())
    {
        const int room = list->GetColumnsRoom();
        int columns = 0;
        int needed = 0;
        for (int at = 0; at < std::ssize(list->GetShownColumns()); ++at)
        {
            columns += static_cast<int>(list->GetColumns()[list->GetShownColumns()[at]].width);
            needed += list->GetFirstLayoutWidth(at, INT_MAX);
        }
        // Both conditions are needed. With 600 px of room, columns of 700 that need 580 are a
        // finding; if they need 650, scrolling cannot be avoided and the list passes.
        if (columns > room && needed <= room)
            return Describe(list) + " scrolls sideways: its columns take " + std::to_string(columns) + " px of " +
                   std::to_string(room) + ", and need " + std::to_string(needed);
    }
    if (auto* list = dynamic_cast<wxDataViewListCtrl*>(control))
    {
        // What a header button and a cell keep around their texts, and more.
        const int padding = list->FromDIP(24);
        const int room = list->GetClientSize().x;
        int columns = 0;
        int needed = 0;
        for (unsigned col = 0; col < list->GetColumnCount(); ++col)
        {
            columns += list->GetColumn(col)->GetWidth();
            int widest = list->GetTextExtent(list->GetColumn(col)->GetTitle()).x;
            // Measures the rows out of sight too: a column has to suit its widest text wherever
            // the operator scrolls.
            for (int row = 0; row < list->GetItemCount(); ++row)
                widest = std::max(widest, list->GetTextExtent(list->GetTextValue(row, col)).x);
            needed += widest + padding;
        }
        if (columns > room && needed <= room)
            return Describe(list) + " scrolls sideways: its columns take " + std::to_string(columns) + " px of " +
                   std::to_string(room) + ", and need " + std::to_string(needed);
    }
    return std::nullopt;
}

/// A report list whose columns reach past its rows while the desktop lays its sideways scroll bar over them and
/// shows it only as they scroll: nothing tells the operator that there is more.
std::optional<std::string> SidewaysUnseen(wxWindow* control)
{
    auto* list = dynamic_cast<ProfilesQelProfilesListCtrl*>(control);
    if (!list || !list->IsShownOnScreen())
        return std::nullopt;
    const wxWindow* rows = list->GetMainWnd();
    int columns = 0;
    for (int col = 0; col < list->GetColumnCount(); ++col)
        columns += list->GetColumnWidth(col);
    // wxGTK gives a window a GtkScrolledWindow as its outer widget only if it can scroll, so the
    // type is checked before the cast. Without one there is no scroll bar to judge, and the list
    // passes.
    auto* scrolled = GTK_IS_SCROLLED_WINDOW(rows->m_widget) ? GTK_SCROLLED_WINDOW(rows->m_widget) : nullptr;
    if (columns <= rows->GetClientSize().x || !scrolled || !gtk_scrolled_window_get_overlay_scrolling(scrolled))
        return std::nullopt;
    return Describe(list) + " has columns of " + std::to_string(columns) + " px in " +
           std::to_string(rows->GetClientSize().x) + ", and no scroll bar in sight says so";
}

} // namespace

// A command passes only if its button lies wholly inside both its bar and the window. An
// overflowed one is always reported, and the wording tells whether the chevron's menu still offers
// it.
std::vector<std::string> CommandsOutOfSight(wxWindow* page)
{
    std::vector<std::string> found;
    for (const auto& [bar, button] : Commands(page))
    {
        if (button->IsOverflowed())
        {
            const auto& items = bar->FillChevronMenu().GetMenuItems();
            // Menu entry and button are matched by their command id, so a difference between their
            // texts does not matter.
            const bool offered = std::ranges::any_of(
                items, [&](const wxMenuItem* item) { return item->GetId() == button->GetId(); });
            // The double-scale test matches the end of this text, " is behind the chevron", to let
            // the many commands of Virtual Printers pass. A change of the wording has to be made
            // there as well.
            found.push_back(Describe(bar, button) +
                            (offered ? " is behind the chevron" : " is out of reach"));
            continue;
        }
        const wxWindow* top = wxGetTopLevelParent(bar);
        // The client area moved to screen coordinates, without the title bar and frame, so that it
        // can be compared with GetScreenRect.
        const wxRect window(top->ClientToScreen(wxPoint()), top->GetClientSize());
        const wxRect rect = button->GetScreenRect();
        // Being inside the bar is not enough, as the bar itself may reach past the window.
        if (!bar->GetScreenRect().Contains(rect) || !window.Contains(rect))
            found.push_back(Describe(bar, button) + " lies past the edge of its bar or of the window");
    }
    return found;
}

// Looks at the texts on a tool bar, which are the DCToolButton children that are not action
// buttons. Disabled and blank ones are passed over.
std::vector<std::string> HiddenHeaders(wxWindow* page)
{
    std::vector<std::string> found;
    for (DCToolBar* bar : test::FindAll<DCToolBar>(page))
    {
        for (wxWindow* child : bar->GetChildren())
        {
            const auto* text = dynamic_cast<DCToolButton*>(child);
            if (!bar->IsShownOnScreen() || !text || text->IsActionButton() || !text->IsEnabled() ||
                wxString(text->GetText()).Trim().empty())
                continue;
            // Has to come before the test of IsShown: a text that gave way to the commands may be
            // hidden, and would then be taken for one that the page does not use.
            if (text->IsOverflowed())
            {
                found.push_back(Describe(bar, text) + " has given way");
                continue;
            }
            if (!text->IsShown()) // its page has no use for it here
                continue;
            const wxWindow* top = wxGetTopLevelParent(bar);
            const wxRect window(top->ClientToScreen(wxPoint()), top->GetClientSize());
            const wxRect rect = text->GetScreenRect();
            // wxClientDC wants a non-const window. The DC is used for measuring alone, so nothing
            // is drawn on the button.
            wxClientDC dc(const_cast<DCToolButton*>(text));
            dc.SetFont(text->GetFont());
            // The trimmed text is measured, so blanks at its end may be cut without a finding.
            if (!bar->GetScreenRect().Contains(rect) || !window.Contains(rect) ||
                rect.width < dc.GetTextExtent(wxString(text->GetText()).Trim()).x)
                found.push_back(Describe(bar, text) + " is cut short");
        }
    }
    return found;
}

std::vector<std::string> CommandsWithoutText(wxWindow* page)
{
    std::vector<std::string> found;
    for (const auto& [bar, button] : Commands(page))
    {
        // Commands() also returns overflowed buttons. Those that are hidden show no icon either,
        // so they do not belong here.
        if (button->IsShown() && !button->ShowsText())
            found.push_back(Describe(bar, button) + " shows its icon alone");
    }
    return found;
}

std::vector<std::string> UnnamedCommands(wxWindow* page)
{
    std::vector<std::string> found;
    for (const auto& [bar, button] : Commands(page))
    {
        const wxToolTip* tip = button->GetToolTip();
        // The tool tip has to equal the trimmed text exactly; a tip that says something else
        // counts as missing. A button that shows its text needs none.
        if (button->IsShown() && !button->ShowsText() &&
            (!tip || tip->GetTip() != wxString(button->GetText()).Trim()))
            found.push_back(Describe(bar, button) + " has no text and no tool tip of its text");
    }
    return found;
}

// Counts strong jumps in brightness between horizontal neighbours. The result is the smaller count
// of the two pairings, so it stays low for an enlarged picture however its pixel pairs are
// aligned.
int SharpEdges(const wxImage& image)
{
    // Counted for both ways of pairing the pixels, as the screen may place a picture at an odd device pixel: an
    // enlarged picture has no edge within its pairs, or only soft ones.
    constexpr double Sharp = 96;
    // Weighs the channels by how bright they look, giving 0 to 255. A step from grey 100 to 200
    // reaches the threshold of 96, one from 100 to 190 does not.
    const auto grey = [&](int x, int y) {
        return 0.3 * image.GetRed(x, y) + 0.59 * image.GetGreen(x, y) + 0.11 * image.GetBlue(x, y);
    };
    int edges[2] = {0, 0};
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        // The jump between x and x + 1 goes to pairing x % 2. In a picture doubled without
        // smoothing, pixels 0 and 1 are equal, as are 2 and 3, so its jumps all fall between 1 and
        // 2, 3 and 4: edges[0] stays 0, and so does the minimum. Shifted by one pixel, edges[1] is
        // the one that stays 0.
        for (int x = 0; x + 1 < image.GetWidth(); ++x)
            edges[x % 2] += std::abs(grey(x, y) - grey(x + 1, y)) >= Sharp;
    }
    return std::min(edges[0], edges[1]);
}

void ScrollIntoView(wxWindow* control)
{
    // Goes from the innermost area outwards, since a control may lie in scrolled areas within
    // scrolled areas.
    for (wxWindow* parent = control->GetParent(); parent && !parent->IsTopLevel(); parent = parent->GetParent())
    {
        auto* area = dynamic_cast<wxScrolledWindow*>(parent);
        int unitX = 0;
        int unitY = 0;
        if (area)
            area->GetScrollPixelsPerUnit(&unitX, &unitY);
        // An area without a scroll rate cannot be scrolled by units. Where just one direction has
        // a rate, the other is guarded below against a division by zero.
        if (!area || (unitX == 0 && unitY == 0))
            continue;
        // The screen position is read anew for each area, because scrolling an inner one has
        // already moved the control.
        const wxPoint at = area->CalcUnscrolledPosition(area->ScreenToClient(control->GetScreenPosition()));
        // Scroll takes units, not pixels, and -1 leaves a direction as it is. With units of 10 px,
        // a control at 235 px scrolls to unit 23 and ends up 5 px below the top, unless the area
        // ends sooner.
        area->Scroll(unitX ? at.x / unitX : -1, unitY ? at.y / unitY : -1);
    }
    // Scrolling only asks for a repaint; without this wait a capture could still hold the old
    // picture.
    test::WaitUntilDrawn(wxGetTopLevelParent(control));
}

// Makes the comparison picture from the control's own pixels: they are averaged down to one per
// logical pixel and shown in a frame, where the toolkit enlarges them as it would any single-scale
// bitmap. Both pictures then cover the same visible part at the same scale.
ScaleComparison CompareWithSingleScale(wxWindow* control)
{
    // Only the part that the window shows: the screen has no pixels for the rest.
    const wxWindow* top = wxGetTopLevelParent(control);
    const wxRect rect = control->GetScreenRect();
    const wxRect visible = rect.Intersect({top->ClientToScreen(wxPoint()), top->GetClientSize()});
    const double scale = control->GetContentScaleFactor();
    ScaleComparison pictures{.shown = test::Capture(control), .enlarged = {}};
    // With nothing in sight or a failed capture, the enlarged picture stays empty. Callers have to
    // expect that.
    if (visible.IsEmpty() || !pictures.shown.IsOk())
        return pictures;
    // The rectangles are in logical pixels, the capture in device pixels. At scale 2, a control at
    // x = 100 that is visible from 110 is cropped from pixel 20, and 50 visible pixels become 100.
    // The intersection keeps rounding from reaching past the image, which GetSubImage does not
    // accept.
    pictures.shown = pictures.shown.GetSubImage(wxRect(wxPoint((visible.x - rect.x) * scale, (visible.y - rect.y) * scale),
                                                       wxSize(visible.width * scale, visible.height * scale))
                                                    .Intersect(wxRect(pictures.shown.GetSize())));
    // The box average turns a block of 2 by 2 device pixels into one at scale 2, which is where
    // the detail finer than a logical pixel is lost.
    const wxBitmap single(pictures.shown.Scale(visible.width, visible.height, wxIMAGE_QUALITY_BOX_AVERAGE));
    wxFrame frame(nullptr, wxID_ANY, "single scale");
    // The frame owns the picture and destroys it on return, so the capture has to be taken before
    // the function ends.
    auto* picture = new wxGenericStaticBitmap(&frame, wxID_ANY, single);
    frame.SetClientSize(visible.GetSize());
    frame.Show();
    pictures.enlarged = test::Capture(picture);
    return pictures;
}

std::vector<std::string> HiddenCommands(wxWindow* page)
{
    std::vector<std::string> hidden;
    for (DCToolBar* bar : test::FindAll<DCToolBar>(page))
    {
        // Takes whatever the chevron's menu holds, without asking for the buttons' state.
        // GetItemLabelText drops mnemonics and shortcuts, which leaves the plain command name.
        for (const wxMenuItem* item : bar->FillChevronMenu().GetMenuItems())
            hidden.push_back(item->GetItemLabelText().utf8_string());
    }
    return hidden;
}

// Goes through three kinds of lists in turn, since their painters keep different room around a
// text. Rows out of sight are not measured, so a finding depends on where the list is scrolled to.
std::vector<std::string> CutCells(wxWindow* page)
{
    // A cell keeps this much of its column free around its text (the list's own painter).
    constexpr int TextRoom = 8 + 3;
    std::vector<std::string> found;
    for (ProfilesQelProfilesListCtrl* list : test::FindAll<ProfilesQelProfilesListCtrl>(page))
    {
        wxClientDC dc(list);
        dc.SetFont(GetTheme("ListControl").textFont);
        const long top = std::max(list->GetTopItem(), 0L);
        // One row more than a page holds, for the one that may be partly in sight at the bottom.
        // From row 10 with 8 per page this covers rows 10 to 18, or fewer if the list ends before.
        const long end = std::min<long>(list->GetItemCount(), top + list->GetCountPerPage() + 1);
        for (int col = 0; col < list->GetColumnCount(); ++col)
        {
            wxListItem title;
            // GetColumn fills in just the fields that the mask names; without it the title would
            // be missing from the finding.
            title.SetMask(wxLIST_MASK_TEXT);
            list->GetColumn(col, title);
            for (long row = top; row < end; ++row)
            {
                const wxString text = list->GetItemText(row, col);
                // In a column of 100 px a text of 89 fits and one of 90 is cut, as 90 + 11 exceeds
                // 100.
                if (!text.empty() && dc.GetTextExtent(text).x + TextRoom > list->GetColumnWidth(col))
                {
                    found.push_back(list->GetName().utf8_string() + ", column \"" + title.GetText().utf8_string() +
                                    "\" cuts \"" + text.utf8_string() + '"');
                    // One example is enough for a column, and it keeps a long list from flooding
                    // the report.
                    break;
                }
            }
        }
    }
    // The lists of labels and values: their painter keeps 2 pixels of a cell free, and shortens what is wider.
    for (PairControl* list : test::FindAll<PairControl>(page))
    {
        if (!list->IsShownOnScreen())
            continue;
        constexpr int CellRoom = 2;
        wxClientDC dc(list);
        for (int row = 0; row < static_cast<int>(list->GetItemCount()); ++row)
        {
            const PairControlItem* item = list->GetItemAt(row);
            if (!item || item->GetType() == PairControlItem::SingleCell || !list->IsRowVisible(row))
                continue;
            const std::vector<wxRect> cells = list->LayOutColumns(list->GetItemRect(row));
            for (int col = 0; col < std::ssize(cells); ++col)
            {
                const wxString text = item->GetColumnValue(col);
                if (item->GetColumnFormat(col) == PairControlItem::NoText || text.empty())
                    continue;
                // Set for every cell, because the DC keeps the font of the cell before. A column
                // without a font of its own uses the list's.
                dc.SetFont(item->GetColumnFont(col).IsOk() ? item->GetColumnFont(col) : list->GetFont());
                if (dc.GetTextExtent(text).x > cells[col].width - CellRoom)
                    found.push_back(Describe(list) + " cuts \"" + text.utf8_string() + '"');
            }
        }
    }
    // The job log's virtual list: its painter keeps 6 pixels at either side of a cell's text and of a title.
    // A column as wide as the list may cut what is wider still.
    for (CZqListCtrl* list : test::FindAll<CZqListCtrl>(page))
    {
        if (list->GetName() != "Job Log" || !list->GetDataSource())
            continue;
        // Both sides together, scaled to the window's pixel density like the rest of the layout.
        const int room = list->FromDIP(2 * 6);
        wxClientDC rowsDc(list->GetRowWindow());
        rowsDc.SetFont(list->GetFont());
        // Titles and rows are separate windows and may use different fonts, so each gets a DC of
        // its own.
        wxClientDC titlesDc(list->GetHeaderWindow());
        titlesDc.SetFont(list->GetHeaderWindow()->GetFont());
        const long top = std::max(list->GetTopItem(), 0L);
        wxRect first;
        // The top row stands for the height of all. Where it has no rectangle, as in an empty
        // list, 1 keeps the division below valid, and the item count still limits the rows to
        // those that exist.
        const int rowHeight = list->GetItemRect(top, first) ? std::max(first.height, 1) : 1;
        const long end =
            std::min<long>(list->GetItemCount(), top + list->GetRowWindow()->GetClientSize().y / rowHeight + 1);
        const std::vector<int>& shown = list->GetShownColumns();
        for (int at = 0; at < std::ssize(shown); ++at)
        {
            // The shown columns are indices into the full set, so a position on the screen has to
            // be translated before its column is looked up.
            const ZqListColumnInfo& column = list->GetColumns()[shown[at]];
            const int width = static_cast<int>(column.width);
            if (width >= list->GetClientSize().x)
                continue;
            const std::string name = "Job Log, column \"" + column.title.utf8_string() + '"';
            if (titlesDc.GetTextExtent(column.title).x + room > width)
                found.push_back(name + " cuts its title");
            for (long row = top; row < end; ++row)
            {
                wxString text;
                list->GetDataSource()->RowGetText(row, column.key, text);
                if (!text.empty() && rowsDc.GetTextExtent(text).x + room > width)
                {
                    found.push_back(name + " cuts \"" + text.utf8_string() + '"');
                    break;
                }
            }
        }
    }
    return found;
}

// Tells by the pixels whether the highlight runs on past the last column. It needs a selected row;
// a list without one is passed over, and of several the first is examined.
std::vector<std::string> ShortSelections(wxWindow* page)
{
    std::vector<std::string> found;
    for (ProfilesQelProfilesListCtrl* list : test::FindAll<ProfilesQelProfilesListCtrl>(page))
    {
        const long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        wxRect rect;
        if (row < 0 || !list->GetItemRect(row, rect))
            continue;
        // The highlight's colour at the end of the last column, past its text, and just inside the list's edge.
        int columns = 0;
        for (int col = 0; col < list->GetColumnCount(); ++col)
            columns += list->GetColumnWidth(col);
        const int right = list->GetMainWnd()->GetClientSize().x - 3;
        // List coordinates are used directly as pixels of this picture, so the check presumes one
        // device pixel for each logical one.
        const wxImage picture = test::Capture(list);
        const int y = rect.y + rect.height / 2;
        // If the columns reach the right edge there is no room beyond them to compare. The other
        // conditions keep both samples inside the picture, since wxImage must not be read outside
        // its bounds.
        if (!picture.IsOk() || columns >= right || y < 0 || y >= picture.GetHeight() || right >= picture.GetWidth())
            continue;
        const auto colour = [&](int x) {
            return wxColour(picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y));
        };
        // The first sample lies 3 px before the end of the last column, where a text seldom
        // reaches, and the second 3 px before the edge of the rows. A highlight across the whole
        // row gives both the same colour.
        if (colour(columns - 3) != colour(right))
            found.push_back(list->GetName().utf8_string() + ": the selection ends before the list's right edge");
    }
    return found;
}

std::vector<std::string> BlankStrips(wxWindow* page)
{
    std::vector<std::string> found;
    for (wxVListBox* list : test::FindAll<wxVListBox>(page))
    {
        auto* scrolled = GTK_IS_SCROLLED_WINDOW(list->m_widget) ? GTK_SCROLLED_WINDOW(list->m_widget) : nullptr;
        if (!list->IsShownOnScreen() || !scrolled || !gtk_scrolled_window_get_overlay_scrolling(scrolled))
            continue;
        // An overlay scroll bar floats over the content and takes no width, so what the client
        // area lacks is never filled. A list 200 px wide with 187 for its rows leaves 13 blank.
        const int strip = list->GetSize().x - list->GetClientSize().x;
        if (strip > 0)
            found.push_back(Describe(list) + " leaves " + std::to_string(strip) + " px beside its rows blank");
    }
    return found;
}

std::vector<std::string> CutChoices(wxWindow* page)
{
    std::vector<std::string> found;
    for (wxControl* control : test::FindAll<wxControl>(page))
    {
        // A list to choose from shows its chosen item in the room beside its arrow.
        const auto* combo = dynamic_cast<const wxComboBox*>(control);
        const auto* choice = dynamic_cast<const wxChoice*>(control);
        // The filter fields under a virtual list's titles are as wide as their columns.
        if (!control->IsShownOnScreen() || !((combo && combo->HasFlag(wxCB_READONLY)) || choice) ||
            IsInsideVirtualList(control))
            continue;
        // The toolkit asks for the room of its longest item.
        const wxString shown = combo ? combo->GetValue() : choice->GetStringSelection();
        // Measured against the longest item, not the chosen one: the finding can name a text that
        // fits at the moment, because a longer choice would not.
        if (control->GetBestSize().x > control->GetSize().x)
            found.push_back(Describe(control) + " showing \"" + shown.utf8_string() + "\" has " +
                            std::to_string(control->GetSize().x) + " of the " +
                            std::to_string(control->GetBestSize().x) + " px of its longest item");
    }
    return found;
}

std::vector<std::string> CutOff(wxWindow* page)
{
    std::vector<std::string> found;
    const wxWindow* top = wxGetTopLevelParent(page);
    const wxRect window(top->ClientToScreen(wxPoint()), top->GetClientSize());
    // What a text keeps at least between itself and the window's edge.
    constexpr int EdgeRoom = 8;
    for (wxWindow* control : test::FindAll(page))
    {
        // A text can be laid out wider than its letters: they decide.
        const wxRect letters(control->GetScreenPosition(), control->GetBestSize());
        // Comes before the scrolled areas are skipped, so it holds inside them too. Letters are
        // taken to start at the control's left edge, which is not so for right-aligned texts.
        // Those that already leave the window are left to the checks below.
        if (dynamic_cast<const wxStaticText*>(control) && !(control->GetWindowStyle() & wxALIGN_RIGHT) &&
            window.Contains(letters) && window.GetRight() - letters.GetRight() < control->FromDIP(EdgeRoom))
            found.push_back(Describe(control) + " touches the window's edge");
        // Skips the check for cut texts as well; WiderThanPage makes that one inside scrolled
        // areas.
        if (IsInsideScrolledArea(control))
            continue;
        const wxRect rect(control->GetScreenPosition(), control->GetSize());
        // A control without any size has nothing that could be cut.
        if (!rect.IsEmpty() && !window.Contains(rect))
            found.push_back(Describe(control) + " reaches past the window's edge");
        if (const auto cut = CutText(control))
            found.push_back(*cut);
    }
    return found;
}

// Relies on the tool tip holding the whole text where a label was shortened. A label without a
// tip, or equal to it, passes even if it ends in an ellipsis, which may be three dots or the
// single character.
std::vector<std::string> ShortenedTexts(wxWindow* page)
{
    std::vector<std::string> found;
    for (wxStaticText* text : test::FindAll<wxStaticText>(page))
    {
        const wxString label = wxControl::RemoveMnemonics(text->GetLabel());
        const wxString whole = text->GetToolTipText();
        if (text->IsShownOnScreen() && !whole.empty() && label != whole &&
            (label.EndsWith("...") || label.EndsWith(wxString::FromUTF8("\u2026"))))
            found.push_back(Describe(text) + " is shortened from \"" + whole.utf8_string() + '"');
    }
    return found;
}

// Judges the horizontal direction alone, as a page may well be longer than the window. One control
// can yield several findings, since the checks do not exclude one another.
std::vector<std::string> WiderThanPage(wxWindow* page)
{
    std::vector<std::string> found;
    const wxRect bounds = page->GetScreenRect();
    for (wxWindow* control : test::FindAll(page))
    {
        // The filter fields under a virtual list's titles scroll sideways with its columns.
        if (!control->IsShownOnScreen() || IsInsideVirtualList(control))
            continue;
        const wxRect rect = control->GetScreenRect();
        if (rect.GetLeft() < bounds.GetLeft() || rect.GetRight() > bounds.GetRight())
            found.push_back(Describe(control) + " lies past the page's side");
        if (const auto* area = dynamic_cast<const wxScrolledWindow*>(control);
            area && area->GetVirtualSize().x > area->GetClientSize().x)
            found.push_back(Describe(control) + " scrolls sideways: " + std::to_string(area->GetVirtualSize().x) +
                            " px in " + std::to_string(area->GetClientSize().x));
        if (const auto sideways = SidewaysForNothing(control))
            found.push_back(*sideways);
        if (const auto unseen = SidewaysUnseen(control))
            found.push_back(*unseen);
        if (const auto cut = CutText(control))
            found.push_back(*cut);
    }
    return found;
}

// Headings of the tree are left out, so that the names can be handed to Visit one after another.
std::vector<wxString> PageWalk::PageNames()
{
    std::vector<wxString> names;
    for (const SideList::Row& row : Shell().Tree().Rows())
    {
        if (!row.isHeading)
            names.push_back(row.title);
    }
    return names;
}

// `server` is the start of the picture's name and may carry a prefix such as "double-", which is
// why the older server is recognised by the end of the string. The answer to the question has to
// be arranged before OpenPage, as that is what leaves the old page.
wxWindow* PageWalk::Visit(const wxString& server, const wxString& name)
{
    // The control-bar page of a server of the current version counts its marking of the default bar as a change,
    // and asks on leaving; that of the older server does not.
    if (dynamic_cast<const ControlBarView*>(Shell().Center().ShownPage()) && !server.EndsWith(SampleServer::Older))
        test::ExpectMessage("Save changes?", wxID_NO);
    wxWindow* page = OpenPage(name);
    test::WaitUntilDrawn(&Window());
    // The blanks become hyphens: "double-X" and "Job Log" give "double-X-Job-Log".
    wxString picture = server + "-" + name;
    picture.Replace(" ", "-");
    test::Screenshot(&Window(), picture);
    return page;
}

// Returns whether a section had to be opened, so a caller knows if the page now looks different
// from before. Sections already open are left alone, since a press would close them.
bool PageWalk::OpenEverySection(wxWindow* page)
{
    bool opened = false;
    // The arrows are gathered once, before the first press; any that are created by opening a
    // section are not pressed.
    for (HyperBitmap* arrow : test::FindAll<HyperBitmap>(page))
    {
        if (!arrow->GetValue())
        {
            arrow->OnAccessiblePress();
            opened = true;
        }
    }
    WaitForIdle();
    return opened;
}

// Uses expectations instead of assertions, so one run reports the findings of all the checks for a
// page. Any entry in a chevron's menu fails it, even if the command can be reached there.
void PageWalk::ExpectNothingOutOfSight(const wxString& name, wxWindow* page)
{
    EXPECT_THAT(HiddenCommands(page), testing::IsEmpty()) << name << ": commands behind the chevron";
    EXPECT_THAT(CutOff(page), testing::IsEmpty()) << name;
    EXPECT_THAT(CutCells(page), testing::IsEmpty()) << name;
    EXPECT_THAT(ShortSelections(page), testing::IsEmpty()) << name;
    EXPECT_THAT(BlankStrips(page), testing::IsEmpty()) << name;
}

} // namespace look
