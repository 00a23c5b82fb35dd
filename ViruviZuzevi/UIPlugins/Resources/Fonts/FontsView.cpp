/*
 * Shows the server's fonts in one or two lists and carries out the operator's commands on them.
 * The fonts manager holds the fonts and their sort order; RefreshFontList() copies them into a
 * page, and commands find a font again by its name, never by a stored row. Initialize() fetches
 * the manager, CreateDefaultView() builds the pages, Populate() fills them and starts listening
 * for changes, and OnLeaving() undoes that. Uploads run in a FontsDownloadThread while
 * StartFontsDownload() waits in a modal dialog, whose event loop delivers the worker's events.
 */
#include "UIPlugins/Resources/Fonts/FontsView.h"

#include "UIPlugins/Resources/Fonts/DlgDCAddFonts.h"
#include "UIPlugins/Resources/Fonts/FontFileDropTarget.h"
#include "UIPlugins/Resources/Fonts/FontRules.h"
#include "UIPlugins/Resources/Fonts/FontsDownloadThread.h"
#include "controls/CustomProgressDialog.h"
#include "controls/DCToolBar.h"
#include "controls/DCToolButton.h"
#include "controls/ReportList/ProfilesListCtrl.h"
#include "main/ServerFeatureKeys.h"
#include "util/DCData.h"
#include "util/HostRequest.h"
#include "util/LocalPrint.h"
#include "util/Modal.h"

#include <orvane/appdata/Analytics.h>
#include <orvane/appdata/Themer.h>
#include <orvane/framework/DataSource.h>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/radiobut.h>
#include <wx/simplebook.h>
#include <wx/utils.h>

#include <map>
#include <set>

wxDEFINE_EVENT(wxEVT_REFRESHPAGE, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_CLOSEPROGRESSDLG, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_UPDATEPROGRESSDLG, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_FONTNOTADDED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_FONTS_COLUMN_SORT, wxCommandEvent);

namespace
{

// Must match the column order that CWndFontsTab sets up; the type stands in the next column.
constexpr int NameColumn = 1;
/// After each deleted font, as the server has always been given; the window goes on drawing meanwhile.
constexpr std::chrono::milliseconds DeletePause(1000);
constexpr int BackupMode = 1;
constexpr int RestoreMode = 2;
constexpr int FontsCategory = 2;
constexpr int Answered = 0;

/// The row that shows the font of that very name; -1 for none.
long RowOf(const ProfilesListCtrl& list, const wxString& name)
{
    for (long row = 0; row < list.GetItemCount(); ++row)
    {
        if (list.GetItemText(row, NameColumn) == name)
            return row;
    }
    return -1;
}

} // namespace

FontsView::FontsView(enumViewState state, Session* session, const wxString&, wxWindow* parent, int id)
    : AbstractFeatureView(state, session, parent, id)
{
    Bind(wxEVT_PAINT, &FontsView::OnPaint, this);
    Bind(wxEVT_LIST_ITEM_SELECTED, &FontsView::OnListItemSelected, this, ListId);
    Bind(wxEVT_LIST_ITEM_DESELECTED, &FontsView::OnListItemSelected, this, ListId);
    Bind(wxEVT_MENU, &FontsView::OnButtonRefresh, this, RefreshId);
    Bind(wxEVT_MENU, &FontsView::OnButtonAdd, this, AddId);
    // The tool button, the context menu and the Delete key have ids of their own but share one
    // handler, which tests the tool button's state, so none of them gets round a disabled Delete.
    Bind(wxEVT_MENU, &FontsView::OnButtonDelete, this, DeleteId);
    Bind(wxEVT_MENU, &FontsView::OnButtonDelete, this, ContextDeleteId);
    Bind(wxEVT_MENU, &FontsView::OnButtonDelete, this, wxID_DELETE);
    Bind(wxEVT_MENU, &FontsView::OnButtonPrint, this, PrintId);
    Bind(wxEVT_MENU, &FontsView::OnButtonBackup, this, BackupId);
    Bind(wxEVT_MENU, &FontsView::OnButtonRestore, this, RestoreId);
    Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, &FontsView::OnPageSelectionChanged, this);
    Bind(wxEVT_REFRESHPAGE, &FontsView::OnRefreshPage, this);
    Bind(wxEVT_CLOSEPROGRESSDLG, &FontsView::OnCloseProgress, this);
    Bind(wxEVT_UPDATEPROGRESSDLG, &FontsView::OnUpdateProgress, this);
    Bind(wxEVT_FONTNOTADDED, &FontsView::OnFontNotAdded, this);
    Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &FontsView::OnItemRightClick, this, ListId);
    Bind(wxEVT_LIST_COL_CLICK, &FontsView::OnColumnClick, this, ListId);
    Bind(wxEVT_FONTS_COLUMN_SORT, &FontsView::OnSort, this);
    // This binds a range of ids, so the PostScript id must not be greater than the PCL id.
    Bind(wxEVT_RADIOBUTTON, &FontsView::OnRadioButton, this, PostScriptRadioId, PclRadioId);
    Bind(wxEVT_LIST_KEY_DOWN, &FontsView::OnSelectByTyping, this);
    Bind(wxEVT_SIZE, &FontsView::OnSize, this);
}

FontsView::~FontsView() = default;

void FontsView::Initialize()
{
    if (IsInitialized())
        return;
    // CreateDefaultView() asks the manager whether PCL is supported, so the manager is fetched
    // before the base class does its part.
    m_manager = m_session->Get<FontsManager>();
    const wxBusyCursor busy;
    AbstractFeatureView::Initialize();
    Layout();
    // A read-only view gets no drop target, so files dragged over it are not offered to it at all.
    if (!IsReadOnly())
        SetDropTarget(new FontFileDropTarget(this));
    // Turns the Delete key into the wxID_DELETE command that the constructor bound to
    // OnButtonDelete().
    wxAcceleratorEntry deleteKey(wxACCEL_NORMAL, WXK_DELETE, wxID_DELETE);
    SetAcceleratorTable(wxAcceleratorTable(1, &deleteKey));
}

void FontsView::CreateDefaultView()
{
    const Theme& theme = GetTheme();
    SetBackgroundColour(theme.background);
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The tool bar comes before the pages, because OnPageSelectionChanged() uses its buttons
    // without testing that they exist.
    AddToolBar(*column);

    auto* rowPanel = new wxPanel(this);
    rowPanel->SetForegroundColour(theme.text);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    rowPanel->SetSizer(row);
    column->Add(rowPanel, wxSizerFlags().Expand());
    const int gap = FromDIP(10);
    // With PCL there are two radio buttons over a book of two pages, otherwise a plain label over
    // one page. Exactly one of m_book and m_singlePage is set from here on, and the other methods
    // tell the layouts apart by that.
    if (m_manager && m_manager->IsPCLSupported())
    {
        m_postScriptRadio = new wxRadioButton(rowPanel, PostScriptRadioId, _("PS Fonts"), wxDefaultPosition,
                                              wxDefaultSize, wxRB_GROUP);
        m_pclRadio = new wxRadioButton(rowPanel, PclRadioId, _("PCL Fonts"));
        row->Add(m_postScriptRadio, wxSizerFlags().Border(wxALL, gap));
        row->Add(m_pclRadio, wxSizerFlags().Border(wxALL, gap));
        auto* separator = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 1));
        separator->SetBackgroundColour(theme.line);
        column->Add(separator, wxSizerFlags().Expand());

        m_book = new wxSimplebook(this);
        // The page order carries meaning: KindOfPage() takes index 1 as PCL, and OnRadioButton()
        // selects by the same numbers.
        m_book->AddPage(new CWndFontsTab(m_book), _("PS Fonts"), true);
        m_book->AddPage(new CWndFontsTab(m_book), _("PCL Fonts"));
        m_postScriptRadio->SetValue(true);
        column->Add(m_book, wxSizerFlags(1).Expand());
    }
    else
    {
        auto* label = new wxStaticText(rowPanel, PostScriptRadioId, _("PS Fonts"));
        label->SetFont(theme.headingFont);
        row->Add(label, wxSizerFlags().Border(wxALL, gap));
        m_singlePage = new CWndFontsTab(this);
        column->Add(m_singlePage, wxSizerFlags(1).Expand());
    }
    SetSizer(column);
}

void FontsView::AddToolBar(wxSizer& column)
{
    m_toolBar = new DCToolBar(this);
    m_toolBar->SetName(GetName());
    const struct
    {
        int id;
        wxString label;
        const char* name;
        enumButtonType picture;
    } buttons[] = {{RefreshId, _("Refresh"), "Refresh", enumButtonType::Refresh},
                   {AddId, _("Add New..."), "Add New", enumButtonType::New},
                   {DeleteId, _("Delete"), "Delete", enumButtonType::Delete},
                   {PrintId, _("Print"), "Print", enumButtonType::Print},
                   {BackupId, _("Backup..."), "Backup", enumButtonType::Backup},
                   {RestoreId, _("Restore..."), "Restore", enumButtonType::Restore}};
    for (const auto& button : buttons)
        m_toolBar->AddButton(button.id, button.label, button.name, button.picture);
    for (const int changes : {AddId, DeleteId, RestoreId})
        m_toolBar->GiveWayLast(GetButton(changes));
    m_toolBar->Realize();
    // Starts disabled, as nothing is selected yet; UpdateDeleteButton() enables it once the
    // selection allows.
    GetButton(DeleteId)->Disable();
    column.Add(m_toolBar, wxSizerFlags().Expand().Border(wxBOTTOM, 1));
}

// Null before the tool bar exists and for an id that belongs to no DCToolButton.
DCToolButton* FontsView::GetButton(int id) const
{
    return m_toolBar ? dynamic_cast<DCToolButton*>(m_toolBar->FindWindow(id)) : nullptr;
}

// Without a book only index 0 has a page. The cast is sound because CreateDefaultView() puts
// nothing but CWndFontsTab pages in the book.
FontsView::CWndFontsTab* FontsView::GetPage(int pageIndex) const
{
    if (m_singlePage)
        return pageIndex == 0 ? m_singlePage : nullptr;
    if (!m_book || pageIndex < 0 || pageIndex >= static_cast<int>(m_book->GetPageCount()))
        return nullptr;
    return static_cast<CWndFontsTab*>(m_book->GetPage(pageIndex));
}

int FontsView::GetShownPage() const
{
    return m_book ? m_book->GetSelection() : 0;
}

enumFontType FontsView::KindOfShownPage() const
{
    return KindOfPage(GetShownPage());
}

// This asks the session's feature list, while the choice between one and two pages asks the
// manager. A PCL page can therefore be shown to which no fonts can be added.
bool FontsView::IsPclCapable() const
{
    return m_session->GetServerFeatureList()->IsEnabled(SERVER_FEATURE_KEY_PCL_FONTS_SUPPORT);
}

// Leaves the view as it is and answers NotFilled while the manager is missing or not initialized.
long FontsView::Populate()
{
    if (!m_manager || m_manager->GetState() == FeatureManagerAbstract::NotInitialized)
        return NotFilled;

    // The order matters: first all four commands follow the read-only state, then Backup and
    // Restore are taken back where the server lacks them, and last Add gets its stricter rule for
    // the shown page.
    for (int id : {AddId, PrintId, BackupId, RestoreId})
        GetButton(id)->Enable(!IsReadOnly());
    if (IsReadOnly())
        GetButton(DeleteId)->Disable();
    else if (!m_manager->IsBackupRestoreSupported())
    {
        GetButton(BackupId)->Disable();
        GetButton(RestoreId)->Disable();
    }
    GetButton(AddId)->Enable(CanAddFont());
    // Page 1 is filled first where there is a book, then page 0; without a book the loop runs for
    // page 0 alone.
    for (int page = m_book ? 1 : 0; page >= 0; --page)
        RefreshFontList(page, false);
    UpdateDeleteButton();
    Layout();
    // Listening starts after the first fill, and OnLeaving() ends it.
    m_changes.Listen(m_manager, *this, [this](NoPayload) { OnFontsChanged(); });
    return Filled;
}

// Fills both lists from what the manager already holds, without asking it to reload.
void FontsView::OnFontsChanged()
{
    if (!m_manager)
        return;
    for (int page = m_book ? 1 : 0; page >= 0; --page)
        RefreshFontList(page, false);
    UpdateDeleteButton();
}

bool FontsView::OnLeaving()
{
    // Withdrawn before the lists are emptied, so that no notice of a change fills them again after
    // the view is left.
    m_changes.Withdraw();
    for (int page = m_book ? 1 : 0; page >= 0; --page)
        ClearFontList(page);
    return true;
}

void FontsView::ClearFontList(int pageIndex)
{
    if (CWndFontsTab* page = GetPage(pageIndex))
        page->List().DeleteAllItems();
}

// Rebuilds one page from the manager and keeps the selection by name and the scroll position by
// row. With `reload` the manager first reads the fonts of this kind anew; otherwise its present
// list is used.
void FontsView::RefreshFontList(int pageIndex, bool reload)
{
    CWndFontsTab* page = GetPage(pageIndex);
    if (!page || !m_manager)
        return;
    ProfilesListCtrl& list = page->List();
    // The fonts are known by name: those that are still on the server stay selected.
    std::set<wxString> selected;
    // Selection and top row are read before DeleteAllItems(), which loses both.
    for (long row = list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = list.GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        selected.insert(list.GetItemText(row, NameColumn));
    const long topRow = list.GetItemCount() > 0 ? list.GetTopItem() : 0;
    list.DeleteAllItems();
    const enumFontType kind = KindOfPage(pageIndex);
    if (reload)
        m_manager->ReInitialize(kind);

    const std::vector<stFontType> fonts = m_manager->GetFonts(kind);
    // A list holds a few formats: each is translated once, not once a row.
    std::map<int, wxString> formats;
    for (const stFontType& font : fonts)
    {
        // Image 0 is the lock that CWndFontsTab put in the image list.
        const long row = list.InsertItem(list.GetItemCount(), font.locked ? 0 : ListImage::None);
        list.SetItem(row, NameColumn, font.name);
        // try_emplace() adds an empty text for a format met for the first time, and `added` tells
        // that it still has to be filled.
        auto [format, added] = formats.try_emplace(font.format);
        if (added)
            format->second = GetFontTypeString(font.format);
        list.SetItem(row, NameColumn + 1, format->second);
        if (selected.contains(font.name))
            list.SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
    // Read before the fallback below selects row 0, so that a default selection does not count as
    // one to scroll to.
    const long firstSelected = list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (!fonts.empty() && firstSelected == -1)
        list.SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    if (firstSelected != -1)
    {
        // The rows stay where the operator had them, with the selection in sight.
        list.EnsureVisible(std::min<long>(topRow, list.GetItemCount() - 1));
        list.EnsureVisible(firstSelected);
    }

    bool sorted = false;
    bool ascending = true;
    // The manager has already put the fonts in order; the list is only told which column and
    // direction to mark.
    m_manager->GetSortInfo(kind, sorted, ascending);
    if (sorted)
        list.SetSortingColumn(NameColumn, ascending, false);
    // The other kind's list is filled too, behind its radio button: focus given to a list out of sight is taken
    // away again by the toolkit, which then complains that it never had it.
    if (pageIndex == GetShownPage())
        list.SetFocus();
    list.Refresh();
}

// Gives one entry for each selected row of the shown page. A font that the manager no longer knows
// stays in as an empty entry rather than being left out, because CanDeleteFonts() must count it as
// locked.
std::vector<std::optional<stFontType>> FontsView::SelectedFonts() const
{
    std::vector<std::optional<stFontType>> fonts;
    const CWndFontsTab* page = GetPage(GetShownPage());
    if (!page || !m_manager)
        return fonts;
    const ProfilesListCtrl& list = page->List();
    for (long row = list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = list.GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    {
        stFontType font;
        const bool found = m_manager->GetFontInfo(KindOfShownPage(), list.GetItemText(row, NameColumn), font);
        fonts.push_back(found ? std::optional(font) : std::nullopt);
    }
    return fonts;
}

// Reads the names from the list alone, so it also gives those of fonts that the manager no longer
// has.
wxArrayString FontsView::SelectedNames() const
{
    wxArrayString names;
    const CWndFontsTab* page = GetPage(GetShownPage());
    if (!page)
        return names;
    const ProfilesListCtrl& list = page->List();
    for (long row = list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = list.GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        names.push_back(list.GetItemText(row, NameColumn));
    return names;
}

// Empty both when nothing is selected and when the first selected font is unknown to the manager.
std::optional<stFontType> FontsView::GetSelectedItemData() const
{
    const auto fonts = SelectedFonts();
    return fonts.empty() ? std::nullopt : fonts.front();
}

void FontsView::UpdateDeleteButton()
{
    const auto fonts = SelectedFonts();
    // With nothing selected, the button keeps its state; pressing it then does nothing.
    if (!fonts.empty() && GetButton(DeleteId))
        GetButton(DeleteId)->Enable(CanDeleteFonts(IsReadOnly(), KindOfShownPage(), fonts));
}

wxString FontsView::GetFontTypeString(int format)
{
    return FontFormatText(format);
}

bool FontsView::CanAddFont() const
{
    return CanAddFonts(IsReadOnly(), KindOfShownPage(), IsPclCapable());
}

// The position does not matter: the whole view takes files whenever the shown page takes fonts.
bool FontsView::CanDropFiles(wxCoord, wxCoord) const
{
    return CanAddFont();
}

// The rule is tested again at the drop, as it may have changed since the drag was last over the
// view. True means that the files were taken up, not that each of them was added.
bool FontsView::OnDropFiles(wxCoord, wxCoord, const wxArrayString& files)
{
    if (!CanAddFont() || files.empty())
        return false;
    StartFontsDownload(files);
    return true;
}

void FontsView::OnPaint(wxPaintEvent&)
{
    // A paint handler has to create a wxPaintDC even if it draws little, since that is what marks
    // the area as painted on some platforms.
    wxPaintDC dc(this);
    dc.SetBackground(wxBrush(GetTheme().background));
    dc.Clear();
}

void FontsView::OnListItemSelected(wxListEvent& event)
{
    event.Skip();
    UpdateDeleteButton();
}

// Asks the manager to read the fonts again, unlike OnFontsChanged(), and does so for the shown
// page only.
void FontsView::OnButtonRefresh(wxCommandEvent&)
{
    RefreshFontList(GetShownPage(), true);
    UpdateDeleteButton();
}

void FontsView::OnButtonAdd(wxCommandEvent&)
{
    if (!CanAddFont())
        return;
    // Taken before the dialog opens, as the dialog checks its files against this kind.
    const enumFontType kind = KindOfShownPage();
    DlgDCAddFonts dialog(kind, this, DialogId::Level1, _("Add Fonts"));
    dialog.SetMinSize(FromDIP(wxSize(350, 200)));
    dialog.CentreOnParent();
    // wxID_ABORT is the end that comes when the server went. After Cancel the file list is empty,
    // so the test below covers that case.
    if (RunModal(dialog) == wxID_ABORT)
        return;
    wxArrayString files;
    dialog.GetFileList(files);
    if (files.empty())
        return;

    Analytics::Action("Add Font", {{"type", kind == PCL_FONT ? "PCL" : "PS"},
                                   {"numberOfFiles", wxString::Format("%zu", files.size())},
                                   {"fileExtensions", FileExtensions(files)}});
    StartFontsDownload(files);
}

// Runs one upload from start to end and returns when the progress dialog has closed: 1 if the
// worker was started, 0 if not. The files get the kind of the page shown now.
int FontsView::StartFontsDownload(const wxArrayString& files)
{
    CustomProgressDialog progress(_("Add Fonts"), this);
    progress.CentreOnParent();
    // A new number for each upload makes events still queued from an earlier one fall through in
    // ProgressOf().
    ++m_upload;
    m_notAdded.clear();
    // The dialog is the view's only while this upload runs: a late event of the worker finds none.
    m_progress = &progress;
    // Clears m_progress on the early return as well, so it never points to a dialog that is gone.
    // It is declared before the worker and so is destroyed after it.
    const struct Borrowed
    {
        CustomProgressDialog*& progress;
        ~Borrowed() { progress = nullptr; }
    } borrowed{m_progress};

    WorkerPtr<FontsDownloadThread> worker(
        new FontsDownloadThread(m_session->GetApfDataSource(), this, &progress, KindOfShownPage(), files));
    if (worker->Create() != wxTHREAD_NO_ERROR || worker->Run() != wxTHREAD_NO_ERROR)
    {
        ShowError(this, _("Unable to start Fonts download thread."), wxTheApp->GetAppDisplayName());
        return 0;
    }
    // The worker's updates and failures are handled inside this modal loop, and OnCloseProgress()
    // ends it.
    const int answer = RunModal(progress);
    // The worker's last events come after the dialog's end; it is stopped before the dialog goes.
    worker.reset();
    m_progress = nullptr;
    // The problems are shown together, after the upload, rather than one box for each file. None
    // are shown when the server went.
    if (answer != wxID_ABORT && !m_notAdded.empty())
        ShowError(this, NotAddedMessage(m_notAdded, files.size()), _("Add Fonts"));
    return 1;
}

// Event 3 that arrives while upload 4 runs finds no dialog. After an upload m_progress is null, so
// its own late events find none either.
CustomProgressDialog* FontsView::ProgressOf(const wxCommandEvent& event) const
{
    return event.GetExtraLong() == m_upload ? m_progress : nullptr;
}

void FontsView::OnUpdateProgress(wxCommandEvent& event)
{
    if (CustomProgressDialog* progress = ProgressOf(event))
        progress->Update(event.GetInt(), event.GetString());
}

// EndModal() may only be called on a dialog that is still modal, and the operator's cancel may
// have ended it already.
void FontsView::OnCloseProgress(wxCommandEvent& event)
{
    CustomProgressDialog* progress = ProgressOf(event);
    if (progress && progress->IsModal())
        progress->EndModal(wxID_OK);
}

// The text is kept for the one message at the end. An event of another upload is dropped, so that
// its files are not counted with these.
void FontsView::OnFontNotAdded(wxCommandEvent& event)
{
    if (ProgressOf(event))
        m_notAdded.push_back(event.GetString());
}

// Takes the event without comparing upload numbers, as it comes after the progress dialog has
// closed and reloading the shown page fits any upload.
void FontsView::OnRefreshPage(wxCommandEvent&)
{
    RefreshFontList(GetShownPage(), true);
    UpdateDeleteButton();
}

// Deletes the chosen fonts one by one after a question. The work goes by name throughout, because
// rows shift with each deletion and the list may be filled again during the pauses.
void FontsView::OnButtonDelete(wxCommandEvent&)
{
    const CWndFontsTab* page = GetPage(GetShownPage());
    if (!GetButton(DeleteId)->IsEnabled() || !page || page->List().GetSelectedItemCount() == 0 || !m_manager)
        return;
    // The names are taken before the question: the list may be filled again while it is open, and only the
    // fonts that the operator chose are deleted.
    const wxArrayString names = SelectedNames();
    const int answer = ShowMessage(this, _("Do you want to delete the selected font(s)?"),
                                   wxTheApp->GetAppDisplayName(), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
    // The server may have gone while the question was open, in which case there is nothing left to
    // delete from.
    if (answer == wxID_ABORT || !DCData::Instance().IsValidDataSource())
        return;
    ProfilesListCtrl& list = page->List();
    if (answer != wxID_YES)
    {
        list.SetFocus();
        return;
    }

    // Each font is tried once, and only a deleted one leaves the list.
    const enumFontType kind = KindOfShownPage();
    wxArrayString refused;
    long lastRemoved = 0;
    for (const wxString& name : names)
    {
        stFontType font;
        // The font is looked up again just before its deletion, since it may have gone or become
        // locked after the names were taken. The tests run from left to right, so DeleteFont() is
        // reached only for a known, unlocked font.
        if (!m_manager->GetFontInfo(kind, name, font) || font.locked ||
            m_manager->DeleteFont(kind, name) != 0)
        {
            refused.push_back(name);
            continue;
        }
        PauseResponsively(DeletePause);
        // A list filled again during the pause may have lost the row already; RowOf() then gives
        // -1 and there is nothing to remove.
        lastRemoved = RowOf(list, name);
        if (lastRemoved != -1)
            list.DeleteItem(lastRemoved);
    }
    if (!refused.empty())
    {
        ReportNotDeleted(kind, refused);
        if (!DCData::Instance().IsValidDataSource())
            return;
        // The list shows what the server holds now, keeping the fonts that are still selected.
        RefreshFontList(GetShownPage(), false);
    }
    else if (list.GetItemCount() > 0)
    {
        // Selects the row that moved into the place of the last deleted one. After deleting row 4
        // of 5, 4 rows are left and min(4, 3) picks row 3; a -1 from RowOf() becomes row 0.
        const long row = std::min<long>(std::max(lastRemoved, 0L), list.GetItemCount() - 1);
        list.SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                          wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }
    list.SetFocus();
    UpdateDeleteButton();
}

// Sorts the refused names into those the server no longer has and those it still holds, and tells
// both in one message. Locked fonts land in the second group.
void FontsView::ReportNotDeleted(enumFontType kind, const wxArrayString& refused)
{
    // Another client may have deleted a font, or restored a set without it, since the list was filled.
    m_manager->ReInitialize(kind);
    wxArrayString gone;
    wxArrayString kept;
    for (const wxString& name : refused)
    {
        stFontType font;
        (m_manager->GetFontInfo(kind, name, font) ? kept : gone).push_back(name);
    }
    wxString message;
    if (!gone.empty())
        message = wxString::Format(
            wxPLURAL("This font could not be deleted, as it is no longer on the server:\n%s",
                     "These fonts could not be deleted, as they are no longer on the server:\n%s", gone.size()),
            wxJoin(gone, '\n', 0));
    if (!gone.empty() && !kept.empty())
        message += "\n\n";
    if (!kept.empty())
        message += wxString::Format(_("These fonts could not be deleted:\n%s"), wxJoin(kept, '\n', 0));
    ShowError(this, message, wxTheApp->GetAppDisplayName());
}

// Prints all fonts of the shown kind in the manager's order, whatever is selected.
void FontsView::OnButtonPrint(wxCommandEvent&)
{
    if (!m_manager)
        return;
    const enumFontType kind = KindOfShownPage();
    wxArrayString names;
    for (const stFontType& font : m_manager->GetFonts(kind))
        names.push_back(font.name);
    WritePrintData(kind == PCL_FONT ? _("PCL") : _("PostScript"),
                   kind == PCL_FONT ? _("PCL Font List") : _("PostScript Font List"), names);
}

// Uses m_manager without testing it, so a caller has to make sure that it is set, as
// OnButtonPrint() does.
void FontsView::WritePrintData(const wxString& typeWord, const wxString& title, const wxArrayString& names)
{
    const ZAZE_DataSource& source = *m_manager->GetAPFDataSource();
    PrintLocally(this, PrintDataPath("FontsView", source.getIPstr()),
                 FontListPrintText(source.getNamestr(), typeWord, title, names), "Fonts");
}

// Serves both Backup and Restore, which differ only in the mode. Only an answered restore can have
// changed the fonts, so the shown page is reloaded after that alone.
void FontsView::RequestBackup(int mode)
{
    ZAZE_ReqObj request = NewRequest(*m_session->GetApfDataSource());
    request.SetInputParam("APFDataSource", m_session->GetApfDataSource());
    request.SetInputParam("Mode", mode);
    request.SetInputParam("BackupItem", FontsCategory);
    const long answer = request.SendRequest("DC_BackupAndRestore", "0");
    if (mode == RestoreMode && answer == Answered)
    {
        RefreshFontList(GetShownPage(), true);
        UpdateDeleteButton();
    }
}

void FontsView::OnButtonBackup(wxCommandEvent&)
{
    RequestBackup(BackupMode);
}

void FontsView::OnButtonRestore(wxCommandEvent&)
{
    RequestBackup(RestoreMode);
}

// Uses the page number from the event to set Add, and then Delete. Where fonts cannot be added
// Delete is switched off outright, because UpdateDeleteButton() would keep the other page's state
// if nothing is selected here.
void FontsView::OnPageSelectionChanged(wxBookCtrlEvent& event)
{
    const enumFontType kind = KindOfPage(event.GetSelection());
    const bool canAdd = CanAddFonts(IsReadOnly(), kind, IsPclCapable());
    GetButton(AddId)->Enable(canAdd);
    if (!canAdd)
        GetButton(DeleteId)->Disable();
    else
        UpdateDeleteButton();
}

// SetSelection() sends a page-changed event, which brings OnPageSelectionChanged() to set the
// buttons for the new page.
void FontsView::OnRadioButton(wxCommandEvent& event)
{
    if (m_book)
        m_book->SetSelection(event.GetId() == PclRadioId ? 1 : 0);
}

void FontsView::OnItemRightClick(wxListEvent& event)
{
    // The menu is made at the first right click and kept; its Delete entry is judged anew each
    // time by the same rule as the tool button.
    if (!m_contextMenu)
    {
        m_contextMenu = std::make_unique<wxMenu>();
        m_contextMenu->Append(ContextDeleteId, _("Delete"));
    }
    const auto fonts = SelectedFonts();
    m_contextMenu->Enable(ContextDeleteId, CanDeleteFonts(IsReadOnly(), KindOfShownPage(), fonts));
    if (CWndFontsTab* page = GetPage(GetShownPage()))
        RunPopupMenu(page->List(), *m_contextMenu, event.GetPoint());
}

// The click only queues an event that carries the column number. The sort itself empties and
// refills the list, which is thus left to OnSort().
void FontsView::OnColumnClick(wxListEvent& event)
{
    QueueFrameEvent(this, wxEVT_FONTS_COLUMN_SORT, event.GetColumn());
}

// Only the name column sorts. The first click sorts ascending and each later one turns the
// direction round; the order belongs to the manager and is kept for each kind.
void FontsView::OnSort(wxCommandEvent& event)
{
    if (event.GetInt() != NameColumn || !m_manager)
        return;
    const enumFontType kind = KindOfShownPage();
    bool sorted = false;
    bool ascending = true;
    m_manager->GetSortInfo(kind, sorted, ascending);
    if (m_manager->SortFontList(kind, sorted ? !ascending : true) != 0)
        ShowError(this, _("The fonts could not be sorted."), wxTheApp->GetAppDisplayName());
    RefreshFontList(GetShownPage(), false);
    UpdateDeleteButton();
}

// Jumps to a font by its first character. Only key codes between the space and Delete are taken,
// so letters, digits and signs search while control and function keys do not.
void FontsView::OnSelectByTyping(wxListEvent& event)
{
    event.Skip();
    CWndFontsTab* page = GetPage(GetShownPage());
    const int key = event.GetKeyCode();
    if (!page || key <= WXK_SPACE || key >= WXK_DELETE)
        return;
    ProfilesListCtrl& list = page->List();
    if (list.GetItemCount() == 0)
        return;
    // The search starts below the current selection, so the same key pressed again moves on to the
    // next match. From the last of 10 rows it starts at (9 + 1) % 10 = 0; an empty list has
    // returned above, as the remainder needs a count other than 0.
    const long after = (list.GetSelectionIndex() + 1) % list.GetItemCount();
    const long found = list.FindItem(after, NameColumn, wxString(static_cast<wxChar>(key)), true);
    if (found == -1)
        return;
    // A match that is already selected leaves the selection alone; otherwise the old selection is
    // cleared first, so that just the found font is selected.
    if (!(list.GetItemState(found, wxLIST_STATE_SELECTED) & wxLIST_STATE_SELECTED))
    {
        for (long row = list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
             row = list.GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
            list.SetItemState(row, 0, wxLIST_STATE_SELECTED);
        list.SetItemState(found, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                          wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }
    list.EnsureVisible(found);
}

void FontsView::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // A size event can come before CreateDefaultView() has made the tool bar. Its least width
    // follows the view, while -1 leaves the height free.
    if (m_toolBar)
        m_toolBar->SetMinSize(wxSize(GetClientSize().x, -1));
}
