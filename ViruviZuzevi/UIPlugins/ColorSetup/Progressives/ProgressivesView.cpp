/*
 * Builds a page of numbered sheets, fills it from the manager and writes the edits back on Apply.
 * Values travel from the manager through SetValues into the boxes and swatches, and ApplyChanges
 * reads them back from the boxes. Two counters, the enabled sheets of the page and the selected
 * colours of a sheet, let the check handlers refuse to clear the last one. Each fill has to
 * rebuild both counters, and each handler has to keep them in step with the boxes.
 */
#include "UIPlugins/ColorSetup/Progressives/ProgressivesView.h"

#include "UIPlugins/ColorSetup/Progressives/CYMKPanel.h"
#include "controls/GAHeaderPanel.h"
#include "util/LockDraw.h"

#include <orvane/appdata/Themer.h>

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

// The handlers compute the sheet and the colour back from a box's id, so the ids from FirstSheet
// on must stay consecutive and free of other controls.
enum Id : int
{
    FactoryDefaultsButton = 6000,
    ResetButton = 6001,
    ApplyButton = 6002,
    FirstSheet = 6003 ///< a sheet's box, then its four colours; the next sheet 5 further
};

// One id for the sheet's own box and one for each of its four colours.
constexpr int IdsPerSheet = 5;
constexpr int Sheets = ProgressivesManager::Sheets;
const wxSize SwatchSize(51, 51);

const wxString& Caption()
{
    static const wxString caption = _("Progressives");
    return caption;
}

// The id of a sheet's own box, from an index that starts at 0: index 2 gives 6003 + 5 * 2 = 6013,
// and its colours follow as 6014 to 6017.
int BaseIdOf(int index)
{
    return FirstSheet + IdsPerSheet * index;
}

} // namespace

ProgressivesView::ProgressivesView(enumViewState state, Session* session, wxWindow* parent, int id)
    : SettingsView(state, session, parent, id, ProgressivesManager::SheetsChanged, Caption())
{
}

// Does nothing once the page is initialized, as a second build would add another set of controls
// and handlers.
void ProgressivesView::Initialize()
{
    if (IsInitialized())
        return;
    const Building building(*this);
    CreateDefaultView();
}

void ProgressivesView::CreateDefaultView()
{
    const wxBusyCursor busy;
    const LockDraw frozen(this);
    const Theme& theme = GetTheme("Default");
    SetBackgroundColour(theme.background);
    SetForegroundColour(theme.text);

    auto* page = new wxBoxSizer(wxVERTICAL);
    page->AddSpacer(FromDIP(40));
    page->Add(new wxStaticText(this, wxID_ANY,
                               _("These settings are applied when the Progressives setting is selected in Job Properties.")),
              0, wxLEFT, FromDIP(20));
    page->AddSpacer(FromDIP(40));

    auto* grid = new wxGridSizer(2, 2, FromDIP(20), FromDIP(10));
    // The index starts at 0 for the array and the ids, while the sheet's number for the manager
    // and the labels starts at 1.
    for (int index = 0; index < Sheets; ++index)
        CreateSheet(grid, index + 1, m_sheets[static_cast<size_t>(index)], BaseIdOf(index));
    page->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(20));
    page->AddSpacer(FromDIP(10));
    page->AddStretchSpacer();

    // The footer has to exist before SetModified can switch Reset and Apply; until then the base
    // class finds no Apply button and only keeps the flag.
    m_footer = ColorSetup::MakeFooter(this, FactoryDefaultsButton, ResetButton, ApplyButton, IsReadOnly());
    page->Add(m_footer.bar, 0, wxEXPAND);

    // The range ends one before the id that a further sheet would start with, so it takes in the
    // colour boxes too; OnCheckSheet sorts those out by their offset.
    Bind(wxEVT_CHECKBOX, &ProgressivesView::OnCheckSheet, this, FirstSheet, BaseIdOf(Sheets) - 1);
    Bind(wxEVT_UPDATE_CHECKBOX, &ProgressivesView::OnUpdateCheckBox, this);
    Bind(wxEVT_BUTTON, &ProgressivesView::OnFactoryDefaults, this, FactoryDefaultsButton);
    Bind(wxEVT_BUTTON, &ProgressivesView::OnApply, this, ApplyButton);
    Bind(wxEVT_BUTTON, &ProgressivesView::OnReset, this, ResetButton);

    SetSizerAndFit(page);
    Layout();
    Refresh();
}

void ProgressivesView::CreateSheet(wxSizer* grid, int number, Sheet& sheet, int baseId)
{
    auto* panel = new GAHeaderPanel(this, number, GAHeaderPanel::Clickable,
                                    _("Sheet") + wxString::Format(" %d", number));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->SetMinSize(wxSize(-1, FromDIP(180)));
    column->AddSpacer(FromDIP(6));
    sheet.enabled = new wxCheckBox(panel, baseId, {});
    sheet.enabled->SetName(wxString::Format("Sheet %d", number));
    column->Add(sheet.enabled, 0, wxLEFT, FromDIP(10));
    column->AddSpacer(FromDIP(20));
    column->AddStretchSpacer();

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    sheet.swatch = new CYMKPanel(panel, wxID_ANY, wxDefaultPosition, FromDIP(SwatchSize));
    row->Add(sheet.swatch, 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, FromDIP(2));
    const wxString labels[Colours] = {_("Cyan"), _("Magenta"), _("Yellow"), _("Black")};
    for (int colour = 0; colour < Colours; ++colour)
    {
        // Cyan gets baseId + 1 and black baseId + 4, which OnCheckColour turns back into a colour
        // index.
        auto* box = new wxCheckBox(panel, baseId + 1 + colour, labels[colour]);
        box->SetName(wxString::Format("Sheet %d %s", number, labels[colour]));
        // Bound to the box itself, so this handler sees the click before the page does; it does
        // not skip the event, which therefore ends here.
        box->Bind(wxEVT_CHECKBOX, &ProgressivesView::OnCheckColour, this);
        sheet.colours[static_cast<size_t>(colour)] = box;
        row->Add(box, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, FromDIP(5));
    }
    row->AddStretchSpacer();
    column->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(5));
    column->AddStretchSpacer();
    column->AddSpacer(FromDIP(20));
    panel->SetSizer(column);
    grid->Add(panel, 1, wxEXPAND);
}

// Reloads the manager's current data and refills every sheet. The count starts again at 0 because
// SetValues adds to it. The modified flag is left alone: callers clear it themselves.
void ProgressivesView::SetCurrentValues()
{
    m_enabledSheets = 0;
    m_manager->LoadCurrentData();
    for (int index = 0; index < Sheets; ++index)
        SetValues(index + 1, m_sheets[static_cast<size_t>(index)]);
    // A refill enables the colours of the printed sheets, which a page that may change nothing must not.
    if (IsReadOnly())
        DisableAllControls();
}

// Shows the factory values as an edit: they are loaded into the controls and marked as modified,
// and are saved only with Apply.
void ProgressivesView::SetFactoryValues()
{
    const wxBusyCursor busy;
    m_enabledSheets = 0;
    m_manager->LoadFactoryData();
    for (int index = 0; index < Sheets; ++index)
        SetValues(index + 1, m_sheets[static_cast<size_t>(index)]);
    SetModified(true);
}

// Fills one sheet and recounts its colours. The caller must have loaded the manager's data and set
// m_enabledSheets to 0 before the first sheet, or the count would include the previous fill.
void ProgressivesView::SetValues(int number, Sheet& sheet)
{
    stProgresSheetInfo info;
    m_manager->GetSheetData(number, info);
    m_enabledSheets += info.enabled ? 1 : 0;
    sheet.enabled->SetValue(info.enabled);
    const bool colours[Colours] = {info.cyan, info.magenta, info.yellow, info.black};
    sheet.selectedColours = 0;
    for (int colour = 0; colour < Colours; ++colour)
    {
        sheet.colours[static_cast<size_t>(colour)]->SetValue(colours[colour]);
        // The colours of a sheet that is not printed keep their ticks but cannot be changed.
        sheet.colours[static_cast<size_t>(colour)]->Enable(info.enabled);
        sheet.swatch->SetSelected(static_cast<CYMKPanel::Colour>(colour), colours[colour]);
        sheet.selectedColours += colours[colour] ? 1 : 0;
    }
    sheet.swatch->Enable(info.enabled);
    sheet.swatch->Refresh();
}

bool ProgressivesView::ApplyChanges()
{
    for (int index = 0; index < Sheets; ++index)
    {
        const Sheet& sheet = m_sheets[static_cast<size_t>(index)];
        // The values go by position: the printed flag, then cyan, magenta, yellow and black, in
        // the order of the `colours` array.
        m_manager->SetSheetData(index + 1, {sheet.enabled->GetValue(), sheet.colours[0]->GetValue(),
                                            sheet.colours[1]->GetValue(), sheet.colours[2]->GetValue(),
                                            sheet.colours[3]->GetValue()});
    }
    // After a success Saved has already refilled the page. After a failure the flag is not touched
    // here: it stays set while the edits remain, and RevertChanges has cleared it if the server's
    // values replaced them.
    if (!Saved(m_manager->SaveToServer()))
        return false;
    SetModified(false);
    return true;
}

void ProgressivesView::RevertChanges()
{
    SetCurrentValues();
    SetModified(false);
}

// Follows up a change of a sheet's box, which must already show the new state `on`. The state must
// really have changed, because the count moves by one on each call.
void ProgressivesView::UpdateSheetControls(bool on, int index)
{
    Sheet& sheet = m_sheets[static_cast<size_t>(index)];
    // With one sheet left, clearing its box is undone before the count or the modified flag
    // changes. SetValue sends no checkbox event, so this does not call the handler again.
    if (!on && m_enabledSheets == 1)
    {
        // The last printed sheet stays printed.
        sheet.enabled->SetValue(true);
        return;
    }
    m_enabledSheets += on ? 1 : -1;
    for (wxCheckBox* colour : sheet.colours)
        colour->Enable(on);
    sheet.swatch->Enable(on);
    sheet.swatch->Refresh();
    SetModified(true);
}

void ProgressivesView::OnCheckSheet(wxCommandEvent& event)
{
    // A sheet's own box has an offset divisible by 5: id 6008 gives 5, hence sheet index 1. Other
    // offsets belong to colours and are passed on.
    const int offset = event.GetId() - FirstSheet;
    if (offset % IdsPerSheet != 0)
    {
        event.Skip();
        return;
    }
    UpdateSheetControls(event.IsChecked(), offset / IdsPerSheet);
}

// Toggles a sheet by the number in the event instead of by a click on its box. A number outside 1
// to Sheets is ignored.
void ProgressivesView::OnUpdateCheckBox(wxCommandEvent& event)
{
    // Needed because this event does not depend on the box being enabled, so disabling the
    // controls would not stop it.
    if (IsReadOnly())
        return;
    const int number = event.GetInt();
    if (number < 1 || number > Sheets)
        return;
    wxCheckBox* box = m_sheets[static_cast<size_t>(number - 1)].enabled;
    // SetValue sends no event, so the follow-up is called directly, with the state the box has
    // now.
    box->SetValue(!box->GetValue());
    UpdateSheetControls(box->GetValue(), number - 1);
}

void ProgressivesView::OnCheckColour(wxCommandEvent& event)
{
    // Id 6010 gives offset 7: sheet index 7 / 5 = 1 and colour 7 % 5 - 1 = 1, magenta.
    const int offset = event.GetId() - FirstSheet;
    Sheet& sheet = m_sheets[static_cast<size_t>(offset / IdsPerSheet)];
    const int colour = offset % IdsPerSheet - 1;
    bool selected = event.IsChecked();
    if (selected)
        ++sheet.selectedColours;
    else if (sheet.selectedColours > 1)
        --sheet.selectedColours;
    else
    {
        // The last colour of a sheet stays selected.
        selected = true;
        sheet.colours[static_cast<size_t>(colour)]->SetValue(true);
    }
    // False only when the last colour was put back: `selected` is then true while the event says
    // unchecked, and nothing counts as edited.
    const bool changed = selected == event.IsChecked();
    sheet.swatch->SetSelected(static_cast<CYMKPanel::Colour>(colour), selected);
    sheet.swatch->Refresh();
    if (changed)
        SetModified(true);
}

void ProgressivesView::DisableAllControls()
{
    for (Sheet& sheet : m_sheets)
    {
        sheet.enabled->Disable();
        for (wxCheckBox* colour : sheet.colours)
            colour->Disable();
    }
    m_footer.reset->Disable();
    m_footer.apply->Disable();
    m_footer.factoryDefaults->Disable();
}

// The manager is null until Populate has found one.
void ProgressivesView::OnFactoryDefaults(wxCommandEvent&)
{
    if (m_manager)
        SetFactoryValues();
}

