<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>O programe</translation>
    </message>
    <message>
        <source>Rotational Hyperboloid %1</source>
        <translation>Rotačný hyperboloid %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence: you may use, copy, change and share it, also with your students.</source>
        <translation>Slobodný softvér pod licenciou MIT: môžete ho používať, kopírovať, upravovať a zdieľať, aj so svojimi žiakmi.</translation>
    </message>
    <message>
        <source>Source code: %1</source>
        <translation>Zdrojový kód: %1</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Jazyky: %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Ďalšie informácie vypíše „%1 --help“.</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>chýba hodnota za „%1“</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>neočakávaná hodnota za „%1“</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Vypíše tohto pomocníka a skončí.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Vypíše verziu a skončí.</translation>
    </message>
    <message>
        <source>link</source>
        <translation>odkaz</translation>
    </message>
    <message>
        <source>Open the view that a link describes.</source>
        <translation>Otvorí pohľad, ktorý opisuje odkaz.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>jazyk</translation>
    </message>
    <message>
        <source>Show the program in this language.</source>
        <translation>Zobrazí program v tomto jazyku.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Použitie: %1 [voľby]</translation>
    </message>
    <message>
        <source>Shows how a rotational hyperboloid arises as the surface swept by a
straight line segment turning about a coordinate axis.</source>
        <translation>Ukazuje, ako vzniká rotačný hyperboloid ako plocha, ktorú opisuje úsečka
otáčajúca sa okolo súradnicovej osi.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Voľby:</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Jazyky: %1.</translation>
    </message>
    <message>
        <source>A link, as &quot;Copy link&quot; in the picture&apos;s menu writes it, fills the panel&apos;s
fields and presses Setting (and Start where it says &quot;start&quot;), for example:</source>
        <translation>Odkaz v tvare, v akom ho zapisuje „Kopírovať odkaz“ v ponuke obrázka, vyplní
polia panela a stlačí Použiť (a Štart, ak obsahuje „start“), napríklad:</translation>
    </message>
    <message>
        <source>Qt&apos;s common options, such as -platform NAME, -display DISPLAY and -style STYLE,
are passed on to Qt, also with two dashes and as --platform=NAME; the manual
page %1(1) lists them.</source>
        <translation>Bežné voľby Qt, ako -platform NAME, -display DISPLAY a -style STYLE, sa
odovzdávajú Qt, aj s dvoma pomlčkami a v tvare --platform=NAME; uvádza ich
manuálová stránka %1(1).</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;; the languages are: %2</source>
        <translation>preklad do „%1“ nie je k dispozícii; jazyky sú: %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>neznáma voľba „%1“</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>neočakávaný argument „%1“</translation>
    </message>
    <message>
        <source>In the picture window, drag the picture to turn the view, and zoom with
the wheel or by pinching; a right click opens the picture&apos;s menu. Keys:</source>
        <translation>V okne obrázka ťahaním obrázka otáčate pohľad a kolieskom myši alebo stiahnutím
prstov približujete a odďaľujete; pravé tlačidlo otvorí ponuku obrázka.
Klávesy:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control panel</source>
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Štart</translation>
    </message>
    <message>
        <source>A =</source>
        <translation>A =</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Úsečka</translation>
    </message>
    <message>
        <source>B =</source>
        <translation>B =</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pohľad</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Mierka</translation>
    </message>
    <message>
        <source>x =</source>
        <translation>x =</translation>
    </message>
    <message>
        <source>y =</source>
        <translation>y =</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Rot. round x</source>
        <translation>Rotácia okolo x</translation>
    </message>
    <message>
        <source>Rot round y</source>
        <translation>Rotácia okolo y</translation>
    </message>
    <message>
        <source>Rot round z</source>
        <translation>Rotácia okolo z</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Horiz. angle</source>
        <translation>Vodor. uhol</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Výškový uhol</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rýchlosť</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
</context>
<context>
    <name>ControlPanelAccessible</name>
    <message>
        <source>Control panel</source>
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>The segment&apos;s end points, the viewing angles, the world window, the axis of rotation and the speed</source>
        <translation>Krajné body úsečky, uhly pohľadu, výrez roviny, os rotácie a rýchlosť</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Štart</translation>
    </message>
    <message>
        <source>Turns the segment once about the chosen axis in 80 steps, drawing every position over the picture</source>
        <translation>Otočí úsečku raz okolo zvolenej osi v 80 krokoch a každú polohu nakreslí do obrázka</translation>
    </message>
    <message>
        <source>A, x coordinate</source>
        <translation>A, súradnica x</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s first end point</source>
        <translation>Súradnica x prvého krajného bodu úsečky</translation>
    </message>
    <message>
        <source>A, y coordinate</source>
        <translation>A, súradnica y</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s first end point</source>
        <translation>Súradnica y prvého krajného bodu úsečky</translation>
    </message>
    <message>
        <source>Point A</source>
        <translation>Bod A</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of A</source>
        <translation>Tri polia vpravo obsahujú x, y a z bodu A</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Úsečka</translation>
    </message>
    <message>
        <source>Heading of the segment&apos;s two end points</source>
        <translation>Nadpis oboch krajných bodov úsečky</translation>
    </message>
    <message>
        <source>A, z coordinate</source>
        <translation>A, súradnica z</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s first end point</source>
        <translation>Súradnica z prvého krajného bodu úsečky</translation>
    </message>
    <message>
        <source>B, x coordinate</source>
        <translation>B, súradnica x</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s second end point</source>
        <translation>Súradnica x druhého krajného bodu úsečky</translation>
    </message>
    <message>
        <source>B, y coordinate</source>
        <translation>B, súradnica y</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s second end point</source>
        <translation>Súradnica y druhého krajného bodu úsečky</translation>
    </message>
    <message>
        <source>B, z coordinate</source>
        <translation>B, súradnica z</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s second end point</source>
        <translation>Súradnica z druhého krajného bodu úsečky</translation>
    </message>
    <message>
        <source>Point B</source>
        <translation>Bod B</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of B</source>
        <translation>Tri polia vpravo obsahujú x, y a z bodu B</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pohľad</translation>
    </message>
    <message>
        <source>Heading of the two viewing angles</source>
        <translation>Nadpis oboch uhlov pohľadu</translation>
    </message>
    <message>
        <source>Horizontal viewing angle, degrees</source>
        <translation>Vodorovný uhol pohľadu v stupňoch</translation>
    </message>
    <message>
        <source>Direction of view, turned from the x axis towards the y axis</source>
        <translation>Smer pohľadu, otočený od osi x k osi y</translation>
    </message>
    <message>
        <source>Vertical viewing angle, degrees</source>
        <translation>Výškový uhol pohľadu v stupňoch</translation>
    </message>
    <message>
        <source>Height of the view above the x y plane</source>
        <translation>Odchýlka smeru pohľadu od roviny xy</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Mierka</translation>
    </message>
    <message>
        <source>Heading of the bounds of the world window</source>
        <translation>Nadpis hraníc výrezu roviny</translation>
    </message>
    <message>
        <source>x bounds</source>
        <translation>Hranice x</translation>
    </message>
    <message>
        <source>The two fields to the right hold the x bounds</source>
        <translation>Dve polia vpravo obsahujú hranice x</translation>
    </message>
    <message>
        <source>y bounds</source>
        <translation>Hranice y</translation>
    </message>
    <message>
        <source>The two fields to the right hold the y bounds</source>
        <translation>Dve polia vpravo obsahujú hranice y</translation>
    </message>
    <message>
        <source>Lower x bound</source>
        <translation>Dolná hranica x</translation>
    </message>
    <message>
        <source>x at the left edge of the picture</source>
        <translation>x pri ľavom okraji obrázka</translation>
    </message>
    <message>
        <source>Upper x bound</source>
        <translation>Horná hranica x</translation>
    </message>
    <message>
        <source>x at the right edge of the picture</source>
        <translation>x pri pravom okraji obrázka</translation>
    </message>
    <message>
        <source>Lower y bound</source>
        <translation>Dolná hranica y</translation>
    </message>
    <message>
        <source>y at the bottom edge of the picture</source>
        <translation>y pri dolnom okraji obrázka</translation>
    </message>
    <message>
        <source>Upper y bound, computed</source>
        <translation>Horná hranica y, vypočítaná</translation>
    </message>
    <message>
        <source>y at the top edge of the picture; not editable, it follows from the other bounds and the picture&apos;s shape when you leave one of them</source>
        <translation>y pri hornom okraji obrázka; nedá sa upraviť, vyplýva z ostatných hraníc a tvaru obrázka, keď opustíte niektoré z ich polí</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Ukončí program</translation>
    </message>
    <message>
        <source>Rotate about the x axis</source>
        <translation>Rotácia okolo osi x</translation>
    </message>
    <message>
        <source>Start turns the segment about x</source>
        <translation>Štart otáča úsečku okolo x</translation>
    </message>
    <message>
        <source>Rotate about the y axis</source>
        <translation>Rotácia okolo osi y</translation>
    </message>
    <message>
        <source>Start turns the segment about y</source>
        <translation>Štart otáča úsečku okolo y</translation>
    </message>
    <message>
        <source>Rotate about the z axis</source>
        <translation>Rotácia okolo osi z</translation>
    </message>
    <message>
        <source>Start turns the segment about z</source>
        <translation>Štart otáča úsečku okolo z</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Reads the fields, clears the picture and draws the axes and the segment</source>
        <translation>Prečíta polia, vymaže obrázok a nakreslí osi a úsečku</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>Vodorovný uhol</translation>
    </message>
    <message>
        <source>Label of the horizontal viewing angle</source>
        <translation>Popis vodorovného uhla pohľadu</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Výškový uhol</translation>
    </message>
    <message>
        <source>Label of the vertical viewing angle</source>
        <translation>Popis výškového uhla pohľadu</translation>
    </message>
    <message>
        <source>Speed, 1 fastest, 10 slowest</source>
        <translation>Rýchlosť, 1 najrýchlejšie, 10 najpomalšie</translation>
    </message>
    <message>
        <source>Time between two steps of the turn: the position times 20 milliseconds</source>
        <translation>Čas medzi dvoma krokmi otáčania: poloha krát 20 milisekúnd</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rýchlosť</translation>
    </message>
    <message>
        <source>Heading of the speed bar</source>
        <translation>Nadpis posuvníka rýchlosti</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Najrýchlejšie</translation>
    </message>
    <message>
        <source>The top end of the speed bar</source>
        <translation>Horný koniec posuvníka rýchlosti</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Najpomalšie</translation>
    </message>
    <message>
        <source>The bottom end of the speed bar</source>
        <translation>Dolný koniec posuvníka rýchlosti</translation>
    </message>
</context>
<context>
    <name>DecimalHint</name>
    <message>
        <source>The decimal mark is the point: 1.5, not 1,5</source>
        <translation>Desatinný oddeľovač je bodka: 1.5, nie 1,5</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Delenie nulou v pohyblivej rádovej čiarke.</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Neplatná operácia v pohyblivej rádovej čiarke.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Pretečenie v pohyblivej rádovej čiarke.</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>Keys in the picture</source>
        <translation>Klávesy v obrázku</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Rotational Hyperboloid: a short guide</source>
        <translation>Rotačný hyperboloid: stručný návod</translation>
    </message>
    <message>
        <source>What you see</source>
        <translation>Čo vidíte</translation>
    </message>
    <message>
        <source>A straight segment AB turns about a coordinate axis. The program draws each of its positions over the last, and the family of lines traces the surface it sweeps: a hyperboloid of one sheet where AB and the axis are skew, a cone or a cylinder in special cases.</source>
        <translation>Úsečka AB sa otáča okolo súradnicovej osi. Program kreslí každú jej polohu cez predchádzajúcu a sústava úsečiek vykresľuje plochu, ktorú úsečka opisuje: jednodielny hyperboloid, ak sú AB a os mimobežné, v osobitných prípadoch kužeľ alebo valec.</translation>
    </message>
    <message>
        <source>Setting and Start</source>
        <translation>Použiť a Štart</translation>
    </message>
    <message>
        <source>Setting reads the fields, clears the picture and draws the axes in blue and the segment AB in red. Start turns the segment about the chosen axis in 80 steps of 4.5 degrees. Start during a run begins a second run inside the first. Exit ends the program.</source>
        <translation>Tlačidlo Použiť prečíta polia, vymaže obrázok a nakreslí osi namodro a úsečku AB načerveno. Štart otočí úsečku okolo zvolenej osi v 80 krokoch po 4,5 stupňa. Ak stlačíte Štart počas otáčania, vnútri prvého otáčania sa začne druhé. Koniec ukončí program.</translation>
    </message>
    <message>
        <source>The fields</source>
        <translation>Polia</translation>
    </message>
    <message>
        <source>A and B are the end points of the segment (x, y, z). The horizontal angle turns the view from the x axis towards y, the vertical angle raises it above the xy plane, both in degrees. Under Scale, x gives the left and right edges of the picture and y its bottom edge; the upper y bound is computed when you leave one of these fields, so that the picture is not distorted. Write numbers with a point: 1.5, not 1,5. A segment with an end outside the picture is not drawn; a value that cannot work, such as two equal x bounds, opens an error box.</source>
        <translation>A a B sú krajné body úsečky (x, y, z). Vodorovný uhol otáča pohľad od osi x k osi y, výškový uhol ho dvíha nad rovinu xy, oba v stupňoch. V časti Mierka udáva x ľavý a pravý okraj obrázka a y jeho dolný okraj; horná hranica y sa vypočíta, keď opustíte niektoré z týchto polí, aby obrázok nebol skreslený. Čísla píšte s desatinnou bodkou: 1.5, nie 1,5. Úsečka, ktorej krajný bod leží mimo obrázka, sa nenakreslí; hodnota, s ktorou sa nedá pracovať, napríklad dve rovnaké hranice x, otvorí okno s chybovým hlásením.</translation>
    </message>
    <message>
        <source>Axis and speed</source>
        <translation>Os a rýchlosť</translation>
    </message>
    <message>
        <source>The three round buttons choose the axis that Start turns about. The speed bar sets the pace: at the top 20 milliseconds a step, at the bottom 200.</source>
        <translation>Tri okrúhle prepínače volia os, okolo ktorej Štart otáča. Posuvník rýchlosti určuje tempo: hore 20 milisekúnd na krok, dole 200.</translation>
    </message>
    <message>
        <source>Looking around</source>
        <translation>Rozhliadanie</translation>
    </message>
    <message>
        <source>Drag the picture to turn the view, or use the arrow keys. The wheel, a pinch of two fingers, + and - zoom. The angle and window fields follow, and every line drawn so far stays in the picture. Reset view (Home) goes back to the view of the last Setting.</source>
        <translation>Pohľad otáčate ťahaním obrázka alebo šípkami. Koliesko myši, stiahnutie či roztiahnutie dvoch prstov, + a - približujú a odďaľujú. Polia uhlov a výrezu sa tomu prispôsobia a každá doteraz nakreslená čiara v obrázku zostane. Obnoviť pohľad (Home) sa vráti k pohľadu posledného „Použiť“.</translation>
    </message>
    <message>
        <source>Copying, saving and sharing</source>
        <translation>Kopírovanie, ukladanie a zdieľanie</translation>
    </message>
    <message>
        <source>On the desktop, a right click on the picture opens its menu: copy the picture, save it (PNG or SVG) or print it, copy a link, the Surface window, full screen. In the web edition the buttons under Copy link save, copy, share and print the picture. A link holds the panel&apos;s fields and the runs made since the last Setting: opened in a browser, or given to the desktop program with --view, it fills them in, presses Setting and makes the runs again.</source>
        <translation>V desktopovej verzii otvorí kliknutie pravým tlačidlom na obrázok jeho ponuku: skopírovať obrázok, uložiť ho (PNG alebo SVG) alebo vytlačiť, skopírovať odkaz, okno Plocha, celá obrazovka. Vo webovej verzii slúžia tlačidlá pod Kopírovať odkaz na uloženie, skopírovanie, zdieľanie a vytlačenie obrázka. Odkaz obsahuje polia panela a otáčania vykonané od posledného „Použiť“: otvorený v prehliadači alebo odovzdaný desktopovému programu pomocou --view ich vyplní, stlačí Použiť a otáčania zopakuje.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Turn the view; with Shift, by a smaller step.</source>
        <translation>Otáča pohľad; so Shiftom po menších krokoch.</translation>
    </message>
    <message>
        <source>Zoom in and out about the picture&apos;s middle.</source>
        <translation>Približuje a odďaľuje okolo stredu obrázka.</translation>
    </message>
    <message>
        <source>Zoom in and out, also while the picture lacks the focus.</source>
        <translation>Približuje a odďaľuje, aj keď obrázok nemá fokus.</translation>
    </message>
    <message>
        <source>Reset view: back to the view of the last Setting.</source>
        <translation>Obnoviť pohľad: návrat k pohľadu posledného „Použiť“.</translation>
    </message>
    <message>
        <source>Full screen, and back.</source>
        <translation>Celá obrazovka a späť.</translation>
    </message>
    <message>
        <source>Leave full screen.</source>
        <translation>Ukončí režim celej obrazovky.</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard.</source>
        <translation>Skopíruje obrázok do schránky.</translation>
    </message>
    <message>
        <source>Save the picture as a file.</source>
        <translation>Uloží obrázok do súboru.</translation>
    </message>
    <message>
        <source>Show the control panel again.</source>
        <translation>Znova zobrazí ovládací panel.</translation>
    </message>
    <message>
        <source>Open the Surface window.</source>
        <translation>Otvorí okno Plocha.</translation>
    </message>
    <message>
        <source>Open the picture&apos;s menu.</source>
        <translation>Otvorí ponuku obrázka.</translation>
    </message>
    <message>
        <source>Open the guide.</source>
        <translation>Otvorí návod.</translation>
    </message>
    <message>
        <source>Print the picture.</source>
        <translation>Vytlačí obrázok.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it: Deutsch, français, polski.</extracomment>
        <translation>slovenčina</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Rotačný hyperboloid</translation>
    </message>
    <message>
        <source>Surface of Revolution Viewer</source>
        <translation>Prehliadač rotačných plôch</translation>
    </message>
    <message>
        <source>Watch a turning line segment sweep out a hyperboloid</source>
        <translation>Pozrite sa, ako otáčajúca sa úsečka opisuje hyperboloid</translation>
    </message>
    <message>
        <source>hyperboloid;surface;revolution;rotation;geometry;3D;</source>
        <extracomment>Words a menu search finds the program by, each followed by a semicolon.</extracomment>
        <translation>hyperboloid;plocha;rotačná plocha;rotácia;geometria;deskriptívna geometria;3D;</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Link copied</source>
        <translation>Odkaz skopírovaný</translation>
    </message>
    <message>
        <source>The browser refused the clipboard: the link is in the address bar</source>
        <translation>Prehliadač odoprel prístup k schránke: odkaz je v paneli s adresou</translation>
    </message>
    <message>
        <source>The browser refused the clipboard</source>
        <translation>Prehliadač odoprel prístup k schránke</translation>
    </message>
    <message>
        <source>The traced surface</source>
        <translation>Vznikajúca plocha</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Načítava sa…</translation>
    </message>
    <message>
        <source>The program has ended. Reload the page to start it again.</source>
        <translation>Program sa skončil. Ak ho chcete spustiť znova, znova načítajte stránku.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Kopírovať odkaz</translation>
    </message>
    <message>
        <source>Puts an address that opens the page with the panel&apos;s fields as they are now on the clipboard</source>
        <translation>Vloží do schránky adresu, ktorá otvorí stránku s poľami panela v ich terajšom stave</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Shows the picture alone on the whole screen, as F11 does; Escape, F11 or this button come back</source>
        <translation>Zobrazí samotný obrázok na celej obrazovke, ako F11; Escape, F11 alebo toto tlačidlo ho vrátia späť</translation>
    </message>
    <message>
        <source>Shows or hides what a whole turn of the segment sweeps: its name, equation and gorge</source>
        <translation>Zobrazí alebo skryje, čo opíše celá otáčka úsečky: názov plochy, rovnicu a hrdlovú kružnicu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>A new version is ready:</source>
        <translation>Je pripravená nová verzia:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Znova načítať</translation>
    </message>
    <message>
        <source>This browser cannot run the program. Open the page in a current browser.</source>
        <translation>Tento prehliadač program nespustí. Otvorte stránku v aktuálnom prehliadači.</translation>
    </message>
    <message>
        <source>The program could not be loaded. Reload the page; if that does not help, tell whoever looks after this site.</source>
        <translation>Program sa nepodarilo načítať. Znova načítajte stránku; ak to nepomôže, obráťte sa na toho, kto túto stránku spravuje.</translation>
    </message>
    <message>
        <source>The picture could not be saved</source>
        <translation>Obrázok sa nepodarilo uložiť</translation>
    </message>
    <message>
        <source>The picture holds more lines than the page remembers: save it as PNG</source>
        <translation>Obrázok obsahuje viac čiar, než si stránka pamätá: uložte ho ako PNG</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Obrázok skopírovaný</translation>
    </message>
    <message>
        <source>The picture could not be shared</source>
        <translation>Obrázok sa nepodarilo zdieľať</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Uložiť obrázok</translation>
    </message>
    <message>
        <source>Saves the picture as it is now, 500 by 500 pixels, as hyperboloid.png</source>
        <translation>Uloží obrázok v jeho terajšom stave, 500 na 500 pixelov, ako hyperboloid.png</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Kopírovať obrázok</translation>
    </message>
    <message>
        <source>Puts the picture as it is now on the clipboard as an image</source>
        <translation>Vloží obrázok v jeho terajšom stave do schránky ako grafiku</translation>
    </message>
    <message>
        <source>Share picture</source>
        <translation>Zdieľať obrázok</translation>
    </message>
    <message>
        <source>Hands the picture to another app, as a message or a mail</source>
        <translation>Odovzdá obrázok inej aplikácii, ako správu alebo e-mail</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Uložiť ako SVG</translation>
    </message>
    <message>
        <source>Saves the picture as lines that stay sharp at any size, with the fields&apos; values under it, as hyperboloid.svg</source>
        <translation>Uloží obrázok ako čiary, ktoré zostanú ostré pri akejkoľvek veľkosti, s hodnotami polí pod ním, ako hyperboloid.svg</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tlačiť</translation>
    </message>
    <message>
        <source>Prints the picture on one page, large, with the fields&apos; values under it</source>
        <translation>Vytlačí obrázok zväčšený na jednu stranu, s hodnotami polí pod ním</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Drag it or use the arrow keys to turn the view; the wheel, + and - zoom.</source>
        <translation>Ťahaním alebo šípkami otáčate pohľad; koliesko myši, + a - približujú a odďaľujú.</translation>
    </message>
    <message>
        <source>Seen from a horizontal angle of %1° and a vertical angle of %2°; x from %3 to %4, y from %5 to %6.</source>
        <translation>Pohľad pod vodorovným uhlom %1° a výškovým uhlom %2°; x od %3 do %4, y od %5 do %6.</translation>
    </message>
    <message>
        <source>%1 of %2 lines reach beyond the picture: switch on Lines up to the edge</source>
        <translation>%1 z %2 čiar presahuje obrázok: zapnite „Čiary až po okraj“</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Obnoviť pohľad</translation>
    </message>
    <message>
        <source>Back to the angles and the window of the last Setting</source>
        <translation>Späť k uhlom a výrezu posledného „Použiť“</translation>
    </message>
    <message>
        <source>Lines up to the edge</source>
        <translation>Čiary až po okraj</translation>
    </message>
    <message>
        <source>The view window; it holds the picture</source>
        <translation>Okno pohľadu; obsahuje obrázok</translation>
    </message>
    <message>
        <source>Picture frame</source>
        <translation>Rám obrázka</translation>
    </message>
    <message>
        <source>The raised frame around the picture</source>
        <translation>Vystúpený rám okolo obrázka</translation>
    </message>
    <message>
        <source>Picture of the hyperboloid</source>
        <translation>Obrázok hyperboloidu</translation>
    </message>
    <message>
        <source>The coordinate axes in blue and every position of the segment in red, in a parallel projection. The Menu key or Shift+F10 opens its menu: copy, save, copy a link, show the control panel, reset the view, full screen.</source>
        <translation>Súradnicové osi namodro a každá poloha úsečky načerveno, v rovnobežnom premietaní. Kláves Menu alebo Shift+F10 otvorí jeho ponuku: kopírovať, uložiť, kopírovať odkaz, zobraziť ovládací panel, obnoviť pohľad, celá obrazovka.</translation>
    </message>
    <message>
        <source>Drag to turn, wheel to zoom, right-click for more</source>
        <translation>Ťahaním otáčate, kolieskom približujete, pravým tlačidlom ďalšie možnosti</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Save picture as</source>
        <translation>Uložiť obrázok ako</translation>
    </message>
    <message>
        <source>%1 image (%2)</source>
        <translation>Obrázok %1 (%2)</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Kopírovať obrázok</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>Uložiť obrázok ako...</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Kopírovať odkaz</translation>
    </message>
    <message>
        <source>Show control panel</source>
        <translation>Zobraziť ovládací panel</translation>
    </message>
    <message>
        <source>Surface...</source>
        <translation>Plocha...</translation>
    </message>
    <message>
        <source>Pictures cannot be written as files ending in .%1 here. Name the file with one of these endings: %2; a name without an ending is saved as PNG.</source>
        <translation>Obrázky tu nemožno zapísať do súborov s príponou .%1. Pomenujte súbor s jednou z týchto prípon: %2; názov bez prípony sa uloží ako PNG.</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>Obrázok sa nepodarilo uložiť ako %1:
%2</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Tlačiť...</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Obrázok sa nepodarilo vytlačiť.</translation>
    </message>
    <message>
        <source>The picture holds more lines than the program remembers, so it cannot be drawn again as a vector picture. Save it as PNG.</source>
        <translation>Obrázok obsahuje viac čiar, než si program pamätá, preto ho nemožno znova nakresliť ako vektorový obrázok. Uložte ho ako PNG.</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>no display could be reached (DISPLAY is not set)</source>
        <translation>nedá sa pripojiť k žiadnemu displeju (DISPLAY nie je nastavená)</translation>
    </message>
    <message>
        <source>no display could be reached (-display is empty)</source>
        <translation>nedá sa pripojiť k žiadnemu displeju (-display je prázdne)</translation>
    </message>
    <message>
        <source>no display could be reached (DISPLAY is empty)</source>
        <translation>nedá sa pripojiť k žiadnemu displeju (DISPLAY je prázdna)</translation>
    </message>
    <message>
        <source>no display could be reached (is %1 a running X server?)</source>
        <translation>nedá sa pripojiť k žiadnemu displeju (beží na %1 X server?)</translation>
    </message>
</context>
<context>
    <name>Surface</name>
    <message>
        <source>A hyperboloid of one sheet: AB is skew to the axis</source>
        <translation>Jednodielny hyperboloid: AB je mimobežná s osou</translation>
    </message>
    <message>
        <source>A cone: the line AB meets the axis</source>
        <translation>Kužeľ: priamka AB pretína os</translation>
    </message>
    <message>
        <source>A double cone: the line AB meets the axis inside the segment</source>
        <translation>Dvojitý kužeľ: priamka AB pretína os vnútri úsečky</translation>
    </message>
    <message>
        <source>A cylinder: AB is parallel to the axis</source>
        <translation>Valec: AB je rovnobežná s osou</translation>
    </message>
    <message>
        <source>A flat ring: AB is perpendicular to the axis</source>
        <translation>Medzikružie: AB je kolmá na os</translation>
    </message>
    <message>
        <source>A disc: AB is perpendicular to the axis and meets it</source>
        <translation>Kruh: AB je kolmá na os a pretína ju</translation>
    </message>
    <message>
        <source>No surface: AB lies on the axis, and a turn leaves it in place</source>
        <translation>Žiadna plocha: AB leží na osi a otáčanie ju nechá na mieste</translation>
    </message>
    <message>
        <source>A circle: A and B are the same point</source>
        <translation>Kružnica: A a B sú ten istý bod</translation>
    </message>
    <message>
        <source>A point: A and B are the same point, on the axis</source>
        <translation>Bod: A a B sú ten istý bod, na osi</translation>
    </message>
    <message>
        <source>Equation: %1</source>
        <translation>Rovnica: %1</translation>
    </message>
    <message>
        <source>Standard form: %1</source>
        <translation>Stredový tvar: %1</translation>
    </message>
    <message>
        <source>Gorge (the narrowest circle): radius %1 at %2</source>
        <translation>Hrdlová kružnica (najmenšia rovnobežková kružnica): polomer %1 pre %2</translation>
    </message>
    <message>
        <source>The gorge lies on the traced part.</source>
        <translation>Hrdlová kružnica leží na opísanej časti.</translation>
    </message>
    <message>
        <source>The gorge lies outside the traced part.</source>
        <translation>Hrdlová kružnica leží mimo opísanej časti.</translation>
    </message>
    <message>
        <source>Vertex at %1</source>
        <translation>Vrchol: %1</translation>
    </message>
    <message>
        <source>The vertex is the end A.</source>
        <translation>Vrcholom je krajný bod A.</translation>
    </message>
    <message>
        <source>The vertex is the end B.</source>
        <translation>Vrcholom je krajný bod B.</translation>
    </message>
    <message>
        <source>The vertex lies outside the traced part.</source>
        <translation>Vrchol leží mimo opísanej časti.</translation>
    </message>
    <message>
        <source>Radius %1</source>
        <translation>Polomer %1</translation>
    </message>
    <message>
        <source>Inner radius %1, outer radius %2</source>
        <translation>Vnútorný polomer %1, vonkajší polomer %2</translation>
    </message>
    <message>
        <source>Radius at A: %1, at B: %2</source>
        <translation>Polomer v A: %1, v B: %2</translation>
    </message>
    <message>
        <source>Traced: %1</source>
        <translation>Opísané: %1</translation>
    </message>
</context>
<context>
    <name>SurfaceWindow</name>
    <message>
        <source>Surface</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>What a whole turn of the segment AB about the chosen axis sweeps</source>
        <translation>Čo opíše celá otáčka úsečky AB okolo zvolenej osi</translation>
    </message>
    <message>
        <source>Letters at the axes</source>
        <translation>Písmená pri osiach</translation>
    </message>
    <message>
        <source>Gorge circle</source>
        <translation>Hrdlová kružnica</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridián</translation>
    </message>
    <message>
        <source>Second family of lines</source>
        <translation>Druhá sústava priamok</translation>
    </message>
    <message>
        <source>The traced surface</source>
        <translation>Vznikajúca plocha</translation>
    </message>
</context>
<context>
    <name>ViewWindow</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Rotačný hyperboloid</translation>
    </message>
    <message>
        <source>%1 (closing)</source>
        <translation>%1 (ukončuje sa)</translation>
    </message>
</context>
</TS>
