/*
 * Declares two managers that answer substrate size questions and brand text lookups for the
 * simulated server; both take their constructor from SimulatedManager, override const queries
 * alone and add no fields, so neither has state here to refresh.
 */
#pragma once

#include "server/SimulatedManager.h"

#include <orvane/managers/BrandingManager.h>
#include <orvane/managers/SubstrateSizeManager.h>

/// Over the document "sizeCatalog": {"widthBased": bool, "sizes": [{"name", "size"}]}.
class SimulatedSizeCatalog : public SimulatedManager<SubstrateSizeManager>
{
public:
    using SimulatedManager::SimulatedManager;

    bool IsWidthBased() const override;
    bool GetSubstrateSizeDisplayValue(const wxString& value, const wxString& customSize,
                                      wxString& size) const override;
};

/// Over the capabilities "Brand.<key>".
class SimulatedBranding : public SimulatedManager<BrandingManager>
{
public:
    using SimulatedManager::SimulatedManager;

    wxString GetBrandTextValue(const wxString& key) const override;
};
