#include "UIPlugins/Resources/SpotColors/Print/SpotColorsPrintDialog.h"

#include <orvane/appdata/Themer.h>

#include <wx/button.h>
#include <wx/sizer.h>

namespace
{

constexpr int NewestOldServer = 12;
constexpr int LayoutWidth = 380;
constexpr int PaperWidth = 250;
constexpr auto PaperPage = "PATCH8X8_PAGE";

bool IsNewerServer(const SpotColorsManager& manager)
{
    long version = 0;
    return manager.GetHalvoValue("HalvoSystemVersion").ToLong(&version) && version > NewestOldServer;
}

} // namespace

SpotColorsPrintDialog::SpotColorsPrintDialog(wxWindow* parent, int id, const wxString& title,
                                             SpotColorsManager& manager, bool swatchMode)
    : wxDialog(parent, id, title), m_manager(manager), m_swatchMode(swatchMode),
      m_newerServer(IsNewerServer(manager)), m_jobProperties(manager.IsTintraJPSupported())
{
    SetBackgroundColour(GetTheme().background);
    CreateDefaultView();
}

wxChoice* SpotColorsPrintDialog::AddChoice(wxSizer& column, const wxString& label, const wxArrayString& keys)
{
    wxArrayString texts;
    for (const wxString& key : keys)
    {
        wxString text;
        texts.push_back(m_manager.GetString(key, text) == 0 ? text : key);
    }
    auto* choice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(FromDIP(PaperWidth), -1), texts);
    if (!texts.empty())
        choice->SetSelection(0);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, label),
             wxSizerFlags().CenterVertical().Border(wxRIGHT, FromDIP(5)));
    row->Add(choice);
    column.Add(row, wxSizerFlags().Right().Border(wxTOP, FromDIP(10)));
    return choice;
}

void SpotColorsPrintDialog::CreateDefaultView()
{
    const wxString caption = m_swatchMode ? _("Group Name") : _("Spot Color name");
    m_name = new wxStaticText(this, wxID_ANY, caption);
    m_name->SetFont(GetTheme().headingFont);
    m_outputProfile = new wxStaticText(this, wxID_ANY, caption);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_name, wxSizerFlags().Expand());
    if (m_jobProperties && !m_manager.IsPressQueueSupport())
    {
        column->Add(new wxStaticText(this, wxID_ANY, _("Paper source:")),
                    wxSizerFlags().Border(wxTOP, FromDIP(5)));
        m_paperSource = new wxStaticText(this, wxID_ANY, caption);
        column->Add(m_paperSource, wxSizerFlags().Border(wxLEFT, FromDIP(10)));
    }
    if (m_jobProperties)
        column->Add(new wxStaticText(this, wxID_ANY, _("Output profile:")),
                    wxSizerFlags().Border(wxTOP, FromDIP(5)));
    column->Add(m_outputProfile, wxSizerFlags().Expand().Border(m_jobProperties ? wxLEFT : 0, FromDIP(10)));

    const bool layoutShown = !(m_newerServer && m_swatchMode);
    if (layoutShown || !m_jobProperties)
    {
        m_layout = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(FromDIP(LayoutWidth), -1));
        if (layoutShown)
        {
            if (m_swatchMode)
            {
                m_layout->Append(_("Color Swatches") + " 8X4");
                m_layout->Append(_("Color Swatches") + " 8X8");
            }
            else
            {
                m_layout->Append(_("Color Search Pattern"));
                m_layout->Append(_("Color Neighbor Pattern"));
            }
            m_layout->SetSelection(0);
        }
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(
            new wxStaticText(this, wxID_ANY, m_swatchMode ? _("Swatch Layout: ") : _("Pattern Layout: ")),
            wxSizerFlags().CenterVertical().Border(wxRIGHT, FromDIP(5)));
        row->Add(m_layout);
        column->Add(row, wxSizerFlags().Right().Border(wxTOP, FromDIP(20)));
        m_layout->Show(layoutShown);
    }
    if (!m_jobProperties)
    {
        m_manager.GetSpotColorsPaperSizes(PaperPage, m_sizeKeys);
        m_manager.GetSpotColorsPaperTrays(PaperPage, m_trayKeys);
        m_sizes = AddChoice(*column, _("Paper Size: "), m_sizeKeys);
        m_trays = AddChoice(*column, _("Paper Source: "), m_trayKeys);
    }

    auto* buttons = new wxStdDialogButtonSizer;
    auto* print = new wxButton(this, wxID_OK, m_jobProperties ? _("OK") : _("Print"));
    print->SetDefault();
    buttons->AddButton(print);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("Cancel")));
    buttons->Realize();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(column, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(15)));
    sizer->Add(buttons, wxSizerFlags().Right().Border(wxALL, FromDIP(10)));
    SetSizerAndFit(sizer);
    print->SetFocus();
}

void SpotColorsPrintDialog::SetGroupName(const wxString& name)
{
    m_name->SetLabel(wxControl::EscapeMnemonics(name));
    Fit();
}

void SpotColorsPrintDialog::SetOutputprofile(const wxString& name)
{
    m_outputProfile->SetLabel(
        wxControl::EscapeMnemonics(m_jobProperties ? name : _("Current Output Profile:") + " " + name));
    Fit();
}

void SpotColorsPrintDialog::SetPaperSource(const wxString& text)
{
    if (m_paperSource)
        m_paperSource->SetLabel(wxControl::EscapeMnemonics(text));
    Fit();
}

wxString SpotColorsPrintDialog::GetSwatchType() const
{
    const int selection = m_layout && m_layout->GetCount() > 0 ? m_layout->GetSelection() : -1;
    if (!m_swatchMode)
        return selection == 1 ? "VAR3X7_PAGE" : "COLORSEARCH_PAGE";
    if (m_newerServer)
        return PaperPage;
    return selection == 1 ? "PATCH8X8_PAGE" : "PATCH8X4_PAGE";
}

wxString SpotColorsPrintDialog::GetPaperSize() const
{
    const int selection = m_sizes ? m_sizes->GetSelection() : -1;
    return selection >= 0 && selection < static_cast<int>(m_sizeKeys.size()) ? m_sizeKeys[selection]
                                                                             : wxString();
}

wxString SpotColorsPrintDialog::GetPaperSource() const
{
    const int selection = m_trays ? m_trays->GetSelection() : -1;
    return selection >= 0 && selection < static_cast<int>(m_trayKeys.size()) ? m_trayKeys[selection]
                                                                             : wxString();
}
