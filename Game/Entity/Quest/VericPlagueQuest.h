// Waves of verics appear at the points of a group, in a shuffled order drawn again each time every
// point has had its wave. A veric killed for a player yields pelts to that player's hero; the
// first side whose players together hold the winning number of pelts when a pick-up completes
// wins.
#pragma once

#include "Core/Math/Vector3.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Quest/QuestBehavior.h"
#include "Game/Entity/Quest/QuestItemUnitWatcher.h"

#include <cstdint>

class VericPlagueQuestDef;

class VericPlagueQuest : public QuestBehavior
{
public:
    static constexpr int32_t kMaxSpawnPositionCount = 2;
    using Positions = FixedVector<Vector3, kMaxSpawnPositionCount>;

    explicit VericPlagueQuest(Entity* thisEntity);
    // Verics or pelts still held are reported.
    ~VericPlagueQuest() override;

    // "spawnPositionCount", the positions, "nextSpawnPositionIndex", "minimapPositionCount", the
    // positions, "aliveVerics", "timeOfLastSpawn", "peltWatcher".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    void Start() override;
    // Whether a side has won; else the next wave when it is due.
    bool Update(float dt) override;
    void OnFinished() override;
    void Cleanup() override;
    QuestInstructionStates GetInstructionStates() const override;
    void RenderStatusPanel(QuestStatusDrawing& panel, Painter& painter) const override;
    void RenderMainViewOverlay(QuestPaintContext& context, Entity& hero, const Rect& area, float layoutScale,
                               float textScale) const override;
    void RenderMinimap(QuestMiniMapMarkers& markers) const override;
    bool HasTeamSummaryValues() const override { return true; }
    void TeamSummaryValueText(ValueText& text, int32_t teamIndex) const override;
    bool HasPerPlayerValues() const override { return true; }
    int32_t PerPlayerValue(int32_t playerIndex) const override;
    void PerPlayerValueText(ValueText& text, int32_t playerIndex) const override { CountText(text, playerIndex); }
    const BrushId* PerPlayerValueIcon() const override;
    bool HasParticipantUI() const override { return true; }
    bool IsParticipant(int32_t playerIndex) const override;
    QuestRewardItems GetRewardItems() const override;
    void OnUnitCreated(Entity& unit) override;
    void OnUnitKilled(Entity& killed, Entity* killer, Entity* killingPlayer, Entity* creditedPlayer) override;
    void OnUnitReleased(Entity& unit) override;
    void OnItemCreated(Entity& item) override;
    void OnItemReleased(Entity& item) override;
    void OnUnitPickUpFinished(Entity& hero, Entity* pickedUnit, Entity& item, bool isMore) override;

    // The pelts the players seated in the team hold together.
    int32_t TeamPeltCount(int32_t teamIndex) const;

    // In their current shuffled order.
    Positions spawnPositions;
    int32_t nextSpawnPositionIndex = 0;
    // Where a wave has appeared, for the minimap.
    Positions minimapPositions;
    EntityList aliveVerics;
    // World seconds.
    float timeOfLastSpawn = 0.0f;
    QuestItemUnitWatcher peltWatcher;

private:
    const VericPlagueQuestDef& Def() const;
    // A new order of the spawn positions from the world's random stream.
    void ShuffleSpawnPositions();
    void SpawnWave();
    // Creates the wave's verics at position until the living ones reach the most allowed; whether
    // any appeared.
    bool CreateVerics(const Vector3& position);

    template <typename Io>
    void Visit(Io& io);
};
