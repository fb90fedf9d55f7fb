// One number line of an ability's tooltip: the value type it shows, the arithmetic applied to it and
// how it and its ratios are formatted.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/StringId.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FloatFormat.h"
#include "Game/World/Action/WorldActionInfoCardMathOperation.h"
#include "Game/World/Action/WorldActionValueType.h"

#include <cstdint>

class WorldActionInfoCardValue : public Archivable
{
public:
    // "valueType", "compoundOperatorCount" with its "compoundOperator" items, "valueFormat",
    // "rawRatioFormat", "calculatedRatioFormat", "label", "formatVisibleMinimumLevel".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WorldActionValueType valueType = WorldActionValueType::Invalid;
    DynamicVector<WorldActionInfoCardMathOperation> compoundOperators;
    FloatFormat valueFormat = FloatFormat::Invalid;
    FloatFormat rawRatioFormat = FloatFormat::Invalid;
    FloatFormat calculatedRatioFormat = FloatFormat::Invalid;
    StringId label;
    int32_t formatVisibleMinimumLevel = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
