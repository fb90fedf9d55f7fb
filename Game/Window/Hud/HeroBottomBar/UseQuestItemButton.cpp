/*
 * Draws a quest item slot, uses its item and fills its info card, reading the item from the bound
 * panel at each call. Bind must come first, since without a panel rendering, pressing and the card
 * do nothing. OnRender leaves early for a disabled or empty slot and otherwise collects the whole
 * button in one batch, back to front. It also keeps the only state that lasts between frames:
 * whether a cooldown was running and when it ended, which times the flash.
 */
#include "Game/Window/Hud/HeroBottomBar/UseQuestItemButton.h"

#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Paint/PaintBatch.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/PaintRect.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/String/DynamicString.h"
#include "Core/String/FixedString.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSettings.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Ability/UseAbilityQuery.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Input/GameInput.h"
#include "Game/Input/GameInputId.h"
#include "Game/Input/GameInputStrings.h"
#include "Game/Input/GameInputs.h"
#include "Game/UserInterface/CooldownOverlay.h"
#include "Game/UserInterface/CooldownOverlayRenderParams.h"
#include "Game/Window/Hud/HeroBottomBar/HeroQuestItemPanel.h"
#include "Game/Window/Hud/HeroBottomBar/QuestItemButtonSharedDef.h"
#include "Game/Window/Hud/UseAbilityButton.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardInputMappingRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardItemRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/World/Const/UserInterfaceConstData.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClient.h"

#include <algorithm>

namespace
{
constexpr int32_t kQuestButtonStretched = PaintBrush::kModeWithRotation;

// The remaining part of the cooldown of the item's ability and the whole cooldown's seconds: the
// active cooldown of an ability with an active action, else the passive one of a passive action
// that has a cooldown; 0 without a cooldown.
struct ItemCooldown
{
    float fraction = 0.0f;
    float total = 0.0f;
};

// The query is read only when isActive is set, because the caller fills it only then. An active
// action takes precedence: an ability that has both kinds shows its active cooldown, even when
// that is zero.
ItemCooldown CooldownOf(const IAbility& ability, const UseAbilityQuery& query, bool isActive)
{
    ItemCooldown cooldown;
    if (isActive)
    {
        cooldown.fraction = query.cooldownRemainingPercentage;
        cooldown.total = ability.ActiveCooldownTime();
    }
    else if (ability.Def()->HasPassiveAction() && ability.PassiveCooldownTime() > 0.0f)
    {
        cooldown.fraction = ability.PassiveCooldownRemainingPercentage();
        cooldown.total = ability.PassiveCooldownTime();
    }
    return cooldown;
}
} // namespace

UseQuestItemButton::UseQuestItemButton()
    : ScreenButton(kWindowName, def)
{
}

// A second call is reported and changes nothing, so the first panel and input stay in force.
void UseQuestItemButton::Bind(HeroQuestItemPanel& owner, int32_t input)
{
    if (!ASSERT_AS(panel == nullptr, "panel == NULL"))
        return;
    panel = &owner;
    inputId = input;
}

// The base class handles the press first; the ability is then used only with a bound panel, a
// client, an active player and an item that has its item part. The press type is passed on
// unchanged.
void UseQuestItemButton::OnPressed(ButtonPressType pressType)
{
    ScreenButton::OnPressed(pressType);
    WorldClient* client = panel != nullptr ? panel->GetWorldClient() : nullptr;
    if (client == nullptr || panel->ActivePlayer() == nullptr)
        return;
    Entity* item = panel->Item();
    if (item != nullptr && item->IItem() != nullptr)
        UseAbilityButton::UseAbility(pressType, item->IItem()->Ability(), *client);
}

void UseQuestItemButton::OnRender(const WindowRenderContext& context)
{
    // Like the item bar's slots, the button draws all of itself, in one batch over an item.
    if (panel == nullptr || panel->ActivePlayer() == nullptr ||
        !ASSERT_AS(context.painter != nullptr, "painter != NULL"))
        return;
    const float scale = LayoutScale();
    const Color white(1.0f, 1.0f, 1.0f, Alpha());
    const int32_t normal = static_cast<int32_t>(BrushState::Normal);
    const int32_t disabled = static_cast<int32_t>(BrushState::Disabled);
    // This test comes before the item is looked at, so while items are disabled the overlay
    // replaces even a held item, and the cooldown state below is left as it was.
    if (!panel->AreItemsEnabled())
    {
        Brush* overlay =
            g_worldConst != nullptr ? g_worldConst->userInterface.disabledByScriptGlyphSlotOverlay.GetBrush() : nullptr;
        context.painter->PaintBrush(PaintBrush(Area(), white, overlay, normal, scale, kQuestButtonStretched));
        return;
    }
    QuestItemButtonSharedDef& shared = panel->GetSharedDef();
    const Entity* item = panel->Item();
    const IItem* part = item != nullptr ? item->IItem() : nullptr;
    // An item entity without its item part or definition is drawn as an empty slot, which lets the
    // code below use part->Def() without further tests.
    if (part == nullptr || part->Def() == nullptr)
    {
        context.painter->PaintBrush(
            PaintBrush(Area(), white, shared.emptyUnderlay.GetBrush(), normal, scale, kQuestButtonStretched));
        return;
    }

    // The ability's state: one with an active action is usable by its use query, a passive one is.
    const Entity* abilityEntity = part->Ability();
    const IAbility* ability = abilityEntity != nullptr ? abilityEntity->IAbility() : nullptr;
    // An ability without a definition is treated as no ability at all, so each later test for a
    // non-null ability also covers its Def().
    if (ability != nullptr && ability->Def() == nullptr)
        ability = nullptr;
    const bool isActive = ability != nullptr && ability->Def()->HasActiveAction();
    UseAbilityQuery query;
    // Stays true for a passive ability or an item without one, so their icon is drawn in the
    // normal state; only a failed use query dims the icon and the key plate.
    bool canUse = true;
    if (isActive)
    {
        ability->CreateUseAbilityQuery(false, query);
        canUse = query.CanUse(false, false);
    }
    // The same real-time clock stamps the end of the cooldown and measures the flash, so the two
    // times can be compared.
    const float now = RealTime::GetSeconds();
    PaintBatch batch(context.painter, "UseQuestItemButton");
    batch.AddBrush(PaintBrush(Area(), white, part->Def()->icon.GetBrush(), canUse ? normal : disabled, scale,
                              kQuestButtonStretched));

    // The cooldown's sweep with the time left, then the flash once it ends.
    const ItemCooldown cooldown = ability != nullptr ? CooldownOf(*ability, query, isActive) : ItemCooldown();
    if (cooldown.fraction > 0.0f && g_worldConst != nullptr)
    {
        cooldownWasRunning = true;
        CooldownOverlayRenderParams params(Area(), g_worldConst->userInterface.largeAbilityCooldownOverlayRenderData,
                                           "QuestItemCooldownOverlay");
        params.layoutScale = scale;
        params.textScale = TextScale();
        params.alpha = Alpha();
        // The fraction is a part of one, so multiplying it by the total gives the seconds left:
        // 0.25 of a 40 second cooldown is shown as 10 seconds.
        CooldownOverlay::AddSweep(batch, params,
                                  UserInterfaceConstData::FormatTime(cooldown.fraction * cooldown.total, 1.0f),
                                  cooldown.fraction);
    }
    else
    {
        // The flag turns the end of the cooldown into a single event: the first full draw without
        // a sweep stamps the time and clears the flag, and later frames leave the stamp alone so
        // the flash can run on. A new sweep sets the flag again.
        if (cooldownWasRunning)
        {
            cooldownWasRunning = false;
            cooldownFinishedTime = now;
        }
        CooldownOverlay::AddEmpty(batch);
    }
    QuestItemCooldownRenderDef& flash = shared.cooldownRenderData;
    // The initial -1 means that no cooldown has ended yet, so no flash frame is looked up. The
    // brush entry is added to the batch either way, with a null brush in that case.
    Brush* flashBrush =
        cooldownFinishedTime >= 0.0f
            ? flash.finishedOverlay.GetFrameBrushSince(flash.finishedOverlayMaxLoopCount, cooldownFinishedTime, now)
            : nullptr;
    batch.AddBrush(
        PaintBrush(flash.layout.CalculateArea(Area(), scale), white, flashBrush, normal, scale, kQuestButtonStretched));

    // The ability's charges and the item's stack.
    if (ability != nullptr && ability->Def()->requiresChargeToUse)
    {
        FixedString<16> charges;
        charges.Format("%d", ability->charges);
        QuestItemTextRenderDef& text = shared.abilityChargeRenderData;
        batch.AddText(text.textFont.fontId.GetFont(), charges, TextScale(),
                      FontRect(text.layout.CalculateArea(Area(), scale)), text.textFont.fontStyle);
    }
    else
    {
        batch.AddEmpty();
    }
    // Unlike the charges, a stack count of 0 is not written.
    if (part->Def()->isStackable && part->StackCount() > 0)
    {
        FixedString<16> stack;
        stack.Format("%d", part->StackCount());
        QuestItemTextRenderDef& text = shared.stackCountRenderData;
        batch.AddText(text.textFont.fontId.GetFont(), stack, TextScale(),
                      FontRect(text.layout.CalculateArea(Area(), scale)), text.textFont.fontStyle);
    }
    else
    {
        batch.AddEmpty();
    }

    // The key plate of an active ability, with the key while the setting shows keys.
    HotkeyPanelDef& plate = shared.hotKeyRenderData;
    // The plate is placed within the button, and the key text further down is placed within the
    // plate, so moving the plate moves its text too.
    const Rect plateArea = plate.layout.CalculateArea(Area(), scale);
    if (isActive)
        batch.AddBrush(PaintBrush(plateArea, white, plate.underlay.GetBrush(), canUse ? normal : disabled, scale,
                                  kQuestButtonStretched));
    else
        batch.AddEmpty();
    const bool showsKeys = g_gameSettings != nullptr && g_gameSettings->showUseAbilityButtonHotKeyOverlay.GetValue();
    // The key text needs an active ability, the player's setting and a bound input; the id is
    // tested for being negative before it is cast, as -1 stands for no input. The plate itself
    // does not depend on the setting.
    const GameInput* input = isActive && showsKeys && g_gameInputs != nullptr && inputId >= 0
                                 ? g_gameInputs->GetInput(static_cast<GameInputId>(inputId))
                                 : nullptr;
    if (input != nullptr && input->Mappings().Count() > 0)
    {
        DynamicString text;
        // Only the input's first mapping is shown, and without input strings the text is empty.
        const char* key = inputStrings != nullptr ? inputStrings->GetMappingText(input->Mappings()[0], text) : "";
        batch.AddText(plate.textFont.fontId.GetFont(), key, TextScale(),
                      FontRect(plate.textLayout.CalculateArea(plateArea, scale)), plate.textFont.fontStyle);
    }
    else
    {
        batch.AddEmpty();
    }

    // A reward's lifetime left, then the overlay.
    if (part->Def()->itemType == ItemType::QuestReward)
    {
        Rect bar = shared.durationBarLayout.CalculateArea(Area(), scale);
        // The clamp keeps the bar within its layout. The right edge then moves towards the left
        // one: a bar from 100 to 150 with half the lifetime left ends at 100 + 25 = 125, with
        // fractions of a pixel cut off.
        const float fraction = std::clamp(part->QuestRewardPercentageRemaining(), 0.0f, 1.0f);
        bar.right = bar.left + static_cast<int32_t>(static_cast<float>(bar.right - bar.left) * fraction);
        Color color = shared.durationBarColor;
        // The bar is a plain rectangle with its own colour, so the window's alpha is multiplied in
        // here, while the brushes get it through white.
        color.a *= Alpha();
        batch.AddRect(PaintRect(bar, color));
    }
    else
    {
        batch.AddEmpty();
    }
    batch.AddBrush(
        PaintBrush(Area(), white, shared.passiveItemOverlay.GetBrush(), normal, scale, kQuestButtonStretched));
    context.painter->PaintBatch(batch);
}

// With items disabled the card stays untouched, without even an anchor. Otherwise the anchor must
// not have been set before, which is checked, and the card gets either the item's content or one
// of the two empty-slot texts, both with the input.
void UseQuestItemButton::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    if (panel == nullptr || !panel->AreItemsEnabled())
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    ASSERT_AS(renderer.GetAnchorType() == GameInfoCardAnchorType::Invalid,
              "anchorType == GameInfoCardAnchorType::Invalid");
    renderer.SetAnchor(GameInfoCardAnchorType::MainViewBottomLeft, Area());
    if (Entity* item = panel->Item())
    {
        GameInfoCardItemRenderer itemCard(renderer);
        itemCard.SetWorldItem(item);
        itemCard.Render();
        GameInfoCardInputMappingRenderer::AddInputMapping(renderer, inputId);
        return;
    }
    const SimpleCardDef& empty =
        panel->IsLastHitChallenge() ? def.infoCardDefWhenEmptyAsLastHitChallenge : def.infoCardDefWhenEmpty;
    GameInfoCardRenderer::RenderSimpleCard(empty, {renderer, GameInfoCardTitleType::Standard, inputId});
}
