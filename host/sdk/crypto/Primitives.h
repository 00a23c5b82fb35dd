#pragma once

#include <cstddef>

/// What the host asks of OpenSSL. It lives in a library of its own, which the sdk maps the first time that a
/// secret is handled rather than at every start: OpenSSL is among the largest libraries that a start would
/// otherwise map and bind. Each function answers false when it could not do its work.
struct CryptoPrimitives
{
    bool (*randomBytes)(unsigned char* bytes, size_t size);
    bool (*sha256)(const unsigned char* bytes, size_t size, unsigned char* digest); ///< 32 bytes
    /// AES-256-GCM in place: fills the 16-byte `tag` when encrypting, and checks it when decrypting.
    bool (*aes256Gcm)(bool encrypt, const unsigned char* key, const unsigned char* nonce, unsigned char* data,
                      size_t size, unsigned char* tag);
    /// AES-128-ECB with PKCS#7 padding; `output` has room for `size` + 16 bytes, and gets `outputSize` of them.
    bool (*aes128Ecb)(bool encrypt, const unsigned char* key, const unsigned char* input, size_t size,
                      unsigned char* output, size_t* outputSize);
    /// PBKDF2 with HMAC-SHA-256.
    bool (*pbkdf2Sha256)(const char* password, size_t passwordSize, const unsigned char* salt, size_t saltSize,
                         int rounds, unsigned char* key, size_t keySize);
    /// Base64 in blocks, as OpenSSL writes and reads it: `text` has room for 4 * ((size + 2) / 3) bytes;
    /// a decoding counts the padding as bytes. -1 when the text is not base64.
    int (*encodeBase64)(const unsigned char* bytes, size_t size, unsigned char* text);
    int (*decodeBase64)(const unsigned char* text, size_t size, unsigned char* bytes);
};

/// The entry that the sdk looks up in the library.
#define ORVANE_CRYPTO_ENTRY "OrvaneCryptoPrimitives"
extern "C" const CryptoPrimitives* OrvaneCryptoPrimitives();
