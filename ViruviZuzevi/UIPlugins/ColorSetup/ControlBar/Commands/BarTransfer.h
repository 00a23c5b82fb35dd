#pragma once

class ControlBarView;

/// Writes the selected bars into "cbar" files in a folder that the operator picks.
void ExportControlBars(ControlBarView& view);
/// Brings the bars of the "cbar" files that the operator picks to the server.
void ImportControlBars(ControlBarView& view);
