/*
 * Queues tips at the back of a fixed-size list and hands them out from the front, turning away
 * Invalid, tips already waiting and whatever no longer fits.
 */
#include "Game/Window/UiTips/UiTipFlow.h"

#include "Core/Utility/Output.h"

void UiTipFlow::QueueTip(UiTipType tip)
{
    if (!ASSERT_AS(tip != UiTipType::Invalid, "uiTip != UiTipType::Invalid"))
        return;
    // Tested before the space check, so a repeated request on a full queue is neither logged nor
    // uses up the single warning.
    if (_tips.Contains(tip))
        return;
    if (!_tips.CanPushBack())
    {
        if (!_hasWarnedFull)
        {
            _hasWarnedFull = true;
            OUTPUT_PRINT("*** WARNING : UiTipFlow::QueueTip has run out of space : %s", ToString(tip));
        }
        return;
    }
    _tips.PushBack(tip);
}

UiTipType UiTipFlow::PopNext()
{
    if (_tips.Count() == 0)
        return UiTipType::Invalid;
    // Copied out before the erase removes the element.
    const UiTipType next = _tips.First();
    _tips.Erase(_tips.Begin());
    return next;
}
