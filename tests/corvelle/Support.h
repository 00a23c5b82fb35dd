#pragma once

#include <corvelle/corvelle.h>

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace test
{

using Floats = std::vector<float>;
using Doubles = std::vector<double>;

inline constexpr float Tol = 0.005f;

/// Matches a sequence of numbers.
inline auto Near(const Doubles& expected, double tolerance = 1e-4)
{
    return testing::Pointwise(testing::DoubleNear(tolerance), expected);
}

/// Owns a handle, and stands in for it.
struct Object
{
    /// A null handle.
    Object() = default;
    /// Default channels and no colour-wheel values; passes dset_check().
    explicit Object(int channels);
    /// One of the sample data sets.
    explicit Object(const char* sample);
    Object(const Object& other) { DSETAPI_DObjCopy(&handle, other.handle); }
    Object& operator=(const Object&) = delete;
    ~Object() { DSETAPI_DObjDestroy(&handle); }

    operator DObj() const { return handle; }
    DObj operator->() const { return handle; }

    /// A channel's x, y, x, y...
    Floats Points(int channel) const;
    /// Replaces the points of a one-channel object.
    void SetPoints(const Floats& points);
    std::vector<std::string> Names() const;
    bool Equals(const Object& other) const;

    DObj handle = nullptr;
};

struct Record : s_color_dataset
{
    Record() { dset_init(this); }
    Record(const Record&) = delete;
    ~Record() { dset_free(this); }
};

/// A file in the temporary folder, removed with its scope.
class TempFile
{
public:
    explicit TempFile(const std::string& contents = {});
    TempFile(const TempFile&) = delete;
    ~TempFile() { std::remove(Path()); }

    const char* Path() const { return m_path.c_str(); }

private:
    std::string m_path;
};

std::string SamplePath(const std::string& name);
std::string ReadFile(const std::filesystem::path& path);
std::string Replaced(std::string text, const std::string& from, const std::string& to);
std::string BlobOf(const s_color_dataset* dset);

/// What `work` writes to the trace.
std::string TraceOf(const std::function<void()>& work);

} // namespace test
