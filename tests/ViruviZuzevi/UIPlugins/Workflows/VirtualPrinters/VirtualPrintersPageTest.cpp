#include "UIPlugins/Workflows/VirtualPrinters/Dialog/VirtualPrinterDialog.h"
#include "UIPlugins/Workflows/VirtualPrinters/Properties/VirtualPrinterPropertiesPanel.h"
#include "UIPlugins/Workflows/VirtualPrinters/Properties/WorkflowsSettingBarPanel.h"
#include "UIPlugins/Workflows/VirtualPrinters/VirtualPrintersView.h"
#include "controls/DCToolButton.h"
#include "server/managers/workflows/WorkflowDocuments.h"
#include "support/Fixtures.h"

#include <orvane/managers/VirtualPrinterManager.h>
#include <orvane/ui/wxVListBoxExtended.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

class VirtualPrintersPage : public test::AppTest
{
protected:
    VirtualPrintersView& Open()
    {
        auto& page = OpenPage<VirtualPrintersView>("Virtual Printers");
        WaitForIdle();
        return page;
    }

    static std::vector<wxString> Rows(const VirtualPrintersView& page)
    {
        std::vector<wxString> rows;
        for (int row = 0; row < static_cast<int>(page.List()->GetItemCount()); ++row)
            rows.push_back(page.List()->GetItem(row)->GetColumnValue(1));
        return rows;
    }

    /// Types one character after another, as the keyboard does.
    static void TypeKeys(wxTextCtrl& field, const wxString& text)
    {
        for (const wxUniChar c : text)
            test::Type(field, field.GetValue() + c);
    }

    static wxWindow& Named(wxWindow& root, const wxString& name)
    {
        wxWindow* window = wxWindow::FindWindowByName(name, &root);
        if (!window)
            throw std::runtime_error("No window " + name.utf8_string());
        return *window;
    }

    const VirtualPrinterData* Stored(const wxString& name)
    {
        auto& manager = Server().Get<VirtualPrinterManager>();
        manager.RefreshData();
        m_record = manager.GetVirtualPrinter(name);
        return m_record.get();
    }

    VirtualPrinterManager::Record m_record;

    static bool Enabled(const VirtualPrintersView& page, vpButtons key)
    {
        return page.ToolButton(key) && page.ToolButton(key)->IsEnabled();
    }
};

TEST_F(VirtualPrintersPage, ListsThePrintersOfTheServerButNotItsOwnQueues)
{
    Connect(SampleServer::Monochrome);
    VirtualPrintersView& page = Open();
    test::Screenshot(&Window(), "virtual-printers");
    EXPECT_THAT(Rows(page), ElementsAre("Proof", "Brochures", "Office-A3"));
    EXPECT_THAT(test::TextOf(&page), HasSubstr("(Total: 3)"));
    EXPECT_EQ(page.PropertiesPanel()->SettingBar()->GetTitle(), "Proof");
    EXPECT_FALSE(page.ToolButton(vpIPDSSettings)) << "a server without IPDS";
}

TEST_F(VirtualPrintersPage, NewPrinterWithDefinedSettingsAppearsAndIsKept)
{
    Connect(SampleServer::Monochrome);
    VirtualPrintersView& page = Open();
    test::ExpectDialog<VirtualPrinterDialog>([&](VirtualPrinterDialog& dialog) {
        auto& name = dynamic_cast<wxTextCtrl&>(Named(dialog, "Printer name"));
        TypeKeys(name, "Proof 1!");
        EXPECT_EQ(name.GetValue(), "Proof1");
        test::Choose(Named(dialog, "Job action"), "Print and Hold");
        test::ExpectDialog([](wxDialog& properties) {
            test::Type(dynamic_cast<wxTextCtrl&>(Named(properties, "num copies")), "5");
            test::Click(&properties, "OK");
        });
        test::Choose(Named(dialog, "Job properties"), "Define...");
        ASSERT_TRUE(test::WaitUntil([&] { return Named(dialog, "Job properties").IsEnabled(); }));
        EXPECT_EQ(dynamic_cast<wxChoice&>(Named(dialog, "Job properties")).GetStringSelection(), "Custom");
        test::Screenshot(&dialog, "virtual-printer-new");
        test::Click(&dialog, "OK");
    });
    test::Click(*page.ToolButton(vpNew));
    ASSERT_TRUE(test::WaitUntil([&] {
        WaitForIdle();
        return Rows(page).size() == 4;
    }));
    EXPECT_THAT(test::TextOf(&page), HasSubstr("(Total: 4)"));

    Restart();
    Connect(SampleServer::Monochrome);
    const VirtualPrinterData* stored = Stored("Proof1");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetValue("num copies"), "5");
    EXPECT_EQ(stored->GetVPQueueType(), "Print and Hold");
    EXPECT_TRUE(stored->GetPublished());
}

} // namespace
