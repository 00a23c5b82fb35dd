#pragma once

#include "UIPlugins/Resources/Profiles/PaperSimulation/PaperSimulationWPDlg.h"
#include "controls/CustomSlider.h"
#include "support/ProfilesPage.h"

using Editor = PaperSimulationWPDlg;

/// The Profiles page, with short ways into the white-point editor.
class PaperTest : public test::ProfilesPageTest
{
protected:
    using Script = std::function<void()>;

    /// The editor is expected, and `script` runs in it. The helpers below act on that editor.
    void ExpectEditor(const Script& script);
    /// Runs Paper Simulation from the tool bar. What follows the editor's first showing is expected by
    /// `then`.
    void Simulate(const wxString& source, const wxString& output, const Script& script,
                  const Script& then = {});
    /// What the hue, brightness and saturation fields show when the pair is opened.
    Texts ChannelsOf(const wxString& source, const wxString& output);
    /// The bytes of the pair's saved data set.
    std::optional<std::string> Stored(const wxString& source, const wxString& output);

    wxTextCtrl& Field(int id) { return dynamic_cast<wxTextCtrl&>(*m_editor->FindWindow(id)); }
    CustomSlider& Slider(int id) { return dynamic_cast<CustomSlider&>(*m_editor->FindWindow(id)); }
    Texts Channels();
    Texts Lab();
    std::vector<int> Sliders();
    wxColour Preview();
    void TypeLab(const Texts& texts);
    void Press(const wxString& button) { test::Click(m_editor, button); }

    Editor* m_editor = nullptr;
};
