/*
 * Writes a versioned settings archive to an in-memory cloud and reads it back after the stored
 * text is swapped for one without a version line, then asks for a file that was never stored.
 */
#include "Game/Steam/SteamRemoteStorageAutoVersionedArchive.h"

#include "Core/Archive/Archive.h"
#include "Support/MemoryOnlinePlatform.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedSteam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(SteamRemoteStorageAutoVersionedArchiveTest,
     ACloudSettingsFileBeginsWithItsVersionLineAndOneWithoutItIsVersionMinusOne)
{
    OutputCapture output;
    MemoryOnlinePlatform platform;
    ScopedSteam steam(platform);
    SteamRemoteStorageAutoVersionedArchive cloud;

    Archive* written = cloud.OpenToWrite("setting_Input.json", false, 77, 0);
    ASSERT_NE(written, nullptr);
    written->WriteInt("width", 3);
    cloud.Close(written);
    EXPECT_EQ(platform.files["setting_Input.json"], "versionNumber 77\r\nwidth 3\r\n");

    // Replaces the stored text behind the archive's back, so the first line is an ordinary value.
    // The version then reads as -1, not as the 77 passed to OpenToRead.
    platform.files["setting_Input.json"] = "width 1280\r\n";
    Archive* read = cloud.OpenToRead("setting_Input.json", false, 77);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetVersionNumber(), -1);
    cloud.Close(read);
    EXPECT_EQ(steam.steam.GetRemoteStorageManager().OpenStreamCount(), 0);
    EXPECT_EQ(output.Asserts(), std::vector<std::string>{});

    EXPECT_FALSE(cloud.Exists("hero_preferences.json"));
    EXPECT_EQ(cloud.OpenToRead("hero_preferences.json", false, 77), nullptr);
}
