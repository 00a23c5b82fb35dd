#pragma once

#include <wx/colour.h>
#include <wx/string.h>

namespace UserLevel
{
constexpr int Administrator = 1;
constexpr int Operator = 2;
constexpr int Guest = 3;
} // namespace UserLevel

/// A toner beyond the process colours, such as gold.
struct SpecialityToner
{
    wxString name;
    wxColour colour;
};

/// What a server can do. A probe is one line: the name of the switch that answers it.
class ServerFeatureList
{
public:
    virtual ~ServerFeatureList() = default;

    /// Whether the server has that feature key or switch.
    virtual bool IsEnabled(const wxString& key) const = 0;
    /// A value of the server's, as text; empty when it has none of that name.
    virtual wxString GetHalvoValue(const wxString& key) const = 0;
    /// One of UserLevel.
    virtual int GetUserLevel() const = 0;
    /// Looks a speciality toner up by the attribute that its level is reported with.
    bool GetSpecialityColor(const wxString& attribute, SpecialityToner& toner) const;
    /// Reads a feature key that has a value rather than a yes or no; false when the server has none.
    bool ATTR_GetAttributeValue(const wxString& key, wxString& value) const;

    bool IsCalibrateUserLevelSupported() const { return GetUserLevel() != UserLevel::Guest; }
    /// Whether this user can calibrate this server.
    bool IsCalibrateSupported() const;

    bool IsCalibrateBWServerSupported() const { return IsEnabled("BW_SYSTEM_CALIB_SUPPORT"); }
    bool IsCalibrateServerSupported() const { return IsEnabled("Calibration"); }
    bool IsCalibrator3() const { return IsEnabled("Calibrator3"); }
    bool IsFinerTrayAlignmentSupported() const { return IsEnabled("FINER_TRAY_ALIGN_ADJUSTMENT"); }
    bool IsHelpHowToSupported() const { return IsEnabled("HOW_TO"); }
    bool IsHTTPPortBlocked() const { return IsEnabled("HttpPortBlocked"); }
    bool IsImageEnhanceSupported() const { return IsEnabled("ZENTIQ"); }
    bool IsKandrelToolsSupported() const { return IsEnabled("KandrelTools"); }
    bool IsMarrovelSpecialityColorSupportedEx() const { return IsEnabled("MarrovelSpecialityColors"); }
    bool IsNewCalibrator() const { return IsEnabled("NewCalibrator"); }
    bool IsPaperCatalogFamilySupported() const { return IsEnabled("PaperCatalogFamilies"); }
    bool IsPaperCatalogSupported() const { return IsEnabled("PRODUCTION1_PAPER_CATALOG"); }
    bool IsPCLSupported() const { return IsEnabled("pcl support"); }
    bool IsPCTrayAssociationSupported() const { return IsEnabled("PC_TrayAssociation"); }
    bool IsPigmoSupported() const { return IsEnabled("GA2_PIGMO"); }
    bool IsPressRGBServer() const { return IsEnabled("PressRGB"); }
    bool IsPrintingGroupsSupported() const { return IsEnabled("PrintingGroups"); }
    bool IsRoutaSupportedAndInstalled() const { return IsEnabled("Routa"); }
    bool IsSizeCatalogReadOnly() const { return IsEnabled("SizeCatalogReadOnly"); }
    bool IsSpecialityColorsSupported() const { return IsEnabled("SpecialityColors"); }
    bool IsSubstrateHeightToLength() const { return IsEnabled("SubstrateHeightToLength"); }
    bool IsTintraSupported() const { return IsEnabled("GA1_TINTRA"); }
    bool IsTonerLevelEnabled() const { return IsEnabled("TonerLevels"); }
    bool IsTrayAlignmentSupported() const { return IsEnabled("TrayAlignment"); }
    bool IsUserAuthSupported() const { return IsEnabled("UserAuthentication"); }
    bool IsVirtualPrinterSupported() const { return IsEnabled("VirtualPrinter"); }
};
