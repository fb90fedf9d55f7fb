/*
 * Turns one game input into text for a caption buffer or into the lines of an info card, taking
 * the wording from the caller's GameInputStrings and keeping nothing between calls, so a changed
 * binding shows at the next call.
 */
#include "Game/Window/Options/KeybindInputTexts.h"

#include "Core/String/DynamicString.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Input/GameInput.h"
#include "Game/Input/GameInputStrings.h"
#include "Game/Input/GameInputs.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardInputMappingRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"

void FillInputMappingText(const GameInputStrings* strings, GameInputId id, int32_t mappingIndex, char* buffer,
                          int32_t capacity)
{
    if (capacity <= 0)
        return;
    // Ended before the null test, so that the early return still leaves a valid empty text.
    buffer[0] = '\0';
    if (strings == nullptr)
        return;
    const GameInput* input = g_gameInputs != nullptr ? g_gameInputs->GetInput(id) : nullptr;
    const char* text = strings->GetNoMappingText();
    // Declared outside the if because text may point into it until the copy at the end.
    DynamicString mappingText;
    // Position 1 of an input with one binding fails this test (1 > 1), so text stays the
    // no-mapping wording.
    if (input != nullptr && input->Mappings().Count() > mappingIndex)
        text = strings->GetMappingText(input->Mappings()[mappingIndex], mappingText);
    StringCopy(buffer, capacity, text != nullptr ? text : "");
}

void FillInputCard(GameInfoCard& card, const GameInputStrings* strings, GameInputId id, GameInfoCardAnchorType anchor,
                   const Rect& anchorArea)
{
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(anchor, anchorArea);
    renderer.AddTitle(GameInfoCardTitleType::Standard, nullptr, strings != nullptr ? strings->GetInputName(id) : "");
    renderer.BeginSection();
    renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description,
                              strings != nullptr ? strings->GetInputDescription(id) : "");
    renderer.AddSectionGap();
    GameInfoCardInputMappingRenderer::AddInputMapping(renderer, static_cast<int32_t>(id));
}
