#pragma once

// How the profile panel's work flows end, for the editors that call them.

/// A save of edited curves or of a copy to save them in.
enum class [[nodiscard]] SaveResult
{
    NotSaved, ///< as the operator chose, or refused and reported
    Saved,
    ServerGone ///< the whole work flow ends; nothing after it is to be asked or saved
};

/// The paper white editor's work flow.
enum class [[nodiscard]] PaperResult
{
    NothingToEdit, ///< the pair has no data set, or it could not be loaded
    Done,          ///< saved or not; a failure has been reported
    ServerGone
};
