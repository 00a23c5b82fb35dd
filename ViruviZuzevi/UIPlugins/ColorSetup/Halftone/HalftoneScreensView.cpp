/*
 * Shows three halftone screens, each with angles and frequencies per colorant, a lock that keeps
 * its frequencies equal, and a dot shape. Values come in when the manager has loaded its settings
 * and FillAll copies them to the controls, recording them as the accepted values to which a
 * refused entry returns. Typing marks the page modified and mirrors a locked frequency; leaving a
 * box checks its range; ApplyChanges clamps the entries, hands them to the manager and saves.
 * Initialize must build the controls before values are filled in or applied.
 */
#include "UIPlugins/ColorSetup/Halftone/HalftoneScreensView.h"

#include "UIPlugins/ColorSetup/Halftone/DotShapeEditDialog.h"
#include "controls/BoxGrid.h"
#include "controls/CustomCNTextCtrl.h"
#include "controls/GAHeaderPanel.h"
#include "util/DCData.h"
#include "util/LockDraw.h"
#include "util/Modal.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/managers/HalfToneManager.h>
#include <orvane/ui/CNBitmapButton.h>
#include <orvane/ui/CNCustomPanel.h>

#include <wx/sizer.h>
#include <wx/utils.h>
#include <wx/valtext.h>

namespace
{

using namespace Halftone;

/// The ids of the page's controls; s is a screen from 0, r a colorant row from 0.
enum Id : int
{
    // Each range must hold all its controls without reaching the next: the twelve angle boxes take
    // 8010 to 8021 and the twelve frequency boxes 8030 to 8041. The handlers work out the screen
    // and the row from the id alone.
    DotShapeChoice = 8000,   // + s
    AngleBox = 8010,         // + 4s + r
    FrequencyBox = 8030,     // + 4s + r
    LockButton = 8050,       // + s
    FactoryDefaultsButton = 8060,
    ResetButton = 8061,
    ApplyButton = 8062
};

constexpr int BoxCharacters = 3;
constexpr int BoxWidth = 44;
const wxSize LockPanelSize(18, 120);
const wxSize SwatchSize(18, 20);

const wxString& Caption()
{
    static const wxString caption = _("Halftone Simulation");
    return caption;
}

/// The colour of a colorant row's swatch.
wxColour SwatchColour(int r)
{
    static const wxColour colours[Colorants] = {*wxCYAN, wxColour(255, 0, 255), *wxYELLOW, *wxBLACK};
    return colours[r];
}

wxString ColorantLabel(int r)
{
    const wxString labels[Colorants] = {_("Cyan:"), _("Magenta:"), _("Yellow:"), _("Black:")};
    return labels[r];
}

wxString DotShapeLabel(int index)
{
    // The order must match DotShapeKeys, because the position in the choice is used directly as
    // the shape index when keys are read and sent.
    const wxString labels[] = {_("Line"), _("Ellipse"), _("Round"), _("Square"), _("Custom") + "..."};
    return labels[index];
}

/// A box's screen and row from its id, counted from `first`.
std::pair<int, int> ScreenAndRow(int id, int first)
{
    // The inverse of first + 4s + r. Frequency box 8036 has offset 6, which gives screen 1 and row
    // 2, both counted from 0.
    const int offset = id - first;
    return {offset / Colorants, offset % Colorants};
}

wxTextValidator NumericValidator()
{
    wxTextValidator validator(wxFILTER_NUMERIC);
    // The numeric filter by itself also lets signs, exponents and separators through; without them
    // only digits can be typed.
    validator.SetCharExcludes("+-eE.,");
    return validator;
}

/// A colour swatch beside a colorant's label.
wxWindow* MakeSwatch(wxWindow* parent, int r)
{
    auto* swatch = new wxPanel(parent, wxID_ANY, wxDefaultPosition, parent->FromDIP(SwatchSize), wxBORDER_SIMPLE);
    swatch->SetBackgroundColour(SwatchColour(r));
    return swatch;
}

} // namespace

bool HalftoneScreensView::Screen::IsLocked() const
{
    // A hidden lock does not count, even when it is toggled. Where one frequency serves all
    // colorants the panel is hidden, and the screen then behaves as unlocked.
    return lockPanel->IsShown() && lock->IsToggled();
}

HalftoneScreensView::HalftoneScreensView(enumViewState state, Session* session, wxWindow* parent, int id)
    : SettingsView(state, session, parent, id, HalfToneManager::ScreensChanged, Caption())
{
    Bind(wxEVT_IDLE, &HalftoneScreensView::OnIdle, this);
}

void HalftoneScreensView::Initialize()
{
    // A second call would create another set of controls and bind the handlers again.
    if (IsInitialized())
        return;
    const wxBusyCursor busy;
    const Building building(*this);
    LayoutGUIControls();
}

void HalftoneScreensView::LayoutGUIControls()
{
    const LockDraw frozen(this);
    const Theme& theme = GetTheme("Default");
    SetBackgroundColour(theme.background);
    SetForegroundColour(theme.text);

    auto* page = new wxBoxSizer(wxVERTICAL);
    page->AddSpacer(FromDIP(40));
    auto* note = new wxStaticText(this, wxID_ANY,
                                  _("Settings for 'user defined' halftone screens are applied when enabled for a job."));
    page->Add(note, 0, wxLEFT, FromDIP(ColorSetup::PageSideMargin));
    page->AddSpacer(FromDIP(40));

    // The screens side by side, or fewer to a row where the page is narrow.
    auto* screens = new BoxGrid(this, Screens, FromDIP(5));
    for (int s = 0; s < Screens; ++s)
        CreateUserScreen(*screens, s);
    page->Add(screens, 1, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(ColorSetup::PageSideMargin));
    page->AddSpacer(FromDIP(10));

    m_footer = ColorSetup::MakeFooter(this, FactoryDefaultsButton, ResetButton, ApplyButton, IsReadOnly());
    page->Add(m_footer.bar, 0, wxEXPAND);
    m_footer.factoryDefaults->Bind(wxEVT_BUTTON, &HalftoneScreensView::OnSetDefault, this);
    m_footer.reset->Bind(wxEVT_BUTTON, &HalftoneScreensView::OnReset, this);
    m_footer.apply->Bind(wxEVT_BUTTON, &HalftoneScreensView::OnApply, this);

    // Command events travel up from the boxes to this window, so one binding over an id range
    // serves all screens. The last id is inclusive, hence the - 1: 8010 + 12 - 1 = 8021.
    Bind(wxEVT_TEXT, &HalftoneScreensView::OnAngleChanged, this, AngleBox, AngleBox + Screens * Colorants - 1);
    Bind(wxEVT_TEXT, &HalftoneScreensView::OnFrequencyChanged, this, FrequencyBox,
         FrequencyBox + Screens * Colorants - 1);
    Bind(wxEVT_CNTEXTCTRLKILLFOCUS, &HalftoneScreensView::OnAngleKillFocus, this, AngleBox,
         AngleBox + Screens * Colorants - 1);
    Bind(wxEVT_CNTEXTCTRLKILLFOCUS, &HalftoneScreensView::OnFrequencyKillFocus, this, FrequencyBox,
         FrequencyBox + Screens * Colorants - 1);
    Bind(wxEVT_BUTTON, &HalftoneScreensView::OnUniformClicked, this, LockButton, LockButton + Screens - 1);
    Bind(wxEVT_CHOICE, &HalftoneScreensView::OnCombo, this, DotShapeChoice, DotShapeChoice + Screens - 1);

    SetSizerAndFit(page);
    Layout();
    Refresh();
}

void HalftoneScreensView::CreateUserScreen(BoxGrid& grid, int s)
{
    auto* panel = new GAHeaderPanel(grid.Content(), wxID_ANY, GAHeaderPanel::Halftone,
                                    _("Screen") + wxString::Format(" %d", s + 1));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(FromDIP(40));

    auto* heads = new wxBoxSizer(wxHORIZONTAL);
    heads->AddStretchSpacer();
    heads->AddSpacer(FromDIP(60));
    heads->Add(new wxStaticText(panel, wxID_ANY, _("Angle:")));
    heads->AddSpacer(FromDIP(45));
    heads->Add(new wxStaticText(panel, wxID_ANY, _("Frequency:")));
    heads->AddStretchSpacer();
    column->Add(heads, 0, wxEXPAND);
    column->AddSpacer(FromDIP(5));

    auto* rows = new wxFlexGridSizer(Colorants, 4, FromDIP(10), FromDIP(3));
    for (int r = 0; r < Colorants; ++r)
        FillUserScreenControls(panel, rows, s, r);

    Screen& screen = m_screens[static_cast<size_t>(s)];
    screen.lockPanel = new CNCustomPanel(panel);
    screen.lockPanel->SetStaticLinePanel();
    auto* lockBox = new wxBoxSizer(wxHORIZONTAL);
    lockBox->SetMinSize(FromDIP(LockPanelSize));
    ResourceService& pictures = *ResourceService::GetResourceService();
    screen.lock = new CNBitmapButton(screen.lockPanel, LockButton + s, pictures.GetBundle("lock_normal_16"),
                                     wxDefaultPosition, FromDIP(wxSize(18, 16)));
    screen.lock->SetLooks(pictures.GetBundle("lock_normal_16"), pictures.GetBundle("lock_normal_16"),
                          pictures.GetBundle("lock_pressed_16"), pictures.GetBundle("lock_disabled_16"));
    screen.lock->SetLabel(wxString::Format(_("Link the frequencies of screen %d"), s + 1));
    screen.lock->SetName(wxString::Format("Lock %d", s + 1));
    lockBox->Add(screen.lock, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(6));
    screen.lockPanel->SetSizer(lockBox);

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->AddStretchSpacer();
    body->Add(rows, 0, wxALIGN_CENTER_VERTICAL);
    body->Add(screen.lockPanel, 0, wxALIGN_CENTER_VERTICAL);
    body->AddStretchSpacer();
    column->Add(body, 0, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(3));
    column->AddSpacer(FromDIP(5));
    column->Add(CreateCombo(panel, s), 0, wxEXPAND | wxTOP, FromDIP(10));
    column->AddSpacer(FromDIP(30));
    panel->SetSizer(column);
    grid.AddBox(panel);
}

void HalftoneScreensView::FillUserScreenControls(wxWindow* panel, wxFlexGridSizer* grid, int s, int r)
{
    Screen& screen = m_screens[static_cast<size_t>(s)];
    const auto makeBox = [&](int id) {
        auto* box = new CustomCNTextCtrl(panel, id, wxDefaultPosition, FromDIP(wxSize(BoxWidth, -1)), wxTE_CENTRE);
        box->SetMaxLength(BoxCharacters);
        box->SetValidator(NumericValidator());
        return box;
    };

    // The grid has four columns and fills them in the order of the Add calls: swatch, label,
    // angle, frequency. Each row must add exactly four items, or the following rows shift.
    grid->Add(MakeSwatch(panel, r), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxStaticText(panel, wxID_ANY, ColorantLabel(r)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
              FromDIP(3));

    auto* angle = new wxBoxSizer(wxHORIZONTAL);
    screen.angles[static_cast<size_t>(r)] = makeBox(AngleBox + Colorants * s + r);
    screen.angles[static_cast<size_t>(r)]->SetName(wxString::Format("Angle %d %d", s + 1, r + 1));
    angle->Add(screen.angles[static_cast<size_t>(r)], 0, wxTOP | wxBOTTOM | wxALIGN_CENTER_VERTICAL, FromDIP(5));
    angle->Add(new wxStaticText(panel, wxID_ANY, _("degrees")), 0, wxLEFT | wxALIGN_CENTER_VERTICAL, FromDIP(3));
    grid->Add(angle, 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, FromDIP(8));

    auto* frequency = new wxBoxSizer(wxHORIZONTAL);
    screen.frequencies[static_cast<size_t>(r)] = makeBox(FrequencyBox + Colorants * s + r);
    screen.frequencies[static_cast<size_t>(r)]->SetName(wxString::Format("Frequency %d %d", s + 1, r + 1));
    frequency->Add(screen.frequencies[static_cast<size_t>(r)], 0, wxALIGN_CENTER_VERTICAL);
    // The label is kept so that SetFrequencyValues can hide it together with its box.
    screen.lpiLabels[static_cast<size_t>(r)] = new wxStaticText(panel, wxID_ANY, _("LPI"));
    frequency->Add(screen.lpiLabels[static_cast<size_t>(r)], 0, wxLEFT | wxALIGN_CENTER_VERTICAL, FromDIP(3));
    grid->Add(frequency, 0, wxALIGN_CENTER_VERTICAL);
}

wxSizer* HalftoneScreensView::CreateCombo(wxWindow* panel, int s)
{
    wxArrayString labels;
    for (int index = 0; index <= CustomShape; ++index)
        labels.push_back(DotShapeLabel(index));
    auto* choice = new wxChoice(panel, DotShapeChoice + s, wxDefaultPosition, wxDefaultSize, labels);
    choice->SetMinSize(wxSize(FromDIP(100), -1));
    choice->SetName(wxString::Format("Dot Shape %d", s + 1));
    m_screens[static_cast<size_t>(s)].dotShape = choice;

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    row->Add(new wxStaticText(panel, wxID_ANY, _("Dot Shape:")), 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, FromDIP(10));
    row->Add(choice, 0, wxALIGN_CENTER_VERTICAL);
    row->AddStretchSpacer();
    return row;
}

void HalftoneScreensView::FillAll(Values values)
{
    const LockDraw frozen(this);
    for (int s = 0; s < Screens; ++s)
        SetControlData(s, values);
    Layout();
}

void HalftoneScreensView::SetControlData(int s, Values values)
{
    SetAngleValues(s, values);
    SetFrequencyValues(s, values);
    SetDotShapeValues(s, values);
    SetLinkStates(s, values);
}

void HalftoneScreensView::SetAngleValues(int s, Values values)
{
    // The manager counts screens from 1, the page from 0. It must have loaded the wanted settings
    // before this runs, as RevertChanges and SetFactoryDefs see to.
    std::vector<int> angles;
    if (values == Values::Defaults)
        m_manager->GetDefaultColorantAngles(s + 1, angles);
    else
        m_manager->GetCurrentColorantAngles(s + 1, angles);

    Screen& screen = m_screens[static_cast<size_t>(s)];
    // A shorter list from the manager leaves the remaining boxes as they were, and a longer one is
    // cut at four.
    for (size_t r = 0; r < std::min<size_t>(angles.size(), Colorants); ++r)
    {
        // ChangeValue raises no text event, so filling the page neither marks it modified nor sets
        // off the mirroring of a locked screen.
        screen.angles[r]->ChangeValue(wxString::Format("%d", angles[r]));
        screen.acceptedAngles[r] = angles[r];
    }
}

void HalftoneScreensView::SetFrequencyValues(int s, Values values)
{
    std::vector<int> frequencies;
    if (values == Values::Defaults)
        m_manager->GetDefaultColorantFreqs(s + 1, frequencies);
    else
        m_manager->GetCurrentColorantFreqs(s + 1, frequencies);

    // With one frequency for all colorants, only Cyan's box is shown.
    const bool perColorant = m_manager->IsGA2HalfToneSupported();
    Screen& screen = m_screens[static_cast<size_t>(s)];
    for (size_t r = 0; r < std::min<size_t>(frequencies.size(), Colorants); ++r)
    {
        // The hidden boxes keep their old text and accepted values, which ApplyChanges does not
        // read in this mode.
        if (r > 0 && !perColorant)
            continue;
        screen.frequencies[r]->ChangeValue(wxString::Format("%d", frequencies[r]));
        screen.acceptedFrequencies[r] = frequencies[r];
    }
    for (size_t r = 1; r < Colorants; ++r)
    {
        screen.frequencies[r]->Show(perColorant);
        screen.lpiLabels[r]->Show(perColorant);
    }
    // Hiding the panel also switches the lock off as far as IsLocked is concerned, while the
    // toggle itself still holds the link state.
    screen.lockPanel->Show(perColorant);
}

void HalftoneScreensView::SetDotShapeValues(int s, Values values)
{
    wxString key;
    if (values == Values::Defaults)
        m_manager->GetDefaultDotShape(s + 1, key);
    else
        m_manager->GetCurrentDotShape(s + 1, key);
    Screen& screen = m_screens[static_cast<size_t>(s)];
    // Recorded so that a cancelled custom shape can return to it. A key that is not one of the
    // four standard ones shows as Custom.
    screen.acceptedShape = DotShapeIndex(key);
    screen.dotShape->SetSelection(screen.acceptedShape);
}

void HalftoneScreensView::SetLinkStates(int s, Values values)
{
    wxString state;
    if (values == Values::Defaults)
        m_manager->GetDefaultLinkState(s + 1, state);
    else
        m_manager->GetCurrentLinkState(s + 1, state);
    SetLocked(m_screens[static_cast<size_t>(s)], IsLinked(state));
}

void HalftoneScreensView::SetLocked(Screen& screen, bool locked)
{
    screen.lock->SetToggled(locked);
}

void HalftoneScreensView::DisableAllControls()
{
    for (Screen& screen : m_screens)
    {
        screen.lock->EnableButton(false);
        screen.dotShape->Disable();
        for (size_t r = 0; r < Colorants; ++r)
        {
            screen.angles[r]->Disable();
            screen.frequencies[r]->Disable();
        }
    }
    m_footer.factoryDefaults->Disable();
    m_footer.reset->Disable();
    m_footer.apply->Disable();
}

void HalftoneScreensView::OnAngleChanged(wxCommandEvent& event)
{
    if (event.GetEventObject())
        SetModified(true);
}

void HalftoneScreensView::OnFrequencyChanged(wxCommandEvent& event)
{
    if (!event.GetEventObject())
        return;
    // This comes before the lock test, since an edit counts as a change on unlocked screens too.
    SetModified(true);

    const auto [s, r] = ScreenAndRow(event.GetId(), FrequencyBox);
    Screen& screen = m_screens[static_cast<size_t>(s)];
    if (!screen.IsLocked())
        return;
    const wxString text = screen.frequencies[static_cast<size_t>(r)]->GetValue();
    for (size_t other = 0; other < Colorants; ++other)
    {
        // ChangeValue keeps the copies from raising text events of their own, which would bring
        // control back here for each box. The accepted values are left alone until the focus
        // leaves the box.
        if (static_cast<int>(other) != r)
            screen.frequencies[other]->ChangeValue(text);
    }
}

void HalftoneScreensView::RefuseEntry(CustomCNTextCtrl* box, int accepted, int minimum, int maximum)
{
    // Puts the last accepted value back and returns the operator to the box. The warning is only
    // noted here and shown by OnIdle, so no dialog opens while the focus is still changing. A
    // second refusal before then replaces the limits to be shown.
    box->ChangeValue(wxString::Format("%d", accepted));
    box->SetFocus();
    box->SelectAll();
    m_rangeMessagePending = true;
    m_pendingMinimum = minimum;
    m_pendingMaximum = maximum;
    // Without this the warning could wait until some other event led to idle processing.
    wxWakeUpIdle();
}

void HalftoneScreensView::OnFrequencyKillFocus(wxCommandEvent& event)
{
    if (!DCData::Instance().IsValidDataSource() || !m_manager)
        return;
    const auto [s, r] = ScreenAndRow(event.GetId(), FrequencyBox);
    Screen& screen = m_screens[static_cast<size_t>(s)];
    CustomCNTextCtrl* box = screen.frequencies[static_cast<size_t>(r)];
    // An empty box reads as 0, so it is refused whenever the minimum is above 0.
    const int value = LeadingInteger(box->GetValue());
    int minimum = 0;
    int maximum = 0;
    m_manager->GetColorantFreqRange(r + 1, minimum, maximum);
    const bool accepted = value >= minimum && value <= maximum;

    if (!screen.IsLocked())
    {
        if (accepted)
            screen.acceptedFrequencies[static_cast<size_t>(r)] = value;
        else
            RefuseEntry(box, screen.acceptedFrequencies[static_cast<size_t>(r)], minimum, maximum);
        return;
    }

    // The four frequencies of a locked screen are accepted or refused together.
    const int kept = accepted ? value : screen.acceptedFrequencies[static_cast<size_t>(r)];
    screen.acceptedFrequencies.fill(kept);
    if (!accepted)
    {
        // Typing has already copied the refused text to the other boxes, so they must be put back
        // as well. An accepted value needs no such step, because the boxes show it already.
        for (CustomCNTextCtrl* other : screen.frequencies)
            other->ChangeValue(wxString::Format("%d", kept));
        RefuseEntry(box, kept, minimum, maximum);
    }
}

void HalftoneScreensView::OnAngleKillFocus(wxCommandEvent& event)
{
    if (!DCData::Instance().IsValidDataSource() || !m_manager)
        return;
    const auto [s, r] = ScreenAndRow(event.GetId(), AngleBox);
    Screen& screen = m_screens[static_cast<size_t>(s)];
    CustomCNTextCtrl* box = screen.angles[static_cast<size_t>(r)];
    int minimum = 0;
    int maximum = 0;
    m_manager->GetAngleRange(minimum, maximum);
    // Text that is no whole number becomes one less than the minimum, which is sure to fail the
    // range test below. An empty angle box is therefore refused even where 0 is a valid angle.
    const int value = WholeNumber(box->GetValue(), minimum - 1);
    if (value >= minimum && value <= maximum)
        screen.acceptedAngles[static_cast<size_t>(r)] = value;
    else
        RefuseEntry(box, screen.acceptedAngles[static_cast<size_t>(r)], minimum, maximum);
}

void HalftoneScreensView::OnIdle(wxIdleEvent& event)
{
    // Skipping lets the other idle handlers and the default idle processing run as well.
    event.Skip();
    // The flag is cleared before the warning opens, so that an idle event arriving while it is up
    // does not open a second one.
    if (!std::exchange(m_rangeMessagePending, false))
        return;
    ShowWarning(this, wxString::Format(_("The value must be between %d and %d."), m_pendingMinimum, m_pendingMaximum),
                Caption());
}

void HalftoneScreensView::OnUniformClicked(wxCommandEvent& event)
{
    Screen& screen = m_screens[static_cast<size_t>(event.GetId() - LockButton)];
    const bool lock = !screen.lock->IsToggled();
    SetLocked(screen, lock);
    if (lock)
    {
        // Locking takes the largest of the four entries: 100, 120, 90 and 110 all become 120.
        // Unlocking leaves the values as they are.
        int largest = 0;
        for (CustomCNTextCtrl* box : screen.frequencies)
            largest = std::max(largest, LeadingInteger(box->GetValue()));
        MakeFrequencyValuesUniform(screen, largest);
    }
    SetModified(true);
}

void HalftoneScreensView::MakeFrequencyValuesUniform(Screen& screen, int value)
{
    for (CustomCNTextCtrl* box : screen.frequencies)
        box->ChangeValue(wxString::Format("%d", value));
    // The accepted values follow the boxes, so that a later refusal returns to the common value
    // and not to one from before the lock.
    screen.acceptedFrequencies.fill(value);
}

void HalftoneScreensView::OnCombo(wxCommandEvent& event)
{
    const int s = event.GetId() - DotShapeChoice;
    Screen& screen = m_screens[static_cast<size_t>(s)];
    const int index = event.GetSelection();
    // A standard shape needs no further input and is accepted at once. Custom opens the editor
    // first, and acceptedShape stays unchanged until that has ended.
    if (index != CustomShape)
    {
        screen.acceptedShape = index;
        SetModified(true);
        return;
    }

    DotShapeEditDialog editor(this, DialogId::Level1, _("Edit Dot Shape"));
    editor.Initialize(m_manager, s + 1);
    const int result = RunModal(editor);
    if (result == wxID_ABORT)
        return;
    if (result == wxID_CANCEL)
    {
        // The choice already shows Custom when this handler runs, so cancelling has to set the
        // earlier shape again.
        screen.dotShape->SetSelection(screen.acceptedShape);
        return;
    }
    // What remains is the index of the template chosen in the editor, which need not be Custom.
    // The standard dialog ids lie far above the indexes 0 to 4, so the two cannot be confused.
    screen.acceptedShape = result;
    screen.dotShape->SetSelection(result);
    SetModified(true);
}

void HalftoneScreensView::OnSetDefault(wxCommandEvent&)
{
    if (!m_manager)
        return;
    SetFactoryDefs();
}

void HalftoneScreensView::SetFactoryDefs()
{
    const wxBusyCursor busy;
    // Loading comes first, because FillAll only reads what the manager holds.
    m_manager->LoadDefaultSettings();
    FillAll(Values::Defaults);
    // The defaults are only shown so far. Marking the page modified leaves them as edits, to be
    // sent by ApplyChanges or dropped by RevertChanges.
    SetModified(true);
}

void HalftoneScreensView::RevertChanges()
{
    const wxBusyCursor busy;
    m_manager->LoadCurrentSettings();
    FillAll(Values::Current);
    if (IsReadOnly())
        DisableAllControls();
    // Clearing the mark comes last, once the boxes match the settings just loaded.
    SetModified(false);
}

bool HalftoneScreensView::ApplyChanges()
{
    const bool perColorant = m_manager->IsGA2HalfToneSupported();
    {
        // The busy cursor lasts only to the end of this block and is gone before SaveToServer
        // runs.
        const wxBusyCursor busy;
        int angleMinimum = 0;
        int angleMaximum = 0;
        m_manager->GetAngleRange(angleMinimum, angleMaximum);
        for (int s = 0; s < Screens; ++s)
        {
            Screen& screen = m_screens[static_cast<size_t>(s)];
            for (int colorant = 1; colorant <= Colorants; ++colorant)
            {
                // Written through the change handling, so that a locked screen mirrors Cyan's value at once.
                CustomCNTextCtrl* frequencyBox =
                    screen.frequencies[perColorant ? static_cast<size_t>(colorant - 1) : 0];
                int minimum = 0;
                int maximum = 0;
                m_manager->GetColorantFreqRange(colorant, minimum, maximum);
                // Applying can happen without a box losing the focus, so the range is enforced
                // here again, silently. With limits of 60 and 200, for example, 250 becomes 200
                // and an empty box becomes 60.
                const int frequency = ClampToLimits(LeadingInteger(frequencyBox->GetValue()), minimum, maximum);
                frequencyBox->SetValue(wxString::Format("%d", frequency));
                m_manager->SetHTColFreqData(s + 1, colorant, frequency);

                CustomCNTextCtrl* angleBox = screen.angles[static_cast<size_t>(colorant - 1)];
                const int angle = ClampToLimits(LeadingInteger(angleBox->GetValue()), angleMinimum, angleMaximum);
                angleBox->SetValue(wxString::Format("%d", angle));
                m_manager->SetHTColAngleData(s + 1, colorant, angle);
            }
            m_manager->SetDotShape(s + 1, DotShapeKey(screen.dotShape->GetSelection()));
            // The toggle is read directly instead of through IsLocked, so a hidden lock still
            // sends back the link state that was loaded.
            m_manager->SetLinkState(s + 1, screen.lock->IsToggled() ? "YES" : "NO");
        }
    }
    // The setters above must all have run by now, for this call takes no values of its own.
    const SaveAnswer answer = m_manager->SaveToServer();
    if (!Saved(answer))
    {
        // A refusal leaves the edits to apply again; another operator's change has put the server's values back.
        SetModified(answer == SaveAnswer::Refused);
        return false;
    }
    // The SetValue calls above raise text events that mark the page modified, so the mark can only
    // be cleared after them.
    SetModified(false);
    return true;
}

void HalftoneScreensView::SelectFirstControl()
{
    // The box is null until Initialize has built the page, and there is then nothing to focus.
    CustomCNTextCtrl* first = m_screens[0].angles[0];
    if (!first)
        return;
    first->SelectAll();
    first->SetFocus();
}
