/*
 * Pins the data set format down byte by byte and checks what happens to input and files that break
 * it. A blob assembled by hand is compared with what the library writes, then cut, damaged and fed
 * back to its reader. The later tests turn to the file system: saves that fail, links, pipes,
 * devices and size limits. The last one runs the fuzz targets within this process, where a broken
 * promise aborts the whole run.
 */
#include "Support.h"
#include "fuzz/Targets.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <climits>
#include <csignal>
#include <cstring>
#include <map>
#include <ranges>
#include <set>

using namespace test;
using namespace testing;

namespace
{

/// Builds a blob by hand, and remembers where its lengths and counts stand.
struct Image
{
    std::string bytes = "CorvelleDataSet\n";
    // Offsets of the four-byte counts that Count, Text and Array write. Numbers given straight to
    // Words are not recorded, so a test can overwrite just the counts listed here.
    std::vector<std::size_t> counts;

    Image& Words(std::initializer_list<uint32_t> words)
    {
        // The highest byte goes first on any machine: 6 becomes 00 00 00 06. The cast keeps the
        // low eight bits of the shifted word.
        for (const uint32_t word : words)
            for (const int shift : {24, 16, 8, 0})
                bytes += static_cast<char>(word >> shift);
        return *this;
    }

    Image& Count(uint32_t count)
    {
        counts.push_back(bytes.size());
        return Words({count});
    }

    Image& Text(const std::string& text)
    {
        Count(text.size()).bytes += text;
        return *this;
    }

    Image& Array(const Floats& values)
    {
        Count(values.size());
        for (const float value : values)
            Words({std::bit_cast<uint32_t>(value)});
        return *this;
    }
};

int Load(const std::string& blob, Object& object)
{
    const std::vector<char> exact(blob.begin(), blob.end()); // So that the sanitizer sees a read beyond it.
    return DSETAPI_MemBlobToDObj(exact.data(), exact.size(), &object.handle);
}

/// Saves as if the disk were full after a few bytes.
int SaveToFullDisk(const Object& object, const char* path)
{
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops. A lowered hard limit could not be raised again without
    // privileges.
    const rlimit tiny{16, usual.rlim_max};
    // A write past the limit raises SIGXFSZ, which by default ends the process; ignored, it lets
    // the write fail with an error. So the signal is ignored before the limit drops and restored
    // after the limit is back.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const int result = DSETAPI_DObjToFile(object, path);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    return result;
}

// A data set grown from four channels to six and then edited. `four` gets the same settings and no
// other change, and supplies the curves expected for the inks that both have.
struct SixChannels : Test
{
    void SetUp() override
    {
        ASSERT_EQ(DSETAPI_SetDObjData(four, &settings), DSET_OK);
        ASSERT_EQ(DSETAPI_ChangeNumChannels(object, 6), DSET_OK);
        DSETAPI_AddSinglePoint(object, 0, nullptr, 0.3f, 0.4f, Tol);
        // Read before the settings are applied, yet expected unchanged in the saved image: the
        // settings leave this channel's curve alone.
        orange = object.Points(0);
        ASSERT_EQ(DSETAPI_SetDObjSeparationNames(object, names.data(), 6), DSET_OK);
        ASSERT_EQ(DSETAPI_DObjSetPresetName(object, "Warm"), DSET_OK);
        ASSERT_EQ(DSETAPI_SetChannelState(object, 4, 0), DSET_OK);
        ASSERT_EQ(DSETAPI_SetDObjData(object, &settings), DSET_OK);
    }

    Image HandBuilt() const
    {
        Floats points = orange;
        // The curves follow the ink names, not the channel numbers: Black at 1 has the points of
        // channel 3 of `four`, Cyan at 2 those of channel 0. Green has no counterpart and gets a
        // default curve.
        for (const Floats& channel :
             {four.Points(3), four.Points(0), Object(1).Points(0), four.Points(2), four.Points(1)})
            points.insert(points.end(), channel.begin(), channel.end());

        Image image;
        // The first text is 18 digits and a zero byte, so its count is 19, with the low byte at
        // offset 31. The 6 behind it ends at offset 54. The damage test overwrites both by offset,
        // so a change here moves them.
        image.Words({0, 0, 0}).Text(std::string("200307180128012982") + '\0').Words({6}).Text("Warm");
        image.Words({9}).Text("").Text("").Words({6, 11, 2, 0, 0, 0}).Count(6);
        for (int i = 0; i < 6; ++i)
            image.Text("PLATE_" + std::to_string(i) + '=' + names[i]);
        image.Text("").Words({1, 1}).Array({1, 1, 1, 1, 1, 1}).Array({1, 1, 1, 1, 0, 1});
        image.Count(1).Words({1, 10, 0}).Array({0, 0, 40, 0.25f, 0, 0, 55, 50, 50, 50});
        // Orange has six points, one of them added in SetUp, and the others have five: 31 points,
        // so the array that follows counts 62 floats.
        image.Count(6).Words({6, 5, 5, 5, 5, 5, 0}).Array(points).Count(0).Count(0).bytes += "QELA";
        return image;
    }

    const RasterData settings{0, 40, 0, 0, 25, 0, 60, 50, 50, 50};
    const std::vector<const char*> names{"Orange", "Black", "Cyan", "Green", "Yellow", "Magenta"};
    Object four{4};
    Object object{4};
    Floats orange;
};

TEST_F(SixChannels, FileAndBlobHoldTheHandBuiltImageAndReadBackEqual)
{
    const TempFile file;
    ASSERT_EQ(DSETAPI_DObjToFile(object, file.Path()), DSET_OK);
    EXPECT_EQ(BlobOf(object), HandBuilt().bytes);
    EXPECT_EQ(ReadFile(file.Path()), HandBuilt().bytes);

    Object fromFile;
    Object fromBlob;
    ASSERT_EQ(DSETAPI_FileToDObj(file.Path(), &fromFile.handle), DSET_OK);
    ASSERT_EQ(Load(BlobOf(object), fromBlob), DSET_OK);
    for (const Object* read : {&fromFile, &fromBlob})
    {
        int sameName = 0;
        int sameCurves = 0;
        EXPECT_EQ(DSETAPI_DObjPresetCompare(object, *read, &sameName, &sameCurves), DSET_OK);
        EXPECT_TRUE(sameName && sameCurves);
        EXPECT_THAT(read->Names(), ElementsAreArray(names));
        EXPECT_STREQ((*read)->comments, "");
        EXPECT_EQ(BlobOf(Object(*read)), HandBuilt().bytes);
    }
}

TEST_F(SixChannels, EveryTruncationAndOversizedCountIsRefused)
{
    const Image image = HandBuilt();
    Object read;
    TraceOf([&] {
        // The opening line takes 16 bytes. A blob shorter than that gives DSET_ERROR; from 16
        // bytes up, whatever is cut off gives DSET_BAD_DATA.
        for (std::size_t length = 0; length < image.bytes.size(); ++length)
            EXPECT_EQ(Load(image.bytes.substr(0, length), read), length < 16 ? DSET_ERROR : DSET_BAD_DATA)
                << length;
    });
    // The counts are wrong in different ways: 0xFFFFFFFF is -1 when signed, 0x40000001 times four
    // bytes wraps to 4 in 32 bits, and 4096 is modest yet more than the 632 bytes of the image.
    for (const std::size_t position : image.counts)
        for (const char* count : {"\xFF\xFF\xFF\xFF", "\x40\x00\x00\x01", "\x00\x00\x10\x00"})
        {
            // The length 4 is passed because some of these counts contain zero bytes, at which a C
            // string would end.
            const std::string blob = std::string(image.bytes).replace(position, 4, count, 4);
            EXPECT_THAT(TraceOf([&] { EXPECT_EQ(Load(blob, read), DSET_BAD_DATA); }),
                        HasSubstr("Couldn't read"));
        }
}

TEST_F(SixChannels, DamageIsNamedAndExtraBytesAreTolerated)
{
    const std::string good = HandBuilt().bytes;
    // In the last case the octal escape \26 is 22: the old length 19 plus the three letters put
    // before the digits, so the fields behind the text still line up. The trace shows the letters
    // and 16 digits, without the final 82. A hexadecimal escape would swallow the letters.
    const std::tuple<std::string, int, const char*> cases[] = {
        {Replaced(good, "Corv", "Curv"), DSET_BAD_DATA, "found \"CurvelleDataSet\n\""},
        {std::string(good).replace(54, 1, "\7"), DSET_BAD_DATA, "invalid datatype"},
        {Replaced(good, "QELA", "QELB"), DSET_BAD_DATA, "Trail string doesn't match"},
        {good + "x", DSET_OK, "Possible dataset curruption"},
        {std::string(good).replace(31, 1, "\26abc"), DSET_OK, "datetime: abc2003071801280129\n"},
    };
    for (const auto& [blob, result, message] : cases)
    {
        Object read;
        EXPECT_THAT(TraceOf([&] { EXPECT_EQ(Load(blob, read), result); }), HasSubstr(message));
    }
}

TEST(Format, ArraysOfEveryLengthAreWrittenBigEndianAndReadBackBitForBit)
{
    // Words whose four bytes all differ, so that a byte moved to the wrong place shows.
    const auto word = [](uint32_t i) { return 0x01020304u + i * 0x04040404u; };
    for (const int32_t samples : {1, 2, 4, 5, 410})
    {
        Record record;
        ASSERT_EQ(DSETUTIL_dset_init(&record), DSET_OK);
        record.numSamplesPerSet[0] = samples;
        const uint32_t count = samples * (record.numSourceComponents + record.numMeasComponents);
        record.data = static_cast<float*>(std::malloc(count * sizeof(float)));
        record.data_dimension_1_size = count;
        Image expected;
        // Without the opening line, what remains is the array's count and words, to be looked for
        // inside the blob.
        expected.bytes.clear();
        expected.Count(count);
        for (uint32_t i = 0; i < count; ++i)
        {
            record.data[i] = std::bit_cast<float>(word(i));
            expected.Words({word(i)});
        }

        const std::string blob = BlobOf(&record);
        EXPECT_NE(blob.find(expected.bytes), std::string::npos) << count;
        Record read;
        ASSERT_EQ(DSETUTIL_dset_createDsetFromBuffer(&read, blob.data(), blob.size()), DSET_OK) << count;
        ASSERT_EQ(read.data_dimension_1_size, count);
        // Compared as integers, because floats take 0 and -0 as equal and a NaN as different from
        // itself.
        for (uint32_t i = 0; i < count; ++i)
            ASSERT_EQ(std::bit_cast<uint32_t>(read.data[i]), word(i)) << count << ", word " << i;
        EXPECT_EQ(BlobOf(&read), blob);
    }
}

TEST(Format, AFreshObjectWritesABlobThatDoesNotLoad)
{
    Object fresh;
    Object read;
    ASSERT_EQ(DSETAPI_DObjCreate(&fresh.handle), DSET_OK);
    EXPECT_EQ(Load(BlobOf(fresh), read), DSET_FAILED);
    EXPECT_EQ(read.handle, nullptr);
}

TEST(Format, FailedWritesAreReportedAndKeepTheOldFile)
{
    const Object object(4);
    dsetinfo info{};
    const TempFile file("old");
    EXPECT_EQ(SaveToFullDisk(object, file.Path()), DSET_FAILED);
    EXPECT_EQ(dset_fileSave(object, &info, "/nowhere/set", 1), DSET_ERROR);

    // From here on the long name alone keeps the object from being saved, so the full disk and the
    // missing folder come first.
    DSETAPI_DObjSetPresetName(object, std::string(513, 'x').c_str());
    EXPECT_EQ(dset_fileSave(object, &info, file.Path(), 1), DSET_FAILED);
    EXPECT_EQ(DSETAPI_DObjToFile(object, file.Path()), DSET_FAILED);
    EXPECT_EQ(ReadFile(file.Path()), "old");
}

TEST(Format, SavingKeepsLinksPermissionsAndPipes)
{
    namespace fs = std::filesystem;
    const Object object(4);
    const TempFile file("old");
    // TempFile creates a plain file, which is removed so that the link can take its name. The
    // destructor then removes the link.
    const TempFile link;
    const fs::perms permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write;
    fs::permissions(file.Path(), permissions);
    fs::remove(link.Path());
    fs::create_symlink(file.Path(), link.Path());
    EXPECT_EQ(DSETAPI_DObjToFile(object, link.Path()), DSET_OK);
    // Read through the target's own path: had the save replaced the link with a new file, "old"
    // would still stand here.
    EXPECT_EQ(ReadFile(file.Path()), BlobOf(object));
    EXPECT_EQ(fs::status(file.Path()).permissions(), permissions);

    const TempFile pipe;
    fs::remove(pipe.Path());
    ASSERT_EQ(mkfifo(pipe.Path(), S_IRWXU), 0);
    // Opening a pipe for writing waits for a reader, and opening it for reading waits for a
    // writer, hence O_NONBLOCK. Nothing is read during the save, so the image must fit in the
    // pipe's buffer.
    const int reader = open(pipe.Path(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(DSETAPI_DObjToFile(object, pipe.Path()), DSET_OK);
    EXPECT_TRUE(fs::is_fifo(pipe.Path()));
    close(reader);
}

TEST(Format, EveryReaderTakesOnlyARegularFileAndNeverWaitsForAPipe)
{
    namespace fs = std::filesystem;
    const TempFile pipe;
    fs::remove(pipe.Path());
    ASSERT_EQ(mkfifo(pipe.Path(), S_IRWXU), 0);
    const TempFile folder;
    fs::remove(folder.Path());
    fs::create_directory(folder.Path());
    const TempFile zero;
    fs::remove(zero.Path());
    fs::create_symlink("/dev/zero", zero.Path());

    // A pipe without a writer holds a plain open for good, and the device's bytes never end.
    for (const char* path : {pipe.Path(), folder.Path(), zero.Path(), "/dev/zero"})
    {
        Object object(4);
        Object read;
        EXPECT_EQ(DSETAPI_FileToDObj(path, &read.handle), DSET_FAILED) << path;
        EXPECT_EQ(DSETAPI_DConvertFileToUpdateDSetCurve(path, object), 1) << path;
        Record loaded;
        dsetinfo info{};
        EXPECT_NE(dset_fileLoad(&loaded, &info, path), DSET_OK) << path;
        Curves curves{};
        EXPECT_EQ(CurvesLoadCompression(&curves, path), CURVES_REFUSED) << path;
        CurvesDestroy(&curves);
    }
    fs::remove(folder.Path());
}

TEST(Format, ADataSetFileLargerThanAnyImageIsRefusedBeforeItIsRead)
{
    const TempFile file(BlobOf(Object(4)));
    Record loaded;
    dsetinfo info{};
    ASSERT_EQ(dset_fileLoad(&loaded, &info, file.Path()), DSET_OK);
    // Gives the last check its meaning: the refused load has to clear what this one filled in.
    ASSERT_NE(loaded.numCusSplinePointsPerSet, nullptr);

    // Extra bytes behind an image are tolerated, and a hole takes no room on the disk: before the bound, this
    // file took 2 GB of memory, and loaded.
    std::filesystem::resize_file(file.Path(), std::uintmax_t{INT_MAX} + 1);
    EXPECT_THAT(TraceOf([&] { EXPECT_EQ(dset_fileLoad(&loaded, &info, file.Path()), DSET_BAD_DATA); }),
                HasSubstr("too large"));
    EXPECT_EQ(loaded.numCusSplinePointsPerSet, nullptr);
}

TEST(Format, AnObjectFileHoldsAtMost65535Bytes)
{
    for (const auto& [size, result] : {std::pair{0, DSET_FAILED}, {65535, DSET_OK}, {65536, DSET_FAILED}})
    {
        std::string blob = BlobOf(Object(4));
        // Cuts the image to nothing or pads it with zero bytes, which count as extra bytes behind
        // an image. So size alone decides between 65535 and 65536.
        blob.resize(size);
        Object read;
        EXPECT_EQ(DSETAPI_FileToDObj(TempFile(blob).Path(), &read.handle), result);
        // A refused file still leaves an object in the handle, unlike a refused blob, so the
        // caller must destroy it either way. Here Object's destructor does.
        EXPECT_NE(read.handle, nullptr);
    }
}

TEST(Fuzzing, KeptInputsAndSamplesAreReadAsTheyShouldBeAndSurvivedByEveryReader)
{
    using Reader = bool (*)(fuzz::Input);
    const std::map<std::string, Reader> readerOf{
        {".dset", fuzz::Blob}, {".txt", fuzz::CurveText}, {".curves", fuzz::CurveFile}};
    const std::string kept = SOURCE_DIR "/tests/corvelle/fuzz/inputs/";
    // Whether the reader of its kind takes each file. The inputs kept from fuzzing each once made a reader
    // loop or allocate for as long as a size field said; a set of empty samples is harmless however many.
    const std::map<std::string, bool> expected{{SamplePath("absolute-curves.txt"), true},
                                               {SamplePath("relative-curves.txt"), true},
                                               {SamplePath("ink-limits.curves"), true},
                                               {SamplePath("measured-cmyk.dset"), true},
                                               {SamplePath("target-cmyk.dset"), true},
                                               {SamplePath("warm-midtones.dset"), true},
                                               {kept + "billions-of-empty-samples.dset", true},
                                               {kept + "billions-of-rows.txt", false},
                                               {kept + "billions-of-samples.curves", false},
                                               {kept + "point-counts-that-wrap.dset", false}};
    std::set<std::string> found;
    for (const std::string& folder : {SamplePath(""), kept})
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            found.insert(entry.path().string());
    const auto listed = std::views::keys(expected);
    // Equality works both ways: a file that is not listed fails the test just as a listed one that
    // is gone.
    EXPECT_EQ(found, std::set<std::string>(listed.begin(), listed.end()))
        << "Each sample and kept input is listed here with what its reader does.";

    for (const auto& [path, taken] : expected)
    {
        SCOPED_TRACE(path);
        const std::string text = ReadFile(path);
        ASSERT_FALSE(text.empty());
        const std::vector<uint8_t> input(text.begin(), text.end());
        const std::string kind = std::filesystem::path(path).extension().string();
        for (const auto& [otherKind, reader] : readerOf)
        {
            // Readers of the other kinds get the input too. Their verdict is not checked; it is
            // enough that they return.
            const bool took = reader(input);
            if (otherKind == kind)
            {
                EXPECT_EQ(took, taken);
            }
        }
    }
}

} // namespace
