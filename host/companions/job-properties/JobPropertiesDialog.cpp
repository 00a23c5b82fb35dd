/*
 * Shows a document's job settings as editors on three tabs and writes the result back into the
 * document on OK. Each field keeps a pair of functions to read and show its value, so that the
 * rest of the code need not know whether it is a text field or a list. Picking a preset fills the
 * fields, and editing one by hand turns the choice to "Custom"; both record an origin. That origin
 * decides at the end which values are written and which preset the document names. Until then the
 * document is only read, so cancelling leaves it unchanged.
 */
#include "JobPropertiesDialog.h"

#include <orvane/appdata/Themer.h>
#include <orvane/ui/ButtonRow.h>
#include <orvane/ui/ScreenFit.h>

#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <memory>

namespace
{

constexpr int Margin = 16;
constexpr int Gap = 8;
constexpr int FieldWidth = 240;
constexpr int MaximumPageHeight = 520;
constexpr int ScrollStep = 12;

// Serves as both the tab's label and the page's window name, so the window name follows the
// language too.
wxString TabText(JobTab tab)
{
    switch (tab)
    {
    case JobTab::Job:
        return _("Job");
    case JobTab::Color:
        return _("Color");
    case JobTab::Imposition:
        return _("Imposition");
    }
    return {};
}

/// The window name of an editor: the key, with the imposition's own kept apart from the job's.
wxString EditorName(const JobDataDocument::Property& property)
{
    return property.section == JobDataDocument::Section::Imposition ? "Imposition " + property.key : property.key;
}

// Like the other key comparisons here, it ignores case.
bool HasKey(const std::vector<wxString>& keys, const wxString& key)
{
    return std::ranges::any_of(keys, [&](const wxString& k) { return k.IsSameAs(key, false); });
}

// Looks in the job section only and takes the first match. A missing key and an empty value look
// the same to the caller.
wxString ValueOf(const JobDataDocument& document, const wxString& key)
{
    for (const JobDataDocument::Property& property : document.Properties())
    {
        if (property.section == JobDataDocument::Section::Job && property.key.IsSameAs(key, false))
            return property.value;
    }
    return {};
}

} // namespace

// The offer is moved into the member first, so the body must use m_offer; the parameter no longer
// holds anything dependable. The document must outlive the dialog, as the fields are written to it
// on OK.
JobPropertiesDialog::JobPropertiesDialog(wxWindow* parent, const JobWindowKind& kind, JobDataDocument& document,
                                         JobOffer offer)
    : wxDialog(parent, wxID_ANY, kind.title, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "Job properties"),
      m_kind(kind), m_document(document), m_offer(std::move(offer))
{
    SetBackgroundColour(GetTheme("Dialog").background);
    const std::vector<JobRow> rows = RowsOf(document, m_offer);

    auto* column = new wxBoxSizer(wxVERTICAL);
    if (m_kind.presets)
        column->Add(MakePresetRow(), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, FromDIP(Margin)));

    m_pages = new wxNotebook(this, wxID_ANY);
    m_pages->SetName("Job property pages");
    std::vector<wxWindow*> pages;
    for (const JobTab tab : {JobTab::Job, JobTab::Color, JobTab::Imposition})
    {
        auto* page = new wxScrolledWindow(m_pages, wxID_ANY);
        page->SetName(TabText(tab));
        // The grid has a third column for the locks. AddField has to add exactly as many cells per
        // row as there are columns, or the following rows would shift.
        auto* grid = new wxFlexGridSizer(m_kind.locks ? 3 : 2, FromDIP(wxSize(Gap, Gap)));
        grid->AddGrowableCol(1);
        for (const JobRow& row : rows)
        {
            if (row.tab == tab)
                AddField(*page, *grid, row);
        }
        auto* content = new wxBoxSizer(wxVERTICAL);
        content->Add(grid, wxSizerFlags().Expand().Border(wxALL, FromDIP(Margin)));
        if (tab == JobTab::Color && m_kind.outputProfiles)
            AddOutputProfiles(*page, *content);
        page->SetSizer(content);
        page->SetScrollRate(0, FromDIP(ScrollStep));
        // The page does not scroll sideways, so its width leaves room for the vertical scroll bar.
        // Its height follows the content up to the limit: at normal scale, content 300 high gets
        // 300, and content 700 high gets 520 and scrolls.
        page->SetMinSize({content->GetMinSize().x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, page),
                          std::min(content->GetMinSize().y, FromDIP(MaximumPageHeight))});
        m_pages->AddPage(page, TabText(tab));
    }
    // Page 1 is Color, by the order of the loop above; the two must change together.
    m_pages->SetSelection(m_kind.colorTab ? 1 : 0);
    column->Add(m_pages, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(Margin)));
    column->Add(OkCancelRow(*this), wxSizerFlags().Right().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(Margin)));
    SetSizerAndFit(column);
    // Each page scrolls: on a small screen the pages take what it leaves.
    FitToScreen(*this, *m_pages);
    CentreOnParent();
}

// The factory default stays on top and only the server's presets are sorted below it. The names
// are sorted in a list of their own, which leaves the offer's order alone.
wxSizer* JobPropertiesDialog::MakePresetRow()
{
    m_preset = new wxChoice(this, wxID_ANY);
    m_preset->SetName("Preset");
    m_preset->Append(_("Factory Default"));
    std::vector<wxString> names;
    for (const JobPreset& preset : m_offer.presets)
        names.push_back(preset.name);
    std::ranges::sort(names, [](const wxString& a, const wxString& b) { return a.CmpNoCase(b) < 0; });
    for (const wxString& name : names)
        m_preset->Append(name);

    const wxString first = FirstPresetText();
    // The text may be "Custom", which is not among the entries added so far and has to be there
    // before it can be selected.
    if (m_preset->FindString(first) == wxNOT_FOUND)
        m_preset->Append(first);
    m_preset->SetStringSelection(first);
    m_preset->Bind(wxEVT_CHOICE, &JobPropertiesDialog::OnPreset, this);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, _("Job preset:")),
             wxSizerFlags().CentreVertical().Border(wxRIGHT, FromDIP(Gap)));
    row->Add(m_preset, wxSizerFlags(1));
    return row;
}

/// A server preset by its name, the factory default, or else what the document's own settings are.
wxString JobPropertiesDialog::FirstPresetText() const
{
    // A preset that the server no longer offers is not named; the tests below then decide how the
    // settings are described.
    if (ValueOf(m_document, "PresetType").IsSameAs(ServerPreset, false))
    {
        const wxString name = ValueOf(m_document, "PresetName").Strip(wxString::both);
        if (std::ranges::any_of(m_offer.presets, [&](const JobPreset& p) { return p.name == name; }))
            return name;
    }
    if (ValueOf(m_document, "PresetName").IsSameAs(FactoryDefault, false))
        return _("Factory Default");
    // Hidden keys do not count: a document that holds nothing else is shown as the factory
    // default.
    const bool ownSettings = std::ranges::any_of(m_document.Properties(), [](const auto& property) {
        return !IsHiddenKey(property.key);
    });
    return ownSettings ? _("Custom") : _("Factory Default");
}

void JobPropertiesDialog::AddField(wxWindow& page, wxSizer& grid, const JobRow& row)
{
    // An ampersand would otherwise be taken as the mark of a shortcut letter, and "Front & back"
    // would lose it.
    auto* label = new wxStaticText(&page, wxID_ANY, wxControl::EscapeMnemonics(row.label) + ':');
    grid.Add(label, wxSizerFlags().Right().CentreVertical());

    // The function called next fills in read and show, which the lines below rely on.
    Field field{row, {}, {}, nullptr, {}, false};
    wxWindow* editor = row.choices.empty() ? MakeTextField(page, field) : MakeChoice(page, field);
    editor->SetName(EditorName(row.property));
    editor->SetMinSize({FromDIP(FieldWidth), wxDefaultCoord});
    grid.Add(editor, wxSizerFlags().Expand().CentreVertical());

    if (m_kind.locks)
    {
        field.lock = new wxCheckBox(&page, wxID_ANY, _("Locked"));
        field.lock->SetName("Lock " + EditorName(row.property));
        // Locks exist for job keys only. An imposition field gets a disabled, unticked box, which
        // also fills its cell in the grid.
        field.lockedAtFirst = row.property.section == JobDataDocument::Section::Job &&
                              m_document.IsLocked(row.property.key);
        field.lock->SetValue(field.lockedAtFirst);
        field.lock->Enable(row.property.section == JobDataDocument::Section::Job);
        field.lock->Bind(wxEVT_CHECKBOX, &JobPropertiesDialog::OnEdited, this);
        grid.Add(field.lock, wxSizerFlags().CentreVertical());
    }
    // Taken from the editor, not the row, so that WriteValues later compares two readings of the
    // same control and sees only real changes.
    field.first = field.read();
    // Moving the field is harmless to its functions, because they capture the control and not the
    // field.
    m_fields.push_back(std::move(field));
}

wxWindow* JobPropertiesDialog::MakeTextField(wxWindow& page, Field& field)
{
    // The contents of a secret key are masked on the screen.
    const long style = VirtualPrinterData::IsSecretKey(field.row.property.key) ? wxTE_PASSWORD : 0;
    auto* text = new wxTextCtrl(&page, wxID_ANY, field.row.property.value, wxDefaultPosition, wxDefaultSize, style);
    text->Bind(wxEVT_TEXT, &JobPropertiesDialog::OnEdited, this);
    field.read = [text] { return text->GetValue(); };
    // ChangeValue sends no text event, unlike SetValue. With an event, filling in a preset would
    // call OnEdited and turn the choice to "Custom" at once.
    field.show = [text](const wxString& value) { text->ChangeValue(value); };
    return text;
}

wxWindow* JobPropertiesDialog::MakeChoice(wxWindow& page, Field& field)
{
    // Shared with the field's functions, which outlive this frame.
    auto choices = std::make_shared<std::vector<std::pair<wxString, wxString>>>(field.row.choices);
    const wxString& value = field.row.property.value;
    // A value that the server does not offer becomes an entry of its own: with choices 1 and 2 and
    // the value 3, the list gets a third entry, 3. The value can then be shown and read back
    // unchanged.
    if (std::ranges::none_of(*choices, [&](const auto& choice) { return choice.first == value; }))
        choices->emplace_back(value, value);

    auto* choice = new wxChoice(&page, wxID_ANY);
    for (const auto& [ignored, text] : *choices)
        choice->Append(text);
    choice->Bind(wxEVT_CHOICE, &JobPropertiesDialog::OnEdited, this);
    field.read = [choice, choices] {
        // Entries and choices are in the same order, so the selected index finds the stored value
        // behind the display text. Without a selection the value is empty.
        const int selected = choice->GetSelection();
        return selected == wxNOT_FOUND ? wxString() : (*choices)[selected].first;
    };
    field.show = [choice, choices](const wxString& shown) {
        const auto found = std::ranges::find_if(*choices, [&](const auto& c) { return c.first == shown; });
        // An unknown value leaves the selection as it is.
        if (found != choices->end())
            choice->SetSelection(static_cast<int>(found - choices->begin()));
    };
    field.show(value);
    return choice;
}

void JobPropertiesDialog::AddOutputProfiles(wxWindow& page, wxSizer& column)
{
    auto* title = new wxStaticText(&page, wxID_ANY, _("Default output profiles"));
    title->SetFont(title->GetFont().Bold());
    column.Add(title, wxSizerFlags().Border(wxLEFT | wxRIGHT, FromDIP(Margin)));

    auto* grid = new wxFlexGridSizer(2, FromDIP(wxSize(Gap, Gap)));
    grid->AddGrowableCol(1);
    for (const auto& [space, profile] : m_offer.outputProfiles)
    {
        grid->Add(new wxStaticText(&page, wxID_ANY, wxControl::EscapeMnemonics(space) + ':'),
                  wxSizerFlags().Right().CentreVertical());
        auto* choice = new wxChoice(&page, wxID_ANY);
        choice->SetName("Output profile " + space);
        for (const wxString& name : m_offer.outputProfileChoices)
            choice->Append(name);
        // The default is among the choices because OfferOf adds it to them.
        choice->SetStringSelection(profile);
        grid->Add(choice, wxSizerFlags().Expand());
        // The colour space is kept beside its list, since the settings are written back as pairs
        // of the two.
        m_profiles.push_back({space, choice});
    }
    column.Add(grid, wxSizerFlags().Expand().Border(wxALL, FromDIP(Margin)));
}

void JobPropertiesDialog::OnPreset(wxCommandEvent&)
{
    // The entries are told apart by their text. A text that is neither "Custom" nor a preset's
    // name leads to a null preset, which stands for the factory default.
    const wxString picked = m_preset->GetStringSelection();
    if (picked == _("Custom"))
        return ShowCustom();
    const auto preset = std::ranges::find_if(m_offer.presets, [&](const JobPreset& p) { return p.name == picked; });
    ShowPreset(preset == m_offer.presets.end() ? nullptr : &*preset);
}

void JobPropertiesDialog::OnEdited(wxCommandEvent& event)
{
    event.Skip();
    ShowCustom();
}

// Fills the fields without writing to the document. A null preset shows the factory defaults with
// all locks off.
void JobPropertiesDialog::ShowPreset(const JobPreset* preset)
{
    for (Field& field : m_fields)
    {
        const JobDataDocument::Property& property = field.row.property;
        // A key that the preset does not name falls back to the factory default, not to what was
        // shown before. If the default is 1 and the field shows 5, a preset without that key
        // brings back 1. Imposition fields go back to their defaults with any preset.
        wxString value = field.row.factoryDefault;
        bool locked = false;
        if (preset && property.section == JobDataDocument::Section::Job)
        {
            for (const auto& [key, presetValue] : preset->properties)
            {
                if (key.IsSameAs(property.key, false))
                    value = presetValue;
            }
            locked = HasKey(preset->lockedKeys, property.key);
        }
        field.show(value);
        if (field.lock)
            field.lock->SetValue(locked);
    }
    m_origin = preset ? Origin::Preset : Origin::Factory;
    m_presetName = preset ? preset->name : wxString();
}

void JobPropertiesDialog::ShowCustom()
{
    // Set before the test below, because a window without a preset list must also record that the
    // settings were edited.
    m_origin = Origin::Custom;
    if (!m_preset)
        return;
    // The entry is added at most once, however often the operator types.
    if (m_preset->FindString(_("Custom")) == wxNOT_FOUND)
        m_preset->Append(_("Custom"));
    m_preset->SetStringSelection(_("Custom"));
}

// Called by wxWidgets when OK is pressed. The origin is written last, so that its preset keys win
// over a field of the same key written by WriteValues.
bool JobPropertiesDialog::TransferDataFromWindow()
{
    WriteValues();
    WriteLocks();
    WriteOrigin();
    if (m_kind.outputProfiles)
    {
        VirtualPrinterData::Settings profiles;
        for (const ProfileField& profile : m_profiles)
            profiles.emplace_back(profile.space, profile.choice->GetStringSelection());
        m_document.SetOutputProfiles(profiles);
    }
    return true;
}

void JobPropertiesDialog::WriteValues()
{
    // The factory default is taken whole, a preset with all of its own keys, and otherwise only what the
    // operator changed goes back.
    const JobPreset* preset = nullptr;
    // The preset is looked up again by the name that ShowPreset recorded. It stays null for the
    // other origins, and then no key is written on its account.
    if (m_origin == Origin::Preset)
    {
        const auto found = std::ranges::find_if(m_offer.presets, [&](const JobPreset& p) { return p.name == m_presetName; });
        preset = found == m_offer.presets.end() ? nullptr : &*found;
    }
    for (const Field& field : m_fields)
    {
        const JobDataDocument::Property& property = field.row.property;
        const wxString value = field.read();
        const bool presetKey = preset && property.section == JobDataDocument::Section::Job &&
                               std::ranges::any_of(preset->properties, [&](const auto& setting) {
                                   return setting.first.IsSameAs(property.key, false);
                               });
        // Suppose a field showed 2 at first and still does. It is skipped after a manual edit
        // elsewhere, but written if the factory default was picked or the chosen preset names its
        // key. A key that the preset lacks is written only if falling back to its default changed
        // it.
        if (value != field.first || m_origin == Origin::Factory || presetKey)
            m_document.Set({property.section, property.key, value});
    }
}

void JobPropertiesDialog::WriteLocks()
{
    if (!m_kind.locks)
        return;
    // Compared with the state at opening, so a lock that was ticked and unticked again counts as
    // unchanged, and the document's list is not rewritten.
    const bool changed = std::ranges::any_of(m_fields, [](const Field& field) {
        return field.lock && field.lock->GetValue() != field.lockedAtFirst;
    });
    if (!changed)
        return;

    // Locked keys that the window does not show stay locked.
    std::vector<wxString> locked;
    for (const wxString& key : m_document.LockedKeys())
    {
        if (std::ranges::none_of(m_fields, [&](const Field& f) { return f.row.property.key.IsSameAs(key, false); }))
            locked.push_back(key);
    }
    // The ticked boxes give the rest of the new list, so an unticked key is unlocked simply by
    // being left out.
    for (const Field& field : m_fields)
    {
        if (field.lock && field.lock->GetValue())
            locked.push_back(field.row.property.key);
    }
    m_document.SetLockedKeys(locked);
}

void JobPropertiesDialog::WriteOrigin()
{
    using Section = JobDataDocument::Section;
    switch (m_origin)
    {
    // No preset was picked and nothing was edited, so whatever the document says about its preset
    // still holds.
    case Origin::AsItCame:
        return;
    case Origin::Factory:
        m_document.Set({Section::Job, "PresetType", FactoryDefault});
        m_document.Set({Section::Job, "PresetName", FactoryDefault});
        return;
    case Origin::Preset:
        m_document.Set({Section::Job, "PresetType", ServerPreset});
        m_document.Set({Section::Job, "PresetName", m_presetName});
        return;
    case Origin::Custom:
        // The settings are the operator's own now, whatever preset they came from.
        m_document.Remove(Section::Job, "PresetType");
        m_document.Remove(Section::Job, "PresetName");
        return;
    }
}
