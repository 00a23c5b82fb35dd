/*
 * Prints the pages that take a device or a number of copies, each after its own check of whether
 * it is enabled.
 */
#include "server/managers/SimulatedTools.h"

bool SimulatedTools::PrintConfigPage(int device)
{
    return IsPrintConfigPageEnabled() && Print("ConfigurationPage", 1, device);
}

bool SimulatedTools::PrintPages(ServerPage page, int copies, int device)
{
    switch (page)
    {
    case ServerPage::JobLog:
        return IsPrintJobLogEnabled() && Print("JobLog", copies, device);
    case ServerPage::EmailLog:
        return IsPrintEmailLogEnabled() && Print("EmailLog", copies, device);
    case ServerPage::FtpLog:
        return IsPrintFTPLogEnabled() && Print("FTPLog", copies, device);
    }
    // Reached for a value that is none of the enumerators.
    return false;
}

bool SimulatedTools::Print(const std::string& page, int copies, int device)
{
    // The upper bound is inclusive: with two devices in the group, 0, 1 and 2 pass and 3 is
    // refused.
    if (copies < 1 || device < 0 || device > std::ssize(m_server.DataSource().getDeviceGroup()))
        return false;

    Json::Value details;
    details["copies"] = copies;
    details["device"] = device;
    return m_server.Print(page, details);
}
