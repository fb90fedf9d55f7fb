// The "render" section of the world constants: the main view's clear colour, how dead units
// dissolve and units change scale, how grass fades over heroes, revealed positions and the cursor,
// and how far above a unit's overlay its status bars stand.
#pragma once

#include "Core/Render/Color.h"
#include "Game/World/WorldConstData.h"

#include <cstdint>

class RenderConstData : public WorldConstData
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    Color clearColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    // Seconds.
    float deathDissolveTime = -1.0f;
    float scaleRate = -1.0f;
    float grassHeroMaxAlpha = -1.0f;
    float grassAlphaForRevealPosition = -1.0f;
    float grassAlphaForCursorOver = -1.0f;
    float grassAlphaLerpStartDistance = -1.0f;
    float grassRevealPositionOffset = -1.0f;
    // Pixels the status bars of heroes, and of other units, stand above their overlay anchor.
    int32_t heroStatusOffset = 0;
    int32_t nonHeroStatusOffset = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
