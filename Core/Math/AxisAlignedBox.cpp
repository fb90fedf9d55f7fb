#include "Core/Math/AxisAlignedBox.h"

#include "Core/Math/Circle.h"
#include "Core/Math/MathLib.h"

void AxisAlignedBox::Add(const Vector3& p)
{
    if (!isSet)
    {
        min = p;
        max = p;
        isSet = true;
        return;
    }
    min = Vector3(Min(min.x, p.x), Min(min.y, p.y), Min(min.z, p.z));
    max = Vector3(Max(max.x, p.x), Max(max.y, p.y), Max(max.z, p.z));
}

Circle AxisAlignedBox::BoundingCircle() const
{
    const Vector3 centre = Vector3::Divide(min + max, 2.0f);
    return Circle(centre, (max - centre).Length());
}
