#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/timer.h>

/// An indefinite progress bar: a picture that sweeps across the control, over and over, while it runs.
class CFSProgressBar : public wxControl
{
public:
    /// `size` is logical; `framesPerSecond` is how often the picture moves on.
    CFSProgressBar(wxWindow* parent, wxWindowID id, const wxBitmap& picture, const wxSize& size,
                   int framesPerSecond, const wxString& name = "CFSProgressBar");

    void Start();
    void Stop();
    bool IsRunning() const { return m_timer.IsRunning(); }

    bool AcceptsFocus() const override { return false; }

protected:
    wxSize DoGetBestClientSize() const override { return m_size; }

private:
    void OnPaint(wxPaintEvent&);
    void OnTimer(wxTimerEvent&);

    wxBitmap m_picture;
    wxSize m_size;
    int m_interval;
    int m_offset = 0;
    wxTimer m_timer;
};
