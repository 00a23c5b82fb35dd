#pragma once

#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchRows.h"

/// Copying, cutting and pasting swatches. The clipboard holds a marker only: the copies stay with the list
/// that made them, so a paste works in that list only, into any of its groups of the same kind.
class SwatchClipboardFlow
{
public:
    explicit SwatchClipboardFlow(SwatchRows& rows) : m_rows(rows) {}

    bool CanCopy() const;
    bool CanCut() const;
    bool CanPaste() const;
    /// Keeps copies of the selected rows; a cut then deletes them.
    void CopyToClipboard(bool cut);
    /// Adds the copies at the selected row, or at the end, under names that no row has.
    void Paste();
    /// Whether the copies come from a substitute group, which takes no others.
    bool CopiedFromSubstitute() const { return m_copiedFromSubstitute; }

private:
    SwatchRows& m_rows;
    std::vector<stSwatch> m_copies;
    wxString m_copiedFromGroup;
    bool m_copiedFromSubstitute = false;
};
