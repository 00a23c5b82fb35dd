/*
 * Builds a titled page with a scrolling area that derived pages fill with text, lists and
 * warnings. CreateControls has to run first, since the other methods use the content panel and its
 * sizer. Each time the page is entered, TransferDataToWindow sets the buttons and calls the
 * derived Populate, which clears the area, appends its parts and ends with UpdateChildren. The
 * categories come from the shared WizardState by way of Outcome.
 */
#include "UIPlugins/Backup/Wizard/Pages/SummaryPage.h"

#include "UIPlugins/Backup/Wizard/Pages/PageLayout.h"
#include "UIPlugins/Backup/Wizard/BackupRestoreWizard.h"
#include "controls/ScrolledContent.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/ui/QelLinkText.h>

#include <wx/hyperlink.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace
{

constexpr int TextBorder = 15;
constexpr int WarningWidth = 300;
constexpr int ScrollStep = 10;

} // namespace

SummaryPage::SummaryPage(BackupRestoreWizard& wizard, const wxString& title)
    : wxWizardPageSimple(&wizard), m_wizard(wizard), m_title(title)
{
}

void SummaryPage::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(CreateTitle(this, m_title), wxSizerFlags().Border(wxALL, FromDIP(PageLayout::Margin)));
    m_scrolled = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL);
    // The colour is taken over once here, so a derived page has to set its own background before
    // this runs.
    m_scrolled->SetBackgroundColour(GetBackgroundColour());
    m_scrolled->SetScrollRate(0, FromDIP(ScrollStep));
    m_content = CreateScrolledContent(*m_scrolled);
    m_content->SetBackgroundColour(GetBackgroundColour());
    m_contentSizer = new wxBoxSizer(wxVERTICAL);
    m_content->SetSizer(m_contentSizer);
    sizer->Add(m_scrolled, wxSizerFlags(1).Expand());
    SetSizer(sizer);
    sizer->SetSizeHints(this);
}

bool SummaryPage::TransferDataToWindow()
{
    m_wizard.ShowPrevButton(false, true);
    m_wizard.ShowNextButton(true, true);
    m_wizard.ShowCancelButton(false, false);
    Populate();
    return wxWizardPageSimple::TransferDataToWindow();
}

RunOutcome SummaryPage::Outcome() const
{
    const WizardState& state = m_wizard.State();
    return OutcomeOf(state.categoryNames, state.chosenNames, state.failedMask);
}

// Clear(true) deletes the sizer's items together with their windows, and DestroyChildren removes
// what was on the panel outside the sizer. Pointers to earlier rows are invalid afterwards. The
// spacer gives the new content its distance from the title.
void SummaryPage::Clear()
{
    m_contentSizer->Clear(true);
    m_content->DestroyChildren();
    m_contentSizer->AddSpacer(FromDIP(10));
}

void SummaryPage::AddHeadline(const wxString& text)
{
    m_contentSizer->Add(new wxStaticText(m_content, wxID_ANY, text),
                        wxSizerFlags().Border(wxTOP | wxLEFT, FromDIP(TextBorder)));
}

void SummaryPage::AddText(const wxString& text, int leftBorder)
{
    m_contentSizer->Add(new wxStaticText(m_content, wxID_ANY, text), wxSizerFlags().Border(wxLEFT, FromDIP(leftBorder)));
}

void SummaryPage::AddBulletList(const std::vector<wxString>& entries)
{
    const wxBitmapBundle bullet = GetBundleResource("bullet_16.png");
    for (const wxString& entry : entries)
    {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticBitmap(m_content, wxID_ANY, bullet), wxSizerFlags().CentreVertical());
        row->Add(new wxStaticText(m_content, wxID_ANY, entry), wxSizerFlags().CentreVertical().Border(wxLEFT, 1));
        m_contentSizer->Add(row, wxSizerFlags().Border(wxLEFT, FromDIP(TextBorder)));
    }
}

void SummaryPage::AddWarning(const wxString& text, const std::vector<wxString>& names)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* warning = new wxStaticText(m_content, wxID_ANY, _("Warning:"));
    warning->SetForegroundColour(*wxRED);
    row->Add(warning, wxSizerFlags().Border(wxLEFT, FromDIP(10)));
    auto* explanation = new wxStaticText(m_content, wxID_ANY, text);
    // Set again through SetText, which breaks the text into lines; the constructor shows it
    // unbroken.
    SetText(*explanation, text, WarningWidth);
    row->Add(explanation, wxSizerFlags().Border(wxLEFT, FromDIP(5)));
    m_contentSizer->Add(row, wxSizerFlags().Border(wxTOP | wxBOTTOM | wxLEFT, FromDIP(5)));
    for (const wxString& name : names)
        AddText(" - " + name);
}

void SummaryPage::AddProblems(const wxArrayString& problems)
{
    for (const wxString& problem : problems)
    {
        m_contentSizer->AddSpacer(FromDIP(5));
        m_contentSizer->Add(CreateWrappedText(m_content, problem, WarningWidth),
                            wxSizerFlags().Border(wxLEFT, FromDIP(TextBorder)));
    }
}

// Call this after the last part is added. FitInside takes the scrollable size from the content, so
// the content is laid out before it. Setting the size the page already has would bring no size
// event, so it grows by one pixel each way and then shrinks back.
void SummaryPage::UpdateChildren()
{
    m_content->Layout();
    m_scrolled->FitInside();
    m_scrolled->Layout();
    const wxSize size = GetSize();
    SetSize(size + wxSize(1, 1), wxSIZE_AUTO);
    SetSize(size, wxSIZE_AUTO);
}

namespace
{

// Goes down through the children, as texts may sit in nested panels such as that of a note. A
// window's own text comes before those of its children, and siblings follow in the order of the
// child list. Windows of other kinds add nothing themselves.
void CollectTexts(const wxWindow& window, wxArrayString& texts)
{
    for (const wxWindow* child : window.GetChildren())
    {
        if (const auto* text = dynamic_cast<const wxStaticText*>(child))
            texts.push_back(text->GetLabel());
        else if (const auto* link = dynamic_cast<const wxGenericHyperlinkCtrl*>(child))
            texts.push_back(link->GetLabel());
        CollectTexts(*child, texts);
    }
}

} // namespace

wxArrayString SummaryPage::GetTexts() const
{
    wxArrayString texts;
    // Starts at the content panel, so the page's title is not among the texts.
    CollectTexts(*m_content, texts);
    return texts;
}
