#include "crypto/Primitives.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <climits>
#include <memory>

namespace
{

constexpr int GcmTagSize = 16;

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

bool FitsInt(size_t size)
{
    return size <= static_cast<size_t>(INT_MAX);
}

bool RandomBytes(unsigned char* bytes, size_t size)
{
    return FitsInt(size) && RAND_bytes(bytes, static_cast<int>(size)) == 1;
}

bool Sha256(const unsigned char* bytes, size_t size, unsigned char* digest)
{
    return SHA256(bytes, size, digest) != nullptr;
}

bool Aes256Gcm(bool encrypt, const unsigned char* key, const unsigned char* nonce, unsigned char* data, size_t size,
               unsigned char* tag)
{
    const Cipher owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    int length = 0;
    return cipher && FitsInt(size) &&
           EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, key, nonce, encrypt) == 1 &&
           EVP_CipherUpdate(cipher, data, &length, data, static_cast<int>(size)) == 1 &&
           (encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, GcmTagSize, tag) == 1) &&
           EVP_CipherFinal_ex(cipher, data + length, &length) == 1 &&
           (!encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, GcmTagSize, tag) == 1);
}

bool Aes128Ecb(bool encrypt, const unsigned char* key, const unsigned char* input, size_t size,
               unsigned char* output, size_t* outputSize)
{
    const Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int body = 0;
    int tail = 0;
    if (!cipher || !FitsInt(size) ||
        EVP_CipherInit_ex(cipher.get(), EVP_aes_128_ecb(), nullptr, key, nullptr, encrypt) != 1 ||
        EVP_CipherUpdate(cipher.get(), output, &body, input, static_cast<int>(size)) != 1 ||
        EVP_CipherFinal_ex(cipher.get(), output + body, &tail) != 1)
        return false;
    *outputSize = static_cast<size_t>(body) + static_cast<size_t>(tail);
    return true;
}

bool Pbkdf2Sha256(const char* password, size_t passwordSize, const unsigned char* salt, size_t saltSize,
                  int rounds, unsigned char* key, size_t keySize)
{
    return FitsInt(passwordSize) && FitsInt(saltSize) && FitsInt(keySize) &&
           PKCS5_PBKDF2_HMAC(password, static_cast<int>(passwordSize), salt, static_cast<int>(saltSize), rounds,
                             EVP_sha256(), static_cast<int>(keySize), key) == 1;
}

int EncodeBase64(const unsigned char* bytes, size_t size, unsigned char* text)
{
    return FitsInt(size) ? EVP_EncodeBlock(text, bytes, static_cast<int>(size)) : -1;
}

int DecodeBase64(const unsigned char* text, size_t size, unsigned char* bytes)
{
    return FitsInt(size) ? EVP_DecodeBlock(bytes, text, static_cast<int>(size)) : -1;
}

constexpr CryptoPrimitives Primitives{RandomBytes,  Sha256,       Aes256Gcm,   Aes128Ecb,
                                      Pbkdf2Sha256, EncodeBase64, DecodeBase64};

} // namespace

extern "C" const CryptoPrimitives* OrvaneCryptoPrimitives()
{
    return &Primitives;
}
