/*
 * Describes the record as a tuple of small descriptors that tie a field's name to its members,
 * limits and messages. ForEachField hands them to a visitor in tuple order, and the descriptor's
 * type selects the visitor's handling at compile time. Moving an entry therefore moves that field
 * in every walk at once.
 */
#pragma once

#include <corvelle/dset.h>

#include <cstdint>
#include <string_view>
#include <tuple>

/// The record's fields in the order of the file. Reading, writing, copying and freeing all walk this table.
namespace corvelle
{

// Its size is 16, or four words of WordSize, because a string_view does not count the terminator.
inline constexpr std::string_view Magic = "CorvelleDataSet\n";
inline constexpr std::string_view TrailTag = "QELA";
inline constexpr std::size_t WordSize = 4;
inline constexpr std::size_t LongTextLimit = 512;
inline constexpr std::size_t ShortTextLimit = 256;
/// Images were always kept within what the host's byte array holds: no writer makes a larger one, and no
/// reader takes one.
inline constexpr std::size_t LargestImage = INT32_MAX;

// `member` is a pointer to member, used as record.*field.member, so the one constant table serves
// any record.
struct WordField
{
    const char* name;
    uint32_t s_color_dataset::*member;
    const char* trace = nullptr; ///< How the reader reports the value, if it does.
};

struct EnumField
{
    const char* name;
    int32_t s_color_dataset::*member;
    // Unsigned although the member is signed: converted to uint32_t, a -1 becomes 4294967295, so a
    // single comparison with `last` can catch negative values too.
    uint32_t last;
    const char* refusal; ///< The reader's message for a value above `last`.
    const char* trace = nullptr;
};

struct TextField
{
    const char* name;
    char* s_color_dataset::*member;
    std::size_t limit;
    const char* tooLong;      ///< The writer's message.
    const char* lengthName;   ///< What the reader calls the length...
    const char* contentsName; ///< ...and the characters, when they are missing.
};

// Count must be exactly the type that the record gives the size, or the pointer to member does not
// convert. numCusSplinePointsPerSet has an int32_t size, the other arrays uint32_t.
template <typename T, typename Count = uint32_t>
struct ArrayField
{
    const char* name;
    T* s_color_dataset::*member;
    Count s_color_dataset::*count;
};

// Empty, because the type alone tells a visitor which field is meant. WhitePointField and
// AttributesField work the same way.
struct DateTimeField
{
};

struct WhitePointField
{
};

struct AttributesField
{
};

using Dset = s_color_dataset;

// The tuple's type is deduced from the entries, so each keeps its own descriptor type. Fields that
// describe others come first: numSamplesPerSet and both component counts stand before data.
inline constexpr std::tuple Fields{
    WordField{"version", &Dset::version, "dset_memLoad: version: %d\n"},
    DateTimeField{},
    EnumField{"dataType", &Dset::dataType, DSET_TYPE_RASTEREDIT, "dset_memLoad: invalid datatype\n",
              "dset_memLoad: dataType: %d\n"},
    TextField{"description", &Dset::description, LongTextLimit,
              "dset_create_aligned_buffer(): description too long: %s\n", "length of description",
              "description string"},
    EnumField{"dataStyle", &Dset::dataStyle, DSET_STYLE_XGAM, "dset_memLoad: invalid datastyle\n"},
    TextField{"comments", &Dset::comments, LongTextLimit,
              "dset_create_aligned_buffer(): comments too long: %s\n", "length of comments",
              "comments string"},
    TextField{"instrument", &Dset::instrument, ShortTextLimit,
              "dset_create_aligned_buffer(): instrument string too long: %s\n", "length of instrument",
              "instrument string"},
    EnumField{"sourceSpace", &Dset::sourceSpace, DSET_SOURCE_NCOLOR,
              "dset_memLoad: invalid source space (%d).\n", "dset_memLoad: sourceSpace: %d\n"},
    EnumField{"measSpace", &Dset::measSpace, DSET_MEAS_UNNAMED, "dset_memLoad: invalid measspace\n"},
    EnumField{"measScale", &Dset::measScale, DSET_SCALE_ABSOLUTE, "dset_memLoad: invalid measscale.\n",
              "dset_memLoad: measScale: %d\n"},
    WhitePointField{},
    AttributesField{},
    TextField{"username", &Dset::username, ShortTextLimit,
              "dset_create_aligned_buffer: username too long: %s\n", "username string length", "username"},
    WordField{"numRepeats", &Dset::numRepeats},
    WordField{"numSetsPerRepeat", &Dset::numSetsPerRepeat, "dset_memLoad: Found  %d separations"},
    ArrayField<float>{"origmax", &Dset::origmax, &Dset::origmax_dimension_1_size},
    ArrayField<float>{"currentmax", &Dset::currentmax, &Dset::currentmax_dimension_1_size},
    ArrayField<int32_t>{"numSamplesPerSet", &Dset::numSamplesPerSet,
                        &Dset::numSamplesPerSet_dimension_1_size},
    WordField{"numSourceComponents", &Dset::numSourceComponents},
    WordField{"numMeasComponents", &Dset::numMeasComponents},
    ArrayField<float>{"data", &Dset::data, &Dset::data_dimension_1_size},
    ArrayField<int32_t, int32_t>{"numCusSplinePointsPerSet", &Dset::numCusSplinePointsPerSet,
                                 &Dset::numCusSplinePointsPerSet_dimension_1_size},
    EnumField{"splineMethod", &Dset::splineMethod, DSET_SPLINE_PSHOP,
              "dset_memLoad: invalid splinemethod: %d\n"},
    ArrayField<float>{"cusSplinePoints", &Dset::cusSplinePoints, &Dset::cusSplinePoints_dimension_1_size},
    ArrayField<unsigned char>{"privateData", &Dset::privateData, &Dset::privateData_dimension_1_size},
    ArrayField<unsigned char>{"reserved", &Dset::reserved, &Dset::reserved_dimension_1_size},
};

// The comma fold visits the entries strictly from left to right. Results are dropped and a return
// value cannot end the walk, so a visitor that can fail has to remember the failure itself and
// test it on later calls. It must accept every descriptor type, including each ArrayField variant.
template <typename Visitor>
void ForEachField(Visitor&& visit)
{
    std::apply([&](const auto&... field) { (visit(field), ...); }, Fields);
}

} // namespace corvelle
