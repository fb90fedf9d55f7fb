// The look of a styled modal dialog: whether a click outside the frame closes it, the fade over what
// lies behind, the brushes of frame, title, close button and content, the title font, and where
// title, close button and content sit in the frame.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Color.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"

class ModalDialogStyleDef : public Archivable
{
public:
    virtual ~ModalDialogStyleDef() = default;

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Bool("closeWhenClickOutsideDialogFrame", closeWhenClickOutsideDialogFrame);
        io.Color("fadeColor", fadeColor);
        io.Field("dialogFrameUnderlay", dialogFrameUnderlay);
        io.Field("dialogFrameOverlay", dialogFrameOverlay);
        io.Field("titleUnderlay", titleUnderlay);
        io.Field("closeButtonIcon", closeButtonIcon);
        io.Field("contentUnderlay", contentUnderlay);
        io.Field("contentOverlay", contentOverlay);
        io.Object("titleFont", titleFont);
        io.Object("titlePanelLayout", titlePanelLayout);
        io.Object("titleTextLayout", titleTextLayout);
        io.Object("closeButtonLayout", closeButtonLayout);
        io.Object("contentPanelLayout", contentPanelLayout);
    }

    // The dialog lays out its frame and panels only with a content panel's layout.
    virtual bool HasContentPanelLayout() const { return contentPanelLayout.isValid; }

    bool closeWhenClickOutsideDialogFrame = false;
    Color fadeColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    BrushId dialogFrameUnderlay;
    BrushId dialogFrameOverlay;
    BrushId titleUnderlay;
    BrushId closeButtonIcon;
    BrushId contentUnderlay;
    BrushId contentOverlay;
    FontRef titleFont;
    WindowLayout titlePanelLayout;
    WindowLayout titleTextLayout;
    WindowLayout closeButtonLayout;
    WindowLayout contentPanelLayout;
};
