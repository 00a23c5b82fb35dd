/*
 * Shows one swatch of a spot colour group: its name, a preview patch, and below it either colorant
 * bars with Lab values and Delta E, the original and converted colorants of a substitute colour,
 * or a note on clear toner. All windows are built once, and SetSwatchProperties then shows, hides
 * and fills them for each swatch. The setters it uses only note in m_layoutNeeded that room has
 * changed, so that LayOutAgain runs once at the end. Stack turns the rows of parts into columns
 * where the panel is narrow. Colour conversion, the output profile's mode and the edit commands
 * come from the owner.
 */
#include "UIPlugins/Resources/SpotColors/Properties/SpotColorsSwatchPropertiesPanel.h"

#include "UIPlugins/Resources/SpotColors/SwatchList/OptimizerHandOff.h"
#include "UIPlugins/Resources/SpotColors/Values/SubstituteColor.h"
#include "controls/ScrolledContent.h"
#include "util/Modal.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/ui/ScrollBars.h>

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/generic/statbmpg.h>
#include <wx/generic/stattextg.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/settings.h>
#include <wx/tokenzr.h>

#include <cmath>

namespace
{

constexpr int PatchSize = 121;
constexpr int BarWidth = 150; ///< room for "G:128 (50.2%)" beside the swatch
constexpr int BarHeight = 20;
// The text of a bar starts 5 after this, at 35, which leaves 115 of BarWidth for it.
constexpr int SwatchWidth = 30;
constexpr int TitleWidth = 250;
constexpr int StackedTitleWidth = 100; // beside the Edit button, where the parts lie below one another
constexpr int PreviewMargin = 10;
constexpr int LineWidth = 2;
constexpr int ClearTonerTextWidth = 200; // narrow enough for the panel below the list
// Compared with the swatch's stored name to lock the Edit button, so these two are not translated.
constexpr auto ClearName = "Clear";
constexpr auto CustomRedName = "Custom Red";

wxStaticText* Text(wxWindow* parent, const wxString& label, const wxFont& font = wxNullFont)
{
    auto* text = new wxStaticText(parent, wxID_ANY, label);
    if (font.IsOk())
        text->SetFont(font);
    return text;
}

/// A number that changes with every swatch: it keeps the room of the widest it can be, so that a new value
/// needs no new layout.
wxStaticTextBase* Number(wxWindow* parent, const wxString& widest, long align, const wxFont& font = wxNullFont)
{
    auto* text = new wxGenericStaticText(parent, wxID_ANY, widest, wxDefaultPosition, wxDefaultSize,
                                         align | wxST_NO_AUTORESIZE);
    text->SetForegroundColour(GetTheme().text);
    text->SetBackgroundColour(parent->GetBackgroundColour());
    if (font.IsOk())
        text->SetFont(font);
    // Measured while the widest text is still the label; after the label is emptied, the best size
    // would no longer hold that room.
    text->SetMinSize(text->GetBestSize());
    text->SetLabel("");
    return text;
}

/// A picture of that size in the window's own units, with a pixel for each pixel of its screen, so that what
/// is drawn on it stays sharp at any scale.
wxBitmap PictureFor(const wxWindow& window, int width, int height)
{
    // At a scale factor of 2, a bar of 150 by 20 gets 300 by 40 pixels, while drawing still uses
    // the 150 by 20 coordinates.
    wxBitmap bitmap;
    bitmap.CreateWithDIPSize(wxSize(width, height), window.GetContentScaleFactor());
    return bitmap;
}

wxStaticBitmapBase* Bar(wxWindow* parent)
{
    auto* bar = new wxGenericStaticBitmap(parent, wxID_ANY, PictureFor(*parent, BarWidth, BarHeight));
    // A bar stays hidden until SetBar gives it a value; the original bars of a substitute colour
    // are shown at once by their panel.
    bar->Hide();
    return bar;
}

wxString Format(float value)
{
    return VyrHelper::FormatFloatUpToTwoDigits(value);
}

} // namespace

SpotColorsSwatchPropertiesPanel::SpotColorsSwatchPropertiesPanel(wxWindow* parent,
                                                                 SwatchPropertiesOwner& owner)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL),
      m_owner(owner)
{
    CreateDefaultView();
    // No swatch is set yet. This also leaves m_arrangement empty, so the first swatch is sure to
    // run Arrange.
    ShowControls(false);
}

void SpotColorsSwatchPropertiesPanel::CreateDefaultView()
{
    const Theme& theme = GetTheme();
    SetBackgroundColour(theme.background);
    SetForegroundColour(theme.text);
    // Many of its windows hide: they live on one that scrolls.
    m_content = CreateScrolledContent(*this);
    m_content->SetBackgroundColour(theme.background);
    m_content->SetForegroundColour(theme.text);

    m_title = Text(m_content, "", theme.headingFont);
    m_editButton = new wxButton(m_content, EditButtonId, _("Edit"));
    // The arrow says that the button opens a menu.
    m_editButton->SetBitmap(GetBundleResource("profile_menu_arrow.png"), wxRIGHT);
    auto* header = new wxBoxSizer(wxHORIZONTAL);
    header->Add(m_title, wxSizerFlags(1).CenterVertical().Border(wxLEFT, FromDIP(10)));
    header->Add(m_editButton, wxSizerFlags().CenterVertical().Border(wxALL, FromDIP(10)));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(FromDIP(10));
    column->Add(header, wxSizerFlags().Expand());
    column->Add(CreatePreviewPanel(), wxSizerFlags().Expand());
    column->AddSpacer(FromDIP(20));
    column->Add(CreateClearTonerPropertiesPanel(), wxSizerFlags().Expand());
    column->Add(CreatePropertiesPanel(), wxSizerFlags().Expand());
    column->Add(CreatePropertiesSubsPanel(), wxSizerFlags().Expand());
    m_content->SetSizer(column);
    // Wide enough for the preview's captions beside the patch, and a scroll bar. Below a narrow list the parts
    // go below one another.
    const int scrollBar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    // Measured while the panels are still shown: a sizer leaves hidden windows out of its minimum,
    // so after the constructor's ShowControls(false) the width would come out too small.
    m_widthBeside = column->GetMinSize().x + scrollBar;
    // Stacked only to measure the narrow width, then put back. Stack reaches into the rows, the
    // separators and the panels, so it can run only after all of them have been created.
    Stack(true);
    m_widthStacked = column->GetMinSize().x + scrollBar;
    Stack(false);
    SetMinSize(wxSize(m_widthBeside, 0));
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        // Stacking applies only below the list. There the preview has no side margins, so the
        // limit is lower by both of them: at 100% scaling, with m_widthBeside at 400, the parts
        // stack below a width of 380.
        Stack(m_below && GetSize().x < m_widthBeside - 2 * FromDIP(PreviewMargin));
    });
    // A scrolled window does not scroll in a direction whose rate is 0.
    SetScrollRate(2, 5);
    // Below the list it is often taller than its room: the bar says so.
    KeepScrollBarsInSight(*this);
    // The button only opens the menu; the work starts from the two menu commands, whose ids
    // OnSpotEdit gives to its entries.
    Bind(wxEVT_BUTTON, &SpotColorsSwatchPropertiesPanel::OnSpotEdit, this, EditButtonId);
    Bind(wxEVT_MENU, &SpotColorsSwatchPropertiesPanel::OnEditButton, this, EditMenuId);
    Bind(wxEVT_MENU, &SpotColorsSwatchPropertiesPanel::OnEditOptimizerButton, this, OptimizerMenuId);
}

wxWindow* SpotColorsSwatchPropertiesPanel::CreatePreviewPanel()
{
    const Theme& theme = GetTheme();
    m_preview = new wxPanel(m_content);
    m_preview->SetBackgroundColour(theme.background);
    m_originalLabel = Text(m_preview, _("Lab"), theme.labelFont);
    m_originalCaption = Text(m_preview, _("(Original)"));
    m_gamutIcon = new wxStaticBitmap(m_preview, wxID_ANY, GetBitmapResource("spot_lab_28x20.png"));
    m_patchBitmap = PictureFor(*this, PatchSize, PatchSize);
    m_patch = new wxGenericStaticBitmap(m_preview, wxID_ANY, m_patchBitmap);
    m_convertedLabel = Text(m_preview, _("CMYK"), theme.labelFont);
    m_convertedCaption = Text(m_preview, _("(Lab Converted)"));

    auto* left = new wxBoxSizer(wxVERTICAL);
    // The captions of the original stand at the top left of the patch and those of the converted
    // colour at the bottom right; the stretch spacers push them there.
    left->Add(m_originalLabel, wxSizerFlags().CenterHorizontal());
    left->Add(m_originalCaption, wxSizerFlags().CenterHorizontal());
    left->AddStretchSpacer();
    left->Add(m_gamutIcon, wxSizerFlags().CenterHorizontal().Border(wxBOTTOM, FromDIP(10)));
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->AddStretchSpacer();
    right->Add(m_convertedLabel, wxSizerFlags().CenterHorizontal());
    right->Add(m_convertedCaption, wxSizerFlags().CenterHorizontal().Border(wxBOTTOM, FromDIP(10)));

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(left, wxSizerFlags(1).Expand());
    row->Add(m_patch, wxSizerFlags().Center().Border(wxLEFT | wxRIGHT, FromDIP(6)));
    row->Add(right, wxSizerFlags(1).Expand());
    // Stack later changes the direction of the rows kept in this array, so a new row of parts that
    // should stack must be entered here too.
    m_sideBySide[0] = row;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The sizer item is kept because SetBelowList changes its border flags.
    m_previewRow = sizer->Add(row, wxSizerFlags().Expand().Border(wxALL, FromDIP(PreviewMargin)));
    m_preview->SetSizerAndFit(sizer);
    return m_preview;
}

void SpotColorsSwatchPropertiesPanel::SetBelowList(bool below)
{
    // Below the list the panel has no more than the pane's width, so the preview gives up its side margins,
    // and where that is too little, its parts go below one another.
    m_below = below;
    // SetFlag replaces all flags of the item, so wxEXPAND has to be given again with the borders.
    m_previewRow->SetFlag(wxEXPAND | (below ? wxTOP | wxBOTTOM : wxALL));
    m_preview->GetSizer()->SetSizeHints(m_preview);
    // Below the list the panel may shrink to the stacked width; beside it, it must keep the width
    // that holds the parts in a row.
    SetMinSize(wxSize(below ? m_widthStacked : m_widthBeside, 0));
    Stack(below && GetSize().x < m_widthBeside - 2 * FromDIP(PreviewMargin));
    m_layoutNeeded = true;
    // Stack lays out only when the direction changes, but the margins may have changed without
    // that.
    LayOutAgain();
}

// Puts m_name into the title, cut to 250 units, or 100 when stacked. The name is shortened before
// "&" is doubled, so that the doubling neither counts as width nor gets cut in half. The tool tip
// has the whole name as it is.
void SpotColorsSwatchPropertiesPanel::ShowName()
{
    const int room = FromDIP(m_stacked ? StackedTitleWidth : TitleWidth);
    SetText(*m_title,
            wxControl::EscapeMnemonics(VyrHelper::TruncateLongName(m_name, TruncateType::End, m_title, room)));
    if (m_title->GetToolTipText() != m_name)
        m_title->SetToolTip(m_name);
}

void SpotColorsSwatchPropertiesPanel::Stack(bool stacked)
{
    // Size events call this again and again; without this return each of them would lay out
    // everything anew, and layout can itself cause size events.
    if (stacked == m_stacked)
        return;
    m_stacked = stacked;
    // Side by side, the parts share the width; below one another, each takes only its own height.
    for (wxBoxSizer* parts : m_sideBySide)
    {
        parts->SetOrientation(stacked ? wxVERTICAL : wxHORIZONTAL);
        for (wxSizerItem* part : parts->GetChildren())
        {
            const wxWindow* window = part->GetWindow();
            // The patch and the separator lines stand between two parts and keep their own size;
            // only the parts on either side share the width.
            const bool between = window == m_patch || window == m_separator || window == m_substituteSeparator;
            part->SetProportion(stacked || between ? 0 : 1);
        }
    }
    // A separator is upright between columns and lies flat between stacked parts, so its fixed 2
    // pixels move from the width to the height.
    for (wxWindow* line : {m_separator, m_substituteSeparator})
        line->SetMinSize(stacked ? wxSize(wxDefaultCoord, LineWidth) : wxSize(LineWidth, wxDefaultCoord));
    // The best sizes remembered for the other direction would otherwise still be used.
    m_properties->InvalidateBestSize();
    m_substitute->InvalidateBestSize();
    // The title's room differs between the two directions. Before the first swatch there is no
    // name to cut.
    if (!m_name.empty())
        ShowName();
    LayOutAgain();
}

wxWindow* SpotColorsSwatchPropertiesPanel::CreatePropertiesPanel()
{
    const Theme& theme = GetTheme();
    auto* panel = new wxPanel(m_content);
    m_properties = panel;
    panel->SetBackgroundColour(theme.background);

    // The colorants have a panel of their own, so that Arrange can hide the whole column with one
    // call.
    m_colorantColumn = new wxPanel(panel);
    m_colorantHeader = Text(m_colorantColumn, _("CMYK"), theme.headingFont);
    auto* colorants = new wxBoxSizer(wxVERTICAL);
    colorants->Add(m_colorantHeader, wxSizerFlags().CenterHorizontal());
    // The loop variable is a reference to the pointer, so it fills the member array.
    // SetCMYKNValues relies on the position: bar k belongs to colorant k.
    for (wxStaticBitmapBase*& bar : m_bars)
    {
        bar = Bar(m_colorantColumn);
        colorants->AddSpacer(FromDIP(10));
        colorants->Add(bar, wxSizerFlags().CenterHorizontal());
    }
    m_colorantColumn->SetSizer(colorants);

    m_separator = new wxPanel(panel, wxID_ANY, wxDefaultPosition, wxSize(LineWidth, -1));
    m_separator->SetBackgroundColour(theme.line);

    auto* lab = new wxBoxSizer(wxVERTICAL);
    lab->Add(Text(panel, _("Lab"), theme.headingFont), wxSizerFlags().CenterHorizontal());
    m_labCaption = Text(panel, _("(Original/Converted)"));
    lab->Add(m_labCaption, wxSizerFlags().CenterHorizontal());
    lab->AddSpacer(FromDIP(10));
    auto* grid = new wxFlexGridSizer(2, FromDIP(15), FromDIP(1));
    const wxString names[] = {_("L: "), _("a: "), _("b: ")};
    for (size_t i = 0; i < m_lab.size(); ++i)
    {
        grid->Add(Text(panel, names[i]));
        // Room for original and converted value together, each with sign and two decimals, so
        // later values do not move the grid.
        m_lab[i] = Number(panel, "-128.88 / -128.88", wxALIGN_LEFT);
        grid->Add(m_lab[i]);
    }
    lab->Add(grid, wxSizerFlags().CenterHorizontal());
    lab->AddSpacer(FromDIP(10));
    m_deltaE = Number(panel, _("Delta - E :  ") + "888.88", wxALIGN_CENTRE_HORIZONTAL, theme.headingFont);
    lab->Add(m_deltaE, wxSizerFlags().CenterHorizontal());

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_colorantColumn, wxSizerFlags(1).Expand());
    row->Add(m_separator, wxSizerFlags().Expand().Border(wxALL, FromDIP(10)));
    row->Add(lab, wxSizerFlags(1).Expand());
    m_sideBySide[1] = row;
    panel->SetSizer(row);
    return panel;
}

wxWindow* SpotColorsSwatchPropertiesPanel::CreatePropertiesSubsPanel()
{
    const Theme& theme = GetTheme();
    auto* panel = new wxPanel(m_content);
    m_substitute = panel;
    panel->SetBackgroundColour(theme.background);

    auto* original = new wxBoxSizer(wxVERTICAL);
    m_substituteOriginalHeader = Text(panel, _("CMYK"), theme.headingFont);
    original->Add(m_substituteOriginalHeader, wxSizerFlags().CenterHorizontal());
    original->Add(Text(panel, _("(Original)")), wxSizerFlags().CenterHorizontal());
    for (wxStaticBitmapBase*& bar : m_originalBars)
    {
        bar = Bar(panel);
        // These bars stay visible and are blanked when not needed, as ClearOriginalBars does, so
        // the column keeps its height between CMYK and RGB originals.
        bar->Show();
        original->AddSpacer(FromDIP(10));
        original->Add(bar, wxSizerFlags().CenterHorizontal());
    }

    // Again a panel of its own, since Arrange hides this column when IsPressRGB is true.
    m_substituteConvertedColumn = new wxPanel(panel);
    auto* converted = new wxBoxSizer(wxVERTICAL);
    m_substituteConvertedHeader = Text(m_substituteConvertedColumn, _("CMYK"), theme.headingFont);
    converted->Add(m_substituteConvertedHeader, wxSizerFlags().CenterHorizontal());
    converted->Add(Text(m_substituteConvertedColumn, _("(Converted)")), wxSizerFlags().CenterHorizontal());
    for (wxStaticBitmapBase*& bar : m_convertedBars)
    {
        bar = Bar(m_substituteConvertedColumn);
        converted->AddSpacer(FromDIP(10));
        converted->Add(bar, wxSizerFlags().CenterHorizontal());
    }
    m_substituteConvertedColumn->SetSizer(converted);

    m_substituteSeparator = new wxPanel(panel, wxID_ANY, wxDefaultPosition, wxSize(LineWidth, -1));
    m_substituteSeparator->SetBackgroundColour(theme.line);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(original, wxSizerFlags(1).Expand());
    row->Add(m_substituteSeparator, wxSizerFlags().Expand().Border(wxALL, FromDIP(10)));
    row->Add(m_substituteConvertedColumn, wxSizerFlags(1).Expand());
    m_sideBySide[2] = row;
    panel->SetSizer(row);
    return panel;
}

wxWindow* SpotColorsSwatchPropertiesPanel::CreateClearTonerPropertiesPanel()
{
    auto* panel = new wxPanel(m_content);
    m_clearToner = panel;
    panel->SetBackgroundColour(GetTheme().background);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, panel, _("Description:"));
    const wxString text = _("A spot or a named color that is present in the source document will be used for "
                            "applying the clear toner.");
    // The text is wrapped once, at creation, and does not follow later changes of width.
    box->Add(Text(box->GetStaticBox(), VyrHelper::WrapString(text, panel, FromDIP(ClearTonerTextWidth))),
             wxSizerFlags().Center().Border(wxALL, FromDIP(5)));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(box, wxSizerFlags().Center().Border(wxALL, FromDIP(5)));
    panel->SetSizerAndFit(sizer);
    return panel;
}

// Shows or hides the main parts together. Arrange calls it with true and then hides what the
// swatch does not need.
void SpotColorsSwatchPropertiesPanel::ShowControls(bool show)
{
    for (wxWindow* window :
         {static_cast<wxWindow*>(m_preview), m_properties, m_substitute, static_cast<wxWindow*>(m_title),
          static_cast<wxWindow*>(m_editButton), m_clearToner})
        window->Show(show);
    // Whatever shows next is arranged afresh.
    m_arrangement.reset();
}

void SpotColorsSwatchPropertiesPanel::SetText(wxStaticTextBase& text, const wxString& label)
{
    // An unchanged text must not ask for a layout; moving between similar swatches leaves most
    // labels as they are.
    if (text.GetLabel() == label)
        return;
    text.SetLabel(label);
    // The numbers keep their room; any other text may need more or less of it.
    if (!text.HasFlag(wxST_NO_AUTORESIZE))
        m_layoutNeeded = true;
}

// Asks for a new layout only when the size changes. One patch after another has the same size and
// needs none, while a change between icon and no icon does. An invalid bitmap counts as an empty
// size.
void SpotColorsSwatchPropertiesPanel::SetPicture(wxStaticBitmapBase& picture, const wxBitmapBundle& bitmap)
{
    const wxBitmap old = picture.GetBitmap();
    const wxSize before = old.IsOk() ? old.GetLogicalSize() : wxSize();
    const wxSize after = bitmap.IsOk() ? bitmap.GetDefaultSize() : wxSize();
    picture.SetBitmap(bitmap);
    if (before != after)
        m_layoutNeeded = true;
}

void SpotColorsSwatchPropertiesPanel::ShowWindow(wxWindow& window, bool show)
{
    // Show returns true only when the visibility really changed, so repeated calls cost no layout.
    if (window.Show(show))
        m_layoutNeeded = true;
}

void SpotColorsSwatchPropertiesPanel::Arrange(const Arrangement& arrangement)
{
    // One panel serves every server, so the arrangement follows each swatch.
    const bool pressRgb = arrangement.pressRgb;
    // Must come first: it makes all parts visible, and it empties m_arrangement, which is set
    // again at the end.
    ShowControls(true);
    m_editButton->Show(!pressRgb && arrangement.canEdit);
    m_convertedLabel->Show(!pressRgb);
    m_convertedCaption->Show(!pressRgb);
    m_colorantColumn->Show(!pressRgb);
    m_separator->Show(!pressRgb);
    m_substituteConvertedColumn->Show(!pressRgb);
    // Set directly and not through SetText, as a layout is asked for below in any case.
    m_labCaption->SetLabel(pressRgb ? _("(Original)") : _("(Original/Converted)"));

    const bool customRed = arrangement.customRed;
    const bool clearToner = arrangement.clearToner;
    // Custom red wins over clear toner, and clear toner over substitute, so at most one of the
    // three lower panels shows. With clearToner and substitute both true, only the clear toner
    // note appears; with customRed, just the title and possibly the Edit button remain.
    m_preview->Show(!customRed);
    m_clearToner->Show(!customRed && clearToner);
    m_properties->Show(!customRed && !clearToner && !arrangement.substitute);
    m_substitute->Show(!customRed && !clearToner && arrangement.substitute);
    m_arrangement = arrangement;
    m_layoutNeeded = true;
}

// Works from the inside out: the inner panels first, then the scrolled size from the content's
// fresh best size, then the content in its new area. FitInside before InvalidateBestSize would
// still use the old height.
void SpotColorsSwatchPropertiesPanel::LayOutAgain()
{
    m_preview->GetSizer()->SetSizeHints(m_preview);
    m_preview->Layout();
    m_properties->Layout();
    m_substitute->Layout();
    m_content->InvalidateBestSize();
    FitInside();
    Layout();
    m_content->Layout();
    m_layoutNeeded = false;
}

// Shows the given swatch, or empties the panel when there is none. The group flags choose the
// arrangement and which values are filled in.
void SpotColorsSwatchPropertiesPanel::SetSwatchProperties(const stSwatch* swatch, bool substituteGroup,
                                                          bool clearTonerGroup, bool customRedGroup)
{
    // Holds back painting while many windows change. Each Freeze needs its Thaw, so the early
    // return below has one of its own.
    Freeze();
    if (!swatch)
    {
        ShowControls(false);
        // Nothing is left to scroll to.
        m_content->InvalidateBestSize();
        FitInside();
        m_content->Layout();
        Thaw();
        Refresh();
        return;
    }
    // Locked only by name and group together: "Clear" is locked in a clear toner group, but a
    // swatch of that name in another group is not. The comparison is case-sensitive.
    const bool locked =
        (clearTonerGroup && swatch->name == ClearName) || (customRedGroup && swatch->name == CustomRedName);
    // Another swatch of the same kind, or the same one under another output profile, changes only texts
    // and pictures: the windows stay where they are unless a text needs other room.
    const Arrangement arrangement{m_owner.IsPressRGB(), substituteGroup, clearTonerGroup, customRedGroup,
                                  m_owner.CanEditSwatch()};
    // An empty m_arrangement, as ShowControls leaves it, differs from every arrangement, so
    // Arrange runs after the panel was empty.
    const bool rearranged = m_arrangement != arrangement;
    if (rearranged)
        Arrange(arrangement);
    // Set for each swatch, because the lock can differ between two swatches of the same
    // arrangement.
    m_editButton->Enable(!m_owner.IsViewReadOnly() && !locked);
    m_name = swatch->name;
    ShowName();
    SetSwatchPreview(*swatch, substituteGroup, clearTonerGroup);
    // For these two groups both value panels are hidden, so there is nothing to fill.
    if (!customRedGroup && !clearTonerGroup)
    {
        if (substituteGroup)
            SetSubstituteValues(*swatch);
        else
        {
            SetCMYKNValues(*swatch, false);
            SetLABValues(*swatch);
        }
    }
    // Comes after all texts and pictures are set, so that their requests end in a single layout.
    if (m_layoutNeeded)
        LayOutAgain();
    Thaw();
    if (rearranged)
        Refresh();
}

// Draws the patch into m_patchBitmap and sets the captions and the gamut icon. A substitute colour
// is drawn as a square, any other as a circle, with the original on the left and the converted
// colour on the right; when IsPressRGB is true, the original fills the whole shape.
void SpotColorsSwatchPropertiesPanel::SetSwatchPreview(const stSwatch& swatch, bool substitute,
                                                       bool clearToner)
{
    if (clearToner)
    {
        // A sheet under its clear coat, in place of the patch: the toner has no colour to show.
        m_patchBitmap = GetBitmapResource("clear_toner_sheet.png");
        SetPicture(*m_patch, GetBundleResource("clear_toner_sheet.png"));
        SetPicture(*m_gamutIcon, wxNullBitmap);
        for (wxStaticText* text : {m_originalLabel, m_originalCaption, m_convertedLabel, m_convertedCaption})
            SetText(*text, "");
        return;
    }

    const bool pressRgb = m_owner.IsPressRGB();
    m_patchBitmap = PictureFor(*this, PatchSize, PatchSize);
    wxMemoryDC dc(m_patchBitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const wxString mode = m_owner.GetLocalizedColorMode();
    SetText(*m_convertedLabel, mode);
    SetText(*m_substituteConvertedHeader, mode);
    SetText(*m_colorantHeader, mode);
    // Needed after a clear toner swatch, which empties the captions.
    SetText(*m_originalCaption, _("(Original)"));

    const NClr colorants = NClr::Of(swatch);
    dc.SetPen(wxPen(*wxBLACK, 3));
    if (substitute)
    {
        SubstituteOriginalColor original;
        ReadSubstituteName(swatch.name, original);
        const CMYKClr cmyk = original.GetCMYKClr255();
        NClr originalColorants;
        // The four values from 0 to 255 take the first four places and the rest stay 0, so the
        // original goes through the same conversion as the swatch's own colorants.
        originalColorants.bytes = {cmyk.c, cmyk.m, cmyk.y, cmyk.k, 0, 0, 0, 0};
        const wxColour originalColour = m_owner.GetNColorLABConvertedColor(originalColorants);
        if (pressRgb)
        {
            dc.SetBrush(wxBrush(originalColour));
            dc.DrawRectangle(2, 3, 116, 116);
        }
        else
        {
            dc.SetBrush(wxBrush(originalColour));
            // The left half runs from 2 to 61 and the right one from 60 to 118, the same outer
            // edge as the whole square, 2 + 116. The small overlap lets the two outlines share the
            // middle.
            dc.DrawRectangle(2, 3, 59, 116);
            dc.SetBrush(wxBrush(m_owner.GetNColorLABConvertedColor(colorants)));
            dc.DrawRectangle(60, 3, 58, 116);
        }
        SetText(*m_convertedCaption, _("(Converted)"));
        // Both RGB modes, code and percent, carry the same label.
        const wxString kind = original.mode == SubstituteOriginalColor::CmykPercent ? _("CMYK") : _("RGB");
        SetText(*m_originalLabel, kind);
        SetText(*m_substituteOriginalHeader, kind);
        SetPicture(*m_gamutIcon, wxNullBitmap);
    }
    else
    {
        const auto lab = Lab16::Decode(swatch);
        const wxColour labColour = m_owner.GetLabOriginalColor(lab.data());
        if (pressRgb)
        {
            dc.SetBrush(wxBrush(labColour));
            dc.DrawEllipse(2, 3, 116, 116);
        }
        else
        {
            dc.SetBrush(wxBrush(labColour));
            // Angles run counterclockwise from three o'clock: 90 to 270 is the left half, and 270
            // to 450 the right one, where 450 is 90 after a full turn.
            dc.DrawEllipticArc(2, 3, 116, 116, 90, 270);
            dc.SetBrush(wxBrush(m_owner.GetNColorLABConvertedColor(colorants)));
            dc.DrawEllipticArc(2, 3, 116, 116, 270, 450);
            dc.SetPen(wxPen(*wxBLACK, 1));
            // Divides the circle at its centre, 2 + 116 / 2 = 60, from its top at 3 to its bottom
            // at 119.
            dc.DrawLine(60, 3, 60, 119);
        }
        SetText(*m_originalLabel, _("Lab"));
        SetText(*m_convertedCaption, _("(Lab Converted)"));
        // The length of the mode's name serves as the number of colorants, so a name of four
        // letters gives 4.
        const int count = static_cast<int>(m_owner.GetCurrentSelectedOutputProfileColorMode().length());
        if (pressRgb)
            SetPicture(*m_gamutIcon, wxNullBitmap);
        else
            SetPicture(*m_gamutIcon, GetBitmapResource(colorants.IsOutOfGamut(count) ? "warning_16.png"
                                                                                      : "spot_lab_28x20.png"));
    }
    // The bitmap must be released from the DC before the control uses it.
    dc.SelectObject(wxNullBitmap);
    // The sheet of the clear toner is taller than a patch.
    SetPicture(*m_patch, m_patchBitmap);
}

void SpotColorsSwatchPropertiesPanel::SetBar(wxStaticBitmapBase& bar, const wxString& text, const wxBrush& brush)
{
    // A new bitmap for each value, always of the same size, so setting it needs no layout.
    wxBitmap bitmap = PictureFor(bar, BarWidth, BarHeight);
    {
        // The block ends the DC, and with it the hold on the bitmap, before the bitmap is passed
        // on.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(GetTheme().background));
        dc.Clear();
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(brush);
        dc.DrawRectangle(0, 0, SwatchWidth, BarHeight);
        dc.SetTextForeground(GetTheme().text);
        dc.SetFont(GetTheme().textFont);
        dc.DrawText(text, SwatchWidth + 5, 2);
    }
    bar.SetBitmap(bitmap);
    // The text is drawn into the picture and could not be read back from there; GetBarTexts reads
    // this label.
    bar.SetLabel(text);
    ShowWindow(bar, true);
}

// Fills the bars of the normal panel, or those of the converted column of a substitute colour,
// from the swatch's colorants in the order of the output profile.
void SpotColorsSwatchPropertiesPanel::SetCMYKNValues(const stSwatch& swatch, bool substituteColumn)
{
    float percentages[BarCount];
    NClr::Convert255to100(NClr::Of(swatch), percentages);
    auto& bars = substituteColumn ? m_convertedBars : m_bars;
    std::array<bool, BarCount> shown{};
    if (!m_owner.IsPressRGB())
    {
        // Empty names are kept as tokens, so that a name's position stays its colorant's number:
        // in "Cyan__Yellow", Yellow has index 2 and takes the third percentage.
        const wxArrayString names = wxStringTokenize(m_owner.GetCurrentSelectedOutputProfileColorants(), "_",
                                                     wxTOKEN_RET_EMPTY_ALL);
        // Each bar shows the percentage of its own colorant, also after a name that has no screen colour.
        for (size_t k = 0; k < names.size() && k < BarCount; ++k)
        {
            wxBrush brush;
            // Only this bar stays hidden; the next name still uses its own index.
            if (!SCUtility::GetColorantBrush(names[k], brush))
                continue;
            // Black goes by K, since its first letter would be the same as Blue's. Other names use
            // their first letter, so "Cyan" gives "C".
            const wxString key = names[k].IsSameAs("Black", false) ? wxString("K") : names[k].Left(1);
            const wxString text =
                SCUtility::GetColorantLocl(key) + ":" + wxString::Format("%s%%", Format(percentages[k]));
            SetBar(*bars[k], text, brush);
            shown[k] = true;
        }
    }
    // Hidden only after the others are drawn: hiding all bars first would change their visibility
    // with every swatch and force a layout each time. When IsPressRGB is true, none was marked and
    // all are hidden.
    for (size_t k = 0; k < BarCount; ++k)
    {
        if (!shown[k])
            ShowWindow(*bars[k], false);
    }
}

void SpotColorsSwatchPropertiesPanel::SetLABValues(const stSwatch& swatch)
{
    const auto original = Lab16::Decode(swatch);
    // Only the original values appear here, without a converted one to compare with.
    if (m_owner.IsPressRGB())
    {
        for (size_t i = 0; i < m_lab.size(); ++i)
            SetText(*m_lab[i], Format(original[i]));
        return;
    }
    float converted[3] = {0, 0, 0};
    const bool known = m_owner.GetNColorLABConvertedValue(NClr::Of(swatch), converted);
    for (size_t i = 0; i < m_lab.size(); ++i)
        SetText(*m_lab[i], Format(original[i]) + _(" / ") + (known ? Format(converted[i]) : wxString("-")));
    // The distance between the two Lab colours: 50, 10, 10 against 52, 13, 4 differs by 2, 3 and
    // 6, so the root of 4 + 9 + 36 = 49 gives 7. Without a known conversion the result is not
    // shown.
    const float deltaE = std::sqrt((original[0] - converted[0]) * (original[0] - converted[0]) +
                                   (original[1] - converted[1]) * (original[1] - converted[1]) +
                                   (original[2] - converted[2]) * (original[2] - converted[2]));
    SetText(*m_deltaE, known ? _("Delta - E :  ") + Format(deltaE) : wxString());
}

void SpotColorsSwatchPropertiesPanel::ClearOriginalBars()
{
    // One blank picture serves all the bars, as SetBar gives a bar a new bitmap and does not draw
    // on the old one.
    wxBitmap blank = PictureFor(*this, BarWidth, BarHeight);
    {
        wxMemoryDC dc(blank);
        dc.SetBackground(wxBrush(GetTheme().background));
        dc.Clear();
    }
    for (wxStaticBitmapBase* bar : m_originalBars)
    {
        bar->SetBitmap(blank);
        bar->SetLabel("");
    }
}

// Expects four percentages in the order C, M, Y, K.
void SpotColorsSwatchPropertiesPanel::SetSubstituteCMYKOriginalValues(const float* cmykPercent)
{
    // wxTRANSLATE only marks the texts for the catalogue; wxGetTranslation looks them up when the
    // bar is drawn, so a change to one needs the other.
    const char* prefixes[] = {wxTRANSLATE("C:"), wxTRANSLATE("M:"), wxTRANSLATE("Y:"), wxTRANSLATE("K:")};
    const wxColour colours[] = {*wxCYAN, wxColour(255, 0, 255), *wxYELLOW, *wxBLACK};
    for (size_t i = 0; i < std::size(prefixes); ++i)
        SetBar(*m_originalBars[i], wxGetTranslation(prefixes[i]) + wxString::Format("%s%%", Format(cmykPercent[i])),
               wxBrush(colours[i]));
}

void SpotColorsSwatchPropertiesPanel::SetSubstituteRGBOriginalValues(const RGBClr& rgb, const float* rgbPercent)
{
    const unsigned char bytes[] = {rgb.r, rgb.g, rgb.b};
    const char* prefixes[] = {wxTRANSLATE("R:"), wxTRANSLATE("G:"), wxTRANSLATE("B:")};
    const wxColour colours[] = {*wxRED, *wxGREEN, *wxBLUE};
    // Each bar has the code and its percentage: 128 of 255 gives "G:128 (50.2%)".
    for (size_t i = 0; i < std::size(prefixes); ++i)
        SetBar(*m_originalBars[i],
               wxGetTranslation(prefixes[i]) + wxString::Format("%d (%s%%)", bytes[i], Format(rgbPercent[i])),
               wxBrush(colours[i]));
}

void SpotColorsSwatchPropertiesPanel::SetSubstituteValues(const stSwatch& swatch)
{
    SubstituteOriginalColor original;
    ReadSubstituteName(swatch.name, original);
    // An RGB original fills only three bars, so the fourth would otherwise keep the K value of an
    // earlier CMYK original.
    ClearOriginalBars();
    switch (original.mode)
    {
    case SubstituteOriginalColor::CmykPercent:
        SetSubstituteCMYKOriginalValues(original.cmyk);
        break;
    case SubstituteOriginalColor::RgbCode:
    {
        const RGBClr codes{original.rgbCode[0], original.rgbCode[1], original.rgbCode[2]};
        float percent[3] = {};
        RGBClr::Convert255to100(codes, percent);
        SetSubstituteRGBOriginalValues(codes, percent);
        break;
    }
    // The name gives percentages here, so the codes are derived from them; in the case above it is
    // the other way round. Either way the bars get both.
    case SubstituteOriginalColor::RgbPercent:
    {
        RGBClr codes{};
        RGBClr::Convert100to255(original.rgb, codes);
        SetSubstituteRGBOriginalValues(codes, original.rgb);
        break;
    }
    // For any other mode the original bars stay blank, while the converted column is still filled
    // below.
    default:
        break;
    }
    SetCMYKNValues(swatch, true);
}

void SpotColorsSwatchPropertiesPanel::OnSpotEdit(wxCommandEvent&)
{
    wxMenu menu;
    menu.Append(EditMenuId, _("Edit Spot Color"));
    // The optimizer entry appears only where it is offered, which is asked each time the menu
    // opens.
    if (OptimizerHandOff::IsOffered())
        menu.Append(OptimizerMenuId, _("Spot Color Optimizer"));
    RunPopupMenu(*this, menu);
}

void SpotColorsSwatchPropertiesPanel::OnEditButton(wxCommandEvent&)
{
    m_owner.EditSwatch();
}

void SpotColorsSwatchPropertiesPanel::OnEditOptimizerButton(wxCommandEvent&)
{
    m_owner.EditSwatchInOptimizer();
}

wxString SpotColorsSwatchPropertiesPanel::GetTitle() const
{
    // This is the label as displayed, so it may be shortened and has "&" doubled. It is empty
    // while no swatch is shown.
    return m_title->IsShown() ? m_title->GetLabel() : wxString();
}

std::vector<wxString> SpotColorsSwatchPropertiesPanel::GetBarTexts(bool substituteOriginals) const
{
    std::vector<wxString> texts;
    if (substituteOriginals)
    {
        // All original bars are returned, with an empty text for each blank one, so the position
        // in the result is the bar's number.
        for (const wxStaticBitmapBase* bar : m_originalBars)
            texts.push_back(bar->GetLabel());
        return texts;
    }
    for (const wxStaticBitmapBase* bar : m_bars)
    {
        // A hidden bar keeps the label of an earlier swatch, so only the shown ones count.
        // Positions in this result can therefore differ from the bar numbers.
        if (bar->IsShown())
            texts.push_back(bar->GetLabel());
    }
    return texts;
}

std::array<wxString, 3> SpotColorsSwatchPropertiesPanel::GetLabTexts() const
{
    return {m_lab[0]->GetLabel(), m_lab[1]->GetLabel(), m_lab[2]->GetLabel()};
}

wxString SpotColorsSwatchPropertiesPanel::GetDeltaE() const
{
    return m_deltaE->GetLabel();
}

wxBitmap SpotColorsSwatchPropertiesPanel::GetPatch() const
{
    // Each new swatch puts another bitmap into the member, so a bitmap returned earlier keeps its
    // picture.
    return m_patchBitmap;
}
