#pragma once

#include <wx/panel.h>

#include <functional>

class wxButton;
class wxBoxSizer;

/// The footer of the Spot Colors page. With the colour-profiling suite installed it offers the comparison of
/// the selected group's gamut with the output profile; without it, the suite's own word about itself.
class SpotColorsBottomPanel : public wxPanel
{
public:
    enum CommandId
    {
        InspectButtonId = 100
    };

    /// `inspect` runs the comparison for the page.
    SpotColorsBottomPanel(wxWindow* parent, std::function<void()> inspect);

    /// Nothing when the suite is not installed.
    void EnableInspectButton(bool enable);
    void HideControls();
    long Populate() { return 0; }

    wxButton* GetInspectButton() const { return m_inspect; }

private:
    void OnKVRSInspectButton(wxCommandEvent& event);

    std::function<void()> m_onInspect;
    wxButton* m_inspect = nullptr;
    wxBoxSizer* m_sizer = nullptr;
};
