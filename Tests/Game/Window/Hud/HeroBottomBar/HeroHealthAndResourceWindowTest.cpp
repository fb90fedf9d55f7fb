// The hero health and resource window on a client of the Highmoor match, its hero's resource list
// set by each case: which bars show in which look for one resource, two, two with Health among
// them, none, and a slot of no known type; and the cost marked on a bar, the aimed ability's over
// the one under the mouse, nothing with the display setting off.
#include "Game/Window/Hud/HeroBottomBar/HeroHealthAndResourceWindow.h"

#include "Game/Core/GameSettings.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/UseAbilityQuery.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/UserInterface/CompositeBar.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"
#include "Game/Window/Hud/HeroBottomBar/AbilityButtonLocator.h"
#include "Game/Window/Hud/Hud.h"
#include "Support/FakeCursor.h"
#include "Support/HighmoorHeroInputs.h"
#include "Support/ScopedGlobal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace
{
// One button under a rectangle, standing for an ability.
class OneButtonLocator : public AbilityButtonLocator
{
public:
    // Left and top edges count as inside, right and bottom as outside: with the default area, x =
    // 139 hits and x = 140 misses. A hit still gives null while no ability is set.
    Entity* AbilityButtonUnderPoint(const Point& point) const override
    {
        return area.left <= point.x && point.x < area.right && area.top <= point.y && point.y < area.bottom ? ability
                                                                                                            : nullptr;
    }
    Rect area = Rect(100, 900, 140, 940);
    Entity* ability = nullptr;
};

class HeroHealthAndResourceWindowTest : public HighmoorHeroInputs
{
protected:
    HeroHealthAndResourceWindowTest()
    {
        SeatHero();
        client.SetActivePlayer(3, false);
        hero = player->IPlayer()->avatar.Hero();
        // The list sits in the hero's definition, which is reached as const; the cast lets each
        // case rewrite it in place. The copy taken next is what the destructor puts back.
        resources = &const_cast<UnitAbilitiesDef&>(hero->IUnit()->abilities.Def()).resources;
        savedResources = *resources;
        // Only the first locator is given, so an ability under the mouse can come from heroButtons
        // alone.
        window.SetAbilityButtonLocators(&heroButtons, nullptr);
    }

    ~HeroHealthAndResourceWindowTest() override
    {
        *resources = savedResources;
        // Done in the destructor so that the levels return even when an ASSERT leaves a test
        // early. Slots that were never changed still hold kUnsaved and are skipped.
        for (int32_t slot = 0; slot < 4; ++slot)
            if (savedLevels[slot] != kUnsaved)
                hero->IUnit()->abilities.SpecialAbility(slot)->IAbility()->internalLevel = savedLevels[slot];
        // Ends an aim that a test left early may not have cancelled, while there is still an
        // active player.
        client.GetCursorAction().CancelToDefaultState();
        client.SetActivePlayer(-1, false);
    }

    // Replaces the whole list in the given order, setting just the type of each entry. An empty
    // list leaves the hero without resources.
    void SetResources(std::initializer_list<AbilityResourceType> types)
    {
        resources->Clear();
        for (AbilityResourceType type : types)
            resources->PushBack().type = type;
    }

    // The hero's specials whose use costs mana at their first level, with their costs.
    std::vector<std::pair<Entity*, float>> ManaSpecials()
    {
        // Lowers each active special to level 0 and leaves it there after returning, so costs read
        // later in the test match those returned. Call it once per test: a second call would save
        // the 0 as the level to restore.
        std::vector<std::pair<Entity*, float>> found;
        for (int32_t slot = 0; slot < 4; ++slot)
        {
            Entity* ability = hero->IUnit()->abilities.SpecialAbility(slot);
            // Skipped before anything is saved, so the slot keeps kUnsaved and the destructor does
            // not touch an empty slot.
            if (ability == nullptr || !ability->IAbility()->HasActiveAction())
                continue;
            savedLevels[slot] = ability->IAbility()->internalLevel;
            ability->IAbility()->internalLevel = 0;
            UseAbilityQuery query;
            ability->IAbility()->CreateUseAbilityQuery(false, query);
            for (const AbilityResourceCheck& cost : query.resourceChecks)
                if (cost.resourceType == AbilityResourceType::Mana && cost.required > 0.0f)
                    found.emplace_back(ability, cost.required);
        }
        return found;
    }

    // Must be a value no real level takes; -1 would not do, as it is the level of an ability not
    // yet learned.
    static constexpr int32_t kUnsaved = -100;
    int32_t savedLevels[4] = {kUnsaved, kUnsaved, kUnsaved, kUnsaved};
    Entity* hero = nullptr;
    FixedVector<UnitAbilityResource, UnitAbilitiesDef::kMaxResourceCount>* resources = nullptr;
    FixedVector<UnitAbilityResource, UnitAbilitiesDef::kMaxResourceCount> savedResources;
    Hud hud{&client};
    HeroHealthAndResourceWindow window{&hud};
    OneButtonLocator heroButtons;
};
} // namespace

TEST_F(HeroHealthAndResourceWindowTest, TheHerosResourcesChooseTheBarsAndTheirLooks)
{
    using Type = AbilityResourceType;
    HeroHealthAndResourceWindowDef& def = window.GetWindowDef();
    // Gives the address of the table entry for a type, so the test checks which entry was chosen
    // and not merely that two looks are alike.
    const auto single = [&](Type type) {
        return &def.singleResourceBarRenderDatas.entries[static_cast<int32_t>(type)];
    };
    const auto pair = [&](Type type) { return &def.doubleResourceBarRenderDatas.entries[static_cast<int32_t>(type)]; };
    struct Case
    {
        const char* name;
        std::initializer_list<Type> types;
        // Visible: single, double 0, double 1; and the looks of those shown.
        bool shown[3];
        // Null where the bar is hidden; those entries are not compared.
        CompositeBarRenderData* looks[3];
    };
    // The length of the list picks the layout. Mana with Health still counts as two, so Mana takes
    // the first narrow bar from the double table, the second stays hidden and the wide bar does
    // not come back.
    const Case cases[] = {
        {"one resource: the wide bar", {Type::Mana}, {true, false, false}, {single(Type::Mana), nullptr, nullptr}},
        {"two: both narrow bars",
         {Type::Rage, Type::Energy},
         {false, true, true},
         {nullptr, pair(Type::Rage), pair(Type::Energy)}},
        {"Health among two gets no bar",
         {Type::Mana, Type::Health},
         {false, true, false},
         {nullptr, pair(Type::Mana), nullptr}},
        {"none: the health bar alone", {}, {false, false, false}, {nullptr, nullptr, nullptr}},
        {"a slot of no known type shows nothing", {Type::Invalid}, {false, false, false}, {nullptr, nullptr, nullptr}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // The list is changed behind the window's back, with no signal and no update, so the bars
        // have to work out visibility and look from it when asked.
        SetResources(each.types);
        HeroHealthAndResourceBar* bars[3] = {&window.SingleResourceBar(), &window.DoubleResourceBar(0),
                                             &window.DoubleResourceBar(1)};
        for (int32_t i = 0; i < 3; ++i)
        {
            SCOPED_TRACE(bars[i]->Name());
            EXPECT_EQ(bars[i]->IsVisible(), each.shown[i]);
            if (each.shown[i])
            {
                EXPECT_EQ(bars[i]->RenderDataOrNull(), each.looks[i]);
            }
        }
        EXPECT_TRUE(window.HealthBar().IsVisible());
        EXPECT_EQ(window.HealthBar().RenderDataOrNull(), &def.healthBarRenderData);
        EXPECT_EQ(window.HealthBar().Unit(), hero);
    }
    // Set again because the loop skips the looks of hidden bars. A type outside the table must
    // give null instead of being used as an index, and without an assert.
    SetResources({Type::Invalid});
    EXPECT_EQ(window.SingleResourceBar().RenderDataOrNull(), nullptr) << "no look outside the table";
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
    // Only the client's link to the hero is cut; the hero itself lives on and is linked again at
    // the end.
    client.heroUnit = nullptr;
    EXPECT_FALSE(window.SingleResourceBar().IsVisible()) << "no hero";
    EXPECT_EQ(window.SingleResourceBar().RenderDataOrNull(), nullptr);
    EXPECT_EQ(window.HealthBar().Unit(), nullptr);
    client.heroUnit = hero;
}

TEST_F(HeroHealthAndResourceWindowTest, TheAimedAbilitysCostWinsOverTheOneUnderTheMouse)
{
    SetResources({AbilityResourceType::Mana});
    std::vector<std::pair<Entity*, float>> specials = ManaSpecials();
    // Cheapest first, so the front and back differ whenever any two costs do. Equal costs would
    // make it impossible to tell whose cost is marked, hence the ASSERT_NE below.
    std::sort(specials.begin(), specials.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    ASSERT_GE(specials.size(), 2u) << "the shipped hero has two learned specials that cost mana";
    // These names refer into specials, so the vector must not change from here on.
    const auto& [aimed, aimedCost] = specials.front();
    const auto& [hovered, hoveredCost] = specials.back();
    ASSERT_NE(aimedCost, hoveredCost);
    GameSettings settings;
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &settings};
    FakeCursor cursor;
    // Inside the locator's default area of 100 to 140 by 900 to 940; the cursor stays here until
    // the last check.
    cursor.SetPosition(120, 920);
    heroButtons.ability = hovered;
    // Fills a bar record without painting it and returns the cost marked on it. The record is new
    // on every call, so nothing carries over from an earlier one.
    const auto marked = [&](HeroHealthAndResourceBar& bar) {
        CompositeBar record(bar.Area(), bar.BarRenderData());
        bar.FillBarRecord(record);
        return record.desiredExpenditure;
    };
    EXPECT_EQ(marked(window.SingleResourceBar()), hoveredCost) << "the button under the mouse";
    EXPECT_EQ(marked(window.HealthBar()), 0.0f) << "it costs no health";
    // The aimed ability is the cheaper of the two, so showing the larger cost or the sum of both
    // would fail the next check.
    client.GetCursorAction().EnterUseAbilityState(*aimed, false);
    ASSERT_EQ(client.GetCursorAction().TargetedAbility(), aimed);
    EXPECT_EQ(marked(window.SingleResourceBar()), aimedCost) << "the aimed one, though the mouse rests on another";
    // Switched off while both an aim and a button under the mouse offer a cost, so a 0 can only
    // come from the setting.
    settings.showDesiredAbilityExpenditure.SetValue(false);
    EXPECT_EQ(marked(window.SingleResourceBar()), 0.0f) << "the setting off marks nothing";
    settings.showDesiredAbilityExpenditure.SetValue(true);
    client.GetCursorAction().CancelToDefaultState();
    EXPECT_EQ(marked(window.SingleResourceBar()), hoveredCost) << "once the aim ends, the mouse decides";
    cursor.SetPosition(10, 10);
    EXPECT_EQ(marked(window.SingleResourceBar()), 0.0f) << "over no button";
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}
