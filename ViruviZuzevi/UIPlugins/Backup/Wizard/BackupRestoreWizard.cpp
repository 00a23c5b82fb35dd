#include "UIPlugins/Backup/Wizard/BackupRestoreWizard.h"

#include "UIPlugins/Backup/Wizard/Pages/BackupCompletePage.h"
#include "UIPlugins/Backup/Wizard/Pages/BackupLocationPage.h"
#include "UIPlugins/Backup/Wizard/Pages/ItemsPage.h"
#include "UIPlugins/Backup/Wizard/Pages/ProgressPage.h"
#include "UIPlugins/Backup/Wizard/Pages/RestoreCompletePage.h"
#include "UIPlugins/Backup/Wizard/Pages/RestoreLocationPage.h"
#include "UIPlugins/Backup/Wizard/Pages/WelcomePage.h"
#include "UIPlugins/Backup/Wizard/BackupLibrary.h"
#include "UIPlugins/Backup/Wizard/LeftNavigationPanel.h"
#include "UIPlugins/Backup/Wizard/Rules/RecentBackups.h"
#include "UIPlugins/Backup/Wizard/WizardSizerExtended.h"
#include "util/CHelpToolDlg.h"
#include "util/ContextualHelp.h"
#include "util/DCData.h"
#include "util/Modal.h"
#include "util/OnlineHelpLauncher.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/framework/Session.h>
#include <orvane/ui/QelStaticBitmap.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <algorithm>
#include <vector>

wxIMPLEMENT_CLASS(BackupRestoreWizard, wxWizard);

namespace
{

/// The wizards that exist but have not been run.
std::vector<BackupRestoreWizard*> modelessWizards;

void Forget(BackupRestoreWizard* wizard)
{
    std::erase(modelessWizards, wizard);
}

const wxSize StepListSize(200, 330);
// Taller than the step list, so that a summary of every category and its link fits without scrolling.
const wxSize PageRowSize(450, 400);
const wxSize LeastWindowSize(615, 300);
/// The page size that no page can make smaller.
const wxSize LeastPageSize(270, 270);
constexpr int ButtonBorder = 5;

/// Marks a cancel that the operator confirmed, as against closing the window.
constexpr int ConfirmedCancel = 1;
constexpr int WindowClosed = 0;
/// Set by the page that takes the cancel over and ends the wizard itself.
constexpr auto ProgressCanceled = "ProgressCanceled";

} // namespace

BackupRestoreWizard::BackupRestoreWizard(wxWindow* parent, Session* session, wxWindowID id,
                                         const wxString& title, const wxPoint& pos, long style)
    : m_session(session)
{
    Init();
    Create(parent, id, title, pos, style);
}

BackupRestoreWizard::~BackupRestoreWizard()
{
    if (m_state.inProgress || m_abortThread.joinable())
        AbortOperation(BackupBundle::AbortOther);
    Forget(this);
}

void BackupRestoreWizard::Init()
{
    m_pageSize = wxSize();
    modelessWizards.push_back(this);
    if (ZAZE_DataSource* source = m_session->GetApfDataSource())
        m_state.serverName = source->getNamestr();
    m_state.recentBackupsFile = AppsUtils::GetInstance()->GetBackupListPreferenceDir() +
                                wxFileName::GetPathSeparator() + RecentBackups::FileName;
}

bool BackupRestoreWizard::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 long style)
{
    const bool created = wxDialog::Create(parent, id, title, wxDefaultPosition, wxDefaultSize, style);
    m_position = pos;
    DoCreateControls();

    wxAcceleratorEntry keys[2];
    keys[0].Set(wxACCEL_CTRL | wxACCEL_SHIFT, '/', HelpCommand);
    keys[1].Set(wxACCEL_ALT | wxACCEL_SHIFT, '/', HelpToolCommand);
    SetAcceleratorTable(wxAcceleratorTable(2, keys));

    Bind(wxEVT_BUTTON, &BackupRestoreWizard::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_BUTTON, &BackupRestoreWizard::OnBackOrNext, this, wxID_FORWARD);
    Bind(wxEVT_BUTTON, &BackupRestoreWizard::OnBackOrNext, this, wxID_BACKWARD);
    Bind(wxEVT_BUTTON, &BackupRestoreWizard::OnHelp, this, wxID_HELP);
    Bind(wxEVT_MENU, &BackupRestoreWizard::OnHelp, this, HelpCommand);
    Bind(wxEVT_MENU, &BackupRestoreWizard::OnHelpTool, this, HelpToolCommand);
    Bind(wxEVT_WIZARD_PAGE_CHANGED, &BackupRestoreWizard::OnWizEvent, this);
    Bind(wxEVT_WIZARD_PAGE_CHANGING, &BackupRestoreWizard::OnWizEvent, this);
    Bind(wxEVT_WIZARD_CANCEL, &BackupRestoreWizard::OnWizEvent, this);
    Bind(wxEVT_WIZARD_FINISHED, &BackupRestoreWizard::OnWizEvent, this);
    Bind(wxEVT_WIZARD_HELP, &BackupRestoreWizard::OnWizEvent, this);
    Bind(wxEVT_CLOSE_WINDOW, &BackupRestoreWizard::OnClose, this);
    return created;
}

void BackupRestoreWizard::DoCreateControls()
{
    if (m_previousButton)
        return;

    m_windowSizer = new wxBoxSizer(wxVERTICAL);
    m_mainRow = new wxBoxSizer(wxHORIZONTAL);
    m_stepListSizer = new wxBoxSizer(wxVERTICAL);

    m_stepList = new LeftNavigationPanel(this, wxID_ANY, wxDefaultPosition, FromDIP(StepListSize));
    m_stepList->SetMinSize(FromDIP(StepListSize));
    m_background = GetBundleResource("backup_background.png").GetBitmap(FromDIP(StepListSize));
    m_stepList->SetLeftSummaryBackgroundImage(m_background);
    m_stepList->SetSizer(m_stepListSizer);

    m_mainRow->Add(m_stepList, wxSizerFlags().Expand().FixedMinSize());
    auto* pageColumn = new wxBoxSizer(wxVERTICAL);
    m_pageRow = new wxBoxSizer(wxHORIZONTAL);
    m_pageRow->SetMinSize(FromDIP(PageRowSize));
    m_pageAreaSizer = new wxWizardSizerExtended(*this);
    m_pageRow->Add(m_pageAreaSizer, wxSizerFlags(1).Expand());
    pageColumn->Add(m_pageRow, wxSizerFlags(1).Expand());
    m_mainRow->Add(pageColumn, wxSizerFlags(1).Expand());
    m_windowSizer->Add(m_mainRow, wxSizerFlags(1).Expand());

    auto* footer = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
    footer->SetBackgroundColour(GetTheme("FooterView").background);
    m_buttonRow = new wxBoxSizer(wxHORIZONTAL);
    m_helpBitmap = new QelStaticBitmap(footer, wxID_HELP, GetBundleResource("help_16.png"), wxDefaultPosition,
                                       wxDefaultSize, wxBORDER_NONE, "qelStaticBitmap");
    m_helpBitmap->SetClickable(true);
    m_helpBitmap->SetToolTip(_("Help"));
    m_helpBitmap->SetBackgroundColour(footer->GetBackgroundColour());
    m_buttonRow->Add(m_helpBitmap, wxSizerFlags().Centre().Border(wxALL, FromDIP(ButtonBorder)));
    m_buttonRow->AddStretchSpacer();
    m_cancelButton = new wxButton(footer, wxID_CANCEL, _("Cancel"));
    m_previousButton = new wxButton(footer, wxID_BACKWARD, _("Previous"));
    m_nextButton = new wxButton(footer, wxID_FORWARD, _("Next"));
    for (wxButton* button : {m_cancelButton, m_previousButton, m_nextButton})
        m_buttonRow->Add(button, wxSizerFlags().Centre().Border(wxALL, FromDIP(ButtonBorder)));
    footer->SetSizer(m_buttonRow);
    m_windowSizer->Add(footer, wxSizerFlags().Expand());

    m_windowSizer->SetMinSize(FromDIP(LeastWindowSize));
    SetSizer(m_windowSizer);
    m_windowSizer->SetSizeHints(this);
}

void BackupRestoreWizard::SetButtonText(const wxString& previous, const wxString& next, const wxString& finish,
                                        const wxString& cancel)
{
    m_previousButton->SetLabel(previous);
    m_nextButton->SetLabel(next);
    m_buttonLabels.clear();
    m_buttonLabels.push_back(next);
    m_buttonLabels.push_back(finish);
    m_cancelButton->SetLabel(cancel);
}

void BackupRestoreWizard::ConfigureWizard(int mode)
{
    SetButtonText(_("Previous"), _("Next"), _("Finish"), _("Cancel"));
    m_stepList->SetLeftSummaryBitmaps(GetBitmapResource("backup_visited_12.png"),
                                      GetBitmapResource("backup_nonvisited_12.png"),
                                      GetBitmapResource("backup_current_12.png"));
    if (mode == ChooseMode)
        m_stepList->AddLeftSummaryInfo(_("Welcome"), {});
    for (const wxString& step : {_("Select Items"), _("Options"), _("Process"), _("Finish")})
        m_stepList->AddLeftSummaryInfo(step, {});
}

bool BackupRestoreWizard::StartWizard(int mode, int preselectedItem)
{
    return Prepare(mode, preselectedItem) && RunWizard(m_firstPage);
}

bool BackupRestoreWizard::Prepare(int mode, int preselectedItem)
{
    m_handler = m_session->GetBackupnRestoreHandler();
    if (m_handler)
    {
        m_handler->Initialize(nullptr, nullptr);
        m_state.temporaryFolder = m_handler->GetTemporaryDirectory();
    }
    if (mode != ChooseMode && mode != BackupOnly && mode != RestoreOnly)
        return false;
    ConfigureWizard(mode);
    m_state.preselectedItem = preselectedItem;
    if (!CreateWizardPages())
        return false;

    if (mode == ChooseMode)
    {
        m_firstPage = PageOf(Page::Welcome);
        wxWizardPageSimple::Chain(static_cast<wxWizardPageSimple*>(m_firstPage),
                                  static_cast<wxWizardPageSimple*>(PageOf(Page::Items)));
    }
    else
    {
        m_state.backupMode = mode == BackupOnly;
        m_firstPage = PageOf(m_state.backupMode ? Page::Items : Page::RestoreLocation);
        SetPageOrder(true);
    }
    MeasurePages();
    m_pageAreaSizer->Add(m_firstPage);
    CentreOnScreen();
    return true;
}

bool BackupRestoreWizard::CreateWizardPages()
{
    auto* welcome = new BackupRestoreWelcomePage(*this);
    welcome->CreateControls();
    m_pages[static_cast<size_t>(Page::Welcome)] = welcome;

    if (!BackupLibrary::Load())
    {
        ShowError(nullptr, _("Backup & Restore cannot start: its backup component is missing or damaged."),
                  _("Backup & Restore"));
        return false;
    }
    if (!InitializeBundle())
    {
        ShowError(nullptr, _("Backup & Restore could not log in to the server. Please try again later."),
                  _("Backup & Restore"));
        return false;
    }

    auto* items = new BackupRestoreItemsPage(*this);
    auto* backupLocation = new BackupLocationPage(*this);
    auto* restoreLocation = new RestoreLocationPage(*this);
    auto* progress = new BackupRestoreProgressPage(*this);
    auto* backupSummary = new BackupCompletePage(*this);
    auto* restoreSummary = new RestoreCompletePage(*this);
    items->CreateControls();
    backupLocation->CreateControls();
    restoreLocation->CreateControls();
    progress->CreateControls();
    backupSummary->CreateControls();
    restoreSummary->CreateControls();
    m_pages[static_cast<size_t>(Page::Items)] = items;
    m_pages[static_cast<size_t>(Page::BackupLocation)] = backupLocation;
    m_pages[static_cast<size_t>(Page::RestoreLocation)] = restoreLocation;
    m_pages[static_cast<size_t>(Page::Progress)] = progress;
    m_pages[static_cast<size_t>(Page::BackupSummary)] = backupSummary;
    m_pages[static_cast<size_t>(Page::RestoreSummary)] = restoreSummary;
    return true;
}

bool BackupRestoreWizard::InitializeBundle()
{
    auto* init = BackupLibrary::Find<BR_Init_t>("BR_Init");
    ZAZE_DataSource* source = m_session->GetApfDataSource();
    if (!init || !source)
        return false;
    const std::string address = source->getIPstr().utf8_string();
    const std::string user = source->getLoginUserName().utf8_string();
    std::string password = source->getLoginPassword().utf8_string();
    bool capability = source->HasCapability(Capability::WebBackup);
    wxArrayString names;
    const int result = init(address.c_str(), user.c_str(), password.c_str(), &capability, &names);
    std::fill(password.begin(), password.end(), '\0');
    if (result != 0)
        return false;
    for (const wxString& name : names)
        m_state.categoryNames.push_back(name);
    return true;
}

void BackupRestoreWizard::MeasurePages()
{
    // Every page that a run can show, in either chain, has its room from the start.
    for (wxWizardPage* page : m_pages)
        if (page && page->GetSizer())
            m_pageSize.IncTo(page->GetSizer()->GetMinSize());
}

void BackupRestoreWizard::SetPageOrder(bool skipWelcome)
{
    auto* welcome = static_cast<wxWizardPageSimple*>(PageOf(Page::Welcome));
    const auto page = [this](Page which) { return static_cast<wxWizardPageSimple*>(PageOf(which)); };
    std::vector<wxWizardPageSimple*> chain;
    if (m_state.backupMode)
        chain = {page(Page::Items), page(Page::BackupLocation), page(Page::Progress), page(Page::BackupSummary)};
    else
        chain = {page(Page::RestoreLocation), page(Page::Items), page(Page::Progress), page(Page::RestoreSummary)};
    if (!skipWelcome)
        wxWizardPageSimple::Chain(welcome, chain.front());
    for (size_t i = 0; i + 1 < chain.size(); ++i)
        wxWizardPageSimple::Chain(chain[i], chain[i + 1]);
    chain.back()->SetNext(nullptr);
}

bool BackupRestoreWizard::RunWizard(wxWizardPage* firstPage)
{
    wxCHECK_MSG(firstPage, false, "can't run empty wizard");
    m_firstPage = firstPage;
    return RunModal(*this) == wxID_OK;
}

int BackupRestoreWizard::ShowModal()
{
    wxCHECK_MSG(m_firstPage, wxID_CANCEL, "can't run empty wizard");
    m_started = true;
    ShowPage(m_firstPage, true);
    Forget(this);
    m_stepList->UpdateSummary(m_previousStep, m_currentStep);
    const int result = wxDialog::ShowModal();
    m_ended = true;
    if (m_state.inProgress || m_abortThread.joinable())
        AbortOperation(BackupBundle::AbortOther);
    BackupRestoreProgressPage::RemovePreferencesFile(m_state);
    return result;
}

void BackupRestoreWizard::EndModal(int result)
{
    // After the abort no callback of the run reaches this wizard.
    if (m_state.inProgress || m_abortThread.joinable())
        AbortOperation(BackupBundle::AbortOther);
    m_ended = true;
    wxDialog::EndModal(result);
}

void BackupRestoreWizard::AbortOperation(int how)
{
    if (!m_aborted)
    {
        if (auto* abort = BackupLibrary::Find<BR_AbortActualBackupRestoreOperation_t>(
                "BR_AbortActualBackupRestoreOperation"))
        {
            m_aborted = true;
            abort(how);
        }
    }
    // Once the abort has returned, no callback of the run comes any more.
    if (m_abortThread.joinable())
        m_abortThread.join();
}

void BackupRestoreWizard::AbortOperationInBackground(int how)
{
    if (m_aborted)
        return;
    if (auto* abort = BackupLibrary::Find<BR_AbortActualBackupRestoreOperation_t>(
            "BR_AbortActualBackupRestoreOperation"))
    {
        m_aborted = true;
        m_abortThread = std::thread([abort, how] { abort(how); });
    }
}

void BackupRestoreWizard::UnInitialize()
{
    if (IsModal())
        EndModal(wxID_CANCEL);
    else if (m_state.inProgress)
        AbortOperation(BackupBundle::AbortOther);
}

void BackupRestoreWizard::SetPageSize(const wxSize& size)
{
    wxCHECK_RET(!m_started, "BackupRestoreWizard::SetPageSize after RunWizard");
    m_pageSize.IncTo(size);
}

void BackupRestoreWizard::FitToPage(const wxWizardPage* firstPage)
{
    wxCHECK_RET(!m_started, "BackupRestoreWizard::FitToPage after RunWizard");
    for (const wxWizardPage* page = firstPage; page; page = page->GetNext())
        m_pageSize.IncTo(page->GetBestSize());
}

void BackupRestoreWizard::SetBorder(int border)
{
    wxCHECK_RET(!m_started, "BackupRestoreWizard::SetBorder after RunWizard");
    m_borderSet = true;
    m_border = border;
}

wxSize BackupRestoreWizard::GetPageSize() const
{
    wxSize size = FromDIP(LeastPageSize);
    size.IncTo(m_pageSize);
    size.IncTo(m_pageAreaSizer->GetMaxChildSize());
    return size;
}

wxSizer* BackupRestoreWizard::GetPageAreaSizer() const
{
    return m_pageAreaSizer;
}

bool BackupRestoreWizard::ShowPage(wxWizardPage* page, bool goingForward)
{
    wxCHECK_MSG(page != m_currentPage, false, "this is useless");
    bool hadNext = true;
    if (m_currentPage)
    {
        wxWizardEvent changing(wxEVT_WIZARD_PAGE_CHANGING, GetId(), goingForward, m_currentPage);
        if (m_currentPage->GetEventHandler()->ProcessEvent(changing) && !changing.IsAllowed())
            return false;
        m_currentPage->Hide();
        hadNext = HasNextPage(m_currentPage);
    }
    m_currentPage = page;

    if (!page)
    {
        EndModal(wxID_OK);
        auto* finished = new wxWizardEvent(wxEVT_WIZARD_FINISHED, GetId(), false, nullptr);
        QueueEvent(finished);
        return true;
    }

    page->TransferDataToWindow();
    // Entering a page may send the wizard elsewhere, such as back from a file that cannot be restored.
    if (m_currentPage != page)
        return true;
    m_pageAreaSizer->RecalcSizes();
    m_previousButton->Enable(HasPrevPage(page));
    if (const bool hasNext = HasNextPage(page); hasNext != hadNext)
        m_nextButton->SetLabel(hasNext ? m_buttonLabels[0] : m_buttonLabels[1]);
    m_nextButton->SetDefault();
    m_buttonRow->Layout();
    page->GetEventHandler()->QueueEvent(new wxWizardEvent(wxEVT_WIZARD_PAGE_CHANGED, GetId(), goingForward, page));
    page->Show();
    page->SetFocus();
    return true;
}

void BackupRestoreWizard::ShowNextPage()
{
    m_state.goingBack = false;
    wxWizardPage* const page = m_currentPage;
    if (!page || !page->Validate() || !page->TransferDataFromWindow())
        return;
    m_previousStep = m_currentStep;
    ++m_currentStep;
    ShowPage(page->GetNext(), true);
    m_stepList->UpdateSummary(m_previousStep, m_currentStep);
    // A run that the operator cancelled did not do its work, so its step is not shown as done.
    if (page == PageOf(Page::Progress) && m_state.cancelConfirmed)
        m_stepList->MarkNotDone(m_previousStep);
}

void BackupRestoreWizard::ShowPrevPage()
{
    m_state.goingBack = true;
    wxWizardPage* const page = m_currentPage;
    if (!page || !page->Validate() || !page->TransferDataFromWindow())
        return;
    wxWizardPage* const previous = page->GetPrev();
    wxCHECK_RET(previous, "\"<Back\" button should have been disabled");
    m_previousStep = m_currentStep;
    --m_currentStep;
    ShowPage(previous, false);
    m_stepList->UpdateSummary(m_previousStep, m_currentStep);
}

void BackupRestoreWizard::ReturnToPreviousPage()
{
    m_state.goingBack = true;
    wxWizardPage* const previous = m_currentPage ? m_currentPage->GetPrev() : nullptr;
    wxCHECK_RET(previous, "\"<Back\" button should have been disabled");
    m_previousStep = m_currentStep;
    --m_currentStep;
    ShowPage(previous, false);
    m_stepList->UpdateSummary(m_previousStep, m_currentStep);
}

void BackupRestoreWizard::ShowButton(wxButton* button, bool show, bool enable)
{
    button->Enable(enable);
    button->Show(show);
    m_buttonRow->Layout();
}

void BackupRestoreWizard::ShowPrevButton(bool show, bool enable)
{
    ShowButton(m_previousButton, show, enable);
}

void BackupRestoreWizard::ShowNextButton(bool show, bool enable)
{
    ShowButton(m_nextButton, show, enable);
}

void BackupRestoreWizard::ShowCancelButton(bool show, bool enable)
{
    ShowButton(m_cancelButton, show, enable);
}

bool BackupRestoreWizard::IsBackupSupported(enumBackupItemId item) const
{
    return m_handler && m_handler->IsBackupSupported(item);
}

bool BackupRestoreWizard::IsRestoreSupported(enumBackupItemId item) const
{
    return m_handler && m_handler->IsRestoreSupported(item);
}

bool BackupRestoreWizard::RestoreItems()
{
    // No page fills the host's own items: the bundle restores every category.
    return true;
}

int BackupRestoreWizard::GetRecentBackupList(wxArrayString& paths) const
{
    for (const wxString& path : RecentBackups::Read(m_state.recentBackupsFile))
        paths.push_back(path);
    return 0;
}

int BackupRestoreWizard::UpdateRecentBackupList(const wxString& path) const
{
    RecentBackups::Record(m_state.recentBackupsFile, path);
    return 0;
}

void BackupRestoreWizard::OnBackOrNext(wxCommandEvent& event)
{
    if (event.GetEventObject() == m_nextButton)
        ShowNextPage();
    else if (event.GetEventObject() == m_previousButton)
        ShowPrevPage();
    else
        wxFAIL_MSG("unknown button");
}

bool BackupRestoreWizard::AskToEnd(const wxString& question)
{
    const bool yes = ShowMessage(this, question, wxTheApp->GetAppDisplayName(),
                                 wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION) == wxID_YES;
    return yes && DCData::Instance().IsValidDataSource() && !m_ended;
}

void BackupRestoreWizard::ProcessInPage(wxEvent& event)
{
    wxEvtHandler* handler = m_currentPage ? m_currentPage->GetEventHandler() : GetEventHandler();
    handler->ProcessEvent(event);
}

void BackupRestoreWizard::OnCancel(wxCommandEvent&)
{
    if (!AskToEnd(_("Do you want to cancel?")))
        return;
    wxWizardEvent cancel(wxEVT_WIZARD_CANCEL, GetId(), false, m_currentPage);
    cancel.SetInt(ConfirmedCancel);
    m_cancelButton->Disable();
    ProcessInPage(cancel);
    if (cancel.IsAllowed() && cancel.GetString() != ProgressCanceled && IsModal())
        EndModal(wxID_CANCEL);
}

void BackupRestoreWizard::OnClose(wxCloseEvent& event)
{
    if (!IsModal())
    {
        event.Skip();
        return;
    }
    if (!AskToEnd(_("Do you want to close?")))
    {
        event.Veto();
        return;
    }
    wxWizardEvent cancel(wxEVT_WIZARD_CANCEL, GetId(), false, m_currentPage);
    cancel.SetInt(WindowClosed);
    ProcessInPage(cancel);
    if (cancel.IsAllowed() && IsModal())
        EndModal(wxID_CANCEL);
}

void BackupRestoreWizard::OnWizEvent(wxWizardEvent& event)
{
    // Not skipped: the toolkit's own handler would destroy a wizard that it did not run itself.
    if (event.GetString() != ProgressCanceled)
        if (wxWindow* parent = GetParent())
            parent->GetEventHandler()->ProcessEvent(event);
    const bool ending = event.GetEventType() == wxEVT_WIZARD_FINISHED || event.GetEventType() == wxEVT_WIZARD_CANCEL;
    if (ending && event.IsAllowed() && std::ranges::find(modelessWizards, this) != modelessWizards.end())
    {
        Forget(this);
        Destroy();
    }
}

void BackupRestoreWizard::OnHelp(wxCommandEvent&)
{
    OnlineHelpLauncher::LaunchOnlineHelp("backuprestore", "VYR", AppsUtils::GetInstance()->GetServerType());
}

void BackupRestoreWizard::OnHelpTool(wxCommandEvent&)
{
    const wxString path = "Use Server Tools/AboutBackupRestore.html";
    if (wxGetKeyState(WXK_SHIFT) && wxGetKeyState(WXK_ALT))
        ShowHelpTool(path);
    else
        ContextualHelp::Instance().ShowHelp(path);
}
