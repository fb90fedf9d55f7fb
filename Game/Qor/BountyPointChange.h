// One change of a player's bounty points that the host reports to the online service at the end
// of a match: how many points, for what, and the match type, hero strength or attack type, hero
// or quest it is for. Fields a change does not need stay empty, and its match type -1.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Game/Qor/Generated/QorEnums.h"

#include <cstdint>

class BountyPointChange : public Archivable
{
public:
    static constexpr int32_t kNameCapacity = 256;
    using Name = FixedString<kNameCapacity>;

    // "pointDelta", "pointType" (by name), "matchType", "heroStrengthType", "heroAttackType",
    // "heroName", "questName".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    int32_t pointDelta = 0;
    Qor::BountyPointType pointType = Qor::BountyPointType::Invalid;
    int32_t matchType = -1;
    Name heroStrengthType;
    Name heroAttackType;
    Name heroName;
    Name questName;
};
