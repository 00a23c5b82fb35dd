#pragma once

#include <wx/any.h>
#include <wx/event.h>
#include <wx/gdicmn.h>

class wxWindow;

/// What a control offers so that test tools can inspect and drive it. For the interface thread.
class Automation
{
public:
    /// Also ends the AutomationControl that was made for it.
    virtual ~Automation();

    /// An empty answer for a key or an index that does not exist.
    virtual wxAny Get(const wxAny& key, const wxAny& param) const = 0;
    /// The control offers each of its events here first. True ends the event, with `*handled` as its result.
    virtual bool ProcessEvent(bool* handled, wxEvent& event) = 0;
};

/// The host's side of one automated control: it turns the tools' queries into calls of Automation::Get().
class AutomationControl
{
public:
    static constexpr int ListKind = 0;

    /// The keys of a list, with their parameters and answers. Indexes are `unsigned long`.
    enum class List
    {
        Label,               ///< wxString
        HeaderWindow,        ///< wxWindow*
        HeaderRect,          ///< column index: wxRect
        ColumnCount,         ///< unsigned
        ColumnTitle,         ///< display position: wxString
        ColumnAlignment,     ///< display position: wxAlignment
        ColumnWidth,         ///< display position: int
        RowCount,            ///< unsigned, the top-level rows
        CellText,            ///< ItemPosition: wxString
        IsSelected,          ///< wxPosition of row and sub-row, the latter in model order: bool
        CellRect,            ///< ItemPosition: wxRect
        RowRect,             ///< display row: wxRect
        RowStructure,        ///< std::vector<int>: for each display row its child count, or -1 for a child
        RowCells,            ///< display row: std::vector<ItemInfo>
        CellValue,           ///< as CellText
        SelectedCount,       ///< int
        SubRowCount,         ///< row: unsigned
        TopRow,              ///< int, -1 when there is none
        Expand,              ///< top-level index: no answer
        Collapse,            ///< top-level index: no answer
        Window,              ///< wxWindow*
        VerticalScrollBar,   ///< wxWindow*
        HorizontalScrollBar, ///< wxWindow*
    };

    struct ItemPosition
    {
        int row = 0;
        int subRow = -1; ///< In display order; negative for the row itself.
        int column = 0;
    };

    struct ItemInfo
    {
        wxString text;
        wxRect rect;
    };

    explicit AutomationControl(const Automation& adapter) : m_adapter(adapter) {}
    virtual ~AutomationControl() = default;

    /// Answers a query and leaves every other event alone.
    virtual bool ProcessEvent(bool* handled, wxEvent& event);

private:
    const Automation& m_adapter;
};

/// The control for an adapter; it belongs to the host and lives as long as the adapter. Null for an unknown
/// kind.
AutomationControl* GetAutomationControl(int kind, Automation* adapter);

/// For test tools: asks a window. The answer is empty if the window is not automated.
wxAny QueryAutomation(wxWindow& window, const wxAny& key, const wxAny& param = {});
