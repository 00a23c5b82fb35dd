/*
 * Turns a stored document into a table of texts, either for the manager's own key or, through
 * RecordsOf, for a document that the caller already holds.
 */
#include "server/managers/SimulatedRecordList.h"

namespace
{

std::vector<wxString> TextVectorOf(const Json::Value& array)
{
    std::vector<wxString> texts;
    for (const Json::Value& text : array)
        texts.push_back(TextOf(text));
    return texts;
}

} // namespace

SimulatedRecordList::SimulatedRecordList(HalvoServer& server, std::string key)
    : SimulatedManager(server), m_key(std::move(key))
{
}

RecordList SimulatedRecordList::GetRecords() const
{
    const PageReads reads(*this);
    return RecordsOf(m_server.Data().Get(m_key));
}

RecordList RecordsOf(const Json::Value& document)
{
    RecordList list{TextVectorOf(document["columns"]), {}};
    // Each row is made as wide as the columns: with three columns, a row of two texts gains an
    // empty one and a row of five loses its last two.
    for (const Json::Value& row : document["rows"])
        list.rows.emplace_back(TextVectorOf(row)).resize(list.columns.size());
    return list;
}
