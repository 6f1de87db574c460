<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>main</name>
    <message>
        <source>Velmora: Give at most one picture (see --help).</source>
        <translation>Velmora: Geben Sie höchstens ein Bild an (siehe --help).</translation>
    </message>
    <message>
        <source>Velmora needs a display to show its window on, and neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Velmora braucht einen Bildschirm, um sein Fenster zu zeigen, und weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</translation>
    </message>
</context>
<context>
    <name>velmora::ColorBox</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>velmora::ColorEditor</name>
    <message>
        <source>Hue and Chroma</source>
        <translation>Farbton und Buntheit</translation>
    </message>
    <message>
        <source>Recent Color Click</source>
        <translation>Klick auf zuletzt gewählte Farbe</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>Aktuelle Farbe</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Slider</source>
        <translation>Schieberegler</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Farbaufnahme</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Ablegen</translation>
    </message>
    <message>
        <source>Stored Color Click</source>
        <translation>Klick auf gespeicherte Farbe</translation>
    </message>
    <message>
        <source>Screen Pick</source>
        <translation>Farbe vom Bildschirm</translation>
    </message>
    <message>
        <source>Color Details</source>
        <translation>Farbdetails</translation>
    </message>
</context>
<context>
    <name>velmora::ColorFieldInput</name>
    <message>
        <source>“%1” is fully transparent, and Velmora has no transparency: the color stays as it was.</source>
        <translation>„%1“ ist völlig durchsichtig, und Velmora kennt keine Transparenz: Die Farbe bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>Velmora has no transparency: the alpha of %1% was dropped.</source>
        <translation>Velmora kennt keine Transparenz: Der Alphawert von %1&#xa0;% wurde verworfen.</translation>
    </message>
    <message>
        <source>There is no text to read a color from.</source>
        <translation>Es gibt keinen Text, aus dem sich eine Farbe lesen ließe.</translation>
    </message>
    <message>
        <source>Could not read “%1” as a color.</source>
        <translation>„%1“ ließ sich nicht als Farbe lesen.</translation>
    </message>
</context>
<context>
    <name>velmora::CommandLine</name>
    <message>
        <source>Pick a color from the screen without the window, and print it.</source>
        <translation>Eine Farbe ohne das Fenster vom Bildschirm aufnehmen und ausgeben.</translation>
    </message>
    <message>
        <source>The form --pick prints the color in: %1 (hex unless given).</source>
        <translation>Die Form, in der --pick die Farbe ausgibt: %1 (ohne Angabe hex).</translation>
    </message>
    <message>
        <source>With --pick: also put the color on the clipboard, and stay until another program takes the clipboard over.</source>
        <translation>Mit --pick: die Farbe auch in die Zwischenablage legen und bleiben, bis ein anderes Programm die Zwischenablage übernimmt.</translation>
    </message>
    <message>
        <source>Print each color text given, or each line of standard input (-), in another form.</source>
        <translation>Jeden angegebenen Farbtext oder jede Zeile der Standardeingabe (-) in einer anderen Form ausgeben.</translation>
    </message>
    <message>
        <source>The form --convert prints the colors in: %1 (hex unless given).</source>
        <translation>Die Form, in der --convert die Farben ausgibt: %1 (ohne Angabe hex).</translation>
    </message>
    <message>
        <source>Print the WCAG 2 contrast ratio of two colors and its AA and AAA verdicts.</source>
        <translation>Das WCAG-2-Kontrastverhältnis zweier Farben und seine AA- und AAA-Urteile ausgeben.</translation>
    </message>
    <message>
        <source>A small color tool: set a color by numbers, hex digits or sliders, store colors and pick them from pictures. Without the window:
  velmora --pick [--format FORMAT] [--copy]
  velmora --convert [--to FORMAT] [TEXT...]
  velmora --contrast COLOR COLOR
  velmora --palette IN OUT</source>
        <translation>Ein kleines Farbwerkzeug: Farben über Zahlen, Hexadezimalziffern oder Schieberegler einstellen, Farben speichern und aus Bildern aufnehmen. Ohne das Fenster:
  velmora --pick [--format FORMAT] [--copy]
  velmora --convert [--to FORMAT] [TEXT...]
  velmora --contrast COLOR COLOR
  velmora --palette IN OUT</translation>
    </message>
    <message>
        <source>A picture to show in the image selector.</source>
        <translation>Ein Bild, das die Bildauswahl zeigen soll.</translation>
    </message>
    <message>
        <source>Give one of --pick, --convert, --contrast and --palette.</source>
        <translation>Geben Sie nur eine der Optionen --pick, --convert, --contrast und --palette an.</translation>
    </message>
    <message>
        <source>--format and --copy go with --pick.</source>
        <translation>--format und --copy gehören zu --pick.</translation>
    </message>
    <message>
        <source>--to goes with --convert.</source>
        <translation>--to gehört zu --convert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no form Velmora writes: give one of %2.</source>
        <translation>„%1“ ist keine Form, die Velmora schreibt: Geben Sie eine von %2 an.</translation>
    </message>
    <message>
        <source>--pick takes no arguments.</source>
        <translation>--pick nimmt keine Argumente.</translation>
    </message>
    <message>
        <source>--contrast takes two colors.</source>
        <translation>--contrast nimmt zwei Farben.</translation>
    </message>
    <message>
        <source>--palette takes two file names, IN and OUT.</source>
        <translation>--palette nimmt zwei Dateinamen, IN und OUT.</translation>
    </message>
    <message>
        <source>Velmora needs a display to pick a color from, and neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Velmora braucht einen Bildschirm, um eine Farbe davon aufzunehmen, und weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</translation>
    </message>
    <message>
        <source>Velmora cannot reach the display &quot;%1&quot; to pick a color from.</source>
        <translation>Velmora erreicht den Bildschirm „%1“ nicht, um eine Farbe davon aufzunehmen.</translation>
    </message>
    <message>
        <source>Could not write to standard output.</source>
        <translation>Die Standardausgabe konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no color text that Velmora reads.</source>
        <translation>„%1“ ist kein Farbtext, den Velmora liest.</translation>
    </message>
    <message>
        <source>Line %1 of the standard input, &quot;%2&quot;, is no color text that Velmora reads.</source>
        <translation>Zeile %1 der Standardeingabe, „%2“, ist kein Farbtext, den Velmora liest.</translation>
    </message>
    <message>
        <source>Could not read the palette &quot;%1&quot;: %2.</source>
        <translation>Die Palette „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Write the palette file IN as OUT, each in the format its extension names, a GIMP palette where it names none.</source>
        <translation>Die Palettendatei IN als OUT schreiben, jede im Format, das ihre Endung nennt, als GIMP-Palette, wo sie keines nennt.</translation>
    </message>
</context>
<context>
    <name>velmora::DetailsPanel</name>
    <message>
        <source>As %1 sees it: %2:1</source>
        <translation>Mit %1 gesehen: %2:1</translation>
    </message>
    <message>
        <source>Color details</source>
        <translation>Farbdetails</translation>
    </message>
    <message>
        <source>Color name</source>
        <translation>Farbname</translation>
    </message>
    <message>
        <source>Edit as</source>
        <translation>Bearbeiten als</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>HSV hue</source>
        <translation>HSV-Farbton</translation>
    </message>
    <message>
        <source>HSV saturation</source>
        <translation>HSV-Sättigung</translation>
    </message>
    <message>
        <source>HSV value</source>
        <translation>HSV-Hellwert</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>HSL</translation>
    </message>
    <message>
        <source>HSL hue</source>
        <translation>HSL-Farbton</translation>
    </message>
    <message>
        <source>HSL saturation</source>
        <translation>HSL-Sättigung</translation>
    </message>
    <message>
        <source>HSL lightness</source>
        <translation>HSL-Helligkeit</translation>
    </message>
    <message>
        <source>OKLCH</source>
        <translation>OKLCH</translation>
    </message>
    <message>
        <source>OKLCH lightness</source>
        <translation>OKLCH-Helligkeit</translation>
    </message>
    <message>
        <source>OKLCH chroma</source>
        <translation>OKLCH-Buntheit</translation>
    </message>
    <message>
        <source>OKLCH hue</source>
        <translation>OKLCH-Farbton</translation>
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
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>%1 kopieren</translation>
    </message>
    <message>
        <source>Contrast with the background color</source>
        <translation>Kontrast zur Hintergrundfarbe</translation>
    </message>
    <message>
        <source>The current color on the background color</source>
        <translation>Die aktuelle Farbe auf der Hintergrundfarbe</translation>
    </message>
    <message>
        <source>The background color on the current color</source>
        <translation>Die Hintergrundfarbe auf der aktuellen Farbe</translation>
    </message>
    <message>
        <source>The quick brown fox jumps over the lazy dog</source>
        <translation>Franz jagt im komplett verwahrlosten Taxi quer durch Bayern</translation>
    </message>
    <message>
        <source>Nearest color that reaches %1:1:</source>
        <translation>Nächste Farbe mit %1:1:</translation>
    </message>
    <message>
        <source>Nearest color that reaches %1:1</source>
        <translation>Nächste Farbe mit %1:1</translation>
    </message>
    <message>
        <source>Tints and shades</source>
        <translation>Aufhellungen und Abdunklungen</translation>
    </message>
    <message>
        <source>&amp;Steps each way:</source>
        <translation>&amp;Stufen je Richtung:</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;variables</source>
        <translation>Als CSS-&amp;Variablen kopieren</translation>
    </message>
    <message>
        <source>Tint %1</source>
        <translation>Aufhellung %1</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>Aktuelle Farbe</translation>
    </message>
    <message>
        <source>Shade %1</source>
        <translation>Abdunklung %1</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>nahe %1</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>nicht bestanden</translation>
    </message>
    <message>
        <source>Contrast ratio: %1:1</source>
        <translation>Kontrastverhältnis: %1:1</translation>
    </message>
    <message>
        <source>Normal text: AA %1, AAA %2</source>
        <translation>Normaler Text: AA %1, AAA %2</translation>
    </message>
    <message>
        <source>Large text: AA %1, AAA %2</source>
        <translation>Großer Text: AA %1, AAA %2</translation>
    </message>
    <message>
        <source>the current color does</source>
        <translation>die aktuelle Farbe erreicht es</translation>
    </message>
    <message>
        <source>no color does on this background</source>
        <translation>keine Farbe erreicht es auf diesem Hintergrund</translation>
    </message>
</context>
<context>
    <name>velmora::ImageSelector</name>
    <message>
        <source>First spectrum color</source>
        <translation>Erste Verlaufsfarbe</translation>
    </message>
    <message>
        <source>Second spectrum color</source>
        <translation>Zweite Verlaufsfarbe</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Loading the picture...</source>
        <translation>Das Bild wird geladen...</translation>
    </message>
</context>
<context>
    <name>velmora::KeptSettings</name>
    <message>
        <source>Velmora could not read its saved settings (%1) nor move %2 aside (%3), so they start afresh and are not saved until it is started again.</source>
        <translation>Velmora konnte seine gespeicherten Einstellungen nicht lesen (%1) und %2 auch nicht beiseitelegen (%3); sie beginnen daher von vorn und werden nicht gesichert, bis es neu gestartet wird.</translation>
    </message>
    <message>
        <source>Velmora could not read its saved settings (%1), so the background color, the &quot;#&quot; mark and the other options start afresh; the saved file was kept as %2.</source>
        <translation>Velmora konnte seine gespeicherten Einstellungen nicht lesen (%1), daher beginnen Hintergrundfarbe, „#“-Häkchen und die übrigen Optionen von vorn; die gespeicherte Datei wurde als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The background color, the &quot;#&quot; mark and the other options stay as they are in the window but are not kept for the next start, since %1 cannot be saved in the folder %2 (%3).</source>
        <translation>Hintergrundfarbe, „#“-Häkchen und die übrigen Optionen bleiben im Fenster, wie sie sind, werden aber nicht für den nächsten Start aufbewahrt, da %1 nicht im Ordner %2 gesichert werden kann (%3).</translation>
    </message>
    <message>
        <source>The background color, the &quot;#&quot; mark and the other options stay as they are in the window but are not kept for the next start, since the folder %1 cannot be read and written (%2).</source>
        <translation>Hintergrundfarbe, „#“-Häkchen und die übrigen Optionen bleiben im Fenster, wie sie sind, werden aber nicht für den nächsten Start aufbewahrt, da der Ordner %1 nicht gelesen und beschrieben werden kann (%2).</translation>
    </message>
    <message>
        <source>line %1 is not key=value</source>
        <translation>Zeile %1 ist nicht Schlüssel=Wert</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 in %2</translation>
    </message>
</context>
<context>
    <name>velmora::Layout</name>
    <message>
        <source>RGB values</source>
        <translation>RGB-Werte</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rot:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Grün:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Blau:</translation>
    </message>
    <message>
        <source>Hexadecimal value</source>
        <translation>Hexadezimalwert</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Gewählte Farbe</translation>
    </message>
    <message>
        <source>Store current color</source>
        <translation>Aktuelle Farbe speichern</translation>
    </message>
    <message>
        <source>Stored Colors</source>
        <translation>Gespeicherte Farben</translation>
    </message>
    <message>
        <source>Image selector</source>
        <translation>Bildauswahl</translation>
    </message>
    <message>
        <source>Image selector options</source>
        <translation>Optionen der Bildauswahl</translation>
    </message>
    <message>
        <source>Show RGB spectrum</source>
        <translation>RGB-Spektrum</translation>
    </message>
    <message>
        <source>Show 256 color palette</source>
        <translation>Palette mit 256 Farben</translation>
    </message>
    <message>
        <source>Show 2 colors spectrum:</source>
        <translation>Verlauf aus 2 Farben:</translation>
    </message>
    <message>
        <source>Black &amp;&amp; White</source>
        <translation>Schwarz &amp;&amp; Weiß</translation>
    </message>
    <message>
        <source>Show image from clipboard</source>
        <translation>Bild aus Zwischenablage</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Load image:</source>
        <translation>Bild laden:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Show the above image&apos;s colors as a 256 color palette</source>
        <translation>Farben des Bildes oben als Palette mit 256 Farben</translation>
    </message>
    <message>
        <source>Show the above image as a palette</source>
        <translation>Bild oben als Palette</translation>
    </message>
    <message>
        <source>Cell size:</source>
        <translation>Zellgröße:</translation>
    </message>
</context>
<context>
    <name>velmora::MainWindow</name>
    <message>
        <source>Hue and chroma</source>
        <translation>Farbton und Buntheit</translation>
    </message>
    <message>
        <source>Harmonies</source>
        <translation>Harmonien</translation>
    </message>
    <message>
        <source>Color vision</source>
        <translation>Farbsehen</translation>
    </message>
    <message>
        <source>Recent colors</source>
        <translation>Zuletzt gewählte Farben</translation>
    </message>
    <message>
        <source>Clear recent c&amp;olors</source>
        <translation>&amp;Zuletzt gewählte Farben leeren</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Load Stored Colors...</source>
        <translation>Gespeicherte Farben &amp;laden...</translation>
    </message>
    <message>
        <source>&amp;Save stored colors to file...</source>
        <translation>Gespeicherte Farben in Datei &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Copy Image Selector picture</source>
        <translation>Bild der Bildauswahl &amp;kopieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Set current as &amp;background color</source>
        <translation>Aktuelle Farbe als Hinter&amp;grundfarbe festlegen</translation>
    </message>
    <message>
        <source>Get &amp;average</source>
        <translation>&amp;Mittelwert bilden</translation>
    </message>
    <message>
        <source>Copy &amp;hexadecimal value to clipboard</source>
        <translation>&amp;Hexadezimalwert in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;RGB values to clipboard as (R,G,B)</source>
        <translation>&amp;RGB-Werte als (R,G,B) in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy as &amp;CSS rgb(R, G, B) to clipboard</source>
        <translation>Als &amp;CSS rgb(R, G, B) in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy as CSS h&amp;sl(H, S%, L%) to clipboard</source>
        <translation>Als CSS h&amp;sl(H, S%, L%) in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy as CSS o&amp;klch() to clipboard</source>
        <translation>Als CSS o&amp;klch() in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Include # when copying the hexadecimal value</source>
        <translation># beim Kopieren des Hexadezimalwerts &amp;einschließen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Hexadecimal value</source>
        <translation>Hexadezimalwert</translation>
    </message>
    <message>
        <source>Red slider</source>
        <translation>Schieberegler Rot</translation>
    </message>
    <message>
        <source>Green slider</source>
        <translation>Schieberegler Grün</translation>
    </message>
    <message>
        <source>Blue slider</source>
        <translation>Schieberegler Blau</translation>
    </message>
    <message>
        <source>Red gradient</source>
        <translation>Verlauf Rot</translation>
    </message>
    <message>
        <source>Green gradient</source>
        <translation>Verlauf Grün</translation>
    </message>
    <message>
        <source>Blue gradient</source>
        <translation>Verlauf Blau</translation>
    </message>
    <message>
        <source>Image selector picture</source>
        <translation>Bild der Bildauswahl</translation>
    </message>
    <message>
        <source>Image file path</source>
        <translation>Pfad der Bilddatei</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Zellgröße</translation>
    </message>
    <message>
        <source>Widen the window</source>
        <translation>Fenster verbreitern</translation>
    </message>
    <message>
        <source>Narrow the window</source>
        <translation>Fenster verschmälern</translation>
    </message>
    <message>
        <source>The current color with red running from 0 to 255</source>
        <translation>Die aktuelle Farbe mit Rot von 0 bis 255</translation>
    </message>
    <message>
        <source>The current color with green running from 0 to 255</source>
        <translation>Die aktuelle Farbe mit Grün von 0 bis 255</translation>
    </message>
    <message>
        <source>The current color with blue running from 0 to 255</source>
        <translation>Die aktuelle Farbe mit Blau von 0 bis 255</translation>
    </message>
    <message>
        <source>The ramp, picture or mosaic chosen in the image selector options; a mouse button pressed over it makes the color under the pointer current</source>
        <translation>Der Verlauf, das Bild oder das Mosaik, das in den Optionen der Bildauswahl gewählt ist; eine darüber gedrückte Maustaste macht die Farbe unter dem Zeiger zur aktuellen Farbe</translation>
    </message>
    <message>
        <source>Shows the image selector</source>
        <translation>Zeigt die Bildauswahl</translation>
    </message>
    <message>
        <source>Hides the image selector</source>
        <translation>Blendet die Bildauswahl aus</translation>
    </message>
    <message>
        <source>Save stored colors</source>
        <translation>Gespeicherte Farben speichern</translation>
    </message>
    <message>
        <source>stored colors.gpl</source>
        <translation>gespeicherte Farben.gpl</translation>
    </message>
    <message>
        <source>Load stored colors</source>
        <translation>Gespeicherte Farben laden</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Über Velmora</translation>
    </message>
    <message>
        <source>&lt;b&gt;Velmora&lt;/b&gt; %1&lt;br&gt;A small color tool: set a color by numbers, hex digits or sliders, store colors and pick them from pictures.</source>
        <translation>&lt;b&gt;Velmora&lt;/b&gt; %1&lt;br&gt;Ein kleines Farbwerkzeug: Farben über Zahlen, Hexadezimalziffern oder Schieberegler einstellen, Farben speichern und aus Bildern aufnehmen.</translation>
    </message>
    <message>
        <source>&amp;Pick a color from the screen</source>
        <translation>Farbe vom &amp;Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Show a &amp;loupe over the picture</source>
        <translation>&amp;Lupe über dem Bild zeigen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Color &amp;details</source>
        <translation>Farb&amp;details</translation>
    </message>
    <message>
        <source>All palettes (%1)</source>
        <translation>Alle Paletten (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Paste colors into stored colors</source>
        <translation>Farben als gespeicherte Farben &amp;einfügen</translation>
    </message>
    <message>
        <source>Store the picture&apos;s &amp;main colors...</source>
        <translation>&amp;Hauptfarben des Bildes speichern...</translation>
    </message>
    <message>
        <source>Store the Picture&apos;s Main Colors</source>
        <translation>Hauptfarben des Bildes speichern</translation>
    </message>
    <message>
        <source>How many main colors to store, from the next slot on:</source>
        <translation>Wie viele Hauptfarben ab dem nächsten Platz speichern:</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>nahe %1</translation>
    </message>
    <message>
        <source>Store Main Colors</source>
        <translation>Hauptfarben speichern</translation>
    </message>
    <message>
        <source>Stored colors</source>
        <translation>Gespeicherte Farben</translation>
    </message>
</context>
<context>
    <name>velmora::Messages</name>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>die Datei ist größer als %1 MB</translation>
    </message>
    <message>
        <source>it would be larger than %1 MB</source>
        <translation>sie wäre größer als %1 MB</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot; in the folder &quot;%2&quot;: %3.</source>
        <translation>„%1“ konnte nicht im Ordner „%2“ gesichert werden: %3.</translation>
    </message>
    <message>
        <source>is not &quot;GIMP Palette&quot;, so this is not a GIMP palette</source>
        <translation>ist nicht „GIMP Palette“, also ist dies keine GIMP-Palette</translation>
    </message>
    <message>
        <source>gives no column count from 0 to 256</source>
        <translation>gibt keine Spaltenzahl von 0 bis 256 an</translation>
    </message>
    <message>
        <source>does not begin with three whole numbers for red, green and blue</source>
        <translation>beginnt nicht mit drei ganzen Zahlen für Rot, Grün und Blau</translation>
    </message>
    <message>
        <source>has a channel outside 0 to 255</source>
        <translation>hat einen Kanal außerhalb von 0 bis 255</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot;</source>
        <translation>Das Bild „%1“</translation>
    </message>
    <message>
        <source>The picture on the clipboard</source>
        <translation>Das Bild in der Zwischenablage</translation>
    </message>
    <message>
        <source>The dropped picture</source>
        <translation>Das abgelegte Bild</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>Das Bild</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2.</source>
        <translation>%1 konnte nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>Die Zwischenablage enthält kein Bild.</translation>
    </message>
    <message>
        <source>What was dropped holds no picture.</source>
        <translation>Was abgelegt wurde, enthält kein Bild.</translation>
    </message>
    <message>
        <source>%1 is too large (%2 x %3 pixels).</source>
        <translation>%1 ist zu groß (%2 × %3 Pixel).</translation>
    </message>
    <message>
        <source>its data ends early</source>
        <translation>seine Daten enden vorzeitig</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Nicht unterstütztes Bildformat</translation>
    </message>
    <message>
        <source>Choose a cell size for the mosaic first.</source>
        <translation>Wählen Sie zuerst eine Zellgröße für das Mosaik.</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>es enthält kein Bild</translation>
    </message>
    <message>
        <source>its data cannot be unpacked</source>
        <translation>seine Daten lassen sich nicht entpacken</translation>
    </message>
    <message>
        <source>it unpacks to more than %1 MB</source>
        <translation>entpackt ist es größer als %1 MB</translation>
    </message>
    <message>
        <source>it holds more than %L1 elements</source>
        <translation>es enthält mehr als %L1 Elemente</translation>
    </message>
    <message>
        <source>it holds more than %L1 characters of text</source>
        <translation>es enthält mehr als %L1 Zeichen Text</translation>
    </message>
    <message>
        <source>its data is damaged</source>
        <translation>seine Daten sind beschädigt</translation>
    </message>
    <message>
        <source>it holds more than %1 scans, which no JPEG encoder writes</source>
        <translation>es enthält mehr als %1 Scans, was kein JPEG-Encoder schreibt</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>GIMP-Palette</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>Adobe Color swatches</source>
        <translation>Adobe-Color-Farbfelder</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>CSS-Variablen</translation>
    </message>
    <message>
        <source>Design tokens</source>
        <translation>Design-Tokens</translation>
    </message>
    <message>
        <source>Hex list</source>
        <translation>Hex-Liste</translation>
    </message>
    <message>
        <source>LibreOffice palette</source>
        <translation>LibreOffice-Palette</translation>
    </message>
    <message>
        <source>Paint.NET palette</source>
        <translation>Paint.NET-Palette</translation>
    </message>
    <message>
        <source>is not a color in hex digits</source>
        <translation>ist keine Farbe in Hexadezimalziffern</translation>
    </message>
    <message>
        <source>is cut short: the file ends before it does</source>
        <translation>ist abgeschnitten: Die Datei endet vor ihm</translation>
    </message>
    <message>
        <source>gives a length that does not fit the file</source>
        <translation>gibt eine Länge an, die nicht zur Datei passt</translation>
    </message>
    <message>
        <source>is in a color model this format does not have</source>
        <translation>steht in einem Farbmodell, das dieses Format nicht kennt</translation>
    </message>
    <message>
        <source>holds no color Velmora can read</source>
        <translation>enthält keine Farbe, die Velmora lesen kann</translation>
    </message>
    <message>
        <source>is not well-formed</source>
        <translation>ist nicht wohlgeformt</translation>
    </message>
    <message>
        <source>it holds no color</source>
        <translation>sie enthält keine Farbe</translation>
    </message>
    <message>
        <source>it is not a file of the kind &quot;%1&quot;</source>
        <translation>sie ist keine Datei der Art „%1“</translation>
    </message>
    <message>
        <source>its header %1</source>
        <translation>ihr Kopf %1</translation>
    </message>
    <message>
        <source>line %1 %2</source>
        <translation>Zeile %1 %2</translation>
    </message>
    <message>
        <source>entry %1 %2</source>
        <translation>Eintrag %1 %2</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker did not answer for two minutes, so the pick was cancelled.</source>
        <translation>Die Farbauswahl des Desktops hat zwei Minuten lang nicht geantwortet; die Aufnahme wurde abgebrochen.</translation>
    </message>
    <message>
        <source>This desktop does not let Velmora read colors from the screen.</source>
        <translation>Dieser Desktop lässt Velmora keine Farben vom Bildschirm lesen.</translation>
    </message>
    <message>
        <source>The desktop could not pick a color from the screen.</source>
        <translation>Der Desktop konnte keine Farbe vom Bildschirm aufnehmen.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker gave an answer without a color, so nothing was changed.</source>
        <translation>Die Farbauswahl des Desktops hat ohne Farbe geantwortet; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker gave a color outside the range 0 to 1, so nothing was changed.</source>
        <translation>Die Farbauswahl des Desktops hat eine Farbe außerhalb des Bereichs 0 bis 1 geliefert; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker stopped before it answered, so the pick was cancelled.</source>
        <translation>Die Farbauswahl des Desktops wurde beendet, bevor sie geantwortet hat; die Aufnahme wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker answered with the error %1, so nothing was changed.</source>
        <translation>Die Farbauswahl des Desktops hat mit dem Fehler %1 geantwortet; es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>velmora::SavedColors</name>
    <message>
        <source>Velmora could not read its saved stored colors (%1) nor move %2 aside (%3), so it starts with white slots and saves nothing until it is started again.</source>
        <translation>Velmora konnte seine gespeicherten Farben nicht lesen (%1) und %2 auch nicht beiseitelegen (%3); es beginnt daher mit weißen Feldern und speichert nichts, bis es neu gestartet wird.</translation>
    </message>
    <message>
        <source>Velmora could not read its saved stored colors (%1), so it starts with white slots; the saved file was kept as %2.</source>
        <translation>Velmora konnte seine gespeicherten Farben nicht lesen (%1) und beginnt daher mit weißen Feldern; die gespeicherte Datei wurde als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The stored colors stay as they are in the window but are not kept for the next start, since %1 cannot be saved in the folder %2 (%3).</source>
        <translation>Die gespeicherten Farben bleiben im Fenster, wie sie sind, werden aber nicht für den nächsten Start aufbewahrt, da %1 nicht im Ordner %2 gesichert werden kann (%3).</translation>
    </message>
    <message>
        <source>The stored colors stay as they are in the window but are not kept for the next start, since the folder %1 cannot be read and written (%2).</source>
        <translation>Die gespeicherten Farben bleiben im Fenster, wie sie sind, werden aber nicht für den nächsten Start aufbewahrt, da der Ordner %1 nicht gelesen und beschrieben werden kann (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>line %1 of %2 %3</source>
        <translation>Zeile %1 in %2 %3</translation>
    </message>
    <message>
        <source>%1 does not hold %2 colors but %3</source>
        <translation>%1 enthält nicht %2 Farben, sondern %3</translation>
    </message>
    <message>
        <source>its stored slots line is wrong</source>
        <translation>ihre Zeile der gespeicherten Felder ist falsch</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the setting %1 is wrong</source>
        <translation>die Einstellung %1 ist falsch</translation>
    </message>
</context>
<context>
    <name>velmora::StoredColors</name>
    <message>
        <source>Stored color %1</source>
        <translation>Gespeicherte Farbe %1</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Store Current Color</source>
        <translation>Aktuelle Farbe speichern</translation>
    </message>
    <message>
        <source>Get Average</source>
        <translation>Mittelwert bilden</translation>
    </message>
    <message>
        <source>Set Background Color</source>
        <translation>Hintergrundfarbe festlegen</translation>
    </message>
    <message>
        <source>Drop on Stored Color</source>
        <translation>Auf gespeicherte Farbe ablegen</translation>
    </message>
    <message>
        <source>Load Stored Colors</source>
        <translation>Gespeicherte Farben laden</translation>
    </message>
    <message>
        <source>Rename Stored Color</source>
        <translation>Gespeicherte Farbe umbenennen</translation>
    </message>
    <message>
        <source>Store Color Here</source>
        <translation>Farbe hier speichern</translation>
    </message>
    <message>
        <source>Clear Stored Color</source>
        <translation>Gespeicherte Farbe leeren</translation>
    </message>
    <message>
        <source>Move Stored Color</source>
        <translation>Gespeicherte Farbe verschieben</translation>
    </message>
    <message>
        <source>The clipboard holds no color to store.</source>
        <translation>Die Zwischenablage enthält keine Farbe zum Speichern.</translation>
    </message>
    <message>
        <source>Paste Colors into Stored Colors</source>
        <translation>Farben als gespeicherte Farben einfügen</translation>
    </message>
    <message>
        <source>%1 colors stored from the clipboard; %2 more were left out, as there are %3 slots.</source>
        <translation>%1 Farben aus der Zwischenablage gespeichert; %2 weitere wurden ausgelassen, da es %3 Plätze gibt.</translation>
    </message>
    <message>
        <source>Colors stored from the clipboard: %1.</source>
        <translation>Aus der Zwischenablage gespeicherte Farben: %1.</translation>
    </message>
</context>
<context>
    <name>velmora::SlotMenu</name>
    <message>
        <source>&amp;Copy as #RRGGBB</source>
        <translation>Als #RRGGBB &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy as &amp;rgb()</source>
        <translation>Als &amp;rgb() kopieren</translation>
    </message>
    <message>
        <source>Copy as h&amp;sl()</source>
        <translation>Als h&amp;sl() kopieren</translation>
    </message>
    <message>
        <source>Set as &amp;background color</source>
        <translation>Als &amp;Hintergrundfarbe festlegen</translation>
    </message>
    <message>
        <source>S&amp;tore current color here</source>
        <translation>Aktuelle Farbe hier spei&amp;chern</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Move to the &amp;previous slot</source>
        <translation>In den &amp;vorigen Platz verschieben</translation>
    </message>
    <message>
        <source>Move to the ne&amp;xt slot</source>
        <translation>In den &amp;nächsten Platz verschieben</translation>
    </message>
    <message>
        <source>Rename Stored Color</source>
        <translation>Gespeicherte Farbe umbenennen</translation>
    </message>
    <message>
        <source>Name of stored color %1:</source>
        <translation>Name der gespeicherten Farbe %1:</translation>
    </message>
</context>
<context>
    <name>velmora::PaletteFiles</name>
    <message>
        <source>Could not load stored colors from &quot;%1&quot;: %2.</source>
        <translation>Die gespeicherten Farben konnten nicht aus „%1“ geladen werden: %2.</translation>
    </message>
    <message>
        <source>Only the first %1 of the %2 colors in &quot;%3&quot; were loaded, as there are %1 slots.</source>
        <translation>Nur die ersten %1 der %2 Farben in „%3“ wurden geladen, da es %1 Felder gibt.</translation>
    </message>
    <message>
        <source>The colors were saved in &quot;%1&quot;, but not their names: %2 files hold none.</source>
        <translation>Die Farben wurden in „%1“ gespeichert, aber nicht ihre Namen: Dateien der Art %2 enthalten keine.</translation>
    </message>
</context>
<context>
    <name>velmora::SwatchTooltip</name>
    <message>
        <source>pass</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>nicht bestanden</translation>
    </message>
    <message>
        <source>Contrast with the background color %1: %2:1</source>
        <translation>Kontrast zur Hintergrundfarbe %1: %2:1</translation>
    </message>
    <message>
        <source>Normal text: AA %1, AAA %2</source>
        <translation>Normaler Text: AA %1, AAA %2</translation>
    </message>
    <message>
        <source>Large text: AA %1, AAA %2</source>
        <translation>Großer Text: AA %1, AAA %2</translation>
    </message>
</context>
<context>
    <name>velmora::StoredColorsList</name>
    <message>
        <source>Stored colors</source>
        <translation>Gespeicherte Farben</translation>
    </message>
</context>
<context>
    <name>velmora::StoredColorsModel</name>
    <message>
        <source>%1. empty</source>
        <translation>%1. leer</translation>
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
        <translation>Zuletzt gewählte Farbe %1</translation>
    </message>
    <message>
        <source>Recent colors</source>
        <translation>Zuletzt gewählte Farben</translation>
    </message>
</context>
<context>
    <name>velmora::VisionChoice</name>
    <message>
        <source>Stored colors hard to tell apart under this simulation: %1.</source>
        <translation>Unter dieser Simulation schwer zu unterscheidende gespeicherte Farben: %1.</translation>
    </message>
    <message>
        <source>No two stored colors look alike under this simulation.</source>
        <translation>Unter dieser Simulation sehen keine zwei gespeicherten Farben gleich aus.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 (simulating %2)</source>
        <translation>%1 (simuliert %2)</translation>
    </message>
    <message>
        <source>Simulating %1 at severity %2: colors shown are not the true colors; picks and copies still give the true ones.</source>
        <translation>Simuliert wird %1 mit Stärke %2: Die gezeigten Farben sind nicht die wahren Farben; Aufnehmen und Kopieren liefern weiterhin die wahren.</translation>
    </message>
    <message>
        <source>No color-vision simulation: colors are shown as they are.</source>
        <translation>Keine Simulation des Farbsehens: Die Farben werden gezeigt, wie sie sind.</translation>
    </message>
    <message>
        <source>S&amp;everity:</source>
        <translation>S&amp;tärke:</translation>
    </message>
    <message>
        <source>Severity of the simulated deficiency</source>
        <translation>Stärke der simulierten Farbsehschwäche</translation>
    </message>
    <message>
        <source>&amp;Achromatopsia (no color)</source>
        <translation>&amp;Achromatopsie (keine Farben)</translation>
    </message>
    <message>
        <source>&amp;Tritanopia (no blue cones)</source>
        <translation>&amp;Tritanopie (keine Blauzapfen)</translation>
    </message>
    <message>
        <source>&amp;Deuteranopia (no green cones)</source>
        <translation>&amp;Deuteranopie (keine Grünzapfen)</translation>
    </message>
    <message>
        <source>&amp;Protanopia (no red cones)</source>
        <translation>&amp;Protanopie (keine Rotzapfen)</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>Simulate color &amp;vision</source>
        <translation>Farbsehschwäche sim&amp;ulieren</translation>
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
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>velmora::HarmonySwatches</name>
    <message>
        <source>Store %1 Colors</source>
        <translation>Farben „%1“ speichern</translation>
    </message>
    <message>
        <source>Copy the %1 colors as CSS variables</source>
        <translation>Die Farben „%1“ als CSS-Variablen kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Store all %1 colors</source>
        <translation>Alle Farben „%1“ speichern</translation>
    </message>
    <message>
        <source>Store all</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>%1 color %2</source>
        <translation>%1, Farbe %2</translation>
    </message>
    <message>
        <source>Angle of the analogous colors</source>
        <translation>Winkel der analogen Farben</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadratisch</translation>
    </message>
    <message>
        <source>Tetradic</source>
        <translation>Tetradisch</translation>
    </message>
    <message>
        <source>Split-complementary</source>
        <translation>Geteilt komplementär</translation>
    </message>
    <message>
        <source>Triadic</source>
        <translation>Triadisch</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Complementary</source>
        <translation>Komplementär</translation>
    </message>
</context>
<context>
    <name>velmora::HueChromaPlane</name>
    <message>
        <source>Left and Right turn the hue, Up and Down change the chroma, Page Up and Page Down the lightness</source>
        <translation>Links und Rechts drehen den Farbton, Auf und Ab ändern die Buntheit, Bild auf und Bild ab die Helligkeit</translation>
    </message>
    <message>
        <source>Hue and chroma plane: hue %1 degrees, chroma %2, lightness %3</source>
        <translation>Ebene aus Farbton und Buntheit: Farbton %1 Grad, Buntheit %2, Helligkeit %3</translation>
    </message>
</context>
</TS>
