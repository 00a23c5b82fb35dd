/*
 * Populate pulls the manager from the session once it is ready, fills the hidden combo box, then
 * the list, and starts listening for changes on the server. m_barNames runs parallel to the list's
 * rows, so a row number is also an index into it, and the code that changes one has to bring the
 * other along. A new selection ends in ShowSelection or its two halves, which refresh the
 * information panel and the buttons. Edits stay pending in the manager, with m_isModified raised,
 * until SaveChanges sends them or ResetSession drops them.
 */
#include "UIPlugins/ColorSetup/ControlBar/View/ControlBarView.h"

#include "UIPlugins/ColorSetup/ControlBar/Commands/BarDefinitionCommands.h"
#include "UIPlugins/ColorSetup/ControlBar/Commands/BarDeleteCommand.h"
#include "UIPlugins/ColorSetup/ControlBar/Commands/BarTransfer.h"
#include "UIPlugins/ColorSetup/ControlBar/Editor/BarEditorHandOff.h"
#include "UIPlugins/ColorSetup/ControlBar/Rules/BarRules.h"
#include "UIPlugins/ColorSetup/ControlBar/View/BarInfoPanel.h"
#include "controls/AccessibleControls.h"
#include "controls/DCToolBar.h"
#include "util/LockDraw.h"
#include "util/Modal.h"
#include "util/OutsideFile.h"

#include <orvane/appdata/PreferencesManager.h>
#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/ui/CNComboBox.h>
#include <orvane/ui/wxVListBoxExtended.h>

#include <wx/accel.h>
#include <wx/utils.h>

namespace
{

constexpr int ListWidth = 275;
constexpr int RowHeight = 30;
constexpr int ListMargin = 10;
constexpr int ComboWidth = 130;
constexpr int ComboButtonWidth = 135;
// Column 0 holds the picture, so the bar's name is the second column. It has to agree with the
// column order set up in CreateDefaultView and filled in MakeRows.
constexpr int NameColumn = 1;
constexpr auto ListPicture = "spotcolor_12";

wxString Caption()
{
    return _("Control Bar");
}

} // namespace

// Several ids lead to one handler: a delete can come from the toolbar, the popup menu or the
// Delete key. The handlers therefore check for themselves whether the command is allowed, not
// relying on the control that sent it.
ControlBarView::ControlBarView(enumViewState state, Session* session, wxWindow* parent, int id)
    : AbstractFeatureView(state, session, parent, id)
{
    Bind(wxEVT_LISTBOX, &ControlBarView::OnBarsListBox, this, ListId);
    Bind(wxEVT_MENU, &ControlBarView::OnNew, this, NewId);
    Bind(wxEVT_MENU, &ControlBarView::OnDelete, this, DeleteId);
    Bind(wxEVT_MENU, &ControlBarView::OnDuplicate, this, DuplicateId);
    Bind(wxEVT_MENU, &ControlBarView::OnExport, this, ExportId);
    Bind(wxEVT_MENU, &ControlBarView::OnImport, this, ImportId);
    Bind(wxEVT_BUTTON, &ControlBarView::OnEdit, this, EditId);
    Bind(wxEVT_BUTTON, &ControlBarView::OnSetAsDefault, this, MakeDefaultId);
    Bind(wxEVT_CHECKBOX, &ControlBarView::OnCheckBarEnabled, this, PrintByDefaultId);
    Bind(wxEVT_CUSTOM_LISTBOX_RCLICKED, &ControlBarView::OnListboxRightClick, this);
    Bind(wxEVT_MENU, &ControlBarView::OnEdit, this, MenuEditId);
    Bind(wxEVT_MENU, &ControlBarView::OnExport, this, MenuExportId);
    Bind(wxEVT_MENU, &ControlBarView::OnDelete, this, MenuDeleteId);
    Bind(wxEVT_MENU, &ControlBarView::OnDuplicate, this, MenuDuplicateId);
    Bind(wxEVT_MENU, &ControlBarView::OnDelete, this, wxID_DELETE);
    Bind(wxEVT_MENU, &ControlBarView::OnSelectAll, this, wxID_SELECTALL);
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, wxID_SELECTALL);
    Bind(wxEVT_SIZE, &ControlBarView::OnSize, this);
    Bind(wxEVT_CHOICE, &ControlBarView::OnControlBarComboBox, this, DefaultComboId);
}

ControlBarView::~ControlBarView()
{
    // The listener's callback captures this page, so it is withdrawn before the members it uses go
    // away.
    m_listener.Withdraw();
}

void ControlBarView::Initialize()
{
    if (IsInitialized())
        return;
    AbstractFeatureView::Initialize();
    // The key is turned into a wxID_DELETE menu command, which the constructor binds to OnDelete.
    // OnDelete tests the button's state, since an accelerator also fires while the button is
    // greyed.
    wxAcceleratorEntry deleteKey(wxACCEL_NORMAL, WXK_DELETE, wxID_DELETE);
    SetAcceleratorTable(wxAcceleratorTable(1, &deleteKey));
}

void ControlBarView::CreateDefaultView()
{
    const LockDraw frozen(this);
    const wxBusyCursor busy;
    SetBackgroundColour(GetTheme().background);

    // The sizer has to exist before CreateHeaderPanel, which adds the toolbar to it. Adding the
    // toolbar first also puts it above the list and the panel.
    m_mainSizer = new wxBoxSizer(wxVERTICAL);
    CreateHeaderPanel();

    auto* grid = new wxFlexGridSizer(2, 0, 0);
    // Spare width goes to the information panel in column 1, while the list keeps the width it is
    // given below.
    grid->AddGrowableCol(1);
    grid->AddGrowableRow(0);

    m_barList = new wxVListBoxExtended(this, ListId, wxDefaultPosition, FromDIP(wxSize(ListWidth, -1)),
                                       wxBORDER_NONE | wxTAB_TRAVERSAL | wxWANTS_CHARS | wxLB_MULTIPLE);
    const Theme& theme = GetTheme("VList");
    m_barList->SetBackBackGround(theme.background);
    m_barList->SetSelectedBackGround(theme.selection);
    m_barList->SetSelectedTextColor(theme.selectedText);
    m_barList->SetTextColor(theme.text);
    m_barList->SetLineColor(theme.line);
    m_barList->SetMargins(FromDIP(ListMargin), 0);
    m_barList->SetMinRowHeight(FromDIP(RowHeight));
    m_barList->AddImage(GetBitmapResource(ListPicture));
    // The order of these two calls fixes the columns: picture first, text second.
    m_barList->AddColumnType(wxVListBoxExtended::ImageColumn);
    m_barList->AddColumnType(wxVListBoxExtended::TextColumn);
    grid->Add(m_barList, 0, wxEXPAND | wxALL, 0);

    m_infoPanel = new BarInfoPanel(this, wxID_ANY);
    grid->Add(m_infoPanel, 0, wxEXPAND | wxALL, 0);

    m_mainSizer->Add(grid, 1, wxEXPAND | wxALL, 0);
    SetSizer(m_mainSizer);
    Layout();
    Update();
}

// Needs m_toolBar to exist already. The picture number is cast straight to enumButtonType, so
// callers must pass a value of that enumeration.
DCToolButton* ControlBarView::AddCommandButton(int id, const wxString& label, const wxString& name, int picture,
                                               bool enabled)
{
    auto* button = new DCToolButton(m_toolBar, id);
    button->SetText(label, name);
    DCToolButton::SetToolButtonBitmap(button, static_cast<enumButtonType>(picture));
    button->Enable(enabled);
    m_toolBar->AddButton(button);
    return button;
}

void ControlBarView::CreateHeaderPanel()
{
    m_toolBar = new DCToolBar(this, wxID_ANY);
    m_toolBar->SetName(GetName());
    m_toolBar->SetHeader(Caption(), _("(Total:0)") + " ");

    m_printByDefaultButton = new DCToolButton(m_toolBar, GetTheme("Toolbar").subtitleFont);
    m_printByDefaultCheck = new AUTLCheckBox(m_printByDefaultButton, PrintByDefaultId, {});
    m_printByDefaultButton->SetText(_("Print Control Bar by default") + " ");
    m_printByDefaultButton->SetCheckBox(m_printByDefaultCheck);
    m_printByDefaultButton->ShowBorder(false, false);
    m_printByDefaultButton->SetActionButton(false);
    m_toolBar->AddButton(m_printByDefaultButton);

    m_defaultBarButton = new DCToolButton(m_toolBar);
    // The combo box is filled and read though it is hidden: ComboRow takes from its selection the
    // row that is selected when the page opens or reloads.
    m_defaultBarCombo = new CNComboBox(m_defaultBarButton, DefaultComboId, wxDefaultPosition,
                                       FromDIP(wxSize(ComboWidth, -1)));
    m_defaultBarButton->SetComboBox(m_defaultBarCombo);
    m_defaultBarButton->ShowBorder(false, false);
    m_defaultBarButton->Enable(IsEditable());
    m_toolBar->AddButton(m_defaultBarButton);
    m_defaultBarButton->SetMinSize(FromDIP(wxSize(ComboButtonWidth, -1)));

    const bool editable = IsEditable();
    m_newButton = AddCommandButton(NewId, _("Create New..."), "Create New", 0, editable);
    m_duplicateButton = AddCommandButton(DuplicateId, _("Duplicate..."), "Duplicate", 13, editable);
    m_deleteButton = AddCommandButton(DeleteId, _("Delete"), "Delete", 3, editable);
    m_importButton = AddCommandButton(ImportId, _("Import..."), "Import", 4, editable);
    // Export changes nothing on the server, so it starts enabled on a read-only page too.
    // ResetButtonStatusOnSelect later sets it by what is selected.
    m_exportButton = AddCommandButton(ExportId, _("Export..."), "Export", 5, true);
    m_exportButton->ShowBorder(true, true);
    for (DCToolButton* changes : {m_newButton, m_duplicateButton, m_deleteButton, m_importButton})
        m_toolBar->GiveWayLast(changes);

    m_toolBar->Realize();
    m_mainSizer->Add(m_toolBar, 0, wxEXPAND, 0);

    // The print-by-default switch and the default-bar choice follow the server, unseen.
    m_defaultBarCombo->Hide();
    m_defaultBarButton->Hide();
    m_printByDefaultCheck->Hide();
    m_printByDefaultButton->Hide();
}

void ControlBarView::SetHeader(size_t count)
{
    // The cast makes the argument match %d, which a size_t does not.
    wxString subtitle = wxString::Format(_(" (Total:%d)"), static_cast<int>(count));
    if (m_manager && m_manager->IsCBTypeGA())
        subtitle += " ";
    m_toolBar->SetHeader(Caption(), subtitle);
}

// May be called repeatedly. Until the manager is ready it returns NotFilled and a later call tries
// again; the first call that finds it ready does the full setup, and later ones only refill the
// list. The listener is thus registered once.
long ControlBarView::Populate()
{
    if (m_isPopulated)
    {
        FillControlBarList(0);
        return Filled;
    }
    if (!m_manager)
    {
        m_manager = m_session->Get<ControlBarManager>();
        if (m_manager)
            RefreshToolBar();
    }
    if (!m_manager || m_manager->GetState() != FeatureManagerAbstract::Ready)
    {
        SizeToolBar();
        return NotFilled;
    }

    {
        const LockDraw frozen(this);
        const wxBusyCursor busy;
        // This has to be known before the panel and the rows are set up, since a legacy server's
        // bars get no default mark. The member starts as true.
        m_isLegacy = m_manager->IsLegacy();
        m_mainSizer->Layout();
        m_infoPanel->Initialize(m_isLegacy);
        m_infoPanel->FindWindow(BarInfoPanel::MakeDefaultId)->Enable(IsEditable());
        SetHeader(m_manager->GetBarNames().size());
        if (m_manager->IsCBTypeGA())
            m_printByDefaultCheck->SetValue(m_manager->IsControlBarEnabled());
        // The combo box goes first, because ComboRow reads the selection made here to pick the
        // list's row.
        FillControlBarComboList();
        FillControlBarList(ComboRow());
        m_barList->SetFocus();
        m_printByDefaultCheck->Enable(IsEditable());
        // The second function turns the notification's raw pointer into the flag given to the
        // first: a non-null pointer means the bars changed, and null is ignored.
        m_listener.Listen(
            m_manager, *this, [this](bool changed) {
                if (changed)
                    OnRePopulateData();
            },
            [](void* data) { return data != nullptr; });
        m_isPopulated = true;
    }
    SizeToolBar();
    return Filled;
}

// Entry 0 of the combo box is "Off", so entry n stands for row n - 1: selection 3 gives row 2.
// "Off" (0) and no selection (-1) both give row 0. For a CBTypeGA manager the combo box is not
// filled, so row 0 is used.
int ControlBarView::ComboRow() const
{
    if (m_manager->IsCBTypeGA())
        return 0;
    const int selection = m_defaultBarCombo->GetSelection();
    return selection > 0 ? selection - 1 : 0;
}

void ControlBarView::FillControlBarList(int index)
{
    if (!m_manager)
        return;
    // This is a copy because both helpers swap it into m_barNames. Afterwards it holds the former
    // names, which is why the code below counts and searches m_barNames instead.
    wxArrayString names = m_manager->GetBarNames();
    m_barList->DeselectAll();
    const wxString defaultBar = m_manager->GetDefaultBar();
    // The cheap way is tried first. When it returns false it has changed nothing, so MakeRows can
    // start from the same names.
    if (!RemoveRowsOfGoneBars(names, defaultBar))
        MakeRows(names, defaultBar);
    SetHeader(m_barNames.size());
    if (!m_isLegacy)
        m_isModified = true;

    // A bar remembered by name wins over the index, as its row may have moved. The index counts
    // only when nothing is remembered or the remembered bar is no longer listed.
    if (!m_selectedBarName.empty())
    {
        if (const int selected = m_barNames.Index(m_selectedBarName); selected != wxNOT_FOUND)
            index = selected;
    }
    if (!m_barNames.empty())
    {
        const int last = static_cast<int>(m_barNames.size()) - 1;
        // An index outside the list falls to the last row. With 5 bars, -1 and 7 both select row
        // 4, and 2 stays 2.
        const int row = index < 0 || index > last ? last : index;
        m_barList->Select(row);
    }
    // With an empty list this passes no names, which clears the information panel.
    ShowSelection(GetSelectedControlBars());
    m_barList->RefreshAll();
}

void ControlBarView::MakeRows(wxArrayString& names, const wxString& defaultBar)
{
    m_barNames.swap(names);
    m_barList->ClearAll();
    // The rows are made with the default's mark, which is what marking them afterwards would come to.
    const wxFont& font = m_barList->GetFont();
    std::vector<wxVListBoxExtendedItem> rows;
    rows.reserve(m_barNames.size());
    // Reset first, so that it stays -1 when no bar matches the default or the server is legacy.
    m_defaultRow = -1;
    for (size_t i = 0; i < m_barNames.size(); ++i)
    {
        const bool isDefault = !m_isLegacy && m_barNames[i] == defaultBar;
        wxVListBoxExtendedItem row;
        // The columns are added in the order declared in CreateDefaultView; 0 is the index of the
        // one picture added there.
        row.AddColumnImage(0);
        row.AddColumnValue(RowText(i, isDefault), font);
        rows.push_back(std::move(row));
        if (isDefault)
            m_defaultRow = static_cast<int>(i);
    }
    m_barList->AddItems(std::move(rows));
}

// A delete leaves the other bars as they were: their rows stay, and a refill after each bar deleted costs little
// more with many bars than with few.
bool ControlBarView::RemoveRowsOfGoneBars(wxArrayString& names, const wxString& defaultBar)
{
    // Bars can only have gone if there are fewer names than before. The row count is compared too,
    // because the row numbers collected below are valid only while rows and m_barNames match.
    if (names.size() >= m_barNames.size() || m_barList->GetItemCount() != m_barNames.size())
        return false;
    std::vector<size_t> gone;
    size_t kept = 0;
    // Walks both lists in step. With A B C D listed and A C D wanted, A matches, B is noted as
    // gone, C and D match, and kept reaches 3.
    for (size_t row = 0; row < m_barNames.size(); ++row)
    {
        if (kept < names.size() && m_barNames[row] == names[kept])
            ++kept;
        else
            gone.push_back(row);
    }
    // A wanted name was left unmatched, so a bar is new, renamed or in another place. From A B C D
    // to A D C, kept stops at 2 of 3, and the caller builds the rows anew.
    if (kept != names.size())
        return false;

    // The default is remembered by name before anything moves, because m_defaultRow is an index
    // into the old list.
    const wxString oldDefault = m_defaultRow >= 0 ? m_barNames[m_defaultRow] : wxString();
    m_barList->RemoveItems(gone);
    m_barNames.swap(names);
    const int marked = m_isLegacy ? wxNOT_FOUND : m_barNames.Index(oldDefault);
    const int wanted = m_isLegacy ? wxNOT_FOUND : m_barNames.Index(defaultBar);
    // The mark moved up with its row, so its new position is stored before SetAsDefault, which
    // clears the mark at m_defaultRow. With A B C, C marked and B deleted, it goes from 2 to 1 and
    // no text needs changing.
    m_defaultRow = marked;
    if (marked != wanted)
        SetAsDefault(wanted);
    return true;
}

// The rows show the localized name, while m_barNames keeps the server's name. Look bars up through
// m_barNames, not through a row's text.
wxString ControlBarView::RowText(size_t index, bool isDefault) const
{
    const wxString name = m_manager->GetLocalizedBarName(m_barNames[index]);
    return isDefault ? wxString::Format("%s  %s", name, _("(default)")) : name;
}

// Changes the mark in the list but not the manager, which OnSetAsDefault tells separately. A row
// outside the list, such as wxNOT_FOUND, removes the mark and sets m_defaultRow to -1.
void ControlBarView::SetAsDefault(int row)
{
    m_isModified = true;
    if (m_barNames.empty())
        return;
    // Only the row that was marked and the one to mark change.
    const int count = static_cast<int>(m_barNames.size());
    if (m_defaultRow >= 0 && m_defaultRow < count)
        m_barList->SetItemColumnValue(m_defaultRow, NameColumn, RowText(m_defaultRow, false));
    m_defaultRow = row >= 0 && row < count ? row : -1;
    if (m_defaultRow >= 0)
        m_barList->SetItemColumnValue(m_defaultRow, NameColumn, RowText(m_defaultRow, true));
}

void ControlBarView::FillControlBarComboList()
{
    if (m_manager->IsCBTypeGA())
        return;
    // This replaces the names without touching the rows, so FillControlBarList has to follow. Both
    // callers do that, and it then makes all rows anew, as the number of names no longer differs.
    m_barNames = m_manager->GetBarNames();
    wxString value;
    m_manager->GetZqControlBarValue(value);
    value.Trim(true).Trim(false);
    // The manager's "False" is the entry shown as "Off", so it is translated before the search
    // among the entries.
    if (value == "False")
        value = _("Off");

    m_defaultBarCombo->Clear();
    m_defaultBarCombo->Append(_("Off"));
    m_defaultBarCombo->Append(m_barNames);
    // A value that matches no entry leaves the combo box without a selection, which ComboRow turns
    // into row 0.
    m_defaultBarCombo->SetSelection(m_defaultBarCombo->FindString(value, true));
    m_defaultBarCombo->Enable(IsEditable());
    // Kept so that OnControlBarComboBox can tell a new choice from picking the same entry again.
    m_comboSelection = m_defaultBarCombo->GetSelection();
}

wxArrayString ControlBarView::GetSelectedControlBars() const
{
    wxArrayString names;
    unsigned long cookie = 0;
    for (int row = m_barList->GetFirstSelected(cookie); row != wxNOT_FOUND; row = m_barList->GetNextSelected(cookie))
    {
        // A row without a name in m_barNames is skipped, so the result may be shorter than the
        // selection.
        if (row >= 0 && row < static_cast<int>(m_barNames.size()))
            names.push_back(m_barNames[row]);
    }
    return names;
}

void ControlBarView::ShowDetails(const wxString& name)
{
    m_infoPanel->SetControlBarDetails(name, m_manager);
}

void ControlBarView::ShowSelection(const wxArrayString& names)
{
    ShowDetails(names.size() == 1 ? names[0] : wxString());
    ResetButtonStatusOnSelect(names);
}

// An empty selection counts as exportable, because all_of holds when there are no names. A command
// that needs exactly one bar has to test the count itself, as Duplicate does.
bool ControlBarView::CanExportControlBars(const wxArrayString& names) const
{
    return m_manager && std::ranges::all_of(names, [&](const wxString& name) {
        return m_manager->CanExportControlBar(name);
    });
}

// Delete takes several bars but is barred as soon as the system default is among them. Edit and
// Duplicate need exactly one, and Duplicate also needs that bar to be exportable.
void ControlBarView::ResetButtonStatusOnSelect(const wxArrayString& names)
{
    if (!m_manager)
        return;
    const bool editable = IsEditable();
    const bool exportable = CanExportControlBars(names);
    m_deleteButton->Enable(editable && !HoldsSystemDefault(names, m_manager->m_systemDefaultBarName));
    if (wxWindow* edit = m_infoPanel->FindWindow(BarInfoPanel::EditId))
        edit->Enable(editable && names.size() == 1);
    m_exportButton->Enable(exportable);
    m_duplicateButton->Enable(editable && names.size() == 1 && exportable);
}

// Yes means saved. Refused leaves the pending changes in place for another try. Never means
// another operator changed or deleted the bar: the pending changes are dropped and the server's
// bars are shown again.
Saved ControlBarView::SaveChanges(const std::function<wxString()>& failure)
{
    if (!m_manager)
        return Saved::Refused;
    // Another operator may hold the server's file: the window goes on answering while the save waits for it.
    ControlBarManager& manager = *m_manager;
    long status = 0;
    // The worker gets references to the manager and to a local, not to the page. The call must
    // return only after the save, as status is read right below.
    RunOffTheInterfaceThread([&manager, &status] { status = manager.SaveSession(); });
    // The window answers events during the wait, so the member is read afresh.
    if (!m_manager)
        return Saved::Refused;
    // The selection and the name are taken before Reload, which refills the list and may select
    // another bar.
    if (status == ChangedByAnotherOperator || status == DeletedByAnotherOperator)
    {
        // Only an edited bar meets another's change, and a bar is edited alone.
        const wxArrayString selected = GetSelectedControlBars();
        const wxString name = selected.size() == 1 ? m_manager->GetLocalizedBarName(selected[0]) : wxString();
        ShowError(this, OtherOperatorsRefusal(status, name), Caption());
        Reload();
        return Saved::Never;
    }
    if (status != 0)
    {
        m_isModified = true;
        // The message is asked for only after the save has failed, so it can describe that
        // failure. Without a function, or with empty words from it, the general sentence is used.
        const wxString words = failure ? failure() : wxString();
        ShowError(this, words.empty() ? _("The changes could not be saved.") : words, Caption());
        return Saved::Refused;
    }
    m_isModified = false;
    // The server may have merged the save with another operator's change: the pane shows the bar as it holds
    // it.
    ShowSelection(GetSelectedControlBars());
    return Saved::Yes;
}

void ControlBarView::FocusList()
{
    m_barList->SetFocus();
}

void ControlBarView::RefreshToolBar()
{
    m_toolBar->Layout();
    m_toolBar->Refresh();
}

void ControlBarView::OnBarsListBox(wxCommandEvent&)
{
    const wxArrayString names = GetSelectedControlBars();
    // Remembered only when one bar is selected alone. With none or several it is cleared, so the
    // next refill goes by its index argument.
    m_selectedBarName = names.size() == 1 ? names[0] : wxString();
    ShowSelection(names);
}

void ControlBarView::OnSelectAll(wxCommandEvent&)
{
    if (!m_barList)
        return;
    m_barList->SelectAll();
    ShowSelection(GetSelectedControlBars());
}

void ControlBarView::OnListboxRightClick(wxCommandEvent& event)
{
    // A negative value means that the click hit no row, so no menu is shown.
    if (event.GetInt() < 0 || !m_manager)
        return;
    const wxArrayString names = GetSelectedControlBars();
    ShowSelection(names);
    // The menu is built on first use and kept; the states of its items are set again below for
    // each click.
    if (!m_popupMenu)
    {
        m_popupMenu = std::make_unique<wxMenu>();
        m_popupMenu->Append(MenuEditId, _("Edit..."));
        m_popupMenu->Append(MenuDeleteId, _("Delete"));
        m_popupMenu->Append(MenuExportId, _("Export..."));
        m_popupMenu->Append(MenuDuplicateId, _("Duplicate..."));
    }
    const bool editable = IsEditable();
    const bool exportable = CanExportControlBars(names);
    m_popupMenu->Enable(MenuExportId, exportable);
    m_popupMenu->Enable(MenuDeleteId, editable && !HoldsSystemDefault(names, m_manager->m_systemDefaultBarName));
    m_popupMenu->Enable(MenuDuplicateId, names.size() == 1 && editable && exportable);
    m_popupMenu->Enable(MenuEditId, editable);
    RunPopupMenu(*m_barList, *m_popupMenu);
}

void ControlBarView::OnSetAsDefault(wxCommandEvent&)
{
    if (!m_manager || !IsEditable())
        return;
    unsigned long cookie = 0;
    // With several rows selected, the first one becomes the default.
    const int row = m_barList->GetFirstSelected(cookie);
    if (row < 0 || row >= static_cast<int>(m_barNames.size()))
        return;
    m_manager->SetDefaultBar(m_barNames[row]);
    SetAsDefault(row);
}

void ControlBarView::OnCheckBarEnabled(wxCommandEvent&)
{
    m_isModified = true;
}

// Choosing "Off" only records the change and leaves the list's selection alone. Another entry also
// selects its bar: entry 3 selects row 2, since "Off" takes entry 0.
void ControlBarView::OnControlBarComboBox(wxCommandEvent&)
{
    const int selection = m_defaultBarCombo->GetSelection();
    if (selection == 0)
    {
        if (m_comboSelection != 0)
        {
            m_comboSelection = 0;
            m_isModified = true;
        }
        return;
    }
    // Only -1, no selection, can still be below 1 here, as 0 was handled above.
    if (selection <= 0 || selection == m_comboSelection)
        return;
    m_comboSelection = selection;
    m_isModified = true;
    m_barList->DeselectAll();
    m_barList->Select(selection - 1);
    const wxArrayString names = GetSelectedControlBars();
    if (names.size() == 1)
        ShowDetails(names[0]);
    ResetButtonStatusOnSelect(names);
    m_selectedBarName = names.empty() ? wxString() : names[0];
    m_barList->RefreshAll();
}

// Returns false to keep the operator on the page: on Cancel, and also when a save asked for with
// Yes does not succeed. No drops the pending changes and lets the page go.
bool ControlBarView::OnLeaving()
{
    if (!m_isModified)
        return true;
    const int answer = ShowMessage(this, _("Save changes?"), Caption(), wxYES_NO | wxCANCEL | wxICON_QUESTION);
    if (answer == wxID_ABORT || answer == wxID_CANCEL)
        return false;
    if (answer == wxID_YES)
        return ApplyChanges();
    ResetSession();
    return true;
}

void ControlBarView::ResetSession()
{
    if (!m_manager)
        return;
    m_manager->ResetSession();
    // A hidden page keeps its old rows; Populate refills the list when it is called again.
    if (IsShownOnScreen())
    {
        FillControlBarComboList();
        FillControlBarList(ComboRow());
    }
    if (m_manager->IsCBTypeGA())
        m_printByDefaultCheck->SetValue(m_manager->IsControlBarEnabled());
    // Cleared last, because refilling the list raises the flag again on a server that is not
    // legacy.
    m_isModified = false;
}

// A change reported by the server drops the operator's unsaved changes, as ResetSession resets the
// manager too.
void ControlBarView::OnRePopulateData()
{
    ResetSession();
}

void ControlBarView::SizeToolBar()
{
    // The constructor binds wxEVT_SIZE, so a size event can arrive before CreateDefaultView has
    // made the toolbar.
    if (m_toolBar)
    {
        const int width = GetClientSize().x;
        m_toolBar->SetMinSize({width, -1});
        m_toolBar->SetSize(width, -1);
    }
    Layout();
    Refresh();
}

void ControlBarView::OnSize(wxSizeEvent&)
{
    SizeToolBar();
}

void ControlBarView::OnNew(wxCommandEvent&)
{
    if (!m_manager || !IsEditable())
        return;
    // The kind of manager decides the way: with CBTypeGA the bar's definition is handled by
    // BarDefinitionCommands, otherwise the work goes to the bar editor. OnEdit and OnDuplicate
    // split in the same way.
    if (m_manager->IsCBTypeGA())
        BarDefinitionCommands(*this).CreateNew();
    else
        BarEditorHandOff(*this).Run(BarEditorAction::New);
    m_newButton->ClearButtonState();
}

void ControlBarView::OnEdit(wxCommandEvent&)
{
    if (!m_manager || !IsEditable())
        return;
    if (m_manager->IsCBTypeGA())
        BarDefinitionCommands(*this).Edit();
    else
        BarEditorHandOff(*this).Run(BarEditorAction::Edit);
}

void ControlBarView::OnDuplicate(wxCommandEvent&)
{
    if (!m_manager || !IsEditable())
        return;
    if (m_manager->IsCBTypeGA())
        BarDefinitionCommands(*this).Duplicate();
    else
        BarEditorHandOff(*this).Run(BarEditorAction::Duplicate);
    m_duplicateButton->ClearButtonState();
}

void ControlBarView::OnDelete(wxCommandEvent&)
{
    // The button's state carries the whole rule, including the ban on the system default, so the
    // key and the menu obey it as well.
    if (m_manager && m_deleteButton->IsEnabled())
        DeleteSelectedBars(*this);
}

void ControlBarView::OnImport(wxCommandEvent&)
{
    if (m_manager && IsEditable())
        ImportControlBars(*this);
}

void ControlBarView::OnExport(wxCommandEvent&)
{
    // IsEditable is not asked, so a read-only page can export too.
    if (m_manager && m_exportButton->IsEnabled())
        ExportControlBars(*this);
}
