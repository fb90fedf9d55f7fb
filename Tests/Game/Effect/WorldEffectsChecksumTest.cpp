// A bot match on the shipped map, recorded by its host, played back on a client world twice: once
// plainly and once showing world effects as the client shows them each tick (bursts on the seen
// units and projectiles between them, of the shipped effects, started under a camera that follows a
// hero, their placements frozen as units leave). Both keep the host's checksum at every tick:
// nothing of the effects feeds back into the world. It plays a bounded opening of the match on
// three worlds: it runs in the optimised build.
#include "Core/Effect/EffectDefSystem.h"
#include "Core/Effect/EffectId.h"
#include "Core/Effect/EffectSystem.h"
#include "Game/Effect/PlayPointEffectParams.h"
#include "Game/Effect/PlayProjectileEffectParams.h"
#include "Game/Effect/WorldEffects.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityList.h"
#include "Support/HeadlessMatch.h"
#include "Support/PresentedReplay.h"
#include "Support/ScopedEffectCore.h"
#include "Support/ScopedMeshSystems.h"
#include "Support/ShippedHeroes.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace
{
constexpr const char* kWorldEffectsGameMode = "Highmoor_Skirmish";
constexpr int32_t kWorldEffectsSeed = 7;
// Past the first waves' spawn, so that minions fight under the camera as well as heroes.
constexpr int32_t kWorldEffectsTicks = 4000;
// Every so many ticks each seen unit gets a burst and throws a projectile at the next seen one.
constexpr int32_t kWorldEffectsRequestInterval = 50;

// What world actions would ask of the view for the units the camera sees.
void RequestEffects(WorldEffects& effects, const EntityList& visible, const EffectId& burst, const EffectId& flight)
{
    const WorldEffectClientVisibility everyone(WorldEffectClientVisibilityType::Everyone, -1);
    std::vector<Entity*> seen;
    for (Entity* unit : visible)
        seen.push_back(unit);
    const size_t count = seen.size();
    for (size_t i = 0; i < count; ++i)
    {
        PlayPointEffectParams point(&burst, nullptr, everyone);
        point.sourceEntity = seen[i];
        point.sourcePoint = UnitMeshPointGroupId::Target;
        point.sourceSpace = WorldEffectBasisSpace::Entity;
        effects.PlayPointEffect(point);
        if (count < 2)
            continue;
        PlayProjectileEffectParams projectile;
        projectile.travelEffect = &flight;
        projectile.hitEffect = &burst;
        projectile.clientVisibility = everyone;
        projectile.sourceEntity = seen[i];
        projectile.sourcePoint = UnitMeshPointGroupId::Target;
        projectile.sourceSpace = WorldEffectBasisSpace::Entity;
        projectile.targetEntity = seen[(i + 1) % count];
        projectile.targetPoint = UnitMeshPointGroupId::Target;
        projectile.travelTime = 0.6f;
        projectile.initialAngle = 0.3f;
        effects.PlayProjectileEffect(projectile);
    }
}
} // namespace

TEST(WorldEffectsChecksumTest, AClientWorldShowingWorldEffectsKeepsTheChecksumsOfOneThatDoesNot)
{
    PresentedHeadlessMatch match(PresentedHeadlessMatch::BotSeats(ShippedHeroNames()), kWorldEffectsSeed,
                                 kWorldEffectsGameMode);
    ASSERT_TRUE(match.RunHost(kWorldEffectsTicks, [](PresentedHeadlessMatch&, int32_t) {}));
    const PresentedHeadlessMatch::Difference plain = match.Replay();
    ASSERT_EQ(plain.tick, -1) << "the plain client parts from the host";
    match.ResetClient();

    ScopedMeshSystems systems;
    // The client world loads the shipped map, its units the shipped meshes, its effects the shipped ones.
    systems.folder.GetDataSystem().SetupFileSystem(TestPaths::DataDir());
    ScopedEffectCore core;
    EffectDefSystem registry;
    EffectDefSystem* previousRegistry = g_effectDefSystem;
    g_effectDefSystem = &registry;
    registry.Setup();
    EffectSystem effectSystem;
    effectSystem.Setup(nullptr, nullptr);
    const EffectId burst("Hit_Spark");
    const EffectId flight("Trailing_Projectile");

    int32_t mostProjectiles = 0;
    int32_t mostPoints = 0;
    int32_t startedEffects = 0;
    PresentedHeadlessMatch::Difference shown;
    {
        PresentedReplay replay(match);
        WorldEffects effects(&match.GetClient());
        effects.SetupPools(WorldEffects::kDefaultMaxEffectCount, WorldEffects::kDefaultMaxEffectCount);
        effects.SetEffectSystem(&effectSystem);
        effects.SetViewCamera(&replay.GetCamera());
        match.ClientWorld().SetWorldEffects(&effects);
        shown = replay.Run([&](int32_t tick) {
            if (tick % kWorldEffectsRequestInterval == 0)
                RequestEffects(effects, replay.GetEntities().GetVisibleUnits(), burst, flight);
            // As the client runs them: the world effects after the view, then the effect system.
            effects.Update();
            effectSystem.Update(PresentedReplay::kFrameSeconds);
            for (const PointEffect& point : effects.GetPointEffects())
                startedEffects += point.GetEffect() != nullptr ? 1 : 0;
            mostPoints = std::max(mostPoints, effects.GetPointEffects().Count());
            mostProjectiles = std::max(mostProjectiles, effects.GetProjectileEffects().Count());
        });
        effects.Clear();
        match.ClientWorld().SetWorldEffects(nullptr);
    }
    EXPECT_EQ(shown.tick, -1) << "the client showing effects parts from the host at this tick";
    EXPECT_GT(mostPoints, 10) << "bursts were shown";
    EXPECT_GT(mostProjectiles, 5) << "projectiles flew";
    EXPECT_GT(startedEffects, 0) << "effects started in view";
    effectSystem.Teardown();
    registry.UnloadAll();
    g_effectDefSystem = previousRegistry;
}
