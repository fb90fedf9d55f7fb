#include "Game/Window/Screen/ScrollListBoxWithWheel.h"

#include "Core/Window/ListBox.h"

bool ScrollListBoxWithWheel(const MouseWheelEvent& event, ListBox& listBox)
{
    // The scroll bar's speed (its callback's or its step), negated for a vertical bar, clamped.
    listBox.GetScrollBar().OnMouseWheelMoved(event);
    return true;
}
