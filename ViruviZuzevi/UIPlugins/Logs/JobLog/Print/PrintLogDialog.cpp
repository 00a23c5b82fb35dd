/*
 * Asks whether to print on the server or on a local printer, and keeps the answer for the caller
 * to read once the dialog has closed. The constructor sets the choice panel above the buttons and
 * binds the handlers. The radio handlers keep one flag in step with the buttons, and Print copies
 * the device group before it ends the modal loop. Cancel does not undo the flag, so the answers
 * count after wxID_OK alone.
 */
#include "UIPlugins/Logs/JobLog/Print/PrintLogDialog.h"

#include "controls/DialogLayout.h"

#include <orvane/appdata/Themer.h>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

using DialogSpacing::Gap;
using DialogSpacing::Margin;
constexpr int PanelWidth = 300;
constexpr int DeviceGroupWidth = 160;

} // namespace

PrintLogDialog::PrintLogDialog(wxWindow* parent, int id, const wxString& title, bool showDeviceGroups,
                               const wxArrayString& deviceGroups)
    : wxDialog(parent, id, title)
{
    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(CreateChoicePanel(showDeviceGroups, deviceGroups), wxSizerFlags(1).Expand());

    auto* print = new wxButton(this, wxID_OK, _("Print"));
    print->SetDefault();
    LayOutDialog(*this, content, nullptr, {print, new wxButton(this, wxID_CANCEL, _("Cancel"))});
    CentreOnParent();

    Bind(wxEVT_RADIOBUTTON, &PrintLogDialog::OnRadioHalvo, this, ServerRadioId);
    Bind(wxEVT_RADIOBUTTON, &PrintLogDialog::OnRadioLocal, this, LocalRadioId);
    Bind(wxEVT_BUTTON, &PrintLogDialog::OnPrint, this, wxID_OK);
}

wxWindow* PrintLogDialog::CreateChoicePanel(bool showDeviceGroups, const wxArrayString& deviceGroups)
{
    auto* panel = new wxPanel(this);
    panel->SetBackgroundColour(GetTheme().background);
    auto* heading = new wxStaticText(panel, wxID_ANY, _("Select Printer"));
    m_server = new wxRadioButton(panel, ServerRadioId, showDeviceGroups ? _("Halvo:") : _("Halvo"),
                                 wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    // SetValue() sends no event, so this agrees with m_localPrinter because that flag starts as
    // false.
    m_server->SetValue(true);
    // Created straight after the button with wxRB_GROUP, so it joins that button's group.
    m_local = new wxRadioButton(panel, LocalRadioId, _("Local Printer"));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(heading);
    if (showDeviceGroups)
    {
        m_deviceGroups = new wxComboBox(panel, DeviceGroupId, {}, wxDefaultPosition,
                                        wxSize(FromDIP(DeviceGroupWidth), -1), deviceGroups, wxCB_READONLY);
        m_deviceGroups->SetName(_("Device group"));
        // An empty list has no item 0 to select; the group then stays an empty text.
        if (!deviceGroups.empty())
            m_deviceGroups->SetSelection(0);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(m_server, wxSizerFlags().CentreVertical().Border(wxRIGHT, FromDIP(Gap)));
        row->Add(m_deviceGroups, wxSizerFlags().CentreVertical());
        column->Add(row, wxSizerFlags().Border(wxTOP, FromDIP(Gap)));
    }
    else
        column->Add(m_server, wxSizerFlags().Border(wxTOP, FromDIP(Gap)));
    column->Add(m_local, wxSizerFlags().Border(wxTOP, FromDIP(Gap)));

    auto* padded = new wxBoxSizer(wxVERTICAL);
    padded->SetMinSize(FromDIP(PanelWidth), 0);
    padded->Add(column, wxSizerFlags().Border(wxALL, FromDIP(Margin)));
    panel->SetSizer(padded);
    return panel;
}

void PrintLogDialog::OnRadioHalvo(wxCommandEvent&)
{
    m_localPrinter = false;
    m_local->SetValue(false);
}

void PrintLogDialog::OnRadioLocal(wxCommandEvent&)
{
    m_localPrinter = true;
    m_server->SetValue(false);
}

void PrintLogDialog::OnPrint(wxCommandEvent&)
{
    // The group is stored whichever printer is chosen, so a caller has to ask IsLocalPrinter() as
    // well.
    m_deviceGroup.clear();
    if (m_deviceGroups)
        m_deviceGroup = m_deviceGroups->GetValue();
    // The event is not skipped, so the dialog's own handling of wxID_OK does not run and the
    // closing has to happen here.
    EndModal(wxID_OK);
}
