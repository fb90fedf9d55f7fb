// The look of a styled button: underlays, the glow, where the icon and caption sit and how far they
// move while pressed, the caption's font and colours, and the hover and press sounds.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Point.h"
#include "Core/Render/Brush/BrushAnimationId.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Color.h"
#include "Core/Sound/SoundId.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"

// Plain data that ScreenButton looks up through its style while it draws and plays sounds. A field
// added here also needs a line in Visit, or it is neither read nor written.
class ButtonStyleDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        // The strings are the names used in the archive; renaming a member is free, but renaming a
        // key cuts it off from existing data.
        io.Field("underlay", underlay);
        io.Field("underlayWhenActive", underlayWhenActive);
        io.Object("glowOverlayLayout", glowOverlayLayout);
        io.Field("glowOverlay", glowOverlay);
        io.Object("iconLayout", iconLayout);
        io.Object("textLayout", textLayout);
        io.Point("underlayOffsetWhenPressed", underlayOffsetWhenPressed);
        io.Point("iconOffsetWhenPressed", iconOffsetWhenPressed);
        io.Point("textOffsetWhenPressed", textOffsetWhenPressed);
        io.Object("font", font);
        io.Color("textColor", textColor);
        io.Color("textColorWhenDisabled", textColorWhenDisabled);
        io.Color("textColorWhenActive", textColorWhenActive);
        io.Color("dropShadowColor", dropShadowColor);
        io.Color("dropShadowColorWhenDisabled", dropShadowColorWhenDisabled);
        io.Color("dropShadowColorWhenActive", dropShadowColorWhenActive);
        io.Field("hoverSound", hoverSound);
        io.Field("pressedSound", pressedSound);
    }

    BrushId underlay;
    // Takes the place of underlay while the button is active; the two are not drawn together.
    BrushId underlayWhenActive;
    // Placed relative to the button's area, like the icon and text layouts, but drawn after the
    // button's children.
    WindowLayout glowOverlayLayout;
    BrushAnimationId glowOverlay;
    WindowLayout iconLayout;
    WindowLayout textLayout;
    // The pressed offsets are added to rectangles that are already scaled, so (1, 2) moves a part
    // one right and two down at every layout scale.
    Point underlayOffsetWhenPressed;
    Point iconOffsetWhenPressed;
    Point textOffsetWhenPressed;
    FontRef font;
    Color textColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    // Wins over the active colour when a button is both disabled and active.
    Color textColorWhenDisabled = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color textColorWhenActive = Color(1.0f, 1.0f, 1.0f, 1.0f);
    // ScreenButton always asks for a drop shadow, so these colours alone decide how it looks.
    Color dropShadowColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color dropShadowColorWhenDisabled = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color dropShadowColorWhenActive = Color(1.0f, 1.0f, 1.0f, 1.0f);
    // Played once as the cursor enters an enabled button, not for as long as it stays there.
    SoundId hoverSound;
    SoundId pressedSound;
};
