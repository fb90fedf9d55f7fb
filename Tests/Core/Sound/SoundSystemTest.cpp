/*
 * Tests the sound system against real files in a temporary data folder, with a fake device that
 * records its calls. A test writes a manifest and the sets it names, then calls Setup, after which
 * sounds and sets can be found by name. Setup, reload and teardown each move a generation number
 * on, which tells holders of a definition that it may be stale. The volume and toggle tests need
 * neither files nor Setup, since those functions work from the global settings alone.
 */
#include "Core/Sound/SoundSystem.h"

#include "Core/Sound/SoundDef.h"
#include "Core/Sound/SoundDefSet.h"
#include "Core/Sound/SoundSettings.h"
#include "Support/FakeSoundSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const char kSoundSystemHeader[] = "\xEF\xBB\xBFTXT\r\nversionNumber 0\r\n";

// Builds one complete entry for a set file, with a single file name taken from bank. Entries can
// be joined with +, as each ends with its own line break. The sound is flat, so no fade distances
// belong in it.
std::string SoundText(const std::string& id, const std::string& type, const std::string& bank)
{
    return "soundDef\r\n\tid \"" + id + "\"\r\n\ttype \"" + type +
           "\"\r\n\tstartVolume 1.0\r\n\tmaxInstances 1\r\n\tminRestartTime 0.0\r\n\tis3d false\r\n"
           "\tfileNameCount 1\r\n\tfileName \"" +
           bank + "\"\r\n";
}

class SoundSystemTest : public ::testing::Test
{
protected:
    // Unlike the files, the globals are ready before the test body runs. Setup is left to the
    // test, because the manifest has to exist first.
    SoundSystemTest()
    {
        previousSettings = g_soundSettings;
        g_soundSettings = &settings;
        previousSystem = g_soundSystem;
        g_soundSystem = &system;
        capture.Clear();
    }

    // Loaded sets are the sign that a teardown is still due; a test that tore the system down
    // itself leaves none, and it is not done twice.
    ~SoundSystemTest() override
    {
        if (system.SoundDefSetCount() > 0)
            system.Teardown();
        g_soundSystem = previousSystem;
        g_soundSettings = previousSettings;
    }

    // The count is taken from the list, so it matches the lines that follow; an empty list gives a
    // valid manifest with 0 items.
    void WriteManifest(const std::vector<std::string>& names)
    {
        std::string text =
            std::string(kSoundSystemHeader) + "manifestItemCount " + std::to_string(names.size()) + "\r\n";
        for (const std::string& name : names)
            text += "manifestItem \"" + name + "\"\r\n";
        data.Write("Sound/_SoundManifest.soundManifest", text);
    }

    // The count is written as given and not checked here, so it has to equal the number of entries
    // in definitions: two joined entries need a 2.
    void WriteSet(const std::string& name, const std::string& definitions, int32_t count)
    {
        data.Write("Sound/" + name + ".sound",
                   std::string(kSoundSystemHeader) + "soundDefCount " + std::to_string(count) + "\r\n" + definitions);
    }

    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedDataFolder data;
    SoundSettings settings;
    SoundSettings* previousSettings;
    // Declared after the pools, the data folder and the settings, and so destroyed before them.
    FakeSoundSystem system;
    SoundSystem* previousSystem;
};

TEST_F(SoundSystemTest, SetupReadsTheListedSetsInOrderAndStartsTheDevice)
{
    // Four names for four cases: a good set, one with no file, one whose content is junk, and one
    // after both to show that loading goes on.
    WriteManifest({"Interface", "Missing", "Broken", "World"});
    WriteSet("Interface", SoundText("click", "UserInterface", "click") + SoundText("shared", "UserInterface", "one"),
             2);
    data.Write("Sound/Broken.sound", std::string("not an archive"));
    WriteSet("World", SoundText("shared", "Effect", "two") + SoundText("boom", "Effect", "boom"), 2);

    system.Setup();
    // The device is started once, however many sets were listed.
    EXPECT_EQ(system.calls, (std::vector<std::string>{"SetupDevice"}));
    EXPECT_EQ(system.GetGeneration(), 1u);
    // A set the data system cannot find is skipped; one that does not open as an archive stays, empty.
    ASSERT_EQ(system.SoundDefSetCount(), 3);
    // Missing takes up no place, so the indices close up: Interface is 0, Broken is 1 and World is
    // 2.
    EXPECT_EQ(system.GetSoundDefSet(0)->soundDefs.Count(), 2);
    EXPECT_EQ(system.GetSoundDefSet(1)->soundDefs.Count(), 0);
    EXPECT_EQ(system.GetSoundDefSet(2)->soundDefs.Count(), 2);
    // Only the missing file is reported as an error; the broken one adds none.
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_EQ(capture.Errors()[0],
              "File not found: " + data.Path("Sound/Missing.sound") + "\nReferenced from: SoundSystem::Setup\n");
    EXPECT_EQ(capture.Prints().front(), "Setup:SoundSystem\n");
    capture.Clear();

    // The first definition of a name wins, over the sets in manifest order.
    SoundDef* shared = system.FindSound("shared", "test");
    ASSERT_NE(shared, nullptr);
    // Interface defines "shared" as a UserInterface sound and World as an Effect, so the type
    // tells which of the two was found.
    EXPECT_EQ(shared->type, SoundType::UserInterface);
    EXPECT_EQ(system.FindSound("boom", "test"), &system.GetSoundDefSet(2)->soundDefs[1]);
    EXPECT_EQ(system.FindSound("Boom", "test"), nullptr) << "names are compared exactly";
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"Failed to find Sound: Boom\n\nError Context:\ntest"}));

    // The folder and the extension are ignored when matching, but case is not, as the third lookup
    // shows.
    EXPECT_EQ(system.FindSoundDefSet("elsewhere/World.sound"), system.GetSoundDefSet(2));
    EXPECT_EQ(system.FindSoundDefSet("World"), system.GetSoundDefSet(2));
    EXPECT_EQ(system.FindSoundDefSet("world.sound"), nullptr);

    // Forgets SetupDevice, so the list below holds the teardown calls alone.
    system.calls.clear();
    system.Teardown();
    // Sounds have to stop before the device goes away, so the order of the two calls is part of
    // the check.
    EXPECT_EQ(system.calls, (std::vector<std::string>{"StopAllSounds", "TeardownDevice"}));
    EXPECT_EQ(system.SoundDefSetCount(), 0);
    // Teardown counts as a change as well. An id that cached a definition would otherwise go on
    // using a pointer into a removed set.
    EXPECT_EQ(system.GetGeneration(), 2u);
}

TEST_F(SoundSystemTest, MissingSoundIsReportedOnlyWhileSoundIsOn)
{
    WriteManifest({});
    system.Setup();
    capture.Clear();
    settings.masterVolumeToggle.SetValue(false);
    // With the master toggle off the lookup fails in the same way but stays silent; the same call
    // below, with sound on, gives the error.
    EXPECT_EQ(system.FindSound("nothing", "context"), nullptr);
    EXPECT_TRUE(capture.IsClean());
    settings.masterVolumeToggle.SetValue(true);
    EXPECT_EQ(system.FindSound("nothing", "context"), nullptr);
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"Failed to find Sound: nothing\n\nError Context:\ncontext"}));
}

TEST_F(SoundSystemTest, ReloadReadsTheSetAgainAndMovesTheGenerationOn)
{
    WriteManifest({"Interface"});
    WriteSet("Interface", SoundText("click", "UserInterface", "click"), 1);
    system.Setup();
    // Remembered rather than written as a number, since what counts is the single step that the
    // reload adds.
    const uint32_t generation = system.GetGeneration();

    WriteSet("Interface", SoundText("click", "UserInterface", "click") + SoundText("hover", "UserInterface", "hover"),
             2);
    system.calls.clear();
    system.ReloadSoundDefSet(system.GetSoundDefSet(0));
    // A reload stops what is playing but leaves the device running: it is neither torn down nor
    // set up again.
    EXPECT_EQ(system.calls, (std::vector<std::string>{"StopAllSounds"}));
    EXPECT_EQ(system.GetGeneration(), generation + 1);
    // This sound is only in the second version of the file, so finding it proves the set was read
    // again.
    ASSERT_NE(system.FindSound("hover", "test"), nullptr);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SoundSystemTest, VolumeScalarMultipliesTheCategoryWithGameAndMaster)
{
    struct Case
    {
        SoundType type;
        float expected;
    };
    // At the defaults: master 1, game 1.
    for (const Case& c :
         {Case{SoundType::Ambient, 0.65f}, Case{SoundType::Effect, 0.7f}, Case{SoundType::VoiceSolo, 0.85f},
          Case{SoundType::VoiceGroup, 0.85f}, Case{SoundType::Chronicler, 1.0f}, Case{SoundType::UserInterface, 1.0f},
          Case{SoundType::Music, 0.35f}, Case{SoundType::VoiceChat, 1.0f}})
    {
        SCOPED_TRACE(static_cast<int32_t>(c.type));
        // With game and master at 1, the result is the category's own volume. Both voice types
        // share the voice setting, hence 0.85 twice.
        EXPECT_FLOAT_EQ(SoundSystem::GetVolumeScalar(c.type), c.expected);
    }

    settings.gameVolume.SetValue(0.5f);
    settings.masterVolume.SetValue(0.8f);
    // Three factors: 0.7 * 0.5 * 0.8 = 0.28. The comparison allows a few units of rounding, as the
    // factors may be multiplied in another order.
    EXPECT_FLOAT_EQ(SoundSystem::GetVolumeScalar(SoundType::Effect), 0.7f * 0.5f * 0.8f);
    EXPECT_FLOAT_EQ(SoundSystem::GetVolumeScalar(SoundType::Music), 0.35f * 0.8f) << "game volume leaves music alone";
    // Voice chat goes by its own volume and the master, like music: 1.0 * 0.8, with the game
    // volume of 0.5 left out.
    EXPECT_FLOAT_EQ(SoundSystem::GetVolumeScalar(SoundType::VoiceChat), 0.8f);
    settings.secondMasterVolume.SetValue(0.1f);
    EXPECT_FLOAT_EQ(SoundSystem::GetVolumeScalar(SoundType::VoiceChat), 0.8f) << "the second masterVolume is unused";
    EXPECT_TRUE(capture.IsClean());

    EXPECT_EQ(SoundSystem::GetVolumeScalar(SoundType::Invalid), 0.0f) << "no type plays silently";
    // The unknown type asserts, and the range check on the scalar asserts after it; the caller
    // still gets 0.
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"false", "scalar >= 0.f && scalar <= 1.f"}));
}

TEST_F(SoundSystemTest, TogglesDecideWhichTypesAndCategoriesAreOn)
{
    for (int32_t type = 0; type < kSoundTypeCount; ++type)
        EXPECT_TRUE(SoundSystem::IsTypeEnabled(static_cast<SoundType>(type))) << type;

    settings.gameToggle.SetValue(false);
    for (int32_t type = 0; type < kSoundTypeCount; ++type)
    {
        // Relies on the order of the enum: types up to and including UserInterface follow the game
        // toggle, and those after it do not. A new type has to be placed on the right side of that
        // line.
        const bool isGame = type <= static_cast<int32_t>(SoundType::UserInterface);
        EXPECT_EQ(SoundSystem::IsTypeEnabled(static_cast<SoundType>(type)), !isGame) << type;
    }
    EXPECT_FALSE(SoundSystem::IsCategoryEnabled(SoundVolumeCategory::Game));
    // The game toggle also switches off the categories beneath it, not just the one that bears its
    // name.
    EXPECT_FALSE(SoundSystem::IsCategoryEnabled(SoundVolumeCategory::Chronicler));
    EXPECT_TRUE(SoundSystem::IsCategoryEnabled(SoundVolumeCategory::Music));
    EXPECT_TRUE(SoundSystem::IsCategoryEnabled(SoundVolumeCategory::VoiceChat));
    EXPECT_TRUE(SoundSystem::IsCategoryEnabled(SoundVolumeCategory::Master));
    // Switched on again so that the next part sees the effect of the voice toggle alone.
    settings.gameToggle.SetValue(true);

    settings.voiceToggle.SetValue(false);
    // One toggle governs both voice types, while Effect, another game type, stays on.
    EXPECT_FALSE(SoundSystem::IsTypeEnabled(SoundType::VoiceSolo));
    EXPECT_FALSE(SoundSystem::IsTypeEnabled(SoundType::VoiceGroup));
    EXPECT_TRUE(SoundSystem::IsTypeEnabled(SoundType::Effect));
    EXPECT_FALSE(SoundSystem::IsCategoryEnabled(SoundVolumeCategory::Voice));
    settings.voiceToggle.SetValue(true);

    // The master toggle overrides the rest: the others are all on here, and still no type or
    // category is enabled.
    settings.masterVolumeToggle.SetValue(false);
    for (int32_t type = 0; type < kSoundTypeCount; ++type)
        EXPECT_FALSE(SoundSystem::IsTypeEnabled(static_cast<SoundType>(type))) << type;
    for (int32_t category = 0; category < kSoundVolumeCategoryCount; ++category)
        EXPECT_FALSE(SoundSystem::IsCategoryEnabled(static_cast<SoundVolumeCategory>(category))) << category;
    EXPECT_TRUE(capture.IsClean());
}
} // namespace
