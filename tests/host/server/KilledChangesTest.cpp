// Each work flow of several changes, made by another process that is killed midway: the store is opened again
// as the next start opens it, and must hold every change that was confirmed, each of them whole, nothing
// half, and take the same flow again.

#include "server/managers/backup/BackupArchive.h"
#include "server/managers/backup/BackupCategories.h"
#include "server/managers/backup/BackupRun.h"
#include "server/managers/backup/ClientFolders.h"
#include "server/managers/backup/RestoreJournal.h"
#include "server/managers/RunDrafts.h"
#include "server/managers/controlbars/BarFile.h"
#include "server/managers/controlbars/BarSet.h"
#include "server/managers/controlbars/SimulatedControlBars.h"
#include "server/managers/fonts/SimulatedFonts.h"
#include "server/managers/profiles/ProfileCatalog.h"
#include "server/managers/profiles/SimulatedProfilesManager.h"
#include "server/managers/sizes/SimulatedSizeCatalog.h"
#include "server/managers/sizes/SizeCatalogFile.h"
#include "server/managers/spotcolors/SimulatedSpotColors.h"
#include "server/managers/spotcolors/SpotColorDocuments.h"
#include "server/managers/users/SimulatedUsers.h"
#include "server/managers/workflows/SimulatedJobPresets.h"
#include "server/managers/workflows/SimulatedVirtualPrinters.h"
#include "support/Fixtures.h"
#include "support/FontSamples.h"
#include "support/BackupBundle.h"
#include "support/OtherCopy.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/framework/Files.h>

#include <json/writer.h>

#include <lcms2.h>

#include <csignal>
#include <sstream>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;
using Steps = std::set<int>;

/// What every step names itself by: "Killed-<step>".
constexpr auto Prefix = "Killed-";

wxString NameOf(int step)
{
    return wxString::Format("%s%d", Prefix, step);
}

/// The step that a name of NameOf() stands for; nothing for any other name.
std::optional<int> StepOf(const wxString& name)
{
    long step = 0;
    if (!name.StartsWith(Prefix) || !name.Mid(std::string_view(Prefix).size()).ToLong(&step))
        return std::nullopt;
    return static_cast<int>(step);
}

template <class Names>
Steps StepsOf(const Names& names)
{
    Steps steps;
    for (const auto& name : names)
    {
        const auto step = StepOf(name);
        if (step && !steps.insert(*step).second)
            ADD_FAILURE() << "listed twice: " << name;
    }
    return steps;
}

/// Where a process keeps the files that its steps bring to the server: beside the server's own file, which
/// the killed process and the test share.
fs::path StepFile(const HalvoServer& server, int step, const char* extension)
{
    const fs::path folder = server.File().parent_path() / "steps";
    fs::create_directories(folder);
    return folder / (NameOf(step).utf8_string() + extension);
}

/// Bytes of a length of its own for each step, so that one step's file is never taken for another's.
std::string Filling(int step)
{
    return std::string(256 * 1024 + step, static_cast<char>('a' + step % 26));
}

// The flows, a step at a time. Each step makes its change through the manager as the page does, and answers
// whether the server confirmed it; each `held` gives the steps that a server holds, having checked that each
// is whole.

std::string FontBytes(int step)
{
    const std::string name = NameOf(step).utf8_string();
    return test::WholeTextFont(name, Filling(step));
}

bool AddFont(HalvoServer& server, int step)
{
    const fs::path path = StepFile(server, step, ".pfa");
    if (!WriteWholeFile(path, FontBytes(step)))
        return false;
    auto& fonts = server.Get<SimulatedFonts>();
    AddFontHandle handle;
    if (fonts.AddFont(FONT_FORMAT_POSTSCRIPT, wxString::FromUTF8(path.string()), handle) != 0)
        return false;
    server.Flush();
    return fonts.HasAddedFont(handle);
}

Steps HeldFonts(HalvoServer& server)
{
    auto& fonts = server.Get<SimulatedFonts>();
    fonts.Initialize(nullptr, nullptr);
    std::vector<wxString> names;
    for (const stFontType& font : fonts.GetFonts(PS_FONT))
        names.push_back(font.name);
    const Steps listed = StepsOf(names);
    for (const int step : listed)
        EXPECT_EQ(server.Data().GetBlob(SimulatedFonts::FileKey(PS_FONT, NameOf(step))), FontBytes(step))
            << step;
    // A file without its entry would stand in the way of a later upload of that name.
    std::vector<wxString> files;
    const std::string folder = SimulatedFonts::FileKey(PS_FONT, {});
    for (const std::string& key : server.Data().Keys(folder))
        files.push_back(wxString::FromUTF8(key.substr(folder.size())));
    EXPECT_EQ(StepsOf(files), listed);
    return listed;
}

std::string EpsBytes(int step)
{
    return "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 72 " + std::to_string(step + 1) + "\n" +
           Filling(step);
}

bool ImportBar(HalvoServer& server, int step)
{
    auto& bars = server.Get<SimulatedControlBars>();
    bars.Initialize(nullptr, nullptr);
    BarFile file;
    if (bars.GetBarInfo("Standard", file.bar.details) != 0)
        return false;
    file.bar.details.m_name = NameOf(step);
    file.bar.details.m_epsInfo.m_type = "CUSTOM";
    file.bar.details.m_epsInfo.m_fileName = NameOf(step) + ".eps";
    file.eps = EpsBytes(step);
    const fs::path path = StepFile(server, step, ".cbar");
    return WriteBarFile(path, file) &&
           bars.ImportControlBar(wxString::FromUTF8(path.string())) == ControlBarManager::Imported &&
           bars.SaveSession() == 0;
}

Steps HeldBars(HalvoServer& server)
{
    const BarServerKind kind = BarServerKindOf(server);
    auto& bars = server.Get<SimulatedControlBars>();
    bars.Initialize(nullptr, nullptr);
    const Steps listed = StepsOf(bars.GetBarNames());
    std::vector<wxString> documents;
    const std::string folder = BarDocumentKey(kind) + "/bar/";
    for (const std::string& key : server.Data().Keys(folder))
        documents.push_back(wxString::FromUTF8(key.substr(folder.size())));
    EXPECT_EQ(StepsOf(documents), listed);
    EXPECT_EQ(StepsOf(ReadBarSet(server.Data(), kind).Names()), listed);
    for (const int step : listed)
        EXPECT_EQ(server.Data().GetBlob(EpsKey(kind, NameOf(step))), EpsBytes(step)) << step;
    // Nor is a bar's file kept without its bar.
    std::vector<wxString> files;
    const std::string epsFolder = EpsKey(kind, {});
    for (const std::string& key : server.Data().Keys(epsFolder))
        files.push_back(wxString::FromUTF8(key.substr(epsFolder.size())));
    EXPECT_EQ(StepsOf(files), listed);
    return listed;
}

/// The bars that the test made for the delete to take away, each by ImportBar().
Steps preparedBars;

void PrepareBars(HalvoServer& server, int first, int end)
{
    for (int step = first; step < end; ++step)
    {
        ASSERT_TRUE(ImportBar(server, step)) << step;
        preparedBars.insert(step);
    }
}

/// As the page deletes the bars selected: each, and then the save of it, in turn.
bool DeleteBar(HalvoServer& server, int step)
{
    auto& bars = server.Get<SimulatedControlBars>();
    bars.Initialize(nullptr, nullptr);
    return bars.DeleteControlBar(NameOf(step)) == 0 && bars.SaveSession() == 0;
}

/// The steps whose bar is gone; those still there are whole.
Steps DeletedBars(HalvoServer& server)
{
    const Steps held = HeldBars(server);
    Steps deleted;
    std::ranges::set_difference(preparedBars, held, std::inserter(deleted, deleted.end()));
    return deleted;
}

bool ImportSizes(HalvoServer& server, int step)
{
    SubstrateSizeData size;
    size.name = NameOf(step);
    size.dimensions = wxString::Format("%d 792", 300 + step % 100);
    size.feedEdge = "LongEdge";
    size.custom = true;
    const fs::path path = StepFile(server, step, ".json");
    auto& catalogue = server.Get<SimulatedSizeCatalog>();
    catalogue.Initialize(nullptr, nullptr);
    return WriteWholeFile(path, SizeCatalogFile::Write({size})) &&
           catalogue.ImportSizeCatalog(wxString::FromUTF8(path.string())) == 0;
}

Steps HeldSizes(HalvoServer& server)
{
    auto& catalogue = server.Get<SimulatedSizeCatalog>();
    catalogue.Initialize(nullptr, nullptr);
    std::vector<SubstrateSizeData> sizes;
    catalogue.GetSubstrateSizes(sizes);
    std::vector<wxString> names;
    for (const SubstrateSizeData& size : sizes)
    {
        names.push_back(size.name);
        if (const auto step = StepOf(size.name))
        {
            EXPECT_EQ(size.dimensions, wxString::Format("%d 792", 300 + *step % 100));
        }
    }
    return StepsOf(names);
}

/// The profile's file; the profile is closed.
std::string BytesOf(cmsHPROFILE profile)
{
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    std::string bytes(size, '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

/// A named-colour profile of three colours, "<group> 1" to "<group> 3".
std::string NamedColours(int step)
{
    cmsHPROFILE profile = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(profile, 2.1);
    cmsSetDeviceClass(profile, cmsSigNamedColorClass);
    cmsSetColorSpace(profile, cmsSigCmykData);
    cmsSetPCS(profile, cmsSigLabData);
    cmsNAMEDCOLORLIST* list = cmsAllocNamedColorList(nullptr, 3, 4, "", "");
    cmsUInt16Number inks[cmsMAXCHANNELS] = {};
    for (int colour = 1; colour <= 3; ++colour)
    {
        cmsUInt16Number pcs[3] = {static_cast<cmsUInt16Number>(0x1000 * colour), 0x8000, 0x8000};
        const std::string name = (NameOf(step) + wxString::Format(" %d", colour)).utf8_string();
        cmsAppendNamedColor(list, name.c_str(), pcs, inks);
    }
    cmsWriteTag(profile, cmsSigNamedColor2Tag, list);
    cmsFreeNamedColorList(list);
    return BytesOf(profile);
}

bool ImportSpotGroup(HalvoServer& server, int step)
{
    const fs::path path = StepFile(server, step, ".icc");
    auto& colours = server.Get<SimulatedSpotColors>();
    colours.Initialize(nullptr, nullptr);
    wxString group;
    return WriteWholeFile(path, NamedColours(step)) &&
           colours.ImportProfile(enumProfileType::SpotColorGroup, NameOf(step), path.filename().string(),
                                 wxString::FromUTF8(path.string()), -1, group) == 0;
}

Steps HeldSpotGroups(HalvoServer& server)
{
    auto& colours = server.Get<SimulatedSpotColors>();
    colours.Initialize(nullptr, nullptr);
    std::vector<wxString> names;
    const Json::Value groups = server.Data().Get(SpotDocuments::GroupsKey(false));
    for (const Json::Value& group : groups["groups"])
        names.push_back(TextOf(group["name"]));
    const Steps held = StepsOf(names);
    for (const int step : held)
    {
        SpotColorsManager::SwatchList list;
        EXPECT_EQ(colours.GetAllColorSwatches({}, colours.GetProfileIdFromName(NameOf(step)), list), 0);
        std::vector<wxString> swatches;
        for (const stSwatch* swatch : list)
            swatches.push_back(swatch->name);
        colours.ReleaseAllColorSwatches(list);
        EXPECT_THAT(swatches,
                    testing::ElementsAre(NameOf(step) + " 1", NameOf(step) + " 2", NameOf(step) + " 3"));
    }
    return held;
}

std::string RgbProfile(int step)
{
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    cmsMLU* description = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(description, "en", "US", NameOf(step).utf8_string().c_str());
    cmsWriteTag(profile, cmsSigProfileDescriptionTag, description);
    cmsMLUfree(description);
    return BytesOf(profile);
}

bool ImportProfile(HalvoServer& server, int step)
{
    const fs::path path = StepFile(server, step, ".icc");
    auto& profiles = server.Get<SimulatedProfilesManager>();
    stProfile* imported = nullptr;
    return WriteWholeFile(path, RgbProfile(step)) &&
           profiles.ImportProfile(enumProfileType::RGBSource, NameOf(step), path.filename().string(),
                                  wxString::FromUTF8(path.string()), &imported) == 0;
}

Steps HeldProfiles(HalvoServer& server)
{
    auto& profiles = server.Get<SimulatedProfilesManager>();
    profiles.Initialize(nullptr, nullptr);
    std::vector<wxString> names;
    const auto* listed = profiles.GetProfiles(enumProfileType::RGBSource);
    if (!listed)
        return {};
    for (const stProfile* profile : *listed)
    {
        if (!StepOf(profile->description))
            continue;
        names.push_back(profile->description);
        // The profile's own file, which the step wrote before it imported it (a profile is stamped with the
        // time).
        EXPECT_EQ(server.Data().GetBlob(ProfileFileKey(profile->id)),
                  ReadWholeFile(StepFile(server, *StepOf(profile->description), ".icc")))
            << profile->description;
    }
    return StepsOf(names);
}

VirtualPrinterData Printer(int step)
{
    VirtualPrinterData printer(NameOf(step), nullptr, enumJobQueue::VirtualPrinter, false);
    printer.SetQueueType("Print and Hold");
    printer.SetSettings({"Copies"}, {wxString::Format("%d", step + 1)}, {}, true);
    return printer;
}

bool AddPrinter(HalvoServer& server, int step)
{
    auto& printers = server.Get<SimulatedVirtualPrinters>();
    printers.Initialize(nullptr, nullptr);
    return printers.AddVirtualPrinter(Printer(step)) == 0;
}

Steps HeldPrinters(HalvoServer& server)
{
    auto& printers = server.Get<SimulatedVirtualPrinters>();
    printers.Initialize(nullptr, nullptr);
    std::vector<wxString> names;
    for (const auto& printer : printers.GetVirtualPrinterList())
        names.push_back(printer->GetName());
    return StepsOf(names);
}

bool SavePreset(HalvoServer& server, int step)
{
    auto& presets = server.Get<SimulatedServerPresets>();
    presets.Initialize(nullptr, nullptr);
    const JobPreset preset{NameOf(step), {{"Copies", wxString::Format("%d", step + 1)}}, {}};
    // Made, then saved again as the editor does with a changed setting.
    JobPreset changed = preset;
    changed.properties.front().second = wxString::Format("%d", step + 2);
    return presets.CreatePreset(preset) == 0 && presets.UpdatePreset(changed, preset) == 0;
}

Steps HeldPresets(HalvoServer& server)
{
    auto& presets = server.Get<SimulatedServerPresets>();
    presets.Initialize(nullptr, nullptr);
    std::vector<wxString> names;
    for (const JobPreset& preset : presets.GetPresets())
        names.push_back(preset.name);
    return StepsOf(names);
}

bool AddPrintingGroup(HalvoServer& server, int step)
{
    auto& users = server.Get<SimulatedUsers>();
    users.Initialize(nullptr, nullptr);
    return users.AddPrintingGroup(NameOf(step), wxString::Format("secret %d", step)) == 0;
}

Steps HeldPrintingGroups(HalvoServer& server)
{
    auto& users = server.Get<SimulatedUsers>();
    users.Initialize(nullptr, nullptr);
    wxArrayString names;
    EXPECT_EQ(users.GetPrintingGroups(names), 0);
    return StepsOf(names);
}

struct KilledFlow
{
    const char* name;
    std::function<bool(HalvoServer&, int)> step;
    std::function<Steps(HalvoServer&)> held;
    /// Makes what the steps from `first` to `end` need on the server beforehand, where they need anything.
    std::function<void(HalvoServer&, int first, int end)> prepare = {};
};

const KilledFlow Flows[] = {
    {"font-upload", AddFont, HeldFonts},
    {"control-bar-import", ImportBar, HeldBars},
    {"control-bar-delete", DeleteBar, DeletedBars, PrepareBars},
    {"size-catalog-import", ImportSizes, HeldSizes},
    {"named-colour-import", ImportSpotGroup, HeldSpotGroups},
    {"profile-import", ImportProfile, HeldProfiles},
    {"new-virtual-printer", AddPrinter, HeldPrinters},
    {"job-preset-save", SavePreset, HeldPresets},
    {"new-printing-group", AddPrintingGroup, HeldPrintingGroups},
};

/// The steps that a killed process makes before the one in which it is killed.
constexpr int StepsBefore = 2;
/// The most that it tries; it is killed long before, unless a step changes nothing.
constexpr int MostSteps = 20;
/// Tells the other process its first step and the change of the step after StepsBefore at which it dies.
constexpr auto KillAt = "ORVANE_TEST_KILL_AT";

/// In the other process: the flow's steps one after another, each that the server confirms told by its
/// number.
const auto Registered = [] {
    std::vector<test::OtherProcessWork> works;
    for (const KilledFlow& flow : Flows)
    {
        works.emplace_back(flow.name, [&flow](test::OtherCopy& copy, std::ostream& confirmed) {
            int first = 0, change = 0;
            const char* at = getenv(KillAt);
            std::istringstream(at ? at : "") >> first >> change;
            for (int step = first; step < first + MostSteps; ++step)
            {
                if (step == first + StepsBefore)
                    copy.Server().GetFaults().KillAtChange(change);
                if (flow.step(copy.Server(), step))
                    confirmed << step << std::endl;
            }
        });
    }
    return works;
}();

using KilledChanges = test::ServerTest;

/// Runs the flow in another process on the server's file, from step `first`, until it is killed as it asks
/// for the change `change` of step first + StepsBefore (0 for its first). Gives the steps that it confirmed.
Steps RunKilled(const fs::path& file, const KilledFlow& flow, int first, int change)
{
    const TemporaryFolder folder;
    const fs::path output = folder.Path() / "confirmed";
    setenv(KillAt, (std::to_string(first) + ' ' + std::to_string(change)).c_str(), 1);
    const pid_t other = test::StartOtherProcess(file, flow.name, output);
    int status = 0;
    waitpid(other, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "it ended without being killed: " << ReadWholeFile(output.string() + ".errors").value_or("");
    Steps confirmed;
    std::istringstream lines(ReadWholeFile(output).value_or(""));
    for (int step = 0; lines >> step;)
        confirmed.insert(step);
    return confirmed;
}

TEST_F(KilledChanges, AKillAtAnyChangeOfAFlowLeavesEachConfirmedStepWholeAndTheFlowGoesOn)
{
    // Killed at each change of a step in turn, until a step is whole before the kill.
    constexpr int MostChanges = 8;
    for (const KilledFlow& flow : Flows)
    {
        Steps expected;
        for (int change = 0;; ++change)
        {
            SCOPED_TRACE(std::string(flow.name) + ", killed at change " + std::to_string(change));
            const int first = change * 100, killed = first + StepsBefore;
            if (flow.prepare)
            {
                // Every step that the killed process and the next attempt may take.
                flow.prepare(Connect(), first, first + MostSteps + 2);
            }
            const Steps confirmed = RunKilled(Connect().File(), flow, first, change);
            Steps made;
            for (int step = first; step < killed; ++step)
                made.insert(step);
            ASSERT_TRUE(std::ranges::includes(confirmed, made));

            // As at the next start: the store is opened again, and the flow's manager reads what it holds. A
            // step that was not confirmed may be held as far as it went, if that much is whole.
            Restart();
            HalvoServer& server = Connect();
            const Steps held = flow.held(server);
            expected.insert(confirmed.begin(), confirmed.end());
            if (held.contains(killed))
                expected.insert(killed);
            EXPECT_EQ(held, expected);

            // The next attempt finds nothing in its way: the step that the kill broke off, and one after it.
            if (!held.contains(killed))
            {
                EXPECT_TRUE(flow.step(server, killed));
                expected.insert(killed);
            }
            EXPECT_TRUE(flow.step(server, killed + 1));
            expected.insert(killed + 1);
            EXPECT_EQ(flow.held(server), expected);
            if (confirmed.contains(killed))
                break;
            ASSERT_LT(change, MostChanges) << "the flow is never killed";
        }
    }
}

/// A client file of a restore, beside the server's file.
fs::path ClientFileOf(const HalvoServer& server)
{
    return server.File().parent_path() / "client.ini";
}

/// In the other process: a restore whose server part is committed, killed before its client file is in place.
const test::OtherProcessWork
    restoreKilledAfterItsCommit("restore-killed-after-its-commit", [](test::OtherCopy& copy, std::ostream&) {
        HalvoServer& server = copy.Server();
        RunDrafts run(RunRecordsOf(server.File()));
        std::vector<std::unique_ptr<ClientDraft>> drafts;
        drafts.push_back(std::make_unique<ClientDraft>(ClientFileOf(server), run.DraftBeside(ClientFileOf(server))));
        if (!drafts.front()->Write("restored") || !drafts.front()->Finish())
            return;
        const RestoreJournal journal(run, drafts);
        if (journal.IsWritten() && server.ChangeElsewhere([&](Store& store) {
                journal.Commit(store);
                return true;
            }))
            raise(SIGKILL);
    });

TEST_F(KilledChanges, TheNextStartPutsInPlaceTheClientFilesOfARestoreKilledAfterTheServersCommit)
{
    const fs::path file = Connect().File();
    ASSERT_TRUE(WriteWholeFile(ClientFileOf(Connect()), "as it was"));
    const TemporaryFolder folder;
    const pid_t other =
        test::StartOtherProcess(file, "restore-killed-after-its-commit", folder.Path() / "output");
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    ASSERT_TRUE(WIFSIGNALED(status)) << ReadWholeFile(folder.Path() / "output.errors").value_or("");
    EXPECT_EQ(ReadWholeFile(ClientFileOf(Connect())), "as it was");

    Restart();
    EXPECT_EQ(ReadWholeFile(ClientFileOf(Connect())), "restored");
    EXPECT_TRUE(RestoreJournalsOf(file).empty());
}

/// The server's colour setup, which a restore of the file of BundleOf() gives a cyan reduction of "42".
const BackupCategory& ColourSetup()
{
    return *BackupCategoryOf(64);
}

fs::path BundleOf(const HalvoServer& server)
{
    return server.File().parent_path() / "colours.hvb";
}

/// The device center's preferences file that the same restore gives "restored".
fs::path PreferenceFile()
{
    return fs::path(AppsUtils::GetInstance()->GetPreferenceDir({}).utf8_string()) / "view.json";
}

/// Writes at `file` a backup of the server's colour setup with a cyan reduction of `cyan`, and of the device
/// center's preferences files, each named with what it holds.
void WriteColourBundle(const HalvoServer& server, const fs::path& file, const std::string& cyan,
                       const std::map<std::string, std::string>& preferences)
{
    BackupWriter writer(file);
    for (const std::string& key : StoreKeysOf(server.Data(), ColourSetup()))
    {
        if (!server.Data().IsDocument(key))
        {
            ASSERT_TRUE(writer.Add(BackupEntryKind::Blob, ColourSetup().flag, key, *server.Data().GetBlob(key)));
            continue;
        }
        Json::Value document = server.Data().Get(key);
        if (key == "trapping")
            document["cyanReduction"] = cyan;
        ASSERT_TRUE(writer.Add(BackupEntryKind::Document, ColourSetup().flag, key,
                               Json::writeString(Json::StreamWriterBuilder(), document)));
    }
    for (const auto& [name, bytes] : preferences)
        ASSERT_TRUE(writer.Add(BackupEntryKind::ClientFile, BackupBundle::ClientSettings,
                               "Device Center Preferences/" + name, bytes));
    BackupHeader header;
    header.mask = ColourSetup().flag | BackupBundle::ClientSettings;
    header.itemCount = 2;
    header.server = server.Name().utf8_string();
    ASSERT_TRUE(writer.Commit(header));
}

/// In the other process: that restore, killed as it asks the server for its commit.
const test::OtherProcessWork
    restoreKilledAtItsCommit("restore-killed-at-its-commit", [](test::OtherCopy& copy, std::ostream&) {
        HalvoServer& server = copy.Server();
        server.GetFaults().KillAtChange(0);
        BackupRun::Run(server,
                       {.backup = false,
                        .mask = ColourSetup().flag | BackupBundle::ClientSettings,
                        .file = BundleOf(server),
                        .userLevel = UserLevel::Administrator},
                       {}, [](std::chrono::milliseconds) { return true; });
    });

TEST_F(KilledChanges, ARestoreKilledAtItsCommitLeavesTheServerAndTheClientAsTheyWereAtTheNextStart)
{
    HalvoServer& server = Connect();
    const Json::Value trapping = server.Data().Get("trapping");
    ASSERT_NE(trapping["cyanReduction"], "42");
    fs::create_directories(PreferenceFile().parent_path());
    ASSERT_TRUE(WriteWholeFile(PreferenceFile(), "as it was"));
    WriteColourBundle(server, BundleOf(server), "42", {{"view.json", "restored"}});

    const TemporaryFolder folder;
    const pid_t other =
        test::StartOtherProcess(server.File(), "restore-killed-at-its-commit", folder.Path() / "output");
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    ASSERT_TRUE(WIFSIGNALED(status)) << ReadWholeFile(folder.Path() / "output.errors").value_or("");
    // Killed with the client's file written beside its target, and the journal naming it.
    ASSERT_EQ(RestoreJournalsOf(server.File()).size(), 1u);

    Restart();
    EXPECT_EQ(Connect().Data().Get("trapping"), trapping);
    EXPECT_EQ(ReadWholeFile(PreferenceFile()), "as it was");
    EXPECT_TRUE(RestoreJournalsOf(Connect().File()).empty());
    for (const auto& entry : fs::directory_iterator(PreferenceFile().parent_path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".draft-")) << entry.path();

    // Not killed, the same restore makes both new.
    BackupRun::Run(Connect(),
                   {.backup = false,
                    .mask = ColourSetup().flag | BackupBundle::ClientSettings,
                    .file = BundleOf(Connect()),
                    .userLevel = UserLevel::Administrator},
                   {}, [](std::chrono::milliseconds) { return true; });
    EXPECT_EQ(Connect().Data().Get("trapping")["cyanReduction"], "42");
    EXPECT_EQ(ReadWholeFile(PreferenceFile()), "restored");
}

/// Where the first of two restores waits at its first step, until the test opens it: a named pipe.
constexpr auto FirstRestoreGate = "ORVANE_TEST_RESTORE_GATE";
/// How the first of two restores ends: "at-commit" or "after-commit" for a kill there, or anything else.
constexpr auto FirstRestoreEnd = "ORVANE_TEST_RESTORE_END";

fs::path FirstBundle(const HalvoServer& server)
{
    return server.File().parent_path() / "first.hvb";
}

fs::path SecondBundle(const HalvoServer& server)
{
    return server.File().parent_path() / "second.hvb";
}

BackupOrder RestoreOrder(const fs::path& bundle)
{
    return {.backup = false,
            .mask = ColourSetup().flag | BackupBundle::ClientSettings,
            .file = bundle,
            .userLevel = UserLevel::Administrator};
}

/// In the other process: the first of two restores of one server. It tells "waiting" as it comes to its first
/// step and waits there at the gate, then goes on, to be killed as the test has it or to tell how it ended.
const test::OtherProcessWork firstOfTwoRestores("first-of-two-restores", [](test::OtherCopy& copy, std::ostream& told) {
    HalvoServer& server = copy.Server();
    const std::string end = getenv(FirstRestoreEnd);
    if (end == "at-commit")
        server.GetFaults().KillAtChange(0);
    else if (end == "after-commit")
        server.GetFaults().KillAfterCommit(0);
    const fs::path gate = getenv(FirstRestoreGate);
    BackupCallbacks callbacks;
    callbacks.progress = [](_BR_STATUS status, float percent, unsigned int failed, void* user) {
        if (percent >= 100.0f)
            *static_cast<std::ostream*>(user) << "ended " << status << ' ' << failed << std::endl;
    };
    callbacks.user = &told;
    bool waited = false;
    BackupRun::Run(server, RestoreOrder(FirstBundle(server)), callbacks, [&](std::chrono::milliseconds) {
        if (!std::exchange(waited, true))
        {
            told << "waiting" << std::endl;
            // Opened once the test opens it to write.
            const Descriptor opened(open(gate.c_str(), O_RDONLY | O_CLOEXEC));
        }
        return true;
    });
});

TEST_F(KilledChanges, TwoRestoresOfOneServerRunOneAfterTheOtherAndTheNextStartFinishesWhatTheServerTook)
{
    const struct
    {
        const char* firstEnds; ///< where the first is killed
        std::string firstTold; ///< what the first told of its end, if it was not killed
        std::string firstsOwn; ///< what the preferences file that only the first restores then holds
    } cases[] = {
        {"at-commit", "", "as it was"},
        {"after-commit", "", "first"},
        {"nowhere", "ended 0 0\n", "first"},
    };
    for (const auto& [firstEnds, firstTold, firstsOwn] : cases)
    {
        SCOPED_TRACE(firstEnds);
        Restart();
        HalvoServer& server = Connect();
        const fs::path firstsFile = PreferenceFile().parent_path() / "first.json";
        fs::create_directories(PreferenceFile().parent_path());
        for (const fs::path& file : {PreferenceFile(), firstsFile})
            ASSERT_TRUE(WriteWholeFile(file, "as it was"));
        WriteColourBundle(server, FirstBundle(server), "41", {{"view.json", "first"}, {"first.json", "first"}});
        WriteColourBundle(server, SecondBundle(server), "42", {{"view.json", "second"}});

        const TemporaryFolder folder;
        const fs::path gate = folder.Path() / "gate", output = folder.Path() / "output";
        ASSERT_EQ(mkfifo(gate.c_str(), 0600), 0);
        setenv(FirstRestoreGate, gate.c_str(), 1);
        setenv(FirstRestoreEnd, firstEnds, 1);
        const pid_t first = test::StartOtherProcess(server.File(), "first-of-two-restores", output);
        ASSERT_TRUE(test::WaitUntil([&] { return ReadWholeFile(output).value_or("") == "waiting\n"; }))
            << ReadWholeFile(output.string() + ".errors").value_or("");

        // The second starts while the first is under way, and then the first goes on.
        test::ProgressLog second;
        auto run = std::make_unique<BackupRun>(server, RestoreOrder(SecondBundle(server)),
                                               BackupCallbacks{.progress = test::ProgressLog::Report, .user = &second});
        {
            const Descriptor opened(open(gate.c_str(), O_WRONLY | O_CLOEXEC));
            ASSERT_TRUE(opened.IsOpen());
        }
        int status = 0;
        ASSERT_TRUE(test::WaitUntil([&] { return waitpid(first, &status, WNOHANG) == first; }));
        EXPECT_EQ(WIFSIGNALED(status), firstTold.empty()) << ReadWholeFile(output.string() + ".errors").value_or("");
        EXPECT_EQ(ReadWholeFile(output), "waiting\n" + firstTold);
        ASSERT_TRUE(test::WaitUntil([&] { return run->HasEnded(); }));
        run.reset();
        EXPECT_EQ(second.status, BR_STATUS_DONE);
        EXPECT_EQ(second.failed, 0u);

        // The second is whole, over what was kept of the first; and so it is at the next start.
        for (const bool restarted : {false, true})
        {
            SCOPED_TRACE(restarted ? "at the next start" : "as the second ends");
            if (restarted)
                Restart();
            EXPECT_EQ(Connect().Data().Get("trapping")["cyanReduction"].asString(), "42");
            EXPECT_EQ(ReadWholeFile(PreferenceFile()), "second");
            EXPECT_EQ(ReadWholeFile(firstsFile), firstsOwn);
            EXPECT_TRUE(RestoreJournalsOf(Connect().File()).empty());
            for (const auto& entry : fs::directory_iterator(PreferenceFile().parent_path()))
                EXPECT_FALSE(entry.path().filename().string().starts_with(".draft-")) << entry.path();
        }
    }
}

/// The operator's folder of backups, beside the server's file.
fs::path BackupFolder(const HalvoServer& server)
{
    return server.File().parent_path() / "backups";
}

/// Goes on until its `calls`th call, at which the process is killed.
std::function<bool(std::chrono::milliseconds)> KilledAtCall(int calls)
{
    return [calls, call = 0](std::chrono::milliseconds) mutable {
        if (++call == calls)
            raise(SIGKILL);
        return true;
    };
}

/// In the other process: a restore of two client files, killed as it goes to the second, before its journal.
const test::OtherProcessWork
    restoreKilledBeforeItsJournal("restore-killed-before-its-journal", [](test::OtherCopy& copy, std::ostream&) {
        BackupRun::Run(copy.Server(),
                       {.backup = false,
                        .mask = BackupBundle::ClientSettings,
                        .file = BundleOf(copy.Server()),
                        .userLevel = UserLevel::Administrator},
                       {}, KilledAtCall(2));
    });

/// In the other process: a backup of the colour setup, killed once it has written two entries.
const test::OtherProcessWork backupKilledMidway("backup-killed-midway", [](test::OtherCopy& copy, std::ostream&) {
    BackupRun::Run(copy.Server(),
                   {.backup = true,
                    .mask = ColourSetup().flag,
                    .file = BackupFolder(copy.Server()) / "tuesday.hvb",
                    .userLevel = UserLevel::Administrator},
                   {}, KilledAtCall(3));
});

TEST_F(KilledChanges, TheNextStartRemovesWhatAKilledRestoreOrBackupLeftAndNothingElse)
{
    HalvoServer& server = Connect();
    const fs::path preferences = PreferenceFile().parent_path(), backups = BackupFolder(server), file = server.File();
    fs::create_directories(preferences);
    fs::create_directories(backups);
    // The operator's own files in both folders.
    const std::vector<fs::path> kept = {PreferenceFile(), preferences / ".draft-notes", backups / "monday.hvb"};
    for (const fs::path& file : kept)
        ASSERT_TRUE(WriteWholeFile(file, "the operator's"));
    {
        BackupWriter writer(BundleOf(server));
        for (const char* file : {"view.json", "columns.json"})
            ASSERT_TRUE(writer.Add(BackupEntryKind::ClientFile, BackupBundle::ClientSettings,
                                   std::string("Device Center Preferences/") + file, "restored"));
        BackupHeader header;
        header.mask = BackupBundle::ClientSettings;
        header.itemCount = 1;
        header.server = server.Name().utf8_string();
        ASSERT_TRUE(writer.Commit(header));
    }
    const auto names = [&](const fs::path& folder) {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder))
            found.insert(entry.path().filename().string());
        return found;
    };
    const std::set<std::string> settingsBefore = names(preferences), backupsBefore = names(backups);

    const TemporaryFolder output;
    for (const char* work : {"restore-killed-before-its-journal", "backup-killed-midway"})
    {
        SCOPED_TRACE(work);
        const pid_t other = test::StartOtherProcess(file, work, output.Path() / "output");
        int status = 0;
        ASSERT_EQ(waitpid(other, &status, 0), other);
        ASSERT_TRUE(WIFSIGNALED(status)) << ReadWholeFile(output.Path() / "output.errors").value_or("");
        // It left its draft: a client file, or a backup begun.
        EXPECT_EQ(names(preferences).size() + names(backups).size(),
                  settingsBefore.size() + backupsBefore.size() + 1);
        EXPECT_TRUE(RestoreJournalsOf(file).empty());

        Restart();
        (void)Connect();
        EXPECT_EQ(names(preferences), settingsBefore);
        EXPECT_EQ(names(backups), backupsBefore);
        for (const fs::path& file : kept)
            EXPECT_EQ(ReadWholeFile(file), "the operator's") << file;
    }
}

/// Where the export of the bars writes, beside the server's file; its files are named for them.
fs::path ExportFolder(const HalvoServer& server)
{
    return server.File().parent_path() / "exported";
}

const std::pair<const char*, const char*> Exported[] = {{"Standard", "Standard.cbar"}, {"Standard", "Copy.cbar"}};

/// In the other process: an export of two bars, as the manager makes it, killed once it has written both
/// files and before it has waited for the disk to take them.
const test::OtherProcessWork
    exportKilledBeforeTheDisk("bar-export-killed-before-the-disk", [](test::OtherCopy& copy, std::ostream&) {
        HalvoServer& server = copy.Server();
        auto& bars = server.Get<SimulatedControlBars>();
        bars.Initialize(nullptr, nullptr);
        RunDrafts run(ExportRecordsOf(server.File()));
        DurableFiles files(run.Namer());
        for (const auto& [name, file] : Exported)
        {
            BarFile bar;
            if (bars.GetBarInfo(name, bar.bar.details) != 0)
                return;
            WriteBarFile(files, ExportFolder(server) / file, bar);
        }
        raise(SIGKILL);
    });

TEST_F(KilledChanges, AnExportKilledBeforeTheDiskTookItLeavesTheOldFilesAndTheNextExportRemovesItsDraftsAndNoOneElses)
{
    HalvoServer& server = Connect();
    const fs::path folder = ExportFolder(server);
    fs::create_directories(folder);
    ASSERT_TRUE(WriteWholeFile(folder / "Standard.cbar", "as it was"));
    const TemporaryFolder output;
    const pid_t other =
        test::StartOtherProcess(server.File(), "bar-export-killed-before-the-disk", output.Path() / "output");
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    ASSERT_TRUE(WIFSIGNALED(status)) << ReadWholeFile(output.Path() / "output.errors").value_or("");

    // The operator finds the folder as it was: the old file whole, and no new one half written.
    const auto names = [&] {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder))
            found.insert(entry.path().filename().string());
        return found;
    };
    EXPECT_EQ(ReadWholeFile(folder / "Standard.cbar"), "as it was");
    std::set<std::string> left = names();
    ASSERT_EQ(left.erase("Standard.cbar"), 1u);
    ASSERT_EQ(left.size(), std::size(Exported));
    for (const std::string& draft : left)
        EXPECT_TRUE(draft.starts_with(".draft-run-")) << draft;

    // The operator's own files and a folder there, named as drafts of a process that has ended and of a run that
    // no record names, stay.
    const std::string ended = ".draft-" + std::to_string(other);
    const std::vector<fs::path> operators = {folder / (ended + "-1"), folder / (ended + "-2") / "inside",
                                             folder / ".draft-run-0123456789abcdef-1"};
    for (const fs::path& file : operators)
    {
        fs::create_directories(file.parent_path());
        ASSERT_TRUE(WriteWholeFile(file, "the operator's"));
    }

    // The next export puts both in place and takes away what the killed one left, and nothing else.
    auto& bars = server.Get<SimulatedControlBars>();
    bars.Initialize(nullptr, nullptr);
    wxArrayString barNames, paths;
    for (const auto& [name, file] : Exported)
    {
        barNames.push_back(name);
        paths.push_back(wxString::FromUTF8((folder / file).string()));
    }
    ASSERT_EQ(bars.ExportControlBar(barNames, paths), 0);
    EXPECT_EQ(names(), (std::set<std::string>{"Copy.cbar", "Standard.cbar", ended + "-1", ended + "-2",
                                              ".draft-run-0123456789abcdef-1"}));
    for (const fs::path& file : operators)
        EXPECT_EQ(ReadWholeFile(file), "the operator's") << file;
    for (const auto& [name, file] : Exported)
    {
        const BarFileRead read = ReadBarFile(folder / file);
        ASSERT_TRUE(read.file) << file;
        EXPECT_EQ(read.file->bar.details.m_name, name);
    }
}

} // namespace
