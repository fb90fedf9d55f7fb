// Each side runs up to three escorts: a slow escort unit and a beacon at the escort's spawn point,
// and a destination drawn from its point group. A hero who picks the beacon up carries it; the
// escort unit follows the carrier and, once both stand at the destination close together, uses its
// destination ability there. The ability's completion, signalled by a trigger label, counts the
// escort, rewards the side and spawns a new escort in its place; the first side to complete the
// number needed wins. Dropping the beacon stops the escort unit.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Entity/Quest/HeavenEscortTeamState.h"
#include "Game/Entity/Quest/QuestBehavior.h"

#include <cstdint>

class HeavenEscortQuestDef;

class HeavenEscortQuest : public QuestBehavior
{
public:
    static constexpr int32_t kTeamCount = 2;

    explicit HeavenEscortQuest(Entity* thisEntity);

    // "teamStateCount" (exactly 2) and each "teamState".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    void Start() override;
    // Whether a side has won; else the carried escorts' units are steered.
    bool Update(float dt) override;
    void OnFinished() override {}
    void Cleanup() override;
    QuestInstructionStates GetInstructionStates() const override;
    void RenderStatusPanel(QuestStatusDrawing& panel, Painter& painter) const override;
    void RenderUnitQuestOverlay(QuestPaintContext& context, Entity& unit, float scale) const override;
    void RenderMinimap(QuestMiniMapMarkers& markers) const override;
    bool HasParticipantUI() const override { return true; }
    bool IsParticipant(int32_t playerIndex) const override;
    QuestRewardItems GetRewardItems() const override;
    void OnUnitReleased(Entity& unit) override;
    void OnItemReleased(Entity& item) override;
    void OnUnitPickUpFinished(Entity& hero, Entity* pickedUnit, Entity& item, bool isMore) override;
    void OnItemDroppedOff(Entity& item, Entity& unit) override;
    void OnTrigger(const char* label, Entity* target, const WorldActionParams& params, float value) override;

    // A new escort of the side's definition at the index: destination, escort unit and beacon.
    virtual void SpawnEscort(int32_t teamIndex, int32_t escortIndex);

    // The status panel's pips of a side: escorts completed, those under way with a carried
    // beacon, and the number needed.
    void GetEscortPips(int32_t teamIndex, int32_t& completed, int32_t& pending, int32_t& total) const;

    FixedArray<HeavenEscortTeamState, kTeamCount> teamState;

private:
    const HeavenEscortQuestDef& Def() const;
    // The escort unit's own ability for the destination; null when it has none.
    Entity* DestinationAbility(const Entity& escortUnit) const;
    // The escort unit follows its carrier.
    void SteerEscort(HeavenEscortState& escort, Entity& carrier);
    // The follow order in front of the escort unit's orders.
    void FollowCarrier(Entity& escortUnit, Entity& carrier);
    void CompleteEscort(int32_t teamIndex, int32_t escortIndex);
    // The world's draw of a destination in the group; -1 for a missing or empty group.
    int32_t DrawDestination(int32_t pointCount);

    template <typename Io>
    void Visit(Io& io);
};
