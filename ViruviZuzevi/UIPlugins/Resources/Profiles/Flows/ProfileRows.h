#pragma once

// What a work flow of the profile panel may do with the lists: the narrow side of the panel that each flow
// class is given, with the manager and the window that parents its dialogs. The panel is its one
// implementation; the flows know nothing else of it.

#include "UIPlugins/Resources/Profiles/Rules/ProfileKinds.h"
#include "UIPlugins/Resources/Profiles/Rules/SelectionRules.h"

#include <orvane/managers/ProfilesManager.h>
#include <wx/window.h>

#include <optional>
#include <vector>

class ProfileRows
{
public:
    virtual ~ProfileRows() = default;

    /// The parent of the flows' dialogs and message boxes.
    virtual wxWindow& Window() = 0;
    virtual ProfilesManager& Manager() = 0;
    /// The columns that this server has.
    virtual const ColumnFeatures& Features() const = 0;

    // Rows: a list, row or column that does not exist is passed over.

    /// -1 once the profile has gone.
    virtual long RowOf(const ListedProfile& profile) const = 0;
    /// What a row's cell shows for the profile.
    virtual wxString CellText(stProfile& profile, ProfileColumn column) const = 0;
    /// Writes every row of the kind again from the manager's records.
    virtual void RefreshRows(enumProfileType kind) = 0;
    virtual void RefreshCell(enumProfileType kind, long row, ProfileColumn column) = 0;
    virtual void RefreshColumn(enumProfileType kind, ProfileColumn column) = 0;
    /// Lists a profile that the server has just added at this row of its kind.
    virtual void AddRow(enumProfileType kind, long row) = 0;
    /// Takes the row of a profile that the server no longer has off its list, with the links' cells.
    virtual void DeleteRow(enumProfileType kind, long row, const wxString& id) = 0;
    /// Shows the links that use a profile under its new description.
    virtual void UpdateLinksAfterRename(const ListedProfile& profile) = 0;

    // Selection

    /// In the order of the groups and their rows.
    virtual std::vector<ListedProfile> Selected() const = 0;
    virtual std::optional<ListedProfile> FirstSelected() const = 0;
    virtual void SelectOnly(enumProfileType kind, long row) = 0;
    /// Moves the keyboard focus to the list of the kind.
    virtual void FocusList(enumProfileType kind) = 0;
    /// The number of rows of the kind's list; 0 when there is none.
    virtual long RowCount(enumProfileType kind) const = 0;
    /// The kind of the first group; None without groups.
    virtual enumProfileType FirstKind() const = 0;
    /// Brings the tool bar, the details and the profile count up to the lists.
    virtual void UpdateActions() = 0;
    virtual void UpdateDetails(stProfile* profile) = 0;

    /// Shows an error box. False when the server went while it was open.
    virtual bool ReportError(const wxString& message) = 0;
};
