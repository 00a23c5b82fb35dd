#pragma once

#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchRows.h"

/// Moving the selected swatch one row up or down: the group's new order goes to the server in one change.
class SwatchMoveFlow
{
public:
    explicit SwatchMoveFlow(SwatchRows& rows) : m_rows(rows) {}

    /// Only while the list holds the keyboard, and not in a factory group.
    void MoveUp() { MoveBy(-1); }
    void MoveDown() { MoveBy(1); }
    /// Exchanges two rows on the server and in the list; 0 on success.
    [[nodiscard]] long Swap(long one, long other);

private:
    void MoveBy(long step);

    SwatchRows& m_rows;
};
