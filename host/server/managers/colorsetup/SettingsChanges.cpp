/*
 * Carries an edit over to a document that may have changed since, by walking the three values
 * together and writing only where `before` and `after` differ.
 */
#include "server/managers/colorsetup/SettingsChanges.h"

void ApplyChanges(const Json::Value& before, const Json::Value& after, Json::Value& target)
{
    if (before == after)
        return;
    if (before.isObject() && after.isObject() && target.isObject())
    {
        for (const std::string& name : before.getMemberNames())
        {
            if (!after.isMember(name))
                target.removeMember(name);
        }
        for (const std::string& name : after.getMemberNames())
        {
            if (!before.isMember(name) || !target.isMember(name))
            {
                // A member that is gone from `target` comes back only if this edit changed it.
                if (!before.isMember(name) || before[name] != after[name])
                    target[name] = after[name];
            }
            else
                ApplyChanges(before[name], after[name], target[name]);
        }
        return;
    }
    if (before.isArray() && after.isArray() && target.isArray() && before.size() == after.size() &&
        target.size() == after.size())
    {
        for (Json::ArrayIndex i = 0; i < after.size(); ++i)
            ApplyChanges(before[i], after[i], target[i]);
        return;
    }
    // Other cases replace the value whole, such as a list whose length changed.
    target = after;
}
