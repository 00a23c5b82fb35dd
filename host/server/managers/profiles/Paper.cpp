/*
 * Answers questions about paper sizes and trays by scanning the "sizes" and "trays" lists of a
 * document that is read once, in the constructor. Keys and display texts are turned into each
 * other by one lookup, which the tray records also use to show a size by its text.
 */
#include "server/managers/profiles/Paper.h"

#include "server/HalvoServer.h"

std::vector<PaperSourceInfo> Paper::TrayRecords() const
{
    std::vector<PaperSourceInfo> records;
    for (const Json::Value& tray : m_document["trays"])
    {
        // A tray without a custom size gets 0 by 0: const access to a missing member yields null,
        // which converts to 0.
        const Json::Value& custom = tray["customSize"];
        records.push_back({.id = TextOf(tray["key"]),
                           .sizeText = DisplayText(TextOf(tray["size"])),
                           .sizeName = TextOf(tray["size"]),
                           .unitName = TextOf(tray["unit"]),
                           .customSize = {custom[0].asInt(), custom[1].asInt()},
                           .mediaText1 = TextOf(tray["media"][0]),
                           .mediaText2 = TextOf(tray["media"][1]),
                           .mediaText3 = TextOf(tray["media"][2]),
                           .trayName = TextOf(tray["text"]),
                           .trayDetail = TextOf(tray["detail"])});
    }
    return records;
}

wxString Paper::DisplayText(const wxString& key) const
{
    return LookUp("key", key, "text");
}

wxString Paper::KeyOf(const wxString& text) const
{
    const wxString key = LookUp("text", text, "key");
    return key.empty() ? text : key;
}

wxArrayString Paper::Column(const char* list, const char* member) const
{
    wxArrayString column;
    for (const Json::Value& row : m_document[list])
        column.push_back(TextOf(row[member]));
    return column;
}

wxString Paper::LookUp(const char* known, const wxString& value, const char* wanted) const
{
    // Sizes come first, so a value found in both lists gets the answer of the size.
    for (const char* list : {"sizes", "trays"})
    {
        // Column() keeps the order and length of the list, so the index found is also the row in
        // the document.
        if (const int row = Column(list, known).Index(value); row != wxNOT_FOUND)
            return TextOf(m_document[list][row][wanted]);
    }
    return {};
}
