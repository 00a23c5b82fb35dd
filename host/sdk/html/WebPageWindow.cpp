#include "html/WebPages.h"

#include <orvane/ui/CNHtmlCtrl.h>

#include <wx/frame.h>
#include <wx/sizer.h>

namespace
{

constexpr int PageId = 100;

} // namespace

extern "C" void OrvaneOpenWebPageWindow(const wxString& name, const wxString& url, int width, int height)
{
    for (wxWindow* window : wxTopLevelWindows)
    {
        if (window->GetName() != name)
            continue;
        if (auto* page = dynamic_cast<CNHtmlCtrl*>(window->FindWindow(PageId)))
            page->LoadPage(url);
        window->Raise();
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, name, wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE,
                              name);
    auto* page = new CNHtmlCtrl(frame, PageId);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(page, wxSizerFlags(1).Expand());
    frame->SetSizer(sizer);
    frame->SetClientSize(frame->FromDIP(wxSize(width, height)));
    frame->Show();
    page->LoadPage(url);
}
