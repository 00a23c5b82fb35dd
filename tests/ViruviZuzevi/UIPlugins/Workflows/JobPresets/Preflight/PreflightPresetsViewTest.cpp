/*
 * Puts the preflight settings form, and the page that holds it, into the test frame as live
 * windows and checks what an operator would see. The form tests start from NewForm, reach controls
 * by id through At and compare status icons pixel by pixel through Shows. They cover the starting
 * values, typed input and scrolling. The last test turns to the page, whose header commands have
 * to leave the sample rows untouched and whose list alone takes extra width.
 */
#include "UIPlugins/Workflows/JobPresets/Panels/WorkflowsHeaderPanel.h"
#include "UIPlugins/Workflows/JobPresets/Preflight/PreflightPresetsView.h"
#include "UIPlugins/Workflows/JobPresets/Preflight/PreflightSettingsPanel.h"
#include "support/Fixtures.h"

#include <orvane/ui/wxVListBoxExtended.h>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

namespace
{

using Form = PreflightSettingsPanel;

class PreflightPresets : public test::GuiTest
{
protected:
    // The frame becomes the parent and so owns the form; callers get a reference and must not
    // delete it.
    Form& NewForm()
    {
        auto* form = new Form(&Frame(), wxID_ANY);
        ShowAlone(form, {520, 400});
        return *form;
    }

    // The cast gives null both for an id that no window has and for a control of another class, so
    // either mistake throws with the id. An ASSERT macro would not compile here, because it
    // returns void.
    template <class Control>
    static Control& At(const Form& form, int id)
    {
        auto* control = dynamic_cast<Control*>(form.FindWindow(id));
        if (!control)
            throw std::runtime_error("no control " + std::to_string(id));
        return *control;
    }

    /// Whether the icon shows the picture of that severity.
    static bool Shows(const wxStaticBitmap& icon, int severity)
    {
        const wxImage shown = icon.GetBitmap().ConvertToImage();
        // The wanted picture is fetched at the size of the shown one, so the comparison does not
        // depend on the display's scaling.
        const wxImage wanted =
            Form::Preflight_StatusBitmaps()[severity].GetBitmap(icon.GetBitmap().GetSize()).ConvertToImage();
        // The order matters: equal sizes are established before the bytes are read, because the
        // length is taken from the shown image alone. wxImage keeps three bytes a pixel, so a 16
        // by 16 icon compares 768 bytes; transparency is not compared.
        return shown.IsOk() && shown.GetSize() == wanted.GetSize() &&
               std::equal(shown.GetData(), shown.GetData() + shown.GetWidth() * shown.GetHeight() * 3,
                          wanted.GetData());
    }
};

TEST_F(PreflightPresets, ANewFormShowsTheBuiltInDefaults)
{
    const Form& form = NewForm();
    struct Severity
    {
        int choice;
        int icon;
        const char* shown;
        int picture;
    };
    // The last column indexes the form's status pictures, 0 for Critical and 1 for Warning.
    // Overprint is the one row that starts as a warning.
    const Severity severities[] = {
        {Form::FontMissingId, Form::FontMissingIconId, "Critical", 0},
        {Form::FontSubstitutedId, Form::FontSubstitutedIconId, "Critical", 0},
        {Form::SpotColorMissingId, Form::SpotColorMissingIconId, "Critical", 0},
        {Form::LowResolutionId, Form::LowResolutionIconId, "Critical", 0},
        {Form::VdpResourceMissingId, Form::VdpResourceMissingIconId, "Critical", 0},
        {Form::HairlineId, Form::HairlineIconId, "Critical", 0},
        {Form::OverprintId, Form::OverprintIconId, "Warning", 1},
        {Form::PostScriptErrorId, Form::PostScriptErrorIconId, "Critical", 0},
    };
    for (const Severity& row : severities)
    {
        const auto& choice = At<wxComboBox>(form, row.choice);
        EXPECT_EQ(choice.GetValue(), row.shown) << row.choice;
        EXPECT_EQ(choice.GetCount(), 4u) << row.choice;
        EXPECT_TRUE(Shows(At<wxStaticBitmap>(form, row.icon), row.picture)) << row.icon;
    }
    EXPECT_EQ(At<wxComboBox>(form, Form::ResolutionThresholdId).GetValue(), "150");
    EXPECT_EQ(At<wxTextCtrl>(form, Form::HairlineWidthId).GetValue(), "0");
    EXPECT_FALSE(At<wxCheckBox>(form, Form::VdpRecordsId).GetValue());
    EXPECT_FALSE(At<wxCheckBox>(form, Form::HaltOnFirstErrorId).GetValue());
    test::Screenshot(const_cast<Form*>(&form), "preflight-settings");
}

TEST_F(PreflightPresets, TheFormAnswersNoChoice)
{
    Form& form = NewForm();
    auto& fonts = At<wxComboBox>(form, Form::FontMissingId);
    auto& overprint = At<wxComboBox>(form, Form::OverprintId);
    test::Choose(fonts, "Ignore");
    test::Choose(overprint, "Information");
    test::Click(At<wxCheckBox>(form, Form::HaltOnFirstErrorId));
    // These rows of the form's data belong to the controls just used. Row 12 still has to read 1
    // and "Warning" although "Information" was chosen in its box.
    for (const auto& [row, value, text] : {std::tuple{1, 0, "Critical"}, {12, 1, "Warning"}, {14, 0, "0"}})
    {
        EXPECT_EQ(form.ControlData()[row].value, value) << row;
        EXPECT_EQ(form.ControlData()[row].valueText, text) << row;
    }
    EXPECT_TRUE(Shows(At<wxStaticBitmap>(form, Form::FontMissingIconId), 0)) << "the icon stays as it was made";
    EXPECT_TRUE(Shows(At<wxStaticBitmap>(form, Form::OverprintIconId), 1));
}

TEST_F(PreflightPresets, TheWidthFieldTakesFiveDigitsAndTheUsersDecimalSeparator)
{
    // The locale has to change before the form is built, so that the comma already applies
    // whenever the form asks for the separator.
    const test::ScopedLocale german(wxLANGUAGE_GERMAN);
    Form& form = NewForm();
    ASSERT_EQ(form.DecimalSeparator(), ',');
    auto& width = At<wxTextCtrl>(form, Form::HairlineWidthId);
    // The field starts with "0", which would use up one of the five places. ChangeValue empties it
    // without sending a text event.
    width.ChangeValue({});
    test::real::Focus(width);
    test::real::Type("0,5a");
    EXPECT_EQ(width.GetValue(), "0,5") << "the separator is admitted, a letter is not";
    // The separator counts towards the limit: "0,5" holds three characters, so 1 and 2 still fit
    // and 3 would be the sixth.
    test::real::Type("123");
    EXPECT_EQ(width.GetValue(), "0,512") << "a sixth character is refused";
}

TEST_F(PreflightPresets, TheFormScrollsUpAndDownOnly)
{
    Form& form = NewForm();
    // Starting from -1 shows that the 0 checked below was really written by the call.
    int horizontal = -1;
    int vertical = -1;
    form.GetScrollPixelsPerUnit(&horizontal, &vertical);
    EXPECT_EQ(horizontal, 0);
    EXPECT_EQ(vertical, form.FromDIP(20));
    // The width stays at the form's minimum while the height drops to 150, so only the vertical
    // direction runs short of room.
    Frame().SetClientSize({form.GetMinSize().x, 150});
    ASSERT_TRUE(test::WaitUntil([&] { return form.GetSize().y == 150; }));
    EXPECT_TRUE(form.HasScrollbar(wxVERTICAL));
    EXPECT_FALSE(form.HasScrollbar(wxHORIZONTAL));
    EXPECT_GT(form.GetVirtualSize().y, form.GetClientSize().y);
}

TEST_F(PreflightPresets, TheViewShowsThreeSamplesAndOnlyItsListGrows)
{
    auto* view = new PreflightPresetsView(ViewState::Show, nullptr, &Frame(), wxID_ANY);
    EXPECT_EQ(view->List(), nullptr) << "the controls come with the first Initialize";
    view->Initialize();
    view->Initialize();
    ShowAlone(view, {900, 640});
    EXPECT_EQ(test::FindAll<wxVListBoxExtended>(view).size(), 1u) << "the controls are built once";
    EXPECT_EQ(view->Populate(), 0);

    const wxVListBoxExtended& list = *view->List();
    // Run before and after the header's commands, so both looks apply the same conditions.
    const auto unchanged = [&] {
        ASSERT_EQ(list.GetItemCount(), 3u);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(list.GetItem(row)->GetColumnValue(0), wxString::Format("Preset %d", row + 1));
        EXPECT_EQ(list.GetSelection(), 0);
        EXPECT_EQ(view->Header()->TotalText(), "(Total: 3)");
        EXPECT_EQ(At<wxComboBox>(*view->Form(), Form::OverprintId).GetValue(), "Warning");
    };
    unchanged();
    test::Screenshot(view, "preflight-presets");

    // The loop relies on the command ids running without a gap from NewId to ExportId.
    for (int command = PreflightPresetsView::NewId; command <= PreflightPresetsView::ExportId; ++command)
    {
        wxWindow* button = view->Header()->FindWindow(command);
        ASSERT_TRUE(button) << command;
        test::Click(*button);
    }
    // Queued work is let through first; otherwise the second look could come before a command had
    // any effect.
    wxTheApp->ProcessPendingEvents();
    unchanged();

    const int formWidth = view->Form()->GetSize().x;
    const int listWidth = list.GetSize().x;
    Frame().SetClientSize(Frame().GetClientSize() + wxSize(200, 0));
    ASSERT_TRUE(test::WaitUntil([&] { return list.GetSize().x == listWidth + 200; }));
    EXPECT_EQ(view->Form()->GetSize().x, formWidth) << "only the list takes the room";
}

} // namespace
