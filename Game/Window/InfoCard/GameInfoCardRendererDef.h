// Everything the info card looks like, read from the card's definition under "rendererDef": the
// underlay, margins and widths, gaps, icon sizes, the label format, the fonts, colour pairs and
// title styles by meaning, divider and range-separator brushes, and the definitions of the
// subject renderers. Lengths in layout pixels at the card's layout resolution; sizes, gaps and
// widths that would be negative are refused as they are read. Margins keep their sign.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Size.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Font/FontId.h"
#include "Core/String/StringId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Core/Window/WindowMargins.h"
#include "Game/Window/InfoCard/GameInfoCardAbilityRendererDef.h"
#include "Game/Window/InfoCard/GameInfoCardBuffRendererDef.h"
#include "Game/Window/InfoCard/GameInfoCardEnums.h"
#include "Game/Window/InfoCard/GameInfoCardFloatingMenuRendererDef.h"
#include "Game/Window/InfoCard/GameInfoCardHeroKitRendererDef.h"
#include "Game/Window/InfoCard/GameInfoCardHeroRendererDef.h"
#include "Game/Window/InfoCard/GameInfoCardInputMappingRendererDef.h"
#include "Game/Window/InfoCard/GameInfoCardItemRendererDef.h"
#include "Game/Window/InfoCard/GameInfoCardLastHitChallengeRendererDef.h"
#include "Game/Window/InfoCard/GameInfoCardQuestRendererDef.h"
#include "Game/Window/InfoCard/GameInfoCardTitleDef.h"
#include "Game/Window/InfoCard/GameInfoCardUnitRendererDef.h"
#include "Game/Window/InfoCard/GameInfoCardWorldActionValueRendererDef.h"
#include "Game/Window/InfoCard/GameInfoCardWorldStatisticRendererDef.h"
#include "Game/Window/InfoCard/TextColorPair.h"

#include <cstdint>

class GameInfoCardRendererDef : public Archivable
{
public:
    // The keys in the order of the members below.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    BrushId underlay;
    WindowMargins contentMargins;
    int32_t minLineWidth = 0;
    int32_t multiLineTextWidth = 0;
    int32_t sectionVerticalGap = 0;
    int32_t iconAndTextHorizontalGap = 0;
    int32_t iconAndIconHorizontalGap = 0;
    int32_t labelAndValueHorizontalGap = 0;
    Size iconSize;
    // Its one parameter is the label's text.
    StringId labelFormat;
    BrushId valueRangeSeperatorIcon;
    Size valueRangeSeperatorIconSize;
    BrushId dividerBrush;
    Size dividerSize;
    EnumIndexedArray<GameInfoCardTextFont, FontId, kGameInfoCardTextFontCount> fonts;
    EnumIndexedArray<GameInfoCardTextColor, TextColorPair, kGameInfoCardTextColorCount> colors;
    EnumIndexedArray<GameInfoCardTitleType, GameInfoCardTitleDef, kGameInfoCardTitleTypeCount> titleDefs;
    GameInfoCardFloatingMenuRendererDef floatingMenuRendererDef;
    GameInfoCardQuestRendererDef questRendererDef;
    GameInfoCardItemRendererDef itemRendererDef;
    GameInfoCardBuffRendererDef buffRendererDef;
    GameInfoCardWorldActionValueRendererDef worldActionValueRendererDef;
    GameInfoCardAbilityRendererDef abilityRendererDef;
    GameInfoCardUnitRendererDef unitRendererDef;
    GameInfoCardInputMappingRendererDef inputMappingRendererDef;
    GameInfoCardHeroKitRendererDef heroKitRendererDef;
    GameInfoCardHeroRendererDef heroRendererDef;
    GameInfoCardWorldStatisticRendererDef worldStatisticRendererDef;
    GameInfoCardLastHitChallengeRendererDef lastHitChallengeRendererDef;

private:
    template <typename Io>
    void Visit(Io& io);
};
