// A side's escorts in the heaven escort quest, at most three running at once.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Quest/HeavenEscortDef.h"

#include <cstdint>

class HeavenEscortTeamDef : public Archivable
{
public:
    static constexpr int32_t kMaxEscortCount = 3;

    // "escortDefCount" (at most 3; a larger count is reported and reads none), each "escortDef".
    void Read(Archive& archive) override { ReadFixedVector(archive, "escortDefCount", "escortDef", escortDef); }
    void Write(Archive& archive) override { WriteFixedVector(archive, "escortDefCount", "escortDef", escortDef); }

    FixedVector<HeavenEscortDef, kMaxEscortCount> escortDef;
};
