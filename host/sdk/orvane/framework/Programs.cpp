#include <orvane/framework/Programs.h>

#include <wx/filename.h>
#include <wx/utils.h>

#include <string>

namespace
{

long Execute(const wxString& path, const std::vector<wxString>& words, int flags)
{
    std::vector<std::string> texts = {path.utf8_string()};
    for (const wxString& word : words)
        texts.push_back(word.utf8_string());

    std::vector<const char*> arguments;
    for (const std::string& text : texts)
        arguments.push_back(text.c_str());
    arguments.push_back(nullptr);
    return wxExecute(arguments.data(), flags);
}

std::vector<wxString> WordsOf(const ProgramOptions& options)
{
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
