#include "server/managers/fonts/SimulatedFonts.h"

#include <orvane/framework/Files.h>
#include <orvane/framework/PlainTexts.h>
#include <orvane/managers/FontFiles.h>

#include <wx/filename.h>

#include <algorithm>
#include <cwctype>
#include <utility>

namespace
{

constexpr long Done = 0;
constexpr long Failed = -1;
constexpr float ReadShare = 90; ///< of the progress, once the file is read; storing the font is the rest

const char* MemberOf(enumFontType kind)
{
    return kind == PCL_FONT ? "PCL" : "PostScript";
}

enumFontType KindOf(enumFontFormatType format)
{
    return format == FONT_FORMAT_POSTSCRIPT || format == FONT_FORMAT_TRUETYPE ? PS_FONT : PCL_FONT;
}

Json::Value EntryOf(const stFontType& font)
{
    Json::Value entry;
    entry["Name"] = JsonOf(font.name);
    entry["Format"] = static_cast<int>(font.format);
    if (font.locked)
        entry["Locked"] = true;
    return entry;
}

/// The fonts in the order of their names, without regard to case; fonts of one name keep their order. Each
/// name is folded once, rather than once for each comparison.
Json::Value SortedByName(Json::Value& fonts, bool ascending)
{
    std::vector<std::pair<std::wstring, Json::Value*>> keyed;
    keyed.reserve(fonts.size());
    for (Json::Value& font : fonts)
    {
        std::wstring key = TextOf(std::as_const(font)["Name"]).ToStdWstring();
        for (wchar_t& c : key)
            c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
        keyed.emplace_back(std::move(key), &font);
    }
    std::ranges::stable_sort(keyed, [ascending](const auto& a, const auto& b) {
        return ascending ? a.first < b.first : b.first < a.first;
    });
    Json::Value sorted(Json::arrayValue);
    for (const auto& [key, font] : keyed)
        sorted.append(std::move(*font));
    return sorted;
}

} // namespace

SimulatedFonts::SimulatedFonts(HalvoServer& server) : SimulatedManager(server)
{
    // What another client adds, deletes, sorts or restores reaches the page as a change of the lists; its own
    // changes the page shows already.
    m_server.WatchElsewhere(Document, [this] {
        Load();
        Notify(nullptr);
    });
}

std::string SimulatedFonts::FileKey(enumFontType kind, const wxString& name)
{
    return std::string("font/") + MemberOf(kind) + '/' + name.utf8_string();
}

void SimulatedFonts::Load()
{
    Take(m_server.Data().Get(Document));
}

void SimulatedFonts::Take(const Json::Value& document)
{
    const auto read = [&](enumFontType kind) {
        List list;
        const Json::Value& fonts = document[MemberOf(kind)];
        list.fonts.reserve(fonts.size());
        for (const Json::Value& entry : fonts)
            list.fonts.push_back({TextOf(entry["Name"]),
                                  static_cast<enumFontFormatType>(entry.get("Format", FONT_FORMAT_POSTSCRIPT).asInt()),
                                  entry["Locked"].asBool() ? 1 : 0});
        const Json::Value& sort = document["Sort"][MemberOf(kind)];
        list.sorted = sort["Sorted"].asBool();
        list.ascending = sort.get("Ascending", true).asBool();
        return list;
    };
    List postScript = read(PS_FONT);
    List pcl = read(PCL_FONT);
    const std::lock_guard lock(m_mutex);
    m_postScript = std::move(postScript);
    m_pcl = std::move(pcl);
}

const SimulatedFonts::List& SimulatedFonts::ListOf(enumFontType kind) const
{
    return kind == PCL_FONT ? m_pcl : m_postScript;
}

std::vector<stFontType> SimulatedFonts::GetFonts(enumFontType kind) const
{
    const std::lock_guard lock(m_mutex);
    return ListOf(kind).fonts;
}

bool SimulatedFonts::GetFontInfo(enumFontType kind, const wxString& name, stFontType& font) const
{
    const std::lock_guard lock(m_mutex);
    const auto& fonts = ListOf(kind).fonts;
    const auto found = std::ranges::find(fonts, name, &stFontType::name);
    if (found == fonts.end())
        return false;
    font = *found;
    return true;
}

void SimulatedFonts::GetSortInfo(enumFontType kind, bool& sorted, bool& ascending) const
{
    const std::lock_guard lock(m_mutex);
    sorted = ListOf(kind).sorted;
    ascending = ListOf(kind).ascending;
}

long SimulatedFonts::SortFontList(enumFontType kind, bool ascending)
{
    Json::Value stored;
    const bool sorted = m_server.Change("SortFontList", [&](Store& store) {
        Json::Value document = store.Get(Document);
        Json::Value& fonts = document[MemberOf(kind)];
        fonts = SortedByName(fonts, ascending);
        document["Sort"][MemberOf(kind)]["Sorted"] = true;
        document["Sort"][MemberOf(kind)]["Ascending"] = ascending;
        store.Put(Document, document);
        stored = std::move(document);
        return true;
    });
    // The lists are read from what was just stored, rather than from the store once more.
    if (sorted)
        Take(stored);
    return sorted ? Done : Failed;
}

void SimulatedFonts::ReInitialize(enumFontType)
{
    Load();
}

long SimulatedFonts::DeleteFont(enumFontType kind, const wxString& name)
{
    stFontType font;
    if (!GetFontInfo(kind, name, font) || font.locked)
        return Failed;
    const bool deleted = m_server.Change("DeleteFont", [&](Store& store) {
        Json::Value document = store.Get(Document);
        Json::Value& fonts = document[MemberOf(kind)];
        for (Json::Value::ArrayIndex i = 0; i < fonts.size(); ++i)
        {
            if (TextOf(fonts[i]["Name"]) == name && !fonts[i]["Locked"].asBool())
            {
                Json::Value removed;
                fonts.removeIndex(i, &removed);
                store.Put(Document, document);
                store.Remove(FileKey(kind, name));
                return true;
            }
        }
        return false;
    });
    if (deleted)
        Load();
    return deleted ? Done : Failed;
}

bool SimulatedFonts::IsPCLSupported() const
{
    return m_server.Has("PCLFonts");
}

bool SimulatedFonts::IsBackupRestoreSupported() const
{
    return m_server.Has("BackupRestoreFonts");
}

long SimulatedFonts::AddFont(enumFontFormatType format, const wxString& path, AddFontHandle& handle)
{
    handle = std::make_shared<AddFontOperation>();
    const std::filesystem::path file = path.utf8_string();
    m_server.Post([=, this, operation = handle] {
        const FileRead read = ReadRegularFile(file, LargestFile);
        if (!read.bytes)
        {
            Finish(*operation, false, DescribeReadFailure(read, file, LargestFile));
            return;
        }
        operation->percent = ReadShare;
        Add(format, *read.bytes, path, *operation);
    });
    return Done;
}

void SimulatedFonts::Finish(AddFontOperation& operation, bool stored, const wxString& problem)
{
    {
        const std::lock_guard lock(operation.mutex);
        operation.problem = problem;
    }
    // In this order: whoever sees the whole percentage, or the end, also sees the answer.
    operation.stored = stored;
    operation.done = true;
    operation.percent = 100;
}

void SimulatedFonts::Add(enumFontFormatType format, const std::string& bytes, const wxString& path,
                         AddFontOperation& operation)
{
    const enumFontType kind = KindOf(format);
    const wxString fileName = wxFileName(path).GetFullName();
    // Only a whole font names the font it would replace, so a file that is none, or one cut short, never
    // stores over one.
    const FontFileCheck check = CheckFontFile(kind, bytes, fileName);
    if (!check.name)
    {
        Finish(operation, false, check.problem);
        return;
    }
    // What follows the font's end is not kept.
    const std::string_view whole = std::string_view(bytes).substr(0, check.length);

    const stFontType font{*check.name, format, 0};
    bool locked = false;
    const bool stored = m_server.Change("AddFont", [&](Store& store) {
        Json::Value document = store.Get(Document);
        Json::Value& fonts = document[MemberOf(kind)];
        for (Json::Value::ArrayIndex i = 0; i < fonts.size(); ++i)
        {
            if (TextOf(fonts[i]["Name"]) != font.name)
                continue;
            if (fonts[i]["Locked"].asBool())
            {
                locked = true;
                return false;
            }
            // The same font again: its newer file takes the place of the old.
            fonts[i] = EntryOf(font);
            store.Put(Document, document);
            store.PutBlob(FileKey(kind, font.name), whole);
            return true;
        }
        fonts.append(EntryOf(font));
        // A new font leaves the list in the order it was given, and no longer sorted.
        document["Sort"][MemberOf(kind)]["Sorted"] = false;
        store.Put(Document, document);
        store.PutBlob(FileKey(kind, font.name), whole);
        return true;
    });
    if (stored)
        Load();
    const wxString problem =
        stored   ? wxString()
        : locked ? wxString::Format(EnglishText("\"%s\" holds the font \"%s\", which came with the server and "
                                                "cannot be replaced."),
                                    fileName, font.name)
                 : wxString::Format(EnglishText("The server did not store the font in \"%s\"."), fileName);
    // The page tells the answer on another thread, so the answer says why the server refused the font.
    Finish(operation, stored, WithLastChangeFailure(problem));
}

long SimulatedFonts::GetAddFontProgress(const AddFontHandle& handle, float& percent, int& done) const
{
    if (!handle)
    {
        percent = 100;
        done = 1;
        return Failed;
    }
    percent = handle->percent;
    done = handle->done ? 1 : 0;
    return Done;
}

long SimulatedFonts::ReleaseAddFont(AddFontHandle& handle)
{
    handle.reset();
    return Done;
}

bool SimulatedFonts::HasAddedFont(const AddFontHandle& handle) const
{
    return handle && handle->stored;
}

wxString SimulatedFonts::GetAddFontProblem(const AddFontHandle& handle) const
{
    if (!handle || !handle->done)
        return {};
    const std::lock_guard lock(handle->mutex);
    return handle->problem;
}
