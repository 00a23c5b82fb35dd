#pragma once

#include <wx/animate.h>
#include <wx/generic/animate.h>
#include <wx/generic/statbmpg.h>
#include <wx/generic/stattextg.h>

/// Makes `text` the window's tool tip. An unchanged one is left alone, since setting it makes it flicker.
void UpdateToolTip(wxWindow& window, const wxString& text);
/// Makes `text` the window's tool tip if the user wants tool tips, and takes the tip away otherwise.
void OfferToolTip(wxWindow& window, const wxString& text);

/// A control with a tool tip that follows the user's preference, which is read at each move of the mouse.
template <class Control>
class WithToolTipString : public Control
{
public:
    template <class... Arguments>
    explicit WithToolTipString(wxWindow* parent, const Arguments&... arguments)
    {
        // Made here rather than by the base's constructor, so that the control's making already finds the
        // defaults below, where the toolkit would look them up for each of its measurings.
        this->Create(parent, arguments...);
        this->Bind(wxEVT_MOTION, [this](wxMouseEvent&) { OfferToolTip(*this, m_toolTipString); });
    }

    /// The same for every control of the kind; the toolkit would look them up anew for each measuring.
    wxVisualAttributes GetDefaultAttributes() const override
    {
        static const wxVisualAttributes defaults = Control::GetDefaultAttributes();
        return defaults;
    }

    void SetToolTipString(const wxString& text) { m_toolTipString = text; }
    const wxString& GetToolTipString() const { return m_toolTipString; }

private:
    wxString m_toolTipString;
};

// The native label, picture and animation get no mouse events. The arguments are those of the generic ones.
using CustomStaticToolTipText = WithToolTipString<wxGenericStaticText>;
using CustomWXStaticBitmap = WithToolTipString<wxGenericStaticBitmap>;
using CustomWXAnimationCtrl = WithToolTipString<wxGenericAnimationCtrl>;
