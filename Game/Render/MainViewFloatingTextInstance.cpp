/*
 * Gives a floating text its starting motion, archives it and sums it up for a checksum. Setup
 * stores the kind first, looks up that kind's data through it, and then draws direction, gravity,
 * speed and offset from a random stream. The offset comes last because an arc's offset takes its
 * signs from the finished velocity. Start time and opacity are left alone here; they are stamped
 * when the instance is added to the main view's list.
 */
#include "Game/Render/MainViewFloatingTextInstance.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/RandomStream.h"
#include "Core/Type/EnumNames.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityId.h"
#include "Game/Render/MainViewFloatingTextData.h"
#include "Game/World/WorldConst.h"

namespace
{
constexpr float kFloatingTextRadiansPerDegree = 0.017453293f;

// A start offset component drawn within [0, c) and given the sign asked for.
float FloatingTextOffsetComponent(RandomStream& stream, float c, bool isNegative)
{
    const float magnitude = stream.FloatInRange(0.0f, c);
    return isNegative ? -magnitude : magnitude;
}
} // namespace

void MainViewFloatingTextInstance::Setup(MainViewFloatingTextType newType, Entity* newSourceUnit, const char* newText)
{
    // The kind has to be stored before Data() is called, which picks the table entry by it.
    type = newType;
    sourceUnit = newSourceUnit;
    text = newText != nullptr ? newText : "";
    const MainViewFloatingTextData* data = Data();
    if (!ASSERT_AS(data != nullptr, "IsIndexValid(i)") ||
        !ASSERT_AS(g_randomStream != nullptr, "g_randomStream != NULL"))
        return;
    Setup(*data, *g_randomStream);
}

void MainViewFloatingTextInstance::Setup(const MainViewFloatingTextData& data, RandomStream& stream)
{
    Vector2 direction = data.initialTravelDirection;
    direction.Normalize();
    // Cleared first, so that an instance set up again on a straight path keeps no pull from an
    // earlier arc.
    gravityAcceleration = 0.0f;
    switch (data.pathType)
    {
    case MainViewFloatingTextPathType::Straight:
        break;
    case MainViewFloatingTextPathType::Arc:
        // A direction of no length has nothing to turn.
        if (IsEqual(direction.LengthSquared(), 1.0f))
            direction = stream.RotateUnitVector2(direction, data.angleVariance * kFloatingTextRadiansPerDegree);
        gravityAcceleration = data.gravityAcceleration.Random(stream);
        break;
    default:
        ASSERT_AS(false, "false");
        break;
    }
    // The draws come in a fixed order: an arc's turn and gravity, the speed, then x before y of
    // the offset. Reordering them gives other results from the same stream.
    velocity = direction * data.initialSpeed.Random(stream);
    screenSpaceOffset = data.startPositionOffset;
    if (!data.treatStartPositionOffsetAsRandomRange)
        return;
    const bool isArc = data.pathType == MainViewFloatingTextPathType::Arc;
    // An arc starts on the side it moves toward: with velocity.x at -30, an offset x of 20 and a
    // drawn magnitude of 12, the text starts at -12. A velocity component of 0 counts as positive.
    const bool isXNegative = isArc ? velocity.x < 0.0f : stream.NextFloat() > 0.5f;
    screenSpaceOffset.x = FloatingTextOffsetComponent(stream, data.startPositionOffset.x, isXNegative);
    const bool isYNegative = isArc ? velocity.y < 0.0f : stream.NextFloat() > 0.5f;
    screenSpaceOffset.y = FloatingTextOffsetComponent(stream, data.startPositionOffset.y, isYNegative);
}

template <typename Fields>
void MainViewFloatingTextInstance::Visit(Fields fields)
{
    fields.Enum("type", type);
    fields.String("text", text.GetBuffer(), kTextCapacity);
    // Written for inspection; a read keeps the unit the instance has.
    int32_t unitId = sourceUnit != nullptr ? sourceUnit->GetId() : kNoEntityId;
    fields.Int("sourceUnit", unitId);
    fields.Vector2("screenSpaceOffset", screenSpaceOffset);
    fields.Vector2("velocity", velocity);
    fields.Float("startTime", startTime);
    fields.Float("alpha", alpha);
    fields.Float("gravityAcceleration", gravityAcceleration);
}

DEFINE_READ_WRITE_THROUGH_VISIT(MainViewFloatingTextInstance)

void MainViewFloatingTextInstance::GetChecksum(int32_t& checksum) const
{
    // The text's characters one by one: the buffer past its end holds whatever a longer text left.
    uint32_t textSum = 0;
    const int32_t length = text.Length();
    // Weighting by position makes the order count: "ab" adds the terms of 97 and 196, "ba" those
    // of 98 and 194. The unsigned char cast keeps characters above 127 positive on every platform.
    for (int32_t i = 0; i < length; ++i)
        textSum += ComputeFletcher32(static_cast<int32_t>(static_cast<unsigned char>(text.GetBuffer()[i])) * (i + 1));
    const uint32_t sum = ComputeFletcher32(static_cast<int32_t>(type)) + textSum +
                         ComputeFletcher32(sourceUnit != nullptr ? sourceUnit->GetId() : kNoEntityId) +
                         ComputeFletcher32(screenSpaceOffset.x) + ComputeFletcher32(screenSpaceOffset.y) +
                         ComputeFletcher32(velocity.x) + ComputeFletcher32(velocity.y) + ComputeFletcher32(startTime) +
                         ComputeFletcher32(alpha) + ComputeFletcher32(gravityAcceleration);
    // Overwrites what the caller passed in rather than adding to it; the sum is unsigned, so
    // overflow simply wraps.
    checksum = static_cast<int32_t>(sum);
}

// The result points into the shared constants, so a change made through it reaches every instance
// of the kind.
MainViewFloatingTextData* MainViewFloatingTextInstance::Data() const
{
    const int32_t index = static_cast<int32_t>(type);
    if (g_worldConst == nullptr || !g_worldConst->userInterface.floatingTextDatas.IsIndexValid(index))
        return nullptr;
    return &g_worldConst->userInterface.floatingTextDatas[index];
}
