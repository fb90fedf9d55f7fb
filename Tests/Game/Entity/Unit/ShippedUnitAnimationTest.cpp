// The shipped skins' animators on the shipped meshes and animations: every drawn unit's skins name
// animations that load and carry an entry for each of the unit's abilities that animate, and a
// hero, a minion and a creep each idle, walk, attack, jump and die through their states, and a
// structure idles and dies through its own.
#include "Core/Render/Mesh/Mesh.h"
#include "Core/Render/Mesh/MeshAnimation.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Entity/Skin/ISkin.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitAnimator.h"
#include "Game/Entity/Unit/UnitAnimatorDef.h"
#include "Game/Entity/Unit/UnitEntityDef.h"
#include "Game/Entity/Unit/UnitEventPhysicsParams.h"
#include "Support/BasisUnit.h"
#include "Support/ClientAbilityUnitWorld.h"
#include "Support/MeshFileBytes.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedMeshSystems.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
// Runs on the client world with the shipped files copied into the mesh systems' folder, so units
// get real meshes and their animators can be stepped frame by frame.
class ShippedUnitAnimationTest : public ClientAbilityUnitWorld
{
protected:
    ShippedUnitAnimationTest()
    {
        // The shipped meshes and animations in the mesh systems' data folder.
        const std::string data = TestPaths::DataDir();
        for (const char* folder : {"Mesh", "MeshAnimation"})
        {
            // Copies under the same relative path, such as "Mesh/" plus the file name, in both
            // places. This has to be done before a test creates a unit, whose mesh is looked up
            // there.
            for (const auto& file : std::filesystem::directory_iterator(data + "/" + folder))
            {
                const std::string relative = std::string(folder) + "/" + file.path().filename().string();
                meshes.folder.Write(relative, MeshFileBytes::Shipped(relative));
            }
        }
        client.SetUnitRenderClock(&clock);
    }

    // Members are destroyed before the base class, so without this teardown the client's units
    // would outlive both the mesh systems and the clock whose address the client was given.
    ~ShippedUnitAnimationTest() override
    {
        // The meshes go before the mesh systems do.
        OutputCapture capture;
        client.TeardownState();
    }

    // Every group, move and ability entry of the resolved animator, with its context.
    template <typename Visit>
    static void ForEachGroup(const UnitAnimatorDef& animator, Visit visit)
    {
        // Group indices are the animation types themselves, which is what lets the index be cast
        // back to a name for the failure message.
        for (int32_t type = 0; type < kUnitAnimationTypeCount; ++type)
            visit(animator.resolved.groups[type], ToString(static_cast<UnitAnimationType>(type)));
        for (const UnitAnimationMoveDef& move : animator.resolved.moves.standardMoves)
            visit(move.sequenceGroup, "move");
        for (const UnitAbilityAnimationDef& entry : animator.resolved.abilities)
            visit(entry.standard, entry.abilityDefId.GetName());
    }

    // Names the animation in the primary blend slot, or gives an empty string when none plays. The
    // mesh is dereferenced unchecked, so a test asserts that the unit has one before it calls
    // this.
    std::string Playing(const Entity* unit) const
    {
        const MeshAnimation* animation = unit->IUnit()->mesh.GetMesh()->GetBlendState().primary.animation;
        return animation != nullptr ? animation->GetName() : "";
    }

    // A render frame of a tenth of a second after time, which it moves on.
    static void RenderFrame(UnitAnimator& animator, float& time)
    {
        // The time moves first, so the animator sees the end of the frame together with its length
        // of 0.1.
        time += 0.1f;
        animator.RenderUpdate(time, 0.1f, 1.0f);
    }

    void Kill(IUnit& part)
    {
        // The scope lasts to the end of the method, so the whole death runs inside it.
        World::RandModifiableScope simulating(client);
        part.death.MakeDeadByType(DeathType::LifetimeExpired);
    }

    ScopedMeshSystems meshes;
    TestClock clock;
};
} // namespace

TEST_F(ShippedUnitAnimationTest, EveryDrawnUnitsSkinsNameAnimationsThatLoadAndEveryAbilityThatAnimates)
{
    OutputCapture capture;
    int32_t animatedSkins = 0;
    for (int32_t index = 0; index < g_entityDefSystem->GetDefCount(); ++index)
    {
        const EntityDef* def = g_entityDefSystem->GetDef(index);
        // Definition slots can be null, and the type must be known to be Unit before the
        // static_cast below is valid.
        if (def == nullptr || def->entityType != EntityType::Unit)
            continue;
        const IUnitDef& unitDef = static_cast<const UnitEntityDef*>(def)->iUnitDef;
        for (const UnitSkinGroupDef& group : unitDef.skins.skinGroupDefs)
        {
            for (const EntityDefId& skinId : group._skins.ids)
            {
                SCOPED_TRACE(skinId.GetName());
                const Entity* skin = skinId.GetProxySkin();
                ASSERT_NE(skin, nullptr);
                const ISkinDef& skinDef = *skin->ISkin()->Def();
                // A skin without a mesh draws nothing and needs no animations.
                if (skinDef.mesh.meshId.IsEmpty())
                    continue;
                const UnitAnimatorDef& animator = skinDef.animator;
                // Validate returns nothing that is used here; what it reports lands in the capture
                // and fails the IsClean check at the end.
                animator.Validate(skinId.GetName());
                ForEachGroup(animator, [&](const UnitAnimationSequenceGroup& sequences, const char* context) {
                    for (const UnitAnimationSequence& sequence : sequences.sequences)
                        EXPECT_NE(sequence.animationId.GetMeshAnimation(), nullptr) << context;
                });
                for (const EntityDefId& ability : unitDef.abilities.abilities)
                {
                    const IAbilityDef* abilityDef = IAbilityDef::FromDef(ability.EntityDef());
                    ASSERT_NE(abilityDef, nullptr);
                    // Only abilities that declare animations need an entry, so others may be
                    // absent from the animator.
                    if (abilityDef->effectsDef.hasAnimations)
                    {
                        EXPECT_NE(animator.FindAbilityAnimations(ability), nullptr) << ability.GetName();
                    }
                }
                animatedSkins += animator.ResolvedGroup(UnitAnimationType::Idle).IsEmpty() ? 0 : 1;
            }
        }
    }
    // Guards against an empty pass: if no definitions or no idle groups were found, the loops
    // above would have nothing to fail on.
    EXPECT_GT(animatedSkins, 10);
    EXPECT_TRUE(capture.IsClean()) << (capture.Errors().empty() ? "" : capture.Errors()[0]);
}

TEST_F(ShippedUnitAnimationTest, AHeroAMinionAndACreepIdleWalkAttackJumpAndDie)
{
    for (const char* name : {"Hero_Marrowind", "Minion_Fenguard", "Creep_Bogwolf"})
    {
        SCOPED_TRACE(name);
        OutputCapture capture;
        Entity* unit = CreateUnit(client, name);
        IUnit& part = *unit->IUnit();
        UnitAnimator& animator = part.animator;
        ASSERT_NE(part.mesh.GetMesh(), nullptr);
        // Frame times start from the world's clock, not from 0, because the animator compares them
        // with times taken from the world.
        float time = client.GetTimeSeconds();
        const auto frame = [&] { RenderFrame(animator, time); };
        frame();
        EXPECT_EQ(animator.GetState(), UnitAnimatorState::Idle);
        EXPECT_EQ(Playing(unit), "FigureIdle");

        // The velocity is written straight into the physics state; no tick moves the unit. Full
        // base speed is enough for the animator to choose Move.
        part.movePhysics.State().velocity = Vector3(part.Def()->movePhysics.baseMaxSpeedLinear, 0.0f, 0.0f);
        frame();
        EXPECT_EQ(animator.GetState(), UnitAnimatorState::Move);
        EXPECT_EQ(Playing(unit), "FigureWalk");
        // The unit stands still again before the attack, so the following states are not reached
        // from a walk.
        part.movePhysics.State().velocity = Vector3();

        Entity* attack = part.abilities.AttackAbility();
        ASSERT_NE(attack, nullptr);
        animator.StartAbilityAnimation(attack);
        frame();
        EXPECT_EQ(animator.GetState(), UnitAnimatorState::Ability);
        EXPECT_EQ(Playing(unit), "FigureAttack");
        // The attack is stopped before the jump starts, so that it cannot hold the animator in the
        // Ability state.
        animator.StopAbilityAnimation(attack, false);

        // A jump needs all three of its sequences (Marrowind's leap, the escort's ascent).
        {
            World::RandModifiableScope simulating(client);
            const Vector3 landing = part.basis.Basis().position + Vector3(12.0f, 0.0f, 0.0f);
            // The jump is started under its own scope, which closes before any frame is drawn. The
            // landing point lies 12 units along x from where the unit stands.
            part.eventPhysics.Start(UnitEventPhysicsParams::Jump(unit, -1, 0.0f, 0.0f, landing, 6.0f, 2.0f,
                                                                 UnitEventPhysicsDisjoinType::Never));
        }
        ASSERT_TRUE(part.eventPhysics.IsActive());
        // The frames follow the jump from its start, which is the world's time, not the frames' so far.
        time = part.eventPhysics.State().startTime;
        // The last frame starts before this time but may end up to 0.1 after it. The state must
        // still be Jump there, since no world tick runs in the loop to end the jump.
        const float landed = time + part.eventPhysics.State().travelTime;
        std::vector<std::string> jumped;
        while (time < landed)
        {
            frame();
            EXPECT_EQ(animator.GetState(), UnitAnimatorState::Jump);
            // A name is recorded only when it differs from the one before, so frames playing Leap,
            // Leap, Fly, Land shrink to three entries. A sequence that came back would add a
            // fourth and fail.
            if (jumped.empty() || jumped.back() != Playing(unit))
                jumped.push_back(Playing(unit));
        }
        EXPECT_EQ(jumped, (std::vector<std::string>{"FigureJumpLeap", "FigureJumpFly", "FigureJumpLand"}));

        // No world tick has run since the jump began, so the next frame has to show Death and not
        // Jump.
        Kill(part);
        frame();
        EXPECT_EQ(animator.GetState(), UnitAnimatorState::Death);
        EXPECT_EQ(Playing(unit), "FigureDeath");
        EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
    }
}

TEST_F(ShippedUnitAnimationTest, AStructureIdlesAndSinksAsItDies)
{
    OutputCapture capture;
    // A structure follows the same path as the units above but has no walk, attack or jump to
    // check, so the frames go straight from idle to death.
    Entity* unit = CreateUnit(client, "Tower_Highmoor");
    IUnit& part = *unit->IUnit();
    UnitAnimator& animator = part.animator;
    ASSERT_NE(part.mesh.GetMesh(), nullptr);
    float time = client.GetTimeSeconds();
    const auto frame = [&] { RenderFrame(animator, time); };
    frame();
    EXPECT_EQ(animator.GetState(), UnitAnimatorState::Idle);
    EXPECT_EQ(Playing(unit), "StructureIdle");

    // One frame after the death is enough: the animator must switch state and animation in that
    // same update.
    Kill(part);
    frame();
    EXPECT_EQ(animator.GetState(), UnitAnimatorState::Death);
    EXPECT_EQ(Playing(unit), "StructureDeath");
    EXPECT_TRUE(capture.IsClean()) << (capture.Errors().empty() ? "" : capture.Errors()[0]);
}
