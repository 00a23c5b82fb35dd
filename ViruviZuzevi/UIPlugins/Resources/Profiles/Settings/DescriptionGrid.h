#pragma once

#include "controls/AUTLGridCtrl.h"

#include <orvane/managers/Profile.h>

/// The descriptions of an ICC version 4 profile, a row for each locale; that of the interface comes first.
class DescriptionGrid : public AUTLGridCtrl
{
public:
    enum Column
    {
        Language,
        Region,
        Description,
        ColumnCount
    };

    DescriptionGrid(wxWindow* parent, const LocaleDescriptions& descriptions);

    /// Adds the rows, as typed, to `descriptions`. Of two rows with one locale the lower counts.
    void GetDescriptions(LocaleDescriptions& descriptions) const;
    bool HasBlankDescription() const;

private:
    void CreateColumns(const LocaleDescriptions& descriptions);
    void AddRow(const wxString& locale, const wxString& description);
    void OnCellLeftClick(wxGridEvent& event);
    void OnSize(wxSizeEvent& event);
};
