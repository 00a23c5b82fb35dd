#include "RecordListView.h"

#include "RecordPages.h"

#include <orvane/appdata/Themer.h>
#include <orvane/managers/RecordListManager.h>

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/translation.h>

namespace
{

constexpr int ListMargin = 8;
constexpr int HeaderMargin = 8;
constexpr int NameColumnWidth = 220;
constexpr int ColumnWidth = 120;

} // namespace

void RecordListView::CreateDefaultView()
{
    SetBackgroundColour(GetTheme().background);
    m_title = new wxStaticText(this, wxID_ANY, Title());
    m_title->SetFont(m_title->GetFont().Bold());
    m_count = new wxStaticText(this, wxID_ANY, wxString());
    m_count->SetForegroundColour(GetTheme().secondaryText);
    m_list = new wxDataViewListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);

    auto* header = new wxBoxSizer(wxHORIZONTAL);
    header->Add(m_title, wxSizerFlags().CentreVertical());
    header->AddSpacer(FromDIP(HeaderMargin));
    header->Add(m_count, wxSizerFlags().CentreVertical());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(header, wxSizerFlags().Expand().Border(wxALL, FromDIP(HeaderMargin)));
    sizer->Add(m_list, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, FromDIP(ListMargin)));
    SetSizer(sizer);
}

long RecordListView::Populate()
{
    const auto* manager = dynamic_cast<RecordListManager*>(m_session->GetFeatureManager(OwnPage().managerId));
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
    m_title->SetLabel(Title());
    m_count->SetLabel(wxString::Format(wxPLURAL("%u entry", "%u entries", count), count));
    Layout();
    return Filled;
}

wxString RecordListView::Title() const
{
    return wxGetTranslation(OwnPage().title(*m_session->GetApfDataSource()));
}
