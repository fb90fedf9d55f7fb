/*
 * Drives one channel on a loopback device and judges it by samples the tests render themselves, so
 * playback moves on only as frames are asked for. A test makes a sound or a stream from a
 * generated tone, starts it on the channel and then checks levels, playing state and attenuation.
 * Sounds made through the fixture are released in its teardown, whereas a stream is released by
 * the test that opened it. Streams also need an update between renders, since that is where their
 * queue is refilled.
 */
#include "CorePlatform/OpenAl/OpenAlChannel.h"

#include "CorePlatform/OpenAl/OpenAlDevice.h"
#include "CorePlatform/OpenAl/OpenAlSound.h"
#include "CorePlatform/OpenAl/OpenAlSoundMemory.h"
#include "CorePlatform/OpenAl/OpenAlSoundMode.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ToneWave.h"

#include <gtest/gtest.h>

#include <AL/al.h>
#include <vector>

namespace
{
class OpenAlChannelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The device comes first because the distance model call and the creation of the channel
        // act on the current OpenAL context. AL_NONE switches off OpenAL's own distance rolloff,
        // so it is not multiplied onto the attenuation the channel works out.
        ASSERT_TRUE(device.OpenLoopback());
        memory.Setup(1 << 24);
        alDistanceModel(AL_NONE);
        ASSERT_TRUE(channel.Create());
    }

    void TearDown() override
    {
        // The channel goes before the sounds it may still hold, and the memory count is read after
        // both. It must be back at 0, or a sound kept bytes it had taken.
        channel.Destroy();
        for (OpenAlSound* sound : sounds)
            sound->Release();
        EXPECT_EQ(memory.Current(), 0);
        device.Close();
        EXPECT_TRUE(capture.IsClean());
    }

    OpenAlSound* MakeSound(const ToneWave& tone, uint32_t mode)
    {
        // The bank dies on return while the tests go on rendering the sound, so a sound must not
        // lean on these bytes later. A null result is handed on unrecorded, which leaves the null
        // check to the test.
        const std::vector<uint8_t> bank = tone.Build();
        OpenAlSound::ErrorText error;
        OpenAlSound* sound =
            OpenAlSound::CreateFromMemory(bank.data(), static_cast<int32_t>(bank.size()), mode, memory, error);
        if (sound != nullptr)
            sounds.push_back(sound);
        return sound;
    }

    // Renders frames and gives the RMS of each channel over the second half, past any gain ramp.
    std::pair<float, float> RenderLevels(int32_t frames)
    {
        std::vector<float> out(static_cast<size_t>(2 * frames));
        device.Render(out.data(), frames);
        return {StereoRms(out, 0, frames / 2, frames), StereoRms(out, 1, frames / 2, frames)};
    }

    OutputCapture capture;
    OpenAlDevice device;
    OpenAlSoundMemory memory;
    OpenAlChannel channel;
    std::vector<OpenAlSound*> sounds;
};

TEST_F(OpenAlChannelTest, PlaysAtItsVolumeAndEndsWithItsSound)
{
    ToneWave tone;
    tone.seconds = 0.5f;
    OpenAlSound* sound = MakeSound(tone, OpenAlSoundMode::kMemory2d);
    ASSERT_NE(sound, nullptr);

    channel.Start(sound, false, false, 1);
    channel.SetVolume(1.0f);
    const auto full = RenderLevels(8820);
    ASSERT_GT(full.first, 0.05f);
    EXPECT_FLOAT_EQ(full.first, full.second) << "a 2D sound plays in the middle";

    channel.SetVolume(0.25f);
    const auto quarter = RenderLevels(8820);
    EXPECT_NEAR(quarter.first / full.first, 0.25f, 0.01f);
    EXPECT_TRUE(channel.IsPlaying());

    // 17640 of the tone's 22050 frames have been played, and these 22050 run past its end. No
    // update is called, so the queries below must notice the end without one.
    RenderLevels(44100 / 2); // past the end of the 0.5 s tone
    EXPECT_FALSE(channel.IsPlaying());
    EXPECT_TRUE(channel.IsFree());
    EXPECT_EQ(channel.Sound(), nullptr);
}

TEST_F(OpenAlChannelTest, HoldsAPausedStartAndLoopsOnRequest)
{
    ToneWave tone;
    tone.seconds = 0.05f;
    OpenAlSound* sound = MakeSound(tone, OpenAlSoundMode::kMemory2d);
    ASSERT_NE(sound, nullptr);

    const uint32_t serial = channel.Start(sound, true, false, 1);
    EXPECT_EQ(channel.Serial(), serial);
    EXPECT_EQ(RenderLevels(4410).first, 0.0f);
    EXPECT_TRUE(channel.IsPlaying()) << "a paused channel still plays its sound";

    channel.SetLoop(true);
    channel.SetPaused(false);
    RenderLevels(44100 / 2); // ten times the tone's length
    EXPECT_TRUE(channel.IsPlaying());
    EXPECT_GT(RenderLevels(4410).first, 0.05f);

    channel.Stop();
    EXPECT_FALSE(channel.IsPlaying());
    EXPECT_EQ(RenderLevels(4410).first, 0.0f);
    // The stop above must not use up a serial, so this start is exactly one higher.
    EXPECT_EQ(channel.Start(sound, false, false, 2), serial + 1) << "each start gives a new serial";
}

TEST_F(OpenAlChannelTest, PlacesGameCoordinatesWithZNegatedAndRollsOffBetweenItsDistances)
{
    ToneWave tone;
    OpenAlSound* sound = MakeSound(tone, OpenAlSoundMode::kMemory3d);
    ASSERT_NE(sound, nullptr);

    // The listener faces +x with y up; in the game's left-handed space its right
    // hand points to -z.
    const ALfloat orientation[6] = {1.0f, 0.0f, -0.0f, 0.0f, 1.0f, -0.0f};
    alListenerfv(AL_ORIENTATION, orientation);
    alListener3f(AL_POSITION, 0.0f, 0.0f, 0.0f);

    channel.Start(sound, false, false, 1);
    channel.Set3DMinMaxDistance(10.0f, 100.0f);
    // OpenAL takes forward (1,0,0) and up (0,1,0) to give right (0,0,1). A sound at game z -5 must
    // therefore reach OpenAL at z +5 to be heard on the right.
    channel.Set3DAttributes(Vector3(0.0f, 0.0f, -5.0f), Vector3(0.0f, 0.0f, 0.0f));
    channel.Update(Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(channel.GetAttenuation(), 1.0f);
    const auto right = RenderLevels(4410);
    EXPECT_GT(right.second, 0.05f);
    EXPECT_GT(right.second, 4.0f * right.first) << "a sound at game -z is on the right of a listener facing +x";

    // No update follows, so new attributes have to move the source at once.
    channel.Set3DAttributes(Vector3(0.0f, 0.0f, 5.0f), Vector3(0.0f, 0.0f, 0.0f));
    const auto left = RenderLevels(4410);
    EXPECT_GT(left.first, 4.0f * left.second);

    struct Case
    {
        float distance;
        float attenuation;
    };
    // Up to 10 the factor is 1, and from 100 on it is 0. Between them it is the square of the
    // linear share left: at 55, (100 - 55) / (100 - 10) = 0.5, squared 0.25.
    for (const Case& c :
         {Case{5.0f, 1.0f}, Case{10.0f, 1.0f}, Case{55.0f, 0.25f}, Case{100.0f, 0.0f}, Case{150.0f, 0.0f}})
    {
        SCOPED_TRACE(c.distance);
        channel.Set3DAttributes(Vector3(0.0f, 0.0f, -c.distance), Vector3(0.0f, 0.0f, 0.0f));
        EXPECT_FLOAT_EQ(channel.GetAttenuation(), c.attenuation);
    }
    // The listener moving up to the sound brings it back to full volume.
    channel.Update(Vector3(0.0f, 0.0f, -145.0f));
    // The loop left the sound at z -150, so it is now 5 away, inside the minimum distance of 10.
    EXPECT_FLOAT_EQ(channel.GetAttenuation(), 1.0f);
}

TEST_F(OpenAlChannelTest, StreamsThroughQueuedBuffersRefilledInTheUpdate)
{
    PoolRegistryScope pools;
    ScopedDataFolder data;
    ToneWave tone;
    tone.sampleRate = 44100;
    tone.seconds = 1.0f; // 44100 frames: more than the four queued blocks hold
    const std::string path = data.Write("Sound/music.wav", tone.Build());
    OpenAlSound::ErrorText error;
    OpenAlSound* stream = OpenAlSound::CreateStream(path.c_str(), OpenAlSoundMode::kStream2d, memory, error);
    ASSERT_NE(stream, nullptr) << error.GetBuffer();

    channel.Start(stream, false, false, 1);
    channel.SetVolume(1.0f);
    // Ten updates of 0.15 s cover the tone and a little more; the stream plays throughout.
    for (int32_t i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        // Six rounds of 6615 frames take 39690 of the 44100, so the tone is still heard in the
        // last round.
        EXPECT_GT(RenderLevels(6615).first, 0.05f);
        EXPECT_TRUE(channel.IsPlaying());
        channel.Update(Vector3(0.0f, 0.0f, 0.0f));
    }
    RenderLevels(44100);
    channel.Update(Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(channel.IsPlaying()) << "the stream ended";

    // A stream that runs dry between two updates goes on after the next refill.
    channel.Start(stream, false, true, 2);
    RenderLevels(4 * OpenAlSound::kStreamBufferFrames + 4410);
    // The render took 4410 frames more than four full blocks hold. An empty queue must not count
    // as the end of the stream here, or the late refill would find a freed channel.
    EXPECT_TRUE(channel.IsPlaying());
    channel.Update(Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_GT(RenderLevels(4410).first, 0.05f);
    channel.Stop();
    stream->Release();
}

// A stream shorter than one of its queued blocks decodes its end in the first fill.
TEST_F(OpenAlChannelTest, ShortStreamLoopsWhenStartedLoopingOrSetToLoopAfterItsEnd)
{
    PoolRegistryScope pools;
    ScopedDataFolder data;
    ToneWave tone;
    tone.seconds = 0.05f; // 2205 frames
    const std::string path = data.Write("Sound/jingle.wav", tone.Build());
    OpenAlSound::ErrorText error;
    OpenAlSound* stream = OpenAlSound::CreateStream(path.c_str(), OpenAlSoundMode::kStream2d, memory, error);
    ASSERT_NE(stream, nullptr) << error.GetBuffer();

    channel.Start(stream, false, true, 1);
    for (int32_t i = 0; i < 8; ++i) // eight times the tone's length
    {
        SCOPED_TRACE(i);
        // Each round renders 4410 frames, twice the tone's 2205, so the data wraps around within
        // every render.
        EXPECT_GT(RenderLevels(4410).first, 0.05f);
        EXPECT_TRUE(channel.IsPlaying());
        channel.Update(Vector3(0.0f, 0.0f, 0.0f));
    }

    channel.Start(stream, false, false, 2);
    RenderLevels(4410); // past its end
    // The loop flag is set before the update that would otherwise settle the end of the stream.
    // That update must see the flag and fill the queue from the beginning again.
    channel.SetLoop(true);
    channel.Update(Vector3(0.0f, 0.0f, 0.0f));
    for (int32_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_TRUE(channel.IsPlaying());
        EXPECT_GT(RenderLevels(4410).first, 0.05f);
        channel.Update(Vector3(0.0f, 0.0f, 0.0f));
    }
    channel.Stop();
    stream->Release();
}
} // namespace
