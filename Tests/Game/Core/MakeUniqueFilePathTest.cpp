/*
 * Checks the paths Game::MakeUniqueFilePath builds from a folder, an id, the run's time stamp and
 * an extension, against real files in the user folder. A name already taken gets a running number
 * before the extension, and a missing folder is created on the way.
 */
#include "Core/Utility/CoreApp.h"
#include "Game/Core/Game.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedPlatformSystems.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

TEST(MakeUniqueFilePathTest, TheFirstFreeNameOfTheIdAndTheRunsStampWins)
{
    OutputCapture output;
    ScopedPlatformSystems systems;
    const std::string stamp = systems.coreApp.GetTimeStamp();
    const std::string folder = systems.UserFolder("Diagnostics");
    // This is -(2^32 + 5): cut to 32 bits it would be written as -5, so the name proves that the
    // whole id and its sign are used.
    const int64_t gameId = -4294967301LL;
    const std::string prefix = folder + "/-4294967301_" + stamp;

    // Each name taken in turn pushes the next call to the following number.
    const std::string expected[] = {prefix + ".server.ecap", prefix + "_1.server.ecap", prefix + "_2.server.ecap"};
    // The order matters, as each pass leaves a file behind: with the plain name and _1 on disk,
    // the third call has to answer _2.
    for (const std::string& path : expected)
    {
        EXPECT_EQ(std::string(Game::MakeUniqueFilePath("Diagnostics", gameId, ".server.ecap").GetBuffer()), path);
        std::ofstream(path) << "taken";
    }
    // Another extension or id is free again.
    EXPECT_EQ(std::string(Game::MakeUniqueFilePath("Diagnostics", gameId, ".client.ecap").GetBuffer()),
              prefix + ".client.ecap");
    // Uniqueness is judged by the full name, so the three files of the other id don't push this
    // one to a number.
    EXPECT_EQ(std::string(Game::MakeUniqueFilePath("Diagnostics", 7, ".server.ecap").GetBuffer()),
              folder + "/7_" + stamp + ".server.ecap");
    EXPECT_TRUE(output.IsClean());
}

TEST(MakeUniqueFilePathTest, AMissingFolderIsMadeInTheUserFolder)
{
    OutputCapture output;
    ScopedPlatformSystems systems;
    const std::string path = Game::MakeUniqueFilePath("Recordings", 1, ".rec").GetBuffer();
    // The test itself creates no folder, so the directory found here comes from the call.
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(path).parent_path()));
    EXPECT_EQ(std::filesystem::path(path).parent_path().filename(), "Recordings");
    EXPECT_TRUE(output.IsClean());
}
