<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control panel</source>
        <translation>Pannello di controllo</translation>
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
        <translation>Guarda un segmento che ruota generare un iperboloide</translation>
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
