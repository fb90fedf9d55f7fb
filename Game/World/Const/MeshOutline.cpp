#include "Game/World/Const/MeshOutline.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/MathLib.h"

namespace
{
// Beyond these a value is a typing slip: an outline wider than a screen, a pulse too fast to see.
constexpr float kMaxMeshOutlineWidth = 1024.0f;
constexpr float kMaxMeshOutlineSpeed = 1000.0f;
} // namespace

template <typename Fields>
void MeshOutline::Visit(Fields fields)
{
    fields.Float("minWidth", minWidth, 0.0f, kMaxMeshOutlineWidth);
    fields.Float("maxWidth", maxWidth, 0.0f, kMaxMeshOutlineWidth);
    fields.Float("speed", speed, -kMaxMeshOutlineSpeed, kMaxMeshOutlineSpeed);
}

DEFINE_READ_WRITE_THROUGH_VISIT(MeshOutline)

float MeshOutline::GetWidth(float time, float scale) const
{
    const float divisor = scale > 0.0f ? scale : 1.0f;
    const float least = minWidth / divisor;
    const float greatest = maxWidth / divisor;
    return least + (greatest - least) * (CMath::Sin(speed * time) + 1.0f) * 0.5f;
}
