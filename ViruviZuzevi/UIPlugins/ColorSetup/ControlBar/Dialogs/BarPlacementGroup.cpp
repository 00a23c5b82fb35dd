/*
 * Builds and runs one placement block of the definition dialog: four clickable position pictures,
 * two distance spins and a unit box. The same code serves corners and edges, and the kind given to
 * the constructor picks the ids, keys and pictures. One index links a position's key, id, picture
 * name and control, so those tables must keep the same order. Record values come in as text, are
 * held by the spins as whole steps, and are written back as text. The dialog passes in clicks and
 * unit changes by control id and learns whether they belonged to this block.
 */
#include "UIPlugins/ColorSetup/ControlBar/Dialogs/BarPlacementGroup.h"

#include "UIPlugins/ColorSetup/ControlBar/Rules/BarKeys.h"
#include "controls/CustomSpinctrl.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/ui/CNCustomPanel.h>
#include <orvane/ui/QelStaticBitmap.h>

#include <wx/combobox.h>
#include <wx/stattext.h>

#include <cmath>

namespace
{

constexpr long SpinMinimum = 0;
constexpr long SpinMaximum = 10000;
constexpr int SpinWidth = 80;
constexpr int UnitWidth = 90;
constexpr int PictureSize = 16;

/// The keys of the positions in index order.
const std::array<wxString, 4> CornerKeys = {"UPLEFT", "UPRIGHT", "LOWLEFT", "LOWRIGHT"};
// Clockwise order would be wrong here: the order must match EdgeNames and the positions in
// EdgeIds.
const std::array<wxString, 4> EdgeKeys = {"TOP", "LEFT", "RIGHT", "BOTTOM"};
// The positions taken when a record's key is unknown or no picture is toggled: "LOWRIGHT" for
// corners, "TOP" for edges.
constexpr size_t LowerRight = 3;
constexpr size_t Top = 0;

/// The locator pictures of the corners, in index order.
const std::array<const char*, 4> CornerLocators = {"cbar_xylocator_lefttop", "cbar_xylocator_righttop",
                                                   "cbar_xylocator_leftbottom", "cbar_xylocator_rightbottom"};
const std::array<const char*, 4> EdgeNames = {"top", "left", "right", "bottom"};

wxBitmapBundle Picture(const wxString& name)
{
    return GetBundleResource(name);
}

wxStaticText* Title(wxWindow* parent, const wxString& text, const wxColour& background)
{
    auto* title = new wxStaticText(parent, wxID_ANY, text);
    title->SetBackgroundColour(background);
    return title;
}

} // namespace

const BarPlacementGroup::Ids BarPlacementGroup::CornerIds = {{3044, 3045, 3046, 3047}, 3052, 3053, 3054};
// The position ids follow EdgeKeys and not their numbers: 3050 is "LEFT" and 3049 is "RIGHT".
const BarPlacementGroup::Ids BarPlacementGroup::EdgeIds = {{3048, 3050, 3049, 3051}, 3005, 3006, 3007};

// No control exists yet. Create must run before any method that sets or reads a value, as those
// use the controls without checking for them.
BarPlacementGroup::BarPlacementGroup(Kind kind)
    : m_kind(kind), m_ids(kind == Kind::Corner ? CornerIds : EdgeIds)
{
}

// Both halves are needed before a position is set: selecting a corner also changes the locator
// picture, which CreateDistances makes.
void BarPlacementGroup::Create(wxWindow* panel, wxSizer* row, const wxColour& background)
{
    CreatePicker(panel, row, background);
    CreateDistances(panel, row, background);
}

void BarPlacementGroup::CreatePicker(wxWindow* panel, wxSizer* row, const wxColour& background)
{
    auto* frame = new CNCustomPanel(panel);
    frame->SetStaticBoxPanel();
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->AddSpacer(3);
    frameSizer->Add(Title(frame, m_kind == Kind::Corner ? _(" EPS Location ") : _(" Text Location "), background),
                    0, wxLEFT, frame->FromDIP(10));
    frameSizer->AddSpacer(5);

    // Only the position pictures become children of this panel; Enable relies on that when it goes
    // through the children.
    m_pickerPanel = new CNCustomPanel(frame);
    m_pickerPanel->SetBitmapPanel(Picture("cbar_location_bkg"), 5);
    wxFlexGridSizer* grid = nullptr;
    const wxSize size = m_pickerPanel->FromDIP(wxSize(PictureSize, PictureSize));
    for (size_t index = 0; index < m_positions.size(); ++index)
    {
        wxString normal;
        wxString disabled;
        wxString selected;
        if (m_kind == Kind::Corner)
        {
            normal = "cbar_imageloc_unselected_16x";
            disabled = "cbar_imageloc_disabled_unselected_16x";
            selected = "cbar_imageloc_selected_16x";
        }
        else
        {
            const wxString edge = EdgeNames[index];
            normal = "cbar_text_enabled_unselected_" + edge + "_16x";
            disabled = "cbar_text_disabled_unselected_" + edge + "_16x";
            selected = "cbar_text_enabled_selected_" + edge + "_16x";
        }
        auto* image = new QelStaticBitmap(m_pickerPanel, m_ids.positions[index], Picture(normal), wxDefaultPosition,
                                          size, wxBORDER_NONE, "qelStaticBitmap");
        image->SetClickable(true);
        // The order is normal, selected, disabled; from then on toggling and enabling choose the
        // picture.
        image->SetToggleBitmaps(Picture(normal), Picture(selected), Picture(disabled));
        m_positions[index] = image;
    }
    if (m_kind == Kind::Corner)
    {
        // Two columches filled in index order put "UPLEFT" and "UPRIGHT" above "LOWLEFT" and
        // "LOWRIGHT".
        grid = new wxFlexGridSizer(2, m_pickerPanel->FromDIP(28), m_pickerPanel->FromDIP(16));
        for (QelStaticBitmap* image : m_positions)
            grid->Add(image, 0, wxALIGN_CENTER | wxALL, m_pickerPanel->FromDIP(11));
    }
    else
    {
        // The edges sit on a cross: top, then left and right, then bottom.
        grid = new wxFlexGridSizer(3, m_pickerPanel->FromDIP(28), m_pickerPanel->FromDIP(22));
        // The sizer fills its cells in order, so the empty ones need spacers. Without them the
        // four pictures would close up into the first cells and lose the cross.
        const int gap = m_pickerPanel->FromDIP(PictureSize);
        grid->AddSpacer(gap);
        grid->Add(m_positions[0], 0, wxALIGN_CENTER);
        grid->AddSpacer(gap);
        grid->Add(m_positions[1], 0, wxALIGN_CENTER);
        grid->AddSpacer(gap);
        grid->Add(m_positions[2], 0, wxALIGN_CENTER);
        grid->AddSpacer(gap);
        grid->Add(m_positions[3], 0, wxALIGN_CENTER);
        grid->AddSpacer(gap);
    }
    auto* pickerSizer = new wxBoxSizer(wxVERTICAL);
    pickerSizer->Add(grid, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, m_pickerPanel->FromDIP(5));
    m_pickerPanel->SetSizer(pickerSizer);

    frameSizer->Add(m_pickerPanel, 0, wxLEFT | wxRIGHT, frame->FromDIP(10));
    frameSizer->AddSpacer(5);
    frame->SetSizer(frameSizer);
    row->Add(frame, 0, wxRIGHT, panel->FromDIP(10));
}

void BarPlacementGroup::CreateDistances(wxWindow* panel, wxSizer* row, const wxColour& background)
{
    auto* frame = new CNCustomPanel(panel);
    frame->SetStaticBoxPanel();
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->Add(Title(frame, _("Distance from edge  "), background), 0, wxTOP | wxLEFT, frame->FromDIP(3));

    auto* inner = new wxBoxSizer(wxHORIZONTAL);
    if (m_kind == Kind::Corner)
    {
        // Starts without a picture, because it depends on the chosen corner; ShowLocator supplies
        // it at the first selection. The edge block keeps one fixed picture instead.
        m_locator = new QelStaticBitmap(frame, wxID_ANY, wxBitmapBundle(), wxDefaultPosition, wxDefaultSize,
                                        wxBORDER_NONE, "qelStaticBitmap");
        inner->Add(m_locator, 0, wxALIGN_CENTER_VERTICAL | wxALL, frame->FromDIP(15));
    }
    else
    {
        m_locator = new QelStaticBitmap(frame, wxID_ANY, Picture("cbar_xylocator_leftbottom_enabled"),
                                        wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "qelStaticBitmap");
        m_locator->SetToggleBitmaps(Picture("cbar_xylocator_leftbottom_enabled"),
                                    Picture("cbar_xylocator_leftbottom_enabled"),
                                    Picture("cbar_xylocator_leftbottom_disabled"));
        inner->Add(m_locator, 0, wxALIGN_CENTER_VERTICAL | wxALL, frame->FromDIP(10));
    }

    const wxSize spinSize = frame->FromDIP(wxSize(SpinWidth, -1));
    m_x = new CustomSpinctrl(frame, m_ids.x, SpinMinimum, SpinMaximum, "%0.1f", wxDefaultPosition, spinSize, 8);
    m_y = new CustomSpinctrl(frame, m_ids.y, SpinMinimum, SpinMaximum, "%0.1f", wxDefaultPosition, spinSize, 8);
    // In the order of BarUnit, because a selection index is cast to that type and back.
    const wxString units[] = {_("Inch"), _("Millimeter"), _("Point")};
    m_unitChoice = new wxComboBox(frame, m_ids.unit, {}, wxDefaultPosition, frame->FromDIP(wxSize(UnitWidth, -1)),
                                  3, units, wxCB_READONLY | wxCB_DROPDOWN);
    // At least as wide as its longest unit in the operator's language.
    m_unitChoice->SetMinSize({std::max(frame->FromDIP(UnitWidth), m_unitChoice->GetBestSize().x), -1});

    auto* grid = new wxFlexGridSizer(2, frame->FromDIP(5), frame->FromDIP(2));
    for (auto [label, spin] : {std::pair{"X:", m_x}, std::pair{"Y:", m_y}})
    {
        grid->Add(new wxStaticText(frame, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
        // One decimal to begin with; SetUnit changes this as soon as the record's unit is known.
        spin->m_divisorExponent = 1;
        spin->SetRangeUI();
        spin->ShowToolTip(false);
        grid->Add(spin, 0, wxALIGN_CENTER_VERTICAL);
    }
    grid->AddSpacer(frame->FromDIP(10));
    grid->Add(m_unitChoice);
    inner->Add(grid, 0, wxALIGN_CENTER_VERTICAL | wxALL, frame->FromDIP(10));
    frameSizer->Add(inner, 0, wxALIGN_CENTER_HORIZONTAL);
    frame->SetSizer(frameSizer);
    row->Add(frame, 1, wxEXPAND);
}

// Turns the key into an index of this kind's table. "LOWLEFT" gives 2 in the corner block; a key
// that the table lacks falls back to the default position, so that one picture is always selected.
void BarPlacementGroup::SetPosition(const wxString& key)
{
    const auto& keys = m_kind == Kind::Corner ? CornerKeys : EdgeKeys;
    const int row = RowOfKey(keys, key);
    Select(row < 0 ? (m_kind == Kind::Corner ? LowerRight : Top) : static_cast<size_t>(row));
}

// The toggled picture is itself the stored choice; no separate index has to be kept in step with
// it.
wxString BarPlacementGroup::GetPosition() const
{
    const auto& keys = m_kind == Kind::Corner ? CornerKeys : EdgeKeys;
    for (size_t index = 0; index < m_positions.size(); ++index)
    {
        if (m_positions[index]->IsToggled())
            return keys[index];
    }
    return keys[m_kind == Kind::Corner ? LowerRight : Top];
}

// Sets all four pictures and not just the new one, which keeps exactly one of them toggled.
void BarPlacementGroup::Select(size_t index)
{
    for (size_t other = 0; other < m_positions.size(); ++other)
        m_positions[other]->SetToggled(other == index);
    if (m_kind == Kind::Corner)
        ShowLocator(index);
}

void BarPlacementGroup::ShowLocator(size_t index)
{
    // Index 0, for example, gives "cbar_xylocator_lefttop_enabled" and its "_disabled" partner.
    const wxString name = CornerLocators[index];
    const wxBitmapBundle enabled = Picture(name + "_enabled");
    m_locator->SetToggleBitmaps(enabled, enabled, Picture(name + "_disabled"));
    // The new picture may differ in size from the last one, or follow none at all, so the frame is
    // laid out again.
    m_locator->GetParent()->Layout();
}

// True means that the id belongs to this block, even if the position was selected already and
// nothing changes. False lets the caller try elsewhere.
bool BarPlacementGroup::OnPositionClicked(int id)
{
    for (size_t index = 0; index < m_positions.size(); ++index)
    {
        if (m_ids.positions[index] != id)
            continue;
        if (!m_positions[index]->IsToggled())
            Select(index);
        return true;
    }
    return false;
}

// The spin holds whole steps. With a divisor of 10, 2.5 is stored as 25. Rounding matters for
// finer input: 2.46 becomes 25, where a plain cast would cut it to 24.
void BarPlacementGroup::ShowValue(CustomSpinctrl& spin, double value)
{
    spin.SetValue(std::lround(value * static_cast<double>(spin.GetDividor())));
}

// The reverse of ShowValue: with a divisor of 10, 25 steps are written as 2.5. The spin's exponent
// is passed along as the number's precision, so the text follows the unit.
wxString BarPlacementGroup::TextOf(const CustomSpinctrl& spin)
{
    const long divisor = spin.GetDividor();
    return WriteRecordNumber(static_cast<double>(spin.GetValue()) / static_cast<double>(divisor),
                             spin.m_divisorExponent);
}

// Switches precision and display only and leaves the stored steps as they are. The same 25 steps
// stand for 2.5 in millimetres but 25 in points, so both callers write the distances again
// afterwards.
void BarPlacementGroup::SetUnit(BarUnit unit)
{
    m_unit = unit;
    const bool points = unit == BarUnit::Point;
    for (CustomSpinctrl* spin : {m_x, m_y})
    {
        spin->m_displayFormat = points ? "%d" : "%.1f";
        spin->SetRangeUI();
        spin->m_divisorExponent = points ? 0 : 1;
        spin->SetRangeUI();
    }
    // Setting the selection from code sends no event in wxWidgets, so this does not lead back into
    // OnUnitSelected.
    m_unitChoice->SetSelection(static_cast<int>(unit));
}

void BarPlacementGroup::SetDistances(const wxString& horizontal, const wxString& vertical, const wxString& unitKey)
{
    // The unit goes first, because ShowValue multiplies by the divisor that SetUnit leaves behind.
    SetUnit(UnitOfKey(unitKey));
    ShowValue(*m_x, ReadRecordNumber(horizontal));
    ShowValue(*m_y, ReadRecordNumber(vertical));
}

wxString BarPlacementGroup::GetHorizontal() const
{
    return TextOf(*m_x);
}

wxString BarPlacementGroup::GetVertical() const
{
    return TextOf(*m_y);
}

wxString BarPlacementGroup::GetUnitKey() const
{
    return KeyOfUnit(m_unitChoice->GetSelection());
}

// The answer says whether the id is this block's unit box, not whether anything was converted.
bool BarPlacementGroup::OnUnitSelected(int id, int selection)
{
    if (id != m_ids.unit)
        return false;
    // Choosing the current unit again must not convert, as each pass rounds the distances to what
    // the spins can hold.
    if (selection < 0 || selection > 2 || selection == static_cast<int>(m_unit))
        return true;
    // Kept before SetUnit overwrites `m_unit`.
    const BarUnit from = m_unit;
    const BarUnit to = static_cast<BarUnit>(selection);
    // Both distances are read and converted while the old divisor still applies. After a change
    // from millimetres to points, 254 steps would read as 254 and no longer as 25.4.
    const double x = ReadRecordNumber(ConvertSpinDistance(ReadRecordNumber(GetHorizontal()), from, to));
    const double y = ReadRecordNumber(ConvertSpinDistance(ReadRecordNumber(GetVertical()), from, to));
    SetUnit(to);
    ShowValue(*m_x, x);
    ShowValue(*m_y, y);
    return true;
}

// Disables the pictures one by one, so that each shows its disabled version. The spins and the
// unit box are not touched here.
void BarPlacementGroup::Enable(bool enable)
{
    for (wxWindow* child : m_pickerPanel->GetChildren())
        child->Enable(enable);
    m_locator->Enable(enable);
}
