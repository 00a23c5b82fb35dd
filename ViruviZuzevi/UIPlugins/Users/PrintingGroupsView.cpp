#include "UIPlugins/Users/PrintingGroupsView.h"

#include "UIPlugins/Users/AddGroupDialog.h"
#include "controls/DCToolBar.h"
#include "util/DCData.h"
#include "util/LockDraw.h"
#include "util/Modal.h"

#include <orvane/appdata/Themer.h>
#include <orvane/managers/UsersManager.h>
#include <orvane/ui/Fonts.h>
#include <orvane/ui/wxVListBoxExtended.h>

#include <wx/app.h>
#include <wx/sizer.h>
#include <wx/utils.h>

namespace
{

constexpr int RowHeight = 30;

} // namespace

PrintingGroupsView::PrintingGroupsView(enumViewState state, Session* session, wxWindow* parent, int id)
    : AbstractFeatureView(state, session, parent, id)
{
    const wxBusyCursor busy;
    const LockDraw frozen(this);
    m_mainSizer = new wxBoxSizer(wxVERTICAL);
    SetBackgroundColour(GetTheme().background);

    m_toolBar = new DCToolBar(this);
    m_toolBar->SetHeader(_("Printing Groups"), _("(Total:0)"));
    m_toolBar->AddButton(NewId, _("Create New..."), "Create New", enumButtonType::New);
    m_toolBar->AddButton(EditId, _("Edit..."), "Edit", enumButtonType::Edit);
    m_toolBar->AddButton(DeleteId, _("Delete"), "Delete", enumButtonType::Delete);
    m_toolBar->Realize();
    m_mainSizer->Add(m_toolBar, wxSizerFlags().Expand());
    SetSizer(m_mainSizer);

    m_manager = m_session->Get<UsersManager>();
    Bind(wxEVT_MENU, &PrintingGroupsView::OnButtonNew, this, NewId);
    Bind(wxEVT_MENU, &PrintingGroupsView::OnButtonEdit, this, EditId);
    Bind(wxEVT_MENU, &PrintingGroupsView::OnButtonDelete, this, DeleteId);
}

void PrintingGroupsView::Initialize()
{
    if (IsInitialized())
        return;
    const wxBusyCursor busy;
    const LockDraw frozen(this);
    AbstractFeatureView::Initialize();
}

void PrintingGroupsView::CreateDefaultView()
{
    m_groupList = new wxVListBoxExtended(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                         wxLB_SINGLE | wxBORDER_NONE | wxTAB_TRAVERSAL | wxWANTS_CHARS);
    m_groupList->SetBackBackGround(GetTheme("VList").band);
    m_groupList->SetFont(QelFont_DefaultBold());
    m_mainSizer->Add(m_groupList, wxSizerFlags(1).Expand());
    ConfigureGroupList();
    m_mainSizer->SetSizeHints(this);
}

void PrintingGroupsView::ConfigureGroupList()
{
    m_groupList->SetMargins(FromDIP(10), 0);
    m_groupList->SetMinRowHeight(FromDIP(RowHeight));
    m_groupList->AddColumnType(wxVListBoxExtended::TextColumn);
}

long PrintingGroupsView::Populate()
{
    const wxBusyCursor busy;
    const LockDraw frozen(this);
    if (!m_manager)
        m_manager = m_session->Get<UsersManager>();
    if (!m_manager || !m_groupList || m_manager->GetState() == FeatureManagerAbstract::NotInitialized)
        return NotFilled;
    FillGroupNames();
    // The manager tells of every change of the directory, another client's included.
    m_changes.Listen(m_manager, *this, [this](NoPayload) {
        if (m_manager && m_groupList)
            FillGroupNames();
    });
    return Filled;
}

void PrintingGroupsView::SetTotal(size_t total)
{
    m_toolBar->SetHeader(_("Printing Groups"), wxString::Format(_(" (Total: %zu)"), total));
}

void PrintingGroupsView::FillGroupNames()
{
    const wxString selected = SelectedName();
    m_groupNames.clear();
    m_groupList->ClearAll();
    if (m_manager->GetPrintingGroups(m_groupNames) != 0)
    {
        // The old total would describe a list that is no longer shown.
        m_groupNames.clear();
        SetTotal(0);
        m_groupList->Refresh();
        return;
    }

    SetTotal(m_groupNames.size());
    for (size_t i = 0; i < m_groupNames.size(); ++i)
    {
        wxVListBoxExtendedItem row;
        row.AddColumnValue(m_groupNames[i]);
        row.SetItemData(static_cast<long>(i));
        m_groupList->AddItem(std::move(row));
    }
    const int kept = m_groupNames.Index(selected);
    if (!m_groupNames.empty())
        m_groupList->SetSelection(kept == wxNOT_FOUND ? 0 : kept);
    m_groupList->Refresh();
}

wxString PrintingGroupsView::SelectedName() const
{
    const wxVListBoxExtendedItem* row = m_groupList ? m_groupList->GetSelectedItem() : nullptr;
    if (!row || row->GetItemData() < 0 || row->GetItemData() >= std::ssize(m_groupNames))
        return {};
    return m_groupNames[row->GetItemData()];
}

void PrintingGroupsView::Refused(const wxString& text)
{
    ShowError(this, text, wxTheApp->GetAppDisplayName());
    if (DCData::Instance().IsValidDataSource())
        FillGroupNames();
}

void PrintingGroupsView::OnButtonNew(wxCommandEvent&)
{
    if (!m_manager || IsReadOnly())
        return;
    AddGroupDialog dialog(this, DialogId::Level1, AddGroupDialog::Add, _("Add group/Password"));
    dialog.SetGroupNames({}, m_groupNames);
    RunModalSaving(dialog, [&] {
        switch (m_manager->AddPrintingGroup(dialog.GetGroupName(), dialog.GetPassword()))
        {
        case UsersManager::Added:
            FillGroupNames();
            return Saved::Yes;
        case UsersManager::AlreadyExists:
            Refused(_("Group already exists."));
            return Saved::Refused;
        default:
            Refused(_("Create group failed"));
            return Saved::Refused;
        }
    });
}

void PrintingGroupsView::OnButtonEdit(wxCommandEvent&)
{
    const wxString name = SelectedName();
    if (!m_manager || IsReadOnly() || name.empty())
        return;
    AddGroupDialog dialog(this, DialogId::Level1, AddGroupDialog::Modify, _("Modify Password"));
    dialog.SetGroupNames(name, m_groupNames);
    RunModalSaving(dialog, [&] {
        if (m_manager->ModifyPrintingGroup(name, dialog.GetPassword()) != 0)
        {
            Refused(_("The password could not be changed."));
            return Saved::Refused;
        }
        FillGroupNames();
        return Saved::Yes;
    });
}

void PrintingGroupsView::OnButtonDelete(wxCommandEvent&)
{
    const wxString name = SelectedName();
    if (!m_manager || IsReadOnly() || name.empty())
        return;
    if (m_manager->DeletePrintingGroup(name) != 0)
        Refused(_("The group could not be deleted."));
    else
        FillGroupNames();
}
