<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>Rotational Hyperboloid %1</source>
        <translation>Rotationshyperboloid %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence: you may use, copy, change and share it, also with your students.</source>
        <translation>Freie Software unter der MIT-Lizenz: Sie dürfen sie benutzen, kopieren, ändern und weitergeben, auch an Ihre Schülerinnen und Schüler.</translation>
    </message>
    <message>
        <source>Source code: %1</source>
        <translation>Quellcode: %1</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Sprachen: %1.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>fehlender Wert nach „%1“</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>unerwarteter Wert nach „%1“</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Show the program in this language.</source>
        <translation>Das Programm in dieser Sprache anzeigen.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Shows how a rotational hyperboloid arises as the surface swept by a
straight line segment turning about a coordinate axis.</source>
        <translation>Zeigt, wie ein Rotationshyperboloid als die Fläche entsteht, die eine Strecke
überstreicht, während sie sich um eine Koordinatenachse dreht.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Sprachen: %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s common options, such as -platform NAME, -display DISPLAY and -style STYLE,
are passed on to Qt, also with two dashes and as --platform=NAME; the manual
page %1(1) lists them.</source>
        <translation>Die üblichen Optionen von Qt, etwa -platform NAME, -display DISPLAY und
-style STYLE, werden an Qt weitergegeben, auch mit zwei Bindestrichen und als
--platform=NAME; die Handbuchseite %1(1) nennt sie alle.</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;; the languages are: %2</source>
        <translation>keine Übersetzung in „%1“; die Sprachen sind: %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Open the view that a link describes.</source>
        <translation>Die Ansicht öffnen, die ein Link beschreibt.</translation>
    </message>
    <message>
        <source>A link, as &quot;Copy link&quot; in the picture&apos;s menu writes it, fills the panel&apos;s
fields and presses Setting (and Start where it says &quot;start&quot;), for example:</source>
        <translation>Ein Link, wie ihn „Link kopieren“ im Menü des Bildes schreibt, füllt die
Felder des Bedienfelds und drückt Zeigen (und Start, wo er „start“ enthält),
zum Beispiel:</translation>
    </message>
    <message>
        <source>In the picture window, drag the picture to turn the view, and zoom with
the wheel or by pinching; a right click opens the picture&apos;s menu. Keys:</source>
        <translation>Im Bildfenster dreht Ziehen am Bild die Ansicht, das Mausrad oder ein
Zusammenziehen der Finger zoomt; ein Rechtsklick öffnet das Menü des Bildes.
Tasten:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control panel</source>
        <translation>Bedienfeld</translation>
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
        <translation>Strecke</translation>
    </message>
    <message>
        <source>B =</source>
        <translation>B =</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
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
        <translation>Ende</translation>
    </message>
    <message>
        <source>Rot. round x</source>
        <translation>Drehung um x</translation>
    </message>
    <message>
        <source>Rot round y</source>
        <translation>Drehung um y</translation>
    </message>
    <message>
        <source>Rot round z</source>
        <translation>Drehung um z</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Horiz. angle</source>
        <translation>Horiz. Winkel</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Vert. Winkel</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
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
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>The segment&apos;s end points, the viewing angles, the world window, the axis of rotation and the speed</source>
        <translation>Die Endpunkte der Strecke, die Blickwinkel, der Bildausschnitt, die Drehachse und das Tempo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Turns the segment once about the chosen axis in 80 steps, drawing every position over the picture</source>
        <translation>Dreht die Strecke einmal in 80 Schritten um die gewählte Achse und zeichnet jede Lage über das Bild</translation>
    </message>
    <message>
        <source>A, x coordinate</source>
        <translation>A, x-Koordinate</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s first end point</source>
        <translation>x-Koordinate des ersten Endpunkts der Strecke</translation>
    </message>
    <message>
        <source>A, y coordinate</source>
        <translation>A, y-Koordinate</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s first end point</source>
        <translation>y-Koordinate des ersten Endpunkts der Strecke</translation>
    </message>
    <message>
        <source>Point A</source>
        <translation>Punkt A</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of A</source>
        <translation>Die drei Felder rechts davon enthalten x, y und z von A</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Heading of the segment&apos;s two end points</source>
        <translation>Überschrift der beiden Endpunkte der Strecke</translation>
    </message>
    <message>
        <source>A, z coordinate</source>
        <translation>A, z-Koordinate</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s first end point</source>
        <translation>z-Koordinate des ersten Endpunkts der Strecke</translation>
    </message>
    <message>
        <source>B, x coordinate</source>
        <translation>B, x-Koordinate</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s second end point</source>
        <translation>x-Koordinate des zweiten Endpunkts der Strecke</translation>
    </message>
    <message>
        <source>B, y coordinate</source>
        <translation>B, y-Koordinate</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s second end point</source>
        <translation>y-Koordinate des zweiten Endpunkts der Strecke</translation>
    </message>
    <message>
        <source>B, z coordinate</source>
        <translation>B, z-Koordinate</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s second end point</source>
        <translation>z-Koordinate des zweiten Endpunkts der Strecke</translation>
    </message>
    <message>
        <source>Point B</source>
        <translation>Punkt B</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of B</source>
        <translation>Die drei Felder rechts davon enthalten x, y und z von B</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Heading of the two viewing angles</source>
        <translation>Überschrift der beiden Blickwinkel</translation>
    </message>
    <message>
        <source>Horizontal viewing angle, degrees</source>
        <translation>Horizontaler Blickwinkel in Grad</translation>
    </message>
    <message>
        <source>Direction of view, turned from the x axis towards the y axis</source>
        <translation>Blickrichtung, von der x-Achse zur y-Achse hin gedreht</translation>
    </message>
    <message>
        <source>Vertical viewing angle, degrees</source>
        <translation>Vertikaler Blickwinkel in Grad</translation>
    </message>
    <message>
        <source>Height of the view above the x y plane</source>
        <translation>Neigungswinkel der Blickrichtung gegen die xy-Ebene</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>Heading of the bounds of the world window</source>
        <translation>Überschrift der Grenzen des Bildausschnitts</translation>
    </message>
    <message>
        <source>x bounds</source>
        <translation>x-Grenzen</translation>
    </message>
    <message>
        <source>The two fields to the right hold the x bounds</source>
        <translation>Die beiden Felder rechts davon enthalten die x-Grenzen</translation>
    </message>
    <message>
        <source>y bounds</source>
        <translation>y-Grenzen</translation>
    </message>
    <message>
        <source>The two fields to the right hold the y bounds</source>
        <translation>Die beiden Felder rechts davon enthalten die y-Grenzen</translation>
    </message>
    <message>
        <source>Lower x bound</source>
        <translation>Untere x-Grenze</translation>
    </message>
    <message>
        <source>x at the left edge of the picture</source>
        <translation>x am linken Bildrand</translation>
    </message>
    <message>
        <source>Upper x bound</source>
        <translation>Obere x-Grenze</translation>
    </message>
    <message>
        <source>x at the right edge of the picture</source>
        <translation>x am rechten Bildrand</translation>
    </message>
    <message>
        <source>Lower y bound</source>
        <translation>Untere y-Grenze</translation>
    </message>
    <message>
        <source>y at the bottom edge of the picture</source>
        <translation>y am unteren Bildrand</translation>
    </message>
    <message>
        <source>Upper y bound, computed</source>
        <translation>Obere y-Grenze, berechnet</translation>
    </message>
    <message>
        <source>y at the top edge of the picture; not editable, it follows from the other bounds and the picture&apos;s shape when you leave one of them</source>
        <translation>y am oberen Bildrand; nicht bearbeitbar, sie ergibt sich aus den anderen Grenzen und der Form des Bildes, sobald man eines ihrer Felder verlässt</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>Rotate about the x axis</source>
        <translation>Drehung um die x-Achse</translation>
    </message>
    <message>
        <source>Start turns the segment about x</source>
        <translation>Start dreht die Strecke um x</translation>
    </message>
    <message>
        <source>Rotate about the y axis</source>
        <translation>Drehung um die y-Achse</translation>
    </message>
    <message>
        <source>Start turns the segment about y</source>
        <translation>Start dreht die Strecke um y</translation>
    </message>
    <message>
        <source>Rotate about the z axis</source>
        <translation>Drehung um die z-Achse</translation>
    </message>
    <message>
        <source>Start turns the segment about z</source>
        <translation>Start dreht die Strecke um z</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Reads the fields, clears the picture and draws the axes and the segment</source>
        <translation>Liest die Felder, leert das Bild und zeichnet die Achsen und die Strecke</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>Horizontalwinkel</translation>
    </message>
    <message>
        <source>Label of the horizontal viewing angle</source>
        <translation>Beschriftung des horizontalen Blickwinkels</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Vertikalwinkel</translation>
    </message>
    <message>
        <source>Label of the vertical viewing angle</source>
        <translation>Beschriftung des vertikalen Blickwinkels</translation>
    </message>
    <message>
        <source>Speed, 1 fastest, 10 slowest</source>
        <translation>Tempo, 1 am schnellsten, 10 am langsamsten</translation>
    </message>
    <message>
        <source>Time between two steps of the turn: the position times 20 milliseconds</source>
        <translation>Zeit zwischen zwei Schritten der Drehung: die Stellung mal 20 Millisekunden</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Heading of the speed bar</source>
        <translation>Überschrift des Tempo-Reglers</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Am schnellsten</translation>
    </message>
    <message>
        <source>The top end of the speed bar</source>
        <translation>Das obere Ende des Tempo-Reglers</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Am langsamsten</translation>
    </message>
    <message>
        <source>The bottom end of the speed bar</source>
        <translation>Das untere Ende des Tempo-Reglers</translation>
    </message>
</context>
<context>
    <name>DecimalHint</name>
    <message>
        <source>The decimal mark is the point: 1.5, not 1,5</source>
        <translation>Das Dezimaltrennzeichen ist der Punkt: 1.5, nicht 1,5</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Gleitkomma-Division durch null.</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Ungültige Gleitkommaoperation.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Gleitkomma-Überlauf.</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>Keys in the picture</source>
        <translation>Tasten im Bild</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Rotational Hyperboloid: a short guide</source>
        <translation>Rotationshyperboloid: eine kurze Anleitung</translation>
    </message>
    <message>
        <source>What you see</source>
        <translation>Was Sie sehen</translation>
    </message>
    <message>
        <source>A straight segment AB turns about a coordinate axis. The program draws each of its positions over the last, and the family of lines traces the surface it sweeps: a hyperboloid of one sheet where AB and the axis are skew, a cone or a cylinder in special cases.</source>
        <translation>Eine gerade Strecke AB dreht sich um eine Koordinatenachse. Das Programm zeichnet jede ihrer Lagen über die vorige, und die Schar der Geraden zeichnet die Fläche nach, die sie überstreicht: ein einschaliges Hyperboloid, wo AB und die Achse windschief sind, in Sonderfällen einen Kegel oder einen Zylinder.</translation>
    </message>
    <message>
        <source>Setting and Start</source>
        <translation>Zeigen und Start</translation>
    </message>
    <message>
        <source>Setting reads the fields, clears the picture and draws the axes in blue and the segment AB in red. Start turns the segment about the chosen axis in 80 steps of 4.5 degrees. Start during a run begins a second run inside the first. Exit ends the program.</source>
        <translation>Zeigen liest die Felder, leert das Bild und zeichnet die Achsen in Blau und die Strecke AB in Rot. Start dreht die Strecke in 80 Schritten zu 4,5 Grad um die gewählte Achse. Start während eines Laufs beginnt einen zweiten Lauf im ersten. Ende beendet das Programm.</translation>
    </message>
    <message>
        <source>The fields</source>
        <translation>Die Felder</translation>
    </message>
    <message>
        <source>A and B are the end points of the segment (x, y, z). The horizontal angle turns the view from the x axis towards y, the vertical angle raises it above the xy plane, both in degrees. Under Scale, x gives the left and right edges of the picture and y its bottom edge; the upper y bound is computed when you leave one of these fields, so that the picture is not distorted. Write numbers with a point: 1.5, not 1,5. A segment with an end outside the picture is not drawn; a value that cannot work, such as two equal x bounds, opens an error box.</source>
        <translation>A und B sind die Endpunkte der Strecke (x, y, z). Der Horizontalwinkel dreht die Ansicht von der x-Achse zur y-Achse, der Vertikalwinkel hebt sie über die xy-Ebene, beide in Grad. Unter Maßstab gibt x den linken und rechten Rand des Bildes an und y seinen unteren Rand; die obere y-Grenze wird berechnet, wenn Sie eines dieser Felder verlassen, damit das Bild nicht verzerrt wird. Schreiben Sie Zahlen mit Punkt: 1.5, nicht 1,5. Eine Strecke mit einem Ende außerhalb des Bildes wird nicht gezeichnet; ein Wert, der nicht gehen kann, etwa zwei gleiche x-Grenzen, öffnet ein Fehlerfenster.</translation>
    </message>
    <message>
        <source>Axis and speed</source>
        <translation>Achse und Tempo</translation>
    </message>
    <message>
        <source>The three round buttons choose the axis that Start turns about. The speed bar sets the pace: at the top 20 milliseconds a step, at the bottom 200.</source>
        <translation>Die drei runden Knöpfe wählen die Achse, um die Start dreht. Der Tempo-Regler setzt den Takt: oben 20 Millisekunden je Schritt, unten 200.</translation>
    </message>
    <message>
        <source>Looking around</source>
        <translation>Umschauen</translation>
    </message>
    <message>
        <source>Drag the picture to turn the view, or use the arrow keys. The wheel, a pinch of two fingers, + and - zoom. The angle and window fields follow, and every line drawn so far stays in the picture. Reset view (Home) goes back to the view of the last Setting.</source>
        <translation>Ziehen Sie am Bild, um die Ansicht zu drehen, oder benutzen Sie die Pfeiltasten. Das Mausrad, zwei Finger, + und - zoomen. Die Felder der Winkel und des Bildausschnitts folgen, und jede bisher gezeichnete Linie bleibt im Bild. Ansicht zurücksetzen (Pos1) kehrt zur Ansicht des letzten „Zeigen“ zurück.</translation>
    </message>
    <message>
        <source>Copying, saving and sharing</source>
        <translation>Kopieren, Speichern und Teilen</translation>
    </message>
    <message>
        <source>On the desktop, a right click on the picture opens its menu: copy the picture, save it (PNG or SVG) or print it, copy a link, the Surface window, full screen. In the web edition the buttons under Copy link save, copy, share and print the picture. A link holds the panel&apos;s fields and the runs made since the last Setting: opened in a browser, or given to the desktop program with --view, it fills them in, presses Setting and makes the runs again.</source>
        <translation>Auf dem Desktop öffnet ein Rechtsklick auf das Bild sein Menü: das Bild kopieren, speichern (PNG oder SVG) oder drucken, einen Link kopieren, das Fenster Fläche, Vollbild. In der Web-Ausgabe speichern, kopieren, teilen und drucken die Schaltflächen unter „Link kopieren“ das Bild. Ein Link enthält die Felder des Bedienfelds und die Läufe seit dem letzten „Zeigen“: im Browser geöffnet oder dem Desktop-Programm mit --view übergeben, füllt er die Felder aus, drückt Zeigen und wiederholt die Läufe.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Turn the view; with Shift, by a smaller step.</source>
        <translation>Die Ansicht drehen; mit Umschalt in kleineren Schritten.</translation>
    </message>
    <message>
        <source>Zoom in and out about the picture&apos;s middle.</source>
        <translation>Um die Bildmitte hinein- und herauszoomen.</translation>
    </message>
    <message>
        <source>Zoom in and out, also while the picture lacks the focus.</source>
        <translation>Hinein- und herauszoomen, auch wenn das Bild nicht den Fokus hat.</translation>
    </message>
    <message>
        <source>Reset view: back to the view of the last Setting.</source>
        <translation>Ansicht zurücksetzen: zurück zur Ansicht des letzten „Zeigen“.</translation>
    </message>
    <message>
        <source>Full screen, and back.</source>
        <translation>Vollbild, und zurück.</translation>
    </message>
    <message>
        <source>Leave full screen.</source>
        <translation>Vollbild verlassen.</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard.</source>
        <translation>Das Bild in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>Save the picture as a file.</source>
        <translation>Das Bild als Datei speichern.</translation>
    </message>
    <message>
        <source>Show the control panel again.</source>
        <translation>Das Bedienfeld wieder anzeigen.</translation>
    </message>
    <message>
        <source>Open the Surface window.</source>
        <translation>Das Fenster Fläche öffnen.</translation>
    </message>
    <message>
        <source>Open the picture&apos;s menu.</source>
        <translation>Das Menü des Bildes öffnen.</translation>
    </message>
    <message>
        <source>Open the guide.</source>
        <translation>Die Anleitung öffnen.</translation>
    </message>
    <message>
        <source>Print the picture.</source>
        <translation>Das Bild drucken.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it: Deutsch, français, polski.</extracomment>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Rotationshyperboloid</translation>
    </message>
    <message>
        <source>Surface of Revolution Viewer</source>
        <translation>Betrachter für Rotationsflächen</translation>
    </message>
    <message>
        <source>Watch a turning line segment sweep out a hyperboloid</source>
        <translation>Sehen, wie eine sich drehende Strecke ein Hyperboloid überstreicht</translation>
    </message>
    <message>
        <source>hyperboloid;surface;revolution;rotation;geometry;3D;</source>
        <extracomment>Words a menu search finds the program by, each followed by a semicolon.</extracomment>
        <translation>Hyperboloid;Fläche;Rotationsfläche;Drehung;Geometrie;3D;</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The traced surface</source>
        <translation>Die entstehende Fläche</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>The program has ended. Reload the page to start it again.</source>
        <translation>Das Programm ist beendet. Zum Neustart die Seite neu laden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link kopiert</translation>
    </message>
    <message>
        <source>The browser refused the clipboard: the link is in the address bar</source>
        <translation>Der Browser hat den Zugriff auf die Zwischenablage verweigert: Der Link steht in der Adresszeile</translation>
    </message>
    <message>
        <source>The browser refused the clipboard</source>
        <translation>Der Browser hat den Zugriff auf die Zwischenablage verweigert</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Puts an address that opens the page with the panel&apos;s fields as they are now on the clipboard</source>
        <translation>Legt eine Adresse in die Zwischenablage, die die Seite mit den jetzigen Feldern des Bedienfelds öffnet</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Shows the picture alone on the whole screen, as F11 does; Escape, F11 or this button come back</source>
        <translation>Zeigt das Bild allein auf dem ganzen Bildschirm, wie F11; Escape, F11 oder diese Schaltfläche führen zurück</translation>
    </message>
    <message>
        <source>Shows or hides what a whole turn of the segment sweeps: its name, equation and gorge</source>
        <translation>Zeigt oder verbirgt, was eine volle Drehung der Strecke überstreicht: Name, Gleichung und Kehlkreis</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>A new version is ready:</source>
        <translation>Eine neue Version ist bereit:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>This browser cannot run the program. Open the page in a current browser.</source>
        <translation>Dieser Browser kann das Programm nicht ausführen. Öffnen Sie die Seite in einem aktuellen Browser.</translation>
    </message>
    <message>
        <source>The program could not be loaded. Reload the page; if that does not help, tell whoever looks after this site.</source>
        <translation>Das Programm konnte nicht geladen werden. Laden Sie die Seite neu; hilft das nicht, wenden Sie sich an die Betreuung dieser Website.</translation>
    </message>
    <message>
        <source>The picture could not be saved</source>
        <translation>Das Bild konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The picture holds more lines than the page remembers: save it as PNG</source>
        <translation>Das Bild enthält mehr Linien, als sich die Seite merkt: Speichern Sie es als PNG</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Bild kopiert</translation>
    </message>
    <message>
        <source>The picture could not be shared</source>
        <translation>Das Bild konnte nicht geteilt werden</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Saves the picture as it is now, 500 by 500 pixels, as hyperboloid.png</source>
        <translation>Speichert das Bild, wie es jetzt ist, 500 mal 500 Pixel, als hyperboloid.png</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Puts the picture as it is now on the clipboard as an image</source>
        <translation>Legt das Bild, wie es jetzt ist, als Grafik in die Zwischenablage</translation>
    </message>
    <message>
        <source>Share picture</source>
        <translation>Bild teilen</translation>
    </message>
    <message>
        <source>Hands the picture to another app, as a message or a mail</source>
        <translation>Gibt das Bild an eine andere App weiter, als Nachricht oder E-Mail</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Als SVG speichern</translation>
    </message>
    <message>
        <source>Saves the picture as lines that stay sharp at any size, with the fields&apos; values under it, as hyperboloid.svg</source>
        <translation>Speichert das Bild als Linien, die in jeder Größe scharf bleiben, mit den Werten der Felder darunter, als hyperboloid.svg</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Prints the picture on one page, large, with the fields&apos; values under it</source>
        <translation>Druckt das Bild groß auf eine Seite, mit den Werten der Felder darunter</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Drag it or use the arrow keys to turn the view; the wheel, + and - zoom.</source>
        <translation>Ziehen oder die Pfeiltasten drehen die Ansicht; das Mausrad, + und - zoomen.</translation>
    </message>
    <message>
        <source>The view window; it holds the picture</source>
        <translation>Das Ansichtsfenster; es enthält das Bild</translation>
    </message>
    <message>
        <source>Picture frame</source>
        <translation>Bildrahmen</translation>
    </message>
    <message>
        <source>The raised frame around the picture</source>
        <translation>Der erhabene Rahmen um das Bild</translation>
    </message>
    <message>
        <source>Picture of the hyperboloid</source>
        <translation>Bild des Hyperboloids</translation>
    </message>
    <message>
        <source>The coordinate axes in blue and every position of the segment in red, in a parallel projection. The Menu key or Shift+F10 opens its menu: copy, save, copy a link, show the control panel, reset the view, full screen.</source>
        <translation>Die Koordinatenachsen in Blau und jede Lage der Strecke in Rot, in Parallelprojektion. Die Menütaste oder Umschalt+F10 öffnet sein Menü: kopieren, speichern, Link kopieren, Bedienfeld anzeigen, Ansicht zurücksetzen, Vollbild.</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Ansicht zurücksetzen</translation>
    </message>
    <message>
        <source>Back to the angles and the window of the last Setting</source>
        <translation>Zurück zu den Winkeln und dem Bildausschnitt des letzten „Zeigen“</translation>
    </message>
    <message>
        <source>%1 of %2 lines reach beyond the picture: switch on Lines up to the edge</source>
        <translation>%1 von %2 Linien reichen über das Bild hinaus: „Linien bis zum Rand“ einschalten</translation>
    </message>
    <message>
        <source>Lines up to the edge</source>
        <translation>Linien bis zum Rand</translation>
    </message>
    <message>
        <source>Seen from a horizontal angle of %1° and a vertical angle of %2°; x from %3 to %4, y from %5 to %6.</source>
        <translation>Gesehen unter einem Horizontalwinkel von %1° und einem Vertikalwinkel von %2°; x von %3 bis %4, y von %5 bis %6.</translation>
    </message>
    <message>
        <source>Drag to turn, wheel to zoom, right-click for more</source>
        <translation>Ziehen dreht, das Mausrad zoomt, Rechtsklick für mehr</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Save picture as</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <source>%1 image (%2)</source>
        <translation>%1-Bild (%2)</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>Bild speichern unter...</translation>
    </message>
    <message>
        <source>Show control panel</source>
        <translation>Bedienfeld anzeigen</translation>
    </message>
    <message>
        <source>Pictures cannot be written as files ending in .%1 here. Name the file with one of these endings: %2; a name without an ending is saved as PNG.</source>
        <translation>Bilder können hier nicht als Dateien mit der Endung .%1 geschrieben werden. Geben Sie der Datei eine dieser Endungen: %2; ein Name ohne Endung wird als PNG gespeichert.</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>Das Bild konnte nicht als %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Surface...</source>
        <translation>Fläche...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Das Bild konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The picture holds more lines than the program remembers, so it cannot be drawn again as a vector picture. Save it as PNG.</source>
        <translation>Das Bild enthält mehr Linien, als sich das Programm merkt; es kann daher nicht als Vektorgrafik neu gezeichnet werden. Speichern Sie es als PNG.</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>no display could be reached (DISPLAY is not set)</source>
        <translation>keine Anzeige erreichbar (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>no display could be reached (-display is empty)</source>
        <translation>keine Anzeige erreichbar (-display ist leer)</translation>
    </message>
    <message>
        <source>no display could be reached (DISPLAY is empty)</source>
        <translation>keine Anzeige erreichbar (DISPLAY ist leer)</translation>
    </message>
    <message>
        <source>no display could be reached (is %1 a running X server?)</source>
        <translation>keine Anzeige erreichbar (läuft unter %1 ein X-Server?)</translation>
    </message>
</context>
<context>
    <name>Surface</name>
    <message>
        <source>A hyperboloid of one sheet: AB is skew to the axis</source>
        <translation>Ein einschaliges Hyperboloid: AB ist windschief zur Achse</translation>
    </message>
    <message>
        <source>A cone: the line AB meets the axis</source>
        <translation>Ein Kegel: die Gerade AB trifft die Achse</translation>
    </message>
    <message>
        <source>A double cone: the line AB meets the axis inside the segment</source>
        <translation>Ein Doppelkegel: die Gerade AB trifft die Achse innerhalb der Strecke</translation>
    </message>
    <message>
        <source>A cylinder: AB is parallel to the axis</source>
        <translation>Ein Zylinder: AB ist parallel zur Achse</translation>
    </message>
    <message>
        <source>A flat ring: AB is perpendicular to the axis</source>
        <translation>Ein Kreisring: AB steht senkrecht auf der Achse</translation>
    </message>
    <message>
        <source>A disc: AB is perpendicular to the axis and meets it</source>
        <translation>Eine Kreisscheibe: AB steht senkrecht auf der Achse und trifft sie</translation>
    </message>
    <message>
        <source>No surface: AB lies on the axis, and a turn leaves it in place</source>
        <translation>Keine Fläche: AB liegt auf der Achse, und eine Drehung lässt sie an ihrem Platz</translation>
    </message>
    <message>
        <source>A circle: A and B are the same point</source>
        <translation>Ein Kreis: A und B sind derselbe Punkt</translation>
    </message>
    <message>
        <source>A point: A and B are the same point, on the axis</source>
        <translation>Ein Punkt: A und B sind derselbe Punkt, auf der Achse</translation>
    </message>
    <message>
        <source>Equation: %1</source>
        <translation>Gleichung: %1</translation>
    </message>
    <message>
        <source>Standard form: %1</source>
        <translation>Normalform: %1</translation>
    </message>
    <message>
        <source>Gorge (the narrowest circle): radius %1 at %2</source>
        <translation>Kehlkreis (der engste Kreis): Radius %1 bei %2</translation>
    </message>
    <message>
        <source>The gorge lies on the traced part.</source>
        <translation>Der Kehlkreis liegt auf dem überstrichenen Teil.</translation>
    </message>
    <message>
        <source>The gorge lies outside the traced part.</source>
        <translation>Der Kehlkreis liegt außerhalb des überstrichenen Teils.</translation>
    </message>
    <message>
        <source>Vertex at %1</source>
        <translation>Spitze bei %1</translation>
    </message>
    <message>
        <source>The vertex is the end A.</source>
        <translation>Die Spitze ist der Endpunkt A.</translation>
    </message>
    <message>
        <source>The vertex is the end B.</source>
        <translation>Die Spitze ist der Endpunkt B.</translation>
    </message>
    <message>
        <source>The vertex lies outside the traced part.</source>
        <translation>Die Spitze liegt außerhalb des überstrichenen Teils.</translation>
    </message>
    <message>
        <source>Radius %1</source>
        <translation>Radius %1</translation>
    </message>
    <message>
        <source>Inner radius %1, outer radius %2</source>
        <translation>Innenradius %1, Außenradius %2</translation>
    </message>
    <message>
        <source>Radius at A: %1, at B: %2</source>
        <translation>Radius bei A: %1, bei B: %2</translation>
    </message>
    <message>
        <source>Traced: %1</source>
        <translation>Überstrichen: %1</translation>
    </message>
</context>
<context>
    <name>SurfaceWindow</name>
    <message>
        <source>Surface</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>What a whole turn of the segment AB about the chosen axis sweeps</source>
        <translation>Was eine volle Drehung der Strecke AB um die gewählte Achse überstreicht</translation>
    </message>
    <message>
        <source>The traced surface</source>
        <translation>Die entstehende Fläche</translation>
    </message>
    <message>
        <source>Letters at the axes</source>
        <translation>Buchstaben an den Achsen</translation>
    </message>
    <message>
        <source>Gorge circle</source>
        <translation>Kehlkreis</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridian</translation>
    </message>
    <message>
        <source>Second family of lines</source>
        <translation>Zweite Geradenschar</translation>
    </message>
</context>
<context>
    <name>ViewWindow</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Rotationshyperboloid</translation>
    </message>
    <message>
        <source>%1 (closing)</source>
        <translation>%1 (wird beendet)</translation>
    </message>
</context>
</TS>
