#include <orvane/appdata/JsonTexts.h>

#include <orvane/framework/Utf8.h>

wxString TextOf(const Json::Value& value)
{
    return value.isConvertibleTo(Json::stringValue) ? TextOfUtf8(value.asString()) : wxString();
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
