#pragma once

#include <orvane/managers/SpotColorsManager.h>

/// What printing asks of the page that it prints from.
class SwatchPrintSource
{
public:
    virtual ~SwatchPrintSource() = default;

    /// Null while the page has none.
    virtual SpotColorsManager* GetSpotColorsManager() const = 0;
    /// The place of the chosen output profile among the page's; -1 when none is chosen.
    virtual int GetOutputProfileSelection() const = 0;
    virtual wxString GetCurrentSelectedOutputProfileID() const = 0;
    virtual wxString GetSelectedOutProfIDFromIndex(int index) const = 0;
    /// The chosen output profile's name.
    virtual wxString GetOutputProfileName() const = 0;
    /// Null when no group is selected.
    virtual const stProfile* GetSelectedGroup() = 0;
    /// The job properties that a print takes.
    virtual JobPropertyTable& GetPrintJobProperties() = 0;
    /// The paper that the job properties choose, as the page shows it.
    virtual wxString GetPaperLine() const = 0;
};
