#!/usr/bin/env python3
"""Writes the window definitions of the toolkit and the HUD, "Data/Window/<name>.window", each with
its copy in the WindowDefinitions fuzz corpus.

This is the one generator of those files: a window that needs a definition gets a writer function
below and an entry in WINDOWS, never a script of its own. Writers build their text with the
Section of Tools/make-user-interface.py (imported, so the archive form is written in one place) and
may name brushes, fonts, sounds and texts, which the data must hold; the scripts that make those
(make-user-interface.py's brush-set writer and palette, make-textures.py, make-fonts.py, the string
tables) are extended for them. Running it again rewrites every file in place; the output is the
same on every run, and the files are committed.

Usage: Tools/make-windows.py [data folder, default Data; the fuzz corpus is written only for the
default]
"""

import importlib.util
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("make_user_interface", os.path.join(HERE, "make-user-interface.py"))
user_interface = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(user_interface)

_spec = importlib.util.spec_from_file_location("make_unit_ui", os.path.join(HERE, "make-unit-ui.py"))
unit_ui = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(unit_ui)

Section = user_interface.Section
layout = user_interface.layout
filled = user_interface.filled
font = user_interface.font
write = user_interface.write
WHITE = user_interface.WHITE

FUZZ_CORPUS = os.path.join(HERE, "..", "Tests", "Fuzz", "Corpus", "WindowDefinitions")


def debug_overlay_window(s):
    """The debug overlay: the frame across the whole window, the profiling text in its top-left
    corner, the version and the two charts along the left edge and the latencies along the top."""
    layout(s, "layout", (1, 1, 1, 1), (0, 0, 0, 0), (0, 0))
    layout(s, "Frame", (0, 0, 1, 1), (0, 0, 4, 4), (0, 0))
    layout(s, "Profiling", (1, 1, 0, 0), (4, 4, 0, 0), (0, 0))
    layout(s, "Version", (1, 0, 0, 1), (4, 0, 0, 4), (0, 0))
    layout(s, "ClientLatency", (0, 1, 1, 0), (0, 4, 250, 0), (0, 0))
    layout(s, "ServerLatency", (0, 1, 1, 0), (0, 4, 50, 0), (0, 0))
    layout(s, "UpdateHistoryChart", (1, 0, 0, 1), (50, 0, 0, 450), (0, 0))
    layout(s, "ServerStatusChart", (1, 0, 0, 1), (50, 0, 0, 850), (0, 0))
    layout(s, "SoundResources", (1, 0, 0, 1), (0, 0, 0, 0), (0, 0))


# --- The style libraries ----------------------------------------------------------------------------
#
# Each library lists its styles as "style" objects: "id", then every key of the style definition in
# the definition's order (a missing key is a damaged file). A style's values are its kind's defaults
# below with the style's own changes over them. Layouts are written for every part (a part a style
# does not draw takes its widget's whole area); colours are AARRGGBB.

# The brushes the libraries name beyond the front end's, cut from a palette of their own.
SCREEN_BRUSH_SET = "ScreenLibrary"
SCREEN_PALETTE_TEXTURE = "screen_palette"
# The button sounds of the interface's sound set.
HOVER_SOUND = "ui_click"
PRESS_SOUND = "ui_confirm"
# Texts the libraries name, in the order of the string tables' languages.
SCREEN_TEXTS = {
    "ScreenLibrary_ToggleOn": ["On", "An", "Activado", "Activé", "Attivo", "Wł.", "Ligado", "Pornit", "Вкл.", "Увімк."],
    "ScreenLibrary_ToggleOff": ["Off", "Aus", "Desactivado", "Désactivé", "Disattivo", "Wył.", "Desligado", "Oprit",
                                "Выкл.", "Вимк."],
}
FILL = ((1, 1, 1, 1), (0, 0, 0, 0), (0, 0))


def brush(s, label, name):
    s.name(label, name)


def style_keys(s, keys, values):
    """keys: (label, kind) in the definition's order; values: the style's value of each label."""
    for label, kind in keys:
        value = values[label]
        if kind == "brush" or kind == "text" or kind == "sound" or kind == "fontId":
            s.name(label, value)
        elif kind == "layout":
            layout(s, label, *value)
        elif kind == "font":
            font(s, label, *value)
        elif kind == "brushes":
            with s.block(label):
                style_keys(s, LIST_ITEM_KEYS, value)
        else:
            s(label, value)


def library(s, keys, defaults, styles):
    s("styleCount", len(styles))
    for name, changes in styles:
        values = dict(defaults)
        values.update(changes)
        with s.block("style"):
            s.name("id", name)
            style_keys(s, keys, values)


BUTTON_KEYS = [("underlay", "brush"), ("underlayWhenActive", "brush"), ("glowOverlayLayout", "layout"),
               ("glowOverlay", "brush"), ("iconLayout", "layout"), ("textLayout", "layout"),
               ("underlayOffsetWhenPressed", "point"), ("iconOffsetWhenPressed", "point"),
               ("textOffsetWhenPressed", "point"), ("font", "font"), ("textColor", "colour"),
               ("textColorWhenDisabled", "colour"), ("textColorWhenActive", "colour"), ("dropShadowColor", "colour"),
               ("dropShadowColorWhenDisabled", "colour"), ("dropShadowColorWhenActive", "colour"),
               ("hoverSound", "sound"), ("pressedSound", "sound")]
BUTTON_DEFAULTS = {
    "underlay": "", "underlayWhenActive": "", "glowOverlayLayout": FILL, "glowOverlay": "", "iconLayout": FILL,
    "textLayout": FILL, "underlayOffsetWhenPressed": "0, 0", "iconOffsetWhenPressed": "0, 0",
    "textOffsetWhenPressed": "0, 0", "font": (WHITE,), "textColor": WHITE, "textColorWhenDisabled": "ff808080",
    "textColorWhenActive": "ffffe08a", "dropShadowColor": "ff000000", "dropShadowColorWhenDisabled": "ff000000",
    "dropShadowColorWhenActive": "ff000000", "hoverSound": "", "pressedSound": "",
}


def front_end_button(underlay, active):
    """A button over one of the front end's five-state brushes: its caption inset from the edges,
    everything sinking by two pixels while pressed, the interface's click and confirm sounds."""
    return {"underlay": underlay, "underlayWhenActive": active, "textLayout": ((1, 1, 1, 1), (8, 4, 8, 4), (0, 0)),
            "iconLayout": ((1, 0, 0, 0), (6, 0, 0, 0), (24, 24)), "underlayOffsetWhenPressed": "0, 1",
            "iconOffsetWhenPressed": "0, 2", "textOffsetWhenPressed": "0, 2", "hoverSound": HOVER_SOUND,
            "pressedSound": PRESS_SOUND}


def screen_library_button(s):
    """The default button (no brushes, no sounds), the front end's three button looks and the HUD's
    square button, which glows with the quest alert's pulse."""
    hud = front_end_button("FrontEnd_ButtonQuiet", "FrontEnd_Button")
    hud.update({"glowOverlay": "QuestAlertPulse", "glowOverlayLayout": ((1, 1, 1, 1), (-4, -4, -4, -4), (0, 0)),
                "iconLayout": ((1, 1, 1, 1), (3, 3, 3, 3), (0, 0))})
    library(s, BUTTON_KEYS, BUTTON_DEFAULTS, [
        ("Default", {}),
        ("FrontEnd_Button", front_end_button("FrontEnd_Button", "FrontEnd_Tab")),
        ("FrontEnd_ButtonQuiet", front_end_button("FrontEnd_ButtonQuiet", "FrontEnd_Button")),
        ("FrontEnd_Tab", front_end_button("FrontEnd_Tab", "FrontEnd_Button")),
        ("Hud_Button", hud),
    ])


def screen_library_check_box(s):
    """The default check box: its icon at the left, its text beside it."""
    library(s, [("iconWhenChecked", "brush"), ("iconWhenUnchecked", "brush"), ("iconLayout", "layout"),
                ("textLayout", "layout"), ("textFont", "font")],
            {"iconWhenChecked": "", "iconWhenUnchecked": "", "iconLayout": ((1, 0, 0, 0), (0, 0, 0, 0), (20, 20)),
             "textLayout": ((1, 1, 1, 1), (26, 0, 0, 0), (0, 0)), "textFont": (WHITE, "Left")},
            [("Default", {})])


def screen_library_combo_box(s):
    """The default combo box."""
    library(s, [("itemTextFont", "font"), ("itemTextColorWhenHeader", "colour"),
                ("itemTextColorWhenListBox", "colour"), ("itemTextColorWhenListBoxSelected", "colour"),
                ("scrollBarWidth", "int"), ("itemSpacing", "int"), ("arrowIconWidth", "int"),
                ("listBoxMaxHeight", "int"), ("hasIcon", "bool"), ("iconLayout", "layout"),
                ("itemTextLeftMargin", "int"), ("underlay", "brush"), ("arrowIcon", "brush"),
                ("listBoxUnderlay", "brush"), ("scrollBarUnderlay", "brush"), ("scrollBarThumbUnderlay", "brush"),
                ("scrollBarThumbIcon", "brush"), ("activeListBoxItemUnderlay", "brush"),
                ("inactiveListBoxItemUnderlay", "brush")],
            {"itemTextFont": (WHITE, "Left"), "itemTextColorWhenHeader": WHITE, "itemTextColorWhenListBox": WHITE,
             "itemTextColorWhenListBoxSelected": "ffffe08a", "scrollBarWidth": 12, "itemSpacing": 2,
             "arrowIconWidth": 20, "listBoxMaxHeight": 240, "hasIcon": "false", "iconLayout": FILL,
             "itemTextLeftMargin": 6, "underlay": "FrontEnd_ButtonQuiet", "arrowIcon": "",
             "listBoxUnderlay": "ScreenDialog_ContentBackdrop", "scrollBarUnderlay": "", "scrollBarThumbUnderlay": "",
             "scrollBarThumbIcon": "", "activeListBoxItemUnderlay": "FrontEnd_Button",
             "inactiveListBoxItemUnderlay": ""},
            [("Default", {})])


def screen_library_label(s):
    """The default label and the HUD's texts: titles, values and small print."""
    keys = [("font", "font"), ("textColorWhenDisabled", "colour")]
    defaults = {"font": (WHITE, "Left"), "textColorWhenDisabled": "ff808080"}
    library(s, keys, defaults, [
        ("Default", {}),
        ("Hud_Title", {"font": ("ffffe08a", "Center")}),
        ("Hud_Value", {"font": (WHITE, "Center")}),
        ("Hud_Small", {"font": ("ffc8c8c8", "Left")}),
        ("Hud_Timer", {"font": (WHITE, "Center")}),
    ])


LIST_ITEM_KEYS = [("underlay", "brush"), ("selectedUnderlay", "brush"), ("overlay", "brush"),
                  ("selectedOverlay", "brush")]
LIST_ITEMS = {"underlay": "", "selectedUnderlay": "FrontEnd_Button", "overlay": "", "selectedOverlay": ""}


def screen_library_list_box(s):
    """The default list box."""
    library(s, [("underlay", "brush"), ("overlay", "brush"), ("font", "font"), ("firstItemBrushes", "brushes"),
                ("middleItemBrushes", "brushes"), ("lastItemBrushes", "brushes"), ("scrollBarWidth", "int"),
                ("scrollBarMinThumbHeight", "int"), ("scrollBarThumbIconHeight", "int"),
                ("scrollBarUnderlay", "brush"), ("scrollBarThumbUnderlay", "brush"), ("scrollBarThumbIcon", "brush"),
                ("itemHeightBuffer", "int"), ("itemContainerMargins", "margins")],
            {"underlay": "ScreenDialog_ContentBackdrop", "overlay": "", "font": (WHITE, "Left"),
             "firstItemBrushes": LIST_ITEMS, "middleItemBrushes": LIST_ITEMS, "lastItemBrushes": LIST_ITEMS,
             "scrollBarWidth": 12, "scrollBarMinThumbHeight": 16, "scrollBarThumbIconHeight": 8,
             "scrollBarUnderlay": "", "scrollBarThumbUnderlay": "", "scrollBarThumbIcon": "", "itemHeightBuffer": 4,
             "itemContainerMargins": "4, 4, 4, 4"},
            [("Default", {})])


def screen_library_modal_dialog(s):
    """The default dialog: a dark frame over a faded screen, its title along the top, the close
    button in the top-right corner and the content below the title; a click outside closes it."""
    library(s, [("closeWhenClickOutsideDialogFrame", "bool"), ("fadeColor", "colour"),
                ("dialogFrameUnderlay", "brush"), ("dialogFrameOverlay", "brush"), ("titleUnderlay", "brush"),
                ("closeButtonIcon", "brush"), ("contentUnderlay", "brush"), ("contentOverlay", "brush"),
                ("titleFont", "font"), ("titlePanelLayout", "layout"), ("titleTextLayout", "layout"),
                ("closeButtonLayout", "layout"), ("contentPanelLayout", "layout")],
            {"closeWhenClickOutsideDialogFrame": "true", "fadeColor": "a0000000",
             "dialogFrameUnderlay": "ScreenDialog_FrameUnderlay", "dialogFrameOverlay": "ScreenDialog_FrameOutline",
             "titleUnderlay": "ScreenDialog_TitleUnderlay", "closeButtonIcon": "ScreenDialog_CloseIcon",
             "contentUnderlay": "ScreenDialog_ContentBackdrop", "contentOverlay": "", "titleFont": ("ffffe08a",),
             "titlePanelLayout": ((1, 1, 1, 0), (0, 0, 0, 0), (0, 36)),
             "titleTextLayout": ((1, 1, 1, 1), (12, 0, 40, 0), (0, 0)),
             "closeButtonLayout": ((0, 1, 1, 0), (0, 6, 6, 0), (24, 24)),
             "contentPanelLayout": ((1, 1, 1, 1), (8, 44, 8, 8), (0, 0))},
            [("Default", {})])


def screen_library_slider(s):
    """The default slider."""
    library(s, [("labelFont", "font"), ("textEntryMagin", "int"), ("underlay", "brush"), ("thumbWidth", "int"),
                ("thumbUnderlay", "brush"), ("thumbIcon", "brush")],
            {"labelFont": (WHITE, "Left"), "textEntryMagin": 8, "underlay": "ScreenDialog_ContentBackdrop",
             "thumbWidth": 12, "thumbUnderlay": "FrontEnd_Button", "thumbIcon": ""},
            [("Default", {})])


def screen_library_text_entry(s):
    """The default text entry."""
    library(s, [("underlay", "brush"), ("overlay", "brush"), ("font", "fontId"),
                ("selectionAreaFillColor", "colour"), ("selectionAreaBorderColor", "colour"),
                ("textMargins", "margins"), ("textColorWhenNotSelected", "colour"),
                ("textColorWhenSelected", "colour"), ("hintTextColorWhenNotFocused", "colour"),
                ("hintTextColorWhenFocused", "colour"), ("textColorWhenDisabled", "colour"),
                ("caretBlinkTime", "float"), ("caretWidth", "int"), ("caretColorA", "colour"),
                ("caretColorB", "colour")],
            {"underlay": "ScreenDialog_ContentBackdrop", "overlay": "", "font": user_interface.FONT,
             "selectionAreaFillColor": "80406090", "selectionAreaBorderColor": "ff6080c0", "textMargins": "6, 4, 6, 4",
             "textColorWhenNotSelected": WHITE, "textColorWhenSelected": WHITE,
             "hintTextColorWhenNotFocused": "ff808080", "hintTextColorWhenFocused": "ffa0a0a0",
             "textColorWhenDisabled": "ff808080", "caretBlinkTime": "0.5", "caretWidth": 1, "caretColorA": WHITE,
             "caretColorB": "00ffffff"},
            [("Default", {})])


def screen_library_toggle_box(s):
    """The default toggle box, "On" and "Off" in every language."""
    library(s, [("onIcon", "brush"), ("offIcon", "brush"), ("sliderIcon", "brush"), ("sliderWidth", "int"),
                ("underlaySizeAdjust", "size"), ("font", "font"), ("textColorWhenDisabled", "colour"),
                ("textColorWhenOn", "colour"), ("textColorWhenOff", "colour"), ("textWhenOn", "text"),
                ("textWhenOff", "text"), ("isAnimated", "bool"), ("animationTime", "float"), ("labelFont", "font")],
            {"onIcon": "FrontEnd_Button", "offIcon": "FrontEnd_ButtonQuiet", "sliderIcon": "FrontEnd_Tab",
             "sliderWidth": 24, "underlaySizeAdjust": "0, 0", "font": (WHITE,), "textColorWhenDisabled": "ff808080",
             "textColorWhenOn": WHITE, "textColorWhenOff": "ffc8c8c8", "textWhenOn": "ScreenLibrary_ToggleOn",
             "textWhenOff": "ScreenLibrary_ToggleOff", "isAnimated": "true", "animationTime": "0.15",
             "labelFont": (WHITE, "Left")},
            [("Default", {})])


def screen_library_grid_box(s):
    """The default grid box: rows of six 64-pixel cells."""
    library(s, [("maxItemsPerRow", "int"), ("itemTopLeftOffset", "point"), ("itemSize", "size"),
                ("itemStride", "int"), ("rowHeight", "int"), ("scrollBarWidth", "int"),
                ("scrollBarMinThumbHeight", "int"), ("scrollBarThumbIconHeight", "int"),
                ("scrollBarUnderlay", "brush"), ("scrollBarThumbUnderlay", "brush"), ("scrollBarThumbIcon", "brush"),
                ("itemContainerMargins", "margins")],
            {"maxItemsPerRow": 6, "itemTopLeftOffset": "0, 0", "itemSize": "64, 64", "itemStride": 68,
             "rowHeight": 68, "scrollBarWidth": 12, "scrollBarMinThumbHeight": 16, "scrollBarThumbIconHeight": 8,
             "scrollBarUnderlay": "", "scrollBarThumbUnderlay": "", "scrollBarThumbIcon": "",
             "itemContainerMargins": "4, 4, 4, 4"},
            [("Default", {})])


def screen_brushes(texts):
    """The "ScreenDialog_" brushes the written libraries name, in the order of first use."""
    names = []
    for text in texts:
        for name in re.findall(r'"(ScreenDialog_[A-Za-z]*)"', text):
            if name not in names:
                names.append(name)
    return names


def write_screen_brushes(data, texts):
    brushes = screen_brushes(texts)
    colours = []
    for name in brushes:
        if user_interface.colour_of(name) not in colours:
            colours.append(user_interface.colour_of(name))
    textures = user_interface.textures
    write(os.path.join(data, "Texture", SCREEN_PALETTE_TEXTURE + ".tga"),
          textures.tga_bytes(user_interface.palette(colours), 32, True, True))
    write(os.path.join(data, "Brush", SCREEN_BRUSH_SET + ".brush"),
          user_interface.brush_file(brushes, colours, SCREEN_PALETTE_TEXTURE))
    manifest = os.path.join(data, "Brush", "_BrushManifest.brushManifest")
    write(manifest, user_interface.manifest(user_interface.with_manifest_item(manifest, SCREEN_BRUSH_SET)))


def write_screen_texts(data):
    for values in SCREEN_TEXTS.values():
        assert len(values) == len(user_interface.LANGUAGES), values[0]
    for index, language in enumerate(user_interface.LANGUAGES):
        unit_ui.write_strings(os.path.join(data, "String", language + ".string"),
                              {string_id: values[index] for string_id, values in SCREEN_TEXTS.items()})


# Every definition this script writes: its file name in Data/Window and its writer.
WINDOWS = (
    ("DebugOverlayWindow", debug_overlay_window),
    ("ScreenLibrary-Button", screen_library_button),
    ("ScreenLibrary-CheckBox", screen_library_check_box),
    ("ScreenLibrary-ComboBox", screen_library_combo_box),
    ("ScreenLibrary-Label", screen_library_label),
    ("ScreenLibrary-ListBox", screen_library_list_box),
    ("ScreenLibrary-ModalDialog", screen_library_modal_dialog),
    ("ScreenLibrary-Slider", screen_library_slider),
    ("ScreenLibrary-TextEntry", screen_library_text_entry),
    ("ScreenLibrary-ToggleBox", screen_library_toggle_box),
    ("ScreenLibrary-GridBox", screen_library_grid_box),
)


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "Data")
    texts = []
    for name, writer in WINDOWS:
        section = Section()
        writer(section)
        texts.append(section.text())
        text = texts[-1].encode("utf-8")
        write(os.path.join(data, "Window", name + ".window"), text)
        if len(sys.argv) <= 1:
            write(os.path.join(FUZZ_CORPUS, name + ".window"), text)
    write_screen_brushes(data, texts)
    write_screen_texts(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
