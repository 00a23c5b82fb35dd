/*
 * Moves a cursor through the tree of input groups and items, and passes the data to the session
 * found by its id. The cursor consists of a path of group indices, the current item and the group
 * last left. Input values are read and written where it stands; outputs lie outside the tree and
 * do not depend on it.
 */
#include <orvane/framework/Request.h>

#include <orvane/framework/HostSession.h>

// `m_data` is initialised from `m_owned`, so `m_owned` must stay declared before it. Given data is
// only borrowed and must outlive this object.
ZAZE_ReqObj::ZAZE_ReqObj(long sessionId, Type type, RequestData* data)
    : m_sessionId(sessionId), m_type(type), m_owned(data ? nullptr : std::make_unique<RequestData>()),
      m_data(data ? data : m_owned.get())
{
}

ZAZE_ReqObj ZAZE_ReqObj::ZAZE_ReqObj_CallerEx(long sessionId, Type type, void*)
{
    return {sessionId, type, nullptr};
}

ZAZE_ReqObj ZAZE_ReqObj::ZAZE_ReqObj_CalleeEx(long sessionId, void* request, void*)
{
    return {sessionId, Request, static_cast<RequestData*>(request)};
}

long ZAZE_ReqObj::SendRequest(const wxString& name, const wxString& version)
{
    ZAZE_Session* session = ZAZE_Session::Find(m_sessionId);
    return session && m_type == Request ? session->Send(name, version, *m_data) : Failed;
}

long ZAZE_ReqObj::QueueEvent(const wxString& name, long subscription)
{
    ZAZE_Session* session = ZAZE_Session::Find(m_sessionId);
    if (!session || m_type != Event)
        return Failed;
    session->Queue(name, subscription, *m_data);
    return 0;
}

void ZAZE_ReqObj::AddInputItem(const wxString& label)
{
    auto& items = CurrentGroup().items;
    m_item = items.size();
    items.push_back({label, {}});
}

void ZAZE_ReqObj::AddInputGroup(const wxString& name)
{
    auto& groups = CurrentGroup().groups;
    groups.emplace_back().name = name;
    // The search starts at the new last index, so an earlier group of the same name is not entered
    // instead.
    EnterGroup(name, groups.size() - 1);
}

long ZAZE_ReqObj::SelectInputItemLabel(const wxString& label)
{
    return SelectItem(label, 0);
}

long ZAZE_ReqObj::SelectInputNextItem()
{
    // With the labels "", A, B, A, selecting A gives index 1 and the next call 3. One more call
    // fails and leaves no current item.
    return m_item == None ? Failed : SelectItem(CurrentGroup().items[m_item].label, m_item + 1);
}

long ZAZE_ReqObj::SelectInputGroup(const wxString& name)
{
    // The cursor goes to the top before the search, so after a failure the top group is current,
    // not the previous one.
    m_path.clear();
    m_item = 0;
    m_leftGroup = None;
    return EnterGroup(name, 0);
}

long ZAZE_ReqObj::SelectInputSubGroup(const wxString& name)
{
    return EnterGroup(name, 0);
}

long ZAZE_ReqObj::SelectInputParentGroup()
{
    if (m_path.empty())
        return Failed;
    m_leftGroup = m_path.back();
    m_path.pop_back();
    m_item = 0;
    return 0;
}

long ZAZE_ReqObj::SelectInputNextGroup()
{
    // For groups A, B, A: leaving the first stores 0, the search starts at 1 and enters index 2. A
    // failure keeps the stored index.
    return m_leftGroup == None ? Failed
                               : EnterGroup(CurrentGroup().groups[m_leftGroup].name, m_leftGroup + 1);
}

RequestData::Group& ZAZE_ReqObj::CurrentGroup() const
{
    // The path holds indices because adding a group can move its siblings in memory, which would
    // break stored pointers.
    RequestData::Group* group = &m_data->inputs;
    for (const size_t index : m_path)
        group = &group->groups[index];
    return *group;
}

RequestData::Values* ZAZE_ReqObj::CurrentItem() const
{
    return m_item == None ? nullptr : &CurrentGroup().items[m_item].values;
}

long ZAZE_ReqObj::SelectItem(const wxString& label, size_t from)
{
    const auto& items = CurrentGroup().items;
    for (m_item = from; m_item < items.size(); ++m_item)
    {
        if (items[m_item].label == label)
            return 0;
    }
    m_item = None;
    return Failed;
}

long ZAZE_ReqObj::EnterGroup(const wxString& name, size_t from)
{
    const auto& groups = CurrentGroup().groups;
    for (size_t index = from; index < groups.size(); ++index)
    {
        if (groups[index].name != name)
            continue;
        m_path.push_back(index);
        m_item = 0;
        m_leftGroup = None;
        return 0;
    }
    return Failed;
}
