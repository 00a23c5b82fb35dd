#include "main/HtmlDialog.h"

#include <orvane/ui/CNHtmlCtrl.h>

#include <wx/sizer.h>

namespace
{

constexpr int PageId = 777;

} // namespace

HtmlDialog::HtmlDialog(wxWindow* parent, int id, const wxString& title, const wxSize& size)
    : wxDialog(parent, id, title, wxDefaultPosition, size,
               wxDEFAULT_DIALOG_STYLE | wxMAXIMIZE_BOX | wxRESIZE_BORDER),
      m_page(new CNHtmlCtrl(this, PageId))
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_page, wxSizerFlags(1).Expand());
    SetSizer(sizer);
    Bind(wxEVT_LOADNEWPAGE, &HtmlDialog::OnLoadNewPage, this, PageId);
}

void HtmlDialog::LoadURL(const wxString& url)
{
    m_page->LoadPage(url);
}

void HtmlDialog::OnLoadNewPage(wxCommandEvent& event)
{
    if (event.GetString().AfterLast('/') == "AppletExit.html")
        EndDialog(wxID_OK);
}
