/*
 * Checks that removing quest buffs from a unit ends the buffs that carry the quest trait and
 * leaves a negative and an unmarked one running. Traits are put on the definitions before the
 * buffs are added.
 */
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Support/BuffUnitWorld.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

namespace
{
class QuestBuffsTest : public BuffUnitWorld
{
protected:
    // Makes the unit its own spawner and owner, so no second unit is involved in the buff.
    Entity* Add(Entity* unit, const char* name)
    {
        BuffSetup setup;
        setup.firstSpawner = unit;
        setup.previousSpawner = unit;
        setup.ownershipUnit = unit;
        setup.proxySourceAbility = Proxy("Test_Strike");
        return unit->IUnit()->buffs.AddBuff(Proxy(name), setup, false);
    }
};
} // namespace

TEST_F(QuestBuffsTest, OnlyTheBuffsMarkedForQuestsEnd)
{
    // A quest buff that is also negative still ends: the quest mark alone decides.
    BuffDef("Test_BuffA").buffTraits.PushBack(BuffTrait::Quest);
    BuffDef("Test_BuffA").buffTraits.PushBack(BuffTrait::Negative);
    BuffDef("Test_BuffB").buffTraits.PushBack(BuffTrait::Negative);
    Entity* unit = CreateUnit("Test_Plain", 0, 0);
    Entity* quest = Add(unit, "Test_BuffA");
    Entity* negative = Add(unit, "Test_BuffB");
    Entity* plain = Add(unit, "Test_BuffC");
    // Added buffs wait in a pending list; this step brings them in, and the assertion confirms it
    // before removal is tested.
    unit->IUnit()->buffs.UpdatePendingBuffs();
    ASSERT_TRUE(quest->IBuff()->IsActive());

    IQuest::RemoveQuestBuffs(unit);
    EXPECT_TRUE(quest->IBuff()->IsDead());
    EXPECT_TRUE(negative->IBuff()->IsActive());
    EXPECT_TRUE(plain->IBuff()->IsActive());
}
