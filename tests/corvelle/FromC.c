// A C compiler accepts the headers, and the library given as the argument exports the plain names.

#include <corvelle/corvelle.h>

#include <dlfcn.h>
#include <stdio.h>

// dlsym looks for the exact spelling, so a name mangled as C++ would not be found.
static const char* const Names[] = {
    "dset_fill",
    "dset_free",
    "dset_fileSave",
    "dset_fileLoad",
    "dset_show",
    "dset_printToBuffer",
    "dset_showToBuffer",
    "DSETAPI_DObjCreate",
    "DSETAPI_SetDObjData",
    "DSETAPI_ModifyPoint",
    "CreateCustomCurves",
    "MakeTransfer",
    "Value",
    "pav",
    "findName",
    "_table_eval",
    "CurvesLoadCompression",
    "ctrace",
    "traceDSET",
    "CURVESTraceLevel",
    "measSpaceString",
};

int main(int argc, char** argv)
{
    // RTLD_NOW resolves the library's functions at once, so an unresolved one fails here.
    void* library = argc > 1 ? dlopen(argv[1], RTLD_NOW) : NULL;
    if (!library)
        return 1;
    for (size_t i = 0; i < sizeof Names / sizeof *Names; ++i)
    {
        if (!dlsym(library, Names[i]))
        {
            printf("%s is not exported\n", Names[i]);
            return 1;
        }
    }

    // ISO C defines no conversion from dlsym's void* to a function pointer, so both are filled
    // through void**.
    int (*fill)(s_color_dataset*);
    int (*release)(s_color_dataset*);
    *(void**)&fill = dlsym(library, "dset_fill");
    *(void**)&release = dlsym(library, "dset_free");
    s_color_dataset dset = {0};
    // Evaluated left to right, stopping at the first failure; the exit code is 0 when none occurs.
    return fill(&dset) != DSET_OK || dset.data_dimension_1_size != 112 || release(&dset) != DSET_OK;
}
