#pragma once

#include <wx/arrstr.h>

#include <atomic>
#include <cstdint>
#include <string>

class ZAZE_DataSource;
class ZAZE_Session;

/// The bits of a data source's state byte.
namespace DataSourceState
{
constexpr unsigned char Idle = 0x01; ///< known, but never connected
constexpr unsigned char Resolving = 0x02;
constexpr unsigned char Connecting = 0x04;
constexpr unsigned char LoggingIn = 0x08;
constexpr unsigned char Connected = 0x10;
constexpr unsigned char Disconnecting = 0x20;
constexpr unsigned char Disconnected = 0x40;
} // namespace DataSourceState

/// The flags of a server's capability words, for ZAZE_DataSource::HasCapability().
namespace Capability
{
constexpr auto LocalPrinting = "LocalPrinting";
constexpr auto MediaCatalog = "MediaCatalog";
constexpr auto NColorant = "NColorant";
constexpr auto NoUpdates = "NoUpdates";
constexpr auto PackageManagement = "PackageManagement";
constexpr auto PressColorMode = "PressColorMode";
constexpr auto SizeCatalog = "SizeCatalog";
constexpr auto SubstrateCatalog = "SubstrateCatalog";
constexpr auto WebBackup = "WebBackup";
constexpr auto HighSpeedInkjet = "HighSpeedInkjet"; ///< a production inkjet press rather than a cut-sheet printer
// Of the job log
constexpr auto JobLogBasicExport = "JobLogBasicExport";         ///< the export offers no mixed-media files
constexpr auto JobLogMixedMediaExport = "JobLogMixedMediaExport"; ///< it does, whatever else says otherwise
// Of virtual printers
constexpr auto Ipds = "IPDS";
constexpr auto Prelyn = "Prelyn";                       ///< job analysis
constexpr auto PreflightSummary = "Vuzizadav";          ///< preflight, and its line in a printer's summary
constexpr auto PdfPreflight = "Velsor";                 ///< PDF jobs have a preflight profile of their own
constexpr auto BrandedJobActions = "BrandedJobActions"; ///< the branded print actions replace Print
constexpr auto LogicalPrinters = "LogicalPrinters";     ///< jobs print through logical printers
constexpr auto NoLogicalPrint = "NoLogicalPrint";       ///< logical printers do not offer Print
constexpr auto ProductionQueues = "ProductionQueues";
} // namespace Capability

/// Something that a plug-in leaves with a data source.
class ZAZE_SharedMemBlock
{
public:
    virtual ~ZAZE_SharedMemBlock() = default;
};

/// Connects servers on a plug-in's behalf.
class ZAZE_DataSourceMgr
{
public:
    virtual ~ZAZE_DataSourceMgr() = default;

    virtual long PrepareToConnect(ZAZE_DataSource* source) = 0;
    virtual long Connect(ZAZE_DataSource* source) = 0;
};

/// One server of the host's server list. It lives as long as the host.
class ZAZE_DataSource
{
public:
    virtual ~ZAZE_DataSource() = default;

    virtual ZAZE_Session* getSession() const = 0;
    virtual ZAZE_DataSourceMgr* getlpDataSourceMgr() const = 0;

    virtual wxString getIPstr() const = 0;
    virtual wxString getNamestr() const = 0;
    virtual wxString getDeviceName() const = 0;
    /// Whom to call and to write to about this server, in UTF-8.
    virtual std::string getSupportContact() const = 0;
    virtual std::string getSupportEmail() const = 0;
    void getIP(wxString& address) const { address = getIPstr(); }
    void getName(wxString& name) const { name = getNamestr(); }

    virtual wxString getLoginUserName() const = 0;
    /// Never to be logged or stored.
    virtual wxString getLoginPassword() const = 0;

    /// One of DataSourceState.
    virtual unsigned char getState() const = 0;
    /// 0 while the server can be used.
    virtual int32_t getStatus() const = 0;
    /// The server's clock less ours, in seconds.
    virtual long getTimeAdjustment() const = 0;

    virtual bool HasCapability(const wxString& flag) const = 0;
    /// The version in which the server has a numbered feature; 0 when it lacks it.
    virtual long getFeatureVersion(long feature) const = 0;
    /// The printer-choice field: when it is not 0, views offer their own choice of printer.
    virtual int32_t getPrintRoute() const = 0;
    /// The devices of the server's device group; empty without a group.
    virtual wxArrayString getDeviceGroup() const = 0;
    /// The family of the server: 0 for a server that prints on named device groups.
    virtual int32_t getServerKind() const = 0;
    /// The names of the device groups on which the server prints, for a server of kind 0.
    virtual wxArrayString getDeviceGroupNames() const = 0;

    /// Takes over `block` and frees the slot's earlier one.
    virtual void setDSWorkPtr(int slot, ZAZE_SharedMemBlock* block) = 0;

    /// Kept here for the device center: what the server can do, and what the user may do.
    long long serverFeatureMask = 0;
    long long userFeatureMask = 0;
};
