/*
 * Lets the operator pick a paper size, an input tray and, outside paper simulation, the pages to
 * print, and answers through getters that read the controls directly. The constructor first has
 * CreateChoicePanel create the controls, then fills the two paper choices from the manager, then
 * adds the buttons. The check box handler is bound last, when the Print button it switches exists.
 */
#include "UIPlugins/Resources/Profiles/Dialogs/TestPrintDlg.h"

#include "UIPlugins/Resources/PaperChoice.h"
#include "controls/AccessibleControls.h"
#include "controls/DialogLayout.h"
#include "controls/HelpButton.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/managers/ProfilesManager.h>
#include <orvane/ui/QelStaticBitmap.h>

#include <wx/button.h>
#include <wx/stattext.h>

namespace
{

constexpr int PageCheckBoxId = 201;
/// What belongs to a page starts under its check box's label.
constexpr int Indent = 24;

} // namespace

TestPrintDlg::TestPrintDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                           const ProfilesManager* manager, bool paperSimulation, const wxPoint& pos,
                           const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    // Must come before the two setters below, which use the paper choices that this call creates.
    wxSizer* choices = CreateChoicePanel(paperSimulation);
    // The manager is dereferenced here without a test, so the caller must pass one although the
    // parameter is a pointer.
    SetPaperSize(*manager);
    SetPaperSource(*manager);

    auto* help = new HelpButton(this, "profiles", "Manage Color/TestPrint.html");
    // The button is created in both modes and just hidden for paper simulation, so the layout call
    // is the same for both.
    help->Show(!paperSimulation);
    m_print = new wxButton(this, wxID_OK, _("Print"));
    LayOutDialog(*this, choices, help, {m_print, new wxButton(this, wxID_CANCEL, _("Cancel"))});
    m_print->SetFocus();

    // Both check boxes carry this id, so one binding serves them.
    Bind(wxEVT_CHECKBOX, &TestPrintDlg::OnCheckBox, this, PageCheckBoxId);
}

wxString TestPrintDlg::GetPaperSize() const
{
    return m_paperSize->GetSelectedKey();
}

wxString TestPrintDlg::GetPaperSource() const
{
    return m_inputTray->GetSelectedKey();
}

// In paper simulation the box is hidden but still checked from its creation, so this answers true
// there.
bool TestPrintDlg::IsComparisonPageTobePrinted() const
{
    return m_comparisonPage->GetValue();
}

bool TestPrintDlg::IsSamplePageTobePrinted() const
{
    return m_samplePage->GetValue();
}

wxSizer* TestPrintDlg::CreateChoicePanel(bool paperSimulation)
{
    // Windows are tabbed through in the order of their creation, which here follows the order on
    // the screen.
    m_comparisonPage = new AUTLCheckBox(this, PageCheckBoxId, _("Comparison page"));
    m_comparisonPage->SetValue(true);
    wxFlexGridSizer* paper = NewForm(*this);
    AddFormRow(*paper, _("Paper Size: "), m_paperSize = new PaperChoice(this));
    AddFormRow(*paper, _("Input tray: "), m_inputTray = new PaperChoice(this));
    m_samplePage = new AUTLCheckBox(this, PageCheckBoxId, _("Sample image page"));

    // The boxes exist in this mode too, because the getters dereference them. They stay out of the
    // sizer, and the dialog destroys them as its children.
    if (paperSimulation)
    {
        m_comparisonPage->Hide();
        m_samplePage->Hide();
        return paper;
    }

    const auto indented = wxSizerFlags().Expand().Border(wxLEFT, FromDIP(Indent));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_comparisonPage);
    column->AddSpacer(FromDIP(DialogSpacing::Gap));
    column->Add(paper, indented);
    column->AddSpacer(FromDIP(DialogSpacing::Margin));
    column->Add(m_samplePage);
    column->AddSpacer(FromDIP(DialogSpacing::Gap));
    column->Add(CreateSampleNote(), indented);
    return column;
}

wxSizer* TestPrintDlg::CreateSampleNote()
{
    auto* icon = new QelStaticBitmap(this, wxID_ANY, GetBundleResource("i_info_16.png"));
    auto* note = new wxStaticText(this, wxID_ANY, _("Sample image uses Calib.ps in Zez Izivar Held queue."));
    note->SetForegroundColour(GetTheme("Dialog").secondaryText);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(icon, wxSizerFlags().CenterVertical().Border(wxRIGHT, FromDIP(DialogSpacing::Gap)));
    row->Add(note, wxSizerFlags().CenterVertical());
    return row;
}

void TestPrintDlg::SetPaperSize(const ProfilesManager& manager)
{
    const wxArrayString keys = manager.GetPaperSizes();
    // The first list is what the operator reads, the second what GetPaperSize answers with.
    m_paperSize->SetEntries(DisplayTexts(manager, keys), keys);
}

void TestPrintDlg::SetPaperSource(const ProfilesManager& manager)
{
    wxArrayString keys;
    std::vector<PaperSourceInfo> records;
    manager.GetPaperTrays(keys, records);

    // From a server that gives both, the keys are shown and the records are answered with.
    wxArrayString recordIds;
    for (const PaperSourceInfo& record : records)
        recordIds.push_back(record.id);
    // With keys alone, they supply both the texts and the answers. With records alone, the texts
    // come from TrayTexts and the answers are the record ids. If a server gives key A and a record
    // with id 7, A is shown and 7 is answered.
    m_inputTray->SetEntries(DisplayTexts(manager, keys.empty() ? TrayTexts(records) : keys),
                            records.empty() ? keys : recordIds);
}

void TestPrintDlg::OnCheckBox(wxCommandEvent&)
{
    // Print is disabled just when both boxes are clear. The comparison page starts checked, so the
    // button needs no update before the first click.
    m_print->Enable(IsComparisonPageTobePrinted() || IsSamplePageTobePrinted());
}
