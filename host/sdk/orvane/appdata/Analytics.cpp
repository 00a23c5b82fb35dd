#include <orvane/appdata/Analytics.h>

#include <orvane/appdata/Logger.h>
#include <orvane/framework/Installation.h>

void Analytics::ToolbarAction(const wxString& button, const wxString& view)
{
    AppendToJournal(JournalFile(), ("ToolbarAction\t" + button + '\t' + view).utf8_string());
}

void Analytics::SelectViewAction(const wxString& view)
{
    AppendToJournal(JournalFile(), ("SelectViewAction\t" + view).utf8_string());
}

void Analytics::ButtonAction(const wxString& button, const wxString& window, const wxString& extra)
{
    AppendToJournal(JournalFile(), ("ButtonAction\t" + button + '\t' + window + '\t' + extra).utf8_string());
}

void Analytics::Action(const wxString& name, const std::map<wxString, wxString>& values)
{
    wxString line = "Action\t" + name;
    for (const auto& [key, value] : values)
        line += '\t' + key + '=' + value;
    AppendToJournal(JournalFile(), line.utf8_string());
}

std::filesystem::path Analytics::JournalFile()
{
    return Installation::UserDataDir() / "usage.log";
}

bool VyrAnalytics::SendAnalyticsData(const wxString& event, const std::map<wxString, wxString>& properties,
                                     const std::vector<wxString>& categories)
{
    wxString line = "AnalyticsData\t" + event;
    for (const auto& [name, value] : properties)
        line += '\t' + name + '=' + value;
    for (const wxString& category : categories)
        line += "\tcategory=" + category;
    AppendToJournal(Analytics::JournalFile(), line.utf8_string());
    return true;
}
