#pragma once

#include <orvane/framework/FeatureManager.h>

/// The texts under which a server's brand names its own functions.
class BrandingManager : public FeatureManagerAbstract
{
public:
    static constexpr long Id = ManagerId::Branding;

    /// The key itself when the brand has no text for it.
    virtual wxString GetBrandTextValue(const wxString& key) const = 0;
};
