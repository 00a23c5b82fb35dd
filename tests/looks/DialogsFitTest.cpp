/*
 * Opens dialogs the way an operator reaches them and checks that they fit the screen with nothing
 * cut and their main buttons in sight. Most come from a table: each entry names a server and a
 * function that first announces the dialog and then takes the steps that open it. The announced
 * handler runs while the dialog is modal, checks it and ends it, which lets the opening step
 * return. Message boxes and the desktop's own print dialog have tests of their own, the latter
 * working on GTK widgets because it is no wxDialog.
 */
#include "Sight.h"

#include "UIPlugins/Backup/Wizard/BackupRestoreWizard.h"
#include "UIPlugins/Backup/Wizard/Pages/BackupLocationPage.h"
#include "UIPlugins/Backup/Wizard/Pages/ItemsPage.h"
#include "UIPlugins/ColorSetup/ControlBar/View/ControlBarView.h"
#include "UIPlugins/Logs/JobLog/Dialog/JobLogDialog.h"
#include "UIPlugins/Resources/Fonts/DlgDCAddFonts.h"
#include "UIPlugins/Resources/Fonts/FontsView.h"
#include "UIPlugins/Logs/JobLog/View/JobLogView.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/Curves/CurvePlot.h"
#include "UIPlugins/Resources/SpotColors/View/SpotColorsView.h"
#include "UIPlugins/Workflows/VirtualPrinters/Dialog/VirtualPrinterDialog.h"
#include "UIPlugins/Workflows/VirtualPrinters/VirtualPrinterIds.h"
#include "UIPlugins/Workflows/VirtualPrinters/VirtualPrintersView.h"
#include "controls/DCToolButton.h"
#include "controls/QelPrinter.h"
#include "controls/ReportToolBar/ReportToolBar.h"
#include "server/managers/profiles/samples/SampleProfiles.h"
#include "server/managers/spotcolors/SimulatedSpotColors.h"
#include "server/managers/spotcolors/samples/SampleSpotColors.h"
#include "support/Display.h"
#include "support/FontSamples.h"
#include "support/OtherProgram.h"
#include "support/ProfilesPage.h"
#include "util/MessageDialog.h"

#include <orvane/framework/DataSource.h>
#include <orvane/ui/CZqListCtrl.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/scrolwin.h>
#include <wx/statbmp.h>

#include <gtk/gtk.h>

namespace
{

// Words for failure messages: a rectangle of 800 by 600 at the point 10, 20 gives "800 x 600 at
// 10, 20".
std::string Describe(const wxRect& rect)
{
    return std::to_string(rect.width) + " x " + std::to_string(rect.height) + " at " + std::to_string(rect.x) +
           ", " + std::to_string(rect.y);
}

// Climbs from the parent up to, but not including, the top-level window. The cast goes to the base
// that the toolkit's scrolling windows share, so it finds them whatever they derive from besides.
// The window itself is not asked.
bool IsInsideScrolledWindow(const wxWindow& window)
{
    for (const wxWindow* parent = window.GetParent(); parent && !parent->IsTopLevel(); parent = parent->GetParent())
    {
        if (dynamic_cast<const wxScrollHelperBase*>(parent))
            return true;
    }
    return false;
}

/// The application, from whose pages and commands the dialogs are opened.
class DialogsFit : public test::ProfilesPageTest
{
public:
    /// Everything of the dialog lies on the screen's client area, nothing of it is cut, not even a list's cell,
    /// and its buttons are in sight without scrolling. Leaves its picture as "<name>", or "double-<name>" at twice the scale.
    static void Check(wxDialog& dialog, const wxString& name)
    {
        // Before its first drawing, a dialog may not yet have its final size and place.
        test::WaitUntilDrawn(&dialog);
        const wxRect area = wxDisplay(&dialog).GetClientArea();
        EXPECT_TRUE(area.Contains(dialog.GetScreenRect()))
            << name << ", " << Describe(dialog.GetScreenRect()) << ", on a client area of " << Describe(area);
        // The least size in which the sizer can place everything; a smaller client area cuts
        // something. The dialog must therefore have a sizer.
        const wxSize least = dialog.GetSizer()->GetMinSize();
        const wxSize client = dialog.GetClientSize();
        EXPECT_TRUE(client.x >= least.x && client.y >= least.y)
            << name << " is " << client.x << " x " << client.y << " for what needs " << least.x << " x " << least.y;
        for (wxWindow* child : dialog.GetChildren())
        {
            // A window's children include the top-level windows it owns. Those have a frame and a
            // place of their own and are not part of this dialog's area.
            if (child->IsShown() && !child->IsTopLevel())
            {
                EXPECT_THAT(look::CutOff(child), testing::IsEmpty()) << name;
            }
        }
        EXPECT_THAT(look::CutCells(&dialog), testing::IsEmpty()) << name;
        EXPECT_THAT(look::CutChoices(&dialog), testing::IsEmpty()) << name;
        for (wxButton* button : test::FindAll<wxButton>(&dialog))
        {
            const int id = button->GetId();
            // Buttons that end the dialog or turn a wizard's page. Other buttons may lie in a part
            // that scrolls.
            if (id == wxID_OK || id == wxID_CANCEL || id == wxID_FORWARD || id == wxID_BACKWARD)
            {
                EXPECT_FALSE(IsInsideScrolledWindow(*button)) << name << ": " << button->GetLabel() << " scrolls";
            }
        }
        // A plot gives way to a short screen rather than scroll its axis titles out of sight.
        for (CurvePlot* plot : test::FindAll<CurvePlot>(&dialog))
        {
            const wxWindow* body = plot->GetParent();
            // Climbs to the ancestor of that name. It ends at null where a dialog has none, and
            // the plot is then not checked.
            while (body && body->GetName() != "dialog body")
                body = body->GetParent();
            if (plot->IsShownOnScreen() && body)
            {
                // The client size leaves out the body's scroll bars, so a plot partly beneath one
                // counts as out of sight.
                const wxRect seen(body->GetScreenPosition(), body->GetClientSize());
                EXPECT_TRUE(seen.Contains(plot->GetScreenRect()))
                    << name << ": the plot, " << Describe(plot->GetScreenRect()) << ", in a body that shows "
                    << Describe(seen);
            }
        }
        // At twice the scale, a picture made at single scale and enlarged is blurred. The edges of a small mark
        // are too few to tell.
        for (wxStaticBitmap* picture : test::FindAll<wxStaticBitmap>(&dialog))
        {
            if (dialog.GetContentScaleFactor() < 2 || !picture->IsShownOnScreen() ||
                picture->GetBitmap().GetLogicalSize().x < 32)
                continue;
            const look::ScaleComparison pictures = look::CompareWithSingleScale(picture);
            // With 40 sharp edges in the enlarged picture, the shown one needs more than 90. The
            // added 10 keeps a picture without any edges from passing against another without any.
            EXPECT_GT(look::SharpEdges(pictures.shown), 2 * look::SharpEdges(pictures.enlarged) + 10)
                << name << ": a picture looks enlarged from single scale";
        }
        test::Screenshot(&dialog, (dialog.GetContentScaleFactor() > 1 ? "double-" : "") + name);
    }

    /// Checks the next dialog and cancels it.
    static void CheckNext(const wxString& name)
    {
        // The name is captured by value, because the handler runs after this function has
        // returned. Cancelling ends the dialog without taking over its settings.
        test::ExpectDialog([name](wxDialog& dialog) {
            Check(dialog, name);
            dialog.EndModal(wxID_CANCEL);
        });
    }

    // Remembers the page that Command, SelectGroup and Tool work on, so it has to be called before
    // them.
    wxWindow* Go(const wxString& page) { return m_page = OpenPage(page); }
    // Sends the menu event straight to the page's handlers, without opening a menu. It hides the
    // base class's function of the same name, which Settings therefore calls by its full name.
    void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        m_page->GetEventHandler()->ProcessEvent(event);
        WaitForIdle();
    }
    void SelectGroup(const wxString& name)
    {
        // Throws std::bad_cast if the page opened last is another one, rather than working on the
        // wrong list.
        auto& view = dynamic_cast<SpotColorsView&>(*m_page);
        const ProfilesListCtrl& groups = view.GetGroupList();
        for (long row = 0; row < groups.GetItemCount(); ++row)
        {
            // Compares the first column. Where no group has the name, the selection stays as it
            // was.
            if (groups.GetItemText(row, 0) == name)
                view.SelectIndexInList(row);
        }
        WaitForIdle();
    }
    void Tool(vpButtons id) { test::Click(*dynamic_cast<VirtualPrintersView&>(*m_page).ToolButton(id)); }
    void Edit(const wxString& profile)
    {
        Select({profile});
        test::Click(&View(), "Edit...");
    }
    void Settings(const wxString& profile)
    {
        Select({profile});
        ProfilesPageTest::Command(ProfilesView::SettingsId);
    }
    // The cases are plain functions outside the class, so what they use of the fixture has to be
    // public here.
    void Run(const char* feature) { RunCommand(feature); }
    using ProfilesPageTest::Server;

private:
    wxWindow* m_page = nullptr;
};

// Gives the first match, and throws when there is none, so callers need no check for null.
wxWindow& Named(wxWindow& root, const wxString& name)
{
    for (wxWindow* window : test::FindAll(&root))
    {
        if (window->GetName() == name)
            return *window;
    }
    throw std::runtime_error("Nothing named " + name.utf8_string());
}

/// A dialog that an operator can open, and the way there.
struct DialogCase
{
    // Names the test as well, through NameOfCase, so it has to be unique in the table.
    const char* name;
    const char* server;
    // Called once the server is connected. It announces the dialog before the step that opens it,
    // since that step does not return while a modal dialog is open.
    std::function<void(DialogsFit&)> open;
    /// What the server is before the connection, where that is not its sample.
    std::function<void(HalvoServer&)> kind = {};
};

const DialogCase Cases[] = {
    {"virtual-printer-new", SampleServer::Monochrome,
     [](DialogsFit& app) {
         app.CheckNext("virtual-printer-new");
         app.Go("Virtual Printers");
         app.Tool(vpNew);
     }},
    {"virtual-printer-edit", SampleServer::Color,
     [](DialogsFit& app) {
         app.CheckNext("virtual-printer-edit");
         app.Go("Virtual Printers");
         app.Tool(vpEdit);
     }},
    {"control-bar-new", SampleServer::Color,
     [](DialogsFit& app) {
         app.CheckNext("control-bar-new");
         app.Go("Control Bar");
         app.Command(ControlBarView::NewId);
     }},
    {"control-bar-new-legacy", SampleServer::Older,
     [](DialogsFit& app) {
         // The same steps as in the case above, on the older server and under a picture name of
         // its own.
         app.CheckNext("control-bar-new-legacy");
         app.Go("Control Bar");
         app.Command(ControlBarView::NewId);
     }},
    {"color-editor", SampleServer::Color,
     [](DialogsFit& app) {
         app.CheckNext("color-editor");
         app.Go("Profiles");
         app.Edit(SampleProfile::Recycled);
     }},
    {"color-editor-older", SampleServer::Older,
     [](DialogsFit& app) {
         app.CheckNext("color-editor-older");
         app.Go("Profiles");
         app.Edit(SampleProfile::Newsprint);
     }},
    {"profile-settings", SampleServer::Color,
     [](DialogsFit& app) {
         app.CheckNext("profile-settings");
         app.Go("Profiles");
         app.Settings(SampleProfile::Matte);
     }},
    {"spot-color-new", SampleServer::Color,
     [](DialogsFit& app) {
         app.CheckNext("spot-color-new");
         app.Go("Spot Colors");
         // The command itself names no group, so the group is selected before it is sent.
         app.SelectGroup(SampleSpotGroup::House);
         app.Command(SpotColorsView::NewSpotColorId);
     }},
    {"spot-two-color", SampleServer::Color,
     [](DialogsFit& app) {
         // Needs a capability that the entry's last function switches on before the connection.
         app.CheckNext("spot-two-color");
         app.Go("Spot Colors");
         app.Command(SpotColorsView::TwoColorMappingId);
     },
     [](HalvoServer& server) { server.SetCapability(SpotCapability::TwoColorMapping, true); }},
    {"spot-prefix-suffix", SampleServer::Color,
     [](DialogsFit& app) {
         app.CheckNext("spot-prefix-suffix");
         app.Go("Spot Colors");
         app.SelectGroup(SampleSpotGroup::Library);
         app.Command(SpotColorsView::DuplicateGroupId);
     }},
    {"job-log-details", SampleServer::Color,
     [](DialogsFit& app) {
         test::ExpectDialog<JobLogDialog>([](JobLogDialog& log) {
             DialogsFit::Check(log, "job-log");
             JobLogView& view = log.View();
             // The entries arrive after the log has opened, and row 0 can be selected only once it
             // exists.
             ASSERT_TRUE(test::WaitUntil([&] { return view.Table() && view.List()->GetItemCount() > 0; }));
             // Announced from inside the log's own handler, for a second dialog on top of the
             // first. The event below opens it, and the log is ended last.
             DialogsFit::CheckNext("job-log-details");
             view.List()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
             wxCommandEvent details(wxEVT_SHOW_LOGDETAILS);
             view.ProcessWindowEvent(details);
             log.EndModal(wxID_CANCEL);
         });
         app.Run("JobLog");
     }},
    {"job-properties", SampleServer::Monochrome,
     [](DialogsFit& app) {
         test::ExpectDialog<VirtualPrinterDialog>([](VirtualPrinterDialog& printer) {
             DialogsFit::CheckNext("job-properties");
             test::Choose(Named(printer, "Job properties"), "Define...");
             // The printer's dialog may be ended only once the choice can be used again. It is
             // looked up anew at each try.
             ASSERT_TRUE(test::WaitUntil([&] { return Named(printer, "Job properties").IsEnabled(); }));
             printer.EndModal(wxID_CANCEL);
         });
         app.Go("Virtual Printers");
         app.Tool(vpNew);
     }},
    {"backup-wizard", SampleServer::Color,
     [](DialogsFit& app) {
         test::ExpectDialog<BackupRestoreWizard>([](BackupRestoreWizard& wizard) {
             DialogsFit::Check(wizard, "backup-welcome");
             test::Click(&wizard, "Next");
             // The wizard stays one dialog while its pages change, so the type of the current page
             // tells when the next one has come.
             ASSERT_TRUE(test::WaitUntil([&] { return dynamic_cast<BackupRestoreItemsPage*>(wizard.GetCurrentPage()); }));
             DialogsFit::Check(wizard, "backup-items");
             test::Click(test::Find<wxCheckBox>(&wizard, "Select All"));
             test::Click(&wizard, "Next");
             ASSERT_TRUE(test::WaitUntil([&] { return dynamic_cast<BackupLocationPage*>(wizard.GetCurrentPage()); }));
             DialogsFit::Check(wizard, "backup-options");
             wizard.EndModal(wxID_CANCEL);
         });
         for (wxButton* button : test::FindAll<wxButton>(app.Go("Tools")))
         {
             // The button is known by its tooltip. If none matched, nothing would be clicked and
             // the announced wizard would never come.
             if (button->GetToolTipText() == "Backup & Restore")
                 test::Click(*button);
         }
     },
     // Backed up by the wizard, not through the server's web page.
     [](HalvoServer& server) { server.SetCapability(Capability::WebBackup, false); }},
    {"control-bar-editor", SampleServer::Color,
     [](DialogsFit& app) {
         // Set after the connection but before the page opens. The page's command for a new bar
         // then leads to another program instead of a dialog.
         app.Server().SetCapability("ControlBars", "Editor");
         wxWindow* page = app.Go("Control Bar");
         // Queued for the event loop rather than run here, because the other program starts only
         // with the command sent below.
         wxTheApp->CallAfter([page] {
             const test::OtherProgram editor;
             // The other program keeps to the same screen, in the display's own pixels.
             const double scale = page->GetContentScaleFactor();
             const wxRect area = wxDisplay(page).GetClientArea();
             // The toolkit counts in scaled units and the other program's frame in pixels: at a
             // scale of 2, an area of 1280 by 700 becomes 2560 by 1400.
             const wxRect screen(wxRound(area.x * scale), wxRound(area.y * scale), wxRound(area.width * scale),
                                 wxRound(area.height * scale));
             EXPECT_TRUE(test::WaitUntil([&] { return screen.Contains(editor.Frame()); }))
                 << "the editor, " << Describe(editor.Frame()) << ", on a screen of " << Describe(screen);
             editor.PressReturn();
         });
         app.Command(ControlBarView::NewId);
     }},
    {"add-fonts", SampleServer::Color,
     [](DialogsFit& app) {
         test::ExpectDialog<DlgDCAddFonts>([](DlgDCAddFonts& fonts) {
             // A shop's font folders lie deep, under long names.
             const std::filesystem::path folder = test::Home() / "Customers" / "Spring catalogue 2027" / "Fonts";
             const std::vector<std::filesystem::path> files = {folder / "Halden Sans Condensed Extra Bold Italic.pfb",
                                                               folder / "Quill.pfb"};
             // The files are really written, with font data named after each file, so that they
             // can be read as fonts when they are added.
             std::filesystem::create_directories(folder);
             for (const auto& file : files)
                 EXPECT_TRUE(WriteWholeFile(file, test::WholeBinaryFont(file.stem().string())));
             test::ExpectFileDialog(files);
             test::Click(&fonts, "Add");
             // Checked after the files were added, so that the long names and the deep folder are
             // in the list that is measured.
             DialogsFit::Check(fonts, "add-fonts");
             fonts.EndModal(wxID_CANCEL);
         });
         app.Go("Fonts");
         app.Command(FontsView::AddId);
     }},
    {"paper-catalog", SampleServer::Color,
     [](DialogsFit& app) {
         app.CheckNext("paper-catalog");
         app.Run("PaperCatalog");
     }},
};

// GoogleTest takes only letters, digits and underscores in a parameter's name, so the hyphens have
// to go.
std::string NameOfCase(const testing::TestParamInfo<DialogCase>& info)
{
    // "control-bar-new" becomes "ControlBarNew".
    std::string name;
    bool upper = true;
    for (const char letter : std::string_view(info.param.name))
    {
        if (letter != '-')
            name += upper ? char(std::toupper(letter)) : letter;
        // Set after each character, a hyphen included, so only the letter that follows a hyphen is
        // raised.
        upper = letter == '-';
    }
    return name;
}

class Dialog : public DialogsFit, public testing::WithParamInterface<DialogCase>
{
};

TEST_P(Dialog, FitsTheScreenWithItsButtonsInSight)
{
    // Changed before the connection, so that the application meets the server as the case needs
    // it. Most entries leave the function empty, and calling an empty one would throw.
    if (GetParam().kind)
        GetParam().kind(Server(GetParam().server));
    Connect(GetParam().server);
    GetParam().open(*this);
    // A dialog may open only after the opening function has returned, so its end is awaited. A
    // dialog that was announced but never came fails here.
    ASSERT_TRUE(test::WaitUntil(test::DialogsAreDone));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, Dialog, testing::ValuesIn(Cases), NameOfCase);

} // namespace

namespace
{

class DesktopPrintDialog : public test::GuiTest
{
protected:
    // The default settings exist only once GTK has a screen, so the base class must have started
    // it by now.
    DesktopPrintDialog()
    {
        // The test's machine has no print server, and its printers' backend would only complain that it finds no
        // system bus: the dialog offers printing to a file alone, as on a desktop without printers.
        g_object_set(gtk_settings_get_default(), "gtk-print-backends", "file", nullptr);
    }

    /// Where a widget of the dialog lies on the screen, as GTK counts.
    static GdkRectangle OnScreen(GtkWidget* widget)
    {
        // Adds the widget's offset within its top-level window to that window's origin on the
        // screen: a button at 20, 300 in a window at 100, 50 lies at 120, 350. The window must
        // already be realized, or it has no origin to ask for.
        GtkWidget* top = gtk_widget_get_toplevel(widget);
        int x = 0;
        int y = 0;
        gdk_window_get_origin(gtk_widget_get_window(top), &x, &y);
        int left = 0;
        int upper = 0;
        gtk_widget_translate_coordinates(widget, top, 0, 0, &left, &upper);
        return {x + left, y + upper, gtk_widget_get_allocated_width(widget),
                gtk_widget_get_allocated_height(widget)};
    }

    // Touching edges count as inside: in an outer width of 100, an inner one of 40 fits at 60 but
    // not at 61.
    static bool Contains(const GdkRectangle& outer, const GdkRectangle& inner)
    {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    }

    static std::string Describe(const GdkRectangle& rect)
    {
        // The member hides the free function of the same name, so that one is called with its
        // scope.
        return ::Describe(wxRect(rect.x, rect.y, rect.width, rect.height));
    }
};

class MessageBox : public test::GuiTest
{
};

// A file's name has no space to break at: the box breaks it between letters rather than grow past the screen
// and cut it.
TEST_F(MessageBox, BreaksANameWithoutSpacesToItsWidth)
{
    // 264 characters without a space: 20 of folders, 240 of the letter x and the ending of 4.
    const wxString name = "/home/operator/Jobs/" + wxString('x', 240) + ".txt";
    test::ExpectDialog<MessageDialog>([](MessageDialog& box) {
        DialogsFit::Check(box, "message-long-name");
        // The limit is converted from scale-independent units, so it holds at twice the scale too.
        EXPECT_LT(box.GetSize().x, box.FromDIP(600));
        box.EndModal(wxID_OK);
    });
    MessageDialog box(&Frame(), name + "\nThe above file name is invalid.", "Server Configuration",
                      wxOK | wxICON_ERROR);
    EXPECT_EQ(box.ShowModal(), wxID_OK);
    // Asked without waiting: ShowModal returns only after the handler has ended the box.
    EXPECT_TRUE(test::DialogsAreDone());
}

// A printout for the print call to hold. The dialog is cancelled, so its page is never drawn.
class OnePage : public wxPrintout
{
public:
    OnePage() : wxPrintout("Fonts") {}
    bool OnPrintPage(int) override { return true; }
};

// The desktop's dialog is taller than a screen at twice the scale leaves: its body scrolls, and the frame and
// the buttons stay on the screen's client area.
TEST_F(DesktopPrintDialog, FitsTheScreenWithItsButtonsInSight)
{
    // wxWidgets and GTK count in the same scaled units, so the rectangle is taken over as it is.
    const wxRect client = wxDisplay(&Frame()).GetClientArea();
    const GdkRectangle area{client.x, client.y, client.width, client.height};
    std::string seen = "nothing";
    bool fits = false;
    bool watching = false;
    bool drawn = false; // the picture is taken at the turn after the dialog was drawn
    // Called again and again while the dialog is open, until it answers true. The variables above
    // keep its state from one call to the next.
    test::ExpectDesktopPrintDialog([&](GtkWindow& dialog) {
        // std::exchange gives the old value, so the signal is connected at the first call alone.
        if (!std::exchange(watching, true))
        {
            // The plus sign turns the lambda into a plain function pointer, which a C callback
            // needs. Such a lambda captures nothing, so the flag's address travels as the signal's
            // data.
            g_signal_connect_after(&dialog, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t*, bool* drawn) {
                *drawn = true;
                // Lets the signal go on to other handlers.
                return FALSE;
            }),
                                   &drawn);
            // The dialog may have been drawn before the handler was connected; this asks for a
            // drawing that it will see.
            gtk_widget_queue_draw(GTK_WIDGET(&dialog));
        }
        // Clears the flag as it reads it, so after a look that did not fit, the next one waits for
        // another drawing.
        if (!std::exchange(drawn, false))
            return false;
        GdkRectangle frame;
        // The extents include the window manager's title bar and borders, which have to stay on
        // the screen as well.
        gdk_window_get_frame_extents(gtk_widget_get_window(GTK_WIDGET(&dialog)), &frame);
        // Begun afresh at each look, so a failure tells what the latest one found.
        seen = "the dialog's frame, " + Describe(frame);
        fits = Contains(area, frame);
        for (const int response : {GTK_RESPONSE_OK, GTK_RESPONSE_CANCEL})
        {
            GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(&dialog), response);
            // A button that is not there yet means another look later, not a failure.
            if (!button)
                return false;
            seen += ", a button, " + Describe(OnScreen(button));
            fits = fits && gtk_widget_get_mapped(button) && Contains(area, OnScreen(button));
        }
        if (fits)
        {
            wxString folder;
            if (wxGetEnv("ORVANE_SCREENSHOTS", &folder))
            {
                const wxImage screen = test::CaptureScreen();
                // The captured image is in pixels and the display's geometry in scaled units: 2560
                // against 1280 gives 2. The frame is multiplied by it to cut the dialog out of the
                // image.
                const double scale = double(screen.GetWidth()) / wxDisplay(&Frame()).GetGeometry().width;
                const wxRect device(wxRound(frame.x * scale), wxRound(frame.y * scale),
                                    wxRound(frame.width * scale), wxRound(frame.height * scale));
                EXPECT_TRUE(screen.GetSubImage(device).SaveFile(folder + "/double-print-dialog.png",
                                                                wxBITMAP_TYPE_PNG));
            }
        }
        return fits;
    });
    OnePage page;
    QelPrinter printer;
    // Blocks until the dialog is gone. Print gives false for a failure as well, so the last error
    // has to tell that it was cancelled.
    EXPECT_FALSE(printer.Print(&Frame(), &page, true));
    EXPECT_EQ(QelPrinter::GetLastError(), wxPRINTER_CANCELLED);
    EXPECT_TRUE(fits) << seen << ", on a client area of " << Describe(area);
    EXPECT_TRUE(test::DialogsAreDone());
}

} // namespace
