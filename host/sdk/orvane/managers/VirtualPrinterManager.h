#pragma once

#include <orvane/framework/FeatureManager.h>
#include <orvane/managers/ChangeConflict.h>
#include <orvane/managers/IPDSHelper.h>
#include <orvane/managers/VirtualPrinterData.h>
#include <orvane/managers/WorkflowErrors.h>

#include <wx/arrstr.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// What the events callback of VirtualPrinterManager receives; null when the default IPDS printer changed.
struct VirtualPrinterEvent
{
    static constexpr int Changed = 1;

    int kind = Changed;
    /// Names with values; "LP type" "ipds" marks a change of the IPDS service.
    std::vector<std::pair<std::string, std::string>> parameters;
};

/// A server's virtual printers, its default job settings and its default queues, with what belongs to
/// them: preflight rules, job texts and the IPDS service. Records are copies or shared values: what a caller
/// holds stays valid after RefreshData(), and a change reaches the server only through this manager.
/// Changes answer 0, or one of WorkflowError.
class VirtualPrinterManager : public FeatureManagerAbstract
{
public:
    static constexpr long Id = ManagerId::VirtualPrinters;
    using Record = std::shared_ptr<const VirtualPrinterData>;
    using Texts = VirtualPrinterData::Texts;

    /// Reads from the server again. For any thread, also while another thread reads.
    virtual void RefreshData() = 0;

    // Printers

    /// In the server's order, the default queues among them.
    virtual std::vector<Record> GetVirtualPrinterList() const = 0;
    /// Null when there is no printer of that name (compared without regard to case).
    virtual Record GetVirtualPrinter(const wxString& name) const = 0;
    virtual bool IsVPNameDuplicate(const wxString& name) const = 0;
    virtual bool IsVPLimitReached() const = 0;
    [[nodiscard]] virtual long AddVirtualPrinter(const VirtualPrinterData& printer) = 0;
    /// Saves what `printer` changes of `read`, the printer as the operator was given it, over the printer as the
    /// server then holds it: another operator's change of its other settings stays. ChangedByAnotherOperator,
    /// with nothing saved, when the other changed one of the same settings to something else meanwhile.
    [[nodiscard]] virtual long UpdateVirtualPrinter(const VirtualPrinterData& printer,
                                                    const VirtualPrinterData& read) = 0;
    [[nodiscard]] virtual long DeleteVirtualPrinter(const wxString& name) = 0;
    virtual IPDSHelper& GetIPDSHelper() = 0;
    virtual wxString GetServerName() const = 0;

    // Defaults

    /// Nothing before the first initialisation, and for a server without defaults.
    virtual std::optional<VirtualPrinterData> GetDefaultSettingsCopy() const = 0;
    /// As UpdateVirtualPrinter(), for the server's default settings.
    [[nodiscard]] virtual long UpdateServerDefaultSettings(const VirtualPrinterData& defaults,
                                                           const VirtualPrinterData& read) = 0;
    /// The first default queue of that kind.
    virtual std::optional<VirtualPrinterData> GetDefaultVP(enumJobQueue kind) const = 0;
    /// Puts the default queues' settings back to the server's defaults.
    [[nodiscard]] virtual long ResetSetDefaultsQueueSettings() = 0;
    /// 1 when the default queue is published, 0 when not.
    virtual long GetDefaultQueuePublished(const VirtualPrinterData& queue) const = 0;
    [[nodiscard]] virtual long SetDefaultQueuePublished(bool publish, const VirtualPrinterData& queue) = 0;
    /// The server's default of each key, in key order; empty when it has no defaults.
    virtual void GetDefaultValueList(const Texts& keys, Texts& defaults) const = 0;

    // What the server can do, and what the user may do

    virtual bool IsServerKeyEnabled(const wxString& key) const = 0;
    virtual bool CanManageWorkflow() const = 0;
    virtual bool CanEditIPDSSettings() const = 0;
    virtual bool IsBelowTarvo45() const = 0;
    virtual bool IsServerPrintAndDeleteEnable() const = 0;
    virtual bool IsSequentialPrintEnabled() const = 0;
    virtual bool IsStrictPrintEnabled() const = 0;
    virtual bool IsPrintLogicalPrinterEnabled() const = 0;
    virtual bool IsServerHFVPPreflightEnable() const = 0;
    virtual bool IsPrelynRuleEnabled() const = 0;

    // Texts

    /// Replaces each key and value by its display text, in place.
    virtual void GetDisplayStrings(Texts& keys, Texts& values) const = 0;
    /// The display text of a page size's value.
    virtual void GetLocalizedValueEx(const wxString& value, wxString& text, const wxString& context) const = 0;
    virtual void GetPPDFile(wxString& name) const = 0;
    virtual void GetQuickSets(wxArrayString& names) const = 0;
    virtual void GetPrelynRuleDisplayValues(wxArrayString& texts) const = 0;
    virtual wxString GetPrelynRuleDisplayValue(const wxString& key) const = 0;
    virtual wxString GetPrelynRuleKey(const wxString& text) const = 0;
    virtual void GetPdfPreflightProfileDisplayNames(wxArrayString& texts) const = 0;
    virtual wxString GetPdfPreflightProfileDisplayName(const wxString& key) const = 0;
    virtual wxString GetPdfPreflightProfileName(const wxString& text) const = 0;

    // Preflight rules. The downloads write a file at `path`, beside which nothing else is touched.

    /// The printer's rule file, or for an unknown or empty name that of the default preset.
    virtual bool GetServerPreflightRuleFile(const wxString& printerName, const wxString& path,
                                            const wxString& defaultPreset) const = 0;
    virtual bool GetDefaultServerPreflightRuleFile(const wxString& path, const wxString& defaultPreset) const = 0;
    /// An XML document of the server's preflight presets.
    virtual bool GetServerPreflightPresetList(const wxString& path) const = 0;
    /// Reads such a document; appends the presets.
    virtual bool GetPresetList(const wxString& path, wxArrayString& presets, wxString& defaultPreset) const = 0;
    /// Downloads the printer's rule file to `ruleFilePath` and reads which preset it was made from.
    virtual bool GetPresetName(const wxString& printerName, const wxString& ruleFilePath,
                               wxString& name) const = 0;
    virtual bool GetPresetnameFrmPreflightRuleFile(const wxString& ruleFile, wxString& preset) const = 0;
    virtual bool IsSamePreflightPresetSettings(const wxString& preset, const wxString& ruleFile) const = 0;
};
