#pragma once

#include <wx/scrolwin.h>

#include <vector>

class PairControl;
class Session;
class SubstrateSizeManager;
class VirtualPrinterData;
class VirtualPrinterManager;
class WorkflowsBkgSettingPanel;
class WorkflowsSettingBarPanel;

/// The read-only settings of the virtual printer that is selected: a bar with its name, a summary of its
/// description and options, and the list of the settings that set it apart from the server's defaults.
class VirtualPrinterPropertiesPanel : public wxScrolledWindow
{
public:
    /// The size catalogue may be null.
    VirtualPrinterPropertiesPanel(VirtualPrinterManager* manager, SubstrateSizeManager* sizeManager,
                                  Session* session, wxWindow* parent, int id);

    void SetVirtualPrinterManager(VirtualPrinterManager* manager) { m_manager = manager; }
    /// Shows nothing.
    void Clear();
    /// Shows the printer; without a manager the panel keeps what it showed.
    void RefreshData(const VirtualPrinterData& record);

    WorkflowsSettingBarPanel* SettingBar() const { return m_settingBar; }
    WorkflowsBkgSettingPanel* SummaryBox() const { return m_summaryBox; }
    PairControl* SettingsList() const { return m_pairList; }

private:
    void CreateSettingNamePanel();
    void CreateJobSettingsPanel();
    void FillSettingsList(const VirtualPrinterData& record, struct SettingsDisplay& display);
    void FillSettingBar(const VirtualPrinterData& record);
    void FillSummaryBox(const VirtualPrinterData& record, const SettingsDisplay& display);
    wxString PreflightPreset(const VirtualPrinterData& record) const;

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnShowAllSettingBar(wxCommandEvent& event);

    wxBoxSizer* m_mainSizer = nullptr;
    PairControl* m_pairList = nullptr;
    VirtualPrinterManager* m_manager;
    SubstrateSizeManager* m_sizeManager;
    WorkflowsSettingBarPanel* m_settingBar = nullptr;
    WorkflowsBkgSettingPanel* m_summaryBox = nullptr;
    wxColour m_borderColour;
    Session* m_session;
};
