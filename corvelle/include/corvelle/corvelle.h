#pragma once

// The whole library.

#include <corvelle/colorwheel.h>
#include <corvelle/curves.h>
#include <corvelle/custom_curves.h>
#include <corvelle/datetime.h>
#include <corvelle/dobj.h>
#include <corvelle/dset.h>
#include <corvelle/dset_attr.h>
#include <corvelle/dset_dump.h>
#include <corvelle/dset_io.h>
#include <corvelle/dset_meas.h>
#include <corvelle/filters.h>
#include <corvelle/hls.h>
#include <corvelle/import.h>
#include <corvelle/measure.h>
#include <corvelle/points.h>
#include <corvelle/process.h>
#include <corvelle/trace.h>
#include <corvelle/transfer.h>
