// A panel that shows the simple card of its definition, below itself, while the cursor rests on it.
#pragma once

#include "Game/Window/Screen/ScreenPanel.h"
#include "Game/Window/Screen/SimpleCardScreenPanelDef.h"

class SimpleCardScreenPanel : public ScreenPanel
{
public:
    explicit SimpleCardScreenPanel(const char* name);
    ~SimpleCardScreenPanel() override;

    // Anchored at the panel's bottom, the Standard title, no game input's keys.
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

    SimpleCardScreenPanelDef& GetDef() { return simpleCardPanelDef; }

private:
    SimpleCardScreenPanelDef simpleCardPanelDef;
};
