/*
 * Turns the toner records that a server reports into what a card of consumables shows: two lists,
 * then for one record at a time a bar height, a level text, and a label with two colours.
 * SplitConsumables comes first, since the colours of a bar are looked up by the display name that
 * it decodes. The functions keep no state between calls; they read fixed tables and the current
 * language.
 */
#include "UIPlugins/General/Info/ConsumableRules.h"

#include "util/LocaleUtils.h"

#include <wx/translation.h>

#include <algorithm>
#include <map>

namespace
{

constexpr int Full = 100;
// Two reported levels are not amounts.
constexpr int LevelUnknown = -1;
// BarValue draws this one as a full bar, while LevelUnknown falls to 0 there and gets a word
// instead of a number in PercentageText.
constexpr int SomeRemaining = -3;

// wxTRANSLATE only marks the words for the catalogue. The table is built once, so
// ConvertAttributeToString translates at each call, when the language is set.
const std::map<wxString, const char*> ColorantNames = {
    {"ATTR_VPMCV0", wxTRANSLATE("Other")},   {"ATTR_VPMCV1", wxTRANSLATE("Unknown")},
    {"ATTR_VPMCV2", wxTRANSLATE("White")},   {"ATTR_VPMCV3", wxTRANSLATE("Red")},
    {"ATTR_VPMCV4", wxTRANSLATE("Green")},   {"ATTR_VPMCV5", wxTRANSLATE("Blue")},
    {"ATTR_VPMCV6", wxTRANSLATE("Cyan")},    {"ATTR_VPMCV7", wxTRANSLATE("Magenta")},
    {"ATTR_VPMCV8", wxTRANSLATE("Yellow")},  {"ATTR_VPMCV9", wxTRANSLATE("Black")},
    {"ATTR_VPMCV12", wxTRANSLATE("Orange")}, {"ATTR_VPMCV13", wxTRANSLATE("Clear_TONER")}};

struct NamedColours
{
    // Empty in CustomRed and Unnamed, so that neither can pass for an entry of the table when
    // LookOfBar compares words.
    std::string_view word;
    const char* top;
    const char* bottom;
};

/// The first word that a name contains decides.
constexpr NamedColours ColoursByWord[] = {{"Cyan", "rgb(0, 175, 235)", "rgb(0, 200, 200)"},
                                          {"Magenta", "rgb(243, 0, 136)", "rgb(200, 0, 200)"},
                                          {"Yellow", "rgb(254, 241, 79)", "rgb(200, 200, 0)"},
                                          {"Black", "rgb(150, 150, 150)", "rgb(0, 0, 0)"},
                                          {"Red", "rgb(150, 150, 150)", "rgb(255, 0, 0)"},
                                          {"Blue", "rgb(150, 150, 150)", "rgb(0, 0, 255)"},
                                          {"Green", "rgb(150, 150, 150)", "rgb(0, 255, 0)"},
                                          {"Orange", "rgb(255, 165, 0)", "rgb(255, 140, 0)"},
                                          {"Clear_TONER", "rgb(255, 255, 255)", "rgb(200, 200, 200)"},
                                          {"White", "rgb(255, 255, 255)", "rgb(200, 200, 200)"}};
constexpr NamedColours CustomRed = {{}, "rgb(245, 132, 12)", "rgb(249, 66, 5)"};
constexpr NamedColours Unnamed = {{}, "rgb(255, 200, 179)", "rgb(129, 36, 1)"};

const NamedColours& ColoursOfName(const wxString& name)
{
    // The order of the table matters: a name with both "Black" and "Red" in it gets the colours of
    // "Black". The untranslated word counts too, for servers that send English names to a
    // translated client.
    const auto found = std::ranges::find_if(ColoursByWord, [&](const NamedColours& entry) {
        const wxString word(entry.word.data(), entry.word.size());
        return name.Contains(wxGetTranslation(word)) || name.Contains(word);
    });
    return found != std::end(ColoursByWord) ? *found : Unnamed;
}

// Takes a copy because Trim changes its string in place. "Cyan " becomes "Cyan:", or "Cyan :" in
// French.
wxString WithColon(wxString name)
{
    return name.Trim() + (CurrentLanguageCode() == "fr" ? " :" : ":");
}

} // namespace

ConsumableLists SplitConsumables(const std::vector<Vyr_CTonerLevel>& levels, bool levelsAreKnown)
{
    ConsumableLists lists;
    for (const Vyr_CTonerLevel& level : levels)
    {
        const wxString name = DecodeMonitorText(level.m_name);
        const int percentage = levelsAreKnown ? level.m_percentage : Full;
        // The attribute decides first, so a record with both goes to the colorants; one with
        // neither goes into no list. The others get no colour here, which leaves LookOfBar to find
        // theirs by name.
        if (!level.m_attribute.empty())
            lists.colorants.push_back({name, ConvertAttributeToString(level.m_attribute), level.m_attribute,
                                       percentage, level.m_colour, level.m_status});
        else if (!level.m_nameLcl.empty())
            lists.others.push_back({name, level.m_nameLcl, {}, percentage, {}, level.m_status});
    }
    return lists;
}

wxString ConvertAttributeToString(const wxString& attribute)
{
    const auto found = ColorantNames.find(attribute);
    return found != ColorantNames.end() ? wxGetTranslation(found->second) : wxString();
}

int BarValue(int percentage)
{
    // -3 gives 100, -1 gives 0, 42 stays 42 and 130 gives 100.
    return percentage == SomeRemaining ? Full : std::clamp(percentage, 0, Full);
}

wxString PercentageText(int percentage, bool status)
{
    // A false status wins over any level. With a true one, -3 reads "100%", in step with its bar.
    if (percentage == LevelUnknown || !status)
        return _("Disabled_ink");
    return wxString::Format("%d%%", BarValue(percentage));
}

BarLook LookOfBar(const stTonerData& toner, const std::function<bool()>& isRedCustom)
{
    // A reported colour fills the whole bar without a gradient, and neither the name nor
    // isRedCustom is asked.
    if (toner.colour.IsOk())
        return {WithColon(toner.displayName), toner.colour, toner.colour};

    const NamedColours& colours = ColoursOfName(toner.displayName);
    // Compares the word of the entry found, not the name, so a red with a translated name is
    // recognised as well.
    if (colours.word == "Red" && isRedCustom())
        return {WithColon(_("Custom Red")), CustomRed.top, CustomRed.bottom};
    return {WithColon(toner.displayName), colours.top, colours.bottom};
}
