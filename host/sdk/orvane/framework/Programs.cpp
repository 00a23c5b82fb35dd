/*
 * Turns texts into a UTF-8 argument array for wxExecute() and starts programs with it, either
 * waiting for their end or giving a process id. Each public function first checks that the path is
 * an executable file. StartApplication() also attaches a process object that turns the program's
 * end into a host event.
 */
#include <orvane/framework/Programs.h>

#include <orvane/framework/Request.h>

#include <wx/filename.h>
#include <wx/process.h>
#include <wx/utils.h>

#include <string>

namespace
{

long Execute(const wxString& path, const std::vector<wxString>& words, int flags)
{
    std::vector<std::string> texts = {path.utf8_string()};
    for (const wxString& word : words)
        texts.push_back(word.utf8_string());

    // Pointers are taken only once `texts` is complete: a growing vector moves its strings, which
    // can leave earlier pointers dangling.
    std::vector<const char*> arguments;
    for (const std::string& text : texts)
        arguments.push_back(text.c_str());
    arguments.push_back(nullptr);
    return wxExecute(arguments.data(), flags);
}

std::vector<wxString> WordsOf(const ProgramOptions& options)
{
    // The pair ("-n", "2") becomes two neighbouring words, "-n" and "2".
    std::vector<wxString> words;
    for (const auto& [option, value] : options)
        words.insert(words.end(), {option, value});
    return words;
}

} // namespace

// The toolkit misses a program that is not there, because the process for it can be made all the same.

bool RunProgram(const wxString& path, const ProgramOptions& options)
{
    constexpr long NotStarted = -1;
    // A synchronous wxExecute() gives the program's exit code, so a program that ran and ended
    // with code 3 still counts as run.
    return wxFileName::IsFileExecutable(path) && Execute(path, WordsOf(options), wxEXEC_SYNC) != NotStarted;
}

bool RunProgramWithArguments(const wxString& path, const std::vector<wxString>& arguments)
{
    constexpr long NotStarted = -1;
    return wxFileName::IsFileExecutable(path) && Execute(path, arguments, wxEXEC_SYNC) != NotStarted;
}

long StartProgram(const wxString& path, const ProgramOptions& options)
{
    return wxFileName::IsFileExecutable(path) ? Execute(path, WordsOf(options), wxEXEC_ASYNC) : 0;
}

namespace
{

/// Raises the host event when its application ends, and goes with it.
class ApplicationEnd : public wxProcess
{
public:
    ApplicationEnd(long sessionId, const wxString& name) : m_sessionId(sessionId), m_name(name) {}

    void OnTerminate(int, int) override
    {
        auto event = ZAZE_ReqObj::ZAZE_ReqObj_CallerEx(m_sessionId, ZAZE_ReqObj::Event);
        event.SetInputParam("ApplnName", m_name);
        event.QueueEvent("ApplicationTerminated");
        // This override replaces the base's own clean-up, so the object must free itself, and only
        // after its members were last read.
        delete this;
    }

private:
    const long m_sessionId;
    const wxString m_name;
};

} // namespace

long StartApplication(long sessionId, const wxString& name, const wxString& path,
                      const std::vector<wxString>& arguments)
{
    if (!wxFileName::IsFileExecutable(path))
        return 0;
    std::vector<std::string> texts = {path.utf8_string()};
    for (const wxString& argument : arguments)
        texts.push_back(argument.utf8_string());
    std::vector<const char*> pointers;
    for (const std::string& text : texts)
        pointers.push_back(text.c_str());
    pointers.push_back(nullptr);
    auto* end = new ApplicationEnd(sessionId, name);
    const long pid = wxExecute(pointers.data(), wxEXEC_ASYNC, end);
    // Without a process OnTerminate() is not called, so the object is freed here; after a
    // successful start it belongs to itself.
    if (pid <= 0)
        delete end;
    return pid > 0 ? pid : 0;
}
