#pragma once

#include <corvelle/dset.h>

CORVELLE_BEGIN

/// One channel while channels are reordered. It owns nothing.
typedef struct s_plate_entry
{
    const float* points;
    uint32_t count;
    const char* name;
} s_plate_entry;

int dset_attr_countAttrsWithInitialText(const s_color_dataset* dset, const char* prefix);
int dset_attr_removeAttrsWithInitialText(s_color_dataset* dset, const char* prefix);
/// Replaces the attribute with exactly this key, or appends one.
int dset_attr_setValueForKey(s_color_dataset* dset, const char* key, const char* value);

/// The separation names: the PLATE attributes, else the source space's defaults. A malformed attribute
/// gives a null name. Release them with dset_attr_freeSeparationPlateInfo().
int dset_attr_getSeparationPlateInfo(const s_color_dataset* dset, char*** names, unsigned* count);
/// Replaces the PLATE_ attributes; a failure changes nothing.
int dset_attr_setSeparationPlateInfo(s_color_dataset* dset, const char* const* names, unsigned count);
int dset_attr_freeSeparationPlateInfo(char*** names, unsigned count);

/// Rearranges the custom points to follow `names`. A new name gets an empty channel; a failure changes
/// nothing.
int dset_reorderCustomPlates(s_color_dataset* dset, const char* const* names, unsigned count);
/// The position of the first entry with this name, or -1.
int findName(const s_plate_entry* entries, unsigned count, const char* name);

CORVELLE_END
