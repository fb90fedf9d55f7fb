/*
 * Runs the whole sound system on sound definitions and banks written to a temporary data folder,
 * mostly through a loopback output whose samples are measured. Playing a sound first makes a
 * request; updates then start it when its data is ready, move its fades and let it go once it has
 * ended. Two kinds of time are at work: rendering frames moves playback on, while the test clock
 * moves fades and restart limits. The fixture swaps the global settings, random stream and sound
 * system for its own and puts the old ones back.
 */
#include "CorePlatform/OpenAl/OpenAlSoundSystem.h"

#include "Core/Math/Matrix33.h"
#include "Core/Math/RandomStream.h"
#include "Core/Sound/PlaySoundParams.h"
#include "Core/Sound/SoundDef.h"
#include "Core/Sound/SoundInstance.h"
#include "Core/Sound/SoundInstanceCallback.h"
#include "Core/Sound/SoundSettings.h"
#include "CorePlatform/OpenAl/OpenAlSoundData.h"
#include "CorePlatform/OpenAl/OpenAlVoiceChatPlayer.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedTestClock.h"
#include "Support/ToneWave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
const char kOpenAlSoundSystemHeader[] = "\xEF\xBB\xBFTXT\r\nversionNumber 0\r\n";

// One sound definition as it will be written to the set file. The start volume is text so that it
// goes in unchanged, and the bank is named without folder or extension.
struct DefText
{
    const char* id;
    const char* type;
    const char* startVolume;
    int32_t maxInstances;
    bool is3d;
    const char* bank;
};

std::string SoundText(const DefText& d)
{
    std::string text = std::string("soundDef\r\n\tid \"") + d.id + "\"\r\n\ttype \"" + d.type + "\"\r\n\tstartVolume " +
                       d.startVolume + "\r\n\tmaxInstances " + std::to_string(d.maxInstances) +
                       "\r\n\tminRestartTime 0.0\r\n\tis3d " + (d.is3d ? "true" : "false") + "\r\n";
    // Fade distances are written for 3D sounds alone. The values 10 and 100 are what the distance
    // and rolloff checks further down count on.
    if (d.is3d)
        text += "\tstartFadeDistance 10.0\r\n\tstopFadeDistance 100.0\r\n";
    return text + "\tfileNameCount 1\r\n\tfileName \"" + d.bank + "\"\r\n";
}

// Keeps the pointers purely for comparison. A freed instance's place may be taken by a later
// sound, so tests clear the list before they reuse this callback for new sounds.
class OpenAlSoundSystemRecordingCallback : public SoundInstanceCallback
{
public:
    void OnSoundFinished(SoundInstance* instance) override { finished.push_back(instance); }
    bool HasFinished(SoundInstance* instance) const
    {
        return std::find(finished.begin(), finished.end(), instance) != finished.end();
    }
    std::vector<SoundInstance*> finished;
};

// A system whose device can be made to report that it was disconnected.
class LosableSoundSystem : public OpenAlSoundSystem
{
public:
    using OpenAlSoundSystem::OpenAlSoundSystem;
    bool loseDevice = false;

protected:
    // Reports the loss once and then clears the flag. If it stayed set, the reopened output would
    // be taken for lost again at the next update.
    bool IsDeviceConnected() override
    {
        if (!loseDevice)
            return OpenAlSoundSystem::IsDeviceConnected();
        loseDevice = false;
        return false;
    }
};

class OpenAlSoundSystemTest : public ::testing::Test
{
protected:
    OpenAlSoundSystemTest()
    {
        // The globals are swapped before a system exists, so its setup already sees the test's
        // settings and random stream.
        previousSettings = g_soundSettings;
        g_soundSettings = &settings;
        previousRandom = g_randomStream;
        g_randomStream = &random;

        // One tone object is changed step by step between the writes, so the order matters: two
        // channels are set last, which keeps the first three banks mono.
        ToneWave tone;
        data.Write("Sound/tone.fsb", tone.Build());
        tone.seconds = 3.0f;
        data.Write("Sound/long.fsb", tone.Build());
        tone.seconds = 0.05f; // shorter than one block of a stream
        data.Write("Sound/jingle.fsb", tone.Build());
        tone.seconds = 0.2f;
        tone.channels = 2;
        data.Write("Sound/stereo.fsb", tone.Build());

        // The bank "nowhere" is left unwritten on purpose, for the test of failed loads. Several
        // definitions share the bank "tone", which lets the tests tell sharing of data apart from
        // sharing of a definition.
        const DefText defs[] = {
            {"tone", "Effect", "0.8", 4, false, "tone"},      {"tone3d", "Effect", "0.8", 4, true, "tone"},
            {"ambient", "Ambient", "1.0", 4, false, "tone"},  {"voice", "VoiceSolo", "1.0", 4, false, "tone"},
            {"ui", "UserInterface", "1.0", 4, false, "tone"}, {"music", "Music", "1.0", 4, false, "long"},
            {"stereo3d", "Effect", "1.0", 4, true, "stereo"}, {"missing", "Effect", "1.0", 4, false, "nowhere"},
            {"silent", "Effect", "0.0", 4, false, "tone"},    {"jingle", "Music", "1.0", 4, false, "jingle"},
        };
        std::string set =
            std::string(kOpenAlSoundSystemHeader) + "soundDefCount " + std::to_string(std::size(defs)) + "\r\n";
        for (const DefText& def : defs)
            set += SoundText(def);
        data.Write("Sound/Test.sound", set);
        data.Write("Sound/_SoundManifest.soundManifest",
                   std::string(kOpenAlSoundSystemHeader) + "manifestItemCount 1\r\nmanifestItem \"Test\"\r\n");
    }

    // Runs after TearDown, so the system is already gone when its settings and random stream are
    // replaced.
    ~OpenAlSoundSystemTest() override
    {
        g_randomStream = previousRandom;
        g_soundSettings = previousSettings;
    }

    // Sets the system up as g_soundSystem; the fixture tears it down after the test.
    template <typename System = OpenAlSoundSystem>
    System& StartSystem(OpenAlOutput output = OpenAlOutput::Loopback, const char* deviceName = nullptr)
    {
        // Ownership passes to the fixture before Setup runs, and the global is set before it too.
        // The pointer started follows last, and TearDown goes by it to tell whether a system was
        // set up.
        System* system = new System(output, deviceName);
        owned.reset(system);
        previousSystem = g_soundSystem;
        g_soundSystem = system;
        system->Setup();
        started = system;
        return *system;
    }

    void TearDown() override
    {
        if (started != nullptr)
        {
            // Teardown runs while the system is still the global one; only afterwards is the old
            // global put back and the object deleted.
            started->Teardown();
            g_soundSystem = previousSystem;
            owned.reset();
        }
    }

    // Needs a started system, as the definition is looked up there. Ignoring the limits lets a
    // test start the same definition many times without moving the clock.
    PlaySoundParams Params(const char* id)
    {
        PlaySoundParams params;
        params.def = started->FindSound(id, "test");
        params.ignoreLimits = true;
        return params;
    }

    void Update() { started->Update(listener, Matrix33()); }

    // Updates until the condition holds, for at most five seconds of waiting for the loader.
    bool UpdateUntil(const std::function<bool()>& condition)
    {
        // The sleep gives the loader thread real time to read. It does not stand in for
        // clock.Advance, which the tests use to move fades. False means the condition was not met
        // within 5000 rounds.
        for (int32_t i = 0; i < 5000; ++i)
        {
            Update();
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    bool UpdateUntilPlaying(SoundInstance* instance)
    {
        return UpdateUntil([&] { return started->IsPlaying(instance); });
    }

    // The RMS level of the left channel over the second half of frames rendered now.
    float RenderLevel(OpenAlSoundSystem& sound, int32_t frames = 8820)
    {
        // The output is interleaved stereo, two floats for each frame. Measuring the second half
        // skips the ramp after a volume change, and the frames rendered also move the playing
        // sounds on.
        std::vector<float> out(static_cast<size_t>(2 * frames));
        sound.RenderLoopback(out.data(), frames);
        return StereoRms(out, 0, frames / 2, frames);
    }

    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedDataFolder data;
    ScopedTestClock clock;
    SoundSettings settings;
    SoundSettings* previousSettings;
    RandomStream random;
    RandomStream* previousRandom;
    SoundSystem* previousSystem = nullptr;
    std::unique_ptr<OpenAlSoundSystem> owned;
    OpenAlSoundSystem* started = nullptr;
    Vector3 listener = Vector3(0.0f, 0.0f, 0.0f);
    OpenAlSoundSystemRecordingCallback callback;
};

TEST_F(OpenAlSoundSystemTest, RequestedSoundPlaysOnceLoadedAtTheVolumeOfItsSettings)
{
    OpenAlSoundSystem& sound = StartSystem();
    ASSERT_TRUE(sound.IsEnabled());
    EXPECT_EQ(RenderLevel(sound), 0.0f);

    SoundInstance* instance = sound.PlaySound2d(Params("tone"));
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(sound.RequestedSoundCount(), 1);
    EXPECT_FALSE(sound.IsPlaying(instance)) << "only requested until its bank is loaded";
    // A volume of -1 marks an instance that has not started; the real one is worked out when it
    // does.
    EXPECT_EQ(instance->GetVolume(), -1.0f);
    ASSERT_TRUE(UpdateUntilPlaying(instance));
    EXPECT_EQ(sound.PlayingSoundCount(), 1);
    EXPECT_EQ(sound.RequestedSoundCount(), 0);

    // Start volume 0.8 x effects 0.7 x game 1 x master 1.
    EXPECT_FLOAT_EQ(instance->GetVolume(), 0.8f * 0.7f);
    // With 0.354 x 0.56 = 0.198 as the level before panning, the bounds below are about 0.099 and
    // 0.198.
    const float level = RenderLevel(sound);
    // A 0.5 sine has an RMS of 0.354; the centre pan of a mono sound takes some of it.
    EXPECT_GT(level, 0.354f * 0.56f * 0.5f);
    EXPECT_LT(level, 0.354f * 0.56f);

    settings.effectsVolume.SetValue(0.35f);
    // A new setting reaches playing sounds through this call. The master volume below shows it:
    // set to 0.5, it leaves the effect alone until its own category is announced.
    sound.OnVolumeChanged(SoundVolumeCategory::Effects);
    EXPECT_FLOAT_EQ(instance->GetVolume(), 0.8f * 0.35f);
    EXPECT_NEAR(RenderLevel(sound) / level, 0.5f, 0.01f) << "the output follows the setting";

    settings.masterVolume.SetValue(0.5f);
    sound.OnVolumeChanged(SoundVolumeCategory::Music);
    EXPECT_FLOAT_EQ(instance->GetVolume(), 0.8f * 0.35f) << "the music category does not concern an effect";
    sound.OnVolumeChanged(SoundVolumeCategory::Master);
    EXPECT_FLOAT_EQ(instance->GetVolume(), 0.8f * 0.35f * 0.5f);
    // The volume went from 0.56 to 0.8 x 0.35 x 0.5 = 0.14, a quarter of the first level.
    EXPECT_NEAR(RenderLevel(sound) / level, 0.25f, 0.01f);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(OpenAlSoundSystemTest, SoundEndsAndIsLetGoAtTheNextUpdate)
{
    OpenAlSoundSystem& sound = StartSystem();
    SoundInstance* instance = sound.PlaySound2d(Params("tone"));
    ASSERT_NE(instance, nullptr);
    // Set before the first update, so that no finish can slip by unrecorded.
    instance->callback = &callback;
    ASSERT_TRUE(UpdateUntilPlaying(instance));
    SoundDef* def = sound.FindSound("tone", "test");
    EXPECT_EQ(def->instanceCount, 1);

    RenderLevel(sound, 44100 + 4410); // past the 1 s tone
    // Reaching the end of the data does not call back by itself; the callback comes out of the
    // update.
    EXPECT_TRUE(callback.finished.empty());
    Update();
    EXPECT_EQ(callback.finished, (std::vector<SoundInstance*>{instance}));
    EXPECT_EQ(sound.PlayingSoundCount(), 0);
    EXPECT_EQ(def->instanceCount, 0);
    // The bank stays cached, unreferenced, for the next play.
    ASSERT_EQ(sound.SoundDataCount(), 1);
    // No references and a sound that is still there: the next play can skip loading, and the data
    // may be dropped if the pool runs full.
    EXPECT_EQ(sound.GetSoundData(0)->refCount, 0);
    EXPECT_NE(sound.GetSoundData(0)->sound, nullptr);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(OpenAlSoundSystemTest, MusicFadesInFromSilenceToItsStartVolume)
{
    OpenAlSoundSystem& sound = StartSystem();
    PlaySoundParams params = Params("music");
    params.fadeIn = true;
    // The target is a share of the start volume, here all of it, reached over 3 seconds.
    params.stopFadePercent = 1.0f;
    params.fadeDuration = 3.0f;
    SoundInstance* instance = sound.PlaySound2d(params);
    ASSERT_NE(instance, nullptr);
    Update(); // streamed music needs no loader: it starts in the first update
    ASSERT_TRUE(sound.IsPlaying(instance));
    EXPECT_TRUE(instance->IsFading());
    EXPECT_EQ(instance->GetVolume(), 0.0f);
    EXPECT_LT(RenderLevel(sound, 4410), 0.001f);

    clock.Advance(1500);
    Update();
    // 1500 of 3000 ms gives 0.5, times the start volume 1.0 and the music volume 0.35, so 0.175.
    EXPECT_FLOAT_EQ(instance->GetVolume(), 0.5f * 0.35f) << "half way: half the start volume at the music volume";
    const float half = RenderLevel(sound, 4410);
    EXPECT_TRUE(instance->IsFading());

    clock.Advance(1500);
    Update();
    EXPECT_FALSE(instance->IsFading());
    EXPECT_FLOAT_EQ(instance->GetVolume(), 1.0f * 0.35f);
    // From 0.175 to 0.35 the level doubles. Comparing two renders keeps the pan of the mono sound
    // out of the result.
    EXPECT_NEAR(RenderLevel(sound, 4410) / half, 2.0f, 0.05f);
    clock.Advance(1000);
    Update();
    EXPECT_FLOAT_EQ(instance->GetVolume(), 0.35f) << "the fade ended at its target";
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(OpenAlSoundSystemTest, LoopingMusicShorterThanItsStreamBuffersPlaysOn)
{
    OpenAlSoundSystem& sound = StartSystem();
    PlaySoundParams params = Params("jingle");
    params.loop = true;
    SoundInstance* instance = sound.PlaySound2d(params);
    instance->callback = &callback;
    ASSERT_TRUE(UpdateUntilPlaying(instance));
    for (int32_t i = 0; i < 10; ++i) // ten times the jingle's length
    {
        SCOPED_TRACE(i);
        EXPECT_GT(RenderLevel(sound, 2205), 0.05f);
        // Refills the stream after each 2205 frames, one full length of the jingle. The check
        // after it ends the test on failure, because the instance is still used below.
        Update();
        ASSERT_FALSE(callback.HasFinished(instance)) << "the looping music was let go";
    }
    sound.StopSound(instance);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(OpenAlSoundSystemTest, FadeToSilenceStopsTheSoundAndLetsItGo)
{
    OpenAlSoundSystem& sound = StartSystem();
    SoundInstance* instance = sound.PlaySound2d(Params("tone"));
    instance->callback = &callback;
    ASSERT_TRUE(UpdateUntilPlaying(instance));

    instance->StartFade(0.0f, 0.5f);
    clock.Advance(250);
    Update();
    // 250 of 500 ms takes the share from 1 to 0.5, so the volume is 0.5 x 0.56 = 0.28.
    EXPECT_FLOAT_EQ(instance->GetVolume(), 0.5f * 0.8f * 0.7f);
    clock.Advance(250);
    Update();
    // The update that brings the fade to zero also stops the sound and lets it go; no second one
    // is needed.
    EXPECT_EQ(callback.finished, (std::vector<SoundInstance*>{instance}));
    EXPECT_EQ(RenderLevel(sound, 4410), 0.0f);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(OpenAlSoundSystemTest, FadesWithoutDurationOrStartVolumeStayFinite)
{
    OpenAlSoundSystem& sound = StartSystem();
    SoundInstance* instance = sound.PlaySound2d(Params("tone"));
    ASSERT_TRUE(UpdateUntilPlaying(instance));
    // The share of time gone by would be a division by zero here, so the fade has to go straight
    // to its target.
    instance->StartFade(0.5f, 0.0f);
    Update();
    EXPECT_FALSE(instance->IsFading()) << "a fade without duration is at its target at once";
    EXPECT_FLOAT_EQ(instance->GetVolume(), 0.5f * 0.8f * 0.7f);

    SoundInstance* silent = sound.PlaySound2d(Params("silent"));
    ASSERT_TRUE(UpdateUntilPlaying(silent));
    EXPECT_EQ(silent->GetVolume(), 0.0f);
    // With a start volume of 0, working a share back out of the volume would mean 0 / 0, which is
    // NaN. The fade has to yield a finite volume that is not above 0.
    silent->StartFade(1.0f, 1.0f);
    clock.Advance(500);
    Update();
    const float volume = silent->GetVolume();
    EXPECT_FALSE(std::isnan(volume));
    EXPECT_LE(volume, 0.0f);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(OpenAlSoundSystemTest, VolumeChangeDuringAFadeScalesTheCurrentVolumeOnce)
{
    OpenAlSoundSystem& sound = StartSystem();
    SoundInstance* instance = sound.PlaySound2d(Params("tone"));
    ASSERT_TRUE(UpdateUntilPlaying(instance));
    instance->StartFade(0.5f, 2.0f);
    clock.Advance(1000);
    Update();
    // Half way from 1 to 0.5 the share is 0.75, which gives 0.75 x 0.56 = 0.42.
    EXPECT_FLOAT_EQ(instance->GetVolume(), 0.75f * 0.8f * 0.7f);
    settings.effectsVolume.SetValue(0.35f);
    // The game category takes in effects. The new volume is 0.75 x 0.8 x 0.35 = 0.21; applying the
    // fade share a second time would give about 0.16.
    sound.OnVolumeChanged(SoundVolumeCategory::Game);
    EXPECT_FLOAT_EQ(instance->GetVolume(), 0.75f * 0.8f * 0.35f);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(OpenAlSoundSystemTest, StopsByInstanceTypeAndCategory)
{
    OpenAlSoundSystem& sound = StartSystem();
    const char* ids[] = {"ambient", "tone", "voice", "ui", "music"};
    struct Case
    {
        const char* name;
        std::function<void()> stop;
        // Runs parallel to ids, so a new id needs a new flag in each case below.
        std::vector<bool> stopped; // per id above
    };
    const std::vector<Case> cases = {
        {"type Effect", [&] { sound.StopSoundsOfType(SoundType::Effect); }, {false, true, false, false, false}},
        {"category Game",
         [&] { sound.StopSoundsOfCategory(SoundVolumeCategory::Game); },
         {true, true, true, true, false}},
        {"category Voice",
         [&] { sound.StopSoundsOfCategory(SoundVolumeCategory::Voice); },
         {false, false, true, false, false}},
        {"category Music",
         [&] { sound.StopSoundsOfCategory(SoundVolumeCategory::Music); },
         {false, false, false, false, true}},
        {"category Master",
         [&] { sound.StopSoundsOfCategory(SoundVolumeCategory::Master); },
         {true, true, true, true, true}},
        {"all but music", [&] { sound.StopAllButMusic(); }, {true, true, true, true, false}},
        {"all", [&] { sound.StopAllSounds(); }, {true, true, true, true, true}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Sounds left over from the case before are let go first and their callbacks cleared, so
        // only what this case stops is counted.
        sound.StopAllSounds();
        callback.finished.clear();
        std::vector<SoundInstance*> instances;
        for (const char* id : ids)
        {
            instances.push_back(sound.PlaySound2d(Params(id)));
            ASSERT_NE(instances.back(), nullptr) << id;
            instances.back()->callback = &callback;
        }
        // Some play, some may still wait for their bank: both are stopped alike.
        Update();
        c.stop();
        // No update lies between the stop and this check: stopping a group lets its sounds go at
        // once, whether they play or wait. StopSound below differs, as it leaves that to the next
        // update.
        for (size_t i = 0; i < instances.size(); ++i)
            EXPECT_EQ(callback.HasFinished(instances[i]), c.stopped[i]) << ids[i];
    }

    sound.StopAllSounds();
    callback.finished.clear();
    SoundInstance* instance = sound.PlaySound2d(Params("tone"));
    instance->callback = &callback;
    ASSERT_TRUE(UpdateUntilPlaying(instance));
    sound.StopSound(instance);
    EXPECT_FALSE(sound.IsPlaying(instance));
    EXPECT_FALSE(callback.HasFinished(instance)) << "a stopped sound is let go at the next update";
    Update();
    EXPECT_TRUE(callback.HasFinished(instance));
    EXPECT_FALSE(sound.IsPlaying(nullptr));
    EXPECT_TRUE(capture.IsClean());
    // Comes after the check for clean output, since stopping null raises an assert that the
    // capture records.
    sound.StopSound(nullptr);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"sound != NULL"}));
}

TEST_F(OpenAlSoundSystemTest, RefusesWhatMayNotPlay)
{
    OpenAlSoundSystem& sound = StartSystem();
    PlaySoundParams none;
    EXPECT_EQ(sound.PlaySound2d(none), nullptr);
    EXPECT_TRUE(capture.IsClean()) << "a null definition is refused without a report";

    // 3D: refused at the stop distance, taken just inside it.
    PlaySoundParams far = Params("tone3d");
    // The listener is at the origin, so this is exactly the stop distance of 100. Ignoring the
    // limits does not lift the refusal by distance, nor the one by the effects switch below.
    far.position = Vector3(0.0f, 0.0f, 100.0f);
    EXPECT_EQ(sound.PlaySound3d(far), nullptr);
    far.position = Vector3(0.0f, 0.0f, 99.9f);
    EXPECT_NE(sound.PlaySound3d(far), nullptr);

    settings.effectsToggle.SetValue(false);
    EXPECT_EQ(sound.PlaySound2d(Params("tone")), nullptr);
    settings.effectsToggle.SetValue(true);

    // The limits hold unless the request ignores them.
    PlaySoundParams limited = Params("tone");
    limited.ignoreLimits = false;
    for (int32_t i = 0; i < 4; ++i)
    {
        EXPECT_NE(sound.PlaySound2d(limited), nullptr) << i;
        // The clock has not moved since the last start, and a gap equal to the minimum of 0 is not
        // enough. One millisecond later the next start is taken.
        EXPECT_EQ(sound.PlaySound2d(limited), nullptr) << "a restart within minRestartTime (0) of the last start";
        clock.Advance(1);
    }
    // The clock has moved on since the fourth start, so the number of instances is what refuses
    // this one. The next line goes past it by ignoring the limits.
    EXPECT_EQ(sound.PlaySound2d(limited), nullptr) << "maxInstances is 4";
    EXPECT_NE(sound.PlaySound2d(Params("tone")), nullptr);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(OpenAlSoundSystemTest, InMemoryBanksAreSharedByNameAndThreeDimensionality)
{
    OpenAlSoundSystem& sound = StartSystem();
    SoundInstance* a = sound.PlaySound2d(Params("tone"));
    SoundInstance* b = sound.PlaySound2d(Params("tone"));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(sound.SoundDataCount(), 1);
    // The second request joins the data that is already being loaded. The loading flag must still
    // be set, because no update has run to take over a finished read.
    EXPECT_EQ(sound.GetSoundData(0)->refCount, 2);
    EXPECT_TRUE(sound.GetSoundData(0)->loading);

    PlaySoundParams params3d = Params("tone3d");
    params3d.position = Vector3(1.0f, 0.0f, 0.0f);
    ASSERT_NE(sound.PlaySound3d(params3d), nullptr);
    ASSERT_EQ(sound.SoundDataCount(), 2) << "a 3D sound of the same bank has data of its own";
    EXPECT_EQ(sound.GetSoundData(1)->refCount, 1);

    // Streams are never shared.
    ASSERT_NE(sound.PlaySound2d(Params("music")), nullptr);
    ASSERT_NE(sound.PlaySound2d(Params("music")), nullptr);
    // Two shared entries for the in-memory banks plus one for each of the two streams.
    EXPECT_EQ(sound.SoundDataCount(), 4);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(OpenAlSoundSystemTest, WithSoundSwitchedOffTheUpdateDoesNothing)
{
    OpenAlSoundSystem& sound = StartSystem();
    SoundInstance* instance = sound.PlaySound2d(Params("tone"));
    instance->callback = &callback;
    ASSERT_TRUE(UpdateUntilPlaying(instance));
    SoundInstance* waiting = sound.PlaySound2d(Params("ui")); // the same bank, already loaded
    settings.masterVolumeToggle.SetValue(false);
    // The tone runs past its end in the output while updates do nothing, so there is a finished
    // sound to catch up with.
    RenderLevel(sound, 44100 + 4410);
    Update();
    EXPECT_TRUE(callback.finished.empty()) << "the finished sound is not let go";
    EXPECT_EQ(sound.RequestedSoundCount(), 1) << "the requested sound does not start";
    EXPECT_EQ(sound.PlaySound2d(Params("tone")), nullptr) << "and nothing new is taken";

    settings.masterVolumeToggle.SetValue(true);
    // One update after switching back on has to do both: let the finished sound go and start the
    // waiting one.
    Update();
    EXPECT_TRUE(callback.HasFinished(instance));
    EXPECT_TRUE(sound.IsPlaying(waiting));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(OpenAlSoundSystemTest, SoundWaitingForABankThatCannotBeHadIsLetGo)
{
    OpenAlSoundSystem& sound = StartSystem();
    data.Write("Sound/broken.fsb", std::string("not a sound bank"));
    SoundInstance* missing = sound.PlaySound2d(Params("missing"));
    ASSERT_NE(missing, nullptr);
    missing->callback = &callback;
    ASSERT_TRUE(UpdateUntil([&] { return callback.HasFinished(missing); }));
    EXPECT_EQ(sound.SoundDataCount(), 0) << "the data of the failed bank is released";
    EXPECT_EQ(sound.FindSound("missing", "test")->instanceCount, 0);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_EQ(capture.Errors()[0], "File not found: " + data.Path("Sound/nowhere.fsb") +
                                       "\nReferenced from: OpenAlSoundLoader::UpdateInThread\n");

    // A bank that does not decode: the waiting sound is stopped and let go as well.
    capture.Clear();
    SoundDef* def = sound.FindSound("missing", "test");
    // Points the same definition at a file that can be read but holds no sound, so the load
    // succeeds and the failure comes at decoding.
    def->fileNames[0] = "broken";
    callback.finished.clear(); // the next instance may take the freed one's place
    SoundInstance* broken = sound.PlaySound2d(Params("missing"));
    broken->callback = &callback;
    ASSERT_TRUE(UpdateUntil([&] { return callback.HasFinished(broken); }));
    ASSERT_EQ(capture.Asserts().size(), 1u);
    // A search from position 0 that returns 0 means the text starts with this prefix. The reason
    // after it is left open.
    EXPECT_EQ(
        capture.Asserts()[0].rfind("FAILED(OpenAlSound::CreateFromMemory(buffer, size, mode, memory, error)):\n ", 0),
        0u)
        << capture.Asserts()[0];
}

TEST_F(OpenAlSoundSystemTest, ThreeDimensionalBanksMustBeMono)
{
    OpenAlSoundSystem& sound = StartSystem();
    sound.ValidateSoundFile("stereo", sound.FindSound("stereo3d", "test"));
    sound.ValidateSoundFile("tone", sound.FindSound("tone3d", "test"));
    // The stereo bank with a 2D definition must add no error, so the one report below stems from
    // the first call.
    sound.ValidateSoundFile("stereo", sound.FindSound("tone", "test")); // 2D: not checked
    EXPECT_EQ(capture.Errors(),
              (std::vector<std::string>{"3D sound has an invalid number of channels. Sound: stereo ChannelCount: 2"}));
    // Looking into a bank to check it must not leave it in the cache.
    EXPECT_EQ(sound.SoundDataCount(), 0);
}

TEST_F(OpenAlSoundSystemTest, ThreeDimensionalSoundsAreHeardWhereTheGamePlacesThem)
{
    OpenAlSoundSystem& sound = StartSystem();
    // The listener faces +x; in the game's left-handed space -z is on its right.
    Matrix33 facingX;
    facingX.SetFromForwardAndUp(Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f));
    PlaySoundParams params = Params("tone3d");
    params.position = Vector3(0.0f, 0.0f, -5.0f);
    SoundInstance* instance = sound.PlaySound3d(params);
    ASSERT_NE(instance, nullptr);
    // Repeats the wait by hand because the fixture's Update passes a default matrix, which would
    // not have the listener face +x.
    for (int32_t i = 0; i < 5000 && !sound.IsPlaying(instance); ++i)
    {
        sound.Update(listener, facingX);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(sound.IsPlaying(instance));
    std::vector<float> out(2 * 8820);
    sound.RenderLoopback(out.data(), 8820);
    const float left = StereoRms(out, 0, 4410, 8820);
    const float right = StereoRms(out, 1, 4410, 8820);
    EXPECT_GT(right, 0.05f);
    EXPECT_GT(right, 4.0f * left);

    // Moved to the other side, and out to the middle of its fade distances (10 to 100).
    instance->Set3DAttributes(Vector3(0.0f, 0.0f, 55.0f), Vector3(0.0f, 0.0f, 0.0f));
    sound.Update(listener, facingX);
    sound.RenderLoopback(out.data(), 8820);
    EXPECT_GT(StereoRms(out, 0, 4410, 8820), 4.0f * StereoRms(out, 1, 4410, 8820));
    // The first level was taken 5 away, at full volume. At 55 the share is (100 - 55) / 90 = 0.5,
    // squared 0.25, and it is now compared on the other ear.
    EXPECT_NEAR(StereoRms(out, 0, 4410, 8820) / right, 0.25f, 0.02f) << "linear-square rolloff half way";
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(OpenAlSoundSystemTest, FullDataPoolDropsTheLeastRecentlyUsedUnreferencedData)
{
    OpenAlSoundSystem& sound = StartSystem();
    ToneWave tiny;
    tiny.seconds = 0.01f;
    const std::vector<uint8_t> bank = tiny.Build();
    SoundDef* def = sound.FindSound("tone", "test");
    const int32_t count = static_cast<int32_t>(OpenAlSoundSystem::kSoundDataPoolCount);
    // Runs up to and including count, which gives one bank more than the pool holds; the last one
    // is asked for when the pool is full.
    for (int32_t i = 0; i <= count; ++i)
        data.Write("Sound/bank" + std::to_string(i) + ".fsb", bank);

    // 1000 banks, each used a millisecond after the one before, then left unreferenced.
    for (int32_t i = 0; i < count; ++i)
    {
        def->fileNames[0] = ("bank" + std::to_string(i)).c_str();
        // Gives every bank its own time of use, without which it would be open which ones are the
        // oldest.
        clock.Advance(1);
        SoundInstance* instance = sound.PlaySound2d(Params("tone"));
        ASSERT_NE(instance, nullptr) << i;
        sound.StopSound(instance);
    }
    // Waits until no data is loading any more, so that the count and the choice of what to drop do
    // not hang on the speed of the loader.
    ASSERT_TRUE(UpdateUntil([&] {
        for (int32_t i = 0; i < sound.SoundDataCount(); ++i)
        {
            if (sound.GetSoundData(i)->loading)
                return false;
        }
        return true;
    }));
    ASSERT_EQ(sound.SoundDataCount(), count);
    EXPECT_EQ(sound.GetSoundDataPool().ObjectCount(), static_cast<uint32_t>(count));

    def->fileNames[0] = ("bank" + std::to_string(count)).c_str();
    clock.Advance(1);
    ASSERT_NE(sound.PlaySound2d(Params("tone")), nullptr);
    // 1000 - 200 + 1 = 801: a full pool gives up 200 entries in one go and then takes the new one.
    EXPECT_EQ(sound.SoundDataCount(), 801);
    // The 200 oldest went; bank200 onwards stayed.
    for (int32_t i = 0; i < sound.SoundDataCount(); ++i)
    {
        const std::string name = sound.GetSoundData(i)->fileName.GetBuffer();
        // Skips the four letters of "bank" to read the number. The newest entry, bank1000, passes
        // as well.
        EXPECT_GE(std::stoi(name.substr(4)), 200) << name;
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(OpenAlSoundSystemTest, VoiceChatPlaysReceivedSamplesAtTheVoiceChatVolume)
{
    OpenAlSoundSystem& sound = StartSystem();
    VoiceChatPlayer* player = sound.CreateVoiceChatPlayer(11025);
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_LT(RenderLevel(sound, 4410), 0.001f) << "nothing received: silence";

    ToneWave voice;
    voice.sampleRate = 11025;
    voice.seconds = 2.0f;
    const std::vector<uint8_t> wave = voice.Build();
    // The player takes bare samples, so the header at the front of the WAV data is skipped, or it
    // would be played as sound.
    const int32_t headerSize = 44;
    player->AddData(wave.data() + headerSize, static_cast<int32_t>(wave.size()) - headerSize);

    // Updates before each render so that received data can reach the output, and returns the last
    // of four levels, when a change of volume has settled. One call plays 8820 frames, 0.2 s, so
    // two calls stay well within the 2 s of voice.
    auto renderVoice = [&] {
        float level = 0.0f;
        for (int32_t i = 0; i < 4; ++i)
        {
            Update();
            level = RenderLevel(sound, 2205);
        }
        return level;
    };
    const float full = renderVoice();
    EXPECT_GT(full, 0.05f);

    settings.voiceChatVolume.SetValue(0.5f);
    settings.masterVolume.SetValue(0.8f);
    sound.OnVolumeChanged(SoundVolumeCategory::VoiceChat);
    // 0.5 x 0.8 = 0.4 of the first level: the master volume counts for voice chat too.
    EXPECT_NEAR(renderVoice() / full, 0.4f, 0.02f);

    sound.DestroyVoiceChatPlayer(player);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(OpenAlSoundSystemTest, VoiceReceivedWhileSoundIsOffIsDroppedNotPlayedLate)
{
    OpenAlSoundSystem& sound = StartSystem();
    VoiceChatPlayer* player = sound.CreateVoiceChatPlayer(11025);
    ASSERT_NE(player, nullptr);
    settings.masterVolumeToggle.SetValue(false);
    ToneWave voice;
    voice.sampleRate = 11025;
    voice.seconds = 0.5f;
    const std::vector<uint8_t> wave = voice.Build();
    const int32_t headerSize = 44;
    player->AddData(wave.data() + headerSize, static_cast<int32_t>(wave.size()) - headerSize);

    // A second with sound off, updated and played as the game does.
    for (int32_t i = 0; i < 20; ++i)
    {
        Update();
        RenderLevel(sound, 2205);
    }
    // Other sounds wait while sound is off, but received voice has to be used up. The cast is
    // needed because the byte count is asked of the OpenAL player and not of its base class.
    EXPECT_EQ(static_cast<OpenAlVoiceChatPlayer*>(player)->BufferedByteCount(), 0);

    settings.masterVolumeToggle.SetValue(true);
    for (int32_t i = 0; i < 8; ++i)
    {
        SCOPED_TRACE(i);
        Update();
        EXPECT_LT(RenderLevel(sound, 2205), 0.001f) << "the voice of a second ago is not heard now";
    }
    sound.DestroyVoiceChatPlayer(player);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(OpenAlSoundSystemTest, LostDeviceIsOpenedAgainAndEverythingGoesOn)
{
    LosableSoundSystem& sound = StartSystem<LosableSoundSystem>();
    SoundInstance* instance = sound.PlaySound2d(Params("tone"));
    instance->callback = &callback;
    ASSERT_TRUE(UpdateUntilPlaying(instance));
    VoiceChatPlayer* player = sound.CreateVoiceChatPlayer(11025);
    ASSERT_TRUE(player->IsPlaying());

    // Takes effect in the next update, which must deal with the loss and open the output again
    // within that one call.
    sound.loseDevice = true;
    Update();
    EXPECT_EQ(callback.finished, (std::vector<SoundInstance*>{instance})) << "what the device played is let go";
    // OpenAL buffers belong to the device they were made on, so cached banks cannot be carried
    // over and are loaded anew.
    EXPECT_EQ(sound.SoundDataCount(), 0);
    EXPECT_TRUE(sound.IsEnabled());
    // The same player pointer stays valid across the loss, so its owner need not ask for another.
    EXPECT_TRUE(player->IsPlaying()) << "voice chat goes on on the new device";
    EXPECT_NE(std::find(capture.Prints().begin(), capture.Prints().end(),
                        "Sound device lost: Loopback. Opening the sound output again.\n"),
              capture.Prints().end());

    // Cleared first, as the new instance may sit at the address of the one just let go.
    callback.finished.clear();
    SoundInstance* again = sound.PlaySound2d(Params("tone"));
    ASSERT_TRUE(UpdateUntilPlaying(again));
    EXPECT_GT(RenderLevel(sound), 0.05f);
    sound.DestroyVoiceChatPlayer(player);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(OpenAlSoundSystemTest, WithoutAnOutputDeviceSoundsPlaySilentlyAndEndOnTime)
{
    OpenAlSoundSystem& sound = StartSystem(OpenAlOutput::Device, "Kestu test output that is not there");
    EXPECT_TRUE(sound.IsEnabled());
    EXPECT_TRUE(sound.IsSilent());
    const std::vector<std::string>& prints = capture.Prints();
    // The failed setup is printed and not raised as an error, so the output still counts as clean
    // at the end.
    EXPECT_NE(std::find(prints.begin(), prints.end(), "***Sound Setup Error***: Could not initialize sound.\n"),
              prints.end());

    SoundInstance* instance = sound.PlaySound2d(Params("tone"));
    ASSERT_NE(instance, nullptr);
    instance->callback = &callback;
    ASSERT_TRUE(UpdateUntilPlaying(instance));
    // Nothing is rendered here, so the clock decides how far a sound has come: 600 ms is within
    // the 1 s tone, 1200 ms is past it.
    clock.Advance(600);
    Update();
    EXPECT_TRUE(sound.IsPlaying(instance)) << "0.6 s into the 1 s tone";
    clock.Advance(600);
    Update();
    Update();
    // Comparing the whole list also shows that the second update does not report the same sound
    // twice.
    EXPECT_EQ(callback.finished, (std::vector<SoundInstance*>{instance})) << "the tone ended after its second";
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(OpenAlSoundSystemTest, StatisticsCountMemoryDataAndInstances)
{
    OpenAlSoundSystem& sound = StartSystem();
    SoundInstance* instance = sound.PlaySound2d(Params("tone"));
    ASSERT_TRUE(UpdateUntilPlaying(instance));
    int64_t current = 0;
    int64_t peak = 0;
    sound.GetMemoryStats(current, peak);
    // 44100 samples of 2 bytes each make 88200.
    EXPECT_EQ(current, 88200) << "one second of 16-bit mono at 44100 Hz";
    EXPECT_EQ(peak, 88200);
    // Shares the loaded bank and has seen no update yet. The text below therefore shows one data
    // entry and two instances, one playing and one requested.
    ASSERT_NE(sound.PlaySound2d(Params("tone")), nullptr);
    FixedString<256> text;
    sound.FormatDebugText(text);
    // 88200 / 1048576 is 0.084, printed as 0.08.
    EXPECT_STREQ(text, "SoundDataMemUse: 0.08mb(0.08mb) SoundDataCount: 1(1) SoundInstanceCount: 2(2) "
                       "PlayingSoundsCount: 1 RequestedSounds: 1");
    EXPECT_TRUE(capture.IsClean());
}
} // namespace
