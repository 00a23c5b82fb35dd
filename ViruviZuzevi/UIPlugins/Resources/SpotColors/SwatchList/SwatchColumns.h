#pragma once

#include <orvane/managers/SpotColorsManager.h>

#include <vector>

/// What a column of a swatch list shows; it follows from the column's title alone.
enum class SwatchColumnKind
{
    Patch,
    Name,
    Colorants,
    LabOriginal,
    LabConverted,
    Unknown
};

/// The columns of a swatch list: those the colour mode offers, with the widths last used, those shown, and
/// those that the reduced clear-toner view put aside. No window; the panel turns them into list columns.
class SwatchColumns
{
public:
    /// A list shows no more columns than this, whatever a stored layout holds.
    static constexpr size_t MostColumns = 5;
    static constexpr int PatchWidth = 28;
    static constexpr int DefaultWidth = 180;

    SwatchColumns();

    /// The columns the colour mode offers: without colorants and converted Lab on a server that prints RGB.
    void SetDefaults(bool pressRgb);
    /// A stored layout becomes the shown one, and its widths the remembered ones. The colorant column keeps
    /// its title and width, whatever colour mode it was stored under.
    void Load(std::vector<SCColumnInfo> stored);

    const std::vector<SCColumnInfo>& Displayed() const { return m_displayed; }
    const std::vector<SCColumnInfo>& Defaults() const { return m_defaults; }
    /// The normal layout, also while the clear-toner view shows its own, with the widths last used.
    std::vector<SCColumnInfo> Normal() const;
    const wxString& ColorantTitle() const { return m_colorantTitle; }
    bool IsClearTonerView() const { return m_clearToner; }

    SwatchColumnKind KindOf(const wxString& title) const;

    /// An empty name stands for the patch column; an unknown name changes nothing.
    void SaveWidth(const wxString& name, int width);
    /// DefaultWidth for an unknown name.
    int Width(const wxString& name) const;

    /// Gives the colorant column the title of a colour mode. True when it was renamed: the normal layout is
    /// then to be stored.
    bool RenameColorants(const wxString& localizedMode);

    /// The reduced view of a clear-toner group: the patch and the name. Entering it twice keeps the layout
    /// that was shown before the first time, and leaving it when it was not on changes nothing.
    void SetClearTonerView(bool on);

    /// The default columns that are not shown, by name ("Color" for the patch).
    std::vector<wxString> Hidden() const;
    /// Exchanges two shown columns; an index outside stands for the last.
    void Swap(int one, int other);
    void Remove(int column);
    /// Moves a shown column to a border between columns, 0 being the left edge of the first. Its own left
    /// and right border, and a column that is not shown, change nothing: then false.
    bool MoveToBorder(int column, int border);
    /// Inserts the hidden column `hiddenIndex` before `before`. False for an index that is not hidden.
    bool Add(size_t hiddenIndex, int before);

    static wxString PatchName();

private:
    SCColumnInfo* DefaultOf(const wxString& name);
    const SCColumnInfo* DefaultOf(const wxString& name) const;

    std::vector<SCColumnInfo> m_defaults;
    std::vector<SCColumnInfo> m_displayed;
    std::vector<SCColumnInfo> m_saved;
    wxString m_colorantTitle;
    bool m_clearToner = false;
};
