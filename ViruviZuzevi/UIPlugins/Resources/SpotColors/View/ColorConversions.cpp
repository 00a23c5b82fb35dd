/*
 * Exports output profiles to temporary files and converts colours between Lab, colorants and the
 * screen through them. A caller first gets a path for a profile id and then hands that path to the
 * conversions, which open the profile at its first use and keep it in a cache keyed by path. The
 * exported files and the opened outputs belong together and are dropped together; the monitor
 * profile has a slot of its own, which follows the preferences.
 */
#include "UIPlugins/Resources/SpotColors/View/ColorConversions.h"

#include <orvane/appdata/PreferencesManager.h>

#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>

namespace
{

constexpr int DeviceSlots = 16;
constexpr float FullByte = 255.0f;

unsigned char ScreenByte(float value)
{
    // Cuts the fraction off, so 0.5 gives 127; values outside 0 to 1 end at 0 or 255.
    return static_cast<unsigned char>(std::clamp(static_cast<int>(value * FullByte), 0, 255));
}

} // namespace

ColorConversions::~ColorConversions()
{
    Forget();
}

wxString ColorConversions::ExportedPath(SpotColorsManager& manager, const wxString& id)
{
    if (id.empty())
        return {};
    // A file is reused only for the profile it was written for.
    if (const auto known = m_exported.find(id); known != m_exported.end())
    {
        if (wxFileExists(known->second))
            return known->second;
        // The opened profile goes first, because its key is the path held by the entry that the
        // next line erases.
        m_outputs.erase(known->second);
        m_exported.erase(known);
    }
    const wxString folder = manager.GetTemporaryDirectory();
    const wxString name = wxString::Format("%s_TempProfile%d.icc", manager.GetSessionName(), m_nextFile++);
    // A failed export is not recorded, so the next call tries again, under a new number.
    if (manager.ExportProfile(enumProfileType::Output, id, folder, name) != 0)
        return {};
    const wxString path = wxFileName(folder, name).GetFullPath();
    m_exported[id] = path;
    return path;
}

void ColorConversions::Forget()
{
    for (const auto& [id, path] : m_exported)
    {
        if (wxFileExists(path))
            wxRemoveFile(path);
    }
    // The file counter is not reset, so later exports of this object get new names.
    m_exported.clear();
    m_outputs.clear();
}

const LmICCInstance* ColorConversions::Opened(OpenProfile& slot, const wxString& path)
{
    if (path.empty())
        return nullptr;
    // A slot whose profile failed to open holds null and is tried again at the next call. The
    // returned pointer is valid until the slot takes another profile or is erased.
    if (slot.path != path || !slot.instance)
        slot = {path, Instance(LmICC_getInstanceFromUTF8(path.utf8_string().c_str()))};
    return slot.instance.get();
}

const LmICCInstance* ColorConversions::OpenedOutput(const wxString& path) const
{
    return path.empty() ? nullptr : Opened(m_outputs[path], path);
}

bool ColorConversions::LabToColorants(const wxString& path, const float* lab, NClr& colorants) const
{
    const LmICCInstance* output = OpenedOutput(path);
    if (!output)
        return false;
    float xyz[3];
    LmICC_fromCIELABToCIEXYZ(lab, xyz);
    // Profiles work on as many channels as they have, so the buffer is larger than four;
    // `colorants.bytes` must not have more than 16 entries.
    float device[DeviceSlots]{};
    if (LmICC_fromCIEXYZToProfile(output, icAbsoluteColorimetric, xyz, device) != 0)
        return false;
    // Rounds to the nearest byte, unlike ScreenByte: 0.5 gives 127.5 + 0.5 = 128.
    for (size_t i = 0; i < colorants.bytes.size(); ++i)
        colorants.bytes[i] = static_cast<unsigned char>(
            std::clamp(static_cast<double>(device[i] * FullByte) + 0.5, 0.0, 255.0));
    return true;
}

bool ColorConversions::ColorantsToLab(const wxString& path, const NClr& colorants, float* lab) const
{
    const LmICCInstance* output = OpenedOutput(path);
    return output && ColorantsToLab(output, colorants, lab);
}

bool ColorConversions::ColorantsToLab(const LmICCInstance* output, const NClr& colorants, float* lab)
{
    if (!output)
        return false;
    // Channels beyond the given colorants stay at zero, that is, without ink.
    float device[DeviceSlots]{};
    for (size_t i = 0; i < colorants.bytes.size(); ++i)
        device[i] = colorants.bytes[i] / FullByte;
    float xyz[3];
    if (LmICC_fromProfileToCIEXYZ(output, icAbsoluteColorimetric, device, xyz) != 0)
        return false;
    LmICC_fromCIEXYZToCIELAB(xyz, lab);
    return true;
}

wxColour ColorConversions::LabToScreen(const wxString& path, const float* lab) const
{
    const LmICCInstance* output = OpenedOutput(path);
    const LmICCInstance* monitor = Opened(m_monitor, CurrentPreferences().monitorProfilePath);
    if (!output || !monitor)
        return *wxBLACK;
    float white[3];
    float xyz[3];
    float d50[3];
    // Without a usable white point D50 stands in, which makes the scaling below neutral and keeps
    // it from dividing by zero.
    if (LmICC_getCIEXYZFromXYZTypeTag(output, icSigMediaWhitePointTag, white) != 0 || white[0] <= 0 ||
        white[1] <= 0 || white[2] <= 0)
        LmICC_getD50Illuminant(white);
    LmICC_fromCIELABToCIEXYZ(lab, xyz);
    LmICC_getD50Illuminant(d50);
    // Maps the paper white to D50: a colour equal to `white` becomes exactly `d50`, which the
    // relative intent then shows as the monitor's white.
    for (int i = 0; i < 3; ++i)
        xyz[i] = xyz[i] / white[i] * d50[i];
    float rgb[DeviceSlots]{};
    if (LmICC_fromCIEXYZToProfile(monitor, icRelativeColorimetric, xyz, rgb) != 0)
        return *wxBLACK;
    return {ScreenByte(rgb[0]), ScreenByte(rgb[1]), ScreenByte(rgb[2]), wxALPHA_OPAQUE};
}

wxColour ColorConversions::ColorantsToScreen(const NClr& colorants, const LmICCInstance* monitor,
                                             const LmICCInstance* output)
{
    // Failure gives an invalid wxColour here, not black, so a caller can tell it with IsOk().
    if (!monitor || !output)
        return {};
    float device[DeviceSlots]{};
    for (size_t i = 0; i < colorants.bytes.size(); ++i)
        device[i] = colorants.bytes[i] / FullByte;
    float xyz[3];
    float rgb[DeviceSlots]{};
    if (LmICC_fromProfileToCIEXYZ(output, icRelativeColorimetric, device, xyz) != 0 ||
        LmICC_fromCIEXYZToProfile(monitor, icRelativeColorimetric, xyz, rgb) != 0)
        return {};
    return {ScreenByte(rgb[0]), ScreenByte(rgb[1]), ScreenByte(rgb[2]), wxALPHA_OPAQUE};
}
