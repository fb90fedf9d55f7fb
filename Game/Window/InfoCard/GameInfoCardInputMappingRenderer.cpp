/*
 * Finds the bindings of one game input through the renderer and adds a labelled line for each.
 * Missing game inputs or strings lead to fewer lines or empty values, and the renderer is still
 * returned for chaining.
 */
#include "Game/Window/InfoCard/GameInfoCardInputMappingRenderer.h"

#include "Core/Input/InputMappingList.h"
#include "Core/String/DynamicString.h"
#include "Core/Utility/Output.h"
#include "Game/Input/GameInput.h"
#include "Game/Input/GameInputId.h"
#include "Game/Input/GameInputStrings.h"
#include "Game/Input/GameInputs.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRendererDef.h"

namespace
{
// The bindings of the input; null for one that the game inputs do not hold.
const InputMappingList* MappingsOf(const GameInfoCardRenderer& renderer, int32_t inputId)
{
    // The range is checked before the cast to GameInputId below, so no value outside the
    // enumeration reaches GetInput.
    if (!ASSERT_AS(inputId >= 0 && inputId < kGameInputIdCount, "inputMap.IsIndexValid(id)"))
        return nullptr;
    if (renderer.GetGameInputs() == nullptr)
        return nullptr;
    const GameInput* input = renderer.GetGameInputs()->GetInput(static_cast<GameInputId>(inputId));
    return input != nullptr ? &input->Mappings() : nullptr;
}
} // namespace

GameInfoCardRenderer& GameInfoCardInputMappingRenderer::AddInputMapping(GameInfoCardRenderer& renderer, int32_t inputId)
{
    // Tested ahead of MappingsOf, which would report -1 as an invalid index.
    if (inputId == -1)
        return renderer;
    const InputMappingList* mappings = MappingsOf(renderer, inputId);
    const GameInputStrings* strings = renderer.GetGameInputStrings();
    const GameInfoCardInputMappingRendererDef& def = renderer.GetDef().inputMappingRendererDef;
    const StringId* labels[InputMappingList::kMaxMappings] = {&def.primaryMappingLabel, &def.secondaryMappingLabel};
    renderer.BeginSection();
    // No bindings counts as zero: the section is opened and closed without a line.
    const int32_t count = mappings != nullptr ? mappings->Count() : 0;
    for (int32_t i = 0; i < count && i < InputMappingList::kMaxMappings; ++i)
    {
        // The lookup is handed the renderer's one value text to work in, so each line is added
        // before the next lookup uses it again.
        const char* value = strings != nullptr ? strings->GetMappingText((*mappings)[i], renderer.GetValueText()) : "";
        renderer.AddLabelAndValue(GameInfoCardTextColor::InputMapping, labels[i]->GetText(), value);
    }
    renderer.AddSectionGap();
    return renderer;
}
