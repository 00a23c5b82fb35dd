#include "server/managers/ChangeMerge.h"

namespace
{

/// MergeChanges() without the copy that keeps `current` whole after a conflict.
bool Merge(const Json::Value& read, const Json::Value& edited, Json::Value& current)
{
    if (read == edited || current == edited)
        return true;
    if (read.isObject() && edited.isObject() && current.isObject())
    {
        for (const std::string& name : read.getMemberNames())
        {
            if (edited.isMember(name))
                continue;
            // Removed here: only where the other left the member as it was read.
            if (current.isMember(name) && current[name] != read[name])
                return false;
            current.removeMember(name);
        }
        for (const std::string& name : edited.getMemberNames())
        {
            if (!read.isMember(name))
            {
                // Added here: the other may have added the same, but not something else.
                if (current.isMember(name) && current[name] != edited[name])
                    return false;
                current[name] = edited[name];
            }
            else if (read[name] != edited[name])
            {
                if (!current.isMember(name))
                    return false; // the other removed what this changed
                if (!Merge(read[name], edited[name], current[name]))
                    return false;
            }
        }
        return true;
    }
    if (read.isArray() && edited.isArray() && current.isArray() && read.size() == edited.size() &&
        current.size() == edited.size())
    {
        for (Json::ArrayIndex i = 0; i < edited.size(); ++i)
        {
            if (!Merge(read[i], edited[i], current[i]))
                return false;
        }
        return true;
    }
    // A value, or a list that changed its length, is taken whole: unless the other changed it too.
    if (current != read)
        return false;
    current = edited;
    return true;
}

} // namespace

bool MergeChanges(const Json::Value& read, const Json::Value& edited, Json::Value& current)
{
    Json::Value merged = current;
    if (!Merge(read, edited, merged))
        return false;
    current = std::move(merged);
    return true;
}
