// How one kind of client alert behaves and looks: how often it may be raised, how long it lives,
// the sound it starts with and, when it shows on the minimap, its animation there and, optionally,
// the shrinking animation that draws the eye to it first. Part of the "userInterface" constants.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Size.h"
#include "Core/Render/Brush/BrushAnimationId.h"
#include "Core/Sound/SoundId.h"

class WorldClientAlertData : public Archivable
{
public:
    // Times beyond an hour are no alert timing but a typing slip.
    static constexpr float kMaxSeconds = 3600.0f;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Least game seconds between two accepted alerts of the kind.
    float throttleTime = 0.0f;
    // Game seconds an alert lives.
    float duration = 0.0f;
    SoundId startSound;
    bool isVisibleOnMiniMap = false;
    BrushAnimationId miniMapAnimation;
    Size miniMapSize;
    bool hasScalingAnimation = false;
    // Seconds in which the ring grows from initialScalingSize to miniMapSize; above 0 whenever
    // hasScalingAnimation is set.
    float scalingTime = 0.0f;
    Size initialScalingSize;
    BrushAnimationId scalingMiniMapAnimation;

private:
    template <typename Io>
    void Visit(Io& io);
};
