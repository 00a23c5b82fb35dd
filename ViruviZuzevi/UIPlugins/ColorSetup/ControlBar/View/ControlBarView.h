#pragma once

#include "UIPlugins/ColorSetup/ControlBar/BarRows.h"
#include "main/AbstractFeatureView.h"
#include "util/ManagerListener.h"

#include <orvane/managers/ControlBarManager.h>

#include <wx/arrstr.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include <memory>

class AUTLCheckBox;
class BarInfoPanel;
class CNComboBox;
class DCToolBar;
class DCToolButton;
class wxVListBoxExtended;

/// The "Control Bar" page: the server's bars, the details of the selected one, and the commands on them.
/// The commands themselves live beside it (BarDefinitionCommands, BarDeleteCommand, BarTransfer,
/// BarEditorHandOff) and see the page as BarRows.
class ControlBarView : public AbstractFeatureView, private BarRows
{
public:
    enum Ids : int
    {
        ListId = 3000,
        NewId = 3019,
        EditId = 3020,
        DuplicateId = 3021,
        DeleteId = 3022,
        PrintByDefaultId = 3024,
        ImportId = 3027,
        ExportId = 3028,
        MakeDefaultId = 3041,
        DefaultComboId = 3059,
        MenuEditId = 3060,
        MenuDuplicateId = 3061,
        MenuExportId = 3062,
        MenuDeleteId = 3063
    };

    ControlBarView(enumViewState state, Session* session, wxWindow* parent, int id);
    ~ControlBarView() override;

    void Initialize() override;
    long Populate() override;
    bool OnLeaving() override;
    void CreateDefaultView() override;

    const wxArrayString& BarNames() const override { return m_barNames; }
    /// The server names of the selected rows, in row order.
    wxArrayString GetSelectedControlBars() const;
    /// Refills the list; `index` is the row to select when the bar that was selected alone is gone, -1 for
    /// the last.
    void FillControlBarList(int index);
    /// Drops what the manager holds pending and shows the server's bars again.
    void ResetSession();

private:
    // BarRows, for the commands
    wxWindow& Window() override { return *this; }
    ControlBarManager& Manager() override { return *m_manager; }
    bool IsLegacyServer() const override { return m_isLegacy; }
    wxArrayString SelectedBars() const override { return GetSelectedControlBars(); }
    void FillList(int row) override { FillControlBarList(row); }
    void SelectAfterRefill(const wxString& name) override { m_selectedBarName = name; }
    void ShowSelection() override { ShowSelection(GetSelectedControlBars()); }
    void FocusList() override;
    void RefreshToolBar() override;
    [[nodiscard]] Saved Save(const wxString& failure) override
    {
        return SaveChanges([&] { return failure; });
    }
    [[nodiscard]] bool Save(const std::function<wxString()>& failure) override { return ApplyChanges(failure); }
    void Reload() override { ResetSession(); }

    /// Saves the manager's pending changes. A refusal is told to the operator, in `failure` when it is given,
    /// and the page stays modified.
    [[nodiscard]] bool ApplyChanges(const std::function<wxString()>& failure = {})
    {
        return SaveChanges(failure) == Saved::Yes;
    }
    /// ApplyChanges(), which tells apart a refusal that met another operator's change.
    [[nodiscard]] Saved SaveChanges(const std::function<wxString()>& failure);
    bool CanExportControlBars(const wxArrayString& names) const;
    void ResetButtonStatusOnSelect(const wxArrayString& names);
    /// Shows a bar in the information panel; an empty name clears it.
    void ShowDetails(const wxString& name);
    bool IsEditable() const { return !IsReadOnly(); }
    void CreateHeaderPanel();
    DCToolButton* AddCommandButton(int id, const wxString& label, const wxString& name, int picture, bool enabled);
    void SetHeader(size_t count);
    void SetAsDefault(int row);
    wxString RowText(size_t index, bool isDefault) const;
    /// Lists these bars, which it takes, anew.
    void MakeRows(wxArrayString& names, const wxString& defaultBar);
    /// Takes these bars when they are the listed ones but for some that have gone, and removes the rows of
    /// those alone. False when the bars are others.
    bool RemoveRowsOfGoneBars(wxArrayString& names, const wxString& defaultBar);
    void FillControlBarComboList();
    int ComboRow() const;
    void ShowSelection(const wxArrayString& names);
    void SizeToolBar();

    void OnBarsListBox(wxCommandEvent&);
    void OnNew(wxCommandEvent&);
    void OnEdit(wxCommandEvent&);
    void OnDuplicate(wxCommandEvent&);
    void OnDelete(wxCommandEvent&);
    void OnImport(wxCommandEvent&);
    void OnExport(wxCommandEvent&);
    void OnSetAsDefault(wxCommandEvent&);
    void OnCheckBarEnabled(wxCommandEvent&);
    void OnListboxRightClick(wxCommandEvent& event);
    void OnSelectAll(wxCommandEvent&);
    void OnSize(wxSizeEvent&);
    void OnControlBarComboBox(wxCommandEvent&);
    void OnRePopulateData();

    ControlBarManager* m_manager = nullptr;
    wxArrayString m_barNames;
    bool m_isLegacy = true;
    bool m_isModified = false;
    bool m_isPopulated = false;
    wxString m_selectedBarName;
    int m_comboSelection = -1;
    int m_defaultRow = -1; ///< the row that shows the default's mark
    std::unique_ptr<wxMenu> m_popupMenu;
    DCToolBar* m_toolBar = nullptr;
    wxVListBoxExtended* m_barList = nullptr;
    BarInfoPanel* m_infoPanel = nullptr;
    wxBoxSizer* m_mainSizer = nullptr;
    DCToolButton* m_newButton = nullptr;
    DCToolButton* m_duplicateButton = nullptr;
    DCToolButton* m_deleteButton = nullptr;
    DCToolButton* m_importButton = nullptr;
    DCToolButton* m_exportButton = nullptr;
    AUTLCheckBox* m_printByDefaultCheck = nullptr;
    DCToolButton* m_printByDefaultButton = nullptr;
    CNComboBox* m_defaultBarCombo = nullptr;
    DCToolButton* m_defaultBarButton = nullptr;
    /// Carries whether the server's bars changed.
    ManagerListener<bool> m_listener;
};
