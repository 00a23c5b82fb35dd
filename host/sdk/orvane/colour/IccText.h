#pragma once

#include <orvane/managers/Profile.h>

#include <string>
#include <string_view>

/// The text tags of an ICC file, as bytes. Little CMS reads only the ASCII half of a version 2 description,
/// and loses its place in a version 4 one after a character beyond 16 bits.
namespace IccText
{

constexpr size_t NumberSize = 4;
/// A text is cut after so many characters: far more than any real description, few enough that reading one
/// stays quick and a list or a field can show it.
constexpr size_t LongestText = 1024;
/// The records of a localised text beyond so many are left out: no real profile has so many locales.
constexpr size_t MostLocales = 1000;

/// The big-endian number at `offset`; 0 when it does not lie inside.
uint32_t NumberAt(std::string_view bytes, size_t offset);
/// A text that should be ASCII, and is often UTF-8 or Latin-1. At most LongestText characters.
wxString FromBytes(std::string_view bytes);

/// The texts of a tag of any text type. One without a locale counts as "en_US".
LocaleDescriptions Read(std::string_view tag);
/// The English texts of the text tags that lie inside another tag, in order.
wxArrayString ReadEmbedded(std::string_view tag);
/// The entry for a reader of English; empty when there is none at all.
wxString English(const LocaleDescriptions& texts);

/// The description tag of version 2, and that of version 4.
std::string WritePlain(const wxString& text);
std::string WriteLocalised(const LocaleDescriptions& texts);

} // namespace IccText
