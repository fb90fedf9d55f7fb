// The buff definitions the game ships: they load without a report, validate, hold the levels of the
// abilities that may apply them, and show their duration from their finish condition.
#include "Game/Entity/Buff/BuffActionTriggerEvent.h"
#include "Game/Entity/Buff/BuffTimeAction.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/World/Action/WorldAction.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Resolves the name through the id's proxy entity and gives null when there is no proxy, so a
// misspelt name shows up as a null definition.
EntityDef* ShippedDef(const char* name)
{
    EntityDefId id;
    id.SetName(name);
    Entity* proxy = id.GetProxyEntity();
    return proxy != nullptr ? proxy->Def() : nullptr;
}

// The test's first loop asserts that this is not null for each name. The later calls dereference
// the result unchecked, which holds only while their names are also in that loop's list.
const IBuffDef* ShippedBuff(const char* name)
{
    return IBuffDef::FromDef(ShippedDef(name));
}
} // namespace

TEST(ShippedBuffDefsTest, TheShippedBuffsLoadAndValidateWithoutAReport)
{
    ScopedWorldSystems systems(false);
    systems.Data().GetDataSystem().SetupFileSystem(TestPaths::DataDir());
    // Capturing starts before the two setups below, so that errors and asserts raised while the
    // definitions load count as well.
    OutputCapture capture;
    systems.EntitySystems().Constants().Setup();
    systems.EntitySystems().DefSystem().Setup();
    for (const char* name : {"Buff_Stun", "Buff_Slow", "Buff_Bleed", "Buff_Regeneration", "Buff_BoneShield",
                             "Buff_Sedgeborn_Dash", "Buff_Marrowind_Leap", "Buff_Sedgeborn_SeedFlight"})
    {
        SCOPED_TRACE(name);
        const IBuffDef* buff = ShippedBuff(name);
        ASSERT_NE(buff, nullptr);
        EntityDef& def = *ShippedDef(name);
        // Nothing is returned to check here: a complaint can fail the test only through the
        // capture compared at the end.
        def.Validate(nullptr);
        DynamicVector<const IBuffDef*> visited;
        // The list of visited buffs is new for each name, so no buff is taken as already visited
        // because of an earlier one.
        buff->ValidateLevelCount(def, 1, visited);
        // Each ends when its time is up, by its last time action.
        ASSERT_GE(buff->timeActions.Count(), 1);
        // The count asserted above keeps this index from going below zero; with three time actions
        // it picks index 2.
        const BuffTimeAction& finish = buff->timeActions[buff->timeActions.Count() - 1];
        EXPECT_EQ(finish.actionGroup.constraint.constraintType, WorldActionConstraintType::TimeElapsed);
        // An assertion rather than an expectation, since the next line reads element 0.
        ASSERT_EQ(finish.actionGroup.actions.Count(), 1);
        EXPECT_EQ(finish.actionGroup.actions[0]->type, WorldActionType::MakeBuffDead);
        EXPECT_EQ(buff->ui.durationBarAlgorithm, DurationBarAlgorithm::CalculateFromFinishConditions);
    }
    for (const char* name : {"Buff_Stun", "Buff_Slow"})
    {
        SCOPED_TRACE(name);
        const IBuffDef* buff = ShippedBuff(name);
        EXPECT_TRUE(buff->HasBuffTrait(BuffTrait::Negative));
        EXPECT_TRUE(buff->HasBuffTrait(BuffTrait::DurationReducedByTenacity));
    }
    EXPECT_TRUE(ShippedBuff("Buff_Stun")->HasUnitTrait(UnitTrait::Stunned));
    const IBuffDef& slow = *ShippedBuff("Buff_Slow");
    EXPECT_TRUE(slow.HasUnitTrait(UnitTrait::Slowed));
    ASSERT_EQ(slow.floatModifiers.Count(), 1);
    EXPECT_EQ(slow.floatModifiers[0].modifierType, UnitFloatModifierType::MaxMovementSpeedSlowScalar);
    // The shield fills its points when it starts, gives them up to damage and breaks when they are gone.
    const IBuffDef& shield = *ShippedBuff("Buff_BoneShield");
    // Only the presence of these events is checked, so the shield may react to others too.
    for (BuffActionTriggerEvent event :
         {BuffActionTriggerEvent::OnBuffStarted, BuffActionTriggerEvent::OnCurrentSpawnerFinalDamageCalculated,
          BuffActionTriggerEvent::OnBuffFloatValue0Changed})
        EXPECT_TRUE(shield.eventTypes.Contains(event)) << ToString(event);
    // Comparing with an empty list, rather than checking a count, makes a failure print the
    // captured messages themselves.
    EXPECT_EQ(capture.Errors(), std::vector<std::string>());
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>());
}
