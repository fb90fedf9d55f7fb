// The styled text window: the text of its definition or of its text callback, drawn in its area
// with the font of its Label style. Its colour is the callback's when there is one, else the font
// style's colour (the style's disabled colour while disabled), at the window's alpha. Without an
// info-card callback the label ignores the mouse, so it never blocks the window behind it.
#pragma once

#include "Core/Render/Color.h"
#include "Core/Window/Window.h"
#include "Game/Window/Screen/ScreenComponent.h"
#include "Game/Window/Screen/ScreenLabelDef.h"

#include <cstdint>

class ScreenColorCallback;
class ScreenInfoCardCallback;
class ScreenTextCallback;

class ScreenLabel : public ScreenComponent<Window>
{
public:
    static constexpr int32_t kTextCapacity = 256;

    explicit ScreenLabel(const char* name);
    ~ScreenLabel() override;

    bool IgnoresMouse(const Point& point) const override;
    void OnRender(const WindowRenderContext& context) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

    // The callback's text, else the current language's text of the definition's "text".
    virtual void GetText(char* buffer, int32_t capacity) const;
    virtual Color TextColor() const;

    // Not owned; null removes it. A label with a text callback reads and writes no "text" key.
    void SetTextCallback(const ScreenTextCallback* callback);
    void SetTextColorCallback(const ScreenColorCallback* callback) { textColorCallback = callback; }
    void SetInfoCardCallback(ScreenInfoCardCallback* callback) { infoCardCallback = callback; }

    ScreenLabelDef& GetDef() { return def; }

private:
    ScreenLabelDef def;
    const ScreenTextCallback* textCallback = nullptr;
    const ScreenColorCallback* textColorCallback = nullptr;
    ScreenInfoCardCallback* infoCardCallback = nullptr;
};
