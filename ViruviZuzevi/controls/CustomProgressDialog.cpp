#include "controls/CustomProgressDialog.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

namespace
{

constexpr int Margin = 20;
constexpr int Gap = 4;
constexpr int BarWidth = 250;
constexpr int BarHeight = 20;

CNProgressBarCustomInfo BarLook()
{
    const Theme& theme = GetTheme("Default");
    CNProgressBarCustomInfo look;
    look.background = theme.background;
    look.border = theme.line;
    look.progress = {theme.accent, theme.accent};
    return look;
}

} // namespace

CustomProgressDialog::CustomProgressDialog(const wxString& title, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, title),
      m_message(new wxStaticText(this, wxID_ANY, {}, wxDefaultPosition, {FromDIP(BarWidth), wxDefaultCoord},
                                 wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_MIDDLE)),
      m_progressBar(new CNProgressBar(BarLook(), this, wxID_ANY, _("0%"), 0, wxDefaultPosition,
                                      FromDIP(wxSize(BarWidth, BarHeight))))
{
    auto* progress = new wxBoxSizer(wxVERTICAL);
    progress->Add(m_message, wxSizerFlags().Border(wxBOTTOM, FromDIP(Gap)));
    progress->Add(m_progressBar);

    const wxSizerFlags framed = wxSizerFlags().CentreVertical().Border(wxALL, FromDIP(Margin));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticBitmap(this, wxID_ANY, GetBundleResource("progress_logo")), framed);
    row->Add(progress, wxSizerFlags().CentreVertical().Border(wxTOP | wxBOTTOM, FromDIP(Margin)));
    row->Add(new wxButton(this, CancelId, _("Cancel")), framed);
    SetSizerAndFit(row);
    SetBackgroundColour(GetTheme("Dialog").background);

    SetEscapeId(CancelId);
    Bind(wxEVT_BUTTON, &CustomProgressDialog::OnCancel, this, CancelId);
    Bind(wxEVT_CLOSE_WINDOW, &CustomProgressDialog::OnCancel, this);
}

bool CustomProgressDialog::Update(int percent, const wxString& message)
{
    m_message->SetLabelText(message);
    m_progressBar->UpdateProgress(wxString::Format(" %d%%", percent), percent);
    return !IsProgressCancelled();
}
