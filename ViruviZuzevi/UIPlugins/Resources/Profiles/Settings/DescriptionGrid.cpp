/*
 * Shows localized descriptions in an editable grid and reads them back. The constructor styles the
 * grid, sets up the columns and then adds the rows, splitting each locale at its first underscore
 * into language and region. GetDescriptions() joins the two again, so "en_US" is shown as "en" and
 * "US" and returned as "en_US". The grid works on its own copy in the cells, and the caller's map
 * changes only when GetDescriptions() is called.
 */
#include "UIPlugins/Resources/Profiles/Settings/DescriptionGrid.h"

#include <orvane/appdata/Themer.h>

#include <wx/intl.h>

namespace
{

constexpr int LeastColumnWidths[] = {70, 60, 295};
constexpr int LeastHeaderHeight = 23;
constexpr int LeastHeight = 120;
/// Room for a cell's text to breathe, and for its editor.
constexpr int CellPadding = 10;

} // namespace

DescriptionGrid::DescriptionGrid(wxWindow* parent, const LocaleDescriptions& descriptions)
    : AUTLGridCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS | wxBORDER_SIMPLE)
{
    CreateGrid(0, ColumnCount, wxGridSelectCells);

    const Theme& theme = GetTheme("ListControl");
    SetOwnForegroundColour(theme.line); // the frame's
    SetDefaultCellTextColour(theme.text);
    SetLabelFont(theme.textFont);
    SetLabelBackgroundColour(theme.headerBackground);
    SetLabelTextColour(theme.headerText);
    SetGridLineColour(theme.background);
    SetSelectionBackground(theme.selection);
    SetSelectionForeground(theme.selectedText);
    SetCellHighlightColour(theme.accent);
    SetDefaultCellOverflow(false);
    SetDefaultCellAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
    SetDefaultRowSize(GetCharHeight() + FromDIP(CellPadding));
    HideRowLabels();
    DisableDragRowSize();
    SetTabBehaviour(Tab_Leave);
    // Has to follow SetDefaultRowSize(), since the header takes its height from the rows, and to
    // precede the rows that fill these columns.
    CreateColumns(descriptions);

    for (const auto& [locale, description] : descriptions)
        AddRow(locale, description);

    Bind(wxEVT_GRID_CELL_LEFT_CLICK, &DescriptionGrid::OnCellLeftClick, this);
    Bind(wxEVT_SIZE, &DescriptionGrid::OnSize, this);
}

void DescriptionGrid::GetDescriptions(LocaleDescriptions& descriptions) const
{
    for (int row = 0; row < GetNumberRows(); ++row)
        descriptions[GetCellValue(row, Language) + "_" + GetCellValue(row, Region)] =
            GetCellValue(row, Description);
}

bool DescriptionGrid::HasBlankDescription() const
{
    for (int row = 0; row < GetNumberRows(); ++row)
    {
        // Spaces alone count as blank. A grid without rows has no blank description.
        if (GetCellValue(row, Description).Strip(wxString::both).empty())
            return true;
    }
    return false;
}

void DescriptionGrid::CreateColumns(const LocaleDescriptions& descriptions)
{
    SetColLabelSize(std::max(FromDIP(LeastHeaderHeight), GetDefaultRowSize()));
    SetColLabelAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
    const wxString titles[] = {_("Language"), _("Region"), _("Description")};
    int width = 0;
    for (int column = 0; column < ColumnCount; ++column)
    {
        SetColLabelValue(column, titles[column]);
        SetColSize(column, std::max(FromDIP(LeastColumnWidths[column]),
                                    GetTextExtent(titles[column]).x + 2 * FromDIP(CellPadding)));
        width += GetColSize(column);
    }
    // Wide enough for the three columns at their starting widths.
    SetMinSize({width, FromDIP(LeastHeight)});

    wxArrayString languages, regions;
    for (const auto& [locale, description] : descriptions)
    {
        languages.push_back(locale.BeforeFirst('_'));
        regions.push_back(locale.AfterFirst('_'));
    }
    // The editors offer only languages and regions that occur in the given descriptions. The grid
    // takes over the attributes, and they the editor, so neither is deleted here.
    for (const auto& [column, choices] : {std::pair(Language, languages), std::pair(Region, regions)})
    {
        auto* attributes = new wxGridCellAttr;
        attributes->SetEditor(new wxGridCellChoiceEditor(choices));
        SetColAttr(column, attributes);
    }
}

void DescriptionGrid::AddRow(const wxString& locale, const wxString& description)
{
    // Case is ignored in the comparison. With en_US as the interface locale, de_DE, en_US and
    // fr_FR added in that order end up as en_US, de_DE, fr_FR, because inserting at 0 pushes the
    // earlier rows down.
    const int row = locale.IsSameAs(InterfaceLocale(), false) ? 0 : GetNumberRows();
    InsertRows(row);
    SetCellValue(row, Language, locale.BeforeFirst('_'));
    SetCellValue(row, Region, locale.AfterFirst('_'));
    SetCellValue(row, Description, description);
}

void DescriptionGrid::OnCellLeftClick(wxGridEvent& event)
{
    SelectRow(event.GetRow());
    // Lets the grid handle the click as well, which moves its cursor to the cell.
    event.Skip();
}

/// The descriptions take whatever width is left.
void DescriptionGrid::OnSize(wxSizeEvent& event)
{
    // A client width of 500 with columns of 80 and 70 leaves 350. In a very narrow window the
    // difference can be negative, hence the lower bound below.
    const int left = GetClientSize().x - GetColSize(Language) - GetColSize(Region);
    SetColSize(Description, std::max(left, GetColMinimalAcceptableWidth()));
    event.Skip();
}
