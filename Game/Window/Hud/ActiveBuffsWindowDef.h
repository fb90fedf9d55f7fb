// An active buffs window's definition: its place in the parent ("layout"), how many of its 24
// icons may show ("maxVisibleBuffCount", 0 to 24), whether the positive buffs take the first icons
// ("arePositiveBuffsPrimary") and the look its icons share ("buffWindow").
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Hud/ActiveBuffWindowSharedDef.h"

#include <cstdint>

class ActiveBuffsWindowDef : public Archivable
{
public:
    static constexpr int32_t kIconCount = 24;

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("layout", layout);
        io.Int("maxVisibleBuffCount", maxVisibleBuffCount, 0, kIconCount);
        io.Bool("arePositiveBuffsPrimary", arePositiveBuffsPrimary);
        io.Object("buffWindow", buffWindow);
    }

    WindowLayout layout;
    int32_t maxVisibleBuffCount = 0;
    bool arePositiveBuffsPrimary = true;
    ActiveBuffWindowSharedDef buffWindow;
};
