// Creates the string system, g_stringSystem, for the life of a test scope, as
// start-up does, and clears and destroys it afterwards as teardown does. Needs
// the pool registry (PoolRegistryScope) to outlive it.
#pragma once

#include "Core/String/StringSystem.h"
#include "Support/StringTableArchive.h"

#include <string>
#include <utility>
#include <vector>

class ScopedStringSystem
{
public:
    ScopedStringSystem()
        : previous(g_stringSystem)
    {
        g_stringSystem = &system;
    }

    ~ScopedStringSystem()
    {
        system.Clear();
        g_stringSystem = previous;
    }

    ScopedStringSystem(const ScopedStringSystem&) = delete;
    ScopedStringSystem& operator=(const ScopedStringSystem&) = delete;

    // Replaces the table with the given entries, as a load of a language does.
    void LoadTable(const std::vector<std::pair<std::string, std::string>>& entries)
    {
        system.Clear();
        RecordingArchive archive;
        AddStringTable(archive, entries);
        system.ReadTable(archive);
    }

    StringSystem& System() { return system; }

private:
    StringSystem* previous;
    StringSystem system;
};
