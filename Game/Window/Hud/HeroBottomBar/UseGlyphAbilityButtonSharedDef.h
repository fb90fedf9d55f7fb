// What the two glyph buttons of the hero ability bar share: the cards of an empty glyph slot and
// of a slot while the game mode allows no glyphs.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Window/InfoCard/SimpleCardDef.h"

class UseGlyphAbilityButtonSharedDef : public Archivable
{
public:
    // "emptyInfoCardDef", "disabledByScriptInfoCardDef".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    SimpleCardDef emptyInfoCardDef;
    SimpleCardDef disabledByScriptInfoCardDef;

private:
    template <typename Io>
    void Visit(Io& io);
};
