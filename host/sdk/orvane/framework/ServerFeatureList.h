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

    bool IsCalibrator3() const { return IsEnabled("Calibrator3"); }
    bool IsNewCalibrator() const { return IsEnabled("NewCalibrator"); }
    bool IsPressRGBServer() const { return IsEnabled("PressRGB"); }
    bool IsTonerLevelEnabled() const { return IsEnabled("TonerLevels"); }
};
