/*
 * Checks a small calculator language for halftone spots and the threshold tiles made from it.
 * SpotFunction::Read turns a text into a function or names the error that refuses it, Evaluate
 * runs the function for one point, and FillThresholds runs it over a square tile and ranks the
 * cells. The tests follow that order: errors found while running, errors found while reading, the
 * limits on steps and time, and the ranking.
 */
#include "server/managers/colorsetup/SpotFunction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{

std::string Repeated(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// One run of a function: its text, the point it is given and what must come of it. Rows that leave
// out the last field expect success.
struct Case
{
    std::string text;
    double x, y;
    double expected; ///< when there is no error
    SpotError error = SpotError::None;
};

TEST(SpotFunction, RunsTheCalculatorsOperatorsAndReportsItsErrors)
{
    // The texts here must all be readable, so the errors listed come from running them. The point
    // is on the stack first, x below y: at (1, 1) "count" gives 2, and 1 + 1 + 2 is 4. In the
    // bitshift row 6 and 3 make 2, shifted to 4, and -2.5 rounds up to -2, which leaves 2. The
    // overflow row puts 99 ones on top of x and y, 101 numbers together.
    const Case cases[] = {
        {"{ dup mul exch dup mul add 1 exch sub }", 0.5, 0.5, 0.5},
        {"{abs exch abs add 1 exch sub}", -0.25, 0.5, 0.25},
        {"{ pop }", 0.3, 0.9, 0.3},
        {"{ exch pop 90 sin mul }", 0, 0.5, 0.5},         // degrees, as in PostScript
        {"{ atan }", 1, 0, 90},
        {"{ atan }", 0, -1, 180},
        {"{ add 2 exp 4 sqrt div }", 1, 1, 2},
        {"{ 7 2 idiv 7 2 mod add add add }", 0, 0, 4},
        {"{ 2 1 roll sub 10 }", 1, 2, 0, SpotError::Result},      // leaves two numbers
        {"{ 3 1 roll }", 1, 2, 0, SpotError::StackUnderflow},
        {"{ 5 3 1 roll pop pop }", 1, 2, 5},                     // (1 2 5) -> (5 1 2)
        {"{ 2 copy gt { exch } if pop }", 0.2, 0.7, 0.2},        // the smaller
        {"{ 2 copy lt { pop } { exch pop } ifelse }", 0.2, 0.7, 0.2},
        {"{ 1 index add add }", 2, 3, 7},
        {"{ count add add }", 1, 1, 4},
        {"{ pop pop true false xor { 1 } { 0 } ifelse }", 0, 0, 1},
        {"{ pop pop 6 3 and 1 bitshift -2.5 round add }", 0, 0, 2},
        {"% a comment\n{ pop % another\n neg }", 0.5, 0, -0.5},
        {"{ add 1.5e1 -0.5 +.5 add add add }", 0, 0, 15},
        {"{ 0 div }", 1, 1, 0, SpotError::UndefinedResult},
        {"{ pop -1 sqrt }", 1, 1, 0, SpotError::RangeCheck},
        {"{ pop 0 ln }", 1, 1, 0, SpotError::RangeCheck},
        {"{ pop 1.5 2 idiv }", 1, 1, 0, SpotError::TypeCheck},
        {"{ pop 1 0 mod }", 1, 1, 0, SpotError::UndefinedResult},
        {"{ pop true 1 add }", 1, 1, 0, SpotError::TypeCheck},
        {"{ pop 1 { 2 } if }", 1, 1, 0, SpotError::TypeCheck},
        {"{ pop pop pop }", 1, 1, 0, SpotError::StackUnderflow},
        {"{ pop pop 5 index }", 1, 1, 0, SpotError::StackUnderflow},
        {"{ pop pop }", 1, 1, 0, SpotError::Result},
        {"{ pop pop true }", 1, 1, 0, SpotError::Result},
        {"{ " + Repeated("1 ", 99) + "}", 0, 0, 0, SpotError::StackOverflow},
        {"{ 60 copy }", 1, 1, 0, SpotError::StackUnderflow},
        {"{ 1e308 dup mul }", 1, 1, 0, SpotError::UndefinedResult},
    };
    for (const Case& c : cases)
    {
        SpotError error = SpotError::None;
        const std::optional<SpotFunction> function = SpotFunction::Read(c.text, error);
        ASSERT_TRUE(function) << c.text;
        double value = 0;
        EXPECT_EQ(function->Evaluate(c.x, c.y, value), c.error) << c.text;
        if (c.error == SpotError::None)
        {
            EXPECT_NEAR(value, c.expected, 1e-9) << c.text;
        }
    }
}

TEST(SpotFunction, RefusesWhatIsNoProcedureOfKnownOperators)
{
    // These fail in Read, before there is a function to run. The explicit length 9 keeps the zero
    // byte inside the text, which would otherwise end at it. The row of braces is balanced at 21
    // levels and the row of spaces is well formed too, so just depth and length can be what is
    // refused.
    const std::pair<std::string, SpotError> cases[] = {
        {"", SpotError::Syntax},
        {"abs", SpotError::Syntax},
        {"{ abs", SpotError::Syntax},
        {"{ abs } }", SpotError::Syntax},
        {"{ abs } pop", SpotError::Syntax},
        {"{ (text) }", SpotError::Syntax},
        {"{ /name }", SpotError::Syntax},
        {"{ [ 1 ] }", SpotError::Syntax},
        {"{ dup mul showpage }", SpotError::Undefined},
        {"{ 1,5 }", SpotError::Undefined},
        {"{ currentfile }", SpotError::Undefined},
        {std::string("{ pop \0 }", 9), SpotError::Syntax},
        {"{" + std::string(20, '{') + std::string(21, '}'), SpotError::LimitCheck},
        {"{ " + std::string(9000, ' ') + "}", SpotError::LimitCheck},
    };
    for (const auto& [text, expected] : cases)
    {
        SpotError error = SpotError::None;
        EXPECT_FALSE(SpotFunction::Read(text, error)) << text;
        EXPECT_EQ(error, expected) << text;
    }
}

TEST(SpotFunction, AnEndlessOrSlowFunctionIsStopped)
{
    // Each level runs the one inside it twice: some 70,000 steps for one cell.
    std::string text = "{ 1 pop }";
    // The inner procedure is pushed and doubled; "true exch" then slips a true beneath the top
    // copy, as "if" wants the condition below the procedure. Each copy runs once, so 13 levels run
    // the innermost one 2^13 = 8192 times.
    for (int level = 0; level < 13; ++level)
        text = "{ " + text + " dup true exch if true exch if }";
    SpotError error = SpotError::None;
    const std::optional<SpotFunction> function = SpotFunction::Read("{ pop pop 0 " + text + " exec }", error);
    EXPECT_EQ(error, SpotError::Undefined); // there is no exec

    // Here "true" and "if" start the nested text in place of the unknown operator. Reading
    // succeeds, since the text itself is short; the cost appears when it runs.
    const std::optional<SpotFunction> deep = SpotFunction::Read("{ pop pop 0 true " + text + " if }", error);
    ASSERT_TRUE(deep);
    double value = 0;
    EXPECT_EQ(deep->Evaluate(0, 0, value), SpotError::LimitCheck);

    // Within the steps of a cell, but not within the time of a tile.
    SpotLimits limits;
    // 1,048,576 steps are enough for one cell, so the step limit no longer ends the run. The 400 x
    // 400 tile has 160,000 such cells, far more than a millisecond's work.
    limits.maxStepsPerCell = 1 << 20;
    const std::optional<SpotFunction> slow = SpotFunction::Read("{ pop pop 0 true " + text + " if }", error, limits);
    ASSERT_TRUE(slow);
    // Neither the size nor the values are those of a tile of side 400, so a partial result would
    // show.
    std::vector<uint8_t> tile(7, 42);
    EXPECT_EQ(FillThresholds(*slow, 400, tile, std::chrono::milliseconds(1)), SpotError::Timeout);
    EXPECT_EQ(tile, std::vector<uint8_t>(7, 42)) << "nothing is kept";
}

TEST(SpotFunction, TheCellsWithTheHighestValuesTakeInkFirst)
{
    SpotError error = SpotError::None;
    const std::optional<SpotFunction> round = SpotFunction::Read("{ dup mul exch dup mul add 1 exch sub }", error);
    ASSERT_TRUE(round);
    constexpr int Side = 40;
    std::vector<uint8_t> tile;
    // The function is 1 - (x² + y²), highest in the middle and lowest in the corners. Thresholds
    // run the other way: the highest value gets 0.
    ASSERT_EQ(FillThresholds(*round, Side, tile), SpotError::None);
    ASSERT_EQ(tile.size(), size_t{Side * Side});

    // The centre first, the corners last, and each threshold taken by as many cells as any other.
    EXPECT_EQ(tile[(Side / 2) * Side + Side / 2], 0);
    EXPECT_EQ(tile[0], tile[Side - 1]);
    EXPECT_EQ(tile[0], tile[Side * Side - 1]);
    EXPECT_GE(tile[0], 250);
    EXPECT_EQ(*std::ranges::max_element(tile), tile[0]);
    // Half of the 256 thresholds lie below 128, so half of the 1600 cells should, give or take 32.
    const auto inked = std::ranges::count_if(tile, [](uint8_t threshold) { return threshold < 128; });
    EXPECT_NEAR(static_cast<double>(inked) / (Side * Side), 0.5, 0.02);

    // A flat function gives every cell the same threshold.
    const std::optional<SpotFunction> flat = SpotFunction::Read("{ pop pop 0 }", error);
    ASSERT_TRUE(flat);
    // The tile of the round function is used again, so its old thresholds must be overwritten.
    // With equal values the shared threshold is 0, the first one.
    ASSERT_EQ(FillThresholds(*flat, Side, tile), SpotError::None);
    EXPECT_EQ(std::ranges::count(tile, 0), Side * Side);
}

} // namespace
