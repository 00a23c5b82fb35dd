#pragma once

#include <orvane/managers/JobPropertiesSource.h>

/// Finds the server behind a data source of ours, for the job-properties window.
JobPropertiesSource::Finder JobPropertiesFinder();
