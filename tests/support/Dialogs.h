#pragma once

#include <wx/dialog.h>

typedef struct _GtkWindow GtkWindow;

#include <filesystem>
#include <functional>
#include <vector>

/// Answering modal dialogs. Say beforehand, in order, which will come; one that does not come fails the test
/// at its end. What is expected from inside a dialog comes before what was expected outside.
namespace test
{

struct Message
{
    wxString text;
    wxString caption;
    long style;
    const wxWindow* parent;
};

/// A message box whose text contains `text` gets `answer` (wxID_OK, wxID_YES, ...), after `whileOpen`.
void ExpectMessage(const wxString& text, int answer = wxID_OK, std::function<void()> whileOpen = {});
/// While it lives, message boxes whose text contains `text` and that nothing expected are answered with OK, as
/// many as come: for boxes whose number is not the test's point.
class AnyNumberOfMessages
{
public:
    explicit AnyNumberOfMessages(const wxString& text);
    ~AnyNumberOfMessages();
    AnyNumberOfMessages(const AnyNumberOfMessages&) = delete;
    AnyNumberOfMessages& operator=(const AnyNumberOfMessages&) = delete;
};

/// The message boxes of this test so far.
const std::vector<Message>& Messages();

/// A file or folder dialog gets these paths; none cancels it.
void ExpectFileDialog(std::vector<std::filesystem::path> paths, int filterIndex = -1);

/// What the toolkit's printer prints next goes into this PDF file, without a dialog.
void ExpectPrinting(const std::filesystem::path& pdf);

/// The toolkit's printer next shows the desktop's own print dialog for real. Once the dialog is on the
/// screen, `look` is asked at each turn of its loop whether what it waits for has come about; then the dialog
/// is cancelled, and nothing prints. A dialog that does not come about fails the test.
void ExpectDesktopPrintDialog(std::function<bool(GtkWindow&)> look);

void ExpectDialogOfType(const char* type, std::function<bool(wxDialog*)> matches,
                        std::function<void(wxDialog&)> script);

/// A dialog of this type is really shown, and `script` runs inside its modal loop. The script ends the dialog
/// or sets its end going; if the script fails, the dialog is cancelled.
template <class Dialog = wxDialog>
void ExpectDialog(std::function<void(std::type_identity_t<Dialog>&)> script)
{
    ExpectDialogOfType(
        typeid(Dialog).name(), [](wxDialog* dialog) { return dynamic_cast<Dialog*>(dialog) != nullptr; },
        [script](wxDialog& dialog) { script(dynamic_cast<Dialog&>(dialog)); });
}

/// A dialog that ends by itself, perhaps at once, is shown and left alone.
void ExpectPassingDialog();

/// Whether everything expected has come and been answered; a condition to wait for.
bool DialogsAreDone();

/// For the fixtures: the span in which dialogs are watched.
void BeginWatchingDialogs();
void EndWatchingDialogs();

} // namespace test
