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
import math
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
textures = user_interface.textures

_spec = importlib.util.spec_from_file_location("front_end_texts", os.path.join(HERE, "front_end_texts.py"))
front_end_texts = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(front_end_texts)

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


# --- The guided tips ("UiTips") ------------------------------------------------------------------

# Every tip: whether the player dismisses it by clicking the highlighted control itself, and its
# text in the order of LANGUAGES (en, de, es, fr, it, pl, pt, ro, ru, uk).
UI_TIPS = {
    "FrontEndUiTipsDescription": (False, (
        "Tips like this one show you around. Click anywhere to close them.",
        "Tipps wie dieser führen dich herum. Klicke irgendwo, um sie zu schließen.",
        "Consejos como este te guían. Haz clic en cualquier lugar para cerrarlos.",
        "Des conseils comme celui-ci vous guident. Cliquez n'importe où pour les fermer.",
        "Suggerimenti come questo ti guidano. Fai clic ovunque per chiuderli.",
        "Takie wskazówki oprowadzą cię po grze. Kliknij gdziekolwiek, aby je zamknąć.",
        "Dicas como esta mostram o caminho. Clique em qualquer lugar para fechá-las.",
        "Sfaturi ca acesta te ghidează. Fă clic oriunde pentru a le închide.",
        "Такие подсказки помогут освоиться. Щёлкните где угодно, чтобы закрыть их.",
        "Такі підказки допоможуть освоїтися. Клацніть будь-де, щоб закрити їх.")),
    "FrontEndTopBarPlayButton": (True, (
        "Click Play to start your first match.", "Klicke auf Spielen, um dein erstes Spiel zu beginnen.",
        "Haz clic en Jugar para empezar tu primera partida.", "Cliquez sur Jouer pour lancer votre première partie.",
        "Fai clic su Gioca per iniziare la tua prima partita.", "Kliknij Graj, aby rozpocząć pierwszy mecz.",
        "Clique em Jogar para começar sua primeira partida.", "Fă clic pe Joacă pentru primul tău meci.",
        "Нажмите «Играть», чтобы начать первый матч.", "Натисніть «Грати», щоб почати перший матч.")),
    "FrontEndPlayPanelTutorialButton": (True, (
        "New here? The practice matches teach you the basics.",
        "Neu hier? Die Übungsspiele bringen dir die Grundlagen bei.",
        "¿Eres nuevo? Las partidas de práctica te enseñan lo básico.",
        "Nouveau ? Les parties d'entraînement vous apprennent les bases.",
        "Sei nuovo? Le partite di allenamento ti insegnano le basi.",
        "Jesteś tu nowy? Mecze treningowe nauczą cię podstaw.",
        "Novo aqui? As partidas de treino ensinam o básico.",
        "Ești nou? Meciurile de antrenament te învață elementele de bază.",
        "Впервые здесь? Тренировочные матчи научат основам.",
        "Вперше тут? Тренувальні матчі навчать основ.")),
    "FrontEndPlayPanelTutorialPracticeDuelButton": (True, (
        "Start with the practice duel: one hero against another.",
        "Beginne mit dem Übungsduell: ein Held gegen einen anderen.",
        "Empieza con el duelo de práctica: un héroe contra otro.",
        "Commencez par le duel d'entraînement : un héros contre un autre.",
        "Inizia con il duello di allenamento: un eroe contro un altro.",
        "Zacznij od pojedynku treningowego: bohater przeciw bohaterowi.",
        "Comece pelo duelo de treino: um herói contra outro.",
        "Începe cu duelul de antrenament: un erou contra altuia.",
        "Начните с тренировочной дуэли: герой против героя.",
        "Почніть із тренувальної дуелі: герой проти героя.")),
    "FrontEndPlayPanelTutorialPracticeSiegeButton": (True, (
        "Next, the practice siege: take the enemy fortress with your team.",
        "Als Nächstes die Übungsbelagerung: Erobere mit deinem Team die feindliche Festung.",
        "Ahora, el asedio de práctica: toma la fortaleza enemiga con tu equipo.",
        "Ensuite, le siège d'entraînement : prenez la forteresse ennemie avec votre équipe.",
        "Ora l'assedio di allenamento: conquista la fortezza nemica con la tua squadra.",
        "Teraz oblężenie treningowe: zdobądź z drużyną wrogą fortecę.",
        "Agora, o cerco de treino: tome a fortaleza inimiga com sua equipe.",
        "Urmează asediul de antrenament: cucerește fortăreața inamică cu echipa ta.",
        "Далее тренировочная осада: возьмите вражескую крепость с командой.",
        "Далі тренувальна облога: візьміть ворожу фортецю з командою.")),
    "FrontEndLobbyHeroGridBox": (False, (
        "Pick the hero you want to play.", "Wähle den Helden, den du spielen willst.",
        "Elige el héroe que quieres jugar.", "Choisissez le héros que vous voulez jouer.",
        "Scegli l'eroe che vuoi giocare.", "Wybierz bohatera, którym chcesz grać.",
        "Escolha o herói que você quer jogar.", "Alege eroul cu care vrei să joci.",
        "Выберите героя, за которого хотите играть.", "Оберіть героя, за якого хочете грати.")),
    "FrontEndLobbyStartTutorialButton": (True, (
        "Your hero is ready. Start the match!", "Dein Held ist bereit. Starte das Spiel!",
        "Tu héroe está listo. ¡Empieza la partida!", "Votre héros est prêt. Lancez la partie !",
        "Il tuo eroe è pronto. Inizia la partita!", "Twój bohater jest gotowy. Rozpocznij mecz!",
        "Seu herói está pronto. Comece a partida!", "Eroul tău e gata. Începe meciul!",
        "Ваш герой готов. Начинайте матч!", "Ваш герой готовий. Починайте матч!")),
    "FrontEndLobbyEscapeMenu": (False, (
        "Press Escape for the menu: options, or leave the lobby.",
        "Drücke Escape für das Menü: Optionen oder die Lobby verlassen.",
        "Pulsa Escape para el menú: opciones o salir de la sala.",
        "Appuyez sur Échap pour le menu : options ou quitter le salon.",
        "Premi Esc per il menu: opzioni o uscire dalla lobby.",
        "Naciśnij Escape, aby otworzyć menu: opcje lub wyjście z poczekalni.",
        "Pressione Esc para o menu: opções ou sair do saguão.",
        "Apasă Escape pentru meniu: opțiuni sau ieșirea din lobby.",
        "Нажмите Escape, чтобы открыть меню: настройки или выход из лобби.",
        "Натисніть Escape, щоб відкрити меню: налаштування або вихід із лобі.")),
    "FrontEndPostGameLobbyExitButton": (True, (
        "When you are done here, leave to go back to the portal.",
        "Wenn du fertig bist, kehre hier zum Portal zurück.",
        "Cuando termines, sal para volver al portal.", "Quand vous avez fini, quittez pour revenir au portail.",
        "Quando hai finito, esci per tornare al portale.", "Gdy skończysz, wyjdź, aby wrócić do portalu.",
        "Quando terminar, saia para voltar ao portal.", "Când termini, ieși ca să revii la portal.",
        "Когда закончите, выйдите, чтобы вернуться на портал.",
        "Коли закінчите, вийдіть, щоб повернутися на портал.")),
    "FrontEndPostGameLobbyRateGameButton": (True, (
        "Tell us how the match went: rate it here.", "Sag uns, wie das Spiel war: Bewerte es hier.",
        "Cuéntanos qué tal la partida: valórala aquí.", "Dites-nous comment s'est passée la partie : notez-la ici.",
        "Dicci com'è andata la partita: valutala qui.", "Powiedz nam, jak poszedł mecz: oceń go tutaj.",
        "Conte como foi a partida: avalie aqui.", "Spune-ne cum a fost meciul: evaluează-l aici.",
        "Расскажите, как прошёл матч: оцените его здесь.", "Розкажіть, як минув матч: оцініть його тут.")),
    "FirstPracticeOver_ProfileButton": (True, (
        "Well played! Your profile now holds your first rewards.",
        "Gut gespielt! Dein Profil enthält jetzt deine ersten Belohnungen.",
        "¡Bien jugado! Tu perfil ya tiene tus primeras recompensas.",
        "Bien joué ! Votre profil contient vos premières récompenses.",
        "Ben giocato! Il tuo profilo contiene le prime ricompense.",
        "Dobra gra! Twój profil zawiera już pierwsze nagrody.",
        "Bem jogado! Seu perfil já tem suas primeiras recompensas.",
        "Bine jucat! Profilul tău are acum primele recompense.",
        "Хорошая игра! В профиле ждут первые награды.", "Гарна гра! У профілі чекають перші нагороди.")),
    "FirstPracticeOver_ProfileAssetsButton": (True, (
        "Open your assets to see what you have earned.", "Öffne deine Besitztümer, um deine Belohnungen zu sehen.",
        "Abre tus bienes para ver lo que has ganado.", "Ouvrez vos biens pour voir ce que vous avez gagné.",
        "Apri i tuoi beni per vedere cosa hai guadagnato.", "Otwórz swoje zasoby, aby zobaczyć, co zdobyłeś.",
        "Abra seus bens para ver o que você ganhou.", "Deschide-ți bunurile ca să vezi ce ai câștigat.",
        "Откройте имущество, чтобы увидеть заработанное.", "Відкрийте майно, щоб побачити здобуте.")),
    "FirstPracticeOver_ProfileAssetsBundleItemIcon": (False, (
        "A bundle holds several goods. Open it to unpack them.",
        "Ein Paket enthält mehrere Waren. Öffne es, um sie auszupacken.",
        "Un lote contiene varios bienes. Ábrelo para desempaquetarlos.",
        "Un lot contient plusieurs biens. Ouvrez-le pour les déballer.",
        "Un pacchetto contiene più beni. Aprilo per spacchettarli.",
        "Pakiet zawiera kilka dóbr. Otwórz go, aby je rozpakować.",
        "Um pacote contém vários bens. Abra-o para desembrulhá-los.",
        "Un pachet conține mai multe bunuri. Deschide-l ca să le despachetezi.",
        "Набор содержит несколько товаров. Откройте его, чтобы распаковать.",
        "Набір містить кілька товарів. Відкрийте його, щоб розпакувати.")),
    "FirstPracticeOver_ProfileAssetsGearItemIcon": (False, (
        "Gear makes a hero stronger. Equip it in the hero's kit.",
        "Ausrüstung macht einen Helden stärker. Lege sie in seiner Ausstattung an.",
        "El equipo fortalece al héroe. Equípalo en su equipamiento.",
        "L'équipement renforce un héros. Équipez-le dans son kit.",
        "L'equipaggiamento rafforza un eroe. Equipaggialo nel suo kit.",
        "Ekwipunek wzmacnia bohatera. Załóż go w zestawie bohatera.",
        "O equipamento fortalece o herói. Equipe-o no kit do herói.",
        "Echipamentul întărește eroul. Echipează-l în trusa eroului.",
        "Снаряжение усиливает героя. Наденьте его в комплекте героя.",
        "Спорядження посилює героя. Вдягніть його в комплекті героя.")),
    "FirstPracticeOver_ProfileHeroesButton": (True, (
        "Now look at your heroes.", "Sieh dir jetzt deine Helden an.", "Ahora mira tus héroes.",
        "Regardez maintenant vos héros.", "Ora guarda i tuoi eroi.", "Teraz obejrzyj swoich bohaterów.",
        "Agora veja seus heróis.", "Acum uită-te la eroii tăi.", "Теперь взгляните на своих героев.",
        "Тепер погляньте на своїх героїв.")),
    "FirstPracticeOver_ProfileHeroGridBox": (False, (
        "Choose a hero to set up their kit.", "Wähle einen Helden, um seine Ausstattung einzurichten.",
        "Elige un héroe para preparar su equipamiento.", "Choisissez un héros pour préparer son kit.",
        "Scegli un eroe per preparare il suo kit.", "Wybierz bohatera, aby przygotować jego zestaw.",
        "Escolha um herói para montar o kit dele.", "Alege un erou ca să-i pregătești trusa.",
        "Выберите героя, чтобы настроить его комплект.", "Оберіть героя, щоб налаштувати його комплект.")),
    "FirstPracticeOver_HeroKitTabButton": (True, (
        "The kit tab holds the hero's gear and attributes.", "Der Ausstattungsreiter enthält Ausrüstung und Attribute.",
        "La pestaña de equipamiento tiene el equipo y los atributos.",
        "L'onglet du kit contient l'équipement et les attributs.",
        "La scheda del kit contiene equipaggiamento e attributi.",
        "Karta zestawu zawiera ekwipunek i atrybuty bohatera.", "A aba do kit tem o equipamento e os atributos.",
        "Fila trusei conține echipamentul și atributele.", "Вкладка комплекта содержит снаряжение и атрибуты.",
        "Вкладка комплекту містить спорядження й атрибути.")),
    "FirstPracticeOver_OpenHeroGearDialogButton": (True, (
        "Click here to choose the hero's gear.", "Klicke hier, um die Ausrüstung des Helden zu wählen.",
        "Haz clic aquí para elegir el equipo del héroe.", "Cliquez ici pour choisir l'équipement du héros.",
        "Fai clic qui per scegliere l'equipaggiamento dell'eroe.", "Kliknij tutaj, aby wybrać ekwipunek bohatera.",
        "Clique aqui para escolher o equipamento do herói.", "Fă clic aici ca să alegi echipamentul eroului.",
        "Нажмите здесь, чтобы выбрать снаряжение героя.", "Натисніть тут, щоб обрати спорядження героя.")),
    "FirstPracticeOver_HeroGearDialogGrid": (False, (
        "Every piece of gear you own is listed here.", "Hier steht jede Ausrüstung, die du besitzt.",
        "Aquí aparece todo el equipo que tienes.", "Tout l'équipement que vous possédez est listé ici.",
        "Qui è elencato tutto l'equipaggiamento che possiedi.", "Tutaj jest cały twój ekwipunek.",
        "Todo equipamento que você tem aparece aqui.", "Aici apare tot echipamentul pe care îl ai.",
        "Здесь перечислено всё ваше снаряжение.", "Тут перелічено все ваше спорядження.")),
    "FirstPracticeOver_GearPointsIndicator": (False, (
        "Gear costs points. This shows how many are left.", "Ausrüstung kostet Punkte. Hier siehst du, wie viele übrig sind.",
        "El equipo cuesta puntos. Aquí ves cuántos quedan.", "L'équipement coûte des points. Ceci montre ceux qui restent.",
        "L'equipaggiamento costa punti. Qui vedi quanti ne restano.",
        "Ekwipunek kosztuje punkty. Tu widać, ile zostało.", "Equipamento custa pontos. Aqui você vê quantos restam.",
        "Echipamentul costă puncte. Aici vezi câte au rămas.", "Снаряжение стоит очков. Здесь видно, сколько осталось.",
        "Спорядження коштує очок. Тут видно, скільки лишилося.")),
    "FirstPracticeOver_PlayerLevelIndicator": (False, (
        "Your level rises as you play, and with it your points.",
        "Dein Level steigt beim Spielen und mit ihm deine Punkte.",
        "Tu nivel sube al jugar, y con él tus puntos.", "Votre niveau monte en jouant, et vos points avec lui.",
        "Il tuo livello sale giocando, e con esso i tuoi punti.", "Twój poziom rośnie w trakcie gry, a z nim punkty.",
        "Seu nível sobe ao jogar, e com ele seus pontos.", "Nivelul tău crește pe măsură ce joci, și odată cu el punctele.",
        "Уровень растёт по ходу игры, а с ним и очки.", "Рівень зростає під час гри, а з ним і очки.")),
    "FirstPracticeOver_AttributePointsIndicator": (False, (
        "Attribute points left to spend on this hero.", "Attributpunkte, die du für diesen Helden ausgeben kannst.",
        "Puntos de atributo que puedes gastar en este héroe.", "Points d'attribut à dépenser pour ce héros.",
        "Punti attributo da spendere per questo eroe.", "Punkty atrybutów do wydania na tego bohatera.",
        "Pontos de atributo para gastar neste herói.", "Puncte de atribut de cheltuit pe acest erou.",
        "Очки атрибутов, которые можно потратить на героя.", "Очки атрибутів, які можна витратити на героя.")),
    "FirstPracticeOver_AttributePointPanel": (False, (
        "Spend attribute points here to shape how the hero plays.",
        "Gib hier Attributpunkte aus, um die Spielweise des Helden zu formen.",
        "Gasta aquí puntos de atributo para definir cómo juega el héroe.",
        "Dépensez ici des points d'attribut pour façonner le jeu du héros.",
        "Spendi qui i punti attributo per definire lo stile dell'eroe.",
        "Wydawaj tu punkty atrybutów, by kształtować styl gry bohatera.",
        "Gaste aqui pontos de atributo para moldar o estilo do herói.",
        "Cheltuie aici punctele de atribut ca să modelezi stilul eroului.",
        "Тратьте здесь очки атрибутов, чтобы настроить стиль героя.",
        "Витрачайте тут очки атрибутів, щоб налаштувати стиль героя.")),
    "FirstPracticeOver_NextPracticePlayButton": (True, (
        "Ready for more? Play the next practice match.", "Bereit für mehr? Spiele das nächste Übungsspiel.",
        "¿Listo para más? Juega la siguiente partida de práctica.",
        "Prêt pour la suite ? Jouez la partie d'entraînement suivante.",
        "Pronto per altro? Gioca la prossima partita di allenamento.",
        "Gotowy na więcej? Zagraj następny mecz treningowy.", "Pronto para mais? Jogue a próxima partida de treino.",
        "Gata de mai mult? Joacă următorul meci de antrenament.", "Готовы продолжить? Сыграйте следующий тренировочный матч.",
        "Готові продовжити? Зіграйте наступний тренувальний матч.")),
    "HudDuelTopBar": (False, (
        "This bar shows the duel's score.", "Diese Leiste zeigt den Stand des Duells.",
        "Esta barra muestra el marcador del duelo.", "Cette barre affiche le score du duel.",
        "Questa barra mostra il punteggio del duello.", "Ten pasek pokazuje wynik pojedynku.",
        "Esta barra mostra o placar do duelo.", "Această bară arată scorul duelului.",
        "Эта полоса показывает счёт дуэли.", "Ця смуга показує рахунок дуелі.")),
    "HudDuelTopBarVictory0": (False, (
        "Win a round to light your first mark.", "Gewinne eine Runde, um deine erste Marke zu entzünden.",
        "Gana una ronda para encender tu primera marca.", "Gagnez une manche pour allumer votre première marque.",
        "Vinci un round per accendere il primo segno.", "Wygraj rundę, aby zapalić pierwszy znak.",
        "Vença uma rodada para acender sua primeira marca.", "Câștigă o rundă ca să aprinzi primul semn.",
        "Выиграйте раунд, чтобы зажечь первую отметку.", "Виграйте раунд, щоб запалити першу позначку.")),
    "HudDuelTopBarVictory1": (False, (
        "A second win brings you one step from victory.", "Ein zweiter Sieg bringt dich einen Schritt vor den Triumph.",
        "Una segunda victoria te deja a un paso del triunfo.", "Une deuxième victoire vous met à un pas du triomphe.",
        "Una seconda vittoria ti porta a un passo dal trionfo.", "Druga wygrana zbliża cię o krok do zwycięstwa.",
        "Uma segunda vitória deixa você a um passo do triunfo.", "A doua victorie te aduce la un pas de triumf.",
        "Вторая победа приближает вас к триумфу.", "Друга перемога наближає вас до тріумфу.")),
    "HudDuelTopBarVictory2": (False, (
        "Win the third round to win the duel.", "Gewinne die dritte Runde, um das Duell zu gewinnen.",
        "Gana la tercera ronda para ganar el duelo.", "Gagnez la troisième manche pour remporter le duel.",
        "Vinci il terzo round per vincere il duello.", "Wygraj trzecią rundę, aby wygrać pojedynek.",
        "Vença a terceira rodada para vencer o duelo.", "Câștigă a treia rundă ca să câștigi duelul.",
        "Выиграйте третий раунд, чтобы выиграть дуэль.", "Виграйте третій раунд, щоб виграти дуель.")),
    "HudSiegeTopBar": (False, (
        "This bar shows how the siege stands.", "Diese Leiste zeigt den Stand der Belagerung.",
        "Esta barra muestra cómo va el asedio.", "Cette barre montre où en est le siège.",
        "Questa barra mostra come procede l'assedio.", "Ten pasek pokazuje przebieg oblężenia.",
        "Esta barra mostra como está o cerco.", "Această bară arată stadiul asediului.",
        "Эта полоса показывает ход осады.", "Ця смуга показує перебіг облоги.")),
    "HudSiegeNextQuestTimerBar": (False, (
        "When this timer runs out, the next event begins.", "Wenn dieser Zähler abläuft, beginnt das nächste Ereignis.",
        "Cuando este temporizador acabe, empieza el siguiente evento.",
        "Quand ce minuteur expire, l'événement suivant commence.",
        "Quando questo timer scade, inizia il prossimo evento.", "Gdy ten licznik dobiegnie końca, zacznie się kolejne wydarzenie.",
        "Quando este cronômetro acabar, o próximo evento começa.", "Când acest cronometru expiră, începe următorul eveniment.",
        "Когда этот таймер истечёт, начнётся следующее событие.", "Коли цей таймер спливе, почнеться наступна подія.")),
    "HudSiegeNextQuestIcon": (False, (
        "This is the next event on the map.", "Das ist das nächste Ereignis auf der Karte.",
        "Este es el siguiente evento del mapa.", "Voici le prochain événement sur la carte.",
        "Questo è il prossimo evento sulla mappa.", "To następne wydarzenie na mapie.",
        "Este é o próximo evento no mapa.", "Acesta este următorul eveniment de pe hartă.",
        "Это следующее событие на карте.", "Це наступна подія на мапі.")),
    "HudSiegeQuestFriendlyWinIndicator": (False, (
        "Events your team has won are counted here.", "Hier werden die Ereignisse gezählt, die dein Team gewonnen hat.",
        "Aquí se cuentan los eventos que ha ganado tu equipo.", "Les événements gagnés par votre équipe sont comptés ici.",
        "Qui si contano gli eventi vinti dalla tua squadra.", "Tu liczone są wydarzenia wygrane przez twoją drużynę.",
        "Aqui contam os eventos que sua equipe venceu.", "Aici se numără evenimentele câștigate de echipa ta.",
        "Здесь считаются события, выигранные вашей командой.", "Тут рахуються події, виграні вашою командою.")),
    "HudSiegeQuestEnemyWinIndicator": (False, (
        "Events the enemy has won are counted here.", "Hier werden die Ereignisse gezählt, die der Gegner gewonnen hat.",
        "Aquí se cuentan los eventos que ha ganado el enemigo.", "Les événements gagnés par l'ennemi sont comptés ici.",
        "Qui si contano gli eventi vinti dal nemico.", "Tu liczone są wydarzenia wygrane przez wroga.",
        "Aqui contam os eventos que o inimigo venceu.", "Aici se numără evenimentele câștigate de inamic.",
        "Здесь считаются события, выигранные противником.", "Тут рахуються події, виграні ворогом.")),
    "HudSiegeActiveQuestTitle": (False, (
        "The event under way and what it asks of you.", "Das laufende Ereignis und was es von dir verlangt.",
        "El evento en curso y lo que te pide.", "L'événement en cours et ce qu'il vous demande.",
        "L'evento in corso e cosa ti chiede.", "Trwające wydarzenie i to, czego od ciebie wymaga.",
        "O evento em andamento e o que ele pede.", "Evenimentul în desfășurare și ce îți cere.",
        "Текущее событие и что от вас требуется.", "Поточна подія і що від вас потрібно.")),
    "HudSiegeActiveQuestRewardIcon": (False, (
        "Win the event to earn this reward for your team.", "Gewinne das Ereignis, um diese Belohnung für dein Team zu holen.",
        "Gana el evento para conseguir esta recompensa para tu equipo.",
        "Gagnez l'événement pour obtenir cette récompense pour votre équipe.",
        "Vinci l'evento per ottenere questa ricompensa per la squadra.",
        "Wygraj wydarzenie, aby zdobyć tę nagrodę dla drużyny.", "Vença o evento para ganhar esta recompensa para a equipe.",
        "Câștigă evenimentul ca să obții această recompensă pentru echipă.",
        "Выиграйте событие, чтобы получить эту награду для команды.",
        "Виграйте подію, щоб отримати цю нагороду для команди.")),
    "HudSiegeActiveQuestTimerBar": (False, (
        "Time left for the event under way.", "Verbleibende Zeit des laufenden Ereignisses.",
        "Tiempo restante del evento en curso.", "Temps restant de l'événement en cours.",
        "Tempo rimasto per l'evento in corso.", "Czas pozostały do końca wydarzenia.",
        "Tempo restante do evento em andamento.", "Timpul rămas pentru evenimentul în desfășurare.",
        "Оставшееся время текущего события.", "Час, що лишився до кінця події.")),
    "HudSiegeActiveQuestState": (False, (
        "Which team is ahead in the event.", "Welches Team beim Ereignis vorne liegt.",
        "Qué equipo va por delante en el evento.", "L'équipe en tête de l'événement.",
        "Quale squadra è in vantaggio nell'evento.", "Która drużyna prowadzi w wydarzeniu.",
        "Qual equipe está à frente no evento.", "Ce echipă conduce în eveniment.",
        "Какая команда лидирует в событии.", "Яка команда лідирує в події.")),
    "HudSiegeQuestItemIcon": (False, (
        "You carry an event item. Bring it where the event needs it.",
        "Du trägst einen Ereignisgegenstand. Bring ihn dorthin, wo das Ereignis ihn braucht.",
        "Llevas un objeto del evento. Llévalo adonde el evento lo necesita.",
        "Vous portez un objet d'événement. Apportez-le là où l'événement le demande.",
        "Porti un oggetto dell'evento. Portalo dove l'evento lo richiede.",
        "Niesiesz przedmiot wydarzenia. Zanieś go tam, gdzie jest potrzebny.",
        "Você carrega um item do evento. Leve-o aonde o evento precisa.",
        "Porți un obiect al evenimentului. Du-l acolo unde e nevoie de el.",
        "У вас предмет события. Доставьте его, куда требуется.",
        "У вас предмет події. Доставте його, куди потрібно.")),
    "HudSiegeQuestRewardItemIcon": (False, (
        "Your reward for the event. Use it well.", "Deine Belohnung für das Ereignis. Nutze sie gut.",
        "Tu recompensa por el evento. Úsala bien.", "Votre récompense pour l'événement. Utilisez-la bien.",
        "La tua ricompensa per l'evento. Usala bene.", "Twoja nagroda za wydarzenie. Wykorzystaj ją dobrze.",
        "Sua recompensa pelo evento. Use-a bem.", "Recompensa ta pentru eveniment. Folosește-o bine.",
        "Ваша награда за событие. Используйте её с умом.", "Ваша нагорода за подію. Використайте її з розумом.")),
    "HudSiegeQuestBountyIndicator": (False, (
        "Bounties pay gold for the event's targets.", "Kopfgelder zahlen Gold für die Ziele des Ereignisses.",
        "Las recompensas pagan oro por los objetivos del evento.", "Les primes paient de l'or pour les cibles de l'événement.",
        "Le taglie pagano oro per i bersagli dell'evento.", "Nagrody za głowę płacą złotem za cele wydarzenia.",
        "As recompensas pagam ouro pelos alvos do evento.", "Recompensele plătesc aur pentru țintele evenimentului.",
        "Награды за головы платят золотом за цели события.", "Нагороди за голови платять золотом за цілі події.")),
    "HudHeroExperience": (False, (
        "Experience fills this bar. A full bar raises your hero's level.",
        "Erfahrung füllt diese Leiste. Voll steigt dein Held eine Stufe auf.",
        "La experiencia llena esta barra. Llena, tu héroe sube de nivel.",
        "L'expérience remplit cette barre. Pleine, votre héros monte de niveau.",
        "L'esperienza riempie questa barra. Piena, l'eroe sale di livello.",
        "Doświadczenie wypełnia ten pasek. Pełny podnosi poziom bohatera.",
        "A experiência enche esta barra. Cheia, seu herói sobe de nível.",
        "Experiența umple această bară. Plină, eroul crește un nivel.",
        "Опыт заполняет полосу. Полная полоса повышает уровень героя.",
        "Досвід заповнює смугу. Повна смуга підвищує рівень героя.")),
    "HudSpecialAbilities": (False, (
        "Your hero's abilities. Use their keys to cast them.", "Die Fähigkeiten deines Helden. Wirke sie mit ihren Tasten.",
        "Las habilidades de tu héroe. Úsalas con sus teclas.", "Les capacités de votre héros. Lancez-les avec leurs touches.",
        "Le abilità del tuo eroe. Usale con i loro tasti.", "Umiejętności twojego bohatera. Używaj ich klawiszami.",
        "As habilidades do seu herói. Use-as com as teclas.", "Abilitățile eroului tău. Folosește-le cu tastele lor.",
        "Способности вашего героя. Используйте их клавишами.", "Здібності вашого героя. Використовуйте їх клавішами.")),
    "HudUltimateAbility": (False, (
        "The ultimate ability: strong, with a long cooldown.", "Die ultimative Fähigkeit: stark, mit langer Abklingzeit.",
        "La habilidad definitiva: poderosa, con mucha recarga.", "La capacité ultime : puissante, avec un long temps de recharge.",
        "L'abilità suprema: potente, con una lunga ricarica.", "Umiejętność ostateczna: silna, z długim odnowieniem.",
        "A habilidade suprema: forte, com recarga longa.", "Abilitatea supremă: puternică, cu reîncărcare lungă.",
        "Ультимативная способность: сильная, с долгой перезарядкой.", "Ультимативна здібність: сильна, з довгим перезаряджанням.")),
    "HudPassiveAbility": (False, (
        "A passive ability works on its own.", "Eine passive Fähigkeit wirkt von selbst.",
        "Una habilidad pasiva funciona por sí sola.", "Une capacité passive agit d'elle-même.",
        "Un'abilità passiva funziona da sola.", "Umiejętność pasywna działa sama.",
        "Uma habilidade passiva funciona sozinha.", "O abilitate pasivă funcționează singură.",
        "Пассивная способность действует сама.", "Пасивна здібність діє сама.")),
    "HudRecall": (False, (
        "Low on health? Recall to your fortress to heal.", "Wenig Leben? Kehre zur Festung zurück, um zu heilen.",
        "¿Poca salud? Vuelve a tu fortaleza para curarte.", "Peu de vie ? Rentrez à votre forteresse pour vous soigner.",
        "Poca salute? Torna alla fortezza per curarti.", "Mało zdrowia? Wróć do fortecy, aby się uleczyć.",
        "Pouca vida? Volte à fortaleza para se curar.", "Viață puțină? Întoarce-te la fortăreață să te vindeci.",
        "Мало здоровья? Вернитесь в крепость, чтобы вылечиться.", "Мало здоров'я? Поверніться до фортеці, щоб вилікуватися.")),
    "HudGlyphAbilities": (False, (
        "Glyphs add abilities to your hero.", "Glyphen geben deinem Helden Fähigkeiten.",
        "Los glifos añaden habilidades a tu héroe.", "Les glyphes ajoutent des capacités à votre héros.",
        "I glifi aggiungono abilità al tuo eroe.", "Glify dodają bohaterowi umiejętności.",
        "Glifos dão habilidades ao seu herói.", "Glifele adaugă abilități eroului tău.",
        "Глифы дают герою способности.", "Гліфи додають герою здібностей.")),
    "HudGlyphAbilityPurchaseBasePanel": (False, (
        "You can buy a glyph. Pick one here.", "Du kannst eine Glyphe kaufen. Wähle hier eine.",
        "Puedes comprar un glifo. Elige uno aquí.", "Vous pouvez acheter un glyphe. Choisissez-en un ici.",
        "Puoi comprare un glifo. Scegline uno qui.", "Możesz kupić glif. Wybierz go tutaj.",
        "Você pode comprar um glifo. Escolha um aqui.", "Poți cumpăra o glifă. Alege una aici.",
        "Можно купить глиф. Выберите его здесь.", "Можна купити гліф. Оберіть його тут.")),
    "HudGlyphAbilityUpgradePanel": (False, (
        "You can upgrade a glyph. Choose the upgrade here.", "Du kannst eine Glyphe verbessern. Wähle hier die Verbesserung.",
        "Puedes mejorar un glifo. Elige la mejora aquí.", "Vous pouvez améliorer un glyphe. Choisissez l'amélioration ici.",
        "Puoi migliorare un glifo. Scegli il miglioramento qui.", "Możesz ulepszyć glif. Wybierz ulepszenie tutaj.",
        "Você pode melhorar um glifo. Escolha a melhoria aqui.", "Poți îmbunătăți o glifă. Alege îmbunătățirea aici.",
        "Можно улучшить глиф. Выберите улучшение здесь.", "Можна покращити гліф. Оберіть покращення тут.")),
    "HudNightIndicator": (False, (
        "Night has fallen: everyone sees less far.", "Die Nacht ist angebrochen: Alle sehen weniger weit.",
        "Ha caído la noche: todos ven menos lejos.", "La nuit est tombée : tout le monde voit moins loin.",
        "È calata la notte: tutti vedono meno lontano.", "Zapadła noc: wszyscy widzą na mniejszą odległość.",
        "A noite caiu: todos enxergam menos longe.", "S-a lăsat noaptea: toți văd mai puțin departe.",
        "Наступила ночь: все видят не так далеко.", "Настала ніч: усі бачать не так далеко.")),
    "HudDeathSummaryButton": (True, (
        "You fell. See here what defeated you.", "Du bist gefallen. Sieh hier, was dich besiegt hat.",
        "Has caído. Mira aquí qué te derrotó.", "Vous êtes tombé. Voyez ici ce qui vous a vaincu.",
        "Sei caduto. Guarda qui cosa ti ha sconfitto.", "Poległeś. Zobacz tutaj, co cię pokonało.",
        "Você caiu. Veja aqui o que o derrotou.", "Ai căzut. Vezi aici ce te-a învins.",
        "Вы пали. Посмотрите здесь, что вас победило.", "Ви впали. Подивіться тут, що вас перемогло.")),
    "HudMenuButton": (True, (
        "The menu: options, or leave the match.", "Das Menü: Optionen oder das Spiel verlassen.",
        "El menú: opciones o salir de la partida.", "Le menu : options ou quitter la partie.",
        "Il menu: opzioni o uscire dalla partita.", "Menu: opcje lub wyjście z meczu.",
        "O menu: opções ou sair da partida.", "Meniul: opțiuni sau ieșirea din meci.",
        "Меню: настройки или выход из матча.", "Меню: налаштування або вихід із матчу.")),
    "HudOpenShopButton": (True, (
        "Open the shop to spend your gold on items.", "Öffne den Laden, um dein Gold für Gegenstände auszugeben.",
        "Abre la tienda para gastar tu oro en objetos.", "Ouvrez la boutique pour dépenser votre or en objets.",
        "Apri il negozio per spendere l'oro in oggetti.", "Otwórz sklep, aby wydać złoto na przedmioty.",
        "Abra a loja para gastar seu ouro em itens.", "Deschide magazinul ca să cheltui aurul pe obiecte.",
        "Откройте лавку, чтобы потратить золото на предметы.", "Відкрийте крамницю, щоб витратити золото на предмети.")),
    "MainViewShopKeeper": (False, (
        "The shopkeeper sells items near your fortress.", "Der Händler verkauft Gegenstände bei deiner Festung.",
        "El tendero vende objetos cerca de tu fortaleza.", "Le marchand vend des objets près de votre forteresse.",
        "Il mercante vende oggetti vicino alla fortezza.", "Kupiec sprzedaje przedmioty przy twojej fortecy.",
        "O lojista vende itens perto da sua fortaleza.", "Negustorul vinde obiecte lângă fortăreața ta.",
        "Торговец продаёт предметы у вашей крепости.", "Торговець продає предмети біля вашої фортеці.")),
    "ShopWindowRecommendedItems": (False, (
        "Items recommended for your hero.", "Für deinen Helden empfohlene Gegenstände.",
        "Objetos recomendados para tu héroe.", "Objets recommandés pour votre héros.",
        "Oggetti consigliati per il tuo eroe.", "Przedmioty polecane dla twojego bohatera.",
        "Itens recomendados para seu herói.", "Obiecte recomandate pentru eroul tău.",
        "Предметы, рекомендованные вашему герою.", "Предмети, рекомендовані вашому герою.")),
    "ShopWindowRecommendedItemArrows": (False, (
        "The arrows show what each item builds into.", "Die Pfeile zeigen, wozu jeder Gegenstand ausgebaut wird.",
        "Las flechas muestran en qué se convierte cada objeto.", "Les flèches montrent en quoi chaque objet évolue.",
        "Le frecce mostrano in cosa si evolve ogni oggetto.", "Strzałki pokazują, w co rozwija się każdy przedmiot.",
        "As setas mostram no que cada item se transforma.", "Săgețile arată în ce se transformă fiecare obiect.",
        "Стрелки показывают, во что превращается предмет.", "Стрілки показують, у що перетворюється предмет.")),
    "ShopWindowInventory": (False, (
        "Your inventory: the items your hero carries.", "Dein Inventar: die Gegenstände, die dein Held trägt.",
        "Tu inventario: los objetos que lleva tu héroe.", "Votre inventaire : les objets que porte votre héros.",
        "Il tuo inventario: gli oggetti del tuo eroe.", "Twój ekwipunek: przedmioty, które nosi bohater.",
        "Seu inventário: os itens que seu herói carrega.", "Inventarul tău: obiectele pe care le poartă eroul.",
        "Ваш инвентарь: предметы, которые несёт герой.", "Ваш інвентар: предмети, які несе герой.")),
    "ShopWindowInventoryDragAndDrop": (False, (
        "Drag items to rearrange them.", "Ziehe Gegenstände, um sie umzuordnen.",
        "Arrastra los objetos para reordenarlos.", "Faites glisser les objets pour les réorganiser.",
        "Trascina gli oggetti per riordinarli.", "Przeciągaj przedmioty, aby je przestawić.",
        "Arraste os itens para reorganizá-los.", "Trage obiectele ca să le rearanjezi.",
        "Перетаскивайте предметы, чтобы переставить их.", "Перетягуйте предмети, щоб переставити їх.")),
    "ShopWindowSellButton": (True, (
        "Sell the selected item for part of its price.", "Verkaufe den gewählten Gegenstand für einen Teil des Preises.",
        "Vende el objeto elegido por parte de su precio.", "Vendez l'objet choisi pour une partie de son prix.",
        "Vendi l'oggetto scelto per parte del suo prezzo.", "Sprzedaj wybrany przedmiot za część ceny.",
        "Venda o item escolhido por parte do preço.", "Vinde obiectul ales pentru o parte din preț.",
        "Продайте выбранный предмет за часть цены.", "Продайте обраний предмет за частину ціни.")),
    "ShopWindowBuyButton": (True, (
        "Buy the selected item.", "Kaufe den gewählten Gegenstand.", "Compra el objeto elegido.",
        "Achetez l'objet choisi.", "Compra l'oggetto scelto.", "Kup wybrany przedmiot.", "Compre o item escolhido.",
        "Cumpără obiectul ales.", "Купите выбранный предмет.", "Купіть обраний предмет.")),
    "ShopWindowGold": (False, (
        "Your gold. Earn more by defeating enemies.", "Dein Gold. Besiege Gegner, um mehr zu verdienen.",
        "Tu oro. Gana más derrotando enemigos.", "Votre or. Gagnez-en plus en battant des ennemis.",
        "Il tuo oro. Guadagnane altro sconfiggendo nemici.", "Twoje złoto. Zdobywaj więcej, pokonując wrogów.",
        "Seu ouro. Ganhe mais derrotando inimigos.", "Aurul tău. Câștigă mai mult învingând inamici.",
        "Ваше золото. Побеждайте врагов, чтобы заработать больше.", "Ваше золото. Перемагайте ворогів, щоб заробити більше.")),
    "ShopWindowFutureUpgrades": (False, (
        "What the selected item can become.", "Was aus dem gewählten Gegenstand werden kann.",
        "En qué puede convertirse el objeto elegido.", "Ce que l'objet choisi peut devenir.",
        "Cosa può diventare l'oggetto scelto.", "Czym może stać się wybrany przedmiot.",
        "No que o item escolhido pode se tornar.", "Ce poate deveni obiectul ales.",
        "Во что может превратиться выбранный предмет.", "На що може перетворитися обраний предмет.")),
    "ShopWindowUpgradeTree": (False, (
        "The items that make up the selected one.", "Die Gegenstände, aus denen der gewählte besteht.",
        "Los objetos que forman el elegido.", "Les objets qui composent celui choisi.",
        "Gli oggetti che compongono quello scelto.", "Przedmioty, z których składa się wybrany.",
        "Os itens que compõem o escolhido.", "Obiectele din care e alcătuit cel ales.",
        "Предметы, из которых состоит выбранный.", "Предмети, з яких складається обраний.")),
    "ShopWindowItemList": (False, (
        "Every item of the chosen category.", "Alle Gegenstände der gewählten Kategorie.",
        "Todos los objetos de la categoría elegida.", "Tous les objets de la catégorie choisie.",
        "Tutti gli oggetti della categoria scelta.", "Wszystkie przedmioty wybranej kategorii.",
        "Todos os itens da categoria escolhida.", "Toate obiectele categoriei alese.",
        "Все предметы выбранной категории.", "Усі предмети обраної категорії.")),
    "ShopWindowItemSearchBox": (False, (
        "Type here to find an item by name.", "Tippe hier, um einen Gegenstand nach Namen zu finden.",
        "Escribe aquí para buscar un objeto por nombre.", "Tapez ici pour trouver un objet par son nom.",
        "Scrivi qui per trovare un oggetto per nome.", "Wpisz tutaj, aby znaleźć przedmiot po nazwie.",
        "Digite aqui para achar um item pelo nome.", "Scrie aici ca să găsești un obiect după nume.",
        "Введите здесь название предмета для поиска.", "Введіть тут назву предмета для пошуку.")),
    "ShopWindowCategoriesPanel": (False, (
        "Browse the shop by category.", "Durchsuche den Laden nach Kategorien.", "Explora la tienda por categorías.",
        "Parcourez la boutique par catégorie.", "Sfoglia il negozio per categoria.", "Przeglądaj sklep według kategorii.",
        "Navegue pela loja por categoria.", "Răsfoiește magazinul pe categorii.", "Просматривайте лавку по категориям.",
        "Переглядайте крамницю за категоріями.")),
    "ShopWindowUndoButton": (True, (
        "Changed your mind? Undo the last purchase here.", "Umentschieden? Mache hier den letzten Kauf rückgängig.",
        "¿Cambiaste de idea? Deshaz aquí la última compra.", "Changé d'avis ? Annulez ici le dernier achat.",
        "Ci hai ripensato? Annulla qui l'ultimo acquisto.", "Zmiana zdania? Cofnij tutaj ostatni zakup.",
        "Mudou de ideia? Desfaça aqui a última compra.", "Te-ai răzgândit? Anulează aici ultima cumpărătură.",
        "Передумали? Отмените здесь последнюю покупку.", "Передумали? Скасуйте тут останню покупку.")),
    "GameOverRewardPoints": (False, (
        "The points this match earned you.", "Die Punkte, die dir dieses Spiel eingebracht hat.",
        "Los puntos que te ha dado esta partida.", "Les points que cette partie vous a rapportés.",
        "I punti guadagnati in questa partita.", "Punkty zdobyte w tym meczu.",
        "Os pontos que esta partida rendeu.", "Punctele câștigate în acest meci.",
        "Очки, заработанные в этом матче.", "Очки, здобуті в цьому матчі.")),
    "GameOverRewardItem": (False, (
        "A reward for this match. Find it in your assets.", "Eine Belohnung für dieses Spiel. Du findest sie in deinen Besitztümern.",
        "Una recompensa por esta partida. Está en tus bienes.", "Une récompense pour cette partie. Retrouvez-la dans vos biens.",
        "Una ricompensa per questa partita. La trovi nei tuoi beni.", "Nagroda za ten mecz. Znajdziesz ją w zasobach.",
        "Uma recompensa por esta partida. Veja em seus bens.", "O recompensă pentru acest meci. O găsești în bunurile tale.",
        "Награда за матч. Найдите её в имуществе.", "Нагорода за матч. Знайдіть її в майні.")),
    "TwitchLoginButton": (True, (
        "Log in to your streaming account here.", "Melde dich hier bei deinem Streaming-Konto an.",
        "Inicia sesión aquí en tu cuenta de streaming.", "Connectez-vous ici à votre compte de streaming.",
        "Accedi qui al tuo account di streaming.", "Zaloguj się tutaj na konto streamingowe.",
        "Entre aqui na sua conta de streaming.", "Conectează-te aici la contul de streaming.",
        "Войдите здесь в аккаунт трансляций.", "Увійдіть тут в обліковий запис трансляцій.")),
    "MatchMaking_MatchSearchGrid": (False, (
        "Your match searches. The service finds games for each.", "Deine Spielsuchen. Der Dienst findet für jede Spiele.",
        "Tus búsquedas de partida. El servicio busca partidas para cada una.",
        "Vos recherches de partie. Le service trouve des parties pour chacune.",
        "Le tue ricerche di partita. Il servizio trova partite per ciascuna.",
        "Twoje wyszukiwania meczów. Usługa znajduje gry dla każdego.",
        "Suas buscas de partida. O serviço encontra jogos para cada uma.",
        "Căutările tale de meci. Serviciul găsește jocuri pentru fiecare.",
        "Ваши поиски матча. Служба подбирает игры для каждого.", "Ваші пошуки матчу. Служба підбирає ігри для кожного.")),
    "MatchMaking_AddMatchSearchButton": (True, (
        "Add a match search.", "Füge eine Spielsuche hinzu.", "Añade una búsqueda de partida.",
        "Ajoutez une recherche de partie.", "Aggiungi una ricerca di partita.", "Dodaj wyszukiwanie meczu.",
        "Adicione uma busca de partida.", "Adaugă o căutare de meci.", "Добавьте поиск матча.", "Додайте пошук матчу.")),
    "MatchMaking_MatchSearchDialog_RankedButton": (True, (
        "Ranked matches count toward your rank.", "Gewertete Spiele zählen für deinen Rang.",
        "Las partidas clasificatorias cuentan para tu rango.", "Les parties classées comptent pour votre rang.",
        "Le partite classificate contano per il tuo grado.", "Mecze rankingowe liczą się do twojej rangi.",
        "Partidas ranqueadas contam para seu ranque.", "Meciurile clasate contează pentru rangul tău.",
        "Рейтинговые матчи влияют на ваш ранг.", "Рейтингові матчі впливають на ваш ранг.")),
    "MatchMaking_MatchSearchDialog_UnrankedButton": (True, (
        "Unranked matches are for practice and fun.", "Ungewertete Spiele sind zum Üben und zum Spaß.",
        "Las partidas sin clasificar son para practicar y divertirse.",
        "Les parties non classées servent à s'entraîner et à s'amuser.",
        "Le partite non classificate sono per allenarsi e divertirsi.",
        "Mecze nierankingowe służą do treningu i zabawy.", "Partidas sem ranque são para treinar e se divertir.",
        "Meciurile neclasate sunt pentru antrenament și distracție.",
        "Нерейтинговые матчи для тренировки и удовольствия.", "Нерейтингові матчі для тренування й задоволення.")),
    "MatchMaking_MatchSearchDialog_ScrimmageButton": (True, (
        "A scrimmage pits your party against another.", "Ein Übungskampf lässt deine Gruppe gegen eine andere antreten.",
        "Un amistoso enfrenta a tu grupo con otro.", "Une rencontre amicale oppose votre groupe à un autre.",
        "Un'amichevole mette il tuo gruppo contro un altro.", "Sparing stawia twoją drużynę przeciw innej.",
        "Um amistoso coloca seu grupo contra outro.", "Un meci amical îți pune grupul contra altuia.",
        "Товарищеский матч сводит вашу группу с другой.", "Товариський матч зводить вашу групу з іншою.")),
    "MatchMaking_MatchSearchDialog_CooperativeButton": (True, (
        "Cooperative: your team against computer players.", "Kooperativ: dein Team gegen Computerspieler.",
        "Cooperativo: tu equipo contra jugadores de la computadora.",
        "Coopératif : votre équipe contre des joueurs contrôlés par l'ordinateur.",
        "Cooperativa: la tua squadra contro giocatori del computer.", "Kooperacja: twoja drużyna przeciw komputerowi.",
        "Cooperativo: sua equipe contra jogadores do computador.", "Cooperativ: echipa ta contra jucătorilor calculatorului.",
        "Совместный: ваша команда против компьютерных игроков.", "Спільний: ваша команда проти комп'ютерних гравців.")),
    "MatchMaking_RemoveMatchSearchButton": (True, (
        "Remove this match search.", "Entferne diese Spielsuche.", "Elimina esta búsqueda de partida.",
        "Supprimez cette recherche de partie.", "Rimuovi questa ricerca di partita.", "Usuń to wyszukiwanie meczu.",
        "Remova esta busca de partida.", "Elimină această căutare de meci.", "Удалите этот поиск матча.",
        "Видаліть цей пошук матчу.")),
    "MatchMaking_EditMatchSearch": (True, (
        "Change the settings of this match search.", "Ändere die Einstellungen dieser Spielsuche.",
        "Cambia los ajustes de esta búsqueda de partida.", "Modifiez les réglages de cette recherche de partie.",
        "Modifica le impostazioni di questa ricerca.", "Zmień ustawienia tego wyszukiwania meczu.",
        "Altere as opções desta busca de partida.", "Schimbă setările acestei căutări de meci.",
        "Измените параметры этого поиска матча.", "Змініть параметри цього пошуку матчу.")),
    "MatchMaking_MatchSearchPageButtons": (False, (
        "Switch between your match searches here.", "Wechsle hier zwischen deinen Spielsuchen.",
        "Cambia aquí entre tus búsquedas de partida.", "Passez ici d'une recherche de partie à l'autre.",
        "Passa qui da una ricerca di partita all'altra.", "Przełączaj tutaj między wyszukiwaniami meczów.",
        "Alterne aqui entre suas buscas de partida.", "Comută aici între căutările tale de meci.",
        "Переключайтесь здесь между поисками матча.", "Перемикайтеся тут між пошуками матчу.")),
    "MatchMaking_RegionsPanel": (False, (
        "Choose the regions to play in. Nearer ones play smoother.",
        "Wähle die Regionen zum Spielen. Nähere laufen flüssiger.",
        "Elige las regiones donde jugar. Las cercanas van más fluidas.",
        "Choisissez les régions où jouer. Les plus proches sont plus fluides.",
        "Scegli le regioni in cui giocare. Le più vicine sono più fluide.",
        "Wybierz regiony gry. Bliższe działają płynniej.", "Escolha as regiões para jogar. As mais próximas rodam melhor.",
        "Alege regiunile în care joci. Cele apropiate merg mai fluent.",
        "Выберите регионы для игры. Ближние работают плавнее.", "Оберіть регіони для гри. Ближчі працюють плавніше.")),
    "MatchMaking_StartMatchSearchButton": (True, (
        "All set? Start searching for a match.", "Alles bereit? Starte die Spielsuche.",
        "¿Todo listo? Empieza a buscar partida.", "Tout est prêt ? Lancez la recherche de partie.",
        "Tutto pronto? Avvia la ricerca di una partita.", "Wszystko gotowe? Rozpocznij szukanie meczu.",
        "Tudo pronto? Comece a buscar uma partida.", "Totul e gata? Începe căutarea unui meci.",
        "Всё готово? Начните поиск матча.", "Усе готово? Почніть пошук матчу.")),
}

# The tips' brushes, stretched over the highlighted control and the text, each a 32 x 32 texture of
# make-textures.py cut into nine slices, so that the outline stays thin and the middle shows
# through; and the arrows, which bob over the frames of their sheets.
UI_TIP_BRUSHES = {"UiTips_Outline": "uitips_outline", "UiTips_TextUnderlay": "uitips_underlay"}
UI_TIP_BRUSH_MARGIN = 8
UI_TIP_ARROWS = {"Top": ("UiTips_ArrowDown", "uitips_arrow_down"), "Bottom": ("UiTips_ArrowUp", "uitips_arrow_up")}
UI_TIP_ARROW_FRAMES_PER_SECOND = 12
UI_TIP_ARROW_LOOPS = 6
UI_TIP_FILL = "b0000000"
UI_TIP_FADE_IN_SOUND = "ui_confirm"
UI_TIP_FADE_OUT_SOUND = "ui_click"


def ui_tip_text_id(tip):
    return "UiTip_" + tip


def ui_tip_render_data(s, label, outline_grow):
    """The looks of one kind of tip: the outline outline_grow pixels outside the highlight, the arrow
    above it pointing down (Top) or below it pointing up (Bottom), and the text on its underlay,
    centred on the screen unless it would cover the control."""
    with s.block(label):
        s("highlightOutlineMargins", "%d, %d, %d, %d" % ((-outline_grow,) * 4))
        s.name("highlightOutlineBrush", "UiTips_Outline")
        with s.block("arrows"):
            for side, anchors, margins in (("Top", (0, 1, 0, 0), (0, -52, 0, 0)),
                                           ("Bottom", (0, 0, 0, 1), (0, 0, 0, -52))):
                with s.block(side):
                    layout(s, "layout", anchors, margins, (48, 48))
                    s.name("animation", UI_TIP_ARROWS[side][0])
                    s("animationLoopCount", UI_TIP_ARROW_LOOPS)
        s.name("textUnderlay", "UiTips_TextUnderlay")
        layout(s, "textUnderlayLayout", (0, 0, 0, 0), (0, 0, 0, 0), (420, 120))
        filled(s, "textLayout", (16, 12, 16, 12))
        font(s, "textFont")
        # A tip's text is a sentence or two: it wraps inside its underlay.
        wrap = max(i for i, line in enumerate(s.lines) if line.strip().startswith("multiLine "))
        s.lines[wrap] = s.lines[wrap].replace('"Disabled"', '"EnabledWithWordWrap"')


def ui_tips_window(s):
    """The tip window: the dimming, the fades with their sounds, the looks of clickable tips (a
    wider outline, so that the control's own edge stays free to click) and of the others, then every
    tip under its name, its answered area used as it stands."""
    s("fillColor", UI_TIP_FILL)
    s("fadeInDuration", "0.25")
    s("fadeOutDuration", "0.2")
    s.name("fadeInSound", UI_TIP_FADE_IN_SOUND)
    s.name("fadeOutSound", UI_TIP_FADE_OUT_SOUND)
    ui_tip_render_data(s, "clickableRenderData", 6)
    ui_tip_render_data(s, "notClickableRenderData", 4)
    with s.block("tipDefs"):
        for tip, (is_clickable, _texts) in UI_TIPS.items():
            with s.block(tip):
                s("isClickable", "true" if is_clickable else "false")
                s("adjustMargins", "0, 0, 0, 0")
                s.name("text", ui_tip_text_id(tip))


def ui_tip_brush_file():
    lines = ["\ufeffTXT", "versionNumber 0", 'texturePool "BrushMainView"', "brushCount %d" % len(UI_TIP_BRUSHES)]
    for name, texture in UI_TIP_BRUSHES.items():
        lines += ["brush", '\tid "%s"' % name, "\tpreLoad false", "\thasStretchMargins true", "\tstretchMargins"]
        lines += ["\t\t%s %d" % (side, UI_TIP_BRUSH_MARGIN) for side in ("left", "right", "top", "bottom")]
        lines += ['\tstates "AllShared"', "\tsharedState", '\t\ttextureName "%s"' % texture,
                  "\t\tpixelBox 0, 0, 32, 32"]
    return ("\r\n".join(lines) + "\r\n").encode("utf-8")


def write_ui_tip_data(data):
    """The tips' brushes and arrow animations, listed in their manifests, and their texts in every
    string table."""
    assert list(UI_TIPS) == ui_tip_names(), "UI_TIPS must list every UiTipType in order"
    for values in UI_TIPS.values():
        assert len(values[1]) == len(LANGUAGES) and all('"' not in text for text in values[1]), values[1][0]
    brush_manifest = os.path.join(data, "Brush", "_BrushManifest.brushManifest")
    write(os.path.join(data, "Brush", "UiTips.brush"), ui_tip_brush_file())
    write(brush_manifest, user_interface.manifest(user_interface.with_manifest_item(brush_manifest, "UiTips")))
    animation_folder = os.path.join(data, "BrushAnimation")
    animation_manifest = os.path.join(animation_folder, "_BrushAnimationManifest.brushAnimationManifest")
    for animation, sheet in UI_TIP_ARROWS.values():
        write(os.path.join(animation_folder, animation + ".brushAnimation"),
              textures.alert_animation(sheet, UI_TIP_ARROW_FRAMES_PER_SECOND).encode("utf-8"))
        items = user_interface.with_manifest_item(animation_manifest, animation)
        write(animation_manifest, user_interface.manifest(items))
    for index, language in enumerate(LANGUAGES):
        unit_ui.write_strings(os.path.join(data, "String", language + ".string"),
                              {ui_tip_text_id(tip): texts[index] for tip, (_, texts) in UI_TIPS.items()})


def ui_tip_names():
    """The tips of the enumeration, in order, read from its header so that the two cannot drift apart."""
    with open(os.path.join(HERE, "..", "Game", "Window", "UiTips", "UiTipEnums.h"), encoding="utf-8") as file:
        text = file.read()
    return re.findall(r"VALUE\((\w+)\)", text[:text.index("DEFINE_LISTED_ENUM(UiTipType")])


# --- The info card ("GameInfoCard") -------------------------------------------------------------

# The card's own brush set, cells of the user interface's palette: each name picks its colour there
# (make-user-interface.py's colour words), so the set needs no image of its own.
INFO_CARD_BRUSH_SET = "GameInfoCard"
INFO_CARD_UNDERLAY = "InfoCard_Underlay"
INFO_CARD_DIVIDER = "InfoCard_Divider_Stat"
INFO_CARD_RANGE_SEPARATOR = "InfoCard_RangeSeparator_Stat"
INFO_CARD_GOLD_ICON = "InfoCard_Gold_Glow"
# The icon of each ratio kind (WorldActionValueRatioType, in order), a palette cell of the colour
# its name picks, with the card colour of its amount.
RATIO_KINDS = [
    ("UnitExperienceLevel", "InfoCard_Ratio_Level_Stat", "Info"),
    ("TotalAttackPower", "InfoCard_Ratio_AttackPower_Warning", "PhysicalDamage"),
    ("BonusAttackPower", "InfoCard_Ratio_BonusAttackPower_Warning", "PhysicalDamage"),
    ("TotalSpecialPower", "InfoCard_Ratio_SpecialPower_MagicShield", "MagicDamage"),
    ("BonusSpecialPower", "InfoCard_Ratio_BonusSpecialPower_MagicShield", "MagicDamage"),
    ("TotalMaxMana", "InfoCard_Ratio_MaxMana", "Mana"),
    ("BonusMaxMana", "InfoCard_Ratio_BonusMaxMana", "Mana"),
    ("TotalMaxHealth", "InfoCard_Ratio_MaxHealth_Active", "Health"),
    ("BonusMaxHealth", "InfoCard_Ratio_BonusMaxHealth_Active", "Health"),
    ("TotalPhysicalArmor", "InfoCard_Ratio_PhysicalArmor_Shield", "Info"),
    ("BonusPhysicalArmor", "InfoCard_Ratio_BonusPhysicalArmor_Shield", "Info"),
    ("TotalMagicArmor", "InfoCard_Ratio_MagicArmor_Progress", "Info"),
    ("BonusMagicArmor", "InfoCard_Ratio_BonusMagicArmor_Progress", "Info"),
]
INFO_CARD_BRUSHES = [INFO_CARD_UNDERLAY, INFO_CARD_DIVIDER, INFO_CARD_RANGE_SEPARATOR, INFO_CARD_GOLD_ICON] + [
    icon for _, icon, _ in RATIO_KINDS]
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
STATISTIC_TOTAL_LABEL = "InfoCard_Statistic_Total"

# The card's own texts by id, in the order of LANGUAGES.
INFO_CARD_TEXTS = {
    LABEL_FORMAT: ("{0}:",) * 10,
    PRIMARY_MAPPING_LABEL: ("Key", "Taste", "Tecla", "Touche", "Tasto", "Klawisz", "Tecla", "Tastă", "Клавиша",
                            "Клавіша"),
    SECONDARY_MAPPING_LABEL: ("Second key", "Zweite Taste", "Segunda tecla", "Seconde touche", "Secondo tasto",
                              "Drugi klawisz", "Segunda tecla", "A doua tastă", "Вторая клавиша", "Друга клавіша"),
    URL_LABEL: ("Link", "Link", "Enlace", "Lien", "Collegamento", "Link", "Link", "Link", "Ссылка", "Посилання"),
    STATISTIC_TOTAL_LABEL: ("Total", "Gesamt", "Total", "Total", "Totale", "Łącznie", "Total", "Total", "Всего",
                            "Усього"),
    ACTION_DISABLED: ("Not available right now", "Gerade nicht verfügbar", "No disponible ahora mismo",
                      "Indisponible pour le moment", "Non disponibile al momento", "Teraz niedostępne",
                      "Indisponível no momento", "Indisponibil acum", "Сейчас недоступно", "Зараз недоступно"),
}

# The names of the ratio kinds, in the order of RATIO_KINDS and of LANGUAGES.
RATIO_NAMES = [
    ("level", "Stufe", "nivel", "niveau", "livello", "poziom", "nível", "nivel", "уровень", "рівень"),
    ("attack power", "Angriffskraft", "poder de ataque", "puissance d'attaque", "potenza d'attacco", "siła ataku",
     "poder de ataque", "putere de atac", "сила атаки", "сила атаки"),
    ("bonus attack power", "zusätzliche Angriffskraft", "poder de ataque adicional", "puissance d'attaque bonus",
     "potenza d'attacco bonus", "dodatkowa siła ataku", "poder de ataque adicional", "putere de atac bonus",
     "доп. сила атаки", "дод. сила атаки"),
    ("special power", "Spezialkraft", "poder especial", "puissance spéciale", "potenza speciale", "siła specjalna",
     "poder especial", "putere specială", "особая сила", "особлива сила"),
    ("bonus special power", "zusätzliche Spezialkraft", "poder especial adicional", "puissance spéciale bonus",
     "potenza speciale bonus", "dodatkowa siła specjalna", "poder especial adicional", "putere specială bonus",
     "доп. особая сила", "дод. особлива сила"),
    ("maximum mana", "maximales Mana", "maná máximo", "mana maximum", "mana massimo", "maksymalna mana",
     "mana máximo", "mana maximă", "макс. мана", "макс. мана"),
    ("bonus maximum mana", "zusätzliches maximales Mana", "maná máximo adicional", "mana maximum bonus",
     "mana massimo bonus", "dodatkowa maksymalna mana", "mana máximo adicional", "mana maximă bonus",
     "доп. макс. мана", "дод. макс. мана"),
    ("maximum health", "maximale Gesundheit", "salud máxima", "santé maximum", "salute massima",
     "maksymalne zdrowie", "vida máxima", "viață maximă", "макс. здоровье", "макс. здоров'я"),
    ("bonus maximum health", "zusätzliche maximale Gesundheit", "salud máxima adicional", "santé maximum bonus",
     "salute massima bonus", "dodatkowe maksymalne zdrowie", "vida máxima adicional", "viață maximă bonus",
     "доп. макс. здоровье", "дод. макс. здоров'я"),
    ("armour", "Rüstung", "armadura", "armure", "armatura", "pancerz", "armadura", "armură", "броня", "броня"),
    ("bonus armour", "zusätzliche Rüstung", "armadura adicional", "armure bonus", "armatura bonus",
     "dodatkowy pancerz", "armadura adicional", "armură bonus", "доп. броня", "дод. броня"),
    ("magic armour", "Magierüstung", "armadura mágica", "armure magique", "armatura magica", "pancerz magiczny",
     "armadura mágica", "armură magică", "магическая броня", "магічна броня"),
    ("bonus magic armour", "zusätzliche Magierüstung", "armadura mágica adicional", "armure magique bonus",
     "armatura magica bonus", "dodatkowy pancerz magiczny", "armadura mágica adicional", "armură magică bonus",
     "доп. магическая броня", "дод. магічна броня"),
]

# The texts of the ability, item, buff, unit and value-line parts of the card, by key of their
# record, in the order of LANGUAGES.
SUBJECT_TEXTS = {
    "RawRatioSeparator": (" of ", " von ", " de ", " de ", " di ", " z ", " de ", " din ", " от ", " від "),
    "Cooldown": ("Cooldown", "Abklingzeit", "Enfriamiento", "Recharge", "Ricarica", "Odnowienie", "Recarga",
                 "Reîncărcare", "Перезарядка", "Перезаряджання"),
    "NoLevel": ("Not learned yet", "Noch nicht erlernt", "Aún no aprendida", "Pas encore apprise",
                "Non ancora appresa", "Jeszcze nie poznana", "Ainda não aprendida", "Încă neînvățată",
                "Ещё не изучено", "Ще не вивчено"),
    "TotalDamage": ("Damage dealt", "Verursachter Schaden", "Daño infligido", "Dégâts infligés", "Danni inflitti",
                    "Zadane obrażenia", "Dano causado", "Daune provocate", "Нанесённый урон", "Завдана шкода"),
    "Damage_Physical": ("Physical", "Physisch", "Físico", "Physiques", "Fisici", "Fizyczne", "Físico", "Fizice",
                        "Физический", "Фізична"),
    "Damage_Magic": ("Magic", "Magisch", "Mágico", "Magiques", "Magici", "Magiczne", "Mágico", "Magice",
                     "Магический", "Магічна"),
    "Damage_Pure": ("Pure", "Rein", "Puro", "Purs", "Puri", "Czyste", "Puro", "Pure", "Чистый", "Чиста"),
    "Damage_SelfInflicted": ("Self-inflicted", "Selbst zugefügt", "Autoinfligido", "Auto-infligés",
                             "Autoinflitti", "Zadane sobie", "Autoinfligido", "Autoprovocate", "По себе",
                             "По собі"),
    "Resource_Mana": ("Mana", "Mana", "Maná", "Mana", "Mana", "Mana", "Mana", "Mana", "Мана", "Мана"),
    "Resource_Health": ("Health", "Gesundheit", "Salud", "Santé", "Salute", "Zdrowie", "Vida", "Viață",
                        "Здоровье", "Здоров'я"),
    "Resource_Rage": ("Rage", "Wut", "Furia", "Rage", "Furia", "Furia", "Fúria", "Furie", "Ярость", "Лють"),
    "Resource_Energy": ("Energy", "Energie", "Energía", "Énergie", "Energia", "Energia", "Energia", "Energie",
                        "Энергия", "Енергія"),
    "StackLimit": ("Stack limit", "Stapelgrenze", "Límite de acumulación", "Limite de cumul", "Limite di accumulo",
                   "Limit stosu", "Limite de acúmulo", "Limită de stivă", "Предел стопки", "Межа стосу"),
    "PurchasePrice": ("Price", "Preis", "Precio", "Prix", "Prezzo", "Cena", "Preço", "Preț", "Цена", "Ціна"),
    "SellPrice": ("Sells for", "Verkaufswert", "Se vende por", "Se revend", "Si vende a", "Sprzedaż za",
                  "Vende por", "Se vinde cu", "Продаётся за", "Продається за"),
    "GlyphDisabled": ("Disabled", "Deaktiviert", "Desactivado", "Désactivé", "Disattivato", "Wyłączony",
                      "Desativado", "Dezactivat", "Отключено", "Вимкнено"),
    "Consumable": ("Consumable", "Verbrauchbar", "Consumible", "Consommable", "Consumabile", "Jednorazowy",
                   "Consumível", "Consumabil", "Расходуемый", "Витратний"),
    "Stackable": ("Stackable", "Stapelbar", "Acumulable", "Cumulable", "Accumulabile", "Stosowalny", "Acumulável",
                  "Stivuibil", "Складывается", "Складається"),
    "CanManuallyDrop": ("Can be dropped", "Kann abgelegt werden", "Se puede soltar", "Peut être lâché",
                        "Si può lasciare", "Można upuścić", "Pode ser largado", "Poate fi lăsat",
                        "Можно выбросить", "Можна викинути"),
    "ExclusivityFormat": ("Unique: {0}", "Einzigartig: {0}", "Único: {0}", "Unique : {0}", "Unico: {0}",
                          "Unikalny: {0}", "Único: {0}", "Unic: {0}", "Уникальное: {0}", "Унікальне: {0}"),
    "Exclusivity_Boots": ("boots", "Stiefel", "botas", "bottes", "stivali", "buty", "botas", "cizme", "сапоги",
                          "чоботи"),
    "Exclusivity_AttackDamageBlock": ("attack block", "Angriffsabwehr", "bloqueo de ataques", "blocage d'attaque",
                                      "blocco degli attacchi", "blok ataków", "bloqueio de ataques",
                                      "blocarea atacurilor", "блок атак", "блок атак"),
    "Exclusivity_OnStruckSlow": ("slow when struck", "Verlangsamung bei Treffer", "ralentizar al recibir golpes",
                                 "ralentissement à l'impact", "rallentamento se colpito", "spowolnienie po trafieniu",
                                 "lentidão ao ser atingido", "încetinire la lovire", "замедление при ударе",
                                 "сповільнення при ударі"),
    "Exclusivity_AntiCrowdControl": ("crowd control cleanse", "Kontrollbefreiung", "purga de control",
                                     "purge de contrôle", "purificazione dal controllo", "oczyszczenie z kontroli",
                                     "purificação de controle", "curățare de control", "снятие контроля",
                                     "зняття контролю"),
    "Exclusivity_MagicDamageShield": ("magic shield", "Magieschild", "escudo mágico", "bouclier magique",
                                      "scudo magico", "tarcza magiczna", "escudo mágico", "scut magic",
                                      "магический щит", "магічний щит"),
    "Exclusivity_HungeringBlade": ("hungering blade", "Hungerklinge", "hoja hambrienta", "lame affamée",
                                   "lama affamata", "głodne ostrze", "lâmina faminta", "lama flămândă",
                                   "голодный клинок", "голодний клинок"),
    "Exclusivity_SoulCatcher": ("soul catcher", "Seelenfänger", "atrapaalmas", "attrape-âme", "cattura anime",
                                "łapacz dusz", "apanhador de almas", "prinzător de suflete", "ловец душ",
                                "ловець душ"),
    "Exclusivity_Jungle": ("jungle", "Dschungel", "jungla", "jungle", "giungla", "dżungla", "selva", "junglă",
                           "лес", "ліс"),
    "GlyphType": ("Glyph type", "Glyphenart", "Tipo de glifo", "Type de glyphe", "Tipo di glifo", "Rodzaj glifu",
                  "Tipo de glifo", "Tip de glifă", "Тип глифа", "Тип гліфа"),
    "Glyph_Offense": ("Offense", "Angriff", "Ataque", "Attaque", "Attacco", "Atak", "Ataque", "Atac", "Атака",
                      "Атака"),
    "Glyph_Defense": ("Defense", "Verteidigung", "Defensa", "Défense", "Difesa", "Obrona", "Defesa", "Apărare",
                      "Защита", "Захист"),
    "Glyph_Mobility": ("Mobility", "Beweglichkeit", "Movilidad", "Mobilité", "Mobilità", "Mobilność",
                       "Mobilidade", "Mobilitate", "Мобильность", "Мобільність"),
    "Glyph_StrategicMobility": ("Map mobility", "Kartenbeweglichkeit", "Movilidad en el mapa", "Mobilité sur la carte",
                                "Mobilità sulla mappa", "Mobilność na mapie", "Mobilidade no mapa",
                                "Mobilitate pe hartă", "Мобильность по карте", "Мобільність мапою"),
    "Glyph_StrategicVision": ("Vision", "Sicht", "Visión", "Vision", "Visione", "Widzenie", "Visão", "Vedere",
                              "Обзор", "Огляд"),
    "Glyph_Jungle": ("Jungle", "Dschungel", "Jungla", "Jungle", "Giungla", "Dżungla", "Selva", "Junglă", "Лес",
                     "Ліс"),
    "Duration": ("Time left", "Restzeit", "Tiempo restante", "Temps restant", "Tempo rimasto", "Pozostały czas",
                 "Tempo restante", "Timp rămas", "Осталось", "Залишилося"),
    "Source": ("From", "Von", "De", "De", "Da", "Od", "De", "De la", "От", "Від"),
    "Trait_Positive": ("Helpful", "Hilfreich", "Beneficioso", "Bénéfique", "Benefico", "Korzystny", "Benéfico",
                       "Benefic", "Полезный", "Корисний"),
    "Trait_Negative": ("Harmful", "Schädlich", "Perjudicial", "Néfaste", "Dannoso", "Szkodliwy", "Prejudicial",
                       "Dăunător", "Вредный", "Шкідливий"),
    "Trait_Snare": ("Snare", "Fessel", "Atadura", "Entrave", "Intrappolamento", "Unieruchomienie", "Enredo",
                    "Imobilizare", "Обездвиживание", "Знерухомлення"),
    "Trait_UnitBasedSlow": ("Slow", "Verlangsamung", "Ralentización", "Ralentissement", "Rallentamento",
                            "Spowolnienie", "Lentidão", "Încetinire", "Замедление", "Сповільнення"),
    "Trait_AreaBasedSlow": ("Slowing ground", "Verlangsamender Boden", "Suelo ralentizador", "Sol ralentissant",
                            "Terreno rallentante", "Spowalniający teren", "Terreno lento", "Teren încetinitor",
                            "Замедляющая земля", "Сповільнювальна земля"),
    "Trait_Dispellable": ("Can be dispelled", "Bannbar", "Disipable", "Dissipable", "Dissolvibile",
                          "Można rozproszyć", "Dissipável", "Poate fi risipit", "Можно рассеять",
                          "Можна розсіяти"),
    "Trait_NegatedByAbilityImmunity": ("Blocked by ability immunity", "Von Fähigkeitsimmunität abgewehrt",
                                       "Bloqueado por inmunidad", "Bloqué par l'immunité",
                                       "Bloccato dall'immunità", "Blokowany przez odporność",
                                       "Bloqueado por imunidade", "Blocat de imunitate",
                                       "Блокируется невосприимчивостью", "Блокується несприйнятливістю"),
    "Trait_DurationReducedByTenacity": ("Shortened by tenacity", "Durch Zähigkeit verkürzt",
                                        "Acortado por tenacidad", "Réduit par la ténacité",
                                        "Ridotto dalla tenacia", "Skracany przez nieustępliwość",
                                        "Reduzido pela tenacidade", "Scurtat de tenacitate",
                                        "Сокращается стойкостью", "Скорочується стійкістю"),
    "Trait_Quest": ("Event", "Ereignis", "Evento", "Événement", "Evento", "Wydarzenie", "Evento", "Eveniment",
                    "Событие", "Подія"),
    "Bounty": ("Bounty", "Kopfgeld", "Recompensa", "Prime", "Taglia", "Nagroda", "Recompensa", "Recompensă",
               "Награда", "Нагорода"),
    "Respawn": ("Respawns after", "Erscheint wieder nach", "Reaparece tras", "Réapparaît après",
                "Ricompare dopo", "Odradza się po", "Reaparece após", "Reapare după", "Возрождается через",
                "Відроджується через"),
    "BuffReward": ("Rewards", "Belohnt mit", "Recompensa con", "Récompense", "Ricompensa", "Nagradza",
                   "Recompensa com", "Răsplătește cu", "Награждает", "Нагороджує"),
    "BaitBuffReward": ("When baited, rewards", "Angelockt belohnt mit", "Con cebo, recompensa con",
                       "Appâté, récompense", "Con esca, ricompensa", "Zwabiony, nagradza", "Com isca, recompensa com",
                       "Momit, răsplătește cu", "С приманкой награждает", "З приманкою нагороджує"),
    "LargeMonster": ("Large monster", "Großes Monster", "Monstruo grande", "Grand monstre", "Mostro grande",
                     "Duży potwór", "Monstro grande", "Monstru mare", "Крупный монстр", "Великий монстр"),
    "EpicMonster": ("Epic monster", "Episches Monster", "Monstruo épico", "Monstre épique", "Mostro epico",
                    "Epicki potwór", "Monstro épico", "Monstru epic", "Эпический монстр", "Епічний монстр"),
    "BeastAltar": ("Beast altar", "Bestienaltar", "Altar de bestia", "Autel de bête", "Altare della bestia",
                   "Ołtarz bestii", "Altar da fera", "Altarul fiarei", "Алтарь зверя", "Вівтар звіра"),
    "PlantAltar": ("Plant altar", "Pflanzenaltar", "Altar de planta", "Autel de plante", "Altare della pianta",
                   "Ołtarz rośliny", "Altar da planta", "Altarul plantei", "Алтарь растения", "Вівтар рослини"),
}

# The quest cards' texts, by key of their record ("questRendererDef"), in the order of LANGUAGES;
# "{0}" is a team's name.
QUEST_CARD_TEXTS = {
    "summaryTitle": ("Progress", "Fortschritt", "Progreso", "Progression", "Progressi", "Postęp", "Progresso",
                     "Progres", "Прогресс", "Прогрес"),
    "timelineTitle": ("Map events", "Kartenereignisse", "Eventos del mapa", "Événements de la carte",
                      "Eventi della mappa", "Wydarzenia na mapie", "Eventos do mapa", "Evenimentele hărții",
                      "События карты", "Події мапи"),
    "perTeamValueFormat": ("{0}", "{0}", "{0}", "{0}", "{0}", "{0}", "{0}", "{0}", "{0}", "{0}"),
    "rewardsTitle": ("Rewards", "Belohnungen", "Recompensas", "Récompenses", "Ricompense", "Nagrody", "Recompensas",
                     "Recompense", "Награды", "Нагороди"),
    "questExpiredText": ("Nobody completed the event", "Niemand hat das Ereignis abgeschlossen",
                         "Nadie completó el evento", "Personne n'a terminé l'événement",
                         "Nessuno ha completato l'evento", "Nikt nie ukończył wydarzenia",
                         "Ninguém completou o evento", "Nimeni nu a încheiat evenimentul",
                         "Никто не завершил событие", "Ніхто не завершив подію"),
    "winningTeamFormat": ("{0} won", "{0} hat gewonnen", "{0} ganó", "{0} a gagné", "{0} ha vinto", "{0} wygrywa",
                          "{0} venceu", "{0} a câștigat", "{0}: победа", "{0}: перемога"),
    "timeLimitText": ("Time limit", "Zeitlimit", "Límite de tiempo", "Limite de temps", "Limite di tempo",
                      "Limit czasu", "Limite de tempo", "Limită de timp", "Ограничение времени", "Обмеження часу"),
    "optionalInstructionHeaderText": ("Optional", "Optional", "Opcional", "Facultatif", "Facoltativo", "Opcjonalne",
                                      "Opcional", "Opțional", "Необязательно", "Необов'язково"),
    "timeRemainingInQuestText": ("Time left", "Verbleibende Zeit", "Tiempo restante", "Temps restant",
                                 "Tempo rimasto", "Pozostały czas", "Tempo restante", "Timp rămas", "Осталось",
                                 "Залишилося"),
    "timeUntilQuestText": ("Next event in", "Nächstes Ereignis in", "Próximo evento en", "Prochain événement dans",
                           "Prossimo evento tra", "Następne wydarzenie za", "Próximo evento em",
                           "Următorul eveniment în", "Следующее событие через", "Наступна подія через"),
}


def quest_card_text(key):
    return "InfoCard_Quest_%s" % key


def subject_text(key):
    return "InfoCard_%s" % key


def ratio_name(kind):
    return "InfoCard_Ratio_%s" % kind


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
    for key, values in SUBJECT_TEXTS.items():
        texts[subject_text(key)] = values
    for key, values in QUEST_CARD_TEXTS.items():
        texts[quest_card_text(key)] = values
    for key, values in LAST_HIT_CARD_TEXTS.items():
        texts[last_hit_card_text(key)] = values
    for key, values in HERO_KIT_CARD_TEXTS.items():
        texts[hero_kit_card_text(key)] = values
    for index, values in enumerate(HERO_CARD_MOST_WIN_TEXTS):
        texts[hero_card_text("mostWinHeroText%d" % index)] = values
    for key, values in HERO_CARD_TEXTS.items():
        texts[hero_card_text(key)] = values
    for kind, names, descriptions in LAST_HIT_BONUS_CARDS:
        texts[last_hit_card_text(kind + "_Name")] = names
        texts[last_hit_card_text(kind + "_Desc")] = descriptions
    for (kind, _, _), names in zip(RATIO_KINDS, RATIO_NAMES):
        texts[ratio_name(kind)] = names
    return texts


def enum_values(header, macro):
    """The value names of an enumeration's list macro, from its header, so that the two cannot drift apart."""
    with open(os.path.join(HERE, "..", header), encoding="utf-8") as file:
        text = file.read()
    start = text.index("#define %s(VALUE)" % macro)
    return re.findall(r"VALUE\((\w+)\)", text[start:text.index("DEFINE_LISTED_ENUM", start)])


def label_color(s, label, key, color):
    with s.block(label):
        s.name("label", subject_text(key) if key else "")
        s("color", '"%s"' % color)


# The last-hit challenge cards' texts, by key of their record ("lastHitChallengeRendererDef"), in
# the order of LANGUAGES; "{0}" and "{1}" are numbers.
LAST_HIT_CARD_TEXTS = {
    "totalScoreTitle": ("Score", "Punkte", "Puntuación", "Score", "Punteggio", "Wynik", "Pontuação", "Scor", "Счёт",
                        "Рахунок"),
    "totalScoreLabel": ("Total", "Gesamt", "Total", "Total", "Totale", "Łącznie", "Total", "Total", "Всего",
                        "Усього"),
    "totalScoreGuideSubTitle": ("Made up of", "Zusammengesetzt aus", "Compuesto por", "Composé de", "Composto da",
                                "Składa się z", "Composto por", "Alcătuit din", "Из чего", "З чого"),
    "firstBloodLabel": ("First kill", "Erster Treffer", "Primera baja", "Premier coup", "Prima uccisione",
                        "Pierwsze zabójstwo", "Primeiro abate", "Prima ucidere", "Первое убийство",
                        "Перше вбивство"),
    "unitsKilledLabel": ("Last hits", "Letzte Treffer", "Golpes finales", "Derniers coups", "Colpi finali",
                         "Ostatnie ciosy", "Golpes finais", "Lovituri finale", "Добивания", "Добивання"),
    "unitsSpawnedLabel": ("Appeared", "Erschienen", "Aparecidos", "Apparus", "Comparsi", "Pojawiło się",
                          "Surgiram", "Apăruți", "Появилось", "З'явилося"),
    "unitValueLabel": ("Worth", "Wert", "Valor", "Valeur", "Valore", "Wartość", "Valor", "Valoare", "Ценность",
                       "Цінність"),
    "unitValueFormat": ("{0} points", "{0} Punkte", "{0} puntos", "{0} points", "{0} punti", "{0} pkt.",
                        "{0} pontos", "{0} puncte", "{0} очк.", "{0} очок"),
    "bonusPointValueLabel": ("Points", "Punkte", "Puntos", "Points", "Punti", "Punkty", "Pontos", "Puncte", "Очки",
                             "Очки"),
    "killComboValueFormat": ("{0} + {1} per kill", "{0} + {1} je Treffer", "{0} + {1} por baja",
                             "{0} + {1} par coup", "{0} + {1} per uccisione", "{0} + {1} za zabójstwo",
                             "{0} + {1} por abate", "{0} + {1} pe ucidere", "{0} + {1} за убийство",
                             "{0} + {1} за вбивство"),
}
# Each bonus kind's card (LastHitChallengeBonusPointType, in order): its name and description in the
# order of LANGUAGES.
LAST_HIT_BONUS_CARDS = [
    ("AttackChains",
     ("Attack chains", "Angriffsketten", "Cadenas de ataques", "Chaînes d'attaques", "Catene di attacchi",
      "Łańcuchy ataków", "Cadeias de ataques", "Lanțuri de atacuri", "Цепочки атак", "Ланцюжки атак"),
     ("Last hits in a row without a miss.", "Letzte Treffer in Folge ohne Fehlschlag.",
      "Golpes finales seguidos sin fallar.", "Derniers coups d'affilée sans en rater.",
      "Colpi finali di fila senza mancarne uno.", "Ostatnie ciosy z rzędu bez pudła.",
      "Golpes finais seguidos sem errar.", "Lovituri finale la rând fără ratare.", "Добивания подряд без промаха.",
      "Добивання поспіль без промаху.")),
    ("KillsUnderTower",
     ("Under a tower", "Unter einem Turm", "Bajo una torre", "Sous une tour", "Sotto una torre", "Pod wieżą",
      "Sob uma torre", "Sub un turn", "Под башней", "Під вежею"),
     ("Last hits on units a tower is striking.", "Letzte Treffer an Einheiten, die ein Turm angreift.",
      "Golpes finales a unidades que ataca una torre.", "Derniers coups sur des unités qu'une tour frappe.",
      "Colpi finali su unità colpite da una torre.", "Ostatnie ciosy w jednostki atakowane przez wieżę.",
      "Golpes finais em unidades atacadas por uma torre.", "Lovituri finale pe unități lovite de un turn.",
      "Добивания юнитов, которых бьёт башня.", "Добивання юнітів, яких б'є вежа.")),
    ("MultiKills",
     ("Multi-kills", "Mehrfachtreffer", "Bajas múltiples", "Coups multiples", "Uccisioni multiple",
      "Wielokrotne zabójstwa", "Abates múltiplos", "Ucideri multiple", "Мультиубийства", "Мультивбивства"),
     ("Several last hits at once.", "Mehrere letzte Treffer auf einmal.", "Varios golpes finales a la vez.",
      "Plusieurs derniers coups à la fois.", "Più colpi finali in una volta.", "Kilka ostatnich ciosów naraz.",
      "Vários golpes finais de uma vez.", "Mai multe lovituri finale deodată.", "Несколько добиваний сразу.",
      "Кілька добивань одночасно.")),
]


# The card's own icons in make-textures.py's icon set: the quest card's timeline and rewards, and
# each last-hit bonus kind's.
CARD_ICON = "EntityIcon_InfoCard_%s"


def last_hit_card_text(key):
    return "InfoCard_LastHit_%s" % key


def last_hit_challenge_renderer_def(s):
    """The last-hit challenge cards' part: their texts and a simple card per bonus kind with its icon."""
    bonus_names = enum_values("Game/World/Script/WorldScriptEnums.h", "LAST_HIT_CHALLENGE_BONUS_POINT_TYPE_VALUES")
    assert bonus_names == [kind for kind, _, _ in LAST_HIT_BONUS_CARDS]
    with s.block("lastHitChallengeRendererDef"):
        for key in ("totalScoreTitle", "totalScoreLabel", "totalScoreGuideSubTitle", "firstBloodLabel",
                    "unitsKilledLabel", "unitsSpawnedLabel", "unitValueLabel", "unitValueFormat"):
            s.name(key, last_hit_card_text(key))
        with s.block("bonusPointSimpleDefs"):
            for kind in bonus_names:
                with s.block(kind):
                    s.name("icon", CARD_ICON % kind)
                    s.name("name", last_hit_card_text(kind + "_Name"))
                    s.name("desc", last_hit_card_text(kind + "_Desc"))
        for key in ("bonusPointValueLabel", "killComboValueFormat"):
            s.name(key, last_hit_card_text(key))


def hero_kit_card_text(key):
    return "InfoCard_HeroKit_%s" % key


# The hero kit cards' texts, in the order of LANGUAGES; "{0}" and "{1}" are the parameters.
HERO_KIT_CARD_TEXTS = {
    "heroKitTitleWithPageIndexFormat": ("Kit {0}", "Ausrüstung {0}", "Equipo {0}", "Équipement {0}", "Kit {0}",
                                        "Zestaw {0}", "Kit {0}", "Set {0}", "Набор {0}", "Набір {0}"),
    "heroKitTitleWithNoPageIndex": ("Kit", "Ausrüstung", "Equipo", "Équipement", "Kit", "Zestaw", "Kit", "Set",
                                    "Набор", "Набір"),
    "gearPointsTitle": ("Gear points", "Ausrüstungspunkte", "Puntos de equipo", "Points d'équipement",
                        "Punti equipaggiamento", "Punkty ekwipunku", "Pontos de equipamento", "Puncte de echipament",
                        "Очки снаряжения", "Очки спорядження"),
    "gearPointsLabel": ("Gear", "Ausrüstung", "Equipo", "Équipement", "Equipaggiamento", "Ekwipunek",
                        "Equipamento", "Echipament", "Снаряжение", "Спорядження"),
    "gearPointsValueFormat": ("{0} / {1}", "{0} / {1}", "{0} / {1}", "{0} / {1}", "{0} / {1}", "{0} / {1}",
                              "{0} / {1}", "{0} / {1}", "{0} / {1}", "{0} / {1}"),
    "attributePointsTitle": ("Attribute points", "Attributpunkte", "Puntos de atributo", "Points d'attribut",
                             "Punti attributo", "Punkty atrybutów", "Pontos de atributo", "Puncte de atribut",
                             "Очки характеристик", "Очки характеристик"),
    "attributePointsLabel": ("Points", "Punkte", "Puntos", "Points", "Punti", "Punkty", "Pontos", "Puncte", "Очки",
                             "Очки"),
    "attributePointsValueFormat": ("{0} / {1}", "{0} / {1}", "{0} / {1}", "{0} / {1}", "{0} / {1}", "{0} / {1}",
                                   "{0} / {1}", "{0} / {1}", "{0} / {1}", "{0} / {1}"),
    "maxGearPointsCanBeIncreasedDesc": (
        "Raise your account level to carry more gear points.",
        "Steigere deine Kontostufe, um mehr Ausrüstungspunkte zu tragen.",
        "Sube el nivel de tu cuenta para llevar más puntos de equipo.",
        "Augmentez le niveau de votre compte pour porter plus de points d'équipement.",
        "Aumenta il livello del tuo account per portare più punti equipaggiamento.",
        "Podnieś poziom konta, aby nosić więcej punktów ekwipunku.",
        "Aumente o nível da sua conta para levar mais pontos de equipamento.",
        "Crește nivelul contului pentru a purta mai multe puncte de echipament.",
        "Повышайте уровень учётной записи, чтобы носить больше очков снаряжения.",
        "Підвищуйте рівень облікового запису, щоб носити більше очок спорядження."),
    "maxAttributePointsCanBeIncreasedDesc": (
        "Raise your account level to spend more attribute points.",
        "Steigere deine Kontostufe, um mehr Attributpunkte zu verteilen.",
        "Sube el nivel de tu cuenta para gastar más puntos de atributo.",
        "Augmentez le niveau de votre compte pour dépenser plus de points d'attribut.",
        "Aumenta il livello del tuo account per spendere più punti attributo.",
        "Podnieś poziom konta, aby wydać więcej punktów atrybutów.",
        "Aumente o nível da sua conta para gastar mais pontos de atributo.",
        "Crește nivelul contului pentru a cheltui mai multe puncte de atribut.",
        "Повышайте уровень учётной записи, чтобы распределять больше очков характеристик.",
        "Підвищуйте рівень облікового запису, щоб розподіляти більше очок характеристик."),
    "lowLevelPlayerPointsLabel": ("Starter points", "Startpunkte", "Puntos de inicio", "Points de départ",
                                  "Punti iniziali", "Punkty startowe", "Pontos iniciais", "Puncte de început",
                                  "Стартовые очки", "Стартові очки"),
    "lowLevelPlayerPointsDescription": (
        "New players get these extra points until their account level catches up.",
        "Neue Spieler erhalten diese Zusatzpunkte, bis ihre Kontostufe aufholt.",
        "Los jugadores nuevos reciben estos puntos extra hasta que su nivel de cuenta los alcance.",
        "Les nouveaux joueurs reçoivent ces points en plus jusqu'à ce que leur niveau de compte rattrape.",
        "I nuovi giocatori ricevono questi punti extra finché il livello dell'account non li raggiunge.",
        "Nowi gracze dostają te dodatkowe punkty, dopóki poziom konta ich nie dogoni.",
        "Jogadores novos recebem estes pontos extras até o nível da conta alcançá-los.",
        "Jucătorii noi primesc aceste puncte în plus până când nivelul contului îi ajunge din urmă.",
        "Новые игроки получают эти дополнительные очки, пока уровень учётной записи не догонит.",
        "Нові гравці отримують ці додаткові очки, доки рівень облікового запису не наздожене."),
}
# The kit's quick icon: its three attribute bars stacked in the title's icon area, drawn with the
# ability level pips of the HUD (the user-interface constants' brushes).
HERO_KIT_BAR_TYPES = ("Attack", "Magic", "Defense")


def hero_kit_renderer_def(s):
    """The hero kit cards' part: their texts and the quick icon's three pip bars, a third of the
    icon's height each."""
    with s.block("heroKitRendererDef"):
        for key in HERO_KIT_CARD_TEXTS:
            s.name(key, hero_kit_card_text(key))
        with s.block("heroKitQuickIconRenderData"):
            filled(s, "underlayLayout")
            s.name("underlay", "")
            with s.block("pipBarDatas"):
                for index, bar_type in enumerate(HERO_KIT_BAR_TYPES):
                    with s.block(bar_type):
                        layout(s, "layout", (1, 1, 1, 0), (0, 1 + index * 7, 0, 0), (0, 6))
                        with s.block("barRenderData"):
                            user_interface.ability_level_pips(s, 1)


def hero_card_text(key):
    return "InfoCard_Hero_%s" % key


# The hero cards' texts, in the order of LANGUAGES; "{0}" and "{1}" are the parameters. The three
# most-wins remarks come first, as the definition reads them.
HERO_CARD_MOST_WIN_TEXTS = [
    ("Your hero with the most wins.", "Dein Held mit den meisten Siegen.", "Tu héroe con más victorias.",
     "Votre héros le plus victorieux.", "Il tuo eroe con più vittorie.", "Twój bohater z największą liczbą zwycięstw.",
     "Seu herói com mais vitórias.", "Eroul tău cu cele mai multe victorii.", "Ваш герой с наибольшим числом побед.",
     "Ваш герой із найбільшою кількістю перемог."),
    ("Your hero with the second most wins.", "Dein Held mit den zweitmeisten Siegen.",
     "Tu héroe con la segunda mayor cantidad de victorias.", "Votre deuxième héros le plus victorieux.",
     "Il tuo eroe con più vittorie dopo il primo.", "Twój bohater z drugą największą liczbą zwycięstw.",
     "Seu herói com a segunda maior quantidade de vitórias.", "Eroul tău cu a doua cea mai mare cifră de victorii.",
     "Ваш герой со вторым по величине числом побед.", "Ваш герой із другою за величиною кількістю перемог."),
    ("Your hero with the third most wins.", "Dein Held mit den drittmeisten Siegen.",
     "Tu héroe con la tercera mayor cantidad de victorias.", "Votre troisième héros le plus victorieux.",
     "Il tuo terzo eroe per numero di vittorie.", "Twój bohater z trzecią największą liczbą zwycięstw.",
     "Seu herói com a terceira maior quantidade de vitórias.", "Eroul tău cu a treia cea mai mare cifră de victorii.",
     "Ваш герой с третьим по величине числом побед.", "Ваш герой із третьою за величиною кількістю перемог."),
]
HERO_CARD_TEXTS = {
    "experienceLevelTitleText": ("Experience", "Erfahrung", "Experiencia", "Expérience", "Esperienza",
                                 "Doświadczenie", "Experiência", "Experiență", "Опыт", "Досвід"),
    "experienceKey": ("This level", "Diese Stufe", "Este nivel", "Ce niveau", "Questo livello", "Ten poziom",
                      "Este nível", "Acest nivel", "Этот уровень", "Цей рівень"),
    "experienceValueFormat": ("{0} / {1}", "{0} / {1}", "{0} / {1}", "{0} / {1}", "{0} / {1}", "{0} / {1}",
                              "{0} / {1}", "{0} / {1}", "{0} / {1}", "{0} / {1}"),
    "gamesPlayedLabel": ("Games played", "Gespielte Partien", "Partidas jugadas", "Parties jouées",
                         "Partite giocate", "Rozegrane gry", "Partidas jogadas", "Meciuri jucate", "Сыграно игр",
                         "Зіграно ігор"),
    "gamesWonLabel": ("Games won", "Gewonnene Partien", "Partidas ganadas", "Parties gagnées", "Partite vinte",
                      "Wygrane gry", "Partidas vencidas", "Meciuri câștigate", "Выиграно игр", "Виграно ігор"),
    "rolesSubTitle": ("Roles", "Rollen", "Funciones", "Rôles", "Ruoli", "Role", "Funções", "Roluri", "Роли", "Ролі"),
    "attributeBreakdownFormat": ("{0} in parts", "{0} im Einzelnen", "{0} en detalle", "{0} en détail",
                                 "{0} in dettaglio", "{0} w szczegółach", "{0} em detalhe", "{0} în detaliu",
                                 "{0} по частям", "{0} за складовими"),
    "attributeBaseLabel": ("Base", "Grundwert", "Base", "Base", "Base", "Podstawa", "Base", "Bază", "Основа",
                           "Основа"),
    "attributeBonusHeader": ("Bonuses", "Boni", "Bonificaciones", "Bonus", "Bonus", "Premie", "Bônus", "Bonusuri",
                             "Бонусы", "Бонуси"),
    "attributeBonusFromLevelLabel": ("From level", "Durch Stufe", "Por nivel", "Par le niveau", "Dal livello",
                                     "Z poziomu", "Do nível", "Din nivel", "От уровня", "Від рівня"),
    "attributeBonusFromItemsAndBuffsLabel": (
        "From items and effects", "Durch Gegenstände und Effekte", "Por objetos y efectos", "Par objets et effets",
        "Da oggetti ed effetti", "Z przedmiotów i efektów", "De itens e efeitos", "Din obiecte și efecte",
        "От предметов и эффектов", "Від предметів і ефектів"),
    "attributeHardCapLabel": ("Maximum", "Höchstwert", "Máximo", "Maximum", "Massimo", "Maksimum", "Máximo",
                              "Maxim", "Максимум", "Максимум"),
    "attributeSoftCapLabel": ("Reduced above", "Vermindert ab", "Reducido por encima de", "Réduit au-delà de",
                              "Ridotto oltre", "Zmniejszane powyżej", "Reduzido acima de", "Redus peste",
                              "Снижается выше", "Знижується понад"),
    "attributeLossFromCapsLabel": ("Lost to limits", "Durch Grenzen verloren", "Perdido por límites",
                                   "Perdu aux limites", "Perso per i limiti", "Utracone przez limity",
                                   "Perdido pelos limites", "Pierdut din cauza limitelor", "Потеряно из-за пределов",
                                   "Втрачено через межі"),
}
# The experience card's title icon: the statistics' avatar level icon of make-textures.py's atlas.
HERO_CARD_EXPERIENCE_ICON = "EntityIcon_Stat_AvatarLevel"


def hero_renderer_def(s):
    """The hero cards' part: the three most-wins remarks, the experience card's icon and texts, and
    the games and attribute breakdown labels, in the definition's order."""
    with s.block("heroRendererDef"):
        s("mostWinHeroTextCount", len(HERO_CARD_MOST_WIN_TEXTS))
        for index in range(len(HERO_CARD_MOST_WIN_TEXTS)):
            s.name("mostWinHeroText", hero_card_text("mostWinHeroText%d" % index))
        s.name("experienceLevelIcon", HERO_CARD_EXPERIENCE_ICON)
        for key in HERO_CARD_TEXTS:
            s.name(key, hero_card_text(key))


def quest_renderer_def(s):
    """The quest cards' part: their texts, the timeline's and the rewards' title icons, and the gold
    icon the unit card shows too."""
    icons = {"timelineIcon": CARD_ICON % "Timeline", "rewardsIcon": CARD_ICON % "Rewards",
             "goldIcon": INFO_CARD_GOLD_ICON}
    with s.block("questRendererDef"):
        for key in ("summaryTitle", "timelineIcon", "timelineTitle", "perTeamValueFormat", "rewardsIcon",
                    "rewardsTitle", "goldIcon", "questExpiredText", "winningTeamFormat", "timeLimitText",
                    "optionalInstructionHeaderText", "timeRemainingInQuestText", "timeUntilQuestText"):
            s.name(key, icons[key] if key in icons else quest_card_text(key))


def subject_renderer_defs(s):
    """The item, buff, value-line, ability and unit parts of the card, in the renderer def's order."""
    with s.block("itemRendererDef"):
        for label, key in (("stackLimitLabel", "StackLimit"), ("purchasePriceLabel", "PurchasePrice"),
                           ("sellPriceLabel", "SellPrice")):
            s.name(label, subject_text(key))
        s.name("goldIcon", INFO_CARD_GOLD_ICON)
        for label, key in (("glyphDisabledTag", "GlyphDisabled"), ("consumableTag", "Consumable"),
                           ("stackableTag", "Stackable"), ("canManuallyDropTag", "CanManuallyDrop"),
                           ("exclusivityFormat", "ExclusivityFormat")):
            s.name(label, subject_text(key))
        with s.block("exclusivityTags"):
            for name in enum_values("Game/Entity/Item/ItemEnums.h", "ITEM_EXCLUSIVITY_TYPE_VALUES"):
                s.name(name, subject_text("Exclusivity_" + name))
        s.name("glyphTypeLabel", subject_text("GlyphType"))
        with s.block("glyphTypeTags"):
            for name in enum_values("Game/Entity/Item/ItemEnums.h", "ITEM_GLYPH_TYPE_VALUES"):
                s.name(name, subject_text("Glyph_" + name))
    with s.block("buffRendererDef"):
        s.name("durationLabel", subject_text("Duration"))
        s.name("sourceUnitLabel", subject_text("Source"))
        with s.block("buffTraitTags"):
            for name in enum_values("Game/Entity/Buff/BuffEnums.h", "BUFF_TRAIT_VALUES"):
                # The monster traits say nothing a player acts on: no tag.
                key = "Trait_" + name
                s.name(name, subject_text(key) if key in SUBJECT_TEXTS else "")
    with s.block("worldActionValueRendererDef"):
        s("valueAndRatioHorizontalGap", 6)
        s.name("ratioValueIconSeperatorWhenRaw", subject_text("RawRatioSeparator"))
        kinds = enum_values("Game/World/Action/WorldActionValueEnums.h", "WORLD_ACTION_VALUE_RATIO_TYPE_VALUES")
        if kinds != [kind for kind, _, _ in RATIO_KINDS]:
            sys.exit("ratio kinds: the enumeration holds %s" % kinds)
        with s.block("ratioDefs"):
            for kind, icon, color in RATIO_KINDS:
                with s.block(kind):
                    s("color", '"%s"' % color)
                    s.name("icon", icon)
                    s.name("name", ratio_name(kind))
    with s.block("abilityRendererDef"):
        s("resourceCostAndCooldownHorizontalGap", 16)
        s.name("cooldownLabel", subject_text("Cooldown"))
        s.name("abilityHasNoLevelDescription", subject_text("NoLevel"))
        s.name("totalDamageDealtLabel", subject_text("TotalDamage"))
        with s.block("damageDealtPerTypeDefs"):
            for name, color in (("Physical", "PhysicalDamage"), ("Magic", "MagicDamage"), ("Pure", "PureDamage"),
                                ("SelfInflicted", "Info")):
                label_color(s, name, "Damage_" + name, color)
        with s.block("resourceCostDefs"):
            for name in ("Mana", "Health", "Rage", "Energy"):
                label_color(s, name, "Resource_" + name, name)
    with s.block("unitRendererDef"):
        s.name("goldIcon", INFO_CARD_GOLD_ICON)
        for label, key in (("bountyLabel", "Bounty"), ("respawnTimeLabel", "Respawn"),
                           ("buffRewardLabel", "BuffReward"), ("baitBuffRewardLabel", "BaitBuffReward"),
                           ("largeMonsterTraitTag", "LargeMonster"), ("epicMonsterTraitTag", "EpicMonster"),
                           ("beastBuffTraitTag", "BeastAltar"), ("plantBuffTraitTag", "PlantAltar")):
            s.name(label, subject_text(key))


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
        quest_renderer_def(s)
        subject_renderer_defs(s)
        with s.block("inputMappingRendererDef"):
            s.name("primaryMappingLabel", PRIMARY_MAPPING_LABEL)
            s.name("secondaryMappingLabel", SECONDARY_MAPPING_LABEL)
        hero_kit_renderer_def(s)
        hero_renderer_def(s)
        with s.block("worldStatisticRendererDef"):
            s.name("totalLabel", STATISTIC_TOTAL_LABEL)
        last_hit_challenge_renderer_def(s)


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
    "GameInfoCard": (("cut", lambda text: text[:len(text) * 2 // 5]), ("negative-sizes", info_card_negative_sizes),
                     ("most-win-count", lambda text: text.replace(b"mostWinHeroTextCount 3", b"mostWinHeroTextCount 4"))),
    "ScreenLibrary-Label": (("count-overrun", count_overrun),),
    "Hud": (("stat-panel-count-five", lambda text: text.replace(b"statPanelCount 6", b"statPanelCount 5")),
            ("stat-panel-count-seven", lambda text: text.replace(b"statPanelCount 6", b"statPanelCount 7")),
            ("selected-unit-item-count-nine", lambda text: text.replace(b"itemLayoutCount 8", b"itemLayoutCount 9")),
            ("selected-unit-glyph-count-three",
             lambda text: text.replace(b"glyphLayoutCount 2", b"glyphLayoutCount 3"))),
    "Hud-MainViewPingWindow": (("seven-sections", lambda text: seventh_ping_section(text)),),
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
    """The default check box: its box at the left, green when checked and dark grey when not, its
    text beside it."""
    library(s, [("iconWhenChecked", "brush"), ("iconWhenUnchecked", "brush"), ("iconLayout", "layout"),
                ("textLayout", "layout"), ("textFont", "font")],
            {"iconWhenChecked": "ScreenDialog_CheckActive", "iconWhenUnchecked": "ScreenDialog_CheckMissing",
             "iconLayout": ((1, 0, 0, 0), (0, 0, 0, 0), (20, 20)),
             "textLayout": ((1, 1, 1, 1), (26, 0, 0, 0), (0, 0)), "textFont": (WHITE, "Left")},
            [("Default", {})])


def screen_library_combo_box(s):
    """The default combo box: the quiet button as its header with a grey arrow block at its right end,
    its list over the dialog backdrop with the hovered or chosen row on the front end's button, and
    a scroll bar of the quiet button with the button as its thumb."""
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
             "itemTextLeftMargin": 6, "underlay": "FrontEnd_ButtonQuiet", "arrowIcon": "ScreenDialog_ArrowLifetime",
             "listBoxUnderlay": "ScreenDialog_ContentBackdrop", "scrollBarUnderlay": "FrontEnd_ButtonQuiet",
             "scrollBarThumbUnderlay": "FrontEnd_Button", "scrollBarThumbIcon": "",
             "activeListBoxItemUnderlay": "FrontEnd_Button",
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
        ("FrontEnd_Message", {"font": (WHITE, "Center")}),
        # A dialog's longer text, wrapped at its label's width.
        ("FrontEnd_MessageWrapped", {"font": (WHITE, "Center", "EnabledWithWordWrap")}),
    ])


LIST_ITEM_KEYS = [("underlay", "brush"), ("selectedUnderlay", "brush"), ("overlay", "brush"),
                  ("selectedOverlay", "brush")]
LIST_ITEMS = {"underlay": "", "selectedUnderlay": "FrontEnd_Button", "overlay": "", "selectedOverlay": ""}


def screen_library_list_box(s):
    """The default list box: rows of the interface's font over the dialog backdrop, the selected row
    on the front end's button, and a scroll bar of the quiet button with the button as its thumb."""
    library(s, [("underlay", "brush"), ("overlay", "brush"), ("font", "font"), ("firstItemBrushes", "brushes"),
                ("middleItemBrushes", "brushes"), ("lastItemBrushes", "brushes"), ("scrollBarWidth", "int"),
                ("scrollBarMinThumbHeight", "int"), ("scrollBarThumbIconHeight", "int"),
                ("scrollBarUnderlay", "brush"), ("scrollBarThumbUnderlay", "brush"), ("scrollBarThumbIcon", "brush"),
                ("itemHeightBuffer", "int"), ("itemContainerMargins", "margins")],
            {"underlay": "ScreenDialog_ContentBackdrop", "overlay": "", "font": (WHITE, "Left"),
             "firstItemBrushes": LIST_ITEMS, "middleItemBrushes": LIST_ITEMS, "lastItemBrushes": LIST_ITEMS,
             "scrollBarWidth": 12, "scrollBarMinThumbHeight": 16, "scrollBarThumbIconHeight": 8,
             "scrollBarUnderlay": "FrontEnd_ButtonQuiet", "scrollBarThumbUnderlay": "FrontEnd_Button",
             "scrollBarThumbIcon": "", "itemHeightBuffer": 4, "itemContainerMargins": "4, 4, 4, 4"},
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
    """The default slider: a track of the dialog backdrop with the front end's button as its thumb,
    its label in the interface's font and its text entry eight pixels to its right."""
    library(s, [("labelFont", "font"), ("textEntryMagin", "int"), ("underlay", "brush"), ("thumbWidth", "int"),
                ("thumbUnderlay", "brush"), ("thumbIcon", "brush")],
            {"labelFont": (WHITE, "Left"), "textEntryMagin": 8, "underlay": "ScreenDialog_ContentBackdrop",
             "thumbWidth": 12, "thumbUnderlay": "FrontEnd_Button", "thumbIcon": ""},
            [("Default", {})])


def screen_library_text_entry(s):
    """The default text entry: the interface's font over the dialog backdrop inset by six and four
    pixels, a blue selection, a grey hint and a white caret that fades out and in again every second."""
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
    """The default toggle box: the front end's button left of the knob and the quiet button right
    of it, the tab as the knob sliding over 0.15 seconds, "On" and "Off" in every language."""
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
    """The default grid box: rows of six 64-pixel cells, with a scroll bar of the quiet button and the
    button as its thumb."""
    library(s, [("maxItemsPerRow", "int"), ("itemTopLeftOffset", "point"), ("itemSize", "size"),
                ("itemStride", "int"), ("rowHeight", "int"), ("scrollBarWidth", "int"),
                ("scrollBarMinThumbHeight", "int"), ("scrollBarThumbIconHeight", "int"),
                ("scrollBarUnderlay", "brush"), ("scrollBarThumbUnderlay", "brush"), ("scrollBarThumbIcon", "brush"),
                ("itemContainerMargins", "margins")],
            {"maxItemsPerRow": 6, "itemTopLeftOffset": "0, 0", "itemSize": "64, 64", "itemStride": 68,
             "rowHeight": 68, "scrollBarWidth": 12, "scrollBarMinThumbHeight": 16, "scrollBarThumbIconHeight": 8,
             "scrollBarUnderlay": "FrontEnd_ButtonQuiet", "scrollBarThumbUnderlay": "FrontEnd_Button",
             "scrollBarThumbIcon": "", "itemContainerMargins": "4, 4, 4, 4"},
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



# --- The main view window ("MainView") and the HUD ("Hud") --------------------------------------

# The HUD's own brush set: the frame's border (a ring image whose middle is clear, so the world
# shows through it), the band box and the feedback message's underlay, each an image of
# make-textures.py stretched by its margin.
HUD_BRUSH_SET = "HudFrame"
# The level-up row's icon while nothing can be learned.
LEVEL_UP_ICON_NAME = "Hud_LevelUp_CannotUpgrade"
HUD_BRUSHES = {
    "HudFrame_Border": ("hud_frame_border", 64, 16),
    "HudFrame_PlaybackBorder": ("hud_frame_border", 64, 16),
    "HudFrame_BandBox": ("hud_band_box", 16, 3),
    "HudFrame_FeedbackUnderlay": ("uitips_underlay", 32, 8),
    # The ability and item buttons: slot underlays by kind, the gold frame over them, the tints of
    # a short resource, a crowd-controlled ability and an unusable item, the cost chips and the
    # key panel, each a 16-pixel image of make-textures.py stretched by its 3-pixel rim.
    "HudButton_EmptyUnderlay": ("hud_slot_empty", 16, 3),
    "HudButton_ActiveUnderlay": ("hud_slot_active", 16, 3),
    "HudButton_PassiveUnderlay": ("hud_slot_item", 16, 3),
    "HudButton_Frame": ("hud_slot_frame", 16, 3),
    "HudButton_PassiveFrame": ("hud_slot_frame_dim", 16, 3),
    "HudButton_NotEnoughResource": ("hud_tint_mana", 16, 3),
    "HudButton_CrowdControlled": ("hud_tint_control", 16, 3),
    "HudButton_ManaCost": ("hud_tint_mana", 16, 3),
    "HudButton_HealthCost": ("hud_tint_health", 16, 3),
    "HudButton_KeyUnderlay": ("hud_key", 16, 3),
    "HudButton_KeyUnderlayDisabled": ("hud_key_dim", 16, 3),
    "HudItemSlot_Normal": ("hud_slot_item", 16, 3),
    "HudItemSlot_Active": ("hud_slot_active", 16, 3),
    "HudItemSlot_Consumable": ("hud_slot_consumable", 16, 3),
    "HudItemSlot_Empty": ("hud_slot_empty", 16, 3),
    "HudItemSlot_Unusable": ("hud_slot_unusable", 16, 3),
    # The level-up row's icon while nothing can be learned, a 32-pixel image of make-textures.py
    # stretched whole (the glyph slots' overlays are the user-interface constants' brushes).
    LEVEL_UP_ICON_NAME: ("hud_level_up_dim", 32, 0),
    # The hero bottom bar's underlay and its two end caps.
    "HudBottomBar_Underlay": ("hud_bar_underlay", 32, 8),
    "HudBottomBar_LeftEndCap": ("hud_bar_end_cap_left", (24, 64), 6),
    "HudBottomBar_RightEndCap": ("hud_bar_end_cap_right", (24, 64), 6),
    # The game length window's brushes by day and night (the world constants' "dayNight" section
    # names them) and its frame, the gold's icon and the buff icons' frames.
    "DayNight_DayUnderlay": ("uitips_underlay", 32, 8),
    "DayNight_NightUnderlay": ("uitips_underlay", 32, 8),
    "HudFrame_GameLengthOverlay": ("hud_band_box", 16, 3),
    "HudFrame_GoldIcon": ("hud_gold_coin", 32, 0),
    "HudBuff_PositiveUnderlay": ("uitips_underlay", 32, 8),
    "HudBuff_NegativeUnderlay": ("uitips_underlay", 32, 8),
    "HudBuff_PositiveOverlay": ("hud_band_box", 16, 3),
    "HudBuff_NegativeOverlay": ("hud_band_box", 16, 3),
    # The game event log's underlays by side and by the active player's part, the icons' frames and
    # one icon per event type.
    "HudEventLog_ActivePlayerFriendlyUnderlay": ("uitips_underlay", 32, 8),
    "HudEventLog_ActivePlayerEnemyUnderlay": ("uitips_underlay", 32, 8),
    "HudEventLog_FriendlyUnderlay": ("uitips_underlay", 32, 8),
    "HudEventLog_EnemyUnderlay": ("uitips_underlay", 32, 8),
    "HudEventLog_IconUnderlay": ("hud_band_box", 16, 3),
    "HudEventLog_Capture": ("hud_band_box", 16, 3),
    "HudEventLog_HeroKill": ("hud_band_box", 16, 3),
    "HudEventLog_StructureKill": ("hud_band_box", 16, 3),
    "HudEventLog_BossCreepKill": ("hud_band_box", 16, 3),
    # The hero status window's underlay, its statistics' and the frame over both.
    "HudStatus_Underlay": ("uitips_underlay", 32, 8),
    "HudStatus_StatisticsUnderlay": ("hud_slot_empty", 16, 3),
    "HudStatus_Frame": ("hud_band_box", 16, 3),
    # The selected unit window's underlay.
    "HudSelection_Underlay": ("uitips_underlay", 32, 8),
}
# The minimap's brushes: its underlay, the frame over the map, the camera's frustum, the marks of
# an aimed ability's target locations (the one nearest the cursor lit) and the menu button's icon.
HUD_BRUSHES.update({
    "HudMiniMap_Underlay": ("uitips_underlay", 32, 8),
    "HudMiniMap_Frame": ("hud_band_box", 16, 3),
    "HudMiniMap_Frustum": ("hud_band_box", 16, 3),
    "HudMiniMap_TargetLocation": ("hud_slot_frame_dim", 16, 3),
    "HudMiniMap_TargetLocationActive": ("hud_slot_active", 16, 3),
    "HudMiniMap_MenuIcon": ("hud_key", 16, 3),
    "HudMiniMap_AlertPingIcon": ("hud_tint_health", 16, 3),
    "HudMiniMap_RetreatPingIcon": ("hud_tint_mana", 16, 3),
})
# The flash over a button whose cooldown just ended (make-textures.py's brush animation), played
# once.
HUD_COOLDOWN_FLASH = "Hud_CooldownFinished"
# The hero damage window's corner pictures, one per damage level and screen corner
# (make-textures.py's "hud_damage_<level>_<corner>"), stretched whole.
HERO_DAMAGE_CORNERS = (("topLeft", "top_left", (1, 1, 0, 0)), ("topRight", "top_right", (0, 1, 1, 0)),
                       ("bottomLeft", "bottom_left", (1, 0, 0, 1)), ("bottomRight", "bottom_right", (0, 0, 1, 1)))
HUD_BRUSHES.update({"HudDamage_%s_%s" % (level, corner): ("hud_damage_%s_%s" % (level.lower(), picture), 64, 0)
                    for level in ("Low", "Medium", "High") for corner, picture, _ in HERO_DAMAGE_CORNERS})
# The surrender vote window's underlays before and after the local player's answer, and its slots'
# icons of a member who has not answered, who accepted and who declined (make-textures.py's images,
# stretched whole); the answers' animations are make-textures.py's "HudVote_AcceptedAnimation"
# and "HudVote_DeclinedAnimation".
HUD_BRUSHES.update({
    "HudVote_Underlay": ("uitips_underlay", 32, 8),
    "HudVote_AnsweredUnderlay": ("uitips_underlay", 32, 8),
    "HudVote_NotAnswered": ("hud_vote_pending", 32, 0),
    "HudVote_Accepted": ("hud_vote_accepted", 32, 0),
    "HudVote_Declined": ("hud_vote_declined", 32, 0),
})
# The death summary's portraits of attackers that are no player, its killer mark, its bar sections by
# damage type and the frame over a highlighted ability or section (make-textures.py's images,
# stretched whole, the frame by its rim).
HUD_BRUSHES.update({
    "HudDeath_StructurePortrait": ("hud_death_structure", 32, 0),
    "HudDeath_WaveMinionPortrait": ("hud_death_minion", 32, 0),
    "HudDeath_NeutralCreepPortrait": ("hud_death_creep", 32, 0),
    "HudDeath_KillerIcon": ("hud_death_killer", 32, 0),
    "HudDeath_Bar_Physical": ("hud_death_bar_physical", 32, 0),
    "HudDeath_Bar_Magic": ("hud_death_bar_magic", 32, 0),
    "HudDeath_Bar_Pure": ("hud_death_bar_pure", 32, 0),
    "HudDeath_Bar_SelfInflicted": ("hud_death_bar_self", 32, 0),
    "HudDeath_Highlight": ("hud_death_highlight", 32, 3),
})
# The day and night indicator's still images of the day and of the night and its hand that turns
# once a cycle (make-textures.py's images, stretched whole); the states' opening and closing
# animations are make-textures.py's "HudDayNight_<State><Start|End>Animation".
HUD_BRUSHES.update({
    "HudDayNight_Day": ("hud_day_night_day", 32, 0),
    "HudDayNight_Night": ("hud_day_night_night", 32, 0),
    "HudDayNight_Hand": ("hud_day_night_hand", 32, 0),
})
# The sound of make-sound-banks.py the vote window plays as it shows.
SURRENDER_VOTE_SOUND = "hud_surrender_vote"
# The game event log's types, in their order.
GAME_EVENT_LOG_EVENT_TYPES = ("Capture", "HeroKill", "StructureKill", "BossCreepKill")
# The HUD's fonts (Tools/make-fonts.py): the pause's text at 30 pixels, the feedback's at 20.
HUD_PAUSE_FONT = "Hud_Pause"
HUD_FEEDBACK_FONT = "Hud_Feedback"
HUD_DESIGN_SIZE = (1920, 1080)
# The frame's border is this wide at the design size; a playback leaves room for its bar below.
HUD_FRAME_BORDER = 12
HUD_PLAYBACK_BAR_HEIGHT = 96
# Every text of the HUD, in the order of LANGUAGES; "{0}" and "{1}" are the parameters.
HUD_TEXTS = {
    "Hud_Disconnected": ("Connection to the match lost.", "Verbindung zum Spiel verloren.",
                         "Se perdió la conexión con la partida.", "Connexion à la partie perdue.",
                         "Connessione alla partita persa.", "Utracono połączenie z meczem.",
                         "Conexão com a partida perdida.", "Conexiunea cu meciul s-a pierdut.",
                         "Соединение с матчем потеряно.", "З'єднання з матчем втрачено."),
    "Hud_GamePaused": ("{0} paused the game ({1} pauses left).", "{0} hat das Spiel pausiert (noch {1} Pausen).",
                       "{0} pausó la partida (quedan {1} pausas).", "{0} a mis la partie en pause ({1} pauses restantes).",
                       "{0} ha messo in pausa la partita ({1} pause rimaste).",
                       "{0} wstrzymał grę (pozostało pauz: {1}).", "{0} pausou a partida ({1} pausas restantes).",
                       "{0} a pus jocul pe pauză ({1} pauze rămase).", "{0} поставил игру на паузу (осталось пауз: {1}).",
                       "{0} поставив гру на паузу (залишилось пауз: {1})."),
    "Hud_GameUnpaused": ("{0} resumed the game.", "{0} hat das Spiel fortgesetzt.", "{0} reanudó la partida.",
                         "{0} a repris la partie.", "{0} ha ripreso la partita.", "{0} wznowił grę.",
                         "{0} retomou a partida.", "{0} a reluat jocul.", "{0} возобновил игру.",
                         "{0} відновив гру."),
    "Hud_PlayerDisconnected": ("{0} disconnected.", "{0} hat die Verbindung verloren.", "{0} se desconectó.",
                               "{0} s'est déconnecté.", "{0} si è disconnesso.", "{0} rozłączył się.",
                               "{0} desconectou.", "{0} s-a deconectat.", "{0} отключился.", "{0} від'єднався."),
    "Hud_PlayerRejoined": ("{0} rejoined the match.", "{0} ist dem Spiel wieder beigetreten.",
                           "{0} volvió a la partida.", "{0} a rejoint la partie.", "{0} è rientrato nella partita.",
                           "{0} wrócił do meczu.", "{0} voltou à partida.", "{0} a revenit în meci.",
                           "{0} вернулся в матч.", "{0} повернувся до матчу."),
    "Hud_PlayerWarnAfk": ("You seem to be away. Act soon or you will leave the match.",
                          "Du scheinst abwesend zu sein. Handle bald, sonst verlässt du das Spiel.",
                          "Parece que estás ausente. Actúa pronto o saldrás de la partida.",
                          "Vous semblez absent. Agissez vite ou vous quitterez la partie.",
                          "Sembri assente. Agisci presto o lascerai la partita.",
                          "Wygląda na to, że cię nie ma. Zrób coś, albo opuścisz mecz.",
                          "Você parece ausente. Aja logo ou sairá da partida.",
                          "Se pare că ești absent. Acționează curând sau vei părăsi meciul.",
                          "Похоже, вы отошли. Действуйте, иначе покинете матч.",
                          "Схоже, ви відійшли. Дійте, інакше покинете матч."),
    "Hud_PlayerQuitToJoinAnotherMatch": ("{0} left to join another match.",
                                         "{0} ist gegangen, um einem anderen Spiel beizutreten.",
                                         "{0} se fue para unirse a otra partida.",
                                         "{0} est parti rejoindre une autre partie.",
                                         "{0} è uscito per unirsi a un'altra partita.",
                                         "{0} wyszedł, aby dołączyć do innego meczu.",
                                         "{0} saiu para entrar em outra partida.",
                                         "{0} a plecat pentru a intra în alt meci.",
                                         "{0} ушёл в другой матч.", "{0} пішов до іншого матчу."),
    "Hud_GlyphPointSummaryName": ("Glyph points", "Glyphenpunkte", "Puntos de glifo", "Points de glyphe",
                                  "Punti glifo", "Punkty glifów", "Pontos de glifo", "Puncte de glifă",
                                  "Очки глифов", "Очки гліфів"),
    "Hud_GlyphPointSummaryDesc": ("Earned in the match and spent on glyphs.",
                                  "Im Spiel verdient und für Glyphen ausgegeben.",
                                  "Se ganan en la partida y se gastan en glifos.",
                                  "Gagnés pendant la partie et dépensés en glyphes.",
                                  "Guadagnati nella partita e spesi in glifi.",
                                  "Zdobywane w meczu i wydawane na glify.",
                                  "Ganhos na partida e gastos em glifos.",
                                  "Câștigate în meci și cheltuite pe glife.",
                                  "Зарабатываются в матче и тратятся на глифы.",
                                  "Заробляються в матчі й витрачаються на гліфи."),
    "Hud_Paused": ("Paused", "Pausiert", "En pausa", "En pause", "In pausa", "Wstrzymano", "Pausado", "Pauză",
                   "Пауза", "Пауза"),
    "Hud_EmptySlot_Name": ("Item slot", "Gegenstandsplatz", "Espacio de objeto", "Emplacement d'objet",
                           "Slot oggetto", "Miejsce na przedmiot", "Espaço de item", "Slot de obiect",
                           "Ячейка предмета", "Комірка предмета"),
    "Hud_EmptySlot_Desc": ("Buy an item in the shop to carry it here.",
                           "Kaufe im Laden einen Gegenstand, um ihn hier zu tragen.",
                           "Compra un objeto en la tienda para llevarlo aquí.",
                           "Achetez un objet à la boutique pour le porter ici.",
                           "Compra un oggetto nel negozio per portarlo qui.",
                           "Kup przedmiot w sklepie, aby nosić go tutaj.",
                           "Compre um item na loja para carregá-lo aqui.",
                           "Cumpără un obiect din magazin ca să îl porți aici.",
                           "Купите предмет в лавке, чтобы носить его здесь.",
                           "Купіть предмет у крамниці, щоб носити його тут."),
    "Hud_EmptyConsumableSlot_Name": ("Consumable slot", "Verbrauchsplatz", "Espacio de consumible",
                                     "Emplacement de consommable", "Slot consumabile", "Miejsce na zużywalne",
                                     "Espaço de consumível", "Slot de consumabil", "Ячейка расходника",
                                     "Комірка витратного предмета"),
    "Hud_EmptyConsumableSlot_Desc": ("Potions and other consumables are kept here, ready to use.",
                                     "Tränke und andere Verbrauchsgüter liegen hier griffbereit.",
                                     "Aquí se guardan pociones y otros consumibles, listos para usar.",
                                     "Les potions et autres consommables sont rangés ici, prêts à l'emploi.",
                                     "Qui si tengono pozioni e altri consumabili, pronti all'uso.",
                                     "Tu trzymasz mikstury i inne zużywalne przedmioty, gotowe do użycia.",
                                     "Poções e outros consumíveis ficam aqui, prontos para usar.",
                                     "Aici stau poțiunile și alte consumabile, gata de folosit.",
                                     "Здесь лежат зелья и другие расходники, готовые к использованию.",
                                     "Тут лежать зілля та інші витратні предмети, готові до вжитку."),
    "Hud_DayNightTimeElapsed": ("Time passed:", "Vergangene Zeit:", "Tiempo transcurrido:", "Temps écoulé :",
                                "Tempo trascorso:", "Minęło:", "Tempo decorrido:", "Timp scurs:", "Прошло:",
                                "Минуло:"),
    "Hud_DayNightDuration": ("Lasts:", "Dauer:", "Duración:", "Durée :", "Durata:", "Trwa:", "Duração:",
                             "Durează:", "Длится:", "Триває:"),
    "Hud_MenuButtonName": ("Menu", "Menü", "Menú", "Menu", "Menu", "Menu", "Menu", "Meniu", "Меню", "Меню"),
    "Hud_MenuButtonDesc": ("Open or close the game menu: the settings, and leaving the match.",
                           "Öffne oder schließe das Spielmenü: die Einstellungen und das Verlassen des Spiels.",
                           "Abre o cierra el menú del juego: los ajustes y salir de la partida.",
                           "Ouvrez ou fermez le menu du jeu : les réglages, et quitter la partie.",
                           "Apri o chiudi il menu di gioco: le impostazioni e l'uscita dalla partita.",
                           "Otwórz lub zamknij menu gry: ustawienia i wyjście z meczu.",
                           "Abra ou feche o menu do jogo: as configurações e sair da partida.",
                           "Deschide sau închide meniul jocului: setările și ieșirea din meci.",
                           "Откройте или закройте меню игры: настройки и выход из матча.",
                           "Відкрийте або закрийте меню гри: налаштування і вихід із матчу."),
    "Hud_MatchStartsIn": ("The match starts in {0}", "Das Spiel beginnt in {0}", "La partida empieza en {0}",
                          "La partie commence dans {0}", "La partita inizia tra {0}", "Mecz zacznie się za {0}",
                          "A partida começa em {0}", "Meciul începe în {0}", "Матч начнётся через {0}",
                          "Матч почнеться через {0}"),
}
# The texts of the hero ability bar's glyph buttons and level-up row, in the order of LANGUAGES.
HERO_BAR_TEXTS = {
    "Hud_GlyphSlotEmptyName": ("Empty glyph slot", "Leerer Glyphenplatz", "Espacio de glifo vacío",
                               "Emplacement de glyphe vide", "Slot glifo vuoto", "Puste miejsce na glif",
                               "Espaço de glifo vazio", "Loc de glifă gol", "Пустая ячейка глифа",
                               "Порожня комірка гліфа"),
    "Hud_GlyphSlotEmptyDesc": ("Spend glyph points to place a glyph here.",
                               "Gib Glyphenpunkte aus, um hier eine Glyphe einzusetzen.",
                               "Gasta puntos de glifo para colocar aquí un glifo.",
                               "Dépensez des points de glyphe pour placer un glyphe ici.",
                               "Spendi punti glifo per inserire qui un glifo.",
                               "Wydaj punkty glifów, aby umieścić tu glif.",
                               "Gaste pontos de glifo para colocar um glifo aqui.",
                               "Cheltuiește puncte de glifă pentru a pune aici o glifă.",
                               "Потратьте очки глифов, чтобы поместить сюда глиф.",
                               "Витратьте очки гліфів, щоб помістити сюди гліф."),
    "Hud_GlyphSlotDisabledName": ("Glyphs unavailable", "Glyphen nicht verfügbar", "Glifos no disponibles",
                                  "Glyphes indisponibles", "Glifi non disponibili", "Glify niedostępne",
                                  "Glifos indisponíveis", "Glife indisponibile", "Глифы недоступны",
                                  "Гліфи недоступні"),
    "Hud_GlyphSlotDisabledDesc": ("This mode is played without glyphs.", "In diesem Modus gibt es keine Glyphen.",
                                  "Este modo se juega sin glifos.", "Ce mode se joue sans glyphes.",
                                  "Questa modalità si gioca senza glifi.", "W tym trybie gra się bez glifów.",
                                  "Este modo é jogado sem glifos.", "Acest mod se joacă fără glife.",
                                  "В этом режиме глифов нет.", "У цьому режимі гліфів немає."),
    "Hud_LevelUpTitle": ("Learn {0}", "{0} lernen", "Aprender {0}", "Apprendre {0}", "Impara {0}", "Naucz się: {0}",
                         "Aprender {0}", "Învață {0}", "Изучить: {0}", "Вивчити: {0}"),
    "Hud_LevelUpMaxLevel": ("This ability has reached its highest level.",
                            "Diese Fähigkeit hat ihre höchste Stufe erreicht.",
                            "Esta habilidad ha alcanzado su nivel máximo.",
                            "Cette capacité a atteint son niveau maximal.",
                            "Questa abilità ha raggiunto il livello massimo.",
                            "Ta umiejętność osiągnęła najwyższy poziom.",
                            "Esta habilidade atingiu o nível máximo.",
                            "Această abilitate a atins nivelul maxim.",
                            "Это умение достигло наивысшего уровня.",
                            "Це вміння досягло найвищого рівня."),
    "Hud_ShopButtonName": ("Shop", "Laden", "Tienda", "Boutique", "Negozio", "Sklep", "Loja", "Magazin", "Магазин",
                           "Крамниця"),
    "Hud_ShopButtonDesc": ("Open or close the shop to buy and sell items.",
                           "Öffne oder schließe den Laden, um Gegenstände zu kaufen und zu verkaufen.",
                           "Abre o cierra la tienda para comprar y vender objetos.",
                           "Ouvrez ou fermez la boutique pour acheter et vendre des objets.",
                           "Apri o chiudi il negozio per comprare e vendere oggetti.",
                           "Otwórz lub zamknij sklep, aby kupować i sprzedawać przedmioty.",
                           "Abra ou feche a loja para comprar e vender itens.",
                           "Deschide sau închide magazinul pentru a cumpăra și vinde obiecte.",
                           "Откройте или закройте магазин, чтобы покупать и продавать предметы.",
                           "Відкрийте або закрийте крамницю, щоб купувати й продавати предмети."),
}
HERO_BAR_TEXTS.update({
    "Hud_GlyphUpgradeName": ("Choose a glyph", "Glyphe wählen", "Elegir un glifo", "Choisir un glyphe",
                             "Scegli un glifo", "Wybierz glif", "Escolher um glifo", "Alege o glifă",
                             "Выбрать глиф", "Обрати гліф"),
    "Hud_GlyphUpgradeDesc": ("Spend a glyph point on a new glyph for this slot or on an upgrade of its glyph.",
                             "Gib einen Glyphenpunkt für eine neue Glyphe oder eine Verbesserung aus.",
                             "Gasta un punto de glifo en un glifo nuevo o en una mejora del actual.",
                             "Dépensez un point de glyphe pour un nouveau glyphe ou une amélioration.",
                             "Spendi un punto glifo per un nuovo glifo o per potenziare quello attuale.",
                             "Wydaj punkt glifu na nowy glif lub ulepszenie obecnego.",
                             "Gaste um ponto de glifo num glifo novo ou numa melhoria do atual.",
                             "Cheltuiește un punct de glifă pe o glifă nouă sau pe o îmbunătățire.",
                             "Потратьте очко глифа на новый глиф или улучшение текущего.",
                             "Витратьте очко гліфа на новий гліф або покращення поточного."),
})
HERO_BAR_TEXTS.update({
    "Hud_QuestItemEmptyName": ("Quest item", "Questgegenstand", "Objeto de misión", "Objet de quête",
                               "Oggetto della missione", "Przedmiot zadania", "Item de missão", "Obiect de misiune",
                               "Предмет задания", "Предмет завдання"),
    "Hud_QuestItemEmptyDesc": ("Items that map events hand out are carried here.",
                               "Hier trägst du Gegenstände, die Kartenereignisse vergeben.",
                               "Aquí se llevan los objetos que reparten los eventos del mapa.",
                               "Les objets remis par les événements de la carte se portent ici.",
                               "Qui si portano gli oggetti che gli eventi della mappa assegnano.",
                               "Tutaj nosisz przedmioty rozdawane przez wydarzenia na mapie.",
                               "Aqui ficam os itens que os eventos do mapa entregam.",
                               "Aici se poartă obiectele date de evenimentele hărții.",
                               "Здесь хранятся предметы, которые выдают события карты.",
                               "Тут зберігаються предмети, які видають події мапи."),
    "Hud_QuestRewardEmptyName": ("Quest reward", "Questbelohnung", "Recompensa de misión", "Récompense de quête",
                                 "Ricompensa della missione", "Nagroda za zadanie", "Recompensa de missão",
                                 "Recompensă de misiune", "Награда за задание", "Нагорода за завдання"),
    "Hud_QuestRewardEmptyDesc": ("Finish a map event to earn a reward that lasts for a while.",
                                 "Schließe ein Kartenereignis ab, um eine Belohnung auf Zeit zu erhalten.",
                                 "Completa un evento del mapa para ganar una recompensa temporal.",
                                 "Terminez un événement de la carte pour gagner une récompense temporaire.",
                                 "Completa un evento della mappa per ottenere una ricompensa a tempo.",
                                 "Ukończ wydarzenie na mapie, aby zdobyć nagrodę na pewien czas.",
                                 "Conclua um evento do mapa para ganhar uma recompensa temporária.",
                                 "Termină un eveniment al hărții pentru o recompensă temporară.",
                                 "Завершите событие карты, чтобы получить временную награду.",
                                 "Завершіть подію мапи, щоб отримати тимчасову нагороду."),
    "Hud_QuestRewardLastHitName": ("Challenge reward", "Herausforderungsbelohnung", "Recompensa del desafío",
                                   "Récompense du défi", "Ricompensa della sfida", "Nagroda za wyzwanie",
                                   "Recompensa do desafio", "Recompensă de provocare", "Награда испытания",
                                   "Нагорода випробування"),
    "Hud_QuestRewardLastHitDesc": ("Last hits in a streak earn a reward that lasts for a while.",
                                   "Letzte Treffer in Folge bringen eine Belohnung auf Zeit.",
                                   "Los golpes finales seguidos dan una recompensa temporal.",
                                   "Les coups de grâce en série rapportent une récompense temporaire.",
                                   "I colpi finali in serie fanno ottenere una ricompensa a tempo.",
                                   "Dobicia z rzędu dają nagrodę na pewien czas.",
                                   "Golpes finais seguidos rendem uma recompensa temporária.",
                                   "Loviturile finale la rând aduc o recompensă temporară.",
                                   "Добивания подряд приносят временную награду.",
                                   "Добивання поспіль приносять тимчасову нагороду."),
    "Hud_DropQuestItemName": ("Drop quest item", "Questgegenstand ablegen", "Soltar objeto de misión",
                              "Lâcher l'objet de quête", "Lascia l'oggetto della missione",
                              "Upuść przedmiot zadania", "Largar item de missão", "Lasă obiectul de misiune",
                              "Бросить предмет задания", "Кинути предмет завдання"),
    "Hud_DropQuestItemDesc": ("Leave the quest item on the ground for an ally to pick up.",
                              "Lege den Questgegenstand für einen Verbündeten auf den Boden.",
                              "Deja el objeto de misión en el suelo para que lo recoja un aliado.",
                              "Posez l'objet de quête au sol pour qu'un allié le ramasse.",
                              "Lascia a terra l'oggetto della missione perché un alleato lo raccolga.",
                              "Zostaw przedmiot zadania na ziemi, by podniósł go sojusznik.",
                              "Deixe o item de missão no chão para um aliado pegar.",
                              "Lasă obiectul de misiune pe jos pentru un aliat.",
                              "Оставьте предмет задания на земле, чтобы его подобрал союзник.",
                              "Залиште предмет завдання на землі, щоб його підібрав союзник."),
})
# The surrender vote window's texts.
HUD_TEXTS.update({
    "Hud_SurrenderVoteTitle": ("Surrender the match?", "Das Spiel aufgeben?", "¿Rendirse en la partida?",
                               "Abandonner la partie ?", "Arrendersi nella partita?", "Poddać mecz?",
                               "Render-se na partida?", "Capitulezi meciul?", "Сдаться в матче?",
                               "Здатися в матчі?"),
    "Hud_SurrenderVoteAccept": ("Surrender", "Aufgeben", "Rendirse", "Abandonner", "Arrendersi", "Poddaj się",
                                "Render-se", "Capitulează", "Сдаться", "Здатися"),
    "Hud_SurrenderVoteDecline": ("Fight on", "Weiterkämpfen", "Seguir luchando", "Continuer", "Continua a lottare",
                                 "Walcz dalej", "Continuar lutando", "Luptă mai departe", "Сражаться дальше",
                                 "Боротися далі"),
})
# The brushes the level-up row names: its icon while nothing can be learned, the animation played
# once as the row arrives and the one looped after it.
LEVEL_UP_ICON = LEVEL_UP_ICON_NAME
LEVEL_UP_INITIAL_ANIMATION = "Hud_LevelUp_Arrive"
LEVEL_UP_LOOPING_ANIMATION = "Hud_LevelUp_Loop"
HUD_STRINGS = [("disconnected", "Hud_Disconnected"), ("gamePausedMessage", "Hud_GamePaused"),
               ("gameUnpausedMessage", "Hud_GameUnpaused"), ("playerDisconnectedMessage", "Hud_PlayerDisconnected"),
               ("playerRejoinedMessage", "Hud_PlayerRejoined"), ("playerWarnAfkMessage", "Hud_PlayerWarnAfk"),
               ("playerQuitGameToJoinAnotherMatchedGameMessage", "Hud_PlayerQuitToJoinAnotherMatch"),
               ("glyphPointSummaryName", "Hud_GlyphPointSummaryName"),
               ("glyphPointSummaryDesc", "Hud_GlyphPointSummaryDesc")]


def main_view_window(s):
    """The world view: a band box counts once the cursor moved 4 pixels, drawn with its brush."""
    s("bandBoxTolerance", 4)
    s.name("bandBoxBrush", "HudFrame_BandBox")
    s("cameraRotateTolerance", 2)


def hud_font(s, label, font_id, align):
    with s.block(label):
        s.name("fontId", font_id)
        with s.block("fontStyle"):
            s("textDefaultColor", WHITE)
            s("dropShadowDefaultColor", "ff000000")
            s("outerGlowDefaultColor", "ff000000")
            s.name("align", align)
            s.name("multiLine", "Disabled")
            s("isClipped", "false")


def input_feedback_window(s, label, bottom):
    """A message centred above the bottom of the screen, shown for 2.5 s and faded over 0.75 s."""
    with s.block(label):
        layout(s, "layout", (0, 0, 0, 1), (0, 0, 0, bottom), (720, 44))
        s.name("feedbackUnderlay", "HudFrame_FeedbackUnderlay")
        filled(s, "textLayout", (12, 8, 12, 8))
        hud_font(s, "font", HUD_FEEDBACK_FONT, "Center")
        with s.block("fader"):
            s("displayDuration", "2.5")
            s("fadeDuration", "0.75")


# The HUD's buttons at the design size: ability buttons 64 pixels square, item slots 52 with a
# 4-pixel gap; their counts and keys in the feedback's 20-pixel font.
HUD_ABILITY_BUTTON_SIZE = 64
HUD_ITEM_SLOT_SIZE = 52
HUD_ITEM_SLOT_GAP = 4
HUD_BUTTON_FONT = HUD_FEEDBACK_FONT


def hotkey_panel(s, label, underlay):
    """The key bound to a button, on a small panel in its top left corner."""
    with s.block(label):
        layout(s, "layout", (1, 1, 0, 0), (2, 2, 0, 0), (22, 20))
        s.name("underlay", underlay)
        filled(s, "textLayout")
        hud_font(s, "textFont", HUD_BUTTON_FONT, "Center")


def use_ability_button_shared(s):
    """What every ability button draws with: the underlays of an empty, an active and a passive
    button, the gold frame over them, the flash of an ended cooldown once, the tints of a short
    resource and of a crowd-controlled ability, the charges bottom left, the cost at the bottom
    right on its resource's chip, and the key top left. No ability toggles, so no toggle
    animation."""
    s.name("emptyAbilityUnderlay", "HudButton_EmptyUnderlay")
    s.name("activeAbilityUnderlay", "HudButton_ActiveUnderlay")
    s.name("passiveAbilityUnderlay", "HudButton_PassiveUnderlay")
    s.name("activeAbilityOverlay", "HudButton_Frame")
    s.name("passiveAbilityOverlay", "HudButton_PassiveFrame")
    s.name("cooldownFinishedOverlay", HUD_COOLDOWN_FLASH)
    s("cooldownFinishedOverlayMaxLoopCount", 1)
    s.name("notEnoughManaOverlay", "HudButton_NotEnoughResource")
    s.name("isCrowdControlledOverlay", "HudButton_CrowdControlled")
    s.name("actionToggleAnimation", "")
    layout(s, "chargeCountLayout", (1, 0, 0, 1), (4, 0, 0, 2), (24, 20))
    hud_font(s, "chargeCountFont", HUD_BUTTON_FONT, "Left")
    with s.block("resourcePanel"):
        layout(s, "layout", (0, 0, 1, 1), (0, 0, 2, 2), (28, 20))
        with s.block("abilityResourceUnderlays"):
            s.name("Mana", "HudButton_ManaCost")
            s.name("Health", "HudButton_HealthCost")
            s.name("Rage", "HudButton_HealthCost")
            s.name("Energy", "HudButton_KeyUnderlay")
        layout(s, "textLayout", (0, 0, 1, 1), (0, 0, 2, 2), (28, 20))
        hud_font(s, "textFont", HUD_BUTTON_FONT, "Center")
    hotkey_panel(s, "hotkeyPanel", "HudButton_KeyUnderlay")


def item_slot_brushes(s, label, underlay, overlay="HudButton_Frame"):
    with s.block(label):
        s.name("underlay", underlay)
        s.name("overlay", overlay)


def item_bar(s):
    """The eight inventory slots in a row, the last two consumable: each kind's underlay under the
    item and the gold frame over it (an unusable item's darkened), the flash of an ended cooldown
    once, the stack count bottom right, the charges bottom left, the key top left, and the cards of
    an empty normal and consumable slot."""
    count = ITEM_BAR_BUTTON_COUNT
    width = count * HUD_ITEM_SLOT_SIZE + (count - 1) * HUD_ITEM_SLOT_GAP
    layout(s, "layout", (1, 1, 0, 0), (0, 0, 0, 0), (width, HUD_ITEM_SLOT_SIZE))
    s.name("underlay", "")
    with s.block("useItemButtonCommon"):
        item_slot_brushes(s, "normalSlotBrushes", "HudItemSlot_Normal")
        item_slot_brushes(s, "enabledActiveSlotBrushes", "HudItemSlot_Active")
        item_slot_brushes(s, "disabledActiveSlotBrushes", "HudItemSlot_Active", "HudItemSlot_Unusable")
        item_slot_brushes(s, "enabledConsumableSlotBrushes", "HudItemSlot_Consumable")
        item_slot_brushes(s, "disabledConsumableSlotBrushes", "HudItemSlot_Consumable", "HudItemSlot_Unusable")
        item_slot_brushes(s, "emptySlotBrushes", "HudItemSlot_Empty", "HudButton_PassiveFrame")
        item_slot_brushes(s, "emptyConsumableSlotBrushes", "HudItemSlot_Empty", "HudButton_PassiveFrame")
        s.name("cooldownFinishedOverlay", HUD_COOLDOWN_FLASH)
        s("cooldownFinishedOverlayMaxLoopCount", 1)
        layout(s, "stackCountLayout", (0, 0, 1, 1), (0, 0, 4, 2), (24, 20))
        hud_font(s, "stackCountFont", HUD_BUTTON_FONT, "Right")
        layout(s, "abilityChargeCountLayout", (1, 0, 0, 1), (4, 0, 0, 2), (24, 20))
        hud_font(s, "abilityChargeCountFont", HUD_BUTTON_FONT, "Left")
        hotkey_panel(s, "enabledHotkeyPanel", "HudButton_KeyUnderlay")
        hotkey_panel(s, "disabledHotkeyPanel", "HudButton_KeyUnderlayDisabled")
        for key, kind in (("infoCardEmptySlotWhenConsumable", "EmptyConsumableSlot"),
                          ("infoCardEmptySlotWhenNotConsumable", "EmptySlot")):
            with s.block(key):
                s.name("icon", "")
                s.name("name", "Hud_%s_Name" % kind)
                s.name("desc", "Hud_%s_Desc" % kind)
    for index in range(count):
        with s.block("useItemButton%d" % index):
            layout(s, "layout", (1, 1, 0, 0), (index * (HUD_ITEM_SLOT_SIZE + HUD_ITEM_SLOT_GAP), 0, 0, 0),
                   (HUD_ITEM_SLOT_SIZE, HUD_ITEM_SLOT_SIZE))
            s.name("style", "Hud_Button")
            s.name("icon", "")
            s.name("text", "")


ITEM_BAR_BUTTON_COUNT = 8
def ability_use_window(s):
    """The progress of a use centred above the hero's bar: the unit bars' progress look filling the
    window, the ability's name written over it."""
    with s.block("abilityUseWindow"):
        layout(s, "layout", (0, 0, 0, 1), (0, 0, 0, 340), (360, 24))
        filled(s, "barLayout")
        user_interface.composite_bar(s, "barRenderData", "Progress", lagged_and_bonus=False)
        filled(s, "abilityNameLayout", (8, 0, 8, 0))
        hud_font(s, "abilityNamefont", HUD_FEEDBACK_FONT, "Center")


def game_event_log_window(s):
    """The log of kills and captures down the top right under the top bar: entries of 220 by 40
    pixels, 44 apart, the victim's icon on the left, the type's in the middle, the killer's on the
    right, and the assisting heroes' icons of 24 pixels leftwards from the entry's left edge."""
    with s.block("gameEventLogWindow"):
        layout(s, "layout", (0, 1, 1, 0), (0, 80, HUD_FRAME_BORDER + 8, 0), (420, 6 * 44))
        with s.block("sharedDef"):
            s.name("activePlayerFriendlyEventUnderlay", "HudEventLog_ActivePlayerFriendlyUnderlay")
            s.name("activePlayerEnemyEventUnderlay", "HudEventLog_ActivePlayerEnemyUnderlay")
            s.name("friendlyEventUnderlay", "HudEventLog_FriendlyUnderlay")
            s.name("enemyEventUnderlay", "HudEventLog_EnemyUnderlay")
            s("topRightBegin", "0, 0")
            s("size", "220, 40")
            s("stride", "44")
            layout(s, "primaryIconUnderlayLayout", (1, 1, 0, 1), (4, 4, 0, 4), (64, 0))
            s.name("primaryIconUnderlay", "HudEventLog_IconUnderlay")
            layout(s, "primaryIconLayout", (1, 1, 0, 1), (6, 6, 0, 6), (60, 0))
            layout(s, "secondaryIconUnderlayLayout", (0, 1, 1, 1), (0, 4, 4, 4), (64, 0))
            s.name("secondaryIconUnderlay", "HudEventLog_IconUnderlay")
            layout(s, "secondaryIconLayout", (0, 1, 1, 1), (0, 6, 6, 6), (60, 0))
            layout(s, "typeIconLayout", (0, 0, 0, 0), (0, 0, 0, 0), (32, 32))
            s("assistTopRightBegin", "224, 8")
            s("assistSize", "24, 24")
            s("assistStride", "26")
            filled(s, "assistIconUnderlayLayoutInRelationToIcon", (-1, -1, -1, -1))
            s.name("assistIconUnderlay", "HudEventLog_IconUnderlay")
            for name in GAME_EVENT_LOG_EVENT_TYPES:
                s.name("typeIcon:" + name, "HudEventLog_" + name)


def hero_damage_window(s):
    """The corners of the whole screen flashed when the hero is hit: hits of 5 to 15 percent, of 15
    to 30 and of 30 and more, held longer the bigger they are and faded out over 0.6 s."""
    with s.block("heroDamageWindow"):
        filled(s, "layout")
        s("fadeOutDuration", "0.6")
        for level, low, high, delay, side in (("Low", 5, 15, "0.3", 192), ("Medium", 15, 30, "0.5", 256),
                                              ("High", 30, 1000, "0.8", 320)):
            with s.block(level + "DamageData"):
                s("minDamagePercentageThreshold", low)
                s("maxDamagePercentageThreshold", high)
                s("fadeOutDelay", delay)
                for corner, _, anchors in HERO_DAMAGE_CORNERS:
                    layout(s, corner + "Layout", anchors, (0, 0, 0, 0), (side, side))
                    s.name(corner + "Brush", "HudDamage_%s_%s" % (level, corner))


def surrender_vote_window(s):
    """The surrender vote hanging from the frame's top-right corner, its bottom 560 pixels below it
    (clear of the game event log): before the answer, 360 by 200 with the title, the countdown and
    five slots of 56 pixels 68 apart, and the two answers side by side at its foot; after it, 360 by
    110 with the countdown and the slots alone."""
    with s.block("surrenderVoteWindow"):
        surrender_vote_window_def(s)


def surrender_vote_window_def(s):
    """The vote window's definition as its own object (kept so in the fuzz corpus)."""
    filled(s, "layout")
    s.name("underlay", "HudVote_Underlay")
    s("bottomOffset", 560)
    s("unansweredSize", "360, 200")
    s.name("unasweredUnderlay", "HudVote_Underlay")
    s("answeredSize", "360, 110")
    s.name("answeredUnderlay", "HudVote_AnsweredUnderlay")
    with s.block("titleLabel"):
        layout(s, "layout", (1, 1, 1, 0), (12, 8, 12, 0), (0, 32))
        s.name("style", "Hud_Title")
        s.name("text", "Hud_SurrenderVoteTitle")
    with s.block("voteStatePanel"):
        layout(s, "layout", (1, 1, 1, 0), (12, 44, 12, 0), (0, 90))
        s.name("underlay", "")
        layout(s, "unansweredLayout", (1, 1, 1, 0), (12, 44, 12, 0), (0, 90))
        filled(s, "answeredLayout", (12, 10, 12, 10))
        with s.block("slotsPanel"):
            filled(s, "layout", (0, 22, 0, 0))
            s.name("underlay", "")
            s("slotsTopLeft", "0, 6")
            s("slotsSize", "56, 56")
            s("slotsStride", "68, 0")
            filled(s, "iconLayout", (4, 4, 4, 4))
            s.name("notAnsweredSlotIcon", "HudVote_NotAnswered")
            s.name("acceptedSlotIcon", "HudVote_Accepted")
            s.name("declinedSlotIcon", "HudVote_Declined")
            filled(s, "iconAnimationLayout")
            s.name("acceptedSlotIconAnimation", "HudVote_AcceptedAnimation")
            s.name("declinedSlotIconAnimation", "HudVote_DeclinedAnimation")
        layout(s, "unansweredCountdownBarLayout", (1, 1, 1, 0), (0, 0, 0, 0), (0, 14))
        user_interface.composite_bar(s, "unansweredCountdownBarRenderData", "Progress", lagged_and_bonus=False)
        layout(s, "answeredCountdownBarLayout", (1, 1, 1, 0), (0, 0, 0, 0), (0, 14))
        user_interface.composite_bar(s, "answeredCountdownBarRenderData", "Progress", lagged_and_bonus=False)
    with s.block("buttonsPanel"):
        layout(s, "layout", (1, 0, 1, 1), (12, 0, 12, 12), (0, 44))
        s.name("underlay", "")
    for key, anchors, text in (("acceptButton", (1, 1, 0, 1), "Hud_SurrenderVoteAccept"),
                               ("declineButton", (0, 1, 1, 1), "Hud_SurrenderVoteDecline")):
        with s.block(key):
            layout(s, "layout", anchors, (0, 0, 0, 0), (162, 0))
            s.name("style", "Hud_Button")
            s.name("icon", "")
            s.name("text", text)
    s.name("onIsVisibleSound", SURRENDER_VOTE_SOUND)


# The hero status window at the design size: the portrait on its left with the level in the
# portrait's lower left corner and the experience bar under it, the statistics right of the
# portrait, the two buttons under them and the viewer counter under the buttons.
HERO_STATUS_SIZE = (300, 128)
HERO_STATUS_PORTRAIT = 96
HERO_STATUS_BUTTON = (48, 36)
# Every text of the hero status window, in the order of LANGUAGES; "{0}" is the parameter.
HERO_STATUS_TEXTS = {
    "Hud_HeroOverviewButtonName": ("Hero overview", "Heldenübersicht", "Resumen del héroe", "Aperçu du héros",
                                   "Panoramica dell'eroe", "Przegląd bohatera", "Visão geral do herói",
                                   "Prezentarea eroului", "Обзор героя", "Огляд героя"),
    "Hud_HeroOverviewButtonDesc": ("Open or close the overview of your hero's attributes.",
                                   "Öffnet oder schließt die Übersicht der Werte deines Helden.",
                                   "Abre o cierra el resumen de los atributos de tu héroe.",
                                   "Ouvre ou ferme l'aperçu des attributs de votre héros.",
                                   "Apre o chiude la panoramica degli attributi del tuo eroe.",
                                   "Otwiera lub zamyka przegląd cech twojego bohatera.",
                                   "Abre ou fecha a visão geral dos atributos do seu herói.",
                                   "Deschide sau închide prezentarea atributelor eroului tău.",
                                   "Открывает или закрывает обзор характеристик вашего героя.",
                                   "Відкриває або закриває огляд характеристик вашого героя."),
    "Hud_DeathSummaryButtonName": ("Death summary", "Todesübersicht", "Resumen de muerte", "Résumé de la mort",
                                   "Riepilogo della morte", "Podsumowanie śmierci", "Resumo da morte",
                                   "Rezumatul morții", "Сводка гибели", "Підсумок загибелі"),
    "Hud_DeathSummaryButtonDesc": ("See what defeated your hero last time.",
                                   "Zeigt, was deinen Helden zuletzt besiegt hat.",
                                   "Mira qué derrotó a tu héroe la última vez.",
                                   "Voyez ce qui a vaincu votre héros la dernière fois.",
                                   "Guarda cosa ha sconfitto il tuo eroe l'ultima volta.",
                                   "Zobacz, co ostatnio pokonało twojego bohatera.",
                                   "Veja o que derrotou seu herói da última vez.",
                                   "Vezi ce ți-a învins eroul ultima dată.",
                                   "Узнайте, что в последний раз погубило вашего героя.",
                                   "Дізнайтеся, що востаннє здолало вашого героя."),
    "Hud_StreamViewers": ("{0} viewers", "{0} Zuschauer", "{0} espectadores", "{0} spectateurs", "{0} spettatori",
                          "Widzowie: {0}", "{0} espectadores", "{0} spectatori", "Зрителей: {0}",
                          "Глядачів: {0}"),
}
# The statistics under their score window columns' icons and cards.
HERO_STATUS_STATISTICS = (("killWindow", "HudScore_KillIcon", "Kills"),
                          ("deathWindow", "HudScore_DeathIcon", "Deaths"),
                          ("assistWindow", "HudScore_AssistIcon", "Assists"),
                          ("minionKillsWindow", "HudScore_MinionKillIcon", "MinionKills"))


def active_player_statistics_window(s, left, top, size):
    """The four statistics side by side, each its icon over its number, under the glass and the
    frame."""
    layout(s, "layout", (1, 1, 0, 0), (left, top, 0, 0), size)
    s.name("underlay", "HudStatus_StatisticsUnderlay")
    filled(s, "overlayLayout")
    s.name("glassOverlay", "")
    s.name("frameOverlay", "HudStatus_Frame")
    with s.block("activePlayerStatisticWindowSharedDef"):
        layout(s, "textLayout", (1, 0, 1, 1), (0, 0, 0, 2), (0, 20))
        hud_font(s, "font", HUD_FEEDBACK_FONT, "Center")
        layout(s, "iconLayout", (0, 1, 0, 0), (0, 2, 0, 0), (20, 20))
    width = size[0] // len(HERO_STATUS_STATISTICS)
    for index, (key, icon, text) in enumerate(HERO_STATUS_STATISTICS):
        with s.block(key):
            layout(s, "layout", (1, 1, 0, 0), (index * width, 0, 0, 0), (width, size[1]))
            s.name("underlay", "")
            s.name("icon", icon)
            s.name("heroToolTipName", "Hud_Score%sName" % text)
            s.name("heroToolTipDesc", "Hud_Score%sDesc" % text)


def hero_status_window(s, layout_count=2):
    """The hero's panel in the lower corner away from the minimap (the minimap's side is the
    right first, then the left): its underlay and frame, the experience bar, the portrait with
    the respawn shade over it, the viewer counter, the level, the two buttons with their cards and
    the statistics."""
    width, height = HERO_STATUS_SIZE
    s("layoutDataCount", layout_count)
    places = (((1, 0, 0, 1), (56, 0, 0, 8)), ((0, 0, 1, 1), (0, 0, 56, HERO_BOTTOM_BAR_HEIGHT)))
    for anchors, margins in places[:layout_count]:
        with s.block("data"):
            layout(s, "layout", anchors, margins, HERO_STATUS_SIZE)
            s.name("underlay", "HudStatus_Underlay")
    s.name("overlay", "HudStatus_Frame")
    portrait = HERO_STATUS_PORTRAIT
    with s.block("experienceWindow"):
        layout(s, "layout", (1, 1, 0, 0), (8, 8 + portrait + 6, 0, 0), (portrait, 10))
        s.name("underlay", "")
        user_interface.composite_bar(s, "barRenderData", "Progress", lagged_and_bonus=False)
    with s.block("portraitPanel"):
        layout(s, "layout", (1, 1, 0, 0), (8, 8, 0, 0), (portrait, portrait))
    with s.block("respawnOverlayPanel"):
        layout(s, "layout", (1, 1, 0, 0), (8, 8, 0, 0), (portrait, portrait))
        s.name("endCap", HUD_COOLDOWN_FLASH)
        layout(s, "endCapLayout", (1, 1, 1, 0), (0, 0, 0, 0), (0, 4))
        s("overlayColor", "a0000000")
        filled(s, "textLayout")
        hud_font(s, "textFont", HUD_PAUSE_FONT, "Center")
    left = 8 + portrait + 8
    with s.block("twitchPanel"):
        layout(s, "layout", (1, 1, 0, 0), (left, 8 + 48 + 8 + HERO_STATUS_BUTTON[1] + 6, 0, 0), (width - left - 8, 24))
        s.name("underlay", "HudFrame_FeedbackUnderlay")
        with s.block("viewersLabel"):
            filled(s, "layout", (6, 2, 6, 2))
            s.name("style", "Hud_Small")
        s.name("viewersTextFormat", "Hud_StreamViewers")
    with s.block("levelPanel"):
        layout(s, "layout", (1, 0, 0, 1), (4, 0, 0, height - 8 - portrait + 2), (28, 24))
        s.name("underlay", "HudButton_KeyUnderlay")
        filled(s, "textLayout")
        hud_font(s, "textFont", HUD_FEEDBACK_FONT, "Center")
    # The overview button at the left of the row, the death summary button at its right end: the
    # quick overview takes the overview button's place and the row up to the death summary button.
    death_left = width - 8 - HERO_STATUS_BUTTON[0]
    for key, text, icon, button_left in (("toggleHeroOverviewButton", "HeroOverview", "HudScore_AvatarIcon", left),
                                         ("openDeathSummaryButton", "DeathSummary", "HudScore_DeathIcon", death_left)):
        with s.block(key):
            layout(s, "layout", (1, 1, 0, 0), (button_left, 8 + 48 + 8, 0, 0), HERO_STATUS_BUTTON)
            s.name("style", "Hud_Button")
            s.name("icon", icon)
            s.name("text", "")
            simple_card(s, "simpleCardDef", "", "Hud_%sButtonName" % text, "Hud_%sButtonDesc" % text)
    with s.block("statisticsWindow"):
        active_player_statistics_window(s, left, 8, (width - left - 8, 48))
    with s.block("quickOverviewPanel"):
        hero_quick_overview_panel(s, left, 8 + 48 + 8, (death_left - 8 - left, height - 8 - 48 - 8 - 8))


# The quick overview's six attributes, two to a row.
HERO_QUICK_OVERVIEW_STATS = ("AttackPower", "SpecialPower", "DerivedAttacksPerSecond", "PhysicalArmor", "MagicArmor",
                             "MaxLinearSpeed")


def hero_quick_overview_panel(s, left, top, size):
    """The button in place of the overview button: six attributes in three rows of two, each its
    icon at the left and its value beside it."""
    layout(s, "layout", (1, 1, 0, 0), (left, top, 0, 0), size)
    s.name("style", "Hud_Button")
    s.name("icon", "")
    s.name("text", "")
    with s.block("sharedDef"):
        layout(s, "iconLayout", (1, 1, 0, 0), (2, 1, 0, 0), (16, 16))
        layout(s, "textLayout", (1, 1, 1, 1), (20, 0, 2, 0), (0, 0))
        hud_font(s, "textFont", HUD_FEEDBACK_FONT, "Left")
    columns = 2
    cell = (size[0] // columns, size[1] // 3)
    s("statPanelCount", len(HERO_QUICK_OVERVIEW_STATS))
    for index, stat in enumerate(HERO_QUICK_OVERVIEW_STATS):
        with s.block("statPanel"):
            layout(s, "layout", (1, 1, 0, 0), ((index % columns) * cell[0], (index // columns) * cell[1], 0, 0), cell)
            s.name("underlay", "")
            s.name("unitAttributeType", stat)


# The minimap in the HUD's lower right corner beside the inventory (the lower left with the
# minimap on the left): the map square at the top, the game length clock under its right half and
# the menu button under its left.
MINIMAP_MAP_SIDE = 200
MINIMAP_CLOCK_HEIGHT = 28
MINIMAP_SIZE = (MINIMAP_MAP_SIDE + 8, MINIMAP_MAP_SIDE + 8 + MINIMAP_CLOCK_HEIGHT + 4)


def map_panel(s):
    """The map filling the panel's square inset by the frame's rim, the frame over it, the
    frustum's box and the target location marks."""
    layout(s, "layout", (1, 1, 1, 0), (0, 0, 0, 0), (0, MINIMAP_MAP_SIDE + 8))
    s.name("underlay", "")
    filled(s, "mapLayout", (4, 4, 4, 4))
    filled(s, "overlayLayout")
    s.name("overlay", "HudMiniMap_Frame")
    s.name("abilityTargetLocationInactive", "HudMiniMap_TargetLocation")
    s.name("abilityTargetLocationActive", "HudMiniMap_TargetLocationActive")
    s("abilityTargetLocationSize", "20, 20")
    s("questDataOverlaySize", "24, 24")
    s.name("frustrumBrush", "HudMiniMap_Frustum")
    s("frustrumSize", "44, 28")
    s("frustrumOffset", "0, -4")
    s("backgroundColor", "ffffffff")


def ping_buttons_panel(s):
    """The alert and retreat ping buttons side by side between the menu button and the clock; their
    cards are the pings' own."""
    layout(s, "layout", (1, 0, 0, 1), (48, 0, 0, 4), (60, MINIMAP_CLOCK_HEIGHT))
    s.name("underlay", "")
    for index, (key, icon) in enumerate((("alertButton", "HudMiniMap_AlertPingIcon"),
                                         ("retreatButton", "HudMiniMap_RetreatPingIcon"))):
        with s.block(key):
            layout(s, "layout", (1, 1, 0, 1), (index * 32, 0, 0, 0), (28, 0))
            s.name("style", "Hud_Button")
            s.name("icon", icon)
            s.name("text", "")


def mini_map_window(s):
    """The minimap's two layouts by its side, its map, the clock under the map, the day and night
    indicator in the map's upper right corner, the ping buttons
    and the menu button beside the clock, whose card names the menu."""
    with s.block("miniMapWindow"):
        s("layoutDataCount", 2)
        for anchors in ((0, 0, 1, 1), (1, 0, 0, 1)):
            with s.block("data"):
                layout(s, "layout", anchors, (HUD_FRAME_BORDER, 0, HUD_FRAME_BORDER, HUD_FRAME_BORDER), MINIMAP_SIZE)
                s.name("underlay", "HudMiniMap_Underlay")
        with s.block("mapPanel"):
            map_panel(s)
        with s.block("gameLengthWindow"):
            game_length_window(s)
        with s.block("dayNightIndicatorWindow"):
            day_night_indicator_window(s)
        with s.block("pingButtonsPanel"):
            ping_buttons_panel(s)
        with s.block("toggleEscapeMenuButton"):
            layout(s, "layout", (1, 0, 0, 1), (4, 0, 0, 4), (40, MINIMAP_CLOCK_HEIGHT))
            s.name("style", "Hud_Button")
            s.name("icon", "HudMiniMap_MenuIcon")
            s.name("text", "")
            simple_card(s, "simpleCardDef", "HudMiniMap_MenuIcon", "Hud_MenuButtonName", "Hud_MenuButtonDesc")


def hud_window(s):
    """The HUD at its design size: the info cards' anchors above the lower corners, its texts, the
    frame (its border around the world view in a match; in a playback around the view above the
    playback bar), the pause's dimming with its centred text, the two feedback messages, the
    shop's above the game's, the progress of a use, the game event log, the hero damage frame and
    the minimap in its corner."""
    s("layoutSize", "%d, %d" % HUD_DESIGN_SIZE)
    s("bottomLeftInfoCardAnchorOffset", "16, -16")
    s("bottomRightInfoCardAnchorOffset", "-16, -16")
    s("topOfHeroOverviewWindowAnchorOffset", "0, -24")
    s("topOfMiniMapWindowAnchorOffset", "0, -320")
    with s.block("strings"):
        for key, string_id in HUD_STRINGS:
            s.name(key, string_id)
    with s.block("framePanel"):
        s("layoutDataCount", 2)
        with s.block("data"):
            filled(s, "layout")
            s.name("underlay", "HudFrame_Border")
        with s.block("data"):
            filled(s, "layout", (0, 0, 0, HUD_PLAYBACK_BAR_HEIGHT))
            s.name("underlay", "HudFrame_PlaybackBorder")
    hero_damage_window(s)
    with s.block("pauseWindow"):
        s("backdropColor", "a0000000")
        s("centerOffset", "0, -160")
        hud_font(s, "font", HUD_PAUSE_FONT, "Left")
        s.name("noCountdownText", "Hud_Paused")
        s.name("coundownTextFormat", "Hud_MatchStartsIn")
        s("fadeTimePeriod", "0.35")
    mini_map_window(s)
    input_feedback_window(s, "gameInputFeedbackWindow", 220)
    input_feedback_window(s, "shopInputFeedbackWindow", 280)
    with s.block("selectedUnitWindow"):
        selected_unit_window(s)
    with s.block("heroStatusWindow"):
        hero_status_window(s)
    with s.block("heroBottomBar"):
        hero_bottom_bar(s)
    ability_use_window(s)
    game_event_log_window(s)
    surrender_vote_window(s)


# The selected unit window above the minimap: the portrait at the left, the bars and the buffs
# beside it, the owner's glyphs, items and quest reward in a row along the foot.
SELECTED_UNIT_SIZE = (336, 124)
SELECTED_UNIT_SLOT = 24


def selected_unit_window(s):
    """The selected unit's portrait, health bar in its relation's colour, resource bars with their
    values and buffs, and, for a hero, its owner's two glyphs, eight items and quest reward with the
    reward's time bar under it."""
    width, height = SELECTED_UNIT_SIZE
    layout(s, "layout", (0, 0, 1, 1), (0, 0, 8, 8 + MINIMAP_SIZE[1] + 8), SELECTED_UNIT_SIZE)
    s.name("underlay", "HudSelection_Underlay")
    slot = (SELECTED_UNIT_SLOT, SELECTED_UNIT_SLOT)
    foot = height - 8 - SELECTED_UNIT_SLOT - 4
    s("glyphLayoutCount", 2)
    for index in range(2):
        layout(s, "glyphLayout", (1, 1, 0, 0), (8 + index * 28, foot, 0, 0), slot)
    s.name("glyphUnderlay", "HudItemSlot_Empty")
    s("itemLayoutCount", 8)
    for index in range(8):
        layout(s, "itemLayout", (1, 1, 0, 0), (70 + index * 28, foot, 0, 0), slot)
    s.name("itemUnderlay", "HudItemSlot_Empty")
    reward_left = 70 + 8 * 28 + 8
    layout(s, "questRewardItemLayout", (1, 1, 0, 0), (reward_left, foot, 0, 0), slot)
    layout(s, "questRewardItemDurationBarLayout", (1, 1, 0, 0), (reward_left, foot + SELECTED_UNIT_SLOT + 1, 0, 0),
           (SELECTED_UNIT_SLOT, 3))
    s("questRewardItemDurationBarColor", "ffe8c040")
    user_interface.composite_bar(s, "healthBarRenderData", "Health", team_fill=True, team_lagged=True, text=True)
    for table in ("singleResourceBarRenderDatas", "doubleResourceBarRenderDatas"):
        with s.block(table):
            for resource in user_interface.RESOURCES:
                user_interface.composite_bar(s, resource, resource, text=True)
    bar_left = 8 + 76 + 8
    bar_width = width - bar_left - 8
    bars = (("healthBar", (bar_left, 8, 0, 0), (bar_width, 18)),
            ("abilitySingleResourceBar", (bar_left, 28, 0, 0), (bar_width, 14)),
            ("abilityDoubleResourceBar0", (bar_left, 28, 0, 0), (bar_width // 2 - 1, 14)),
            ("abilityDoubleResourceBar1", (bar_left + bar_width // 2 + 1, 28, 0, 0), (bar_width // 2 - 1, 14)))
    for label, margins, size in bars:
        with s.block(label):
            layout(s, "layout", (1, 1, 0, 0), margins, size)
            s.name("underlay", "")
    with s.block("portraitPanel"):
        layout(s, "layout", (1, 1, 0, 0), (8, 8, 0, 0), (76, 76))
        s.name("underlay", "HudStatus_StatisticsUnderlay")
        filled(s, "portraitLayout", (2, 2, 2, 2))
        filled(s, "overlayLayout")
        s.name("overlay", "HudStatus_Frame")
    with s.block("selectedUnitBuffsWindow"):
        layout(s, "layout", (1, 1, 0, 0), (bar_left, 46, 0, 0), (bar_width, 30))
        s("maxVisibleBuffCount", bar_width // 30)
        s("arePositiveBuffsPrimary", "true")
        with s.block("buffWindow"):
            s("firstBuffOffset", "0, 1")
            s("buffSize", "28, 28")
            s("stride", 30)
            for name in ("positiveUnderlay", "negativeUnderlay", "positiveOverlay", "negativeOverlay"):
                s.name(name, "HudBuff_" + name[0].upper() + name[1:])
            filled(s, "iconLayout", (2, 2, 2, 2))
            filled(s, "overlayLayout", (2, 2, 2, 2))
            layout(s, "durationBarLayout", (1, 0, 1, 1), (2, 0, 2, 2), (0, 3))
            s("positiveDurationBarColor", "ff46dc46")
            s("negativeDurationBarColor", "ffdc3232")
            layout(s, "numberLayout", (0, 0, 1, 1), (0, 0, 2, 2), (20, 16))
            hud_font(s, "numberFont", HUD_FEEDBACK_FONT, "Right")


# The hero overview: a dialog of two details panels side by side over the two teams' portrait rows.
HERO_OVERVIEW_DIALOG_SIZE = (1000, 660)
HERO_OVERVIEW_PANEL_SIZE = (460, 470)
HERO_OVERVIEW_ROW_HEIGHT = 20
HERO_OVERVIEW_TEAM_PANEL_SIZE = (460, 110)
HERO_OVERVIEW_MEMBER_SIZE = (84, 56)
# The sixteen attributes of the rows, the six with a second value among them.
HERO_OVERVIEW_ATTRIBUTES = ("MaxHitPoints", "MaxManaPoints", "AttackPower", "SpecialPower", "PhysicalArmor",
                            "MagicArmor", "DerivedAttacksPerSecond", "DerivedAttackRange", "AttackScalarDamageVamp",
                            "MagicDamageVamp", "PhysicalScalarArmorPenetration", "MagicScalarArmorPenetration",
                            "CriticalStrikeChance", "AbilityCooldownRate", "Tenacity", "MaxLinearSpeed")
HUD_TEXTS.update({
    "Hud_HeroOverview_Title": ("Hero overview", "Heldenübersicht", "Resumen de héroes", "Aperçu des héros",
                               "Panoramica degli eroi", "Przegląd bohaterów", "Visão geral dos heróis",
                               "Prezentarea eroilor", "Обзор героев", "Огляд героїв"),
    "Hud_HeroOverview_AttributeLabel": ("{0}",) * len(LANGUAGES),
})


def hero_overview_details_shared(s):
    """The portrait, names and level at the top of a details panel, the sixteen rows under them
    (icon, name, value and the second value at the right) and the inventory and glyphs at the foot."""
    with s.block("identityPanelSharedDef"):
        layout(s, "portraitUnderlayLayout", (1, 1, 0, 0), (0, 0, 0, 0), (132, 72))
        s.name("portraitUnderlay", "HudStatus_StatisticsUnderlay")
        layout(s, "portraitLayout", (1, 1, 0, 0), (2, 2, 0, 0), (128, 68))
        layout(s, "heroNameLayout", (1, 1, 1, 0), (144, 4, 64, 0), (0, 24))
        hud_font(s, "heroNameFont", HUD_FEEDBACK_FONT, "Left")
        layout(s, "playerNameLayout", (1, 1, 1, 0), (144, 36, 64, 0), (0, 24))
        hud_font(s, "playerNameFont", HUD_FEEDBACK_FONT, "Left")
        s("team0PlayerNameColor", "ff60a0ff")
        s("team1PlayerNameColor", "ffff6060")
        layout(s, "levelUnderlayLayout", (0, 1, 1, 0), (0, 8, 4, 0), (48, 48))
        s.name("levelUnderlay", "HudStatus_Frame")
        layout(s, "levelTextLayout", (0, 1, 1, 0), (0, 8, 4, 0), (48, 48))
        hud_font(s, "levelTextFont", HUD_FEEDBACK_FONT, "Center")
    with s.block("attributeSummaryPanelSharedDef"):
        s("attributeCount", len(HERO_OVERVIEW_ATTRIBUTES))
        for attribute in HERO_OVERVIEW_ATTRIBUTES:
            s.name("attribute", attribute)
        with s.block("attributePanelSharedDef"):
            layout(s, "iconLayout", (1, 1, 0, 0), (2, 2, 0, 0), (16, 16))
            layout(s, "labelLayout", (1, 1, 1, 1), (24, 0, 200, 0), (0, 0))
            s.name("labelFormat", "Hud_HeroOverview_AttributeLabel")
            hud_font(s, "labelFont", HUD_FEEDBACK_FONT, "Left")
            layout(s, "valueLayout", (0, 1, 1, 1), (0, 0, 100, 0), (96, 0))
            layout(s, "childValueLayout", (0, 1, 1, 1), (0, 0, 4, 0), (92, 0))
            hud_font(s, "valueFont", HUD_FEEDBACK_FONT, "Right")
            s("highestValueColor", "ff60ff60")
            s("lowestValueColor", "ffc0c0c0")
    with s.block("itemSummaryPanelSharedDef"):
        s.name("emptyInventoryItemSlotIcon", "HudItemSlot_Empty")
        s.name("emptyGlyphSlotIcon", "HudItemSlot_Empty")
        s("inventoryItemLayoutCount", 8)
        for index in range(8):
            layout(s, "inventoryItemLayout", (1, 1, 0, 0), (index * 40, 4, 0, 0), (36, 36))
        s("glyphLayoutCount", 2)
        for index in range(2):
            layout(s, "glyphLayout", (0, 1, 1, 0), (0, 4, 4 + (1 - index) * 40, 0), (36, 36))


def hero_overview_details_panel(s, anchors):
    """A details panel at the dialog content's top, on its side."""
    width, height = HERO_OVERVIEW_PANEL_SIZE
    layout(s, "layout", anchors, (8, 8, 8, 0), HERO_OVERVIEW_PANEL_SIZE)
    s.name("underlay", "HudSelection_Underlay")
    with s.block("identityPanel"):
        layout(s, "layout", (1, 1, 1, 0), (8, 8, 8, 0), (0, 72))
        s.name("underlay", "")
    with s.block("attributeSummaryPanel"):
        layout(s, "layout", (1, 1, 1, 0), (8, 88, 8, 0), (0, HERO_OVERVIEW_ROW_HEIGHT * 16))
        s.name("underlay", "")
        s("attributePanelCount", 16)
        for index in range(16):
            with s.block("attributePanel"):
                layout(s, "layout", (1, 1, 1, 0), (0, index * HERO_OVERVIEW_ROW_HEIGHT, 0, 0),
                       (0, HERO_OVERVIEW_ROW_HEIGHT))
                s.name("underlay", "")
                s("showInfoCardToLeft", "false" if anchors[0] else "true")
    with s.block("itemSummaryPanel"):
        layout(s, "layout", (1, 0, 1, 1), (8, 0, 8, 8), (0, 44))
        s.name("underlay", "")


def hero_overview_team_panel(s, anchors):
    """A team's name over its underlay along the top and its five portraits in a row under it."""
    width, height = HERO_OVERVIEW_TEAM_PANEL_SIZE
    layout(s, "layout", anchors, (8, 0, 8, 8), HERO_OVERVIEW_TEAM_PANEL_SIZE)
    s.name("underlay", "HudSelection_Underlay")
    layout(s, "teamLabelLayout", (1, 1, 1, 0), (8, 6, 8, 0), (0, 28))
    s.name("teamLabelUnderlay", "HudStatus_StatisticsUnderlay")
    s("teamMemberButtonCount", 5)
    step = (width - 16) // 5
    for index in range(5):
        with s.block("teamMemberButton"):
            layout(s, "layout", (1, 1, 0, 0), (8 + index * step, 42, 0, 0), HERO_OVERVIEW_MEMBER_SIZE)
            s.name("style", "Hud_Button")
            s.name("icon", "")
            s.name("text", "")


def hero_overview_window(s):
    """The hero overview "Hud-HeroOverview": the default dialog centred, the left and the right
    details panels at the top of its content, team 0's portraits under the left one and team 1's
    under the right one."""
    s.name("style", "Default")
    layout(s, "dialogFrameLayout", (0, 0, 0, 0), (0, 0, 0, 0), HERO_OVERVIEW_DIALOG_SIZE)
    s.name("titleText", "Hud_HeroOverview_Title")
    with s.block("heroDetailsPanelSharedDef"):
        hero_overview_details_shared(s)
    with s.block("leftDetailsPanel"):
        hero_overview_details_panel(s, (1, 1, 0, 0))
    with s.block("rightDetailsPanel"):
        hero_overview_details_panel(s, (0, 1, 1, 0))
    s.name("attributeRowDividerBrush", "HudFrame_BandBox")
    s("attributeRowDividerSize", "%d, 2" % (HERO_OVERVIEW_DIALOG_SIZE[0] - 32))
    with s.block("teamPanelSharedDef"):
        filled(s, "selectedHeroOverlayLayout")
        s.name("selectedHeroOverlay", "HudButton_Frame")
        hud_font(s, "teamLabelFont", HUD_FEEDBACK_FONT, "Center")
    with s.block("team0TeamPanel"):
        hero_overview_team_panel(s, (1, 0, 0, 1))
    with s.block("team1TeamPanel"):
        hero_overview_team_panel(s, (0, 0, 1, 1))


# Counts the readers refuse: a team of four buttons, fifteen attribute rows and seventeen attributes.
CORPUS_VARIANTS["Hud-HeroOverview"] = (
    ("team-member-count-four", lambda text: text.replace(b"teamMemberButtonCount 5", b"teamMemberButtonCount 4", 1)),
    ("attribute-panel-count-fifteen",
     lambda text: text.replace(b"attributePanelCount 16", b"attributePanelCount 15", 1)),
    ("attribute-count-seventeen", lambda text: text.replace(b"attributeCount 16", b"attributeCount 17", 1)),
)

def active_buffs_window(s):
    """The hero's buffs in a row of 24 icons of 32 pixels, the negative ones after the positive,
    each with its group's frame, a duration bar along its foot and a number in its corner."""
    layout(s, "layout", (0, 0, 0, 1), (0, 0, 0, 132), (24 * 34, 36))
    s("maxVisibleBuffCount", 24)
    s("arePositiveBuffsPrimary", "true")
    with s.block("buffWindow"):
        s("firstBuffOffset", "0, 2")
        s("buffSize", "32, 32")
        s("stride", 34)
        for name in ("positiveUnderlay", "negativeUnderlay", "positiveOverlay", "negativeOverlay"):
            s.name(name, "HudBuff_" + name[0].upper() + name[1:])
        filled(s, "iconLayout", (2, 2, 2, 2))
        filled(s, "overlayLayout", (2, 2, 2, 2))
        layout(s, "durationBarLayout", (1, 0, 1, 1), (2, 0, 2, 2), (0, 3))
        s("positiveDurationBarColor", "ff46dc46")
        s("negativeDurationBarColor", "ffdc3232")
        layout(s, "numberLayout", (0, 0, 1, 1), (0, 0, 2, 2), (20, 16))
        hud_font(s, "numberFont", HUD_FEEDBACK_FONT, "Right")


def game_length_window(s):
    """The clock under the minimap's map, on its right, over the day or night brush, framed by the
    overlay."""
    layout(s, "layout", (0, 0, 1, 1), (0, 0, 4, 4), (96, MINIMAP_CLOCK_HEIGHT))
    s.name("overlay", "HudFrame_GameLengthOverlay")
    filled(s, "textLayout", (4, 2, 4, 2))
    hud_font(s, "font", HUD_FEEDBACK_FONT, "Center")


def day_night_indicator_window(s):
    """The state's image over the whole indicator in the map's upper right corner, the hand that
    turns once a cycle over it, and the card's two labels."""
    layout(s, "layout", (0, 1, 1, 0), (0, 8, 8, 0), (40, 40))
    s.name("underlay", "")
    filled(s, "dynamicUnderlayLayout", (0, 0, 0, 0))
    for key, state in (("dayUnderlayData", "Day"), ("nightUnderlayData", "Night")):
        with s.block(key):
            s.name("stateStartingAnimation", "HudDayNight_%sStartAnimation" % state)
            s.name("stateUnderlay", "HudDayNight_%s" % state)
            s.name("stateEndingAnimation", "HudDayNight_%sEndAnimation" % state)
    filled(s, "rotatingBrushLayout", (4, 4, 4, 4))
    s.name("rotatingBrush", "HudDayNight_Hand")
    with s.block("infoCardDef"):
        s.name("timeElapsedLabel", "Hud_DayNightTimeElapsed")
        s.name("durationLabel", "Hud_DayNightDuration")


def gold_summary_window(s, anchors=(0, 0, 1, 1), margins=(0, 0, 0, 0)):
    """The gold on its underlay: the icon on the left, the amount right of it; in the corner of
    its holder the anchors name, that far from its edges."""
    layout(s, "layout", anchors, margins, (120, 30))
    s.name("underlay", "HudFrame_FeedbackUnderlay")
    layout(s, "textLayout", (1, 1, 1, 1), (34, 2, 6, 2), (0, 0))
    hud_font(s, "font", HUD_FEEDBACK_FONT, "Left")
    layout(s, "iconLayout", (1, 0, 0, 0), (4, 3, 0, 0), (24, 24))
    s.name("assetIcon", "HudFrame_GoldIcon")


# The definitions of windows kept in the fuzz corpus as inputs of their own besides their holders'
# files.
# The try-hero panel's three buttons side by side: its definition key, its caption's text id and
# the caption in the ten languages.
TRY_HERO_BUTTONS = (
    ("gainHeroLevelButton", "Hud_TryHeroGainLevel",
     ("+1 level", "+1 Stufe", "+1 nivel", "+1 niveau", "+1 livello", "+1 poziom", "+1 nível", "+1 nivel",
      "+1 уровень", "+1 рівень")),
    ("resetHeroButton", "Hud_TryHeroReset",
     ("Reset", "Zurücksetzen", "Reiniciar", "Réinitialiser", "Ripristina", "Resetuj", "Reiniciar", "Resetare",
      "Сброс", "Скидання")),
    ("toggleDayNightStateButton", "Hud_TryHeroDayNight",
     ("Day / night", "Tag / Nacht", "Día / noche", "Jour / nuit", "Giorno / notte", "Dzień / noc", "Dia / noite",
      "Zi / noapte", "День / ночь", "День / ніч")),
)
TRY_HERO_BUTTON_SIZE = (96, 24)


def try_hero_panel(s):
    """The try-hero panel: its three practice buttons in a row, each with its caption."""
    width, height = TRY_HERO_BUTTON_SIZE
    layout(s, "layout", (0, 1, 0, 0), (0, 4, 0, 0), (len(TRY_HERO_BUTTONS) * (width + 4) - 4, height))
    s.name("underlay", "")
    for index, (key, text, _) in enumerate(TRY_HERO_BUTTONS):
        with s.block(key):
            layout(s, "layout", (1, 1, 0, 0), (index * (width + 4), 0, 0, 0), (width, height))
            s.name("style", "Hud_Button")
            s.name("icon", "")
            s.name("text", text)


def write_try_hero_texts(data):
    """The try-hero panel's captions in every string table."""
    for _, _, values in TRY_HERO_BUTTONS:
        assert len(values) == len(LANGUAGES) and all('"' not in text for text in values), values[0]
    for index, language in enumerate(LANGUAGES):
        unit_ui.write_strings(os.path.join(data, "String", language + ".string"),
                              {text: values[index] for _, text, values in TRY_HERO_BUTTONS})


# The quest window's brushes (make-textures.py's images): the objective icon's frames by the
# objective's relation, the sequence slots' frames, the time bar's glow and the quest-win icons,
# one per number of wins up to five; the start glow and the slot pulse are the cooldown flash.
QUEST_OBJECTIVE_TYPES = ("Friendly", "Enemy", "Neutral")
QUEST_WIN_ICON_COUNT = 5
HUD_BRUSHES.update({
    "HudQuest_FriendlyUnderlay": ("hud_slot_active", 16, 3),
    "HudQuest_EnemyUnderlay": ("hud_tint_health", 16, 3),
    "HudQuest_NeutralUnderlay": ("hud_slot_empty", 16, 3),
    "HudQuest_FriendlyOverlay": ("hud_slot_frame", 16, 3),
    "HudQuest_EnemyOverlay": ("hud_slot_frame", 16, 3),
    "HudQuest_NeutralOverlay": ("hud_slot_frame_dim", 16, 3),
    "HudQuest_Underlay": ("uitips_underlay", 32, 8),
    "HudQuest_SlotUnderlay": ("hud_slot_empty", 16, 3),
    "HudQuest_SlotOverlay": ("hud_slot_frame", 16, 3),
    "HudQuest_EmptySlot": ("hud_slot_frame_dim", 16, 3),
    "HudQuest_TimeGlow": ("hud_band_box", 16, 3),
    "HudQuest_NoWin": ("hud_slot_empty", 16, 3),
})
HUD_BRUSHES.update({"HudQuest_Win%d" % (wins + 1): ("hud_gold_coin", 32, 0) for wins in range(QUEST_WIN_ICON_COUNT)})
QUEST_SEQUENCE_SLOT_SIZE = 40
QUEST_WINDOW_SIZE = (340, 88)


def panel(s, label, anchors, margins, size, underlay=""):
    with s.block(label):
        layout(s, "layout", anchors, margins, size)
        s.name("underlay", underlay)


def quest_status_panel(s):
    """The running quest's objective: the icon's frames by relation, and the icon beside one bar (a
    unit's health or the quest's value) or beside two, one above the other."""
    layout(s, "layout", (1, 1, 1, 0), (4, 30, 40, 0), (0, 36))
    s.name("underlay", "")
    with s.block("commonDef"):
        with s.block("icon"):
            for part in ("Underlay", "Overlay"):
                for kind in QUEST_OBJECTIVE_TYPES:
                    s.name(kind + part, "HudQuest_%s%s" % (kind, part))
        with s.block("oneIconOneBar"):
            layout(s, "iconLayout", (1, 1, 0, 0), (0, 2, 0, 0), (32, 32))
            layout(s, "barLayout", (1, 1, 1, 0), (36, 11, 0, 0), (0, 14))
            user_interface.composite_bar(s, "barRenderData", "Health", team_fill=True, team_lagged=True, text=True)
        with s.block("oneIconTwoBars"):
            layout(s, "iconLayout", (1, 1, 0, 0), (0, 2, 0, 0), (32, 32))
            layout(s, "primaryBarLayout", (1, 1, 1, 0), (36, 2, 0, 0), (0, 14))
            layout(s, "secondaryBarLayout", (1, 1, 1, 0), (36, 20, 0, 0), (0, 14))
            user_interface.composite_bar(s, "primaryBarRenderData", "Health", team_fill=True, team_lagged=True,
                                         text=True)
            user_interface.composite_bar(s, "secondaryBarRenderData", "Health", team_fill=True, team_lagged=True,
                                         text=True)


def quest_window(s, anchors=(0, 1, 0, 0), margins=(0, 0, 0, 0)):
    """The quest window: the time bar across its top, under it the running quest's overview (its
    icon and name, its status and its reward) or, between quests, the row of five quests with the
    current one in the second slot, and each team's quest wins at its sides; the start glow over the
    whole window."""
    width, height = QUEST_WINDOW_SIZE
    side = 56
    layout(s, "layout", anchors, margins, (width, height))
    s.name("underlay", "")
    filled(s, "questStartGlowLayout")
    s.name("questStartGlow", HUD_COOLDOWN_FLASH)
    s("questStartGlowLoopCount", 2)
    with s.block("timeLimitPanel"):
        layout(s, "layout", (1, 1, 1, 0), (side, 2, side, 0), (0, 14))
        s.name("underlay", "HudQuest_Underlay")
        filled(s, "barLayout", (2, 2, 2, 2))
        user_interface.composite_bar(s, "duringQuestBarRenderData", "Progress", lagged_and_bonus=False)
        user_interface.composite_bar(s, "beforeQuestBarRenderData", "Progress", lagged_and_bonus=False)
        filled(s, "glowOverlayLayout")
        s.name("beforeQuestGlowOverlay", "HudQuest_TimeGlow")
        s.name("duringQuestGlowOverlay", "HudQuest_TimeGlow")
    with s.block("overviewPanel"):
        layout(s, "layout", (1, 1, 1, 0), (side, 18, side, 0), (0, height - 18))
        s.name("underlay", "HudQuest_Underlay")
        with s.block("titlePanel"):
            layout(s, "layout", (1, 1, 1, 0), (4, 3, 4, 0), (0, 24))
            s.name("underlay", "")
            panel(s, "iconPanel", (1, 1, 0, 0), (0, 0, 0, 0), (24, 24))
            with s.block("nameLabel"):
                layout(s, "layout", (1, 1, 1, 1), (28, 0, 0, 0), (0, 0))
                s.name("style", "Hud_Small")
        with s.block("statusPanel"):
            quest_status_panel(s)
        panel(s, "rewardPanel", (0, 1, 1, 0), (0, 32, 4, 0), (32, 32))
    with s.block("sequencePanel"):
        slot = QUEST_SEQUENCE_SLOT_SIZE
        row = 5 * slot + 4 * 4
        layout(s, "layout", (0, 1, 0, 0), (0, 22, 0, 0), (row, slot))
        s.name("underlay", "")
        s("currentQuestPanelIndex", 1)
        with s.block("sharedDef"):
            filled(s, "iconLayout", (4, 4, 4, 4))
            filled(s, "activeOverlayLayout")
            s.name("underlay", "HudQuest_SlotUnderlay")
            s.name("overlay", "HudQuest_SlotOverlay")
            s.name("activeOverlay", HUD_COOLDOWN_FLASH)
            s.name("emptyQuestOverlay", "HudQuest_EmptySlot")
        panel(s, "iconPanel", (1, 1, 1, 1), (0, 0, 0, 0), (0, 0))
        s("questPanelCount", 5)
        for index in range(5):
            panel(s, "questPanel", (1, 1, 0, 0), (index * (slot + 4), 0, 0, 0), (slot, slot))
    with s.block("questWinPanelSharedDef"):
        s.name("noWinIcon", "HudQuest_NoWin")
        s("questWinCountIconCount", QUEST_WIN_ICON_COUNT)
        for wins in range(QUEST_WIN_ICON_COUNT):
            s.name("icon", "HudQuest_Win%d" % (wins + 1))
    for key, win_anchors in (("friendlyQuestWinPanel", (1, 1, 0, 0)), ("enemyQuestWinPanel", (0, 1, 1, 0))):
        with s.block(key):
            layout(s, "layout", win_anchors, (0, 18, 0, 0), (side - 4, side - 4))
            s.name("underlay", "HudQuest_Underlay")
            filled(s, "questWinIconLayout", (6, 6, 6, 6))


CORPUS_WINDOWS = (
    ("active-buffs-window", active_buffs_window),
    ("game-length-window", game_length_window),
    ("gold-summary-window", gold_summary_window),
    # The hero status window's definition alone, and with one layout only.
    ("hero-status-window", hero_status_window),
    ("hero-status-window-one-layout", lambda s: hero_status_window(s, 1)),
    ("surrender-vote-window", surrender_vote_window_def),
    ("try-hero-panel", try_hero_panel),
    ("quest-window", quest_window),
)


def hud_brush_file():
    lines = ["\ufeffTXT", "versionNumber 0", 'texturePool "BrushMainView"', "brushCount %d" % len(HUD_BRUSHES)]
    for name, (texture, side, margin) in HUD_BRUSHES.items():
        # An image stretched whole has no margins, which the brush writes as none.
        lines += ["brush", '\tid "%s"' % name, "\tpreLoad false",
                  "\thasStretchMargins %s" % ("true" if margin else "false")]
        if margin:
            lines += ["\tstretchMargins"] + ["\t\t%s %d" % (edge, margin)
                                             for edge in ("left", "right", "top", "bottom")]
        # A square image gives its side, another its width and height.
        width, height = side if isinstance(side, tuple) else (side, side)
        lines += ['\tstates "AllShared"', "\tsharedState", '\t\ttextureName "%s"' % texture,
                  "\t\tpixelBox 0, 0, %d, %d" % (width, height)]
    return ("\r\n".join(lines) + "\r\n").encode("utf-8")


def write_hud_data(data):
    """The HUD's brushes, listed in the manifest, and its texts in every string table."""
    for values in list(HUD_TEXTS.values()) + list(HERO_STATUS_TEXTS.values()):
        assert len(values) == len(LANGUAGES) and all('"' not in text for text in values), values[0]
    assert all(string_id in HUD_TEXTS for _, string_id in HUD_STRINGS)
    write(os.path.join(data, "Brush", HUD_BRUSH_SET + ".brush"), hud_brush_file())
    manifest = os.path.join(data, "Brush", "_BrushManifest.brushManifest")
    write(manifest, user_interface.manifest(user_interface.with_manifest_item(manifest, HUD_BRUSH_SET)))
    for index, language in enumerate(LANGUAGES):
        unit_ui.write_strings(os.path.join(data, "String", language + ".string"),
                              {string_id: texts[index]
                               for string_id, texts in list(HUD_TEXTS.items()) + list(HERO_STATUS_TEXTS.items())})


# --- The hero ability bar's pieces -----------------------------------------------------------------
#
# The definitions of the pieces the hero ability bar holds, each written as the object its key in
# the bar's definition takes; the bar's writer places them under their keys. Besides "Hud.window",
# which holds them all, the fuzz corpus keeps each piece as an input of its own (HERO_BAR_CORPUS).

def ability_level_bar(s, index=0):
    """A level bar: a thin row under its button, 48 pixels apart."""
    layout(s, "layout", (1, 0, 0, 1), (8 + 56 * index, 0, 0, 4), (48, 8))


def simple_card(s, label, icon, name, desc):
    with s.block(label):
        s.name("icon", icon)
        s.name("name", name)
        s.name("desc", desc)


def use_glyph_ability_button_shared(s):
    """The glyph buttons' two cards: an empty slot's and a slot while the mode allows no glyphs."""
    simple_card(s, "emptyInfoCardDef", "", "Hud_GlyphSlotEmptyName", "Hud_GlyphSlotEmptyDesc")
    simple_card(s, "disabledByScriptInfoCardDef", "", "Hud_GlyphSlotDisabledName", "Hud_GlyphSlotDisabledDesc")


def increase_ability_levels_panel(s):
    """The level-up row above the four ability buttons: it slides up from 40 pixels below in a
    quarter of a second; its buttons are 48 pixels square, 56 apart, over their panel's width."""
    layout(s, "layout", (1, 0, 0, 1), (0, 0, 0, 64), (232, 56))
    s.name("underlay", "")
    s("animationDuration", "0.25")
    filled(s, "buttonsPanelOpenLayout")
    s("closedVerticalOffset", 40)
    with s.block("increaseAbilityLevelButtonSharedDef"):
        s.name("cannotUpgradeIcon", LEVEL_UP_ICON)
        s.name("canUpgradeIconInitialAnimation", LEVEL_UP_INITIAL_ANIMATION)
        s.name("canUpgradeIconLoopingAnimation", LEVEL_UP_LOOPING_ANIMATION)
        with s.block("infoCardDef"):
            s.name("titleFormat", "Hud_LevelUpTitle")
            s.name("maxLevelDescription", "Hud_LevelUpMaxLevel")
    with s.block("buttonsPanel"):
        s.name("underlay", "")
    for index in range(4):
        with s.block("increaseHeroAbilityLevelButton%d" % index):
            layout(s, "layout", (1, 1, 0, 0), (4 + 56 * index, 4, 0, 0), (48, 48))


def increase_ability_levels_panel_extremes(s):
    """The level-up row with a slide of no length and the largest offset, which no layout may
    divide by or overflow with."""
    text = Section()
    increase_ability_levels_panel(text)
    for line in text.lines:
        line = re.sub(r"^animationDuration .*", "animationDuration -1", line)
        s(re.sub(r"^closedVerticalOffset .*", "closedVerticalOffset 2147483647", line))


def hero_health_and_resource_window(s):
    """The hero's bars in the bottom bar: the health bar over the resource row, which holds one wide
    bar or two side by side, each with its value; the bars wear the unit bars' brushes."""
    layout(s, "layout", (1, 0, 0, 1), (HERO_BAR_LEFT - 326, 0, 0, 8), (316, 40))
    s.name("underlay", "")
    user_interface.composite_bar(s, "healthBarRenderData", "Health", text=True)
    for table in ("singleResourceBarRenderDatas", "doubleResourceBarRenderDatas"):
        with s.block(table):
            for resource in user_interface.RESOURCES:
                user_interface.composite_bar(s, resource, resource, text=True)
    bars = (("healthBar", (0, 0, 0, 0), (316, 20)), ("abilitySingleResourceBar", (0, 22, 0, 0), (316, 18)),
            ("abilityDoubleResourceBar0", (0, 22, 0, 0), (157, 18)),
            ("abilityDoubleResourceBar1", (159, 22, 0, 0), (157, 18)))
    for label, margins, size in bars:
        with s.block(label):
            layout(s, "layout", (1, 1, 0, 0), margins, size)
            s.name("underlay", "")


def upgrade_glyph_buttons_panel(s):
    """The glyph upgrade row above the two glyph slots: it slides like the level-up row and wears
    its icons; its card says what the slot's button does."""
    layout(s, "layout", (1, 0, 0, 1), (420, 0, 0, 64), (120, 56))
    s.name("underlay", "")
    s("animationDuration", "0.25")
    filled(s, "buttonsPanelOpenLayout")
    s("closedVerticalOffset", 40)
    with s.block("upgradeGlyphButtonSharedDef"):
        s.name("cannotUpgradeIcon", LEVEL_UP_ICON)
        s.name("canUpgradeIconInitialAnimation", LEVEL_UP_INITIAL_ANIMATION)
        s.name("canUpgradeIconLoopingAnimation", LEVEL_UP_LOOPING_ANIMATION)
        simple_card(s, "infoCardDef", "", "Hud_GlyphUpgradeName", "Hud_GlyphUpgradeDesc")
    with s.block("buttonsPanel"):
        s.name("underlay", "")
    for index in range(2):
        with s.block("upgradeGlyphButton%d" % index):
            layout(s, "layout", (1, 1, 0, 0), (4 + 56 * index, 4, 0, 0), (48, 48))


def quick_glyph_purchase_panel(s, layout_count=2):
    """The glyph pop-up above the glyph slots: it slides up from 40 pixels below in a fifth of a
    second; the base glyphs sit four a row in 48-pixel buttons 56 apart, the two upgrades in one
    row over the edited slot."""
    layout(s, "layout", (1, 0, 0, 1), (HERO_BAR_LEFT + 420, 0, 0, 120), (240, 140))
    s.name("underlay", "")
    s("animationDuration", "0.2")
    s("purchasePanelOpenLayoutCount", layout_count)
    for index in range(layout_count):
        layout(s, "layout", (1, 0, 0, 1), (8 * (index % 2), 0, 0, 0), (232, 128))
    s("upgradePanelOpenLayoutCount", 2)
    for index in range(2):
        layout(s, "layout", (1, 0, 0, 1), (64 * index, 0, 0, 0), (120, 64))
    s("closedVerticalOffset", 40)
    with s.block("glyphButtonSharedDef"):
        s.name("buttonStyle", "Hud_Button")
        s("stride", "56, 56")
        s("topLeftBegin", "8, 8")
        s("size", "48, 48")
        s("maxGlyphsPerRow", 4)
        s.name("underlay", "")
        s.name("overlay", "")
        filled(s, "iconLayout", (4, 4, 4, 4))
    with s.block("buttonsPanel"):
        s.name("underlay", "")
    for label in ("baseGlyphsPanel", "glyphsUpgradesPanel"):
        with s.block(label):
            filled(s, "layout")
            s.name("underlay", "")


def ability_button(s, label, x):
    """An ability button of the hero ability bar: 48 pixels square, 14 above the bar's foot, over
    its level bar."""
    with s.block(label):
        layout(s, "layout", (1, 0, 0, 1), (x, 0, 0, 14), (48, 48))
        s.name("style", "Hud_Button")
        s.name("icon", "")
        s.name("text", "")


def text_render_data(s, label, anchors, margins, size, align):
    """Where a quest item button writes a count: its rectangle in the button and the button font."""
    with s.block(label):
        layout(s, "layout", anchors, margins, size)
        hud_font(s, "textFont", HUD_BUTTON_FONT, align)


def hero_quest_item_panel_button_shared(s):
    """What the quest item buttons share: an empty slot's underlay, the gold frame over an item, a
    reward's lifetime as a gold bar along the foot, the cooldown flash once, the charges bottom
    left, the stack bottom right and the key top left."""
    s.name("emptyUnderlay", "HudItemSlot_Empty")
    s.name("passiveItemOverlay", "HudButton_Frame")
    s.name("activeItemOverlay", "HudButton_Frame")
    layout(s, "durationBarLayout", (1, 0, 1, 1), (3, 0, 3, 3), (0, 4))
    s("durationBarColor", QUEST_REWARD_LIFETIME_COLOR)
    with s.block("cooldownRenderData"):
        filled(s, "layout")
        s.name("finishedOverlay", HUD_COOLDOWN_FLASH)
        s("finishedOverlayMaxLoopCount", 1)
        filled(s, "textLayout")
        hud_font(s, "textFont", HUD_BUTTON_FONT, "Center")
    text_render_data(s, "stackCountRenderData", (0, 0, 1, 1), (0, 0, 4, 2), (24, 20), "Right")
    text_render_data(s, "abilityChargeRenderData", (1, 0, 0, 1), (4, 0, 0, 2), (24, 20), "Left")
    hotkey_panel(s, "hotKeyRenderData", "HudButton_KeyUnderlay")


def hero_quest_item_panel(s, is_reward=False):
    """A quest item slot of the ability row, 48 pixels square between the passive button and the
    glyph slots; the quest item's slot has the drop button in its top right corner, and the pick-up
    glow flashes over the whole slot."""
    layout(s, "layout", (1, 0, 0, 1), (QUEST_PANEL_LEFT + 56 * int(is_reward), 0, 0, 14), (48, 48))
    s.name("underlay", "")
    filled(s, "itemPickUpGlowLayout")
    s.name("itemPickUpGlowAnimation", HUD_COOLDOWN_FLASH)
    name, desc = ("Hud_QuestRewardEmptyName", "Hud_QuestRewardEmptyDesc") if is_reward else \
        ("Hud_QuestItemEmptyName", "Hud_QuestItemEmptyDesc")
    last_name, last_desc = ("Hud_QuestRewardLastHitName", "Hud_QuestRewardLastHitDesc") if is_reward else (name, desc)
    with s.block("useItemButton"):
        filled(s, "layout")
        s.name("style", "Hud_Button")
        s.name("icon", "")
        s.name("text", "")
        simple_card(s, "infoCardDefWhenEmpty", "", name, desc)
        simple_card(s, "infoCardDefWhenEmptyAsLastHitChallenge", "", last_name, last_desc)
    with s.block("dropItemButton"):
        layout(s, "layout", (0, 1, 1, 0), (0, 0, 0, 0), (18, 18))
        s.name("style", "Hud_Button")
        s.name("icon", "")
        s.name("text", "")
        simple_card(s, "simpleCardDef", "", "Hud_DropQuestItemName", "Hud_DropQuestItemDesc")


# The quest item slots sit between the passive button and the glyph slots; a reward's lifetime bar
# is gold.
QUEST_PANEL_LEFT = 8 + 56 * 5
QUEST_REWARD_LIFETIME_COLOR = "ffe0b040"


def hero_ability_bar(s):
    """The hero's ability row centred along the foot of the bottom bar: the four ability buttons 56
    apart with their level bars under them, the passive after them, the two glyph slots under the
    glyph upgrade row, the quest item and reward slots between them; the level-up rows slide up above
    the buttons."""
    layout(s, "layout", (0, 0, 0, 1), (0, 0, 0, 0), (540, 128))
    s.name("underlay", "")
    with s.block("useGlyphAbilityButtonSharedDef"):
        use_glyph_ability_button_shared(s)
    with s.block("activeAbilityAndGlyphPanel"):
        filled(s, "layout")
        s.name("underlay", "")
    for index in range(4):
        ability_button(s, "useHeroAbilityButton%d" % index, 8 + 56 * index)
    for index in range(2):
        ability_button(s, "useGlyphAbilityButton%d" % index, HERO_BAR_GLYPH_LEFT + 56 * index)
    with s.block("increaseAbilityLevelsPanel"):
        increase_ability_levels_panel(s)
    with s.block("upgradeGlyphButtonsPanel"):
        upgrade_glyph_buttons_panel(s)
    for index in range(4):
        with s.block("heroAbilityLevelBar%d" % index):
            ability_level_bar(s, index)
    for index in range(2):
        with s.block("glyphLevelBar%d" % index):
            layout(s, "layout", (1, 0, 0, 1), (HERO_BAR_GLYPH_LEFT + 56 * index, 0, 0, 4), (48, 8))
    with s.block("heroQuestItemPanelButtonSharedDef"):
        hero_quest_item_panel_button_shared(s)
    with s.block("questItemPanel"):
        hero_quest_item_panel(s)
    with s.block("questRewardItemPanel"):
        hero_quest_item_panel(s, True)
    ability_button(s, "passiveAbilityButton", 8 + 56 * 4)


def inventory_window(s):
    """The inventory right of the ability row: the eight item slots along its top, the gold under
    them on the left, the shop and recall buttons under them on the right; the shop button's card
    names the shop."""
    width = ITEM_BAR_BUTTON_COUNT * HUD_ITEM_SLOT_SIZE + (ITEM_BAR_BUTTON_COUNT - 1) * HUD_ITEM_SLOT_GAP
    right = HUD_DESIGN_SIZE[0] - HERO_BAR_LEFT - HERO_BAR_WIDTH - 16 - width
    layout(s, "layout", (0, 0, 1, 1), (0, 0, right, 8), (width, 2 * HUD_ITEM_SLOT_SIZE + 8))
    s.name("underlay", "")
    with s.block("itemBar"):
        item_bar(s)
    with s.block("goldSummaryWindow"):
        gold_summary_window(s, (1, 0, 0, 1))
    with s.block("toggleShopWindowButton"):
        layout(s, "layout", (0, 0, 1, 1), (0, 0, 56, 0), (48, 40))
        s.name("style", "Hud_Button")
        s.name("icon", "")
        s.name("text", "")
        simple_card(s, "simpleCardDef", "", "Hud_ShopButtonName", "Hud_ShopButtonDesc")
    with s.block("useRecallButton"):
        layout(s, "layout", (0, 0, 1, 1), (0, 0, 0, 0), (48, 40))
        s.name("style", "Hud_Button")
        s.name("icon", "")
        s.name("text", "")


# The glyph slots sit under the glyph upgrade row's buttons.
HERO_BAR_GLYPH_LEFT = 424
# The ability row is centred in the bottom bar, which spans the HUD's width: its left edge and
# width there, which the pieces beside it are placed by.
HERO_BAR_WIDTH = 540
HERO_BAR_LEFT = (HUD_DESIGN_SIZE[0] - HERO_BAR_WIDTH) // 2
HERO_BOTTOM_BAR_HEIGHT = 176


def bottom_bar_end_cap(s, anchors, underlay):
    layout(s, "layout", anchors, (0, 0, 0, 0), (48, 128))
    s.name("underlay", underlay)


def bottom_bar_underlay_panel(s):
    """The underlay behind the ability row, the bars and the inventory, under the buffs' row."""
    filled(s, "layout", (0, HERO_BOTTOM_BAR_HEIGHT - 128, 0, 0))
    s.name("underlay", "HudBottomBar_Underlay")


def hero_bottom_bar(s):
    """The bar along the HUD's foot: the ability row in its middle on the underlay panel, the
    health and resource bars left of it under the buffs, the inventory right of it, the glyph
    pop-up over the glyph slots and the end caps at the two ends of the underlay."""
    layout(s, "layout", (1, 0, 1, 1), (0, 0, 0, 0), (0, HERO_BOTTOM_BAR_HEIGHT))
    s.name("underlay", "")
    pieces = (("leftEndCap", lambda s: bottom_bar_end_cap(s, (1, 0, 0, 1), "HudBottomBar_LeftEndCap")),
              ("rightEndCap", lambda s: bottom_bar_end_cap(s, (0, 0, 1, 1), "HudBottomBar_RightEndCap")),
              ("useAbilityButtonCommonDef", use_ability_button_shared),
              ("quickGlyphPurchasePanel", quick_glyph_purchase_panel), ("activeBuffsWindow", active_buffs_window),
              ("bottomBarUnderlayPanel", bottom_bar_underlay_panel),
              ("healthAndResourceBarsWindow", hero_health_and_resource_window), ("inventoryWindow", inventory_window),
              ("abilityBar", hero_ability_bar))
    for key, writer in pieces:
        with s.block(key):
            writer(s)


# Each piece's input in the fuzz corpus of the window definitions: its name there and its writer.
HERO_BAR_CORPUS = (
    ("hero-ability-level-bar", ability_level_bar),
    ("use-glyph-ability-button-shared", use_glyph_ability_button_shared),
    ("increase-ability-levels-panel", increase_ability_levels_panel),
    ("increase-ability-levels-panel-extremes", increase_ability_levels_panel_extremes),
    ("hero-health-and-resource-window", hero_health_and_resource_window),
    ("upgrade-glyph-buttons-panel", upgrade_glyph_buttons_panel),
    ("quick-glyph-purchase-panel", quick_glyph_purchase_panel),
    # A list of open places longer than the two the panel holds.
    ("quick-glyph-purchase-panel-wrong-count", lambda s: quick_glyph_purchase_panel(s, 3)),
    ("hero-quest-item-panel-button-shared", hero_quest_item_panel_button_shared),
    ("hero-quest-item-panel", hero_quest_item_panel),
    ("hero-quest-reward-item-panel", lambda s: hero_quest_item_panel(s, True)),
    ("hero-ability-bar", hero_ability_bar),
    ("inventory-window", inventory_window),
)


def write_hero_bar_data(data, with_corpus):
    """The pieces' texts in every string table, and their fuzz corpus inputs."""
    for values in HERO_BAR_TEXTS.values():
        assert len(values) == len(LANGUAGES) and all('"' not in text for text in values), values[0]
    for index, language in enumerate(LANGUAGES):
        unit_ui.write_strings(os.path.join(data, "String", language + ".string"),
                              {string_id: texts[index] for string_id, texts in HERO_BAR_TEXTS.items()})
    if not with_corpus:
        return
    for name, writer in HERO_BAR_CORPUS:
        section = Section()
        writer(section)
        write(os.path.join(FUZZ_CORPUS, name), section.text().encode("utf-8"))


# --- The replay bar ("Hud-PlaybackBottomBar") and the seeking overlay ("Hud-PlaybackSeeking") ----

# The replay's brush set: cells of make-textures.py's "hud_replay" sheet, the icons along its top
# row and the fills (stretched by a 4-pixel margin) along its bottom row.
PLAYBACK_BRUSH_SET = "HudPlayback"
PLAYBACK_TEXTURE = "hud_replay"
PLAYBACK_CELL = 32
PLAYBACK_BRUSHES = {
    "HudPlayback_Paused": (0, 0, 0),
    "HudPlayback_Slowest": (1, 0, 0),
    "HudPlayback_Slow": (2, 0, 0),
    "HudPlayback_Normal": (3, 0, 0),
    "HudPlayback_Fast": (4, 0, 0),
    "HudPlayback_Fastest": (5, 0, 0),
    "HudPlayback_Fog": (6, 0, 0),
    "HudPlayback_ToggleHud": (7, 0, 0),
    "HudPlayback_BarUnderlay": (0, 1, 4),
    "HudPlayback_Elapsed": (1, 1, 4),
    "HudPlayback_Empty": (2, 1, 4),
    "HudPlayback_Backdrop": (3, 1, 4),
}
PLAYBACK_SPEED_ICONS = [("Slowest", "HudPlayback_Slowest"), ("Slow", "HudPlayback_Slow"),
                        ("Normal", "HudPlayback_Normal"), ("Fast", "HudPlayback_Fast"),
                        ("Fastest", "HudPlayback_Fastest")]
PLAYBACK_BUTTON_STYLE = "Hud_Button"
# Every text of the replay bar and the overlay, in the order of LANGUAGES; "{0}" is the parameter.
PLAYBACK_TEXTS = {
    "Hud_PlaybackViewing": ("Viewing as", "Ansicht von", "Viendo como", "Vue de", "Visto da", "Widok gracza",
                            "Vendo como", "Vizualizare ca", "Вид игрока", "Вигляд гравця"),
    "Hud_PlaybackFogName": ("Fog of war", "Kriegsnebel", "Niebla de guerra", "Brouillard de guerre",
                            "Nebbia di guerra", "Mgła wojny", "Névoa de guerra", "Ceața războiului",
                            "Туман войны", "Туман війни"),
    "Hud_PlaybackFogDesc": ("Show the match as the chosen player's team saw it, or all of it.",
                            "Zeigt das Spiel, wie das Team des gewählten Spielers es sah, oder alles.",
                            "Muestra la partida como la vio el equipo del jugador elegido, o entera.",
                            "Montre la partie telle que l'équipe du joueur choisi l'a vue, ou en entier.",
                            "Mostra la partita come la vide la squadra del giocatore scelto, o tutta.",
                            "Pokazuje mecz tak, jak widziała go drużyna wybranego gracza, albo cały.",
                            "Mostra a partida como a equipe do jogador escolhido a viu, ou inteira.",
                            "Arată meciul așa cum l-a văzut echipa jucătorului ales, sau tot.",
                            "Показывает матч глазами команды выбранного игрока или целиком.",
                            "Показує матч очима команди вибраного гравця або повністю."),
    "Hud_PlaybackHudName": ("Match interface", "Spieloberfläche", "Interfaz de partida", "Interface de partie",
                            "Interfaccia di gioco", "Interfejs meczu", "Interface da partida", "Interfața meciului",
                            "Интерфейс матча", "Інтерфейс матчу"),
    "Hud_PlaybackHudDesc": ("Show or hide the match interface during the replay.",
                            "Blendet die Spieloberfläche während der Wiederholung ein oder aus.",
                            "Muestra u oculta la interfaz de partida durante la repetición.",
                            "Affiche ou masque l'interface de partie pendant la rediffusion.",
                            "Mostra o nasconde l'interfaccia di gioco durante il replay.",
                            "Pokazuje lub ukrywa interfejs meczu podczas powtórki.",
                            "Mostra ou oculta a interface da partida durante o replay.",
                            "Arată sau ascunde interfața meciului în timpul reluării.",
                            "Показывает или скрывает интерфейс матча во время повтора.",
                            "Показує або приховує інтерфейс матчу під час повтору."),
    "Hud_PlaybackPauseName": ("Pause", "Pause", "Pausa", "Pause", "Pausa", "Pauza", "Pausa", "Pauză", "Пауза",
                              "Пауза"),
    "Hud_PlaybackPauseDesc": ("Pause or resume the replay.", "Hält die Wiederholung an oder setzt sie fort.",
                              "Pausa o reanuda la repetición.", "Met en pause ou reprend la rediffusion.",
                              "Mette in pausa o riprende il replay.", "Wstrzymuje lub wznawia powtórkę.",
                              "Pausa ou retoma o replay.", "Pune pe pauză sau reia reluarea.",
                              "Приостанавливает или продолжает повтор.", "Призупиняє або продовжує повтор."),
    "Hud_PlaybackSlowerName": ("Slower", "Langsamer", "Más lento", "Plus lent", "Più lento", "Wolniej",
                               "Mais devagar", "Mai încet", "Медленнее", "Повільніше"),
    "Hud_PlaybackSlowerDesc": ("Play the replay more slowly.", "Spielt die Wiederholung langsamer ab.",
                               "Reproduce la repetición más despacio.", "Lit la rediffusion plus lentement.",
                               "Riproduce il replay più lentamente.", "Odtwarza powtórkę wolniej.",
                               "Reproduz o replay mais devagar.", "Redă reluarea mai încet.",
                               "Воспроизводит повтор медленнее.", "Відтворює повтор повільніше."),
    "Hud_PlaybackFasterName": ("Faster", "Schneller", "Más rápido", "Plus rapide", "Più veloce", "Szybciej",
                               "Mais rápido", "Mai repede", "Быстрее", "Швидше"),
    "Hud_PlaybackFasterDesc": ("Play the replay faster.", "Spielt die Wiederholung schneller ab.",
                               "Reproduce la repetición más deprisa.", "Lit la rediffusion plus vite.",
                               "Riproduce il replay più velocemente.", "Odtwarza powtórkę szybciej.",
                               "Reproduz o replay mais rápido.", "Redă reluarea mai repede.",
                               "Воспроизводит повтор быстрее.", "Відтворює повтор швидше."),
    "Hud_PlaybackSpeed": ("Speed", "Geschwindigkeit", "Velocidad", "Vitesse", "Velocità", "Prędkość",
                          "Velocidade", "Viteză", "Скорость", "Швидкість"),
    "Hud_PlaybackTimeline": ("Timeline", "Zeitleiste", "Línea de tiempo", "Chronologie", "Sequenza temporale",
                             "Oś czasu", "Linha do tempo", "Cronologie", "Шкала времени", "Шкала часу"),
    "Hud_PlaybackTime": ("Time", "Zeit", "Tiempo", "Temps", "Tempo", "Czas", "Tempo", "Timp", "Время", "Час"),
    "Hud_PlaybackSeeking": ("Catching up to {0}", "Springe zu {0}", "Avanzando hasta {0}", "Avance jusqu'à {0}",
                            "Avanzamento fino a {0}", "Przewijanie do {0}", "Avançando até {0}",
                            "Se derulează până la {0}", "Перемотка до {0}", "Перемотування до {0}"),
}


def simple_card_def(s, name, desc, icon=""):
    """A button's own card, under its "simpleCardDef" key."""
    simple_card(s, "simpleCardDef", icon, name, desc)


def playback_button(s, label, anchors, margins, size, icon, name, desc, extra=None):
    """A HUD button of the replay bar with its simple card; the icon is left out when code gives it."""
    with s.block(label):
        layout(s, "layout", anchors, margins, size)
        s.name("style", PLAYBACK_BUTTON_STYLE)
        if icon is not None:
            s.name("icon", icon)
        s.name("text", "")
        simple_card_def(s, name, desc)
        if extra is not None:
            extra(s)


def playback_toggle_extra(icon):
    def extra(s):
        s.name("iconWhenActive", icon)
        s.name("textWhenActive", "")
    return extra


def playback_bottom_bar_window(s):
    """The bar along the bottom of the screen, as high as the frame's playback layout leaves free:
    the viewpoint controls at its left, the time controls filling the middle and the HUD button at
    its right end."""
    layout(s, "layout", (1, 0, 1, 1), (0, 0, 0, 0), (0, HUD_PLAYBACK_BAR_HEIGHT))
    s.name("underlay", "HudPlayback_Backdrop")
    with s.block("heroWindow"):
        layout(s, "layout", (1, 1, 0, 1), (0, 0, 0, 0), (560, 0))
        s.name("underlay", "")
        with s.block("activePlayerLabel"):
            layout(s, "layout", (1, 1, 0, 0), (20, 10, 0, 0), (380, 24))
            s.name("style", "Hud_Small")
            s.name("text", "Hud_PlaybackViewing")
        with s.block("activePlayerComboBox"):
            layout(s, "layout", (1, 1, 0, 0), (20, 40, 0, 0), (380, 36))
            s.name("style", "Default")
        playback_button(s, "showFogOfWarToggleButton", (1, 0, 0, 0), (420, 0, 0, 0), (56, 56), "HudPlayback_Fog",
                        "Hud_PlaybackFogName", "Hud_PlaybackFogDesc", playback_toggle_extra("HudPlayback_Fog"))
    with s.block("timeWindow"):
        layout(s, "layout", (1, 1, 1, 1), (560, 0, 96, 0), (0, 0))
        s.name("underlay", "")
        with s.block("pauseToggleButton"):
            layout(s, "layout", (1, 0, 0, 0), (0, 0, 0, 0), (56, 56))
            s.name("style", PLAYBACK_BUTTON_STYLE)
            s.name("text", "")
            simple_card_def(s, "Hud_PlaybackPauseName", "Hud_PlaybackPauseDesc")
            s.name("speedLabel", "Hud_PlaybackSpeed")
            s.name("pausedIcon", "HudPlayback_Paused")
            with s.block("speedIcons"):
                for speed, brush_name in PLAYBACK_SPEED_ICONS:
                    s.name(speed, brush_name)
        for label, margin, icon, name in (("decreaseSpeedButton", 68, "HudPlayback_Slowest", "Slower"),
                                          ("increaseSpeedButton", 120, "HudPlayback_Fastest", "Faster")):
            playback_button(s, label, (1, 0, 0, 0), (margin, 0, 0, 0), (44, 44), icon, "Hud_Playback%sName" % name,
                            "Hud_Playback%sDesc" % name, lambda s: s.name("speedLabel", "Hud_PlaybackSpeed"))
        with s.block("timelineBar"):
            layout(s, "layout", (1, 1, 1, 0), (184, 36, 20, 0), (0, 24))
            s.name("underlay", "HudPlayback_BarUnderlay")
            s.name("barElapsedBrush", "HudPlayback_Elapsed")
            s.name("emptyBarBrush", "HudPlayback_Empty")
            s("underCursorTickMarkerColor", "ffffffff")
            s("seekTickMarkerColor", "ffff7828")
            with s.block("infoCardDef"):
                s.name("title", "Hud_PlaybackTimeline")
                s.name("timeLabel", "Hud_PlaybackTime")
    playback_button(s, "toggleInGameHudVisibilityButton", (0, 0, 1, 0), (0, 0, 20, 0), (56, 56),
                    "HudPlayback_ToggleHud", "Hud_PlaybackHudName", "Hud_PlaybackHudDesc",
                    playback_toggle_extra("HudPlayback_ToggleHud"))


def playback_seeking_window(s):
    """A dark veil over the whole screen with the time the replay runs to, a little above the
    middle, in the pause's font."""
    filled(s, "layout")
    s("overlayColor", "c0000000")
    s("centerOffset", "0, -60")
    hud_font(s, "font", HUD_PAUSE_FONT, "Left")
    s.name("text", "Hud_PlaybackSeeking")


def sheet_brush_file(texture, cell, brushes):
    """Brushes over cells of one sheet: each (column, row, stretch margin, 0 for none)."""
    lines = ["\ufeffTXT", "versionNumber 0", 'texturePool "BrushMainView"', "brushCount %d" % len(brushes)]
    for name, (column, row, margin) in brushes.items():
        lines += ["brush", '\tid "%s"' % name, "\tpreLoad false"]
        if margin:
            lines += ["\thasStretchMargins true", "\tstretchMargins"]
            lines += ["\t\t%s %d" % (edge, margin) for edge in ("left", "right", "top", "bottom")]
        else:
            lines += ["\thasStretchMargins false"]
        lines += ['\tstates "AllShared"', "\tsharedState", '\t\ttextureName "%s"' % texture,
                  "\t\tpixelBox %d, %d, %d, %d" % (column * cell, row * cell, cell, cell)]
    return ("\r\n".join(lines) + "\r\n").encode("utf-8")


def write_playback_data(data):
    """The replay bar's brushes, listed in the manifest, and its texts in every string table."""
    for values in PLAYBACK_TEXTS.values():
        assert len(values) == len(LANGUAGES) and all('"' not in text for text in values), values[0]
    write(os.path.join(data, "Brush", PLAYBACK_BRUSH_SET + ".brush"),
          sheet_brush_file(PLAYBACK_TEXTURE, PLAYBACK_CELL, PLAYBACK_BRUSHES))
    manifest = os.path.join(data, "Brush", "_BrushManifest.brushManifest")
    write(manifest, user_interface.manifest(user_interface.with_manifest_item(manifest, PLAYBACK_BRUSH_SET)))
    for index, language in enumerate(LANGUAGES):
        unit_ui.write_strings(os.path.join(data, "String", language + ".string"),
                              {string_id: texts[index] for string_id, texts in PLAYBACK_TEXTS.items()})


# --- The score window ("Hud-Score") --------------------------------------------------------------

# The score window's brush set: cells of make-textures.py's "hud_score" sheet (column, row, stretch
# margin, 0 for none).
SCORE_BRUSH_SET = "HudScore"
SCORE_TEXTURE = "hud_score"
SCORE_BRUSHES = {
    "HudScore_Backdrop": (0, 0, 4), "HudScore_FriendlyBlock": (1, 0, 4), "HudScore_EnemyBlock": (2, 0, 4),
    "HudScore_RowUnderlay": (3, 0, 4), "HudScore_BarUnderlay": (4, 0, 4), "HudScore_SlotUnderlay": (5, 0, 4),
    "HudScore_ActiveSlotUnderlay": (6, 0, 4), "HudScore_ConsumableSlotUnderlay": (7, 0, 4),
    "HudScore_SlotFrame": (0, 1, 4), "HudScore_ActiveSlotFrame": (1, 1, 4), "HudScore_ConsumableSlotFrame": (2, 1, 4),
    "HudScore_EmptySlot": (3, 1, 0), "HudScore_EmptyConsumableSlot": (4, 1, 0), "HudScore_ChatMute": (5, 1, 0),
    "HudScore_VoiceMute": (6, 1, 0), "HudScore_Pip": (7, 1, 0),
    "HudScore_LevelIcon": (0, 2, 0), "HudScore_AvatarIcon": (1, 2, 0), "HudScore_KillIcon": (2, 2, 0),
    "HudScore_DeathIcon": (3, 2, 0), "HudScore_AssistIcon": (4, 2, 0), "HudScore_MinionKillIcon": (5, 2, 0),
    "HudScore_GlyphsIcon": (6, 2, 0), "HudScore_ItemsIcon": (7, 2, 0),
    **{"HudScore_Bar_" + group: (column, 3, 0) for column, (group, _, _) in enumerate(textures.HUD_SCORE_BARS)},
}
SCORE_SIZE = (1360, 600)
SCORE_ROW_SIZE = (1312, 48)
SCORE_ROW_STRIDE = 50
# The columns: (header key, x in the row, width, header icon, text key).
SCORE_COLUMNS = [("levelIconPanel", 8, 40, "HudScore_LevelIcon", "Level"),
                 ("avatarIconPanel", 56, 280, "HudScore_AvatarIcon", "Hero"),
                 ("killIconPanel", 344, 110, "HudScore_KillIcon", "Kills"),
                 ("deathIconPanel", 454, 110, "HudScore_DeathIcon", "Deaths"),
                 ("assistIconPanel", 564, 110, "HudScore_AssistIcon", "Assists"),
                 ("minionKillIconPanel", 674, 110, "HudScore_MinionKillIcon", "MinionKills"),
                 ("glyphsIconPanel", 792, 80, "HudScore_GlyphsIcon", "Glyphs"),
                 ("itemsIconPanel", 880, 288, "HudScore_ItemsIcon", "Items"),
                 ("heroKitIconPanel", 1176, 60, "HudScore_Pip", "HeroKit")]
SCORE_STATISTIC_CELLS = ["heroKillsPanel", "heroDeathsPanel", "heroAssistsPanel", "minionKillsPanel"]
# Every text of the score window, in the order of LANGUAGES.
SCORE_TEXTS = {
    "Hud_ScoreLevelName": ("Level", "Stufe", "Nivel", "Niveau", "Livello", "Poziom", "Nível", "Nivel", "Уровень",
                           "Рівень"),
    "Hud_ScoreLevelDesc": ("The hero's level.", "Die Stufe des Helden.", "El nivel del héroe.", "Le niveau du héros.",
                           "Il livello dell'eroe.", "Poziom bohatera.", "O nível do herói.", "Nivelul eroului.",
                           "Уровень героя.", "Рівень героя."),
    "Hud_ScoreHeroName": ("Hero", "Held", "Héroe", "Héros", "Eroe", "Bohater", "Herói", "Erou", "Герой", "Герой"),
    "Hud_ScoreHeroDesc": ("The hero and the player who leads it.", "Der Held und sein Spieler.",
                          "El héroe y el jugador que lo lleva.", "Le héros et le joueur qui le mène.",
                          "L'eroe e il giocatore che lo guida.", "Bohater i gracz, który nim kieruje.",
                          "O herói e o jogador que o conduz.", "Eroul și jucătorul care îl conduce.",
                          "Герой и игрок, который им управляет.", "Герой і гравець, який ним керує."),
    "Hud_ScoreKillsName": ("Kills", "Siege", "Muertes causadas", "Éliminations", "Uccisioni", "Zabójstwa",
                           "Abates", "Ucideri", "Убийства", "Вбивства"),
    "Hud_ScoreKillsDesc": ("Enemy heroes defeated.", "Besiegte feindliche Helden.", "Héroes enemigos derrotados.",
                           "Héros ennemis vaincus.", "Eroi nemici sconfitti.", "Pokonani wrodzy bohaterowie.",
                           "Heróis inimigos derrotados.", "Eroi inamici învinși.", "Побеждённые вражеские герои.",
                           "Переможені ворожі герої."),
    "Hud_ScoreDeathsName": ("Deaths", "Tode", "Muertes", "Morts", "Morti", "Śmierci", "Mortes", "Morți", "Смерти",
                            "Смерті"),
    "Hud_ScoreDeathsDesc": ("Times the hero fell.", "Wie oft der Held fiel.", "Veces que cayó el héroe.",
                            "Fois où le héros est tombé.", "Volte in cui l'eroe è caduto.", "Ile razy bohater poległ.",
                            "Vezes que o herói caiu.", "De câte ori a căzut eroul.", "Сколько раз погиб герой.",
                            "Скільки разів загинув герой."),
    "Hud_ScoreAssistsName": ("Assists", "Vorlagen", "Asistencias", "Assistances", "Assist", "Asysty",
                             "Assistências", "Asistențe", "Помощь", "Допомога"),
    "Hud_ScoreAssistsDesc": ("Help in the defeat of enemy heroes.", "Hilfe beim Besiegen feindlicher Helden.",
                             "Ayuda al derrotar héroes enemigos.", "Aide à vaincre des héros ennemis.",
                             "Aiuto nello sconfiggere eroi nemici.", "Pomoc w pokonaniu wrogich bohaterów.",
                             "Ajuda na derrota de heróis inimigos.", "Ajutor la înfrângerea eroilor inamici.",
                             "Помощь в победе над вражескими героями.", "Допомога в перемозі над ворожими героями."),
    "Hud_ScoreMinionKillsName": ("Creeps", "Vasallen", "Súbditos", "Sbires", "Servitori", "Stwory", "Lacaios",
                                 "Supuși", "Миньоны", "Міньйони"),
    "Hud_ScoreMinionKillsDesc": ("Units other than heroes defeated.", "Besiegte Einheiten außer Helden.",
                                 "Unidades que no son héroes derrotadas.", "Unités autres que des héros vaincues.",
                                 "Unità diverse dagli eroi sconfitte.", "Pokonane jednostki inne niż bohaterowie.",
                                 "Unidades que não são heróis derrotadas.", "Unități învinse, altele decât eroi.",
                                 "Побеждённые юниты, кроме героев.", "Переможені юніти, крім героїв."),
    "Hud_ScoreGlyphsName": ("Glyphs", "Glyphen", "Glifos", "Glyphes", "Glifi", "Glify", "Glifos", "Glife", "Глифы",
                            "Гліфи"),
    "Hud_ScoreGlyphsDesc": ("The glyphs the player holds.", "Die Glyphen des Spielers.",
                            "Los glifos del jugador.", "Les glyphes du joueur.", "I glifi del giocatore.",
                            "Glify gracza.", "Os glifos do jogador.", "Glifele jucătorului.", "Глифы игрока.",
                            "Гліфи гравця."),
    "Hud_ScoreItemsName": ("Items", "Gegenstände", "Objetos", "Objets", "Oggetti", "Przedmioty", "Itens",
                           "Obiecte", "Предметы", "Предмети"),
    "Hud_ScoreItemsDesc": ("The items the hero carries.", "Die Gegenstände des Helden.",
                           "Los objetos del héroe.", "Les objets du héros.", "Gli oggetti dell'eroe.",
                           "Przedmioty bohatera.", "Os itens do herói.", "Obiectele eroului.", "Предметы героя.",
                           "Предмети героя."),
    "Hud_ScoreHeroKitName": ("Hero kit", "Heldenausrüstung", "Equipo del héroe", "Équipement du héros",
                             "Equipaggiamento", "Zestaw bohatera", "Kit do herói", "Echipamentul eroului",
                             "Снаряжение героя", "Спорядження героя"),
    "Hud_ScoreHeroKitDesc": ("The gear and attributes the player brought.",
                             "Ausrüstung und Eigenschaften, die der Spieler mitbrachte.",
                             "El equipo y los atributos que trajo el jugador.",
                             "L'équipement et les attributs apportés par le joueur.",
                             "Equipaggiamento e attributi portati dal giocatore.",
                             "Wyposażenie i cechy, które gracz przyniósł.",
                             "O equipamento e os atributos que o jogador trouxe.",
                             "Echipamentul și atributele aduse de jucător.",
                             "Снаряжение и характеристики, с которыми пришёл игрок.",
                             "Спорядження й характеристики, з якими прийшов гравець."),
    "Hud_ScoreEmptyGlyph": ("No glyph in this slot.", "Keine Glyphe in diesem Platz.", "Ningún glifo aquí.",
                            "Aucun glyphe ici.", "Nessun glifo qui.", "Brak glifu w tym miejscu.",
                            "Nenhum glifo aqui.", "Nicio glifă aici.", "Здесь нет глифа.", "Тут немає гліфа."),
    "Hud_ScoreEmptyItem": ("No item in this slot.", "Kein Gegenstand in diesem Platz.", "Ningún objeto aquí.",
                           "Aucun objet ici.", "Nessun oggetto qui.", "Brak przedmiotu w tym miejscu.",
                           "Nenhum item aqui.", "Niciun obiect aici.", "Здесь нет предмета.", "Тут немає предмета."),
    "Hud_ScoreEmptyConsumable": ("No consumable in this slot.", "Kein Verbrauchsgegenstand in diesem Platz.",
                                 "Ningún consumible aquí.", "Aucun consommable ici.", "Nessun consumabile qui.",
                                 "Brak przedmiotu zużywalnego.", "Nenhum consumível aqui.", "Niciun consumabil aici.",
                                 "Здесь нет расходника.", "Тут немає витратного предмета."),
    "Hud_ScoreMuteChat": ("Mute chat", "Chat stummschalten", "Silenciar chat", "Masquer le chat", "Silenzia chat",
                          "Wycisz czat", "Silenciar chat", "Dezactivează chatul", "Скрыть чат", "Приховати чат"),
    "Hud_ScoreMuteChatDesc": ("Stop seeing this player's messages.", "Nachrichten dieses Spielers ausblenden.",
                              "Dejar de ver los mensajes de este jugador.", "Ne plus voir les messages de ce joueur.",
                              "Non vedere più i messaggi di questo giocatore.", "Nie pokazuj wiadomości tego gracza.",
                              "Parar de ver as mensagens deste jogador.", "Nu mai vezi mesajele acestui jucător.",
                              "Не показывать сообщения этого игрока.", "Не показувати повідомлення цього гравця."),
    "Hud_ScoreUnmuteChat": ("Show chat", "Chat anzeigen", "Mostrar chat", "Afficher le chat", "Mostra chat",
                            "Pokaż czat", "Mostrar chat", "Arată chatul", "Показать чат", "Показати чат"),
    "Hud_ScoreUnmuteChatDesc": ("See this player's messages again.", "Nachrichten dieses Spielers wieder anzeigen.",
                                "Volver a ver los mensajes de este jugador.", "Revoir les messages de ce joueur.",
                                "Vedere di nuovo i messaggi di questo giocatore.", "Znowu pokazuj wiadomości gracza.",
                                "Voltar a ver as mensagens deste jogador.", "Vezi din nou mesajele jucătorului.",
                                "Снова показывать сообщения игрока.", "Знову показувати повідомлення гравця."),
    "Hud_ScoreMuteVoice": ("Mute voice", "Stimme stummschalten", "Silenciar voz", "Couper la voix", "Silenzia voce",
                           "Wycisz głos", "Silenciar voz", "Oprește vocea", "Выключить голос", "Вимкнути голос"),
    "Hud_ScoreMuteVoiceDesc": ("Stop hearing this teammate.", "Diesen Mitspieler nicht mehr hören.",
                               "Dejar de oír a este compañero.", "Ne plus entendre ce coéquipier.",
                               "Non sentire più questo compagno.", "Nie słysz tego sojusznika.",
                               "Parar de ouvir este aliado.", "Nu mai auzi acest coechipier.",
                               "Не слышать этого союзника.", "Не чути цього союзника."),
    "Hud_ScoreUnmuteVoice": ("Hear voice", "Stimme anhören", "Oír voz", "Entendre la voix", "Ascolta voce",
                             "Słysz głos", "Ouvir voz", "Ascultă vocea", "Включить голос", "Увімкнути голос"),
    "Hud_ScoreUnmuteVoiceDesc": ("Hear this teammate again.", "Diesen Mitspieler wieder hören.",
                                 "Volver a oír a este compañero.", "Réentendre ce coéquipier.",
                                 "Sentire di nuovo questo compagno.", "Znowu słysz tego sojusznika.",
                                 "Voltar a ouvir este aliado.", "Auzi din nou acest coechipier.",
                                 "Снова слышать этого союзника.", "Знову чути цього союзника."),
}


def score_cell(s, label, x, width, underlay="", y=2, height=44):
    with s.block(label):
        layout(s, "layout", (1, 1, 0, 0), (x, y, 0, 0), (width, height))
        s.name("underlay", underlay)


def mute_button(s, label, x, icon, kind):
    with s.block(label):
        layout(s, "layout", (1, 1, 0, 0), (x, 10, 0, 0), (28, 28))
        s.name("style", PLAYBACK_BUTTON_STYLE)
        s.name("icon", icon)
        s.name("text", "")
        with s.block("infoCardDef"):
            s.name("unmutePlayerIcon", icon)
            s.name("unmutePlayerTitle", "Hud_ScoreUnmute%s" % kind)
            s.name("unmutePlayerDesc", "Hud_ScoreUnmute%sDesc" % kind)
            s.name("mutePlayerIcon", icon)
            s.name("mutePlayerTitle", "Hud_ScoreMute%s" % kind)
            s.name("mutePlayerDesc", "Hud_ScoreMute%sDesc" % kind)


def score_row(s):
    """The template row: the level, the hero cell, four statistics, two glyph slots, eight item
    slots, the hero kit, the overlay over a hidden hero, and the chat and voice mute buttons."""
    s.name("underlay", "HudScore_RowUnderlay")
    with s.block("heroLevelLabel"):
        layout(s, "layout", (1, 1, 0, 0), (8, 8, 0, 0), (40, 32))
        s.name("style", "Hud_Value")
        s.name("text", "")
    score_cell(s, "avatarPanel", 56, 280)
    for label, (_, x, width, _, _) in zip(SCORE_STATISTIC_CELLS, SCORE_COLUMNS[2:6]):
        score_cell(s, label, x, width)
    score_cell(s, "glyphsPanel", 792, 80, y=5, height=38)
    s("glyphPanelCount", 2)
    for i in range(2):
        score_cell(s, "glyphPanel", i * 40, 38, y=0, height=38)
    score_cell(s, "itemsPanel", 880, 288, y=6, height=36)
    s("itemPanelCount", 8)
    for i in range(8):
        score_cell(s, "itemPanel", i * 36, 34, y=1, height=34)
    score_cell(s, "heroKitPanel", 1176, 60, "HudScore_BarUnderlay", y=6, height=36)
    with s.block("notDetectedOverlayWindow"):
        filled(s, "layout")
        s("overlayColor", "90101010")
    mute_button(s, "mutePlayerTextButton", 1244, "HudScore_ChatMute", "Chat")
    mute_button(s, "mutePlayerVoiceButton", 1276, "HudScore_VoiceMute", "Voice")


def pip_bar(s, label, y):
    with s.block(label):
        layout(s, "layout", (1, 1, 1, 0), (4, y, 4, 0), (0, 8))
        with s.block("barRenderData"):
            filled(s, "underlayLayout")
            filled(s, "pipsLayout")
            filled(s, "overlayLayout")
            s("pipSpacing", 1)
            s.name("underlay", "")
            s.name("pipUnderlay", "")
            s.name("pipIcon", "HudScore_Pip")
            s.name("overlay", "")


def score_window(s):
    """The scoreboard in the middle of the screen: nine column headers along its top, the friendly
    block in blue and the enemy block in red under them, five rows each."""
    layout(s, "layout", (0, 0, 0, 0), (0, 0, 0, 0), SCORE_SIZE)
    s.name("underlay", "HudScore_Backdrop")
    for label, x, width, icon, text in SCORE_COLUMNS:
        with s.block(label):
            layout(s, "layout", (1, 1, 0, 0), (24 + x + (width - 36) // 2, 16, 0, 0), (36, 36))
            s.name("underlay", icon)
            simple_card_def(s, "Hud_Score%sName" % text, "Hud_Score%sDesc" % text, icon)
    with s.block("templateTeamMemberPanel"):
        score_row(s)
    with s.block("teamMemberPanelSharedDef"):
        s("topLeftOffset", "8, 6")
        s("size", "%d, %d" % SCORE_ROW_SIZE)
        s("stride", "0, %d" % SCORE_ROW_STRIDE)
        with s.block("avatarPanel"):
            layout(s, "heroIconLayout", (1, 1, 0, 0), (2, 2, 0, 0), (72, 40))
            layout(s, "playerNameLayout", (1, 1, 1, 0), (82, 2, 4, 0), (0, 20))
            hud_font(s, "playerNameFont", HUD_FEEDBACK_FONT, "Left")
            layout(s, "heroNameLayout", (1, 1, 1, 0), (82, 24, 4, 0), (0, 18))
            hud_font(s, "heroNameFont", HUD_FEEDBACK_FONT, "Left")
            s("activePlayerColor", "ffffe08a")
            s("friendlyColor", "ff9cc8ff")
            s("enemyColor", "ffff9a8a")
        with s.block("statPanel"):
            layout(s, "barLayout", (1, 1, 1, 0), (6, 6, 6, 0), (0, 14))
            filled(s, "barUnderlayLayout")
            s.name("barUnderlay", "HudScore_BarUnderlay")
            layout(s, "textLayout", (1, 1, 1, 0), (6, 22, 6, 0), (0, 20))
            hud_font(s, "textFont", HUD_FEEDBACK_FONT, "Center")
        with s.block("glyphPanel"):
            s.name("underlay", "HudScore_SlotUnderlay")
            filled(s, "iconLayout", (2, 2, 2, 2))
            filled(s, "overlayLayout")
            s.name("emptySlotOverlay", "HudScore_EmptySlot")
            s.name("glyphSlotOverlay", "HudScore_SlotFrame")
            s.name("emptySlotInfoCardDesc", "Hud_ScoreEmptyGlyph")
        with s.block("itemPanel"):
            for key, name in (("itemSlotUnderlay", "SlotUnderlay"), ("activeItemSlotUnderlay", "ActiveSlotUnderlay"),
                              ("consumableSlotUnderlay", "ConsumableSlotUnderlay"), ("itemSlotOverlay", "SlotFrame"),
                              ("activeItemSlotOverlay", "ActiveSlotFrame"),
                              ("consumableSlotOverlay", "ConsumableSlotFrame"), ("emptySlotOverlay", "EmptySlot"),
                              ("emptyConsumableSlotOverlay", "EmptyConsumableSlot")):
                s.name(key, "HudScore_" + name)
            s.name("emptySlotInfoCardDesc", "Hud_ScoreEmptyItem")
            s.name("emptyConsumableSlotInfoCardDesc", "Hud_ScoreEmptyConsumable")
        with s.block("heroKit"):
            filled(s, "underlayLayout")
            s.name("underlay", "HudScore_BarUnderlay")
            with s.block("pipBarDatas"):
                for index, bar in enumerate(("Attack", "Magic", "Defense")):
                    pip_bar(s, bar, 4 + index * 10)
    for label, top, underlay in (("friendlyTeamPanel", 64, "HudScore_FriendlyBlock"),
                                 ("enemyTeamPanel", 330, "HudScore_EnemyBlock")):
        with s.block(label):
            layout(s, "layout", (1, 1, 1, 0), (16, top, 16, 0), (0, 5 * SCORE_ROW_STRIDE + 12))
            s.name("underlay", underlay)


def write_shop_trait_brushes(data):
    """The shop's trait icons as brushes over make-textures.py's sheet, listed in the manifest."""
    write(os.path.join(data, "Brush", SHOP_TRAIT_BRUSH_SET + ".brush"),
          sheet_brush_file("shop_traits", textures.SHOP_TRAIT_CELL, SHOP_TRAIT_BRUSHES))
    manifest = os.path.join(data, "Brush", "_BrushManifest.brushManifest")
    write(manifest, user_interface.manifest(user_interface.with_manifest_item(manifest, SHOP_TRAIT_BRUSH_SET)))


def write_shop_recipe_brushes(data):
    """The recipe views' and guide editors' looks as brushes over make-textures.py's sheet, listed
    in the manifest."""
    write(os.path.join(data, "Brush", SHOP_RECIPE_BRUSH_SET + ".brush"),
          sheet_brush_file("shop_recipe", textures.SHOP_RECIPE_CELL, SHOP_RECIPE_BRUSHES))
    manifest = os.path.join(data, "Brush", "_BrushManifest.brushManifest")
    write(manifest, user_interface.manifest(user_interface.with_manifest_item(manifest, SHOP_RECIPE_BRUSH_SET)))


def write_score_data(data):
    """The score window's brushes, listed in the manifest, and its texts in every string table."""
    for values in SCORE_TEXTS.values():
        assert len(values) == len(LANGUAGES) and all('"' not in text for text in values), values[0]
    write(os.path.join(data, "Brush", SCORE_BRUSH_SET + ".brush"),
          sheet_brush_file(SCORE_TEXTURE, PLAYBACK_CELL, SCORE_BRUSHES))
    manifest = os.path.join(data, "Brush", "_BrushManifest.brushManifest")
    write(manifest, user_interface.manifest(user_interface.with_manifest_item(manifest, SCORE_BRUSH_SET)))
    for index, language in enumerate(LANGUAGES):
        unit_ui.write_strings(os.path.join(data, "String", language + ".string"),
                              {string_id: texts[index] for string_id, texts in SCORE_TEXTS.items()})


def wrong_glyph_count(text):
    """The score window with three glyph slots named: the count is refused and the rest read."""
    return text.replace(b"\tglyphPanelCount 2", b"\tglyphPanelCount 3", 1)


CORPUS_VARIANTS["Hud-Score"] = (("wrong-glyph-count", wrong_glyph_count),)



# --- The major alerts window ("Hud-MajorAlertsWindow") ---------------------------------------------

# One alert for each alert type, in the types' order: (type, text id, where the primary and the
# secondary entity's names stand (None for no entity), whether it replaces a started alert, its
# lifetime in seconds).
MAJOR_ALERTS = (
    ("FirstBlood", "Alert_FirstBlood", "PrimaryText", None, False, 4.0),
    ("NormalKill", "Alert_NormalKill", "PrimaryText", "PrimaryText", False, 3.0),
    ("MultiKill2", "Alert_MultiKill2", "PrimaryText", "None", True, 3.0),
    ("MultiKill3", "Alert_MultiKill3", "PrimaryText", "None", True, 3.0),
    ("MultiKill4", "Alert_MultiKill4", "PrimaryText", "None", True, 3.0),
    ("MultiKill5", "Alert_MultiKill5", "PrimaryText", "None", True, 3.0),
    ("Ace", "Alert_Ace", "PrimaryText", None, False, 4.0),
    ("KillStreak3", "Alert_KillStreak3", "PrimaryText", "None", False, 3.0),
    ("KillStreak4", "Alert_KillStreak4", "PrimaryText", "None", False, 3.0),
    ("KillStreak5", "Alert_KillStreak5", "PrimaryText", "None", False, 3.0),
    ("KillStreak6", "Alert_KillStreak6", "PrimaryText", "None", False, 3.0),
    ("KillStreak7", "Alert_KillStreak7", "PrimaryText", "None", False, 3.0),
    ("TowerKilled", "Alert_TowerKilled", "None", "None", False, 4.0),
    ("LaneInhibitorKilled", "Alert_LaneInhibitorKilled", "None", "None", False, 4.0),
    ("LaneInhibitorMadeAlive", "Alert_LaneInhibitorMadeAlive", None, None, False, 4.0),
    ("QuestStarted", "Alert_QuestStarted", "PrimaryText", None, False, 4.0),
    ("QuestFinishedSuccess", "Alert_QuestFinishedSuccess", "PrimaryText", None, False, 4.0),
    ("QuestFinishedExpired", "Alert_QuestFinishedExpired", "PrimaryText", None, False, 4.0),
    ("QuestFinishedFailure", "Alert_QuestFinishedFailure", "PrimaryText", None, False, 4.0),
)

# In the order of LANGUAGES; {0} and {1} stand for the names the alert places in its text.
MAJOR_ALERT_TEXTS = {
    "Alert_FirstBlood": ("{0} drew first blood!", "{0} hat das erste Blut vergossen!", "¡{0} derramó la primera sangre!",
                         "{0} a versé le premier sang !", "{0} ha versato il primo sangue!",
                         "{0} przelewa pierwszą krew!", "{0} derramou o primeiro sangue!",
                         "{0} a vărsat primul sânge!", "{0} пролил первую кровь!", "{0} пролив першу кров!"),
    "Alert_NormalKill": ("{0} killed {1}!", "{0} hat {1} besiegt!", "¡{0} ha matado a {1}!", "{0} a tué {1} !",
                         "{0} ha ucciso {1}!", "{0} zabija {1}!", "{0} matou {1}!", "{0} l-a ucis pe {1}!",
                         "{0} убил {1}!", "{0} вбив {1}!"),
    "Alert_MultiKill2": ("{0}: double kill!", "{0}: Doppelsieg!", "{0}: ¡doble asesinato!", "{0} : double meurtre !",
                         "{0}: doppia uccisione!", "{0}: podwójne zabójstwo!", "{0}: morte dupla!",
                         "{0}: ucidere dublă!", "{0}: двойное убийство!", "{0}: подвійне вбивство!"),
    "Alert_MultiKill3": ("{0}: triple kill!", "{0}: Dreifachsieg!", "{0}: ¡triple asesinato!", "{0} : triple meurtre !",
                         "{0}: tripla uccisione!", "{0}: potrójne zabójstwo!", "{0}: morte tripla!",
                         "{0}: ucidere triplă!", "{0}: тройное убийство!", "{0}: потрійне вбивство!"),
    "Alert_MultiKill4": ("{0}: quadruple kill!", "{0}: Vierfachsieg!", "{0}: ¡cuádruple asesinato!",
                         "{0} : quadruple meurtre !", "{0}: quadrupla uccisione!", "{0}: poczwórne zabójstwo!",
                         "{0}: morte quádrupla!", "{0}: ucidere cvadruplă!", "{0}: четверное убийство!",
                         "{0}: четверне вбивство!"),
    "Alert_MultiKill5": ("{0}: quintuple kill!", "{0}: Fünffachsieg!", "{0}: ¡quíntuple asesinato!",
                         "{0} : quintuple meurtre !", "{0}: quintupla uccisione!", "{0}: pięciokrotne zabójstwo!",
                         "{0}: morte quíntupla!", "{0}: ucidere cvintuplă!", "{0}: пятерное убийство!",
                         "{0}: п'ятерне вбивство!"),
    "Alert_Ace": ("Ace! {0} took down the last enemy hero!", "Ass! {0} hat den letzten feindlichen Helden besiegt!",
                  "¡As! ¡{0} abatió al último héroe enemigo!", "As ! {0} a abattu le dernier héros ennemi !",
                  "Asso! {0} ha abbattuto l'ultimo eroe nemico!", "As! {0} pokonuje ostatniego wrogiego bohatera!",
                  "Ás! {0} derrubou o último herói inimigo!", "As! {0} l-a doborât pe ultimul erou inamic!",
                  "Туз! {0} сразил последнего вражеского героя!", "Туз! {0} здолав останнього ворожого героя!"),
    "Alert_KillStreak3": ("{0} is on a killing spree!", "{0} ist im Blutrausch!", "¡{0} está en racha!",
                          "{0} enchaîne les victimes !", "{0} è in serie di uccisioni!", "{0} jest w szale zabijania!",
                          "{0} está em sequência de mortes!", "{0} e într-o serie de ucideri!",
                          "{0} устроил резню!", "{0} влаштував різанину!"),
    "Alert_KillStreak4": ("{0} is dominating!", "{0} dominiert!", "¡{0} está dominando!", "{0} domine !",
                          "{0} sta dominando!", "{0} dominuje!", "{0} está dominando!", "{0} domină!",
                          "{0} доминирует!", "{0} домінує!"),
    "Alert_KillStreak5": ("{0} is unstoppable!", "{0} ist nicht aufzuhalten!", "¡{0} es imparable!",
                          "{0} est inarrêtable !", "{0} è inarrestabile!", "{0} jest nie do zatrzymania!",
                          "{0} é imparável!", "{0} e de neoprit!", "{0} не остановить!", "{0} не зупинити!"),
    "Alert_KillStreak6": ("{0} is mighty!", "{0} ist übermächtig!", "¡{0} es poderoso!", "{0} est surpuissant !",
                          "{0} è potentissimo!", "{0} jest potężny!", "{0} é poderoso!", "{0} e atotputernic!",
                          "{0} всемогущ!", "{0} всемогутній!"),
    "Alert_KillStreak7": ("{0} is legendary!", "{0} ist legendär!", "¡{0} es legendario!", "{0} est légendaire !",
                          "{0} è leggendario!", "{0} jest legendarny!", "{0} é lendário!", "{0} e legendar!",
                          "{0} легендарен!", "{0} легендарний!"),
    "Alert_TowerKilled": ("A tower has fallen!", "Ein Turm ist gefallen!", "¡Ha caído una torre!",
                          "Une tour est tombée !", "Una torre è caduta!", "Wieża upadła!", "Uma torre caiu!",
                          "Un turn a căzut!", "Башня пала!", "Вежа впала!"),
    "Alert_LaneInhibitorKilled": ("An inhibitor has fallen!", "Ein Inhibitor ist gefallen!",
                                  "¡Ha caído un inhibidor!", "Un inhibiteur est tombé !",
                                  "Un inibitore è caduto!", "Inhibitor upadł!", "Um inibidor caiu!",
                                  "Un inhibitor a căzut!", "Ингибитор пал!", "Інгібітор упав!"),
    "Alert_LaneInhibitorMadeAlive": ("An inhibitor has been restored!", "Ein Inhibitor wurde wiederhergestellt!",
                                     "¡Un inhibidor ha sido restaurado!", "Un inhibiteur a été rétabli !",
                                     "Un inibitore è stato ripristinato!", "Inhibitor został odbudowany!",
                                     "Um inibidor foi restaurado!", "Un inhibitor a fost refăcut!",
                                     "Ингибитор восстановлен!", "Інгібітор відновлено!"),
    "Alert_QuestStarted": ("Quest started: {0}", "Aufgabe begonnen: {0}", "Misión iniciada: {0}",
                           "Quête commencée : {0}", "Missione iniziata: {0}", "Zadanie rozpoczęte: {0}",
                           "Missão iniciada: {0}", "Misiune începută: {0}", "Задание начато: {0}",
                           "Завдання розпочато: {0}"),
    "Alert_QuestFinishedSuccess": ("Quest complete: {0}", "Aufgabe erfüllt: {0}", "Misión cumplida: {0}",
                                   "Quête accomplie : {0}", "Missione compiuta: {0}", "Zadanie wykonane: {0}",
                                   "Missão cumprida: {0}", "Misiune îndeplinită: {0}", "Задание выполнено: {0}",
                                   "Завдання виконано: {0}"),
    "Alert_QuestFinishedExpired": ("Quest expired: {0}", "Aufgabe abgelaufen: {0}", "Misión caducada: {0}",
                                   "Quête expirée : {0}", "Missione scaduta: {0}", "Zadanie wygasło: {0}",
                                   "Missão expirada: {0}", "Misiune expirată: {0}", "Задание истекло: {0}",
                                   "Завдання минуло: {0}"),
    "Alert_QuestFinishedFailure": ("Quest lost: {0}", "Aufgabe verloren: {0}", "Misión perdida: {0}",
                                   "Quête perdue : {0}", "Missione persa: {0}", "Zadanie przegrane: {0}",
                                   "Missão perdida: {0}", "Misiune pierdută: {0}", "Задание проиграно: {0}",
                                   "Завдання програно: {0}"),
}

# Each alert's sounds (Tools/make-sound-banks.py): (sting for the viewer's side, sting for the
# other side, the announcer's line for both, the active hero's voice line kind and its delay).
MAJOR_ALERT_SOUNDS = {
    "FirstBlood": ("major_alert_kill_friendly", "major_alert_kill_enemy", "vo_announcer_first_blood", "", 0.0),
    "NormalKill": ("major_alert_kill_friendly", "major_alert_kill_enemy", "vo_announcer_kill", "", 0.0),
    "MultiKill2": ("major_alert_kill_friendly", "major_alert_kill_enemy", "vo_announcer_multi_kill_2", "", 0.0),
    "MultiKill3": ("major_alert_kill_friendly", "major_alert_kill_enemy", "vo_announcer_multi_kill_3", "", 0.0),
    "MultiKill4": ("major_alert_kill_friendly", "major_alert_kill_enemy", "vo_announcer_multi_kill_4", "", 0.0),
    "MultiKill5": ("major_alert_kill_friendly", "major_alert_kill_enemy", "vo_announcer_multi_kill_5", "", 0.0),
    "Ace": ("major_alert_kill_friendly", "major_alert_kill_enemy", "vo_announcer_ace", "", 0.0),
    "KillStreak3": ("major_alert_kill_friendly", "major_alert_kill_enemy", "vo_announcer_streak_3", "", 0.0),
    "KillStreak4": ("major_alert_kill_friendly", "major_alert_kill_enemy", "vo_announcer_streak_4", "", 0.0),
    "KillStreak5": ("major_alert_kill_friendly", "major_alert_kill_enemy", "vo_announcer_streak_5", "", 0.0),
    "KillStreak6": ("major_alert_kill_friendly", "major_alert_kill_enemy", "vo_announcer_streak_6", "", 0.0),
    "KillStreak7": ("major_alert_kill_friendly", "major_alert_kill_enemy", "vo_announcer_streak_7", "", 0.0),
    "TowerKilled": ("major_alert_structure_friendly", "major_alert_structure_enemy", "vo_announcer_tower", "", 0.0),
    "LaneInhibitorKilled": ("major_alert_structure_friendly", "major_alert_structure_enemy",
                            "vo_announcer_inhibitor", "", 0.0),
    "LaneInhibitorMadeAlive": ("major_alert_structure_friendly", "major_alert_structure_enemy",
                               "vo_announcer_inhibitor_restored", "", 0.0),
    "QuestStarted": ("major_alert_quest_started", "major_alert_quest_started", "vo_announcer_quest_started",
                     "QuestStarted", 1.0),
    "QuestFinishedSuccess": ("major_alert_quest_success", "major_alert_quest_success", "vo_announcer_quest_success",
                             "QuestSucceeded", 1.0),
    "QuestFinishedExpired": ("major_alert_quest_expired", "major_alert_quest_expired", "vo_announcer_quest_expired",
                             "QuestExpired", 1.0),
    "QuestFinishedFailure": ("major_alert_quest_failure", "major_alert_quest_failure", "vo_announcer_quest_failure",
                             "QuestFailed", 1.0),
}

# Icons beside the main text: the primary one left of it, the secondary one right of it.
MAJOR_ALERT_ICON_SIZE = (64, 32)
MAJOR_ALERT_ICON_GAP = 8


def major_alert_entity(s, label, location):
    with s.block(label):
        s("usesEntity", "false" if location is None else "true")
        if location is None:
            return
        s.name("nameRenderLocation", location)
        s("iconSize", "%d, %d" % MAJOR_ALERT_ICON_SIZE)
        s("iconOffset", "%d, %d" % (MAJOR_ALERT_ICON_GAP, -(MAJOR_ALERT_ICON_SIZE[1] - 40) // 2))


def major_alerts_window(s):
    """The announcements in the upper middle of the screen: one line in gold for the viewer's side
    and in red for the other, the entities' icons beside it, fading in and out."""
    filled(s, "layout")
    hud_font(s, "mainTextFont", HUD_PAUSE_FONT, "Center")
    hud_font(s, "subTextFont", HUD_FEEDBACK_FONT, "Center")
    for alert_type, text, primary, secondary, to_front, lifetime in MAJOR_ALERTS:
        with s.block(alert_type + "Data"):
            with s.block("textData"):
                layout(s, "layout", (0, 1, 0, 0), (0, 150, 0, 0), (480, 40))
                s("friendlyColor", "ffffe08a")
                s("enemyColor", "ffff8a7a")
                s.name("friendlyText", text)
                s.name("enemyText", text)
            s("hasSubText", "false")
            friendly_sound, enemy_sound, dialog, voice_line, voice_delay = MAJOR_ALERT_SOUNDS[alert_type]
            s.name("friendlySoundId", friendly_sound)
            s.name("enemySoundId", enemy_sound)
            s.name("friendlyDialogId", dialog)
            s.name("enemyDialogId", dialog)
            major_alert_entity(s, "primaryEntityData", primary)
            major_alert_entity(s, "secondaryEntityData", secondary)
            s("alertLifetime", "%.1f" % lifetime)
            s("fadeInDuration", "0.3")
            s("fadeOutDuration", "0.6")
            s("addToFrontNotBack", "true" if to_front else "false")
            s.name("unitDialogType", voice_line)
            s("unitDialogDelay", "%.1f" % voice_delay)


def write_major_alert_data(data):
    """The alerts' texts in every string table."""
    assert len(MAJOR_ALERTS) == len(MAJOR_ALERT_TEXTS) == len(MAJOR_ALERT_SOUNDS)
    for values in MAJOR_ALERT_TEXTS.values():
        assert len(values) == len(LANGUAGES) and all('"' not in text for text in values), values[0]
    for index, language in enumerate(LANGUAGES):
        unit_ui.write_strings(os.path.join(data, "String", language + ".string"),
                              {string_id: texts[index] for string_id, texts in MAJOR_ALERT_TEXTS.items()})


# --- The death summary ("Hud-DeathSummary") ------------------------------------------------------

DEATH_SUMMARY_FRAME = (760, 150)
DEATH_SUMMARY_ROW = (700, 56)
DEATH_SUMMARY_ROW_STRIDE = 60
# The texts of the death summary, in the order of LANGUAGES; {0} is the damage taken and {1} the
# seconds it was taken over.
DEATH_SUMMARY_TEXTS = {
    "Hud_DeathSummary_Title": ("How you died", "Wie du gestorben bist", "Cómo moriste", "Comment vous êtes mort",
                               "Come sei morto", "Jak zginąłeś", "Como você morreu", "Cum ai murit",
                               "Как вы погибли", "Як ви загинули"),
    "Hud_DeathSummary_Overview": ("{0} damage taken over {1} seconds", "{0} Schaden in {1} Sekunden erlitten",
                                  "{0} de daño recibido en {1} segundos", "{0} dégâts subis en {1} secondes",
                                  "{0} danni subiti in {1} secondi", "{0} obrażeń otrzymanych w {1} s",
                                  "{0} de dano sofrido em {1} segundos", "{0} daune primite în {1} secunde",
                                  "{0} урона получено за {1} с", "{0} шкоди отримано за {1} с"),
}


def death_summary_window(s):
    """How the hero died: the default dialog, the overview line at the top of its content and the
    attackers' rows under it, each a portrait with the killer mark at its corner, the abilities'
    icons and the damage bar whose sections take their damage type's colour, in looks of its own."""
    s.name("style", "Default")
    layout(s, "dialogFrameLayout", (0, 0, 0, 0), (0, 0, 0, 0), DEATH_SUMMARY_FRAME)
    s.name("titleText", "Hud_DeathSummary_Title")
    s("minDialogFrameSize", "%d, %d" % DEATH_SUMMARY_FRAME)
    s("attackSummaryVerticalStride", "%.1f" % DEATH_SUMMARY_ROW_STRIDE)
    with s.block("damageSummaryPanel"):
        filled(s, "layout", (16, 48, 16, 8))
        s.name("underlay", "")
    with s.block("damageTakenOverviewLabel"):
        layout(s, "layout", (1, 1, 1, 0), (16, 8, 16, 0), (0, 32))
        s.name("style", "FrontEnd_Message")
        s.name("text", "Hud_DeathSummary_Overview")
    with s.block("playerAttackSummarySharedDef"):
        s("topLeftBegin", "0, 0")
        s("size", "%d, %d" % DEATH_SUMMARY_ROW)
        s("stride", "0, %d" % DEATH_SUMMARY_ROW_STRIDE)
        s.name("underlay", "HudScore_RowUnderlay")
        layout(s, "portraitLayout", (1, 1, 0, 0), (0, 0, 0, 0), (56, 56))
        s.name("portraitUnderlay", "HudScore_SlotUnderlay")
        s.name("portraitOverlay", "HudScore_SlotFrame")
        s.name("structurePortrait", "HudDeath_StructurePortrait")
        s.name("waveMinionPortrait", "HudDeath_WaveMinionPortrait")
        s.name("neutralCreepPortrait", "HudDeath_NeutralCreepPortrait")
        layout(s, "killerIconLayout", (1, 1, 0, 0), (36, 36, 0, 0), (20, 20))
        s.name("killerIcon", "HudDeath_KillerIcon")
        s("abilityUsedTopLeftBegin", "64, 0")
        s("abilityUsedSize", "32, 32")
        s("abilityUsedStride", "36, 0")
        s.name("abilityUsedUnderlay", "HudScore_SlotUnderlay")
        s.name("abilityUsedOverlay", "HudScore_SlotFrame")
        s.name("abilityUsedHighlightedOverlay", "HudDeath_Highlight")
        with s.block("damageSummaryBar"):
            layout(s, "panelLayout", (1, 0, 1, 1), (64, 0, 0, 0), (0, 20))
            s.name("panelUnderlay", "")
            filled(s, "barLayout", (2, 2, 2, 2))
            s.name("barUnderlay", "HudScore_BarUnderlay")
            with s.block("barBrushes"):
                for damage_type in ("Physical", "Magic", "Pure", "SelfInflicted"):
                    s.name(damage_type, "HudDeath_Bar_" + damage_type)
            s.name("barOverlay", "")
            s.name("barHighlightedOverlay", "HudDeath_Highlight")


# A damage type misspelled in the bars' brushes: the archive reports it and the rows keep their looks.
CORPUS_VARIANTS["Hud-DeathSummary"] = (
    ("misspelled-damage-type", lambda text: text.replace(b"\t\t\tMagic ", b"\t\t\tMagik ")),)


def write_death_summary_data(data):
    """The death summary's texts in every string table."""
    for values in DEATH_SUMMARY_TEXTS.values():
        assert len(values) == len(LANGUAGES) and all('"' not in text for text in values), values[0]
    for index, language in enumerate(LANGUAGES):
        unit_ui.write_strings(os.path.join(data, "String", language + ".string"),
                              {string_id: texts[index] for string_id, texts in DEATH_SUMMARY_TEXTS.items()})


# --- The item shop ("ShopWindow") ----------------------------------------------------------------

# The trait groups and their traits in the order of the item enumerations (ItemEnums.h), as
# make-textures.py draws their icons.
SHOP_TRAIT_GROUPS = tuple((group, traits) for group, _, traits in textures.SHOP_TRAIT_GROUPS)
# The trait icons' brush set: one brush "ShopTrait_<trait>" per cell of the "shop_traits" sheet.
SHOP_TRAIT_BRUSH_SET = "ShopTraits"
SHOP_TRAIT_BRUSHES = {"ShopTrait_" + trait: (index % textures.SHOP_TRAIT_COLUMNS,
                                             index // textures.SHOP_TRAIT_COLUMNS, 0)
                      for index, (trait, _) in enumerate(textures.shop_traits())}
# The recipe views' brush set: one brush "ShopRecipe_<cell>" per cell of the "shop_recipe" sheet;
# the arrow pieces, the ring and the slot stretch with their rims kept.
SHOP_RECIPE_BRUSH_SET = "ShopRecipe"
SHOP_RECIPE_BRUSHES = {"ShopRecipe_" + cell: (index, 0, 6 if cell in ("Selected", "GuideSlot") else 0)
                       for index, cell in enumerate(textures.SHOP_RECIPE_CELLS)}
SHOP_DIALOG_SIZE = (1200, 760)
SHOP_TRAIT_BUTTON = 36
SHOP_TRAIT_STRIDE = 38
SHOP_TRAITS_PER_ROW = 5
SHOP_TITLE_HEIGHT = 28
SHOP_NAV_WIDTH = 200
SHOP_LEFT_WIDTH = 560
SHOP_BUTTON_STYLE = "Hud_Button"
SHOP_ITEM_BUTTON = 48
SHOP_TOGGLE_TOP = 36
SHOP_TOGGLE_HEIGHT = 32
SHOP_SORT_WIDTH = 300
SHOP_VIEW_WIDTH = 160
# The sale's own sound (a bank of make-sound-banks.py, defined beside the interface sounds).
SHOP_SELL_SOUND = "shop_sell"
# Every text of the shop, in the order of LANGUAGES.
SHOP_TEXTS = {
    "Shop_Title": ("Shop", "Laden", "Tienda", "Boutique", "Negozio", "Sklep", "Loja", "Magazin", "Магазин",
                   "Крамниця"),
    "Shop_SearchHint": ("Search items", "Gegenstände suchen", "Buscar objetos", "Chercher des objets",
                        "Cerca oggetti", "Szukaj przedmiotów", "Procurar itens", "Caută obiecte", "Поиск предметов",
                        "Пошук предметів"),
    "Shop_TraitGroup_Attack": ("Attack", "Angriff", "Ataque", "Attaque", "Attacco", "Atak", "Ataque", "Atac",
                               "Атака", "Атака"),
    "Shop_TraitGroup_Magic": ("Magic", "Magie", "Magia", "Magie", "Magia", "Magia", "Magia", "Magie", "Магия",
                              "Магія"),
    "Shop_TraitGroup_Defense": ("Defence", "Verteidigung", "Defensa", "Défense", "Difesa", "Obrona", "Defesa",
                                "Apărare", "Защита", "Захист"),
    "Shop_TraitGroup_Utility": ("Utility", "Nützliches", "Utilidad", "Utilitaire", "Utilità", "Użytkowe",
                                "Utilidade", "Utilitare", "Разное", "Різне"),
    "Shop_Upgrades": ("Upgrades", "Verbesserungen", "Mejoras", "Améliorations", "Potenziamenti", "Ulepszenia",
                      "Melhorias", "Îmbunătățiri", "Улучшения", "Покращення"),
    "Shop_Inventory": ("Inventory", "Inventar", "Inventario", "Inventaire", "Inventario", "Ekwipunek",
                       "Inventário", "Inventar", "Инвентарь", "Інвентар"),
    "Shop_BuyFor": ("Buy for", "Kaufen für", "Comprar por", "Acheter pour", "Compra per", "Kup za", "Comprar por",
                    "Cumpără cu", "Купить за", "Купити за"),
    "Shop_Undo": ("Undo", "Rückgängig", "Deshacer", "Annuler", "Annulla", "Cofnij", "Desfazer", "Anulează",
                  "Отменить", "Скасувати"),
    "Shop_Sell": ("Sell", "Verkaufen", "Vender", "Vendre", "Vendi", "Sprzedaj", "Vender", "Vinde", "Продать",
                  "Продати"),
    "Shop_SortCheapest": ("Cheapest first", "Günstigste zuerst", "Más baratos primero", "Moins chers d'abord",
                          "Prima i più economici", "Najtańsze najpierw", "Mais baratos primeiro",
                          "Cele mai ieftine întâi", "Сначала дешёвые", "Спершу дешеві"),
    "Shop_SortDearest": ("Dearest first", "Teuerste zuerst", "Más caros primero", "Plus chers d'abord",
                         "Prima i più costosi", "Najdroższe najpierw", "Mais caros primeiro", "Cele mai scumpe întâi",
                         "Сначала дорогие", "Спершу дорогі"),
    "Shop_ListView": ("List", "Liste", "Lista", "Liste", "Elenco", "Lista", "Lista", "Listă", "Список", "Список"),
    "Shop_GridView": ("Grid", "Raster", "Cuadrícula", "Grille", "Griglia", "Siatka", "Grade", "Grilă", "Сетка",
                      "Сітка"),
    "Shop_Transform": ("Transform", "Verwandeln", "Transformar", "Transformer", "Trasforma", "Przemień",
                       "Transformar", "Transformă", "Превратить", "Перетворити"),
    "Shop_FreeTitle": ("Free items", "Kostenlose Gegenstände", "Objetos gratis", "Objets gratuits",
                       "Oggetti gratuiti", "Darmowe przedmioty", "Itens grátis", "Obiecte gratuite",
                       "Бесплатные предметы", "Безкоштовні предмети"),
    "Shop_FreeDesc": ("Items cost nothing here.", "Gegenstände kosten hier nichts.", "Aquí los objetos no cuestan nada.",
                      "Ici les objets ne coûtent rien.", "Qui gli oggetti non costano nulla.",
                      "Tutaj przedmioty nic nie kosztują.", "Aqui os itens não custam nada.",
                      "Aici obiectele nu costă nimic.", "Здесь предметы ничего не стоят.",
                      "Тут предмети нічого не коштують."),
    "Shop_ItemGuides": ("Item guides", "Gegenstandsleitfäden", "Guías de objetos", "Guides d'objets",
                        "Guide oggetti", "Poradniki przedmiotów", "Guias de itens", "Ghiduri de obiecte",
                        "Руководства по предметам", "Посібники з предметів"),
    "Shop_ResetGuides": ("Reset", "Zurücksetzen", "Restablecer", "Réinitialiser", "Ripristina", "Resetuj",
                         "Redefinir", "Resetează", "Сбросить", "Скинути"),
    "Shop_GuideNameHint": ("Guide name", "Name des Leitfadens", "Nombre de la guía", "Nom du guide",
                           "Nome della guida", "Nazwa poradnika", "Nome do guia", "Numele ghidului",
                           "Название руководства", "Назва посібника"),
}


def shop_font(s, label, align="Center"):
    hud_font(s, label, HUD_FEEDBACK_FONT, align)


def shop_panel(s, label, anchors, margins, size, underlay=""):
    with s.block(label):
        layout(s, "layout", anchors, margins, size)
        s.name("underlay", underlay)


def shop_button(s, label, anchors, margins, size, text, icon="", extra=None):
    with s.block(label):
        layout(s, "layout", anchors, margins, size)
        s.name("style", SHOP_BUTTON_STYLE)
        s.name("icon", icon)
        s.name("text", text)
        if extra is not None:
            extra(s)


def shop_title(s, label, margins, width, icon, text=None):
    """A section title strip: its icon and, unless a callback gives it, its text."""
    with s.block(label):
        layout(s, "layout", (1, 1, 0, 0) if width else (1, 1, 1, 0), margins, (width, SHOP_TITLE_HEIGHT))
        s.name("icon", icon)
        if text is not None:
            s.name("titleText", text)


def shop_title_common(s, label, underlay):
    with s.block(label):
        s.name("underlay", underlay)
        layout(s, "iconLayout", (1, 0, 0, 0), (4, 0, 0, 0), (22, 22))
        filled(s, "titleLayout", (30, 2, 4, 2))
        shop_font(s, "titleFont", "Left")


def shop_item_buttons(s, count_label, label, count, top=2):
    s(count_label, count)
    for i in range(count):
        with s.block(label):
            layout(s, "layout", (1, 1, 0, 0), (4 + i * (SHOP_ITEM_BUTTON + 4), top, 0, 0),
                   (SHOP_ITEM_BUTTON, SHOP_ITEM_BUTTON))


def shop_prerequisites_window(s):
    """The recipe tree: the root at the top centre, components one stride lower spread by their
    count, the upgrade transformation to the root's right."""
    layout(s, "layout", (1, 1, 1, 1), (0, 88, 0, 0), (0, 0))
    s.name("underlay", "")
    layout(s, "rootItemLayout", (1, 1, 0, 0), (184, 4, 0, 0), (SHOP_ITEM_BUTTON, SHOP_ITEM_BUTTON))
    s("transformationUpgradeItemHorizontalStride", 96)
    s("transformationUpgradeItemArrowVerticalOffset", 0)
    s.name("upgradeTransformationCostText", "Shop_Transform")
    s("itemAreaSize", "%d, %d" % (SHOP_ITEM_BUTTON, SHOP_ITEM_BUTTON))
    s("verticalStride", 76)
    s("verticalArrowWidth", 4)
    s("horizontalArrowHeight", 4)
    s("horizontalArrowWidthAdjust", 4)
    for key in ("verticalArrowTopIcon", "verticalArrowBottomIcon", "horizontalArrowIcon"):
        s.name(key, "ShopRecipe_Arrow")
    s.name("upgradeArrowIcon", "ShopRecipe_UpgradeArrow")
    s("satisfiedPrerequisiteColor", "ff46dc46")
    s.name("selectedItemOverlay", "ShopRecipe_Selected")
    filled(s, "itemSelectedOverlayLayout", (-3, -3, -3, -3))
    filled(s, "itemPurchasedOverlayLayout")
    filled(s, "itemIconLayout", (2, 2, 2, 2))
    # The cost over the node's lower edge, clear of the arrows below it.
    layout(s, "itemTextLayout", (1, 0, 1, 1), (-8, 0, -8, 0), (0, 16))
    layout(s, "remainingCostTextLayout", (1, 0, 1, 1), (-8, 0, -8, -18), (0, 16))
    shop_font(s, "remainingCostFont")
    s("remainingCostColor", "ffffd030")
    s("satisfiedCostColor", "ff46dc46")
    layout(s, "remainingCostGoldIconLayout", (1, 0, 0, 1), (0, 0, 0, -18), (16, 16))
    s.name("remainingCostGoldIcon", "HudFrame_GoldIcon")
    # Per depth, the placements of one to four components under their parent.
    for level, strides in enumerate(((0, 0, 0, 0), (0, 112, 96, 72), (0, 56, 48, 36))):
        s("Level%dItemLayoutOffsetCount" % level, 4)
        for count, stride in enumerate(strides, 1):
            with s.block("itemLayoutOffset"):
                s("leftOffset", -(stride * (count - 1)) // 2)
                s("horizontalStride", stride)


def shop_item_guides_editor(s):
    """The front end's three guide editors under their header, each a name entry over six slots."""
    layout(s, "layout", (1, 1, 1, 1), (0, 348, 0, 0), (0, 0))
    s.name("underlay", "")
    shop_panel(s, "headerIcon", (1, 1, 0, 0), (0, 0, 0, 0), (28, 28), "HudFrame_GoldIcon")
    with s.block("headerText"):
        layout(s, "layout", (1, 1, 1, 0), (34, 0, 120, 0), (0, 28))
        s.name("style", "Hud_Title")
        s.name("text", "Shop_ItemGuides")
    shop_button(s, "resetButton", (0, 1, 1, 0), (0, 0, 0, 0), (112, 28), "Shop_ResetGuides")
    with s.block("itemGuideEditWindowSharedDef"):
        layout(s, "nameEntryLayout", (1, 1, 1, 0), (0, 0, 0, 0), (0, 28))
        s("itemButtonStartTopLeft", "0, 32")
        s("itemButtonSize", "%d, %d" % (SHOP_ITEM_BUTTON, SHOP_ITEM_BUTTON))
        with s.block("itemButtonSharedDef"):
            s.name("underlay", "ShopRecipe_GuideSlot")
    for i in range(3):
        with s.block("itemGuideEditWindow%d" % i):
            layout(s, "layout", (1, 1, 1, 0), (0, 36 + i * 88, 0, 0), (0, 84))
            s.name("underlay", "")
            with s.block("nameEntry"):
                s.name("style", "Default")
                s.name("hintText", "Shop_GuideNameHint")


def shop_window(s):
    """The item shop: the default dialog of 1200 x 760 design pixels in the middle of the screen
    (the same in both places), the trait filters down its left side under their four group titles,
    the search, sort and view controls over the catalogue (list or grid) with the purchase and undo
    buttons under it, and on the right the upgrades over the recipe tree, then in a match the
    recommended items and the inventory with the gold and the sell button, in the front end the item
    guides editor."""
    s.name("style", "Default")
    s.name("titleText", "Shop_Title")
    with s.block("dialogFrameLayouts"):
        for context in ("FrontEnd", "Hud"):
            layout(s, context, (0, 0, 0, 0), (0, 0, 0, 0), SHOP_DIALOG_SIZE)
    with s.block("itemCommonDef"):
        for key, name in (("normalOverlay", "HudButton_Frame"), ("activeOverlay", "HudItemSlot_Active"),
                          ("consumableOverlay", "HudItemSlot_Consumable"), ("ownedOverlay", "HudButton_PassiveFrame"),
                          ("ownedActiveOverlay", "HudButton_PassiveFrame"),
                          ("ownedConsumableOverlay", "HudButton_PassiveFrame")):
            s.name(key, name)
        with s.block("itemHints"):
            s.name("normalOverlay", "HudButton_Frame")
            s.name("activeOverlay", "HudItemSlot_Active")
            s.name("consumableOverlay", "HudItemSlot_Consumable")
            layout(s, "ownedOverlayLayout", (0, 1, 1, 0), (0, 2, 2, 0), (14, 14))
            s.name("ownedOverlay", "ShopRecipe_Owned")
            s.name("ownedActiveOverlay", "ShopRecipe_Owned")
            s.name("ownedConsumableOverlay", "ShopRecipe_Owned")
    with s.block("ownedItemButtonCommonDef"):
        for key, name in (("normalSlotUnderlay", "HudItemSlot_Normal"),
                          ("consumableSlotUnderlay", "HudItemSlot_Consumable"),
                          ("activeItemSlotUnderlay", "HudItemSlot_Active"), ("normalSlotOverlay", "HudButton_Frame"),
                          ("activeItemSlotOverlay", "HudButton_Frame"), ("consumableSlotOverlay", "HudButton_Frame"),
                          ("emptySlotOverlay", "HudItemSlot_Empty"), ("emptyConsumableSlotOverlay", "HudItemSlot_Empty"),
                          ("selectedItemOverlay", "HudButton_Frame"),
                          ("selectedConsumableItemOverlay", "HudButton_Frame")):
            s.name(key, name)
        layout(s, "stackCountLayout", (0, 0, 1, 1), (0, 0, 3, 1), (24, 18))
        shop_font(s, "stackCountFont", "Right")
        s.name("purchaseGlowAnimation", HUD_COOLDOWN_FLASH)
        filled(s, "purchaseGlowLayout", (-4, -4, -4, -4))
    shop_title_common(s, "traitSectionTitlePanelCommonDef", "HudFrame_FeedbackUnderlay")
    shop_title_common(s, "itemSectionTitlePanelCommonDef", "HudFrame_FeedbackUnderlay")
    shop_panel(s, "navPanel", (1, 1, 0, 1), (0, 0, 0, 0), (SHOP_NAV_WIDTH, 0))
    # Each group's title, then its traits' buttons in rows of five.
    tops, buttons, top = {}, {}, 0
    for group, traits in SHOP_TRAIT_GROUPS:
        tops[group] = top
        top += SHOP_TITLE_HEIGHT + 2
        for i, trait in enumerate(traits):
            buttons[trait] = (4 + (i % SHOP_TRAITS_PER_ROW) * SHOP_TRAIT_STRIDE,
                              top + (i // SHOP_TRAITS_PER_ROW) * SHOP_TRAIT_STRIDE)
        top += ((len(traits) + SHOP_TRAITS_PER_ROW - 1) // SHOP_TRAITS_PER_ROW) * SHOP_TRAIT_STRIDE + 4
    for group, _ in SHOP_TRAIT_GROUPS:
        shop_title(s, group + "TitlePanel", (0, tops[group], 0, 0), 0, "HudFrame_GoldIcon",
                   "Shop_TraitGroup_" + group)
    for _, traits in SHOP_TRAIT_GROUPS:
        for trait in traits:
            x, y = buttons[trait]
            shop_button(s, trait + "ItemTraitButton", (1, 1, 0, 0), (x, y, 0, 0),
                        (SHOP_TRAIT_BUTTON, SHOP_TRAIT_BUTTON), "", "ShopTrait_" + trait)
    shop_panel(s, "mainContentPanel", (1, 1, 1, 1), (SHOP_NAV_WIDTH + 8, 0, 0, 0), (0, 0))
    shop_panel(s, "leftPanel", (1, 1, 0, 1), (0, 0, 0, 0), (SHOP_LEFT_WIDTH, 0))
    # The search entry over its row; the two toggles share the row under it, wide enough for the
    # longest of their texts in every language.
    with s.block("searchFilterTextEntry"):
        layout(s, "layout", (1, 1, 1, 0), (0, 0, 0, 0), (0, 32))
        s.name("style", "Default")
        s.name("hintText", "Shop_SearchHint")

    def toggle(texts):
        def extra(s):
            s.name("iconWhenActive", "")
            s.name("textWhenActive", texts)
        return extra

    shop_button(s, "toggleSortOrderButton", (1, 1, 0, 0), (0, SHOP_TOGGLE_TOP, 0, 0),
                (SHOP_SORT_WIDTH, SHOP_TOGGLE_HEIGHT), "Shop_SortCheapest", extra=toggle("Shop_SortDearest"))
    shop_button(s, "toggleItemListViewButton", (0, 1, 1, 0), (0, SHOP_TOGGLE_TOP, 0, 0),
                (SHOP_VIEW_WIDTH, SHOP_TOGGLE_HEIGHT), "Shop_GridView", extra=toggle("Shop_ListView"))
    views_top = SHOP_TOGGLE_TOP + SHOP_TOGGLE_HEIGHT + 8
    shop_panel(s, "hudItemListPanel", (1, 1, 1, 1), (0, views_top, 0, 60), (0, 0))
    shop_panel(s, "frontEndItemListPanel", (1, 1, 1, 1), (0, views_top, 0, 0), (0, 0))
    with s.block("shopItemListBox"):
        filled(s, "layout")
        s.name("style", "Default")
        s("itemHeight", 40)
        layout(s, "iconLayout", (1, 0, 0, 0), (4, 0, 0, 0), (34, 34))
        s.name("selectedIconOverlay", "HudButton_Frame")
        layout(s, "selectedIconOverlayLayout", (1, 0, 0, 0), (2, 0, 0, 0), (38, 38))
        layout(s, "stackPerPurchaseLayout", (1, 0, 0, 0), (22, 10, 0, 0), (18, 18))
        shop_font(s, "stackPerPurchaseFont", "Right")
        s.name("normalItemOverlay", "HudButton_Frame")
        s.name("consumableItemOverlay", "HudItemSlot_Consumable")
        layout(s, "nameLayout", (1, 1, 1, 1), (46, 0, 120, 0), (0, 0))
        shop_font(s, "nameFont", "Left")
        layout(s, "costIconLayout", (0, 0, 1, 0), (0, 0, 90, 0), (20, 20))
        s.name("goldIcon", "HudFrame_GoldIcon")
        s.name("upgradeTransformationIcon", "HudItemSlot_Active")
        layout(s, "costTextLayout", (0, 1, 1, 1), (0, 0, 8, 0), (80, 0))
        shop_font(s, "costFont", "Right")
        s.name("upgradeTransformationCostText", "Shop_Transform")
    with s.block("shopItemGridBox"):
        filled(s, "layout")
        s.name("style", "Default")
        with s.block("itemSharedDef"):
            s.name("underlay", "HudItemSlot_Normal")
            s.name("overlay", "HudButton_Frame")
            s.name("selectedOverlay", "HudButton_Frame")
            filled(s, "iconLayout", (4, 4, 4, 4))
            filled(s, "selectedOverlayLayout", (-2, -2, -2, -2))
            layout(s, "costLayout", (1, 0, 1, 1), (0, 0, 0, 0), (0, 18))
            shop_font(s, "costFont")
            s.name("upgradeTransformationCostText", "Shop_Transform")

    def purchase_extra(s):
        layout(s, "buyForTextLayout", (1, 1, 0, 1), (12, 0, 0, 0), (150, 0))
        shop_font(s, "buyForFont", "Left")
        layout(s, "goldIconLayout", (1, 0, 0, 0), (170, 0, 0, 0), (24, 24))
        s.name("goldIcon", "HudFrame_GoldIcon")
        layout(s, "itemPriceLayout", (1, 1, 1, 1), (200, 0, 12, 0), (0, 0))
        shop_font(s, "itemPriceFont", "Left")
        simple_card(s, "ignoreCostSimpleInfoCardDef", "HudFrame_GoldIcon", "Shop_FreeTitle", "Shop_FreeDesc")

    shop_button(s, "purchaseItemButton", (1, 0, 0, 1), (0, 0, 0, 4), (360, 52), "Shop_BuyFor",
                extra=purchase_extra)
    shop_button(s, "undoTransactionButton", (0, 0, 1, 1), (0, 0, 0, 4), (180, 52), "Shop_Undo")
    shop_panel(s, "rightPanel", (1, 1, 1, 1), (SHOP_LEFT_WIDTH + 8, 0, 0, 0), (0, 0))
    shop_panel(s, "upgradePanel", (1, 1, 1, 0), (0, 0, 0, 0), (0, 340))
    shop_title(s, "upgradeTitle", (0, 0, 0, 0), 0, "HudFrame_GoldIcon", "Shop_Upgrades")
    with s.block("futureItemsWindow"):
        layout(s, "layout", (1, 1, 1, 0), (0, 32, 0, 0), (0, 52))
        s.name("underlay", "")
        shop_button(s, "prevButton", (1, 1, 0, 0), (0, 14, 0, 0), (20, 24), "", "ShopRecipe_Previous")
        shop_button(s, "nextButton", (0, 1, 1, 0), (0, 14, 0, 0), (20, 24), "", "ShopRecipe_Next")
        s("futureItemButtonCount", 7)
        for i in range(7):
            with s.block("futureItemButton"):
                layout(s, "layout", (1, 1, 0, 0), (24 + i * (SHOP_ITEM_BUTTON + 4), 2, 0, 0),
                       (SHOP_ITEM_BUTTON, SHOP_ITEM_BUTTON))
    with s.block("itemPrerequisitesWindow"):
        shop_prerequisites_window(s)
    shop_panel(s, "guidePanel", (1, 1, 1, 0), (0, 348, 0, 0), (0, 120))
    shop_title(s, "guideTitle", (0, 0, 0, 0), 0, "HudFrame_GoldIcon")
    with s.block("itemHintsWindow"):
        layout(s, "layout", (1, 1, 1, 0), (0, 32, 0, 0), (0, 56))
        s.name("underlay", "")
        shop_item_buttons(s, "itemHintButtonCount", "itemHintButton", 6)
        shop_button(s, "prevButton", (0, 1, 1, 0), (0, 14, 28, 0), (24, 24), "", "ShopRecipe_Previous")
        shop_button(s, "nextButton", (0, 1, 1, 0), (0, 14, 0, 0), (24, 24), "", "ShopRecipe_Next")
    shop_panel(s, "inventoryPanel", (1, 1, 1, 1), (0, 476, 0, 0), (0, 0))
    shop_title(s, "inventoryTitle", (0, 0, 0, 0), 0, "HudFrame_GoldIcon", "Shop_Inventory")
    with s.block("ownedItemsPanel"):
        layout(s, "layout", (1, 1, 1, 0), (0, 70, 0, 0), (0, 2 * (SHOP_ITEM_BUTTON + 4)))
        s.name("underlay", "")
        for i in range(8):
            with s.block("ownedItemButton%d" % i):
                layout(s, "layout", (1, 1, 0, 0),
                       (4 + (i % 4) * (SHOP_ITEM_BUTTON + 4), (i // 4) * (SHOP_ITEM_BUTTON + 4), 0, 0),
                       (SHOP_ITEM_BUTTON, SHOP_ITEM_BUTTON))
                s.name("style", SHOP_BUTTON_STYLE)
                s.name("icon", "")
                s.name("text", "")
    with s.block("goldSummaryWindow"):
        gold_summary_window(s, (1, 1, 0, 0), (4, 32, 0, 0))
    shop_button(s, "sellItemButton", (0, 1, 1, 0), (0, 32, 0, 0), (120, 32), "Shop_Sell",
                extra=lambda s: s.name("sellItemSound", SHOP_SELL_SOUND))
    with s.block("itemGuidesEditWindow"):
        shop_item_guides_editor(s)
    s("itemGuideItemDragIconSize", "%d, %d" % (SHOP_ITEM_BUTTON, SHOP_ITEM_BUTTON))


def write_shop_data(data):
    """The shop's texts in every string table."""
    for values in SHOP_TEXTS.values():
        assert len(values) == len(LANGUAGES) and all('"' not in text for text in values), values[0]
    for index, language in enumerate(LANGUAGES):
        unit_ui.write_strings(os.path.join(data, "String", language + ".string"),
                              {string_id: texts[index] for string_id, texts in SHOP_TEXTS.items()})
    for index, language in enumerate(LANGUAGES):
        unit_ui.write_strings(os.path.join(data, "String", language + ".string"), shop_hero_guide_texts(index))


# The shipped heroes' default item guides after their opener ("ItemGuide_<hero>_Name"): each of the
# other three has a name of its own, "ItemGuide_<hero>_<step>", in every language.
SHOP_HERO_GUIDE_HEROES = ("Marrowind", "Sedgeborn", "Cragmaw", "Thistlehorn", "Ashwarden", "Duskfang", "Gloamreed",
                          "Tidewhisper", "Emberlyn", "Frostquill")
SHOP_HERO_GUIDE_STEPS = {
    "Boots": ("%s boots", "%s: Stiefel", "%s: botas", "Bottes de %s", "%s: stivali", "%s: buty", "%s: botas",
              "%s: cizme", "%s: сапоги", "%s: чоботи"),
    "Core": ("%s core", "%s: Kern", "%s: núcleo", "Cœur de %s", "%s: nucleo", "%s: rdzeń", "%s: núcleo",
             "%s: nucleu", "%s: основа", "%s: основа"),
    "Late": ("%s late game", "%s: Spätphase", "%s: fase final", "Fin de partie de %s", "%s: fase finale",
             "%s: późna gra", "%s: fim de jogo", "%s: final de joc", "%s: поздняя игра", "%s: пізня гра"),
}


def shop_hero_guide_texts(language_index):
    texts = {}
    for step, forms in SHOP_HERO_GUIDE_STEPS.items():
        assert len(forms) == len(LANGUAGES)
        for hero in SHOP_HERO_GUIDE_HEROES:
            texts["ItemGuide_%s_%s" % (hero, step)] = forms[language_index] % hero
    return texts


def shop_wrong_future_item_count(text):
    """The shop with six future item buttons named: the count is refused and the rest kept."""
    return text.replace(b"\tfutureItemButtonCount 7", b"\tfutureItemButtonCount 6", 1)


def shop_wrong_item_hint_count(text):
    """The shop with seven item hint buttons named."""
    return text.replace(b"\titemHintButtonCount 6", b"\titemHintButtonCount 7", 1)


def shop_too_many_layout_offsets(text):
    """The recipe tree with five placements at depth 1, one more than it keeps."""
    return text.replace(b"\tLevel1ItemLayoutOffsetCount 4", b"\tLevel1ItemLayoutOffsetCount 5", 1)


CORPUS_VARIANTS["ShopWindow"] = (("wrong-future-item-count", shop_wrong_future_item_count),
                                 ("wrong-item-hint-count", shop_wrong_item_hint_count),
                                 ("too-many-layout-offsets", shop_too_many_layout_offsets))


# --- The front end ("FrontEnd"), its message dialog and its loading screen ----------------------

FRONT_END_DESIGN_SIZE = (1920, 1080)
FRONT_END_MINIMUM_SIZE = (1024, 576)
# The eighteen store currencies in the enumeration's order; each icon is a cell of the palette.
CURRENCIES = ["USD", "GBP", "EUR", "RUB", "BRL", "JPY", "IDR", "MYR", "PHP", "SGD", "THB", "CAD", "NOK", "KRW",
              "TRY", "MXN", "AUD", "NZD"]
KICK_REASONS = ["HostKicked", "GameStarted", "Afk", "AccountIsRejoining", "QuitGameRequest", "NoPickedHero",
                "GameFailedToStart"]
FAILED_JOIN_KEYS = ["generic", "serverFull", "passwordDiffers", "applicationDiffers", "gameIsOver"]
TIP_TYPES = ["Generic", "Siege", "Duel", "TryHero", "LastHitChallenge", "VsAi"]
# The weights of the tip types that have tips: the mode's own tips come up as often as the general ones.
TIP_WEIGHTS = {"Generic": "1.0", "Siege": "1.0", "Duel": "1.0", "TryHero": "1.0"}


def front_end_text_id(key, value=None):
    return "FrontEnd_%s" % key if value is None else "FrontEnd_%s_%s" % (key, value)


def front_end_texts_by_id():
    """Every text of the front end's definitions by its id, in the ten languages."""
    texts = {}
    for key, values in front_end_texts.MESSAGES.items():
        texts[front_end_text_id(key)] = values
    for reason, values in front_end_texts.KICK_REASONS.items():
        texts[front_end_text_id("worldClientKickedFromServerStrings", reason)] = values
    for key, values in front_end_texts.FAILED_JOIN.items():
        texts[front_end_text_id("failedJoinGameMessages", key)] = values
    for key, table in front_end_texts.ARRAYS.items():
        for value, values in table.items():
            texts[front_end_text_id(key, value)] = values
    for code, values in front_end_texts.CURRENCIES.items():
        texts[front_end_text_id("Currency", code)] = values
    texts.update(front_end_texts.DIALOG)
    texts.update(front_end_texts.QUIT_MATCH_DIALOG)
    texts.update(front_end_texts.MENU_DIALOG)
    texts.update(front_end_texts.LAN_PANEL)
    texts.update(front_end_texts.ACCOUNT_WARNING_ALERT_DIALOG)
    texts.update(front_end_texts.ACCOUNT_WARNING_APPEAL_DIALOG)
    texts.update(front_end_texts.OPTIONS_DIALOG)
    texts["FrontEnd_Load_TipTitle"] = front_end_texts.LOADING_TITLE
    for tip_type, tips in front_end_texts.TIPS.items():
        for index, values in enumerate(tips):
            texts["FrontEnd_Load_Tip_%s_%d" % (tip_type, index)] = values
    return texts


def front_end_window(s):
    """The front end's own definition: its design size, every message and format (one text per
    value of each enumeration-keyed record), the chat windows' settings, the store currencies and
    the two sounds of a found match."""
    s("layoutResolution", "%d, %d" % FRONT_END_DESIGN_SIZE)
    s("minimumResolution", "%d, %d" % FRONT_END_MINIMUM_SIZE)
    with s.block("strings"):
        for key in front_end_texts.STRING_ORDER:
            if key == "worldClientKickedFromServerStrings":
                with s.block(key):
                    for reason in KICK_REASONS:
                        s.name(reason, front_end_text_id(key, reason))
            elif key == "failedJoinGameMessages":
                with s.block(key):
                    for name in FAILED_JOIN_KEYS:
                        s.name(name, front_end_text_id(key, name))
            elif key in front_end_texts.ARRAYS:
                with s.block(key):
                    for value in front_end_texts.ARRAYS[key]:
                        s.name(value, front_end_text_id(key, value))
            else:
                s.name(key, front_end_text_id(key))
    with s.block("chatData"):
        with s.block("qorChatReceiveListBoxSharedDef"):
            pass
    with s.block("currencyData"):
        with s.block("steamCurrencyDatas"):
            for code in CURRENCIES:
                with s.block(code):
                    s.name("icon", "ScreenDialog_Currency" + code)
                    s.name("name", front_end_text_id("Currency", code))
    s.name("gameAssemblySucceededSound", PRESS_SOUND)
    s.name("gameAssemblyFailedSound", HOVER_SOUND)


def front_end_message_dialog(s):
    """The message box: the default dialog centred at 900 x 240 design pixels, the message centred
    in its content and the OK button at the bottom."""
    s.name("style", "Default")
    layout(s, "dialogFrameLayout", (0, 0, 0, 0), (0, 0, 0, 0), (900, 240))
    s.name("titleText", "FrontEnd_MessageDialog_Title")
    with s.block("messageLabel"):
        filled(s, "layout", (16, 16, 16, 64))
        s.name("style", "FrontEnd_Message")
    with s.block("okButton"):
        layout(s, "layout", (0, 0, 0, 1), (0, 0, 0, 12), (160, 40))
        s.name("style", "FrontEnd_Button")
        s.name("icon", "")
        s.name("text", "FrontEnd_MessageDialog_Ok")


# Seconds the quit-match dialog's quit button stays disabled after each show, so that a press
# meant for the menu behind it cannot leave the match by accident.
QUIT_BUTTON_ENABLE_DELAY = 3


def front_end_quit_match_dialog(s):
    """The quit-match confirmation: the default dialog centred at 900 x 300 design pixels, the
    question at the top of its content, the unit bars' progress look as the timer bar above the
    buttons, cancel on the left and quit on the right."""
    s.name("style", "Default")
    layout(s, "dialogFrameLayout", (0, 0, 0, 0), (0, 0, 0, 0), (900, 300))
    s.name("titleText", "FrontEnd_QuitMatchDialog_Title")
    s("quitButtonEnableDelay", QUIT_BUTTON_ENABLE_DELAY)
    with s.block("label"):
        filled(s, "layout", (16, 16, 16, 120))
        s.name("style", "FrontEnd_Message")
        s.name("text", "FrontEnd_QuitMatchDialog_Label")
    with s.block("buttonsPanel"):
        layout(s, "layout", (0, 0, 0, 1), (0, 0, 0, 12), (560, 44))
        s.name("underlay", "")
    # Placed in the buttons' panel, which holds them.
    for key, anchors, text in (("cancelButton", (1, 0, 0, 0), "FrontEnd_QuitMatchDialog_Cancel"),
                               ("quitButton", (0, 0, 1, 0), "FrontEnd_QuitMatchDialog_Quit")):
        with s.block(key):
            layout(s, "layout", anchors, (0, 0, 0, 0), (260, 44))
            s.name("style", "FrontEnd_Button")
            s.name("icon", "")
            s.name("text", text)
    with s.block("timerBarPanel"):
        layout(s, "layout", (0, 0, 0, 1), (0, 0, 0, 76), (560, 16))
        s.name("underlay", "")
        user_interface.composite_bar(s, "barRenderData", "Progress", lagged_and_bonus=False)


# A delay beyond what the reader takes: refused where it is read, never a fraction of no number.
CORPUS_VARIANTS["FrontEnd-QuitMatchDialog"] = (
    ("delay-out-of-range", lambda text: text.replace(b"quitButtonEnableDelay 3", b"quitButtonEnableDelay 1e38")),)


# Seconds the account warning alert keeps its buttons disabled after each show, so that the player
# reads the warning before dismissing it.
WARNING_BUTTON_ENABLE_DELAY = 5
# Qor::WarningReason's names, in the enumeration's order.
WARNING_REASONS = ("None", "ModeratorChanged", "Afk", "VerbalAbuse", "OffensiveLanguage", "Spamming")
# The level description's colours: a notice in the interface's gold, a warning in red.
WARNING_LEVEL0_COLOUR = "ffffe08a"
WARNING_LEVEL1_COLOUR = "ffff6a50"


def warning_dialog_buttons(s, left, right):
    """A warning dialog's two buttons side by side along the bottom of its content: (key, text id)
    of the left one, then of the right one."""
    for (key, text), anchors, margins in ((left, (1, 0, 0, 1), (150, 0, 0, 12)),
                                          (right, (0, 0, 1, 1), (0, 0, 150, 12))):
        with s.block(key):
            layout(s, "layout", anchors, margins, (260, 44))
            s.name("style", "FrontEnd_Button")
            s.name("icon", "")
            s.name("text", text)


def front_end_account_warning_alert_dialog(s):
    """The account warning: the default dialog centred at 900 x 360 design pixels, the reason and
    the level's description one under the other at the top of its content, the unit bars' progress
    look as the timer bar above the buttons, the appeal on the left and close on the right."""
    s.name("style", "Default")
    layout(s, "dialogFrameLayout", (0, 0, 0, 0), (0, 0, 0, 0), (900, 360))
    s.name("titleText", "FrontEnd_AccountWarningAlertDialog_Title")
    s("buttonEnableDelay", WARNING_BUTTON_ENABLE_DELAY)
    with s.block("warningReasonLabel"):
        layout(s, "layout", (1, 1, 1, 0), (16, 16, 16, 0), (0, 56))
        s.name("style", "FrontEnd_Message")
    s("warningLevel0DescriptionColor", WARNING_LEVEL0_COLOUR)
    s("warningLevel1DescriptionColor", WARNING_LEVEL1_COLOUR)
    with s.block("warningLevelDescriptionLabel"):
        layout(s, "layout", (1, 1, 1, 0), (16, 80, 16, 0), (0, 96))
        s.name("style", "FrontEnd_MessageWrapped")
    warning_dialog_buttons(s, ("openAppealButton", "FrontEnd_AccountWarningAlertDialog_OpenAppeal"),
                           ("closeButton", "FrontEnd_AccountWarningAlertDialog_Close"))
    with s.block("timerBarPanel"):
        layout(s, "layout", (0, 0, 0, 1), (0, 0, 0, 76), (560, 16))
        s.name("underlay", "")
        user_interface.composite_bar(s, "barRenderData", "Progress", lagged_and_bonus=False)
    with s.block("warningReasonStrings"):
        for reason in WARNING_REASONS:
            s.name(reason, "FrontEnd_AccountWarningAlertDialog_Reason_" + reason)
    for level in range(3):
        s.name("warningLevel%dDescription" % level, "FrontEnd_AccountWarningAlertDialog_Level%d" % level)


# A delay beyond what the reader takes, and a reason table missing a value's entry.
CORPUS_VARIANTS["FrontEnd-AccountWarningAlertDialog"] = (
    ("delay-out-of-range", lambda text: text.replace(b"buttonEnableDelay 5", b"buttonEnableDelay -1e38")),
    ("reason-missing", lambda text: re.sub(rb"\n[ \t]*Afk [^\n]*", b"", text, count=1)),)


def front_end_account_warning_appeal_dialog(s):
    """The appeal: the default dialog centred at 900 x 380 design pixels, the e-mail entry and the
    argument entry each under its caption down its content, cancel on the left and send on the
    right at the bottom."""
    s.name("style", "Default")
    layout(s, "dialogFrameLayout", (0, 0, 0, 0), (0, 0, 0, 0), (900, 380))
    s.name("titleText", "FrontEnd_AccountWarningAppealDialog_Title")
    for key, top, height, kind, text in (
            ("emailLabel", 16, 32, "label", "FrontEnd_AccountWarningAppealDialog_Email"),
            ("emailTextEntry", 52, 40, "entry", "FrontEnd_AccountWarningAppealDialog_EmailHint"),
            ("argumentLabel", 108, 32, "label", "FrontEnd_AccountWarningAppealDialog_Argument"),
            ("argumentTextEntry", 144, 40, "entry", "FrontEnd_AccountWarningAppealDialog_ArgumentHint")):
        with s.block(key):
            layout(s, "layout", (1, 1, 1, 0), (24, top, 24, 0), (0, height))
            s.name("style", "Default")
            s.name("text" if kind == "label" else "hintText", text)
    warning_dialog_buttons(s, ("cancelButton", "FrontEnd_AccountWarningAppealDialog_Cancel"),
                           ("sendButton", "FrontEnd_AccountWarningAppealDialog_Send"))


# The game menu's buttons in each panel's order: (key, text id), one under the other from the
# panel's top; the try-hero map's reset button is written but never placed by the panel.
MENU_FRONT_END_BUTTONS = (("quitGameButton", "QuitGame"), ("optionsButton", "Options"),
                          ("reportBugButton", "ReportBug"), ("exitAppButton", "ExitApp"),
                          ("twitchButton", "Twitch"), ("rudizozovuButton", "Encyclopedia"))
MENU_IN_GAME_BUTTONS = (("quitGameButton", "QuitGame"), ("optionsButton", "Options"),
                        ("reportBugButton", "ReportBug"), ("surrenderButton", "Surrender"),
                        ("tryHeroResetMapButton", "TryHeroResetMap"), ("twitchButton", "Twitch"))
MENU_BUTTON_SIZE = (360, 44)
MENU_BUTTON_STEP = 54


def menu_panel(s, buttons):
    """One of the menu's panels over the whole content: a backdrop, then its buttons centred one
    under the other."""
    filled(s, "layout", (0, 0, 0, 0))
    s.name("underlay", "")
    with s.block("backdrop"):
        filled(s, "layout", (0, 0, 0, 0))
        s.name("underlay", "ScreenDialog_MenuBackdrop")
    row = 0
    for key, text in buttons:
        with s.block(key):
            layout(s, "layout", (0, 1, 0, 0), (0, 16 + row * MENU_BUTTON_STEP, 0, 0), MENU_BUTTON_SIZE)
            s.name("style", "FrontEnd_Button")
            s.name("icon", "")
            s.name("text", "FrontEnd_MenuDialog_" + text)
            if key == "surrenderButton":
                with s.block("infoCardDef"):
                    s.name("titleIcon", "ScreenDialog_SurrenderWarningIcon")
                    s.name("titleText", "FrontEnd_MenuDialog_SurrenderTitle")
                    s.name("voteActiveDesc", "FrontEnd_MenuDialog_SurrenderVoteActive")
                    s.name("voteNotActiveDesc", "FrontEnd_MenuDialog_SurrenderVoteNotActive")
                    s.name("gameOverDesc", "FrontEnd_MenuDialog_SurrenderGameOver")
                    s.name("voteUnavailableDesc", "FrontEnd_MenuDialog_SurrenderVoteUnavailable")
                    s.name("timeUntilNextVoteLabel", "FrontEnd_MenuDialog_SurrenderNextVote")
        if key != "tryHeroResetMapButton":
            row += 1


def front_end_menu_dialog(s):
    """The game menu: the default dialog centred at 460 x 420 design pixels, the front-end panel
    and the in-game panel each over its whole content."""
    s.name("style", "Default")
    layout(s, "dialogFrameLayout", (0, 0, 0, 0), (0, 0, 0, 0), (460, 420))
    s.name("titleText", "FrontEnd_MenuDialog_Title")
    with s.block("frontEndPanel"):
        menu_panel(s, MENU_FRONT_END_BUTTONS)
    with s.block("inGamePanel"):
        menu_panel(s, MENU_IN_GAME_BUTTONS)


# The LAN page's windows in the order of its definition: (key, kind, left, top, width, height, text),
# placed from the panel's top-left corner in design pixels.
LAN_PANEL_CHILDREN = [
    ("nameTextEntry", "entry", 40, 80, 330, 40, "FrontEnd_Lan_NameHint"),
    ("passwordTextEntry", "entry", 40, 132, 330, 40, "FrontEnd_Lan_PasswordHint"),
    ("worldNameComboBox", "combo", 390, 80, 330, 40, None),
    ("hostButton", "button", 40, 192, 220, 44, "FrontEnd_Lan_Host"),
    ("joinButton", "button", 270, 192, 220, 44, "FrontEnd_Lan_Join"),
    ("watchButton", "button", 500, 192, 220, 44, "FrontEnd_Lan_Watch"),
    ("addressTextEntry", "entry", 40, 256, 450, 40, "FrontEnd_Lan_AddressHint"),
    ("portTextEntry", "entry", 500, 256, 220, 40, "FrontEnd_Lan_PortHint"),
    ("loadSavedGameButton", "button", 40, 320, 330, 44, "FrontEnd_Lan_LoadSavedGame"),
    ("watchRecordedGameButton", "button", 390, 320, 330, 44, "FrontEnd_Lan_WatchRecordedGame"),
    ("lobbyModeLabel", "label", 390, 132, 130, 40, "FrontEnd_Lan_LobbyMode"),
    ("lobbyModeComboBox", "combo", 530, 132, 190, 40, None),
    ("playSiegeTutorialButton", "button", 40, 400, 220, 44, "FrontEnd_Lan_PlaySiegeTutorial"),
    ("playDuelTutorialButton", "button", 270, 400, 220, 44, "FrontEnd_Lan_PlayDuelTutorial"),
    ("playLastHitChallengeGameButton", "button", 500, 400, 220, 44, "FrontEnd_Lan_PlayLastHitChallenge"),
]


def front_end_lan(s):
    """The LAN page: a dark panel of 760 x 480 design pixels in the middle of the screen with a band
    along its top, the player's entries and the world and lobby-mode lists in the first rows, the
    host, join and watch buttons, the address and port, the saved game and recording buttons and the
    three practice games along the bottom."""
    layout(s, "layout", (0, 0, 0, 0), (0, 0, 0, 0), (760, 480))
    s.name("underlay", "")
    with s.block("backdrop"):
        filled(s, "layout")
        s.name("underlay", "ScreenDialog_LanBackdrop")
    with s.block("backdropOverlay"):
        layout(s, "layout", (1, 1, 1, 0), (0, 0, 0, 0), (0, 56))
        s.name("underlay", "ScreenDialog_LanTitleUnderlay")
    for key, kind, left, top, width, height, text in LAN_PANEL_CHILDREN:
        with s.block(key):
            layout(s, "layout", (1, 1, 0, 0), (left, top, 0, 0), (width, height))
            if kind == "entry":
                s.name("style", "Default")
                s.name("hintText", text)
            elif kind == "combo":
                s.name("style", "Default")
            elif kind == "label":
                s.name("style", "Default")
                s.name("text", text)
            else:
                s.name("style", "FrontEnd_Button")
                s.name("icon", "")
                s.name("text", text)


def wrapped_font(s, label, colour, align):
    with s.block(label):
        s.name("fontId", user_interface.FONT)
        with s.block("fontStyle"):
            s("textDefaultColor", colour)
            s("dropShadowDefaultColor", user_interface.BLACK)
            s("outerGlowDefaultColor", user_interface.BLACK)
            s.name("align", align)
            s.name("multiLine", "EnabledWithWordWrap")
            s("isClipped", "false")


def front_end_load(s):
    """The loading screen over the whole screen in a dark slate, its tip in a band above the bottom
    (the heading over the tip on the dialog backdrop), one weight for each type that has tips."""
    filled(s, "layout")
    s.name("underlay", "")
    with s.block("playerPanelSharedDef"):
        pass
    with s.block("tipsPanel"):
        layout(s, "layout", (0, 0, 0, 1), (0, 0, 0, 72), (1200, 150))
        s.name("underlay", "ScreenDialog_ContentBackdrop")
        s.name("overlay", "")
        filled(s, "overlayLayout")
        layout(s, "iconLayout", (1, 1, 0, 0), (16, 16, 0, 0), (48, 48))
        layout(s, "titleLayout", (1, 1, 1, 0), (80, 16, 24, 0), (0, 40))
        s.name("icon", "")
        s.name("title", "FrontEnd_Load_TipTitle")
        font(s, "titleFont", "ffffe08a", "Left")
        filled(s, "paintingLayout")
        filled(s, "tipLayout", (80, 64, 24, 16))
        wrapped_font(s, "tipFont", WHITE, "Left")
        with s.block("tipDatas"):
            for tip_type in TIP_TYPES:
                with s.block(tip_type):
                    tips = front_end_texts.TIPS.get(tip_type, [])
                    s("pickChanceWeight", TIP_WEIGHTS.get(tip_type, "1.0"))
                    s("tipCount", len(tips))
                    for index in range(len(tips)):
                        s.name("tip", "FrontEnd_Load_Tip_%s_%d" % (tip_type, index))
    with s.block("friendlyTeamPanel"):
        pass
    with s.block("enemyTeamPanel"):
        pass
    s("clearColor", "ff141a24")
    s("minForceRenderInterval", "0.0")


def write_front_end_texts(data):
    """The front end's texts in every string table."""
    texts = front_end_texts_by_id()
    for values in texts.values():
        assert len(values) == len(LANGUAGES) and all('"' not in text for text in values), values[0]
    for index, language in enumerate(LANGUAGES):
        unit_ui.write_strings(os.path.join(data, "String", language + ".string"),
                              {string_id: texts[index] for string_id, texts in texts.items()})

# --- The chat's definition "Hud-Chat" ------------------------------------------------------------
#
# Its root window's section, the channel windows' shared section ("channelWindowDef"), the container
# windows' look and the default layout's measures. Its brushes are in the HUD's brush set, its font
# is the HUD's feedback font.

CHAT_ICON_TYPES = ("Help", "Error", "Notification", "QorGlobalChat", "SurrenderVoteStarted",
                   "SurrenderVoteSucceeded", "EnemySurrenderVoteSucceeded", "SurrenderVoteFailed",
                   "TwitchMessageFromSelf", "TwitchMessageFromViewer")
# The list's scroll bar, the entry box's underlay and one icon per icon kind, each over an image of
# make-textures.py (texture, side, stretch margin): the icons are 16-pixel chips stretched whole.
CHAT_ICON_TEXTURES = {
    "Help": "hud_key", "Error": "hud_tint_health", "Notification": "hud_band_box", "QorGlobalChat": "hud_tint_mana",
    "SurrenderVoteStarted": "hud_slot_frame_dim", "SurrenderVoteSucceeded": "hud_slot_active",
    "EnemySurrenderVoteSucceeded": "hud_tint_control", "SurrenderVoteFailed": "hud_slot_unusable",
    "TwitchMessageFromSelf": "hud_slot_consumable", "TwitchMessageFromViewer": "hud_slot_item",
}
HUD_BRUSHES.update({
    "HudChat_ScrollBarUnderlay": ("hud_slot_empty", 16, 3),
    "HudChat_ScrollBarThumbUnderlay": ("hud_slot_frame", 16, 3),
    "HudChat_ScrollBarThumbIcon": ("hud_key", 16, 3),
    "HudChat_EntryUnderlay": ("uitips_underlay", 32, 8),
})
HUD_BRUSHES.update({"HudChat_Icon_" + kind: (texture, 16, 0) for kind, texture in CHAT_ICON_TEXTURES.items()})
CHAT_FONT = HUD_FEEDBACK_FONT
CHAT_ENTRY_HEIGHT = 28
# The text colour of each colour kind, in the order of HudChatChannelReceiveListBoxEnums.h, every
# one over a black shadow: the chat's own lines grey, refusals red, notices gold, the player's own
# lines white, allies' green, enemies' red, the stream's purple, Steam's blue, the combat log's by
# whether the event concerns the player's hero.
CHAT_TEXT_COLORS = (
    ("Help", "ffc8c8c8"), ("Error", "ffff5a4a"), ("Notification", "ffffd060"), ("QorGlobalChat", "ffffb040"),
    ("ToSteamFriend", "ff8cc8ff"), ("FromSteamFriend", "ff64b4ff"), ("GameTeamMessageFromSelf", "ffffffff"),
    ("GameTeamMessageFromAlly", "ff78e678"), ("GameAllMessageFromSelf", "fff0f0f0"),
    ("GameAllMessageFromAlly", "ffa0f0a0"), ("GameAllMessageFromEnemy", "ffff8070"),
    ("PlayerPingMessageFromSelf", "ffffe890"), ("PlayerPingMessageFromAlly", "ffe6d070"),
    ("SurrenderVoteStarted", "ffffc850"), ("SurrenderVoteSucceeded", "ffff9040"),
    ("EnemySurrenderVoteSucceeded", "ff78e678"), ("SurrenderVoteFailed", "ffc8c8c8"),
    ("TwitchMessageFromSelf", "ffd2b4ff"), ("TwitchMessageFromViewer", "ffb48cff"),
    ("CombatLogUnitDamagedActivePlayer", "ffff6a5a"), ("CombatLogUnitDamagedOtherPlayer", "ffffb0a0"),
    ("CombatLogUnitHealedActivePlayer", "ff5ae65a"), ("CombatLogUnitHealedOtherPlayer", "ffa8f0a8"),
    ("CombatLogUnitMadeDeadActivePlayer", "ffff3c3c"), ("CombatLogUnitMadeDeadOtherPlayer", "ffe0e0e0"),
    ("CombatLogPositiveBuffAppliedToActivePlayer", "ff64dcff"),
    ("CombatLogPositiveBuffAppliedToOtherPlayer", "ffa8e4ff"),
    ("CombatLogNegativeBuffAppliedToActivePlayer", "ffff8cdc"),
    ("CombatLogNegativeBuffAppliedToOtherPlayer", "ffffc0e8"), ("CombatLogChallengePointsEarned", "ffffd030"),
    ("CombatLogChallengeMultiKillEarned", "ffffd030"), ("CombatLogChallengeAttackChainEarned", "ffffd030"),
    ("CombatLogChallengeFirstBloodEarned", "ffffd030"), ("CombatLogChallengeKillUnderTowerEarned", "ffffd030"),
)
CHAT_TITLE_KEYS = ("General", "Combat", "Twitch", "Steam")
# The definition's texts by key, each in the order of LANGUAGES; "{0}", "{1}", "{2}" are the
# parameters the channel fills in.
CHAT_TEXTS = {
    "titleGeneral": ("Match", "Spiel", "Partida", "Partie", "Partita", "Mecz", "Partida", "Meci", "Матч", "Матч"),
    "titleCombat": ("Combat", "Kampf", "Combate", "Combat", "Combattimento", "Walka", "Combate", "Luptă", "Бой",
                    "Бій"),
    "titleTwitch": ("Stream", "Stream", "Emisión", "Direct", "Diretta", "Transmisja", "Transmissão", "Transmisie",
                    "Трансляция", "Трансляція"),
    "titleSteam": ("Friends", "Freunde", "Amigos", "Amis", "Amici", "Znajomi", "Amigos", "Prieteni", "Друзья",
                   "Друзі"),
    "messageWithTimestampFormat": ("[{0}] {1}",) * 10,
    "chatBlockedByChatLimiterMessage": (
        "You are sending messages too quickly. Wait a moment.",
        "Du sendest zu schnell Nachrichten. Warte einen Moment.",
        "Estás enviando mensajes demasiado rápido. Espera un momento.",
        "Vous envoyez des messages trop vite. Patientez un instant.",
        "Stai inviando messaggi troppo in fretta. Attendi un momento.",
        "Wysyłasz wiadomości zbyt szybko. Poczekaj chwilę.",
        "Você está enviando mensagens rápido demais. Aguarde um momento.",
        "Trimiți mesaje prea repede. Așteaptă puțin.",
        "Вы отправляете сообщения слишком часто. Подождите немного.",
        "Ви надсилаєте повідомлення надто часто. Зачекайте трохи."),
    "chatBlockedByCrossTeamChatDisabled": (
        "Chat with the other team is turned off.", "Der Chat mit dem anderen Team ist ausgeschaltet.",
        "El chat con el otro equipo está desactivado.", "Le chat avec l'autre équipe est désactivé.",
        "La chat con l'altra squadra è disattivata.", "Czat z drugą drużyną jest wyłączony.",
        "O chat com a outra equipe está desativado.", "Chatul cu cealaltă echipă este dezactivat.",
        "Чат с другой командой отключён.", "Чат з іншою командою вимкнено."),
    "generalHelpMessage": (
        "Team chat: type and press Enter. /all or /a: everyone. /surrender or /ff: vote to surrender. "
        "/emote: emote. /resetlayout: restore the chat windows.",
        "Teamchat: tippen und Enter drücken. /all oder /a: alle. /surrender oder /ff: Aufgabe abstimmen. "
        "/emote: Emote. /resetlayout: Chatfenster zurücksetzen.",
        "Chat de equipo: escribe y pulsa Intro. /all o /a: todos. /surrender o /ff: votar rendición. "
        "/emote: gesto. /resetlayout: restaurar las ventanas del chat.",
        "Chat d'équipe : tapez puis Entrée. /all ou /a : tout le monde. /surrender ou /ff : voter l'abandon. "
        "/emote : emote. /resetlayout : rétablir les fenêtres du chat.",
        "Chat di squadra: scrivi e premi Invio. /all o /a: tutti. /surrender o /ff: vota la resa. "
        "/emote: emote. /resetlayout: ripristina le finestre della chat.",
        "Czat drużyny: wpisz i naciśnij Enter. /all lub /a: wszyscy. /surrender lub /ff: głosuj za poddaniem. "
        "/emote: emotka. /resetlayout: przywróć okna czatu.",
        "Chat da equipe: digite e pressione Enter. /all ou /a: todos. /surrender ou /ff: votar rendição. "
        "/emote: emote. /resetlayout: restaurar as janelas do chat.",
        "Chat de echipă: scrie și apasă Enter. /all sau /a: toți. /surrender sau /ff: votează predarea. "
        "/emote: emote. /resetlayout: refă ferestrele chatului.",
        "Чат команды: введите текст и нажмите Enter. /all или /a: всем. /surrender или /ff: голосовать за сдачу. "
        "/emote: эмоция. /resetlayout: вернуть окна чата.",
        "Чат команди: введіть текст і натисніть Enter. /all або /a: усім. /surrender або /ff: голосувати за "
        "здачу. /emote: емоція. /resetlayout: повернути вікна чату."),
    "twitchHelpMessage": (
        "Stream chat: type and press Enter. /gift: reward a viewer. /ban name: ban. /timeout name: mute a while.",
        "Streamchat: tippen und Enter drücken. /gift: Zuschauer belohnen. /ban Name: verbannen. "
        "/timeout Name: kurz stummschalten.",
        "Chat de la emisión: escribe y pulsa Intro. /gift: premiar a un espectador. /ban nombre: expulsar. "
        "/timeout nombre: silenciar un rato.",
        "Chat du direct : tapez puis Entrée. /gift : récompenser un spectateur. /ban nom : bannir. "
        "/timeout nom : rendre muet un moment.",
        "Chat della diretta: scrivi e premi Invio. /gift: premia uno spettatore. /ban nome: banna. "
        "/timeout nome: silenzia per un po'.",
        "Czat transmisji: wpisz i naciśnij Enter. /gift: nagródź widza. /ban nazwa: zbanuj. "
        "/timeout nazwa: wycisz na chwilę.",
        "Chat da transmissão: digite e pressione Enter. /gift: premiar um espectador. /ban nome: banir. "
        "/timeout nome: silenciar um pouco.",
        "Chatul transmisiei: scrie și apasă Enter. /gift: răsplătește un spectator. /ban nume: interzice. "
        "/timeout nume: amuțește puțin.",
        "Чат трансляции: введите текст и нажмите Enter. /gift: наградить зрителя. /ban имя: забанить. "
        "/timeout имя: заглушить на время.",
        "Чат трансляції: введіть текст і натисніть Enter. /gift: нагородити глядача. /ban ім'я: заблокувати. "
        "/timeout ім'я: заглушити на час."),
    "steamHelpMessage": (
        "Friends: /whisper or /w name message to write, /reply or /r message to answer. Tab picks a friend.",
        "Freunde: /whisper oder /w Name Nachricht zum Schreiben, /reply oder /r Nachricht zum Antworten. "
        "Tab wählt einen Freund.",
        "Amigos: /whisper o /w nombre mensaje para escribir, /reply o /r mensaje para responder. "
        "Tab elige un amigo.",
        "Amis : /whisper ou /w nom message pour écrire, /reply ou /r message pour répondre. "
        "Tab choisit un ami.",
        "Amici: /whisper o /w nome messaggio per scrivere, /reply o /r messaggio per rispondere. "
        "Tab sceglie un amico.",
        "Znajomi: /whisper lub /w nazwa wiadomość, by napisać, /reply lub /r wiadomość, by odpowiedzieć. "
        "Tab wybiera znajomego.",
        "Amigos: /whisper ou /w nome mensagem para escrever, /reply ou /r mensagem para responder. "
        "Tab escolhe um amigo.",
        "Prieteni: /whisper sau /w nume mesaj pentru a scrie, /reply sau /r mesaj pentru a răspunde. "
        "Tab alege un prieten.",
        "Друзья: /whisper или /w имя сообщение, чтобы написать, /reply или /r сообщение, чтобы ответить. "
        "Tab выбирает друга.",
        "Друзі: /whisper або /w ім'я повідомлення, щоб написати, /reply або /r повідомлення, щоб відповісти. "
        "Tab вибирає друга."),
    "giveTwitchRewardErrorMessage": (
        "No reward can be given now: {0}", "Gerade kann keine Belohnung vergeben werden: {0}",
        "Ahora no se puede dar un premio: {0}", "Aucune récompense ne peut être donnée pour l'instant : {0}",
        "Ora non si può dare un premio: {0}", "Nie można teraz przyznać nagrody: {0}",
        "Nenhum prêmio pode ser dado agora: {0}", "Acum nu se poate acorda o recompensă: {0}",
        "Сейчас нельзя выдать награду: {0}", "Зараз не можна видати нагороду: {0}"),
    "twitchUserNameRequiredErrorMessage": (
        "Name the viewer after the command.", "Nenne den Zuschauer nach dem Befehl.",
        "Indica el espectador después del comando.", "Nommez le spectateur après la commande.",
        "Indica lo spettatore dopo il comando.", "Podaj widza po poleceniu.",
        "Informe o espectador depois do comando.", "Numește spectatorul după comandă.",
        "Укажите зрителя после команды.", "Вкажіть глядача після команди."),
    "invalidActionParsedMessage": (
        "{0} cannot be used in this channel.", "{0} geht in diesem Kanal nicht.",
        "{0} no se puede usar en este canal.", "{0} ne peut pas être utilisé dans ce canal.",
        "{0} non si può usare in questo canale.", "{0} nie działa na tym kanale.",
        "{0} não pode ser usado neste canal.", "{0} nu poate fi folosit pe acest canal.",
        "{0} нельзя использовать в этом канале.", "{0} не можна використати в цьому каналі."),
    "messageFromPlayerToAllFormat": (
        "[All] {0}: {1}", "[Alle] {0}: {1}", "[Todos] {0}: {1}", "[Tous] {0} : {1}", "[Tutti] {0}: {1}",
        "[Wszyscy] {0}: {1}", "[Todos] {0}: {1}", "[Toți] {0}: {1}", "[Всем] {0}: {1}", "[Усім] {0}: {1}"),
    "messageFromPlayerToTeamFormat": (
        "{0}: {1}", "{0}: {1}", "{0}: {1}", "{0} : {1}", "{0}: {1}", "{0}: {1}", "{0}: {1}", "{0}: {1}",
        "{0}: {1}", "{0}: {1}"),
    "surrenderVoteStartedFormat": (
        "{0} wants to surrender. Type /surrender to agree.", "{0} möchte aufgeben. Tippe /surrender zum Zustimmen.",
        "{0} quiere rendirse. Escribe /surrender para aceptar.", "{0} veut abandonner. Tapez /surrender pour accepter.",
        "{0} vuole arrendersi. Scrivi /surrender per accettare.", "{0} chce się poddać. Wpisz /surrender, by się zgodzić.",
        "{0} quer se render. Digite /surrender para concordar.", "{0} vrea să se predea. Scrie /surrender ca să fii de acord.",
        "{0} хочет сдаться. Введите /surrender, чтобы согласиться.",
        "{0} хоче здатися. Введіть /surrender, щоб погодитися."),
    "surrenderVoteSucceededFormat": (
        "Your team surrenders ({0} for, {1} against).", "Dein Team gibt auf ({0} dafür, {1} dagegen).",
        "Tu equipo se rinde ({0} a favor, {1} en contra).", "Votre équipe abandonne ({0} pour, {1} contre).",
        "La tua squadra si arrende ({0} a favore, {1} contro).", "Twoja drużyna się poddaje ({0} za, {1} przeciw).",
        "Sua equipe se rende ({0} a favor, {1} contra).", "Echipa ta se predă ({0} pentru, {1} împotrivă).",
        "Ваша команда сдаётся ({0} за, {1} против).", "Ваша команда здається ({0} за, {1} проти)."),
    "enemySurrenderVoteSucceededFormat": (
        "The other team surrenders ({0} for, {1} against).", "Das andere Team gibt auf ({0} dafür, {1} dagegen).",
        "El otro equipo se rinde ({0} a favor, {1} en contra).", "L'autre équipe abandonne ({0} pour, {1} contre).",
        "L'altra squadra si arrende ({0} a favore, {1} contro).", "Druga drużyna się poddaje ({0} za, {1} przeciw).",
        "A outra equipe se rende ({0} a favor, {1} contra).", "Cealaltă echipă se predă ({0} pentru, {1} împotrivă).",
        "Другая команда сдаётся ({0} за, {1} против).", "Інша команда здається ({0} за, {1} проти)."),
    "surrenderVoteFailedFormat": (
        "The surrender vote failed ({0} for, {1} against).", "Die Aufgabe wurde abgelehnt ({0} dafür, {1} dagegen).",
        "La votación de rendición fracasó ({0} a favor, {1} en contra).",
        "Le vote d'abandon a échoué ({0} pour, {1} contre).",
        "Il voto di resa è fallito ({0} a favore, {1} contro).",
        "Głosowanie o poddanie nie powiodło się ({0} za, {1} przeciw).",
        "A votação de rendição falhou ({0} a favor, {1} contra).",
        "Votul de predare a eșuat ({0} pentru, {1} împotrivă).",
        "Голосование за сдачу провалилось ({0} за, {1} против).",
        "Голосування за здачу провалилося ({0} за, {1} проти)."),
    "twitchMessageFormat": ("{0}: {1}", "{0}: {1}", "{0}: {1}", "{0} : {1}", "{0}: {1}", "{0}: {1}", "{0}: {1}",
                            "{0}: {1}", "{0}: {1}", "{0}: {1}"),
    "notLoggedIntoTwitchMessage": (
        "Sign in to your streaming account to use its chat.", "Melde dich bei deinem Streamingkonto an, um den Chat zu nutzen.",
        "Inicia sesión en tu cuenta de emisión para usar su chat.",
        "Connectez-vous à votre compte de diffusion pour utiliser son chat.",
        "Accedi al tuo account di streaming per usarne la chat.",
        "Zaloguj się na konto transmisji, aby korzystać z jego czatu.",
        "Entre na sua conta de transmissão para usar o chat.",
        "Conectează-te la contul de transmisie ca să folosești chatul.",
        "Войдите в учётную запись трансляций, чтобы пользоваться её чатом.",
        "Увійдіть до облікового запису трансляцій, щоб користуватися його чатом."),
    "qorGlobalMessageFormat": ("[Notice] {0}", "[Hinweis] {0}", "[Aviso] {0}", "[Annonce] {0}", "[Avviso] {0}",
                               "[Komunikat] {0}", "[Aviso] {0}", "[Anunț] {0}", "[Объявление] {0}",
                               "[Оголошення] {0}"),
    "steamFriendMessageToFriendFormat": (
        "To {0}: {1}", "An {0}: {1}", "Para {0}: {1}", "À {0} : {1}", "A {0}: {1}", "Do {0}: {1}", "Para {0}: {1}",
        "Către {0}: {1}", "Для {0}: {1}", "Для {0}: {1}"),
    "steamFriendMessageFromFriendFormat": (
        "From {0}: {1}", "Von {0}: {1}", "De {0}: {1}", "De {0} : {1}", "Da {0}: {1}", "Od {0}: {1}", "De {0}: {1}",
        "De la {0}: {1}", "От {0}: {1}", "Від {0}: {1}"),
    "playerNameNotFoundMessage": (
        "No friend is called {0}.", "Kein Freund heißt {0}.", "Ningún amigo se llama {0}.",
        "Aucun ami ne s'appelle {0}.", "Nessun amico si chiama {0}.", "Żaden znajomy nie nazywa się {0}.",
        "Nenhum amigo se chama {0}.", "Niciun prieten nu se numește {0}.", "Нет друга с именем {0}.",
        "Немає друга з ім'ям {0}."),
    "twitchStreamRatedMessage": (
        "{0} rated your stream.", "{0} hat deinen Stream bewertet.", "{0} valoró tu emisión.",
        "{0} a noté votre direct.", "{0} ha valutato la tua diretta.", "{0} ocenił twoją transmisję.",
        "{0} avaliou sua transmissão.", "{0} a evaluat transmisia ta.", "{0} оценил вашу трансляцию.",
        "{0} оцінив вашу трансляцію."),
    "lastHitChallengeSelfScorePassedMessage": (
        "New best last-hit score: {0}.", "Neue Bestleistung beim Letzten Schlag: {0}.",
        "Nueva mejor puntuación de golpe final: {0}.", "Nouveau record de coups de grâce : {0}.",
        "Nuovo record di colpi finali: {0}.", "Nowy rekord ostatnich ciosów: {0}.",
        "Nova melhor pontuação de último golpe: {0}.", "Nou record la lovitura finală: {0}.",
        "Новый рекорд добиваний: {0}.", "Новий рекорд добивань: {0}."),
    "lastHitChallengeFriendScorePassedMessage": (
        "You passed {0}'s last-hit score of {1}.", "Du hast {0}s Bestleistung beim Letzten Schlag ({1}) übertroffen.",
        "Superaste la puntuación de golpe final de {0} ({1}).", "Vous avez dépassé le record de {0} ({1}).",
        "Hai superato il record di colpi finali di {0} ({1}).", "Pobiłeś rekord ostatnich ciosów {0} ({1}).",
        "Você superou a pontuação de último golpe de {0} ({1}).", "Ai depășit recordul lui {0} ({1}).",
        "Вы превзошли рекорд добиваний {0} ({1}).", "Ви перевершили рекорд добивань {0} ({1})."),
    "combatLogDisabledMessage": (
        "The combat log is turned off in the settings.", "Das Kampfprotokoll ist in den Einstellungen ausgeschaltet.",
        "El registro de combate está desactivado en los ajustes.",
        "Le journal de combat est désactivé dans les paramètres.",
        "Il registro di combattimento è disattivato nelle impostazioni.",
        "Dziennik walki jest wyłączony w ustawieniach.", "O registro de combate está desativado nas configurações.",
        "Jurnalul de luptă este dezactivat în setări.", "Журнал боя отключён в настройках.",
        "Журнал бою вимкнено в налаштуваннях."),
    "teamChatDisabledMessage": (
        "Team chat is turned off in the settings.", "Der Teamchat ist in den Einstellungen ausgeschaltet.",
        "El chat de equipo está desactivado en los ajustes.", "Le chat d'équipe est désactivé dans les paramètres.",
        "La chat di squadra è disattivata nelle impostazioni.", "Czat drużyny jest wyłączony w ustawieniach.",
        "O chat da equipe está desativado nas configurações.", "Chatul de echipă este dezactivat în setări.",
        "Чат команды отключён в настройках.", "Чат команди вимкнено в налаштуваннях."),
    "twitchMessageTooLongMessage": (
        "That line is too long for the stream's chat.", "Diese Zeile ist zu lang für den Chat des Streams.",
        "Esa línea es demasiado larga para el chat de la emisión.",
        "Cette ligne est trop longue pour le chat de la diffusion.",
        "Questa riga è troppo lunga per la chat della trasmissione.",
        "Ta linia jest za długa dla czatu transmisji.", "Essa linha é longa demais para o chat da transmissão.",
        "Rândul este prea lung pentru chatul transmisiei.", "Эта строка слишком длинна для чата трансляции.",
        "Цей рядок задовгий для чату трансляції."),
}
# The combat log's texts by key, in the order of LANGUAGES.
CHAT_COMBAT_LOG_TEXTS = {
    "unitDamagedActivePlayer": (
        "{0} hit you for {1} ({2}).", "{0} trifft dich für {1} ({2}).", "{0} te golpea por {1} ({2}).",
        "{0} vous frappe pour {1} ({2}).", "{0} ti colpisce per {1} ({2}).", "{0} zadaje ci {1} ({2}).",
        "{0} acerta você por {1} ({2}).", "{0} te lovește cu {1} ({2}).", "{0} наносит вам {1} ({2}).",
        "{0} завдає вам {1} ({2})."),
    "unitDamagedOtherPlayer": (
        "{0} hit {2} for {1}.", "{0} trifft {2} für {1}.", "{0} golpea a {2} por {1}.", "{0} frappe {2} pour {1}.",
        "{0} colpisce {2} per {1}.", "{0} zadaje {2} {1}.", "{0} acerta {2} por {1}.", "{0} lovește {2} cu {1}.",
        "{0} наносит {2} {1}.", "{0} завдає {2} {1}."),
    "unitHealedActivePlayer": (
        "{0} healed you for {1}.", "{0} heilt dich um {1}.", "{0} te cura {1}.", "{0} vous soigne de {1}.",
        "{0} ti cura di {1}.", "{0} leczy cię o {1}.", "{0} cura você em {1}.", "{0} te vindecă cu {1}.",
        "{0} лечит вас на {1}.", "{0} лікує вас на {1}."),
    "unitHealedOtherPlayer": (
        "{0} healed {2} for {1}.", "{0} heilt {2} um {1}.", "{0} cura a {2} {1}.", "{0} soigne {2} de {1}.",
        "{0} cura {2} di {1}.", "{0} leczy {2} o {1}.", "{0} cura {2} em {1}.", "{0} vindecă {2} cu {1}.",
        "{0} лечит {2} на {1}.", "{0} лікує {2} на {1}."),
    "unitMadeDeadActivePlayer": (
        "You died.", "Du bist gestorben.", "Has muerto.", "Vous êtes mort.", "Sei morto.", "Zginąłeś.",
        "Você morreu.", "Ai murit.", "Вы погибли.", "Ви загинули."),
    "unitMadeDeadOtherPlayer": (
        "{0} died.", "{0} ist gestorben.", "{0} ha muerto.", "{0} est mort.", "{0} è morto.", "{0} zginął.",
        "{0} morreu.", "{0} a murit.", "{0} погиб.", "{0} загинув."),
    "positiveBuffAppliedToActivePlayer": (
        "You gained {0}.", "Du erhältst {0}.", "Obtienes {0}.", "Vous obtenez {0}.", "Ottieni {0}.",
        "Zyskujesz {0}.", "Você ganhou {0}.", "Ai primit {0}.", "Вы получаете {0}.", "Ви отримуєте {0}."),
    "positiveBuffAppliedToOtherPlayer": (
        "{1} gained {0}.", "{1} erhält {0}.", "{1} obtiene {0}.", "{1} obtient {0}.", "{1} ottiene {0}.",
        "{1} zyskuje {0}.", "{1} ganhou {0}.", "{1} a primit {0}.", "{1} получает {0}.", "{1} отримує {0}."),
    "negativeBuffAppliedToActivePlayer": (
        "You are afflicted by {0}.", "Du leidest unter {0}.", "Sufres {0}.", "Vous subissez {0}.", "Subisci {0}.",
        "Działa na ciebie {0}.", "Você sofre {0}.", "Suferi de {0}.", "На вас действует {0}.", "На вас діє {0}."),
    "negativeBuffAppliedToOtherPlayer": (
        "{1} is afflicted by {0}.", "{1} leidet unter {0}.", "{1} sufre {0}.", "{1} subit {0}.", "{1} subisce {0}.",
        "Na {1} działa {0}.", "{1} sofre {0}.", "{1} suferă de {0}.", "На {1} действует {0}.", "На {1} діє {0}."),
    "challengePointsEarned": (
        "+{0} points ({1}).", "+{0} Punkte ({1}).", "+{0} puntos ({1}).", "+{0} points ({1}).", "+{0} punti ({1}).",
        "+{0} pkt ({1}).", "+{0} pontos ({1}).", "+{0} puncte ({1}).", "+{0} очков ({1}).", "+{0} очок ({1})."),
    "challengeMultiKillEarned": (
        "Multi-kill bonus: +{0}.", "Mehrfachtötungsbonus: +{0}.", "Bonificación por muerte múltiple: +{0}.",
        "Bonus de multi-élimination : +{0}.", "Bonus uccisione multipla: +{0}.", "Premia za wielokrotne zabójstwo: +{0}.",
        "Bônus de abate múltiplo: +{0}.", "Bonus de ucidere multiplă: +{0}.", "Бонус за мультиубийство: +{0}.",
        "Бонус за мультивбивство: +{0}."),
    "challengeAttackChainEarned": (
        "Attack chain bonus: +{0}.", "Angriffskettenbonus: +{0}.", "Bonificación por cadena de ataques: +{0}.",
        "Bonus d'enchaînement : +{0}.", "Bonus catena di attacchi: +{0}.", "Premia za serię ataków: +{0}.",
        "Bônus de sequência de ataques: +{0}.", "Bonus de lanț de atacuri: +{0}.", "Бонус за серию атак: +{0}.",
        "Бонус за серію атак: +{0}."),
    "challengeFirstBloodEarned": (
        "First kill bonus: +{0}.", "Bonus für die erste Tötung: +{0}.", "Bonificación por primera muerte: +{0}.",
        "Bonus de première élimination : +{0}.", "Bonus primo sangue: +{0}.", "Premia za pierwsze zabójstwo: +{0}.",
        "Bônus de primeiro abate: +{0}.", "Bonus pentru prima ucidere: +{0}.", "Бонус за первое убийство: +{0}.",
        "Бонус за перше вбивство: +{0}."),
    "challengeKillUnderTowerEarned": (
        "Kill under a tower bonus: +{0}.", "Bonus für Tötung unter einem Turm: +{0}.",
        "Bonificación por muerte bajo una torre: +{0}.", "Bonus d'élimination sous une tour : +{0}.",
        "Bonus uccisione sotto una torre: +{0}.", "Premia za zabójstwo pod wieżą: +{0}.",
        "Bônus de abate sob uma torre: +{0}.", "Bonus de ucidere sub un turn: +{0}.",
        "Бонус за убийство под башней: +{0}.", "Бонус за вбивство під вежею: +{0}."),
}


def chat_text_id(key):
    return "Hud_Chat_" + key[0].upper() + key[1:]


def chat_combat_log_text_id(key):
    return "Hud_ChatCombatLog_" + key[0].upper() + key[1:]


def chat_receive_list_box(s):
    """The lines over the channel: a narrow scroll bar on the right, one line of the HUD's feedback
    font each with its icon in front, fading out from eight to ten seconds after the last activity."""
    s("scrollBarWidth", 12)
    s("scrollBarMinThumbHeight", 24)
    s("scrollBarThumbIconHeight", 8)
    s.name("scrollBarUnderlay", "HudChat_ScrollBarUnderlay")
    s.name("scrollBarThumbUnderlay", "HudChat_ScrollBarThumbUnderlay")
    s.name("scrollBarThumbIcon", "HudChat_ScrollBarThumbIcon")
    s("itemHeightBuffer", 2)
    s("itemContainerMargins", "4, 4, 4, 4")
    hud_font(s, "itemFont", CHAT_FONT, "Left")
    s("itemIconSize", "20, 20")
    s("itemIconMargins", "0, 0, 4, 0")
    with s.block("icons"):
        for kind in CHAT_ICON_TYPES:
            s.name(kind, "HudChat_Icon_" + kind)
    with s.block("textColors"):
        for kind, colour in CHAT_TEXT_COLORS:
            with s.block(kind):
                s("foreGround", colour)
                s("dropShadow", "ff000000")
    s("beginFadeTime", "8.0")
    s("endFadeTime", "10.0")
    s.name("messageWithTimestampFormat", chat_text_id("messageWithTimestampFormat"))


def chat_entry_box(s):
    """The line being typed, on its underlay, in the HUD's feedback font with a blinking caret."""
    s.name("underlay", "HudChat_EntryUnderlay")
    hud_font(s, "font", CHAT_FONT, "Left")
    s("textMargins", "6, 4, 6, 4")
    s("caretBlinkTime", "0.5")
    s("caretWidth", 2)
    s("caretColorA", "ffffffff")
    s("caretColorB", "00ffffff")
    s("selectionAreaFillColor", "404c8cff")
    s("selectionAreaBorderColor", "804c8cff")
    s("textColorWhenNotSelected", "ffffffff")
    s("textColorWhenSelected", "ffffffff")


def chat_channel_window(s):
    """The definition the four chat channels share: their tab titles, the lines filling the window
    above the entry box along its foot, and every text a channel posts."""
    with s.block("titles"):
        for key in CHAT_TITLE_KEYS:
            s.name(key, chat_text_id("title" + key))
    layout(s, "receiveListBoxLayout", (1, 1, 1, 1), (0, 0, 0, CHAT_ENTRY_HEIGHT + 2), (0, 0))
    layout(s, "entryBoxLayout", (1, 0, 1, 1), (0, 0, 0, 0), (0, CHAT_ENTRY_HEIGHT))
    with s.block("receiveListBoxDef"):
        chat_receive_list_box(s)
    with s.block("entryBoxDef"):
        chat_entry_box(s)
    for key in CHAT_TEXTS:
        if not key.startswith("title") and key != "messageWithTimestampFormat":
            s.name(key, chat_text_id(key))
    with s.block("combatLog"):
        for key in CHAT_COMBAT_LOG_TEXTS:
            s.name(key, chat_combat_log_text_id(key))


# The container's tab area by tab count, shown tab and hovered tab, each over its strip image of
# make-textures.py; the bar right of the tabs and the body over the HUD's dark slot and tip underlay.
CHAT_TAB_UNDERLAYS = (
    ("oneTab_oneActive", "hud_chat_tabs_one"), ("oneTab_oneActive_oneHover", "hud_chat_tabs_one_hover"),
    ("twoTab_oneActive", "hud_chat_tabs_two_first"), ("twoTab_oneActive_oneHover", "hud_chat_tabs_two_first_hover_first"),
    ("twoTab_oneActive_twoHover", "hud_chat_tabs_two_first_hover_second"),
    ("twoTab_twoActive", "hud_chat_tabs_two_second"),
    ("twoTab_twoActive_oneHover", "hud_chat_tabs_two_second_hover_first"),
    ("twoTab_twoActive_twoHover", "hud_chat_tabs_two_second_hover_second"),
)
HUD_BRUSHES.update({"HudChat_Tabs_" + key: (texture, 32, 3) for key, texture in CHAT_TAB_UNDERLAYS})
HUD_BRUSHES.update({
    "HudChat_TopBarRight": ("hud_slot_empty", 16, 3),
    "HudChat_Body": ("uitips_underlay", 32, 8),
})
# Root-window pixels: three containers of this size stacked upwards from above the hero status
# window at the lower left.
CHAT_CONTAINER_SIZE = (420, 150)
CHAT_CONTAINER_BOTTOM_OFFSET = 210
CHAT_CONTAINER_SPACING = 6


def chat_container_window(s):
    """The tabs along the foot of a top bar, the body under it with the channel inset, and resize
    zones six pixels wide along the edges."""
    s("topBarHeight", 30)
    s("tabButtonSize", "110, 26")
    hud_font(s, "tabButtonFont", CHAT_FONT, "Center")
    layout(s, "tabButtonTextLayout", (1, 1, 1, 1), (4, 3, 4, 3), (0, 0))
    s("tabButtonTextColorWhenChannelVisible", "ffffffff")
    s("tabButtonTextColorWhenChannelNotVisible", "ff9a9aa4")
    with s.block("topBarLeftSegmentUnderlays"):
        for key, _ in CHAT_TAB_UNDERLAYS:
            s.name(key, "HudChat_Tabs_" + key)
    s.name("topBarRightSegmentUnderlay", "HudChat_TopBarRight")
    s.name("bottomSegmentUnderlay", "HudChat_Body")
    layout(s, "bottomSegmentChannelWindowsRootLayout", (1, 1, 1, 1), (4, 4, 4, 4), (0, 0))
    s("startResizeHotSpotEdgeWidth", 6)


def chat_window(s):
    """The chat: its root window, the channels' shared section, the containers' look and the default
    layout's measures."""
    with s.block("rootWindow"):
        pass
    with s.block("channelWindowDef"):
        chat_channel_window(s)
    with s.block("channelContainerWindowDef"):
        chat_container_window(s)
    with s.block("defaults"):
        s("channelContainerSize", "%d, %d" % CHAT_CONTAINER_SIZE)
        s("channelContainerBottomOffset", CHAT_CONTAINER_BOTTOM_OFFSET)
        s("channelContainerSpacing", CHAT_CONTAINER_SPACING)


def write_chat_texts(data):
    """The chat channels' texts and the combat log's in every string table."""
    texts = {chat_text_id(key): values for key, values in CHAT_TEXTS.items()}
    texts.update({chat_combat_log_text_id(key): values for key, values in CHAT_COMBAT_LOG_TEXTS.items()})
    for values in texts.values():
        assert len(values) == len(LANGUAGES) and all('"' not in text for text in values), values[0]
    for index, language in enumerate(LANGUAGES):
        unit_ui.write_strings(os.path.join(data, "String", language + ".string"),
                              {string_id: values[index] for string_id, values in texts.items()})

# The options dialog's pages in the order of their enumeration, each with its navigation button.
OPTIONS_PAGES = ("Graphics", "Sound", "Controls", "KeyBind", "AdvancedCasting", "Interface", "Communications",
                 "Language")
# The key-binding page's group labels: (key, text, top) from the page's top-left corner.
OPTIONS_KEY_BIND_GROUP_LABELS = (
    ("specialUseAbilityPanelGroupLabel", "Options_KeyBind_SpecialGroup", 8),
    ("glyphUseAbilityPanelGroupLabel", "Options_KeyBind_GlyphGroup", 88),
    ("itemUseAbilityPanelGroupLabel", "Options_KeyBind_ItemGroup", 168),
    ("questUseAbilityPanelGroupLabel", "Options_KeyBind_QuestGroup", 248),
)
OPTIONS_NAV_BUTTON_SIZE = (118, 30)


def options_dialog(s):
    """The options dialog: the default dialog centred at 1100 x 680 design pixels, the page
    buttons in a row along its title bar in place of a title (the lit button names the page shown),
    each page over the content above the restore-defaults and cancel buttons at the bottom."""
    s.name("style", "Default")
    layout(s, "dialogFrameLayout", (0, 0, 0, 0), (0, 0, 0, 0), (1100, 680))
    s.name("titleText", "")
    with s.block("navPanel"):
        filled(s, "layout", (8, 3, 40, 3))
        s.name("underlay", "")
        with s.block("navButtons"):
            for index, page in enumerate(OPTIONS_PAGES):
                with s.block(page):
                    layout(s, "layout", (1, 1, 0, 0), (index * (OPTIONS_NAV_BUTTON_SIZE[0] + 2), 0, 0, 0),
                           OPTIONS_NAV_BUTTON_SIZE)
                    s.name("style", "FrontEnd_Tab")
                    s.name("icon", "")
                    s.name("text", "Options_Page_" + page)
    with s.block("keyBindPanel"):
        filled(s, "layout", (8, 8, 8, 64))
        s.name("underlay", "")
        for key, text, top in OPTIONS_KEY_BIND_GROUP_LABELS:
            with s.block(key):
                layout(s, "layout", (1, 1, 0, 0), (8, top, 0, 0), (300, 28))
                s.name("style", "Default")
                s.name("text", text)
    with s.block("advancedCastingPanel"):
        filled(s, "layout", (8, 8, 8, 64))
        s.name("underlay", "")
    for key, anchors, text in (("restoreDefaultsButton", (1, 0, 0, 1), "Options_RestoreDefaults"),
                               ("cancelButton", (0, 0, 1, 1), "Options_Cancel")):
        with s.block(key):
            layout(s, "layout", anchors, (12, 0, 12, 12), (240, 44))
            s.name("style", "FrontEnd_Button")
            s.name("icon", "")
            s.name("text", text)


def keybind_change_mapping_dialog(s):
    """The key capture dialog: the default dialog centred at 700 x 260 design pixels, the
    instructions at the top of its content, the other inputs' names below them and the keep,
    clear and cancel buttons in a row at the bottom, shown only while other inputs hold the key."""
    s.name("style", "Default")
    layout(s, "dialogFrameLayout", (0, 0, 0, 0), (0, 0, 0, 0), (700, 260))
    s.name("titleText", "Options_ChangeMapping_Title")
    for key, top in (("instructionsLabel", 16), ("hasDuplicatesLabel", 72)):
        with s.block(key):
            layout(s, "layout", (1, 1, 1, 0), (16, top, 16, 0), (0, 48))
            s.name("style", "FrontEnd_Message")
    for key, anchors, text in (("keepDuplicatesButton", (1, 0, 0, 1), "Options_ChangeMapping_Keep"),
                               ("clearDuplicatesButton", (0, 0, 0, 1), "Options_ChangeMapping_Clear"),
                               ("cancelButton", (0, 0, 1, 1), "Options_ChangeMapping_Cancel")):
        with s.block(key):
            layout(s, "layout", anchors, (12, 0, 12, 12), (200, 44))
            s.name("style", "FrontEnd_Button")
            s.name("icon", "")
            s.name("text", text)
    s.name("instructionsFormat", "Options_ChangeMapping_Instructions")
    s.name("hasOneDuplicateFormat", "Options_ChangeMapping_OneDuplicate")
    s.name("hasTwoDuplicatesFormat", "Options_ChangeMapping_TwoDuplicates")
    s.name("hasManyDuplicatesFormat", "Options_ChangeMapping_ManyDuplicates")


def without_block(text, name, depth):
    """The text without the block of that name at that depth of tabs (its line and every deeper
    line after it)."""
    lines = text.split(b"\r\n")
    head = b"\t" * depth + name
    start = lines.index(head)
    end = start + 1
    while end < len(lines) and lines[end].startswith(b"\t" * (depth + 1)):
        end += 1
    return b"\r\n".join(lines[:start] + lines[end:])


# A navigation panel without one of its page buttons: the reader reports the missing object and
# leaves that button's definition as it was.
CORPUS_VARIANTS["OptionsDialog"] = (("missing-nav-button", lambda text: without_block(text, b"Sound", 2)),)



# --- The ping wheels ("Hud-MainViewPingWindow", "Hud-MiniMapPingWindow") -----------------------------

# The kinds of ping about the wheel, each with its icon picture (make-textures.py's
# "hud_ping_<picture>" and its "_active" sibling) and its place: section k covers the angles from
# -180 + 60 k to -120 + 60 k, measured clockwise from PING_WHEEL_COMPARE_OFFSET, so that the six
# together go once round the circle; the last reaches past 180 so that straight along its edge
# chooses it too.
PING_WHEEL_SECTIONS = (("Retreat", "retreat"), ("Danger", "danger"), ("HeroMissing", "hero_missing"),
                       ("Alert", "alert"), ("OnMyWay", "on_my_way"), ("AssistMe", "assist_me"))
PING_WHEEL_COMPARE_OFFSET = -120
PING_WHEEL_ICON_SIZE = 36
PING_WHEEL_CANCEL_TEXT = "Hud_Ping_Cancel"
PING_WHEEL_TEXTS = {
    PING_WHEEL_CANCEL_TEXT: ("Cancel", "Abbrechen", "Cancelar", "Annuler", "Annulla", "Anuluj", "Cancelar", "Anulează",
                             "Отмена", "Скасувати"),
}
HUD_BRUSHES.update({
    "HudPing_WheelUnderlay": ("hud_ping_wheel", 64, 0),
    "HudPing_WheelUnderlayLit": ("hud_ping_wheel_lit", 64, 0),
    "HudPing_CancelIcon": ("hud_ping_cancel", 32, 0),
    "HudPing_CancelIconActive": ("hud_ping_cancel_active", 32, 0),
})
HUD_BRUSHES.update({"HudPing_%s%s" % (kind, suffix): ("hud_ping_%s%s" % (picture, suffix.lower()), 32, 0)
                    for kind, picture in PING_WHEEL_SECTIONS for suffix in ("", "_Active")})


def ping_wheel(s, size, radius, cancel_radius):
    """A wheel of size pixels: the six kinds round it at radius from its centre, the cancel mark and
    the chosen kind's name in the middle."""
    filled(s, "layout")
    s.name("underlay", "")
    s("panelSize", "%d, %d" % (size, size))
    s("cancelRadius", cancel_radius)
    s("compareAngleOffset", "%.1f" % PING_WHEEL_COMPARE_OFFSET)
    icon = PING_WHEEL_ICON_SIZE * size // 200
    layout(s, "textLayout", (1, 1, 0, 0), (0, size // 2 + icon // 2 + 2, 0, 0), (size, 22))
    hud_font(s, "textFont", HUD_FEEDBACK_FONT, "Center")
    s.name("cancelText", PING_WHEEL_CANCEL_TEXT)
    layout(s, "cancelIconLayout", (1, 1, 0, 0), (size // 2 - icon // 2, size // 2 - icon // 2, 0, 0), (icon, icon))
    s.name("inactiveCancelIcon", "HudPing_CancelIcon")
    s.name("activeCancelIcon", "HudPing_CancelIconActive")
    s.name("defaultWindowUnderlay", "HudPing_WheelUnderlay")
    s("pingSectionCount", len(PING_WHEEL_SECTIONS))
    for k, (kind, _) in enumerate(PING_WHEEL_SECTIONS):
        low = -180 + 60 * k
        high = low + 60 if k < len(PING_WHEEL_SECTIONS) - 1 else 181
        direction = math.radians(PING_WHEEL_COMPARE_OFFSET + low + 30)
        x = size // 2 + int(round(radius * math.cos(direction))) - icon // 2
        y = size // 2 + int(round(radius * math.sin(direction))) - icon // 2
        with s.block("pingSection"):
            s.name("pingType", kind)
            layout(s, "iconLayout", (1, 1, 0, 0), (x, y, 0, 0), (icon, icon))
            s.name("inactiveIcon", "HudPing_" + kind)
            s.name("activeIcon", "HudPing_%s_Active" % kind)
            s("minAngleInDegrees", "%.1f" % low)
            s("maxAngleInDegrees", "%.1f" % high)
            s.name("windowUnderlay", "HudPing_WheelUnderlayLit")


def main_view_ping_window(s):
    ping_wheel(s, 200, 68, 24)


def mini_map_ping_window(s):
    ping_wheel(s, 160, 54, 18)


def seventh_ping_section(text):
    """A wheel listing one section more than it may hold."""
    last = text.rindex(b"\r\npingSection\r\n") + 2
    return text.replace(b"pingSectionCount 6", b"pingSectionCount 7") + text[last:]


def write_ping_wheel_texts(data):
    """The wheels' cancel text in every string table."""
    for values in PING_WHEEL_TEXTS.values():
        assert len(values) == len(LANGUAGES) and all('"' not in text for text in values), values[0]
    for index, language in enumerate(LANGUAGES):
        unit_ui.write_strings(os.path.join(data, "String", language + ".string"),
                              {string_id: values[index] for string_id, values in PING_WHEEL_TEXTS.items()})


# Every definition this script writes: its file name in Data/Window and its writer.
WINDOWS = (
    ("DebugOverlayWindow", debug_overlay_window),
    ("UiTips", ui_tips_window),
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
    ("MainView", main_view_window),
    ("Hud", hud_window),
    ("Hud-PlaybackBottomBar", playback_bottom_bar_window),
    ("Hud-PlaybackSeeking", playback_seeking_window),
    ("Hud-Score", score_window),
    ("Hud-MajorAlertsWindow", major_alerts_window),
    ("Hud-DeathSummary", death_summary_window),
    ("ShopWindow", shop_window),
    ("FrontEnd", front_end_window),
    ("FrontEnd-MessageDialog", front_end_message_dialog),
    ("FrontEnd-MenuDialog", front_end_menu_dialog),
    ("FrontEnd-QuitMatchDialog", front_end_quit_match_dialog),
    ("FrontEnd-Lan", front_end_lan),
    ("FrontEnd-Load", front_end_load),
    ("FrontEnd-AccountWarningAlertDialog", front_end_account_warning_alert_dialog),
    ("FrontEnd-AccountWarningAppealDialog", front_end_account_warning_appeal_dialog),
    ("Hud-Chat", chat_window),
    ("Hud-HeroOverview", hero_overview_window),
    ("Hud-MainViewPingWindow", main_view_ping_window),
    ("Hud-MiniMapPingWindow", mini_map_ping_window),
    ("OptionsDialog", options_dialog),
    ("FrontEnd-ChangeMappingDialog", keybind_change_mapping_dialog),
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
    if len(sys.argv) <= 1:
        for name, writer in CORPUS_WINDOWS:
            section = Section()
            writer(section)
            write(os.path.join(FUZZ_CORPUS, name), section.text().encode("utf-8"))
    write_ui_tip_data(data)
    write_info_card_data(data)
    write_screen_brushes(data, texts)
    write_screen_texts(data)
    write_hud_data(data)
    write_hero_bar_data(data, len(sys.argv) <= 1)
    write_playback_data(data)
    write_score_data(data)
    write_shop_trait_brushes(data)
    write_shop_recipe_brushes(data)
    write_major_alert_data(data)
    write_death_summary_data(data)
    write_shop_data(data)
    write_front_end_texts(data)
    write_chat_texts(data)
    write_ping_wheel_texts(data)
    write_try_hero_texts(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
