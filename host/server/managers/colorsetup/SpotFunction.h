#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

/// Why a spot function cannot be used. The numbers are what ValidateHalftoneSpotFunction() answers.
enum class SpotError
{
    None = 0,
    Syntax = 1,         ///< not one procedure in braces, or a character that PostScript does not allow here
    Undefined = 2,      ///< a name that is no operator of the calculator
    StackOverflow = 3,
    StackUnderflow = 4,
    TypeCheck = 5,      ///< an operand of the wrong kind
    RangeCheck = 6,     ///< such as the root of a negative number
    UndefinedResult = 7, ///< such as a division by zero
    LimitCheck = 8,     ///< too long a text, too deep a nesting, too many steps
    Result = 9,         ///< the function does not leave exactly one number
    Timeout = 10
};

/// How much a spot function may ask for. The text is the operator's, so every reading and running is bounded.
struct SpotLimits
{
    size_t maxText = 8192;
    int maxNesting = 16;
    size_t maxOperators = 4096;
    int maxStack = 100;
    int maxStepsPerCell = 20000;
    std::chrono::milliseconds maxTime{3000}; ///< for a whole tile
};

/// A dot shape's spot function, read once and then run for each cell of a halftone tile: given x and y in
/// -1 to 1, it leaves a number, and the cells with the higher numbers take ink first. Only the operators
/// of a PostScript calculator are known; there are no dictionaries, strings or files.
class SpotFunction
{
public:
    /// The function or, in `error`, why the text is none.
    static std::optional<SpotFunction> Read(std::string_view text, SpotError& error, const SpotLimits& limits = {});

    /// The function's value at (x, y), or why there is none.
    SpotError Evaluate(double x, double y, double& value) const;
    /// The values along a row of cells at the same y: as Evaluate() for each, but a function of arithmetic
    /// alone runs each operator over the whole row at once.
    SpotError EvaluateRow(const double* xs, double y, int count, double* values) const;

    enum class Code : uint8_t;
    struct Op
    {
        Code code;
        int procedure; ///< of a procedure literal
        double number; ///< of a number or a boolean literal
    };

private:
    struct Value;
    struct Machine;
    class Reader;

    explicit SpotFunction(const SpotLimits& limits) : m_limits(limits) {}
    SpotError Run(int procedure, Machine& machine) const;
    /// Plans the row-wise run, for a body of arithmetic whose stack depth is known before each operator.
    void PlanRows();

    /// One step of the row-wise run.
    struct RowOp
    {
        Code code;
        double number; ///< of a literal
        int count;     ///< of copy, index and roll
        int shift;     ///< of roll
    };

    SpotLimits m_limits;
    std::vector<std::vector<Op>> m_procedures; ///< the first is the function's body
    std::vector<RowOp> m_rowPlan;              ///< empty when the body needs the scalar run
    int m_rowDepth = 0;                        ///< the deepest stack of the row-wise run
};

/// Runs the function over a tile of side x side cells, row after row, and gives each cell its threshold:
/// 0 for the cells that take ink first, up to 255 for the last. Nothing is kept when it fails.
SpotError FillThresholds(const SpotFunction& function, int side, std::vector<uint8_t>& thresholds,
                         std::chrono::milliseconds maxTime = SpotLimits{}.maxTime);
