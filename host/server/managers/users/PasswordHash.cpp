/*
 * Turns a password into a salt and a hash, and checks a later password by deriving again with the
 * stored salt.
 */
#include "server/managers/users/PasswordHash.h"

#include <orvane/appdata/Crypt.h>

namespace
{

constexpr int SaltBytes = 16;
constexpr int HashBytes = 32;
constexpr int Rounds = 20000;

std::string Hex(std::string_view bytes)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    for (const char character : bytes)
    {
        // Without the cast, a char above 0x7F could be negative and index outside the digits.
        const auto byte = static_cast<unsigned char>(character);
        text += Digits[byte >> 4];
        text += Digits[byte & 0xF];
    }
    return text;
}

std::string Derive(const std::string& password, const std::string& salt)
{
    // The salt goes in as its hexadecimal text, not as raw bytes; Of() and Matches() must agree on
    // this.
    const std::optional<std::string> hash = Crypt::DeriveKey(password, salt, Rounds, HashBytes);
    return hash ? Hex(*hash) : std::string();
}

} // namespace

PasswordHash PasswordHash::Of(const std::string& password)
{
    const std::optional<std::string> salt = Crypt::RandomBytes(SaltBytes);
    if (!salt)
        return {};
    PasswordHash kept{Hex(*salt), {}};
    kept.hash = Derive(password, kept.salt);
    return kept.hash.empty() ? PasswordHash{} : kept;
}

bool PasswordHash::Matches(const std::string& password) const
{
    // An empty hash matches nothing. Without the first test, a failed derivation, which is also
    // empty, would be compared with it.
    return !hash.empty() && Crypt::SameSecret(std::string_view(Derive(password, salt)), std::string_view(hash));
}
