/*
 * Builds one of two layouts, chosen once by whether the manager supports job properties, and turns
 * the operator's selections into the keys that a print call takes. Controls that a layout does not
 * have stay null, and the methods that use them test for that. The lists on screen hold translated
 * texts, while the keys are kept beside them in the same order, so a selection index leads back to
 * its key. The names and the paper line are set by the caller after construction, and the getters
 * have to be read before the dialog is destroyed.
 */
#include "UIPlugins/Resources/SpotColors/Print/SpotColorsPrintDialog.h"

#include "controls/HelpButton.h"

#include <orvane/appdata/Themer.h>

#include <wx/button.h>
#include <wx/sizer.h>

namespace
{

// The last version treated as old: 12 still offers a choice of swatch layout, 13 does not.
constexpr int NewestOldServer = 12;
constexpr int LayoutWidth = 380;
constexpr int PaperWidth = 250;
constexpr int NameWidth = 380;
// Both paper lists are asked for with this page key, as they are filled once, before any layout is
// chosen. It is also the page of swatch prints on newer servers.
constexpr auto PaperPage = "PATCH8X8_PAGE";
constexpr auto HelpTopic = "spotcolor";
constexpr auto HelpPage = "Spot Colors/PrintSwatch.html";

// ToLong() succeeds only when the whole value is a number, so a missing or non-numeric version
// counts as an old server.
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
    if (m_jobProperties)
        CreateDefaultViewEx();
    else
        CreateDefaultView();
    // Comes after the views because they create the layout choice that it fills. The view
    // functions in turn rely on the flags set in the initialiser list, through HasLayoutChoice().
    SetSwatchType();
}

void SpotColorsPrintDialog::CreateDefaultView()
{
    // The caption only holds the place until SetGroupName() and SetOutputprofile() put the real
    // texts in, and each of those fits the dialog anew.
    const wxString caption = m_swatchMode ? _("Group Name") : _("Spot Color name");
    m_name = new wxStaticText(this, wxID_ANY, caption);
    m_name->SetFont(GetTheme().headingFont);
    m_outputProfile = new wxStaticText(this, wxID_ANY, caption);
    auto* names = new wxBoxSizer(wxVERTICAL);
    names->Add(m_name, wxSizerFlags().Expand());
    names->Add(m_outputProfile, wxSizerFlags().Expand().Border(wxTOP, FromDIP(3)));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(names, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, FromDIP(15)));
    sizer->Add(CreateChoicePanel(), wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, FromDIP(15)));
    sizer->Add(CreateButtonRow(_("Print")), wxSizerFlags().Expand().Border(wxALL, FromDIP(10)));
    SetSizerAndFit(sizer);
}

wxSizer* SpotColorsPrintDialog::CreateChoicePanel()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The choice is left out only for swatches on a newer server, where GetSwatchType() has a
    // single page to give. A pattern print has it on every server.
    if (HasLayoutChoice())
    {
        m_layout = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(FromDIP(LayoutWidth), -1));
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticText(this, wxID_ANY, m_swatchMode ? _("Swatch Layout: ") : _("Pattern Layout: ")),
                 wxSizerFlags().CenterVertical().Border(wxRIGHT, FromDIP(5)));
        row->Add(m_layout);
        column->Add(row, wxSizerFlags().Right().Border(wxTOP, FromDIP(20)));
    }
    m_manager.GetSpotColorsPaperSizes(PaperPage, m_sizeKeys);
    m_manager.GetSpotColorsPaperTrays(PaperPage, m_trayKeys);
    m_sizes = AddPaperChoice(*column, _("Paper Size: "), m_sizeKeys);
    m_trays = AddPaperChoice(*column, _("Paper Source: "), m_trayKeys);
    return column;
}

// Adds one text for each key, in the same order, so entry 2 of the choice stands for keys[2].
// Skipping or sorting entries here would make GetPaperSize() and GetPaperSource() return the wrong
// key.
wxChoice* SpotColorsPrintDialog::AddPaperChoice(wxSizer& column, const wxString& label, const wxArrayString& keys)
{
    wxArrayString texts;
    for (const wxString& key : keys)
    {
        wxString text;
        // GetString() gives 0 when it has a text for the key; otherwise the key itself is shown,
        // so the entry is still there to choose.
        texts.push_back(m_manager.GetString(key, text) == 0 ? text : key);
    }
    auto* choice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(FromDIP(PaperWidth), -1), texts);
    // An empty list stays without a selection, and the getter then returns an empty key.
    if (!texts.empty())
        choice->SetSelection(0);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, label), wxSizerFlags().CenterVertical().Border(wxRIGHT, FromDIP(5)));
    row->Add(choice);
    column.Add(row, wxSizerFlags().Right().Border(wxTOP, FromDIP(10)));
    return choice;
}

void SpotColorsPrintDialog::CreateDefaultViewEx()
{
    const wxString caption = m_swatchMode ? _("Group Name") : _("Spot Color name");
    m_name = new wxStaticText(this, wxID_ANY, caption);
    m_name->SetFont(GetTheme().headingFont);
    m_name->SetMinSize(wxSize(FromDIP(NameWidth), -1));
    m_outputProfile = new wxStaticText(this, wxID_ANY, caption);

    const int indent = FromDIP(20);
    auto* info = new wxBoxSizer(wxVERTICAL);
    info->Add(m_name, wxSizerFlags().Expand().Border(wxLEFT, FromDIP(10)));
    info->AddSpacer(FromDIP(5));
    // With press queue support there is no paper line at all: m_paperSource stays null and
    // SetPaperSource() does nothing.
    if (!m_manager.IsPressQueueSupport())
    {
        auto* label = new wxStaticText(this, wxID_ANY, _("Paper source:"));
        label->SetFont(GetTheme().labelFont);
        info->Add(label, wxSizerFlags().Expand().Border(wxLEFT, indent));
        m_paperSource = new wxStaticText(this, wxID_ANY, caption);
        info->Add(m_paperSource, wxSizerFlags().Expand().Border(wxLEFT, indent));
        info->AddSpacer(FromDIP(5));
    }
    auto* label = new wxStaticText(this, wxID_ANY, _("Output profile:"));
    label->SetFont(GetTheme().labelFont);
    info->Add(label, wxSizerFlags().Expand().Border(wxLEFT, indent));
    info->Add(m_outputProfile, wxSizerFlags().Expand().Border(wxLEFT, indent));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->AddSpacer(FromDIP(10));
    sizer->Add(info, wxSizerFlags().Expand().Border(wxRIGHT, FromDIP(15)));
    sizer->AddSpacer(FromDIP(10));
    // Without a layout to choose, this view has no choices left and serves to confirm the name,
    // paper and profile before the print.
    if (HasLayoutChoice())
        sizer->Add(CreateChoicePanelEx(), wxSizerFlags().Expand());
    sizer->Add(CreateButtonRow(_("OK")), wxSizerFlags().Expand().Border(wxALL, FromDIP(10)));
    SetSizerAndFit(sizer);
}

wxSizer* SpotColorsPrintDialog::CreateChoicePanelEx()
{
    m_layout = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(FromDIP(LayoutWidth), -1));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_ANY, m_swatchMode ? _("Swatch layout:") : _("Pattern layout:")));
    column->Add(m_layout, wxSizerFlags().Border(wxTOP, FromDIP(3)));
    column->AddSpacer(FromDIP(20));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddSpacer(FromDIP(20));
    row->Add(column, wxSizerFlags(1));
    row->AddSpacer(FromDIP(10));
    auto* panel = new wxBoxSizer(wxVERTICAL);
    panel->Add(row, wxSizerFlags().Expand());
    return panel;
}

wxSizer* SpotColorsPrintDialog::CreateButtonRow(const wxString& accept)
{
    m_help = new HelpButton(this, HelpTopic, HelpPage);
    auto* buttons = new wxStdDialogButtonSizer;
    auto* print = new wxButton(this, wxID_OK, accept);
    print->SetDefault();
    buttons->AddButton(print);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("Cancel")));
    // Realize() puts the buttons in the platform's usual order, so it has to follow the last
    // AddButton().
    buttons->Realize();
    print->SetFocus();

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_help, wxSizerFlags().CenterVertical().Border(wxLEFT, FromDIP(5)));
    row->AddStretchSpacer();
    row->Add(buttons, wxSizerFlags().CenterVertical());
    return row;
}

// The order of the entries is a contract with GetSwatchType(), which goes by the index: entry 1 is
// 8X8 for swatches and the neighbor pattern otherwise, and entry 0 is the other one.
void SpotColorsPrintDialog::SetSwatchType()
{
    if (!m_layout)
        return;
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

void SpotColorsPrintDialog::SetGroupName(const wxString& name)
{
    m_name->SetLabel(wxControl::EscapeMnemonics(name));
    Fit();
}

void SpotColorsPrintDialog::SetOutputprofile(const wxString& name)
{
    // The job-properties view has an "Output profile:" label above this line, so the name stands
    // alone there; the other view has none and puts the words before the name.
    m_outputProfile->SetLabel(
        wxControl::EscapeMnemonics(m_jobProperties ? name : _("Current Output Profile:") + " " + name));
    Fit();
}

void SpotColorsPrintDialog::SetPaperSource(const wxString& text)
{
    if (!m_paperSource)
        return;
    // The whole text is set first, as Wrap() breaks the label that is there at the time.
    m_paperSource->SetLabel(wxControl::EscapeMnemonics(text));
    // A long paper name goes on as many lines as it needs, within the width of the heading.
    m_paperSource->Wrap(FromDIP(NameWidth));
    Fit();
}

// Both views make their button row through CreateButtonRow(), so m_help exists whichever was
// built.
void SpotColorsPrintDialog::ShowHelp(bool show)
{
    m_help->Show(show);
    Layout();
}

wxString SpotColorsPrintDialog::GetSwatchType() const
{
    // -1 when there is no layout choice. Only index 1 is tested below, so -1 falls to the same
    // page as entry 0.
    const int selection = m_layout && m_layout->GetCount() > 0 ? m_layout->GetSelection() : -1;
    if (!m_swatchMode)
        return selection == 1 ? "VAR3X7_PAGE" : "COLORSEARCH_PAGE";
    // Checked before the selection, since a newer server has no swatch layout to choose. On
    // version 12 the same dialog gives "PATCH8X4_PAGE" for entry 0 and "PATCH8X8_PAGE" for entry
    // 1.
    if (m_newerServer)
        return PaperPage;
    return selection == 1 ? "PATCH8X8_PAGE" : "PATCH8X4_PAGE";
}

wxString SpotColorsPrintDialog::GetPaperSize() const
{
    // The tray getter below works the same way: the index is checked against the stored keys, so a
    // choice that is absent (-1) or has no selection yields an empty string instead of reading
    // outside the array.
    const int selection = m_sizes ? m_sizes->GetSelection() : -1;
    return selection >= 0 && selection < static_cast<int>(m_sizeKeys.size()) ? m_sizeKeys[selection] : wxString();
}

wxString SpotColorsPrintDialog::GetPaperSource() const
{
    const int selection = m_trays ? m_trays->GetSelection() : -1;
    return selection >= 0 && selection < static_cast<int>(m_trayKeys.size()) ? m_trayKeys[selection] : wxString();
}

wxString SpotColorsPrintDialog::GetGroupName() const
{
    return wxControl::RemoveMnemonics(m_name->GetLabel());
}

wxString SpotColorsPrintDialog::GetPaperSourceText() const
{
    return m_paperSource ? wxControl::RemoveMnemonics(m_paperSource->GetLabel()) : wxString();
}
