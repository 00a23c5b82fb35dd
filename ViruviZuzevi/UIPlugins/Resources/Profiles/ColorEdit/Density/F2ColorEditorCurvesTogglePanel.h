#pragma once

#include "UIPlugins/Resources/Profiles/ColorEdit/Curves/ColorEditorCurvesTogglePanel.h"

#include <wx/textctrl.h>

#include <functional>

/// The toggles of the density page, each with a field for the separation's maximum density above paper.
class F2ColorEditorCurvesTogglePanel : public ColorEditorCurvesTogglePanel
{
public:
    /// Called for each keystroke that leaves a density in range.
    using DMaxHandler = std::function<void(int channel, float dmax)>;

    F2ColorEditorCurvesTogglePanel(wxWindow* parent, DMaxHandler onDMaxTyped);

    /// For each field, the last value that it accepted, or else the one that it was given.
    DMaxValues GetDMaxValues() const;
    /// A value that is out of range leaves its field empty.
    void SetDMaxValues(const DMaxValues& values);

private:
    struct DMaxField
    {
        wxTextCtrl* control = nullptr;
        wxString acceptedText;
        float value = 0;

        /// False, with nothing changed, for a density that is out of range.
        bool Accept(const wxString& text, double density);
    };

    wxTextCtrl* NewField(int channel);
    void OnRowClicked(const Row& row) override;
    void OnDMaxTextChanged(int channel);

    DMaxHandler m_onDMaxTyped;
    std::array<DMaxField, SeparationCount> m_dmaxFields;
};
