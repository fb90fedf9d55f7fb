/*
 * Ties the members of the card's definition to their archive keys in a single template, Visit,
 * from which the macro at the end makes both Read and Write, so the two directions cannot drift
 * apart in keys or order. Plain lengths and sizes pass through the VisitNonNegative helpers, while
 * nested records and the arrays indexed by enumeration go through Object under a key of their own.
 */
#include "Game/Window/InfoCard/GameInfoCardRendererDef.h"

#include "Game/Window/InfoCard/GameInfoCardDefFields.h"

template <typename Io>
void GameInfoCardRendererDef::Visit(Io& io)
{
    io.Field("underlay", underlay);
    // Goes through the plain Field, without the non-negative check, since a negative margin is
    // legal.
    io.Field("contentMargins", contentMargins);
    VisitNonNegativeInt(io, "minLineWidth", minLineWidth);
    VisitNonNegativeInt(io, "multiLineTextWidth", multiLineTextWidth);
    VisitNonNegativeInt(io, "sectionVerticalGap", sectionVerticalGap);
    VisitNonNegativeInt(io, "iconAndTextHorizontalGap", iconAndTextHorizontalGap);
    VisitNonNegativeInt(io, "iconAndIconHorizontalGap", iconAndIconHorizontalGap);
    VisitNonNegativeInt(io, "labelAndValueHorizontalGap", labelAndValueHorizontalGap);
    VisitNonNegativeSize(io, "iconSize", iconSize);
    io.Field("labelFormat", labelFormat);
    // The key has to match the definition data letter for letter, spelling included, so renaming
    // it means changing the data as well.
    io.Field("valueRangeSeperatorIcon", valueRangeSeperatorIcon);
    VisitNonNegativeSize(io, "valueRangeSeperatorIconSize", valueRangeSeperatorIconSize);
    io.Field("dividerBrush", dividerBrush);
    VisitNonNegativeSize(io, "dividerSize", dividerSize);
    io.Object("fonts", fonts);
    io.Object("colors", colors);
    io.Object("titleDefs", titleDefs);
    // The other subjects' records join between these under their own keys as their cards come.
    io.Object("floatingMenuRendererDef", floatingMenuRendererDef);
    io.Object("questRendererDef", questRendererDef);
    io.Object("itemRendererDef", itemRendererDef);
    io.Object("buffRendererDef", buffRendererDef);
    io.Object("worldActionValueRendererDef", worldActionValueRendererDef);
    io.Object("abilityRendererDef", abilityRendererDef);
    io.Object("unitRendererDef", unitRendererDef);
    io.Object("inputMappingRendererDef", inputMappingRendererDef);
    io.Object("heroKitRendererDef", heroKitRendererDef);
    io.Object("heroRendererDef", heroRendererDef);
    io.Object("worldStatisticRendererDef", worldStatisticRendererDef);
    io.Object("lastHitChallengeRendererDef", lastHitChallengeRendererDef);
}

// Has to stay in this file, after the template: Visit's body is visible only here, so its
// instantiations must be made here.
DEFINE_READ_WRITE_THROUGH_VISIT(GameInfoCardRendererDef)
