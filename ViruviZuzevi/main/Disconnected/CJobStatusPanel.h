#pragma once

#include <wx/panel.h>

/// A rounded card with the captions of a server's job counts.
class CJobStatusPanel : public wxPanel
{
public:
    explicit CJobStatusPanel(wxWindow* parent);

private:
    void OnPaint(wxPaintEvent& event);
};
