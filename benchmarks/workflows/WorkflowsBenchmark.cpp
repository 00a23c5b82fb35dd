/*
 * Times the filling of the virtual-printer list, the settings panel and the job-properties XML for
 * two input sizes a factor of ten apart, and compares two of these jobs with the toolkit's own
 * counterpart. Test data is built before the clock starts, so a timed lambda holds only the work
 * in question and what must be renewed for each run. Each test then passes its two best times to
 * bench::Report, the cost under test first and its yardstick second. The fixture's helpers need a
 * connected server, so its tests call Connect before anything else.
 */
#include "Benchmark.h"
#include "UIPlugins/Workflows/VirtualPrinters/Properties/VirtualPrinterPropertiesPanel.h"
#include "UIPlugins/Workflows/VirtualPrinters/VirtualPrintersView.h"
#include "server/managers/workflows/WorkflowDocuments.h"
#include "support/Fixtures.h"
#include "util/JPXmlHelper.h"

#include <orvane/managers/VirtualPrinterManager.h>

#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

namespace
{

constexpr int Runs = 5;

// Every third printer, starting with the first, is unpublished: of 100 printers, numbers 0, 3, up
// to 99 make 34. A count of 0 leaves the document null, without a "printers" array.
Json::Value PrintersDocument(int count)
{
    Json::Value document;
    for (int i = 0; i < count; ++i)
    {
        Json::Value printer;
        printer["name"] = wxString::Format("Printer%04d", i).utf8_string();
        printer["published"] = i % 3 != 0;
        printer["action"] = "Hold";
        document["printers"].append(printer);
    }
    return document;
}

class Workflows : public test::AppTest
{
protected:
    // The server's document is replaced before the refresh, and the wait lets pending work finish
    // before a caller starts timing.
    VirtualPrintersView& OpenWithPrinters(int count)
    {
        Server().Edit(WorkflowDocument::Printers, [count](Json::Value& document) { document = PrintersDocument(count); });
        auto& page = OpenPage<VirtualPrintersView>("Virtual Printers");
        page.Manager()->RefreshData();
        WaitForIdle();
        return page;
    }

    double Refill(int count)
    {
        VirtualPrintersView& page = OpenWithPrinters(count);
        return bench::BestOf(Runs, [&] { page.FillSettingsData(); });
    }

    /// The same cells in the toolkit's report list.
    double ListCtrlFill(int count)
    {
        auto* list = new wxListCtrl(&Window(), wxID_ANY, wxDefaultPosition, wxSize(300, 400), wxLC_REPORT);
        wxImageList images(16, 16);
        for (int i = 0; i < 6; ++i)
            images.Add(wxBitmap(16, 16));
        // SetImageList leaves ownership with the caller, so the list merely points at this local
        // object.
        list->SetImageList(&images, wxIMAGE_LIST_SMALL);
        list->AppendColumn({});
        list->AppendColumn({});
        const double cost = bench::BestOf(Runs, [&] {
            // Each run must start from an empty list, or the rows would pile up; the clearing
            // therefore counts towards the time.
            list->DeleteAllItems();
            for (int i = 0; i < count; ++i)
            {
                // Images 0 and 2 follow the same every-third rule as the published flag in
                // PrintersDocument.
                const long row = list->InsertItem(i, {}, i % 3 != 0 ? 0 : 2);
                list->SetItem(row, 1, wxString::Format("Printer%04d", i));
                list->SetItemData(row, 0);
            }
        });
        // Detaches the images while they still exist, because they go out of scope on return and
        // the window may outlive them until Destroy() takes effect.
        list->SetImageList(nullptr, wxIMAGE_LIST_SMALL);
        list->Destroy();
        return cost;
    }

    static VirtualPrinterData Record(int properties, int locked)
    {
        VirtualPrinterData::Texts keys, values, lockedKeys;
        for (int i = 0; i < properties; ++i)
        {
            keys.push_back(wxString::Format("ZqSetting%04d", i));
            values.push_back(wxString::Format("value %d", i));
            // The locked keys are the first ones: Record(200, 50) locks ZqSetting0000 to
            // ZqSetting0049. With `locked` above `properties`, all keys are locked.
            if (i < locked)
                lockedKeys.push_back(keys.back());
        }
        VirtualPrinterData record("Large", nullptr, enumJobQueue::VirtualPrinter, false);
        record.SetSettings(keys, values, lockedKeys, true);
        return record;
    }
};

TEST_F(Workflows, RefillingTheListGrowsWithItsLength)
{
    Connect(SampleServer::Monochrome);
    const double hundred = Refill(100);
    const double thousand = Refill(1000);
    // Ten times the rows should cost about ten times as much when the refill is linear; a
    // quadratic one would come near 100.
    bench::Report("Refill the virtual-printer list: 1,000 printers against 100", thousand, hundred, 12);
    bench::Report("Refill the virtual-printer list: 1,000 printers against a wxListCtrl with the same cells",
                  thousand, ListCtrlFill(1000), 0.5);
}

TEST_F(Workflows, TheSettingsPanelGrowsWithTheSettings)
{
    Connect(SampleServer::Monochrome);
    VirtualPrintersView& page = OpenWithPrinters(3);
    VirtualPrinterPropertiesPanel& panel = *page.PropertiesPanel();
    const VirtualPrinterData small = Record(200, 50);
    const VirtualPrinterData large = Record(2000, 500);
    const double smallCost = bench::BestOf(Runs, [&] { panel.RefreshData(small); });
    const double largeCost = bench::BestOf(Runs, [&] { panel.RefreshData(large); });
    bench::Report("Show a virtual printer: 2,000 settings and 500 locked against 200 and 50", largeCost, smallCost,
                  12);
}

} // namespace

namespace
{

struct JobDocument
{
    // Parallel lists: values[i] belongs to keys[i].
    JPXmlHelper::Texts keys, values;
    wxString xml;
};

JobDocument Document(int pairs)
{
    JobDocument document;
    for (int i = 0; i < pairs; ++i)
    {
        document.keys.push_back(wxString::Format("ZqKey%05d", i));
        // The quotes and the ampersand make escaping part of the measured work; pair 7 holds:
        // Value "7" & more.
        document.values.push_back(wxString::Format("Value \"%d\" & more", i));
    }
    JPXmlHelper helper;
    helper.SetKeyAndValues(document.keys, document.values, {}, {});
    helper.GetXMLStream(document.xml);
    return document;
}

/// A round trip of the small document takes about 2 ms, short enough that one slow run of either side moves
/// the ratio, so both sides take more runs than the other lines, and take them in turn, so that a change in the
/// machine's load falls on both alike.
constexpr int RoundTripRuns = 15;

/// Writing, parsing and merging back into lists that hold every key already.
void RoundTrip(const JobDocument& document)
{
    JPXmlHelper writer;
    writer.SetKeyAndValues(document.keys, document.values, {}, {});
    wxString xml;
    writer.GetXMLStream(xml);
    JPXmlHelper reader;
    reader.LoadXMLFromStream(xml);
    // Working copies, since the document is const and shared by all runs. Copying grows linearly
    // too, so it does not distort the comparison.
    JPXmlHelper::Texts keys = document.keys, values = document.values;
    reader.UpdateKeyAndValues(keys, values);
}

TEST(JobDocumentBench, WritingParsingAndMergingAreLinear)
{
    const JobDocument small = Document(500);
    const JobDocument large = Document(5000);
    // The results come in the order of the lambdas, large before small.
    const auto [largeMs, smallMs] =
        bench::BestOfInTurn(RoundTripRuns, [&] { RoundTrip(large); }, [&] { RoundTrip(small); });
    bench::Report("Write, parse and merge a job-properties document: 5,000 pairs against 500", largeMs, smallMs,
                  12);

    const double ours = bench::BestOf(Runs, [&] { JPXmlHelper().LoadXMLFromStream(large.xml); });
    const double reference = bench::BestOf(Runs, [&] {
        // Loading consumes the stream, so each run needs a new one.
        wxStringInputStream stream(large.xml);
        wxXmlDocument().Load(stream, "UTF-8");
    });
    bench::Report("Parse a job-properties document of 5,000 pairs against wxXmlDocument", ours, reference, 2);
}

} // namespace
