/*
 * Archives the overlay settings shared by all heroes together with the layout sets, and hands out
 * the set for a hero's number of resources. Visit is written once for both directions; only the
 * layout sets need separate read and write helpers, chosen by overload.
 */
#include "Game/Render/MainViewHeroOverlayDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

namespace
{
// Beyond these a value is a typing slip: a pip line wider than a screen, a pip taller than ten
// bars. A stride of 0 is allowed: such a bar gets no pips.
constexpr float kMaxHeroPipHealthStride = 1.0e9f;
constexpr float kMaxHeroPipLineWidth = 1024.0f;
constexpr float kMaxHeroPipHeightRatio = 10.0f;
constexpr int32_t kMaxHeroMajorPipInterval = 1000000;
constexpr int32_t kMaxHeroPingIconOffset = 4096;

// The type of the fields argument selects this overload for a read and the next one for a write;
// both must use the same two labels, or written data could not be read back.
template <typename T, int32_t N>
void SpecificOverlayDatas(FieldReader fields, FixedArray<T, N>& array)
{
    ReadFixedArray(fields.archive, "specificOverlayDataCount", "overlayData", array);
}

template <typename T, int32_t N>
void SpecificOverlayDatas(FieldWriter fields, FixedArray<T, N>& array)
{
    WriteFixedArray(fields.archive, "specificOverlayDataCount", "overlayData", array);
}
} // namespace

template <typename Fields>
void MainViewHeroOverlayDef::Visit(Fields fields)
{
    SpecificOverlayDatas(fields, specificOverlayDatas);
    fields.Int("pingIconYOffset", pingIconYOffset, -kMaxHeroPingIconOffset, kMaxHeroPingIconOffset);
    fields.Object("playerNameOnlyLayout", playerNameOnlyLayout);
    fields.Field("playerNameFont", playerNameFont);
    fields.Field("barRemainingBrush", barRemainingBrush);
    fields.Field("laggedBarBrush", laggedBarBrush);
    fields.Field("lostBarBrush", lostBarBrush);
    fields.Field("levelFont", levelFont);
    fields.Field("targetHeroIcon", targetHeroIcon);
    fields.Float("minorPipHealthStride", minorPipHealthStride, 0.0f, kMaxHeroPipHealthStride);
    fields.Float("minorPipHeightRatio", minorPipHeightRatio, 0.0f, kMaxHeroPipHeightRatio);
    // Counted in minor pips: a stride of 100 with an interval of 5 means a major pip every 500 hit
    // points. 0 is within the bounds, so code that divides by the interval must check it first.
    fields.Int("majorPipInterval", majorPipInterval, 0, kMaxHeroMajorPipInterval);
    fields.Float("pipLineWidth", pipLineWidth, 0.0f, kMaxHeroPipLineWidth);
    fields.Color("minorPipColor", minorPipColor);
    fields.Color("majorPipColor", majorPipColor);
}

DEFINE_READ_WRITE_THROUGH_VISIT(MainViewHeroOverlayDef)

const MainViewHeroOverlayData* MainViewHeroOverlayDef::GetSpecificOverlayData(int32_t resourceTypeCount) const
{
    if (!ASSERT_AS(specificOverlayDatas.IsIndexValid(resourceTypeCount),
                   "specificOverlayDatas.IsIndexValid(resourceTypeCount)"))
        return nullptr;
    // The resource count is itself the index, so entry 0 is for heroes without resources. The set
    // stays owned by this definition.
    return &specificOverlayDatas[resourceTypeCount];
}
