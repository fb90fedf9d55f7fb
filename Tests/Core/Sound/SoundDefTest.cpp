#include "Core/Sound/SoundDef.h"

#include "Core/Data/DataSystem.h"
#include "Core/Math/RandomStream.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedTestClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace
{
class SoundDefTest : public ::testing::Test
{
protected:
    // Writes the definition as a text data file and gives the file's text.
    std::string WriteText(SoundDef& def)
    {
        const std::string path = data.Path("Sound/def.txt");
        std::filesystem::create_directories(data.Path("Sound"));
        DataSystem& dataSystem = data.GetDataSystem();
        Archive* archive = dataSystem.OpenArchiveToWrite(dataSystem.OpenFileStreamToWrite(path.c_str()),
                                                         ArchiveFormat::Text, false, 0);
        def.Write(*archive);
        dataSystem.CloseArchive(archive);
        std::ifstream stream(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }

    void ReadText(SoundDef& def, const std::string& text)
    {
        data.Write("Sound/def.txt", text);
        DataSystem& dataSystem = data.GetDataSystem();
        Archive* archive = dataSystem.OpenArchiveToRead(
            dataSystem.OpenFileStreamToRead(data.Path("Sound/def.txt").c_str()), false, 0, false);
        ASSERT_NE(archive, nullptr);
        def.Read(*archive);
        dataSystem.CloseArchive(archive, true, false);
    }

    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedDataFolder data;
};

const char kHeader[] = "\xEF\xBB\xBFTXT\r\nversionNumber 0\r\n";

TEST_F(SoundDefTest, ThreeDimensionalDefinitionRoundTripsThroughItsTextForm)
{
    SoundDef def;
    def.id = "ember_strike";
    def.type = SoundType::Effect;
    def.startVolume = 0.75f;
    def.maxInstances = 8;
    def.minRestartTime = 0.25f;
    def.is3d = true;
    def.startFadeDistance = 5.0f;
    def.stopFadeDistance = 60.0f;
    def.fileNames.PushBack("ember_strike_a");
    def.fileNames.PushBack("ember_strike_b");

    const std::string text = WriteText(def);
    EXPECT_EQ(text, std::string(kHeader) +
                        "id \"ember_strike\"\r\ntype \"Effect\"\r\nstartVolume 0.75\r\nmaxInstances 8\r\n"
                        "minRestartTime 0.25\r\nis3d true\r\nstartFadeDistance 5.0\r\nstopFadeDistance 60.0\r\n"
                        "fileNameCount 2\r\nfileName \"ember_strike_a\"\r\nfileName \"ember_strike_b\"\r\n");

    SoundDef read;
    read.shuffleBag.PushBack(7);
    ReadText(read, text);
    EXPECT_STREQ(read.id, "ember_strike");
    EXPECT_EQ(read.type, SoundType::Effect);
    EXPECT_EQ(read.startVolume, 0.75f);
    EXPECT_EQ(read.maxInstances, 8);
    EXPECT_EQ(read.minRestartTime, 0.25f);
    EXPECT_TRUE(read.is3d);
    EXPECT_EQ(read.startFadeDistance, 5.0f);
    EXPECT_EQ(read.stopFadeDistance, 60.0f);
    ASSERT_EQ(read.fileNames.Count(), 2);
    EXPECT_STREQ(read.fileNames[0], "ember_strike_a");
    EXPECT_STREQ(read.fileNames[1], "ember_strike_b");
    EXPECT_TRUE(read.shuffleBag.IsEmpty());
    EXPECT_EQ(read.shuffleBag.MaxCount(), 2) << "the bag has room for every file";
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SoundDefTest, FlatDefinitionHasNoFadeDistancesAndKeepsItsDefaults)
{
    SoundDef def;
    def.id = "ui_click";
    def.type = SoundType::UserInterface;
    def.startVolume = 0.5f;
    def.maxInstances = 1;
    def.minRestartTime = 0.0f;
    def.startFadeDistance = 3.0f; // not written for a 2D sound
    def.fileNames.PushBack("ui_click");
    const std::string text = WriteText(def);
    EXPECT_EQ(text.find("FadeDistance"), std::string::npos);

    SoundDef read;
    ReadText(read, text);
    EXPECT_FALSE(read.is3d);
    EXPECT_EQ(read.startFadeDistance, 1.0f);
    EXPECT_EQ(read.stopFadeDistance, 100.0f);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SoundDefTest, ReadingChecksTheStartVolumeAndThatGroupVoicesAreThreeDimensional)
{
    SoundDef read;
    ReadText(read, std::string(kHeader) +
                       "id \"herald\"\r\ntype \"VoiceGroup\"\r\nstartVolume 1.5\r\nmaxInstances 1\r\n"
                       "minRestartTime 0.0\r\nis3d false\r\nfileNameCount 0\r\n");
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"startVolume >= 0.f && startVolume <= 1.f"}));
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"SoundId herald is type VoiceGroup but is not 3d"}));
    EXPECT_EQ(read.type, SoundType::VoiceGroup);
    EXPECT_EQ(read.fileNames.Count(), 0);
}

TEST_F(SoundDefTest, CanPlayKeepsToTheInstanceLimitAndTheRestartTime)
{
    ScopedTestClock clock;
    SoundDef def;
    def.maxInstances = 2;
    def.minRestartTime = 0.5f;
    EXPECT_TRUE(def.CanPlay()) << "never started";

    clock.Advance(10000);
    def.lastStartTime = clock.Seconds();
    def.instanceCount = 1;
    EXPECT_FALSE(def.CanPlay()) << "started just now";
    clock.Advance(500);
    EXPECT_FALSE(def.CanPlay()) << "exactly 0.5 s later is not strictly past the restart time";
    clock.Advance(1);
    EXPECT_TRUE(def.CanPlay());
    def.instanceCount = 2;
    EXPECT_FALSE(def.CanPlay()) << "a third overlapping instance is refused";

    SoundDef silent;
    silent.minRestartTime = 0.0f;
    EXPECT_FALSE(silent.CanPlay()) << "with maxInstances 0 nothing plays";
}

TEST_F(SoundDefTest, PickFileNamePlaysEveryFileOnceBeforeAnyRepeats)
{
    RandomStream random;
    RandomStream* previous = g_randomStream;
    g_randomStream = &random;

    SoundDef def;
    for (const char* name : {"a", "b", "c"})
        def.fileNames.PushBack(name);
    for (int32_t cycle = 0; cycle < 4; ++cycle)
    {
        std::set<std::string> picked;
        for (int32_t i = 0; i < 3; ++i)
            picked.insert(def.PickFileName());
        EXPECT_EQ(picked, (std::set<std::string>{"a", "b", "c"})) << "cycle " << cycle;
        EXPECT_TRUE(def.shuffleBag.IsEmpty());
    }
    def.PickFileName();
    EXPECT_EQ(def.shuffleBag.Count(), 2) << "the fourth pick starts a new cycle";

    SoundDef single;
    single.fileNames.PushBack("only");
    EXPECT_STREQ(single.PickFileName(), "only");
    EXPECT_STREQ(single.PickFileName(), "only");

    SoundDef none;
    EXPECT_STREQ(none.PickFileName(), "");
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"fileCount > 0"}));
    g_randomStream = previous;
}
} // namespace
