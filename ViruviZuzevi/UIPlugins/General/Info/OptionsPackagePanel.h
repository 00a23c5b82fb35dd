#pragma once

#include "UIPlugins/General/InfoCard.h"

#include <orvane/framework/Session.h>
#include <orvane/managers/GeneralInfoManager.h>

/// The option packages of a server, each with its expiry. It may offer a button to manage them.
class OptionsPackagePanel : public ContentPanel
{
public:
    static constexpr int ManageButtonId = 1000;

    OptionsPackagePanel(wxWindow* parent, const Session& session);

    /// Adds the packages, the first time only.
    void UpdateOptionPackagePanel(const ServerDescriptionData& description);

private:
    wxSizer* CreatePackagesControls(bool canManage);
    void AddPackage(const OptionPackage& package, const wxDateTime& serverTime);
    void AddNote(const wxString& text, const wxColour& colour, int indent);

    bool m_bFilled = false;
};
