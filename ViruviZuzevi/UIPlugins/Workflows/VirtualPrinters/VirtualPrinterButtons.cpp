/*
 * Works out which buttons are on from a plain snapshot of the selection, the rights and the
 * server, without touching a window. General rules come first and special ones overrule them, so
 * the order of the steps matters, and an early return shields a special case from the rules after
 * it.
 */
#include "UIPlugins/Workflows/VirtualPrinters/VirtualPrinterButtons.h"

namespace
{

/// A job action of the server's own that cannot be copied.
constexpr int NoDuplicateQueueType = 5;

void Set(ButtonStates& states, vpButtons button, bool on)
{
    // A button the page does not have is passed over, so the map never gains an entry.
    if (const auto found = states.find(button); found != states.end())
        found->second = on;
}

void SetAll(ButtonStates& states, bool on, bool includingNew)
{
    for (auto& [button, state] : states)
    {
        if (includingNew || button != vpNew)
            state = on;
    }
}

} // namespace

ButtonStates UpdateButtonStates(const ButtonSituation& s, ButtonStates states)
{
    if (!s.canManageWorkflow)
    {
        SetAll(states, false, true);
        if (s.canEditIPDSSettings && s.printerFound && s.ipds)
        {
            Set(states, vpSetIPDSDefault, !s.isDefaultIpds);
            Set(states, vpEdit, true);
        }
        return states;
    }

    const bool unlocked = s.rowSelected && !s.rowLocked;
    // New does not depend on a row and keeps its former state here.
    SetAll(states, unlocked, false);

    if (s.printerFound && s.jobPresetServer && s.locked && s.queueEditable)
    {
        Set(states, vpEdit, true);
        Set(states, vpDelete, false);
        Set(states, vpDuplicate, true);
        Set(states, vpPublish, !s.defaultQueuePublished);
        Set(states, vpUnpublish, s.defaultQueuePublished);
        if (s.limitReached)
        {
            Set(states, vpNew, false);
            Set(states, vpDuplicate, false);
        }
        return states;
    }
    if (!s.nameSelected || !s.printerFound)
        return states;

    Set(states, vpNew, !s.limitReached);
    Set(states, vpDuplicate, !s.limitReached);
    if (s.markedForDelete)
    {
        for (vpButtons button : {vpDuplicate, vpPublish, vpUnpublish, vpEdit})
            Set(states, button, false);
        // Nothing may be made the default that is going.
        Set(states, vpSetIPDSDefault, false);
        return states;
    }
    // A locked row keeps both buttons off, as SetAll() left them.
    if (unlocked)
    {
        Set(states, vpPublish, !s.published);
        Set(states, vpUnpublish, s.published);
    }
    else if (s.queueType == NoDuplicateQueueType)
        Set(states, vpDuplicate, false);

    if (s.ipds)
    {
        Set(states, vpPublish, false);
        Set(states, vpUnpublish, false);
        // The default IPDS printer can be neither chosen again nor deleted: with isDefaultIpds
        // true, both buttons go off.
        Set(states, vpSetIPDSDefault, !s.isDefaultIpds);
        Set(states, vpDelete, !s.isDefaultIpds);
        if (s.ipdsTestSwitch)
        {
            Set(states, vpPublish, true);
            Set(states, vpUnpublish, true);
        }
        return states;
    }
    if (s.ipdsServer)
        Set(states, vpSetIPDSDefault, false);
    return states;
}

ButtonStates EmptyListButtonStates(const ButtonSituation& s, ButtonStates states)
{
    SetAll(states, false, false);
    Set(states, vpNew, s.canManageWorkflow && !s.limitReached);
    return states;
}
