// Where the groups of settings are stored: the game installs its archiver into
// the setting system before the settings are loaded. An archiver stores a group
// under the group's checksum as its version and, on loading, recreates a
// missing, corrupt or differently versioned store from the group's current values.
#pragma once

class SettingGroup;

class SettingArchiver
{
public:
    virtual void SaveGroup(SettingGroup& group) = 0;
    // Reads the group through its Read.
    virtual void LoadGroup(SettingGroup& group) = 0;
    virtual ~SettingArchiver() = default;
};
