/*
 * Builds the dialog in which the operator gathers font files before an upload, with a one-column
 * list of paths as the only store while it is open. OnAdd() checks the picked files through
 * LeaveOutBrokenFonts() and puts only whole fonts in the list, while OnRemove() takes one out.
 * Both keep the OK button in step with the list, so an empty list cannot be confirmed. OnOk()
 * copies the list into m_files just before the dialog ends, and GetFileList() hands that copy to
 * the caller.
 */
#include "UIPlugins/Resources/Fonts/DlgDCAddFonts.h"

#include "UIPlugins/Resources/Fonts/FontRules.h"
#include "controls/ReportList/ProfilesListCtrl.h"
#include "controls/ReportList/ProfilesQelListMainWindow.h"
#include "util/DCData.h"
#include "util/Modal.h"
#include "util/OutsideFile.h"

#include <orvane/appdata/Themer.h>
#include <orvane/managers/FontFiles.h>
#include <orvane/ui/ScrollBars.h>

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <climits>

namespace
{

constexpr int Border = 10;
constexpr int ListWidth = 560; // a path of a few folders and a long file name
constexpr int ListHeight = 200;
constexpr int ColumnWidth = 200;

} // namespace

DlgDCAddFonts::DlgDCAddFonts(enumFontType kind, wxWindow* parent, int id, const wxString& title,
                             const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style), m_kind(kind)
{
    SetBackgroundColour(GetTheme("Dialog").background);
    const int border = FromDIP(Border);
    auto* column = new wxBoxSizer(wxVERTICAL);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(new wxStaticText(this, wxID_ANY, _("List of Fonts:")), wxSizerFlags().Bottom());
    top->AddStretchSpacer();
    top->Add(new wxButton(this, AddId, _("Add")));
    top->AddSpacer(border);
    m_remove = new wxButton(this, RemoveId, _("Remove"));
    m_remove->Disable();
    top->Add(m_remove);
    column->Add(top, wxSizerFlags().Expand().Border(wxTOP | wxLEFT | wxRIGHT, border));
    column->AddSpacer(FromDIP(5));

    // Single selection is what lets OnRemove() look for one row only. The header is off because
    // the list has just the path column.
    m_list = new ProfilesListCtrl(this, ListId, wxDefaultPosition, FromDIP(wxSize(ListWidth, ListHeight)),
                                  wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL | wxLC_HRULES | wxBORDER_NONE);
    m_list->InsertColumn(0, {}, wxLIST_FORMAT_LEFT, FromDIP(ColumnWidth));
    // A path longer than the list scrolls it sideways rather than lose its file name; the bar says so.
    KeepScrollBarsInSight(*m_list->GetMainWnd());
    column->Add(m_list, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, border));

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    bottom->AddStretchSpacer();
    m_ok = new wxButton(this, wxID_OK, _("OK"));
    m_ok->Disable();
    bottom->Add(m_ok);
    bottom->AddSpacer(border);
    bottom->Add(new wxButton(this, wxID_CANCEL, _("Cancel")));
    column->Add(bottom, wxSizerFlags().Expand().Border(wxALL, border));
    SetSizerAndFit(column);

    Bind(wxEVT_BUTTON, &DlgDCAddFonts::OnAdd, this, AddId);
    Bind(wxEVT_BUTTON, &DlgDCAddFonts::OnRemove, this, RemoveId);
    Bind(wxEVT_BUTTON, &DlgDCAddFonts::OnOk, this, wxID_OK);
    Bind(wxEVT_LIST_ITEM_SELECTED, &DlgDCAddFonts::OnSelection, this, ListId);
    Bind(wxEVT_LIST_ITEM_DESELECTED, &DlgDCAddFonts::OnSelection, this, ListId);
    Bind(wxEVT_SIZE, &DlgDCAddFonts::OnSize, this);
}

void DlgDCAddFonts::GetFileExts(wxString& filter) const
{
    filter = FontFileFilter(m_kind);
}

wxArrayString DlgDCAddFonts::ListedFiles() const
{
    wxArrayString files;
    for (long row = 0; row < m_list->GetItemCount(); ++row)
        files.push_back(m_list->GetItemText(row, 0));
    return files;
}

// Picked files go in above those already listed, in the order the file dialog gives them: with A
// and B listed, picking C and D shows C, D, A, B.
void DlgDCAddFonts::OnAdd(wxCommandEvent&)
{
    wxString filter;
    GetFileExts(filter);
    wxFileDialog files(this, _("Select Font Files to download"), {}, {}, filter,
                       wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE);
    // The server may go while the file dialog is open, so the data source is asked again before
    // files are read.
    if (RunModal(files) != wxID_OK || !DCData::Instance().IsValidDataSource())
        return;
    wxArrayString paths;
    files.GetPaths(paths);
    const wxArrayString refused = LeaveOutBrokenFonts(paths);
    for (size_t i = 0; i < paths.size(); ++i)
        m_list->InsertItem(static_cast<long>(i), paths[i]);
    FitColumn();
    m_ok->Enable(m_list->GetItemCount() > 0);
    // By now `paths` holds only the kept files, so the sum gives back the number picked: 5 picked
    // with 2 refused leaves 3, and the message speaks of 2 of 5.
    if (!refused.empty())
        ShowError(this, NotAddedMessage(refused, refused.size() + paths.size()), GetTitle());
}

wxArrayString DlgDCAddFonts::LeaveOutBrokenFonts(wxArrayString& paths) const
{
    // The server would refuse these, so the operator hears of them before the upload, and why.
    wxArrayString kept, refused;
    // The lambda fills `kept` and `refused` by reference and they are used right after the call,
    // so it must have ended when the call returns. It touches no window, since it runs off the
    // interface thread.
    RunOffTheInterfaceThread([&] {
        for (const wxString& path : paths)
        {
            const wxString problem = ProblemWithFontFile(m_kind, path, ReadOutsideFileHere(path, LargestFontFile));
            if (problem.empty())
                kept.push_back(path);
            else
                refused.push_back(problem);
        }
    });
    paths = std::move(kept);
    return refused;
}

void DlgDCAddFonts::OnSelection(wxListEvent& event)
{
    event.Skip();
    m_remove->Enable(m_list->GetSelectedItemCount() > 0);
}

void DlgDCAddFonts::OnRemove(wxCommandEvent&)
{
    // OnRemove() may be left without a selection after the deletion, so both buttons are set from
    // what the list then holds.
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row != -1)
        m_list->DeleteItem(row);
    FitColumn();
    const bool empty = m_list->GetItemCount() == 0;
    m_remove->Enable(!empty && m_list->GetSelectedItemCount() > 0);
    m_ok->Enable(!empty);
}

// m_files is filled here alone, which is why it stays empty after Cancel. Skip() lets wxDialog's
// own handling of wxID_OK go on and end the dialog.
void DlgDCAddFonts::OnOk(wxCommandEvent& event)
{
    m_files = ListedFiles();
    event.Skip();
}

// Called after each change of the rows and on resizing. The column is never set narrower than
// ColumnWidth, also when the list is empty.
void DlgDCAddFonts::FitColumn()
{
    // As wide as the longest path; the list widens it to its own width where it has more room.
    m_list->SetColumnWidth(0, std::max(m_list->GetFirstLayoutWidth(0, INT_MAX), FromDIP(ColumnWidth)));
}

void DlgDCAddFonts::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (m_list)
        FitColumn();
}
