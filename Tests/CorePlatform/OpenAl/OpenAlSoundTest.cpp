/*
 * Exercises decoded and streamed sounds against a loopback OpenAL device and a byte budget kept by
 * the fixture's memory object. Sounds are built from generated tone waves, either handed over in
 * memory or written to a scoped folder and streamed. A successful create charges the budget and
 * Release gives the bytes back, so a sound left unreleased makes the check in TearDown fail.
 * Refusals return null and leave their reason in the shared error text.
 */
#include "CorePlatform/OpenAl/OpenAlSound.h"

#include "CorePlatform/OpenAl/OpenAlDevice.h"
#include "CorePlatform/OpenAl/OpenAlSoundMemory.h"
#include "CorePlatform/OpenAl/OpenAlSoundMode.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ToneWave.h"

#include <gtest/gtest.h>

#include <AL/al.h>

namespace
{
class OpenAlSoundTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(device.OpenLoopback());
        // 16 MiB is ample for the sounds here; the refusal test calls Setup again with a tight
        // limit.
        memory.Setup(1 << 24);
    }

    void TearDown() override
    {
        // Checked before the device closes, once the test body has released its sounds.
        EXPECT_EQ(memory.Current(), 0) << "every sound must give its bytes back";
        device.Close();
    }

    // Declared first, so it is constructed before the device and outlives it.
    OutputCapture capture;
    OpenAlDevice device;
    OpenAlSoundMemory memory;
    OpenAlSound::ErrorText error;
};

TEST_F(OpenAlSoundTest, DecodesBanksFromMemoryAndCountsTheirSamples)
{
    struct Case
    {
        int32_t channels;
        int32_t sampleRate;
        float seconds;
    };
    // Expected sizes are frames * channels * 2 bytes. The mono case has 22050 frames and 44100
    // bytes; the stereo case has 5512.5 frames, cut to 5512 by the cast, and 22048 bytes.
    for (const Case& c : {Case{1, 44100, 0.5f}, Case{2, 22050, 0.25f}})
    {
        SCOPED_TRACE(c.channels);
        ToneWave tone;
        tone.channels = c.channels;
        tone.sampleRate = c.sampleRate;
        tone.seconds = c.seconds;
        const std::vector<uint8_t> bank = tone.Build();

        OpenAlSound* sound = OpenAlSound::CreateFromMemory(bank.data(), static_cast<int32_t>(bank.size()),
                                                           OpenAlSoundMode::kMemory2d, memory, error);
        // A fatal check, since the sound is dereferenced right below.
        ASSERT_NE(sound, nullptr) << error.GetBuffer();
        const int64_t frames = static_cast<int64_t>(c.seconds * static_cast<float>(c.sampleRate));
        EXPECT_FALSE(sound->IsStream());
        EXPECT_EQ(sound->GetChannelCount(), c.channels);
        EXPECT_EQ(sound->GetSampleRate(), c.sampleRate);
        EXPECT_EQ(sound->GetFrameCount(), frames);
        EXPECT_EQ(memory.Current(), frames * c.channels * 2);
        // Only a lower bound: the peak may exceed the final size, but can't be below what is held
        // now.
        EXPECT_GE(memory.Peak(), frames * c.channels * 2);

        ALint bufferSize = 0;
        // Asks OpenAL itself, so the upload is checked and not just the sound's own figures.
        alGetBufferi(sound->GetBuffer(), AL_SIZE, &bufferSize);
        EXPECT_EQ(bufferSize, frames * c.channels * 2);
        // Released inside the loop because the next case expects the budget to hold its own bytes
        // alone.
        sound->Release();
        EXPECT_EQ(memory.Current(), 0);
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(OpenAlSoundTest, RefusesWhatItCannotDecodeOrHold)
{
    const std::string garbage = "this is no sound bank at all, only text";
    EXPECT_EQ(OpenAlSound::CreateFromMemory(garbage.data(), static_cast<int32_t>(garbage.size()),
                                            OpenAlSoundMode::kMemory2d, memory, error),
              nullptr);
    // Only the presence of a reason is required here, not its wording.
    EXPECT_FALSE(error.IsEmpty());

    EXPECT_EQ(OpenAlSound::CreateFromMemory(nullptr, 0, OpenAlSoundMode::kMemory2d, memory, error), nullptr);

    ToneWave tone;
    // A well-formed wave this time, refused for its channel count. The exact match also shows that
    // the new reason replaces the text left by the garbage bank.
    tone.channels = 4;
    tone.seconds = 0.1f;
    const std::vector<uint8_t> quad = tone.Build();
    EXPECT_EQ(OpenAlSound::CreateFromMemory(quad.data(), static_cast<int32_t>(quad.size()), OpenAlSoundMode::kMemory2d,
                                            memory, error),
              nullptr);
    EXPECT_STREQ(error.GetBuffer(), "4 channels; at most 2 are played");

    // One second of mono is 88200 bytes of samples: a limit just below refuses it.
    memory.Setup(88199);
    tone.channels = 1;
    tone.seconds = 1.0f;
    const std::vector<uint8_t> second = tone.Build();
    EXPECT_EQ(OpenAlSound::CreateFromMemory(second.data(), static_cast<int32_t>(second.size()),
                                            OpenAlSoundMode::kMemory2d, memory, error),
              nullptr);
    // A refused sound must leave nothing charged.
    EXPECT_EQ(memory.Current(), 0);
    // The limit is inclusive: 88200 bytes fit into a budget of exactly 88200.
    memory.Setup(88200);
    OpenAlSound* fits = OpenAlSound::CreateFromMemory(second.data(), static_cast<int32_t>(second.size()),
                                                      OpenAlSoundMode::kMemory2d, memory, error);
    ASSERT_NE(fits, nullptr);
    EXPECT_EQ(memory.Current(), 88200);
    fits->Release();
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(OpenAlSoundTest, StreamsAFileBlockByBlockAndLoopsOnRequest)
{
    PoolRegistryScope pools;
    ScopedDataFolder data;
    ToneWave tone;
    tone.sampleRate = 8000;
    tone.seconds = 1.5f; // 12000 frames: one full block of 8192 and one of 3808
    data.Write("Sound/Stream.wav", tone.Build());

    // The file system finds the file whatever the case of its name.
    const std::string path = data.Path("sound/stream.wav");
    OpenAlSound* sound = OpenAlSound::CreateStream(path.c_str(), OpenAlSoundMode::kStream2d, memory, error);
    ASSERT_NE(sound, nullptr) << error.GetBuffer();
    EXPECT_TRUE(sound->IsStream());
    EXPECT_EQ(sound->GetFrameCount(), 12000);
    // The exact charge of a stream is left open; it just has to be counted.
    EXPECT_GT(memory.Current(), 0);

    // One buffer is refilled throughout. That works because it is never queued on a source, where
    // OpenAL would refuse new data.
    const ALuint buffer = sound->GetStreamBuffer(0);
    ALint size = 0;
    ASSERT_TRUE(sound->FillStreamBuffer(buffer, false));
    alGetBufferi(buffer, AL_SIZE, &size);
    // Mono 16-bit: 8192 frames make 16384 bytes, and the shorter second block of 3808 frames makes
    // 7616.
    EXPECT_EQ(size, OpenAlSound::kStreamBufferFrames * 2);
    ASSERT_TRUE(sound->FillStreamBuffer(buffer, false));
    alGetBufferi(buffer, AL_SIZE, &size);
    EXPECT_EQ(size, (12000 - OpenAlSound::kStreamBufferFrames) * 2);
    EXPECT_FALSE(sound->FillStreamBuffer(buffer, false)) << "nothing is left without looping";
    EXPECT_TRUE(sound->FillStreamBuffer(buffer, true)) << "a looping stream starts over";
    alGetBufferi(buffer, AL_SIZE, &size);
    // A full block again shows that the read restarted at the first frame.
    EXPECT_EQ(size, OpenAlSound::kStreamBufferFrames * 2);
    sound->Release();

    // Must come before the missing file below, which adds an error to the capture on purpose.
    EXPECT_TRUE(capture.IsClean());

    const std::string missing = data.Path("Sound/missing.wav");
    EXPECT_EQ(OpenAlSound::CreateStream(missing.c_str(), OpenAlSoundMode::kStream2d, memory, error), nullptr);
    EXPECT_EQ(std::string(error.GetBuffer()), missing + " could not be opened");
    EXPECT_EQ(capture.Errors().size(), 1u) << "the file system reports the file it could not open";

    // The decoder refuses them, and the file is closed as it was opened.
    const std::string text = data.Write("Sound/text.wav", std::string("no sound in here"));
    const std::string empty = data.Write("Sound/empty.wav", std::string());
    for (const std::string& undecodable : {text, empty})
    {
        EXPECT_EQ(OpenAlSound::CreateStream(undecodable.c_str(), OpenAlSoundMode::kStream2d, memory, error), nullptr);
        EXPECT_FALSE(error.IsEmpty());
    }
    // The message is evaluated only when the check fails, so an empty list is never indexed.
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
}
} // namespace
