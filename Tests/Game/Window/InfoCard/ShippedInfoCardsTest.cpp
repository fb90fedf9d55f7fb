// The cards of the shipped data: a shipped hero's ability cards in a match show the numbers the
// simulation reads from the same tables at the hero's level, a gear item adds its common section
// to its ability's card on the hero wearing it and both its sections to its own card, and the card
// of every shipped ability, item and buff renders without a report, with its icon from the
// shipped icon set.
#include "Core/Type/Float.h"
#include "Game/Entity/Ability/AbilityResourceCheck.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Buff/BuffUiDef.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Item/ItemGearAbilityModifier.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerItems.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Window/InfoCard/GameInfoCardAbilityRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardBuffRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardItemRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardUnitRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardWorldActionValueRenderer.h"
#include "Game/World/Action/WorldActionInfoCardSection.h"
#include "Game/World/Action/WorldActionInfoCardValue.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Action/WorldActionValueRatio.h"
#include "Game/World/Action/WorldActionValueTable.h"
#include "Game/World/World.h"
#include "Support/InfoCardTestBed.h"
#include "Support/OutputCapture.h"
#include "Support/ReadWholeFile.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/TestPaths.h"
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
        card.emplace(ShippedIconBrushes());
        card->strings.LoadTable(ShippedEnglishStrings());
        card->def.labelFormat = StringId("InfoCard_LabelFormat");
    }

    Strings Draw(const InfoCardTestBed::Fill& fill)
    {
        card->Draw(fill, Rect(0, 0, 600, 1000));
        return card->recording.TextStrings();
    }

    // The brush ids of the shipped icon sets (the entities' icons and the units' wide icons a unit
    // card shows), so that a card drawing a shipped icon finds it.
    static std::vector<std::string> ShippedIconBrushes()
    {
        std::vector<std::string> names;
        for (const char* file : {"/Brush/EntityIcons.brush", "/Brush/UnitWideIcons.brush"})
        {
            const std::string set = ReadWholeFile(std::string(TestPaths::DataDir()) + file);
            const std::string key = "\tid \"";
            for (size_t at = set.find(key); at != std::string::npos; at = set.find(key, at + 1))
            {
                const size_t begin = at + key.size();
                names.push_back(set.substr(begin, set.find('"', begin) - begin));
            }
        }
        // The unit cards' title icon of the heroes the tests seat.
        names.emplace_back("HeroWide_Marrowind");
        return names;
    }

    // How often the card drew the icon: once, as its title's, for a card that names one.
    size_t IconsDrawn(const BrushId& icon) const
    {
        return icon.IsEmpty() ? 0 : card->recording.BrushesOf(icon.GetName()).size();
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

TEST_F(ShippedInfoCardsTest, AGearItemsCommonSectionJoinsItsAbilitysCardOnTheHeroWearingIt)
{
    OutputCapture output;
    Entity* player = world.Players().GetPlayer(kFirstPlayer);
    Entity* hero = Hero(world, kFirstPlayer);
    Entity* lance = Ability(*hero, "Ability_Marrowind_BoneLance");
    ASSERT_NE(lance, nullptr);
    const auto lanceCard = [&] {
        return Draw([&](GameInfoCardRenderer& r) {
            GameInfoCardAbilityRenderer renderer(r);
            renderer.SetAbility(lance);
            renderer.RenderBody();
        });
    };
    const Strings plain = lanceCard();

    FixedArray<EntityDefId, PlayerItems::kKitGearCount> kit;
    kit[0].SetName("Item-HeroGear-Bonecarver");
    {
        World::RandModifiableScope simulating(world);
        player->IPlayer()->items.CreateKitItems(kit, EntityDefId());
    }
    ASSERT_EQ(player->IPlayer()->items.gearItems.Count(), 1);
    Entity* gear = *player->IPlayer()->items.gearItems.Begin();
    const ItemGearAbilityModifier& modifier = gear->IItem()->Def()->gearAbilityModifiers[0];
    ASSERT_EQ(modifier.gearOnlyDescriptionSections.Count(), 1);
    ASSERT_EQ(modifier.commonDescriptionSections.Count(), 1);
    const WorldActionInfoCardSection& common = modifier.commonDescriptionSections[0];
    ASSERT_EQ(common.infoCardValues.Count(), 1);
    // Through the shipped label format, "{0}:".
    const std::string label = std::string(common.infoCardValues[0].label.GetText()) + ":";
    const WorldActionValueTable& gearDamage = modifier.modifierValues[0].valueTable;
    const int32_t level = lance->IAbility()->Level();
    const auto shown = [&](int32_t at) {
        return std::string(
            Float::ToString(gearDamage.PlainValueAt(at), common.infoCardValues[0].valueFormat).GetBuffer());
    };

    // The gear's table stands in for the lance's own damage, and its common section follows the
    // lance's own with the same number.
    Strings expected = plain;
    std::replace(expected.begin(), expected.end(),
                 std::string(Float::ToString(IAbilityDef::FromDef(lance->Def())
                                                 ->GetValueTable(WorldActionValueType::Damage0, nullptr)
                                                 ->PlainValueAt(level),
                                             common.infoCardValues[0].valueFormat)
                                 .GetBuffer()),
                 shown(level));
    expected.insert(expected.end(), {common.description.GetText(), label, shown(level)});
    EXPECT_EQ(lanceCard(), expected);

    // The gear's own card: both sections, the gear-only one first, the value over the lance's
    // whole range.
    const Strings gearCard = Draw([&](GameInfoCardRenderer& r) {
        GameInfoCardItemRenderer renderer(r);
        renderer.SetWorldItem(gear);
        renderer.Render();
    });
    const std::string gearOnlyText = modifier.gearOnlyDescriptionSections[0].description.GetText();
    const auto at = std::find(gearCard.begin(), gearCard.end(), gearOnlyText);
    ASSERT_NE(at, gearCard.end()) << testing::PrintToString(gearCard);
    EXPECT_EQ(Strings(at + 1, gearCard.end()), (Strings{common.description.GetText(), label, shown(0),
                                                        shown(IAbilityDef::FromDef(lance->Def())->levelCount - 1)}));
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
        EXPECT_EQ(IconsDrawn(ability->IAbility()->Def()->ui.infoCardIcon), 1u);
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
            EXPECT_EQ(IconsDrawn(item->IItem()->Def()->icon), 1u);
        }
    }
    for (Entity* buff : buffs)
    {
        SCOPED_TRACE(buff->Def()->entityDefId.GetName());
        Draw([&](GameInfoCardRenderer& r) { GameInfoCardBuffRenderer(r, buff).Render(); });
        // A buff the buff window never shows names no icon.
        const BuffUiDef& ui = buff->IBuff()->Def().ui;
        EXPECT_EQ(IconsDrawn(ui.buffWindowIcon), ui.IsWindowVisible() ? 1u : 0u);
    }
    // Without the attribute lines, whose icons are the HUD's brushes, not the test bed's.
    Draw([&](GameInfoCardRenderer& r) { GameInfoCardUnitRenderer::Render(r, hero, false); });
    EXPECT_TRUE(output.Reports().empty()) << CapturedReportsText(output.Reports());
}
