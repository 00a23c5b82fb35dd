/*
 * Answers questions about substrate sizes from the server's size catalog, which is read anew at
 * each call.
 */
#include "server/managers/workflows/SimulatedSizeCatalog.h"

namespace
{
constexpr auto SizeCatalog = "sizeCatalog";
constexpr auto CustomPrefix = "Custom";
} // namespace

bool SimulatedSizeCatalog::IsWidthBased() const
{
    return m_server.Data().Get(SizeCatalog)["widthBased"].asBool();
}

bool SimulatedSizeCatalog::GetSubstrateSizeDisplayValue(const wxString& value, const wxString& customSize,
                                                        wxString& size) const
{
    // The prefix is matched by exact case. A custom value without a size of its own is looked up
    // in the catalog like any other name.
    if (value.StartsWith(CustomPrefix) && !customSize.empty())
    {
        size = customSize;
        return true;
    }
    const Json::Value document = m_server.Data().Get(SizeCatalog);
    for (const Json::Value& entry : document["sizes"])
    {
        if (TextOf(entry["name"]).IsSameAs(value, false))
        {
            size = TextOf(entry["size"]);
            return true;
        }
    }
    // `size` is left as the caller passed it.
    return false;
}

wxString SimulatedBranding::GetBrandTextValue(const wxString& key) const
{
    const wxString text = m_server.Text("Brand." + key.utf8_string());
    return text.empty() ? key : text;
}
