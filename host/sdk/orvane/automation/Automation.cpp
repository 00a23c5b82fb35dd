/*
 * Carries a test tool's question to a control as a wxWidgets event and brings the answer back in
 * the same object. QueryAutomation() sends the event to the window, and
 * AutomationControl::ProcessEvent() fills in the answer from the adapter. It works synchronously,
 * so the event can live on the stack.
 */
#include <orvane/automation/Automation.h>

#include <wx/window.h>

#include <map>

namespace
{

const wxEventType QueryEventType = wxNewEventType();

struct QueryEvent : wxEvent
{
    QueryEvent(const wxAny& key, const wxAny& param)
        : wxEvent(wxID_ANY, QueryEventType), key(key), param(param)
    {
    }
    wxEvent* Clone() const override { return new QueryEvent(*this); }

    wxAny key;
    wxAny param;
    wxAny answer;
};

std::map<const Automation*, AutomationControl>& Controls()
{
    static std::map<const Automation*, AutomationControl> controls;
    return controls;
}

} // namespace

Automation::~Automation()
{
    Controls().erase(this);
}

bool AutomationControl::ProcessEvent(bool* handled, wxEvent& event)
{
    if (event.GetEventType() != QueryEventType)
        return false;

    auto& query = static_cast<QueryEvent&>(event);
    query.answer = m_adapter.Get(query.key, query.param);
    *handled = true;
    return true;
}

AutomationControl* GetAutomationControl(int kind, Automation* adapter)
{
    if (kind != AutomationControl::ListKind || !adapter)
        return nullptr;
    // A second call for the same adapter returns the existing control. Map nodes do not move, so
    // the pointer holds until ~Automation() erases the entry.
    return &Controls().try_emplace(adapter, *adapter).first->second;
}

wxAny QueryAutomation(wxWindow& window, const wxAny& key, const wxAny& param)
{
    QueryEvent query(key, param);
    window.GetEventHandler()->ProcessEvent(query);
    return query.answer;
}
