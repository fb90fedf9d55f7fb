// How one kind of floating text (a damage number, a heal, a miss, a reward) looks and moves: its
// number threshold and accumulation, its font and text, its start speed and direction along a
// straight or arcing path, where it starts, and how long it lives, fades and slows down.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/FloatRange.h"
#include "Core/Math/Vector2.h"
#include "Core/String/StringId.h"
#include "Core/Window/FontRef.h"
#include "Game/Render/MainViewFloatingTextEnums.h"

class MainViewFloatingTextData : public Archivable
{
public:
    // The labels in their order; "minValueThreshold" only with "needsNumberValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool needsNumberValue = false;
    // The smallest value shown.
    float minValueThreshold = 0.0f;
    // Seconds during which new values of the kind add up.
    float throttleTime = 0.0f;
    bool resetDataIfAddedToSoon = false;
    FontRef font;
    StringId stringFormat;
    // Screen units per second.
    FloatRange initialSpeed;
    // Screen space, y up; normalised before use.
    Vector2 initialTravelDirection;
    MainViewFloatingTextPathType pathType = MainViewFloatingTextPathType::Invalid;
    // An arcing path's: degrees the direction turns at random, and the downward acceleration.
    float angleVariance = 0.0f;
    FloatRange gravityAcceleration;
    // Screen space, y up.
    Vector2 startPositionOffset;
    bool treatStartPositionOffsetAsRandomRange = false;
    // Seconds.
    float duration = 0.0f;
    // Alpha per second.
    float fadeOutRate = 0.0f;
    float fadeOutDuration = 0.0f;
    // Speed per second.
    float decelerationRate = 0.0f;
    float decelerationDuration = 0.0f;

private:
    template <typename Fields>
    void Visit(Fields fields);
};
