/*
 * Lets the operator choose what two process colours print as, and stores the result through the
 * manager. The constructor builds both rows of controls and then fills them from the stored
 * mapping. The process and print-as handlers first update the colour strings kept in the rows,
 * then have ResetChoices() rebuild the lists from those strings. Spot-colour choices live only in
 * the controls, and a name chosen in one row is taken out of the other row's list when both show
 * the same group. OK reads the controls back into two entries and closes the dialog only after any
 * needed save succeeds.
 */
#include "UIPlugins/Resources/SpotColors/Dialogs/TwoColorDialog.h"

#include "UIPlugins/Resources/SpotColors/Dialogs/SpotColorsHelpButton.h"
#include "UIPlugins/Resources/SpotColors/Dialogs/TwoColorRules.h"
#include "controls/CustomChoiceBox.h"
#include "util/Modal.h"

#include <orvane/appdata/PreferencesManager.h>
#include <orvane/appdata/Themer.h>
#include <orvane/ui/ScreenFit.h>

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/translation.h>
#include <wx/utils.h>

namespace
{

/// The ids of a row's controls: the first row's, and the second row's one higher.
enum Ids
{
    // The ids are two apart to leave room for the row offset: the process lists get 263 and 264,
    // the next control 265 and 266.
    ProcessList = 263,
    AsProcessRadio = 265,
    AsSpotRadio = 267,
    PrintAsList = 269,
    GroupList = 271,
    NameList = 273,
    SuffixList = 275
};

// Sizes are in device-independent pixels and go through FromDIP() where they are used.
constexpr int ProcessWidth = 180;
constexpr int PrintAsWidth = 160;
constexpr int GroupWidth = 150;
constexpr int NameWidth = 224;
constexpr int SuffixWidth = 66;
constexpr int Border = 5;
constexpr int Gap = 10;
constexpr int Indent = 20;

// Valid for rows 0 and 1 only; a larger row would wrap around, as size_t is unsigned.
constexpr size_t Other(size_t row)
{
    return 1 - row;
}

// Replacing the entries also drops the selection, so callers select again afterwards.
void Fill(wxItemContainer& list, const wxArrayString& entries)
{
    list.Set(entries);
}

/// Selects the entry, or nothing when the list lacks it.
void SelectString(wxItemContainer& list, const wxString& text, bool matchCase)
{
    list.SetSelection(text.empty() ? wxNOT_FOUND : list.FindString(text, matchCase));
}

// An empty list has no entry 0 to select, hence the test.
void SelectFirst(wxItemContainer& list)
{
    if (!list.IsEmpty())
        list.SetSelection(0);
}

// Going through the list interface gives the text of the selected entry, where a combo box also
// has a text-entry method of the same name. The result is empty when nothing is selected.
wxString Chosen(const wxItemContainerImmutable& list)
{
    return list.GetStringSelection();
}

// A combo box inherits IsEmpty() from both its list and its text side; the parameter type picks
// the list's.
bool IsEmpty(const wxItemContainerImmutable& list)
{
    return list.IsEmpty();
}

// Deletes the first match only, and does nothing for an empty or unknown text.
void Remove(wxItemContainer& list, const wxString& text, bool matchCase)
{
    const int index = text.empty() ? wxNOT_FOUND : list.FindString(text, matchCase);
    if (index != wxNOT_FOUND)
        list.Delete(index);
}

} // namespace

// The controls must exist before PopulateData() fills them. The manager is kept by reference and
// has to outlive the dialog.
SpotColorsTwoColorDlg::SpotColorsTwoColorDlg(wxWindow* parent, SpotColorsManager& manager,
                                             const wxString& outputProfileId, int id, const wxString& title,
                                             const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style), m_manager(manager), m_outputProfileId(outputProfileId)
{
    CreateDefaultView();
    PopulateData();
    Bind(wxEVT_BUTTON, &SpotColorsTwoColorDlg::OnOK, this, wxID_OK);
}

void SpotColorsTwoColorDlg::CreateDefaultView()
{
    SetBackgroundColour(GetTheme("Dialog").background);
    auto* rows = new wxBoxSizer(wxHORIZONTAL);
    rows->AddSpacer(FromDIP(Border));
    // Equal proportions make both columns share the width evenly.
    for (size_t row = 0; row < m_rows.size(); ++row)
        rows->Add(CreateRow(row), wxSizerFlags(1).Expand().Border(wxALL, FromDIP(Border)));
    rows->AddSpacer(FromDIP(Border));

    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetDefault();
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(NewSpotColorsHelpButton(this, "Spot Colors/UsingTwoColorPrint.html"),
                 wxSizerFlags().CenterVertical().Border(wxLEFT, FromDIP(Gap)));
    buttons->AddStretchSpacer();
    buttons->Add(ok, wxSizerFlags().CenterVertical().Border(wxRIGHT, FromDIP(Border)));
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), wxSizerFlags().CenterVertical().Border(wxRIGHT, FromDIP(Gap)));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(rows, wxSizerFlags().Expand().Border(wxTOP | wxBOTTOM, FromDIP(Gap)));
    sizer->Add(buttons, wxSizerFlags().Expand().Border(wxBOTTOM, FromDIP(Gap)));
    SetSizerAndFit(sizer);
    // A row for each process colour, side by side: a press of many inks scrolls them.
    FitToScreen(*this, *buttons);
}

// Builds one column, stores its controls in m_rows[index] and returns the panel that is their
// parent. The handlers bound at the end capture the row index, from which they find both their own
// row and the other one.
wxWindow* SpotColorsTwoColorDlg::CreateRow(size_t index)
{
    const Theme& theme = GetTheme("Default");
    const int offset = static_cast<int>(index);
    const bool tooltips = CurrentPreferences().showToolTips;
    Row& row = m_rows[index];

    auto* column = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
    column->SetBackgroundColour(theme.background);
    const auto label = [&](const wxString& text) { return new wxStaticText(column, wxID_ANY, text); };

    row.process = new wxChoice(column, ProcessList + offset, wxDefaultPosition, wxSize(FromDIP(ProcessWidth), -1),
                               TwoColor::ProcessDisplayNames());
    row.process->SetSelection(0);
    // wxRB_GROUP starts a new group, which the spot button created next joins, so the two exclude
    // each other within this column.
    row.asProcess = new wxRadioButton(column, AsProcessRadio + offset, _("Process color:"), wxDefaultPosition,
                                      wxDefaultSize, wxRB_GROUP);
    row.asSpot = new wxRadioButton(column, AsSpotRadio + offset, _("Spot color:"));
    row.asProcess->SetValue(true);
    row.printAs = new wxChoice(column, PrintAsList + offset, wxDefaultPosition, wxSize(FromDIP(PrintAsWidth), -1),
                               TwoColor::ProcessDisplayNames());
    row.printAs->SetSelection(0);
    row.group = new CustomChoiceBox(column, GroupList + offset, wxDefaultPosition, wxSize(FromDIP(GroupWidth), -1));
    // A group may hold thousands of colours, which the toolkit's own choice measures one by one.
    row.name = new wxOwnerDrawnComboBox(column, NameList + offset, wxString(), wxDefaultPosition,
                                        wxSize(FromDIP(NameWidth), -1), wxArrayString(), wxCB_READONLY);
    row.suffix = new wxChoice(column, SuffixList + offset, wxDefaultPosition, wxSize(FromDIP(SuffixWidth), -1));
    row.group->EnableTooltip(tooltips);

    auto* process = new wxBoxSizer(wxVERTICAL);
    process->AddSpacer(FromDIP(Gap));
    process->Add(label(_("Process color:")), wxSizerFlags().Border(wxALL, FromDIP(Border)));
    process->Add(row.process, wxSizerFlags().Border(wxALL, FromDIP(Border)));
    process->AddSpacer(FromDIP(Gap));

    const auto indented = [&](wxWindow* window) {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        line->AddSpacer(FromDIP(Indent));
        line->Add(window, wxSizerFlags().CenterVertical());
        return line;
    };
    auto* groupLine = new wxBoxSizer(wxHORIZONTAL);
    groupLine->Add(row.group);
    groupLine->AddSpacer(FromDIP(Gap));
    groupLine->Add(row.suffix);

    auto* printAs = new wxBoxSizer(wxVERTICAL);
    printAs->AddSpacer(FromDIP(Gap));
    printAs->Add(label(_("Print as:")));
    printAs->AddSpacer(FromDIP(Border));
    printAs->Add(row.asProcess);
    printAs->AddSpacer(FromDIP(Border));
    printAs->Add(row.printAs, wxSizerFlags().Right());
    printAs->AddSpacer(FromDIP(Gap));
    printAs->Add(row.asSpot);
    printAs->AddSpacer(FromDIP(Gap));
    printAs->Add(indented(label(_("Color group:"))));
    printAs->Add(groupLine, wxSizerFlags().Right());
    printAs->AddSpacer(FromDIP(Gap));
    printAs->Add(indented(label(_("Color name:"))));
    printAs->Add(row.name, wxSizerFlags().Right());
    printAs->AddSpacer(FromDIP(Gap));

    auto* sides = new wxBoxSizer(wxHORIZONTAL);
    sides->AddSpacer(FromDIP(Border));
    sides->Add(printAs, wxSizerFlags(1).Expand());
    sides->AddSpacer(FromDIP(Border));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(process, wxSizerFlags().Border(wxBOTTOM, FromDIP(1)));
    sizer->Add(sides, wxSizerFlags(1).Expand());
    column->SetSizer(sizer);

    // Selecting an entry from code sends no choice event, so the handlers can refill and reselect
    // lists without calling each other again.
    row.process->Bind(wxEVT_CHOICE, [this, index](wxCommandEvent& event) {
        OnProcessColorChanged(index, event.GetString());
    });
    row.printAs->Bind(wxEVT_CHOICE, [this, index](wxCommandEvent& event) {
        OnPrintAsProcessColorChanged(index, event.GetString());
    });
    row.group->Bind(wxEVT_CHOICE, [this, index](wxCommandEvent&) { OnColorProfileChanged(index); });
    // The row just used keeps its new name, and the other row has to give way if it shows the same
    // one.
    row.name->Bind(wxEVT_COMBOBOX, [this, index](wxCommandEvent&) { RemovePrintAsSpotColors(Other(index)); });
    if (tooltips)
        row.name->Bind(wxEVT_UPDATE_UI, [name = row.name](wxUpdateUIEvent&) {
            // This event comes again and again while the program is idle, so the tooltip is set
            // only when the chosen name has changed. It shows names too long for the box.
            if (name->GetToolTipText() != Chosen(*name))
                name->SetToolTip(Chosen(*name));
        });
    row.asProcess->Bind(wxEVT_RADIOBUTTON, [this, index](wxCommandEvent&) { OnRBProcess(index); });
    row.asSpot->Bind(wxEVT_RADIOBUTTON, [this, index](wxCommandEvent&) { OnRBSpot(index); });
    return column;
}

// The returned reference stays valid while other groups are added, because a std::map does not
// move its elements.
const wxArrayString& SpotColorsTwoColorDlg::SwatchNames(const wxString& groupId)
{
    const auto found = m_swatchNames.find(groupId);
    if (found != m_swatchNames.end())
        return found->second;

    // The entry is made before the read, so an empty group id or a failed read is remembered as an
    // empty list and not tried again.
    wxArrayString& names = m_swatchNames[groupId];
    SpotColorsManager::SwatchList swatches;
    if (!groupId.empty() && m_manager.GetAllColorSwatches(m_outputProfileId, groupId, swatches) == 0)
    {
        names.reserve(swatches.size());
        for (const stSwatch* swatch : swatches)
            names.push_back(swatch->name);
    }
    // The names have been copied by now, and the swatch pointers are not used after this call.
    m_manager.ReleaseAllColorSwatches(swatches);
    return names;
}

// Only the first prefix counts; a group without one gives an empty text, which adds nothing to a
// full name.
wxString SpotColorsTwoColorDlg::PrefixOf(const wxString& groupId) const
{
    wxArrayString prefixes;
    m_manager.GetPrefices(m_outputProfileId, groupId, prefixes);
    return prefixes.empty() ? wxString() : prefixes.front();
}

wxArrayString SpotColorsTwoColorDlg::SuffixesOf(const wxString& groupId) const
{
    wxArrayString suffixes;
    m_manager.GetSuffices(m_outputProfileId, groupId, suffixes);
    return suffixes;
}

// Empty when the row has no group selected, which SwatchNames() answers with an empty list.
wxString SpotColorsTwoColorDlg::GroupIdOf(size_t row) const
{
    const wxString shown = m_rows[row].group->GetStringSelection();
    return shown.empty() ? wxString() : m_manager.GetProfileIdFromName(shown);
}

// Fills the controls in three stages: the lists with defaults, then the two stored entries, then
// the exclusions between the rows. ResetChoices() has to come last because it needs the strings of
// both rows.
void SpotColorsTwoColorDlg::PopulateData()
{
    std::vector<ColorMapData> stored;
    m_manager.GetTwoColorMapping(stored);
    const std::vector<ColorMapData> entries = TwoColor::TwoEntriesOf(stored);

    SpotColorsManager::ProfileList* groups = nullptr;
    m_manager.GetProfiles(enumProfileType::SpotColorGroup, groups);
    wxArrayString groupNames;
    // The conditional yields a temporary list, which lives until the loop ends; a null pointer
    // from the manager becomes an empty list.
    for (const stProfile* group : groups ? *groups : SpotColorsManager::ProfileList())
    {
        if (!m_manager.IsSubstituteColorGroup(group) && !m_manager.IsClearTonerGroup(group))
            groupNames.push_back(group->GetDisplayName());
    }
    for (Row& row : m_rows)
    {
        Fill(*row.group, groupNames);
        SelectFirst(*row.group);
    }

    // Both rows start on the first group, so one lookup serves both. A row that prints a process
    // colour thus already has usable spot lists when the operator switches it to spot.
    const wxString firstGroup = GroupIdOf(0);
    const wxArrayString& names = SwatchNames(firstGroup);
    const wxArrayString suffixes = SuffixesOf(firstGroup);
    for (Row& row : m_rows)
    {
        Fill(*row.name, names);
        SelectFirst(*row.name);
        Fill(*row.suffix, suffixes);
        SelectFirst(*row.suffix);
    }

    // The process colours are set first because ShowEntry() falls back on them for a spot row.
    // Selecting by key index works here as the lists still hold all four colours; later, with one
    // removed, ResetChoices() selects by text.
    for (size_t row = 0; row < m_rows.size(); ++row)
    {
        m_rows[row].processColor = TwoColor::GetLocalizedString(entries[row].processColor);
        m_rows[row].process->SetSelection(TwoColor::GetSelectionIndex(entries[row].processColor));
    }
    for (size_t row = 0; row < m_rows.size(); ++row)
        ShowEntry(row, entries[row]);
    ResetChoices(true);
}

// An empty group id marks an entry that prints as a process colour. If the first row prints as
// Black, for example, its printAsColor and the second row's excludedColor both become "Black", and
// the second list will lack Black.
void SpotColorsTwoColorDlg::ShowEntry(size_t index, const ColorMapData& entry)
{
    Row& row = m_rows[index];
    Row& other = m_rows[Other(index)];
    const bool isProcess = entry.colorGroupId.empty();
    row.asProcess->SetValue(isProcess);
    row.asSpot->SetValue(!isProcess);
    row.printAs->Enable(isProcess);
    EnableSpotLists(index, !isProcess);
    if (isProcess)
    {
        row.printAs->SetSelection(TwoColor::GetSelectionIndex(entry.printAsColor));
        row.printAsColor = other.excludedColor = TwoColor::GetLocalizedString(entry.printAsColor);
        return;
    }

    // A spot row takes no process colour from the other row, so that row's exclusion is lifted.
    // Its own disabled print-as list shows the colour it maps.
    row.printAsColor = row.processColor;
    other.excludedColor.clear();
    const wxArrayString& names = SwatchNames(entry.colorGroupId);
    const wxArrayString suffixes = SuffixesOf(entry.colorGroupId);
    const TwoColor::SpotName spot =
        TwoColor::RetrieveColorName(PrefixOf(entry.colorGroupId), suffixes, entry.printAsColor, names);
    SelectString(*row.group, m_manager.GetProfileNameFromID(entry.colorGroupId), true);
    Fill(*row.name, names);
    // A stored name that the group no longer has leaves nothing selected, and OnOK() then refuses
    // the mapping until a name is chosen.
    SelectString(*row.name, spot.name, true);
    Fill(*row.suffix, suffixes);
    SelectString(*row.suffix, spot.suffix, true);
}

// The enabled state is more than display: RemovePrintAsSpotColors() reads it from the name list to
// tell whether a row prints a spot colour.
void SpotColorsTwoColorDlg::EnableSpotLists(size_t index, bool enable)
{
    Row& row = m_rows[index];
    row.group->Enable(enable);
    row.suffix->Enable(enable);
    row.name->Enable(enable);
}

// Refills the lists from all four colours, then removes what the other row holds and restores the
// selection from the row's strings. With rows for Magenta and Black, the first process list offers
// Cyan, Magenta and Yellow, the second Cyan, Yellow and Black. An empty excludedColor removes
// nothing. `resetProcess` is needed only when a process colour changed.
void SpotColorsTwoColorDlg::ResetChoices(bool resetProcess)
{
    const wxArrayString colours = TwoColor::ProcessDisplayNames();
    for (size_t index = 0; index < m_rows.size(); ++index)
    {
        Row& row = m_rows[index];
        const Row& other = m_rows[Other(index)];
        if (resetProcess)
        {
            Fill(*row.process, colours);
            Remove(*row.process, other.processColor, false);
            SelectString(*row.process, row.processColor, false);
        }
        Fill(*row.printAs, colours);
        Remove(*row.printAs, row.excludedColor, false);
        SelectString(*row.printAs, row.printAsColor, false);
    }
}

// A newly chosen process colour first prints as itself, and the other row yields if it printed as
// that colour. Say row 0 maps Magenta, row 1 prints Black as Cyan, and row 0 now picks Cyan: row 0
// prints as Cyan, row 1 goes back to Black, and row 0's exclusion changes from Cyan to Black.
void SpotColorsTwoColorDlg::OnProcessColorChanged(size_t index, const wxString& chosen)
{
    Row& row = m_rows[index];
    Row& other = m_rows[Other(index)];
    row.processColor = row.printAsColor = chosen;
    if (other.printAs->IsEnabled())
        other.excludedColor = chosen;
    // The other row's own process colour is free to fall back on, since the process list just used
    // does not offer it.
    if (other.printAsColor.IsSameAs(chosen, false))
        other.printAsColor = other.processColor;
    // The excluded colour was the other row's print-as colour, which has just been reset, so the
    // exclusion follows it.
    if (chosen.IsSameAs(row.excludedColor, false))
        row.excludedColor = other.processColor;
    ResetChoices(true);
}

void SpotColorsTwoColorDlg::OnPrintAsProcessColorChanged(size_t index, const wxString& chosen)
{
    Row& other = m_rows[Other(index)];
    m_rows[index].printAsColor = chosen;
    if (other.printAs->IsEnabled())
        other.excludedColor = chosen;
    // The colours being mapped are unchanged, so the process lists can stay as they are.
    ResetChoices(false);
}

// Returns a row to printing a process colour, starting from what its print-as list still shows,
// and settles any clash with the other row before the lists are rebuilt.
void SpotColorsTwoColorDlg::OnRBProcess(size_t index)
{
    Row& row = m_rows[index];
    Row& other = m_rows[Other(index)];
    row.asProcess->SetValue(true);
    row.asSpot->SetValue(false);
    row.printAs->Enable();

    const wxString shown = row.printAs->GetStringSelection();
    if (shown.empty())
    {
        SelectString(*row.printAs, row.processColor, false);
        row.printAsColor = other.excludedColor = row.processColor;
    }
    else
    {
        // The colour that the other row maps is not taken over. If row 0 maps Magenta but shows
        // Black, and row 1 prints Black as Magenta, row 0 goes back to Magenta; row 1, now in
        // conflict, goes back to Black.
        row.printAsColor = other.excludedColor = shown.IsSameAs(other.processColor, false) ? row.processColor : shown;
        if (other.printAsColor.IsSameAs(other.excludedColor, false))
            other.printAsColor = other.processColor;
    }
    ResetChoices(false);
    EnableSpotLists(index, false);
}

void SpotColorsTwoColorDlg::OnRBSpot(size_t index)
{
    Row& row = m_rows[index];
    row.asProcess->SetValue(false);
    row.asSpot->SetValue(true);
    row.printAs->Disable();
    // This row no longer uses a process colour, so the other row may print as any of the four.
    m_rows[Other(index)].excludedColor.clear();
    ResetChoices(false);
    EnableSpotLists(index, true);
}

// Loads the names and suffixes of the newly chosen group. The first name is selected at once, so
// the other row must be checked just as if the operator had picked that name.
void SpotColorsTwoColorDlg::OnColorProfileChanged(size_t index)
{
    const wxBusyCursor busy;
    Row& row = m_rows[index];
    const wxString groupId = GroupIdOf(index);
    Fill(*row.name, SwatchNames(groupId));
    if (!IsEmpty(*row.name))
    {
        row.name->SetSelection(0);
        RemovePrintAsSpotColors(Other(index));
    }
    const wxArrayString suffixes = SuffixesOf(groupId);
    Fill(*row.suffix, suffixes);
    // The suffix "C" is preferred, in that case only; without it the first suffix is selected.
    if (suffixes.Index("C", true) != wxNOT_FOUND)
        SelectString(*row.suffix, "C", true);
    else
        SelectFirst(*row.suffix);
}

// Makes row `index` give way to the name chosen in the other row. Take a group of A, B and C with
// A chosen in both rows, and index 1: row 1 loses A and moves to B; the next turn rebuilds row 0
// without B, where A is still selected, and the loop ends.
void SpotColorsTwoColorDlg::RemovePrintAsSpotColors(size_t index)
{
    // Names are unique only with their case, so they are matched exactly; each row then gives way at most once.
    for (size_t turn = 0; turn < 2 * m_rows.size(); ++turn, index = Other(index))
    {
        Row& row = m_rows[index];
        const Row& other = m_rows[Other(index)];
        // A row that prints a process colour has no spot name to clash.
        if (!row.name->IsEnabled())
            return;
        // The full list comes back first, so a name removed for an earlier choice is offered
        // again, even when the groups now differ.
        ResetPrintAsSpotColors(index);
        if (row.group->GetStringSelection() != other.group->GetStringSelection())
            return;
        Remove(*row.name, Chosen(*other.name), true);
        // A selection that survived means there was no clash. In a group of one colour the list is
        // now empty, and OnOK() will report the missing name.
        if (row.name->GetSelection() != wxNOT_FOUND || IsEmpty(*row.name))
            return;
        row.name->SetSelection(0);
    }
}

// Restores the full list but keeps the chosen name, which must be read before Fill() drops it. The
// names come from the cache, so no new read of the group is needed.
void SpotColorsTwoColorDlg::ResetPrintAsSpotColors(size_t index)
{
    Row& row = m_rows[index];
    const wxString chosen = Chosen(*row.name);
    Fill(*row.name, SwatchNames(GroupIdOf(index)));
    SelectString(*row.name, chosen, true);
    if (row.name->GetSelection() == wxNOT_FOUND)
        SelectFirst(*row.name);
}

// Works from the controls, not from the row strings, and turns displayed colours back into
// untranslated keys. A spot name is joined without separators: prefix "P ", name "12" and suffix
// "C" give "P 12C", which RetrieveColorName() later splits again. For a process colour the group
// id stays empty, which is how ShowEntry() tells the two kinds apart.
std::vector<ColorMapData> SpotColorsTwoColorDlg::GetEditedMapping() const
{
    std::vector<ColorMapData> mapping;
    for (size_t index = 0; index < m_rows.size(); ++index)
    {
        const Row& row = m_rows[index];
        ColorMapData entry;
        entry.processColor = TwoColor::GetCMYKColorName(row.process->GetStringSelection());
        if (row.asSpot->GetValue())
        {
            entry.colorGroupId = GroupIdOf(index);
            entry.printAsColor =
                PrefixOf(entry.colorGroupId) + Chosen(*row.name) + row.suffix->GetStringSelection();
        }
        else
        {
            entry.printAsColor = TwoColor::GetCMYKColorName(row.printAs->GetStringSelection());
        }
        mapping.push_back(entry);
    }
    return mapping;
}

// Returning without Skip() keeps the dialog open, as both error paths do.
void SpotColorsTwoColorDlg::OnOK(wxCommandEvent& event)
{
    for (const Row& row : m_rows)
    {
        if (row.asSpot->GetValue() && Chosen(*row.name).empty())
        {
            ShowError(this, _("Error: Color name not found"), _("Spot Colors"));
            return;
        }
    }

    // The manager gets the mapping first and is then asked whether it changed, so OK on an
    // unchanged mapping saves nothing.
    m_manager.UpdateTwoColorMapping(GetEditedMapping());
    if (m_manager.IsTwoColorMappingModified() && m_manager.SaveTwoColorMapping() != 0)
    {
        // The dialog stays open with the operator's mapping for another OK, or is ended if the server has gone.
        ShowError(this, _("Error in Saving 2-Color Print Mapping."), _("Spot Colors"));
        return;
    }
    // Passes the event on to wxDialog's own handler, which closes the dialog with wxID_OK.
    event.Skip();
}
