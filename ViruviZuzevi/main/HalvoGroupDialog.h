#pragma once

#include <wx/choice.h>
#include <wx/dialog.h>

/// Asks on which device of a server's group a page is to be printed.
class HalvoGroupDialog : public wxDialog
{
public:
    HalvoGroupDialog(wxWindow* parent, int id, const wxString& title);

    /// At least one name; the first is preselected.
    void SetDevices(const wxArrayString& names);
    /// The confirmed device, from 1; 0 when none was confirmed.
    int GetDeviceIndex() const { return m_deviceIndex; }

private:
    void OnOk(wxCommandEvent& event);

    wxChoice* m_devices;
    int m_deviceIndex = 0;
};
