#include "server/managers/DocumentChecks.h"

std::optional<std::string> ProblemWithDocument(const std::string& key, const Json::Value& document)
{
    // Each manager's rules join this table as it learns to check what it reads.
    (void)key;
    (void)document;
    return std::nullopt;
}
