#include "main/MainViews.h"

#include <orvane/appdata/Themer.h>

#include <wx/sizer.h>
#include <wx/translation.h>

#include <algorithm>

PlainMainView::PlainMainView(const TabRows& rows, Session* session, wxWindow* parent, int id)
    : AbstractMainView(rows, session, parent, id)
{
    SetBackgroundColour(GetTheme().background);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(CreateNoteBook(), wxSizerFlags(1).Expand());
    SetSizer(sizer);
}

ResourcesMainView::ResourcesMainView(const TabRows& rows, Session* session, wxWindow* parent, int id)
    : PlainMainView(rows, session, parent, id)
{
    const auto catalog = std::ranges::find(m_rows, SubTab::PaperCatalog, &stDCFeatureViewInfo::subTabId);
    if (id == MainTab::Resources && catalog != m_rows.end())
        catalog->displayName = wxGetTranslation(PaperCatalogName(*session->GetApfDataSource()));
}

wxString PaperCatalogName(const ZAZE_DataSource& source)
{
    if (source.HasCapability(Capability::SubstrateCatalog))
        return wxTRANSLATE("Substrate Catalog");
    if (source.HasCapability(Capability::MediaCatalog))
        return wxTRANSLATE("Media Catalog");
    return "Paper Catalog";
}
