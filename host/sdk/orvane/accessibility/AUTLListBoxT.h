#pragma once

#include <orvane/accessibility/ListAnswers.h>

#include <wx/vlbox.h>

/// Answers the accessibility queries about a single-column list box: a list whose rows are static texts.
class ListBoxAnswers : public ListAnswers
{
public:
    static constexpr int ListKind = 1;

    ListBoxAnswers(wxVListBox& box, std::function<wxString(int row)> itemText,
                   std::function<void(wxArrayInt& rows)> selections);

private:
    int GetItemCount() const override;
    int GetTopItem() const override;
    std::optional<wxRect> GetRowRect(int row) const override;
    wxWindow* GetScrollBar(int orient) const override;
    bool HasElement(const AccessibleDescriptor& element) const override;
    void ElementGetAllAttributeNames(wxMacAccGetNamesEvent& event) const override;
    void ElementGetNamedAttribute(wxMacAccNamedAttrEvent& event) const override;

    static void ListGetAllAttributeNames(wxMacAccGetNamesEvent& event);
    static void RowGetAllAttributeNames(wxMacAccGetNamesEvent& event);
    void ListGetNamedAttribute(wxMacAccNamedAttrEvent& event) const;
    void RowGetNamedAttribute(wxMacAccNamedAttrEvent& event, int row) const;
    wxArrayInt GetSelections() const;

    wxVListBox& m_box;
    std::function<wxString(int row)> m_itemText;
    std::function<void(wxArrayInt& rows)> m_selections;
};

/// Appends the selected rows of a list box, single or multiple, and gives the array's size.
int AppendSelectedRows(const wxVListBox& box, wxArrayInt& rows);

/// The base of a control on a wxVListBox that offers `wxString GetItemText(int row)`.
template <class Control, class Base>
class AUTLListBoxT : public Base
{
public:
    using Base::Base;

    bool ProcessEvent(wxEvent& event) override
    {
        const auto result = m_answers.Process(event);
        return result ? *result : Base::ProcessEvent(event);
    }

    /// Appends the selected rows and gives the array's size. A control may have its own.
    int GetSelections(wxArrayInt& rows) const { return AppendSelectedRows(*this, rows); }

private:
    ListBoxAnswers m_answers{*this, [this](int row) { return static_cast<Control*>(this)->GetItemText(row); },
                             [this](wxArrayInt& rows) { static_cast<Control*>(this)->GetSelections(rows); }};
};
