/*
 * Writes small manifests and entity files into a temporary data folder, loads them through the
 * definition system, and checks which definitions result and what is reported. The helpers build a
 * file from the inside out: the lines of one entity, the counted list of entities, then the header
 * around them. Expected errors quote the path and line, so the number of lines each helper writes
 * matters. Loading needs the world constants set up first, which the fixture does, and a second
 * load in the same test follows a DestroyDefs.
 */
#include "Game/Entity/EntityDefSystem.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingGameSlots.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedEntitySystems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
std::string EntityFile(const std::vector<std::string>& lines)
{
    std::string text = "TXT\r\nversionNumber 0\r\n";
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// Two lines, name and kind, then the body. The kind is thus on an entity's second line and the
// body starts on its third.
std::vector<std::string> EntityLines(const std::string& name, const std::string& type,
                                     const std::vector<std::string>& body = {})
{
    std::vector<std::string> lines = {"entityName \"" + name + "\"", "entityType \"" + type + "\""};
    lines.insert(lines.end(), body.begin(), body.end());
    return lines;
}

// The count covers every entity passed in, including those the loader is expected to refuse.
std::vector<std::string> EntityDefSystemFile(const std::vector<std::vector<std::string>>& entities)
{
    std::vector<std::string> lines = {"entityCount " + std::to_string(entities.size())};
    for (const std::vector<std::string>& entity : entities)
        lines.insert(lines.end(), entity.begin(), entity.end());
    return lines;
}

class EntityDefSystemTest : public testing::Test
{
protected:
    EntityDefSystemTest()
    {
        OutputCapture capture;
        // No constant files: the sections keep their defaults.
        systems.Constants().Setup();
        // Drops whatever the constants' setup raised, so that the tests see signals from the
        // definitions alone.
        slots.signals.clear();
    }

    // An item is a file name without folder or extension: "Mixed" stands for the file that
    // WriteEntities makes from the same name.
    void WriteManifest(const std::vector<std::string>& items)
    {
        std::vector<std::string> lines = {"manifestItemCount " + std::to_string(items.size())};
        for (const std::string& item : items)
            lines.push_back("manifestItem \"" + item + "\"");
        folder.Write("Entity/_EntityManifest.entityManifest", EntityFile(lines));
    }

    // Returns the full path, which the expected messages quote.
    std::string WriteEntities(const std::string& name, const std::vector<std::vector<std::string>>& entities)
    {
        return folder.Write("Entity/" + name + ".entity", EntityFile(EntityDefSystemFile(entities)));
    }

    // Names in index order, which is also the order of loading.
    std::vector<std::string> DefNames() const
    {
        std::vector<std::string> names;
        for (int32_t i = 0; i < defSystem().GetDefCount(); ++i)
            names.emplace_back(defSystem().GetDef(i)->entityDefId.GetName());
        return names;
    }

    // The printed addends of the entities, in load order.
    static std::vector<std::string> Addends(const OutputCapture& capture)
    {
        std::vector<std::string> addends;
        for (const std::string& line : capture.Prints())
        {
            // Keeps what follows " = ", which is three characters long. The values are compared as
            // text, and one is later turned into a number.
            if (line.find(".entity = ") != std::string::npos)
                addends.push_back(line.substr(line.find(" = ") + 3));
        }
        return addends;
    }

    // Casts the const away so that const helpers such as DefNames can reach the system.
    EntityDefSystem& defSystem() const { return const_cast<ScopedEntitySystems&>(systems).DefSystem(); }

    ScopedDataFolder folder;
    ScopedEntitySystems systems;
    RecordingGameSlots slots;
};

const std::vector<std::string> kPlayer = EntityLines("Player", "Player", {"iPlayerDef"});
const std::vector<std::string> kTeam = EntityLines("TeamRed", "Team");
const std::vector<std::string> kOrder = EntityLines("PlainOrder", "Order");
}

TEST_F(EntityDefSystemTest, BadEntitiesAreReportedAndSkippedWhileEveryValidOneLoads)
{
    // One character more than the longest name that loads.
    const std::string longName(80, 'x');
    WriteManifest({"Mixed"});
    const std::string path = WriteEntities(
        "Mixed", {kPlayer, EntityLines("player", "Player", {"iPlayerDef"}), kTeam, EntityLines(longName, "Order"),
                  EntityLines("Sapling", "Sprout", {"iSproutDef", "\thitPoints 100"}), kOrder,
                  EntityLines("Mystery", "Gizmo", {"iGizmoDef", "\tsize 3", "\tentityName \"Inner\""}),
                  EntityLines("Last", "Widget", {"iWidgetDef"})});
    OutputCapture capture;
    defSystem().Setup();

    // The refused entities leave no gaps: the three that load have the indices 0, 1 and 2.
    EXPECT_EQ(DefNames(), (std::vector<std::string>{"Player", "TeamRed", "PlainOrder"}));
    EXPECT_EQ(
        capture.Errors(),
        (std::vector<std::string>{
            "Duplicate Entity name found in EntityGroup.\n\nEntity: player\nExisting: Player\nDuplicate: " + path +
                "(9)\n",
            "EntityDefId is too long: " + longName,
            // A refused kind is reported at its own line, the skip at the line after it.
            path + "(15) : Invalid Enum String found: Sprout",
            "Entity definition of an unknown kind skipped.\n\nEntity: Sapling\nEntityType: Invalid\nLocation: " + path +
                "(16)",
            path + "(21) : Invalid Enum String found: Gizmo",
            "Entity definition of an unknown kind skipped.\n\nEntity: Mystery\nEntityType: Invalid\nLocation: " + path +
                "(22)",
            path + "(26) : Invalid Enum String found: Widget",
            "Entity definition of an unknown kind skipped.\n\nEntity: Last\nEntityType: Invalid\nLocation: " + path +
                "(27)",
        }));
    // One assert for each of the three unknown kinds. The duplicate and the overlong name are
    // reported as errors alone.
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"def != NULL", "def != NULL", "def != NULL"}));
    EXPECT_EQ(defSystem().GetSingleDef(EntityType::Player), defSystem().GetDef(0));
    EXPECT_EQ(defSystem().GetSingleDef(EntityType::Team), defSystem().GetDef(1));
    // The whole load raises a single signal, even with errors on the way.
    EXPECT_EQ(slots.Types(), std::vector<GameSignalType>{GameSignalType::EntityDefsLoaded});

    EntityDef* player = defSystem().GetDef(0);
    ASSERT_NE(player->proxyEntity, nullptr);
    EXPECT_TRUE(player->proxyEntity->IsProxy());
    EXPECT_NE(player->proxyEntity->IPlayer(), nullptr);
    EXPECT_EQ(player->ToString().GetBuffer(), "Player (" + path + ")");
    // Every definition owns a proxy of its kind, the order definition too.
    EntityDef* order = defSystem().GetDef(2);
    ASSERT_NE(order->proxyEntity, nullptr);
    EXPECT_TRUE(order->proxyEntity->IsProxy());
    EXPECT_NE(order->proxyEntity->IOrder(), nullptr);
}

TEST_F(EntityDefSystemTest, NamesUpToSeventyNineCharactersLoad)
{
    WriteManifest({"Names"});
    // The two differ in kind and letter as well as length, so the one error can be matched to the
    // longer name.
    WriteEntities("Names", {EntityLines(std::string(79, 'a'), "Order"), EntityLines(std::string(80, 'b'), "Team")});
    OutputCapture capture;
    defSystem().Setup();
    EXPECT_EQ(DefNames(), std::vector<std::string>{std::string(79, 'a')});
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"EntityDefId is too long: " + std::string(80, 'b')});
}

TEST_F(EntityDefSystemTest, ASecondDefinitionOfASingleKindIsReportedAndStillLoads)
{
    WriteManifest({"First", "Second"});
    const std::string first = WriteEntities("First", {kTeam});
    // The name is new, so this is no duplicate name. What clashes is the kind, of which one
    // definition is expected, even across files.
    const std::string second = WriteEntities("Second", {EntityLines("TeamBlue", "Team")});
    OutputCapture capture;
    defSystem().Setup();
    EXPECT_EQ(DefNames(), (std::vector<std::string>{"TeamRed", "TeamBlue"}));
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"Duplicate entity definition found for 'Team'. Check the "
                                                         "manifest for copies.\n\nA: " +
                                                         first + "\nB: " + second});
    // The first one loaded remains the answer for its kind, although the second has its own index.
    EXPECT_EQ(defSystem().GetSingleDef(EntityType::Team), defSystem().GetDef(0));
}

TEST_F(EntityDefSystemTest, AnAppendedEntityAddsOnlyItsOwnAddendAndAnInsertedOneChangesEveryLaterOne)
{
    // Switched on before the load, because the addends are read from what the load prints.
    defSystem().SetPrintChecksums(true);
    WriteManifest({"Set"});
    WriteEntities("Set", {kPlayer, kTeam});
    OutputCapture capture;
    defSystem().Setup();
    const std::vector<std::string> base = Addends(capture);
    const int32_t baseTotal = defSystem().GetCombinedChecksum();
    ASSERT_EQ(base.size(), 2u);
    const std::vector<std::string> lines = capture.Prints();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "CombinedChecksum = " + std::to_string(baseTotal) + "\n"),
              lines.end());
    // Each round starts from an empty system, so that the addends depend on the new file alone.
    defSystem().DestroyDefs();

    WriteEntities("Set", {kPlayer, kTeam, kOrder});
    capture.Clear();
    defSystem().Setup();
    const std::vector<std::string> appended = Addends(capture);
    ASSERT_EQ(appended.size(), 3u);
    // The order stands last, so the two before it must print exactly what they printed without it.
    EXPECT_EQ(appended[0], base[0]);
    EXPECT_EQ(appended[1], base[1]);
    // The sum is taken in unsigned arithmetic, where running past 32 bits wraps around; in signed
    // arithmetic that would be undefined. The addend may be negative, and the cast keeps its bits.
    EXPECT_EQ(static_cast<uint32_t>(defSystem().GetCombinedChecksum()),
              static_cast<uint32_t>(baseTotal) + static_cast<uint32_t>(std::stol(appended[2])));
    defSystem().DestroyDefs();

    WriteEntities("Set", {kOrder, kPlayer, kTeam});
    capture.Clear();
    defSystem().Setup();
    const std::vector<std::string> inserted = Addends(capture);
    ASSERT_EQ(inserted.size(), 3u);
    // The player is now second and the team third, hence the shifted indices. Their own text is
    // the same as before, so the difference comes from the entity placed ahead of them.
    EXPECT_NE(inserted[1], base[0]);
    EXPECT_NE(inserted[2], base[1]);
}

TEST_F(EntityDefSystemTest, AReloadReadsTheFilesDefinitionsAgainAndSkipsNewOnes)
{
    WriteManifest({"Set"});
    const std::string path = WriteEntities("Set", {kPlayer, kTeam});
    {
        // A capture of its own for the first load, so that the clean check further down speaks for
        // the reload alone.
        OutputCapture capture;
        defSystem().Setup();
    }
    // Held across the reload on purpose: the signals must carry these same pointers, so
    // definitions are refilled in place and not replaced.
    EntityDef* player = defSystem().GetDef(0);
    EntityDef* team = defSystem().GetDef(1);
    const int32_t teamChecksum = team->checksum;
    WriteEntities("Set", {EntityLines("Newcomer", "Order"), kPlayer, kTeam});
    slots.signals.clear();

    OutputCapture capture;
    defSystem().ReloadEntityFile(path.c_str());
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(DefNames(), (std::vector<std::string>{"Player", "TeamRed"}));
    // The team's own lines did not change, but the newcomer now stands before it in the file, and
    // that alters its checksum.
    EXPECT_NE(team->checksum, teamChecksum);
    // One signal for each definition read again, in file order, then one for the whole set. The
    // skipped newcomer raises none.
    ASSERT_EQ(slots.signals.size(), 3u);
    EXPECT_EQ(slots.signals[0].Type(), GameSignalType::EntityDefReloaded);
    EXPECT_EQ(slots.signals[0].entityDef, player);
    EXPECT_EQ(slots.signals[1].entityDef, team);
    EXPECT_EQ(slots.signals[2].Type(), GameSignalType::EntityDefsLoaded);
}

TEST_F(EntityDefSystemTest, TheDefinitionsNeedTheWorldConstantsSetUp)
{
    // Undoes the setup made by the fixture. The empty manifest then leaves the missing constants
    // as the one thing to assert about.
    systems.Constants().Teardown();
    WriteManifest({});
    OutputCapture capture;
    defSystem().Setup();
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"g_worldConst->IsSetup()"});
}
