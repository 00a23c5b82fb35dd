#pragma once

/// What a save of an object answers, besides 0 and its manager's own refusals, when another operator changed
/// the object after this one read it, and changed a value that this save changes too. Nothing was written;
/// the manager gives what the server now holds when it is read again. A value that only one of them changed
/// is no conflict: each keeps the other's.
constexpr long ChangedByAnotherOperator = -409;
