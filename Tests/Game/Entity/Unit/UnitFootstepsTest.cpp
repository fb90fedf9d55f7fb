/*
 * Checks how a unit's footsteps turn a foot and a step kind into a sound and an attach point, and
 * what then reaches the world's effects view. The fixture writes skins and a unit as definition
 * text, swaps in a fake sound system and hangs a recording view on the client world. Tests mostly
 * put a unit on a chosen ground material, ask its footsteps directly or play key frames, and then
 * read the list the view recorded. The last tests take the same route through the client world's
 * key frame player, including plain effect and ground effect key frames. The global sound system
 * and the client's view are shared state, so the fixture restores or clears both when it ends.
 */
#include "Game/Entity/Unit/UnitFootsteps.h"

#include "Core/Sound/SoundDef.h"
#include "Core/Sound/SoundId.h"
#include "Game/Effect/PlayPointEffectParams.h"
#include "Game/Entity/Skin/ISkin.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitAnimationEffectKeyframe.h"
#include "Game/Entity/Unit/UnitAnimationFootstepKeyframe.h"
#include "Game/Entity/Unit/UnitAnimationGroundEffectKeyframe.h"
#include "Game/Entity/Unit/UnitGroundTypeEffectAlias.h"
#include "Game/WorldClient/WorldClientUnitKeyframePlayer.h"
#include "Support/AbilityUnitWorld.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeSoundSystem.h"
#include "Support/OutputCapture.h"
#include "Support/SilentWorldEffects.h"
#include "Support/SkinEntityText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace
{
// What a footstep asks of the view.
class RecordingFootstepEffects : public SilentWorldEffects
{
public:
    struct Played
    {
        // Effect and sound are reduced to a flag and a copied name, so an entry can be compared
        // with literals without holding on to the caller's params.
        bool hasEffect;
        std::string sound;
        Entity* sourceEntity;
        UnitMeshPointGroupId sourcePoint;
        WorldEffectBasisSpace sourceSpace;
    };

    void PlayPointEffect(const PlayPointEffectParams& params) override
    {
        // A missing sound is recorded as an empty name rather than dereferenced. A call without a
        // sound therefore still adds an entry, which keeps it distinct from no call at all.
        played.push_back({params.effect != nullptr, params.sound != nullptr ? params.sound->GetName() : "",
                          params.sourceEntity, params.sourcePoint, params.sourceSpace});
    }

    // Grows for as long as the fixture lives, in the order of the calls. A test that plays in
    // several rounds has to clear it or count the earlier entries.
    std::vector<Played> played;
};

// A foot of one step kind, Walk: its attach point, default sound and the sounds of some materials.
struct FootText
{
    const char* footType;
    const char* attachPoint;
    const char* defaultSound;
    std::vector<std::pair<const char*, const char*>> materialSounds;
};

// Builds the footsteps block of a skin with a full set of keys: each foot gets all four step
// kinds, and each step kind gets a line for each ground material. Only Walk carries values. For a
// left foot with a Grass sound, Walk holds Grass "step_grass" while Jog, Run and Scuff hold Grass
// "".
std::string FootstepsLines(const std::vector<FootText>& feet)
{
    // The count is written ahead of the entries and comes from the same vector as the loop below,
    // so the two cannot disagree.
    std::string text = "\tfootsteps\r\n\t\tfootDefCount " + std::to_string(feet.size()) + "\r\n";
    for (const FootText& foot : feet)
    {
        text += std::string("\t\tfootDef\r\n\t\t\tfootType \"") + foot.footType + "\"\r\n\t\t\tfootstepTypeDatas\r\n";
        for (const char* step : {"Walk", "Jog", "Run", "Scuff"})
        {
            const bool isWalk = std::string(step) == "Walk";
            text += std::string("\t\t\t\t") + step + "\r\n\t\t\t\t\tattachPoint \"" + (isWalk ? foot.attachPoint : "") +
                    "\"\r\n\t\t\t\t\tdefaultSound \"" + (isWalk ? foot.defaultSound : "") +
                    "\"\r\n\t\t\t\t\tsoundIdsPerGroundMaterial\r\n";
            // Materials are walked by enum value and named through ToString, so the text follows
            // the enum when a material is added to it.
            for (int32_t m = 0; m < kWorldGroundMaterialTypeCount; ++m)
            {
                const char* material = ToString(static_cast<WorldGroundMaterialType>(m));
                std::string sound;
                // A material the foot doesn't list keeps an empty sound id, which is how a test
                // asks for the foot's default sound. Were a material listed twice, the later entry
                // would win.
                for (const auto& [name, id] : foot.materialSounds)
                    if (isWalk && std::string(name) == material)
                        sound = id;
                text += std::string("\t\t\t\t\t\t") + material + " \"" + sound + "\"\r\n";
            }
        }
    }
    return text;
}

class UnitFootstepsTest : public AbilityUnitWorld
{
protected:
    // The entity texts are passed to the base before any member of this fixture exists, which
    // works because Entities() is static and touches none of them.
    UnitFootstepsTest()
        : AbilityUnitWorld(Entities())
    {
        // The earlier system is saved before it is replaced, so that the destructor can put it
        // back for tests that follow in the same process.
        previousSystem = g_soundSystem;
        g_soundSystem = &sounds;
        // These names have to match the ids used in the skin texts and in the tests' expectations.
        sounds.AddSoundDefs({{"step_grass", SoundType::Effect, true},
                             {"step_default", SoundType::Effect, true},
                             {"step_stone", SoundType::Effect, true},
                             {"step_right", SoundType::Effect, true},
                             {"step_frost_left", SoundType::Effect, true}});
        client.SetWorldEffects(&effects);
    }

    ~UnitFootstepsTest() override
    {
        // This body runs before the members are destroyed, so neither the client world nor the
        // global pointer is left pointing at effects or sounds that are gone.
        client.SetWorldEffects(nullptr);
        g_soundSystem = previousSystem;
    }

    // The default skin has a left foot sounding on grass and stone and a right foot with its default
    // only; the Frost skin overrides the left foot and names a special foot the default lacks.
    static std::vector<std::string> Entities()
    {
        // The Frost skin lists its special foot first and its left foot second, and gives the left
        // foot another attach point and no material sounds. That lets a test tell the feet's
        // order, the override and the fallback apart.
        return {SkinText("Skin-F-Default", {}, false, EmptyAnimatorLines(), EmptyEffectsLines(),
                         FootstepsLines(
                             {{"Left", "LeftFoot", "step_default", {{"Grass", "step_grass"}, {"Stone", "step_stone"}}},
                              {"Right", "RightFoot", "step_right", {}}})),
                SkinText("Skin-F-Frost", {}, false, EmptyAnimatorLines(), EmptyEffectsLines(),
                         FootstepsLines(
                             {{"Special3", "Target", "step_grass", {}}, {"Left", "LeftFoot1", "step_frost_left", {}}})),
                WithSkinGroups(UnitText("Test_Feet", TwoSetsAbilities()),
                               {{"Default", {"Skin-F-Default"}}, {"Frost", {"Skin-F-Frost"}}})};
    }

    // A Test_Feet unit standing on the material, as its detection state records it: the host's unit
    // read into the client world with the material written in, where the view's effects play.
    Entity* UnitOnGround(WorldGroundMaterialType material, const char* skinGroup = "Default")
    {
        // Selecting the group must succeed for any group but "Default", where a false result is
        // accepted. The selection is still attempted for "Default", since it is the left operand.
        Entity* unit = CreateUnit("Test_Feet");
        EXPECT_TRUE(unit->IUnit()->skins.SetSkinWithGroupNameAndSkinIndex(skinGroup, 0) ||
                    std::string(skinGroup) == "Default");
        const std::string line = std::string("groundMaterialAtPosition \"") + ToString(material) + "\"";
        EXPECT_TRUE(CopyStateToClient(
            [&](std::string& state) {
                // Replaces every match in the state text, not just the line of the new unit, so
                // any other unit written there gets the same material. For Grass the line becomes
                // groundMaterialAtPosition "Grass".
                state = std::regex_replace(state, std::regex("groundMaterialAtPosition \"[A-Za-z]*\""), line);
            },
            false));
        // The copy is looked up by the host unit's id, and it is this client entity that tests get
        // back, because the recording view belongs to the client world.
        Entity* copy = client.Entities().FindEntity(unit->GetId(), EntityType::Unit);
        EXPECT_NE(copy, nullptr);
        EXPECT_EQ(copy->IUnit()->detect.GroundMaterialAtPosition(), material);
        return copy;
    }

    // Turns a null sound into an empty string, so "no sound" can be compared like any name.
    static std::string SoundName(const SoundId* sound) { return sound != nullptr ? sound->GetName() : ""; }

    static UnitAnimationFootstepKeyframe Step(UnitFootType foot, UnitFootStepType step)
    {
        UnitAnimationFootstepKeyframe keyframe;
        keyframe.footType = foot;
        keyframe.footstepType = step;
        return keyframe;
    }

    FakeSoundSystem sounds;
    SoundSystem* previousSystem = nullptr;
    RecordingFootstepEffects effects;
};
} // namespace

TEST_F(UnitFootstepsTest, TheGroundChoosesTheSoundAndTheStepPlaysItAtTheFoot)
{
    // Three outcomes for one foot: Grass has its own sound, Mud has none and falls back to the
    // default, and Invalid ground is silent even though the foot has a default.
    const struct
    {
        WorldGroundMaterialType ground;
        const char* sound;
    } cases[] = {{WorldGroundMaterialType::Grass, "step_grass"},
                 {WorldGroundMaterialType::Mud, "step_default"},
                 {WorldGroundMaterialType::Invalid, ""}};
    for (const auto& each : cases)
    {
        SCOPED_TRACE(ToString(each.ground));
        Entity* unit = UnitOnGround(each.ground);
        UnitFootsteps& footsteps = unit->IUnit()->footsteps;
        EXPECT_EQ(SoundName(footsteps.GetFootstepSound(UnitFootType::Left, UnitFootStepType::Walk)), each.sound);
        // The recorder is shared by all rounds of the loop, so earlier entries must go before the
        // count below means anything.
        effects.played.clear();
        footsteps.PlayFootstep(Step(UnitFootType::Left, UnitFootStepType::Walk));
        // Silence means the view isn't called at all, not that it gets a call with an empty sound.
        if (each.sound[0] == '\0')
        {
            EXPECT_TRUE(effects.played.empty());
            continue;
        }
        // An assertion rather than an expectation, because the lines below index the first entry.
        ASSERT_EQ(effects.played.size(), 1u);
        EXPECT_FALSE(effects.played[0].hasEffect);
        EXPECT_EQ(effects.played[0].sound, each.sound);
        EXPECT_EQ(effects.played[0].sourceEntity, unit);
        EXPECT_EQ(effects.played[0].sourcePoint, UnitMeshPointGroupId::LeftFoot);
        EXPECT_EQ(effects.played[0].sourceSpace, WorldEffectBasisSpace::Entity);
    }

    // A world without a view plays nothing.
    Entity* unit = UnitOnGround(WorldGroundMaterialType::Grass);
    // The unit stands on Grass, which sounded in the loop above, so the silence here comes from
    // the missing view alone.
    client.SetWorldEffects(nullptr);
    effects.played.clear();
    unit->IUnit()->footsteps.PlayFootstep(Step(UnitFootType::Left, UnitFootStepType::Walk));
    EXPECT_TRUE(effects.played.empty());
}

TEST_F(UnitFootstepsTest, AFrontEndProxyStandsOnStone)
{
    // No ground material is written for the proxy, yet its left foot answers with the Stone sound.
    // The right foot has no Stone entry and gives its default.
    Entity* proxy = Proxy("Test_Feet");
    proxy->IUnit()->skins.ApplyDefaultSkinToProxy();
    UnitFootsteps& footsteps = proxy->IUnit()->footsteps;
    EXPECT_EQ(SoundName(footsteps.GetFootstepSound(UnitFootType::Left, UnitFootStepType::Walk)), "step_stone");
    EXPECT_EQ(SoundName(footsteps.GetFootstepSound(UnitFootType::Right, UnitFootStepType::Walk)), "step_right");
}

TEST_F(UnitFootstepsTest, ASkinOverridingOneFootKeepsTheOthersOfTheDefaultSkinAndNoFootOfItsOwn)
{
    Entity* unit = UnitOnGround(WorldGroundMaterialType::Grass, "Frost");
    UnitFootsteps& footsteps = unit->IUnit()->footsteps;
    // The unit stands on Grass, for which the default skin's left foot has "step_grass". Getting
    // the Frost default instead shows that an override replaces the whole foot and doesn't merge
    // its material sounds.
    EXPECT_EQ(SoundName(footsteps.GetFootstepSound(UnitFootType::Left, UnitFootStepType::Walk)), "step_frost_left");
    EXPECT_EQ(footsteps.GetFootAttachPoint(UnitFootType::Left, UnitFootStepType::Walk),
              UnitMeshPointGroupId::LeftFoot1);
    EXPECT_EQ(SoundName(footsteps.GetFootstepSound(UnitFootType::Right, UnitFootStepType::Walk)), "step_right");
    EXPECT_EQ(footsteps.GetFootAttachPoint(UnitFootType::Right, UnitFootStepType::Walk),
              UnitMeshPointGroupId::RightFoot);
    // The special foot only the Frost skin names is dropped; the feet keep the default skin's order.
    EXPECT_EQ(SoundName(footsteps.GetFootstepSound(UnitFootType::Special3, UnitFootStepType::Walk)), "");
    // Frost names Special3 and then Left, while the resulting list is Left and then Right: the
    // default skin decides which feet exist and in what order.
    const UnitFootstepsDef& feet = unit->IUnit()->skins.GetCurrentSkinDef()->footsteps;
    ASSERT_EQ(feet.footDefs.Count(), 2);
    EXPECT_EQ(feet.footDefs[0].footType, UnitFootType::Left);
    EXPECT_EQ(feet.footDefs[1].footType, UnitFootType::Right);
}

TEST_F(UnitFootstepsTest, AStepKindOutsideTheFourPlaysNothingAndHasNoAttachPoint)
{
    Entity* unit = UnitOnGround(WorldGroundMaterialType::Grass);
    UnitFootsteps& footsteps = unit->IUnit()->footsteps;
    // The enum's named step kinds used here are four, so this value has to be made by a cast. The
    // lookups must reject it instead of falling back to the foot's default sound.
    const UnitFootStepType four = static_cast<UnitFootStepType>(4);
    EXPECT_EQ(footsteps.GetFootAttachPoint(UnitFootType::Left, four), UnitMeshPointGroupId::Invalid);
    EXPECT_EQ(footsteps.GetFootstepSound(UnitFootType::Left, four), nullptr);
    footsteps.PlayFootstep(Step(UnitFootType::Left, four));
    EXPECT_TRUE(effects.played.empty());
    // Nor does a foot the skin lacks.
    EXPECT_EQ(footsteps.GetFootAttachPoint(UnitFootType::Left2, UnitFootStepType::Walk), UnitMeshPointGroupId::Invalid);
}

TEST_F(UnitFootstepsTest, FeetBuiltForAnEarlierUnitWarnWhenTheSkinLoadsAgain)
{
    OutputCapture capture;
    // The skins were already built when the entity was loaded, so calling OnLoaded by hand is the
    // second build that triggers the warning. The capture has to start before it.
    Proxy("Test_Feet")->IUnit()->Def()->skins.OnLoaded();
    const std::vector<std::string> prints = capture.PrintedLines();
    EXPECT_NE(std::find(prints.begin(), prints.end(),
                        "*** Warning: Skin FootDefs vector has already been built. This should only occur if the skin "
                        "is shared between multiple units for placeholder purposes : Skin-F-Default"),
              prints.end());
    // Nothing is built twice.
    EXPECT_EQ(Proxy("Test_Feet")->IUnit()->Def()->skins.GetFirstSkinDefOfGroup("Frost")->footsteps.footDefs.Count(), 2);
}

TEST_F(UnitFootstepsTest, TheClientWorldsKeyFramePlayerSoundsTheStep)
{
    Entity* unit = UnitOnGround(WorldGroundMaterialType::Grass);
    WorldClientUnitKeyframePlayer player;
    // The right foot lists no Grass sound, so the player is expected to arrive at the foot's
    // default.
    player.PlayFootstep(*unit, Step(UnitFootType::Right, UnitFootStepType::Walk));
    ASSERT_EQ(effects.played.size(), 1u);
    EXPECT_EQ(effects.played[0].sound, "step_right");
    EXPECT_EQ(effects.played[0].sourcePoint, UnitMeshPointGroupId::RightFoot);
}

TEST_F(UnitFootstepsTest, TheKeyFramePlayerPlaysEffectKeyFramesAndGroundSoundsThroughTheUnitsEffects)
{
    Entity* unit = UnitOnGround(WorldGroundMaterialType::Grass);
    // The skin's ground-type alias: grass has a sound of its own, every other ground the default.
    UnitGroundTypeEffectAlias& alias =
        unit->IUnit()->skins.GetCurrentSkinDef()->effects.builtGroundTypeAliasTable.aliases.PushBack();
    // The alias is added straight to the skin def the unit is using. The key frame below finds it
    // by this name, so the two strings must match.
    alias.name.Append("Land");
    alias.defaultSoundId.SetName("step_default");
    alias.soundIdsPerGroundMaterial[static_cast<int32_t>(WorldGroundMaterialType::Grass)].SetName("step_grass");
    WorldClientUnitKeyframePlayer player;

    UnitAnimationGroundEffectKeyframe ground;
    // The name is a fixed-size array in the key frame, and snprintf bounds the copy and terminates
    // it.
    std::snprintf(ground.effectAliasName, sizeof(ground.effectAliasName), "%s", "Land");
    ground.spawnPoint = UnitMeshPointGroupId::LeftFoot;
    player.PlayGroundEffect(*unit, ground);
    // Only the name changes, and the count is checked after both calls: one entry means "Land"
    // sounded and "Missing" added nothing.
    std::snprintf(ground.effectAliasName, sizeof(ground.effectAliasName), "%s", "Missing");
    player.PlayGroundEffect(*unit, ground);
    ASSERT_EQ(effects.played.size(), 1u) << "an alias the skin lacks sounds nothing";
    EXPECT_FALSE(effects.played[0].hasEffect);
    EXPECT_EQ(effects.played[0].sound, "step_grass");
    EXPECT_EQ(effects.played[0].sourcePoint, UnitMeshPointGroupId::LeftFoot);

    UnitAnimationEffectKeyframe point;
    // An effect key frame names its sound itself, so the Stone sound plays although the unit
    // stands on Grass.
    point.soundId.SetName("step_stone");
    point.spawnPoint = UnitMeshPointGroupId::RightFoot;
    player.PlayEffect(*unit, point);
    // Neither an effect nor a sound: nothing to play.
    player.PlayEffect(*unit, UnitAnimationEffectKeyframe());
    // One entry is left from the ground effect and one comes from the key frame with a sound. The
    // empty key frame adds none.
    ASSERT_EQ(effects.played.size(), 2u);
    EXPECT_EQ(effects.played[1].sound, "step_stone");
    EXPECT_EQ(effects.played[1].sourceEntity, unit);
    EXPECT_EQ(effects.played[1].sourcePoint, UnitMeshPointGroupId::RightFoot);
    EXPECT_EQ(effects.played[1].sourceSpace, WorldEffectBasisSpace::Entity);
}
