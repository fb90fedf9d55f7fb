#!/usr/bin/env python3
"""Writes the window definitions of the toolkit and the HUD, "Data/Window/<name>.window", each with
its copy in the WindowDefinitions fuzz corpus.

This is the one generator of those files: a window that needs a definition gets a writer function
below and an entry in WINDOWS, never a script of its own. Writers build their text with the
Section of Tools/make-user-interface.py (imported, so the archive form is written in one place) and
may name brushes, fonts, sounds and texts, which the data must hold; the scripts that make those
(make-user-interface.py's brush-set writer and palette, make-textures.py, make-fonts.py, the string
tables) are extended for them. The info card's own brush set "Data/Brush/GameInfoCard.brush"
(cells of the user interface's palette, listed in the brush manifest) and its texts in the ten
string tables are written here too; its fonts come from make-fonts.py. The fuzz corpus also keeps
damaged forms of some definitions (CORPUS_VARIANTS). Running it again rewrites every file in place;
the output is the same on every run, and the files are committed.

Usage: Tools/make-windows.py [data folder, default Data; the fuzz corpus is written only for the
default]
"""

import importlib.util
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("make_user_interface", os.path.join(HERE, "make-user-interface.py"))
user_interface = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(user_interface)

_spec = importlib.util.spec_from_file_location("make_unit_ui", os.path.join(HERE, "make-unit-ui.py"))
unit_ui = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(unit_ui)

Section = user_interface.Section
layout = user_interface.layout
filled = user_interface.filled
font = user_interface.font
write = user_interface.write
WHITE = user_interface.WHITE
LANGUAGES = unit_ui.LANGUAGES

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


# --- The info card ("GameInfoCard") -------------------------------------------------------------

# The card's own brush set, cells of the user interface's palette: each name picks its colour there
# (make-user-interface.py's colour words), so the set needs no image of its own.
INFO_CARD_BRUSH_SET = "GameInfoCard"
INFO_CARD_UNDERLAY = "InfoCard_Underlay"
INFO_CARD_DIVIDER = "InfoCard_Divider_Stat"
INFO_CARD_RANGE_SEPARATOR = "InfoCard_RangeSeparator_Stat"
INFO_CARD_BRUSHES = [INFO_CARD_UNDERLAY, INFO_CARD_DIVIDER, INFO_CARD_RANGE_SEPARATOR]
# The card's fonts (Tools/make-fonts.py): titles at 30 pixels, every other text at 20.
INFO_CARD_TITLE_FONT = "InfoCard_Title"
INFO_CARD_TEXT_FONT = "InfoCard_Text"
TEXT_FONTS = ["SubTitle", "Label", "Value", "Description", "GoodRarity"]
# (foreground, drop shadow) by meaning, in the order of GameInfoCardTextColor.
SHADOW = "ff000000"
TEXT_COLORS = [
    ("Info", "ffe8e8e8"), ("Owned", "ff46dc46"), ("PartiallyOwned", "ffe6c850"), ("Unowned", "ff9a9a9a"),
    ("Available", "ff46dc46"), ("Unavailable", "ffdc3232"), ("Disabled", "ff808080"), ("SubTitle", "ffc8bea0"),
    ("Positive", "ff46dc46"), ("Negative", "ffdc3232"), ("Friendly", "ff3c8cff"), ("Enemy", "ffdc3232"),
    ("Description", "ffd0d0d0"), ("Lore", "ffb4a078"), ("Label", "ffa0a0a0"), ("Cost", "ffffd030"),
    ("Constraint", "ffff7828"), ("InputMapping", "ff78c8ff"), ("Cooldown", "ff9cc0ff"), ("Mana", "ff3c78ff"),
    ("Health", "ff3cc83c"), ("Rage", "ffe04020"), ("Energy", "ffffd030"), ("NextLevelValueSeperator", "ff808080"),
    ("PhysicalDamage", "ffff9a2a"), ("MagicDamage", "ffa070ff"), ("PureDamage", "fff0f0f0"),
]
# (line height, text offset after an icon, icon offset, icon size) by title type.
TITLE_TYPES = [
    ("Standard", 40, 44, (0, 2), (36, 36)),
    ("UnitWideIcon", 52, 100, (0, 2), (92, 48)),
    ("TaskBarButton", 34, 38, (0, 1), (32, 32)),
]
TITLE_COLOR = "fff0e6c8"

LABEL_FORMAT = "InfoCard_LabelFormat"
PRIMARY_MAPPING_LABEL = "InfoCard_PrimaryMappingLabel"
SECONDARY_MAPPING_LABEL = "InfoCard_SecondaryMappingLabel"
URL_LABEL = "InfoCard_UrlLabel"
ACTION_DISABLED = "InfoCard_FloatingMenu_Disabled"

# The card's own texts by id, in the order of LANGUAGES.
INFO_CARD_TEXTS = {
    LABEL_FORMAT: ("{0}:",) * 10,
    PRIMARY_MAPPING_LABEL: ("Key", "Taste", "Tecla", "Touche", "Tasto", "Klawisz", "Tecla", "Tastă", "Клавиша",
                            "Клавіша"),
    SECONDARY_MAPPING_LABEL: ("Second key", "Zweite Taste", "Segunda tecla", "Seconde touche", "Secondo tasto",
                              "Drugi klawisz", "Segunda tecla", "A doua tastă", "Вторая клавиша", "Друга клавіша"),
    URL_LABEL: ("Link", "Link", "Enlace", "Lien", "Collegamento", "Link", "Link", "Link", "Ссылка", "Посилання"),
    ACTION_DISABLED: ("Not available right now", "Gerade nicht verfügbar", "No disponible ahora mismo",
                      "Indisponible pour le moment", "Non disponibile al momento", "Teraz niedostępne",
                      "Indisponível no momento", "Indisponibil acum", "Сейчас недоступно", "Зараз недоступно"),
}

# The floating menu's actions (FloatingMenuAction, in order): the card's title of each, in the
# order of LANGUAGES. The title is also what the action's card says it does.
FLOATING_MENU_ACTIONS = [
    ("AddToIgnoreList", ("Ignore player", "Spieler ignorieren", "Ignorar jugador", "Ignorer le joueur",
                         "Ignora giocatore", "Ignoruj gracza", "Ignorar jogador", "Ignoră jucătorul",
                         "Игнорировать игрока", "Ігнорувати гравця")),
    ("RemoveFromIgnoreList", ("Stop ignoring", "Nicht mehr ignorieren", "Dejar de ignorar", "Ne plus ignorer",
                              "Smetti di ignorare", "Przestań ignorować", "Parar de ignorar", "Nu mai ignora",
                              "Перестать игнорировать", "Припинити ігнорувати")),
    ("SendMessage", ("Send message", "Nachricht senden", "Enviar mensaje", "Envoyer un message", "Invia messaggio",
                     "Wyślij wiadomość", "Enviar mensagem", "Trimite mesaj", "Отправить сообщение",
                     "Надіслати повідомлення")),
    ("SendPartyInvite", ("Invite to party", "In Gruppe einladen", "Invitar al grupo", "Inviter dans le groupe",
                         "Invita nel gruppo", "Zaproś do drużyny", "Convidar para o grupo", "Invită în grup",
                         "Пригласить в группу", "Запросити до групи")),
    ("CreatePartyAndSendPartyInvite", ("Form a party", "Gruppe bilden", "Formar grupo", "Former un groupe",
                                       "Forma un gruppo", "Utwórz drużynę", "Formar grupo", "Formează un grup",
                                       "Создать группу", "Створити групу")),
    ("SendFriendRecruitment", ("Recruit a friend", "Freund werben", "Reclutar amigo", "Recruter un ami",
                               "Recluta un amico", "Zwerbuj znajomego", "Recrutar amigo", "Recrutează un prieten",
                               "Пригласить друга", "Запросити друга")),
    ("LeaveParty", ("Leave party", "Gruppe verlassen", "Salir del grupo", "Quitter le groupe", "Lascia il gruppo",
                    "Opuść drużynę", "Sair do grupo", "Părăsește grupul", "Покинуть группу", "Покинути групу")),
    ("KickPartyMember", ("Remove from party", "Aus Gruppe entfernen", "Expulsar del grupo", "Exclure du groupe",
                         "Rimuovi dal gruppo", "Usuń z drużyny", "Remover do grupo", "Elimină din grup",
                         "Исключить из группы", "Вилучити з групи")),
    ("ChangePartyLeader", ("Make party leader", "Zum Gruppenleiter machen", "Nombrar líder", "Nommer chef",
                           "Nomina capogruppo", "Przekaż przywództwo", "Tornar líder", "Numește lider",
                           "Сделать лидером", "Зробити лідером")),
    ("SuggestPartyMember", ("Suggest for party", "Für Gruppe vorschlagen", "Sugerir para el grupo",
                            "Suggérer pour le groupe", "Suggerisci per il gruppo", "Zaproponuj do drużyny",
                            "Sugerir para o grupo", "Sugerează pentru grup", "Предложить в группу",
                            "Запропонувати до групи")),
    ("AddFriend", ("Add friend", "Freund hinzufügen", "Añadir amigo", "Ajouter un ami", "Aggiungi amico",
                   "Dodaj znajomego", "Adicionar amigo", "Adaugă prieten", "Добавить в друзья", "Додати друга")),
    ("RemoveFriend", ("Remove friend", "Freund entfernen", "Eliminar amigo", "Retirer l'ami", "Rimuovi amico",
                      "Usuń znajomego", "Remover amigo", "Elimină prieten", "Удалить из друзей", "Видалити друга")),
    ("ViewGameProfile", ("View profile", "Profil ansehen", "Ver perfil", "Voir le profil", "Vedi profilo",
                         "Zobacz profil", "Ver perfil", "Vezi profilul", "Открыть профиль", "Переглянути профіль")),
    ("ViewSteamProfile", ("View platform profile", "Plattformprofil ansehen", "Ver perfil de la plataforma",
                          "Voir le profil de la plateforme", "Vedi profilo piattaforma", "Zobacz profil platformy",
                          "Ver perfil da plataforma", "Vezi profilul platformei", "Профиль на платформе",
                          "Профіль на платформі")),
    ("LeaveChannel", ("Leave channel", "Kanal verlassen", "Salir del canal", "Quitter le canal", "Lascia il canale",
                      "Opuść kanał", "Sair do canal", "Părăsește canalul", "Покинуть канал", "Покинути канал")),
    ("CloseWhisper", ("Close conversation", "Gespräch schließen", "Cerrar conversación", "Fermer la conversation",
                      "Chiudi conversazione", "Zamknij rozmowę", "Fechar conversa", "Închide conversația",
                      "Закрыть беседу", "Закрити розмову")),
    ("InspectGood", ("Inspect", "Ansehen", "Examinar", "Examiner", "Esamina", "Obejrzyj", "Examinar", "Examinează",
                     "Осмотреть", "Оглянути")),
    ("CraftSkin", ("Craft skin", "Aussehen herstellen", "Fabricar aspecto", "Fabriquer l'apparence",
                   "Crea aspetto", "Wytwórz wygląd", "Criar visual", "Creează aspectul", "Создать облик",
                   "Створити вигляд")),
    ("CraftGear", ("Craft gear", "Ausrüstung herstellen", "Fabricar equipo", "Fabriquer l'équipement",
                   "Crea equipaggiamento", "Wytwórz ekwipunek", "Criar equipamento", "Creează echipament",
                   "Создать снаряжение", "Створити спорядження")),
    ("UnlockChest", ("Open chest", "Truhe öffnen", "Abrir cofre", "Ouvrir le coffre", "Apri forziere",
                     "Otwórz skrzynię", "Abrir baú", "Deschide cufărul", "Открыть сундук", "Відкрити скриню")),
    ("OpenBundle", ("Open bundle", "Paket öffnen", "Abrir lote", "Ouvrir le lot", "Apri pacchetto",
                    "Otwórz pakiet", "Abrir pacote", "Deschide pachetul", "Открыть набор", "Відкрити набір")),
    ("ActivateBoost", ("Activate boost", "Verstärkung aktivieren", "Activar mejora", "Activer le bonus",
                       "Attiva potenziamento", "Aktywuj wzmocnienie", "Ativar impulso", "Activează bonusul",
                       "Включить усиление", "Увімкнути підсилення")),
    ("ViewLoreBook", ("Read lore book", "Sagenbuch lesen", "Leer libro de historias", "Lire le livre des légendes",
                      "Leggi libro delle leggende", "Czytaj księgę legend", "Ler livro de lendas",
                      "Citește cartea legendelor", "Читать книгу преданий", "Читати книгу переказів")),
    ("CreateLoreBook", ("Create lore book", "Sagenbuch anlegen", "Crear libro de historias",
                        "Créer le livre des légendes", "Crea libro delle leggende", "Utwórz księgę legend",
                        "Criar livro de lendas", "Creează cartea legendelor", "Создать книгу преданий",
                        "Створити книгу переказів")),
    ("OpenWikiLink", ("Open encyclopedia page", "Lexikonseite öffnen", "Abrir página de la enciclopedia",
                      "Ouvrir la page de l'encyclopédie", "Apri pagina dell'enciclopedia",
                      "Otwórz stronę encyklopedii", "Abrir página da enciclopédia",
                      "Deschide pagina enciclopediei", "Открыть статью энциклопедии",
                      "Відкрити статтю енциклопедії")),
    ("OpenTwitchStream", ("Watch stream", "Übertragung ansehen", "Ver emisión", "Regarder le direct",
                          "Guarda la diretta", "Oglądaj transmisję", "Assistir transmissão",
                          "Urmărește transmisiunea", "Смотреть трансляцию", "Дивитися трансляцію")),
    ("LogoutTwitch", ("Sign out of streaming", "Vom Streaming abmelden", "Cerrar sesión de emisión",
                      "Se déconnecter du direct", "Esci dallo streaming", "Wyloguj z transmisji",
                      "Sair da transmissão", "Deconectare de la transmisiuni", "Выйти из трансляций",
                      "Вийти з трансляцій")),
    ("TwitchBanMember", ("Ban from chat", "Aus Chat verbannen", "Expulsar del chat", "Bannir du salon",
                         "Banna dalla chat", "Zbanuj na czacie", "Banir do chat", "Interzice pe chat",
                         "Забанить в чате", "Заблокувати в чаті")),
    ("TwitchTimeoutMember", ("Mute in chat for a while", "Im Chat kurz stummschalten", "Silenciar un rato",
                             "Rendre muet un moment", "Silenzia per un po'", "Wycisz na chwilę",
                             "Silenciar por um tempo", "Amuțește o vreme", "Временно заглушить",
                             "Тимчасово заглушити")),
    ("InspectHero", ("Inspect hero", "Held ansehen", "Examinar héroe", "Examiner le héros", "Esamina eroe",
                     "Obejrzyj bohatera", "Examinar herói", "Examinează eroul", "Осмотреть героя",
                     "Оглянути героя")),
    ("TryHero", ("Try hero", "Held ausprobieren", "Probar héroe", "Essayer le héros", "Prova eroe",
                 "Wypróbuj bohatera", "Experimentar herói", "Încearcă eroul", "Опробовать героя",
                 "Випробувати героя")),
    ("SellOnMarket", ("Sell on the market", "Auf dem Markt verkaufen", "Vender en el mercado",
                      "Vendre au marché", "Vendi al mercato", "Sprzedaj na targu", "Vender no mercado",
                      "Vinde la piață", "Продать на рынке", "Продати на ринку")),
    ("MutePlayer", ("Mute player", "Spieler stummschalten", "Silenciar jugador", "Rendre le joueur muet",
                    "Silenzia giocatore", "Wycisz gracza", "Silenciar jogador", "Amuțește jucătorul",
                    "Заглушить игрока", "Заглушити гравця")),
    ("UnmutePlayer", ("Unmute player", "Stummschaltung aufheben", "Quitar silencio", "Rétablir le son du joueur",
                      "Riattiva audio giocatore", "Wyłącz wyciszenie", "Tirar silêncio", "Anulează amuțirea",
                      "Включить звук игрока", "Увімкнути звук гравця")),
    ("GivePlayerWarning", ("Warn player", "Spieler verwarnen", "Advertir al jugador", "Avertir le joueur",
                           "Ammonisci giocatore", "Ostrzeż gracza", "Advertir jogador", "Avertizează jucătorul",
                           "Предупредить игрока", "Попередити гравця")),
]


def floating_menu_actions(root):
    """The names of FloatingMenuAction, in order, from its header, so that the two cannot drift apart."""
    with open(os.path.join(root, "Game", "Window", "FrontEnd", "FloatingMenuAction.h"), encoding="utf-8") as f:
        return re.findall(r"VALUE\((\w+)\)", f.read())


def action_title(action):
    return "InfoCard_FloatingMenu_%s" % action


def info_card_texts():
    """Every text the card names, by id, each in the order of LANGUAGES."""
    texts = dict(INFO_CARD_TEXTS)
    for action, titles in FLOATING_MENU_ACTIONS:
        texts[action_title(action)] = titles
    return texts


def text_color(s, label, foreground):
    with s.block(label):
        s("foreGround", foreground)
        s("dropShadow", SHADOW)


def game_info_card(s):
    """The info card at 1920 x 1080: a dark underlay with 12-pixel margins, paragraphs wrapped at
    360 pixels, titles in the large card font and every other text in the small one, and one
    title and the shared disabled text for each floating-menu action."""
    s("layoutResolution", "1920, 1080")
    with s.block("rendererDef"):
        s.name("underlay", INFO_CARD_UNDERLAY)
        s("contentMargins", "12, 10, 12, 10")
        s("minLineWidth", 160)
        s("multiLineTextWidth", 360)
        s("sectionVerticalGap", 8)
        s("iconAndTextHorizontalGap", 6)
        s("iconAndIconHorizontalGap", 4)
        s("labelAndValueHorizontalGap", 8)
        s("iconSize", "20, 20")
        s.name("labelFormat", LABEL_FORMAT)
        s.name("valueRangeSeperatorIcon", INFO_CARD_RANGE_SEPARATOR)
        s("valueRangeSeperatorIconSize", "12, 4")
        s.name("dividerBrush", INFO_CARD_DIVIDER)
        s("dividerSize", "320, 2")
        with s.block("fonts"):
            for name in TEXT_FONTS:
                s.name(name, INFO_CARD_TEXT_FONT)
        with s.block("colors"):
            for name, foreground in TEXT_COLORS:
                text_color(s, name, foreground)
        with s.block("titleDefs"):
            for name, line_height, text_offset, icon_offset, icon_size in TITLE_TYPES:
                with s.block(name):
                    s("lineHeight", line_height)
                    s("textHorizontalOffset", text_offset)
                    s("iconOffset", "%d, %d" % icon_offset)
                    s("iconSize", "%d, %d" % icon_size)
                    s.name("font", INFO_CARD_TITLE_FONT)
                    text_color(s, "fontColors", TITLE_COLOR)
        with s.block("floatingMenuRendererDef"):
            with s.block("actionDefs"):
                for action in floating_menu_actions(os.path.join(HERE, "..")):
                    with s.block(action):
                        s.name("icon", "")
                        s.name("titleText", action_title(action))
                        s.name("descriptionText", "")
                        s.name("disabledText", ACTION_DISABLED)
            s.name("urlLabelText", URL_LABEL)
        with s.block("inputMappingRendererDef"):
            s.name("primaryMappingLabel", PRIMARY_MAPPING_LABEL)
            s.name("secondaryMappingLabel", SECONDARY_MAPPING_LABEL)


def write_info_card_data(data):
    """What the card's definition names: its brush set over the user interface's palette (listed in
    the brush manifest) and its texts in every string table."""
    colours = user_interface.palette_colours()
    missing = [name for name in INFO_CARD_BRUSHES if user_interface.colour_of(name) not in colours]
    if missing:
        sys.exit("the palette holds no colour for the brushes %s" % missing)
    write(os.path.join(data, "Brush", INFO_CARD_BRUSH_SET + ".brush"),
          user_interface.brush_file(INFO_CARD_BRUSHES, colours))
    brush_manifest = os.path.join(data, "Brush", "_BrushManifest.brushManifest")
    write(brush_manifest, user_interface.manifest(user_interface.with_manifest_item(brush_manifest,
                                                                                    INFO_CARD_BRUSH_SET)))
    texts = info_card_texts()
    actions = floating_menu_actions(os.path.join(HERE, ".."))
    named = [action for action, _ in FLOATING_MENU_ACTIONS]
    if named != actions:
        sys.exit("floating menu titles: the actions are %s" % actions)
    for string_id, values in texts.items():
        assert len(values) == len(LANGUAGES) and all('"' not in value for value in values), string_id
    for index, language in enumerate(LANGUAGES):
        unit_ui.write_strings(os.path.join(data, "String", language + ".string"),
                              {string_id: values[index] for string_id, values in texts.items()})


def info_card_negative_sizes(text):
    """The card with a negative wrapping width, divider size and title line height, which a read
    must refuse."""
    changed = text.decode("utf-8")
    for before, after in (("multiLineTextWidth 360", "multiLineTextWidth -360"),
                          ("dividerSize 320, 2", "dividerSize -320, -2"), ("\tlineHeight 40", "\tlineHeight -40")):
        assert before in changed, before
        changed = changed.replace(before, after, 1)
    return changed.encode("utf-8")


# Damaged forms of a written definition the fuzz corpus keeps beside it, by definition: the file
# cut short, and one with values a read refuses.
def count_overrun(text):
    """The library claiming far more styles than its file holds, which a read must refuse whole."""
    changed, count = re.subn(rb"^styleCount \d+", b"styleCount 900000", text, count=1, flags=re.M)
    assert count == 1
    return changed


CORPUS_VARIANTS = {
    "GameInfoCard": (("cut", lambda text: text[:len(text) * 2 // 5]), ("negative-sizes", info_card_negative_sizes)),
    "ScreenLibrary-Label": (("count-overrun", count_overrun),),
}


# --- The style libraries ----------------------------------------------------------------------------
#
# Each library lists its styles as "style" objects: "id", then every key of the style definition in
# the definition's order (a missing key is a damaged file). A style's values are its kind's defaults
# below with the style's own changes over them. Layouts are written for every part (a part a style
# does not draw takes its widget's whole area); colours are AARRGGBB.

# The brushes the libraries name beyond the front end's ("ScreenDialog_" ones), a set of their own
# over the user interface's palette: each name picks its colour there.
SCREEN_BRUSH_SET = "ScreenLibrary"
# The button sounds of the interface's sound set.
HOVER_SOUND = "ui_click"
PRESS_SOUND = "ui_confirm"
# Texts the libraries name, in the order of the string tables' languages.
SCREEN_TEXTS = {
    "ScreenLibrary_ToggleOn": ["On", "An", "Activado", "Activé", "Attivo", "Wł.", "Ligado", "Pornit", "Вкл.", "Увімк."],
    "ScreenLibrary_ToggleOff": ["Off", "Aus", "Desactivado", "Désactivé", "Disattivo", "Wył.", "Desligado", "Oprit",
                                "Выкл.", "Вимк."],
}
FILL = ((1, 1, 1, 1), (0, 0, 0, 0), (0, 0))


def brush(s, label, name):
    s.name(label, name)


def style_keys(s, keys, values):
    """keys: (label, kind) in the definition's order; values: the style's value of each label."""
    for label, kind in keys:
        value = values[label]
        if kind == "brush" or kind == "text" or kind == "sound" or kind == "fontId":
            s.name(label, value)
        elif kind == "layout":
            layout(s, label, *value)
        elif kind == "font":
            font(s, label, *value)
        elif kind == "brushes":
            with s.block(label):
                style_keys(s, LIST_ITEM_KEYS, value)
        else:
            s(label, value)


def library(s, keys, defaults, styles):
    s("styleCount", len(styles))
    for name, changes in styles:
        values = dict(defaults)
        values.update(changes)
        with s.block("style"):
            s.name("id", name)
            style_keys(s, keys, values)


BUTTON_KEYS = [("underlay", "brush"), ("underlayWhenActive", "brush"), ("glowOverlayLayout", "layout"),
               ("glowOverlay", "brush"), ("iconLayout", "layout"), ("textLayout", "layout"),
               ("underlayOffsetWhenPressed", "point"), ("iconOffsetWhenPressed", "point"),
               ("textOffsetWhenPressed", "point"), ("font", "font"), ("textColor", "colour"),
               ("textColorWhenDisabled", "colour"), ("textColorWhenActive", "colour"), ("dropShadowColor", "colour"),
               ("dropShadowColorWhenDisabled", "colour"), ("dropShadowColorWhenActive", "colour"),
               ("hoverSound", "sound"), ("pressedSound", "sound")]
BUTTON_DEFAULTS = {
    "underlay": "", "underlayWhenActive": "", "glowOverlayLayout": FILL, "glowOverlay": "", "iconLayout": FILL,
    "textLayout": FILL, "underlayOffsetWhenPressed": "0, 0", "iconOffsetWhenPressed": "0, 0",
    "textOffsetWhenPressed": "0, 0", "font": (WHITE,), "textColor": WHITE, "textColorWhenDisabled": "ff808080",
    "textColorWhenActive": "ffffe08a", "dropShadowColor": "ff000000", "dropShadowColorWhenDisabled": "ff000000",
    "dropShadowColorWhenActive": "ff000000", "hoverSound": "", "pressedSound": "",
}


def front_end_button(underlay, active):
    """A button over one of the front end's five-state brushes: its caption inset from the edges,
    everything sinking by two pixels while pressed, the interface's click and confirm sounds."""
    return {"underlay": underlay, "underlayWhenActive": active, "textLayout": ((1, 1, 1, 1), (8, 4, 8, 4), (0, 0)),
            "iconLayout": ((1, 0, 0, 0), (6, 0, 0, 0), (24, 24)), "underlayOffsetWhenPressed": "0, 1",
            "iconOffsetWhenPressed": "0, 2", "textOffsetWhenPressed": "0, 2", "hoverSound": HOVER_SOUND,
            "pressedSound": PRESS_SOUND}


def screen_library_button(s):
    """The default button (no brushes, no sounds), the front end's three button looks and the HUD's
    square button, which glows with the quest alert's pulse."""
    hud = front_end_button("FrontEnd_ButtonQuiet", "FrontEnd_Button")
    hud.update({"glowOverlay": "QuestAlertPulse", "glowOverlayLayout": ((1, 1, 1, 1), (-4, -4, -4, -4), (0, 0)),
                "iconLayout": ((1, 1, 1, 1), (3, 3, 3, 3), (0, 0))})
    library(s, BUTTON_KEYS, BUTTON_DEFAULTS, [
        ("Default", {}),
        ("FrontEnd_Button", front_end_button("FrontEnd_Button", "FrontEnd_Tab")),
        ("FrontEnd_ButtonQuiet", front_end_button("FrontEnd_ButtonQuiet", "FrontEnd_Button")),
        ("FrontEnd_Tab", front_end_button("FrontEnd_Tab", "FrontEnd_Button")),
        ("Hud_Button", hud),
    ])


def screen_library_check_box(s):
    """The default check box: its icon at the left, its text beside it."""
    library(s, [("iconWhenChecked", "brush"), ("iconWhenUnchecked", "brush"), ("iconLayout", "layout"),
                ("textLayout", "layout"), ("textFont", "font")],
            {"iconWhenChecked": "", "iconWhenUnchecked": "", "iconLayout": ((1, 0, 0, 0), (0, 0, 0, 0), (20, 20)),
             "textLayout": ((1, 1, 1, 1), (26, 0, 0, 0), (0, 0)), "textFont": (WHITE, "Left")},
            [("Default", {})])


def screen_library_combo_box(s):
    """The default combo box."""
    library(s, [("itemTextFont", "font"), ("itemTextColorWhenHeader", "colour"),
                ("itemTextColorWhenListBox", "colour"), ("itemTextColorWhenListBoxSelected", "colour"),
                ("scrollBarWidth", "int"), ("itemSpacing", "int"), ("arrowIconWidth", "int"),
                ("listBoxMaxHeight", "int"), ("hasIcon", "bool"), ("iconLayout", "layout"),
                ("itemTextLeftMargin", "int"), ("underlay", "brush"), ("arrowIcon", "brush"),
                ("listBoxUnderlay", "brush"), ("scrollBarUnderlay", "brush"), ("scrollBarThumbUnderlay", "brush"),
                ("scrollBarThumbIcon", "brush"), ("activeListBoxItemUnderlay", "brush"),
                ("inactiveListBoxItemUnderlay", "brush")],
            {"itemTextFont": (WHITE, "Left"), "itemTextColorWhenHeader": WHITE, "itemTextColorWhenListBox": WHITE,
             "itemTextColorWhenListBoxSelected": "ffffe08a", "scrollBarWidth": 12, "itemSpacing": 2,
             "arrowIconWidth": 20, "listBoxMaxHeight": 240, "hasIcon": "false", "iconLayout": FILL,
             "itemTextLeftMargin": 6, "underlay": "FrontEnd_ButtonQuiet", "arrowIcon": "",
             "listBoxUnderlay": "ScreenDialog_ContentBackdrop", "scrollBarUnderlay": "", "scrollBarThumbUnderlay": "",
             "scrollBarThumbIcon": "", "activeListBoxItemUnderlay": "FrontEnd_Button",
             "inactiveListBoxItemUnderlay": ""},
            [("Default", {})])


def screen_library_label(s):
    """The default label and the HUD's texts: titles, values and small print."""
    keys = [("font", "font"), ("textColorWhenDisabled", "colour")]
    defaults = {"font": (WHITE, "Left"), "textColorWhenDisabled": "ff808080"}
    library(s, keys, defaults, [
        ("Default", {}),
        ("Hud_Title", {"font": ("ffffe08a", "Center")}),
        ("Hud_Value", {"font": (WHITE, "Center")}),
        ("Hud_Small", {"font": ("ffc8c8c8", "Left")}),
        ("Hud_Timer", {"font": (WHITE, "Center")}),
    ])


LIST_ITEM_KEYS = [("underlay", "brush"), ("selectedUnderlay", "brush"), ("overlay", "brush"),
                  ("selectedOverlay", "brush")]
LIST_ITEMS = {"underlay": "", "selectedUnderlay": "FrontEnd_Button", "overlay": "", "selectedOverlay": ""}


def screen_library_list_box(s):
    """The default list box."""
    library(s, [("underlay", "brush"), ("overlay", "brush"), ("font", "font"), ("firstItemBrushes", "brushes"),
                ("middleItemBrushes", "brushes"), ("lastItemBrushes", "brushes"), ("scrollBarWidth", "int"),
                ("scrollBarMinThumbHeight", "int"), ("scrollBarThumbIconHeight", "int"),
                ("scrollBarUnderlay", "brush"), ("scrollBarThumbUnderlay", "brush"), ("scrollBarThumbIcon", "brush"),
                ("itemHeightBuffer", "int"), ("itemContainerMargins", "margins")],
            {"underlay": "ScreenDialog_ContentBackdrop", "overlay": "", "font": (WHITE, "Left"),
             "firstItemBrushes": LIST_ITEMS, "middleItemBrushes": LIST_ITEMS, "lastItemBrushes": LIST_ITEMS,
             "scrollBarWidth": 12, "scrollBarMinThumbHeight": 16, "scrollBarThumbIconHeight": 8,
             "scrollBarUnderlay": "", "scrollBarThumbUnderlay": "", "scrollBarThumbIcon": "", "itemHeightBuffer": 4,
             "itemContainerMargins": "4, 4, 4, 4"},
            [("Default", {})])


def screen_library_modal_dialog(s):
    """The default dialog: a dark frame over a faded screen, its title along the top, the close
    button in the top-right corner and the content below the title; a click outside closes it."""
    library(s, [("closeWhenClickOutsideDialogFrame", "bool"), ("fadeColor", "colour"),
                ("dialogFrameUnderlay", "brush"), ("dialogFrameOverlay", "brush"), ("titleUnderlay", "brush"),
                ("closeButtonIcon", "brush"), ("contentUnderlay", "brush"), ("contentOverlay", "brush"),
                ("titleFont", "font"), ("titlePanelLayout", "layout"), ("titleTextLayout", "layout"),
                ("closeButtonLayout", "layout"), ("contentPanelLayout", "layout")],
            {"closeWhenClickOutsideDialogFrame": "true", "fadeColor": "a0000000",
             "dialogFrameUnderlay": "ScreenDialog_FrameUnderlay", "dialogFrameOverlay": "",
             "titleUnderlay": "ScreenDialog_TitleUnderlay", "closeButtonIcon": "ScreenDialog_CloseIcon",
             "contentUnderlay": "ScreenDialog_ContentBackdrop", "contentOverlay": "", "titleFont": ("ffffe08a",),
             "titlePanelLayout": ((1, 1, 1, 0), (0, 0, 0, 0), (0, 36)),
             "titleTextLayout": ((1, 1, 1, 1), (12, 0, 40, 0), (0, 0)),
             "closeButtonLayout": ((0, 1, 1, 0), (0, 6, 6, 0), (24, 24)),
             "contentPanelLayout": ((1, 1, 1, 1), (8, 44, 8, 8), (0, 0))},
            [("Default", {})])


def screen_library_slider(s):
    """The default slider."""
    library(s, [("labelFont", "font"), ("textEntryMagin", "int"), ("underlay", "brush"), ("thumbWidth", "int"),
                ("thumbUnderlay", "brush"), ("thumbIcon", "brush")],
            {"labelFont": (WHITE, "Left"), "textEntryMagin": 8, "underlay": "ScreenDialog_ContentBackdrop",
             "thumbWidth": 12, "thumbUnderlay": "FrontEnd_Button", "thumbIcon": ""},
            [("Default", {})])


def screen_library_text_entry(s):
    """The default text entry."""
    library(s, [("underlay", "brush"), ("overlay", "brush"), ("font", "fontId"),
                ("selectionAreaFillColor", "colour"), ("selectionAreaBorderColor", "colour"),
                ("textMargins", "margins"), ("textColorWhenNotSelected", "colour"),
                ("textColorWhenSelected", "colour"), ("hintTextColorWhenNotFocused", "colour"),
                ("hintTextColorWhenFocused", "colour"), ("textColorWhenDisabled", "colour"),
                ("caretBlinkTime", "float"), ("caretWidth", "int"), ("caretColorA", "colour"),
                ("caretColorB", "colour")],
            {"underlay": "ScreenDialog_ContentBackdrop", "overlay": "", "font": user_interface.FONT,
             "selectionAreaFillColor": "80406090", "selectionAreaBorderColor": "ff6080c0", "textMargins": "6, 4, 6, 4",
             "textColorWhenNotSelected": WHITE, "textColorWhenSelected": WHITE,
             "hintTextColorWhenNotFocused": "ff808080", "hintTextColorWhenFocused": "ffa0a0a0",
             "textColorWhenDisabled": "ff808080", "caretBlinkTime": "0.5", "caretWidth": 1, "caretColorA": WHITE,
             "caretColorB": "00ffffff"},
            [("Default", {})])


def screen_library_toggle_box(s):
    """The default toggle box, "On" and "Off" in every language."""
    library(s, [("onIcon", "brush"), ("offIcon", "brush"), ("sliderIcon", "brush"), ("sliderWidth", "int"),
                ("underlaySizeAdjust", "size"), ("font", "font"), ("textColorWhenDisabled", "colour"),
                ("textColorWhenOn", "colour"), ("textColorWhenOff", "colour"), ("textWhenOn", "text"),
                ("textWhenOff", "text"), ("isAnimated", "bool"), ("animationTime", "float"), ("labelFont", "font")],
            {"onIcon": "FrontEnd_Button", "offIcon": "FrontEnd_ButtonQuiet", "sliderIcon": "FrontEnd_Tab",
             "sliderWidth": 24, "underlaySizeAdjust": "0, 0", "font": (WHITE,), "textColorWhenDisabled": "ff808080",
             "textColorWhenOn": WHITE, "textColorWhenOff": "ffc8c8c8", "textWhenOn": "ScreenLibrary_ToggleOn",
             "textWhenOff": "ScreenLibrary_ToggleOff", "isAnimated": "true", "animationTime": "0.15",
             "labelFont": (WHITE, "Left")},
            [("Default", {})])


def screen_library_grid_box(s):
    """The default grid box: rows of six 64-pixel cells."""
    library(s, [("maxItemsPerRow", "int"), ("itemTopLeftOffset", "point"), ("itemSize", "size"),
                ("itemStride", "int"), ("rowHeight", "int"), ("scrollBarWidth", "int"),
                ("scrollBarMinThumbHeight", "int"), ("scrollBarThumbIconHeight", "int"),
                ("scrollBarUnderlay", "brush"), ("scrollBarThumbUnderlay", "brush"), ("scrollBarThumbIcon", "brush"),
                ("itemContainerMargins", "margins")],
            {"maxItemsPerRow": 6, "itemTopLeftOffset": "0, 0", "itemSize": "64, 64", "itemStride": 68,
             "rowHeight": 68, "scrollBarWidth": 12, "scrollBarMinThumbHeight": 16, "scrollBarThumbIconHeight": 8,
             "scrollBarUnderlay": "", "scrollBarThumbUnderlay": "", "scrollBarThumbIcon": "",
             "itemContainerMargins": "4, 4, 4, 4"},
            [("Default", {})])


def screen_brushes(texts):
    """The "ScreenDialog_" brushes the written libraries name, in the order of first use."""
    names = []
    for text in texts:
        for name in re.findall(r'"(ScreenDialog_[A-Za-z]*)"', text):
            if name not in names:
                names.append(name)
    return names


def write_screen_brushes(data, texts):
    """The libraries' own brush set, cells of the user interface's palette as the card's are."""
    brushes = screen_brushes(texts)
    colours = user_interface.palette_colours()
    missing = [name for name in brushes if user_interface.colour_of(name) not in colours]
    if missing:
        sys.exit("the palette holds no colour for the brushes %s" % missing)
    write(os.path.join(data, "Brush", SCREEN_BRUSH_SET + ".brush"), user_interface.brush_file(brushes, colours))
    manifest = os.path.join(data, "Brush", "_BrushManifest.brushManifest")
    write(manifest, user_interface.manifest(user_interface.with_manifest_item(manifest, SCREEN_BRUSH_SET)))


def write_screen_texts(data):
    for values in SCREEN_TEXTS.values():
        assert len(values) == len(LANGUAGES), values[0]
    for index, language in enumerate(LANGUAGES):
        unit_ui.write_strings(os.path.join(data, "String", language + ".string"),
                              {string_id: values[index] for string_id, values in SCREEN_TEXTS.items()})


# Every definition this script writes: its file name in Data/Window and its writer.
WINDOWS = (
    ("DebugOverlayWindow", debug_overlay_window),
    ("GameInfoCard", game_info_card),
    ("ScreenLibrary-Button", screen_library_button),
    ("ScreenLibrary-CheckBox", screen_library_check_box),
    ("ScreenLibrary-ComboBox", screen_library_combo_box),
    ("ScreenLibrary-Label", screen_library_label),
    ("ScreenLibrary-ListBox", screen_library_list_box),
    ("ScreenLibrary-ModalDialog", screen_library_modal_dialog),
    ("ScreenLibrary-Slider", screen_library_slider),
    ("ScreenLibrary-TextEntry", screen_library_text_entry),
    ("ScreenLibrary-ToggleBox", screen_library_toggle_box),
    ("ScreenLibrary-GridBox", screen_library_grid_box),
)


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "Data")
    texts = []
    for name, writer in WINDOWS:
        section = Section()
        writer(section)
        texts.append(section.text())
        text = texts[-1].encode("utf-8")
        write(os.path.join(data, "Window", name + ".window"), text)
        if len(sys.argv) <= 1:
            write(os.path.join(FUZZ_CORPUS, name + ".window"), text)
            for suffix, variant in CORPUS_VARIANTS.get(name, ()):
                write(os.path.join(FUZZ_CORPUS, name + "-" + suffix), variant(text))
    write_info_card_data(data)
    write_screen_brushes(data, texts)
    write_screen_texts(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
