// The styled check box: a button (Enter and the left mouse button only, no sounds) that toggles
// its checked flag on every press, tells OnCheckedChanged and then its callback, and draws the
// checked or unchecked icon of its CheckBox style with the definition's caption beside it.
#pragma once

#include "Core/Window/Button.h"
#include "Game/Window/Screen/ScreenCheckBoxButtonDef.h"
#include "Game/Window/Screen/ScreenComponent.h"

#include <cstdint>

class Brush;
class CheckBoxStyleDef;
class ScreenCheckBoxCallback;

class ScreenCheckBoxButton : public ScreenComponent<Button>
{
public:
    explicit ScreenCheckBoxButton(const char* name);
    ~ScreenCheckBoxButton() override;

    void OnRender(const WindowRenderContext& context) override;
    // The toggle.
    void OnPressed(ButtonPressType pressType) override;

    virtual bool IsChecked() const;
    virtual void OnCheckedChanged();
    // The style's icon of the state, looked up again only when the state or the brush system's
    // generation changed; null without a style.
    virtual Brush* CheckIcon();

    void SetChecked(bool flag) { isChecked = flag; }
    // Not owned; null removes it.
    void SetCheckedChangedCallback(ScreenCheckBoxCallback* callback) { checkedChangedCallback = callback; }

    ScreenCheckBoxButtonDef& GetDef() { return def; }

private:
    CheckBoxStyleDef* CheckBoxStyle() const;

    ScreenCheckBoxButtonDef def;
    ScreenCheckBoxCallback* checkedChangedCallback = nullptr;
    bool isChecked = false;
    Brush* cachedIcon = nullptr;
    bool cachedIconIsChecked = false;
    int32_t cachedIconGeneration = -1;
};
