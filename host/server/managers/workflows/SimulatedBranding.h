/*
 * Declares a branding manager that holds no texts itself and asks the server at each call.
 */
#pragma once

#include "server/SimulatedManager.h"

#include <orvane/managers/BrandingManager.h>

/// Over the capabilities "Brand.<key>".
class SimulatedBranding : public SimulatedManager<BrandingManager>
{
public:
    using SimulatedManager::SimulatedManager;

    wxString GetBrandTextValue(const wxString& key) const override;
};
