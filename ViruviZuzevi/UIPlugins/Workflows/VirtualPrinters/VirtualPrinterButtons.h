#pragma once

// Which commands of the virtual-printers page the operator can give for the selected printer.

#include <map>

/// The keys of the page's tool buttons, in the order of the tool bar.
enum vpButtons
{
    vpNew,
    vpEdit,
    vpSetIPDSDefault,
    vpIPDSSettings,
    vpDuplicate,
    vpPublish,
    vpUnpublish,
    vpDelete
};

/// What the rules need to know of the selection, the user and the server.
struct ButtonSituation
{
    bool canManageWorkflow = false;
    bool canEditIPDSSettings = false;
    bool ipdsServer = false;
    bool ipdsTestSwitch = false;
    bool jobPresetServer = false; ///< the server key "JOB_PRESET"
    bool limitReached = false;
    bool rowSelected = false;
    bool rowLocked = false;   ///< the selected row's lock flag
    bool nameSelected = false;
    /// The manager knows the selected printer; the rest describes it.
    bool printerFound = false;
    bool locked = false;
    bool queueEditable = false;
    bool markedForDelete = false;
    bool published = false;
    bool ipds = false;
    bool isDefaultIpds = false;
    int queueType = 0;
    bool defaultQueuePublished = false;
};

using ButtonStates = std::map<vpButtons, bool>;

/// The state of each button; `current` holds the states before, of the buttons that exist.
ButtonStates UpdateButtonStates(const ButtonSituation& situation, ButtonStates current);
/// With an empty list: New only when the user may manage workflows and the limit is not reached.
ButtonStates EmptyListButtonStates(const ButtonSituation& situation, ButtonStates current);
