// The two orders of a death summary row: its ability icons (the larger total, then the name, then
// the definition's index) and its bar sections (the larger row total of the type, then the larger
// own damage, then the name). Both feed the standard sort, which reads outside the list if a pair
// answers true both ways, so ties must answer false both ways; long lists full of ties are sorted
// here under the sanitizers.
#include "Game/Entity/EntityDefId.h"
#include "Game/Window/Hud/DeathSummaryWindow/DamageBarAbilitySection.h"
#include "Game/Window/Hud/DeathSummaryWindow/DamageSummaryBarPanel.h"
#include "Game/Window/Hud/DeathSummaryWindow/DeathSummaryRowsOwner.h"
#include "Game/Window/Hud/DeathSummaryWindow/PlayerAttackSummaryPanel.h"
#include "Game/Window/Hud/DeathSummaryWindow/UnitAbilityUsedSummaryPanel.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedStringSystem.h"
#include "Support/TwoHeroMatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

class DeathSummaryRowsTest : public TwoHeroMatch, private DeathSummaryRowsOwner
{
protected:
    DeathSummaryRowsTest()
    {
        StartHeroes("Hero_Marrowind", "Hero_Sedgeborn", [](Entity&) {});
        // Names whose order differs with and without case.
        strings.LoadTable({{"Ability_Marrowind_BoneLance_Name", "bone lance"},
                           {"Ability_Marrowind_Gravequake_Name", "Gravequake"},
                           {"Ability_Sedgeborn_ReedStorm_Name", "reed storm"},
                           {"Ability_Sedgeborn_ThornDart_Name", "Thorn Dart"}});
    }
    ~DeathSummaryRowsTest() override
    {
        row.Clear();
        OutputCapture capture;
        TeardownWorlds();
    }

    static Entity* Proxy(const char* ability)
    {
        EntityDefId id;
        id.SetName(ability);
        return id.GetProxyAbility();
    }

    // The row's panel of the ability, after the row's own sort.
    UnitAbilityUsedSummaryPanel& Panel(const char* ability)
    {
        for (int32_t i = 0; i < row.AbilityCount(); ++i)
        {
            if (row.Ability(i).ProxyAbilityUsed() == Proxy(ability))
                return row.Ability(i);
        }
        ADD_FAILURE() << ability << " has no panel";
        return row.Ability(0);
    }

    const PlayerAttackSummarySharedDef* RowsLook() const override { return nullptr; }
    float LargestTotal() const override { return row.TotalDamage(); }
    const World* RowsWorld() const override { return nullptr; }

    ScopedStringSystem strings;
    PlayerAttackSummaryPanel row{*this};
};

namespace
{
const char* const kLance = "Ability_Marrowind_BoneLance";
const char* const kQuake = "Ability_Marrowind_Gravequake";
const char* const kStorm = "Ability_Sedgeborn_ReedStorm";
const char* const kDart = "Ability_Sedgeborn_ThornDart";
} // namespace

TEST_F(DeathSummaryRowsTest, AbilitiesStandByTotalThenByNameAndTiesAnswerFalseBothWays)
{
    row.AddAbilityDamage(Proxy(kLance), 40.0f, DamageType::Physical);
    row.AddAbilityDamage(Proxy(kQuake), 25.0f, DamageType::Magic);
    row.AddAbilityDamage(Proxy(kQuake), 15.0f, DamageType::Physical);
    row.AddAbilityDamage(Proxy(kStorm), 10.0f, DamageType::Magic);
    row.AddAbilityDamage(Proxy(kDart), 0.0f, DamageType::Physical);
    row.SortAbilities();

    struct Case
    {
        const char* a;
        const char* b;
        bool aFirst;
        bool bFirst;
    };
    const Case cases[] = {
        {kLance, kStorm, true, false}, // 40 over 10
        {kStorm, kDart, true, false},  // a record of no damage stands last
        {kQuake, kStorm, true, false}, // two types add up to one total
        {kLance, kQuake, true, false}, // equal totals: the names, whatever their case
        {kLance, kLance, false, false}, {kDart, kDart, false, false},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(std::string(each.a) + " against " + each.b);
        OutputCapture capture;
        EXPECT_EQ(PlayerAttackSummaryPanel::CompareEntries(&Panel(each.a), &Panel(each.b)), each.aFirst);
        EXPECT_EQ(PlayerAttackSummaryPanel::CompareEntries(&Panel(each.b), &Panel(each.a)), each.bFirst);
        EXPECT_TRUE(capture.IsClean());
    }
    // The row is numbered in its order.
    for (int32_t i = 0; i < row.AbilityCount(); ++i)
        EXPECT_EQ(row.Ability(i).index, i);
    EXPECT_EQ(row.Ability(row.AbilityCount() - 1).ProxyAbilityUsed(), Proxy(kDart));
}

TEST_F(DeathSummaryRowsTest, TwoPanelsOfOneAbilityAreReportedAndAnswerFalseBothWays)
{
    UnitAbilityUsedSummaryPanel first(row, Proxy(kLance));
    UnitAbilityUsedSummaryPanel second(row, Proxy(kLance));
    first.AddDamage(20.0f, DamageType::Physical);
    second.AddDamage(20.0f, DamageType::Magic);
    OutputCapture capture;
    EXPECT_FALSE(PlayerAttackSummaryPanel::CompareEntries(&first, &second));
    EXPECT_FALSE(PlayerAttackSummaryPanel::CompareEntries(&second, &first));
    EXPECT_FALSE(capture.Asserts().empty());
}

TEST_F(DeathSummaryRowsTest, ManyTiedAbilityPanelsSortWithinTheList)
{
    using Panels = std::vector<std::unique_ptr<UnitAbilityUsedSummaryPanel>>;
    auto sort = [](Panels& panels) {
        // Panels tied on everything are reported: a row never holds two of one ability.
        OutputCapture capture;
        std::sort(panels.begin(), panels.end(),
                  [](const std::unique_ptr<UnitAbilityUsedSummaryPanel>& a,
                     const std::unique_ptr<UnitAbilityUsedSummaryPanel>& b) {
                      return PlayerAttackSummaryPanel::CompareEntries(a.get(), b.get());
                  });
    };
    // A long list alike in everything.
    Panels alike;
    for (int32_t i = 0; i < 60; ++i)
    {
        alike.push_back(std::make_unique<UnitAbilityUsedSummaryPanel>(row, Proxy(kLance)));
        alike.back()->AddDamage(10.0f, DamageType::Physical);
    }
    sort(alike);
    EXPECT_EQ(alike.size(), 60u);
    // A mix of abilities and totals with many ties.
    const char* const abilities[] = {kLance, kQuake, kStorm, kDart};
    const float amounts[] = {10.0f, 0.0f, 10.0f, 30.0f, 10.0f};
    Panels mixed;
    for (int32_t i = 0; i < 60; ++i)
    {
        mixed.push_back(std::make_unique<UnitAbilityUsedSummaryPanel>(row, Proxy(abilities[i % 4])));
        mixed.back()->AddDamage(amounts[i % 5], DamageType::Physical);
    }
    sort(mixed);
    ASSERT_EQ(mixed.size(), 60u);
    for (size_t i = 1; i < mixed.size(); ++i)
        EXPECT_GE(mixed[i - 1]->TotalDamage(), mixed[i]->TotalDamage()) << i;
    EXPECT_FLOAT_EQ(mixed.front()->TotalDamage(), 30.0f);
    EXPECT_FLOAT_EQ(mixed.back()->TotalDamage(), 0.0f);
}

TEST_F(DeathSummaryRowsTest, SectionsStandByTheTypesTotalThenTheirOwnDamageAndTiesAnswerFalseBothWays)
{
    // Physical: 30 + 50 = 80 in the row; magic: 50 + 10 = 60; pure: 20 + 20.
    row.AddAbilityDamage(Proxy(kLance), 30.0f, DamageType::Physical);
    row.AddAbilityDamage(Proxy(kLance), 50.0f, DamageType::Magic);
    row.AddAbilityDamage(Proxy(kQuake), 50.0f, DamageType::Physical);
    row.AddAbilityDamage(Proxy(kStorm), 10.0f, DamageType::Magic);
    row.AddAbilityDamage(Proxy(kStorm), 20.0f, DamageType::Pure);
    row.AddAbilityDamage(Proxy(kDart), 20.0f, DamageType::Pure);
    row.SortAbilities();
    auto section = [this](const char* ability, DamageType type) {
        return std::make_unique<DamageBarAbilitySection>(row.Bar(), Panel(ability).index, static_cast<int32_t>(type));
    };
    struct Case
    {
        std::unique_ptr<DamageBarAbilitySection> a;
        std::unique_ptr<DamageBarAbilitySection> b;
        bool aFirst;
        bool bFirst;
    };
    Case cases[] = {
        // The type the attacker did most with first, whatever the section's own share.
        {section(kLance, DamageType::Physical), section(kLance, DamageType::Magic), true, false},
        {section(kStorm, DamageType::Magic), section(kQuake, DamageType::Physical), false, true},
        // Within a type, the larger share first.
        {section(kQuake, DamageType::Physical), section(kLance, DamageType::Physical), true, false},
        {section(kLance, DamageType::Magic), section(kStorm, DamageType::Magic), true, false},
        // Equal type totals and shares: the names, whatever their case.
        {section(kStorm, DamageType::Pure), section(kDart, DamageType::Pure), true, false},
        // Two sections of one ability and type.
        {section(kDart, DamageType::Pure), section(kDart, DamageType::Pure), false, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(i);
        OutputCapture capture;
        EXPECT_EQ(DamageSummaryBarPanel::CompareSections(cases[i].a.get(), cases[i].b.get()), cases[i].aFirst);
        EXPECT_EQ(DamageSummaryBarPanel::CompareSections(cases[i].b.get(), cases[i].a.get()), cases[i].bFirst);
        EXPECT_FALSE(DamageSummaryBarPanel::CompareSections(cases[i].a.get(), cases[i].a.get()));
        EXPECT_TRUE(capture.IsClean());
    }
    // Sections whose ability is not in the row tie, are reported and answer false both ways.
    DamageBarAbilitySection lost(row.Bar(), 40, static_cast<int32_t>(DamageType::Physical));
    DamageBarAbilitySection alsoLost(row.Bar(), -1, static_cast<int32_t>(DamageType::Physical));
    OutputCapture capture;
    EXPECT_FALSE(DamageSummaryBarPanel::CompareSections(&lost, &alsoLost));
    EXPECT_FALSE(DamageSummaryBarPanel::CompareSections(&alsoLost, &lost));
    EXPECT_FALSE(capture.Asserts().empty());
}

TEST_F(DeathSummaryRowsTest, ManyTiedSectionsSortWithinTheList)
{
    row.AddAbilityDamage(Proxy(kLance), 20.0f, DamageType::Physical);
    row.AddAbilityDamage(Proxy(kQuake), 20.0f, DamageType::Physical);
    row.AddAbilityDamage(Proxy(kStorm), 20.0f, DamageType::Magic);
    row.AddAbilityDamage(Proxy(kDart), 40.0f, DamageType::Magic);
    row.SortAbilities();
    std::vector<std::unique_ptr<DamageBarAbilitySection>> sections;
    for (int32_t i = 0; i < 60; ++i)
    {
        const int32_t ability = i % row.AbilityCount();
        const int32_t type = static_cast<int32_t>(
            row.Ability(ability).DamageOfType(static_cast<int32_t>(DamageType::Physical)) > 0.0f ? DamageType::Physical
                                                                                                 : DamageType::Magic);
        sections.push_back(std::make_unique<DamageBarAbilitySection>(row.Bar(), ability, type));
    }
    OutputCapture capture;
    std::sort(sections.begin(), sections.end(),
              [](const std::unique_ptr<DamageBarAbilitySection>& a, const std::unique_ptr<DamageBarAbilitySection>& b) {
                  return DamageSummaryBarPanel::CompareSections(a.get(), b.get());
              });
    EXPECT_TRUE(capture.IsClean());
    ASSERT_EQ(sections.size(), 60u);
    // Magic (60 in the row) before physical (40); within magic the larger share first.
    for (size_t i = 0; i < sections.size(); ++i)
        EXPECT_EQ(sections[i]->DamageType(), static_cast<int32_t>(i < 30 ? DamageType::Magic : DamageType::Physical));
    for (size_t i = 0; i < 15; ++i)
        EXPECT_FLOAT_EQ(sections[i]->Damage(), 40.0f) << i;
}
