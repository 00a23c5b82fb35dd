#pragma once

#include "UIPlugins/Resources/SizeCatalog/SizeRows.h"
#include "main/AbstractFeatureView.h"
#include "util/ManagerListener.h"

#include <orvane/ui/IEventsZqListCtrl.h>

#include <memory>

class AUTLCheckBox;
class CZqListCtrl;
class DCToolBar;
class DCToolButton;
class SubstrateSizeDataTable;

/// Resources > Size Catalog: the server's named sizes, with their commands. The page never changes its rows
/// after a command: the catalogue reports each change, and the page then reads it again.
class SubstrateSizeView : public AbstractFeatureView, public IEventsZqListCtrl, private SizeRows
{
public:
    enum Id
    {
        AddId = 1,
        EditId = 2,
        DeleteId = 3,
        PublishId = 4,
        UnpublishId = 5,
        HideUnpublishedId = 7,
        FactoryResetId = 8,
        ExportId = 9,
        ExportAllId = 10,
        ExportSelectedId = 11,
        ImportId = 12
    };

    SubstrateSizeView(enumViewState state, Session* session, wxWindow* parent, int id);
    ~SubstrateSizeView() override;

    void Initialize() override;
    long Populate() override;
    void PrefChanged() override;
    bool OnLeaving() override { return true; }
    void CreateDefaultView() override;

    long OnUIEvent(enumZqListCtrlUIEventTypes type, long value) override;
    /// A drop of files on the list: the first JSON file among them is imported. False when none was taken.
    bool OnDropFiles(const wxArrayString& paths);

    /// The Dimensions column's text of a size in the operator's unit.
    wxString GetFormatedDisplayDimension(const wxString& dimensions, bool custom, const wxString& feedEdge,
                                         const wxString& unit) const;

    CZqListCtrl* List() const { return m_list; }
    DCToolButton* Button(int id) const;
    const SubstrateSizeDataTable* Table() const { return m_table.get(); }
    /// "Size Catalog" and " (Total: 25)".
    wxString CountText() const;

private:
    // SizeRows, for the work flows.
    std::vector<SubstrateSizeData> SelectedSizes() const override;
    wxWindow& Window() override { return *this; }
    SubstrateSizeManager& Sizes() override { return *m_sizeManager; }
    PaperCatalogManager* PaperCatalog() override { return m_paperCatalog; }
    void Reload() override;
    void FocusList() override;

    bool IsCatalogReadOnly() const;
    void CreateHeaderPanel(wxSizer& column);
    void CreateListView(wxSizer& column);
    void SetSubstrateSizeTable();
    /// Narrows the columns to the list's width where they do not fit, as far as their texts allow.
    void FitColumnsToRoom();
    void SelectSubstrateSizeListItem();
    void SortList();
    void RefreshAndSort();
    void UpdateCount();
    void EnableActions();
    void SelectListItem(long row);
    std::vector<bool> SelectedFlags() const;
    /// Selects the rows of those sizes, found as the catalogue knows them through a rename.
    void SelectSizes(const std::vector<SubstrateSizeData>& sizes);

    void OnColumnLClick(long column);
    void OnRightClick();
    void OnListCtrlLDblClick();
    void OnSubstrateChanged(int code);

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnAdd(wxCommandEvent& event);
    void OnEdit(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnPublish(wxCommandEvent& event);
    void OnUnpublish(wxCommandEvent& event);
    void OnFactoryReset(wxCommandEvent& event);
    void OnExport(wxCommandEvent& event);
    void OnMenuExport(wxCommandEvent& event);
    void OnMenuImport(wxCommandEvent& event);
    void OnSelectAll(wxCommandEvent& event);
    void OnCheckHideUnPublisheSizes(wxCommandEvent& event);

    SubstrateSizeManager* m_sizeManager = nullptr;
    PaperCatalogManager* m_paperCatalog = nullptr;
    DCToolBar* m_toolBar = nullptr;
    AUTLCheckBox* m_hideUnpublished = nullptr;
    CZqListCtrl* m_list = nullptr;
    bool m_importing = false; ///< a dropped file is being imported; another drop is refused meanwhile
    std::unique_ptr<SubstrateSizeDataTable> m_table; ///< outlives the list's last question: see the destructor
    ManagerListener<int> m_listener;                ///< last, so that it withdraws first
};
