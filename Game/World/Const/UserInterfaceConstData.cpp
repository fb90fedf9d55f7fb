#include "Game/World/Const/UserInterfaceConstData.h"

#include "Core/String/FixedString.h"
#include "Core/Type/ArchiveElement.h"

#include <cmath>

namespace
{
const Color kDefaultRarityColor(1.0f, 1.0f, 1.0f, 1.0f);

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
    ReadFixedArray(archive, "goodRarityCount", "goodRarity", goodRarityStrings);
    archive.ReadObject("goodTypeStrings", goodTypeStrings);
    ReadFixedArray(archive, "goodRarityColorCount", "color", goodRarityColors);
    ReadFixedArray(archive, "goodRarityDropShadowColorCount", "color", goodRarityDropShadowColors);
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
    WriteFixedArray(archive, "goodRarityCount", "goodRarity", goodRarityStrings);
    archive.WriteObject("goodTypeStrings", goodTypeStrings);
    WriteFixedArray(archive, "goodRarityColorCount", "color", goodRarityColors);
    WriteFixedArray(archive, "goodRarityDropShadowColorCount", "color", goodRarityDropShadowColors);
}

FixedArray<Color, UserInterfaceConstData::kGoodRarityCount> UserInterfaceConstData::OpaqueWhites()
{
    FixedArray<Color, kGoodRarityCount> colors;
    for (int32_t i = 0; i < kGoodRarityCount; ++i)
        colors[i] = kDefaultRarityColor;
    return colors;
}

const Color& UserInterfaceConstData::GetGoodRarityColor(int32_t rarity) const
{
    return goodRarityColors.IsIndexValid(rarity) ? goodRarityColors[rarity] : kDefaultRarityColor;
}

const Color& UserInterfaceConstData::GetGoodRarityDropShadowColor(int32_t rarity) const
{
    return goodRarityDropShadowColors.IsIndexValid(rarity) ? goodRarityDropShadowColors[rarity] : kDefaultRarityColor;
}

const char* UserInterfaceConstData::GetGoodTypeText(Qor::GoodType goodType) const
{
    const int32_t index = static_cast<int32_t>(goodType);
    return goodTypeStrings.IsIndexValid(index) ? goodTypeStrings[index].GetText() : "";
}

FixedString<256> UserInterfaceConstData::FormatTime(float seconds, float scale)
{
    // Doubles, and remainders by fmod, keep the parts exact for the largest finite times.
    const double time = static_cast<double>(seconds) * static_cast<double>(scale);
    if (!std::isfinite(time) || !(time > 0.0))
        return FixedString<256>();
    const double withinHour = std::fmod(time, 3600.0);
    double hours = std::floor(time / 3600.0);
    // Hours beyond a day lose whole days until at most 24 are left, worked out at once.
    if (hours > 24.0)
    {
        hours = std::floor(std::fmod(time, 86400.0) / 3600.0);
        if (hours == 0.0)
            hours = 24.0;
    }
    const double minutes = std::floor(withinHour / 60.0);
    const double secondsPart = withinHour - minutes * 60.0;
    if (minutes > 0.0)
        return FixedString<256>("%2.0f:%02.0f", hours * 60.0 + minutes, secondsPart);
    if (secondsPart > 0.0)
        return FixedString<256>(secondsPart <= 1.0 ? "%2.1f" : "%2.0f", hours * 3600.0 + secondsPart);
    return FixedString<256>();
}
