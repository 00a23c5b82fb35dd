#include "Sight.h"

#include "UIPlugins/ColorSetup/ControlBar/View/ControlBarView.h"
#include "UIPlugins/Workflows/VirtualPrinters/VirtualPrinterIds.h"
#include "UIPlugins/Workflows/VirtualPrinters/VirtualPrintersView.h"
#include "controls/DCToolButton.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/scrolwin.h>

namespace
{

/// A dialog that an operator can open, and the way there.
struct DialogCase
{
    const char* picture;
    const char* server;
    const char* page;
    std::function<void(wxWindow& page)> open;
};

void Command(wxWindow& page, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    page.ProcessWindowEvent(event);
}

void Tool(wxWindow& page, vpButtons id)
{
    test::Click(*dynamic_cast<VirtualPrintersView&>(page).ToolButton(id));
}

std::string Describe(const wxRect& rect)
{
    return std::to_string(rect.width) + " x " + std::to_string(rect.height) + " at " + std::to_string(rect.x) +
           ", " + std::to_string(rect.y);
}

bool IsInsideScrolledWindow(const wxWindow& window)
{
    for (const wxWindow* parent = window.GetParent(); parent && !parent->IsTopLevel(); parent = parent->GetParent())
    {
        if (dynamic_cast<const wxScrollHelperBase*>(parent))
            return true;
    }
    return false;
}

const DialogCase Cases[] = {
    {"virtual-printer-new", SampleServer::Monochrome, "Virtual Printers",
     [](wxWindow& page) { Tool(page, vpNew); }},
    {"virtual-printer-edit", SampleServer::Color, "Virtual Printers", [](wxWindow& page) { Tool(page, vpEdit); }},
    {"control-bar-new", SampleServer::Color, "Control Bar",
     [](wxWindow& page) { Command(page, ControlBarView::NewId); }},
    {"control-bar-new-legacy", SampleServer::Older, "Control Bar",
     [](wxWindow& page) { Command(page, ControlBarView::NewId); }},
};

/// "control-bar-new" becomes "ControlBarNew".
std::string NameOfCase(const testing::TestParamInfo<DialogCase>& info)
{
    std::string name;
    bool upper = true;
    for (const char letter : std::string_view(info.param.picture))
    {
        if (letter != '-')
            name += upper ? char(std::toupper(letter)) : letter;
        upper = letter == '-';
    }
    return name;
}

class DialogsFit : public look::PageWalk, public testing::WithParamInterface<DialogCase>
{
protected:
    /// Everything of the dialog lies on the screen's client area, nothing of it is cut, and its buttons are
    /// in sight without scrolling.
    static void ExpectWithinScreen(wxDialog& dialog)
    {
        const wxRect area = wxDisplay(&dialog).GetClientArea();
        EXPECT_TRUE(area.Contains(dialog.GetScreenRect()))
            << "the dialog, " << Describe(dialog.GetScreenRect()) << ", on a client area of " << Describe(area);
        const wxSize least = dialog.GetSizer()->GetMinSize();
        const wxSize client = dialog.GetClientSize();
        EXPECT_TRUE(client.x >= least.x && client.y >= least.y)
            << "the dialog is " << client.x << " x " << client.y << " for what needs " << least.x << " x "
            << least.y;
        for (wxWindow* child : dialog.GetChildren())
        {
            if (child->IsShown() && !child->IsTopLevel())
            {
                EXPECT_THAT(look::CutOff(child), testing::IsEmpty());
            }
        }
        for (const int id : {wxID_OK, wxID_CANCEL})
        {
            const wxWindow* button = dialog.FindWindow(id);
            if (button && button->IsShown())
            {
                EXPECT_FALSE(IsInsideScrolledWindow(*button)) << button->GetLabel() << " scrolls out of sight";
            }
        }
    }
};

TEST_P(DialogsFit, OnTheScreenWithItsButtonsInSight)
{
    const DialogCase& dialogCase = GetParam();
    Connect(dialogCase.server);
    wxWindow* page = OpenPage(dialogCase.page);
    WaitForIdle();
    test::ExpectDialog([&](wxDialog& dialog) {
        ExpectWithinScreen(dialog);
        test::Screenshot(&dialog, wxString("double-") + dialogCase.picture);
        dialog.EndModal(wxID_CANCEL);
    });
    dialogCase.open(*page);
    ASSERT_TRUE(test::WaitUntil(test::DialogsAreDone));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogsFit, testing::ValuesIn(Cases), NameOfCase);

} // namespace
