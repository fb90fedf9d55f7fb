#!/usr/bin/env python3
"""Writes the input strings' window definition Data/Window/GameInputStrings.window and its texts
into the ten string tables of Data/String. The window definitions' fuzz corpus keeps a copy of the
definition.

The definition holds, in its reader's order: the text of an unbound input, the name and the
description of every game input and of every input group, the format of a binding for each
modifier combination (its one parameter is the key's text) and the texts of every keyboard key,
mouse button and mouse axis. The values of each enumeration are read from its header, so a value
added there without a text here stops the run. Running it again rewrites the file and the texts in
place, so the tables here stay the one place to change them.

Usage: Tools/make-input-strings.py [data folder, default Data]
"""

import importlib.util
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
_spec = importlib.util.spec_from_file_location("make_unit_ui", os.path.join(HERE, "make-unit-ui.py"))
unit_ui = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(unit_ui)

LANGUAGES = unit_ui.LANGUAGES


def listed_values(relative_path):
    """The values of a listed enumeration, in order, from its header."""
    with open(os.path.join(ROOT, relative_path), encoding="utf-8") as file:
        return re.findall(r"VALUE\((\w+)\)", file.read())


def modifier_values():
    """The combinations of InputModifiers after None's -1, in value order."""
    with open(os.path.join(ROOT, "Core", "Input", "InputModifiers.h"), encoding="utf-8") as file:
        body = re.search(r"enum Value : int32_t\s*\{(.*?)\};", file.read(), re.S).group(1)
    names = re.findall(r"^\s*(\w+)", body, re.M)
    return [name for name in names if name != "Invalid"]


def same(text):
    """One text for every language: symbols and names that read alike everywhere."""
    return (text,) * len(LANGUAGES)


def composed(template, parts, **extra):
    """One text per language: each language's template with its part filled in."""
    return tuple(template[i].format(o=parts[i], **extra) for i in range(len(LANGUAGES)))


NO_MAPPING = ("Not bound", "Nicht belegt", "Sin asignar", "Non attribuée", "Non assegnato", "Nieprzypisany",
              "Sem atalho", "Neatribuit", "Не назначено", "Не призначено")

# ---------------------------------------------------------------------------------------------
# Modifiers: the names of Alt, Ctrl and Shift in each language, joined before the key's text.
MODIFIER_KEYS = {
    "Alt": same("Alt"),
    "Ctrl": ("Ctrl", "Strg", "Ctrl", "Ctrl", "Ctrl", "Ctrl", "Ctrl", "Ctrl", "Ctrl", "Ctrl"),
    "Shift": ("Shift", "Umschalt", "Mayús", "Maj", "Maiusc", "Shift", "Shift", "Shift", "Shift", "Shift"),
}


def modifier_format(combination, language):
    # The combination's name lists its keys: "CtrlShiftAlt" is Ctrl, Shift and Alt.
    keys = re.findall(r"Ctrl|Shift|Alt", combination)
    return " + ".join([MODIFIER_KEYS[key][language] for key in keys] + ["{0}"])


# ---------------------------------------------------------------------------------------------
# Keys. Letters, digits, function keys and punctuation show their symbol in every language.
KEYS = {
    "CharCode": ("Character", "Zeichen", "Carácter", "Caractère", "Carattere", "Znak", "Caractere", "Caracter",
                 "Символ", "Символ"),
    "Backspace": ("Backspace", "Rücktaste", "Retroceso", "Retour arrière", "Backspace", "Backspace", "Backspace",
                  "Backspace", "Backspace", "Backspace"),
    "Delete": ("Delete", "Entf", "Supr", "Suppr", "Canc", "Delete", "Delete", "Delete", "Delete", "Delete"),
    "Home": ("Home", "Pos1", "Inicio", "Origine", "Home", "Home", "Home", "Home", "Home", "Home"),
    "End": ("End", "Ende", "Fin", "Fin", "Fine", "End", "End", "End", "End", "End"),
    "PageDown": ("Page Down", "Bild ab", "Av Pág", "Page suiv.", "Pag giù", "Page Down", "Page Down", "Page Down",
                 "Page Down", "Page Down"),
    "PageUp": ("Page Up", "Bild auf", "Re Pág", "Page préc.", "Pag su", "Page Up", "Page Up", "Page Up", "Page Up",
               "Page Up"),
    "Enter": ("Enter", "Eingabe", "Intro", "Entrée", "Invio", "Enter", "Enter", "Enter", "Enter", "Enter"),
    "Escape": ("Esc", "Esc", "Esc", "Échap", "Esc", "Esc", "Esc", "Esc", "Esc", "Esc"),
    "Tab": same("Tab"),
    "Ctrl": MODIFIER_KEYS["Ctrl"],
    "Shift": MODIFIER_KEYS["Shift"],
    "Space": ("Space", "Leertaste", "Espacio", "Espace", "Spazio", "Spacja", "Espaço", "Spațiu", "Пробел", "Пропуск"),
    "Left": ("Left", "Links", "Izquierda", "Gauche", "Sinistra", "W lewo", "Esquerda", "Stânga", "Влево", "Ліворуч"),
    "Right": ("Right", "Rechts", "Derecha", "Droite", "Destra", "W prawo", "Direita", "Dreapta", "Вправо",
              "Праворуч"),
    "Down": ("Down", "Unten", "Abajo", "Bas", "Giù", "W dół", "Baixo", "Jos", "Вниз", "Вниз"),
    "Up": ("Up", "Oben", "Arriba", "Haut", "Su", "W górę", "Cima", "Sus", "Вверх", "Вгору"),
    "Pause": ("Pause", "Pause", "Pausa", "Pause", "Pausa", "Pause", "Pause", "Pauză", "Pause", "Pause"),
    "Insert": ("Insert", "Einfg", "Insert", "Inser", "Ins", "Insert", "Insert", "Insert", "Insert", "Insert"),
    "Help": ("Help", "Hilfe", "Ayuda", "Aide", "Aiuto", "Pomoc", "Ajuda", "Ajutor", "Справка", "Довідка"),
    "SemiColon": same(";"),
    "Comma": same(","),
    "Period": same("."),
    "ForwardSlash": same("/"),
    "BackSlash": same("\\"),
    "Tilde": same("~"),
    "OpenBracket": same("["),
    "CloseBracket": same("]"),
    "Plus": same("+"),
    "Minus": same("-"),
    "Quote": same("'"),
    "PrintScreen": ("Print Screen", "Druck", "Impr Pant", "Impr. écran", "Stamp", "Print Screen", "Print Screen",
                    "Print Screen", "Print Screen", "Print Screen"),
    "ScrollLock": ("Scroll Lock", "Rollen", "Bloq Despl", "Arrêt défil.", "Bloc Scorr", "Scroll Lock", "Scroll Lock",
                   "Scroll Lock", "Scroll Lock", "Scroll Lock"),
}
NUMPAD = ("Num {n}", "Num {n}", "Num {n}", "Pavé {n}", "Tast. num. {n}", "Num {n}", "Num {n}", "Num {n}", "Num {n}",
          "Num {n}")


def key_text(key):
    if key in KEYS:
        return KEYS[key]
    if re.fullmatch(r"[A-Z]", key):
        return same(key)
    if re.fullmatch(r"N\d", key):
        return same(key[1])
    if re.fullmatch(r"Num\d", key):
        return tuple(template.format(n=key[3]) for template in NUMPAD)
    if re.fullmatch(r"F\d+", key):
        return same(key)
    return None


MOUSE_BUTTONS = {
    "Left": ("Left Mouse", "Maus links", "Clic izq.", "Clic gauche", "Clic sinistro", "LPM", "Botão esquerdo",
             "Clic stânga", "ЛКМ", "ЛКМ"),
    "Right": ("Right Mouse", "Maus rechts", "Clic der.", "Clic droit", "Clic destro", "PPM", "Botão direito",
              "Clic dreapta", "ПКМ", "ПКМ"),
    "Middle": ("Middle Mouse", "Maus Mitte", "Clic central", "Clic molette", "Clic centrale", "ŚPM", "Botão do meio",
               "Clic mijloc", "СКМ", "СКМ"),
    "Extra0": ("Mouse 4", "Maus 4", "Ratón 4", "Souris 4", "Mouse 4", "Mysz 4", "Mouse 4", "Mouse 4", "Мышь 4",
               "Миша 4"),
    "Extra1": ("Mouse 5", "Maus 5", "Ratón 5", "Souris 5", "Mouse 5", "Mysz 5", "Mouse 5", "Mouse 5", "Мышь 5",
               "Миша 5"),
}

MOUSE_AXES = {
    "X": ("Mouse X", "Maus X", "Ratón X", "Souris X", "Mouse X", "Mysz X", "Mouse X", "Mouse X", "Мышь X", "Миша X"),
    "Y": ("Mouse Y", "Maus Y", "Ratón Y", "Souris Y", "Mouse Y", "Mysz Y", "Mouse Y", "Mouse Y", "Мышь Y", "Миша Y"),
    "ScrollWheel": ("Mouse Wheel", "Mausrad", "Rueda del ratón", "Molette", "Rotellina", "Kółko myszy",
                    "Roda do mouse", "Rotița mouse-ului", "Колесо мыши", "Коліщатко миші"),
}

# ---------------------------------------------------------------------------------------------
# Groups: name, then description.
GROUPS = {
    "Ability": (
        ("Abilities", "Fähigkeiten", "Habilidades", "Compétences", "Abilità", "Umiejętności", "Habilidades",
         "Abilități", "Умения", "Вміння"),
        ("Using and levelling up your hero's abilities.", "Fähigkeiten deines Helden einsetzen und aufwerten.",
         "Usar y mejorar las habilidades de tu héroe.", "Utiliser et améliorer les compétences de votre héros.",
         "Usare e potenziare le abilità del tuo eroe.", "Używanie i ulepszanie umiejętności bohatera.",
         "Usar e evoluir as habilidades do seu herói.", "Folosirea și creșterea abilităților eroului tău.",
         "Применение и улучшение умений героя.", "Застосування та покращення вмінь героя.")),
    "Inventory": (
        ("Inventory", "Inventar", "Inventario", "Inventaire", "Inventario", "Ekwipunek", "Inventário", "Inventar",
         "Инвентарь", "Інвентар"),
        ("Using the items you carry.", "Getragene Gegenstände benutzen.", "Usar los objetos que llevas.",
         "Utiliser les objets que vous portez.", "Usare gli oggetti che porti.", "Używanie noszonych przedmiotów.",
         "Usar os itens que você carrega.", "Folosirea obiectelor pe care le porți.",
         "Применение носимых предметов.", "Застосування предметів, які ви несете.")),
    "Glyphs": (
        ("Glyphs", "Glyphen", "Glifos", "Glyphes", "Glifi", "Glify", "Glifos", "Glife", "Глифы", "Гліфи"),
        ("Using and buying glyphs.", "Glyphen benutzen und kaufen.", "Usar y comprar glifos.",
         "Utiliser et acheter des glyphes.", "Usare e comprare glifi.", "Używanie i kupowanie glifów.",
         "Usar e comprar glifos.", "Folosirea și cumpărarea glifelor.", "Применение и покупка глифов.",
         "Застосування та купівля гліфів.")),
    "Quest": (
        ("Quests", "Quests", "Misiones", "Quêtes", "Missioni", "Zadania", "Missões", "Misiuni", "Задания",
         "Завдання"),
        ("Using quest items and quest rewards.", "Questgegenstände und Questbelohnungen benutzen.",
         "Usar objetos y recompensas de misión.", "Utiliser les objets et récompenses de quête.",
         "Usare oggetti e ricompense delle missioni.", "Używanie przedmiotów i nagród z zadań.",
         "Usar itens e recompensas de missão.", "Folosirea obiectelor și recompenselor de misiune.",
         "Применение предметов и наград заданий.", "Застосування предметів і нагород завдань.")),
    "Movement": (
        ("Movement", "Bewegung", "Movimiento", "Déplacement", "Movimento", "Ruch", "Movimento", "Mișcare",
         "Движение", "Рух"),
        ("Moving, attacking and stopping your hero.", "Deinen Helden bewegen, angreifen lassen und anhalten.",
         "Mover, atacar y detener a tu héroe.", "Déplacer, faire attaquer et arrêter votre héros.",
         "Muovere, far attaccare e fermare il tuo eroe.", "Poruszanie bohaterem, atak i zatrzymanie.",
         "Mover, atacar e parar o seu herói.", "Mutarea, atacul și oprirea eroului tău.",
         "Передвижение, атака и остановка героя.", "Пересування, атака та зупинка героя.")),
    "Camera": (
        ("Camera", "Kamera", "Cámara", "Caméra", "Telecamera", "Kamera", "Câmera", "Cameră", "Камера", "Камера"),
        ("Moving the camera and following heroes with it.", "Die Kamera bewegen und Helden folgen lassen.",
         "Mover la cámara y seguir a los héroes.", "Déplacer la caméra et suivre les héros.",
         "Muovere la telecamera e seguire gli eroi.", "Przesuwanie kamery i śledzenie bohaterów.",
         "Mover a câmera e seguir os heróis.", "Mutarea camerei și urmărirea eroilor.",
         "Перемещение камеры и слежение за героями.", "Переміщення камери та стеження за героями.")),
    "Communication": (
        ("Communication", "Kommunikation", "Comunicación", "Communication", "Comunicazione", "Komunikacja",
         "Comunicação", "Comunicare", "Общение", "Спілкування"),
        ("Chat, voice and signals to your team.", "Chat, Sprache und Signale an dein Team.",
         "Chat, voz y señales para tu equipo.", "Discussion, voix et signaux à votre équipe.",
         "Chat, voce e segnali alla tua squadra.", "Czat, głos i sygnały dla drużyny.",
         "Bate-papo, voz e sinais para a sua equipe.", "Chat, voce și semnale pentru echipă.",
         "Чат, голос и сигналы команде.", "Чат, голос і сигнали команді.")),
    "Playback": (
        ("Playback", "Wiedergabe", "Reproducción", "Relecture", "Riproduzione", "Odtwarzanie", "Reprodução",
         "Redare", "Воспроизведение", "Відтворення"),
        ("Controlling the playback of recorded matches.", "Die Wiedergabe aufgezeichneter Matches steuern.",
         "Controlar la reproducción de partidas grabadas.", "Contrôler la relecture des parties enregistrées.",
         "Controllare la riproduzione delle partite registrate.", "Sterowanie odtwarzaniem nagranych meczów.",
         "Controlar a reprodução de partidas gravadas.", "Controlul redării meciurilor înregistrate.",
         "Управление воспроизведением записанных матчей.", "Керування відтворенням записаних матчів.")),
    "Other": (
        ("Other", "Sonstiges", "Otros", "Autres", "Altro", "Inne", "Outros", "Altele", "Прочее", "Інше"),
        ("Windows, menus, the screen and screen shots.", "Fenster, Menüs, Bildschirm und Bildschirmfotos.",
         "Ventanas, menús, pantalla y capturas.", "Fenêtres, menus, écran et captures d'écran.",
         "Finestre, menu, schermo e screenshot.", "Okna, menu, ekran i zrzuty ekranu.",
         "Janelas, menus, tela e capturas de tela.", "Ferestre, meniuri, ecran și capturi de ecran.",
         "Окна, меню, экран и снимки экрана.", "Вікна, меню, екран і знімки екрана.")),
    "Debug": (
        ("Debug", "Debug", "Depuración", "Débogage", "Debug", "Debugowanie", "Depuração", "Depanare", "Отладка",
         "Налагодження"),
        ("Tools for the game's developers.", "Werkzeuge für die Entwickler des Spiels.",
         "Herramientas para los desarrolladores del juego.", "Outils pour les développeurs du jeu.",
         "Strumenti per gli sviluppatori del gioco.", "Narzędzia dla twórców gry.",
         "Ferramentas para os desenvolvedores do jogo.", "Unelte pentru dezvoltatorii jocului.",
         "Инструменты для разработчиков игры.", "Інструменти для розробників гри.")),
}

# ---------------------------------------------------------------------------------------------
# Inputs that differ only in their slot: a name and a description built from what they act on.
# Slots are shown counted from 1.
ABILITY_SLOT = ("Ability {n}", "Fähigkeit {n}", "Habilidad {n}", "Compétence {n}", "Abilità {n}", "Umiejętność {n}",
                "Habilidade {n}", "Abilitatea {n}", "Умение {n}", "Вміння {n}")
ITEM_SLOT = ("Item {n}", "Gegenstand {n}", "Objeto {n}", "Objet {n}", "Oggetto {n}", "Przedmiot {n}", "Item {n}",
             "Obiectul {n}", "Предмет {n}", "Предмет {n}")
GLYPH_SLOT = ("Glyph {n}", "Glyphe {n}", "Glifo {n}", "Glyphe {n}", "Glifo {n}", "Glif {n}", "Glifo {n}", "Glifa {n}",
              "Глиф {n}", "Гліф {n}")
QUEST_ITEM = ("Quest item", "Questgegenstand", "Objeto de misión", "Objet de quête", "Oggetto della missione",
              "Przedmiot zadania", "Item de missão", "Obiectul misiunii", "Предмет задания", "Предмет завдання")
QUEST_REWARD = ("Quest reward", "Questbelohnung", "Recompensa de misión", "Récompense de quête",
                "Ricompensa della missione", "Nagroda za zadanie", "Recompensa de missão", "Recompensa misiunii",
                "Награда за задание", "Нагорода за завдання")

# How an input acts on its slot: (name template, description template), {o} being the slot.
USE = (
    ("{o}",) * 10,
    ("{o}: used as its cast setting in the options says.",
     "{o}: wird so eingesetzt, wie es die Zaubereinstellung in den Optionen vorgibt.",
     "{o}: se usa como indica su ajuste de lanzamiento en las opciones.",
     "{o} : utilisé comme l'indique son réglage de lancement dans les options.",
     "{o}: usato come indica la sua impostazione di lancio nelle opzioni.",
     "{o}: używane tak, jak mówi ustawienie użycia w opcjach.",
     "{o}: usado como indica o ajuste de lançamento nas opções.",
     "{o}: folosit așa cum spune setarea de lansare din opțiuni.",
     "{o}: применяется так, как задано в настройках применения.",
     "{o}: застосовується так, як задано в налаштуваннях застосування."))
SMART = (
    ("Smart cast: {o}", "Smart-Zauber: {o}", "Lanzamiento inteligente: {o}", "Lancement intelligent : {o}",
     "Lancio intelligente: {o}", "Inteligentne użycie: {o}", "Lançamento inteligente: {o}",
     "Lansare inteligentă: {o}", "Умное применение: {o}", "Розумне застосування: {o}"),
    ("{o}: used at once on a target the game picks.", "{o}: sofort auf ein Ziel eingesetzt, das das Spiel wählt.",
     "{o}: se usa al instante sobre un objetivo que elige el juego.",
     "{o} : utilisé aussitôt sur une cible choisie par le jeu.",
     "{o}: usato subito su un bersaglio scelto dal gioco.", "{o}: użyte od razu na celu wybranym przez grę.",
     "{o}: usado na hora em um alvo escolhido pelo jogo.", "{o}: folosit imediat pe o țintă aleasă de joc.",
     "{o}: применяется сразу к цели, которую выбирает игра.",
     "{o}: застосовується одразу до цілі, яку обирає гра."))
QUICK = (
    ("Quick cast: {o}", "Schnellzauber: {o}", "Lanzamiento rápido: {o}", "Lancement rapide : {o}",
     "Lancio rapido: {o}", "Szybkie użycie: {o}", "Lançamento rápido: {o}", "Lansare rapidă: {o}",
     "Быстрое применение: {o}", "Швидке застосування: {o}"),
    ("{o}: used at once where the cursor points.", "{o}: sofort dort eingesetzt, wohin der Mauszeiger zeigt.",
     "{o}: se usa al instante donde apunta el cursor.", "{o} : utilisé aussitôt là où pointe le curseur.",
     "{o}: usato subito dove punta il cursore.", "{o}: użyte od razu tam, gdzie wskazuje kursor.",
     "{o}: usado na hora onde o cursor aponta.", "{o}: folosit imediat acolo unde arată cursorul.",
     "{o}: применяется сразу там, куда указывает курсор.",
     "{o}: застосовується одразу там, куди вказує курсор."))
LEVEL_UP = (
    ("Level up: {o}", "Aufwerten: {o}", "Subir de nivel: {o}", "Améliorer : {o}", "Potenzia: {o}", "Ulepsz: {o}",
     "Evoluir: {o}", "Crește nivelul: {o}", "Повысить уровень: {o}", "Підвищити рівень: {o}"),
    ("{o}: spends an ability point to raise its level.", "{o}: gibt einen Fähigkeitspunkt aus, um die Stufe zu erhöhen.",
     "{o}: gasta un punto de habilidad para subir su nivel.",
     "{o} : dépense un point de compétence pour monter son niveau.",
     "{o}: spende un punto abilità per aumentarne il livello.",
     "{o}: wydaje punkt umiejętności, by podnieść poziom.",
     "{o}: gasta um ponto de habilidade para subir o nível.",
     "{o}: cheltuie un punct de abilitate pentru a crește nivelul.",
     "{o}: тратит очко умений, чтобы повысить уровень.",
     "{o}: витрачає очко вмінь, щоб підвищити рівень."))
GLYPH_PANEL = (
    ("Quick purchase: {o}", "Schnellkauf: {o}", "Compra rápida: {o}", "Achat rapide : {o}", "Acquisto rapido: {o}",
     "Szybki zakup: {o}", "Compra rápida: {o}", "Cumpărare rapidă: {o}", "Быстрая покупка: {o}",
     "Швидка купівля: {o}"),
    ("{o}: opens or closes the quick purchase of a glyph for this slot.",
     "{o}: öffnet oder schließt den Schnellkauf einer Glyphe für diesen Platz.",
     "{o}: abre o cierra la compra rápida de un glifo para esta ranura.",
     "{o} : ouvre ou ferme l'achat rapide d'un glyphe pour cet emplacement.",
     "{o}: apre o chiude l'acquisto rapido di un glifo per questo slot.",
     "{o}: otwiera lub zamyka szybki zakup glifu na to miejsce.",
     "{o}: abre ou fecha a compra rápida de um glifo para este espaço.",
     "{o}: deschide sau închide cumpărarea rapidă a unei glife pentru acest loc.",
     "{o}: открывает или закрывает быструю покупку глифа для этой ячейки.",
     "{o}: відкриває або закриває швидку купівлю гліфа для цієї комірки."))

FOLLOW_ALLY = (
    ("Follow ally {n}", "Verbündetem {n} folgen", "Seguir al aliado {n}", "Suivre l'allié {n}",
     "Segui l'alleato {n}", "Śledź sojusznika {n}", "Seguir aliado {n}", "Urmărește aliatul {n}",
     "Следить за союзником {n}", "Стежити за союзником {n}"),
    ("The camera follows allied hero {n} while held.",
     "Die Kamera folgt dem verbündeten Helden {n}, solange die Taste gedrückt ist.",
     "La cámara sigue al héroe aliado {n} mientras mantienes pulsado.",
     "La caméra suit le héros allié {n} tant que la touche reste enfoncée.",
     "La telecamera segue l'eroe alleato {n} finché tieni premuto.",
     "Kamera śledzi sojuszniczego bohatera {n}, dopóki trzymasz klawisz.",
     "A câmera segue o herói aliado {n} enquanto você segura.",
     "Camera urmărește eroul aliat {n} cât timp ții apăsat.",
     "Камера следит за союзным героем {n}, пока клавиша зажата.",
     "Камера стежить за союзним героєм {n}, поки клавіша затиснута."))

# The debug panels that an input opens and closes.
DEBUG_PANEL = (
    ("Debug panel: {o}", "Debug-Fenster: {o}", "Panel de depuración: {o}", "Panneau de débogage : {o}",
     "Pannello di debug: {o}", "Panel debugowania: {o}", "Painel de depuração: {o}", "Panou de depanare: {o}",
     "Панель отладки: {o}", "Панель налагодження: {o}"),
    ("Opens or closes this debug panel: {o}.", "Öffnet oder schließt dieses Debug-Fenster: {o}.",
     "Abre o cierra este panel de depuración: {o}.", "Ouvre ou ferme ce panneau de débogage : {o}.",
     "Apre o chiude questo pannello di debug: {o}.", "Otwiera lub zamyka ten panel debugowania: {o}.",
     "Abre ou fecha este painel de depuração: {o}.", "Deschide sau închide acest panou de depanare: {o}.",
     "Открывает или закрывает эту панель отладки: {o}.", "Відкриває або закриває цю панель налагодження: {o}."))
DEBUG_PANELS = {
    "ToggleHomeRibbon": ("Home bar", "Startleiste", "Barra de inicio", "Barre d'accueil", "Barra iniziale",
                         "Pasek startowy", "Barra inicial", "Bara de start", "Главная полоса", "Головна смуга"),
    "ToggleWorldRibbon": ("World bar", "Weltleiste", "Barra del mundo", "Barre du monde", "Barra del mondo",
                          "Pasek świata", "Barra do mundo", "Bara lumii", "Полоса мира", "Смуга світу"),
    "ToggleMeshRibbon": ("Mesh bar", "Modellleiste", "Barra de mallas", "Barre des maillages", "Barra delle mesh",
                         "Pasek siatek", "Barra de malhas", "Bara de modele", "Полоса моделей", "Смуга моделей"),
    "ToggleDebugWindow": ("Debug window", "Debug-Übersicht", "Ventana de depuración", "Fenêtre de débogage",
                          "Finestra di debug", "Okno debugowania", "Janela de depuração", "Fereastra de depanare",
                          "Окно отладки", "Вікно налагодження"),
    "ToggleProgrammerWindow": ("Programmer window", "Programmiererfenster", "Ventana del programador",
                               "Fenêtre du programmeur", "Finestra del programmatore", "Okno programisty",
                               "Janela do programador", "Fereastra programatorului", "Окно программиста",
                               "Вікно програміста"),
    "ToggleEffectRibbon": ("Effect bar", "Effektleiste", "Barra de efectos", "Barre des effets", "Barra degli effetti",
                           "Pasek efektów", "Barra de efeitos", "Bara de efecte", "Полоса эффектов", "Смуга ефектів"),
    "ToggleSimulationWindow": ("Simulation window", "Simulationsfenster", "Ventana de simulación",
                               "Fenêtre de simulation", "Finestra della simulazione", "Okno symulacji",
                               "Janela de simulação", "Fereastra simulării", "Окно симуляции", "Вікно симуляції"),
    "ToggleQuestsWindow": ("Quest window", "Questfenster", "Ventana de misiones", "Fenêtre des quêtes",
                           "Finestra delle missioni", "Okno zadań", "Janela de missões", "Fereastra misiunilor",
                           "Окно заданий", "Вікно завдань"),
    "ToggleSpawnEntityWindow": ("Spawn window", "Erzeugungsfenster", "Ventana de aparición", "Fenêtre d'apparition",
                                "Finestra di generazione", "Okno tworzenia", "Janela de criação",
                                "Fereastra de creare", "Окно создания", "Вікно створення"),
}


def family_texts(input_id):
    """(name, description) of an input of a family, or None."""
    match = re.fullmatch(r"IsCameraFollowFriendlyHero(\d)Active", input_id)
    if match:
        n = int(match.group(1)) + 1
        return tuple(tuple(template.format(n=n) for template in texts) for texts in FOLLOW_ALLY)
    if input_id in DEBUG_PANELS:
        return tuple(composed(texts, DEBUG_PANELS[input_id]) for texts in DEBUG_PANEL)
    slots = (("SpecialAbility", ABILITY_SLOT), ("ItemAbility", ITEM_SLOT), ("GlyphAbility", GLYPH_SLOT),
             ("QuickGlyphPurchasePanel", GLYPH_SLOT))
    ways = (("Use", USE), ("SmartCast", SMART), ("QuickCast", QUICK), ("Increase", LEVEL_UP),
            ("Toggle", GLYPH_PANEL))
    for way, templates in ways:
        for slot, slot_texts in slots:
            match = re.fullmatch(way + slot + r"(?:Level)?(\d)", input_id)
            if match:
                n = int(match.group(1)) + 1
                parts = tuple(text.format(n=n) for text in slot_texts)
                return tuple(composed(texts, parts) for texts in templates)
        for noun, noun_texts in (("QuestItem", QUEST_ITEM), ("QuestRewardItem", QUEST_REWARD)):
            if input_id == way + noun + "Ability":
                return tuple(composed(texts, noun_texts) for texts in templates)
    return None

# ---------------------------------------------------------------------------------------------
# Every other input: (name, description), each in the order of LANGUAGES.
INPUTS = {
    "MouseX": (
        ("Cursor across", "Mauszeiger waagrecht", "Cursor horizontal", "Curseur horizontal", "Cursore orizzontale",
         "Kursor w poziomie", "Cursor horizontal", "Cursor orizontal", "Курсор по горизонтали",
         "Курсор по горизонталі"),
        ("The cursor's position from left to right.", "Die Position des Mauszeigers von links nach rechts.",
         "La posición del cursor de izquierda a derecha.", "La position du curseur de gauche à droite.",
         "La posizione del cursore da sinistra a destra.", "Położenie kursora od lewej do prawej.",
         "A posição do cursor da esquerda para a direita.", "Poziția cursorului de la stânga la dreapta.",
         "Положение курсора слева направо.", "Положення курсора зліва направо.")),
    "MouseY": (
        ("Cursor up and down", "Mauszeiger senkrecht", "Cursor vertical", "Curseur vertical", "Cursore verticale",
         "Kursor w pionie", "Cursor vertical", "Cursor vertical", "Курсор по вертикали", "Курсор по вертикалі"),
        ("The cursor's position from top to bottom.", "Die Position des Mauszeigers von oben nach unten.",
         "La posición del cursor de arriba abajo.", "La position du curseur de haut en bas.",
         "La posizione del cursore dall'alto in basso.", "Położenie kursora od góry do dołu.",
         "A posição do cursor de cima para baixo.", "Poziția cursorului de sus în jos.",
         "Положение курсора сверху вниз.", "Положення курсора згори донизу.")),
    "ToggleCameraFollowHero": (
        ("Lock camera on hero", "Kamera an Held binden", "Fijar cámara en el héroe", "Verrouiller la caméra",
         "Blocca telecamera sull'eroe", "Przypnij kamerę do bohatera", "Travar câmera no herói",
         "Fixează camera pe erou", "Закрепить камеру на герое", "Закріпити камеру на герої"),
        ("Switches between a camera that follows your hero and a free camera.",
         "Wechselt zwischen einer Kamera, die deinem Helden folgt, und einer freien Kamera.",
         "Alterna entre una cámara que sigue a tu héroe y una cámara libre.",
         "Alterne entre une caméra qui suit votre héros et une caméra libre.",
         "Alterna tra una telecamera che segue il tuo eroe e una libera.",
         "Przełącza między kamerą śledzącą bohatera a kamerą swobodną.",
         "Alterna entre uma câmera que segue o seu herói e uma câmera livre.",
         "Comută între o cameră care îți urmărește eroul și o cameră liberă.",
         "Переключает между камерой, следящей за героем, и свободной камерой.",
         "Перемикає між камерою, що стежить за героєм, і вільною камерою.")),
    "ResetCamera": (
        ("Reset camera", "Kamera zurücksetzen", "Restablecer cámara", "Réinitialiser la caméra",
         "Ripristina telecamera", "Zresetuj kamerę", "Redefinir câmera", "Resetează camera", "Сбросить камеру",
         "Скинути камеру"),
        ("Puts the camera back to its usual height and angle.",
         "Setzt die Kamera auf ihre übliche Höhe und ihren üblichen Winkel zurück.",
         "Devuelve la cámara a su altura y ángulo habituales.",
         "Remet la caméra à sa hauteur et à son angle habituels.",
         "Riporta la telecamera all'altezza e all'angolo consueti.",
         "Przywraca kamerze zwykłą wysokość i kąt.", "Volta a câmera à altura e ao ângulo de costume.",
         "Readuce camera la înălțimea și unghiul obișnuite.",
         "Возвращает камере обычную высоту и угол.", "Повертає камері звичну висоту й кут.")),
    "ToggleOverrideCameraFollowWithSelection": (
        ("Follow selection", "Auswahl folgen", "Seguir la selección", "Suivre la sélection", "Segui la selezione",
         "Śledź zaznaczenie", "Seguir a seleção", "Urmărește selecția", "Следить за выбранным",
         "Стежити за вибраним"),
        ("The following camera follows the selected unit instead of your hero.",
         "Die folgende Kamera folgt der gewählten Einheit statt deinem Helden.",
         "La cámara que sigue apunta a la unidad seleccionada en lugar de a tu héroe.",
         "La caméra qui suit vise l'unité sélectionnée au lieu de votre héros.",
         "La telecamera che segue inquadra l'unità selezionata invece del tuo eroe.",
         "Kamera śledząca podąża za zaznaczoną jednostką zamiast za bohaterem.",
         "A câmera que segue acompanha a unidade selecionada em vez do seu herói.",
         "Camera care urmărește urmează unitatea selectată în locul eroului tău.",
         "Следящая камера следит за выбранным бойцом, а не за героем.",
         "Камера стеження стежить за вибраним бійцем, а не за героєм.")),
    "IsCameraFollowActiveHeroActive": (
        ("Follow your hero", "Deinem Helden folgen", "Seguir a tu héroe", "Suivre votre héros", "Segui il tuo eroe",
         "Śledź swojego bohatera", "Seguir o seu herói", "Urmărește-ți eroul", "Следить за своим героем",
         "Стежити за своїм героєм"),
        ("The camera follows your hero while held.",
         "Die Kamera folgt deinem Helden, solange die Taste gedrückt ist.",
         "La cámara sigue a tu héroe mientras mantienes pulsado.",
         "La caméra suit votre héros tant que la touche reste enfoncée.",
         "La telecamera segue il tuo eroe finché tieni premuto.",
         "Kamera śledzi bohatera, dopóki trzymasz klawisz.",
         "A câmera segue o seu herói enquanto você segura.",
         "Camera îți urmărește eroul cât timp ții apăsat.",
         "Камера следит за героем, пока клавиша зажата.", "Камера стежить за героєм, поки клавіша затиснута.")),
    "IsCameraRotateActive": (
        ("Rotate camera", "Kamera drehen", "Girar cámara", "Pivoter la caméra", "Ruota telecamera", "Obróć kamerę",
         "Girar câmera", "Rotește camera", "Вращать камеру", "Обертати камеру"),
        ("While held, moving the mouse turns the camera.", "Solange gedrückt, dreht die Maus die Kamera.",
         "Mientras mantienes pulsado, el ratón gira la cámara.",
         "Tant que la touche est enfoncée, la souris fait pivoter la caméra.",
         "Finché tieni premuto, il mouse ruota la telecamera.",
         "Gdy trzymasz klawisz, mysz obraca kamerę.", "Enquanto segura, o mouse gira a câmera.",
         "Cât timp ții apăsat, mouse-ul rotește camera.", "Пока клавиша зажата, мышь вращает камеру.",
         "Поки клавіша затиснута, миша обертає камеру.")),
    "IsCameraPitchAdjustActive": (
        ("Tilt camera", "Kamera neigen", "Inclinar cámara", "Incliner la caméra", "Inclina telecamera",
         "Pochyl kamerę", "Inclinar câmera", "Înclină camera", "Наклонять камеру", "Нахиляти камеру"),
        ("While held, moving the mouse tilts the camera.", "Solange gedrückt, neigt die Maus die Kamera.",
         "Mientras mantienes pulsado, el ratón inclina la cámara.",
         "Tant que la touche est enfoncée, la souris incline la caméra.",
         "Finché tieni premuto, il mouse inclina la telecamera.",
         "Gdy trzymasz klawisz, mysz pochyla kamerę.", "Enquanto segura, o mouse inclina a câmera.",
         "Cât timp ții apăsat, mouse-ul înclină camera.", "Пока клавиша зажата, мышь наклоняет камеру.",
         "Поки клавіша затиснута, миша нахиляє камеру.")),
    "IsCameraPanActive": (
        ("Drag camera", "Kamera ziehen", "Arrastrar cámara", "Faire glisser la caméra", "Trascina telecamera",
         "Przeciągnij kamerę", "Arrastar câmera", "Trage camera", "Перетаскивать камеру", "Перетягувати камеру"),
        ("While held, moving the mouse drags the camera over the map.",
         "Solange gedrückt, zieht die Maus die Kamera über die Karte.",
         "Mientras mantienes pulsado, el ratón arrastra la cámara por el mapa.",
         "Tant que la touche est enfoncée, la souris fait glisser la caméra sur la carte.",
         "Finché tieni premuto, il mouse trascina la telecamera sulla mappa.",
         "Gdy trzymasz klawisz, mysz przesuwa kamerę po mapie.",
         "Enquanto segura, o mouse arrasta a câmera pelo mapa.",
         "Cât timp ții apăsat, mouse-ul trage camera pe hartă.",
         "Пока клавиша зажата, мышь перетаскивает камеру по карте.",
         "Поки клавіша затиснута, миша перетягує камеру по мапі.")),
    "IsCameraStrafeLeftActive": (
        ("Camera left", "Kamera links", "Cámara a la izquierda", "Caméra à gauche", "Telecamera a sinistra",
         "Kamera w lewo", "Câmera à esquerda", "Camera la stânga", "Камера влево", "Камера ліворуч"),
        ("Moves the camera left while held.", "Bewegt die Kamera nach links, solange gedrückt.",
         "Mueve la cámara a la izquierda mientras mantienes pulsado.",
         "Déplace la caméra vers la gauche tant que la touche est enfoncée.",
         "Sposta la telecamera a sinistra finché tieni premuto.",
         "Przesuwa kamerę w lewo, dopóki trzymasz klawisz.",
         "Move a câmera para a esquerda enquanto você segura.",
         "Mută camera la stânga cât timp ții apăsat.", "Сдвигает камеру влево, пока клавиша зажата.",
         "Зсуває камеру ліворуч, поки клавіша затиснута.")),
    "IsCameraStrafeRightActive": (
        ("Camera right", "Kamera rechts", "Cámara a la derecha", "Caméra à droite", "Telecamera a destra",
         "Kamera w prawo", "Câmera à direita", "Camera la dreapta", "Камера вправо", "Камера праворуч"),
        ("Moves the camera right while held.", "Bewegt die Kamera nach rechts, solange gedrückt.",
         "Mueve la cámara a la derecha mientras mantienes pulsado.",
         "Déplace la caméra vers la droite tant que la touche est enfoncée.",
         "Sposta la telecamera a destra finché tieni premuto.",
         "Przesuwa kamerę w prawo, dopóki trzymasz klawisz.",
         "Move a câmera para a direita enquanto você segura.",
         "Mută camera la dreapta cât timp ții apăsat.", "Сдвигает камеру вправо, пока клавиша зажата.",
         "Зсуває камеру праворуч, поки клавіша затиснута.")),
    "IsCameraStrafeUpActive": (
        ("Camera forward", "Kamera vorwärts", "Cámara adelante", "Caméra en avant", "Telecamera avanti",
         "Kamera do przodu", "Câmera para a frente", "Camera înainte", "Камера вперёд", "Камера вперед"),
        ("Moves the camera up the map while held.", "Bewegt die Kamera auf der Karte nach oben, solange gedrückt.",
         "Mueve la cámara hacia arriba del mapa mientras mantienes pulsado.",
         "Déplace la caméra vers le haut de la carte tant que la touche est enfoncée.",
         "Sposta la telecamera verso l'alto della mappa finché tieni premuto.",
         "Przesuwa kamerę w górę mapy, dopóki trzymasz klawisz.",
         "Move a câmera para o alto do mapa enquanto você segura.",
         "Mută camera spre partea de sus a hărții cât timp ții apăsat.",
         "Сдвигает камеру к верху карты, пока клавиша зажата.",
         "Зсуває камеру до верху мапи, поки клавіша затиснута.")),
    "IsCameraStrafeDownActive": (
        ("Camera back", "Kamera rückwärts", "Cámara atrás", "Caméra en arrière", "Telecamera indietro",
         "Kamera do tyłu", "Câmera para trás", "Camera înapoi", "Камера назад", "Камера назад"),
        ("Moves the camera down the map while held.", "Bewegt die Kamera auf der Karte nach unten, solange gedrückt.",
         "Mueve la cámara hacia abajo del mapa mientras mantienes pulsado.",
         "Déplace la caméra vers le bas de la carte tant que la touche est enfoncée.",
         "Sposta la telecamera verso il basso della mappa finché tieni premuto.",
         "Przesuwa kamerę w dół mapy, dopóki trzymasz klawisz.",
         "Move a câmera para a parte de baixo do mapa enquanto você segura.",
         "Mută camera spre partea de jos a hărții cât timp ții apăsat.",
         "Сдвигает камеру к низу карты, пока клавиша зажата.",
         "Зсуває камеру до низу мапи, поки клавіша затиснута.")),
    "IsCameraOrbitLeftActive": (
        ("Orbit camera left", "Kamera links kreisen", "Orbitar cámara a la izquierda", "Orbite à gauche",
         "Orbita a sinistra", "Obrót kamery w lewo", "Orbitar câmera à esquerda", "Orbitează camera la stânga",
         "Облёт камеры влево", "Обліт камери ліворуч"),
        ("Circles the camera to the left around what it looks at.",
         "Lässt die Kamera links um ihren Blickpunkt kreisen.",
         "Hace girar la cámara a la izquierda alrededor de lo que mira.",
         "Fait tourner la caméra vers la gauche autour de ce qu'elle regarde.",
         "Fa girare la telecamera a sinistra attorno a ciò che inquadra.",
         "Obraca kamerę w lewo wokół punktu, na który patrzy.",
         "Gira a câmera para a esquerda em volta do que ela mira.",
         "Rotește camera spre stânga în jurul punctului privit.",
         "Облетает камерой влево вокруг точки обзора.", "Облітає камерою ліворуч навколо точки огляду.")),
    "IsCameraOrbitRightActive": (
        ("Orbit camera right", "Kamera rechts kreisen", "Orbitar cámara a la derecha", "Orbite à droite",
         "Orbita a destra", "Obrót kamery w prawo", "Orbitar câmera à direita", "Orbitează camera la dreapta",
         "Облёт камеры вправо", "Обліт камери праворуч"),
        ("Circles the camera to the right around what it looks at.",
         "Lässt die Kamera rechts um ihren Blickpunkt kreisen.",
         "Hace girar la cámara a la derecha alrededor de lo que mira.",
         "Fait tourner la caméra vers la droite autour de ce qu'elle regarde.",
         "Fa girare la telecamera a destra attorno a ciò che inquadra.",
         "Obraca kamerę w prawo wokół punktu, na który patrzy.",
         "Gira a câmera para a direita em volta do que ela mira.",
         "Rotește camera spre dreapta în jurul punctului privit.",
         "Облетает камерой вправо вокруг точки обзора.", "Облітає камерою праворуч навколо точки огляду.")),
    "IsCameraCraneDownActive": (
        ("Lower camera", "Kamera senken", "Bajar cámara", "Abaisser la caméra", "Abbassa telecamera",
         "Opuść kamerę", "Baixar câmera", "Coboară camera", "Опустить камеру", "Опустити камеру"),
        ("Lowers the camera while held.", "Senkt die Kamera, solange gedrückt.",
         "Baja la cámara mientras mantienes pulsado.", "Abaisse la caméra tant que la touche est enfoncée.",
         "Abbassa la telecamera finché tieni premuto.", "Opuszcza kamerę, dopóki trzymasz klawisz.",
         "Baixa a câmera enquanto você segura.", "Coboară camera cât timp ții apăsat.",
         "Опускает камеру, пока клавиша зажата.", "Опускає камеру, поки клавіша затиснута.")),
    "IsCameraCraneUpActive": (
        ("Raise camera", "Kamera heben", "Subir cámara", "Lever la caméra", "Alza telecamera", "Podnieś kamerę",
         "Subir câmera", "Ridică camera", "Поднять камеру", "Підняти камеру"),
        ("Raises the camera while held.", "Hebt die Kamera, solange gedrückt.",
         "Sube la cámara mientras mantienes pulsado.", "Lève la caméra tant que la touche est enfoncée.",
         "Alza la telecamera finché tieni premuto.", "Podnosi kamerę, dopóki trzymasz klawisz.",
         "Sobe a câmera enquanto você segura.", "Ridică camera cât timp ții apăsat.",
         "Поднимает камеру, пока клавиша зажата.", "Піднімає камеру, поки клавіша затиснута.")),
    "IsShowScoreWindowActive": (
        ("Show scores", "Punktestand zeigen", "Mostrar puntuaciones", "Afficher les scores", "Mostra punteggi",
         "Pokaż wyniki", "Mostrar placar", "Arată scorurile", "Показать счёт", "Показати рахунок"),
        ("Shows the score of every player while held.", "Zeigt den Punktestand aller Spieler, solange gedrückt.",
         "Muestra la puntuación de cada jugador mientras mantienes pulsado.",
         "Affiche le score de chaque joueur tant que la touche est enfoncée.",
         "Mostra il punteggio di ogni giocatore finché tieni premuto.",
         "Pokazuje wyniki wszystkich graczy, dopóki trzymasz klawisz.",
         "Mostra a pontuação de cada jogador enquanto você segura.",
         "Arată scorul fiecărui jucător cât timp ții apăsat.",
         "Показывает счёт всех игроков, пока клавиша зажата.",
         "Показує рахунок усіх гравців, поки клавіша затиснута.")),
    "IsSelectHeroOnlyActive": (
        ("Select heroes only", "Nur Helden wählen", "Seleccionar solo héroes", "Sélectionner les héros seuls",
         "Seleziona solo eroi", "Zaznaczaj tylko bohaterów", "Selecionar só heróis", "Selectează doar eroi",
         "Выбирать только героев", "Вибирати лише героїв"),
        ("While held, clicks select only heroes.", "Solange gedrückt, wählen Klicks nur Helden.",
         "Mientras mantienes pulsado, los clics solo seleccionan héroes.",
         "Tant que la touche est enfoncée, les clics ne sélectionnent que des héros.",
         "Finché tieni premuto, i clic selezionano solo eroi.",
         "Gdy trzymasz klawisz, kliknięcia zaznaczają tylko bohaterów.",
         "Enquanto segura, os cliques selecionam só heróis.",
         "Cât timp ții apăsat, clicurile selectează doar eroi.",
         "Пока клавиша зажата, щелчки выбирают только героев.",
         "Поки клавіша затиснута, клацання вибирають лише героїв.")),
    "IsSelectNonHeroNonStructureOnlyActive": (
        ("Select minions only", "Nur Schergen wählen", "Seleccionar solo esbirros", "Sélectionner les sbires seuls",
         "Seleziona solo sgherri", "Zaznaczaj tylko sługi", "Selecionar só lacaios", "Selectează doar scutieri",
         "Выбирать только прислужников", "Вибирати лише посіпак"),
        ("While held, clicks select neither heroes nor buildings.",
         "Solange gedrückt, wählen Klicks weder Helden noch Gebäude.",
         "Mientras mantienes pulsado, los clics no seleccionan héroes ni estructuras.",
         "Tant que la touche est enfoncée, les clics ne sélectionnent ni héros ni structures.",
         "Finché tieni premuto, i clic non selezionano né eroi né strutture.",
         "Gdy trzymasz klawisz, kliknięcia nie zaznaczają bohaterów ani budowli.",
         "Enquanto segura, os cliques não selecionam heróis nem estruturas.",
         "Cât timp ții apăsat, clicurile nu selectează eroi sau structuri.",
         "Пока клавиша зажата, щелчки не выбирают героев и строения.",
         "Поки клавіша затиснута, клацання не вибирають героїв і споруди.")),
    "IsShowGeneralChatHistoryActive": (
        ("Show chat history", "Chatverlauf zeigen", "Mostrar historial del chat", "Afficher l'historique",
         "Mostra cronologia chat", "Pokaż historię czatu", "Mostrar histórico do chat", "Arată istoricul chatului",
         "Показать историю чата", "Показати історію чату"),
        ("Shows the match's chat history while held.", "Zeigt den Chatverlauf des Matches, solange gedrückt.",
         "Muestra el historial del chat de la partida mientras mantienes pulsado.",
         "Affiche l'historique de discussion de la partie tant que la touche est enfoncée.",
         "Mostra la cronologia della chat della partita finché tieni premuto.",
         "Pokazuje historię czatu meczu, dopóki trzymasz klawisz.",
         "Mostra o histórico do chat da partida enquanto você segura.",
         "Arată istoricul chatului meciului cât timp ții apăsat.",
         "Показывает историю чата матча, пока клавиша зажата.",
         "Показує історію чату матчу, поки клавіша затиснута.")),
    "IsShowTwitchChatHistoryActive": (
        ("Show stream chat", "Stream-Chat zeigen", "Mostrar chat de la emisión", "Afficher le chat du direct",
         "Mostra chat della diretta", "Pokaż czat transmisji", "Mostrar chat da transmissão",
         "Arată chatul transmisiunii", "Показать чат трансляции", "Показати чат трансляції"),
        ("Shows the chat of your live stream while held.", "Zeigt den Chat deines Live-Streams, solange gedrückt.",
         "Muestra el chat de tu emisión en directo mientras mantienes pulsado.",
         "Affiche le chat de votre direct tant que la touche est enfoncée.",
         "Mostra la chat della tua diretta finché tieni premuto.",
         "Pokazuje czat twojej transmisji, dopóki trzymasz klawisz.",
         "Mostra o chat da sua transmissão ao vivo enquanto você segura.",
         "Arată chatul transmisiunii tale în direct cât timp ții apăsat.",
         "Показывает чат вашей трансляции, пока клавиша зажата.",
         "Показує чат вашої трансляції, поки клавіша затиснута.")),
    "IsShowSteamChatHistoryActive": (
        ("Show friends chat", "Freundeschat zeigen", "Mostrar chat de amigos", "Afficher le chat des amis",
         "Mostra chat degli amici", "Pokaż czat znajomych", "Mostrar chat de amigos", "Arată chatul prietenilor",
         "Показать чат друзей", "Показати чат друзів"),
        ("Shows the chat with your friends while held.", "Zeigt den Chat mit deinen Freunden, solange gedrückt.",
         "Muestra el chat con tus amigos mientras mantienes pulsado.",
         "Affiche la discussion avec vos amis tant que la touche est enfoncée.",
         "Mostra la chat con i tuoi amici finché tieni premuto.",
         "Pokazuje czat ze znajomymi, dopóki trzymasz klawisz.",
         "Mostra o chat com seus amigos enquanto você segura.",
         "Arată chatul cu prietenii tăi cât timp ții apăsat.",
         "Показывает чат с друзьями, пока клавиша зажата.",
         "Показує чат із друзями, поки клавіша затиснута.")),
    "IsShowCombatLogHistoryActive": (
        ("Show combat log", "Kampfprotokoll zeigen", "Mostrar registro de combate", "Afficher le journal de combat",
         "Mostra registro di combattimento", "Pokaż dziennik walki", "Mostrar registro de combate",
         "Arată jurnalul de luptă", "Показать журнал боя", "Показати журнал бою"),
        ("Shows the combat log while held.", "Zeigt das Kampfprotokoll, solange gedrückt.",
         "Muestra el registro de combate mientras mantienes pulsado.",
         "Affiche le journal de combat tant que la touche est enfoncée.",
         "Mostra il registro di combattimento finché tieni premuto.",
         "Pokazuje dziennik walki, dopóki trzymasz klawisz.",
         "Mostra o registro de combate enquanto você segura.",
         "Arată jurnalul de luptă cât timp ții apăsat.",
         "Показывает журнал боя, пока клавиша зажата.", "Показує журнал бою, поки клавіша затиснута.")),
    "PushToTalk": (
        ("Push to talk", "Zum Sprechen drücken", "Pulsar para hablar", "Appuyer pour parler", "Premi per parlare",
         "Naciśnij, aby mówić", "Aperte para falar", "Apasă pentru a vorbi", "Нажать и говорить",
         "Натиснути й говорити"),
        ("Your team hears you while held.", "Dein Team hört dich, solange gedrückt.",
         "Tu equipo te oye mientras mantienes pulsado.",
         "Votre équipe vous entend tant que la touche est enfoncée.",
         "La tua squadra ti sente finché tieni premuto.", "Drużyna słyszy cię, dopóki trzymasz klawisz.",
         "Sua equipe ouve você enquanto você segura.", "Echipa te aude cât timp ții apăsat.",
         "Команда слышит вас, пока клавиша зажата.", "Команда чує вас, поки клавіша затиснута.")),
    "ToggleEscapeMenu": (
        ("Game menu", "Spielmenü", "Menú del juego", "Menu du jeu", "Menu di gioco", "Menu gry", "Menu do jogo",
         "Meniul jocului", "Меню игры", "Меню гри"),
        ("Opens or closes the game menu.", "Öffnet oder schließt das Spielmenü.", "Abre o cierra el menú del juego.",
         "Ouvre ou ferme le menu du jeu.", "Apre o chiude il menu di gioco.", "Otwiera lub zamyka menu gry.",
         "Abre ou fecha o menu do jogo.", "Deschide sau închide meniul jocului.", "Открывает или закрывает меню игры.",
         "Відкриває або закриває меню гри.")),
    "ToggleFullScreen": (
        ("Full screen", "Vollbild", "Pantalla completa", "Plein écran", "Schermo intero", "Pełny ekran",
         "Tela cheia", "Ecran complet", "Полный экран", "Повний екран"),
        ("Switches between full screen and a window.", "Wechselt zwischen Vollbild und Fenster.",
         "Alterna entre pantalla completa y ventana.", "Alterne entre plein écran et fenêtre.",
         "Alterna tra schermo intero e finestra.", "Przełącza między pełnym ekranem a oknem.",
         "Alterna entre tela cheia e janela.", "Comută între ecran complet și fereastră.",
         "Переключает между полным экраном и окном.", "Перемикає між повним екраном і вікном.")),
    "ToggleVirtualFullScreen": (
        ("Borderless window", "Randloses Fenster", "Ventana sin bordes", "Fenêtre sans bordure",
         "Finestra senza bordi", "Okno bez ramki", "Janela sem bordas", "Fereastră fără margini", "Окно без рамки",
         "Вікно без рамки"),
        ("Switches between a window filling the screen without borders and a normal window.",
         "Wechselt zwischen einem randlosen Fenster über den ganzen Bildschirm und einem normalen Fenster.",
         "Alterna entre una ventana sin bordes que llena la pantalla y una ventana normal.",
         "Alterne entre une fenêtre sans bordure qui remplit l'écran et une fenêtre normale.",
         "Alterna tra una finestra senza bordi a tutto schermo e una finestra normale.",
         "Przełącza między oknem bez ramki na cały ekran a zwykłym oknem.",
         "Alterna entre uma janela sem bordas que ocupa a tela e uma janela normal.",
         "Comută între o fereastră fără margini pe tot ecranul și o fereastră normală.",
         "Переключает между окном без рамки на весь экран и обычным окном.",
         "Перемикає між вікном без рамки на весь екран і звичайним вікном.")),
    "SaveScreenShot": (
        ("Screen shot", "Bildschirmfoto", "Captura de pantalla", "Capture d'écran", "Screenshot", "Zrzut ekranu",
         "Captura de tela", "Captură de ecran", "Снимок экрана", "Знімок екрана"),
        ("Saves a picture of the screen.", "Speichert ein Bild des Bildschirms.", "Guarda una imagen de la pantalla.",
         "Enregistre une image de l'écran.", "Salva un'immagine dello schermo.", "Zapisuje obraz ekranu.",
         "Salva uma imagem da tela.", "Salvează o imagine a ecranului.", "Сохраняет изображение экрана.",
         "Зберігає зображення екрана.")),
    "SaveTiledScreenShot": (
        ("Large screen shot", "Großes Bildschirmfoto", "Captura grande", "Grande capture d'écran",
         "Screenshot grande", "Duży zrzut ekranu", "Captura grande", "Captură mare de ecran", "Большой снимок экрана",
         "Великий знімок екрана"),
        ("Saves a picture of the screen at several times its size, drawn in tiles.",
         "Speichert ein Bild des Bildschirms in mehrfacher Größe, in Kacheln gezeichnet.",
         "Guarda una imagen de la pantalla varias veces más grande, dibujada por partes.",
         "Enregistre une image de l'écran plusieurs fois plus grande, dessinée par tuiles.",
         "Salva un'immagine dello schermo più volte più grande, disegnata a riquadri.",
         "Zapisuje obraz ekranu kilka razy większy, rysowany w kafelkach.",
         "Salva uma imagem da tela várias vezes maior, desenhada em blocos.",
         "Salvează o imagine a ecranului de câteva ori mai mare, desenată pe bucăți.",
         "Сохраняет изображение экрана в несколько раз больше, по частям.",
         "Зберігає зображення екрана в кілька разів більше, частинами.")),
    "ToggleClipCursor": (
        ("Keep cursor in window", "Mauszeiger im Fenster halten", "Mantener cursor en la ventana",
         "Garder le curseur dans la fenêtre", "Tieni il cursore nella finestra", "Trzymaj kursor w oknie",
         "Manter cursor na janela", "Ține cursorul în fereastră", "Удерживать курсор в окне",
         "Утримувати курсор у вікні"),
        ("Switches whether the cursor can leave the game's window.",
         "Legt fest, ob der Mauszeiger das Spielfenster verlassen kann.",
         "Cambia si el cursor puede salir de la ventana del juego.",
         "Détermine si le curseur peut quitter la fenêtre du jeu.",
         "Stabilisce se il cursore può uscire dalla finestra del gioco.",
         "Przełącza, czy kursor może opuścić okno gry.",
         "Alterna se o cursor pode sair da janela do jogo.",
         "Comută dacă cursorul poate ieși din fereastra jocului.",
         "Переключает, может ли курсор покидать окно игры.",
         "Перемикає, чи може курсор залишати вікно гри.")),
    "TogglePaused": (
        ("Pause", "Pause", "Pausa", "Pause", "Pausa", "Pauza", "Pausa", "Pauză", "Пауза", "Пауза"),
        ("Pauses the match or lets it go on.", "Pausiert das Match oder setzt es fort.",
         "Pausa la partida o la reanuda.", "Met la partie en pause ou la reprend.",
         "Mette in pausa la partita o la riprende.", "Wstrzymuje mecz lub go wznawia.",
         "Pausa a partida ou a retoma.", "Pune meciul pe pauză sau îl reia.",
         "Ставит матч на паузу или продолжает его.", "Ставить матч на паузу або продовжує його.")),
    "EscapeCurrentUiState": (
        ("Cancel", "Abbrechen", "Cancelar", "Annuler", "Annulla", "Anuluj", "Cancelar", "Anulează", "Отмена",
         "Скасувати"),
        ("Cancels aiming, or closes the top open window, or opens the game menu.",
         "Bricht das Zielen ab, schließt das oberste Fenster oder öffnet das Spielmenü.",
         "Cancela el apuntado, cierra la ventana superior o abre el menú del juego.",
         "Annule la visée, ferme la fenêtre du dessus ou ouvre le menu du jeu.",
         "Annulla la mira, chiude la finestra in primo piano o apre il menu di gioco.",
         "Anuluje celowanie, zamyka górne okno albo otwiera menu gry.",
         "Cancela a mira, fecha a janela do topo ou abre o menu do jogo.",
         "Anulează țintirea, închide fereastra de sus sau deschide meniul jocului.",
         "Отменяет прицеливание, закрывает верхнее окно или открывает меню игры.",
         "Скасовує прицілювання, закриває верхнє вікно або відкриває меню гри.")),
    "ToggleCinematicMode": (
        ("Cinematic mode", "Kinomodus", "Modo cinemático", "Mode cinématique", "Modalità cinematica",
         "Tryb kinowy", "Modo cinematográfico", "Mod cinematic", "Кинорежим", "Кінорежим"),
        ("Hides or shows the interface, for filming.", "Blendet die Oberfläche zum Filmen aus oder ein.",
         "Oculta o muestra la interfaz, para grabar.", "Masque ou affiche l'interface, pour filmer.",
         "Nasconde o mostra l'interfaccia, per le riprese.", "Ukrywa lub pokazuje interfejs do nagrywania.",
         "Oculta ou mostra a interface, para gravar.", "Ascunde sau arată interfața, pentru filmare.",
         "Скрывает или показывает интерфейс для съёмки.", "Ховає або показує інтерфейс для зйомки.")),
    "ToggleSelectHeroOnlyMode": (
        ("Heroes-only selection", "Nur-Helden-Auswahl", "Selección solo de héroes", "Sélection des héros seuls",
         "Selezione solo eroi", "Wybór tylko bohaterów", "Seleção só de heróis", "Selecție doar de eroi",
         "Выбор только героев", "Вибір лише героїв"),
        ("Switches whether clicks select only heroes.", "Legt fest, ob Klicks nur Helden wählen.",
         "Cambia si los clics solo seleccionan héroes.", "Détermine si les clics ne sélectionnent que des héros.",
         "Stabilisce se i clic selezionano solo eroi.", "Przełącza, czy kliknięcia zaznaczają tylko bohaterów.",
         "Alterna se os cliques selecionam só heróis.", "Comută dacă clicurile selectează doar eroi.",
         "Переключает, выбирают ли щелчки только героев.", "Перемикає, чи вибирають клацання лише героїв.")),
    "ToggleSelectNonHeroNonStructureOnlyMode": (
        ("Minions-only selection", "Nur-Schergen-Auswahl", "Selección solo de esbirros",
         "Sélection des sbires seuls", "Selezione solo sgherri", "Wybór tylko sług", "Seleção só de lacaios",
         "Selecție doar de scutieri", "Выбор только прислужников", "Вибір лише посіпак"),
        ("Switches whether clicks select neither heroes nor buildings.",
         "Legt fest, ob Klicks weder Helden noch Gebäude wählen.",
         "Cambia si los clics no seleccionan héroes ni estructuras.",
         "Détermine si les clics ne sélectionnent ni héros ni structures.",
         "Stabilisce se i clic non selezionano né eroi né strutture.",
         "Przełącza, czy kliknięcia pomijają bohaterów i budowle.",
         "Alterna se os cliques ignoram heróis e estruturas.",
         "Comută dacă clicurile ocolesc eroii și structurile.",
         "Переключает, пропускают ли щелчки героев и строения.",
         "Перемикає, чи пропускають клацання героїв і споруди.")),
}

INPUTS.update({
    "OpenTeamChatEntry": (
        ("Team chat", "Teamchat", "Chat de equipo", "Discussion d'équipe", "Chat di squadra", "Czat drużyny",
         "Chat da equipe", "Chatul echipei", "Чат команды", "Чат команди"),
        ("Opens the chat line for messages to your team.", "Öffnet die Chatzeile für Nachrichten an dein Team.",
         "Abre la línea de chat para mensajes a tu equipo.",
         "Ouvre la ligne de discussion pour écrire à votre équipe.",
         "Apre la riga di chat per i messaggi alla tua squadra.",
         "Otwiera linię czatu do wiadomości dla drużyny.",
         "Abre a linha de chat para mensagens à sua equipe.",
         "Deschide linia de chat pentru mesaje către echipă.",
         "Открывает строку чата для сообщений команде.", "Відкриває рядок чату для повідомлень команді.")),
    "OpenAllChatEntry": (
        ("Chat with all", "Chat an alle", "Chat con todos", "Discussion générale", "Chat con tutti",
         "Czat ze wszystkimi", "Chat com todos", "Chat cu toți", "Чат для всех", "Чат для всіх"),
        ("Opens the chat line for messages every player reads.",
         "Öffnet die Chatzeile für Nachrichten, die alle Spieler lesen.",
         "Abre la línea de chat para mensajes que leen todos los jugadores.",
         "Ouvre la ligne de discussion pour écrire à tous les joueurs.",
         "Apre la riga di chat per i messaggi letti da tutti i giocatori.",
         "Otwiera linię czatu do wiadomości dla wszystkich graczy.",
         "Abre a linha de chat para mensagens que todos os jogadores leem.",
         "Deschide linia de chat pentru mesaje citite de toți jucătorii.",
         "Открывает строку чата для сообщений всем игрокам.",
         "Відкриває рядок чату для повідомлень усім гравцям.")),
    "OpenTwitchChatEntry": (
        ("Stream chat", "Stream-Chat", "Chat de la emisión", "Chat du direct", "Chat della diretta",
         "Czat transmisji", "Chat da transmissão", "Chatul transmisiunii", "Чат трансляции", "Чат трансляції"),
        ("Opens the chat line for messages to your live stream's viewers.",
         "Öffnet die Chatzeile für Nachrichten an die Zuschauer deines Live-Streams.",
         "Abre la línea de chat para mensajes a los espectadores de tu emisión.",
         "Ouvre la ligne de discussion pour écrire aux spectateurs de votre direct.",
         "Apre la riga di chat per i messaggi agli spettatori della tua diretta.",
         "Otwiera linię czatu do wiadomości dla widzów transmisji.",
         "Abre a linha de chat para mensagens aos espectadores da sua transmissão.",
         "Deschide linia de chat pentru mesaje către spectatorii transmisiunii.",
         "Открывает строку чата для сообщений зрителям трансляции.",
         "Відкриває рядок чату для повідомлень глядачам трансляції.")),
    "OpenSteamChatEntry": (
        ("Friends chat", "Freundeschat", "Chat de amigos", "Discussion entre amis", "Chat degli amici",
         "Czat znajomych", "Chat de amigos", "Chatul prietenilor", "Чат друзей", "Чат друзів"),
        ("Opens the chat line for messages to your friends.", "Öffnet die Chatzeile für Nachrichten an deine Freunde.",
         "Abre la línea de chat para mensajes a tus amigos.", "Ouvre la ligne de discussion pour écrire à vos amis.",
         "Apre la riga di chat per i messaggi ai tuoi amici.", "Otwiera linię czatu do wiadomości dla znajomych.",
         "Abre a linha de chat para mensagens aos seus amigos.",
         "Deschide linia de chat pentru mesaje către prieteni.",
         "Открывает строку чата для сообщений друзьям.", "Відкриває рядок чату для повідомлень друзям.")),
    "OpenCombatLog": (
        ("Combat log", "Kampfprotokoll", "Registro de combate", "Journal de combat", "Registro di combattimento",
         "Dziennik walki", "Registro de combate", "Jurnal de luptă", "Журнал боя", "Журнал бою"),
        ("Opens the combat log.", "Öffnet das Kampfprotokoll.", "Abre el registro de combate.",
         "Ouvre le journal de combat.", "Apre il registro di combattimento.", "Otwiera dziennik walki.",
         "Abre o registro de combate.", "Deschide jurnalul de luptă.", "Открывает журнал боя.",
         "Відкриває журнал бою.")),
    "UseRecallAbility": (
        ("Return to base", "Zur Basis zurück", "Volver a la base", "Retour à la base", "Torna alla base",
         "Powrót do bazy", "Voltar à base", "Întoarcere la bază", "Вернуться на базу", "Повернутися на базу"),
        ("Your hero returns to your base after a short wait.",
         "Dein Held kehrt nach kurzer Wartezeit zur Basis zurück.",
         "Tu héroe vuelve a la base tras una breve espera.", "Votre héros rentre à la base après une courte attente.",
         "Il tuo eroe torna alla base dopo una breve attesa.", "Bohater wraca do bazy po krótkiej chwili.",
         "Seu herói volta à base após uma breve espera.", "Eroul tău se întoarce la bază după o scurtă așteptare.",
         "Герой возвращается на базу после короткого ожидания.",
         "Герой повертається на базу після короткого очікування.")),
    "DropQuestItem": (
        ("Drop quest item", "Questgegenstand ablegen", "Soltar objeto de misión", "Lâcher l'objet de quête",
         "Lascia l'oggetto della missione", "Upuść przedmiot zadania", "Soltar item de missão",
         "Lasă obiectul misiunii", "Бросить предмет задания", "Кинути предмет завдання"),
        ("Drops the quest item your hero carries.", "Legt den Questgegenstand ab, den dein Held trägt.",
         "Suelta el objeto de misión que lleva tu héroe.", "Lâche l'objet de quête que porte votre héros.",
         "Lascia l'oggetto della missione che porta il tuo eroe.", "Upuszcza przedmiot zadania niesiony przez bohatera.",
         "Solta o item de missão que seu herói carrega.", "Lasă jos obiectul misiunii purtat de eroul tău.",
         "Бросает предмет задания, который несёт герой.", "Кидає предмет завдання, який несе герой.")),
    "AlertPingCursor": (
        ("Alert signal at cursor", "Warnsignal am Zeiger", "Señal de alerta en el cursor",
         "Signal d'alerte au curseur", "Segnale d'allerta sul cursore", "Sygnał alarmu przy kursorze",
         "Sinal de alerta no cursor", "Semnal de alertă la cursor", "Сигнал тревоги у курсора",
         "Сигнал тривоги біля курсора"),
        ("Marks the point under the cursor with an alert for your team.",
         "Markiert den Punkt unter dem Zeiger mit einer Warnung für dein Team.",
         "Marca el punto bajo el cursor con una alerta para tu equipo.",
         "Marque le point sous le curseur d'une alerte pour votre équipe.",
         "Segna il punto sotto il cursore con un'allerta per la tua squadra.",
         "Oznacza punkt pod kursorem alarmem dla drużyny.",
         "Marca o ponto sob o cursor com um alerta para a sua equipe.",
         "Marchează punctul de sub cursor cu o alertă pentru echipă.",
         "Отмечает точку под курсором тревогой для команды.",
         "Позначає точку під курсором тривогою для команди.")),
    "RetreatPingCursor": (
        ("Retreat signal at cursor", "Rückzugssignal am Zeiger", "Señal de retirada en el cursor",
         "Signal de repli au curseur", "Segnale di ritirata sul cursore", "Sygnał odwrotu przy kursorze",
         "Sinal de recuo no cursor", "Semnal de retragere la cursor", "Сигнал отступления у курсора",
         "Сигнал відступу біля курсора"),
        ("Marks the point under the cursor as a place to fall back from.",
         "Markiert den Punkt unter dem Zeiger als Ort, von dem man sich zurückziehen soll.",
         "Marca el punto bajo el cursor como un lugar del que retirarse.",
         "Marque le point sous le curseur comme un endroit d'où se replier.",
         "Segna il punto sotto il cursore come un luogo da cui ritirarsi.",
         "Oznacza punkt pod kursorem jako miejsce do wycofania się.",
         "Marca o ponto sob o cursor como um lugar de onde recuar.",
         "Marchează punctul de sub cursor ca loc de unde să vă retrageți.",
         "Отмечает точку под курсором как место, откуда надо отступить.",
         "Позначає точку під курсором як місце, звідки треба відступити.")),
    "ToggleAlertPing": (
        ("Place alert signal", "Warnsignal setzen", "Colocar señal de alerta", "Placer un signal d'alerte",
         "Piazza segnale d'allerta", "Postaw sygnał alarmu", "Colocar sinal de alerta", "Plasează semnal de alertă",
         "Поставить сигнал тревоги", "Поставити сигнал тривоги"),
        ("Lets the next click place an alert for your team.",
         "Der nächste Klick setzt eine Warnung für dein Team.",
         "El siguiente clic coloca una alerta para tu equipo.",
         "Le prochain clic place une alerte pour votre équipe.",
         "Il prossimo clic piazza un'allerta per la tua squadra.",
         "Następne kliknięcie stawia alarm dla drużyny.",
         "O próximo clique coloca um alerta para a sua equipe.",
         "Următorul clic plasează o alertă pentru echipă.",
         "Следующий щелчок ставит сигнал тревоги для команды.",
         "Наступне клацання ставить сигнал тривоги для команди.")),
    "ToggleRetreatPing": (
        ("Place retreat signal", "Rückzugssignal setzen", "Colocar señal de retirada", "Placer un signal de repli",
         "Piazza segnale di ritirata", "Postaw sygnał odwrotu", "Colocar sinal de recuo",
         "Plasează semnal de retragere", "Поставить сигнал отступления", "Поставити сигнал відступу"),
        ("Lets the next click place a retreat signal for your team.",
         "Der nächste Klick setzt ein Rückzugssignal für dein Team.",
         "El siguiente clic coloca una señal de retirada para tu equipo.",
         "Le prochain clic place un signal de repli pour votre équipe.",
         "Il prossimo clic piazza un segnale di ritirata per la tua squadra.",
         "Następne kliknięcie stawia sygnał odwrotu dla drużyny.",
         "O próximo clique coloca um sinal de recuo para a sua equipe.",
         "Următorul clic plasează un semnal de retragere pentru echipă.",
         "Следующий щелчок ставит сигнал отступления для команды.",
         "Наступне клацання ставить сигнал відступу для команди.")),
    "ToggleShopWindow": (
        ("Shop", "Laden", "Tienda", "Boutique", "Negozio", "Sklep", "Loja", "Magazin", "Лавка", "Крамниця"),
        ("Opens or closes the shop.", "Öffnet oder schließt den Laden.", "Abre o cierra la tienda.",
         "Ouvre ou ferme la boutique.", "Apre o chiude il negozio.", "Otwiera lub zamyka sklep.",
         "Abre ou fecha a loja.", "Deschide sau închide magazinul.", "Открывает или закрывает лавку.",
         "Відкриває або закриває крамницю.")),
    "ToggleHeroOverviewWindow": (
        ("Hero overview", "Heldenübersicht", "Resumen del héroe", "Aperçu du héros", "Panoramica dell'eroe",
         "Przegląd bohatera", "Visão geral do herói", "Prezentarea eroului", "Обзор героя", "Огляд героя"),
        ("Opens or closes the overview of your hero's statistics.",
         "Öffnet oder schließt die Übersicht über die Werte deines Helden.",
         "Abre o cierra el resumen de las estadísticas de tu héroe.",
         "Ouvre ou ferme l'aperçu des statistiques de votre héros.",
         "Apre o chiude la panoramica delle statistiche del tuo eroe.",
         "Otwiera lub zamyka przegląd statystyk bohatera.",
         "Abre ou fecha a visão geral das estatísticas do seu herói.",
         "Deschide sau închide prezentarea statisticilor eroului tău.",
         "Открывает или закрывает обзор характеристик героя.",
         "Відкриває або закриває огляд характеристик героя.")),
    "ToggleDeathSummaryWindow": (
        ("Death summary", "Todesübersicht", "Resumen de la muerte", "Résumé de la mort", "Riepilogo della morte",
         "Podsumowanie śmierci", "Resumo da morte", "Rezumatul morții", "Итоги гибели", "Підсумок загибелі"),
        ("Opens or closes the summary of what killed your hero.",
         "Öffnet oder schließt die Übersicht darüber, was deinen Helden getötet hat.",
         "Abre o cierra el resumen de lo que mató a tu héroe.",
         "Ouvre ou ferme le résumé de ce qui a tué votre héros.",
         "Apre o chiude il riepilogo di ciò che ha ucciso il tuo eroe.",
         "Otwiera lub zamyka podsumowanie tego, co zabiło bohatera.",
         "Abre ou fecha o resumo do que matou o seu herói.",
         "Deschide sau închide rezumatul a ceea ce ți-a ucis eroul.",
         "Открывает или закрывает итоги того, что убило героя.",
         "Відкриває або закриває підсумок того, що вбило героя.")),
    "ContextSensitiveActionCursor": (
        ("Select or act", "Wählen oder handeln", "Seleccionar o actuar", "Sélectionner ou agir", "Seleziona o agisci",
         "Zaznacz lub działaj", "Selecionar ou agir", "Selectează sau acționează", "Выбрать или действовать",
         "Вибрати або діяти"),
        ("Selects, or finishes aiming, at the cursor.", "Wählt am Zeiger aus oder beendet dort das Zielen.",
         "Selecciona o termina de apuntar en el cursor.", "Sélectionne ou termine la visée au curseur.",
         "Seleziona o completa la mira sul cursore.", "Zaznacza lub kończy celowanie przy kursorze.",
         "Seleciona ou termina a mira no cursor.", "Selectează sau încheie țintirea la cursor.",
         "Выбирает или завершает прицеливание у курсора.", "Вибирає або завершує прицілювання біля курсора.")),
    "HeroMoveCursor": (
        ("Move", "Bewegen", "Mover", "Déplacer", "Muovi", "Idź", "Mover", "Mută", "Идти", "Іти"),
        ("Your hero walks to the cursor, or attacks the enemy under it.",
         "Dein Held läuft zum Zeiger oder greift den Feind darunter an.",
         "Tu héroe camina hasta el cursor o ataca al enemigo bajo él.",
         "Votre héros marche jusqu'au curseur ou attaque l'ennemi dessous.",
         "Il tuo eroe cammina fino al cursore o attacca il nemico sotto di esso.",
         "Bohater idzie do kursora albo atakuje wroga pod nim.",
         "Seu herói anda até o cursor ou ataca o inimigo sob ele.",
         "Eroul tău merge la cursor sau atacă inamicul de sub el.",
         "Герой идёт к курсору или атакует врага под ним.", "Герой іде до курсора або атакує ворога під ним.")),
    "HeroAttackMoveCursor": (
        ("Attack move", "Angriffsbewegung", "Avanzar atacando", "Déplacement offensif", "Avanza attaccando",
         "Marsz z atakiem", "Avançar atacando", "Înaintare cu atac", "Идти в атаку", "Іти в атаку"),
        ("Your hero walks to the cursor and attacks enemies on the way.",
         "Dein Held läuft zum Zeiger und greift unterwegs Feinde an.",
         "Tu héroe camina hasta el cursor y ataca a los enemigos por el camino.",
         "Votre héros marche jusqu'au curseur et attaque les ennemis en chemin.",
         "Il tuo eroe cammina fino al cursore e attacca i nemici lungo la strada.",
         "Bohater idzie do kursora i atakuje wrogów po drodze.",
         "Seu herói anda até o cursor e ataca inimigos no caminho.",
         "Eroul tău merge la cursor și atacă inamicii de pe drum.",
         "Герой идёт к курсору и атакует врагов по пути.", "Герой іде до курсора й атакує ворогів дорогою.")),
    "HeroAttackOnlyCursor": (
        ("Attack at cursor", "Am Zeiger angreifen", "Atacar en el cursor", "Attaquer au curseur",
         "Attacca sul cursore", "Atakuj przy kursorze", "Atacar no cursor", "Atacă la cursor", "Атаковать у курсора",
         "Атакувати біля курсора"),
        ("Your hero attacks the enemy under the cursor and never just walks.",
         "Dein Held greift den Feind unter dem Zeiger an und läuft nie nur.",
         "Tu héroe ataca al enemigo bajo el cursor y nunca solo camina.",
         "Votre héros attaque l'ennemi sous le curseur et ne fait jamais que marcher.",
         "Il tuo eroe attacca il nemico sotto il cursore e non si limita mai a camminare.",
         "Bohater atakuje wroga pod kursorem i nigdy tylko nie idzie.",
         "Seu herói ataca o inimigo sob o cursor e nunca apenas anda.",
         "Eroul tău atacă inamicul de sub cursor și nu doar merge.",
         "Герой атакует врага под курсором и никогда просто не идёт.",
         "Герой атакує ворога під курсором і ніколи не просто йде.")),
    "HeroAttack": (
        ("Attack", "Angreifen", "Atacar", "Attaquer", "Attacca", "Atakuj", "Atacar", "Atacă", "Атаковать",
         "Атакувати"),
        ("Lets the next click choose what your hero attacks.",
         "Mit dem nächsten Klick wählst du, was dein Held angreift.",
         "El siguiente clic elige a qué ataca tu héroe.", "Le prochain clic choisit ce qu'attaque votre héros.",
         "Il prossimo clic sceglie cosa attacca il tuo eroe.", "Następne kliknięcie wybiera cel ataku bohatera.",
         "O próximo clique escolhe o que o seu herói ataca.", "Următorul clic alege ce atacă eroul tău.",
         "Следующий щелчок выбирает, кого атакует герой.", "Наступне клацання вибирає, кого атакує герой.")),
    "HeroStop": (
        ("Stop", "Anhalten", "Detener", "Arrêter", "Fermati", "Stój", "Parar", "Oprește", "Стоп", "Стоп"),
        ("Your hero stops what it is doing.", "Dein Held hört mit dem auf, was er tut.",
         "Tu héroe deja lo que está haciendo.", "Votre héros cesse ce qu'il fait.",
         "Il tuo eroe smette ciò che sta facendo.", "Bohater przerywa to, co robi.",
         "Seu herói para o que está fazendo.", "Eroul tău se oprește din ce face.",
         "Герой прекращает своё действие.", "Герой припиняє свою дію.")),
    "PlayEmote": (
        ("Emote", "Geste", "Gesto", "Émote", "Gesto", "Gest", "Gesto", "Gest", "Жест", "Жест"),
        ("Your hero plays its emote.", "Dein Held führt seine Geste vor.", "Tu héroe hace su gesto.",
         "Votre héros joue son émote.", "Il tuo eroe esegue il suo gesto.", "Bohater wykonuje swój gest.",
         "Seu herói faz o seu gesto.", "Eroul tău face gestul său.", "Герой показывает свой жест.",
         "Герой показує свій жест.")),
    "IncreaseRecordedGameSpeed": (
        ("Faster playback", "Schnellere Wiedergabe", "Reproducción más rápida", "Relecture plus rapide",
         "Riproduzione più veloce", "Szybsze odtwarzanie", "Reprodução mais rápida", "Redare mai rapidă",
         "Быстрее", "Швидше"),
        ("Plays the recorded match faster.", "Spielt das aufgezeichnete Match schneller ab.",
         "Reproduce la partida grabada más rápido.", "Relit la partie enregistrée plus vite.",
         "Riproduce la partita registrata più velocemente.", "Odtwarza nagrany mecz szybciej.",
         "Reproduz a partida gravada mais rápido.", "Redă meciul înregistrat mai repede.",
         "Воспроизводит записанный матч быстрее.", "Відтворює записаний матч швидше.")),
    "DecreaseRecordedGameSpeed": (
        ("Slower playback", "Langsamere Wiedergabe", "Reproducción más lenta", "Relecture plus lente",
         "Riproduzione più lenta", "Wolniejsze odtwarzanie", "Reprodução mais lenta", "Redare mai lentă",
         "Медленнее", "Повільніше"),
        ("Plays the recorded match slower.", "Spielt das aufgezeichnete Match langsamer ab.",
         "Reproduce la partida grabada más despacio.", "Relit la partie enregistrée plus lentement.",
         "Riproduce la partita registrata più lentamente.", "Odtwarza nagrany mecz wolniej.",
         "Reproduz a partida gravada mais devagar.", "Redă meciul înregistrat mai încet.",
         "Воспроизводит записанный матч медленнее.", "Відтворює записаний матч повільніше.")),
    "JumpRecordedGameBackSmall": (
        ("Step back", "Kurz zurück", "Retroceder un poco", "Petit retour", "Indietro di poco", "Krótko wstecz",
         "Voltar um pouco", "Puțin înapoi", "Немного назад", "Трохи назад"),
        ("Jumps a little back in the recorded match.", "Springt im aufgezeichneten Match ein Stück zurück.",
         "Retrocede un poco en la partida grabada.", "Revient un peu en arrière dans la partie enregistrée.",
         "Torna un po' indietro nella partita registrata.", "Cofa się trochę w nagranym meczu.",
         "Volta um pouco na partida gravada.", "Sare puțin înapoi în meciul înregistrat.",
         "Переходит немного назад в записанном матче.", "Переходить трохи назад у записаному матчі.")),
    "JumpRecordedGameBackLarge": (
        ("Jump back", "Weit zurück", "Retroceder mucho", "Grand retour", "Indietro di molto", "Daleko wstecz",
         "Voltar muito", "Mult înapoi", "Далеко назад", "Далеко назад"),
        ("Jumps far back in the recorded match.", "Springt im aufgezeichneten Match weit zurück.",
         "Retrocede mucho en la partida grabada.", "Revient loin en arrière dans la partie enregistrée.",
         "Torna molto indietro nella partita registrata.", "Cofa się daleko w nagranym meczu.",
         "Volta bastante na partida gravada.", "Sare mult înapoi în meciul înregistrat.",
         "Переходит далеко назад в записанном матче.", "Переходить далеко назад у записаному матчі.")),
    "JumpRecordedGameForwardSmall": (
        ("Step forward", "Kurz vor", "Avanzar un poco", "Petite avance", "Avanti di poco", "Krótko naprzód",
         "Avançar um pouco", "Puțin înainte", "Немного вперёд", "Трохи вперед"),
        ("Jumps a little ahead in the recorded match.", "Springt im aufgezeichneten Match ein Stück vor.",
         "Avanza un poco en la partida grabada.", "Avance un peu dans la partie enregistrée.",
         "Va un po' avanti nella partita registrata.", "Przeskakuje trochę do przodu w nagranym meczu.",
         "Avança um pouco na partida gravada.", "Sare puțin înainte în meciul înregistrat.",
         "Переходит немного вперёд в записанном матче.", "Переходить трохи вперед у записаному матчі.")),
    "JumpRecordedGameForwardLarge": (
        ("Jump forward", "Weit vor", "Avanzar mucho", "Grande avance", "Avanti di molto", "Daleko naprzód",
         "Avançar muito", "Mult înainte", "Далеко вперёд", "Далеко вперед"),
        ("Jumps far ahead in the recorded match.", "Springt im aufgezeichneten Match weit vor.",
         "Avanza mucho en la partida grabada.", "Avance loin dans la partie enregistrée.",
         "Va molto avanti nella partita registrata.", "Przeskakuje daleko do przodu w nagranym meczu.",
         "Avança bastante na partida gravada.", "Sare mult înainte în meciul înregistrat.",
         "Переходит далеко вперёд в записанном матче.", "Переходить далеко вперед у записаному матчі.")),
})

# The developers' inputs.
INPUTS.update({
    "ResetTimeToFidget": (
        ("Fidget now", "Jetzt zappeln", "Inquietud ya", "Impatience immédiate", "Irrequietezza ora",
         "Wierć się teraz", "Inquietação já", "Neliniște acum", "Ёрзать сейчас", "Вовтузитися зараз"),
        ("Starts the selected unit's idle fidget at once.", "Startet sofort das Leerlaufzappeln der gewählten Einheit.",
         "Inicia ya la animación de espera de la unidad seleccionada.",
         "Lance tout de suite l'animation d'attente de l'unité sélectionnée.",
         "Avvia subito l'animazione d'attesa dell'unità selezionata.",
         "Od razu uruchamia animację bezczynności zaznaczonej jednostki.",
         "Inicia já a animação de espera da unidade selecionada.",
         "Pornește imediat animația de așteptare a unității selectate.",
         "Сразу запускает анимацию ожидания выбранного бойца.",
         "Одразу запускає анімацію очікування вибраного бійця.")),
    "RejoinGame": (
        ("Rejoin match", "Match erneut beitreten", "Volver a unirse", "Rejoindre la partie", "Rientra nella partita",
         "Dołącz ponownie", "Reentrar na partida", "Reintră în meci", "Переподключиться", "Перепідключитися"),
        ("Leaves the match and joins it again, as after a lost connection.",
         "Verlässt das Match und tritt ihm wieder bei, wie nach einem Verbindungsabbruch.",
         "Sale de la partida y vuelve a unirse, como tras perder la conexión.",
         "Quitte la partie et la rejoint, comme après une perte de connexion.",
         "Esce dalla partita e vi rientra, come dopo una connessione persa.",
         "Opuszcza mecz i dołącza ponownie, jak po utracie połączenia.",
         "Sai da partida e entra de novo, como após perder a conexão.",
         "Părăsește meciul și reintră, ca după o conexiune pierdută.",
         "Выходит из матча и подключается снова, как после обрыва связи.",
         "Виходить із матчу й підключається знову, як після обриву зв'язку.")),
    "ToggleActivePlayerAi": (
        ("Bot plays for you", "Bot spielt für dich", "El bot juega por ti", "Le bot joue pour vous",
         "Il bot gioca per te", "Bot gra za ciebie", "O bot joga por você", "Botul joacă pentru tine",
         "Бот играет за вас", "Бот грає за вас"),
        ("Hands your hero to a bot, or takes it back.", "Übergibt deinen Helden einem Bot oder holt ihn zurück.",
         "Cede tu héroe a un bot o lo recupera.", "Confie votre héros à un bot ou le reprend.",
         "Affida il tuo eroe a un bot o lo riprende.", "Oddaje bohatera botowi lub go odbiera.",
         "Entrega seu herói a um bot ou o retoma.", "Predă eroul unui bot sau îl ia înapoi.",
         "Передаёт героя боту или забирает обратно.", "Передає героя ботові або забирає назад.")),
    "ToggleCounterWindow": (
        ("Counters", "Zähler", "Contadores", "Compteurs", "Contatori", "Liczniki", "Contadores", "Contoare",
         "Счётчики", "Лічильники"),
        ("Shows or hides the program's counters.", "Zeigt oder verbirgt die Zähler des Programms.",
         "Muestra u oculta los contadores del programa.", "Affiche ou masque les compteurs du programme.",
         "Mostra o nasconde i contatori del programma.", "Pokazuje lub ukrywa liczniki programu.",
         "Mostra ou oculta os contadores do programa.", "Arată sau ascunde contoarele programului.",
         "Показывает или скрывает счётчики программы.", "Показує або ховає лічильники програми.")),
    "ToggleGameUpdateHistory": (
        ("Update history", "Aktualisierungsverlauf", "Historial de actualizaciones", "Historique des mises à jour",
         "Cronologia aggiornamenti", "Historia aktualizacji", "Histórico de atualizações",
         "Istoricul actualizărilor", "История обновлений", "Історія оновлень"),
        ("Shows or hides the timing of recent frames and steps.",
         "Zeigt oder verbirgt die Zeiten der letzten Bilder und Schritte.",
         "Muestra u oculta los tiempos de los últimos fotogramas y pasos.",
         "Affiche ou masque la durée des dernières images et étapes.",
         "Mostra o nasconde i tempi degli ultimi fotogrammi e passi.",
         "Pokazuje lub ukrywa czasy ostatnich klatek i kroków.",
         "Mostra ou oculta os tempos dos últimos quadros e passos.",
         "Arată sau ascunde duratele ultimelor cadre și pași.",
         "Показывает или скрывает время последних кадров и шагов.",
         "Показує або ховає час останніх кадрів і кроків.")),
    "ToggleSingleStepActive": (
        ("Step by step", "Schritt für Schritt", "Paso a paso", "Pas à pas", "Passo a passo", "Krok po kroku",
         "Passo a passo", "Pas cu pas", "Пошагово", "Покроково"),
        ("Halts the simulation so that it runs one step at a time.",
         "Hält die Simulation an, damit sie Schritt für Schritt läuft.",
         "Detiene la simulación para que avance paso a paso.",
         "Arrête la simulation pour qu'elle avance pas à pas.",
         "Ferma la simulazione perché avanzi un passo alla volta.",
         "Zatrzymuje symulację, by szła krok po kroku.",
         "Para a simulação para que avance passo a passo.",
         "Oprește simularea ca să meargă pas cu pas.",
         "Останавливает симуляцию для пошагового хода.", "Зупиняє симуляцію для покрокового ходу.")),
    "PerformSingleStep": (
        ("Next step", "Nächster Schritt", "Siguiente paso", "Pas suivant", "Passo successivo", "Następny krok",
         "Próximo passo", "Pasul următor", "Следующий шаг", "Наступний крок"),
        ("Runs one step of the halted simulation.", "Führt einen Schritt der angehaltenen Simulation aus.",
         "Ejecuta un paso de la simulación detenida.", "Exécute un pas de la simulation arrêtée.",
         "Esegue un passo della simulazione ferma.", "Wykonuje jeden krok zatrzymanej symulacji.",
         "Executa um passo da simulação parada.", "Execută un pas al simulării oprite.",
         "Выполняет один шаг остановленной симуляции.", "Виконує один крок зупиненої симуляції.")),
    "ToggleProfiling": (
        ("Profiling", "Profiling", "Perfilado", "Profilage", "Profilazione", "Profilowanie", "Perfilamento",
         "Profilare", "Профилирование", "Профілювання"),
        ("Starts or stops recording where the program spends its time.",
         "Startet oder beendet die Aufzeichnung, wo das Programm Zeit verbringt.",
         "Inicia o detiene el registro de en qué gasta el tiempo el programa.",
         "Démarre ou arrête l'enregistrement du temps passé par le programme.",
         "Avvia o ferma la registrazione di dove il programma spende tempo.",
         "Włącza lub wyłącza zapis, na co program zużywa czas.",
         "Inicia ou para o registro de onde o programa gasta tempo.",
         "Pornește sau oprește înregistrarea timpului petrecut de program.",
         "Запускает или останавливает запись затрат времени программы.",
         "Запускає або зупиняє запис витрат часу програми.")),
    "FlipCameraYaw": (
        ("Turn camera around", "Kamera umdrehen", "Girar la cámara", "Retourner la caméra", "Gira la telecamera",
         "Odwróć kamerę", "Virar a câmera", "Întoarce camera", "Развернуть камеру", "Розвернути камеру"),
        ("Turns the camera to look the other way across the map.",
         "Dreht die Kamera, sodass sie in die andere Richtung über die Karte blickt.",
         "Gira la cámara para mirar el mapa desde el otro lado.",
         "Retourne la caméra pour regarder la carte dans l'autre sens.",
         "Gira la telecamera per guardare la mappa dall'altro lato.",
         "Odwraca kamerę, by patrzyła na mapę z drugiej strony.",
         "Vira a câmera para olhar o mapa do outro lado.",
         "Întoarce camera ca să privească harta din partea cealaltă.",
         "Разворачивает камеру в другую сторону карты.", "Розвертає камеру в інший бік мапи.")),
    "ToggleCameraTopDown": (
        ("Top-down camera", "Draufsicht", "Cámara cenital", "Vue de dessus", "Vista dall'alto", "Widok z góry",
         "Vista de cima", "Vedere de sus", "Вид сверху", "Вигляд згори"),
        ("Switches the camera between looking straight down and its usual angle.",
         "Wechselt die Kamera zwischen senkrechtem Blick nach unten und ihrem üblichen Winkel.",
         "Alterna la cámara entre mirar recto hacia abajo y su ángulo habitual.",
         "Alterne la caméra entre une vue verticale et son angle habituel.",
         "Alterna la telecamera tra la vista dritta verso il basso e l'angolo consueto.",
         "Przełącza kamerę między widokiem prosto w dół a zwykłym kątem.",
         "Alterna a câmera entre olhar direto para baixo e o ângulo de costume.",
         "Comută camera între privirea drept în jos și unghiul obișnuit.",
         "Переключает камеру между видом прямо вниз и обычным углом.",
         "Перемикає камеру між виглядом прямо вниз і звичним кутом.")),
    "ToggleDisableLockedCamera": (
        ("Free camera", "Freie Kamera", "Cámara libre", "Caméra libre", "Telecamera libera", "Swobodna kamera",
         "Câmera livre", "Cameră liberă", "Свободная камера", "Вільна камера"),
        ("Lifts the camera's limits of height, angle and map edges.",
         "Hebt die Grenzen der Kamera für Höhe, Winkel und Kartenränder auf.",
         "Quita los límites de altura, ángulo y bordes del mapa de la cámara.",
         "Lève les limites de hauteur, d'angle et de bords de carte de la caméra.",
         "Toglie i limiti di altezza, angolo e bordi della mappa della telecamera.",
         "Znosi limity wysokości, kąta i krawędzi mapy kamery.",
         "Remove os limites de altura, ângulo e bordas do mapa da câmera.",
         "Ridică limitele de înălțime, unghi și margini ale hărții pentru cameră.",
         "Снимает ограничения камеры по высоте, углу и краям карты.",
         "Знімає обмеження камери за висотою, кутом і краями мапи.")),
    "TeleportSelectedUnits": (
        ("Teleport selection", "Auswahl teleportieren", "Teletransportar selección", "Téléporter la sélection",
         "Teletrasporta selezione", "Teleportuj zaznaczone", "Teleportar seleção", "Teleportează selecția",
         "Телепортировать выбранных", "Телепортувати вибраних"),
        ("Moves the selected units to the cursor at once.", "Versetzt die gewählten Einheiten sofort zum Zeiger.",
         "Lleva al instante las unidades seleccionadas al cursor.",
         "Déplace aussitôt les unités sélectionnées au curseur.",
         "Sposta subito le unità selezionate sul cursore.", "Od razu przenosi zaznaczone jednostki do kursora.",
         "Leva na hora as unidades selecionadas ao cursor.", "Mută imediat unitățile selectate la cursor.",
         "Сразу переносит выбранных бойцов к курсору.", "Одразу переносить вибраних бійців до курсора.")),
    "ForceValidateChecksum": (
        ("Check game state", "Spielstand prüfen", "Comprobar el estado", "Vérifier l'état de jeu",
         "Verifica lo stato di gioco", "Sprawdź stan gry", "Verificar o estado", "Verifică starea jocului",
         "Проверить состояние", "Перевірити стан"),
        ("Compares the game state with the host's at once.", "Vergleicht den Spielstand sofort mit dem des Hosts.",
         "Compara al instante el estado del juego con el del anfitrión.",
         "Compare aussitôt l'état de jeu avec celui de l'hôte.",
         "Confronta subito lo stato di gioco con quello dell'host.", "Od razu porównuje stan gry ze stanem hosta.",
         "Compara na hora o estado do jogo com o do anfitrião.", "Compară imediat starea jocului cu cea a gazdei.",
         "Сразу сверяет состояние игры с хостом.", "Одразу звіряє стан гри з хостом.")),
    "ToggleQorLan": (
        ("Local network play", "Spiel im lokalen Netz", "Juego en red local", "Jeu en réseau local",
         "Gioco in rete locale", "Gra w sieci lokalnej", "Jogo em rede local", "Joc în rețea locală",
         "Игра по локальной сети", "Гра в локальній мережі"),
        ("Switches the online service between the internet and the local network.",
         "Schaltet den Online-Dienst zwischen Internet und lokalem Netz um.",
         "Cambia el servicio en línea entre internet y la red local.",
         "Bascule le service en ligne entre internet et le réseau local.",
         "Passa il servizio online tra internet e la rete locale.",
         "Przełącza usługę sieciową między internetem a siecią lokalną.",
         "Alterna o serviço on-line entre a internet e a rede local.",
         "Comută serviciul online între internet și rețeaua locală.",
         "Переключает сетевую службу между интернетом и локальной сетью.",
         "Перемикає мережеву службу між інтернетом і локальною мережею.")),
    "CloseAllDebugandProgrammerWindows": (
        ("Close debug panels", "Debug-Fenster schließen", "Cerrar paneles de depuración",
         "Fermer les panneaux de débogage", "Chiudi pannelli di debug", "Zamknij panele debugowania",
         "Fechar painéis de depuração", "Închide panourile de depanare", "Закрыть панели отладки",
         "Закрити панелі налагодження"),
        ("Closes every open debug panel.", "Schließt alle offenen Debug-Fenster.",
         "Cierra todos los paneles de depuración abiertos.", "Ferme tous les panneaux de débogage ouverts.",
         "Chiude tutti i pannelli di debug aperti.", "Zamyka wszystkie otwarte panele debugowania.",
         "Fecha todos os painéis de depuração abertos.", "Închide toate panourile de depanare deschise.",
         "Закрывает все открытые панели отладки.", "Закриває всі відкриті панелі налагодження.")),
    "ToggleDisableDetectSystemSimulation": (
        ("Sight for the game off", "Sicht im Spiel aus", "Sin visión en el juego", "Vision du jeu coupée",
         "Visione di gioco spenta", "Widzenie w grze wyłączone", "Visão do jogo desligada",
         "Vedere în joc oprită", "Обзор в игре выкл.", "Огляд у грі вимк."),
        ("Switches off what units see in the game itself: everything counts as seen.",
         "Schaltet aus, was Einheiten im Spiel sehen: alles gilt als gesehen.",
         "Desactiva lo que ven las unidades en el propio juego: todo cuenta como visto.",
         "Désactive ce que voient les unités dans le jeu lui-même : tout compte comme vu.",
         "Disattiva ciò che vedono le unità nel gioco stesso: tutto conta come visto.",
         "Wyłącza to, co widzą jednostki w samej grze: wszystko liczy się jako widoczne.",
         "Desliga o que as unidades veem no próprio jogo: tudo conta como visto.",
         "Oprește ce văd unitățile în jocul propriu-zis: totul contează ca văzut.",
         "Отключает обзор бойцов в самой игре: всё считается видимым.",
         "Вимикає огляд бійців у самій грі: усе вважається видимим.")),
    "ToggleDisableDetectSystemVisual": (
        ("Fog of war off", "Nebel des Krieges aus", "Sin niebla de guerra", "Brouillard de guerre coupé",
         "Nebbia di guerra spenta", "Mgła wojny wyłączona", "Névoa de guerra desligada", "Ceața războiului oprită",
         "Туман войны выкл.", "Туман війни вимк."),
        ("Shows the whole map on screen, without changing what units see.",
         "Zeigt die ganze Karte auf dem Bildschirm, ohne zu ändern, was Einheiten sehen.",
         "Muestra todo el mapa en pantalla sin cambiar lo que ven las unidades.",
         "Affiche toute la carte à l'écran sans changer ce que voient les unités.",
         "Mostra tutta la mappa sullo schermo senza cambiare ciò che vedono le unità.",
         "Pokazuje całą mapę na ekranie, nie zmieniając tego, co widzą jednostki.",
         "Mostra o mapa inteiro na tela sem mudar o que as unidades veem.",
         "Arată toată harta pe ecran fără a schimba ce văd unitățile.",
         "Показывает всю карту на экране, не меняя обзор бойцов.",
         "Показує всю мапу на екрані, не змінюючи огляду бійців.")),
    "FileWatcherCheckForChanges": (
        ("Reload changed files", "Geänderte Dateien laden", "Recargar archivos cambiados",
         "Recharger les fichiers modifiés", "Ricarica file modificati", "Wczytaj zmienione pliki",
         "Recarregar arquivos alterados", "Reîncarcă fișierele modificate", "Перезагрузить изменённые файлы",
         "Перезавантажити змінені файли"),
        ("Reads again every data file changed on disk.", "Liest alle auf der Platte geänderten Datendateien neu ein.",
         "Vuelve a leer cada archivo de datos cambiado en el disco.",
         "Relit chaque fichier de données modifié sur le disque.",
         "Rilegge ogni file di dati modificato sul disco.", "Ponownie wczytuje każdy zmieniony na dysku plik danych.",
         "Lê de novo cada arquivo de dados alterado no disco.", "Recitește fiecare fișier de date modificat pe disc.",
         "Заново читает каждый изменённый на диске файл данных.",
         "Заново читає кожен змінений на диску файл даних.")),
})


# ---------------------------------------------------------------------------------------------
def input_texts(input_id):
    return family_texts(input_id) or INPUTS.get(input_id)


def collect(fail):
    """The definition's entries, as (label, string id) lines, and every string id with its texts."""
    texts = {"Input_NoMapping": NO_MAPPING}
    lines = ['noMappingText "Input_NoMapping"']

    def objects(label, item_label, values, prefix, texts_of):
        lines.append("%s %d" % (label, len(values)))
        for value in values:
            pair = texts_of(value)
            if pair is None:
                fail("%s: no texts for %s" % (label, value))
                continue
            name_id, desc_id = "Input_%sName_%s" % (prefix, value), "Input_%sDesc_%s" % (prefix, value)
            texts[name_id], texts[desc_id] = pair
            lines.extend([item_label, '\tname "%s"' % name_id, '\tdesc "%s"' % desc_id])

    def strings(label, item_label, values, prefix, texts_of):
        lines.append("%s %d" % (label, len(values)))
        for value in values:
            value_texts = texts_of(value)
            if value_texts is None:
                fail("%s: no text for %s" % (label, value))
                continue
            string_id = "Input_%s_%s" % (prefix, value)
            texts[string_id] = value_texts
            lines.append('%s "%s"' % (item_label, string_id))

    objects("gameInputObjectStrings", "gameInputObjectString", listed_values("Game/Input/GameInputId.h"), "",
            input_texts)
    objects("gameInputGroupStrings", "gameInputGroupString", listed_values("Game/Input/GameInputGroup.h"), "Group",
            GROUPS.get)
    strings("inputModifierFormats", "inputModifierFormat", modifier_values(), "Modifier",
            lambda combination: tuple(modifier_format(combination, i) for i in range(len(LANGUAGES))))
    strings("keyboardKeyStrings", "keyboardKeyString", listed_values("Core/Input/KeyboardKey.h"), "Key", key_text)
    strings("mouseButtonStrings", "mouseButtonString", listed_values("Core/Input/MouseButton.h"), "MouseButton",
            MOUSE_BUTTONS.get)
    strings("mouseAxisStrings", "mouseAxisString", listed_values("Core/Input/MouseAxis.h"), "MouseAxis",
            MOUSE_AXES.get)
    return lines, texts


def table_value(text):
    # The string table's text form: a backslash is written doubled, a run of spaces as \s.
    return text.replace("\\", "\\\\").replace("  ", " \\s")


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "Data")
    problems = []
    lines, texts = collect(problems.append)
    for string_id, values in texts.items():
        if len(values) != len(LANGUAGES):
            problems.append("%s: %d texts for %d languages" % (string_id, len(values), len(LANGUAGES)))
        elif any(not value or '"' in value or "\r" in value or "\n" in value for value in values):
            problems.append("%s: an empty text or one a string table cannot hold" % string_id)
    if problems:
        sys.exit("input strings:\n  " + "\n  ".join(problems))
    window = "\r\n".join(["\ufeffTXT", "versionNumber 0"] + lines) + "\r\n"
    corpus = os.path.join(ROOT, "Tests", "Fuzz", "Corpus", "WindowDefinitions")
    for folder in (os.path.join(data, "Window"), corpus):
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "GameInputStrings.window"), "wb") as file:
            file.write(window.encode("utf-8"))
    for index, language in enumerate(LANGUAGES):
        unit_ui.write_strings(os.path.join(data, "String", language + ".string"),
                              {string_id: table_value(values[index]) for string_id, values in texts.items()})


if __name__ == "__main__":
    main()
