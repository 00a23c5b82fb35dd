/*
 * Serialises a colour record into one contiguous big-endian image and delivers it to a DArray, a
 * file or a heap block. WriteImage walks the fields in a fixed order into a sink, and MakeImage
 * runs that walk twice: a Counter finds the size, then a Filler writes into a block of exactly
 * that size. Both passes must therefore see the same record and info, so any change, such as a new
 * time stamp, has to come before MakeImage.
 */
#include "Fields.h"
#include "Record.h"
#include "Report.h"
#include "Words.h"

#include <corvelle/dset_io.h>

#include <orvane/numeric/Bytes.h>
#include <orvane/numeric/FileLayer.h>

#include <endian.h>

#include <cstring>

using namespace corvelle;

namespace
{

/// Counts the bytes of an image.
class Counter
{
public:
    std::size_t Size() const { return m_size; }

    bool Bytes(const void*, std::size_t length)
    {
        m_size += length;
        return true;
    }

    // Has to count exactly what Filler::Words writes, or the second pass fails.
    bool Words(const void*, std::size_t count)
    {
        m_size += count * WordSize;
        return true;
    }

private:
    std::size_t m_size = 0;
};

/// Fills room that a Counter measured. It never writes past the end, and says whether it was filled exactly.
class Filler
{
public:
    explicit Filler(std::span<unsigned char> room) : m_rest(room) {}

    bool Full() const { return m_rest.empty(); }

    bool Bytes(const void* bytes, std::size_t length)
    {
        if (length > m_rest.size())
            return false;
        // An empty array may come with a null pointer, which memcpy does not allow even for a
        // length of 0.
        if (length > 0)
            std::memcpy(m_rest.data(), bytes, length);
        m_rest = m_rest.subspan(length);
        return true;
    }

    bool Words(const void* words, std::size_t count)
    {
        // Dividing the room avoids the overflow that multiplying a huge count could cause.
        if (count > m_rest.size() / WordSize)
            return false;
        CopyBigEndianWords(words, m_rest.data(), count);
        m_rest = m_rest.subspan(count * WordSize);
        return true;
    }

private:
    // The part still to be filled; it shrinks from the front with each write.
    std::span<unsigned char> m_rest;
};

/// Walks a record's fields into a sink, as the image holds them; after the first failure it writes nothing
/// more.
template <typename Sink>
class Writer
{
public:
    // Keeps references only, so the record and the sink must outlive the writer.
    Writer(const s_color_dataset& dset, Sink& sink) : m_dset(dset), m_sink(sink) {}

    bool Succeeded() const { return m_succeeded; }

    void WriteHeader(const dsetinfo& info)
    {
        Append(Magic.data(), Magic.size());
        Word(info.lockStatus);
        Word(info.approx);
    }

    void WriteTrail() { Append(TrailTag.data(), TrailTag.size()); }

    // ForEachField calls the overload that fits each field's type, so a new kind of field needs
    // its own overload here.
    void operator()(const WordField& field) { Word(m_dset.*field.member); }
    void operator()(const EnumField& field) { Word(m_dset.*field.member); }
    void operator()(const DateTimeField&) { Block(m_dset.datetime, DSET_DATETIME_SIZE); }
    // Written without a count in front, unlike the arrays below.
    void operator()(const WhitePointField&) { Words<float>(m_dset.whitePoint); }
    void operator()(const TextField& field) { Text(m_dset.*field.member, field.limit, field.tooLong); }

    void operator()(const AttributesField&)
    {
        // The number of attributes comes first, then each one with its own length.
        Word(Attributes(m_dset).size());
        for (const char* attribute : Attributes(m_dset))
            Text(attribute, LongTextLimit, "dset_create_aligned_buffer(): attribute string too long:%s\n");
    }

    template <typename T, typename Count>
    void operator()(const ArrayField<T, Count>& field)
    {
        const auto elements = View(m_dset.*field.member, m_dset.*field.count);
        Word(elements.size());
        // Elements of word size go through the sink's byte swapping. The other branch passes the
        // element count as a byte count, so it suits one-byte elements only.
        if constexpr (sizeof(T) == WordSize)
            Words<T>(elements);
        else
            Append(elements.data(), elements.size());
    }

private:
    void Append(const void* bytes, std::size_t length)
    {
        // The short circuit keeps the sink from being called again once a write has failed.
        m_succeeded = m_succeeded && m_sink.Bytes(bytes, length);
    }

    void Word(uint32_t value)
    {
        // The value is already in image order here, so it goes out as plain bytes; sending it
        // through Words would swap it back on a little-endian machine.
        const uint32_t word = htobe32(value);
        Append(&word, WordSize);
    }

    template <typename T>
    void Words(std::span<const T> values)
    {
        static_assert(sizeof(T) == WordSize);
        m_succeeded = m_succeeded && m_sink.Words(values.data(), values.size());
    }

    void Block(const char* bytes, std::size_t length)
    {
        Word(length);
        Append(bytes, length);
    }

    void Text(const char* text, std::size_t limit, const char* tooLong)
    {
        const std::size_t length = TextOf(text).size();
        // Testing m_succeeded first means that only the first failure is reported. The Block call
        // that follows then writes nothing.
        if (m_succeeded && length > limit)
            m_succeeded = FAIL(false, tooLong, text);
        Block(text, length);
    }

    const s_color_dataset& m_dset;
    Sink& m_sink;
    bool m_succeeded = true;
};

// The trail tag closes images for files and heap blocks; the ones added to a DArray go without it.
enum class Trail : bool
{
    Without,
    With,
};

template <typename Sink>
bool WriteImage(const s_color_dataset& dset, const dsetinfo& info, Trail trail, Sink& sink)
{
    Writer writer(dset, sink);
    writer.WriteHeader(info);
    ForEachField(writer);
    if (trail == Trail::With)
        writer.WriteTrail();
    return writer.Succeeded();
}

/// A record's image in one block of the C heap, which is what a blob's caller frees.
struct Image
{
    HeapPtr<unsigned char> bytes;
    std::size_t size = 0;
};

/// Measures the image first and then writes it straight into its block, so that its bytes are written once.
/// DSET_FAILED when a text is too long or the image too large, DSET_ERROR when memory runs out.
int MakeImage(const s_color_dataset& dset, const dsetinfo& info, Trail trail, Image& image)
{
    Counter counter;
    if (!WriteImage(dset, info, trail, counter))
        return DSET_FAILED;
    // Checked before the allocation, so an oversized record costs no memory.
    if (counter.Size() > LargestImage)
        return FAIL(DSET_FAILED, "dset_create_aligned_buffer(): image too large: %zu bytes\n",
                    counter.Size());
    auto bytes = TryAllocate<unsigned char>(counter.Size());
    if (!bytes)
        return DSET_ERROR;
    Filler filler({bytes.get(), counter.Size()});
    // Full() confirms that both passes agreed on the size; a block with unwritten bytes at its end
    // is never handed out.
    if (!WriteImage(dset, info, trail, filler) || !filler.Full())
        return DSET_FAILED;
    image = {std::move(bytes), counter.Size()};
    return DSET_OK;
}

void Stamp(s_color_dataset& dset)
{
    char date[CVL_DATE_SIZE];
    char time[CVL_TIME_SIZE];
    cm_getdravdate(date);
    cm_getdravtime(time);
    cm_formatDT(dset.datetime, date, time);
}

} // namespace

// Every failure, including lack of memory, is reported as DSET_FAILED. The image keeps ownership
// of its block and frees it on return.
int dset_create_aligned_buffer(const s_color_dataset* dset, const dsetinfo* info, DArray* array)
{
    if (!dset || !info)
        return DSET_FAILED;
    Image image;
    if (MakeImage(*dset, *info, Trail::Without, image) != DSET_OK)
        return DSET_FAILED;
    return DArrayAdd(array, image.bytes.get(), image.size) == 0 ? DSET_OK : DSET_FAILED;
}

int dset_fileSave(s_color_dataset* dset, dsetinfo* info, const char* path, unsigned char keepTime)
{
    if (!dset)
        return FAIL(DSET_ERROR, "dset_fileSave: Null dset pointer!\n");
    if (!info)
        return FAIL(DSET_ERROR, "dset_fileSave: Null dsetinfo pointer!\n");
    if (const int error = dset_check(dset))
        return FAIL(error, "dset_fileSave: Invalid data set, unable to save!\n");

    // Stamping changes the caller's record, and the lock status is cleared in the caller's info.
    // Both happen before the image is made, so that it holds the new values, and both remain even
    // if the save then fails.
    if (keepTime)
        ctrace(CVL_TRACE_DETAIL, "dset_fileSave: using original time in dataset\n");
    else
        Stamp(*dset);
    info->lockStatus = 0;

    Image image;
    if (const int error = MakeImage(*dset, *info, Trail::With, image))
        return FAIL(error, "dset_fileSave: Unable to create aligned buffer for writing!\n");
    // The image is complete by now, so a text that is too long or a failed allocation leaves the
    // file untouched.
    if (Lumireth_FileCacheWrite(path, image.bytes.get(), image.size) != 0)
        return FAIL(DSET_ERROR, "dset_fileSave: Unable to open file for writing!\n");
    ctrace(CVL_TRACE_NOTICE, "dset_fileSave: Data saved OK: %s\n", path);
    return DSET_OK;
}

// On success the caller owns the block and gives it back through
// DSETUTIL_destroyBufferCreatedFromDset. Once both output pointers are known to be valid they are
// cleared, so a later failure leaves null and 0.
int DSETUTIL_dset_createBufferFromDset(const s_color_dataset* dset, unsigned char** bytes, uint64_t* length)
{
    if (!bytes || !length)
        return DSET_ERROR;
    *bytes = nullptr;
    *length = 0;

    Image image;
    if (!dset || MakeImage(*dset, dsetinfo{}, Trail::With, image) != DSET_OK)
        return DSET_ERROR;
    *bytes = image.bytes.release();
    *length = image.size;
    return DSET_OK;
}

int DSETUTIL_destroyBufferCreatedFromDset(unsigned char** bytes)
{
    // A null argument is accepted and still reported as success.
    if (bytes)
        Replace(*bytes, nullptr);
    return DSET_OK;
}
