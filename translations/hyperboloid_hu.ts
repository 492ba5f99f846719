<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Rotational Hyperboloid %1</source>
        <translation>Forgási hiperboloid %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence: you may use, copy, change and share it, also with your students.</source>
        <translation>Szabad szoftver az MIT-licenc alatt: szabadon használhatja, másolhatja, módosíthatja és megoszthatja, a diákjaival is.</translation>
    </message>
    <message>
        <source>Source code: %1</source>
        <translation>Forráskód: %1</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Nyelvek: %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>További információ: „%1 --help”.</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>hiányzik az érték ez után: „%1”</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>váratlan érték ez után: „%1”</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Kiírja ezt a súgót, és kilép.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Kiírja a verziót, és kilép.</translation>
    </message>
    <message>
        <source>link</source>
        <translation>hivatkozás</translation>
    </message>
    <message>
        <source>Open the view that a link describes.</source>
        <translation>Megnyitja a hivatkozás által leírt nézetet.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>nyelv</translation>
    </message>
    <message>
        <source>Show the program in this language.</source>
        <translation>A programot ezen a nyelven jeleníti meg.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Használat: %1 [kapcsolók]</translation>
    </message>
    <message>
        <source>Shows how a rotational hyperboloid arises as the surface swept by a
straight line segment turning about a coordinate axis.</source>
        <translation>Megmutatja, hogyan jön létre a forgási hiperboloid mint az a felület, amelyet
egy koordinátatengely körül forgó egyenes szakasz súrol.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Kapcsolók:</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Nyelvek: %1.</translation>
    </message>
    <message>
        <source>A link, as &quot;Copy link&quot; in the picture&apos;s menu writes it, fills the panel&apos;s
fields and presses Setting (and Start where it says &quot;start&quot;), for example:</source>
        <translation>Egy hivatkozás, ahogyan a kép menüjének „Hivatkozás másolása” pontja írja,
kitölti a panel mezőit, és megnyomja a Rajzol gombot (és a Start gombot is,
ha „start” szerepel benne), például:</translation>
    </message>
    <message>
        <source>Qt&apos;s common options, such as -platform NAME, -display DISPLAY and -style STYLE,
are passed on to Qt, also with two dashes and as --platform=NAME; the manual
page %1(1) lists them.</source>
        <translation>A Qt szokásos kapcsolóit, például -platform NAME, -display DISPLAY és
-style STYLE, a program továbbadja a Qt-nak, két kötőjellel és --platform=NAME
alakban is; a %1(1) kézikönyvoldal felsorolja őket.</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;; the languages are: %2</source>
        <translation>nincs fordítás erre a nyelvre: „%1”; a nyelvek: %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>ismeretlen kapcsoló: „%1”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>váratlan argumentum: „%1”</translation>
    </message>
    <message>
        <source>In the picture window, drag the picture to turn the view, and zoom with
the wheel or by pinching; a right click opens the picture&apos;s menu. Keys:</source>
        <translation>A képablakban a kép húzásával forgathatja a nézetet, a görgővel vagy két ujj
összecsippentésével nagyíthat és kicsinyíthet; a jobb kattintás megnyitja a kép
menüjét. Billentyűk:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control panel</source>
        <translation>Vezérlőpanel</translation>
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
        <translation>Szakasz</translation>
    </message>
    <message>
        <source>B =</source>
        <translation>B =</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Lépték</translation>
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
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Rot. round x</source>
        <translation>Forgatás x körül</translation>
    </message>
    <message>
        <source>Rot round y</source>
        <translation>Forgatás y körül</translation>
    </message>
    <message>
        <source>Rot round z</source>
        <translation>Forgatás z körül</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Rajzol</translation>
    </message>
    <message>
        <source>Horiz. angle</source>
        <translation>Vízsz. szög</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Függ. szög</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Sebesség</translation>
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
        <translation>Vezérlőpanel</translation>
    </message>
    <message>
        <source>The segment&apos;s end points, the viewing angles, the world window, the axis of rotation and the speed</source>
        <translation>A szakasz végpontjai, a nézési szögek, a képkivágás, a forgástengely és a sebesség</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Turns the segment once about the chosen axis in 80 steps, drawing every position over the picture</source>
        <translation>Egyszer körbeforgatja a szakaszt a választott tengely körül 80 lépésben, és minden helyzetét a képre rajzolja</translation>
    </message>
    <message>
        <source>A, x coordinate</source>
        <translation>A, x koordináta</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s first end point</source>
        <translation>A szakasz első végpontjának x koordinátája</translation>
    </message>
    <message>
        <source>A, y coordinate</source>
        <translation>A, y koordináta</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s first end point</source>
        <translation>A szakasz első végpontjának y koordinátája</translation>
    </message>
    <message>
        <source>Point A</source>
        <translation>A pont</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of A</source>
        <translation>A jobbra lévő három mező A x, y és z koordinátáját tartalmazza</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Szakasz</translation>
    </message>
    <message>
        <source>Heading of the segment&apos;s two end points</source>
        <translation>A szakasz két végpontjának címe</translation>
    </message>
    <message>
        <source>A, z coordinate</source>
        <translation>A, z koordináta</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s first end point</source>
        <translation>A szakasz első végpontjának z koordinátája</translation>
    </message>
    <message>
        <source>B, x coordinate</source>
        <translation>B, x koordináta</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s second end point</source>
        <translation>A szakasz második végpontjának x koordinátája</translation>
    </message>
    <message>
        <source>B, y coordinate</source>
        <translation>B, y koordináta</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s second end point</source>
        <translation>A szakasz második végpontjának y koordinátája</translation>
    </message>
    <message>
        <source>B, z coordinate</source>
        <translation>B, z koordináta</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s second end point</source>
        <translation>A szakasz második végpontjának z koordinátája</translation>
    </message>
    <message>
        <source>Point B</source>
        <translation>B pont</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of B</source>
        <translation>A jobbra lévő három mező B x, y és z koordinátáját tartalmazza</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Heading of the two viewing angles</source>
        <translation>A két nézési szög címe</translation>
    </message>
    <message>
        <source>Horizontal viewing angle, degrees</source>
        <translation>Vízszintes nézési szög, fokban</translation>
    </message>
    <message>
        <source>Direction of view, turned from the x axis towards the y axis</source>
        <translation>A nézési irány, az x tengelytől az y tengely felé elforgatva</translation>
    </message>
    <message>
        <source>Vertical viewing angle, degrees</source>
        <translation>Függőleges nézési szög, fokban</translation>
    </message>
    <message>
        <source>Height of the view above the x y plane</source>
        <translation>A nézési irány hajlásszöge az xy-síkhoz</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Lépték</translation>
    </message>
    <message>
        <source>Heading of the bounds of the world window</source>
        <translation>A képkivágás határainak címe</translation>
    </message>
    <message>
        <source>x bounds</source>
        <translation>x határai</translation>
    </message>
    <message>
        <source>The two fields to the right hold the x bounds</source>
        <translation>A jobbra lévő két mező az x határait tartalmazza</translation>
    </message>
    <message>
        <source>y bounds</source>
        <translation>y határai</translation>
    </message>
    <message>
        <source>The two fields to the right hold the y bounds</source>
        <translation>A jobbra lévő két mező az y határait tartalmazza</translation>
    </message>
    <message>
        <source>Lower x bound</source>
        <translation>x alsó határa</translation>
    </message>
    <message>
        <source>x at the left edge of the picture</source>
        <translation>x a kép bal szélén</translation>
    </message>
    <message>
        <source>Upper x bound</source>
        <translation>x felső határa</translation>
    </message>
    <message>
        <source>x at the right edge of the picture</source>
        <translation>x a kép jobb szélén</translation>
    </message>
    <message>
        <source>Lower y bound</source>
        <translation>y alsó határa</translation>
    </message>
    <message>
        <source>y at the bottom edge of the picture</source>
        <translation>y a kép alsó szélén</translation>
    </message>
    <message>
        <source>Upper y bound, computed</source>
        <translation>y felső határa, számított</translation>
    </message>
    <message>
        <source>y at the top edge of the picture; not editable, it follows from the other bounds and the picture&apos;s shape when you leave one of them</source>
        <translation>y a kép felső szélén; nem szerkeszthető, a többi határból és a kép alakjából adódik, amikor elhagyja valamelyik mezőjüket</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Befejezi a programot</translation>
    </message>
    <message>
        <source>Rotate about the x axis</source>
        <translation>Forgatás az x tengely körül</translation>
    </message>
    <message>
        <source>Start turns the segment about x</source>
        <translation>A Start az x körül forgatja a szakaszt</translation>
    </message>
    <message>
        <source>Rotate about the y axis</source>
        <translation>Forgatás az y tengely körül</translation>
    </message>
    <message>
        <source>Start turns the segment about y</source>
        <translation>A Start az y körül forgatja a szakaszt</translation>
    </message>
    <message>
        <source>Rotate about the z axis</source>
        <translation>Forgatás a z tengely körül</translation>
    </message>
    <message>
        <source>Start turns the segment about z</source>
        <translation>A Start a z körül forgatja a szakaszt</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Rajzol</translation>
    </message>
    <message>
        <source>Reads the fields, clears the picture and draws the axes and the segment</source>
        <translation>Beolvassa a mezőket, törli a képet, és megrajzolja a tengelyeket és a szakaszt</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>Vízszintes szög</translation>
    </message>
    <message>
        <source>Label of the horizontal viewing angle</source>
        <translation>A vízszintes nézési szög felirata</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Függőleges szög</translation>
    </message>
    <message>
        <source>Label of the vertical viewing angle</source>
        <translation>A függőleges nézési szög felirata</translation>
    </message>
    <message>
        <source>Speed, 1 fastest, 10 slowest</source>
        <translation>Sebesség, 1 a leggyorsabb, 10 a leglassabb</translation>
    </message>
    <message>
        <source>Time between two steps of the turn: the position times 20 milliseconds</source>
        <translation>A forgatás két lépése közötti idő: a helyzet szorozva 20 ezredmásodperccel</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Sebesség</translation>
    </message>
    <message>
        <source>Heading of the speed bar</source>
        <translation>A sebességcsúszka címe</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Leggyorsabb</translation>
    </message>
    <message>
        <source>The top end of the speed bar</source>
        <translation>A sebességcsúszka felső vége</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Leglassabb</translation>
    </message>
    <message>
        <source>The bottom end of the speed bar</source>
        <translation>A sebességcsúszka alsó vége</translation>
    </message>
</context>
<context>
    <name>DecimalHint</name>
    <message>
        <source>The decimal mark is the point: 1.5, not 1,5</source>
        <translation>A tizedesjel a pont: 1.5, nem 1,5</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Lebegőpontos osztás nullával.</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Érvénytelen lebegőpontos művelet.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Lebegőpontos túlcsordulás.</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>Keys in the picture</source>
        <translation>Billentyűk a képen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Rotational Hyperboloid: a short guide</source>
        <translation>Forgási hiperboloid: rövid útmutató</translation>
    </message>
    <message>
        <source>What you see</source>
        <translation>Amit lát</translation>
    </message>
    <message>
        <source>A straight segment AB turns about a coordinate axis. The program draws each of its positions over the last, and the family of lines traces the surface it sweeps: a hyperboloid of one sheet where AB and the axis are skew, a cone or a cylinder in special cases.</source>
        <translation>Az AB egyenes szakasz egy koordinátatengely körül forog. A program minden helyzetét az előzőre rajzolja, és a szakaszok serege kirajzolja a súrolt felületet: egyköpenyű hiperboloidot, ha AB és a tengely kitérő, különleges esetekben kúpot vagy hengert.</translation>
    </message>
    <message>
        <source>Setting and Start</source>
        <translation>Rajzol és Start</translation>
    </message>
    <message>
        <source>Setting reads the fields, clears the picture and draws the axes in blue and the segment AB in red. Start turns the segment about the chosen axis in 80 steps of 4.5 degrees. Start during a run begins a second run inside the first. Exit ends the program.</source>
        <translation>A Rajzol beolvassa a mezőket, törli a képet, és kékkel megrajzolja a tengelyeket, pirossal az AB szakaszt. A Start a választott tengely körül 80 lépésben, lépésenként 4,5 fokkal forgatja el a szakaszt. Ha forgatás közben ismét megnyomja a Start gombot, az első forgatáson belül egy második indul. A Kilépés befejezi a programot.</translation>
    </message>
    <message>
        <source>The fields</source>
        <translation>A mezők</translation>
    </message>
    <message>
        <source>A and B are the end points of the segment (x, y, z). The horizontal angle turns the view from the x axis towards y, the vertical angle raises it above the xy plane, both in degrees. Under Scale, x gives the left and right edges of the picture and y its bottom edge; the upper y bound is computed when you leave one of these fields, so that the picture is not distorted. Write numbers with a point: 1.5, not 1,5. A segment with an end outside the picture is not drawn; a value that cannot work, such as two equal x bounds, opens an error box.</source>
        <translation>A és B a szakasz végpontjai (x, y, z). A vízszintes szög az x tengelytől az y tengely felé forgatja a nézetet, a függőleges szög az xy sík fölé emeli, mindkettő fokban. A Lépték alatt x a kép bal és jobb szélét adja meg, y pedig az alsó szélét; az y felső határát a program kiszámítja, amikor elhagyja valamelyik mezőt, hogy a kép ne torzuljon. A számokat tizedesponttal írja: 1.5, nem 1,5. Az a szakasz, amelynek egyik végpontja a képen kívül esik, nem rajzolódik ki; a lehetetlen érték, például két egyenlő x-határ, hibaablakot nyit meg.</translation>
    </message>
    <message>
        <source>Axis and speed</source>
        <translation>Tengely és sebesség</translation>
    </message>
    <message>
        <source>The three round buttons choose the axis that Start turns about. The speed bar sets the pace: at the top 20 milliseconds a step, at the bottom 200.</source>
        <translation>A három kerek választógomb adja meg a tengelyt, amely körül a Start forgat. A sebességcsúszka az ütemet állítja: felül lépésenként 20 ezredmásodperc, alul 200.</translation>
    </message>
    <message>
        <source>Looking around</source>
        <translation>Körülnézés</translation>
    </message>
    <message>
        <source>Drag the picture to turn the view, or use the arrow keys. The wheel, a pinch of two fingers, + and - zoom. The angle and window fields follow, and every line drawn so far stays in the picture. Reset view (Home) goes back to the view of the last Setting.</source>
        <translation>A nézetet a kép húzásával vagy a nyílbillentyűkkel forgathatja. A görgő, két ujj csippentése, a + és a - nagyít és kicsinyít. A szögek és a képkivágás mezői követik a változást, és minden eddig megrajzolt vonal a képen marad. A Nézet visszaállítása (Home) az utolsó Rajzol nézetéhez tér vissza.</translation>
    </message>
    <message>
        <source>Copying, saving and sharing</source>
        <translation>Másolás, mentés és megosztás</translation>
    </message>
    <message>
        <source>On the desktop, a right click on the picture opens its menu: copy the picture, save it (PNG or SVG) or print it, copy a link, the Surface window, full screen. In the web edition the buttons under Copy link save, copy, share and print the picture. A link holds the panel&apos;s fields and the runs made since the last Setting: opened in a browser, or given to the desktop program with --view, it fills them in, presses Setting and makes the runs again.</source>
        <translation>Az asztali változatban a képre a jobb egérgombbal kattintva nyílik meg a kép menüje: a kép másolása, mentése (PNG vagy SVG) vagy nyomtatása, hivatkozás másolása, a Felület ablak, teljes képernyő. A webes változatban a Hivatkozás másolása alatti gombok mentik, másolják, megosztják és nyomtatják a képet. A hivatkozás a panel mezőit és az utolsó Rajzol óta végzett forgatásokat tartalmazza: böngészőben megnyitva, vagy a --view kapcsolóval az asztali programnak átadva kitölti a mezőket, megnyomja a Rajzol gombot, és újra elvégzi a forgatásokat.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Turn the view; with Shift, by a smaller step.</source>
        <translation>A nézet forgatása; Shifttel kisebb lépésekben.</translation>
    </message>
    <message>
        <source>Zoom in and out about the picture&apos;s middle.</source>
        <translation>Nagyítás és kicsinyítés a kép közepe körül.</translation>
    </message>
    <message>
        <source>Zoom in and out, also while the picture lacks the focus.</source>
        <translation>Nagyítás és kicsinyítés akkor is, ha nem a képen van a fókusz.</translation>
    </message>
    <message>
        <source>Reset view: back to the view of the last Setting.</source>
        <translation>Nézet visszaállítása: vissza az utolsó Rajzol nézetéhez.</translation>
    </message>
    <message>
        <source>Full screen, and back.</source>
        <translation>Teljes képernyő, és vissza.</translation>
    </message>
    <message>
        <source>Leave full screen.</source>
        <translation>Kilépés a teljes képernyőből.</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard.</source>
        <translation>A kép másolása a vágólapra.</translation>
    </message>
    <message>
        <source>Save the picture as a file.</source>
        <translation>A kép mentése fájlba.</translation>
    </message>
    <message>
        <source>Show the control panel again.</source>
        <translation>A vezérlőpanel ismételt megjelenítése.</translation>
    </message>
    <message>
        <source>Open the Surface window.</source>
        <translation>A Felület ablak megnyitása.</translation>
    </message>
    <message>
        <source>Open the picture&apos;s menu.</source>
        <translation>A kép menüjének megnyitása.</translation>
    </message>
    <message>
        <source>Open the guide.</source>
        <translation>Az útmutató megnyitása.</translation>
    </message>
    <message>
        <source>Print the picture.</source>
        <translation>A kép nyomtatása.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it: Deutsch, français, polski.</extracomment>
        <translation>magyar</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Forgási hiperboloid</translation>
    </message>
    <message>
        <source>Surface of Revolution Viewer</source>
        <translation>Forgásfelület-megjelenítő</translation>
    </message>
    <message>
        <source>Watch a turning line segment sweep out a hyperboloid</source>
        <translation>Nézze meg, hogyan súrol hiperboloidot egy forgó szakasz</translation>
    </message>
    <message>
        <source>hyperboloid;surface;revolution;rotation;geometry;3D;</source>
        <extracomment>Words a menu search finds the program by, each followed by a semicolon.</extracomment>
        <translation>hiperboloid;felület;forgásfelület;forgatás;geometria;ábrázoló geometria;3D;</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Link copied</source>
        <translation>A hivatkozás a vágólapra került</translation>
    </message>
    <message>
        <source>The browser refused the clipboard: the link is in the address bar</source>
        <translation>A böngésző megtagadta a hozzáférést a vágólaphoz: a hivatkozás a címsorban van</translation>
    </message>
    <message>
        <source>The browser refused the clipboard</source>
        <translation>A böngésző megtagadta a hozzáférést a vágólaphoz</translation>
    </message>
    <message>
        <source>The traced surface</source>
        <translation>A keletkező felület</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Betöltés…</translation>
    </message>
    <message>
        <source>The program has ended. Reload the page to start it again.</source>
        <translation>A program befejeződött. Az újraindításhoz töltse be újra az oldalt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Hivatkozás másolása</translation>
    </message>
    <message>
        <source>Puts an address that opens the page with the panel&apos;s fields as they are now on the clipboard</source>
        <translation>A vágólapra tesz egy címet, amely a panel mezőinek mostani értékeivel nyitja meg az oldalt</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>Shows the picture alone on the whole screen, as F11 does; Escape, F11 or this button come back</source>
        <translation>Csak a képet mutatja a teljes képernyőn, mint az F11; az Escape, az F11 vagy ez a gomb visszatér</translation>
    </message>
    <message>
        <source>Shows or hides what a whole turn of the segment sweeps: its name, equation and gorge</source>
        <translation>Megmutatja vagy elrejti, mit súrol a szakasz egy teljes körülfordulása: a nevét, az egyenletét és a torokkörét</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>A new version is ready:</source>
        <translation>Elkészült egy új változat:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Újratöltés</translation>
    </message>
    <message>
        <source>This browser cannot run the program. Open the page in a current browser.</source>
        <translation>Ez a böngésző nem tudja futtatni a programot. Nyissa meg az oldalt egy korszerű böngészőben.</translation>
    </message>
    <message>
        <source>The program could not be loaded. Reload the page; if that does not help, tell whoever looks after this site.</source>
        <translation>A programot nem sikerült betölteni. Töltse be újra az oldalt; ha ez nem segít, szóljon annak, aki ezt az oldalt gondozza.</translation>
    </message>
    <message>
        <source>The picture could not be saved</source>
        <translation>A képet nem sikerült menteni</translation>
    </message>
    <message>
        <source>The picture holds more lines than the page remembers: save it as PNG</source>
        <translation>A kép több vonalat tartalmaz, mint amennyit az oldal megjegyez: mentse PNG-ként</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>A kép a vágólapra került</translation>
    </message>
    <message>
        <source>The picture could not be shared</source>
        <translation>A képet nem sikerült megosztani</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Kép mentése</translation>
    </message>
    <message>
        <source>Saves the picture as it is now, 500 by 500 pixels, as hyperboloid.png</source>
        <translation>A képet mostani állapotában, 500 × 500 képpontos méretben hyperboloid.png néven menti</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Kép másolása</translation>
    </message>
    <message>
        <source>Puts the picture as it is now on the clipboard as an image</source>
        <translation>A képet mostani állapotában, képként a vágólapra teszi</translation>
    </message>
    <message>
        <source>Share picture</source>
        <translation>Kép megosztása</translation>
    </message>
    <message>
        <source>Hands the picture to another app, as a message or a mail</source>
        <translation>Átadja a képet egy másik alkalmazásnak, üzenetként vagy e-mailként</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Mentés SVG-ként</translation>
    </message>
    <message>
        <source>Saves the picture as lines that stay sharp at any size, with the fields&apos; values under it, as hyperboloid.svg</source>
        <translation>A képet bármekkora méretben éles vonalakként, alatta a mezők értékeivel, hyperboloid.svg néven menti</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Prints the picture on one page, large, with the fields&apos; values under it</source>
        <translation>A képet nagy méretben egy oldalra nyomtatja, alatta a mezők értékeivel</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Drag it or use the arrow keys to turn the view; the wheel, + and - zoom.</source>
        <translation>Húzza, vagy használja a nyílbillentyűket a nézet forgatásához; a görgő, a + és a - nagyít és kicsinyít.</translation>
    </message>
    <message>
        <source>Seen from a horizontal angle of %1° and a vertical angle of %2°; x from %3 to %4, y from %5 to %6.</source>
        <translation>Nézet %1° vízszintes és %2° függőleges szögből; x: %3 és %4 között, y: %5 és %6 között.</translation>
    </message>
    <message>
        <source>%1 of %2 lines reach beyond the picture: switch on Lines up to the edge</source>
        <translation>%2 vonalból %1 túlnyúlik a képen: kapcsolja be a „Vonalak a szélig” lehetőséget</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Nézet visszaállítása</translation>
    </message>
    <message>
        <source>Back to the angles and the window of the last Setting</source>
        <translation>Vissza az utolsó Rajzol szögeihez és képkivágásához</translation>
    </message>
    <message>
        <source>Lines up to the edge</source>
        <translation>Vonalak a szélig</translation>
    </message>
    <message>
        <source>The view window; it holds the picture</source>
        <translation>A nézet ablaka; ez tartalmazza a képet</translation>
    </message>
    <message>
        <source>Picture frame</source>
        <translation>Képkeret</translation>
    </message>
    <message>
        <source>The raised frame around the picture</source>
        <translation>A kép körüli kiemelt keret</translation>
    </message>
    <message>
        <source>Picture of the hyperboloid</source>
        <translation>A hiperboloid képe</translation>
    </message>
    <message>
        <source>The coordinate axes in blue and every position of the segment in red, in a parallel projection. The Menu key or Shift+F10 opens its menu: copy, save, copy a link, show the control panel, reset the view, full screen.</source>
        <translation>A koordinátatengelyek kékkel, a szakasz minden helyzete pirossal, párhuzamos vetítésben. A Menü billentyű vagy a Shift+F10 megnyitja a menüjét: másolás, mentés, hivatkozás másolása, a vezérlőpanel megjelenítése, a nézet visszaállítása, teljes képernyő.</translation>
    </message>
    <message>
        <source>Drag to turn, wheel to zoom, right-click for more</source>
        <translation>Húzás: forgatás, görgő: nagyítás, jobb kattintás: további lehetőségek</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Save picture as</source>
        <translation>Kép mentése másként</translation>
    </message>
    <message>
        <source>%1 image (%2)</source>
        <translation>%1-kép (%2)</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Kép másolása</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>Kép mentése másként...</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Hivatkozás másolása</translation>
    </message>
    <message>
        <source>Show control panel</source>
        <translation>Vezérlőpanel megjelenítése</translation>
    </message>
    <message>
        <source>Surface...</source>
        <translation>Felület...</translation>
    </message>
    <message>
        <source>Pictures cannot be written as files ending in .%1 here. Name the file with one of these endings: %2; a name without an ending is saved as PNG.</source>
        <translation>Itt nem lehet képet .%1 végű fájlba írni. Adjon a fájlnak az alábbi végződések egyikét: %2; a végződés nélküli nevű fájl PNG-ként mentődik.</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>A képet nem sikerült %1 néven menteni:
%2</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Nyomtatás...</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>A képet nem sikerült kinyomtatni.</translation>
    </message>
    <message>
        <source>The picture holds more lines than the program remembers, so it cannot be drawn again as a vector picture. Save it as PNG.</source>
        <translation>A kép több vonalat tartalmaz, mint amennyit a program megjegyez, ezért nem rajzolható újra vektorgrafikaként. Mentse PNG-ként.</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>no display could be reached (DISPLAY is not set)</source>
        <translation>nem érhető el kijelző (a DISPLAY nincs beállítva)</translation>
    </message>
    <message>
        <source>no display could be reached (-display is empty)</source>
        <translation>nem érhető el kijelző (a -display üres)</translation>
    </message>
    <message>
        <source>no display could be reached (DISPLAY is empty)</source>
        <translation>nem érhető el kijelző (a DISPLAY üres)</translation>
    </message>
    <message>
        <source>no display could be reached (is %1 a running X server?)</source>
        <translation>nem érhető el kijelző (fut X-kiszolgáló itt: %1?)</translation>
    </message>
</context>
<context>
    <name>Surface</name>
    <message>
        <source>A hyperboloid of one sheet: AB is skew to the axis</source>
        <translation>Egyköpenyű hiperboloid: AB kitérő a tengellyel</translation>
    </message>
    <message>
        <source>A cone: the line AB meets the axis</source>
        <translation>Kúp: az AB egyenes metszi a tengelyt</translation>
    </message>
    <message>
        <source>A double cone: the line AB meets the axis inside the segment</source>
        <translation>Kettős kúp: az AB egyenes a szakaszon belül metszi a tengelyt</translation>
    </message>
    <message>
        <source>A cylinder: AB is parallel to the axis</source>
        <translation>Henger: AB párhuzamos a tengellyel</translation>
    </message>
    <message>
        <source>A flat ring: AB is perpendicular to the axis</source>
        <translation>Körgyűrű: AB merőleges a tengelyre</translation>
    </message>
    <message>
        <source>A disc: AB is perpendicular to the axis and meets it</source>
        <translation>Körlap: AB merőleges a tengelyre, és metszi azt</translation>
    </message>
    <message>
        <source>No surface: AB lies on the axis, and a turn leaves it in place</source>
        <translation>Nincs felület: AB a tengelyen fekszik, és a forgatás a helyén hagyja</translation>
    </message>
    <message>
        <source>A circle: A and B are the same point</source>
        <translation>Kör: A és B ugyanaz a pont</translation>
    </message>
    <message>
        <source>A point: A and B are the same point, on the axis</source>
        <translation>Pont: A és B ugyanaz a pont, a tengelyen</translation>
    </message>
    <message>
        <source>Equation: %1</source>
        <translation>Egyenlet: %1</translation>
    </message>
    <message>
        <source>Standard form: %1</source>
        <translation>Kanonikus alak: %1</translation>
    </message>
    <message>
        <source>Gorge (the narrowest circle): radius %1 at %2</source>
        <translation>Torokkör (a legszűkebb kör): sugara %1, helye %2</translation>
    </message>
    <message>
        <source>The gorge lies on the traced part.</source>
        <translation>A torokkör a súrolt részen van.</translation>
    </message>
    <message>
        <source>The gorge lies outside the traced part.</source>
        <translation>A torokkör a súrolt részen kívül van.</translation>
    </message>
    <message>
        <source>Vertex at %1</source>
        <translation>Csúcs: %1</translation>
    </message>
    <message>
        <source>The vertex is the end A.</source>
        <translation>A csúcs az A végpont.</translation>
    </message>
    <message>
        <source>The vertex is the end B.</source>
        <translation>A csúcs a B végpont.</translation>
    </message>
    <message>
        <source>The vertex lies outside the traced part.</source>
        <translation>A csúcs a súrolt részen kívül van.</translation>
    </message>
    <message>
        <source>Radius %1</source>
        <translation>Sugár: %1</translation>
    </message>
    <message>
        <source>Inner radius %1, outer radius %2</source>
        <translation>Belső sugár: %1, külső sugár: %2</translation>
    </message>
    <message>
        <source>Radius at A: %1, at B: %2</source>
        <translation>Sugár A-nál: %1, B-nél: %2</translation>
    </message>
    <message>
        <source>Traced: %1</source>
        <translation>Súrolt rész: %1</translation>
    </message>
</context>
<context>
    <name>SurfaceWindow</name>
    <message>
        <source>Surface</source>
        <translation>Felület</translation>
    </message>
    <message>
        <source>What a whole turn of the segment AB about the chosen axis sweeps</source>
        <translation>Mit súrol az AB szakasz egy teljes körülfordulása a választott tengely körül</translation>
    </message>
    <message>
        <source>Letters at the axes</source>
        <translation>Betűk a tengelyeken</translation>
    </message>
    <message>
        <source>Gorge circle</source>
        <translation>Torokkör</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridián</translation>
    </message>
    <message>
        <source>Second family of lines</source>
        <translation>Második egyenessereg</translation>
    </message>
    <message>
        <source>The traced surface</source>
        <translation>A keletkező felület</translation>
    </message>
</context>
<context>
    <name>ViewWindow</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Forgási hiperboloid</translation>
    </message>
    <message>
        <source>%1 (closing)</source>
        <translation>%1 (bezárás folyamatban)</translation>
    </message>
</context>
</TS>
