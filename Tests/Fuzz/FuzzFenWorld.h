// The world data of fuzz entries that load a world: the player definition and the small package
// "Fen" with the game mode "Fen_Open" written below the data root, then the entity layer set up
// from them and their packages installed as the program's, for the life of the object.
#pragma once

#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzEntitySystems.h"
#include "Fuzz/FuzzPlayerDefinitions.h"
#include "Game/World/WorldPackageSystem.h"
#include "Support/FenWorldPackage.h"

#include <cstdint>
#include <string>

class FuzzFenWorld
{
public:
    // withTeam: with the team definition, for a world that starts new games.
    explicit FuzzFenWorld(const FuzzDataRoot& root, bool withTeam = false)
        : previousPackageSystem(g_worldPackageSystem)
    {
        isWritten = WritePlayerDefinitions(root, withTeam);
        WriteFenWorldItems([&](const std::string& path, const std::string& bytes) {
            isWritten =
                isWritten && !root.Write(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()).empty();
        });
        g_worldPackageSystem = &packageSystem;
        if (!isWritten)
            return;
        FuzzOutputScope setupOutput;
        systems.SetupConstants();
        systems.DefSystem().Setup();
        packageSystem.Setup();
    }

    ~FuzzFenWorld()
    {
        packageSystem.Teardown();
        g_worldPackageSystem = previousPackageSystem;
    }

    FuzzFenWorld(const FuzzFenWorld&) = delete;
    FuzzFenWorld& operator=(const FuzzFenWorld&) = delete;

    // False when the data could not be written: the world has nothing to load.
    bool IsWritten() const { return isWritten; }

private:
    bool isWritten = false;
    FuzzEntitySystems systems;
    WorldPackageSystem packageSystem;
    WorldPackageSystem* previousPackageSystem;
};
