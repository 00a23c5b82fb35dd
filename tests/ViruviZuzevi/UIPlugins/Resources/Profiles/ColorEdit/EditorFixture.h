#pragma once

#include "CurveSupport.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditDialogBase.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditIds.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditor.h"
#include "UIPlugins/Resources/Profiles/Dialogs/SaveLockedProfileDlg.h"
#include "support/ProfilesPage.h"

/// The Profiles page, from which a curve editor is opened.
class EditorTest : public test::ProfilesPageTest
{
protected:
    static constexpr auto SaveQuestion = "Profile has been modified. Do you want to save the settings?";

    /// Selects the profile, presses "Edit..." and runs `script`, which has to end the editor.
    void Edit(const wxString& profile, const std::function<void()>& script)
    {
        Select({profile});
        test::ExpectDialog<ColorEditDialogBase>([this, script](ColorEditDialogBase& dialog) {
            m_editor = &dialog;
            script();
        });
        test::Click(&View(), "Edit...");
        WaitForIdle();
    }

    /// The same for a look, after which Close must ask nothing.
    void Inspect(const wxString& profile, const std::function<void()>& script)
    {
        Edit(profile, [&] {
            script();
            Press("Close");
        });
    }

    // While the editor is open

    void Press(const wxString& label) { test::Click(m_editor, label); }
    void SaveAs(const wxString& description = {})
    {
        ExpectDescription<SaveLockedProfileDlg>(description, "Save");
        Press("Save");
    }
    void CloseAnswering(int answer)
    {
        test::ExpectMessage(SaveQuestion, answer);
        Press("Close");
    }
    void DragPoint(std::pair<int, int> from, std::pair<int, int> to)
    {
        test::Drag(Plot(), At(Plot(), from.first, from.second), At(Plot(), to.first, to.second));
    }
    CurvePlot& Plot() { return test::Find<CurvePlot>(m_editor); }
    ColorEditor& Panel() { return dynamic_cast<ColorEditor&>(*m_editor->FindWindow(ColorEditId::Editor)); }
    Percents Points(int channel) { return PointsOf(Panel().GetDsetObj(), channel); }

    /// What the server's store holds.
    Percents SavedPoints(const wxString& profile, int channel)
    {
        const auto blob = Server().Data().GetBlob(ProfileDataSetKey(Held(profile).id));
        return blob ? PointsOf(DataSet::FromBlob(*blob).Get(), channel) : Straight;
    }

    ColorEditDialogBase* m_editor = nullptr;
};

/// The cyan curve of SampleProfile::Gloss.
inline const Percents GlossCyan = {{0, 0}, {30, 27}, {70, 72}, {100, 100}};
