// The kill dragon quest's record in a quest definition: the dragon and its point, the pets heroes
// receive near their side's sanctuary and how many, the reward item and the instruction texts.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringId.h"
#include "Game/Entity/EntityDefId.h"

#include <cstdint>

class EntityDef;

class KillDragonQuestDef : public Archivable
{
public:
    static constexpr int32_t kNameCapacity = 256;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The dragon, the pet and the reward must name definitions; the requester is reported with any
    // that does not.
    void Validate(const EntityDef* requestingDef) const;

    StringId collectPetsInstruction;
    StringId killDragonInstruction;
    EntityDefId dragonDefId;
    FixedString<kNameCapacity> dragonSpawnPointName;
    EntityDefId heroPetDefId;
    // Pets of the quest a player holds at most.
    int32_t maxHeroPetCount = 0;
    // A hero this close to its side's sanctuary is topped up with pets.
    float petAssignmentRange = 0.0f;
    EntityDefId rewardItem;
    bool showObjectiveSummaryHealthAsPercentage = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
