#include "util/ContextualHelp.h"

#include <loki/Singleton.h>
#include <wx/fileconf.h>
#include <wx/log.h>

namespace
{

constexpr const char* DefaultTopic = "9919";

} // namespace

ContextualHelp& ContextualHelp::Instance()
{
    return Loki::SingletonHolder<ContextualHelp>::Instance();
}

void ContextualHelp::SetModule(const wxString& module)
{
    m_module = module;
    m_topic = DefaultTopic;
}

void ContextualHelp::InitHelp(const wxString& folder)
{
    m_folder = folder;
    if (m_module.empty())
        return;

    const wxLogNull quiet;
    wxFileConfig settings("Qel Contextual Help", {}, {}, {},
                          wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE);
    settings.Write(m_module, folder);
    settings.Flush();
}
