// The backdrop behind the bars over a unit that is not a hero, for one kind of health bar: its size
// with a health bar alone, with one resource bar and with a lifetime bar alone, its underlay and
// the outline around it, coloured by the unit's relation to the local player.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Entity/Unit/UnitEnums.h"

#include <cstdint>

class UnitStatusBackdropData : public Archivable
{
public:
    // "healthSize", "healthAndOneResourceSize", "lifeTimeOnlySize", "lifeTimeHeightAdjust",
    // "underlay", "outlineLayout", "outlineUnderlays".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    Point healthSize;
    Point healthAndOneResourceSize;
    Point lifeTimeOnlySize;
    int32_t lifeTimeHeightAdjust = 0;
    BrushId underlay;
    WindowLayout outlineLayout;
    EnumIndexedArray<UnitTeamType, BrushId, kUnitTeamTypeCount> outlineUnderlays;

private:
    template <typename Io>
    void Visit(Io& io);
};
