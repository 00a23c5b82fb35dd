#pragma once

// What the device center leaves for the preflight application: a parameter file, whose path is the only
// argument, and beside the user's settings the server's password, encrypted, and the user name.

#include <filesystem>
#include <optional>
#include <string>

struct PreflightHandOff
{
    int language = 0;
    std::string ruleFile; ///< the local copy that the application edits
    std::string address;
    std::string user;
    std::string password;
};

/// The words of the parameter text, which is unquoted: the rule file's path may hold blanks, and comes
/// between the fixed words and the last two. Nothing when the text has not that form.
std::optional<PreflightHandOff> ParseParameters(const std::string& text);

/// Reads the three files. Nothing when one of them is missing or damaged, or the user names differ.
std::optional<PreflightHandOff> ReadHandOff(const std::filesystem::path& parameterFile,
                                            const std::filesystem::path& credentialFolder);

/// The password file's bytes under the shared key; nothing when they do not decrypt.
std::optional<std::string> DecryptPassword(const std::string& cipher);
