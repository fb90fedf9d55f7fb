#include "Game/World/Const/UserInterfaceConstData.h"

void UserInterfaceConstData::Read(Archive& archive)
{
    archive.ReadObject("worldPingChatDatas", worldPingChatDatas);
    archive.ReadField("randomAvatarAiName", randomAvatarAiName);
    archive.ReadField("unassignedAvatarName", unassignedAvatarName);
    archive.ReadFloatInRange("escapeUiStateEscapeMenuThrottleTime", escapeUiStateEscapeMenuThrottleTime, 0.0f,
                             kMaxEscapeUiStateEscapeMenuThrottleTime);
    archive.ReadIntInRange("consumableItemSlotCount", consumableItemSlotCount, 0, kMaxConsumableItemSlotCount);
    archive.ReadObject("goodTypeStrings", goodTypeStrings);
}

void UserInterfaceConstData::Write(Archive& archive)
{
    archive.WriteObject("worldPingChatDatas", worldPingChatDatas);
    archive.WriteField("randomAvatarAiName", randomAvatarAiName);
    archive.WriteField("unassignedAvatarName", unassignedAvatarName);
    archive.WriteFloat("escapeUiStateEscapeMenuThrottleTime", escapeUiStateEscapeMenuThrottleTime);
    archive.WriteInt("consumableItemSlotCount", consumableItemSlotCount);
    archive.WriteObject("goodTypeStrings", goodTypeStrings);
}

const char* UserInterfaceConstData::GetGoodTypeText(Qor::GoodType goodType) const
{
    const int32_t index = static_cast<int32_t>(goodType);
    return goodTypeStrings.IsIndexValid(index) ? goodTypeStrings[index].GetText() : "";
}
