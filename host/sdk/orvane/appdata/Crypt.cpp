#include <orvane/appdata/Crypt.h>

#include <orvane/appdata/Settings.h>
#include <orvane/framework/Files.h>
#include <orvane/framework/LateLibrary.h>

#include "crypto/Primitives.h"

#include <array>

namespace
{

constexpr size_t NonceSize = 12;
constexpr size_t TagSize = 16;
constexpr size_t KeySize = 32;
constexpr size_t EcbKeySize = 16;
constexpr size_t BlockSize = 16;

/// Stands before a scrambled NUL or escape, which is then written with `EscapeOffset` added.
constexpr char Escape = '\x1B';
constexpr char EscapeOffset = 0x40;

/// OpenSSL's functions, mapped when a secret is first handled; null when they cannot be had.
const CryptoPrimitives* Primitives()
{
    static const CryptoPrimitives* const primitives = [] {
        const auto entry =
            reinterpret_cast<const CryptoPrimitives* (*)()>(FindLateEntry("liborvane-crypto.so", ORVANE_CRYPTO_ENTRY));
        return entry ? entry() : nullptr;
    }();
    return primitives;
}

unsigned char* Bytes(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// Encrypts `data` in place and fills `tag`, or decrypts it and checks `tag`.
bool RunCipher(bool encrypt, std::string& nonce, std::string& data, std::string& tag)
{
    const CryptoPrimitives* crypto = Primitives();
    std::string setting = Settings::Get().encryptionKey.utf8_string();
    std::array<unsigned char, KeySize> key{};
    return crypto && !setting.empty() && crypto->sha256(Bytes(setting), setting.size(), key.data()) &&
           crypto->aes256Gcm(encrypt, key.data(), Bytes(nonce), Bytes(data), data.size(), Bytes(tag));
}

bool FillWithRandomBytes(std::string& bytes)
{
    const CryptoPrimitives* crypto = Primitives();
    return crypto && crypto->randomBytes(Bytes(bytes), bytes.size());
}

char Mask(char byte, size_t position)
{
    return static_cast<char>(byte ^ (0xA7 + 29 * position));
}

} // namespace

bool Crypt::Write(const wxString& path, std::string_view bytes)
{
    std::string nonce(NonceSize, '\0');
    std::string data(bytes);
    std::string tag(TagSize, '\0');
    return FillWithRandomBytes(nonce) && RunCipher(true, nonce, data, tag) &&
           WriteWholeFile(path.utf8_string(), nonce + data + tag, 0600);
}

std::optional<std::string> Crypt::Read(const wxString& path)
{
    const auto file = ReadWholeFile(path.utf8_string());
    if (!file || file->size() < NonceSize + TagSize)
        return std::nullopt;

    std::string nonce = file->substr(0, NonceSize);
    std::string data = file->substr(NonceSize, file->size() - NonceSize - TagSize);
    std::string tag = file->substr(file->size() - TagSize);
    if (!RunCipher(false, nonce, data, tag))
        return std::nullopt;
    return data;
}

std::optional<std::string> Crypt::Seal(std::string_view bytes)
{
    std::string nonce(NonceSize, '\0');
    std::string data(bytes);
    std::string tag(TagSize, '\0');
    if (!FillWithRandomBytes(nonce) || !RunCipher(true, nonce, data, tag))
        return std::nullopt;
    std::string whole = nonce + data + tag;
    std::string text(4 * ((whole.size() + 2) / 3), '\0');
    const int length = Primitives()->encodeBase64(Bytes(whole), whole.size(), Bytes(text));
    if (length < 0)
        return std::nullopt;
    text.resize(static_cast<size_t>(length));
    return text;
}

std::optional<std::string> Crypt::Open(std::string_view sealed)
{
    const CryptoPrimitives* crypto = Primitives();
    if (!crypto || sealed.empty() || sealed.size() % 4 != 0)
        return std::nullopt;
    std::string whole(3 * (sealed.size() / 4), '\0');
    const int length = crypto->decodeBase64(Bytes(sealed), sealed.size(), Bytes(whole));
    if (length < 0)
        return std::nullopt;
    // The decoder counts the padding as bytes.
    const size_t padding = sealed.ends_with("==") ? 2 : sealed.ends_with('=') ? 1 : 0;
    whole.resize(static_cast<size_t>(length) - padding);
    if (whole.size() < NonceSize + TagSize)
        return std::nullopt;
    std::string nonce = whole.substr(0, NonceSize);
    std::string data = whole.substr(NonceSize, whole.size() - NonceSize - TagSize);
    std::string tag = whole.substr(whole.size() - TagSize);
    if (!RunCipher(false, nonce, data, tag))
        return std::nullopt;
    return data;
}

std::optional<std::string> Crypt::RunAes128Ecb(bool encrypt, std::string_view key, std::string_view data)
{
    const CryptoPrimitives* crypto = Primitives();
    if (!crypto || key.size() != EcbKeySize)
        return std::nullopt;
    std::string result(data.size() + BlockSize, '\0');
    size_t length = 0;
    if (!crypto->aes128Ecb(encrypt, Bytes(key), Bytes(data), data.size(), Bytes(result), &length))
        return std::nullopt;
    result.resize(length);
    return result;
}

std::optional<std::string> Crypt::RandomBytes(size_t size)
{
    std::string bytes(size, '\0');
    if (!FillWithRandomBytes(bytes))
        return std::nullopt;
    return bytes;
}

std::optional<std::string> Crypt::DeriveKey(std::string_view password, std::string_view salt, int rounds,
                                            size_t size)
{
    const CryptoPrimitives* crypto = Primitives();
    std::string key(size, '\0');
    if (!crypto || !crypto->pbkdf2Sha256(password.data(), password.size(), Bytes(salt), salt.size(), rounds,
                                         Bytes(key), key.size()))
        return std::nullopt;
    return key;
}

std::string Crypt::Scramble(std::string_view bytes)
{
    std::string scrambled;
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        const char masked = Mask(bytes[i], i);
        if (masked == '\0' || masked == Escape)
            scrambled += {Escape, static_cast<char>(masked + EscapeOffset)};
        else
            scrambled += masked;
    }
    return scrambled;
}

std::string Crypt::Unscramble(std::string_view scrambled)
{
    std::string bytes;
    for (size_t i = 0; i < scrambled.size(); ++i)
    {
        const bool isEscaped = scrambled[i] == Escape && i + 1 < scrambled.size();
        const char masked = isEscaped ? static_cast<char>(scrambled[++i] - EscapeOffset) : scrambled[i];
        bytes += Mask(masked, bytes.size());
    }
    return bytes;
}

bool Crypt::SameSecret(std::string_view given, std::string_view expected)
{
    if (given.size() != expected.size())
        return false;
    // Every byte is looked at, wherever the first difference is; the compiler may not stop at it.
    volatile unsigned char difference = 0;
    for (size_t i = 0; i < given.size(); ++i)
        difference = difference | static_cast<unsigned char>(given[i] ^ expected[i]);
    return difference == 0;
}

bool Crypt::SameSecret(const wxString& given, const wxString& expected)
{
    const std::string a = given.utf8_string();
    const std::string b = expected.utf8_string();
    return SameSecret(std::string_view(a), std::string_view(b));
}
