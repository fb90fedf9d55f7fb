/*
 * Feeds raw bytes to a voice chat player and reads them back, checking order, padding with
 * silence, muting and the cap on waiting data. The fixture points the global sound settings at its
 * own object for the length of a test, so toggles changed here don't leak. AddData queues,
 * ReadSamples drains, and BufferedByteCount shows what still waits between the two.
 */
#include "CorePlatform/OpenAl/OpenAlVoiceChatPlayer.h"

#include "Core/Sound/SoundSettings.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class OpenAlVoiceChatPlayerTest : public ::testing::Test
{
protected:
    // Members are built before this body runs, so the player is constructed while the global still
    // points at the previous settings.
    OpenAlVoiceChatPlayerTest()
        : previousSettings(g_soundSettings)
    {
        g_soundSettings = &settings;
    }

    ~OpenAlVoiceChatPlayerTest() override { g_soundSettings = previousSettings; }

    // Values count up from first and wrap at 256: Bytes(1000, 1) holds 0 at index 255.
    static std::vector<uint8_t> Bytes(int32_t count, uint8_t first)
    {
        std::vector<uint8_t> bytes(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i)
            bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(first + i);
        return bytes;
    }

    OutputCapture capture;
    SoundSettings settings;
    SoundSettings* previousSettings;
    OpenAlVoiceChatPlayer player{11025};
};

TEST_F(OpenAlVoiceChatPlayerTest, ReadDeliversTheWaitingSamplesThenSilence)
{
    const std::vector<uint8_t> received = Bytes(1000, 1);
    player.AddData(received.data(), 1000);
    // The 0xEE filler proves that the zeros found later were written by the read.
    std::vector<uint8_t> block(4096, 0xEE);
    player.ReadSamples(block.data(), 4096);
    EXPECT_EQ(std::vector<uint8_t>(block.begin(), block.begin() + 1000), received);
    EXPECT_EQ(std::vector<uint8_t>(block.begin() + 1000, block.end()), std::vector<uint8_t>(3096, 0));
    EXPECT_EQ(player.BufferedByteCount(), 0);

    // Less asked than waiting: the rest waits for the next read.
    player.AddData(received.data(), 1000);
    player.ReadSamples(block.data(), 600);
    EXPECT_EQ(player.BufferedByteCount(), 400);
    player.ReadSamples(block.data(), 400);
    EXPECT_EQ(std::vector<uint8_t>(block.begin(), block.begin() + 400),
              std::vector<uint8_t>(received.begin() + 600, received.end()));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(OpenAlVoiceChatPlayerTest, MutedVoiceIsDroppedNotKept)
{
    for (Setting<bool>* toggle : {&settings.voiceChatToggle, &settings.masterVolumeToggle})
    {
        // Both toggles are switched on again so that each pass mutes through one of them alone.
        settings.voiceChatToggle.SetValue(true);
        settings.masterVolumeToggle.SetValue(true);
        toggle->SetValue(false);
        const std::vector<uint8_t> received = Bytes(1000, 1);
        player.AddData(received.data(), 1000);
        std::vector<uint8_t> block(4096, 0xEE);
        player.ReadSamples(block.data(), 4096);
        EXPECT_EQ(block, std::vector<uint8_t>(4096, 0)) << toggle->GetName();
        EXPECT_EQ(player.BufferedByteCount(), 0) << toggle->GetName();
    }
}

TEST_F(OpenAlVoiceChatPlayerTest, UndrainedBufferKeepsOnlyTheNewestFiveSeconds)
{
    const int32_t maxBytes = player.MaxBufferedBytes();
    // 11025 samples a second * 2 bytes * 5 seconds.
    EXPECT_EQ(maxBytes, 110250);
    const std::vector<uint8_t> chunk = Bytes(10000, 0);
    // 200000 bytes go in, so the oldest 89750 must go.
    for (int32_t i = 0; i < 20; ++i)
    {
        std::vector<uint8_t> marked = chunk;
        marked[0] = static_cast<uint8_t>(i);
        player.AddData(marked.data(), static_cast<int32_t>(marked.size()));
    }
    EXPECT_EQ(player.BufferedByteCount(), maxBytes);
    // The oldest went: what is left ends with the last chunk.
    std::vector<uint8_t> all(static_cast<size_t>(maxBytes));
    player.ReadSamples(all.data(), maxBytes);
    // The last chunk starts 10000 bytes before the end, and its first byte carries its number, 19.
    EXPECT_EQ(all[static_cast<size_t>(maxBytes - 10000)], 19);
    EXPECT_EQ(player.BufferedByteCount(), 0);

    // One delivery longer than the limit keeps its newest part, dropping whole 16-bit samples.
    const std::vector<uint8_t> flood = Bytes(maxBytes + 3, 0);
    player.AddData(flood.data(), static_cast<int32_t>(flood.size()));
    // Three bytes too many round up to two whole samples: four bytes go and 110249 stay, starting
    // at flood[4].
    EXPECT_EQ(player.BufferedByteCount(), maxBytes - 1);
    uint8_t first = 0;
    player.ReadSamples(&first, 1);
    EXPECT_EQ(first, flood[4]);
    EXPECT_TRUE(capture.IsClean());
}
} // namespace
