/*
 * Times pieces of work against a reference and turns the ratios into report lines and an exit
 * code. The timing functions build on one that keeps the shortest run, and the sampled ones
 * average many runs before taking the shortest sample. The program's entry point first moves the
 * report to a private copy of standard output and silences the original, then runs the benchmarks.
 * A ratio over its limit is remembered until the end and makes the program fail.
 */
#include "Benchmark.h"

#include "support/Environment.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <unistd.h>

namespace
{

bool g_overLimit = false;
std::FILE* g_report = nullptr; ///< the real standard output

/// Keeps GoogleTest quiet unless a benchmark's own set-up goes wrong.
class FailurePrinter : public testing::EmptyTestEventListener
{
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (result.failed())
            std::fprintf(stderr, "line %d: %s\n", result.line_number(), result.message());
    }
};

} // namespace

double bench::BestOf(int runs, const std::function<void()>& work, const std::function<void()>& prepare)
{
    using Clock = std::chrono::steady_clock;
    // Starts at the largest double, which is also the result when there are no runs.
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run)
    {
        if (prepare)
            prepare();
        const auto start = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return best;
}

double bench::BestOfRepeated(int samples, int repeats, const std::function<void()>& work,
                             const std::function<void()>& prepare)
{
    double best = std::numeric_limits<double>::max();
    for (int sample = 0; sample < samples; ++sample)
    {
        double total = 0;
        // Each run is timed by itself so that its preparation stays out of the total. Four runs of
        // 2, 2, 3 and 5 ms make a sample of 3 ms.
        for (int run = 0; run < repeats; ++run)
            total += BestOf(1, work, prepare);
        best = std::min(best, total / repeats);
    }
    return best;
}

int bench::RepeatsFor(double milliseconds, const std::function<void()>& work, const std::function<void()>& prepare)
{
    // The shortest of a few, as a pause in one would make the samples short.
    const double once = std::max(BestOf(3, work, prepare), 1e-3);
    // A sample of 10 ms with runs of 3 ms takes 4 runs. The floor of 0.001 ms above prevents a
    // division by zero and caps the count at 1000 runs for each millisecond asked.
    return std::max(1, static_cast<int>(std::ceil(milliseconds / once)));
}

std::pair<double, double> bench::BestOfInTurn(int runs, const std::function<void()>& ours,
                                              const std::function<void()>& reference,
                                              const std::function<void()>& prepareOurs,
                                              const std::function<void()>& prepareReference)
{
    std::pair<double, double> best{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    for (int run = 0; run < runs; ++run)
    {
        // The two minima are kept separately and may come from different rounds.
        best.first = std::min(best.first, BestOf(1, ours, prepareOurs));
        best.second = std::min(best.second, BestOf(1, reference, prepareReference));
    }
    return best;
}

std::pair<double, double> bench::BestOfRepeatedInTurn(int samples, double sampleMs, const std::function<void()>& ours,
                                                      const std::function<void()>& reference)
{
    // The counts are fixed before sampling, one for each side, so a fast side gets more runs to
    // fill the same time.
    const int oursRepeats = RepeatsFor(sampleMs, ours);
    const int referenceRepeats = RepeatsFor(sampleMs, reference);
    std::pair<double, double> best{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    for (int sample = 0; sample < samples; ++sample)
    {
        best.first = std::min(best.first, BestOfRepeated(1, oursRepeats, ours));
        best.second = std::min(best.second, BestOfRepeated(1, referenceRepeats, reference));
    }
    return best;
}

void bench::Report(const std::string& what, double ours, double reference, double limit,
                   const std::string& unit)
{
    const double ratio = ours / reference;
    // Times of 12 and 10 with a limit of 1.1 give 1.2, which is over. Two zero times give no
    // number, which fails this comparison and counts as over too.
    const bool met = ratio <= limit;
    g_overLimit = g_overLimit || !met;
    std::fprintf(g_report, "%s: %.4g %s, reference %.4g %s, ratio %.3g, limit %g%s\n", what.c_str(), ours,
                 unit.c_str(), reference, unit.c_str(), ratio, limit, met ? "" : " (OVER)");
    // Flushed at once, so the line is out even if a later benchmark ends the program.
    std::fflush(g_report);
}

void bench::Inform(const std::string& what, double ours, double reference, const std::string& unit)
{
    std::fprintf(g_report, "%s: %.4g %s, reference %.4g %s, ratio %.3g (for information)\n", what.c_str(), ours,
                 unit.c_str(), reference, unit.c_str(), ours / reference);
    std::fflush(g_report);
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    auto& listeners = testing::UnitTest::GetInstance()->listeners();
    // Releasing a listener hands it to the caller, who must delete it; appending one gives it to
    // GoogleTest.
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new FailurePrinter);

    // The colour library and the workers trace to standard output.
    g_report = fdopen(dup(STDOUT_FILENO), "w");
    // The copy of the descriptor has to be made before this, as reopening redirects standard
    // output itself.
    if (!g_report || !std::freopen("/dev/null", "w", stdout))
        return 1;
    // The benchmarks run before the flag is read, since they are what sets it.
    return test::RunAll() != 0 || g_overLimit ? 1 : 0;
}
