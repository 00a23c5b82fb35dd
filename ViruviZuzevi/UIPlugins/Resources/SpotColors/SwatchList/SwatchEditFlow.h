#pragma once

#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchRenameFlow.h"

/// Editing the selected swatch in the page's colour dialog: a new name first, then the new values, so that
/// values are never stored under a name that the server does not have.
class SwatchEditFlow
{
public:
    SwatchEditFlow(SwatchRows& rows, SwatchRenameFlow& rename) : m_rows(rows), m_rename(rename) {}

    void EditSelected();

private:
    /// Stores the edited values of the row's swatch; the row shows them, or the old ones after a refusal.
    void StoreValues(long row, stSwatch& swatch, const stSwatch& edited);

    SwatchRows& m_rows;
    SwatchRenameFlow& m_rename;
};
