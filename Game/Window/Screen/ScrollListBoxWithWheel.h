// A wheel move scrolls a list box's scroll bar as the scroll bar itself would under the cursor, so
// that another window can pass its wheel on to a list box. Always taken.
#pragma once

class ListBox;
struct MouseWheelEvent;

bool ScrollListBoxWithWheel(const MouseWheelEvent& event, ListBox& listBox);
