#include "Game/World/Script/WorldScriptKillLimitDef.h"

void WorldScriptKillLimitDef::Read(Archive& archive)
{
    archive.ReadField("icon", icon);
    archive.ReadField("infoCardTitle", infoCardTitle);
    archive.ReadField("infoCardDescription", infoCardDescription);
    archive.ReadBool("infoCardDescriptionIncludesThreshold", infoCardDescriptionIncludesThreshold);
    ReadEnum(archive, "killFilterType", killFilterType);
    if (killFilterType == WorldScriptKillLimitFilterType::ScriptLabel)
    {
        archive.ReadString("filterScriptLabel", filterScriptLabel.GetBuffer(), kLabelCapacity);
        archive.ReadFloat("warningHitPointPercentThreshold", warningHitPointPercentThreshold);
    }
    else if (killFilterType == WorldScriptKillLimitFilterType::UnitTraits)
    {
        ReadEnum(archive, "filterUnitTrait", filterUnitTrait);
        archive.ReadInt("killThreshold", killThreshold);
        archive.ReadInt("warningKillCountThreshold", warningKillCountThreshold);
    }
    ReadEnum(archive, "gameOverType", gameOverType);
    ReadEnum(archive, "scoreWindowRenderType", scoreWindowRenderType);
    archive.ReadObject("warningAlertDef", warningAlertDef);
}

void WorldScriptKillLimitDef::Write(Archive& archive)
{
    archive.WriteField("icon", icon);
    archive.WriteField("infoCardTitle", infoCardTitle);
    archive.WriteField("infoCardDescription", infoCardDescription);
    archive.WriteBool("infoCardDescriptionIncludesThreshold", infoCardDescriptionIncludesThreshold);
    WriteEnum(archive, "killFilterType", killFilterType);
    if (killFilterType == WorldScriptKillLimitFilterType::ScriptLabel)
    {
        archive.WriteString("filterScriptLabel", filterScriptLabel.GetBuffer(), kLabelCapacity);
        archive.WriteFloat("warningHitPointPercentThreshold", warningHitPointPercentThreshold);
    }
    else if (killFilterType == WorldScriptKillLimitFilterType::UnitTraits)
    {
        WriteEnum(archive, "filterUnitTrait", filterUnitTrait);
        archive.WriteInt("killThreshold", killThreshold);
        archive.WriteInt("warningKillCountThreshold", warningKillCountThreshold);
    }
    WriteEnum(archive, "gameOverType", gameOverType);
    WriteEnum(archive, "scoreWindowRenderType", scoreWindowRenderType);
    archive.WriteObject("warningAlertDef", warningAlertDef);
}
