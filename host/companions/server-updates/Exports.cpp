// The entry points of the server-updates library: see <orvane/managers/UpdatesBody.h>.

#include "PackageListBody.h"

using Page = PackageListBody::Page;

extern "C" UpdatesBody* GetHUUpdatesView(const wxString& address, wxWindow* parent, int id)
{
    return new PackageListBody(Page::Updates, address, parent, id);
}

extern "C" UpdatesBody* GetHUPatchesView(const wxString& address, wxWindow* parent, int id)
{
    return new PackageListBody(Page::Patches, address, parent, id);
}

extern "C" UpdatesBody* GetHUHistoryView(const wxString& address, wxWindow* parent, int id)
{
    return new PackageListBody(Page::History, address, parent, id);
}

extern "C" void ClearHalvoAPIView(const wxString& address)
{
    PackageListBody::Detach(Page::Updates, address);
}

extern "C" void ClearPatchesView(const wxString& address)
{
    PackageListBody::Detach(Page::Patches, address);
}

extern "C" void ClearHistoryView(const wxString& address)
{
    PackageListBody::Detach(Page::History, address);
}
