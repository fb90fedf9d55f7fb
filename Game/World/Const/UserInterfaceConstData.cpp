#include "Game/World/Const/UserInterfaceConstData.h"

#include "Core/String/FixedString.h"

namespace
{
FixedString<64> AlertDataLabel(int32_t alertTypeIndex)
{
    return FixedString<64>("%sAlert", ToString(static_cast<WorldClientAlertType>(alertTypeIndex)));
}
} // namespace

void UserInterfaceConstData::Read(Archive& archive)
{
    archive.ReadObject("worldPingChatDatas", worldPingChatDatas);
    archive.ReadFloatInRange("alertFocusResetTime", alertFocusResetTime, 0.0f, kMaxAlertFocusResetTime);
    for (int32_t i = 0; i < kWorldClientAlertTypeCount; ++i)
        archive.ReadObject(AlertDataLabel(i), alertDatas[i]);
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
    archive.WriteFloat("alertFocusResetTime", alertFocusResetTime);
    for (int32_t i = 0; i < kWorldClientAlertTypeCount; ++i)
        archive.WriteObject(AlertDataLabel(i), alertDatas[i]);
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
