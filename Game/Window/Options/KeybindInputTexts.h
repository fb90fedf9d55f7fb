// What the key-binding page shows of one game input, read from the global game inputs each time:
// the text of one of its bindings, and its card (name, description, then both bindings).
#pragma once

#include "Game/Input/GameInputId.h"
#include "Game/Window/InfoCard/GameInfoCardEnums.h"

#include <cstdint>

class GameInfoCard;
class GameInputStrings;
struct Rect;

// The text of binding mappingIndex of the input, or "noMappingText" when it has none there (an
// input that does not exist is reported). Null strings give the empty text; the text is cut to
// capacity.
void FillInputMappingText(const GameInputStrings* strings, GameInputId id, int32_t mappingIndex, char* buffer,
                          int32_t capacity);

// A title line with the input's name, its description as wrapped text, then its two bindings.
void FillInputCard(GameInfoCard& card, const GameInputStrings* strings, GameInputId id, GameInfoCardAnchorType anchor,
                   const Rect& anchorArea);
