#include "UIPlugins/Workflows/VirtualPrinters/Dialog/JobSettingsExchange.h"

#include "util/JobPropertiesRequest.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/appdata/Logger.h>
#include <orvane/framework/DataSource.h>
#include <orvane/framework/Session.h>
#include <orvane/managers/VirtualPrinterManager.h>

#include <wx/app.h>
#include <wx/regex.h>
#include <wx/thread.h>

#include <algorithm>
#include <array>
#include <unordered_set>

namespace
{

constexpr uint32_t VirtualPrinterFlags = 0x8C0201;
constexpr int32_t UnknownMaximumCopies = 999;
constexpr auto PresetType = "PresetType";
constexpr auto PresetName = "PresetName";
constexpr auto ServerPresetType = "SERVER";
constexpr auto FactoryDefaultName = "FACTORYDEFAULT";

// The keys that every printer has, which never make its settings differ from the factory default.
constexpr std::array SystemKeys{
    "LP public", "LP queue name", "delete when done printing", "device index", "device name", "editable",
    "hold pdl", "hold raster", "lp notes1", "may swap", "print", "print while ripping", "queue number", "rip",
    "rip while spooling", "sequential printing", "strict order printing", "want strictd printing",
    "PreflightRuleFile", "preflight rules id", "PreflightStatus", "preflight action on error", "UseImposition",
    "UserOverrides", "Norvo Template", "vpModifiedDate", "impose info", "impose info vdp", "ZqImageUnitOutput",
    "ZqMediaCoatType", "AnalyzeJob", "ZqPDFPreflightProfile", "PDFVelsor", "routa", "ZqRoutaWorkFlowID",
    "routaWorkflowName"};

bool IsSystemKey(const wxString& key)
{
    static const std::unordered_set<std::wstring> keys = [] {
        std::unordered_set<std::wstring> set;
        for (const char* name : SystemKeys)
            set.insert(wxString(name).ToStdWstring());
        return set;
    }();
    return key.StartsWith("LP") || keys.contains(key.ToStdWstring());
}

long MaximumCopies(const Session* session)
{
    const ServerFeatureList* features = session ? session->GetServerFeatureList() : nullptr;
    if (!features)
        return UnknownMaximumCopies;
    long copies = 0;
    features->GetHalvoValue("MAXCOPIES").ToLong(&copies);
    return copies;
}

} // namespace

wxString GetTempDirectory()
{
    const auto thread = static_cast<unsigned>(wxThread::GetCurrentId());
    return AppsUtils::GetInstance()->GetPreferenceDir(wxString::Format("VYR_%08X", thread));
}

wxString MaskedJobDocument(const wxString& xml)
{
    wxString rest = xml;
    const wxRegEx password(R"(Pswd="[^"]*")", wxRE_ADVANCED);
    password.ReplaceAll(&rest, R"(Pswd="***")");
    // The settings whose values are passwords, by the one list that the server seals them by.
    const wxRegEx setting(R"re(key="([^"]*)"\s+value="([^"]*)")re", wxRE_ADVANCED);
    wxString masked;
    while (setting.Matches(rest))
    {
        size_t start = 0, length = 0, valueStart = 0, valueLength = 0;
        setting.GetMatch(&start, &length, 0);
        setting.GetMatch(&valueStart, &valueLength, 2);
        const bool secret = VirtualPrinterData::IsSecretKey(setting.GetMatch(rest, 1));
        masked += rest.substr(0, valueStart);
        masked += secret ? wxString("***") : rest.substr(valueStart, valueLength);
        masked += rest.substr(valueStart + valueLength, start + length - valueStart - valueLength);
        rest = rest.substr(start + length);
    }
    return masked + rest;
}

JPConfiguration JobSettingsExchange::GetJPConfiguration() const
{
    JPConfiguration configuration;
    configuration.flags = VirtualPrinterFlags;
    configuration.maxNumCopies = static_cast<int32_t>(MaximumCopies(m_session));
    const ZAZE_DataSource* source = m_session ? m_session->GetApfDataSource() : nullptr;
    if (source)
    {
        configuration.serverIPAddress = source->getIPstr();
        configuration.userID = source->getLoginUserName();
        configuration.password = source->getLoginPassword();
        configuration.appSessionID = wxString::Format("VYR4.5_%s", source->getNamestr());
    }
    configuration.temporaryPath = GetTempDirectory();
    configuration.locale = "en";
    configuration.encoding = "ISO8859_1";
    configuration.windowCaption = serverDefaults ? _("Default settings") : _("Virtual Printer Settings");
    configuration.mainWindowLabel = configuration.windowCaption;
    if (serverDefaults)
        configuration.uiScope = "SetDefaults";
    return configuration;
}

int JobSettingsExchange::Launch(long defaultTab, wxDialog* runningDialog)
{
    if (!m_manager || !m_session || !m_session->GetApfDataSource())
        return wxID_CANCEL;
    JPXmlHelper helper;
    helper.SetKeyAndValues(keys, values, lockedKeys, GetJPConfiguration());
    helper.SetImposeKeyAndValues(imposeKeys, imposeValues);
    wxString ppd;
    m_manager->GetPPDFile(ppd);
    helper.SetPPDFileName(ppd);
    helper.SetVirtualPrinterName(printerName);
    helper.SetDefaultTabSel(defaultTab != 0);

    // The window is the printers' in either use; the configuration's caption says when it holds the defaults.
    const JobPropertiesRequest request{.parent = wxTheApp->GetTopWindow(),
                                       .title = _("Virtual Printers"),
                                       .uiType = JobPropertiesUI::VirtualPrinter,
                                       .selectColorTab = false,
                                       .runningDialog = runningDialog};
    wxString answer;
    const int result = EditJobProperties(*m_session->GetApfDataSource(), request, helper, answer);
    if (result != wxID_OK)
        return result;

    ORVANE_LOG(Trace) << "JP out XML stream - \n" << MaskedJobDocument(answer);
    TakeDataBackup();
    ResetData();
    helper.UpdateKeyAndValues(keys, values);
    helper.UpdateImposeKeyAndValues(imposeKeys, imposeValues);
    helper.GetLockedKeys(lockedKeys);
    if (serverDefaults)
        helper.UpdateColorProfKeyAndValues(outputProfileKeys, outputProfileValues);
    helper.ClearXMLDocument();
    m_jobPropsFromJP = true;
    HandleDefaultSelection();
    return wxID_OK;
}

void JobSettingsExchange::TakeDataBackup()
{
    m_backupJobPropValues = values;
    m_backupJobPropKeys = keys;
    m_backupLockedKeys = lockedKeys;
}

void JobSettingsExchange::ResetData()
{
    values.clear();
    keys.clear();
    imposeValues.clear();
    imposeKeys.clear();
    lockedKeys.clear();
}

void JobSettingsExchange::LoadDataFromBackup()
{
    ResetData();
    keys = m_backupJobPropKeys;
    values = m_backupJobPropValues;
    lockedKeys = m_backupLockedKeys;
}

void JobSettingsExchange::HandleDefaultSelection()
{
    wxString preset;
    GetKeyValue(PresetName, preset);
    if (!preset.IsSameAs(FactoryDefaultName, false))
        return;
    if (mode != OperationMode::Edit)
    {
        ResetData();
        return;
    }
    if (serverDefaults)
    {
        m_factoryDefaultFromJp = true;
        FillFactoryColorKeysAndValues();
    }
    LoadDataFromBackup();
    imposeKeys.clear();
    imposeValues.clear();
    ResetJPToDefault();
}

void JobSettingsExchange::FillFactoryColorKeysAndValues()
{
    if (!m_manager->GetDefaultSettingsCopy())
        return;
    factoryColorKeys.clear();
    factoryColorValues.clear();
    for (size_t i = 0; i < keys.size(); ++i)
    {
        if (VirtualPrinterData::IsColorKeys(keys[i]))
        {
            factoryColorKeys.push_back(keys[i]);
            factoryColorValues.push_back(i < values.size() ? values[i] : wxString());
        }
    }
}

void JobSettingsExchange::ResetJPToDefault()
{
    if (mode != OperationMode::Edit)
    {
        ResetData();
        return;
    }
    const bool known = serverDefaults ? m_manager->GetDefaultSettingsCopy().has_value()
                                      : m_manager->GetVirtualPrinter(printerName) != nullptr;
    if (!known)
        return;
    values.resize(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
    {
        if (!VirtualPrinterData::IsFixedKeys(keys[i]))
            values[i] = VirtualPrinterData::ResetMarker;
    }
    imposeValues.resize(imposeKeys.size());
    for (size_t i = 0; i < imposeKeys.size(); ++i)
    {
        if (!VirtualPrinterData::IsFixedKeys(imposeKeys[i]))
            imposeValues[i] = VirtualPrinterData::ResetMarker;
    }
}

bool JobSettingsExchange::IsServerPreset() const
{
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i)
    {
        if (keys[i].IsSameAs(PresetType, false) && values[i].IsSameAs(ServerPresetType, false))
            return true;
    }
    return false;
}

wxString JobSettingsExchange::GetServerPresetName() const
{
    wxString name;
    GetKeyValue(PresetName, name);
    return name;
}

void JobSettingsExchange::GetKeyValue(const wxString& key, wxString& value) const
{
    for (size_t i = 0; i < keys.size(); ++i)
    {
        if (keys[i].IsSameAs(key, false))
        {
            if (i < values.size())
                value = values[i];
            return;
        }
    }
}

bool JobSettingsExchange::IsFactoryDefault() const
{
    return std::ranges::all_of(keys, IsSystemKey);
}
