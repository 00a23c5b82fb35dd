#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

class wxComboBox;
class wxRadioButton;

/// "Select Printer": the server, on one of its device groups where it offers them, or the local printer.
class PrintLogDialog : public wxDialog
{
public:
    enum Ids
    {
        ServerRadioId = 602,
        LocalRadioId = 603,
        DeviceGroupId = 604
    };

    /// With `showDeviceGroups`, the server's choice has a list of `deviceGroups`, the first one chosen.
    PrintLogDialog(wxWindow* parent, int id, const wxString& title, bool showDeviceGroups,
                   const wxArrayString& deviceGroups = {});

    /// After Print: the chosen device group, empty without a list.
    const wxString& GetDeviceGroup() const { return m_deviceGroup; }
    bool IsLocalPrinter() const { return m_localPrinter; }

private:
    wxWindow* CreateChoicePanel(bool showDeviceGroups, const wxArrayString& deviceGroups);
    void OnRadioHalvo(wxCommandEvent& event);
    void OnRadioLocal(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);

    wxRadioButton* m_server = nullptr;
    wxRadioButton* m_local = nullptr;
    wxComboBox* m_deviceGroups = nullptr;
    wxString m_deviceGroup;
    bool m_localPrinter = false;
};
