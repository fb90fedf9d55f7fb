// The game's store of setting groups: the group "Input" lives in the user's cloud as
// "setting_Input.json", so that input preferences follow the user between machines; every other
// group is a "<group>.setting" file in the user folder's "Setting" folder. Both are auto-versioned
// text archives whose version is the group's checksum: a missing, broken or outdated store is
// rewritten from the group's current values and costs only that group.
#pragma once

#include "Core/Utility/SettingArchiver.h"

#include <cstdint>

class AutoVersionedArchiveProvider;

class GameSettingArchiver : public SettingArchiver
{
public:
    // The one group kept in the cloud; the name is compared exactly.
    static constexpr const char* kCloudGroupName = "Input";
    static constexpr const char* kCloudFileFormat = "setting_%s.json";
    static constexpr const char* kLocalFolderName = "Setting";
    static constexpr const char* kLocalFileExtension = ".setting";

    void SaveGroup(SettingGroup& group) override;
    void LoadGroup(SettingGroup& group) override;

private:
    static bool IsCloudGroup(const SettingGroup& group);
    // False, with the warning, while Steam is not set up.
    static bool IsCloudReady(bool isSaving, const SettingGroup& group);
    static int32_t VersionOf(const SettingGroup& group);
};
