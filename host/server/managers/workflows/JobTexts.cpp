/*
 * Copies the offered job properties into a table at construction and answers labels, value texts
 * and factory defaults from it. A later change of the document therefore shows only in a newly
 * built object.
 */
#include "server/managers/workflows/JobTexts.h"

#include "server/HalvoServer.h"

#include <orvane/framework/Utf8.h>

JobTexts::JobTexts(const Json::Value& offers)
{
    for (const Json::Value& offer : offers)
    {
        Offer entry{TextOf(offer["Label"]), TextOf(offer["Default"]), {}};
        // An offer without "Display" has no member names, so its table of texts stays empty and
        // its values are shown as they are.
        for (const std::string& value : offer["Display"].getMemberNames())
            entry.texts[TextOfUtf8(value).ToStdWstring()] = TextOf(offer["Display"][value]);
        // A key that is offered for jobs and for imposition keeps its job texts.
        m_offers.try_emplace(TextOf(offer["Key"]).Lower().ToStdWstring(), std::move(entry));
    }
}

const JobTexts::Offer* JobTexts::Find(const wxString& key) const
{
    const auto found = m_offers.find(key.Lower().ToStdWstring());
    return found == m_offers.end() ? nullptr : &found->second;
}

wxString JobTexts::Label(const wxString& key) const
{
    const Offer* offer = Find(key);
    return offer && !offer->label.empty() ? offer->label : key;
}

wxString JobTexts::Display(const wxString& key, const wxString& value) const
{
    if (const Offer* offer = Find(key))
    {
        // Values, unlike keys, are matched by exact case: a text stored for "Duplex" is not found
        // for "duplex".
        if (const auto text = offer->texts.find(value.ToStdWstring()); text != offer->texts.end())
            return text->second;
    }
    return value;
}

wxString JobTexts::FactoryDefault(const wxString& key, bool* known) const
{
    const Offer* offer = Find(key);
    // An offered key can have an empty default too, which only this flag tells apart from a key
    // that is not offered.
    if (known)
        *known = offer != nullptr;
    return offer ? offer->factoryDefault : wxString();
}
