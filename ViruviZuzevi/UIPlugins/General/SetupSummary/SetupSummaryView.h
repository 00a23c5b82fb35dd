#pragma once

#include "main/AbstractFeatureView.h"

class DCToolBar;
class DCToolButton;
class SetupSummaryManager;
class SetupSummaryPairControl;
class wxVListBoxExtended;

/// The Server Configuration page: the sections of a server's configuration, and the keys of the chosen one.
class SetupSummaryView : public AbstractFeatureView
{
public:
    using AbstractFeatureView::AbstractFeatureView;

    void CreateDefaultView() override;
    /// Leaves the page as it is while it is not shown.
    long Populate() override;
    /// The next visit starts again at the first section.
    bool OnLeaving() override;

private:
    void CreateToolBar();
    void CreateGroupList();
    void CreatePairList();
    bool PrintsLocally() const;
    bool IsInView() const;
    void FillGroupList();
    /// Gives the keys and values the room first.
    void FitGroupList();
    wxString SelectedKey() const;
    void ShowSection(const wxString& key, bool completeSummary);
    void PrintWithDialog();
    void ReportRefusedPrint();

    void OnSetupListBox(wxCommandEvent& event);
    void OnExport(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);

    SetupSummaryManager* m_pSetupSummaryManager = nullptr; ///< null until the first fill
    DCToolBar* m_pToolBar = nullptr;
    DCToolButton* m_pPrintButton = nullptr;
    wxVListBoxExtended* m_pGroupList = nullptr;
    SetupSummaryPairControl* m_pPairList = nullptr;
    int m_smallestGroupListWidth = 0; ///< room for the widest section name
};
