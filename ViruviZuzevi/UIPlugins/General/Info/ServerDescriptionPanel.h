#pragma once

#include "UIPlugins/General/InfoCard.h"

class HalvoInfoPanel;
class OptionsPackagePanel;
class Session;
struct ServerDescriptionData;
struct SRVINFO_General;

/// The upper card of General Info: the server's information beside its option packages.
class ServerDescriptionPanel : public ColumnsCard
{
public:
    ServerDescriptionPanel(wxWindow* parent, Session* session);

    /// Shows the live figures.
    void UpdateData(const SRVINFO_General& record);
    /// Shows address, system and memory.
    void UpdateHalvoInfo(const ServerDescriptionData& description);
    void UpdateOptionPackage(const ServerDescriptionData& description);

private:
    void OnManage(wxCommandEvent& event);

    Session* const m_pSession;
    HalvoInfoPanel* const m_pHalvoInfoPanel;
    OptionsPackagePanel* const m_pOptionsPackagePanel;
};
