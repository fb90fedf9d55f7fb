// The "settings" section of the world constants: the name a LAN player gets until they choose
// one. Each load gives it to the local player name of the game settings when that name is still
// empty; the game settings hand their setting over with SetLocalPlayerNameSetting.
#pragma once

#include "Core/String/StringId.h"
#include "Core/Utility/Setting.h"
#include "Game/World/WorldConstData.h"

class SettingsConstData : public WorldConstData
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // With a local player name setting: assigns the default name to an empty name, then saves the
    // setting's group. Without one it does nothing.
    void OnRead() override;

    // Not owned; null while the game settings do not exist.
    void SetLocalPlayerNameSetting(Setting<SettingString>* setting) { localPlayerName = setting; }
    // An empty name takes the text of defaultLanPlayerName and notifies the change; the setting's
    // group is saved in both cases.
    void AssignDefaultLanPlayerName(Setting<SettingString>& name) const;

    StringId defaultLanPlayerName;

private:
    Setting<SettingString>* localPlayerName = nullptr;

    template <typename Io>
    void Visit(Io& io);
};
