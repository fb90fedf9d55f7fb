/*
 * Resolves one ability of the active player's hero and supplies its icon, input and info card. The
 * icon, input and card methods go through GetAbility, which asks SourceAbility afresh and caches
 * nothing, so a change of hero or ability shows at the next call. SetAbilitySource has to come
 * first: the initial Invalid context ends in the reporting default branches.
 */
#include "Game/Window/Hud/HeroBottomBar/UseHeroAbilityButton.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Input/GameInputId.h"
#include "Game/Window/Hud/UseAbilityButtonSharedDef.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardAbilityRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardInputMappingRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/WorldClient/WorldClient.h"

Entity* UseHeroAbilityButton::SourceAbility(WorldClient* client, AbilityContext context, int32_t index)
{
    // HeroUnit is asked for only once the client and its active player are known to exist.
    Entity* hero = client != nullptr && client->GetActivePlayer().GetPlayer() != nullptr
                       ? client->GetActivePlayer().HeroUnit()
                       : nullptr;
    if (hero == nullptr || hero->IUnit() == nullptr)
        return nullptr;
    const UnitAbilities& abilities = hero->IUnit()->abilities;
    Entity* ability = nullptr;
    switch (context)
    {
    case AbilityContext::Attack:
        ability = abilities.AttackAbility();
        break;
    case AbilityContext::Special:
        ability = abilities.SpecialAbility(index);
        break;
    case AbilityContext::Emote:
        ability = abilities.EmoteAbility(index);
        break;
    case AbilityContext::Recall:
        ability = abilities.RecallAbility();
        break;
    case AbilityContext::Spawn:
        ability = abilities.SpawnAbility();
        break;
    default:
        ASSERT_AS(false, "false");
        return nullptr;
    }
    // An entity without an ability part counts as missing, so callers need only test the result
    // for null before using IAbility().
    return ability != nullptr && ability->IAbility() != nullptr ? ability : nullptr;
}

int32_t UseHeroAbilityButton::HotKeyInput(AbilityContext context, int32_t index, const Entity* ability)
{
    switch (context)
    {
    case AbilityContext::Special:
    {
        // The highest index with a key is the distance between the first and last special ids; the
        // bounds are tested before the index is turned into an input.
        const IAbility* part = ability != nullptr ? ability->IAbility() : nullptr;
        // A hero may have more abilities than there are keys for them: the others have none.
        if (part == nullptr || part->Def() == nullptr || !part->Def()->HasActiveAction() || index < 0 ||
            index > static_cast<int32_t>(GameInputId::UseSpecialAbility3) -
                        static_cast<int32_t>(GameInputId::UseSpecialAbility0))
            return -1;
        const GameInputId input = GameInputIdUseSpecialAbility(index);
        return input != GameInputId::Invalid ? static_cast<int32_t>(input) : -1;
    }
    case AbilityContext::Recall:
        // Recall keeps its input even when the ability is null, unlike a special ability.
        return static_cast<int32_t>(GameInputId::UseRecallAbility);
    // Attack, emote and spawn abilities can be sourced above but have no key here, so asking for
    // one is reported.
    default:
        ASSERT_AS(false, "false");
        return -1;
    }
}

Entity* UseHeroAbilityButton::GetAbility() const
{
    return SourceAbility(GetWorldClient(), abilityContext, abilityIndex);
}

Brush* UseHeroAbilityButton::GetIcon()
{
    const Entity* ability = GetAbility();
    return ability != nullptr ? ability->IAbility()->Def()->ui.abilityBarIcon.GetBrush() : nullptr;
}

Brush* UseHeroAbilityButton::GetEmptyUnderlay()
{
    return sharedDef != nullptr ? sharedDef->emptyAbilityUnderlay.GetBrush() : nullptr;
}

int32_t UseHeroAbilityButton::GetInputIndex() const
{
    return HotKeyInput(abilityContext, abilityIndex, GetAbility());
}

void UseHeroAbilityButton::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(GameInfoCardAnchorType::MainViewBottomLeft, Area());
    if (Entity* ability = GetAbility())
    {
        GameInfoCardAbilityRenderer abilityCard(renderer);
        abilityCard.SetAbility(ability);
        abilityCard.Render();
    }
    // The input is added after the ability's own content, and also when there is no ability; it
    // may then be -1.
    GameInfoCardInputMappingRenderer::AddInputMapping(renderer, GetInputIndex());
}
