// The local print program: "LocalPrintDialog <print-data file> <feature> <language> [extra]". It shows what
// will be printed and prints it into a PDF file. With $ORVANE_PRINT_TO set it prints there without asking.

#include "PrintLayout.h"

#include <orvane/appdata/Themer.h>
#include <orvane/framework/Files.h>

#include <orvane/appdata/JsonUtil.h>

#include <wx/filepicker.h>
#include <wx/wx.h>

namespace
{

constexpr std::uintmax_t LargestFile = 64 << 20;
constexpr int Margin = 16;
constexpr int Gap = 8;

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

class PrintDialog : public wxDialog
{
public:
    PrintDialog(const PrintText& text, const wxString& defaultPdf)
        : wxDialog(nullptr, wxID_ANY, _("Print")), m_text(text)
    {
        SetBackgroundColour(GetTheme("Dialog").background);
        auto* column = new wxBoxSizer(wxVERTICAL);
        auto* title = new wxStaticText(this, wxID_ANY, {});
        title->SetLabelText(wxString::FromUTF8(text.title));
        title->SetFont(GetTheme("Dialog").headingFont);
        column->Add(title, wxSizerFlags().Border(wxALL, FromDIP(Margin)));
        auto* summary = new wxStaticText(this, wxID_ANY, {});
        summary->SetLabelText(wxString::Format(_("%s: %zu lines on %d pages"), wxString::FromUTF8(text.subtitle),
                                               text.rows.size(), PageCount(text)));
        column->Add(summary, wxSizerFlags().Border(wxLEFT | wxRIGHT, FromDIP(Margin)));
        m_target = new wxFilePickerCtrl(this, wxID_ANY, defaultPdf, _("Print to"), "PDF (*.pdf)|*.pdf",
                                        wxDefaultPosition, wxDefaultSize,
                                        wxFLP_SAVE | wxFLP_OVERWRITE_PROMPT | wxFLP_USE_TEXTCTRL);
        column->Add(m_target, wxSizerFlags().Expand().Border(wxALL, FromDIP(Margin)));
        auto* buttons = new wxStdDialogButtonSizer;
        buttons->AddButton(new wxButton(this, wxID_OK, _("Print")));
        buttons->AddButton(new wxButton(this, wxID_CANCEL, _("Cancel")));
        buttons->Realize();
        column->Add(buttons, wxSizerFlags().Right().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(Margin)));
        SetSizerAndFit(column);
        SetMinSize(FromDIP(wxSize(420, -1)));
        Bind(wxEVT_BUTTON, &PrintDialog::OnPrint, this, wxID_OK);
    }

private:
    void OnPrint(wxCommandEvent&)
    {
        if (!WritePdf(m_text, m_target->GetPath().utf8_string()))
        {
            wxMessageBox(wxString::Format(_("Could not print to \"%s\"."), m_target->GetPath()), _("Print"),
                         wxOK | wxICON_ERROR, this);
            return;
        }
        EndModal(wxID_OK);
    }

    const PrintText& m_text;
    wxFilePickerCtrl* m_target;
};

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
        if (!unattended.empty())
            return WritePdf(text, unattended.utf8_string()) ? 0 : 1;
        const wxString pdf = wxGetHomeDir() + "/" + argv[2] + ".pdf";
        PrintDialog dialog(text, pdf);
        return dialog.ShowModal() == wxID_OK ? 0 : 1;
    }
};

} // namespace

wxIMPLEMENT_APP(LocalPrintApp);
