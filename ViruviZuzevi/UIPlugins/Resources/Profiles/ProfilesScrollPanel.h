#pragma once

#include "UIPlugins/Resources/Profiles/Dialogs/OverwriteQuestion.h"
#include "UIPlugins/Resources/Profiles/Flows/DragDropFlow.h"
#include "UIPlugins/Resources/Profiles/Flows/FlowResults.h"
#include "UIPlugins/Resources/Profiles/Flows/ProfileRows.h"
#include "UIPlugins/Resources/Profiles/ProfileDrop.h"
#include "UIPlugins/Resources/Profiles/Rules/ProfileKinds.h"
#include "UIPlugins/Resources/Profiles/Rules/SelectionRules.h"

#include <orvane/framework/Session.h>
#include <wx/listbase.h>
#include <wx/menu.h>
#include <wx/scrolwin.h>

#include <functional>
#include <memory>
#include <optional>

struct FileProfileData;

class CollapseButton;
class ProfilesListCtrl;
class ProfilesView;
class Replacement;
struct LinkPair;

/// The selection has changed. The panel queues it to itself; the type is its own, not a number that the
/// toolkit hands out too.
wxDECLARE_EVENT(wxEVT_UPDATE_ACTIONS, wxCommandEvent);

/// The profiles of one kind: a title that opens and closes a list.
struct stProfileScrollItem
{
    enumProfileType kind;
    wxString title;
    CollapseButton* button;
    ProfilesListCtrl* list;
    std::vector<ProfileColumn> columns;
    bool open = false;
};

/// The server's profiles, in one list for each kind, and the work flows that change them.
///
/// Row i of a list shows the manager's profile i of that kind, and cells are written from the manager's
/// records, never from what was asked of it. Changes made elsewhere keep arriving while a dialog is open, so
/// a work flow holds on to records, which outlive their profiles, and looks up the row again after each
/// dialog.
///
/// The work flows are classes of their own (Flows/), which see the panel only as their ProfileRows; the panel
/// keeps the lists and hands each command to its flow.
class ProfilesScrollPanel : public wxScrolledWindow, private ProfileRows
{
public:
    static constexpr int FirstButtonId = 400;
    static constexpr int FirstListId = 500;

    /// The commands of the context menu.
    enum MenuId
    {
        ExportId = 211,
        DeleteId = 212,
        EditId = 213,
        SettingsId = 214,
        InspectId = 215,
        ProfileEditorId = 217,
        CompareId = 218,
        EditWithId = 219
    };

    explicit ProfilesScrollPanel(ProfilesView* view, int id = wxID_ANY);
    ~ProfilesScrollPanel() override;

    /// Replaces the groups with those of this server, opens the first and selects its first row.
    void Populate(Session* session, ProfilesManager* manager);

    const std::vector<stProfileScrollItem>& GetGroups() const { return m_groups; }
    /// Null when the server has no such kind.
    ProfilesListCtrl* GetListCtrl(enumProfileType kind) const;
    int GetProfilesCount() const;
    /// The height of all titles and open lists.
    int CalculateVitualHeight() const;

    // Selection

    /// In the order of the groups and their rows.
    std::vector<ListedProfile> GetSelectedProfiles() const;
    /// The name of the first selected profile of a kind; empty for none.
    wxString GetListSelection(enumProfileType kind) const;
    std::unique_ptr<wxMenu> CreateContextMenu() const;

    // Events

    /// Shows a change that was made elsewhere.
    void ApplyChange(ProfileChangeNotice notice);

    // DragDrop

    /// Has the files imported once the toolkit's drop handler has returned.
    void SendImportEvent(const ProfileDragData& drop);
    /// Exports the selected profiles to temporary files, in place of those of the last drag.
    wxArrayString ExportForDrag();

    // Import

    /// Imports a file that has been read, after a question if its description is taken. False unless it was
    /// imported.
    bool ImportProfileWorkflow(enumProfileType kind, const FileProfileData& file);

    // Export

    /// Asks for a folder, with this message, and exports the selected profiles into it.
    void ExportWorkflow(const wxString& message);
    /// False when the server went meanwhile. Files that fail are reported and passed over.
    bool ExportSelectedProfile(const wxString& folder);
    /// A temporary copy of the selected profile, which lasts until the next call; empty on failure.
    wxString GetKVRSExportedProfileViewPath();

    // Delete, and renaming in place

    void DeleteSelectedProfile();
    /// Handlers for renaming in place. The lists are made without label editing, so they are not bound.
    void OnStartLabelEdit(wxListEvent& event);
    void OnEndLabelEdit(wxListEvent& event);

    // Settings

    /// Runs the settings dialog of the first selected profile.
    void OnSettings();

    // Save

    /// Opens the curve editor on the first selected profile.
    void EditProfile();
    /// The same with the profiling suite's editor.
    void KVRSEditProfile();
    /// Asks where edited curves are to go and saves them. With `Saved`, `*saved` is the profile that has
    /// them.
    SaveResult SaveColorEditor(stProfile* profile, const s_color_dataset* dataSet, stProfile** saved);
    /// Asks under which description a profile is to be saved. With `Saved` the caller goes on and saves: into
    /// `copy` if one was made, which is null otherwise.
    SaveResult SaveLockedProfileWorkflow(stProfile* profile, stProfile*& copy);
    /// The same for a paper white, which always goes into a copy: `Saved` when one was made.
    SaveResult SaveLockedPaperSimProfileWorkflow(stProfile* profile, stProfile*& copy);

    // PaperSimulation

    /// Has the operator edit the paper white of a pair of profiles, and saves it. For a locked profile it
    /// goes into a copy, and `created` tells whether one was made.
    PaperResult PaperSimulationWorkflow(stProfile* simulation, stProfile* output, bool& created);

protected:
    /// A list may be taller than the panel; its focused row is scrolled into view instead.
    bool ShouldScrollToChildOnFocus(wxWindow*) override { return false; }

private:
    void Initialize();
    void AddGroup(enumProfileType kind);
    const stProfileScrollItem* FindGroup(enumProfileType kind) const;
    void ExpandCollapse(size_t group, bool open);
    int GetListCtrlHeight(const stProfileScrollItem& group) const;
    int HeightOf(const stProfileScrollItem& group) const;
    std::vector<int> ComputeListCtrlSize() const;
    void UpdateLayout();
    void FitColumns();
    void OnSize(wxSizeEvent& event);
    void OnButtonEvent(wxCommandEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnListItemFocused(wxListEvent& event);
    void OnColBeginDrag(wxListEvent& event);
    // What the work flows see of the panel

    wxWindow& Window() override { return *this; }
    ProfilesManager& Manager() override { return *m_manager; }
    const ColumnFeatures& Features() const override { return m_features; }
    bool ReportError(const wxString& message) override;
    std::vector<ListedProfile> Selected() const override { return GetSelectedProfiles(); }
    void DeleteRow(enumProfileType kind, long row, const wxString& id) override
    {
        DeleteProfileFromList(kind, row, id);
    }
    void UpdateLinksAfterRename(const ListedProfile& profile) override { UpdateDeviceLinkAfterRename(profile); }
    void FocusList(enumProfileType kind) override;
    long RowCount(enumProfileType kind) const override;
    enumProfileType FirstKind() const override;
    void UpdateDetails(stProfile* profile) override { UpdateDetailsPanel(profile); }
    void AddRow(enumProfileType kind, long row) override { AddProfileToList(kind, row); }

    // Rows. A list, row or column that does not exist is passed over.

    /// -1 once the profile has gone.
    long RowOf(const ListedProfile& profile) const override;
    wxString CellText(stProfile& profile, ProfileColumn column) const override;
    wxString LinkCellText(enumProfileType kind, const wxString& id) const;
    void InsertRow(const stProfileScrollItem& group, long row, stProfile& profile);
    void AddProfileToList(enumProfileType kind, long row);
    void DeleteProfileFromList(enumProfileType kind, long row, const wxString& id);
    void SetCell(enumProfileType kind, long row, ProfileColumn column, const wxString& text);
    void RefreshCell(enumProfileType kind, long row, ProfileColumn column) override;
    void RefreshColumn(enumProfileType kind, ProfileColumn column) override;
    void RefreshRows(enumProfileType kind) override;
    void SetProfileIcon(enumProfileType kind, long row);
    void SetLinkSide(const wxArrayString& links, enumProfileType kind, const wxString& id);
    void UpdateDeviceLinkAfterInsert(const ListedProfile& profile);
    void UpdateDeviceLinkAfterRename(const ListedProfile& profile);
    void UpdateDeviceLinkAfterDelete(enumProfileType kind, const wxString& id);

    // Selection

    void BindSelectionEvents();
    std::optional<ListedProfile> FirstSelected() const override;
    void SelectOnly(enumProfileType kind, long row) override;
    void SetSpecialSelection(bool on);
    void QueueUpdateActions();
    void UpdateActions() override;
    void UpdateDetailsPanel(stProfile* profile);
    void OnListSelectionChanged(wxListEvent& event);
    void OnListItemActivated(wxListEvent&) { OnSettings(); }
    void OnListItemRClick(wxListEvent& event);
    void OnSettingsMenu(wxCommandEvent&) { OnSettings(); }
    void OnEditMenu(wxCommandEvent&) { EditProfile(); }
    void OnKVRSQelProfileEditorMenu(wxCommandEvent&) { KVRSEditProfile(); }
    void OnExportMenu(wxCommandEvent&) { ExportWorkflow({}); }
    void OnDeleteMenu(wxCommandEvent&) { DeleteSelectedProfile(); }
    void OnKVRSInpectMenu(wxCommandEvent& event);
    void OnKVRSCompareProfilesMenu(wxCommandEvent& event);

    // Events

    using Notice = ProfileChangeNotice;
    void AddProfileEvent(enumProfileType kind, const Notice& notice);
    void DeleteProfileEvent(enumProfileType kind, const Notice& notice);
    void RenameProfileEvent(enumProfileType kind, const Notice& notice);
    void DefaultProfileEvent(enumProfileType kind, const Notice& notice);
    void OutputCalibrationEvent(enumProfileType kind, const Notice& notice);
    void OutputPressColorModeEvent(enumProfileType kind, const Notice& notice);
    void AppearInDriverEvent(enumProfileType kind, const Notice& notice);
    void DeviceLinkSourceEvent(enumProfileType kind, const Notice& notice);
    void DeviceLinkOutputEvent(enumProfileType kind, const Notice& notice);

    // DragDrop

    void OnProfileDrop(wxThreadEvent& event);
    void OnListItemBeginDrag(wxListEvent& event);

    // Save

    void RunColorEditor(const ListedProfile& profile);

    ProfilesView& m_view;
    wxWindow* m_content; ///< the parent of the groups
    Session* m_session = nullptr;
    ProfilesManager* m_manager = nullptr;
    ColumnFeatures m_features;
    std::vector<stProfileScrollItem> m_groups;
    /// Until the operator sizes a column, the columns share the panel's width.
    bool m_fitColumns = true;
    bool m_updateQueued = false;
    DragDropFlow m_dragDrop;
    wxString m_suiteViewFile;
};
