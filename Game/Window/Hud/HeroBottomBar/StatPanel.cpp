/*
 * Draws one attribute of the owner's hero as an icon and a formatted value, and fills a card with
 * that value's breakdown. The hero comes from the owner and the icon and number format from the
 * world constants; both are looked up anew on each call, so nothing here goes stale when the hero
 * changes. Missing pieces end in an empty text or an early return.
 */
#include "Game/Window/Hud/HeroBottomBar/StatPanel.h"

#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Window/Hud/HeroBottomBar/HeroQuickOverviewPanel.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardHeroRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/World/Const/UnitStatData.h"
#include "Game/World/WorldConst.h"

namespace
{
// The user-interface look of the attribute; null for Invalid, and, reported, for a type outside
// the table or without the world constants.
const UnitStatData* StatData(UnitAttributeType type)
{
    // These two cases leave quietly before the assertion, so a panel without an attribute does not
    // raise a report whenever it is drawn.
    if (type == UnitAttributeType::Invalid || g_worldConst == nullptr)
        return nullptr;
    const int32_t i = static_cast<int32_t>(type);
    if (!ASSERT_AS(g_worldConst->userInterface.unitStatDatas.IsIndexValid(i), "IsIndexValid(i)"))
        return nullptr;
    return &g_worldConst->userInterface.unitStatDatas[i];
}
} // namespace

StatPanel::StatPanel()
    : ScreenPanel(kWindowName, def)
{
    trapsMouseInput = false;
}

StatPanel::~StatPanel() = default;

Entity* StatPanel::Hero() const
{
    return owner != nullptr ? owner->Hero() : nullptr;
}

const char* StatPanel::ValueText() const
{
    const Entity* hero = Hero();
    const UnitStatData* stat = StatData(def.unitAttributeType);
    if (hero == nullptr || hero->IUnit() == nullptr || stat == nullptr)
        return "";
    const PerLevelUnitValueQuery query = hero->IUnit()->attributes.GetAttributeQuery(def.unitAttributeType);
    // Extras are added before the caps are applied, so the caps bear on the total and not on the
    // base value alone.
    return stat->FormatValue(query.ApplyCaps(query.CalculateUncappedValueWithExtras()));
}

void StatPanel::OnRender(const WindowRenderContext& context)
{
    // The base paints first, so the icon and text lie on top, and its painting happens even when
    // the check below returns.
    ScreenPanel::OnRender(context);
    const UnitStatData* stat = StatData(def.unitAttributeType);
    if (owner == nullptr || stat == nullptr)
        return;
    StatPanelSharedDef& shared = owner->SharedDef();
    Brush* icon = stat->icon.GetBrush();
    // Counts frames with both a brush and a painter; the render call below is made either way.
    if (icon != nullptr && context.painter != nullptr)
        ++iconDrawCount;
    RenderBrushInRect(context, icon, shared.iconLayout.CalculateArea(Area(), LayoutScale()));
    const char* text = ValueText();
    if (text[0] != '\0')
        RenderText(shared.textLayout.CalculateArea(Area(), LayoutScale()), shared.textFont, context, text);
}

void StatPanel::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    Entity* hero = Hero();
    // Leaves before the renderer is touched, so the card gets neither an anchor nor content.
    if (hero == nullptr || hero->IUnit() == nullptr || def.unitAttributeType == UnitAttributeType::Invalid)
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(GameInfoCardAnchorType::MainViewBottomLeft, Area());
    GameInfoCardHeroRenderer heroCard(renderer);
    heroCard.hero = hero;
    heroCard.attributeType = def.unitAttributeType;
    // The card gets the whole query rather than the finished number, because a breakdown needs its
    // parts.
    heroCard.attributeQuery = hero->IUnit()->attributes.GetAttributeQuery(def.unitAttributeType);
    heroCard.RenderAttributeBreakdown();
}
