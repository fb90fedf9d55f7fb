// The status overlay the main view draws over heroes: three layout sets, for heroes whose
// abilities use no, one or two resources, and what all sets share: the ping icon offset, the
// name-only layout and font, the bar brushes, the level font, the target icon and the health pips
// (a minor pip every so many hit points, every so many minor pips a major one).
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Color.h"
#include "Core/Render/Font/FontId.h"
#include "Core/Type/FixedArray.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Render/MainViewHeroOverlayData.h"

#include <cstdint>

class MainViewHeroOverlayDef : public Archivable
{
public:
    static constexpr int32_t kSpecificOverlayDataCount = 3;

    // "specificOverlayDataCount" (exactly 3, else reported and nothing more read) with its
    // "overlayData", then the shared labels in their order.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The set for heroes with that many resources (0 to 2); null, reported, for another count.
    const MainViewHeroOverlayData* GetSpecificOverlayData(int32_t resourceTypeCount) const;

    FixedArray<MainViewHeroOverlayData, kSpecificOverlayDataCount> specificOverlayDatas;
    int32_t pingIconYOffset = 0;
    WindowLayout playerNameOnlyLayout;
    FontId playerNameFont;
    BrushId barRemainingBrush;
    BrushId laggedBarBrush;
    BrushId lostBarBrush;
    FontId levelFont;
    BrushId targetHeroIcon;
    // Hit points per minor pip.
    float minorPipHealthStride = 0.0f;
    // A minor pip's height as a share of the bar's.
    float minorPipHeightRatio = 0.0f;
    int32_t majorPipInterval = 0;
    float pipLineWidth = 0.0f;
    Color minorPipColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color majorPipColor = Color(1.0f, 1.0f, 1.0f, 1.0f);

private:
    template <typename Fields>
    void Visit(Fields fields);
};
