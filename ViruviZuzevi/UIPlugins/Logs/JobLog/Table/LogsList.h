#pragma once

// What the job log's tables need of the list that shows them, and of the page that holds it.

class wxWindow;

/// The list that a job-log table feeds.
class LogsList
{
public:
    /// What Invalidate() tells the list.
    enum Change : long
    {
        RowsReloaded = 1,
        Reordered = 3, ///< re-filtered or re-sorted
        ColumnsChanged = 4,
        Refresh = 8,
    };

    virtual ~LogsList() = default;
    virtual void Invalidate(long change) = 0;
    /// Empties every filter field; the list reports each emptied field back to the table.
    virtual void ClearFilters() = 0;
    /// The list's window: for measuring texts in its font, and for dragging its column titles.
    virtual wxWindow* Window() = 0;
};

/// A LogsList over a list control that has these operations itself.
template <class List>
class LogsListOf : public LogsList
{
public:
    explicit LogsListOf(List& list) : m_list(list) {}
    void Invalidate(long change) override { m_list.Invalidate(change); }
    void ClearFilters() override { m_list.ClearFilters(); }
    wxWindow* Window() override { return &m_list; }

private:
    List& m_list;
};

/// The page that shows the job log, told when a filter has changed what the list shows.
class LogsTableOwner
{
public:
    virtual ~LogsTableOwner() = default;
    virtual void UpdateButtons() = 0;
    virtual void SetStatusBar() = 0;
};
