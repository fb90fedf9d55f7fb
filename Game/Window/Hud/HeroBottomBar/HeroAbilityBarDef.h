// The hero ability bar's definition: its place in its parent, its underlay, the glyph buttons'
// cards, and then each child's own definition under its key: the panel the buttons sit on, the four
// hero ability buttons ("useHeroAbilityButton0" … "3"), the two glyph buttons
// ("useGlyphAbilityButton0", "1"), the level-up row, the glyph upgrade row, the four hero level
// bars ("heroAbilityLevelBar0" … "3"), the two glyph level bars ("glyphLevelBar0", "1"), the quest
// item buttons' shared look, the quest item and quest reward panels and the passive ability button. The children own
// their definitions; the bar's names them. Read inside the hero bottom bar's definition, or as a file of its own.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Type/FixedArray.h"
#include "Core/Window/WindowDef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Hud/HeroBottomBar/UseGlyphAbilityButtonSharedDef.h"

#include <cstdint>

class AbilityLevelBarDef;
class HeroQuestItemPanelDef;
class IncreaseAbilityLevelsPanelDef;
class ScreenButtonDef;
class QuestItemButtonSharedDef;
class ScreenPanelDef;
class UpgradeGlyphButtonsPanelDef;

class HeroAbilityBarDef : public WindowDef, public Archivable
{
public:
    static constexpr int32_t kHeroButtonCount = 4;
    static constexpr int32_t kGlyphButtonCount = 2;

    // The children's definitions, each outliving the bar's.
    struct Children
    {
        ScreenPanelDef* activeAbilityAndGlyphPanel = nullptr;
        FixedArray<ScreenButtonDef*, kHeroButtonCount> heroButtons;
        FixedArray<ScreenButtonDef*, kGlyphButtonCount> glyphButtons;
        IncreaseAbilityLevelsPanelDef* increaseAbilityLevelsPanel = nullptr;
        UpgradeGlyphButtonsPanelDef* upgradeGlyphButtonsPanel = nullptr;
        FixedArray<AbilityLevelBarDef*, kHeroButtonCount> heroLevelBars;
        FixedArray<AbilityLevelBarDef*, kGlyphButtonCount> glyphLevelBars;
        QuestItemButtonSharedDef* questItemButtonSharedDef = nullptr;
        HeroQuestItemPanelDef* questItemPanel = nullptr;
        HeroQuestItemPanelDef* questRewardItemPanel = nullptr;
        ScreenButtonDef* passiveAbilityButton = nullptr;
    };

    explicit HeroAbilityBarDef(const Children& children);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WindowLayout layout;
    BrushId underlay;
    UseGlyphAbilityButtonSharedDef useGlyphAbilityButtonSharedDef;

private:
    template <typename Io>
    void Visit(Io& io);

    Children children;
};
