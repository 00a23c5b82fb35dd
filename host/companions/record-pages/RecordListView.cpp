#include "RecordListView.h"

#include "RecordPages.h"

#include <orvane/appdata/Themer.h>
#include <orvane/managers/RecordListManager.h>

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/translation.h>

#include <algorithm>
#include <vector>

namespace
{

constexpr int ListMargin = 8;
constexpr int HeaderMargin = 8;
/// What a column keeps free beside its widest text, on top of what the toolkit keeps.
constexpr int ColumnRoom = 24;
/// A column of long texts shows their beginnings, so that the others stay in sight.
constexpr int WidestColumn = 480;
/// How many of a column's texts of the most characters are measured.
constexpr size_t MeasuredTexts = 8;

/// The texts of the column with the most characters, the longest first.
std::vector<const wxString*> LongestTexts(const RecordList& records, size_t column)
{
    std::vector<const wxString*> texts;
    for (const auto& row : records.rows)
    {
        if (column < row.size())
            texts.push_back(&row[column]);
    }
    const auto longer = [](const wxString* one, const wxString* other) { return one->length() > other->length(); };
    const size_t measured = std::min(texts.size(), MeasuredTexts);
    std::partial_sort(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(measured), texts.end(), longer);
    texts.resize(measured);
    return texts;
}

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
    // Each column as wide as its title or its widest text, up to a bound, so that a narrow page scrolls sideways
    // only when they do not fit. Only the longest texts of a column are measured: the widest is among them, and a
    // full table would take longer to measure than to show.
    const wxFont titleFont = m_list->GetFont().Bold();
    for (size_t column = 0; column < records.columns.size(); ++column)
    {
        int widest = 0;
        m_list->GetTextExtent(records.columns[column], &widest, nullptr, nullptr, nullptr, &titleFont);
        for (const wxString* text : LongestTexts(records, column))
            widest = std::max(widest, m_list->GetTextExtent(*text).x);
        const int width = std::min(widest + FromDIP(ColumnRoom), FromDIP(WidestColumn));
        m_list->AppendTextColumn(records.columns[column], wxDATAVIEW_CELL_INERT, width);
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
