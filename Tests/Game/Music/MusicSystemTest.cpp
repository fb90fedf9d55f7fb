/*
 * Drives a MusicSystem frame by frame between a front end and a match and checks which tracks it
 * starts, fades and forgets. Each Update stands for one frame; EnterMatch and LeaveMatch load and
 * tear down the same client world in between, while worldClient keeps pointing at it. Sounds go to
 * a recording system in which the tests move time on by hand: they end a fade by clearing isFading
 * and end a track with sounds.Release, which reaches the music system as the instance's callback.
 */
#include "Game/Music/MusicSystem.h"

#include "Core/Sound/SoundDef.h"
#include "Core/Sound/SoundInstance.h"
#include "Core/Sound/SoundSettings.h"
#include "Game/World/Script/WorldScript.h"
#include "Support/FakeMatchClient.h"
#include "Support/FenMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingSoundSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A game mode's script whose track a test sets.
class MusicWorldScript : public WorldScript
{
public:
    // Null stands for a mode without a track. Otherwise the pointer is to a member, so it is good
    // only as long as the script exists.
    const SoundId* GetMusicId() const override { return hasTrack ? &track : nullptr; }

    bool hasTrack = true;
    SoundId track = SoundId("match_track");
};

// The client world of the Fen package, the two music tracks as sound definitions and a music
// system between a front end and a match.
class MusicSystemTest : public FenMatch
{
protected:
    // The initialisers save the globals before the body replaces them. The music system is a
    // member and is built before that swap, so it meets the test's settings and sounds only from
    // its first Update on.
    MusicSystemTest()
        : previousSettings(g_soundSettings)
        , previousSystem(g_soundSystem)
    {
        g_soundSettings = &settings;
        g_soundSystem = &sounds;
        // A UTF-8 byte order mark and the opening lines shared by both files. The last hex escape
        // ends at the T because T is no hex digit; a letter from A to F there would be read as
        // part of it.
        const std::string header = "\xEF\xBB\xBFTXT\r\nversionNumber 0\r\n";
        // The manifest entry Music goes with Sound/Music.sound below, and both have to be written
        // before Setup runs.
        systems.Data().Write("Sound/_SoundManifest.soundManifest",
                             header + "manifestItemCount 1\r\nmanifestItem \"Music\"\r\n");
        std::string set = header + "soundDefCount 2\r\n";
        for (const char* id : {"lobby_track", "match_track"})
            set += std::string("soundDef\r\n\tid \"") + id +
                   "\"\r\n\ttype \"Music\"\r\n\tstartVolume 1.0\r\n\tmaxInstances 1\r\n\tminRestartTime 0.0\r\n"
                   "\tis3d false\r\n\tfileNameCount 1\r\n\tfileName \"track\"\r\n";
        systems.Data().Write("Sound/Music.sound", set);
        {
            OutputCapture capture;
            sounds.Setup();
        }
        g_worldConst->music.frontEndMusicId.SetName("lobby_track");
        worldClient.world = &client;
    }

    ~MusicSystemTest() override
    {
        // Teardown runs while the globals still point at this test's system and settings; only
        // then do the earlier ones return.
        sounds.Teardown();
        g_soundSystem = previousSystem;
        g_soundSettings = previousSettings;
    }

    // Loads the match into the client world, with script as its game mode's rules.
    MusicWorldScript& EnterMatch()
    {
        OutputCapture capture;
        EXPECT_TRUE(client.LoadWorld("Fen_Open"));
        // The fixture keeps a plain pointer: it never deletes the script, and LeaveMatch does not
        // clear the pointer, so use it only inside the match.
        script = new MusicWorldScript();
        client.ReplaceScript(script);
        return *script;
    }
    void LeaveMatch()
    {
        OutputCapture capture;
        client.Teardown();
    }
    // The cast relies on the instance coming from the recording sound system. The pointer must not
    // be null, so ask only for a track that is playing.
    RecordingSoundInstance& Instance(SoundInstance* instance)
    {
        return *static_cast<RecordingSoundInstance*>(instance);
    }

    SoundSettings settings;
    SoundSettings* previousSettings;
    SoundSystem* previousSystem;
    RecordingSoundSystem sounds;
    FakeMatchClient worldClient;
    MusicWorldScript* script = nullptr;
    MusicSystem music;
};
} // namespace

TEST_F(MusicSystemTest, TheFrontEndTrackPlaysOnceWithAFadeInAtFullVolume)
{
    music.Update(&worldClient);
    // A null client does not start the track a second time.
    music.Update(nullptr);
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_STREQ(sounds.PlayedName(0), "lobby_track");
    const PlaySoundParams& params = sounds.played[0];
    EXPECT_EQ(params.volume, 1.0f);
    EXPECT_TRUE(params.fadeIn);
    EXPECT_EQ(params.stopFadePercent, 1.0f);
    EXPECT_EQ(params.fadeDuration, 3.0f);
    EXPECT_FALSE(params.loop);
    ASSERT_NE(music.GetFrontEndMusic(), nullptr);
    EXPECT_EQ(music.GetFrontEndMusic()->callback, &music);
    EXPECT_EQ(music.GetWorldMusic(), nullptr);
}

TEST_F(MusicSystemTest, EnteringAMatchFadesTheFrontEndTrackOutAndStartsTheMatchTrackInTheSameFrame)
{
    music.Update(&worldClient);
    RecordingSoundInstance& frontEnd = Instance(music.GetFrontEndMusic());
    // The fade-in is over.
    frontEnd.isFading = false;

    EnterMatch();
    OutputCapture capture;
    music.Update(&worldClient);
    ASSERT_EQ(frontEnd.fades.size(), 1u);
    EXPECT_EQ(frontEnd.fades[0].targetFraction, 0.0f);
    EXPECT_EQ(frontEnd.fades[0].duration, 3.0f);
    ASSERT_EQ(sounds.played.size(), 2u);
    EXPECT_STREQ(sounds.PlayedName(1), "match_track");
    EXPECT_EQ(music.GetWorldMusic()->callback, &music);

    // Once faded, the front-end track ends and is forgotten; the match track plays on alone.
    music.Update(&worldClient);
    EXPECT_EQ(frontEnd.fades.size(), 1u) << "a fading track is not faded again";
    // Ends the instance, and the music system lets go of it. The reference is read again after
    // this, so the recording system has to keep released instances alive.
    sounds.Release(&frontEnd);
    EXPECT_EQ(music.GetFrontEndMusic(), nullptr);
    EXPECT_EQ(frontEnd.callback, nullptr);
    EXPECT_EQ(sounds.stopped, std::vector<SoundInstance*>{&frontEnd});
    music.Update(&worldClient);
    EXPECT_EQ(sounds.played.size(), 2u);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(MusicSystemTest, LeavingBeforeTheMatchTrackEndedStartsTheFrontEndTrackOnlyOnceItsEarlierInstanceEnded)
{
    music.Update(&worldClient);
    RecordingSoundInstance& firstFrontEnd = Instance(music.GetFrontEndMusic());
    // Cleared by hand, because a track still marked as fading is not given another fade.
    firstFrontEnd.isFading = false;
    EnterMatch();
    music.Update(&worldClient);
    RecordingSoundInstance& match = Instance(music.GetWorldMusic());
    match.isFading = false;

    // Back in the front end while the first front-end track is still fading out.
    LeaveMatch();
    // Both tracks are now fading out. No third one may start until the first front-end instance is
    // gone, so the count stays at 2.
    music.Update(&worldClient);
    ASSERT_EQ(match.fades.size(), 1u);
    EXPECT_EQ(match.fades[0].targetFraction, 0.0f);
    EXPECT_EQ(match.fades[0].duration, 3.0f);
    EXPECT_EQ(sounds.played.size(), 2u) << "the earlier front-end instance has not ended";

    sounds.Release(&firstFrontEnd);
    music.Update(&worldClient);
    ASSERT_EQ(sounds.played.size(), 3u);
    EXPECT_STREQ(sounds.PlayedName(2), "lobby_track");
    EXPECT_NE(music.GetFrontEndMusic(), &firstFrontEnd);

    // The match track ends too; the next match starts it again.
    sounds.Release(&match);
    EXPECT_EQ(music.GetWorldMusic(), nullptr);
    EnterMatch();
    music.Update(&worldClient);
    ASSERT_EQ(sounds.played.size(), 4u);
    EXPECT_STREQ(sounds.PlayedName(3), "match_track");
}

TEST_F(MusicSystemTest, AModeWithoutATrackFadesTheFrontEndTrackAndPlaysNothing)
{
    music.Update(&worldClient);
    Instance(music.GetFrontEndMusic()).isFading = false;
    MusicWorldScript& rules = EnterMatch();
    rules.hasTrack = false;
    music.Update(&worldClient);
    EXPECT_EQ(Instance(music.GetFrontEndMusic()).fades.size(), 1u);
    // A track that names no sound definition plays nothing either, and is looked for every frame.
    rules.hasTrack = true;
    rules.track.SetName("missing_track");
    music.Update(&worldClient);
    music.Update(&worldClient);
    EXPECT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(music.GetWorldMusic(), nullptr);
}

TEST_F(MusicSystemTest, NothingStartsWhileTheMasterVolumeOrTheMusicIsSwitchedOff)
{
    // Each pass switches one setting off and on again before the next, so either one alone has to
    // be enough to keep both tracks from starting.
    for (Setting<bool>* toggle : {&settings.masterVolumeToggle, &settings.musicToggle})
    {
        toggle->SetValue(false);
        music.Update(&worldClient);
        EnterMatch();
        music.Update(&worldClient);
        LeaveMatch();
        toggle->SetValue(true);
    }
    EXPECT_TRUE(sounds.played.empty());
    // The same system starts the front-end track now, which shows that the switches alone held it
    // back.
    music.Update(&worldClient);
    EXPECT_EQ(sounds.played.size(), 1u);
}

TEST_F(MusicSystemTest, AnInstanceThatIsNotTheSystemsAsserts)
{
    music.Update(&worldClient);
    RecordingSoundInstance stranger;
    OutputCapture capture;
    music.OnSoundFinished(&stranger);
    // The foreign instance is reported and otherwise ignored: the playing track stays and nothing
    // is stopped.
    EXPECT_EQ(capture.Asserts(), Strings{"false"});
    EXPECT_NE(music.GetFrontEndMusic(), nullptr);
    EXPECT_TRUE(sounds.stopped.empty());
}
