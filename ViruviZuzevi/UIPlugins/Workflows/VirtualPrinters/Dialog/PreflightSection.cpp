#include "UIPlugins/Workflows/VirtualPrinters/Dialog/PreflightSection.h"

#include "UIPlugins/Workflows/VirtualPrinters/Dialog/JobActions.h"
#include "controls/AccessibleControls.h"
#include "controls/CustomChoiceBox.h"
#include "util/EncryptDecrypt.h"
#include "util/OnlineHelpLauncher.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/appdata/Logger.h>
#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Settings.h>
#include <orvane/framework/Files.h>
#include <orvane/framework/HostSession.h>
#include <orvane/framework/Installation.h>
#include <orvane/framework/Programs.h>
#include <orvane/framework/Session.h>
#include <orvane/managers/VirtualPrinterManager.h>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <cstdlib>

namespace
{

constexpr int Border = 5;
constexpr int Indent = 15;
constexpr int SideBorder = 10;
constexpr int LabelWrap = 180;
constexpr auto DefaultPreset = "qelpreset";
constexpr auto ApplicationName = "Vuzizadav";
constexpr auto PresetListOnOpen = "preflightPresetList.cfg";
constexpr auto PresetListOnEnd = "admin.presets.cfg";
constexpr auto PasswordFile = "Vuzizadav.dwp";
constexpr auto UserNameFile = "username.dwp";
/// A list of presets is ours, but another program may have left it.
constexpr std::uintmax_t LargestPresetList = 1 << 20;

/// The controls that follow the check box, in their order.
constexpr int SubControls[] = {PreflightId::PdfLabel,      PreflightId::PdfProfile, PreflightId::PdfHelp,
                               PreflightId::PresetCaption, PreflightId::PresetLabel, PreflightId::Edit,
                               PreflightId::CriticalErrorLabel, PreflightId::CriticalError};

bool FileExists(const wxString& path)
{
    return wxFileName::FileExists(path);
}

wxString Trimmed(wxString text)
{
    return text.Trim(true).Trim(false);
}

} // namespace

wxString GetPreflightRulePath()
{
    return wxString::FromUTF8((PrivateTemporaryDir() / "preflight.rules").string());
}

wxString PresetListPath(const char* fileName)
{
    return wxString::FromUTF8((PrivateTemporaryDir() / fileName).string());
}

bool ReadPreflightPresetList(const wxString& path, wxArrayString& presets, wxString& defaultPreset)
{
    const wxLogNull quiet;
    wxXmlDocument document;
    if (wxFileName(path).GetSize() > LargestPresetList || !document.Load(path, "UTF-8") || !document.GetRoot() ||
        document.GetRoot()->GetName() != "PREFLIGHTPRESET")
        return false;
    for (const wxXmlNode* child = document.GetRoot()->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetName() == "PRESETS")
        {
            for (const wxXmlNode* preset = child->GetChildren(); preset; preset = preset->GetNext())
            {
                if (preset->GetName() == "PRESET")
                    presets.push_back(Trimmed(preset->GetNodeContent()));
            }
        }
        else if (child->GetName() == "DEFAULTPRESET")
            defaultPreset = child->GetNodeContent();
    }
    return true;
}

PreflightSection::PreflightSection(wxDialog& dialog, VirtualPrinterManager* manager, Session* session,
                                   std::function<void()> changed)
    : m_dialog(dialog), m_manager(manager), m_session(session), m_changed(std::move(changed))
{
}

PreflightSection::~PreflightSection() = default;

void PreflightSection::CreatePreflightPanel(wxSizer& sizer, bool pdfRow, bool offerUseJobAction)
{
    const int border = m_dialog.FromDIP(Border);
    auto* check = new AUTLCheckBox(&m_dialog, PreflightId::Check, _("Vuzizadav:"), wxDefaultPosition, wxDefaultSize,
                                   0);
    auto* grid = new wxFlexGridSizer(2, border, border);
    grid->AddGrowableCol(1);
    // The section is the dialog's from the first: what its rows read of the server may be refused.
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(check, wxSizerFlags().Border(wxBOTTOM, border));
    column->Add(grid, wxSizerFlags().Expand().Border(wxLEFT, m_dialog.FromDIP(Indent)));
    sizer.Add(column, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, m_dialog.FromDIP(SideBorder)));
    const auto label = [&](int id, const wxString& text) {
        auto* caption = new wxStaticText(&m_dialog, id, text);
        caption->Wrap(m_dialog.FromDIP(LabelWrap));
        caption->Disable();
        grid->Add(caption, wxSizerFlags().CentreVertical());
        m_titles.push_back(caption);
    };
    if (pdfRow)
    {
        label(PreflightId::PdfLabel, _("Preset for PDF jobs:"));
        m_pdfProfileChoice = new CustomChoiceBox;
        m_pdfProfileChoice->CreateControl(&m_dialog, PreflightId::PdfProfile);
        m_pdfProfileChoice->SetName("PDF profile");
        wxArrayString profiles;
        if (m_manager)
            m_manager->GetPdfPreflightProfileDisplayNames(profiles);
        for (const wxString& profile : profiles)
            m_pdfProfileChoice->Append(profile);
        if (!profiles.empty())
            m_pdfProfileChoice->SetSelection(0);
        m_pdfProfileChoice->Disable();
        auto* help = new wxBitmapButton(&m_dialog, PreflightId::PdfHelp, GetBundleResource("prelyn_info.png"),
                                        wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
        help->SetBackgroundColour(m_dialog.GetBackgroundColour());
        help->SetToolTip(_("Halvo Velsor identifies file issues automatically, including low-resolution images, "
                           "transparencies, spot colors and missing fonts."));
        help->Disable();
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(m_pdfProfileChoice, wxSizerFlags(1).CentreVertical());
        row->Add(help, wxSizerFlags().CentreVertical().Border(wxLEFT, border));
        grid->Add(row, wxSizerFlags().Expand());
        m_pdfProfileChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { m_changed(); });
        help->Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
            OnlineHelpLauncher::LaunchOnlineHelp("velsor", "VYR", AppsUtils::GetInstance()->GetServerType());
        });
    }
    label(PreflightId::PresetCaption, pdfRow ? _("Preset for Non-PDF jobs:") : _("Preset:"));
    auto* preset = new wxStaticText(&m_dialog, PreflightId::PresetLabel, _("Default Preset"));
    preset->SetName("Preflight preset");
    preset->Disable();
    auto* edit = new wxButton(&m_dialog, PreflightId::Edit, _("Edit..."));
    edit->Disable();
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(preset, wxSizerFlags(1).CentreVertical());
    row->Add(edit, wxSizerFlags().CentreVertical().Border(wxLEFT, border));
    grid->Add(row, wxSizerFlags().Expand());

    label(PreflightId::CriticalErrorLabel, _("On critical error:"));
    wxArrayString actions;
    actions.push_back(_("Hold"));
    actions.push_back(_("Process and Hold"));
    if (offerUseJobAction)
        actions.push_back(_("Use job action"));
    auto* errors = new wxComboBox(&m_dialog, PreflightId::CriticalError, _("Hold"), wxDefaultPosition,
                                  wxDefaultSize, actions, wxCB_READONLY | wxCB_DROPDOWN);
    errors->SetName("On critical error");
    errors->Disable();
    grid->Add(errors, wxSizerFlags().Expand().CentreVertical());


    check->Bind(wxEVT_CHECKBOX, &PreflightSection::OnPreflightCheckBoxClicked, this);
    errors->Bind(wxEVT_COMBOBOX, &PreflightSection::OnSelectCriticalError, this);
    edit->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnEditPreflight(); });
}

void PreflightSection::OnPreflightCheckBoxClicked(wxCommandEvent&)
{
    if (const auto* check = dynamic_cast<const wxCheckBox*>(m_dialog.FindWindow(PreflightId::Check)))
        EnablePreflightSubCtrl(check->GetValue());
    m_changed();
}

void PreflightSection::OnSelectCriticalError(wxCommandEvent&)
{
    m_changed();
}

int PreflightSection::TitleIndent() const
{
    return m_dialog.FromDIP(SideBorder + Indent + Border);
}

int PreflightSection::ValuesStartAtLeast() const
{
    int widest = 0;
    for (const wxStaticText* title : m_titles)
        widest = std::max(widest, title->GetBestSize().x);
    return m_titles.empty() ? 0 : widest + TitleIndent();
}

void PreflightSection::StartValuesAt(int x)
{
    if (!m_titles.empty())
        m_titles.front()->SetMinSize(wxSize(x - TitleIndent(), wxDefaultCoord));
}

void PreflightSection::ShowPreflightPanel(bool show)
{
    if (wxWindow* check = m_dialog.FindWindow(PreflightId::Check))
        check->Show(show);
    for (const int id : SubControls)
    {
        if (wxWindow* control = m_dialog.FindWindow(id))
            control->Show(show);
    }
    m_dialog.GetSizer()->SetSizeHints(&m_dialog);
    m_dialog.Layout();
}

void PreflightSection::EnablePreflightSubCtrl(bool enable)
{
    for (const int id : SubControls)
    {
        if (wxWindow* control = m_dialog.FindWindow(id))
            control->Enable(enable);
    }
}

void PreflightSection::UntickForSequentialPrint()
{
    if (auto* check = dynamic_cast<wxCheckBox*>(m_dialog.FindWindow(PreflightId::Check)))
        check->SetValue(false);
}

void PreflightSection::SelectPdfProfile()
{
    if (m_pdfProfileChoice && !pdfProfile.empty())
        m_pdfProfileChoice->SetStringSelection(pdfProfile);
}

void PreflightSection::InitializePreflightSettings(OperationMode mode, const wxString& printerName,
                                                   const wxString& copyOf)
{
    m_mode = mode;
    m_printerName = printerName;
    m_copyOf = copyOf;
    if (!m_manager || !m_manager->IsServerHFVPPreflightEnable())
        return;
    const bool on = status.IsSameAs("true", false);
    if (auto* check = dynamic_cast<wxCheckBox*>(m_dialog.FindWindow(PreflightId::Check)))
        check->SetValue(on);
    if (on)
    {
        EnablePreflightSubCtrl(true);
        if (auto* errors = dynamic_cast<wxComboBox*>(m_dialog.FindWindow(PreflightId::CriticalError)))
            ShowActionOnError(*errors, actionOnError);
        if (const wxString rules = GetPreflightRuleFileFrmSvr(); FileExists(rules))
            UpdatePreflightNameCtrl(rules);
    }
    GetPreflightPresetList();
}

void PreflightSection::UpdatePreflightData()
{
    if (auto* check = dynamic_cast<wxCheckBox*>(m_dialog.FindWindow(PreflightId::Check)))
        status = check->GetValue() ? "true" : "false";
    if (!status.IsSameAs("true", false))
    {
        ClearPreflightData();
        return;
    }
    if (auto* errors = dynamic_cast<wxComboBox*>(m_dialog.FindWindow(PreflightId::CriticalError)))
        actionOnError = GetServerActionOnError(errors->GetValue());
    UpdateRuleFileData();
    if (m_pdfProfileChoice)
        pdfProfile = m_pdfProfileChoice->GetStringSelection();
}

void PreflightSection::ClearPreflightData()
{
    status.clear();
    ruleFile.clear();
    actionOnError.clear();
    pdfProfile.clear();
}

wxString PreflightSection::GetPreflightRuleFileFrmSvr() const
{
    const wxString path = GetPreflightRulePath();
    if (m_preflightEdited && FileExists(path))
        return path;
    const wxString printer = m_mode == OperationMode::Duplicate ? m_copyOf
                             : m_mode == OperationMode::Edit    ? m_printerName
                                                                : wxString();
    if (m_manager)
        m_manager->GetServerPreflightRuleFile(printer, path, m_defaultPreflightPreset);
    return path;
}

wxString PreflightSection::GetServerDefautPreflightRuleFile() const
{
    const wxString path = GetPreflightRulePath();
    if (!FileExists(path) && m_manager)
        m_manager->GetDefaultServerPreflightRuleFile(path, m_defaultPreflightPreset);
    return path;
}

void PreflightSection::UpdateRuleFileData()
{
    if (!FileExists(GetPreflightRulePath()))
        GetServerDefautPreflightRuleFile();
    ruleFile = GetPreflightRulePath();
}

bool PreflightSection::UpdateHFPreflightRuleFile() const
{
    const wxString path = GetPreflightRulePath();
    if (FileExists(path) || !m_manager || m_mode == OperationMode::New)
        return false;
    m_manager->GetServerPreflightRuleFile(m_mode == OperationMode::Edit ? m_printerName : m_copyOf, path,
                                          m_defaultPreflightPreset);
    return true;
}

wxString PreflightSection::PresetLabel() const
{
    const wxWindow* label = m_dialog.FindWindow(PreflightId::PresetLabel);
    return label ? label->GetLabel() : wxString();
}

void PreflightSection::SetPresetLabel(const wxString& text)
{
    if (auto* label = dynamic_cast<wxStaticText*>(m_dialog.FindWindow(PreflightId::PresetLabel)))
        label->SetLabelText(text);
}

wxString PreflightSection::NormalisedDefaultPreset() const
{
    return m_defaultPreflightPreset.empty() || m_defaultPreflightPreset.IsSameAs(DefaultPreset, false)
               ? _("Default Preset")
               : m_defaultPreflightPreset;
}

void PreflightSection::GetPreflightPresetList()
{
    if (!m_manager)
        return;
    const wxString listPath = PresetListPath(PresetListOnOpen);
    if (FileExists(listPath))
        wxRemoveFile(listPath);
    m_manager->GetServerPreflightPresetList(listPath);
    if (!FileExists(listPath))
        return;
    wxArrayString presets;
    m_manager->GetPresetList(listPath, presets, m_defaultPreflightPreset);
    const wxString current = PresetLabel();
    bool same = false;
    for (const wxString& preset : presets)
    {
        if (preset.IsSameAs(current, false) ||
            (preset.IsSameAs(DefaultPreset, false) && current.IsSameAs(_("Default Preset"), false)))
        {
            same = m_manager->IsSamePreflightPresetSettings(current, GetPreflightRuleFileFrmSvr());
            break;
        }
    }
    m_defaultPreflightPreset = Trimmed(m_defaultPreflightPreset);
    if (m_mode == OperationMode::New)
    {
        m_defaultPreflightPreset = NormalisedDefaultPreset();
        SetPresetLabel(m_defaultPreflightPreset);
        return;
    }
    if (!same && !current.IsSameAs(_("Custom"), false))
    {
        m_defaultPreflightPreset = NormalisedDefaultPreset();
        if (!current.IsSameAs(_("Default Preset"), false) && !UpdateHFPreflightRuleFile())
            m_defaultPreflightPreset = _("Custom");
        SetPresetLabel(m_defaultPreflightPreset);
        return;
    }
    if (same && current.IsSameAs(_("Default Preset"), false) && !status.empty())
        return;
    if (!status.IsSameAs("true", false))
    {
        m_defaultPreflightPreset = NormalisedDefaultPreset();
        SetPresetLabel(m_defaultPreflightPreset);
    }
}

void PreflightSection::UpdatePreflightNameCtrl(const wxString& rules)
{
    wxString name;
    if (!m_manager || !m_manager->GetPresetnameFrmPreflightRuleFile(rules, name))
        return;
    name = Trimmed(name);
    SetPresetLabel(name.IsSameAs(DefaultPreset, false) ? _("Default Preset") : name);
}

void PreflightSection::UpdatePresetNameOnCancel()
{
    const wxString listPath = Trimmed(PresetListPath(PresetListOnEnd));
    if (m_manager)
    {
        m_manager->GetServerPreflightPresetList(listPath);
        wxArrayString presets;
        wxString unused;
        const wxString current = Trimmed(PresetLabel());
        if (m_manager->GetPresetList(listPath, presets, unused) && !current.IsSameAs(_("Default Preset"), false))
        {
            const int found = presets.Index(current, false);
            if (found == wxNOT_FOUND ||
                !m_manager->IsSamePreflightPresetSettings(current, GetPreflightRuleFileFrmSvr()))
                SetPresetLabel(_("Custom"));
        }
    }
    if (FileExists(listPath))
        wxRemoveFile(listPath);
}

void PreflightSection::ShowActionOnError(wxComboBox& errors, const wxString& actionOnError)
{
    // Actions that the list may lack are offered all the same when the printer has one, so that OK keeps it.
    static const wxString extraActions[] = {"print", "print and hold", "use job action"};
    const wxString shown = GetLocalActionOnError(actionOnError);
    const bool extra = std::ranges::any_of(extraActions, [&](const wxString& a) { return a.IsSameAs(actionOnError, false); });
    if (extra && errors.FindString(shown) == wxNOT_FOUND)
        errors.Append(shown);
    errors.SetValue(shown);
}

void PreflightSection::WriteCredentials(const wxString& user, const wxString& password) const
{
    const std::filesystem::path folder = Installation::UserConfigDir();
    std::error_code error;
    std::filesystem::create_directories(folder, error);

    // What the preflight application reads: the password encrypted under the shared key, the user in clear.
    const std::string bytes = password.utf8_string();
    const std::string key = Settings::Get().encryptionKey.utf8_string();
    char* data = const_cast<char*>(bytes.data());
    const char* keyBytes = key.c_str();
    char* cipher = nullptr;
    int cipherLength = 0;
    EncryptDecrypt::DoEncryptDecryptMac(&data, static_cast<int>(bytes.size()), &cipher, cipherLength, &keyBytes,
                                        true);
    const std::unique_ptr<char, decltype(&std::free)> owned(cipher, &std::free);
    // The application is started all the same: it asks for what it cannot read.
    if (!WriteWholeFile(folder / PasswordFile, cipher ? std::string_view(cipher, cipherLength) : std::string_view(),
                        0600) ||
        !WriteWholeFile(folder / UserNameFile, user.utf8_string(), 0600))
        ORVANE_LOG(Error) << "The credentials for the preflight application could not be written";
}

void PreflightSection::OnEditPreflight()
{
    const wxString application = AppsUtils::GetInstance()->GetPreflightAppPath();
    const wxString rules = GetPreflightRuleFileFrmSvr();
    m_preflightEdited = true;

    ZAZE_DataSource* source = m_session ? m_session->GetApfDataSource() : nullptr;
    if (!source)
        return;
    const wxString address = source->getIPstr();
    const wxString user = source->getLoginUserName();
    const int language = wxGetLocale() ? wxGetLocale()->GetLanguage() : int(wxLANGUAGE_ENGLISH_US);
    const wxString parameters =
        wxString::Format("\"\" %d %s %s %s %s", language, "PRESET1", rules, address, user);
    WriteCredentials(user, source->getLoginPassword());

    const wxString parameterFile =
        VyrHelper::BuildParamFile(wxString::FromUTF8(PrivateTemporaryDir().string()), parameters);
    if (!parameterFile.empty() && source->getSession())
        StartApplication(source->getSession()->getSessionID(), ApplicationName, application, {parameterFile});
    m_preflightAppRunning = true;
}

void PreflightSection::OnPreflightAppClosed()
{
    m_changed();
    for (const int id : {int(PreflightId::Edit), int(wxID_CANCEL)})
    {
        if (wxWindow* button = m_dialog.FindWindow(id))
            button->Enable();
    }
    if (!m_preflightAppRunning)
        return;
    const wxString path = GetPreflightRulePath();
    if (FileExists(path))
    {
        ruleFile = path;
        if (wxWindow* ok = m_dialog.FindWindow(wxID_OK))
            ok->Enable();
        UpdatePreflightNameCtrl(path);
    }
    UpdatePresetNameOnCancel();
    m_preflightAppRunning = false;
}
