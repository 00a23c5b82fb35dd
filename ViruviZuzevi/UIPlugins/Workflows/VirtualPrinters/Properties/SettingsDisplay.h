#pragma once

// What of a virtual printer's settings its properties panel shows: the rows of its settings list and the
// captures of its summary. A setting gets a row when it differs from the server's default or is locked.

#include "UIPlugins/Workflows/VirtualPrinters/Properties/PageSizeDisplay.h"

#include <functional>
#include <vector>

using Texts = std::vector<wxString>;

/// One row of the settings list, before the server's display texts replace its key and value.
struct SettingRow
{
    wxString key;
    wxString value;
    bool locked = false;
};

/// What the record and the server give the walk.
struct SettingsInput
{
    Texts keys, values, lockedKeys;
    /// One server default for each key; may be empty, or shorter.
    Texts defaults;
    Texts imposeKeys, imposeValues;
    bool ipds = false;
    bool prelynCapable = false; ///< the server can analyse jobs
    bool quickSetsSupported = false;
};

/// The host's lookups that the walk needs on its way.
struct SettingsLookups
{
    std::function<wxString(const wxString& size)> formatPageSize;
    std::function<wxString(const wxString& value)> sheetSizeText;
    std::function<bool()> prelynRuleEnabled;
    std::function<wxString(const wxString& key)> prelynRuleText;
};

/// The rows, and what the summary box takes from the settings on the way.
struct SettingsDisplay
{
    std::vector<SettingRow> rows;

    bool preflightOn = false;
    wxString pdfProfileKey;
    wxString preflightAction; ///< translated
    bool routaOn = false;
    wxString routaWorkflowName;
    wxString prelynLabel, prelynText;
    wxString quickSetLabel, quickSetTemplate;
};

/// Whether the key never gets a row of its own, compared without regard to case.
bool IsHiddenSettingKey(const wxString& key);

SettingsDisplay BuildSettingsDisplay(const SettingsInput& input, const SettingsLookups& lookups,
                                     const SubstrateSizeManager* catalogue);

/// The text of a row's value, chosen by its key as the record spells it.
wxString ShownSettingValue(const wxString& rawKey, const wxString& value, bool colourProfileRow,
                           long timeAdjustment);
