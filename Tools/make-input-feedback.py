#!/usr/bin/env python3
"""Writes the input feedback definition Data/Window/InputFeedback.window, the feedback messages
into the ten string tables of Data/String and the two feedback sounds' definitions into
Data/Sound/Interface.sound (their banks come from Tools/make-sound-banks.py). The window
definitions' fuzz corpus keeps a copy of the definition.

Every feedback id has an entry under its name, in id order: the HUD area of its message (the shop
for purchases), the message, a sound (a low buzz for a refusal, a soft tick for a changed
selection mode) and, for the two refusals heroes speak, a voice line. Running it again rewrites
the file, the texts and the two sounds in place, so the tables here stay the one place to change
them.

Usage: Tools/make-input-feedback.py [data folder, default Data]
"""

import importlib.util
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("make_unit_ui", os.path.join(HERE, "make-unit-ui.py"))
unit_ui = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(unit_ui)

LANGUAGES = unit_ui.LANGUAGES

REFUSED_SOUND = "feedback_refused"
MODE_SOUND = "feedback_mode"

# The voice lines of the refusals heroes speak.
DIALOG_TYPES = {
    "UseAbilityFailedNotEnoughMana": "UseAbilityFailedNotEnoughMana",
    "UseAbilityFailedCooldownNotExpired": "UseAbilityFailedCooldownNotExpired",
}

# The ids of the enumeration, in order, read from its header so that the two cannot drift apart.
def feedback_ids(root):
    with open(os.path.join(root, "Game", "Input", "Feedback", "InputFeedbackId.h"), encoding="utf-8") as file:
        return re.findall(r"VALUE\((\w+)\)", file.read())


def composed(template, parts):
    """One text per language: each language's template with its part filled in."""
    return tuple(template[i].format(c=parts[i]) for i in range(len(LANGUAGES)))


# Refused targets by kind of object.
TRAIT_TEMPLATE = (
    "Invalid target: {c}", "Ungültiges Ziel: {c}", "Objetivo no válido: {c}", "Cible invalide : {c}",
    "Bersaglio non valido: {c}", "Nieprawidłowy cel: {c}", "Alvo inválido: {c}", "Țintă nevalidă: {c}",
    "Неверная цель: {c}", "Недійсна ціль: {c}")
TRAITS = {
    "Hero": ("hero", "Held", "héroe", "héros", "eroe", "bohater", "herói", "erou", "герой", "герой"),
    "Minion": ("minion", "Scherge", "esbirro", "sbire", "sgherro", "sługa", "lacaio", "scutier", "прислужник",
               "посіпака"),
    "Structure": ("structure", "Gebäude", "estructura", "structure", "struttura", "budowla", "estrutura",
                  "structură", "строение", "споруда"),
    "Summon": ("summoned unit", "beschworene Einheit", "unidad invocada", "unité invoquée", "unità evocata",
               "przywołana jednostka", "unidade invocada", "unitate invocată", "призванный боец", "призвана істота"),
    "SkillShotTarget": ("aimed-shot target", "Ziel gezielter Schüsse", "objetivo de disparo dirigido",
                        "cible de tir visé", "bersaglio di tiro mirato", "cel strzału kierowanego",
                        "alvo de tiro direcionado", "țintă de tir țintit", "цель прицельного выстрела",
                        "ціль прицільного пострілу"),
    "BuffAgent": ("effect carrier", "Effektträger", "portador de efecto", "porteur d'effet", "portatore di effetto",
                  "nośnik efektu", "portador de efeito", "purtător de efect", "носитель эффекта", "носій ефекту"),
    "SkillShotProjectile": ("projectile", "Geschoss", "proyectil", "projectile", "proiettile", "pocisk", "projétil",
                            "proiectil", "снаряд", "снаряд"),
    "Ward": ("ward", "Totem", "tótem", "totem", "totem", "totem", "totem", "totem", "тотем", "тотем"),
    "CaptureTarget": ("capture point", "Eroberungspunkt", "punto de captura", "point de capture",
                      "punto di conquista", "punkt przejęcia", "ponto de captura", "punct de capturare",
                      "точка захвата", "точка захоплення"),
    "PickUpTarget": ("pick-up", "Aufsammelbares", "objeto recogible", "objet à ramasser", "oggetto raccoglibile",
                     "przedmiot do podniesienia", "item coletável", "obiect de ridicat", "подбираемый предмет",
                     "предмет для підбору"),
    "PowerUp": ("power-up", "Verstärkung", "potenciador", "bonus", "potenziamento", "wzmocnienie",
                "potencializador", "bonus", "усиление", "підсилення"),
    "CreepCampSpawner": ("creep camp", "Monsterlager", "campamento de monstruos", "camp de monstres",
                         "accampamento di mostri", "obóz potworów", "acampamento de monstros", "tabără de monștri",
                         "лагерь монстров", "табір монстрів"),
}

# Exclusive item categories, in the order of their ids.
EXCLUSIVE_TEMPLATE = (
    "You already own an item of this kind: {c}", "Du besitzt bereits einen Gegenstand dieser Art: {c}",
    "Ya tienes un objeto de este tipo: {c}", "Vous possédez déjà un objet de ce type : {c}",
    "Possiedi già un oggetto di questo tipo: {c}", "Masz już przedmiot tego rodzaju: {c}",
    "Você já tem um item deste tipo: {c}", "Ai deja un obiect de acest fel: {c}",
    "У вас уже есть предмет такого рода: {c}", "У вас уже є предмет такого роду: {c}")
EXCLUSIVES = {
    "Boots": ("boots", "Stiefel", "botas", "bottes", "stivali", "buty", "botas", "cizme", "сапоги", "чоботи"),
    "AttackDamageBlock": ("damage block", "Schadensblock", "bloqueo de daño", "blocage de dégâts", "blocco danni",
                          "blok obrażeń", "bloqueio de dano", "blocare de daune", "блок урона", "блок шкоди"),
    "OnStruckSlow": ("slowing armour", "verlangsamende Rüstung", "armadura ralentizadora", "armure ralentissante",
                     "armatura rallentante", "spowalniający pancerz", "armadura lentificadora",
                     "armură care încetinește", "замедляющая броня", "сповільнювальна броня"),
    "AntiCrowdControl": ("control cleanse", "Kontrollreinigung", "limpieza de control", "purge de contrôle",
                         "purificazione dal controllo", "oczyszczenie z kontroli", "limpeza de controle",
                         "curățare de control", "очищение от контроля", "очищення від контролю"),
    "MagicDamageShield": ("magic shield", "Magieschild", "escudo mágico", "bouclier magique", "scudo magico",
                          "tarcza magiczna", "escudo mágico", "scut magic", "магический щит", "магічний щит"),
    "HungeringBlade": ("hungering blade", "hungrige Klinge", "hoja hambrienta", "lame affamée", "lama famelica",
                       "głodne ostrze", "lâmina faminta", "lamă flămândă", "голодный клинок", "голодний клинок"),
    "SoulCatcher": ("soul catcher", "Seelenfänger", "atrapaalmas", "capteur d'âmes", "cattura-anime", "łowca dusz",
                    "captor de almas", "prinzător de suflete", "ловец душ", "ловець душ"),
    "Jungle": ("jungle item", "Dschungelgegenstand", "objeto de jungla", "objet de jungle", "oggetto della giungla",
               "przedmiot dżungli", "item da selva", "obiect de junglă", "предмет для леса", "предмет для лісу"),
}

# Thresholds of the target's health and mana; {0} is the threshold the constraint names.
POINTS_TEMPLATE = (
    "{r} {c} {{0}}", "{r} {c} {{0}} betragen", "{r} {c} {{0}}", "{r} {c} {{0}}", "{r} {c} {{0}}",
    "{r} {c} {{0}}", "{r} {c} {{0}}", "{r} {c} {{0}}", "{r} {c} {{0}}", "{r} {c} {{0}}")
POINTS_RESOURCES = {
    "HitPoints": ("Target health must be", "Das Leben des Ziels muss", "La salud del objetivo debe ser",
                  "La vie de la cible doit valoir", "La salute del bersaglio deve essere",
                  "Zdrowie celu musi wynosić", "A vida do alvo deve ser", "Viața țintei trebuie să fie",
                  "Здоровье цели должно быть", "Здоров'я цілі має бути"),
    "ManaPoints": ("Target mana must be", "Das Mana des Ziels muss", "El maná del objetivo debe ser",
                   "Le mana de la cible doit valoir", "Il mana del bersaglio deve essere",
                   "Mana celu musi wynosić", "A mana do alvo deve ser", "Mana țintei trebuie să fie",
                   "Мана цели должна быть", "Мана цілі має бути"),
}
POINTS_COMPARISONS = {
    "LessThan": ("below", "weniger als", "menor que", "moins de", "inferiore a", "mniej niż", "menor que",
                 "mai mică decât", "меньше", "менше за"),
    "LessThanEqualTo": ("at most", "höchstens", "como máximo", "au plus", "al massimo", "najwyżej", "no máximo",
                        "cel mult", "не больше", "не більше за"),
    "EqualTo": ("exactly", "genau", "exactamente", "exactement", "esattamente", "dokładnie", "exatamente", "exact",
                "ровно", "рівно"),
    "GreaterThanEqualTo": ("at least", "mindestens", "como mínimo", "au moins", "almeno", "co najmniej",
                           "no mínimo", "cel puțin", "не меньше", "не менше за"),
    "GreaterThan": ("above", "mehr als", "mayor que", "plus de", "superiore a", "więcej niż", "maior que",
                    "mai mare decât", "больше", "більше за"),
}

# Every other message, by id, in the order of LANGUAGES.
MESSAGES = {
    "PurchaseFailedNotEnoughGold": (
        "Not enough gold", "Nicht genug Gold", "No tienes suficiente oro", "Pas assez d'or", "Oro insufficiente",
        "Za mało złota", "Ouro insuficiente", "Nu ai destul aur", "Недостаточно золота", "Недостатньо золота"),
    "PurchaseFailedNotEnoughGlyphPoints": (
        "Not enough glyph points", "Nicht genug Glyphenpunkte", "No tienes suficientes puntos de glifo",
        "Pas assez de points de glyphe", "Punti glifo insufficienti", "Za mało punktów glifów",
        "Pontos de glifo insuficientes", "Nu ai destule puncte de glifă", "Недостаточно очков глифов",
        "Недостатньо очок гліфів"),
    "PurchaseFailedNotNearShop": (
        "You must be near the shop", "Du musst in der Nähe des Ladens sein", "Debes estar cerca de la tienda",
        "Vous devez être près de la boutique", "Devi essere vicino al negozio", "Musisz być blisko sklepu",
        "Você precisa estar perto da loja", "Trebuie să fii lângă magazin", "Нужно быть рядом с лавкой",
        "Потрібно бути біля крамниці"),
    "PurchaseItemFailedNoFreeConsumableItemSlot": (
        "No free slot for consumables", "Kein freier Platz für Verbrauchsgüter",
        "No hay espacio libre para consumibles", "Aucun emplacement libre pour les consommables",
        "Nessuno slot libero per i consumabili", "Brak wolnego miejsca na przedmioty jednorazowe",
        "Sem espaço livre para consumíveis", "Niciun loc liber pentru consumabile",
        "Нет свободной ячейки для расходников", "Немає вільної комірки для витратних"),
    "PurchaseItemFailedNoFreeNormalItemSlot": (
        "Your inventory is full", "Dein Inventar ist voll", "Tu inventario está lleno", "Votre inventaire est plein",
        "Il tuo inventario è pieno", "Twój ekwipunek jest pełny", "Seu inventário está cheio",
        "Inventarul tău este plin", "Ваш инвентарь полон", "Ваш інвентар заповнений"),
    "PurchaseItemFailedAlreadyOwnMaxCountOfThisItem": (
        "You already own as many of this item as you may", "Du besitzt bereits die Höchstzahl dieses Gegenstands",
        "Ya tienes el máximo de este objeto", "Vous possédez déjà le maximum de cet objet",
        "Possiedi già il massimo di questo oggetto", "Masz już maksymalną liczbę tego przedmiotu",
        "Você já tem o máximo deste item", "Ai deja numărul maxim din acest obiect",
        "У вас уже максимум этого предмета", "У вас уже максимум цього предмета"),
    "PurchaseItemFailedItemPrerequisitesNotMet": (
        "You lack the items this one needs", "Dir fehlen die nötigen Gegenstände",
        "Te faltan los objetos necesarios", "Il vous manque les objets requis", "Ti mancano gli oggetti richiesti",
        "Brakuje ci wymaganych przedmiotów", "Faltam os itens necessários", "Îți lipsesc obiectele necesare",
        "Не хватает нужных предметов", "Бракує потрібних предметів"),
    "PurchaseItemFailedItemNotPurchaseGainType": (
        "This item cannot be bought", "Dieser Gegenstand kann nicht gekauft werden",
        "Este objeto no se puede comprar", "Cet objet ne peut pas être acheté",
        "Questo oggetto non si può comprare", "Tego przedmiotu nie można kupić", "Este item não pode ser comprado",
        "Acest obiect nu poate fi cumpărat", "Этот предмет нельзя купить", "Цей предмет не можна купити"),
    "PurchaseGlyphFailedNoFreeGlyphSlot": (
        "No free glyph slot", "Kein freier Glyphenplatz", "No hay espacio libre para glifos",
        "Aucun emplacement de glyphe libre", "Nessuno slot glifo libero", "Brak wolnego miejsca na glif",
        "Sem espaço livre para glifos", "Niciun loc liber pentru glife", "Нет свободной ячейки для глифа",
        "Немає вільної комірки для гліфа"),
    "PurchaseGlyphFailedAlreadyOwnMaxCountOfThisGlyph": (
        "You already own this glyph", "Du besitzt diese Glyphe bereits", "Ya tienes este glifo",
        "Vous possédez déjà ce glyphe", "Possiedi già questo glifo", "Masz już ten glif", "Você já tem este glifo",
        "Ai deja această glifă", "У вас уже есть этот глиф", "У вас уже є цей гліф"),
    "PurchaseGlyphFailedItemPrerequisitesNotMet": (
        "You lack the glyph this one upgrades", "Dir fehlt die Glyphe, die hiermit verbessert wird",
        "Te falta el glifo que este mejora", "Il vous manque le glyphe que celui-ci améliore",
        "Ti manca il glifo che questo migliora", "Brakuje ci glifu, który ten ulepsza",
        "Falta o glifo que este melhora", "Îți lipsește glifa pe care aceasta o îmbunătățește",
        "Нет глифа, который этот улучшает", "Немає гліфа, який цей покращує"),
    "PurchaseFailedPrerequisiteGlyphBeingUsed": (
        "The glyph it upgrades is in use", "Die zu verbessernde Glyphe wird gerade benutzt",
        "El glifo que mejora está en uso", "Le glyphe à améliorer est en cours d'utilisation",
        "Il glifo da migliorare è in uso", "Ulepszany glif jest w użyciu", "O glifo a melhorar está em uso",
        "Glifa de îmbunătățit este folosită", "Улучшаемый глиф сейчас используется",
        "Гліф, що покращується, зараз використовується"),
    "TargetConstraintFailedHasAttackAbility": (
        "Target cannot attack", "Das Ziel kann nicht angreifen", "El objetivo no puede atacar",
        "La cible ne peut pas attaquer", "Il bersaglio non può attaccare", "Cel nie może atakować",
        "O alvo não pode atacar", "Ținta nu poate ataca", "Цель не может атаковать", "Ціль не може атакувати"),
    "TargetConstraintFailedHasSpecialAbility": (
        "Target has no abilities", "Das Ziel hat keine Fähigkeiten", "El objetivo no tiene habilidades",
        "La cible n'a aucune compétence", "Il bersaglio non ha abilità", "Cel nie ma umiejętności",
        "O alvo não tem habilidades", "Ținta nu are abilități", "У цели нет умений", "Ціль не має вмінь"),
    "TargetConstraintFailedHasTraitsGeneric": (
        "Invalid target", "Ungültiges Ziel", "Objetivo no válido", "Cible invalide", "Bersaglio non valido",
        "Nieprawidłowy cel", "Alvo inválido", "Țintă nevalidă", "Неверная цель", "Недійсна ціль"),
    "TargetConstraintFailedHasTraitsCanEverBeBaited": (
        "Target cannot be baited", "Das Ziel lässt sich nicht ködern", "El objetivo no se puede cebar",
        "La cible ne peut pas être appâtée", "Il bersaglio non può essere adescato", "Celu nie można zwabić",
        "O alvo não pode ser atraído", "Ținta nu poate fi momită", "Цель нельзя приманить",
        "Ціль не можна приманити"),
    "TargetConstraintFailedHasBuffs": (
        "Target must be under {0}", "Das Ziel muss unter {0} stehen", "El objetivo debe estar bajo {0}",
        "La cible doit être sous {0}", "Il bersaglio deve essere sotto {0}", "Cel musi być pod wpływem: {0}",
        "O alvo deve estar sob {0}", "Ținta trebuie să fie sub {0}", "Цель должна быть под действием: {0}",
        "Ціль має бути під дією: {0}"),
    "TargetConstraintFailedDoesNotHaveBuffs": (
        "Target is already under {0}", "Das Ziel steht bereits unter {0}", "El objetivo ya está bajo {0}",
        "La cible est déjà sous {0}", "Il bersaglio è già sotto {0}", "Cel jest już pod wpływem: {0}",
        "O alvo já está sob {0}", "Ținta este deja sub {0}", "Цель уже под действием: {0}",
        "Ціль уже під дією: {0}"),
    "TargetConstraintFailedHasBuffWithTraits": (
        "Target lacks the needed effect", "Dem Ziel fehlt der nötige Effekt", "Al objetivo le falta el efecto necesario",
        "La cible n'a pas l'effet requis", "Al bersaglio manca l'effetto richiesto", "Cel nie ma wymaganego efektu",
        "O alvo não tem o efeito necessário", "Țintei îi lipsește efectul necesar", "У цели нет нужного эффекта",
        "Ціль не має потрібного ефекту"),
    "TargetConstraintFailedHasHasEventPhysics": (
        "Target is not being moved", "Das Ziel wird nicht bewegt", "El objetivo no está siendo desplazado",
        "La cible n'est pas déplacée", "Il bersaglio non viene spostato", "Cel nie jest przemieszczany",
        "O alvo não está sendo deslocado", "Ținta nu este deplasată", "Цель не перемещается",
        "Ціль не переміщується"),
    "TargetConstraintFailedHasNoCreepCamp": (
        "Target already belongs to a camp", "Das Ziel gehört bereits zu einem Lager",
        "El objetivo ya pertenece a un campamento", "La cible appartient déjà à un camp",
        "Il bersaglio appartiene già a un accampamento", "Cel należy już do obozu",
        "O alvo já pertence a um acampamento", "Ținta aparține deja unei tabere", "Цель уже принадлежит лагерю",
        "Ціль уже належить табору"),
    "TargetConstraintFailedHasEverSpawnedCreepCamp": (
        "This camp has not appeared yet", "Dieses Lager ist noch nicht erschienen",
        "Este campamento aún no ha aparecido", "Ce camp n'est pas encore apparu",
        "Questo accampamento non è ancora apparso", "Ten obóz jeszcze się nie pojawił",
        "Este acampamento ainda não apareceu", "Această tabără nu a apărut încă", "Этот лагерь ещё не появился",
        "Цей табір ще не з'явився"),
    "TargetConstraintFailedHasNoOrders": (
        "Target is busy", "Das Ziel ist beschäftigt", "El objetivo está ocupado", "La cible est occupée",
        "Il bersaglio è occupato", "Cel jest zajęty", "O alvo está ocupado", "Ținta este ocupată", "Цель занята",
        "Ціль зайнята"),
    "TargetConstraintFailedHasNoTeam": (
        "Target already has a side", "Das Ziel gehört bereits einer Seite an", "El objetivo ya tiene bando",
        "La cible a déjà un camp", "Il bersaglio ha già una fazione", "Cel ma już stronę",
        "O alvo já tem um lado", "Ținta are deja o tabără", "У цели уже есть сторона", "Ціль уже має сторону"),
    "TargetConstraintFailedIsDetected": (
        "Target is not visible", "Das Ziel ist nicht sichtbar", "El objetivo no es visible",
        "La cible n'est pas visible", "Il bersaglio non è visibile", "Cel nie jest widoczny",
        "O alvo não está visível", "Ținta nu este vizibilă", "Цель не видна", "Ціль не видно"),
    "TargetConstraintFailedIsNotDetected": (
        "Target is visible", "Das Ziel ist sichtbar", "El objetivo es visible", "La cible est visible",
        "Il bersaglio è visibile", "Cel jest widoczny", "O alvo está visível", "Ținta este vizibilă", "Цель видна",
        "Ціль видно"),
    "TargetConstraintFailedIsInGrass": (
        "Target must be in tall grass", "Das Ziel muss im hohen Gras stehen", "El objetivo debe estar en la hierba alta",
        "La cible doit être dans les hautes herbes", "Il bersaglio deve essere nell'erba alta",
        "Cel musi być w wysokiej trawie", "O alvo deve estar no capim alto", "Ținta trebuie să fie în iarba înaltă",
        "Цель должна быть в высокой траве", "Ціль має бути у високій траві"),
    "TargetConstraintFailedIsPet": (
        "Target must be a companion", "Das Ziel muss ein Begleiter sein", "El objetivo debe ser un compañero",
        "La cible doit être un compagnon", "Il bersaglio deve essere un compagno", "Cel musi być towarzyszem",
        "O alvo deve ser um companheiro", "Ținta trebuie să fie un însoțitor", "Цель должна быть спутником",
        "Ціль має бути супутником"),
    "TargetConstraintFailedDoesNotHaveTraitsGeneric": (
        "Invalid target", "Ungültiges Ziel", "Objetivo no válido", "Cible invalide", "Bersaglio non valido",
        "Nieprawidłowy cel", "Alvo inválido", "Țintă nevalidă", "Неверная цель", "Недійсна ціль"),
    "TargetConstraintFailedDoesNotHaveTraitsSealOfFortificationTarget": (
        "Target is already sealed", "Das Ziel ist bereits versiegelt", "El objetivo ya está sellado",
        "La cible est déjà scellée", "Il bersaglio è già sigillato", "Cel jest już zapieczętowany",
        "O alvo já está selado", "Ținta este deja sigilată", "Цель уже запечатана", "Ціль уже запечатана"),
    "TargetConstraintFailedIsDead": (
        "Target must be dead", "Das Ziel muss tot sein", "El objetivo debe estar muerto", "La cible doit être morte",
        "Il bersaglio deve essere morto", "Cel musi być martwy", "O alvo deve estar morto",
        "Ținta trebuie să fie moartă", "Цель должна быть мертва", "Ціль має бути мертвою"),
    "TargetConstraintFailedNotDead": (
        "Target is dead", "Das Ziel ist tot", "El objetivo está muerto", "La cible est morte",
        "Il bersaglio è morto", "Cel jest martwy", "O alvo está morto", "Ținta este moartă", "Цель мертва",
        "Ціль мертва"),
    "TargetConstraintFailedNotSelf": (
        "You cannot target yourself", "Du kannst dich nicht selbst anvisieren", "No puedes apuntarte a ti mismo",
        "Vous ne pouvez pas vous cibler", "Non puoi bersagliare te stesso", "Nie możesz wybrać siebie",
        "Você não pode mirar em si mesmo", "Nu te poți ținti pe tine", "Нельзя выбрать себя целью",
        "Не можна обрати себе ціллю"),
    "TargetConstraintFailedIsPlayerOwned": (
        "Target must belong to a player", "Das Ziel muss einem Spieler gehören",
        "El objetivo debe pertenecer a un jugador", "La cible doit appartenir à un joueur",
        "Il bersaglio deve appartenere a un giocatore", "Cel musi należeć do gracza",
        "O alvo deve pertencer a um jogador", "Ținta trebuie să aparțină unui jucător",
        "Цель должна принадлежать игроку", "Ціль має належати гравцеві"),
    "TargetConstraintFailedNotPlayerOwned": (
        "Target must not belong to a player", "Das Ziel darf keinem Spieler gehören",
        "El objetivo no debe pertenecer a un jugador", "La cible ne doit appartenir à aucun joueur",
        "Il bersaglio non deve appartenere a un giocatore", "Cel nie może należeć do gracza",
        "O alvo não deve pertencer a um jogador", "Ținta nu trebuie să aparțină unui jucător",
        "Цель не должна принадлежать игроку", "Ціль не має належати гравцеві"),
    "TargetConstraintFailedIsWaveUnit": (
        "Target must be a lane minion", "Das Ziel muss ein Schergen der Linie sein",
        "El objetivo debe ser un esbirro de línea", "La cible doit être un sbire de voie",
        "Il bersaglio deve essere uno sgherro di corsia", "Cel musi być sługą z linii",
        "O alvo deve ser um lacaio de rota", "Ținta trebuie să fie un scutier de culoar",
        "Цель должна быть прислужником линии", "Ціль має бути посіпакою лінії"),
    "TargetConstraintFailedInvalidCaptureTarget": (
        "This cannot be captured now", "Das kann jetzt nicht erobert werden", "Esto no se puede capturar ahora",
        "Ceci ne peut pas être capturé maintenant", "Ora non si può conquistare", "Tego nie można teraz przejąć",
        "Isto não pode ser capturado agora", "Acest lucru nu poate fi capturat acum", "Сейчас это нельзя захватить",
        "Зараз це не можна захопити"),
    "TargetConstraintFailedPlayerOwnerAvatarIsHero": (
        "Target's owner must be a hero", "Der Besitzer des Ziels muss ein Held sein",
        "El dueño del objetivo debe ser un héroe", "Le propriétaire de la cible doit être un héros",
        "Il proprietario del bersaglio deve essere un eroe", "Właściciel celu musi być bohaterem",
        "O dono do alvo deve ser um herói", "Proprietarul țintei trebuie să fie un erou",
        "Владелец цели должен быть героем", "Власник цілі має бути героєм"),
    "TargetConstraintFailedTargeterIsFacingUnit": (
        "You must face the target", "Du musst zum Ziel blicken", "Debes mirar hacia el objetivo",
        "Vous devez faire face à la cible", "Devi essere rivolto verso il bersaglio", "Musisz być zwrócony do celu",
        "Você deve estar de frente para o alvo", "Trebuie să fii cu fața spre țintă",
        "Нужно стоять лицом к цели", "Потрібно стояти обличчям до цілі"),
    "TargetConstraintFailedHasEntityDefId": (
        "Target must be {0}", "Das Ziel muss {0} sein", "El objetivo debe ser {0}", "La cible doit être {0}",
        "Il bersaglio deve essere {0}", "Celem musi być: {0}", "O alvo deve ser {0}", "Ținta trebuie să fie {0}",
        "Целью должен быть: {0}", "Ціллю має бути: {0}"),
    "TargetFilterFailedHasCannotBeTargetedByAlliesTrait": (
        "Allies cannot target this unit", "Verbündete können diese Einheit nicht anvisieren",
        "Los aliados no pueden apuntar a esta unidad", "Les alliés ne peuvent pas cibler cette unité",
        "Gli alleati non possono bersagliare questa unità", "Sojusznicy nie mogą wybrać tej jednostki",
        "Aliados não podem mirar nesta unidade", "Aliații nu pot ținti această unitate",
        "Союзники не могут выбрать этого бойца", "Союзники не можуть обрати цього бійця"),
    "TargetFilterFailedHasCannotBeTargetedByEnemiesTrait": (
        "Enemies cannot target this unit", "Feinde können diese Einheit nicht anvisieren",
        "Los enemigos no pueden apuntar a esta unidad", "Les ennemis ne peuvent pas cibler cette unité",
        "I nemici non possono bersagliare questa unità", "Wrogowie nie mogą wybrać tej jednostki",
        "Inimigos não podem mirar nesta unidade", "Inamicii nu pot ținti această unitate",
        "Враги не могут выбрать этого бойца", "Вороги не можуть обрати цього бійця"),
    "PointTargetFailedUnableToBeInRange": (
        "Out of range", "Außer Reichweite", "Fuera de alcance", "Hors de portée", "Fuori portata", "Poza zasięgiem",
        "Fora de alcance", "În afara razei", "Вне досягаемости", "Поза досяжністю"),
    "PointTargetFailedInvalidNavMesh": (
        "You cannot go there", "Dort kannst du nicht hin", "No puedes ir allí", "Vous ne pouvez pas aller là",
        "Non puoi andare lì", "Nie możesz tam pójść", "Você não pode ir para lá", "Nu poți merge acolo",
        "Туда нельзя пройти", "Туди не можна пройти"),
    "PointTargetFailedNotDetected": (
        "You cannot see that place", "Du kannst diesen Ort nicht sehen", "No puedes ver ese lugar",
        "Vous ne voyez pas cet endroit", "Non puoi vedere quel punto", "Nie widzisz tego miejsca",
        "Você não consegue ver esse lugar", "Nu poți vedea acel loc", "Это место не видно", "Це місце не видно"),
    "PointTargetFailedNoValidNearbyUnit": (
        "No valid unit nearby", "Keine passende Einheit in der Nähe", "No hay una unidad válida cerca",
        "Aucune unité valide à proximité", "Nessuna unità valida nelle vicinanze", "Brak odpowiedniej jednostki w pobliżu",
        "Nenhuma unidade válida por perto", "Nicio unitate validă în apropiere", "Рядом нет подходящего бойца",
        "Поруч немає відповідного бійця"),
    "UseAbilityFailedOwnerIsDead": (
        "You are dead", "Du bist tot", "Estás muerto", "Vous êtes mort", "Sei morto", "Nie żyjesz", "Você está morto",
        "Ești mort", "Вы мертвы", "Ви мертві"),
    "UseAbilityFailedCooldownNotExpired": (
        "Not ready yet", "Noch nicht bereit", "Aún no está listo", "Pas encore prêt", "Non ancora pronto",
        "Jeszcze nie gotowe", "Ainda não está pronto", "Încă nu este gata", "Ещё не готово", "Ще не готово"),
    "UseAbilityFailedAlreadyUsingAbilitySpecial": (
        "Already using an ability", "Du wirkst bereits eine Fähigkeit", "Ya estás usando una habilidad",
        "Une compétence est déjà en cours", "Stai già usando un'abilità", "Już używasz umiejętności",
        "Você já está usando uma habilidade", "Folosești deja o abilitate", "Умение уже применяется",
        "Вміння вже застосовується"),
    "UseAbilityFailedAlreadyUsingAbilityItem": (
        "Already using an item", "Du benutzt bereits einen Gegenstand", "Ya estás usando un objeto",
        "Un objet est déjà en cours d'utilisation", "Stai già usando un oggetto", "Już używasz przedmiotu",
        "Você já está usando um item", "Folosești deja un obiect", "Предмет уже применяется",
        "Предмет уже застосовується"),
    "UseAbilityFailedAlreadyUsingAbilityCapture": (
        "Already capturing", "Du eroberst bereits", "Ya estás capturando", "Capture déjà en cours",
        "Stai già conquistando", "Już przejmujesz", "Você já está capturando", "Capturezi deja",
        "Захват уже идёт", "Захоплення вже триває"),
    "UseAbilityFailedAlreadyUsingAbilityRecall": (
        "Already returning home", "Du kehrst bereits heim", "Ya estás volviendo a la base",
        "Retour à la base déjà en cours", "Stai già tornando alla base", "Już wracasz do bazy",
        "Você já está voltando para a base", "Te întorci deja la bază", "Возвращение на базу уже идёт",
        "Повернення на базу вже триває"),
    "UseAbilityFailedIncorrectSwappedState": (
        "Not in the right form", "Nicht in der richtigen Form", "No estás en la forma correcta",
        "Pas dans la bonne forme", "Non sei nella forma giusta", "Nie w tej postaci", "Não está na forma certa",
        "Nu ești în forma potrivită", "Не та форма", "Не та форма"),
    "UseAbilityFailedIncorrectAbilitySet": (
        "Not available in this stance", "In dieser Haltung nicht verfügbar", "No disponible en esta postura",
        "Indisponible dans cette posture", "Non disponibile in questa postura", "Niedostępne w tej postawie",
        "Indisponível nesta postura", "Indisponibil în această postură", "Недоступно в этой стойке",
        "Недоступно в цій стійці"),
    "UseAbilityFailedNotEnoughCharges": (
        "No charges left", "Keine Ladungen mehr", "No quedan cargas", "Plus de charges", "Nessuna carica rimasta",
        "Brak ładunków", "Sem cargas restantes", "Nu mai sunt încărcături", "Нет зарядов", "Немає зарядів"),
    "UseAbilityFailedNotItemStacks": (
        "None of this item left", "Von diesem Gegenstand ist nichts mehr übrig", "No queda nada de este objeto",
        "Il ne reste plus rien de cet objet", "Non rimane nulla di questo oggetto", "Nie zostało nic z tego przedmiotu",
        "Não resta nada deste item", "Nu a mai rămas nimic din acest obiect", "Этот предмет закончился",
        "Цей предмет закінчився"),
    "UseAbilityFailedDisabledByBuffs": (
        "You cannot act right now", "Du kannst gerade nicht handeln", "No puedes actuar ahora",
        "Vous ne pouvez pas agir pour l'instant", "Non puoi agire ora", "Nie możesz teraz działać",
        "Você não pode agir agora", "Nu poți acționa acum", "Сейчас нельзя действовать", "Зараз не можна діяти"),
    "UseAbilityFailedDisabledByEventPhysics": (
        "You cannot act while being moved", "Du kannst nicht handeln, während du bewegt wirst",
        "No puedes actuar mientras te desplazan", "Impossible d'agir pendant un déplacement forcé",
        "Non puoi agire mentre vieni spostato", "Nie możesz działać podczas przemieszczania",
        "Você não pode agir enquanto é deslocado", "Nu poți acționa cât ești deplasat",
        "Нельзя действовать во время перемещения", "Не можна діяти під час переміщення"),
    "UseAbilityFailedInvalidLevel": (
        "Not learned yet", "Noch nicht erlernt", "Aún no aprendida", "Pas encore apprise", "Non ancora appresa",
        "Jeszcze nie opanowane", "Ainda não aprendida", "Încă neînvățată", "Ещё не изучено", "Ще не вивчено"),
    "UseAbilityFailedNotEnoughMana": (
        "Not enough mana", "Nicht genug Mana", "No tienes suficiente maná", "Pas assez de mana", "Mana insufficiente",
        "Za mało many", "Mana insuficiente", "Nu ai destulă mană", "Недостаточно маны", "Недостатньо мани"),
    "UseAbilityFailedNotEnoughHitPoints": (
        "Not enough health", "Nicht genug Leben", "No tienes suficiente salud", "Pas assez de vie",
        "Salute insufficiente", "Za mało zdrowia", "Vida insuficiente", "Nu ai destulă viață",
        "Недостаточно здоровья", "Недостатньо здоров'я"),
    "UseAbilityFailedNotEnoughRage": (
        "Not enough rage", "Nicht genug Wut", "No tienes suficiente furia", "Pas assez de rage", "Furia insufficiente",
        "Za mało furii", "Fúria insuficiente", "Nu ai destulă furie", "Недостаточно ярости", "Недостатньо люті"),
    "UseAbilityFailedNotEnoughEnergy": (
        "Not enough energy", "Nicht genug Energie", "No tienes suficiente energía", "Pas assez d'énergie",
        "Energia insufficiente", "Za mało energii", "Energia insuficiente", "Nu ai destulă energie",
        "Недостаточно энергии", "Недостатньо енергії"),
    "UseAbilityFailedValidUseConstraintGeneric": (
        "Cannot be used now", "Kann jetzt nicht benutzt werden", "No se puede usar ahora",
        "Inutilisable pour l'instant", "Non si può usare ora", "Nie można teraz użyć", "Não pode ser usado agora",
        "Nu poate fi folosit acum", "Сейчас нельзя применить", "Зараз не можна застосувати"),
    "UseAbilityFailedValidUseConstraintPlagueTokensInRange": (
        "No plague marks in range", "Keine Seuchenmale in Reichweite", "No hay marcas de plaga al alcance",
        "Aucune marque de peste à portée", "Nessun marchio della peste in portata", "Brak znamion zarazy w zasięgu",
        "Nenhuma marca de praga ao alcance", "Niciun semn de ciumă în rază", "Нет меток чумы в радиусе",
        "Немає міток чуми в радіусі"),
    "UseAbilityFailedValidUseConstraintEnemyHeroInRange": (
        "No enemy hero in range", "Kein feindlicher Held in Reichweite", "No hay héroes enemigos al alcance",
        "Aucun héros ennemi à portée", "Nessun eroe nemico in portata", "Brak wrogiego bohatera w zasięgu",
        "Nenhum herói inimigo ao alcance", "Niciun erou inamic în rază", "Нет вражеского героя в радиусе",
        "Немає ворожого героя в радіусі"),
    "UseAbilityFailedValidUseConstraintFirstSpawnerMissingHealth": (
        "You are already at full health", "Du hast bereits volles Leben", "Ya tienes la salud completa",
        "Votre vie est déjà pleine", "Hai già la salute piena", "Masz już pełne zdrowie",
        "Sua vida já está cheia", "Ai deja viața plină", "Здоровье уже полное", "Здоров'я вже повне"),
    "UseAbilityFailedValidUseConstraintFirstSpawnerMissingMana": (
        "You are already at full mana", "Du hast bereits volles Mana", "Ya tienes el maná completo",
        "Votre mana est déjà plein", "Hai già il mana pieno", "Masz już pełną manę", "Sua mana já está cheia",
        "Ai deja mana plină", "Мана уже полная", "Мана вже повна"),
    "UseAbilityFailedValidUseConstraintHasCavernling": (
        "You need a cave spawn first", "Du brauchst zuerst eine Höhlenbrut", "Primero necesitas una cría de la cueva",
        "Il vous faut d'abord un rejeton des cavernes", "Prima ti serve una progenie della caverna",
        "Najpierw potrzebujesz pomiotu z jaskini", "Primeiro você precisa de uma cria da caverna",
        "Întâi ai nevoie de un pui de peșteră", "Сначала нужен пещерный выводок", "Спершу потрібен печерний виводок"),
    "UseAbilityFailedActionIsInvalid": (
        "This cannot be used", "Das kann nicht benutzt werden", "Esto no se puede usar",
        "Ceci ne peut pas être utilisé", "Non si può usare", "Tego nie można użyć", "Isto não pode ser usado",
        "Acest lucru nu poate fi folosit", "Это нельзя применить", "Це не можна застосувати"),
    "UseAbilityFailedGameIsOver": (
        "The match is over", "Das Match ist vorbei", "La partida ha terminado", "La partie est terminée",
        "La partita è finita", "Mecz się zakończył", "A partida acabou", "Meciul s-a încheiat", "Матч окончен",
        "Матч закінчено"),
    "UseAbilityFailedNoAbilityUserFound": (
        "Nobody can use this", "Niemand kann das benutzen", "Nadie puede usar esto", "Personne ne peut utiliser ceci",
        "Nessuno può usarlo", "Nikt nie może tego użyć", "Ninguém pode usar isto", "Nimeni nu poate folosi asta",
        "Некому это применить", "Нікому це застосувати"),
    "UseAbilityFailedAbilityTargetOutOfRange": (
        "Target out of range", "Ziel außer Reichweite", "Objetivo fuera de alcance", "Cible hors de portée",
        "Bersaglio fuori portata", "Cel poza zasięgiem", "Alvo fora de alcance", "Ținta este în afara razei",
        "Цель вне досягаемости", "Ціль поза досяжністю"),
    "IncreaseAbilityLevelFailedAlreadyMaxLevel": (
        "Already at its highest level", "Bereits auf der höchsten Stufe", "Ya está en su nivel máximo",
        "Déjà à son niveau maximal", "Già al livello massimo", "Już na najwyższym poziomie", "Já está no nível máximo",
        "Deja la nivelul maxim", "Уже на высшем уровне", "Уже на найвищому рівні"),
    "IncreaseAbilityLevelFailedNoUnspentAbilityPoints": (
        "No ability points to spend", "Keine Fähigkeitspunkte übrig", "No tienes puntos de habilidad",
        "Aucun point de compétence à dépenser", "Nessun punto abilità da spendere",
        "Brak punktów umiejętności do wydania", "Sem pontos de habilidade para gastar",
        "Niciun punct de abilitate de cheltuit", "Нет очков умений", "Немає очок умінь"),
    "IncreaseAbilityLevelFailedOwnerLevelTooLow": (
        "Your level is too low", "Deine Stufe ist zu niedrig", "Tu nivel es demasiado bajo",
        "Votre niveau est trop bas", "Il tuo livello è troppo basso", "Twój poziom jest za niski",
        "Seu nível é baixo demais", "Nivelul tău este prea mic", "Ваш уровень слишком низок",
        "Ваш рівень занизький"),
    "ToggleQuickGlyphPurchasePanelFailedNoUnspentPoints": (
        "No glyph points to spend", "Keine Glyphenpunkte übrig", "No tienes puntos de glifo",
        "Aucun point de glyphe à dépenser", "Nessun punto glifo da spendere", "Brak punktów glifów do wydania",
        "Sem pontos de glifo para gastar", "Niciun punct de glifă de cheltuit", "Нет очков глифов",
        "Немає очок гліфів"),
    "ToggleQuickGlyphPurchasePanelFailedCannotUpgradeGlyph": (
        "This glyph cannot be upgraded", "Diese Glyphe kann nicht verbessert werden", "Este glifo no se puede mejorar",
        "Ce glyphe ne peut pas être amélioré", "Questo glifo non si può migliorare", "Tego glifu nie można ulepszyć",
        "Este glifo não pode ser melhorado", "Această glifă nu poate fi îmbunătățită", "Этот глиф нельзя улучшить",
        "Цей гліф не можна покращити"),
    "IncreaseSquadLevelFailedAlreadyMaxLevel": (
        "The squad is at its highest level", "Der Trupp ist auf der höchsten Stufe",
        "El escuadrón está en su nivel máximo", "L'escouade est à son niveau maximal",
        "La squadra è al livello massimo", "Oddział jest na najwyższym poziomie",
        "O esquadrão está no nível máximo", "Escadra este la nivelul maxim", "Отряд уже на высшем уровне",
        "Загін уже на найвищому рівні"),
    "IncreaseSquadLevelFailedNoUnspentAbilityPoints": (
        "No points to spend on the squad", "Keine Punkte für den Trupp übrig", "No tienes puntos para el escuadrón",
        "Aucun point à dépenser pour l'escouade", "Nessun punto da spendere per la squadra",
        "Brak punktów do wydania na oddział", "Sem pontos para gastar no esquadrão",
        "Niciun punct de cheltuit pe escadră", "Нет очков для отряда", "Немає очок для загону"),
    "IncreaseSquadLevelFailedOwnerLevelTooLow": (
        "Your level is too low for the squad", "Deine Stufe ist zu niedrig für den Trupp",
        "Tu nivel es demasiado bajo para el escuadrón", "Votre niveau est trop bas pour l'escouade",
        "Il tuo livello è troppo basso per la squadra", "Twój poziom jest za niski dla oddziału",
        "Seu nível é baixo demais para o esquadrão", "Nivelul tău este prea mic pentru escadră",
        "Ваш уровень слишком низок для отряда", "Ваш рівень занизький для загону"),
    "CaptureFailedTargetCanNeverBeCaptured": (
        "This can never be captured", "Das kann niemals erobert werden", "Esto nunca se puede capturar",
        "Ceci ne peut jamais être capturé", "Non si può mai conquistare", "Tego nigdy nie można przejąć",
        "Isto nunca pode ser capturado", "Acest lucru nu poate fi capturat niciodată", "Это нельзя захватить",
        "Це не можна захопити"),
    "CaptureFailedSourceCanNeverCapture": (
        "You cannot capture", "Du kannst nicht erobern", "No puedes capturar", "Vous ne pouvez pas capturer",
        "Non puoi conquistare", "Nie możesz przejmować", "Você não pode capturar", "Nu poți captura",
        "Вы не можете захватывать", "Ви не можете захоплювати"),
    "CaptureFailedSourceDoesNotHaveItemGryphonFood": (
        "You need griffin feed", "Du brauchst Greifenfutter", "Necesitas comida de grifo",
        "Il vous faut de la nourriture de griffon", "Ti serve cibo per grifoni", "Potrzebujesz karmy dla gryfa",
        "Você precisa de ração de grifo", "Ai nevoie de hrană de grifon", "Нужен корм для грифона",
        "Потрібен корм для грифона"),
    "CaptureFailedSourceDoesNotHaveItemTrollTreasure": (
        "You need the troll's treasure", "Du brauchst den Trollschatz", "Necesitas el tesoro del trol",
        "Il vous faut le trésor du troll", "Ti serve il tesoro del troll", "Potrzebujesz skarbu trolla",
        "Você precisa do tesouro do troll", "Ai nevoie de comoara trolului", "Нужно сокровище тролля",
        "Потрібен скарб троля"),
    "CaptureFailedSourceDoesNotHaveItemVIPPickup": (
        "You must be carrying the guest", "Du musst den Gast tragen", "Debes llevar al invitado",
        "Vous devez escorter l'invité", "Devi portare l'ospite", "Musisz nieść gościa",
        "Você precisa estar levando o convidado", "Trebuie să îl duci pe oaspete", "Нужно нести гостя",
        "Потрібно нести гостя"),
    "PickUpFailedSourceCantPickUpTarget": (
        "You cannot pick this up", "Du kannst das nicht aufheben", "No puedes recoger esto",
        "Vous ne pouvez pas ramasser ceci", "Non puoi raccoglierlo", "Nie możesz tego podnieść",
        "Você não pode pegar isto", "Nu poți ridica asta", "Вы не можете это подобрать", "Ви не можете це підібрати"),
    "PickUpFailedTargetCantBePickedUp": (
        "This cannot be picked up", "Das kann nicht aufgehoben werden", "Esto no se puede recoger",
        "Ceci ne peut pas être ramassé", "Non si può raccogliere", "Tego nie można podnieść",
        "Isto não pode ser pego", "Acest lucru nu poate fi ridicat", "Это нельзя подобрать", "Це не можна підібрати"),
    "PickUpFailedAlreadyOwnUniqueTargetItem": (
        "You already carry one of these", "Du trägst bereits eins davon", "Ya llevas uno de estos",
        "Vous en portez déjà un", "Ne porti già uno", "Już nosisz jeden z nich", "Você já carrega um destes",
        "Porți deja unul dintre acestea", "У вас уже есть такой", "У вас уже є такий"),
    "PickUpFailedAlreadyOwnTargetItemWithMaxDropOffCount": (
        "You carry as many as you can deliver", "Du trägst schon so viele, wie du abliefern kannst",
        "Ya llevas tantos como puedes entregar", "Vous en portez autant que vous pouvez livrer",
        "Ne porti già quanti puoi consegnarne", "Nosisz już tyle, ile możesz dostarczyć",
        "Você já carrega quantos pode entregar", "Porți deja câte poți livra",
        "У вас уже столько, сколько можно сдать", "У вас уже стільки, скільки можна здати"),
    "PickUpFailedHaveNoAvailableSlot": (
        "No free slot to carry it", "Kein freier Platz zum Tragen", "No hay espacio libre para llevarlo",
        "Aucun emplacement libre pour le porter", "Nessuno slot libero per portarlo",
        "Brak wolnego miejsca, by to nieść", "Sem espaço livre para carregá-lo", "Niciun loc liber pentru a-l purta",
        "Нет свободной ячейки", "Немає вільної комірки"),
    "UndoLastShopTransactionFailed": (
        "Nothing to undo", "Nichts rückgängig zu machen", "No hay nada que deshacer", "Rien à annuler",
        "Niente da annullare", "Nie ma czego cofnąć", "Nada para desfazer", "Nimic de anulat", "Нечего отменять",
        "Нічого скасовувати"),
    "DropItemsFailed": (
        "You cannot drop that now", "Du kannst das jetzt nicht ablegen", "No puedes soltar eso ahora",
        "Vous ne pouvez pas lâcher ceci maintenant", "Ora non puoi lasciarlo", "Nie możesz teraz tego upuścić",
        "Você não pode soltar isso agora", "Nu poți lăsa asta acum", "Сейчас это нельзя бросить",
        "Зараз це не можна кинути"),
    "SendPingFailed": (
        "Too many signals, wait a moment", "Zu viele Signale, warte kurz", "Demasiadas señales, espera un momento",
        "Trop de signaux, patientez un instant", "Troppi segnali, attendi un momento", "Za dużo sygnałów, poczekaj chwilę",
        "Sinais demais, espere um momento", "Prea multe semnale, așteaptă puțin", "Слишком много сигналов, подождите",
        "Забагато сигналів, зачекайте"),
    "SurrenderVoteFailedAlreadyVoted": (
        "You have already voted", "Du hast bereits abgestimmt", "Ya has votado", "Vous avez déjà voté",
        "Hai già votato", "Już zagłosowałeś", "Você já votou", "Ai votat deja", "Вы уже проголосовали",
        "Ви вже проголосували"),
    "SurrenderVoteFailedNoActiveVote": (
        "There is no vote to answer", "Es läuft keine Abstimmung", "No hay ninguna votación en curso",
        "Aucun vote en cours", "Nessuna votazione in corso", "Nie trwa żadne głosowanie", "Não há votação em andamento",
        "Nu există niciun vot în curs", "Голосование не идёт", "Голосування не триває"),
    "SurrenderVoteFailedEarlyGame": (
        "Too early in the match to surrender", "Zu früh im Match zum Aufgeben",
        "Es demasiado pronto para rendirse", "Trop tôt dans la partie pour abandonner",
        "Troppo presto per arrendersi", "Za wcześnie, by się poddać", "Cedo demais para se render",
        "Prea devreme pentru a te preda", "Слишком рано сдаваться", "Зарано здаватися"),
    "SurrenderVoteFailedVotedRecently": (
        "A vote was held recently", "Es gab kürzlich eine Abstimmung", "Hubo una votación hace poco",
        "Un vote a eu lieu récemment", "C'è stata una votazione da poco", "Niedawno odbyło się głosowanie",
        "Houve uma votação há pouco", "A avut loc un vot de curând", "Голосование было недавно",
        "Голосування було нещодавно"),
    "UnitSelectionModeSetToNormal": (
        "Selecting all units", "Alle Einheiten wählbar", "Selección de todas las unidades",
        "Sélection de toutes les unités", "Selezione di tutte le unità", "Wybór wszystkich jednostek",
        "Seleção de todas as unidades", "Selectarea tuturor unităților", "Выбор всех бойцов", "Вибір усіх бійців"),
    "UnitSelectionModeSetToHeroesOnly": (
        "Selecting heroes only", "Nur Helden wählbar", "Selección solo de héroes", "Sélection des héros uniquement",
        "Selezione dei soli eroi", "Wybór tylko bohaterów", "Seleção apenas de heróis", "Selectarea doar a eroilor",
        "Выбор только героев", "Вибір лише героїв"),
    "UnitSelectionModeSetToNonHeroNonStructureOnly": (
        "Selecting minions only", "Nur Schergen wählbar", "Selección solo de esbirros", "Sélection des sbires uniquement",
        "Selezione dei soli sgherri", "Wybór tylko sług", "Seleção apenas de lacaios", "Selectarea doar a scutierilor",
        "Выбор только прислужников", "Вибір лише посіпак"),
}


def all_messages():
    messages = dict(MESSAGES)
    for trait, nouns in TRAITS.items():
        messages["TargetFilterFailedTrait" + trait] = composed(TRAIT_TEMPLATE, nouns)
    for category, names in EXCLUSIVES.items():
        messages["PurchaseItemFailedAlreadyOwnExclusive" + category] = composed(EXCLUSIVE_TEMPLATE, names)
    for resource, subjects in POINTS_RESOURCES.items():
        for comparison, words in POINTS_COMPARISONS.items():
            messages["TargetConstraintFailed%s%s" % (resource, comparison)] = tuple(
                POINTS_TEMPLATE[i].format(r=subjects[i], c=words[i]) for i in range(len(LANGUAGES)))
    for side, texts in OWNERSHIPS.items():
        messages["TargetFilterFailedOwnership" + side] = texts
    return messages


# Refused targets by side: the side the target should have been on.
OWNERSHIPS = {
    "Player": ("Target must be one of your own units", "Das Ziel muss eine eigene Einheit sein",
               "El objetivo debe ser una unidad propia", "La cible doit être une de vos unités",
               "Il bersaglio deve essere una tua unità", "Cel musi być twoją jednostką",
               "O alvo deve ser uma unidade sua", "Ținta trebuie să fie o unitate proprie",
               "Цель должна быть вашим бойцом", "Ціль має бути вашим бійцем"),
    "Allied": ("Target must be an ally", "Das Ziel muss ein Verbündeter sein", "El objetivo debe ser un aliado",
               "La cible doit être un allié", "Il bersaglio deve essere un alleato", "Cel musi być sojusznikiem",
               "O alvo deve ser um aliado", "Ținta trebuie să fie un aliat", "Цель должна быть союзником",
               "Ціль має бути союзником"),
    "Friendly": ("Target must be friendly", "Das Ziel muss freundlich sein", "El objetivo debe ser amistoso",
                 "La cible doit être amicale", "Il bersaglio deve essere amico", "Cel musi być przyjazny",
                 "O alvo deve ser amigável", "Ținta trebuie să fie prietenoasă", "Цель должна быть дружественной",
                 "Ціль має бути дружньою"),
    "Enemy": ("Target must be an enemy", "Das Ziel muss ein Feind sein", "El objetivo debe ser un enemigo",
              "La cible doit être un ennemi", "Il bersaglio deve essere un nemico", "Cel musi być wrogiem",
              "O alvo deve ser um inimigo", "Ținta trebuie să fie un inamic", "Цель должна быть врагом",
              "Ціль має бути ворогом"),
}


def string_id(feedback_id):
    return "InputFeedback_" + feedback_id


def context_of(feedback_id):
    return "Shop" if feedback_id.startswith("Purchase") or feedback_id == "UndoLastShopTransactionFailed" else "Game"


def sound_of(feedback_id):
    return MODE_SOUND if feedback_id.startswith("UnitSelectionModeSetTo") else REFUSED_SOUND


def window_text(ids):
    lines = ["\ufeffTXT", "versionNumber 0"]
    for feedback_id in ids:
        lines += [feedback_id,
                  '\tcontext "%s"' % context_of(feedback_id),
                  '\tstring "%s"' % string_id(feedback_id),
                  '\tsound "%s"' % sound_of(feedback_id),
                  '\tunitDialogType "%s"' % DIALOG_TYPES.get(feedback_id, "Invalid")]
    return "\r\n".join(lines) + "\r\n"


def sound_def_lines(name, max_instances, restart):
    return ["soundDef", '\tid "%s"' % name, '\ttype "UserInterface"', "\tstartVolume 0.8",
            "\tmaxInstances %d" % max_instances, "\tminRestartTime %s" % restart, "\tis3d false",
            "\tfileNameCount 1", '\tfileName "%s"' % name]


def write_sound_defs(path):
    """Replaces or appends the two feedback sounds' definitions and counts the definitions anew."""
    with open(path, "rb") as file:
        lines = file.read().decode("utf-8").split("\r\n")
    trailing = lines[-1] == ""
    if trailing:
        lines.pop()
    for name, max_instances, restart in ((REFUSED_SOUND, 1, "0.25"), (MODE_SOUND, 1, "0.1")):
        block = sound_def_lines(name, max_instances, restart)
        start = next((i - 1 for i, line in enumerate(lines) if line == '\tid "%s"' % name), None)
        if start is None:
            lines += block
        else:
            end = start + 1
            while end < len(lines) and lines[end].startswith("\t"):
                end += 1
            lines[start:end] = block
    count = sum(1 for line in lines if line == "soundDef")
    lines = [re.sub(r"^soundDefCount \d+$", "soundDefCount %d" % count, line) for line in lines]
    with open(path, "wb") as file:
        file.write(("\r\n".join(lines) + ("\r\n" if trailing else "")).encode("utf-8"))


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "Data")
    ids = feedback_ids(os.path.join(HERE, ".."))
    messages = all_messages()
    missing = [feedback_id for feedback_id in ids if feedback_id not in messages]
    unknown = [feedback_id for feedback_id in messages if feedback_id not in ids]
    if missing or unknown:
        sys.exit("feedback texts: missing %s, unknown %s" % (missing, unknown))
    for feedback_id, values in messages.items():
        assert len(values) == len(LANGUAGES), feedback_id
        assert all('"' not in value for value in values), feedback_id
    corpus = os.path.join(HERE, "..", "Tests", "Fuzz", "Corpus", "WindowDefinitions")
    for folder in (os.path.join(data, "Window"), corpus):
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "InputFeedback.window"), "wb") as file:
            file.write(window_text(ids).encode("utf-8"))
    for index, language in enumerate(LANGUAGES):
        unit_ui.write_strings(os.path.join(data, "String", language + ".string"),
                              {string_id(feedback_id): messages[feedback_id][index] for feedback_id in ids})
    write_sound_defs(os.path.join(data, "Sound", "Interface.sound"))


if __name__ == "__main__":
    main()
