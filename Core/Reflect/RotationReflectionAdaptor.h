// A rotation matrix as a composite value whose parts are its yaw, pitch and
// roll, each an angle composite of its own in degrees.
#pragma once

#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/Reflect/RotationAngleReflectionAdaptor.h"

struct Matrix33;

class RotationReflectionAdaptor : public ReflectionAdaptor
{
public:
    explicit RotationReflectionAdaptor(Matrix33* rotation);

    // "Yaw", "Pitch" and "Roll" in the group "Matrix33", added with AddObject.
    void AddValues(ReflectionValueList& list) override;

private:
    RotationAngleReflectionAdaptor yaw;
    RotationAngleReflectionAdaptor pitch;
    RotationAngleReflectionAdaptor roll;
};
