// Configure: the settings of a server's site, and whether its initial setup is done.

#include "server/GeneralState.h"

#include <orvane/appdata/Themer.h>
#include <orvane/ui/ButtonRow.h>

#include <wx/wx.h>

namespace
{

/// The id by which the device center finds the dialog, to end it when the server goes.
constexpr int DialogId = 4038;
constexpr int Margin = 16;
constexpr int Gap = 8;
constexpr int FieldWidth = 260;

class ConfigureDialog : public wxDialog
{
public:
    explicit ConfigureDialog(HalvoServer& server)
        : wxDialog(wxTheApp->GetTopWindow(), DialogId, wxString::Format(_("Configure %s"), server.Name())),
          m_server(server)
    {
        SetBackgroundColour(GetTheme("Dialog").background);
        const Json::Value setup = server.Data().Get(GeneralDocument::Setup);

        auto* grid = new wxFlexGridSizer(2, FromDIP(wxSize(Gap, Gap)));
        m_location = AddField(*grid, _("Location:"), TextOf(setup["Location"]));
        m_contact = AddField(*grid, _("Contact:"), TextOf(setup["Contact"]));
        m_complete = new wxCheckBox(this, wxID_ANY, _("The initial setup is complete"));
        m_complete->SetValue(setup["Complete"].asBool());
        grid->AddSpacer(0);
        grid->Add(m_complete);

        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(grid, wxSizerFlags().Border(wxALL, FromDIP(Margin)));
        column->Add(OkCancelRow(*this),
                    wxSizerFlags().Right().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(Margin)));
        SetSizerAndFit(column);
        CentreOnParent();
    }

    /// The dialog stays open when the server refuses.
    bool TransferDataFromWindow() override
    {
        const bool saved = m_server.Change("Configure", [this](Store& store) {
            Json::Value setup = store.Get(GeneralDocument::Setup);
            setup["Location"] = JsonOf(m_location->GetValue());
            setup["Contact"] = JsonOf(m_contact->GetValue());
            setup["Complete"] = m_complete->GetValue();
            store.Put(GeneralDocument::Setup, setup);
            return true;
        });
        if (!saved)
            wxMessageBox(_("The settings could not be saved."), GetTitle(), wxOK | wxICON_ERROR, this);
        return saved;
    }

private:
    wxTextCtrl* AddField(wxSizer& grid, const wxString& label, const wxString& value)
    {
        grid.Add(new wxStaticText(this, wxID_ANY, label), wxSizerFlags().Right().CentreVertical());
        auto* field =
            new wxTextCtrl(this, wxID_ANY, value, wxDefaultPosition, wxSize(FromDIP(FieldWidth), -1));
        grid.Add(field);
        return field;
    }

    HalvoServer& m_server;
    wxTextCtrl* m_location;
    wxTextCtrl* m_contact;
    wxCheckBox* m_complete;
};

long OpenUI(ZAZE_PluginInfo* info, PLUGINMEMBLOCK*, VERSIONEX*, void* data)
{
    const auto request = ZAZE_ReqObj::ZAZE_ReqObj_CalleeEx(info->getSessionID(), data);
    HalvoServer* server = HalvoServer::Of(request.Input<ZAZE_DataSource*>("APFDataSource"));
    if (!server)
        return ZAZE_ReqObj::Failed;

    ConfigureDialog(*server).ShowModal();
    return 0;
}

} // namespace

extern "C" long APF_Plugin_Initialize(ZAZE_PluginInfo* info, PLUGINMEMBLOCK*)
{
    return info->registerHandler(info, L"Configure_OpenUI", OpenUI);
}
