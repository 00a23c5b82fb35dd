#pragma once

class wxVListBoxExtended;

/// Sets up a list of the Workflows sketches: one text column, and an arrow that marks the selected row.
void ConfigurePresetList(wxVListBoxExtended& list);
