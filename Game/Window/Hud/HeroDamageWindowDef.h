// The hero damage window's definition: its place ("layout"), the fade-out time its levels share
// ("fadeOutDuration") and the Low, Medium and High levels ("LowDamageData", "MediumDamageData",
// "HighDamageData").
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/FixedArray.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Hud/HeroDamageLevelData.h"

#include <cstdint>

class HeroDamageWindowDef : public Archivable
{
public:
    static constexpr int32_t kLevelCount = 3;

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("layout", layout);
        io.Float("fadeOutDuration", fadeOutDuration);
        io.Object("LowDamageData", levels[0]);
        io.Object("MediumDamageData", levels[1]);
        io.Object("HighDamageData", levels[2]);
    }

    WindowLayout layout;
    float fadeOutDuration = 0.0f;
    // Low, Medium, High.
    FixedArray<HeroDamageLevelData, kLevelCount> levels;
};
