// A troll guards a bridge. Whoever kills it earns its side an ability and leaves a treasure on
// the ground beside the body, while a merchant appears at a second place. A hero carries the
// treasure as an item; dropping it puts it back on the ground. The side whose unit captures the
// merchant wins, whether or not it carries the treasure.
#pragma once

#include "Core/Math/Basis.h"
#include "Core/Math/Vector3.h"
#include "Game/Entity/Quest/QuestBehavior.h"

#include <cstdint>

class EntityDefId;
class MajorAlertDef;
class TrollBridgeTreasureQuestDef;

class TrollBridgeTreasureQuest : public QuestBehavior
{
public:
    // Before the start and after the cleanup the phase is -1.
    static constexpr int32_t kPhaseTroll = 0;
    static constexpr int32_t kPhaseTreasureOnGround = 1;
    static constexpr int32_t kPhaseTreasureCarried = 2;

    explicit TrollBridgeTreasureQuest(Entity* thisEntity);
    // A treasure or merchant still held is reported.
    ~TrollBridgeTreasureQuest() override;

    // "questPhase", "spawnPosition", "troll", "treasureUnit", "treasureItem", "dropOffBasis",
    // "dropOffUnit".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    void Start() override;
    // Whether the merchant has been captured.
    bool Update(float dt) override;
    void OnFinished() override {}
    void Cleanup() override;
    QuestInstructionStates GetInstructionStates() const override;
    void RenderStatusPanel(QuestStatusDrawing& panel, Painter& painter) const override;
    void RenderUnitQuestOverlay(QuestPaintContext& context, Entity& unit, float scale) const override;
    void RenderMinimap(QuestMiniMapMarkers& markers) const override;
    Entity* ObjectiveUnit() const override;
    const BrushId* ObjectiveSummaryIcon() const override;
    bool HasParticipantUI() const override { return true; }
    bool IsParticipant(int32_t playerIndex) const override;
    void OnUnitCreated(Entity& unit) override;
    void OnUnitKilled(Entity& killed, Entity* killer, Entity* killingPlayer, Entity* creditedPlayer) override;
    void OnUnitReleased(Entity& unit) override;
    void OnItemCreated(Entity& item) override;
    void OnItemReleased(Entity& item) override;
    void OnItemDroppedOff(Entity& item, Entity& unit) override;
    void OnUnitCaptured(Entity& captured, Entity& capturer, int32_t previousTeamIndex) override;
    void OnUnitDamaged(Entity* attacker, Entity& damaged) override;

    // The hero of the player who carries the treasure; null while nobody does.
    Entity* GetTreasureBearer() const;

    int32_t questPhase = -1;
    // On the ground under the troll's point.
    Vector3 spawnPosition;
    Entity* troll = nullptr;
    Entity* treasureUnit = nullptr;
    Entity* treasureItem = nullptr;
    // The merchant's point, on the ground.
    Basis dropOffBasis;
    Entity* dropOffUnit = nullptr;

private:
    const TrollBridgeTreasureQuestDef& Def() const;
    // A unit of the definition for the team at the quest's level; null without a world or proxy.
    Entity* CreateQuestUnit(const EntityDefId& defId, const Basis& basis, int32_t teamIndex, bool hasQuestOverlay);
    // Where the treasure lies when the troll dies at trollBasis.
    Basis TreasureBasis(const Basis& trollBasis) const;
    // The team of the bearer; -1 without a bearer.
    int32_t BearerTeamIndex() const;
    // Whether the world has a client whose active player sees the unit.
    bool IsSeenByActivePlayer(const Entity* unit) const;

    template <typename Io>
    void Visit(Io& io);
};
