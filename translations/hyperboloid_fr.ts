<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>Rotational Hyperboloid %1</source>
        <translation>Hyperboloïde de révolution %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence: you may use, copy, change and share it, also with your students.</source>
        <translation>Logiciel libre sous licence MIT&#xa0;: vous pouvez l&apos;utiliser, le copier, le modifier et le partager, y compris avec vos élèves.</translation>
    </message>
    <message>
        <source>Source code: %1</source>
        <translation>Code source&#xa0;: %1</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Langues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Saisissez «&#xa0;%1 --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>valeur manquante après «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>valeur inattendue après «&#xa0;%1&#xa0;»</translation>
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
        <translation>Utilisation&#xa0;: %1 [options]</translation>
    </message>
    <message>
        <source>Shows how a rotational hyperboloid arises as the surface swept by a
straight line segment turning about a coordinate axis.</source>
        <translation>Montre comment un hyperboloïde de révolution naît comme la surface balayée
par un segment de droite tournant autour d&apos;un axe de coordonnées.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Languages: %1.</source>
        <translation>Langues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s common options, such as -platform NAME, -display DISPLAY and -style STYLE,
are passed on to Qt, also with two dashes and as --platform=NAME; the manual
page %1(1) lists them.</source>
        <translation>Les options communes de Qt, comme -platform NAME, -display DISPLAY et
-style STYLE, sont transmises à Qt, aussi avec deux tirets et sous la forme
--platform=NAME&#x202f;; la page de manuel %1(1) les énumère.</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;; the languages are: %2</source>
        <translation>aucune traduction en «&#xa0;%1&#xa0;»&#x202f;; les langues sont&#xa0;: %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>link</source>
        <translation>lien</translation>
    </message>
    <message>
        <source>Open the view that a link describes.</source>
        <translation>Ouvrir la vue que décrit un lien.</translation>
    </message>
    <message>
        <source>A link, as &quot;Copy link&quot; in the picture&apos;s menu writes it, fills the panel&apos;s
fields and presses Setting (and Start where it says &quot;start&quot;), for example:</source>
        <translation>Un lien, tel que l&apos;écrit «&#xa0;Copier le lien&#xa0;» dans le menu de l&apos;image, remplit
les champs du panneau et appuie sur Valider (et sur Lancer s&apos;il contient
«&#xa0;start&#xa0;»), par exemple&#xa0;:</translation>
    </message>
    <message>
        <source>In the picture window, drag the picture to turn the view, and zoom with
the wheel or by pinching; a right click opens the picture&apos;s menu. Keys:</source>
        <translation>Dans la fenêtre de l&apos;image, faites glisser l&apos;image pour tourner la vue, et
zoomez avec la molette ou en pinçant&#x202f;; un clic droit ouvre le menu de l&apos;image.
Touches&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control panel</source>
        <translation>Panneau de commande</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>A =</source>
        <translation>A =</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>B =</source>
        <translation>B =</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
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
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Rot. round x</source>
        <translation>Rot. autour de x</translation>
    </message>
    <message>
        <source>Rot round y</source>
        <translation>Rot. autour de y</translation>
    </message>
    <message>
        <source>Rot round z</source>
        <translation>Rot. autour de z</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Horiz. angle</source>
        <translation>Angle horiz.</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Angle vertical</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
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
        <translation>Panneau de commande</translation>
    </message>
    <message>
        <source>The segment&apos;s end points, the viewing angles, the world window, the axis of rotation and the speed</source>
        <translation>Les extrémités du segment, les angles de vue, la fenêtre d&apos;affichage, l&apos;axe de rotation et la vitesse</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Turns the segment once about the chosen axis in 80 steps, drawing every position over the picture</source>
        <translation>Fait tourner le segment une fois autour de l&apos;axe choisi en 80 pas, en traçant chaque position par-dessus l&apos;image</translation>
    </message>
    <message>
        <source>A, x coordinate</source>
        <translation>A, coordonnée x</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s first end point</source>
        <translation>Coordonnée x de la première extrémité du segment</translation>
    </message>
    <message>
        <source>A, y coordinate</source>
        <translation>A, coordonnée y</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s first end point</source>
        <translation>Coordonnée y de la première extrémité du segment</translation>
    </message>
    <message>
        <source>Point A</source>
        <translation>Point A</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of A</source>
        <translation>Les trois champs à droite contiennent x, y et z de A</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Heading of the segment&apos;s two end points</source>
        <translation>Titre des deux extrémités du segment</translation>
    </message>
    <message>
        <source>A, z coordinate</source>
        <translation>A, coordonnée z</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s first end point</source>
        <translation>Coordonnée z de la première extrémité du segment</translation>
    </message>
    <message>
        <source>B, x coordinate</source>
        <translation>B, coordonnée x</translation>
    </message>
    <message>
        <source>x coordinate of the segment&apos;s second end point</source>
        <translation>Coordonnée x de la deuxième extrémité du segment</translation>
    </message>
    <message>
        <source>B, y coordinate</source>
        <translation>B, coordonnée y</translation>
    </message>
    <message>
        <source>y coordinate of the segment&apos;s second end point</source>
        <translation>Coordonnée y de la deuxième extrémité du segment</translation>
    </message>
    <message>
        <source>B, z coordinate</source>
        <translation>B, coordonnée z</translation>
    </message>
    <message>
        <source>z coordinate of the segment&apos;s second end point</source>
        <translation>Coordonnée z de la deuxième extrémité du segment</translation>
    </message>
    <message>
        <source>Point B</source>
        <translation>Point B</translation>
    </message>
    <message>
        <source>The three fields to the right hold x, y and z of B</source>
        <translation>Les trois champs à droite contiennent x, y et z de B</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Heading of the two viewing angles</source>
        <translation>Titre des deux angles de vue</translation>
    </message>
    <message>
        <source>Horizontal viewing angle, degrees</source>
        <translation>Angle de vue horizontal, en degrés</translation>
    </message>
    <message>
        <source>Direction of view, turned from the x axis towards the y axis</source>
        <translation>Direction de la vue, tournée de l&apos;axe des x vers l&apos;axe des y</translation>
    </message>
    <message>
        <source>Vertical viewing angle, degrees</source>
        <translation>Angle de vue vertical, en degrés</translation>
    </message>
    <message>
        <source>Height of the view above the x y plane</source>
        <translation>Angle de la direction de visée avec le plan xy</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Heading of the bounds of the world window</source>
        <translation>Titre des bornes de la fenêtre d&apos;affichage</translation>
    </message>
    <message>
        <source>x bounds</source>
        <translation>Bornes en x</translation>
    </message>
    <message>
        <source>The two fields to the right hold the x bounds</source>
        <translation>Les deux champs à droite contiennent les bornes en x</translation>
    </message>
    <message>
        <source>y bounds</source>
        <translation>Bornes en y</translation>
    </message>
    <message>
        <source>The two fields to the right hold the y bounds</source>
        <translation>Les deux champs à droite contiennent les bornes en y</translation>
    </message>
    <message>
        <source>Lower x bound</source>
        <translation>Borne inférieure de x</translation>
    </message>
    <message>
        <source>x at the left edge of the picture</source>
        <translation>x au bord gauche de l&apos;image</translation>
    </message>
    <message>
        <source>Upper x bound</source>
        <translation>Borne supérieure de x</translation>
    </message>
    <message>
        <source>x at the right edge of the picture</source>
        <translation>x au bord droit de l&apos;image</translation>
    </message>
    <message>
        <source>Lower y bound</source>
        <translation>Borne inférieure de y</translation>
    </message>
    <message>
        <source>y at the bottom edge of the picture</source>
        <translation>y au bord inférieur de l&apos;image</translation>
    </message>
    <message>
        <source>Upper y bound, computed</source>
        <translation>Borne supérieure de y, calculée</translation>
    </message>
    <message>
        <source>y at the top edge of the picture; not editable, it follows from the other bounds and the picture&apos;s shape when you leave one of them</source>
        <translation>y au bord supérieur de l&apos;image&#xa0;; non modifiable, elle découle des autres bornes et de la forme de l&apos;image quand on quitte l&apos;une d&apos;elles</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Termine le programme</translation>
    </message>
    <message>
        <source>Rotate about the x axis</source>
        <translation>Rotation autour de l&apos;axe des x</translation>
    </message>
    <message>
        <source>Start turns the segment about x</source>
        <translation>Lancer fait tourner le segment autour de x</translation>
    </message>
    <message>
        <source>Rotate about the y axis</source>
        <translation>Rotation autour de l&apos;axe des y</translation>
    </message>
    <message>
        <source>Start turns the segment about y</source>
        <translation>Lancer fait tourner le segment autour de y</translation>
    </message>
    <message>
        <source>Rotate about the z axis</source>
        <translation>Rotation autour de l&apos;axe des z</translation>
    </message>
    <message>
        <source>Start turns the segment about z</source>
        <translation>Lancer fait tourner le segment autour de z</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Reads the fields, clears the picture and draws the axes and the segment</source>
        <translation>Lit les champs, efface l&apos;image et trace les axes et le segment</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>Angle horizontal</translation>
    </message>
    <message>
        <source>Label of the horizontal viewing angle</source>
        <translation>Légende de l&apos;angle de vue horizontal</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Angle vertical</translation>
    </message>
    <message>
        <source>Label of the vertical viewing angle</source>
        <translation>Légende de l&apos;angle de vue vertical</translation>
    </message>
    <message>
        <source>Speed, 1 fastest, 10 slowest</source>
        <translation>Vitesse, 1 la plus rapide, 10 la plus lente</translation>
    </message>
    <message>
        <source>Time between two steps of the turn: the position times 20 milliseconds</source>
        <translation>Temps entre deux pas de la rotation&#xa0;: la position fois 20 millisecondes</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Heading of the speed bar</source>
        <translation>Titre de la barre de vitesse</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>La plus rapide</translation>
    </message>
    <message>
        <source>The top end of the speed bar</source>
        <translation>Le haut de la barre de vitesse</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>La plus lente</translation>
    </message>
    <message>
        <source>The bottom end of the speed bar</source>
        <translation>Le bas de la barre de vitesse</translation>
    </message>
</context>
<context>
    <name>DecimalHint</name>
    <message>
        <source>The decimal mark is the point: 1.5, not 1,5</source>
        <translation>Le séparateur décimal est le point&#xa0;: 1.5, et non 1,5</translation>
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
    <name>Guide</name>
    <message>
        <source>Keys in the picture</source>
        <translation>Touches dans l&apos;image</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Rotational Hyperboloid: a short guide</source>
        <translation>Hyperboloïde de révolution&#xa0;: un court guide</translation>
    </message>
    <message>
        <source>What you see</source>
        <translation>Ce que vous voyez</translation>
    </message>
    <message>
        <source>A straight segment AB turns about a coordinate axis. The program draws each of its positions over the last, and the family of lines traces the surface it sweeps: a hyperboloid of one sheet where AB and the axis are skew, a cone or a cylinder in special cases.</source>
        <translation>Un segment de droite AB tourne autour d&apos;un axe de coordonnées. Le programme dessine chacune de ses positions par-dessus la précédente, et la famille de droites trace la surface qu&apos;il balaie&#xa0;: un hyperboloïde à une nappe là où AB et l&apos;axe ne sont pas coplanaires, un cône ou un cylindre dans des cas particuliers.</translation>
    </message>
    <message>
        <source>Setting and Start</source>
        <translation>Valider et Lancer</translation>
    </message>
    <message>
        <source>Setting reads the fields, clears the picture and draws the axes in blue and the segment AB in red. Start turns the segment about the chosen axis in 80 steps of 4.5 degrees. Start during a run begins a second run inside the first. Exit ends the program.</source>
        <translation>Valider lit les champs, efface l&apos;image et dessine les axes en bleu et le segment AB en rouge. Lancer fait tourner le segment autour de l&apos;axe choisi en 80 pas de 4,5 degrés. Lancer pendant une animation en commence une seconde à l&apos;intérieur de la première. Quitter termine le programme.</translation>
    </message>
    <message>
        <source>The fields</source>
        <translation>Les champs</translation>
    </message>
    <message>
        <source>A and B are the end points of the segment (x, y, z). The horizontal angle turns the view from the x axis towards y, the vertical angle raises it above the xy plane, both in degrees. Under Scale, x gives the left and right edges of the picture and y its bottom edge; the upper y bound is computed when you leave one of these fields, so that the picture is not distorted. Write numbers with a point: 1.5, not 1,5. A segment with an end outside the picture is not drawn; a value that cannot work, such as two equal x bounds, opens an error box.</source>
        <translation>A et B sont les extrémités du segment (x, y, z). L&apos;angle horizontal tourne la vue de l&apos;axe x vers y, l&apos;angle vertical l&apos;élève au-dessus du plan xy, tous deux en degrés. Sous Échelle, x donne les bords gauche et droit de l&apos;image et y son bord inférieur&#x202f;; la borne supérieure de y est calculée quand vous quittez l&apos;un de ces champs, pour que l&apos;image ne soit pas déformée. Écrivez les nombres avec un point&#xa0;: 1.5, et non 1,5. Un segment dont une extrémité sort de l&apos;image n&apos;est pas dessiné&#x202f;; une valeur impossible, comme deux bornes x égales, ouvre une boîte d&apos;erreur.</translation>
    </message>
    <message>
        <source>Axis and speed</source>
        <translation>Axe et vitesse</translation>
    </message>
    <message>
        <source>The three round buttons choose the axis that Start turns about. The speed bar sets the pace: at the top 20 milliseconds a step, at the bottom 200.</source>
        <translation>Les trois boutons ronds choisissent l&apos;axe autour duquel Lancer fait tourner. La barre de vitesse règle le rythme&#xa0;: en haut 20 millisecondes par pas, en bas 200.</translation>
    </message>
    <message>
        <source>Looking around</source>
        <translation>Regarder autour</translation>
    </message>
    <message>
        <source>Drag the picture to turn the view, or use the arrow keys. The wheel, a pinch of two fingers, + and - zoom. The angle and window fields follow, and every line drawn so far stays in the picture. Reset view (Home) goes back to the view of the last Setting.</source>
        <translation>Faites glisser l&apos;image pour tourner la vue, ou utilisez les flèches. La molette, un pincement à deux doigts, + et - zooment. Les champs des angles et de la fenêtre d&apos;affichage suivent, et chaque droite déjà dessinée reste dans l&apos;image. Réinitialiser la vue (Origine) revient à la vue du dernier «&#xa0;Valider&#xa0;».</translation>
    </message>
    <message>
        <source>Copying, saving and sharing</source>
        <translation>Copier, enregistrer et partager</translation>
    </message>
    <message>
        <source>On the desktop, a right click on the picture opens its menu: copy the picture, save it (PNG or SVG) or print it, copy a link, the Surface window, full screen. In the web edition the buttons under Copy link save, copy, share and print the picture. A link holds the panel&apos;s fields and the runs made since the last Setting: opened in a browser, or given to the desktop program with --view, it fills them in, presses Setting and makes the runs again.</source>
        <translation>Dans la version de bureau, un clic droit sur l&apos;image ouvre son menu&#xa0;: copier l&apos;image, l&apos;enregistrer (PNG ou SVG) ou l&apos;imprimer, copier un lien, la fenêtre Surface, plein écran. Dans la version web, les boutons sous Copier le lien enregistrent, copient, partagent et impriment l&apos;image. Un lien contient les champs du panneau et les animations faites depuis le dernier «&#xa0;Valider&#xa0;»&#xa0;: ouvert dans un navigateur, ou passé au programme de bureau avec --view, il remplit les champs, appuie sur Valider et refait les animations.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Turn the view; with Shift, by a smaller step.</source>
        <translation>Tourner la vue&#x202f;; avec Maj, par un pas plus petit.</translation>
    </message>
    <message>
        <source>Zoom in and out about the picture&apos;s middle.</source>
        <translation>Zoomer et dézoomer autour du milieu de l&apos;image.</translation>
    </message>
    <message>
        <source>Zoom in and out, also while the picture lacks the focus.</source>
        <translation>Zoomer et dézoomer, même quand l&apos;image n&apos;a pas le focus.</translation>
    </message>
    <message>
        <source>Reset view: back to the view of the last Setting.</source>
        <translation>Réinitialiser la vue&#xa0;: revenir à la vue du dernier «&#xa0;Valider&#xa0;».</translation>
    </message>
    <message>
        <source>Full screen, and back.</source>
        <translation>Plein écran, et retour.</translation>
    </message>
    <message>
        <source>Leave full screen.</source>
        <translation>Quitter le plein écran.</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard.</source>
        <translation>Copier l&apos;image dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Save the picture as a file.</source>
        <translation>Enregistrer l&apos;image dans un fichier.</translation>
    </message>
    <message>
        <source>Show the control panel again.</source>
        <translation>Afficher de nouveau le panneau de commande.</translation>
    </message>
    <message>
        <source>Open the Surface window.</source>
        <translation>Ouvrir la fenêtre Surface.</translation>
    </message>
    <message>
        <source>Open the picture&apos;s menu.</source>
        <translation>Ouvrir le menu de l&apos;image.</translation>
    </message>
    <message>
        <source>Open the guide.</source>
        <translation>Ouvrir le guide.</translation>
    </message>
    <message>
        <source>Print the picture.</source>
        <translation>Imprimer l&apos;image.</translation>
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
    <message>
        <source>Link copied</source>
        <translation>Lien copié</translation>
    </message>
    <message>
        <source>The browser refused the clipboard: the link is in the address bar</source>
        <translation>Le navigateur a refusé l&apos;accès au presse-papiers&#xa0;: le lien est dans la barre d&apos;adresse</translation>
    </message>
    <message>
        <source>The browser refused the clipboard</source>
        <translation>Le navigateur a refusé l&apos;accès au presse-papiers</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Puts an address that opens the page with the panel&apos;s fields as they are now on the clipboard</source>
        <translation>Copie dans le presse-papiers une adresse qui ouvre la page avec les champs du panneau tels qu&apos;ils sont</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Shows the picture alone on the whole screen, as F11 does; Escape, F11 or this button come back</source>
        <translation>Affiche l&apos;image seule sur tout l&apos;écran, comme F11&#x202f;; Échap, F11 ou ce bouton reviennent en arrière</translation>
    </message>
    <message>
        <source>Shows or hides what a whole turn of the segment sweeps: its name, equation and gorge</source>
        <translation>Affiche ou masque ce que balaie un tour complet du segment&#xa0;: son nom, son équation et sa gorge</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>A new version is ready:</source>
        <translation>Une nouvelle version est prête :</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>This browser cannot run the program. Open the page in a current browser.</source>
        <translation>Ce navigateur ne peut pas exécuter le programme. Ouvrez la page dans un navigateur récent.</translation>
    </message>
    <message>
        <source>The program could not be loaded. Reload the page; if that does not help, tell whoever looks after this site.</source>
        <translation>Le programme n’a pas pu être chargé. Rechargez la page ; si cela ne suffit pas, prévenez la personne qui gère ce site.</translation>
    </message>
    <message>
        <source>The picture could not be saved</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>The picture holds more lines than the page remembers: save it as PNG</source>
        <translation>L&apos;image contient plus de lignes que la page n&apos;en retient : enregistrez-la en PNG</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Image copiée</translation>
    </message>
    <message>
        <source>The picture could not be shared</source>
        <translation>L&apos;image n&apos;a pas pu être partagée</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Saves the picture as it is now, 500 by 500 pixels, as hyperboloid.png</source>
        <translation>Enregistre l&apos;image telle qu&apos;elle est, 500 sur 500 pixels, sous hyperboloid.png</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Puts the picture as it is now on the clipboard as an image</source>
        <translation>Met l&apos;image telle qu&apos;elle est dans le presse-papiers</translation>
    </message>
    <message>
        <source>Share picture</source>
        <translation>Partager l&apos;image</translation>
    </message>
    <message>
        <source>Hands the picture to another app, as a message or a mail</source>
        <translation>Transmet l&apos;image à une autre application, en message ou en courriel</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Enregistrer en SVG</translation>
    </message>
    <message>
        <source>Saves the picture as lines that stay sharp at any size, with the fields&apos; values under it, as hyperboloid.svg</source>
        <translation>Enregistre l&apos;image en lignes qui restent nettes à toute taille, avec les valeurs des champs en dessous, sous hyperboloid.svg</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Prints the picture on one page, large, with the fields&apos; values under it</source>
        <translation>Imprime l&apos;image en grand sur une page, avec les valeurs des champs en dessous</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Drag it or use the arrow keys to turn the view; the wheel, + and - zoom.</source>
        <translation>Faites-la glisser ou utilisez les flèches pour tourner la vue&#x202f;; la molette, + et - zooment.</translation>
    </message>
    <message>
        <source>The view window; it holds the picture</source>
        <translation>La fenêtre de vue&#x202f;; elle contient l&apos;image</translation>
    </message>
    <message>
        <source>Picture frame</source>
        <translation>Cadre de l&apos;image</translation>
    </message>
    <message>
        <source>The raised frame around the picture</source>
        <translation>Le cadre en relief autour de l&apos;image</translation>
    </message>
    <message>
        <source>Picture of the hyperboloid</source>
        <translation>Image de l&apos;hyperboloïde</translation>
    </message>
    <message>
        <source>The coordinate axes in blue and every position of the segment in red, in a parallel projection. The Menu key or Shift+F10 opens its menu: copy, save, copy a link, show the control panel, reset the view, full screen.</source>
        <translation>Les axes de coordonnées en bleu et chaque position du segment en rouge, en projection parallèle. La touche Menu ou Maj+F10 ouvre son menu&#xa0;: copier, enregistrer, copier un lien, afficher le panneau de commande, réinitialiser la vue, plein écran.</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Réinitialiser la vue</translation>
    </message>
    <message>
        <source>Back to the angles and the window of the last Setting</source>
        <translation>Revient aux angles et à la fenêtre d&apos;affichage du dernier «&#xa0;Valider&#xa0;»</translation>
    </message>
    <message>
        <source>%1 of %2 lines reach beyond the picture: switch on Lines up to the edge</source>
        <translation>%1 lignes sur %2 dépassent de l’image&#xa0;: activez «&#xa0;Lignes jusqu’au bord&#xa0;»</translation>
    </message>
    <message>
        <source>Lines up to the edge</source>
        <translation>Lignes jusqu’au bord</translation>
    </message>
    <message>
        <source>Seen from a horizontal angle of %1° and a vertical angle of %2°; x from %3 to %4, y from %5 to %6.</source>
        <translation>Vu sous un angle horizontal de %1° et un angle vertical de %2°&#x202f;; x de %3 à %4, y de %5 à %6.</translation>
    </message>
    <message>
        <source>Drag to turn, wheel to zoom, right-click for more</source>
        <translation>Glisser pour tourner, molette pour zoomer, clic droit pour plus</translation>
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
        <translation>Les images ne peuvent pas être enregistrées ici dans des fichiers se terminant par .%1. Donnez au fichier l&apos;une de ces extensions&#xa0;: %2&#x202f;; un nom sans extension est enregistré en PNG.</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée sous %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Surface...</source>
        <translation>Surface...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>L&apos;image n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>The picture holds more lines than the program remembers, so it cannot be drawn again as a vector picture. Save it as PNG.</source>
        <translation>L&apos;image contient plus de lignes que le programme n&apos;en retient : elle ne peut pas être redessinée en image vectorielle. Enregistrez-la en PNG.</translation>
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
        <translation>aucun affichage n&apos;est joignable (%1 est-il un serveur X en marche&#x202f;?)</translation>
    </message>
</context>
<context>
    <name>Surface</name>
    <message>
        <source>A hyperboloid of one sheet: AB is skew to the axis</source>
        <translation>Un hyperboloïde à une nappe&#xa0;: AB et l&apos;axe ne sont pas coplanaires</translation>
    </message>
    <message>
        <source>A cone: the line AB meets the axis</source>
        <translation>Un cône&#xa0;: la droite AB coupe l&apos;axe</translation>
    </message>
    <message>
        <source>A double cone: the line AB meets the axis inside the segment</source>
        <translation>Un double cône&#xa0;: la droite AB coupe l&apos;axe à l&apos;intérieur du segment</translation>
    </message>
    <message>
        <source>A cylinder: AB is parallel to the axis</source>
        <translation>Un cylindre&#xa0;: AB est parallèle à l&apos;axe</translation>
    </message>
    <message>
        <source>A flat ring: AB is perpendicular to the axis</source>
        <translation>Une couronne&#xa0;: AB est perpendiculaire à l&apos;axe</translation>
    </message>
    <message>
        <source>A disc: AB is perpendicular to the axis and meets it</source>
        <translation>Un disque&#xa0;: AB est perpendiculaire à l&apos;axe et le coupe</translation>
    </message>
    <message>
        <source>No surface: AB lies on the axis, and a turn leaves it in place</source>
        <translation>Aucune surface&#xa0;: AB est sur l&apos;axe, et un tour le laisse en place</translation>
    </message>
    <message>
        <source>A circle: A and B are the same point</source>
        <translation>Un cercle&#xa0;: A et B sont le même point</translation>
    </message>
    <message>
        <source>A point: A and B are the same point, on the axis</source>
        <translation>Un point&#xa0;: A et B sont le même point, sur l&apos;axe</translation>
    </message>
    <message>
        <source>Equation: %1</source>
        <translation>Équation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Standard form: %1</source>
        <translation>Forme réduite&#xa0;: %1</translation>
    </message>
    <message>
        <source>Gorge (the narrowest circle): radius %1 at %2</source>
        <translation>Cercle de gorge (le cercle le plus étroit)&#xa0;: rayon %1 en %2</translation>
    </message>
    <message>
        <source>The gorge lies on the traced part.</source>
        <translation>Le cercle de gorge est sur la partie tracée.</translation>
    </message>
    <message>
        <source>The gorge lies outside the traced part.</source>
        <translation>Le cercle de gorge est hors de la partie tracée.</translation>
    </message>
    <message>
        <source>Vertex at %1</source>
        <translation>Sommet en %1</translation>
    </message>
    <message>
        <source>The vertex is the end A.</source>
        <translation>Le sommet est l&apos;extrémité A.</translation>
    </message>
    <message>
        <source>The vertex is the end B.</source>
        <translation>Le sommet est l&apos;extrémité B.</translation>
    </message>
    <message>
        <source>The vertex lies outside the traced part.</source>
        <translation>Le sommet est hors de la partie tracée.</translation>
    </message>
    <message>
        <source>Radius %1</source>
        <translation>Rayon %1</translation>
    </message>
    <message>
        <source>Inner radius %1, outer radius %2</source>
        <translation>Rayon intérieur %1, rayon extérieur %2</translation>
    </message>
    <message>
        <source>Radius at A: %1, at B: %2</source>
        <translation>Rayon en A&#xa0;: %1, en B&#xa0;: %2</translation>
    </message>
    <message>
        <source>Traced: %1</source>
        <translation>Tracé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SurfaceWindow</name>
    <message>
        <source>Surface</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>What a whole turn of the segment AB about the chosen axis sweeps</source>
        <translation>Ce que balaie un tour complet du segment AB autour de l&apos;axe choisi</translation>
    </message>
    <message>
        <source>The traced surface</source>
        <translation>La surface tracée</translation>
    </message>
    <message>
        <source>Letters at the axes</source>
        <translation>Lettres aux axes</translation>
    </message>
    <message>
        <source>Gorge circle</source>
        <translation>Cercle de gorge</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Méridienne</translation>
    </message>
    <message>
        <source>Second family of lines</source>
        <translation>Seconde famille de droites</translation>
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
