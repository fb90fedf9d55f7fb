// The ability button of one of the hero's abilities ("UseHeroAbilityButton"): a special ability
// of the hero ability bar (slots 0 to 3, and 4 for the passive one) or the inventory's recall. It
// shows the ability's bar icon, or the shared empty underlay without one, the key of its input
// (none for a passive ability), and the ability's card with the key below the main view's left.
#pragma once

#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/Window/Hud/UseAbilityButton.h"

#include <cstdint>

class UseHeroAbilityButton : public UseAbilityButton
{
public:
    static constexpr const char* kWindowName = "UseHeroAbilityButton";

    UseHeroAbilityButton()
        : UseAbilityButton(kWindowName)
    {
    }

    // Once, by the owner: which of the hero's abilities the button shows.
    void SetAbilitySource(AbilityContext context, int32_t index)
    {
        abilityContext = context;
        abilityIndex = index;
    }
    AbilityContext GetAbilityContext() const { return abilityContext; }
    int32_t GetAbilityIndex() const { return abilityIndex; }

    // The active player's hero's ability of the context and index: the attack, the special or
    // emote of the index, the recall or the spawn ability. Null without a client, active player or
    // hero; the other contexts are no hero button's and are reported.
    static Entity* SourceAbility(WorldClient* client, AbilityContext context, int32_t index);
    // The input that shows and fires the button: the special slot's for an ability with an active
    // action, none for a passive one or a missing one, the recall's always; -1 for none.
    static int32_t HotKeyInput(AbilityContext context, int32_t index, const Entity* ability);

    Entity* GetAbility() const override;
    Brush* GetIcon() override;
    Brush* GetEmptyUnderlay() override;
    int32_t GetInputIndex() const override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

private:
    AbilityContext abilityContext = AbilityContext::Invalid;
    int32_t abilityIndex = -1;
};
