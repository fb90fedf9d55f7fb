#include "Game/Render/MainViewFloatingTextData.h"

#include "Core/Archive/ArchiveFieldIo.h"

namespace
{
// Beyond these a value is a typing slip: a text living or waiting for more than a minute, fading
// or slowing down by more than a thousand a second, turning by more than a full circle.
constexpr float kMaxFloatingTextSeconds = 60.0f;
constexpr float kMaxFloatingTextRate = 1000.0f;
constexpr float kMaxFloatingTextAngle = 360.0f;
constexpr float kMaxFloatingTextValue = 1.0e9f;
} // namespace

template <typename Fields>
void MainViewFloatingTextData::Visit(Fields fields)
{
    fields.Bool("needsNumberValue", needsNumberValue);
    if (needsNumberValue)
        fields.Float("minValueThreshold", minValueThreshold, -kMaxFloatingTextValue, kMaxFloatingTextValue);
    fields.Float("throttleTime", throttleTime, 0.0f, kMaxFloatingTextSeconds);
    fields.Bool("resetDataIfAddedToSoon", resetDataIfAddedToSoon);
    fields.Object("font", font);
    fields.Field("stringFormat", stringFormat);
    fields.Object("initialSpeed", initialSpeed);
    fields.Vector2("initialTravelDirection", initialTravelDirection);
    fields.Enum("pathType", pathType);
    fields.Float("angleVariance", angleVariance, 0.0f, kMaxFloatingTextAngle);
    fields.Object("gravityAcceleration", gravityAcceleration);
    fields.Vector2("startPositionOffset", startPositionOffset);
    fields.Bool("treatStartPositionOffsetAsRandomRange", treatStartPositionOffsetAsRandomRange);
    fields.Float("duration", duration, 0.0f, kMaxFloatingTextSeconds);
    fields.Float("fadeOutRate", fadeOutRate, 0.0f, kMaxFloatingTextRate);
    fields.Float("fadeOutDuration", fadeOutDuration, 0.0f, kMaxFloatingTextSeconds);
    fields.Float("decelerationRate", decelerationRate, 0.0f, kMaxFloatingTextRate);
    fields.Float("decelerationDuration", decelerationDuration, 0.0f, kMaxFloatingTextSeconds);
}

DEFINE_READ_WRITE_THROUGH_VISIT(MainViewFloatingTextData)
