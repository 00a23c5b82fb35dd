/*
 * Opens the white-point editor the way an operator does and reads or fills its fields. Simulate
 * selects the source, queues the chooser and the editor, and then runs the tool bar command,
 * inside which these dialogs appear. ExpectEditor stores the open editor in m_editor, on which the
 * field, slider and preview helpers depend, so they belong inside a script.
 */
#include "PaperFixture.h"

#include "UIPlugins/Resources/Profiles/Settings/SelectProfileForWPDlg.h"

#include <orvane/ui/QelStaticBitmap.h>

void PaperTest::ExpectEditor(const Script& script)
{
    test::ExpectDialog<Editor>([this, script](Editor& editor) {
        m_editor = &editor;
        script();
    });
}

void PaperTest::Simulate(const wxString& source, const wxString& output, const Script& script,
                         const Script& then)
{
    Select({source});
    // Queued in the order of appearance: chooser, editor, then whatever `then` adds. The command
    // must stay last, because it returns after the dialogs have ended.
    test::ExpectDialog<SelectProfileForWPDlg>([=](SelectProfileForWPDlg& chooser) {
        test::Choose(*test::FindAll<wxChoice>(&chooser).back(), output);
        test::Click(&chooser, "OK");
    });
    ExpectEditor(script);
    if (then)
        then();
    EXPECT_TRUE(IsToolEnabled(ProfilesView::PaperSimulationId));
    Command(ProfilesView::PaperSimulationId);
}

PaperTest::Texts PaperTest::ChannelsOf(const wxString& source, const wxString& output)
{
    Texts shown;
    Simulate(source, output, [&] {
        shown = Channels();
        Press("Cancel");
    });
    return shown;
}

std::optional<std::string> PaperTest::Stored(const wxString& source, const wxString& output)
{
    return Server().Data().GetBlob(ProfileDataSetKey(Held(source).id, Held(output).id));
}

PaperTest::Texts PaperTest::Channels()
{
    return {Field(Editor::HueFieldId).GetValue(), Field(Editor::BrightnessFieldId).GetValue(),
            Field(Editor::SaturationFieldId).GetValue()};
}

PaperTest::Texts PaperTest::Lab()
{
    return {Field(Editor::LFieldId).GetValue(), Field(Editor::AFieldId).GetValue(),
            Field(Editor::BFieldId).GetValue()};
}

std::vector<int> PaperTest::Sliders()
{
    return {Slider(Editor::HueSliderId).GetValue(), Slider(Editor::BrightnessSliderId).GetValue(),
            Slider(Editor::SaturationSliderId).GetValue()};
}

wxColour PaperTest::Preview()
{
    const wxImage image = test::Find<QelStaticBitmap>(m_editor).GetBitmap().ConvertToImage();
    // Serves as row and column alike, so the bitmap must be higher than half its width.
    const int middle = image.GetWidth() / 2;
    return {image.GetRed(middle, middle), image.GetGreen(middle, middle), image.GetBlue(middle, middle)};
}

void PaperTest::TypeLab(const Texts& texts)
{
    // Relies on the ids of L, a and b following one another. A shorter list leaves the rest alone:
    // {"90"} sets L only.
    int id = Editor::LFieldId;
    for (const wxString& text : texts)
        test::Type(Field(id++), text);
}
