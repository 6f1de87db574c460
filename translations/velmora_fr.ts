<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>main</name>
    <message>
        <source>Velmora: Give at most one picture (see --help).</source>
        <translation>Velmora&#xa0;: indiquez au plus une image (voir --help).</translation>
    </message>
    <message>
        <source>Velmora needs a display to show its window on, and neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Velmora a besoin d&apos;un écran pour afficher sa fenêtre, et ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini.</translation>
    </message>
</context>
<context>
    <name>velmora::ColorBox</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
</context>
<context>
    <name>velmora::ColorEditor</name>
    <message>
        <source>Hue and Chroma</source>
        <translation>Teinte et chroma</translation>
    </message>
    <message>
        <source>Recent Color Click</source>
        <translation>Clic sur une couleur récente</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>Couleur actuelle</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Slider</source>
        <translation>Curseur</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Prélèvement</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Collage</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Dépôt</translation>
    </message>
    <message>
        <source>Stored Color Click</source>
        <translation>Clic sur une couleur mémorisée</translation>
    </message>
    <message>
        <source>Screen Pick</source>
        <translation>Prélèvement à l&apos;écran</translation>
    </message>
    <message>
        <source>Color Details</source>
        <translation>Détails de la couleur</translation>
    </message>
</context>
<context>
    <name>velmora::ColorFieldInput</name>
    <message>
        <source>“%1” is fully transparent, and Velmora has no transparency: the color stays as it was.</source>
        <translation>«&#xa0;%1&#xa0;» est entièrement transparent, et Velmora ne connaît pas la transparence&#xa0;: la couleur reste telle qu&apos;elle était.</translation>
    </message>
    <message>
        <source>Velmora has no transparency: the alpha of %1% was dropped.</source>
        <translation>Velmora ne connaît pas la transparence&#xa0;: l&apos;alpha de %1&#xa0;% a été abandonné.</translation>
    </message>
    <message>
        <source>There is no text to read a color from.</source>
        <translation>Il n&apos;y a aucun texte où lire une couleur.</translation>
    </message>
    <message>
        <source>Could not read “%1” as a color.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;» comme une couleur.</translation>
    </message>
</context>
<context>
    <name>velmora::CommandLine</name>
    <message>
        <source>Pick a color from the screen without the window, and print it.</source>
        <translation>Prélever une couleur à l&apos;écran sans la fenêtre, et l&apos;afficher.</translation>
    </message>
    <message>
        <source>The form --pick prints the color in: %1 (hex unless given).</source>
        <translation>La forme dans laquelle --pick affiche la couleur&#xa0;: %1 (hex par défaut).</translation>
    </message>
    <message>
        <source>With --pick: also put the color on the clipboard, and stay until another program takes the clipboard over.</source>
        <translation>Avec --pick&#xa0;: mettre aussi la couleur dans le presse-papiers, et rester jusqu&apos;à ce qu&apos;un autre programme reprenne le presse-papiers.</translation>
    </message>
    <message>
        <source>Print each color text given, or each line of standard input (-), in another form.</source>
        <translation>Afficher chaque texte de couleur donné, ou chaque ligne de l&apos;entrée standard (-), sous une autre forme.</translation>
    </message>
    <message>
        <source>The form --convert prints the colors in: %1 (hex unless given).</source>
        <translation>La forme dans laquelle --convert affiche les couleurs&#xa0;: %1 (hex par défaut).</translation>
    </message>
    <message>
        <source>Print the WCAG 2 contrast ratio of two colors and its AA and AAA verdicts.</source>
        <translation>Afficher le rapport de contraste WCAG 2 de deux couleurs et ses verdicts AA et AAA.</translation>
    </message>
    <message>
        <source>A small color tool: set a color by numbers, hex digits or sliders, store colors and pick them from pictures. Without the window:
  velmora --pick [--format FORMAT] [--copy]
  velmora --convert [--to FORMAT] [TEXT...]
  velmora --contrast COLOR COLOR
  velmora --palette IN OUT</source>
        <translation>Un petit outil de couleur&#xa0;: réglez une couleur par des nombres, des chiffres hexadécimaux ou des curseurs, mémorisez des couleurs et prélevez-les dans des images. Sans la fenêtre&#xa0;:
  velmora --pick [--format FORMAT] [--copy]
  velmora --convert [--to FORMAT] [TEXT...]
  velmora --contrast COLOR COLOR
  velmora --palette IN OUT</translation>
    </message>
    <message>
        <source>A picture to show in the image selector.</source>
        <translation>Une image à afficher dans le sélecteur d&apos;image.</translation>
    </message>
    <message>
        <source>Give one of --pick, --convert, --contrast and --palette.</source>
        <translation>Donnez une seule des options --pick, --convert, --contrast et --palette.</translation>
    </message>
    <message>
        <source>--format and --copy go with --pick.</source>
        <translation>--format et --copy vont avec --pick.</translation>
    </message>
    <message>
        <source>--to goes with --convert.</source>
        <translation>--to va avec --convert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no form Velmora writes: give one of %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une forme que Velmora écrit&#xa0;: donnez l&apos;une de %2.</translation>
    </message>
    <message>
        <source>--pick takes no arguments.</source>
        <translation>--pick ne prend pas d&apos;arguments.</translation>
    </message>
    <message>
        <source>--contrast takes two colors.</source>
        <translation>--contrast prend deux couleurs.</translation>
    </message>
    <message>
        <source>--palette takes two file names, IN and OUT.</source>
        <translation>--palette prend deux noms de fichier, IN et OUT.</translation>
    </message>
    <message>
        <source>Velmora needs a display to pick a color from, and neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Velmora a besoin d&apos;un écran pour y prélever une couleur, et ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini.</translation>
    </message>
    <message>
        <source>Velmora cannot reach the display &quot;%1&quot; to pick a color from.</source>
        <translation>Velmora ne peut pas joindre l&apos;écran «&#xa0;%1&#xa0;» pour y prélever une couleur.</translation>
    </message>
    <message>
        <source>Could not write to standard output.</source>
        <translation>Impossible d&apos;écrire sur la sortie standard.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no color text that Velmora reads.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un texte de couleur que Velmora lit.</translation>
    </message>
    <message>
        <source>Line %1 of the standard input, &quot;%2&quot;, is no color text that Velmora reads.</source>
        <translation>La ligne %1 de l&apos;entrée standard, «&#xa0;%2&#xa0;», n&apos;est pas un texte de couleur que Velmora lit.</translation>
    </message>
    <message>
        <source>Could not read the palette &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire la palette «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Write the palette file IN as OUT, each in the format its extension names, a GIMP palette where it names none.</source>
        <translation>Écrire le fichier de palette IN sous OUT, chacun au format que nomme son extension, en palette GIMP là où elle n&apos;en nomme aucun.</translation>
    </message>
</context>
<context>
    <name>velmora::DetailsPanel</name>
    <message>
        <source>As %1 sees it: %2:1</source>
        <translation>Vu avec %1&#xa0;: %2:1</translation>
    </message>
    <message>
        <source>Color details</source>
        <translation>Détails de la couleur</translation>
    </message>
    <message>
        <source>Color name</source>
        <translation>Nom de la couleur</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>échoué</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>proche de %1</translation>
    </message>
    <message>
        <source>Contrast ratio: %1:1</source>
        <translation>Rapport de contraste&#xa0;: %1:1</translation>
    </message>
    <message>
        <source>Normal text: AA %1, AAA %2</source>
        <translation>Texte normal&#xa0;: AA %1, AAA %2</translation>
    </message>
    <message>
        <source>Large text: AA %1, AAA %2</source>
        <translation>Grand texte&#xa0;: AA %1, AAA %2</translation>
    </message>
    <message>
        <source>no color does on this background</source>
        <translation>aucune couleur ne l’atteint sur ce fond</translation>
    </message>
    <message>
        <source>Edit as</source>
        <translation>Modifier en</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>TSV</translation>
    </message>
    <message>
        <source>HSV hue</source>
        <translation>Teinte TSV</translation>
    </message>
    <message>
        <source>HSV saturation</source>
        <translation>Saturation TSV</translation>
    </message>
    <message>
        <source>HSV value</source>
        <translation>Valeur TSV</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>TSL</translation>
    </message>
    <message>
        <source>HSL hue</source>
        <translation>Teinte TSL</translation>
    </message>
    <message>
        <source>HSL saturation</source>
        <translation>Saturation TSL</translation>
    </message>
    <message>
        <source>HSL lightness</source>
        <translation>Luminosité TSL</translation>
    </message>
    <message>
        <source>OKLCH</source>
        <translation>OKLCH</translation>
    </message>
    <message>
        <source>OKLCH lightness</source>
        <translation>Luminosité OKLCH</translation>
    </message>
    <message>
        <source>OKLCH chroma</source>
        <translation>Chroma OKLCH</translation>
    </message>
    <message>
        <source>OKLCH hue</source>
        <translation>Teinte OKLCH</translation>
    </message>
    <message>
        <source>CSS</source>
        <translation>CSS</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>CSS rgb()</source>
        <translation>CSS rgb()</translation>
    </message>
    <message>
        <source>CSS hsl()</source>
        <translation>CSS hsl()</translation>
    </message>
    <message>
        <source>CSS oklch()</source>
        <translation>CSS oklch()</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copier %1</translation>
    </message>
    <message>
        <source>Contrast with the background color</source>
        <translation>Contraste avec la couleur de fond</translation>
    </message>
    <message>
        <source>The current color on the background color</source>
        <translation>La couleur actuelle sur la couleur de fond</translation>
    </message>
    <message>
        <source>The background color on the current color</source>
        <translation>La couleur de fond sur la couleur actuelle</translation>
    </message>
    <message>
        <source>The quick brown fox jumps over the lazy dog</source>
        <translation>Portez ce vieux whisky au juge blond qui fume</translation>
    </message>
    <message>
        <source>Nearest color that reaches %1:1:</source>
        <translation>Couleur la plus proche à %1:1&#xa0;:</translation>
    </message>
    <message>
        <source>Nearest color that reaches %1:1</source>
        <translation>Couleur la plus proche à %1:1</translation>
    </message>
    <message>
        <source>Tints and shades</source>
        <translation>Teintes claires et foncées</translation>
    </message>
    <message>
        <source>&amp;Steps each way:</source>
        <translation>&amp;Pas de chaque côté&#xa0;:</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;variables</source>
        <translation>Copier en &amp;variables CSS</translation>
    </message>
    <message>
        <source>Tint %1</source>
        <translation>Plus clair %1</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>Couleur actuelle</translation>
    </message>
    <message>
        <source>Shade %1</source>
        <translation>Plus foncé %1</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>réussi</translation>
    </message>
    <message>
        <source>the current color does</source>
        <translation>la couleur actuelle l’atteint</translation>
    </message>
</context>
<context>
    <name>velmora::ImageSelector</name>
    <message>
        <source>First spectrum color</source>
        <translation>Première couleur du dégradé</translation>
    </message>
    <message>
        <source>Second spectrum color</source>
        <translation>Seconde couleur du dégradé</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Loading the picture...</source>
        <translation>Chargement de l&apos;image...</translation>
    </message>
</context>
<context>
    <name>velmora::KeptSettings</name>
    <message>
        <source>Velmora could not read its saved settings (%1) nor move %2 aside (%3), so they start afresh and are not saved until it is started again.</source>
        <translation>Velmora n&apos;a pas pu lire ses réglages enregistrés (%1) ni mettre %2 de côté (%3)&#xa0;; ils repartent donc de zéro et ne sont pas enregistrés jusqu&apos;à son prochain démarrage.</translation>
    </message>
    <message>
        <source>The background color, the &quot;#&quot; mark and the other options stay as they are in the window but are not kept for the next start, since %1 cannot be saved in the folder %2 (%3).</source>
        <translation>La couleur de fond, la coche «&#xa0;#&#xa0;» et les autres options restent telles quelles dans la fenêtre mais ne sont pas conservées pour le prochain démarrage, car %1 ne peut pas être enregistré dans le dossier %2 (%3).</translation>
    </message>
    <message>
        <source>The background color, the &quot;#&quot; mark and the other options stay as they are in the window but are not kept for the next start, since the folder %1 cannot be read and written (%2).</source>
        <translation>La couleur de fond, la coche «&#xa0;#&#xa0;» et les autres options restent telles quelles dans la fenêtre mais ne sont pas conservées pour le prochain démarrage, car le dossier %1 ne peut être ni lu ni modifié (%2).</translation>
    </message>
    <message>
        <source>Velmora could not read its saved settings (%1), so the background color, the &quot;#&quot; mark and the other options start afresh; the saved file was kept as %2.</source>
        <translation>Velmora n&apos;a pas pu lire ses réglages enregistrés (%1)&#xa0;; la couleur de fond, la coche «&#xa0;#&#xa0;» et les autres options repartent donc de zéro&#xa0;; le fichier enregistré a été conservé sous %2.</translation>
    </message>
    <message>
        <source>line %1 is not key=value</source>
        <translation>la ligne %1 n&apos;est pas de la forme clé=valeur</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 dans %2</translation>
    </message>
</context>
<context>
    <name>velmora::Layout</name>
    <message>
        <source>RGB values</source>
        <translation>Valeurs RVB</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rouge&#xa0;:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Vert&#xa0;:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Bleu&#xa0;:</translation>
    </message>
    <message>
        <source>Hexadecimal value</source>
        <translation>Valeur hexadécimale</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier la valeur</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Couleur choisie</translation>
    </message>
    <message>
        <source>Store current color</source>
        <translation>Mémoriser la couleur actuelle</translation>
    </message>
    <message>
        <source>Stored Colors</source>
        <translation>Couleurs mémorisées</translation>
    </message>
    <message>
        <source>Image selector</source>
        <translation>Sélecteur d&apos;image</translation>
    </message>
    <message>
        <source>Image selector options</source>
        <translation>Options du sélecteur d&apos;image</translation>
    </message>
    <message>
        <source>Show RGB spectrum</source>
        <translation>Spectre RVB</translation>
    </message>
    <message>
        <source>Show 256 color palette</source>
        <translation>Palette de 256 couleurs</translation>
    </message>
    <message>
        <source>Show 2 colors spectrum:</source>
        <translation>Dégradé de 2 couleurs&#xa0;:</translation>
    </message>
    <message>
        <source>Black &amp;&amp; White</source>
        <translation>Noir &amp;&amp; blanc</translation>
    </message>
    <message>
        <source>Show image from clipboard</source>
        <translation>Image du presse-papiers</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Load image:</source>
        <translation>Charger l&apos;image&#xa0;:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Show the above image&apos;s colors as a 256 color palette</source>
        <translation>Couleurs de l&apos;image en palette de 256 couleurs</translation>
    </message>
    <message>
        <source>Show the above image as a palette</source>
        <translation>L&apos;image ci-dessus en palette</translation>
    </message>
    <message>
        <source>Cell size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
</context>
<context>
    <name>velmora::MainWindow</name>
    <message>
        <source>Hue and chroma</source>
        <translation>Teinte et chroma</translation>
    </message>
    <message>
        <source>Harmonies</source>
        <translation>Harmonies</translation>
    </message>
    <message>
        <source>Color vision</source>
        <translation>Vision des couleurs</translation>
    </message>
    <message>
        <source>Recent colors</source>
        <translation>Couleurs récentes</translation>
    </message>
    <message>
        <source>Clear recent c&amp;olors</source>
        <translation>&amp;Effacer les couleurs récentes</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Load Stored Colors...</source>
        <translation>&amp;Charger les couleurs mémorisées...</translation>
    </message>
    <message>
        <source>&amp;Save stored colors to file...</source>
        <translation>&amp;Enregistrer les couleurs mémorisées dans un fichier...</translation>
    </message>
    <message>
        <source>&amp;Copy Image Selector picture</source>
        <translation>Co&amp;pier l&apos;image du sélecteur d&apos;image</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Set current as &amp;background color</source>
        <translation>Définir la couleur actuelle comme couleur de &amp;fond</translation>
    </message>
    <message>
        <source>Get &amp;average</source>
        <translation>Obtenir la &amp;moyenne</translation>
    </message>
    <message>
        <source>Copy &amp;hexadecimal value to clipboard</source>
        <translation>Copier la valeur &amp;hexadécimale dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy &amp;RGB values to clipboard as (R,G,B)</source>
        <translation>Copier les valeurs &amp;RVB dans le presse-papiers en (R,G,B)</translation>
    </message>
    <message>
        <source>Copy as &amp;CSS rgb(R, G, B) to clipboard</source>
        <translation>Copier en &amp;CSS rgb(R, G, B) dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy as CSS h&amp;sl(H, S%, L%) to clipboard</source>
        <translation>Copier en CSS h&amp;sl(H, S%, L%) dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Include # when copying the hexadecimal value</source>
        <translation>&amp;Inclure # en copiant la valeur hexadécimale</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Hexadecimal value</source>
        <translation>Valeur hexadécimale</translation>
    </message>
    <message>
        <source>Red slider</source>
        <translation>Curseur du rouge</translation>
    </message>
    <message>
        <source>Green slider</source>
        <translation>Curseur du vert</translation>
    </message>
    <message>
        <source>Blue slider</source>
        <translation>Curseur du bleu</translation>
    </message>
    <message>
        <source>Red gradient</source>
        <translation>Dégradé du rouge</translation>
    </message>
    <message>
        <source>Green gradient</source>
        <translation>Dégradé du vert</translation>
    </message>
    <message>
        <source>Blue gradient</source>
        <translation>Dégradé du bleu</translation>
    </message>
    <message>
        <source>Image selector picture</source>
        <translation>Image du sélecteur d&apos;image</translation>
    </message>
    <message>
        <source>Image file path</source>
        <translation>Chemin du fichier image</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Taille des cellules</translation>
    </message>
    <message>
        <source>Widen the window</source>
        <translation>Élargir la fenêtre</translation>
    </message>
    <message>
        <source>Narrow the window</source>
        <translation>Rétrécir la fenêtre</translation>
    </message>
    <message>
        <source>The current color with red running from 0 to 255</source>
        <translation>La couleur actuelle avec le rouge allant de 0 à 255</translation>
    </message>
    <message>
        <source>The current color with green running from 0 to 255</source>
        <translation>La couleur actuelle avec le vert allant de 0 à 255</translation>
    </message>
    <message>
        <source>The current color with blue running from 0 to 255</source>
        <translation>La couleur actuelle avec le bleu allant de 0 à 255</translation>
    </message>
    <message>
        <source>The ramp, picture or mosaic chosen in the image selector options; a mouse button pressed over it makes the color under the pointer current</source>
        <translation>Le dégradé, l&apos;image ou la mosaïque choisi dans les options du sélecteur d&apos;image&#xa0;; un bouton de la souris enfoncé dessus fait de la couleur sous le pointeur la couleur actuelle</translation>
    </message>
    <message>
        <source>Shows the image selector</source>
        <translation>Affiche le sélecteur d&apos;image</translation>
    </message>
    <message>
        <source>Hides the image selector</source>
        <translation>Masque le sélecteur d&apos;image</translation>
    </message>
    <message>
        <source>Save stored colors</source>
        <translation>Enregistrer les couleurs mémorisées</translation>
    </message>
    <message>
        <source>stored colors.gpl</source>
        <translation>couleurs mémorisées.gpl</translation>
    </message>
    <message>
        <source>Load stored colors</source>
        <translation>Charger les couleurs mémorisées</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>À propos de Velmora</translation>
    </message>
    <message>
        <source>&lt;b&gt;Velmora&lt;/b&gt; %1&lt;br&gt;A small color tool: set a color by numbers, hex digits or sliders, store colors and pick them from pictures.</source>
        <translation>&lt;b&gt;Velmora&lt;/b&gt; %1&lt;br&gt;Un petit outil de couleur&#xa0;: réglez une couleur par des nombres, des chiffres hexadécimaux ou des curseurs, mémorisez des couleurs et prélevez-les dans des images.</translation>
    </message>
    <message>
        <source>&amp;Pick a color from the screen</source>
        <translation>&amp;Prélever une couleur à l&apos;écran</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Copy as CSS o&amp;klch() to clipboard</source>
        <translation>Copier en CSS o&amp;klch() dans le presse-papiers</translation>
    </message>
    <message>
        <source>Show a &amp;loupe over the picture</source>
        <translation>Afficher une &amp;loupe sur l&apos;image</translation>
    </message>
    <message>
        <source>Color &amp;details</source>
        <translation>&amp;Détails de la couleur</translation>
    </message>
    <message>
        <source>All palettes (%1)</source>
        <translation>Toutes les palettes (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;Paste colors into stored colors</source>
        <translation>&amp;Coller des couleurs dans les couleurs mémorisées</translation>
    </message>
    <message>
        <source>Store the picture&apos;s &amp;main colors...</source>
        <translation>Mémoriser les couleurs principales de l’&amp;image...</translation>
    </message>
    <message>
        <source>Store the Picture&apos;s Main Colors</source>
        <translation>Mémoriser les couleurs principales de l’image</translation>
    </message>
    <message>
        <source>How many main colors to store, from the next slot on:</source>
        <translation>Combien de couleurs principales mémoriser, à partir de l’emplacement suivant&#xa0;:</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>proche de %1</translation>
    </message>
    <message>
        <source>Store Main Colors</source>
        <translation>Mémoriser les couleurs principales</translation>
    </message>
    <message>
        <source>Stored colors</source>
        <translation>Couleurs mémorisées</translation>
    </message>
</context>
<context>
    <name>velmora::Messages</name>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>le fichier dépasse %1&#xa0;Mo</translation>
    </message>
    <message>
        <source>it would be larger than %1 MB</source>
        <translation>il dépasserait %1&#xa0;Mo</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot; in the folder &quot;%2&quot;: %3.</source>
        <translation>Impossible d&apos;enregistrer «&#xa0;%1&#xa0;» dans le dossier «&#xa0;%2&#xa0;»&#xa0;: %3.</translation>
    </message>
    <message>
        <source>is not &quot;GIMP Palette&quot;, so this is not a GIMP palette</source>
        <translation>n&apos;est pas «&#xa0;GIMP Palette&#xa0;», ce n&apos;est donc pas une palette GIMP</translation>
    </message>
    <message>
        <source>gives no column count from 0 to 256</source>
        <translation>ne donne pas de nombre de colonnes entre 0 et 256</translation>
    </message>
    <message>
        <source>does not begin with three whole numbers for red, green and blue</source>
        <translation>ne commence pas par trois nombres entiers pour le rouge, le vert et le bleu</translation>
    </message>
    <message>
        <source>has a channel outside 0 to 255</source>
        <translation>a une composante hors de 0 à 255</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot;</source>
        <translation>L&apos;image «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The picture on the clipboard</source>
        <translation>L&apos;image du presse-papiers</translation>
    </message>
    <message>
        <source>The dropped picture</source>
        <translation>L&apos;image déposée</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>L&apos;image</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2.</source>
        <translation>%1 n&apos;a pas pu être chargée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>Le presse-papiers ne contient aucune image.</translation>
    </message>
    <message>
        <source>What was dropped holds no picture.</source>
        <translation>Ce qui a été déposé ne contient aucune image.</translation>
    </message>
    <message>
        <source>%1 is too large (%2 x %3 pixels).</source>
        <translation>%1 est trop grande (%2 x %3&#xa0;pixels).</translation>
    </message>
    <message>
        <source>its data ends early</source>
        <translation>ses données s&apos;arrêtent trop tôt</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Format d&apos;image non pris en charge</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>elle ne contient aucune image</translation>
    </message>
    <message>
        <source>its data cannot be unpacked</source>
        <translation>ses données ne peuvent pas être décompressées</translation>
    </message>
    <message>
        <source>it unpacks to more than %1 MB</source>
        <translation>elle se décompresse en plus de %1&#xa0;Mo</translation>
    </message>
    <message>
        <source>it holds more than %L1 elements</source>
        <translation>elle contient plus de %L1&#xa0;éléments</translation>
    </message>
    <message>
        <source>it holds more than %L1 characters of text</source>
        <translation>elle contient plus de %L1&#xa0;caractères de texte</translation>
    </message>
    <message>
        <source>its data is damaged</source>
        <translation>ses données sont endommagées</translation>
    </message>
    <message>
        <source>it holds more than %1 scans, which no JPEG encoder writes</source>
        <translation>elle contient plus de %1&#xa0;passes, ce qu&apos;aucun encodeur JPEG n&apos;écrit</translation>
    </message>
    <message>
        <source>Choose a cell size for the mosaic first.</source>
        <translation>Choisissez d&apos;abord une taille de case pour la mosaïque.</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>Palette GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>Adobe Color swatches</source>
        <translation>Nuancier Adobe Color</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Propriétés personnalisées CSS</translation>
    </message>
    <message>
        <source>Design tokens</source>
        <translation>Jetons de design</translation>
    </message>
    <message>
        <source>Hex list</source>
        <translation>Liste hexadécimale</translation>
    </message>
    <message>
        <source>LibreOffice palette</source>
        <translation>Palette LibreOffice</translation>
    </message>
    <message>
        <source>Paint.NET palette</source>
        <translation>Palette Paint.NET</translation>
    </message>
    <message>
        <source>is not a color in hex digits</source>
        <translation>n’est pas une couleur en chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>is cut short: the file ends before it does</source>
        <translation>est tronquée&#xa0;: le fichier se termine avant elle</translation>
    </message>
    <message>
        <source>gives a length that does not fit the file</source>
        <translation>indique une longueur qui ne tient pas dans le fichier</translation>
    </message>
    <message>
        <source>is in a color model this format does not have</source>
        <translation>est dans un modèle de couleur que ce format ne connaît pas</translation>
    </message>
    <message>
        <source>holds no color Velmora can read</source>
        <translation>ne contient aucune couleur que Velmora sache lire</translation>
    </message>
    <message>
        <source>is not well-formed</source>
        <translation>n’est pas bien formée</translation>
    </message>
    <message>
        <source>it holds no color</source>
        <translation>il ne contient aucune couleur</translation>
    </message>
    <message>
        <source>it is not a file of the kind &quot;%1&quot;</source>
        <translation>ce n’est pas un fichier du type «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>its header %1</source>
        <translation>son en-tête %1</translation>
    </message>
    <message>
        <source>line %1 %2</source>
        <translation>la ligne %1 %2</translation>
    </message>
    <message>
        <source>entry %1 %2</source>
        <translation>l’entrée %1 %2</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker did not answer for two minutes, so the pick was cancelled.</source>
        <translation>Le sélecteur de couleur du bureau n&apos;a pas répondu pendant deux minutes&#xa0;; le prélèvement a donc été annulé.</translation>
    </message>
    <message>
        <source>This desktop does not let Velmora read colors from the screen.</source>
        <translation>Ce bureau ne permet pas à Velmora de lire les couleurs de l&apos;écran.</translation>
    </message>
    <message>
        <source>The desktop could not pick a color from the screen.</source>
        <translation>Le bureau n&apos;a pas pu prélever de couleur à l&apos;écran.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker gave an answer without a color, so nothing was changed.</source>
        <translation>Le sélecteur de couleur du bureau a répondu sans couleur&#xa0;; rien n&apos;a donc été modifié.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker gave a color outside the range 0 to 1, so nothing was changed.</source>
        <translation>Le sélecteur de couleur du bureau a donné une couleur hors de l&apos;intervalle de 0 à 1&#xa0;; rien n&apos;a donc été modifié.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker stopped before it answered, so the pick was cancelled.</source>
        <translation>Le sélecteur de couleur du bureau s&apos;est arrêté avant de répondre&#xa0;; le prélèvement a donc été annulé.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker answered with the error %1, so nothing was changed.</source>
        <translation>Le sélecteur de couleur du bureau a répondu par l&apos;erreur %1&#xa0;; rien n&apos;a donc été modifié.</translation>
    </message>
</context>
<context>
    <name>velmora::SavedColors</name>
    <message>
        <source>Velmora could not read its saved stored colors (%1) nor move %2 aside (%3), so it starts with white slots and saves nothing until it is started again.</source>
        <translation>Velmora n&apos;a pas pu lire ses couleurs mémorisées (%1) ni mettre %2 de côté (%3)&#xa0;; il démarre donc avec des cases blanches et n&apos;enregistre rien jusqu&apos;à son prochain démarrage.</translation>
    </message>
    <message>
        <source>Velmora could not read its saved stored colors (%1), so it starts with white slots; the saved file was kept as %2.</source>
        <translation>Velmora n&apos;a pas pu lire ses couleurs mémorisées (%1)&#xa0;; il démarre donc avec des cases blanches&#xa0;; le fichier enregistré a été conservé sous %2.</translation>
    </message>
    <message>
        <source>The stored colors stay as they are in the window but are not kept for the next start, since %1 cannot be saved in the folder %2 (%3).</source>
        <translation>Les couleurs mémorisées restent telles quelles dans la fenêtre mais ne sont pas conservées pour le prochain démarrage, car %1 ne peut pas être enregistré dans le dossier %2 (%3).</translation>
    </message>
    <message>
        <source>The stored colors stay as they are in the window but are not kept for the next start, since the folder %1 cannot be read and written (%2).</source>
        <translation>Les couleurs mémorisées restent telles quelles dans la fenêtre mais ne sont pas conservées pour le prochain démarrage, car le dossier %1 ne peut être ni lu ni modifié (%2).</translation>
    </message>
    <message>
        <source>its stored slots line is wrong</source>
        <translation>sa ligne des cases mémorisées est erronée</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>line %1 of %2 %3</source>
        <translation>la ligne %1 de %2 %3</translation>
    </message>
    <message>
        <source>%1 does not hold %2 colors but %3</source>
        <translation>%1 ne contient pas %2&#xa0;couleurs mais %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the setting %1 is wrong</source>
        <translation>le réglage %1 est erroné</translation>
    </message>
</context>
<context>
    <name>velmora::StoredColors</name>
    <message>
        <source>Stored color %1</source>
        <translation>Couleur mémorisée %1</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Store Current Color</source>
        <translation>Mémorisation de la couleur actuelle</translation>
    </message>
    <message>
        <source>Get Average</source>
        <translation>Calcul de la moyenne</translation>
    </message>
    <message>
        <source>Set Background Color</source>
        <translation>Choix de la couleur de fond</translation>
    </message>
    <message>
        <source>Drop on Stored Color</source>
        <translation>Dépôt sur une couleur mémorisée</translation>
    </message>
    <message>
        <source>Load Stored Colors</source>
        <translation>Chargement des couleurs mémorisées</translation>
    </message>
    <message>
        <source>Rename Stored Color</source>
        <translation>Renommage de la couleur mémorisée</translation>
    </message>
    <message>
        <source>Store Color Here</source>
        <translation>Mémorisation ici</translation>
    </message>
    <message>
        <source>Clear Stored Color</source>
        <translation>Effacement de la couleur mémorisée</translation>
    </message>
    <message>
        <source>Move Stored Color</source>
        <translation>Déplacer la couleur mémorisée</translation>
    </message>
    <message>
        <source>The clipboard holds no color to store.</source>
        <translation>Le presse-papiers ne contient aucune couleur à mémoriser.</translation>
    </message>
    <message>
        <source>Paste Colors into Stored Colors</source>
        <translation>Coller des couleurs dans les couleurs mémorisées</translation>
    </message>
    <message>
        <source>%1 colors stored from the clipboard; %2 more were left out, as there are %3 slots.</source>
        <translation>%1 couleurs mémorisées depuis le presse-papiers&#xa0;; %2 autres ont été laissées de côté, car il y a %3 emplacements.</translation>
    </message>
    <message>
        <source>Colors stored from the clipboard: %1.</source>
        <translation>Couleurs mémorisées depuis le presse-papiers&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>velmora::SlotMenu</name>
    <message>
        <source>&amp;Copy as #RRGGBB</source>
        <translation>&amp;Copier en #RRGGBB</translation>
    </message>
    <message>
        <source>Copy as &amp;rgb()</source>
        <translation>Copier en &amp;rgb()</translation>
    </message>
    <message>
        <source>Copy as h&amp;sl()</source>
        <translation>Copier en h&amp;sl()</translation>
    </message>
    <message>
        <source>Set as &amp;background color</source>
        <translation>Définir comme couleur de &amp;fond</translation>
    </message>
    <message>
        <source>S&amp;tore current color here</source>
        <translation>&amp;Mémoriser ici la couleur actuelle</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>Re&amp;nommer...</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>Move to the &amp;previous slot</source>
        <translation>Déplacer vers l’emplacement &amp;précédent</translation>
    </message>
    <message>
        <source>Move to the ne&amp;xt slot</source>
        <translation>Déplacer vers l’emplacement s&amp;uivant</translation>
    </message>
    <message>
        <source>Rename Stored Color</source>
        <translation>Renommage de la couleur mémorisée</translation>
    </message>
    <message>
        <source>Name of stored color %1:</source>
        <translation>Nom de la couleur mémorisée %1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>velmora::PaletteFiles</name>
    <message>
        <source>Could not load stored colors from &quot;%1&quot;: %2.</source>
        <translation>Impossible de charger les couleurs mémorisées depuis «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Only the first %1 of the %2 colors in &quot;%3&quot; were loaded, as there are %1 slots.</source>
        <translation>Seules les %1 premières des %2 couleurs de «&#xa0;%3&#xa0;» ont été chargées, car il y a %1 cases.</translation>
    </message>
    <message>
        <source>The colors were saved in &quot;%1&quot;, but not their names: %2 files hold none.</source>
        <translation>Les couleurs ont été enregistrées dans «&#xa0;%1&#xa0;», mais pas leurs noms&#xa0;: les fichiers du type %2 n’en contiennent pas.</translation>
    </message>
</context>
<context>
    <name>velmora::SwatchTooltip</name>
    <message>
        <source>pass</source>
        <translation>réussi</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>échoué</translation>
    </message>
    <message>
        <source>Contrast with the background color %1: %2:1</source>
        <translation>Contraste avec la couleur de fond %1&#xa0;: %2:1</translation>
    </message>
    <message>
        <source>Normal text: AA %1, AAA %2</source>
        <translation>Texte normal&#xa0;: AA %1, AAA %2</translation>
    </message>
    <message>
        <source>Large text: AA %1, AAA %2</source>
        <translation>Grand texte&#xa0;: AA %1, AAA %2</translation>
    </message>
</context>
<context>
    <name>velmora::StoredColorsList</name>
    <message>
        <source>Stored colors</source>
        <translation>Couleurs mémorisées</translation>
    </message>
</context>
<context>
    <name>velmora::StoredColorsModel</name>
    <message>
        <source>%1. empty</source>
        <translation>%1. vide</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. %2  %3</source>
        <translation>%1. %2  %3</translation>
    </message>
</context>
<context>
    <name>velmora::ColorHistory</name>
    <message>
        <source>Recent color %1</source>
        <translation>Couleur récente %1</translation>
    </message>
    <message>
        <source>Recent colors</source>
        <translation>Couleurs récentes</translation>
    </message>
</context>
<context>
    <name>velmora::VisionChoice</name>
    <message>
        <source>Stored colors hard to tell apart under this simulation: %1.</source>
        <translation>Couleurs mémorisées difficiles à distinguer avec cette simulation&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No two stored colors look alike under this simulation.</source>
        <translation>Aucune paire de couleurs mémorisées ne se ressemble avec cette simulation.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 (simulating %2)</source>
        <translation>%1 (simulation&#xa0;: %2)</translation>
    </message>
    <message>
        <source>Simulating %1 at severity %2: colors shown are not the true colors; picks and copies still give the true ones.</source>
        <translation>Simulation de la %1 avec une sévérité de %2&#xa0;: les couleurs montrées ne sont pas les vraies couleurs&#xa0;; prélèvements et copies donnent toujours les vraies.</translation>
    </message>
    <message>
        <source>No color-vision simulation: colors are shown as they are.</source>
        <translation>Aucune simulation de la vision des couleurs&#xa0;: les couleurs sont montrées telles qu’elles sont.</translation>
    </message>
    <message>
        <source>S&amp;everity:</source>
        <translation>S&amp;évérité&#xa0;:</translation>
    </message>
    <message>
        <source>Severity of the simulated deficiency</source>
        <translation>Sévérité du trouble simulé</translation>
    </message>
    <message>
        <source>&amp;Achromatopsia (no color)</source>
        <translation>A&amp;chromatopsie (sans couleurs)</translation>
    </message>
    <message>
        <source>&amp;Tritanopia (no blue cones)</source>
        <translation>&amp;Tritanopie (sans cônes bleus)</translation>
    </message>
    <message>
        <source>&amp;Deuteranopia (no green cones)</source>
        <translation>&amp;Deutéranopie (sans cônes verts)</translation>
    </message>
    <message>
        <source>&amp;Protanopia (no red cones)</source>
        <translation>&amp;Protanopie (sans cônes rouges)</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucune</translation>
    </message>
    <message>
        <source>Simulate color &amp;vision</source>
        <translation>Simuler la &amp;vision des couleurs</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deutéranopie</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>velmora::HarmonySwatches</name>
    <message>
        <source>Store %1 Colors</source>
        <translation>Mémoriser les couleurs «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Copy the %1 colors as CSS variables</source>
        <translation>Copier les couleurs «&#xa0;%1&#xa0;» en variables CSS</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Store all %1 colors</source>
        <translation>Mémoriser toutes les couleurs «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Store all</source>
        <translation>Tout mémoriser</translation>
    </message>
    <message>
        <source>%1 color %2</source>
        <translation>%1, couleur %2</translation>
    </message>
    <message>
        <source>Angle of the analogous colors</source>
        <translation>Angle des couleurs analogues</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Tetradic</source>
        <translation>Tétrade</translation>
    </message>
    <message>
        <source>Split-complementary</source>
        <translation>Complémentaires adjacentes</translation>
    </message>
    <message>
        <source>Triadic</source>
        <translation>Triade</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>Analogues</translation>
    </message>
    <message>
        <source>Complementary</source>
        <translation>Complémentaires</translation>
    </message>
</context>
<context>
    <name>velmora::HueChromaPlane</name>
    <message>
        <source>Left and Right turn the hue, Up and Down change the chroma, Page Up and Page Down the lightness</source>
        <translation>Gauche et Droite tournent la teinte, Haut et Bas changent le chroma, Page précédente et Page suivante la luminosité</translation>
    </message>
    <message>
        <source>Hue and chroma plane: hue %1 degrees, chroma %2, lightness %3</source>
        <translation>Plan teinte et chroma&#xa0;: teinte %1 degrés, chroma %2, luminosité %3</translation>
    </message>
</context>
</TS>
