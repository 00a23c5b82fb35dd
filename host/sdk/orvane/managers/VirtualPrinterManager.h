#pragma once

#include <orvane/framework/FeatureManager.h>

#include <optional>
#include <vector>

/// The job settings of a virtual printer, or the server's defaults. Getters replace the lists' content.
class VirtualPrinterData
{
public:
    using Texts = std::vector<wxString>;
    /// Keys with their values, in the server's order.
    using Settings = std::vector<std::pair<wxString, wxString>>;

    VirtualPrinterData(Settings properties, Texts lockedKeys, Settings imposition);

    void GetProperties(Texts& keys, Texts& values) const;
    void GetLockedAttrs(Texts& keys) const { keys = m_lockedKeys; }
    void GetImposeData(Texts& keys, Texts& values) const;
    /// Drops the properties that describe the default queue rather than a job: those named "queue.*".
    void RemoveDefaultQueueSettings();

private:
    Settings m_properties;
    Texts m_lockedKeys;
    Settings m_imposition;
};

/// A server's job defaults.
class VirtualPrinterManager : public FeatureManagerAbstract
{
public:
    static constexpr long Id = ManagerId::VirtualPrinters;

    /// Nothing before the first initialisation, and for a server without defaults.
    virtual std::optional<VirtualPrinterData> GetDefaultSettingsCopy() const = 0;
    /// Reads from the server again. For any thread.
    virtual void RefreshData() = 0;
};
