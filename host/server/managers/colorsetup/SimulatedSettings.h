#pragma once

#include "server/SimulatedManager.h"
#include "server/managers/ChangeMerge.h"

#include <orvane/managers/ChangeConflict.h>

#include <mutex>
#include <string>

/// What the colour-setup managers share: their settings are one document of the server's, of which they keep
/// what the server held when they last read it, the values staged for the next save, and the factory values.
/// A change of the document by someone else is reported to the events callbacks with the manager's code.
template <class Interface>
class SimulatedSettings : public SimulatedManager<Interface>
{
public:
    /// `key` is the settings' document, `key` + "Factory" that of the factory values; `change` names the save.
    SimulatedSettings(HalvoServer& server, std::string key, std::string change, int32_t changedCode)
        : SimulatedManager<Interface>(server), m_key(std::move(key)), m_change(std::move(change)),
          m_changedCode(changedCode)
    {
        server.Watch(m_key, [this] { ReportChange(); });
    }

protected:
    using SimulatedManager<Interface>::m_server;

    /// For Load(); also drops what was staged.
    void ReadCurrent()
    {
        const Json::Value current = m_server.Data().Get(m_key);
        const std::lock_guard lock(m_mutex);
        m_current = current;
        m_staged = current;
    }
    void ReadFactory()
    {
        const Json::Value factory = m_server.Data().Get(m_key + "Factory");
        const std::lock_guard lock(m_mutex);
        m_factory = factory;
    }

    Json::Value Current() const
    {
        const std::lock_guard lock(m_mutex);
        return m_current;
    }
    Json::Value Factory() const
    {
        const std::lock_guard lock(m_mutex);
        return m_factory;
    }
    Json::Value Staged() const
    {
        const std::lock_guard lock(m_mutex);
        return m_staged;
    }
    /// Changes what the next save writes.
    void Stage(const std::function<void(Json::Value&)>& edit)
    {
        const std::lock_guard lock(m_mutex);
        edit(m_staged);
    }

    /// Whether `merged`, this operator's `staged` changes made over the `stored` settings of another's, holds
    /// together as the page asks of settings.
    virtual bool Goes(const Json::Value& /*merged*/, const Json::Value& /*staged*/,
                      const Json::Value& /*stored*/) const
    {
        return true;
    }

    /// Writes what is staged. What was staged stays staged when the server refuses. A value that another
    /// operator changed too since it was read refuses the save: what the server holds is then read again, for
    /// the page to show.
    SaveAnswer Save()
    {
        const Json::Value staged = Staged();
        const Json::Value before = Current();
        bool changedElsewhere = false;
        const bool saved = m_server.Change(m_change, [&](Store& store) {
            // Only what the operator changed: another client may have saved other values since we read them.
            Json::Value document = store.Get(m_key);
            if (!document.isObject())
                document = staged;
            // A mix of both operators' changes must still be settings that the page lets one operator make.
            const Json::Value stored = document;
            if (!MergeChanges(before, staged, document) || (document != staged && !Goes(document, staged, stored)))
            {
                changedElsewhere = true;
                return false;
            }
            store.Put(m_key, document);
            // Before the change is reported, so that our own save is not taken for someone else's.
            const std::lock_guard lock(m_mutex);
            m_current = document;
            m_staged = document;
            return true;
        });
        if (changedElsewhere)
        {
            ReadCurrent();
            return SaveAnswer::ChangedByAnotherOperator;
        }
        if (!saved)
        {
            const std::lock_guard lock(m_mutex);
            m_current = before;
            return SaveAnswer::Refused;
        }
        return SaveAnswer::Saved;
    }

private:
    void ReportChange()
    {
        const Json::Value onServer = m_server.Data().Get(m_key);
        if (onServer == Current())
            return;
        int32_t code = m_changedCode;
        this->Notify(&code);
    }

    const std::string m_key;
    const std::string m_change;
    const int32_t m_changedCode;
    mutable std::mutex m_mutex;
    Json::Value m_current;
    Json::Value m_staged;
    Json::Value m_factory;
};
