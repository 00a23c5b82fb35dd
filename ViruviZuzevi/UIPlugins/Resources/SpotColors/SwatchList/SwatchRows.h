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
    /// Copies a row's colour to the server and into the list at `target`; 0 when the server took it.
    virtual long DuplicateRow(long source, long target) = 0;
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
};
