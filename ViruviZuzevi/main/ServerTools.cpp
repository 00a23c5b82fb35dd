/*
 * Starts the server's own tools: Configure, the initial setup, system restore, and backup and
 * restore. LaunchConfigure() may first offer the initial setup and then picks the way that suits
 * the server; the remaining tools are web pages opened at the server's address. The host supplies
 * the session and the parent for dialogs.
 */
#include "main/ServerTools.h"

#include "main/FeatureHost.h"
#include "main/GeneralTabRoles.h"
#include "main/HalvoInitialSetupDlg.h"
#include "main/HtmlDialog.h"
#include "main/ServerUrls.h"
#include "util/LaunchURL.h"
#include "util/LocaleUtils.h"
#include "util/Modal.h"

#include <orvane/appdata/Logger.h>
#include <orvane/framework/Session.h>
#include <orvane/managers/GeneralInfoManager.h>

#include <wx/translation.h>
#include <wx/utils.h>

namespace
{

constexpr long FirstVersionWithNewConfigure = 12;

/// Later versions of macOS cannot show the configure page inside a dialog.
bool ConfigurePageNeedsBrowser()
{
    constexpr std::pair LastVersionWithDialog{16, 95};
    std::pair version{0, 0};
    // Pairs compare the major number first: 16.95 still uses the dialog, while 16.96 and 17.0 need
    // the browser. The && makes sure that wxGetOsVersion() has filled `version` before it is
    // compared.
    return (wxGetOsVersion(&version.first, &version.second) & wxOS_MAC) && version > LastVersionWithDialog;
}

wxString ServerAddress(const FeatureHost& host)
{
    return host.FeatureSession().GetApfDataSource()->getIPstr();
}

} // namespace

// The manager is tested before OfferInitialSetup(), which uses it unchecked.
void ServerTools::LaunchConfigure(SetupNoteHolder* note)
{
    auto* general = m_host.FeatureSession().Get<GeneralInfoManager>();
    if (!general || !OfferInitialSetup(note))
        return;

    const ModalScope modal;
    // Stays 0 when the HTML page is used or when no way applies, so neither case shows the error.
    long status = 0;
    if (general->GetSystemVersion() >= FirstVersionWithNewConfigure)
        status = general->LaunchNewConfigure();
    else if (general->IsQuistanConfigureSupported() && general->IsMacConfigureEnabled())
        status = general->LaunchQuistanConfigure();
    else if (general->IsQuistanConfigureSupported())
        LaunchQuistanConfigureHtml();
    if (status != 0)
        ShowError(nullptr, _("Configure could not be started."), wxTheApp->GetAppDisplayName());
}

// True means that Configure should go on, which includes the cases where no question is needed: no
// note, a note switched off, or a server that does not ask for the warning.
bool ServerTools::OfferInitialSetup(SetupNoteHolder* note)
{
    if (!note || !note->IsSetupNotificationOn() ||
        !m_host.FeatureSession().Get<GeneralInfoManager>()->CanShowHalvoInitialSetupWarning())
        return true;

    HalvoInitialSetupDlg dialog(&m_host.DialogParent(), DialogId::Level1, _("Halvo Setup"));
    dialog.CreateDefaultView();
    const int choice = RunModal(dialog);
    // Answers beyond Configure leave without storing the checkbox.
    if (choice > HalvoInitialSetupDlg::Configure)
        return false;

    SaveShowHideInitialSetupDlg(dialog.getDlgShowHidePref(), note);
    if (choice == HalvoInitialSetupDlg::SetupWizard)
        LaunchHalvoInitialSetup();
    // Choosing the wizard gives false, so that Configure does not start as well.
    return choice == HalvoInitialSetupDlg::Configure;
}

// The server stores the opposite of the checkbox: ticking "do not show again" sends false. A null
// `note` is allowed.
void ServerTools::SaveShowHideInitialSetupDlg(bool doNotShowAgain, SetupNoteHolder* note)
{
    auto* general = m_host.FeatureSession().Get<GeneralInfoManager>();
    if (!general)
        return;

    // The note goes only once the server has kept the operator's choice, which is otherwise told as not kept.
    if (general->SetShowHalvoInitialSetupWarningFlag(!doNotShowAgain) != 0)
    {
        ORVANE_LOG(Error) << "The server did not store whether to warn of its incomplete setup";
        ShowError(&m_host.DialogParent(), _("The server did not keep whether to warn of its incomplete setup."),
                  _("Halvo Setup"));
        return;
    }
    if (doNotShowAgain && note)
        note->SetHalvoIntialSetupNotificationOFF();
}

// Uses the server's locale, unlike the other pages, which use the current one. No page opens when
// it cannot be read.
void ServerTools::LaunchHalvoInitialSetup() const
{
    wxString serverLocale;
    if (m_host.FeatureSession().Get<GeneralInfoManager>()->GetServerLocale(serverLocale) == 0)
        LaunchURL(GetInitialSetupURL(ServerAddress(m_host), serverLocale));
}

void ServerTools::LaunchQuistanConfigureHtml()
{
    const wxString url = GetConfigureURL(ServerAddress(m_host), CurrentLocaleName());
    if (ConfigurePageNeedsBrowser())
    {
        LaunchURL(url);
        return;
    }
    // A dialog that is still running is left as it is, without loading the page again.
    if (m_webDialog.IsRunning())
        return;

    // The dialog is created once and kept for later calls. The address is loaded each time, so a
    // change of server or language takes effect.
    if (!m_webDialog.Get())
    {
        wxWindow& parent = m_host.DialogParent();
        m_webDialog.Keep(new HtmlDialog(&parent, wxID_ANY, "Halvo Configure", parent.FromDIP(wxSize(800, 500))));
    }
    // The cast relies on the kept dialog being the HtmlDialog created above.
    static_cast<HtmlDialog*>(m_webDialog.Get())->LoadURL(url);
    m_webDialog.Run();
}

void ServerTools::LaunchDvt() const
{
    LaunchURL(GetSystemRestoreURL(ServerAddress(m_host), CurrentLocaleName()));
}

void ServerTools::LaunchNewBackupAndRestore() const
{
    LaunchURL(GetBackupAndRestoreURL(ServerAddress(m_host), CurrentLocaleName()));
}
