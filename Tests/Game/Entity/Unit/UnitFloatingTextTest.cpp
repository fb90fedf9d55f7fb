// A unit's floating text on the shipped map's client world: values of a kind gathered within its
// throttle time into one text, kinds without a number, the smallest sum shown with and without the
// early reset, texts due while the unit is off the screen, the display settings per relation to the
// active player, the rounding of the number, the places of the simulation that report texts, the
// unit's release, and nothing at all on a world without a client.
#include "Game/Entity/Unit/UnitFloatingText.h"

#include "Core/Math/MathLib.h"
#include "Core/Math/RandomStream.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Type/ListNodeFactory.h"
#include "Game/Core/GameSettings.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitEventPhysicsParams.h"
#include "Game/Render/GameViewDamagePresentation.h"
#include "Game/Render/MainView.h"
#include "Game/Render/MainViewFloatingText.h"
#include "Game/Render/MainViewFloatingTextData.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Support/BasisUnit.h"
#include "Support/CameraAbove.h"
#include "Support/FakeMatchClient.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedStringSystem.h"
#include "Support/SharedHighmoorWorld.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// The time by which the floating texts advance with each world tick in Frame and FightFrame. The
// tests' tick counts follow from it: a throttle time of 0.25 is not over after 25 ticks and is
// over after 26.
constexpr float kFloatingTextStep = 0.01f;
// A human of team 0 who joined the match.
constexpr int32_t kActivePlayerIndex = 3;
// The open middle of the map, where the tests' units stand.
const Vector3 kFloatingTextPlace(95.0f, 0.0f, 25.0f);

// A client whose floating texts are those of a main view of the test's.
class FloatingTextClient : public FakeMatchClient
{
public:
    // Null until FloatingTextPresentation has made the view and stored its floating text here.
    WorldClientFloatingText* GetFloatingText() const override { return floatingText; }

    WorldClientFloatingText* floatingText = nullptr;
};

// What the shared world presents through: the instance pool, the strings, the settings, the render
// stream, the frame clock, the client and its view, made once for the suite.
struct FloatingTextPresentation
{
    // The earlier globals are saved in the initializer list, before the body replaces them. The
    // view is made once the pool, settings, stream and strings are in place, and the client can be
    // given its floating text only after that.
    FloatingTextPresentation()
        : previousPool(g_mainViewFloatingTextInstanceListNodeFactory)
        , previousSettings(g_gameSettings)
        , previousStream(g_randomStream)
    {
        g_mainViewFloatingTextInstanceListNodeFactory = pool.get();
        g_gameSettings = &settings;
        g_randomStream = &stream;
        strings.System().LoadLanguage(StringLanguage::English);
        view = std::make_unique<MainView>(client);
        client.floatingText = &view->GetFloatingText();
    }
    // The texts are cleared and the view is destroyed while the globals still point at this
    // object's pool, settings and stream. Only then do the earlier pointers come back.
    ~FloatingTextPresentation()
    {
        view->GetFloatingText().Clear();
        view.reset();
        g_randomStream = previousStream;
        g_gameSettings = previousSettings;
        g_mainViewFloatingTextInstanceListNodeFactory = previousPool;
    }

    std::unique_ptr<ListNodeFactory> pool{CreateMainViewFloatingTextInstanceListNodeFactory()};
    // This pointer and the two below are borrowed, kept only so that the destructor can put them
    // back.
    ListNodeFactory* previousPool;
    GameSettings* previousSettings;
    RandomStream* previousStream;
    ScopedStringSystem strings;
    GameSettings settings;
    RandomStream stream;
    TestClock clock;
    FloatingTextClient client;
    // Built from client and declared after it, so it would be destroyed first even without the
    // explicit reset.
    std::unique_ptr<MainView> view;
};

class UnitFloatingTextTest : public testing::Test
{
protected:
    // The client and the clock are members of presentation, so they can be attached to the world
    // only after it is made. From here to TearDownTestSuite the tests share one world and one
    // view, and each has to leave them as it found them.
    static void SetUpTestSuite()
    {
        SharedHighmoorWorld::Start();
        presentation = new FloatingTextPresentation();
        ::World& world = SharedHighmoorWorld::Get();
        AddHeroPlayer(world, kActivePlayerIndex, 0);
        presentation->client.world = &world;
        world.SetWorldClient(&presentation->client, nullptr);
        world.SetUnitRenderClock(&presentation->clock);
    }
    // The world was given pointers to the clock and the client inside presentation. Both are
    // detached and the world is stopped before presentation is deleted.
    static void TearDownTestSuite()
    {
        {
            OutputCapture quiet;
            ::World& world = SharedHighmoorWorld::Get();
            world.SetUnitRenderClock(nullptr);
            world.SetWorldClient(nullptr, nullptr);
        }
        SharedHighmoorWorld::Stop();
        delete presentation;
        presentation = nullptr;
    }

    // Keeps what a test may change in the shared state: the world's tick and a whole copy of the
    // table of text kinds. The camera's transforms are brought up to date before the first
    // UpdateVisibility uses them.
    UnitFloatingTextTest()
        : savedTick(World().GetTick())
        , keptDatas(g_worldConst->userInterface.floatingTextDatas)
        , camera(CameraAbove(kFloatingTextPlace))
    {
        camera.UpdateTransforms();
        Client().activePlayerIndex = kActivePlayerIndex;
        Client().activeTeamIndex = 0;
    }
    // Units are released first, while the client is still attached, and then the remaining texts
    // and the edited table go. Setting 0 shows every kind on every unit, which is what the tests
    // expect to start from. The tick goes back because Frame and FightFrame move the shared
    // world's time.
    ~UnitFloatingTextTest() override
    {
        OutputCapture quiet;
        for (Entity* unit : created)
        {
            World().Entities().PrepareUnitRelease(unit);
            World().Entities().ReleaseEntity(unit);
        }
        FloatingText().Clear();
        g_worldConst->userInterface.floatingTextDatas = keptDatas;
        for (Setting<int32_t>* setting :
             {&Settings().damageFloatingTextDisplayBehaviour, &Settings().specialFloatingTextDisplayBehaviour,
              &Settings().healFloatingTextDisplayBehaviour, &Settings().abilityResourceGainFloatingTextDisplayBehaviour,
              &Settings().playerIncreasesFloatingTextDisplayBehaviour})
            setting->SetValue(0);
        World().SetTick(savedTick);
    }

    static ::World& World() { return SharedHighmoorWorld::Get(); }
    static FloatingTextClient& Client() { return presentation->client; }
    static MainViewFloatingText& FloatingText() { return presentation->view->GetFloatingText(); }
    static GameSettings& Settings() { return presentation->settings; }
    // Hands out the live table's entry, so an edit takes effect at once and lasts until the
    // destructor puts the copy back.
    static MainViewFloatingTextData& Data(MainViewFloatingTextType type)
    {
        return g_worldConst->userInterface.floatingTextDatas[static_cast<int32_t>(type)];
    }

    // A unit of the team (and of the player, if any) at the place, released after the test.
    Entity* Unit(int32_t teamIndex, int32_t playerIndex = -1, const char* name = "Minion_Fenguard",
                 const Vector3& offset = Vector3())
    {
        EntityDefId id;
        id.SetName(name);
        CreateUnitParams params(id.GetProxyUnit(), kFloatingTextPlace + offset, Matrix33());
        params.teamIndex = teamIndex;
        params.playerIndex = playerIndex;
        Entity* unit = nullptr;
        {
            OutputCapture quiet;
            ::World::RandModifiableScope simulating(World());
            unit = World().Entities().CreateUnit(params);
        }
        // A failed creation is handed to the caller as null and not recorded, so the destructor
        // meets only units that exist.
        if (unit != nullptr)
            created.push_back(unit);
        return unit;
    }
    static UnitFloatingText& TextOf(Entity* unit) { return unit->IUnit()->floatingText; }

    // A frame of the view drawing the units given, then ticks of the world's time with the floating
    // text's step after each.
    void Frame(const std::vector<Entity*>& drawn, int32_t ticks = 1)
    {
        // Advancing the counter first puts every earlier drawing out of date: a unit left out of
        // the list keeps the number of an older frame and counts as off the screen. All ticks
        // below belong to this one frame.
        ++presentation->clock.frameCounter;
        for (Entity* unit : drawn)
            unit->IUnit()->render.UpdateVisibility(presentation->clock.frameCounter, camera, false);
        for (int32_t i = 0; i < ticks; ++i)
        {
            // Only the world's time moves here. No simulation runs, so the units do not act and no
            // texts arise beyond those a test asks for.
            World().SetTick(World().GetTick() + 1);
            FloatingText().Update(kFloatingTextStep);
        }
    }

    // A frame drawing the units given, then a tick of the world's simulation and the floating
    // text's step.
    void FightFrame(const std::vector<Entity*>& drawn)
    {
        ++presentation->clock.frameCounter;
        for (Entity* unit : drawn)
            unit->IUnit()->render.UpdateVisibility(presentation->clock.frameCounter, camera, false);
        // Unlike Frame, this runs a whole world tick, so the units fight, and the text step that
        // follows sees the damage of that same tick.
        RunWorldTick(World());
        FloatingText().Update(kFloatingTextStep);
    }

    // The texts rising from the unit, in order.
    static std::vector<std::string> TextsOver(const Entity* unit)
    {
        // The strings are copies and stay good after the instances are gone. A value still
        // gathering is not among them; it becomes an instance when its text is shown.
        std::vector<std::string> texts;
        for (const MainViewFloatingTextInstance& instance : FloatingText().GetInstances())
            if (instance.sourceUnit == unit)
                texts.emplace_back(instance.text.GetBuffer());
        return texts;
    }
    // True from the first report of the kind until its text is shown or dropped, or the unit is
    // released.
    static bool IsGathering(Entity* unit, MainViewFloatingTextType type) { return TextOf(unit).Entry(type)->isActive; }

    // Null before the suite is set up and after it is torn down, so the static helpers above that
    // use it work only in between.
    static inline FloatingTextPresentation* presentation = nullptr;
    int32_t savedTick;
    FixedArray<MainViewFloatingTextData, kMainViewFloatingTextTypeCount> keptDatas;
    Camera camera;
    // Units the destructor still has to release. A test that releases one itself has to take it
    // off this list.
    std::vector<Entity*> created;
};
} // namespace

TEST_F(UnitFloatingTextTest, HitsWithinTheThrottleTimeShowOneTextOfTheirSumOnceItHasPassed)
{
    Entity* unit = Unit(1);
    ASSERT_NE(unit, nullptr);
    // The tick counts below are worked out for this value; with another one the test stops here
    // instead of failing further down without a clear cause.
    ASSERT_EQ(Data(MainViewFloatingTextType::PhysicalDamage).throttleTime, 0.25f);

    // The first hit fixes the end of the throttle time, and later hits add to the sum without
    // moving it. Hits at ticks 0, 10 and 20 give 40 + 35 + 30 = 105 at tick 26; counted from the
    // last hit, the text would not come until tick 46.
    TextOf(unit).ShowValue(MainViewFloatingTextType::PhysicalDamage, 40.0f);
    EXPECT_TRUE(FloatingText().GetUnitsWithFloatingText().Contains(unit));
    Frame({unit}, 10);
    TextOf(unit).ShowValue(MainViewFloatingTextType::PhysicalDamage, 35.0f);
    Frame({unit}, 10);
    TextOf(unit).ShowValue(MainViewFloatingTextType::PhysicalDamage, 30.0f);
    EXPECT_EQ(FloatingText().GetUnitsWithFloatingText().Count(), 1) << "listed once";
    Frame({unit}, 5);
    EXPECT_TRUE(TextsOver(unit).empty()) << "the throttle time has not passed yet";

    Frame({unit}, 1);
    EXPECT_EQ(TextsOver(unit), (std::vector<std::string>{"105"}));
    EXPECT_EQ(FloatingText().GetInstances().Begin()->type, MainViewFloatingTextType::PhysicalDamage);
    EXPECT_FALSE(IsGathering(unit, MainViewFloatingTextType::PhysicalDamage));
    EXPECT_FALSE(FloatingText().GetUnitsWithFloatingText().Contains(unit)) << "nothing more to give";
    EXPECT_FALSE(TextOf(unit).HasNewFloatingTextData());

    // The next hit starts a new gathering and lists the unit again.
    TextOf(unit).ShowValue(MainViewFloatingTextType::PhysicalCriticalDamage, 12.0f);
    // The critical kind has a format of its own, hence the mark after 12. The first text is still
    // rising after these ticks, so both are found, the older one first.
    Frame({unit}, 30);
    EXPECT_EQ(TextsOver(unit), (std::vector<std::string>{"105", "12!"}));
}

TEST_F(UnitFloatingTextTest, AKindWithoutANumberShowsItsTextAndIgnoresTheValues)
{
    Entity* unit = Unit(1);
    // This call and the next fall into the same entry, so a single text comes out, and the 50
    // leaves no trace in the entry's value.
    TextOf(unit).ShowValue(MainViewFloatingTextType::Immune, 50.0f);
    TextOf(unit).Show(MainViewFloatingTextType::Immune);
    EXPECT_EQ(TextOf(unit).Entry(MainViewFloatingTextType::Immune)->value, 0.0f);
    Frame({unit}, 100);
    EXPECT_EQ(TextsOver(unit), (std::vector<std::string>{"Immune"}));
}

TEST_F(UnitFloatingTextTest, ASumBelowTheThresholdWaitsForMoreOrIsDroppedByTheEarlyReset)
{
    const MainViewFloatingTextType type = MainViewFloatingTextType::Heal;
    // Ten is the smallest sum to be shown, and a throttle time of 0.05 is five ticks.
    Data(type).minValueThreshold = 10.0f;
    Data(type).throttleTime = 0.05f;
    Data(type).resetDataIfAddedToSoon = false;
    Entity* waiting = Unit(0);
    TextOf(waiting).ShowValue(type, 6.0f);
    // Twenty ticks are four times the throttle time, so only the sum holds the text back. The 5
    // added later makes 11, which passes 10, and with the time long over a single tick shows it.
    Frame({waiting}, 20);
    EXPECT_TRUE(TextsOver(waiting).empty());
    EXPECT_TRUE(IsGathering(waiting, type)) << "it keeps gathering past its throttle time";
    EXPECT_TRUE(FloatingText().GetUnitsWithFloatingText().Contains(waiting));
    TextOf(waiting).ShowValue(type, 5.0f);
    Frame({waiting});
    EXPECT_EQ(TextsOver(waiting), (std::vector<std::string>{"+11"}));

    // With the early reset a text not due at the first update after it came is dropped, whether
    // its sum is too small or its throttle time has not passed.
    Data(type).resetDataIfAddedToSoon = true;
    Entity* dropped = Unit(0);
    // The 6 is below the threshold. The 20 is above it, but after one tick only 0.01 of the 0.05
    // has passed. Had the 6 been kept, the second pass would have gathered 26.
    for (const float value : {6.0f, 20.0f})
    {
        TextOf(dropped).ShowValue(type, value);
        Frame({dropped});
        EXPECT_FALSE(IsGathering(dropped, type)) << value;
        EXPECT_EQ(TextOf(dropped).Entry(type)->value, 0.0f) << value;
        EXPECT_FALSE(FloatingText().GetUnitsWithFloatingText().Contains(dropped)) << value;
    }
    // Enough ticks for anything merely delayed to turn up, so an empty result means the values
    // were really dropped.
    Frame({dropped}, 20);
    EXPECT_TRUE(TextsOver(dropped).empty());

    // Due at once: shown.
    Data(type).throttleTime = 0.0f;
    TextOf(dropped).ShowValue(type, 20.0f);
    Frame({dropped});
    EXPECT_EQ(TextsOver(dropped), (std::vector<std::string>{"+20"}));
}

TEST_F(UnitFloatingTextTest, ATextDueWhileItsUnitIsNotDrawnIsDroppedNotDelayed)
{
    Entity* offScreen = Unit(1);
    Entity* drawn = Unit(1);
    for (Entity* unit : {offScreen, drawn})
        TextOf(unit).ShowValue(MainViewFloatingTextType::MagicDamage, 25.0f);
    // Both texts fall due in this frame, in which only one of the units is drawn. The other's
    // entry is emptied all the same, so its 25 does not wait for the unit to come into view.
    Frame({drawn}, 30);
    EXPECT_TRUE(TextsOver(offScreen).empty());
    EXPECT_FALSE(IsGathering(offScreen, MainViewFloatingTextType::MagicDamage));
    EXPECT_EQ(TextsOver(drawn), (std::vector<std::string>{"25"}));

    // Drawn in an earlier frame is not drawn in this one.
    TextOf(drawn).ShowValue(MainViewFloatingTextType::MagicDamage, 7.0f);
    // No unit is drawn in this frame, so the 7 is lost, while the 25 that was already rising
    // stays.
    Frame({}, 30);
    EXPECT_EQ(TextsOver(drawn), (std::vector<std::string>{"25"}));
}

TEST_F(UnitFloatingTextTest, EachDisplaySettingShowsItsKindsOnItsRelationsToTheActivePlayer)
{
    // Relations are judged against the active player, number 3 of team 0: own belongs to that
    // player, ally shares only the team, and enemy is on team 1.
    Entity* own = Unit(0, kActivePlayerIndex);
    Entity* ally = Unit(0);
    Entity* enemy = Unit(1);
    struct RelationCase
    {
        int32_t setting;
        bool own;
        bool ally;
        bool enemy;
    };
    // 0 shows the kind on every unit, 1 on the player's own, 2 on own and allied, 3 on allied and
    // enemy, 4 on allied and 5 on enemy units. Both -1 and 6 show it on none.
    const RelationCase relationCases[] = {
        {-1, false, false, false}, {0, true, true, true},   {1, true, false, false}, {2, true, true, false},
        {3, false, true, true},    {4, false, true, false}, {5, false, false, true}, {6, false, false, false},
    };
    struct GroupCase
    {
        // A pointer to a member lets one loop set each group's setting in turn. The type beside it
        // is one kind that the setting governs.
        Setting<int32_t> GameSettings::*setting;
        MainViewFloatingTextType type;
    };
    const GroupCase groups[] = {
        {&GameSettings::damageFloatingTextDisplayBehaviour, MainViewFloatingTextType::PureCriticalDamage},
        {&GameSettings::specialFloatingTextDisplayBehaviour, MainViewFloatingTextType::Dodge},
        {&GameSettings::healFloatingTextDisplayBehaviour, MainViewFloatingTextType::Heal},
        {&GameSettings::abilityResourceGainFloatingTextDisplayBehaviour, MainViewFloatingTextType::EnergyGain},
    };
    UnitFloatingTextEntry entry;
    // With a large sum and an end time already past, neither the threshold nor the throttle time
    // can refuse the text. The display setting alone decides what IsDue answers.
    entry.value = 1000.0f;
    entry.throttleEndTime = -1.0f;
    for (const GroupCase& group : groups)
    {
        entry.SetType(group.type);
        for (const RelationCase& c : relationCases)
        {
            (Settings().*group.setting).SetValue(c.setting);
            EXPECT_EQ(TextOf(own).IsDue(entry), c.own) << ToString(group.type) << " " << c.setting;
            EXPECT_EQ(TextOf(ally).IsDue(entry), c.ally) << ToString(group.type) << " " << c.setting;
            EXPECT_EQ(TextOf(enemy).IsDue(entry), c.enemy) << ToString(group.type) << " " << c.setting;
        }
        // The other groups keep showing everything.
        UnitFloatingTextEntry otherKind;
        // Heal is the kind to compare with, except in the heal group, which it belongs to itself.
        // The group's setting still holds 6, the last case, so its own kinds are hidden on every
        // unit while this one has to be due.
        otherKind.SetType(group.type == MainViewFloatingTextType::Heal ? MainViewFloatingTextType::MagicDamage
                                                                       : MainViewFloatingTextType::Heal);
        otherKind.value = 1000.0f;
        otherKind.throttleEndTime = -1.0f;
        EXPECT_TRUE(TextOf(enemy).IsDue(otherKind)) << ToString(group.type);
        (Settings().*group.setting).SetValue(0);
    }

    // The player's gains: which of their kinds each choice shows, on any unit.
    struct GainCase
    {
        int32_t setting;
        bool gold;
        bool objectiveGold;
        bool experience;
        bool challenge;
    };
    // 1 leaves the two gold kinds and 2 leaves experience. The challenge kinds appear only under
    // 0, and both -1 and 3 hide everything.
    const GainCase gainCases[] = {
        {-1, false, false, false, false}, {0, true, true, true, true},     {1, true, true, false, false},
        {2, false, false, true, false},   {3, false, false, false, false},
    };
    for (const GainCase& c : gainCases)
    {
        Settings().playerIncreasesFloatingTextDisplayBehaviour.SetValue(c.setting);
        const std::pair<MainViewFloatingTextType, bool> kinds[] = {
            {MainViewFloatingTextType::AssetsRewardGold, c.gold},
            {MainViewFloatingTextType::AssetsRewardObjectiveGold, c.objectiveGold},
            {MainViewFloatingTextType::ExperienceEarned, c.experience},
            {MainViewFloatingTextType::ChallengePointsEarned, c.challenge},
            {MainViewFloatingTextType::ChallengeKillUnderTowerEarned, c.challenge},
        };
        for (const auto& [type, isShown] : kinds)
        {
            entry.SetType(type);
            // Asked of an enemy unit on purpose: the relation that decides for the other groups
            // plays no part in the player's gains.
            EXPECT_EQ(TextOf(enemy).IsDue(entry), isShown) << ToString(type) << " " << c.setting;
        }
    }

    // Values outside the choices are reported and show nothing.
    for (const int32_t setting : {-2, 7})
    {
        // The choices run from -1 to 6, so -2 and 7 lie just outside at either end. The own unit
        // is asked, which a setting of 0, 1 or 2 would show.
        Settings().damageFloatingTextDisplayBehaviour.SetValue(setting);
        entry.SetType(MainViewFloatingTextType::PhysicalDamage);
        OutputCapture capture;
        EXPECT_FALSE(TextOf(own).IsDue(entry)) << setting;
        EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"false"})) << setting;
    }
    // The gains have fewer choices, ending at 3, so 4 is already outside.
    Settings().playerIncreasesFloatingTextDisplayBehaviour.SetValue(4);
    entry.SetType(MainViewFloatingTextType::ExperienceEarned);
    OutputCapture capture;
    EXPECT_FALSE(TextOf(own).IsDue(entry));
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"false"}));
}

TEST_F(UnitFloatingTextTest, TheNumberIsTheSumRoundedWithHalvesUpwardInItsKindsFormat)
{
    Entity* unit = Unit(1);
    struct RoundingCase
    {
        MainViewFloatingTextType type;
        float value;
        const char* text;
    };
    // Half is added and the result rounded down: 12.5 becomes 13, 12.49 gives 12.99 and so 12, and
    // 0.5 becomes 1, not 0. The kind's format then adds its signs, so 99.5 reads 100! and 7 reads
    // +7.
    const RoundingCase cases[] = {
        {MainViewFloatingTextType::PhysicalDamage, 12.5f, "13"},
        {MainViewFloatingTextType::PhysicalDamage, 12.49f, "12"},
        {MainViewFloatingTextType::PhysicalDamage, 0.5f, "1"},
        {MainViewFloatingTextType::MagicCriticalDamage, 99.5f, "100!"},
        {MainViewFloatingTextType::ManaGain, 7.0f, "+7"},
    };
    UnitFloatingTextEntry entry;
    for (const RoundingCase& c : cases)
    {
        entry.SetType(c.type);
        entry.value = c.value;
        EXPECT_STREQ(TextOf(unit).GetText(entry).GetBuffer(), c.text) << c.value;
    }
    // Without a format the number stands alone.
    Data(MainViewFloatingTextType::PhysicalDamage).stringFormat = StringId();
    entry.SetType(MainViewFloatingTextType::PhysicalDamage);
    // 41.7 + 0.5 = 42.2, rounded down to 42, so the rounding does not depend on a format.
    entry.value = 41.7f;
    EXPECT_STREQ(TextOf(unit).GetText(entry).GetBuffer(), "42");
}

TEST_F(UnitFloatingTextTest, ASimulationReportShowsItsKind)
{
    Entity* hero = Unit(0, kActivePlayerIndex, "Hero_Marrowind");
    ASSERT_NE(hero, nullptr);
    IUnit& unit = *hero->IUnit();
    {
        ::World::RandModifiableScope simulating(World());
        unit.abilities.AddResourcePoints(AbilityResourceType::Mana, 15.0f, true);
        // The immunity has to be in place first; it is the Stunned trait added after it that is
        // refused and reported as Immune.
        unit.traits.AddDynamicTrait(UnitTrait::CannotBeStunnedDynamic);
        unit.traits.AddDynamicTrait(UnitTrait::Stunned);
        unit.experience.AddExperiencePoints(30.0f, true, false);
    }
    EXPECT_TRUE(IsGathering(hero, MainViewFloatingTextType::ManaGain));
    EXPECT_EQ(TextOf(hero).Entry(MainViewFloatingTextType::ManaGain)->value, 15.0f);
    EXPECT_TRUE(IsGathering(hero, MainViewFloatingTextType::Immune)) << "a stun it shrugs off";
    EXPECT_TRUE(IsGathering(hero, MainViewFloatingTextType::ExperienceEarned));
    // 100 ticks outlast the throttle times of all three kinds, and each gives one text: the mana,
    // the refused stun and the experience.
    Frame({hero}, 100);
    EXPECT_EQ(FloatingText().GetInstances().Count(), 3);
    EXPECT_FALSE(TextOf(hero).HasNewFloatingTextData());
}

TEST_F(UnitFloatingTextTest, ARefusedKnockbackOrLevitationAndAShruggedOffSlowShowImmune)
{
    struct RefusedCase
    {
        UnitTrait trait;
        UnitEventPhysicsEventType type;
        bool showsImmune;
    };
    // All three events are refused, since none is active afterwards, but the refused jump stays
    // silent. The silence thus comes from the kind of event: the same trait reports Immune for a
    // knockback.
    const RefusedCase cases[] = {
        {UnitTrait::CannotBeDisplacedDynamic, UnitEventPhysicsEventType::Knockback, true},
        {UnitTrait::CannotBeRootedDynamic, UnitEventPhysicsEventType::Levitate, true},
        {UnitTrait::CannotBeDisplacedDynamic, UnitEventPhysicsEventType::Jump, false},
    };
    for (const RefusedCase& c : cases)
    {
        // A new unit for each case, so that an Immune entry left by one cannot answer for the
        // next.
        Entity* unit = Unit(1);
        UnitEventPhysicsParams params;
        params.eventType = c.type;
        {
            ::World::RandModifiableScope simulating(World());
            unit->IUnit()->traits.AddDynamicTrait(c.trait);
            unit->IUnit()->eventPhysics.Start(params);
        }
        EXPECT_FALSE(unit->IUnit()->eventPhysics.IsActive()) << ToString(c.type);
        EXPECT_EQ(IsGathering(unit, MainViewFloatingTextType::Immune), c.showsImmune) << ToString(c.type);
    }

    Entity* unslowed = Unit(1);
    EntityDefId slow;
    slow.SetName("Buff_Slow");
    BuffSetup setup;
    setup.owner = unslowed;
    {
        OutputCapture quiet;
        ::World::RandModifiableScope simulating(World());
        // The trait goes on before the slow arrives. The buff is added as pending, and
        // UpdatePendingBuffs then deals with it, so the check for Immune has to wait until after
        // that call.
        unslowed->IUnit()->traits.AddDynamicTrait(UnitTrait::CannotBeSlowedDynamic);
        unslowed->IUnit()->buffs.AddBuff(slow.GetProxyEntity(), setup, false);
        unslowed->IUnit()->buffs.UpdatePendingBuffs();
    }
    EXPECT_TRUE(IsGathering(unslowed, MainViewFloatingTextType::Immune));
}

TEST_F(UnitFloatingTextTest, AReleasedUnitLeavesTheListAndTakesItsTexts)
{
    Entity* leaving = Unit(1);
    Entity* staying = Unit(1);
    for (Entity* unit : {leaving, staying})
        TextOf(unit).ShowValue(MainViewFloatingTextType::PureDamage, 30.0f);
    Frame({leaving, staying}, 30);
    // Gives the leaving unit a value still gathering besides its text already rising, so the
    // release has both to clear away.
    TextOf(leaving).ShowValue(MainViewFloatingTextType::PureDamage, 5.0f);
    ASSERT_EQ(FloatingText().GetInstances().Count(), 2);

    {
        OutputCapture quiet;
        World().Entities().PrepareUnitRelease(leaving);
        World().Entities().ReleaseEntity(leaving);
    }
    // The leaving unit was made first and so stands at the front. If it stayed on the list, the
    // destructor would release it a second time.
    created.erase(created.begin());
    EXPECT_FALSE(FloatingText().GetUnitsWithFloatingText().Contains(leaving));
    EXPECT_EQ(FloatingText().GetInstances().Count(), 1);
    EXPECT_EQ(TextsOver(staying), (std::vector<std::string>{"30"}));
}

// The component's part of a release: the unit leaves the list and stops gathering; its texts
// still rising are left to the client, which is told of the release too.
TEST_F(UnitFloatingTextTest, AReleasedComponentLeavesTheListButLeavesItsTextsToTheClient)
{
    Entity* leaving = Unit(1);
    TextOf(leaving).ShowValue(MainViewFloatingTextType::PureDamage, 30.0f);
    Frame({leaving}, 30);
    TextOf(leaving).ShowValue(MainViewFloatingTextType::PureDamage, 5.0f);
    ASSERT_EQ(FloatingText().GetInstances().Count(), 1);
    ASSERT_TRUE(FloatingText().GetUnitsWithFloatingText().Contains(leaving));

    // Only the component is told here. The unit itself still exists and stays on the created list,
    // so the destructor carries out its full release.
    TextOf(leaving).OnReleased();
    EXPECT_FALSE(FloatingText().GetUnitsWithFloatingText().Contains(leaving));
    EXPECT_FALSE(IsGathering(leaving, MainViewFloatingTextType::PureDamage));
    EXPECT_EQ(FloatingText().GetInstances().Count(), 1);
    // The client's half of a release, called by hand, is what takes the rising text away.
    Client().OnUnitReleased(*leaving);
    EXPECT_EQ(FloatingText().GetInstances().Count(), 0);
}

TEST_F(UnitFloatingTextTest, NothingGathersOnAWorldWithoutAClient)
{
    Entity* unit = Unit(1);
    {
        OutputCapture quiet;
        World().SetWorldClient(nullptr, nullptr);
    }
    TextOf(unit).ShowValue(MainViewFloatingTextType::PhysicalDamage, 40.0f);
    TextOf(unit).Show(MainViewFloatingTextType::Miss);
    // The client comes back before the checks because the world is shared: the destructor and the
    // tests that follow need it attached.
    World().SetWorldClient(&Client(), nullptr);
    EXPECT_FALSE(IsGathering(unit, MainViewFloatingTextType::PhysicalDamage));
    EXPECT_FALSE(IsGathering(unit, MainViewFloatingTextType::Miss));
    EXPECT_TRUE(FloatingText().GetUnitsWithFloatingText().IsEmpty());
}

TEST_F(UnitFloatingTextTest, AFightOnTheMapRaisesTheDamageNumbersOfTheActivePlayersUnit)
{
    GameViewDamagePresentation shown(Client());
    // The pointer goes to a local object, so it is cleared right after the loop. That has to
    // happen ahead of the first ASSERT, which leaves the test at once when it fails.
    SetDamagePresentation(&shown);
    // The enemy minion goes for the active player's one beside it.
    Entity* own = Unit(0, kActivePlayerIndex);
    Entity* enemy = Unit(1, -1, "Minion_Fenguard", Vector3(1.5f, 0.0f, 0.0f));
    const float startHitPoints = own->IUnit()->damage.CurrentHitPoints();
    // Ends on the tick the first number appears. If none comes within 1000 ticks the loop gives
    // up, and the size check below reports it.
    for (int32_t tick = 0; tick < 1000 && TextsOver(own).empty(); ++tick)
        FightFrame({own, enemy});
    SetDamagePresentation(nullptr);

    // The first number is everything the unit lost in its throttle time.
    ASSERT_EQ(TextsOver(own).size(), 1u);
    const MainViewFloatingTextInstance& number = *FloatingText().GetInstances().Begin();
    EXPECT_EQ(number.type, MainViewFloatingTextType::PhysicalDamage);
    // The loop stopped as soon as the text came up, so the hit points lost by then can be compared
    // with the sum it shows. The comparison rounds as GetText does, adding a half and rounding
    // down.
    const float lost = startHitPoints - own->IUnit()->damage.CurrentHitPoints();
    EXPECT_GT(lost, 0.0f);
    EXPECT_EQ(TextsOver(own)[0], std::to_string(static_cast<int32_t>(Floor(lost + 0.5f))));
    EXPECT_TRUE(TextsOver(enemy).empty()) << "nothing of the active player hit it";
}
