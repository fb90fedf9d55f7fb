// The number lines of item, buff and ability cards: one line per value an ability, a buff or an
// item modifier takes from a world-action value table, as a label and a value, the next level's
// value behind the range separator when it differs, and up to two ratio parts (an amount, the
// raw-ratio text when the amount is a coefficient, the ratio's icon and name). A context built on
// the caller's stack for one card; its parameters, when set, are a live unit's, so that the lines
// show what the simulation computes for it.
//
// A table read at a level it holds no value for (the base value, an operand, a ratio
// coefficient, an item modifier) reads 0 and is reported once for that table, not on every
// frame the card is shown; no read leaves its table.
#pragma once

#include "Core/Type/FixedVector.h"
#include "Core/Type/FloatFormat.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Action/WorldActionValueEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

#include <cstdint>

class Entity;
class GameInfoCardRenderer;
class ItemModifier;
class PlayerItemsGearActionValueCache;
class WorldActionInfoCardMathOperation;
class WorldActionInfoCardValue;
class WorldActionValueRatio;
class WorldActionValueTable;

class GameInfoCardWorldActionValueRenderer
{
public:
    static constexpr int32_t kMaxRatioPartCount = 2;

    // One ratio part of a line.
    struct RatioPart
    {
        WorldActionValueRatioType ratioType = WorldActionValueRatioType::Invalid;
        float amount = 0.0f;
        float nextAmount = 0.0f;
        FloatFormat format = FloatFormat::Invalid;
        // Computed from the parameters; a raw coefficient otherwise.
        bool isCalculated = false;
    };
    using RatioParts = FixedVector<RatioPart, kMaxRatioPartCount>;

    explicit GameInfoCardWorldActionValueRenderer(GameInfoCardRenderer& renderer);
    GameInfoCardWorldActionValueRenderer(const GameInfoCardWorldActionValueRenderer&) = delete;
    GameInfoCardWorldActionValueRenderer& operator=(const GameInfoCardWorldActionValueRenderer&) = delete;

    // One line: the label through "labelFormat", the value, the next value behind the range
    // separator when it differs exactly, then the parts; in the disabled colours unless enabled.
    void AddValueLine(const char* label, float value, float nextValue, FloatFormat format, const RatioParts& parts,
                      bool enabled);
    // The table to read: the override records' when set (the ability definition's where they hold
    // none), else the ability's own (a live one's with its owner's gear). Null when there is none.
    const WorldActionValueTable* GetValueTable(const Entity& ability, WorldActionValueType valueType) const;
    // The number of a line at level: the base table's value (computed from params when useParams
    // and the table depends on them), then the compound operators in order. An invalid level is
    // reported once for the line and gives 0.
    float GetAbilityCompoundValue(const Entity& ability, const WorldActionInfoCardValue& line, int32_t level,
                                  const WorldActionParams& levelParams, bool useParams);
    // One ratio's amount at level: its bonus from params or its coefficient, then the line's
    // operators.
    float GetRatioAmount(const WorldActionValueRatio& ratio, const Entity& ability, int32_t level,
                         const WorldActionInfoCardValue& line, bool useParams, const WorldActionParams& levelParams);
    // nextLevel -1 for none. Nothing below the line's minimum level unless showBelowMinimumLevel,
    // which shows it disabled (and a negative level as level 0).
    void AddAbilityValueLine(const Entity& ability, const WorldActionInfoCardValue& line, int32_t level,
                             int32_t nextLevel, bool showBelowMinimumLevel);
    // The first line of that value type among the buff's source ability's description sections,
    // at the buff's level; nothing when there is none.
    void AddBuffValueLine(const Entity& buff, WorldActionValueType valueType);
    void AddItemModifierLine(const ItemModifier& modifier, int32_t itemLevel);

    // The two parameter records hold a live computation context.
    bool hasActionParams = false;
    WorldActionParams params;
    // Only meaningful with hasActionParams.
    WorldActionParams nextLevelParams;
    // Not owned; null for none.
    const PlayerItemsGearActionValueCache* valueOverrides = nullptr;

private:
    // The value of table at level (or from params), 0 and false for a level it holds none for.
    bool ReadTable(const WorldActionValueTable* table, WorldActionValueType valueType, int32_t level,
                   const WorldActionParams& levelParams, bool useParams, float& value) const;
    // A ratio's bonus from params or its coefficient at level; 0, reported once, outside its levels.
    float RatioStart(const WorldActionValueRatio& ratio, int32_t level, bool useParams,
                     const WorldActionParams& levelParams);
    // The operand of an Add or Subtract step of a ratio: the sum of the operand table's ratios.
    float RatioOperandSum(const WorldActionValueTable* table, int32_t level, bool useParams,
                          const WorldActionParams& levelParams);
    void ReportLevelOnce(const void* key, const char* what, const char* valueTypeName, int32_t level);
    void ReportOperatorOnce(const WorldActionInfoCardMathOperation& operation);
    RatioParts BuildRatioParts(const Entity& ability, const WorldActionInfoCardValue& line, int32_t level,
                               int32_t nextLevel);

    GameInfoCardRenderer& renderer;
};
