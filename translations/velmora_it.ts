<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>main</name>
    <message>
        <source>Velmora: Give at most one picture (see --help).</source>
        <translation>Velmora: indica al massimo un&apos;immagine (vedi --help).</translation>
    </message>
    <message>
        <source>Velmora needs a display to show its window on, and neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Velmora ha bisogno di uno schermo su cui mostrare la sua finestra, e né DISPLAY né WAYLAND_DISPLAY sono impostati.</translation>
    </message>
</context>
<context>
    <name>velmora::ColorBox</name>
    <message>
        <source>empty</source>
        <translation>vuoto</translation>
    </message>
</context>
<context>
    <name>velmora::ColorEditor</name>
    <message>
        <source>Current color</source>
        <translation>Colore attuale</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Digitazione</translation>
    </message>
    <message>
        <source>Slider</source>
        <translation>Cursore</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Prelievo</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Rilascio</translation>
    </message>
    <message>
        <source>Stored Color Click</source>
        <translation>Clic su un colore memorizzato</translation>
    </message>
    <message>
        <source>Screen Pick</source>
        <translation>Prelievo dallo schermo</translation>
    </message>
    <message>
        <source>Color Details</source>
        <translation>Dettagli colore</translation>
    </message>
    <message>
        <source>Recent Color Click</source>
        <translation>Clic su un colore recente</translation>
    </message>
    <message>
        <source>Hue and Chroma</source>
        <translation>Tonalità e croma</translation>
    </message>
</context>
<context>
    <name>velmora::ColorFieldInput</name>
    <message>
        <source>“%1” is fully transparent, and Velmora has no transparency: the color stays as it was.</source>
        <translation>«%1» è completamente trasparente, e Velmora non gestisce la trasparenza: il colore resta com&apos;era.</translation>
    </message>
    <message>
        <source>Velmora has no transparency: the alpha of %1% was dropped.</source>
        <translation>Velmora non gestisce la trasparenza: l&apos;alfa del %1% è stato scartato.</translation>
    </message>
    <message>
        <source>There is no text to read a color from.</source>
        <translation>Non c&apos;è alcun testo da cui leggere un colore.</translation>
    </message>
    <message>
        <source>Could not read “%1” as a color.</source>
        <translation>Impossibile leggere «%1» come colore.</translation>
    </message>
</context>
<context>
    <name>velmora::ColorHistory</name>
    <message>
        <source>Recent colors</source>
        <translation>Colori recenti</translation>
    </message>
    <message>
        <source>Recent color %1</source>
        <translation>Colore recente %1</translation>
    </message>
</context>
<context>
    <name>velmora::CommandLine</name>
    <message>
        <source>Pick a color from the screen without the window, and print it.</source>
        <translation>Preleva un colore dallo schermo senza aprire la finestra e lo scrive sullo standard output.</translation>
    </message>
    <message>
        <source>The form --pick prints the color in: %1 (hex unless given).</source>
        <translation>Il formato in cui --pick scrive il colore: %1 (hex se non indicato).</translation>
    </message>
    <message>
        <source>With --pick: also put the color on the clipboard, and stay until another program takes the clipboard over.</source>
        <translation>Con --pick: mette anche il colore negli appunti e resta in esecuzione finché un altro programma non prende il controllo degli appunti.</translation>
    </message>
    <message>
        <source>Print each color text given, or each line of standard input (-), in another form.</source>
        <translation>Scrive in un altro formato ogni testo di colore indicato, o ogni riga dello standard input (-).</translation>
    </message>
    <message>
        <source>The form --convert prints the colors in: %1 (hex unless given).</source>
        <translation>Il formato in cui --convert scrive i colori: %1 (hex se non indicato).</translation>
    </message>
    <message>
        <source>Print the WCAG 2 contrast ratio of two colors and its AA and AAA verdicts.</source>
        <translation>Scrive il rapporto di contrasto WCAG 2 di due colori e se i livelli AA e AAA sono superati.</translation>
    </message>
    <message>
        <source>Write the palette file IN as OUT, each in the format its extension names, a GIMP palette where it names none.</source>
        <translation>Scrive il file di tavolozza IN come OUT, ciascuno nel formato indicato dalla sua estensione, o come tavolozza GIMP se l&apos;estensione non ne indica alcuno.</translation>
    </message>
    <message>
        <source>A small color tool: set a color by numbers, hex digits or sliders, store colors and pick them from pictures. Without the window:
  velmora --pick [--format FORMAT] [--copy]
  velmora --convert [--to FORMAT] [TEXT...]
  velmora --contrast COLOR COLOR
  velmora --palette IN OUT</source>
        <translation>Un piccolo strumento per i colori: imposta un colore con numeri, cifre esadecimali o cursori, memorizza colori e prelevali dalle immagini. Senza la finestra:
  velmora --pick [--format FORMAT] [--copy]
  velmora --convert [--to FORMAT] [TEXT...]
  velmora --contrast COLOR COLOR
  velmora --palette IN OUT</translation>
    </message>
    <message>
        <source>A picture to show in the image selector.</source>
        <translation>Un&apos;immagine da mostrare nel selettore immagine.</translation>
    </message>
    <message>
        <source>Give one of --pick, --convert, --contrast and --palette.</source>
        <translation>Indica una sola delle opzioni --pick, --convert, --contrast e --palette.</translation>
    </message>
    <message>
        <source>--format and --copy go with --pick.</source>
        <translation>--format e --copy si usano solo con --pick.</translation>
    </message>
    <message>
        <source>--to goes with --convert.</source>
        <translation>--to si usa solo con --convert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no form Velmora writes: give one of %2.</source>
        <translation>«%1» non è un formato che Velmora scrive: indicane uno tra %2.</translation>
    </message>
    <message>
        <source>--pick takes no arguments.</source>
        <translation>--pick non accetta argomenti.</translation>
    </message>
    <message>
        <source>--contrast takes two colors.</source>
        <translation>--contrast richiede due colori.</translation>
    </message>
    <message>
        <source>--palette takes two file names, IN and OUT.</source>
        <translation>--palette richiede due nomi di file, IN e OUT.</translation>
    </message>
    <message>
        <source>Could not write to standard output.</source>
        <translation>Impossibile scrivere sullo standard output.</translation>
    </message>
    <message>
        <source>Velmora needs a display to pick a color from, and neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Velmora ha bisogno di uno schermo da cui prelevare un colore, e né DISPLAY né WAYLAND_DISPLAY sono impostati.</translation>
    </message>
    <message>
        <source>Velmora cannot reach the display &quot;%1&quot; to pick a color from.</source>
        <translation>Velmora non riesce a raggiungere lo schermo «%1» per prelevarne un colore.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no color text that Velmora reads.</source>
        <translation>«%1» non è un testo di colore che Velmora sappia leggere.</translation>
    </message>
    <message>
        <source>Line %1 of the standard input, &quot;%2&quot;, is no color text that Velmora reads.</source>
        <translation>La riga %1 dello standard input, «%2», non è un testo di colore che Velmora sappia leggere.</translation>
    </message>
    <message>
        <source>Could not read the palette &quot;%1&quot;: %2.</source>
        <translation>Impossibile leggere la tavolozza «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>velmora::DetailsPanel</name>
    <message>
        <source>Color details</source>
        <translation>Dettagli colore</translation>
    </message>
    <message>
        <source>Color name</source>
        <translation>Nome del colore</translation>
    </message>
    <message>
        <source>Edit as</source>
        <translation>Modifica come</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>HSV hue</source>
        <translation>Tonalità HSV</translation>
    </message>
    <message>
        <source>HSV saturation</source>
        <translation>Saturazione HSV</translation>
    </message>
    <message>
        <source>HSV value</source>
        <translation>Valore HSV</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>HSL</translation>
    </message>
    <message>
        <source>HSL hue</source>
        <translation>Tonalità HSL</translation>
    </message>
    <message>
        <source>HSL saturation</source>
        <translation>Saturazione HSL</translation>
    </message>
    <message>
        <source>HSL lightness</source>
        <translation>Luminosità HSL</translation>
    </message>
    <message>
        <source>OKLCH</source>
        <translation>OKLCH</translation>
    </message>
    <message>
        <source>OKLCH lightness</source>
        <translation>Luminosità OKLCH</translation>
    </message>
    <message>
        <source>OKLCH chroma</source>
        <translation>Croma OKLCH</translation>
    </message>
    <message>
        <source>OKLCH hue</source>
        <translation>Tonalità OKLCH</translation>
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
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copia %1</translation>
    </message>
    <message>
        <source>Contrast with the background color</source>
        <translation>Contrasto con il colore di sfondo</translation>
    </message>
    <message>
        <source>The current color on the background color</source>
        <translation>Il colore attuale sul colore di sfondo</translation>
    </message>
    <message>
        <source>The background color on the current color</source>
        <translation>Il colore di sfondo sul colore attuale</translation>
    </message>
    <message>
        <source>The quick brown fox jumps over the lazy dog</source>
        <translation>Quel vituperabile xenofobo zelante assaggia il whisky ed esclama: alleluja!</translation>
    </message>
    <message>
        <source>Nearest color that reaches %1:1:</source>
        <translation>Colore più vicino che raggiunge %1:1:</translation>
    </message>
    <message>
        <source>Nearest color that reaches %1:1</source>
        <translation>Colore più vicino che raggiunge %1:1</translation>
    </message>
    <message>
        <source>Tints and shades</source>
        <translation>Tinte chiare e scure</translation>
    </message>
    <message>
        <source>&amp;Steps each way:</source>
        <translation>&amp;Passi per lato:</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;variables</source>
        <translation>Copia come &amp;variabili CSS</translation>
    </message>
    <message>
        <source>Tint %1</source>
        <translation>Più chiaro %1</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>Colore attuale</translation>
    </message>
    <message>
        <source>Shade %1</source>
        <translation>Più scuro %1</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>vicino a %1</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>superato</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>non superato</translation>
    </message>
    <message>
        <source>Contrast ratio: %1:1</source>
        <translation>Rapporto di contrasto: %1:1</translation>
    </message>
    <message>
        <source>Normal text: AA %1, AAA %2</source>
        <translation>Testo normale: AA %1, AAA %2</translation>
    </message>
    <message>
        <source>Large text: AA %1, AAA %2</source>
        <translation>Testo grande: AA %1, AAA %2</translation>
    </message>
    <message>
        <source>the current color does</source>
        <translation>il colore attuale lo raggiunge</translation>
    </message>
    <message>
        <source>no color does on this background</source>
        <translation>nessun colore lo raggiunge su questo sfondo</translation>
    </message>
    <message>
        <source>As %1 sees it: %2:1</source>
        <translation>Visto con %1: %2:1</translation>
    </message>
</context>
<context>
    <name>velmora::HarmonySwatches</name>
    <message>
        <source>Complementary</source>
        <translation>Complementari</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>Analoghi</translation>
    </message>
    <message>
        <source>Triadic</source>
        <translation>Triade</translation>
    </message>
    <message>
        <source>Split-complementary</source>
        <translation>Complementari divisi</translation>
    </message>
    <message>
        <source>Tetradic</source>
        <translation>Tetrade</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrato</translation>
    </message>
    <message>
        <source>Angle of the analogous colors</source>
        <translation>Angolo dei colori analoghi</translation>
    </message>
    <message>
        <source>%1 color %2</source>
        <translation>%1, colore %2</translation>
    </message>
    <message>
        <source>Store all</source>
        <translation>Memorizza tutti</translation>
    </message>
    <message>
        <source>Store all %1 colors</source>
        <translation>Memorizza tutti i colori «%1»</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy the %1 colors as CSS variables</source>
        <translation>Copia i colori «%1» come variabili CSS</translation>
    </message>
    <message>
        <source>Store %1 Colors</source>
        <translation>Memorizzazione dei colori «%1»</translation>
    </message>
</context>
<context>
    <name>velmora::HueChromaPlane</name>
    <message>
        <source>Hue and chroma plane: hue %1 degrees, chroma %2, lightness %3</source>
        <translation>Piano di tonalità e croma: tonalità %1 gradi, croma %2, luminosità %3</translation>
    </message>
    <message>
        <source>Left and Right turn the hue, Up and Down change the chroma, Page Up and Page Down the lightness</source>
        <translation>Sinistra e Destra ruotano la tonalità, Su e Giù cambiano il croma, Pag Su e Pag Giù la luminosità</translation>
    </message>
</context>
<context>
    <name>velmora::ImageSelector</name>
    <message>
        <source>First spectrum color</source>
        <translation>Primo colore della sfumatura</translation>
    </message>
    <message>
        <source>Second spectrum color</source>
        <translation>Secondo colore della sfumatura</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Immagini (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Loading the picture...</source>
        <translation>Caricamento dell&apos;immagine...</translation>
    </message>
</context>
<context>
    <name>velmora::KeptSettings</name>
    <message>
        <source>Velmora could not read its saved settings (%1) nor move %2 aside (%3), so they start afresh and are not saved until it is started again.</source>
        <translation>Velmora non ha potuto leggere le sue impostazioni salvate (%1) né spostare da parte %2 (%3), quindi le impostazioni ripartono da zero e non vengono salvate finché Velmora non viene riavviato.</translation>
    </message>
    <message>
        <source>Velmora could not read its saved settings (%1), so the background color, the &quot;#&quot; mark and the other options start afresh; the saved file was kept as %2.</source>
        <translation>Velmora non ha potuto leggere le sue impostazioni salvate (%1), quindi il colore di sfondo, il segno «#» e le altre opzioni ripartono da zero; il file salvato è stato conservato come %2.</translation>
    </message>
    <message>
        <source>line %1 is not key=value</source>
        <translation>la riga %1 non è chiave=valore</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 non può essere letto: %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 non è testo UTF-8</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>The background color, the &quot;#&quot; mark and the other options stay as they are in the window but are not kept for the next start, since the folder %1 cannot be read and written (%2).</source>
        <translation>Il colore di sfondo, il segno «#» e le altre opzioni restano come sono nella finestra, ma non vengono conservati per il prossimo avvio, perché la cartella %1 non può essere letta né scritta (%2).</translation>
    </message>
    <message>
        <source>The background color, the &quot;#&quot; mark and the other options stay as they are in the window but are not kept for the next start, since %1 cannot be saved in the folder %2 (%3).</source>
        <translation>Il colore di sfondo, il segno «#» e le altre opzioni restano come sono nella finestra, ma non vengono conservati per il prossimo avvio, perché %1 non può essere salvato nella cartella %2 (%3).</translation>
    </message>
</context>
<context>
    <name>velmora::Layout</name>
    <message>
        <source>RGB values</source>
        <translation>Valori RGB</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rosso:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Verde:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Blu:</translation>
    </message>
    <message>
        <source>Hexadecimal value</source>
        <translation>Valore esadecimale</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Colore selezionato</translation>
    </message>
    <message>
        <source>Store current color</source>
        <translation>Memorizza colore attuale</translation>
    </message>
    <message>
        <source>Stored Colors</source>
        <translation>Colori memorizzati</translation>
    </message>
    <message>
        <source>Image selector</source>
        <translation>Selettore immagine</translation>
    </message>
    <message>
        <source>Image selector options</source>
        <translation>Opzioni del selettore immagine</translation>
    </message>
    <message>
        <source>Show RGB spectrum</source>
        <translation>Spettro RGB</translation>
    </message>
    <message>
        <source>Show 256 color palette</source>
        <translation>Tavolozza di 256 colori</translation>
    </message>
    <message>
        <source>Show 2 colors spectrum:</source>
        <translation>Sfumatura di 2 colori:</translation>
    </message>
    <message>
        <source>Black &amp;&amp; White</source>
        <translation>Bianco e nero</translation>
    </message>
    <message>
        <source>Show image from clipboard</source>
        <translation>Immagine dagli appunti</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Load image:</source>
        <translation>Carica immagine:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Show the above image&apos;s colors as a 256 color palette</source>
        <translation>Colori dell&apos;immagine in tavolozza di 256 colori</translation>
    </message>
    <message>
        <source>Show the above image as a palette</source>
        <translation>L&apos;immagine sopra come tavolozza</translation>
    </message>
    <message>
        <source>Cell size:</source>
        <translation>Misura:</translation>
    </message>
</context>
<context>
    <name>velmora::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Load Stored Colors...</source>
        <translation>&amp;Carica colori memorizzati...</translation>
    </message>
    <message>
        <source>&amp;Save stored colors to file...</source>
        <translation>&amp;Salva colori memorizzati in un file...</translation>
    </message>
    <message>
        <source>&amp;Copy Image Selector picture</source>
        <translation>Co&amp;pia l&apos;immagine del selettore immagine</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Set current as &amp;background color</source>
        <translation>Imposta il colore attuale come colore di s&amp;fondo</translation>
    </message>
    <message>
        <source>Get &amp;average</source>
        <translation>Calcola la &amp;media</translation>
    </message>
    <message>
        <source>Copy &amp;hexadecimal value to clipboard</source>
        <translation>Copia il valore &amp;esadecimale negli appunti</translation>
    </message>
    <message>
        <source>Copy &amp;RGB values to clipboard as (R,G,B)</source>
        <translation>Copia i valori &amp;RGB negli appunti come (R,G,B)</translation>
    </message>
    <message>
        <source>Copy as &amp;CSS rgb(R, G, B) to clipboard</source>
        <translation>Copia come &amp;CSS rgb(R, G, B) negli appunti</translation>
    </message>
    <message>
        <source>Copy as CSS h&amp;sl(H, S%, L%) to clipboard</source>
        <translation>Copia come CSS h&amp;sl(H, S%, L%) negli appunti</translation>
    </message>
    <message>
        <source>Copy as CSS o&amp;klch() to clipboard</source>
        <translation>Copia come CSS o&amp;klch() negli appunti</translation>
    </message>
    <message>
        <source>&amp;Include # when copying the hexadecimal value</source>
        <translation>&amp;Includi # nella copia del valore esadecimale</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Hexadecimal value</source>
        <translation>Valore esadecimale</translation>
    </message>
    <message>
        <source>Red slider</source>
        <translation>Cursore del rosso</translation>
    </message>
    <message>
        <source>Green slider</source>
        <translation>Cursore del verde</translation>
    </message>
    <message>
        <source>Blue slider</source>
        <translation>Cursore del blu</translation>
    </message>
    <message>
        <source>Red gradient</source>
        <translation>Sfumatura del rosso</translation>
    </message>
    <message>
        <source>Green gradient</source>
        <translation>Sfumatura del verde</translation>
    </message>
    <message>
        <source>Blue gradient</source>
        <translation>Sfumatura del blu</translation>
    </message>
    <message>
        <source>Image selector picture</source>
        <translation>Immagine del selettore immagine</translation>
    </message>
    <message>
        <source>Image file path</source>
        <translation>Percorso del file immagine</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Dimensione della cella</translation>
    </message>
    <message>
        <source>Widen the window</source>
        <translation>Allarga la finestra</translation>
    </message>
    <message>
        <source>Narrow the window</source>
        <translation>Restringi la finestra</translation>
    </message>
    <message>
        <source>The current color with red running from 0 to 255</source>
        <translation>Il colore attuale con il rosso da 0 a 255</translation>
    </message>
    <message>
        <source>The current color with green running from 0 to 255</source>
        <translation>Il colore attuale con il verde da 0 a 255</translation>
    </message>
    <message>
        <source>The current color with blue running from 0 to 255</source>
        <translation>Il colore attuale con il blu da 0 a 255</translation>
    </message>
    <message>
        <source>The ramp, picture or mosaic chosen in the image selector options; a mouse button pressed over it makes the color under the pointer current</source>
        <translation>La sfumatura, l&apos;immagine o il mosaico scelto nelle opzioni del selettore immagine; un pulsante del mouse premuto sopra rende attuale il colore sotto il puntatore</translation>
    </message>
    <message>
        <source>Shows the image selector</source>
        <translation>Mostra il selettore immagine</translation>
    </message>
    <message>
        <source>Hides the image selector</source>
        <translation>Nasconde il selettore immagine</translation>
    </message>
    <message>
        <source>Save stored colors</source>
        <translation>Salva colori memorizzati</translation>
    </message>
    <message>
        <source>stored colors.gpl</source>
        <translation>colori memorizzati.gpl</translation>
    </message>
    <message>
        <source>Load stored colors</source>
        <translation>Carica colori memorizzati</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Informazioni su Velmora</translation>
    </message>
    <message>
        <source>&lt;b&gt;Velmora&lt;/b&gt; %1&lt;br&gt;A small color tool: set a color by numbers, hex digits or sliders, store colors and pick them from pictures.</source>
        <translation>&lt;b&gt;Velmora&lt;/b&gt; %1&lt;br&gt;Un piccolo strumento per i colori: imposta un colore con numeri, cifre esadecimali o cursori, memorizza colori e prelevali dalle immagini.</translation>
    </message>
    <message>
        <source>&amp;Pick a color from the screen</source>
        <translation>&amp;Preleva un colore dallo schermo</translation>
    </message>
    <message>
        <source>Show a &amp;loupe over the picture</source>
        <translation>Mostra una &amp;lente sull&apos;immagine</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Color &amp;details</source>
        <translation>&amp;Dettagli colore</translation>
    </message>
    <message>
        <source>All palettes (%1)</source>
        <translation>Tutte le tavolozze (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>&amp;Paste colors into stored colors</source>
        <translation>&amp;Incolla colori nei colori memorizzati</translation>
    </message>
    <message>
        <source>Store the picture&apos;s &amp;main colors...</source>
        <translation>Memorizza i colori principali dell&apos;i&amp;mmagine...</translation>
    </message>
    <message>
        <source>Store the Picture&apos;s Main Colors</source>
        <translation>Memorizza i colori principali dell&apos;immagine</translation>
    </message>
    <message>
        <source>How many main colors to store, from the next slot on:</source>
        <translation>Quanti colori principali memorizzare, a partire dalla casella successiva:</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>vicino a %1</translation>
    </message>
    <message>
        <source>Store Main Colors</source>
        <translation>Memorizzazione dei colori principali</translation>
    </message>
    <message>
        <source>Stored colors</source>
        <translation>Colori memorizzati</translation>
    </message>
    <message>
        <source>Clear recent c&amp;olors</source>
        <translation>&amp;Cancella i colori recenti</translation>
    </message>
    <message>
        <source>Recent colors</source>
        <translation>Colori recenti</translation>
    </message>
    <message>
        <source>Harmonies</source>
        <translation>Armonie</translation>
    </message>
    <message>
        <source>Hue and chroma</source>
        <translation>Tonalità e croma</translation>
    </message>
    <message>
        <source>Color vision</source>
        <translation>Visione dei colori</translation>
    </message>
</context>
<context>
    <name>velmora::Messages</name>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>il file supera %1 MB</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot; in the folder &quot;%2&quot;: %3.</source>
        <translation>Impossibile salvare «%1» nella cartella «%2»: %3.</translation>
    </message>
    <message>
        <source>is not &quot;GIMP Palette&quot;, so this is not a GIMP palette</source>
        <translation>non è «GIMP Palette», quindi questa non è una tavolozza GIMP</translation>
    </message>
    <message>
        <source>gives no column count from 0 to 256</source>
        <translation>non indica un numero di colonne da 0 a 256</translation>
    </message>
    <message>
        <source>does not begin with three whole numbers for red, green and blue</source>
        <translation>non inizia con tre numeri interi per rosso, verde e blu</translation>
    </message>
    <message>
        <source>has a channel outside 0 to 255</source>
        <translation>ha un canale fuori da 0 a 255</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot;</source>
        <translation>L&apos;immagine «%1»</translation>
    </message>
    <message>
        <source>The picture on the clipboard</source>
        <translation>L&apos;immagine negli appunti</translation>
    </message>
    <message>
        <source>The dropped picture</source>
        <translation>L&apos;immagine rilasciata</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>L&apos;immagine</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2.</source>
        <translation>%1 non può essere caricata: %2.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>Gli appunti non contengono alcuna immagine.</translation>
    </message>
    <message>
        <source>What was dropped holds no picture.</source>
        <translation>Ciò che è stato rilasciato non contiene alcuna immagine.</translation>
    </message>
    <message>
        <source>%1 is too large (%2 x %3 pixels).</source>
        <translation>%1 è troppo grande (%2 x %3 pixel).</translation>
    </message>
    <message>
        <source>its data ends early</source>
        <translation>i suoi dati finiscono prima del previsto</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Formato immagine non supportato</translation>
    </message>
    <message>
        <source>Choose a cell size for the mosaic first.</source>
        <translation>Scegli prima una dimensione della cella per il mosaico.</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>non contiene alcuna immagine</translation>
    </message>
    <message>
        <source>its data cannot be unpacked</source>
        <translation>i suoi dati non possono essere decompressi</translation>
    </message>
    <message>
        <source>its data is damaged</source>
        <translation>i suoi dati sono danneggiati</translation>
    </message>
    <message>
        <source>it holds more than %1 scans, which no JPEG encoder writes</source>
        <translation>contiene più di %1 scansioni, cosa che nessun codificatore JPEG scrive</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>Tavolozza GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>Adobe Color swatches</source>
        <translation>Campioni Adobe Color</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Proprietà personalizzate CSS</translation>
    </message>
    <message>
        <source>Design tokens</source>
        <translation>Design token</translation>
    </message>
    <message>
        <source>Hex list</source>
        <translation>Elenco esadecimale</translation>
    </message>
    <message>
        <source>LibreOffice palette</source>
        <translation>Tavolozza LibreOffice</translation>
    </message>
    <message>
        <source>Paint.NET palette</source>
        <translation>Tavolozza Paint.NET</translation>
    </message>
    <message>
        <source>is not a color in hex digits</source>
        <translation>non è un colore in cifre esadecimali</translation>
    </message>
    <message>
        <source>is cut short: the file ends before it does</source>
        <translation>è troncata: il file finisce prima di essa</translation>
    </message>
    <message>
        <source>gives a length that does not fit the file</source>
        <translation>indica una lunghezza che non rientra nel file</translation>
    </message>
    <message>
        <source>is in a color model this format does not have</source>
        <translation>è in un modello di colore che questo formato non prevede</translation>
    </message>
    <message>
        <source>holds no color Velmora can read</source>
        <translation>non contiene alcun colore che Velmora sappia leggere</translation>
    </message>
    <message>
        <source>is not well-formed</source>
        <translation>non è ben formata</translation>
    </message>
    <message>
        <source>it holds no color</source>
        <translation>non contiene alcun colore</translation>
    </message>
    <message>
        <source>it is not a file of the kind &quot;%1&quot;</source>
        <translation>non è un file del tipo «%1»</translation>
    </message>
    <message>
        <source>its header %1</source>
        <translation>la sua intestazione %1</translation>
    </message>
    <message>
        <source>line %1 %2</source>
        <translation>la riga %1 %2</translation>
    </message>
    <message>
        <source>entry %1 %2</source>
        <translation>la voce %1 %2</translation>
    </message>
    <message>
        <source>This desktop does not let Velmora read colors from the screen.</source>
        <translation>Questo desktop non permette a Velmora di leggere i colori dallo schermo.</translation>
    </message>
    <message>
        <source>The desktop could not pick a color from the screen.</source>
        <translation>Il desktop non ha potuto prelevare un colore dallo schermo.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker gave an answer without a color, so nothing was changed.</source>
        <translation>Il selettore di colore del desktop ha risposto senza un colore, quindi non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker did not answer for two minutes, so the pick was cancelled.</source>
        <translation>Il selettore di colore del desktop non ha risposto per due minuti, quindi il prelievo è stato annullato.</translation>
    </message>
    <message>
        <source>it would be larger than %1 MB</source>
        <translation>supererebbe %1 MB</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker gave a color outside the range 0 to 1, so nothing was changed.</source>
        <translation>Il selettore di colore del desktop ha dato un colore fuori dall&apos;intervallo da 0 a 1, quindi non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker stopped before it answered, so the pick was cancelled.</source>
        <translation>Il selettore di colore del desktop si è fermato prima di rispondere, quindi il prelievo è stato annullato.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker answered with the error %1, so nothing was changed.</source>
        <translation>Il selettore di colore del desktop ha risposto con l&apos;errore %1, quindi non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>it unpacks to more than %1 MB</source>
        <translation>una volta decompressa supera %1 MB</translation>
    </message>
    <message>
        <source>it holds more than %L1 elements</source>
        <translation>contiene più di %L1 elementi</translation>
    </message>
    <message>
        <source>it holds more than %L1 characters of text</source>
        <translation>contiene più di %L1 caratteri di testo</translation>
    </message>
</context>
<context>
    <name>velmora::SavedColors</name>
    <message>
        <source>Velmora could not read its saved stored colors (%1) nor move %2 aside (%3), so it starts with white slots and saves nothing until it is started again.</source>
        <translation>Velmora non ha potuto leggere i suoi colori memorizzati (%1) né spostare da parte %2 (%3), quindi parte con caselle bianche e non salva nulla finché non viene riavviato.</translation>
    </message>
    <message>
        <source>Velmora could not read its saved stored colors (%1), so it starts with white slots; the saved file was kept as %2.</source>
        <translation>Velmora non ha potuto leggere i suoi colori memorizzati (%1), quindi parte con caselle bianche; il file salvato è stato conservato come %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 non può essere letto: %2</translation>
    </message>
    <message>
        <source>line %1 of %2 %3</source>
        <translation>la riga %1 di %2 %3</translation>
    </message>
    <message>
        <source>%1 does not hold %2 colors but %3</source>
        <translation>%1 non contiene %2 colori ma %3</translation>
    </message>
    <message>
        <source>its stored slots line is wrong</source>
        <translation>la sua riga delle caselle memorizzate è errata</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the setting %1 is wrong</source>
        <translation>l&apos;impostazione %1 è errata</translation>
    </message>
    <message>
        <source>The stored colors stay as they are in the window but are not kept for the next start, since the folder %1 cannot be read and written (%2).</source>
        <translation>I colori memorizzati restano come sono nella finestra, ma non vengono conservati per il prossimo avvio, perché la cartella %1 non può essere letta né scritta (%2).</translation>
    </message>
    <message>
        <source>The stored colors stay as they are in the window but are not kept for the next start, since %1 cannot be saved in the folder %2 (%3).</source>
        <translation>I colori memorizzati restano come sono nella finestra, ma non vengono conservati per il prossimo avvio, perché %1 non può essere salvato nella cartella %2 (%3).</translation>
    </message>
</context>
<context>
    <name>velmora::StoredColors</name>
    <message>
        <source>Stored color %1</source>
        <translation>Colore memorizzato %1</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Store Current Color</source>
        <translation>Memorizzazione del colore attuale</translation>
    </message>
    <message>
        <source>Get Average</source>
        <translation>Calcolo della media</translation>
    </message>
    <message>
        <source>Set Background Color</source>
        <translation>Impostazione del colore di sfondo</translation>
    </message>
    <message>
        <source>Drop on Stored Color</source>
        <translation>Rilascio su un colore memorizzato</translation>
    </message>
    <message>
        <source>Load Stored Colors</source>
        <translation>Caricamento dei colori memorizzati</translation>
    </message>
    <message>
        <source>Rename Stored Color</source>
        <translation>Rinomina del colore memorizzato</translation>
    </message>
    <message>
        <source>Store Color Here</source>
        <translation>Memorizzazione in questa casella</translation>
    </message>
    <message>
        <source>Clear Stored Color</source>
        <translation>Svuotamento del colore memorizzato</translation>
    </message>
    <message>
        <source>Move Stored Color</source>
        <translation>Spostamento del colore memorizzato</translation>
    </message>
    <message>
        <source>The clipboard holds no color to store.</source>
        <translation>Gli appunti non contengono alcun colore da memorizzare.</translation>
    </message>
    <message>
        <source>Paste Colors into Stored Colors</source>
        <translation>Incolla colori nei colori memorizzati</translation>
    </message>
    <message>
        <source>%1 colors stored from the clipboard; %2 more were left out, as there are %3 slots.</source>
        <translation>%1 colori memorizzati dagli appunti; altri %2 sono stati tralasciati, perché le caselle sono %3.</translation>
    </message>
    <message>
        <source>Colors stored from the clipboard: %1.</source>
        <translation>Colori memorizzati dagli appunti: %1.</translation>
    </message>
</context>
<context>
    <name>velmora::SlotMenu</name>
    <message>
        <source>&amp;Copy as #RRGGBB</source>
        <translation>&amp;Copia come #RRGGBB</translation>
    </message>
    <message>
        <source>Copy as &amp;rgb()</source>
        <translation>Copia come &amp;rgb()</translation>
    </message>
    <message>
        <source>Copy as h&amp;sl()</source>
        <translation>Copia come h&amp;sl()</translation>
    </message>
    <message>
        <source>Set as &amp;background color</source>
        <translation>Imposta come colore di s&amp;fondo</translation>
    </message>
    <message>
        <source>S&amp;tore current color here</source>
        <translation>&amp;Memorizza qui il colore attuale</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>Ri&amp;nomina...</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>S&amp;vuota</translation>
    </message>
    <message>
        <source>Move to the &amp;previous slot</source>
        <translation>Sposta nella casella &amp;precedente</translation>
    </message>
    <message>
        <source>Move to the ne&amp;xt slot</source>
        <translation>Sposta nella casella s&amp;uccessiva</translation>
    </message>
    <message>
        <source>Rename Stored Color</source>
        <translation>Rinomina del colore memorizzato</translation>
    </message>
    <message>
        <source>Name of stored color %1:</source>
        <translation>Nome del colore memorizzato %1:</translation>
    </message>
</context>
<context>
    <name>velmora::PaletteFiles</name>
    <message>
        <source>Could not load stored colors from &quot;%1&quot;: %2.</source>
        <translation>Impossibile caricare i colori memorizzati da «%1»: %2.</translation>
    </message>
    <message>
        <source>Only the first %1 of the %2 colors in &quot;%3&quot; were loaded, as there are %1 slots.</source>
        <translation>Sono stati caricati solo i primi %1 dei %2 colori di «%3», perché le caselle sono %1.</translation>
    </message>
    <message>
        <source>The colors were saved in &quot;%1&quot;, but not their names: %2 files hold none.</source>
        <translation>I colori sono stati salvati in «%1», ma non i loro nomi: i file di tipo %2 non ne contengono.</translation>
    </message>
</context>
<context>
    <name>velmora::SwatchTooltip</name>
    <message>
        <source>pass</source>
        <translation>superato</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>non superato</translation>
    </message>
    <message>
        <source>Contrast with the background color %1: %2:1</source>
        <translation>Contrasto con il colore di sfondo %1: %2:1</translation>
    </message>
    <message>
        <source>Normal text: AA %1, AAA %2</source>
        <translation>Testo normale: AA %1, AAA %2</translation>
    </message>
    <message>
        <source>Large text: AA %1, AAA %2</source>
        <translation>Testo grande: AA %1, AAA %2</translation>
    </message>
</context>
<context>
    <name>velmora::StoredColorsList</name>
    <message>
        <source>Stored colors</source>
        <translation>Colori memorizzati</translation>
    </message>
</context>
<context>
    <name>velmora::StoredColorsModel</name>
    <message>
        <source>%1. empty</source>
        <translation>%1. vuota</translation>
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
    <name>velmora::VisionChoice</name>
    <message>
        <source>None</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>protanopia</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>deuteranopia</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>tritanopia</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>acromatopsia</translation>
    </message>
    <message>
        <source>Simulate color &amp;vision</source>
        <translation>Simula la &amp;visione dei colori</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Nessuna</translation>
    </message>
    <message>
        <source>&amp;Protanopia (no red cones)</source>
        <translation>&amp;Protanopia (senza coni rossi)</translation>
    </message>
    <message>
        <source>&amp;Deuteranopia (no green cones)</source>
        <translation>&amp;Deuteranopia (senza coni verdi)</translation>
    </message>
    <message>
        <source>&amp;Tritanopia (no blue cones)</source>
        <translation>&amp;Tritanopia (senza coni blu)</translation>
    </message>
    <message>
        <source>&amp;Achromatopsia (no color)</source>
        <translation>&amp;Acromatopsia (nessun colore)</translation>
    </message>
    <message>
        <source>Severity of the simulated deficiency</source>
        <translation>Intensità del deficit simulato</translation>
    </message>
    <message>
        <source>S&amp;everity:</source>
        <translation>&amp;Intensità:</translation>
    </message>
    <message>
        <source>No color-vision simulation: colors are shown as they are.</source>
        <translation>Nessuna simulazione della visione dei colori: i colori sono mostrati come sono.</translation>
    </message>
    <message>
        <source>Simulating %1 at severity %2: colors shown are not the true colors; picks and copies still give the true ones.</source>
        <translation>Simulazione di %1 con intensità %2: i colori mostrati non sono quelli reali; prelievi e copie danno comunque i colori reali.</translation>
    </message>
    <message>
        <source>%1 (simulating %2)</source>
        <translation>%1 (simulazione di %2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>No two stored colors look alike under this simulation.</source>
        <translation>Con questa simulazione nessun colore memorizzato somiglia a un altro.</translation>
    </message>
    <message>
        <source>Stored colors hard to tell apart under this simulation: %1.</source>
        <translation>Colori memorizzati difficili da distinguere con questa simulazione: %1.</translation>
    </message>
</context>
</TS>
