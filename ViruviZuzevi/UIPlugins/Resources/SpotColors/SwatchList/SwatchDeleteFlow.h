#pragma once

#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchRows.h"

/// Deleting the selected swatches, after one question if asked. All go to the server in one change; each is
/// tried once, so a refused one stays and the others still go.
class SwatchDeleteFlow
{
public:
    explicit SwatchDeleteFlow(SwatchRows& rows) : m_rows(rows) {}

    void DeleteSwatch(bool confirm);

private:
    /// False when the operator keeps them, or the server went during the question.
    bool Confirmed(size_t count);

    SwatchRows& m_rows;
};
