#include "UIPlugins/Workflows/VirtualPrinters/IPDSTraceDlg.h"

#include "main/VyrDataViewListCtrl.h"
#include "util/Modal.h"
#include "util/Refusal.h"

#include <orvane/appdata/Logger.h>
#include <orvane/appdata/Themer.h>
#include <orvane/managers/VirtualPrinterManager.h>

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

constexpr int ListWidth = 480;
constexpr int ListHeight = 220;
constexpr int NameWidth = 335;
constexpr int DateWidth = 141;
constexpr int Margin = 20;
constexpr int SmallGap = 10;
constexpr int BottomGap = 15;

} // namespace

int IPDSTraceModel::Compare(const wxDataViewItem& first, const wxDataViewItem& second, unsigned column,
                            bool ascending) const
{
    wxVariant a, b;
    GetValue(a, first, column);
    GetValue(b, second, column);
    if (a.GetType() != "string")
        return wxDataViewListStore::Compare(first, second, column, ascending);
    if (!ascending)
        std::swap(a, b);
    if (const int order = a.GetString().CmpNoCase(b.GetString()); order != 0)
        return order;
    const auto id = [](const wxDataViewItem& item) { return reinterpret_cast<wxUIntPtr>(item.GetID()); };
    const long difference = static_cast<long>(id(first)) - static_cast<long>(id(second));
    return ascending ? difference : -difference;
}

IPDSTraceDlg::IPDSTraceDlg(wxWindow* parent, int id, const wxString& title, VirtualPrinterManager* manager,
                           std::vector<IPDSHelper::TraceInfo> traces)
    : wxDialog(parent, id, title), m_traces(std::move(traces)), m_model(new IPDSTraceModel),
      m_manager(manager)
{
    const wxBusyCursor busy;
    const Theme& theme = GetTheme();
    SetBackgroundColour(theme.background);
    auto* content = new wxBoxSizer(wxVERTICAL);
    content->AddSpacer(FromDIP(Margin));
    auto* caption = new wxStaticText(this, wxID_ANY, _("Select Trace Capture File"));
    caption->SetFont(theme.textFont);
    caption->SetForegroundColour(theme.text);
    content->Add(caption, wxSizerFlags().Expand());
    content->AddSpacer(FromDIP(SmallGap));
    CreateIPDSTraceListPanel(content);
    UpdateIPDSTraceList();

    m_download = new wxButton(this, wxID_ANY, _("Download"));
    m_print = new wxButton(this, wxID_ANY, _("Print"));
    m_delete = new wxButton(this, wxID_ANY, _("Delete"));
    for (wxButton* button : {m_download, m_print, m_delete})
        button->Disable();
    m_download->Bind(wxEVT_BUTTON, &IPDSTraceDlg::OnDownloadButton, this);
    m_print->Bind(wxEVT_BUTTON, &IPDSTraceDlg::OnPlaybackButton, this);
    m_delete->Bind(wxEVT_BUTTON, &IPDSTraceDlg::OnDeleteButton, this);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(m_download);
    buttons->AddStretchSpacer();
    buttons->Add(m_print);
    buttons->Add(m_delete, wxSizerFlags().Border(wxLEFT, FromDIP(SmallGap)));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(content, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, FromDIP(Margin)));
    column->Add(buttons, wxSizerFlags().Expand().Border(wxTOP | wxLEFT | wxRIGHT, FromDIP(Margin)));
    column->AddSpacer(FromDIP(SmallGap));
    column->AddSpacer(FromDIP(BottomGap));
    UpdateButtons();
    SetSizerAndFit(column);
    Centre();
}

void IPDSTraceDlg::CreateIPDSTraceListPanel(wxSizer* sizer)
{
    m_list = new VyrDataViewListCtrl(
        this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(ListWidth, ListHeight)),
        wxBORDER_THEME | wxDV_HORIZ_RULES | wxDV_VERT_RULES | wxDV_ROW_LINES | wxDV_MULTIPLE,
        wxDefaultValidator, "Trace captures");
    m_list->AssociateModel(m_model.get());
    m_list->AppendTextColumn(_("Name"), wxDATAVIEW_CELL_INERT, FromDIP(NameWidth), wxALIGN_LEFT,
                             wxDATAVIEW_COL_SORTABLE);
    m_list->AppendTextColumn(_("Date"), wxDATAVIEW_CELL_INERT, FromDIP(DateWidth), wxALIGN_LEFT,
                             wxDATAVIEW_COL_SORTABLE);
    m_list->AppendTextColumn("TraceID", wxDATAVIEW_CELL_INERT, 0, wxALIGN_LEFT, wxDATAVIEW_COL_HIDDEN);
    m_list->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, &IPDSTraceDlg::OnIPDSTraceEntrySelection, this);
    sizer->Add(m_list, wxSizerFlags().Expand().Border(wxTOP | wxBOTTOM, 0));
}

void IPDSTraceDlg::UpdateIPDSTraceList()
{
    if (m_traces.empty())
    {
        ORVANE_LOG(Info) << "There are no trace entries in the server";
        return;
    }
    for (const IPDSHelper::TraceInfo& trace : m_traces)
    {
        wxVector<wxVariant> row;
        row.push_back(trace.name);
        row.push_back(trace.date);
        row.push_back(wxString::Format("%d", trace.id));
        m_model->AppendItem(row);
    }
}

int IPDSTraceDlg::GetSelectedTraceId() const
{
    wxVariant value;
    m_model->GetValue(value, m_list->GetSelection(), IPDSTraceModel::TraceId);
    long id = 0;
    value.GetString().ToLong(&id);
    return static_cast<int>(id);
}

wxString IPDSTraceDlg::GetSelectedTraceName() const
{
    wxVariant value;
    m_model->GetValue(value, m_list->GetSelection(), IPDSTraceModel::Name);
    return value.GetString();
}

void IPDSTraceDlg::UpdateButtons()
{
    const bool one = m_list->GetSelectedItemsCount() == 1;
    for (wxButton* button : {m_download, m_print, m_delete})
    {
        if (button)
            button->Enable(one);
    }
}

void IPDSTraceDlg::OnIPDSTraceEntrySelection(wxDataViewEvent& event)
{
    UpdateButtons();
    event.Skip();
}

void IPDSTraceDlg::OnDownloadButton(wxCommandEvent&)
{
    wxFileDialog dialog(this, _("Download"), {}, GetSelectedTraceName().BeforeFirst('.'),
                        _("Zip files(*.zip)|*.zip"), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (RunModal(dialog) != wxID_OK)
        return;
    // The capture is read from the server, which may refuse it, as while another operator holds its file.
    const wxString notSaved = wxString::Format(_("The trace capture %s could not be saved."), GetSelectedTraceName());
    const auto saved = AnswerUnlessRefused(this, notSaved, GetTitle(), [&] {
        return m_manager->GetIPDSHelper().DownloadTrace(GetSelectedTraceId(), dialog.GetPath());
    });
    if (saved && !*saved)
    {
        ORVANE_LOG(Error) << "IPDSHelper->DownloadTrace failed";
        ShowError(this, notSaved, GetTitle());
    }
}

void IPDSTraceDlg::OnPlaybackButton(wxCommandEvent&)
{
    const wxString notPrinted =
        wxString::Format(_("The server did not print the trace capture %s."), GetSelectedTraceName());
    const auto printed = AnswerUnlessRefused(
        this, notPrinted, GetTitle(), [&] { return m_manager->GetIPDSHelper().PlaybackTrace(GetSelectedTraceId()); });
    if (printed && !*printed)
    {
        ORVANE_LOG(Error) << "IPDSHelper->PlaybackTrace failed";
        ShowError(this, notPrinted, GetTitle());
    }
}

void IPDSTraceDlg::OnDeleteButton(wxCommandEvent&)
{
    if (!Confirm(this, _("Are you sure you want to delete this Trace Capture File?"), _("Delete Trace"),
                 wxICON_WARNING))
        return;
    if (!m_manager->GetIPDSHelper().DeleteTrace(GetSelectedTraceId()))
    {
        ORVANE_LOG(Error) << "IPDSHelper->DeleteTrace failed";
        ShowError(
            this,
            wxString::Format(_("The server did not delete the trace capture %s."), GetSelectedTraceName()),
            GetTitle());
        return;
    }
    m_model->DeleteItem(m_model->GetRow(m_list->GetSelection()));
    if (m_model->GetCount() > 0)
        m_list->Select(m_model->GetItem(0));
    UpdateButtons();
}
