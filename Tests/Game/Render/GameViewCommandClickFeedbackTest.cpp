// The click feedback of a client with a main view: each click effect of the user-interface
// constants on the ground or riding on the unit clicked, the hero's voice lines with what they
// refer to, and cinematic mode as the "Display" setting has it.
#include "Game/Render/GameViewCommandClickFeedback.h"

#include "Core/Effect/EffectId.h"
#include "Game/Core/GameSettings.h"
#include "Game/Effect/PointEffect.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Const/UserInterfaceConstData.h"
#include "Game/World/WorldConst.h"
#include "Support/GameViewUnitWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Gives each test a feedback object on top of the fake client and world of the base fixture,
// together with access to the click effects in the global constants.
class GameViewCommandClickFeedbackTest : public GameViewUnitWorld
{
protected:
    // The constants are global and outlast the fixture. Without emptying the names, an effect set
    // by one test would still show in the next.
    ~GameViewCommandClickFeedbackTest() override
    {
        for (EffectId* id : ClickEffectIds())
            id->SetName("");
    }

    // The six click effects of the constants, in the order of CommandClickEffect.
    static std::vector<EffectId*> ClickEffectIds()
    {
        // The pointers lead into the global constants, so setting a name through them changes what
        // the feedback reads. The order matters, because the test below uses a position in this
        // list as the click's enum value.
        UserInterfaceConstData& constants = g_worldConst->userInterface;
        return {&constants.movedToPositionEffect,
                &constants.movedToEntityEffect,
                &constants.attackedPositionEffect,
                &constants.attackedEntityEffect,
                &constants.usedAbilityOnFriendlyTargetEntityEffect,
                &constants.usedAbilityOnHostileTargetEntityEffect};
    }

    GameViewCommandClickFeedback feedback{fake};
};
} // namespace

// Only the constant of the click's own name shows: every other one names no effect.
TEST_F(GameViewCommandClickFeedbackTest, EachClickShowsItsOwnEffectOnTheGroundOrRidingOnTheUnit)
{
    Entity* target = SeenUnit("Test_Plain");
    const Vector3 ground(1.0f, 0.0f, 1.0f);
    for (int32_t i = 0; i < kCommandClickEffectCount; ++i)
    {
        const CommandClickEffect click = static_cast<CommandClickEffect>(i);
        SCOPED_TRACE(ToString(click));
        const std::vector<EffectId*> ids = ClickEffectIds();
        // For click 1 only the second constant is named Test_Glow and the other five are empty. A
        // click that read the wrong constant would therefore show no effect, and the check for a
        // running effect would fail.
        for (size_t each = 0; each < ids.size(); ++each)
            ids[each]->SetName(static_cast<int32_t>(each) == i ? "Test_Glow" : "");
        // Removes the effect of the previous click, so that the count of one below belongs to this
        // click alone.
        worldEffects.Clear();
        const bool onGround =
            click == CommandClickEffect::MovedToPosition || click == CommandClickEffect::AttackedPosition;
        if (onGround)
            feedback.PlayPointEffect(click, ground);
        else
            feedback.PlayEffectOnUnit(click, *target);
        StepWorldEffects();
        ASSERT_EQ(worldEffects.GetPointEffects().Count(), 1);
        PointEffect& shown = *worldEffects.GetPointEffects().Begin();
        EXPECT_NE(shown.GetEffect(), nullptr) << "the click's effect runs";
        float width = -1.0f;
        float height = -1.0f;
        // The sizes start at -1 to tell whether the call writes to them. A ground effect leaves
        // both untouched; one on a unit sets both to the diameter of the selection circle, so a
        // radius of 0.5 at visual scale 2 would give 2.
        shown.OverrideParticleSize(width, height);
        if (onGround)
        {
            EXPECT_EQ(shown.GetPlacement().PositionSpace(), WorldEffectBasisSpace::World);
            EXPECT_EQ(shown.GetPlacement().Position().x, ground.x);
            EXPECT_EQ(shown.GetPlacement().Position().z, ground.z);
            EXPECT_EQ(width, -1.0f);
        }
        else
        {
            EXPECT_EQ(shown.GetPlacement().GetEntity(), target);
            EXPECT_EQ(shown.GetPlacement().PositionSpace(), WorldEffectBasisSpace::Entity);
            // As large as the unit is to pick.
            EXPECT_EQ(width,
                      2.0f * target->IUnit()->Def()->ui.selectionRadius * target->IUnit()->render.GetVisualScale());
            EXPECT_EQ(height, width);
        }
    }
    // The streamed message is evaluated only if the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(output.Asserts().empty()) << output.Asserts().front();
}

TEST_F(GameViewCommandClickFeedbackTest, VoiceLinesAreTheHerosOwnAndKnowWhatTheyReferTo)
{
    Entity* plain = SeenUnit("Test_Plain");
    Entity* other = SeenUnit("Test_Speaker");
    // Plays one line at a later time than the last and then releases the sound instance it
    // started. Each call must start a sound, since the release takes the newest instance.
    const auto speak = [&](UnitDialogType type, Entity* target) {
        programClock.Advance(10);
        feedback.PlayVoiceLine(*hero, type, target);
        // The line ends, so that the next may play.
        sounds.Release(sounds.instances.back().get());
    };
    speak(UnitDialogType::MoveCommand, nullptr);
    speak(UnitDialogType::AttackCommand, plain);
    speak(UnitDialogType::AttackCommand, other);
    speak(UnitDialogType::AttackCommand, nullptr);
    // Attacking the plain unit has a line of its own. The other unit has none and falls back to
    // the general attack line, the same one that plays without a target.
    EXPECT_EQ(PlayedSounds(), (Strings{"vo_move", "vo_attack_plain", "vo_attack", "vo_attack"}));
    EXPECT_TRUE(sounds.played.back().ignoreLimits) << "the dialog's own restart times govern";
    EXPECT_TRUE(output.Asserts().empty()) << output.Asserts().front();
}

TEST_F(GameViewCommandClickFeedbackTest, CinematicModeIsTheDisplaySettings)
{
    // The global is swapped by hand. The checks in between are EXPECTs, which do not leave the
    // function, so the last line restores it before the local settings are destroyed.
    GameSettings* previous = g_gameSettings;
    g_gameSettings = nullptr;
    EXPECT_FALSE(feedback.IsCinematicModeEnabled()) << "off without settings";
    GameSettings settings;
    g_gameSettings = &settings;
    EXPECT_FALSE(feedback.IsCinematicModeEnabled());
    settings.cinematicModeEnabled.SetValue(true);
    EXPECT_TRUE(feedback.IsCinematicModeEnabled());
    g_gameSettings = previous;
}
