#pragma once

#include "main/AbstractMainView.h"
#include "main/GeneralTabRoles.h"
#include "util/ManagerListener.h"

class GeneralInfoManager;
class QelStaticBitmap;
class wxButton;
class wxStaticText;

/// The General tab: its pages, over a footer that offers Configure and warns of an incomplete setup.
class GeneralMainView : public AbstractMainView, public SetupNoteHolder
{
public:
    GeneralMainView(const TabRows& rows, Session* session, wxWindow* parent, int id);

    /// Asks about the setup and the right to configure, the first time only.
    long Populate() override;

    bool IsSetupNotificationOn() const override { return m_bSetupNotificationOn; }
    /// These two change the footer only, not IsSetupNotificationOn().
    void SetHalvoIntialSetupNotificationON();
    void SetHalvoIntialSetupNotificationOFF() override;

private:
    wxWindow* CreateFooter();
    void ShowFooterText(const wxString& text, bool warning);
    /// In lines as wide as the footer leaves the text.
    void WrapFooterText();

    /// Reads the setup state that the manager reports, on its thread.
    static int32_t UpdateSetupNotification(void* setupState);
    void OnUpdateSetupNotification(int32_t setupState);
    void OnLaunchConfig(wxCommandEvent& event);

    wxStaticText* m_pFooterText = nullptr;
    wxString m_footerText;  ///< unwrapped
    int m_wrappedWidth = 0; ///< what the shown text was wrapped for
    QelStaticBitmap* m_pSetupIcon = nullptr;
    wxButton* m_pConfigureButton = nullptr;
    bool m_bSetupNotificationOn = false;
    GeneralInfoManager* m_pGeneralInfoManager = nullptr;
    ManagerListener<int32_t> m_setupListener;
};
