// Installs a setting system as g_settingSystem for the life of a test scope,
// with an archiver that keeps each saved group in a recording archive under the
// group's name and version. Like the game's archiver, loading recreates a
// missing or differently versioned store from the group's current values first.
#pragma once

#include "Core/Utility/SettingArchiver.h"
#include "Core/Utility/SettingGroup.h"
#include "Core/Utility/SettingSystem.h"
#include "Support/RecordingArchive.h"

#include <map>
#include <string>
#include <vector>

class RecordingSettingArchiver : public SettingArchiver
{
public:
    void SaveGroup(SettingGroup& group) override
    {
        savedGroups.emplace_back(group.GetName());
        Store(group);
    }

    void LoadGroup(SettingGroup& group) override
    {
        loadedGroups.emplace_back(group.GetName());
        int32_t checksum = 0;
        group.GetChecksum(checksum);
        auto stored = stores.find(group.GetName());
        if (stored == stores.end() || stored->second.GetVersionNumber() != checksum)
        {
            recreatedGroups.emplace_back(group.GetName());
            Store(group);
            stored = stores.find(group.GetName());
        }
        stored->second.Rewind();
        group.Read(stored->second);
    }

    // The store of a group; created empty, with version -1, when there is none.
    RecordingArchive& StoreOf(const std::string& groupName) { return stores[groupName]; }
    bool HasStore(const std::string& groupName) const { return stores.count(groupName) != 0; }

    std::vector<std::string> savedGroups;
    std::vector<std::string> loadedGroups;
    std::vector<std::string> recreatedGroups;

private:
    void Store(SettingGroup& group)
    {
        RecordingArchive& store = stores[group.GetName()];
        store.Clear();
        int32_t checksum = 0;
        group.GetChecksum(checksum);
        store.SetVersionNumber(checksum);
        group.Write(store);
    }

    std::map<std::string, RecordingArchive> stores;
};

class ScopedSettingSystem
{
public:
    ScopedSettingSystem()
        : previous(g_settingSystem)
    {
        g_settingSystem = &system;
    }

    ~ScopedSettingSystem() { g_settingSystem = previous; }

    ScopedSettingSystem(const ScopedSettingSystem&) = delete;
    ScopedSettingSystem& operator=(const ScopedSettingSystem&) = delete;

    SettingSystem& System() { return system; }
    SettingSystem* operator->() { return &system; }

private:
    SettingSystem* previous;
    SettingSystem system;
};

// Adds a setting to g_settingSystem and removes it again at the end of the
// scope; declared after the setting, so the setting outlives it.
class ScopedSettingMembership
{
public:
    explicit ScopedSettingMembership(SettingBase& setting_)
        : setting(setting_)
    {
        g_settingSystem->AddSetting(&setting);
    }

    ~ScopedSettingMembership() { g_settingSystem->RemoveSetting(&setting); }

    ScopedSettingMembership(const ScopedSettingMembership&) = delete;
    ScopedSettingMembership& operator=(const ScopedSettingMembership&) = delete;

private:
    SettingBase& setting;
};
