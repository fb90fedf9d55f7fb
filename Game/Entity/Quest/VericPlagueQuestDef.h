// The veric plague quest's record in a quest definition: the monsters of a wave, the point group
// where the waves appear, how often and how many may live, the pelt counts that win and that make
// a participant, the pelt in both of its forms, the reward item and the HUD's texts and brushes.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringId.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Quest/VericDef.h"
#include "Game/Entity/Quest/VericPlagueOverlayDef.h"

#include <cstdint>

class EntityDef;

class VericPlagueQuestDef : public Archivable
{
public:
    static constexpr int32_t kMaxVericDefCount = 2;
    static constexpr int32_t kNameCapacity = 256;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Every monster and the reward must name definitions, and the counts must not be negative;
    // the requester is reported with any that fails.
    void Validate(const EntityDef* requestingDef) const;

    StringId killVericsInstruction;
    StringId killEnemyHeroesInstruction;
    FixedVector<VericDef, kMaxVericDefCount> vericDefs;
    FixedString<kNameCapacity> spawnPointGroupName;
    // Seconds from one wave to the next.
    float timeBetweenSpawns = 0.0f;
    // A wave stops adding monsters when this many live.
    int32_t maxAliveVericCount = 0;
    int32_t victoryThresholdPelts = 0;
    int32_t participantThresholdPelts = 0;
    BrushId spawnOverlay;
    EntityDefId rewardItem;
    BrushId perPlayerValueIcon;
    VericPlagueOverlayDef mainViewOverlay;
    EntityDefId peltUnit;
    EntityDefId peltItem;
    StringId teamSummaryValueFormat;

private:
    template <typename Io>
    void Visit(Io& io);
};
