#pragma once

#include <wx/bmpbndl.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

#include <vector>

class PaperChoice;

/// A question or message of the VevoVozo work flows. Its result is the number of the button that was pressed,
/// counted from 0. The first button is the default; Escape and the close box stand for the last.
class VevoVozoDialog : public wxDialog
{
public:
    using Buttons = std::vector<wxString>;

    /// A picture beside a message.
    VevoVozoDialog(wxWindow* parent, const wxString& title, const Buttons& buttons,
                   const wxBitmapBundle& picture, const wxString& message, bool large);
    /// The choices of paper size and input tray.
    VevoVozoDialog(wxWindow* parent, const wxString& title, const wxArrayString& sizes,
                   const wxArrayString& trays, const Buttons& buttons);

    /// The chosen texts; empty when there was nothing to choose.
    wxString GetPaperSize() const;
    wxString GetInputTray() const;

private:
    void LayOut(wxSizer* content, const Buttons& buttons, bool centreButtons);

    PaperChoice* m_paperSizeChoice = nullptr;
    PaperChoice* m_inputTrayChoice = nullptr;
};
