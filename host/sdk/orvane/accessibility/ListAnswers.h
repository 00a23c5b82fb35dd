#pragma once

#include <orvane/accessibility/Events.h>

#include <wx/dynarray.h>
#include <wx/window.h>

/// What the accessibility answers of all lists share: the control is a scroll area around one content
/// element, which holds the rows. No element is kept; each answer makes its own.
class ListAnswers : public wxEvtHandler
{
public:
    static constexpr int RowKind = 2;

    AccessibilityResult Process(wxEvent& event);

protected:
    ListAnswers(wxWindow& control, int contentKind);

    virtual int GetItemCount() const = 0;
    virtual int GetTopItem() const = 0;
    /// In the control's client coordinates.
    virtual std::optional<wxRect> GetRowRect(int row) const = 0;
    virtual wxWindow* GetScrollBar(int orient) const = 0;

    virtual bool HasElement(const AccessibleDescriptor& element) const = 0;
    /// Whether a names query with this event id is taken to be about the event's element.
    virtual bool AsksForElementNames(int id, const AccessibleDescriptor& element) const;
    virtual void ElementGetAllAttributeNames(wxMacAccGetNamesEvent& event) const = 0;
    virtual void ElementGetNamedAttribute(wxMacAccNamedAttrEvent& event) const = 0;
    virtual void AddScrollChildren(AccessibleArray& array) const;
    virtual AccessibleElement GetRowParent(bool update) const;
    /// Tells the toolkit that the elements may have moved.
    virtual void Reannounce() const;

    bool HasRow(int row) const { return row >= 0 && row < GetItemCount(); }
    std::optional<wxRect> OnScreen(const std::optional<wxRect>& rect) const;
    wxWindow* GetShownScrollBar(int orient) const;
    AccessibleElement MakeContent(bool update) const;
    void AddRows(AccessibleArray& array, bool update) const;
    void AddRows(AccessibleArray& array, const wxArrayInt& rows, bool update = false) const;
    /// The shown children of `parent`, less its scroll bars and those in `except`.
    static void AddChildWindows(AccessibleArray& array, const wxWindow& parent,
                                std::initializer_list<const wxWindow*> except = {});
    /// The rows that are at least partly in view.
    wxArrayInt GetRowsInView() const;
    /// Announces only the rows in view, so that scrolling costs the same however long the list is.
    void AnnounceRows() const;
    /// Notes the top row and the place on the screen, and says whether they have changed.
    bool UpdatePlace();

    wxWindow& m_control;

private:
    void ScrollGetAllAttributeNames(wxMacAccGetNamesEvent& event) const;
    void ScrollGetNamedAttribute(wxMacAccNamedAttrEvent& event) const;

    int m_contentKind;
    int m_lastTopItem = wxNOT_FOUND;
    wxPoint m_lastScreenPosition;
};

/// 0, 1, ... `count` - 1.
wxArrayInt AllIndexes(int count);
