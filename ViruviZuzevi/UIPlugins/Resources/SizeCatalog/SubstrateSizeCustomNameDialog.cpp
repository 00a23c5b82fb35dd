/*
 * Lets the operator name a custom size and set its dimensions, shown in inches or millimetres
 * while the stored values stay in points. The constructor settles range, starting values and
 * controls, and OnInitDialog fills the controls in. Spin changes and OK both go through
 * ValidateAndUpdatePageSize, which moves an entry into m_width or m_height. The last shown texts
 * tell it whether a field was touched, while m_checking and m_errorShown carry the state of a
 * range message from one event to the next. OnOK accepts only when dimensions and name pass.
 */
#include "UIPlugins/Resources/SizeCatalog/SubstrateSizeCustomNameDialog.h"

#include "UIPlugins/Resources/SizeCatalog/SizeDimensions.h"
#include "util/Modal.h"

#include <orvane/appdata/PreferencesManager.h>
#include <orvane/appdata/Themer.h>
#include <orvane/framework/ServerFeatureList.h>
#include <orvane/managers/PaperCatalogManager.h>

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include <algorithm>

namespace
{

constexpr int Border = 10;
constexpr int GridGap = 5;
constexpr int NameWidth = 325;
constexpr int SpinWidth = 80;
// The spins are made this wide so that an entry outside the real range still reaches IsOutOfRange
// and gets a message, instead of being cut down by the control.
constexpr double SpinLimit = 12345678;
constexpr double Increment = 0.01;
constexpr int Digits = 2;
/// Without a paper catalogue to ask, the range is wide and the size catalogue has the last word.
constexpr DimensionRange OpenRange{1, 14400};

} // namespace

// Edit mode depends on the title being equal to the translated "Edit", so a caller has to pass
// that same translated text. Both manager pointers may be null: the catalogue is then empty, or
// the open range applies.
SubstrateSizeCustomNameDialog::SubstrateSizeCustomNameDialog(SubstrateSizeManager* sizes,
                                                             PaperCatalogManager* paperCatalog,
                                                             const wxString& dimensions, const wxString& name,
                                                             wxWindow* parent, int id, const wxString& title,
                                                             const wxPoint& pos, const wxSize& size, long style,
                                                             const wxString& windowName)
    : wxDialog(parent, id, title, pos, size, style, windowName), m_sizes(sizes), m_givenName(name),
      m_editMode(title == _("Edit"))
{
    SetBackgroundColour(GetTheme("Dialog").background);
    m_widthBased = sizes && sizes->IsWidthBased();
    const ServerFeatureList* features = sizes ? sizes->GetServerFeatureList() : nullptr;
    m_heightIsLength = features && features->IsSubstrateHeightToLength();

    m_unit = SizeUnitOf(CurrentPreferences().measurementUnit);
    ReadRange(paperCatalog);
    if (m_editMode)
    {
        // A size that is edited shows what it is, in range or not: OK gives back what the operator did not
        // change as it was, and refuses a dimension outside the range as it refuses one that was typed.
        // Held to what a spin can show, which is far past any range and so is never given back.
        const SizeInPoints given = ReadDimensions(dimensions);
        m_width = static_cast<float>(std::clamp(given.width, -SpinLimit, SpinLimit));
        m_height = static_cast<float>(std::clamp(given.height, -SpinLimit, SpinLimit));
    }
    else
    {
        // When the text does not parse, both dimensions stay 0, which is below the open range's
        // least value, so the reset below turns them into 1 by 1.
        if (const auto parsed = ConvertPageSize(dimensions, m_widthBased))
        {
            m_width = static_cast<float>(parsed->width);
            m_height = static_cast<float>(parsed->height);
        }
        // A new size is proposed within the range. One dimension below its least resets both; above the largest,
        // each is held to it.
        if (m_width < m_widthRange.minimum || (!m_widthBased && m_height < m_heightRange.minimum))
        {
            // With the open range, 0.5 by 500 becomes 1 by 1 and not 1 by 500. In a width-based
            // catalogue the height is neither tested nor reset.
            m_width = static_cast<float>(m_widthRange.minimum);
            if (!m_widthBased)
                m_height = static_cast<float>(m_heightRange.minimum);
        }
        m_width = static_cast<float>(m_widthRange.Hold(m_width));
        if (!m_widthBased && m_height >= m_heightRange.maximum)
            m_height = static_cast<float>(m_heightRange.maximum);
    }

    // Read once and kept: the same copy serves the proposed name here and the check for a taken
    // name in OnOK.
    if (sizes)
        sizes->GetSubstrateSizes(m_catalogue);
    m_name = name.empty() ? GetUniqueSubstrateName(_("New Custom Size"), m_catalogue) : name;

    Bind(wxEVT_INIT_DIALOG, &SubstrateSizeCustomNameDialog::OnInitDialog, this);
    Bind(wxEVT_BUTTON, &SubstrateSizeCustomNameDialog::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &SubstrateSizeCustomNameDialog::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_RADIOBUTTON, &SubstrateSizeCustomNameDialog::OnRadioInch, this, InchesId);
    Bind(wxEVT_RADIOBUTTON, &SubstrateSizeCustomNameDialog::OnRadioMM, this, MillimetersId);
    // The two ids are the ends of a range, 402 to 403, so one binding serves both spins as long as
    // WidthId stays the lower.
    Bind(wxEVT_SPINCTRLDOUBLE, &SubstrateSizeCustomNameDialog::OnSpinDoubleEvent, this, WidthId, HeightId);
    Bind(wxEVT_TEXT, &SubstrateSizeCustomNameDialog::OnNameChanged, this, NameId);
    BuildControls();
}

void SubstrateSizeCustomNameDialog::ReadRange(PaperCatalogManager* paperCatalog)
{
    // The open range goes in first, so a null paper catalogue leaves 1 to 14400 points for both
    // dimensions.
    m_widthRange = m_heightRange = OpenRange;
    if (paperCatalog)
        paperCatalog->GetPageSizeRange(m_widthRange.minimum, m_widthRange.maximum, m_heightRange.minimum,
                                       m_heightRange.maximum);
}

wxString SubstrateSizeCustomNameDialog::GetSizeName() const
{
    // Trim() changes the string it is called on, hence the copy. The first call trims the right
    // end, the second the left.
    return wxString(m_name).Trim().Trim(false);
}

void SubstrateSizeCustomNameDialog::BuildControls()
{
    const int border = FromDIP(Border);
    auto* column = new wxBoxSizer(wxVERTICAL);

    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    nameRow->Add(new wxStaticText(this, wxID_ANY, _("Name:")), wxSizerFlags().CenterVertical());
    nameRow->AddSpacer(border);
    // The field keeps a clone of this local validator, and the clone still points at m_name. That
    // is how TransferFromWindow() in OnNameChanged brings the typed text into the member.
    wxTextValidator validator(wxFILTER_EXCLUDE_CHAR_LIST, &m_name);
    validator.SetCharExcludes("\\/");
    m_nameField = new wxTextCtrl(this, NameId, {}, wxDefaultPosition, FromDIP(wxSize(NameWidth, -1)), 0, validator);
    nameRow->Add(m_nameField, wxSizerFlags(1).CenterVertical());
    column->Add(nameRow, wxSizerFlags().Expand().Border(wxALL, border));

    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    auto* dimensionsBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Dimensions"));
    auto* grid = new wxFlexGridSizer(3, FromDIP(Border), FromDIP(GridGap));
    // Room for a long range text is reserved up front, as the labels are still empty when the
    // dialog is fitted to its contents.
    const wxSize rangeSize(GetTextExtent("(9999.99-9999.99)").x + FromDIP(Border), -1);
    const auto addRow = [&](const wxString& label, int id, wxSpinCtrlDouble*& spin, wxStaticText*& range) {
        grid->Add(new wxStaticText(dimensionsBox->GetStaticBox(), wxID_ANY, label), wxSizerFlags().CenterVertical());
        spin = new wxSpinCtrlDouble(dimensionsBox->GetStaticBox(), id, {}, wxDefaultPosition, wxDefaultSize,
                                    wxSP_ARROW_KEYS, -SpinLimit, SpinLimit, 0, Increment);
        spin->SetDigits(Digits);
        spin->SetMinSize(wxSize(std::max(spin->GetBestSize().x, FromDIP(SpinWidth)), -1));
        grid->Add(spin, wxSizerFlags().CenterVertical());
        range = new wxStaticText(dimensionsBox->GetStaticBox(), wxID_ANY, {});
        range->SetMinSize(rangeSize);
        grid->Add(range, wxSizerFlags().CenterVertical());
    };
    // A width-based catalogue gets no height row, so m_heightSpin and m_heightRangeLabel stay
    // null. Code that handles both dimensions has to allow for that.
    addRow(_("Width:"), WidthId, m_widthSpin, m_widthRangeLabel);
    if (!m_widthBased)
        addRow(m_heightIsLength ? _("Length:") : _("Height:"), HeightId, m_heightSpin, m_heightRangeLabel);
    dimensionsBox->Add(grid, wxSizerFlags().Border(wxALL, border));
    middle->Add(dimensionsBox, wxSizerFlags(1).Expand());
    middle->AddSpacer(border);

    auto* unitBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Unit"));
    // wxRB_GROUP starts the group that the next radio button joins, so choosing one clears the
    // other.
    m_inches = new wxRadioButton(unitBox->GetStaticBox(), InchesId, _("Inches"), wxDefaultPosition, wxDefaultSize,
                                 wxRB_GROUP);
    m_millimeters = new wxRadioButton(unitBox->GetStaticBox(), MillimetersId, _("Millimeters"));
    unitBox->Add(m_inches, wxSizerFlags().Border(wxALL, border));
    unitBox->Add(m_millimeters, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, border));
    middle->Add(unitBox, wxSizerFlags().Expand());
    column->Add(middle, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, border));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    m_ok = new wxButton(this, wxID_OK, _("OK"));
    m_ok->SetDefault();
    buttons->Add(m_ok);
    buttons->AddSpacer(border);
    m_cancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    m_cancel->Bind(wxEVT_LEFT_DOWN, &SubstrateSizeCustomNameDialog::OnCancelButtonClicked, this);
    buttons->Add(m_cancel);
    column->Add(buttons, wxSizerFlags().Expand().Border(wxALL, border));
    SetSizerAndFit(column);

    if (m_editMode && m_sizes && m_sizes->IsSizeCatalogNameReadOnly())
        m_nameField->Disable();
}

// The event is not skipped, so the base class does not run its own transfer into the controls; all
// of them are filled here.
void SubstrateSizeCustomNameDialog::OnInitDialog(wxInitDialogEvent&)
{
    // ChangeValue: the proposed name is no change of the operator's to check.
    m_nameField->ChangeValue(m_name);
    // ChangeValue() sends no text event, so OnNameChanged has not run and the button's first state
    // must be set by hand.
    m_ok->Enable(CheckSizeName(m_name) == NameState::Fine);
    m_nameField->SetFocus();
    (m_unit == SizeUnit::Millimeters ? m_millimeters : m_inches)->SetValue(true);
    SetPageSizeRange();
    ShowValues();
}

// Anything that is not the height spin counts as the width. Without a height spin, a spin that
// exists therefore gets the width range.
const DimensionRange& SubstrateSizeCustomNameDialog::RangeOf(const wxSpinCtrlDouble* spin) const
{
    return spin == m_heightSpin ? m_heightRange : m_widthRange;
}

wxString SubstrateSizeCustomNameDialog::DimensionWord(const wxSpinCtrlDouble* spin) const
{
    if (spin != m_heightSpin)
        return _("Width");
    return m_heightIsLength ? _("Length") : _("Height");
}

// At 72 points to the inch, the open range reads 0.01-200.00 in inches and 0.35-5080.00 in
// millimetres. The height label may be null and is then passed over.
void SubstrateSizeCustomNameDialog::SetPageSizeRange()
{
    const auto label = [&](wxStaticText* text, const DimensionRange& range) {
        if (text)
            text->SetLabel(TwoDecimals(ConvertUnit(range.minimum, m_unit)) + "-" +
                           TwoDecimals(ConvertUnit(range.maximum, m_unit)));
    };
    label(m_widthRangeLabel, m_widthRange);
    label(m_heightRangeLabel, m_heightRange);
}

void SubstrateSizeCustomNameDialog::ShowValues()
{
    SetSpinnerValue(m_widthSpin, m_width);
    if (m_heightSpin)
        SetSpinnerValue(m_heightSpin, m_height);
}

// Besides showing the value, this records its text as the new baseline, so the next check sees the
// field as untouched. In inches, 612 points is shown and remembered as 8.50.
void SubstrateSizeCustomNameDialog::SetSpinnerValue(wxSpinCtrlDouble* spin, double points)
{
    // As it is: what the dialog holds is within the range but for a size being edited that was not.
    const double shown = RoundToHundredths(ConvertUnit(points, m_unit));
    spin->SetValue(shown);
    (spin == m_heightSpin ? m_lastHeightText : m_lastWidthText) = TwoDecimals(shown);
}

// Holding is needed even after IsOutOfRange has passed the entry, because that test works on
// rounded values. In inches a least value of 1 point shows as 0.01; typing 0.01 passes, converts
// to 0.72 points and is raised to 1 here.
double SubstrateSizeCustomNameDialog::GetSpinnerValue(wxSpinCtrlDouble* spin) const
{
    return RangeOf(spin).Hold(UnitToPoints(spin->GetValue(), m_unit));
}

bool SubstrateSizeCustomNameDialog::IsOutOfRange(wxSpinCtrlDouble* spin) const
{
    const DimensionRange& range = RangeOf(spin);
    return IsOutsideShownRange(spin->GetValue(), ConvertUnit(range.minimum, m_unit), ConvertUnit(range.maximum, m_unit));
}

// Returns true when the field may stand, whether stored now or left untouched. A null spin passes,
// which lets OnOK name the height in a width-based catalogue.
bool SubstrateSizeCustomNameDialog::ValidateAndUpdatePageSize(wxSpinCtrlDouble* spin, bool fromOK)
{
    if (!spin)
        return true;
    const bool isHeight = spin == m_heightSpin;
    wxString& lastText = isHeight ? m_lastHeightText : m_lastWidthText;
    // Comparing texts keeps the stored points exact while nothing was typed. A width of 595.28
    // points shows as 8.27 inches, and converting that back would store 595.44.
    const wxString text = TwoDecimals(spin->GetValue());
    // What the operator left as it was passes, unless OK would give back a value outside the range.
    if (text == lastText && !(fromOK && IsOutOfRange(spin)))
        return true;
    // Set while a message is up, and left set when the stored value is itself out of range. Spin
    // events are then refused without a second message, while OK goes past this and checks again.
    if (m_checking && !fromOK)
        return false;

    m_checking = true;
    const DimensionRange& range = RangeOf(spin);
    const double minimum = ConvertUnit(range.minimum, m_unit);
    const double maximum = ConvertUnit(range.maximum, m_unit);
    bool valid = !IsOutOfRange(spin);
    if (valid)
    {
        float points = static_cast<float>(GetSpinnerValue(spin));
        // Equal shown values stay equal, so that a square stays a square in either unit.
        wxSpinCtrlDouble* other = isHeight ? m_widthSpin : m_heightSpin;
        // If the height is 595.28 points and shows 8.27 inches, a width typed as 8.27 takes 595.28
        // too. Converted by itself it would be 595.44, and in millimetres the two would read
        // 210.06 and 210.00.
        if (other && text == TwoDecimals(other->GetValue()))
            points = isHeight ? m_width : m_height;
        (isHeight ? m_height : m_width) = points;
        lastText = text;
    }
    else
    {
        ShowMessage(nullptr,
                    wxString::Format(_("Numeric value must be between %s and %s."), TwoDecimals(minimum),
                                     TwoDecimals(maximum)),
                    wxString::Format("%s %s", _("Error:"), DimensionWord(spin)), wxOK | wxCENTRE | wxICON_ERROR);
        // Remembered for OnOK, which may be called by the same click that made the field report
        // its value.
        m_errorShown = true;
        // The refused entry gives way to the stored value, whose text also becomes the baseline.
        SetSpinnerValue(spin, isHeight ? m_height : m_width);
        // Put off until the current event is done, so that its own handling does not move the
        // focus away again. The selection of -1 to -1 marks the whole text for retyping.
        CallAfter([spin] {
            spin->SetFocus();
            spin->SetSelection(-1, -1);
        });
        // A stored value that is itself out of range keeps refusing changes until OK checks again.
        const double stored = isHeight ? m_height : m_width;
        // Returning here skips the reset of m_checking, and that is what keeps later spin events
        // refused.
        if (!fromOK && IsOutsideShownRange(RoundToHundredths(ConvertUnit(stored, m_unit)), minimum, maximum))
            return false;
    }
    m_checking = false;
    return valid;
}

// After a press on Cancel the entry is no longer checked, so a value about to be dropped raises no
// range message.
void SubstrateSizeCustomNameDialog::OnSpinDoubleEvent(wxSpinDoubleEvent& event)
{
    if (!m_cancelPressed)
        ValidateAndUpdatePageSize(dynamic_cast<wxSpinCtrlDouble*>(event.GetEventObject()), false);
    event.Skip();
}

void SubstrateSizeCustomNameDialog::OnRadioInch(wxCommandEvent&)
{
    m_unit = SizeUnit::Inches;
    UnitChanged();
}

void SubstrateSizeCustomNameDialog::OnRadioMM(wxCommandEvent&)
{
    m_unit = SizeUnit::Millimeters;
    UnitChanged();
}

// Shows the stored points again, so an entry that was not stored is replaced. The layout is redone
// because the range texts change length with the unit.
void SubstrateSizeCustomNameDialog::UnitChanged()
{
    SetPageSizeRange();
    ShowValues();
    Layout();
}

void SubstrateSizeCustomNameDialog::OnNameChanged(wxCommandEvent&)
{
    // Kept before the transfer overwrites m_name, for going back when the new text is too long.
    const wxString previous = m_name;
    m_nameField->GetValidator()->TransferFromWindow();
    switch (CheckSizeName(m_name))
    {
    case NameState::Fine:
        m_ok->Enable();
        m_ok->SetDefault();
        break;
    case NameState::Blank:
        m_ok->Disable();
        // With OK disabled, Enter needs another default button; a name that is fine gives the role
        // back to OK.
        m_cancel->SetDefault();
        break;
    case NameState::TooLong:
        ShowError(this, _("Size catalog name must be 1 to 64 characters long."), _("Size Catalog"));
        if (!ServerHasGone())
        {
            m_name = previous;
            // ChangeValue() sends no text event, so putting the old name back does not enter this
            // handler again. The buttons can stay as they are, since their state was set for that
            // name.
            m_nameField->ChangeValue(previous);
            m_nameField->SetInsertionPointEnd();
        }
        break;
    }
}

// The press of the mouse comes before the button's click event, so the flag is already set if
// leaving a spin makes it report its value. The event is skipped so that the button still works.
void SubstrateSizeCustomNameDialog::OnCancelButtonClicked(wxMouseEvent& event)
{
    m_cancelPressed = true;
    event.Skip();
}

void SubstrateSizeCustomNameDialog::OnCancel(wxCommandEvent&)
{
    EndModal(wxID_CANCEL);
}

void SubstrateSizeCustomNameDialog::OnOK(wxCommandEvent&)
{
    // The width is checked first and a failure ends the test, so one click brings up at most one
    // range message from here.
    if (!ValidateAndUpdatePageSize(m_widthSpin, true) || !ValidateAndUpdatePageSize(m_heightSpin, true))
        return;
    // The range message was the operator's answer; the next OK goes on.
    if (m_errorShown)
    {
        // A click on OK can first make the field report a bad entry, which is replaced by the
        // stored value. Going on in that same click would accept a size the operator did not
        // enter.
        m_errorShown = false;
        return;
    }
    const wxString name = wxString(m_nameField->GetValue()).Trim().Trim(false);
    // Compared with the catalogue as read in the constructor; a size added since then is not seen
    // here.
    if (IsSizeNameTaken(name, m_givenName, m_catalogue))
    {
        ShowError(this,
                  wxString::Format(_("The size catalog name \"%s\" already exists or it is a reserved name. Please "
                                     "enter a different name."),
                                   name),
                  _("Size Catalog"));
        return;
    }
    // Stored only after every check has passed, so a refused name leaves the dialog open for
    // another try.
    m_name = name;
    AcceptModal(*this);
}
