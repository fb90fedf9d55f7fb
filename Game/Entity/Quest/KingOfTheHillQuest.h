// A guardian stands on a hill with watchers around it. Every tick the heroes on the hill are
// counted per side; a side alone on the hill scores at a rate that grows with its lead, and the
// first side to reach the threshold wins. Each hero on the hill earns gold and experience for its
// player, paid out in portions.
#pragma once

#include "Core/Math/Vector3.h"
#include "Core/Type/FixedArray.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Quest/KingOfTheHillPlayerState.h"
#include "Game/Entity/Quest/KingOfTheHillTeamState.h"
#include "Game/Entity/Quest/QuestBehavior.h"

#include <cstdint>

class EntityDefId;
class KingOfTheHillQuestDef;
class WorldPoint;

class KingOfTheHillQuest : public QuestBehavior
{
public:
    static constexpr int32_t kPlayerCount = 16;
    static constexpr int32_t kTeamCount = 2;

    explicit KingOfTheHillQuest(Entity* thisEntity);
    // Units still held are reported.
    ~KingOfTheHillQuest() override;

    // "hillPosition", "controllingTeamIndex", "isHillUncontested", "playerStateCount" (exactly
    // 16), the player states, "teamStateCount" (exactly 2), the team states, "valkryn",
    // "stoneEyes".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    void Start() override;
    // Whether a side has won.
    bool Update(float dt) override;
    void OnFinished() override;
    void Cleanup() override;
    QuestInstructionStates GetInstructionStates() const override;
    void RenderStatusPanel(QuestStatusDrawing& panel, Painter& painter) const override;
    void RenderMainViewOverlay(QuestPaintContext& context, Entity& hero, const Rect& area, float layoutScale,
                               float textScale) const override;
    void RenderMinimap(QuestMiniMapMarkers& markers) const override;
    bool HasParticipantUI() const override { return true; }
    bool IsParticipant(int32_t playerIndex) const override;
    QuestRewardItems GetRewardItems() const override;
    void OnUnitReleased(Entity& unit) override;

    // The hill's radius from the definition; 0 without a quest.
    float HillRadius() const;

    // Ground position of the hill point.
    Vector3 hillPosition;
    // The side with more heroes on the hill this tick; -1 when none or tied.
    int32_t controllingTeamIndex = -1;
    // The controlling side is alone on the hill.
    bool isHillUncontested = false;
    FixedArray<KingOfTheHillPlayerState, kPlayerCount> playerStates;
    FixedArray<KingOfTheHillTeamState, kTeamCount> teamStates;
    Entity* valkryn = nullptr;
    EntityList stoneEyes;

private:
    const KingOfTheHillQuestDef& Def() const;
    // A unit of no side at level 0 on the ground under the point, turned as the point is.
    Entity* CreateUnitAtPoint(const EntityDefId& defId, const WorldPoint& point) const;
    // Counts the side's heroes on the hill and pays their players what they earned.
    void UpdateTeam(int32_t teamIndex, float dt);
    void UpdatePlayer(Entity& player, int32_t teamIndex, float dt);
    // The side with more heroes on the hill and by how many it leads the other.
    void DecideControl(int32_t& lead);

    template <typename Io>
    void Visit(Io& io);
};
