#pragma once

#include <wx/arrstr.h>

#include <cstdint>
#include <map>

/// The kinds of profile that a server keeps, each in a list of its own.
enum class enumProfileType
{
    None = 0,
    RGBSource = 1,
    CMYKSource = 2, ///< also used for simulation
    Output = 3,
    SpotColorGroup = 4,
    DeviceLink = 5,
    SpecialityGroup = 6,
    GraySource = 7
};

/// The values of stProfile::strType.
namespace ProfileTypeText
{
constexpr auto RGBSource = "RGBSOURCE";
constexpr auto Simulation = "SIMULATION";
constexpr auto Output = "OUTPUT";
constexpr auto DeviceLink = "DEVICELINK";
constexpr auto GraySource = "GRAYSOURCE";
} // namespace ProfileTypeText

/// What a device link holds in place of an id on a side that has no profile.
constexpr auto UnassignedProfileId = "UNASSIGNED";
/// stProfile::GetColorants() of an output profile that names none.
constexpr auto ProcessColorants = "Cyan_Magenta_Yellow_Black";

/// Descriptions by locale name, such as "en_US".
using LocaleDescriptions = std::map<wxString, wxString>;

/// The canonical name of the interface's locale; "en_US" when none is set.
wxString InterfaceLocale();

/// The entry that a reader in `locale` is shown: that very locale's, else the first of its language, else the
/// first of all. The end only for an empty map.
LocaleDescriptions::const_iterator FindDescription(const LocaleDescriptions& descriptions,
                                                   const wxString& locale);

/// One ICC profile, or one group of spot colours, as the server describes it.
struct stProfile
{
    wxString id;
    wxString description;
    wxString copyright;
    wxString strType;    ///< one of ProfileTypeText
    wxString version;    ///< of the ICC format, such as "4.3.0"
    wxString colorSpace; ///< such as "CMYK"; of a device link, the space that it converts to
    wxArrayString colorants;
    wxString pressColorMode;
    wxString nColorMode;    ///< kept by NColorMode()
    wxString colorantsText; ///< kept by GetColorants()
    wxString modified;
    wxString created;
    wxString alternateName; ///< spot colours: shown instead of the description when not empty
    wxString labelInDriver; ///< the label's display text
    int64_t lockCount = 0;
    int64_t addColorAllowed = 0; ///< spot colours
    bool isDefault = false;
    bool isUploadable = true; ///< spot colours: the group can be exported
    int64_t colorCount = 0;   ///< spot colours
    wxString calibration;     ///< output profiles: the calibration of the first set
    wxString deviceLinkSourceId;
    wxString deviceLinkOutputId;
    LocaleDescriptions icc4Descriptions;
    wxString deviceClass; ///< left empty by the host, for the client to keep its translation in

    /// A factory profile: it cannot be renamed, deleted or saved.
    bool IsLocked() const { return lockCount > 0; }
    bool IsVersion4() const { return version.StartsWith("4"); }

    /// The name under which the operator knows the profile.
    wxString GetDisplayName() const;
    wxString GetICC4DescForCurrentLocale() const;

    /// The colorant names joined with "_"; output profiles only.
    wxString GetColorants();
    /// Counted from 1; empty when there is no such colorant.
    wxString GetColorant(size_t number) const;
    /// Whether there are more than four colorants.
    bool IsNColorants();
    /// "CMYK" for an output profile that has none.
    wxString PressColorMode();
    /// "CMYK" and the initials of the further colorants, such as "CMYKOG"; output profiles only.
    wxString NColorMode();
};
