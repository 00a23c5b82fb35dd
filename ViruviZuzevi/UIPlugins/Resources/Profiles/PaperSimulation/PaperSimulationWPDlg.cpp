// Keeping the sliders, the fields and the preview in step.

#include "UIPlugins/Resources/Profiles/PaperSimulation/PaperSimulationWPDlg.h"

#include "UIPlugins/Resources/Profiles/PaperSimulation/MonitorProfilePanel.h"
#include "UIPlugins/Resources/Profiles/Rules/ProfileKinds.h"
#include "controls/CustomSlider.h"
#include "controls/DecimalField.h"
#include "util/Modal.h"

#include <orvane/appdata/PreferencesManager.h>

#include <wx/button.h>

#include <algorithm>

// SetRGB reaches the sliders and the strip through pointers that are null until CreateDefaultView
// has run, and it reads the monitor converter, so both have to come before it.
PaperSimulationWPDlg::PaperSimulationWPDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                           ProfilesManager& manager)
    : wxDialog(parent, id, title), m_manager(manager)
{
    const wxString monitorProfilePath = CurrentPreferences().monitorProfilePath;
    m_monitorConverter = ColorSpaceConversion::GetColorSpaceConverter(monitorProfilePath);
    CreateDefaultView(monitorProfilePath);
    SetRGB();

    Bind(wxEVT_CUSTOMSLIDER, &PaperSimulationWPDlg::OnCustomSlider, this);
    Bind(wxEVT_CHAR_HOOK, &PaperSimulationWPDlg::OnCharHook, this);
    BindCommands();
}

// Closing the editor leaves the instrument connected for the next showing; the connection ends
// here.
PaperSimulationWPDlg::~PaperSimulationWPDlg()
{
    if (m_instrument && m_instrument->IsDeviceConnected())
        m_instrument->Disconnect();
}

bool PaperSimulationWPDlg::Show(bool show)
{
    m_notify.SetActive(show);
    return wxDialog::Show(show);
}

void PaperSimulationWPDlg::SetHSLValues(const HslColor& values, bool quiet)
{
    m_white = PaperWhite::FromHSL(values);
    for (const ChannelRow& row : m_rows)
    {
        float& value = m_white.*row.channel;
        // A percentage at its maximum is written without a decimal, since "100.0" has five
        // characters and these fields are given a length of 4.
        if (row.channel != &PaperWhite::hue && value >= ColorSpaceConversion::MaxPercent)
            row.field->ShowText("100");
        else
            row.field->ShowNumber(value);
        // `value` refers into m_white, so this rounds the white itself, and the preview and the
        // Lab fields below follow the rounded one. A quiet call keeps the full precision.
        if (!quiet)
            value = row.field->GetNumber();
        MoveSlider(row);
    }
    SetRGB();
    if (!quiet)
        SetLABValues(m_white.ToLab());
}

void PaperSimulationWPDlg::SetLABValues(const LabColor& values)
{
    for (size_t i = 0; i < values.size(); ++i)
        m_labFields[i]->ShowNumber(values[i]);
    SetButtonStatus();
}

void PaperSimulationWPDlg::SetOutputProfile(const stProfile* profile)
{
    m_output = profile;
    m_strip->SetOutputProfileName(profile ? profile->GetDisplayName() : wxString());
}

// A Lab value darker than MinLightness allows, for example, is raised on its way to HSL, so the
// white's own Lab no longer agrees with what was entered.
bool PaperSimulationWPDlg::IsLABCorrupt() const
{
    return m_enteredLab && IsTooDifferent(*m_enteredLab, m_white.ToLab());
}

LabColor PaperSimulationWPDlg::ResetCorruptLAB()
{
    m_enteredLab.reset();
    return m_white.ToLab();
}

void PaperSimulationWPDlg::OnChannelEdited(const ChannelRow& row)
{
    // An emptied field leaves the white at its last value and only blocks saving.
    if (row.field->IsEmpty())
        return SetButtonStatus();
    SetChannel(row, row.field->GetNumber());
    // The slider takes its position from m_white, so it can move only after SetChannel.
    MoveSlider(row);
}

void PaperSimulationWPDlg::OnCustomSlider(wxCommandEvent& event)
{
    const auto row = std::ranges::find(m_rows, event.GetExtraLong(),
                                       [](const ChannelRow& each) { return each.slider->GetId(); });
    if (row == m_rows.end())
        return;
    // Sliders count in tenths: a position of 455 means 45.5.
    const float value = static_cast<float>(event.GetInt()) / SliderStepsPerUnit;
    row->field->ShowNumber(value);
    SetChannel(*row, value);
}

void PaperSimulationWPDlg::SetChannel(const ChannelRow& row, float value)
{
    m_white.*row.channel = value;
    // Setting a channel by hand gives up the entered Lab value, and the Lab fields go over to the
    // one computed from the white.
    m_enteredLab.reset();
    SetRGB();
    SetLABValues(m_white.ToLab());
}

void PaperSimulationWPDlg::MoveSlider(const ChannelRow& row)
{
    // The cast drops what is finer than a slider step: 45.57 puts the slider at 455, while m_white
    // keeps 45.57.
    row.slider->SetValue(static_cast<int>(m_white.*row.channel * SliderStepsPerUnit));
}

void PaperSimulationWPDlg::OnLABEdited(const DecimalField& field)
{
    if (field.IsEmpty())
        return SetButtonStatus();
    LabColor lab{};
    // One edited field is enough to work out the white anew from all three.
    std::ranges::transform(m_labFields, lab.begin(), &DecimalField::GetNumber);
    SetLABtoHSLValue(lab);
}

void PaperSimulationWPDlg::SetLABtoHSLValue(const LabColor& lab)
{
    m_enteredLab = lab;
    // The quiet form leaves the Lab fields showing what was entered rather than what was reached.
    // It also skips SetLABValues, which would have updated the Save button, so that is done
    // separately.
    SetHSLValues(ColorSpaceConversion::FromLABtoHSL(lab), true);
    SetButtonStatus();
}

void PaperSimulationWPDlg::SetRGB()
{
    // The converter is also null when the monitor profile could not be used; switching
    // compensation then makes no difference to the colours.
    const LmICCConversion* monitor = m_monitorCompensation ? m_monitorConverter.get() : nullptr;
    for (const ChannelRow& row : m_rows)
    {
        // Each ramp depends on the whole white, so a change to one channel redraws all three
        // sliders.
        FillRamp(row.slider->m_colours, m_white, row.channel, monitor);
        row.slider->Refresh();
    }
    m_strip->SetMonitorBitmap(m_white.OnScreen(monitor));
}

void PaperSimulationWPDlg::SetButtonStatus()
{
    const auto isEmpty = [](const DecimalField* field) { return field->IsEmpty(); };
    m_save->Enable(std::ranges::none_of(m_rows, isEmpty, &ChannelRow::field) &&
                   std::ranges::none_of(m_labFields, isEmpty));
}

void PaperSimulationWPDlg::OnCharHook(wxKeyEvent& event)
{
    // The modifiers must match exactly, so the same keys with Alt are passed on. Without Skip the
    // hook would swallow the keys meant for the fields.
    if (event.GetKeyCode() == 'M' && event.GetModifiers() == (wxMOD_CONTROL | wxMOD_SHIFT))
        OnMonitorCompensation();
    else
        event.Skip();
}

void PaperSimulationWPDlg::OnMonitorCompensation()
{
    m_monitorCompensation = !m_monitorCompensation;
    ShowWarning(this,
                m_monitorCompensation
                    ? _("Monitor Compensation is activated.  Press Ctrl+Shift+M to de-activate.")
                    : _("Monitor Compensation is de-activated.  Press Ctrl+Shift+M to activate."),
                ProfileManagerCaption());
    // The message is modal and the server may go while it is open; the controls are then left
    // alone.
    if (ServerHasGone())
        return;
    SetRGB();
    SetLABValues(m_white.ToLab());
}
