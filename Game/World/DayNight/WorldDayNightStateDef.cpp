#include "Game/World/DayNight/WorldDayNightStateDef.h"

void WorldDayNightStateDef::Read(Archive& archive)
{
    archive.ReadFloat("duration", duration);
    archive.ReadFloat("transitionDuration", transitionDuration);
    archive.ReadBool("hasWarningMajorAlert", hasWarningMajorAlert);
    if (hasWarningMajorAlert)
    {
        archive.ReadFloat("warningLeadTime", warningLeadTime);
        archive.ReadObject("warningMajorAlert", warningMajorAlert);
    }
    archive.ReadField("enterStateSound", enterStateSound);
    archive.ReadString("lightName", lightName.GetBuffer(), kLightNameCapacity);
    archive.ReadFloat("detectionRangeScalar", detectionRangeScalar);
    ReadEnum(archive, "nextState", nextState);
}

void WorldDayNightStateDef::Write(Archive& archive)
{
    archive.WriteFloat("duration", duration);
    archive.WriteFloat("transitionDuration", transitionDuration);
    archive.WriteBool("hasWarningMajorAlert", hasWarningMajorAlert);
    if (hasWarningMajorAlert)
    {
        archive.WriteFloat("warningLeadTime", warningLeadTime);
        archive.WriteObject("warningMajorAlert", warningMajorAlert);
    }
    archive.WriteField("enterStateSound", enterStateSound);
    archive.WriteString("lightName", lightName.GetBuffer(), kLightNameCapacity);
    archive.WriteFloat("detectionRangeScalar", detectionRangeScalar);
    WriteEnum(archive, "nextState", nextState);
}
