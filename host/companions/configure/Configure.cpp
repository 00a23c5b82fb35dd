// Configure: the settings of a server's site, and whether its initial setup is done. It reads and saves them
// through the server port, logged in as the device center is.

#include <orvane/appdata/Themer.h>
#include <orvane/framework/DataSource.h>
#include <orvane/framework/Plugin.h>
#include <orvane/framework/Request.h>
#include <orvane/framework/ServerPort.h>
#include <orvane/framework/SiteSetup.h>
#include <orvane/ui/ButtonRow.h>

#include <wx/wx.h>

namespace
{

/// The id by which the device center finds the dialog, to end it when the server goes.
constexpr int DialogId = 4038;
constexpr int Margin = 16;
constexpr int Gap = 8;
constexpr int FieldWidth = 260;

wxString TextIn(const Json::Value& value)
{
    return value.isString() ? wxString::FromUTF8(value.asString()) : wxString();
}

/// A request of `action` that logs in to the server of `source`.
Json::Value LoginRequest(const ZAZE_DataSource& source, const char* action)
{
    Json::Value request;
    request["Action"] = action;
    request["Address"] = source.getIPstr().utf8_string();
    request["User"] = source.getLoginUserName().utf8_string();
    request["Password"] = source.getLoginPassword().utf8_string();
    return request;
}

/// `text`, followed by why the server refused, where it said.
wxString WithReason(const wxString& text, const Json::Value& answer)
{
    const wxString reason = TextIn(answer[SiteSetupAction::Refused]);
    return reason.empty() ? text : text + ' ' + reason;
}

class ConfigureDialog : public wxDialog
{
public:
    ConfigureDialog(const ZAZE_DataSource& source, const Json::Value& setup)
        : wxDialog(wxTheApp->GetTopWindow(), DialogId, wxString::Format(_("Configure %s"), source.getNamestr())),
          m_source(source)
    {
        SetBackgroundColour(GetTheme("Dialog").background);

        auto* grid = new wxFlexGridSizer(2, FromDIP(wxSize(Gap, Gap)));
        m_location = AddField(*grid, _("Location:"), TextIn(setup["Location"]));
        m_contact = AddField(*grid, _("Contact:"), TextIn(setup["Contact"]));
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
        Json::Value request = LoginRequest(m_source, SiteSetupAction::Save);
        request["Location"] = m_location->GetValue().utf8_string();
        request["Contact"] = m_contact->GetValue().utf8_string();
        request["Complete"] = m_complete->GetValue();
        const Json::Value answer = ServerPort::CallWithWindowsAnswering(request);
        const bool saved = answer.isObject() && !answer.isMember(SiteSetupAction::Refused);
        if (!saved)
            wxMessageBox(WithReason(_("The settings could not be saved."), answer), GetTitle(), wxOK | wxICON_ERROR,
                         this);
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

    const ZAZE_DataSource& m_source;
    wxTextCtrl* m_location;
    wxTextCtrl* m_contact;
    wxCheckBox* m_complete;
};

long OpenUI(ZAZE_PluginInfo* info, PLUGINMEMBLOCK*, VERSIONEX*, void* data)
{
    const auto request = ZAZE_ReqObj::ZAZE_ReqObj_CalleeEx(info->getSessionID(), data);
    const ZAZE_DataSource* source = request.Input<ZAZE_DataSource*>("APFDataSource");
    const Json::Value setup =
        source ? ServerPort::CallWithWindowsAnswering(LoginRequest(*source, SiteSetupAction::Read)) : Json::Value();
    if (setup.isNull())
        return ZAZE_ReqObj::Failed;
    // The operator is told here why, so that the caller, which knows no reason, does not tell again.
    if (setup.isMember(SiteSetupAction::Refused))
    {
        wxMessageBox(WithReason(_("Configure could not be started."), setup), wxTheApp->GetAppDisplayName(),
                     wxOK | wxICON_ERROR, wxTheApp->GetTopWindow());
        return 0;
    }

    ConfigureDialog(*source, setup).ShowModal();
    return 0;
}

} // namespace

extern "C" long APF_Plugin_Initialize(ZAZE_PluginInfo* info, PLUGINMEMBLOCK*)
{
    return info->registerHandler(info, L"Configure_OpenUI", OpenUI);
}
