#!/usr/bin/env python3
"""Writes the game's sound banks: short tones as 16-bit PCM WAV files under
Data/Sound with the ".fsb" extension the sound definitions name, and the set of
the units' footstep and voice-line definitions (Data/Sound/Unit.sound, listed in
the sound manifest). Run it from anywhere; the output is the same on every run,
and the files are committed."""

import math
import os
import struct
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))
SOUND_FOLDER = os.path.join(HERE, "..", "Data", "Sound")


def envelope(t, length, attack=0.005, release=0.05):
    """A plain attack/release envelope, so no bank clicks at its ends."""
    rise = min(1.0, t / attack) if attack > 0 else 1.0
    fall = min(1.0, (length - t) / release) if release > 0 else 1.0
    return max(0.0, min(rise, fall))


def tone(frequencies, seconds, amplitude=0.4, decay=0.0, attack=0.005, release=0.05):
    frames = int(seconds * RATE)
    samples = []
    for i in range(frames):
        t = i / RATE
        value = sum(math.sin(2.0 * math.pi * f * t) for f in frequencies) / len(frequencies)
        value *= amplitude * envelope(t, seconds, attack, release) * math.exp(-decay * t)
        samples.append(value)
    return samples


def sequence(notes, note_seconds, amplitude=0.35):
    samples = []
    for frequency in notes:
        samples += tone([frequency, frequency * 2.0], note_seconds, amplitude, decay=3.0, release=0.03)
    return samples


def write_bank(name, channels):
    """channels: one list of floats per channel, all of the same length."""
    path = os.path.join(SOUND_FOLDER, name + ".fsb")
    with wave.open(path, "wb") as bank:
        bank.setnchannels(len(channels))
        bank.setsampwidth(2)
        bank.setframerate(RATE)
        frames = bytearray()
        for values in zip(*channels):
            for value in values:
                frames += struct.pack("<h", int(round(max(-1.0, min(1.0, value)) * 32767)))
        bank.writeframes(bytes(frames))


def write_unit_effect_banks():
    """The sounds of what a unit wears by itself: each status as it comes on, a level gained, a
    tower taking aim, and a hero's cast as it gathers and goes off (with a colder twin for Frost)."""
    write_bank("status_stunned", [sequence([1046.5, 1174.7, 1046.5], 0.06, 0.3)])
    write_bank("status_silenced", [tone([392.0, 466.2], 0.25, 0.35, decay=6.0)])
    write_bank("status_rooted", [tone([98.0, 147.0], 0.35, 0.5, decay=8.0)])
    write_bank("status_feared", [sequence([311.1, 277.2, 233.1], 0.1, 0.3)])
    write_bank("status_hasted", [sequence([659.3, 880.0, 1174.7], 0.05, 0.3)])
    write_bank("status_slowed", [sequence([440.0, 349.2, 261.6], 0.09, 0.3)])
    write_bank("status_healing_reduced", [tone([207.7, 220.0], 0.3, 0.35, decay=5.0)])
    write_bank("status_revealed", [tone([1318.5], 0.2, 0.25, decay=10.0)])
    write_bank("tower_target_hero", [sequence([987.8, 987.8], 0.1, 0.45)])
    write_bank("tower_target_other", [tone([740.0], 0.08, 0.2, decay=20.0)])
    write_bank("hero_level_up", [sequence([523.25, 659.25, 783.99, 1046.5], 0.1, 0.4)])
    write_bank("cast_gather", [tone([330.0, 495.0], 0.3, 0.3, attack=0.2, release=0.05)])
    write_bank("cast_release", [tone([220.0, 330.0, 441.0], 0.3, 0.5, decay=10.0)])
    write_bank("cast_release_frost", [tone([1760.0, 2217.5], 0.3, 0.3, decay=10.0)])


def noise_burst(seed, seconds, amplitude, decay, smoothing):
    """A short thud of filtered noise from a fixed-seed generator, so every run writes the same bytes."""
    state = seed
    value = 0.0
    samples = []
    for i in range(int(seconds * RATE)):
        state = (state * 1103515245 + 12345) % 2147483648
        white = state / 1073741824.0 - 1.0
        value += (white - value) * smoothing
        t = i / RATE
        samples.append(value * amplitude * envelope(t, seconds, 0.002, 0.02) * math.exp(-decay * t))
    return samples


# Footsteps: (sound id, bank, noise seed, smoothing); soft ground is duller than stone. "step_dirt"
# sounds where a foot has no sound of the ground's own.
FOOTSTEP_SOUNDS = (
    ("step_dirt", "step_dirt", 11, 0.25),
    ("step_grass", "step_grass", 23, 0.12),
    ("step_path", "step_path", 37, 0.3),
    ("step_stone", "step_stone", 41, 0.6),
    ("step_water", "step_water", 53, 0.08),
)

# The heroes' voice lines: (sound id, bank, notes, type); a hero's own lines are heard by its player
# alone, its death by everyone who sees it.
VOICE_SOUNDS = (
    ("vo_hero_selected", "vo_hero_selected", (392.0, 493.88), "VoiceSolo"),
    ("vo_hero_move", "vo_hero_move", (329.63, 392.0), "VoiceSolo"),
    ("vo_hero_attack", "vo_hero_attack", (293.66, 220.0), "VoiceSolo"),
    ("vo_hero_death", "vo_hero_death", (261.63, 196.0, 146.83), "VoiceGroup"),
    ("vo_hero_quest_started", "vo_hero_quest_started", (392.0, 523.25), "VoiceSolo"),
    ("vo_hero_quest_expired", "vo_hero_quest_expired", (349.23, 349.23), "VoiceSolo"),
    ("vo_hero_quest_failed", "vo_hero_quest_failed", (311.13, 261.63), "VoiceSolo"),
    ("vo_hero_quest_succeeded", "vo_hero_quest_succeeded", (392.0, 493.88, 587.33), "VoiceSolo"),
    ("vo_hero_no_mana", "vo_hero_no_mana", (246.94, 246.94), "VoiceSolo"),
    ("vo_hero_cooldown", "vo_hero_cooldown", (220.0, 233.08), "VoiceSolo"),
)


def sound_def_lines(sound_id, sound_type, start_volume, max_instances, is3d, fade, banks):
    lines = ["soundDef",
             '\tid "%s"' % sound_id,
             '\ttype "%s"' % sound_type,
             "\tstartVolume %s" % start_volume,
             "\tmaxInstances %d" % max_instances,
             "\tminRestartTime 0.0",
             "\tis3d %s" % ("true" if is3d else "false")]
    if is3d:
        lines += ["\tstartFadeDistance %s" % fade[0], "\tstopFadeDistance %s" % fade[1]]
    lines += ["\tfileNameCount %d" % len(banks)] + ['\tfileName "%s"' % bank for bank in banks]
    return lines


def write_unit_sounds():
    """The footstep and voice-line banks, their definitions and the set's place in the manifest."""
    for _, bank, seed, smoothing in FOOTSTEP_SOUNDS:
        write_bank(bank, [noise_burst(seed, 0.09, 0.5, 30.0, smoothing)])
    for _, bank, notes, _ in VOICE_SOUNDS:
        write_bank(bank, [sequence(list(notes), 0.14, 0.4)])
    lines = ["\ufeffTXT", "versionNumber 0",
             "soundDefCount %d" % (len(FOOTSTEP_SOUNDS) + len(VOICE_SOUNDS))]
    for sound_id, bank, _, _ in FOOTSTEP_SOUNDS:
        lines += sound_def_lines(sound_id, "Effect", "0.5", 16, True, ("3.0", "40.0"), [bank])
    for sound_id, bank, _, sound_type in VOICE_SOUNDS:
        is3d = sound_type == "VoiceGroup"
        lines += sound_def_lines(sound_id, sound_type, "1.0", 4, is3d, ("5.0", "60.0"), [bank])
    with open(os.path.join(SOUND_FOLDER, "Unit.sound"), "wb") as file:
        file.write(("\r\n".join(lines) + "\r\n").encode("utf-8"))
    add_to_manifest("Unit")


# The major alerts' sounds (Data/Sound/MajorAlert.sound): (sound id, type, notes, seconds a note).
# The interface's stings tell the side: rising for the viewer's side, falling for the other; the
# announcer's lines (type "Chronicler") are one short phrase an alert, heard by every viewer alike.
MAJOR_ALERT_STINGS = (
    ("major_alert_announce", (523.25, 659.25, 783.99), 0.1),
    ("major_alert_kill_friendly", (587.33, 739.99, 880.0), 0.09),
    ("major_alert_kill_enemy", (440.0, 349.23, 293.66), 0.09),
    ("major_alert_structure_friendly", (392.0, 587.33), 0.14),
    ("major_alert_structure_enemy", (392.0, 261.63), 0.14),
    ("major_alert_quest_started", (659.25, 880.0, 1046.5), 0.08),
    ("major_alert_quest_success", (523.25, 659.25, 783.99, 1046.5), 0.09),
    ("major_alert_quest_expired", (659.25, 587.33), 0.14),
    ("major_alert_quest_failure", (392.0, 369.99, 311.13), 0.12),
)
MAJOR_ALERT_LINES = (
    ("vo_announcer_first_blood", (220.0, 329.63, 440.0), 0.16),
    ("vo_announcer_kill", (246.94, 329.63), 0.16),
    ("vo_announcer_multi_kill_2", (261.63, 329.63), 0.13),
    ("vo_announcer_multi_kill_3", (261.63, 329.63, 392.0), 0.13),
    ("vo_announcer_multi_kill_4", (261.63, 329.63, 392.0, 493.88), 0.13),
    ("vo_announcer_multi_kill_5", (261.63, 329.63, 392.0, 493.88, 587.33), 0.13),
    ("vo_announcer_ace", (293.66, 440.0, 587.33, 440.0), 0.15),
    ("vo_announcer_streak_3", (196.0, 246.94, 293.66), 0.14),
    ("vo_announcer_streak_4", (196.0, 246.94, 293.66, 369.99), 0.14),
    ("vo_announcer_streak_5", (207.65, 261.63, 311.13, 415.3), 0.14),
    ("vo_announcer_streak_6", (220.0, 277.18, 329.63, 440.0), 0.14),
    ("vo_announcer_streak_7", (233.08, 293.66, 349.23, 466.16, 587.33), 0.14),
    ("vo_announcer_tower", (174.61, 220.0, 174.61), 0.16),
    ("vo_announcer_inhibitor", (155.56, 196.0, 155.56), 0.16),
    ("vo_announcer_inhibitor_restored", (155.56, 196.0, 233.08), 0.16),
    ("vo_announcer_quest_started", (261.63, 392.0), 0.16),
    ("vo_announcer_quest_success", (261.63, 329.63, 392.0, 523.25), 0.14),
    ("vo_announcer_quest_expired", (293.66, 293.66), 0.18),
    ("vo_announcer_quest_failure", (293.66, 246.94, 196.0), 0.16),
)


def write_major_alert_sounds():
    """The major alerts' stings and announcer lines, their set and its place in the manifest."""
    for sound_id, notes, note_seconds in MAJOR_ALERT_STINGS:
        write_bank(sound_id, [sequence(list(notes), note_seconds, 0.4)])
    # A voice's phrase: the notes under a slow vibrato, softer than the stings.
    for sound_id, notes, note_seconds in MAJOR_ALERT_LINES:
        samples = sequence(list(notes), note_seconds, 0.35)
        write_bank(sound_id, [[v * (0.85 + 0.15 * math.sin(2.0 * math.pi * 5.0 * i / RATE))
                               for i, v in enumerate(samples)]])
    lines = ["\ufeffTXT", "versionNumber 0", "soundDefCount %d" % (len(MAJOR_ALERT_STINGS) + len(MAJOR_ALERT_LINES))]
    for sound_id, _, _ in MAJOR_ALERT_STINGS:
        lines += sound_def_lines(sound_id, "UserInterface", "0.8", 2, False, None, [sound_id])
    for sound_id, _, _ in MAJOR_ALERT_LINES:
        lines += sound_def_lines(sound_id, "Chronicler", "1.0", 1, False, None, [sound_id])
    with open(os.path.join(SOUND_FOLDER, "MajorAlert.sound"), "wb") as file:
        file.write(("\r\n".join(lines) + "\r\n").encode("utf-8"))
    add_to_manifest("MajorAlert")


def add_to_manifest(set_name):
    """Lists the sound set in the manifest after the others, once, and counts the items anew."""
    manifest_path = os.path.join(SOUND_FOLDER, "_SoundManifest.soundManifest")
    with open(manifest_path, "rb") as file:
        manifest = file.read().decode("utf-8").split("\r\n")
    if 'manifestItem "%s"' % set_name not in manifest:
        last = max(i for i, line in enumerate(manifest) if line.startswith("manifestItem "))
        manifest.insert(last + 1, 'manifestItem "%s"' % set_name)
    count = sum(1 for line in manifest if line.startswith("manifestItem "))
    manifest = ["manifestItemCount %d" % count if line.startswith("manifestItemCount ") else line
                for line in manifest]
    with open(manifest_path, "wb") as file:
        file.write("\r\n".join(manifest).encode("utf-8"))


# The shop's interface sounds: (sound id, max instances, min restart time); their banks are written
# in main.
SHOP_SOUNDS = (
    ("shop_purchase", 2, "0.05"),
    ("shop_sell", 2, "0.05"),
)


def write_shop_sound_defs():
    """Replaces or appends the shop's sound definitions in Interface.sound beside the other interface
    sounds and counts the definitions anew."""
    path = os.path.join(SOUND_FOLDER, "Interface.sound")
    with open(path, "rb") as file:
        lines = file.read().decode("utf-8").split("\r\n")
    trailing = lines[-1] == ""
    if trailing:
        lines.pop()
    for sound_id, max_instances, restart in SHOP_SOUNDS:
        block = sound_def_lines(sound_id, "UserInterface", "0.8", max_instances, False, None, [sound_id])
        block[5] = "\tminRestartTime %s" % restart
        start = next((i - 1 for i, line in enumerate(lines) if line == '\tid "%s"' % sound_id), None)
        if start is None:
            lines += block
        else:
            end = start + 1
            while end < len(lines) and lines[end].startswith("\t"):
                end += 1
            lines[start:end] = block
    count = sum(1 for line in lines if line == "soundDef")
    lines = ["soundDefCount %d" % count if line.startswith("soundDefCount ") else line for line in lines]
    with open(path, "wb") as file:
        file.write(("\r\n".join(lines) + ("\r\n" if trailing else "")).encode("utf-8"))


# The HUD's own sounds: the surrender vote window's short rising tone as it shows.
HUD_SOUND_SET = "Hud"
SURRENDER_VOTE_SOUND = "hud_surrender_vote"


def write_hud_sounds():
    write_bank(SURRENDER_VOTE_SOUND, [sequence([587.33, 880.0], 0.11, 0.4)])
    lines = ["\ufeffTXT", "versionNumber 0", "soundDefCount 1"]
    lines += sound_def_lines(SURRENDER_VOTE_SOUND, "UserInterface", "0.8", 1, False, None, [SURRENDER_VOTE_SOUND])
    with open(os.path.join(SOUND_FOLDER, HUD_SOUND_SET + ".sound"), "wb") as file:
        file.write(("\r\n".join(lines) + "\r\n").encode("utf-8"))
    add_to_manifest(HUD_SOUND_SET)


def main():
    os.makedirs(SOUND_FOLDER, exist_ok=True)
    write_bank("ui_click", [tone([1800.0], 0.06, 0.5, decay=40.0, release=0.01)])
    write_bank("ui_confirm", [sequence([660.0, 990.0], 0.09, 0.4)])
    write_bank("ember_strike_a", [tone([180.0, 270.0, 361.0], 0.3, 0.6, decay=12.0)])
    write_bank("ember_strike_b", [tone([150.0, 226.0, 299.0], 0.3, 0.6, decay=12.0)])
    # The alerts' start sounds: a falling pair of warning beeps, a rising pair for a capture,
    # a bright chime for a quest objective.
    write_bank("alert_structure", [sequence([880.0, 660.0], 0.12, 0.4)])
    write_bank("alert_capture", [sequence([523.25, 783.99], 0.12, 0.4)])
    write_bank("alert_quest", [sequence([783.99, 1046.5, 1318.5], 0.1, 0.35)])
    # The input feedback's sounds: a low double buzz for a refused action, a soft tick for a changed
    # selection mode.
    write_bank("feedback_refused", [sequence([196.0, 174.61], 0.08, 0.35)])
    write_bank("feedback_mode", [tone([1320.0], 0.05, 0.35, decay=30.0, release=0.01)])
    write_bank("warden_ready", [sequence([440.0, 554.37, 659.25], 0.16, 0.45)])
    # Whole cycles of every partial and of the swell over 2 s, so the loop is seamless.
    wind = tone([110.0, 165.0], 2.0, 0.3, attack=0.0, release=0.0)
    write_bank("wind_hollow", [[v * (0.75 + 0.25 * math.sin(2.0 * math.pi * 0.5 * i / RATE)) for i, v in enumerate(wind)]])
    # A slow arpeggio, the two sides a fifth apart.
    left = sequence([220.0, 261.63, 329.63, 261.63] * 2, 0.375, 0.3)
    right = sequence([329.63, 392.0, 493.88, 392.0] * 2, 0.375, 0.3)
    write_bank("music_lobby", [left, right])
    # The match's track: lower and quicker than the lobby's, in a minor key, also seamless.
    left = sequence([146.83, 174.61, 220.0, 174.61] * 4, 0.25, 0.3)
    right = sequence([220.0, 261.63, 329.63, 261.63] * 4, 0.25, 0.3)
    write_bank("music_match", [left, right])
    # The shop's: a bright rising triad of coins for a purchase, a falling pair for a sale.
    write_bank("shop_purchase", [sequence([1046.5, 1318.5, 1568.0], 0.06, 0.35)])
    write_bank("shop_sell", [sequence([1174.66, 880.0], 0.07, 0.35)])
    write_shop_sound_defs()
    write_unit_effect_banks()
    write_unit_sounds()
    write_major_alert_sounds()
    write_hud_sounds()


if __name__ == "__main__":
    main()
