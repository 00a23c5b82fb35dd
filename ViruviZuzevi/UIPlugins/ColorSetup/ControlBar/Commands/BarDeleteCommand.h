#pragma once

class BarRows;

/// Asks once, then deletes the selected bars one by one, each saved at once. The system default bar stays.
void DeleteSelectedBars(BarRows& rows);
