/*
 * Queues row events as small notices and builds a wxListEvent from each on delivery. Post appends
 * a notice and sees to it that a delivery is pending; Deliver then sends them in the order of
 * posting, from m_next on. A notice without a copied cell reads the shared lines when it is sent,
 * which is why KeepCells must run before rows change.
 */
#include "controls/ReportList/ListNotifier.h"

#include <wx/weakref.h>

#include <utility>

void AddressListEvent(wxListEvent& event, wxWindow& list, long row)
{
    event.SetId(list.GetId());
    event.SetEventObject(&list);
    event.SetIndex(row);
    event.m_item.SetId(row);
}

void ListNotifier::Post(wxEventType type, long row, int code, wxPoint point)
{
    m_waiting.push_back({type, code, row, point, nullptr});
    ScheduleDelivery();
}

void ListNotifier::KeepCells()
{
    // Goes back from the newest notice and stops at the first with a copy, since the call that
    // made it also covered all those waiting before it.
    for (size_t place = m_waiting.size(); place > m_next && !m_waiting[place - 1].cell; --place)
    {
        Notice& notice = m_waiting[place - 1];
        notice.cell = std::make_unique<wxListItem>();
        ReadCell(notice, *notice.cell);
    }
}

// A virtual list has no lines, and the row of a deletion has gone.
void ListNotifier::ReadCell(const Notice& notice, wxListItem& item) const
{
    if (notice.row >= 0 && notice.row < std::ssize(m_lines) && notice.type != wxEVT_LIST_DELETE_ITEM)
        m_lines[notice.row].GetItem(0, item);
}

void ListNotifier::ScheduleDelivery()
{
    if (!std::exchange(m_deliveryScheduled, true))
        CallAfter(&ListNotifier::Deliver);
}

void ListNotifier::Deliver()
{
    m_deliveryScheduled = false;
    const wxWeakRef<ListNotifier> alive(this);
    // A handler may destroy the notifier, so the weak reference is tested before any member.
    while (alive && m_next < m_waiting.size())
    {
        const Notice& notice = m_waiting[m_next];
        wxListEvent event(notice.type);
        if (notice.cell)
            event.SetItem(*notice.cell);
        else
            ReadCell(notice, event.m_item);
        // Comes after the item is filled, because SetItem replaces the whole item and the row's id
        // with it.
        AddressListEvent(event, m_list, notice.row);
        event.SetInt(notice.code);
        event.SetPoint(notice.point);
        // The handler may post more, which moves the notices.
        if (++m_next == m_waiting.size())
        {
            m_waiting.clear();
            m_next = 0;
        }
        else
        {
            // The rest goes on arriving if the handler shows a dialog.
            ScheduleDelivery();
        }
        m_list.GetEventHandler()->ProcessEvent(event);
    }
}
