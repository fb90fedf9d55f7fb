// Fuzz entry of the ability definition part ("iAbilityDef"): the first byte chooses the text (odd)
// or binary (even) archive, the rest is the archived record. Whatever is read holds its levels and
// lists within their capacities, leaves no definition marked as being read, and writes a text that
// reads back to the same text.
#pragma once

#include <cstddef>
#include <cstdint>

// What an ability definition reports by assertion on bad data: refused list items, custom target
// filters of standard types or without objects, kinds whose parts the program does not hold,
// constraints without a kind, nested counts outside 2 to 5, actions past a group's seven and names
// longer than their fields in a binary archive. Every entry that reads ability definitions allows
// them.
#define ABILITY_DEFINITION_DATA_ASSERTS                                                                               \
    "false", "atomic != NULL", "count <= MaxConstraintCount", "count >= 2", "CanPushBack()", "length < bufferSize",   \
        "actionValueType != WorldActionValueType::Invalid", "actionValueType != WorldActionValueType::FixedZero",     \
        "actionValueType != WorldActionValueType::FixedOne", "actionValueType != WorldActionValueType::WorldTime",    \
        "!WorldActionVector3ValueType::IsPreset(actionVector3Type)", "targetFilterType != TargetFilterType::Invalid", \
        "targetFilterType == TargetFilterType::CustomTargetFilter0 || "                                               \
        "targetFilterType == TargetFilterType::CustomTargetFilter1 || "                                               \
        "targetFilterType == TargetFilterType::CustomTargetFilter2 || "                                               \
        "targetFilterType == TargetFilterType::CustomTargetFilter3",                                                  \
        "objects.Count() > 0"

void FuzzAbilityDefinitions(const uint8_t* data, size_t size);
