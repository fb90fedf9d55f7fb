#!/usr/bin/env python3
"""Writes the skins of every unit: the "skins" block of each unit in Data/Entity/Units.entity, the
skin definitions in Data/Entity/Skins.entity (listed in the entity manifest) and the display
names of the skin groups in the ten string tables of Data/String.

Every unit wears one skin of its own in the group "Default"; a hero has a second group, "Frost",
with a variant look of the same skin index. Each skin names the mesh it is drawn with and the mesh
point groups that mesh serves, and each unit gets its "render" block after its "ui" block. Running
it again rewrites all of it in place.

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


def skins_lines(unit):
    groups = groups_of(unit)
    lines = ["\tskins", "\t\tskinGroupCount %d" % len(groups)]
    for group in groups:
        lines += ["\t\tskinGroup",
                  '\t\t\tgroupName "%s"' % group,
                  "\t\t\tui",
                  '\t\t\t\tname "%s"' % group_name_id(group)]
        lines += ['\t\t\t\t%s ""' % label for label in ("storeIcon", "smallWideIcon", "largeWideIcon", "overviewIcon",
                                                         "selectionIcon", "overviewPainting")]
        lines += ["\t\t\tskins", "\t\t\t\tidCount 1", '\t\t\t\tid "%s"' % skin_name(unit, group)]
    return lines


def animator_lines():
    """The skin's animator: timing only until the skins carry animations of their own."""
    return ["\tanimator",
            "\t\tblendTime 0.2",
            "\t\tfidgetMinWaitTime 6",
            "\t\tfidgetMaxWaitTime 12",
            "\t\tstumbleAnimationSpeed 1",
            "\t\tlookSpeed 3",
            '\t\tlookType "AngleToTarget"',
            "\t\tcanLookForAbilityUse false",
            "\t\tshouldMoveStartOnRandomFrame true",
            "\t\tshouldMoveBlendWithIdle false",
            "\t\tanimationTypeCount 0",
            "\t\tmoves",
            "\t\t\tstandardMoveCount 0",
            "\t\t\thasAlternates false",
            "\t\tabilityCount 0"]


def effects_lines(unit, group):
    """The skin's effects: its scale, no flair effects and no aliases of its own."""
    return ["\teffects",
            "\t\teffectRenderScale 1",
            '\t\tdefenseType ""',
            "\t\tflairEffectDefCount 0",
            "\t\taliasTable",
            "\t\t\taliasCount 0",
            "\t\tgroundTypeAliasTable",
            "\t\t\taliasCount 0"]


def skin_entity_lines(unit, group):
    return ['entityName "%s"' % skin_name(unit, group),
            'entityType "Skin"',
            "iSkinDef",
            "\tignoreShareWarnings false"] + mesh_lines(unit, group) + [
            "\tabilities",
            "\t\tblacklistedAbilityCount 0"] + animator_lines() + [
            "\taddons",
            "\t\tidCount 0",
            "\tui",
            '\t\tinGameOverrideName ""',
            '\t\tinGameOverrideDesc ""'] + effects_lines(unit, group) + [
            "\tfrontEnd",
            '\t\tambientSoundId ""',
            '\t\tselectedSoundId ""',
            '\t\tlockedInSoundId ""']


def write_units(path):
    """Writes each unit's render block after its ui block and its skins block after its structure
    block; answers the units in file order."""
    make_unit_ui.rewrite_unit_blocks(path, "render", "ui", render_lines)
    return make_unit_ui.rewrite_unit_blocks(path, "skins", "structure", skins_lines)


def write_skins(path, units):
    skins = [(unit, group) for unit in units for group in groups_of(unit)]
    lines = [BOM + "TXT", "versionNumber 0", "entityCount %d" % len(skins)]
    for unit, group in skins:
        lines += skin_entity_lines(unit, group)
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
    write_skins(os.path.join(data, "Entity", "Skins.entity"), units)
    write_manifest(os.path.join(data, "Entity", "_EntityManifest.entityManifest"))
    for index, language in enumerate(make_unit_ui.LANGUAGES):
        make_unit_ui.write_strings(os.path.join(data, "String", language + ".string"),
                                   {group_name_id(group): values[index] for group, values in GROUP_TEXTS.items()})


if __name__ == "__main__":
    main()
