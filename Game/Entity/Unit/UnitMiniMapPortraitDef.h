// One portrait of a unit's mini-map icon: the icon it shows while the unit's hit points are at or
// below a share of their maximum, either a still brush or an animation.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushAnimationId.h"
#include "Core/Render/Brush/BrushId.h"

class UnitMiniMapPortraitDef : public Archivable
{
public:
    // "maxHealthPercentageThreshold", "isAnimated", "icon" (into animatedIcon when isAnimated, else
    // into icon).
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Compared with the unit's current over maximum hit points, 0 to 1.
    float maxHealthPercentageThreshold = 0.0f;
    bool isAnimated = false;
    BrushId icon;
    BrushAnimationId animatedIcon;

private:
    template <typename Io>
    void Visit(Io& io);
};
