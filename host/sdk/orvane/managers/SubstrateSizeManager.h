#pragma once

#include <orvane/framework/FeatureManager.h>
#include <orvane/managers/ChangeConflict.h>

#include <cstdint>
#include <vector>

class ServerFeatureList;

/// One named size of the catalogue.
struct SubstrateSizeData
{
    wxString name;
    wxString key;        ///< how the server knows a size that is not custom; publish and export use it
    wxString dimensions; ///< width and height in points, "612 792"; may come wrapped in double quotes
    wxString feedEdge;   ///< "LongEdge" or "ShortEdge": which side of a factory size is shown first
    bool published = true;
    bool custom = false; ///< defined by the operator: only these can be edited and deleted
    /// How the server knows a custom size whatever it is renamed to; 0 for any other, and for a custom size
    /// of a catalogue that was written before sizes had one.
    std::int64_t id = 0;

    bool operator==(const SubstrateSizeData&) const = default;
};

/// Whether the two are one size of the catalogue, though one may be renamed or resized since the other was
/// read: a custom size by its id (by its name where one of them has none), any other by its key.
inline bool IsSameSize(const SubstrateSizeData& one, const SubstrateSizeData& other)
{
    if (one.custom != other.custom)
        return false;
    if (!one.custom)
        return one.key == other.key;
    return one.id != 0 && other.id != 0 ? one.id == other.id : one.name == other.name;
}

/// What an import of sizes tells beyond its answer, in sentences for the operator.
struct SizeImportReport
{
    wxString refusal;                       ///< the first size of the file that does not fit, and why
    std::vector<wxString> keptFactorySizes; ///< factory sizes whose dimensions in the file were left aside
};

/// The server's catalogue of named paper sizes: the factory set, the operator's custom sizes, which of them
/// are published, and whether the unpublished ones are hidden. Operations that give a `long` give 0 for
/// success or one of SizeCatalogResult.
class SubstrateSizeManager : public FeatureManagerAbstract
{
public:
    static constexpr long Id = ManagerId::SizeCatalog;

    /// What the events callback's `data` points to (an `int`), after each change of the catalogue.
    enum Event : int
    {
        SizesAdded = 0,       ///< created, imported or reset to the factory set
        SizesChanged = 1,     ///< edited or deleted
        PublishingChanged = 2, ///< published or unpublished, or the hide choice
        ChangedElsewhere = 3   ///< any of these, by another client
    };

    /// Whether the catalogue names a size's width only.
    virtual bool IsWidthBased() const = 0;
    /// The size text ("<width> <height>" in points) of a stored size value; `customSize` is that of a custom
    /// size. False when the catalogue does not know the size.
    virtual bool GetSubstrateSizeDisplayValue(const wxString& value, const wxString& customSize,
                                              wxString& size) const = 0;

    /// The catalogue as last read, in the server's order.
    virtual void GetSubstrateSizes(std::vector<SubstrateSizeData>& sizes) const = 0;
    /// A new custom size; NameTaken when any size has that name in any letter case, or it is reserved.
    [[nodiscard]] virtual long CreateSubstrateSize(const wxString& name, const wxString& dimensions,
                                                   int published) = 0;
    /// Renames and resizes `read`, a custom size as the operator was given it, found by its id though another
    /// operator renamed it meanwhile: what they changed of its name, its width and its height, over the size
    /// as the server then holds it. ChangedByAnotherOperator, with nothing changed, when the other changed
    /// one of the same values to something else meanwhile; DeletedByAnotherOperator when the other deleted
    /// the size.
    [[nodiscard]] virtual long EditSubstrateSize(const SubstrateSizeData& read, const wxString& newName,
                                                 const wxString& dimensions) = 0;
    /// Deletes `read`, a custom size as the operator was given it, found as EditSubstrateSize() finds it.
    /// Only custom sizes can be deleted, and never the last published size; DeletedByAnotherOperator when the
    /// other operator deleted it meanwhile.
    [[nodiscard]] virtual long DeleteSubstrateSize(const SubstrateSizeData& read) = 0;
    /// Publishes or unpublishes `read` as the operator was given it: a custom size found by its id though
    /// renamed meanwhile (DeletedByAnotherOperator when the other operator deleted it), any other by its key.
    /// The last published size stays published.
    [[nodiscard]] virtual long PublishUnPublishSubstrateSize(const SubstrateSizeData& read, int publish) = 0;
    /// Adds or replaces the sizes of a file that ExportSizeCatalog() wrote: all of them, or none when the file
    /// is damaged. A factory size of this server takes only its published flag from the file.
    [[nodiscard]] long ImportSizeCatalog(const wxString& path)
    {
        SizeImportReport report;
        return ImportSizeCatalog(path, report);
    }
    /// The same, and `report` says why nothing was imported, or which factory sizes were kept as they are.
    [[nodiscard]] virtual long ImportSizeCatalog(const wxString& path, SizeImportReport& report) = 0;
    /// Writes the sizes of those names or keys, or the whole catalogue for an empty list.
    [[nodiscard]] virtual long ExportSizeCatalog(const wxString& path, const std::vector<wxString>& names) = 0;
    /// Back to the factory set: custom sizes go, every factory size is published as it came.
    [[nodiscard]] virtual long FactoryReset() = 0;

    virtual bool IsHideUnPublishSizes() const = 0;
    [[nodiscard]] virtual long SetHideUnPublishSizes(bool hide) = 0;
    /// Whether a custom size keeps its name when it is edited.
    virtual bool IsSizeCatalogNameReadOnly() const = 0;
    virtual ServerFeatureList* GetServerFeatureList() const = 0;
};

/// The answers of SubstrateSizeManager besides 0.
namespace SizeCatalogResult
{
constexpr long Done = 0;
constexpr long Refused = -1;      ///< the server did not take the change
constexpr long NotFound = -2;     ///< no size of that name or key
constexpr long Unreadable = -5;   ///< the file cannot be read or written
constexpr long Invalid = -22;     ///< a name, a dimension or a file's contents out of bounds
constexpr long ReadOnly = -30;    ///< the catalogue takes no change on this server
constexpr long NameTaken = -62;   ///< the name is another size's or reserved
constexpr long LastPublished = -16; ///< the change would leave no published size
constexpr long Full = -28;          ///< the catalogue would hold more sizes than it may
} // namespace SizeCatalogResult
