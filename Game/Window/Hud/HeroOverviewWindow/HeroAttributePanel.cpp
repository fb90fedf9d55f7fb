/*
 * Draws one attribute row and fills its info card, reaching the shown player and the shared look
 * through the summary panel it was assigned. Assign must run first: without a summary panel or a
 * known attribute only the plain panel is drawn. A render clears the texts, then batches icon,
 * label and up to two values, each value taken from the player's last detected state. The card
 * uses the same state and the same layout for the second value, so it explains what is drawn under
 * the cursor.
 */
#include "Game/Window/Hud/HeroOverviewWindow/HeroAttributePanel.h"

#include "Core/Render/Font/PaintTextParams.h"
#include "Core/Render/Paint/PaintBatch.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewAttributeSummaryPanel.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewHeroDetailsPanel.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewWindow.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardHeroRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/World/Const/UnitStatData.h"
#include "Game/World/WorldConst.h"

namespace
{
// Accepts 0 up to, but not including, kUnitAttributeTypeCount, so a type that passes can serve as
// an index.
bool IsRowAttribute(UnitAttributeType type)
{
    const int32_t i = static_cast<int32_t>(type);
    return i >= 0 && i < kUnitAttributeTypeCount;
}

// The user-interface look of a known attribute; null without the world constants.
const UnitStatData* RowStatData(UnitAttributeType type)
{
    // The range test comes first, so an unknown type gives null quietly, while a known type with
    // no entry in the constants is reported.
    if (!IsRowAttribute(type) || g_worldConst == nullptr)
        return nullptr;
    const int32_t i = static_cast<int32_t>(type);
    if (!ASSERT_AS(g_worldConst->userInterface.unitStatDatas.IsIndexValid(i), "IsIndexValid(i)"))
        return nullptr;
    return &g_worldConst->userInterface.unitStatDatas[i];
}

FontRect RowFontRect(const Rect& rect)
{
    return FontRect(static_cast<float>(rect.left), static_cast<float>(rect.top), static_cast<float>(rect.right),
                    static_cast<float>(rect.bottom));
}
} // namespace

HeroAttributePanel::HeroAttributePanel()
    : ScreenPanel(kWindowName, def)
{
    trapsMouseInput = false;
}

HeroAttributePanel::~HeroAttributePanel() = default;

UnitAttributeType HeroAttributePanel::SecondAttribute(UnitAttributeType type)
{
    using T = UnitAttributeType;
    // Pairs a main attribute with the one drawn in the child value's place: a MaxHitPoints row,
    // for example, also shows HitPointRestoreRate. Both the drawing and the card use this pairing,
    // so they agree.
    switch (type)
    {
    case T::MaxHitPoints:
        return T::HitPointRestoreRate;
    case T::AttackScalarDamageVamp:
        return T::AttackAdditiveDamageVamp;
    case T::PhysicalScalarArmorPenetration:
        return T::PhysicalAdditiveArmorPenetration;
    case T::CriticalStrikeChance:
        return T::CriticalStrikeDamage;
    case T::MaxManaPoints:
        return T::ManaPointRestoreRate;
    case T::MagicScalarArmorPenetration:
        return T::MagicAdditiveArmorPenetration;
    default:
        return T::Invalid;
    }
}

bool HeroAttributePanel::IsPartOfLastDetectedState(UnitAttributeType type)
{
    using T = UnitAttributeType;
    // Four attributes are within the range and still refused. The answer only decides whether
    // Assign reports the type; drawing does not ask it.
    return IsRowAttribute(type) && type != T::AttackCooldownRate && type != T::CriticalDamageBlockedScalar &&
           type != T::PassiveGoldIncome && type != T::GoldEarnedFromBountyScalar;
}

void HeroAttributePanel::Assign(HeroOverviewAttributeSummaryPanel* panel, const Hud* owningHud, UnitAttributeType type)
{
    summaryPanel = panel;
    hud = owningHud;
    attributeType = type;
    // Invalid is a row the list has no entry for, already reported.
    if (type != UnitAttributeType::Invalid)
        ASSERT_AS(IsPartOfLastDetectedState(type), "UnitAttributeType::IsPartOfLastDetectedState(_attributeType)");
}

Entity* HeroAttributePanel::Player() const
{
    return summaryPanel != nullptr ? summaryPanel->DetailsPanel().Player() : nullptr;
}

void HeroAttributePanel::RenderValue(PaintBatch& batch, const Entity& player, UnitAttributeType type,
                                     const WindowLayout& layout, char* text)
{
    const UnitStatData* stat = RowStatData(type);
    if (stat == nullptr)
    {
        // The text stays empty on this path, so the caller does not count the value as drawn.
        batch.AddEmpty();
        return;
    }
    HeroAttributePanelSharedDef& look =
        summaryPanel->DetailsPanel().SharedDef().attributeSummaryPanelSharedDef.attributePanelSharedDef;
    const PerLevelUnitValueQuery& query = player.IPlayer()->lastDetectedState.AttributeQuery(type);
    // The extras are added first and the caps applied to the sum, so the text shows the capped
    // value. It is written to one of the row's own buffers, which outlives this call.
    StringCopy(text, kValueTextCapacity, stat->FormatValue(query.ApplyCaps(query.CalculateUncappedValueWithExtras())));
    const bool isHighest = summaryPanel->DetailsPanel().OverviewWindow().IsHighestValue(type, query);
    // There are only two colours: a value between the highest and the lowest also takes
    // lowestValueColor.
    Color color = isHighest ? look.highestValueColor : look.lowestValueColor;
    // Works on a copy, so the shared look keeps its colour. An alpha of 0.8 in a window at 0.5 is
    // drawn at 0.4.
    color.a *= WindowColor().a;
    batch.AddTextWithEffects(PaintTextParams(color), look.valueFont.fontId.GetFont(), text, TextScale(),
                             RowFontRect(layout.CalculateArea(Area(), LayoutScale())), look.valueFont.fontStyle);
}

void HeroAttributePanel::OnRender(const WindowRenderContext& context)
{
    // Cleared before any early return, so a render that draws no value leaves no text from an
    // earlier player or attribute.
    valueText[0] = '\0';
    secondValueText[0] = '\0';
    if (context.painter == nullptr)
        return;
    ScreenPanel::OnRender(context);
    const UnitStatData* stat = RowStatData(attributeType);
    if (summaryPanel == nullptr || stat == nullptr)
        return;
    HeroAttributePanelSharedDef& look =
        summaryPanel->DetailsPanel().SharedDef().attributeSummaryPanelSharedDef.attributePanelSharedDef;
    const float scale = LayoutScale();
    // From here each path makes four add calls: icon, label, value and second value. A new entry
    // needs an empty counterpart wherever it is left out.
    PaintBatch batch(context.painter, kWindowName);
    batch.AddBrush(PaintBrush(look.iconLayout.CalculateArea(Area(), scale), WindowColor(), stat->icon.GetBrush(),
                              static_cast<int32_t>(BrushState::Normal), scale, PaintBrush::kModeWithRotation));
    look.labelFormat.Format(labelText, stat->nameString.GetText());
    batch.AddColoredText(look.labelFont.fontId.GetFont(), labelText.GetBuffer(), TextScale(),
                         RowFontRect(look.labelLayout.CalculateArea(Area(), scale)), look.labelFont.fontStyle,
                         WindowColor());
    // Every row's batch holds as many entries, an empty one for each value it leaves out: the
    // painter draws the rows' batches as one.
    const Entity* player = Player();
    const UnitAttributeType second = SecondAttribute(attributeType);
    if (player != nullptr)
    {
        RenderValue(batch, *player, attributeType, look.valueLayout, valueText);
        // Counts the main value only, and only when it was formatted and its font was found.
        if (valueText[0] != '\0' && look.valueFont.fontId.GetFont() != nullptr)
            ++drawnValueCount;
    }
    else
        batch.AddEmpty();
    if (player != nullptr && second != UnitAttributeType::Invalid)
        RenderValue(batch, *player, second, look.childValueLayout, secondValueText);
    else
        batch.AddEmpty();
    context.painter->PaintBatch(batch);
}

void HeroAttributePanel::FillGameInfoCard(GameInfoCard& card, const Point& cursor)
{
    Entity* player = Player();
    // A player found here also proves that summaryPanel is set, since Player() gives null without
    // one; the look below relies on that.
    if (player == nullptr || !IsRowAttribute(attributeType))
        return;
    UnitAttributeType type = attributeType;
    const UnitAttributeType second = SecondAttribute(attributeType);
    if (second != UnitAttributeType::Invalid)
    {
        const HeroAttributePanelSharedDef& look =
            summaryPanel->DetailsPanel().SharedDef().attributeSummaryPanelSharedDef.attributePanelSharedDef;
        // The same area the second value is drawn in, at the same scale. Anywhere else on the row
        // the card explains the main attribute.
        if (look.childValueLayout.CalculateArea(Area(), LayoutScale()).Contains(cursor))
            type = second;
    }
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(GameInfoCardAnchorType::MainViewBottomLeft, Area());
    GameInfoCardHeroRenderer heroCard(renderer);
    heroCard.hero = player->IPlayer()->avatar.Hero();
    heroCard.attributeType = type;
    heroCard.attributeQuery = player->IPlayer()->lastDetectedState.AttributeQuery(type);
    heroCard.RenderAttributeBreakdown();
}
