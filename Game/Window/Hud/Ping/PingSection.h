// One section of a ping wheel: the kind of ping it chooses ("pingType", by name), where its icon
// stands in the wheel and its two icons, the range of angles it covers (from its minimum, included,
// to its maximum, excluded; degrees clockwise on the screen from the wheel's compare direction)
// and the wheel's underlay while it is chosen.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/WindowLayout.h"
#include "Game/World/WorldEnums.h"

class PingSection : public Archivable
{
public:
    // "pingType", "iconLayout", "inactiveIcon", "activeIcon", "minAngleInDegrees",
    // "maxAngleInDegrees", "windowUnderlay".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool ContainsAngle(float degrees) const { return minAngleInDegrees <= degrees && degrees < maxAngleInDegrees; }

    WorldPingType pingType = WorldPingType::Invalid;
    WindowLayout iconLayout;
    BrushId inactiveIcon;
    BrushId activeIcon;
    float minAngleInDegrees = 0.0f;
    float maxAngleInDegrees = 0.0f;
    BrushId windowUnderlay;

private:
    template <typename Io>
    void Visit(Io& io);
};
