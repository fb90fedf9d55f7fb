#include "Game/UserInterface/CompositeBarPipDivisionData.h"

#include "Core/Archive/ArchiveFieldIo.h"

namespace
{
// Beyond these a value is a typing slip: a pip line wider than a screen, a pip taller than ten
// bars. A stride of 0 gives no pips.
constexpr float kMaxBarPipStride = 1.0e9f;
constexpr float kMaxBarPipHeightRatio = 10.0f;
constexpr int32_t kMaxBarMajorPipInterval = 1000000;
constexpr float kMaxBarPipLineWidth = 1024.0f;
} // namespace

template <typename Fields>
void CompositeBarPipDivisionData::Visit(Fields fields)
{
    fields.Bool("anchorToBottom", anchorToBottom);
    fields.Float("minorPipStride", minorPipStride, 0.0f, kMaxBarPipStride);
    fields.Float("minorPipHeightRatio", minorPipHeightRatio, 0.0f, kMaxBarPipHeightRatio);
    fields.Int("majorPipInterval", majorPipInterval, 0, kMaxBarMajorPipInterval);
    fields.Float("lineWidth", lineWidth, 0.0f, kMaxBarPipLineWidth);
    fields.Object("minorColors", minorColors);
    fields.Object("majorColors", majorColors);
}

DEFINE_READ_WRITE_THROUGH_VISIT(CompositeBarPipDivisionData)
