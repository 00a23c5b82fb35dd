#pragma once

#include <corvelle/api.h>
#include <corvelle/datetime.h>

CORVELLE_BEGIN

/// What every enumeration of a cleared record holds.
enum
{
    DSET_NOT_SET = -1
};

enum dset_data_type
{
    DSET_TYPE_MEAS,
    DSET_TYPE_GOAL,
    DSET_TYPE_SIM,
    DSET_TYPE_RGB,
    DSET_TYPE_MGD,
    DSET_TYPE_RASTEREDIT = 6
};

enum dset_data_style
{
    DSET_STYLE_UNCAL,
    DSET_STYLE_VERIFY,
    DSET_STYLE_SET,
    DSET_STYLE_BETR,
    DSET_STYLE_DEFG,
    DSET_STYLE_FAST,
    DSET_STYLE_GLOBAL,
    DSET_STYLE_MAIN,
    DSET_STYLE_S4X4,
    DSET_STYLE_RASTEREDIT,
    DSET_STYLE_MGD,
    DSET_STYLE_XGAM
};

enum dset_source_space
{
    DSET_SOURCE_CMYK,
    DSET_SOURCE_RGB,
    DSET_SOURCE_CMY,
    DSET_SOURCE_CMYKcm,
    DSET_SOURCE_CMYKOG,
    DSET_SOURCE_K,
    DSET_SOURCE_RASTEREDIT,
    DSET_SOURCE_CMYKOV,
    DSET_SOURCE_NCOLOR
};

enum dset_meas_space
{
    DSET_MEAS_DENS_T_1,
    DSET_MEAS_DENS_T_4,
    DSET_MEAS_DENS_A_1,
    DSET_MEAS_DENS_A_4,
    DSET_MEAS_CIEXYZ,
    DSET_MEAS_CIELAB,
    DSET_MEAS_RGB,
    DSET_MEAS_VISCALLIMITS,
    DSET_MEAS_VISCALGRAY,
    DSET_MEAS_VISCALALL,
    DSET_MEAS_PERCPERC,
    DSET_MEAS_RASTEREDIT,
    DSET_MEAS_UNNAMED ///< Only stored and checked; it has four maxima for CMYK.
};

enum dset_meas_scale
{
    DSET_SCALE_INVALID,
    DSET_SCALE_RELATIVE,
    DSET_SCALE_ABSOLUTE
};

enum dset_spline_method
{
    DSET_SPLINE_NONE,
    DSET_SPLINE_QEL_1,
    DSET_SPLINE_PSHOP
};

/// The names of the enumerations' values. The last two data types and measurement spaces have none.
extern const char* const dataTypeString[DSET_TYPE_MGD + 1];
extern const char* const dataStyleString[DSET_STYLE_XGAM + 1];
extern const char* const sourceSpaceString[DSET_SOURCE_NCOLOR + 1];
extern const char* const measSpaceString[DSET_MEAS_PERCPERC + 1];
extern const char* const measScaleString[DSET_SCALE_ABSOLUTE + 1];
extern const char* const splineMethodString[DSET_SPLINE_PSHOP + 1];

/// One calibration. The record owns its texts and arrays, which all come from malloc().
typedef struct s_color_dataset
{
    uint32_t version;
    char datetime[DSET_DATETIME_SIZE];
    int32_t dataType; ///< dset_data_type
    char* description;
    int32_t dataStyle; ///< dset_data_style
    char* comments;
    char* instrument;
    int32_t sourceSpace; ///< dset_source_space
    int32_t measSpace;   ///< dset_meas_space
    int32_t measScale;   ///< dset_meas_scale
    float whitePoint[3];
    char** attributes; ///< Each is "key=value".
    int32_t attributes_dimension_1_size;
    char* username;
    uint32_t numRepeats;
    uint32_t numSetsPerRepeat;
    float* origmax;
    uint32_t origmax_dimension_1_size;
    float* currentmax;
    uint32_t currentmax_dimension_1_size;
    int32_t* numSamplesPerSet;
    uint32_t numSamplesPerSet_dimension_1_size;
    uint32_t numSourceComponents;
    uint32_t numMeasComponents;
    float* data; ///< Set after set; a sample is its source values, then its measured values.
    uint32_t data_dimension_1_size;
    int32_t* numCusSplinePointsPerSet;
    int32_t numCusSplinePointsPerSet_dimension_1_size;
    int32_t splineMethod;   ///< dset_spline_method
    float* cusSplinePoints; ///< (x, y) pairs, channel after channel.
    uint32_t cusSplinePoints_dimension_1_size;
    unsigned char* privateData;
    uint32_t privateData_dimension_1_size;
    unsigned char* reserved;
    uint32_t reserved_dimension_1_size;
} s_color_dataset;

/// Two words that are stored in a data set's file but are no part of the record.
typedef struct dsetinfo
{
    uint32_t lockStatus;
    uint32_t approx;
} dsetinfo;

/// The head of a directory entry.
typedef struct dset_entry
{
    uint32_t header[3];
    uint32_t type;
    uint32_t flags;
} dset_entry;

enum
{
    DSET_ENTRY_GRAPHIC_ARTS = 4
};

/// Clears every field and frees nothing.
int dset_init(s_color_dataset* dset);
/// Frees what the record owns and clears it.
int dset_free(s_color_dataset* dset);
/// Overwrites a cleared record with a deep copy. DSET_NO_MEMORY leaves it as it was.
int dset_copy(s_color_dataset* destination, const s_color_dataset* source);
/// DSET_OK when the counts and arrays agree, else DSET_FAILED; every rule reports to the trace.
int dset_check(const s_color_dataset* dset);

/// Allocates a cleared record.
int DSET_create(s_color_dataset** dset);
/// Frees the record and what it owns.
int DSET_destroy(s_color_dataset* dset);

/// Clears the record and makes it a raster-edit data set that announces one sample of ten values.
int DSETUTIL_dset_init(s_color_dataset* dset);
int DSETUTIL_dset_destroy(s_color_dataset* dset);
int DSETUTIL_dset_copy(s_color_dataset* destination, const s_color_dataset* source);

uint32_t dset_getEntryType(const dset_entry* entry);
/// 1 when every bit of `flag` is set in `value`.
int dset_isFlagSet(uint32_t value, uint32_t flag);
int dset_isEntryGraphicArts(const dset_entry* entry);

CORVELLE_END
