#pragma once

#include <wx/string.h>

#include <optional>
#include <string>
#include <string_view>

/// The forms in which secrets are kept and handed to companion programs. OpenSSL, which does the work, is
/// mapped when a secret is first handled, not at the start.
namespace Crypt
{

/// Writes a file that only the user can read: a nonce, the bytes under AES-256-GCM, and the tag. The key is
/// derived from the encryption-key setting. False when that fails; no file is left then.
bool Write(const wxString& path, std::string_view bytes);
/// What Write() was given; nothing when the file is missing, damaged or under another key.
std::optional<std::string> Read(const wxString& path);

/// The bytes under AES-256-GCM with the key of Write(), as printable text: for a secret that is kept inside a
/// document. Nothing when that fails.
std::optional<std::string> Seal(std::string_view bytes);
/// What Seal() was given; nothing when the text is damaged or was sealed under another key.
std::optional<std::string> Open(std::string_view sealed);

/// AES-128 in ECB mode with PKCS#7 padding, under a 16-byte `key`, for a peer that reads only that. Nothing
/// when that fails.
std::optional<std::string> RunAes128Ecb(bool encrypt, std::string_view key, std::string_view data);
/// `size` bytes from the system's source of randomness; nothing when it has none.
std::optional<std::string> RandomBytes(size_t size);
/// A key of `size` bytes from a password and a salt, by PBKDF2 with HMAC-SHA-256; nothing when that fails.
std::optional<std::string> DeriveKey(std::string_view password, std::string_view salt, int rounds, size_t size);

/// Whether a secret given by a caller is the one expected, in a time that tells nothing of where they differ.
bool SameSecret(std::string_view given, std::string_view expected);
bool SameSecret(const wxString& given, const wxString& expected);

/// Makes bytes illegible, not secret. The result holds no NUL and is at most twice as long.
std::string Scramble(std::string_view bytes);
std::string Unscramble(std::string_view scrambled);

} // namespace Crypt
