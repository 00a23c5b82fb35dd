/*
 * Holds the column layout of a swatch list as plain data, with titles as the keys. m_defaults is
 * both the set of columns on offer and the store of remembered widths, so SetDefaults, which
 * resets the widths, has to run before Load. The patch column is called "Color" in m_defaults but
 * has an empty title when shown, and DefaultOf bridges the two. While the clear-toner view is on,
 * m_saved holds the normal layout and m_displayed the reduced one.
 */
#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchColumns.h"

#include <orvane/managers/SpotColorsRegConfig.h>

#include <wx/intl.h>

#include <algorithm>

namespace
{

wxString Localized(const char* name)
{
    return SpotColorsRegConfig::GetLocalizedColumnString(name);
}

bool IsColorantTitle(const wxString& title)
{
    return title.Contains(Localized("CMYK"));
}

} // namespace

SwatchColumns::SwatchColumns() : m_colorantTitle(Localized("CMYK"))
{
    // SetDefaults reads m_colorantTitle, which the initializer has set by now.
    SetDefaults(false);
}

wxString SwatchColumns::PatchName()
{
    return _("Color");
}

// Replaces every default, so remembered widths fall back to the constants. Without pressRgb there
// are five columns, exactly MostColumns; with it three remain: patch, name and original Lab.
void SwatchColumns::SetDefaults(bool pressRgb)
{
    m_defaults = {{PatchName(), PatchWidth, 0}, {Localized("Name"), DefaultWidth, 0}};
    if (!pressRgb)
        m_defaults.push_back({m_colorantTitle, DefaultWidth, 0});
    m_defaults.push_back({Localized("Lab Original"), DefaultWidth, 0});
    if (!pressRgb)
        m_defaults.push_back({Localized("Lab Converted"), DefaultWidth, 0});
}

void SwatchColumns::Load(std::vector<SCColumnInfo> stored)
{
    if (stored.size() > MostColumns)
        stored.resize(MostColumns);
    for (const SCColumnInfo& column : stored)
    {
        if (!IsColorantTitle(column.name))
            continue;
        // The default is looked up under the old title, so it must be renamed before
        // m_colorantTitle changes. Otherwise the stored width would find no column to go to.
        if (SCColumnInfo* colorants = DefaultOf(m_colorantTitle))
            colorants->name = column.name;
        m_colorantTitle = column.name;
        break;
    }
    m_displayed = std::move(stored);
    m_saved.clear();
    m_clearToner = false;
    for (const SCColumnInfo& column : m_displayed)
        SaveWidth(column.name, column.width);
}

std::vector<SCColumnInfo> SwatchColumns::Normal() const
{
    std::vector<SCColumnInfo> normal = m_clearToner ? m_saved : m_displayed;
    // Widths come from the defaults, where SaveWidth puts them, and not from the layout's own
    // entries, which may be older.
    for (SCColumnInfo& column : normal)
        column.width = Width(column.name);
    return normal;
}

SwatchColumnKind SwatchColumns::KindOf(const wxString& title) const
{
    // Only the empty title means the patch; its default name "Color" is not recognized here.
    if (title.empty())
        return SwatchColumnKind::Patch;
    if (title == Localized("Name"))
        return SwatchColumnKind::Name;
    if (title == m_colorantTitle)
        return SwatchColumnKind::Colorants;
    if (title == Localized("Lab Original"))
        return SwatchColumnKind::LabOriginal;
    if (title == Localized("Lab Converted"))
        return SwatchColumnKind::LabConverted;
    return SwatchColumnKind::Unknown;
}

SCColumnInfo* SwatchColumns::DefaultOf(const wxString& name)
{
    const wxString wanted = name.empty() ? PatchName() : name;
    const auto found = std::find_if(m_defaults.begin(), m_defaults.end(),
                                    [&](const SCColumnInfo& column) { return column.name == wanted; });
    return found == m_defaults.end() ? nullptr : &*found;
}

const SCColumnInfo* SwatchColumns::DefaultOf(const wxString& name) const
{
    // The cast only shares the search: the other overload changes nothing itself, and the result
    // is const again.
    return const_cast<SwatchColumns*>(this)->DefaultOf(name);
}

void SwatchColumns::SaveWidth(const wxString& name, int width)
{
    if (SCColumnInfo* column = DefaultOf(name))
        column->width = width;
}

int SwatchColumns::Width(const wxString& name) const
{
    const SCColumnInfo* column = DefaultOf(name);
    return column ? column->width : DefaultWidth;
}

bool SwatchColumns::RenameColorants(const wxString& localizedMode)
{
    // Case is ignored, so a title that differs only in case counts as unchanged and nothing needs
    // storing.
    if (m_colorantTitle.IsSameAs(localizedMode, false))
        return false;
    const auto rename = [&](std::vector<SCColumnInfo>& columns) {
        const auto found = std::find_if(columns.begin(), columns.end(), [](const SCColumnInfo& column) {
            return IsColorantTitle(column.name);
        });
        if (found != columns.end())
            found->name = localizedMode;
    };
    rename(m_displayed);
    rename(m_defaults);
    // The reduced view has no colorant column. Its title must change in the layout put aside, or
    // leaving the view would bring the old one back.
    if (m_clearToner)
        rename(m_saved);
    m_colorantTitle = localizedMode;
    return true;
}

void SwatchColumns::SetClearTonerView(bool on)
{
    if (on == m_clearToner)
        return;
    m_clearToner = on;
    if (!on)
    {
        m_displayed = std::move(m_saved);
        m_saved.clear();
        return;
    }
    m_saved = m_displayed;
    m_displayed.clear();
    for (const SCColumnInfo& column : m_defaults)
    {
        // The patch is shown with an empty title because KindOf recognizes it by that.
        if (column.name == PatchName())
            m_displayed.push_back({"", column.width, 0});
        else if (column.name == Localized("Name"))
            m_displayed.push_back(column);
    }
}

std::vector<wxString> SwatchColumns::Hidden() const
{
    std::vector<wxString> hidden;
    for (const SCColumnInfo& column : m_defaults)
    {
        const bool shown =
            std::any_of(m_displayed.begin(), m_displayed.end(), [&](const SCColumnInfo& displayed) {
                return (displayed.name.empty() ? PatchName() : displayed.name) == column.name;
            });
        if (!shown)
            hidden.push_back(column.name);
    }
    return hidden;
}

void SwatchColumns::Swap(int one, int other)
{
    if (m_displayed.empty())
        return;
    // The last index is size - 1, which would wrap around for an empty layout; hence the return
    // above.
    const auto at = [this](int index) {
        return index < 0 || index >= static_cast<int>(m_displayed.size()) ? m_displayed.size() - 1
                                                                          : static_cast<size_t>(index);
    };
    std::swap(m_displayed[at(one)], m_displayed[at(other)]);
}

void SwatchColumns::Remove(int column)
{
    // The last remaining column cannot be removed.
    if (column >= 0 && column < static_cast<int>(m_displayed.size()) && m_displayed.size() > 1)
        m_displayed.erase(m_displayed.begin() + column);
}

bool SwatchColumns::MoveToBorder(int column, int border)
{
    const int count = static_cast<int>(m_displayed.size());
    if (column < 0 || column >= count || border < 0)
        return false;
    // Taking the column out shifts the borders to its right by one. With five columns, moving
    // column 1 to border 4 gives destination 3: A B C D E becomes A C D B E. Moving column 3 to
    // border 1 needs no correction and gives A D B C E.
    const int destination = border > column ? std::min(border, count) - 1 : border;
    if (destination == column)
        return false;
    const auto first = m_displayed.begin();
    if (destination > column)
        std::rotate(first + column, first + column + 1, first + destination + 1);
    else
        std::rotate(first + destination, first + column, first + column + 1);
    return true;
}

bool SwatchColumns::Add(size_t hiddenIndex, int before)
{
    const std::vector<wxString> hidden = Hidden();
    if (hiddenIndex >= hidden.size() || m_displayed.size() >= MostColumns)
        return false;
    // Hidden names the patch "Color", but a shown patch has an empty title, so the name is turned
    // back before it is inserted.
    const wxString name = hidden[hiddenIndex] == PatchName() ? wxString() : hidden[hiddenIndex];
    // A negative `before` appends, and one beyond the end is limited to the end.
    const size_t at = before < 0 ? m_displayed.size() : std::min<size_t>(before, m_displayed.size());
    m_displayed.insert(m_displayed.begin() + at, {name, Width(name), 0});
    return true;
}
