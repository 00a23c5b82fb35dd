/*
 * Loads a set of table curves from a text file with a short header followed by the values. The
 * file is first read completely into a CurveFile, and only a well-formed one is turned into
 * tables, curve by curve. Opening goes through a wrapper that handles a verify flag of its own
 * before calling the file layer.
 */
#include "CurveSupport.h"

#include <orvane/numeric/FileLayer.h>

#include <atomic>
#include <cmath>
#include <optional>
#include <vector>

using namespace corvelle;

namespace
{

constexpr int MostCurvesInFile = 7;

/// Asks that a file which is opened for writing only starts empty.
constexpr int VerifyFlag = 0x2000;
constexpr int AccessMask = 0x400104F;

std::atomic<bool> s_WasWarned;

struct HostFileCloser
{
    void operator()(FILE* file) const { qel_FileCloseEx(file, 0); }
};

// `values` holds `samples` numbers for the first curve, then as many for the next, and so on.
struct CurveFile
{
    int curves = 0;
    int samples = 0;
    float scaleFactor = 0;
    std::vector<float> values;
};

// Skips spaces and '#' lines ahead of the header only. The first other character is pushed back
// for the header scan, whose leading blank also skips empty lines.
void SkipComments(FILE* file)
{
    int character = qel_FileGetcEx(file, 0);
    for (; character == ' ' || character == '#'; character = qel_FileGetcEx(file, 0))
        if (character == '#')
            while (character != '\n' && !qel_FileEOFEx(file, 0))
                character = qel_FileGetcEx(file, 0);
    qel_FileUngetcEx(character, file, 0);
}

/// The values grow with what is read, never by what the header announces.
std::optional<CurveFile> Read(FILE* file)
{
    SkipComments(file);
    CurveFile read;
    if (qel_FileFscanf(file, " Curves:%d", &read.curves) != 1 || read.curves < 0 ||
        read.curves > MostCurvesInFile || qel_FileFscanf(file, " Samples:%d", &read.samples) != 1 ||
        qel_FileFscanf(file, " ScaleFactor:%f", &read.scaleFactor) != 1)
        return std::nullopt;

    // The product is formed in 64 bits because `samples` is whatever the file says. Four curves of
    // 256 samples call for 1024 values; a negative count reads none.
    for (int64_t left = int64_t{read.curves} * read.samples; left > 0; --left)
    {
        float& value = read.values.emplace_back();
        // Scanning can accept text such as "nan" or "inf", so finiteness is tested separately.
        if (qel_FileFscanf(file, "%f", &value) != 1 || !std::isfinite(value))
            return std::nullopt;
    }
    return read;
}

} // namespace

int CurvesLoadCompression(Curves* curves, const char* path)
{
    // Gives the caller an empty set first, so `curves` is initialised even if the file cannot be
    // opened.
    if (const int error = CurvesCreate(curves, 0))
        return error;
    const std::unique_ptr<FILE, HostFileCloser> file(
        _qel_FileOpen_VERIFY(path, __FILE__, __LINE__, QEL_FILE_READ));
    if (!file)
        return CURVES_REFUSED;

    return Guarded(CURVES_REFUSED, [&]() -> int {
        const auto read = Read(file.get());
        if (!read)
            return REFUSE("CurvesLoadCompression(): Error when reading file '%s'. Possible wrong format.\n",
                          path);
        if (CurvesCreateTables(curves, read->curves, read->samples, nullptr, read->scaleFactor) != 0)
            return CURVES_REFUSED;

        // The file's values are already in units of the scale factor, so they are copied without
        // the scaling CurveTableCreate applies. The identity flag is then worked out again from
        // what was loaded.
        auto next = read->values.begin();
        for (int i = 0; i < read->curves; ++i, next += read->samples)
        {
            CurveTable& table = TableAt(*curves, i);
            std::copy_n(next, read->samples, table.values);
            table.curve.isIdentity = IsIdentityTable(table);
        }
        return 0;
    });
}

FILE* _qel_FileOpen_VERIFY(const char* path, const char*, int, int mode)
{
    if (mode & VerifyFlag)
    {
        if ((mode & AccessMask) == QEL_FILE_WRITE)
            mode |= QEL_FILE_TRUNCATE;
        else if (!s_WasWarned.exchange(true))
            traceCURVES(CVL_TRACE_NOTICE,
                        "_qel_FileOpen_VERIFY(): Only files that are written can be verified.\n");
    }
    // The verify flag has meaning only in this wrapper and is removed before the mode is passed
    // on.
    return qel_FileOpen(path, mode & ~VerifyFlag);
}
