// How a buff shows in the buff windows of the interface: when its entry is visible, its icon,
// name, description and source, the number it shows, its duration bar and the values of its info
// card. Definition data under "ui" of the buff definition.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Buff/BuffUiEnums.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

#include <cstdint>

class EntityDef;

class BuffUiDef : public Archivable
{
public:
    static constexpr int32_t kMaxInfoCardValueCount = 99;

    // "buffWindowVisibility"; "visibilityBuffFloatValueIndex" for BuffFloatValueGreaterThanZero;
    // the window keys from "buffWindowIcon" to "buffNumberType" unless the visibility is Never
    // ("numberBuffFloatValueIndex" for the three float-value number types); "durationBarVisibility"
    // with its index for BuffFloatValueGreaterThanZero and its algorithm unless Never or unset;
    // the algorithm's index and length for WorldTimeBuffFloatValueComparison;
    // "infoCardValueCount" with its "infoCardValue" items. A visible window whose number type is
    // missing or unknown is reported ("false").
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Reports, through ReportError with the definition's name, an index that a chosen visibility,
    // number type or algorithm needs and that is missing.
    void Validate(const EntityDef& def) const;

    bool IsWindowVisible() const { return buffWindowVisibility != BuffWindowVisibility::Never; }
    // Neither Never nor unset.
    bool IsDurationBarShown() const
    {
        return durationBarVisibility != DurationBarVisibility::Never &&
               durationBarVisibility != DurationBarVisibility::Invalid;
    }

    bool operator==(const BuffUiDef& rhs) const;

    BuffWindowVisibility buffWindowVisibility = BuffWindowVisibility::Invalid;
    int32_t visibilityBuffFloatValueIndex = -1;
    BrushId buffWindowIcon;
    StringId name;
    StringId description;
    WorldActionActor sourceActorForUI = WorldActionActor::Invalid;
    bool shouldDuplicatesStackInBuffWindow = false;
    BuffNumberType buffNumberType = BuffNumberType::Invalid;
    int32_t numberBuffFloatValueIndex = -1;
    DurationBarVisibility durationBarVisibility = DurationBarVisibility::Invalid;
    int32_t durationBarVisibilityBuffFloatValueIndex = -1;
    DurationBarAlgorithm durationBarAlgorithm = DurationBarAlgorithm::Invalid;
    int32_t durationBarAlgorithmBuffFloatValueIndex = -1;
    WorldActionValueType durationWorldTimeOffsetValue = WorldActionValueType::Invalid;
    FixedVector<WorldActionValueType, kMaxInfoCardValueCount> infoCardValues;

private:
    template <typename Io>
    void Visit(Io& io);
};
