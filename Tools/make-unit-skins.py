#!/usr/bin/env python3
"""Writes the skins of every unit: the "skins" block of each unit in Data/Entity/Units.entity, the
skin definitions in Data/Entity/Skins.entity (listed in the entity manifest) and the display
names of the skin groups in the ten string tables of Data/String.

Every unit wears one skin of its own in the group "Default"; a hero has a second group, "Frost",
with a variant look of the same skin index. Each skin names the mesh it is drawn with and the mesh
point groups that mesh serves and the animator that animates it, and each unit gets its "render"
block after its "ui" block; an ability animates ("hasAnimations" in Data/Entity/Abilities.entity)
when a figure shows it. Running it again rewrites all of it in place.

Usage: Tools/make-unit-skins.py [data folder, default Data]
"""

import importlib.util
import os
import re
import sys

# The string tables are written as the unit interface texts are.
_spec = importlib.util.spec_from_file_location(
    "make_unit_ui", os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-unit-ui.py"))
make_unit_ui = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(make_unit_ui)

BOM = "\ufeff"

# group name: display texts in the order of make_unit_ui.LANGUAGES.
GROUP_TEXTS = {
    "Default": ("Classic", "Klassisch", "Clásico", "Classique", "Classico", "Klasyczny", "Clássico", "Clasic",
                "Классический", "Класичний"),
    "Frost": ("Rimefrost", "Raureif", "Escarcha", "Givre", "Brina", "Szron", "Geada", "Brumă", "Иней", "Іній"),
}


def group_name_id(group):
    return "Unit_SkinGroup_%s_Name" % group


def skin_name(unit, group):
    """A hero's skin beyond its default one is sold as a good: it is named as the goods' naming maps a
    skin good to its definition (the good HeroSkin_Marrowind-Frost wears Hero_Marrowind-Frost)."""
    if unit.startswith("Hero_") and group != "Default":
        return "%s-%s" % (unit, group)
    return "Skin-%s-%s" % (unit, group)


def groups_of(unit):
    return ["Default", "Frost"] if unit.startswith("Hero_") else ["Default"]


# Units the view never draws: carriers of buffs and world abilities, waves and creep camps.
NEVER_DRAWN_PREFIXES = ("Agent_Buff", "Agent_WorldAbility", "Wave_", "CreepCamp_", "CreepCampSpawner_")
# Standing structures, and small things lying about or thrown, by name prefix; every other unit is a
# walking figure.
STRUCTURE_PREFIXES = ("Tower_", "Inhibitor_", "Keep_", "Gate_", "Shrine_", "Barracks_", "Sanctuary_",
                      "CapturePoint_", "Checkpoint_")
SMALL_PREFIXES = ("Pickup_", "Projectile_")

# mesh: (shader type, the groups it serves as (group, ((point, radius), ...)), in group order).
MESHES = {
    "Figure": ("SSS", (("Target", (("Target0", 0.15),)),
                       ("LeftHand", (("LeftHand", 0.05),)),
                       ("RightHand", (("RightHand", 0.05),)),
                       ("Overhead", (("Overhead", 0.0),)))),
    "Waystone": ("SI", (("Overhead", (("Overhead", 0.0),)),)),
    "Shard": ("SI", ()),
}
MESHES["FigureFrost"] = MESHES["Figure"]


def is_drawn(unit):
    return not unit.startswith(NEVER_DRAWN_PREFIXES)


def mesh_of(unit, group):
    """The mesh a unit's skin of the group is drawn with; None for a unit never drawn. A Frost figure
    has a colour map of its own."""
    if not is_drawn(unit):
        return None
    if unit.startswith(STRUCTURE_PREFIXES):
        return "Waystone"
    if unit.startswith(SMALL_PREFIXES):
        return "Shard"
    return "FigureFrost" if group == "Frost" else "Figure"


def mesh_lines(unit, group):
    mesh = mesh_of(unit, group)
    if mesh is None:
        return ["\tmesh", '\t\tmeshId ""', '\t\tshaderType ""', "\t\tmeshPointGroupCount 0",
                "\t\tblackListedVisibleAnimatorStateCount 0"]
    shader, groups = MESHES[mesh]
    lines = ["\tmesh", '\t\tmeshId "%s"' % mesh, '\t\tshaderType "%s"' % shader, "\t\tshouldUseAlphaBlending false",
             "\t\tmeshPointGroupCount %d" % len(groups)]
    for group, points in groups:
        lines += ["\t\tmeshPointGroup", '\t\t\tgroupId "%s"' % group, "\t\t\tmeshPointCount %d" % len(points)]
        for point, radius in points:
            lines += ["\t\t\tmeshPoint", '\t\t\t\tid "%s"' % point, "\t\t\t\tradius %s" % float_text(radius)]
    # The dead stay on the ground as they dissolve: no state hides the mesh.
    lines.append("\t\tblackListedVisibleAnimatorStateCount 0")
    return lines


def float_text(value):
    text = ("%.6f" % value).rstrip("0")
    return text + "0" if text.endswith(".") else text


def render_lines(unit):
    """Every unit of a kind at the same scale: equal ends draw nothing from the world's stream."""
    return ["\trender", "\t\tvisualScaleAdjustRange", "\t\t\tmin 1.0", "\t\t\tmax 1.0",
            "\t\tisShadowReceiver %s" % ("true" if is_drawn(unit) else "false")]


def portrait_icons(unit, group):
    """A hero's portraits in the group (the brush set "HeroPortraits" of Tools/make-textures.py): the
    wide band for the small wide icon, the whole portrait for the overview icon; none for other
    units."""
    if not unit.startswith("Hero_"):
        return {}
    suffix = "" if group == "Default" else "_" + group
    short = unit[len("Hero_"):]
    return {"smallWideIcon": "HeroWide_%s%s" % (short, suffix), "overviewIcon": "HeroPortrait_%s%s" % (short, suffix)}


# The units whose skins show a small wide icon (the major alerts' icons beside their text) where they
# have no portrait band of their own (heroes take theirs, see portrait_icons): heroes,
# the lanes' standing structures and camp creeps, by name prefix, with Tools/make-textures.py's
# brush "WideIcon_<unit>" for every skin group alike.
WIDE_ICON_PREFIXES = ("Hero_", "Tower_", "Inhibitor_", "Keep_", "Creep_")


def small_wide_icon(unit):
    return "WideIcon_" + unit if unit.startswith(WIDE_ICON_PREFIXES) else ""


def skins_lines(unit):
    groups = groups_of(unit)
    lines = ["\tskins", "\t\tskinGroupCount %d" % len(groups)]
    for group in groups:
        lines += ["\t\tskinGroup",
                  '\t\t\tgroupName "%s"' % group,
                  "\t\t\tui",
                  '\t\t\t\tname "%s"' % group_name_id(group)]
        icons = portrait_icons(unit, group)
        icons.setdefault("smallWideIcon", small_wide_icon(unit))
        icons.setdefault("selectionIcon", MINIMAP_PORTRAITS.get(unit, ""))
        lines += ['\t\t\t\t%s "%s"' % (label, icons.get(label, "")) for label in (
            "storeIcon", "smallWideIcon", "largeWideIcon", "overviewIcon", "selectionIcon", "overviewPainting")]
        lines += ["\t\t\tskins", "\t\t\t\tidCount 1", '\t\t\t\tid "%s"' % skin_name(unit, group)]
    return lines


ANIMATION = "MeshAnimation/%s.meshAnimation"


# The walk's footsteps: (key frame, foot); each foot is planted where its leg swings furthest
# forward (FigureWalk's eight frames, Tools/make-meshes.py).
WALK_FOOTSTEPS = ((2, "Left"), (6, "Right"))


def footstep_keyframe_lines(indent, animation):
    steps = WALK_FOOTSTEPS if animation == "FigureWalk" else ()
    lines = ["%s\tfootstepCount %d" % (indent, len(steps))]
    for key_frame, foot in steps:
        lines += ["%s\tfootstep" % indent,
                  "%s\t\tkeyFrame %d" % (indent, key_frame),
                  '%s\t\tfootType "%s"' % (indent, foot),
                  '%s\t\tfootstepType "Walk"' % indent]
    return lines


def animation_lines(indent, animations):
    """A sequence group of one sequence per animation; only the walk has key frames, its footsteps."""
    lines = ["%ssequenceCount %d" % (indent, len(animations))]
    for animation in animations:
        lines += ["%ssequence" % indent,
                  '%s\tanimationId "%s"' % (indent, ANIMATION % animation),
                  "%s\teffectCount 0" % indent,
                  "%s\tgroundEffectCount 0" % indent] + footstep_keyframe_lines(indent, animation) + [
                  "%s\tunitDialogCount 0" % indent]
    return lines


def is_figure(unit):
    return mesh_of(unit, "Default") == "Figure"


def is_structure(unit):
    return mesh_of(unit, "Default") == "Waystone"


def animated_abilities(unit, facts):
    """The abilities a figure shows in use: every ability it has; none for a unit that is no figure."""
    return list(facts[unit][0]) if is_figure(unit) else []


def animator_lines(unit, facts):
    """The skin's animator. A figure idles, spawns, dies, jumps (leap, flight and landing, which a
    jump needs all three of), walks at its own speed (a hero fidgets too) and swings for its attacks
    and casts for its other abilities; a standing structure idles and
    sinks as it dies, showing no ability; a small thing or a unit never drawn has no skeleton to
    animate and keeps the timing only."""
    abilities, speed = facts[unit]
    types = []
    moves = []
    entries = []
    if is_figure(unit):
        types = [("Idle", "FigureIdle"), ("Spawn", "FigureSpawn"), ("Death", "FigureDeath"),
                 ("JumpLeap", "FigureJumpLeap"), ("JumpFly", "FigureJumpFly"), ("JumpLand", "FigureJumpLand")]
        if unit.startswith("Hero_"):
            types.insert(1, ("Fidget", "FigureFidget"))
        # The walk plays at its authored pace at the unit's own speed.
        if speed > 0.0:
            moves = [speed]
        entries = animated_abilities(unit, facts)
    elif is_structure(unit):
        types = [("Idle", "StructureIdle"), ("Death", "StructureDeath")]
    # Types in the order of their enumeration.
    order = ("Idle", "Fidget", "Spawn", "Death", "JumpLeap", "JumpFly", "JumpLand")
    types.sort(key=lambda entry: order.index(entry[0]))
    lines = ["\tanimator",
             "\t\tblendTime 0.2",
             "\t\tfidgetMinWaitTime 6",
             "\t\tfidgetMaxWaitTime 12",
             "\t\tstumbleAnimationSpeed 1",
             "\t\tlookSpeed 3",
             '\t\tlookType "AngleToTarget"',
             "\t\tcanLookForAbilityUse false",
             "\t\tshouldMoveStartOnRandomFrame true",
             "\t\tshouldMoveBlendWithIdle false",
             "\t\tanimationTypeCount %d" % len(types)]
    for animation_type, animation in types:
        lines += ['\t\ttype "%s"' % animation_type] + animation_lines("\t\t", [animation])
    lines += ["\t\tmoves", "\t\t\tstandardMoveCount %d" % len(moves)]
    for playback_speed in moves:
        lines += ["\t\t\tmove",
                  "\t\t\t\tminSpeedThreshold 0.0",
                  "\t\t\t\tplaybackSpeed %s" % float_text(playback_speed),
                  "\t\t\t\tsequenceGroup"] + animation_lines("\t\t\t\t\t", ["FigureWalk"])
    lines += ["\t\t\thasAlternates false", "\t\tabilityCount %d" % len(entries)]
    for ability in entries:
        animation = "FigureAttack" if ability.startswith("Ability_Attack_") else "FigureCast"
        lines += ["\t\tability",
                  '\t\t\tabilityDefId "%s"' % ability,
                  "\t\t\tblendTime 0.1",
                  "\t\t\tstandard"] + animation_lines("\t\t\t\t", [animation]) + [
                  "\t\t\thasNonStandard false"]
    if types and any(animation_type == "Spawn" for animation_type, _ in types):
        lines += ['\t\tspawnEffect ""', '\t\tspawnMeshPoint "Invalid"', '\t\tspawnSoundId ""']
    return lines


def unit_animation_facts(path):
    """Each unit's abilities, in its list's order, and its base linear speed, by unit name."""
    with open(path, "rb") as file:
        lines = file.read().decode("utf-8-sig").split("\r\n")
    facts = {}
    name = None
    in_abilities = False
    for line in lines:
        match = re.match(r'entityName "(.*)"$', line)
        if match:
            name = match.group(1)
            facts[name] = ([], 0.0)
            continue
        if name is None:
            continue
        if line.startswith("\t") and not line.startswith("\t\t"):
            in_abilities = line == "\tabilities"
        match = re.match(r'\t\tability "(.*)"$', line)
        if in_abilities and match:
            facts[name][0].append(match.group(1))
        match = re.match(r"\t\tbaseMaxSpeedLinear (.*)$", line)
        if match:
            facts[name] = (facts[name][0], float(match.group(1)))
    return facts


def rewrite_entity_lines(path, rewrite):
    """Rewrites each line of an entity file as rewrite(entity name, line) answers it."""
    with open(path, "rb") as file:
        lines = file.read().decode("utf-8").split("\r\n")
    name = None
    for i, line in enumerate(lines):
        match = re.match(r'entityName "(.*)"$', line)
        if match:
            name = match.group(1)
        lines[i] = rewrite(name, line)
    with open(path, "wb") as file:
        file.write("\r\n".join(lines).encode("utf-8"))


def write_ability_animation_flags(path, animated):
    """An ability animates ("hasAnimations") exactly when a figure shows it, so that every skin of a
    unit whose ability animates carries its animations."""
    def rewrite(name, line):
        if re.match(r"\t\thasAnimations (true|false)$", line):
            return "\t\thasAnimations %s" % ("true" if name in animated else "false")
        return line
    rewrite_entity_lines(path, rewrite)


# The effects a hero's casts show, per skin group: (effect, sound) as a cast starts and as it goes off.
CAST_EFFECTS = {
    "Default": {"Start": ("Cast_Gather", "cast_gather"), "Execute": ("Cast_Release", "cast_release")},
    "Frost": {"Start": ("Cast_Gather_Frost", "cast_gather"), "Execute": ("Cast_Release_Frost", "cast_release_frost")},
}
# The flair effects a skin wears (effect, sound, attach point), by skin name.
FLAIRS = {
    skin_name("Hero_Emberlyn", "Default"): [("Flair_Ember_Wisps", "", "RightHand")],
}


def hero_abilities(unit, facts):
    """The abilities that are a hero's own (its spells and its own attack), in its list's order; none
    for a unit that is no hero."""
    if not unit.startswith("Hero_"):
        return []
    own = unit[len("Hero_"):]
    return [ability for ability in facts[unit][0]
            if ability.startswith("Ability_%s_" % own) or ability == "Ability_Attack_" + own]


def cast_alias(ability, moment):
    """The effect alias an ability names for a moment of its use ("Start" or "Execute")."""
    return "%s_%s" % (ability[len("Ability_"):], moment)


def alias_lines(name, effect, sound):
    return ["\t\t\talias",
            '\t\t\t\tname "%s"' % name,
            "\t\t\t\tcanPlayIfNotDetected false",
            "\t\t\t\teffectLevelCount 1",
            "\t\t\t\teffectLevel",
            '\t\t\t\t\teffectId "%s"' % effect,
            "\t\t\t\t\tminLevel 0",
            "\t\t\t\tsoundLevelCount 1",
            "\t\t\t\tsoundLevels",
            '\t\t\t\t\tsoundId "%s"' % sound,
            "\t\t\t\t\tminLevel 0"]


def effects_lines(unit, group, facts):
    """The skin's effects: its scale, its flair effects, and for a hero an alias for the start and
    the execution of each of its own abilities; the Frost skin overrides each of them."""
    flairs = FLAIRS.get(skin_name(unit, group), [])
    lines = ["\teffects",
             "\t\teffectRenderScale 1",
             '\t\tdefenseType ""',
             "\t\tflairEffectDefCount %d" % len(flairs)]
    for effect, sound, point in flairs:
        lines += ["\t\tflairEffectDef",
                  '\t\t\teffectId "%s"' % effect,
                  '\t\t\tsoundId "%s"' % sound,
                  "\t\t\tcanPlayIfNotDetected false",
                  '\t\t\tattachPoint "%s"' % point]
    abilities = hero_abilities(unit, facts)
    lines += ["\t\taliasTable", "\t\t\taliasCount %d" % (2 * len(abilities))]
    for ability in abilities:
        for moment, (effect, sound) in CAST_EFFECTS[group].items():
            lines += alias_lines(cast_alias(ability, moment), effect, sound)
    return lines + ["\t\tgroundTypeAliasTable",
                    "\t\t\taliasCount 0"]


def write_ability_effect_aliases(path, abilities):
    """A hero's own ability names the aliases of its start and its execution; every other ability
    names none."""
    def rewrite(name, line):
        for moment in ("Start", "Execute"):
            if re.match(r'\t\t%sEffectAliasId ".*"$' % moment.lower(), line):
                alias = cast_alias(name, moment) if name in abilities else ""
                return '\t\t%sEffectAliasId "%s"' % (moment.lower(), alias)
        return line
    rewrite_entity_lines(path, rewrite)


# The add-ons a skin always carries (Data/Entity/Addons.entity), by skin.
SKIN_ADDONS = {("Hero_Marrowind", "Default"): ["Addon_Marrowind_BoneBlade"]}

# The add-on groups of a skin, each drawn once per unit from the unit's seed: the weight of no
# add-on, then each candidate with its weight.
SKIN_ADDON_GROUPS = {
    ("Hero_Sedgeborn", "Default"): [(1, [("Addon_Banner_Crimson", 1), ("Addon_Banner_Azure", 2)])],
}


def addons_lines(unit, group):
    addons = SKIN_ADDONS.get((unit, group), [])
    groups = SKIN_ADDON_GROUPS.get((unit, group), [])
    lines = ["\taddons", "\t\taddons", "\t\t\tidCount %d" % len(addons)]
    lines += ['\t\t\tid "%s"' % addon for addon in addons]
    lines += ["\t\taddonGroupCount %d" % len(groups)]
    for no_addon_weight, candidates in groups:
        lines += ["\t\taddonGroup",
                  "\t\t\tcreateNoAddonChanceWeight %d" % no_addon_weight,
                  "\t\t\taddonCount %d" % len(candidates)]
        for addon, weight in candidates:
            lines += ["\t\t\taddon", '\t\t\t\tid "%s"' % addon, "\t\t\t\tcreateChanceWeight %d" % weight]
    return lines

# A hero's voice lines by kind, in the kinds' order: (kind, least seconds between two, sound).
# The sounds are Tools/make-sound-banks.py's.
HERO_VOICE_LINES = (
    ("Selected", 2.0, "vo_hero_selected"),
    ("MoveCommand", 4.0, "vo_hero_move"),
    ("AttackCommand", 4.0, "vo_hero_attack"),
    ("Death", 0.0, "vo_hero_death"),
    # What the hero says as the major alerts tell a map event's start and end.
    ("QuestStarted", 0.0, "vo_hero_quest_started"),
    ("QuestExpired", 0.0, "vo_hero_quest_expired"),
    ("QuestFailed", 0.0, "vo_hero_quest_failed"),
    ("QuestSucceeded", 0.0, "vo_hero_quest_succeeded"),
    ("UseAbilityFailedNotEnoughMana", 3.0, "vo_hero_no_mana"),
    ("UseAbilityFailedCooldownNotExpired", 3.0, "vo_hero_cooldown"),
)


def dialog_lines(unit, group):
    """The skin's voice lines: a hero's default skin speaks one line of each kind; its other skins
    speak the default's, which loading merges in; no other unit speaks."""
    kinds = HERO_VOICE_LINES if unit.startswith("Hero_") and group == "Default" else ()
    lines = ["\tdialog", "\t\tdialogTypeCount %d" % len(kinds)]
    for kind, restart, sound in kinds:
        lines += ['\t\tdialogType "%s"' % kind,
                  "\t\tdialogTypeDef",
                  "\t\t\tminRestartTime %s" % float_text(restart),
                  "\t\t\tsoundDefCount 1",
                  "\t\t\tsoundDef",
                  "\t\t\t\tplayChanceWeight 1.0",
                  '\t\t\t\tsoundId "%s"' % sound,
                  "\t\t\thasSpecialCaseDialog false"]
    return lines


# The ground materials of Highmoor and the footstep sound of each (Tools/make-sound-banks.py);
# every other material sounds the default step.
FOOTSTEP_GROUND_SOUNDS = {"Grass": "step_grass", "Path": "step_path", "ShallowWater": "step_water",
                          "Stone": "step_stone"}
GROUND_MATERIALS = ("Dirt", "Forest", "Grass", "Moss", "Mud", "NightGrass", "Path", "ShallowWater", "ShortGrass",
                    "Stone", "Water", "Wood")
FOOTSTEP_TYPES = ("Walk", "Jog", "Run", "Scuff")


def footsteps_lines(unit, group):
    """The skin's feet: a walking figure's default skin has a left and a right foot sounding the
    ground it treads at every pace, at the unit itself; its other skins keep those feet."""
    feet = ("Left", "Right") if is_figure(unit) and group == "Default" else ()
    lines = ["\tfootsteps", "\t\tfootDefCount %d" % len(feet)]
    for foot in feet:
        lines += ["\t\tfootDef", '\t\t\tfootType "%s"' % foot, "\t\t\tfootstepTypeDatas"]
        for step in FOOTSTEP_TYPES:
            lines += ["\t\t\t\t%s" % step,
                      '\t\t\t\t\tattachPoint ""',
                      '\t\t\t\t\tdefaultSound "step_dirt"',
                      "\t\t\t\t\tsoundIdsPerGroundMaterial"]
            lines += ['\t\t\t\t\t\t%s "%s"' % (material, FOOTSTEP_GROUND_SOUNDS.get(material, ""))
                      for material in GROUND_MATERIALS]
    return lines


def skin_entity_lines(unit, group, facts):
    return ['entityName "%s"' % skin_name(unit, group),
            'entityType "Skin"',
            "iSkinDef",
            "\tignoreShareWarnings false"] + mesh_lines(unit, group) + [
            "\tabilities",
            "\t\tblacklistedAbilityCount 0"] + animator_lines(unit, facts) + dialog_lines(unit, group) + [
            ] + addons_lines(unit, group) + [
            "\tui",
            '\t\tinGameOverrideName ""',
            '\t\tinGameOverrideDesc ""'] + effects_lines(unit, group, facts) + footsteps_lines(unit, group) + [
            "\tfrontEnd",
            '\t\tambientSoundId ""',
            '\t\tselectedSoundId ""',
            '\t\tlockedInSoundId ""']


# The minimap portrait each unit names (its first "icon" of the "MiniMap_" brushes), which the
# selected unit window shows as the unit's selection icon until units have portraits of their own.
MINIMAP_PORTRAITS = {}


def read_minimap_portraits(path):
    with open(path, encoding="utf-8-sig") as f:
        unit = None
        for line in f.read().splitlines():
            if line.startswith('entityName "'):
                unit = line[len('entityName "'):-1]
                continue
            words = line.strip().split(" ", 1)
            if unit is not None and unit not in MINIMAP_PORTRAITS and len(words) == 2 and words[0] == "icon" and \
                    words[1].startswith('"MiniMap_') and words[1].endswith('"'):
                MINIMAP_PORTRAITS[unit] = words[1][1:-1]


def write_units(path):
    """Writes each unit's render block after its ui block and its skins block after its structure
    block; answers the units in file order."""
    read_minimap_portraits(path)
    make_unit_ui.rewrite_unit_blocks(path, "render", "ui", render_lines)
    return make_unit_ui.rewrite_unit_blocks(path, "skins", "structure", skins_lines)


def write_skins(path, units, facts):
    skins = [(unit, group) for unit in units for group in groups_of(unit)]
    lines = [BOM + "TXT", "versionNumber 0", "entityCount %d" % len(skins)]
    for unit, group in skins:
        lines += skin_entity_lines(unit, group, facts)
    with open(path, "wb") as file:
        file.write(("\r\n".join(lines) + "\r\n").encode("utf-8"))


def write_manifest(path):
    """Lists "Skins" after "Units" once, and counts the items anew."""
    with open(path, "rb") as file:
        lines = file.read().decode("utf-8").split("\r\n")
    if 'manifestItem "Skins"' not in lines:
        lines.insert(lines.index('manifestItem "Units"') + 1, 'manifestItem "Skins"')
    count = sum(1 for line in lines if line.startswith("manifestItem "))
    lines = [re.sub(r"^manifestItemCount \d+$", "manifestItemCount %d" % count, line) for line in lines]
    with open(path, "wb") as file:
        file.write("\r\n".join(lines).encode("utf-8"))


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "Data"
    for values in GROUP_TEXTS.values():
        assert len(values) == len(make_unit_ui.LANGUAGES), values[0]
    units = write_units(os.path.join(data, "Entity", "Units.entity"))
    facts = unit_animation_facts(os.path.join(data, "Entity", "Units.entity"))
    write_skins(os.path.join(data, "Entity", "Skins.entity"), units, facts)
    write_ability_animation_flags(os.path.join(data, "Entity", "Abilities.entity"),
                                  {ability for unit in units for ability in animated_abilities(unit, facts)})
    write_ability_effect_aliases(os.path.join(data, "Entity", "Abilities.entity"),
                                 {ability for unit in units for ability in hero_abilities(unit, facts)})
    write_manifest(os.path.join(data, "Entity", "_EntityManifest.entityManifest"))
    for index, language in enumerate(make_unit_ui.LANGUAGES):
        make_unit_ui.write_strings(os.path.join(data, "String", language + ".string"),
                                   {group_name_id(group): values[index] for group, values in GROUP_TEXTS.items()})


if __name__ == "__main__":
    main()
