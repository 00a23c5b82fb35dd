#pragma once

/// What a save of an object answers, besides 0 and its manager's own refusals, when another operator changed
/// the object after this one read it, and changed a value that this save changes too. Nothing was written;
/// the manager gives what the server now holds when it is read again. A value that only one of them changed
/// is no conflict: each keeps the other's.
constexpr long ChangedByAnotherOperator = -409;

/// What a save of an object answers when another operator deleted the object after this one read it, or
/// renamed it where the object is known by its name. Nothing was written.
constexpr long DeletedByAnotherOperator = -410;

/// What a save of staged settings answers, for a page to tell its operator why nothing was written.
enum class [[nodiscard]] SaveAnswer
{
    Saved,
    /// The server refused it; nothing was written, and what was staged stays staged.
    Refused,
    /// Another operator changed one of the same values since they were read: nothing was written, and the
    /// manager now gives the server's values, with nothing staged.
    ChangedByAnotherOperator,
};
