// What the quest item panels' two buttons share: the underlay of an empty slot, the overlays over
// an item, the bar of a quest reward's remaining lifetime with its colour, the flash of an ended
// cooldown, where the stack and charge counts are written and the key plate.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Color.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Hud/HeroBottomBar/QuestItemCooldownRenderDef.h"
#include "Game/Window/Hud/HeroBottomBar/QuestItemTextRenderDef.h"
#include "Game/Window/Hud/HotkeyPanelDef.h"

class QuestItemButtonSharedDef : public Archivable
{
public:
    // "emptyUnderlay", "passiveItemOverlay", "activeItemOverlay", "durationBarLayout",
    // "durationBarColor", "cooldownRenderData", "stackCountRenderData", "abilityChargeRenderData",
    // "hotKeyRenderData".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    BrushId emptyUnderlay;
    BrushId passiveItemOverlay;
    // Read with the rest; the quest buttons draw the passive overlay over every item.
    BrushId activeItemOverlay;
    WindowLayout durationBarLayout;
    Color durationBarColor;
    QuestItemCooldownRenderDef cooldownRenderData;
    QuestItemTextRenderDef stackCountRenderData;
    QuestItemTextRenderDef abilityChargeRenderData;
    HotkeyPanelDef hotKeyRenderData;

private:
    template <typename Io>
    void Visit(Io& io);
};
