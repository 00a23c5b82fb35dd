#pragma once

#include "server/SimulatedManager.h"
#include "server/managers/workflows/JobTexts.h"
#include "server/managers/workflows/SimulatedIPDS.h"

#include <orvane/managers/VirtualPrinterManager.h>

/// Over the documents of WorkflowDocument. What it hands out is a snapshot of the last load, which a later
/// load replaces without touching what callers still hold.
class SimulatedVirtualPrinters : public SimulatedManager<VirtualPrinterManager>
{
public:
    explicit SimulatedVirtualPrinters(HalvoServer& server);

    void RefreshData() override { Load(); }

    std::vector<Record> GetVirtualPrinterList() const override;
    Record GetVirtualPrinter(const wxString& name) const override;
    bool IsVPNameDuplicate(const wxString& name) const override { return GetVirtualPrinter(name) != nullptr; }
    bool IsVPLimitReached() const override;
    long AddVirtualPrinter(const VirtualPrinterData& printer) override;
    long UpdateVirtualPrinter(const VirtualPrinterData& printer, const VirtualPrinterData& read) override;
    long DeleteVirtualPrinter(const wxString& name) override;
    IPDSHelper& GetIPDSHelper() override { return m_ipds; }
    wxString GetServerName() const override { return m_server.Name(); }

    std::optional<VirtualPrinterData> GetDefaultSettingsCopy() const override;
    long UpdateServerDefaultSettings(const VirtualPrinterData& defaults, const VirtualPrinterData& read) override;
    std::optional<VirtualPrinterData> GetDefaultVP(enumJobQueue kind) const override;
    long ResetSetDefaultsQueueSettings() override;
    long GetDefaultQueuePublished(const VirtualPrinterData& queue) const override;
    long SetDefaultQueuePublished(bool publish, const VirtualPrinterData& queue) override;
    void GetDefaultValueList(const Texts& keys, Texts& defaults) const override;

    bool IsServerKeyEnabled(const wxString& key) const override { return m_server.Has(key.utf8_string()); }
    bool CanManageWorkflow() const override { return HasRight("Right.ManageWorkflow"); }
    bool CanEditIPDSSettings() const override { return HasRight("Right.EditIPDSSettings"); }
    bool IsBelowTarvo45() const override { return m_server.Number("HalvoSystemVersion") < Tarvo45; }
    bool IsServerPrintAndDeleteEnable() const override { return m_server.Has("PrintAndDelete"); }
    bool IsSequentialPrintEnabled() const override { return m_server.Has("SequentialPrint"); }
    bool IsStrictPrintEnabled() const override { return m_server.Has("StrictPrint"); }
    bool IsPrintLogicalPrinterEnabled() const override { return m_server.Has("PrintLogicalPrinter"); }
    bool IsServerHFVPPreflightEnable() const override { return m_server.Has("Vuzizadav"); }
    bool IsPrelynRuleEnabled() const override { return m_server.Has("PrelynRules"); }

    void GetDisplayStrings(Texts& keys, Texts& values) const override;
    void GetLocalizedValueEx(const wxString& value, wxString& text, const wxString& context) const override;
    void GetPPDFile(wxString& name) const override;
    void GetQuickSets(wxArrayString& names) const override;
    void GetPrelynRuleDisplayValues(wxArrayString& texts) const override;
    wxString GetPrelynRuleDisplayValue(const wxString& key) const override;
    wxString GetPrelynRuleKey(const wxString& text) const override;
    void GetPdfPreflightProfileDisplayNames(wxArrayString& texts) const override;
    wxString GetPdfPreflightProfileDisplayName(const wxString& key) const override;
    wxString GetPdfPreflightProfileName(const wxString& text) const override;

    bool GetServerPreflightRuleFile(const wxString& printerName, const wxString& path,
                                    const wxString& defaultPreset) const override;
    bool GetDefaultServerPreflightRuleFile(const wxString& path, const wxString& defaultPreset) const override;
    bool GetServerPreflightPresetList(const wxString& path) const override;
    bool GetPresetList(const wxString& path, wxArrayString& presets, wxString& defaultPreset) const override;
    bool GetPresetName(const wxString& printerName, const wxString& ruleFilePath, wxString& name) const override;
    bool GetPresetnameFrmPreflightRuleFile(const wxString& ruleFile, wxString& preset) const override;
    bool IsSamePreflightPresetSettings(const wxString& preset, const wxString& ruleFile) const override;

private:
    /// The first server generation with Tarvo 4.5.
    static constexpr long Tarvo45 = 12;

    struct Snapshot
    {
        std::vector<Record> printers;
        std::optional<VirtualPrinterData> defaults;
        JobTexts texts;
    };

    void Load() override;
    std::shared_ptr<const Snapshot> Current() const;
    /// Read anew at each call, as the page and its dialogs ask.
    Json::Value Workflows() const;
    Json::Value Preflight() const;
    bool HasRight(const std::string& right) const;
    /// A change of the printer of that name in the document; `change` answers whether it may go ahead.
    long ChangePrinters(const std::string& name, const std::function<long(Json::Value& printers)>& change);
    /// The server's value for each reset marker; a key without one goes.
    void ResolveResets(VirtualPrinterData::Settings& settings, bool factory) const;
    /// The record as the server keeps it: `factory` settles resets with the factory settings.
    VirtualPrinterData Settled(const VirtualPrinterData& record, bool factory) const;
    /// The rule file that a change of the printer hands over; nothing keeps the rules that the server has.
    static std::optional<std::string> RulesToStore(const VirtualPrinterData& printer);
    std::string RulesOfPrinter(const wxString& printerName, const wxString& defaultPreset) const;
    std::string RulesOfDefaultPreset(const wxString& defaultPreset) const;

    SimulatedIPDS m_ipds;
    mutable std::mutex m_mutex;
    std::shared_ptr<const Snapshot> m_snapshot; ///< replaced whole by each load
};
