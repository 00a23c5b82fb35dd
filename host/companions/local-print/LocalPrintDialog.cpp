// The local print program: "LocalPrintDialog <print-data file> <feature> <language> [extra]". It lays the
// text out on pages and prints them through the desktop's print dialog, on whichever of the operator's printers
// they choose. With $ORVANE_PRINT_TO set it prints into that PDF file without asking, through the same printer.

#include "PrintLayout.h"
#include "Printing.h"

#include <orvane/framework/Files.h>

#include <orvane/appdata/JsonUtil.h>

#include <wx/wx.h>

namespace
{

constexpr std::uintmax_t LargestFile = 64 << 20;

std::optional<Json::Value> ReadPrintData(const wxString& path, wxString& error)
{
    const FileRead read = ReadRegularFile(path.utf8_string(), LargestFile);
    if (!read)
    {
        error = DescribeReadFailure(read, path.utf8_string(), LargestFile);
        return std::nullopt;
    }
    auto data = JsonUtil::Parse(*read.bytes);
    if (!data || !data->isObject())
    {
        error = wxString::Format(_("The file \"%s\" holds nothing to print."), path);
        return std::nullopt;
    }
    return data;
}

class LocalPrintApp : public wxApp
{
public:
    bool OnInit() override { return true; }

    /// The work, without a main loop: the exit status tells how it went.
    int OnRun() override
    {
        if (argc < 3)
        {
            wxFprintf(stderr, "usage: LocalPrintDialog <print-data file> <feature> [language] [extra]\n");
            return 2;
        }
        wxString error;
        const std::optional<Json::Value> data = ReadPrintData(argv[1], error);
        const wxString unattended = wxGetenv("ORVANE_PRINT_TO");
        if (!data)
        {
            if (unattended.empty())
                wxMessageBox(error, _("Print"), wxOK | wxICON_ERROR);
            else
                wxFprintf(stderr, "%s\n", error);
            return 1;
        }

        const PrintText text = TextOfPrintData(*data, argv[2].utf8_string(), argc > 4 ? argv[4].utf8_string() : "");
        PrintTextPrintout printout(text);
        if (!unattended.empty())
        {
            if (PrintToFile(printout, unattended))
                return 0;
            wxFprintf(stderr, "%s\n", wxString::Format(_("Could not print to \"%s\"."), unattended));
            return 1;
        }
        bool failed = false;
        if (PrintWithDialog(printout, failed))
            return 0;
        if (failed)
            wxMessageBox(_("The list could not be printed."), _("Print"), wxOK | wxICON_ERROR);
        return 1;
    }
};

} // namespace

wxIMPLEMENT_APP(LocalPrintApp);
