#include "server/managers/users/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>

namespace
{

constexpr int SaltBytes = 16;
constexpr int HashBytes = 32;
constexpr int Rounds = 20000;

std::string Hex(const unsigned char* bytes, size_t size)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < size; ++i)
    {
        text += Digits[bytes[i] >> 4];
        text += Digits[bytes[i] & 0xF];
    }
    return text;
}

std::string Derive(const std::string& password, const std::string& salt)
{
    std::array<unsigned char, HashBytes> hash{};
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                           Rounds, EVP_sha256(), HashBytes, hash.data()))
        return {};
    return Hex(hash.data(), hash.size());
}

} // namespace

PasswordHash PasswordHash::Of(const std::string& password)
{
    std::array<unsigned char, SaltBytes> salt{};
    if (RAND_bytes(salt.data(), SaltBytes) != 1)
        return {};
    PasswordHash kept{Hex(salt.data(), salt.size()), {}};
    kept.hash = Derive(password, kept.salt);
    return kept.hash.empty() ? PasswordHash{} : kept;
}

bool PasswordHash::Matches(const std::string& password) const
{
    const std::string derived = Derive(password, salt);
    return !hash.empty() && derived.size() == hash.size() &&
           CRYPTO_memcmp(derived.data(), hash.data(), hash.size()) == 0;
}
