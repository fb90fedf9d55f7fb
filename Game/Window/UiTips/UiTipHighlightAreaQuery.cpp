/*
 * Keeps the first answer: area and window are stored together with the flag, and a later call
 * changes none of them.
 */
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"

#include "Core/Utility/Output.h"

void UiTipHighlightAreaQuery::SetHighlightArea(const Rect& area, const Window* window)
{
    if (!ASSERT_AS(!hasHighlightArea, "!_hasHighlightArea"))
        return;
    highlightArea = area;
    answeringWindow = window;
    hasHighlightArea = true;
}
