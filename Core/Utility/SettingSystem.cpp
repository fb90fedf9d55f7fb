/*
 * Keeps the list of setting groups and runs the loading, saving and listing of settings by walking
 * that list in the order the groups were created. AddSetting fills it during set-up, LoadSettings
 * then reads the groups through the archiver, and SaveChangedGroups later writes back the ones
 * marked as changed. The archiver must be installed before a load or a save. The two
 * WriteAllSettings methods write a full listing and leave the change marks alone.
 */
#include "Core/Utility/SettingSystem.h"

#include "Core/Archive/Archive.h"
#include "Core/Data/DataSystem.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/Setting.h"
#include "Core/Utility/SettingArchiver.h"
#include "Core/Utility/SettingGroup.h"

SettingSystem* g_settingSystem = nullptr;

// The groups were allocated by AddGroup and are owned here, so pointers from FindGroup, AddGroup
// or GetGroup end with this object.
SettingSystem::~SettingSystem()
{
    ASSERT(settingChangedCallback == NULL);
    for (SettingGroup* group : groups)
        delete group;
    groups.Clear();
}

SettingGroup* SettingSystem::FindGroup(const char* name) const
{
    for (SettingGroup* group : groups)
    {
        if (StringCompareNoCase(group->GetName(), name) == 0)
            return group;
    }
    return nullptr;
}

SettingGroup* SettingSystem::AddGroup(const char* name)
{
    // The name is not looked up first: a second group of the same name would be hidden from
    // FindGroup, which stops at the first match.
    SettingGroup* group = new SettingGroup(name);
    groups.PushBack(group);
    return group;
}

void SettingSystem::AddSetting(SettingBase* setting)
{
    if (!ASSERT(setting != NULL))
        return;
    ASSERT(!haveSettingsBeenLoadedOnce);
    // The lookup ignores case, so settings naming "Video" and "video" share one group, created
    // with the spelling that came first.
    SettingGroup* group = FindGroup(setting->GetGroupName());
    if (group == nullptr)
        group = AddGroup(setting->GetGroupName());
    group->AddSetting(setting);
}

void SettingSystem::RemoveSetting(SettingBase* setting)
{
    if (!ASSERT(setting != NULL))
        return;
    SettingGroup* group = FindGroup(setting->GetGroupName());
    if (!ASSERT(group != NULL))
        return;
    // The group stays in the list even when this was its last setting.
    group->RemoveSetting(setting);
}

void SettingSystem::LoadSettings()
{
    // Without an archiver nothing is read, so a later load may still take place.
    if (!ASSERT(archiver != NULL))
        return;
    for (SettingGroup* group : groups)
        archiver->LoadGroup(*group);
    // Set after the loop, so the flag still reads false while the groups are being loaded.
    haveSettingsBeenLoadedOnce = true;
}

void SettingSystem::SaveChangedGroups()
{
    for (SettingGroup* group : groups)
    {
        if (group->HasChanged())
            SaveGroup(*group);
    }
}

void SettingSystem::SaveGroup(SettingGroup& group)
{
    // Unsaved, the group keeps its mark so that a later save still writes it.
    if (!ASSERT(archiver != NULL))
        return;
    archiver->SaveGroup(group);
    // Cleared only after the archiver has been called, because SaveChangedGroups skips a group
    // without the mark.
    group.SetHasChanged(false);
}

void SettingSystem::AddValues(ReflectionValueList& list)
{
    for (SettingGroup* group : groups)
        group->AddValues(list);
}

void SettingSystem::WriteAllSettings(Archive& archive)
{
    for (SettingGroup* group : groups)
        archive.WriteObject(group->GetName(), *group);
}

void SettingSystem::WriteAllSettings(const char* path)
{
    if (!ASSERT(g_dataSystem != NULL))
        return;
    // A stream that does not open has been reported by the file system.
    Stream* stream = g_dataSystem->OpenFileStreamToWrite(path);
    if (stream == nullptr)
        return;
    Archive* archive = g_dataSystem->OpenArchiveToWrite(stream, ArchiveFormat::Text, false, 0);
    if (archive == nullptr)
    {
        // Without an archive the stream is still this method's to close; once there is one,
        // CloseArchive is the only close made.
        g_dataSystem->CloseStream(stream);
        return;
    }
    WriteAllSettings(*archive);
    g_dataSystem->CloseArchive(archive);
}

void SettingSystem::SetSettingChangedCallback(SettingChangedCallback* callback)
{
    ASSERT(settingChangedCallback == NULL);
    settingChangedCallback = callback;
}

// The listener passes itself so that clearing another listener's registration is caught. The slot
// must be empty again before a new listener is set or the system is destroyed.
void SettingSystem::ClearSettingChangedCallback(SettingChangedCallback* callback)
{
    ASSERT(settingChangedCallback == callback);
    settingChangedCallback = nullptr;
}
