#pragma once

/// AES-128 in ECB mode with PKCS#7 padding, which is what the preflight application reads. For any thread.
/// A result is followed by a NUL that `outLength` does not count. A failure leaves both outputs as they were.
class EncryptDecrypt
{
public:
    EncryptDecrypt() = delete;

    /// With the encryption-key setting. `length` counts a closing NUL, which is not encrypted.
    /// The caller releases `out` with `delete[]`.
    static void DoEncrypt(const char* data, int length, char*& out, int& outLength);
    static void DoDecrypt(const char* data, int length, char*& out, int& outLength);
    static void DoEncryptDecrypt(const char* data, int length, char*& out, int& outLength, bool encrypt);

    /// Exactly `length` bytes, with the first 16 bytes of `*key`. The caller releases `*out` with `free`.
    static void DoEncryptDecryptMac(char** data, int length, char** out, int& outLength, const char** key,
                                    bool encrypt);
};
