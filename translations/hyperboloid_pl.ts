<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control panel</source>
        <translation>Panel sterowania</translation>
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
