// A dragon stands at its point and the side that kills it wins. While it lives, every hero near
// its side's sanctuary is given the quest's pets up to a number, to help fight it; the pets die
// with the quest.
#pragma once

#include "Core/Math/Vector3.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Quest/QuestBehavior.h"

#include <cstdint>

class KillDragonQuestDef;

class KillDragonQuest : public QuestBehavior
{
public:
    explicit KillDragonQuest(Entity* thisEntity);
    // A dragon or pets still held are reported.
    ~KillDragonQuest() override;

    // "dragonUnit", "dragonSpawnPosition", "heroPets".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    void Start() override;
    // Whether the dragon has fallen to a side; else tops up the pets of heroes near their
    // sanctuaries.
    bool Update(float dt) override;
    void OnFinished() override;
    void Cleanup() override;
    QuestInstructionStates GetInstructionStates() const override;
    void RenderStatusPanel(QuestStatusDrawing& panel, Painter& painter) const override;
    void RenderMinimap(QuestMiniMapMarkers& markers) const override;
    Entity* ObjectiveUnit() const override { return dragonUnit; }
    QuestRewardItems GetRewardItems() const override;
    void OnUnitKilled(Entity& killed, Entity* killer, Entity* killingPlayer, Entity* creditedPlayer) override;
    void OnUnitReleased(Entity& unit) override;
    void OnUnitDamaged(Entity* attacker, Entity& damaged) override;

    // The computer players' mission follows the dragon through this; null once it is dead.
    virtual Entity* GetDragonUnit() const { return dragonUnit; }

    Entity* dragonUnit = nullptr;
    // On the ground under the dragon's point.
    Vector3 dragonSpawnPosition;
    // The living pets the quest gave.
    EntityList heroPets;

private:
    const KillDragonQuestDef& Def() const;
    // Creates the pets the player's hero lacks, at the hero, for the hero's player and level.
    void AssignPets(Entity& player, Entity& hero);
    // The pets of the player that the quest gave, counted up to the most a player holds.
    int32_t CountQuestPets(const Entity& player) const;

    template <typename Io>
    void Visit(Io& io);
};
