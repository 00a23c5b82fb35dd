#include "server/ServerDataSource.h"

#include "server/GeneralState.h"

#include <orvane/appdata/JsonTexts.h>

#include <random>

namespace
{

wxString RandomPassword()
{
    std::random_device random;
    return wxString::Format("%08x%08x%08x", random(), random(), random());
}

} // namespace

ServerDataSource::ServerDataSource(HalvoServer& server) : m_server(server), m_password(RandomPassword()) {}

wxString ServerDataSource::getLoginUserName() const
{
    switch (m_server.UserLevel())
    {
    case UserLevel::Administrator:
        return "admin";
    case UserLevel::Operator:
        return "operator";
    default:
        return "guest";
    }
}

long ServerDataSource::getFeatureVersion(long feature) const
{
    return m_server.Number(wxString::Format("FeatureVersion-%lx", feature).utf8_string());
}

wxArrayString ServerDataSource::getDeviceGroup() const
{
    return TextsOf(m_server.Capability("DeviceGroup"));
}

wxArrayString ServerDataSource::getDeviceGroupNames() const
{
    return TextsOf(m_server.Capability("DeviceGroupNames"));
}

std::string ServerDataSource::getSupportContact() const
{
    return m_server.Data().Get(GeneralDocument::Description)["SupportText"].asString();
}

std::string ServerDataSource::getSupportEmail() const
{
    return m_server.Data().Get(GeneralDocument::Description)["SupportEmail"].asString();
}
