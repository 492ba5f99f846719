<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control panel</source>
        <translation>Bedienfeld</translation>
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
