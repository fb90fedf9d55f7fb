// What one kind of unit is worth in the last-hit challenge: the unit, its name and statistic icon
// on the score screens, and the points of a last hit on it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"
#include "Game/Entity/EntityDefId.h"

#include <cstdint>

class LastHitChallengeUnitData : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    EntityDefId unitDef;
    StringId unitName;
    BrushId statisticIcon;
    int32_t pointValue = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
