/*
 * Loads and saves the ability bar's definition by walking one list of keys. Read and Write both go
 * through Visit, so a key and its place in the order are stated once for both directions. The
 * bar's own three entries lie in this object, while the rest are reached through the pointers in
 * children and land directly in the definitions the child windows use.
 */
#include "Game/Window/Hud/HeroBottomBar/HeroAbilityBarDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/FixedString.h"
#include "Game/Window/Hud/HeroBottomBar/AbilityLevelBarDef.h"
#include "Game/Window/Hud/HeroBottomBar/HeroQuestItemPanelDef.h"
#include "Game/Window/Hud/HeroBottomBar/IncreaseAbilityLevelsPanelDef.h"
#include "Game/Window/Hud/HeroBottomBar/QuestItemButtonSharedDef.h"
#include "Game/Window/Hud/HeroBottomBar/UpgradeGlyphButtonsPanelDef.h"
#include "Game/Window/Screen/ScreenButtonDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

// Copies the pointers, not the definitions. Visit dereferences them without a test, so each one,
// array elements included, must be set before the first Read or Write.
HeroAbilityBarDef::HeroAbilityBarDef(const Children& children_)
    : children(children_)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(HeroAbilityBarDef)

namespace
{
// The definitions of an array of children under the keys made with keyFormat for 0 … N-1.
template <typename Io, typename Def, int N>
void VisitCounted(Io& io, const char* keyFormat, const FixedArray<Def*, N>& defs)
{
    // The longest key made here, "useGlyphAbilityButton0", has 22 characters; a longer format must
    // still fit this buffer.
    FixedString<32> key;
    for (int32_t i = 0; i < N; ++i)
    {
        key.Format(keyFormat, i);
        io.Object(key, *defs[i]);
    }
}
} // namespace

template <typename Io>
void HeroAbilityBarDef::Visit(Io& io)
{
    io.Object("layout", layout);
    io.Field("underlay", underlay);
    io.Object("useGlyphAbilityButtonSharedDef", useGlyphAbilityButtonSharedDef);
    io.Object("activeAbilityAndGlyphPanel", *children.activeAbilityAndGlyphPanel);
    VisitCounted(io, "useHeroAbilityButton%d", children.heroButtons);
    VisitCounted(io, "useGlyphAbilityButton%d", children.glyphButtons);
    io.Object("increaseAbilityLevelsPanel", *children.increaseAbilityLevelsPanel);
    io.Object("upgradeGlyphButtonsPanel", *children.upgradeGlyphButtonsPanel);
    VisitCounted(io, "heroAbilityLevelBar%d", children.heroLevelBars);
    VisitCounted(io, "glyphLevelBar%d", children.glyphLevelBars);
    // The key differs from the member's name, so a search for one will not find the other.
    io.Object("heroQuestItemPanelButtonSharedDef", *children.questItemButtonSharedDef);
    io.Object("questItemPanel", *children.questItemPanel);
    io.Object("questRewardItemPanel", *children.questRewardItemPanel);
    io.Object("passiveAbilityButton", *children.passiveAbilityButton);
}
