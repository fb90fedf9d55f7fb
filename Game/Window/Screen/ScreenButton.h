// The base of every game button: the core button (Enter and the left mouse button only) drawn in
// its Button style. One "ScreenButton" paint batch holds the underlay in the interaction state, the
// icon and the caption, each moved by its own offset while pressed; a glow is drawn over the
// children while the button glows, every glowing button on the same frame of the program clock. The
// cursor coming onto an enabled button plays the hover sound once, a press the press sound. Owners
// adapt it through borrowed callbacks (active, text, icon, glow, info card) rather than subclassing.
#pragma once

#include "Core/Render/Color.h"
#include "Core/Window/Button.h"
#include "Game/Window/InfoCard/GameInfoCardEnums.h"
#include "Game/Window/Screen/ScreenButtonDef.h"
#include "Game/Window/Screen/ScreenComponent.h"

#include <cstdint>

class Brush;
class ButtonStyleDef;
class ScreenBrushCallback;
class ScreenInfoCardCallback;
class ScreenTextCallback;
class WindowFlagCallback;

class ScreenButton : public ScreenComponent<Button>
{
public:
    static constexpr int32_t kTextCapacity = 256;

    explicit ScreenButton(const char* name);
    ~ScreenButton() override;

    // The parent's scale, times "nonEnglishFontScaling" for a language other than English when the
    // button scales so.
    float TextScale() const override;
    void OnRender(const WindowRenderContext& context) override;
    void OnRenderAfterChildren(const WindowRenderContext& context) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;
    // The press sound; a derived button acts and calls this.
    void OnPressed(ButtonPressType pressType) override;

    // buffer: kTextCapacity characters.
    virtual void GetText(char* buffer, int32_t capacity) const;
    virtual Brush* UnderlayBrush();
    virtual Brush* IconBrush();
    // Disabled wins over active; at the window's alpha.
    virtual Color TextColor() const;
    // Disabled wins over active; the window's alpha is not applied.
    virtual Color DropShadowColor() const;
    // The glow's frame of the program clock while the button glows; null otherwise.
    virtual Brush* GlowBrush();

    // Public, so that a derived button's OnPressed plays it.
    void PlayPressedSound();

    // The active callback's answer; never active without one.
    bool IsActive() const;

    // Not owned; null removes it. The definition's "icon" and "text" are read only while their
    // callback is absent.
    void SetActiveCallback(const WindowFlagCallback* callback) { activeCallback = callback; }
    void SetTextCallback(const ScreenTextCallback* callback);
    void SetIconCallback(const ScreenBrushCallback* callback);
    void SetGlowCallback(const WindowFlagCallback* callback) { glowCallback = callback; }
    void SetInfoCardCallback(ScreenInfoCardCallback* callback) { infoCardCallback = callback; }
    const WindowFlagCallback* ActiveCallback() const { return activeCallback; }

    // A button whose glow callback answers refuses, with a report.
    void SetGlowing(bool flag);
    // The glow callback's answer, else the flag.
    bool IsGlowing() const;
    void SetPressedSoundEnabled(bool flag) { pressedSoundEnabled = flag; }
    void SetSoundsWhenActive(bool flag) { soundsWhenActive = flag; }
    // Before the definition is read: its "nonEnglishFontScaling" is read only then.
    void SetHasNonEnglishFontScaling(bool flag) { buttonDef.hasNonEnglishFontScaling = flag; }
    // Before the definition is read: its "simpleCardDef" is read only then, and shown as the card
    // (unless an info-card callback fills it) anchored as given, with the title look and the game
    // input whose keys it lists (-1: none).
    void SetSimpleCard(GameInfoCardAnchorType anchorType,
                       GameInfoCardTitleType titleType = GameInfoCardTitleType::Standard, int32_t inputId = -1);

    ScreenButtonDef& GetDef() { return buttonDef; }
    const ScreenButtonDef& GetDef() const { return buttonDef; }

protected:
    // def: a derived button's extended definition, its own member.
    ScreenButton(const char* name, ScreenButtonDef& def);

    // The style, or null after the report the sounds make of a button without one.
    ButtonStyleDef* ButtonStyle() const;

private:
    void PlayHoverSound();

    ScreenButtonDef ownDef;
    ScreenButtonDef& buttonDef;
    bool wasUnderCursor = false;
    const WindowFlagCallback* activeCallback = nullptr;
    const ScreenTextCallback* textCallback = nullptr;
    const ScreenBrushCallback* iconCallback = nullptr;
    const WindowFlagCallback* glowCallback = nullptr;
    ScreenInfoCardCallback* infoCardCallback = nullptr;
    bool glowing = false;
    bool pressedSoundEnabled = true;
    bool soundsWhenActive = true;
    GameInfoCardAnchorType simpleCardAnchorType = GameInfoCardAnchorType::Invalid;
    GameInfoCardTitleType simpleCardTitleType = GameInfoCardTitleType::Standard;
    int32_t simpleCardInputId = -1;
};
