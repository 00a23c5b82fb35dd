/*
 * Offers the printing of test pages, lists and logs, and the alignment of trays. Each page has a
 * check that tells the interface whether to enable it, and the printing method makes the same
 * check again before it hands the job to Print. The checks for these pages all rest on MayPrint,
 * to which some add a feature or capability of the server. The alignment part works on a stored
 * document and keeps the trays it read last in m_trays.
 */
#pragma once

#include "server/SimulatedManager.h"

#include <orvane/managers/ToolsnUtilitiesManager.h>

// A declaration is enough, since PaperList merely names it as a return type. Code that calls
// PaperList needs the full header.
class Paper;

class SimulatedTools : public SimulatedManager<ToolsnUtilitiesManager>
{
public:
    using SimulatedManager::SimulatedManager;

    bool IsPrintPSTestPageEnabled() const override { return MayPrint(); }
    bool IsPrintPCLTestPageEnabled() const override
    {
        return MayPrint() && m_server.Features().IsPCLSupported();
    }
    bool IsPrintPSFontListEnabled() const override { return MayPrint(); }
    // The font list follows the PCL test page, so both need the PCL feature.
    bool IsPrintPCLFontListEnabled() const override { return IsPrintPCLTestPageEnabled(); }
    bool IsPrintPanelMapsEnabled() const override { return MayPrint(); }
    bool IsPrintColorChartsEnabled() const override { return MayPrint() && !m_server.Has("BlackAndWhite"); }
    bool IsPrintConfigPageEnabled() const override { return MayPrint(); }
    bool IsPrintJobLogEnabled() const override { return MayPrint(); }
    bool IsPrintEmailLogEnabled() const override { return MayPrint() && m_server.Has("SCAN_ENABLED"); }
    // Both logs hang on the one scan capability.
    bool IsPrintFTPLogEnabled() const override { return IsPrintEmailLogEnabled(); }

    // The check comes first, so a refused page sends no job. The same holds for the printing
    // methods below.
    bool PrintPSTestPage() override { return IsPrintPSTestPageEnabled() && Print("PSTestPage"); }
    bool PrintPCLTestPage() override { return IsPrintPCLTestPageEnabled() && Print("PCLTestPage"); }
    bool PrintPSFontList() override { return IsPrintPSFontListEnabled() && Print("PSFontList"); }
    bool PrintPCLFontList() override { return IsPrintPCLFontListEnabled() && Print("PCLFontList"); }
    bool PrintPanelMaps() override { return IsPrintPanelMapsEnabled() && Print("ControlPanelMaps"); }
    bool PrintColorCharts() override { return IsPrintColorChartsEnabled() && Print("ColorCharts"); }
    bool PrintConfigPage(int device) override;
    bool PrintPages(ServerPage page, int copies, int device) override;

    wxString GetServerAddress() const override { return m_server.DataSource().getIPstr(); }
    wxString GetServerName() const override { return m_server.Name(); }

    // SimulatedToolsTrays.cpp
    bool IsTrayAlignmentEnabled() const override;
    bool IsAlignForDuplexEnabled() const override { return m_server.Has("DuplexTrayAlignment"); }
    bool IsCheckAlignmentEnabled() const override { return m_server.Has("TrayAlignmentTestPage"); }
    // Points `trays` at m_trays. The pointer lasts as long as this object, but a refresh or a
    // stored alignment replaces the trays behind it, so references to single trays do not outlast
    // those calls.
    bool GetTrayInfo(const std::vector<stTrayInfo>*& trays, bool refresh) override;
    bool GetDefaultMedia(wxString& name) const override;
    // The tray carries the new values. An empty paper key skips the check that the tray takes the
    // paper.
    bool SetAlignmentValues(const stTrayInfo& tray, const wxString& paperKey) override;
    bool PrintAlignmentPage(const wxString& trayKey, bool duplex, const wxString& paperKey) override;
    bool PrintAlignmentConfirmationPage(const wxString& trayKey, bool duplex,
                                        const wxString& paperKey) override;

private:
    void Load() override;
    /// The papers of the trays, read as the alignment dialog asks.
    Paper PaperList() const;

    // Asked at each call, so a change of user level takes effect without a reload.
    bool MayPrint() const { return m_server.UserLevel() != UserLevel::Guest; }
    /// The job's details are "copies" and "device". A device that the group lacks is refused.
    bool Print(const std::string& page, int copies = 1, int device = 0);

    int LargestValue() const;
    std::vector<stTrayInfo> ReadTrays() const;
    /// The job's details are "tray", "paper", "duplex" and the tray's "values".
    bool PrintFromTray(const std::string& page, const wxString& trayKey, bool duplex,
                       const wxString& paperKey);

    // Empty means not read yet, and GetTrayInfo then reads the trays even without a refresh.
    std::vector<stTrayInfo> m_trays;
};
