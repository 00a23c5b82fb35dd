#include "PackageListBody.h"

#include <orvane/appdata/Themer.h>
#include <orvane/ui/PlainText.h>

#include <wx/button.h>
#include <wx/sizer.h>

#include <algorithm>

namespace
{

constexpr int Margin = 20;
constexpr int RowPadding = 12;
constexpr int LineGap = 2;
constexpr int ScrollStep = 12;
constexpr int NarrowestText = 120;

/// The bodies whose pages have not cleaned up yet, the earliest first.
std::vector<PackageListBody*> attachedBodies;

} // namespace

PackageListBody::PackageListBody(Page page, const wxString& address, wxWindow* parent, int id)
    : UpdatesBody(parent, id), m_page(page), m_address(address), m_manager(HalvoUpdatesManager::Find(address))
{
    attachedBodies.push_back(this);
}

PackageListBody::~PackageListBody()
{
    std::erase(attachedBodies, this);
}

void PackageListBody::Detach(Page page, const wxString& address)
{
    const auto found = std::ranges::find_if(attachedBodies, [&](const PackageListBody* body) {
        return body->m_page == page && body->m_address == address;
    });
    if (found == attachedBodies.end())
        return;

    (*found)->m_manager = nullptr;
    (*found)->m_callback = nullptr;
    attachedBodies.erase(found);
}

void PackageListBody::InitView()
{
    SetBackgroundColour(GetTheme().background);
    m_list = new wxScrolledWindow(this);
    m_list->SetScrollRate(0, FromDIP(ScrollStep));
    m_list->SetSizer(new wxBoxSizer(wxVERTICAL));
    m_list->Bind(wxEVT_SIZE, [this](wxSizeEvent&) {
        m_list->FitInside();
        m_list->Layout();
        WrapTexts();
    });
    m_status = new wxStaticText(this, wxID_ANY, {});

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_list, wxSizerFlags(1).Expand());
    column->Add(m_status, wxSizerFlags().Border(wxALL, FromDIP(Margin)));
    SetSizer(column);
}

void PackageListBody::SetViewCallback(ViewCallback callback, void* context)
{
    m_callback = callback;
    m_context = context;
}

std::vector<SoftwarePackage> PackageListBody::Packages() const
{
    if (m_page == Page::History)
        return m_manager->GetHistory();
    return m_page == Page::Updates ? m_manager->GetAvailableUpdates() : m_manager->GetAvailablePatches();
}

wxString PackageListBody::EmptyText() const
{
    if (m_page == Page::History)
        return _("Nothing has been installed on this server yet.");
    return m_page == Page::Updates ? _("The server is up to date.") : _("The server has all its patches.");
}

void PackageListBody::RefreshView()
{
    if (!m_manager)
        return;

    m_list->GetSizer()->Clear(true);
    m_texts.clear();
    const std::vector<SoftwarePackage> packages = Packages();
    for (const SoftwarePackage& package : packages)
        AddRow(package, &package == &packages.front());
    // A list that the server could not give, as while another operator holds its file, says so: it is no sign
    // that there is nothing to install.
    if (packages.empty())
        AddEntry(m_manager->GetDamage().empty() ? EmptyText() : _("The list could not be read from the server."),
                 _("Refresh asks the server again."));
    if (m_page == Page::Patches && m_manager->GetAvailableNextAPICount() > 0)
        AddInterfaceUpdateRow();
    m_list->FitInside();
    m_list->Layout();
    WrapTexts();

    if (m_manager->IsDataRefreshInProgress())
        return;
    m_list->Enable();
    ShowStatus(m_manager->GetFailure(), GetTheme().alertText);
    AskPage(DCCB_ENABLE_REFRESH);
}

wxSizer* PackageListBody::AddEntry(const wxString& title, const wxString& text)
{
    const Theme& theme = GetTheme();
    auto* texts = new wxBoxSizer(wxVERTICAL);
    texts->Add(NewPlainText(m_list, title, theme.headingFont, theme.text));
    texts->AddSpacer(FromDIP(LineGap));
    wxStaticText* line = NewPlainText(m_list, text, theme.textFont, theme.secondaryText);
    // Where the row is narrow, the text wraps rather than push the date and the button out of sight.
    line->SetMinSize({FromDIP(NarrowestText), wxDefaultCoord});
    m_texts.emplace_back(line, text);
    texts->Add(line, wxSizerFlags().Expand());

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(texts, wxSizerFlags(1).Border(wxTOP | wxBOTTOM, FromDIP(RowPadding)));
    auto* rule = new wxWindow(m_list, wxID_ANY, wxDefaultPosition, wxSize(wxDefaultCoord, 1));
    rule->SetBackgroundColour(theme.line);
    rule->DisableFocusFromKeyboard();

    const auto inset = wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, FromDIP(Margin));
    m_list->GetSizer()->Add(row, inset);
    m_list->GetSizer()->Add(rule, inset);
    return row;
}

void PackageListBody::WrapTexts()
{
    bool changed = false;
    for (const auto& [line, text] : m_texts)
    {
        // Given a new label, the text takes its size at once: the room is what the row gave it before.
        const int room = line->GetSize().x;
        const wxString before = line->GetLabelText();
        line->SetLabelText(text);
        if (room > 0)
            line->Wrap(room);
        changed |= line->GetLabelText() != before;
    }
    if (!changed)
        return;
    m_list->FitInside();
    m_list->Layout();
}

void PackageListBody::AddButton(wxSizer& row, const wxString& label, bool enabled,
                                std::function<void()> action)
{
    auto* button = new wxButton(m_list, wxID_ANY, label);
    button->Enable(enabled);
    button->Bind(wxEVT_BUTTON, [action = std::move(action)](wxCommandEvent&) { action(); });
    row.Add(button, wxSizerFlags().CentreVertical().Border(wxLEFT, FromDIP(Margin)));
}

void PackageListBody::AddRow(const SoftwarePackage& package, bool isFirst)
{
    wxSizer* row = AddEntry(package.name, package.description);
    if (package.date.IsValid())
    {
        const wxString date = wxString::Format(m_page == Page::History ? _("Installed %s") : _("Released %s"),
                                               package.date.FormatDate());
        row->Add(NewPlainText(m_list, date, GetTheme().textFont, GetTheme().secondaryText),
                 wxSizerFlags().CentreVertical());
    }
    // Each update builds on the one before it; patches stand alone.
    if (m_page != Page::History)
        AddButton(*row, _("Install"), isFirst || m_page == Page::Patches,
                  [this, package] { Install(package.name); });
}

void PackageListBody::AddInterfaceUpdateRow()
{
    wxSizer* row =
        AddEntry(_("The server's interface can be updated."), _("Later patches may need the update."));
    AddButton(*row, _("Update Interface"), true, [this] { AskPage(DCCB_UPDATE_HALVO_API); });
}

void PackageListBody::BeginRefresh()
{
    ShowStatus(_("Checking for updates..."), GetTheme().secondaryText);
}

void PackageListBody::StartHalvoAPIUpdate()
{
    if (m_manager && m_manager->GetAvailableNextAPICount() > 0)
        Install(m_manager->GetAvailableUpdates().front().name);
}

void PackageListBody::Install(const wxString& name)
{
    if (!m_manager)
        return;

    m_list->Disable();
    ShowStatus(wxString::Format(_("Installing %s..."), name), GetTheme().secondaryText);
    // Only the Patches page enables its button again when asked.
    if (m_page == Page::Patches)
        AskPage(DCCB_DISABLE_REFRESH);
    if (m_manager->Install(name) == 0)
        return;
    m_list->Enable();
    ShowStatus(wxString::Format(_("%s could not be installed."), name), GetTheme().alertText);
    AskPage(DCCB_ENABLE_REFRESH);
}

void PackageListBody::ShowStatus(const wxString& text, const wxColour& colour)
{
    m_status->SetForegroundColour(colour);
    m_status->SetLabelText(text);
    Layout();
}

void PackageListBody::AskPage(enumDCCallbackID request) const
{
    if (m_callback)
        m_callback(request, m_context);
}
