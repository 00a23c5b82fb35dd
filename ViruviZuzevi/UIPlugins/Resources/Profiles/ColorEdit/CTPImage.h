#pragma once

#include <wx/colour.h>
#include <wx/string.h>

/// The names and display colours of a number of separations.
class CTPImage
{
public:
    explicit CTPImage(int separationCount) : m_separationCount(separationCount) {}

    int GetSeparationCount() const { return m_separationCount; }
    /// "Cyan", "Magenta", "Yellow" or "Black"; "Unknown" for any other index.
    static const char* GetSeparationName(int index);
    /// The translated letter for one of those names; any other name as it is.
    static wxString GetDisplaySeparationName(const char* name);
    static wxColour GetSeparationColorForDisplay(int index);

private:
    int m_separationCount;
};
