// One seated player of a game report as the REST interface gives it, with the fields of the
// service's game report player.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

class QorRestJsonObject;

class QorRestGameReportPlayer
{
public:
    static constexpr int32_t kUnknownPlayerLevel = -1;

    // An attribute point that is no integer reads as 0 and a gear name that is no text as the
    // empty text, so that both lists keep one entry per element; the reward is read only when it
    // is an object.
    void ReadJson(const QorRestJsonObject& json);

    int64_t accountId = 0;
    DynamicString playerName;
    int32_t playerLevel = kUnknownPlayerLevel;
    int32_t team = 0;
    DynamicString heroName;
    DynamicString skinName;
    DynamicVector<int32_t> attributePoints;
    DynamicVector<DynamicString> gearNames;
    bool isAi = false;
    int32_t disconnectCount = 0;
    bool joinedAnotherMatchedGame = false;
    DynamicVector<DynamicString> itemNames;
    DynamicVector<DynamicString> glyphNames;
    int32_t rewardGoodType = 0;
    DynamicString rewardGoodName;
    int32_t rewardQuantity = 0;
};
