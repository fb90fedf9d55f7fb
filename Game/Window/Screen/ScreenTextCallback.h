// A styled widget's text (a label's, a button's caption) filled by its owner instead of taken from
// the definition; kept alive by the owner, never by the widget.
#pragma once

#include <cstdint>

class StringId;
class Window;

class ScreenTextCallback
{
public:
    // buffer: capacity characters with the terminator; it is empty when called.
    virtual void FillText(const Window& window, char* buffer, int32_t capacity) const = 0;

    // The callback's text when there is one, else the current language's text of the id.
    static void Fill(const ScreenTextCallback* callback, const Window& window, const StringId& text, char* buffer,
                     int32_t capacity);

protected:
    ~ScreenTextCallback() = default;
};
