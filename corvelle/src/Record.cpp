/*
 * Creates, copies and frees colour records, whose strings and arrays live on the C heap. Freeing
 * and copying each hand a visitor to ForEachField, so FieldFreer and FieldCopier have to agree on
 * what a record owns. dset_init puts a record into the cleared state that the other functions
 * build on, and dset_free brings it back there. A copy is assembled in a DraftRecord and moved out
 * last, so a throw halfway neither leaks nor touches the destination.
 */
#include "Record.h"

#include "Fields.h"
#include "Report.h"

using namespace corvelle;

const char* const dataTypeString[] = {"MEAS", "GOAL", "SIM", "RGB", "MGD"};
const char* const dataStyleString[] = {"UNCAL",  "VERIFY", "SET",  "BETR",       "DEFG", "FAST",
                                       "GLOBAL", "MAIN",   "S4X4", "RASTEREDIT", "MGD",  "XGAM"};
const char* const sourceSpaceString[] = {"CMYK", "RGB",        "CMY",    "CMYKcm", "CMYKOG",
                                         "K",    "RASTEREDIT", "CMYKOV", "NCOLOR"};
const char* const measSpaceString[] = {"DENS_T_1",   "DENS_T_4",  "DENS_A_1", "DENS_A_4",
                                       "CIEXYZ",     "CIELAB",    "RGB",      "VISCALLIMITS",
                                       "VISCALGRAY", "VISCALALL", "PERCPERC"};
const char* const measScaleString[] = {"INVALID", "RELATIVE", "ABSOLUTE"};
const char* const splineMethodString[] = {"NONE", "QEL_1", "PSHOP"};

namespace
{

// The catch-all overload at the end takes each kind of field that has no overload of its own, so a
// new kind that owns memory would leak without a compile error. Freed pointers stay in the record
// until dset_free clears it.
struct FieldFreer
{
    s_color_dataset& dset;

    void operator()(const TextField& field) const { std::free(dset.*field.member); }

    template <typename T, typename Count>
    void operator()(const ArrayField<T, Count>& field) const
    {
        std::free(dset.*field.member);
    }

    void operator()(const AttributesField&) const
    {
        // The strings go first, because the array that points to them is freed next.
        for (char* attribute : Attributes(dset))
            std::free(attribute);
        std::free(dset.attributes);
    }

    /// The other fields own nothing.
    void operator()(const auto&) const {}
};

// Expects `copy` to be freshly cleared: members are overwritten without being freed, and a null
// text is skipped, which leaves the null from dset_init. With no catch-all here, a new kind of
// field does not compile until it is handled.
struct FieldCopier
{
    s_color_dataset& copy;
    const s_color_dataset& source;

    void operator()(const WordField& field) const { copy.*field.member = source.*field.member; }
    void operator()(const EnumField& field) const { copy.*field.member = source.*field.member; }
    void operator()(const DateTimeField&) const { std::ranges::copy(source.datetime, copy.datetime); }
    void operator()(const WhitePointField&) const { std::ranges::copy(source.whitePoint, copy.whitePoint); }

    void operator()(const TextField& field) const
    {
        if (const char* text = source.*field.member)
            copy.*field.member = CopyText(text).release();
    }

    template <typename T, typename Count>
    void operator()(const ArrayField<T, Count>& field) const
    {
        HeapArray<T>(View(source.*field.member, source.*field.count))
            .MoveTo(copy.*field.member, copy.*field.count);
        // Set again after MoveTo, so that the copy reports exactly the count that the source does.
        copy.*field.count = source.*field.count;
    }

    void operator()(const AttributesField&) const
    {
        CopyAttributes(copy, Attributes(source));
        copy.attributes_dimension_1_size = source.attributes_dimension_1_size;
    }
};

} // namespace

RecordPtr corvelle::NewRecord() noexcept
{
    // The block comes from calloc because RecordDeleter and DSET_destroy give it back with
    // std::free. Zeroed memory is not yet a cleared record; dset_init still has to set the date
    // and the enum fields.
    RecordPtr dset(static_cast<s_color_dataset*>(std::calloc(1, sizeof(s_color_dataset))));
    if (dset)
        dset_init(dset.get());
    return dset;
}

void corvelle::SetDateTime(s_color_dataset& dset, std::string_view stamp)
{
    // std::string_view::copy adds no terminator. The zeros written first end a short stamp and
    // wipe what a longer one left behind; characters past DSET_DATETIME_SIZE are dropped.
    std::ranges::fill(dset.datetime, '\0');
    stamp.copy(dset.datetime, DSET_DATETIME_SIZE);
}

void corvelle::CopyAttributes(s_color_dataset& dset, std::span<const char* const> texts)
{
    // The record owns the array of nulls before any text is copied. If a later copy throws,
    // freeing the record releases the texts made so far and passes over the nulls.
    HeapArray<char*>(texts.size(), nullptr).MoveTo(dset.attributes, dset.attributes_dimension_1_size);
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i])
            dset.attributes[i] = CopyText(texts[i]).release();
}

// Overwrites the record without freeing anything, so it suits raw memory. A record that already
// owns arrays needs dset_free instead.
int dset_init(s_color_dataset* dset)
{
    if (!dset)
        return FAIL(DSET_ERROR, "dset_init: Null dset pointer!\n");
    *dset = {};
    SetDateTime(*dset, "0");
    dset->dataType = dset->dataStyle = dset->splineMethod = DSET_NOT_SET;
    dset->sourceSpace = dset->measSpace = dset->measScale = DSET_NOT_SET;
    return DSET_OK;
}

// Releases what the record owns but not the struct itself, which may be on the stack. The record
// ends up cleared, so a second call finds nothing left to free.
int dset_free(s_color_dataset* dset)
{
    if (!dset)
        return FAIL(DSET_ERROR, "dset_free: Null dset pointer!\n");
    ForEachField(FieldFreer{*dset});
    return dset_init(dset);
}

int dset_copy(s_color_dataset* destination, const s_color_dataset* source)
{
    if (!destination || !source)
        return FAIL(DSET_ERROR, "dset_copy: Null dset pointer!\n");
    // Without this, a self-copy would overwrite the only pointers to the record's own arrays.
    if (destination == source)
        return DSET_OK;
    return Guarded(DSET_NO_MEMORY, [&] {
        DraftRecord copy;
        ForEachField(FieldCopier{copy, *source});
        copy.MoveTo(*destination);
        return DSET_OK;
    });
}

int DSET_create(s_color_dataset** dset)
{
    if (!dset)
        return FAIL(DSET_FAILED, "DSET_create: Invalid Parameter\n");
    *dset = NewRecord().release();
    return *dset ? DSET_OK : FAIL(DSET_NO_MEMORY, "DSET_create: Couldn't allocate memory\n");
}

int DSET_destroy(s_color_dataset* dset)
{
    if (!dset)
        return FAIL(DSET_FAILED, "DSET_destroy: attempted to free NULL\n");
    if (dset_free(dset) != DSET_OK)
        return FAIL(DSET_ERROR, "DSET_destroy: Error freeing\n");
    // Frees the struct as well, so the record must be on the C heap, as one from DSET_create is.
    std::free(dset);
    ctrace(CVL_TRACE_INFO, "DSET_destroy: freed OK\n");
    return DSET_OK;
}

int DSETUTIL_dset_init(s_color_dataset* dset)
{
    if (const int error = dset_init(dset))
        return error;
    return Guarded(DSET_NO_MEMORY, [&] {
        // This allocation comes before the plain assignments, so if it throws, the record is still
        // merely cleared. On success the record owns an array holding the single count 1, and has
        // to be freed.
        HeapArray<int32_t>(1, 1).MoveTo(dset->numSamplesPerSet, dset->numSamplesPerSet_dimension_1_size);
        SetDateTime(*dset, "200307180128012982");
        dset->dataType = DSET_TYPE_RASTEREDIT;
        dset->dataStyle = DSET_STYLE_RASTEREDIT;
        dset->sourceSpace = DSET_SOURCE_RASTEREDIT;
        dset->measSpace = DSET_MEAS_RASTEREDIT;
        dset->measScale = DSET_SCALE_ABSOLUTE;
        dset->splineMethod = DSET_SPLINE_NONE;
        dset->numRepeats = 1;
        dset->numSetsPerRepeat = 1;
        dset->numSourceComponents = WheelValueCount;
        return DSET_OK;
    });
}

int DSETUTIL_dset_destroy(s_color_dataset* dset)
{
    return DSET_destroy(dset);
}

int DSETUTIL_dset_copy(s_color_dataset* destination, const s_color_dataset* source)
{
    return dset_copy(destination, source);
}

uint32_t dset_getEntryType(const dset_entry* entry)
{
    return entry ? entry->type : 0;
}

int dset_isFlagSet(uint32_t value, uint32_t flag)
{
    // All bits of `flag` must be present: value 5 contains flag 4 but not flag 6. A flag of 0
    // counts as set in any value.
    return (value & flag) == flag;
}

int dset_isEntryGraphicArts(const dset_entry* entry)
{
    return entry && dset_isFlagSet(entry->flags, DSET_ENTRY_GRAPHIC_ARTS);
}
