<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>Rotational Hyperboloid %1</source>
        <translation>Hiperboloide de revolução %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence: you may use, copy, change and share it, also with your students.</source>
        <translation>Software livre sob a licença MIT: você pode usá-lo, copiá-lo, alterá-lo e compartilhá-lo, também com seus alunos.</translation>
    </message>
    <message>
        <source>Source code: %1</source>
        <translation>Código-fonte: %1</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Idiomas: %1.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Tente &apos;%1 --help&apos; para mais informações.</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>falta um valor depois de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>valor inesperado depois de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar a versão e sair.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>Show the program in this language.</source>
        <translation>Mostrar o programa neste idioma.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opções]</translation>
    </message>
    <message>
        <source>Shows how a rotational hyperboloid arises as the surface swept by a
straight line segment turning about a coordinate axis.</source>
        <translation>Mostra como um hiperboloide de revolução surge como a superfície varrida por
um segmento de reta que gira em torno de um eixo coordenado.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Idiomas: %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s common options, such as -platform NAME, -display DISPLAY and -style STYLE,
are passed on to Qt, also with two dashes and as --platform=NAME; the manual
page %1(1) lists them.</source>
        <translation>As opções comuns do Qt, como -platform NAME, -display DISPLAY e -style STYLE,
são repassadas ao Qt, também com dois hifens e como --platform=NAME; a página
de manual %1(1) as lista.</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;; the languages are: %2</source>
        <translation>não há tradução para &apos;%1&apos;; os idiomas são: %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>link</source>
        <translation>link</translation>
    </message>
    <message>
        <source>Open the view that a link describes.</source>
        <translation>Abrir a vista descrita por um link.</translation>
    </message>
    <message>
        <source>A link, as &quot;Copy link&quot; in the picture&apos;s menu writes it, fills the panel&apos;s
fields and presses Setting (and Start where it says &quot;start&quot;), for example:</source>
        <translation>Um link, tal como “Copiar link” no menu da imagem o escreve, preenche os
campos do painel e pressiona Aplicar (e Iniciar quando contém “start”), por
exemplo:</translation>
    </message>
    <message>
        <source>In the picture window, drag the picture to turn the view, and zoom with
the wheel or by pinching; a right click opens the picture&apos;s menu. Keys:</source>
        <translation>Na janela da imagem, arraste a imagem para girar a vista e amplie com a roda do
mouse ou com um gesto de pinça; um clique direito abre o menu da imagem.
Teclas:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control panel</source>
        <translation>Painel de controle</translation>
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
        <translation>Sair</translation>
    </message>
    <message>
        <source>Rot. round x</source>
        <translation>Em torno de x</translation>
    </message>
    <message>
        <source>Rot round y</source>
        <translation>Em torno de y</translation>
    </message>
    <message>
        <source>Rot round z</source>
        <translation>Em torno de z</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Horiz. angle</source>
        <translation>Ângulo horiz.</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Ângulo vert.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Veloc.</translation>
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
        <translation>Painel de controle</translation>
    </message>
    <message>
        <source>The segment&apos;s end points, the viewing angles, the world window, the axis of rotation and the speed</source>
        <translation>As extremidades do segmento, os ângulos de visão, a janela de visualização, o eixo de rotação e a velocidade</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Turns the segment once about the chosen axis in 80 steps, drawing every position over the picture</source>
        <translation>Gira o segmento uma vez em torno do eixo escolhido em 80 passos, desenhando cada posição sobre a imagem</translation>
    </message>
    <message>
        <source>A, x coordinate</source>
        <translation>A, coordenada x</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s first end point</source>
        <translation>Coordenada x da primeira extremidade do segmento</translation>
    </message>
    <message>
        <source>A, y coordinate</source>
        <translation>A, coordenada y</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s first end point</source>
        <translation>Coordenada y da primeira extremidade do segmento</translation>
    </message>
    <message>
        <source>Point A</source>
        <translation>Ponto A</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of A</source>
        <translation>Os três campos à direita contêm x, y e z de A</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Segmento</translation>
    </message>
    <message>
        <source>Heading of the segment&apos;s two end points</source>
        <translation>Título das duas extremidades do segmento</translation>
    </message>
    <message>
        <source>A, z coordinate</source>
        <translation>A, coordenada z</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s first end point</source>
        <translation>Coordenada z da primeira extremidade do segmento</translation>
    </message>
    <message>
        <source>B, x coordinate</source>
        <translation>B, coordenada x</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s second end point</source>
        <translation>Coordenada x da segunda extremidade do segmento</translation>
    </message>
    <message>
        <source>B, y coordinate</source>
        <translation>B, coordenada y</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s second end point</source>
        <translation>Coordenada y da segunda extremidade do segmento</translation>
    </message>
    <message>
        <source>B, z coordinate</source>
        <translation>B, coordenada z</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s second end point</source>
        <translation>Coordenada z da segunda extremidade do segmento</translation>
    </message>
    <message>
        <source>Point B</source>
        <translation>Ponto B</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of B</source>
        <translation>Os três campos à direita contêm x, y e z de B</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Heading of the two viewing angles</source>
        <translation>Título dos dois ângulos de visão</translation>
    </message>
    <message>
        <source>Horizontal viewing angle, degrees</source>
        <translation>Ângulo de visão horizontal, em graus</translation>
    </message>
    <message>
        <source>Direction of view, turned from the x axis towards the y axis</source>
        <translation>Direção da visão, girada do eixo x para o eixo y</translation>
    </message>
    <message>
        <source>Vertical viewing angle, degrees</source>
        <translation>Ângulo de visão vertical, em graus</translation>
    </message>
    <message>
        <source>Height of the view above the x y plane</source>
        <translation>Inclinação da direção de visão em relação ao plano xy</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Heading of the bounds of the world window</source>
        <translation>Título dos limites da janela de visualização</translation>
    </message>
    <message>
        <source>x bounds</source>
        <translation>Limites de x</translation>
    </message>
    <message>
        <source>The two fields to the right hold the x bounds</source>
        <translation>Os dois campos à direita contêm os limites de x</translation>
    </message>
    <message>
        <source>y bounds</source>
        <translation>Limites de y</translation>
    </message>
    <message>
        <source>The two fields to the right hold the y bounds</source>
        <translation>Os dois campos à direita contêm os limites de y</translation>
    </message>
    <message>
        <source>Lower x bound</source>
        <translation>Limite inferior de x</translation>
    </message>
    <message>
        <source>x at the left edge of the picture</source>
        <translation>x na borda esquerda da imagem</translation>
    </message>
    <message>
        <source>Upper x bound</source>
        <translation>Limite superior de x</translation>
    </message>
    <message>
        <source>x at the right edge of the picture</source>
        <translation>x na borda direita da imagem</translation>
    </message>
    <message>
        <source>Lower y bound</source>
        <translation>Limite inferior de y</translation>
    </message>
    <message>
        <source>y at the bottom edge of the picture</source>
        <translation>y na borda inferior da imagem</translation>
    </message>
    <message>
        <source>Upper y bound, computed</source>
        <translation>Limite superior de y, calculado</translation>
    </message>
    <message>
        <source>y at the top edge of the picture; not editable, it follows from the other bounds and the picture&apos;s shape when you leave one of them</source>
        <translation>y na borda superior da imagem; não editável, resulta dos outros limites e da forma da imagem ao sair de um deles</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Encerra o programa</translation>
    </message>
    <message>
        <source>Rotate about the x axis</source>
        <translation>Girar em torno do eixo x</translation>
    </message>
    <message>
        <source>Start turns the segment about x</source>
        <translation>Iniciar gira o segmento em torno de x</translation>
    </message>
    <message>
        <source>Rotate about the y axis</source>
        <translation>Girar em torno do eixo y</translation>
    </message>
    <message>
        <source>Start turns the segment about y</source>
        <translation>Iniciar gira o segmento em torno de y</translation>
    </message>
    <message>
        <source>Rotate about the z axis</source>
        <translation>Girar em torno do eixo z</translation>
    </message>
    <message>
        <source>Start turns the segment about z</source>
        <translation>Iniciar gira o segmento em torno de z</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reads the fields, clears the picture and draws the axes and the segment</source>
        <translation>Lê os campos, limpa a imagem e desenha os eixos e o segmento</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>Ângulo horizontal</translation>
    </message>
    <message>
        <source>Label of the horizontal viewing angle</source>
        <translation>Rótulo do ângulo de visão horizontal</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Ângulo vertical</translation>
    </message>
    <message>
        <source>Label of the vertical viewing angle</source>
        <translation>Rótulo do ângulo de visão vertical</translation>
    </message>
    <message>
        <source>Speed, 1 fastest, 10 slowest</source>
        <translation>Velocidade, 1 a mais rápida, 10 a mais lenta</translation>
    </message>
    <message>
        <source>Time between two steps of the turn: the position times 20 milliseconds</source>
        <translation>Tempo entre dois passos do giro: a posição vezes 20 milissegundos</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Heading of the speed bar</source>
        <translation>Título da barra de velocidade</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>A mais rápida</translation>
    </message>
    <message>
        <source>The top end of the speed bar</source>
        <translation>O topo da barra de velocidade</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>A mais lenta</translation>
    </message>
    <message>
        <source>The bottom end of the speed bar</source>
        <translation>A base da barra de velocidade</translation>
    </message>
</context>
<context>
    <name>DecimalHint</name>
    <message>
        <source>The decimal mark is the point: 1.5, not 1,5</source>
        <translation>O separador decimal é o ponto: 1.5, não 1,5</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Divisão por zero em ponto flutuante.</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Operação de ponto flutuante inválida.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Estouro de ponto flutuante.</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>Keys in the picture</source>
        <translation>Teclas na imagem</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Rotational Hyperboloid: a short guide</source>
        <translation>Hiperboloide de revolução: um guia curto</translation>
    </message>
    <message>
        <source>What you see</source>
        <translation>O que você vê</translation>
    </message>
    <message>
        <source>A straight segment AB turns about a coordinate axis. The program draws each of its positions over the last, and the family of lines traces the surface it sweeps: a hyperboloid of one sheet where AB and the axis are skew, a cone or a cylinder in special cases.</source>
        <translation>Um segmento de reta AB gira em torno de um eixo de coordenadas. O programa desenha cada uma de suas posições sobre a anterior, e a família de retas traça a superfície que ele varre: um hiperboloide de uma folha onde AB e o eixo são reversos, um cone ou um cilindro em casos especiais.</translation>
    </message>
    <message>
        <source>Setting and Start</source>
        <translation>Aplicar e Iniciar</translation>
    </message>
    <message>
        <source>Setting reads the fields, clears the picture and draws the axes in blue and the segment AB in red. Start turns the segment about the chosen axis in 80 steps of 4.5 degrees. Start during a run begins a second run inside the first. Exit ends the program.</source>
        <translation>Aplicar lê os campos, limpa a imagem e desenha os eixos em azul e o segmento AB em vermelho. Iniciar gira o segmento em torno do eixo escolhido em 80 passos de 4,5 graus. Iniciar durante um giro começa um segundo giro dentro do primeiro. Sair encerra o programa.</translation>
    </message>
    <message>
        <source>The fields</source>
        <translation>Os campos</translation>
    </message>
    <message>
        <source>A and B are the end points of the segment (x, y, z). The horizontal angle turns the view from the x axis towards y, the vertical angle raises it above the xy plane, both in degrees. Under Scale, x gives the left and right edges of the picture and y its bottom edge; the upper y bound is computed when you leave one of these fields, so that the picture is not distorted. Write numbers with a point: 1.5, not 1,5. A segment with an end outside the picture is not drawn; a value that cannot work, such as two equal x bounds, opens an error box.</source>
        <translation>A e B são as extremidades do segmento (x, y, z). O ângulo horizontal gira a vista do eixo x para y, o vertical a eleva acima do plano xy, ambos em graus. Em Escala, x dá as bordas esquerda e direita da imagem e y a sua borda inferior; o limite superior de y é calculado quando você sai de um desses campos, para que a imagem não fique distorcida. Escreva os números com ponto: 1.5, não 1,5. Um segmento com uma extremidade fora da imagem não é desenhado; um valor impossível, como dois limites x iguais, abre uma caixa de erro.</translation>
    </message>
    <message>
        <source>Axis and speed</source>
        <translation>Eixo e velocidade</translation>
    </message>
    <message>
        <source>The three round buttons choose the axis that Start turns about. The speed bar sets the pace: at the top 20 milliseconds a step, at the bottom 200.</source>
        <translation>Os três botões redondos escolhem o eixo em torno do qual Iniciar gira. A barra de velocidade define o ritmo: em cima 20 milissegundos por passo, embaixo 200.</translation>
    </message>
    <message>
        <source>Looking around</source>
        <translation>Olhar em volta</translation>
    </message>
    <message>
        <source>Drag the picture to turn the view, or use the arrow keys. The wheel, a pinch of two fingers, + and - zoom. The angle and window fields follow, and every line drawn so far stays in the picture. Reset view (Home) goes back to the view of the last Setting.</source>
        <translation>Arraste a imagem para girar a vista, ou use as setas. A roda do mouse, uma pinça com dois dedos, + e - ampliam e reduzem. Os campos dos ângulos e da janela de visualização acompanham, e cada reta desenhada até agora continua na imagem. Redefinir visualização (Home) volta à vista do último “Aplicar”.</translation>
    </message>
    <message>
        <source>Copying, saving and sharing</source>
        <translation>Copiar, salvar e compartilhar</translation>
    </message>
    <message>
        <source>On the desktop, a right click on the picture opens its menu: copy the picture, save it (PNG or SVG) or print it, copy a link, the Surface window, full screen. In the web edition the buttons under Copy link save, copy, share and print the picture. A link holds the panel&apos;s fields and the runs made since the last Setting: opened in a browser, or given to the desktop program with --view, it fills them in, presses Setting and makes the runs again.</source>
        <translation>Na versão para computador, um clique direito na imagem abre o menu dela: copiar a imagem, salvá-la (PNG ou SVG) ou imprimi-la, copiar um link, a janela Superfície, tela cheia. Na versão web, os botões abaixo de Copiar link salvam, copiam, compartilham e imprimem a imagem. Um link contém os campos do painel e os giros feitos desde o último “Aplicar”: aberto em um navegador, ou passado ao programa para computador com --view, ele preenche os campos, pressiona Aplicar e refaz os giros.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Turn the view; with Shift, by a smaller step.</source>
        <translation>Girar a vista; com Shift, em passos menores.</translation>
    </message>
    <message>
        <source>Zoom in and out about the picture&apos;s middle.</source>
        <translation>Ampliar e reduzir em torno do centro da imagem.</translation>
    </message>
    <message>
        <source>Zoom in and out, also while the picture lacks the focus.</source>
        <translation>Ampliar e reduzir, também quando a imagem não tem o foco.</translation>
    </message>
    <message>
        <source>Reset view: back to the view of the last Setting.</source>
        <translation>Redefinir visualização: voltar à vista do último “Aplicar”.</translation>
    </message>
    <message>
        <source>Full screen, and back.</source>
        <translation>Tela cheia, e de volta.</translation>
    </message>
    <message>
        <source>Leave full screen.</source>
        <translation>Sair da tela cheia.</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard.</source>
        <translation>Copiar a imagem para a área de transferência.</translation>
    </message>
    <message>
        <source>Save the picture as a file.</source>
        <translation>Salvar a imagem em um arquivo.</translation>
    </message>
    <message>
        <source>Show the control panel again.</source>
        <translation>Mostrar de novo o painel de controle.</translation>
    </message>
    <message>
        <source>Open the Surface window.</source>
        <translation>Abrir a janela Superfície.</translation>
    </message>
    <message>
        <source>Open the picture&apos;s menu.</source>
        <translation>Abrir o menu da imagem.</translation>
    </message>
    <message>
        <source>Open the guide.</source>
        <translation>Abrir o guia.</translation>
    </message>
    <message>
        <source>Print the picture.</source>
        <translation>Imprimir a imagem.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it: Deutsch, français, polski.</extracomment>
        <translation>português do Brasil</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Hiperboloide de revolução</translation>
    </message>
    <message>
        <source>Surface of Revolution Viewer</source>
        <translation>Visualizador de superfícies de revolução</translation>
    </message>
    <message>
        <source>Watch a turning line segment sweep out a hyperboloid</source>
        <translation>Veja um segmento de reta em rotação gerar um hiperboloide</translation>
    </message>
    <message>
        <source>hyperboloid;surface;revolution;rotation;geometry;3D;</source>
        <extracomment>Words a menu search finds the program by, each followed by a semicolon.</extracomment>
        <translation>hiperboloide;superfície;revolução;rotação;geometria;3D;</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The traced surface</source>
        <translation>A superfície traçada</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Carregando…</translation>
    </message>
    <message>
        <source>The program has ended. Reload the page to start it again.</source>
        <translation>O programa foi encerrado. Recarregue a página para iniciá-lo de novo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link copiado</translation>
    </message>
    <message>
        <source>The browser refused the clipboard: the link is in the address bar</source>
        <translation>O navegador negou o acesso à área de transferência: o link está na barra de endereços</translation>
    </message>
    <message>
        <source>The browser refused the clipboard</source>
        <translation>O navegador negou o acesso à área de transferência</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Puts an address that opens the page with the panel&apos;s fields as they are now on the clipboard</source>
        <translation>Copia para a área de transferência um endereço que abre a página com os campos do painel como estão agora</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Shows the picture alone on the whole screen, as F11 does; Escape, F11 or this button come back</source>
        <translation>Mostra a imagem sozinha na tela inteira, como F11; Esc, F11 ou este botão voltam</translation>
    </message>
    <message>
        <source>Shows or hides what a whole turn of the segment sweeps: its name, equation and gorge</source>
        <translation>Mostra ou oculta o que uma volta completa do segmento descreve: nome, equação e garganta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>A new version is ready:</source>
        <translation>Uma nova versão está pronta:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>This browser cannot run the program. Open the page in a current browser.</source>
        <translation>Este navegador não consegue executar o programa. Abra a página em um navegador atual.</translation>
    </message>
    <message>
        <source>The program could not be loaded. Reload the page; if that does not help, tell whoever looks after this site.</source>
        <translation>Não foi possível carregar o programa. Recarregue a página; se não resolver, avise quem cuida deste site.</translation>
    </message>
    <message>
        <source>The picture could not be saved</source>
        <translation>Não foi possível salvar a imagem</translation>
    </message>
    <message>
        <source>The picture holds more lines than the page remembers: save it as PNG</source>
        <translation>A imagem tem mais linhas do que a página guarda: salve-a como PNG</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Imagem copiada</translation>
    </message>
    <message>
        <source>The picture could not be shared</source>
        <translation>Não foi possível compartilhar a imagem</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>Saves the picture as it is now, 500 by 500 pixels, as hyperboloid.png</source>
        <translation>Salva a imagem como está agora, 500 por 500 pixels, como hyperboloid.png</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Puts the picture as it is now on the clipboard as an image</source>
        <translation>Coloca a imagem como está agora na área de transferência</translation>
    </message>
    <message>
        <source>Share picture</source>
        <translation>Compartilhar imagem</translation>
    </message>
    <message>
        <source>Hands the picture to another app, as a message or a mail</source>
        <translation>Envia a imagem para outro app, como mensagem ou e-mail</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Salvar como SVG</translation>
    </message>
    <message>
        <source>Saves the picture as lines that stay sharp at any size, with the fields&apos; values under it, as hyperboloid.svg</source>
        <translation>Salva a imagem como linhas que ficam nítidas em qualquer tamanho, com os valores dos campos embaixo, como hyperboloid.svg</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Prints the picture on one page, large, with the fields&apos; values under it</source>
        <translation>Imprime a imagem grande em uma página, com os valores dos campos embaixo</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Drag it or use the arrow keys to turn the view; the wheel, + and - zoom.</source>
        <translation>Arraste-a ou use as setas para girar a vista; a roda do mouse, + e - dão zoom.</translation>
    </message>
    <message>
        <source>The view window; it holds the picture</source>
        <translation>A janela de visualização; contém a imagem</translation>
    </message>
    <message>
        <source>Picture frame</source>
        <translation>Moldura da imagem</translation>
    </message>
    <message>
        <source>The raised frame around the picture</source>
        <translation>A moldura em relevo ao redor da imagem</translation>
    </message>
    <message>
        <source>Picture of the hyperboloid</source>
        <translation>Imagem do hiperboloide</translation>
    </message>
    <message>
        <source>The coordinate axes in blue and every position of the segment in red, in a parallel projection. The Menu key or Shift+F10 opens its menu: copy, save, copy a link, show the control panel, reset the view, full screen.</source>
        <translation>Os eixos coordenados em azul e cada posição do segmento em vermelho, em projeção paralela. A tecla Menu ou Shift+F10 abre seu menu: copiar, salvar, copiar um link, mostrar o painel de controle, redefinir a visualização, tela cheia.</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Redefinir visualização</translation>
    </message>
    <message>
        <source>Back to the angles and the window of the last Setting</source>
        <translation>Volta aos ângulos e à janela de visualização do último “Aplicar”</translation>
    </message>
    <message>
        <source>%1 of %2 lines reach beyond the picture: switch on Lines up to the edge</source>
        <translation>%1 de %2 linhas vão além da imagem: ative “Linhas até a borda”</translation>
    </message>
    <message>
        <source>Lines up to the edge</source>
        <translation>Linhas até a borda</translation>
    </message>
    <message>
        <source>Seen from a horizontal angle of %1° and a vertical angle of %2°; x from %3 to %4, y from %5 to %6.</source>
        <translation>Visto de um ângulo horizontal de %1° e um ângulo vertical de %2°; x de %3 a %4, y de %5 a %6.</translation>
    </message>
    <message>
        <source>Drag to turn, wheel to zoom, right-click for more</source>
        <translation>Arraste para girar, roda para ampliar, clique direito para mais</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Save picture as</source>
        <translation>Salvar imagem como</translation>
    </message>
    <message>
        <source>%1 image (%2)</source>
        <translation>Imagem %1 (%2)</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>Salvar imagem como...</translation>
    </message>
    <message>
        <source>Show control panel</source>
        <translation>Mostrar o painel de controle</translation>
    </message>
    <message>
        <source>Pictures cannot be written as files ending in .%1 here. Name the file with one of these endings: %2; a name without an ending is saved as PNG.</source>
        <translation>Aqui não é possível salvar imagens em arquivos com a extensão .%1. Dê ao arquivo uma destas extensões: %2; um nome sem extensão é salvo como PNG.</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>Não foi possível salvar a imagem como %1:
%2</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Surface...</source>
        <translation>Superfície...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Não foi possível imprimir a imagem.</translation>
    </message>
    <message>
        <source>The picture holds more lines than the program remembers, so it cannot be drawn again as a vector picture. Save it as PNG.</source>
        <translation>A imagem tem mais linhas do que o programa guarda, por isso não pode ser redesenhada como imagem vetorial. Salve-a como PNG.</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>no display could be reached (DISPLAY is not set)</source>
        <translation>nenhuma tela pôde ser acessada (DISPLAY não está definida)</translation>
    </message>
    <message>
        <source>no display could be reached (-display is empty)</source>
        <translation>nenhuma tela pôde ser acessada (-display está vazio)</translation>
    </message>
    <message>
        <source>no display could be reached (DISPLAY is empty)</source>
        <translation>nenhuma tela pôde ser acessada (DISPLAY está vazia)</translation>
    </message>
    <message>
        <source>no display could be reached (is %1 a running X server?)</source>
        <translation>nenhuma tela pôde ser acessada (%1 é um servidor X em execução?)</translation>
    </message>
</context>
<context>
    <name>Surface</name>
    <message>
        <source>A hyperboloid of one sheet: AB is skew to the axis</source>
        <translation>Um hiperboloide de uma folha: AB e o eixo são reversos</translation>
    </message>
    <message>
        <source>A cone: the line AB meets the axis</source>
        <translation>Um cone: a reta AB encontra o eixo</translation>
    </message>
    <message>
        <source>A double cone: the line AB meets the axis inside the segment</source>
        <translation>Um cone duplo: a reta AB encontra o eixo dentro do segmento</translation>
    </message>
    <message>
        <source>A cylinder: AB is parallel to the axis</source>
        <translation>Um cilindro: AB é paralelo ao eixo</translation>
    </message>
    <message>
        <source>A flat ring: AB is perpendicular to the axis</source>
        <translation>Uma coroa circular: AB é perpendicular ao eixo</translation>
    </message>
    <message>
        <source>A disc: AB is perpendicular to the axis and meets it</source>
        <translation>Um disco: AB é perpendicular ao eixo e o encontra</translation>
    </message>
    <message>
        <source>No surface: AB lies on the axis, and a turn leaves it in place</source>
        <translation>Nenhuma superfície: AB está sobre o eixo, e um giro o deixa no lugar</translation>
    </message>
    <message>
        <source>A circle: A and B are the same point</source>
        <translation>Uma circunferência: A e B são o mesmo ponto</translation>
    </message>
    <message>
        <source>A point: A and B are the same point, on the axis</source>
        <translation>Um ponto: A e B são o mesmo ponto, sobre o eixo</translation>
    </message>
    <message>
        <source>Equation: %1</source>
        <translation>Equação: %1</translation>
    </message>
    <message>
        <source>Standard form: %1</source>
        <translation>Forma canônica: %1</translation>
    </message>
    <message>
        <source>Gorge (the narrowest circle): radius %1 at %2</source>
        <translation>Garganta (a circunferência mais estreita): raio %1 em %2</translation>
    </message>
    <message>
        <source>The gorge lies on the traced part.</source>
        <translation>A garganta fica na parte traçada.</translation>
    </message>
    <message>
        <source>The gorge lies outside the traced part.</source>
        <translation>A garganta fica fora da parte traçada.</translation>
    </message>
    <message>
        <source>Vertex at %1</source>
        <translation>Vértice em %1</translation>
    </message>
    <message>
        <source>The vertex is the end A.</source>
        <translation>O vértice é a extremidade A.</translation>
    </message>
    <message>
        <source>The vertex is the end B.</source>
        <translation>O vértice é a extremidade B.</translation>
    </message>
    <message>
        <source>The vertex lies outside the traced part.</source>
        <translation>O vértice fica fora da parte traçada.</translation>
    </message>
    <message>
        <source>Radius %1</source>
        <translation>Raio %1</translation>
    </message>
    <message>
        <source>Inner radius %1, outer radius %2</source>
        <translation>Raio interno %1, raio externo %2</translation>
    </message>
    <message>
        <source>Radius at A: %1, at B: %2</source>
        <translation>Raio em A: %1, em B: %2</translation>
    </message>
    <message>
        <source>Traced: %1</source>
        <translation>Traçado: %1</translation>
    </message>
</context>
<context>
    <name>SurfaceWindow</name>
    <message>
        <source>Surface</source>
        <translation>Superfície</translation>
    </message>
    <message>
        <source>What a whole turn of the segment AB about the chosen axis sweeps</source>
        <translation>O que uma volta completa do segmento AB em torno do eixo escolhido descreve</translation>
    </message>
    <message>
        <source>The traced surface</source>
        <translation>A superfície traçada</translation>
    </message>
    <message>
        <source>Letters at the axes</source>
        <translation>Letras nos eixos</translation>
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
        <translation>Segunda família de retas</translation>
    </message>
</context>
<context>
    <name>ViewWindow</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Hiperboloide de revolução</translation>
    </message>
    <message>
        <source>%1 (closing)</source>
        <translation>%1 (encerrando)</translation>
    </message>
</context>
</TS>
