/*
 * Ties one level-up button to a special ability of the hero and turns a press into a level-up
 * command. Bind supplies the panel, the slot and the card texts; hero and ability are then looked
 * up through the panel at each call, so a change of hero needs no update here. GetAbility is the
 * lookup shared by the enabled state, the press and the card. The enabled state does not ask the
 * job's query that decides a press, so an enabled button can still refuse and give feedback
 * instead.
 */
#include "Game/Window/Hud/HeroBottomBar/IncreaseHeroAbilityLevelButton.h"

#include "Core/String/DynamicString.h"
#include "Core/Utility/Output.h"
#include "Game/Command/Type/IncreaseAbilityLevelCommand.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Ability/IncreaseAbilityLevelJob.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Input/Feedback/InputFeedbackSystem.h"
#include "Game/Input/GameInputId.h"
#include "Game/Window/Hud/HeroBottomBar/IncreaseAbilityLevelCardDef.h"
#include "Game/Window/Hud/HeroBottomBar/IncreaseAbilityLevelsPanel.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardAbilityRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardInputMappingRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/WorldClient/WorldClient.h"

IncreaseHeroAbilityLevelButton::IncreaseHeroAbilityLevelButton()
    : IncreaseAbilityLevelButton(kWindowName)
{
    SetEnabledCallback(&isLevelUpEnabled);
}

IncreaseHeroAbilityLevelButton::~IncreaseHeroAbilityLevelButton()
{
    // The callback object is a member and is destroyed before the base class part, so its address
    // must not stay registered there.
    SetEnabledCallback(nullptr);
}

void IncreaseHeroAbilityLevelButton::Bind(IncreaseAbilityLevelsPanel& owner, int32_t slot,
                                          IncreaseAbilityLevelCardDef& card)
{
    panel = &owner;
    index = slot;
    cardDef = &card;
}

bool IncreaseHeroAbilityLevelButton::IsOpening() const
{
    return panel != nullptr && panel->Slide().IsOpening();
}

float IncreaseHeroAbilityLevelButton::UpgradeableSinceTime() const
{
    // The time is set when the opening slide starts, so it lies ahead of the clock while the panel
    // still moves; it is 0 for a closed panel or an unbound button.
    return panel != nullptr ? panel->Slide().OpenedTime() : 0.0f;
}

Entity* IncreaseHeroAbilityLevelButton::GetAbility() const
{
    // Until Bind has run, panel is null and the initial index of -1 does not reach SpecialAbility.
    // A hero given by the panel must have a unit part. An entity without an ability part counts as
    // no ability.
    Entity* hero = panel != nullptr ? panel->Hero() : nullptr;
    Entity* ability = hero != nullptr ? hero->IUnit()->abilities.SpecialAbility(index) : nullptr;
    return ability != nullptr && ability->IAbility() != nullptr ? ability : nullptr;
}

bool IncreaseHeroAbilityLevelButton::CanUpgrade() const
{
    Entity* ability = GetAbility();
    return ability != nullptr && IncreaseAbilityLevelJob(ability).Query().CanIncrease();
}

bool IncreaseHeroAbilityLevelButton::IsLevelUpEnabled() const
{
    const Entity* hero = panel != nullptr ? panel->Hero() : nullptr;
    const Entity* ability = GetAbility();
    return hero != nullptr && ability != nullptr &&
           ability->IAbility()->Def()->levelSource == AbilityLevelSource::Internal &&
           hero->IUnit()->experience.UnspentAbilityPoints() > 0;
}

void IncreaseHeroAbilityLevelButton::OnPressed(ButtonPressType)
{
    WorldClient* client = panel != nullptr ? panel->GetWorldClient() : nullptr;
    if (client == nullptr)
        return;
    Entity* ability = GetAbility();
    const IncreaseAbilityLevelJob job(ability);
    // The null test comes first, so CanIncrease is asked only for an existing ability; a missing
    // one falls through to the feedback below.
    if (ability != nullptr && job.Query().CanIncrease())
    {
        IncreaseAbilityLevelCommand command;
        command.abilityId = EntityReference(ability->GetId());
        client->SendCommand(command);
        return;
    }
    if (InputFeedbackSystem* feedback = client->GetInputFeedbackSystem())
        feedback->IncreaseAbilityLevel(IncreaseAbilityLevelQuery(ability));
}

void IncreaseHeroAbilityLevelButton::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(GameInfoCardAnchorType::MainViewBottomLeft, Area());
    Entity* ability = GetAbility();
    // A missing ability is reported but does not end the method, so the key line further down can
    // still be added.
    if (ASSERT_AS(ability != nullptr, "ability != NULL") && cardDef != nullptr)
    {
        const IAbility& part = *ability->IAbility();
        const IAbilityDef& def = *part.Def();
        DynamicString title;
        cardDef->titleFormat.Format(title, def.ui.name.GetText());
        renderer.AddTitle(GameInfoCardTitleType::Standard, def.ui.infoCardIcon.GetBrush(), title.GetBuffer());
        // Levels are compared from 0: with a levelCount of 4, a calculated level of 2 still gets
        // the body for the next level, while 3 gets the text for the top level.
        if (part.CalculateLevel(part.OwnerUnit(), -1) < def.levelCount - 1)
        {
            GameInfoCardAbilityRenderer abilityCard(renderer);
            abilityCard.SetAbilityForLevelUp(ability);
            abilityCard.RenderBody();
        }
        else
        {
            renderer.BeginSection();
            renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Info,
                                      cardDef->maxLevelDescription.GetText());
            renderer.AddSectionGap();
        }
    }
    // An ability beyond the keys of the special abilities has no key to show.
    if (index < 0 || index > static_cast<int32_t>(GameInputId::UseSpecialAbility3) -
                                 static_cast<int32_t>(GameInputId::UseSpecialAbility0))
        return;
    const GameInputId input = GameInputIdIncreaseSpecialAbilityLevel(index);
    if (input != GameInputId::Invalid)
        GameInfoCardInputMappingRenderer::AddInputMapping(renderer, static_cast<int32_t>(input));
}
