#pragma once

#include <orvane/accessibility/AUTLControlT.h>

#include <wx/statbmp.h>

/// A picture that says whether something holds, and tells a screen reader so as a check box.
class CheckStaticBitmap : public AUTLCheckBoxT<CheckStaticBitmap, wxStaticBitmap>
{
public:
    CheckStaticBitmap(wxWindow* parent, int id, const wxBitmap& bitmap, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = 0,
                      const wxString& name = wxStaticBitmapNameStr)
        : AUTLCheckBoxT(parent, id, bitmap, pos, size, style, name)
    {
    }

    bool GetValue() const { return checked; }
    /// A mark changes only with the server's answer, never by a press.
    void OnAccessiblePress() {}

    bool checked = false;
};
