// The "userInterface" section of the world constants: the constant data of the in-match user
// interface and the name tables the front end shows for enumerations. The inventory keeps its last
// consumableItemSlotCount buttons for consumable items.
#pragma once

#include "Core/Render/Color.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Core/Type/FixedArray.h"
#include "Game/Qor/Generated/QorEnums.h"
#include "Game/World/Ping/WorldPingChatData.h"
#include "Game/World/WorldConstData.h"
#include "Game/World/WorldEnums.h"
#include "Game/WorldClient/WorldClientAlertData.h"
#include "Game/WorldClient/WorldClientAlertType.h"

#include <cstdint>

class UserInterfaceConstData : public WorldConstData
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    static constexpr float kMaxAlertFocusResetTime = 3600.0f;

    // seconds x scale as the HUD shows a time: " 1:05" (whole minutes, then seconds), "0.5" for a
    // second or less, "30" below a minute; whole hours count as minutes or seconds, days dropped
    // (more than 24 hours show as at most 24). Empty for no time at all, a negative time and
    // one that is not finite.
    static FixedString<256> FormatTime(float seconds, float scale);

    static constexpr int32_t kGoodRarityCount = 8;
    // The colour of a good of the rarity 0 to 7; opaque white for another.
    const Color& GetGoodRarityColor(int32_t rarity) const;
    const Color& GetGoodRarityDropShadowColor(int32_t rarity) const;

    // The display name of the good type; empty for a value outside the table.
    const char* GetGoodTypeText(Qor::GoodType goodType) const;

    EnumIndexedArray<WorldPingType, WorldPingChatData, kWorldPingTypeCount> worldPingChatDatas;
    // Seconds after which the alert display's focus starts again at the newest alert.
    float alertFocusResetTime = 0.0f;
    // One per WorldClientAlertType, each under "%sAlert" with the type's name.
    FixedArray<WorldClientAlertData, kWorldClientAlertTypeCount> alertDatas;
    // The name of a computer player without a hero yet, and the hero name of a seat without one.
    StringId randomAvatarAiName;
    StringId unassignedAvatarName;
    // Seconds after an escape that closed something before the next one may open the escape menu.
    static constexpr float kMaxEscapeUiStateEscapeMenuThrottleTime = 3600.0f;
    float escapeUiStateEscapeMenuThrottleTime = 0.0f;
    // At most the inventory's slots (PlayerItems::kInventorySlotCount).
    static constexpr int32_t kMaxConsumableItemSlotCount = 8;
    int32_t consumableItemSlotCount = 0;
    // The name of each good rarity, 0 to 7.
    FixedArray<StringId, kGoodRarityCount> goodRarityStrings;
    EnumIndexedArray<Qor::GoodType, StringId, Qor::kGoodTypeCount> goodTypeStrings;
    FixedArray<Color, kGoodRarityCount> goodRarityColors = OpaqueWhites();
    FixedArray<Color, kGoodRarityCount> goodRarityDropShadowColors = OpaqueWhites();

private:
    static FixedArray<Color, kGoodRarityCount> OpaqueWhites();
};
