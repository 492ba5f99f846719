<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>About</name>
    <message>
        <source>Rotational Hyperboloid %1</source>
        <translation>Hiperboloida obrotowa %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence: you may use, copy, change and share it, also with your students.</source>
        <translation>Wolne oprogramowanie na licencji MIT: możesz je używać, kopiować, zmieniać i udostępniać, także swoim uczniom.</translation>
    </message>
    <message>
        <source>Source code: %1</source>
        <translation>Kod źródłowy: %1</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Języki: %1.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Polecenie „%1 --help” poda więcej informacji.</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>brak wartości po „%1”</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>nieoczekiwana wartość po „%1”</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>język</translation>
    </message>
    <message>
        <source>Show the program in this language.</source>
        <translation>Wyświetla program w tym języku.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Użycie: %1 [opcje]</translation>
    </message>
    <message>
        <source>Shows how a rotational hyperboloid arises as the surface swept by a
straight line segment turning about a coordinate axis.</source>
        <translation>Pokazuje, jak hiperboloida obrotowa powstaje jako powierzchnia zakreślana
przez odcinek obracający się wokół osi układu współrzędnych.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Języki: %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s common options, such as -platform NAME, -display DISPLAY and -style STYLE,
are passed on to Qt, also with two dashes and as --platform=NAME; the manual
page %1(1) lists them.</source>
        <translation>Typowe opcje Qt, takie jak -platform NAME, -display DISPLAY i -style STYLE,
są przekazywane do Qt, także z dwoma myślnikami i w postaci --platform=NAME;
wymienia je strona podręcznika %1(1).</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;; the languages are: %2</source>
        <translation>brak tłumaczenia na „%1”; dostępne języki: %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument „%1”</translation>
    </message>
    <message>
        <source>link</source>
        <translation>link</translation>
    </message>
    <message>
        <source>Open the view that a link describes.</source>
        <translation>Otwiera widok opisany linkiem.</translation>
    </message>
    <message>
        <source>A link, as &quot;Copy link&quot; in the picture&apos;s menu writes it, fills the panel&apos;s
fields and presses Setting (and Start where it says &quot;start&quot;), for example:</source>
        <translation>Link w postaci, jaką zapisuje „Kopiuj link” w menu obrazu, wypełnia pola
panelu i naciska Ustaw (oraz Start, jeśli zawiera „start”), na przykład:</translation>
    </message>
    <message>
        <source>In the picture window, drag the picture to turn the view, and zoom with
the wheel or by pinching; a right click opens the picture&apos;s menu. Keys:</source>
        <translation>W oknie obrazu przeciągnij obraz, aby obrócić widok, a powiększaj kółkiem myszy
lub gestem szczypania; prawy klik otwiera menu obrazu. Klawisze:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control panel</source>
        <translation>Panel sterowania</translation>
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
        <translation>Odcinek</translation>
    </message>
    <message>
        <source>B =</source>
        <translation>B =</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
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
        <translation>Obrót wokół x</translation>
    </message>
    <message>
        <source>Rot round y</source>
        <translation>Obrót wokół y</translation>
    </message>
    <message>
        <source>Rot round z</source>
        <translation>Obrót wokół z</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Horiz. angle</source>
        <translation>Kąt poziomy</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Kąt pionowy</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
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
        <translation>Panel sterowania</translation>
    </message>
    <message>
        <source>The segment&apos;s end points, the viewing angles, the world window, the axis of rotation and the speed</source>
        <translation>Końce odcinka, kąty widzenia, zakres okna rysunku, oś obrotu i prędkość</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Turns the segment once about the chosen axis in 80 steps, drawing every position over the picture</source>
        <translation>Obraca odcinek raz wokół wybranej osi w 80 krokach, rysując każde położenie na rysunku</translation>
    </message>
    <message>
        <source>A, x coordinate</source>
        <translation>A, współrzędna x</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s first end point</source>
        <translation>Współrzędna x pierwszego końca odcinka</translation>
    </message>
    <message>
        <source>A, y coordinate</source>
        <translation>A, współrzędna y</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s first end point</source>
        <translation>Współrzędna y pierwszego końca odcinka</translation>
    </message>
    <message>
        <source>Point A</source>
        <translation>Punkt A</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of A</source>
        <translation>Trzy pola po prawej zawierają x, y i z punktu A</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Odcinek</translation>
    </message>
    <message>
        <source>Heading of the segment&apos;s two end points</source>
        <translation>Nagłówek obu końców odcinka</translation>
    </message>
    <message>
        <source>A, z coordinate</source>
        <translation>A, współrzędna z</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s first end point</source>
        <translation>Współrzędna z pierwszego końca odcinka</translation>
    </message>
    <message>
        <source>B, x coordinate</source>
        <translation>B, współrzędna x</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s second end point</source>
        <translation>Współrzędna x drugiego końca odcinka</translation>
    </message>
    <message>
        <source>B, y coordinate</source>
        <translation>B, współrzędna y</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s second end point</source>
        <translation>Współrzędna y drugiego końca odcinka</translation>
    </message>
    <message>
        <source>B, z coordinate</source>
        <translation>B, współrzędna z</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s second end point</source>
        <translation>Współrzędna z drugiego końca odcinka</translation>
    </message>
    <message>
        <source>Point B</source>
        <translation>Punkt B</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of B</source>
        <translation>Trzy pola po prawej zawierają x, y i z punktu B</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Heading of the two viewing angles</source>
        <translation>Nagłówek obu kątów widzenia</translation>
    </message>
    <message>
        <source>Horizontal viewing angle, degrees</source>
        <translation>Poziomy kąt widzenia w stopniach</translation>
    </message>
    <message>
        <source>Direction of view, turned from the x axis towards the y axis</source>
        <translation>Kierunek patrzenia, obrócony od osi x w stronę osi y</translation>
    </message>
    <message>
        <source>Vertical viewing angle, degrees</source>
        <translation>Pionowy kąt widzenia w stopniach</translation>
    </message>
    <message>
        <source>Height of the view above the x y plane</source>
        <translation>Kąt nachylenia kierunku patrzenia do płaszczyzny xy</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Heading of the bounds of the world window</source>
        <translation>Nagłówek granic okna rysunku</translation>
    </message>
    <message>
        <source>x bounds</source>
        <translation>Granice x</translation>
    </message>
    <message>
        <source>The two fields to the right hold the x bounds</source>
        <translation>Dwa pola po prawej zawierają granice x</translation>
    </message>
    <message>
        <source>y bounds</source>
        <translation>Granice y</translation>
    </message>
    <message>
        <source>The two fields to the right hold the y bounds</source>
        <translation>Dwa pola po prawej zawierają granice y</translation>
    </message>
    <message>
        <source>Lower x bound</source>
        <translation>Dolna granica x</translation>
    </message>
    <message>
        <source>x at the left edge of the picture</source>
        <translation>x przy lewej krawędzi rysunku</translation>
    </message>
    <message>
        <source>Upper x bound</source>
        <translation>Górna granica x</translation>
    </message>
    <message>
        <source>x at the right edge of the picture</source>
        <translation>x przy prawej krawędzi rysunku</translation>
    </message>
    <message>
        <source>Lower y bound</source>
        <translation>Dolna granica y</translation>
    </message>
    <message>
        <source>y at the bottom edge of the picture</source>
        <translation>y przy dolnej krawędzi rysunku</translation>
    </message>
    <message>
        <source>Upper y bound, computed</source>
        <translation>Górna granica y, obliczana</translation>
    </message>
    <message>
        <source>y at the top edge of the picture; not editable, it follows from the other bounds and the picture&apos;s shape when you leave one of them</source>
        <translation>y przy górnej krawędzi rysunku; nie do edycji, wynika z pozostałych granic i kształtu rysunku po opuszczeniu jednego z ich pól</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Kończy program</translation>
    </message>
    <message>
        <source>Rotate about the x axis</source>
        <translation>Obrót wokół osi x</translation>
    </message>
    <message>
        <source>Start turns the segment about x</source>
        <translation>Start obraca odcinek wokół x</translation>
    </message>
    <message>
        <source>Rotate about the y axis</source>
        <translation>Obrót wokół osi y</translation>
    </message>
    <message>
        <source>Start turns the segment about y</source>
        <translation>Start obraca odcinek wokół y</translation>
    </message>
    <message>
        <source>Rotate about the z axis</source>
        <translation>Obrót wokół osi z</translation>
    </message>
    <message>
        <source>Start turns the segment about z</source>
        <translation>Start obraca odcinek wokół z</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Reads the fields, clears the picture and draws the axes and the segment</source>
        <translation>Odczytuje pola, czyści rysunek i rysuje osie oraz odcinek</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>Kąt poziomy</translation>
    </message>
    <message>
        <source>Label of the horizontal viewing angle</source>
        <translation>Etykieta poziomego kąta widzenia</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Kąt pionowy</translation>
    </message>
    <message>
        <source>Label of the vertical viewing angle</source>
        <translation>Etykieta pionowego kąta widzenia</translation>
    </message>
    <message>
        <source>Speed, 1 fastest, 10 slowest</source>
        <translation>Prędkość, 1 najszybciej, 10 najwolniej</translation>
    </message>
    <message>
        <source>Time between two steps of the turn: the position times 20 milliseconds</source>
        <translation>Czas między dwoma krokami obrotu: położenie razy 20 milisekund</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Heading of the speed bar</source>
        <translation>Nagłówek suwaka prędkości</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Najszybciej</translation>
    </message>
    <message>
        <source>The top end of the speed bar</source>
        <translation>Górny koniec suwaka prędkości</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Najwolniej</translation>
    </message>
    <message>
        <source>The bottom end of the speed bar</source>
        <translation>Dolny koniec suwaka prędkości</translation>
    </message>
</context>
<context>
    <name>DecimalHint</name>
    <message>
        <source>The decimal mark is the point: 1.5, not 1,5</source>
        <translation>Separatorem dziesiętnym jest kropka: 1.5, nie 1,5</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Dzielenie przez zero w arytmetyce zmiennoprzecinkowej.</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Niedozwolona operacja zmiennoprzecinkowa.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Przepełnienie zmiennoprzecinkowe.</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>Keys in the picture</source>
        <translation>Klawisze w obrazie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Rotational Hyperboloid: a short guide</source>
        <translation>Hiperboloida obrotowa: krótki przewodnik</translation>
    </message>
    <message>
        <source>What you see</source>
        <translation>Co widać</translation>
    </message>
    <message>
        <source>A straight segment AB turns about a coordinate axis. The program draws each of its positions over the last, and the family of lines traces the surface it sweeps: a hyperboloid of one sheet where AB and the axis are skew, a cone or a cylinder in special cases.</source>
        <translation>Odcinek AB obraca się wokół osi układu współrzędnych. Program rysuje każde jego położenie na poprzednim, a rodzina prostych kreśli powierzchnię, którą zakreśla: hiperboloidę jednopowłokową, gdy AB i oś są skośne, a w szczególnych przypadkach stożek lub walec.</translation>
    </message>
    <message>
        <source>Setting and Start</source>
        <translation>Ustaw i Start</translation>
    </message>
    <message>
        <source>Setting reads the fields, clears the picture and draws the axes in blue and the segment AB in red. Start turns the segment about the chosen axis in 80 steps of 4.5 degrees. Start during a run begins a second run inside the first. Exit ends the program.</source>
        <translation>Ustaw odczytuje pola, czyści obraz i rysuje osie na niebiesko, a odcinek AB na czerwono. Start obraca odcinek wokół wybranej osi w 80 krokach po 4,5 stopnia. Start w trakcie obrotu zaczyna drugi obrót wewnątrz pierwszego. Koniec zamyka program.</translation>
    </message>
    <message>
        <source>The fields</source>
        <translation>Pola</translation>
    </message>
    <message>
        <source>A and B are the end points of the segment (x, y, z). The horizontal angle turns the view from the x axis towards y, the vertical angle raises it above the xy plane, both in degrees. Under Scale, x gives the left and right edges of the picture and y its bottom edge; the upper y bound is computed when you leave one of these fields, so that the picture is not distorted. Write numbers with a point: 1.5, not 1,5. A segment with an end outside the picture is not drawn; a value that cannot work, such as two equal x bounds, opens an error box.</source>
        <translation>A i B to końce odcinka (x, y, z). Kąt poziomy obraca widok od osi x ku y, kąt pionowy unosi go nad płaszczyznę xy, oba w stopniach. Pod Skala x podaje lewą i prawą krawędź obrazu, a y jego dolną krawędź; górna granica y jest obliczana, gdy opuszczasz jedno z tych pól, aby obraz nie był zniekształcony. Pisz liczby z kropką: 1.5, nie 1,5. Odcinek, którego koniec leży poza obrazem, nie jest rysowany; wartość niemożliwa, jak dwie równe granice x, otwiera okno błędu.</translation>
    </message>
    <message>
        <source>Axis and speed</source>
        <translation>Oś i prędkość</translation>
    </message>
    <message>
        <source>The three round buttons choose the axis that Start turns about. The speed bar sets the pace: at the top 20 milliseconds a step, at the bottom 200.</source>
        <translation>Trzy okrągłe przyciski wybierają oś, wokół której obraca Start. Suwak prędkości ustala tempo: u góry 20 milisekund na krok, u dołu 200.</translation>
    </message>
    <message>
        <source>Looking around</source>
        <translation>Rozglądanie się</translation>
    </message>
    <message>
        <source>Drag the picture to turn the view, or use the arrow keys. The wheel, a pinch of two fingers, + and - zoom. The angle and window fields follow, and every line drawn so far stays in the picture. Reset view (Home) goes back to the view of the last Setting.</source>
        <translation>Przeciągnij obraz, aby obrócić widok, albo użyj strzałek. Kółko myszy, szczypanie dwoma palcami, + i - powiększają i pomniejszają. Pola kątów i okna rysunku nadążają, a każda narysowana dotąd prosta zostaje na obrazie. Resetuj widok (Home) wraca do widoku ostatniego „Ustaw”.</translation>
    </message>
    <message>
        <source>Copying, saving and sharing</source>
        <translation>Kopiowanie, zapisywanie i udostępnianie</translation>
    </message>
    <message>
        <source>On the desktop, a right click on the picture opens its menu: copy the picture, save it (PNG or SVG) or print it, copy a link, the Surface window, full screen. In the web edition the buttons under Copy link save, copy, share and print the picture. A link holds the panel&apos;s fields and the runs made since the last Setting: opened in a browser, or given to the desktop program with --view, it fills them in, presses Setting and makes the runs again.</source>
        <translation>W wersji na komputer prawy klik na obrazie otwiera jego menu: kopiowanie obrazu, zapisanie go (PNG lub SVG) lub wydrukowanie, kopiowanie linku, okno Powierzchnia, pełny ekran. W wersji internetowej przyciski pod Kopiuj link zapisują, kopiują, udostępniają i drukują obraz. Link zawiera pola panelu i obroty wykonane od ostatniego „Ustaw”: otwarty w przeglądarce albo przekazany programowi na komputer przez --view, wypełnia pola, naciska Ustaw i powtarza obroty.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Turn the view; with Shift, by a smaller step.</source>
        <translation>Obrót widoku; z Shift o mniejszy krok.</translation>
    </message>
    <message>
        <source>Zoom in and out about the picture&apos;s middle.</source>
        <translation>Powiększanie i pomniejszanie wokół środka obrazu.</translation>
    </message>
    <message>
        <source>Zoom in and out, also while the picture lacks the focus.</source>
        <translation>Powiększanie i pomniejszanie, także gdy obraz nie ma fokusu.</translation>
    </message>
    <message>
        <source>Reset view: back to the view of the last Setting.</source>
        <translation>Resetuj widok: powrót do widoku ostatniego „Ustaw”.</translation>
    </message>
    <message>
        <source>Full screen, and back.</source>
        <translation>Pełny ekran i powrót.</translation>
    </message>
    <message>
        <source>Leave full screen.</source>
        <translation>Wyjście z pełnego ekranu.</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard.</source>
        <translation>Kopiowanie obrazu do schowka.</translation>
    </message>
    <message>
        <source>Save the picture as a file.</source>
        <translation>Zapisanie obrazu w pliku.</translation>
    </message>
    <message>
        <source>Show the control panel again.</source>
        <translation>Ponowne pokazanie panelu sterowania.</translation>
    </message>
    <message>
        <source>Open the Surface window.</source>
        <translation>Otwarcie okna Powierzchnia.</translation>
    </message>
    <message>
        <source>Open the picture&apos;s menu.</source>
        <translation>Otwarcie menu obrazu.</translation>
    </message>
    <message>
        <source>Open the guide.</source>
        <translation>Otwarcie przewodnika.</translation>
    </message>
    <message>
        <source>Print the picture.</source>
        <translation>Drukowanie obrazu.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it: Deutsch, français, polski.</extracomment>
        <translation>polski</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Hiperboloida obrotowa</translation>
    </message>
    <message>
        <source>Surface of Revolution Viewer</source>
        <translation>Przeglądarka powierzchni obrotowych</translation>
    </message>
    <message>
        <source>Watch a turning line segment sweep out a hyperboloid</source>
        <translation>Zobacz, jak obracający się odcinek zakreśla hiperboloidę</translation>
    </message>
    <message>
        <source>hyperboloid;surface;revolution;rotation;geometry;3D;</source>
        <extracomment>Words a menu search finds the program by, each followed by a semicolon.</extracomment>
        <translation>hiperboloida;powierzchnia;bryła obrotowa;obrót;geometria;3D;</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The traced surface</source>
        <translation>Powstająca powierzchnia</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wczytywanie…</translation>
    </message>
    <message>
        <source>The program has ended. Reload the page to start it again.</source>
        <translation>Program został zakończony. Aby uruchomić go ponownie, odśwież stronę.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link skopiowany</translation>
    </message>
    <message>
        <source>The browser refused the clipboard: the link is in the address bar</source>
        <translation>Przeglądarka odmówiła dostępu do schowka: link jest w pasku adresu</translation>
    </message>
    <message>
        <source>The browser refused the clipboard</source>
        <translation>Przeglądarka odmówiła dostępu do schowka</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Puts an address that opens the page with the panel&apos;s fields as they are now on the clipboard</source>
        <translation>Kopiuje do schowka adres, który otwiera stronę z polami panelu w obecnym stanie</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Shows the picture alone on the whole screen, as F11 does; Escape, F11 or this button come back</source>
        <translation>Pokazuje sam obraz na całym ekranie, jak F11; Escape, F11 lub ten przycisk przywracają widok</translation>
    </message>
    <message>
        <source>Shows or hides what a whole turn of the segment sweeps: its name, equation and gorge</source>
        <translation>Pokazuje lub ukrywa, co zakreśla pełny obrót odcinka: nazwę, równanie i okrąg gardzielowy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>A new version is ready:</source>
        <translation>Nowa wersja jest gotowa:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>This browser cannot run the program. Open the page in a current browser.</source>
        <translation>Ta przeglądarka nie może uruchomić programu. Otwórz stronę w aktualnej przeglądarce.</translation>
    </message>
    <message>
        <source>The program could not be loaded. Reload the page; if that does not help, tell whoever looks after this site.</source>
        <translation>Nie udało się wczytać programu. Odśwież stronę; jeśli to nie pomoże, powiadom osobę, która opiekuje się tą witryną.</translation>
    </message>
    <message>
        <source>The picture could not be saved</source>
        <translation>Nie udało się zapisać obrazu</translation>
    </message>
    <message>
        <source>The picture holds more lines than the page remembers: save it as PNG</source>
        <translation>Obraz ma więcej linii, niż strona pamięta: zapisz go jako PNG</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Obraz skopiowany</translation>
    </message>
    <message>
        <source>The picture could not be shared</source>
        <translation>Nie udało się udostępnić obrazu</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>Saves the picture as it is now, 500 by 500 pixels, as hyperboloid.png</source>
        <translation>Zapisuje obraz w obecnym stanie, 500 na 500 pikseli, jako hyperboloid.png</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Kopiuj obraz</translation>
    </message>
    <message>
        <source>Puts the picture as it is now on the clipboard as an image</source>
        <translation>Umieszcza obraz w obecnym stanie w schowku</translation>
    </message>
    <message>
        <source>Share picture</source>
        <translation>Udostępnij obraz</translation>
    </message>
    <message>
        <source>Hands the picture to another app, as a message or a mail</source>
        <translation>Przekazuje obraz innej aplikacji, jako wiadomość lub e-mail</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Zapisz jako SVG</translation>
    </message>
    <message>
        <source>Saves the picture as lines that stay sharp at any size, with the fields&apos; values under it, as hyperboloid.svg</source>
        <translation>Zapisuje obraz jako linie, które pozostają ostre w każdym rozmiarze, z wartościami pól pod spodem, jako hyperboloid.svg</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Prints the picture on one page, large, with the fields&apos; values under it</source>
        <translation>Drukuje obraz w dużym rozmiarze na jednej stronie, z wartościami pól pod spodem</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Drag it or use the arrow keys to turn the view; the wheel, + and - zoom.</source>
        <translation>Przeciągnij go lub użyj strzałek, aby obrócić widok; kółko myszy, + i - przybliżają i oddalają.</translation>
    </message>
    <message>
        <source>The view window; it holds the picture</source>
        <translation>Okno widoku; zawiera obraz</translation>
    </message>
    <message>
        <source>Picture frame</source>
        <translation>Ramka obrazu</translation>
    </message>
    <message>
        <source>The raised frame around the picture</source>
        <translation>Wypukła ramka wokół obrazu</translation>
    </message>
    <message>
        <source>Picture of the hyperboloid</source>
        <translation>Obraz hiperboloidy</translation>
    </message>
    <message>
        <source>The coordinate axes in blue and every position of the segment in red, in a parallel projection. The Menu key or Shift+F10 opens its menu: copy, save, copy a link, show the control panel, reset the view, full screen.</source>
        <translation>Osie układu współrzędnych na niebiesko i każde położenie odcinka na czerwono, w rzucie równoległym. Klawisz Menu lub Shift+F10 otwiera jego menu: kopiuj, zapisz, kopiuj link, pokaż panel sterowania, resetuj widok, pełny ekran.</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Resetuj widok</translation>
    </message>
    <message>
        <source>Back to the angles and the window of the last Setting</source>
        <translation>Przywraca kąty i okno rysunku z ostatniego „Ustaw”</translation>
    </message>
    <message>
        <source>%1 of %2 lines reach beyond the picture: switch on Lines up to the edge</source>
        <translation>%1 z %2 linii wychodzi poza obraz: włącz „Linie do krawędzi”</translation>
    </message>
    <message>
        <source>Lines up to the edge</source>
        <translation>Linie do krawędzi</translation>
    </message>
    <message>
        <source>Seen from a horizontal angle of %1° and a vertical angle of %2°; x from %3 to %4, y from %5 to %6.</source>
        <translation>Widok pod kątem poziomym %1° i pionowym %2°; x od %3 do %4, y od %5 do %6.</translation>
    </message>
    <message>
        <source>Drag to turn, wheel to zoom, right-click for more</source>
        <translation>Przeciągnij, aby obrócić, kółko powiększa, prawy klik po więcej</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Save picture as</source>
        <translation>Zapisz obraz jako</translation>
    </message>
    <message>
        <source>%1 image (%2)</source>
        <translation>Obraz %1 (%2)</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Kopiuj obraz</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>Zapisz obraz jako...</translation>
    </message>
    <message>
        <source>Show control panel</source>
        <translation>Pokaż panel sterowania</translation>
    </message>
    <message>
        <source>Pictures cannot be written as files ending in .%1 here. Name the file with one of these endings: %2; a name without an ending is saved as PNG.</source>
        <translation>Obrazów nie można tu zapisać w plikach z rozszerzeniem .%1. Nadaj plikowi jedno z tych rozszerzeń: %2; nazwa bez rozszerzenia zostanie zapisana jako PNG.</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>Nie udało się zapisać obrazu jako %1:
%2</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Surface...</source>
        <translation>Powierzchnia...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Nie udało się wydrukować obrazu.</translation>
    </message>
    <message>
        <source>The picture holds more lines than the program remembers, so it cannot be drawn again as a vector picture. Save it as PNG.</source>
        <translation>Obraz ma więcej linii, niż program pamięta, więc nie można go narysować ponownie jako grafiki wektorowej. Zapisz go jako PNG.</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>no display could be reached (DISPLAY is not set)</source>
        <translation>nie można połączyć się z żadnym ekranem (DISPLAY nie jest ustawiona)</translation>
    </message>
    <message>
        <source>no display could be reached (-display is empty)</source>
        <translation>nie można połączyć się z żadnym ekranem (-display jest puste)</translation>
    </message>
    <message>
        <source>no display could be reached (DISPLAY is empty)</source>
        <translation>nie można połączyć się z żadnym ekranem (DISPLAY jest pusta)</translation>
    </message>
    <message>
        <source>no display could be reached (is %1 a running X server?)</source>
        <translation>nie można połączyć się z żadnym ekranem (czy %1 to działający serwer X?)</translation>
    </message>
</context>
<context>
    <name>Surface</name>
    <message>
        <source>A hyperboloid of one sheet: AB is skew to the axis</source>
        <translation>Hiperboloida jednopowłokowa: AB i oś są skośne</translation>
    </message>
    <message>
        <source>A cone: the line AB meets the axis</source>
        <translation>Stożek: prosta AB przecina oś</translation>
    </message>
    <message>
        <source>A double cone: the line AB meets the axis inside the segment</source>
        <translation>Stożek podwójny: prosta AB przecina oś wewnątrz odcinka</translation>
    </message>
    <message>
        <source>A cylinder: AB is parallel to the axis</source>
        <translation>Walec: AB jest równoległy do osi</translation>
    </message>
    <message>
        <source>A flat ring: AB is perpendicular to the axis</source>
        <translation>Pierścień kołowy: AB jest prostopadły do osi</translation>
    </message>
    <message>
        <source>A disc: AB is perpendicular to the axis and meets it</source>
        <translation>Koło: AB jest prostopadły do osi i ją przecina</translation>
    </message>
    <message>
        <source>No surface: AB lies on the axis, and a turn leaves it in place</source>
        <translation>Brak powierzchni: AB leży na osi, a obrót zostawia go w miejscu</translation>
    </message>
    <message>
        <source>A circle: A and B are the same point</source>
        <translation>Okrąg: A i B są tym samym punktem</translation>
    </message>
    <message>
        <source>A point: A and B are the same point, on the axis</source>
        <translation>Punkt: A i B są tym samym punktem, na osi</translation>
    </message>
    <message>
        <source>Equation: %1</source>
        <translation>Równanie: %1</translation>
    </message>
    <message>
        <source>Standard form: %1</source>
        <translation>Postać kanoniczna: %1</translation>
    </message>
    <message>
        <source>Gorge (the narrowest circle): radius %1 at %2</source>
        <translation>Okrąg gardzielowy (najwęższy okrąg): promień %1 przy %2</translation>
    </message>
    <message>
        <source>The gorge lies on the traced part.</source>
        <translation>Okrąg gardzielowy leży na zakreślonej części.</translation>
    </message>
    <message>
        <source>The gorge lies outside the traced part.</source>
        <translation>Okrąg gardzielowy leży poza zakreśloną częścią.</translation>
    </message>
    <message>
        <source>Vertex at %1</source>
        <translation>Wierzchołek przy %1</translation>
    </message>
    <message>
        <source>The vertex is the end A.</source>
        <translation>Wierzchołek to koniec A.</translation>
    </message>
    <message>
        <source>The vertex is the end B.</source>
        <translation>Wierzchołek to koniec B.</translation>
    </message>
    <message>
        <source>The vertex lies outside the traced part.</source>
        <translation>Wierzchołek leży poza zakreśloną częścią.</translation>
    </message>
    <message>
        <source>Radius %1</source>
        <translation>Promień %1</translation>
    </message>
    <message>
        <source>Inner radius %1, outer radius %2</source>
        <translation>Promień wewnętrzny %1, zewnętrzny %2</translation>
    </message>
    <message>
        <source>Radius at A: %1, at B: %2</source>
        <translation>Promień w A: %1, w B: %2</translation>
    </message>
    <message>
        <source>Traced: %1</source>
        <translation>Zakreślono: %1</translation>
    </message>
</context>
<context>
    <name>SurfaceWindow</name>
    <message>
        <source>Surface</source>
        <translation>Powierzchnia</translation>
    </message>
    <message>
        <source>What a whole turn of the segment AB about the chosen axis sweeps</source>
        <translation>Co zakreśla pełny obrót odcinka AB wokół wybranej osi</translation>
    </message>
    <message>
        <source>The traced surface</source>
        <translation>Powstająca powierzchnia</translation>
    </message>
    <message>
        <source>Letters at the axes</source>
        <translation>Litery przy osiach</translation>
    </message>
    <message>
        <source>Gorge circle</source>
        <translation>Okrąg gardzielowy</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Południk</translation>
    </message>
    <message>
        <source>Second family of lines</source>
        <translation>Druga rodzina prostych</translation>
    </message>
</context>
<context>
    <name>ViewWindow</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Hiperboloida obrotowa</translation>
    </message>
    <message>
        <source>%1 (closing)</source>
        <translation>%1 (zamykanie)</translation>
    </message>
</context>
</TS>
