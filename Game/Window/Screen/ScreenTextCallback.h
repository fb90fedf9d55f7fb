// A styled widget's text (a label's, a button's caption) filled by its owner instead of taken from
// the definition; kept alive by the owner, never by the widget.
#pragma once

#include <cstdint>

class Window;

class ScreenTextCallback
{
public:
    // buffer: capacity characters with the terminator; it is empty when called.
    virtual void FillText(const Window& window, char* buffer, int32_t capacity) const = 0;

protected:
    ~ScreenTextCallback() = default;
};
