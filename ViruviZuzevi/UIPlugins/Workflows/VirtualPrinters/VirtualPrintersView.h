#pragma once

#include "UIPlugins/Workflows/VirtualPrinters/Commands/VirtualPrinterRows.h"
#include "UIPlugins/Workflows/VirtualPrinters/VirtualPrinterButtons.h"
#include "main/AbstractFeatureView.h"
#include "util/ManagerListener.h"
#include "util/ZAZE_SavvyThread.h"

#include <orvane/managers/IPDSHelper.h>

#include <mutex>
#include <wx/timer.h>

#include <memory>

class DCToolBar;
class DCToolButton;
class JobPresetsManager;
class SubstrateSizeManager;
class VirtualPrinterCommands;
class VirtualPrinterData;
class VirtualPrinterManager;
class VirtualPrinterPropertiesPanel;
class wxStaticBitmap;
class wxStaticText;
class wxVListBoxExtended;

/// The Virtual Printers page: the server's virtual printers beside the settings of the selected one, with
/// the commands that make, change, publish and delete them. It follows the server's changes through a
/// worker of its own, which refreshes only the manager while the page is not on screen.
class VirtualPrintersView : public AbstractFeatureView, private VirtualPrinterRows
{
public:
    VirtualPrintersView(enumViewState state, Session* session, wxWindow* parent, int id);
    ~VirtualPrintersView() override;

    void Initialize() override;
    long Populate() override;
    void PrefChanged() override;
    void CreateDefaultView() override;

    void FillSettingsData();
    void ConfigureVirtualPrinterList();
    void RefreshSettingsUI() override;
    void UpdateButtons() override;
    void SetVirtualPrinterCount(int count);
    /// Fills the menu of a drop-down button (New on IPDS servers, IPDS Settings); false for other ids.
    bool GetMenu(int const& id, wxMenu& menu);

    // The event worker's side.

    /// Records a change and wakes or starts the worker. For any thread.
    void UpdateVPEvent();
    /// Takes the flag of a change that came during a pass. For the worker.
    bool IsVPEventAvailable();
    /// One pass: has the interface thread repaint the page, or brings the manager's data up to date where it
    /// asked for that. For the worker.
    void ProcessVPEvent();
    /// The page is not in sight, or the job center stands over it. For the interface thread.
    bool IsOutOfSight() const;
    void RefreshAll() override;
    void UpdateNotifications();

    const wxString& SelectedName() const override { return m_selectedVPName; }
    VirtualPrinterManager* Manager() const override { return m_pVPManager; }
    JobPresetsManager* JobPresets() const override { return m_pJobPresetsManager; }
    void SetDefaultIpdsName(const wxString& name) override { m_defaultIPDSVPName = name; }
    DCToolButton* ToolButton(vpButtons key) const;
    VirtualPrinterPropertiesPanel* PropertiesPanel() const { return m_pPropertiesPanel; }
    wxVListBoxExtended* List() const { return m_pVPList; }

private:
    // What the commands see of the page.
    wxWindow& Window() override { return *this; }
    Session* PrinterSession() const override { return m_session; }
    std::recursive_mutex& CommandMutex() override { return m_commandMutex; }
    wxString SelectedRowName() const override;
    bool IsToolEnabled(vpButtons tool) const override;
    wxWindow* DefaultsButton() const override { return m_pSetDefaultsButton; }
    void FocusList() override;
    void ShowPrinterSettings(const VirtualPrinterData& printer) override;

    /// What a change of the server means for this page.
    enum class Change
    {
        DefaultIpds,
        Ipds,
        Printers
    };

    void CreateHeaderPanel(wxSizer* sizer);
    void CreateToolButtons();
    void CreateFooter(wxSizer* sizer);
    bool OnGetMenuCallback(int const& id, wxMenu* menu);
    void FillIPDSSettingsMenu(wxMenu& menu);
    ButtonSituation Situation() const;
    void ApplyButtonStates(const ButtonStates& states);
    void PopUpUnder(vpButtons key, int menuId);
    Change Heard(void* event);

    void OnListItemSelected(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnRButtonClicked(wxCommandEvent& event);
    void OnIPDSMenu(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnRePopulateData(wxCommandEvent& event);
    void OnDefaultIPDSChange(wxCommandEvent& event);
    void OnNewDropDown(wxCommandEvent& event);
    void OnIPDSSettings(wxCommandEvent& event);

    wxVListBoxExtended* m_pVPList = nullptr;
    VirtualPrinterPropertiesPanel* m_pPropertiesPanel = nullptr;
    DCToolBar* m_pToolBar = nullptr;
    wxButton* m_pSetDefaultsButton = nullptr;
    std::map<vpButtons, DCToolButton*> m_toolButtons;
    wxStaticBitmap* m_pNotificationIcon = nullptr;
    wxStaticText* m_pNotificationText = nullptr;
    VirtualPrinterManager* m_pVPManager = nullptr;
    JobPresetsManager* m_pJobPresetsManager = nullptr;
    SubstrateSizeManager* m_pSubstrateSizeManager = nullptr;
    bool m_bIPDSServer = false;
    wxString m_defaultIPDSVPName;
    wxString m_selectedVPName;
    bool m_bCanManageWorkflow = false;
    bool m_bCanEditIPDSSettings = false;
    bool m_bTraceLogEnabled = false;
    bool m_bTraceStarted = false;
    /// The samples of the IPDS Settings menu that was built last.
    std::vector<IPDSHelper::TraceInfo> m_sampleTraces;
    std::recursive_mutex m_commandMutex;
    std::recursive_mutex m_eventMutex; ///< guards the three below
    bool m_bVPEventPending = false;
    bool m_bRefreshQuietly = false; ///< the interface thread found the page out of sight
    WorkerPtr<ZAZE_SavvyThread> m_pEventHandler;
    wxTimer m_refreshTimer;
    std::unique_ptr<VirtualPrinterCommands> m_commands;
    ManagerListener<Change> m_listener; ///< last, so that it withdraws first
};
