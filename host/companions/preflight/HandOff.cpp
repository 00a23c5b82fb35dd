/*
 * Turns a parameter file and two credential files into one PreflightHandOff, or into nothing.
 * ReadHandOff checks the header, unscrambles the text behind it and gives that to ParseParameters,
 * which fills every field but the password. DecryptPassword supplies the password last, once the
 * stored user name has matched the one in the parameters. Failures all come back as nullopt, so a
 * caller cannot tell which step refused.
 */
#include "HandOff.h"

#include <orvane/appdata/Crypt.h>
#include <orvane/appdata/Settings.h>
#include <orvane/framework/Files.h>

#include <openssl/evp.h>

#include <memory>
#include <sstream>
#include <vector>

namespace
{

constexpr auto ParameterHeader = "<?qel-viewer-exchange?>";
constexpr auto PasswordFile = "Vuzizadav.dwp";
constexpr auto UserNameFile = "username.dwp";
constexpr auto PresetWord = "PRESET1";
constexpr size_t KeySize = 16;
/// Each of the files is a few lines at most.
constexpr std::uintmax_t FileLimit = 64 * 1024;
/// "" language PRESET1 rules address user
constexpr size_t FewestWords = 6;

std::optional<std::string> Read(const std::filesystem::path& path)
{
    return ReadWholeFile(path, FileLimit);
}

} // namespace

std::optional<PreflightHandOff> ParseParameters(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    // The count is tested first, which makes the fixed indices valid and leaves at least one word
    // for the rule file.
    if (words.size() < FewestWords || words[0] != "\"\"" || words[2] != PresetWord)
        return std::nullopt;

    PreflightHandOff handOff;
    try
    {
        // stoi throws both for a word that is no number and for one out of int's range.
        handOff.language = std::stoi(words[1]);
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
    // The path's blanks were single ones, as the device center wrote them.
    for (size_t word = 3; word + 2 < words.size(); ++word)
        handOff.ruleFile += (handOff.ruleFile.empty() ? "" : " ") + words[word];
    // With "" 3 PRESET1 /tmp/my rules.txt host bob there are seven words: the loop joins words 3
    // and 4, the address is word 5 and the user word 6.
    handOff.address = words[words.size() - 2];
    handOff.user = words.back();
    return handOff;
}

std::optional<std::string> DecryptPassword(const std::string& cipher)
{
    const std::string key = Settings::Get().encryptionKey.utf8_string();
    // AES-128 reads exactly 16 bytes through the key pointer, so a longer key is cut and a shorter
    // one must not get there. The block size is 16 too, hence the test of the cipher's length.
    if (key.size() < KeySize || cipher.empty() || cipher.size() % KeySize != 0)
        return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string plain(cipher.size() + KeySize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    int body = 0;
    int tail = 0;
    if (!context ||
        EVP_DecryptInit_ex(context.get(), EVP_aes_128_ecb(), nullptr,
                           reinterpret_cast<const unsigned char*>(key.data()), nullptr) != 1 ||
        EVP_DecryptUpdate(context.get(), out, &body, reinterpret_cast<const unsigned char*>(cipher.data()),
                          static_cast<int>(cipher.size())) != 1 ||
        EVP_DecryptFinal_ex(context.get(), out + body, &tail) != 1)
        return std::nullopt;
    // Final drops the padding. A password of 20 bytes comes as 32: body is 16, tail is 4, and the
    // string shrinks from 48 to 20.
    plain.resize(static_cast<size_t>(body + tail));
    return plain;
}

std::optional<PreflightHandOff> ReadHandOff(const std::filesystem::path& parameterFile,
                                            const std::filesystem::path& credentialFolder)
{
    const std::optional<std::string> parameters = Read(parameterFile);
    if (!parameters || !parameters->starts_with(ParameterHeader))
        return std::nullopt;
    std::optional<PreflightHandOff> handOff =
        ParseParameters(Crypt::Unscramble(std::string_view(*parameters).substr(std::string(ParameterHeader).size())));
    const std::optional<std::string> user = Read(credentialFolder / UserNameFile);
    const std::optional<std::string> cipher = Read(credentialFolder / PasswordFile);
    if (!handOff || !user || !cipher || *user != handOff->user)
        return std::nullopt;
    const std::optional<std::string> password = DecryptPassword(*cipher);
    if (!password)
        return std::nullopt;
    handOff->password = *password;
    return handOff;
}
