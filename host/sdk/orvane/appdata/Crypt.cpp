#include <orvane/appdata/Crypt.h>

#include <orvane/appdata/Settings.h>
#include <orvane/framework/Files.h>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <memory>

namespace
{

constexpr int NonceSize = 12;
constexpr int TagSize = 16;

/// Stands before a scrambled NUL or escape, which is then written with `EscapeOffset` added.
constexpr char Escape = '\x1B';
constexpr char EscapeOffset = 0x40;

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

unsigned char* Bytes(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

/// Encrypts `data` in place and fills `tag`, or decrypts it and checks `tag`.
bool RunCipher(bool encrypt, std::string& nonce, std::string& data, std::string& tag)
{
    std::string setting = Settings::Get().encryptionKey.utf8_string();
    std::array<unsigned char, SHA256_DIGEST_LENGTH> key{};
    SHA256(Bytes(setting), setting.size(), key.data());

    const Cipher owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    int length = 0;
    return !setting.empty() && cipher &&
           EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, key.data(), Bytes(nonce), encrypt) == 1 &&
           EVP_CipherUpdate(cipher, Bytes(data), &length, Bytes(data), static_cast<int>(data.size())) == 1 &&
           (encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) == 1) &&
           EVP_CipherFinal_ex(cipher, Bytes(data) + length, &length) == 1 &&
           (!encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()) == 1);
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
    return RAND_bytes(Bytes(nonce), NonceSize) == 1 && RunCipher(true, nonce, data, tag) &&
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
    if (RAND_bytes(Bytes(nonce), NonceSize) != 1 || !RunCipher(true, nonce, data, tag))
        return std::nullopt;
    std::string whole = nonce + data + tag;
    std::string text(4 * ((whole.size() + 2) / 3), '\0');
    const int length = EVP_EncodeBlock(Bytes(text), Bytes(whole), static_cast<int>(whole.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

std::optional<std::string> Crypt::Open(std::string_view sealed)
{
    if (sealed.empty() || sealed.size() % 4 != 0)
        return std::nullopt;
    std::string text(sealed);
    std::string whole(3 * (text.size() / 4), '\0');
    const int length = EVP_DecodeBlock(Bytes(whole), Bytes(text), static_cast<int>(text.size()));
    if (length < 0)
        return std::nullopt;
    // The decoder counts the padding as bytes.
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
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
    return given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

bool Crypt::SameSecret(const wxString& given, const wxString& expected)
{
    const std::string a = given.utf8_string();
    const std::string b = expected.utf8_string();
    return SameSecret(std::string_view(a), std::string_view(b));
}
