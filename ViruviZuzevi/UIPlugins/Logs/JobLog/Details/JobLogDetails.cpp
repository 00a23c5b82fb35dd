#include "UIPlugins/Logs/JobLog/Details/JobLogDetails.h"

#include "UIPlugins/Logs/JobLog/Print/LogPrinting.h"

#include <orvane/appdata/Themer.h>
#include <orvane/ui/ScreenFit.h>

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/utils.h>

namespace
{

constexpr int TextSize = 600;
constexpr int TextMargin = 15;
constexpr int ButtonBorder = 10;

} // namespace

JobLogDetails::JobLogDetails(wxWindow* parent, int id, const wxString& title, Session* session,
                             AccountDataManager* manager, const wxArrayString& titles, const wxArrayString& values)
    : wxDialog(parent, id, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_session(session), m_manager(manager), m_titles(titles), m_values(values)
{
    const wxBusyCursor busy;
    m_text = new wxRichTextCtrl(this, wxID_ANY, {}, wxDefaultPosition, FromDIP(wxSize(TextSize, TextSize)),
                                wxRE_READONLY | wxBORDER_NONE | wxVSCROLL);
    m_text->SetBackgroundColour(GetTheme().background);

    auto* footer = new wxPanel(this);
    footer->SetBackgroundColour(GetTheme("FooterView").background);
    auto* print = new wxButton(footer, wxID_ANY, _("Print"));
    auto* close = new wxButton(footer, wxID_CANCEL, _("Close"));
    print->Enable(m_session && m_manager);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(print, wxSizerFlags().Border(wxALL, FromDIP(ButtonBorder)));
    buttons->AddStretchSpacer();
    buttons->Add(close, wxSizerFlags().Border(wxALL, FromDIP(ButtonBorder)));
    footer->SetSizerAndFit(buttons);
    print->Bind(wxEVT_BUTTON, &JobLogDetails::OnPrint, this);
    close->Bind(wxEVT_BUTTON, &JobLogDetails::OnClose, this);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_text, wxSizerFlags(1).Expand());
    sizer->Add(new wxStaticLine(this), wxSizerFlags().Expand());
    sizer->Add(footer, wxSizerFlags().Expand());

    WriteJobLogText();
    SetSizerAndFit(sizer);
    FitToScreen(*this, *m_text);
    Centre(wxBOTH);
    // The text is only read: the keyboard starts on the buttons, without a caret in the text.
    close->SetDefault();
    close->SetFocus();
}

void JobLogDetails::WriteJobLogText()
{
    const wxColour colour = GetTheme("ListControl").text;
    m_text->SetMargins(FromDIP(TextMargin), FromDIP(TextMargin));
    for (size_t i = 0; i < m_titles.size(); ++i)
    {
        if (i > 0)
        {
            m_text->Newline();
            m_text->Newline();
        }
        m_text->BeginTextColour(colour);
        m_text->BeginBold();
        m_text->WriteText(m_titles[i] + ":");
        m_text->EndBold();
        m_text->Newline();
        m_text->WriteText(i < m_values.size() ? m_values[i] : wxString());
        m_text->EndTextColour();
    }
    m_text->SetInsertionPoint(0);
}

wxString JobLogDetails::GetShownText() const
{
    return m_text->GetValue();
}

void JobLogDetails::OnPrint(wxCommandEvent&)
{
    LogPrinting printing(*this, *m_session, *m_manager, LogPrinting::Subject::Entry);
    if (printing.Print({m_titles, {m_values}}) == Answer::Aborted)
        AbortModal(*this);
}

void JobLogDetails::OnClose(wxCommandEvent&)
{
    EndModal(wxID_CANCEL);
}
