/*
 * Turns a data set record into readable lines and sends them to the trace or into a caller's
 * buffer. A Dump builds its lines in the constructor, so dset_show and dset_printToBuffer walk a
 * finished list and then ask IsValid how to end. The destination also changes the text: the trace
 * gets the sample values and wrapped spline points, the buffer does not. dset_showToBuffer
 * translates the private results of dset_printToBuffer into DSET codes.
 */
#include "Channels.h"
#include "Report.h"
#include "Text.h"

#include <corvelle/dset_dump.h>

using namespace corvelle;

namespace
{

constexpr int DoesNotFit = -1;
constexpr int NoValidRecord = -2;

constexpr int LabelWidth = 20;
constexpr std::size_t LongestInlineDescription = 50;
constexpr std::size_t PointsPerTraceLine = 5;
constexpr std::size_t LongestTraceLine = 1023;
constexpr char Null[] = "<NULL>";
constexpr char IncorrectSizes[] = "Incorrect sizes: Will not print any more info\n";

enum class Destination
{
    Trace,
    Buffer
};

const char* Shown(const char* text)
{
    return text ? text : Null;
}

// Pads but does not cut: "numSourceComponents:" has exactly 20 characters, so its value follows
// without a space.
std::string Label(const char* name)
{
    return Format("%-*s", LabelWidth, Format("%s:", name).c_str());
}

template <typename T>
std::string Numbers(std::span<T> values)
{
    std::string text;
    for (const T value : values)
    {
        if constexpr (std::is_floating_point_v<T>)
            text += Format("%f ", value);
        else
            text += Format("%d ", value);
    }
    return text;
}

// A value without a name is still shown as a number, as in "-1 <Invalid datatype>", which matters
// for the head of a record that dset_check refused.
std::string Enumeration(int32_t value, std::span<const char* const> names, const char* invalid)
{
    return Format("%d <%s>", value, value >= 0 && value < std::ssize(names) ? names[value] : invalid);
}

/// The lines of a record: its head, and the rest too when it is valid.
class Dump
{
public:
    Dump(const s_color_dataset& dset, Destination destination)
        : m_dset(dset), m_toTrace(destination == Destination::Trace), m_valid(dset_check(&dset) == DSET_OK)
    {
        AddHead();
        // The remaining parts walk arrays by the record's own counts, so they are skipped unless
        // dset_check accepted the record.
        if (!m_valid)
            return;
        AddAttributes();
        AddMeasurements();
        AddCurves();
        AddCount("privateData", dset.privateData_dimension_1_size);
        AddCount("reserved", dset.reserved_dimension_1_size);
    }

    bool IsValid() const { return m_valid; }
    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    void Add(const std::string& line) { m_lines.push_back(line + '\n'); }
    void AddField(const char* name, const std::string& value) { Add(Label(name) + value); }
    void AddCount(const char* name, uint32_t count)
    {
        Add(Format("%s_dimension_1_size: %s", name, Word(count).c_str()));
    }

    // The destinations differ above INT32_MAX: 4294967295 appears as -1 in the trace and in full
    // in the buffer.
    std::string Word(uint32_t value) const { return Format(m_toTrace ? "%d" : "%u", value); }

    template <typename T>
    void AddArray(const char* name, T* values, uint32_t count)
    {
        // Pads to one column less than Label and adds a fixed space, so that even a name as long
        // as numCusSplinePointsPerSet is separated from its first value.
        const std::string label = Format("%-*s ", LabelWidth - 1, Format("%s:", name).c_str());
        Add(label + (values ? Numbers(View(values, count)) : Null));
        AddCount(name, count);
    }

    void AddHead()
    {
        const uint32_t version = m_dset.version;
        const float* white = m_dset.whitePoint;
        char stamp[DSET_DATETIME_SIZE + 1];
        dset_copyDTToString(stamp, m_dset.datetime);

        // The upper 16 bits and the two lower bytes are separate numbers: 0x00020103 is shown as
        // 2.1.3.
        AddField("version", Format("%u.%u.%u", version >> 16, (version >> 8) & 0xFF, version & 0xFF));
        AddField("datetime", stamp);
        AddField("dataType", Enumeration(m_dset.dataType, dataTypeString, "Invalid datatype"));
        // A description of 50 characters stays beside its label; one of 51 starts on a line of its
        // own.
        if (TextOf(m_dset.description).size() > LongestInlineDescription)
            Add(Format("description:\n%s", m_dset.description));
        else
            AddField("description", Shown(m_dset.description));
        AddField("dataStyle", Enumeration(m_dset.dataStyle, dataStyleString, "Invalid datastyle"));
        AddField("comments", Shown(m_dset.comments));
        AddField("instrument", Shown(m_dset.instrument));
        AddField("sourceSpace", Enumeration(m_dset.sourceSpace, sourceSpaceString, "Invalid sourcespace"));
        AddField("measSpace", Enumeration(m_dset.measSpace, measSpaceString,
                                          m_toTrace ? "Invalid measSpace" : "Invalid measspace"));
        AddField("measScale", Enumeration(m_dset.measScale, measScaleString, "Invalid measscale"));
        AddField("whitePoint", Format("%f %f %f", white[0], white[1], white[2]));
    }

    void AddAttributes()
    {
        const auto attributes = Attributes(m_dset);
        // A list that is present but empty shows nothing after the label, a missing one shows
        // <NULL>.
        if (attributes.empty())
            AddField("attributes", m_dset.attributes ? "" : Null);
        for (std::size_t i = 0; i < attributes.size(); ++i)
            Add((i == 0 ? Label("attributes") : std::string(LabelWidth, ' ')) +
                Format("(%zu) %s", i, attributes[i]));
        AddCount("attributes", m_dset.attributes_dimension_1_size);
        AddField("username", Shown(m_dset.username));
    }

    void AddMeasurements()
    {
        AddField("numRepeats", Word(m_dset.numRepeats));
        AddField("numSetsPerRepeat", Word(m_dset.numSetsPerRepeat));
        AddArray("origmax", m_dset.origmax, m_dset.origmax_dimension_1_size);
        AddArray("currentmax", m_dset.currentmax, m_dset.currentmax_dimension_1_size);
        AddArray("numSamplesPerSet", m_dset.numSamplesPerSet, m_dset.numSamplesPerSet_dimension_1_size);
        AddField("numSourceComponents", Word(m_dset.numSourceComponents));
        AddField("numMeasComponents", Word(m_dset.numMeasComponents));
        if (m_toTrace)
            AddSamples();
        AddCount("data", m_dset.data_dimension_1_size);
    }

    // `rest` runs on across the sets, so each set starts where the one before it ended, and a
    // set's samples stop early when the data run out.
    void AddSamples()
    {
        auto rest = Data(m_dset);
        const auto counts = SampleCounts(m_dset);
        for (std::size_t set = 0; set < counts.size() && set < m_dset.numSetsPerRepeat; ++set)
        {
            Add(Format("data: Set #%zu, Samples: %d", set, counts[set]));
            for (int32_t sample = 0; sample < counts[set] && !rest.empty(); ++sample)
            {
                // Needs its own statement: both TakeUpTo calls advance `rest`, and the operands of
                // + may be evaluated in either order, which could swap x and y.
                const std::string source = Numbers(TakeUpTo(rest, m_dset.numSourceComponents));
                Add("  x: " + source + "  y: " + Numbers(TakeUpTo(rest, m_dset.numMeasComponents)));
            }
        }
    }

    void AddCurves()
    {
        AddArray("numCusSplinePointsPerSet", m_dset.numCusSplinePointsPerSet,
                 m_dset.numCusSplinePointsPerSet_dimension_1_size);
        Add("splineMethod: " + Enumeration(m_dset.splineMethod, splineMethodString, "Invalid splinemethod"));
        if (m_dset.cusSplinePoints)
        {
            Add("cusSplinePoints: ");
            const Channels channels = ReadChannels(m_dset);
            for (std::size_t c = 0; c < channels.size(); ++c)
                AddChannel(c, channels[c]);
        }
        else
            Add(Format("cusSplinePoints:     %s", Null));
        AddCount("cusSplinePoints", m_dset.cusSplinePoints_dimension_1_size);
    }

    void AddChannel(std::size_t c, const Channel& points)
    {
        const std::string heading = Format("  Set #%zu, Spline Points:%zu", c, points.size());
        Add(heading);
        std::string line;
        for (std::size_t i = 0; i < points.size(); ++i)
        {
            // In the trace, 12 points give lines of 5, 5 and 2. The test for i > 0 prevents an
            // empty first line, and std::exchange hands over the full line while leaving `line`
            // empty for the next points.
            if (m_toTrace && i > 0 && i % PointsPerTraceLine == 0)
                Add(std::exchange(line, {}));
            line += Format(" %4.3f %4.3f ", points[i].x, points[i].y);
        }
        Add(line);
        // A dump for the buffer thus writes its spline points to the trace as well, without
        // wrapping.
        if (!m_toTrace)
            ctrace(CVL_TRACE_NOTICE, "%s\n%s\n", heading.c_str(), line.c_str());
    }

    // Held by reference, so the record must outlive the Dump.
    const s_color_dataset& m_dset;
    bool m_toTrace;
    bool m_valid;
    std::vector<std::string> m_lines;
};

// Long lines go out in pieces: 2500 characters become 1023, 1023 and 454. The "%s" keeps percent
// signs in the record's texts from being read as format directives.
void Show(const std::string& line)
{
    for (std::size_t start = 0; start < line.size(); start += LongestTraceLine)
        ctrace(CVL_TRACE_ERROR, "%s", line.substr(start, LongestTraceLine).c_str());
}

} // namespace

int dset_show(const s_color_dataset* dset)
{
    if (!dset)
        return FAIL(DSET_ERROR, "dset_show: Null dset pointer!\n");
    return Guarded(DSET_NO_MEMORY, [&] {
        const Dump dump(*dset, Destination::Trace);
        Show("          ***dset_show***\n");
        std::ranges::for_each(dump.Lines(), Show);
        Show(dump.IsValid() ? "          ***END dset_show***\n" : IncorrectSizes);
        return dump.IsValid() ? DSET_OK : DSET_BAD_DATA;
    });
}

int dset_printToBuffer(const s_color_dataset* dset, char* buffer, size_t size)
{
    if (!buffer || size == 0)
        return DoesNotFit;
    TextBuffer text(buffer, size);
    if (!dset)
        return NoValidRecord;
    return Guarded(DoesNotFit, [&]() -> int {
        const Dump dump(*dset, Destination::Buffer);
        for (const std::string& line : dump.Lines())
            if (!text.Append(line))
                return DoesNotFit;
        if (dump.IsValid())
            return DSET_OK;
        // The result of this Append is not needed: an invalid record gives NoValidRecord whether
        // or not the note fits. If the head itself does not fit, the loop has already returned
        // DoesNotFit.
        text.Append(IncorrectSizes);
        return NoValidRecord;
    });
}

int dset_showToBuffer(const s_color_dataset* dset, char* buffer, size_t size)
{
    // Tested before the pointers, so a size of 0 gives DSET_NO_MEMORY even with a null buffer.
    if (size == 0)
        return DSET_NO_MEMORY;
    if (!dset || !buffer)
        return DSET_FAILED;
    const int result = dset_printToBuffer(dset, buffer, size);
    if (result == DSET_OK)
        return DSET_OK;
    // The record is not null here, so NoValidRecord can only mean that dset_check refused it.
    return result == DoesNotFit ? DSET_NO_MEMORY : DSET_ERROR;
}

int dset_showInfo(const dsetinfo* info)
{
    if (!info)
        return FAIL(DSET_ERROR, "dset_showInfo: Null dsetinfo pointer!\n");
    ctrace(CVL_TRACE_NOTICE, "          ***dset_showInfo***\n");
    ctrace(CVL_TRACE_NOTICE, "lockStatus:         %d\n", info->lockStatus);
    ctrace(CVL_TRACE_NOTICE, "approx:             %d\n", info->approx);
    return DSET_OK;
}
