#include "server/managers/sizes/SimulatedSizeCatalog.h"

#include "server/managers/ChangeMerge.h"

#include "server/managers/sizes/SizeCatalogFile.h"
#include "server/managers/sizes/SizeCatalogRules.h"

#include <orvane/appdata/Logger.h>
#include <orvane/framework/Files.h>
#include <orvane/framework/ServerFeatureList.h>

#include <algorithm>
#include <map>
#include <set>

namespace R = SizeCatalogResult;

namespace
{

constexpr auto CustomPrefix = "Custom";

bool SameName(const SubstrateSizeData& size, const wxString& name)
{
    return size.name.IsSameAs(name, false);
}

/// A custom size by its name, any other by its key.
auto FindByNameOrKey(std::vector<SubstrateSizeData>& sizes, const wxString& nameOrKey)
{
    return std::ranges::find_if(sizes, [&](const SubstrateSizeData& size) {
        return size.custom ? size.name == nameOrKey : size.key == nameOrKey;
    });
}

/// `read`, a size as an operator was given it, as the catalogue holds it now: a custom size by its id, though
/// another operator renamed it since, any other by its key.
auto FindAsRead(std::vector<SubstrateSizeData>& sizes, const SubstrateSizeData& read)
{
    return std::ranges::find_if(sizes, [&](const SubstrateSizeData& size) { return IsSameSize(size, read); });
}

/// Why a size that an operator was given is not in the catalogue: a custom size was deleted by another
/// operator; a factory size is not this server's.
long MissingAnswer(const SubstrateSizeData& read)
{
    return read.custom ? DeletedByAnotherOperator : R::NotFound;
}

bool AnyPublished(const std::vector<SubstrateSizeData>& sizes)
{
    return std::ranges::any_of(sizes, &SubstrateSizeData::published);
}

bool NameIsFree(const std::vector<SubstrateSizeData>& sizes, const wxString& name, const SubstrateSizeData* self)
{
    return !IsReservedSizeName(name) && std::ranges::none_of(sizes, [&](const SubstrateSizeData& size) {
        return &size != self && SameName(size, name);
    });
}

/// Whether a custom size lacks an id of its own, or the next id is not above them all.
bool LacksIds(const Json::Value& document)
{
    Json::Value copy = document;
    GiveEachCustomSizeAnId(copy);
    return copy != document;
}

/// What an edit compares of a size: its name, and its width and height apart, as the server writes them.
Json::Value EditedValuesOf(const wxString& name, const wxString& dimensions)
{
    Json::Value values(Json::objectValue);
    values["name"] = JsonOf(name);
    const auto points = ParseSizeText(dimensions);
    const wxString written = points ? SizeTextOf(*points) : dimensions;
    values["width"] = JsonOf(written.BeforeFirst(' '));
    values["height"] = JsonOf(written.AfterFirst(' '));
    return values;
}

} // namespace

PageSizeRange PageSizeRangeOf(const HalvoServer& server)
{
    return PageSizeRangeOf(server.Capability("PageSizeRange"));
}

SimulatedSizeCatalog::SimulatedSizeCatalog(HalvoServer& server) : SimulatedManager(server)
{
    Load();
    m_server.WatchElsewhere(SizeDocument::Catalog, [this] {
        Load();
        int code = ChangedElsewhere;
        Notify(&code);
    });
}

void SimulatedSizeCatalog::Load()
{
    Json::Value document = m_server.Data().Get(SizeDocument::Catalog);
    // A catalogue written before custom sizes had ids, by an older server, a restored bundle or a damaged file, is
    // given them once, so that an edit finds its size after another operator renamed it.
    if (LacksIds(document) && !m_server.Features().IsSizeCatalogReadOnly())
    {
        if (!m_server.Edit(SizeDocument::Catalog,
                           [](Json::Value& stored) { GiveEachCustomSizeAnId(stored); }))
            ORVANE_LOG(Warning) << "The custom sizes of the size catalogue could not be given ids";
        document = m_server.Data().Get(SizeDocument::Catalog);
    }
    Sizes sizes = SizesOf(document);
    const std::lock_guard lock(m_mutex);
    m_sizes = std::move(sizes);
    m_hideUnpublished = document["hideUnpublished"].asBool();
}

void SimulatedSizeCatalog::Report(Event event)
{
    m_server.Post([this, event] {
        int code = event;
        Notify(&code);
    });
}

PageSizeRange SimulatedSizeCatalog::Range() const
{
    return PageSizeRangeOf(m_server);
}

SizeCatalogModel SimulatedSizeCatalog::Model() const
{
    return SizeCatalogModelOf(m_server.Data());
}

bool SimulatedSizeCatalog::IsWidthBased() const
{
    return m_server.Data().Get(SizeDocument::Catalog)["widthBased"].asBool();
}

bool SimulatedSizeCatalog::GetSubstrateSizeDisplayValue(const wxString& value, const wxString& customSize,
                                                        wxString& size) const
{
    if (value.StartsWith(CustomPrefix) && !customSize.empty())
    {
        size = customSize;
        return true;
    }
    const std::lock_guard lock(m_mutex);
    const auto found = std::ranges::find_if(m_sizes, [&](const SubstrateSizeData& entry) {
        return SameName(entry, value) || (!entry.key.empty() && entry.key == value);
    });
    if (found == m_sizes.end())
        return false;
    size = found->dimensions;
    return true;
}

void SimulatedSizeCatalog::GetSubstrateSizes(std::vector<SubstrateSizeData>& sizes) const
{
    const std::lock_guard lock(m_mutex);
    sizes = m_sizes;
}

long SimulatedSizeCatalog::ChangeSizes(const std::string& name, Event event,
                                       const std::function<long(Sizes&)>& edit)
{
    if (m_server.Features().IsSizeCatalogReadOnly())
        return R::ReadOnly;
    long result = R::Done;
    const bool changed = m_server.Change(name, [&](Store& store) {
        Json::Value document = store.Get(SizeDocument::Catalog);
        Sizes sizes = SizesOf(document);
        result = edit(sizes);
        if (result != R::Done)
            return false;
        document["sizes"] = DocumentSizesOf(sizes);
        GiveEachCustomSizeAnId(document);
        store.Put(SizeDocument::Catalog, document);
        return true;
    });
    if (result != R::Done)
        return result;
    if (!changed)
        return R::Refused;
    Load();
    Report(event);
    return R::Done;
}

long SimulatedSizeCatalog::CreateSubstrateSize(const wxString& name, const wxString& dimensions, int published)
{
    const wxString trimmed = wxString(name).Trim().Trim(false);
    const auto points = ParseSizeText(dimensions);
    if (!IsAcceptableSizeName(trimmed) || !points || !FitsRange(*points, Range(), IsWidthBased()))
        return R::Invalid;
    const SubstrateSizeData size{trimmed, {}, SizeTextOf(*points), "LongEdge", published != 0, true};
    if (ProblemWithSizeOn(Model(), size))
        return IsReservedSizeName(trimmed) ? R::NameTaken : R::Invalid;
    return ChangeSizes("CreateSubstrateSize", SizesAdded, [&](Sizes& sizes) {
        if (!NameIsFree(sizes, trimmed, nullptr))
            return R::NameTaken;
        if (sizes.size() >= MostSizes)
            return R::Full;
        sizes.push_back(size);
        return R::Done;
    });
}

long SimulatedSizeCatalog::EditSubstrateSize(const SubstrateSizeData& read, const wxString& newName,
                                             const wxString& dimensions)
{
    const wxString trimmed = wxString(newName).Trim().Trim(false);
    const auto points = ParseSizeText(dimensions);
    if (!IsAcceptableSizeName(trimmed) || !points || !FitsRange(*points, Range(), IsWidthBased()))
        return R::Invalid;
    if (IsSizeCatalogNameReadOnly() && trimmed != read.name)
        return R::Invalid;
    return ChangeSizes("EditSubstrateSize", SizesChanged, [&](Sizes& sizes) {
        if (!read.custom)
            return R::NotFound;
        // By its id: another operator may have renamed it since it was read.
        const auto size = FindAsRead(sizes, read);
        if (size == sizes.end())
            return MissingAnswer(read);
        // Only what the operator changed, over the size as it is now.
        Json::Value current = EditedValuesOf(size->name, size->dimensions);
        if (!MergeChanges(EditedValuesOf(read.name, read.dimensions),
                          EditedValuesOf(trimmed, SizeTextOf(*points)), current))
            return ChangedByAnotherOperator;
        const wxString name = TextOf(current["name"]);
        if (!NameIsFree(sizes, name, &*size))
            return R::NameTaken;
        size->name = name;
        size->dimensions = TextOf(current["width"]) + ' ' + TextOf(current["height"]);
        return AnyPublished(sizes) ? R::Done : R::LastPublished;
    });
}

long SimulatedSizeCatalog::DeleteSubstrateSize(const SubstrateSizeData& read)
{
    return ChangeSizes("DeleteSubstrateSize", SizesChanged, [&](Sizes& sizes) {
        if (!read.custom)
            return R::NotFound;
        const auto size = FindAsRead(sizes, read);
        if (size == sizes.end())
            return MissingAnswer(read);
        sizes.erase(size);
        return AnyPublished(sizes) ? R::Done : R::LastPublished;
    });
}

long SimulatedSizeCatalog::PublishUnPublishSubstrateSize(const SubstrateSizeData& read, int publish)
{
    return ChangeSizes("PublishSubstrateSize", PublishingChanged, [&](Sizes& sizes) {
        const auto size = FindAsRead(sizes, read);
        if (size == sizes.end())
            return MissingAnswer(read);
        size->published = publish != 0;
        return AnyPublished(sizes) ? R::Done : R::LastPublished;
    });
}

long SimulatedSizeCatalog::ImportSizeCatalog(const wxString& path, SizeImportReport& report)
{
    report = {};
    const std::filesystem::path name = path.utf8_string();
    const FileRead file = ReadRegularFile(name, SizeCatalogFile::LargestFile);
    if (!file.bytes)
    {
        // The operator is told which file and why, as every import tells it.
        report.refusal = DescribeReadFailure(file, name, SizeCatalogFile::LargestFile);
        return R::Unreadable;
    }
    std::string problem;
    const auto imported = SizeCatalogFile::Read(*file.bytes, problem);
    if (!imported)
    {
        report.refusal = wxString::FromUTF8(problem);
        return R::Invalid;
    }
    const SizeCatalogModel model = Model();
    std::vector<wxString> kept;
    const auto refuse = [&](const std::string& why, long result) {
        report.refusal = wxString::FromUTF8(why);
        return result;
    };
    const long result = ChangeSizes("ImportSizeCatalog", SizesAdded, [&](Sizes& sizes) {
        kept.clear();
        // Each name once in any letter case, so a size is found by its name without a search.
        std::map<wxString, size_t> byName;
        for (size_t i = 0; i < sizes.size(); ++i)
            byName.emplace(sizes[i].name.Lower(), i);
        for (const SubstrateSizeData& entry : *imported)
        {
            const auto points = ParseSizeText(entry.dimensions);
            // A factory size of this server takes only the published flag; any other size comes in as custom.
            if (!entry.custom)
            {
                const auto own = std::ranges::find_if(sizes, [&](const auto& s) { return !s.custom && s.key == entry.key; });
                if (own != sizes.end())
                {
                    own->published = entry.published;
                    const auto ownPoints = ParseSizeText(own->dimensions);
                    if (!ownPoints || SizeTextOf(*ownPoints) != SizeTextOf(*points) || own->feedEdge != entry.feedEdge)
                        kept.push_back(own->name);
                    continue;
                }
            }
            SubstrateSizeData size{entry.name, {}, SizeTextOf(*points), entry.feedEdge, entry.published, true};
            const auto same = byName.find(size.name.Lower());
            if (same != byName.end() && !sizes[same->second].custom)
            {
                report.refusal =
                    wxString::Format("The size \"%s\" has the name of a factory size of this server.", entry.name);
                return R::NameTaken;
            }
            if (auto refused = ProblemWithSizeOn(model, size))
                return refuse(*refused, IsReservedSizeName(size.name) ? R::NameTaken : R::Invalid);
            if (same != byName.end())
            {
                // The size of this name stays the one that the operators know, with the file's values.
                size.id = sizes[same->second].id;
                sizes[same->second] = std::move(size);
            }
            else
            {
                byName.emplace(size.name.Lower(), sizes.size());
                sizes.push_back(std::move(size));
            }
        }
        if (std::ranges::none_of(sizes, &SubstrateSizeData::published))
            return R::LastPublished;
        // The catalogue that the file makes is judged whole, as a restore judges one.
        if (auto refused = ProblemWithSizesOn(model, sizes))
            return refuse(*refused, sizes.size() > MostSizes ? R::Full : R::Invalid);
        return R::Done;
    });
    if (result == R::Done)
        report.keptFactorySizes = std::move(kept);
    return result;
}

long SimulatedSizeCatalog::ExportSizeCatalog(const wxString& path, const std::vector<wxString>& names)
{
    Sizes sizes;
    GetSubstrateSizes(sizes);
    if (!names.empty())
    {
        Sizes chosen;
        for (const wxString& name : names)
        {
            const auto size = FindByNameOrKey(sizes, name);
            if (size == sizes.end())
                return R::NotFound;
            chosen.push_back(*size);
        }
        sizes = std::move(chosen);
    }
    // Ids are this server's own: a file's sizes take new ones where they are imported.
    for (SubstrateSizeData& size : sizes)
        size.id = 0;
    return WriteWholeFile(path.utf8_string(), SizeCatalogFile::Write(sizes)) ? R::Done : R::Unreadable;
}

long SimulatedSizeCatalog::FactoryReset()
{
    const Sizes factory = SizesOf(m_server.Data().Get(SizeDocument::Factory));
    if (factory.empty())
        return R::NotFound;
    return ChangeSizes("FactoryReset", SizesAdded, [&](Sizes& sizes) {
        sizes = factory;
        return R::Done;
    });
}

bool SimulatedSizeCatalog::IsHideUnPublishSizes() const
{
    const std::lock_guard lock(m_mutex);
    return m_hideUnpublished;
}

long SimulatedSizeCatalog::SetHideUnPublishSizes(bool hide)
{
    if (m_server.Features().IsSizeCatalogReadOnly())
        return R::ReadOnly;
    const bool changed = m_server.Change("SetHideUnPublishSizes", [&](Store& store) {
        Json::Value document = store.Get(SizeDocument::Catalog);
        document["hideUnpublished"] = hide;
        store.Put(SizeDocument::Catalog, document);
        return true;
    });
    if (!changed)
        return R::Refused;
    Load();
    return R::Done;
}

bool SimulatedSizeCatalog::IsSizeCatalogNameReadOnly() const
{
    return m_server.Has("SizeCatalogNameReadOnly");
}

ServerFeatureList* SimulatedSizeCatalog::GetServerFeatureList() const
{
    return &m_server.Features();
}
