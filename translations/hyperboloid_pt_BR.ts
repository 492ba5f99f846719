<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control panel</source>
        <translation>Painel de controle</translation>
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
        <translation>Aqui não é possível gravar imagens em arquivos com a extensão .%1. Dê ao arquivo uma destas extensões: %2; um nome sem extensão é salvo como PNG.</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>Não foi possível salvar a imagem como %1:
%2</translation>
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
