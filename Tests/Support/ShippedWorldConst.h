// The shipped world constants in a test's own data folder, loaded in place of the ones set up
// from it: for worlds on a test package that read the shipped hero, kit, attack and experience
// values.
#pragma once

#include "Game/World/WorldConst.h"
#include "Support/FenWorldPackage.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/TestPaths.h"

#include <filesystem>
#include <string>

inline void LoadShippedWorldConst(ScopedWorldSystems& systems)
{
    const std::filesystem::path folder = std::filesystem::path(TestPaths::DataDir()) / "WorldConst";
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
        systems.Data().Write("WorldConst/" + entry.path().filename().string(), ReadWholeFile(entry.path().string()));
    OutputCapture capture;
    WorldConst& constants = systems.EntitySystems().Constants();
    constants.Teardown();
    constants.Setup();
}
