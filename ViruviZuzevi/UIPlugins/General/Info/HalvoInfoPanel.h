#pragma once

#include "UIPlugins/General/InfoCard.h"

class CNProgressBarEx;
struct SRVINFO_General;

/// A server's address, system and memory, the use of its disk, and the space that its jobs take.
class HalvoInfoPanel : public ContentPanel
{
public:
    explicit HalvoInfoPanel(wxWindow* parent);

    /// An empty `system` hides its row.
    void UpdateHalvoInfoPanel(const wxString& ipAddress, const wxString& system);
    void UpdateHalvoSystemMemory(unsigned long kilobytes);
    void UpdateData(const SRVINFO_General& record);

private:
    struct TextItem
    {
        wxStaticText* label = nullptr;
        wxStaticText* value = nullptr;
    };

    /// Adds a label and an empty value: side by side or one over the other, as the sizer has it.
    TextItem AddTextItem(wxSizer& sizer, const wxString& label);
    wxSizer* CreateIdentityGrid();
    wxSizer* CreateDiskRow();
    wxSizer* CreateJobSpaceColumn();
    void UpdateDiskUsageBreakDownPanel(const SRVINFO_General& record);
    void UpdateDiskUsagePanel(const SRVINFO_General& record);

    wxStaticText* m_pIpValue = nullptr;
    TextItem m_system;
    wxStaticText* m_pMemoryValue = nullptr;
    CNProgressBarEx* m_pDiskBar = nullptr;
    wxStaticText* m_pJobsValue = nullptr;
    wxStaticText* m_pHeldValue = nullptr;
    wxStaticText* m_pPrintedValue = nullptr;
    wxStaticText* m_pArchivedValue = nullptr;
    wxStaticText* m_pSystemSpaceValue = nullptr;
};
