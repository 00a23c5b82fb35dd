#pragma once

#include "controls/ToolTipWidgets.h"

#include <wx/panel.h>

class QelStaticBitmap;

/// The strip at the top of the white-point editor: the white as the monitor shows it, and the names of the
/// output and the monitor profile.
class MonitorProfilePanel : public wxPanel
{
public:
    MonitorProfilePanel(wxWindow* parent, const wxString& monitorProfilePath);

    void SetOutputProfileName(const wxString& name);
    /// Shows the colour inside a frame of pure white, to compare it with.
    void SetMonitorBitmap(const wxColour& colour);

private:
    CustomStaticToolTipText* AddNameColumn(const wxString& caption);
    void OnPaint(wxPaintEvent&);

    QelStaticBitmap* m_preview;
    CustomStaticToolTipText* m_outputName;
};
