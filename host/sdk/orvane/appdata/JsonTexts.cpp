#include <orvane/appdata/JsonTexts.h>

#include <algorithm>

namespace
{

constexpr wchar_t LastCharacter = 0x10FFFF;

} // namespace

wxString TextOf(const Json::Value& value)
{
    if (!value.isConvertibleTo(Json::stringValue))
        return {};
    const std::string bytes = value.asString();
    wxString text = wxString::FromUTF8(bytes);
    // The toolkit reads four bytes beginning F4 90 to F4 BF as a character past the last of Unicode, which it
    // then cannot write again: every later conversion asserts and gives nothing. Such a text is taken as none,
    // as the toolkit takes any other bytes that are no UTF-8.
    if (bytes.find('\xF4') != std::string::npos &&
        std::any_of(text.wc_str(), text.wc_str() + text.length(), [](wchar_t c) { return c > LastCharacter; }))
        return {};
    return text;
}

wxArrayString TextsOf(const Json::Value& array)
{
    wxArrayString texts;
    for (const Json::Value& text : array)
        texts.push_back(TextOf(text));
    return texts;
}

Json::Value JsonOf(const wxArrayString& texts)
{
    Json::Value array = Json::arrayValue;
    for (const wxString& text : texts)
        array.append(JsonOf(text));
    return array;
}
