#pragma once

#include <orvane/managers/Profile.h>
#include <wx/panel.h>

class QelStaticBitmap;

/// A picture of the selected profile's kind.
class ProfilePreviewPanel : public wxPanel
{
public:
    explicit ProfilePreviewPanel(wxWindow* parent);

    /// Output profiles are pictured as a press, from the next SetBitmap() on.
    void SetPressQueue(bool pressQueue) { m_pressQueue = pressQueue; }
    /// None stands for profiles of several kinds. A kind without a picture leaves the last one.
    void SetBitmap(enumProfileType kind);

private:
    QelStaticBitmap* m_picture;
    bool m_pressQueue = false;
};
