#pragma once

// What the Workflows strips share: their lists of buttons, where the id 3200 marks a separator.

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

class ImageTextButton;
class wxWindow;

struct WorkflowButton
{
    static constexpr int SeparatorId = 3200;

    int id;
    wxString label; ///< empty for a separator

    bool IsSeparator() const { return id == SeparatorId; }

    /// The entry's button in a strip: a separator `separatorSize` large, or a button `buttonSize` large with the
    /// entry's label.
    ImageTextButton* Make(wxWindow* strip, wxSize buttonSize, wxSize separatorSize) const;
};

/// Enables or disables the window of that id wherever it is in the application, as these strips always have.
void EnableWindowAnywhere(int id, bool enable);
