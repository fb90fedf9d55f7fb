// A unit's gaits, the standard ones and those it uses with alternate animations, each list in
// ascending order of its speed thresholds.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Unit/UnitAnimationMoveDef.h"

#include <cstdint>

class UnitAnimationMoves : public Archivable
{
public:
    static constexpr int32_t kMaxMoveCount = 6;
    using MoveList = FixedVector<UnitAnimationMoveDef, kMaxMoveCount>;

    // "standardMoveCount"/"move", "hasAlternates", and only when that is true
    // "alternateMoveCount"/"alternateMove"; a list longer than six is refused.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The gait for a unit moving at speed: from the alternate list when useAlternate and it has
    // entries, else the standard list; the first entry whose threshold is at most speed while the
    // next one's is above it, and the last entry once reached. Null for an empty list. Not owned.
    static const UnitAnimationMoveDef* SelectMove(const UnitAnimationMoves& moves, bool useAlternate, float speed);

    MoveList standardMoves;
    MoveList alternateMoves;

private:
    template <typename Io>
    void Visit(Io& io);
};
