#pragma once

#include <orvane/accessibility/ListAnswers.h>

#include <wx/listbase.h>

/// What a list's `GetItemType(row, column)` answers.
namespace CellType
{
constexpr int Text = 0;
constexpr int Button = 2;
constexpr int CheckBox = 3;
constexpr int SpinControl = 7;
constexpr int TextField = 9;
constexpr int RadioButton = 10;
constexpr int ComboBox = 11;
/// Added to the type of a cell that a native control edits, which makes it negative.
constexpr int Native = static_cast<int>(0x80000000);

/// Bits of the item state of check-box and radio-button cells.
constexpr long CheckedState = 1 << 20;
constexpr long RadioState = 1 << 21;
/// The item mask that asks for the native handle of the cell's editing control, as the item's data.
constexpr long NativeHandleMask = 0x8000;
} // namespace CellType

/// Answers the accessibility queries about a multi-column list: an outline of rows, columns and cells.
class ListCtrlAnswers : public ListAnswers
{
public:
    static constexpr int OutlineKind = 0;
    static constexpr int ColumnKind = 3;
    static constexpr int HeaderButtonKind = 4;
    static constexpr int CellKind = 5;

    /// Also answers for the header window and the row window, as far as they exist by now.
    void ConnectChildControls();

protected:
    explicit ListCtrlAnswers(wxWindow& control) : ListAnswers(control, OutlineKind) {}

    virtual int GetColumnCount() const = 0;
    virtual std::optional<wxRect> GetCellRect(int row, int column) const = 0;
    virtual bool GetItem(wxListItem& item) const = 0;
    virtual bool GetColumn(int column, wxListItem& item) const = 0;
    virtual bool IsSelected(int row) const = 0;
    virtual int GetNextSelected(int row) const = 0;
    virtual int GetItemType(int row, int column) const = 0;
    virtual wxWindow* GetHeaderWindow() const = 0;
    virtual wxWindow* GetRowWindow() const = 0;

private:
    bool HasElement(const AccessibleDescriptor& element) const override;
    bool AsksForElementNames(int id, const AccessibleDescriptor& element) const override;
    void ElementGetAllAttributeNames(wxMacAccGetNamesEvent& event) const override;
    void ElementGetNamedAttribute(wxMacAccNamedAttrEvent& event) const override;
    void AddScrollChildren(AccessibleArray& array) const override;
    AccessibleElement GetRowParent(bool update) const override;
    void Reannounce() const override;

    static void OutlineGetAllAttributeNames(wxMacAccGetNamesEvent& event);
    static void RowGetAllAttributeNames(wxMacAccGetNamesEvent& event);
    static void ColGetAllAttributeNames(wxMacAccGetNamesEvent& event);
    static void ButtonGetAllAttributeNames(wxMacAccGetNamesEvent& event);
    void ItemGetAllAttributeNames(wxMacAccGetNamesEvent& event, int row, int column) const;
    void OutlineGetNamedAttribute(wxMacAccNamedAttrEvent& event) const;
    void RowGetNamedAttribute(wxMacAccNamedAttrEvent& event, int row) const;
    void ColGetNamedAttribute(wxMacAccNamedAttrEvent& event, int column) const;
    void ButtonGetNamedAttribute(wxMacAccNamedAttrEvent& event, int column) const;
    void ItemGetNamedAttribute(wxMacAccNamedAttrEvent& event, int row, int column) const;

    void HeaderGroupGetAllAttributeNames(wxMacAccGetNamesEvent& event);
    void HeaderGroupGetNamedAttribute(wxMacAccNamedAttrEvent& event);
    void HeaderGroupUpdateUI(wxEvent& event);
    void RowsGetAllAttributeNames(wxMacAccGetNamesEvent& event);
    void RowsGetNamedAttribute(wxMacAccNamedAttrEvent& event);
    void RowsUpdateUI(wxEvent& event);

    void AddOutlineChildren(AccessibleArray& array) const;
    void AddColumnItems(AccessibleArray& array, bool buttons, bool update) const;
    void AddColumnItems(AccessibleArray& array, const wxArrayInt& columns, bool buttons, bool update) const;
    void AddRowSubItems(AccessibleArray& array, const wxArrayInt& columns, int row) const;
    void AddChildControls(AccessibleArray& array) const;

    wxArrayInt GetSelections() const;
    wxArrayInt GetVisibleItems() const;
    wxArrayInt GetVisibleColumns() const;
    /// In screen coordinates: the column's header button, or the column from top to bottom.
    std::optional<wxRect> GetColumnRect(int column, bool button) const;
    bool HasColumn(int column) const { return column >= 0 && column < GetColumnCount(); }
    wxWindow* GetShownHeader() const;
    wxListItem ReadCell(int row, int column, long mask) const;
    wxString ReadColumnTitle(int column, long mask) const;
    int GetElementType(int row, int column) const;
};
