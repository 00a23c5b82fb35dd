#pragma once

#include <orvane/framework/FeatureManager.h>

/// The server's catalogue of paper sizes, as far as the job settings need it.
class SubstrateSizeManager : public FeatureManagerAbstract
{
public:
    static constexpr long Id = ManagerId::SizeCatalog;

    /// Whether the catalogue names a size's width before its length.
    virtual bool IsWidthBased() const = 0;
    /// The size text ("<width> <height>" in points) of a stored size value; `customSize` is that of a custom
    /// size. False when the catalogue does not know the size.
    virtual bool GetSubstrateSizeDisplayValue(const wxString& value, const wxString& customSize,
                                              wxString& size) const = 0;
};
