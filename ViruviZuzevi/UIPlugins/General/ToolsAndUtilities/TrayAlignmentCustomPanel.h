#pragma once

#include <wx/bitmap.h>
#include <wx/panel.h>

/// The picture of one side of a sheet, with the side's name in its middle. It is greyed while disabled.
class TrayAlignmentCustomPanel : public wxPanel
{
public:
    TrayAlignmentCustomPanel(const wxString& label, const wxBitmap& bitmap, const wxBitmap& disabledBitmap,
                             wxWindow* parent);

    bool AcceptsFocus() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);

    const wxString m_label;
    const wxBitmap m_bitmap;
    const wxBitmap m_disabledBitmap;
};
