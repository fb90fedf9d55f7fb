/*
 * Archives the default LAN name and, after each read, offers it to the registered local player
 * name.
 */
#include "Game/World/Const/SettingsConstData.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(SettingsConstData)

template <typename Io>
void SettingsConstData::Visit(Io& io)
{
    io.Field("defaultLanPlayerName", defaultLanPlayerName);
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
        // The default's text can itself be empty; both names are then equal, and no change is set
        // or announced.
        if (!AreStringsEqual(defaultName, name.GetValue()))
        {
            // The value is set before the notification so that whoever reacts to it finds the new
            // name.
            name.SetValue(defaultName);
            name.NotifyChanged(false);
        }
    }
    name.SaveGroup();
}
