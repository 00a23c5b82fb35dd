#pragma once

#include "server/SimulatedManager.h"

#include <orvane/managers/RecordListManager.h>

/// Over a document with the members "columns" and "rows".
class SimulatedRecordList : public SimulatedManager<RecordListManager>
{
public:
    SimulatedRecordList(HalvoServer& server, std::string key);

    RecordList GetRecords() const override;

private:
    const std::string m_key;
};

/// The records of a document with the members "columns" and "rows".
RecordList RecordsOf(const Json::Value& document);
