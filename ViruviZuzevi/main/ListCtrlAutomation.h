#pragma once

#include <orvane/automation/Automation.h>

class VyrDataViewListCtrl;

/// Lets the host's test automation inspect and drive a data-view list.
class ListCtrlAutomation : public Automation
{
public:
    explicit ListCtrlAutomation(VyrDataViewListCtrl* list);

    wxAny Get(const wxAny& key, const wxAny& param) const override;
    bool ProcessEvent(bool* handled, wxEvent& event) override;

private:
    VyrDataViewListCtrl& m_list;
    AutomationControl* m_control;
};

/// Answers one AutomationControl::List key.
wxAny DataViewCtrlGet(VyrDataViewListCtrl& list, const wxAny& key, const wxAny& param);
