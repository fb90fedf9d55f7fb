// The world data of fuzz entries that load a world: the player definition and the small package
// "Fen" with the game mode "Fen_Open", in a data root of their own, with the entity layer and the
// world packages set up from them, installed as the program's for the life of the object. The
// files are written and read once for the process: written, read and removed again for every
// input, they cost each input more than its own work. An input leaves them as it found them: it
// writes its own files below the fuzz data root, never below this one, and every entity, list node
// and pooled object it made must be released again, so each pool holds what it held after set-up.
#pragma once

#include "Core/Data/DataSystem.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/Pool.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzPlayerDefinitions.h"
#include "Game/World/WorldPackageSystem.h"
#include "Support/EntitySystems.h"
#include "Support/FenWorldPackage.h"
#include "Support/ScopedTempFolder.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class FuzzFenWorld
{
public:
    // withTeam: with the team definition, for a world that starts new games. The fuzz data root
    // stays the file system of the input's own files.
    explicit FuzzFenWorld(const FuzzDataRoot&, bool withTeam = false)
        : kept(Kept(withTeam))
        , previousDataSystem(g_dataSystem)
        , previousPackageSystem(g_worldPackageSystem)
    {
        g_dataSystem = &kept.dataSystem;
        g_worldPackageSystem = &kept.packageSystem;
        kept.systems.Install();
    }

    ~FuzzFenWorld()
    {
        FUZZ_CHECK(!kept.dataSystem.GetStreamBuffer().IsLocked());
        const DynamicVector<::Pool*>& registry = *kept.systems.OwnRegistry();
        for (int32_t i = 0; i < registry.Count(); ++i)
        {
            const uint32_t setUpCount = static_cast<size_t>(i) < kept.setUpCounts.size() ? kept.setUpCounts[i] : 0;
            if (!FUZZ_CHECK(registry[i]->ObjectCount() == setUpCount))
                break;
        }
        kept.systems.Uninstall();
        g_worldPackageSystem = previousPackageSystem;
        g_dataSystem = previousDataSystem;
    }

    FuzzFenWorld(const FuzzFenWorld&) = delete;
    FuzzFenWorld& operator=(const FuzzFenWorld&) = delete;

    // False when the data could not be written: the world has nothing to load.
    bool IsWritten() const { return kept.isWritten; }

private:
    // One for each kind of definitions, made on first use and never destroyed: the process ends
    // with it, and nothing outlives it that could need it torn down.
    struct KeptWorld
    {
        explicit KeptWorld(bool withTeam)
            : root(KeptFolder() / (withTeam ? "WithTeam" : "WithoutTeam"))
            , systems(true)
        {
            std::error_code error;
            std::filesystem::create_directories(root, error);
            isWritten = WritePlayerDefinitions(root, withTeam);
            WriteFenWorldItems([&](const std::string& path, const std::string& bytes) {
                isWritten = isWritten && !FuzzDataRoot::WriteBelow(
                                              root, path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())
                                              .empty();
            });
            if (!isWritten)
                return;
            DataSystem* previousDataSystem = g_dataSystem;
            WorldPackageSystem* previousPackageSystem = g_worldPackageSystem;
            g_dataSystem = &dataSystem;
            g_worldPackageSystem = &packageSystem;
            dataSystem.SetupFileSystem(root.c_str());
            systems.Install();
            {
                FuzzOutputScope setupOutput;
                // No constants files: every section is missing, and each is set up as such.
                systems.Constants().Setup();
                systems.DefSystem().Setup();
                packageSystem.Setup();
            }
            const DynamicVector<::Pool*>& registry = *systems.OwnRegistry();
            for (int32_t i = 0; i < registry.Count(); ++i)
                setUpCounts.push_back(registry[i]->ObjectCount());
            systems.Uninstall();
            g_worldPackageSystem = previousPackageSystem;
            g_dataSystem = previousDataSystem;
        }

        std::string root;
        DataSystem dataSystem;
        EntitySystems systems;
        WorldPackageSystem packageSystem;
        std::vector<uint32_t> setUpCounts;
        bool isWritten = false;
    };

    static KeptWorld& Kept(bool withTeam)
    {
        static KeptWorld* worlds[2] = {};
        KeptWorld*& world = worlds[withTeam ? 1 : 0];
        if (world == nullptr)
            world = new KeptWorld(withTeam);
        return *world;
    }

    // The folders of the kept worlds, removed when the process ends.
    static const ScopedTempFolder& KeptFolder()
    {
        static const ScopedTempFolder folder;
        return folder;
    }

    KeptWorld& kept;
    DataSystem* previousDataSystem;
    WorldPackageSystem* previousPackageSystem;
};
