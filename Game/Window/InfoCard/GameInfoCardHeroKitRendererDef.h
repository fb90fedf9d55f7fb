// The hero kit card's part of the card definition ("heroKitRendererDef"): the whole kit's title
// (one parameter: the page number), the gear and attribute points cards' titles, labels and value
// formats (two parameters: the points used and the maximum), the paragraphs shown while a
// player's maximum is below the game's, the low-level player's extra points, and the kit's quick
// icon. "heroKitTitleWithNoPageIndex" is read and kept for the kit pages; no card draws it. All
// empty until read.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/StringId.h"
#include "Game/UserInterface/HeroKitAttributeBarsRenderData.h"

class GameInfoCardHeroKitRendererDef : public Archivable
{
public:
    // The keys in the order of the members below.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    StringId heroKitTitleWithPageIndexFormat;
    StringId heroKitTitleWithNoPageIndex;
    StringId gearPointsTitle;
    StringId gearPointsLabel;
    StringId gearPointsValueFormat;
    StringId attributePointsTitle;
    StringId attributePointsLabel;
    StringId attributePointsValueFormat;
    StringId maxGearPointsCanBeIncreasedDesc;
    StringId maxAttributePointsCanBeIncreasedDesc;
    StringId lowLevelPlayerPointsLabel;
    StringId lowLevelPlayerPointsDescription;
    HeroKitAttributeBarsRenderData heroKitQuickIconRenderData;

private:
    template <typename Io>
    void Visit(Io& io);
};
