#!/usr/bin/env python3
"""Writes the "userInterface" section of the world constants ("Data/WorldConst/userInterface.worldConst",
every label of it, and its copy in the WorldConstants fuzz corpus) and what it names, so that every
brush, brush animation and texture it refers to is found when the program starts and draws:

- "Data/Brush/UserInterface.brush" (listed in the brush manifest): one brush for every brush name
  of the section, each a cell of the palette texture "hud_palette.tga" in the colour its name
  suggests (team, resource, part of a bar, kind of icon);
- the section's brush animations in "Data/BrushAnimation" (listed in its manifest), pulses over the
  alert sheets the texture script makes;
- the textures it names directly: the billboards, the ping decal and the cooldown sweeps.

The names are read back from the written section by the labels that hold them, so a name added to
the section below gets its brush on the next run. Texts (StringId), fonts, sounds and effects the
section names are checked against the data, every text in each of the ten string tables, and
reported when missing, as is a string table whose "stringCount" is not its number of texts; the
run then fails. Run it from anywhere, before or after make-textures.py (which keeps the animations
this script lists in the manifest); the output is the same on every run, and the files are
committed.

Usage: Tools/make-user-interface.py [data folder, default Data; the fuzz corpus is written only
for the default]
"""

import importlib.util
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FUZZ_CORPUS = os.path.join(HERE, "..", "Tests", "Fuzz", "Corpus", "WorldConstants", "shipped-userInterface")
# The WorldConstants fuzz target reads the world constants' section whose index its first byte gives.
USER_INTERFACE_SECTION_INDEX = 7

_spec = importlib.util.spec_from_file_location("make_textures", os.path.join(HERE, "make-textures.py"))
textures = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(textures)

LANGUAGES = ["en", "de", "es", "fr", "it", "pl", "pt", "ro", "ru", "uk"]

# Labels whose quoted value is a brush name, a brush animation name, a texture name; the labels of
# name tables whose values are texts; the labels naming fonts, sounds and effects.
BRUSH_LABELS = {
    "underlay", "endCap", "barMissingOverlay", "overlay", "icon", "pipIcon", "pipUnderlay", "smallIcon",
    "nameUnderlay", "warningLevelOverlay", "barRemainingBrush", "laggedBarBrush", "lostBarBrush",
    "targetHeroIcon", "activePlayerUnderlay", "alliedPlayerUnderlay", "enemyPlayerUnderlay",
    "activePlayerUnderlayOutline", "alliedPlayerUnderlayOutline", "enemyPlayerUnderlayOutline",
    "questMiniMapFriendlyHeroGlow", "questMiniMapEnemyHeroGlow", "dragConsumableItemSlotUnderlay",
    "dragNormalItemSlotUnderlay", "emptyGlyphSlotOverlay", "disabledByScriptGlyphSlotOverlay",
    "emptyHeroGearSlotIcon",
}
BRUSH_LABEL_SUFFIXES = ("MiniMapPortraitUnderlay",)
# The sections whose entries (keyed by an enumeration's names) are brushes.
BRUSH_SECTIONS = {"outlineUnderlays"}
ANIMATION_LABELS = {
    "activeIcon", "passiveIcon", "animation", "scalingAnimation", "startUpIconAnimation", "endIconAnimation",
    "activeUserAndChattingIconAnimation", "blockedUserAndChattingIconAnimation",
    "unblockedUserAndChattingIconAnimation", "animatedOverlay", "miniMapAnimation",
    "scalingMiniMapAnimation",
}
TEXTURE_LABELS = {"decalTexture", "overlayTextureFileName"}
TEXTURE_SECTIONS = {"textureNames"}
FONT_LABELS = {"fontId", "playerNameFont", "levelFont"}
SOUND_LABELS = {"startSound", "sound"}
EFFECT_LABEL_SUFFIX = "Effect"
# Labels whose quoted values are enumeration names, not names of data.
ENUM_LABELS = {
    "align", "multiLine", "category", "chatDisplayBehaviour", "orientation", "pathType", "type",
    "valueFloatFormat", "unitDialogType", "mode", "billboardType", "textType",
}

# Colours of the palette, by the first word of a name that picks one (checked in this order).
COLOUR_WORDS = [
    ("Owned", (70, 220, 70)),
    ("FriendlyPlayer", (60, 140, 255)),
    ("FriendlyNonPlayer", (80, 160, 224)),
    ("EnemyPlayer", (220, 50, 50)),
    ("EnemyNonPlayer", (208, 64, 64)),
    ("Neutral", (230, 200, 80)),
    ("MagicShield", (160, 112, 255)),
    ("Shield", (230, 230, 230)),
    ("Lagged", (232, 210, 122)),
    ("Missing", (40, 40, 44)),
    ("Lost", (40, 40, 44)),
    ("EndCap", (250, 250, 250)),
    ("Backdrop", (16, 16, 16)),
    ("Underlay", (24, 24, 28)),
    ("Outline", (200, 200, 200)),
    ("Mana", (60, 120, 255)),
    ("Rage", (224, 64, 32)),
    ("Energy", (255, 208, 48)),
    ("Lifetime", (180, 180, 180)),
    ("Capture", (255, 160, 40)),
    ("Progress", (120, 200, 255)),
    ("Active", (70, 220, 70)),
    ("Allied", (60, 140, 255)),
    ("Friendly", (60, 140, 255)),
    ("Enemy", (220, 50, 50)),
    ("Warning", (255, 120, 40)),
    ("Glow", (250, 220, 90)),
    ("Stat", (200, 190, 160)),
    ("Pip", (250, 220, 90)),
]
PLAIN_COLOUR = (255, 255, 255)
# The palette: 8 x 8 cells of 8 x 8 pixels; a brush takes the middle 4 x 4 of its cell, so that
# stretching never samples a neighbour.
PALETTE_TEXTURE = "hud_palette"
PALETTE_CELL = 8
PALETTE_COLUMNS = 8

# A brush animation pulses over one of the alert sheets, by the first word of its name that picks one.
ANIMATION_SHEETS = [
    ("Voice", "alert_capture"),
    ("Enemy", "alert_structure"),
    ("Ping", "alert_quest"),
    ("", "alert_quest"),
]
ANIMATION_FRAMES_PER_SECOND = 12


# --- The section ---------------------------------------------------------------------------------

# Relations of a unit to the local player, in the order of their names.
TEAM_TYPES = ["Owned", "FriendlyPlayer", "FriendlyNonPlayer", "EnemyPlayer", "EnemyNonPlayer", "Neutral"]
RELATIONS = ["activePlayerHero", "activePlayerMinion", "friendlyPlayerHero", "friendlyPlayerMinion",
             "friendlyWaveMinion", "friendlyStaticUnit", "enemyPlayerHero", "enemyPlayerMinion", "enemyWaveMinion",
             "enemyStaticUnit", "noTeamUnit"]
RESOURCES = ["Mana", "Health", "Rage", "Energy"]
RESOURCE_COLOURS = {"Mana": ("ff3c78ff", "ff9cc0ff"), "Health": ("ff3cc83c", "ffe8d27a"),
                    "Rage": ("ffe04020", "fff0a080"), "Energy": ("ffffd030", "fffff0a0")}
# By relation, in the order of RELATIONS.
RELATION_COLOURS = {
    "healthBarUnitColors": "ff3cdc3c ff30b030 ff3c8cff ff3078d0 ff50a0e0 ff4070b0 ffdc3232 ffc02828 ffd04040 ffa03030 "
                           "ffc8c8c8",
    "miniMapUnitColors": "ffffffff ff40e040 ff40a0ff ff3080d0 ff60b0f0 ff3060c0 ffff4040 ffd03030 ffe05050 ffb02020 "
                         "ffd0d0a0",
    "underCursorUnitColors": "ff80ff80 ff60e060 ff80c0ff ff60a0e0 ff70b0f0 ff5090d0 ffff6060 ffe05050 ffff7070 "
                             "ffd04040 ffffff80",
    "selectedBillboardUnitColors": "ff40ff40 ff30d030 ff40a0ff ff3080e0 ff50b0ff ff4080c0 ffff4040 ffe03030 ffff5050 "
                                   "ffc03030 ffffe040",
    "bandBoxedBillboardUnitColors": "a040ff40 a030d030 a040a0ff a03080e0 a050b0ff a04080c0 a0ff4040 a0e03030 a0ff5050 "
                                    "a0c03030 a0ffe040",
}
FONT = "Interface_Heading"
WHITE = "ffffffff"
BLACK = "ff000000"


class Section:
    """The section's lines, each label at its depth below the one that holds it."""

    def __init__(self):
        self.lines = []
        self.depth = 0

    def __call__(self, label, value=None):
        self.lines.append("\t" * self.depth + (label if value is None else "%s %s" % (label, value)))

    def name(self, label, name):
        self(label, '"%s"' % name)

    def block(self, label):
        section = self

        class Block:
            def __enter__(self):
                section(label)
                section.depth += 1

            def __exit__(self, *_):
                section.depth -= 1
        return Block()

    def text(self):
        return "\ufeffTXT\r\nversionNumber 0\r\n" + "".join(line + "\r\n" for line in self.lines)


def layout(s, label, anchors, margins, size):
    with s.block(label):
        s("anchors", "%d, %d, %d, %d" % anchors)
        s("margins", "%d, %d, %d, %d" % margins)
        s("size", "%d, %d" % size)


def filled(s, label, margins=(0, 0, 0, 0)):
    """A layout that fills its area, inset by margins."""
    layout(s, label, (1, 1, 1, 1), margins, (0, 0))


def ability_level_pips(s, inset):
    """A pip bar in the ability level look: its pips inset and apart by inset pixels."""
    filled(s, "underlayLayout")
    filled(s, "pipsLayout", (inset, inset, inset, inset))
    filled(s, "overlayLayout")
    s("pipSpacing", inset)
    s.name("underlay", "Hud_AbilityLevel_Underlay")
    s.name("pipUnderlay", "Hud_AbilityLevel_PipUnderlay")
    s.name("pipIcon", "Hud_AbilityLevel_Pip")
    s.name("overlay", "")


def font(s, label, text_colour=WHITE, align="Center", multi_line="Disabled"):
    with s.block(label):
        s.name("fontId", FONT)
        with s.block("fontStyle"):
            s("textDefaultColor", text_colour)
            s("dropShadowDefaultColor", BLACK)
            s("outerGlowDefaultColor", BLACK)
            s.name("align", align)
            s.name("multiLine", multi_line)
            s("isClipped", "false")


def by_team(s, label, value_of):
    with s.block(label):
        for team in TEAM_TYPES:
            s(team, value_of(team))


def bar_brushes(s, label, underlay):
    with s.block(label):
        s.name("underlay", underlay)
        s.name("animatedOverlay", "")
        s.name("endCap", underlay + "_EndCap")


def composite_bar(s, label, bar, team_fill=False, team_lagged=False, lagged_and_bonus=True, text=False,
                  pips=False):
    """The bar "Hud_UnitBar_<bar>": its fill by relation or one for all, its shields and lagging part,
    its missing part, a value text and health pips as asked."""
    prefix = "Hud_UnitBar_" + bar
    with s.block(label):
        filled(s, "barLayout", (1, 1, 1, 1))
        s("endCapWidth", 2)
        s("endCapOffset", 0)
        s("barMissingOffset", 0)
        s.name("underlay", prefix + "_Underlay")
        s("hasTeamBrushes", "true" if team_fill else "false")
        if team_fill:
            with s.block("teamBarBrushes"):
                for team in TEAM_TYPES:
                    bar_brushes(s, team, "%s_%s" % (prefix, team))
        else:
            bar_brushes(s, "barBrushes", prefix + "_Fill")
        s("hasLaggedAndBonusBrushes", "true" if lagged_and_bonus else "false")
        if lagged_and_bonus:
            bar_brushes(s, "primaryBonusBrushes", prefix + "_Shield")
            bar_brushes(s, "secondaryBonusBrushes", prefix + "_MagicShield")
            if team_lagged:
                with s.block("teamLaggedBrushes"):
                    for team in TEAM_TYPES:
                        bar_brushes(s, team, prefix + "_Lagged")
            else:
                bar_brushes(s, "laggedBrushes", prefix + "_Lagged")
        s("hasDesiredExpenditureBrushes", "false")
        s.name("barMissingOverlay", prefix + "_Missing")
        s.name("overlay", "")
        s("hasText", "true" if text else "false")
        if text:
            with s.block("textFormats"):
                s.name("Value", "Bar_Text_Value")
                s.name("ValueAndMax", "Bar_Text_ValueAndMax")
            filled(s, "textLayout")
            font(s, "textFont")
            by_team(s, "textColors", lambda team: WHITE)
            by_team(s, "textDropShadowColors", lambda team: BLACK)
        s("hasRestoreRateText", "false")
        s("hasPipDivisions", "true" if pips else "false")
        if pips:
            with s.block("pipDivisionData"):
                s("anchorToBottom", "true")
                s("minorPipStride", "100.0")
                s("minorPipHeightRatio", "0.5")
                s("majorPipInterval", 10)
                s("lineWidth", "1.0")
                by_team(s, "minorColors", lambda team: "c0000000")
                by_team(s, "majorColors", lambda team: BLACK)


def cooldown_overlay(s, label, texture, has_text):
    with s.block(label):
        filled(s, "overlayLayout")
        s.name("overlayTextureFileName", texture)
        s("overlayColor", "b0000000")
        s("hasText", "true" if has_text else "false")
        if has_text:
            with s.block("textFormats"):
                s.name("Value", "Hud_Cooldown_Value")
                s.name("Percentage", "Hud_Cooldown_Percentage")
            filled(s, "textLayout")
            font(s, "textFont")


def hero_overlay(s):
    """The hero overlay's three sets (no, one and two resource bars under the health bar)."""
    top_left = (0, 1, 0, 0)
    with s.block("mainViewHeroOverlay"):
        s("specificOverlayDataCount", 3)
        for resource_count in range(3):
            extra = 8 * resource_count
            with s.block("overlayData"):
                # The area is centred on the hero's overlay point and the layouts hang from its
                # top: twice the stack's height puts the stack's foot (the capture bar) on the point,
                # so the overlay stands over the hero's head whatever the screen's size.
                s("referenceAreaSize", "120, %d" % (2 * (36 + extra)))
                layout(s, "playerNameLayout", top_left, (0, 0, 0, 0), (120, 16))
                layout(s, "underlayOutlineLayout", top_left, (0, 16, 0, 0), (108, 14 + extra))
                for relation in ("active", "allied", "enemy"):
                    s.name("%sPlayerUnderlayOutline" % relation,
                           "Hud_HeroOverlay_%sUnderlayOutline" % relation.capitalize())
                layout(s, "underlayLayout", top_left, (0, 17, 0, 0), (106, 12 + extra))
                for relation in ("active", "allied", "enemy"):
                    s.name("%sPlayerUnderlay" % relation, "Hud_HeroOverlay_%sUnderlay" % relation.capitalize())
                layout(s, "healthBarLayout", top_left, (0, 18, 0, 0), (104, 10))
                s("abilityResourceBarLayoutCount", resource_count)
                for i in range(resource_count):
                    layout(s, "layout", top_left, (0, 29 + 8 * i, 0, 0), (104, 6))
                layout(s, "captureBarLayout", top_left, (0, 30 + extra, 0, 0), (104, 6))
                layout(s, "levelTextLayout", (1, 1, 0, 0), (-22, 16, 0, 0), (20, 14))
                layout(s, "targetHeroIconLayout", top_left, (0, -24, 0, 0), (20, 20))
        s("pingIconYOffset", -36)
        layout(s, "playerNameOnlyLayout", top_left, (0, 0, 0, 0), (120, 16))
        s.name("playerNameFont", FONT)
        s.name("barRemainingBrush", "Hud_HeroOverlay_BarRemaining")
        s.name("laggedBarBrush", "Hud_HeroOverlay_BarLagged")
        s.name("lostBarBrush", "Hud_HeroOverlay_BarLost")
        s.name("levelFont", FONT)
        s.name("targetHeroIcon", "Hud_HeroOverlay_TargetHero")
        s("minorPipHealthStride", "100.0")
        s("minorPipHeightRatio", "0.5")
        s("majorPipInterval", 10)
        s("pipLineWidth", "1.0")
        s("minorPipColor", "c0000000")
        s("majorPipColor", BLACK)


# The backdrops behind the bars of units that are not heroes: bar width and health bar height.
BACKDROPS = [("Structure", 96, 12), ("MinionSmall", 40, 6), ("MinionMedium", 52, 7), ("MinionLarge", 64, 8),
             ("HeroPet", 48, 7)]


def non_hero_bars(s):
    with s.block("mainViewNonHeroStatus"):
        s("captureBarOffset", "0, -14")
        s("captureBarSize", "64, 6")
        s("pingIconYOffset", -40)
    with s.block("mainViewNonHeroCompositeStatus"):
        composite_bar(s, "healthBarRenderData", "Health", team_fill=True, team_lagged=True, pips=True)
        with s.block("resourceBarRenderDatas"):
            for resource in RESOURCES:
                composite_bar(s, resource, resource)
        composite_bar(s, "lifetimeBarRenderData", "Lifetime", lagged_and_bonus=False)
        composite_bar(s, "captureBarRenderData", "Capture", team_fill=True, lagged_and_bonus=False)
        composite_bar(s, "progressBarRenderData", "Progress", lagged_and_bonus=False, text=True)
        with s.block("backdropDatas"):
            for kind, width, height in BACKDROPS:
                with s.block(kind):
                    s("healthSize", "%d, %d" % (width, height))
                    s("healthAndOneResourceSize", "%d, %d" % (width, height + 5))
                    s("lifeTimeOnlySize", "%d, 4" % width)
                    s("lifeTimeHeightAdjust", 4)
                    s.name("underlay", "Hud_UnitBar_Backdrop")
                    filled(s, "outlineLayout", (-1, -1, -1, -1))
                    with s.block("outlineUnderlays"):
                        for team in TEAM_TYPES:
                            s.name(team, "Hud_UnitBar_Outline_" + team)
    with s.block("abilityLevelPipBarRenderData"):
        ability_level_pips(s, 2)


COMMAND_EFFECTS = ["movedToPositionEffect", "movedToEntityEffect", "attackedPositionEffect", "attackedEntityEffect",
                   "usedAbilityOnFriendlyTargetEntityEffect", "usedAbilityOnHostileTargetEntityEffect",
                   "captureTargetEffect", "attachUnitToPetsEffect"]

# Each floating text: its type, its colour, whether it flies in an arc (else straight up) and
# whether it shows a number.
FLOATING_TEXTS = [
    ("PhysicalCriticalDamage", "ffff4030", True, True), ("MagicCriticalDamage", "ffa070ff", True, True),
    ("PureCriticalDamage", "ffffffff", True, True), ("PhysicalDamage", "ffff8060", False, True),
    ("MagicDamage", "ffc0a0ff", False, True), ("PureDamage", "ffe0e0e0", False, True),
    ("Dodge", "ffffffc0", False, False), ("Miss", "ffffffc0", False, False), ("Immune", "ffc0c0c0", False, False),
    ("Heal", "ff50ff50", False, True), ("ManaGain", "ff5090ff", False, True), ("RageGain", "ffff6020", False, True),
    ("EnergyGain", "ffffe040", False, True), ("AssetsRewardGold", "ffffd040", False, True),
    ("AssetsRewardObjectiveGold", "ffffd040", False, True), ("ExperienceEarned", "ffc080ff", False, True),
    ("ChallengePointsEarned", "ff80e0ff", False, True), ("ChallengeMultiKillEarned", "ff80e0ff", True, True),
    ("ChallengeAttackChainEarned", "ff80e0ff", False, True), ("ChallengeFirstBloodEarned", "ff80e0ff", True, True),
    ("ChallengeKillUnderTowerEarned", "ff80e0ff", False, True),
]


def floating_text(s, kind, colour, is_arc, needs_number):
    with s.block(kind + "FloatingText"):
        s("needsNumberValue", "true" if needs_number else "false")
        if needs_number:
            s("minValueThreshold", "1.0")
        s("throttleTime", "0.25")
        s("resetDataIfAddedToSoon", "false")
        font(s, "font", colour)
        s.name("stringFormat", "FloatingText_" + kind)
        with s.block("initialSpeed"):
            s("min", "60.0")
            s("max", "80.0")
        s("initialTravelDirection", "0.0, 1.0")
        s.name("pathType", "Arc" if is_arc else "Straight")
        s("angleVariance", "30.0" if is_arc else "0.0")
        with s.block("gravityAcceleration"):
            s("min", "120.0" if is_arc else "0.0")
            s("max", "160.0" if is_arc else "0.0")
        s("startPositionOffset", "0.0, 20.0")
        s("treatStartPositionOffsetAsRandomRange", "false")
        s("duration", "1.5")
        s("fadeOutRate", "2.0")
        s("fadeOutDuration", "0.5")
        s("decelerationRate", "40.0")
        s("decelerationDuration", "1.0")


BILLBOARDS = ["AbilityRange", "AbilityEntityRadiusInRange", "AbilityEntityRadiusOutOfRangeCanMove",
              "AbilityEntityRadiusOutOfRangeCannotMove", "AbilityPointRadiusInRange",
              "AbilityPointRadiusOutOfRangeCanMove", "AbilityPointRadiusOutOfRangeCannotMove",
              "AbilityPointOuterRadiusInRange", "AbilityPointOuterRadiusOutOfRangeCanMove",
              "AbilityPointOuterRadiusOutOfRangeCannotMove", "AbilityArc45", "AbilityArc60", "AbilityArc90",
              "AbilityArc120", "AbilityArc180", "AbilityLine", "AbilityPerpendicularLine", "AbilityTwoCurvedLines",
              "AbilityYShapedTargetedLine", "PointTargetedAbilityOrder", "UnitSelected"]


def billboards(s):
    with s.block("billboards"):
        with s.block("textureNames"):
            for kind in BILLBOARDS:
                s.name(kind, "Billboard_" + kind)
        for label, colour in [("ownedEntityColor", "ff40ff40"), ("alliedEntityColor", "ff40a0ff"),
                              ("hostileEntityColor", "ffff4040"), ("neutralEntityColor", "ffffe040"),
                              ("inAbilityRangeColor", "c0ffffff"), ("outOfAbilityRangeColor", "c0ff8040"),
                              ("unableToCastAbilityColor", "c0808080"), ("abilityInvalidPositionColor", "c0ff2020"),
                              ("orderBillboardColor", "ff40ff40")]:
            s(label, colour)
        s("orderBillboardFadeTime", "0.5")


def mini_map(s):
    for kind in ("Hero", "Unit", "Tower", "Runestone"):
        for side in (["active"] if kind == "Hero" else []) + ["friendly", "enemy", "neutral"]:
            s.name("%s%sMiniMapPortraitUnderlay" % (side, kind),
                   "Hud_MiniMap_%s%sUnderlay" % (side.capitalize(), kind))
    s("questMiniMapHeroGlowSize", "40, 40")
    s.name("questMiniMapFriendlyHeroGlow", "Hud_MiniMap_FriendlyQuestGlow")
    s.name("questMiniMapEnemyHeroGlow", "Hud_MiniMap_EnemyQuestGlow")
    with s.block("questMiniMapDatas"):
        for side in ("Friendly", "Enemy", "Neutral"):
            with s.block(side):
                for rank in ("Primary", "Secondary"):
                    with s.block(rank.lower() + "Icons"):
                        s.name("activeIcon", "Hud_MiniMap_Quest%s%sActive" % (side, rank))
                        s.name("passiveIcon", "Hud_MiniMap_Quest%s%sPassive" % (side, rank))


# Each ping kind: its colour, whom its chat lines name, and which of its chat lines it has
# (friendly unit, enemy unit, position).
PINGS = [
    ("Alert", "ffffd24a", "Always", "FEP"), ("Retreat", "ffff5a4a", "PositionOnly", "P"),
    ("Danger", "ffff3030", "ExcludeFriendlyUnits", "EP"), ("OnMyWay", "ff4ad2ff", "Always", "FEP"),
    ("AssistMe", "ff7cff4a", "ExcludeEnemyUnits", "FP"), ("HeroMissing", "ffc080ff", "EnemyUnitsOnly", "E"),
]
# Each ping kind's voice line, and whether it has its own looks on units.
PING_LOOKS = {"Alert": ("", True), "Retreat": ("", False), "Danger": ("Ping_Danger", True),
              "OnMyWay": ("Ping_OnMyWay", True), "AssistMe": ("Ping_Assist", True),
              "HeroMissing": ("Ping_Missing_Generic", False)}


def ping_chat(s):
    with s.block("worldPingChatDatas"):
        for kind, colour, behaviour, lines in PINGS:
            with s.block(kind):
                s("color", colour)
                s.name("name", "Ping_%s_Name" % kind)
                s.name("desc", "Ping_%s_Desc" % kind)
                s.name("chatDisplayBehaviour", behaviour)
                for letter, label, suffix in (("F", "friendlyUnitChatText", "Friendly"),
                                              ("E", "enemyUnitChatText", "Enemy"),
                                              ("P", "positionChatText", "Position")):
                    if letter in lines:
                        s.name(label, "Ping_%s_%s" % (kind, suffix))


# The alerts: throttle and duration, sound, minimap animation and size, and the scaling animation.
ALERTS = [
    ("TeamStructureUnderAttack", "10.0", "4.0", "alert_structure", "StructureAlertPulse", 24, False),
    ("TeamPointBeingCaptured", "8.0", "4.0", "alert_capture", "CaptureAlertPulse", 24, False),
    ("QuestObjectiveUnit", "2.0", "6.0", "alert_quest", "QuestAlertPulse", 20, True),
    ("QuestObjectivePosition", "2.0", "6.0", "alert_quest", "QuestAlertPulse", 20, True),
]


def alerts(s):
    s("alertFocusResetTime", "4.0")
    for kind, throttle, duration, sound, animation, size, scales in ALERTS:
        with s.block(kind + "Alert"):
            s("throttleTime", throttle)
            s("duration", duration)
            s.name("startSound", sound)
            s("isVisibleOnMiniMap", "true")
            s.name("miniMapAnimation", animation)
            s("miniMapSize", "%d, %d" % (size, size))
            s("hasScalingAnimation", "true" if scales else "false")
            if scales:
                s("scalingTime", "0.75")
                s("initialScalingSize", "96, 96")
                s.name("scalingMiniMapAnimation", "QuestAlertScaling")


def ping_decal_layer(s):
    with s.block("renderData"):
        s.name("category", "PreUnitMeshes")
        s.name("type", "Decal")
        s.name("orientation", "SteadyRotation")
        s("rotationSpeed", "1.5")
        s("terrainPositionYOffset", "0.0")
        s("screenPositionYOffset", 0)
        s("decalWidth", "3.0")
        s("decalHeight", "3.0")
        s("decalTintColor", WHITE)
        s.name("decalTexture", "Ping_Decal_Ring")
        s("fadeInDuration", "0.2")
        s("fadeOutDuration", "0.5")


def ping_icon_layer(s):
    with s.block("renderData"):
        s.name("category", "PostMainViewOverlays")
        s.name("type", "Billboard")
        s("terrainPositionYOffset", "2.0")
        s("screenPositionYOffset", 8)
        s("size", "32, 32")
        s.name("icon", "Hud_Ping_Icon")
        s("fadeInDuration", "0.1")
        s("hasStartUpAnimation", "true")
        s("startUpSize", "48, 48")
        s.name("startUpIconAnimation", "Hud_Ping_StartUp")
        s("fadeOutDuration", "0.3")
        s("hasEndAnimation", "true")
        s("endAnimationBeginTime", "2.5")
        s("endSize", "24, 24")
        s.name("endIconAnimation", "Hud_Ping_End")


def ping_name_layer(s):
    with s.block("renderData"):
        s.name("category", "PostMainViewOverlays")
        s.name("type", "HeroName")
        s("terrainPositionYOffset", "2.0")
        s("screenPositionYOffset", 28)
        s("size", "120, 18")
        s.name("nameUnderlay", "Hud_Ping_NameUnderlay")
        filled(s, "nameTextLayout", (2, 1, 2, 1))
        font(s, "nameFont")


def ping_variant(s, label, dialog, sound, layers):
    with s.block(label):
        s("throttleTime", "1.0")
        s("duration", "3.0")
        s.name("startSound", sound)
        s.name("unitDialogType", dialog)
        s("isExclusive", "true")
        s("isVisibleOnMiniMap", "true")
        with s.block("miniMap"):
            s.name("animation", "Hud_MiniMap_PingPulse")
            s("size", "24, 24")
            s("hasScalingAnimation", "true")
            s("scalingTime", "0.5")
            s("initialScalingSize", "72, 72")
            s.name("scalingAnimation", "Hud_MiniMap_PingScaling")
        s("isVisibleInMainView", "true")
        with s.block("mainView"):
            s("renderDataCount", len(layers))
            for layer in layers:
                layer(s)


def ping_looks(s):
    """On the ground a turning ring with the icon over it; on an ally the icon and its name; on an
    enemy all three, with the alarm sound."""
    with s.block("pingRenderDefs"):
        for kind, _, _, _ in PINGS:
            dialog, on_units = PING_LOOKS[kind]
            with s.block(kind):
                ping_variant(s, "atPosition", dialog, "alert_quest", [ping_decal_layer, ping_icon_layer])
                s("hasUnitDefs", "true" if on_units else "false")
                if on_units:
                    ping_variant(s, "onFriendlyUnit", dialog, "alert_quest", [ping_icon_layer, ping_name_layer])
                    ping_variant(s, "onEnemyUnit", dialog, "alert_structure",
                                 [ping_decal_layer, ping_icon_layer, ping_name_layer])


# The unit statistics in the order of UnitAttributeType, with the number format of each value. The
# critical strike's damage is kept as a percentage already (200 for double damage): it is written as
# a whole number with its sign in its value text, never multiplied by a hundred again.
UNIT_STATS = [
    ("MaxHitPoints", "RoundZeroDecimal"), ("HitPointRestoreRate", "RoundOneDecimal"),
    ("PhysicalArmor", "RoundZeroDecimal"), ("AttackPower", "RoundZeroDecimal"),
    ("AttackCooldownRate", "PercentageZeroDecimal"), ("AttackAdditiveDamageVamp", "RoundZeroDecimal"),
    ("AttackScalarDamageVamp", "PercentageZeroDecimal"), ("PhysicalAdditiveArmorPenetration", "RoundZeroDecimal"),
    ("PhysicalScalarArmorPenetration", "PercentageZeroDecimal"), ("CriticalStrikeChance", "PercentageZeroDecimal"),
    ("CriticalStrikeDamage", "RoundZeroDecimal"), ("CriticalDamageBlockedScalar", "PercentageZeroDecimal"),
    ("Tenacity", "PercentageZeroDecimal"), ("MaxManaPoints", "RoundZeroDecimal"),
    ("ManaPointRestoreRate", "RoundOneDecimal"), ("MagicArmor", "RoundZeroDecimal"),
    ("SpecialPower", "RoundZeroDecimal"), ("AbilityCooldownRate", "PercentageZeroDecimal"),
    ("MagicDamageVamp", "PercentageZeroDecimal"), ("MagicAdditiveArmorPenetration", "RoundZeroDecimal"),
    ("MagicScalarArmorPenetration", "PercentageZeroDecimal"), ("MaxLinearSpeed", "RoundZeroDecimal"),
    ("PassiveGoldIncome", "RoundOneDecimal"), ("GoldEarnedFromBountyScalar", "PercentageZeroDecimal"),
    ("DerivedAttackRange", "RoundZeroDecimal"), ("DerivedAttacksPerSecond", "RoundTwoDecimal"),
]

# The description of each unit statistic, shown under its name on the cards of the hero overview,
# the stat panels and the hero card; texts in the order of LANGUAGES.
UNIT_STAT_DESCRIPTIONS = {
    "MaxHitPoints": (
        "The damage the unit can take before it dies.",
        "Der Schaden, den die Einheit erleiden kann, bevor sie stirbt.",
        "El daño que la unidad puede recibir antes de morir.",
        "Les dégâts que l'unité peut subir avant de mourir.",
        "I danni che l'unità può subire prima di morire.",
        "Obrażenia, które jednostka może otrzymać, zanim zginie.",
        "O dano que a unidade pode sofrer antes de morrer.",
        "Daunele pe care unitatea le poate primi înainte să moară.",
        "Урон, который юнит может выдержать, прежде чем погибнуть.",
        "Шкода, яку юніт може витримати, перш ніж загинути."),
    "HitPointRestoreRate": (
        "The health the unit regains each second.",
        "Die Gesundheit, die die Einheit pro Sekunde zurückgewinnt.",
        "La salud que la unidad recupera cada segundo.",
        "La santé que l'unité récupère chaque seconde.",
        "La salute che l'unità recupera ogni secondo.",
        "Zdrowie odzyskiwane przez jednostkę co sekundę.",
        "A vida que a unidade recupera a cada segundo.",
        "Viața pe care unitatea o recuperează în fiecare secundă.",
        "Здоровье, которое юнит восстанавливает каждую секунду.",
        "Здоров'я, яке юніт відновлює щосекунди."),
    "PhysicalArmor": (
        "Lessens the physical damage the unit takes.",
        "Verringert den physischen Schaden, den die Einheit erleidet.",
        "Reduce el daño físico que recibe la unidad.",
        "Réduit les dégâts physiques subis par l'unité.",
        "Riduce i danni fisici subiti dall'unità.",
        "Zmniejsza obrażenia fizyczne otrzymywane przez jednostkę.",
        "Reduz o dano físico sofrido pela unidade.",
        "Reduce daunele fizice primite de unitate.",
        "Снижает физический урон, получаемый юнитом.",
        "Зменшує фізичну шкоду, яку отримує юніт."),
    "AttackPower": (
        "The damage of the unit's basic attack.",
        "Der Schaden des Grundangriffs der Einheit.",
        "El daño del ataque básico de la unidad.",
        "Les dégâts de l'attaque de base de l'unité.",
        "I danni dell'attacco base dell'unità.",
        "Obrażenia podstawowego ataku jednostki.",
        "O dano do ataque básico da unidade.",
        "Daunele atacului de bază al unității.",
        "Урон обычной атаки юнита.",
        "Шкода базової атаки юніта."),
    "AttackCooldownRate": (
        "How much faster the unit's basic attacks come.",
        "Wie viel schneller die Grundangriffe der Einheit erfolgen.",
        "Cuánto más rápidos son los ataques básicos de la unidad.",
        "L'accélération des attaques de base de l'unité.",
        "Quanto più rapidi sono gli attacchi base dell'unità.",
        "O ile szybsze są podstawowe ataki jednostki.",
        "Quanto mais rápidos são os ataques básicos da unidade.",
        "Cu cât mai rapide sunt atacurile de bază ale unității.",
        "Насколько быстрее идут обычные атаки юнита.",
        "Наскільки швидшими є базові атаки юніта."),
    "AttackAdditiveDamageVamp": (
        "The health each basic attack gives back.",
        "Die Gesundheit, die jeder Grundangriff zurückgibt.",
        "La salud que devuelve cada ataque básico.",
        "La santé rendue par chaque attaque de base.",
        "La salute restituita da ogni attacco base.",
        "Zdrowie przywracane przez każdy podstawowy atak.",
        "A vida devolvida por cada ataque básico.",
        "Viața redată de fiecare atac de bază.",
        "Здоровье, возвращаемое каждой обычной атакой.",
        "Здоров'я, яке повертає кожна базова атака."),
    "AttackScalarDamageVamp": (
        "The share of basic attack damage returned as health.",
        "Der Anteil des Grundangriffsschadens, der als Gesundheit zurückkehrt.",
        "La parte del daño de ataque básico que se devuelve como salud.",
        "La part des dégâts d'attaque de base rendue en santé.",
        "La quota dei danni dell'attacco base restituita come salute.",
        "Część obrażeń podstawowego ataku zwracana jako zdrowie.",
        "A parte do dano de ataque básico devolvida como vida.",
        "Partea din daunele atacului de bază redată ca viață.",
        "Доля урона обычной атаки, возвращаемая здоровьем.",
        "Частка шкоди базової атаки, що повертається здоров'ям."),
    "PhysicalAdditiveArmorPenetration": (
        "The armor the unit's physical damage ignores.",
        "Die Rüstung, die der physische Schaden der Einheit ignoriert.",
        "La armadura que ignora el daño físico de la unidad.",
        "L'armure ignorée par les dégâts physiques de l'unité.",
        "L'armatura ignorata dai danni fisici dell'unità.",
        "Pancerz ignorowany przez obrażenia fizyczne jednostki.",
        "A armadura ignorada pelo dano físico da unidade.",
        "Armura ignorată de daunele fizice ale unității.",
        "Броня, которую игнорирует физический урон юнита.",
        "Броня, яку ігнорує фізична шкода юніта."),
    "PhysicalScalarArmorPenetration": (
        "The share of armor the unit's physical damage ignores.",
        "Der Anteil der Rüstung, den der physische Schaden der Einheit ignoriert.",
        "La parte de la armadura que ignora el daño físico de la unidad.",
        "La part d'armure ignorée par les dégâts physiques de l'unité.",
        "La quota di armatura ignorata dai danni fisici dell'unità.",
        "Część pancerza ignorowana przez obrażenia fizyczne jednostki.",
        "A parte da armadura ignorada pelo dano físico da unidade.",
        "Partea din armură ignorată de daunele fizice ale unității.",
        "Доля брони, которую игнорирует физический урон юнита.",
        "Частка броні, яку ігнорує фізична шкода юніта."),
    "CriticalStrikeChance": (
        "The chance that a basic attack strikes critically.",
        "Die Chance, dass ein Grundangriff kritisch trifft.",
        "La probabilidad de que un ataque básico sea crítico.",
        "La chance qu'une attaque de base soit critique.",
        "La probabilità che un attacco base sia critico.",
        "Szansa, że podstawowy atak będzie krytyczny.",
        "A chance de um ataque básico ser crítico.",
        "Șansa ca un atac de bază să fie critic.",
        "Шанс, что обычная атака будет критической.",
        "Шанс, що базова атака буде критичною."),
    "CriticalStrikeDamage": (
        "The damage of a critical strike, against a normal one.",
        "Der Schaden eines kritischen Treffers im Vergleich zu einem normalen.",
        "El daño de un golpe crítico frente a uno normal.",
        "Les dégâts d'un coup critique par rapport à un coup normal.",
        "I danni di un colpo critico rispetto a uno normale.",
        "Obrażenia trafienia krytycznego w porównaniu ze zwykłym.",
        "O dano de um golpe crítico em relação a um normal.",
        "Daunele unei lovituri critice față de una obișnuită.",
        "Урон критического удара по сравнению с обычным.",
        "Шкода критичного удару порівняно зі звичайним."),
    "CriticalDamageBlockedScalar": (
        "The share of critical strike damage the unit blocks.",
        "Der Anteil des kritischen Schadens, den die Einheit abwehrt.",
        "La parte del daño crítico que bloquea la unidad.",
        "La part des dégâts critiques bloquée par l'unité.",
        "La quota dei danni critici bloccata dall'unità.",
        "Część obrażeń krytycznych blokowana przez jednostkę.",
        "A parte do dano crítico bloqueada pela unidade.",
        "Partea din daunele critice blocată de unitate.",
        "Доля критического урона, которую блокирует юнит.",
        "Частка критичної шкоди, яку блокує юніт."),
    "Tenacity": (
        "Shortens the stuns, slows and other hindrances on the unit.",
        "Verkürzt Betäubungen, Verlangsamungen und andere Behinderungen der Einheit.",
        "Acorta los aturdimientos, ralentizaciones y otros estorbos de la unidad.",
        "Raccourcit les étourdissements, ralentissements et autres entraves de l'unité.",
        "Accorcia stordimenti, rallentamenti e altri impedimenti dell'unità.",
        "Skraca ogłuszenia, spowolnienia i inne utrudnienia jednostki.",
        "Encurta atordoamentos, lentidões e outros impedimentos da unidade.",
        "Scurtează amețirile, încetinirile și alte piedici ale unității.",
        "Сокращает оглушения, замедления и прочие помехи юнита.",
        "Скорочує оглушення, сповільнення та інші перешкоди юніта."),
    "MaxManaPoints": (
        "The mana the unit can hold for its abilities.",
        "Das Mana, das die Einheit für ihre Fähigkeiten fassen kann.",
        "El maná que la unidad puede acumular para sus habilidades.",
        "Le mana que l'unité peut contenir pour ses capacités.",
        "Il mana che l'unità può accumulare per le sue abilità.",
        "Mana, którą jednostka może zgromadzić na umiejętności.",
        "A mana que a unidade pode guardar para as suas habilidades.",
        "Mana pe care unitatea o poate păstra pentru abilități.",
        "Мана, которую юнит может накопить для способностей.",
        "Мана, яку юніт може накопичити для здібностей."),
    "ManaPointRestoreRate": (
        "The mana the unit regains each second.",
        "Das Mana, das die Einheit pro Sekunde zurückgewinnt.",
        "El maná que la unidad recupera cada segundo.",
        "Le mana que l'unité récupère chaque seconde.",
        "Il mana che l'unità recupera ogni secondo.",
        "Mana odzyskiwana przez jednostkę co sekundę.",
        "A mana que a unidade recupera a cada segundo.",
        "Mana pe care unitatea o recuperează în fiecare secundă.",
        "Мана, которую юнит восстанавливает каждую секунду.",
        "Мана, яку юніт відновлює щосекунди."),
    "MagicArmor": (
        "Lessens the magic damage the unit takes.",
        "Verringert den magischen Schaden, den die Einheit erleidet.",
        "Reduce el daño mágico que recibe la unidad.",
        "Réduit les dégâts magiques subis par l'unité.",
        "Riduce i danni magici subiti dall'unità.",
        "Zmniejsza obrażenia magiczne otrzymywane przez jednostkę.",
        "Reduz o dano mágico sofrido pela unidade.",
        "Reduce daunele magice primite de unitate.",
        "Снижает магический урон, получаемый юнитом.",
        "Зменшує магічну шкоду, яку отримує юніт."),
    "SpecialPower": (
        "Strengthens the damage and effects of the unit's abilities.",
        "Verstärkt Schaden und Wirkung der Fähigkeiten der Einheit.",
        "Refuerza el daño y los efectos de las habilidades de la unidad.",
        "Renforce les dégâts et les effets des capacités de l'unité.",
        "Rafforza i danni e gli effetti delle abilità dell'unità.",
        "Wzmacnia obrażenia i efekty umiejętności jednostki.",
        "Reforça o dano e os efeitos das habilidades da unidade.",
        "Întărește daunele și efectele abilităților unității.",
        "Усиливает урон и эффекты способностей юнита.",
        "Посилює шкоду та ефекти здібностей юніта."),
    "AbilityCooldownRate": (
        "How much sooner the unit's abilities are ready again.",
        "Wie viel früher die Fähigkeiten der Einheit wieder bereit sind.",
        "Cuánto antes vuelven a estar listas las habilidades de la unidad.",
        "De combien les capacités de l'unité sont prêtes plus tôt.",
        "Quanto prima le abilità dell'unità tornano pronte.",
        "O ile szybciej umiejętności jednostki są znów gotowe.",
        "Quanto mais cedo as habilidades da unidade ficam prontas.",
        "Cu cât mai repede sunt gata din nou abilitățile unității.",
        "Насколько быстрее способности юнита снова готовы.",
        "Наскільки швидше здібності юніта знову готові."),
    "MagicDamageVamp": (
        "The share of ability damage returned as health.",
        "Der Anteil des Fähigkeitsschadens, der als Gesundheit zurückkehrt.",
        "La parte del daño de habilidades que se devuelve como salud.",
        "La part des dégâts des capacités rendue en santé.",
        "La quota dei danni delle abilità restituita come salute.",
        "Część obrażeń umiejętności zwracana jako zdrowie.",
        "A parte do dano de habilidades devolvida como vida.",
        "Partea din daunele abilităților redată ca viață.",
        "Доля урона способностей, возвращаемая здоровьем.",
        "Частка шкоди здібностей, що повертається здоров'ям."),
    "MagicAdditiveArmorPenetration": (
        "The magic armor the unit's magic damage ignores.",
        "Die magische Rüstung, die der magische Schaden der Einheit ignoriert.",
        "La armadura mágica que ignora el daño mágico de la unidad.",
        "L'armure magique ignorée par les dégâts magiques de l'unité.",
        "L'armatura magica ignorata dai danni magici dell'unità.",
        "Pancerz magiczny ignorowany przez obrażenia magiczne jednostki.",
        "A armadura mágica ignorada pelo dano mágico da unidade.",
        "Armura magică ignorată de daunele magice ale unității.",
        "Магическая броня, которую игнорирует магический урон юнита.",
        "Магічна броня, яку ігнорує магічна шкода юніта."),
    "MagicScalarArmorPenetration": (
        "The share of magic armor the unit's magic damage ignores.",
        "Der Anteil der magischen Rüstung, den der magische Schaden der Einheit ignoriert.",
        "La parte de la armadura mágica que ignora el daño mágico de la unidad.",
        "La part d'armure magique ignorée par les dégâts magiques de l'unité.",
        "La quota di armatura magica ignorata dai danni magici dell'unità.",
        "Część pancerza magicznego ignorowana przez obrażenia magiczne jednostki.",
        "A parte da armadura mágica ignorada pelo dano mágico da unidade.",
        "Partea din armura magică ignorată de daunele magice ale unității.",
        "Доля магической брони, которую игнорирует магический урон юнита.",
        "Частка магічної броні, яку ігнорує магічна шкода юніта."),
    "MaxLinearSpeed": (
        "How fast the unit moves.",
        "Wie schnell sich die Einheit bewegt.",
        "La velocidad a la que se mueve la unidad.",
        "La vitesse de déplacement de l'unité.",
        "La velocità con cui si muove l'unità.",
        "Jak szybko porusza się jednostka.",
        "A velocidade com que a unidade se move.",
        "Cât de repede se deplasează unitatea.",
        "Скорость передвижения юнита.",
        "Швидкість пересування юніта."),
    "PassiveGoldIncome": (
        "The gold the hero earns each second without doing anything.",
        "Das Gold, das der Held pro Sekunde von selbst verdient.",
        "El oro que el héroe gana cada segundo sin hacer nada.",
        "L'or que le héros gagne chaque seconde sans rien faire.",
        "L'oro che l'eroe guadagna ogni secondo senza fare nulla.",
        "Złoto zarabiane przez bohatera co sekundę bez żadnego działania.",
        "O ouro que o herói ganha a cada segundo sem fazer nada.",
        "Aurul pe care eroul îl câștigă în fiecare secundă fără să facă nimic.",
        "Золото, которое герой получает каждую секунду сам по себе.",
        "Золото, яке герой отримує щосекунди сам по собі."),
    "GoldEarnedFromBountyScalar": (
        "The share of bounty gold the hero earns on top.",
        "Der Anteil an Kopfgeld-Gold, den der Held zusätzlich verdient.",
        "La parte de oro de recompensa que el héroe gana de más.",
        "La part d'or de prime que le héros gagne en plus.",
        "La quota di oro di taglia che l'eroe guadagna in più.",
        "Dodatkowa część złota z nagród zarabiana przez bohatera.",
        "A parte de ouro de recompensa que o herói ganha a mais.",
        "Partea suplimentară de aur din recompense câștigată de erou.",
        "Доля золота за награды, которую герой получает сверх того.",
        "Частка золота за нагороди, яку герой отримує понад те."),
    "DerivedAttackRange": (
        "How far the unit's basic attack reaches.",
        "Wie weit der Grundangriff der Einheit reicht.",
        "El alcance del ataque básico de la unidad.",
        "La portée de l'attaque de base de l'unité.",
        "La portata dell'attacco base dell'unità.",
        "Zasięg podstawowego ataku jednostki.",
        "O alcance do ataque básico da unidade.",
        "Raza atacului de bază al unității.",
        "Дальность обычной атаки юнита.",
        "Дальність базової атаки юніта."),
    "DerivedAttacksPerSecond": (
        "The basic attacks the unit makes each second.",
        "Die Grundangriffe, die die Einheit pro Sekunde ausführt.",
        "Los ataques básicos que la unidad realiza cada segundo.",
        "Les attaques de base que l'unité porte chaque seconde.",
        "Gli attacchi base che l'unità compie ogni secondo.",
        "Podstawowe ataki wykonywane przez jednostkę co sekundę.",
        "Os ataques básicos que a unidade faz a cada segundo.",
        "Atacurile de bază pe care unitatea le face în fiecare secundă.",
        "Обычные атаки, которые юнит делает каждую секунду.",
        "Базові атаки, які юніт робить щосекунди."),
}

RARITY_COLOURS = "ff9a9a9a ffe8e8e8 ff4cc24c ff3c8cff ffa64cff ffff9a2a ffff4040 ffffd84a"
RARITY_DROP_SHADOW_COLOURS = "ff2a2a2a ff303030 ff143a14 ff102a50 ff30144a ff4a2a08 ff4a1010 ff4a3e10"
GOOD_TYPES = ["Hero", "HeroKitSlot", "HeroSkin", "HeroSkinRecipe", "HeroGear", "HeroGearRecipe", "Ingredient",
              "Boost", "Bundle", "Chest", "ChestKey", "ChestItemBundle", "LorePage", "LoreBook", "HeroFamiliar",
              "HeroFamiliarRecipe"]
GEAR_FILTER_TRAITS = ["Attack", "Magic", "Defense", "Utility", "Jungle", "HeroSpecific"]


def name_table(s, label, keys, text_of):
    """A text per key; an empty name where the front end shows none."""
    with s.block(label):
        for key in keys:
            s.name(key, text_of(key))


def section_text():
    s = Section()
    s("friendlyHealthColor", "ff3cc83c")
    s("enemyHealthColor", "ffdc3232")
    s("laggedHealthColor", "ffe8d27a")
    for resource in RESOURCES:
        with s.block(resource + "ColorData"):
            s("remainingColor", RESOURCE_COLOURS[resource][0])
            s("laggedColor", RESOURCE_COLOURS[resource][1])
    s("allDamageShieldColor", "ffe6e6e6")
    s("magicDamageShieldColor", "ffa070ff")
    for label, colours in RELATION_COLOURS.items():
        with s.block(label):
            for relation, colour in zip(RELATIONS, colours.split()):
                s(relation, colour)
    s("miniMapFrustrumColor", "c0ffffff")
    s("friendlyHeroStealthOutlineColor", "c080c0ff")
    s("pickupUnitOutlineColor", "ffffe060")
    s("mainViewStatisticBarBackdropColor", "a0101010")
    cooldown_overlay(s, "largeAbilityCooldownOverlayRenderData", "Hud_Cooldown_Sweep", True)
    cooldown_overlay(s, "smallAbilityCooldownOverlayRenderData", "Hud_Cooldown_Sweep", True)
    cooldown_overlay(s, "abilityChargesCooldownOverlayRenderData", "Hud_Cooldown_ChargeSweep", False)
    hero_overlay(s)
    non_hero_bars(s)
    s("delayPercentageChangeRate", "0.5")
    for label in COMMAND_EFFECTS:
        s.name(label, "")
    for each in FLOATING_TEXTS:
        floating_text(s, *each)
    billboards(s)
    mini_map(s)
    ping_chat(s)
    alerts(s)
    ping_looks(s)
    s.name("noCostPriceText", "Shop_NoCostPrice")
    s.name("noItemSelectedPriceText", "Shop_NoItemSelectedPrice")
    s.name("tryHeroModeAssetAmountText", "Shop_TryHeroModeAssetAmount")
    for label, widths in [("meshOutlineForUnderCursorUnit", ("1.5", "3.0", "6.0")),
                          ("meshOutlineForStealthedAlliedUnits", ("1.0", "2.0", "3.0")),
                          ("meshOutlineForPickUpUnits", ("1.0", "2.5", "4.0"))]:
        with s.block(label):
            s("minWidth", widths[0])
            s("maxWidth", widths[1])
            s("speed", widths[2])
    s.name("randomAvatarAiName", "Lobby_RandomAvatarAiName")
    s.name("unassignedAvatarName", "Lobby_UnassignedAvatarName")
    s.name("combinedPlayerAvatarNameFormat", "Lobby_CombinedPlayerAvatarNameFormat")
    s("escapeUiStateEscapeMenuThrottleTime", "0.5")
    s("draggableItemGuideButtonDragStartDistance", "6.0")
    s("draggableHudButtonDragStartDelay", "0.25")
    s("gameEventDisplayDuration", "8.0")
    s("consumableItemSlotCount", 2)
    for stat, number_format in UNIT_STATS:
        with s.block(stat):
            s.name("icon", "Hud_Stat_" + stat)
            s.name("labelString", "")
            s.name("nameString", "Stat_%s_Name" % stat)
            s.name("descString", "Stat_%s_Desc" % stat)
            s.name("valueFormat", "Stat_%s_Value" % stat)
            s.name("valueFloatFormat", number_format)
    s.name("dragConsumableItemSlotUnderlay", "Hud_Item_DragConsumableSlotUnderlay")
    s.name("dragNormalItemSlotUnderlay", "Hud_Item_DragNormalSlotUnderlay")
    s.name("emptyGlyphSlotOverlay", "Hud_Glyph_EmptySlotOverlay")
    s.name("disabledByScriptGlyphSlotOverlay", "Hud_Glyph_DisabledByScriptSlotOverlay")
    s.name("emptyHeroGearSlotIcon", "Hud_Gear_EmptySlotIcon")
    s("playerIconWarningLevelOverlayCount", 3)
    for level in range(3):
        s.name("warningLevelOverlay", "Hud_PlayerIcon_WarningLevel%d" % level)
    with s.block("goodStoreTagDatas"):
        for tag in ("OnSale", "New"):
            with s.block(tag):
                s.name("smallIcon", "Store_Tag_%sSmall" % tag)
                s.name("text", "Store_Tag_" + tag)
    s("goodRarityCount", 8)
    for rarity in range(8):
        s.name("goodRarity", "Good_Rarity_%d" % rarity)
    name_table(s, "goodTypeStrings", GOOD_TYPES, lambda key: "Good_Type_" + key)
    name_table(s, "gearFilterTraitStrings", GEAR_FILTER_TRAITS, lambda key: "Gear_FilterTrait_" + key)
    for label, colours in [("goodRarityColorCount", RARITY_COLOURS),
                           ("goodRarityDropShadowColorCount", RARITY_DROP_SHADOW_COLOURS)]:
        s(label, 8)
        for colour in colours.split():
            s("color", colour)
    none = lambda key: ""
    name_table(s, "gameTypeStrings", ["Custom", "Matched", "LastHitChallenge"], lambda key: "GameType_" + key)
    queues = ["None", "Casual", "Unranked", "Ranked", "Cooperative"]
    name_table(s, "matchSearchQueueTypeNames", queues, lambda key: "MatchQueue_Name_" + key)
    name_table(s, "matchSearchQueueTypeDescs", queues, none)
    game_modes = ["Siege", "Duel"]
    name_table(s, "matchMakingGameModeNames", game_modes, lambda key: "MatchMaking_GameMode_Name_" + key)
    name_table(s, "matchMakingGameModeDescs", game_modes, none)
    player_modes = ["FiveVsFive", "FiveVsAi", "FiveVsEasyAi", "OneVsOne", "TwoVsTwo", "OneVsAi"]
    name_table(s, "matchMakingPlayerModeNames", player_modes, lambda key: "MatchMaking_PlayerMode_Name_" + key)
    name_table(s, "matchMakingPlayerModeDescs", player_modes, none)
    name_table(s, "matchTypeStrings", ["None", "Siege_FiveVsFive", "Siege_FiveVsAi", "Siege_FiveVsEasyAi",
                                       "Duel_OneVsOne", "Duel_TwoVsTwo", "Duel_OneVsAi"], none)
    lobby_modes = ["OpenPick", "BlindPick"]
    name_table(s, "lobbyModeNames", lobby_modes, lambda key: "LobbyMode_Name_" + key)
    name_table(s, "lobbyModeDescs", lobby_modes, none)
    with s.block("voiceChatData"):
        for label, name in [("activeUserAndChattingIconAnimation", "Hud_Voice_ActiveUserChatting"),
                            ("blockedUserAndChattingIconAnimation", "Hud_Voice_BlockedUserChatting"),
                            ("unblockedUserAndChattingIconAnimation", "Hud_Voice_UnblockedUserChatting")]:
            s.name(label, name)
    regions = ["None", "NaWest", "NaEast", "EuWest", "RuWest", "AuEast", "Brazil", "SouthAfrica"]
    name_table(s, "regionShortNameStrings", regions, lambda key: "Region_Short_" + key)
    name_table(s, "regionLongNameStrings", regions, lambda key: "Region_Long_" + key)
    name_table(s, "recordPlaybackSpeedStrings", ["Slowest", "Slow", "Normal", "Fast", "Fastest"],
               lambda key: "Playback_Speed_" + key)
    s("infoCardHoverDelayInRenderFrames", 20)
    s("infoCardHoverDelayResetTime", "0.5")
    scopes = ["GlobalHighest", "GlobalAroundSelf", "Friends"]
    name_table(s, "steamLeaderboardScopeNames", scopes, lambda key: "Leaderboard_Scope_Name_" + key)
    name_table(s, "steamLeaderboardScopeDescs", scopes, none)
    # A held move button sends the move again at this cadence, in world seconds.
    s("holdMoveUpdateInterval", "0.25")
    return s.text()


# --- What the section names ----------------------------------------------------------------------


def read_text(path):
    with open(path, encoding="utf-8-sig", newline="") as f:
        return f.read()


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def section_names(section_text):
    """The names the section holds, by kind: brushes, animations, textures, texts, fonts, sounds,
    effects; each list in the order of first use."""
    kinds = {k: [] for k in ("brush", "animation", "texture", "text", "font", "sound", "effect")}
    parents = []
    for line in section_text.split("\r\n"):
        if not line.strip():
            continue
        depth = len(line) - len(line.lstrip("\t"))
        words = line.strip().split(" ", 1)
        del parents[depth:]
        if len(words) == 1:
            parents.append(words[0])
            continue
        label, value = words
        match = re.fullmatch(r'"([^"]*)"', value)
        if match is None or not match.group(1):
            continue
        name = match.group(1)
        parent = parents[-1] if parents else ""
        if label in BRUSH_LABELS or label.endswith(BRUSH_LABEL_SUFFIXES) or parent in BRUSH_SECTIONS:
            kind = "brush"
        elif label in ANIMATION_LABELS:
            kind = "animation"
        elif label in TEXTURE_LABELS or parent in TEXTURE_SECTIONS:
            kind = "texture"
        elif label in FONT_LABELS:
            kind = "font"
        elif label in SOUND_LABELS:
            kind = "sound"
        elif label.endswith(EFFECT_LABEL_SUFFIX):
            kind = "effect"
        elif label in ENUM_LABELS:
            continue
        else:
            kind = "text"
        if name not in kinds[kind]:
            kinds[kind].append(name)
    return kinds


def colour_of(name):
    for word, colour in COLOUR_WORDS:
        if word in name:
            return colour
    return PLAIN_COLOUR


def palette_colours(brushes=None):
    """The palette's colours, in the order the brushes (by default the section's own) first use
    them. Another brush set drawn from the palette (make-windows.py's) names its brushes so that
    their colours are among these."""
    if brushes is None:
        brushes = section_names(section_text())["brush"]
    colours = []
    for name in brushes:
        if colour_of(name) not in colours:
            colours.append(colour_of(name))
    return colours


def palette(colours):
    rows = (len(colours) + PALETTE_COLUMNS - 1) // PALETTE_COLUMNS
    side = PALETTE_CELL * PALETTE_COLUMNS

    def pixel(x, y):
        index = (y // PALETTE_CELL) * PALETTE_COLUMNS + x // PALETTE_CELL
        return (colours[index] if index < len(colours) else (0, 0, 0)) + (255,)
    return textures.make_image(side, max(rows, 1) * PALETTE_CELL, pixel)


# Brushes of the section drawn from an image of make-textures.py instead of a palette cell, stretched
# whole: the glyph slots' overlays of an empty slot and of a mode without glyphs.
IMAGE_BRUSHES = {
    "Hud_Glyph_EmptySlotOverlay": "hud_glyph_empty",
    "Hud_Glyph_DisabledByScriptSlotOverlay": "hud_glyph_disabled",
    "ScreenDialog_CloseIcon": "dialog_close",
}


def brush_file(brushes, colours):
    lines = ["\ufeffTXT", "versionNumber 0", 'texturePool "BrushMainView"', "brushCount %d" % len(brushes)]
    for name in brushes:
        if name in IMAGE_BRUSHES:
            side = textures.HUD_ICON_SIZE
            lines += ["brush", '\tid "%s"' % name, "\tpreLoad false", "\thasStretchMargins false",
                      '\tstates "AllShared"', "\tsharedState", '\t\ttextureName "%s"' % IMAGE_BRUSHES[name],
                      "\t\tpixelBox 0, 0, %d, %d" % (side, side)]
            continue
        index = colours.index(colour_of(name))
        x = (index % PALETTE_COLUMNS) * PALETTE_CELL + PALETTE_CELL // 4
        y = (index // PALETTE_COLUMNS) * PALETTE_CELL + PALETTE_CELL // 4
        lines += ["brush", '\tid "%s"' % name, "\tpreLoad false", "\thasStretchMargins false",
                  '\tstates "AllShared"', "\tsharedState", '\t\ttextureName "%s"' % PALETTE_TEXTURE,
                  "\t\tpixelBox %d, %d, %d, %d" % (x, y, PALETTE_CELL // 2, PALETTE_CELL // 2)]
    return ("\r\n".join(lines) + "\r\n").encode("utf-8")


def manifest(items):
    lines = ["\ufeffTXT", "versionNumber 0", "manifestItemCount %d" % len(items)]
    lines += ['manifestItem "%s"' % item for item in items]
    return ("\r\n".join(lines) + "\r\n").encode("utf-8")


def with_manifest_item(path, item):
    """The manifest's items with item after them, unless it lists it already."""
    items = re.findall(r'^manifestItem "([^"]*)"', read_text(path), re.M)
    if item not in items:
        items.append(item)
    return items


def sheet_of(name):
    for word, sheet in ANIMATION_SHEETS:
        if word in name:
            return sheet
    return ANIMATION_SHEETS[-1][1]


def billboard_image(name):
    """White on transparent, tinted by the billboards' colours: arcs as ring sectors of their angle,
    lines as bars along the texture, everything else as a ring."""
    size = 64
    centre = (size - 1) / 2.0
    arc = re.search(r"Arc(\d+)$", name)

    def pixel(x, y):
        dx, dy = x - centre, centre - y
        if "Line" in name:
            inside = abs(dx) <= 6 if "Perpendicular" not in name else abs(dy) <= 6
            if "Curved" in name or "YShaped" in name:
                inside = abs(abs(dx) - 12 - dy * 0.2) <= 4
            return (255, 255, 255, 200 if inside else 0)
        distance = math.hypot(dx, dy)
        ring = centre - 6 <= distance <= centre
        if "UnitSelected" in name or "Order" in name:
            ring = centre - 4 <= distance <= centre
        if arc is not None:
            angle = math.degrees(math.atan2(dx, dy))
            ring = distance <= centre and abs(angle) <= int(arc.group(1)) / 2.0
        return (255, 255, 255, 200 if ring else 0)
    return textures.make_image(size, size, pixel)


def cooldown_sweep_image():
    return textures.make_image(32, 32, lambda x, y: (255, 255, 255, 255))


def check_named(kinds, data):
    """Reports of the texts, fonts, sounds and effects the section names that the data lacks."""
    problems = []
    for language in LANGUAGES:
        table = read_text(os.path.join(data, "String", language + ".string"))
        ids = set(re.findall(r'^\tid "([^"]*)"', table, re.M))
        problems += ["%s.string lacks the text %s" % (language, t) for t in kinds["text"] if t not in ids]
        count = re.search(r"^stringCount (\d+)\r$", table, re.M)
        entries = len(re.findall(r"^string\r$", table, re.M))
        if count is None or int(count.group(1)) != entries:
            problems.append("%s.string holds %d texts but a stringCount of %s" %
                            (language, entries, count.group(1) if count else "none"))
    fonts = set()
    for name in os.listdir(os.path.join(data, "Font")):
        if name.endswith(".fontSet"):
            fonts |= set(re.findall(r'^\tid "([^"]*)"', read_text(os.path.join(data, "Font", name)), re.M))
    problems += ["no font %s" % f for f in kinds["font"] if f not in fonts]
    sounds = set()
    for name in os.listdir(os.path.join(data, "Sound")):
        if name.endswith(".sound"):
            sounds |= set(re.findall(r'^\tid "([^"]*)"', read_text(os.path.join(data, "Sound", name)), re.M))
    problems += ["no sound %s" % s for s in kinds["sound"] if s not in sounds]
    problems += ["no effect %s" % e for e in kinds["effect"]
                 if not os.path.exists(os.path.join(data, "Effect", e + ".effect"))]
    return problems


def write_stat_descriptions(data):
    """The statistics' descriptions (and the critical damage's value text) into every string table, before
    the section's texts are checked."""
    assert list(UNIT_STAT_DESCRIPTIONS) == [stat for stat, _ in UNIT_STATS]
    spec = importlib.util.spec_from_file_location("make_unit_ui", os.path.join(HERE, "make-unit-ui.py"))
    unit_ui = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(unit_ui)
    assert unit_ui.LANGUAGES == LANGUAGES
    for values in UNIT_STAT_DESCRIPTIONS.values():
        assert len(values) == len(LANGUAGES) and all('"' not in value for value in values), values[0]
    for index, language in enumerate(LANGUAGES):
        texts = {"Stat_%s_Desc" % stat: values[index] for stat, values in UNIT_STAT_DESCRIPTIONS.items()}
        texts["Stat_CriticalStrikeDamage_Value"] = "{0}%"
        unit_ui.write_strings(os.path.join(data, "String", language + ".string"), texts)


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "Data")
    section = section_text().encode("utf-8")
    write(os.path.join(data, "WorldConst", "userInterface.worldConst"), section)
    if len(sys.argv) <= 1:
        write(FUZZ_CORPUS, bytes([USER_INTERFACE_SECTION_INDEX]) + section)
    write_stat_descriptions(data)
    kinds = section_names(section.decode("utf-8-sig"))
    problems = check_named(kinds, data)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        return 1

    colours = palette_colours(kinds["brush"])
    texture_folder = os.path.join(data, "Texture")
    write(os.path.join(texture_folder, PALETTE_TEXTURE + ".tga"), textures.tga_bytes(palette(colours), 32, True, True))
    brush_manifest = os.path.join(data, "Brush", "_BrushManifest.brushManifest")
    write(os.path.join(data, "Brush", "UserInterface.brush"), brush_file(kinds["brush"], colours))
    write(brush_manifest, manifest(with_manifest_item(brush_manifest, "UserInterface")))

    animation_folder = os.path.join(data, "BrushAnimation")
    animation_manifest = os.path.join(animation_folder, "_BrushAnimationManifest.brushAnimationManifest")
    items = re.findall(r'^manifestItem "([^"]*)"', read_text(animation_manifest), re.M)
    for name in kinds["animation"]:
        # The alert pulses are the texture script's own.
        if name in textures.ALERT_ANIMATIONS:
            continue
        write(os.path.join(animation_folder, name + ".brushAnimation"),
              textures.alert_animation(sheet_of(name), ANIMATION_FRAMES_PER_SECOND).encode("utf-8"))
        if name not in items:
            items.append(name)
    write(animation_manifest, manifest(items))

    for name in kinds["texture"]:
        image = billboard_image(name) if name.startswith(("Billboard_", "Ping_")) else cooldown_sweep_image()
        write(os.path.join(texture_folder, name + ".tga"), textures.tga_bytes(image, 32, True, True))
    return 0


if __name__ == "__main__":
    sys.exit(main())
