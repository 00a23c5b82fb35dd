#include "Fields.h"
#include "Record.h"
#include "Report.h"

#include <corvelle/dset_io.h>

#include <orvane/numeric/Bytes.h>
#include <orvane/numeric/FileLayer.h>

#include <endian.h>

#include <array>
#include <bit>
#include <cstring>

using namespace corvelle;

namespace
{

constexpr int InitialImageSize = 4096;
constexpr std::size_t WordsPerAppend = 2048;

struct ImageDeleter
{
    void operator()(DArray* image) const { DArrayDestroy(&image); }
};

using Image = std::unique_ptr<DArray, ImageDeleter>;

Image NewImage()
{
    DArray* image = nullptr;
    return Image(DArrayCreate(&image, InitialImageSize) == 0 ? image : nullptr);
}

/// Appends a record's fields to an image; after the first failure it appends nothing more.
class Writer
{
public:
    Writer(const s_color_dataset& dset, DArray* image) : m_dset(dset), m_image(image) {}

    bool Succeeded() const { return m_succeeded; }

    void WriteHeader(const dsetinfo& info)
    {
        Append(Magic.data(), Magic.size());
        Word(info.lockStatus);
        Word(info.approx);
    }

    void operator()(const WordField& field) { Word(m_dset.*field.member); }
    void operator()(const EnumField& field) { Word(m_dset.*field.member); }
    void operator()(const DateTimeField&) { Block(m_dset.datetime, DSET_DATETIME_SIZE); }
    void operator()(const WhitePointField&) { Words<float>(m_dset.whitePoint); }
    void operator()(const TextField& field) { Text(m_dset.*field.member, field.limit, field.tooLong); }

    void operator()(const AttributesField&)
    {
        Word(Attributes(m_dset).size());
        for (const char* attribute : Attributes(m_dset))
            Text(attribute, LongTextLimit, "dset_create_aligned_buffer(): attribute string too long:%s\n");
    }

    template <typename T, typename Count>
    void operator()(const ArrayField<T, Count>& field)
    {
        const auto elements = View(m_dset.*field.member, m_dset.*field.count);
        Word(elements.size());
        if constexpr (sizeof(T) == WordSize)
            Words<T>(elements);
        else
            Append(elements.data(), elements.size());
    }

private:
    void Append(const void* bytes, std::size_t length)
    {
        m_succeeded = m_succeeded && DArrayAdd(m_image, bytes, length) == 0;
    }

    void Word(uint32_t value)
    {
        const uint32_t word = htobe32(value);
        Append(&word, WordSize);
    }

    template <typename T>
    void Words(std::span<const T> values)
    {
        std::array<uint32_t, WordsPerAppend> words;
        while (!values.empty())
        {
            const auto batch = TakeUpTo(values, words.size());
            std::ranges::transform(batch, words.begin(),
                                   [](T value) { return htobe32(std::bit_cast<uint32_t>(value)); });
            Append(words.data(), batch.size_bytes());
        }
    }

    void Block(const char* bytes, std::size_t length)
    {
        Word(length);
        Append(bytes, length);
    }

    void Text(const char* text, std::size_t limit, const char* tooLong)
    {
        const std::size_t length = TextOf(text).size();
        if (m_succeeded && length > limit)
            m_succeeded = FAIL(false, tooLong, text);
        Block(text, length);
    }

    const s_color_dataset& m_dset;
    DArray* m_image;
    bool m_succeeded = true;
};

int WriteWithTrail(const s_color_dataset* dset, const dsetinfo& info, DArray* image)
{
    if (const int error = dset_create_aligned_buffer(dset, &info, image))
        return error;
    return DArrayAdd(image, TrailTag.data(), TrailTag.size()) == 0 ? DSET_OK : DSET_ERROR;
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

int dset_create_aligned_buffer(const s_color_dataset* dset, const dsetinfo* info, DArray* array)
{
    if (!dset || !info)
        return DSET_FAILED;
    Writer writer(*dset, array);
    writer.WriteHeader(*info);
    ForEachField(writer);
    return writer.Succeeded() ? DSET_OK : DSET_FAILED;
}

int dset_fileSave(s_color_dataset* dset, dsetinfo* info, const char* path, unsigned char keepTime)
{
    if (!dset)
        return FAIL(DSET_ERROR, "dset_fileSave: Null dset pointer!\n");
    if (!info)
        return FAIL(DSET_ERROR, "dset_fileSave: Null dsetinfo pointer!\n");
    if (const int error = dset_check(dset))
        return FAIL(error, "dset_fileSave: Invalid data set, unable to save!\n");

    if (keepTime)
        ctrace(CVL_TRACE_DETAIL, "dset_fileSave: using original time in dataset\n");
    else
        Stamp(*dset);
    info->lockStatus = 0;

    const Image image = NewImage();
    if (!image)
        return FAIL(DSET_ERROR, "dset_fileSave: Could not create DArray object!\n");
    if (const int error = WriteWithTrail(dset, *info, image.get()))
        return FAIL(error, "dset_fileSave: Unable to create aligned buffer for writing!\n");
    if (Lumireth_FileCacheWrite(path, DArrayGetData(image.get()), DArrayGetSize(image.get())) != 0)
        return FAIL(DSET_ERROR, "dset_fileSave: Unable to open file for writing!\n");
    ctrace(CVL_TRACE_NOTICE, "dset_fileSave: Data saved OK: %s\n", path);
    return DSET_OK;
}

int DSETUTIL_dset_createBufferFromDset(const s_color_dataset* dset, unsigned char** bytes, uint64_t* length)
{
    if (!bytes || !length)
        return DSET_ERROR;
    *bytes = nullptr;
    *length = 0;

    const Image image = NewImage();
    if (!image || WriteWithTrail(dset, dsetinfo{}, image.get()) != DSET_OK)
        return DSET_ERROR;
    const std::size_t size = DArrayGetSize(image.get());
    auto blob = TryAllocate<unsigned char>(size);
    if (!blob)
        return DSET_ERROR;
    std::memcpy(blob.get(), DArrayGetData(image.get()), size);
    *bytes = blob.release();
    *length = size;
    return DSET_OK;
}

int DSETUTIL_destroyBufferCreatedFromDset(unsigned char** bytes)
{
    if (bytes)
        Replace(*bytes, nullptr);
    return DSET_OK;
}
