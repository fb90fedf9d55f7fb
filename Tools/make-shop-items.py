#!/usr/bin/env python3
"""Writes the shop's further items: a recipe three levels deep, an item that awakens into another
by its own active ability (an upgrade transformation) and a debug item, with their item
abilities, their texts in the ten string tables, and their places in the game modes' item lists.

- Data/Entity/ShopItems.entity holds the items and their abilities. The entity manifest lists it
  last: the definitions' order is part of the world's checksum, so every definition shipped before
  keeps its index.
- Data/WorldConst/item.worldConst: the items in the item lists of the modes that sell items
  ("scriptItems" of Skirmish, Duel and TryHero) and in the front end's list of Skirmish, before the
  glyphs that Tools/make-glyphs.py keeps at the end of those lists; running either script again
  leaves the lists as they are.
- The recipe: Spark Shard and Oak Guard make the Runed Lance, which with another Spark Shard makes
  the Stormcaller Crown.
- The Dormant Charm's ability awakens it into the Awakened Charm (price 0, gained only by that
  upgrade), whose own ability restores health on a cooldown.
- The Training Weight carries the trait Debug: the shop lists it only while the world's debug state
  includes debug shop items.

The icons ("EntityIcon_<name>") come from Tools/make-textures.py and the item modifiers' labels from
Tools/make-entity-cards.py; run this script first, then those two.

Usage: Tools/make-shop-items.py [data folder, default Data]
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
glyphs = load_tool("make_glyphs", "make-glyphs.py")
cards = load_tool("make_entity_cards", "make-entity-cards.py")

LANGUAGES = unit_ui.LANGUAGES
NEW_FILE = "ShopItems"
SELLING_MODES = ("Skirmish", "Duel", "TryHero")
FRONT_END_MODES = ("Skirmish",)
PURCHASE_SOUND = cards.SHOP_PURCHASE_SOUND


class Item:
    def __init__(self, name, price, tier, modifiers, names, texts, prerequisites=(), traits=None,
                 ability="", upgrade=None, group="Adventurer"):
        self.name = name
        self.price = price
        self.tier = tier
        # (modifier type, value, shop sort trait or None)
        self.modifiers = modifiers
        self.names = names
        self.texts = texts
        self.prerequisites = list(prerequisites)
        # Shop sort traits without a modifier of their own sort by this override value.
        self.traits = traits or []
        self.ability = ability
        # (label text id, value, label texts) of an item gained by upgrade transformation.
        self.upgrade = upgrade
        self.group = group


ITEMS = [
    Item("Item_SparkShard", 200, "Common", [("MaxManaPointsAdditive", 150, "MaxMana")], (
        "Spark Shard", "Funkensplitter", "Fragmento de chispa", "Éclat d'étincelle", "Scheggia di scintilla",
        "Odłamek iskry", "Fragmento de faísca", "Așchie de scânteie", "Осколок искры", "Уламок іскри"), (
        "A sliver of stored lightning that deepens the hero's mana.",
        "Ein Splitter gespeicherter Blitze, der das Mana des Helden vertieft.",
        "Una astilla de rayo guardado que aumenta el maná del héroe.",
        "Un éclat de foudre captive qui accroît le mana du héros.",
        "Una scheggia di fulmine racchiuso che accresce il mana dell'eroe.",
        "Odłamek uwięzionej błyskawicy, który zwiększa manę bohatera.",
        "Uma lasca de raio guardado que aumenta a mana do herói.",
        "O așchie de fulger închis care sporește mana eroului.",
        "Осколок запертой молнии, увеличивающий ману героя.",
        "Уламок ув'язненої блискавки, що збільшує ману героя."), group="BasicMagic"),
    Item("Item_OakGuard", 200, "Common", [("PhysicalArmorAdditive", 10, "PhysicalArmor")], (
        "Oak Guard", "Eichenschutz", "Guarda de roble", "Garde de chêne", "Guardia di quercia", "Dębowa osłona",
        "Guarda de carvalho", "Scut de stejar", "Дубовый щиток", "Дубовий щиток"), (
        "A bracer of seasoned oak that turns aside blows.",
        "Eine Armschiene aus gereifter Eiche, die Schläge ablenkt.",
        "Un brazal de roble curado que desvía los golpes.",
        "Un brassard de chêne séché qui détourne les coups.",
        "Un bracciale di quercia stagionata che devia i colpi.",
        "Karwasz z sezonowanego dębu, który odbija ciosy.",
        "Uma braçadeira de carvalho curado que desvia os golpes.",
        "O brățară de stejar uscat care abate loviturile.",
        "Наруч из выдержанного дуба, отводящий удары.",
        "Нарукавник із витриманого дуба, що відводить удари."), group="BasicDefense"),
    Item("Item_RunedLance", 350, "Superior",
         [("MaxManaPointsAdditive", 300, "MaxMana"), ("PhysicalArmorAdditive", 15, "PhysicalArmor")], (
             "Runed Lance", "Runenlanze", "Lanza rúnica", "Lance runique", "Lancia runica", "Runiczna lanca",
             "Lança rúnica", "Lance runică", "Руническое копьё", "Рунічний спис"), (
             "Shard and guard bound in one shaft: mana and armour.",
             "Splitter und Schutz in einem Schaft: Mana und Rüstung.",
             "Fragmento y guarda unidos en un asta: maná y armadura.",
             "Éclat et garde liés en une hampe : mana et armure.",
             "Scheggia e guardia unite in un'asta: mana e armatura.",
             "Odłamek i osłona w jednym drzewcu: mana i pancerz.",
             "Fragmento e guarda unidos numa haste: mana e armadura.",
             "Așchie și scut legate într-o coadă: mană și armură.",
             "Осколок и щиток в одном древке: мана и броня.",
             "Уламок і щиток в одному держаку: мана й броня."),
         prerequisites=("Item_SparkShard", "Item_OakGuard"), group="BasicMagic"),
    Item("Item_StormcallerCrown", 600, "Epic",
         [("MaxManaPointsAdditive", 600, "MaxMana"), ("PhysicalArmorAdditive", 25, "PhysicalArmor"),
          ("AttackPowerAdditive", 20, "AttackPower")], (
             "Stormcaller Crown", "Sturmruferkrone", "Corona del invocatormentas", "Couronne du mande-tempête",
             "Corona dell'evocatempeste", "Korona przywoływacza burz", "Coroa do chamador de tempestades",
             "Coroana chemătorului de furtuni", "Корона призывателя бурь", "Корона закликача бур"), (
             "The lance crowned with a second shard: the storm answers its wearer.",
             "Die Lanze, gekrönt mit einem zweiten Splitter: der Sturm antwortet ihrem Träger.",
             "La lanza coronada con un segundo fragmento: la tormenta responde a su portador.",
             "La lance couronnée d'un second éclat : la tempête répond à son porteur.",
             "La lancia coronata da una seconda scheggia: la tempesta risponde a chi la porta.",
             "Lanca zwieńczona drugim odłamkiem: burza odpowiada jej nosicielowi.",
             "A lança coroada com um segundo fragmento: a tempestade responde ao portador.",
             "Lancea încoronată cu o a doua așchie: furtuna răspunde purtătorului.",
             "Копьё, увенчанное вторым осколком: буря отвечает владельцу.",
             "Спис, увінчаний другим уламком: буря відповідає власнику."),
         prerequisites=("Item_RunedLance", "Item_SparkShard"), group="BasicMagic"),
    Item("Item_DormantCharm", 300, "Common", [("MaxHitPointsAdditive", 100, "MaxHealth")], (
        "Dormant Charm", "Schlafender Talisman", "Amuleto dormido", "Charme endormi", "Amuleto dormiente",
        "Uśpiony amulet", "Amuleto adormecido", "Talisman adormit", "Спящий оберег", "Сплячий оберіг"), (
        "Use it to wake the charm: it becomes the Awakened Charm.",
        "Benutze ihn, um den Talisman zu wecken: er wird zum Erwachten Talisman.",
        "Úsalo para despertar el amuleto: se convierte en el Amuleto despierto.",
        "Utilisez-le pour réveiller le charme : il devient le Charme éveillé.",
        "Usalo per risvegliare l'amuleto: diventa l'Amuleto risvegliato.",
        "Użyj go, by obudzić amulet: staje się Przebudzonym amuletem.",
        "Use-o para despertar o amuleto: torna-se o Amuleto desperto.",
        "Folosește-l ca să trezești talismanul: devine Talismanul trezit.",
        "Используйте, чтобы разбудить оберег: он станет Пробуждённым оберегом.",
        "Використайте, щоб розбудити оберіг: він стане Пробудженим оберегом."),
         ability="Ability_DormantCharm_Awaken", group="Merchant"),
    Item("Item_AwakenedCharm", 0, "SpecialUpgrade", [("MaxHitPointsAdditive", 250, "MaxHealth")], (
        "Awakened Charm", "Erwachter Talisman", "Amuleto despierto", "Charme éveillé", "Amuleto risvegliato",
        "Przebudzony amulet", "Amuleto desperto", "Talisman trezit", "Пробуждённый оберег", "Пробуджений оберіг"), (
        "The charm awake: more health, and it mends its bearer on use.",
        "Der erwachte Talisman: mehr Gesundheit, und er heilt seinen Träger bei Benutzung.",
        "El amuleto despierto: más salud, y cura a su portador al usarlo.",
        "Le charme éveillé : plus de vie, et il soigne son porteur à l'usage.",
        "L'amuleto risvegliato: più salute, e cura chi lo porta quando è usato.",
        "Przebudzony amulet: więcej zdrowia, a użyty leczy nosiciela.",
        "O amuleto desperto: mais vida, e cura o portador ao ser usado.",
        "Talismanul trezit: mai multă viață, iar folosit îl vindecă pe purtător.",
        "Пробуждённый оберег: больше здоровья, при использовании лечит владельца.",
        "Пробуджений оберіг: більше здоров'я, під час використання лікує власника."),
         prerequisites=("Item_DormantCharm",), ability="Ability_AwakenedCharm_Mend",
         upgrade=("Item_AwakenedCharm_Awakening", 1, (
             "Uses to awaken", "Benutzungen bis zum Erwachen", "Usos para despertar", "Utilisations avant l'éveil",
             "Usi per il risveglio", "Użycia do przebudzenia", "Usos para despertar", "Folosiri până la trezire",
             "Использований до пробуждения", "Використань до пробудження")), group="Merchant"),
    Item("Item_DebugTrainingWeight", 1, "Common", [("AttackPowerAdditive", 200, "AttackPower")], (
        "Training Weight (debug)", "Trainingsgewicht (Debug)", "Pesa de entrenamiento (depuración)",
        "Poids d'entraînement (débogage)", "Peso d'allenamento (debug)", "Ciężarek treningowy (debug)",
        "Peso de treino (depuração)", "Greutate de antrenament (depanare)", "Тренировочный груз (отладка)",
        "Тренувальний тягар (налагодження)"), (
        "For trying the game out: a great deal of attack power for one gold.",
        "Zum Ausprobieren: sehr viel Angriffskraft für ein Gold.",
        "Para probar el juego: mucho poder de ataque por una moneda de oro.",
        "Pour essayer le jeu : beaucoup de puissance d'attaque pour une pièce d'or.",
        "Per provare il gioco: molto potere d'attacco per una moneta d'oro.",
        "Do testowania gry: dużo siły ataku za jedną sztukę złota.",
        "Para testar o jogo: muito poder de ataque por uma moeda de ouro.",
        "Pentru încercarea jocului: multă putere de atac pentru un galben.",
        "Для проверки игры: много силы атаки за одну монету.",
        "Для перевірки гри: багато сили атаки за одну монету."),
         traits=[("Debug", 1)], group="Adventurer"),
]

# (ability name, item, restores health amount or None for the awakening, cooldown seconds, names, texts)
ABILITIES = [
    ("Ability_DormantCharm_Awaken", "Item_DormantCharm", None, 1, (
        "Awaken", "Erwachen", "Despertar", "Éveil", "Risveglio", "Przebudzenie", "Despertar", "Trezire",
        "Пробуждение", "Пробудження"), (
        "The charm awakens into the Awakened Charm.", "Der Talisman erwacht zum Erwachten Talisman.",
        "El amuleto despierta y se convierte en el Amuleto despierto.", "Le charme s'éveille en Charme éveillé.",
        "L'amuleto si risveglia nell'Amuleto risvegliato.", "Amulet budzi się jako Przebudzony amulet.",
        "O amuleto desperta como Amuleto desperto.", "Talismanul se trezește în Talismanul trezit.",
        "Оберег пробуждается и становится Пробуждённым оберегом.",
        "Оберіг пробуджується і стає Пробудженим оберегом.")),
    ("Ability_AwakenedCharm_Mend", "Item_AwakenedCharm", 200, 60, (
        "Charm's Mending", "Heilung des Talismans", "Curación del amuleto", "Guérison du charme",
        "Guarigione dell'amuleto", "Leczenie amuletu", "Cura do amuleto", "Vindecarea talismanului",
        "Исцеление оберега", "Зцілення оберегу"), None),
]


def item_by_name(name):
    return next(item for item in ITEMS if item.name == name)


def future_items(item):
    return [other.name for other in ITEMS if item.name in other.prerequisites]


def depth(item, seen=()):
    if item.name in seen:
        sys.exit("the recipe of %s comes back to itself" % item.name)
    if not item.prerequisites:
        return 1
    return 1 + max(1, max(depth(item_by_name(name), seen + (item.name,)) for name in item.prerequisites))


def modifier_lines(modifier_type, value):
    value_format = cards.MODIFIERS[modifier_type][0]
    return ["\titemModifier", '\t\tmodifierType "%s"' % modifier_type, "\t\tmodifierValue",
            '\t\t\ttransformType "Fixed"', "\t\t\tvalues %s" % float(value), "\t\t\tratioCount 0",
            "\t\tinfoCardFormat", '\t\t\tvalueFormat "%s"' % value_format, '\t\t\tratioFormat ""',
            '\t\t\tlabel "%s"' % cards.modifier_label_id(modifier_type)]


def item_lines(item):
    upgraded = item.upgrade is not None
    lines = ['entityName "%s"' % item.name, 'entityType "Item"', "iItemDef", "\tlevelCount 1",
             '\titemLevelSource "DefaultItemLevel"', "\tdefaultItemLevel 0",
             '\ticon "%s"' % textures.entity_icon_brush(item.name), '\tlevelOverlays ""',
             '\tname "%s_Name"' % item.name, '\tdescription "%s_Text"' % item.name, '\tlore ""',
             '\titemType "Inventory"', "\tmaxOwnedCount -1"]
    lines += glyphs.id_list("itemPrerequisites", item.prerequisites) + glyphs.id_list("futureItems",
                                                                                   future_items(item))
    lines += ["\tprice %s" % float(item.price), "\trefundPercentage %s" % (0.0 if upgraded else 0.5),
              '\tgainType "%s"' % ("UpgradeTransformation" if upgraded else "Purchase")]
    if upgraded:
        label, value, _ = item.upgrade
        lines += ['\tgainTypeUpgradeTransformationLabel "%s"' % label, "\tgainTypeUpgradeTransformationValue %d" % value]
    sort_traits = [(trait, modifier) for modifier, _, trait in item.modifiers if trait is not None]
    lines += ["\tisConsumable false", '\ttier "%s"' % item.tier, "\texclusivityTypeCount 0", "\titemSearchTraitCount 0",
              "\titemShopSortTraitCount %d" % (len(sort_traits) + len(item.traits))]
    for trait, modifier in sort_traits:
        lines += ["\titemShopSortTrait", '\t\titemTrait "%s"' % trait, '\t\tsortType "ItemModifier"',
                  '\t\titemModifier "%s"' % modifier]
    for trait, value in item.traits:
        lines += ["\titemShopSortTrait", '\t\titemTrait "%s"' % trait, '\t\tsortType "OverrideValue"',
                  "\t\toverrideValue %s" % float(value)]
    lines += ["\titemModifierCount %d" % len(item.modifiers)]
    for modifier, value, _ in item.modifiers:
        lines += modifier_lines(modifier, value)
    lines += ['\tability "%s"' % item.ability, '\tpurchaseSound "%s"' % ("" if upgraded else PURCHASE_SOUND),
              '\tpurchaseVocal ""', '\tshopKeeperGroupType "%s"' % item.group, "\tdropOff", "\t\tcanBeDroppedOff false"]
    return lines


def block_end(lines, start):
    end = start + 1
    while end < len(lines) and lines[end].startswith("\t\t"):
        end += 1
    return end


def ability_lines(ability):
    name, item, amount, cooldown, _, _ = ability
    # A glyph's ability is an item ability used from its button that restores health on a cooldown:
    # the mending keeps that form, the awakening swaps its action for the upgrade of its item.
    lines = glyphs.ability_lines((item, name, None, None, "Health", amount or 0, cooldown))
    if amount is not None:
        return lines
    count = lines.index("\tactionValueCount 2")
    lines[count:count + 9] = ["\tactionValueCount 1"] + glyphs.value_table("AbilityCooldown", cooldown)
    start = lines.index("\tactiveAction")
    lines[start:block_end(lines, start)] = ["\tactiveAction", '\t\tconstraintType "None"',
                                           '\t\tactionType "UpgradeSourceAbilityItem"']
    start = lines.index("\t\t\tinfoCardValueCount 1")
    lines[start:start + 9] = ["\t\t\tinfoCardValueCount 0"]
    return lines


def write_entities(data):
    glyphs.save(os.path.join(data, "Entity", NEW_FILE + ".entity"),
                glyphs.entity_file([ability_lines(ability) for ability in ABILITIES] +
                                   [item_lines(item) for item in ITEMS]))
    path = os.path.join(data, "Entity", "_EntityManifest.entityManifest")
    lines = glyphs.read_lines(path)
    if 'manifestItem "%s"' % NEW_FILE not in lines:
        last = max(i for i, line in enumerate(lines) if line.startswith("manifestItem "))
        lines.insert(last + 1, 'manifestItem "%s"' % NEW_FILE)
    count = sum(1 for line in lines if line.startswith("manifestItem "))
    glyphs.save(path, [re.sub(r"^manifestItemCount \d+$", "manifestItemCount %d" % count, line) for line in lines])


def write_item_constants(data):
    """Each selling mode's list and the front end's keep what they list, without these items, and
    take these items before their first glyph."""
    path = os.path.join(data, "WorldConst", "item.worldConst")
    lines = glyphs.read_lines(path)
    names = [item.name for item in ITEMS]
    glyph_names = {glyph[glyphs.ITEM] for glyph in glyphs.GLYPHS}
    out = []
    section = None
    mode = None
    i = 0
    while i < len(lines):
        line = lines[i]
        if line and not line.startswith("\t"):
            section = line.split(" ")[0]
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
            if mode in (SELLING_MODES if section == "scriptItems" else FRONT_END_MODES):
                first_glyph = next((k for k, name in enumerate(ids) if name in glyph_names), len(ids))
                ids[first_glyph:first_glyph] = names
            out += glyphs.mode_list_lines(ids, "\t\t")[:2 + len(ids)]
            continue
        out.append(line)
        i += 1
    glyphs.save(path, out)


def texts():
    result = {}
    for item in ITEMS:
        result[item.name + "_Name"] = item.names
        result[item.name + "_Text"] = item.texts
        if item.upgrade is not None:
            result[item.upgrade[0]] = item.upgrade[2]
    for name, _, amount, _, ability_names, ability_texts in ABILITIES:
        result[name + "_Name"] = ability_names
        heal_texts = glyphs.RESTORES["Health"][5]
        result[name + "_Text"] = ability_texts or tuple(text.format(v=amount) for text in heal_texts)
    for string_id, values in result.items():
        assert len(values) == len(LANGUAGES) and all('"' not in value for value in values), string_id
    return result


def check():
    for item in ITEMS:
        for modifier, _, _ in item.modifiers:
            if modifier not in cards.MODIFIERS:
                sys.exit("%s: no label for the modifier %s in make-entity-cards.py" % (item.name, modifier))
        if item.upgrade is not None and (item.price != 0 or len(item.prerequisites) != 1 or future_items(item)):
            sys.exit("%s: an upgrade costs nothing, has one prerequisite and no future items" % item.name)
    if max(depth(item) for item in ITEMS) < 3:
        sys.exit("no recipe three levels deep")


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "Data"
    check()
    write_entities(data)
    write_item_constants(data)
    all_texts = texts()
    for index, language in enumerate(LANGUAGES):
        unit_ui.write_strings(os.path.join(data, "String", language + ".string"),
                              {string_id: values[index] for string_id, values in all_texts.items()})


if __name__ == "__main__":
    main()
