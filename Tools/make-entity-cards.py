#!/usr/bin/env python3
"""Writes the info-card parts of the shipped abilities, items, buffs and quests in Data/Entity and their
texts into the ten string tables of Data/String.

The parts are what the cards read and nothing the simulation does: every ability's, item's and
buff's icons (the brushes "EntityIcon_<entity name>" that Tools/make-textures.py draws), the value
lines of the abilities' description sections (the lines the buff cards find by their "infoCardValue"
types too), the items' descriptions, the labels and value forms of the item modifiers, and the gear
item's description sections; the quests' icons (their own while they run, the shared ones of their
ends and objective summaries) and, in the world constants, the statistics' and the last-hit
challenge's unit kinds' icons. Everything else in the entity files is kept as it stands; running it
again rewrites these parts and texts in place, so the tables here stay the one place to change them.

Usage: Tools/make-entity-cards.py [data folder, default Data]
"""

import importlib.util
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("make_unit_ui", os.path.join(HERE, "make-unit-ui.py"))
unit_ui = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(unit_ui)
_spec = importlib.util.spec_from_file_location("make_textures", os.path.join(HERE, "make-textures.py"))
textures = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(textures)

LANGUAGES = unit_ui.LANGUAGES

# The value lines' labels: key -> (value form, texts in the order of LANGUAGES). Durations, radii and
# distances keep their decimals (0.75 s must not read 0.8); shares of a whole are percentages.
LABELS = {
    "Damage": ("RoundZeroDecimal", (
        "Damage", "Schaden", "Daño", "Dégâts", "Danni", "Obrażenia", "Dano", "Daune", "Урон", "Шкода")),
    "DamagePerSecond": ("RoundZeroDecimal", (
        "Damage per second", "Schaden pro Sekunde", "Daño por segundo", "Dégâts par seconde", "Danni al secondo",
        "Obrażenia na sekundę", "Dano por segundo", "Daune pe secundă", "Урон в секунду", "Шкода за секунду")),
    "ExtraDamage": ("RoundZeroDecimal", (
        "Extra damage per attack", "Zusatzschaden pro Angriff", "Daño extra por ataque", "Dégâts en plus par attaque",
        "Danni extra per attacco", "Dodatkowe obrażenia na atak", "Dano extra por ataque",
        "Daune în plus pe atac", "Доп. урон за атаку", "Дод. шкода за атаку")),
    "PulseDamage": ("RoundZeroDecimal", (
        "Damage per pulse", "Schaden pro Stoß", "Daño por pulso", "Dégâts par pulsation", "Danni per impulso",
        "Obrażenia na impuls", "Dano por pulso", "Daune pe puls", "Урон за импульс", "Шкода за імпульс")),
    "Radius": ("Default", (
        "Radius", "Radius", "Radio", "Rayon", "Raggio", "Promień", "Raio", "Rază", "Радиус", "Радіус")),
    "KnockbackDistance": ("Default", (
        "Knockback distance", "Rückstoßweite", "Distancia de empuje", "Distance de recul", "Distanza di spinta",
        "Odległość odrzutu", "Distância de repulsão", "Distanță de respingere", "Дальность отбрасывания",
        "Дальність відкидання")),
    "Duration": ("Default", (
        "Duration", "Dauer", "Duración", "Durée", "Durata", "Czas trwania", "Duração", "Durată", "Длительность",
        "Тривалість")),
    "StunDuration": ("Default", (
        "Stun duration", "Betäubungsdauer", "Duración del aturdimiento", "Durée de l'étourdissement",
        "Durata dello stordimento", "Czas ogłuszenia", "Duração do atordoamento", "Durata amețelii",
        "Длительность оглушения", "Тривалість оглушення")),
    "SlowDuration": ("Default", (
        "Slow duration", "Verlangsamungsdauer", "Duración de la ralentización", "Durée du ralentissement",
        "Durata del rallentamento", "Czas spowolnienia", "Duração da lentidão", "Durata încetinirii",
        "Длительность замедления", "Тривалість сповільнення")),
    "RootDuration": ("Default", (
        "Root duration", "Festhaltedauer", "Duración del enraizamiento", "Durée de l'entrave",
        "Durata dell'immobilizzazione", "Czas unieruchomienia", "Duração do enraizamento", "Durata imobilizării",
        "Длительность обездвиживания", "Тривалість знерухомлення")),
    "SilenceDuration": ("Default", (
        "Silence duration", "Schweigedauer", "Duración del silencio", "Durée du silence", "Durata del silenzio",
        "Czas uciszenia", "Duração do silêncio", "Durata tăcerii", "Длительность безмолвия",
        "Тривалість безмовності")),
    "RevealDuration": ("Default", (
        "Reveal duration", "Enthüllungsdauer", "Duración de la revelación", "Durée de la révélation",
        "Durata della rivelazione", "Czas odsłonięcia", "Duração da revelação", "Durata dezvăluirii",
        "Длительность раскрытия", "Тривалість викриття")),
    "Delay": ("Default", (
        "Delay", "Verzögerung", "Retraso", "Délai", "Ritardo", "Opóźnienie", "Atraso", "Întârziere", "Задержка",
        "Затримка")),
    "Slow": ("PercentageZeroDecimal", (
        "Slow", "Verlangsamung", "Ralentización", "Ralentissement", "Rallentamento", "Spowolnienie", "Lentidão",
        "Încetinire", "Замедление", "Сповільнення")),
    "MovementSpeedBonus": ("PercentageZeroDecimal", (
        "Movement speed bonus", "Bonus auf Laufgeschwindigkeit", "Bonificación de velocidad",
        "Bonus de vitesse de déplacement", "Bonus alla velocità di movimento", "Premia do szybkości ruchu",
        "Bônus de velocidade de movimento", "Bonus la viteza de mișcare", "Бонус к скорости передвижения",
        "Бонус до швидкості пересування")),
    "AttackPowerBonus": ("RoundZeroDecimal", (
        "Attack power bonus", "Bonus auf Angriffskraft", "Bonificación de poder de ataque",
        "Bonus de puissance d'attaque", "Bonus al potere d'attacco", "Premia do siły ataku",
        "Bônus de poder de ataque", "Bonus la puterea de atac", "Бонус к силе атаки", "Бонус до сили атаки")),
    "HealthRestored": ("RoundZeroDecimal", (
        "Health restored", "Wiederhergestellte Gesundheit", "Salud restaurada", "Santé rendue", "Salute ripristinata",
        "Przywrócone zdrowie", "Vida restaurada", "Sănătate refăcută", "Восстановление здоровья",
        "Відновлення здоров'я")),
    "HealthPerSecond": ("RoundZeroDecimal", (
        "Health per second", "Gesundheit pro Sekunde", "Salud por segundo", "Santé par seconde",
        "Salute al secondo", "Zdrowie na sekundę", "Vida por segundo", "Sănătate pe secundă",
        "Здоровье в секунду", "Здоров'я за секунду")),
    "ManaRestored": ("RoundZeroDecimal", (
        "Mana restored", "Wiederhergestelltes Mana", "Maná restaurado", "Mana rendu", "Mana ripristinato",
        "Przywrócona mana", "Mana restaurada", "Mană refăcută", "Восстановление маны", "Відновлення мани")),
    "Shield": ("RoundZeroDecimal", (
        "Damage absorbed", "Absorbierter Schaden", "Daño absorbido", "Dégâts absorbés", "Danni assorbiti",
        "Pochłonięte obrażenia", "Dano absorvido", "Daune absorbite", "Поглощение урона", "Поглинання шкоди")),
    "Lifetime": ("Default", (
        "Lifetime", "Lebensdauer", "Duración de vida", "Durée de vie", "Durata in vita", "Czas życia",
        "Tempo de vida", "Durată de viață", "Время жизни", "Час життя")),
}

# The value lines of each ability's description, in the order they show: (value type, label key).
# An ability the player never reads about (the quests' hidden helpers, the movement of a leap)
# has none; attacks show their damage in the attack power line of the unit card instead, since a
# definition's own damage is a share of the attacker's attack power.
SLOWING = [("BuffModifier0", "Slow"), ("Duration0", "SlowDuration")]
ABILITY_LINES = {
    "Ability_Attack_Sedgeborn": SLOWING,
    "Ability_Marrowind_BoneLance": [("Damage0", "Damage")],
    "Ability_Marrowind_Gravequake": [("Damage0", "Damage"), ("Radius0", "Radius"), ("Duration0", "StunDuration")],
    "Ability_Marrowind_Marrowmend": [("HealthRestored0", "HealthRestored"), ("MaxShieldPoints0", "Shield"),
                                     ("Duration0", "Duration")],
    "Ability_Marrowind_RaiseThrall": [("UnitLifetime0", "Lifetime")],
    "Ability_Sedgeborn_ThornDart": [("Damage0", "Damage")] + SLOWING,
    "Ability_Sedgeborn_ReedStorm": [("Damage0", "Damage"), ("Radius0", "Radius"), ("Damage1", "DamagePerSecond"),
                                    ("Duration0", "Duration")],
    "Ability_Sedgeborn_MossCloak": [("HealthRestored0", "HealthRestored"), ("HealthRestored1", "HealthPerSecond"),
                                    ("Duration0", "Duration")],
    "Ability_Sedgeborn_SeedShot": [("Damage0", "Damage"), ("EventPhysicsMaxDistance0", "KnockbackDistance")],
    "Ability_Glyph_Mending": [("HealthRestored0", "HealthRestored")],
    "Ability_Glyph_DeepMending": [("HealthRestored0", "HealthRestored")],
    "Ability_Glyph_SwiftMending": [("HealthRestored0", "HealthRestored")],
    "Ability_MarshTonic_Drink": [("HealthRestored0", "HealthRestored")],
    "Ability_SiegeKit_Deploy": [("UnitLifetime0", "Lifetime")],
    "Ability_Sanctuary_Restoration": [("HealthRestored0", "HealthRestored"), ("AbilityResourceRestored0", "ManaRestored"),
                                      ("Radius0", "Radius")],
    "Ability_Cragmaw_Shatter": [("Damage0", "Damage"), ("Radius0", "Radius"), ("Duration0", "StunDuration")],
    "Ability_Cragmaw_Stoneskin": [("MaxShieldPoints0", "Shield"), ("Duration0", "Duration")],
    "Ability_Cragmaw_Upheaval": [("Damage0", "Damage"), ("Radius0", "Radius"), ("Duration0", "StunDuration"),
                                 ("Duration1", "Delay")],
    "Ability_Thistlehorn_Gore": [("Damage0", "Damage"), ("EventPhysicsMaxDistance0", "KnockbackDistance")],
    "Ability_Thistlehorn_Briarblood": [("Damage0", "ExtraDamage")] + SLOWING + [("Duration1", "Duration")],
    "Ability_Thistlehorn_Rampage": [("Damage0", "Damage")],
    "Ability_Ashwarden_Brand": [("Damage0", "Damage"), ("Duration0", "SilenceDuration")],
    "Ability_Ashwarden_Kindle": [("HealthRestored1", "HealthPerSecond"), ("Radius0", "Radius"),
                                 ("Duration0", "Duration")],
    "Ability_Ashwarden_Warcry": [("BuffModifier0", "AttackPowerBonus"), ("Radius0", "Radius"),
                                 ("Duration1", "Duration")],
    "Ability_Ashwarden_Pyre": [("Damage0", "PulseDamage"), ("Radius0", "Radius"), ("Duration0", "Duration")],
    "Ability_Duskfang_Shroud": [("BuffModifier0", "MovementSpeedBonus"), ("Duration0", "Duration")],
    "Ability_Duskfang_Lunge": [("Damage0", "Damage"), ("Duration0", "RootDuration")],
    "Ability_Duskfang_Rend": [("Damage0", "Damage"), ("Radius0", "Radius"), ("Damage1", "DamagePerSecond"),
                              ("Duration0", "Duration")],
    "Ability_Duskfang_Nightfall": [("Damage0", "Damage")] + SLOWING,
    "Ability_Gloamreed_Hex": [("Damage0", "Damage"), ("Duration0", "RootDuration")],
    "Ability_Gloamreed_Mire": [("Damage0", "Damage"), ("Radius0", "Radius")] + SLOWING,
    "Ability_Gloamreed_Unveil": [("Damage0", "Damage"), ("Radius0", "Radius"), ("Duration1", "RevealDuration")],
    "Ability_Gloamreed_Gloom": [("Damage0", "Damage"), ("Radius0", "Radius"), ("Duration0", "SilenceDuration")],
    "Ability_Tidewhisper_Spray": [("Damage0", "Damage")] + SLOWING,
    "Ability_Tidewhisper_Ward": [("MaxShieldPoints0", "Shield"), ("Radius0", "Radius"), ("Duration0", "Duration")],
    "Ability_Tidewhisper_Undertow": [("Damage0", "Damage"), ("EventPhysicsMaxDistance0", "KnockbackDistance")],
    "Ability_Tidewhisper_Spirit": [("UnitLifetime0", "Lifetime")],
    "Ability_Emberlyn_Flare": [("Damage0", "Damage"), ("Damage1", "DamagePerSecond"), ("Duration0", "Duration")],
    "Ability_Emberlyn_Scorch": [("Damage0", "Damage"), ("Radius0", "Radius")] + SLOWING + [("Duration1", "Delay")],
    "Ability_Emberlyn_Inferno": [("Damage0", "Damage"), ("Radius0", "Radius"), ("Duration0", "StunDuration")],
    "Ability_Frostquill_Shard": [("Damage0", "Damage"), ("Duration0", "RootDuration")],
    "Ability_Frostquill_Rime": [("HealthRestored0", "HealthRestored"), ("MaxShieldPoints0", "Shield"),
                                ("Duration0", "Duration")],
    "Ability_Frostquill_Blizzard": [("Damage0", "Damage"), ("Radius0", "Radius")] + SLOWING,
}

# The item modifiers' labels and value forms, by modifier type.
MODIFIERS = {
    "AttackPowerAdditive": ("RoundZeroDecimalWithSign", (
        "Attack power", "Angriffskraft", "Poder de ataque", "Puissance d'attaque", "Potere d'attacco", "Siła ataku",
        "Poder de ataque", "Putere de atac", "Сила атаки", "Сила атаки")),
    "MaxHitPointsAdditive": ("RoundZeroDecimalWithSign", (
        "Maximum health", "Maximale Gesundheit", "Salud máxima", "Santé maximale", "Salute massima",
        "Maksymalne zdrowie", "Vida máxima", "Sănătate maximă", "Максимум здоровья", "Максимум здоров'я")),
    "MaxMovementSpeedHasteAdditive": ("RoundOneDecimalWithSign", (
        "Movement speed", "Laufgeschwindigkeit", "Velocidad de movimiento", "Vitesse de déplacement",
        "Velocità di movimento", "Szybkość ruchu", "Velocidade de movimento", "Viteză de mișcare",
        "Скорость передвижения", "Швидкість пересування")),
    "MaxManaPointsAdditive": ("RoundZeroDecimalWithSign", (
        "Maximum mana", "Maximales Mana", "Maná máximo", "Mana maximal", "Mana massimo", "Maksymalna mana",
        "Mana máxima", "Mană maximă", "Максимум маны", "Максимум мани")),
    "PhysicalArmorAdditive": ("RoundZeroDecimalWithSign", (
        "Armour", "Rüstung", "Armadura", "Armure", "Armatura", "Pancerz", "Armadura", "Armură", "Броня", "Броня")),
}

# Item descriptions, by item; an item already naming its description keeps its text id.
ITEM_TEXTS = {
    "Item_IronBlade": (
        "A plain blade that sharpens the hero's attacks.",
        "Eine schlichte Klinge, die die Angriffe des Helden schärft.",
        "Una hoja sencilla que afila los ataques del héroe.",
        "Une lame simple qui aiguise les attaques du héros.",
        "Una lama semplice che affila gli attacchi dell'eroe.",
        "Zwykłe ostrze, które wyostrza ataki bohatera.",
        "Uma lâmina simples que afia os ataques do herói.",
        "O lamă simplă care ascute atacurile eroului.",
        "Простой клинок, что оттачивает атаки героя.",
        "Простий клинок, що гострить атаки героя."),
    "Item_ThornGuard": (
        "A guard of woven thorns that lets the hero take more blows.",
        "Ein Schutz aus geflochtenen Dornen, mit dem der Held mehr Schläge einsteckt.",
        "Una guarda de espinas trenzadas que permite al héroe aguantar más golpes.",
        "Une garde d'épines tressées qui permet au héros d'encaisser plus de coups.",
        "Una difesa di spine intrecciate che fa reggere all'eroe più colpi.",
        "Osłona z plecionych cierni, dzięki której bohater zniesie więcej ciosów.",
        "Uma guarda de espinhos trançados que deixa o herói aguentar mais golpes.",
        "O apărătoare din spini împletiți care îl lasă pe erou să îndure mai multe lovituri.",
        "Защита из сплетённых шипов, с которой герой выдержит больше ударов.",
        "Захист зі сплетених шипів, з яким герой витримає більше ударів."),
    "Item_Warblade": (
        "Blade and guard forged into one: stronger attacks and more health.",
        "Klinge und Schutz in eins geschmiedet: stärkere Angriffe und mehr Gesundheit.",
        "Hoja y guarda forjadas en una: ataques más fuertes y más salud.",
        "Lame et garde forgées en une : des attaques plus fortes et plus de santé.",
        "Lama e difesa forgiate in una: attacchi più forti e più salute.",
        "Ostrze i osłona wykute w jedno: silniejsze ataki i więcej zdrowia.",
        "Lâmina e guarda forjadas numa só: ataques mais fortes e mais vida.",
        "Lamă și apărătoare făurite într-una: atacuri mai puternice și mai multă sănătate.",
        "Клинок и защита, скованные в одно: сильнее атаки и больше здоровья.",
        "Клинок і захист, сковані в одне: сильніші атаки й більше здоров'я."),
    "Item_WayfarerBoots": (
        "Worn boots that carry the hero faster across the moor.",
        "Abgetragene Stiefel, die den Helden schneller über das Moor tragen.",
        "Botas gastadas que llevan al héroe más rápido por el páramo.",
        "Des bottes usées qui portent le héros plus vite à travers la lande.",
        "Stivali consunti che portano l'eroe più veloce attraverso la brughiera.",
        "Znoszone buty, które niosą bohatera szybciej przez wrzosowisko.",
        "Botas gastas que levam o herói mais depressa pela charneca.",
        "Cizme tocite care îl poartă pe erou mai repede peste mlaștină.",
        "Стоптанные сапоги, что быстрее несут героя по пустоши.",
        "Стоптані чоботи, що швидше несуть героя пусткою."),
    "Item_RelicShard": (
        "A shard of an old relic. Carry the shards back for your team; they fall when the carrier does.",
        "Ein Splitter eines alten Relikts. Bring die Splitter für dein Team zurück; sie fallen, wenn ihr Träger fällt.",
        "Un fragmento de una vieja reliquia. Lleva los fragmentos a tu equipo; caen cuando cae quien los porta.",
        "Un éclat d'une vieille relique. Ramène les éclats à ton équipe ; ils tombent quand leur porteur tombe.",
        "Un frammento di un'antica reliquia. Riporta i frammenti alla tua squadra; cadono quando cade chi li porta.",
        "Odłamek starej relikwii. Zanieś odłamki swojej drużynie; upadają, gdy pada ich nosiciel.",
        "Um fragmento de uma velha relíquia. Leva os fragmentos à tua equipa; caem quando cai quem os carrega.",
        "Un ciob dintr-o relicvă veche. Du cioburile echipei tale; cad când cade purtătorul lor.",
        "Осколок древней реликвии. Неси осколки своей команде; они падают, когда падает носитель.",
        "Уламок давньої реліквії. Неси уламки своїй команді; вони падають, коли падає носій."),
    "Item-HeroGear-Bonecarver": (
        "A carving knife of old bone that Marrowind's lances remember.",
        "Ein Schnitzmesser aus altem Knochen, an das sich Marrowinds Lanzen erinnern.",
        "Un cuchillo de tallar de hueso viejo que las lanzas de Marrowind recuerdan.",
        "Un couteau à sculpter en vieil os dont se souviennent les lances de Marrowind.",
        "Un coltello da intaglio d'osso antico che le lance di Marrowind ricordano.",
        "Nóż rzeźbiarski ze starej kości, który pamiętają lance Marrowinda.",
        "Uma faca de entalhe de osso antigo que as lanças de Marrowind recordam.",
        "Un cuțit de cioplit din os vechi pe care lăncile lui Marrowind și-l amintesc.",
        "Резной нож из старой кости, который помнят копья Марровинда.",
        "Різьбярський ніж зі старої кістки, який пам'ятають списи Марровінда."),
    "Item_TrollTreasure": (
        "The troll's hoard. Carry it to your base; it falls when its carrier does.",
        "Der Schatz des Trolls. Bring ihn zu deiner Basis; er fällt, wenn sein Träger fällt.",
        "El tesoro del trol. Llévalo a tu base; cae cuando cae quien lo porta.",
        "Le trésor du troll. Porte-le à ta base ; il tombe quand son porteur tombe.",
        "Il tesoro del troll. Portalo alla tua base; cade quando cade chi lo porta.",
        "Skarb trolla. Zanieś go do swojej bazy; upada, gdy pada jego nosiciel.",
        "O tesouro do troll. Leva-o à tua base; cai quando cai quem o carrega.",
        "Comoara trolului. Du-o la baza ta; cade când cade purtătorul ei.",
        "Сокровище тролля. Неси его на свою базу; оно падает, когда падает носитель.",
        "Скарб троля. Неси його на свою базу; він падає, коли падає носій."),
    "Item_NecromancerPhylactery": (
        "Holds the dark energy your team's coffins gather.",
        "Bewahrt die dunkle Energie, die die Särge deines Teams sammeln.",
        "Guarda la energía oscura que reúnen los ataúdes de tu equipo.",
        "Renferme l'énergie sombre que rassemblent les cercueils de ton équipe.",
        "Custodisce l'energia oscura raccolta dalle bare della tua squadra.",
        "Przechowuje mroczną energię zbieraną przez trumny twojej drużyny.",
        "Guarda a energia sombria que os caixões da tua equipa reúnem.",
        "Păstrează energia întunecată adunată de sicriele echipei tale.",
        "Хранит тёмную энергию, которую собирают гробы твоей команды.",
        "Зберігає темну енергію, яку збирають труни твоєї команди."),
    "Item_VIP": (
        "Your team's envoy. Carry it past every checkpoint before the enemy does.",
        "Der Gesandte deines Teams. Trag ihn vor dem Gegner an jedem Kontrollpunkt vorbei.",
        "El enviado de tu equipo. Llévalo por cada puesto de control antes que el enemigo.",
        "L'émissaire de ton équipe. Fais-lui passer chaque point de contrôle avant l'ennemi.",
        "L'inviato della tua squadra. Portalo oltre ogni posto di controllo prima del nemico.",
        "Wysłannik twojej drużyny. Przenieś go przez każdy punkt kontrolny przed wrogiem.",
        "O enviado da tua equipa. Leva-o por cada posto de controlo antes do inimigo.",
        "Solul echipei tale. Trece-l de fiecare punct de control înaintea inamicului.",
        "Посланник твоей команды. Пронеси его через все заставы раньше врага.",
        "Посланець твоєї команди. Пронеси його через усі застави раніше за ворога."),
    "Item_VIPLaurel": (
        "A laurel for an envoy delivered.",
        "Ein Lorbeer für einen überbrachten Gesandten.",
        "Un laurel por un enviado entregado.",
        "Un laurier pour un émissaire livré.",
        "Un alloro per un inviato consegnato.",
        "Laur za dostarczonego wysłannika.",
        "Um louro por um enviado entregue.",
        "O cunună de lauri pentru un sol adus la destinație.",
        "Лавр за доставленного посланника.",
        "Лавр за доставленого посланця."),
    "Item_EscortToken": (
        "A token for every checkpoint the envoy passed.",
        "Eine Marke für jeden Kontrollpunkt, den der Gesandte passiert hat.",
        "Una ficha por cada puesto de control que pasó el enviado.",
        "Un jeton pour chaque point de contrôle franchi par l'émissaire.",
        "Un gettone per ogni posto di controllo superato dall'inviato.",
        "Żeton za każdy punkt kontrolny, który minął wysłannik.",
        "Uma ficha por cada posto de controlo que o enviado passou.",
        "Un jeton pentru fiecare punct de control trecut de sol.",
        "Жетон за каждую заставу, что прошёл посланник.",
        "Жетон за кожну заставу, яку пройшов посланець."),
    "Item_HeavenBeacon": (
        "A seraph's beacon. Carry it to lead the seraph to its holy ground.",
        "Das Leuchtfeuer eines Seraphen. Trag es, um den Seraphen zu seinem heiligen Boden zu führen.",
        "La baliza de un serafín. Llévala para guiar al serafín a su tierra santa.",
        "Le fanal d'un séraphin. Porte-le pour mener le séraphin à sa terre sainte.",
        "Il faro di un serafino. Portalo per guidare il serafino alla sua terra santa.",
        "Latarnia serafina. Nieś ją, by poprowadzić serafina na jego świętą ziemię.",
        "O farol de um serafim. Leva-o para guiar o serafim à sua terra santa.",
        "Farul unui serafim. Poartă-l ca să conduci serafimul la pământul său sfânt.",
        "Маяк серафима. Неси его, чтобы привести серафима к святой земле.",
        "Маяк серафима. Неси його, щоб привести серафима до святої землі."),
    "Item_VericPelt": (
        "A veric's pelt. Collect them for your team; they fall when their carrier does.",
        "Das Fell eines Verics. Sammle sie für dein Team; sie fallen, wenn ihr Träger fällt.",
        "La piel de un vérico. Recógelas para tu equipo; caen cuando cae quien las porta.",
        "La peau d'un véric. Rassemble-les pour ton équipe ; elles tombent quand leur porteur tombe.",
        "La pelle di un veric. Raccoglile per la tua squadra; cadono quando cade chi le porta.",
        "Skóra verika. Zbieraj je dla drużyny; upadają, gdy pada ich nosiciel.",
        "A pele de um vérico. Recolhe-as para a tua equipa; caem quando cai quem as carrega.",
        "Blana unui veric. Adună-le pentru echipa ta; cad când cade purtătorul lor.",
        "Шкура верика. Собирай их для команды; они падают, когда падает носитель.",
        "Шкура верика. Збирай їх для команди; вони падають, коли падає носій."),
    "Item_HillCrown": (
        "Worn by the side that held the hill.",
        "Getragen von der Seite, die den Hügel hielt.",
        "La lleva el bando que dominó la colina.",
        "Portée par le camp qui a tenu la colline.",
        "Indossata dalla parte che ha tenuto la collina.",
        "Nosi ją strona, która utrzymała wzgórze.",
        "Usada pelo lado que segurou a colina.",
        "Purtată de tabăra care a ținut dealul.",
        "Её носит сторона, удержавшая холм.",
        "Її носить сторона, що втримала пагорб."),
    "Item_DragonScale": (
        "A scale of the slain dragon.",
        "Eine Schuppe des erschlagenen Drachen.",
        "Una escama del dragón abatido.",
        "Une écaille du dragon terrassé.",
        "Una scaglia del drago ucciso.",
        "Łuska zabitego smoka.",
        "Uma escama do dragão abatido.",
        "Un solz al dragonului răpus.",
        "Чешуйка сражённого дракона.",
        "Луска переможеного дракона."),
    "Item_VericCharm": (
        "A charm of veric pelts for the side that gathered the most.",
        "Ein Talisman aus Vericfellen für die Seite, die die meisten sammelte.",
        "Un amuleto de pieles de vérico para el bando que reunió más.",
        "Un charme de peaux de véric pour le camp qui en a réuni le plus.",
        "Un amuleto di pelli di veric per la parte che ne ha raccolte di più.",
        "Amulet ze skór verików dla strony, która zebrała ich najwięcej.",
        "Um amuleto de peles de vérico para o lado que reuniu mais.",
        "Un talisman din blănuri de veric pentru tabăra care a adunat cele mai multe.",
        "Оберег из шкур вериков для стороны, собравшей больше всех.",
        "Оберіг зі шкур вериків для сторони, що зібрала найбільше."),
    "Item_WarBanner": (
        "The banner of the side that destroyed an enemy's marked tower.",
        "Das Banner der Seite, die einen markierten Turm des Gegners zerstörte.",
        "El estandarte del bando que destruyó una torre marcada del enemigo.",
        "La bannière du camp qui a détruit une tour marquée de l'ennemi.",
        "Lo stendardo della parte che ha distrutto una torre segnata del nemico.",
        "Sztandar strony, która zniszczyła oznaczoną wieżę wroga.",
        "O estandarte do lado que destruiu uma torre marcada do inimigo.",
        "Stindardul taberei care a distrus un turn marcat al inamicului.",
        "Знамя стороны, разрушившей отмеченную башню врага.",
        "Знамено сторони, що зруйнувала позначену вежу ворога."),
    "Item_FaeWellChalice": (
        "Holds the power your team drank from the fae wells.",
        "Bewahrt die Kraft, die dein Team aus den Feenquellen trank.",
        "Guarda el poder que tu equipo bebió de los pozos feéricos.",
        "Renferme le pouvoir que ton équipe a bu aux puits des fées.",
        "Custodisce il potere che la tua squadra ha bevuto dai pozzi fatati.",
        "Przechowuje moc, którą twoja drużyna wypiła z wróżkowych studni.",
        "Guarda o poder que a tua equipa bebeu dos poços das fadas.",
        "Păstrează puterea pe care echipa ta a băut-o din fântânile zânelor.",
        "Хранит силу, что твоя команда испила из колодцев фей.",
        "Зберігає силу, яку твоя команда випила з криниць фей."),
    "Item_HauntedLantern": (
        "Counts the ghosts your team has laid to rest.",
        "Zählt die Geister, die dein Team zur Ruhe gebettet hat.",
        "Cuenta los fantasmas a los que tu equipo ha dado descanso.",
        "Compte les fantômes que ton équipe a apaisés.",
        "Conta i fantasmi che la tua squadra ha messo a riposo.",
        "Liczy duchy, które twoja drużyna ukoiła.",
        "Conta os fantasmas a que a tua equipa deu descanso.",
        "Numără fantomele pe care echipa ta le-a trimis la odihnă.",
        "Считает призраков, упокоенных твоей командой.",
        "Лічить привидів, яких упокоїла твоя команда."),
    "Item_GryphonFood": (
        "Food for your team's young gryphon. Bring it to the gryphon; it falls when its carrier does.",
        "Futter für den jungen Greif deines Teams. Bring es zum Greif; es fällt, wenn sein Träger fällt.",
        "Comida para el grifo joven de tu equipo. Llévala al grifo; cae cuando cae quien la porta.",
        "De la nourriture pour le jeune griffon de ton équipe. Apporte-la au griffon ; elle tombe quand son porteur tombe.",
        "Cibo per il giovane grifone della tua squadra. Portalo al grifone; cade quando cade chi lo porta.",
        "Pokarm dla młodego gryfa twojej drużyny. Zanieś go gryfowi; upada, gdy pada jego nosiciel.",
        "Comida para o grifo jovem da tua equipa. Leva-a ao grifo; cai quando cai quem a carrega.",
        "Hrană pentru grifonul tânăr al echipei tale. Du-o la grifon; cade când cade purtătorul ei.",
        "Корм для юного грифона твоей команды. Неси его грифону; он падает, когда падает носитель.",
        "Корм для юного грифона твоєї команди. Неси його грифону; він падає, коли падає носій."),
}

# The gear item's description sections: (text id, texts, value lines) of its modifier's
# "gearOnlyDescriptionSection" list (the item card alone shows it) and its
# "commonDescriptionSection" list (the ability card of a hero wearing it shows it too).
GEAR_SECTIONS = {
    "Item-HeroGear-Bonecarver": {
        "gearOnly": ("Item_Gear_Bonecarver_GearOnly", (
            "Worn by Marrowind, it hardens every Bone Lance he hurls.",
            "Von Marrowind getragen, härtet es jede Knochenlanze, die er schleudert.",
            "Si lo lleva Marrowind, endurece cada Lanza de hueso que arroja.",
            "Porté par Marrowind, il durcit chaque Lance d'os qu'il jette.",
            "Se lo porta Marrowind, indurisce ogni Lancia d'osso che scaglia.",
            "Noszony przez Marrowinda utwardza każdą rzuconą Kościaną lancę.",
            "Usada por Marrowind, endurece cada Lança de osso que ele arremessa.",
            "Purtat de Marrowind, întărește fiecare Lance de os pe care o aruncă.",
            "В руках Марровинда делает твёрже каждое брошенное им Костяное копьё.",
            "У руках Марровінда робить твердішим кожен кинутий ним Кістяний спис."), []),
        "common": ("Item_Gear_Bonecarver_Common", (
            "Bonecarver: Bone Lance deals more damage.",
            "Knochenschnitzer: Knochenlanze verursacht mehr Schaden.",
            "Tallahuesos: la Lanza de hueso inflige más daño.",
            "Tailleur d'os : la Lance d'os inflige plus de dégâts.",
            "Intagliaossa: la Lancia d'osso infligge più danni.",
            "Kościorzez: Kościana lanca zadaje więcej obrażeń.",
            "Entalha-ossos: a Lança de osso causa mais dano.",
            "Cioplitorul de oase: Lancea de os provoacă mai multe daune.",
            "Костерез: Костяное копьё наносит больше урона.",
            "Кісторіз: Кістяний спис завдає більше шкоди."), [("Damage0", "Damage")]),
    },
}


def label_id(key):
    return "InfoCard_Value_" + key


def modifier_label_id(modifier_type):
    return "InfoCard_Modifier_" + modifier_type


def item_text_id(item):
    return item + "_Text"


def value_lines(lines, indent):
    """A description section's value-line list at the section's indent."""
    tab = "\t" * indent
    out = ["%sinfoCardValueCount %d" % (tab, len(lines))]
    for value_type, key in lines:
        out += [tab + "infoCardValue", '%s\tvalueType "%s"' % (tab, value_type), tab + "\tcompoundOperatorCount 0",
                '%s\tvalueFormat "%s"' % (tab, LABELS[key][0]), tab + '\trawRatioFormat "PercentageZeroDecimal"',
                tab + '\tcalculatedRatioFormat "RoundZeroDecimal"', '%s\tlabel "%s"' % (tab, label_id(key)),
                tab + "\tformatVisibleMinimumLevel 0"]
    return out


def section_lines(description, lines, indent):
    tab = "\t" * indent
    return ['%sdescription "%s"' % (tab, description), tab + "sectionVisibleMinimumLevel 0"] + value_lines(
        lines, indent)


def indent_of(line):
    return len(line) - len(line.lstrip("\t"))


def replace_list(lines, i, count_label, item_label, new_lines):
    """Replaces the list whose count line is lines[i] (its items and everything deeper) with new_lines."""
    tab = "\t" * indent_of(lines[i])
    assert lines[i].startswith(tab + count_label + " "), lines[i]
    end = i + 1
    while end < len(lines) and (lines[end] == tab + item_label or indent_of(lines[end]) > len(tab)):
        end += 1
    lines[i:end] = new_lines
    return i + len(new_lines)


def set_value(lines, i, label, value):
    tab = "\t" * indent_of(lines[i])
    assert lines[i].startswith(tab + label + " "), lines[i]
    lines[i] = '%s%s "%s"' % (tab, label, value)


def entities(path):
    """The file's lines and, per entity, its name and the range of its lines."""
    with open(path, "rb") as file:
        lines = file.read().decode("utf-8").split("\r\n")
    starts = [i for i, line in enumerate(lines) if line.startswith('entityName "')]
    return lines, [(re.match(r'entityName "(.*)"', lines[s]).group(1), s, e)
                   for s, e in zip(starts, starts[1:] + [len(lines)])]


def entities_of(lines):
    """The lines and, per entity, its name and the range of its lines."""
    starts = [i for i, line in enumerate(lines) if line.startswith('entityName "')]
    return lines, [(re.match(r'entityName "(.*)"', lines[s]).group(1), s, e)
                   for s, e in zip(starts, starts[1:] + [len(lines)])]


def save(path, lines):
    with open(path, "wb") as file:
        file.write("\r\n".join(lines).encode("utf-8"))


def write_abilities(path):
    lines, found = entities(path)
    missing = set(ABILITY_LINES) - {name for name, _, _ in found}
    if missing:
        sys.exit("%s: no such abilities: %s" % (path, ", ".join(sorted(missing))))
    # From the end, so that the ranges before stay where they are.
    for name, start, end in reversed(found):
        tables = set(re.findall(r'^\tactionValueType "(\w+)"$', "\n".join(lines[start:end]), re.M))
        absent = [value_type for value_type, _ in ABILITY_LINES.get(name, []) if value_type not in tables]
        if absent:
            sys.exit("%s: %s has no value table for %s" % (path, name, ", ".join(absent)))
        sections = 0
        i = start
        while i < end:
            line = lines[i]
            if line.startswith("\t\tabilityBarIcon ") or line.startswith("\t\tinfoCardIcon "):
                set_value(lines, i, line.split(" ")[0].strip(), textures.entity_icon_brush(name))
            elif line.startswith("\t\t\tinfoCardValueCount "):
                sections += 1
                if sections > 1:
                    sys.exit("%s: %s has more than one description section" % (path, name))
                before = len(lines)
                i = replace_list(lines, i, "infoCardValueCount", "infoCardValue",
                                 value_lines(ABILITY_LINES.get(name, []), 3))
                end += len(lines) - before
                continue
            i += 1
    save(path, lines)


def write_buffs(path):
    lines, found = entities(path)
    for name, start, end in found:
        for i in range(start, end):
            if lines[i].startswith("\t\tbuffWindowIcon "):
                set_value(lines, i, "buffWindowIcon", textures.entity_icon_brush(name))
    save(path, lines)


QUEST_ALERT_SOUND = "major_alert_announce"


# The brushes of the quests' own marks and icons by the definition key that names them, drawn by
# Tools/make-textures.py among the quests' shared icons.
QUEST_BRUSHES = {
    "rewardSummaryIcon": "Quest_Reward", "trollSummaryIcon": "Quest_Troll", "treasureSummaryIcon": "Quest_Treasure",
    "friendlyTreasureBearerSummaryIcon": "Quest_FriendlyBearer", "enemyTreasureBearerSummaryIcon": "Quest_EnemyBearer",
    "friendlyDropOffActiveOverlay": "Quest_FriendlyMark", "enemyDropOffActiveOverlay": "Quest_EnemyMark",
    "dropOffInactiveOverlay": "Quest_NeutralMark", "trollOverlay": "Quest_Troll", "treasureOverlay": "Quest_Treasure",
    "friendlyTreasureBearerOverlay": "Quest_FriendlyBearer", "enemyTreasureBearerOverlay": "Quest_EnemyBearer",
    "pickupObjectiveSummaryIcon": "Quest_VIPPickup", "vipObjectiveSummaryIcon": "Quest_VIP",
    "disabledProgressUnderlayBrush": "Quest_BarUnderlay", "disabledProgressBarBrush": "Quest_BarFill",
    "spawnOverlay": "Quest_NeutralMark", "assaultOverlay": "Quest_EnemyMark", "defendOverlay": "Quest_FriendlyMark",
    "isOnHillIcon": "Quest_OnHill", "woodImpCreepCampSpawnerOverlay": "Quest_NeutralMark",
    "friendlyDropOffGryphonOverlay": "Quest_FriendlyMark", "enemyDropOffGryphonOverlay": "Quest_EnemyMark",
}
# The count each quest shows over heroes.
QUEST_COUNT_ICONS = {"Quest_KillLaneTowers": "Quest_SiegeKit", "Quest_VericPlague": "Quest_Pelt",
                     "Quest_RaiseGryphon": "Quest_Food"}
# The weakest marked towers' minimap marks: the HUD's own quest mark flip-books.
QUEST_ANIMATIONS = {"friendlyLowestHealthMiniMapOverlay": "Hud_MiniMap_QuestFriendlyPrimaryActive",
                    "enemyLowestHealthMiniMapOverlay": "Hud_MiniMap_QuestEnemyPrimaryActive"}
# The layouts (anchors, margins, size) of what a quest draws over a hero's overlay area or at a
# unit's overlay anchor: a count's underlay above the area with its icon on the left and its text on
# the right, the on-hill icon there, the escorts' bars above the unit.
QUEST_LAYOUTS = {
    ("Overlay", "layout"): ("1, 1, 0, 0", "0, -26, 0, 0", "48, 24"),
    ("Overlay", "iconLayout"): ("1, 1, 0, 0", "2, 2, 0, 0", "20, 20"),
    ("Overlay", "textLayout"): ("1, 1, 1, 1", "24, 2, 2, 2", "0, 0"),
    ("", "heroOverlayIconLayout"): ("1, 1, 0, 0", "0, -26, 0, 0", "24, 24"),
    ("", "disabledBarOverlayLayout"): ("1, 1, 0, 0", "-30, -44, 0, 0", "60, 8"),
    ("", "destinationProgressOverlayLayout"): ("1, 1, 0, 0", "-30, -34, 0, 0", "60, 8"),
}
# The count's text over the player's own hero (the count of the most) and over the others.
QUEST_COUNT_FORMATS = {"activeHeroMainViewOverlay": "Bar_Text_ValueAndMax", "otherHeroMainViewOverlay": "Bar_Text_Value"}
# The pip kinds' status panel: the icon on the left, the two sides' pip rows beside it, and the
# pips' looks; each goes after the key that precedes it in the definition.
QUEST_PIP_KINDS = {"vipEscortQuestDef": "vipObjectiveSummaryIcon",
                   "heavenEscortQuestDef": "maxDistanceToBeaconCarrierWhileUsingDestinationAbility",
                   "captureFaeWellQuestDef": "teamSummaryValueFormat"}


def layout_lines(tab, anchors, margins, size):
    return [tab + "anchors " + anchors, tab + "margins " + margins, tab + "size " + size]


def quest_summary_lines(tab):
    t = [tab + "\t" * n for n in range(6)]
    return ([t[0] + "questSummaryData", t[1] + "layoutData", t[2] + "iconLayout"] +
            layout_lines(t[3], "1, 1, 0, 0", "4, 4, 0, 0", "40, 40") + [t[2] + "primaryPipCountLayout"] +
            layout_lines(t[3], "1, 1, 1, 0", "50, 6, 4, 0", "0, 16") + [t[2] + "secondaryPipCountLayout"] +
            layout_lines(t[3], "1, 1, 1, 0", "50, 26, 4, 0", "0, 16") +
            [t[1] + "renderData", t[2] + "layoutData", t[3] + "pipSize 16, 16", t[3] + "pipTopLeftBegin 0, 0",
             t[3] + "pipStride 18, 0", t[3] + "underlayLayout"] + layout_lines(t[4], "1, 1, 1, 1", "0, 0, 0, 0", "0, 0") +
            [t[3] + "iconLayout"] + layout_lines(t[4], "1, 1, 1, 1", "2, 2, 2, 2", "0, 0") +
            [t[2] + 'underlay "%s"' % textures.entity_icon_brush("Quest_PipUnderlay"), t[2] + "hasObjectiveTypeIcons false",
             t[2] + "iconData", t[3] + 'completedIcon "%s"' % textures.entity_icon_brush("Quest_Pip"),
             t[3] + 'inProgressIcon "QuestAlertPulse"', t[3] + 'finalInProgressIcon "QuestAlertPulse"'])


def write_quest_drawing(lines, name, start, end):
    """The brushes, layouts and texts a quest's drawing names, and the pip kinds' status panel; the
    range's length may change (answers the new end)."""
    record = None
    i = start
    while i < end:
        line = lines[i]
        label = line.strip().split(" ")[0]
        depth = indent_of(line)
        if depth == 1:
            record = label
        if depth in (1, 2) and label in QUEST_BRUSHES:
            set_value(lines, i, label, textures.entity_icon_brush(QUEST_BRUSHES[label]))
        elif depth == 2 and label in QUEST_ANIMATIONS:
            set_value(lines, i, label, QUEST_ANIMATIONS[label])
        elif depth == 2 and label == "perPlayerValueIcon" and name in QUEST_COUNT_ICONS:
            set_value(lines, i, label, textures.entity_icon_brush(QUEST_COUNT_ICONS[name]))
        elif depth == 2 and line.strip() in QUEST_COUNT_FORMATS.keys() | {"mainViewOverlay"}:
            overlay = line.strip()
            j = i + 1
            while j < end and indent_of(lines[j]) > 2:
                inner = lines[j].strip().split(" ")[0]
                if indent_of(lines[j]) == 3 and ("Overlay", inner) in QUEST_LAYOUTS:
                    lines[j + 1:j + 4] = layout_lines("\t" * 4, *QUEST_LAYOUTS[("Overlay", inner)])
                elif indent_of(lines[j]) == 3 and inner == "underlay":
                    set_value(lines, j, inner, textures.entity_icon_brush("Quest_CountUnderlay"))
                elif indent_of(lines[j]) == 3 and inner == "textFormat":
                    set_value(lines, j, inner, QUEST_COUNT_FORMATS[overlay])
                j += 1
        elif depth == 2 and ("", line.strip()) in QUEST_LAYOUTS:
            lines[i + 1:i + 4] = layout_lines("\t" * 3, *QUEST_LAYOUTS[("", line.strip())])
        elif depth == 2 and line.strip() == "questSummaryData":
            j = i + 1
            while j < end and indent_of(lines[j]) > 2:
                j += 1
            new = quest_summary_lines("\t" * 2)
            lines[i:j] = new
            end += len(new) - (j - i)
            i += len(new) - 1
        if depth == 2 and record in QUEST_PIP_KINDS and label == QUEST_PIP_KINDS[record]:
            # A wrapped value goes on over the next deeper lines.
            j = i + 1
            while j < end and indent_of(lines[j]) > 2:
                j += 1
            if j >= end or lines[j].strip() != "questSummaryData":
                new = quest_summary_lines("\t" * 2)
                lines[j:j] = new
                end += len(new)
        i += 1
    return end


def write_quests(path):
    """Each quest's icon while it runs, the shared ones of its ends and of its objective summary, and
    what its drawing names."""
    icons = {"Normal": None, "Won": "Quest_Won", "Lost": "Quest_Lost", "Expired": "Quest_Expired"}
    lines, found = entities(path)
    for name, start, end in found:
        for i in range(start, end):
            label = lines[i].strip().split(" ")[0]
            if indent_of(lines[i]) == 2 and label in icons and lines[i - 1 - list(icons).index(label)] == "\tquestIcons":
                set_value(lines, i, label, textures.entity_icon_brush(icons[label] or name))
            elif lines[i].startswith("\tobjectiveSummaryIcon "):
                set_value(lines, i, "objectiveSummaryIcon", textures.entity_icon_brush("Quest_Objective"))
            elif label in ("friendlySoundId", "enemySoundId") and indent_of(lines[i]) > 1:
                # The quest's own major alerts sound the major alerts' announcement sting
                # (Tools/make-sound-banks.py).
                set_value(lines, i, label, QUEST_ALERT_SOUND)
    lines, found = entities_of(lines)
    for name, start, end in reversed(found):
        write_quest_drawing(lines, name, start, end)
    save(path, lines)


def write_constant_icons(data):
    """The statistics' icons and score bars, and the last-hit challenge's unit kinds' icons in the world
    constants."""
    path = os.path.join(data, "WorldConst", "worldStatistics.worldConst")
    with open(path, "rb") as file:
        lines = file.read().decode("utf-8").split("\r\n")
    statistic = None
    for i, line in enumerate(lines):
        if indent_of(line) == 1 and line.strip():
            statistic = line.strip()
        elif line.startswith("\t\ticon "):
            set_value(lines, i, "icon", textures.entity_icon_brush("Stat_" + statistic))
        elif line.startswith("\t\tbarBrush "):
            set_value(lines, i, "barBrush", textures.statistic_bar_brush(statistic))
    save(path, lines)
    path = os.path.join(data, "WorldConst", "challenge.worldConst")
    with open(path, "rb") as file:
        lines = file.read().decode("utf-8").split("\r\n")
    unit = None
    for i, line in enumerate(lines):
        if line.startswith('\t\tunitDef "'):
            unit = line.strip()[len('unitDef "'):-1]
        elif line.startswith("\t\tstatisticIcon "):
            set_value(lines, i, "statisticIcon", textures.entity_icon_brush(unit))
    save(path, lines)
    write_hero_constant_icons(data)


def write_hero_constant_icons(data):
    """The hero constants' attribute rating, trait rating, attack type and strength icons."""
    path = os.path.join(data, "WorldConst", "hero.worldConst")
    with open(path, "rb") as file:
        lines = file.read().decode("utf-8").split("\r\n")
    section = None
    entry = None
    prefixes = {"attributeRatingIcons": "HeroRating_", "attackTypeDatas": "HeroAttack_",
                "strengthTypeDatas": "HeroStrength_"}
    for i, line in enumerate(lines):
        label = line.strip().split(" ")[0]
        if indent_of(line) == 0 and line.strip():
            section = label
            if label == "traitRatingIcon":
                set_value(lines, i, label, textures.entity_icon_brush("HeroRating_Trait"))
        elif indent_of(line) == 1 and section == "attributeRatingIcons":
            set_value(lines, i, label, textures.entity_icon_brush(prefixes[section] + label))
        elif indent_of(line) == 1:
            entry = label
        elif indent_of(line) == 2 and label == "icon" and section in prefixes:
            set_value(lines, i, "icon", textures.entity_icon_brush(prefixes[section] + entry))
    save(path, lines)


# The items the shop sells, with the sound its purchase plays (a bank of make-sound-banks.py).
SHOP_ITEMS = ("Item_IronBlade", "Item_ThornGuard", "Item_Warblade", "Item_WayfarerBoots", "Item_MarshTonic")
SHOP_PURCHASE_SOUND = "shop_purchase"


def write_items(path):
    lines, found = entities(path)
    missing = (set(ITEM_TEXTS) | set(GEAR_SECTIONS) | set(SHOP_ITEMS)) - {name for name, _, _ in found}
    if missing:
        sys.exit("%s: no such items: %s" % (path, ", ".join(sorted(missing))))
    for name, start, end in reversed(found):
        modifier = None
        i = start
        while i < end:
            line = lines[i]
            before = len(lines)
            if line.startswith("\ticon "):
                set_value(lines, i, "icon", textures.entity_icon_brush(name))
            elif line.startswith("\tpurchaseSound ") and name in SHOP_ITEMS:
                set_value(lines, i, "purchaseSound", SHOP_PURCHASE_SOUND)
            elif line.startswith("\tdescription ") and name in ITEM_TEXTS:
                set_value(lines, i, "description", item_text_id(name))
            elif line.startswith("\t\tmodifierType "):
                modifier = re.match(r'\t\tmodifierType "(.*)"', line).group(1)
            elif line.startswith("\t\t\tvalueFormat ") and modifier is not None:
                if modifier not in MODIFIERS:
                    sys.exit("%s: %s: no label for the modifier %s" % (path, name, modifier))
                set_value(lines, i, "valueFormat", MODIFIERS[modifier][0])
            elif line.startswith("\t\t\tlabel ") and modifier is not None:
                set_value(lines, i, "label", modifier_label_id(modifier))
                modifier = None
            elif line.startswith("\t\tgearOnlyDescriptionSectionCount ") and name in GEAR_SECTIONS:
                text_id, _, value_list = GEAR_SECTIONS[name]["gearOnly"]
                i = replace_list(lines, i, "gearOnlyDescriptionSectionCount", "gearOnlyDescriptionSection",
                                 ["\t\tgearOnlyDescriptionSectionCount 1", "\t\tgearOnlyDescriptionSection"] +
                                 section_lines(text_id, value_list, 3))
                end += len(lines) - before
                continue
            elif line.startswith("\t\tcommonDescriptionSectionCount ") and name in GEAR_SECTIONS:
                text_id, _, value_list = GEAR_SECTIONS[name]["common"]
                i = replace_list(lines, i, "commonDescriptionSectionCount", "commonDescriptionSection",
                                 ["\t\tcommonDescriptionSectionCount 1", "\t\tcommonDescriptionSection"] +
                                 section_lines(text_id, value_list, 3))
                end += len(lines) - before
                continue
            i += 1
    save(path, lines)


def texts():
    """Every text these parts name, by id, each in the order of LANGUAGES."""
    result = {label_id(key): values for key, (_, values) in LABELS.items()}
    result.update({modifier_label_id(kind): values for kind, (_, values) in MODIFIERS.items()})
    result.update({item_text_id(item): values for item, values in ITEM_TEXTS.items()})
    for sections in GEAR_SECTIONS.values():
        for text_id, values, _ in sections.values():
            result[text_id] = values
    for string_id, values in result.items():
        assert len(values) == len(LANGUAGES) and all('"' not in value for value in values), string_id
    return result


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "Data"
    for lines in ABILITY_LINES.values():
        assert all(key in LABELS for _, key in lines), lines
    all_texts = texts()
    write_abilities(os.path.join(data, "Entity", "Abilities.entity"))
    write_items(os.path.join(data, "Entity", "Items.entity"))
    write_buffs(os.path.join(data, "Entity", "Buffs.entity"))
    write_quests(os.path.join(data, "Entity", "Quests.entity"))
    write_constant_icons(data)
    for index, language in enumerate(LANGUAGES):
        unit_ui.write_strings(os.path.join(data, "String", language + ".string"),
                              {string_id: values[index] for string_id, values in all_texts.items()})


if __name__ == "__main__":
    main()
