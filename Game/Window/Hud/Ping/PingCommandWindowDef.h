// A ping wheel's definition ("Hud-MainViewPingWindow", "Hud-MiniMapPingWindow"): the panel's keys,
// the wheel's size before the layout scale ("panelSize"), the radius about its centre that chooses
// nothing ("cancelRadius"), the direction its sections' angles are measured from
// ("compareAngleOffset", degrees, 0 to the right), the centre text's place, font and cancel text,
// the cancel icon's place and its two icons, the underlay while no section is chosen, and at most
// six sections ("pingSectionCount", "pingSection").
#pragma once

#include "Core/Math/Point.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"
#include "Core/Type/FixedVector.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Hud/Ping/PingSection.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

#include <cstdint>

class PingCommandWindowDef : public ScreenPanelDef
{
public:
    static constexpr int32_t kMaxSectionCount = 6;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    Point panelSize;
    int32_t cancelRadius = 0;
    float compareAngleOffset = 0.0f;
    WindowLayout textLayout;
    FontRef textFont;
    StringId cancelText;
    WindowLayout cancelIconLayout;
    BrushId inactiveCancelIcon;
    BrushId activeCancelIcon;
    BrushId defaultWindowUnderlay;
    FixedVector<PingSection, kMaxSectionCount> pingSections;

private:
    template <typename Io>
    void Visit(Io& io);
};
