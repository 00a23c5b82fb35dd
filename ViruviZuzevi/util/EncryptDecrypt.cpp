#include "util/EncryptDecrypt.h"

#include <orvane/appdata/Settings.h>

#include <openssl/evp.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace
{

constexpr size_t KeySize = 16;
constexpr size_t BlockSize = 16;

std::optional<std::string> RunCipher(const char* data, int length, std::string_view key, bool encrypt)
{
    if (length < 0 || (!data && length > 0) || key.size() != KeySize)
        return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    std::string result(length + BlockSize, '\0');
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    const auto* input = reinterpret_cast<const unsigned char*>(data);
    auto* output = reinterpret_cast<unsigned char*>(result.data());
    int body = 0;
    int tail = 0;
    if (!cipher ||
        EVP_CipherInit_ex(cipher.get(), EVP_aes_128_ecb(), nullptr, keyBytes, nullptr, encrypt) != 1 ||
        EVP_CipherUpdate(cipher.get(), output, &body, input, length) != 1 ||
        EVP_CipherFinal_ex(cipher.get(), output + body, &tail) != 1)
        return std::nullopt;

    result.resize(body + tail);
    return result;
}

void HandOver(const std::string& result, void* buffer, char*& out, int& outLength)
{
    if (!buffer)
        return;
    out = static_cast<char*>(std::memcpy(buffer, result.c_str(), result.size() + 1));
    outLength = static_cast<int>(result.size());
}

} // namespace

void EncryptDecrypt::DoEncrypt(const char* data, int length, char*& out, int& outLength)
{
    DoEncryptDecrypt(data, length, out, outLength, true);
}

void EncryptDecrypt::DoDecrypt(const char* data, int length, char*& out, int& outLength)
{
    DoEncryptDecrypt(data, length, out, outLength, false);
}

void EncryptDecrypt::DoEncryptDecrypt(const char* data, int length, char*& out, int& outLength, bool encrypt)
{
    if (length < 1)
        return;

    const std::string key = Settings::Get().encryptionKey.utf8_string();
    if (const auto result = RunCipher(data, encrypt ? length - 1 : length, key, encrypt))
        HandOver(*result, new char[result->size() + 1], out, outLength);
}

void EncryptDecrypt::DoEncryptDecryptMac(char** data, int length, char** out, int& outLength,
                                         const char** key, bool encrypt)
{
    if (!data || !out || !key || !*key)
        return;

    if (const auto result = RunCipher(*data, length, std::string_view(*key).substr(0, KeySize), encrypt))
        HandOver(*result, std::malloc(result->size() + 1), *out, outLength);
}
