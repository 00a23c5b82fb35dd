#pragma once

#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchRows.h"

/// Reverting the selected swatch of a factory group to the values it came with.
class SwatchRevertFlow
{
public:
    explicit SwatchRevertFlow(SwatchRows& rows) : m_rows(rows) {}

    /// Asks first, reverts on the server and reads the group again.
    void Revert();
    /// For the colour dialog, which has asked already: reverts on the server and gives the factory values,
    /// which the row shows too. False, with `out` untouched, when the server refuses.
    [[nodiscard]] bool RevertForDialog(stSwatch& out);

private:
    SwatchRows& m_rows;
};
