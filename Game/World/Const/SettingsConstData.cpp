#include "Game/World/Const/SettingsConstData.h"

#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

void SettingsConstData::Read(Archive& archive)
{
    archive.ReadField("defaultLanPlayerName", defaultLanPlayerName);
}

void SettingsConstData::Write(Archive& archive)
{
    archive.WriteField("defaultLanPlayerName", defaultLanPlayerName);
}

void SettingsConstData::OnRead()
{
    if (localPlayerName != nullptr)
        AssignDefaultLanPlayerName(*localPlayerName);
}

void SettingsConstData::AssignDefaultLanPlayerName(Setting<SettingString>& name) const
{
    if (name.GetValue().IsEmpty())
    {
        OUTPUT_PRINT("Assigning default local player name.");
        SettingString defaultName;
        defaultName = defaultLanPlayerName.GetText();
        if (!AreStringsEqual(defaultName, name.GetValue()))
        {
            name.SetValue(defaultName);
            name.NotifyChanged(false);
        }
    }
    name.SaveGroup();
}
