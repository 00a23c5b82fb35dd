#include "RecordListView.h"

#include "controls/DCToolBar.h"
#include "main/DCUIFeatureInfo.h"
#include "main/MainViews.h"

#include <orvane/appdata/Themer.h>
#include <orvane/managers/RecordListManager.h>

#include <wx/sizer.h>
#include <wx/translation.h>

namespace
{

constexpr int ListMargin = 8;
constexpr int NameColumnWidth = 220;
constexpr int ColumnWidth = 120;

} // namespace

void RecordListView::CreateDefaultView()
{
    SetBackgroundColour(GetTheme().background);
    m_header = new DCToolBar(this);
    m_header->SetHeader(Title(), {});
    m_header->Realize();
    m_list = new wxDataViewListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_header, wxSizerFlags().Expand());
    sizer->Add(m_list, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, FromDIP(ListMargin)));
    SetSizer(sizer);
}

long RecordListView::Populate()
{
    const long managerId = DCUIFeatureInfo::Instance().GetManagerIdForSubTab(GetId());
    const auto* manager = dynamic_cast<RecordListManager*>(m_session->GetFeatureManager(managerId));
    if (!manager)
        return NotFilled;

    const RecordList records = manager->GetRecords();
    m_list->DeleteAllItems();
    m_list->ClearColumns();
    for (const wxString& column : records.columns)
    {
        const int width = m_list->GetColumnCount() == 0 ? NameColumnWidth : ColumnWidth;
        m_list->AppendTextColumn(column, wxDATAVIEW_CELL_INERT, FromDIP(width));
    }
    for (const auto& row : records.rows)
        m_list->AppendItem(wxVector<wxVariant>(row.begin(), row.end()));

    const auto count = static_cast<unsigned>(records.rows.size());
    m_header->SetHeader(Title(), wxString::Format(wxPLURAL("%u entry", "%u entries", count), count));
    return Filled;
}

wxString RecordListView::Title() const
{
    if (GetId() == SubTab::PaperCatalog)
        return wxGetTranslation(PaperCatalogName(*m_session->GetApfDataSource()));
    return DCUIFeatureInfo::Instance().GetSubTabName(GetId());
}
