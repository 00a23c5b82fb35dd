#include "server/managers/workflows/WorkflowDocuments.h"

VirtualPrinterData::Settings SettingsOf(const Json::Value& pairs)
{
    VirtualPrinterData::Settings settings;
    settings.reserve(pairs.size());
    for (const Json::Value& pair : pairs)
        settings.emplace_back(TextOf(pair[0]), TextOf(pair[1]));
    return settings;
}

Json::Value JsonOf(const VirtualPrinterData::Settings& settings)
{
    Json::Value pairs(Json::arrayValue);
    for (const auto& [key, value] : settings)
    {
        Json::Value pair(Json::arrayValue);
        pair.append(JsonOf(key));
        pair.append(JsonOf(value));
        pairs.append(std::move(pair));
    }
    return pairs;
}

VirtualPrinterData::Texts TextListOf(const Json::Value& texts)
{
    VirtualPrinterData::Texts list;
    for (const Json::Value& text : texts)
        list.push_back(TextOf(text));
    return list;
}

Json::Value JsonOf(const VirtualPrinterData::Texts& texts)
{
    Json::Value list(Json::arrayValue);
    for (const wxString& text : texts)
        list.append(JsonOf(text));
    return list;
}

namespace
{

void Unzip(const VirtualPrinterData::Settings& settings, VirtualPrinterData::Texts& keys,
           VirtualPrinterData::Texts& values)
{
    keys.clear();
    values.clear();
    for (const auto& [key, value] : settings)
    {
        keys.push_back(key);
        values.push_back(value);
    }
}

} // namespace

VirtualPrinterData PrinterOf(const Json::Value& printer)
{
    const auto kind = static_cast<enumJobQueue>(printer.get("kind", 5).asInt());
    VirtualPrinterData record(TextOf(printer["name"]), nullptr, kind, false);
    VirtualPrinterData::Texts keys, values;
    Unzip(SettingsOf(printer["properties"]), keys, values);
    record.SetSettings(keys, values, TextListOf(printer["lockedKeys"]), true);
    Unzip(SettingsOf(printer["imposition"]), keys, values);
    record.SetImposeData(keys, values);
    record.SetIPDSType(printer["ipds"].asBool());
    record.SetLocked(printer["locked"].asBool());
    record.SetQueueEditable(printer["queueEditable"].asBool());
    record.SetMarkedForDelete(printer["markedForDelete"].asBool());
    record.SetPublished(printer["published"].asBool());
    record.SetAllowOverrideProperties(printer["allowOverride"].asBool());
    record.SetQueueType(TextOf(printer["action"]));
    record.SetComments(TextOf(printer["comments"]));
    return record;
}

void StorePrinter(const VirtualPrinterData& printer, Json::Value& into)
{
    into["name"] = JsonOf(printer.GetName());
    into["kind"] = printer.GetQueueType();
    into["ipds"] = printer.IsIPDSType();
    into["locked"] = printer.IsLocked();
    into["queueEditable"] = printer.IsQueueEditable();
    into["markedForDelete"] = printer.GetMarkedForDelete();
    into["published"] = printer.GetPublished();
    into["allowOverride"] = printer.GetAllowOverrideProperties();
    into["action"] = JsonOf(printer.GetVPQueueType());
    into["comments"] = JsonOf(printer.GetComments());
    into["properties"] = JsonOf(printer.Properties());
    into["lockedKeys"] = JsonOf(printer.LockedKeys());
    into["imposition"] = JsonOf(printer.Imposition());
}

VirtualPrinterData DefaultsOf(const Json::Value& document)
{
    VirtualPrinterData defaults(SettingsOf(document["properties"]), TextListOf(document["locked"]),
                                SettingsOf(document["imposition"]));
    defaults.SetQueueType(TextOf(document["action"]));
    defaults.SetComments(TextOf(document["comments"]));
    defaults.SetAllowOverrideProperties(document["allowOverride"].asBool());
    VirtualPrinterData::Texts keys, values;
    Unzip(SettingsOf(document["outputProfiles"]), keys, values);
    defaults.SetOutputProfiles(keys, values);
    return defaults;
}

void StoreDefaults(const VirtualPrinterData& defaults, Json::Value& into)
{
    into["properties"] = JsonOf(defaults.Properties());
    into["locked"] = JsonOf(defaults.LockedKeys());
    into["imposition"] = JsonOf(defaults.Imposition());
    into["action"] = JsonOf(defaults.GetVPQueueType());
    into["comments"] = JsonOf(defaults.GetComments());
    into["allowOverride"] = defaults.GetAllowOverrideProperties();
    into["outputProfiles"] = JsonOf(defaults.OutputProfiles());
    if (!defaults.FactoryColors().empty())
        into["factoryColors"] = JsonOf(defaults.FactoryColors());
}
