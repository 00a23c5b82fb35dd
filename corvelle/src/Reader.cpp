/*
 * Parses the binary image of a data set, made of big-endian words and counted blocks, into a
 * record. Files and buffers both end up in dset_memLoad, which clears the record and lets a Reader
 * consume the image from front to back: header, then the fields in the order of ForEachField, then
 * the trail string. Any mismatch or shortage throws a Refusal, which dset_memLoad turns into a
 * return code after emptying the record. A complete record must still pass dset_check.
 */
#include "Fields.h"
#include "Record.h"
#include "Report.h"
#include "Words.h"

#include <corvelle/dset_io.h>

#include <orvane/numeric/FileLayer.h>

#include <endian.h>

#include <cinttypes>
#include <cstring>

using namespace corvelle;

namespace
{

using Bytes = std::span<const unsigned char>;

/// Ends the reading; its reason has been traced.
struct Refusal
{
    int code;
};

// Being noreturn, it lets callers go on below the check as if the condition held.
template <typename... Arguments>
[[noreturn]] void Refuse(int code, const char* format, Arguments... arguments)
{
    ctrace(CVL_TRACE_ERROR, format, arguments...);
    throw Refusal{code};
}

/// Reads an image into a cleared record. Nothing is allocated before its bytes are known to exist.
class Reader
{
public:
    // Keeps only a view of the image, which must outlive the reader. The record must be cleared,
    // because members are assigned without releasing what they held.
    Reader(s_color_dataset& dset, Bytes image) : m_dset(dset), m_rest(image) {}

    void ReadHeader(dsetinfo& info)
    {
        // The bytes found have no terminator of their own, so the message limits how many of them
        // it prints.
        const Bytes found = TakeUpTo(m_rest, Magic.size());
        if (!std::ranges::equal(found, Magic))
            Refuse(DSET_BAD_DATA, "dset_memLoad: Invalid header, found \"%.16s\", should be \"%s\".\n",
                   found.data(), Magic.data());
        info.lockStatus = Word("lockStatus");
        info.approx = Word("approx");
    }

    void ReadTrail(const char* name)
    {
        if (!std::ranges::equal(Take(TrailTag.size(), "trail string"), TrailTag))
            Refuse(DSET_BAD_DATA, "%s",
                   "dset_memLoad: Trail string doesn't match. Possible file corruption\n");
        // Bytes left over after the trail string are only reported; the load still succeeds.
        if (!m_rest.empty())
            ctrace(CVL_TRACE_ERROR,
                   "dset_memLoad: Warning: Extra data in file. Possible dataset curruption\n");
        else if (name)
            ctrace(CVL_TRACE_DETAIL, "dset_memLoad: dataset loaded OK: %s\n", name);
        else
            ctrace(CVL_TRACE_DETAIL, "dset_memLoad: dataset loaded OK.\n");
    }

    // ForEachField is handed the reader itself, so the type of each field description selects one
    // of these overloads. Each must consume exactly its own bytes, or every later field is read
    // from the wrong place.
    void operator()(const WordField& field)
    {
        m_dset.*field.member = Word(field.name);
        if (field.trace)
            ctrace(CVL_TRACE_DETAIL, field.trace, m_dset.*field.member);
    }

    void operator()(const EnumField& field)
    {
        const uint32_t value = Word(field.name);
        // Checked while still unsigned: 4294967295 would turn into -1 in the cast and could then
        // pass as small.
        if (value > field.last)
            Refuse(DSET_BAD_DATA, field.refusal, value);
        m_dset.*field.member = static_cast<int32_t>(value);
        if (field.trace)
            ctrace(CVL_TRACE_DETAIL, field.trace, value);
    }

    void operator()(const DateTimeField&)
    {
        // The whole stamp is consumed, but at most DSET_DATETIME_SIZE bytes of it are kept. A
        // longer one is cut without upsetting the next field, and a shorter one leaves the
        // remaining bytes cleared.
        Bytes stamp = Take(Word("length of datetime"), "datetime string");
        std::ranges::copy(TakeUpTo(stamp, DSET_DATETIME_SIZE), m_dset.datetime);
        char text[DSET_DATETIME_SIZE + 1];
        dset_copyDTToString(text, m_dset.datetime);
        ctrace(CVL_TRACE_DETAIL, "dset_memLoad: datetime: %s\n", text);
    }

    void operator()(const TextField& field)
    {
        // The length word is read before the characters it counts. A length of 0 gives an empty
        // string, not a null pointer.
        m_dset.*field.member = NewText(Take(Word(field.lengthName), field.contentsName), field.name);
        ctrace(CVL_TRACE_DETAIL, "dset_memLoad: %s: %s\n", field.name, m_dset.*field.member);
    }

    void operator()(const WhitePointField&)
    {
        float* white = m_dset.whitePoint;
        ExtractWords(TakeWords(std::size(m_dset.whitePoint), "whitePoint"), white);
        ctrace(CVL_TRACE_DETAIL, "dset_memLoad: whitePoint: %f %f %f\n", white[0], white[1], white[2]);
    }

    void operator()(const AttributesField&)
    {
        const uint32_t count = ElementCount("attributes");
        ctrace(CVL_TRACE_DETAIL, "dset_memLoad: attributes_dimension_1_size: %d\n", count);
        // A count of 1000 with only 400 bytes left is refused here, as 400 bytes hold at most 100
        // lengths. No array is allocated on the word of a false count.
        RequireWords(count, "attributes"); // Each has its length at least.
        if (count == 0)
            return;
        m_dset.attributes = NewArray<char*>(count, "attribute array");
        for (uint32_t i = 0; i < count; ++i)
        {
            m_dset.attributes[i] = ReadAttribute(i);
            // Raised only after the text is in place, so a refusal halfway leaves a count that
            // covers just the attributes that exist.
            ++m_dset.attributes_dimension_1_size;
            ctrace(CVL_TRACE_DETAIL, "dset_memLoad: attributes[%d]: %s\n", i, m_dset.attributes[i]);
        }
    }

    void operator()(const ArrayField<unsigned char>& field)
    {
        const Bytes block = Take(ElementCount(field.name), field.name);
        // An empty block leaves the pointer and the count as they were in the cleared record.
        if (!block.empty())
            std::ranges::copy(block, NewField(field, block.size()));
    }

    template <typename T, typename Count>
    void operator()(const ArrayField<T, Count>& field)
    {
        const Bytes words = TakeWords(ElementCount(field.name), field.name);
        if (words.empty())
            return;
        T* elements = NewField(field, words.size() / WordSize);
        ExtractWords(words, elements);
        // Recognises the sample counts by their address, since this overload serves many fields.
        // NewField has already stored the pointer, so the record can be read back for the trace.
        if (static_cast<void*>(elements) == m_dset.numSamplesPerSet)
            TraceSeparations();
    }

private:
    Bytes Take(std::size_t length, const char* name, const char* suffix = "")
    {
        // Compares with what is left instead of adding to a position, so no length can overflow
        // the test.
        if (length > m_rest.size())
            Refuse(DSET_BAD_DATA, "dset_memLoad: Couldn't read %s%s\n", name, suffix);
        return TakeUpTo(m_rest, length);
    }

    uint32_t Word(const char* name, const char* suffix = "")
    {
        uint32_t word = 0;
        Extract_Uint32(Take(WordSize, name, suffix).data(), &word);
        return word;
    }

    uint32_t ElementCount(const char* name) { return Word(name, "_dimension_1_size"); }

    void RequireWords(std::size_t count, const char* name) const
    {
        // Counting in words avoids a product that could overflow: 10 bytes left make 2 words, so a
        // count of 3 is refused. The cap also keeps accepted counts within a signed 32-bit
        // integer.
        const std::size_t present = std::min<std::size_t>(m_rest.size() / WordSize, INT32_MAX);
        if (count > present)
            Refuse(DSET_BAD_DATA, "dset_memLoad: Couldn't read %s[%zu]\n", name, present);
    }

    Bytes TakeWords(std::size_t count, const char* name)
    {
        RequireWords(count, name);
        return TakeUpTo(m_rest, count * WordSize);
    }

    template <typename T>
    static void ExtractWords(Bytes words, T* destination)
    {
        // The words are copied as bit patterns, so integers and floats alike can be the target,
        // provided they are one word wide.
        static_assert(sizeof(T) == WordSize);
        CopyBigEndianWords(words.data(), destination, words.size() / WordSize);
    }

    template <typename T>
    static T* NewArray(std::size_t count, const char* name)
    {
        auto block = TryAllocate<T>(count);
        if (!block)
            Refuse(DSET_NO_MEMORY, "dset_memLoad: Couldn't malloc %zu bytes for %s\n", count * sizeof(T),
                   name);
        // From here no smart pointer owns the block. Callers put it into the record at once,
        // because the cleanup after a refusal goes through the record.
        return block.release();
    }

    template <typename T, typename Count>
    T* NewField(const ArrayField<T, Count>& field, std::size_t count)
    {
        // The count follows the pointer, so a refused allocation leaves no count without its
        // array.
        m_dset.*field.member = NewArray<T>(count, field.name);
        m_dset.*field.count = static_cast<Count>(count);
        return m_dset.*field.member;
    }

    static char* NewText(Bytes characters, const char* name)
    {
        // The extra character is the terminator, which the image does not store.
        char* text = NewArray<char>(characters.size() + 1, name);
        *std::ranges::copy(characters, text).out = '\0';
        return text;
    }

    char* ReadAttribute(uint32_t i)
    {
        // Sized for the largest 32-bit index: 20 characters and the terminator.
        char name[sizeof "attribute 4294967295"];
        std::snprintf(name, sizeof name, "attribute %u", i);
        const uint32_t length = Word(name, " string length");
        // Checked here and not through Take, so that the message can name the index of the
        // attribute.
        if (length > m_rest.size())
            Refuse(DSET_BAD_DATA, "dset_memLoad: Couldn't read attributes[%d]\n", i);
        return NewText(TakeUpTo(m_rest, length), name);
    }

    void TraceSeparations() const
    {
        const auto counts = SampleCounts(m_dset);
        ctrace(CVL_TRACE_VERBOSE, "dset_memLoad: allocating for %zu separations", counts.size());
        for (std::size_t i = 0; i < counts.size(); ++i)
            ctrace(CVL_TRACE_VERBOSE, "dset_memLoad: sample count for separation %zu is %d", i, counts[i]);
    }

    s_color_dataset& m_dset;
    // The part not yet read; every take shortens it from the front.
    Bytes m_rest;
};

} // namespace

// Bytes 0, 0, 1, 2 give 258. Copying through memcpy allows any alignment and any four-byte
// destination type. The result points just past the word, for reading on; at least four bytes must
// be present.
const unsigned char* Extract_Uint32(const unsigned char* bytes, void* destination)
{
    uint32_t word = 0;
    std::memcpy(&word, bytes, WordSize);
    word = be32toh(word);
    std::memcpy(destination, &word, WordSize);
    return bytes + WordSize;
}

int dset_memLoad(s_color_dataset* dset, dsetinfo* info, const void* bytes, uint64_t length, const char* name)
{
    if (!dset)
        return FAIL(DSET_ERROR, "dset_memLoad: Null dset pointer!\n");
    if (!info)
        return FAIL(DSET_ERROR, "dset_memLoad: Null dsetinfo pointer!\n");
    if (!bytes)
        return FAIL(DSET_ERROR, "dset_memLoad: Null _data pointer!\n");
    if (length < Magic.size())
        return FAIL(DSET_ERROR, "dset_memLoad: Invalid _data size!\n");

    // The checks above leave the old contents alone; from here on they are gone, whether or not
    // the load succeeds.
    dset_free(dset);
    try
    {
        Reader reader(*dset, Bytes(static_cast<const unsigned char*>(bytes), length));
        reader.ReadHeader(*info);
        ForEachField(reader);
        reader.ReadTrail(name);
    }
    catch (const Refusal& refusal)
    {
        dset_free(dset);
        return refusal.code;
    }

    // Unlike a refusal, a failure here does not empty the record.
    if (const int error = dset_check(dset))
        return FAIL(error, "dset_memLoad: Invalid data set, unable to load!\n");
    return DSET_OK;
}

int dset_fileLoad(s_color_dataset* dset, dsetinfo* info, const char* path)
{
    if (!dset)
        return FAIL(DSET_ERROR, "dset_fileLoad: Null dset pointer!\n");
    if (!info)
        return FAIL(DSET_ERROR, "dset_fileLoad: Null dsetinfo pointer!\n");

    ctrace(CVL_TRACE_VERBOSE, "dset_fileLoad: cache?");
    const OwnedStream file(S_FileOpen(path, S_FILE_READ));
    uint64_t length = 0;
    if (S_FileSize(file.get(), &length) != 0)
        return DSET_ERROR;
    // Judged before it is read: a file with a hole takes no room on the disk, whatever size it gives.
    if (length > LargestImage)
    {
        // An oversized file empties the record, as other bad data does, while a failed size query
        // or read returns with the record unchanged.
        dset_free(dset);
        return FAIL(DSET_BAD_DATA, "dset_fileLoad: File too large for a data set: %" PRIu64 " bytes\n",
                    length);
    }
    const auto image = TryAllocate<unsigned char>(length);
    if (!image || std::fread(image.get(), 1, length, file.get()) != length)
        return DSET_ERROR;
    // The path serves only as the name in the trace.
    return dset_memLoad(dset, info, image.get(), length, path);
}

// For callers with no use for the lock status and approx words of the header, which are read and
// dropped.
int DSETUTIL_dset_createDsetFromBuffer(s_color_dataset* dset, const void* bytes, uint64_t length)
{
    dsetinfo discarded{};
    return dset_memLoad(dset, &discarded, bytes, length, nullptr);
}
