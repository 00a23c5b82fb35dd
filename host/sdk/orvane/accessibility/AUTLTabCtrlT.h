#pragma once

#include <orvane/accessibility/Events.h>

#include <wx/bookctrl.h>

/// Answers the accessibility queries about a notebook, a tab group with one element for each tab.
class TabCtrlAnswers
{
public:
    static constexpr int TabKind = 1;

    /// `tabRect` gives a tab's rectangle in the notebook's client coordinates.
    TabCtrlAnswers(wxBookCtrlBase& book, std::function<wxRect(int tab)> tabRect);

    AccessibilityResult Process(wxEvent& event) const;

private:
    bool HasTab(int tab) const;
    bool IsAboutTab(const AccessibilityEvent& event) const;

    void MainGetAllAttributeNames(wxMacAccGetNamesEvent& event) const;
    void MainGetNamedAttribute(wxMacAccNamedAttrEvent& event) const;
    void TabGetAllAttributeNames(wxMacAccGetNamesEvent& event) const;
    void TabGetNamedAttribute(wxMacAccNamedAttrEvent& event, int tab) const;
    void TabPerformNamedAction(wxMacAccNamedAttrEvent& event, int tab) const;
    void AddTabs(AccessibleArray& array, bool update) const;
    void AddChildControls(AccessibleArray& array) const;

    wxBookCtrlBase& m_book;
    std::function<wxRect(int tab)> m_tabRect;
};

/// The base of an owner-drawn notebook, which offers `wxRect GetTabRect(tab)` in its client coordinates.
/// Pressing a tab sends the notebook a click in the middle of it.
template <class Control, class Base>
class AUTLTabCtrlT : public Base
{
public:
    using Base::Base;

    bool ProcessEvent(wxEvent& event) override
    {
        const TabCtrlAnswers answers(
            *this, [this](int tab) { return static_cast<Control*>(this)->GetTabRect(tab); });
        const auto result = answers.Process(event);
        return result ? *result : Base::ProcessEvent(event);
    }
};
