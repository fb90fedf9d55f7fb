// The world data of fuzz entries that load a world: the player definition and the small package
// "Fen" with the game mode "Fen_Open" written below the data root, then the entity layer set up
// from them and their packages installed as the program's, for the life of the object. The files are
// written for every input (the data root is emptied after each); the definitions and packages read
// from them are loaded once for the process and kept.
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
        : systems(true)
        , previousPackageSystem(g_worldPackageSystem)
    {
        isWritten = WritePlayerDefinitions(root, withTeam);
        WriteFenWorldItems([&](const std::string& path, const std::string& bytes) {
            isWritten =
                isWritten && !root.Write(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()).empty();
        });
        WorldPackageSystem& packageSystem = KeptPackageSystem();
        g_worldPackageSystem = &packageSystem;
        if (!isWritten)
            return;
        // The definitions and packages are the same for every input of the process: loaded by the
        // first, kept for the others. An input may only read them.
        const int32_t kind = withTeam ? 1 : 0;
        if (systems.HasKeptDefinitions(kind))
            return;
        FuzzOutputScope setupOutput;
        packageSystem.Teardown();
        systems.ForgetDefinitions();
        systems.SetupConstants();
        systems.DefSystem().Setup();
        packageSystem.Setup();
        systems.KeepDefinitions(kind);
    }

    ~FuzzFenWorld() { g_worldPackageSystem = previousPackageSystem; }

    FuzzFenWorld(const FuzzFenWorld&) = delete;
    FuzzFenWorld& operator=(const FuzzFenWorld&) = delete;

    // False when the data could not be written: the world has nothing to load.
    bool IsWritten() const { return isWritten; }

private:
    bool isWritten = false;
    // Never destroyed, as the kept entity systems its packages refer to.
    static WorldPackageSystem& KeptPackageSystem()
    {
        static WorldPackageSystem* kept = new WorldPackageSystem();
        return *kept;
    }

    FuzzEntitySystems systems;
    WorldPackageSystem* previousPackageSystem;
};
