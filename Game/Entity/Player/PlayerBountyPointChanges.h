// The bounty point changes a player earns in a match, which the host sends to the online service
// with the end-of-match report: a match win (with the strengths and attack type of the winning
// hero's definition) and every map event the player's side won. Kept on the host during the match only: not in
// the player's state nor in its checksum.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/DynamicVector.h"
#include "Game/ServiceRecords/BountyPointChange.h"

#include <cstdint>

class Entity;

class PlayerBountyPointChanges : public Archivable, public Checksummable
{
public:
    explicit PlayerBountyPointChanges(Entity* thisEntity);

    // "changeCount", then one "change" per record: the form the changes are sent in.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // For each record i: (pointDelta x (i + 1) + i) + (pointType x (i + 1) + i).
    void GetChecksum(int32_t& checksum) const override;

    // At game over, once (a second time is reported). A win of a match type other than -1 and 0
    // counts the match and, when the player has a hero, each strength of the hero's definition in
    // order and its attack type (an Invalid one is reported and adds nothing).
    void AddMatchWinChanges(bool won, int32_t matchType);
    // The player's side won the map event.
    void AddQuestWinChange(const Entity& quest);
    // The index of the first change of the type, -1 when none.
    int32_t FindFirstChangeIndexWithBountyPointType(Qor::BountyPointType type) const;

    const DynamicVector<Qor::BountyPointChange>& Changes() const { return changes; }

private:
    Qor::BountyPointChange& AddChange(Qor::BountyPointType type);

    Entity* thisEntity;
    DynamicVector<Qor::BountyPointChange> changes;

    template <typename Io>
    void Visit(Io& io);
};
