// Worlds on the package "Fen" whose data holds, beside the shipped entity files, a file of test
// abilities and test units that carry them:
//   Test_Attack (Attack), Test_Strike and Test_Blast (Special), Test_Wave (Emote), Test_Grab
//   (Capture), Test_Recall (Recall), Test_Boon (Item), each of one level from FixedLevel0, and
//   Test_Surge (Special) from DefaultAbilitySetAbilityLevel; each with a "Range0" of 5.5 and a
//   "Radius0" of 2.5;
//   Test_TwoSets: abilities Attack, Strike, Blast, Wave, Grab, Surge; set 0 attack 0, specials 1
//   and 2, emote 3; set 1 attack 0, specials 2 and 5; capture 4; Mana (90 + 10 for each level from 0 on, so 100 at
//   level 0, and 2 per second)
//   and Rage (50, restored at 0);
//   Test_Plain: no abilities, one empty set, no resources.
// A derived fixture may add entities of its own to the test file (other kinds' definitions).
// The host world runs a started match; the client world is a second world for comparisons, into
// which a test may copy the host's state.
#pragma once

#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/World.h"
#include "Game/World/WorldChecksumParams.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FenWorldPackage.h"
#include "Support/OutputCapture.h"
#include "Support/TestPaths.h"
#include "Support/TestSeats.h"
#include "Support/TwoWorlds.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

class AbilityUnitWorld : public TwoWorlds
{
protected:
    AbilityUnitWorld()
        : AbilityUnitWorld(std::vector<std::string>())
    {
    }

    explicit AbilityUnitWorld(const std::vector<std::string>& extraEntities)
        : TwoWorlds(false)
        , extraEntities(extraEntities)
    {
        WriteData();
        systems.Load();
        for (World* each : {&server, &client})
            StartMatch(*each);
    }

    static std::string AbilityText(const char* name, const char* context, const char* levelSource = "FixedLevel0")
    {
        std::ostringstream text;
        text << "entityName \"" << name << "\"\r\nentityType \"Ability\"\r\niAbilityDef\r\n"
             << "\tcontext \"" << context << "\"\r\n\tlevelCount 1\r\n\tlevelSource \"" << levelSource << "\"\r\n"
             << "\tminDisablingEventPhysicsLevel -1\r\n\tcanBeDisabledByTraits true\r\n"
             << "\tcustomDisablingTrait \"\"\r\n\tignoreSilencedIfActionHasExecuted false\r\n"
             << "\tactionValueCount 2\r\n"
             << "\tactionValueType \"Range0\"\r\n\t\ttransformType \"Fixed\"\r\n\t\tvalues 5.5\r\n\t\tratioCount 0\r\n"
             << "\tactionValueType \"Radius0\"\r\n\t\ttransformType \"Fixed\"\r\n\t\tvalues 2.5\r\n\t\tratioCount 0\r\n"
             << "\tactionVector3Count 0\r\n\ttargetFilterCount 0\r\n"
             << "\tpassiveAction\r\n\t\tconstraintType \"None\"\r\n\t\tactionType \"\"\r\n"
             << "\tactiveAction\r\n\t\tconstraintType \"None\"\r\n\t\tactionType \"\"\r\n"
             << "\tui\r\n\t\tabilityBarIcon \"\"\r\n\t\tshowActionToggleAnimation false\r\n"
             << "\t\tshouldRenderPassiveCooldownOverlay false\r\n\t\tinfoCardIcon \"\"\r\n\t\tname \"\"\r\n"
             << "\t\tredirectDescriptionsToPrimaryAbility false\r\n\t\tdescriptionSectionCount 0\r\n";
        return text.str();
    }

    // The shipped Minion_Fenguard under another name with another "abilities" record.
    static std::string UnitText(const char* name, const std::string& abilitiesLines)
    {
        const std::string units = ReadWholeFile(std::string(TestPaths::DataDir()) + "/Entity/Units.entity");
        const size_t begin = units.find("entityName \"Minion_Fenguard\"");
        const size_t end = units.find("entityName \"", begin + 1);
        std::string text = units.substr(begin, end - begin);
        text.replace(0, std::string("entityName \"Minion_Fenguard\"").size(),
                     std::string("entityName \"") + name + "\"");
        const size_t abilitiesBegin = text.find("\tabilities\r\n");
        const size_t abilitiesEnd = text.find("\tbuffs\r\n");
        text.replace(abilitiesBegin, abilitiesEnd - abilitiesBegin, abilitiesLines);
        return text;
    }

    static std::string Lines(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        return text;
    }

    static std::string TwoSetsAbilities()
    {
        return Lines({"\tabilities",
                      "\t\tabilityCount 6",
                      "\t\tability \"Test_Attack\"",
                      "\t\tability \"Test_Strike\"",
                      "\t\tability \"Test_Blast\"",
                      "\t\tability \"Test_Wave\"",
                      "\t\tability \"Test_Grab\"",
                      "\t\tability \"Test_Surge\"",
                      "\t\tabilitySetCount 2",
                      "\t\tabilitySet",
                      "\t\t\tattackIndex 0",
                      "\t\t\tspecialCount 2",
                      "\t\t\tspecial 1",
                      "\t\t\tspecial 2",
                      "\t\t\temoteCount 1",
                      "\t\t\temote 3",
                      "\t\tabilitySet",
                      "\t\t\tattackIndex 0",
                      "\t\t\tspecialCount 2",
                      "\t\t\tspecial 2",
                      "\t\t\tspecial 5",
                      "\t\t\temoteCount 0",
                      "\t\tcaptureIndexCount 1",
                      "\t\tcaptureIndex 4",
                      "\t\tspawnIndex -1",
                      "\t\tbuffRewardIndex -1",
                      "\t\thasRecall false",
                      "\t\tbaseSpecialPower 0.0",
                      "\t\tperLevelSpecialPower 0.0",
                      "\t\tresourceCount 2",
                      "\t\tresource",
                      "\t\t\ttype \"Mana\"",
                      "\t\t\tbaseMaxPoints 90.0",
                      "\t\t\tperLevelMaxPoints 10.0",
                      "\t\t\tbasePointRestoreRate 2.0",
                      "\t\t\tperLevelPointRestoreRate 0.0",
                      "\t\tresource",
                      "\t\t\ttype \"Rage\"",
                      "\t\t\tbaseMaxPoints 50.0",
                      "\t\t\tperLevelMaxPoints 0.0",
                      "\t\t\tbasePointRestoreRate 0.0",
                      "\t\t\tperLevelPointRestoreRate 0.0"});
    }

    static std::string PlainAbilities()
    {
        return Lines({"\tabilities", "\t\tabilityCount 0", "\t\tabilitySetCount 1", "\t\tabilitySet",
                      "\t\t\tattackIndex -1", "\t\t\tspecialCount 0", "\t\t\temoteCount 0", "\t\tcaptureIndexCount 0",
                      "\t\tspawnIndex -1", "\t\tbuffRewardIndex -1", "\t\thasRecall false", "\t\tbaseSpecialPower 0.0",
                      "\t\tperLevelSpecialPower 0.0", "\t\tresourceCount 0"});
    }

    // Every entity file of the shipped manifest, then the test file.
    void WriteData()
    {
        const std::string dataDir = TestPaths::DataDir();
        const std::string manifest = ReadWholeFile(dataDir + "/Entity/_EntityManifest.entityManifest");
        std::vector<std::string> items;
        for (size_t at = manifest.find("manifestItem \""); at != std::string::npos;
             at = manifest.find("manifestItem \"", at + 1))
        {
            const size_t begin = at + std::string("manifestItem \"").size();
            items.push_back(manifest.substr(begin, manifest.find('"', begin) - begin));
        }
        std::string newManifest =
            "TXT\r\nversionNumber 0\r\nmanifestItemCount " + std::to_string(items.size() + 1) + "\r\n";
        for (const std::string& item : items)
        {
            systems.Data().Write("Entity/" + item + ".entity", ReadWholeFile(dataDir + "/Entity/" + item + ".entity"));
            newManifest += "manifestItem \"" + item + "\"\r\n";
        }
        newManifest += "manifestItem \"AbilityTests\"\r\n";
        systems.Data().Write("Entity/_EntityManifest.entityManifest", newManifest);
        std::vector<std::string> entities = {AbilityText("Test_Attack", "Attack"),
                                             AbilityText("Test_Strike", "Special"),
                                             AbilityText("Test_Blast", "Special"),
                                             AbilityText("Test_Wave", "Emote"),
                                             AbilityText("Test_Grab", "Capture"),
                                             AbilityText("Test_Recall", "Recall"),
                                             AbilityText("Test_Boon", "Item"),
                                             AbilityText("Test_Surge", "Special", "DefaultAbilitySetAbilityLevel"),
                                             UnitText("Test_TwoSets", TwoSetsAbilities()),
                                             UnitText("Test_Plain", PlainAbilities())};
        entities.insert(entities.end(), extraEntities.begin(), extraEntities.end());
        std::string file = "TXT\r\nversionNumber 0\r\nentityCount " + std::to_string(entities.size()) + "\r\n";
        for (const std::string& entity : entities)
            file += entity;
        systems.Data().Write("Entity/AbilityTests.entity", file);
        WriteFenWorldItems(
            [this](const std::string& path, const std::string& bytes) { systems.Data().Write(path, bytes); });
    }

    static void StartMatch(World& world)
    {
        OutputCapture capture;
        world.LoadWorld("Fen_Open");
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
        SeatHuman(seats.Slot(0), "Ada");
        world.StartNewGame(4711, seats, DebugWorldState(), "Fen_Open");
    }

    static EntityDef* Def(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return id.EntityDef();
    }
    static Entity* Proxy(const char* name) { return Def(name)->proxyEntity; }
    static IAbilityDef& AbilityDef(const char* name) { return *IAbilityDef::FromDef(Def(name)); }

    static Entity* CreateUnit(World& world, const char* name, int32_t playerIndex = -1, int32_t teamIndex = 0)
    {
        CreateUnitParams params(Proxy(name), Vector3(), Matrix33());
        params.playerIndex = playerIndex;
        params.teamIndex = teamIndex;
        World::RandModifiableScope simulating(world);
        return world.Entities().CreateUnit(params);
    }
    Entity* CreateUnit(const char* name, int32_t playerIndex = -1, int32_t teamIndex = 0)
    {
        return CreateUnit(server, name, playerIndex, teamIndex);
    }

    static void RunTick(World& world) { RunWorldTick(world); }

    // The server's state read into the client world and, as a loaded game does, what the state
    // does not hold made again (the units' grids, detection counts, navigation mesh); false when the
    // read was refused. Without restore the client is left as read, for a test that restores parts
    // itself.
    bool CopyStateToClient(const std::function<void(std::string&)>& edit = nullptr, bool restore = true)
    {
        OutputCapture capture;
        client.TeardownState();
        WorldStateRecord written(server);
        std::string text = RoundTrip::Write(RoundTrip::Form::TextFloatBits, written);
        if (edit != nullptr)
            edit(text);
        WorldStateRecord read(client);
        readResult = RoundTrip::Read(RoundTrip::Form::TextFloatBits, text, read);
        if (read.isRead && restore)
            client.RestoreNonArchivableState(read.storedChecksum, true);
        return read.isRead;
    }

    static WorldChecksumParams FullParams()
    {
        WorldChecksumParams params;
        params.includeSystems = true;
        params.includeEntityContents = true;
        return params;
    }

    std::vector<std::string> extraEntities;
    World& server = world;
    World& client = other;
    // What the last CopyStateToClient read answered.
    RoundTrip::ReadResult readResult;
};
