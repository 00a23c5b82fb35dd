#include "support/Fixtures.h"

#include <orvane/ui/ScreenFit.h>

namespace
{

class ScreenFit : public test::GuiTest
{
protected:
    /// A resizable window's size once the window manager has maximized it.
    wxSize MaximizedSize(bool keptToScreen)
    {
        auto* window = new wxDialog(&Frame(), wxID_ANY, "Job Log", wxDefaultPosition, wxSize(400, 300),
                                    wxDEFAULT_DIALOG_STYLE | wxMAXIMIZE_BOX | wxRESIZE_BORDER);
        if (keptToScreen)
            KeepToScreen(*window);
        window->Show();
        test::WaitUntilDrawn(window);
        window->Maximize();
        EXPECT_TRUE(test::WaitUntil([&] { return window->IsMaximized() && window->GetSize().x > 400; }));
        // Whatever the window does after the manager's size is queued behind it.
        test::Pump();
        const wxSize size = window->GetSize();
        window->Destroy();
        return size;
    }
};

} // namespace

TEST_F(ScreenFit, AWindowKeptToTheScreenTakesTheWholeScreenWhenMaximized)
{
    const wxSize kept = MaximizedSize(true);
    const wxSize plain = MaximizedSize(false);
    EXPECT_EQ(kept, plain) << kept.x << " x " << kept.y << " where the manager gives " << plain.x << " x " << plain.y;
}
