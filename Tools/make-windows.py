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
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("make_user_interface", os.path.join(HERE, "make-user-interface.py"))
user_interface = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(user_interface)

Section = user_interface.Section
layout = user_interface.layout
write = user_interface.write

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


# Every definition this script writes: its file name in Data/Window and its writer.
WINDOWS = (
    ("DebugOverlayWindow", debug_overlay_window),
)


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "Data")
    for name, writer in WINDOWS:
        section = Section()
        writer(section)
        text = section.text().encode("utf-8")
        write(os.path.join(data, "Window", name + ".window"), text)
        if len(sys.argv) <= 1:
            write(os.path.join(FUZZ_CORPUS, name + ".window"), text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
