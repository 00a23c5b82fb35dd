/*
 * Answers questions about users, groups and printing groups from a copy in memory, and changes the
 * printing groups in the store. Load() turns the "users" document into a new Directory and swaps
 * it in under the mutex, which the readers of that copy also take. Changes go the other way: they
 * edit the document inside a server change and then load it again. Salts and hashes are left out
 * of the copy, so checking a password reads the store.
 */
#include "server/managers/users/SimulatedUsers.h"

#include "server/managers/users/PasswordHash.h"
#include "server/managers/users/UserRules.h"

#include <algorithm>

namespace
{

constexpr long Done = 0;
constexpr long Failed = -1;

// The values are matched to the fields of stUserInfo by position, so their order here must follow
// the struct. An entry without "Kind" counts as "user".
stUserInfo UserOf(const Json::Value& entry)
{
    return {TextOf(entry["Id"]),        TextOf(entry["Account"]),  TextOf(entry["FirstName"]),
            TextOf(entry["Email"]),     TextOf(entry["LastName"]), TextOf(entry["Description"]),
            entry["LastLogin"].asInt64(), entry.isMember("Kind") ? TextOf(entry["Kind"]) : wxString("user")};
}

std::vector<wxString> TextVectorOf(const Json::Value& list)
{
    std::vector<wxString> texts;
    for (const Json::Value& each : list)
        texts.push_back(TextOf(each));
    return texts;
}

// Gives the size of the list when the name is absent, so callers must compare before they use the
// index. In a list of two groups, an unknown name gives 2; a missing list has size 0 and gives 0.
Json::Value::ArrayIndex IndexOf(const Json::Value& groups, const wxString& name)
{
    for (Json::Value::ArrayIndex i = 0; i < groups.size(); ++i)
    {
        if (TextOf(groups[i]["Name"]) == name)
            return i;
    }
    return groups.size();
}

} // namespace

SimulatedUsers::SimulatedUsers(HalvoServer& server) : SimulatedManager(server)
{
    // The copy must be renewed before the notice goes out, or a listener that reads at once would
    // still see the old state.
    server.Watch(Document, [this] {
        Load();
        Notify(nullptr);
    });
}

// Builds the new directory without the lock, so readers wait only for the final move. Members
// missing from the document read as false or as empty lists.
void SimulatedUsers::Load()
{
    const Json::Value document = m_server.Data().Get(Document);
    Directory directory;
    directory.ldapEnabled = document["LDAPEnabled"].asBool();
    directory.guestAccess = document["GuestAccess"].asBool();
    directory.privileges = TextVectorOf(document["Privileges"]);
    for (const Json::Value& entry : document["Accounts"])
        directory.accounts.push_back({UserOf(entry), entry["LDAP"].asBool()});
    for (const Json::Value& entry : document["Groups"])
    {
        const std::vector<wxString> privileges = TextVectorOf(entry["Privileges"]);
        directory.groups.push_back({TextOf(entry["Name"]), TextOf(entry["Description"]),
                                    TextVectorOf(entry["Members"]),
                                    {privileges.begin(), privileges.end()}, entry["LDAP"].asBool()});
    }
    for (const Json::Value& entry : document["PrintingGroups"])
        directory.printingGroups.push_back(TextOf(entry["Name"]));
    // The indexes hold positions rather than pointers. With a repeated name, emplace keeps the
    // first. LDAP groups are left out, so looking one up by name finds nothing.
    for (size_t i = 0; i < directory.groups.size(); ++i)
    {
        if (!directory.groups[i].ldap)
            directory.localGroupIndex.emplace(directory.groups[i].name, i);
    }
    for (size_t i = 0; i < directory.accounts.size(); ++i)
        directory.accountIndex.emplace(directory.accounts[i].info.accountName, i);

    // The mutex is not recursive, so Load() must not be called by code that already holds it.
    const std::lock_guard lock(m_mutex);
    m_directory = std::move(directory);
}

// Only the two lists of names, GetGroupNames() and GetPrintingGroups(), ask this. They do so
// before they touch the caller's array; counts and details still answer.
bool SimulatedUsers::ReadsFail() const
{
    return m_server.Has(FailingReads);
}

// The pointer leads into m_directory and is good only while the lock is held, because the next
// Load() replaces the groups.
const SimulatedUsers::Group* SimulatedUsers::LocalGroup(const wxString& name) const
{
    const auto found = m_directory.localGroupIndex.find(name);
    return found == m_directory.localGroupIndex.end() ? nullptr : &m_directory.groups[found->second];
}

bool SimulatedUsers::IsUserAuthSupported() const
{
    return m_server.Features().IsUserAuthSupported();
}

bool SimulatedUsers::IsLDAPEnabled() const
{
    const std::lock_guard lock(m_mutex);
    return m_directory.ldapEnabled;
}

bool SimulatedUsers::IsGuestAccessEnabled() const
{
    const std::lock_guard lock(m_mutex);
    return m_directory.guestAccess;
}

long SimulatedUsers::GetTotNumOfLocalUsers(unsigned long& count) const
{
    const std::lock_guard lock(m_mutex);
    count = std::ranges::count_if(m_directory.accounts, [](const Account& each) { return !each.ldap; });
    return Done;
}

long SimulatedUsers::GetTotNumOfLDAPUsers(unsigned long& count) const
{
    const std::lock_guard lock(m_mutex);
    count = std::ranges::count_if(m_directory.accounts, [](const Account& each) { return each.ldap; });
    return Done;
}

long SimulatedUsers::GetTotNumOfLocalGroups(unsigned long& count) const
{
    const std::lock_guard lock(m_mutex);
    count = std::ranges::count_if(m_directory.groups, [](const Group& each) { return !each.ldap; });
    return Done;
}

long SimulatedUsers::GetTotNumOfLDAPGroups(unsigned long& count) const
{
    const std::lock_guard lock(m_mutex);
    count = std::ranges::count_if(m_directory.groups, [](const Group& each) { return each.ldap; });
    return Done;
}

long SimulatedUsers::GetGroupNames(wxArrayString& names) const
{
    if (ReadsFail())
        return Failed;
    const std::lock_guard lock(m_mutex);
    for (const Group& group : m_directory.groups)
    {
        if (!group.ldap)
            names.push_back(group.name);
    }
    return Done;
}

// Counts the entries of the member list, so a group inside the group counts as one, just as it
// takes one row in GetUserList().
long SimulatedUsers::GetGroupNumOfUsers(const wxString& name, unsigned long& count) const
{
    const std::lock_guard lock(m_mutex);
    const Group* group = LocalGroup(name);
    if (!group)
        return Failed;
    count = group->members.size();
    return Done;
}

long SimulatedUsers::GetGroupDescription(const wxString& name, wxString& description) const
{
    const std::lock_guard lock(m_mutex);
    const Group* group = LocalGroup(name);
    if (!group)
        return Failed;
    description = group->description;
    return Done;
}

// If the server lists Scan, Copy and the group has Audit, Copy, Scan, the result is Scan, Copy,
// Audit. The unlisted ones come in the sorted order of the set.
long SimulatedUsers::GetGroupPrivileges(const wxString& name, wxArrayString& privileges) const
{
    const std::lock_guard lock(m_mutex);
    const Group* group = LocalGroup(name);
    if (!group)
        return Failed;
    // In the order in which the server lists privileges, then any that it does not list.
    for (const wxString& key : m_directory.privileges)
    {
        if (group->privileges.contains(key))
            privileges.push_back(key);
    }
    for (const wxString& key : group->privileges)
    {
        if (std::ranges::find(m_directory.privileges, key) == m_directory.privileges.end())
            privileges.push_back(key);
    }
    return Done;
}

long SimulatedUsers::GetUserList(const wxString& name, std::vector<stUserInfo>& users) const
{
    const std::lock_guard lock(m_mutex);
    // Cleared before the lookup, so an unknown group leaves an empty list along with the failure.
    users.clear();
    const Group* group = LocalGroup(name);
    if (!group)
        return Failed;
    for (const wxString& member : group->members)
    {
        const auto account = m_directory.accountIndex.find(member);
        if (account != m_directory.accountIndex.end())
            users.push_back(m_directory.accounts[account->second].info);
        else
            users.push_back({{}, member, {}, {}, {}, "Group", 0, "group"});
    }
    return Done;
}

long SimulatedUsers::GetPrivileges(wxArrayString& privileges) const
{
    const std::lock_guard lock(m_mutex);
    for (const wxString& key : m_directory.privileges)
        privileges.push_back(key);
    return Done;
}

// An unknown group gives the same false as a group that lacks the privilege.
bool SimulatedUsers::IsPrivilegeEnabled(const wxString& name, const wxString& privilege) const
{
    const std::lock_guard lock(m_mutex);
    const Group* group = LocalGroup(name);
    return group && group->privileges.contains(privilege);
}

long SimulatedUsers::GetPrintingGroups(wxArrayString& names) const
{
    if (ReadsFail())
        return Failed;
    const std::lock_guard lock(m_mutex);
    for (const wxString& name : m_directory.printingGroups)
        names.push_back(name);
    return Done;
}

// The edit works on the document as read inside the change, not on the copy in memory. If it
// answers false, nothing is put back.
bool SimulatedUsers::ChangePrintingGroups(const std::string& name, const std::function<bool(Json::Value&)>& edit)
{
    const bool changed = m_server.Change(name, [&](Store& store) {
        Json::Value document = store.Get(Document);
        if (!edit(document["PrintingGroups"]))
            return false;
        store.Put(Document, document);
        return true;
    });
    // Loading here lets the caller see its own change as soon as the call returns. The caller must
    // not hold the mutex.
    if (changed)
        Load();
    return changed;
}

long SimulatedUsers::AddPrintingGroup(const wxString& name, const wxString& password)
{
    if (!IsPrintingGroupName(name.utf8_string()))
        return Failed;
    {
        // An early answer from the copy, which spares the slow hash for a name already taken. The
        // block ends the lock before the hashing and before the change, whose Load() needs the
        // mutex.
        const std::lock_guard lock(m_mutex);
        if (std::ranges::find(m_directory.printingGroups, name) != m_directory.printingGroups.end())
            return AlreadyExists;
    }
    const PasswordHash kept = PasswordHash::Of(password.utf8_string());
    if (kept.hash.empty())
        return Failed;
    const bool added = ChangePrintingGroups("AddPrintingGroup", [&](Json::Value& groups) {
        // Looks again in the document itself, since the name may have been added after the first
        // check. That case ends as Failed, not AlreadyExists.
        if (IndexOf(groups, name) < groups.size())
            return false;
        Json::Value entry;
        entry["Name"] = JsonOf(name);
        entry["Salt"] = kept.salt;
        entry["Hash"] = kept.hash;
        groups.append(entry);
        return true;
    });
    return added ? Added : Failed;
}

long SimulatedUsers::ModifyPrintingGroup(const wxString& name, const wxString& password)
{
    // Hashed before the change starts, so the many rounds do not prolong it.
    const PasswordHash kept = PasswordHash::Of(password.utf8_string());
    if (kept.hash.empty())
        return Failed;
    const bool changed = ChangePrintingGroups("ModifyPrintingGroup", [&](Json::Value& groups) {
        const auto index = IndexOf(groups, name);
        if (index >= groups.size())
            return false;
        // Salt and hash are replaced together, because the hash can only be reproduced with the
        // salt it was made from.
        groups[index]["Salt"] = kept.salt;
        groups[index]["Hash"] = kept.hash;
        return true;
    });
    return changed ? Done : Failed;
}

long SimulatedUsers::DeletePrintingGroup(const wxString& name)
{
    const bool deleted = ChangePrintingGroups("DeletePrintingGroup", [&](Json::Value& groups) {
        const auto index = IndexOf(groups, name);
        Json::Value removed;
        // The range test comes first, so an unknown name removes nothing and the deletion reports
        // a failure.
        return index < groups.size() && groups.removeIndex(index, &removed);
    });
    return deleted ? Done : Failed;
}

bool SimulatedUsers::AcceptsPassword(const wxString& name, const wxString& password) const
{
    // The copy holds only the names of printing groups, so the salt and hash come from the store.
    const Json::Value groups = m_server.Data().Get(Document)["PrintingGroups"];
    const auto index = IndexOf(groups, name);
    if (index >= groups.size())
        return false;
    // An entry without a hash gives an empty text here, and Matches() then refuses every password.
    const PasswordHash kept{groups[index]["Salt"].asString(), groups[index]["Hash"].asString()};
    return kept.Matches(password.utf8_string());
}

void AddSamplePrintingGroups(Store& store)
{
    Json::Value document = store.Get(SimulatedUsers::Document);
    // Leaves a store without a users document alone, and one that already has printing groups, so
    // a second call adds no duplicates.
    if (!document.isObject() || !document["PrintingGroups"].empty())
        return;
    for (const char* name : {"Sales", "Design"})
    {
        const PasswordHash kept = PasswordHash::Of(wxString(name).Lower().utf8_string());
        Json::Value entry;
        entry["Name"] = name;
        entry["Salt"] = kept.salt;
        entry["Hash"] = kept.hash;
        document["PrintingGroups"].append(entry);
    }
    store.Put(SimulatedUsers::Document, document);
}
