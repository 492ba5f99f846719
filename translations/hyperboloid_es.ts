<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe &apos;%1 --help&apos; para más información.</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>falta un valor tras &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>valor inesperado tras &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>Show the program in this language.</source>
        <translation>Mostrar el programa en este idioma.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Shows how a rotational hyperboloid arises as the surface swept by a
straight line segment turning about a coordinate axis.</source>
        <translation>Muestra cómo surge un hiperboloide de revolución como la superficie que barre
un segmento de recta al girar alrededor de un eje de coordenadas.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Idiomas: %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s common options, such as -platform NAME, -display DISPLAY and -style STYLE,
are passed on to Qt, also with two dashes and as --platform=NAME; the manual
page %1(1) lists them.</source>
        <translation>Las opciones comunes de Qt, como -platform NAME, -display DISPLAY y
-style STYLE, se pasan a Qt, también con dos guiones y como --platform=NAME;
la página de manual %1(1) las enumera.</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;; the languages are: %2</source>
        <translation>no hay traducción a &apos;%1&apos;; los idiomas son: %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control panel</source>
        <translation>Panel de control</translation>
    </message>
</context>
<context>
    <name>DecimalHint</name>
    <message>
        <source>The decimal mark is the point: 1.5, not 1,5</source>
        <translation>El separador decimal es el punto: 1.5, no 1,5</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Floating point division by zero.</source>
        <translation>División por cero en coma flotante.</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Operación de coma flotante no válida.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Desbordamiento de coma flotante.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it: Deutsch, français, polski.</extracomment>
        <translation>español</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Hiperboloide de revolución</translation>
    </message>
    <message>
        <source>Surface of Revolution Viewer</source>
        <translation>Visor de superficies de revolución</translation>
    </message>
    <message>
        <source>Watch a turning line segment sweep out a hyperboloid</source>
        <translation>Observe cómo un segmento que gira genera un hiperboloide</translation>
    </message>
    <message>
        <source>hyperboloid;surface;revolution;rotation;geometry;3D;</source>
        <extracomment>Words a menu search finds the program by, each followed by a semicolon.</extracomment>
        <translation>hiperboloide;superficie;revolución;rotación;geometría;3D;</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The traced surface</source>
        <translation>La superficie trazada</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>The program has ended. Reload the page to start it again.</source>
        <translation>El programa ha terminado. Recargue la página para iniciarlo de nuevo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Save picture as</source>
        <translation>Guardar imagen como</translation>
    </message>
    <message>
        <source>%1 image (%2)</source>
        <translation>Imagen %1 (%2)</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>Guardar imagen como...</translation>
    </message>
    <message>
        <source>Show control panel</source>
        <translation>Mostrar el panel de control</translation>
    </message>
    <message>
        <source>Pictures cannot be written as files ending in .%1 here. Name the file with one of these endings: %2; a name without an ending is saved as PNG.</source>
        <translation>Aquí no se pueden guardar imágenes en archivos con la extensión .%1. Dé al archivo una de estas extensiones: %2; un nombre sin extensión se guarda como PNG.</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>No se pudo guardar la imagen como %1:
%2</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>no display could be reached (DISPLAY is not set)</source>
        <translation>no se pudo acceder a ninguna pantalla (DISPLAY no está definida)</translation>
    </message>
    <message>
        <source>no display could be reached (-display is empty)</source>
        <translation>no se pudo acceder a ninguna pantalla (-display está vacío)</translation>
    </message>
    <message>
        <source>no display could be reached (DISPLAY is empty)</source>
        <translation>no se pudo acceder a ninguna pantalla (DISPLAY está vacía)</translation>
    </message>
    <message>
        <source>no display could be reached (is %1 a running X server?)</source>
        <translation>no se pudo acceder a ninguna pantalla (¿es %1 un servidor X en marcha?)</translation>
    </message>
</context>
<context>
    <name>ViewWindow</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Hiperboloide de revolución</translation>
    </message>
    <message>
        <source>%1 (closing)</source>
        <translation>%1 (cerrando)</translation>
    </message>
</context>
</TS>
