/*
 * Turns presses into ability uses and paints the ability's current state. A press runs through
 * OnPressed into the static UseAbility, which asks a query whether the use is possible and then
 * gives feedback, enters cursor targeting or sends a command. Rendering collects its layers in one
 * PaintBatch in a fixed order, later ones over earlier ones, with empty entries standing in for
 * parts not shown. The flash after a cooldown depends on two fields kept between frames: whether
 * the main cooldown was running, and when it was seen to end.
 */
#include "Game/Window/Hud/UseAbilityButton.h"

#include "Core/Render/Brush/BrushAnimationId.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Paint/PaintBatch.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/PaintRectBorder.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/String/DynamicString.h"
#include "Core/String/FixedString.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Command/Type/HeroUseAbilityCommand.h"
#include "Game/Core/GameSettings.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Ability/UseAbilityQuery.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Input/Feedback/InputFeedbackSystem.h"
#include "Game/Input/GameInput.h"
#include "Game/Input/GameInputStrings.h"
#include "Game/Input/GameInputs.h"
#include "Game/UserInterface/CooldownOverlay.h"
#include "Game/UserInterface/CooldownOverlayRenderParams.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/UseAbilityButtonSharedDef.h"
#include "Game/Window/UiTips/UiTipSystem.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClient.h"

#include <cmath>

namespace
{
constexpr int32_t kAbilityButtonStretched = PaintBrush::kModeWithRotation;
// The tips' own outline colour, so that the button's outline matches the tip pointing at it.
constexpr float kUiTipOutlineRed = 1.0f;
constexpr float kUiTipOutlineGreen = 0.84f;
constexpr float kUiTipOutlineBlue = 0.31f;

// Whether the ability's passive action has a cooldown of its own.
bool HasOwnPassiveCooldown(const IAbilityDef& def)
{
    // Used for both the icon's usable state and the main overlay, so the two agree on which
    // passive abilities have a cooldown.
    return def.HasPassiveAction() && def.passiveCooldownTimeValue != WorldActionValueType::Invalid;
}

void AddButtonCooldown(PaintBatch& batch, const Rect& area, float layoutScale, float textScale, float alpha,
                       CooldownOverlayRenderData& data, const char* name, const UseAbilityButton::Cooldown& cooldown)
{
    CooldownOverlayRenderParams params(area, data, name);
    params.layoutScale = layoutScale;
    params.textScale = textScale;
    params.alpha = alpha;
    FixedString<16> text;
    // Seconds are rounded up, so 7.1 left reads 8 and 0.2 left reads 1; a running cooldown does
    // not read 0. The sweep uses the fraction instead and moves smoothly between these steps.
    text.Format("%d", static_cast<int32_t>(std::ceil(cooldown.Remaining())));
    CooldownOverlay::AddSweep(batch, params, text, cooldown.fraction);
}
} // namespace

UseAbilityButton::UseAbilityButton(const char* name)
    : DraggableHudButton(name)
{
    pressesOnReleaseAnywhere = true;
}

UseAbilityButton::Cooldown UseAbilityButton::ChooseMainCooldown(const Cooldown& own, const Cooldown& charges,
                                                                bool hasChargeLeft)
{
    // With a charge left the recharge keeps nothing from being used: it shows on its own overlay.
    const bool chargesBlock = charges.isRunning && !hasChargeLeft;
    // A recharge with a charge left counts as not blocking, so without an own cooldown the result
    // is the default one, not running.
    if (!own.isRunning && !chargesBlock)
        return Cooldown();
    // With no charge left, own 0.5 of 12 s (6 s) against charges 0.25 of 20 s (5 s) gives the own
    // one. Own at 5 s would be a tie and give the charges. Seconds are compared, not fractions,
    // because the totals differ.
    if (chargesBlock && !(own.isRunning && own.Remaining() > charges.Remaining()))
        return charges;
    return own;
}

FixedString<32> UseAbilityButton::CostText(float cost)
{
    FixedString<32> text;
    // The ceil does the rounding up: 12.3 becomes 13, where formatting without decimals alone
    // would give 12.
    text.Format("%.*f", 0, static_cast<double>(std::ceil(cost)));
    return text;
}

WorldClient* UseAbilityButton::GetWorldClient() const
{
    return hud != nullptr ? hud->GetWorldClient() : nullptr;
}

void UseAbilityButton::UseAbility(ButtonPressType pressType, Entity* ability, WorldClient& client)
{
    // During a playback the press stops here, before the query, so it gives no feedback either.
    if (client.GetRecordPlaybacker().IsPlaybacking() || ability == nullptr || ability->IAbility() == nullptr)
        return;
    const IAbility& part = *ability->IAbility();
    UseAbilityQuery query;
    part.CreateUseAbilityQuery(false, query);
    // This comes before the test of the press type, so a press with another button on an unusable
    // ability still gives feedback, though it could not have used the ability.
    if (!query.CanUse(false, false))
    {
        if (InputFeedbackSystem* feedback = client.GetInputFeedbackSystem())
            feedback->UseAbility(query);
        return;
    }
    if (pressType != ButtonPressType::Left)
        return;
    // A cursor-targeted ability sends no command from here; the cursor action takes over with the
    // ability and the range preference.
    if (part.IsActiveActionCursorTargetted())
    {
        // Without game inputs or an entity definition there is no preference to look up, and the
        // value is false.
        const bool shouldMoveWithinRange =
            g_gameInputs != nullptr && ability->Def() != nullptr &&
            g_gameInputs->GetPreferences().ShouldMoveWithinRange(ability->Def()->entityDefId);
        client.GetCursorAction().EnterUseAbilityState(*ability, shouldMoveWithinRange);
        return;
    }
    HeroUseAbilityCommand command;
    // An ability without a definition is sent as index -1.
    command.abilityDefId.SetIndex(ability->Def() != nullptr ? ability->Def()->entityDefId.Index() : -1);
    client.SendCommand(command);
}

void UseAbilityButton::OnPressed(ButtonPressType pressType)
{
    // The base class handles the press first, whether or not an ability use follows.
    DraggableHudButton::OnPressed(pressType);
    if (WorldClient* client = GetWorldClient())
        UseAbility(pressType, GetAbility(), *client);
}

void UseAbilityButton::OnRender(const WindowRenderContext& context)
{
    // Runs before the early returns, so the dragging state is updated even on frames that paint
    // nothing.
    UpdateDragging();
    // A button without a shared look returns quietly; only a missing painter is reported, since
    // the look is tested first.
    if (sharedDef == nullptr || !ASSERT_AS(context.painter != nullptr, "painter != NULL"))
        return;
    // An entity without an ability part is painted as an empty slot.
    if (Entity* ability = GetAbility(); ability != nullptr && ability->IAbility() != nullptr)
    {
        RenderAbility(context, *ability);
        return;
    }
    PaintBatch batch(context.painter, "EmptyUseAbilityButton");
    batch.AddBrush(PaintBrush(Area(), WindowColor(), GetEmptyUnderlay(),
                              static_cast<int32_t>(InteractionState(Area(), context, IsEnabled())), LayoutScale(),
                              kAbilityButtonStretched));
    RenderHotkey(*context.painter, batch);
    context.painter->PaintBatch(batch);
}

void UseAbilityButton::RenderAbility(const WindowRenderContext& context, Entity& ability)
{
    // Relies on OnRender having checked the shared look, the painter and the ability part, which
    // are used here without another test.
    UseAbilityButtonSharedDef& look = *sharedDef;
    const IAbility& part = *ability.IAbility();
    const IAbilityDef& def = *part.Def();
    const float scale = LayoutScale();
    const Color white(1.0f, 1.0f, 1.0f, Alpha());
    // The interaction state goes to the underlay, the flash and the frame. The icon has only its
    // normal or disabled state, and the state overlay and cost underlay stay normal.
    const int32_t state = static_cast<int32_t>(InteractionState(Area(), context, IsEnabled()));
    const int32_t normal = static_cast<int32_t>(BrushState::Normal);
    const float now = RealTime::GetSeconds();
    const bool hasActiveAction = def.HasActiveAction();
    PaintBatch batch(context.painter, "UseAbilityButton");
    // Called with a null brush for a layer that is not shown, rather than being skipped, so the
    // order of calls stays the same.
    const auto addBrush = [&](Brush* brush, const Rect& rect, int32_t brushState) {
        batch.AddBrush(PaintBrush(rect, white, brush, brushState, scale, kAbilityButtonStretched));
    };

    // 1. The underlay of an active or a passive ability.
    addBrush((hasActiveAction ? look.activeAbilityUnderlay : look.passiveAbilityUnderlay).GetBrush(), Area(), state);

    // 2. The icon in its usable state.
    UseAbilityQuery query;
    // This one query serves the icon, the state overlay, the cooldown and the cost, so they all
    // describe the same moment.
    part.CreateUseAbilityQuery(false, query);
    const Entity* owner = part.OwnerUnit();
    // The first matching case decides: a dead owner disables any ability, then an active action
    // follows the query, then a passive one follows its own cooldown. A passive ability without a
    // cooldown or a valid level stays usable.
    bool isUsable = true;
    if (owner != nullptr && owner->IUnit() != nullptr && owner->IUnit()->death.IsDead())
        isUsable = false;
    else if (hasActiveAction)
        isUsable = query.CanUse(false, false);
    else if (HasOwnPassiveCooldown(def) && query.isValidLevel)
        isUsable = !(part.PassiveCooldownRemainingPercentage() > 0.0f);
    // Stands after the chain because it must also dim an ability the chain found usable, for as
    // long as it is in use or its reset buff is present.
    if (def.activeCooldownResetType == AbilityCooldownResetType::OnSpawnedBuffMadeDead &&
        (query.isUsingAbility || query.hasCooldownResetBuff))
        isUsable = false;
    addBrush(GetIcon(), Area(), static_cast<int32_t>(isUsable ? BrushState::Normal : BrushState::Disabled));

    // 3. What keeps it from being used.
    Brush* stateOverlay = nullptr;
    // Only one overlay is shown, and a resource shortage takes precedence over being disabled. The
    // index -1 means that every resource can be paid.
    if (query.FirstUnaffordableResource() != -1)
        stateOverlay = look.notEnoughManaOverlay.GetBrush();
    else if (query.disabledByBuffs || query.disabledByEventPhysics)
        stateOverlay = look.isCrowdControlledOverlay.GetBrush();
    addBrush(stateOverlay, Area(), normal);

    // 4. The cooldowns: the own and the charges' one, the longer shown on the main overlay.
    UserInterfaceConstData* constData = g_worldConst != nullptr ? &g_worldConst->userInterface : nullptr;
    // The recharge is the ability's passive cooldown read in another role, and only when the
    // definition asks for it to be shown that way.
    Cooldown charges;
    if (def.requiresChargeToUse && def.shouldRenderPassiveCooldownAsChargesCooldown &&
        part.PassiveCooldownRemainingPercentage() > 0.0f)
        charges = {true, part.PassiveCooldownRemainingPercentage(), part.PassiveCooldownTime()};
    Cooldown main;
    if (hasActiveAction)
    {
        const Cooldown own = {query.cooldownRemainingPercentage > 0.0f, query.cooldownRemainingPercentage,
                              part.ActiveCooldownTime()};
        // Only active abilities weigh the two cooldowns against each other; a passive one shows
        // its own cooldown or none.
        main = ChooseMainCooldown(own, charges, query.hasEnoughCharges);
    }
    else if (HasOwnPassiveCooldown(def) && part.PassiveCooldownRemainingPercentage() > 0.0f)
    {
        main = {true, part.PassiveCooldownRemainingPercentage(), part.PassiveCooldownTime()};
    }
    if (main.isRunning && constData != nullptr)
    {
        AddButtonCooldown(batch, Area(), scale, TextScale(), Alpha(), constData->largeAbilityCooldownOverlayRenderData,
                          "HeroAbilityCooldownOverlay", main);
        // Remembered for later frames, so that the first one without a main cooldown can be
        // recognised as its end.
        isCooldownRunning = true;
    }
    else
    {
        // This branch is also reached with a cooldown still running but no constant data to draw
        // it with; the second test keeps that from counting as an end.
        if (isCooldownRunning && !main.isRunning)
        {
            isCooldownRunning = false;
            // Set only on the frame of the change. If a cooldown runs at 10.00 and is gone at
            // 10.02, the start is 10.02, and later frames leave it alone because the flag is
            // already cleared.
            cooldownFinishedStartTime = now;
        }
        // Reached when the main overlay is not drawn, as when a charge is left and the ability has
        // no cooldown of its own running. While an own cooldown is drawn, a recharge with charges
        // left is not shown.
        if (charges.isRunning && constData != nullptr)
            AddButtonCooldown(batch, Area(), scale, TextScale(), Alpha(),
                              constData->abilityChargesCooldownOverlayRenderData, "HeroAbilityChargesCooldownOverlay",
                              charges);
        else
            CooldownOverlay::AddEmpty(batch);
    }

    // 5. The flash of an ended cooldown, for its loops.
    Brush* flash = cooldownFinishedStartTime != -1.0f
                       ? look.cooldownFinishedOverlay.GetFrameBrushSince(look.cooldownFinishedOverlayMaxLoopCount,
                                                                         cooldownFinishedStartTime, now)
                       : nullptr;
    // The brush is null until a first cooldown has ended. The start time is not set back to -1
    // afterwards, so it is the loop limit passed above that bounds the flash.
    addBrush(flash, Area(), state);

    // 6. A toggled action's animation: no ability definition marks one toggled, so the layer
    // stays empty.
    batch.AddEmpty();

    // 7. The charges.
    if (def.requiresChargeToUse)
    {
        FixedString<16> count;
        count.Format("%d", part.charges);
        batch.AddText(look.chargeCountFont.fontId.GetFont(), count, TextScale(),
                      FontRect(look.chargeCountLayout.CalculateArea(Area(), scale)), look.chargeCountFont.fontStyle);
    }
    else
    {
        batch.AddEmpty();
    }

    // 8. The cost of its first resource, rounded up, while it costs something.
    const bool showsCost = g_gameSettings == nullptr || g_gameSettings->showUseAbilityButtonCostOverlay.GetValue();
    // Level -1 stands for no level, and such an ability shows no cost. Missing settings count as
    // showing the cost, whereas RenderHotkey takes them as hiding the key.
    const bool hasLevel = part.CalculateLevel(owner, -1) != -1;
    // The count is tested before the first check is read, so an ability without resource costs
    // does not index an empty list.
    if (showsCost && hasActiveAction && hasLevel && query.resourceChecks.Count() > 0 &&
        query.resourceChecks[0].required > 0.0f)
    {
        const AbilityResourceCheck& cost = query.resourceChecks[0];
        const int32_t type = static_cast<int32_t>(cost.resourceType);
        UseAbilityButtonResourcePanelDef& panel = look.resourcePanel;
        const Rect panelArea = panel.layout.CalculateArea(Area(), scale);
        // The resource type is the index into the underlays; a type outside them gets a null
        // brush, but its cost text is still added.
        addBrush(panel.abilityResourceUnderlays.IsIndexValid(type) ? panel.abilityResourceUnderlays[type].GetBrush()
                                                                   : nullptr,
                 panelArea, normal);
        batch.AddText(panel.textFont.fontId.GetFont(), CostText(cost.required), TextScale(),
                      FontRect(panel.textLayout.CalculateArea(Area(), scale)), panel.textFont.fontStyle);
    }
    else
    {
        // Two empty entries, matching the underlay and the text of the other branch.
        batch.AddEmpty();
        batch.AddEmpty();
    }

    // 9. The key; 10. the frame.
    RenderHotkey(*context.painter, batch);
    addBrush((hasActiveAction ? look.activeAbilityOverlay : look.passiveAbilityOverlay).GetBrush(), Area(), state);
    // The batch is painted before the outline below, which goes straight to the painter; the other
    // way round the button would cover it.
    context.painter->PaintBatch(batch);
    ++paintedBatchCount;

    // 12. The outline of a UI tip pointing at the button, over everything it drew.
    if (hud != nullptr && hud->IsUiTipHighlightTarget(*this))
        PaintUiTipOutline(*context.painter, Area(), Alpha());
}

void UseAbilityButton::PaintUiTipOutline(Painter& painter, const Rect& area, float alpha)
{
    painter.PaintRectBorder(PaintRectBorder(area, Color(kUiTipOutlineRed, kUiTipOutlineGreen, kUiTipOutlineBlue, alpha),
                                            UiTipSystem::kTargetOutlineWidth));
}

void UseAbilityButton::RenderHotkey(Painter&, PaintBatch& batch)
{
    const bool showsKeys = g_gameSettings != nullptr && g_gameSettings->showUseAbilityButtonHotKeyOverlay.GetValue();
    const int32_t inputIndex = GetInputIndex();
    const GameInput* input = nullptr;
    // When one of these conditions fails, input stays null and the key panel is left empty below.
    if (showsKeys && inputIndex != -1 && g_gameInputs != nullptr)
    {
        input = g_gameInputs->GetInput(static_cast<GameInputId>(inputIndex));
        // An index without an input is reported, then treated like a button without a key.
        ASSERT_AS(input != nullptr, "input != NULL");
    }
    // The test for no mappings also protects the access to the first mapping further down.
    if (sharedDef == nullptr || input == nullptr || input->Mappings().Count() == 0)
    {
        // Stand in for the key's underlay and text, so the batch gets two entries on either path.
        batch.AddEmpty();
        batch.AddEmpty();
        return;
    }
    HotkeyPanelDef& panel = sharedDef->hotkeyPanel;
    const float scale = LayoutScale();
    const Rect panelArea = panel.layout.CalculateArea(Area(), scale);
    batch.AddBrush(PaintBrush(panelArea, Color(1.0f, 1.0f, 1.0f, Alpha()), panel.underlay.GetBrush(),
                              static_cast<int32_t>(BrushState::Normal), scale, kAbilityButtonStretched));
    DynamicString text;
    // The buffer is declared outside the call so that a key written into it still exists when the
    // text is added. Without input strings the key is empty, but its underlay is still painted.
    const char* key = inputStrings != nullptr ? inputStrings->GetMappingText(input->Mappings()[0], text) : "";
    batch.AddText(panel.textFont.fontId.GetFont(), key, TextScale(),
                  FontRect(panel.textLayout.CalculateArea(panelArea, scale)), panel.textFont.fontStyle);
}
