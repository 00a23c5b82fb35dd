#include "UIPlugins/Workflows/VirtualPrinters/Properties/SettingsDisplay.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/appdata/PreferencesManager.h>
#include <orvane/ui/Text.h>

#include <wx/intl.h>

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>

namespace
{

// Keys that never get a row of their own; some of them feed the summary.
constexpr std::array HiddenKeys{
    "UseTemplate", "UserOverrides", "UseImposition", "impose info", "impose info vdp", "device name",
    "Sdevice index", "queue number", "print", "print while ripping", "sequential printing", "rip",
    "rip while spooling", "hold raster", "hold pdl", "lp notes1", "may swap", "delete when done printing",
    "RangeNum", "RangeProp", "ZqPCMID", "PASSWORD", "PSWD", "device index", "ZqBackCover", "ZqCreepDir",
    "ZqFrontCover", "ZqGangupStyle", "ZqTemplatePath", "TmplDispName", "PreflightActionOnError",
    "PreflightRuleFile", "preflight rules id", "ZqImageBackX", "ZqImageBackY", "ZqImageFrontX", "ZqImageFrontY",
    "PreflightStatus", "preflight action on error", "preset name", "ZqOutPrintRange", "ZqInpPrintRange",
    "ZqOutPrintUnits", "ZqInpPrintUnits", "ZqDSPassword", "ZqEnFFMasterPageMap", "ZqEnFFTotalPagesInRecord",
    "ZqEnFFVarPagesPerRecord", "ZqEnFFVariablePageMap", "ZqUseAPPE", "ZqSubsetFinishingInUse", "ChaptersOn",
    "vpModifiedDate", "ZqCoverSizePCName", "ZqCoverSizePCMID", "editable", "Norvo Template", "vyrTags"};

// Ignored altogether, by a prefix written in this case.
constexpr std::array IgnoredPrefixes{"LP",     "ZqBook", "RangeProp", "RangeNum", "ZqSPD_", "MM_A",
                                     "ZqIPDS_virtualInputTray", "ZqIPDS_virtualOutputBin",
                                     "ZqIPDS_HighlightColor", "SlipSheet_"};

constexpr std::array PageSizeKeys{"PageSize",        "ZqPrintSize",    "CustomPageSize",
                                  "CustomPrintSize", "ZqUserPageSize", "CustomUserPageSize"};

// Keys of the summary that never get rows; the prefixes of Prelyn likewise (in this case).
constexpr std::array SummaryKeys{"ZqPDFPreflightProfile", "PDFVelsor", "routa", "ZqRoutaWorkFlowID",
                                 "routaWorkflowName"};
constexpr std::array PrelynPrefixes{"AnalyzeJob", "ZqPrelynRule"};

constexpr auto NotSet = "-1";
constexpr auto CustomPageSizePrefix = "CustomPageSize";
constexpr wchar_t BlackCircle = L'\u25CF';
constexpr wchar_t ByteOrderMark = L'\uFEFF';
constexpr auto IccPrefix = "ICC:///";

std::wstring Folded(const wxString& key)
{
    return key.Lower().ToStdWstring();
}

template <size_t N>
std::unordered_set<std::wstring> FoldedSet(const std::array<const char*, N>& keys)
{
    std::unordered_set<std::wstring> set;
    for (const char* key : keys)
        set.insert(Folded(key));
    return set;
}

template <size_t N>
bool IsIn(const std::array<const char*, N>& keys, const wxString& key)
{
    return std::ranges::any_of(keys, [&](const char* name) { return key.IsSameAs(name, false); });
}

template <size_t N>
bool StartsWithOne(const std::array<const char*, N>& prefixes, const wxString& key)
{
    return std::ranges::any_of(prefixes, [&](const char* prefix) { return key.StartsWith(prefix); });
}

bool IsYes(const wxString& value)
{
    return value.IsSameAs("yes", false) || value.IsSameAs("true", false);
}

bool NumbersDiffer(const wxString& value, const wxString& defaultValue)
{
    double a = 0, b = 0;
    if (value.ToCDouble(&a) && defaultValue.ToCDouble(&b))
        return a != b;
    return !value.IsSameAs(defaultValue, false);
}

wxString ActionText(const wxString& value)
{
    if (value == "hold")
        return _("Hold");
    if (value == "process and hold")
        return _("Process and Hold");
    if (value == "use job action")
        return _("Use job action");
    return value;
}

/// Where each recorded page-size key was met, and whether it is locked.
struct PageSizes
{
    PageSizeMap values;
    std::map<wxString, bool> locked;
    std::map<wxString, size_t> positions;
    bool anyLocked = false;
};

void AddImpositionRows(const SettingsInput& input, const SettingsLookups& lookups, std::vector<SettingRow>& rows)
{
    std::optional<size_t> sheetPosition;
    wxString customSheetSize;
    for (size_t i = 0; i < input.imposeKeys.size(); ++i)
    {
        const wxString& key = input.imposeKeys[i];
        const wxString value = i < input.imposeValues.size() ? input.imposeValues[i] : wxString();
        if (key.IsSameAs("TmplDispName", false))
            rows.push_back({_("Template"), value, false});
        else if (key.IsSameAs("PageSize", false) && !value.StartsWith(CustomPageSizePrefix))
            rows.push_back({_("Sheet Size"), lookups.sheetSizeText(value), false});
        else if (key.IsSameAs("PageSize", false))
            sheetPosition = rows.size();
        else if (key.IsSameAs("CustomPageSize", false))
            customSheetSize = value;
    }
    if (sheetPosition && !customSheetSize.empty())
        rows.insert(rows.begin() + static_cast<long>(*sheetPosition),
                    {_("Sheet Size"), lookups.formatPageSize(customSheetSize), false});
}

/// The summary's part of one property: preflight, Routa, Prelyn and the quick set.
class SummaryCapture
{
public:
    SummaryCapture(const SettingsInput& input, const SettingsLookups& lookups, SettingsDisplay& display)
        : m_input(input), m_lookups(lookups), m_display(display)
    {
    }

    void Take(const wxString& key, const wxString& value)
    {
        if (key.IsSameAs("PreflightStatus", false))
            m_display.preflightOn = IsYes(value);
        if (key.IsSameAs("ZqPDFPreflightProfile", false))
            m_display.pdfProfileKey = value;
        else if (key.IsSameAs("preflight action on error", false))
            m_display.preflightAction = ActionText(value);
        else if (key.IsSameAs("routa", false))
            m_display.routaOn = value.IsSameAs("true", false);
        else if (key.IsSameAs("routaWorkflowName", false))
            m_display.routaWorkflowName = value;

        if (!m_input.ipds)
            TakePrelyn(key, value);
        if (m_input.quickSetsSupported && m_display.quickSetLabel.empty() && key.IsSameAs("Norvo Template", false))
        {
            m_display.quickSetTemplate = value;
            if (!value.empty())
                m_display.quickSetLabel = wxString("Norvo QuickSet") + _(":") + " ";
        }
    }

private:
    void TakePrelyn(const wxString& key, const wxString& value)
    {
        if (m_display.prelynLabel.empty())
        {
            m_prelynAvailable = m_input.prelynCapable;
            if (key.IsSameAs("AnalyzeJob", false) && m_prelynAvailable)
            {
                m_display.prelynLabel = wxString("Prelyn") + _(":") + " ";
                if (IsYes(value))
                    m_display.prelynText = _("Enabled");
                else
                {
                    m_display.prelynText = _("Disabled");
                    m_prelynAvailable = false;
                }
            }
        }
        if (m_prelynRuleText.empty() && key.IsSameAs("ZqPrelynRule", false) && m_prelynAvailable &&
            m_lookups.prelynRuleEnabled())
        {
            m_prelynRuleText = m_lookups.prelynRuleText(value);
            m_display.prelynText = m_prelynRuleText;
        }
    }

    const SettingsInput& m_input;
    const SettingsLookups& m_lookups;
    SettingsDisplay& m_display;
    bool m_prelynAvailable = false;
    wxString m_prelynRuleText;
};

} // namespace

bool IsHiddenSettingKey(const wxString& key)
{
    static const std::unordered_set<std::wstring> hidden = FoldedSet(HiddenKeys);
    return hidden.contains(Folded(key));
}

SettingsDisplay BuildSettingsDisplay(const SettingsInput& input, const SettingsLookups& lookups,
                                     const SubstrateSizeManager* catalogue)
{
    SettingsDisplay display;
    AddImpositionRows(input, lookups, display.rows);

    std::unordered_set<std::wstring> locked;
    for (const wxString& key : input.lockedKeys)
        locked.insert(Folded(key));
    const bool pcmidLocked = locked.contains(Folded("ZqPCMID"));

    SummaryCapture summary(input, lookups, display);
    PageSizes sizes;
    bool pageSizeAtDefault = false;
    for (size_t i = 0; i < input.keys.size(); ++i)
    {
        const wxString& key = input.keys[i];
        wxString value = i < input.values.size() ? input.values[i] : wxString();
        if (StartsWithOne(IgnoredPrefixes, key) || value == NotSet ||
            (key.IsSameAs("ZqPCNAME", false) && value.empty()))
            continue;
        if (key.IsSameAs("CustomPageSize", false))
            value = lookups.formatPageSize(value);
        summary.Take(key, value);
        if (IsHiddenSettingKey(key))
            continue;

        // A default list shorter than the keys gives the rest no default, as an empty list gives none.
        const bool hasDefault = i < input.defaults.size();
        const wxString defaultValue = hasDefault ? input.defaults[i] : wxString();
        if ((key.IsSameAs("PageSize", false) || key.IsSameAs("ZqUserPageSize", false)) && hasDefault &&
            value.IsSameAs(defaultValue, false))
            pageSizeAtDefault = true;

        const bool isLocked =
            locked.contains(Folded(key)) || (key.IsSameAs("ZqPCNAME", false) && pcmidLocked);
        if (IsIn(PageSizeKeys, key))
        {
            sizes.values[key] = value;
            sizes.locked[key] = isLocked;
            sizes.positions[key] = display.rows.size();
            sizes.anyLocked = sizes.anyLocked || isLocked;
        }
        const bool shown = isLocked || (hasDefault && (!value.IsSameAs(defaultValue, false) ||
                                                       defaultValue.IsSameAs("SameAsPageSize", false)));
        if (!shown || IsIn(PageSizeKeys, key) || IsIn(SummaryKeys, key) || StartsWithOne(PrelynPrefixes, key))
            continue;
        if (key.IsSameAs("ZqScaleX", false) || key.IsSameAs("ZqScaleY", false))
        {
            if (!hasDefault || NumbersDiffer(value, defaultValue))
                display.rows.push_back({key, value, isLocked});
            continue;
        }
        display.rows.push_back({key, value, isLocked});
    }

    if (sizes.anyLocked || !pageSizeAtDefault)
    {
        wxString key, value;
        GetPageSizeToDisplay(sizes.values, key, value, catalogue);
        if (!value.empty())
        {
            const size_t position = std::min(sizes.positions[key], display.rows.size());
            display.rows.insert(display.rows.begin() + static_cast<long>(position), {key, value, sizes.anyLocked});
        }
    }
    return display;
}

wxString ShownSettingValue(const wxString& rawKey, const wxString& value, bool colourProfileRow,
                           long timeAdjustment)
{
    if (rawKey.IsSameAs("ZqPersUserPWD", false) || rawKey.IsSameAs("ZqEngAuthPwd", false))
        return wxString(BlackCircle, value.length());
    if (rawKey.IsSameAs("PresetTimeStampModified", false) || rawKey.IsSameAs("QelPrintTime", false))
        return value.empty() ? value : FormatVyrDate(value, timeAdjustment);
    if (rawKey.IsSameAs("ZqTrimFinishFloatLength", false) || rawKey.IsSameAs("ZqTrimFinishFloatWidth", false))
    {
        double length = 0;
        if (!value.ToCDouble(&length))
            return value;
        double none = 0;
        return AppsUtils::GetInstance()->GetFormatPageSizeForUnit(length, none, CurrentPreferences().measurementUnit,
                                                                  true);
    }
    wxString shown = value;
    if (colourProfileRow && shown.StartsWith(IccPrefix))
        shown = shown.Mid(wxStrlen(IccPrefix));
    if (shown.StartsWith(wxString(ByteOrderMark)))
        shown = shown.Mid(1);
    return shown;
}
