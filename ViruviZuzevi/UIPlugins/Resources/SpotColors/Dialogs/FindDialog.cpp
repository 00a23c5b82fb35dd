#include "UIPlugins/Resources/SpotColors/Dialogs/FindDialog.h"

#include "util/Refusal.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/ui/QelStaticBitmap.h>

#include <wx/sizer.h>
#include <wx/translation.h>
#include <wx/valtext.h>

namespace
{

constexpr int FieldWidth = 250;
constexpr int Border = 5;
constexpr int Gap = 10;

} // namespace

SpotColorsFindDlg::SpotColorsFindDlg(wxWindow* parent, ColorFindWalk* walk, int id, const wxString& title,
                                     const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style), m_walk(walk)
{
    SetBackgroundColour(GetTheme("Dialog").background);
    CreateDefaultView();
    Bind(wxEVT_BUTTON, &SpotColorsFindDlg::OnNext, this, NextButton);
    Bind(wxEVT_BUTTON, &SpotColorsFindDlg::OnPrevious, this, PreviousButton);
    Bind(wxEVT_BUTTON, &SpotColorsFindDlg::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_TEXT, &SpotColorsFindDlg::OnFindStrChanged, this, FindField);
}

void SpotColorsFindDlg::CreateDefaultView()
{
    m_field = new wxTextCtrl(this, FindField, wxString(), wxDefaultPosition, FromDIP(wxSize(FieldWidth, -1)), 0,
                             wxTextValidator(wxFILTER_NONE, &m_findText));
    m_statusIcon = new QelStaticBitmap(this, wxID_ANY, GetBundleResource("warning_16.png"));
    m_statusIcon->SetBackgroundColour(*wxWHITE);
    m_statusIcon->Hide();
    m_status = new wxStaticText(this, wxID_ANY, _("Reached end of list."));
    m_status->Hide();

    auto* status = new wxBoxSizer(wxHORIZONTAL);
    status->Add(m_statusIcon, wxSizerFlags().CenterVertical().Border(wxALL, FromDIP(Border)));
    status->Add(m_status, wxSizerFlags().CenterVertical().Border(wxALL, FromDIP(Border)));

    auto* entry = new wxBoxSizer(wxVERTICAL);
    entry->Add(m_field, wxSizerFlags().Border(wxALL, FromDIP(Border)));
    entry->AddSpacer(FromDIP(Gap));
    entry->Add(status, wxSizerFlags().Border(wxALL, FromDIP(Border)));

    wxString next = _("Next");
    next.Replace("&", wxString());
    m_next = new wxButton(this, NextButton, next);
    m_previous = new wxButton(this, PreviousButton, _("Previous"));
    auto* cancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    m_next->Disable();
    m_previous->Disable();
    cancel->SetDefault();

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->AddSpacer(FromDIP(Border));
    buttons->Add(m_next, wxSizerFlags().Expand());
    buttons->AddSpacer(FromDIP(Gap));
    buttons->Add(m_previous, wxSizerFlags().Expand());
    buttons->AddSpacer(FromDIP(Gap));
    buttons->Add(cancel, wxSizerFlags().Expand());

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddSpacer(FromDIP(15));
    row->Add(new wxStaticText(this, wxID_ANY, _("Find:")), wxSizerFlags().Border(wxALL, FromDIP(Border)));
    row->Add(entry);
    row->Add(buttons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(Gap)));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->AddSpacer(FromDIP(Gap));
    sizer->Add(row, wxSizerFlags(1));
    sizer->AddSpacer(FromDIP(Gap));
    SetSizerAndFit(sizer);
}

void SpotColorsFindDlg::ShowStatus(const wxString& text, const wxBitmapBundle& icon)
{
    m_status->SetLabel(text);
    m_statusIcon->SetBitmap(icon);
}

void SpotColorsFindDlg::Walk(Direction direction)
{
    const bool forward = direction == Direction::Forward;
    bool& used = forward ? m_nextUsed : m_previousUsed;
    bool& otherUsed = forward ? m_previousUsed : m_nextUsed;
    used = true;
    TransferDataFromWindow();
    if (m_walk)
    {
        // A change of direction starts again from the selected group.
        if (otherUsed)
        {
            m_walk->ResetFindStartIndex();
            otherUsed = false;
        }
        // The walk reads the groups' colours from the server, which may refuse them while another operator holds
        // its file: then the search stays where it was.
        const auto walked = AnswerUnlessRefused(
            this, wxString::Format(_("The search for \"%s\" did not go on."), m_findText), GetTitle(),
            [&] { return forward ? m_walk->FindNextColor(m_findText) : m_walk->FindPreviousColor(m_findText); });
        if (!walked)
            return;
        const bool found = *walked;
        int group = -1;
        int swatch = -1;
        m_walk->GetColorAndSwatchIndex(group, swatch);
        m_status->Show(!found);
        m_statusIcon->Show(!found);

        if (found)
        {
            m_next->Enable();
            m_previous->Enable();
            m_next->SetDefault();
        }
        else if (group != -1 || swatch != -1)
        {
            ShowStatus(forward ? _("Reached end of list.") : _("Reached beginning of list."),
                       GetBundleResource("warning_16.png"));
            m_next->Enable(!forward);
            m_previous->Enable(forward);
            (forward ? m_previous : m_next)->SetDefault();
        }
        else
        {
            const wxString quoted =
                VyrHelper::TruncateLongName(m_findText, TruncateType::BeforeExtension, this, GetSize().x / 4);
            ShowStatus(wxString::Format(_("%s was not found."), '"' + quoted + '"'),
                       GetBundleResource("error_16.png"));
            m_next->Disable();
            m_previous->Disable();
        }
    }
    Fit();
    Layout();
}

void SpotColorsFindDlg::OnNext(wxCommandEvent&)
{
    Walk(Direction::Forward);
}

void SpotColorsFindDlg::OnPrevious(wxCommandEvent&)
{
    Walk(Direction::Backward);
}

void SpotColorsFindDlg::OnCancel(wxCommandEvent& event)
{
    event.Skip();
}

void SpotColorsFindDlg::OnFindStrChanged(wxCommandEvent&)
{
    const bool wasEmpty = m_findText.empty();
    TransferDataFromWindow();
    if (!m_findText.empty())
    {
        m_next->Enable();
        m_previous->Enable();
        if (wasEmpty)
            m_next->SetDefault();
    }
    else
    {
        m_next->Disable();
        m_previous->Disable();
    }
    m_status->Hide();
    m_statusIcon->Hide();
    if (m_walk)
        m_walk->StartNewColorSearch();
    Fit();
    Layout();
}
