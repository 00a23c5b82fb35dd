#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

/// A benchmark is written like a test, with the same fixtures, and ends in Report().
namespace bench
{

/// The shortest of several runs of `work`, in milliseconds. `prepare` runs untimed before each.
double BestOf(int runs, const std::function<void()>& work, const std::function<void()>& prepare = {});

/// The shortest of several samples of `work`, in milliseconds for one run of it, where each sample times `repeats`
/// runs and `prepare` runs untimed before each. A sample of a few milliseconds is all but decided by one pause of
/// the machine; one of enough runs takes its share of them, as a longer sample does.
double BestOfRepeated(int samples, int repeats, const std::function<void()>& work,
                      const std::function<void()>& prepare = {});

/// The runs that a sample of `work` needs to last about `milliseconds`, from its shortest of a few runs.
int RepeatsFor(double milliseconds, const std::function<void()>& work, const std::function<void()>& prepare = {});

/// The shortest of several runs of `ours` and of `reference`, in milliseconds. The two take their runs in turn, so
/// that a change in the machine's load falls on both alike; each side's `prepare` runs untimed before each of its
/// runs.
std::pair<double, double> BestOfInTurn(int runs, const std::function<void()>& ours,
                                       const std::function<void()>& reference,
                                       const std::function<void()>& prepareOurs = {},
                                       const std::function<void()>& prepareReference = {});

/// BestOfInTurn() with samples of about `sampleMs` on either side, each of as many runs as that takes (the
/// result is for one run): a long sample and a short one would otherwise meet a pause of the machine unequally.
std::pair<double, double> BestOfRepeatedInTurn(int samples, double sampleMs, const std::function<void()>& ours,
                                               const std::function<void()>& reference);

/// Prints the benchmark's line, and fails the program when `ours / reference` is over `limit`.
void Report(const std::string& what, double ours, double reference, double limit,
            const std::string& unit = "ms");

/// Prints a line for information only: its ratio has no limit.
void Inform(const std::string& what, double ours, double reference, const std::string& unit = "ms");

} // namespace bench
