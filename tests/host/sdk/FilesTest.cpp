#include <orvane/framework/Files.h>

#include <gtest/gtest.h>

#include <fstream>

TEST(Files, ADraftThatAKilledProcessLeftIsNoObstacle)
{
    const TemporaryFolder folder;
    const auto file = folder.Path() / "settings";
    const std::string last = DraftPathBeside(file);
    const size_t number = last.rfind('-') + 1;
    std::ofstream(last.substr(0, number) + std::to_string(std::stoi(last.substr(number)) + 1)) << "half";

    EXPECT_TRUE(WriteWholeFile(file, "whole"));
    EXPECT_EQ(ReadWholeFile(file), "whole");
}
