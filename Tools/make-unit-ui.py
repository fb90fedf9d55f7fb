#!/usr/bin/env python3
"""Writes the interface block ("ui") of every unit in Data/Entity/Units.entity and the units'
texts into the ten string tables of Data/String.

Each unit's block follows from the role it plays (hero, lane minion, tower ...) and the few values
of its own listed below; a unit the player never sees (agents, waves, camps, projectiles) keeps
the defaults and no texts. Running it again rewrites the blocks and the texts in place, so the
table here stays the one place to change them.

Usage: Tools/make-unit-ui.py [data folder, default Data]
"""

import os
import re
import sys

LANGUAGES = ["en", "de", "es", "fr", "it", "pl", "pt", "ro", "ru", "uk"]

# id: texts in the order of LANGUAGES.
TEXTS = {
    # Heroes: their names are the names of their goods.
    "Unit_Hero_Marrowind_Title": (
        "Piper of the Passes", "Pfeifer der Pässe", "Flautista de los pasos", "Flûtiste des cols",
        "Pifferaio dei valichi", "Dudziarz przełęczy", "Flautista dos desfiladeiros", "Fluierașul trecătorilor",
        "Дудочник перевалов", "Сопілкар перевалів"),
    "Unit_Hero_Marrowind_AiName": (
        "Marrowind (bot)", "Marrowind (Bot)", "Marrowind (bot)", "Marrowind (bot)", "Marrowind (bot)",
        "Marrowind (bot)", "Marrowind (bot)", "Marrowind (bot)", "Марровинд (бот)", "Марровінд (бот)"),
    "Unit_Hero_Marrowind_Short": (
        "A sturdy fighter who starts the brawl.", "Ein zäher Kämpfer, der das Gefecht eröffnet.",
        "Un luchador robusto que inicia la pelea.", "Un combattant robuste qui lance la mêlée.",
        "Un combattente robusto che apre lo scontro.", "Wytrzymały wojownik, który zaczyna walkę.",
        "Um lutador resistente que abre a briga.", "Un luptător rezistent care pornește încăierarea.",
        "Стойкий боец, начинающий схватку.", "Витривалий боєць, що починає сутичку."),
    "Unit_Hero_Marrowind_Desc": (
        "Marrowind leads the charge with bone lances and shaking ground, and knits his own bones to stay in the fight.",
        "Marrowind führt den Angriff mit Knochenlanzen und bebender Erde an und fügt seine Knochen wieder zusammen, um im Kampf zu bleiben.",
        "Marrowind encabeza la carga con lanzas de hueso y temblores, y suelda sus propios huesos para seguir luchando.",
        "Marrowind mène la charge à coups de lances d'os et de secousses, et ressoude ses os pour rester au combat.",
        "Marrowind guida la carica con lance d'osso e terremoti, e risalda le proprie ossa per restare in battaglia.",
        "Marrowind prowadzi natarcie kościanymi lancami i drżeniem ziemi, a zrasta własne kości, by zostać w walce.",
        "Marrowind lidera a investida com lanças de osso e tremores, e solda os próprios ossos para continuar na luta.",
        "Marrowind conduce atacul cu lănci de os și pământ cutremurat și își sudează oasele ca să rămână în luptă.",
        "Марровинд ведёт атаку костяными копьями и дрожью земли и сращивает свои кости, чтобы остаться в бою.",
        "Марровінд веде атаку кістяними списами й дрижанням землі та зрощує власні кістки, щоб лишатися в бою."),
    "Unit_Hero_Sedgeborn_Title": (
        "Daughter of the Reeds", "Tochter des Schilfs", "Hija de los juncos", "Fille des roseaux",
        "Figlia dei giunchi", "Córka trzcin", "Filha dos juncos", "Fiica stufului",
        "Дочь камышей", "Донька очерету"),
    "Unit_Hero_Sedgeborn_AiName": (
        "Sedgeborn (bot)", "Sedgeborn (Bot)", "Sedgeborn (bot)", "Sedgeborn (bot)", "Sedgeborn (bot)",
        "Sedgeborn (bot)", "Sedgeborn (bot)", "Sedgeborn (bot)", "Седжборн (бот)", "Седжборн (бот)"),
    "Unit_Hero_Sedgeborn_Short": (
        "A ranged mage who strikes fast.", "Eine Fernkampfmagierin, die schnell zuschlägt.",
        "Una maga a distancia que golpea rápido.", "Une mage à distance qui frappe vite.",
        "Una maga a distanza che colpisce rapida.", "Czarodziejka z dystansu, która uderza szybko.",
        "Uma maga à distância que ataca depressa.", "O magiciană la distanță care lovește repede.",
        "Волшебница дальнего боя, бьющая быстро.", "Чарівниця дальнього бою, що б'є швидко."),
    "Unit_Hero_Sedgeborn_Desc": (
        "Sedgeborn wears her foes down from afar with thorns and storms of reeds, and slips away before they reach her.",
        "Sedgeborn zermürbt ihre Feinde aus der Ferne mit Dornen und Schilfstürmen und entwischt, bevor sie sie erreichen.",
        "Sedgeborn desgasta a sus enemigos desde lejos con espinas y tormentas de juncos, y se escabulle antes de que la alcancen.",
        "Sedgeborn use ses ennemis de loin avec des épines et des tempêtes de roseaux, et s'esquive avant qu'ils ne l'atteignent.",
        "Sedgeborn logora i nemici da lontano con spine e tempeste di giunchi, e sguscia via prima che la raggiungano.",
        "Sedgeborn wykańcza wrogów z daleka cierniami i burzami trzcin, a umyka, zanim ją dopadną.",
        "Sedgeborn desgasta os inimigos de longe com espinhos e tempestades de juncos, e escapa antes que a alcancem.",
        "Sedgeborn își uzează dușmanii de departe cu spini și furtuni de stuf și se strecoară înainte să o ajungă.",
        "Седжборн изматывает врагов издалека шипами и бурями камыша и ускользает, прежде чем её настигнут.",
        "Седжборн виснажує ворогів здалеку шипами й бурями очерету та вислизає, перш ніж її наздоженуть."),
    # Lane minions.
    "Unit_Minion_Fenguard_Name": (
        "Fenguard", "Sumpfwächter", "Guardián del pantano", "Garde des marais", "Guardia della palude",
        "Strażnik bagien", "Guarda do pântano", "Străjer al mlaștinii", "Страж топей", "Вартовий боліт"),
    "Unit_Minion_Fenguard_Short": (
        "Melee lane minion.", "Nahkampfdiener der Pfade.", "Esbirro cuerpo a cuerpo de la senda.",
        "Sbire de mêlée des voies.", "Servitore da mischia della corsia.", "Sługa walczący wręcz na ścieżce.",
        "Lacaio corpo a corpo da rota.", "Scutier corp la corp al culoarului.", "Миньон ближнего боя на линии.",
        "Міньйон ближнього бою на лінії."),
    "Unit_Minion_Fenguard_Desc": (
        "A shield-bearer of the fen who marches down the lane with every wave and fights up close.",
        "Ein Schildträger aus dem Sumpf, der mit jeder Welle den Pfad hinabzieht und im Nahkampf kämpft.",
        "Un portaescudos del pantano que avanza por la senda con cada oleada y lucha cuerpo a cuerpo.",
        "Un porte-bouclier des marais qui descend la voie avec chaque vague et se bat au corps à corps.",
        "Un portatore di scudo della palude che avanza lungo la corsia con ogni ondata e combatte da vicino.",
        "Tarczownik z bagien, który maszeruje ścieżką z każdą falą i walczy z bliska.",
        "Um portador de escudo do pântano que avança pela rota com cada vaga e luta de perto.",
        "Un purtător de scut al mlaștinii care înaintează pe culoar cu fiecare val și luptă de aproape.",
        "Щитоносец из топей, что идёт по линии с каждой волной и бьётся вблизи.",
        "Щитоносець із боліт, що йде лінією з кожною хвилею та б'ється зблизька."),
    "Unit_Minion_Reedslinger_Name": (
        "Reedslinger", "Schilfschleuderer", "Hondero de juncos", "Frondeur des roseaux", "Fromboliere dei giunchi",
        "Trzcinowy procarz", "Fundibulário dos juncos", "Praștier din stuf", "Камышовый пращник",
        "Очеретяний пращник"),
    "Unit_Minion_Reedslinger_Short": (
        "Ranged lane minion.", "Fernkampfdiener der Pfade.", "Esbirro a distancia de la senda.",
        "Sbire à distance des voies.", "Servitore a distanza della corsia.", "Sługa dystansowy na ścieżce.",
        "Lacaio à distância da rota.", "Scutier la distanță al culoarului.", "Миньон дальнего боя на линии.",
        "Міньйон дальнього бою на лінії."),
    "Unit_Minion_Reedslinger_Desc": (
        "Hurls stones from behind the front of its wave.",
        "Schleudert Steine aus den hinteren Reihen seiner Welle.",
        "Lanza piedras desde detrás del frente de su oleada.",
        "Lance des pierres depuis l'arrière de sa vague.",
        "Scaglia pietre da dietro la prima linea della sua ondata.",
        "Ciska kamienie zza pierwszej linii swojej fali.",
        "Atira pedras de trás da linha da frente da sua vaga.",
        "Aruncă pietre din spatele primei linii a valului său.",
        "Мечет камни из-за спин первой линии своей волны.",
        "Метає каміння з-за спин першої лінії своєї хвилі."),
    "Unit_Minion_Mirebreaker_Name": (
        "Mirebreaker", "Moorbrecher", "Rompefangos", "Brise-fange", "Spaccafango", "Łamacz mokradeł",
        "Quebra-lodo", "Spărgătorul de mâl", "Крушитель трясин", "Трощитель трясовин"),
    "Unit_Minion_Mirebreaker_Short": (
        "Siege minion.", "Belagerungsdiener.", "Esbirro de asedio.", "Sbire de siège.", "Servitore d'assedio.",
        "Sługa oblężniczy.", "Lacaio de cerco.", "Scutier de asediu.", "Осадный миньон.", "Облоговий міньйон."),
    "Unit_Minion_Mirebreaker_Desc": (
        "A slow, heavy brute of the mire that batters enemy structures.",
        "Ein langsamer, schwerer Koloss aus dem Moor, der feindliche Bauwerke zertrümmert.",
        "Un bruto lento y pesado del fango que machaca las estructuras enemigas.",
        "Une brute lente et lourde de la fange qui pilonne les bâtiments ennemis.",
        "Un bruto lento e pesante del fango che martella le strutture nemiche.",
        "Powolny, ciężki osiłek z mokradeł, który tłucze wrogie budowle.",
        "Um bruto lento e pesado do lodo que esmaga as estruturas inimigas.",
        "O brută lentă și grea a mâlului care lovește clădirile inamice.",
        "Медленный тяжёлый громила из трясины, крушащий вражеские строения.",
        "Повільний важкий громило з трясовини, що трощить ворожі споруди."),
    # Structures and the people of the bases.
    "Unit_Tower_Highmoor_Name": (
        "Moor Tower", "Moorturm", "Torre del páramo", "Tour de la lande", "Torre della brughiera", "Wieża wrzosowisk",
        "Torre da charneca", "Turnul landei", "Башня пустоши", "Вежа пустища"),
    "Unit_Tower_Highmoor_Short": (
        "Guards its lane.", "Bewacht seinen Pfad.", "Vigila su senda.", "Garde sa voie.", "Sorveglia la sua corsia.",
        "Strzeże swojej ścieżki.", "Guarda a sua rota.", "Își păzește culoarul.", "Охраняет свою линию.",
        "Охороняє свою лінію."),
    "Unit_Tower_Highmoor_Desc": (
        "Shoots at enemies within its reach, first at heroes that attack its allies.",
        "Beschießt Feinde in Reichweite, zuerst Helden, die seine Verbündeten angreifen.",
        "Dispara a los enemigos a su alcance, primero a los héroes que atacan a sus aliados.",
        "Tire sur les ennemis à sa portée, d'abord sur les héros qui attaquent ses alliés.",
        "Colpisce i nemici a portata, prima gli eroi che attaccano i suoi alleati.",
        "Strzela do wrogów w swoim zasięgu, najpierw do bohaterów atakujących sojuszników.",
        "Dispara contra os inimigos ao seu alcance, primeiro contra os heróis que atacam os aliados.",
        "Trage în inamicii din raza sa, mai întâi în eroii care îi atacă aliații.",
        "Стреляет по врагам в радиусе, прежде всего по героям, атакующим союзников.",
        "Стріляє по ворогах у радіусі, насамперед по героях, що атакують союзників."),
    "Unit_Inhibitor_Highmoor_Name": (
        "Bastion", "Bastion", "Bastión", "Bastion", "Bastione", "Bastion", "Bastião", "Bastion", "Бастион", "Бастіон"),
    "Unit_Inhibitor_Highmoor_Short": (
        "Guards the way into the base.", "Bewacht den Weg in die Basis.", "Guarda la entrada a la base.",
        "Garde l'entrée de la base.", "Custodisce l'ingresso alla base.", "Strzeże wejścia do bazy.",
        "Guarda a entrada da base.", "Păzește intrarea în bază.", "Охраняет вход на базу.", "Охороняє вхід до бази."),
    "Unit_Inhibitor_Highmoor_Desc": (
        "A fortified gatehouse at the end of a lane. While it stands, the enemy's waves on that lane stay weaker.",
        "Ein befestigtes Torhaus am Ende eines Pfades. Solange es steht, bleiben die feindlichen Wellen auf diesem Pfad schwächer.",
        "Una casa de guardia fortificada al final de una senda. Mientras resista, las oleadas enemigas de esa senda serán más débiles.",
        "Un corps de garde fortifié au bout d'une voie. Tant qu'il tient, les vagues ennemies de cette voie restent plus faibles.",
        "Un corpo di guardia fortificato in fondo a una corsia. Finché resiste, le ondate nemiche su quella corsia restano più deboli.",
        "Ufortyfikowana brama na końcu ścieżki. Dopóki stoi, wrogie fale na tej ścieżce są słabsze.",
        "Uma casa da guarda fortificada no fim de uma rota. Enquanto resistir, as vagas inimigas dessa rota ficam mais fracas.",
        "O poartă fortificată la capătul unui culoar. Cât timp rezistă, valurile inamice de pe acel culoar rămân mai slabe.",
        "Укреплённая сторожка в конце линии. Пока она стоит, вражеские волны на этой линии слабее.",
        "Укріплена брама в кінці лінії. Поки вона стоїть, ворожі хвилі на цій лінії слабші."),
    "Unit_Keep_Highmoor_Name": (
        "Keep", "Bergfried", "Torreón", "Donjon", "Mastio", "Twierdza", "Torre de menagem", "Donjon", "Цитадель",
        "Цитадель"),
    "Unit_Keep_Highmoor_Short": (
        "Destroy it to win.", "Zerstöre ihn, um zu gewinnen.", "Destrúyelo para ganar.", "Détruisez-le pour gagner.",
        "Distruggilo per vincere.", "Zniszcz ją, by wygrać.", "Destrói-a para vencer.", "Distruge-l ca să câștigi.",
        "Разрушьте её, чтобы победить.", "Зруйнуйте її, щоб перемогти."),
    "Unit_Keep_Highmoor_Desc": (
        "The heart of a team's base. The team whose keep falls loses the match.",
        "Das Herz der Basis eines Teams. Das Team, dessen Bergfried fällt, verliert das Match.",
        "El corazón de la base de un equipo. El equipo cuyo torreón cae pierde la partida.",
        "Le cœur de la base d'une équipe. L'équipe dont le donjon tombe perd la partie.",
        "Il cuore della base di una squadra. La squadra il cui mastio cade perde la partita.",
        "Serce bazy drużyny. Drużyna, której twierdza padnie, przegrywa mecz.",
        "O coração da base de uma equipa. A equipa cuja torre de menagem cai perde a partida.",
        "Inima bazei unei echipe. Echipa al cărei donjon cade pierde meciul.",
        "Сердце базы команды. Команда, чья цитадель падёт, проигрывает матч.",
        "Серце бази команди. Команда, чия цитадель упаде, програє матч."),
    "Unit_ShopKeeper_Highmoor_Name": (
        "Quartermaster", "Quartiermeister", "Intendente", "Intendant", "Furiere", "Kwatermistrz", "Intendente",
        "Intendent", "Интендант", "Інтендант"),
    "Unit_ShopKeeper_Highmoor_Short": (
        "Sells items.", "Verkauft Gegenstände.", "Vende objetos.", "Vend des objets.", "Vende oggetti.",
        "Sprzedaje przedmioty.", "Vende itens.", "Vinde obiecte.", "Продаёт предметы.", "Продає предмети."),
    "Unit_ShopKeeper_Highmoor_Desc": (
        "Buy and sell items here while you stand near your keep.",
        "Kaufe und verkaufe hier Gegenstände, solange du nahe deinem Bergfried stehst.",
        "Compra y vende objetos aquí mientras estés cerca de tu torreón.",
        "Achetez et vendez des objets ici tant que vous êtes près de votre donjon.",
        "Compra e vendi oggetti qui finché sei vicino al tuo mastio.",
        "Kupuj i sprzedawaj tu przedmioty, gdy stoisz blisko swojej twierdzy.",
        "Compra e vende itens aqui enquanto estiveres perto da tua torre de menagem.",
        "Cumpără și vinde obiecte aici cât timp stai lângă donjonul tău.",
        "Покупайте и продавайте предметы здесь, пока стоите у своей цитадели.",
        "Купуйте й продавайте предмети тут, поки стоїте біля своєї цитаделі."),
    "Unit_Gate_Highmoor_Name": (
        "Base Gate", "Basistor", "Puerta de la base", "Porte de la base", "Cancello della base", "Brama bazy",
        "Portão da base", "Poarta bazei", "Ворота базы", "Ворота бази"),
    "Unit_Gate_Highmoor_Short": (
        "Opens for its own team.", "Öffnet sich für das eigene Team.", "Se abre para su propio equipo.",
        "S'ouvre pour sa propre équipe.", "Si apre per la propria squadra.", "Otwiera się dla własnej drużyny.",
        "Abre-se para a própria equipa.", "Se deschide pentru propria echipă.", "Открываются для своей команды.",
        "Відчиняються для своєї команди."),
    "Unit_Gate_Highmoor_Desc": (
        "A gate of the base that lets only its own team pass.",
        "Ein Tor der Basis, das nur das eigene Team durchlässt.",
        "Una puerta de la base que solo deja pasar a su propio equipo.",
        "Une porte de la base qui ne laisse passer que sa propre équipe.",
        "Un cancello della base che lascia passare solo la propria squadra.",
        "Brama bazy, która przepuszcza tylko własną drużynę.",
        "Um portão da base que só deixa passar a própria equipa.",
        "O poartă a bazei care lasă să treacă doar propria echipă.",
        "Ворота базы, пропускающие только свою команду.",
        "Ворота бази, що пропускають лише свою команду."),
    "Unit_Shrine_Highmoor_Name": (
        "Moor Shrine", "Moorschrein", "Santuario del páramo", "Autel de la lande", "Altare della brughiera",
        "Kapliczka wrzosowisk", "Altar da charneca", "Altarul landei", "Святилище пустоши", "Святилище пустища"),
    "Unit_Shrine_Highmoor_Short": (
        "Capture it for your team.", "Erobere ihn für dein Team.", "Captúralo para tu equipo.",
        "Capturez-le pour votre équipe.", "Conquistalo per la tua squadra.", "Zdobądź ją dla swojej drużyny.",
        "Captura-o para a tua equipa.", "Capturează-l pentru echipa ta.", "Захватите его для своей команды.",
        "Захопіть його для своєї команди."),
    "Unit_Shrine_Highmoor_Desc": (
        "Stand beside the shrine to capture it for your team.",
        "Stelle dich neben den Schrein, um ihn für dein Team zu erobern.",
        "Quédate junto al santuario para capturarlo para tu equipo.",
        "Restez près de l'autel pour le capturer pour votre équipe.",
        "Resta accanto all'altare per conquistarlo per la tua squadra.",
        "Stań przy kapliczce, aby zdobyć ją dla swojej drużyny.",
        "Fica junto ao altar para o capturar para a tua equipa.",
        "Stai lângă altar ca să-l capturezi pentru echipa ta.",
        "Встаньте рядом со святилищем, чтобы захватить его для команды.",
        "Станьте поруч зі святилищем, щоб захопити його для команди."),
    "Unit_Sanctuary_Highmoor_Name": (
        "Sanctuary", "Heiligtum", "Refugio", "Sanctuaire", "Santuario", "Sanktuarium", "Refúgio", "Sanctuar",
        "Убежище", "Прихисток"),
    "Unit_Sanctuary_Highmoor_Short": (
        "Restores your team.", "Stärkt dein Team.", "Restaura a tu equipo.", "Restaure votre équipe.",
        "Ristora la tua squadra.", "Odnawia siły drużyny.", "Restaura a tua equipa.", "Îți reface echipa.",
        "Восстанавливает команду.", "Відновлює команду."),
    "Unit_Sanctuary_Highmoor_Desc": (
        "Heroes near their own sanctuary quickly recover hit points and mana.",
        "Helden nahe ihrem eigenen Heiligtum erholen schnell Trefferpunkte und Mana.",
        "Los héroes cerca de su propio refugio recuperan rápido puntos de vida y maná.",
        "Les héros près de leur propre sanctuaire récupèrent vite points de vie et mana.",
        "Gli eroi vicino al proprio santuario recuperano in fretta punti ferita e mana.",
        "Bohaterowie blisko własnego sanktuarium szybko odzyskują punkty życia i manę.",
        "Os heróis perto do próprio refúgio recuperam depressa pontos de vida e mana.",
        "Eroii de lângă propriul sanctuar își refac repede punctele de viață și mana.",
        "Герои рядом со своим убежищем быстро восстанавливают здоровье и ману.",
        "Герої поблизу свого прихистку швидко відновлюють здоров'я та ману."),
    # Pets.
    "Unit_Pet_Marrowind_Thrall_Name": (
        "Bone Thrall", "Knochenknecht", "Siervo de hueso", "Serf d'os", "Servo d'ossa", "Kościany sługa",
        "Servo de osso", "Rob de os", "Костяной раб", "Кістяний раб"),
    "Unit_Pet_Marrowind_Thrall_Short": (
        "Raised by Marrowind.", "Von Marrowind erweckt.", "Alzado por Marrowind.", "Relevé par Marrowind.",
        "Evocato da Marrowind.", "Wskrzeszony przez Marrowinda.", "Erguido por Marrowind.", "Ridicat de Marrowind.",
        "Поднят Марровиндом.", "Піднятий Марровіндом."),
    "Unit_Pet_Marrowind_Thrall_Desc": (
        "A thrall of old bones that follows Marrowind for a while and fights at his side.",
        "Ein Knecht aus alten Knochen, der Marrowind eine Weile folgt und an seiner Seite kämpft.",
        "Un siervo de huesos viejos que sigue a Marrowind un tiempo y lucha a su lado.",
        "Un serf de vieux os qui suit Marrowind un moment et se bat à ses côtés.",
        "Un servo di vecchie ossa che segue Marrowind per un po' e combatte al suo fianco.",
        "Sługa ze starych kości, który przez chwilę podąża za Marrowindem i walczy u jego boku.",
        "Um servo de ossos velhos que segue Marrowind por um tempo e luta ao seu lado.",
        "Un rob din oase vechi care îl urmează pe Marrowind o vreme și luptă alături de el.",
        "Раб из старых костей, что какое-то время следует за Марровиндом и сражается рядом.",
        "Раб зі старих кісток, що деякий час іде за Марровіндом і б'ється поруч."),
    "Unit_Pet_DragonHunter_Name": (
        "Dragon Hunter", "Drachenjäger", "Cazadragones", "Chasseur de dragons", "Cacciatore di draghi",
        "Łowca smoków", "Caçador de dragões", "Vânător de dragoni", "Охотник на драконов", "Мисливець на драконів"),
    "Unit_Pet_DragonHunter_Short": (
        "Hunts the dragon with you.", "Jagt mit dir den Drachen.", "Caza al dragón contigo.",
        "Chasse le dragon avec vous.", "Caccia il drago con te.", "Poluje z tobą na smoka.", "Caça o dragão contigo.",
        "Vânează dragonul cu tine.", "Охотится на дракона вместе с вами.", "Полює на дракона разом із вами."),
    "Unit_Pet_DragonHunter_Desc": (
        "A hunter who joins your hero and fights at its side against the dragon.",
        "Ein Jäger, der sich deinem Helden anschließt und an seiner Seite gegen den Drachen kämpft.",
        "Un cazador que se une a tu héroe y lucha a su lado contra el dragón.",
        "Un chasseur qui rejoint votre héros et combat le dragon à ses côtés.",
        "Un cacciatore che si unisce al tuo eroe e combatte al suo fianco contro il drago.",
        "Łowca, który dołącza do twojego bohatera i walczy u jego boku ze smokiem.",
        "Um caçador que se junta ao teu herói e luta ao seu lado contra o dragão.",
        "Un vânător care i se alătură eroului tău și luptă alături de el împotriva dragonului.",
        "Охотник, что присоединяется к вашему герою и бьётся рядом с ним против дракона.",
        "Мисливець, що приєднується до вашого героя й б'ється поруч із ним проти дракона."),
    # Camp creeps and their camps.
    "Unit_Creep_Bogwolf_Name": (
        "Bogwolf", "Sumpfwolf", "Lobo del pantano", "Loup des tourbières", "Lupo della torbiera", "Bagienny wilk",
        "Lobo do pântano", "Lup de mlaștină", "Болотный волк", "Болотяний вовк"),
    "Unit_Creep_Bogwolf_Short": (
        "Camp creep.", "Lagerkreatur.", "Criatura de campamento.", "Créature de camp.", "Creatura del campo.",
        "Stwór z obozu.", "Criatura de acampamento.", "Creatură de tabără.", "Лесное существо.", "Лісова істота."),
    "Unit_Creep_Bogwolf_Desc": (
        "A wolf of the bogs that guards its camp and gives gold when slain.",
        "Ein Wolf aus dem Sumpf, der sein Lager bewacht und besiegt Gold gibt.",
        "Un lobo del pantano que guarda su campamento y da oro al morir.",
        "Un loup des tourbières qui garde son camp et rapporte de l'or une fois tué.",
        "Un lupo della torbiera che custodisce il suo campo e dà oro quando viene ucciso.",
        "Wilk z bagien, który strzeże obozu i daje złoto po śmierci.",
        "Um lobo do pântano que guarda o acampamento e dá ouro quando morre.",
        "Un lup de mlaștină care își păzește tabăra și dă aur când e ucis.",
        "Волк с болот, охраняющий своё логово и дающий золото после гибели.",
        "Вовк із боліт, що стереже своє лігво й дає золото після загибелі."),
    "Unit_CreepCampSpawner_Bogwolf_Name": (
        "Bogwolf Den", "Sumpfwolfbau", "Guarida de lobos", "Tanière des loups", "Tana dei lupi", "Legowisko wilków",
        "Covil dos lobos", "Bârlogul lupilor", "Логово волков", "Лігво вовків"),
    "Unit_CreepCampSpawner_Bogwolf_Short": (
        "A camp of bogwolves.", "Ein Lager der Sumpfwölfe.", "Un campamento de lobos del pantano.",
        "Un camp de loups des tourbières.", "Un campo di lupi della torbiera.", "Obóz bagiennych wilków.",
        "Um acampamento de lobos do pântano.", "O tabără de lupi de mlaștină.", "Стоянка болотных волков.",
        "Стоянка болотяних вовків."),
    "Unit_CreepCampSpawner_Bogwolf_Desc": (
        "Bogwolves gather here again a while after they are slain.",
        "Sumpfwölfe sammeln sich hier eine Weile nach ihrem Tod erneut.",
        "Los lobos del pantano vuelven a reunirse aquí un tiempo después de morir.",
        "Les loups des tourbières se rassemblent ici de nouveau un moment après leur mort.",
        "I lupi della torbiera si radunano di nuovo qui un po' dopo essere stati uccisi.",
        "Bagienne wilki zbierają się tu znowu jakiś czas po śmierci.",
        "Os lobos do pântano voltam a reunir-se aqui algum tempo depois de mortos.",
        "Lupii de mlaștină se adună din nou aici la o vreme după ce sunt uciși.",
        "Болотные волки снова собираются здесь через некоторое время после гибели.",
        "Болотяні вовки знову збираються тут за якийсь час після загибелі."),
    "Unit_Creep_WoodImp_Name": (
        "Wood Imp", "Waldkobold", "Diablillo del bosque", "Lutin des bois", "Folletto dei boschi", "Leśny chochlik",
        "Diabrete da floresta", "Spiridușul pădurii", "Лесной бесёнок", "Лісовий біс"),
    "Unit_Creep_WoodImp_Short": (
        "Camp creep.", "Lagerkreatur.", "Criatura de campamento.", "Créature de camp.", "Creatura del campo.",
        "Stwór z obozu.", "Criatura de acampamento.", "Creatură de tabără.", "Лесное существо.", "Лісова істота."),
    "Unit_Creep_WoodImp_Desc": (
        "A quick imp of the woods that guards its camp.",
        "Ein flinker Kobold aus dem Wald, der sein Lager bewacht.",
        "Un diablillo veloz del bosque que guarda su campamento.",
        "Un lutin vif des bois qui garde son camp.",
        "Un folletto svelto dei boschi che custodisce il suo campo.",
        "Zwinny leśny chochlik, który strzeże swojego obozu.",
        "Um diabrete ágil da floresta que guarda o acampamento.",
        "Un spiriduș iute al pădurii care își păzește tabăra.",
        "Проворный лесной бесёнок, охраняющий свою стоянку.",
        "Спритний лісовий біс, що стереже свою стоянку."),
    "Unit_CreepCampSpawner_WoodImp_Name": (
        "Imp Hollow", "Koboldsenke", "Hondonada de diablillos", "Creux des lutins", "Conca dei folletti",
        "Kotlina chochlików", "Vale dos diabretes", "Scobitura spiridușilor", "Лощина бесят", "Улоговина бісів"),
    "Unit_CreepCampSpawner_WoodImp_Short": (
        "A camp of wood imps.", "Ein Lager der Waldkobolde.", "Un campamento de diablillos.",
        "Un camp de lutins des bois.", "Un campo di folletti dei boschi.", "Obóz leśnych chochlików.",
        "Um acampamento de diabretes.", "O tabără de spiriduși.", "Стоянка лесных бесят.", "Стоянка лісових бісів."),
    "Unit_CreepCampSpawner_WoodImp_Desc": (
        "Wood imps gather here again a while after they are slain.",
        "Waldkobolde sammeln sich hier eine Weile nach ihrem Tod erneut.",
        "Los diablillos del bosque vuelven a reunirse aquí un tiempo después de morir.",
        "Les lutins des bois se rassemblent ici de nouveau un moment après leur mort.",
        "I folletti dei boschi si radunano di nuovo qui un po' dopo essere stati uccisi.",
        "Leśne chochliki zbierają się tu znowu jakiś czas po śmierci.",
        "Os diabretes da floresta voltam a reunir-se aqui algum tempo depois de mortos.",
        "Spiridușii pădurii se adună din nou aici la o vreme după ce sunt uciși.",
        "Лесные бесята снова собираются здесь через некоторое время после гибели.",
        "Лісові біси знову збираються тут за якийсь час після загибелі."),
    # The quests' own units.
    "Unit_Troll_Bridge_Name": (
        "Bridge Troll", "Brückentroll", "Trol del puente", "Troll du pont", "Troll del ponte", "Troll spod mostu",
        "Troll da ponte", "Trolul podului", "Мостовой тролль", "Троль з-під мосту"),
    "Unit_Troll_Bridge_Short": (
        "Guards its hoard.", "Bewacht seinen Hort.", "Guarda su tesoro.", "Garde son trésor.", "Custodisce il suo tesoro.",
        "Strzeże swojego skarbu.", "Guarda o seu tesouro.", "Își păzește comoara.", "Стережёт свой клад.",
        "Стереже свій скарб."),
    "Unit_Troll_Bridge_Desc": (
        "A huge troll that lives under the old bridge. Slay it to claim its hoard.",
        "Ein riesiger Troll, der unter der alten Brücke haust. Besiege ihn, um seinen Hort zu erbeuten.",
        "Un trol enorme que vive bajo el viejo puente. Mátalo para quedarte con su tesoro.",
        "Un énorme troll qui vit sous le vieux pont. Tuez-le pour prendre son trésor.",
        "Un enorme troll che vive sotto il vecchio ponte. Uccidilo per prenderti il suo tesoro.",
        "Ogromny troll mieszkający pod starym mostem. Zabij go, by zdobyć jego skarb.",
        "Um troll enorme que vive debaixo da velha ponte. Mata-o para ficares com o tesouro.",
        "Un trol uriaș care trăiește sub podul vechi. Ucide-l ca să-i iei comoara.",
        "Огромный тролль, живущий под старым мостом. Убейте его, чтобы забрать клад.",
        "Величезний троль, що живе під старим мостом. Здолайте його, щоб забрати скарб."),
    "Unit_Merchant_TrollBridge_Name": (
        "Bridge Merchant", "Brückenhändler", "Mercader del puente", "Marchand du pont", "Mercante del ponte",
        "Kupiec przy moście", "Mercador da ponte", "Negustorul podului", "Торговец у моста", "Торговець біля мосту"),
    "Unit_Merchant_TrollBridge_Short": (
        "Trades for the troll's hoard.", "Handelt mit dem Hort des Trolls.", "Comercia con el tesoro del trol.",
        "Échange le trésor du troll.", "Scambia il tesoro del troll.", "Handluje skarbem trolla.",
        "Negoceia o tesouro do troll.", "Face negoț cu comoara trolului.", "Торгует кладом тролля.",
        "Торгує скарбом троля."),
    "Unit_Merchant_TrollBridge_Desc": (
        "Bring the troll's hoard here to win the trade for your team.",
        "Bring den Hort des Trolls hierher, um den Handel für dein Team zu gewinnen.",
        "Trae aquí el tesoro del trol para ganar el trato para tu equipo.",
        "Apportez ici le trésor du troll pour remporter l'échange pour votre équipe.",
        "Porta qui il tesoro del troll per vincere lo scambio per la tua squadra.",
        "Przynieś tu skarb trolla, aby wygrać handel dla swojej drużyny.",
        "Traz aqui o tesouro do troll para ganhar a troca para a tua equipa.",
        "Adu aici comoara trolului ca să câștigi negoțul pentru echipa ta.",
        "Принесите сюда клад тролля, чтобы выиграть сделку для команды.",
        "Принесіть сюди скарб троля, щоб виграти угоду для команди."),
    "Unit_CapturePoint_Necromancer_Name": (
        "Risen Coffin", "Erhobener Sarg", "Ataúd alzado", "Cercueil dressé", "Bara risorta", "Powstała trumna",
        "Caixão erguido", "Sicriu înălțat", "Восставший гроб", "Повстала труна"),
    "Unit_CapturePoint_Necromancer_Short": (
        "Hold it for dark energy.", "Halte ihn für dunkle Energie.", "Mantenlo para obtener energía oscura.",
        "Tenez-le pour l'énergie sombre.", "Tienila per l'energia oscura.", "Utrzymaj ją dla mrocznej energii.",
        "Mantém-no para obter energia sombria.", "Ține-l pentru energie întunecată.",
        "Удерживайте его ради тёмной энергии.", "Утримуйте її заради темної енергії."),
    "Unit_CapturePoint_Necromancer_Desc": (
        "Stand by the coffin to take it; every coffin your team holds gathers dark energy.",
        "Stelle dich an den Sarg, um ihn einzunehmen; jeder Sarg deines Teams sammelt dunkle Energie.",
        "Quédate junto al ataúd para tomarlo; cada ataúd de tu equipo reúne energía oscura.",
        "Restez près du cercueil pour le prendre ; chaque cercueil de votre équipe amasse de l'énergie sombre.",
        "Resta accanto alla bara per prenderla; ogni bara della tua squadra raccoglie energia oscura.",
        "Stań przy trumnie, by ją przejąć; każda trumna twojej drużyny gromadzi mroczną energię.",
        "Fica junto ao caixão para o tomar; cada caixão da tua equipa reúne energia sombria.",
        "Stai lângă sicriu ca să-l iei; fiecare sicriu al echipei tale adună energie întunecată.",
        "Встаньте у гроба, чтобы занять его; каждый гроб вашей команды копит тёмную энергию.",
        "Станьте біля труни, щоб зайняти її; кожна труна вашої команди збирає темну енергію."),
    "Unit_Checkpoint_VIPEscort_Name": (
        "Checkpoint", "Kontrollpunkt", "Puesto de control", "Point de passage", "Posto di controllo",
        "Punkt kontrolny", "Posto de controlo", "Punct de control", "Контрольная точка", "Контрольна точка"),
    "Unit_Checkpoint_VIPEscort_Short": (
        "Bring your envoy here.", "Bring deinen Gesandten hierher.", "Trae aquí a tu enviado.",
        "Amenez votre émissaire ici.", "Porta qui il tuo inviato.", "Doprowadź tu swojego posła.",
        "Traz aqui o teu enviado.", "Adu-ți solul aici.", "Приведите сюда своего посланника.",
        "Приведіть сюди свого посланця."),
    "Unit_Checkpoint_VIPEscort_Desc": (
        "Lead your team's envoy past every checkpoint before the enemy does.",
        "Führe den Gesandten deines Teams an jedem Kontrollpunkt vorbei, bevor es der Feind tut.",
        "Lleva al enviado de tu equipo por cada puesto de control antes que el enemigo.",
        "Menez l'émissaire de votre équipe à chaque point de passage avant l'ennemi.",
        "Guida l'inviato della tua squadra oltre ogni posto di controllo prima del nemico.",
        "Przeprowadź posła swojej drużyny przez każdy punkt kontrolny przed wrogiem.",
        "Leva o enviado da tua equipa por cada posto de controlo antes do inimigo.",
        "Condu solul echipei tale prin fiecare punct de control înaintea inamicului.",
        "Проведите посланника команды через все контрольные точки раньше врага.",
        "Проведіть посланця команди через усі контрольні точки раніше за ворога."),
    "Unit_Escort_Seraph_Name": (
        "Seraph", "Seraph", "Serafín", "Séraphin", "Serafino", "Serafin", "Serafim", "Serafim", "Серафим", "Серафим"),
    "Unit_Escort_Seraph_Short": (
        "Lead it to holy ground.", "Führe ihn zum heiligen Boden.", "Guíalo a tierra santa.",
        "Menez-le en terre sainte.", "Guidalo in terra santa.", "Zaprowadź go na świętą ziemię.",
        "Leva-o para solo sagrado.", "Condu-l pe pământ sfânt.", "Отведите его на святую землю.",
        "Відведіть його на святу землю."),
    "Unit_Escort_Seraph_Desc": (
        "A seraph that follows the bearer of its beacon. Keep it alive on the way.",
        "Ein Seraph, der dem Träger seines Leuchtfeuers folgt. Halte ihn unterwegs am Leben.",
        "Un serafín que sigue al portador de su baliza. Mantenlo con vida por el camino.",
        "Un séraphin qui suit le porteur de sa balise. Gardez-le en vie en chemin.",
        "Un serafino che segue chi porta il suo faro. Tienilo in vita lungo la strada.",
        "Serafin, który podąża za niosącym jego latarnię. Utrzymaj go przy życiu po drodze.",
        "Um serafim que segue o portador do seu farol. Mantém-no vivo pelo caminho.",
        "Un serafim care îl urmează pe purtătorul farului său. Ține-l în viață pe drum.",
        "Серафим, следующий за носителем своего маяка. Сберегите его в пути.",
        "Серафим, що йде за носієм свого маяка. Збережіть його в дорозі."),
    "Unit_Valkryn_Hill_Name": (
        "Valkryn's Watch", "Wacht der Valkryn", "Atalaya de la valkryn", "Guet de la valkryne", "Vedetta della valkryn",
        "Strażnica valkryn", "Atalaia da valkryn", "Străjuirea valkrynei", "Дозор валькрины", "Варта валькрини"),
    "Unit_Valkryn_Hill_Short": (
        "Hold the hill.", "Halte den Hügel.", "Domina la colina.", "Tenez la colline.", "Tieni la collina.",
        "Utrzymaj wzgórze.", "Domina a colina.", "Ține dealul.", "Удерживайте холм.", "Утримуйте пагорб."),
    "Unit_Valkryn_Hill_Desc": (
        "Stand on the valkryn's hill with no enemy near to score for your team.",
        "Stehe ohne Feinde in der Nähe auf dem Hügel der Valkryn, um für dein Team zu punkten.",
        "Permanece en la colina de la valkryn sin enemigos cerca para puntuar para tu equipo.",
        "Restez sur la colline de la valkryne sans ennemi proche pour marquer pour votre équipe.",
        "Resta sulla collina della valkryn senza nemici vicini per segnare per la tua squadra.",
        "Stój na wzgórzu valkryn bez wrogów w pobliżu, by zdobywać punkty dla drużyny.",
        "Fica na colina da valkryn sem inimigos por perto para pontuar para a tua equipa.",
        "Stai pe dealul valkrynei fără inamici în preajmă ca să marchezi pentru echipa ta.",
        "Стойте на холме валькрины без врагов рядом, чтобы набирать очки для команды.",
        "Стійте на пагорбі валькрини без ворогів поруч, щоб набирати очки для команди."),
    "Unit_StoneEye_Hill_Name": (
        "Stone Eye", "Steinauge", "Ojo de piedra", "Œil de pierre", "Occhio di pietra", "Kamienne oko",
        "Olho de pedra", "Ochiul de piatră", "Каменный глаз", "Кам'яне око"),
    "Unit_StoneEye_Hill_Short": (
        "Marks a tower.", "Markiert einen Turm.", "Marca una torre.", "Marque une tour.", "Segna una torre.",
        "Oznacza wieżę.", "Marca uma torre.", "Marchează un turn.", "Отмечает башню.", "Позначає вежу."),
    "Unit_StoneEye_Hill_Desc": (
        "A watching stone that marks the tower each team must guard.",
        "Ein wachender Stein, der den Turm markiert, den jedes Team bewachen muss.",
        "Una piedra vigilante que marca la torre que cada equipo debe proteger.",
        "Une pierre qui veille et marque la tour que chaque équipe doit garder.",
        "Una pietra che veglia e segna la torre che ogni squadra deve difendere.",
        "Czuwający kamień oznaczający wieżę, której każda drużyna musi strzec.",
        "Uma pedra vigilante que marca a torre que cada equipa tem de guardar.",
        "O piatră care veghează și marchează turnul pe care fiecare echipă trebuie să-l apere.",
        "Бдящий камень, отмечающий башню, которую должна охранять каждая команда.",
        "Пильний камінь, що позначає вежу, яку має стерегти кожна команда."),
    "Unit_Dragon_Lair_Name": (
        "Lair Dragon", "Höhlendrache", "Dragón de la guarida", "Dragon de l'antre", "Drago della tana", "Smok z leża",
        "Dragão do covil", "Dragonul vizuinii", "Дракон логова", "Дракон лігва"),
    "Unit_Dragon_Lair_Short": (
        "Slay it to win.", "Besiege ihn, um zu gewinnen.", "Mátalo para ganar.", "Tuez-le pour gagner.",
        "Uccidilo per vincere.", "Zabij go, by wygrać.", "Mata-o para vencer.", "Ucide-l ca să câștigi.",
        "Убейте его, чтобы победить.", "Здолайте його, щоб перемогти."),
    "Unit_Dragon_Lair_Desc": (
        "An old dragon woken in its lair. The side that slays it wins.",
        "Ein alter Drache, in seiner Höhle erwacht. Die Seite, die ihn besiegt, gewinnt.",
        "Un viejo dragón despertado en su guarida. Gana el bando que lo mate.",
        "Un vieux dragon réveillé dans son antre. Le camp qui le tue l'emporte.",
        "Un vecchio drago risvegliato nella sua tana. Vince la squadra che lo uccide.",
        "Stary smok obudzony w swoim leżu. Wygrywa strona, która go zabije.",
        "Um velho dragão acordado no seu covil. Vence o lado que o matar.",
        "Un dragon bătrân trezit în vizuina sa. Câștigă tabăra care îl ucide.",
        "Старый дракон, пробудившийся в логове. Побеждает сторона, что его убьёт.",
        "Старий дракон, що прокинувся в лігві. Перемагає сторона, яка його здолає."),
    "Unit_Veric_Plague_Name": (
        "Veric", "Veric", "Veric", "Véric", "Veric", "Weryk", "Veric", "Veric", "Верик", "Верик"),
    "Unit_Veric_Plague_Short": (
        "Hunt it for its pelt.", "Jage ihn für sein Fell.", "Cázalo por su piel.", "Chassez-le pour sa peau.",
        "Cacciala per la sua pelliccia.", "Poluj na niego dla skóry.", "Caça-o pela pele.",
        "Vânează-l pentru blană.", "Охотьтесь на него ради шкуры.", "Полюйте на нього заради шкури."),
    "Unit_Veric_Plague_Desc": (
        "A small beast that swarms out of its den. It drops a pelt when slain.",
        "Ein kleines Tier, das in Scharen aus seinem Bau strömt. Besiegt lässt es ein Fell fallen.",
        "Una pequeña bestia que sale en enjambre de su madriguera. Suelta una piel al morir.",
        "Une petite bête qui sort en essaim de sa tanière. Elle laisse une peau en mourant.",
        "Una piccola bestia che sciama fuori dalla tana. Lascia una pelliccia quando muore.",
        "Małe zwierzę, które rojem wypada z nory. Po śmierci zostawia skórę.",
        "Uma pequena fera que sai em enxame da toca. Deixa cair uma pele ao morrer.",
        "O mică fiară care iese în roi din vizuină. Lasă o blană când e ucisă.",
        "Маленький зверь, роем выходящий из логова. После гибели роняет шкуру.",
        "Маленький звір, що роєм виходить із нори. Після загибелі лишає шкуру."),
    "Unit_Siege_Golem_Name": (
        "Siege Golem", "Belagerungsgolem", "Gólem de asedio", "Golem de siège", "Golem d'assedio", "Golem oblężniczy",
        "Golem de cerco", "Golem de asediu", "Осадный голем", "Облоговий голем"),
    "Unit_Siege_Golem_Short": (
        "Batters towers.", "Zertrümmert Türme.", "Machaca torres.", "Pilonne les tours.", "Martella le torri.",
        "Tłucze wieże.", "Esmaga torres.", "Lovește turnurile.", "Крушит башни.", "Трощить вежі."),
    "Unit_Siege_Golem_Desc": (
        "A golem built from a siege kit. It marches down the lane and batters enemy towers.",
        "Ein Golem aus einem Belagerungsbausatz. Er zieht den Pfad hinab und zertrümmert feindliche Türme.",
        "Un gólem construido con un kit de asedio. Avanza por la senda y machaca las torres enemigas.",
        "Un golem bâti avec un kit de siège. Il descend la voie et pilonne les tours ennemies.",
        "Un golem costruito con un kit d'assedio. Avanza lungo la corsia e martella le torri nemiche.",
        "Golem zbudowany z zestawu oblężniczego. Maszeruje ścieżką i tłucze wrogie wieże.",
        "Um golem feito com um kit de cerco. Avança pela rota e esmaga as torres inimigas.",
        "Un golem construit dintr-o trusă de asediu. Înaintează pe culoar și lovește turnurile inamice.",
        "Голем, собранный из осадного набора. Идёт по линии и крушит вражеские башни.",
        "Голем, зібраний з облогового набору. Іде лінією й трощить ворожі вежі."),
    "Unit_CapturePoint_FaeWell_Name": (
        "Fae Well", "Feenbrunnen", "Pozo feérico", "Puits féerique", "Pozzo fatato", "Źródło wróżek", "Poço feérico",
        "Fântâna zânelor", "Волшебный колодец", "Чарівна криниця"),
    "Unit_CapturePoint_FaeWell_Short": (
        "Capture it for power.", "Erobere ihn für seine Kraft.", "Captúralo por su poder.",
        "Capturez-le pour sa puissance.", "Conquistalo per il suo potere.", "Zdobądź je dla jego mocy.",
        "Captura-o pelo seu poder.", "Capturează-o pentru putere.", "Захватите его ради силы.",
        "Захопіть її заради сили."),
    "Unit_CapturePoint_FaeWell_Desc": (
        "Stand by the well to capture it; the first team to make six captures wins.",
        "Stelle dich an den Brunnen, um ihn zu erobern; das erste Team mit sechs Eroberungen gewinnt.",
        "Quédate junto al pozo para capturarlo; gana el primer equipo que logre seis capturas.",
        "Restez près du puits pour le capturer ; la première équipe à six captures l'emporte.",
        "Resta accanto al pozzo per conquistarlo; vince la prima squadra che ne conquista sei.",
        "Stań przy źródle, by je zdobyć; wygrywa drużyna, która pierwsza zdobędzie sześć.",
        "Fica junto ao poço para o capturar; vence a primeira equipa a fazer seis capturas.",
        "Stai lângă fântână ca s-o capturezi; câștigă prima echipă care face șase capturi.",
        "Встаньте у колодца, чтобы захватить его; побеждает команда, первой сделавшая шесть захватов.",
        "Станьте біля криниці, щоб захопити її; перемагає команда, що першою зробить шість захоплень."),
    "Unit_Ghost_HauntedMinion_Name": (
        "Lane Ghost", "Pfadgeist", "Fantasma de la senda", "Fantôme des voies", "Fantasma della corsia",
        "Duch ścieżki", "Fantasma da rota", "Fantoma culoarului", "Призрак линии", "Привид лінії"),
    "Unit_Ghost_HauntedMinion_Short": (
        "A fallen minion risen again.", "Ein gefallener Diener, wieder erhoben.", "Un esbirro caído que se alza de nuevo.",
        "Un sbire tombé qui se relève.", "Un servitore caduto risorto.", "Poległy sługa, który powstał.",
        "Um lacaio caído que se ergue de novo.", "Un scutier căzut, ridicat din nou.", "Павший миньон, восставший вновь.",
        "Полеглий міньйон, що повстав знову."),
    "Unit_Ghost_HauntedMinion_Desc": (
        "A minion that fell on the lanes and rose again as a ghost. Slay it for your team.",
        "Ein Diener, der auf den Pfaden fiel und als Geist zurückkehrte. Besiege ihn für dein Team.",
        "Un esbirro que cayó en las sendas y volvió como fantasma. Mátalo para tu equipo.",
        "Un sbire tombé sur les voies et revenu en fantôme. Tuez-le pour votre équipe.",
        "Un servitore caduto sulle corsie e tornato come fantasma. Uccidilo per la tua squadra.",
        "Sługa, który padł na ścieżkach i powrócił jako duch. Zabij go dla swojej drużyny.",
        "Um lacaio que caiu nas rotas e voltou como fantasma. Mata-o pela tua equipa.",
        "Un scutier căzut pe culoare și întors ca fantomă. Ucide-l pentru echipa ta.",
        "Миньон, павший на линиях и вернувшийся призраком. Убейте его для команды.",
        "Міньйон, що поліг на лініях і повернувся привидом. Здолайте його для команди."),
    "Unit_Critter_GryphonHare_Name": (
        "Moor Hare", "Moorhase", "Liebre del páramo", "Lièvre de la lande", "Lepre della brughiera",
        "Zając z wrzosowisk", "Lebre da charneca", "Iepurele landei", "Заяц пустоши", "Заєць пустища"),
    "Unit_Critter_GryphonHare_Short": (
        "Food for gryphons.", "Futter für Greifen.", "Comida para grifos.", "Nourriture pour griffons.",
        "Cibo per grifoni.", "Pokarm dla gryfów.", "Comida para grifos.", "Hrană pentru grifoni.", "Корм для грифонов.",
        "Корм для грифонів."),
    "Unit_Critter_GryphonHare_Desc": (
        "A quick hare of the moor. It drops gryphon food when caught.",
        "Ein flinker Hase des Moors. Gefangen lässt er Greifenfutter fallen.",
        "Una liebre veloz del páramo. Suelta comida para grifos al ser atrapada.",
        "Un lièvre vif de la lande. Il laisse de la nourriture pour griffon une fois attrapé.",
        "Una lepre svelta della brughiera. Lascia cibo per grifoni quando viene presa.",
        "Zwinny zając z wrzosowisk. Złapany zostawia pokarm dla gryfa.",
        "Uma lebre ágil da charneca. Deixa comida para grifos quando apanhada.",
        "Un iepure iute al landei. Lasă hrană pentru grifoni când e prins.",
        "Быстрый заяц пустоши. Пойманный, роняет корм для грифона.",
        "Прудкий заєць пустища. Впійманий, лишає корм для грифона."),
    "Unit_Critter_GryphonGoat_Name": (
        "Moor Goat", "Moorziege", "Cabra del páramo", "Chèvre de la lande", "Capra della brughiera", "Koza z wrzosowisk",
        "Cabra da charneca", "Capra landei", "Коза пустоши", "Коза пустища"),
    "Unit_Critter_GryphonGoat_Short": (
        "Food for gryphons.", "Futter für Greifen.", "Comida para grifos.", "Nourriture pour griffons.",
        "Cibo per grifoni.", "Pokarm dla gryfów.", "Comida para grifos.", "Hrană pentru grifoni.", "Корм для грифонов.",
        "Корм для грифонів."),
    "Unit_Critter_GryphonGoat_Desc": (
        "A stubborn goat of the moor. It drops gryphon food when caught.",
        "Eine sture Ziege des Moors. Gefangen lässt sie Greifenfutter fallen.",
        "Una cabra terca del páramo. Suelta comida para grifos al ser atrapada.",
        "Une chèvre têtue de la lande. Elle laisse de la nourriture pour griffon une fois attrapée.",
        "Una capra testarda della brughiera. Lascia cibo per grifoni quando viene presa.",
        "Uparta koza z wrzosowisk. Złapana zostawia pokarm dla gryfa.",
        "Uma cabra teimosa da charneca. Deixa comida para grifos quando apanhada.",
        "O capră încăpățânată a landei. Lasă hrană pentru grifoni când e prinsă.",
        "Упрямая коза пустоши. Пойманная, роняет корм для грифона.",
        "Вперта коза пустища. Впіймана, лишає корм для грифона."),
    "Unit_Gryphon_Young_Name": (
        "Young Gryphon", "Junger Greif", "Grifo joven", "Jeune griffon", "Grifone giovane", "Młody gryf",
        "Grifo jovem", "Grifon tânăr", "Юный грифон", "Юний грифон"),
    "Unit_Gryphon_Young_Short": (
        "Feed it to raise it.", "Füttere ihn, damit er wächst.", "Aliméntalo para criarlo.",
        "Nourrissez-le pour l'élever.", "Nutrilo per crescerlo.", "Karm go, by dorósł.", "Alimenta-o para o criar.",
        "Hrănește-l ca să crească.", "Кормите его, чтобы вырастить.", "Годуйте його, щоб виростити."),
    "Unit_Gryphon_Young_Desc": (
        "Your team's young gryphon. Bring it food to help it grow.",
        "Der junge Greif deines Teams. Bring ihm Futter, damit er wächst.",
        "El grifo joven de tu equipo. Tráele comida para que crezca.",
        "Le jeune griffon de votre équipe. Apportez-lui de la nourriture pour qu'il grandisse.",
        "Il grifone giovane della tua squadra. Portagli cibo perché cresca.",
        "Młody gryf twojej drużyny. Przynoś mu pokarm, by urósł.",
        "O grifo jovem da tua equipa. Traz-lhe comida para que cresça.",
        "Grifonul tânăr al echipei tale. Adu-i hrană ca să crească.",
        "Юный грифон вашей команды. Приносите ему корм, чтобы он рос.",
        "Юний грифон вашої команди. Приносьте йому корм, щоб він ріс."),
    "Unit_Gryphon_Grown_Name": (
        "Grown Gryphon", "Großer Greif", "Grifo crecido", "Griffon adulte", "Grifone cresciuto", "Dorosły gryf",
        "Grifo crescido", "Grifon crescut", "Подросший грифон", "Дорослий грифон"),
    "Unit_Gryphon_Grown_Short": (
        "Almost ready to fly.", "Fast flügge.", "Casi listo para volar.", "Presque prêt à voler.",
        "Quasi pronto a volare.", "Prawie gotów do lotu.", "Quase pronto para voar.", "Aproape gata de zbor.",
        "Почти готов к полёту.", "Майже готовий до польоту."),
    "Unit_Gryphon_Grown_Desc": (
        "A gryphon nearly grown. A little more food and it will join your team.",
        "Ein fast ausgewachsener Greif. Noch etwas Futter, und er schließt sich deinem Team an.",
        "Un grifo casi adulto. Un poco más de comida y se unirá a tu equipo.",
        "Un griffon presque adulte. Encore un peu de nourriture et il rejoindra votre équipe.",
        "Un grifone quasi adulto. Ancora un po' di cibo e si unirà alla tua squadra.",
        "Prawie dorosły gryf. Jeszcze trochę pokarmu i dołączy do twojej drużyny.",
        "Um grifo quase adulto. Mais um pouco de comida e junta-se à tua equipa.",
        "Un grifon aproape crescut. Încă puțină hrană și se alătură echipei tale.",
        "Почти взрослый грифон. Ещё немного корма, и он присоединится к команде.",
        "Майже дорослий грифон. Ще трохи корму, і він приєднається до команди."),
    "Unit_Gryphon_Reward_Name": (
        "War Gryphon", "Kriegsgreif", "Grifo de guerra", "Griffon de guerre", "Grifone da guerra", "Gryf bojowy",
        "Grifo de guerra", "Grifon de război", "Боевой грифон", "Бойовий грифон"),
    "Unit_Gryphon_Reward_Short": (
        "Marches with your creeps.", "Zieht mit deinen Dienern.", "Marcha con tus esbirros.",
        "Marche avec vos sbires.", "Marcia con i tuoi servitori.", "Maszeruje z twoimi sługami.",
        "Marcha com os teus lacaios.", "Mărșăluiește cu scutierii tăi.", "Идёт с вашими миньонами.",
        "Іде з вашими міньйонами."),
    "Unit_Gryphon_Reward_Desc": (
        "A full-grown gryphon that marches down the lanes with your team's creeps.",
        "Ein ausgewachsener Greif, der mit den Dienern deines Teams die Pfade hinabzieht.",
        "Un grifo adulto que avanza por las sendas con los esbirros de tu equipo.",
        "Un griffon adulte qui descend les voies avec les sbires de votre équipe.",
        "Un grifone adulto che avanza lungo le corsie con i servitori della tua squadra.",
        "Dorosły gryf, który maszeruje ścieżkami ze sługami twojej drużyny.",
        "Um grifo adulto que avança pelas rotas com os lacaios da tua equipa.",
        "Un grifon adult care înaintează pe culoare cu scutierii echipei tale.",
        "Взрослый грифон, идущий по линиям с миньонами вашей команды.",
        "Дорослий грифон, що йде лініями з міньйонами вашої команди."),
    # Things to pick up: their names are the names of their items.
    "Unit_Pickup_RelicShard_Short": (
        "Walk over it to take it.", "Lauf darüber, um ihn zu nehmen.", "Pasa por encima para cogerlo.",
        "Marchez dessus pour le prendre.", "Passaci sopra per prenderlo.", "Przejdź po nim, by go podnieść.",
        "Passa por cima para o apanhar.", "Treci peste el ca să-l iei.", "Пройдите по нему, чтобы подобрать.",
        "Пройдіть по ньому, щоб підібрати."),
    "Unit_Pickup_RelicShard_Desc": (
        "A shard of an old relic lying on the ground.", "Ein Splitter eines alten Relikts, der am Boden liegt.",
        "Un fragmento de una vieja reliquia tirado en el suelo.", "Un éclat d'une vieille relique posé au sol.",
        "Un frammento di un'antica reliquia a terra.", "Odłamek starej relikwii leżący na ziemi.",
        "Um fragmento de uma velha relíquia caído no chão.", "Un fragment dintr-o relicvă veche căzut pe jos.",
        "Осколок старой реликвии, лежащий на земле.", "Уламок старої реліквії, що лежить на землі."),
    "Unit_Pickup_TrollTreasure_Short": (
        "Carry it to the merchant.", "Bring ihn zum Händler.", "Llévalo al mercader.", "Portez-le au marchand.",
        "Portalo al mercante.", "Zanieś go kupcowi.", "Leva-o ao mercador.", "Du-o la negustor.",
        "Отнесите его торговцу.", "Віднесіть його торговцю."),
    "Unit_Pickup_TrollTreasure_Desc": (
        "The troll's hoard. Carry it to the bridge merchant to win the trade.",
        "Der Hort des Trolls. Bring ihn zum Brückenhändler, um den Handel zu gewinnen.",
        "El tesoro del trol. Llévalo al mercader del puente para ganar el trato.",
        "Le trésor du troll. Portez-le au marchand du pont pour remporter l'échange.",
        "Il tesoro del troll. Portalo al mercante del ponte per vincere lo scambio.",
        "Skarb trolla. Zanieś go kupcowi przy moście, by wygrać handel.",
        "O tesouro do troll. Leva-o ao mercador da ponte para ganhar a troca.",
        "Comoara trolului. Du-o la negustorul podului ca să câștigi negoțul.",
        "Клад тролля. Отнесите его торговцу у моста, чтобы выиграть сделку.",
        "Скарб троля. Віднесіть його торговцю біля мосту, щоб виграти угоду."),
    "Unit_Pickup_VIP_Short": (
        "Take it to become the envoy.", "Nimm es, um Gesandter zu werden.", "Tómalo para ser el enviado.",
        "Prenez-le pour devenir l'émissaire.", "Prendilo per diventare l'inviato.", "Weź go, by zostać posłem.",
        "Apanha-o para seres o enviado.", "Ia-l ca să devii solul.", "Возьмите его, чтобы стать посланником.",
        "Візьміть його, щоб стати посланцем."),
    "Unit_Pickup_VIP_Desc": (
        "Pick it up to become your team's envoy.", "Heb es auf, um der Gesandte deines Teams zu werden.",
        "Recógelo para convertirte en el enviado de tu equipo.", "Ramassez-le pour devenir l'émissaire de votre équipe.",
        "Raccoglilo per diventare l'inviato della tua squadra.", "Podnieś go, by zostać posłem swojej drużyny.",
        "Apanha-o para te tornares o enviado da tua equipa.", "Ridică-l ca să devii solul echipei tale.",
        "Подберите его, чтобы стать посланником своей команды.", "Підберіть його, щоб стати посланцем своєї команди."),
    "Unit_Pickup_HeavenBeacon_Short": (
        "Leads a seraph.", "Führt einen Seraph.", "Guía a un serafín.", "Guide un séraphin.", "Guida un serafino.",
        "Prowadzi serafina.", "Guia um serafim.", "Conduce un serafim.", "Ведёт серафима.", "Веде серафима."),
    "Unit_Pickup_HeavenBeacon_Desc": (
        "Carry the beacon and a seraph will follow you to the holy ground.",
        "Trage das Leuchtfeuer, und ein Seraph folgt dir zum heiligen Boden.",
        "Lleva la baliza y un serafín te seguirá hasta la tierra santa.",
        "Portez la balise et un séraphin vous suivra jusqu'en terre sainte.",
        "Porta il faro e un serafino ti seguirà fino alla terra santa.",
        "Nieś latarnię, a serafin pójdzie za tobą na świętą ziemię.",
        "Leva o farol e um serafim seguir-te-á até ao solo sagrado.",
        "Poartă farul și un serafim te va urma până pe pământul sfânt.",
        "Несите маяк, и серафим последует за вами на святую землю.",
        "Несіть маяк, і серафим піде за вами на святу землю."),
    "Unit_Pickup_VericPelt_Short": (
        "A pelt for your team.", "Ein Fell für dein Team.", "Una piel para tu equipo.", "Une peau pour votre équipe.",
        "Una pelliccia per la tua squadra.", "Skóra dla twojej drużyny.", "Uma pele para a tua equipa.",
        "O blană pentru echipa ta.", "Шкура для вашей команды.", "Шкура для вашої команди."),
    "Unit_Pickup_VericPelt_Desc": (
        "The pelt of a slain veric. Pick it up for your team.",
        "Das Fell eines besiegten Veric. Heb es für dein Team auf.",
        "La piel de un veric caído. Recógela para tu equipo.",
        "La peau d'un véric abattu. Ramassez-la pour votre équipe.",
        "La pelliccia di un veric ucciso. Raccoglila per la tua squadra.",
        "Skóra zabitego weryka. Podnieś ją dla swojej drużyny.",
        "A pele de um veric abatido. Apanha-a para a tua equipa.",
        "Blana unui veric ucis. Ridic-o pentru echipa ta.",
        "Шкура убитого верика. Подберите её для команды.",
        "Шкура здоланого верика. Підберіть її для команди."),
    "Unit_Pickup_SiegeKit_Short": (
        "Builds a siege golem.", "Baut einen Belagerungsgolem.", "Construye un gólem de asedio.",
        "Construit un golem de siège.", "Costruisce un golem d'assedio.", "Buduje golema oblężniczego.",
        "Constrói um golem de cerco.", "Construiește un golem de asediu.", "Создаёт осадного голема.",
        "Створює облогового голема."),
    "Unit_Pickup_SiegeKit_Desc": (
        "Pick it up to build a siege golem for your lane.",
        "Heb ihn auf, um einen Belagerungsgolem für deinen Pfad zu bauen.",
        "Recógelo para construir un gólem de asedio para tu senda.",
        "Ramassez-le pour construire un golem de siège pour votre voie.",
        "Raccoglilo per costruire un golem d'assedio per la tua corsia.",
        "Podnieś go, by zbudować golema oblężniczego dla swojej ścieżki.",
        "Apanha-o para construir um golem de cerco para a tua rota.",
        "Ridică-l ca să construiești un golem de asediu pentru culoarul tău.",
        "Подберите его, чтобы собрать осадного голема для своей линии.",
        "Підберіть його, щоб зібрати облогового голема для своєї лінії."),
    "Unit_Pickup_GryphonFood_Short": (
        "Take it to your gryphon.", "Bring es zu deinem Greifen.", "Llévala a tu grifo.", "Apportez-la à votre griffon.",
        "Portalo al tuo grifone.", "Zanieś go swojemu gryfowi.", "Leva-a ao teu grifo.", "Du-o grifonului tău.",
        "Отнесите его своему грифону.", "Віднесіть його своєму грифону."),
    "Unit_Pickup_GryphonFood_Desc": (
        "Carry it to your team's young gryphon to help it grow.",
        "Bring es zum jungen Greifen deines Teams, damit er wächst.",
        "Llévala al grifo joven de tu equipo para que crezca.",
        "Apportez-la au jeune griffon de votre équipe pour qu'il grandisse.",
        "Portalo al grifone giovane della tua squadra perché cresca.",
        "Zanieś go młodemu gryfowi swojej drużyny, by urósł.",
        "Leva-a ao grifo jovem da tua equipa para que cresça.",
        "Du-o grifonului tânăr al echipei tale ca să crească.",
        "Отнесите его юному грифону команды, чтобы он рос.",
        "Віднесіть його юному грифону команди, щоб він ріс."),
    # The heroes who joined the first two, and their pet.
    "Unit_Hero_Cragmaw_Title": (
        "Warden of the Scree",
        "Hüter des Gerölls",
        "Guardián del pedregal",
        "Gardien des éboulis",
        "Custode del ghiaione",
        "Strażnik piargów",
        "Guardião do cascalho",
        "Paznicul grohotișului",
        "Страж осыпей",
        "Вартовий осипів"),
    "Unit_Hero_Cragmaw_AiName": (
        "Cragmaw (bot)",
        "Cragmaw (Bot)",
        "Cragmaw (bot)",
        "Cragmaw (bot)",
        "Cragmaw (bot)",
        "Cragmaw (bot)",
        "Cragmaw (bot)",
        "Cragmaw (bot)",
        "Cragmaw (бот)",
        "Cragmaw (бот)"),
    "Unit_Hero_Cragmaw_Short": (
        "A stone-hided brute who opens fights and takes the blows.",
        "Ein Rohling mit Steinhaut, der Kämpfe eröffnet und Schläge einsteckt.",
        "Un bruto de piel de piedra que abre peleas y encaja golpes.",
        "Une brute à peau de pierre qui ouvre les combats et encaisse les coups.",
        "Un bruto dalla pelle di pietra che apre gli scontri e incassa i colpi.",
        "Osiłek o kamiennej skórze, który zaczyna walki i przyjmuje ciosy.",
        "Um bruto de pele de pedra que abre lutas e aguenta os golpes.",
        "O brută cu piele de piatră care deschide lupte și încasează loviturile.",
        "Громила с каменной шкурой, который начинает бой и принимает удары.",
        "Громило з кам'яною шкірою, що починає бій і приймає удари."),
    "Unit_Hero_Cragmaw_Desc": (
        "Cragmaw charges into the enemy line, shatters the ground beneath it and hardens his hide to outlast the answer.",
        "Cragmaw stürmt in die feindliche Reihe, zerschmettert den Boden darunter und härtet seine Haut, um den Gegenschlag zu überstehen.",
        "Cragmaw carga contra la línea enemiga, quiebra el suelo bajo ella y endurece su piel para resistir la respuesta.",
        "Cragmaw charge la ligne ennemie, brise le sol sous elle et durcit sa peau pour survivre à la riposte.",
        "Cragmaw carica la linea nemica, spacca il terreno sotto di essa e indurisce la pelle per resistere alla risposta.",
        "Cragmaw szarżuje na linię wroga, kruszy pod nią ziemię i utwardza skórę, by przetrwać odpowiedź.",
        "Cragmaw investe contra a linha inimiga, parte o chão sob ela e endurece a pele para aguentar a resposta.",
        "Cragmaw șarjează în linia inamică, sfărâmă pământul de sub ea și își întărește pielea ca să reziste ripostei.",
        "Cragmaw врывается в ряды врага, раскалывает под ними землю и твердеет, чтобы пережить ответ.",
        "Cragmaw вривається в ряди ворога, розколює під ними землю і твердне, щоб пережити відповідь."),
    "Unit_Hero_Thistlehorn_Title": (
        "Briar of the Wilds",
        "Dornbusch der Wildnis",
        "Zarza de lo salvaje",
        "Ronce des terres sauvages",
        "Rovo delle terre selvagge",
        "Ciernie dziczy",
        "Sarça das terras bravias",
        "Mărăcinele sălbăticiei",
        "Терновник диких земель",
        "Терен диких земель"),
    "Unit_Hero_Thistlehorn_AiName": (
        "Thistlehorn (bot)",
        "Thistlehorn (Bot)",
        "Thistlehorn (bot)",
        "Thistlehorn (bot)",
        "Thistlehorn (bot)",
        "Thistlehorn (bot)",
        "Thistlehorn (bot)",
        "Thistlehorn (bot)",
        "Thistlehorn (бот)",
        "Thistlehorn (бот)"),
    "Unit_Hero_Thistlehorn_Short": (
        "A horned raider who gores the weak and finishes the wounded.",
        "Ein gehörnter Plünderer, der die Schwachen aufspießt und die Verwundeten erledigt.",
        "Un saqueador astado que cornea a los débiles y remata a los heridos.",
        "Un pillard cornu qui encorne les faibles et achève les blessés.",
        "Un predone cornuto che incorna i deboli e finisce i feriti.",
        "Rogaty łupieżca, który bodzie słabych i dobija rannych.",
        "Um saqueador com chifres que fere os fracos e acaba com os feridos.",
        "Un jefuitor cu coarne care îi împunge pe cei slabi și îi termină pe cei răniți.",
        "Рогатый налётчик, что бодает слабых и добивает раненых.",
        "Рогатий нападник, що буцає слабких і добиває поранених."),
    "Unit_Hero_Thistlehorn_Desc": (
        "Thistlehorn bounds onto his prey, gores it aside and lets his thorns bite with every blow; the more a foe bleeds, the harder his rampage ends it.",
        "Thistlehorn springt auf seine Beute, schleudert sie beiseite und lässt seine Dornen bei jedem Hieb beißen; je mehr ein Feind blutet, desto härter beendet ihn sein Wüten.",
        "Thistlehorn salta sobre su presa, la aparta de una cornada y hace morder sus espinas en cada golpe; cuanto más sangra un enemigo, más fuerte lo remata su furia.",
        "Thistlehorn bondit sur sa proie, l'écarte d'un coup de corne et fait mordre ses épines à chaque coup ; plus un ennemi saigne, plus sa furie l'achève durement.",
        "Thistlehorn balza sulla preda, la scaglia via con le corna e fa mordere le spine a ogni colpo; più un nemico sanguina, più forte la sua furia lo finisce.",
        "Thistlehorn skacze na ofiarę, odrzuca ją rogami i każe cierniom kąsać przy każdym ciosie; im bardziej wróg krwawi, tym mocniej kończy go szał.",
        "Thistlehorn salta sobre a presa, afasta-a com os chifres e faz os espinhos morderem a cada golpe; quanto mais um inimigo sangra, mais forte a fúria o termina.",
        "Thistlehorn sare pe pradă, o aruncă deoparte cu coarnele și își lasă spinii să muște la fiecare lovitură; cu cât un dușman sângerează mai mult, cu atât furia lui îl termină mai tare.",
        "Thistlehorn прыгает на добычу, отбрасывает её рогами и жалит шипами при каждом ударе; чем сильнее враг истекает кровью, тем яростнее его добивает буйство.",
        "Thistlehorn стрибає на здобич, відкидає її рогами і жалить шипами при кожному ударі; що більше ворог стікає кров'ю, то лютіше його добиває шал."),
    "Unit_Hero_Ashwarden_Title": (
        "Keeper of the Last Flame",
        "Hüter der letzten Flamme",
        "Guardián de la última llama",
        "Gardien de la dernière flamme",
        "Custode dell'ultima fiamma",
        "Strażnik ostatniego płomienia",
        "Guardião da última chama",
        "Păzitorul ultimei flăcări",
        "Хранитель последнего пламени",
        "Охоронець останнього полум'я"),
    "Unit_Hero_Ashwarden_AiName": (
        "Ashwarden (bot)",
        "Ashwarden (Bot)",
        "Ashwarden (bot)",
        "Ashwarden (bot)",
        "Ashwarden (bot)",
        "Ashwarden (bot)",
        "Ashwarden (bot)",
        "Ashwarden (bot)",
        "Ashwarden (бот)",
        "Ashwarden (бот)"),
    "Unit_Hero_Ashwarden_Short": (
        "A sturdy warden who heals and rallies his allies.",
        "Ein standhafter Wächter, der seine Verbündeten heilt und anfeuert.",
        "Un guardián firme que cura y enardece a sus aliados.",
        "Un gardien solide qui soigne et galvanise ses alliés.",
        "Un guardiano saldo che cura e sprona i suoi alleati.",
        "Wytrzymały strażnik, który leczy i zagrzewa sojuszników.",
        "Um guardião firme que cura e anima os aliados.",
        "Un paznic solid care își vindecă și îmbărbătează aliații.",
        "Стойкий страж, что лечит и воодушевляет союзников.",
        "Стійкий вартовий, що лікує й надихає союзників."),
    "Unit_Hero_Ashwarden_Desc": (
        "Ashwarden silences foes with a burning brand, warms his allies back to health and rouses them with a warcry; his pyre burns around him as long as nothing stops him.",
        "Ashwarden bringt Feinde mit einem glühenden Brandmal zum Schweigen, wärmt seine Verbündeten gesund und feuert sie mit einem Kriegsschrei an; sein Scheiterhaufen brennt um ihn, solange ihn nichts aufhält.",
        "Ashwarden silencia a sus enemigos con una marca ardiente, devuelve la salud a sus aliados y los enardece con un grito de guerra; su pira arde a su alrededor mientras nada lo detenga.",
        "Ashwarden réduit ses ennemis au silence d'une marque brûlante, ramène ses alliés à la santé et les galvanise d'un cri de guerre ; son bûcher brûle autour de lui tant que rien ne l'arrête.",
        "Ashwarden zittisce i nemici con un marchio ardente, riscalda gli alleati fino a guarirli e li sprona con un grido di guerra; la sua pira arde attorno a lui finché nulla lo ferma.",
        "Ashwarden ucisza wrogów płonącym piętnem, przywraca sojusznikom zdrowie i zagrzewa ich okrzykiem bojowym; jego stos płonie wokół niego, dopóki nic go nie powstrzyma.",
        "Ashwarden silencia os inimigos com uma marca ardente, devolve a saúde aos aliados e anima-os com um grito de guerra; a sua pira arde à sua volta enquanto nada o travar.",
        "Ashwarden îi amuțește pe dușmani cu o pecete arzătoare, își readuce aliații la viață și îi îmbărbătează cu un strigăt de luptă; rugul lui arde în jurul său cât timp nimic nu-l oprește.",
        "Ashwarden заставляет врагов умолкнуть пылающим клеймом, согревает союзников, возвращая им здоровье, и воодушевляет их боевым кличем; его костёр горит вокруг него, пока ничто его не остановит.",
        "Ashwarden змушує ворогів замовкнути палаючим тавром, зігріває союзників, повертаючи їм здоров'я, і надихає їх бойовим кличем; його вогнище горить довкола нього, доки ніщо його не зупинить."),
    "Unit_Hero_Duskfang_Title": (
        "Hunter at Dusk",
        "Jäger der Dämmerung",
        "Cazadora del ocaso",
        "Chasseuse du crépuscule",
        "Cacciatrice del crepuscolo",
        "Łowczyni zmierzchu",
        "Caçadora do crepúsculo",
        "Vânătoarea amurgului",
        "Охотница сумерек",
        "Мисливиця сутінків"),
    "Unit_Hero_Duskfang_AiName": (
        "Duskfang (bot)",
        "Duskfang (Bot)",
        "Duskfang (bot)",
        "Duskfang (bot)",
        "Duskfang (bot)",
        "Duskfang (bot)",
        "Duskfang (bot)",
        "Duskfang (bot)",
        "Duskfang (бот)",
        "Duskfang (бот)"),
    "Unit_Hero_Duskfang_Short": (
        "A stalker who strikes unseen and tears her prey apart.",
        "Eine Pirscherin, die ungesehen zuschlägt und ihre Beute zerreißt.",
        "Una acechadora que ataca sin ser vista y despedaza a su presa.",
        "Une traqueuse qui frappe sans être vue et déchire sa proie.",
        "Una predatrice che colpisce non vista e sbrana la preda.",
        "Tropicielka, która uderza niewidziana i rozszarpuje ofiarę.",
        "Uma perseguidora que ataca sem ser vista e despedaça a presa.",
        "O pânditoare care lovește nevăzută și își sfâșie prada.",
        "Охотница, что бьёт незаметно и разрывает добычу.",
        "Мисливиця, що б'є непомітно й роздирає здобич."),
    "Unit_Hero_Duskfang_Desc": (
        "Duskfang slips into the shadows, pins her prey where it stands and rends everything around her; at nightfall her strike cripples the hero she hunts.",
        "Duskfang gleitet in die Schatten, nagelt ihre Beute fest und zerfetzt alles um sich herum; bei Einbruch der Nacht lähmt ihr Hieb den Helden, den sie jagt.",
        "Duskfang se desliza entre las sombras, inmoviliza a su presa y desgarra todo a su alrededor; al caer la noche su golpe lisia al héroe que caza.",
        "Duskfang se glisse dans les ombres, cloue sa proie sur place et lacère tout autour d'elle ; à la tombée de la nuit son coup estropie le héros qu'elle chasse.",
        "Duskfang scivola nelle ombre, inchioda la preda sul posto e dilania tutto attorno a sé; al calar della notte il suo colpo azzoppa l'eroe che caccia.",
        "Duskfang wślizguje się w cienie, przygważdża ofiarę w miejscu i rozszarpuje wszystko wokół; o zmierzchu jej cios okalecza bohatera, na którego poluje.",
        "Duskfang esgueira-se nas sombras, prende a presa onde está e rasga tudo à sua volta; ao cair da noite o seu golpe aleija o herói que caça.",
        "Duskfang se strecoară în umbre, își țintuiește prada pe loc și sfâșie tot ce e în jur; la căderea nopții lovitura ei îl schilodește pe eroul vânat.",
        "Duskfang скользит в тени, пригвождает добычу к месту и рвёт всё вокруг; с наступлением ночи её удар калечит героя, на которого она охотится.",
        "Duskfang прослизає в тіні, пригвинчує здобич до місця і рве все довкола; з настанням ночі її удар калічить героя, на якого вона полює."),
    "Unit_Hero_Gloamreed_Title": (
        "Whisper of the Murk",
        "Flüstern der Düsternis",
        "Susurro de la penumbra",
        "Murmure de la pénombre",
        "Sussurro della penombra",
        "Szept mroku",
        "Sussurro da penumbra",
        "Șoapta întunericului",
        "Шёпот мглы",
        "Шепіт мли"),
    "Unit_Hero_Gloamreed_AiName": (
        "Gloamreed (bot)",
        "Gloamreed (Bot)",
        "Gloamreed (bot)",
        "Gloamreed (bot)",
        "Gloamreed (bot)",
        "Gloamreed (bot)",
        "Gloamreed (bot)",
        "Gloamreed (bot)",
        "Gloamreed (бот)",
        "Gloamreed (бот)"),
    "Unit_Hero_Gloamreed_Short": (
        "A hexer who binds foes from afar and lays the hidden bare.",
        "Ein Hexer, der Feinde aus der Ferne bindet und Verborgenes bloßlegt.",
        "Un hechicero que ata a sus enemigos desde lejos y revela lo oculto.",
        "Un jeteur de sorts qui entrave ses ennemis de loin et dévoile les cachés.",
        "Uno stregone che lega i nemici da lontano e svela ciò che è nascosto.",
        "Czarownik, który z daleka krępuje wrogów i odsłania ukrytych.",
        "Um feiticeiro que prende os inimigos de longe e revela os escondidos.",
        "Un vrăjitor care îi leagă pe dușmani de departe și îi dezvăluie pe cei ascunși.",
        "Колдун, что сковывает врагов издалека и раскрывает скрытых.",
        "Чаклун, що сковує ворогів здалеку й викриває прихованих."),
    "Unit_Hero_Gloamreed_Desc": (
        "Gloamreed casts a hex that binds the first foe it meets, sinks the ground into a slowing mire, unveils what hides nearby and silences all around him in a gloom.",
        "Gloamreed wirft einen Fluch, der den ersten Feind bindet, den er trifft, lässt den Boden zu einem bremsenden Sumpf werden, enthüllt, was sich in der Nähe verbirgt, und bringt alles um sich in Düsternis zum Schweigen.",
        "Gloamreed lanza un maleficio que ata al primer enemigo que toca, hunde el suelo en un fango que frena, revela lo que se oculta cerca y silencia a todos a su alrededor en la penumbra.",
        "Gloamreed lance un maléfice qui entrave le premier ennemi touché, change le sol en bourbier ralentissant, dévoile ce qui se cache à proximité et réduit au silence tout autour de lui dans la pénombre.",
        "Gloamreed scaglia un maleficio che lega il primo nemico che incontra, trasforma il suolo in una palude che rallenta, svela ciò che si nasconde vicino e zittisce tutti attorno a sé nella penombra.",
        "Gloamreed rzuca klątwę, która krępuje pierwszego napotkanego wroga, zamienia ziemię w spowalniające bagno, odsłania ukrytych w pobliżu i ucisza wszystkich wokół w mroku.",
        "Gloamreed lança um malefício que prende o primeiro inimigo que encontra, afunda o chão num lodo que abranda, revela o que se esconde perto e silencia todos à sua volta na penumbra.",
        "Gloamreed aruncă un blestem care îl leagă pe primul dușman întâlnit, preface pământul într-o mlaștină care încetinește, dezvăluie ce se ascunde în jur și îi amuțește pe toți în întuneric.",
        "Gloamreed насылает порчу, что сковывает первого встречного врага, превращает землю в вязкую топь, раскрывает скрытых поблизости и заставляет всех вокруг умолкнуть во мгле.",
        "Gloamreed насилає прокляття, що сковує першого зустрічного ворога, перетворює землю на в'язку трясовину, викриває прихованих поруч і змушує всіх довкола замовкнути в млі."),
    "Unit_Hero_Tidewhisper_Title": (
        "Voice of the Shallows",
        "Stimme der Untiefen",
        "Voz de los bajíos",
        "Voix des hauts-fonds",
        "Voce delle secche",
        "Głos płycizn",
        "Voz dos baixios",
        "Glasul apelor mici",
        "Голос отмелей",
        "Голос мілин"),
    "Unit_Hero_Tidewhisper_AiName": (
        "Tidewhisper (bot)",
        "Tidewhisper (Bot)",
        "Tidewhisper (bot)",
        "Tidewhisper (bot)",
        "Tidewhisper (bot)",
        "Tidewhisper (bot)",
        "Tidewhisper (bot)",
        "Tidewhisper (bot)",
        "Tidewhisper (бот)",
        "Tidewhisper (бот)"),
    "Unit_Hero_Tidewhisper_Short": (
        "A tide caller who shields her allies and calls a spirit to fight.",
        "Eine Gezeitenruferin, die ihre Verbündeten schützt und einen Geist in den Kampf ruft.",
        "Una invocadora de mareas que protege a sus aliados y llama a un espíritu a luchar.",
        "Une invocatrice des marées qui protège ses alliés et appelle un esprit au combat.",
        "Un'evocatrice delle maree che protegge gli alleati e chiama uno spirito a combattere.",
        "Przywoływaczka pływów, która osłania sojuszników i wzywa ducha do walki.",
        "Uma invocadora de marés que protege os aliados e chama um espírito para lutar.",
        "O chemătoare a mareelor care își apără aliații și cheamă un spirit la luptă.",
        "Заклинательница приливов, что укрывает союзников и призывает духа в бой.",
        "Закликачка припливів, що захищає союзників і кличе духа в бій."),
    "Unit_Hero_Tidewhisper_Desc": (
        "Tidewhisper slows foes with a cold spray, wards her allies against harm, throws enemies back with an undertow and calls a spirit of the deep that follows her into battle.",
        "Tidewhisper bremst Feinde mit kalter Gischt, schützt ihre Verbündeten vor Schaden, wirft Gegner mit einem Sog zurück und ruft einen Geist der Tiefe, der ihr in die Schlacht folgt.",
        "Tidewhisper frena a sus enemigos con una rociada fría, protege a sus aliados del daño, los repele con una resaca y llama a un espíritu de las profundidades que la sigue a la batalla.",
        "Tidewhisper ralentit ses ennemis d'un embrun glacé, protège ses alliés des coups, repousse les adversaires d'un ressac et appelle un esprit des profondeurs qui la suit au combat.",
        "Tidewhisper rallenta i nemici con uno spruzzo gelido, protegge gli alleati dai danni, respinge gli avversari con una risacca e chiama uno spirito degli abissi che la segue in battaglia.",
        "Tidewhisper spowalnia wrogów zimną bryzgą, osłania sojuszników przed ciosami, odrzuca przeciwników prądem wstecznym i wzywa ducha głębin, który podąża za nią do bitwy.",
        "Tidewhisper abranda os inimigos com um borrifo frio, protege os aliados do dano, repele os adversários com uma ressaca e chama um espírito das profundezas que a segue na batalha.",
        "Tidewhisper îi încetinește pe dușmani cu un val rece, își apără aliații de răni, respinge adversarii cu un curent și cheamă un spirit al adâncurilor care o urmează în luptă.",
        "Tidewhisper замедляет врагов холодными брызгами, защищает союзников от урона, отбрасывает противников отбойным течением и призывает духа глубин, что следует за ней в бой.",
        "Tidewhisper сповільнює ворогів холодними бризками, захищає союзників від шкоди, відкидає супротивників зворотною течією і кличе духа глибин, що йде за нею в бій."),
    "Unit_Hero_Emberlyn_Title": (
        "Spark of the Hearth",
        "Funke des Herdes",
        "Chispa del hogar",
        "Étincelle du foyer",
        "Scintilla del focolare",
        "Iskra ogniska",
        "Faísca da lareira",
        "Scânteia vetrei",
        "Искра очага",
        "Іскра вогнища"),
    "Unit_Hero_Emberlyn_AiName": (
        "Emberlyn (bot)",
        "Emberlyn (Bot)",
        "Emberlyn (bot)",
        "Emberlyn (bot)",
        "Emberlyn (bot)",
        "Emberlyn (bot)",
        "Emberlyn (bot)",
        "Emberlyn (bot)",
        "Emberlyn (бот)",
        "Emberlyn (бот)"),
    "Unit_Hero_Emberlyn_Short": (
        "A fire-thrower who scorches foes from afar and blinks away.",
        "Eine Feuerwerferin, die Feinde aus der Ferne versengt und davonhuscht.",
        "Una lanzafuegos que abrasa a sus enemigos desde lejos y se esfuma.",
        "Une lanceuse de feu qui brûle ses ennemis de loin et s'éclipse.",
        "Una lanciafiamme che brucia i nemici da lontano e sparisce.",
        "Miotaczka ognia, która z daleka przypala wrogów i znika.",
        "Uma lançadora de fogo que queima os inimigos de longe e se esfuma.",
        "O aruncătoare de foc care îi pârlește pe dușmani de departe și dispare.",
        "Метательница огня, что обжигает врагов издалека и исчезает.",
        "Метальниця вогню, що обпікає ворогів здалеку та зникає."),
    "Unit_Hero_Emberlyn_Desc": (
        "Emberlyn sets foes alight with a flare, scorches the ground where they stand after a breath, blinks out of reach and sets everything around her ablaze in an inferno that stuns.",
        "Emberlyn setzt Feinde mit einer Leuchtkugel in Brand, versengt nach einem Atemzug den Boden unter ihnen, huscht außer Reichweite und entfacht um sich ein betäubendes Inferno.",
        "Emberlyn prende a sus enemigos con una bengala, abrasa el suelo donde están tras un instante, se esfuma fuera de su alcance y lo incendia todo a su alrededor en un infierno que aturde.",
        "Emberlyn embrase ses ennemis d'une fusée, brûle le sol sous eux après un souffle, s'éclipse hors d'atteinte et enflamme tout autour d'elle dans un brasier étourdissant.",
        "Emberlyn incendia i nemici con un razzo, brucia il terreno dove si trovano dopo un istante, sparisce fuori portata e dà fuoco a tutto attorno a sé in un inferno che stordisce.",
        "Emberlyn podpala wrogów racą, po chwili przypala ziemię, na której stoją, znika poza zasięgiem i podpala wszystko wokół w ogłuszającym piekle.",
        "Emberlyn incendeia os inimigos com um sinal luminoso, queima o chão onde estão após um instante, esfuma-se para fora de alcance e incendeia tudo à sua volta num inferno que atordoa.",
        "Emberlyn își aprinde dușmanii cu o rachetă, pârlește pământul de sub ei după o clipă, dispare din calea lor și aprinde tot în jur într-un infern care amețește.",
        "Emberlyn поджигает врагов вспышкой, через миг опаляет землю под ними, ускользает из досягаемости и поджигает всё вокруг оглушающим пеклом.",
        "Emberlyn підпалює ворогів спалахом, за мить обпалює землю під ними, вислизає з досяжності й підпалює все довкола приголомшливим пеклом."),
    "Unit_Hero_Frostquill_Title": (
        "Archer of the White Wind",
        "Bogenschütze des weißen Windes",
        "Arquero del viento blanco",
        "Archer du vent blanc",
        "Arciere del vento bianco",
        "Łucznik białego wiatru",
        "Arqueiro do vento branco",
        "Arcașul vântului alb",
        "Лучник белого ветра",
        "Лучник білого вітру"),
    "Unit_Hero_Frostquill_AiName": (
        "Frostquill (bot)",
        "Frostquill (Bot)",
        "Frostquill (bot)",
        "Frostquill (bot)",
        "Frostquill (bot)",
        "Frostquill (bot)",
        "Frostquill (bot)",
        "Frostquill (bot)",
        "Frostquill (бот)",
        "Frostquill (бот)"),
    "Unit_Hero_Frostquill_Short": (
        "A steady archer who pins foes in ice and glides away.",
        "Ein ruhiger Schütze, der Feinde im Eis festhält und davongleitet.",
        "Un arquero sereno que clava a sus enemigos en el hielo y se aleja planeando.",
        "Un archer posé qui fige ses ennemis dans la glace et s'envole.",
        "Un arciere calmo che blocca i nemici nel ghiaccio e plana via.",
        "Spokojny łucznik, który więzi wrogów w lodzie i odlatuje.",
        "Um arqueiro calmo que prende os inimigos no gelo e plana para longe.",
        "Un arcaș calm care îi țintuiește pe dușmani în gheață și plutește departe.",
        "Спокойный лучник, что сковывает врагов льдом и улетает прочь.",
        "Спокійний лучник, що сковує ворогів кригою й відлітає геть."),
    "Unit_Hero_Frostquill_Desc": (
        "Frostquill pins foes in place with ice shards, coats himself in healing rime, glides over the fray and buries those around him in a blizzard.",
        "Frostquill hält Feinde mit Eissplittern fest, hüllt sich in heilenden Raureif, gleitet über das Getümmel und begräbt seine Umgebung in einem Schneesturm.",
        "Frostquill inmoviliza a sus enemigos con esquirlas de hielo, se cubre de escarcha que cura, planea sobre la refriega y sepulta a quienes lo rodean en una ventisca.",
        "Frostquill cloue ses ennemis sur place d'éclats de glace, se couvre d'un givre qui soigne, plane au-dessus de la mêlée et ensevelit ceux qui l'entourent dans un blizzard.",
        "Frostquill inchioda i nemici con schegge di ghiaccio, si ricopre di brina curativa, plana sopra la mischia e seppellisce chi gli sta attorno in una bufera.",
        "Frostquill przygważdża wrogów lodowymi odłamkami, okrywa się leczącym szronem, szybuje nad zgiełkiem i grzebie otoczenie w zamieci.",
        "Frostquill prende os inimigos com estilhaços de gelo, cobre-se de geada que cura, plana sobre a refrega e soterra quem o rodeia numa nevasca.",
        "Frostquill îi țintuiește pe dușmani cu așchii de gheață, se acoperă cu o chiciură care vindecă, plutește peste încăierare și îi îngroapă pe cei din jur într-un viscol.",
        "Frostquill пригвождает врагов ледяными осколками, покрывается целебным инеем, парит над схваткой и хоронит окружающих в метели.",
        "Frostquill пригвинчує ворогів крижаними уламками, вкривається цілющим інеєм, ширяє над сутичкою і ховає довколишніх у хуртовині."),
    "Unit_Pet_Tidewhisper_Spirit_Short": (
        "Called by Tidewhisper.",
        "Von Tidewhisper gerufen.",
        "Invocado por Tidewhisper.",
        "Appelé par Tidewhisper.",
        "Evocato da Tidewhisper.",
        "Wezwany przez Tidewhisper.",
        "Invocado por Tidewhisper.",
        "Chemat de Tidewhisper.",
        "Призван Tidewhisper.",
        "Покликаний Tidewhisper."),
    "Unit_Pet_Tidewhisper_Spirit_Desc": (
        "A spirit of the deep that follows Tidewhisper for a while and fights at her side.",
        "Ein Geist der Tiefe, der Tidewhisper eine Weile folgt und an ihrer Seite kämpft.",
        "Un espíritu abisal que sigue a Tidewhisper durante un tiempo y lucha a su lado.",
        "Un esprit des abysses qui suit Tidewhisper un moment et combat à ses côtés.",
        "Uno spirito abissale che segue Tidewhisper per un po' e combatte al suo fianco.",
        "Duch głębin, który przez chwilę podąża za Tidewhisper i walczy u jej boku.",
        "Um espírito abissal que segue Tidewhisper durante algum tempo e luta a seu lado.",
        "Un spirit al adâncului care o urmează pe Tidewhisper o vreme și luptă alături de ea.",
        "Дух глубин, что какое-то время следует за Tidewhisper и сражается рядом с ней.",
        "Дух глибин, що деякий час іде за Tidewhisper і б'ється поруч із нею."),
    "Unit_Pet_Tidewhisper_Spirit_Name": (
        "Deep Spirit",
        "Geist der Tiefe",
        "Espíritu abisal",
        "Esprit des abysses",
        "Spirito abissale",
        "Duch głębin",
        "Espírito abissal",
        "Spiritul adâncului",
        "Дух глубин",
        "Дух глибин"),
}


def portrait(threshold, icon):
    return (threshold, icon)


# The roles. Each gives the block's values; a unit's own entries below override them.
ROLES = {
    "hidden": {},
    "hero": dict(iconType="DynamicPortrait", iconSize=(24, 24), isSelectable=True, showInfoCard=True,
                 floatingTextYOffset=2.6, isVisibleOnMiniMap=True, healthBar="HeroPet", delayedBars=True,
                 selectionGroupId=0, toolColor="ff40c040"),
    "minion": dict(iconType="PixelBox", iconSize=(4, 4), isSelectable=True, showInfoCard=True,
                   floatingTextYOffset=1.8, isVisibleOnMiniMap=True, healthBar="MinionMedium", delayedBars=True,
                   selectionGroupId=2, link=("Units", "LaneMinions"), toolColor="ffc0c040"),
    "pet": dict(iconType="PixelBox", iconSize=(5, 5), isSelectable=True, showInfoCard=True,
                floatingTextYOffset=1.8, isVisibleOnMiniMap=True, healthBar="HeroPet", delayedBars=True,
                selectionGroupId=1, toolColor="ff40c0c0"),
    "structure": dict(iconType="Portrait", iconSize=(12, 12), isSelectable=True, showInfoCard=True,
                      floatingTextYOffset=5.0, isVisibleOnMiniMap=True, healthBar="Structure", delayedBars=True,
                      overlayHeight=1.5, overlayAlwaysVisible=True, link=("GameConcepts", "Structures"),
                      toolColor="ffc04040"),
    # A camp's creep is a minion the heroes fight, marked on the mini-map like the lane's.
    "creep": dict(iconType="PixelBox", iconSize=(4, 4), isSelectable=True, showInfoCard=True,
                  floatingTextYOffset=1.8, isVisibleOnMiniMap=True, healthBar="MinionMedium",
                  link=("Units", "Creeps"), toolColor="ffc08040"),
    # A creature the quests bring onto the map: the quest's own target, shown on the mini-map.
    "questCreep": dict(iconType="PixelBox", iconSize=(5, 5), isSelectable=True, showInfoCard=True,
                       floatingTextYOffset=1.8, isVisibleOnMiniMap=True, healthBar="MinionSmall",
                       link=("Quests", "QuestCreatures"), toolColor="ffc08040"),
    # A place the heroes stand by or bring things to: it cannot be hurt, so it shows no bar.
    "place": dict(iconType="Portrait", iconSize=(12, 12), isSelectable=True, showInfoCard=True,
                  floatingTextYOffset=3.0, isVisibleOnMiniMap=True, toolColor="ff8080ff"),
    "pickup": dict(showInfoCard=True, floatingTextYOffset=1.0, toolColor="ffffff80"),
}

# entity name: (role, own values). Names, descriptions and portraits follow from the name.
UNITS = {
    "Hero_Marrowind": ("hero", dict(selectionRadius=0.9, hero=dict(
        ratings=(2, 1, 3, 1), traits=("Melee", "Bruiser", "Tank", "Sustained", "Physical"),
        colors=("ff8090a0", "fff0e8d8", "ff303040"), viewports=((1.0, 0.0), (1.2, -0.2)), canHavePets=True,
        factions=("Underworld", "Horen")))),
    "Hero_Sedgeborn": ("hero", dict(selectionRadius=0.9, hero=dict(
        ratings=(1, 3, 1, 2), traits=("Ranged", "Mage", "Support", "Burst", "Magic"),
        colors=("ff80a090", "fff0f0d8", "ff304030"), viewports=((1.0, 0.0), (1.25, -0.25)), canHavePets=False,
        factions=("Forest",)))),
    "Minion_Fenguard": ("minion", dict(selectionRadius=0.75)),
    "Minion_Reedslinger": ("minion", dict(selectionRadius=0.7, healthBar="MinionSmall")),
    "Minion_Mirebreaker": ("minion", dict(selectionRadius=1.05, iconSize=(6, 6), healthBar="MinionLarge",
                                          floatingTextYOffset=2.4)),
    "Tower_Highmoor": ("structure", dict(selectionRadius=2.0, portraitsByHealth=True)),
    "Inhibitor_Highmoor": ("structure", dict(selectionRadius=2.5, portraitsByHealth=True)),
    "Keep_Highmoor": ("structure", dict(selectionRadius=4.5, iconSize=(16, 16), floatingTextYOffset=7.0,
                                        portraitsByHealth=True)),
    "ShopKeeper_Highmoor": ("place", dict(selectionRadius=1.5, iconSize=(14, 14), floatingTextYOffset=2.4)),
    "Agent_Buff": ("hidden", {}),
    "Agent_WorldAbility": ("hidden", {}),
    "Gate_Highmoor": ("place", dict(isSelectable=False, isVisibleOnMiniMap=False, showInfoCard=False,
                                    iconType=None, iconSize=(0, 0))),
    "Pickup_RelicShard": ("pickup", dict(itemName="Item_RelicShard_Name")),
    "Shrine_Highmoor": ("place", dict(selectionRadius=2.0)),
    "Wave_Fen": ("hidden", {}),
    "Wave_FenSiege": ("hidden", {}),
    "Wave_Dynamic": ("hidden", {}),
    "Barracks_Highmoor": ("hidden", {}),
    "Projectile_Sedgeborn_Seed": ("hidden", {}),
    "Pet_Marrowind_Thrall": ("pet", dict(selectionRadius=0.75)),
    "Creep_Bogwolf": ("creep", dict(selectionRadius=0.75)),
    "CreepCamp_Bogwolf": ("hidden", {}),
    "CreepCamp_BogwolfPack": ("hidden", {}),
    # The camps are marked on the mini-map where their creeps gather.
    "CreepCampSpawner_Bogwolf": ("place", dict(isSelectable=False, iconSize=(10, 10), link=("Units", "Creeps"))),
    "Sanctuary_Highmoor": ("place", dict(isSelectable=False, iconSize=(14, 14))),
    "Troll_Bridge": ("questCreep", dict(selectionRadius=1.35, iconType="Portrait", iconSize=(14, 14),
                                        healthBar="MinionLarge", floatingTextYOffset=3.2)),
    "Pickup_TrollTreasure": ("pickup", dict(itemName="Item_TrollTreasure_Name", isVisibleOnMiniMap=True,
                                            iconType="PixelBox", iconSize=(4, 4))),
    "Merchant_TrollBridge": ("place", dict(selectionRadius=2.0)),
    "CapturePoint_Necromancer": ("place", dict(selectionRadius=1.6)),
    "Pickup_VIP": ("pickup", dict(itemName="Item_VIP_Name", isVisibleOnMiniMap=True, iconType="PixelBox",
                                  iconSize=(4, 4))),
    "Checkpoint_VIPEscort": ("place", dict(selectionRadius=2.0)),
    "Escort_Seraph": ("questCreep", dict(selectionRadius=0.75, iconType="Portrait", iconSize=(10, 10),
                                         healthBar="MinionMedium", floatingTextYOffset=2.2)),
    "Pickup_HeavenBeacon": ("pickup", dict(itemName="Item_HeavenBeacon_Name", isVisibleOnMiniMap=True,
                                           iconType="PixelBox", iconSize=(4, 4))),
    "Valkryn_Hill": ("place", dict(selectionRadius=1.6)),
    "StoneEye_Hill": ("place", dict(selectionRadius=0.9, iconSize=(8, 8))),
    "Dragon_Lair": ("questCreep", dict(selectionRadius=2.2, iconType="Portrait", iconSize=(18, 18),
                                       healthBar="MinionLarge", floatingTextYOffset=4.5)),
    "Veric_Plague": ("questCreep", dict(selectionRadius=0.9)),
    "Pet_DragonHunter": ("pet", dict(selectionRadius=0.75)),
    "Pickup_VericPelt": ("pickup", dict(itemName="Item_VericPelt_Name")),
    "Creep_WoodImp": ("creep", dict(selectionRadius=0.75)),
    "CreepCamp_WoodImp": ("hidden", {}),
    "CreepCampSpawner_WoodImp": ("place", dict(isSelectable=False, iconSize=(10, 10), link=("Units", "Creeps"))),
    "Siege_Golem": ("minion", dict(selectionRadius=1.05, iconSize=(6, 6), healthBar="MinionLarge",
                                   floatingTextYOffset=2.4)),
    "Pickup_SiegeKit": ("pickup", dict(itemName="Item_SiegeKit_Name", isVisibleOnMiniMap=True, iconType="PixelBox",
                                       iconSize=(4, 4))),
    "CapturePoint_FaeWell": ("place", dict(selectionRadius=1.6)),
    "Ghost_HauntedMinion": ("questCreep", dict(selectionRadius=0.9)),
    "Critter_GryphonHare": ("questCreep", dict(selectionRadius=0.9, iconSize=(3, 3))),
    "Critter_GryphonGoat": ("questCreep", dict(selectionRadius=0.9, iconSize=(3, 3))),
    "Pickup_GryphonFood": ("pickup", dict(itemName="Item_GryphonFood_Name")),
    "Gryphon_Young": ("place", dict(selectionRadius=1.6)),
    "Gryphon_Grown": ("place", dict(selectionRadius=1.6)),
    "Gryphon_Reward": ("minion", dict(selectionRadius=1.05, iconSize=(6, 6), healthBar="MinionLarge",
                                      floatingTextYOffset=2.6)),
    "Barracks_LastHitChallenge": ("hidden", {}),
    # The heroes who joined the first two, their projectiles and their pet.
    "Hero_Cragmaw": ("hero", dict(selectionRadius=0.9, hero=dict(
        ratings=(2, 1, 3, 1), traits=("Melee", "Tank", "Bruiser", "Sustained", "Physical"),
        colors=("ff908070", "fff0e0c8", "ff403020"), viewports=((1.0, 0.0), (1.2, -0.2)), canHavePets=False,
        factions=("Desert", "Centaur")))),
    "Hero_Thistlehorn": ("hero", dict(selectionRadius=0.9, hero=dict(
        ratings=(3, 1, 2, 2), traits=("Melee", "Bruiser", "Assassin", "Burst", "Physical"),
        colors=("ff80a070", "fff0f0d0", "ff304028"), viewports=((1.0, 0.0), (1.2, -0.2)), canHavePets=False,
        factions=("Forest",)))),
    "Hero_Ashwarden": ("hero", dict(selectionRadius=0.9, hero=dict(
        ratings=(1, 2, 3, 2), traits=("Melee", "Support", "Tank", "Sustained", "Magic"),
        colors=("ffa08060", "fff8e0c0", "ff402818"), viewports=((1.0, 0.0), (1.2, -0.2)), canHavePets=False,
        factions=("Imperial", "Dominion")))),
    "Hero_Duskfang": ("hero", dict(selectionRadius=0.9, hero=dict(
        ratings=(3, 1, 1, 3), traits=("Melee", "Assassin", "Jungler", "Burst", "Physical"),
        colors=("ff605880", "ffd8d0f0", "ff201830"), viewports=((1.0, 0.0), (1.2, -0.2)), canHavePets=False,
        factions=("Shadow",)))),
    "Hero_Gloamreed": ("hero", dict(selectionRadius=0.9, hero=dict(
        ratings=(1, 3, 1, 2), traits=("Ranged", "Mage", "Burst", "Magic", "Hybrid"),
        colors=("ff708890", "ffe0f0f0", "ff283840"), viewports=((1.0, 0.0), (1.25, -0.25)), canHavePets=False,
        factions=("Underworld", "Abomination")))),
    "Hero_Tidewhisper": ("hero", dict(selectionRadius=0.9, hero=dict(
        ratings=(1, 2, 2, 2), traits=("Ranged", "Support", "Mage", "Sustained", "Magic"),
        colors=("ff6080a8", "ffd8e8ff", "ff182840"), viewports=((1.0, 0.0), (1.25, -0.25)), canHavePets=True,
        factions=("GoldSquall",)))),
    "Hero_Emberlyn": ("hero", dict(selectionRadius=0.9, hero=dict(
        ratings=(2, 3, 1, 2), traits=("Ranged", "Mage", "Carry", "Burst", "Hybrid"),
        colors=("ffb07050", "fffff0d8", "ff482010"), viewports=((1.0, 0.0), (1.25, -0.25)), canHavePets=False,
        factions=("Fireboar",)))),
    "Hero_Frostquill": ("hero", dict(selectionRadius=0.9, hero=dict(
        ratings=(2, 2, 2, 1), traits=("Ranged", "Carry", "Hybrid", "Sustained", "Physical"),
        colors=("ff90a8c0", "fff0f8ff", "ff304058"), viewports=((1.0, 0.0), (1.25, -0.25)), canHavePets=False,
        factions=("Horen", "Imperial")))),
    "Projectile_Gloamreed_Hex": ("hidden", {}),
    "Projectile_Tidewhisper_Undertow": ("hidden", {}),
    "Pet_Tidewhisper_Spirit": ("pet", dict(selectionRadius=0.75)),
}


def text_id(name, suffix):
    """The id of a unit's text: Unit_<entity name>_<suffix>, or None when the table has none."""
    key = "Unit_%s_%s" % (name, suffix)
    return key if key in TEXTS else None


def number(value):
    return repr(float(value))


def portrait_lines(indent, count_label, portraits):
    lines = ["%s%s %d" % (indent, count_label, len(portraits))]
    for threshold, icon in portraits:
        lines += ["%sportrait" % indent,
                  "%s\tmaxHealthPercentageThreshold %s" % (indent, number(threshold)),
                  "%s\tisAnimated false" % indent,
                  '%s\ticon "%s"' % (indent, icon)]
    return lines


def mini_map_lines(name, role, values):
    indent = "\t\t\t"
    icon_type = values.get("iconType")
    size = values.get("iconSize", (0, 0))
    lines = ["\t\tminiMap", '%siconType "%s"' % (indent, icon_type or ""), "%siconSize %d, %d" % (indent, *size)]
    if icon_type not in ("Portrait", "DynamicPortrait"):
        return lines
    short = name.split("_")[1] if role == "hero" else name
    icon = "MiniMap_%s" % short
    if values.get("portraitsByHealth"):
        own = [portrait(1.0, icon), portrait(0.5, icon + "_Damaged")]
        enemy = [portrait(1.0, icon + "_Enemy"), portrait(0.5, icon + "_Enemy_Damaged")]
    else:
        own = [portrait(1.0, icon)]
        enemy = [portrait(1.0, icon + "_Enemy")] if role in ("hero", "questCreep") else []
    lines += portrait_lines(indent, "portraitCount", own)
    lines.append("%shasEnemyPortraits %s" % (indent, "true" if enemy else "false"))
    if enemy:
        lines += portrait_lines(indent, "enemyPortraitCount", enemy)
    own_player = role == "hero"
    lines.append("%shasActivePlayerPortait %s" % (indent, "true" if own_player else "false"))
    if own_player:
        lines.append('%sactivePlayerPortrait "%s_Own"' % (indent, icon))
    if icon_type == "DynamicPortrait":
        lines.append('%sdeadPortrait "%s_Dead"' % (indent, icon))
    return lines


def hero_screen_lines(name, hero):
    indent = "\t\t\t"
    if hero is None:
        return ["\t\theroScreen", "%sisValid false" % indent]
    short = name.split("_")[1]
    lines = ["\t\theroScreen", "%sisValid true" % indent,
             '%stitle "Unit_Hero_%s_Title"' % (indent, short),
             '%saiName "Unit_Hero_%s_AiName"' % (indent, short),
             '%ssummaryIcon "HeroSummary_%s"' % (indent, short),
             '%spickerIcon "HeroPicker_%s"' % (indent, short)]
    for rating, value in zip(("AttackPower", "SpecialPower", "Defense", "Difficulty"), hero["ratings"]):
        lines.append("%s%sRating %d" % (indent, rating, value))
    lines.append("%ssearchTraitCount %d" % (indent, len(hero["traits"])))
    lines += ['%strait "%s"' % (indent, trait) for trait in hero["traits"]]
    for label, color in zip(("ambientLightColor", "diffuseLightColor", "shadowColor"), hero["colors"]):
        lines.append("%s%s %s" % (indent, label, color))
    for viewport, (scale, offset) in zip(("AvatarLobby", "HeroSummaryDialog"), hero["viewports"]):
        lines += ["%s%s-Data" % (indent, viewport),
                  "%s\tmeshScale %s" % (indent, number(scale)),
                  "%s\tyOffset %s" % (indent, number(offset)),
                  '%s\tbackdrop "HeroBackdrop_%s"' % (indent, viewport)]
    lines.append("%scanHavePets %s" % (indent, "true" if hero["canHavePets"] else "false"))
    lines.append("%sfactionTypeCount %d" % (indent, len(hero["factions"])))
    lines += ['%sfactionType "%s"' % (indent, faction) for faction in hero["factions"]]
    return lines


def ui_lines(name):
    role, own = UNITS[name]
    values = dict(ROLES[role])
    values.update(own)
    if role == "hero":
        unit_name = "Good_Hero_%s_Name" % name.split("_")[1]
        link = ("Heroes", name.split("_")[1])
    else:
        unit_name = values.get("itemName", text_id(name, "Name"))
        link = values.get("link")
    short_id, desc_id = text_id(name, "Short"), text_id(name, "Desc")
    lines = ["\tui"]
    lines += mini_map_lines(name, role, values)
    lines += ["\t\tisSelectable %s" % ("true" if values.get("isSelectable") else "false"),
              "\t\tselectionRadius %s" % number(values.get("selectionRadius", 0.0) if values.get("isSelectable")
                                                 else 0.0),
              "\t\tshowInfoCardOnMainViewHover %s" % ("true" if values.get("showInfoCard") else "false")]
    lines += hero_screen_lines(name, values.get("hero"))
    lines.append("\t\trudizozovu")
    if link:
        lines += ["\t\t\tisLinkedToTopic true", '\t\t\tcategory "%s"' % link[0], '\t\t\ttopic "%s"' % link[1]]
    else:
        lines.append("\t\t\tisLinkedToTopic false")
    lines += ["\t\ttoolColorForBoundingBox %s" % values.get("toolColor", "ffffffff"),
              "\t\tmainViewOverlayHeightScalar %s" % number(values.get("overlayHeight", 1.0)),
              "\t\tmainViewOverlayDepthScalar %s" % number(values.get("overlayDepth", 1.0)),
              "\t\tmainViewOverlayAlwaysVisible %s" % ("true" if values.get("overlayAlwaysVisible") else "false"),
              "\t\thasLowPickPriority %s" % ("true" if values.get("lowPickPriority") else "false"),
              "\t\tfloatingTextYOffset %s" % number(values.get("floatingTextYOffset", 0.0)),
              "\t\tisVisibleOnMiniMap %s" % ("true" if values.get("isVisibleOnMiniMap") else "false"),
              '\t\tmainViewHealthBarType "%s"' % values.get("healthBar", ""),
              "\t\thasDelayedBarPercentages %s" % ("true" if values.get("delayedBars") else "false"),
              "\t\tselectionGroupId %d" % values.get("selectionGroupId", -1),
              '\t\tname "%s"' % (unit_name or ""),
              '\t\tdescription "%s"' % (desc_id or ""),
              '\t\tshortDescription "%s"' % (short_id or "")]
    return lines


def rewrite_unit_blocks(path, label, after, block_lines):
    """Drops each unit's block "\t<label>" and writes block_lines(unit name) after its block
    "\t<after>" instead; answers the units whose block was written, in file order."""
    with open(path, "rb") as file:
        text = file.read().decode("utf-8")
    lines = text.split("\r\n")
    out = []
    name = None
    written = []
    i = 0
    while i < len(lines):
        line = lines[i]
        match = re.match(r'entityName "(.*)"$', line)
        if match:
            name = match.group(1)
        if line == "\t" + label:
            # An earlier block: dropped, and written anew after the other one.
            i += 1
            while i < len(lines) and lines[i].startswith("\t\t"):
                i += 1
            continue
        out.append(line)
        i += 1
        if line == "\t" + after:
            while i < len(lines) and lines[i].startswith("\t\t"):
                out.append(lines[i])
                i += 1
            out += block_lines(name)
            written.append(name)
    with open(path, "wb") as file:
        file.write("\r\n".join(out).encode("utf-8"))
    return written


def write_units(path):
    def checked_ui_lines(name):
        if name not in UNITS:
            sys.exit("%s: no interface values for %s" % (path, name))
        return ui_lines(name)

    missing = set(UNITS) - set(rewrite_unit_blocks(path, "ui", "attack", checked_ui_lines))
    if missing:
        sys.exit("%s: no such units: %s" % (path, ", ".join(sorted(missing))))


def write_strings(path, texts):
    """Replaces or appends each id's value and counts the entries anew."""
    with open(path, "rb") as file:
        text = file.read().decode("utf-8")
    lines = text.split("\r\n")
    values = {}
    order = []
    for i, line in enumerate(lines):
        match = re.match(r'\tid "(.*)"$', line)
        if match:
            order.append(match.group(1))
            values[match.group(1)] = i + 1
    for string_id, value in texts.items():
        entry = '\tvalue "%s"' % value
        if string_id in values:
            lines[values[string_id]] = entry
        else:
            end = len(lines) - 1 if lines[-1] == "" else len(lines)
            lines[end:end] = ["string", '\tid "%s"' % string_id, entry]
            order.append(string_id)
    count = sum(1 for line in lines if line == "string")
    lines = [re.sub(r"^stringCount \d+$", "stringCount %d" % count, line) for line in lines]
    with open(path, "wb") as file:
        file.write("\r\n".join(lines).encode("utf-8"))


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "Data"
    for values in TEXTS.values():
        assert len(values) == len(LANGUAGES), values[0]
        assert all('"' not in value for value in values), values[0]
    write_units(os.path.join(data, "Entity", "Units.entity"))
    for index, language in enumerate(LANGUAGES):
        write_strings(os.path.join(data, "String", language + ".string"),
                      {string_id: values[index] for string_id, values in TEXTS.items()})


if __name__ == "__main__":
    main()
