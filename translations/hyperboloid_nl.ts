<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Rotational Hyperboloid %1</source>
        <translation>Omwentelingshyperboloïde %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence: you may use, copy, change and share it, also with your students.</source>
        <translation>Vrije software onder de MIT-licentie: u mag hem gebruiken, kopiëren, wijzigen en delen, ook met uw leerlingen.</translation>
    </message>
    <message>
        <source>Source code: %1</source>
        <translation>Broncode: %1</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Talen: %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Meer informatie met ‘%1 --help’.</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>ontbrekende waarde na ‘%1’</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>onverwachte waarde na ‘%1’</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>link</source>
        <translation>link</translation>
    </message>
    <message>
        <source>Open the view that a link describes.</source>
        <translation>Het aanzicht openen dat een link beschrijft.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>taal</translation>
    </message>
    <message>
        <source>Show the program in this language.</source>
        <translation>Het programma in deze taal tonen.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Gebruik: %1 [opties]</translation>
    </message>
    <message>
        <source>Shows how a rotational hyperboloid arises as the surface swept by a
straight line segment turning about a coordinate axis.</source>
        <translation>Laat zien hoe een omwentelingshyperboloïde ontstaat als het oppervlak dat een
lijnstuk beschrijft terwijl het om een coördinaatas draait.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Talen: %1.</translation>
    </message>
    <message>
        <source>A link, as &quot;Copy link&quot; in the picture&apos;s menu writes it, fills the panel&apos;s
fields and presses Setting (and Start where it says &quot;start&quot;), for example:</source>
        <translation>Een link zoals ‘Link kopiëren’ in het menu van de afbeelding hem schrijft,
vult de velden van het paneel in en drukt op Teken (en op Start als er
‘start’ in staat), bijvoorbeeld:</translation>
    </message>
    <message>
        <source>Qt&apos;s common options, such as -platform NAME, -display DISPLAY and -style STYLE,
are passed on to Qt, also with two dashes and as --platform=NAME; the manual
page %1(1) lists them.</source>
        <translation>De gangbare opties van Qt, zoals -platform NAME, -display DISPLAY en
-style STYLE, worden aan Qt doorgegeven, ook met twee streepjes en als
--platform=NAME; de handleidingpagina %1(1) noemt ze.</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;; the languages are: %2</source>
        <translation>geen vertaling in ‘%1’; de talen zijn: %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie ‘%1’</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>onverwacht argument ‘%1’</translation>
    </message>
    <message>
        <source>In the picture window, drag the picture to turn the view, and zoom with
the wheel or by pinching; a right click opens the picture&apos;s menu. Keys:</source>
        <translation>Sleep in het afbeeldingsvenster de afbeelding om het aanzicht te draaien, en
zoom met het muiswiel of door te knijpen; rechtsklikken opent het menu van de
afbeelding. Toetsen:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control panel</source>
        <translation>Bedieningspaneel</translation>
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
        <translation>Lijnstuk</translation>
    </message>
    <message>
        <source>B =</source>
        <translation>B =</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Aanzicht</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Schaal</translation>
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
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Rot. round x</source>
        <translation>Rotatie om x</translation>
    </message>
    <message>
        <source>Rot round y</source>
        <translation>Rotatie om y</translation>
    </message>
    <message>
        <source>Rot round z</source>
        <translation>Rotatie om z</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Teken</translation>
    </message>
    <message>
        <source>Horiz. angle</source>
        <translation>Horiz. hoek</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Hoogtehoek</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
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
        <translation>Bedieningspaneel</translation>
    </message>
    <message>
        <source>The segment&apos;s end points, the viewing angles, the world window, the axis of rotation and the speed</source>
        <translation>De eindpunten van het lijnstuk, de kijkhoeken, het venster op het vlak, de rotatieas en de snelheid</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Turns the segment once about the chosen axis in 80 steps, drawing every position over the picture</source>
        <translation>Draait het lijnstuk eenmaal in 80 stappen om de gekozen as en tekent elke stand over de afbeelding</translation>
    </message>
    <message>
        <source>A, x coordinate</source>
        <translation>A, x-coördinaat</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s first end point</source>
        <translation>x-coördinaat van het eerste eindpunt van het lijnstuk</translation>
    </message>
    <message>
        <source>A, y coordinate</source>
        <translation>A, y-coördinaat</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s first end point</source>
        <translation>y-coördinaat van het eerste eindpunt van het lijnstuk</translation>
    </message>
    <message>
        <source>Point A</source>
        <translation>Punt A</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of A</source>
        <translation>De drie velden rechts bevatten x, y en z van A</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lijnstuk</translation>
    </message>
    <message>
        <source>Heading of the segment&apos;s two end points</source>
        <translation>Kop van de twee eindpunten van het lijnstuk</translation>
    </message>
    <message>
        <source>A, z coordinate</source>
        <translation>A, z-coördinaat</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s first end point</source>
        <translation>z-coördinaat van het eerste eindpunt van het lijnstuk</translation>
    </message>
    <message>
        <source>B, x coordinate</source>
        <translation>B, x-coördinaat</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s second end point</source>
        <translation>x-coördinaat van het tweede eindpunt van het lijnstuk</translation>
    </message>
    <message>
        <source>B, y coordinate</source>
        <translation>B, y-coördinaat</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s second end point</source>
        <translation>y-coördinaat van het tweede eindpunt van het lijnstuk</translation>
    </message>
    <message>
        <source>B, z coordinate</source>
        <translation>B, z-coördinaat</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s second end point</source>
        <translation>z-coördinaat van het tweede eindpunt van het lijnstuk</translation>
    </message>
    <message>
        <source>Point B</source>
        <translation>Punt B</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of B</source>
        <translation>De drie velden rechts bevatten x, y en z van B</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Aanzicht</translation>
    </message>
    <message>
        <source>Heading of the two viewing angles</source>
        <translation>Kop van de twee kijkhoeken</translation>
    </message>
    <message>
        <source>Horizontal viewing angle, degrees</source>
        <translation>Horizontale kijkhoek, in graden</translation>
    </message>
    <message>
        <source>Direction of view, turned from the x axis towards the y axis</source>
        <translation>Kijkrichting, gedraaid van de x-as naar de y-as</translation>
    </message>
    <message>
        <source>Vertical viewing angle, degrees</source>
        <translation>Hoogtehoek van het aanzicht, in graden</translation>
    </message>
    <message>
        <source>Height of the view above the x y plane</source>
        <translation>Hoek tussen de kijkrichting en het xy-vlak</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Schaal</translation>
    </message>
    <message>
        <source>Heading of the bounds of the world window</source>
        <translation>Kop van de grenzen van het venster op het vlak</translation>
    </message>
    <message>
        <source>x bounds</source>
        <translation>Grenzen van x</translation>
    </message>
    <message>
        <source>The two fields to the right hold the x bounds</source>
        <translation>De twee velden rechts bevatten de grenzen van x</translation>
    </message>
    <message>
        <source>y bounds</source>
        <translation>Grenzen van y</translation>
    </message>
    <message>
        <source>The two fields to the right hold the y bounds</source>
        <translation>De twee velden rechts bevatten de grenzen van y</translation>
    </message>
    <message>
        <source>Lower x bound</source>
        <translation>Ondergrens van x</translation>
    </message>
    <message>
        <source>x at the left edge of the picture</source>
        <translation>x aan de linkerrand van de afbeelding</translation>
    </message>
    <message>
        <source>Upper x bound</source>
        <translation>Bovengrens van x</translation>
    </message>
    <message>
        <source>x at the right edge of the picture</source>
        <translation>x aan de rechterrand van de afbeelding</translation>
    </message>
    <message>
        <source>Lower y bound</source>
        <translation>Ondergrens van y</translation>
    </message>
    <message>
        <source>y at the bottom edge of the picture</source>
        <translation>y aan de onderrand van de afbeelding</translation>
    </message>
    <message>
        <source>Upper y bound, computed</source>
        <translation>Bovengrens van y, berekend</translation>
    </message>
    <message>
        <source>y at the top edge of the picture; not editable, it follows from the other bounds and the picture&apos;s shape when you leave one of them</source>
        <translation>y aan de bovenrand van de afbeelding; niet te bewerken, volgt uit de andere grenzen en de vorm van de afbeelding zodra u een van hun velden verlaat</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Beëindigt het programma</translation>
    </message>
    <message>
        <source>Rotate about the x axis</source>
        <translation>Rotatie om de x-as</translation>
    </message>
    <message>
        <source>Start turns the segment about x</source>
        <translation>Start draait het lijnstuk om x</translation>
    </message>
    <message>
        <source>Rotate about the y axis</source>
        <translation>Rotatie om de y-as</translation>
    </message>
    <message>
        <source>Start turns the segment about y</source>
        <translation>Start draait het lijnstuk om y</translation>
    </message>
    <message>
        <source>Rotate about the z axis</source>
        <translation>Rotatie om de z-as</translation>
    </message>
    <message>
        <source>Start turns the segment about z</source>
        <translation>Start draait het lijnstuk om z</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Teken</translation>
    </message>
    <message>
        <source>Reads the fields, clears the picture and draws the axes and the segment</source>
        <translation>Leest de velden, wist de afbeelding en tekent de assen en het lijnstuk</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>Horizontale hoek</translation>
    </message>
    <message>
        <source>Label of the horizontal viewing angle</source>
        <translation>Label van de horizontale kijkhoek</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Hoogtehoek</translation>
    </message>
    <message>
        <source>Label of the vertical viewing angle</source>
        <translation>Label van de hoogtehoek</translation>
    </message>
    <message>
        <source>Speed, 1 fastest, 10 slowest</source>
        <translation>Snelheid, 1 het snelst, 10 het langzaamst</translation>
    </message>
    <message>
        <source>Time between two steps of the turn: the position times 20 milliseconds</source>
        <translation>Tijd tussen twee stappen van de draaiing: de stand maal 20 milliseconden</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Heading of the speed bar</source>
        <translation>Kop van de snelheidsschuif</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Snelst</translation>
    </message>
    <message>
        <source>The top end of the speed bar</source>
        <translation>Het bovenste uiteinde van de snelheidsschuif</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Langzaamst</translation>
    </message>
    <message>
        <source>The bottom end of the speed bar</source>
        <translation>Het onderste uiteinde van de snelheidsschuif</translation>
    </message>
</context>
<context>
    <name>DecimalHint</name>
    <message>
        <source>The decimal mark is the point: 1.5, not 1,5</source>
        <translation>Het decimaalteken is de punt: 1.5, niet 1,5</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Deling door nul bij drijvendekommagetallen.</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Ongeldige bewerking met drijvendekommagetallen.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Overloop bij drijvendekommagetallen.</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>Keys in the picture</source>
        <translation>Toetsen in de afbeelding</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Rotational Hyperboloid: a short guide</source>
        <translation>Omwentelingshyperboloïde: een korte handleiding</translation>
    </message>
    <message>
        <source>What you see</source>
        <translation>Wat u ziet</translation>
    </message>
    <message>
        <source>A straight segment AB turns about a coordinate axis. The program draws each of its positions over the last, and the family of lines traces the surface it sweeps: a hyperboloid of one sheet where AB and the axis are skew, a cone or a cylinder in special cases.</source>
        <translation>Een lijnstuk AB draait om een coördinaatas. Het programma tekent elke stand over de vorige heen, en het stelsel lijnstukken tekent het oppervlak dat het lijnstuk beschrijft: een eenbladige hyperboloïde als AB en de as elkaar kruisen, in bijzondere gevallen een kegel of een cilinder.</translation>
    </message>
    <message>
        <source>Setting and Start</source>
        <translation>Teken en Start</translation>
    </message>
    <message>
        <source>Setting reads the fields, clears the picture and draws the axes in blue and the segment AB in red. Start turns the segment about the chosen axis in 80 steps of 4.5 degrees. Start during a run begins a second run inside the first. Exit ends the program.</source>
        <translation>Teken leest de velden, wist de afbeelding en tekent de assen in blauw en het lijnstuk AB in rood. Start draait het lijnstuk in 80 stappen van 4,5 graden om de gekozen as. Start tijdens een draaiing begint een tweede draaiing binnen de eerste. Stoppen beëindigt het programma.</translation>
    </message>
    <message>
        <source>The fields</source>
        <translation>De velden</translation>
    </message>
    <message>
        <source>A and B are the end points of the segment (x, y, z). The horizontal angle turns the view from the x axis towards y, the vertical angle raises it above the xy plane, both in degrees. Under Scale, x gives the left and right edges of the picture and y its bottom edge; the upper y bound is computed when you leave one of these fields, so that the picture is not distorted. Write numbers with a point: 1.5, not 1,5. A segment with an end outside the picture is not drawn; a value that cannot work, such as two equal x bounds, opens an error box.</source>
        <translation>A en B zijn de eindpunten van het lijnstuk (x, y, z). De horizontale hoek draait het aanzicht van de x-as naar de y-as, de hoogtehoek heft het boven het xy-vlak, beide in graden. Onder Schaal geeft x de linker- en rechterrand van de afbeelding en y de onderrand; de bovengrens van y wordt berekend zodra u een van deze velden verlaat, zodat de afbeelding niet vervormd raakt. Schrijf getallen met een punt: 1.5, niet 1,5. Een lijnstuk met een eindpunt buiten de afbeelding wordt niet getekend; een waarde die niet kan, zoals twee gelijke x-grenzen, opent een foutmelding.</translation>
    </message>
    <message>
        <source>Axis and speed</source>
        <translation>As en snelheid</translation>
    </message>
    <message>
        <source>The three round buttons choose the axis that Start turns about. The speed bar sets the pace: at the top 20 milliseconds a step, at the bottom 200.</source>
        <translation>De drie ronde keuzeknoppen kiezen de as waarom Start draait. De snelheidsschuif bepaalt het tempo: bovenaan 20 milliseconden per stap, onderaan 200.</translation>
    </message>
    <message>
        <source>Looking around</source>
        <translation>Rondkijken</translation>
    </message>
    <message>
        <source>Drag the picture to turn the view, or use the arrow keys. The wheel, a pinch of two fingers, + and - zoom. The angle and window fields follow, and every line drawn so far stays in the picture. Reset view (Home) goes back to the view of the last Setting.</source>
        <translation>Sleep de afbeelding om het aanzicht te draaien, of gebruik de pijltjestoetsen. Het muiswiel, knijpen met twee vingers, + en - zoomen. De velden voor de hoeken en het venster lopen mee, en elke lijn die tot nu toe getekend is, blijft in de afbeelding staan. Aanzicht herstellen (Home) gaat terug naar het aanzicht van de laatste keer Teken.</translation>
    </message>
    <message>
        <source>Copying, saving and sharing</source>
        <translation>Kopiëren, opslaan en delen</translation>
    </message>
    <message>
        <source>On the desktop, a right click on the picture opens its menu: copy the picture, save it (PNG or SVG) or print it, copy a link, the Surface window, full screen. In the web edition the buttons under Copy link save, copy, share and print the picture. A link holds the panel&apos;s fields and the runs made since the last Setting: opened in a browser, or given to the desktop program with --view, it fills them in, presses Setting and makes the runs again.</source>
        <translation>Op de desktop opent een klik met de rechtermuisknop op de afbeelding het menu: de afbeelding kopiëren, opslaan (PNG of SVG) of afdrukken, een link kopiëren, het venster Oppervlak, volledig scherm. In de webversie dienen de knoppen onder Link kopiëren om de afbeelding op te slaan, te kopiëren, te delen en af te drukken. Een link bevat de velden van het paneel en de draaiingen sinds de laatste keer Teken: geopend in een browser, of met --view aan het desktopprogramma gegeven, vult hij de velden in, drukt hij op Teken en voert hij de draaiingen opnieuw uit.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Turn the view; with Shift, by a smaller step.</source>
        <translation>Het aanzicht draaien; met Shift in kleinere stappen.</translation>
    </message>
    <message>
        <source>Zoom in and out about the picture&apos;s middle.</source>
        <translation>In- en uitzoomen rond het midden van de afbeelding.</translation>
    </message>
    <message>
        <source>Zoom in and out, also while the picture lacks the focus.</source>
        <translation>In- en uitzoomen, ook als de afbeelding de focus niet heeft.</translation>
    </message>
    <message>
        <source>Reset view: back to the view of the last Setting.</source>
        <translation>Aanzicht herstellen: terug naar het aanzicht van de laatste keer Teken.</translation>
    </message>
    <message>
        <source>Full screen, and back.</source>
        <translation>Volledig scherm, en terug.</translation>
    </message>
    <message>
        <source>Leave full screen.</source>
        <translation>Volledig scherm verlaten.</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard.</source>
        <translation>De afbeelding naar het klembord kopiëren.</translation>
    </message>
    <message>
        <source>Save the picture as a file.</source>
        <translation>De afbeelding als bestand opslaan.</translation>
    </message>
    <message>
        <source>Show the control panel again.</source>
        <translation>Het bedieningspaneel weer tonen.</translation>
    </message>
    <message>
        <source>Open the Surface window.</source>
        <translation>Het venster Oppervlak openen.</translation>
    </message>
    <message>
        <source>Open the picture&apos;s menu.</source>
        <translation>Het menu van de afbeelding openen.</translation>
    </message>
    <message>
        <source>Open the guide.</source>
        <translation>De handleiding openen.</translation>
    </message>
    <message>
        <source>Print the picture.</source>
        <translation>De afbeelding afdrukken.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it: Deutsch, français, polski.</extracomment>
        <translation>Nederlands</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Omwentelingshyperboloïde</translation>
    </message>
    <message>
        <source>Surface of Revolution Viewer</source>
        <translation>Viewer voor omwentelingsoppervlakken</translation>
    </message>
    <message>
        <source>Watch a turning line segment sweep out a hyperboloid</source>
        <translation>Zie hoe een draaiend lijnstuk een hyperboloïde beschrijft</translation>
    </message>
    <message>
        <source>hyperboloid;surface;revolution;rotation;geometry;3D;</source>
        <extracomment>Words a menu search finds the program by, each followed by a semicolon.</extracomment>
        <translation>hyperboloïde;oppervlak;omwentelingsoppervlak;rotatie;meetkunde;ruimtemeetkunde;3D;</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Link copied</source>
        <translation>Link gekopieerd</translation>
    </message>
    <message>
        <source>The browser refused the clipboard: the link is in the address bar</source>
        <translation>De browser weigerde toegang tot het klembord: de link staat in de adresbalk</translation>
    </message>
    <message>
        <source>The browser refused the clipboard</source>
        <translation>De browser weigerde toegang tot het klembord</translation>
    </message>
    <message>
        <source>The traced surface</source>
        <translation>Het ontstane oppervlak</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>The program has ended. Reload the page to start it again.</source>
        <translation>Het programma is beëindigd. Laad de pagina opnieuw om het weer te starten.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Puts an address that opens the page with the panel&apos;s fields as they are now on the clipboard</source>
        <translation>Zet een adres op het klembord dat de pagina opent met de velden van het paneel zoals ze nu zijn</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Shows the picture alone on the whole screen, as F11 does; Escape, F11 or this button come back</source>
        <translation>Toont alleen de afbeelding op het hele scherm, zoals F11; Escape, F11 of deze knop gaan terug</translation>
    </message>
    <message>
        <source>Shows or hides what a whole turn of the segment sweeps: its name, equation and gorge</source>
        <translation>Toont of verbergt wat een volle draaiing van het lijnstuk beschrijft: de naam, de vergelijking en de keelcirkel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>A new version is ready:</source>
        <translation>Er staat een nieuwe versie klaar:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>This browser cannot run the program. Open the page in a current browser.</source>
        <translation>Deze browser kan het programma niet uitvoeren. Open de pagina in een actuele browser.</translation>
    </message>
    <message>
        <source>The program could not be loaded. Reload the page; if that does not help, tell whoever looks after this site.</source>
        <translation>Het programma kon niet worden geladen. Laad de pagina opnieuw; helpt dat niet, meld het dan aan wie deze site beheert.</translation>
    </message>
    <message>
        <source>The picture could not be saved</source>
        <translation>De afbeelding kon niet worden opgeslagen</translation>
    </message>
    <message>
        <source>The picture holds more lines than the page remembers: save it as PNG</source>
        <translation>De afbeelding bevat meer lijnen dan de pagina onthoudt: sla ze op als PNG</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Afbeelding gekopieerd</translation>
    </message>
    <message>
        <source>The picture could not be shared</source>
        <translation>De afbeelding kon niet worden gedeeld</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Afbeelding opslaan</translation>
    </message>
    <message>
        <source>Saves the picture as it is now, 500 by 500 pixels, as hyperboloid.png</source>
        <translation>Slaat de afbeelding op zoals ze nu is, 500 bij 500 pixels, als hyperboloid.png</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Afbeelding kopiëren</translation>
    </message>
    <message>
        <source>Puts the picture as it is now on the clipboard as an image</source>
        <translation>Zet de afbeelding zoals ze nu is als plaatje op het klembord</translation>
    </message>
    <message>
        <source>Share picture</source>
        <translation>Afbeelding delen</translation>
    </message>
    <message>
        <source>Hands the picture to another app, as a message or a mail</source>
        <translation>Geeft de afbeelding door aan een andere app, als bericht of e-mail</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Opslaan als SVG</translation>
    </message>
    <message>
        <source>Saves the picture as lines that stay sharp at any size, with the fields&apos; values under it, as hyperboloid.svg</source>
        <translation>Slaat de afbeelding op als lijnen die op elk formaat scherp blijven, met de waarden van de velden eronder, als hyperboloid.svg</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Prints the picture on one page, large, with the fields&apos; values under it</source>
        <translation>Drukt de afbeelding groot af op één pagina, met de waarden van de velden eronder</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Drag it or use the arrow keys to turn the view; the wheel, + and - zoom.</source>
        <translation>Sleep of gebruik de pijltjestoetsen om het aanzicht te draaien; het muiswiel, + en - zoomen.</translation>
    </message>
    <message>
        <source>Seen from a horizontal angle of %1° and a vertical angle of %2°; x from %3 to %4, y from %5 to %6.</source>
        <translation>Gezien onder een horizontale hoek van %1° en een hoogtehoek van %2°; x van %3 tot %4, y van %5 tot %6.</translation>
    </message>
    <message>
        <source>%1 of %2 lines reach beyond the picture: switch on Lines up to the edge</source>
        <translation>%1 van de %2 lijnen reiken buiten de afbeelding: zet ‘Lijnen tot de rand’ aan</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Aanzicht herstellen</translation>
    </message>
    <message>
        <source>Back to the angles and the window of the last Setting</source>
        <translation>Terug naar de hoeken en het venster van de laatste keer Teken</translation>
    </message>
    <message>
        <source>Lines up to the edge</source>
        <translation>Lijnen tot de rand</translation>
    </message>
    <message>
        <source>The view window; it holds the picture</source>
        <translation>Het venster van het aanzicht; het bevat de afbeelding</translation>
    </message>
    <message>
        <source>Picture frame</source>
        <translation>Afbeeldingskader</translation>
    </message>
    <message>
        <source>The raised frame around the picture</source>
        <translation>Het verhoogde kader rond de afbeelding</translation>
    </message>
    <message>
        <source>Picture of the hyperboloid</source>
        <translation>Afbeelding van de hyperboloïde</translation>
    </message>
    <message>
        <source>The coordinate axes in blue and every position of the segment in red, in a parallel projection. The Menu key or Shift+F10 opens its menu: copy, save, copy a link, show the control panel, reset the view, full screen.</source>
        <translation>De coördinaatassen in blauw en elke stand van het lijnstuk in rood, in parallelprojectie. De Menutoets of Shift+F10 opent het menu: kopiëren, opslaan, link kopiëren, bedieningspaneel tonen, aanzicht herstellen, volledig scherm.</translation>
    </message>
    <message>
        <source>Drag to turn, wheel to zoom, right-click for more</source>
        <translation>Slepen om te draaien, wiel om te zoomen, rechtsklikken voor meer</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Save picture as</source>
        <translation>Afbeelding opslaan als</translation>
    </message>
    <message>
        <source>%1 image (%2)</source>
        <translation>%1-afbeelding (%2)</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Afbeelding kopiëren</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>Afbeelding opslaan als...</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Show control panel</source>
        <translation>Bedieningspaneel tonen</translation>
    </message>
    <message>
        <source>Surface...</source>
        <translation>Oppervlak...</translation>
    </message>
    <message>
        <source>Pictures cannot be written as files ending in .%1 here. Name the file with one of these endings: %2; a name without an ending is saved as PNG.</source>
        <translation>Afbeeldingen kunnen hier niet worden geschreven als bestanden die eindigen op .%1. Geef het bestand een van deze extensies: %2; een naam zonder extensie wordt als PNG opgeslagen.</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>De afbeelding kon niet worden opgeslagen als %1:
%2</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Afdrukken...</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>De afbeelding kon niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>The picture holds more lines than the program remembers, so it cannot be drawn again as a vector picture. Save it as PNG.</source>
        <translation>De afbeelding bevat meer lijnen dan het programma onthoudt, en kan daarom niet opnieuw als vectorafbeelding worden getekend. Sla ze op als PNG.</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>no display could be reached (DISPLAY is not set)</source>
        <translation>geen beeldscherm bereikbaar (DISPLAY is niet ingesteld)</translation>
    </message>
    <message>
        <source>no display could be reached (-display is empty)</source>
        <translation>geen beeldscherm bereikbaar (-display is leeg)</translation>
    </message>
    <message>
        <source>no display could be reached (DISPLAY is empty)</source>
        <translation>geen beeldscherm bereikbaar (DISPLAY is leeg)</translation>
    </message>
    <message>
        <source>no display could be reached (is %1 a running X server?)</source>
        <translation>geen beeldscherm bereikbaar (draait er een X-server op %1?)</translation>
    </message>
</context>
<context>
    <name>Surface</name>
    <message>
        <source>A hyperboloid of one sheet: AB is skew to the axis</source>
        <translation>Een eenbladige hyperboloïde: AB en de as kruisen elkaar</translation>
    </message>
    <message>
        <source>A cone: the line AB meets the axis</source>
        <translation>Een kegel: de lijn AB snijdt de as</translation>
    </message>
    <message>
        <source>A double cone: the line AB meets the axis inside the segment</source>
        <translation>Een dubbelkegel: de lijn AB snijdt de as binnen het lijnstuk</translation>
    </message>
    <message>
        <source>A cylinder: AB is parallel to the axis</source>
        <translation>Een cilinder: AB is evenwijdig aan de as</translation>
    </message>
    <message>
        <source>A flat ring: AB is perpendicular to the axis</source>
        <translation>Een cirkelring: AB staat loodrecht op de as</translation>
    </message>
    <message>
        <source>A disc: AB is perpendicular to the axis and meets it</source>
        <translation>Een cirkelschijf: AB staat loodrecht op de as en snijdt haar</translation>
    </message>
    <message>
        <source>No surface: AB lies on the axis, and a turn leaves it in place</source>
        <translation>Geen oppervlak: AB ligt op de as, en een draaiing laat het op zijn plaats</translation>
    </message>
    <message>
        <source>A circle: A and B are the same point</source>
        <translation>Een cirkel: A en B zijn hetzelfde punt</translation>
    </message>
    <message>
        <source>A point: A and B are the same point, on the axis</source>
        <translation>Een punt: A en B zijn hetzelfde punt, op de as</translation>
    </message>
    <message>
        <source>Equation: %1</source>
        <translation>Vergelijking: %1</translation>
    </message>
    <message>
        <source>Standard form: %1</source>
        <translation>Standaardvorm: %1</translation>
    </message>
    <message>
        <source>Gorge (the narrowest circle): radius %1 at %2</source>
        <translation>Keelcirkel (de kleinste cirkel): straal %1 bij %2</translation>
    </message>
    <message>
        <source>The gorge lies on the traced part.</source>
        <translation>De keelcirkel ligt op het beschreven deel.</translation>
    </message>
    <message>
        <source>The gorge lies outside the traced part.</source>
        <translation>De keelcirkel ligt buiten het beschreven deel.</translation>
    </message>
    <message>
        <source>Vertex at %1</source>
        <translation>Top bij %1</translation>
    </message>
    <message>
        <source>The vertex is the end A.</source>
        <translation>De top is het eindpunt A.</translation>
    </message>
    <message>
        <source>The vertex is the end B.</source>
        <translation>De top is het eindpunt B.</translation>
    </message>
    <message>
        <source>The vertex lies outside the traced part.</source>
        <translation>De top ligt buiten het beschreven deel.</translation>
    </message>
    <message>
        <source>Radius %1</source>
        <translation>Straal %1</translation>
    </message>
    <message>
        <source>Inner radius %1, outer radius %2</source>
        <translation>Binnenstraal %1, buitenstraal %2</translation>
    </message>
    <message>
        <source>Radius at A: %1, at B: %2</source>
        <translation>Straal bij A: %1, bij B: %2</translation>
    </message>
    <message>
        <source>Traced: %1</source>
        <translation>Beschreven: %1</translation>
    </message>
</context>
<context>
    <name>SurfaceWindow</name>
    <message>
        <source>Surface</source>
        <translation>Oppervlak</translation>
    </message>
    <message>
        <source>What a whole turn of the segment AB about the chosen axis sweeps</source>
        <translation>Wat een volle draaiing van het lijnstuk AB om de gekozen as beschrijft</translation>
    </message>
    <message>
        <source>Letters at the axes</source>
        <translation>Letters bij de assen</translation>
    </message>
    <message>
        <source>Gorge circle</source>
        <translation>Keelcirkel</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridiaan</translation>
    </message>
    <message>
        <source>Second family of lines</source>
        <translation>Tweede stelsel lijnen</translation>
    </message>
    <message>
        <source>The traced surface</source>
        <translation>Het ontstane oppervlak</translation>
    </message>
</context>
<context>
    <name>ViewWindow</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Omwentelingshyperboloïde</translation>
    </message>
    <message>
        <source>%1 (closing)</source>
        <translation>%1 (wordt afgesloten)</translation>
    </message>
</context>
</TS>
