/*
 * Reads a PostScript-style spot function, runs it over the cells of a square screen and turns the
 * values into one threshold byte a cell. Read() has the Reader split the text into procedures and
 * then lets PlanRows() look for a form that runs a whole row at once. FillThresholds() calls
 * EvaluateRow() for each row, which follows that plan if there is one and otherwise calls
 * Evaluate() cell by cell. Run() is the scalar interpreter and decides which error is reported, so
 * an operator must compute the same in both ways.
 */
#include "server/managers/colorsetup/SpotFunction.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

// The order matters: EvaluateRow() takes Add to Cvr as one range, the operators that compute a
// number, and checks the results of just those. A new arithmetic operator belongs inside the
// range, one that only moves entries outside it. Number, Boolean and Procedure are literals that
// push themselves and have no name in Operators.
enum class SpotFunction::Code : uint8_t
{
    Number,
    Boolean,
    Procedure,
    Add,
    Sub,
    Mul,
    Div,
    Idiv,
    Mod,
    Neg,
    Abs,
    Sqrt,
    Exp,
    Ln,
    Log,
    Sin,
    Cos,
    Atan,
    Floor,
    Ceiling,
    Round,
    Truncate,
    Cvi,
    Cvr,
    Dup,
    Exch,
    Pop,
    Copy,
    Index,
    Roll,
    Clear,
    Count,
    Eq,
    Ne,
    Gt,
    Ge,
    Lt,
    Le,
    And,
    Or,
    Xor,
    Not,
    Bitshift,
    If,
    IfElse
};

namespace
{

using Code = SpotFunction::Code;

// Names are matched exactly, case included. The words true and false are not here because OpOf()
// makes Boolean literals of them. The size is written by hand and must grow with the list; a size
// too large would leave entries with an empty name.
constexpr std::array<std::pair<std::string_view, Code>, 42> Operators{{
    {"add", Code::Add},         {"sub", Code::Sub},           {"mul", Code::Mul},
    {"div", Code::Div},         {"idiv", Code::Idiv},         {"mod", Code::Mod},
    {"neg", Code::Neg},         {"abs", Code::Abs},           {"sqrt", Code::Sqrt},
    {"exp", Code::Exp},         {"ln", Code::Ln},             {"log", Code::Log},
    {"sin", Code::Sin},         {"cos", Code::Cos},           {"atan", Code::Atan},
    {"floor", Code::Floor},     {"ceiling", Code::Ceiling},   {"round", Code::Round},
    {"truncate", Code::Truncate}, {"cvi", Code::Cvi},         {"cvr", Code::Cvr},
    {"dup", Code::Dup},         {"exch", Code::Exch},         {"pop", Code::Pop},
    {"copy", Code::Copy},       {"index", Code::Index},       {"roll", Code::Roll},
    {"clear", Code::Clear},     {"count", Code::Count},       {"eq", Code::Eq},
    {"ne", Code::Ne},           {"gt", Code::Gt},             {"ge", Code::Ge},
    {"lt", Code::Lt},           {"le", Code::Le},             {"and", Code::And},
    {"or", Code::Or},           {"xor", Code::Xor},           {"not", Code::Not},
    {"bitshift", Code::Bitshift}, {"if", Code::If},           {"ifelse", Code::IfElse},
}};

// About 57.3. The operators sin, cos and atan work in degrees, the standard library in radians.
constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

// Tells where a token ends. Brackets and the slash end one too, so "3(" is read as the number 3,
// and the bracket then fails with Syntax.
bool IsDelimiter(char c)
{
    // A string_view made from a literal stops at the first NUL, so NUL cannot be in the list and
    // has a test of its own.
    return std::string_view(" \t\r\n\f\v{}()[]<>/%").find(c) != std::string_view::npos || c == '\0';
}

bool IsWhole(double value)
{
    // Numbers are doubles throughout, so integer operators ask for a whole value instead of a
    // type. Below 9.0e15 a double holds each whole number exactly and the cast to long long is
    // defined. Infinity and NaN fail the first test.
    return std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 9.0e15;
}

} // namespace

/// One entry of the operand stack.
struct SpotFunction::Value
{
    enum Kind : uint8_t
    {
        Number,
        Boolean,
        Procedure
    };

    // For a Boolean this is 1 or 0.
    double number;
    // An index into m_procedures, with a meaning only for the kind Procedure.
    int procedure;
    Kind kind;
};

// The state of the run for one cell, shared by the nested calls of Run().
struct SpotFunction::Machine
{
    // Evaluate() sizes it to maxStack before the run. It must not be resized during one, because
    // Run() holds a pointer to the entries. Whatever lies from top upward is left over.
    std::vector<Value> stack;
    int top = 0; ///< the number of entries
    // Counted over all nested procedures of the cell together.
    int steps = 0;
};

/// Turns the text into procedures of operators.
class SpotFunction::Reader
{
public:
    // Keeps a view of the text and a reference to the function, so both must outlive the reader.
    Reader(std::string_view text, SpotFunction& function) : m_text(text), m_function(function) {}

    // The text must be one procedure in braces with nothing but blanks and comments around it, so
    // "{add} 1" fails with Syntax. After an error the function is half filled, and its caller
    // throws it away.
    SpotError Read()
    {
        SkipBlanks();
        if (m_position == m_text.size() || m_text[m_position] != '{')
            return SpotError::Syntax;
        ++m_position;
        // The outermost procedure has to be at index 0, where Evaluate() and PlanRows() start.
        m_function.m_procedures.emplace_back();
        if (const SpotError error = ReadBody(0, 1); error != SpotError::None)
            return error;
        SkipBlanks();
        return m_position == m_text.size() ? SpotError::None : SpotError::Syntax;
    }

private:
    /// Reads up to the closing brace of procedure `index`.
    SpotError ReadBody(int index, int depth)
    {
        const SpotLimits& limits = m_function.m_limits;
        while (true)
        {
            SkipBlanks();
            // The text ended before the closing brace.
            if (m_position == m_text.size())
                return SpotError::Syntax;
            const char c = m_text[m_position];
            if (c == '}')
            {
                ++m_position;
                return SpotError::None;
            }
            // Literals and inner procedures count like operators, over the whole text: in "{true
            // {add} if}" there are four, namely true, the inner braces, add and if.
            if (++m_operators > limits.maxOperators)
                return SpotError::LimitCheck;
            if (c == '{')
            {
                // The outermost braces are depth 1, so a maxNesting of 1 allows no inner
                // procedure. The limit also bounds the recursion of this method.
                if (depth >= limits.maxNesting)
                    return SpotError::LimitCheck;
                ++m_position;
                // The index is fixed before the body is read, because deeper procedures are
                // appended behind this one. Procedures are addressed by index, not by reference,
                // since emplace_back may move them.
                const int inner = static_cast<int>(m_function.m_procedures.size());
                m_function.m_procedures.emplace_back();
                if (const SpotError error = ReadBody(inner, depth + 1); error != SpotError::None)
                    return error;
                m_function.m_procedures[index].push_back({Code::Procedure, inner, 0});
                continue;
            }
            // Braces are dealt with above, so this is a character that cannot start a token, such
            // as "(" or a NUL. Past this test the token has at least one character, which OpOf()
            // relies on.
            if (IsDelimiter(c))
                return SpotError::Syntax;

            const size_t end = TokenEnd();
            const std::string_view token = m_text.substr(m_position, end - m_position);
            m_position = end;
            Op op{};
            if (const SpotError error = OpOf(token, op); error != SpotError::None)
                return error;
            m_function.m_procedures[index].push_back(op);
        }
    }

    // Tries a number, then true and false, then the operator names. The token must match as a
    // whole: "3x" is no number, and no operator either, so it ends as Undefined.
    static SpotError OpOf(std::string_view token, Op& op)
    {
        double number = 0;
        const char* first = token.data();
        const char* last = first + token.size();
        // std::from_chars accepts a minus sign but no plus sign. A lone "+" leaves nothing to
        // parse and is then looked up as a name.
        if (*first == '+')
            ++first;
        const auto [end, problem] = std::from_chars(first, last, number);
        if (problem == std::errc() && end == last && first != last)
        {
            op = {Code::Number, 0, number};
            // std::from_chars also reads "inf" and "nan", which must not become literals.
            return std::isfinite(number) ? SpotError::None : SpotError::LimitCheck;
        }
        if (token == "true" || token == "false")
        {
            op = {Code::Boolean, 0, token == "true" ? 1.0 : 0.0};
            return SpotError::None;
        }
        const auto known = std::ranges::find(Operators, token, &std::pair<std::string_view, Code>::first);
        if (known == Operators.end())
            return SpotError::Undefined;
        op = {known->second, 0, 0};
        return SpotError::None;
    }

    size_t TokenEnd() const
    {
        size_t end = m_position;
        while (end < m_text.size() && !IsDelimiter(m_text[end]))
            ++end;
        return end;
    }

    // A % comment runs to the end of its line, and the line break is then skipped as a blank. NUL
    // is no blank: the callers meet it and answer Syntax. The cast is needed because std::isspace
    // does not allow the negative values that a char may have.
    void SkipBlanks()
    {
        while (m_position < m_text.size())
        {
            const char c = m_text[m_position];
            if (c == '%')
            {
                while (m_position < m_text.size() && m_text[m_position] != '\n' && m_text[m_position] != '\r')
                    ++m_position;
            }
            else if (c == '\0' || !std::isspace(static_cast<unsigned char>(c)))
                return;
            else
                ++m_position;
        }
    }

    std::string_view m_text;
    SpotFunction& m_function;
    size_t m_position = 0;
    size_t m_operators = 0;
};

// Sets error in every case, to None on success. An overlong text is refused before any of it is
// parsed.
std::optional<SpotFunction> SpotFunction::Read(std::string_view text, SpotError& error, const SpotLimits& limits)
{
    error = text.size() > limits.maxText ? SpotError::LimitCheck : SpotError::None;
    if (error != SpotError::None)
        return std::nullopt;
    SpotFunction function(limits);
    error = Reader(text, function).Read();
    if (error != SpotError::None)
        return std::nullopt;
    // Needs the finished procedures, so it follows the reader. Finding no plan is no error.
    function.PlanRows();
    return function;
}

// The run starts with x below y on the stack and must end with exactly one number. "{add}" gives x
// + y, while "{}" leaves two entries and fails with Result. The value is written only on success.
SpotError SpotFunction::Evaluate(double x, double y, double& value) const
{
    // Kept for each thread, so that cells need not allocate a stack and threads do not share one.
    // The top and the steps must be set back for each cell; old entries need no clearing, as they
    // lie above the top.
    thread_local Machine machine;
    machine.stack.resize(static_cast<size_t>(m_limits.maxStack));
    machine.top = 0;
    machine.steps = 0;
    if (m_limits.maxStack < 2)
        return SpotError::StackOverflow;
    machine.stack[0] = {x, 0, Value::Number};
    machine.stack[1] = {y, 0, Value::Number};
    machine.top = 2;

    if (const SpotError error = Run(0, machine); error != SpotError::None)
        return error;
    if (machine.top != 1 || machine.stack[0].kind != Value::Number)
        return SpotError::Result;
    value = machine.stack[0].number;
    return SpotError::None;
}

// Runs one procedure on the shared machine and calls itself for the body that if or ifelse
// chooses. Operators test the number of operands first, because the tests of their kind read below
// the top and rely on it. An error ends the run of the whole cell.
SpotError SpotFunction::Run(int procedure, Machine& m) const
{
    Value* const s = m.stack.data();
    const int capacity = m_limits.maxStack;

    // The checks of one operator: how many operands it takes, and whether they are numbers.
    const auto need = [&](int count) { return m.top >= count; };
    const auto numbers = [&](int count) {
        for (int i = 1; i <= count; ++i)
        {
            if (s[m.top - i].kind != Value::Number)
                return false;
        }
        return true;
    };
    // Writes over the top entry. A binary operator therefore copies both operands and lowers the
    // top by one before it calls this. Infinity and NaN are refused here, so 1e300 1e300 mul fails
    // with UndefinedResult.
    const auto result = [&](double number) {
        if (!std::isfinite(number))
            return SpotError::UndefinedResult;
        s[m.top - 1] = {number, 0, Value::Number};
        return SpotError::None;
    };

    for (const Op& op : m_procedures[static_cast<size_t>(procedure)])
    {
        // The language has no loops, but a procedure can run itself: {dup true exch if}, started
        // with itself on the stack, goes on for ever. This count is what ends it.
        if (++m.steps > m_limits.maxStepsPerCell)
            return SpotError::LimitCheck;

        SpotError error = SpotError::None;
        switch (op.code)
        {
        case Code::Number:
        case Code::Boolean:
        case Code::Procedure:
            if (m.top >= capacity)
                return SpotError::StackOverflow;
            s[m.top++] = {op.number, op.procedure,
                          op.code == Code::Number    ? Value::Number
                          : op.code == Code::Boolean ? Value::Boolean
                                                     : Value::Procedure};
            break;

        case Code::Add:
        case Code::Sub:
        case Code::Mul:
        case Code::Div:
        case Code::Atan:
        case Code::Exp:
        {
            if (!need(2))
                return SpotError::StackUnderflow;
            if (!numbers(2))
                return SpotError::TypeCheck;
            const double a = s[m.top - 2].number;
            const double b = s[m.top - 1].number;
            --m.top;
            switch (op.code)
            {
            case Code::Add:
                error = result(a + b);
                break;
            case Code::Sub:
                error = result(a - b);
                break;
            case Code::Mul:
                error = result(a * b);
                break;
            case Code::Div:
                error = b == 0 ? SpotError::UndefinedResult : result(a / b);
                break;
            case Code::Atan:
            {
                if (a == 0 && b == 0)
                    return SpotError::UndefinedResult;
                double angle = std::atan2(a, b) * DegreesPerRadian;
                // std::atan2 gives negative angles for the lower half circle. For -1 0 atan it
                // gives -90, which becomes 270.
                error = result(angle < 0 ? angle + 360 : angle);
                break;
            }
            default: // Exp
                // A negative base has a real power only for a whole exponent: -8 2 exp is 64, -8
                // 0.5 exp fails. Zero to a negative power is infinite and is refused by the result
                // check.
                if (a < 0 && !IsWhole(b))
                    return SpotError::UndefinedResult;
                error = result(std::pow(a, b));
                break;
            }
            break;
        }

        // Division rounds toward zero and the remainder takes the sign of the first operand: -7 2
        // idiv gives -3 and -7 2 mod gives -1.
        case Code::Idiv:
        case Code::Mod:
        case Code::Bitshift:
        {
            if (!need(2))
                return SpotError::StackUnderflow;
            // A whole value is enough, so 6.0 2 idiv works, while 6.5 2 idiv fails with TypeCheck.
            if (!numbers(2) || !IsWhole(s[m.top - 2].number) || !IsWhole(s[m.top - 1].number))
                return SpotError::TypeCheck;
            const auto a = static_cast<long long>(s[m.top - 2].number);
            const auto b = static_cast<long long>(s[m.top - 1].number);
            --m.top;
            if (op.code == Code::Bitshift)
            {
                // C++ leaves a shift by a negative count, or by the width of the type, undefined.
                // The count is limited for that reason, and its sign picks the direction: 1 4
                // bitshift gives 16, 16 -2 bitshift gives 4.
                if (b > 62 || b < -62)
                    return SpotError::RangeCheck;
                error = result(static_cast<double>(b >= 0 ? a << b : a >> -b));
            }
            else if (b == 0)
                return SpotError::UndefinedResult;
            else
                error = result(static_cast<double>(op.code == Code::Idiv ? a / b : a % b));
            break;
        }

        case Code::Neg:
        case Code::Abs:
        case Code::Sqrt:
        case Code::Ln:
        case Code::Log:
        case Code::Sin:
        case Code::Cos:
        case Code::Floor:
        case Code::Ceiling:
        case Code::Round:
        case Code::Truncate:
        case Code::Cvi:
        case Code::Cvr:
        {
            if (!need(1))
                return SpotError::StackUnderflow;
            if (!numbers(1))
                return SpotError::TypeCheck;
            const double a = s[m.top - 1].number;
            switch (op.code)
            {
            case Code::Neg:
                error = result(-a);
                break;
            case Code::Abs:
                error = result(std::abs(a));
                break;
            case Code::Sqrt:
                error = a < 0 ? SpotError::RangeCheck : result(std::sqrt(a));
                break;
            case Code::Ln:
                error = a <= 0 ? SpotError::RangeCheck : result(std::log(a));
                break;
            case Code::Log:
                error = a <= 0 ? SpotError::RangeCheck : result(std::log10(a));
                break;
            case Code::Sin:
                error = result(std::sin(a / DegreesPerRadian));
                break;
            case Code::Cos:
                error = result(std::cos(a / DegreesPerRadian));
                break;
            case Code::Floor:
                error = result(std::floor(a));
                break;
            case Code::Ceiling:
                error = result(std::ceil(a));
                break;
            case Code::Round:
                // Halves go up, not away from zero as with std::round: 2.5 gives 3 and -2.5 gives
                // -2.
                error = result(std::floor(a + 0.5));
                break;
            case Code::Cvi:
                // Drops the fraction, so -3.7 gives -3. The value stays a double, and only its
                // size is limited.
                error = std::abs(a) >= 2147483648.0 ? SpotError::RangeCheck : result(std::trunc(a));
                break;
            case Code::Truncate:
                error = result(std::trunc(a));
                break;
            // Numbers are doubles already, so the operand checks above are all there is to do.
            default: // Cvr
                break;
            }
            break;
        }

        case Code::Dup:
            if (!need(1))
                return SpotError::StackUnderflow;
            if (m.top >= capacity)
                return SpotError::StackOverflow;
            s[m.top] = s[m.top - 1];
            ++m.top;
            break;
        case Code::Exch:
            if (!need(2))
                return SpotError::StackUnderflow;
            std::swap(s[m.top - 1], s[m.top - 2]);
            break;
        case Code::Pop:
            if (!need(1))
                return SpotError::StackUnderflow;
            --m.top;
            break;
        case Code::Clear:
            m.top = 0;
            break;
        case Code::Count:
            if (m.top >= capacity)
                return SpotError::StackOverflow;
            // The depth before the push: as the first operator of a function, count gives 2, for x
            // and y.
            s[m.top] = {static_cast<double>(m.top), 0, Value::Number};
            ++m.top;
            break;
        case Code::Copy:
        case Code::Index:
        {
            if (!need(1))
                return SpotError::StackUnderflow;
            if (!numbers(1) || !IsWhole(s[m.top - 1].number))
                return SpotError::TypeCheck;
            const double n = s[m.top - 1].number;
            --m.top;
            if (n < 0)
                return SpotError::RangeCheck;
            // Brings a huge n down to a value that fits an int. As capacity + 1 is more than the
            // stack can hold, the tests below still answer StackUnderflow.
            const int count = n > capacity ? capacity + 1 : static_cast<int>(n);
            if (op.code == Code::Index)
            {
                if (count >= m.top)
                    return SpotError::StackUnderflow;
                // The popped operand has left a free place, so there is no test for overflow.
                // Counting starts at 0 from the top: 0 index repeats the top entry, and a b c 2
                // index gives a.
                s[m.top] = s[m.top - 1 - count];
                ++m.top;
                break;
            }
            if (count > m.top)
                return SpotError::StackUnderflow;
            if (m.top + count > capacity)
                return SpotError::StackOverflow;
            // With a b on the stack, 2 copy gives a b a b. The target begins where the source
            // ends, so the ranges do not overlap.
            std::copy(s + m.top - count, s + m.top, s + m.top);
            m.top += count;
            break;
        }
        case Code::Roll:
        {
            if (!need(2))
                return SpotError::StackUnderflow;
            if (!numbers(2) || !IsWhole(s[m.top - 1].number) || !IsWhole(s[m.top - 2].number))
                return SpotError::TypeCheck;
            const double n = s[m.top - 2].number;
            const double j = s[m.top - 1].number;
            m.top -= 2;
            if (n < 0)
                return SpotError::RangeCheck;
            if (n > m.top)
                return SpotError::StackUnderflow;
            const int count = static_cast<int>(n);
            // With n at 0 the stack stays as it is; std::fmod by 0 would give NaN, which has no
            // integer value.
            if (count > 0)
            {
                // A positive j moves the top entries down: the same as a rotation to the right.
                const long long shift = static_cast<long long>(std::fmod(j, n) + n) % count;
                // std::fmod keeps the sign of j, and adding n makes the shift positive. For a b c
                // 3 -1 roll it is -1 + 3 = 2, and the rotation gives b c a.
                std::rotate(s + m.top - count, s + m.top - shift, s + m.top);
            }
            break;
        }

        case Code::Eq:
        case Code::Ne:
        {
            if (!need(2))
                return SpotError::StackUnderflow;
            const Value& a = s[m.top - 2];
            const Value& b = s[m.top - 1];
            if (a.kind == Value::Procedure || b.kind == Value::Procedure)
                return SpotError::TypeCheck;
            // Different kinds are unequal, so 1 true eq is false although true is stored as 1. It
            // must be computed before the answer is written, as a and b refer to the stack.
            const bool equal = a.kind == b.kind && a.number == b.number;
            --m.top;
            // For ne the left comparison is false, which turns the answer round.
            s[m.top - 1] = {(op.code == Code::Eq) == equal ? 1.0 : 0.0, 0, Value::Boolean};
            break;
        }
        case Code::Gt:
        case Code::Ge:
        case Code::Lt:
        case Code::Le:
        {
            if (!need(2))
                return SpotError::StackUnderflow;
            if (!numbers(2))
                return SpotError::TypeCheck;
            const double a = s[m.top - 2].number;
            const double b = s[m.top - 1].number;
            const bool answer = op.code == Code::Gt   ? a > b
                                : op.code == Code::Ge ? a >= b
                                : op.code == Code::Lt ? a < b
                                                      : a <= b;
            --m.top;
            s[m.top - 1] = {answer ? 1.0 : 0.0, 0, Value::Boolean};
            break;
        }
        case Code::And:
        case Code::Or:
        case Code::Xor:
        {
            if (!need(2))
                return SpotError::StackUnderflow;
            // Copies and not references, because the answer is written over the place of the first
            // operand.
            const Value a = s[m.top - 2];
            const Value b = s[m.top - 1];
            --m.top;
            if (a.kind == Value::Boolean && b.kind == Value::Boolean)
            {
                const bool p = a.number != 0;
                const bool q = b.number != 0;
                const bool answer = op.code == Code::And ? p && q : op.code == Code::Or ? p || q : p != q;
                s[m.top - 1] = {answer ? 1.0 : 0.0, 0, Value::Boolean};
            }
            else if (a.kind == Value::Number && b.kind == Value::Number && IsWhole(a.number) && IsWhole(b.number))
            {
                const auto p = static_cast<long long>(a.number);
                const auto q = static_cast<long long>(b.number);
                // Whole numbers are combined bit by bit: with 12 and 10, and gives 8, or gives 14
                // and xor gives 6.
                const long long answer = op.code == Code::And ? p & q : op.code == Code::Or ? p | q : p ^ q;
                error = result(static_cast<double>(answer));
            }
            else
                return SpotError::TypeCheck;
            break;
        }
        case Code::Not:
        {
            if (!need(1))
                return SpotError::StackUnderflow;
            // Changed in place, so the top stays. A whole number has all its bits flipped: 5 not
            // gives -6.
            Value& a = s[m.top - 1];
            if (a.kind == Value::Boolean)
                a.number = a.number != 0 ? 0.0 : 1.0;
            else if (a.kind == Value::Number && IsWhole(a.number))
                error = result(static_cast<double>(~static_cast<long long>(a.number)));
            else
                return SpotError::TypeCheck;
            break;
        }

        case Code::If:
        case Code::IfElse:
        {
            const int operands = op.code == Code::If ? 2 : 3;
            if (!need(operands))
                return SpotError::StackUnderflow;
            // This refers to the stack, so it has to be read before the chosen body runs and
            // writes over it.
            const Value& condition = s[m.top - operands];
            if (condition.kind != Value::Boolean)
                return SpotError::TypeCheck;
            for (int i = 1; i < operands; ++i)
            {
                if (s[m.top - i].kind != Value::Procedure)
                    return SpotError::TypeCheck;
            }
            // -1 means that nothing is to run, which is how if treats false. Index 0 does not come
            // up, since the outermost procedure is never pushed.
            int chosen = -1;
            if (op.code == Code::If)
                chosen = condition.number != 0 ? s[m.top - 1].procedure : -1;
            else
                chosen = condition.number != 0 ? s[m.top - 2].procedure : s[m.top - 1].procedure;
            // The operands go first, so the body works on what lay below them: x y true {add} if
            // leaves x + y.
            m.top -= operands;
            if (chosen >= 0)
                error = Run(chosen, m);
            break;
        }
        }
        if (error != SpotError::None)
            return error;
    }
    return SpotError::None;
}

void SpotFunction::PlanRows()
{
    // Only literals and arithmetic on a stack whose depth is known before each operator; copy, index and
    // roll only with literal operands. Anything else, and every error that shows before the first cell, is
    // left to the scalar run, which reports it as it is met.
    std::vector<RowOp> plan;
    // x and y are on the stack before the first operator.
    int depth = 2;
    // The most places in use at any point, and so the number of rows of values that EvaluateRow()
    // sets up.
    int deepest = depth;
    // Looks at the end of the plan, not of the text. There count has already become a literal, as
    // the depth is known, so "count copy" can be planned too.
    const auto literalCount = [&](size_t operands) {
        if (plan.size() < operands)
            return false;
        for (size_t i = 1; i <= operands; ++i)
        {
            if (plan[plan.size() - i].code != Code::Number || !IsWhole(plan[plan.size() - i].number))
                return false;
        }
        return true;
    };
    for (const Op& op : m_procedures[0])
    {
        switch (op.code)
        {
        case Code::Number:
            plan.push_back({Code::Number, op.number, 0, 0});
            ++depth;
            break;
        case Code::Count:
            plan.push_back({Code::Number, static_cast<double>(depth), 0, 0});
            ++depth;
            break;
        case Code::Dup:
            if (depth < 1)
                return;
            plan.push_back({Code::Dup, 0, 0, 0});
            ++depth;
            break;
        case Code::Exch:
            if (depth < 2)
                return;
            plan.push_back({Code::Exch, 0, 0, 0});
            break;
        case Code::Pop:
            if (depth < 1)
                return;
            plan.push_back({Code::Pop, 0, 0, 0});
            --depth;
            break;
        case Code::Copy:
        case Code::Index:
        {
            if (!literalCount(1))
                return;
            const double n = plan.back().number;
            // The literal leaves the plan and is kept in the operator itself, so the row run needs
            // no row of values for it.
            plan.pop_back();
            --depth;
            // The depth no longer includes the operand. With only x and y on the stack, 2 copy can
            // be planned as it takes both entries, but 2 index cannot, as it counts from 0 and
            // reaches 1 at most.
            if (n < 0 || n >= depth + (op.code == Code::Copy ? 1 : 0))
                return;
            plan.push_back({op.code, 0, static_cast<int>(n), 0});
            depth += op.code == Code::Copy ? static_cast<int>(n) : 1;
            break;
        }
        case Code::Roll:
        {
            if (!literalCount(2))
                return;
            const double j = plan.back().number;
            plan.pop_back();
            const double n = plan.back().number;
            plan.pop_back();
            depth -= 2;
            if (n < 0 || n > depth)
                return;
            const int count = static_cast<int>(n);
            // Worked out once for all rows, with the same outcome as in Run(): for 3 -1 roll it is
            // (-1 + 3) % 3 = 2.
            const int shift = count == 0 ? 0 : static_cast<int>((static_cast<long long>(j) % count + count) % count);
            plan.push_back({Code::Roll, 0, count, shift});
            break;
        }
        case Code::Add:
        case Code::Sub:
        case Code::Mul:
        case Code::Div:
        case Code::Atan:
        case Code::Exp:
            if (depth < 2)
                return;
            plan.push_back({op.code, 0, 0, 0});
            --depth;
            break;
        case Code::Neg:
        case Code::Abs:
        case Code::Sqrt:
        case Code::Ln:
        case Code::Log:
        case Code::Sin:
        case Code::Cos:
        case Code::Floor:
        case Code::Ceiling:
        case Code::Round:
        case Code::Truncate:
        case Code::Cvr:
            if (depth < 1)
                return;
            plan.push_back({op.code, 0, 0, 0});
            break;
        // Booleans, comparisons, procedures, clear and the integer operators end the planning. The
        // plan is handed over only at the very end, so m_rowPlan is still empty.
        default:
            return;
        }
        if (depth > m_limits.maxStack)
            return;
        deepest = std::max(deepest, depth);
    }
    // A function must leave one number. With another depth there is no plan, and Evaluate()
    // answers Result.
    if (depth != 1 || static_cast<int>(plan.size()) > m_limits.maxStepsPerCell)
        return;
    m_rowPlan = std::move(plan);
    m_rowDepth = deepest;
}

// Runs each operator over all the cells of the row before going on to the next operator. On None
// the values are complete; after an error some of them may have been written.
SpotError SpotFunction::EvaluateRow(const double* xs, double y, int count, double* values) const
{
    // An empty plan can stand for none, because getting from a depth of 2 to 1 takes at least one
    // operator.
    if (m_rowPlan.empty())
    {
        for (int i = 0; i < count; ++i)
        {
            if (const SpotError error = Evaluate(xs[i], y, values[i]); error != SpotError::None)
                return error;
        }
        return SpotError::None;
    }

    // A row of values for each place of the stack; the places are pointers, so exch and roll move no values.
    thread_local std::vector<double> storage;
    thread_local std::vector<double*> slots;
    const auto n = static_cast<size_t>(count);
    storage.resize(n * static_cast<size_t>(m_rowDepth));
    slots.resize(static_cast<size_t>(m_rowDepth));
    // Set anew for each row: the resize may have moved the storage, and exch and roll of the last
    // row have changed the order of the pointers.
    for (int place = 0; place < m_rowDepth; ++place)
        slots[static_cast<size_t>(place)] = storage.data() + n * static_cast<size_t>(place);
    std::copy(xs, xs + n, slots[0]);
    // There is a second slot even for a function that never goes deeper, as PlanRows() starts its
    // maximum at 2.
    std::fill(slots[1], slots[1] + n, y);
    size_t depth = 2;

    bool bad = false; // a result that is no finite number, or an operand out of range
    for (const RowOp& op : m_rowPlan)
    {
        // The stack may be empty before a literal, as after "pop pop".
        double* top = depth >= 1 ? slots[depth - 1] : nullptr;
        double* below = depth >= 2 ? slots[depth - 2] : nullptr;
        switch (op.code)
        {
        case Code::Number:
            // The slot above the top exists, since m_rowDepth is the largest depth that the plan
            // reaches.
            std::fill(slots[depth], slots[depth] + n, op.number);
            ++depth;
            break;
        case Code::Dup:
            std::copy(top, top + n, slots[depth]);
            ++depth;
            break;
        case Code::Exch:
            std::swap(slots[depth - 1], slots[depth - 2]);
            break;
        case Code::Pop:
            --depth;
            break;
        case Code::Index:
        {
            const double* source = slots[depth - 1 - static_cast<size_t>(op.count)];
            std::copy(source, source + n, slots[depth]);
            ++depth;
            break;
        }
        case Code::Copy:
            for (size_t i = 0; i < static_cast<size_t>(op.count); ++i)
            {
                const double* source = slots[depth - static_cast<size_t>(op.count) + i];
                std::copy(source, source + n, slots[depth + i]);
            }
            depth += static_cast<size_t>(op.count);
            break;
        case Code::Roll:
            if (op.count > 0)
                std::rotate(slots.begin() + static_cast<long>(depth) - op.count,
                            slots.begin() + static_cast<long>(depth) - op.shift, slots.begin() + static_cast<long>(depth));
            break;
        // The result of a binary operator goes into the row of its first operand, which becomes
        // the top once the depth is lowered.
        case Code::Add:
            for (size_t i = 0; i < n; ++i)
                below[i] += top[i];
            --depth;
            break;
        case Code::Sub:
            for (size_t i = 0; i < n; ++i)
                below[i] -= top[i];
            --depth;
            break;
        case Code::Mul:
            for (size_t i = 0; i < n; ++i)
                below[i] *= top[i];
            --depth;
            break;
        case Code::Div:
            for (size_t i = 0; i < n; ++i)
            {
                // The loop carries on after a zero. The quotient is then infinity or NaN, and the
                // row is given up after this operator.
                bad |= top[i] == 0;
                below[i] /= top[i];
            }
            --depth;
            break;
        case Code::Atan:
            for (size_t i = 0; i < n; ++i)
            {
                // std::atan2 gives a finite angle for two zeros, so the check of the results below
                // would not notice this case.
                bad |= below[i] == 0 && top[i] == 0;
                const double angle = std::atan2(below[i], top[i]) * DegreesPerRadian;
                below[i] = angle < 0 ? angle + 360 : angle;
            }
            --depth;
            break;
        case Code::Exp:
            for (size_t i = 0; i < n; ++i)
            {
                bad |= below[i] < 0 && !IsWhole(top[i]);
                below[i] = std::pow(below[i], top[i]);
            }
            --depth;
            break;
        case Code::Neg:
            for (size_t i = 0; i < n; ++i)
                top[i] = -top[i];
            break;
        case Code::Abs:
            for (size_t i = 0; i < n; ++i)
                top[i] = std::abs(top[i]);
            break;
        case Code::Sqrt:
            for (size_t i = 0; i < n; ++i)
            {
                bad |= top[i] < 0;
                top[i] = std::sqrt(top[i]);
            }
            break;
        case Code::Ln:
        case Code::Log:
            for (size_t i = 0; i < n; ++i)
            {
                bad |= top[i] <= 0;
                top[i] = op.code == Code::Ln ? std::log(top[i]) : std::log10(top[i]);
            }
            break;
        case Code::Sin:
            for (size_t i = 0; i < n; ++i)
                top[i] = std::sin(top[i] / DegreesPerRadian);
            break;
        case Code::Cos:
            for (size_t i = 0; i < n; ++i)
                top[i] = std::cos(top[i] / DegreesPerRadian);
            break;
        case Code::Floor:
            for (size_t i = 0; i < n; ++i)
                top[i] = std::floor(top[i]);
            break;
        case Code::Ceiling:
            for (size_t i = 0; i < n; ++i)
                top[i] = std::ceil(top[i]);
            break;
        case Code::Round:
            for (size_t i = 0; i < n; ++i)
                top[i] = std::floor(top[i] + 0.5);
            break;
        case Code::Truncate:
            for (size_t i = 0; i < n; ++i)
                top[i] = std::trunc(top[i]);
            break;
        // Nothing to convert, as in Run().
        default: // Cvr
            break;
        }
        // An overflow on the way may vanish later, as in 1 over infinity, so each result is checked.
        if (op.code >= Code::Add && op.code <= Code::Cvr)
        {
            const double* result = slots[depth - 1];
            // Written as a negation because a comparison with NaN is false: NaN thus counts as
            // bad, just like infinity.
            for (size_t i = 0; i < n; ++i)
                bad |= !(std::abs(result[i]) <= std::numeric_limits<double>::max());
        }
        if (bad)
        {
            // The scalar run tells which error it is, at the first cell that has one.
            for (int i = 0; i < count; ++i)
            {
                if (const SpotError error = Evaluate(xs[i], y, values[i]); error != SpotError::None)
                    return error;
            }
            // The row is refused even if the scalar run gets through all of its cells.
            return SpotError::UndefinedResult;
        }
    }
    // The depth is 1 now, and slots[0] points to whichever row of the storage has ended up at the
    // bottom.
    std::copy(slots[0], slots[0] + n, values);
    return SpotError::None;
}

namespace
{

/// A key that sorts the higher values first.
uint32_t RankKey(float value)
{
    // Negating reverses the order. The bits of floats then sort as unsigned numbers if those of
    // negative floats are inverted and the others get the top bit. So 1.0 gives 0x407FFFFF, 0.5
    // gives 0x40FFFFFF and -1.0 gives 0xBF800000.
    const auto bits = std::bit_cast<uint32_t>(-value);
    return (bits & 0x80000000U) != 0 ? ~bits : bits | 0x80000000U;
}

/// The cells in the order of their keys, equal keys in the order of the cells: a stable radix sort.
std::vector<uint32_t> CellsByKey(const std::vector<uint32_t>& keys)
{
    std::vector<uint32_t> cells(keys.size());
    std::vector<uint32_t> sorted(keys.size());
    for (uint32_t cell = 0; cell < cells.size(); ++cell)
        cells[cell] = cell;
    // Four passes, from the lowest byte to the highest. Each has to keep the order of cells with
    // equal bytes, or it would undo the passes before it.
    for (int shift = 0; shift < 32; shift += 8)
    {
        // Counts are stored one place up, so that the sums give the first position for each byte.
        // With two keys of byte 0 and three of byte 1, the starts for bytes 0, 1 and 2 are 0, 2
        // and 5.
        std::array<size_t, 257> starts{};
        for (const uint32_t key : keys)
            ++starts[((key >> shift) & 0xFF) + 1];
        for (size_t digit = 1; digit < starts.size(); ++digit)
            starts[digit] += starts[digit - 1];
        // Goes through the cells in the order of the last pass and moves the start on after each,
        // which is what keeps the sort stable.
        for (const uint32_t cell : cells)
            sorted[starts[(keys[cell] >> shift) & 0xFF]++] = cell;
        cells.swap(sorted);
    }
    return cells;
}

} // namespace

// Ranks the cells by their values and spreads the ranks over the bytes, the highest value getting
// threshold 0. The thresholds are stored row by row from the top. They are written only after all
// rows have been evaluated, so an error or a timeout leaves the caller's vector alone.
SpotError FillThresholds(const SpotFunction& function, int side, std::vector<uint8_t>& thresholds,
                         std::chrono::milliseconds maxTime)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + maxTime;
    const auto cells = static_cast<size_t>(side) * static_cast<size_t>(side);

    // The centre of each cell, with y upward as on the page.
    std::vector<double> xs(static_cast<size_t>(side));
    // Centres lie between -1 and 1: with a side of 4 the columns are at -0.75, -0.25, 0.25 and
    // 0.75, and the rows go from 0.75 down to -0.75.
    for (int column = 0; column < side; ++column)
        xs[static_cast<size_t>(column)] = (2.0 * column + 1.0) / side - 1.0;
    std::vector<double> values(static_cast<size_t>(side));
    std::vector<uint32_t> keys(cells);
    for (int row = 0; row < side; ++row)
    {
        // Tested once a row, so the run may exceed the limit by the time that one row takes.
        if (Clock::now() > deadline)
            return SpotError::Timeout;
        const double y = 1.0 - (2.0 * row + 1.0) / side;
        if (const SpotError error = function.EvaluateRow(xs.data(), y, side, values.data()); error != SpotError::None)
            return error;
        // The values are narrowed to float, so two that differ only beyond its precision get the
        // same key and threshold.
        for (int column = 0; column < side; ++column)
            keys[static_cast<size_t>(row * side + column)] = RankKey(static_cast<float>(values[static_cast<size_t>(column)]));
    }
    const std::vector<uint32_t> order = CellsByKey(keys);

    // Equal values take the same threshold: that of the first of them.
    thresholds.assign(cells, 0);
    uint32_t previousKey = 0;
    uint8_t previousThreshold = 0;
    for (size_t rank = 0; rank < cells; ++rank)
    {
        const uint32_t cell = order[rank];
        if (rank == 0 || keys[cell] != previousKey)
        {
            // With 16 cells, rank 1 gives 16 and rank 15 gives 240. If the first three cells share
            // a key they all take 0, and the next one takes the threshold of its own rank, 3 * 256
            // / 16 = 48.
            previousThreshold = static_cast<uint8_t>(std::min<size_t>(255, rank * 256 / cells));
            previousKey = keys[cell];
        }
        thresholds[cell] = previousThreshold;
    }
    return SpotError::None;
}
