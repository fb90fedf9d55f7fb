/*
 * Checks how units join and leave a player as pets or familiars, and that both sides of the link
 * agree: the player's list contains the unit and the unit names the player. Queries decide whether
 * a unit may be attached or detached, and AttachUnit asserts on its query. The later tests follow
 * the links through the hero's death, the release of a unit, and a state read into a second world,
 * whole or cut short. The unit's owner and the player whose list it joins can be two different
 * players.
 */
#include "Game/Entity/Player/PlayerPets.h"

#include "Game/Entity/Order/UnitOrderStops.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/Query/AttachUnitToFamiliarsQuery.h"
#include "Game/Entity/Player/Query/AttachUnitToPetsQuery.h"
#include "Game/Entity/Player/Query/DetachUnitFromPetsQuery.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Records which units were told to stop which orders.
class PlayerPetsRecordingOrderStops : public UnitOrderStops
{
public:
    // Registers itself for as long as it lives, so a test makes it a local before the calls it
    // wants to record. The destructor leaves no receiver behind, since a pointer to this object
    // would dangle.
    PlayerPetsRecordingOrderStops() { SetUnitOrderStops(this); }
    ~PlayerPetsRecordingOrderStops() override { SetUnitOrderStops(nullptr); }
    // Only notes the call and does not touch the unit, so its orders keep running in these tests.
    void StopAllOrders(Entity& unit) override { stops.emplace_back("all", &unit); }
    void StopAttackOrders(Entity& unit) override { stops.emplace_back("attack", &unit); }

    // Kept in the order of the calls, which the stop command's test relies on.
    std::vector<std::pair<std::string, Entity*>> stops;
};

// Players 2 and 3 of team 0, player 5 of team 1; owned by player 2: a pet by its definition, a
// familiar by its definition and a unit that is neither as a pet (a familiar's definition).
class PlayerPetsTest : public FenUnitWorld
{
protected:
    // The flags are set in the definitions the proxies use, before any unit is created from them.
    // They apply to all units of that definition, so minion counts as a familiar although it is
    // used here as the unit that is no pet.
    PlayerPetsTest()
        : petDef(*Proxy("Minion_Fenguard")->IUnit()->Def())
        , familiarDef(*Proxy("Minion_Reedslinger")->IUnit()->Def())
    {
        petDef.pet.isPet = true;
        familiarDef.familiar.isFamiliar = true;
        owner = AddPlayer(2, 0);
        ally = AddPlayer(3, 0);
        enemy = AddPlayer(5, 1);
        pet = CreateUnit("Minion_Fenguard", 2);
        minion = CreateUnit("Minion_Reedslinger", 2);
        familiar = CreateUnit("Minion_Reedslinger", 2);
    }
    ~PlayerPetsTest() override
    {
        // The definitions are only referred to and do not go with the fixture, so the flags are
        // taken back for whatever uses them next.
        petDef.pet.isPet = false;
        familiarDef.familiar.isFamiliar = false;
    }

    static PlayerPets& PetsOf(Entity* player) { return player->IPlayer()->pets; }
    // The attacher is the one who hands the unit over, the target the one whose list would take
    // it. Asking attaches nothing.
    static bool CanAttachPet(Entity* attacher, Entity* target, Entity* unit)
    {
        AttachUnitToPetsQuery query;
        query.attacherPlayer = attacher;
        query.targetPlayer = target;
        query.unit = unit;
        return query.CanAttach();
    }
    // The detacher may be null when no player started the detach, as on death or release.
    static bool CanDetachPet(Entity* detacher, Entity* petsPlayer, Entity* unit, bool isPlayerInitiated)
    {
        DetachUnitFromPetsQuery query;
        query.detacherPlayer = detacher;
        query.petsPlayer = petsPlayer;
        query.unit = unit;
        query.isPlayerInitiatedDetach = isPlayerInitiated;
        return query.CanDetach();
    }
    void GiveOwnerAHero()
    {
        EntityDefId heroDefId;
        heroDefId.SetName("Hero_Marrowind");
        World::RandModifiableScope simulating(world);
        owner->IPlayer()->avatar.SpawnHero(heroDefId, EntityDefId());
    }
    // The owner's hero, the pet given to the ally and the owner's familiar, with the other world
    // loaded to read a state of them into.
    void FollowAndLoadTheOtherWorld()
    {
        GiveOwnerAHero();
        PetsOf(ally).AttachUnit(owner, pet);
        owner->IPlayer()->familiars.AttachUnit(owner, familiar);
        OutputCapture capture;
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop the test too.
        ASSERT_TRUE(other.LoadWorld("Fen_Open"));
    }

    IUnitDef& petDef;
    IUnitDef& familiarDef;
    Entity* owner;
    Entity* ally;
    Entity* enemy;
    Entity* pet;
    Entity* minion;
    Entity* familiar;
};
}

TEST_F(PlayerPetsTest, APetGoesOnlyFromItsOwnerToAPlayerOfTheSameTeamOnce)
{
    OutputCapture capture;
    // Each refusal breaks one rule while the others hold: the attacher owns the unit, the target
    // is on the owner's team, the definition says pet. The clean capture below shows that a
    // refusal is a plain answer and not an error.
    EXPECT_FALSE(CanAttachPet(ally, ally, pet)) << "owned by another player";
    EXPECT_FALSE(CanAttachPet(owner, enemy, pet)) << "to the other team";
    EXPECT_FALSE(CanAttachPet(owner, ally, minion)) << "not a pet by its definition";
    EXPECT_TRUE(CanAttachPet(owner, ally, pet));
    EXPECT_TRUE(capture.IsClean());

    PetsOf(ally).AttachUnit(owner, pet);
    EXPECT_TRUE(PetsOf(ally).Contains(pet));
    EXPECT_EQ(pet->IUnit()->pet.Player(), ally);
    EXPECT_FALSE(CanAttachPet(owner, ally, pet)) << "twice";
    // Attaching in spite of a refusal is an error, unlike asking. It asserts and leaves the list
    // with its one entry.
    PetsOf(ally).AttachUnit(owner, pet);
    EXPECT_EQ(capture.Asserts(), Strings{"CanAttachUnit(attacherPlayer, unit).CanAttach()"});
    EXPECT_EQ(PetsOf(ally).Count(), 1);
}

TEST_F(PlayerPetsTest, MissingUnitsOrPlayersAreReportedWithEachKindsText)
{
    struct Case
    {
        Entity* attacher;
        Entity* target;
        // A flag instead of a unit, because the two queries each need a unit of their own kind.
        bool hasUnit;
        Strings petAsserts;
        Strings familiarAsserts;
    };
    // The texts are compared exactly. A missing unit is reported before the attacher is looked at,
    // and pets and familiars word the same condition differently.
    const Case cases[] = {
        {owner, owner, false, {"unit != NULL"}, {"_unit != NULL"}},
        {nullptr,
         owner,
         true,
         {"unit != NULL && attacherPlayer != NULL"},
         {"_unit != NULL && _attacherPlayer != NULL"}},
    };
    for (const Case& each : cases)
    {
        {
            // Ends with its block, so the familiar query's asserts are captured separately.
            OutputCapture capture;
            EXPECT_FALSE(CanAttachPet(each.attacher, each.target, each.hasUnit ? pet : nullptr));
            EXPECT_EQ(capture.Asserts(), each.petAsserts);
        }
        OutputCapture capture;
        AttachUnitToFamiliarsQuery query;
        query.attacherPlayer = each.attacher;
        query.targetPlayer = each.target;
        query.unit = each.hasUnit ? familiar : nullptr;
        EXPECT_FALSE(query.CanAttach());
        EXPECT_EQ(capture.Asserts(), each.familiarAsserts);
    }
    OutputCapture capture;
    // A missing target has a text of its own, reached only when unit and attacher are present.
    EXPECT_FALSE(CanAttachPet(owner, nullptr, pet));
    EXPECT_EQ(capture.Asserts(), Strings{"attacherPlayer!= NULL && targetPlayer != NULL"});
}

TEST_F(PlayerPetsTest, APlayerMaySendAwayOnlyAUnitAnAbilityMadeAPet)
{
    PlayerPetsRecordingOrderStops orders;
    EXPECT_FALSE(CanDetachPet(owner, owner, pet, false)) << "nobody's pet";
    PetsOf(owner).AttachUnit(owner, pet);
    // The same pet is refused to its player and let go when no player asks: the definition binds
    // the player's wish, not death or release.
    EXPECT_FALSE(CanDetachPet(owner, owner, pet, true)) << "a pet by its definition";
    EXPECT_TRUE(CanDetachPet(nullptr, owner, pet, false)) << "death and release";

    // The same unit, made a pet by an ability.
    petDef.pet.isPet = false;
    EXPECT_TRUE(CanDetachPet(owner, owner, pet, true));
    EXPECT_FALSE(CanDetachPet(enemy, owner, pet, true)) << "another player's pet";
    PetsOf(owner).DetachUnit(owner, pet, true);
    EXPECT_FALSE(PetsOf(owner).Contains(pet));
    EXPECT_EQ(pet->IUnit()->pet.Player(), nullptr);
    // A single entry: attaching and asking stopped nothing, and detaching stopped all orders, not
    // just attacks.
    EXPECT_EQ(orders.stops, (std::vector<std::pair<std::string, Entity*>>{{"all", pet}}));
}

TEST_F(PlayerPetsTest, TheStopCommandStopsThePetsAttacksInOrder)
{
    PlayerPetsRecordingOrderStops orders;
    Entity* second = CreateUnit("Minion_Fenguard", 2);
    PetsOf(owner).AttachUnit(owner, pet);
    PetsOf(owner).AttachUnit(owner, second);
    PetsOf(owner).StopCommandOrders();
    EXPECT_EQ(orders.stops, (std::vector<std::pair<std::string, Entity*>>{{"attack", pet}, {"attack", second}}));
    int32_t checksum = 0;
    PetsOf(owner).GetChecksum(checksum);
    // The pet at position i adds i plus (i + 1) times its id, so order counts as well as
    // membership. With ids 10 and 11 the sum is 0 + 10 + 1 + 22 = 33; in the other order it would
    // be 32.
    EXPECT_EQ(checksum, static_cast<int32_t>(0 + 1 * pet->GetId() + 1 + 2 * second->GetId()));
}

TEST_F(PlayerPetsTest, TheHerosDeathTakesThePetsAndFamiliarsWithItAndTheyLeaveTheirPlayer)
{
    GiveOwnerAHero();
    Entity* hero = owner->IPlayer()->avatar.Hero();
    PetsOf(owner).AttachUnit(owner, pet);
    owner->IPlayer()->familiars.AttachUnit(owner, familiar);
    EXPECT_EQ(familiar->IUnit()->familiar.Player(), owner);
    // Only the hero is killed here. The tick below passes the death on to its followers.
    hero->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints);
    {
        OutputCapture capture;
        RunTick(world);
    }
    // Each kind has a death type of its own, which tells these deaths apart from a loss of hit
    // points. Dying also clears both sides of the link.
    EXPECT_EQ(pet->IUnit()->death.GetDeathType(), DeathType::PetOwnerMadeDead);
    EXPECT_EQ(familiar->IUnit()->death.GetDeathType(), DeathType::FamiliarOwnerMadeDead);
    EXPECT_EQ(PetsOf(owner).Count(), 0);
    EXPECT_EQ(owner->IPlayer()->familiars.Count(), 0);
    EXPECT_EQ(pet->IUnit()->pet.Player(), nullptr);
    EXPECT_EQ(familiar->IUnit()->familiar.Player(), nullptr);
}

TEST_F(PlayerPetsTest, AReleasedPetOrFamiliarLeavesItsPlayerSoThePlayerGoesWithEmptyLists)
{
    // Both go to the ally though player 2 owns them, so the release has to find the player through
    // the unit's link and not through its owner.
    PetsOf(ally).AttachUnit(owner, pet);
    ally->IPlayer()->familiars.AttachUnit(owner, familiar);
    OutputCapture capture;
    // The preparation comes before the release for each unit, and after both the ally's lists must
    // be empty.
    world.Entities().PrepareUnitRelease(pet);
    world.Entities().ReleaseEntity(pet);
    world.Entities().PrepareUnitRelease(familiar);
    world.Entities().ReleaseEntity(familiar);
    EXPECT_EQ(PetsOf(ally).Count(), 0);
    EXPECT_EQ(ally->IPlayer()->familiars.Count(), 0);
    world.TeardownState();
    // The message is evaluated only when the check fails, so the first assert is never read from
    // an empty list.
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
}

TEST_F(PlayerPetsTest, AStateReadKeepsTheHeroThePetsAndTheFamiliarsOfEachPlayer)
{
    ASSERT_NO_FATAL_FAILURE(FollowAndLoadTheOtherWorld());
    EXPECT_TRUE(ReadWorldState(other, RoundTrip::Form::Binary, WriteWorldState(world, RoundTrip::Form::Binary), world));
    const WorldEntities& read = other.Entities();
    Entity* readOwner = read.FindPlayerAtIndex(2);
    Entity* readAlly = read.FindPlayerAtIndex(3);
    // The worlds have separate entities, so a unit is found in the second one by its id and
    // compared with the second world's players.
    Entity* readPet = read.FindEntity(pet->GetId(), EntityType::Unit);
    Entity* readFamiliar = read.FindEntity(familiar->GetId(), EntityType::Unit);
    EXPECT_EQ(readOwner->IPlayer()->avatar.Hero()->GetId(), owner->IPlayer()->avatar.Hero()->GetId());
    EXPECT_TRUE(PetsOf(readAlly).Contains(readPet));
    // The list and the unit's link are checked separately, since either could be lost in reading
    // while the other survives.
    EXPECT_EQ(readPet->IUnit()->pet.Player(), readAlly);
    EXPECT_TRUE(readOwner->IPlayer()->familiars.Contains(readFamiliar));
    EXPECT_EQ(readFamiliar->IUnit()->familiar.Player(), readOwner);
    OutputCapture capture;
    other.TeardownState();
}

TEST_F(PlayerPetsTest, ARefusedStateLetsItsPlayersGoWithoutFollowingTheirPetsOrFamiliars)
{
    ASSERT_NO_FATAL_FAILURE(FollowAndLoadTheOtherWorld());
    // Cut before its checksum: every entity and player is read, then the state is refused.
    WorldStateRecord written(world);
    std::string data = RoundTrip::Write(RoundTrip::Form::TextFloatBits, written);
    // Searched from the end, because the same word may occur earlier in the text.
    const size_t checksum = data.rfind("\r\nchecksum\r\n");
    ASSERT_NE(checksum, std::string::npos);
    // Keeps the line break in front of the word and drops the word with all that follows it.
    data.resize(checksum + 2);
    WorldStateRecord state(other);
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::TextFloatBits, data, state);
    // Refused, yet without an assert: a state that ends early is an ordinary failure of reading.
    ASSERT_FALSE(state.isRead);
    EXPECT_TRUE(result.asserts.empty()) << testing::PrintToString(result.asserts);

    OutputCapture capture;
    // The second world now holds players and followers from a state that was never accepted, and
    // must still take them down without an assert.
    other.TeardownState();
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
    // The world the state came from keeps its followers, each naming its player.
    EXPECT_TRUE(PetsOf(ally).Contains(pet));
    EXPECT_EQ(pet->IUnit()->pet.Player(), ally);
    EXPECT_TRUE(owner->IPlayer()->familiars.Contains(familiar));
    EXPECT_EQ(familiar->IUnit()->familiar.Player(), owner);
}
