// Image enhancement: the page of a server's presets.

#include "RecordPages.h"

namespace
{

const SiblingPage Page{"IE_", 4029, ManagerId::ImageEnhance,
                       [](const ZAZE_DataSource&) { return wxString(wxTRANSLATE("Image Enhance")); }};

} // namespace

extern "C" long APF_Plugin_Initialize(ZAZE_PluginInfo* info, PLUGINMEMBLOCK*)
{
    RegisterPageRequests(*info, Page);
    return 0;
}
