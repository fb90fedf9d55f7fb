// A quest item button's definition: the button's keys, then the cards of an empty slot
// ("infoCardDefWhenEmpty") and of an empty slot in the last-hit challenge
// ("infoCardDefWhenEmptyAsLastHitChallenge").
#pragma once

#include "Game/Window/InfoCard/SimpleCardDef.h"
#include "Game/Window/Screen/ScreenButtonDef.h"

class UseQuestItemButtonDef : public ScreenButtonDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitButtonKeys(io);
        io.Object("infoCardDefWhenEmpty", infoCardDefWhenEmpty);
        io.Object("infoCardDefWhenEmptyAsLastHitChallenge", infoCardDefWhenEmptyAsLastHitChallenge);
    }

    SimpleCardDef infoCardDefWhenEmpty;
    SimpleCardDef infoCardDefWhenEmptyAsLastHitChallenge;
};
