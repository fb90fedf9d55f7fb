// The cards of the shipped data: a shipped hero's ability cards in a match show the numbers the
// simulation reads from the same tables at the hero's level, and the card of every shipped
// ability, item and buff renders without a report.
#include "Core/Type/Float.h"
#include "Game/Entity/Ability/AbilityResourceCheck.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Window/InfoCard/GameInfoCardAbilityRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardBuffRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardItemRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardUnitRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardWorldActionValueRenderer.h"
#include "Game/World/Action/WorldActionInfoCardValue.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Action/WorldActionValueRatio.h"
#include "Game/World/Action/WorldActionValueTable.h"
#include "Support/InfoCardTestBed.h"
#include "Support/OutputCapture.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/TwoHeroMatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

class ShippedInfoCardsTest : public TwoHeroMatch
{
protected:
    ShippedInfoCardsTest()
    {
        StartHeroes("Hero_Marrowind", "Hero_Sedgeborn", [](Entity& hero) {
            // Every special ability learned to its first level.
            for (int32_t i = 0; i < hero.IUnit()->abilities.AbilityCount(); ++i)
            {
                Entity* ability = hero.IUnit()->abilities.AbilityAt(i);
                if (ability != nullptr && ability->IAbility()->Def()->levelSource == AbilityLevelSource::Internal &&
                    ability->IAbility()->Level() < 0)
                {
                    hero.IUnit()->experience.RefundAbilityPoint();
                    ability->IAbility()->IncreaseLevel();
                }
            }
        });
        // The card's test bed points the data folder at its own, so it comes after the worlds
        // have loaded.
        card.emplace();
        card->strings.LoadTable(ShippedEnglishStrings());
        card->def.labelFormat = StringId("InfoCard_LabelFormat");
    }

    Strings Draw(const InfoCardTestBed::Fill& fill)
    {
        card->Draw(fill, Rect(0, 0, 600, 1000));
        return card->recording.TextStrings();
    }

    // Every definition of the kind.
    static std::vector<Entity*> Proxies(EntityType type)
    {
        std::vector<Entity*> proxies;
        for (int32_t i = 0; i < g_entityDefSystem->GetDefCount(); ++i)
        {
            EntityDef* def = g_entityDefSystem->GetDef(i);
            if (def != nullptr && def->entityType == type && def->proxyEntity != nullptr)
                proxies.push_back(def->proxyEntity);
        }
        return proxies;
    }

    std::optional<InfoCardTestBed> card;
};
} // namespace

TEST_F(ShippedInfoCardsTest, AHerosAbilityCardShowsTheNumbersTheSimulationReads)
{
    OutputCapture output;
    Entity* hero = Hero(world, kFirstPlayer);
    ASSERT_NE(hero, nullptr);
    int32_t checked = 0;
    for (int32_t i = 0; i < hero->IUnit()->abilities.AbilityCount(); ++i)
    {
        Entity* ability = hero->IUnit()->abilities.AbilityAt(i);
        if (ability == nullptr || ability->IAbility()->Level() < 0)
            continue;
        const IAbility& part = *ability->IAbility();
        SCOPED_TRACE(ability->Def()->entityDefId.GetName());
        const Strings texts = Draw([&](GameInfoCardRenderer& r) {
            GameInfoCardAbilityRenderer renderer(r);
            renderer.SetAbility(ability);
            EXPECT_EQ(renderer.Level(), part.Level());
            renderer.RenderBody();
        });
        if (part.Def()->HasActiveAction())
        {
            // The cooldown the ability runs and the first cost it pays, as the card writes them.
            const std::string cooldown =
                Float::ToString(part.ActiveCooldownTime(), FloatFormat::RoundOneDecimal).GetBuffer();
            EXPECT_NE(std::find(texts.begin(), texts.end(), cooldown), texts.end()) << cooldown;
            AbilityResourceChecks costs;
            part.CalculateResourceChecks(costs);
            if (costs.Count() > 0)
            {
                const std::string cost = Float::ToString(costs[0].required, FloatFormat::RoundZeroDecimal).GetBuffer();
                EXPECT_NE(std::find(texts.begin(), texts.end(), cost), texts.end()) << cost;
            }
        }
        // Every value the definition reads: the card's number and ratio parts sum to what the
        // simulation's parameters give for the hero at the ability's level.
        GameInfoCardWorldActionValueRenderer values(card->renderer);
        part.CreateActionParams(values.params, WorldActionValueType::Invalid, hero, part.Level());
        values.hasActionParams = true;
        for (WorldActionValueType valueType : part.Def()->ReadValueTypes())
        {
            const WorldActionValueTable* table = values.GetValueTable(*ability, valueType);
            ASSERT_NE(table, nullptr) << ToString(valueType);
            WorldActionInfoCardValue line;
            line.valueType = valueType;
            float shown = values.GetAbilityCompoundValue(*ability, line, part.Level(), values.params, true);
            for (const WorldActionValueRatio& ratio : table->ratios)
                shown += values.GetRatioAmount(ratio, *ability, part.Level(), line, true, values.params);
            WorldActionParams simulation;
            part.CreateActionParams(simulation, valueType, hero, part.Level());
            EXPECT_FLOAT_EQ(shown, simulation.GetValue(valueType, nullptr, nullptr)) << ToString(valueType);
        }
        ++checked;
    }
    EXPECT_GE(checked, 4) << "the attack and the three special abilities";
    EXPECT_TRUE(output.Reports().empty()) << CapturedReportsText(output.Reports());
}

TEST_F(ShippedInfoCardsTest, EveryShippedAbilityItemAndBuffCardRendersWithoutAReport)
{
    OutputCapture output;
    const std::vector<Entity*> abilities = Proxies(EntityType::Ability);
    const std::vector<Entity*> items = Proxies(EntityType::Item);
    const std::vector<Entity*> buffs = Proxies(EntityType::Buff);
    ASSERT_FALSE(abilities.empty());
    ASSERT_FALSE(items.empty());
    ASSERT_FALSE(buffs.empty());
    Entity* player = world.Players().GetPlayer(kFirstPlayer);
    Entity* hero = Hero(world, kFirstPlayer);
    for (Entity* ability : abilities)
    {
        SCOPED_TRACE(ability->Def()->entityDefId.GetName());
        Draw([&](GameInfoCardRenderer& r) {
            GameInfoCardAbilityRenderer renderer(r);
            renderer.SetAbility(ability);
            renderer.Render();
        });
    }
    for (Entity* item : items)
    {
        SCOPED_TRACE(item->Def()->entityDefId.GetName());
        // As the shop shows it, for the local player and for none.
        for (Entity* owner : {player, static_cast<Entity*>(nullptr)})
        {
            Draw([&](GameInfoCardRenderer& r) {
                GameInfoCardItemRenderer renderer(r);
                renderer.SetItem(item);
                renderer.ownerPlayer = owner;
                renderer.hero = owner != nullptr ? hero : nullptr;
                renderer.isLoreAllowed = true;
                renderer.showPurchasePrice = true;
                renderer.isGlyphEnabled = true;
                renderer.Render();
            });
        }
    }
    for (Entity* buff : buffs)
    {
        SCOPED_TRACE(buff->Def()->entityDefId.GetName());
        Draw([&](GameInfoCardRenderer& r) { GameInfoCardBuffRenderer(r, buff).Render(); });
    }
    // Without the attribute lines, whose icons are the HUD's brushes, not the test bed's.
    Draw([&](GameInfoCardRenderer& r) { GameInfoCardUnitRenderer::Render(r, hero, false); });
    EXPECT_TRUE(output.Reports().empty()) << CapturedReportsText(output.Reports());
}
