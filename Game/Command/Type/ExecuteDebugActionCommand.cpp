/*
 * Runs one debug action chosen by number, with a single set of fields shared by all actions. Visit
 * moves every field in a fixed order whatever the action is. Execute announces the action in the
 * match chat, resolves entityIds once into units and once into players, and then switches to the
 * helper for that action. Each helper reads just the fields it needs and does its own range
 * checks, because a field that one action ignores may hold anything.
 */
#include "Game/Command/Type/ExecuteDebugActionCommand.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Matrix33.h"
#include "Core/Type/EnumNames.h"
#include "Core/Utility/Output.h"
#include "Game/Command/Type/LevelRaise.h"
#include "Game/Entity/Ability/IncreaseAbilityLevelJob.h"
#include "Game/Entity/Damage/PendingDamage.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitSkinsDef.h"
#include "Game/World/DayNight/WorldDayNight.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldPlayers.h"
#include "Game/World/WorldTeams.h"
#include "Game/WorldClient/WorldClientMatchChat.h"
#include "Game/WorldClient/WorldClientRoles.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

namespace
{
constexpr float kQuickStartGold = 30000.0f;
constexpr float kTeleportUpHeight = 20.0f;
constexpr float kRadiansPerDegree = 0.017453293f;

// A world without a client has no chat to write to, so the text is dropped there.
void ShowInMatchChat(World& world, const char* text)
{
    if (world.GetWorldClient() != nullptr)
        world.GetWorldClient()->GetMatchChat().ShowMatchMessage(text);
}

// Each level is a separate gain, so that every level's steps (points, resources, buffs) run.
void RaiseToTopLevel(IUnit& unit)
{
    // The loop counts with its own variable, so it ends after at most kMaxLevel minus the starting
    // level raises, even if a raise had no effect. A unit already at the top gets none.
    for (int32_t level = unit.experience.Level(); level < UnitExperience::kMaxLevel; ++level)
        LevelRaise::ToNextLevel(unit);
}

// Spends the ability points the hero has, so it belongs after RaiseToTopLevel, which earns them.
void RaiseAbilitiesToTop(IUnit& hero)
{
    for (int32_t i = 0; i < hero.abilities.AbilityCount(); ++i)
    {
        // One job per ability. The abilities are taken in list order and each is raised as far as
        // its query allows before the next gets a turn, so earlier ones have first call on the
        // points.
        IncreaseAbilityLevelJob job(hero.abilities.AbilityAt(i));
        if (!job.IsJobValid())
            continue;
        // Each raise spends a point or reaches the top level, so the query refuses in the end.
        while (job.Query().CanIncrease())
            job.Execute();
    }
}

// The enum may hold a number read from an archive, so it is compared as an integer: 0 to
// kDamageTypeCount - 1 pass, while Invalid and anything beyond the list do not.
bool IsDamageTypeUsable(DamageType type)
{
    const int32_t value = static_cast<int32_t>(type);
    return value >= 0 && value < kDamageTypeCount;
}
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(ExecuteDebugActionCommand)

template <typename Io>
void ExecuteDebugActionCommand::Visit(Io& io)
{
    // The order of these calls is the order in the archive. Adding, removing or moving a field
    // changes the format for every action, not just the one that uses it.
    io.EnumNumber("action", action);
    io.LinkedList("entityIds", "entityIds", entityIds);
    io.Vector3("position", position, -kMaxCoordinate, kMaxCoordinate);
    io.Float("actionAmount", actionAmount, -FLT_MAX, FLT_MAX);
    io.LabelledValue("entityDefId", entityDefId);
    // The range limits one command to 100 spawned units, which also bounds the loop in SpawnUnits.
    io.Int("count", count, 0, kMaxSpawnCount);
    io.Int("spawnPlayerIndex", spawnPlayerIndex);
    io.Int("spawnTeamIndex", spawnTeamIndex);
    io.EnumNumber("aiType", aiType);
    io.Float("initialRotation", initialRotation, -kMaxRotationDegrees, kMaxRotationDegrees);
    io.Int("skinGroupIndex", skinGroupIndex);
    io.Int("questIndex", questIndex);
    io.Int("questLevel", questLevel);
    io.Int("winningTeamIndex", winningTeamIndex);
    io.EnumNumber("damageType", damageType);
    // An index that travels as a float, so it can arrive with a fraction. SetAbilityResource tests
    // it before converting.
    io.Float("resourceIndex", resourceIndex, -FLT_MAX, FLT_MAX);
    io.Object("debugWorldState", debugWorldState);
}

void ExecuteDebugActionCommand::Execute(World& world, int32_t playerIndex)
{
    if (world.GetWorldClient() != nullptr)
    {
        // The index is tested before it is used to look up a player. An index outside the seats,
        // such as -1, or an empty seat gives a line that starts with an empty name.
        const bool isSeat = playerIndex >= 0 && playerIndex < WorldPlayers::kMaxPlayerCount;
        const Entity* player = isSeat ? world.Players().GetPlayer(playerIndex) : nullptr;
        char line[Command::kTextCapacity];
        // snprintf cuts a long line to the buffer and still terminates it, so a long player name
        // cannot overrun the text.
        std::snprintf(line, sizeof(line), "%s executing debug action : %s",
                      player != nullptr ? player->IPlayer()->name.GetBuffer() : "", ::ToString(action));
        ShowInMatchChat(world, line);
    }
    // Ids that name nothing of the kind are passed over.
    const EntityList units = world.Entities().FindEntities(entityIds, EntityType::Unit);
    const EntityList players = world.Entities().FindEntities(entityIds, EntityType::Player);
    switch (action)
    {
    case ExecuteDebugActionType::Teleport:
        TeleportUnits(world, units);
        break;
    case ExecuteDebugActionType::DoDamage:
        DamageUnits(world, units);
        break;
    case ExecuteDebugActionType::RemoveBuffs:
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
            (*i)->IUnit()->buffs.ReleaseAllBuffs(false);
        break;
    case ExecuteDebugActionType::TeleportUp:
        TeleportUnitsUp(units);
        break;
    case ExecuteDebugActionType::IncreaseLevel:
        // One level per unit and command, in contrast to QuickStart, which climbs to the top.
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
            LevelRaise::ToNextLevel(*(*i)->IUnit());
        break;
    case ExecuteDebugActionType::SetAbilityResource:
        SetAbilityResource(units);
        break;
    case ExecuteDebugActionType::QuickStart:
        QuickStartPlayers(players);
        break;
    case ExecuteDebugActionType::AddAssets:
        for (EntityList::ConstIterator i = players.Begin(); i != players.End(); ++i)
            (*i)->IPlayer()->economy.AddAssets(EconomyReason::DebugCheatIncome, Assets(actionAmount));
        break;
    case ExecuteDebugActionType::SwitchHero:
        SwitchHeroes(players);
        break;
    case ExecuteDebugActionType::SwitchSkin:
        SwitchSkins(world, units);
        break;
    case ExecuteDebugActionType::TogglePlayerAi:
        TogglePlayersAi(world, players);
        break;
    case ExecuteDebugActionType::SpawnUnits:
        SpawnUnits(world);
        break;
    case ExecuteDebugActionType::StartQuest:
        StartQuest(world);
        break;
    case ExecuteDebugActionType::InsertNextQuest:
        InsertNextQuest(world);
        break;
    case ExecuteDebugActionType::FinishActiveQuest:
        FinishActiveQuest(world);
        break;
    case ExecuteDebugActionType::ForceDayNightTransition:
        world.DayNight().ForceDayNightTransition();
        break;
    case ExecuteDebugActionType::SyncDebugWorldState:
        // The received state takes the place of the world's debug state, so the sender must fill
        // in all of debugWorldState and not just the setting it wants to change.
        world.GetDebugWorldState().Assign(debugWorldState);
        break;
    default:
        // Reached by Invalid and by a number outside the list. A new action needs its own case
        // above or it ends here.
        ASSERT(false);
        break;
    }
}

// Works on a copy of each unit's basis, so only the height changes: a unit at y 3 is sent to y 23
// with the same x, z and orientation.
void ExecuteDebugActionCommand::TeleportUnitsUp(const EntityList& units) const
{
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        OUTPUT_PRINT("Teleporting unit: %s", (*i)->ToString().GetBuffer());
        Basis raised = (*i)->IUnit()->basis.Basis();
        raised.position.y += kTeleportUpHeight;
        (*i)->IUnit()->basis.TeleportTo(raised);
    }
}

void ExecuteDebugActionCommand::TeleportUnits(World& world, const EntityList& units) const
{
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        Entity* unit = *i;
        OUTPUT_PRINT("[%s] Teleporting unit: %s", world.GetName(), unit->ToString().GetBuffer());
        Basis moved = unit->IUnit()->basis.Basis();
        // Only the position is replaced, so each unit keeps its orientation. All of them are sent
        // to the same point.
        moved.position = position;
        // A unit that cuts the navigation mesh is reported and stays where it is.
        unit->IUnit()->basis.TeleportTo(moved);
    }
}

void ExecuteDebugActionCommand::DamageUnits(World& world, const EntityList& units) const
{
    // This check comes before the debug state is touched, so the early return has nothing to
    // restore.
    if (!IsDamageTypeUsable(damageType))
    {
        ASSERT_AS(false, "_damageInfo.damageType != DamageType::Invalid");
        return;
    }
    DebugWorldState& debugState = world.GetDebugWorldState();
    // The old value is remembered rather than assumed false, because the trait may already be
    // ignored through the debug state. The flag must stay on for the whole loop, and any new exit
    // between here and the end has to put it back.
    const bool wasIgnoringTrait = debugState.ignoreCannotBeDamagedTrait;
    debugState.ignoreCannotBeDamagedTrait = true;
    DamageInfo info;
    info.damageType = damageType;
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        Entity* unit = *i;
        // A fresh PendingDamage for each unit keeps one unit's result from carrying over to the
        // next. The damage type and amount are the same for all.
        PendingDamage damage;
        damage.SetDamage(info, actionAmount, world);
        unit->IUnit()->damage.ApplyDamageWithDodge(damage);
    }
    debugState.ignoreCannotBeDamagedTrait = wasIgnoringTrait;
}

void ExecuteDebugActionCommand::SetAbilityResource(const EntityList& units) const
{
    // A fraction or a value beyond any list names no resource; converting such a float to an
    // index would be undefined.
    if (!(resourceIndex >= 0.0f) || resourceIndex != std::floor(resourceIndex) ||
        resourceIndex >= static_cast<float>(UnitAbilitiesDef::kMaxResourceCount))
        return;
    // The conversion is exact by now: 2.0 gives slot 2, while 2.5 and the default -1 were turned
    // away. NaN was too, since it fails the >= comparison; that is why the test is written as a
    // negation.
    const int32_t slot = static_cast<int32_t>(resourceIndex);
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        Entity* unit = *i;
        UnitAbilities& abilities = unit->IUnit()->abilities;
        // The limit checked above is the largest any unit can have. Each unit may have fewer
        // resources, so its own count is checked too, and a unit without that slot is skipped. A
        // negative amount is set as 0.
        if (slot < abilities.Def().resources.Count())
            abilities.SetResourcePointsAtSlot(slot, std::max(actionAmount, 0.0f));
    }
}

void ExecuteDebugActionCommand::QuickStartPlayers(const EntityList& players) const
{
    for (EntityList::ConstIterator i = players.Begin(); i != players.End(); ++i)
    {
        Entity* player = *i;
        IPlayer& part = *player->IPlayer();
        // The gold is paid before the hero is looked up, so a player without a hero still gets it.
        // Each run of the command pays it again.
        part.economy.AddAssets(EconomyReason::DebugCheatIncome, Assets(kQuickStartGold));
        Entity* hero = part.avatar.Hero();
        if (hero == nullptr || hero->IUnit() == nullptr)
            continue;
        // Levels come first because they bring the points that the ability raises spend.
        RaiseToTopLevel(*hero->IUnit());
        RaiseAbilitiesToTop(*hero->IUnit());
    }
}

void ExecuteDebugActionCommand::SwitchSkins(World& world, const EntityList& units) const
{
    // First must not be asked of an empty list, so this test has to stay ahead of it.
    if (units.Begin() == units.End())
        return;
    // The first unit decides which definition is affected and whether the group index is valid.
    // Other units in the list have no influence, and units outside it change too when they share
    // the definition.
    const Entity* first = units.First();
    const UnitSkinsDef& skinsDef = first->IUnit()->skins.ThisDef();
    if (!skinsDef.skinGroupDefs.IsIndexValid(skinGroupIndex))
        return;
    const EntityDefIdList& groupSkins = skinsDef.skinGroupDefs[skinGroupIndex]._skins;
    const EntityList& all = world.Entities().Units();
    for (EntityList::ConstIterator i = all.Begin(); i != all.End(); ++i)
    {
        UnitSkins& skins = (*i)->IUnit()->skins;
        // A group with fewer skins than the first keeps a unit that wears a later one as it is.
        if ((*i)->Def() == first->Def() && groupSkins.ids.IsIndexValid(skins.SkinIndex()))
            skins.SetSkinGroupIndex(skinGroupIndex);
        // The game view refreshes the unit's buff effects for the new skin.
    }
}

void ExecuteDebugActionCommand::SwitchHeroes(const EntityList& players) const
{
    for (EntityList::ConstIterator i = players.Begin(); i != players.End(); ++i)
    {
        Entity* player = *i;
        PlayerAvatar& avatar = player->IPlayer()->avatar;
        // Only a player who already has a hero gets the new one; a player still without one is
        // left alone.
        if (avatar.Hero() != nullptr)
            avatar.SpawnHero(entityDefId, EntityDefId());
    }
}

void ExecuteDebugActionCommand::TogglePlayersAi(World& world, const EntityList& players) const
{
    for (EntityList::ConstIterator i = players.Begin(); i != players.End(); ++i)
    {
        Entity* player = *i;
        IPlayer& part = *player->IPlayer();
        // Each player is flipped from its own state, so a mixed selection stays mixed: one on and
        // one off become one off and one on.
        const bool enabled = !part.ai.IsHeroAiEnabled();
        part.ai.SetHeroAiEnabled(enabled);
        char line[Command::kTextCapacity];
        std::snprintf(line, sizeof(line), "player %d AI %s", part.playerIndex, enabled ? "enabled" : "disabled");
        ShowInMatchChat(world, line);
    }
}

void ExecuteDebugActionCommand::SpawnUnits(World& world) const
{
    // An invalid definition id leaves the proxy null, which the check below turns into no spawn at
    // all.
    Entity* proxy = entityDefId.IsValid() ? entityDefId.GetProxyUnit() : nullptr;
    // -1, the default of both fields, is accepted for player and team as no player and no team.
    const bool isPlayerValid = spawnPlayerIndex >= -1 && spawnPlayerIndex < WorldPlayers::kMaxPlayerCount;
    const bool isTeamValid = spawnTeamIndex >= -1 && spawnTeamIndex < WorldTeams::kMaxTeamCount;
    if (proxy == nullptr || !isPlayerValid || !isTeamValid)
        return;
    Matrix33 rotation;
    // The field is in degrees and the matrix takes radians: 90 becomes about 1.571. All units of
    // the command share this rotation and the same position.
    rotation.SetRotationY(initialRotation * kRadiansPerDegree);
    for (int32_t i = 0; i < count; ++i)
    {
        CreateUnitParams params(proxy, position, rotation);
        params.playerIndex = spawnPlayerIndex;
        params.teamIndex = spawnTeamIndex;
        // A full pool refuses every further unit as well.
        if (world.Entities().CreateUnit(params) == nullptr)
            break;
    }
}

void ExecuteDebugActionCommand::StartQuest(World& world) const
{
    const EntityDefIdList* available = world.GetScript() != nullptr ? world.GetScript()->GetAvailableQuests() : nullptr;
    // This also refuses the default questIndex of -1 and covers a world without a script.
    if (available == nullptr || !available->ids.IsIndexValid(questIndex))
        return;
    // A second running quest would never be finished or released.
    if (!ASSERT_AS(world.Quests().ActiveQuest() == NULL, "activeQuest == NULL"))
        return;
    Entity* quest = world.Quests().CreateQuest(available->ids[questIndex]);
    if (quest == nullptr)
        return;
    // The level is set between creation and start so that the quest starts with it. Values outside
    // the range are pulled in rather than refused: -5 becomes 0.
    quest->IQuest()->questLevel = std::clamp(questLevel, 0, WorldQuests::kMaxQuestLevel);
    world.StartQuest(quest);
}

// Does not care whether a quest is running, since it only places a quest in the sequence and
// starts nothing itself.
void ExecuteDebugActionCommand::InsertNextQuest(World& world) const
{
    const EntityDefIdList* available = world.GetScript() != nullptr ? world.GetScript()->GetAvailableQuests() : nullptr;
    if (available != nullptr && available->ids.IsIndexValid(questIndex))
        world.Quests().InsertNextQuest(available->ids[questIndex]);
}

void ExecuteDebugActionCommand::FinishActiveQuest(World& world) const
{
    Entity* quest = world.Quests().ActiveQuest();
    // -1 passes as a result without a winning team.
    if (quest == nullptr || winningTeamIndex < -1 || winningTeamIndex >= WorldTeams::kMaxTeamCount)
        return;
    // The winner must be stored before the call below, which finishes the quest and takes no
    // winner of its own.
    quest->IQuest()->winningTeamIndex = winningTeamIndex;
    world.Quests().FinishActiveQuest();
}
