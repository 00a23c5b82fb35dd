/*
 * Checks each modal dialog that opens against a queue of expectations, and either answers it
 * unseen or lets it run. The Expect functions fill the queue, and the hook's Enter() takes from
 * its front. A script for a dialog that is really shown runs from a GLib timer inside that
 * dialog's modal loop, and may queue further expectations. Functions with GTK's own names stand
 * before the library's for file choosing and printing, and reach the real ones through dlsym().
 * The state is global, so BeginWatchingDialogs() and EndWatchingDialogs() bracket its use.
 */
#include "support/Dialogs.h"

#include "support/Windows.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/printdlg.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <deque>
#include <dlfcn.h>

namespace fs = std::filesystem;

namespace
{

constexpr unsigned LeftOpenSeconds = 30;

struct Expectation
{
    std::string description;
    std::function<bool(wxDialog*)> matches;
    std::function<int(wxDialog&)> answer; ///< wxID_NONE lets the dialog run
};

// Only the front is compared with a dialog, so the order of the expectations is part of what is
// tested.
std::deque<Expectation> g_expected;
// SIZE_MAX means that no script is running, and new expectations go to the end.
size_t g_insertAt = SIZE_MAX; ///< inside a script: the place of its next expectation
int g_scriptsToRun = 0;
std::vector<test::Message> g_messages;
std::vector<wxString> g_anyNumber; ///< texts of the boxes that may come as often as they do
std::vector<fs::path> g_chosenFiles;
fs::path g_printFile;
std::function<bool(GtkWindow&)> g_lookAtPrintDialog;

// With C waiting, a script that expects A and then B inserts at 0 and 1, which gives A, B, C: its
// own dialogs come first and keep their order.
void Expect(Expectation expectation)
{
    if (g_insertAt == SIZE_MAX)
        g_expected.push_back(std::move(expectation));
    else
        g_expected.insert(g_expected.begin() + g_insertAt++, std::move(expectation));
}

int FailureCount()
{
    // Needs a running test, as current_test_info() is null outside of one.
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

/// Whether the script went without a failure.
bool RunScript(const std::function<void()>& script)
{
    const int failures = FailureCount();
    // Zero puts the script's first expectation at the front of the queue. A nested script finds a
    // value other than SIZE_MAX here and leaves the reset to the outermost one.
    const bool outermost = std::exchange(g_insertAt, 0) == SIZE_MAX;
    // A script may be called from a GLib timer, and an exception must not travel through GLib's C
    // frames.
    try
    {
        script();
    }
    catch (const std::exception& error)
    {
        ADD_FAILURE() << "Inside a dialog: " << error.what();
    }
    if (outermost)
        g_insertAt = SIZE_MAX;
    return FailureCount() == failures;
}

/// Calls `work` from the event loop, every `milliseconds`, until it answers true.
void Poll(unsigned milliseconds, std::function<bool()> work)
{
    using Work = std::function<bool()>;
    // The source owns the copy of the work on the heap, and its destroy function deletes it once
    // the source goes. The result is negated because GLib keeps a source that returns true.
    g_timeout_add_full(
        G_PRIORITY_DEFAULT, milliseconds,
        [](void* data) -> gboolean { return !(*static_cast<Work*>(data))(); }, new Work(std::move(work)),
        [](void* data) { delete static_cast<Work*>(data); });
}

/// One modal run of a dialog; the same dialog may be run again.
struct Run
{
    wxWeakRef<wxDialog> dialog;
    // The weak reference alone can't tell two runs of one dialog apart: in the second, IsModal()
    // is true again, while the first run must stay closed for its timers.
    bool ended = false;

    bool IsOpen() const { return !ended && dialog && dialog->IsModal(); }
};
std::vector<std::shared_ptr<Run>> g_runs;

// Enter() calls this before the dialog is shown, so the script can only be set going here. The
// timers share ownership of the run, which keeps it valid after it has left g_runs.
void RunInside(wxDialog& dialog, std::function<void(wxDialog&)> script)
{
    const auto run = g_runs.emplace_back(std::make_shared<Run>(Run{&dialog}));
    ++g_scriptsToRun;
    Poll(1, [run, script = std::move(script)] {
        // Waits until the dialog is modal and mapped. A run that has ended or lost its dialog goes
        // on as well, so that the missed script is reported instead of being waited for without
        // end.
        if (!run->ended && run->dialog &&
            !(run->dialog->IsModal() && gtk_widget_get_mapped(run->dialog->GetHandle())))
            return false;

        const bool passed = RunScript([&] {
            if (run->IsOpen())
                test::WaitUntilDrawn(run->dialog);
            // ASSERT_TRUE returns from this lambda only, so the count of scripts still goes down
            // below.
            ASSERT_TRUE(run->IsOpen()) << "The dialog ended before its script could run.";
            script(*run->dialog);
        });
        --g_scriptsToRun;
        // Without this, a failed script would leave the test stuck in the dialog's modal loop.
        if (!passed && run->IsOpen())
            run->dialog->EndModal(wxID_CANCEL);
        if (run->IsOpen())
        {
            // The script may only have set the dialog's end going, so an open dialog is no failure
            // yet. It is looked at every 30 * 1000 milliseconds, and left alone for another turn
            // while some script has still to run or finish, as one in a nested dialog does.
            Poll(LeftOpenSeconds * 1000, [run] {
                if (run->IsOpen() && g_scriptsToRun == 0)
                {
                    ADD_FAILURE() << '"' << run->dialog->GetTitle().utf8_string() << "\" was left open.";
                    run->dialog->EndModal(wxID_CANCEL);
                }
                return !run->IsOpen();
            });
        }
        return true;
    });
}

wxString TextOfMessage(const wxMessageDialogBase& box)
{
    return box.GetExtendedMessage().empty() ? box.GetMessage()
                                            : box.GetMessage() + "\n\n" + box.GetExtendedMessage();
}

class Watch : public wxModalDialogHook
{
    // A result other than wxID_NONE becomes the dialog's result without its being shown. Message
    // boxes are recorded first, whether expected or not.
    int Enter(wxDialog* dialog) override
    {
        const auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
        if (box)
            g_messages.push_back({TextOfMessage(*box), box->GetCaption(), box->GetMessageDialogStyle(), dialog->GetParent()});

        // The front expectation goes before these texts: a box that matches both uses up the
        // expectation and gets its answer.
        if ((g_expected.empty() || !g_expected.front().matches(dialog)) && box &&
            std::ranges::any_of(g_anyNumber, [&](const wxString& text) { return TextOfMessage(*box).Contains(text); }))
            return wxID_OK;
        if (g_expected.empty() || !g_expected.front().matches(dialog))
        {
            ADD_FAILURE() << "Unexpected dialog: "
                          << (box ? TextOfMessage(*box) : dialog->GetTitle()).utf8_string()
                          << "\nExpected: " << (g_expected.empty() ? "none" : g_expected.front().description);
            if (FailureCount() > 100)
                std::abort(); // a work flow that asks again and again
            // Declines, so that the flow under test can go on to its end: No where the box offers
            // it, otherwise Cancel.
            return box && (box->GetMessageDialogStyle() & wxNO) ? wxID_NO : wxID_CANCEL;
        }

        // Taken out of the queue before it is answered, because the answer may run a script that
        // inserts at the front, which would invalidate a reference to this element.
        const Expectation expectation = std::move(g_expected.front());
        g_expected.pop_front();
        // The queue has become one shorter at the front, so the place to insert moves with it: 2
        // becomes 1.
        if (g_insertAt != SIZE_MAX && g_insertAt > 0)
            --g_insertAt;
        return expectation.answer(*dialog);
    }

    void Exit(wxDialog* dialog) override
    {
        // The assignment in the condition is meant: it marks the run as ended for the timers that
        // still hold it, and the same value removes it from the list.
        std::erase_if(g_runs,
                      [&](const auto& run) { return run->ended = !run->dialog || run->dialog == dialog; });
    }
} g_watch;

// The native dialogs take a path only in their own time, so the answer is put where their getters look.

struct FileDialogAccess : wxFileDialog
{
    // The members are protected. Naming them through the derived class is allowed and gives
    // pointers to members of the base, which apply to a plain wxFileDialog without a cast.
    static void Answer(wxFileDialog& dialog, const wxFileName& file)
    {
        dialog.*(&FileDialogAccess::m_path) = file.GetFullPath();
        dialog.*(&FileDialogAccess::m_dir) = file.GetPath();
        dialog.*(&FileDialogAccess::m_fileName) = file.GetFullName();
    }
};

struct DirDialogAccess : wxDirDialog
{
    static void Answer(wxDirDialog& dialog, const wxString& folder)
    {
        dialog.*(&DirDialogAccess::m_path) = folder;
    }
};

// RTLD_NEXT skips the definition in this program and finds the library's. The first parameter
// serves only to deduce the type.
template <class Function>
Function* InGtk(Function*, const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

// GTK's contract gives the list and its strings to the caller, hence the copies. Without chosen
// files the real function answers.
extern "C" GSList* gtk_file_chooser_get_filenames(GtkFileChooser* chooser)
{
    if (g_chosenFiles.empty())
        return InGtk(gtk_file_chooser_get_filenames, __func__)(chooser);
    GSList* names = nullptr;
    for (const fs::path& file : g_chosenFiles)
        names = g_slist_append(names, g_strdup(file.c_str()));
    return names;
}

extern "C" gchar* gtk_file_chooser_get_filename(GtkFileChooser* chooser)
{
    return g_chosenFiles.empty() ? InGtk(gtk_file_chooser_get_filename, __func__)(chooser)
                                 : g_strdup(g_chosenFiles.front().c_str());
}

namespace
{

constexpr guint PrintDialogTurn = 20; // milliseconds

struct PrintDialogWatch
{
    std::function<bool(GtkWindow&)> look;
    // In microseconds of the monotonic clock: 30 seconds are 30,000,000 after the watch is made.
    gint64 until = g_get_monotonic_time() + gint64(LeftOpenSeconds) * G_USEC_PER_SEC;
    bool shown = false;
    bool seen = false;
    bool ended = false; ///< the watch's source has removed itself
};

gboolean LookAtPrintDialog(gpointer data)
{
    auto& watch = *static_cast<PrintDialogWatch*>(data);
    // Looked up at each turn, since the name yields 0 until GTK has registered the type, which may
    // be as late as the first such dialog.
    const GType type = g_type_from_name("GtkPrintUnixDialog");
    GList* windows = gtk_window_list_toplevels();
    GtkWidget* dialog = nullptr;
    for (GList* each = windows; each; each = each->next)
    {
        if (type && G_TYPE_CHECK_INSTANCE_TYPE(each->data, type) &&
            gtk_widget_get_mapped(GTK_WIDGET(each->data)))
            dialog = GTK_WIDGET(each->data);
    }
    g_list_free(windows);
    if (!dialog)
        return G_SOURCE_CONTINUE;
    watch.shown = true;
    // From here on the dialog is mapped, so `look` can deal with its widgets. When the time is up,
    // the dialog is cancelled with `seen` still false, and the caller reports that.
    watch.seen = watch.look(*GTK_WINDOW(dialog));
    if (!watch.seen && g_get_monotonic_time() < watch.until)
        return G_SOURCE_CONTINUE;
    // Seen, or never to be seen.
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
    watch.ended = true;
    return G_SOURCE_REMOVE;
}

} // namespace

// Shows the real dialog only if a look was left by ExpectDesktopPrintDialog(); everything else is
// turned into an export, which needs no dialog.
extern "C" GtkPrintOperationResult gtk_print_operation_run(GtkPrintOperation* operation,
                                                           GtkPrintOperationAction action, GtkWindow* parent,
                                                           GError** error)
{
    const auto run = InGtk(gtk_print_operation_run, __func__);
    if (action == GTK_PRINT_OPERATION_ACTION_PRINT_DIALOG && g_lookAtPrintDialog)
    {
        // The dialog's own loop runs until `look` is content, or for as long as a dialog is left open.
        PrintDialogWatch watch{std::exchange(g_lookAtPrintDialog, {})};
        const guint source = g_timeout_add(PrintDialogTurn, LookAtPrintDialog, &watch);
        // Blocks until the dialog has gone, which is why the timer may use the watch on this stack
        // frame.
        const GtkPrintOperationResult result = run(operation, action, parent, error);
        // A dialog that went by another way than the watch's answer leaves the watch running, on a watch that
        // is about to go.
        if (!watch.ended)
            g_source_remove(source);
        EXPECT_TRUE(watch.shown) << "The desktop's print dialog did not come.";
        EXPECT_TRUE(watch.seen)
            << "What the test looked for in the desktop's print dialog did not come about.";
        return result;
    }
    // What prints into a file of its own already does so.
    if (action != GTK_PRINT_OPERATION_ACTION_EXPORT)
        gtk_print_operation_set_export_filename(operation, g_printFile.c_str());
    return run(operation, GTK_PRINT_OPERATION_ACTION_EXPORT, parent, error);
}

/// A name in the chooser's field starts a timer that GTK forgets to stop when the chooser goes at once.
extern "C" void gtk_file_chooser_set_current_name(GtkFileChooser*, const gchar*) {}

test::AnyNumberOfMessages::AnyNumberOfMessages(const wxString& text)
{
    g_anyNumber.push_back(text);
}

// Removes the last text, not its own by value, so these objects must end in the reverse order of
// their making, as local ones do.
test::AnyNumberOfMessages::~AnyNumberOfMessages()
{
    g_anyNumber.pop_back();
}

// The box never appears: `whileOpen` runs inside Enter(), while the code that opened the box waits
// for its answer.
void test::ExpectMessage(const wxString& text, int answer, std::function<void()> whileOpen)
{
    Expect({"the message \"" + text.utf8_string() + '"',
            [text](wxDialog* dialog) {
                const auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
                return box && TextOfMessage(*box).Contains(text);
            },
            [answer, whileOpen = std::move(whileOpen)](wxDialog&) {
                if (whileOpen)
                    RunScript(whileOpen);
                return answer;
            }});
}

const std::vector<test::Message>& test::Messages()
{
    return g_messages;
}

void test::ExpectFileDialog(std::vector<fs::path> paths, int filterIndex)
{
    Expect({"a file dialog",
            [](wxDialog* dialog) {
                return dynamic_cast<wxFileDialog*>(dialog) || dynamic_cast<wxDirDialog*>(dialog);
            },
            [paths = std::move(paths), filterIndex](wxDialog& dialog) {
                // Kept for the GTK functions above, which go on answering with these paths until
                // the next file dialog or test. An empty list hands the chooser back to GTK.
                g_chosenFiles = paths;
                if (paths.empty())
                    return wxID_CANCEL;

                const wxString first = wxString::FromUTF8(paths.front());
                if (auto* files = dynamic_cast<wxFileDialog*>(&dialog))
                {
                    if (filterIndex >= 0)
                        files->SetFilterIndex(filterIndex);
                    FileDialogAccess::Answer(*files, first);
                }
                else
                {
                    DirDialogAccess::Answer(dynamic_cast<wxDirDialog&>(dialog), first);
                }
                return wxID_OK;
            }});
}

// wxID_NONE lets the toolkit go on to gtk_print_operation_run(), which takes the file from
// g_printFile.
void test::ExpectPrinting(const fs::path& pdf)
{
    g_printFile = pdf;
    Expect({"printing", [](wxDialog* dialog) { return dynamic_cast<wxPrintDialogBase*>(dialog) != nullptr; },
            [](wxDialog&) { return wxID_NONE; }});
}

void test::ExpectDesktopPrintDialog(std::function<bool(GtkWindow&)> look)
{
    // Used for one dialog: gtk_print_operation_run() takes it out when it shows the dialog.
    g_lookAtPrintDialog = std::move(look);
    Expect({"the desktop's print dialog",
            [](wxDialog* dialog) { return dynamic_cast<wxPrintDialogBase*>(dialog) != nullptr; },
            [](wxDialog&) { return wxID_NONE; }});
}

void test::ExpectDialogOfType(const char* type, std::function<bool(wxDialog*)> matches,
                              std::function<void(wxDialog&)> script)
{
    Expect({std::string("a dialog of the type ") + type, std::move(matches),
            [script = std::move(script)](wxDialog& dialog) {
                // This only starts the timer. Returning wxID_NONE then opens the dialog, whose
                // loop fires it.
                RunInside(dialog, script);
                return wxID_NONE;
            }});
}

void test::ExpectPassingDialog()
{
    Expect({"a dialog that ends by itself",
            [](wxDialog* dialog) { return !dynamic_cast<wxMessageDialogBase*>(dialog); },
            [](wxDialog&) { return wxID_NONE; }});
}

// An empty queue is not enough, as an expectation leaves it when its dialog opens, before the
// script has run.
bool test::DialogsAreDone()
{
    return g_expected.empty() && g_scriptsToRun == 0;
}

void test::BeginWatchingDialogs()
{
    g_messages.clear();
    g_chosenFiles.clear();
    g_watch.Register();
}

void test::EndWatchingDialogs()
{
    // Emptying the queue keeps what never came from being expected in the next test.
    for (const Expectation& expectation : std::exchange(g_expected, {}))
        ADD_FAILURE() << "This never came: " << expectation.description;
    g_runs.clear();
    g_watch.Unregister();
}
