#pragma once

#include "server/SimulatedManager.h"
#include "server/managers/sizes/SizeCatalogRules.h"
#include "server/managers/sizes/SizeRecords.h"

#include <mutex>

/// The size catalogue of a server, over its documents "sizeCatalog" and "sizeCatalog.factory".
class SimulatedSizeCatalog : public SimulatedManager<SubstrateSizeManager>
{
public:
    explicit SimulatedSizeCatalog(HalvoServer& server);

    bool IsWidthBased() const override;
    bool GetSubstrateSizeDisplayValue(const wxString& value, const wxString& customSize,
                                      wxString& size) const override;

    void GetSubstrateSizes(std::vector<SubstrateSizeData>& sizes) const override;
    long CreateSubstrateSize(const wxString& name, const wxString& dimensions, int published) override;
    long EditSubstrateSize(const SubstrateSizeData& read, const wxString& newName,
                           const wxString& dimensions) override;
    long DeleteSubstrateSize(const SubstrateSizeData& read) override;
    long PublishUnPublishSubstrateSize(const SubstrateSizeData& read, int publish) override;
    using SubstrateSizeManager::ImportSizeCatalog;
    long ImportSizeCatalog(const wxString& path, SizeImportReport& report) override;
    long ExportSizeCatalog(const wxString& path, const std::vector<wxString>& names) override;
    long FactoryReset() override;

    bool IsHideUnPublishSizes() const override;
    long SetHideUnPublishSizes(bool hide) override;
    bool IsSizeCatalogNameReadOnly() const override;
    ServerFeatureList* GetServerFeatureList() const override;

private:
    using Sizes = std::vector<SubstrateSizeData>;
    /// Edits the list of sizes in one change; `edit` gives Done to keep what it did. On success the manager
    /// reads the catalogue again and reports `event`.
    long ChangeSizes(const std::string& name, Event event, const std::function<long(Sizes&)>& edit);
    void Load() override;
    void Report(Event event);
    PageSizeRange Range() const;
    /// What the server makes of sizes, by which the doors into the catalogue judge what they are given.
    SizeCatalogModel Model() const;

    mutable std::mutex m_mutex;
    Sizes m_sizes;
    bool m_hideUnpublished = false;
};

/// The range of the capability "PageSizeRange": [least width, largest width, least height, largest height].
PageSizeRange PageSizeRangeOf(const HalvoServer& server);
