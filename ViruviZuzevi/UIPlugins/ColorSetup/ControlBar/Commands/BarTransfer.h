#pragma once

class BarRows;

/// Writes the selected bars into "cbar" files in a folder that the operator picks.
void ExportControlBars(BarRows& rows);
/// Brings the bars of the "cbar" files that the operator picks to the server.
void ImportControlBars(BarRows& rows);
