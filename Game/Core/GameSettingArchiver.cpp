/*
 * Routes a setting group to one of two archive providers, cloud or local files, by its name.
 * Saving and loading build the archive name and the version with the same helpers, so a group is
 * looked up under the name it was saved under and checked against the same kind of version. The
 * providers are locals that live for one call, so nothing is kept between calls.
 */
#include "Game/Core/GameSettingArchiver.h"

#include "Core/Archive/AutoVersionedArchive.h"
#include "Core/Data/DataFileArchiveProvider.h"
#include "Core/File/FileSystem.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SettingGroup.h"
#include "Game/Steam/Steam.h"
#include "Game/Steam/SteamRemoteStorageAutoVersionedArchive.h"

#include <cstring>

namespace
{
FilePath LocalPathOf(const SettingGroup& group)
{
    FilePath path;
    if (!ASSERT(g_fileSystem != NULL))
        return path;
    FilePath folder;
    g_fileSystem->GetUserFilePath(folder, GameSettingArchiver::kLocalFolderName);
    g_fileSystem->BuildFullFileName(path, folder, group.GetName(), GameSettingArchiver::kLocalFileExtension);
    return path;
}

FixedString<256> CloudNameOf(const SettingGroup& group)
{
    return FixedString<256>(GameSettingArchiver::kCloudFileFormat, group.GetName());
}
}

bool GameSettingArchiver::IsCloudGroup(const SettingGroup& group)
{
    return std::strcmp(group.GetName(), kCloudGroupName) == 0;
}

// isSaving chooses only the wording of the warning; the answer depends on Steam alone.
bool GameSettingArchiver::IsCloudReady(bool isSaving, const SettingGroup& group)
{
    if (g_steam != nullptr && g_steam->IsSetup())
        return true;
    if (isSaving)
        OUTPUT_PRINT("WARNING *** Not Saving Setting group as Steam is not properly setup. '%s'", group.GetName());
    else
        OUTPUT_PRINT("WARNING *** Not Loading SettingGroup as Steam is not properly setup. '%s'", group.GetName());
    return false;
}

int32_t GameSettingArchiver::VersionOf(const SettingGroup& group)
{
    int32_t checksum = 0;
    group.GetChecksum(checksum);
    return checksum;
}

void GameSettingArchiver::SaveGroup(SettingGroup& group)
{
    if (IsCloudGroup(group))
    {
        // The save is dropped here, not diverted to a local file, so a cloud group never gets a
        // ".setting" copy.
        if (!IsCloudReady(true, group))
            return;
        SteamRemoteStorageAutoVersionedArchive cloud;
        AutoVersionedArchive::CreateNewVersion(cloud, CloudNameOf(group), group, VersionOf(group));
        return;
    }
    DataFileArchiveProvider files;
    AutoVersionedArchive::CreateNewVersion(files, LocalPathOf(group), group, VersionOf(group));
}

void GameSettingArchiver::LoadGroup(SettingGroup& group)
{
    if (IsCloudGroup(group))
    {
        // Nothing is read on this path, so the group keeps the values it already holds.
        if (!IsCloudReady(false, group))
            return;
        SteamRemoteStorageAutoVersionedArchive cloud;
        AutoVersionedArchive::Load(cloud, CloudNameOf(group), group, VersionOf(group));
        return;
    }
    DataFileArchiveProvider files;
    AutoVersionedArchive::Load(files, LocalPathOf(group), group, VersionOf(group));
}
