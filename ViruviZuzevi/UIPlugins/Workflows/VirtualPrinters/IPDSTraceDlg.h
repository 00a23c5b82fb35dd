#pragma once

#include <orvane/managers/IPDSHelper.h>

#include <wx/dataview.h>
#include <wx/dialog.h>

class VirtualPrinterManager;
class VyrDataViewListCtrl;
class wxButton;

/// The rows of the trace dialog: name, date and the hidden trace id. Names and dates sort as text without
/// regard to case; equal ones keep the order in which they came.
class IPDSTraceModel : public wxDataViewListStore
{
public:
    enum Column
    {
        Name,
        Date,
        TraceId
    };

    int Compare(const wxDataViewItem& first, const wxDataViewItem& second, unsigned column,
                bool ascending) const override;
};

/// The server's trace captures, to download as a zip file, play back on the printer or delete.
class IPDSTraceDlg : public wxDialog
{
public:
    IPDSTraceDlg(wxWindow* parent, int id, const wxString& title, VirtualPrinterManager* manager,
                 std::vector<IPDSHelper::TraceInfo> traces);

    VyrDataViewListCtrl* List() const { return m_list; }

private:
    void CreateIPDSTraceListPanel(wxSizer* sizer);
    void UpdateIPDSTraceList();
    int GetSelectedTraceId() const;
    wxString GetSelectedTraceName() const;
    void UpdateButtons();

    void OnDownloadButton(wxCommandEvent& event);
    void OnPlaybackButton(wxCommandEvent& event);
    void OnDeleteButton(wxCommandEvent& event);
    void OnIPDSTraceEntrySelection(wxDataViewEvent& event);

    std::vector<IPDSHelper::TraceInfo> m_traces;
    VyrDataViewListCtrl* m_list = nullptr;
    wxObjectDataPtr<IPDSTraceModel> m_model;
    wxButton* m_download = nullptr;
    wxButton* m_print = nullptr;
    wxButton* m_delete = nullptr;
    VirtualPrinterManager* m_manager;
};
