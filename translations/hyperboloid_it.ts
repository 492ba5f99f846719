<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>About</name>
    <message>
        <source>Rotational Hyperboloid %1</source>
        <translation>Iperboloide di rotazione %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence: you may use, copy, change and share it, also with your students.</source>
        <translation>Software libero con licenza MIT: è possibile usarlo, copiarlo, modificarlo e condividerlo, anche con i propri studenti.</translation>
    </message>
    <message>
        <source>Source code: %1</source>
        <translation>Codice sorgente: %1</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Lingue: %1.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Provare &apos;%1 --help&apos; per ulteriori informazioni.</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>manca il valore dopo &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>valore inatteso dopo &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>lingua</translation>
    </message>
    <message>
        <source>Show the program in this language.</source>
        <translation>Mostra il programma in questa lingua.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opzioni]</translation>
    </message>
    <message>
        <source>Shows how a rotational hyperboloid arises as the surface swept by a
straight line segment turning about a coordinate axis.</source>
        <translation>Mostra come un iperboloide di rotazione nasce come la superficie descritta da
un segmento che ruota attorno a un asse coordinato.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Lingue: %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s common options, such as -platform NAME, -display DISPLAY and -style STYLE,
are passed on to Qt, also with two dashes and as --platform=NAME; the manual
page %1(1) lists them.</source>
        <translation>Le opzioni comuni di Qt, come -platform NAME, -display DISPLAY e -style STYLE,
vengono passate a Qt, anche con due trattini e nella forma --platform=NAME;
la pagina di manuale %1(1) le elenca.</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;; the languages are: %2</source>
        <translation>nessuna traduzione in &apos;%1&apos;; le lingue sono: %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso &apos;%1&apos;</translation>
    </message>
    <message>
        <source>link</source>
        <translation>link</translation>
    </message>
    <message>
        <source>Open the view that a link describes.</source>
        <translation>Apre la vista descritta da un link.</translation>
    </message>
    <message>
        <source>A link, as &quot;Copy link&quot; in the picture&apos;s menu writes it, fills the panel&apos;s
fields and presses Setting (and Start where it says &quot;start&quot;), for example:</source>
        <translation>Un link, come lo scrive «Copia link» nel menu dell&apos;immagine, compila i campi
del pannello e preme Applica (e Avvia se contiene «start»), per esempio:</translation>
    </message>
    <message>
        <source>In the picture window, drag the picture to turn the view, and zoom with
the wheel or by pinching; a right click opens the picture&apos;s menu. Keys:</source>
        <translation>Nella finestra dell&apos;immagine, trascinare l&apos;immagine per ruotare la vista e
ingrandire con la rotellina o avvicinando le dita; un clic destro apre il menu
dell&apos;immagine. Tasti:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control panel</source>
        <translation>Pannello di controllo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>A =</source>
        <translation>A =</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Segmento</translation>
    </message>
    <message>
        <source>B =</source>
        <translation>B =</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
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
        <translation>Esci</translation>
    </message>
    <message>
        <source>Rot. round x</source>
        <translation>Rot. attorno a x</translation>
    </message>
    <message>
        <source>Rot round y</source>
        <translation>Rot. attorno a y</translation>
    </message>
    <message>
        <source>Rot round z</source>
        <translation>Rot. attorno a z</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Horiz. angle</source>
        <translation>Angolo orizz.</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Angolo vert.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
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
        <translation>Pannello di controllo</translation>
    </message>
    <message>
        <source>The segment&apos;s end points, the viewing angles, the world window, the axis of rotation and the speed</source>
        <translation>Gli estremi del segmento, gli angoli di vista, la finestra di visualizzazione, l&apos;asse di rotazione e la velocità</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Turns the segment once about the chosen axis in 80 steps, drawing every position over the picture</source>
        <translation>Ruota il segmento una volta attorno all&apos;asse scelto in 80 passi, disegnando ogni posizione sopra l&apos;immagine</translation>
    </message>
    <message>
        <source>A, x coordinate</source>
        <translation>A, coordinata x</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s first end point</source>
        <translation>Coordinata x del primo estremo del segmento</translation>
    </message>
    <message>
        <source>A, y coordinate</source>
        <translation>A, coordinata y</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s first end point</source>
        <translation>Coordinata y del primo estremo del segmento</translation>
    </message>
    <message>
        <source>Point A</source>
        <translation>Punto A</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of A</source>
        <translation>I tre campi a destra contengono x, y e z di A</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Segmento</translation>
    </message>
    <message>
        <source>Heading of the segment&apos;s two end points</source>
        <translation>Titolo dei due estremi del segmento</translation>
    </message>
    <message>
        <source>A, z coordinate</source>
        <translation>A, coordinata z</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s first end point</source>
        <translation>Coordinata z del primo estremo del segmento</translation>
    </message>
    <message>
        <source>B, x coordinate</source>
        <translation>B, coordinata x</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s second end point</source>
        <translation>Coordinata x del secondo estremo del segmento</translation>
    </message>
    <message>
        <source>B, y coordinate</source>
        <translation>B, coordinata y</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s second end point</source>
        <translation>Coordinata y del secondo estremo del segmento</translation>
    </message>
    <message>
        <source>B, z coordinate</source>
        <translation>B, coordinata z</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s second end point</source>
        <translation>Coordinata z del secondo estremo del segmento</translation>
    </message>
    <message>
        <source>Point B</source>
        <translation>Punto B</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of B</source>
        <translation>I tre campi a destra contengono x, y e z di B</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Heading of the two viewing angles</source>
        <translation>Titolo dei due angoli di vista</translation>
    </message>
    <message>
        <source>Horizontal viewing angle, degrees</source>
        <translation>Angolo di vista orizzontale, in gradi</translation>
    </message>
    <message>
        <source>Direction of view, turned from the x axis towards the y axis</source>
        <translation>Direzione della vista, ruotata dall&apos;asse x verso l&apos;asse y</translation>
    </message>
    <message>
        <source>Vertical viewing angle, degrees</source>
        <translation>Angolo di vista verticale, in gradi</translation>
    </message>
    <message>
        <source>Height of the view above the x y plane</source>
        <translation>Inclinazione della direzione di vista sul piano xy</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Heading of the bounds of the world window</source>
        <translation>Titolo dei limiti della finestra di visualizzazione</translation>
    </message>
    <message>
        <source>x bounds</source>
        <translation>Limiti di x</translation>
    </message>
    <message>
        <source>The two fields to the right hold the x bounds</source>
        <translation>I due campi a destra contengono i limiti di x</translation>
    </message>
    <message>
        <source>y bounds</source>
        <translation>Limiti di y</translation>
    </message>
    <message>
        <source>The two fields to the right hold the y bounds</source>
        <translation>I due campi a destra contengono i limiti di y</translation>
    </message>
    <message>
        <source>Lower x bound</source>
        <translation>Limite inferiore di x</translation>
    </message>
    <message>
        <source>x at the left edge of the picture</source>
        <translation>x sul bordo sinistro dell&apos;immagine</translation>
    </message>
    <message>
        <source>Upper x bound</source>
        <translation>Limite superiore di x</translation>
    </message>
    <message>
        <source>x at the right edge of the picture</source>
        <translation>x sul bordo destro dell&apos;immagine</translation>
    </message>
    <message>
        <source>Lower y bound</source>
        <translation>Limite inferiore di y</translation>
    </message>
    <message>
        <source>y at the bottom edge of the picture</source>
        <translation>y sul bordo inferiore dell&apos;immagine</translation>
    </message>
    <message>
        <source>Upper y bound, computed</source>
        <translation>Limite superiore di y, calcolato</translation>
    </message>
    <message>
        <source>y at the top edge of the picture; not editable, it follows from the other bounds and the picture&apos;s shape when you leave one of them</source>
        <translation>y sul bordo superiore dell&apos;immagine; non modificabile, deriva dagli altri limiti e dalla forma dell&apos;immagine quando si lascia uno di essi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Chiude il programma</translation>
    </message>
    <message>
        <source>Rotate about the x axis</source>
        <translation>Ruota attorno all&apos;asse x</translation>
    </message>
    <message>
        <source>Start turns the segment about x</source>
        <translation>Avvia ruota il segmento attorno a x</translation>
    </message>
    <message>
        <source>Rotate about the y axis</source>
        <translation>Ruota attorno all&apos;asse y</translation>
    </message>
    <message>
        <source>Start turns the segment about y</source>
        <translation>Avvia ruota il segmento attorno a y</translation>
    </message>
    <message>
        <source>Rotate about the z axis</source>
        <translation>Ruota attorno all&apos;asse z</translation>
    </message>
    <message>
        <source>Start turns the segment about z</source>
        <translation>Avvia ruota il segmento attorno a z</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Reads the fields, clears the picture and draws the axes and the segment</source>
        <translation>Legge i campi, cancella l&apos;immagine e disegna gli assi e il segmento</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>Angolo orizzontale</translation>
    </message>
    <message>
        <source>Label of the horizontal viewing angle</source>
        <translation>Etichetta dell&apos;angolo di vista orizzontale</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Angolo verticale</translation>
    </message>
    <message>
        <source>Label of the vertical viewing angle</source>
        <translation>Etichetta dell&apos;angolo di vista verticale</translation>
    </message>
    <message>
        <source>Speed, 1 fastest, 10 slowest</source>
        <translation>Velocità, 1 la più alta, 10 la più bassa</translation>
    </message>
    <message>
        <source>Time between two steps of the turn: the position times 20 milliseconds</source>
        <translation>Tempo tra due passi della rotazione: la posizione per 20 millisecondi</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Heading of the speed bar</source>
        <translation>Titolo della barra della velocità</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>La più alta</translation>
    </message>
    <message>
        <source>The top end of the speed bar</source>
        <translation>L&apos;estremità superiore della barra della velocità</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>La più bassa</translation>
    </message>
    <message>
        <source>The bottom end of the speed bar</source>
        <translation>L&apos;estremità inferiore della barra della velocità</translation>
    </message>
</context>
<context>
    <name>DecimalHint</name>
    <message>
        <source>The decimal mark is the point: 1.5, not 1,5</source>
        <translation>Il separatore decimale è il punto: 1.5, non 1,5</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Divisione per zero in virgola mobile.</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Operazione in virgola mobile non valida.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Overflow in virgola mobile.</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>Keys in the picture</source>
        <translation>Tasti nell&apos;immagine</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Rotational Hyperboloid: a short guide</source>
        <translation>Iperboloide di rotazione: una breve guida</translation>
    </message>
    <message>
        <source>What you see</source>
        <translation>Che cosa si vede</translation>
    </message>
    <message>
        <source>A straight segment AB turns about a coordinate axis. The program draws each of its positions over the last, and the family of lines traces the surface it sweeps: a hyperboloid of one sheet where AB and the axis are skew, a cone or a cylinder in special cases.</source>
        <translation>Un segmento AB ruota attorno a un asse coordinato. Il programma disegna ogni sua posizione sopra la precedente, e la famiglia di rette traccia la superficie che esso descrive: un iperboloide a una falda dove AB e l&apos;asse sono sghembi, un cono o un cilindro in casi particolari.</translation>
    </message>
    <message>
        <source>Setting and Start</source>
        <translation>Applica e Avvia</translation>
    </message>
    <message>
        <source>Setting reads the fields, clears the picture and draws the axes in blue and the segment AB in red. Start turns the segment about the chosen axis in 80 steps of 4.5 degrees. Start during a run begins a second run inside the first. Exit ends the program.</source>
        <translation>Applica legge i campi, pulisce l&apos;immagine e disegna gli assi in blu e il segmento AB in rosso. Avvia ruota il segmento attorno all&apos;asse scelto in 80 passi di 4,5 gradi. Avvia durante una rotazione ne inizia una seconda dentro la prima. Esci termina il programma.</translation>
    </message>
    <message>
        <source>The fields</source>
        <translation>I campi</translation>
    </message>
    <message>
        <source>A and B are the end points of the segment (x, y, z). The horizontal angle turns the view from the x axis towards y, the vertical angle raises it above the xy plane, both in degrees. Under Scale, x gives the left and right edges of the picture and y its bottom edge; the upper y bound is computed when you leave one of these fields, so that the picture is not distorted. Write numbers with a point: 1.5, not 1,5. A segment with an end outside the picture is not drawn; a value that cannot work, such as two equal x bounds, opens an error box.</source>
        <translation>A e B sono gli estremi del segmento (x, y, z). L&apos;angolo orizzontale ruota la vista dall&apos;asse x verso y, quello verticale la alza sopra il piano xy, entrambi in gradi. Sotto Scala, x dà i bordi sinistro e destro dell&apos;immagine e y il suo bordo inferiore; il limite superiore di y è calcolato quando si lascia uno di questi campi, perché l&apos;immagine non sia deformata. Scrivere i numeri con il punto: 1.5, non 1,5. Un segmento con un estremo fuori dall&apos;immagine non viene disegnato; un valore impossibile, come due limiti x uguali, apre una finestra di errore.</translation>
    </message>
    <message>
        <source>Axis and speed</source>
        <translation>Asse e velocità</translation>
    </message>
    <message>
        <source>The three round buttons choose the axis that Start turns about. The speed bar sets the pace: at the top 20 milliseconds a step, at the bottom 200.</source>
        <translation>I tre pulsanti rotondi scelgono l&apos;asse attorno a cui ruota Avvia. La barra della velocità regola il ritmo: in alto 20 millisecondi per passo, in basso 200.</translation>
    </message>
    <message>
        <source>Looking around</source>
        <translation>Guardarsi intorno</translation>
    </message>
    <message>
        <source>Drag the picture to turn the view, or use the arrow keys. The wheel, a pinch of two fingers, + and - zoom. The angle and window fields follow, and every line drawn so far stays in the picture. Reset view (Home) goes back to the view of the last Setting.</source>
        <translation>Trascinare l&apos;immagine per ruotare la vista, o usare i tasti freccia. La rotellina, due dita che si avvicinano, + e - ingrandiscono e rimpiccioliscono. I campi degli angoli e della finestra di visualizzazione seguono, e ogni retta già disegnata resta nell&apos;immagine. Ripristina vista (Home) torna alla vista dell&apos;ultimo «Applica».</translation>
    </message>
    <message>
        <source>Copying, saving and sharing</source>
        <translation>Copiare, salvare e condividere</translation>
    </message>
    <message>
        <source>On the desktop, a right click on the picture opens its menu: copy the picture, save it (PNG or SVG) or print it, copy a link, the Surface window, full screen. In the web edition the buttons under Copy link save, copy, share and print the picture. A link holds the panel&apos;s fields and the runs made since the last Setting: opened in a browser, or given to the desktop program with --view, it fills them in, presses Setting and makes the runs again.</source>
        <translation>Nella versione desktop, un clic destro sull&apos;immagine apre il suo menu: copiare l&apos;immagine, salvarla (PNG o SVG) o stamparla, copiare un link, la finestra Superficie, schermo intero. Nella versione web i pulsanti sotto Copia link salvano, copiano, condividono e stampano l&apos;immagine. Un link contiene i campi del pannello e le rotazioni fatte dall&apos;ultimo «Applica»: aperto in un browser, o passato al programma desktop con --view, compila i campi, preme Applica e ripete le rotazioni.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Turn the view; with Shift, by a smaller step.</source>
        <translation>Ruotare la vista; con Maiusc, di un passo più piccolo.</translation>
    </message>
    <message>
        <source>Zoom in and out about the picture&apos;s middle.</source>
        <translation>Ingrandire e rimpicciolire attorno al centro dell&apos;immagine.</translation>
    </message>
    <message>
        <source>Zoom in and out, also while the picture lacks the focus.</source>
        <translation>Ingrandire e rimpicciolire, anche quando l&apos;immagine non ha il focus.</translation>
    </message>
    <message>
        <source>Reset view: back to the view of the last Setting.</source>
        <translation>Ripristina vista: tornare alla vista dell&apos;ultimo «Applica».</translation>
    </message>
    <message>
        <source>Full screen, and back.</source>
        <translation>Schermo intero, e ritorno.</translation>
    </message>
    <message>
        <source>Leave full screen.</source>
        <translation>Uscire dallo schermo intero.</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard.</source>
        <translation>Copiare l&apos;immagine negli appunti.</translation>
    </message>
    <message>
        <source>Save the picture as a file.</source>
        <translation>Salvare l&apos;immagine in un file.</translation>
    </message>
    <message>
        <source>Show the control panel again.</source>
        <translation>Mostrare di nuovo il pannello di controllo.</translation>
    </message>
    <message>
        <source>Open the Surface window.</source>
        <translation>Aprire la finestra Superficie.</translation>
    </message>
    <message>
        <source>Open the picture&apos;s menu.</source>
        <translation>Aprire il menu dell&apos;immagine.</translation>
    </message>
    <message>
        <source>Open the guide.</source>
        <translation>Aprire la guida.</translation>
    </message>
    <message>
        <source>Print the picture.</source>
        <translation>Stampare l&apos;immagine.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it: Deutsch, français, polski.</extracomment>
        <translation>italiano</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Iperboloide di rotazione</translation>
    </message>
    <message>
        <source>Surface of Revolution Viewer</source>
        <translation>Visualizzatore di superfici di rotazione</translation>
    </message>
    <message>
        <source>Watch a turning line segment sweep out a hyperboloid</source>
        <translation>Osservare un segmento che ruota generare un iperboloide</translation>
    </message>
    <message>
        <source>hyperboloid;surface;revolution;rotation;geometry;3D;</source>
        <extracomment>Words a menu search finds the program by, each followed by a semicolon.</extracomment>
        <translation>iperboloide;superficie;rotazione;geometria;3D;</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The traced surface</source>
        <translation>La superficie tracciata</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>The program has ended. Reload the page to start it again.</source>
        <translation>Il programma è terminato. Ricaricare la pagina per avviarlo di nuovo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link copiato</translation>
    </message>
    <message>
        <source>The browser refused the clipboard: the link is in the address bar</source>
        <translation>Il browser ha negato l&apos;accesso agli appunti: il link è nella barra degli indirizzi</translation>
    </message>
    <message>
        <source>The browser refused the clipboard</source>
        <translation>Il browser ha negato l&apos;accesso agli appunti</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Puts an address that opens the page with the panel&apos;s fields as they are now on the clipboard</source>
        <translation>Copia negli appunti un indirizzo che apre la pagina con i campi del pannello come sono ora</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Shows the picture alone on the whole screen, as F11 does; Escape, F11 or this button come back</source>
        <translation>Mostra l&apos;immagine da sola su tutto lo schermo, come F11; Esc, F11 o questo pulsante tornano indietro</translation>
    </message>
    <message>
        <source>Shows or hides what a whole turn of the segment sweeps: its name, equation and gorge</source>
        <translation>Mostra o nasconde ciò che descrive un giro completo del segmento: nome, equazione e gola</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>A new version is ready:</source>
        <translation>È pronta una nuova versione:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>This browser cannot run the program. Open the page in a current browser.</source>
        <translation>Questo browser non può eseguire il programma. Apri la pagina in un browser aggiornato.</translation>
    </message>
    <message>
        <source>The program could not be loaded. Reload the page; if that does not help, tell whoever looks after this site.</source>
        <translation>Non è stato possibile caricare il programma. Ricarica la pagina; se non basta, avvisa chi gestisce questo sito.</translation>
    </message>
    <message>
        <source>The picture could not be saved</source>
        <translation>Non è stato possibile salvare l&apos;immagine</translation>
    </message>
    <message>
        <source>The picture holds more lines than the page remembers: save it as PNG</source>
        <translation>L&apos;immagine contiene più linee di quante la pagina ne ricordi: salvala come PNG</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Immagine copiata</translation>
    </message>
    <message>
        <source>The picture could not be shared</source>
        <translation>Non è stato possibile condividere l&apos;immagine</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Saves the picture as it is now, 500 by 500 pixels, as hyperboloid.png</source>
        <translation>Salva l&apos;immagine com&apos;è ora, 500 per 500 pixel, come hyperboloid.png</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Puts the picture as it is now on the clipboard as an image</source>
        <translation>Mette l&apos;immagine com&apos;è ora negli appunti</translation>
    </message>
    <message>
        <source>Share picture</source>
        <translation>Condividi immagine</translation>
    </message>
    <message>
        <source>Hands the picture to another app, as a message or a mail</source>
        <translation>Passa l&apos;immagine a un&apos;altra app, come messaggio o e-mail</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Salva come SVG</translation>
    </message>
    <message>
        <source>Saves the picture as lines that stay sharp at any size, with the fields&apos; values under it, as hyperboloid.svg</source>
        <translation>Salva l&apos;immagine come linee che restano nitide a ogni dimensione, con i valori dei campi sotto, come hyperboloid.svg</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Prints the picture on one page, large, with the fields&apos; values under it</source>
        <translation>Stampa l&apos;immagine in grande su una pagina, con i valori dei campi sotto</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Drag it or use the arrow keys to turn the view; the wheel, + and - zoom.</source>
        <translation>Trascinarla o usare i tasti freccia per ruotare la vista; la rotellina, + e - ingrandiscono o riducono.</translation>
    </message>
    <message>
        <source>The view window; it holds the picture</source>
        <translation>La finestra di vista; contiene l&apos;immagine</translation>
    </message>
    <message>
        <source>Picture frame</source>
        <translation>Cornice dell&apos;immagine</translation>
    </message>
    <message>
        <source>The raised frame around the picture</source>
        <translation>La cornice in rilievo attorno all&apos;immagine</translation>
    </message>
    <message>
        <source>Picture of the hyperboloid</source>
        <translation>Immagine dell&apos;iperboloide</translation>
    </message>
    <message>
        <source>The coordinate axes in blue and every position of the segment in red, in a parallel projection. The Menu key or Shift+F10 opens its menu: copy, save, copy a link, show the control panel, reset the view, full screen.</source>
        <translation>Gli assi coordinati in blu e ogni posizione del segmento in rosso, in proiezione parallela. Il tasto Menu o Maiusc+F10 apre il suo menu: copia, salva, copia un link, mostra il pannello di controllo, ripristina la vista, schermo intero.</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Ripristina vista</translation>
    </message>
    <message>
        <source>Back to the angles and the window of the last Setting</source>
        <translation>Torna agli angoli e alla finestra di visualizzazione dell&apos;ultimo «Applica»</translation>
    </message>
    <message>
        <source>%1 of %2 lines reach beyond the picture: switch on Lines up to the edge</source>
        <translation>%1 linee su %2 escono dall’immagine: attivare «Linee fino al bordo»</translation>
    </message>
    <message>
        <source>Lines up to the edge</source>
        <translation>Linee fino al bordo</translation>
    </message>
    <message>
        <source>Seen from a horizontal angle of %1° and a vertical angle of %2°; x from %3 to %4, y from %5 to %6.</source>
        <translation>Vista da un angolo orizzontale di %1° e un angolo verticale di %2°; x da %3 a %4, y da %5 a %6.</translation>
    </message>
    <message>
        <source>Drag to turn, wheel to zoom, right-click for more</source>
        <translation>Trascinare per ruotare, rotellina per ingrandire, clic destro per altro</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Save picture as</source>
        <translation>Salva immagine come</translation>
    </message>
    <message>
        <source>%1 image (%2)</source>
        <translation>Immagine %1 (%2)</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>Salva immagine come...</translation>
    </message>
    <message>
        <source>Show control panel</source>
        <translation>Mostra il pannello di controllo</translation>
    </message>
    <message>
        <source>Pictures cannot be written as files ending in .%1 here. Name the file with one of these endings: %2; a name without an ending is saved as PNG.</source>
        <translation>Qui non è possibile scrivere immagini in file con estensione .%1. Dare al file una di queste estensioni: %2; un nome senza estensione viene salvato come PNG.</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>Impossibile salvare l&apos;immagine come %1:
%2</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Surface...</source>
        <translation>Superficie...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Stampa...</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Non è stato possibile stampare l&apos;immagine.</translation>
    </message>
    <message>
        <source>The picture holds more lines than the program remembers, so it cannot be drawn again as a vector picture. Save it as PNG.</source>
        <translation>L&apos;immagine contiene più linee di quante il programma ne ricordi, quindi non può essere ridisegnata come immagine vettoriale. Salvala come PNG.</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>no display could be reached (DISPLAY is not set)</source>
        <translation>nessun display raggiungibile (DISPLAY non è impostata)</translation>
    </message>
    <message>
        <source>no display could be reached (-display is empty)</source>
        <translation>nessun display raggiungibile (-display è vuoto)</translation>
    </message>
    <message>
        <source>no display could be reached (DISPLAY is empty)</source>
        <translation>nessun display raggiungibile (DISPLAY è vuota)</translation>
    </message>
    <message>
        <source>no display could be reached (is %1 a running X server?)</source>
        <translation>nessun display raggiungibile (%1 è un server X in esecuzione?)</translation>
    </message>
</context>
<context>
    <name>Surface</name>
    <message>
        <source>A hyperboloid of one sheet: AB is skew to the axis</source>
        <translation>Un iperboloide a una falda: AB è sghembo rispetto all&apos;asse</translation>
    </message>
    <message>
        <source>A cone: the line AB meets the axis</source>
        <translation>Un cono: la retta AB incontra l&apos;asse</translation>
    </message>
    <message>
        <source>A double cone: the line AB meets the axis inside the segment</source>
        <translation>Un doppio cono: la retta AB incontra l&apos;asse all&apos;interno del segmento</translation>
    </message>
    <message>
        <source>A cylinder: AB is parallel to the axis</source>
        <translation>Un cilindro: AB è parallelo all&apos;asse</translation>
    </message>
    <message>
        <source>A flat ring: AB is perpendicular to the axis</source>
        <translation>Una corona circolare: AB è perpendicolare all&apos;asse</translation>
    </message>
    <message>
        <source>A disc: AB is perpendicular to the axis and meets it</source>
        <translation>Un disco: AB è perpendicolare all&apos;asse e lo incontra</translation>
    </message>
    <message>
        <source>No surface: AB lies on the axis, and a turn leaves it in place</source>
        <translation>Nessuna superficie: AB giace sull&apos;asse e una rotazione lo lascia dov&apos;è</translation>
    </message>
    <message>
        <source>A circle: A and B are the same point</source>
        <translation>Una circonferenza: A e B sono lo stesso punto</translation>
    </message>
    <message>
        <source>A point: A and B are the same point, on the axis</source>
        <translation>Un punto: A e B sono lo stesso punto, sull&apos;asse</translation>
    </message>
    <message>
        <source>Equation: %1</source>
        <translation>Equazione: %1</translation>
    </message>
    <message>
        <source>Standard form: %1</source>
        <translation>Forma canonica: %1</translation>
    </message>
    <message>
        <source>Gorge (the narrowest circle): radius %1 at %2</source>
        <translation>Gola (la circonferenza più stretta): raggio %1 in %2</translation>
    </message>
    <message>
        <source>The gorge lies on the traced part.</source>
        <translation>La gola si trova sulla parte tracciata.</translation>
    </message>
    <message>
        <source>The gorge lies outside the traced part.</source>
        <translation>La gola si trova fuori dalla parte tracciata.</translation>
    </message>
    <message>
        <source>Vertex at %1</source>
        <translation>Vertice in %1</translation>
    </message>
    <message>
        <source>The vertex is the end A.</source>
        <translation>Il vertice è l&apos;estremo A.</translation>
    </message>
    <message>
        <source>The vertex is the end B.</source>
        <translation>Il vertice è l&apos;estremo B.</translation>
    </message>
    <message>
        <source>The vertex lies outside the traced part.</source>
        <translation>Il vertice si trova fuori dalla parte tracciata.</translation>
    </message>
    <message>
        <source>Radius %1</source>
        <translation>Raggio %1</translation>
    </message>
    <message>
        <source>Inner radius %1, outer radius %2</source>
        <translation>Raggio interno %1, raggio esterno %2</translation>
    </message>
    <message>
        <source>Radius at A: %1, at B: %2</source>
        <translation>Raggio in A: %1, in B: %2</translation>
    </message>
    <message>
        <source>Traced: %1</source>
        <translation>Tracciato: %1</translation>
    </message>
</context>
<context>
    <name>SurfaceWindow</name>
    <message>
        <source>Surface</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>What a whole turn of the segment AB about the chosen axis sweeps</source>
        <translation>Ciò che descrive un giro completo del segmento AB attorno all&apos;asse scelto</translation>
    </message>
    <message>
        <source>The traced surface</source>
        <translation>La superficie tracciata</translation>
    </message>
    <message>
        <source>Letters at the axes</source>
        <translation>Lettere sugli assi</translation>
    </message>
    <message>
        <source>Gorge circle</source>
        <translation>Circonferenza di gola</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridiano</translation>
    </message>
    <message>
        <source>Second family of lines</source>
        <translation>Seconda famiglia di rette</translation>
    </message>
</context>
<context>
    <name>ViewWindow</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Iperboloide di rotazione</translation>
    </message>
    <message>
        <source>%1 (closing)</source>
        <translation>%1 (in chiusura)</translation>
    </message>
</context>
</TS>
