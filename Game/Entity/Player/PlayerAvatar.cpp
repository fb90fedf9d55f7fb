/*
 * Ties a player to its hero unit through spawning, replacement, death and revival. SpawnHero does
 * not set the link itself: creating the unit comes back through SetCreatedHero, and releasing the
 * old one through ReleaseHero, which also move the item abilities. Update revives a dead hero once
 * GetRespawnTimeRemaining reaches 0. The kill handlers keep the streaks and pass each new value to
 * the world's statistics. Whatever writes the hero or a streak must mark valuesSum, or the
 * checksum would answer from an outdated sum.
 */
#include "Game/Entity/Player/PlayerAvatar.h"

#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

PlayerAvatar::PlayerAvatar(Entity* thisEntity)
    : thisEntity(thisEntity)
{
}

PlayerAvatar::~PlayerAvatar()
{
    // ReleaseHero or ForgetRefusedHero must have cleared the link by now.
    ASSERT(hero == NULL);
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(PlayerAvatar)

template <typename Io>
void PlayerAvatar::Visit(Io& io)
{
    // References exist only inside a world state, whose registry resolves them.
    WorldEntities* entities = io.EntitiesIfAny();
    // Outside a world state the hero key is left out and the link keeps its value.
    if (entities != nullptr)
        io.EntityReference(*entities, "hero", &hero, EntityType::Unit);
    io.Int("killStreak", killStreak);
    io.Int("deathStreak", deathStreak);
    io.Int("heroMultiKill", heroMultiKill);
    io.Float("timeOfLastHeroKill", timeOfLastHeroKill);
    valuesSum.MarkChanged();
}

void PlayerAvatar::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(valuesSum.Get([this] {
        return EntityIdTerm(hero) + static_cast<uint32_t>(killStreak) + static_cast<uint32_t>(deathStreak) +
               static_cast<uint32_t>(heroMultiKill) + ComputeFletcher32(timeOfLastHeroKill);
    }));
}

World* PlayerAvatar::GetWorld() const
{
    return thisEntity->World();
}

int32_t PlayerAvatar::PlayerIndex() const
{
    return thisEntity->IPlayer()->playerIndex;
}

void PlayerAvatar::SpawnHero(const EntityDefId& heroDefId, const EntityDefId& skinDefId)
{
    World* world = GetWorld();
    if (!heroDefId.IsValid() || !ASSERT(world != NULL))
        return;
    Entity* proxy = heroDefId.GetProxyUnit();
    if (proxy == nullptr)
        return;
    Basis basis;
    float experience = 0.0f;
    int32_t glyphPoints = g_worldConst->hero.startingGlyphPoints;
    // Position, experience and glyph points have to be copied before the release below, because
    // the old unit is gone after it.
    if (hero == nullptr)
    {
        basis = GetSpawnBasis();
    }
    else
    {
        const IUnit& oldHero = *hero->IUnit();
        basis = oldHero.basis.Basis();
        experience = oldHero.experience.ExperiencePoints();
        glyphPoints = oldHero.experience.UnspentGlyphPoints();
        // Its release takes the item abilities from it (ReleaseHero).
        Entity* released = hero;
        // The local keeps the pointer for both calls, since ReleaseHero sets the member to null
        // during the release.
        world->Entities().PrepareUnitRelease(released);
        world->Entities().ReleaseEntity(released);
    }
    // The hero wears the group of its skin; a skin it does not list leaves the default group.
    const UnitSkinGroupDef* skinGroup =
        skinDefId.IsValid() ? UnitSkins::FindSkinGroupDef(proxy->IUnit()->Def()->skins, skinDefId) : nullptr;
    // SetCreatedHero refuses a new unit while a hero is still linked, so the old link must be gone
    // before the creation.
    ASSERT(hero == NULL);
    CreateUnitParams params(proxy, basis.position, basis.rotation);
    if (skinGroup != nullptr)
        params.skinGroupName.SetName(skinGroup->groupName.GetBuffer());
    params.playerIndex = PlayerIndex();
    params.isHero = true;
    // The unit does not come back by itself: Update revives it.
    params.postDeathBehavior = UnitPostDeathBehavior::RespawnExternally;
    world->Entities().CreateUnit(params);
    // Still null when the creation failed or did not reach SetCreatedHero.
    if (!ASSERT(hero != NULL))
        return;
    // Its creation gave it the item abilities (SetCreatedHero).
    SignalHeroChanged();
    UnitExperience& unitExperience = hero->IUnit()->experience;
    if (experience > 0.0f && unitExperience.CanAddExperiencePoints())
        unitExperience.AddExperiencePoints(experience, false, false);
    // Set after the experience, so the carried count stands whatever adding the experience did to
    // it.
    if (world->GetScript() != nullptr && world->GetScript()->AreGlyphsEnabled())
        unitExperience.SetUnspentGlyphPoints(glyphPoints);
}

void PlayerAvatar::SetCreatedHero(Entity* createdHero)
{
    // A second hero would leave the first one linked to nobody: the first one stays the hero.
    if (!ASSERT(hero == NULL))
        return;
    hero = createdHero;
    valuesSum.MarkChanged();
    thisEntity->IPlayer()->items.AttachItemAbilitiesToHero(hero);
}

void PlayerAvatar::ReleaseHero(Entity* releasedHero)
{
    // A mismatch is reported, but the link is cleared all the same.
    ASSERT_AS(releasedHero == hero, "hero == _hero");
    thisEntity->IPlayer()->items.DetachItemAbilitiesFromHero(releasedHero);
    hero = nullptr;
    valuesSum.MarkChanged();
    // Sent after the link is cleared, so a listener that asks for the hero finds none. On a hero
    // change a second signal follows from SpawnHero once the new hero stands.
    SignalHeroChanged();
}

void PlayerAvatar::Update()
{
    // The first two checks are needed beside the time: GetRespawnTimeRemaining also answers 0
    // without a hero and for a living one.
    if (hero == nullptr || !hero->IUnit()->death.IsDead() || GetRespawnTimeRemaining() > 0.0f)
        return;
    hero->IUnit()->death.MakeAliveAndRespawn(true, GetSpawnBasis());
    // The main view's camera turns to the revived hero of the client's active player here as
    // the main view joins.
}

float PlayerAvatar::GetRespawnTimeRemaining() const
{
    if (hero == nullptr || !hero->IUnit()->death.IsDead())
        return 0.0f;
    const World* world = GetWorld();
    const IUnit& unit = *hero->IUnit();
    float respawnTime = 0.0f;
    // With instant respawns, or without a script, the full time stays 0.
    if (!world->GetDebugWorldState().instantRespawnTimes && world->GetScript() != nullptr)
        respawnTime = world->GetScript()->PlayerRespawnTime(unit.experience.Level());
    const PerLevelUnitValueQuery rateQuery = unit.death.GetRespawnRateQuery();
    const float rate = rateQuery.ApplyCaps(rateQuery.CalculateUncappedValue());
    if (rate > 0.0f)
    {
        // The rate is the share taken off: 0.25 turns 40 seconds into 30. A rate above 1 would
        // turn a positive time negative, which is reported.
        respawnTime = (1.0f - rate) * respawnTime;
        ASSERT_AS(respawnTime >= 0.0f, "respawnTime >= 0.f");
    }
    // Up to here respawnTime is the full length of the wait; the death part turns it into what is
    // left.
    return unit.death.GetRespawnTimeRemaining(respawnTime);
}

Basis PlayerAvatar::GetSpawnBasis() const
{
    const World* world = GetWorld();
    if (!ASSERT_AS(world != nullptr && world->GetScript() != nullptr, "thisEntity->World()->script != NULL"))
        return Basis();
    return world->GetScript()->PlayerSpawnLocation(PlayerIndex());
}

const char* PlayerAvatar::GetHeroName() const
{
    if (hero == nullptr)
    {
        ASSERT(false);
        return "";
    }
    return hero->IUnit()->Def()->ui.name.GetText();
}

void PlayerAvatar::OnHeroKillOrDeath(bool isKill)
{
    // Without a hero or a seat the streaks stay as they are.
    if (hero == nullptr || PlayerIndex() == -1)
        return;
    WorldStatistics& statistics = GetWorld()->Statistics();
    valuesSum.MarkChanged();
    if (isKill)
    {
        // A kill ends the death streak and a death ends the kill streak: after three kills and a
        // death they read 0 and 1.
        ++killStreak;
        deathStreak = 0;
        statistics.RaisePlayerValue(WorldStatisticType::LargestKillStreak, PlayerIndex(),
                                    static_cast<float>(killStreak));
    }
    else
    {
        ++deathStreak;
        killStreak = 0;
        statistics.RaisePlayerValue(WorldStatisticType::LargestDeathStreak, PlayerIndex(),
                                    static_cast<float>(deathStreak));
    }
}

void PlayerAvatar::OnHeroKill(const Entity* killedUnit)
{
    if (PlayerIndex() == -1 || killedUnit == nullptr || killedUnit->IUnit() == nullptr ||
        !killedUnit->IUnit()->IsHero())
        return;
    const float now = GetWorld()->GetTimeSeconds();
    // The window runs from the previous hero kill, not from the first of the series. With a
    // threshold of 10 seconds, kills at 100, 108 and 117 count 1, 2, 3, and one at 128 starts
    // again at 1. A gap of exactly the threshold still counts. The first kill of a match gives 1
    // on either branch, as the count starts at 0.
    if (now <= timeOfLastHeroKill + g_worldConst->attack.multiKillTimeThreshold)
        ++heroMultiKill;
    else
        heroMultiKill = 1;
    timeOfLastHeroKill = now;
    valuesSum.MarkChanged();
    GetWorld()->Statistics().RaisePlayerValue(WorldStatisticType::LargestHeroMultiKill, PlayerIndex(),
                                              static_cast<float>(heroMultiKill));
}

void PlayerAvatar::SignalHeroChanged()
{
    World* world = GetWorld();
    // The signal check comes before GetWorldClient, so a world that sends no signals is never
    // asked for its client.
    if (world == nullptr || !world->ShouldSendGameSignals() ||
        world->GetWorldClient()->GetActivePlayer().PlayerIndex() != PlayerIndex())
        return;
    GameSignal signal(GameSignalType::ActivePlayerHeroChanged);
    signal.entity = thisEntity;
    SendGameSignal(signal);
}
