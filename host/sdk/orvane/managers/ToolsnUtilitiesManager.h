#pragma once

#include <orvane/framework/FeatureManager.h>

#include <array>
#include <ctime>
#include <vector>

/// The data-source flags that decide which tools are on offer.
namespace Capability
{
constexpr auto NoCalibration = "NoCalibration";
constexpr auto NoCalibrationManagement = "NoCalibrationManagement";
constexpr auto SystemRestore = "SystemRestore";
} // namespace Capability

/// A paper size that a tray takes.
struct stMediaInfo
{
    wxString key;
    wxString name;
    bool duplex = false;
};

/// A paper tray and its alignment.
struct stTrayInfo
{
    static constexpr size_t ValuesPerSide = 3;
    static constexpr size_t ValueCount = 2 * ValuesPerSide;
    static constexpr time_t NeverAligned = -1;

    wxString key;
    wxString name;
    /// From the manager: whether the tray can print duplex. To it: whether it was aligned for duplex.
    bool duplex = false;
    std::array<int, ValueCount> values{}; ///< A, B and C of side 1, then of side 2
    time_t lastAlignment = NeverAligned;
    std::vector<stMediaInfo> media;
};

/// Alignment values run from 0 to this; the middle leaves the image where it is.
constexpr int LargestAlignmentValue(bool finerAlignment)
{
    return finerAlignment ? 100 : 50;
}

/// The codes of the pages that ToolsnUtilitiesManager::PrintPages() prints.
enum class ServerPage
{
    JobLog = 7,
    EmailLog = 19,
    FtpLog = 20
};

/// A server's tools. A print gives true when the server has accepted it; a `device` counts from 1 within
/// the server's group, and is 0 for the server's own choice.
class ToolsnUtilitiesManager : public FeatureManagerAbstract
{
public:
    static constexpr long Id = ManagerId::Tools;

    virtual bool IsPrintPSTestPageEnabled() const = 0;
    virtual bool IsPrintPCLTestPageEnabled() const = 0;
    virtual bool IsPrintPSFontListEnabled() const = 0;
    virtual bool IsPrintPCLFontListEnabled() const = 0;
    virtual bool IsPrintPanelMapsEnabled() const = 0;
    virtual bool IsPrintColorChartsEnabled() const = 0;
    virtual bool IsPrintConfigPageEnabled() const = 0;
    virtual bool IsPrintJobLogEnabled() const = 0;
    virtual bool IsPrintEmailLogEnabled() const = 0;
    virtual bool IsPrintFTPLogEnabled() const = 0;

    [[nodiscard]] virtual bool PrintPSTestPage() = 0;
    [[nodiscard]] virtual bool PrintPCLTestPage() = 0;
    [[nodiscard]] virtual bool PrintPSFontList() = 0;
    [[nodiscard]] virtual bool PrintPCLFontList() = 0;
    [[nodiscard]] virtual bool PrintPanelMaps() = 0;
    [[nodiscard]] virtual bool PrintColorCharts() = 0;
    [[nodiscard]] virtual bool PrintConfigPage(int device) = 0;
    [[nodiscard]] virtual bool PrintPages(ServerPage page, int copies, int device) = 0;

    virtual wxString GetServerAddress() const = 0;
    virtual wxString GetServerName() const = 0;

    // Tray alignment, for the interface thread. An empty paper key means whatever the tray holds.

    /// Whether this user may align this server's trays.
    virtual bool IsTrayAlignmentEnabled() const = 0;
    virtual bool IsAlignForDuplexEnabled() const = 0;
    /// Whether the server can print the confirmation page.
    virtual bool IsCheckAlignmentEnabled() const = 0;

    /// Points `trays` at the manager's list, which holds until the next call; `refresh` reads it from the
    /// server first. False when there is none.
    virtual bool GetTrayInfo(const std::vector<stTrayInfo>*& trays, bool refresh) = 0;
    /// The name of the server's usual paper size.
    virtual bool GetDefaultMedia(wxString& name) const = 0;
    /// Stores the tray's six values, and the time. False when the server refuses them.
    [[nodiscard]] virtual bool SetAlignmentValues(const stTrayInfo& tray, const wxString& paperKey) = 0;
    [[nodiscard]] virtual bool PrintAlignmentPage(const wxString& trayKey, bool duplex, const wxString& paperKey) = 0;
    [[nodiscard]] virtual bool PrintAlignmentConfirmationPage(const wxString& trayKey, bool duplex,
                                                const wxString& paperKey) = 0;
};
