// The key-binding lines of one game input on a card: a section with a line for its first binding
// and one for its second, labelled by "inputMappingRendererDef", the values in the InputMapping
// colours. Callers add them after their own title and description.
#pragma once

#include <cstdint>

class GameInfoCardRenderer;

class GameInfoCardInputMappingRenderer
{
public:
    // inputId: a GameInputId; -1 adds nothing at all. An id outside the game inputs is reported
    // ("inputMap.IsIndexValid(id)") and has no bindings. The renderer's game inputs and input
    // strings give the bindings and their texts. Answers the renderer for chaining.
    static GameInfoCardRenderer& AddInputMapping(GameInfoCardRenderer& renderer, int32_t inputId);
};
