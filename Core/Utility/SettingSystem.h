// The program's settings: every setting joins a group when its owner adds it
// during set-up; the groups are loaded once, through the archiver the game
// installs, and the groups whose settings changed are saved again. One
// listener may be told of every change. Main thread only.
#pragma once

#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

class Archive;
class SettingArchiver;
class SettingBase;
class SettingChangedCallback;
class SettingGroup;

class SettingSystem : public ReflectionAdaptor
{
public:
    SettingSystem() = default;
    // The listener must be cleared and every group emptied by now.
    ~SettingSystem() override;
    SettingSystem(const SettingSystem&) = delete;
    SettingSystem& operator=(const SettingSystem&) = delete;

    // The first group whose name equals the name, ignoring case; null when none.
    SettingGroup* FindGroup(const char* name) const;
    // A new empty group; the caller has made sure the name is not taken.
    SettingGroup* AddGroup(const char* name);

    // Into the group the setting names, created when missing. Settings are added before the first load.
    void AddSetting(SettingBase* setting);
    void RemoveSetting(SettingBase* setting);

    // Not owned; null clears it.
    void SetArchiver(SettingArchiver* newArchiver) { archiver = newArchiver; }
    SettingArchiver* GetArchiver() const { return archiver; }

    // Reads every group, silently, through the archiver.
    void LoadSettings();
    bool HaveSettingsBeenLoadedOnce() const { return haveSettingsBeenLoadedOnce; }
    // Saves the groups whose settings changed since they were last saved.
    void SaveChangedGroups();
    // Saves one group now and clears its mark.
    void SaveGroup(SettingGroup& group);

    // Every group in order, as an object labelled with the group's name.
    void WriteAllSettings(Archive& archive);
    // The same into a text archive file (version 0) at the path, through the data system.
    void WriteAllSettings(const char* path);

    // What every group offers the debug and settings windows, group by group in order.
    void AddValues(ReflectionValueList& list) override;

    void SetSettingChangedCallback(SettingChangedCallback* callback);
    void ClearSettingChangedCallback(SettingChangedCallback* callback);
    SettingChangedCallback* GetSettingChangedCallback() const { return settingChangedCallback; }

    int32_t GroupCount() const { return groups.Count(); }
    SettingGroup* GetGroup(int32_t i) const { return groups[i]; }

private:
    SettingArchiver* archiver = nullptr;
    SettingChangedCallback* settingChangedCallback = nullptr;
    DynamicVector<SettingGroup*> groups;
    bool haveSettingsBeenLoadedOnce = false;
};

extern SettingSystem* g_settingSystem;
