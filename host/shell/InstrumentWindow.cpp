/*
 * Builds a small window of controls over the one simulated instrument. Check boxes, number fields
 * and buttons call straight into it from their event handlers, and the window keeps no copy of its
 * state. The status line and the enabling of the buttons are read back from the instrument at each
 * update event of the toolkit, whereas the check boxes and number fields read it just once, as
 * they are made.
 */
#include "shell/InstrumentWindow.h"

#include <orvane/appdata/Themer.h>
#include <orvane/instrument/LuvoMeasurementMethod.h>
#include <orvane/instrument/SimulatedInstrument.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <gtk/gtk.h>

#include <ranges>

namespace
{

constexpr int Margin = 16;
constexpr int Gap = 8;
// The constructor gives the frame this name and ShowFor() searches by it, so both must use the
// same one.
constexpr auto WindowName = "instrumentWindow";

using State = SimulatedInstrument::State;

SimulatedInstrument& Instrument()
{
    return SimulatedInstrument::Get();
}

// Searches from the end, so the last entry for the indicator decides: Succeeded followed by Off
// reads as off. Any value other than these two reads as asking for a reading, and no entry at all
// reads as off.
wxString LightText(const State& state)
{
    for (const auto& [key, value] : state.lightOptions | std::views::reverse)
    {
        if (key != LuvoLed::IndicatorKey)
            continue;
        if (value == LuvoLed::Off)
            break;
        return value == LuvoLed::Succeeded ? _("The light confirms a reading.")
                                           : _("The light asks for the next reading.");
    }
    return _("The light is off.");
}

wxString StatusText(const State& state)
{
    if (!state.plugged)
        return _("The instrument is unplugged.");
    return (state.calibrated ? _("Calibrated.") : _("Not calibrated.")) + " " + LightText(state);
}

/// A modal dialog blocks only the windows of its own group.
void LeaveWindowGroup(wxFrame& frame)
{
    GtkWindowGroup* group = gtk_window_group_new();
    // The window takes its own reference to the group, so the one from creation can be dropped
    // right after.
    gtk_window_group_add_window(group, GTK_WINDOW(frame.GetHandle()));
    g_object_unref(group);
}

} // namespace

// Closing the frame destroys it, so a later call makes a new one, whose controls start from the
// instrument's present state.
void InstrumentWindow::ShowFor(wxWindow* parent)
{
    wxWindow* window = parent->FindWindow(WindowName);
    if (!window)
        window = new InstrumentWindow(parent);
    window->Show();
    window->Raise();
}

InstrumentWindow::InstrumentWindow(wxWindow* parent)
    : wxFrame(parent, wxID_ANY, _("Simulated Spectrophotometer"), wxDefaultPosition, wxDefaultSize,
              wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxSTAY_ON_TOP, WindowName),
      m_panel(new wxPanel(this))
{
    m_panel->SetBackgroundColour(GetTheme("Dialog").background);
    const auto section = wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(Margin));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The sections have no border at the top, so this supplies the first margin, and the space
    // between two sections stays one margin, not two.
    sizer->AddSpacer(FromDIP(Margin));
    sizer->Add(CreateSwitches(), section);
    sizer->Add(CreateSampleFields(), section);
    sizer->Add(CreateButtons(), section);
    sizer->Add(CreateStatusLine(), section);
    m_panel->SetSizer(sizer);
    // Fits the frame to what the sizer needs, so it must follow the adding of all sections.
    sizer->SetSizeHints(this);
    LeaveWindowGroup(*this);
}

wxSizer* InstrumentWindow::CreateSwitches()
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const auto add = [&](const wxString& label, bool State::*shown, void (SimulatedInstrument::*set)(bool)) {
        auto* box = new wxCheckBox(m_panel, wxID_ANY, label);
        box->SetValue(Instrument().GetState().*shown);
        // Only `set` is captured, by value, since the handler outlives this method and its locals.
        box->Bind(wxEVT_CHECKBOX, [set](wxCommandEvent& event) { (Instrument().*set)(event.IsChecked()); });
        row->Add(box, wxSizerFlags().Border(wxRIGHT, FromDIP(Margin)));
    };
    add(_("Plugged in"), &State::plugged, &SimulatedInstrument::SetPlugged);
    add(_("Dirty white tile (calibration fails)"), &State::tileIsDirty, &SimulatedInstrument::SetTileDirty);
    return row;
}

wxSizer* InstrumentWindow::CreateSampleFields()
{
    struct Axis
    {
        const char* name;
        double min;
        double max;
    };
    // The order is that of the instrument's sample and of m_sample, which share the index; the
    // loop needs an entry here for each field.
    constexpr Axis axes[] = {{"L", 0, 100}, {"a", -127, 127}, {"b", -127, 127}};
    constexpr double step = 0.1;

    auto* grid = new wxGridSizer(std::size(axes), FromDIP(wxSize(Gap, Gap)));
    for (size_t i = 0; i < m_sample.size(); ++i)
    {
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(new wxStaticText(m_panel, wxID_ANY, wxString::Format(_("Sample %s:"), axes[i].name)),
                    wxSizerFlags().Border(wxBOTTOM, FromDIP(Gap / 2)));
        m_sample[i] =
            new wxSpinCtrlDouble(m_panel, wxID_ANY, {}, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                                 axes[i].min, axes[i].max, Instrument().GetState().sample[i], step);
        m_sample[i]->Bind(wxEVT_SPINCTRLDOUBLE, [this](wxSpinDoubleEvent&) { PlaceSample(); });
        column->Add(m_sample[i], wxSizerFlags().Expand());
        grid->Add(column, wxSizerFlags().Expand());
    }
    return grid;
}

wxSizer* InstrumentWindow::CreateButtons()
{
    auto* grid = new wxGridSizer(2, FromDIP(wxSize(Gap, Gap)));
    const auto add = [&](const wxString& label, const std::function<void()>& action) {
        auto* button = new wxButton(m_panel, wxID_ANY, label);
        button->Bind(wxEVT_BUTTON, [action](wxCommandEvent&) { action(); });
        // Unplugging by the check box greys the buttons at the next update, without either knowing
        // of the other.
        button->Bind(wxEVT_UPDATE_UI,
                     [](wxUpdateUIEvent& event) { event.Enable(Instrument().GetState().plugged); });
        grid->Add(button, wxSizerFlags().Expand());
    };
    add(_("Measure the Sample"), [] { Instrument().Measure(); });
    add(_("Press the Button"), [] { Instrument().PressButton(); });
    add(_("Error 5: Calibration Expired"), [] { Instrument().Fail(LuvoError::CalibrationExpired); });
    add(_("Error 6: Contact Lost"), [] { Instrument().Fail(LuvoError::ContactLost); });
    return grid;
}

wxWindow* InstrumentWindow::CreateStatusLine()
{
    auto* line = new wxStaticText(m_panel, wxID_ANY, StatusText(Instrument().GetState()));
    line->SetForegroundColour(GetTheme("Dialog").secondaryText);
    line->Bind(wxEVT_UPDATE_UI,
               [](wxUpdateUIEvent& event) { event.SetText(StatusText(Instrument().GetState())); });
    return line;
}

// Sends all three fields whichever one changed: with 50, -10 and 20 shown, raising the last by a
// step sends 50, -10 and 20.1, narrowed to float. Every field must exist by then, as each pointer
// is followed.
void InstrumentWindow::PlaceSample()
{
    std::array<float, 3> lab{};
    std::ranges::transform(m_sample, lab.begin(), &wxSpinCtrlDouble::GetValue);
    Instrument().SetSample(lab);
}
