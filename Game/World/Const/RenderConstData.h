// The "render" section of the world constants: the main view's clear colour, how dead units
// dissolve and units change scale, and how grass fades over heroes, revealed positions and the
// cursor.
#pragma once

#include "Core/Render/Color.h"
#include "Game/World/WorldConstData.h"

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
};
