/*
 * Stores a choice whose name and first value hold bytes that are no valid UTF-8, then checks that
 * the preset manager hands both over as empty texts. The document is edited before the manager is
 * initialised and asked for its container, and the last loop checks that what came out survives a
 * trip through UTF-8 and back.
 */
#include "server/managers/colorsetup/SimulatedColorPresets.h"
#include "support/Fixtures.h"

namespace
{

using ColorPresets = test::ServerTest;

TEST_F(ColorPresets, AChoiceNamedInBytesThatTheToolkitCannotWriteAgainIsTakenAsUnnamed)
{
    HalvoServer& server = Connect();
    // Bytes that the toolkit would read as a character past the last of Unicode.
    const std::string past = "Past \xF4\x90\x80\x80";
    ASSERT_TRUE(server.Edit("colorSetup", [&](Json::Value& document) {
        document["choices"][past].append(past);
        document["choices"][past].append("Plain");
    }));
    auto& presets = server.Get<SimulatedColorPresets>();
    presets.Initialize(nullptr, nullptr);
    ColorContainer container;
    presets.GetColorContainer(&container);

    const auto found = std::ranges::find(container.choices, wxString(), &std::pair<wxString, wxArrayString>::first);
    ASSERT_NE(found, container.choices.end());
    wxArrayString values;
    // The unreadable value becomes an empty text but keeps its place before Plain.
    values.push_back({});
    values.push_back("Plain");
    EXPECT_EQ(found->second, values);
    for (const auto& [name, texts] : container.choices)
    {
        EXPECT_EQ(wxString::FromUTF8(name.utf8_string()), name);
        for (const wxString& text : texts)
            EXPECT_EQ(wxString::FromUTF8(text.utf8_string()), text);
    }
}

} // namespace
