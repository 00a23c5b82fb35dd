#pragma once

// What the window needs of the General tab, whose classes it does not know.

struct SRVINFO_General;

/// The General tab's main view, with its note that the server's setup is not complete.
class SetupNoteHolder
{
public:
    virtual ~SetupNoteHolder() = default;

    virtual bool IsSetupNotificationOn() const = 0;
    virtual void SetHalvoIntialSetupNotificationOFF() = 0;
};

/// The General Info page, which keeps the latest report of the general monitor.
class ServerInfoHolder
{
public:
    virtual ~ServerInfoHolder() = default;

    virtual void GetServerInfoGeneral(SRVINFO_General& record) const = 0;
};
