#pragma once

// What a work flow of the Spot Colors page may do with the page: the narrow side that each flow class is
// given, with the manager and the window that parents its dialogs. The page is its one implementation; the
// flows know nothing else of it.

#include <orvane/managers/SpotColorsManager.h>
#include <wx/string.h>

class DCToolButton;
class ProfilesListCtrl;
class SpotColorsProfileInfoPanel;
class SpotColorsSwatchListPanel;
class wxWindow;

class SpotGroupRows
{
public:
    virtual ~SpotGroupRows() = default;

    /// The parent of the flows' dialogs and message boxes.
    virtual wxWindow& Window() = 0;
    /// Null until the page has been filled, and again once it has been left.
    virtual SpotColorsManager* Manager() const = 0;
    /// A limited login, or a feature that another user holds: nothing may change.
    virtual bool ReadOnly() const = 0;
    /// The name of this server's session, for what is remembered on this computer.
    virtual wxString ServerKey() const = 0;

    // The output profile

    /// Empty when none is chosen.
    virtual wxString OutputProfileId() const = 0;
    /// "CMYK", "CMYKOG"...: one letter for each colorant of the chosen output profile.
    virtual wxString OutputColorMode() = 0;

    // The group list: a row that does not exist is passed over

    virtual ProfilesListCtrl& Groups() = 0;
    /// -1 without a selection.
    virtual long SelectedGroupRow() const = 0;
    /// The record of a row; null for a row that does not exist.
    virtual stProfile* GroupAt(long row) const = 0;
    /// The place in the manager's order of a row; past the last row, the end.
    virtual long ManagerRow(long row) const = 0;
    virtual bool GroupListHasFocus() const = 0;
    /// Selects this one row.
    virtual void SelectIndexInList(long row) = 0;
    /// Lists the groups again from the manager, and selects `select` unless it is negative.
    virtual void RefreshGroups(long select) = 0;
    /// Shows the colours of the selected group, when it or the output profile has changed.
    virtual void ShowSelectedGroup() = 0;
    /// Shows the colours of the selected group again, as the server holds them now.
    virtual void ReloadSelectedGroup() = 0;

    // What the shown group is

    /// The server puts its clear-toner group first, and that group keeps its place.
    virtual bool IsClearTonerMode() const = 0;
    virtual bool IsSubstituteGroup() const = 0;
    virtual bool IsClearTonerGroup() const = 0;
    virtual bool IsCustomRedGroup() const = 0;
    /// A factory group, or no group at all.
    virtual bool IsFactoryGroup() const = 0;

    // The page's other parts

    virtual SpotColorsSwatchListPanel& Swatches() = 0;
    virtual SpotColorsProfileInfoPanel& Info() = 0;
    /// A tool of the page's bar; null for one it does not have.
    virtual DCToolButton* Tool(int id) const = 0;
    /// The command that follows acts on the group list when it has the focus, else on the swatch list when
    /// it has a selected colour.
    virtual void SetSameSwatchListSelected() = 0;
    /// Asks for a prefix and suffix of the group's colour names; wxID_ABORT when the server went meanwhile.
    virtual int GetPrefixAndSuffix(const wxString& outputProfileId, const wxString& groupId, wxString& prefix,
                                   wxString& suffix) = 0;
};
