// The reference for the start-up: shows an empty window of the application's size, and ends.

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>

class EmptyFrameApp : public wxApp
{
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Empty", wxDefaultPosition, wxSize(1280, 860));
        (new wxPanel(frame))->Bind(wxEVT_PAINT, [frame](wxPaintEvent&) { frame->Destroy(); });
        return frame->Show();
    }
};

wxIMPLEMENT_APP(EmptyFrameApp);
