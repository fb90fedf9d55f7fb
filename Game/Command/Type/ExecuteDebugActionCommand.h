// A debug action; the host runs it only while its debug commands are enabled. Its values come
// from a peer or a recording, so each is checked against its range before it is used: a value
// out of range does nothing.
#pragma once

#include "Core/Math/Vector3.h"
#include "Game/Command/Command.h"
#include "Game/Command/Type/ExecuteDebugActionType.h"
#include "Game/Entity/Damage/DamageEnums.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityIdList.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Unit/UnitAiEnums.h"
#include "Game/World/DebugWorldState.h"

#include <cstdint>

class ExecuteDebugActionCommand : public Command
{
public:
    static constexpr CommandId kCommandId = CommandId::ExecuteDebugAction;
    // The most units one command spawns: a test's crowd, far below what the unit pool holds.
    static constexpr int32_t kMaxSpawnCount = 100;
    // Ten turns either way.
    static constexpr float kMaxRotationDegrees = 3600.0f;

    ExecuteDebugActionCommand()
        : Command(kCommandId)
    {
    }
    ExecuteDebugActionCommand(const ExecuteDebugActionCommand&) = default;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void Execute(World& world, int32_t playerIndex) override;

    ExecuteDebugActionType action = ExecuteDebugActionType::Invalid;
    EntityIdList entityIds;
    Vector3 position;
    float actionAmount = 0.0f;
    EntityDefId entityDefId{EntityDefIdArchiveMode::ByIndex};
    int32_t count = 0;
    int32_t spawnPlayerIndex = -1;
    int32_t spawnTeamIndex = -1;
    UnitAiType aiType = UnitAiType::Invalid;
    float initialRotation = 0.0f;
    int32_t skinGroupIndex = 0;
    int32_t questIndex = -1;
    int32_t questLevel = 0;
    int32_t winningTeamIndex = -1;
    DamageType damageType = DamageType::Invalid;
    float resourceIndex = -1.0f;
    DebugWorldState debugWorldState;

private:
    // The actions on the units named by entityIds.
    void TeleportUnits(World& world, const EntityList& units) const;
    void TeleportUnitsUp(const EntityList& units) const;
    void DamageUnits(World& world, const EntityList& units) const;
    void SetAbilityResource(const EntityList& units) const;
    // Every unit of the world of the first unit's definition.
    void SwitchSkins(World& world, const EntityList& units) const;
    // The actions on the players named by entityIds.
    void QuickStartPlayers(const EntityList& players) const;
    void SwitchHeroes(const EntityList& players) const;
    void TogglePlayersAi(World& world, const EntityList& players) const;
    // The actions on the world.
    void SpawnUnits(World& world) const;
    void StartQuest(World& world) const;
    void InsertNextQuest(World& world) const;
    void FinishActiveQuest(World& world) const;

    template <typename Io>
    void Visit(Io& io);
};
