#pragma once

#include <orvane/ui/CZqListCtrlColumns.h>

#include <wx/datetime.h>

#include <functional>
#include <map>
#include <memory>

class wxWindow;

/// The text of a date filter: the bounds as ISO dates joined by "#", a missing bound being the translation
/// of "Filter_From" or "Filter_To". Without either bound there is no filter, and the text is empty.
wxString JoinDateFilter(const wxDateTime& from, const wxDateTime& to);
/// The bounds of a date filter's text; a missing or unreadable bound is invalid.
std::pair<wxDateTime, wxDateTime> SplitDateFilter(const wxString& text);

/// The fields under the column titles in which the operator filters the rows: a text, a choice or a date
/// range, as each column's filter type says. They are children of `parent`.
class CZqListFilterFields
{
public:
    /// Told the column's index, the new text and whether it must match whole.
    using Edited = std::function<void(int column, const wxString& text, bool exact)>;
    /// Gives the choices of a column.
    using Choices = std::function<wxArrayString(int column)>;

    CZqListFilterFields(wxWindow& parent, Edited edited, Choices choices);
    ~CZqListFilterFields();

    /// Makes a field for each shown column that has a filter type, showing its filter text.
    void Rebuild(const ZqListColumns& columns, const std::vector<int>& shown);
    bool IsEmpty() const { return m_fields.empty(); }
    /// The narrowest cell in which the field of a column shows whole: a date range needs room for one of its
    /// pickers. 0 for a column without a field, or whose field takes any width.
    int MinWidth(int column) const;
    /// The height that the field of a column takes in a cell of that width: a date range whose pickers do not
    /// fit side by side puts the second below the first. 0 for a column without a field.
    int Height(int column, int width) const;
    /// Puts the field of a column at the top of `cell`, as high as it needs for the cell's width.
    void Place(int column, const wxRect& cell);
    /// Empties every field without reporting.
    void Clear();
    /// Reads the choices again, keeping each choice field's entry.
    void RefreshChoices();

    /// The field of a column, or null: a wxTextCtrl, a wxChoice, or a panel holding two wxDatePickerCtrl.
    wxWindow* GetField(int column) const;

private:
    struct Field;

    std::unique_ptr<Field> MakeField(int column, const ZqListColumnInfo& info);
    void MakeDateRange(Field& field, int column, const ZqListColumnInfo& info);

    wxWindow& m_parent;
    Edited m_edited;
    Choices m_choices;
    std::map<int, std::unique_ptr<Field>> m_fields;
};
