#include "Game/World/Const/AfkConstData.h"

void AfkConstData::Read(Archive& archive)
{
    archive.ReadFloat("afkUpdateTime", afkUpdateTime);
    archive.ReadFloat("startOfGameGraceTime", startOfGameGraceTime);
    archive.ReadFloat("normalMaxAllowedTimeBetweenEvents", normalMaxAllowedTimeBetweenEvents);
    archive.ReadFloat("disconnectMaxTimeAllowedBetweenEvents", disconnectMaxTimeAllowedBetweenEvents);
    archive.ReadFloat("timeBeforeAfkPointDecay", timeBeforeAfkPointDecay);
    archive.ReadInt("afkPointDisableDecayThreshold", afkPointDisableDecayThreshold);
    archive.ReadInt("afkPointWarningMessageThreshold", afkPointWarningMessageThreshold);
    archive.ReadInt("afkPointDisconnectThreshold", afkPointDisconnectThreshold);
    archive.ReadInt("baseAfkPointAllowance", baseAfkPointAllowance);
    archive.ReadFloat("afkPointAllowanceIncrementTime", afkPointAllowanceIncrementTime);
    archive.ReadInt("maxAfkPointAllowance", maxAfkPointAllowance);
}

void AfkConstData::Write(Archive& archive)
{
    archive.WriteFloat("afkUpdateTime", afkUpdateTime);
    archive.WriteFloat("startOfGameGraceTime", startOfGameGraceTime);
    archive.WriteFloat("normalMaxAllowedTimeBetweenEvents", normalMaxAllowedTimeBetweenEvents);
    archive.WriteFloat("disconnectMaxTimeAllowedBetweenEvents", disconnectMaxTimeAllowedBetweenEvents);
    archive.WriteFloat("timeBeforeAfkPointDecay", timeBeforeAfkPointDecay);
    archive.WriteInt("afkPointDisableDecayThreshold", afkPointDisableDecayThreshold);
    archive.WriteInt("afkPointWarningMessageThreshold", afkPointWarningMessageThreshold);
    archive.WriteInt("afkPointDisconnectThreshold", afkPointDisconnectThreshold);
    archive.WriteInt("baseAfkPointAllowance", baseAfkPointAllowance);
    archive.WriteFloat("afkPointAllowanceIncrementTime", afkPointAllowanceIncrementTime);
    archive.WriteInt("maxAfkPointAllowance", maxAfkPointAllowance);
}
