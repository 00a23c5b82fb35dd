/*
 * Keeps a spot-colour page's job properties in a table that starts with the server's defaults and
 * is overlaid with what the operator confirms in the job-properties window. The window's answer is
 * also kept whole in two parallel lists, which are handed back to the window when it opens again.
 * Only the settings that the page uses pass from the lists to the table. The output profile is
 * then looked up among the names on offer, and the earlier one is put back, in table and lists, if
 * it is not there.
 */
#include "UIPlugins/Resources/SpotColors/View/SpotJobProperties.h"

#include "UIPlugins/Resources/SpotColors/View/PaperLine.h"
#include "util/JobPropertiesRequest.h"

#include <orvane/framework/DataSource.h>

#include <algorithm>

namespace
{

constexpr auto OutputProfileKey = "ZqOutProfile";

/// What a page is filled with from the server's defaults.
const char* const DefaultKeys[] = {
    "ZqOutProfile",    "InputSlot",  "ZqMediaType",    "ZqMediaWeight",  "ZqPrintSize",
    "CustomPrintSize", "PageSize",   "CustomPageSize", "ZqUserPageSize", "CustomUserPageSize",
    "ZqSizeName",      "ZqPCMGID",   "ZqSpotColors",   "ZqPCMID",        "ZqPCName",
    "ZqMediaColor",    "ZqHTImages", "ZqDuplex",       "ZqPageDelivery"};

/// What the page takes back from the window's answer, exactly as written.
const char* const TakenKeys[] = {"ZqOutProfile",   "InputSlot",         "ZqMediaType",
                                 "ZqMediaWeight",  "ZqPrintSize",       "CustomPrintSize",
                                 "PageSize",       "ZqUserPageSize",    "CustomUserPageSize",
                                 "ZqSizeName",     "ZqPCMGID",          "CustomPageSize",
                                 "ZqSpotColors",   "ZqPCMID",           "ZqPCName",
                                 "ZqOutputBin",    "ZqColorMode",       "ZqProcessNColorants",
                                 "ZqMediaColor",   "ZqHTImages",        "ZqDuplex",
                                 "ZqPageDelivery", "ZqCopierMode",      "ZqBrightness",
                                 "ZqCompression",  "ZqImageSmooth",     "ZqTonerReduce",
                                 "ZqResolution",   "ZqMaxPrintDensity", "ZqHTScreen"};

bool IsTakenKey(const wxString& key)
{
    return std::ranges::any_of(TakenKeys, [&](const char* taken) { return key == taken; });
}

// The order is kept, so keys and values converted separately still pair up by index.
wxArrayString ArrayOf(const SpotJobProperties::Texts& texts)
{
    wxArrayString array;
    for (const wxString& text : texts)
        array.push_back(text);
    return array;
}

} // namespace

void SpotJobProperties::Fill(const SpotColorsManager& manager)
{
    wxArrayString keys;
    for (const char* key : DefaultKeys)
        keys.push_back(key);
    manager.GetDefaultJobProperties(keys, m_table);
}

void SpotJobProperties::Clear()
{
    m_table.clear();
    m_keys.clear();
    m_values.clear();
}

// Uses find rather than the index operator, so asking for the name never adds an empty entry to
// the table.
wxString SpotJobProperties::OutputProfile() const
{
    const auto output = m_table.find(OutputProfileKey);
    return output == m_table.end() ? wxString() : WithoutByteOrderMark(output->second.localizedValue);
}

// Unless the operator confirms, the table and both lists stay as they were and `taken` is false.
SpotJobProperties::HandOff SpotJobProperties::LaunchJobProperties(wxWindow* parent, ZAZE_DataSource& source,
                                                                  const SpotColorsManager& manager,
                                                                  const wxArrayString& offered,
                                                                  const wxString& current)
{
    JPXmlHelper helper;
    helper.SetKeyAndValues(m_keys, m_values, {}, PrintJobConfiguration(source));
    const JobPropertiesRequest request{
        .parent = parent, .title = _("Job Properties"), .uiType = JobPropertiesUI::PrintJob};
    wxString answer;
    // After wxID_ABORT the application is closing: nothing is taken.
    if (EditJobProperties(source, request, helper, answer) != wxID_OK)
        return {};

    m_keys.clear();
    m_values.clear();
    helper.UpdateKeyAndValues(m_keys, m_values);
    // This must be a copy made before TakeBack, which may overwrite the entry; ChooseOutputProfile
    // needs the old value to undo a refused profile.
    const KeyValue before = m_table[OutputProfileKey];
    TakeBack();
    // TakeBack changes only `value`. The localized texts have to be dealt with before
    // ChooseOutputProfile, which may use `localizedValue` as the profile's name.
    manager.GetLocalizedJPAttributes(m_table);
    return {.taken = true, .newOutputProfile = ChooseOutputProfile(manager, offered, current, before)};
}

// Relies on both lists having the same length. A key that the defaults did not bring, such as
// ZqOutputBin, gets a new table entry here.
void SpotJobProperties::TakeBack()
{
    for (size_t i = 0; i < m_keys.size(); ++i)
    {
        if (IsTakenKey(m_keys[i]))
            m_table[m_keys[i]].value = m_values[i];
    }
}

// With A and B on offer and A in use, an answer of B gives 1, A gives nothing because nothing
// changes, and C gives nothing and restores `before`.
std::optional<size_t> SpotJobProperties::ChooseOutputProfile(const SpotColorsManager& manager,
                                                             const wxArrayString& offered,
                                                             const wxString& current, const KeyValue& before)
{
    KeyValue& output = m_table[OutputProfileKey];
    wxString name = manager.GetSelectedOutputProfile(ArrayOf(m_keys), ArrayOf(m_values));
    if (name.empty())
        name = output.localizedValue;
    else
        output = {name, name};
    // Only the local name loses the mark, so that it can match an offered name; the table keeps
    // its text, and OutputProfile strips the mark on reading.
    name = WithoutByteOrderMark(name);

    const int index = offered.Index(name, true);
    if (index == wxNOT_FOUND)
    {
        // A profile that the page does not offer is refused: the one in use stays, here and in the lists.
        output = before;
        // The lists fill the window at its next opening, so the refused profile must go from them
        // too. The answer may lack the key, hence the test.
        const auto key = std::ranges::find(m_keys, wxString(OutputProfileKey));
        if (key != m_keys.end())
            m_values[key - m_keys.begin()] = before.value;
        return std::nullopt;
    }
    if (name == current)
        return std::nullopt;
    return static_cast<size_t>(index);
}
