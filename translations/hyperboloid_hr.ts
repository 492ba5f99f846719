<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Rotational Hyperboloid %1</source>
        <translation>Rotacijski hiperboloid %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence: you may use, copy, change and share it, also with your students.</source>
        <translation>Slobodni softver pod licencijom MIT: smijete ga upotrebljavati, kopirati, mijenjati i dijeliti, i sa svojim učenicima.</translation>
    </message>
    <message>
        <source>Source code: %1</source>
        <translation>Izvorni kod: %1</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Jezici: %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Više informacija daje „%1 --help“.</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>nedostaje vrijednost iza „%1“</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>neočekivana vrijednost iza „%1“</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Prikazuje ovu pomoć i završava.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Prikazuje inačicu i završava.</translation>
    </message>
    <message>
        <source>link</source>
        <translation>poveznica</translation>
    </message>
    <message>
        <source>Open the view that a link describes.</source>
        <translation>Otvara pogled koji opisuje poveznica.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>jezik</translation>
    </message>
    <message>
        <source>Show the program in this language.</source>
        <translation>Prikazuje program na ovom jeziku.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uporaba: %1 [opcije]</translation>
    </message>
    <message>
        <source>Shows how a rotational hyperboloid arises as the surface swept by a
straight line segment turning about a coordinate axis.</source>
        <translation>Pokazuje kako rotacijski hiperboloid nastaje kao ploha koju opisuje dužina
koja se okreće oko koordinatne osi.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcije:</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Jezici: %1.</translation>
    </message>
    <message>
        <source>A link, as &quot;Copy link&quot; in the picture&apos;s menu writes it, fills the panel&apos;s
fields and presses Setting (and Start where it says &quot;start&quot;), for example:</source>
        <translation>Poveznica, kakvu zapisuje „Kopiraj poveznicu“ u izborniku slike, popunjava
polja ploče i pritišće Nacrtaj (i Pokreni ako sadrži „start“), na primjer:</translation>
    </message>
    <message>
        <source>Qt&apos;s common options, such as -platform NAME, -display DISPLAY and -style STYLE,
are passed on to Qt, also with two dashes and as --platform=NAME; the manual
page %1(1) lists them.</source>
        <translation>Uobičajene opcije Qt-a, kao -platform NAME, -display DISPLAY i -style STYLE,
prosljeđuju se Qt-u, i s dvije crtice i u obliku --platform=NAME; navodi ih
stranica priručnika %1(1).</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;; the languages are: %2</source>
        <translation>nema prijevoda na „%1“; jezici su: %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nepoznata opcija „%1“</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>neočekivani argument „%1“</translation>
    </message>
    <message>
        <source>In the picture window, drag the picture to turn the view, and zoom with
the wheel or by pinching; a right click opens the picture&apos;s menu. Keys:</source>
        <translation>U prozoru slike povlačenjem slike okrećete pogled, a kotačićem miša ili
štipanjem prstima povećavate i smanjujete; desni klik otvara izbornik slike.
Tipke:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control panel</source>
        <translation>Upravljačka ploča</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pokreni</translation>
    </message>
    <message>
        <source>A =</source>
        <translation>A =</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Dužina</translation>
    </message>
    <message>
        <source>B =</source>
        <translation>B =</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pogled</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Mjerilo</translation>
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
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Rot. round x</source>
        <translation>Rotacija oko x</translation>
    </message>
    <message>
        <source>Rot round y</source>
        <translation>Rotacija oko y</translation>
    </message>
    <message>
        <source>Rot round z</source>
        <translation>Rotacija oko z</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Nacrtaj</translation>
    </message>
    <message>
        <source>Horiz. angle</source>
        <translation>Vodor. kut</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Okomiti kut</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Brzina</translation>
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
        <translation>Upravljačka ploča</translation>
    </message>
    <message>
        <source>The segment&apos;s end points, the viewing angles, the world window, the axis of rotation and the speed</source>
        <translation>Krajnje točke dužine, kutovi gledanja, isječak ravnine, os rotacije i brzina</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pokreni</translation>
    </message>
    <message>
        <source>Turns the segment once about the chosen axis in 80 steps, drawing every position over the picture</source>
        <translation>Okreće dužinu jednom oko odabrane osi u 80 koraka i crta svaki njezin položaj na slici</translation>
    </message>
    <message>
        <source>A, x coordinate</source>
        <translation>A, koordinata x</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s first end point</source>
        <translation>Koordinata x prve krajnje točke dužine</translation>
    </message>
    <message>
        <source>A, y coordinate</source>
        <translation>A, koordinata y</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s first end point</source>
        <translation>Koordinata y prve krajnje točke dužine</translation>
    </message>
    <message>
        <source>Point A</source>
        <translation>Točka A</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of A</source>
        <translation>Tri polja desno sadrže x, y i z točke A</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Dužina</translation>
    </message>
    <message>
        <source>Heading of the segment&apos;s two end points</source>
        <translation>Naslov dviju krajnjih točaka dužine</translation>
    </message>
    <message>
        <source>A, z coordinate</source>
        <translation>A, koordinata z</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s first end point</source>
        <translation>Koordinata z prve krajnje točke dužine</translation>
    </message>
    <message>
        <source>B, x coordinate</source>
        <translation>B, koordinata x</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s second end point</source>
        <translation>Koordinata x druge krajnje točke dužine</translation>
    </message>
    <message>
        <source>B, y coordinate</source>
        <translation>B, koordinata y</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s second end point</source>
        <translation>Koordinata y druge krajnje točke dužine</translation>
    </message>
    <message>
        <source>B, z coordinate</source>
        <translation>B, koordinata z</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s second end point</source>
        <translation>Koordinata z druge krajnje točke dužine</translation>
    </message>
    <message>
        <source>Point B</source>
        <translation>Točka B</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of B</source>
        <translation>Tri polja desno sadrže x, y i z točke B</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pogled</translation>
    </message>
    <message>
        <source>Heading of the two viewing angles</source>
        <translation>Naslov dvaju kutova gledanja</translation>
    </message>
    <message>
        <source>Horizontal viewing angle, degrees</source>
        <translation>Vodoravni kut gledanja, u stupnjevima</translation>
    </message>
    <message>
        <source>Direction of view, turned from the x axis towards the y axis</source>
        <translation>Smjer gledanja, zakrenut od osi x prema osi y</translation>
    </message>
    <message>
        <source>Vertical viewing angle, degrees</source>
        <translation>Okomiti kut gledanja, u stupnjevima</translation>
    </message>
    <message>
        <source>Height of the view above the x y plane</source>
        <translation>Kut između smjera gledanja i ravnine xy</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Mjerilo</translation>
    </message>
    <message>
        <source>Heading of the bounds of the world window</source>
        <translation>Naslov granica isječka ravnine</translation>
    </message>
    <message>
        <source>x bounds</source>
        <translation>Granice za x</translation>
    </message>
    <message>
        <source>The two fields to the right hold the x bounds</source>
        <translation>Dva polja desno sadrže granice za x</translation>
    </message>
    <message>
        <source>y bounds</source>
        <translation>Granice za y</translation>
    </message>
    <message>
        <source>The two fields to the right hold the y bounds</source>
        <translation>Dva polja desno sadrže granice za y</translation>
    </message>
    <message>
        <source>Lower x bound</source>
        <translation>Donja granica za x</translation>
    </message>
    <message>
        <source>x at the left edge of the picture</source>
        <translation>x na lijevom rubu slike</translation>
    </message>
    <message>
        <source>Upper x bound</source>
        <translation>Gornja granica za x</translation>
    </message>
    <message>
        <source>x at the right edge of the picture</source>
        <translation>x na desnom rubu slike</translation>
    </message>
    <message>
        <source>Lower y bound</source>
        <translation>Donja granica za y</translation>
    </message>
    <message>
        <source>y at the bottom edge of the picture</source>
        <translation>y na donjem rubu slike</translation>
    </message>
    <message>
        <source>Upper y bound, computed</source>
        <translation>Gornja granica za y, izračunata</translation>
    </message>
    <message>
        <source>y at the top edge of the picture; not editable, it follows from the other bounds and the picture&apos;s shape when you leave one of them</source>
        <translation>y na gornjem rubu slike; ne može se uređivati, slijedi iz ostalih granica i oblika slike kad napustite jedno od njihovih polja</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Završava program</translation>
    </message>
    <message>
        <source>Rotate about the x axis</source>
        <translation>Rotacija oko osi x</translation>
    </message>
    <message>
        <source>Start turns the segment about x</source>
        <translation>Pokreni okreće dužinu oko x</translation>
    </message>
    <message>
        <source>Rotate about the y axis</source>
        <translation>Rotacija oko osi y</translation>
    </message>
    <message>
        <source>Start turns the segment about y</source>
        <translation>Pokreni okreće dužinu oko y</translation>
    </message>
    <message>
        <source>Rotate about the z axis</source>
        <translation>Rotacija oko osi z</translation>
    </message>
    <message>
        <source>Start turns the segment about z</source>
        <translation>Pokreni okreće dužinu oko z</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Nacrtaj</translation>
    </message>
    <message>
        <source>Reads the fields, clears the picture and draws the axes and the segment</source>
        <translation>Čita polja, briše sliku i crta osi i dužinu</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>Vodoravni kut</translation>
    </message>
    <message>
        <source>Label of the horizontal viewing angle</source>
        <translation>Oznaka vodoravnoga kuta gledanja</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Okomiti kut</translation>
    </message>
    <message>
        <source>Label of the vertical viewing angle</source>
        <translation>Oznaka okomitoga kuta gledanja</translation>
    </message>
    <message>
        <source>Speed, 1 fastest, 10 slowest</source>
        <translation>Brzina, 1 najbrže, 10 najsporije</translation>
    </message>
    <message>
        <source>Time between two steps of the turn: the position times 20 milliseconds</source>
        <translation>Vrijeme između dvaju koraka okretanja: položaj puta 20 milisekundi</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Brzina</translation>
    </message>
    <message>
        <source>Heading of the speed bar</source>
        <translation>Naslov klizača brzine</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Najbrže</translation>
    </message>
    <message>
        <source>The top end of the speed bar</source>
        <translation>Gornji kraj klizača brzine</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Najsporije</translation>
    </message>
    <message>
        <source>The bottom end of the speed bar</source>
        <translation>Donji kraj klizača brzine</translation>
    </message>
</context>
<context>
    <name>DecimalHint</name>
    <message>
        <source>The decimal mark is the point: 1.5, not 1,5</source>
        <translation>Decimalni znak je točka: 1.5, a ne 1,5</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Dijeljenje nulom u pomičnom zarezu.</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Nedopuštena operacija u pomičnom zarezu.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Preljev u pomičnom zarezu.</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>Keys in the picture</source>
        <translation>Tipke na slici</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Rotational Hyperboloid: a short guide</source>
        <translation>Rotacijski hiperboloid: kratke upute</translation>
    </message>
    <message>
        <source>What you see</source>
        <translation>Što vidite</translation>
    </message>
    <message>
        <source>A straight segment AB turns about a coordinate axis. The program draws each of its positions over the last, and the family of lines traces the surface it sweeps: a hyperboloid of one sheet where AB and the axis are skew, a cone or a cylinder in special cases.</source>
        <translation>Dužina AB okreće se oko koordinatne osi. Program crta svaki njezin položaj preko prethodnoga, a skup dužina iscrtava plohu koju dužina opisuje: jednoplošni hiperboloid kad su AB i os mimoilazni, u posebnim slučajevima stožac ili valjak.</translation>
    </message>
    <message>
        <source>Setting and Start</source>
        <translation>Nacrtaj i Pokreni</translation>
    </message>
    <message>
        <source>Setting reads the fields, clears the picture and draws the axes in blue and the segment AB in red. Start turns the segment about the chosen axis in 80 steps of 4.5 degrees. Start during a run begins a second run inside the first. Exit ends the program.</source>
        <translation>Nacrtaj čita polja, briše sliku i crta osi plavom bojom, a dužinu AB crvenom. Pokreni okreće dužinu oko odabrane osi u 80 koraka po 4,5 stupnja. Pritisnete li Pokreni tijekom okretanja, unutar prvoga započinje drugo okretanje. Izlaz završava program.</translation>
    </message>
    <message>
        <source>The fields</source>
        <translation>Polja</translation>
    </message>
    <message>
        <source>A and B are the end points of the segment (x, y, z). The horizontal angle turns the view from the x axis towards y, the vertical angle raises it above the xy plane, both in degrees. Under Scale, x gives the left and right edges of the picture and y its bottom edge; the upper y bound is computed when you leave one of these fields, so that the picture is not distorted. Write numbers with a point: 1.5, not 1,5. A segment with an end outside the picture is not drawn; a value that cannot work, such as two equal x bounds, opens an error box.</source>
        <translation>A i B krajnje su točke dužine (x, y, z). Vodoravni kut okreće pogled od osi x prema osi y, okomiti kut podiže ga iznad ravnine xy, oba u stupnjevima. U dijelu Mjerilo x daje lijevi i desni rub slike, a y njezin donji rub; gornja granica za y izračunava se kad napustite jedno od tih polja, tako da slika ne bude izobličena. Brojeve pišite s točkom: 1.5, a ne 1,5. Dužina kojoj je krajnja točka izvan slike ne crta se; vrijednost s kojom se ne može raditi, primjerice dvije jednake granice za x, otvara prozor s porukom o pogrešci.</translation>
    </message>
    <message>
        <source>Axis and speed</source>
        <translation>Os i brzina</translation>
    </message>
    <message>
        <source>The three round buttons choose the axis that Start turns about. The speed bar sets the pace: at the top 20 milliseconds a step, at the bottom 200.</source>
        <translation>Tri okrugla gumba biraju os oko koje Pokreni okreće dužinu. Klizač brzine određuje tempo: gore 20 milisekundi po koraku, dolje 200.</translation>
    </message>
    <message>
        <source>Looking around</source>
        <translation>Razgledavanje</translation>
    </message>
    <message>
        <source>Drag the picture to turn the view, or use the arrow keys. The wheel, a pinch of two fingers, + and - zoom. The angle and window fields follow, and every line drawn so far stays in the picture. Reset view (Home) goes back to the view of the last Setting.</source>
        <translation>Povlačenjem slike ili tipkama sa strelicama okrećete pogled. Kotačić miša, štipanje dvama prstima, + i - povećavaju i smanjuju. Polja kutova i isječka prate promjenu, a svaka dosad nacrtana crta ostaje na slici. Vrati pogled (Home) vraća pogled posljednjeg „Nacrtaj“.</translation>
    </message>
    <message>
        <source>Copying, saving and sharing</source>
        <translation>Kopiranje, spremanje i dijeljenje</translation>
    </message>
    <message>
        <source>On the desktop, a right click on the picture opens its menu: copy the picture, save it (PNG or SVG) or print it, copy a link, the Surface window, full screen. In the web edition the buttons under Copy link save, copy, share and print the picture. A link holds the panel&apos;s fields and the runs made since the last Setting: opened in a browser, or given to the desktop program with --view, it fills them in, presses Setting and makes the runs again.</source>
        <translation>U inačici za računalo desni klik na sliku otvara njezin izbornik: kopiranje slike, spremanje (PNG ili SVG) ili ispis, kopiranje poveznice, prozor Ploha, cijeli zaslon. U web-inačici gumbi ispod Kopiraj poveznicu spremaju, kopiraju, dijele i ispisuju sliku. Poveznica sadrži polja ploče i okretanja izvedena od posljednjeg „Nacrtaj“: otvorena u pregledniku ili predana programu za računalo s --view, ispunjava polja, pritišće Nacrtaj i ponovno izvodi okretanja.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Turn the view; with Shift, by a smaller step.</source>
        <translation>Okreće pogled; sa Shiftom u manjim koracima.</translation>
    </message>
    <message>
        <source>Zoom in and out about the picture&apos;s middle.</source>
        <translation>Povećava i smanjuje oko središta slike.</translation>
    </message>
    <message>
        <source>Zoom in and out, also while the picture lacks the focus.</source>
        <translation>Povećava i smanjuje i kad slika nije u fokusu.</translation>
    </message>
    <message>
        <source>Reset view: back to the view of the last Setting.</source>
        <translation>Vrati pogled: natrag na pogled posljednjeg „Nacrtaj“.</translation>
    </message>
    <message>
        <source>Full screen, and back.</source>
        <translation>Cijeli zaslon, i natrag.</translation>
    </message>
    <message>
        <source>Leave full screen.</source>
        <translation>Izlazi iz cijelog zaslona.</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard.</source>
        <translation>Kopira sliku u međuspremnik.</translation>
    </message>
    <message>
        <source>Save the picture as a file.</source>
        <translation>Sprema sliku u datoteku.</translation>
    </message>
    <message>
        <source>Show the control panel again.</source>
        <translation>Ponovno prikazuje upravljačku ploču.</translation>
    </message>
    <message>
        <source>Open the Surface window.</source>
        <translation>Otvara prozor Ploha.</translation>
    </message>
    <message>
        <source>Open the picture&apos;s menu.</source>
        <translation>Otvara izbornik slike.</translation>
    </message>
    <message>
        <source>Open the guide.</source>
        <translation>Otvara upute.</translation>
    </message>
    <message>
        <source>Print the picture.</source>
        <translation>Ispisuje sliku.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it: Deutsch, français, polski.</extracomment>
        <translation>hrvatski</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Rotacijski hiperboloid</translation>
    </message>
    <message>
        <source>Surface of Revolution Viewer</source>
        <translation>Preglednik rotacijskih ploha</translation>
    </message>
    <message>
        <source>Watch a turning line segment sweep out a hyperboloid</source>
        <translation>Pogledajte kako dužina koja se okreće opisuje hiperboloid</translation>
    </message>
    <message>
        <source>hyperboloid;surface;revolution;rotation;geometry;3D;</source>
        <extracomment>Words a menu search finds the program by, each followed by a semicolon.</extracomment>
        <translation>hiperboloid;ploha;rotacijska ploha;rotacija;geometrija;nacrtna geometrija;3D;</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Link copied</source>
        <translation>Poveznica je kopirana</translation>
    </message>
    <message>
        <source>The browser refused the clipboard: the link is in the address bar</source>
        <translation>Preglednik je odbio pristup međuspremniku: poveznica je u adresnoj traci</translation>
    </message>
    <message>
        <source>The browser refused the clipboard</source>
        <translation>Preglednik je odbio pristup međuspremniku</translation>
    </message>
    <message>
        <source>The traced surface</source>
        <translation>Ploha koja nastaje</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Učitavanje…</translation>
    </message>
    <message>
        <source>The program has ended. Reload the page to start it again.</source>
        <translation>Program je završen. Da biste ga ponovno pokrenuli, ponovno učitajte stranicu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Kopiraj poveznicu</translation>
    </message>
    <message>
        <source>Puts an address that opens the page with the panel&apos;s fields as they are now on the clipboard</source>
        <translation>Stavlja u međuspremnik adresu koja otvara stranicu s poljima ploče kakva su sada</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Cijeli zaslon</translation>
    </message>
    <message>
        <source>Shows the picture alone on the whole screen, as F11 does; Escape, F11 or this button come back</source>
        <translation>Prikazuje samo sliku na cijelom zaslonu, kao F11; Escape, F11 ili ovaj gumb vraćaju natrag</translation>
    </message>
    <message>
        <source>Shows or hides what a whole turn of the segment sweeps: its name, equation and gorge</source>
        <translation>Prikazuje ili skriva što opisuje puni okret dužine: naziv plohe, jednadžbu i grlenu kružnicu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>A new version is ready:</source>
        <translation>Nova je inačica spremna:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ponovno učitaj</translation>
    </message>
    <message>
        <source>This browser cannot run the program. Open the page in a current browser.</source>
        <translation>Ovaj preglednik ne može pokrenuti program. Otvorite stranicu u novijem pregledniku.</translation>
    </message>
    <message>
        <source>The program could not be loaded. Reload the page; if that does not help, tell whoever looks after this site.</source>
        <translation>Program se nije mogao učitati. Ponovno učitajte stranicu; ako to ne pomogne, obratite se onomu tko održava ovu stranicu.</translation>
    </message>
    <message>
        <source>The picture could not be saved</source>
        <translation>Sliku nije bilo moguće spremiti</translation>
    </message>
    <message>
        <source>The picture holds more lines than the page remembers: save it as PNG</source>
        <translation>Slika sadrži više crta nego što ih stranica pamti: spremite je kao PNG</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Slika je kopirana</translation>
    </message>
    <message>
        <source>The picture could not be shared</source>
        <translation>Sliku nije bilo moguće podijeliti</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Spremi sliku</translation>
    </message>
    <message>
        <source>Saves the picture as it is now, 500 by 500 pixels, as hyperboloid.png</source>
        <translation>Sprema sliku kakva je sada, 500 × 500 piksela, kao hyperboloid.png</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Kopiraj sliku</translation>
    </message>
    <message>
        <source>Puts the picture as it is now on the clipboard as an image</source>
        <translation>Stavlja sliku kakva je sada u međuspremnik, u obliku slike</translation>
    </message>
    <message>
        <source>Share picture</source>
        <translation>Podijeli sliku</translation>
    </message>
    <message>
        <source>Hands the picture to another app, as a message or a mail</source>
        <translation>Predaje sliku drugoj aplikaciji, kao poruku ili e-poštu</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Spremi kao SVG</translation>
    </message>
    <message>
        <source>Saves the picture as lines that stay sharp at any size, with the fields&apos; values under it, as hyperboloid.svg</source>
        <translation>Sprema sliku kao crte koje ostaju oštre u svakoj veličini, s vrijednostima polja ispod nje, kao hyperboloid.svg</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Ispiši</translation>
    </message>
    <message>
        <source>Prints the picture on one page, large, with the fields&apos; values under it</source>
        <translation>Ispisuje sliku uvećanu na jednu stranicu, s vrijednostima polja ispod nje</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Drag it or use the arrow keys to turn the view; the wheel, + and - zoom.</source>
        <translation>Povlačenjem ili tipkama sa strelicama okrećete pogled; kotačić miša, + i - povećavaju i smanjuju.</translation>
    </message>
    <message>
        <source>Seen from a horizontal angle of %1° and a vertical angle of %2°; x from %3 to %4, y from %5 to %6.</source>
        <translation>Pogled pod vodoravnim kutom od %1° i okomitim kutom od %2°; x od %3 do %4, y od %5 do %6.</translation>
    </message>
    <message>
        <source>%1 of %2 lines reach beyond the picture: switch on Lines up to the edge</source>
        <translation>%1 od %2 crta izlazi izvan slike: uključite „Crte do ruba“</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Vrati pogled</translation>
    </message>
    <message>
        <source>Back to the angles and the window of the last Setting</source>
        <translation>Natrag na kutove i isječak posljednjeg „Nacrtaj“</translation>
    </message>
    <message>
        <source>Lines up to the edge</source>
        <translation>Crte do ruba</translation>
    </message>
    <message>
        <source>The view window; it holds the picture</source>
        <translation>Prozor pogleda; sadrži sliku</translation>
    </message>
    <message>
        <source>Picture frame</source>
        <translation>Okvir slike</translation>
    </message>
    <message>
        <source>The raised frame around the picture</source>
        <translation>Izdignuti okvir oko slike</translation>
    </message>
    <message>
        <source>Picture of the hyperboloid</source>
        <translation>Slika hiperboloida</translation>
    </message>
    <message>
        <source>The coordinate axes in blue and every position of the segment in red, in a parallel projection. The Menu key or Shift+F10 opens its menu: copy, save, copy a link, show the control panel, reset the view, full screen.</source>
        <translation>Koordinatne osi plavom bojom i svaki položaj dužine crvenom, u paralelnoj projekciji. Tipka Izbornik ili Shift+F10 otvara njezin izbornik: kopiranje, spremanje, kopiranje poveznice, prikaz upravljačke ploče, vraćanje pogleda, cijeli zaslon.</translation>
    </message>
    <message>
        <source>Drag to turn, wheel to zoom, right-click for more</source>
        <translation>Povlačenjem okrećete, kotačićem povećavate, desnim klikom više</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Save picture as</source>
        <translation>Spremi sliku kao</translation>
    </message>
    <message>
        <source>%1 image (%2)</source>
        <translation>Slika %1 (%2)</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Cijeli zaslon</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Kopiraj sliku</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>Spremi sliku kao...</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Kopiraj poveznicu</translation>
    </message>
    <message>
        <source>Show control panel</source>
        <translation>Prikaži upravljačku ploču</translation>
    </message>
    <message>
        <source>Surface...</source>
        <translation>Ploha...</translation>
    </message>
    <message>
        <source>Pictures cannot be written as files ending in .%1 here. Name the file with one of these endings: %2; a name without an ending is saved as PNG.</source>
        <translation>Slike se ovdje ne mogu zapisati u datoteke s nastavkom .%1. Dajte datoteci jedan od ovih nastavaka: %2; naziv bez nastavka sprema se kao PNG.</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>Sliku nije bilo moguće spremiti kao %1:
%2</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Ispiši...</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Sliku nije bilo moguće ispisati.</translation>
    </message>
    <message>
        <source>The picture holds more lines than the program remembers, so it cannot be drawn again as a vector picture. Save it as PNG.</source>
        <translation>Slika sadrži više crta nego što ih program pamti, pa se ne može ponovno nacrtati kao vektorska slika. Spremite je kao PNG.</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>no display could be reached (DISPLAY is not set)</source>
        <translation>nijedan zaslon nije dostupan (DISPLAY nije postavljen)</translation>
    </message>
    <message>
        <source>no display could be reached (-display is empty)</source>
        <translation>nijedan zaslon nije dostupan (-display je prazan)</translation>
    </message>
    <message>
        <source>no display could be reached (DISPLAY is empty)</source>
        <translation>nijedan zaslon nije dostupan (DISPLAY je prazan)</translation>
    </message>
    <message>
        <source>no display could be reached (is %1 a running X server?)</source>
        <translation>nijedan zaslon nije dostupan (radi li na %1 X poslužitelj?)</translation>
    </message>
</context>
<context>
    <name>Surface</name>
    <message>
        <source>A hyperboloid of one sheet: AB is skew to the axis</source>
        <translation>Jednoplošni hiperboloid: AB i os su mimoilazni</translation>
    </message>
    <message>
        <source>A cone: the line AB meets the axis</source>
        <translation>Stožac: pravac AB siječe os</translation>
    </message>
    <message>
        <source>A double cone: the line AB meets the axis inside the segment</source>
        <translation>Dvostruki stožac: pravac AB siječe os unutar dužine</translation>
    </message>
    <message>
        <source>A cylinder: AB is parallel to the axis</source>
        <translation>Valjak: AB je usporedna s osi</translation>
    </message>
    <message>
        <source>A flat ring: AB is perpendicular to the axis</source>
        <translation>Kružni vijenac: AB je okomita na os</translation>
    </message>
    <message>
        <source>A disc: AB is perpendicular to the axis and meets it</source>
        <translation>Krug: AB je okomita na os i siječe je</translation>
    </message>
    <message>
        <source>No surface: AB lies on the axis, and a turn leaves it in place</source>
        <translation>Nema plohe: AB leži na osi, a okretanje je ostavlja na mjestu</translation>
    </message>
    <message>
        <source>A circle: A and B are the same point</source>
        <translation>Kružnica: A i B su ista točka</translation>
    </message>
    <message>
        <source>A point: A and B are the same point, on the axis</source>
        <translation>Točka: A i B su ista točka, na osi</translation>
    </message>
    <message>
        <source>Equation: %1</source>
        <translation>Jednadžba: %1</translation>
    </message>
    <message>
        <source>Standard form: %1</source>
        <translation>Kanonski oblik: %1</translation>
    </message>
    <message>
        <source>Gorge (the narrowest circle): radius %1 at %2</source>
        <translation>Grlena kružnica (najmanja kružnica): polumjer %1 za %2</translation>
    </message>
    <message>
        <source>The gorge lies on the traced part.</source>
        <translation>Grlena kružnica leži na opisanom dijelu.</translation>
    </message>
    <message>
        <source>The gorge lies outside the traced part.</source>
        <translation>Grlena kružnica leži izvan opisanoga dijela.</translation>
    </message>
    <message>
        <source>Vertex at %1</source>
        <translation>Vrh: %1</translation>
    </message>
    <message>
        <source>The vertex is the end A.</source>
        <translation>Vrh je krajnja točka A.</translation>
    </message>
    <message>
        <source>The vertex is the end B.</source>
        <translation>Vrh je krajnja točka B.</translation>
    </message>
    <message>
        <source>The vertex lies outside the traced part.</source>
        <translation>Vrh leži izvan opisanoga dijela.</translation>
    </message>
    <message>
        <source>Radius %1</source>
        <translation>Polumjer %1</translation>
    </message>
    <message>
        <source>Inner radius %1, outer radius %2</source>
        <translation>Unutarnji polumjer %1, vanjski polumjer %2</translation>
    </message>
    <message>
        <source>Radius at A: %1, at B: %2</source>
        <translation>Polumjer u A: %1, u B: %2</translation>
    </message>
    <message>
        <source>Traced: %1</source>
        <translation>Opisano: %1</translation>
    </message>
</context>
<context>
    <name>SurfaceWindow</name>
    <message>
        <source>Surface</source>
        <translation>Ploha</translation>
    </message>
    <message>
        <source>What a whole turn of the segment AB about the chosen axis sweeps</source>
        <translation>Što opisuje puni okret dužine AB oko odabrane osi</translation>
    </message>
    <message>
        <source>Letters at the axes</source>
        <translation>Slova uz osi</translation>
    </message>
    <message>
        <source>Gorge circle</source>
        <translation>Grlena kružnica</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridijan</translation>
    </message>
    <message>
        <source>Second family of lines</source>
        <translation>Drugi sustav pravaca</translation>
    </message>
    <message>
        <source>The traced surface</source>
        <translation>Ploha koja nastaje</translation>
    </message>
</context>
<context>
    <name>ViewWindow</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Rotacijski hiperboloid</translation>
    </message>
    <message>
        <source>%1 (closing)</source>
        <translation>%1 (zatvaranje)</translation>
    </message>
</context>
</TS>
