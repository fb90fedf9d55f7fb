#include "Core/Reflect/RotationAngleReflectionAdaptor.h"

#include "Core/Math/Matrix33.h"
#include "Core/String/StringLib.h"
#include "Core/Type/Float.h"
#include "Core/Utility/Output.h"

namespace
{
// Slightly less than 180 / pi, and the reciprocal slightly more than pi / 180, as the editors have always used.
constexpr double kEditorDegreesPerRadian = 57.29577791868205;
constexpr double kEditorRadiansPerDegree = 0.017453293005625408;

// Yaw, pitch and roll as SetEulerAngles takes them (a, b, c); GetEulerAngles gives them as (a, c, b).
struct EulerAngles
{
    float yawPitchRoll[3];
};

EulerAngles GetAngles(const Matrix33& rotation)
{
    const Vector3 angles = rotation.GetEulerAngles();
    return EulerAngles{{angles.x, angles.z, angles.y}};
}

bool Parse(const char* s, FloatFormat format, float& value)
{
    return Float::FromString(format, s, value);
}
}

RotationAngleReflectionAdaptor::RotationAngleReflectionAdaptor(Matrix33* rotation, int32_t angle)
    : rotation(rotation)
    , angle(angle >= kYaw && angle <= kRoll ? angle : kYaw)
{
    ASSERT(angle >= kYaw && angle <= kRoll);
}

const char* RotationAngleReflectionAdaptor::ToString(char* out)
{
    const float radians = GetAngles(*rotation).yawPitchRoll[angle];
    const float degrees = static_cast<float>(static_cast<double>(radians) * kEditorDegreesPerRadian);
    StringCopy(out, kTextCapacity, Float::ToString(degrees, FloatFormat::Default));
    return out;
}

void RotationAngleReflectionAdaptor::FromString(const char* s)
{
    float degrees = 0.0f;
    if (!ASSERT_AS(Parse(s, FloatFormat::Default, degrees), "Parse(s, FloatFormat::Default)"))
        return;
    EulerAngles angles = GetAngles(*rotation);
    angles.yawPitchRoll[angle] = static_cast<float>(static_cast<double>(degrees) * kEditorRadiansPerDegree);
    rotation->SetEulerAngles(angles.yawPitchRoll[0], angles.yawPitchRoll[1], angles.yawPitchRoll[2]);
}
