/*
 * Turns printed jobs into job log entries and stores them, one at a time for a workstation's job
 * or as a whole generated history. Both ways build the entry in EntryOfPrintedJob and add it with
 * AppendEntry. The history comes from a random generator with a fixed seed for each sample log, so
 * the number and order of the draws decide its content: a draw added or moved changes all entries
 * after it.
 */
#include "server/managers/joblog/SampleJobLog.h"

#include "server/managers/joblog/JobLogDocument.h"

#include <wx/datetime.h>

#include <array>
#include <random>

namespace
{

constexpr long long SampleStart = 1793606400; ///< 2 November 2026, 08:00 UTC
constexpr long long SampleSpan = 6 * 7 * 24 * 3600; ///< six weeks
constexpr long long BytesPerPage = 48 * 1024;

/// What a server's log of some weeks looks like: how busy it is, and whether it prints colour at all.
struct SampleLog
{
    const char* server;
    int entries;
    unsigned int seed;
    bool colour;
    int mixedMediaEvery; ///< 0: none
};

constexpr std::array SampleLogs = {
    SampleLog{"Aurora", 200, 19, true, 9},
    SampleLog{"Basalt", 140, 23, false, 0},
    SampleLog{"Cobalt", 90, 29, true, 15},
};

// The name must match exactly; whatever matches no sample gets the first one, Aurora.
const SampleLog& SampleLogOf(const Json::Value& capabilities)
{
    const std::string name = capabilities.isObject() ? capabilities.get("Name", "").asString() : "";
    for (const SampleLog& log : SampleLogs)
    {
        if (name == log.server)
            return log;
    }
    return SampleLogs.front();
}

const std::array Titles = {
    "Quarterly report, final.pdf",   "Menu \"Spring\" 2026.pdf", "Café flyer – Ünïcode.pdf",
    "Łódź brochure.pdf",             "日本語マニュアル.pdf",       "Invoice 10432.ps",
    "Poster A2 \"Summer sale\".pdf", "Training, part 2.docx",     "Straße & Söhne letterhead.pdf",
    "Catalogue.pdf",                 "Test page",                 "Wedding cards, gold.pdf",
};
const std::array Users = {"admin", "operator", "guest", "maria", "jürgen"};
// "Printed" stands here three times so that about three draws in five give it.
const std::array Statuses = {"Printed", "Printed", "Printed", "Canceled", "Error"};
const std::array MediaTypes = {"Plain", "Coated Gloss", "Coated Matte", "Heavy"};
const std::array MediaSizes = {"A4", "A3", "Letter", "SRA3"};
const std::array Slots = {"Tray 1", "Tray 2", "Tray 3", "Bypass"};

// Splits the job's pages into consecutive ranges that leave no gap. The caller sees to it that
// there are at least as many pages as ranges.
std::vector<Json::Value> RangesOf(const PrintedJob& job, int count)
{
    std::vector<Json::Value> ranges;
    int first = 1;
    for (int i = 0; i < count; ++i)
    {
        // The last range takes the remainder: 10 pages in 3 ranges give 1-3, 4-6 and 7-10.
        const int last = i + 1 == count ? job.pages : std::max(first, first + job.pages / count - 1);
        Json::Value range;
        range["page range"] = wxString::Format("%d-%d", first, last).utf8_string();
        range["media type"] = MediaTypes[i % MediaTypes.size()];
        range["media size"] = MediaSizes[i % 2];
        range["input slot"] = Slots[i % Slots.size()];
        ranges.push_back(range);
        first = last + 1;
    }
    return ranges;
}

} // namespace

Json::Value EntryOfPrintedJob(const PrintedJob& job)
{
    const long long printed = job.printedAt ? job.printedAt : wxDateTime::Now().GetTicks();
    // Capped so that the black-and-white count below cannot become negative: 6 colour pages of a
    // 4-page job count as 4.
    const int colour = std::min(job.colorPages, job.pages);
    Json::Value values;
    values["timestamp done printing"] = static_cast<Json::Int64>(printed);
    // The job starts 30 seconds and one more per page before it is done, so 10 pages take 40
    // seconds.
    values["time"] = static_cast<Json::Int64>(printed - 30 - job.pages);
    values["title"] = job.title.utf8_string();
    values["print status"] = "Printed";
    values["ipds_status"] = "";
    values["ipds_exception_list"] = "";
    values["username"] = job.user.utf8_string();
    values["total pages printed"] = job.pages * job.copies;
    values["total bw pages printed"] = (job.pages - colour) * job.copies;
    values["total color pages printed"] = colour * job.copies;
    values["copies printed"] = job.copies;
    values["num pages"] = job.pages;
    values["media size"] = job.mediaSize.utf8_string();
    values["media type"] = job.mediaType.utf8_string();
    // The estimate leaves the copies out: 3 pages make 147456 bytes, however often they print.
    values["size"] = static_cast<Json::Int64>(job.bytes ? job.bytes : job.pages * BytesPerPage);
    values["input slot"] = job.inputSlot.utf8_string();
    Json::Value entry;
    entry[JobLogDocument::Values] = values;
    return entry;
}

bool PrintJobFromWorkstation(HalvoServer& server, const PrintedJob& job)
{
    return server.Edit(JobLogDocument::Key,
                       [&](Json::Value& document) { AppendEntry(document, EntryOfPrintedJob(job)); });
}

void AddSampleJobLog(Store& store)
{
    const Json::Value capabilities = store.Get("capabilities");
    const SampleLog& log = SampleLogOf(capabilities);
    // A black-and-white server never printed a colour page, whatever its name.
    const bool colour = log.colour && !(capabilities.isObject() && capabilities.get("BlackAndWhite", false).asBool());
    std::mt19937 random(log.seed);
    const auto pick = [&](const auto& list) { return list[random() % list.size()]; };
    Json::Value document(Json::objectValue);
    document[JobLogDocument::Entries] = Json::arrayValue;
    for (int i = 0; i < log.entries; ++i)
    {
        PrintedJob job;
        job.title = wxString::FromUTF8(pick(Titles));
        job.user = wxString::FromUTF8(pick(Users));
        job.pages = 1 + static_cast<int>(random() % 40);
        job.copies = 1 + static_cast<int>(random() % 5);
        // Drawn even when the server has no colour, so that the later draws are the same either
        // way.
        const int colourPages = static_cast<int>(random() % (job.pages + 1));
        job.colorPages = colour ? colourPages : 0;
        job.mediaType = pick(MediaTypes);
        job.mediaSize = pick(MediaSizes);
        job.inputSlot = pick(Slots);
        // Entries are spread evenly, with up to an hour added. For 200 entries the step is 18144
        // seconds, more than that hour, so the times still rise from entry to entry.
        job.printedAt = SampleStart + SampleSpan * i / log.entries + static_cast<long long>(random() % 3600);
        Json::Value entry = EntryOfPrintedJob(job);
        // Replaces the "Printed" that EntryOfPrintedJob sets.
        entry[JobLogDocument::Values]["print status"] = pick(Statuses);
        // The test for 0 comes first, as it guards the remainder. With 9, entries 4, 13, 22 and so
        // on are mixed.
        if (log.mixedMediaEvery > 0 && i % log.mixedMediaEvery == 4)
        {
            // Even entries get two ranges and odd ones three: entry 4 has two, entry 13 three.
            const int count = 2 + i % 2;
            // Each range needs a page of its own, and the entry already holds the page count from
            // before, so it is set again.
            job.pages = std::max(job.pages, count);
            entry[JobLogDocument::Values]["num pages"] = job.pages;
            for (Json::Value& range : RangesOf(job, count))
                entry[JobLogDocument::Ranges].append(range);
        }
        AppendEntry(document, entry);
    }
    // The document is built in memory and stored once, in place of any log that was there.
    store.Put(JobLogDocument::Key, document);
}

void AddJobLogActions(std::vector<SimulatorAction>& actions)
{
    actions.push_back({"Printer", "Print a Job from a Workstation", [](HalvoServer& server) {
                           // The number outlives the call and is shared by the servers, so the
                           // titles keep counting up.
                           static int number = 0;
                           PrintedJob job;
                           job.title = wxString::Format("Workstation job %d.pdf", ++number);
                           job.pages = 3;
                           PrintJobFromWorkstation(server, job);
                       }});
}
