#include "util/EncryptDecrypt.h"

#include <orvane/appdata/Crypt.h>
#include <orvane/appdata/Settings.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace
{

constexpr size_t KeySize = 16;

std::optional<std::string> RunCipher(const char* data, int length, std::string_view key, bool encrypt)
{
    if (length < 0 || (!data && length > 0))
        return std::nullopt;
    return Crypt::RunAes128Ecb(encrypt, key, std::string_view(data, static_cast<size_t>(length)));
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
