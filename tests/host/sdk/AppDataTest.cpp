/*
 * Checks how the library keeps its data on disk: settings, layouts, secrets, the log and JSON
 * documents. Many tests put a file in place first, often a damaged or hostile one, then call the
 * library and look at both the result and the file. Damaged settings must survive untouched,
 * because writing them anew would lose the encryption key that Crypt depends on. Layouts and
 * window states are replaceable, so there a wrong shape gives way to the next save.
 */
#include "support/Fixtures.h"
#include "support/HostileFiles.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/appdata/Crypt.h>
#include <orvane/appdata/JsonFile.h>
#include <orvane/appdata/JsonTexts.h>
#include <orvane/appdata/DateTime.h>
#include <orvane/appdata/JsonUtil.h>
#include <orvane/appdata/Logger.h>
#include <orvane/appdata/PreferencesManager.h>
#include <orvane/appdata/Settings.h>
#include <orvane/managers/AccountDataPreferences.h>
#include <orvane/managers/SpotColorsRegConfig.h>
#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>

#include <sys/stat.h>

#include <fstream>

namespace fs = std::filesystem;

namespace
{

// The permissions must be exactly 0600: one more bit, such as reading by the group, makes this
// false.
bool IsPrivate(const fs::path& file)
{
    return fs::status(file).permissions() == (fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Settings, KeyIsDrawnOnceAndKeptPrivate)
{
    const wxString key = Settings::Get().encryptionKey;
    EXPECT_THAT(key.utf8_string(), testing::MatchesRegex("[a-z0-9]{16}"));
    // Changes another setting, so that the file is written again and the key has a chance to get
    // lost.
    EXPECT_TRUE(Settings::Update([](HostSettings& settings) { settings.helpHost = "docs.example"; }));
    EXPECT_EQ(Settings::Get().encryptionKey, key);
    EXPECT_EQ(Settings::Get().helpHost, "docs.example");
    EXPECT_TRUE(IsPrivate(Installation::UserConfigDir() / "settings.json"));
}

TEST(Settings, DamagedFileIsNotOverwritten)
{
    const fs::path file = Installation::UserConfigDir() / "settings.json";
    // A comma is missing between the two members. The key can still be seen in the text, but it
    // must not be picked out of a broken file.
    const std::string damaged = R"({"encryptionKey": "0123456789abcdef" "helpHost": 1})";
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(WriteWholeFile(file, damaged));

    EXPECT_EQ(Settings::Get().encryptionKey, "");
    // Without a key there is nothing to encrypt with, so Write has to fail; drawing a new key
    // would replace the damaged file.
    EXPECT_FALSE(Crypt::Write((test::Home() / "secret").string(), "password"));
    EXPECT_EQ(ReadWholeFile(file), damaged);
}

TEST(Settings, FileThatCannotBeOpenedIsNotReplaced)
{
    const fs::path file = Installation::UserConfigDir() / "settings.json";
    fs::create_directories(file.parent_path());
    fs::remove(file);
    // The link's target does not exist, so opening fails although the name is taken. This must not
    // be mistaken for a first start without settings.
    fs::create_symlink(test::Home() / "unmounted/settings.json", file);

    EXPECT_EQ(Settings::Get().encryptionKey, "");
    // Looks at the link itself and does not follow it, so a regular file written in its place
    // would be noticed.
    EXPECT_TRUE(fs::is_symlink(file));
}

TEST(Settings, AnythingButASmallJsonObjectInTheFilesPlaceIsDamageAndNeverWaitedFor)
{
    const fs::path folder = test::Home() / "hostile";
    // The cast widens the shift: 2147483648 does not fit an int of 32 bits.
    std::vector<fs::path> cases = test::FilesThatAreNoSmallFile(folder, "{", std::uintmax_t(1) << 31);
    const auto write = [&](const char* name, const std::string& text) {
        EXPECT_TRUE(WriteWholeFile(folder / name, text));
        return folder / name;
    };
    // Several of these are well-formed JSON: a number and an array are refused for not being
    // objects, deep.json for its nesting and long.json for its 10 MiB. The last one gives its
    // length because it contains a NUL, at which a plain C string would end.
    cases.insert(cases.end(), {
        write("empty.json", ""),
        write("number.json", "5"),
        write("array.json", R"(["encryptionKey", "helpHost"])"),
        write("truncated.json", R"({"helpHost": "docs.exa)"),
        write("deep.json", "{\"helpHost\": " + std::string(10000, '[') + std::string(10000, ']') + "}"),
        write("long.json", "{\"helpHost\": \"" + std::string(10 << 20, 'x') + "\"}"),
        write("random.json", std::string("\x89\xff\x00{\xc3\x28", 7)),
    });
    for (const fs::path& path : cases)
    {
        const JsonFile file(path);
        EXPECT_TRUE(file.IsDamaged()) << path;
        wxString value = "kept";
        // A damaged file has no values to give, so Read must leave the caller's default alone.
        file.Read("helpHost", value);
        EXPECT_EQ(value, "kept") << path;
    }

    // A wrong type under a key, or a name that is not UTF-8, leaves that value as it was.
    const JsonFile mixed(write("mixed.json", "{\"helpHost\": {\"a\": 1}, \"flag\": \"yes\", \"name\": \"Gr\xfcn\"}"));
    // The file as a whole is a proper object. Wrong values are judged key by key in Read and do
    // not make it damaged.
    EXPECT_FALSE(mixed.IsDamaged());
    wxString host = "kept";
    bool flag = true;
    mixed.Read("helpHost", host);
    mixed.Read("flag", flag);
    EXPECT_EQ(host, "kept");
    EXPECT_TRUE(flag);

    // The settings themselves: a pipe in their place is neither waited for nor replaced.
    const fs::path settings = Installation::UserConfigDir() / "settings.json";
    fs::create_directories(settings.parent_path());
    fs::remove(settings);
    // Opening a pipe for reading normally blocks until someone opens it for writing, which nobody
    // does here, so a plain open would hang the test.
    ASSERT_EQ(mkfifo(settings.c_str(), 0600), 0);
    EXPECT_EQ(Settings::Get().encryptionKey, "");
    EXPECT_TRUE(fs::is_fifo(settings));
}

using UsersLayouts = test::GuiTest;

TEST_F(UsersLayouts, AFileOfTheWrongShapeAtAnyLevelGivesTheDefaultsAndIsWrittenAnew)
{
    // The user's own files: anyone may have edited them, so nothing in them may end the program.
    const fs::path folder = Installation::UserConfigDir();
    fs::create_directories(folder);
    const char* shapes[] = {
        R"({"AccountDataPreferences/192.0.2.10": 5, "Spot": 5, "key": 5})",
        R"({"AccountDataPreferences/192.0.2.10": {"Aurora": [5, "a", {"Name": "print status", "Width": "wide",
            "Format": {"a": 1}, "Position": [1], "Title": {"b": 2}}]},
            "Spot": [{"title": [1], "width": "wide", "format": 1e300}, 5],
            "key": {"X": "left", "Y": [1], "Width": {"a": 1}, "Height": 1e300}})",
        R"({"AccountDataPreferences/192.0.2.10": ["Aurora"], "Spot": {"a": 1}, "key": ["X", "Y"]})",
        R"({"AccountDataPreferences/192.0.2.10": {"Aurora": {"Name": 1}}, "Spot": [[1]], "key": "wide"})",
    };
    for (const char* shape : shapes)
    {
        // All three files get the same text, since each reader looks only under its own key. The
        // shapes go wrong at different depths, from the value itself down to single fields of a
        // column.
        for (const char* name : {"joblog-layouts.json", "spot-layouts.json", "window-states.json"})
            ASSERT_TRUE(WriteWholeFile(folder / name, std::string(shape)));

        AccountDataPreferences log("Aurora", "AccountDataPreferences/192.0.2.10");
        std::vector<LogsColumnInfo> columns;
        EXPECT_NO_THROW(log.LoadPreferences(columns)) << shape;
        // The outer macro catches an exception and the inner one checks the result, so both kinds
        // of failure are told with the shape.
        EXPECT_NO_THROW(EXPECT_TRUE(log.DeletePreferences(columns))) << shape;
        columns = {{"print status", 80, 0, 1, "Status", -1, ""}};
        EXPECT_NO_THROW(EXPECT_TRUE(log.SavePreferences(columns))) << shape;
        std::vector<LogsColumnInfo> loaded;
        log.LoadPreferences(loaded);
        // Exactly one column shows that saving replaced the broken entry and did not add to it.
        ASSERT_EQ(loaded.size(), 1u) << shape;
        EXPECT_EQ(loaded[0].title, "Status");

        const SpotColorsRegConfig spot("spot-layouts.json", "Spot");
        std::optional<std::vector<SCColumnInfo>> spotColumns;
        EXPECT_NO_THROW(spotColumns = spot.LoadColumnInfo()) << shape;

        const AppsUtils& utils = *AppsUtils::GetInstance();
        // Restoring comes first, while the file still has the wrong shape; saving then has to cope
        // with that same file.
        EXPECT_NO_THROW(utils.SetWindowState(&Frame(), "key", {300, 200})) << shape;
        EXPECT_NO_THROW(EXPECT_TRUE(utils.SaveWindowState(&Frame(), "key"))) << shape;
    }
}

TEST(Preferences, AreKept)
{
    // Starts from the current preferences and changes one field, so the others are handed back as
    // they were.
    Preferences preferences = CurrentPreferences();
    EXPECT_TRUE(wxFileExists(preferences.monitorProfilePath));
    preferences.measurementUnit = "Millimeters";
    ASSERT_TRUE(PreferencesManager::GetInstance()->SetCurrentPreferences(preferences));
    EXPECT_EQ(CurrentPreferences().measurementUnit, "Millimeters");
}

TEST(Crypt, FileIsSecretAndDamageIsNoticed)
{
    const std::string path = test::Home() / "secret";
    // The order matters: the file keeps the last secret, and the checks below look for its words
    // in the bytes.
    for (const char* secret : {"", "open sesame"})
    {
        ASSERT_TRUE(Crypt::Write(path, secret));
        // An empty secret must come back as an empty text, which differs from the missing value
        // that Read gives on failure.
        EXPECT_EQ(Crypt::Read(path), secret);
    }
    std::string bytes = ReadWholeFile(path).value();
    EXPECT_EQ(bytes.find("sesame"), std::string::npos);
    EXPECT_TRUE(IsPrivate(path));

    // Flips a single bit in the middle of the file. Read must refuse the whole file and not return
    // a slightly wrong password.
    bytes[bytes.size() / 2] ^= 1;
    ASSERT_TRUE(WriteWholeFile(path, bytes));
    EXPECT_FALSE(Crypt::Read(path));
}

TEST(Crypt, EveryByteSurvivesScramblingWithoutANul)
{
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // never end.
    for (int value = 0; value < 256; ++value)
    {
        // A run of 300 equal bytes puts each value at many positions, in case the scrambling
        // depends on the position.
        const std::string bytes(300, static_cast<char>(value));
        const std::string scrambled = Crypt::Scramble(bytes);
        ASSERT_EQ(scrambled.find('\0'), std::string::npos);
        ASSERT_EQ(Crypt::Unscramble(scrambled), bytes);
    }
}

TEST(Logger, RecordIsOneLineOfUtf8)
{
    // The line break inside the message must become a space, so that a record cannot be split or
    // faked by its contents. The wide character U+00FC has to arrive as the two bytes C3 BC.
    ORVANE_LOG(Error) << "Server " << wxString(L"M\u00FCnchen") << "\nfailed with " << -12;
    EXPECT_THAT(ReadWholeFile(LogFile()).value_or(""),
                testing::MatchesRegex(
                    ".* error AppDataTest.cpp:[0-9]+ TestBody: Server M\xC3\xBCnchen failed with -12\n"));
}

TEST(AppsUtils, ThePreferenceFoldersOfABackupStayInsideTheSettings)
{
    const AppsUtils& apps = *AppsUtils::GetInstance();
    const fs::path settings = Installation::UserConfigDir();
    const fs::path preferences = apps.GetPreferenceDir({}).utf8_string();
    // Works on the text of the paths alone, so the folders need not exist. For example,
    // /s/a/../../b becomes /b, which is ../b seen from /s and so outside; a path equal to outer
    // gives "." and counts as inside.
    const auto isInside = [](const fs::path& inner, const fs::path& outer) {
        const fs::path relative = inner.lexically_normal().lexically_relative(outer);
        return !relative.empty() && *relative.begin() != "..";
    };
    EXPECT_TRUE(isInside(preferences.parent_path(), settings));
    EXPECT_TRUE(isInside(preferences.parent_path().parent_path(), settings) ||
                preferences.parent_path().parent_path() == settings);

    const fs::path jobData = preferences.parent_path().parent_path() / "Qel" / "JPData";
    // Apart from the first, these names would lead elsewhere or vanish if they were joined to the
    // path as they are.
    for (const char* name : {"Aurora", "../../escape", "a/b", "..", ".", ""})
    {
        const fs::path presets = apps.GetJobPropertiesPresetsDir(wxString::FromUTF8(name)).utf8_string();
        EXPECT_EQ(presets.filename(), "Presets") << name;
        // Whatever the name, it must end up as one folder directly below jobData, so separators in
        // it may not make further levels.
        EXPECT_EQ(presets.parent_path().parent_path(), jobData) << name;
        // A plain ".." or "." is a single level too and would pass the check above, so both are
        // ruled out separately.
        EXPECT_NE(presets.parent_path().filename(), "..") << name;
        EXPECT_NE(presets.parent_path().filename(), ".") << name;
    }
    EXPECT_FALSE(isInside(apps.GetBackupListPreferenceDir().utf8_string(), settings));
    // The folder must exist once its path has been asked for.
    EXPECT_TRUE(fs::is_directory(apps.GetBackupListPreferenceDir().utf8_string()));
}

TEST(JsonUtil, DocumentsRoundTripAndDamageLeavesTheDocumentAlone)
{
    const wxString file = wxString::FromUTF8((test::Home() / "list.json").string());
    Json::Value written;
    written["Location0"] = "/backups/M\xC3\xBCnchen.hvb";
    // WriteJson and ReadJson return 0 on success and another number on failure.
    ASSERT_EQ(JsonUtil::WriteJson(file, written), 0);
    EXPECT_TRUE(IsPrivate(file.utf8_string()));
    Json::Value read;
    ASSERT_EQ(JsonUtil::ReadJson(file, read), 0);
    EXPECT_EQ(read, written);

    ASSERT_TRUE(WriteWholeFile(file.utf8_string(), "{\"Location0\": "));
    EXPECT_NE(JsonUtil::ReadJson(file, read), 0);
    // The document still holds what the earlier read gave it, so a failed read neither clears it
    // nor fills it halfway.
    EXPECT_EQ(read, written);
    EXPECT_NE(JsonUtil::ReadJson(file + ".missing", read), 0);
}

TEST(JsonUtil, ADocumentNestedTooDeeplyIsRefusedLikeAnyDamage)
{
    // The reader throws on deep nesting; a damaged or hostile file must be refused, not end the program.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(JsonUtil::Parse(deep));
    // Ordinary nesting must still be accepted, so refusing every nested list would not do.
    EXPECT_EQ(JsonUtil::Parse("{\"a\": [[1]]}").value()["a"][0][0].asInt(), 1);

    const fs::path file = test::Home() / "deep.json";
    ASSERT_TRUE(WriteWholeFile(file, "{\"a\": " + deep + "}"));
    Json::Value read = "untouched";
    EXPECT_NE(JsonUtil::ReadJson(wxString::FromUTF8(file.string()), read), 0);
    EXPECT_EQ(read, "untouched");
    // The same nesting is refused on all three ways in: parsing a text, reading a document and
    // opening a JsonFile.
    EXPECT_TRUE(JsonFile(file).IsDamaged());
}

TEST(JsonTexts, ATextIsTakenOnlyWhenTheToolkitCanWriteItAgain)
{
    // The bytes F4 8F BF BF stand for 10FFFF, the highest code point, while F4 90 80 80 would be
    // 110000, one past it. A text with such a sequence, or with one cut short, is given up whole:
    // not even the readable part before it is kept.
    const std::pair<Json::Value, wxString> cases[] = {
        {"M\xC3\xBCnchen \xF0\x9F\x98\x80", wxString::FromUTF8("M\xC3\xBCnchen \xF0\x9F\x98\x80")},
        {"\xF4\x8F\xBF\xBF", wxString(wchar_t(0x10FFFF))}, // the last character there is
        {12, "12"},
        {true, "true"},
        {Json::arrayValue, ""},
        {"cut \xC3", ""},
        // Read by the toolkit as characters past the last of Unicode, which it can never write again.
        {"past \xF4\x90\x80\x80", ""},
        {"\xF4\xBF\xBF\xBF past", ""},
    };
    for (const auto& [json, text] : cases)
    {
        EXPECT_EQ(TextOf(json), text) << json.toStyledString();
        EXPECT_EQ(JsonUtil::TextOf(json), text) << json.toStyledString();
        // What was taken must survive being written to JSON and read again, which is the reason
        // for refusing the other texts.
        EXPECT_EQ(TextOf(JsonOf(TextOf(json))), text) << json.toStyledString();
    }
}

TEST(DateTime, WritesTheStylesAskedForAndNothingBeforeTheEpoch)
{
    // One second before the epoch already counts as no time and gives an empty text.
    EXPECT_EQ(getDateTime(-1, DateFormatterShortStyle, DateFormatterMediumStyle), "");
    // 365 days are 31536000 seconds, the start of 1971 in UTC. The local day and its format may
    // differ, so the results are compared with each other and not with a fixed text.
    const wxString both = getDateTime(86400 * 365, DateFormatterShortStyle, DateFormatterMediumStyle);
    const wxString date = getDateTime(86400 * 365, DateFormatterShortStyle, DateFormatterNoStyle);
    EXPECT_FALSE(date.empty());
    // With both styles the date comes first, then a space and the time; the call without a time
    // style must give that same date.
    EXPECT_TRUE(both.StartsWith(date + " ")) << both;
}

} // namespace
