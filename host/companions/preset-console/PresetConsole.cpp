// The preset-management console: a window with the server's job presets, in which they are made and
// deleted. It reads the user's rights from the server when it loads, and hears of later ones.

#include <orvane/appdata/Themer.h>
#include <orvane/framework/ChangeFailure.h>
#include <orvane/framework/Plugin.h>
#include <orvane/framework/Request.h>
#include <orvane/framework/Session.h>
#include <orvane/managers/JobPresetsManager.h>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>
#include <wx/msgdlg.h>
#include <wx/app.h>

#include <set>

namespace
{

constexpr int Margin = 12;
constexpr int Gap = 8;

class PresetConsole;

/// The consoles that are open, for the preferences, which name none. For the interface thread.
std::set<PresetConsole*>& Consoles()
{
    // Made on first use and kept until the program ends. The set does not own the consoles; each
    // enters and leaves it by itself.
    static std::set<PresetConsole*> consoles;
    return consoles;
}

// The panel behind the plug-in's requests. Whatever changes the presets, be it a button, Load or
// an event of the manager, ends in Fill, which reads the whole list again. Whatever changes the
// rights or the selection ends in UpdateButtons, the one place that enables the buttons.
class PresetConsole : public wxPanel
{
public:
    // The session may be null: the console then has no manager, stays empty and keeps both buttons
    // disabled.
    PresetConsole(wxWindow* parent, Session* session)
        : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "Preset console"),
          m_presets(session ? session->Get<ServerPresetsManager>() : nullptr)
    {
        const Theme& theme = GetTheme();
        SetBackgroundColour(theme.background);
        auto* title = new wxStaticText(this, wxID_ANY, _("Job Presets"));
        title->SetFont(theme.titleFont);
        m_units = new wxStaticText(this, wxID_ANY, {});
        m_units->SetForegroundColour(theme.secondaryText);
        m_list = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE);
        m_list->SetName("Presets");
        m_new = new wxButton(this, wxID_ANY, _("New Preset..."));
        m_delete = new wxButton(this, wxID_ANY, _("Delete Preset"));

        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        buttons->Add(m_new, wxSizerFlags().Border(wxRIGHT, FromDIP(Gap)));
        buttons->Add(m_delete);
        auto* header = new wxBoxSizer(wxHORIZONTAL);
        header->Add(title, wxSizerFlags().CentreVertical());
        header->AddStretchSpacer();
        header->Add(m_units, wxSizerFlags().CentreVertical());
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(header, wxSizerFlags().Expand().Border(wxALL, FromDIP(Margin)));
        column->Add(m_list, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, FromDIP(Margin)));
        column->Add(buttons, wxSizerFlags().Border(wxALL, FromDIP(Margin)));
        SetSizer(column);

        m_new->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNew(); });
        m_delete->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); });
        m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { UpdateButtons(); });
        // First, since the store may refuse the reading: a console that was not made is not listed, nor told
        // of the presets' changes, and its destructor, which would withdraw it, does not run.
        Fill();
        // An event that arrives before the next insertion is not lost, since the Fill it queues
        // runs only when the interface thread is back in its event loop.
        if (m_presets)
            m_presets->SetEventsCallBack(&PresetConsole::Heard, this, false);
        Consoles().insert(this);
    }

    ~PresetConsole() override
    {
        // A Fill that Heard has already queued looks the console up in this set, so once the entry
        // is gone it does nothing.
        Consoles().erase(this);
        if (m_presets)
            m_presets->WithdrawCallBacks(this);
    }

    // Completes a console after Create, which leaves the units' label blank and both rights false.
    // The rights are asked of the manager here, whereas UpdateViewUI takes them from its request.
    void Load(const wxString& units)
    {
        SetUnits(units);
        if (m_presets)
            SetRights(m_presets->CanManageWorkflow(), m_presets->CanCreateServerPreset());
        Fill();
    }

    void SetUnits(const wxString& units)
    {
        m_units->SetLabel(wxString::Format(_("Sizes in %s"), units));
        // The label sits at the right end of the header, so a text of another width needs a new
        // layout.
        Layout();
    }

    void SetRights(bool manage, bool create)
    {
        m_canManage = manage;
        m_canCreate = create;
        UpdateButtons();
    }

private:
    /// On the server's thread: the console is looked for again on the interface thread, where it may be gone.
    static void Heard(void* context, void*)
    {
        // The pointer is only carried over here. Touching the console's controls on this thread
        // would break the toolkit's rule that they belong to the interface thread.
        auto* console = static_cast<PresetConsole*>(context);
        wxTheApp->CallAfter([console] {
            if (Consoles().contains(console))
                console->Fill();
        });
    }

    void Fill()
    {
        // The selection is kept by name, as positions shift. With A, B and C listed and B
        // selected, deleting A elsewhere moves B from 1 to 0 and it stays selected; if B itself is
        // gone, nothing is selected.
        const wxString selected = m_list->GetStringSelection();
        m_list->Clear();
        if (m_presets)
        {
            for (const JobPreset& preset : m_presets->GetPresets())
                m_list->Append(preset.name);
        }
        if (!selected.empty())
            m_list->SetStringSelection(selected);
        // Clearing and selecting from code send no wxEVT_LISTBOX, so the Delete button has to be
        // brought up to date here.
        UpdateButtons();
    }

    // OnNew and OnDelete use m_presets without testing it and rely on the buttons being disabled
    // when it is null. A user who may manage but not create gets Delete for a selected preset, and
    // never New.
    void UpdateButtons()
    {
        m_new->Enable(m_presets && m_canManage && m_canCreate);
        m_delete->Enable(m_presets && m_canManage && m_list->GetSelection() != wxNOT_FOUND);
    }

    void OnNew()
    {
        wxTextEntryDialog ask(this, _("Name of the new preset:"), _("New Preset"));
        if (ask.ShowModal() != wxID_OK)
            return;
        // Blanks around the name are dropped: "  Draft " is created as "Draft".
        const wxString name = ask.GetValue().Strip(wxString::both);
        if (m_presets->CreatePreset({name, {}, {}}) != 0)
            wxMessageBox(WithLastChangeFailure(wxString::Format(_("The preset %s could not be made."), name)),
                         _("Job Presets"), wxOK | wxICON_ERROR, this);
        // Runs after a failure too, so the list shows what the manager holds and not what was
        // asked for. The earlier selection stays; the new preset is not selected.
        Fill();
    }

    void OnDelete()
    {
        // Taken before the deletion, because both the message and the call need the name and Fill
        // rebuilds the list afterwards.
        const wxString name = m_list->GetStringSelection();
        if (m_presets->DeletePreset(name) != 0)
            wxMessageBox(WithLastChangeFailure(wxString::Format(_("The preset %s could not be deleted."), name)),
                         _("Job Presets"), wxOK | wxICON_ERROR, this);
        Fill();
    }

    // Obtained from the session and not deleted here.
    ServerPresetsManager* m_presets;
    wxStaticText* m_units;
    wxListBox* m_list;
    wxButton* m_new;
    wxButton* m_delete;
    // Both rights start as false, so nothing can be changed until Load or UpdateViewUI has brought
    // them.
    bool m_canManage = false;
    bool m_canCreate = false;
};

// Null when the request has no view or the view is a window of another class; the callers answer
// Failed then.
PresetConsole* ConsoleOf(ZAZE_ReqObj& request)
{
    auto* view = request.Input<wxWindow*>("View");
    return dynamic_cast<PresetConsole*>(view);
}

long Create(ZAZE_PluginInfo* info, PLUGINMEMBLOCK*, VERSIONEX*, void* data)
{
    auto request = ZAZE_ReqObj::ZAZE_ReqObj_CalleeEx(info->getSessionID(), data);
    auto* parent = request.Input<wxWindow*>("Parent");
    if (!parent)
        return ZAZE_ReqObj::Failed;
    // Handed out as wxWindow*, the type under which ConsoleOf reads "View" back. The parent window
    // owns the console and destroys it with itself.
    return request.SetOutputParam<wxWindow*>("View", new PresetConsole(parent, request.Input<Session*>("Session")));
}

long Load(ZAZE_PluginInfo* info, PLUGINMEMBLOCK*, VERSIONEX*, void* data)
{
    auto request = ZAZE_ReqObj::ZAZE_ReqObj_CalleeEx(info->getSessionID(), data);
    PresetConsole* console = ConsoleOf(request);
    if (!console)
        return ZAZE_ReqObj::Failed;
    console->Load(request.Input<wxString>("SUnits"));
    return 0;
}

long UpdateViewUI(ZAZE_PluginInfo* info, PLUGINMEMBLOCK*, VERSIONEX*, void* data)
{
    auto request = ZAZE_ReqObj::ZAZE_ReqObj_CalleeEx(info->getSessionID(), data);
    PresetConsole* console = ConsoleOf(request);
    if (!console)
        return ZAZE_ReqObj::Failed;
    // The rights come as numbers, where anything but 0 grants. Only the buttons change; the list
    // is not read again.
    console->SetRights(request.Input<long>("ManageWorkflowPrivilege") != 0,
                       request.Input<long>("CreateServerPreset") != 0);
    return 0;
}

long SetPreferences(ZAZE_PluginInfo* info, PLUGINMEMBLOCK*, VERSIONEX*, void* data)
{
    auto request = ZAZE_ReqObj::ZAZE_ReqObj_CalleeEx(info->getSessionID(), data);
    const wxString units = request.Input<wxString>("SUnits");
    // Reaches every open console, since the request names no view. With none open it does nothing
    // and still answers 0.
    for (PresetConsole* console : Consoles())
        console->SetUnits(units);
    return 0;
}

} // namespace

extern "C" long APF_Plugin_Initialize(ZAZE_PluginInfo* info, PLUGINMEMBLOCK*)
{
    // The results are joined by OR, so 0 means that all four registrations returned 0. One that
    // fails does not keep the later ones from being tried.
    long result = info->registerHandler(info, L"PRESETMANAGEMENTCONSOLE_Create", Create);
    result |= info->registerHandler(info, L"PRESETMANAGEMENTCONSOLE_Load", Load);
    result |= info->registerHandler(info, L"PRESETMANAGEMENTCONSOLE_UpdateViewUI", UpdateViewUI);
    result |= info->registerHandler(info, L"PRESETMANAGEMENTCONSOLE_SetPreferences", SetPreferences);
    return result;
}
