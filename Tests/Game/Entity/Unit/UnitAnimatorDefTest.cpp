/*
 * Checks how animator definitions are read, written and limited, which move a speed selects, and
 * how one skin's animator is merged with another's. Small helpers build the archive text line by
 * line. The plain tests read that text straight into records, while the world tests put it into
 * whole skin and unit entities and load those. A record keeps what it read in data; resolved holds
 * the merged result, which the lookups and warnings in the world tests go by.
 */
#include "Game/Entity/Unit/UnitAnimatorDef.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Skin/ISkin.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/UnitEntityDef.h"
#include "Support/AbilityUnitWorld.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/SkinEntityText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// One sequence of the animation, in the indentation of an animator's group fields.
Strings SequenceLines(const std::string& indent, const char* animation)
{
    // Each line gets indent, and the sequence's own fields one tab more. The key frame counts are
    // all 0, so no key frame blocks have to follow.
    return {indent + "sequenceCount 1",
            indent + "sequence",
            indent + "\tanimationId \"" + animation + "\"",
            indent + "\teffectCount 0",
            indent + "\tgroundEffectCount 0",
            indent + "\tfootstepCount 0",
            indent + "\tunitDialogCount 0"};
}

// Keeps the order of the parts. An empty part adds nothing, so callers can pass {} for a block
// they leave out.
Strings Join(std::initializer_list<Strings> parts)
{
    Strings lines;
    for (const Strings& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

// Every line ends in a carriage return and line feed, the last one too. Tests that compare written
// text with this text depend on it.
std::string Text(const Strings& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The fields that open every animator text built here, ahead of the animation groups.
const Strings kTiming = {"blendTime 0.25",
                         "fidgetMinWaitTime 4",
                         "fidgetMaxWaitTime 9",
                         "stumbleAnimationSpeed 2",
                         "lookSpeed 3",
                         "lookType \"DistanceToAttackTarget\"",
                         "canLookForAbilityUse true",
                         "shouldMoveStartOnRandomFrame true",
                         "shouldMoveBlendWithIdle false"};

// A move with one sequence, at the indentation of an item of a move list.
Strings MoveLines(const char* item, const char* threshold, const char* playbackSpeed, const char* animation)
{
    // item is the entry's name with its own indent, such as "move" or "\tmove", while the fields
    // keep one fixed tab. The tests read both forms without errors. The std::string is needed
    // because two C strings cannot be joined with +.
    return Join({{item, std::string("\tminSpeedThreshold ") + threshold,
                  std::string("\tplaybackSpeed ") + playbackSpeed, "\tsequenceGroup"},
                 SequenceLines("\t\t", animation)});
}

Strings AbilityEntryLines(const char* ability, const char* blendTime, const char* animation)
{
    // An entry with just the standard group: hasNonStandard false ends it, so no first-use,
    // critical or special groups follow.
    return Join({{"ability", std::string("\tabilityDefId \"") + ability + "\"", std::string("\tblendTime ") + blendTime,
                  "\tstandard"},
                 SequenceLines("\t\t", animation),
                 {"\thasNonStandard false"}});
}

TEST(UnitAnimatorDefTest, AnAnimatorWritesTheTextItWasReadFrom)
{
    // The text takes the optional branches: alternates are present, the ability has its
    // non-standard groups, and a Spawn group is there, so the three spawn fields follow at the
    // end.
    const std::string text =
        Text(Join({kTiming,
                   {"animationTypeCount 2", "type \"Idle\""},
                   SequenceLines("", "MeshAnimation/T_Idle.meshAnimation"),
                   {"type \"Spawn\""},
                   SequenceLines("", "MeshAnimation/T_Spawn.meshAnimation"),
                   {"moves", "\tstandardMoveCount 1"},
                   MoveLines("\tmove", "0", "3", "MeshAnimation/T_Walk.meshAnimation"),
                   {"\thasAlternates true", "\talternateMoveCount 1"},
                   MoveLines("\talternateMove", "0", "4", "MeshAnimation/T_Limp.meshAnimation"),
                   {"abilityCount 1", "ability", "\tabilityDefId \"Test_Strike\"", "\tblendTime 0.1", "\tstandard"},
                   SequenceLines("\t\t", "MeshAnimation/T_Strike.meshAnimation"),
                   {"\thasNonStandard true", "\tfirstUse", "\t\tsequenceCount 0", "\tcriticalAttack"},
                   SequenceLines("\t\t", "MeshAnimation/T_Crit.meshAnimation"),
                   {"\tspecialAttack0", "\t\tsequenceCount 0", "\tspecialAttack1", "\t\tsequenceCount 0",
                    "spawnEffect \"Effect/T_Rise.effect\"", "spawnMeshPoint \"Invalid\"", "spawnSoundId \"T_Rise\""}}));
    UnitAnimatorDef def;
    const RoundTrip::ReadResult read = RoundTrip::Read(RoundTrip::Form::Text, text, def);
    EXPECT_TRUE(read.IsClean());
    EXPECT_TRUE(read.consumedAll);
    EXPECT_EQ(def.lookType, UnitAnimatorLookType::DistanceToAttackTarget);
    // The groups are indexed by animation type, not by their order in the text.
    EXPECT_EQ(def.data.groups[static_cast<int32_t>(UnitAnimationType::Idle)].sequences.Count(), 1);
    EXPECT_EQ(def.data.moves.alternateMoves.Count(), 1);
    ASSERT_EQ(def.data.abilities.Count(), 1);
    EXPECT_EQ(def.data.abilities[0].criticalAttack.sequences.Count(), 1);
    EXPECT_STREQ(def.spawnSoundId.GetName(), "T_Rise");
    // The text archive writes floats as it reads them back; compare the record's own text.
    UnitAnimatorDef reread;
    const std::string written = RoundTrip::Write(RoundTrip::Form::Text, def);
    EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, written, reread).IsClean());
    // Text that came from the writer must pass through a reader and the writer again unchanged.
    // The hand-made text is not compared, since it spells numbers as "3" where the writer may give
    // "3.0".
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, reread), written);
}

TEST(UnitAnimatorDefTest, TwentySevenAbilityEntriesAreRefusedAndNoSpawnFieldsWithoutASpawnGroup)
{
    // No animation groups and no moves, so the number of abilities is the one thing out of bounds.
    Strings lines =
        Join({kTiming,
              {"animationTypeCount 0", "moves", "\tstandardMoveCount 0", "\thasAlternates false", "abilityCount 27"}});
    // All 27 announced entries are really there, one more than the 26 allowed, so the error comes
    // from the limit and not from lines that run out.
    for (int32_t i = 0; i < 27; ++i)
    {
        const Strings entry = AbilityEntryLines("Test_Strike", "0.1", "MeshAnimation/T_Strike.meshAnimation");
        lines.insert(lines.end(), entry.begin(), entry.end());
    }
    UnitAnimatorDef def;
    const RoundTrip::ReadResult read = RoundTrip::Read(RoundTrip::Form::Text, Text(lines), def);
    ASSERT_EQ(read.errors.size(), 1u);
    EXPECT_NE(read.errors[0].find("abilityCount exceeds the maximum allowed. 27 requested but only 26 allowed."),
              std::string::npos);
    // The list is refused as a whole: it stays empty instead of keeping the first 26.
    EXPECT_EQ(def.data.abilities.Count(), 0);
    // The spawn fields are written only for an animator with a Spawn group, and this one has none.
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, def).find("spawnEffect"), std::string::npos);
}

TEST(UnitAnimatorDefTest, MovesWithoutAlternatesReadNoAlternateList)
{
    const std::string text = Text(Join({{"standardMoveCount 1"},
                                        MoveLines("move", "0.0", "3.0", "MeshAnimation/T_Walk.meshAnimation"),
                                        {"hasAlternates false"}}));
    UnitAnimationMoves moves;
    // A leftover from before the read. With hasAlternates false the reader must clear it, or an
    // old alternate move would survive a reload.
    moves.alternateMoves.PushBack().playbackSpeed = 9.0f;
    const RoundTrip::ReadResult read = RoundTrip::Read(RoundTrip::Form::Text, text, moves);
    EXPECT_TRUE(read.IsClean());
    EXPECT_TRUE(read.consumedAll);
    EXPECT_EQ(moves.standardMoves.Count(), 1);
    EXPECT_EQ(moves.alternateMoves.Count(), 0);
    // Here the source text itself can be compared, because its numbers are spelled the way the
    // writer does it, 0.0 and 3.0.
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, moves), text);
}

TEST(UnitAnimatorDefTest, SelectMoveTakesTheGaitOfTheSpeedAndTheLastBelowTheFirstThreshold)
{
    UnitAnimationMoves moves;
    // The thresholds rise, and each move holds from its own threshold up to the next one.
    for (float threshold : {1.0f, 3.0f, 6.0f})
        moves.standardMoves.PushBack().minSpeedThreshold = threshold;
    moves.alternateMoves.PushBack().minSpeedThreshold = 0.0f;
    struct Case
    {
        bool useAlternate;
        float speed;
        // Points into the lists above, so the lists must not grow or shrink while the cases are in
        // use.
        const UnitAnimationMoveDef* expected;
    };
    // A speed equal to a threshold already counts: 2.9 gives the move from 1, and 3.0 the move
    // from 3. Below the first threshold, as at 0.5, the last move is taken, the one from 6.
    const Case cases[] = {
        {false, 0.5f, &moves.standardMoves[2]}, {false, 1.0f, &moves.standardMoves[0]},
        {false, 2.9f, &moves.standardMoves[0]}, {false, 3.0f, &moves.standardMoves[1]},
        {false, 7.0f, &moves.standardMoves[2]}, {true, 2.0f, &moves.alternateMoves[0]},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnitAnimationMoves::SelectMove(moves, c.useAlternate, c.speed), c.expected) << c.speed;
    moves.alternateMoves.Clear();
    // With no alternates left, asking for one falls back to the standard moves, where 2.0 lies
    // between 1 and 3 and gives the first.
    EXPECT_EQ(UnitAnimationMoves::SelectMove(moves, true, 2.0f), &moves.standardMoves[0]);
    // No moves at all give null, which a caller has to expect.
    EXPECT_EQ(UnitAnimationMoves::SelectMove(UnitAnimationMoves(), false, 2.0f), nullptr);
}

// The counts are passed apart from the lines and are not checked against them here, so each caller
// must keep the two in step.
std::string AnimatorLines(const Strings& groupLines, const Strings& moveLines, const Strings& abilityLines,
                          int32_t groupCount, int32_t moveCount, int32_t abilityCount)
{
    Strings lines = {"animator"};
    // Every joined line gets two tabs on top of its own, which puts the animator's fields one
    // level below the animator line.
    for (const std::string& line : Join({kTiming,
                                         {"animationTypeCount " + std::to_string(groupCount)},
                                         groupLines,
                                         {"moves", "\tstandardMoveCount " + std::to_string(moveCount)},
                                         moveLines,
                                         {"\thasAlternates false"},
                                         {"abilityCount " + std::to_string(abilityCount)},
                                         abilityLines}))
        lines.push_back("\t\t" + line);
    lines[0] = "\tanimator";
    return Text(lines);
}

// The one of the two unit abilities whose missing animations are warned of. The unit without
// entries lacks them for Test_Strike too, and no warning is expected for that.
const char* const kNeedsAnimations = "Ability_Marrowind_BoneLance";

// The ability block shared by both test units. Test_Wave is not in it, and the override and
// warning tests rely on that.
std::string AnimatedUnitAbilities()
{
    return Text({"\tabilities",
                 "\t\tabilityCount 2",
                 std::string("\t\tability \"") + kNeedsAnimations + "\"",
                 "\t\tability \"Test_Strike\"",
                 "\t\tabilitySetCount 1",
                 "\t\tabilitySet",
                 "\t\t\tattackIndex -1",
                 "\t\t\tspecialCount 2",
                 "\t\t\tspecial 0",
                 "\t\t\tspecial 1",
                 "\t\t\temoteCount 0",
                 "\t\tcaptureIndexCount 0",
                 "\t\tspawnIndex -1",
                 "\t\tbuffRewardIndex -1",
                 "\t\thasRecall false",
                 "\t\tbaseSpecialPower 0.0",
                 "\t\tperLevelSpecialPower 0.0",
                 "\t\tresourceCount 1",
                 "\t\tresource",
                 "\t\t\ttype \"Mana\"",
                 "\t\t\tbaseMaxPoints 100.0",
                 "\t\t\tperLevelMaxPoints 0.0",
                 "\t\t\tbasePointRestoreRate 1.0",
                 "\t\t\tperLevelPointRestoreRate 0.0"});
}

// The unit texts of the ability fixture, for the entity list its constructor takes.
struct AbilityUnitTexts : AbilityUnitWorld
{
    using AbilityUnitWorld::UnitText;
};

// Takes the fixture's usual unit text and swaps its skins block for one with a Default group and,
// if frostSkins is not empty, a Frost group after it.
std::string SkinnedUnit(const char* name, const Strings& defaultSkins, const Strings& frostSkins)
{
    // Called through AbilityUnitTexts, whose using declaration lets a free function reach the
    // fixture's UnitText.
    std::string text = AbilityUnitTexts::UnitText(name, AnimatedUnitAbilities());
    // This count must agree with the loop below, which leaves out a group without ids. Only
    // frostSkins is looked at, so defaultSkins has to hold at least one id.
    std::string skins = "\tskins\r\n\t\tskinGroupCount " + std::to_string(frostSkins.empty() ? 1 : 2) + "\r\n";
    // Default is written first because the first group's skin is the base that later groups are
    // merged with.
    for (const auto& [group, ids] : {std::pair<std::string, Strings>{"Default", defaultSkins}, {"Frost", frostSkins}})
    {
        if (ids.empty())
            continue;
        skins += "\t\tskinGroup\r\n\t\t\tgroupName \"" + group + "\"\r\n\t\t\tui\r\n\t\t\t\tname \"\"\r\n";
        for (const char* brush :
             {"storeIcon", "smallWideIcon", "largeWideIcon", "overviewIcon", "selectionIcon", "overviewPainting"})
            skins += std::string("\t\t\t\t") + brush + " \"\"\r\n";
        skins += "\t\t\tskins\r\n\t\t\t\tidCount " + std::to_string(ids.size()) + "\r\n";
        for (const std::string& id : ids)
            skins += "\t\t\t\tid \"" + id + "\"\r\n";
    }
    // The search begins with the line break so that it finds only a skins line with exactly one
    // tab, not one nested deeper. Adding 2 steps over that break: a match at 100 makes the block
    // begin at 102, and the line before keeps its end.
    const size_t begin = text.find("\r\n\tskins\r\n") + 2;
    // The old block reaches up to the captureSource line, which stays. UnitText must contain both
    // lines, in this order, for the replacement to fit.
    const size_t end = text.find("\tcaptureSource\r\n");
    text.replace(begin, end - begin, skins);
    return text;
}

// Test_Animated: a Default skin with idle and death, a walk and entries for both its abilities,
// and a Frost skin with a look of its own, a faster Test_Strike entry and an entry for an ability
// the unit lacks. Test_Unanimated: one skin without any entry.
class UnitAnimatorDefWorldTest : public AbilityUnitWorld
{
protected:
    UnitAnimatorDefWorldTest()
        : AbilityUnitWorld(Entities())
    {
    }

    // Static because the constructor hands the result to the base class, before any member of this
    // fixture exists.
    static std::vector<std::string> Entities()
    {
        // The numbers after the blocks match them: two groups, one move, two ability entries.
        const std::string defaultAnimator =
            AnimatorLines(Join({{"type \"Idle\""},
                                SequenceLines("", "MeshAnimation/T_Idle.meshAnimation"),
                                {"type \"Death\""},
                                SequenceLines("", "MeshAnimation/T_Death.meshAnimation")}),
                          MoveLines("\tmove", "0", "3", "MeshAnimation/T_Walk.meshAnimation"),
                          Join({AbilityEntryLines(kNeedsAnimations, "0.1", "MeshAnimation/T_Lance.meshAnimation"),
                                AbilityEntryLines("Test_Strike", "0.1", "MeshAnimation/T_Strike.meshAnimation")}),
                          2, 1, 2);
        // Test_Wave stands first, where the base has its entry for the other ability, so a merge
        // by position instead of by ability would show up. The move block is empty with a count of
        // 0, so that the base's walk is inherited.
        const std::string frostAnimator =
            AnimatorLines(Join({{"type \"Look\""}, SequenceLines("", "MeshAnimation/T_FrostLook.meshAnimation")}), {},
                          Join({AbilityEntryLines("Test_Wave", "0.3", "MeshAnimation/T_Wave.meshAnimation"),
                                AbilityEntryLines("Test_Strike", "0.05", "MeshAnimation/T_FrostStrike.meshAnimation")}),
                          1, 0, 2);
        return {SkinText("Skin-T-Animated", {}, false, defaultAnimator),
                SkinText("Skin-T-AnimatedFrost", {}, false, frostAnimator), SkinText("Skin-T-Unanimated", {}),
                SkinnedUnit("Test_Animated", {"Skin-T-Animated"}, {"Skin-T-AnimatedFrost"}),
                SkinnedUnit("Test_Unanimated", {"Skin-T-Unanimated"}, {})};
    }

    static const UnitAnimatorDef& Animator(const char* skin) { return Proxy(skin)->ISkin()->Def()->animator; }

    // Validates the abilities of one unit and returns the printed warnings about missing
    // animations. They are plain output, so the capture must hold no error or assert even when
    // there are warnings.
    static std::vector<std::string> CheckAnimations(const char* unit)
    {
        OutputCapture capture;
        const EntityDef& def = *Def(unit);
        // The cast holds only because the callers pass names of units.
        static_cast<const UnitEntityDef&>(def).iUnitDef.abilities.Validate(def);
        // An unclean capture has an error or an assert, and the message shows whichever is there.
        // It is built only when the check fails.
        EXPECT_TRUE(capture.IsClean()) << (capture.Errors().empty() ? capture.Asserts()[0] : capture.Errors()[0]);
        std::vector<std::string> warnings;
        for (const std::string& line : capture.PrintedLines())
        {
            // Validate may print other lines as well; they are dropped so that a test can compare
            // the exact number of these.
            if (line.find("needing animations") != std::string::npos)
                warnings.push_back(line);
        }
        return warnings;
    }
};

TEST_F(UnitAnimatorDefWorldTest, ALaterGroupsSkinOverridesWhatItDefinesOfTheFirstGroupsSkin)
{
    const UnitAnimatorDef& base = Animator("Skin-T-Animated");
    // The first group's skin inherits nothing, yet its resolved data is filled too, so a lookup
    // can use resolved whichever skin it has.
    EXPECT_EQ(base.resolved.groups[static_cast<int32_t>(UnitAnimationType::Idle)].sequences.Count(), 1);
    ASSERT_EQ(base.resolved.abilities.Count(), 2);

    const UnitAnimatorDef& frost = Animator("Skin-T-AnimatedFrost");
    // One group of its own replaces all of them.
    EXPECT_EQ(frost.resolved.groups[static_cast<int32_t>(UnitAnimationType::Look)].sequences.Count(), 1);
    EXPECT_TRUE(frost.resolved.groups[static_cast<int32_t>(UnitAnimationType::Idle)].IsEmpty());
    EXPECT_TRUE(frost.resolved.groups[static_cast<int32_t>(UnitAnimationType::Death)].IsEmpty());
    // No moves of its own: the base's.
    ASSERT_EQ(frost.resolved.moves.standardMoves.Count(), 1);
    EXPECT_STREQ(frost.resolved.moves.standardMoves[0].sequenceGroup.sequences[0].animationId.GetName(),
                 "MeshAnimation/T_Walk.meshAnimation");
    // The base's entries in the base's order, each the skin's where it has one for the same ability;
    // the skin's entry for an ability the base lacks is not taken.
    ASSERT_EQ(frost.resolved.abilities.Count(), 2);
    // The base has the lance and the strike at 0.1 each, the Frost skin the wave at 0.3 and the
    // strike at 0.05. The result is the lance at 0.1 and then the strike at 0.05.
    EXPECT_STREQ(frost.resolved.abilities[0].abilityDefId.GetName(), kNeedsAnimations);
    EXPECT_FLOAT_EQ(frost.resolved.abilities[0].blendTime, 0.1f);
    EXPECT_STREQ(frost.resolved.abilities[1].standard.sequences[0].animationId.GetName(),
                 "MeshAnimation/T_FrostStrike.meshAnimation");
    EXPECT_FLOAT_EQ(frost.resolved.abilities[1].blendTime, 0.05f);

    EntityDefId strike;
    strike.SetName("Test_Strike");
    EXPECT_EQ(frost.FindAbilityAnimations(strike), &frost.resolved.abilities[1]);
    EntityDefId wave;
    wave.SetName("Test_Wave");
    // The Frost skin's own text does have an entry for Test_Wave. The lookup gives null because it
    // goes by the merged list, from which that entry was left out.
    EXPECT_EQ(frost.FindAbilityAnimations(wave), nullptr);
}

TEST_F(UnitAnimatorDefWorldTest, AnAbilityNeedingAnimationsIsCheckedInEverySkin)
{
    // The Frost skin has no entry of its own for the marked ability and still passes, because the
    // one inherited from the base counts.
    EXPECT_EQ(CheckAnimations("Test_Animated"), std::vector<std::string>{});
    const std::vector<std::string> warnings = CheckAnimations("Test_Unanimated");
    ASSERT_EQ(warnings.size(), 1u);
    // The text is matched as printed, including the space before the comma, so a change to the
    // wording must be made here too.
    EXPECT_NE(warnings[0].find(std::string("*** Warning: Ability has been marked as needing animations but found a "
                                           "skin that doesn't contain those animations. Ability:") +
                               kNeedsAnimations + " , Skin:"),
              std::string::npos);
    EXPECT_NE(warnings[0].find("Skin-T-Unanimated"), std::string::npos);
}

TEST_F(UnitAnimatorDefWorldTest, EntriesForAbilitiesTheUnitLacksAreWarnedOf)
{
    OutputCapture capture;
    const UnitAbilitiesDef& abilities = static_cast<const UnitEntityDef&>(*Def("Test_Animated")).iUnitDef.abilities;
    // Both entries of this skin belong to abilities the unit has, so nothing may be printed.
    Animator("Skin-T-Animated").WarnAbilitiesNotOnUnit(abilities, "Skin-T-Animated", false);
    EXPECT_EQ(capture.PrintedLines(), std::vector<std::string>{});
    // A bare record with resolved filled by hand, so the warning is tested without loading or
    // merging a skin.
    UnitAnimatorDef lacking;
    lacking.resolved.abilities.PushBack().abilityDefId.SetName("Test_Wave");
    lacking.WarnAbilitiesNotOnUnit(abilities, "Skin-T-Lacking", false);
    // The same call with true as its last argument prints nothing: the two calls leave one line
    // between them.
    lacking.WarnAbilitiesNotOnUnit(abilities, "Skin-T-Lacking", true);
    // The capture has run since the start of the test, so comparing the whole list also shows that
    // no other line was printed.
    EXPECT_EQ(capture.PrintedLines(),
              std::vector<std::string>{"*** Warning: UnitAnimations attempting to link to an ability that isn't on "
                                       "the unit. Skin:Skin-T-Lacking , ability:Test_Wave"});
}
} // namespace
