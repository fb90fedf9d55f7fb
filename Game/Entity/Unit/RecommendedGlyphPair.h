// Two glyph item definitions that a computer player buys together for a hero, in this order.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/EntityDefId.h"

class RecommendedGlyphPair : public Archivable
{
public:
    // "firstGlyph", "secondGlyph": item definitions by name.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    EntityDefId firstGlyph;
    EntityDefId secondGlyph;

private:
    template <typename Io>
    void Visit(Io& io);
};
