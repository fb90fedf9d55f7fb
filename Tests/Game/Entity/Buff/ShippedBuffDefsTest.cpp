// The buff definitions the game ships: they load without a report, validate, hold the levels of the
// abilities that may apply them, and show their duration from their finish condition.
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefId.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
EntityDef* ShippedDef(const char* name)
{
    EntityDefId id;
    id.SetName(name);
    Entity* proxy = id.GetProxyEntity();
    return proxy != nullptr ? proxy->Def() : nullptr;
}

const IBuffDef* ShippedBuff(const char* name)
{
    return IBuffDef::FromDef(ShippedDef(name));
}
} // namespace

TEST(ShippedBuffDefsTest, TheStunAndTheSlowLoadAndValidateWithoutAReport)
{
    ScopedWorldSystems systems(false);
    systems.Data().GetDataSystem().SetupFileSystem(KESTU_DATA_DIR);
    OutputCapture capture;
    systems.EntitySystems().Constants().Setup();
    systems.EntitySystems().DefSystem().Setup();
    for (const char* name : {"Buff_Stun", "Buff_Slow"})
    {
        SCOPED_TRACE(name);
        const IBuffDef* buff = ShippedBuff(name);
        ASSERT_NE(buff, nullptr);
        EntityDef& def = *ShippedDef(name);
        def.Validate(nullptr);
        DynamicVector<const IBuffDef*> visited;
        buff->ValidateLevelCount(def, 1, visited);
        EXPECT_TRUE(buff->HasBuffTrait(BuffTrait::Negative));
        EXPECT_TRUE(buff->HasBuffTrait(BuffTrait::DurationReducedByTenacity));
        ASSERT_EQ(buff->timeActions.Count(), 1);
        EXPECT_EQ(buff->timeActions[0].actionGroup.constraint.constraintType, WorldActionConstraintType::TimeElapsed);
        EXPECT_EQ(buff->ui.durationBarAlgorithm, DurationBarAlgorithm::CalculateFromFinishConditions);
    }
    EXPECT_TRUE(ShippedBuff("Buff_Stun")->HasUnitTrait(UnitTrait::Stunned));
    const IBuffDef& slow = *ShippedBuff("Buff_Slow");
    EXPECT_TRUE(slow.HasUnitTrait(UnitTrait::Slowed));
    ASSERT_EQ(slow.floatModifiers.Count(), 1);
    EXPECT_EQ(slow.floatModifiers[0].modifierType, UnitFloatModifierType::MaxMovementSpeedSlowScalar);
    EXPECT_EQ(capture.Errors(), std::vector<std::string>());
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>());
}
