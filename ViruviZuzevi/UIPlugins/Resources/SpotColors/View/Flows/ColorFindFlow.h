#pragma once

#include "UIPlugins/Resources/SpotColors/Dialogs/FindDialog.h"
#include "UIPlugins/Resources/SpotColors/View/Flows/SpotGroupRows.h"

#include <vector>

/// Finding groups and colours by a part of their names, one hit at a time, around the list from the group
/// that was selected when the search began. Owns the modeless Find window.
class ColorFindFlow : public ColorFindWalk
{
public:
    explicit ColorFindFlow(SpotGroupRows& rows);

    /// Shows the Find window, made on first use.
    void OnFind();
    void CloseFindDialog();
    SpotColorsFindDlg* GetFindDialog() const { return m_findDialog; }

    // ColorFindWalk
    bool FindNextColor(const wxString& text) override;
    bool FindPreviousColor(const wxString& text) override;
    void GetColorAndSwatchIndex(int& group, int& swatch) const override;
    void StartNewColorSearch() override;
    void ResetFindStartIndex() override;

private:
    bool FindColor(const wxString& text, bool forward);
    std::vector<wxString> ColourNamesOfRow(long row);
    /// Selects the hit: the group alone when `colour` is negative.
    bool ShowHit(long row, long colour);

    SpotGroupRows& m_rows;
    SpotColorsFindDlg* m_findDialog = nullptr;
    int m_findStartGroup = -1;
    int m_lastHitGroup = -1;
    int m_lastHitColour = -1;
};
