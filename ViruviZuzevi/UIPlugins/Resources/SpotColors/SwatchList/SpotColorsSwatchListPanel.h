#pragma once

#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchAddFlow.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchClipboardFlow.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchColumns.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchDeleteFlow.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchDragDropFlow.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchEditFlow.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchListOwner.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchMoveFlow.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchRenameFlow.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchRevertFlow.h"

#include <orvane/colour/LmICC.h>

#include <wx/dnd.h>
#include <wx/panel.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class ProfilesListCtrl;
class wxListEvent;
class wxImageList;

wxDECLARE_EVENT(wxEVT_SPOTCOLORSWATCHDELETE, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_SPOTCOLORSWATCHPRINT, wxCommandEvent);

/// The colours of one group in a report list: a patch, the name, the colorants and the Lab values, in
/// columns that the operator arranges. It keeps its rows in the server's order; what changes the group is
/// done by the flows, which see the list as SwatchRows. The spot-colour page and the speciality-colours page
/// each have one.
class SpotColorsSwatchListPanel : public wxPanel, private SwatchRows
{
public:
    enum CommandId
    {
        ListId = 224,
        MoveDownId = 225,
        MoveUpId = 226,
        DuplicateId = 227,
        RevertId = 228,
        PrintId = 209,
        RenameId = 282,
        EditId = 283,
        OptimizerId = 292,
        AddSpotColorId = 204,
        AddSubstituteColorId = 205,
        FirstColumnCommand = 100,
        DeleteColumnCommand = 100,
        MoveColumnLeftCommand = 101,
        MoveColumnRightCommand = 102,
        FirstAddColumnCommand = 103,
        LastColumnCommand = 200
    };

    /// `speciality` chooses the speciality colours' layout key and rules.
    SpotColorsSwatchListPanel(wxWindow* parent, SwatchListOwner& owner, bool speciality);
    ~SpotColorsSwatchListPanel() override;

    // Columns

    /// Binds the manager, shows the stored layout and rebuilds the list.
    void SetSpotColorMgrPtr(SpotColorsManager* manager);
    void SetDefaultColumnInfo();
    /// Renames the colorant column after the output profile's colour mode; true when it did.
    bool HandleColorantColumnMismatch();
    void SetClearTonerView(bool on);
    void SetCustomRedTonerView(bool on) { m_customRed = on; }
    /// The shown columns with their present widths.
    void GetDisplayColumnInfo(std::vector<SCColumnInfo>& columns) const;
    /// The normal layout, also while the clear-toner view shows its own.
    void GetNonClearTonerColumnInfo(std::vector<SCColumnInfo>& columns) const;
    const SwatchColumns& Columns() const { return m_columns; }
    /// Remembers the width of a column, shown or hidden, for the next rebuild; an empty name is the patch.
    void SaveColumnWidth(const wxString& name, int width) { m_columns.SaveWidth(name, width); }
    /// The width last remembered for a column; the default width for a name the list does not offer.
    int RetrieveColumnWidth(const wxString& name) const { return m_columns.Width(name); }
    /// Follows the drag of the title under the pressed button. After a move, `from` gets the column and `to`
    /// the border it was dropped on; after a removal `to` gets -1. False when the columns stayed as they were.
    bool doColumnDragAndDrop(int* from, int* to);

    // Rows

    /// Takes the records over and shows them.
    void SetData(std::vector<stSwatch*>& swatches, bool substituteGroup);
    void ClearData();
    void RecreateList();
    void SetCurrentSelectedOutProfile(const wxString& outputProfileId)
    {
        m_outputProfileId = outputProfileId;
    }
    void SetCurrentSelectedColorProfile(stProfile* group) { m_group = group; }
    stProfile* GetCurrentSelectedColorProfile() const { return m_group; }
    /// Selects, focuses and shows a row; past the end, the last.
    void SelectIndexInList(long row);
    /// Shows the selected swatch beside the list now, rather than once the events of a change of selection
    /// have come: a page that changes at once is then drawn once.
    void ShowSelectionNow();
    /// The first selected row's record; null when none is selected.
    stSwatch* GetSelectedSwatch() const;
    std::vector<stSwatch*> GetSelectedSwatches() const;
    const std::vector<std::unique_ptr<stSwatch>>& Swatches() const { return m_swatches; }
    void GetAllSwatchesNames(wxArrayString& names) const;
    ProfilesListCtrl& List() const { return *m_list; }
    /// Recolours the patches after the monitor compensation has changed.
    void ApplyMonitorCompensation(bool on);

    // Names

    /// With `ownName`, the selected swatch may keep its name.
    bool IsUniqueColorName(const wxString& name, bool ownName) const;
    /// The name, or a form with " copy " and a number that no listed swatch has.
    wxString GetUniqueColorName(const wxString& name) const override;
    /// The base and the next number, such as "Untitled 0", made unique.
    wxString CreateNewColorName(const wxString& base);
    int& NewColorNameCounter() { return m_newNameCounter; }

    // Commands, carried out by the flows

    /// Adds a copy of `swatch` at the selected row, or at the end, and reads the group again; 0 on success.
    [[nodiscard]] long AddSwatch(const stSwatch* swatch) { return m_add.Add(swatch); }
    void DeleteSwatch(bool confirm) { m_delete.DeleteSwatch(confirm); }
    /// Reverts the selected swatch on the server and gives its factory values, which the row shows too.
    /// False, with `out` untouched, when the server refuses.
    [[nodiscard]] bool GetSpotColorRevertFactory(stSwatch& out) { return m_revert.RevertForDialog(out); }
    void OnMoveUp(wxCommandEvent&) { m_move.MoveUp(); }
    void OnMoveDown(wxCommandEvent&) { m_move.MoveDown(); }
    /// Starts the in-place editor on the selected swatch's name.
    void StartRename() { m_rename.StartRename(); }
    /// Hands the selected swatches to the suite's optimizer, after the page has let the server go. False,
    /// with nothing done, when the suite has none or nothing is selected.
    bool EditInOptimizer();

private:
    void CreateDefaultView();
    void BindEvents();
    /// Keeps the normal layout, with the widths last used, for the next visit and the next start: at once,
    /// since a page that closes with the application finds its session gone.
    void StoreLayout();

    // SpotColorsSwatchListPanel.cpp: rows
    void InsertItemInList(long row, const stSwatch* swatch);
    void CompleteRow(wxUIntPtr data, std::vector<wxListItem>& cells);
    SwatchColumnKind KindOfColumn(size_t column) const;
    /// Takes the values of the same colours into the rows that show them; false when they differ.
    bool KeepRows(std::vector<stSwatch*>& swatches, bool substituteGroup);
    void InsertRows();
    /// A column without a stored width takes that of its title or its widest text, as far as the list allows.
    void FitUnstoredColumns();
    void SetICCProfiles();
    void ReleaseICCProfiles();
    wxColour GetSwatchRGBColor(const stSwatch& swatch) const;
    wxColour PatchColour(const stSwatch& swatch) const;
    int PatchImage(const stSwatch& swatch) const;
    /// The texts that the rows' values are written with under the current output profile.
    struct RowTexts
    {
        wxString mode;
        wxString outputId;
        std::vector<wxString> letters; ///< of each colorant, in the order of the mode
        wxString labSeparator;
    };
    const RowTexts& Texts();
    wxString ColorantText(const stSwatch& swatch);
    wxString LabText(const float* lab);
    void OnSwatchSelected(stSwatch* swatch);
    void OnSwatchSelection();
    void RefreshCountAndDate() override;
    void RefreshDate() override;
    wxString Caption() const override;
    bool IsReadOnly() const override { return m_owner.IsViewReadOnly(); }
    bool IsFactoryGroup() const override;
    bool IsSuperImpose() const override;

    // SwatchRows, for the work flows
    wxWindow& Window() override { return *this; }
    ProfilesListCtrl& Rows() const override { return *m_list; }
    std::vector<std::unique_ptr<stSwatch>>& Records() override { return m_swatches; }
    SpotColorsManager* Manager() const override { return m_manager; }
    stProfile* Group() const override { return m_group; }
    const wxString& OutputProfileId() const override { return m_outputProfileId; }
    bool CanDragRows() const override;
    void ShowRecord(long row) override;
    void ReloadGroup(long row) override;
    int NameColumn() const override;
    void ShowMovedRow(long from, long to) override;
    void SelectRow(long row) override { SelectIndexInList(row); }
    bool IsSubstituteGroup() const override { return m_substituteGroup; }
    bool IsClearTonerView() const override { return m_columns.IsClearTonerView(); }
    bool IsSpeciality() const override { return m_speciality; }
    void DeleteSelectedRows() override { DeleteSwatch(false); }
    int AskPrefixAndSuffix(const wxString& groupId, wxString& prefix, wxString& suffix) override
    {
        return m_owner.GetPrefixAndSuffix(m_outputProfileId, groupId, prefix, suffix);
    }
    void InsertRows(long row, std::vector<std::unique_ptr<stSwatch>> records) override;
    void RebuildRows() override;
    void NoRowsLeft() override;
    void RowsArrived() override;
    bool CanEditInDialog() const override { return m_owner.CanEditInDialog(); }
    int EditInDialog(stSwatch& swatch) override { return m_owner.EditSwatchInDialog(swatch); }
    bool EditsNameAlone() const override { return m_owner.EditsNameAlone(); }

    // The column menu and widths
    void OnColRightClick(wxListEvent& event);
    void OnColMenuClick(wxCommandEvent& event);
    void OnColEndResize(wxListEvent& event);
    void OnListColClick(wxListEvent& event);
    /// The widths of the list as it is shown, into the memory that a rebuild takes them from.
    void RememberShownWidths();

    // The commands of the rows
    void OnDelete(wxCommandEvent& event);
    void OnSwatchDelete(wxCommandEvent& event);
    void OnSwatchPrint(wxCommandEvent& event);
    void OnSwatchSelectionChanged(wxListEvent& event);
    void OnSwatchFocusChanged(wxListEvent& event);

    // The clipboard's and the drag's commands, carried out by their flows
    void OnCopy(wxCommandEvent&) { m_clipboard.CopyToClipboard(false); }
    void OnCut(wxCommandEvent&) { m_clipboard.CopyToClipboard(true); }
    void OnPaste(wxCommandEvent&) { m_clipboard.Paste(); }
    void OnUpdateCopy(wxUpdateUIEvent& event) { event.Enable(m_clipboard.CanCopy()); }
    void OnUpdateCut(wxUpdateUIEvent& event) { event.Enable(m_clipboard.CanCut()); }
    void OnUpdatePaste(wxUpdateUIEvent& event) { event.Enable(m_clipboard.CanPaste()); }
    void OnBeginDragSwatch(wxListEvent&) { m_dragDrop.BeginDrag(); }

    // The menus
    void OnSwatchContextMenu(wxListEvent& event);
    /// Whether the first selected colour is one that offers no menu: a speciality group's built-in colour,
    /// "Clear" in the clear-toner view, or "Custom Red".
    bool SelectedSwatchHasNoMenu() const;
    /// With several rows selected, leaves on only what acts on all of them.
    void NarrowMenuToSelection(wxMenu& menu, bool readOnly, bool factory, bool superimpose) const;
    void OnListEmptyRightClick(wxListEvent& event);
    void OnListEmptyLeftClick(wxListEvent& event);
    void OnAddColor(wxCommandEvent& event);
    void OnSwatchMenuOptimizerEdit(wxCommandEvent& event);
    /// Whether "Clear" is among the selected rows; a selected row without a record ends the look.
    bool IsSelectedSwatchesContainClearToner() const;

    SwatchListOwner& m_owner;
    const bool m_speciality;
    ProfilesListCtrl* m_list = nullptr;
    wxImageList* m_images = nullptr;
    SpotColorsManager* m_manager = nullptr;
    stProfile* m_group = nullptr;
    wxString m_outputProfileId;
    std::vector<std::unique_ptr<stSwatch>> m_swatches;
    SwatchColumns m_columns;
    int m_clickedColumn = -1;
    bool m_substituteGroup = false;
    bool m_customRed = false;
    int m_newNameCounter = 0;
    // The work flows, which see the list as SwatchRows
    SwatchClipboardFlow m_clipboard{*this};
    SwatchDeleteFlow m_delete{*this};
    SwatchAddFlow m_add{*this};
    SwatchDragDropFlow m_dragDrop{*this, m_add};
    SwatchRenameFlow m_rename{*this};
    SwatchEditFlow m_edit{*this, m_rename};
    SwatchRevertFlow m_revert{*this};
    SwatchMoveFlow m_move{*this};
    bool m_selectionShowPending = false; ///< the selected swatch is to be shown once the events have come
    std::vector<SwatchColumnKind> m_kinds; ///< of the shown columns, from the last rebuild
    // The rows are completed through these, which stay open for as long as the rows show their colours.
    LmICCInstance* m_monitorProfile = nullptr;
    LmICCInstance* m_outputProfile = nullptr;
    // What they point into: each profile that was opened, with the transforms it has made, so that a switch
    // back to an output profile or a refill under the same ones converts at once. An exported file holds one
    // profile for as long as it is there, and a new export is a file of another name.
    std::optional<RowTexts> m_texts; ///< found again as the profiles are
    wxString m_monitorPath;
    LmICCInstancePtr m_openedMonitor;
    std::map<wxString, LmICCInstancePtr> m_openedOutputs;
};
