/*
 * Builds the trapping page in four sections, fills it from the manager and hands the edits back on
 * Apply. The controls hold the edits: handlers only keep dependent controls and pictures in step
 * and mark the page as modified, and ApplyChanges reads everything from the controls. Two locks
 * keep the two widths or the reductions of all colorants equal. Setting a control from code does
 * not run the handlers here, so every method that does so has to update the pictures too.
 */
#include "UIPlugins/ColorSetup/Trapping/TrappingOverprintView.h"

#include "UIPlugins/ColorSetup/Trapping/TrapIllustrations.h"
#include "controls/BoxGrid.h"
#include "controls/GAHeaderPanel.h"
#include "util/LockDraw.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/managers/TrappingOverprintManager.h>
#include <orvane/ui/CNCustomPanel.h>
#include <orvane/ui/QelStaticBitmap.h>

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

using namespace Trapping;

// Some handlers are bound to a range of ids, so the two width combos, the reduction combos and the
// three shape buttons must each keep consecutive ids.
enum Id : int
{
    HorizontalCombo = 7000,
    VerticalCombo = 7001,
    // Cyan has 7002 and black 7005; the ids up to the next entry are free.
    ReductionCombo = 7002, // + colorant
    AutoTrapping = 7010,
    WidthLock = 7011,
    ColourLock = 7012,
    ObjectsToImages = 7013,
    ImagesInternally = 7014,
    FactoryDefaultsButton = 7015,
    ApplyButton = 7016,
    ResetButton = 7017,
    WidthPanel = 7022,
    EllipseRadio = 7023,
    DiamondRadio = 7024,
    RectangleRadio = 7025
};

// The largest trap on offer. The width picture draws one pixel for each, and 10 on both sides
// still leaves 20 of its 40 pixels of band area for the blue square.
constexpr int MaximumWidth = 10;
constexpr int ReductionStep = 10;
// Plain pixels, not scaled by FromDIP, to match the fixed pixel offsets with which the pictures
// are painted.
const wxSize WidthPanelSize(110, 110);
const wxSize ColourPanelSize(30, 30);
const wxSize LockSize(18, 16);

const wxString& Caption()
{
    static const wxString caption = _("Trapping");
    return caption;
}

// The numbers from 0 to `last` as text, with `last` itself included if the steps meet it:
// Choices(100, 10) gives 0, 10 and so on to 100, eleven entries. The step must be positive, or the
// loop would not end.
wxArrayString Choices(int last, int step)
{
    wxArrayString choices;
    for (int value = 0; value <= last; value += step)
        choices.push_back(wxString::Format("%d", value));
    return choices;
}

wxComboBox* MakeCombo(wxWindow* parent, int id, const wxArrayString& choices, const wxString& name)
{
    // A read-only combo box accepts only its own choices in SetValue, so a value from the manager
    // has to match one of them as text to be shown.
    auto* combo = new wxComboBox(parent, id, {}, wxDefaultPosition, wxDefaultSize, choices, wxCB_READONLY);
    combo->SetName(name);
    return combo;
}

/// A section of the page: a header panel with a vertical box for its controls.
std::pair<GAHeaderPanel*, wxBoxSizer*> MakeSection(wxWindow* parent, const wxString& title)
{
    auto* section = new GAHeaderPanel(parent, wxID_ANY, GAHeaderPanel::Trapping, title);
    auto* column = new wxBoxSizer(wxVERTICAL);
    // Leaves the panel's header strip free, so that the first control starts below it.
    column->AddSpacer(GAHeaderPanel::StripHeight);
    section->SetSizer(column);
    return {section, column};
}

/// The bracket beside a group of rows, with the lock in its middle.
CNCustomPanel* MakeLockPanel(wxWindow* parent, QelStaticBitmap*& lock, wxSize minimum, int id,
                             const wxString& name, const std::function<QelStaticBitmap*(wxWindow*, int, const wxString&)>& make)
{
    // The lock is made by the callback, as a child of this panel, and handed back through `lock`;
    // the returned panel goes into the caller's sizer. The minimum size is in DIPs and is scaled
    // here.
    auto* panel = new CNCustomPanel(parent);
    panel->SetStaticLinePanel();
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->SetMinSize(parent->FromDIP(minimum));
    lock = make(panel, id, name);
    row->Add(lock, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, parent->FromDIP(6));
    panel->SetSizer(row);
    return panel;
}

} // namespace

TrappingOverprintView::TrappingOverprintView(enumViewState state, Session* session, wxWindow* parent, int id)
    : SettingsView(state, session, parent, id, TrappingOverprintManager::SettingsChanged, Caption())
{
}

// Does nothing once the page is initialized, as a second build would add another set of controls
// and handlers.
void TrappingOverprintView::Initialize()
{
    if (IsInitialized())
        return;
    const Building building(*this);
    CreateDefaultView();
}

// Makes a clickable lock picture with its toggle images. Its state is switched by the click
// handlers, OnUniformWidth and OnUniformColor, which read IsToggled and set the opposite.
QelStaticBitmap* TrappingOverprintView::MakeLock(wxWindow* parent, int id, const wxString& name)
{
    ResourceService& pictures = *ResourceService::GetResourceService();
    auto* lock = new QelStaticBitmap(parent, id, pictures.GetBundle("lock_normal_16"), wxDefaultPosition,
                                     FromDIP(LockSize));
    lock->SetClickable(true);
    lock->SetToggleBitmaps(pictures.GetBundle("lock_normal_16"), pictures.GetBundle("lock_pressed_16"),
                           pictures.GetBundle("lock_disabled_16"));
    lock->SetBackgroundColour(GetTheme("Default").background);
    lock->SetName(name);
    lock->SetLabel(name);
    return lock;
}

void TrappingOverprintView::CreateDefaultView()
{
    const wxBusyCursor busy;
    const LockDraw frozen(this);
    const Theme& theme = GetTheme("Default");
    SetBackgroundColour(theme.background);
    SetForegroundColour(theme.text);

    m_autoTrapping = new wxCheckBox(this, AutoTrapping, {});
    m_autoTrapping->Hide();

    // Two boxes side by side, or one below the other where the page is narrow.
    m_content = new BoxGrid(this, 2, FromDIP(10));
    // The sections need m_content, as each creates its panel inside it and adds itself; the order
    // of these calls is the order of the boxes.
    CreateTrapWidth();
    CreateTrapColor();
    CreateTrapShape();
    CreateTrapObject();

    auto* page = new wxBoxSizer(wxVERTICAL);
    page->AddSpacer(FromDIP(30));
    page->Add(m_content, 1, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(ColorSetup::PageSideMargin));
    page->AddSpacer(FromDIP(10));
    // MakeFooter takes the id of Reset before that of Apply, although ApplyButton is the smaller
    // number.
    m_footer = ColorSetup::MakeFooter(this, FactoryDefaultsButton, ResetButton, ApplyButton, IsReadOnly());
    page->Add(m_footer.bar, 0, wxEXPAND);

    // The controls sit in nested panels, but command events travel up to the page, so binding here
    // by id reaches them all.
    Bind(wxEVT_COMBOBOX, &TrappingOverprintView::OnComboTrapWidthChange, this, HorizontalCombo, VerticalCombo);
    Bind(wxEVT_COMBOBOX, &TrappingOverprintView::OnComboClrRedxnChange, this, ReductionCombo,
         ReductionCombo + Colorants - 1);
    Bind(wxEVT_BUTTON, &TrappingOverprintView::OnUniformWidth, this, WidthLock);
    Bind(wxEVT_BUTTON, &TrappingOverprintView::OnUniformColor, this, ColourLock);
    Bind(wxEVT_RADIOBUTTON, &TrappingOverprintView::OnRadioShape, this, EllipseRadio, RectangleRadio);
    Bind(wxEVT_CHECKBOX, &TrappingOverprintView::OnCheckTrapObjects, this, ObjectsToImages);
    Bind(wxEVT_CHECKBOX, &TrappingOverprintView::OnCheckTrapImages, this, ImagesInternally);
    Bind(wxEVT_CHECKBOX, &TrappingOverprintView::OnCheckTrapping, this, AutoTrapping);
    Bind(wxEVT_BUTTON, &TrappingOverprintView::OnSetFactoryDefs, this, FactoryDefaultsButton);
    Bind(wxEVT_BUTTON, &TrappingOverprintView::OnReset, this, ResetButton);
    Bind(wxEVT_BUTTON, &TrappingOverprintView::OnApply, this, ApplyButton);

    SetSizerAndFit(page);
    Layout();
    Refresh();
}

void TrappingOverprintView::CreateTrapWidth()
{
    auto [section, column] = MakeSection(m_content->Content(), _("Trap width"));
    column->AddSpacer(FromDIP(10));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_widthPanel = new TrapWidthPanel(section, WidthPanel, wxDefaultPosition, WidthPanelSize);
    m_widthPanel->SetMinSize(WidthPanelSize);
    row->Add(m_widthPanel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(15));

    auto* fields = new wxFlexGridSizer(2, 3, FromDIP(15), FromDIP(3));
    const wxArrayString widths = Choices(MaximumWidth, 1);
    m_horizontal = MakeCombo(section, HorizontalCombo, widths, "Horizontal");
    m_vertical = MakeCombo(section, VerticalCombo, widths, "Vertical");
    for (const auto& [label, combo] : {std::pair(_("Horizontal:"), m_horizontal), {_("Vertical:"), m_vertical}})
    {
        fields->Add(new wxStaticText(section, wxID_ANY, label), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
        fields->Add(combo, 0, wxALIGN_CENTER_VERTICAL);
        fields->Add(new wxStaticText(section, wxID_ANY, _("Pixels")), 0, wxALIGN_CENTER_VERTICAL);
    }
    row->Add(fields, 0, wxALIGN_CENTER_VERTICAL);
    // MakeLockPanel is a free function, while MakeLock is a member; the lambda joins the two and
    // is used only during the call below.
    auto make = [this](wxWindow* parent, int id, const wxString& name) { return MakeLock(parent, id, name); };
    row->Add(MakeLockPanel(section, m_widthLock, {18, 40}, WidthLock, _("Keep the widths equal"), make), 0,
             wxALIGN_CENTER_VERTICAL);

    column->AddStretchSpacer();
    column->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, FromDIP(10));
    column->AddStretchSpacer();
    column->AddSpacer(FromDIP(10));
    m_content->AddBox(section);
}

void TrappingOverprintView::CreateTrapColor()
{
    auto [section, column] = MakeSection(m_content->Content(), _("Trap color reduction"));
    column->AddSpacer(FromDIP(25));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* fields = new wxFlexGridSizer(Colorants, 4, FromDIP(5), 0);
    const wxString labels[Colorants] = {_("Cyan:"), _("Magenta:"), _("Yellow:"), _("Black:")};
    const char* names[Colorants] = {"Cyan", "Magenta", "Yellow", "Black"};
    const wxArrayString reductions = Choices(100, ReductionStep);
    for (int colorant = 0; colorant < Colorants; ++colorant)
    {
        auto* picture = new TrapColourPanel(section, wxID_ANY, wxDefaultPosition, ColourPanelSize);
        picture->SetMinSize(ColourPanelSize);
        // White stands in the frame until the first fill sets the real trap colour; without two
        // valid colours the panel would paint nothing.
        picture->SetRectColor(*wxWHITE, InnerColour(colorant));
        picture->SetBackgroundColour(InnerColour(colorant));
        m_colourPanels[static_cast<size_t>(colorant)] = picture;
        fields->Add(picture, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(10));
        fields->Add(new wxStaticText(section, wxID_ANY, labels[colorant]), 0,
                    wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
        // The id carries the colorant's index, which OnComboClrRedxnChange gets back by
        // subtraction.
        m_reductions[static_cast<size_t>(colorant)] =
            MakeCombo(section, ReductionCombo + colorant, reductions, names[colorant]);
        fields->Add(m_reductions[static_cast<size_t>(colorant)], 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT,
                    FromDIP(3));
        fields->Add(new wxStaticText(section, wxID_ANY, "%"), 0, wxALIGN_CENTER_VERTICAL);
    }
    row->Add(fields, 0, wxALIGN_CENTER_VERTICAL);
    auto make = [this](wxWindow* parent, int id, const wxString& name) { return MakeLock(parent, id, name); };
    row->Add(MakeLockPanel(section, m_colourLock, {18, 120}, ColourLock, _("Keep the reductions equal"), make), 0,
             wxALIGN_CENTER_VERTICAL);
    column->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP | wxBOTTOM | wxLEFT | wxRIGHT, FromDIP(10));
    m_content->AddBox(section);
}

void TrappingOverprintView::CreateTrapShape()
{
    auto [section, column] = MakeSection(m_content->Content(), _("Trap shape"));
    column->AddSpacer(FromDIP(10));
    auto* shapes = new wxFlexGridSizer(3, 2, FromDIP(15), FromDIP(15));
    ResourceService& pictures = *ResourceService::GetResourceService();
    const std::tuple<const char*, wxString, int, wxRadioButton**> rows[] = {
        {"trap_ellipse", _("Ellipse"), EllipseRadio, &m_ellipse},
        {"trap_diamond", _("Diamond"), DiamondRadio, &m_diamond},
        {"trap_rect", _("Rectangle"), RectangleRadio, &m_rectangle}};
    size_t index = 0;
    for (const auto& [picture, label, id, radio] : rows)
    {
        auto* icon = new QelStaticBitmap(section, wxID_ANY, pictures.GetBundle(picture));
        // The normal and the pressed picture are the same, as the icon only illustrates its shape;
        // the disabled one has its own.
        icon->SetToggleBitmaps(pictures.GetBundle(picture), pictures.GetBundle(picture),
                               pictures.GetBundle(wxString(picture) + "_disabled"));
        // Counts up before the radio button is made, so the test for 1 below is true for the first
        // row, the one that has to open the group.
        m_shapeIcons[index++] = icon;
        shapes->Add(icon, 0, wxALIGN_CENTER_VERTICAL);
        // One group, so that they stay exclusive; the hidden last one stands for no shape.
        *radio = new wxRadioButton(section, id, label, wxDefaultPosition, wxDefaultSize, index == 1 ? wxRB_GROUP : 0);
        shapes->Add(*radio, 0, wxALIGN_CENTER_VERTICAL);
    }
    // Made without wxRB_GROUP, so it joins the group of the three shapes before it. Selecting it
    // clears them all, which SetShape relies on.
    m_noShape = new wxRadioButton(section, wxID_ANY, {});
    m_noShape->Hide();
    column->AddStretchSpacer();
    column->Add(shapes, 0, wxALIGN_CENTER_HORIZONTAL);
    column->AddStretchSpacer();
    column->AddSpacer(FromDIP(10));
    m_content->AddBox(section);
}

void TrappingOverprintView::CreateTrapObject()
{
    auto [section, column] = MakeSection(m_content->Content(), _("Trap object types"));
    column->AddSpacer(FromDIP(40));
    auto* boxes = new wxBoxSizer(wxVERTICAL);
    m_objectsToImages = new wxCheckBox(section, ObjectsToImages, _("Trap Objects to Images"));
    m_imagesInternally = new wxCheckBox(section, ImagesInternally, _("Trap Images Internally"));
    boxes->Add(m_objectsToImages);
    boxes->AddSpacer(FromDIP(10));
    // Indented because this option depends on the one above it and is enabled only while that is
    // ticked.
    boxes->Add(m_imagesInternally, 0, wxLEFT, FromDIP(15));
    column->Add(boxes, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, FromDIP(10));
    column->AddStretchSpacer();
    m_content->AddBox(section);
}

// Copies the manager's values into the controls and redraws the pictures. It does not touch the
// modified flag; the callers clear it. Runs on the first fill, on a revert and after a successful
// save, so it must also undo whatever the edits enabled or disabled.
void TrappingOverprintView::SetCurrentValues()
{
    const wxString reductions[Colorants] = {m_manager->GetCRed(), m_manager->GetMRed(), m_manager->GetYRed(),
                                            m_manager->GetKRed()};
    for (int colorant = 0; colorant < Colorants; ++colorant)
    {
        m_reductions[static_cast<size_t>(colorant)]->SetValue(reductions[colorant]);
        SetTrapColourRect(colorant, reductions[colorant]);
    }
    // Height belongs to the vertical combo and width to the horizontal one; the picture takes the
    // width first.
    m_vertical->SetValue(m_manager->GetTrapHeight());
    m_horizontal->SetValue(m_manager->GetTrapWidth());
    SetTrapWidthPanel(m_manager->GetTrapWidth(), m_manager->GetTrapHeight());

    m_autoTrapping->SetValue(m_manager->IsAutoTrapEnabled());
    m_colourLock->SetToggled(m_manager->IsClrRedUniform());
    m_widthLock->SetToggled(m_manager->IsTrapWidUniform());
    m_objectsToImages->SetValue(m_manager->GetTrapObjToImages());
    m_imagesInternally->SetValue(m_manager->GetTrapImagesInternally());
    m_imagesInternally->Enable(m_manager->GetTrapObjToImages());

    for (QelStaticBitmap* icon : m_shapeIcons)
        icon->Enable();
    m_widthLock->Enable();
    m_colourLock->Enable();
    SetShape(m_manager->GetTrapShape());
    // Must stay last: the lines above enable the locks and perhaps the images box, which a
    // read-only page may not leave usable.
    KeepReadOnly();
}

// Selects the button whose key equals `key`. The hidden button is selected first, so that a key
// matching none of the three leaves no visible shape chosen rather than the previous one.
void TrappingOverprintView::SetShape(const wxString& key)
{
    m_noShape->SetValue(true);
    for (wxRadioButton* radio : {m_ellipse, m_diamond, m_rectangle})
    {
        // The two flags mean ellipse and diamond, and both false mean rectangle; ApplyChanges
        // builds the key in the same way.
        if (key == ShapeKey(radio == m_ellipse, radio == m_diamond))
        {
            radio->SetValue(true);
            ColorSetup::FocusWithinPage(this, radio);
            return;
        }
    }
}

// Shows the factory values as an edit: the controls change and the page is marked as modified, but
// the manager's own settings are set only with Apply.
void TrappingOverprintView::SetFactoryDefs()
{
    const wxBusyCursor busy;
    // The default for cyan is used for every colorant.
    const wxString reduction = m_manager->GetDefaultCRed();
    for (int colorant = 0; colorant < Colorants; ++colorant)
    {
        m_reductions[static_cast<size_t>(colorant)]->SetValue(reduction);
        SetTrapColourRect(colorant, reduction);
    }
    m_vertical->SetValue(m_manager->GetDefaultTrapHeight());
    m_horizontal->SetValue(m_manager->GetDefaultTrapWidth());
    SetTrapWidthPanel(m_manager->GetDefaultTrapWidth(), m_manager->GetDefaultTrapHeight());

    m_autoTrapping->SetValue(m_manager->IsFactoryTrapEnabled());
    m_colourLock->SetToggled(m_manager->GetDefaultTrapClrRedUniform());
    m_widthLock->SetToggled(m_manager->GetDefaultTrapWidUniform());
    m_objectsToImages->SetValue(m_manager->GetDefaultObjToImages());
    m_imagesInternally->SetValue(m_manager->GetDefaultTrapInternally());
    // Reads the box that was set just above, so the dependent option follows the factory value and
    // not the current one.
    m_imagesInternally->Enable(m_objectsToImages->GetValue());
    SetShape(m_manager->GetDefaultTrapShape());
    SetModified(true);
}

// Hands each control's value to the manager and then saves them together. The reductions are read
// by index, in the order cyan, magenta, yellow, black, which is also the order of the combos' ids.
bool TrappingOverprintView::ApplyChanges()
{
    m_manager->SetCRed(m_reductions[0]->GetValue());
    m_manager->SetMRed(m_reductions[1]->GetValue());
    m_manager->SetYRed(m_reductions[2]->GetValue());
    m_manager->SetKRed(m_reductions[3]->GetValue());
    m_manager->SetTrapHeight(m_vertical->GetValue());
    m_manager->SetTrapWidth(m_horizontal->GetValue());
    m_manager->SetClrRedUniform(m_colourLock->IsToggled());
    m_manager->SetTrapWidUniform(m_widthLock->IsToggled());
    m_manager->SetTrapObjToImages(m_objectsToImages->GetValue());
    m_manager->SetTrapImagesInternally(m_imagesInternally->GetValue());
    m_manager->SetTrapShape(ShapeKey(m_ellipse->GetValue(), m_diamond->GetValue()));
    // On success Saved has refilled the page from the manager. On failure the flag is not touched
    // here, so edits that remain on the page can be applied again.
    if (!Saved(m_manager->SaveToServer()))
        return false;
    SetModified(false);
    return true;
}

// The base class calls this for Reset, for a No when the page is left, and when the server's
// settings change. The fill comes first, then the flag, which also disables Reset and Apply.
void TrappingOverprintView::RevertChanges()
{
    SetCurrentValues();
    SetModified(false);
}

// Redraws one colorant's picture: the frame shows the colour after the reduction, the inner square
// the colorant itself. It takes the text of the reduction and does not read the combo box.
void TrappingOverprintView::SetTrapColourRect(int colorant, const wxString& reduction)
{
    TrapColourPanel* picture = m_colourPanels[static_cast<size_t>(colorant)];
    picture->SetRectColor(TrapColour(colorant, reduction), InnerColour(colorant));
    picture->Refresh();
}

// Turns the two texts into the trap's size in the picture, one pixel per unit: "3" and "5" give a
// band 3 wide at the sides and 5 high at top and bottom.
void TrappingOverprintView::SetTrapWidthPanel(const wxString& horizontal, const wxString& vertical)
{
    m_widthPanel->SetTrapRect({NumberOf(horizontal), NumberOf(vertical)});
    m_widthPanel->Refresh();
}

// Gives every colorant the same reduction and redraws each picture, so callers need no further
// update. It does not mark the page as modified.
void TrappingOverprintView::MakeUniform(const wxString& reduction)
{
    for (int colorant = 0; colorant < Colorants; ++colorant)
    {
        m_reductions[static_cast<size_t>(colorant)]->SetValue(reduction);
        SetTrapColourRect(colorant, reduction);
    }
}

// Sets only the two combos. Unlike MakeUniform it leaves the picture alone, so the caller has to
// call SetTrapWidthPanel afterwards.
void TrappingOverprintView::MakeTrapWidthUniform(const wxString& width)
{
    m_horizontal->SetValue(width);
    m_vertical->SetValue(width);
}

// Covers the controls that can change a setting; the pictures and shape icons are not disabled
// here. A later fill enables the locks again, which is why SetCurrentValues ends with
// KeepReadOnly.
void TrappingOverprintView::DisableAllControls()
{
    m_widthLock->Disable();
    m_colourLock->Disable();
    for (wxComboBox* combo : m_reductions)
        combo->Disable();
    m_horizontal->Disable();
    m_vertical->Disable();
    // The list names its element type because it mixes radio buttons and check boxes, which share
    // wxWindow as a base.
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_ellipse, m_diamond, m_rectangle, m_objectsToImages,
                                                              m_imagesInternally, m_autoTrapping})
        control->Disable();
    m_footer.factoryDefaults->Disable();
    m_footer.reset->Disable();
    m_footer.apply->Disable();
}

void TrappingOverprintView::KeepReadOnly()
{
    if (IsReadOnly())
        DisableAllControls();
}

// With the lock on, the width just chosen goes to both combos: with 2 and 2 shown, choosing 4 in
// either gives 4 and 4. The picture is drawn afterwards from the combos, so it is right in both
// cases.
void TrappingOverprintView::OnComboTrapWidthChange(wxCommandEvent& event)
{
    if (m_widthLock->IsToggled())
        MakeTrapWidthUniform(event.GetString());
    SetTrapWidthPanel(m_horizontal->GetValue(), m_vertical->GetValue());
    SetModified(true);
}

void TrappingOverprintView::OnComboClrRedxnChange(wxCommandEvent& event)
{
    // The id gives the colorant: 7004 - 7002 = 2, yellow. With the lock on, MakeUniform then sets
    // and redraws them all.
    SetTrapColourRect(event.GetId() - ReductionCombo, event.GetString());
    if (m_colourLock->IsToggled())
        MakeUniform(event.GetString());
    SetModified(true);
}

// Switches the lock. Locking raises the smaller width to the larger, so 3 and 5 become 5 and 5;
// unlocking leaves both as they are. The lock is itself a saved setting, so the page counts as
// modified either way.
void TrappingOverprintView::OnUniformWidth(wxCommandEvent&)
{
    const bool lock = !m_widthLock->IsToggled();
    m_widthLock->SetToggled(lock);
    if (lock)
    {
        const wxString widest =
            wxString::Format("%d", std::max(NumberOf(m_horizontal->GetValue()), NumberOf(m_vertical->GetValue())));
        MakeTrapWidthUniform(widest);
        SetTrapWidthPanel(widest, widest);
    }
    SetModified(true);
}

// Works as OnUniformWidth does, for the reductions: 20, 40, 10 and 30 all become 40 on locking.
// MakeUniform also redraws the pictures.
void TrappingOverprintView::OnUniformColor(wxCommandEvent&)
{
    const bool lock = !m_colourLock->IsToggled();
    m_colourLock->SetToggled(lock);
    if (lock)
    {
        int largest = 0;
        for (wxComboBox* combo : m_reductions)
            largest = std::max(largest, NumberOf(combo->GetValue()));
        MakeUniform(wxString::Format("%d", largest));
    }
    SetModified(true);
}

// Only marks the edit; the chosen shape stays in the radio buttons until ApplyChanges reads them.
void TrappingOverprintView::OnRadioShape(wxCommandEvent&)
{
    SetModified(true);
}

// Without trapping of objects to images, the option for images is disabled and also cleared, so
// that Apply does not send a tick that can no longer be changed. Ticking the first box again does
// not bring it back.
void TrappingOverprintView::OnCheckTrapObjects(wxCommandEvent&)
{
    const bool trapped = m_objectsToImages->GetValue();
    m_imagesInternally->Enable(trapped);
    if (!trapped)
        m_imagesInternally->SetValue(false);
    SetModified(true);
}

void TrappingOverprintView::OnCheckTrapImages(wxCommandEvent&)
{
    SetModified(true);
}

void TrappingOverprintView::OnCheckTrapping(wxCommandEvent&)
{
    SetModified(true);
    Refresh();
}

// The manager is null until Populate has found one, and the factory values come from it.
void TrappingOverprintView::OnSetFactoryDefs(wxCommandEvent&)
{
    if (m_manager)
        SetFactoryDefs();
}

