#pragma once

#include "main/DialogSlot.h"

class FeatureHost;
class SetupNoteHolder;

/// The ways to a server's own tools: Configure and the setup wizard before it, the web configure page,
/// backup and system restore in the browser.
class ServerTools
{
public:
    explicit ServerTools(FeatureHost& host) : m_host(host) {}

    /// Offers the setup wizard first while `note` says that the server's setup is not complete.
    void LaunchConfigure(SetupNoteHolder* note);
    /// Stores whether the server is to warn of its incomplete setup, and hides `note` when it is not.
    void SaveShowHideInitialSetupDlg(bool doNotShowAgain, SetupNoteHolder* note);
    /// Opens the system-restore page.
    void LaunchDvt() const;
    void LaunchNewBackupAndRestore() const;

    /// Ends the web configure dialog, which the next server would not serve.
    void EndDialogs() { m_webDialog.Discard(); }

private:
    /// Offers the setup wizard if the setup is incomplete. True when Configure is to follow.
    bool OfferInitialSetup(SetupNoteHolder* note);
    void LaunchHalvoInitialSetup() const;
    void LaunchQuistanConfigureHtml();

    FeatureHost& m_host;
    DialogSlot m_webDialog;
};
