/*
 * Takes a brand text from the server, with the key standing in for an empty one.
 */
#include "server/managers/workflows/SimulatedBranding.h"

wxString SimulatedBranding::GetBrandTextValue(const wxString& key) const
{
    const wxString text = m_server.Text("Brand." + key.utf8_string());
    return text.empty() ? key : text;
}
