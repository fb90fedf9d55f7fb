/*
 * Drives the Steam cloud storage manager through opening, writing, reading and closing streams,
 * and checks both the stored bytes and the printed lines. One fixture works on real files in a
 * temporary user folder, the other on an in-memory platform that counts writes and can be told to
 * fail. Written data collects in the stream's buffer and goes to the cloud when the manager closes
 * the stream, so tests look at the cloud after CloseFile. Streams belong to the manager, which
 * tracks the open ones and reports those still open at teardown.
 */
#include "Game/Steam/SteamRemoteStorageManager.h"

#include "Core/String/DynamicString.h"
#include "CorePlatform/Posix/LocalOnlinePlatform.h"
#include "Game/Steam/Steam.h"
#include "Game/Steam/SteamRemoteStorageFileStream.h"
#include "Support/MemoryOnlinePlatform.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedPlatformSystems.h"
#include "Support/ScopedSteam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// Prints are kept with their line break, so one is added before comparing. The whole print must
// match, a part of it is not enough.
bool HasCloudPrint(const OutputCapture& output, const std::string& line)
{
    return std::find(output.Prints().begin(), output.Prints().end(), line + "\n") != output.Prints().end();
}

// The cloud of the local platform in a temporary user folder.
class SteamRemoteStorageManagerTest : public ::testing::Test
{
protected:
    SteamRemoteStorageManager& Manager() { return steam.steam.GetRemoteStorageManager(); }
    std::string CloudPath(const std::string& name) { return systems.UserFolder("Cloud") + "/" + name; }
    // A file that cannot be opened gives an empty string, the same as an empty file, so tests that
    // care about absence ask the file system instead.
    std::string ReadCloudFileBack(const std::string& name)
    {
        std::ifstream file(CloudPath(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    // Members are built in this order and destroyed in reverse. The capture must exist before
    // steam starts, or the start-up prints checked below would be lost, and steam refers to
    // platform, which therefore has to outlive it.
    ScopedPlatformSystems systems;
    OutputCapture output;
    LocalOnlinePlatform platform;
    ScopedSteam steam{platform};
};

// The cloud in memory, where the writes are counted and failures can be made.
class SteamRemoteStorageManagerFaultTest : public ::testing::Test
{
protected:
    SteamRemoteStorageManager& Manager() { return steam.steam.GetRemoteStorageManager(); }

    OutputCapture output;
    MemoryOnlinePlatform platform;
    ScopedSteam steam{platform};
};
}

TEST_F(SteamRemoteStorageManagerTest, AWrittenFileReadsBackWholeAndNothingIsLeftOpen)
{
    EXPECT_TRUE(steam.steam.IsSetup());
    EXPECT_TRUE(HasCloudPrint(output, "SteamAPI_Init successful"));
    // The quota is 100 * 1024 * 1024 = 104857600 bytes, and all of it is available because the
    // folder starts out empty.
    EXPECT_TRUE(
        HasCloudPrint(output, "SteamRemoteStorage Quota : { TotalBytes:104857600 , AvailableBytes:104857600 }"));
    SteamRemoteStorageFileStream* written = Manager().OpenFileToWrite("ui_tips.json");
    ASSERT_NE(written, nullptr);
    EXPECT_TRUE(written->CanWrite());
    written->Write("{\"a\":", 5);
    written->Write("1}", 2);
    // Nothing reaches the cloud before the close.
    EXPECT_FALSE(std::filesystem::exists(CloudPath("ui_tips.json")));
    Manager().CloseFile(written);
    EXPECT_TRUE(HasCloudPrint(output, "Saving 7 bytes to SteamRemoteStorage : ui_tips.json"));
    EXPECT_EQ(ReadCloudFileBack("ui_tips.json"), "{\"a\":1}");

    DynamicString text;
    Manager().ReadTextFile("ui_tips.json", text);
    EXPECT_STREQ(text.GetBuffer(), "{\"a\":1}");
    EXPECT_TRUE(HasCloudPrint(output, "Opening SteamRemoteStorageFileStream (to read) : ui_tips.json"));
    EXPECT_EQ(Manager().OpenStreamCount(), 0);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(SteamRemoteStorageManagerTest, MissingAndEmptyFilesAreNoFile)
{
    EXPECT_EQ(Manager().OpenFileToRead("missing.json"), nullptr);
    EXPECT_TRUE(HasCloudPrint(output, "SteamRemoteStorage file does not exist : missing.json"));

    // Creates a file of zero bytes. It exists, so it gets past the first check and is turned down
    // by its size, with a different message.
    std::ofstream(CloudPath("empty.json")).close();
    EXPECT_EQ(Manager().OpenFileToRead("empty.json"), nullptr);
    EXPECT_TRUE(HasCloudPrint(output, "SteamRemoteStorage file size is 0 : empty.json"));
    EXPECT_EQ(Manager().OpenStreamCount(), 0);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(SteamRemoteStorageManagerTest, AStreamClosedUnwrittenLeavesTheCloudFileAsItWas)
{
    std::ofstream(CloudPath("ignore_list.json")) << "kept";
    // Closing without a Write must not store an empty buffer, which would wipe "kept" here and
    // create a new empty file in the next line.
    Manager().CloseFile(Manager().OpenFileToWrite("ignore_list.json"));
    Manager().CloseFile(Manager().OpenFileToWrite("never_written.json"));
    EXPECT_EQ(ReadCloudFileBack("ignore_list.json"), "kept");
    EXPECT_FALSE(std::filesystem::exists(CloudPath("never_written.json")));
}

TEST_F(SteamRemoteStorageManagerTest, WithoutAStartedPlatformNothingOpens)
{
    // The manager can still be reached after the teardown, but it refuses to open anything.
    // Clearing the output drops the start and shutdown lines, so the exact comparisons below see
    // just the refusals.
    steam.steam.Teardown();
    output.Clear();
    std::ofstream(CloudPath("input.json")) << "{}";
    EXPECT_EQ(Manager().OpenFileToRead("input.json"), nullptr);
    EXPECT_EQ(output.Prints(),
              std::vector<std::string>{"WARNING : Not opening SteamRemoteStorage file as not setup : input.json\n"});
    output.Clear();
    // Refusing a write is silent, unlike refusing a read, which prints a warning.
    EXPECT_EQ(Manager().OpenFileToWrite("input.json"), nullptr);
    EXPECT_EQ(output.Prints(), std::vector<std::string>{});
}

TEST_F(SteamRemoteStorageManagerFaultTest, FiveThousandBytesGrowTheBufferAndGoOutInOneWrite)
{
    const std::string bytes(5000, 'k');
    SteamRemoteStorageFileStream* stream = Manager().OpenFileToWrite("big.json");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->GetWriteBufferCapacity(), SteamRemoteStorageFileStream::kWriteBufferCapacity);
    stream->Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    // The buffer may grow past what is needed, so this is a lower bound. The single write below
    // shows that growing does not flush the data in parts.
    EXPECT_GE(stream->GetWriteBufferCapacity(), 5000);
    Manager().CloseFile(stream);
    EXPECT_EQ(platform.writeCount, 1);
    EXPECT_EQ(platform.files["big.json"], bytes);
}

TEST_F(SteamRemoteStorageManagerFaultTest, AShortReadOrARefusedWriteIsReportedAndChangesNothing)
{
    platform.files["hudchat.json"] = "{\"chat\":true}";
    // The platform hands back 3 of the file's 13 bytes. A partial read counts as a failure and
    // gives no stream, so callers never see cut-off text.
    platform.shortReadBytes = 3;
    EXPECT_EQ(Manager().OpenFileToRead("hudchat.json"), nullptr);
    EXPECT_EQ(output.Errors(), std::vector<std::string>{"SteamRemoteStorage failed to read file : hudchat.json"});

    platform.canWrite = false;
    Manager().WriteTextFile("hudchat.json", "{}", 2);
    EXPECT_TRUE(HasCloudPrint(output, "SteamRemoteStorage failed to write to file : hudchat.json"));
    EXPECT_EQ(platform.files["hudchat.json"], "{\"chat\":true}");
    EXPECT_EQ(Manager().OpenStreamCount(), 0);
}

TEST_F(SteamRemoteStorageManagerFaultTest, AStreamOpenAtTeardownIsReported)
{
    SteamRemoteStorageFileStream* stream = Manager().OpenFileToWrite("left_open.json");
    ASSERT_NE(stream, nullptr);
    stream->Write("x", 1);
    // Teardown reports the open stream but still goes on to shut the platform down. The stream
    // pointer must not be used after this.
    steam.steam.Teardown();
    EXPECT_EQ(output.Asserts(), std::vector<std::string>{"_openStreams.IsEmpty()"});
    EXPECT_EQ(platform.shutdownCount, 1);
    // The stream is freed with the manager, unwritten.
    EXPECT_EQ(platform.writeCount, 0);
}

TEST_F(SteamRemoteStorageManagerFaultTest, APlatformThatDoesNotStartLeavesSteamUnset)
{
    Steam unstarted;
    // The fixture's own Steam has already started by now, so this affects just the second one. Its
    // start-up prints are cleared for the exact comparison below.
    platform.canStart = false;
    output.Clear();
    unstarted.Setup();
    EXPECT_FALSE(unstarted.IsSetup());
    EXPECT_FALSE(unstarted.GetRemoteStorageManager().IsSetup());
    EXPECT_EQ(output.Prints(), std::vector<std::string>{"WARNING *** Failed to initialize SteamAPI\n"});
    EXPECT_EQ(unstarted.GetUserId(), 0u);
}
