#pragma once

#include <wx/frame.h>

#include <array>

class wxSpinCtrlDouble;

/// The operator's hands on the simulated spectrophotometer. Measuring is done inside modal dialogs, so this
/// window, unlike a menu, stays usable while one is open.
class InstrumentWindow : public wxFrame
{
public:
    /// Shows the one that belongs to `parent`, and makes it if there is none.
    static void ShowFor(wxWindow* parent);

private:
    explicit InstrumentWindow(wxWindow* parent);

    wxSizer* CreateSwitches();
    wxSizer* CreateSampleFields();
    wxSizer* CreateButtons();
    wxWindow* CreateStatusLine();
    void PlaceSample();

    wxWindow* m_panel;
    std::array<wxSpinCtrlDouble*, 3> m_sample{};
};
