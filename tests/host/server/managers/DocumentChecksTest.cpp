/*
 * Tests the two checks that judge the JSON documents of a print server: ProblemWithDocument looks
 * at a document alone, ProblemWithDocumentOn also has the store of the server that is to hold it.
 * Both answer with nothing for a document that is taken and with one sentence for one that is
 * refused. The cases are bad literals, built tables, or a sample server's own documents with
 * something changed. The size and halftone tests first assert that a document passes alone, so
 * that a refusal after that comes from the server's own sizes or ranges. The last tests store
 * refused documents and watch how the managers read them.
 */
#include "server/managers/DocumentChecks.h"
#include "support/Fixtures.h"

#include <orvane/managers/FontsManager.h>
#include <orvane/managers/SubstrateSizeManager.h>
#include <orvane/managers/UsersManager.h>
#include <orvane/managers/VirtualPrinterData.h>

#include <functional>
#include <numeric>

using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

using DocumentChecks = test::ServerTest;

// The parsed result is dereferenced unchecked, so the text has to be well-formed JSON. A bad
// document here is wrong in its content, not in its syntax.
Json::Value JsonOf(const char* text)
{
    return *ParseJson(text);
}

/// What a bad document is refused for; `reason` is part of the sentence.
struct BadDocument
{
    // Picks the rules that apply. A suffix can change them: a size without a key is refused under
    // "sizeCatalog.factory", and "spotColors/colours/g1" takes a list of colours where
    // "spotColors" takes a record of groups.
    const char* key;
    // JSON text for JsonOf. Raw literals are used where they can be; a row with bytes that are no
    // UTF-8 needs an ordinary literal with \x escapes. "A\xff" "B" is split in two because a hex
    // escape runs on through hex digits and would take in the B; in "Ho\xffld" the l ends it.
    const char* document;
    // Looked for as a substring, so a fragment such as "is there twice" is enough, and a whole
    // sentence pins the wording as well.
    const char* reason;
};

// Entries and sheets are counted from 1 in the sentences, so the lone 5 in "Accounts" is entry 1.
// In a sheet of the progressives the first flag says whether it is printed and the other four are
// its colours: [false, true, true, true, true] is not printed whatever its colours, while [true,
// false, false, false, false] is printed in no colour. Names of sizes, accounts and virtual
// printers clash without regard to case, as "A4" with "a4" and "Proof" with "PROOF".
const BadDocument BadDocuments[] = {
    {"sizeCatalog", "5", "The size catalogue is not a record."},
    {"sizeCatalog", R"({"sizes": {"name": "A4"}})", "\"sizes\" of the size catalogue is not a list"},
    {"sizeCatalog", R"({"sizes": [{"name": "A4"}]})", "has no \"size\""},
    {"sizeCatalog", R"({"sizes": [{"name": "A4", "size": "wide", "key": "a4"}]})", "The size \"A4\" has no width"},
    {"sizeCatalog", R"({"sizes": [{"name": "A/4", "size": "1 2", "key": "a4"}]})", "the size dialog does not take"},
    {"sizeCatalog", R"({"sizes": [{"name": "A4", "size": "1 2", "key": "a"}, {"name": "a4", "size": "1 2", "key": "b"}]})",
     "is there twice"},
    {"sizeCatalog", R"({"sizes": [{"name": "A4", "size": "1 2", "published": "yes"}]})", "is not yes or no"},
    {"sizeCatalog.factory", R"({"sizes": [{"name": "A4", "size": "1 2"}]})", "a factory size without a key"},
    // Bytes that are no UTF-8 are refused, and shown as what they are.
    {"sizeCatalog", "{\"sizes\": [{\"name\": \"A\xff" "B\", \"size\": \"1 2\", \"key\": \"a\"}]}",
     "The size \"A\\xFFB\" has a name that is no UTF-8 text."},
    {"sizeCatalog", R"({"sizes": [{"name": "A\udc80B", "size": "1 2", "key": "a"}]})",
     "The size \"A\\xED\\xB2\\x80B\" has a name that is no UTF-8 text."},
    {"sizeCatalog", "{\"sizes\": [{\"name\": \"A4\", \"size\": \"1 2\", \"key\": \"\xc0\x80\"}]}",
     "has a key that is no UTF-8 text"},
    {"fonts", "5", "The font list is not a record."},
    {"fonts", R"({"PostScript": [{"Format": 1}]})", "has no \"Name\""},
    {"fonts", R"({"PostScript": [{"Name": "Sans", "Format": 3}]})", "no format that the server knows"},
    {"fonts", R"({"PCL": [{"Name": "Sans", "Format": 99999999999}]})", "is not from 1 to 16"},
    {"fonts", R"({"PCL": [{"Name": "Sans"}, {"Name": "Sans"}]})", "The font \"Sans\" is there twice."},
    {"fonts", R"({"Sort": {"PCL": []}})", "is not a record"},
    {"users", R"({"Accounts": [5]})", "Entry 1 of \"Accounts\" of the users and groups is not a record."},
    {"users", R"({"Accounts": [{"Account": "ann"}, {"Account": "Ann"}]})", "The account \"Ann\" is there twice."},
    {"users", R"({"Groups": [{"Name": ["x"]}]})", "is not a text"},
    {"users", R"({"Accounts": [{"Account": "ann", "LastLogin": "today"}]})", "is not a whole number"},
    {"users", R"({"PrintingGroups": [{"Name": " \t "}]})", "Entry 1 of the printing groups has no name."},
    {"users", "{\"PrintingGroups\": [{\"Name\": \"Sa\xffles\"}]}",
     "The printing group \"Sa\\xFFles\" has a Name that is no UTF-8 text."},
    {"users", R"({"PrintingGroups": [{"Name": "Sales"}, {"Name": "Sales"}]})",
     "The printing group \"Sales\" is there twice."},
    {"virtualPrinters", R"({"printers": [{"name": "Proof", "properties": {"copies": 2}}]})", "is not a list"},
    {"virtualPrinters", R"({"printers": [{"name": "../Proof"}]})", "the printer dialog does not take"},
    {"virtualPrinters", R"({"printers": [{"name": "Proof"}, {"name": "PROOF"}]})", "is there twice"},
    {"virtualPrinters", R"({"printers": [{"name": "print"}]})", "the printer dialog does not take"},
    {"virtualPrinters", "{\"printers\": [{\"name\": \"Ho\xffld\", \"locked\": true}]}",
     "The printer \"Ho\\xFFld\" has a name that is no UTF-8 text."},
    {"virtualPrinters", R"({"printers": [{"name": "Proof", "comments": "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345"}]})",
     "The printer \"Proof\" has a description of more than 255 characters."},
    {"jobDefaults", R"({"properties": [{"num copies": "1"}]})", "is not a list"},
    {"jobPresets", R"({"name": "Office"})", "The job presets are not a list."},
    {"jobPresets", R"([{"properties": []}])", "has no \"name\""},
    {"jobPresets", R"([{"name": " \t "}])", "Entry 1 of the job presets has no name."},
    {"jobPresets", "[{\"name\": \"Off\xffice\"}]", "The preset \"Off\\xFFice\" has a name that is no UTF-8 text."},
    {"preflight", R"({"presets": [{"name": "A", "rules": [[["x"]]]}]})", "is not a text"},
    {"profiles", R"({"profiles": [{"id": "1", "descriptions": "English"}]})", "is not a record"},
    {"profiles", R"({"profiles": [{"id": "1"}, {"id": "1"}]})", "has the id of another profile"},
    {"profiles", R"({"lastNumber": -1})", "is not from 0"},
    {"halftone", R"({"screens": ["round"]})", "Entry 1 of \"screens\" of the halftone screens is not a record."},
    {"halftone", R"({"screens": [{"angles": [1, 2, 3, 4, 5]}]})", "more than 4 entries"},
    {"halftoneFactory", R"({"screens": [{"frequencies": [1e40]}]})", "is not a whole number"},
    {"trapping", R"({"autoTrap": "on"})", "is not yes or no"},
    {"trappingFactory", R"({"reduction": 101})", "\"reduction\" of the trapping settings is not from 0 to 100."},
    {"progressives", R"({"sheets": [true]})", "is not a list"},
    {"progressives", R"({"sheets": [[false, true, true, true, true], [false, true, false, false, false]]})",
     "The progressives print no sheet."},
    {"progressivesFactory", R"({"sheets": [[true, true, false, false, false], [true, false, false, false, false]]})",
     "Sheet 2 of the progressives is printed in no colour."},
    {"colorSetup", R"({"choices": {"RGBSource": "sRGB"}})", "is not a list"},
    {"calibration", R"({"Records": []})", "is not a record"},
    {"pigmo", R"({"Launches": "many"})", "is not a whole number"},
    {"spotColors", R"({"groups": [{"name": "Brand"}]})", "has no \"id\""},
    {"spotColors/colours/g1", R"([{"name": "Red", "lab": ["L", 0, 0]}])", "is not a whole number"},
    {"spotColors/colours/g1", R"([{"name": "Red", "lab": [0, -1, 0]}])",
     "The colour \"Red\" has a Lab value that is not from 0 to 65535."},
    {"spotColors/colours/g1", R"([{"name": "Red", "lab": [0, 0, 0], "factory": {"inks": {"P": [256]}}}])",
     "The colour \"Red\" has a colorant that is not from 0 to 255."},
    {"spotColors", R"({"groups": [{"id": "g1", "name": ""}]})", "Entry 1 of the colour groups has no name."},
    {"specialityColors", R"({"groups": [{"id": "g1", "name": "0123456789012345678901234567890123456789012345678901234567890123"}]})",
     "has a name of more than 63 characters"},
    {"specialityColors/colours/g1", R"([{"name": "A very long colour name of forty characters", "lab": [1, 2, 3]}])",
     "the colour dialog does not take"},
    {"controlBars.normal", R"({"bars": [{"name": "Strip", "jobItems": ["date"]}]})", "is not a record"},
    {"controlBars.normal/bar/Strip", R"({"name": "Strip", "rawData": {"values": 1}})", "is not a list"},
    {"controlBars.normal/bar/Strip", "{\"name\": \"Str\xf4\x90\x80\x80ip\"}", "has a name that is no UTF-8 text"},
    {"controlBars.normal", "{\"bars\": [{\"name\": \"\xed\xa0\x80\"}]}", "has a name that is no UTF-8 text"},
    {"trayAlignment", R"({"Trays": [{"Key": "T1"}], "Aligned": {"T1": {"Values": 3}}})",
     R"("Values" of "T1" of "Aligned" of the tray alignment is not a list.)"},
    {"paper", R"({"trays": [{"key": "T1", "customSize": ["A4"]}]})", "is not a whole number"},
    {"vdpResources", R"({"rows": ["Letterhead"]})", "is not a list"},
    {"paperCatalog", "[]", "The table is not a record."},
    {"description", R"({"Picture": "/etc/passwd"})", "is not a picture's name"},
    {"description", R"({"MemoryTotal": "16 GB"})", "is not a whole number"},
    {"disk", R"({"Held": "many"})", "is not a whole number"},
    {"consumables", R"({"Devices": [{"Toners": [{"name": "Cyan", "Percentage": "full"}]}]})", "is not a whole number"},
    {"consumables", R"({"Devices": [{"Trays": [{"name": "Tray 1", "Sheets": [500]}]}]})",
     "neither a text nor a whole number"},
    {"summary", R"({"Sections": [["Network", [["Speed", {"value": 1}]]]]})", "is not a text"},
    {"summary", R"({"Sections": [5]})", "is not a name with a value"},
    {"updates", R"({"History": {}})", "is not a list"},
    {"jobLog", R"({"Entries": [{"Values": {"pages": 1e300}}]})", "a number too large for a job"},
    {"jobLog", R"({"Entries": [{"Ranges": [["A4"]]}]})", "is not a record"},
};

// Guards against checks that are too strict: a rule that refuses what a sample server already
// holds fails here, with the server and the key in the message.
TEST_F(DocumentChecks, EveryDocumentOfTheSampleServersIsTaken)
{
    for (const char* name : {SampleServer::Color, SampleServer::Monochrome, SampleServer::Older})
    {
        const Store& store = Connect(name).Data();
        for (const std::string& key : store.Keys(""))
        {
            // The store also has keys that are no documents; their blobs are not passed to the
            // parser.
            if (!store.IsDocument(key))
                continue;
            // The raw blob is parsed here instead of calling Get, because Get reads a refused
            // document as null, as the fonts test below shows, and so would hide the very document
            // that is at fault.
            EXPECT_EQ(ProblemWithDocumentOn(store, key, *ParseJson(*store.GetBlob(key))), std::nullopt)
                << name << ' ' << key;
        }
    }
}

// Runs each row of BadDocuments through the check that needs no server, so these refusals depend
// on the document and its key alone.
TEST_F(DocumentChecks, ADocumentThatItsManagerCannotTakeIsRefusedInASentence)
{
    for (const BadDocument& bad : BadDocuments)
    {
        const auto problem = ProblemWithDocument(bad.key, JsonOf(bad.document));
        // Stops the test before an empty result is dereferenced below. The first bad document that
        // is taken therefore ends the whole loop, and the rows after it are not tried.
        ASSERT_TRUE(problem) << bad.key << ' ' << bad.document;
        EXPECT_THAT(*problem, HasSubstr(bad.reason)) << bad.key << ' ' << bad.document;
        // Many reasons are only fragments, so the full stop is checked apart from them to show
        // that the answer is a finished sentence.
        EXPECT_THAT(*problem, EndsWith(".")) << *problem;
    }
    // A key without rules of its own takes anything, even a bare 5 that "fonts" or "sizeCatalog"
    // would refuse.
    EXPECT_EQ(ProblemWithDocument("jobs", JsonOf("5")), std::nullopt) << "the server's own";
}

// Each bound is tried from both sides: one past it is refused, and exactly at it is taken.
TEST_F(DocumentChecks, ATableOrACataloguePastItsBoundsIsRefused)
{
    // Builds a table with the given number of column headings and of rows, where each row has a
    // single cell of the given length in bytes. Rows need not be as wide as the headings:
    // table(33, 1, 1) has 33 headings over one cell, so only the heading count is out of bounds.
    const auto table = [](Json::ArrayIndex columns, Json::ArrayIndex rows, size_t cell) {
        Json::Value document;
        document["columns"] = Json::arrayValue;
        for (Json::ArrayIndex column = 0; column < columns; ++column)
            document["columns"].append("Column");
        Json::Value row(Json::arrayValue);
        row.append(std::string(cell, 'x'));
        for (Json::ArrayIndex i = 0; i < rows; ++i)
            document["rows"].append(row);
        return document;
    };
    // Starts with one cell and gains 32 more, as the loop runs from 1 to 32, which makes 33 cells
    // under a single heading. That shows that the cells of a row are counted for themselves and
    // not only through the columns.
    Json::Value wideRow = table(1, 1, 1);
    for (int cell = 1; cell < 33; ++cell)
        wideRow["rows"][0].append("x");
    // The loop includes 10000, so it makes 10001 sizes, one too many. Their names differ, since a
    // repeated name would be refused for another reason, and being custom they pass without a key.
    Json::Value sizes;
    for (int i = 0; i <= 10000; ++i)
    {
        Json::Value& size = sizes["sizes"].append(Json::objectValue);
        size["name"] = "Size " + std::to_string(i);
        size["size"] = "612 792";
        size["custom"] = true;
    }
    // Every case breaks one bound by one: 33 columns against 32, 2001 rows against 2000, 257 bytes
    // against 256, 33 cells against 32, 10001 sizes against 10000. The rest of each document stays
    // within bounds, so no other sentence can come first.
    const std::tuple<const char*, Json::Value, const char*> cases[] = {
        {"vdpResources", table(33, 1, 1), "The table has more than 32 columns."},
        {"imageEnhance", table(1, 2001, 1), "The table has more than 2000 rows."},
        {"paperCatalog", table(1, 1, 257), "Row 1 of the table has a cell longer than 256 bytes."},
        {"vdpResources", wideRow, "Row 1 of the table has more than 32 cells."},
        {"sizeCatalog", sizes, "The size catalogue holds more than 10000 sizes."},
    };
    // The sentences are compared whole here. A document that is wrongly taken shows up as "taken"
    // in the failure, in place of an empty optional.
    for (const auto& [key, document, reason] : cases)
        EXPECT_EQ(ProblemWithDocument(key, document).value_or("taken"), reason) << key;

    // Drops the last size alone, leaving "Size 0" to "Size 9999", so the same document goes from
    // refused to taken by one entry.
    sizes["sizes"].resize(10000);
    EXPECT_EQ(ProblemWithDocument("sizeCatalog", sizes), std::nullopt) << "the most that a catalogue holds";
    // All three bounds are reached at once, which shows that they do not limit one another.
    EXPECT_EQ(ProblemWithDocument("vdpResources", table(32, 2000, 256)), std::nullopt)
        << "the largest table that its page shows";
}

/// What the size dialog and the import refuse, a restore refuses: each case changes the server's own catalogue.
TEST_F(DocumentChecks, ASizeCatalogueIsJudgedAgainstTheServerThatIsToHoldIt)
{
    using Change = std::function<void(Json::Value& sizes)>;
    // Returns a change that gives the same dimensions to all custom sizes and leaves the factory
    // ones alone, as a resized factory size is refused for a different reason. The inner lambda
    // captures the pointer by value because it runs after this call has returned; the literals it
    // points to live as long as the program.
    const auto custom = [](const char* dimensions) {
        return [=](Json::Value& sizes) {
            for (Json::Value& size : sizes)
                if (size["custom"].asBool())
                    size["size"] = dimensions;
        };
    };
    // The cases lean on the order of the colour server's catalogue: its first size is the factory
    // size "Letter" and its last is a custom one. Renamed to "Brief", the first is still reported
    // as "Letter", the name that the server has for it. A height of 0 stands for a size with a
    // width alone, so "612 0" is taken on the roll-fed server and refused on the sheet-fed one,
    // while "100 0" fails on the roll by its width.
    const struct
    {
        const char* name;
        const char* server;
        Change change;
        const char* reason; ///< nothing for a catalogue that is taken
    } cases[] = {
        {"1e300 points", SampleServer::Color, custom("1e300 1e300"), "is not within the sizes that this server prints"},
        {"1e-300 points", SampleServer::Color, custom("1e-300 1e-300"), "is not within the sizes"},
        {"no height on a sheet-fed server", SampleServer::Color, custom("612 0"), "is not within the sizes"},
        {"no height on a roll-fed server", SampleServer::Older, custom("612 0"), nullptr},
        {"too narrow a roll", SampleServer::Older, custom("100 0"), "is not within the sizes"},
        {"the largest size", SampleServer::Color, custom("936 1368"), nullptr},
        {"a factory size resized", SampleServer::Color, [](Json::Value& sizes) { sizes[0]["size"] = "612 800"; },
         "The factory size \"Letter\" is not as this server has it"},
        {"a factory size renamed", SampleServer::Color, [](Json::Value& sizes) { sizes[0]["name"] = "Brief"; },
         "The factory size \"Letter\" is not as this server has it"},
        {"a factory size fed by its other edge", SampleServer::Color,
         [](Json::Value& sizes) { sizes[0]["feedEdge"] = "ShortEdge"; }, "is not as this server has it"},
        {"a factory size unpublished", SampleServer::Color, [](Json::Value& sizes) { sizes[0]["published"] = false; },
         nullptr},
        {"a factory size of another server", SampleServer::Color,
         [](Json::Value& sizes) { sizes[0]["key"] = "roll_8_5"; }, "is no factory size of this server"},
        {"a custom size of a reserved name", SampleServer::Color,
         [](Json::Value& sizes) { sizes[sizes.size() - 1]["name"] = "CustomPrintSize"; }, "is kept for the server's own use"},
        {"none published", SampleServer::Color,
         [](Json::Value& sizes) {
             // Hiding one factory size is taken in a case above; hiding them all is not, so at
             // least one size has to stay published.
             for (Json::Value& size : sizes)
                 size["published"] = false;
         },
         "has no published size"},
    };
    for (const auto& c : cases)
    {
        const Store& store = Connect(c.server).Data();
        // A local copy, so a change spoils neither the store nor the catalogue that the check
        // compares it with.
        Json::Value catalog = store.Get("sizeCatalog");
        c.change(catalog["sizes"]);
        // The form of the document is right even at "1e300 1e300", which parses as two numbers.
        // With that settled, a refusal below can only come from comparing it with this server.
        ASSERT_EQ(ProblemWithDocument("sizeCatalog", catalog), std::nullopt) << c.name << ": whole as a document";
        const auto problem = ProblemWithDocumentOn(store, "sizeCatalog", catalog);
        if (!c.reason)
            EXPECT_EQ(problem, std::nullopt) << c.name;
        else
            EXPECT_THAT(problem.value_or("taken"), HasSubstr(c.reason)) << c.name;
    }

    // A roll-fed server's catalogue on a sheet-fed one, and the other way.
    const Json::Value roll = Connect(SampleServer::Older).Data().Get("sizeCatalog");
    // Both catalogues are kept as values and not as references into a store, since further calls
    // of Connect follow before they are used.
    const Json::Value sheet = Connect(SampleServer::Color).Data().Get("sizeCatalog");
    // An empty string stands in for a catalogue that is taken; it holds no reason, so the
    // expectation fails then too.
    EXPECT_THAT(ProblemWithDocumentOn(Connect(SampleServer::Color).Data(), "sizeCatalog", roll).value_or(""),
                HasSubstr("a width alone"));
    EXPECT_THAT(ProblemWithDocumentOn(Connect(SampleServer::Older).Data(), "sizeCatalog", sheet).value_or(""),
                HasSubstr("a height"));
}

/// A restore takes the frequencies and angles that the halftone page's fields take on this server, no others.
TEST_F(DocumentChecks, HalftoneScreensAreJudgedByTheServersRanges)
{
    // The range depends on the place in the list: the first frequency may go up to 300 and the
    // fourth up to 400, so [60, 300, 300, 400] is taken and [400, 150, 150, 150] is not. A screen
    // without frequencies is passed over but still counted, which is why the 59 after {} is in
    // screen 2. Lists shorter than four entries are judged as far as they go.
    const Store& store = Connect().Data();
    const struct
    {
        const char* screens;
        const char* reason; ///< nothing for screens that are taken
    } cases[] = {
        {R"([{"frequencies": [60, 300, 300, 400], "angles": [0, 180, 90, 45]}])", nullptr},
        {R"([{"frequencies": [400, 150, 150, 150]}])", "A frequency of screen 1 is not from 60 to 300."},
        {R"([{}, {"frequencies": [150, 150, 150, 59]}])", "A frequency of screen 2 is not from 60 to 400."},
        {R"([{"frequencies": [99999999, 150]}])", "A frequency of screen 1 is not from 60 to 300."},
        {R"([{"angles": [15, -1]}])", "An angle of screen 1 is not from 0 to 180."},
    };
    for (const auto& c : cases)
    {
        Json::Value document;
        document["screens"] = JsonOf(c.screens);
        // Taken alone, even with 99999999 or -1: without a server the values only have to be whole
        // numbers in lists of at most 4.
        ASSERT_EQ(ProblemWithDocument("halftone", document), std::nullopt) << c.screens;
        EXPECT_EQ(ProblemWithDocumentOn(store, "halftone", document).value_or("taken"), c.reason ? c.reason : "taken")
            << c.screens;
    }
}

/// The printing groups that the group dialog makes, the restore takes; those that it refuses, the server refuses.
TEST_F(DocumentChecks, PrintingGroupsAreNamedAsTheGroupDialogNamesThem)
{
    // The dialog's side of the rule is AddPrintingGroup, and both sides have to agree. Groups that
    // differ by case or by a leading blank are separate ones, unlike accounts, where "ann" and
    // "Ann" clash. A name of blanks alone is refused by both.
    HalvoServer& server = Connect();
    auto& users = server.Get<UsersManager>();
    users.Initialize(nullptr, nullptr);
    ASSERT_EQ(users.AddPrintingGroup("design", "secret"), UsersManager::Added) << "told apart by case";
    ASSERT_EQ(users.AddPrintingGroup(" Design", "secret"), UsersManager::Added) << "a leading blank is its own";
    EXPECT_EQ(ProblemWithDocument("users", server.Data().Get("users")), std::nullopt);
    // Taken after the two groups were added, so the comparison at the end shows that the failed
    // calls changed nothing, and not merely that they reported failure.
    const Json::Value before = server.Data().Get("users");
    for (const char* blank : {"", "  ", " \t"})
        EXPECT_EQ(users.AddPrintingGroup(blank, "secret"), UsersManager::Failed) << '"' << blank << '"';
    EXPECT_EQ(server.Data().Get("users"), before);
}

TEST_F(DocumentChecks, VirtualPrintersAreCountedAgainstTheServersBound)
{
    HalvoServer& server = Connect();
    Json::Value printers;
    for (const char* name : {"Proof", "Draft"})
        printers["printers"].append(Json::objectValue)["name"] = name;
    // The locked default queue sits in the same list as the printers but does not count towards
    // the bound: three entries are two printers. Nothing is appended after it, so the reference
    // into the list stays good while it is filled in.
    Json::Value& queue = printers["printers"].append(Json::objectValue);
    queue["name"] = "Hold";
    queue["kind"] = int(enumJobQueue::DefaultQueue);
    queue["locked"] = true;
    ASSERT_EQ(ProblemWithDocumentOn(server.Data(), "virtualPrinters", printers), std::nullopt) << "no bound";
    // The order matters: the document is first taken with no bound set, then with a bound of 2
    // that the two printers just meet, and is refused only when the bound falls to 1. Were the
    // queue counted, the bound of 2 would already refuse it.
    server.SetCapability("VirtualPrinterMaximumNumberOfPrinters", 2);
    EXPECT_EQ(ProblemWithDocumentOn(server.Data(), "virtualPrinters", printers), std::nullopt) << "the queue not counted";
    server.SetCapability("VirtualPrinterMaximumNumberOfPrinters", 1);
    EXPECT_EQ(ProblemWithDocumentOn(server.Data(), "virtualPrinters", printers).value_or("taken"),
              "The virtual printers are 2, where this server keeps at most 1.");
}

TEST_F(DocumentChecks, ARefusedDocumentReadsAsNoneAndNoChangeIsBuiltOnIt)
{
    HalvoServer& server = Connect();
    // One entry that is not a record spoils the whole list: "Sans" is sound, yet GetFonts below
    // returns nothing, not the one good font.
    const Json::Value bad = JsonOf(R"({"PostScript": [{"Name": "Sans"}, 5]})");
    // Put stores the document although the check refuses it; the refusal shows when it is read
    // through Get.
    ASSERT_TRUE(server.ChangeElsewhere([&](Store& store) {
        store.Put("fonts", bad);
        return true;
    }));
    // The exact bytes are kept, because Get gives null for this document and could not show
    // whether it was later overwritten.
    const std::string stored = *server.Data().GetBlob("fonts");

    // The manager sees an empty list, but it must not save one: sorting nothing and writing it
    // back would replace the damaged document. So SortFontList has to answer with something other
    // than 0 and leave the blob as it was.
    auto& fonts = server.Get<FontsManager>();
    fonts.Initialize(nullptr, nullptr);
    EXPECT_TRUE(server.Data().Get("fonts").isNull());
    EXPECT_THAT(fonts.GetFonts(PS_FONT), IsEmpty());
    EXPECT_NE(fonts.SortFontList(PS_FONT, true), 0);
    EXPECT_EQ(*server.Data().GetBlob("fonts"), stored) << "a damaged document waits for a restore to mend it";

    // What is written whole replaces it, and reads again.
    ASSERT_TRUE(server.ChangeElsewhere([&](Store& store) {
        store.Put("fonts", JsonOf(R"({"PostScript": [{"Name": "Sans"}]})"));
        return true;
    }));
    // The manager is initialized again after the replacement, and then has the font from the new
    // document.
    fonts.Initialize(nullptr, nullptr);
    ASSERT_EQ(fonts.GetFonts(PS_FONT).size(), 1U);
    EXPECT_EQ(fonts.GetFonts(PS_FONT)[0].name, "Sans");
}

// Only opening is tested here, not the sentences: managers must come up on damaged documents
// without losing the connection.
TEST_F(DocumentChecks, EveryManagerOpensOnDocumentsOfTheWrongKind)
{
    // The number 5 in place of each document, then each document with members of the wrong kind.
    for (const char* replacement : {"5", R"({"sizes": 5, "PostScript": 5, "Accounts": 5, "printers": 5})"})
    {
        HalvoServer& server = Connect();
        // A key gets the replacement only if the check refuses it there, so each document written
        // is one that reads as none. The record with "sizes", "PostScript" and the others thus
        // lands where one of its members is wrong for that key. The capabilities are left as they
        // are.
        ASSERT_TRUE(server.ChangeElsewhere([&](Store& store) {
            for (const std::string& key : store.Keys(""))
                if (store.IsDocument(key) && key != "capabilities" && ProblemWithDocument(key, JsonOf(replacement)))
                    store.Put(key, JsonOf(replacement));
            return true;
        }));
        // Both ends of the range are included, hence the + 1, and iota fills in consecutive ids.
        // An id for which the server gives no manager is skipped by the null test in the loop, so
        // gaps do no harm. The users manager is added by its own id.
        std::vector<long> ids(ManagerId::Branding - ManagerId::GeneralInfo + 1);
        std::iota(ids.begin(), ids.end(), long{ManagerId::GeneralInfo});
        ids.push_back(UsersManager::Id);
        for (const long id : ids)
            if (FeatureManagerAbstract* manager = server.GetManager(id))
                manager->Initialize(nullptr, nullptr);
        server.Flush();
        EXPECT_TRUE(server.IsConnected()) << replacement;
        // Both replacements are refused for the size catalogue, 5 for being no record and the
        // other for "sizes" being no list. The manager then holds no sizes and falls back to not
        // being width-based.
        auto& sizes = server.Get<SubstrateSizeManager>();
        std::vector<SubstrateSizeData> held;
        sizes.GetSubstrateSizes(held);
        EXPECT_THAT(held, IsEmpty());
        EXPECT_FALSE(sizes.IsWidthBased());
        // The managers of this pass were initialized on replaced documents, so a restart comes
        // before the next replacement is tried.
        Restart();
    }
}

} // namespace
