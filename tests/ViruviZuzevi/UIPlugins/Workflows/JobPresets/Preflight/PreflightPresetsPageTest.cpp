/*
 * Tests the preflight presets page and its settings form, first the bare form and then the page on
 * a simulated server. The fixture opens the page, picks presets by clicking rows and reaches
 * controls by id, while the stored rules are read from the server and not from the form. That lets
 * a test compare what is shown with what is held after a save, a restart, a dropped edit or a
 * refusal. The page has to be closed before the session it was opened on goes away.
 */
#include "UIPlugins/Workflows/JobPresets/Panels/WorkflowsHeaderPanel.h"
#include "UIPlugins/Workflows/JobPresets/Preflight/PreflightPresetsView.h"
#include "UIPlugins/Workflows/JobPresets/Preflight/PreflightSettingsPanel.h"
#include "support/FaultTable.h"
#include "support/Fixtures.h"

#include <orvane/managers/VirtualPrinterManager.h>
#include <orvane/ui/wxVListBoxExtended.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

using testing::Contains;
using testing::HasSubstr;

namespace
{

using Form = PreflightSettingsPanel;

class PreflightPresetsPage : public test::AppTest
{
protected:
    /// The page goes before the servers, whose managers it knows.
    ~PreflightPresetsPage() override { Close(); }

    PreflightPresetsView& Open()
    {
        m_view = new PreflightPresetsView(ViewState::Show, &CurrentSession(), &Frame(), wxID_ANY);
        m_view->Initialize();
        ShowAlone(m_view, {900, 640});
        // This only queues the filling, which is done while WaitForIdle() runs; without the wait,
        // the list and form would be read before they are filled.
        m_view->QueueInitializeManager(VirtualPrinterManager::Id, "Vuzizadav Presets");
        WaitForIdle();
        return *m_view;
    }

    void Close()
    {
        // The pointer is cleared as the page is deleted, so the destructor can call Close() again
        // after a test has done so: deleting null does nothing. A deleted window also leaves its
        // parent, so the frame does not delete it a second time.
        delete std::exchange(m_view, nullptr);
    }

    // Finds a control of the form by id and throws if it is missing or of another type, which ends
    // the test with a failure. Needs an open page.
    template <class Control>
    Control& At(int id)
    {
        auto* control = dynamic_cast<Control*>(m_view->Form()->FindWindow(id));
        if (!control)
            throw std::runtime_error("no such control");
        return *control;
    }

    void Pick(const wxString& preset)
    {
        wxVListBoxExtended& list = *m_view->List();
        for (unsigned row = 0; row < list.GetItemCount(); ++row)
        {
            if (list.GetItemText(static_cast<int>(row)) == preset)
            {
                // A click 5 pixels inside the row's corner, so the page reacts as it does to an
                // operator and may ask about unsaved edits. An announced answer must therefore be
                // in place before Pick().
                test::ClickAt(list, list.GetItemRect(row).GetPosition() + wxSize(5, 5));
                return;
            }
        }
        ADD_FAILURE() << "no preset " << preset;
    }

    /// What the server holds of a preset's rule; empty for none.
    wxString Held(const wxString& preset, const wxString& rule)
    {
        // Asks the server's manager anew on each call, so edits not yet saved do not show up here.
        const auto rules = PreflightPresetSource(&Server().Get<VirtualPrinterManager>()).Rules(preset);
        if (!rules)
            return "(no preset)";
        for (const auto& [key, value] : rules->rules)
        {
            // Rule names are compared without regard to case.
            if (key.IsSameAs(rule, false))
                return value;
        }
        return {};
    }

    // Owned by the fixture and null while no page is open.
    PreflightPresetsView* m_view = nullptr;
};

TEST_F(PreflightPresetsPage, ANewFormShowsTheBuiltInDefaults)
{
    auto* form = new Form(&Frame(), wxID_ANY);
    ShowAlone(form, {520, 400});
    // Walks the whole range of ids from the first to the last; those that are not combo boxes drop
    // out at the cast. The resolution threshold holds a number and not a severity, so it is
    // checked by itself below.
    for (int id = Form::FontMissingId; id <= Form::PostScriptErrorId; ++id)
    {
        if (auto* combo = dynamic_cast<wxComboBox*>(form->FindWindow(id)); combo && id != Form::ResolutionThresholdId)
        {
            EXPECT_EQ(combo->GetValue(), id == Form::OverprintId ? "Warning" : "Critical") << id;
        }
    }
    EXPECT_EQ(dynamic_cast<wxComboBox&>(*form->FindWindow(Form::ResolutionThresholdId)).GetValue(), "150");
    auto& width = dynamic_cast<wxTextCtrl&>(*form->FindWindow(Form::HairlineWidthId));
    EXPECT_EQ(width.GetValue(), "0");
    EXPECT_FALSE(dynamic_cast<wxCheckBox&>(*form->FindWindow(Form::VdpRecordsId)).GetValue());
    EXPECT_FALSE(dynamic_cast<wxCheckBox&>(*form->FindWindow(Form::HaltOnFirstErrorId)).GetValue());

    auto& icon = dynamic_cast<wxStaticBitmap&>(*form->FindWindow(Form::FontMissingIconId));
    // Compares the picture on screen with the one for a severity, pixel by pixel. The sizes are
    // compared first because std::equal reads as many bytes from the second image as from the
    // first: three per pixel, so 768 for 16 by 16.
    const auto shows = [&](int severity) {
        const wxImage shown = icon.GetBitmap().ConvertToImage();
        const wxImage wanted =
            Form::Preflight_StatusBitmaps()[severity].GetBitmap(icon.GetBitmap().GetSize()).ConvertToImage();
        return shown.GetSize() == wanted.GetSize() &&
               std::equal(shown.GetData(), shown.GetData() + shown.GetWidth() * shown.GetHeight() * 3,
                          wanted.GetData());
    };
    // Picture 0 goes with "Critical", the default checked above, and picture 3 with "Ignore".
    EXPECT_TRUE(shows(0));
    test::Choose(dynamic_cast<wxComboBox&>(*form->FindWindow(Form::FontMissingId)), "Ignore");
    EXPECT_TRUE(shows(3)) << "the picture follows the choice";

    // ChangeValue() empties the field without sending a text event; the typing that follows goes
    // through real key strokes and needs the focus.
    width.ChangeValue({});
    test::real::Focus(width);
    // The "a" is dropped, which leaves 123456, and the "6" is the sixth character, so 12345
    // remains.
    test::real::Type("12a3456");
    EXPECT_EQ(width.GetValue(), "12345") << "a letter and a sixth character are refused";
    int vertical = 0;
    int horizontal = 0;
    form->GetScrollPixelsPerUnit(&horizontal, &vertical);
    EXPECT_EQ(horizontal, 0) << "it scrolls up and down only";
    EXPECT_GT(vertical, 0);
}

TEST_F(PreflightPresetsPage, AnEditedPresetIsSavedAndShownAgainAfterARestart)
{
    // German writes decimals with a comma, so the form takes and shows "0,5" while the server must
    // hold "0.5". It stays in force until the test ends, after the restart too.
    const test::ScopedLocale german(wxLANGUAGE_GERMAN);
    Connect(SampleServer::Monochrome);
    PreflightPresetsView& view = Open();
    EXPECT_EQ(view.Header()->TotalText(), "(Total: 3)");
    EXPECT_EQ(view.List()->GetSelection(), 0);
    EXPECT_EQ(view.ShownPreset(), "qelpreset");
    test::Screenshot(&view, "preflight-presets");
    EXPECT_FALSE(view.Header()->FindWindow(PreflightPresetsView::NewId)->IsEnabled());
    // Both widths are taken before the frame grows by 200, so that the list's gain can be told
    // from the form's.
    const int formWidth = view.Form()->GetSize().x;
    const int listWidth = view.List()->GetSize().x;
    Frame().SetClientSize(Frame().GetClientSize() + wxSize(200, 0));
    // The layout may follow the resize later, so the list's width is waited for before the form's
    // is compared.
    ASSERT_TRUE(test::WaitUntil([&] { return view.List()->GetSize().x == listWidth + 200; }));
    EXPECT_EQ(view.Form()->GetSize().x, formWidth) << "only the list takes the room";

    Pick("Photo");
    ASSERT_EQ(view.ShownPreset(), "Photo");
    EXPECT_FALSE(test::Find<wxButton>(&view, "Save").IsEnabled()) << "nothing to save yet";
    test::Choose(At<wxComboBox>(Form::HairlineId), "Ignore");
    test::Type(At<wxTextCtrl>(Form::HairlineWidthId), "0,5");
    test::Click(At<wxCheckBox>(Form::HaltOnFirstErrorId));
    test::Choose(At<wxComboBox>(Form::ResolutionThresholdId), "300");
    test::Choose(At<wxComboBox>(Form::OverprintId), "Information");
    test::Click(&view, "Save");
    WaitForIdle();
    EXPECT_FALSE(view.HasUnsavedEdits());
    EXPECT_EQ(Held("Photo", "HAIRLINE"), "Ignore");
    EXPECT_EQ(Held("Photo", "HAIRLINETHRESHOLD"), "0.5") << "numbers are stored with a point";
    EXPECT_EQ(Held("Photo", "HALTONFIRSTERROR"), "1");
    EXPECT_EQ(Held("Photo", "RESTHRESHOLD"), "300");
    // A save must merge into the stored rules and not replace them with the form's fields.
    EXPECT_EQ(Held("Photo", "MaxInk"), "340") << "rules the form does not show are kept";
    EXPECT_EQ(Held("Photo", "FONTMISSING"), "") << "what was not changed is not written";
    EXPECT_EQ(Held("Office", "HAIRLINE"), "");

    // The page goes first because it works with managers of the session that Restart() ends. From
    // here on "view" refers to a deleted page, so the rest uses m_view and the fixture's helpers.
    Close();
    Restart();
    Connect(SampleServer::Monochrome);
    Open();
    Pick("Photo");
    EXPECT_EQ(At<wxComboBox>(Form::HairlineId).GetValue(), "Ignore");
    EXPECT_EQ(At<wxTextCtrl>(Form::HairlineWidthId).GetValue(), "0,5");
    EXPECT_TRUE(At<wxCheckBox>(Form::HaltOnFirstErrorId).GetValue());
    EXPECT_EQ(At<wxComboBox>(Form::ResolutionThresholdId).GetValue(), "300");
    EXPECT_EQ(At<wxComboBox>(Form::OverprintId).GetValue(), "Information");
    test::Screenshot(m_view, "preflight-presets-edited");
    Pick("Office");
    // The edits belong to "Photo" alone; another preset still shows the default.
    EXPECT_EQ(At<wxComboBox>(Form::HairlineId).GetValue(), "Critical");
}

TEST_F(PreflightPresetsPage, UnsavedEditsAreSavedDroppedOrKeptAsTheOperatorAnswers)
{
    Connect(SampleServer::Monochrome);
    PreflightPresetsView& view = Open();
    test::Choose(At<wxComboBox>(Form::OverprintId), "Information");
    // Queues the same filling as Open() did, this time over an edited form.
    view.QueueInitializeManager(VirtualPrinterManager::Id, "Vuzizadav Presets");
    WaitForIdle();
    EXPECT_EQ(At<wxComboBox>(Form::OverprintId).GetValue(), "Information") << "a refill keeps the edits";

    // Cancel undoes the click: the page stays on the old preset, its row is selected again and the
    // edit is still there.
    test::ExpectMessage("Save the changes to the preset \"qelpreset\"?", wxID_CANCEL);
    Pick("Office");
    EXPECT_EQ(view.ShownPreset(), "qelpreset");
    EXPECT_EQ(view.List()->GetItemText(view.List()->GetSelection()), "qelpreset") << "the selection stays";
    EXPECT_TRUE(view.HasUnsavedEdits());

    test::ExpectMessage("Save the changes", wxID_CANCEL);
    // False tells the caller to stay, as the operator cancelled.
    EXPECT_FALSE(view.OnLeaving());

    // No drops the edit and goes on to the preset that was clicked; the server gets nothing.
    test::ExpectMessage("Save the changes", wxID_NO);
    Pick("Office");
    EXPECT_EQ(view.ShownPreset(), "Office");
    EXPECT_EQ(Held("qelpreset", "OVERPRINT"), "");

    test::Choose(At<wxComboBox>(Form::OverprintId), "Ignore");
    test::ExpectMessage("Save the changes to the preset \"Office\"?", wxID_YES);
    // Yes saves first and then lets the operator leave.
    EXPECT_TRUE(view.OnLeaving());
    EXPECT_EQ(Held("Office", "OVERPRINT"), "Ignore");
}

TEST_F(PreflightPresetsPage, AUserWhoCannotManageWorkflowsOnlyReads)
{
    Server(SampleServer::Monochrome).SetCapability("Right.ManageWorkflow", false);
    Connect(SampleServer::Monochrome);
    PreflightPresetsView& view = Open();
    EXPECT_EQ(view.List()->GetItemCount(), 3u);
    // The controls are disabled one by one and not through the form, since a disabled window in
    // wxWidgets takes no mouse input and could not be scrolled.
    EXPECT_FALSE(At<wxComboBox>(Form::HairlineId).IsEnabled());
    EXPECT_TRUE(view.Form()->IsEnabled()) << "it still scrolls";
    EXPECT_FALSE(test::Find<wxButton>(&view, "Save").IsEnabled());
}

TEST_F(PreflightPresetsPage, TheHairlineWidthMustBeANumber)
{
    Connect(SampleServer::Monochrome);
    PreflightPresetsView& view = Open();
    // Dots are let through while typing because a number may contain one, so ".." is caught only
    // when it is saved.
    test::Type(At<wxTextCtrl>(Form::HairlineWidthId), "..");
    test::ExpectMessage("is no line width");
    EXPECT_FALSE(view.Save());
    EXPECT_TRUE(view.HasUnsavedEdits()) << "the operator can mend it";
    EXPECT_EQ(Held("qelpreset", "HAIRLINETHRESHOLD"), "");
}

// Runs the page's fixture once for each kind of refusal.
class PreflightPresetFaults : public PreflightPresetsPage, public testing::WithParamInterface<test::Refusal>
{
};

TEST_P(PreflightPresetFaults, ARefusedSaveIsToldAndTheFormShowsWhatTheServerHolds)
{
    Connect(SampleServer::Monochrome);
    PreflightPresetsView& view = Open();
    // Picked once; all runs of the fault table work on the same open page and preset.
    Pick("Office");
    test::RunFaultTable(Server().GetFaults(), GetParam(),
                        {.setUp =
                             [&] {
                                 // Picks a value other than the held one, so that every run has
                                 // something to save. With nothing held it chooses "Ignore"; once
                                 // that has been saved, the next run chooses "Warning".
                                 test::Choose(At<wxComboBox>(Form::FontMissingId),
                                              Held("Office", "FONTMISSING") == "Ignore" ? "Warning" : "Ignore");
                             },
                         .run = [&] { test::Click(&view, "Save"); },
                         .check =
                             [&](const test::FaultCase& run) {
                                 const wxString held = Held("Office", "FONTMISSING");
                                 // A rule that the server does not hold shows as its default,
                                 // "Critical".
                                 EXPECT_EQ(At<wxComboBox>(Form::FontMissingId).GetValue(),
                                           held.empty() ? wxString("Critical") : held);
                                 // After a refusal the form goes back to the server's values, so
                                 // no edit is left. A width that is no number, by contrast, stays
                                 // in the form.
                                 EXPECT_FALSE(view.HasUnsavedEdits());
                                 if (run.Refused())
                                 {
                                     // The complaint has to name the preset that could not be
                                     // saved.
                                     EXPECT_THAT(run.user->Complaints(), Contains(HasSubstr("Office")));
                                 }
                             }});
}

INSTANTIATE_TEST_SUITE_P(, PreflightPresetFaults, testing::Values(test::Refusal::Once, test::Refusal::ForGood),
                         [](const auto& info) { return test::NameOf(info.param); });

} // namespace
