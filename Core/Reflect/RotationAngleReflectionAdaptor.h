// One Euler angle of a rotation matrix (yaw, pitch or roll) as a composite
// value: shown in degrees and edited in degrees, written back into the matrix
// through its Euler angles with the other two angles kept.
#pragma once

#include "Core/Reflect/ReflectionAdaptor.h"

#include <cstdint>

struct Matrix33;

class RotationAngleReflectionAdaptor : public ReflectionAdaptor
{
public:
    // Which angle of the matrix the adaptor shows.
    static constexpr int32_t kYaw = 0;
    static constexpr int32_t kPitch = 1;
    static constexpr int32_t kRoll = 2;

    // angle: kYaw, kPitch or kRoll.
    RotationAngleReflectionAdaptor(Matrix33* rotation, int32_t angle);

    // The angle in degrees in the decimal float text.
    const char* ToString(char* out) override;
    // A decimal float text of degrees (asserted "Parse(s, FloatFormat::Default)"; another text changes nothing).
    void FromString(const char* text) override;

private:
    Matrix33* rotation;
    int32_t angle;
};
