/*
 * Edits the attribute texts that a record owns, picking them by how they begin. Counting and
 * removing match a bare prefix, while setting a value matches a whole key. Each change works on
 * the record's own array and keeps its stored count in step with it.
 */
#include "Record.h"

#include <corvelle/dset_attr.h>

#include <orvane/numeric/Bytes.h>

#include <cstring>

using namespace corvelle;

namespace
{

bool BeginsWith(const char* attribute, std::string_view prefix)
{
    return attribute && std::string_view(attribute).starts_with(prefix);
}

// Reading one place past the key is in bounds, since a match on the beginning leaves at least the
// terminator there. Key "INK" finds "INK=5" and a bare "INK", but not "INKSET=5".
bool HasKey(const char* attribute, std::string_view key)
{
    return BeginsWith(attribute, key) && (attribute[key.size()] == '=' || attribute[key.size()] == '\0');
}

HeapPtr<char> MakeAttribute(const char* key, const char* value)
{
    const std::size_t size = std::strlen(key) + std::strlen(value) + sizeof "=";
    auto text = Allocate<char>(size);
    text[0] = '\0';
    for (const char* piece : {key, "=", value})
        qel_StrLCat(text.get(), piece, size);
    return text;
}

} // namespace

int dset_attr_countAttrsWithInitialText(const s_color_dataset* dset, const char* prefix)
{
    if (!dset || !prefix)
        return 0;
    return static_cast<int>(
        std::ranges::count_if(Attributes(*dset), [&](const char* text) { return BeginsWith(text, prefix); }));
}

int dset_attr_removeAttrsWithInitialText(s_color_dataset* dset, const char* prefix)
{
    if (!dset || !prefix)
        return DSET_ERROR;

    // Closes the gaps in place. `kept` never runs ahead of the entry being read, so no unread
    // pointer is overwritten, and null entries stay.
    int32_t kept = 0;
    for (char* attribute : Attributes(*dset))
    {
        if (BeginsWith(attribute, prefix))
            std::free(attribute);
        else
            dset->attributes[kept++] = attribute;
    }
    dset->attributes_dimension_1_size = kept;
    return DSET_OK;
}

int dset_attr_setValueForKey(s_color_dataset* dset, const char* key, const char* value)
{
    if (!dset || !key || !value)
        return DSET_ERROR;
    return Guarded(DSET_ERROR, [&] {
        // Built before anything is replaced, so `key` and `value` may point into the old
        // attribute.
        auto text = MakeAttribute(key, value);
        const auto old = Attributes(*dset);
        const auto found =
            std::ranges::find_if(old, [&](const char* attribute) { return HasKey(attribute, key); });
        const std::size_t position = found - old.begin();
        // An unknown key first gets a null slot at the end. The array is then a new one, so the
        // slot is reached through the record and not through `old`.
        if (position == old.size())
            HeapArray<char*>(old, position + 1, nullptr)
                .MoveTo(dset->attributes, dset->attributes_dimension_1_size);
        Replace(dset->attributes[position], std::move(text));
        return DSET_OK;
    });
}
