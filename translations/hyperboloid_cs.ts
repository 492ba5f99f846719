<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Rotational Hyperboloid %1</source>
        <translation>Rotační hyperboloid %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence: you may use, copy, change and share it, also with your students.</source>
        <translation>Svobodný software pod licencí MIT: smíte jej používat, kopírovat, upravovat a sdílet, i se svými žáky.</translation>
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
        <translation>Další informace vypíše „%1 --help“.</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>chybí hodnota za „%1“</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>nečekaná hodnota za „%1“</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Vypíše tuto nápovědu a skončí.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Vypíše verzi a skončí.</translation>
    </message>
    <message>
        <source>link</source>
        <translation>odkaz</translation>
    </message>
    <message>
        <source>Open the view that a link describes.</source>
        <translation>Otevře pohled, který popisuje odkaz.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>jazyk</translation>
    </message>
    <message>
        <source>Show the program in this language.</source>
        <translation>Zobrazí program v tomto jazyce.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Použití: %1 [volby]</translation>
    </message>
    <message>
        <source>Shows how a rotational hyperboloid arises as the surface swept by a
straight line segment turning about a coordinate axis.</source>
        <translation>Ukazuje, jak vzniká rotační hyperboloid jako plocha, kterou opisuje úsečka
otáčející se kolem souřadnicové osy.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Volby:</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Jazyky: %1.</translation>
    </message>
    <message>
        <source>A link, as &quot;Copy link&quot; in the picture&apos;s menu writes it, fills the panel&apos;s
fields and presses Setting (and Start where it says &quot;start&quot;), for example:</source>
        <translation>Odkaz, jak ho zapisuje „Kopírovat odkaz“ v nabídce obrázku, vyplní pole
panelu a stiskne Použít (a Start, obsahuje-li „start“), například:</translation>
    </message>
    <message>
        <source>Qt&apos;s common options, such as -platform NAME, -display DISPLAY and -style STYLE,
are passed on to Qt, also with two dashes and as --platform=NAME; the manual
page %1(1) lists them.</source>
        <translation>Běžné volby Qt, jako -platform NAME, -display DISPLAY a -style STYLE, se
předávají Qt, i se dvěma pomlčkami a ve tvaru --platform=NAME; uvádí je
manuálová stránka %1(1).</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;; the languages are: %2</source>
        <translation>překlad do „%1“ není k dispozici; jazyky jsou: %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>neznámá volba „%1“</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nečekaný argument „%1“</translation>
    </message>
    <message>
        <source>In the picture window, drag the picture to turn the view, and zoom with
the wheel or by pinching; a right click opens the picture&apos;s menu. Keys:</source>
        <translation>V okně obrázku tažením obrázku otáčíte pohledem a kolečkem myši nebo sevřením
prstů přibližujete a oddalujete; pravé tlačítko otevře nabídku obrázku.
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
        <translation>Start</translation>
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
        <translation>Pohled</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Měřítko</translation>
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
        <translation>Konec</translation>
    </message>
    <message>
        <source>Rot. round x</source>
        <translation>Rotace kolem x</translation>
    </message>
    <message>
        <source>Rot round y</source>
        <translation>Rotace kolem y</translation>
    </message>
    <message>
        <source>Rot round z</source>
        <translation>Rotace kolem z</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Horiz. angle</source>
        <translation>Vodor. úhel</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Výškový úhel</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rychlost</translation>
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
        <translation>Krajní body úsečky, úhly pohledu, výřez roviny, osa rotace a rychlost</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Turns the segment once about the chosen axis in 80 steps, drawing every position over the picture</source>
        <translation>Otočí úsečku jednou kolem zvolené osy v 80 krocích a každou polohu nakreslí do obrázku</translation>
    </message>
    <message>
        <source>A, x coordinate</source>
        <translation>A, souřadnice x</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s first end point</source>
        <translation>Souřadnice x prvního krajního bodu úsečky</translation>
    </message>
    <message>
        <source>A, y coordinate</source>
        <translation>A, souřadnice y</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s first end point</source>
        <translation>Souřadnice y prvního krajního bodu úsečky</translation>
    </message>
    <message>
        <source>Point A</source>
        <translation>Bod A</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of A</source>
        <translation>Tři pole vpravo obsahují x, y a z bodu A</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Úsečka</translation>
    </message>
    <message>
        <source>Heading of the segment&apos;s two end points</source>
        <translation>Nadpis obou krajních bodů úsečky</translation>
    </message>
    <message>
        <source>A, z coordinate</source>
        <translation>A, souřadnice z</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s first end point</source>
        <translation>Souřadnice z prvního krajního bodu úsečky</translation>
    </message>
    <message>
        <source>B, x coordinate</source>
        <translation>B, souřadnice x</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s second end point</source>
        <translation>Souřadnice x druhého krajního bodu úsečky</translation>
    </message>
    <message>
        <source>B, y coordinate</source>
        <translation>B, souřadnice y</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s second end point</source>
        <translation>Souřadnice y druhého krajního bodu úsečky</translation>
    </message>
    <message>
        <source>B, z coordinate</source>
        <translation>B, souřadnice z</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s second end point</source>
        <translation>Souřadnice z druhého krajního bodu úsečky</translation>
    </message>
    <message>
        <source>Point B</source>
        <translation>Bod B</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of B</source>
        <translation>Tři pole vpravo obsahují x, y a z bodu B</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pohled</translation>
    </message>
    <message>
        <source>Heading of the two viewing angles</source>
        <translation>Nadpis obou úhlů pohledu</translation>
    </message>
    <message>
        <source>Horizontal viewing angle, degrees</source>
        <translation>Vodorovný úhel pohledu ve stupních</translation>
    </message>
    <message>
        <source>Direction of view, turned from the x axis towards the y axis</source>
        <translation>Směr pohledu, otočený od osy x k ose y</translation>
    </message>
    <message>
        <source>Vertical viewing angle, degrees</source>
        <translation>Výškový úhel pohledu ve stupních</translation>
    </message>
    <message>
        <source>Height of the view above the x y plane</source>
        <translation>Odchylka směru pohledu od roviny xy</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Měřítko</translation>
    </message>
    <message>
        <source>Heading of the bounds of the world window</source>
        <translation>Nadpis mezí výřezu roviny</translation>
    </message>
    <message>
        <source>x bounds</source>
        <translation>Meze x</translation>
    </message>
    <message>
        <source>The two fields to the right hold the x bounds</source>
        <translation>Dvě pole vpravo obsahují meze x</translation>
    </message>
    <message>
        <source>y bounds</source>
        <translation>Meze y</translation>
    </message>
    <message>
        <source>The two fields to the right hold the y bounds</source>
        <translation>Dvě pole vpravo obsahují meze y</translation>
    </message>
    <message>
        <source>Lower x bound</source>
        <translation>Dolní mez x</translation>
    </message>
    <message>
        <source>x at the left edge of the picture</source>
        <translation>x u levého okraje obrázku</translation>
    </message>
    <message>
        <source>Upper x bound</source>
        <translation>Horní mez x</translation>
    </message>
    <message>
        <source>x at the right edge of the picture</source>
        <translation>x u pravého okraje obrázku</translation>
    </message>
    <message>
        <source>Lower y bound</source>
        <translation>Dolní mez y</translation>
    </message>
    <message>
        <source>y at the bottom edge of the picture</source>
        <translation>y u dolního okraje obrázku</translation>
    </message>
    <message>
        <source>Upper y bound, computed</source>
        <translation>Horní mez y, vypočtená</translation>
    </message>
    <message>
        <source>y at the top edge of the picture; not editable, it follows from the other bounds and the picture&apos;s shape when you leave one of them</source>
        <translation>y u horního okraje obrázku; nelze upravit, vyplývá z ostatních mezí a tvaru obrázku, jakmile opustíte některé z jejich polí</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Ukončí program</translation>
    </message>
    <message>
        <source>Rotate about the x axis</source>
        <translation>Rotace kolem osy x</translation>
    </message>
    <message>
        <source>Start turns the segment about x</source>
        <translation>Start otáčí úsečku kolem x</translation>
    </message>
    <message>
        <source>Rotate about the y axis</source>
        <translation>Rotace kolem osy y</translation>
    </message>
    <message>
        <source>Start turns the segment about y</source>
        <translation>Start otáčí úsečku kolem y</translation>
    </message>
    <message>
        <source>Rotate about the z axis</source>
        <translation>Rotace kolem osy z</translation>
    </message>
    <message>
        <source>Start turns the segment about z</source>
        <translation>Start otáčí úsečku kolem z</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Reads the fields, clears the picture and draws the axes and the segment</source>
        <translation>Přečte pole, vymaže obrázek a nakreslí osy a úsečku</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>Vodorovný úhel</translation>
    </message>
    <message>
        <source>Label of the horizontal viewing angle</source>
        <translation>Popisek vodorovného úhlu pohledu</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Výškový úhel</translation>
    </message>
    <message>
        <source>Label of the vertical viewing angle</source>
        <translation>Popisek výškového úhlu pohledu</translation>
    </message>
    <message>
        <source>Speed, 1 fastest, 10 slowest</source>
        <translation>Rychlost, 1 nejrychleji, 10 nejpomaleji</translation>
    </message>
    <message>
        <source>Time between two steps of the turn: the position times 20 milliseconds</source>
        <translation>Doba mezi dvěma kroky otáčení: poloha krát 20 milisekund</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Heading of the speed bar</source>
        <translation>Nadpis posuvníku rychlosti</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Nejrychleji</translation>
    </message>
    <message>
        <source>The top end of the speed bar</source>
        <translation>Horní konec posuvníku rychlosti</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Nejpomaleji</translation>
    </message>
    <message>
        <source>The bottom end of the speed bar</source>
        <translation>Dolní konec posuvníku rychlosti</translation>
    </message>
</context>
<context>
    <name>DecimalHint</name>
    <message>
        <source>The decimal mark is the point: 1.5, not 1,5</source>
        <translation>Desetinná značka je tečka: 1.5, ne 1,5</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Dělení nulou v pohyblivé řádové čárce.</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Neplatná operace v pohyblivé řádové čárce.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Přetečení v pohyblivé řádové čárce.</translation>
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
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Rotational Hyperboloid: a short guide</source>
        <translation>Rotační hyperboloid: stručný návod</translation>
    </message>
    <message>
        <source>What you see</source>
        <translation>Co vidíte</translation>
    </message>
    <message>
        <source>A straight segment AB turns about a coordinate axis. The program draws each of its positions over the last, and the family of lines traces the surface it sweeps: a hyperboloid of one sheet where AB and the axis are skew, a cone or a cylinder in special cases.</source>
        <translation>Úsečka AB se otáčí kolem souřadnicové osy. Program kreslí každou její polohu přes předchozí a soustava úseček vykresluje plochu, kterou úsečka opisuje: jednodílný hyperboloid, jsou-li AB a osa mimoběžné, ve zvláštních případech kužel nebo válec.</translation>
    </message>
    <message>
        <source>Setting and Start</source>
        <translation>Použít a Start</translation>
    </message>
    <message>
        <source>Setting reads the fields, clears the picture and draws the axes in blue and the segment AB in red. Start turns the segment about the chosen axis in 80 steps of 4.5 degrees. Start during a run begins a second run inside the first. Exit ends the program.</source>
        <translation>Tlačítko Použít přečte pole, vymaže obrázek a nakreslí osy modře a úsečku AB červeně. Start otočí úsečku kolem zvolené osy v 80 krocích po 4,5 stupně. Stisknete-li Start během otáčení, začne uvnitř prvního otáčení druhé. Konec ukončí program.</translation>
    </message>
    <message>
        <source>The fields</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>A and B are the end points of the segment (x, y, z). The horizontal angle turns the view from the x axis towards y, the vertical angle raises it above the xy plane, both in degrees. Under Scale, x gives the left and right edges of the picture and y its bottom edge; the upper y bound is computed when you leave one of these fields, so that the picture is not distorted. Write numbers with a point: 1.5, not 1,5. A segment with an end outside the picture is not drawn; a value that cannot work, such as two equal x bounds, opens an error box.</source>
        <translation>A a B jsou krajní body úsečky (x, y, z). Vodorovný úhel otáčí pohled od osy x k ose y, výškový úhel jej zvedá nad rovinu xy, oba ve stupních. V části Měřítko udává x levý a pravý okraj obrázku a y jeho dolní okraj; horní mez y se vypočte, jakmile opustíte některé z těchto polí, aby obrázek nebyl zkreslený. Čísla pište s desetinnou tečkou: 1.5, ne 1,5. Úsečka, jejíž krajní bod leží mimo obrázek, se nenakreslí; hodnota, se kterou nelze pracovat, například dvě stejné meze x, otevře okno s chybovým hlášením.</translation>
    </message>
    <message>
        <source>Axis and speed</source>
        <translation>Osa a rychlost</translation>
    </message>
    <message>
        <source>The three round buttons choose the axis that Start turns about. The speed bar sets the pace: at the top 20 milliseconds a step, at the bottom 200.</source>
        <translation>Tři kulaté přepínače volí osu, kolem které Start otáčí. Posuvník rychlosti určuje tempo: nahoře 20 milisekund na krok, dole 200.</translation>
    </message>
    <message>
        <source>Looking around</source>
        <translation>Rozhlížení</translation>
    </message>
    <message>
        <source>Drag the picture to turn the view, or use the arrow keys. The wheel, a pinch of two fingers, + and - zoom. The angle and window fields follow, and every line drawn so far stays in the picture. Reset view (Home) goes back to the view of the last Setting.</source>
        <translation>Pohledem otáčíte tažením obrázku nebo šipkami. Kolečko myši, sevření či roztažení dvou prstů, + a - přibližují a oddalují. Pole úhlů a výřezu se tomu přizpůsobí a každá dosud nakreslená čára v obrázku zůstane. Obnovit pohled (Home) se vrátí k pohledu posledního „Použít“.</translation>
    </message>
    <message>
        <source>Copying, saving and sharing</source>
        <translation>Kopírování, ukládání a sdílení</translation>
    </message>
    <message>
        <source>On the desktop, a right click on the picture opens its menu: copy the picture, save it (PNG or SVG) or print it, copy a link, the Surface window, full screen. In the web edition the buttons under Copy link save, copy, share and print the picture. A link holds the panel&apos;s fields and the runs made since the last Setting: opened in a browser, or given to the desktop program with --view, it fills them in, presses Setting and makes the runs again.</source>
        <translation>V desktopové verzi otevře kliknutí pravým tlačítkem na obrázek jeho nabídku: zkopírovat obrázek, uložit ho (PNG nebo SVG) nebo vytisknout, zkopírovat odkaz, okno Plocha, celá obrazovka. Ve webové verzi slouží tlačítka pod Kopírovat odkaz k uložení, zkopírování, sdílení a vytištění obrázku. Odkaz obsahuje pole panelu a otáčení provedená od posledního „Použít“: otevřený v prohlížeči nebo předaný desktopovému programu pomocí --view je vyplní, stiskne Použít a otáčení zopakuje.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Turn the view; with Shift, by a smaller step.</source>
        <translation>Otáčí pohledem; se Shiftem po menších krocích.</translation>
    </message>
    <message>
        <source>Zoom in and out about the picture&apos;s middle.</source>
        <translation>Přibližuje a oddaluje kolem středu obrázku.</translation>
    </message>
    <message>
        <source>Zoom in and out, also while the picture lacks the focus.</source>
        <translation>Přibližuje a oddaluje, i když obrázek nemá fokus.</translation>
    </message>
    <message>
        <source>Reset view: back to the view of the last Setting.</source>
        <translation>Obnovit pohled: návrat k pohledu posledního „Použít“.</translation>
    </message>
    <message>
        <source>Full screen, and back.</source>
        <translation>Celá obrazovka a zpět.</translation>
    </message>
    <message>
        <source>Leave full screen.</source>
        <translation>Ukončí režim celé obrazovky.</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard.</source>
        <translation>Zkopíruje obrázek do schránky.</translation>
    </message>
    <message>
        <source>Save the picture as a file.</source>
        <translation>Uloží obrázek do souboru.</translation>
    </message>
    <message>
        <source>Show the control panel again.</source>
        <translation>Znovu zobrazí ovládací panel.</translation>
    </message>
    <message>
        <source>Open the Surface window.</source>
        <translation>Otevře okno Plocha.</translation>
    </message>
    <message>
        <source>Open the picture&apos;s menu.</source>
        <translation>Otevře nabídku obrázku.</translation>
    </message>
    <message>
        <source>Open the guide.</source>
        <translation>Otevře návod.</translation>
    </message>
    <message>
        <source>Print the picture.</source>
        <translation>Vytiskne obrázek.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it: Deutsch, français, polski.</extracomment>
        <translation>čeština</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Rotační hyperboloid</translation>
    </message>
    <message>
        <source>Surface of Revolution Viewer</source>
        <translation>Prohlížeč rotačních ploch</translation>
    </message>
    <message>
        <source>Watch a turning line segment sweep out a hyperboloid</source>
        <translation>Sledujte, jak otáčející se úsečka opisuje hyperboloid</translation>
    </message>
    <message>
        <source>hyperboloid;surface;revolution;rotation;geometry;3D;</source>
        <extracomment>Words a menu search finds the program by, each followed by a semicolon.</extracomment>
        <translation>hyperboloid;plocha;rotační plocha;rotace;geometrie;deskriptivní geometrie;3D;</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Link copied</source>
        <translation>Odkaz zkopírován</translation>
    </message>
    <message>
        <source>The browser refused the clipboard: the link is in the address bar</source>
        <translation>Prohlížeč odepřel přístup ke schránce: odkaz je v adresním řádku</translation>
    </message>
    <message>
        <source>The browser refused the clipboard</source>
        <translation>Prohlížeč odepřel přístup ke schránce</translation>
    </message>
    <message>
        <source>The traced surface</source>
        <translation>Vznikající plocha</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Načítání…</translation>
    </message>
    <message>
        <source>The program has ended. Reload the page to start it again.</source>
        <translation>Program skončil. Chcete-li ho spustit znovu, načtěte stránku znovu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Kopírovat odkaz</translation>
    </message>
    <message>
        <source>Puts an address that opens the page with the panel&apos;s fields as they are now on the clipboard</source>
        <translation>Vloží do schránky adresu, která otevře stránku s poli panelu v jejich nynějším stavu</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Shows the picture alone on the whole screen, as F11 does; Escape, F11 or this button come back</source>
        <translation>Zobrazí samotný obrázek na celé obrazovce, jako F11; Escape, F11 nebo toto tlačítko jej vrátí zpět</translation>
    </message>
    <message>
        <source>Shows or hides what a whole turn of the segment sweeps: its name, equation and gorge</source>
        <translation>Zobrazí nebo skryje, co opíše celá otočka úsečky: název plochy, rovnici a hrdelní kružnici</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>A new version is ready:</source>
        <translation>Je připravena nová verze:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Načíst znovu</translation>
    </message>
    <message>
        <source>This browser cannot run the program. Open the page in a current browser.</source>
        <translation>Tento prohlížeč program nespustí. Otevřete stránku v aktuálním prohlížeči.</translation>
    </message>
    <message>
        <source>The program could not be loaded. Reload the page; if that does not help, tell whoever looks after this site.</source>
        <translation>Program se nepodařilo načíst. Načtěte stránku znovu; pokud to nepomůže, obraťte se na toho, kdo tento web spravuje.</translation>
    </message>
    <message>
        <source>The picture could not be saved</source>
        <translation>Obrázek nelze uložit</translation>
    </message>
    <message>
        <source>The picture holds more lines than the page remembers: save it as PNG</source>
        <translation>Obrázek obsahuje víc čar, než si stránka pamatuje: uložte ho jako PNG</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Obrázek zkopírován</translation>
    </message>
    <message>
        <source>The picture could not be shared</source>
        <translation>Obrázek nelze sdílet</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Uložit obrázek</translation>
    </message>
    <message>
        <source>Saves the picture as it is now, 500 by 500 pixels, as hyperboloid.png</source>
        <translation>Uloží obrázek v jeho nynějším stavu, 500 na 500 pixelů, jako hyperboloid.png</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Kopírovat obrázek</translation>
    </message>
    <message>
        <source>Puts the picture as it is now on the clipboard as an image</source>
        <translation>Vloží obrázek v jeho nynějším stavu do schránky jako grafiku</translation>
    </message>
    <message>
        <source>Share picture</source>
        <translation>Sdílet obrázek</translation>
    </message>
    <message>
        <source>Hands the picture to another app, as a message or a mail</source>
        <translation>Předá obrázek jiné aplikaci, jako zprávu nebo e-mail</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Uložit jako SVG</translation>
    </message>
    <message>
        <source>Saves the picture as lines that stay sharp at any size, with the fields&apos; values under it, as hyperboloid.svg</source>
        <translation>Uloží obrázek jako čáry, které zůstanou ostré v jakékoli velikosti, s hodnotami polí pod ním, jako hyperboloid.svg</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisknout</translation>
    </message>
    <message>
        <source>Prints the picture on one page, large, with the fields&apos; values under it</source>
        <translation>Vytiskne obrázek zvětšený na jednu stránku, s hodnotami polí pod ním</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Drag it or use the arrow keys to turn the view; the wheel, + and - zoom.</source>
        <translation>Tažením nebo šipkami otáčíte pohledem; kolečko myši, + a - přibližují a oddalují.</translation>
    </message>
    <message>
        <source>Seen from a horizontal angle of %1° and a vertical angle of %2°; x from %3 to %4, y from %5 to %6.</source>
        <translation>Pohled pod vodorovným úhlem %1° a výškovým úhlem %2°; x od %3 do %4, y od %5 do %6.</translation>
    </message>
    <message>
        <source>%1 of %2 lines reach beyond the picture: switch on Lines up to the edge</source>
        <translation>%1 z %2 čar přesahuje obrázek: zapněte „Čáry až k okraji“</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Obnovit pohled</translation>
    </message>
    <message>
        <source>Back to the angles and the window of the last Setting</source>
        <translation>Zpět k úhlům a výřezu posledního „Použít“</translation>
    </message>
    <message>
        <source>Lines up to the edge</source>
        <translation>Čáry až k okraji</translation>
    </message>
    <message>
        <source>The view window; it holds the picture</source>
        <translation>Okno pohledu; obsahuje obrázek</translation>
    </message>
    <message>
        <source>Picture frame</source>
        <translation>Rám obrázku</translation>
    </message>
    <message>
        <source>The raised frame around the picture</source>
        <translation>Vystouplý rám kolem obrázku</translation>
    </message>
    <message>
        <source>Picture of the hyperboloid</source>
        <translation>Obrázek hyperboloidu</translation>
    </message>
    <message>
        <source>The coordinate axes in blue and every position of the segment in red, in a parallel projection. The Menu key or Shift+F10 opens its menu: copy, save, copy a link, show the control panel, reset the view, full screen.</source>
        <translation>Souřadnicové osy modře a každá poloha úsečky červeně, v rovnoběžném promítání. Klávesa Menu nebo Shift+F10 otevře jeho nabídku: kopírovat, uložit, kopírovat odkaz, zobrazit ovládací panel, obnovit pohled, celá obrazovka.</translation>
    </message>
    <message>
        <source>Drag to turn, wheel to zoom, right-click for more</source>
        <translation>Tažením otáčíte, kolečkem přibližujete, pravým tlačítkem další možnosti</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Save picture as</source>
        <translation>Uložit obrázek jako</translation>
    </message>
    <message>
        <source>%1 image (%2)</source>
        <translation>Obrázek %1 (%2)</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Kopírovat obrázek</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>Uložit obrázek jako...</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Kopírovat odkaz</translation>
    </message>
    <message>
        <source>Show control panel</source>
        <translation>Zobrazit ovládací panel</translation>
    </message>
    <message>
        <source>Surface...</source>
        <translation>Plocha...</translation>
    </message>
    <message>
        <source>Pictures cannot be written as files ending in .%1 here. Name the file with one of these endings: %2; a name without an ending is saved as PNG.</source>
        <translation>Obrázky zde nelze zapsat do souborů s příponou .%1. Pojmenujte soubor s jednou z těchto přípon: %2; název bez přípony se uloží jako PNG.</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>Obrázek nelze uložit jako %1:
%2</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Tisknout...</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Obrázek nelze vytisknout.</translation>
    </message>
    <message>
        <source>The picture holds more lines than the program remembers, so it cannot be drawn again as a vector picture. Save it as PNG.</source>
        <translation>Obrázek obsahuje víc čar, než si program pamatuje, a proto ho nelze znovu nakreslit jako vektorový obrázek. Uložte ho jako PNG.</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>no display could be reached (DISPLAY is not set)</source>
        <translation>nelze se připojit k žádnému displeji (DISPLAY není nastavena)</translation>
    </message>
    <message>
        <source>no display could be reached (-display is empty)</source>
        <translation>nelze se připojit k žádnému displeji (-display je prázdné)</translation>
    </message>
    <message>
        <source>no display could be reached (DISPLAY is empty)</source>
        <translation>nelze se připojit k žádnému displeji (DISPLAY je prázdná)</translation>
    </message>
    <message>
        <source>no display could be reached (is %1 a running X server?)</source>
        <translation>nelze se připojit k žádnému displeji (běží na %1 X server?)</translation>
    </message>
</context>
<context>
    <name>Surface</name>
    <message>
        <source>A hyperboloid of one sheet: AB is skew to the axis</source>
        <translation>Jednodílný hyperboloid: AB je mimoběžná s osou</translation>
    </message>
    <message>
        <source>A cone: the line AB meets the axis</source>
        <translation>Kužel: přímka AB protíná osu</translation>
    </message>
    <message>
        <source>A double cone: the line AB meets the axis inside the segment</source>
        <translation>Dvojitý kužel: přímka AB protíná osu uvnitř úsečky</translation>
    </message>
    <message>
        <source>A cylinder: AB is parallel to the axis</source>
        <translation>Válec: AB je rovnoběžná s osou</translation>
    </message>
    <message>
        <source>A flat ring: AB is perpendicular to the axis</source>
        <translation>Mezikruží: AB je kolmá k ose</translation>
    </message>
    <message>
        <source>A disc: AB is perpendicular to the axis and meets it</source>
        <translation>Kruh: AB je kolmá k ose a protíná ji</translation>
    </message>
    <message>
        <source>No surface: AB lies on the axis, and a turn leaves it in place</source>
        <translation>Žádná plocha: AB leží na ose a otáčení ji nechá na místě</translation>
    </message>
    <message>
        <source>A circle: A and B are the same point</source>
        <translation>Kružnice: A a B jsou týž bod</translation>
    </message>
    <message>
        <source>A point: A and B are the same point, on the axis</source>
        <translation>Bod: A a B jsou týž bod, na ose</translation>
    </message>
    <message>
        <source>Equation: %1</source>
        <translation>Rovnice: %1</translation>
    </message>
    <message>
        <source>Standard form: %1</source>
        <translation>Středový tvar: %1</translation>
    </message>
    <message>
        <source>Gorge (the narrowest circle): radius %1 at %2</source>
        <translation>Hrdelní kružnice (nejmenší rovnoběžková kružnice): poloměr %1 pro %2</translation>
    </message>
    <message>
        <source>The gorge lies on the traced part.</source>
        <translation>Hrdelní kružnice leží na opsané části.</translation>
    </message>
    <message>
        <source>The gorge lies outside the traced part.</source>
        <translation>Hrdelní kružnice leží mimo opsanou část.</translation>
    </message>
    <message>
        <source>Vertex at %1</source>
        <translation>Vrchol: %1</translation>
    </message>
    <message>
        <source>The vertex is the end A.</source>
        <translation>Vrcholem je krajní bod A.</translation>
    </message>
    <message>
        <source>The vertex is the end B.</source>
        <translation>Vrcholem je krajní bod B.</translation>
    </message>
    <message>
        <source>The vertex lies outside the traced part.</source>
        <translation>Vrchol leží mimo opsanou část.</translation>
    </message>
    <message>
        <source>Radius %1</source>
        <translation>Poloměr %1</translation>
    </message>
    <message>
        <source>Inner radius %1, outer radius %2</source>
        <translation>Vnitřní poloměr %1, vnější poloměr %2</translation>
    </message>
    <message>
        <source>Radius at A: %1, at B: %2</source>
        <translation>Poloměr v A: %1, v B: %2</translation>
    </message>
    <message>
        <source>Traced: %1</source>
        <translation>Opsáno: %1</translation>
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
        <translation>Co opíše celá otočka úsečky AB kolem zvolené osy</translation>
    </message>
    <message>
        <source>Letters at the axes</source>
        <translation>Písmena u os</translation>
    </message>
    <message>
        <source>Gorge circle</source>
        <translation>Hrdelní kružnice</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridián</translation>
    </message>
    <message>
        <source>Second family of lines</source>
        <translation>Druhá soustava přímek</translation>
    </message>
    <message>
        <source>The traced surface</source>
        <translation>Vznikající plocha</translation>
    </message>
</context>
<context>
    <name>ViewWindow</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Rotační hyperboloid</translation>
    </message>
    <message>
        <source>%1 (closing)</source>
        <translation>%1 (ukončuje se)</translation>
    </message>
</context>
</TS>
