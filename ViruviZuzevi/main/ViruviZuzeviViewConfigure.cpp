// The ways to a server's own tools: Configure, the setup wizard, backup and system restore.

#include "main/ViruviZuzeviView.h"

#include "main/GeneralTabRoles.h"
#include "main/HalvoInitialSetupDlg.h"
#include "main/HtmlDialog.h"
#include "main/ServerUrls.h"
#include "util/LaunchURL.h"
#include "util/LocaleUtils.h"
#include "util/Modal.h"

#include <orvane/appdata/Logger.h>
#include <orvane/managers/GeneralInfoManager.h>

#include <wx/translation.h>
#include <wx/utils.h>

namespace
{

// Version 12 and later take the new Configure; version 11 still goes through the Quistan checks in
// LaunchConfigure.
constexpr long FirstVersionWithNewConfigure = 12;

/// Later versions of macOS cannot show the configure page inside a dialog.
bool ConfigurePageNeedsBrowser()
{
    // Pairs compare the major number first, then the minor: 16.95 still uses the dialog, while
    // 16.96 and 17.0 go to the browser.
    constexpr std::pair LastVersionWithDialog{16, 95};
    std::pair version{0, 0};
    // The call on the left fills `version`, so it has to stay ahead of the comparison.
    return (wxGetOsVersion(&version.first, &version.second) & wxOS_MAC) && version > LastVersionWithDialog;
}

} // namespace

// Picks the tool by the server's version and abilities, after the operator has had the chance to
// run the setup wizard instead.
void ViruviZuzeviView::LaunchConfigure()
{
    auto* general = m_session->Get<GeneralInfoManager>();
    if (!general || !OfferInitialSetup())
        return;

    const ModalScope modal;
    // The first match wins. A server older than version 12 without Quistan support matches none,
    // and nothing opens.
    if (general->GetSystemVersion() >= FirstVersionWithNewConfigure)
        general->LaunchNewConfigure();
    else if (general->IsQuistanConfigureSupported() && general->IsMacConfigureEnabled())
        general->LaunchQuistanConfigure();
    else if (general->IsQuistanConfigureSupported())
        LaunchQuistanConfigureHtml();
}

// True means that Configure should go on, also when there was no reason to ask. Relies on
// LaunchConfigure having checked that the session has a GeneralInfoManager.
bool ViruviZuzeviView::OfferInitialSetup()
{
    const auto* note = dynamic_cast<SetupNoteHolder*>(GetFeatureViewParent(SubTab::GeneralInfo));
    if (!note || !note->IsSetupNotificationOn() ||
        !m_session->Get<GeneralInfoManager>()->CanShowHalvoInitialSetupWarning())
        return true;

    HalvoInitialSetupDlg dialog(this, DialogId::Level1, _("Halvo Setup"));
    dialog.CreateDefaultView();
    const int choice = RunModal(dialog);
    // Leaves before the preference is saved, so such an answer changes nothing on the server.
    if (choice > HalvoInitialSetupDlg::Configure)
        return false;

    SaveShowHideInitialSetupDlg(dialog.getDlgShowHidePref());
    if (choice == HalvoInitialSetupDlg::SetupWizard)
        LaunchHalvoInitialSetup();
    // Choosing the wizard gives false, so Configure does not open on top of it.
    return choice == HalvoInitialSetupDlg::Configure;
}

void ViruviZuzeviView::SaveShowHideInitialSetupDlg(bool doNotShowAgain)
{
    auto* general = m_session->Get<GeneralInfoManager>();
    if (!general)
        return;

    auto* note = dynamic_cast<SetupNoteHolder*>(GetFeatureViewParent(SubTab::GeneralInfo));
    if (doNotShowAgain && note)
        note->SetHalvoIntialSetupNotificationOFF();
    // The server stores whether to show the warning, the opposite of the argument, hence the
    // negation. A failure is logged and does not bring back the note switched off above.
    if (general->SetShowHalvoInitialSetupWarningFlag(!doNotShowAgain) != 0)
        ORVANE_LOG(Error) << "The server did not store whether to warn of its incomplete setup";
}

// Uses the server's locale, not the one of this program as the other pages do. If it cannot be
// read, no page opens.
void ViruviZuzeviView::LaunchHalvoInitialSetup() const
{
    wxString serverLocale;
    if (m_session->Get<GeneralInfoManager>()->GetServerLocale(serverLocale) == 0)
        LaunchURL(GetInitialSetupURL(GetDataSource()->getIPstr(), serverLocale));
}

void ViruviZuzeviView::LaunchQuistanConfigureHtml()
{
    const wxString url = GetConfigureURL(GetDataSource()->getIPstr(), CurrentLocaleName());
    if (ConfigurePageNeedsBrowser())
    {
        LaunchURL(url);
        return;
    }
    if (m_webDialog.IsRunning())
        return;

    // The dialog is built on first use and stays in its slot after closing, so later calls reuse
    // it and load the address afresh.
    if (!m_webDialog.Get())
        m_webDialog.Keep(new HtmlDialog(this, wxID_ANY, "Halvo Configure", FromDIP(wxSize(800, 500))));
    static_cast<HtmlDialog*>(m_webDialog.Get())->LoadURL(url);
    m_webDialog.Run();
}

void ViruviZuzeviView::LaunchDvt() const
{
    LaunchURL(GetSystemRestoreURL(GetDataSource()->getIPstr(), CurrentLocaleName()));
}

void ViruviZuzeviView::LaunchNewBackupAndRestore() const
{
    LaunchURL(GetBackupAndRestoreURL(GetDataSource()->getIPstr(), CurrentLocaleName()));
}
