/*
 * Tests which voice line a unit plays for a request, when it stays silent, and how dialog
 * definitions are read and validated. The helpers at the top write dialog text, which the fixture
 * puts into two skins of one unit and loads into a client world. The fixture also puts a fake
 * sound system and a seeded random stream into the globals, then creates the speaker and makes it
 * the player's hero. Most tests use Speak, which ends each sound at once; those about overlap,
 * fades and position call PlayDialog themselves, because they need the line still playing.
 */
#include "Game/Entity/Unit/UnitDialog.h"

#include "Core/Math/RandomStream.h"
#include "Core/Sound/SoundDef.h"
#include "Game/Entity/Skin/ISkin.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitDialogConstraintAnd.h"
#include "Game/Entity/Unit/UnitDialogSpecialCase.h"
#include "Game/Entity/Unit/UnitDialogTypeDef.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/ClientAbilityUnitWorld.h"
#include "Support/FakeSoundSystem.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/ScopedTestClock.h"
#include "Support/SkinEntityText.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

struct LineText
{
    float weight;
    const char* sound;
};

// The indent goes before each line and the inner fields get one tab more, so the same helper
// serves a dialog kind (three tabs), a special case (four) and a bare text (none). Two lines give
// "soundDefCount 2" and then two soundDef blocks; the count must match, as it comes first in the
// text.
std::string LinesText(const std::string& indent, const std::vector<LineText>& lines)
{
    std::string text = indent + "soundDefCount " + std::to_string(lines.size()) + "\r\n";
    for (const LineText& line : lines)
        text += indent + "soundDef\r\n" + indent + "\tplayChanceWeight " + std::to_string(line.weight) + "\r\n" +
                indent + "\tsoundId \"" + line.sound + "\"\r\n";
    return text;
}

// A kind of voice line: its restart time, lines and at most one special case on a constraint's text.
struct TypeText
{
    const char* type;
    float minRestartTime;
    std::vector<LineText> lines;
    // Empty means no special case. Otherwise it holds the lines below playConstraint, with their
    // own tabs and closing line break, since DialogLines pastes it in unchanged.
    std::string specialConstraint = "";
    std::vector<LineText> specialLines = {};
};

std::string DialogLines(const std::vector<TypeText>& types)
{
    std::string text = "\tdialog\r\n\t\tdialogTypeCount " + std::to_string(types.size()) + "\r\n";
    for (const TypeText& type : types)
    {
        text += std::string("\t\tdialogType \"") + type.type + "\"\r\n\t\tdialogTypeDef\r\n\t\t\tminRestartTime " +
                std::to_string(type.minRestartTime) + "\r\n" + LinesText("\t\t\t", type.lines);
        // A kind without a special case ends at the flag; no count follows it.
        if (type.specialConstraint.empty())
        {
            text += "\t\t\thasSpecialCaseDialog false\r\n";
            continue;
        }
        // The chance is written as 1, so a satisfied constraint plays its line every time and
        // tests can expect it without regard to the random stream.
        text += "\t\t\thasSpecialCaseDialog true\r\n\t\t\tspecialCaseCount 1\r\n\t\t\tspecialCase\r\n"
                "\t\t\t\tplayConstraint\r\n" +
                type.specialConstraint + "\t\t\t\tpercentChanceToPlay 1\r\n" + LinesText("\t\t\t\t", type.specialLines);
    }
    return text;
}

class UnitDialogTest : public ClientAbilityUnitWorld
{
protected:
    // Entities is static because it runs before the base class is built, when the members of this
    // fixture do not exist yet.
    UnitDialogTest()
        : ClientAbilityUnitWorld(Entities())
    {
        previousSystem = g_soundSystem;
        g_soundSystem = &sounds;
        previousStream = g_randomStream;
        g_randomStream = &stream;
        // A fixed seed makes the chosen lines the same on every run.
        stream.SetSeed(129);
        // Speak and the tests find out what was played by looking at these instances.
        sounds.handOutInstances = true;
        // Every sound named in the dialog text of Entities needs an entry here. The type decides
        // who is heard, and the last flag is set only for vo_death, the line later expected in 3D.
        sounds.AddSoundDefs({{"vo_a", SoundType::VoiceSolo, false},
                             {"vo_b", SoundType::VoiceSolo, false},
                             {"vo_c", SoundType::VoiceSolo, false},
                             {"vo_special", SoundType::VoiceSolo, false},
                             {"vo_death", SoundType::VoiceSolo, true},
                             {"vo_group", SoundType::VoiceGroup, false}});
        speaker = CreateUnit(client, "Test_Voice", -1, 0);
        // Solo lines are heard only from the player's own hero, so without this most tests would
        // hear nothing.
        fake.heroUnit = speaker;
    }

    // Members are destroyed before the base class that holds the client world, so the world's
    // state cannot be left to the base: its units would outlive the sound system they use.
    ~UnitDialogTest() override
    {
        // The client world's units let their lines go before the sounds do.
        if (client.IsStateValid())
            client.TeardownState();
        g_soundSystem = previousSystem;
        g_randomStream = previousStream;
    }

    // Selected: three lines; MoveCommand: one, not again within 5 s; AttackCommand: a special line
    // about a Test_Voice unit; Attack: a group line; Death: a 3D line. The Frost skin has a
    // MoveCommand line of its own and speaks the default skin's other kinds.
    static std::vector<std::string> Entities()
    {
        // Five tabs deep, because it stands inside the playConstraint of a special case.
        const std::string isVoice = "\t\t\t\t\tconstraintType \"IsSpecificUnit\"\r\n\t\t\t\t\tatomic\r\n"
                                    "\t\t\t\t\t\tunitDefId \"Test_Voice\"\r\n";
        return {SkinText("Skin-V-Default", {}, false, EmptyAnimatorLines(), EmptyEffectsLines(), EmptyFootstepsLines(),
                         DialogLines({{"Selected", 0.0f, {{0.2f, "vo_a"}, {0.3f, "vo_b"}, {0.5f, "vo_c"}}},
                                      {"MoveCommand", 5.0f, {{1.0f, "vo_a"}}},
                                      {"AttackCommand", 0.0f, {{1.0f, "vo_a"}}, isVoice, {{1.0f, "vo_special"}}},
                                      {"Attack", 0.0f, {{1.0f, "vo_group"}}},
                                      {"Death", 0.0f, {{1.0f, "vo_death"}}}})),
                SkinText("Skin-V-Frost", {}, false, EmptyAnimatorLines(), EmptyEffectsLines(), EmptyFootstepsLines(),
                         DialogLines({{"MoveCommand", 0.0f, {{1.0f, "vo_b"}}}})),
                WithSkinGroups(UnitText("Test_Voice", TwoSetsAbilities()),
                               {{"Default", {"Skin-V-Default"}}, {"Frost", {"Skin-V-Frost"}}})};
    }

    static PlayUnitDialogParams Params(UnitDialogType type, const Entity* other = nullptr, bool ignoreRestart = false)
    {
        PlayUnitDialogParams params;
        params.dialogType = type;
        params.other = other;
        params.ignoreRestartTime = ignoreRestart;
        return params;
    }

    // The sound the request started 10 ms after the last one, finished at once so the next may
    // play; "" for none.
    std::string Speak(Entity* unit, const PlayUnitDialogParams& params)
    {
        // Gives each request a time of its own; waits worked out in the tests must add these 10
        // ms.
        clock.Advance(10);
        // A longer list after the request is the sign that a sound was started.
        const size_t before = sounds.instances.size();
        unit->IUnit()->dialog.PlayDialog(params);
        if (sounds.instances.size() == before)
            return "";
        FakeSoundInstance* instance = sounds.instances.back().get();
        // Without this the line would go on playing and block every later request of the same
        // unit.
        sounds.FinishInstance(instance);
        // A finished instance stays in the fake's list, so its parameters can still be read here.
        return instance->params.def->id.GetBuffer();
    }

    ScopedTestClock clock;
    FakeSoundSystem sounds;
    SoundSystem* previousSystem = nullptr;
    RandomStream stream;
    RandomStream* previousStream = nullptr;
    Entity* speaker = nullptr;
};
} // namespace

TEST_F(UnitDialogTest, AUnitSpeaksOneLineAtATimeAndFadesItWhenItEnds)
{
    UnitDialog& dialog = speaker->IUnit()->dialog;
    dialog.PlayDialog(Params(UnitDialogType::MoveCommand));
    ASSERT_EQ(sounds.instances.size(), 1u);
    FakeSoundInstance* first = sounds.instances[0].get();
    EXPECT_TRUE(first->params.ignoreLimits);
    EXPECT_FALSE(first->is3d);
    EXPECT_EQ(dialog.GetActiveSoundInstance(), first);
    // Whatever its kind, a second request plays nothing while the first line plays.
    dialog.PlayDialog(Params(UnitDialogType::Selected));
    // Selected has no restart time, so the line still playing is the only thing that can have held
    // it back.
    EXPECT_EQ(sounds.instances.size(), 1u);

    sounds.FinishInstance(first);
    EXPECT_EQ(dialog.GetActiveSoundInstance(), nullptr);
    // The line is faded once even though it has already finished.
    ASSERT_EQ(first->fades.size(), 1u);
    EXPECT_EQ(first->fades[0].targetFraction, 0.0f);
    EXPECT_EQ(first->fades[0].duration, 0.5f);
    // Once it ended, the unit speaks again.
    EXPECT_NE(Speak(speaker, Params(UnitDialogType::Selected)), "");
}

TEST_F(UnitDialogTest, AKindWaitsForItsRestartTimeUnlessTheRequestWaivesIt)
{
    EXPECT_EQ(Speak(speaker, Params(UnitDialogType::MoveCommand)), "vo_a");
    clock.Advance(3000);
    // 3000 ms and the 10 ms of Speak make 3.01 s, less than the 5 s of MoveCommand.
    EXPECT_EQ(Speak(speaker, Params(UnitDialogType::MoveCommand)), "");
    EXPECT_EQ(Speak(speaker, Params(UnitDialogType::MoveCommand, nullptr, true)), "vo_a");
    // With the 10 ms of Speak this makes 5.11 s since the waived line just before, so the wait is
    // over even when counted from that one.
    clock.Advance(5100);
    EXPECT_EQ(Speak(speaker, Params(UnitDialogType::MoveCommand)), "vo_a");
}

TEST_F(UnitDialogTest, TheLineSpokenLastIsNeverChosenNextAndEveryLineComesUp)
{
    // Selected has three lines weighted 0.2, 0.3 and 0.5, so after each line two others remain to
    // choose from.
    std::string last = Speak(speaker, Params(UnitDialogType::Selected));
    std::set<std::string> spoken = {last};
    for (int32_t i = 0; i < 60; ++i)
    {
        const std::string line = Speak(speaker, Params(UnitDialogType::Selected));
        // Fatal, as a silent request would also differ from the last line and slip through the
        // next check.
        ASSERT_NE(line, "");
        EXPECT_NE(line, last);
        spoken.insert(line);
        last = line;
    }
    // Equal sets show both that even the line of the lowest weight came up and that nothing else
    // did.
    EXPECT_EQ(spoken, (std::set<std::string>{"vo_a", "vo_b", "vo_c"}));
    // A single line repeats.
    EXPECT_EQ(Speak(speaker, Params(UnitDialogType::Death, nullptr, true)), "vo_death");
    EXPECT_EQ(Speak(speaker, Params(UnitDialogType::Death, nullptr, true)), "vo_death");
}

TEST_F(UnitDialogTest, ASatisfiedSpecialCaseWinsAndAnUnsatisfiedOneLeavesTheUsualLines)
{
    Entity* other = CreateUnit(client, "Test_Voice", -1, 1);
    Entity* plain = CreateUnit(client, "Test_Plain", -1, 1);
    // Repeated to show that the special line wins each time and not by a lucky draw.
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(Speak(speaker, Params(UnitDialogType::AttackCommand, other)), "vo_special");
    EXPECT_EQ(Speak(speaker, Params(UnitDialogType::AttackCommand, plain)), "vo_a");
    // With no other unit the constraint cannot hold, and the usual line is spoken instead of none.
    EXPECT_EQ(Speak(speaker, Params(UnitDialogType::AttackCommand, nullptr)), "vo_a");
}

TEST_F(UnitDialogTest, AndReadsFewerThanTwoAndKeepsFourOfMoreWithTheFieldsAfterInPlace)
{
    // Writes an And with the given number of nested constraints. Not needs a constraint of its own
    // inside, while the others have an empty atomic part. The chance and one sound line follow at
    // the outer level, to show whether the reader stopped at the right place.
    const auto constraintLines = [](const char* nested, int32_t count) {
        std::string text = "playConstraint\r\n\tconstraintType \"And\"\r\n\tatomic\r\n\t\tconstraintCount " +
                           std::to_string(count) + "\r\n";
        for (int32_t i = 0; i < count; ++i)
            text += std::string("\t\tconstraint\r\n\t\t\tconstraintType \"") + nested + "\"\r\n\t\t\tatomic\r\n" +
                    (std::string(nested) == "Not"
                         ? "\t\t\t\tconstraint\r\n\t\t\t\t\tconstraintType \"None\"\r\n\t\t\t\t\tatomic\r\n"
                         : "");
        return text + "percentChanceToPlay 0.25\r\n" + LinesText("", {{1.0f, "vo_a"}});
    };
    {
        // One nested constraint alone decides: Not None never holds.
        UnitDialogSpecialCase specialCase;
        const RoundTrip::ReadResult result =
            RoundTrip::Read(RoundTrip::Form::Text, constraintLines("Not", 1), specialCase);
        // The short list is reported, yet its one constraint is kept and used.
        EXPECT_EQ(result.asserts, Strings{"count >= 2"});
        // The cast is valid because the text names the type And.
        const auto& list = static_cast<UnitDialogConstraintAnd&>(*specialCase.playConstraint.Atomic());
        EXPECT_EQ(list.constraints.Count(), 1);
        EXPECT_FALSE(specialCase.playConstraint.IsSatisfied(nullptr, speaker));
        EXPECT_EQ(specialCase.percentChanceToPlay, 0.25f);
    }
    {
        UnitDialogSpecialCase specialCase;
        const RoundTrip::ReadResult result =
            RoundTrip::Read(RoundTrip::Form::Text, constraintLines("None", 5), specialCase);
        // All five must be taken from the input though only four are kept; otherwise the lines of
        // the fifth would be read as the fields that follow.
        EXPECT_EQ(result.asserts, Strings{"count <= MaxConstraintCount"});
        EXPECT_TRUE(result.errors.empty());
        const auto& list = static_cast<UnitDialogConstraintAnd&>(*specialCase.playConstraint.Atomic());
        EXPECT_EQ(list.constraints.Count(), 4);
        // None holds for any request, so an And of four of them does too.
        EXPECT_TRUE(specialCase.playConstraint.IsSatisfied(nullptr, speaker));
        EXPECT_EQ(specialCase.percentChanceToPlay, 0.25f);
        ASSERT_EQ(specialCase.soundDefs.Count(), 1);
        EXPECT_STREQ(specialCase.soundDefs[0].soundId.GetName(), "vo_a");
    }
}

TEST_F(UnitDialogTest, SoloLinesAreHeardFromTheOwnHeroAndGroupLinesFromUnitsTheTeamSees)
{
    Entity* ally = CreateUnit(client, "Test_Voice", -1, 0);
    Entity* enemy = CreateUnit(client, "Test_Voice", -1, 1);
    // An allied hero's solo line is not heard; its group line is, where the team sees it.
    RunAsSimulation(client, [&] {
        ally->IUnit()->detect.SetDetected(0, true);
        enemy->IUnit()->detect.SetDetected(0, false);
    });
    // MoveCommand is a solo line, and being seen by the team does not help it.
    EXPECT_EQ(Speak(ally, Params(UnitDialogType::MoveCommand)), "");
    EXPECT_EQ(Speak(ally, Params(UnitDialogType::Attack)), "vo_group");
    // An enemy hidden by fog is not heard.
    EXPECT_EQ(Speak(enemy, Params(UnitDialogType::Attack)), "");
    // Only the sighting changes between the two requests, so it alone explains why the enemy was
    // silent before.
    RunAsSimulation(client, [&] { enemy->IUnit()->detect.SetDetected(0, true); });
    EXPECT_EQ(Speak(enemy, Params(UnitDialogType::Attack)), "vo_group");
    EXPECT_EQ(Speak(speaker, Params(UnitDialogType::MoveCommand)), "vo_a");
    // Without a hero of its own the player hears no line.
    fake.heroUnit = nullptr;
    // The same request by the same ally was heard above, so the missing hero is the only
    // difference.
    EXPECT_EQ(Speak(ally, Params(UnitDialogType::Attack)), "");
}

TEST_F(UnitDialogTest, ADeadUnitSpeaksOnlyItsDeathAtItsPlace)
{
    RunAsSimulation(client, [&] { speaker->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints); });
    EXPECT_EQ(Speak(speaker, Params(UnitDialogType::Selected)), "");
    // Called directly and not through Speak, so that the line is still playing when the unit is
    // reset below.
    speaker->IUnit()->dialog.PlayDialog(Params(UnitDialogType::Death));
    ASSERT_FALSE(sounds.instances.empty());
    EXPECT_TRUE(sounds.instances.back()->is3d);
    const Vector3& at = speaker->IUnit()->basis.Basis().position;
    EXPECT_EQ(sounds.instances.back()->params.position.x, at.x);
    EXPECT_EQ(sounds.instances.back()->params.position.z, at.z);
    // Released, the unit fades the line out and lets it go.
    speaker->IUnit()->dialog.ResetStates();
    EXPECT_EQ(speaker->IUnit()->dialog.GetActiveSoundInstance(), nullptr);
    EXPECT_EQ(sounds.instances.back()->fades.size(), 1u);
    // With the callback gone, a sound that ends later cannot call back into a unit that was
    // released.
    EXPECT_EQ(sounds.instances.back()->callback, nullptr);
}

TEST_F(UnitDialogTest, ASkinOfALaterGroupSpeaksItsOwnKindsAndTheDefaultSkinsOthers)
{
    ASSERT_TRUE(speaker->IUnit()->skins.SetSkinWithGroupNameAndSkinIndex("Frost", 0));
    // The default skin would have said vo_a here, so vo_b proves that the Frost line was taken.
    EXPECT_EQ(Speak(speaker, Params(UnitDialogType::MoveCommand)), "vo_b");
    EXPECT_EQ(Speak(speaker, Params(UnitDialogType::Death)), "vo_death");
    // Neither skin has this kind, so the request ends in silence and not in some other line.
    EXPECT_EQ(Speak(speaker, Params(UnitDialogType::Ping_Danger)), "");
}

TEST_F(UnitDialogTest, ValidationReportsLinesTheUnitMayNotSpeakAndSpecialCasesTheFlagDenies)
{
    // Test_Voice is no hero: only group lines are its to speak.
    OutputCapture capture;
    Proxy("Test_Voice")->IUnit()->Def()->skins.Validate(Def("Test_Voice"));
    const std::string group = "id.Def()->type == SoundType::VoiceGroup";
    // In the order of the text: three Selected lines, one MoveCommand and one AttackCommand line
    // make the first five, then comes the special line, then Death and the MoveCommand line of
    // Frost. The Attack line is a group line and raises nothing.
    EXPECT_EQ(capture.Asserts(), (Strings{group, group, group, group, group,
                                          "_soundId.Def()->type == SoundType::VoiceGroup", group, group}));

    UnitDialogTypeDef typeDef;
    // Only the chance is set. The flag is left false and the constraint unset, and the next two
    // validations meet one of these each.
    typeDef.specialCases.PushBack().percentChanceToPlay = 0.5f;
    capture.Clear();
    typeDef.Validate("Test_Voice", UnitDialogType::Kill, false);
    EXPECT_EQ(capture.Errors(),
              Strings{"Test_Voice 's Kill dialog def hasSpecialCaseDialog == false but specialCase.Count() == 1"});
    // With the flag set, the count no longer contradicts it, and validation goes on to the case
    // itself, whose constraint was never given.
    typeDef.hasSpecialCaseDialog = true;
    capture.Clear();
    typeDef.Validate("Test_Voice", UnitDialogType::Kill, false);
    EXPECT_EQ(capture.Asserts(), Strings{"_playConstraint.ConstraintType() != UnitDialogConstraintType::Invalid"});
    // Now the reverse mismatch: the flag is still true but no case is left.
    typeDef.specialCases.Clear();
    capture.Clear();
    typeDef.Validate("Test_Voice", UnitDialogType::Kill, false);
    EXPECT_EQ(capture.Errors(),
              Strings{"Test_Voice 's Kill dialog def hasSpecialCaseDialog == true but specialCase.Count() == 0"});
}
