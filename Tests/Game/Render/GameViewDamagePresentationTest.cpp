// How a client with a main view presents hits and deaths: a point effect with its sound riding on
// the unit hit and facing away from the dealer, a sound alone where the view sees it, the skin's
// defence responder and the active hero's death line; units of another world are not its to show.
#include "Game/Render/GameViewDamagePresentation.h"

#include "Core/Effect/EffectId.h"
#include "Core/Sound/SoundId.h"
#include "Game/Effect/PointEffect.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Support/ExpectNearBasis.h"
#include "Support/GameViewUnitWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Holds an effect, a sound and the presentation under test. The presentation works on the base
// fixture's fake client, which also records the dialogs asked for.
class GameViewDamagePresentationTest : public GameViewUnitWorld
{
protected:
    EffectId glow{"Test_Glow"};
    SoundId thud{"spawn_3d"};
    GameViewDamagePresentation view{fake};
};
} // namespace

TEST_F(GameViewDamagePresentationTest, AHitsEffectRidesOnTheUnitFacingAwayFromTheDealerWithItsSound)
{
    Entity* unit = SeenUnit("Test_Plain");
    // The height is left out of the facing: (0, 3, -2) flattens to (0, 0, -2), which normalised is
    // the forward (0, 0, -1) expected below. The effect stays upright even if the dealer stands
    // higher or lower.
    const Vector3 away(0.0f, 3.0f, -2.0f);
    view.StartPointEffect(*unit, glow, thud, UnitMeshPointGroupId::Invalid, &away);
    // Without a direction the effect has no facing of its own and takes its rotation from the
    // unit.
    view.StartPointEffect(*hero, glow, thud, UnitMeshPointGroupId::Invalid, nullptr);
    StepWorldEffects();
    ASSERT_EQ(worldEffects.GetPointEffects().Count(), 2);
    // The list is read in the order the effects were started: first the one with a direction, then
    // the hero's.
    List<PointEffect>::Iterator shown = worldEffects.GetPointEffects().Begin();
    const PointEffect& facing = *shown;
    EXPECT_EQ(facing.GetPlacement().GetEntity(), unit);
    EXPECT_EQ(facing.GetPlacement().PositionSpace(), WorldEffectBasisSpace::Entity);
    Matrix33 expected;
    expected.SetFromForwardAndUp(Vector3(0.0f, 0.0f, -1.0f), Vector3(0.0f, 1.0f, 0.0f));
    // The position follows the unit while the rotation is fixed in the world, so a unit that turns
    // does not swing the effect round.
    EXPECT_EQ(facing.GetPlacement().RotationSpace(), WorldEffectBasisSpace::World);
    ExpectRotationNear(expected, facing.GetPlacement().Rotation());
    EXPECT_NE(facing.GetEffect(), nullptr);
    const PointEffect& plain = *++shown;
    EXPECT_EQ(plain.GetPlacement().GetEntity(), hero);
    EXPECT_EQ(plain.GetPlacement().RotationSpace(), WorldEffectBasisSpace::Entity) << "turns with the unit";
    EXPECT_EQ(PlayedSounds(), (Strings{"spawn_3d", "spawn_3d"}));
    EXPECT_TRUE(output.Asserts().empty()) << output.Asserts().front();
}

TEST_F(GameViewDamagePresentationTest, ASoundAlonePlaysOnceWhereTheViewSeesIt)
{
    view.PlaySoundAt(thud, Vector3(1.0f, 0.0f, 1.0f));
    view.PlaySoundAt(thud, Vector3(0.0f, 18.0f, -40.0f));
    // The sounds are checked after this step, in which the one in view is played and the one
    // behind the camera dropped.
    StepWorldEffects();
    ASSERT_EQ(sounds.played.size(), 1u) << "the sound behind the camera is not heard";
    EXPECT_EQ(sounds.played[0].position.x, 1.0f);
    EXPECT_EQ(sounds.played[0].position.z, 1.0f);
    EXPECT_EQ(worldEffects.GetPointEffects().Count(), 0) << "nothing stays of a sound";
    // A second step must not play the sound again, which shows that the request was used up by the
    // first.
    StepWorldEffects();
    EXPECT_EQ(sounds.played.size(), 1u);
}

TEST_F(GameViewDamagePresentationTest, TheDefenceResponderIsTheCurrentSkinsAndTheDeathLineTheActiveHeros)
{
    EXPECT_EQ(view.DefenseResponderOf(*hero), DefenseResponderType::Stone);
    view.PlayDeathDialog(*hero);
    ASSERT_EQ(fake.dialogs.size(), 1u);
    EXPECT_EQ(fake.dialogs[0].unit, hero);
    EXPECT_EQ(fake.dialogs[0].type, UnitDialogType::Death);
}

TEST_F(GameViewDamagePresentationTest, AUnitOfAnotherWorldShowsNothing)
{
    // This unit lives in the server's world, while the presentation shows the client's. Effects,
    // sounds and dialogs are each checked, because the calls below would otherwise reach different
    // outputs.
    Entity* hostUnit = CreateUnit(server, "Test_Plain", -1, 0);
    view.StartPointEffect(*hostUnit, glow, thud, UnitMeshPointGroupId::Invalid, nullptr);
    view.PlayDeathDialog(*hostUnit);
    view.RefreshAttackTargetEffect(*hostUnit);
    view.RestartEffects(*hostUnit);
    StepWorldEffects();
    EXPECT_EQ(worldEffects.GetPointEffects().Count(), 0);
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_TRUE(fake.dialogs.empty());
    EXPECT_TRUE(output.Asserts().empty()) << output.Asserts().front();
}
