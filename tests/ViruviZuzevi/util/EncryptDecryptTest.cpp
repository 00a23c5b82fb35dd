/*
 * Checks encryption both ways, with the key from the settings and with one given by the caller,
 * and lets the openssl program confirm the result. RunWithSetting wraps the calls that use the
 * settings and turns their raw buffer into an optional string, which is empty on failure.
 */
#include "util/EncryptDecrypt.h"

#include "support/Environment.h"
#include "support/Process.h"

#include <orvane/appdata/Settings.h>
#include <orvane/framework/Files.h>

#include <gtest/gtest.h>

#include <optional>

namespace
{

std::optional<std::string> RunWithSetting(const std::string& data, int length, bool encrypt)
{
    char* out = nullptr;
    int outLength = -1;
    (encrypt ? EncryptDecrypt::DoEncrypt : EncryptDecrypt::DoDecrypt)(data.c_str(), length, out, outLength);
    // The buffer comes from new[] and belongs to the caller. The other interface, tested at the
    // end, hands out memory that has to go to std::free.
    const std::unique_ptr<char[]> owner(out);
    // Success sets both outputs, failure neither. The closing zero is there on success but is not
    // counted in outLength.
    EXPECT_EQ(out == nullptr, outLength == -1);
    EXPECT_TRUE(!out || out[outLength] == '\0');
    return out ? std::optional(std::string(out, outLength)) : std::nullopt;
}

TEST(EncryptDecrypt, OpensslReadsWhatWasEncrypted)
{
    const std::string text = "sixteen letters!";
    // The 17 counts the closing zero, yet both ways of decrypting give back just the sixteen
    // letters. A full block gets another whole block of padding: 16 + 16 = 32.
    const std::string cipher = RunWithSetting(text, 17, true).value();
    EXPECT_EQ(cipher.size(), 32U);
    EXPECT_EQ(RunWithSetting(cipher, 32, false), text);

    // openssl expects the key in hexadecimal, two digits for each character.
    wxString key;
    for (const wxUniChar letter : Settings::Get().encryptionKey)
        key += wxString::Format("%02x", letter.GetValue());
    const std::string file = test::Home() / "cipher";
    ASSERT_TRUE(WriteWholeFile(file, cipher));
    EXPECT_EQ(test::RunProcess({"openssl", "enc", "-d", "-aes-128-ecb", "-K", key.utf8_string(), "-in", file})
                  .output,
              text);
}

TEST(EncryptDecrypt, FailureLeavesTheOutputAlone)
{
    // A length of 1 is an empty text with its closing zero and gives one block of padding; a
    // length of 0 is refused. So are 20 bytes to decrypt, since they are no multiple of 16.
    EXPECT_EQ(RunWithSetting("", 1, true).value().size(), 16U);
    EXPECT_FALSE(RunWithSetting("", 0, true));
    EXPECT_FALSE(RunWithSetting(std::string(20, 'x'), 20, false));

    Settings::Update([](HostSettings& settings) { settings.encryptionKey = "short"; });
    EXPECT_FALSE(RunWithSetting("text", 5, true));
}

TEST(EncryptDecrypt, CallersKeyNeedsSixteenBytes)
{
    std::string text(16, 'x');
    char* data = text.data();
    // A longer key is accepted and 16 bytes again become 32. With a key that is too short the
    // length stays 0.
    for (auto [key, expected] : {std::pair{"a key of more than 16 bytes", 32}, {"too short", 0}})
    {
        char* out = nullptr;
        int length = 0;
        EncryptDecrypt::DoEncryptDecryptMac(&data, 16, &out, length, &key, true);
        std::free(out);
        EXPECT_EQ(length, expected);
    }
}

} // namespace
