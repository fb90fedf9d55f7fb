// What a unit of a client world shows by itself: status markers that its traits and attributes
// switch, a tower's aim at it with the active player's hero's own variant, its skin's flairs through
// death and respawn, and a proxy's flairs as soon as a viewer hands it its effects.
#include "Game/Entity/Unit/UnitEffects.h"

#include "Core/Effect/EffectId.h"
#include "Game/Entity/Order/IOrder.h"
#include "Game/Entity/Order/Order.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Const/UnitConstData.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/WorldConst.h"
#include "Support/EffectUnitWorld.h"
#include "Support/FakeUnitAttributeSources.h"
#include "Support/RunAsSimulation.h"
#include "Support/SilentWorldEffects.h"

#include <gtest/gtest.h>

namespace
{
// A front-end viewer's effects: only where they run.
class ViewerEffects : public SilentWorldEffects
{
public:
    // Only a reference is kept, so the effect system must outlive this object.
    explicit ViewerEffects(EffectSystem& effects)
        : effects(effects)
    {
    }
    EffectSystem* GetEffectSystem() const override { return &effects; }

private:
    EffectSystem& effects;
};

// A seen test unit of the client world; every status record shows the test glow with the 3D
// sound, but the active hero's tower warning sounds flat.
class UnitEffectsTest : public EffectUnitWorld
{
protected:
    UnitEffectsTest()
    {
        UnitConstData& records = g_worldConst->unit;
        // All the records a test here can trigger get the same glow and sound. The tests therefore
        // tell markers apart by hook or by record address, not by effect name.
        for (UnitConstEffect* record :
             {&records.stunnedEffect, &records.silencedEffect, &records.rootedEffect, &records.fearedEffect,
              &records.movementHasteEffect, &records.movementSlowEffect, &records.healingReceivedReductionEffect,
              &records.isBeingRevealedEffect, &records.activePlayerHeroTowerAttackTargetEffect,
              &records.otherUnitTowerAttackTargetEffect})
        {
            record->effectId.SetName("Test_Glow");
            record->soundId.SetName("spawn_3d");
            record->attachPoint = MeshPointId::Invalid;
        }
        // Has to come after the loop, which has just given this record the 3D sound as well.
        records.activePlayerHeroTowerAttackTargetEffect.soundId.SetName("spawn_2d");
        // The unit is created last, once the shared records are filled in.
        unit = CreatePresentedUnit("Test_Plain");
        See(unit, true);
    }

    UnitEffects& Effects() const { return unit->IUnit()->effects; }
    const EntityEffectHook& Status(UnitStatusEffectType type) const { return Effects().StatusHook(type); }
    // The hook runs an effect that is not winding down.
    static bool Shows(const EntityEffectHook& hook)
    {
        // An effect that is winding down can still sit on the hook, so a non-null effect alone
        // does not mean the marker shows. The const_cast is there because IsCleaningUp is not a
        // const method.
        return hook.GetEffect() != nullptr && !const_cast<EntityEffectHook&>(hook).IsCleaningUp();
    }
    bool Shows(UnitStatusEffectType type) const { return Shows(Status(type)); }
    void Trait(UnitTrait trait, bool add)
    {
        // Changes to the client's units are made inside RunAsSimulation throughout these tests.
        RunAsSimulation(client, [&] {
            if (add)
                unit->IUnit()->traits.AddDynamicTrait(trait);
            else
                unit->IUnit()->traits.RemoveDynamicTrait(trait);
        });
    }
    void Recalculate() const
    {
        RunAsSimulation(client, [&] { unit->IUnit()->attributes.RecalculateModifierState(); });
    }
    // The test unit's skin wears the glow at its own basis.
    void AddFlair(Entity* wearer) const
    {
        // The flair is added to the skin's def, not to the unit's hooks. Callers must follow up
        // with OnSkinChanged before a flair hook can be expected, and a second call would add a
        // second flair.
        FlairEffectDef& flair = wearer->IUnit()->skins.GetCurrentSkinDef()->effects.flairDefs.PushBack();
        flair.effectId.SetName("Test_Glow");
        flair.attachPoint = MeshPointId::Invalid;
    }

    Entity* unit = nullptr;
};
} // namespace

TEST_F(UnitEffectsTest, AStunStartsOverASilenceThatDoesNotComeBackWhileBothLast)
{
    Trait(UnitTrait::Silenced, true);
    EXPECT_TRUE(Shows(UnitStatusEffectType::Silenced));
    EXPECT_TRUE(Effects().IsStatusOn(UnitStatusEffectType::Silenced));
    // Must stop the test when nothing played, since size() - 1 would wrap around on an empty list.
    ASSERT_FALSE(sounds.played.empty());
    EXPECT_STREQ(sounds.PlayedName(sounds.played.size() - 1), "spawn_3d");

    Trait(UnitTrait::Stunned, true);
    EXPECT_TRUE(Shows(UnitStatusEffectType::Stunned));
    EXPECT_FALSE(Shows(UnitStatusEffectType::Silenced));
    // IsStatusOn follows the trait, while Shows follows the marker. Under a stun the two differ
    // for the silence: the status is on, its marker is not.
    EXPECT_TRUE(Effects().IsStatusOn(UnitStatusEffectType::Silenced)) << "the silence still holds";

    // Another change while both traits last leaves the silence's marker wound down.
    RunAsSimulation(client, [&] { Effects().OnTraitsChanged(); });
    EXPECT_FALSE(Shows(UnitStatusEffectType::Silenced));
    EXPECT_TRUE(Shows(UnitStatusEffectType::Stunned));

    // Stun, silence and the reveal end: each marker winds down.
    Trait(UnitTrait::IsBeingRevealed, true);
    EXPECT_TRUE(Shows(UnitStatusEffectType::BeingRevealed));
    // The stun is taken away first, while the silence still holds. Only the state after all three
    // removals is checked.
    for (UnitTrait trait : {UnitTrait::Stunned, UnitTrait::Silenced, UnitTrait::IsBeingRevealed})
        Trait(trait, false);
    for (UnitStatusEffectType type :
         {UnitStatusEffectType::Stunned, UnitStatusEffectType::Silenced, UnitStatusEffectType::BeingRevealed})
    {
        EXPECT_FALSE(Shows(type)) << ToString(type);
        EXPECT_FALSE(Effects().IsStatusOn(type)) << ToString(type);
    }
    // Asserts are looked at once, at the end, so one raised by an earlier step also fails the test
    // here.
    EXPECT_TRUE(output.Asserts().empty()) << (output.Asserts().empty() ? "" : output.Asserts().front());
}

TEST_F(UnitEffectsTest, AHasteAndASlowTogetherShowTheSlowFirstAndTheHasteAtTheNextRecalculation)
{
    {
        // The inner scope limits the life of the modifiers: once it closes, the next recalculation
        // finds none of them.
        FakeUnitAttributeSources sources;
        sources.AddBuffModifier(unit, UnitFloatModifierType::MaxMovementSpeedSlowScalar, 0.3f);
        sources.AddBuffModifier(unit, UnitFloatModifierType::MaxMovementSpeedHasteScalar, 0.2f);
        // More than all healing taken away still counts as reduced.
        sources.AddBuffModifier(unit, UnitFloatModifierType::HealingReceivedReductionScalar, 1.5f);
        Recalculate();
        // When both start in the same recalculation, only the slow's marker appears. The haste's
        // follows in the second pass, with unchanged modifiers, and then both show together.
        EXPECT_TRUE(Shows(UnitStatusEffectType::MovementSlow));
        EXPECT_FALSE(Shows(UnitStatusEffectType::MovementHaste));
        EXPECT_TRUE(Shows(UnitStatusEffectType::HealingReceivedReduction));
        Recalculate();
        EXPECT_TRUE(Shows(UnitStatusEffectType::MovementSlow));
        EXPECT_TRUE(Shows(UnitStatusEffectType::MovementHaste));
    }
    // Without the buffs' modifiers every marker winds down.
    Recalculate();
    for (UnitStatusEffectType type : {UnitStatusEffectType::MovementSlow, UnitStatusEffectType::MovementHaste,
                                      UnitStatusEffectType::HealingReceivedReduction})
        EXPECT_FALSE(Shows(type)) << ToString(type);
    EXPECT_TRUE(output.Asserts().empty()) << (output.Asserts().empty() ? "" : output.Asserts().front());
}

TEST_F(UnitEffectsTest, ATowersAimShowsTheActiveHerosVariantWithItsWarningOnceAndAnotherUnitsVariant)
{
    Entity* other = CreatePresentedUnit("Test_Plain");
    See(other, true);
    Entity* tower = CreatePresentedUnit("Tower_Highmoor", -1, 1);
    // Makes the first unit the active player's hero, so the other one gets the variant for other
    // units.
    fake.heroUnit = unit;
    const UnitConstData& records = g_worldConst->unit;
    struct Case
    {
        Entity* target;
        const EffectId* effect;
        const char* warning;
    };
    // Both records name the same glow, so the effect's name could not tell the variants apart. The
    // cases keep the address of each record's effectId, and the hook's id is compared by pointer.
    for (const Case& each : {Case{unit, &records.activePlayerHeroTowerAttackTargetEffect.effectId, "spawn_2d"},
                             Case{other, &records.otherUnitTowerAttackTargetEffect.effectId, "spawn_3d"}})
    {
        SCOPED_TRACE(each.warning);
        // The tower's attack order refers to the target.
        Entity* order = nullptr;
        RunAsSimulation(client, [&] {
            OrderParams attack;
            attack.InitCommon(*tower, OrderSourceType::UnitAi);
            attack.orderType = OrderType::Attack;
            attack.targetEntity = each.target;
            attack.canMoveToGetInCastingRange = false;
            order = client.Entities().CreateOrder(attack, tower);
            order->IOrder()->Order()->LinkTargets();
        });
        // Sounds from setup and from the earlier case are already in the list, so the count before
        // the step is also the index of the sound to come.
        const size_t playedBefore = sounds.played.size();
        RunAsSimulation(client, [&] {
            // Run twice on purpose: the second pass sees the same aim and must neither restart the
            // marker nor repeat the warning.
            each.target->IUnit()->damage.ProcessPendingDamage();
            each.target->IUnit()->damage.ProcessPendingDamage();
        });
        const EntityEffectHook& hook =
            each.target->IUnit()->effects.StatusHook(UnitStatusEffectType::TowerAttackTarget);
        EXPECT_TRUE(Shows(hook));
        EXPECT_EQ(hook.GetEffectId(), each.effect);
        EXPECT_EQ(hook.GetSoundId(), nullptr) << "the marker itself is silent";
        // Also guards the next line, which reads the entry at playedBefore.
        ASSERT_EQ(sounds.played.size(), playedBefore + 1) << "the warning sounds once";
        EXPECT_STREQ(sounds.PlayedName(playedBefore), each.warning);
        // Both warnings go through PlaySound2d, even the one whose record names spawn_3d.
        EXPECT_EQ(sounds.calls.back(), "PlaySound2d");

        // The tower turns away: the marker winds down.
        RunAsSimulation(client, [&] {
            // The links are cleared while the order still exists, then the order is released. The
            // marker reacts when the target next runs ProcessPendingDamage, and the following case
            // starts with no order left from this one.
            order->IOrder()->Order()->ClearTargetLinks();
            client.Entities().ReleaseEntity(order);
            each.target->IUnit()->damage.ProcessPendingDamage();
        });
        EXPECT_FALSE(Shows(hook));
    }
    EXPECT_TRUE(output.Asserts().empty()) << (output.Asserts().empty() ? "" : output.Asserts().front());
}

TEST_F(UnitEffectsTest, EveryEffectWindsDownAtDeathAndTheFlairsComeBackAtRespawn)
{
    AddFlair(unit);
    RunAsSimulation(client, [&] { Effects().OnSkinChanged(); });
    // FlairHook(0) is read from here on, so the test must stop if there is no hook.
    ASSERT_EQ(Effects().FlairHookCount(), 1);
    EXPECT_TRUE(Shows(Effects().FlairHook(0)));
    Trait(UnitTrait::Rooted, true);
    EXPECT_TRUE(Shows(UnitStatusEffectType::Rooted));

    // The unit comes back as a hero does.
    RunAsSimulation(client, [&] {
        // The behavior is set before the death so that it already applies when the unit dies.
        unit->IUnit()->death.SetPostDeathBehavior(UnitPostDeathBehavior::RespawnExternally);
        unit->IUnit()->death.MakeDeadByType(DeathType::LifetimeExpired);
    });
    EXPECT_FALSE(Shows(Effects().FlairHook(0)));
    EXPECT_FALSE(Shows(UnitStatusEffectType::Rooted));

    RunAsSimulation(client, [&] { unit->IUnit()->death.RespawnInPlace(); });
    // The respawn alone starts the flair again, with no OnSkinChanged call in between.
    EXPECT_TRUE(Shows(Effects().FlairHook(0)));
    // A skin change starts the flair again on the hook it has.
    RunAsSimulation(client, [&] { Effects().OnSkinChanged(); });
    // Still one hook, not two: the skin change reuses it instead of adding another.
    EXPECT_EQ(Effects().FlairHookCount(), 1);
    EXPECT_TRUE(Shows(Effects().FlairHook(0)));
    EXPECT_TRUE(output.Asserts().empty()) << (output.Asserts().empty() ? "" : output.Asserts().front());
}

TEST_F(UnitEffectsTest, AProxyShowsItsFlairsAsSoonAsItsViewerHandsItsEffectsWithoutAnUpdate)
{
    Entity* proxy = Proxy("Test_Plain");
    // The proxy needs a current skin first, because AddFlair writes to that skin's def.
    proxy->IUnit()->skins.ApplyDefaultSkinToProxy();
    AddFlair(proxy);
    UnitEffects& worn = proxy->IUnit()->effects;
    worn.OnSkinChanged();
    ASSERT_EQ(worn.FlairHookCount(), 1);
    // The skin change sets up the hook at once, but without world effects there is nothing to run
    // the effect in.
    EXPECT_EQ(worn.FlairHook(0).GetEffect(), nullptr) << "no viewer yet";

    ViewerEffects viewer(effects);
    worn.SetWorldEffects(&viewer);
    EXPECT_TRUE(Shows(worn.FlairHook(0)));
    // The viewer is a local that dies at the end of the test, so the proxy must let go of it
    // first.
    worn.SetWorldEffects(nullptr);
    EXPECT_TRUE(output.Asserts().empty()) << (output.Asserts().empty() ? "" : output.Asserts().front());
}
