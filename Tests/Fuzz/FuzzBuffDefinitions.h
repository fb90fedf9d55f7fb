// Fuzz entry of the buff definition part ("iBuffDef"): the first byte chooses the text (odd) or
// binary (even) archive, the rest is the archived record. Whatever is read holds its lists within
// their capacities and its events once each, leaves no definition marked as being read and writes
// a text that reads back to the same text.
#pragma once

#include "Fuzz/FuzzAbilityDefinitions.h"

#include <cstddef>
#include <cstdint>

// What a buff definition reports by assertion on bad data, besides what its action groups share
// with ability definitions: an event entry of no event and a window number type outside its names.
#define BUFF_DEFINITION_DATA_ASSERTS ABILITY_DEFINITION_DATA_ASSERTS, "eventType != BuffActionTriggerEvent::Invalid"

void FuzzBuffDefinitions(const uint8_t* data, size_t size);
