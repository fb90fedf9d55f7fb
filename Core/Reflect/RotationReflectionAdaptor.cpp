#include "Core/Reflect/RotationReflectionAdaptor.h"

#include "Core/Reflect/ReflectionValueList.h"

RotationReflectionAdaptor::RotationReflectionAdaptor(Matrix33* rotation)
    : yaw(rotation, RotationAngleReflectionAdaptor::kYaw)
    , pitch(rotation, RotationAngleReflectionAdaptor::kPitch)
    , roll(rotation, RotationAngleReflectionAdaptor::kRoll)
{
}

void RotationReflectionAdaptor::AddValues(ReflectionValueList& list)
{
    list.AddObject("Yaw", "Matrix33", &yaw);
    list.AddObject("Pitch", "Matrix33", &pitch);
    list.AddObject("Roll", "Matrix33", &roll);
}
