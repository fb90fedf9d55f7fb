/*
 * Decodes a sound bank on a loopback context shared by all runs and checks the memory count around
 * it. Each run has its own OpenAlSoundMemory, handed to the sound's creation; CheckOpened compares
 * the two while the sound lives, and the last check wants zero after Release. The loopback context
 * is made current before a sound is created.
 */
#include "Fuzz/FuzzOpenAlSound.h"

#include "CorePlatform/OpenAl/OpenAlDevice.h"
#include "CorePlatform/OpenAl/OpenAlSound.h"
#include "CorePlatform/OpenAl/OpenAlSoundMemory.h"
#include "CorePlatform/OpenAl/OpenAlSoundMode.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzInput.h"

#include <AL/alc.h>
#include <string>

namespace
{
// Blocks of a stream played before the input is done with: enough to reach the end of
// every bank a fuzz input can hold, and to loop.
constexpr int32_t kMostStreamBlocks = 64;

// One loopback device for the whole process: opening one costs far more than decoding a
// bank. Other code of the process may have made its own context current meanwhile.
bool MakeLoopbackCurrent()
{
    // Both statics outlive the run: once the device is open, later calls skip the opening and only
    // make the remembered context current again.
    static OpenAlDevice device;
    static ALCcontext* context = nullptr;
    if (!device.IsOpen())
    {
        if (!device.OpenLoopback())
            return false;
        context = alcGetCurrentContext();
    }
    return context != nullptr && alcMakeContextCurrent(context) == ALC_TRUE;
}

void CheckOpened(const OpenAlSound* sound, const OpenAlSound::ErrorText& error, const OpenAlSoundMemory& memory)
{
    if (sound == nullptr)
    {
        FUZZ_CHECK(!error.IsEmpty());
        return;
    }
    FUZZ_CHECK(sound->GetChannelCount() == 1 || sound->GetChannelCount() == 2);
    FUZZ_CHECK(sound->GetSampleRate() > 0);
    FUZZ_CHECK(sound->GetFrameCount() >= 0);
    // Equality can be asked because the memory object is new in each run and this is the one sound
    // created with it.
    FUZZ_CHECK(memory.Current() == sound->GetMemorySize());
}
}

void FuzzOpenAlSound(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzInput input(data, size);
    const uint8_t choice = input.TakeByte();
    const bool isStream = (choice & 1) != 0;
    // A choice of 7 has bit 0 set, so it is a stream, and 7 >> 1 = 3 steps give a limit of 196608
    // bytes. Choices 0 and 1 give a limit of 0.
    const int64_t memoryLimit = static_cast<int64_t>(choice >> 1) * 64 * 1024;
    size_t bankSize = 0;
    const uint8_t* bank = input.TakeBytes(input.Remaining(), bankSize);

    if (!FUZZ_CHECK(MakeLoopbackCurrent()))
        return;
    OpenAlSoundMemory memory;
    memory.Setup(memoryLimit);
    OpenAlSound::ErrorText error;
    if (isStream)
    {
        FuzzDataRoot root;
        const std::string path = root.Write("Sound/stream.fsb", bank, bankSize);
        if (FUZZ_CHECK(!path.empty()))
        {
            OpenAlSound* sound = OpenAlSound::CreateStream(path.c_str(), OpenAlSoundMode::kStream2d, memory, error);
            CheckOpened(sound, error, memory);
            if (sound != nullptr)
            {
                const uint32_t buffer = sound->GetStreamBuffer(0);
                bool hasLooped = false;
                for (int32_t block = 0; block < kMostStreamBlocks; ++block)
                {
                    // The first false return sets hasLooped, which later calls pass on; the next
                    // false return ends the loop. A stream that keeps filling stops at
                    // kMostStreamBlocks.
                    if (!sound->FillStreamBuffer(buffer, hasLooped))
                    {
                        if (hasLooped)
                            break;
                        hasLooped = true;
                    }
                }
                // One more block is filled after the rewind, so that decoding also starts again on
                // a stream already played.
                sound->RewindStream();
                sound->FillStreamBuffer(buffer, false);
                sound->Release();
            }
        }
    }
    else
    {
        OpenAlSound* sound = OpenAlSound::CreateFromMemory(bank, static_cast<int32_t>(bankSize),
                                                           OpenAlSoundMode::kMemory2d, memory, error);
        CheckOpened(sound, error, memory);
        if (sound != nullptr)
            sound->Release();
    }
    FUZZ_CHECK(memory.Current() == 0);
}
