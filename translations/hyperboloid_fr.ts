<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Saisissez « %1 --help » pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>valeur manquante après « %1 »</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>valeur inattendue après « %1 »</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>langue</translation>
    </message>
    <message>
        <source>Show the program in this language.</source>
        <translation>Afficher le programme dans cette langue.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Utilisation : %1 [options]</translation>
    </message>
    <message>
        <source>Shows how a rotational hyperboloid arises as the surface swept by a
straight line segment turning about a coordinate axis.</source>
        <translation>Montre comment un hyperboloïde de révolution naît comme la surface balayée
par un segment de droite tournant autour d&apos;un axe de coordonnées.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Langues : %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s common options, such as -platform NAME, -display DISPLAY and -style STYLE,
are passed on to Qt, also with two dashes and as --platform=NAME; the manual
page %1(1) lists them.</source>
        <translation>Les options communes de Qt, comme -platform NAME, -display DISPLAY et
-style STYLE, sont transmises à Qt, aussi avec deux tirets et sous la forme
--platform=NAME ; la page de manuel %1(1) les énumère.</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;; the languages are: %2</source>
        <translation>aucune traduction en « %1 » ; les langues sont : %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control panel</source>
        <translation>Panneau de commande</translation>
    </message>
</context>
<context>
    <name>DecimalHint</name>
    <message>
        <source>The decimal mark is the point: 1.5, not 1,5</source>
        <translation>Le séparateur décimal est le point : 1.5, et non 1,5</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Division par zéro en virgule flottante.</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Opération en virgule flottante non valide.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Dépassement de capacité en virgule flottante.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it: Deutsch, français, polski.</extracomment>
        <translation>français</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Hyperboloïde de révolution</translation>
    </message>
    <message>
        <source>Surface of Revolution Viewer</source>
        <translation>Visionneuse de surfaces de révolution</translation>
    </message>
    <message>
        <source>Watch a turning line segment sweep out a hyperboloid</source>
        <translation>Regarder un segment en rotation engendrer un hyperboloïde</translation>
    </message>
    <message>
        <source>hyperboloid;surface;revolution;rotation;geometry;3D;</source>
        <extracomment>Words a menu search finds the program by, each followed by a semicolon.</extracomment>
        <translation>hyperboloïde;surface;révolution;rotation;géométrie;3D;</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The traced surface</source>
        <translation>La surface tracée</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>The program has ended. Reload the page to start it again.</source>
        <translation>Le programme est terminé. Rechargez la page pour le relancer.</translation>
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
        <translation>Enregistrer l&apos;image sous</translation>
    </message>
    <message>
        <source>%1 image (%2)</source>
        <translation>Image %1 (%2)</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>Enregistrer l&apos;image sous...</translation>
    </message>
    <message>
        <source>Show control panel</source>
        <translation>Afficher le panneau de commande</translation>
    </message>
    <message>
        <source>Pictures cannot be written as files ending in .%1 here. Name the file with one of these endings: %2; a name without an ending is saved as PNG.</source>
        <translation>Les images ne peuvent pas être enregistrées ici dans des fichiers se terminant par .%1. Donnez au fichier l&apos;une de ces extensions : %2 ; un nom sans extension est enregistré en PNG.</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée sous %1 :
%2</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>no display could be reached (DISPLAY is not set)</source>
        <translation>aucun affichage n&apos;est joignable (DISPLAY n&apos;est pas défini)</translation>
    </message>
    <message>
        <source>no display could be reached (-display is empty)</source>
        <translation>aucun affichage n&apos;est joignable (-display est vide)</translation>
    </message>
    <message>
        <source>no display could be reached (DISPLAY is empty)</source>
        <translation>aucun affichage n&apos;est joignable (DISPLAY est vide)</translation>
    </message>
    <message>
        <source>no display could be reached (is %1 a running X server?)</source>
        <translation>aucun affichage n&apos;est joignable (%1 est-il un serveur X en marche ?)</translation>
    </message>
</context>
<context>
    <name>ViewWindow</name>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Hyperboloïde de révolution</translation>
    </message>
    <message>
        <source>%1 (closing)</source>
        <translation>%1 (fermeture)</translation>
    </message>
</context>
</TS>
