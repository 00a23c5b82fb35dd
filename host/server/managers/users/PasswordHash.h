#pragma once

#include <string>

/// A password as the server keeps it: a random salt and a slow hash of both, never the password itself.
struct PasswordHash
{
    std::string salt; ///< hexadecimal
    std::string hash; ///< hexadecimal

    /// With a new random salt. Empty when the system has no randomness to give.
    static PasswordHash Of(const std::string& password);
    bool Matches(const std::string& password) const;
};
