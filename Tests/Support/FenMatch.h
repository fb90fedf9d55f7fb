// A match on the package "Fen" (FenWorldPackage.h) for tests of world states and saves: a host
// world with a running match of a few players and a client world to read it into.
#pragma once

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/World/World.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FenWorldPackage.h"
#include "Support/OutputCapture.h"
#include "Support/TestSeats.h"
#include "Support/TwoWorlds.h"
#include "Support/WorldStateRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

class FenMatch : public TwoWorlds
{
protected:
    // extraEntities: the text of one more entity file, "TestEntities", listed after the shipped ones.
    explicit FenMatch(const std::string& extraEntities = std::string())
        : TwoWorlds(false)
    {
        WriteFenWorldPackage(systems.Data());
        if (!extraEntities.empty())
        {
            systems.Data().Write("Entity/_EntityManifest.entityManifest",
                                 "TXT\r\nversionNumber 0\r\nmanifestItemCount 10\r\nmanifestItem \"Players\"\r\n"
                                 "manifestItem \"Abilities\"\r\nmanifestItem \"Buffs\"\r\nmanifestItem \"Units\"\r\n"
                                 "manifestItem \"Skins\"\r\nmanifestItem \"Items\"\r\nmanifestItem \"Addons\"\r\n"
                                 "manifestItem \"Glyphs\"\r\nmanifestItem \"ShopItems\"\r\n"
                                 "manifestItem \"TestEntities\"\r\n");
            systems.Data().Write("Entity/TestEntities.entity", extraEntities);
        }
        systems.Load();
    }

    static WorldChecksumParams FullParams() { return WorldChecksumParams::Whole(); }

    // Loads "Fen_Open" into the server and starts a match well under way: the two teams (ids 0
    // and 1), players of four seats (ids 2 to 5) of which the second has left, so that the ids
    // have a gap, debug switches set and the clock advanced.
    void StartServerMatch()
    {
        OutputCapture capture;
        ASSERT_TRUE(server.LoadWorld("Fen_Open"));
        PlayerSlots seats;
        SeatTwoTeamsOfHumanAndBot(seats);
        ASSERT_TRUE(server.StartNewGame(9157, seats, DebugWorldState(), "Fen_Open"));
        server.Entities().ReleasePlayer(server.Entities().FindEntity(3, EntityType::Player));
        server.GetDebugWorldState().ignoreDamage = true;
        server.GetDebugWorldState().heroDamageScalar = 1.25f;
        server.SetTick(4321);
        ASSERT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors());
    }

    // Loads "Fen_Open" into the client and reads the server's state into it through the binary
    // archive, as a joining client does; a report of the read or a checksum that then differs from
    // the server's fails.
    testing::AssertionResult CopyServerStateToClient() { return CopyWorldState("Fen_Open"); }

    World& server = world;
    World& client = other;
};
