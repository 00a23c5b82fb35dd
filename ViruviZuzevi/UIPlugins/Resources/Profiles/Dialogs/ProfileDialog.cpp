#include "UIPlugins/Resources/Profiles/Dialogs/ProfileDialog.h"

#include <orvane/appdata/Themer.h>
#include <orvane/ui/QelStaticBitmap.h>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/sizer.h>

namespace
{

constexpr int Margin = 16;

} // namespace

ProfileDialog::ProfileDialog(wxWindow* parent, int id, const wxString& title) : wxDialog(parent, id, title)
{
    SetBackgroundColour(GetTheme("Dialog").background);
}

wxSizer* ProfileDialog::BesideWarning(wxSizer* content)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new QelStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmapBundle(wxART_WARNING, wxART_CMN_DIALOG)),
             wxSizerFlags().Border(wxRIGHT, FromDIP(Margin)));
    row->Add(content, wxSizerFlags(1).Expand());
    return row;
}

void ProfileDialog::SetContent(wxSizer* content, const wxString& okLabel)
{
    m_ok = new wxButton(this, wxID_OK, okLabel);
    m_cancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(m_ok);
    buttons->Add(m_cancel, wxSizerFlags().Border(wxLEFT, FromDIP(Gap)));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(content, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(Margin)));
    column->Add(buttons, wxSizerFlags().Right().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(Margin)));
    SetSizerAndFit(column);
    EnableOk(false);
}

void ProfileDialog::EnableOk(bool enable)
{
    m_ok->Enable(enable);
    (enable ? m_ok : m_cancel)->SetDefault();
}
