/*
 * Lays out the strip and keeps two texts in step with it: the paper line, cut to the width that is
 * left, and the output profile's name. The full paper text stays in m_paperLine, because the label
 * may hold only a shortened form and each refit has to start from the whole. A refit runs after a
 * layout, as it measures the label's new width.
 */
#include "UIPlugins/Resources/SpotColors/View/JobPropertiesBar.h"

#include "util/VyrHelper.h"

#include <orvane/appdata/Themer.h>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

constexpr int Border = 10;
constexpr int ColumnGap = 5;
constexpr int HintWrap = 240;
constexpr int HintWidth = 250;
constexpr int HintMargin = 6;
/// Room kept free at the end of the paper line.
constexpr int PaperLineMargin = 10;
constexpr int MinimumPaperLine = 80;

} // namespace

JobPropertiesBar::JobPropertiesBar(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    SetName("Job properties bar");
    const Theme& theme = GetTheme();
    SetBackgroundColour(theme.background);
    SetForegroundColour(theme.text);

    m_properties = new wxButton(this, PropertiesId, _("Properties"));
    const auto caption = [&](const wxString& text) {
        auto* label = new wxStaticText(this, wxID_ANY, text);
        label->SetFont(theme.labelFont);
        return label;
    };
    m_paperCaption = caption(_("Paper source:"));
    // Without wxST_NO_AUTORESIZE the label would grow to its text, and FitPaperLine would measure
    // the text instead of the room that the sizer gives.
    m_paperText = new wxStaticText(this, wxID_ANY, {}, wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
    m_paperText->SetName("Paper line");
    m_paperText->SetMinSize(wxSize(FromDIP(MinimumPaperLine), -1));
    m_outputText = new wxStaticText(this, wxID_ANY, {});
    m_outputText->SetName("Output profile");

    auto* grid = new wxFlexGridSizer(2, 0, FromDIP(ColumnGap));
    // Only the second column grows, so extra width goes to the paper line and the captions stay
    // beside their values.
    grid->AddGrowableCol(1);
    grid->Add(m_paperCaption, wxSizerFlags().Right().Bottom());
    grid->Add(m_paperText, wxSizerFlags().Expand().Bottom());
    grid->Add(caption(_("Output profile:")), wxSizerFlags().Right().Bottom());
    grid->Add(m_outputText, wxSizerFlags().Bottom());

    const wxString hintText =
        _("Set the property settings to match the intended print settings before editing a "
          "spot color.");
    auto* hint = new wxStaticText(this, wxID_ANY, VyrHelper::WrapString(hintText, this, FromDIP(HintWrap)));
    hint->SetMinSize(wxSize(FromDIP(HintWidth), -1));
    auto* hintColumn = new wxBoxSizer(wxVERTICAL);
    hintColumn->Add(hint);

    // The paper line takes the width that the other parts leave.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_properties, wxSizerFlags().CentreVertical().Border(wxLEFT, FromDIP(Border)));
    row->Add(grid, wxSizerFlags(1).CentreVertical().Border(wxALL, FromDIP(Border)));
    row->Add(hintColumn, wxSizerFlags().CentreVertical().Border(wxRIGHT, FromDIP(Border)));
    // Three lines of hint must not touch the edges of the bar.
    auto* bar = new wxBoxSizer(wxVERTICAL);
    bar->Add(row, wxSizerFlags(1).Expand().Border(wxTOP | wxBOTTOM, FromDIP(HintMargin)));
    SetSizer(bar);
    Bind(wxEVT_SIZE, &JobPropertiesBar::OnSize, this);
}

void JobPropertiesBar::SetOutputProfile(const wxString& name)
{
    m_outputProfile = name;
    m_outputText->SetLabelText(name);
    Layout();
}

void JobPropertiesBar::SetPaperLine(const wxString& text)
{
    m_paperLine = text;
    // The layout comes first, since FitPaperLine reads the label's width.
    Layout();
    FitPaperLine();
}

wxString JobPropertiesBar::GetShownPaperLine() const
{
    return m_paperText->GetLabelText();
}

void JobPropertiesBar::ShowPaperSource(bool show)
{
    m_paperCaption->Show(show);
    m_paperText->Show(show);
    Layout();
}

// Shortens from the stored text, so a wider bar brings back what a narrow one cut off. At normal
// scaling a label 300 wide leaves 290 for the text.
void JobPropertiesBar::FitPaperLine()
{
    const wxString shortened = VyrHelper::TruncateLongName(
        m_paperLine, TruncateType::End, m_paperText, m_paperText->GetSize().x - FromDIP(PaperLineMargin));
    // An empty result falls back to the whole text. SetLabelText shows an ampersand in a name as
    // it is, where SetLabel would take it for a mnemonic.
    m_paperText->SetLabelText(shortened.empty() ? m_paperLine : shortened);
    m_paperText->SetToolTip(shortened == m_paperLine ? wxString() : m_paperLine);
}

void JobPropertiesBar::OnSize(wxSizeEvent& event)
{
    // Skipping lets the base class handle the size event as well.
    event.Skip();
    Layout();
    FitPaperLine();
}
