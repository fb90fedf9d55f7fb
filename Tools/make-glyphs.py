#!/usr/bin/env python3
"""Writes the shipped glyphs: their items and item abilities, the game modes' glyph lists, their
texts in the ten string tables, their purchase sounds and their tier overlays.

A glyph line starts with a base glyph bought into an empty glyph slot and goes on with upgrades, each
listing the glyph it replaces among its prerequisites; a glyph's tier is one more than its
prerequisite's, up to three, and a glyph that can be upgraded offers two upgrades. Each glyph carries one item ability used from its glyph button: it
restores health or mana to the hero at once, with a cooldown.

- The glyphs that the first matches shipped (the mending line) keep their places in
  Data/Entity/Items.entity and Data/Entity/Abilities.entity, rewritten there in place: the entity
  definitions' order is part of the world's checksum, so a glyph added later goes into
  Data/Entity/Glyphs.entity instead, which the entity manifest lists last, and every definition
  shipped before keeps its index.
- Data/WorldConst/item.worldConst: the glyphs among the items of the modes that have glyphs (at the
  end of each mode's lists, where the shop and the front end find them), "orderedBaseGlyphs" (the
  quick glyph purchase panel's buttons, in this order) and "scriptEnabledBaseGlyphs".
- Data/Sound/Glyph.sound with its banks: a chime per tier, rising with the tier, and the voice line
  that follows a purchase; listed in the sound manifest.
- The tier overlays, drawn over a glyph's icon in the score window: one to three gold pips at the
  foot of a 32-pixel cell of "glyph_tiers.tga", the brushes "GlyphTier_<tier>" of the brush set
  "GlyphTiers".

The icons ("EntityIcon_<name>") come from Tools/make-textures.py, which draws one for every entity
the entity files name, and the ability cards' value lines are the ones Tools/make-entity-cards.py
writes for the abilities of Abilities.entity; run this script first, then those two.

Usage: Tools/make-glyphs.py [data folder, default Data]
"""

import importlib.util
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def load_tool(module_name, file_name):
    spec = importlib.util.spec_from_file_location(module_name, os.path.join(HERE, file_name))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


unit_ui = load_tool("make_unit_ui", "make-unit-ui.py")
textures = load_tool("make_textures", "make-textures.py")
sound_banks = load_tool("make_sound_banks", "make-sound-banks.py")

LANGUAGES = unit_ui.LANGUAGES
MAX_TIER = 3
# The game modes that have glyphs; the others list none.
GLYPH_MODES = ("Skirmish", "Duel", "TryHero")
SCRIPT_TYPES = ("None", "Skirmish", "Duel", "TryHero", "LastHitChallenge")
NEW_FILE = "Glyphs"
TIER_SET = "GlyphTiers"
TIER_TEXTURE = "glyph_tiers"
TIER_CELL = 32
SOUND_SET = "Glyph"
VOCAL_SOUND = "vo_glyph_purchase"


def tier_overlay_brush(tier):
    return "GlyphTier_%d" % tier


def tier_sound(tier):
    return "glyph_purchase_tier%d" % tier


# What a glyph's ability restores: (action value, operator lines after "operatorType", card value
# label, item text, ability text). The texts take the amount and, for the item, the cooldown.
RESTORES = {
    "Health": ("HealthRestored0", "RestoreHitPoints",
               ['\t\t\t\t\trestoreValue "HealthRestored0"', "\t\t\t\t\tisModifiedByHealingGiven true",
                "\t\t\t\t\tisModifiedByHealingReceived true"], "InfoCard_Value_HealthRestored", (
        "Restores {v} health to the hero. Cooldown {c} seconds.",
        "Stellt {v} Lebenspunkte des Helden wieder her. Abklingzeit {c} Sekunden.",
        "Restaura {v} de salud al héroe. Enfriamiento de {c} segundos.",
        "Rend {v} points de vie au héros. Recharge de {c} secondes.",
        "Ripristina {v} punti salute all'eroe. Ricarica di {c} secondi.",
        "Przywraca bohaterowi {v} punktów zdrowia. Odnowienie {c} sekund.",
        "Restaura {v} de vida ao herói. Recarga de {c} segundos.",
        "Redă eroului {v} de puncte de viață. Reîncărcare {c} de secunde.",
        "Восстанавливает герою {v} здоровья. Перезарядка {c} секунд.",
        "Відновлює герою {v} здоров'я. Перезарядка {c} секунд."), (
        "The hero restores {v} health.", "Der Held stellt {v} Lebenspunkte wieder her.",
        "El héroe restaura {v} de salud.", "Le héros récupère {v} points de vie.",
        "L'eroe ripristina {v} punti salute.", "Bohater odzyskuje {v} punktów zdrowia.",
        "O herói restaura {v} de vida.", "Eroul își reface {v} de puncte de viață.",
        "Герой восстанавливает {v} здоровья.", "Герой відновлює {v} здоров'я.")),
    "Mana": ("AbilityResourceRestored0", "RestoreAbilityResourcePoints",
             ['\t\t\t\t\tresourceType "Mana"', '\t\t\t\t\trestoreValue "AbilityResourceRestored0"'],
             "InfoCard_Value_ManaRestored", (
        "Restores {v} mana to the hero. Cooldown {c} seconds.",
        "Stellt {v} Mana des Helden wieder her. Abklingzeit {c} Sekunden.",
        "Restaura {v} de maná al héroe. Enfriamiento de {c} segundos.",
        "Rend {v} points de mana au héros. Recharge de {c} secondes.",
        "Ripristina {v} punti mana all'eroe. Ricarica di {c} secondi.",
        "Przywraca bohaterowi {v} punktów many. Odnowienie {c} sekund.",
        "Restaura {v} de mana ao herói. Recarga de {c} segundos.",
        "Redă eroului {v} de puncte de mană. Reîncărcare {c} de secunde.",
        "Восстанавливает герою {v} маны. Перезарядка {c} секунд.",
        "Відновлює герою {v} мани. Перезарядка {c} секунд."), (
        "The hero restores {v} mana.", "Der Held stellt {v} Mana wieder her.", "El héroe restaura {v} de maná.",
        "Le héros récupère {v} points de mana.", "L'eroe ripristina {v} punti mana.",
        "Bohater odzyskuje {v} punktów many.", "O herói restaura {v} de mana.",
        "Eroul își reface {v} de puncte de mană.", "Герой восстанавливает {v} маны.", "Герой відновлює {v} мани.")),
}

# The glyphs in the order of the item lists: (item name, ability name, prerequisite or None, glyph
# type, restored kind, amount, cooldown seconds, item name texts, ability name texts, upgrade texts or
# None for a base glyph, whether it ships in Glyphs.entity).
GLYPHS = [
    ("Item_GlyphOfMending", "Ability_Glyph_Mending", None, "Defense", "Health", 120, 90, (
        "Glyph of Mending", "Glyphe der Heilung", "Glifo de curación", "Glyphe de guérison", "Glifo della guarigione",
        "Glif leczenia", "Glifo de cura", "Glifa vindecării", "Глиф исцеления", "Гліф зцілення"), (
        "Mending", "Heilung", "Curación", "Guérison", "Guarigione", "Leczenie", "Cura", "Vindecare", "Исцеление",
        "Зцілення"), None, False),
    ("Item_GlyphOfDeepMending", "Ability_Glyph_DeepMending", "Item_GlyphOfMending", "Defense", "Health", 200, 90, (
        "Glyph of Deep Mending", "Glyphe der tiefen Heilung", "Glifo de curación profunda",
        "Glyphe de guérison profonde", "Glifo della guarigione profonda", "Glif głębokiego leczenia",
        "Glifo de cura profunda", "Glifa vindecării profunde", "Глиф глубокого исцеления",
        "Гліф глибокого зцілення"), (
        "Deep Mending", "Tiefe Heilung", "Curación profunda", "Guérison profonde", "Guarigione profonda",
        "Głębokie leczenie", "Cura profunda", "Vindecare profundă", "Глубокое исцеление", "Глибоке зцілення"), (
        "Heals more.", "Heilt mehr.", "Cura más.", "Soigne davantage.", "Cura di più.", "Leczy mocniej.", "Cura mais.",
        "Vindecă mai mult.", "Лечит сильнее.", "Лікує сильніше."), False),
    ("Item_GlyphOfSwiftMending", "Ability_Glyph_SwiftMending", "Item_GlyphOfMending", "Defense", "Health", 120, 60, (
        "Glyph of Swift Mending", "Glyphe der schnellen Heilung", "Glifo de curación rápida",
        "Glyphe de guérison rapide", "Glifo della guarigione rapida", "Glif szybkiego leczenia",
        "Glifo de cura rápida", "Glifa vindecării rapide", "Глиф быстрого исцеления", "Гліф швидкого зцілення"), (
        "Swift Mending", "Schnelle Heilung", "Curación rápida", "Guérison rapide", "Guarigione rapida",
        "Szybkie leczenie", "Cura rápida", "Vindecare rapidă", "Быстрое исцеление", "Швидке зцілення"), (
        "Ready sooner.", "Früher bereit.", "Listo antes.", "Prêt plus tôt.", "Pronto prima.", "Gotowy szybciej.",
        "Pronto mais cedo.", "Gata mai devreme.", "Готов раньше.", "Готовий раніше."), False),
    ("Item_GlyphOfClarity", "Ability_Glyph_Clarity", None, "Offense", "Mana", 100, 90, (
        "Glyph of Clarity", "Glyphe der Klarheit", "Glifo de claridad", "Glyphe de clarté", "Glifo della chiarezza",
        "Glif jasności", "Glifo de clareza", "Glifa clarității", "Глиф ясности", "Гліф ясності"), (
        "Clarity", "Klarheit", "Claridad", "Clarté", "Chiarezza", "Jasność", "Clareza", "Claritate", "Ясность",
        "Ясність"), None, True),
    ("Item_GlyphOfDeepClarity", "Ability_Glyph_DeepClarity", "Item_GlyphOfClarity", "Offense", "Mana", 180, 90, (
        "Glyph of Deep Clarity", "Glyphe der tiefen Klarheit", "Glifo de claridad profunda",
        "Glyphe de clarté profonde", "Glifo della chiarezza profonda", "Glif głębokiej jasności",
        "Glifo de clareza profunda", "Glifa clarității profunde", "Глиф глубокой ясности",
        "Гліф глибокої ясності"), (
        "Deep Clarity", "Tiefe Klarheit", "Claridad profunda", "Clarté profonde", "Chiarezza profonda",
        "Głęboka jasność", "Clareza profunda", "Claritate profundă", "Глубокая ясность", "Глибока ясність"), (
        "More mana.", "Mehr Mana.", "Más maná.", "Plus de mana.", "Più mana.", "Więcej many.", "Mais mana.",
        "Mai multă mană.", "Больше маны.", "Більше мани."), True),
    ("Item_GlyphOfSwiftClarity", "Ability_Glyph_SwiftClarity", "Item_GlyphOfClarity", "Offense", "Mana", 100, 60, (
        "Glyph of Swift Clarity", "Glyphe der schnellen Klarheit", "Glifo de claridad rápida",
        "Glyphe de clarté rapide", "Glifo della chiarezza rapida", "Glif szybkiej jasności",
        "Glifo de clareza rápida", "Glifa clarității rapide", "Глиф быстрой ясности", "Гліф швидкої ясності"), (
        "Swift Clarity", "Schnelle Klarheit", "Claridad rápida", "Clarté rapide", "Chiarezza rapida",
        "Szybka jasność", "Clareza rápida", "Claritate rapidă", "Быстрая ясность", "Швидка ясність"), (
        "Ready sooner.", "Früher bereit.", "Listo antes.", "Prêt plus tôt.", "Pronto prima.", "Gotowy szybciej.",
        "Pronto mais cedo.", "Gata mai devreme.", "Готов раньше.", "Готовий раніше."), True),
    ("Item_GlyphOfBoundlessClarity", "Ability_Glyph_BoundlessClarity", "Item_GlyphOfDeepClarity", "Offense", "Mana",
     260, 75, (
        "Glyph of Boundless Clarity", "Glyphe der grenzenlosen Klarheit", "Glifo de claridad infinita",
        "Glyphe de clarté infinie", "Glifo della chiarezza infinita", "Glif bezgranicznej jasności",
        "Glifo de clareza infinita", "Glifa clarității nemărginite", "Глиф безграничной ясности",
        "Гліф безмежної ясності"), (
        "Boundless Clarity", "Grenzenlose Klarheit", "Claridad infinita", "Clarté infinie", "Chiarezza infinita",
        "Bezgraniczna jasność", "Clareza infinita", "Claritate nemărginită", "Безграничная ясность",
        "Безмежна ясність"), (
        "More mana, ready sooner.", "Mehr Mana, früher bereit.", "Más maná, listo antes.",
        "Plus de mana, prêt plus tôt.", "Più mana, pronto prima.", "Więcej many, gotowy szybciej.",
        "Mais mana, pronto mais cedo.", "Mai multă mană, gata mai devreme.", "Больше маны, готов раньше.",
        "Більше мани, готовий раніше."), True),
    ("Item_GlyphOfRadiantClarity", "Ability_Glyph_RadiantClarity", "Item_GlyphOfDeepClarity", "Offense", "Mana", 320,
     90, (
        "Glyph of Radiant Clarity", "Glyphe der strahlenden Klarheit", "Glifo de claridad radiante",
        "Glyphe de clarté radieuse", "Glifo della chiarezza radiosa", "Glif promiennej jasności",
        "Glifo de clareza radiante", "Glifa clarității strălucitoare", "Глиф сияющей ясности",
        "Гліф сяйливої ясності"), (
        "Radiant Clarity", "Strahlende Klarheit", "Claridad radiante", "Clarté radieuse", "Chiarezza radiosa",
        "Promienna jasność", "Clareza radiante", "Claritate strălucitoare", "Сияющая ясность", "Сяйлива ясність"), (
        "Even more mana.", "Noch mehr Mana.", "Aún más maná.", "Encore plus de mana.", "Ancora più mana.",
        "Jeszcze więcej many.", "Ainda mais mana.", "Și mai multă mană.", "Ещё больше маны.", "Ще більше мани."), True),
]

ITEM = 0
ABILITY = 1
PREREQUISITE = 2
GLYPH_TYPE = 3
RESTORE = 4
AMOUNT = 5
COOLDOWN = 6
ITEM_NAMES = 7
ABILITY_NAMES = 8
UPGRADE_TEXTS = 9
IS_NEW = 10


def glyph_by_item(name):
    return next(glyph for glyph in GLYPHS if glyph[ITEM] == name)


def tier_of(glyph):
    """1 for a base glyph, one more than its prerequisite's otherwise; a line longer than the tiers
    the game shows, or one that comes back to itself, stops the script."""
    tier = 1
    seen = {glyph[ITEM]}
    while glyph[PREREQUISITE] is not None:
        glyph = glyph_by_item(glyph[PREREQUISITE])
        if glyph[ITEM] in seen:
            sys.exit("the glyph line of %s comes back to itself" % glyph[ITEM])
        seen.add(glyph[ITEM])
        tier += 1
    if tier > MAX_TIER:
        sys.exit("%s: tier %d, above %d" % (glyph[ITEM], tier, MAX_TIER))
    return tier


def upgrades_of(glyph):
    return [other[ITEM] for other in GLYPHS if other[PREREQUISITE] == glyph[ITEM]]


def id_list(label, ids):
    return ["\t" + label, "\t\tidCount %d" % len(ids)] + ['\t\tid "%s"' % name for name in ids]


def item_lines(glyph):
    name = glyph[ITEM]
    tier = tier_of(glyph)
    return ['entityName "%s"' % name, 'entityType "Item"', "iItemDef", "\tlevelCount 1",
            '\titemLevelSource "DefaultItemLevel"', "\tdefaultItemLevel 0",
            '\ticon "%s"' % textures.entity_icon_brush(name), '\tlevelOverlays "%s"' % tier_overlay_brush(tier),
            '\tname "%s_Name"' % name, '\tdescription "%s_Text"' % name, '\tlore ""', '\titemType "Glyph"',
            "\tmaxOwnedCount 1"] + id_list("itemPrerequisites", [glyph[PREREQUISITE]] if glyph[PREREQUISITE] else []) + \
        id_list("futureItems", upgrades_of(glyph)) + [
            "\tglyphPointCost 1", '\tglyphType "%s"' % glyph[GLYPH_TYPE],
            '\tglyphUpgradeDescription "%s"' % (name + "_Upgrade" if glyph[UPGRADE_TEXTS] else ""),
            "\titemModifierCount 0", '\tability "%s"' % glyph[ABILITY], '\tpurchaseSound "%s"' % tier_sound(tier),
            '\tpurchaseVocal "%s"' % VOCAL_SOUND, '\tshopKeeperGroupType ""', "\tdropOff",
            "\t\tcanBeDroppedOff false"]


STANCES = ("NoneStanceConditions", "KillHeroStanceConditions", "FarmLaneStanceConditions",
           "FallBackLaneStanceConditions", "PushLaneStanceConditions", "JungleStanceConditions",
           "RetreatStanceConditions", "KillQuestMinionsStanceConditions")


def value_table(value_type, value):
    return ['\tactionValueType "%s"' % value_type, '\t\ttransformType "Fixed"', "\t\tvalues %d" % value,
            "\t\tratioCount 0"]


def ability_lines(glyph):
    name = glyph[ABILITY]
    value_type, operator, operator_lines, label, _, _ = RESTORES[glyph[RESTORE]]
    icon = textures.entity_icon_brush(name)
    lines = ['entityName "%s"' % name, 'entityType "Ability"', "iAbilityDef", '\tcontext "Item"', "\tlevelCount 1",
             '\tlevelSource "FixedLevel0"', "\tminDisablingEventPhysicsLevel 0", "\tcanBeDisabledByTraits true",
             '\tcustomDisablingTrait ""', "\tignoreSilencedIfActionHasExecuted false", "\tactionValueCount 2"]
    lines += value_table(value_type, glyph[AMOUNT]) + value_table("AbilityCooldown", glyph[COOLDOWN])
    lines += ["\tactionVector3Count 0", "\ttargetFilterCount 0", "\tpassiveAction", '\t\tconstraintType "None"',
              '\t\tactionType ""', "\tactiveAction", '\t\tconstraintType "None"',
              '\t\tactionType "UseEntityOperatorsOnSingleEntity"', '\t\t\tprimaryActor "CurrentSpawner"',
              '\t\t\tsecondaryActor "CurrentSpawner"', '\t\t\ttravelTimeSource "Instant"', "\t\t\tentityOperatorCount 1",
              "\t\t\tentityOperator", '\t\t\t\tconstraintType "None"', '\t\t\t\toperatorType "%s"' % operator]
    lines += operator_lines
    lines += ["\tactiveActionUiDecal", '\t\tdecalType "None"', "\tresourceCostCount 0", "\trequiresChargeToUse false",
              "\thasUseConstraint false", "\toverrideIsAmplifiedAbilityUseBasedOnTarget false",
              '\tactiveCooldownRateScalarType "None"', '\tdebugActiveCooldownTimeScalar "HeroAbility"',
              "\texecuteTime 0.2", "\tcommitTime 0.25", "\tstopTime 0.4", '\tactiveCooldownResetType "OnStartUseAbility"',
              '\tactiveCooldownTimeValue "AbilityCooldown"', "\tactiveCooldownTimeMaxVariance 0",
              "\tisAffectedByGlobalActiveCooldown false", "\tinheritAbilitySetCooldown false",
              "\tglobalActiveCooldownTime 0", "\tclearCursorActionOnAbilitySetChange false", "\tfiringArcAngle 30",
              "\thasSecondaryAction false", '\tstopUseType "OnStopTimeElapsed"', '\tcanUseWhileMoving "Always"',
              '\tcanAnimateWhileMoving "Always"', '\tactionWhileAttacking "InterruptAttack"', '\tsmartCastTarget "Self"',
              "\tisQuickCastByDefault true", "\tshouldMoveToWithinRangeByDefault false",
              "\tshouldKeepInFrontIfBeingUsed false", '\tuseAbilityOrdersBehaviorType "UndisruptiveUntargetted"',
              "\tisUltimate false", "\tautoCastConditions"]
    for stance in STANCES:
        lines += ["\t\t" + stance, "\t\t\tcasterAutoCastConditions", "\t\t\t\tconditionCount 0",
                  "\t\t\ttargetAutoCastConditions", "\t\t\t\tconditionCount 0"]
    lines += ["\tshouldUpdateRestoreSpeed false", "\teffectsDef", "\t\tfirstUseCooldownTime 0", "\t\thasAnimations false",
              '\t\tstartEffectAliasId ""', '\t\tstartCriticalEffectAliasId ""', '\t\texecuteEffectAliasId ""',
              '\t\texecuteCriticalEffectAliasId ""', "\tui", '\t\tabilityBarIcon "%s"' % icon,
              "\t\tshowActionToggleAnimation false", "\t\tshouldRenderPassiveCooldownOverlay false",
              '\t\tinfoCardIcon "%s"' % icon, '\t\tname "%s_Name"' % name, "\t\tredirectDescriptionsToPrimaryAbility false",
              "\t\tdescriptionSectionCount 1", "\t\tdescriptionSection", '\t\t\tdescription "%s_Text"' % name,
              "\t\t\tsectionVisibleMinimumLevel 0", "\t\t\tinfoCardValueCount 1", "\t\t\tinfoCardValue",
              '\t\t\t\tvalueType "%s"' % value_type, "\t\t\t\tcompoundOperatorCount 0",
              '\t\t\t\tvalueFormat "RoundZeroDecimal"', '\t\t\t\trawRatioFormat "PercentageZeroDecimal"',
              '\t\t\t\tcalculatedRatioFormat "RoundZeroDecimal"', '\t\t\t\tlabel "%s"' % label,
              "\t\t\t\tformatVisibleMinimumLevel 0"]
    return lines


def read_lines(path):
    with open(path, "rb") as file:
        return file.read().decode("utf-8").split("\r\n")


def save(path, lines):
    with open(path, "wb") as file:
        file.write("\r\n".join(lines).encode("utf-8"))


def rewrite_entities(path, blocks):
    """Puts each named entity's lines in place of its block in the entity file; every entity named
    must be there."""
    lines = read_lines(path)
    starts = [i for i, line in enumerate(lines) if line.startswith('entityName "')]
    ends = starts[1:] + [len(lines) - 1 if lines[-1] == "" else len(lines)]
    found = set()
    for start, end in reversed(list(zip(starts, ends))):
        name = re.match(r'entityName "(.*)"$', lines[start]).group(1)
        if name in blocks:
            lines[start:end] = blocks[name]
            found.add(name)
    missing = set(blocks) - found
    if missing:
        sys.exit("%s: no such entities: %s" % (path, ", ".join(sorted(missing))))
    save(path, lines)


def entity_file(blocks):
    lines = ["\ufeffTXT", "versionNumber 0", "entityCount %d" % len(blocks)]
    for block in blocks:
        lines += block
    return lines + [""]


def write_entities(data):
    shipped = [glyph for glyph in GLYPHS if not glyph[IS_NEW]]
    rewrite_entities(os.path.join(data, "Entity", "Items.entity"),
                     {glyph[ITEM]: item_lines(glyph) for glyph in shipped})
    rewrite_entities(os.path.join(data, "Entity", "Abilities.entity"),
                     {glyph[ABILITY]: ability_lines(glyph) for glyph in shipped})
    added = [glyph for glyph in GLYPHS if glyph[IS_NEW]]
    save(os.path.join(data, "Entity", NEW_FILE + ".entity"),
         entity_file([ability_lines(glyph) for glyph in added] + [item_lines(glyph) for glyph in added]))
    path = os.path.join(data, "Entity", "_EntityManifest.entityManifest")
    lines = read_lines(path)
    if 'manifestItem "%s"' % NEW_FILE not in lines:
        last = max(i for i, line in enumerate(lines) if line.startswith("manifestItem "))
        lines.insert(last + 1, 'manifestItem "%s"' % NEW_FILE)
    count = sum(1 for line in lines if line.startswith("manifestItem "))
    save(path, [re.sub(r"^manifestItemCount \d+$", "manifestItemCount %d" % count, line) for line in lines])


def mode_list_lines(ids, tab):
    return [tab + "normalEntities", "%s\tidCount %d" % (tab, len(ids))] + ['%s\tid "%s"' % (tab, name)
                                                                          for name in ids] + [
        tab + "devBuildAddedEntities", tab + "\tidCount 0"]


def write_item_constants(data):
    """The glyphs at the end of each glyph mode's item lists, the ordered base glyphs and the base
    glyphs each mode enables."""
    path = os.path.join(data, "WorldConst", "item.worldConst")
    lines = read_lines(path)
    names = {glyph[ITEM] for glyph in GLYPHS}
    bases = [glyph[ITEM] for glyph in GLYPHS if glyph[PREREQUISITE] is None]
    out = []
    section = None
    mode = None
    i = 0
    while i < len(lines):
        line = lines[i]
        if line and not line.startswith("\t"):
            section = line.split(" ")[0]
            if section == "orderedBaseGlyphs":
                out += ["orderedBaseGlyphs", "\tidCount %d" % len(bases)] + ['\tid "%s"' % name for name in bases]
                i += 1
                while i < len(lines) and lines[i].startswith("\t"):
                    i += 1
                continue
            if section == "scriptEnabledBaseGlyphs":
                out.append(line)
                for script in SCRIPT_TYPES:
                    out.append("\t" + script)
                    out += mode_list_lines(bases if script in GLYPH_MODES else [], "\t\t")
                i += 1
                while i < len(lines) and lines[i].startswith("\t"):
                    i += 1
                continue
        elif section in ("scriptItems", "frontEndItems") and re.match(r"^\t\w+$", line):
            mode = line.strip()
        elif section in ("scriptItems", "frontEndItems") and line == "\t\tnormalEntities":
            i += 1
            ids = []
            while i < len(lines) and lines[i].startswith("\t\t\t"):
                match = re.match(r'^\t\t\tid "(.*)"$', lines[i])
                if match and match.group(1) not in names:
                    ids.append(match.group(1))
                i += 1
            if mode in GLYPH_MODES:
                ids += [glyph[ITEM] for glyph in GLYPHS]
            out += mode_list_lines(ids, "\t\t")[:2 + len(ids)]
            continue
        out.append(line)
        i += 1
    save(path, out)


def texts():
    result = {}
    for glyph in GLYPHS:
        _, _, _, _, item_text, ability_text = RESTORES[glyph[RESTORE]]
        result[glyph[ITEM] + "_Name"] = glyph[ITEM_NAMES]
        result[glyph[ITEM] + "_Text"] = tuple(text.format(v=glyph[AMOUNT], c=glyph[COOLDOWN]) for text in item_text)
        if glyph[UPGRADE_TEXTS]:
            result[glyph[ITEM] + "_Upgrade"] = glyph[UPGRADE_TEXTS]
        result[glyph[ABILITY] + "_Name"] = glyph[ABILITY_NAMES]
        result[glyph[ABILITY] + "_Text"] = tuple(text.format(v=glyph[AMOUNT]) for text in ability_text)
    for string_id, values in result.items():
        assert len(values) == len(LANGUAGES) and all('"' not in value for value in values), string_id
    return result


def write_sounds(data):
    """A chime per tier, a note higher and longer with each tier, and the voice line after a purchase."""
    folder = os.path.join(data, "Sound")
    sound_banks.SOUND_FOLDER = folder
    notes = [523.25, 659.25, 783.99, 1046.5]
    for tier in range(1, MAX_TIER + 1):
        sound_banks.write_bank(tier_sound(tier), [sound_banks.sequence(notes[:tier + 1], 0.09, 0.35)])
    sound_banks.write_bank(VOCAL_SOUND, [sound_banks.sequence([392.0, 523.25, 659.25], 0.12, 0.4)])
    lines = ["\ufeffTXT", "versionNumber 0", "soundDefCount %d" % (MAX_TIER + 1)]
    for tier in range(1, MAX_TIER + 1):
        lines += sound_banks.sound_def_lines(tier_sound(tier), "UserInterface", "0.8", 2, False, None,
                                             [tier_sound(tier)])
    lines += sound_banks.sound_def_lines(VOCAL_SOUND, "VoiceSolo", "1.0", 1, False, None, [VOCAL_SOUND])
    save(os.path.join(folder, SOUND_SET + ".sound"), lines + [""])
    path = os.path.join(folder, "_SoundManifest.soundManifest")
    manifest = read_lines(path)
    if 'manifestItem "%s"' % SOUND_SET not in manifest:
        last = max(i for i, line in enumerate(manifest) if line.startswith("manifestItem "))
        manifest.insert(last + 1, 'manifestItem "%s"' % SOUND_SET)
    count = sum(1 for line in manifest if line.startswith("manifestItem "))
    save(path, [re.sub(r"^manifestItemCount \d+$", "manifestItemCount %d" % count, line) for line in manifest])


TIER_PIP = (236, 190, 70)


def tier_pixel(x, y):
    """Cell t - 1 of the strip holds t gold diamonds with a dark edge, side by side at the foot."""
    tier = x // TIER_CELL + 1
    u = x % TIER_CELL
    spacing = 8
    first = (TIER_CELL - spacing * (tier - 1)) / 2 - 0.5
    distance = min(abs(u - (first + spacing * k)) + abs(y - 26.5) for k in range(tier))
    if distance <= 2.5:
        return TIER_PIP + (255,)
    if distance <= 3.5:
        return (20, 16, 8, 220)
    return (0, 0, 0, 0)


def write_tier_overlays(data):
    image = textures.make_image(TIER_CELL * MAX_TIER, TIER_CELL, tier_pixel)
    with open(os.path.join(data, "Texture", TIER_TEXTURE + ".tga"), "wb") as file:
        file.write(textures.tga_bytes(image, 32, True, True))
    lines = ["\ufeffTXT", "versionNumber 0", 'texturePool "BrushMainView"', "brushCount %d" % MAX_TIER]
    for tier in range(1, MAX_TIER + 1):
        lines += ["brush", '\tid "%s"' % tier_overlay_brush(tier), "\tpreLoad false", "\thasStretchMargins false",
                  '\tstates "AllShared"', "\tsharedState", '\t\ttextureName "%s"' % TIER_TEXTURE,
                  "\t\tpixelBox %d, 0, %d, %d" % ((tier - 1) * TIER_CELL, TIER_CELL, TIER_CELL)]
    save(os.path.join(data, "Brush", TIER_SET + ".brush"), lines + [""])
    manifest = os.path.join(data, "Brush", "_BrushManifest.brushManifest")
    data_bytes = textures.brush_manifest_with(manifest, TIER_SET)
    with open(manifest, "wb") as file:
        file.write(data_bytes)


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "Data"
    for glyph in GLYPHS:
        tier_of(glyph)
        # The items' reader wants a glyph with upgrades to offer two, one for each upgrade button of
        # the quick glyph panel.
        if len(upgrades_of(glyph)) not in (0, 2):
            sys.exit("%s: %d upgrades, not 0 or 2" % (glyph[ITEM], len(upgrades_of(glyph))))
    write_entities(data)
    write_item_constants(data)
    write_sounds(data)
    write_tier_overlays(data)
    all_texts = texts()
    for index, language in enumerate(LANGUAGES):
        unit_ui.write_strings(os.path.join(data, "String", language + ".string"),
                              {string_id: values[index] for string_id, values in all_texts.items()})


if __name__ == "__main__":
    main()
