// The cursor action of a client world on the shipped Highmoor map: what a press sends or tells the
// player in each state, the icons, the choice among the units under the cursor, the signals that
// end a state, the pan icon, what the aimed ability tells the minimap and the hero bar, and a
// client playing a recording back, which sends nothing.
#include "Game/UserInterface/CursorAction/CursorAction.h"

#include "Game/Command/Type/ExecuteDebugActionType.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/Query/ShopQuery.h"
#include "Game/Input/Cursor/CursorInputEventParams.h"
#include "Game/Input/Feedback/InputFeedbackSystem.h"
#include "Game/Render/UserInterfaceBillboards.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Support/FakeSoundSystem.h"
#include "Support/FenPlaybackWatcher.h"
#include "Support/HighmoorHeroInputs.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
using SentCommand = FakeMatchClient::SentCommand;

// Who a case seats: the hero (also rooted, so that it cannot walk into range), a player without
// a hero, or nobody.
enum class Seat
{
    // Player index 3 with the shared hero as its controlled unit. Every other seat is brought back
    // to this one before the next case enters its state.
    Hero,
    RootedHero,
    // The active player index stays 3 while the client's hero unit is null, so player checks pass
    // and hero checks fail.
    PlayerWithoutHero,
    // Both are gone: the index is -1 and the hero unit is null.
    Nobody,
};

// The state a case puts the cursor action in before its press.
enum class StartState
{
    // Entering this does nothing, so it relies on the previous case having ended in the default
    // state.
    Default,
    Attack,
    UsePointAbility,
    UseEntityAbility,
    // Aims a point ability that Special was not asked to learn, to reach the refusal for an
    // invalid level.
    UseUnlearnedAbility,
};

// The units are static and live in the shared world, so they outlast a single test; the sounds,
// the feedback and the seat belong to one test. Whatever a case changes on a shared unit, such as
// a trait, an ability level or a swapped ability, has to be put back, or the tests that run later
// see it.
class CursorActionTest : public HighmoorHeroInputs
{
protected:
    // Runs once for the suite. The hero comes first because the creeps are placed relative to it
    // and the shop search asks whether this very hero can use a unit.
    static void SetUpTestSuite()
    {
        HighmoorHeroInputs::SetUpTestSuite();
        World& world = SharedHighmoorWorld::Get();
        hero = player->IPlayer()->avatar.Hero();
        enemyHero = AddHeroPlayer(world, 4, 1)->IPlayer()->avatar.Hero();
        const Vector3 at = hero->IUnit()->basis.Basis().position;
        // The allied creep stands 2 units from the hero along x on team 0, the enemy creep 3 units
        // along z on team 1. Both are close enough that the entity ability cases are decided by
        // the target and not by the distance.
        allyCreep = CreateCreep(Vector3(at.x + 2.0f, at.y, at.z), 0);
        enemyCreep = CreateCreep(Vector3(at.x, at.y, at.z + 3.0f), 1);
        const EntityList& units = world.Entities().Units();
        // Keeps the first match of each kind in list order. When the map has none the pointer
        // stays null, which is why the tests that use the shop or the tower assert on it first.
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        {
            if (shop == nullptr && ShopQuery::CanUseShop(hero, *i))
                shop = *i;
            if (tower == nullptr && std::string((*i)->Def()->entityDefId.GetName()) == "Tower_Highmoor")
                tower = *i;
        }
    }

    // The new unit differs between calls only in position and team, so the allied and the enemy
    // creep share one definition and a test result cannot come from a difference in type.
    static Entity* CreateCreep(const Vector3& position, int32_t teamIndex)
    {
        EntityDefId id;
        id.SetName("Minion_Fenguard");
        CreateUnitParams params(id.GetProxyUnit(), position, Matrix33());
        params.teamIndex = teamIndex;
        World& world = SharedHighmoorWorld::Get();
        // The scope object has to live until the unit is created; it ends when the function
        // returns.
        World::RandModifiableScope simulating(world);
        return world.Entities().CreateUnit(params);
    }

    // The old sound system is saved in the initializer list, before the body replaces the global.
    // The ability levels are saved by their member initializer, also before the body, so they are
    // the levels from before this test learns anything.
    CursorActionTest()
        : previousSounds(g_soundSystem)
    {
        // The feedback plays its sound as it tells the player.
        g_soundSystem = &sounds;
        SeatHero();
        client.SetActivePlayer(3, false);
        client.SetInputFeedbackSystem(&feedback);
        // The game inputs act on the client's own cursor action, as the game object aims them.
        sdl.Inputs().GetTargets().cursorAction = &Action();
    }

    // Undoes the constructor while the members still exist: the client lets go of the feedback and
    // the global of the fake sounds before both are destroyed after this body.
    ~CursorActionTest() override
    {
        // Besides seating the hero this takes the Rooted trait off again, should a failed
        // assertion have left a test early with the hero rooted.
        Sit(Seat::Hero);
        Action().CancelToDefaultState();
        client.SetInputFeedbackSystem(nullptr);
        client.SetActivePlayer(-1, false);
        g_soundSystem = previousSounds;
        // Asking for a learned special may raise its level on the shared hero, so all five slots
        // get their saved level back.
        for (int32_t slot = 0; slot < 5; ++slot)
            hero->IUnit()->abilities.SpecialAbility(slot)->IAbility()->internalLevel = savedLevels[slot];
    }

    CursorAction& Action() { return client.GetCursorAction(); }

    // Also sets the ground point to the unit's own position. An attack press that cannot use the
    // unit as a target therefore still has a point to go to, as in the case without a hero, which
    // sends HeroAttackPosition.
    static CursorInputEventParams AtUnit(Entity* unit)
    {
        CursorInputEventParams params;
        params.SetLocation(CursorInputEventLocation::MainView);
        params.SetUnit(unit);
        params.SetTerrainPosition(unit->IUnit()->basis.Basis().position);
        return params;
    }
    // Sets no unit, so a press with these params can only be decided by the ground point.
    static CursorInputEventParams AtGround(const Vector3& point)
    {
        CursorInputEventParams params;
        params.SetLocation(CursorInputEventLocation::MainView);
        params.SetTerrainPosition(point);
        return params;
    }
    // Offsets lie in the x and z plane and the height stays the hero's. For example (1, -1) is
    // about 1.4 units away, well within reach, and (-25, 25) about 35.4.
    static Vector3 NearHero(float dx, float dz)
    {
        const Vector3 at = hero->IUnit()->basis.Basis().position;
        return Vector3(at.x + dx, at.y, at.z + dz);
    }

    // The hero's first special that targets the way asked, learned when asked; null for none.
    Entity* Special(WorldActionTargetingType targeting, bool learned) { return HeroSpecial(hero, targeting, learned); }

    // The special is dereferenced without a check, so a test has to know that the hero has one of
    // the asked kind. The table test asserts this before its first case.
    void Enter(StartState state)
    {
        switch (state)
        {
        case StartState::Attack:
            Action().EnterAttackState();
            break;
        case StartState::UsePointAbility:
            Action().EnterUseAbilityState(*Special(WorldActionTargetingType::PointTarget, true), false);
            break;
        case StartState::UseEntityAbility:
            Action().EnterUseAbilityState(*Special(WorldActionTargetingType::EntityTarget, true), false);
            break;
        case StartState::UseUnlearnedAbility:
            Action().EnterUseAbilityState(*Special(WorldActionTargetingType::PointTarget, false), true);
            break;
        default:
            break;
        }
    }

    // Can be called in any order and repeatedly, because it works from the wanted seat and the
    // remembered isRooted. Hero to RootedHero adds the trait, RootedHero again changes nothing,
    // and RootedHero to Nobody removes it.
    void Sit(Seat seat)
    {
        // The rooted seat keeps the hero, since only its movement is taken away; the other two
        // seats leave the client without one.
        client.heroUnit = seat == Seat::Hero || seat == Seat::RootedHero ? hero : nullptr;
        client.SetActivePlayer(seat == Seat::Nobody ? -1 : 3, false);
        client.activePlayerIndex = seat == Seat::Nobody ? -1 : 3;
        UnitTraits& traits = hero->IUnit()->traits;
        if (seat == Seat::RootedHero && !isRooted)
            traits.AddDynamicTrait(UnitTrait::Rooted);
        else if (seat != Seat::RootedHero && isRooted)
            traits.RemoveDynamicTrait(UnitTrait::Rooted);
        // Updated after the comparison above, which needs the old value to tell whether the trait
        // has to be added or removed.
        isRooted = seat == Seat::RootedHero;
    }

    // Turns the recorded entries into a lookup by label. If a label occurs twice the later entry
    // wins.
    static std::map<std::string, std::string> FieldsOf(const SentCommand& command)
    {
        std::map<std::string, std::string> fields;
        for (const RecordingArchive::Entry& entry : command.fields)
            fields[entry.label] = entry.value;
        return fields;
    }
    // The commands sent, each as its kind and the fields a case names.
    std::string Sent(const std::vector<std::string>& labels) const
    {
        // Each command ends in a semicolon, so two commands read as two parts and an empty text
        // means that nothing was sent. With the label targetId and a target of id 12 one command
        // reads "HeroAttackTarget targetId=12;".
        std::string text;
        for (const SentCommand& command : client.sentCommands)
        {
            text += std::string(ToString(command.id));
            // A local copy, because looking up a label the command lacks inserts an empty value.
            // Such a label shows as "label=" with nothing after it and fails the comparison
            // instead of being left out.
            std::map<std::string, std::string> fields = FieldsOf(command);
            for (const std::string& label : labels)
                text += " " + label + "=" + fields[label];
            text += ";";
        }
        return text;
    }
    static std::string Id(const Entity* entity) { return std::to_string(entity->GetId()); }

    // Set once by SetUpTestSuite and shared by every test of the suite.
    static inline Entity* hero = nullptr;
    static inline Entity* enemyHero = nullptr;
    static inline Entity* allyCreep = nullptr;
    static inline Entity* enemyCreep = nullptr;
    static inline Entity* shop = nullptr;
    static inline Entity* tower = nullptr;
    FakeSoundSystem sounds;
    SoundSystem* previousSounds;
    InputFeedbackSystem feedback{&client};
    // Whether this fixture has put the Rooted trait on the hero, kept so that Sit adds and removes
    // it in pairs.
    bool isRooted = false;
    // Filled anew for each test, as a fixture object is built per test.
    int32_t savedLevels[5] = {SavedLevel(0), SavedLevel(1), SavedLevel(2), SavedLevel(3), SavedLevel(4)};

private:
    static int32_t SavedLevel(int32_t slot)
    {
        return hero->IUnit()->abilities.SpecialAbility(slot)->IAbility()->internalLevel;
    }
};
} // namespace

// Each row goes through the same steps: enter the state with the hero seated, take the row's seat,
// press once, then compare the return value, the commands, the feedback and the final state.
TEST_F(CursorActionTest, APressInEachStateSendsItsCommandOrTellsWhyNot)
{
    // These also guard the loop below, where Enter dereferences the same lookups.
    ASSERT_NE(nullptr, Special(WorldActionTargetingType::PointTarget, true));
    ASSERT_NE(nullptr, Special(WorldActionTargetingType::EntityTarget, true));
    const Vector3 ground = NearHero(1.0f, -1.0f);
    // Beyond the abilities' reach on open ground, and beyond it where no one walks.
    const Vector3 far = NearHero(-25.0f, 25.0f);
    // About 47.2 units away, so farther than the point before it. With the hero free to walk the
    // press reports the missing nav mesh, with the hero rooted it reports the range: the range
    // answer comes first when both apply.
    const Vector3 offGround = NearHero(-40.0f, -25.0f);
    // The labels pick the fields that appear in the expected text, so a row names only what it is
    // about. An empty expected text requires that no command at all was sent.
    struct Case
    {
        const char* name;
        StartState state;
        CursorInputEventParams params;
        Seat seat;
        std::vector<std::string> labels;
        std::string sent;
        InputFeedbackId feedback;
        // Whether the state takes the press.
        bool isTaken;
    };
    // Entity ids are given out at run time, so the expected texts are built from the creep's
    // actual id.
    const std::string enemyId = Id(enemyCreep);
    const std::vector<Case> cases = {
        {"default state, enemy creep",
         StartState::Default,
         AtUnit(enemyCreep),
         Seat::Hero,
         {},
         "",
         InputFeedbackId::Invalid,
         false},
        {"attack, enemy creep",
         StartState::Attack,
         AtUnit(enemyCreep),
         Seat::Hero,
         {"targetId", "isInputTypeHold"},
         "HeroAttackTarget targetId=" + enemyId + " isInputTypeHold=false;",
         InputFeedbackId::Invalid,
         true},
        {"attack, own hero",
         StartState::Attack,
         AtUnit(hero),
         Seat::Hero,
         {"isInputTypeHold"},
         "HeroAttackPosition isInputTypeHold=false;",
         InputFeedbackId::Invalid,
         true},
        {"attack, open ground",
         StartState::Attack,
         AtGround(ground),
         Seat::Hero,
         {"isInputTypeHold"},
         "HeroAttackPosition isInputTypeHold=false;",
         InputFeedbackId::Invalid,
         true},
        {"attack, enemy creep, no hero",
         StartState::Attack,
         AtUnit(enemyCreep),
         Seat::PlayerWithoutHero,
         {"isInputTypeHold"},
         "HeroAttackPosition isInputTypeHold=false;",
         InputFeedbackId::Invalid,
         true},
        {"attack, open ground, nobody seated",
         StartState::Attack,
         AtGround(ground),
         Seat::Nobody,
         {},
         "",
         InputFeedbackId::Invalid,
         true},
        {"point ability, open ground",
         StartState::UsePointAbility,
         AtGround(ground),
         Seat::Hero,
         {"shouldMoveToWithinRange"},
         "HeroUseAbility shouldMoveToWithinRange=false;",
         InputFeedbackId::Invalid,
         true},
        {"point ability, out of range, the hero walks",
         StartState::UsePointAbility,
         AtGround(far),
         Seat::Hero,
         {"shouldMoveToWithinRange"},
         "HeroUseAbility shouldMoveToWithinRange=false;",
         InputFeedbackId::Invalid,
         true},
        {"point ability, out of range, the hero rooted",
         StartState::UsePointAbility,
         AtGround(far),
         Seat::RootedHero,
         {},
         "",
         InputFeedbackId::PointTargetFailedUnableToBeInRange,
         true},
        {"point ability, off the walkable ground",
         StartState::UsePointAbility,
         AtGround(offGround),
         Seat::Hero,
         {},
         "",
         InputFeedbackId::PointTargetFailedInvalidNavMesh,
         true},
        {"point ability, off the ground and out of range, the hero rooted",
         StartState::UsePointAbility,
         AtGround(offGround),
         Seat::RootedHero,
         {},
         "",
         InputFeedbackId::PointTargetFailedUnableToBeInRange,
         true},
        {"point ability, in range, the hero rooted",
         StartState::UsePointAbility,
         AtGround(ground),
         Seat::RootedHero,
         {},
         "HeroUseAbility;",
         InputFeedbackId::Invalid,
         true},
        {"point ability, no ground point",
         StartState::UsePointAbility,
         CursorInputEventParams(),
         Seat::Hero,
         {},
         "",
         InputFeedbackId::Invalid,
         true},
        {"point ability, no hero",
         StartState::UsePointAbility,
         AtGround(ground),
         Seat::PlayerWithoutHero,
         {},
         "",
         InputFeedbackId::Invalid,
         true},
        {"entity ability, enemy creep",
         StartState::UseEntityAbility,
         AtUnit(enemyCreep),
         Seat::Hero,
         {"targetId"},
         "HeroUseAbility targetId=" + enemyId + ";",
         InputFeedbackId::Invalid,
         true},
        // Its targets are enemies.
        {"entity ability, allied creep",
         StartState::UseEntityAbility,
         AtUnit(allyCreep),
         Seat::Hero,
         {},
         "",
         InputFeedbackId::TargetFilterFailedOwnershipEnemy,
         true},
        {"entity ability, open ground",
         StartState::UseEntityAbility,
         AtGround(ground),
         Seat::Hero,
         {},
         "",
         InputFeedbackId::Invalid,
         true},
        {"entity ability, enemy creep, no hero",
         StartState::UseEntityAbility,
         AtUnit(enemyCreep),
         Seat::PlayerWithoutHero,
         {},
         "",
         InputFeedbackId::Invalid,
         true},
        {"unlearned ability, open ground",
         StartState::UseUnlearnedAbility,
         AtGround(ground),
         Seat::Hero,
         {},
         "",
         InputFeedbackId::UseAbilityFailedInvalidLevel,
         true},
    };
    for (const Case& each : cases)
    {
        // Cleared before the state is entered, so a command sent by merely entering it would show
        // up in the comparison as well.
        client.sentCommands.clear();
        feedback.Reset();
        Enter(each.state);
        // The seat changes only after the state is entered. The rows without a hero thus press in
        // a state that was entered while the hero was still there.
        Sit(each.seat);
        EXPECT_EQ(each.isTaken, Action().OnPressed(each.params)) << each.name;
        EXPECT_EQ(each.sent, Sent(each.labels)) << each.name;
        EXPECT_EQ(each.feedback, feedback.GetLastId()) << each.name << ": " << ToString(feedback.GetLastId());
        // The message is evaluated only when the expectation fails, so the first assert is not
        // read from an empty list.
        EXPECT_TRUE(capture.Asserts().empty()) << each.name << ": " << capture.Asserts()[0];
        // A press of any state ends it, whatever it sent.
        EXPECT_TRUE(Action().IsInDefaultState()) << each.name;
        // The next row's Enter expects a seated hero that can walk.
        Sit(Seat::Hero);
    }
}

// The table test compares only the kind of command for ground attacks; this one checks the
// coordinates that go with it.
TEST_F(CursorActionTest, AnAttackMoveGoesToTheGroundPointUnderTheCursor)
{
    const Vector3 ground = NearHero(1.5f, -2.5f);
    Action().EnterAttackState();
    Action().OnPressed(AtGround(ground));
    // Stops the test here if nothing was sent, as the next line reads the first command.
    ASSERT_EQ(1u, client.sentCommands.size());
    std::map<std::string, std::string> fields = FieldsOf(client.sentCommands[0]);
    // The coordinates were recorded as text, so they are compared as floats with a small tolerance
    // and not as strings.
    EXPECT_FLOAT_EQ(ground.x, std::stof(fields["x"]));
    EXPECT_FLOAT_EQ(ground.z, std::stof(fields["z"]));
}

TEST_F(CursorActionTest, TheIconTellsWhatTheUnitUnderTheCursorIsAndOverTheGroundTheSelectionMode)
{
    // AtUnit reads the shop's position while the table is built, so a null shop has to stop the
    // test before that.
    ASSERT_NE(nullptr, shop);
    struct Case
    {
        // The kept selection mode matters only over bare ground: the row for the own hero sets
        // HeroOnly and still expects OverOwned.
        const char* name;
        StartState state;
        CursorInputEventParams params;
        UnitSelectionMode keptMode;
        CursorIconType icon;
    };
    const Vector3 ground = NearHero(1.0f, -1.0f);
    const std::vector<Case> cases = {
        {"ground", StartState::Default, AtGround(ground), UnitSelectionMode::All, CursorIconType::Default},
        {"ground, heroes only", StartState::Default, AtGround(ground), UnitSelectionMode::HeroOnly,
         CursorIconType::DefaultTargetHeroOnly},
        {"ground, no heroes or structures", StartState::Default, AtGround(ground),
         UnitSelectionMode::NonHeroNonStructureOnly, CursorIconType::DefaultTargetNonHeroOnly},
        {"own hero", StartState::Default, AtUnit(hero), UnitSelectionMode::HeroOnly, CursorIconType::OverOwned},
        {"shop", StartState::Default, AtUnit(shop), UnitSelectionMode::All, CursorIconType::Shop},
        {"enemy creep", StartState::Default, AtUnit(enemyCreep), UnitSelectionMode::All, CursorIconType::OverHostile},
        {"enemy hero", StartState::Default, AtUnit(enemyHero), UnitSelectionMode::All, CursorIconType::OverHostile},
        {"allied creep", StartState::Default, AtUnit(allyCreep), UnitSelectionMode::All, CursorIconType::OverOther},
        {"attack, enemy creep", StartState::Attack, AtUnit(enemyCreep), UnitSelectionMode::All, CursorIconType::Attack},
        {"use ability", StartState::UsePointAbility, AtUnit(enemyCreep), UnitSelectionMode::All,
         CursorIconType::UseAbility},
    };
    for (const Case& each : cases)
    {
        // The mode stays set after the loop, so it is put back to All before the checks that
        // follow.
        targets.hud.selectionMode = each.keptMode;
        Enter(each.state);
        EXPECT_EQ(each.icon, Action().ChooseCursorIcon(each.params)) << each.name;
        Action().CancelToDefaultState();
    }

    // Units their enemies, respectively their allies, cannot target say so.
    targets.hud.selectionMode = UnitSelectionMode::All;
    // The trait goes on the shared creep and is removed again below, once the default icon, the
    // attack icon and the loading panel have been checked with it.
    enemyCreep->IUnit()->traits.AddDynamicTrait(UnitTrait::CannotBeTargetedByEnemiesDynamic);
    EXPECT_EQ(CursorIconType::OverHostileCannotTarget, Action().ChooseCursorIcon(AtUnit(enemyCreep)));
    Action().EnterAttackState();
    EXPECT_EQ(CursorIconType::AttackCannotTarget, Action().ChooseCursorIcon(AtUnit(enemyCreep)));
    // While the loading panel covers the screen nothing under it is told apart.
    targets.frontEnd.isLoadingPanelVisible = true;
    EXPECT_EQ(CursorIconType::Attack, Action().ChooseCursorIcon(AtUnit(enemyCreep)));
    targets.frontEnd.isLoadingPanelVisible = false;
    enemyCreep->IUnit()->traits.RemoveDynamicTrait(UnitTrait::CannotBeTargetedByEnemiesDynamic);
    Action().CancelToDefaultState();
    allyCreep->IUnit()->traits.AddDynamicTrait(UnitTrait::CannotBeTargetedByAlliesDynamic);
    EXPECT_EQ(CursorIconType::OverOtherCannotTarget, Action().ChooseCursorIcon(AtUnit(allyCreep)));
    allyCreep->IUnit()->traits.RemoveDynamicTrait(UnitTrait::CannotBeTargetedByAlliesDynamic);

    // Retreat has an icon of its own, while Alert is shown with the default ping icon. The second
    // ping state is entered straight from the first, without a cancel between them.
    Action().EnterPingState(WorldPingType::Retreat);
    EXPECT_EQ(CursorIconType::RetreatPing, Action().ChooseCursorIcon(AtGround(ground)));
    Action().EnterPingState(WorldPingType::Alert);
    EXPECT_EQ(CursorIconType::DefaultPing, Action().ChooseCursorIcon(AtGround(ground)));
    // While an item is dragged, a hostile unit under the cursor does not change the icon. The
    // destructor cancels the drag.
    Action().EnterItemDragState(ItemType::Inventory, 0, Point(0, 0), Size(40, 40));
    EXPECT_EQ(CursorIconType::Default, Action().ChooseCursorIcon(AtUnit(enemyCreep)));
}

TEST_F(CursorActionTest, ThePanIconShowsOverEveryStateOnlyOnceTheGameHasStarted)
{
    const CursorInputEventParams atEnemy = AtUnit(enemyCreep);
    Action().EnterAttackState();
    client.isGameStarted = false;
    sdl.PressButton(SDL_BUTTON_MIDDLE);
    // Without this the next check would prove little: the Attack icon has to show although the pan
    // input is already down.
    ASSERT_TRUE(sdl.Inputs().IsInputDown(GameInputId::IsCameraPanActive));
    EXPECT_EQ(CursorIconType::Attack, Action().ChooseCursorIcon(atEnemy));
    client.isGameStarted = true;
    EXPECT_EQ(CursorIconType::Pan, Action().ChooseCursorIcon(atEnemy));
    // The button is still held, so the pan icon has to win over the default state's icon for a
    // hostile unit as well.
    Action().CancelToDefaultState();
    EXPECT_EQ(CursorIconType::Pan, Action().ChooseCursorIcon(atEnemy));
    sdl.ReleaseButton(SDL_BUTTON_MIDDLE);
    EXPECT_EQ(CursorIconType::OverHostile, Action().ChooseCursorIcon(atEnemy));
}

TEST_F(CursorActionTest, EachStateChoosesItsUnitAmongThoseUnderTheCursor)
{
    ASSERT_NE(nullptr, tower);
    // Keeps the order given, which the rows depend on: an enemy listed last still has to be picked
    // before the hero and the ally in front of it.
    auto list = [](std::initializer_list<Entity*> units) {
        EntityList out;
        for (Entity* unit : units)
            out.PushBack(unit);
        return out;
    };
    // The flag for the active hero counts in the default state, where {hero, tower} gives the
    // tower without it and the hero with it. In the attack state {hero, allyCreep} gives the hero
    // even though the flag is false.
    struct Case
    {
        const char* name;
        StartState state;
        EntityList candidates;
        bool includeActiveHero;
        Entity* chosen;
    };
    const std::vector<Case> cases = {
        {"an enemy first", StartState::Default, list({hero, allyCreep, enemyCreep}), true, enemyCreep},
        {"then one that moves", StartState::Default, list({tower, allyCreep}), true, allyCreep},
        {"then the first", StartState::Default, list({tower}), true, tower},
        {"the hero left out", StartState::Default, list({hero, tower}), false, tower},
        {"the hero let in", StartState::Default, list({hero, tower}), true, hero},
        {"nothing", StartState::Default, list({}), true, nullptr},
        {"attack: an enemy first", StartState::Attack, list({allyCreep, enemyCreep}), false, enemyCreep},
        {"attack: the hero kept", StartState::Attack, list({hero, allyCreep}), false, hero},
    };
    for (const Case& each : cases)
    {
        Enter(each.state);
        EXPECT_EQ(each.chosen, Action().ChooseUnit(each.candidates, each.includeActiveHero)) << each.name;
        // Rows for the default state do not enter anything, so each row has to leave the action
        // there.
        Action().CancelToDefaultState();
    }
}

TEST_F(CursorActionTest, GameOverAndTheTeardownEndEveryStateAndLeaveTheDefaultAlone)
{
    // Local slots stand in for the global ones during this test. Registering, sending and the
    // final stop all happen between the two swaps, so they work on the same slots, and none of
    // this reaches the previous ones.
    GameSlots slots;
    GameSlots* previous = g_gameSlots;
    g_gameSlots = &slots;
    Action().RegisterSignals();
    // For each signal type the attack state and the ping state are ended in turn. The third send
    // finds the default state, which has to survive it.
    for (GameSignalType type : {GameSignalType::GameOver, GameSignalType::WorldClientTornDown})
    {
        Action().EnterAttackState();
        SendGameSignal(GameSignal(type));
        EXPECT_TRUE(Action().IsInDefaultState()) << ToString(type);
        Action().EnterPingState(WorldPingType::Alert);
        SendGameSignal(GameSignal(type));
        EXPECT_TRUE(Action().IsInDefaultState()) << ToString(type);
        SendGameSignal(GameSignal(type));
        EXPECT_TRUE(Action().IsInDefaultState()) << ToString(type);
    }

    // The aimed ability stays aimed while the hero controls it, and ends once the hero is gone.
    Action().EnterUseAbilityState(*Special(WorldActionTargetingType::PointTarget, true), false);
    SendGameSignal(GameSignal(GameSignalType::ActivePlayerHeroChanged));
    // The signal alone does not end the state, because the client's hero is still the one that
    // owns the ability.
    EXPECT_EQ(&Action().GetUseAbilityState(), Action().GetCurrentState());
    client.heroUnit = nullptr;
    SendGameSignal(GameSignal(GameSignalType::ActivePlayerHeroChanged));
    EXPECT_TRUE(Action().IsInDefaultState());
    client.heroUnit = hero;

    // Has to come before the global is put back and the local slots go out of scope.
    Action().StopWatchingSignals();
    g_gameSlots = previous;
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(CursorActionTest, TheHeroAttackKeyArmsTheAttackThatTheNextClickSends)
{
    Action().CancelToDefaultState();
    // The key goes through the SDL input path, which reaches this cursor action because the
    // constructor made it the inputs' target.
    sdl.Tap(SDLK_a, SDL_SCANCODE_A);
    ASSERT_EQ(&Action().GetAttackState(), Action().GetCurrentState());
    EXPECT_TRUE(Action().OnPressed(AtUnit(enemyCreep)));
    EXPECT_EQ("HeroAttackTarget targetId=" + Id(enemyCreep) + ";", Sent({"targetId"}));
    EXPECT_TRUE(Action().IsInDefaultState());
}

// The text compared after the first four calls holds a single command, so it shows both that the
// attack was sent and that the three refused calls sent nothing.
TEST_F(CursorActionTest, TheContextActionsNeedAHeroAndAUnitThatFits)
{
    EXPECT_TRUE(Action().TryAttackUnit(*enemyCreep));
    EXPECT_FALSE(Action().TryAttackUnit(*allyCreep));
    EXPECT_FALSE(Action().TryCaptureUnit(*enemyCreep));
    EXPECT_FALSE(Action().TryPickUpUnit(*enemyCreep));
    EXPECT_EQ("HeroAttackTarget targetId=" + Id(enemyCreep) + ";", Sent({"targetId"}));
    // Clears the one successful attack, so the empty list at the end speaks for the calls without
    // a hero only.
    client.sentCommands.clear();
    Sit(Seat::PlayerWithoutHero);
    EXPECT_FALSE(Action().TryAttackUnit(*enemyCreep));
    Sit(Seat::Nobody);
    EXPECT_FALSE(Action().TryAttackUnit(*enemyCreep));
    EXPECT_TRUE(client.sentCommands.empty());
    EXPECT_TRUE(capture.Asserts().empty());
}

// The press only remembers the hero and the release sends the ping, so the state has to stay
// entered between the two calls.
TEST_F(CursorActionTest, APingPressedOverAHeroIconIsPlacedOnThatHeroAtTheRelease)
{
    CursorInputEventParams overIcon;
    overIcon.SetLocation(CursorInputEventLocation::TeamMemberHeroIcon);
    overIcon.SetUnit(hero);
    Action().EnterPingState(WorldPingType::Retreat);
    // The press is taken but sends nothing yet, and the ping type is still kept for the release.
    EXPECT_TRUE(Action().OnPressed(overIcon));
    EXPECT_EQ(WorldPingType::Retreat, Action().GetPingState().GetPingType());
    EXPECT_TRUE(client.sentCommands.empty());
    // The release places what the press found, wherever the cursor has gone since.
    EXPECT_TRUE(Action().OnReleased(AtGround(NearHero(5.0f, 5.0f))));
    EXPECT_EQ("Ping anchorUnitId=" + Id(hero) + ";", Sent({"anchorUnitId"}));
    EXPECT_TRUE(Action().IsInDefaultState());
    // Leaving the state also clears the ping type, so a later look at it does not find the old
    // Retreat.
    EXPECT_EQ(WorldPingType::Invalid, Action().GetPingState().GetPingType());
}

// Unlike the attack and ability states, this one is not ended by a press, so two ground presses
// send two spawns.
TEST_F(CursorActionTest, TheDebugSpawnSendsItsUnitsAtEachGroundPressAndStays)
{
    EntityDefId id;
    id.SetName("Minion_Fenguard");
    DebugSpawnEntityState::SpawnParams spawn;
    spawn.count = 2;
    spawn.teamIndex = 1;
    Action().EnterDebugSpawnEntityState(*id.GetProxyUnit(), spawn);
    EXPECT_EQ(CursorIconType::Move, Action().ChooseCursorIcon(AtGround(NearHero(1.0f, 1.0f))));
    // A press without a ground point is taken too, but there is nowhere to spawn, so no command
    // goes out.
    EXPECT_TRUE(Action().OnPressed(CursorInputEventParams()));
    EXPECT_TRUE(client.sentCommands.empty());
    EXPECT_TRUE(Action().OnPressed(AtGround(NearHero(1.0f, 1.0f))));
    EXPECT_TRUE(Action().OnPressed(AtGround(NearHero(2.0f, 1.0f))));
    // One expected command. The comparison wants it twice in a row, once for each ground press,
    // with the empty press before them adding nothing.
    const std::string spawned =
        "ExecuteDebugAction action=" + std::to_string(static_cast<int32_t>(ExecuteDebugActionType::SpawnUnits)) +
        " entityDefId=" + std::to_string(id.GetProxyUnit()->Def()->entityDefId.Index()) + " count=2 spawnTeamIndex=1;";
    EXPECT_EQ(spawned + spawned, Sent({"action", "entityDefId", "count", "spawnTeamIndex"}));
    EXPECT_EQ(&Action().GetDebugSpawnEntityState(), Action().GetCurrentState());
}

// A swapped ability does not end the state. The action stays in it, reports no targeted ability,
// and drawing logs an error instead.
TEST_F(CursorActionTest, TheAimedAbilityDrawsItsDecalsOnlyWhileTheHeroControlsIt)
{
    UserInterfaceBillboards billboards(client);
    Entity* ability = Special(WorldActionTargetingType::PointTarget, true);
    Action().EnterUseAbilityState(*ability, false);
    EXPECT_EQ(ability, Action().TargetedAbility());
    Action().RenderBillboardMarkers(billboards);
    EXPECT_TRUE(capture.Errors().empty());

    // Swapped away to its secondary, the ability is not the one the hero controls.
    ability->IAbility()->isSwappedToChild = true;
    EXPECT_EQ(nullptr, Action().TargetedAbility());
    Action().RenderBillboardMarkers(billboards);
    // Put back before the assertion, which would leave the test at once and keep the shared
    // ability swapped for the tests after it.
    ability->IAbility()->isSwappedToChild = false;
    // Exactly one error for the lookup and the draw together.
    ASSERT_EQ(1u, capture.Errors().size());
    EXPECT_NE(std::string::npos, capture.Errors()[0].find("CursorAction::UseAbilityState is still active but " +
                                                          std::string(ability->Def()->entityDefId.GetName()) +
                                                          " is no longer controllable."))
        << capture.Errors()[0];
}

TEST_F(CursorActionTest, TheDraggedButtonIsCentredOnTheCursorLessTheGrab)
{
    struct Case
    {
        Point cursor;
        Point grab;
        Size size;
        Rect area;
    };
    // In the second row the cursor less the grab is (95, 53); less half the size, (20, 10), this
    // gives the corner (75, 43), and adding the full size gives (115, 63). In the odd row 7 and 5
    // halve to 3 and 2, so the corner is (7, 8) and the far corner (14, 13), with the full size
    // kept.
    const std::vector<Case> cases = {
        {Point(100, 50), Point(0, 0), Size(40, 20), Rect(80, 40, 120, 60)},
        {Point(100, 50), Point(5, -3), Size(40, 20), Rect(75, 43, 115, 63)},
        // Odd sizes halve toward zero.
        {Point(10, 10), Point(0, 0), Size(7, 5), Rect(7, 8, 14, 13)},
    };
    for (const Case& each : cases)
    {
        EXPECT_EQ(each.area, ItemDragState::ButtonArea(each.cursor, each.grab, each.size))
            << each.cursor.x << "," << each.cursor.y << " grabbed at " << each.grab.x << "," << each.grab.y;
    }
}

TEST_F(CursorActionTest, TheAimedAbilityGivesTheMinimapItsTargetLocationsAndTheHeroBarItsValues)
{
    Entity* ability = Special(WorldActionTargetingType::PointTarget, true);
    WorldActionParams values;
    // A value that the call has to overwrite: the level must read 0 afterwards, which shows that
    // the params are reset even when nothing is aimed.
    values.level = 7;
    Action().GetTargetedAbilityValues(values);
    EXPECT_EQ(nullptr, values.sourceAbility) << "nothing aimed in the default state";
    EXPECT_EQ(0, values.level);
    EXPECT_EQ(nullptr, Action().GetAbilityTargetLocationAbility());

    Action().EnterUseAbilityState(*ability, false);
    Action().GetTargetedAbilityValues(values);
    EXPECT_EQ(ability->IAbility()->Proxy(), values.sourceAbility);
    EXPECT_EQ(hero, values.firstSpawner);
    EXPECT_EQ(ability->IAbility()->Level(), values.level);
    EXPECT_EQ(nullptr, Action().GetAbilityTargetLocationAbility()) << "its point needs no unit near it";
    // The flag belongs to the definition and not to this one ability, so it reaches beyond this
    // hero and is set back further down.
    IAbilityDef& def = *IAbilityDef::FromDef(ability->Def());
    def.pointTargetRequiresValidNearbyUnit = true;
    EXPECT_EQ(ability, Action().GetAbilityTargetLocationAbility());
    // Swapped away, the ability is not the hero's to aim: no locations and no values.
    ability->IAbility()->isSwappedToChild = true;
    // These params still hold the values of the successful call above, so the null source ability
    // checked below shows that a refused call clears them.
    Action().GetTargetedAbilityValues(values);
    // The answer is stored so that the swap and the definition's flag can be put back before any
    // assertion is able to end the test.
    const bool hasLocationAbility = Action().GetAbilityTargetLocationAbility() != nullptr;
    ability->IAbility()->isSwappedToChild = false;
    def.pointTargetRequiresValidNearbyUnit = false;
    EXPECT_EQ(nullptr, values.sourceAbility);
    EXPECT_FALSE(hasLocationAbility);
    // Asking for the location ability while it is swapped away raises an assert as well as
    // returning null. It is expected here, so its text is checked and the capture is then cleared.
    ASSERT_EQ(1u, capture.Asserts().size());
    EXPECT_NE(std::string::npos, capture.Asserts()[0].find("abilityTargetLocationAbility != NULL"));
    capture.Clear();

    // Not learned yet, it has no level to read values at.
    Action().EnterUseAbilityState(*Special(WorldActionTargetingType::PointTarget, false), false);
    // The state was entered again, but the params stay empty because the ability is not learned.
    Action().GetTargetedAbilityValues(values);
    EXPECT_EQ(nullptr, values.sourceAbility);
}

namespace
{
// The cursor action of a client that plays a recording back.
class CursorActionPlaybackTest : public FenPlaybackWatcher
{
protected:
    // Here the client is the watcher of the playback, so its own cursor action is the one under
    // test.
    CursorAction& Action() { return watcher.GetCursorAction(); }
};
} // namespace

TEST_F(CursorActionPlaybackTest, APressDuringAPlaybackSendsNothingAndTheAttackKeyArmsNothing)
{
    StartWatching();
    // A fatal assertion inside StartWatching returns only from that function, so the test has to
    // check for it and stop itself.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(watcher.GetRecordPlaybacker().IsPlaybacking());
    OutputCapture capture;
    // The game is marked as started and a player seated by hand, because a press with nobody
    // seated sends nothing anyway. This way the playback is what is left to explain the silence.
    watcher.isGameStarted = true;
    watcher.activePlayerIndex = 0;
    SdlGameInputs sdl(&watcher);
    sdl.Inputs().GetTargets().cursorAction = &Action();
    CursorInputEventParams ground;
    ground.SetLocation(CursorInputEventLocation::MainView);
    ground.SetTerrainPosition(Vector3(10.0f, 0.0f, 10.0f));

    sdl.Tap(SDLK_a, SDL_SCANCODE_A);
    EXPECT_TRUE(Action().IsInDefaultState()) << "the attack key does nothing during a playback";
    Action().EnterAttackState();
    // The press is still taken and still ends the attack state; only the command is held back.
    EXPECT_TRUE(Action().OnPressed(ground));
    EXPECT_TRUE(watcher.sentCommands.empty());
    EXPECT_TRUE(Action().IsInDefaultState());

    // The same press once the playback is over goes to the client.
    watcher.GetRecordPlaybacker().Reset();
    // Entered again because the press during the playback has ended the state. Player, ground
    // point and state are the same as before, so the end of the playback is the only difference.
    Action().EnterAttackState();
    EXPECT_TRUE(Action().OnPressed(ground));
    ASSERT_EQ(1u, watcher.sentCommands.size());
    EXPECT_EQ(CommandId::HeroAttackPosition, watcher.sentCommands[0].id);
    EXPECT_TRUE(capture.Asserts().empty());
}
