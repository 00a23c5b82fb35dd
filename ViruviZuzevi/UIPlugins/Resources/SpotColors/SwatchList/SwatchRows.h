#pragma once

#include <orvane/managers/SpotColorsManager.h>

#include <memory>
#include <vector>

class ProfilesListCtrl;
class wxWindow;

/// What the work flows of a swatch list see of it: its rows and their records, in the server's order, the
/// group that they belong to, and the few steps that keep the rows showing what the server holds.
class SwatchRows
{
public:
    virtual ~SwatchRows() = default;

    virtual wxWindow& Window() = 0;
    virtual ProfilesListCtrl& Rows() const = 0;
    /// One record for each row, in row order.
    virtual std::vector<std::unique_ptr<stSwatch>>& Records() = 0;
    /// Null until the page is filled.
    virtual SpotColorsManager* Manager() const = 0;
    /// Null while no group is listed.
    virtual stProfile* Group() const = 0;
    virtual const wxString& OutputProfileId() const = 0;

    /// Whether the operator may drag rows: not in a read-only page, a factory group or the clear-toner view.
    virtual bool CanDragRows() const = 0;
    /// The row shows its record's present values again, selected.
    virtual void ShowRecord(long row) = 0;
    /// Reads the group's colours again from the server and selects `row`.
    virtual void ReloadGroup(long row) = 0;
    /// The column of the names; -1 while it is hidden.
    virtual int NameColumn() const = 0;
    /// Shows the record that has come to `to` from row `from`, selected.
    virtual void ShowMovedRow(long from, long to) = 0;
    virtual void SelectRow(long row) = 0;
    /// The group's date of change has moved on.
    virtual void RefreshDate() = 0;
    /// Rows have come or gone: the group's count and date.
    virtual void RefreshCountAndDate() = 0;
    /// Shows the records afresh, after some went.
    virtual void RebuildRows() = 0;
    /// The page's commands that need a row are off.
    virtual void NoRowsLeft() = 0;
    /// A colour came into an empty list: the page's commands that need a row are on.
    virtual void RowsArrived() = 0;
    /// Of the list's messages: "Spot Colors" or "Specialty Colors".
    virtual wxString Caption() const = 0;

    // For copying and pasting

    virtual bool IsReadOnly() const = 0;
    virtual bool IsFactoryGroup() const = 0;
    /// Of a factory group, whose colours may still be added, renamed and deleted.
    virtual bool IsSuperImpose() const = 0;
    virtual bool IsSubstituteGroup() const = 0;
    virtual bool IsClearTonerView() const = 0;
    /// The speciality colours' list, in place of the spot colours'.
    virtual bool IsSpeciality() const = 0;
    /// The name, or a form with " copy " and a number that no listed swatch has.
    virtual wxString GetUniqueColorName(const wxString& name) const = 0;
    /// Deletes the selected rows on the server, without asking.
    virtual void DeleteSelectedRows() = 0;
    /// Asks for the prefix and suffix of pasted names: wxID_ABORT when the server went meanwhile.
    virtual int AskPrefixAndSuffix(const wxString& groupId, wxString& prefix, wxString& suffix) = 0;
    /// Shows rows of records that the server has taken, inserted at `row` one after the other.
    virtual void InsertRows(long row, std::vector<std::unique_ptr<stSwatch>> records) = 0;

    // For editing in the page's colour dialog

    virtual bool CanEditInDialog() const = 0;
    /// Opens the dialog that edits a swatch of the group: wxID_OK when `swatch` holds new values.
    virtual int EditInDialog(stSwatch& swatch) = 0;
    /// Whether that dialog asks for the colour's name alone.
    virtual bool EditsNameAlone() const = 0;
};

/// What the operator is told when a change of the colour of that name found that another operator had
/// deleted or renamed it.
wxString ColourGoneText(const wxString& name);

/// The first selected row of the list; -1 when none is selected.
long SelectedRow(SwatchRows& rows);
/// The record that a row shows; null past the rows.
stSwatch* RecordAt(SwatchRows& rows, long row);
/// The name of the colour of clear toner, which keeps its name and place.
inline constexpr auto ClearTonerName = "Clear";
/// Of a swatch name, as the dialogs take it.
inline constexpr size_t LongestSwatchName = 31;
