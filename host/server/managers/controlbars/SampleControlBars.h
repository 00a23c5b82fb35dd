#pragma once

#include "server/Store.h"

/// Gives the sample bars with a custom EPS file their files.
void AddSampleControlBars(Store& store);

/// A small valid EPS file that draws a strip of patches.
std::string SampleEps(const std::string& title);
