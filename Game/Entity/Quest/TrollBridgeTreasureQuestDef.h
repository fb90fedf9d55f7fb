// The troll bridge treasure quest's record in a quest definition: the troll and where it stands,
// the treasure it leaves in both of its forms, the merchant the treasure is brought to and where
// it appears, the ability the troll's killers earn, the instruction texts, overlays, icons and
// major alerts.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector2.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringId.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertDef.h"

class EntityDef;

class TrollBridgeTreasureQuestDef : public Archivable
{
public:
    static constexpr int32_t kPointNameCapacity = 256;
    using PointName = FixedString<kPointNameCapacity>;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The troll, merchant and ability must name definitions; the requester is reported with any
    // that does not.
    void Validate(const EntityDef* requestingDef) const;

    StringId killTrollInstruction;
    StringId pickUpTreasureInstruction;
    StringId returnTreasureToMerchantInstruction;
    StringId killEnemyTreasureBearerInstruction;
    EntityDefId spawnUnitDefId;
    PointName spawnPointName;
    PointName dropOffPointName;
    EntityDefId dropOffUnitDefId;
    BrushId friendlyDropOffActiveOverlay;
    BrushId enemyDropOffActiveOverlay;
    BrushId dropOffInactiveOverlay;
    BrushId trollOverlay;
    BrushId treasureOverlay;
    BrushId friendlyTreasureBearerOverlay;
    BrushId enemyTreasureBearerOverlay;
    BrushId trollSummaryIcon;
    BrushId treasureSummaryIcon;
    BrushId friendlyTreasureBearerSummaryIcon;
    BrushId enemyTreasureBearerSummaryIcon;
    // In the troll's frame: x, then z.
    Vector2 treasureSpawnOffsetPosition;
    // Degrees.
    float treasureSpawnOffsetAngle = 0.0f;
    EntityDefId treasureItem;
    EntityDefId treasureUnit;
    EntityDefId killerTeamOnTrollDeathAbility;
    bool showObjectiveSummaryHealthAsPercentage = false;
    MajorAlertDef trollSpawnedAlert;
    MajorAlertDef treasureItemDroppedAlert;
    MajorAlertDef treasureItemPickedUpAlert;

private:
    template <typename Io>
    void Visit(Io& io);
};
