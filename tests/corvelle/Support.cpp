/*
 * Wraps the library's C interface for the tests, so that they work with vectors and strings. What
 * the library allocates is copied and then released with its matching call before a helper
 * returns. Constructors use EXPECT, since a fatal assertion can't return from them.
 */
#include "Support.h"

#include <unistd.h>

#include <fstream>
#include <numeric>

namespace test
{

Object::Object(int channels)
{
    EXPECT_EQ(DSETAPI_DObjCreateNChannel(&handle, channels), DSET_OK);
    DSETAPI_DObjRemoveColorwheelData(handle);
}

Object::Object(const char* sample)
{
    EXPECT_EQ(DSETAPI_FileToDObj(SamplePath(sample).c_str(), &handle), DSET_OK);
}

Floats Object::Points(int channel) const
{
    float* points = nullptr;
    unsigned* counts = nullptr;
    unsigned channels = 0;
    EXPECT_EQ(DSETAPI_GetCustomPoints(handle, &points, &counts, &channels), DSET_OK);
    // The channels' points lie one behind the other, two floats to a point. With counts 6, 5, 5,
    // channel 2 starts at float 2 * (6 + 5) = 22 and takes 10.
    const float* first = points + 2 * std::accumulate(counts, counts + channel, 0);
    const Floats result(first, first + 2 * counts[channel]);
    DSETAPI_FreeCustomPoints(&points, &counts);
    return result;
}

void Object::SetPoints(const Floats& points)
{
    const unsigned count = points.size() / 2;
    EXPECT_EQ(DSETAPI_SetCustomPoints(handle, points.data(), &count, 1), DSET_OK);
}

std::vector<std::string> Object::Names() const
{
    char** list = nullptr;
    unsigned count = 0;
    DSETAPI_GetDObjSeparationNames(handle, &list, &count);
    std::vector<std::string> names;
    // A string can't be built from a null pointer, so an entry without a name becomes "(null)".
    for (unsigned i = 0; i < count; ++i)
        names.push_back(list[i] ? list[i] : "(null)");
    DSETAPI_FreeList(&list, count);
    return names;
}

bool Object::Equals(const Object& other) const
{
    int equal = 0;
    EXPECT_EQ(DSETAPI_DObjCompare(handle, other, &equal), DSET_OK);
    return equal;
}

TempFile::TempFile(const std::string& contents) : m_path(testing::TempDir() + "corvelle-XXXXXX")
{
    // mkstemp writes the final name over the X's in m_path and creates the file; the stream then
    // opens it again by name.
    close(mkstemp(m_path.data()));
    std::ofstream(m_path, std::ios::binary) << contents;
}

std::string SamplePath(const std::string& name)
{
    return SOURCE_DIR "/resources/samples/colour/" + name;
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    // `from` must occur in the text: otherwise find gives npos and replace throws, so a test can't
    // go on with unchanged input. The first occurrence alone is replaced.
    return text.replace(text.find(from), from.size(), to);
}

std::string BlobOf(const s_color_dataset* dset)
{
    unsigned char* bytes = nullptr;
    uint64_t length = 0;
    DSETAPI_DObjToMemBlob(dset, &bytes, &length);
    const std::string blob(bytes, bytes + length);
    DSETAPI_FreeMemBlobCreatedFromDObj(&bytes);
    return blob;
}

std::string TraceOf(const std::function<void()>& work)
{
    // GoogleTest allows one capture at a time, so `work` must not call TraceOf itself.
    testing::internal::CaptureStdout();
    work();
    return testing::internal::GetCapturedStdout();
}

} // namespace test
