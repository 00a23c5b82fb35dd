#pragma once

#include "controls/ReportList/ListRecords.h"

#include <wx/event.h>

#include <memory>
#include <vector>

/// Queues the row events of a list. Filling and selecting make one for each row, so they wait as small
/// records behind a single event of the toolkit's queue. Those still waiting go with the notifier.
class ListNotifier : public wxEvtHandler
{
public:
    ListNotifier(wxWindow& list, const std::vector<ProfilesQelListLineData>& lines)
        : m_list(list), m_lines(lines)
    {
    }

    /// The event's item will be the row's first cell as it is now, and its integer `code`.
    void Post(wxEventType type, long row, int code, wxPoint point);
    /// To be called before the rows change: the waiting events then take copies of their cells.
    void KeepCells();

private:
    struct Notice
    {
        wxEventType type;
        int code;
        long row;
        wxPoint point;
        /// Null for as long as the rows are unchanged.
        std::unique_ptr<wxListItem> cell;
    };

    void ReadCell(const Notice& notice, wxListItem& item) const;
    void ScheduleDelivery();
    void Deliver();

    wxWindow& m_list;
    const std::vector<ProfilesQelListLineData>& m_lines;
    /// Delivered from `m_next` on; emptied, and its room kept, once all are delivered.
    std::vector<Notice> m_waiting;
    size_t m_next = 0;
    bool m_deliveryScheduled = false;
};

/// Makes `event` one that `list` sends about a row.
void AddressListEvent(wxListEvent& event, wxWindow& list, long row);
