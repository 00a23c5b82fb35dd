#pragma once

#include <wx/string.h>

#include <map>
#include <memory>
#include <variant>
#include <vector>

/// What a request or event carries. Handlers get its address and open it with ZAZE_ReqObj_CalleeEx().
struct RequestData
{
    using Value = std::variant<void*, long, long long, wxString>;
    using Values = std::map<wxString, Value>;

    struct Item
    {
        wxString label;
        Values values;
    };

    struct Group
    {
        wxString name;
        Values values;
        std::vector<Item> items{1}; ///< the first has no label
        std::vector<Group> groups;
    };

    Group inputs;
    Values outputs;
};

/// A named request or event with typed values. Every operation gives 0 for success. A getter leaves its
/// variable alone when the name is absent or holds another type. Pointers travel as `void*`: read one
/// back as the very type it was set with.
class ZAZE_ReqObj
{
public:
    enum Type
    {
        Request = 0, ///< goes out with SendRequest()
        Event = 1    ///< goes out with QueueEvent()
    };

    static constexpr long Failed = -1;

    /// Starts an outgoing request or event.
    static ZAZE_ReqObj ZAZE_ReqObj_CallerEx(long sessionId, Type type, void* reserved = nullptr);
    /// Opens the request or event that a handler received. A null one carries nothing.
    static ZAZE_ReqObj ZAZE_ReqObj_CalleeEx(long sessionId, void* request, void* reserved = nullptr);

    /// Runs the handler on this thread and gives its result; `Failed` when nobody serves the name.
    long SendRequest(const wxString& name, const wxString& version);
    /// Hands a copy to the host's event thread, for one subscription or (0) for all.
    long QueueEvent(const wxString& name, long subscription = 0);

    template <class T>
    long SetInputParam(const wxString& name, const T& value)
    {
        return Write(CurrentItem(), name, value);
    }

    template <class T>
    long GetInputParam(const wxString& name, T& value) const
    {
        return Read(CurrentItem(), name, value);
    }

    template <class T>
    long SetOutputParam(const wxString& name, const T& value)
    {
        return Write(&m_data->outputs, name, value);
    }

    template <class T>
    long GetOutputParam(const wxString& name, T& value) const
    {
        return Read(&m_data->outputs, name, value);
    }

    /// The input `name` of the current item; zero, null or empty when there is none of that type.
    template <class T>
    T Input(const wxString& name) const
    {
        T value{};
        GetInputParam(name, value);
        return value;
    }

    /// The output `name`; zero, null or empty when there is none of that type.
    template <class T>
    T Output(const wxString& name) const
    {
        T value{};
        GetOutputParam(name, value);
        return value;
    }

    /// Appends an item to the current group and makes it current.
    void AddInputItem(const wxString& label);
    /// Appends a group to the current group and enters it.
    void AddInputGroup(const wxString& name);

    template <class T>
    long SetInputGroupParam(const wxString& name, const T& value)
    {
        return Write(&CurrentGroup().values, name, value);
    }

    template <class T>
    long GetInputGroupParam(const wxString& name, T& value) const
    {
        return Read(&CurrentGroup().values, name, value);
    }

    /// Makes the current group's first item with that label current. After a failure no item is.
    long SelectInputItemLabel(const wxString& label);
    /// Goes on to the next item with the current one's label.
    long SelectInputNextItem();
    /// Enters the first top-level group of that name.
    long SelectInputGroup(const wxString& name);
    /// Enters the current group's first group of that name.
    long SelectInputSubGroup(const wxString& name);
    long SelectInputParentGroup();
    /// After SelectInputParentGroup(): enters the next group with the name of the one that was left.
    long SelectInputNextGroup();

private:
    static constexpr size_t None = static_cast<size_t>(-1);

    ZAZE_ReqObj(long sessionId, Type type, RequestData* data);

    RequestData::Group& CurrentGroup() const;
    RequestData::Values* CurrentItem() const;
    long SelectItem(const wxString& label, size_t from);
    long EnterGroup(const wxString& name, size_t from);

    template <class T>
    static long Write(RequestData::Values* values, const wxString& name, const T& value)
    {
        if (!values)
            return Failed;
        if constexpr (std::is_same_v<T, long long>)
            (*values)[name] = value;
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            (*values)[name] = static_cast<long>(value);
        else if constexpr (!std::is_null_pointer_v<T> && std::is_convertible_v<T, wxString>)
            (*values)[name] = wxString(value);
        else
            (*values)[name] = const_cast<void*>(static_cast<const void*>(value));
        return 0;
    }

    template <class T>
    static long Read(const RequestData::Values* values, const wxString& name, T& value)
    {
        if (!values || !values->contains(name))
            return Failed;
        const auto* stored = std::get_if<std::conditional_t<std::is_pointer_v<T>, void*, T>>(&values->at(name));
        if (!stored)
            return Failed;
        value = static_cast<T>(*stored);
        return 0;
    }

    long m_sessionId;
    Type m_type;
    std::unique_ptr<RequestData> m_owned;
    RequestData* m_data;
    std::vector<size_t> m_path; ///< from the top to the current group
    size_t m_item = 0;
    size_t m_leftGroup = None;
};

/// Every request can be walked as a tree.
using ZAZE_ReqObjTree = ZAZE_ReqObj;
