<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>Rotational Hyperboloid %1</source>
        <translation>Hiperboloide de revolución %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence: you may use, copy, change and share it, also with your students.</source>
        <translation>Software libre bajo la licencia MIT: puede usarlo, copiarlo, modificarlo y compartirlo, también con sus alumnos.</translation>
    </message>
    <message>
        <source>Source code: %1</source>
        <translation>Código fuente: %1</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Idiomas: %1.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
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
    <message>
        <source>link</source>
        <translation>enlace</translation>
    </message>
    <message>
        <source>Open the view that a link describes.</source>
        <translation>Abrir la vista que describe un enlace.</translation>
    </message>
    <message>
        <source>A link, as &quot;Copy link&quot; in the picture&apos;s menu writes it, fills the panel&apos;s
fields and presses Setting (and Start where it says &quot;start&quot;), for example:</source>
        <translation>Un enlace, tal como lo escribe «Copiar enlace» en el menú de la imagen,
rellena los campos del panel y pulsa Aplicar (e Iniciar si contiene
«start»), por ejemplo:</translation>
    </message>
    <message>
        <source>In the picture window, drag the picture to turn the view, and zoom with
the wheel or by pinching; a right click opens the picture&apos;s menu. Keys:</source>
        <translation>En la ventana de la imagen, arrastre la imagen para girar la vista y amplíe con
la rueda o pellizcando; un clic derecho abre el menú de la imagen. Teclas:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control panel</source>
        <translation>Panel de control</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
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
        <translation>Escala</translation>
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
        <translation>Salir</translation>
    </message>
    <message>
        <source>Rot. round x</source>
        <translation>Girar sobre x</translation>
    </message>
    <message>
        <source>Rot round y</source>
        <translation>Girar sobre y</translation>
    </message>
    <message>
        <source>Rot round z</source>
        <translation>Girar sobre z</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Horiz. angle</source>
        <translation>Ángulo horiz.</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Ángulo vert.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>max</source>
        <translation>máx.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>mín.</translation>
    </message>
</context>
<context>
    <name>ControlPanelAccessible</name>
    <message>
        <source>Control panel</source>
        <translation>Panel de control</translation>
    </message>
    <message>
        <source>The segment&apos;s end points, the viewing angles, the world window, the axis of rotation and the speed</source>
        <translation>Los extremos del segmento, los ángulos de vista, la ventana de visualización, el eje de rotación y la velocidad</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Turns the segment once about the chosen axis in 80 steps, drawing every position over the picture</source>
        <translation>Gira el segmento una vez alrededor del eje elegido en 80 pasos y dibuja cada posición sobre la imagen</translation>
    </message>
    <message>
        <source>A, x coordinate</source>
        <translation>A, coordenada x</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s first end point</source>
        <translation>Coordenada x del primer extremo del segmento</translation>
    </message>
    <message>
        <source>A, y coordinate</source>
        <translation>A, coordenada y</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s first end point</source>
        <translation>Coordenada y del primer extremo del segmento</translation>
    </message>
    <message>
        <source>Point A</source>
        <translation>Punto A</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of A</source>
        <translation>Los tres campos de la derecha contienen x, y, z de A</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Segmento</translation>
    </message>
    <message>
        <source>Heading of the segment&apos;s two end points</source>
        <translation>Encabezado de los dos extremos del segmento</translation>
    </message>
    <message>
        <source>A, z coordinate</source>
        <translation>A, coordenada z</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s first end point</source>
        <translation>Coordenada z del primer extremo del segmento</translation>
    </message>
    <message>
        <source>B, x coordinate</source>
        <translation>B, coordenada x</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s second end point</source>
        <translation>Coordenada x del segundo extremo del segmento</translation>
    </message>
    <message>
        <source>B, y coordinate</source>
        <translation>B, coordenada y</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s second end point</source>
        <translation>Coordenada y del segundo extremo del segmento</translation>
    </message>
    <message>
        <source>B, z coordinate</source>
        <translation>B, coordenada z</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s second end point</source>
        <translation>Coordenada z del segundo extremo del segmento</translation>
    </message>
    <message>
        <source>Point B</source>
        <translation>Punto B</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of B</source>
        <translation>Los tres campos de la derecha contienen x, y, z de B</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Heading of the two viewing angles</source>
        <translation>Encabezado de los dos ángulos de vista</translation>
    </message>
    <message>
        <source>Horizontal viewing angle, degrees</source>
        <translation>Ángulo de vista horizontal, en grados</translation>
    </message>
    <message>
        <source>Direction of view, turned from the x axis towards the y axis</source>
        <translation>Dirección de la vista, girada desde el eje x hacia el eje y</translation>
    </message>
    <message>
        <source>Vertical viewing angle, degrees</source>
        <translation>Ángulo de vista vertical, en grados</translation>
    </message>
    <message>
        <source>Height of the view above the x y plane</source>
        <translation>Ángulo de elevación de la visual sobre el plano xy</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Heading of the bounds of the world window</source>
        <translation>Encabezado de los límites de la ventana de visualización</translation>
    </message>
    <message>
        <source>x bounds</source>
        <translation>Límites de x</translation>
    </message>
    <message>
        <source>The two fields to the right hold the x bounds</source>
        <translation>Los dos campos de la derecha contienen los límites de x</translation>
    </message>
    <message>
        <source>y bounds</source>
        <translation>Límites de y</translation>
    </message>
    <message>
        <source>The two fields to the right hold the y bounds</source>
        <translation>Los dos campos de la derecha contienen los límites de y</translation>
    </message>
    <message>
        <source>Lower x bound</source>
        <translation>Límite inferior de x</translation>
    </message>
    <message>
        <source>x at the left edge of the picture</source>
        <translation>x en el borde izquierdo de la imagen</translation>
    </message>
    <message>
        <source>Upper x bound</source>
        <translation>Límite superior de x</translation>
    </message>
    <message>
        <source>x at the right edge of the picture</source>
        <translation>x en el borde derecho de la imagen</translation>
    </message>
    <message>
        <source>Lower y bound</source>
        <translation>Límite inferior de y</translation>
    </message>
    <message>
        <source>y at the bottom edge of the picture</source>
        <translation>y en el borde inferior de la imagen</translation>
    </message>
    <message>
        <source>Upper y bound, computed</source>
        <translation>Límite superior de y, calculado</translation>
    </message>
    <message>
        <source>y at the top edge of the picture; not editable, it follows from the other bounds and the picture&apos;s shape when you leave one of them</source>
        <translation>y en el borde superior de la imagen; no se puede editar, se obtiene de los otros límites y de la forma de la imagen al salir de uno de ellos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Cierra el programa</translation>
    </message>
    <message>
        <source>Rotate about the x axis</source>
        <translation>Girar alrededor del eje x</translation>
    </message>
    <message>
        <source>Start turns the segment about x</source>
        <translation>Iniciar gira el segmento alrededor de x</translation>
    </message>
    <message>
        <source>Rotate about the y axis</source>
        <translation>Girar alrededor del eje y</translation>
    </message>
    <message>
        <source>Start turns the segment about y</source>
        <translation>Iniciar gira el segmento alrededor de y</translation>
    </message>
    <message>
        <source>Rotate about the z axis</source>
        <translation>Girar alrededor del eje z</translation>
    </message>
    <message>
        <source>Start turns the segment about z</source>
        <translation>Iniciar gira el segmento alrededor de z</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reads the fields, clears the picture and draws the axes and the segment</source>
        <translation>Lee los campos, borra la imagen y dibuja los ejes y el segmento</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>Ángulo horizontal</translation>
    </message>
    <message>
        <source>Label of the horizontal viewing angle</source>
        <translation>Rótulo del ángulo de vista horizontal</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Ángulo vertical</translation>
    </message>
    <message>
        <source>Label of the vertical viewing angle</source>
        <translation>Rótulo del ángulo de vista vertical</translation>
    </message>
    <message>
        <source>Speed, 1 fastest, 10 slowest</source>
        <translation>Velocidad, 1 la más rápida, 10 la más lenta</translation>
    </message>
    <message>
        <source>Time between two steps of the turn: the position times 20 milliseconds</source>
        <translation>Tiempo entre dos pasos del giro: la posición por 20 milisegundos</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Heading of the speed bar</source>
        <translation>Encabezado de la barra de velocidad</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>La más rápida</translation>
    </message>
    <message>
        <source>The top end of the speed bar</source>
        <translation>El extremo superior de la barra de velocidad</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>La más lenta</translation>
    </message>
    <message>
        <source>The bottom end of the speed bar</source>
        <translation>El extremo inferior de la barra de velocidad</translation>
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
    <name>Guide</name>
    <message>
        <source>Keys in the picture</source>
        <translation>Teclas en la imagen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Rotational Hyperboloid: a short guide</source>
        <translation>Hiperboloide de revolución: una guía breve</translation>
    </message>
    <message>
        <source>What you see</source>
        <translation>Lo que se ve</translation>
    </message>
    <message>
        <source>A straight segment AB turns about a coordinate axis. The program draws each of its positions over the last, and the family of lines traces the surface it sweeps: a hyperboloid of one sheet where AB and the axis are skew, a cone or a cylinder in special cases.</source>
        <translation>Un segmento recto AB gira alrededor de un eje de coordenadas. El programa dibuja cada una de sus posiciones sobre la anterior, y la familia de rectas traza la superficie que barre: un hiperboloide de una hoja donde AB y el eje se cruzan sin cortarse, un cono o un cilindro en casos especiales.</translation>
    </message>
    <message>
        <source>Setting and Start</source>
        <translation>Aplicar e Iniciar</translation>
    </message>
    <message>
        <source>Setting reads the fields, clears the picture and draws the axes in blue and the segment AB in red. Start turns the segment about the chosen axis in 80 steps of 4.5 degrees. Start during a run begins a second run inside the first. Exit ends the program.</source>
        <translation>Aplicar lee los campos, borra la imagen y dibuja los ejes en azul y el segmento AB en rojo. Iniciar gira el segmento alrededor del eje elegido en 80 pasos de 4,5 grados. Iniciar durante un giro comienza un segundo giro dentro del primero. Salir termina el programa.</translation>
    </message>
    <message>
        <source>The fields</source>
        <translation>Los campos</translation>
    </message>
    <message>
        <source>A and B are the end points of the segment (x, y, z). The horizontal angle turns the view from the x axis towards y, the vertical angle raises it above the xy plane, both in degrees. Under Scale, x gives the left and right edges of the picture and y its bottom edge; the upper y bound is computed when you leave one of these fields, so that the picture is not distorted. Write numbers with a point: 1.5, not 1,5. A segment with an end outside the picture is not drawn; a value that cannot work, such as two equal x bounds, opens an error box.</source>
        <translation>A y B son los extremos del segmento (x, y, z). El ángulo horizontal gira la vista desde el eje x hacia y, el vertical la eleva sobre el plano xy, ambos en grados. En Escala, x da los bordes izquierdo y derecho de la imagen e y su borde inferior; el límite superior de y se calcula al salir de uno de estos campos, para que la imagen no se deforme. Escriba los números con punto: 1.5, no 1,5. Un segmento con un extremo fuera de la imagen no se dibuja; un valor imposible, como dos límites x iguales, abre un cuadro de error.</translation>
    </message>
    <message>
        <source>Axis and speed</source>
        <translation>Eje y velocidad</translation>
    </message>
    <message>
        <source>The three round buttons choose the axis that Start turns about. The speed bar sets the pace: at the top 20 milliseconds a step, at the bottom 200.</source>
        <translation>Los tres botones redondos eligen el eje sobre el que gira Iniciar. La barra de velocidad fija el ritmo: arriba 20 milisegundos por paso, abajo 200.</translation>
    </message>
    <message>
        <source>Looking around</source>
        <translation>Mirar alrededor</translation>
    </message>
    <message>
        <source>Drag the picture to turn the view, or use the arrow keys. The wheel, a pinch of two fingers, + and - zoom. The angle and window fields follow, and every line drawn so far stays in the picture. Reset view (Home) goes back to the view of the last Setting.</source>
        <translation>Arrastre la imagen para girar la vista, o use las flechas. La rueda, un pellizco con dos dedos, + y - amplían y reducen. Los campos de los ángulos y de la ventana de visualización acompañan, y cada recta dibujada hasta ahora sigue en la imagen. Restablecer vista (Inicio) vuelve a la vista del último «Aplicar».</translation>
    </message>
    <message>
        <source>Copying, saving and sharing</source>
        <translation>Copiar, guardar y compartir</translation>
    </message>
    <message>
        <source>On the desktop, a right click on the picture opens its menu: copy the picture, save it (PNG or SVG) or print it, copy a link, the Surface window, full screen. In the web edition the buttons under Copy link save, copy, share and print the picture. A link holds the panel&apos;s fields and the runs made since the last Setting: opened in a browser, or given to the desktop program with --view, it fills them in, presses Setting and makes the runs again.</source>
        <translation>En el escritorio, un clic derecho en la imagen abre su menú: copiar la imagen, guardarla (PNG o SVG) o imprimirla, copiar un enlace, la ventana Superficie, pantalla completa. En la edición web, los botones bajo Copiar enlace guardan, copian, comparten e imprimen la imagen. Un enlace contiene los campos del panel y los giros hechos desde el último «Aplicar»: abierto en un navegador, o pasado al programa de escritorio con --view, rellena los campos, pulsa Aplicar y repite los giros.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Turn the view; with Shift, by a smaller step.</source>
        <translation>Girar la vista; con Mayús, en pasos más pequeños.</translation>
    </message>
    <message>
        <source>Zoom in and out about the picture&apos;s middle.</source>
        <translation>Ampliar y reducir alrededor del centro de la imagen.</translation>
    </message>
    <message>
        <source>Zoom in and out, also while the picture lacks the focus.</source>
        <translation>Ampliar y reducir, también cuando la imagen no tiene el foco.</translation>
    </message>
    <message>
        <source>Reset view: back to the view of the last Setting.</source>
        <translation>Restablecer vista: volver a la vista del último «Aplicar».</translation>
    </message>
    <message>
        <source>Full screen, and back.</source>
        <translation>Pantalla completa, y volver.</translation>
    </message>
    <message>
        <source>Leave full screen.</source>
        <translation>Salir de la pantalla completa.</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard.</source>
        <translation>Copiar la imagen al portapapeles.</translation>
    </message>
    <message>
        <source>Save the picture as a file.</source>
        <translation>Guardar la imagen en un archivo.</translation>
    </message>
    <message>
        <source>Show the control panel again.</source>
        <translation>Mostrar de nuevo el panel de control.</translation>
    </message>
    <message>
        <source>Open the Surface window.</source>
        <translation>Abrir la ventana Superficie.</translation>
    </message>
    <message>
        <source>Open the picture&apos;s menu.</source>
        <translation>Abrir el menú de la imagen.</translation>
    </message>
    <message>
        <source>Open the guide.</source>
        <translation>Abrir la guía.</translation>
    </message>
    <message>
        <source>Print the picture.</source>
        <translation>Imprimir la imagen.</translation>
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
    <message>
        <source>Link copied</source>
        <translation>Enlace copiado</translation>
    </message>
    <message>
        <source>The browser refused the clipboard: the link is in the address bar</source>
        <translation>El navegador denegó el acceso al portapapeles: el enlace está en la barra de direcciones</translation>
    </message>
    <message>
        <source>The browser refused the clipboard</source>
        <translation>El navegador denegó el acceso al portapapeles</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Puts an address that opens the page with the panel&apos;s fields as they are now on the clipboard</source>
        <translation>Copia al portapapeles una dirección que abre la página con los campos del panel tal como están ahora</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Shows the picture alone on the whole screen, as F11 does; Escape, F11 or this button come back</source>
        <translation>Muestra la imagen sola en toda la pantalla, como F11; Escape, F11 o este botón vuelven atrás</translation>
    </message>
    <message>
        <source>Shows or hides what a whole turn of the segment sweeps: its name, equation and gorge</source>
        <translation>Muestra u oculta lo que barre una vuelta completa del segmento: su nombre, su ecuación y su garganta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>A new version is ready:</source>
        <translation>Hay una nueva versión lista:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>This browser cannot run the program. Open the page in a current browser.</source>
        <translation>Este navegador no puede ejecutar el programa. Abra la página en un navegador actual.</translation>
    </message>
    <message>
        <source>The program could not be loaded. Reload the page; if that does not help, tell whoever looks after this site.</source>
        <translation>No se pudo cargar el programa. Vuelva a cargar la página; si no sirve, avise a quien mantiene este sitio.</translation>
    </message>
    <message>
        <source>The picture could not be saved</source>
        <translation>No se pudo guardar la imagen</translation>
    </message>
    <message>
        <source>The picture holds more lines than the page remembers: save it as PNG</source>
        <translation>La imagen tiene más líneas de las que la página recuerda: guárdela como PNG</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Imagen copiada</translation>
    </message>
    <message>
        <source>The picture could not be shared</source>
        <translation>No se pudo compartir la imagen</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Saves the picture as it is now, 500 by 500 pixels, as hyperboloid.png</source>
        <translation>Guarda la imagen tal como está, de 500 por 500 píxeles, como hyperboloid.png</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Puts the picture as it is now on the clipboard as an image</source>
        <translation>Pone la imagen tal como está en el portapapeles</translation>
    </message>
    <message>
        <source>Share picture</source>
        <translation>Compartir imagen</translation>
    </message>
    <message>
        <source>Hands the picture to another app, as a message or a mail</source>
        <translation>Pasa la imagen a otra aplicación, como mensaje o correo</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Guardar como SVG</translation>
    </message>
    <message>
        <source>Saves the picture as lines that stay sharp at any size, with the fields&apos; values under it, as hyperboloid.svg</source>
        <translation>Guarda la imagen como líneas que se ven nítidas a cualquier tamaño, con los valores de los campos debajo, como hyperboloid.svg</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Prints the picture on one page, large, with the fields&apos; values under it</source>
        <translation>Imprime la imagen en grande en una página, con los valores de los campos debajo</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Drag it or use the arrow keys to turn the view; the wheel, + and - zoom.</source>
        <translation>Arrástrela o use las flechas para girar la vista; la rueda, + y - hacen zoom.</translation>
    </message>
    <message>
        <source>The view window; it holds the picture</source>
        <translation>La ventana de vista; contiene la imagen</translation>
    </message>
    <message>
        <source>Picture frame</source>
        <translation>Marco de la imagen</translation>
    </message>
    <message>
        <source>The raised frame around the picture</source>
        <translation>El marco en relieve alrededor de la imagen</translation>
    </message>
    <message>
        <source>Picture of the hyperboloid</source>
        <translation>Imagen del hiperboloide</translation>
    </message>
    <message>
        <source>The coordinate axes in blue and every position of the segment in red, in a parallel projection. The Menu key or Shift+F10 opens its menu: copy, save, copy a link, show the control panel, reset the view, full screen.</source>
        <translation>Los ejes de coordenadas en azul y cada posición del segmento en rojo, en proyección paralela. La tecla Menú o Mayús+F10 abre su menú: copiar, guardar, copiar un enlace, mostrar el panel de control, restablecer la vista, pantalla completa.</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Restablecer vista</translation>
    </message>
    <message>
        <source>Back to the angles and the window of the last Setting</source>
        <translation>Vuelve a los ángulos y la ventana de visualización del último «Aplicar»</translation>
    </message>
    <message>
        <source>%1 of %2 lines reach beyond the picture: switch on Lines up to the edge</source>
        <translation>%1 de %2 líneas se salen de la imagen: active «Líneas hasta el borde»</translation>
    </message>
    <message>
        <source>Lines up to the edge</source>
        <translation>Líneas hasta el borde</translation>
    </message>
    <message>
        <source>Seen from a horizontal angle of %1° and a vertical angle of %2°; x from %3 to %4, y from %5 to %6.</source>
        <translation>Visto desde un ángulo horizontal de %1° y un ángulo vertical de %2°; x de %3 a %4, y de %5 a %6.</translation>
    </message>
    <message>
        <source>Drag to turn, wheel to zoom, right-click for more</source>
        <translation>Arrastre para girar, rueda para ampliar, clic derecho para más</translation>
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
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Surface...</source>
        <translation>Superficie...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>No se pudo imprimir la imagen.</translation>
    </message>
    <message>
        <source>The picture holds more lines than the program remembers, so it cannot be drawn again as a vector picture. Save it as PNG.</source>
        <translation>La imagen tiene más líneas de las que el programa recuerda, así que no puede volver a dibujarse como imagen vectorial. Guárdela como PNG.</translation>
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
    <name>Surface</name>
    <message>
        <source>A hyperboloid of one sheet: AB is skew to the axis</source>
        <translation>Un hiperboloide de una hoja: AB se cruza con el eje sin cortarlo</translation>
    </message>
    <message>
        <source>A cone: the line AB meets the axis</source>
        <translation>Un cono: la recta AB corta el eje</translation>
    </message>
    <message>
        <source>A double cone: the line AB meets the axis inside the segment</source>
        <translation>Un cono doble: la recta AB corta el eje dentro del segmento</translation>
    </message>
    <message>
        <source>A cylinder: AB is parallel to the axis</source>
        <translation>Un cilindro: AB es paralelo al eje</translation>
    </message>
    <message>
        <source>A flat ring: AB is perpendicular to the axis</source>
        <translation>Una corona circular: AB es perpendicular al eje</translation>
    </message>
    <message>
        <source>A disc: AB is perpendicular to the axis and meets it</source>
        <translation>Un disco: AB es perpendicular al eje y lo corta</translation>
    </message>
    <message>
        <source>No surface: AB lies on the axis, and a turn leaves it in place</source>
        <translation>Ninguna superficie: AB está sobre el eje y un giro lo deja en su sitio</translation>
    </message>
    <message>
        <source>A circle: A and B are the same point</source>
        <translation>Una circunferencia: A y B son el mismo punto</translation>
    </message>
    <message>
        <source>A point: A and B are the same point, on the axis</source>
        <translation>Un punto: A y B son el mismo punto, sobre el eje</translation>
    </message>
    <message>
        <source>Equation: %1</source>
        <translation>Ecuación: %1</translation>
    </message>
    <message>
        <source>Standard form: %1</source>
        <translation>Forma canónica: %1</translation>
    </message>
    <message>
        <source>Gorge (the narrowest circle): radius %1 at %2</source>
        <translation>Garganta (la circunferencia más estrecha): radio %1 en %2</translation>
    </message>
    <message>
        <source>The gorge lies on the traced part.</source>
        <translation>La garganta está en la parte trazada.</translation>
    </message>
    <message>
        <source>The gorge lies outside the traced part.</source>
        <translation>La garganta está fuera de la parte trazada.</translation>
    </message>
    <message>
        <source>Vertex at %1</source>
        <translation>Vértice en %1</translation>
    </message>
    <message>
        <source>The vertex is the end A.</source>
        <translation>El vértice es el extremo A.</translation>
    </message>
    <message>
        <source>The vertex is the end B.</source>
        <translation>El vértice es el extremo B.</translation>
    </message>
    <message>
        <source>The vertex lies outside the traced part.</source>
        <translation>El vértice está fuera de la parte trazada.</translation>
    </message>
    <message>
        <source>Radius %1</source>
        <translation>Radio %1</translation>
    </message>
    <message>
        <source>Inner radius %1, outer radius %2</source>
        <translation>Radio interior %1, radio exterior %2</translation>
    </message>
    <message>
        <source>Radius at A: %1, at B: %2</source>
        <translation>Radio en A: %1, en B: %2</translation>
    </message>
    <message>
        <source>Traced: %1</source>
        <translation>Trazado: %1</translation>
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
        <translation>Lo que barre una vuelta completa del segmento AB alrededor del eje elegido</translation>
    </message>
    <message>
        <source>The traced surface</source>
        <translation>La superficie trazada</translation>
    </message>
    <message>
        <source>Letters at the axes</source>
        <translation>Letras en los ejes</translation>
    </message>
    <message>
        <source>Gorge circle</source>
        <translation>Círculo de garganta</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridiano</translation>
    </message>
    <message>
        <source>Second family of lines</source>
        <translation>Segunda familia de rectas</translation>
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
