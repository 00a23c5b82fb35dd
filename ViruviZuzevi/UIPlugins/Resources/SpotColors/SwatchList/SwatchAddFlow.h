#pragma once

#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchRows.h"

/// Adding a colour to the group: a new one from the page's dialogs, or a copy of a row under a name of its own.
class SwatchAddFlow
{
public:
    explicit SwatchAddFlow(SwatchRows& rows) : m_rows(rows) {}

    /// Adds a copy of `swatch` at the selected row, or at the end, and reads the group again; 0 on success.
    /// A refusal has been told to the operator.
    [[nodiscard]] long Add(const stSwatch* swatch);
    /// Duplicates the selected row below it.
    void DuplicateSelected();
    /// Copies the colour of row `source` to the server and into the list at `target`; 0 on success.
    [[nodiscard]] long Duplicate(long source, long target);

private:
    SwatchRows& m_rows;
};
