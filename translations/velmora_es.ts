<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>main</name>
    <message>
        <source>Velmora: Give at most one picture (see --help).</source>
        <translation>Velmora: indique como máximo una imagen (vea --help).</translation>
    </message>
    <message>
        <source>Velmora needs a display to show its window on, and neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Velmora necesita una pantalla donde mostrar su ventana, y no están definidas ni DISPLAY ni WAYLAND_DISPLAY.</translation>
    </message>
</context>
<context>
    <name>velmora::ColorBox</name>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
</context>
<context>
    <name>velmora::ColorEditor</name>
    <message>
        <source>Current color</source>
        <translation>Color actual</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Slider</source>
        <translation>Control deslizante</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegado</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Arrastre</translation>
    </message>
    <message>
        <source>Stored Color Click</source>
        <translation>Clic en un color almacenado</translation>
    </message>
    <message>
        <source>Screen Pick</source>
        <translation>Captura en pantalla</translation>
    </message>
    <message>
        <source>Color Details</source>
        <translation>Detalles del color</translation>
    </message>
    <message>
        <source>Recent Color Click</source>
        <translation>Clic en un color reciente</translation>
    </message>
    <message>
        <source>Hue and Chroma</source>
        <translation>Tono y croma</translation>
    </message>
</context>
<context>
    <name>velmora::ColorFieldInput</name>
    <message>
        <source>“%1” is fully transparent, and Velmora has no transparency: the color stays as it was.</source>
        <translation>«%1» es totalmente transparente, y Velmora no admite transparencia: el color se queda como estaba.</translation>
    </message>
    <message>
        <source>Velmora has no transparency: the alpha of %1% was dropped.</source>
        <translation>Velmora no admite transparencia: se descartó el alfa del %1 %.</translation>
    </message>
    <message>
        <source>There is no text to read a color from.</source>
        <translation>No hay ningún texto del que leer un color.</translation>
    </message>
    <message>
        <source>Could not read “%1” as a color.</source>
        <translation>No se pudo leer «%1» como un color.</translation>
    </message>
</context>
<context>
    <name>velmora::ColorHistory</name>
    <message>
        <source>Recent colors</source>
        <translation>Colores recientes</translation>
    </message>
    <message>
        <source>Recent color %1</source>
        <translation>Color reciente %1</translation>
    </message>
</context>
<context>
    <name>velmora::CommandLine</name>
    <message>
        <source>Pick a color from the screen without the window, and print it.</source>
        <translation>Captura un color de la pantalla sin abrir la ventana y lo escribe en la salida estándar.</translation>
    </message>
    <message>
        <source>The form --pick prints the color in: %1 (hex unless given).</source>
        <translation>El formato en que --pick escribe el color: %1 (hex si no se indica).</translation>
    </message>
    <message>
        <source>With --pick: also put the color on the clipboard, and stay until another program takes the clipboard over.</source>
        <translation>Con --pick: además pone el color en el portapapeles y sigue en ejecución hasta que otro programa toma el control del portapapeles.</translation>
    </message>
    <message>
        <source>Print each color text given, or each line of standard input (-), in another form.</source>
        <translation>Escribe en otro formato cada texto de color indicado, o cada línea de la entrada estándar (-).</translation>
    </message>
    <message>
        <source>The form --convert prints the colors in: %1 (hex unless given).</source>
        <translation>El formato en que --convert escribe los colores: %1 (hex si no se indica).</translation>
    </message>
    <message>
        <source>Print the WCAG 2 contrast ratio of two colors and its AA and AAA verdicts.</source>
        <translation>Escribe la relación de contraste WCAG 2 de dos colores y si se superan los niveles AA y AAA.</translation>
    </message>
    <message>
        <source>Write the palette file IN as OUT, each in the format its extension names, a GIMP palette where it names none.</source>
        <translation>Escribe el archivo de paleta IN como OUT, cada uno en el formato que indica su extensión, o como paleta de GIMP si no indica ninguno.</translation>
    </message>
    <message>
        <source>A small color tool: set a color by numbers, hex digits or sliders, store colors and pick them from pictures. Without the window:
  velmora --pick [--format FORMAT] [--copy]
  velmora --convert [--to FORMAT] [TEXT...]
  velmora --contrast COLOR COLOR
  velmora --palette IN OUT</source>
        <translation>Una pequeña herramienta de color: ajuste un color con números, dígitos hexadecimales o controles deslizantes, almacene colores y captúrelos de imágenes. Sin la ventana:
  velmora --pick [--format FORMAT] [--copy]
  velmora --convert [--to FORMAT] [TEXT...]
  velmora --contrast COLOR COLOR
  velmora --palette IN OUT</translation>
    </message>
    <message>
        <source>A picture to show in the image selector.</source>
        <translation>Una imagen para mostrar en el selector de imagen.</translation>
    </message>
    <message>
        <source>Give one of --pick, --convert, --contrast and --palette.</source>
        <translation>Indique solo una de las opciones --pick, --convert, --contrast y --palette.</translation>
    </message>
    <message>
        <source>--format and --copy go with --pick.</source>
        <translation>--format y --copy solo se usan con --pick.</translation>
    </message>
    <message>
        <source>--to goes with --convert.</source>
        <translation>--to solo se usa con --convert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no form Velmora writes: give one of %2.</source>
        <translation>«%1» no es un formato que Velmora escriba: indique uno de estos: %2.</translation>
    </message>
    <message>
        <source>--pick takes no arguments.</source>
        <translation>--pick no admite argumentos.</translation>
    </message>
    <message>
        <source>--contrast takes two colors.</source>
        <translation>--contrast requiere dos colores.</translation>
    </message>
    <message>
        <source>--palette takes two file names, IN and OUT.</source>
        <translation>--palette requiere dos nombres de archivo, IN y OUT.</translation>
    </message>
    <message>
        <source>Could not write to standard output.</source>
        <translation>No se pudo escribir en la salida estándar.</translation>
    </message>
    <message>
        <source>Velmora needs a display to pick a color from, and neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Velmora necesita una pantalla de la que capturar un color, y no están definidas ni DISPLAY ni WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>Velmora cannot reach the display &quot;%1&quot; to pick a color from.</source>
        <translation>Velmora no puede acceder a la pantalla «%1» para capturar un color.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no color text that Velmora reads.</source>
        <translation>«%1» no es un texto de color que Velmora pueda leer.</translation>
    </message>
    <message>
        <source>Line %1 of the standard input, &quot;%2&quot;, is no color text that Velmora reads.</source>
        <translation>La línea %1 de la entrada estándar, «%2», no es un texto de color que Velmora pueda leer.</translation>
    </message>
    <message>
        <source>Could not read the palette &quot;%1&quot;: %2.</source>
        <translation>No se pudo leer la paleta «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>velmora::DetailsPanel</name>
    <message>
        <source>Color details</source>
        <translation>Detalles del color</translation>
    </message>
    <message>
        <source>Color name</source>
        <translation>Nombre del color</translation>
    </message>
    <message>
        <source>Edit as</source>
        <translation>Editar como</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>HSV hue</source>
        <translation>Tono HSV</translation>
    </message>
    <message>
        <source>HSV saturation</source>
        <translation>Saturación HSV</translation>
    </message>
    <message>
        <source>HSV value</source>
        <translation>Valor HSV</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>HSL</translation>
    </message>
    <message>
        <source>HSL hue</source>
        <translation>Tono HSL</translation>
    </message>
    <message>
        <source>HSL saturation</source>
        <translation>Saturación HSL</translation>
    </message>
    <message>
        <source>HSL lightness</source>
        <translation>Luminosidad HSL</translation>
    </message>
    <message>
        <source>OKLCH</source>
        <translation>OKLCH</translation>
    </message>
    <message>
        <source>OKLCH lightness</source>
        <translation>Luminosidad OKLCH</translation>
    </message>
    <message>
        <source>OKLCH chroma</source>
        <translation>Croma OKLCH</translation>
    </message>
    <message>
        <source>OKLCH hue</source>
        <translation>Tono OKLCH</translation>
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
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copiar %1</translation>
    </message>
    <message>
        <source>Contrast with the background color</source>
        <translation>Contraste con el color de fondo</translation>
    </message>
    <message>
        <source>The current color on the background color</source>
        <translation>El color actual sobre el color de fondo</translation>
    </message>
    <message>
        <source>The background color on the current color</source>
        <translation>El color de fondo sobre el color actual</translation>
    </message>
    <message>
        <source>The quick brown fox jumps over the lazy dog</source>
        <translation>El veloz murciélago hindú comía feliz cardillo y kiwi</translation>
    </message>
    <message>
        <source>Nearest color that reaches %1:1:</source>
        <translation>Color más cercano que alcanza %1:1:</translation>
    </message>
    <message>
        <source>Nearest color that reaches %1:1</source>
        <translation>Color más cercano que alcanza %1:1</translation>
    </message>
    <message>
        <source>Tints and shades</source>
        <translation>Tonos claros y oscuros</translation>
    </message>
    <message>
        <source>&amp;Steps each way:</source>
        <translation>&amp;Pasos en cada sentido:</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;variables</source>
        <translation>Copiar como &amp;variables CSS</translation>
    </message>
    <message>
        <source>Tint %1</source>
        <translation>Más claro %1</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>Color actual</translation>
    </message>
    <message>
        <source>Shade %1</source>
        <translation>Más oscuro %1</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>cercano a %1</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>superado</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>no superado</translation>
    </message>
    <message>
        <source>Contrast ratio: %1:1</source>
        <translation>Relación de contraste: %1:1</translation>
    </message>
    <message>
        <source>Normal text: AA %1, AAA %2</source>
        <translation>Texto normal: AA %1, AAA %2</translation>
    </message>
    <message>
        <source>Large text: AA %1, AAA %2</source>
        <translation>Texto grande: AA %1, AAA %2</translation>
    </message>
    <message>
        <source>the current color does</source>
        <translation>el color actual lo alcanza</translation>
    </message>
    <message>
        <source>no color does on this background</source>
        <translation>ningún color lo alcanza sobre este fondo</translation>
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
        <translation>Complementarios</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>Análogos</translation>
    </message>
    <message>
        <source>Triadic</source>
        <translation>Tríada</translation>
    </message>
    <message>
        <source>Split-complementary</source>
        <translation>Complementarios divididos</translation>
    </message>
    <message>
        <source>Tetradic</source>
        <translation>Tétrada</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Angle of the analogous colors</source>
        <translation>Ángulo de los colores análogos</translation>
    </message>
    <message>
        <source>%1 color %2</source>
        <translation>%1, color %2</translation>
    </message>
    <message>
        <source>Store all</source>
        <translation>Almacenar todos</translation>
    </message>
    <message>
        <source>Store all %1 colors</source>
        <translation>Almacenar todos los colores «%1»</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the %1 colors as CSS variables</source>
        <translation>Copiar los colores «%1» como variables CSS</translation>
    </message>
    <message>
        <source>Store %1 Colors</source>
        <translation>Almacenamiento de los colores «%1»</translation>
    </message>
</context>
<context>
    <name>velmora::HueChromaPlane</name>
    <message>
        <source>Hue and chroma plane: hue %1 degrees, chroma %2, lightness %3</source>
        <translation>Plano de tono y croma: tono %1 grados, croma %2, luminosidad %3</translation>
    </message>
    <message>
        <source>Left and Right turn the hue, Up and Down change the chroma, Page Up and Page Down the lightness</source>
        <translation>Izquierda y Derecha giran el tono, Arriba y Abajo cambian el croma, Re Pág y Av Pág la luminosidad</translation>
    </message>
</context>
<context>
    <name>velmora::ImageSelector</name>
    <message>
        <source>First spectrum color</source>
        <translation>Primer color del degradado</translation>
    </message>
    <message>
        <source>Second spectrum color</source>
        <translation>Segundo color del degradado</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Loading the picture...</source>
        <translation>Cargando la imagen...</translation>
    </message>
</context>
<context>
    <name>velmora::KeptSettings</name>
    <message>
        <source>Velmora could not read its saved settings (%1) nor move %2 aside (%3), so they start afresh and are not saved until it is started again.</source>
        <translation>Velmora no pudo leer su configuración guardada (%1) ni apartar %2 (%3), así que la configuración empieza de cero y no se guarda hasta que Velmora se vuelva a iniciar.</translation>
    </message>
    <message>
        <source>Velmora could not read its saved settings (%1), so the background color, the &quot;#&quot; mark and the other options start afresh; the saved file was kept as %2.</source>
        <translation>Velmora no pudo leer su configuración guardada (%1), así que el color de fondo, la marca «#» y las demás opciones empiezan de cero; el archivo guardado se conservó como %2.</translation>
    </message>
    <message>
        <source>line %1 is not key=value</source>
        <translation>la línea %1 no es clave=valor</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 no es texto UTF-8</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>The background color, the &quot;#&quot; mark and the other options stay as they are in the window but are not kept for the next start, since the folder %1 cannot be read and written (%2).</source>
        <translation>El color de fondo, la marca «#» y las demás opciones se quedan como están en la ventana, pero no se conservan para el próximo inicio, ya que la carpeta %1 no se puede leer ni escribir (%2).</translation>
    </message>
    <message>
        <source>The background color, the &quot;#&quot; mark and the other options stay as they are in the window but are not kept for the next start, since %1 cannot be saved in the folder %2 (%3).</source>
        <translation>El color de fondo, la marca «#» y las demás opciones se quedan como están en la ventana, pero no se conservan para el próximo inicio, ya que %1 no se puede guardar en la carpeta %2 (%3).</translation>
    </message>
</context>
<context>
    <name>velmora::Layout</name>
    <message>
        <source>RGB values</source>
        <translation>Valores RGB</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rojo:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Verde:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Azul:</translation>
    </message>
    <message>
        <source>Hexadecimal value</source>
        <translation>Valor hexadecimal</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Color seleccionado</translation>
    </message>
    <message>
        <source>Store current color</source>
        <translation>Almacenar color actual</translation>
    </message>
    <message>
        <source>Stored Colors</source>
        <translation>Colores almacenados</translation>
    </message>
    <message>
        <source>Image selector</source>
        <translation>Selector de imagen</translation>
    </message>
    <message>
        <source>Image selector options</source>
        <translation>Opciones del selector de imagen</translation>
    </message>
    <message>
        <source>Show RGB spectrum</source>
        <translation>Espectro RGB</translation>
    </message>
    <message>
        <source>Show 256 color palette</source>
        <translation>Paleta de 256 colores</translation>
    </message>
    <message>
        <source>Show 2 colors spectrum:</source>
        <translation>Degradado de 2 colores:</translation>
    </message>
    <message>
        <source>Black &amp;&amp; White</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>Show image from clipboard</source>
        <translation>Imagen del portapapeles</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Load image:</source>
        <translation>Cargar imagen:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Show the above image&apos;s colors as a 256 color palette</source>
        <translation>Colores de la imagen en paleta de 256 colores</translation>
    </message>
    <message>
        <source>Show the above image as a palette</source>
        <translation>La imagen de arriba como paleta</translation>
    </message>
    <message>
        <source>Cell size:</source>
        <translation>Tamaño:</translation>
    </message>
</context>
<context>
    <name>velmora::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Load Stored Colors...</source>
        <translation>&amp;Cargar colores almacenados...</translation>
    </message>
    <message>
        <source>&amp;Save stored colors to file...</source>
        <translation>&amp;Guardar colores almacenados en un archivo...</translation>
    </message>
    <message>
        <source>&amp;Copy Image Selector picture</source>
        <translation>Co&amp;piar la imagen del selector de imagen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Set current as &amp;background color</source>
        <translation>Usar el color actual como color de &amp;fondo</translation>
    </message>
    <message>
        <source>Get &amp;average</source>
        <translation>Obtener el &amp;promedio</translation>
    </message>
    <message>
        <source>Copy &amp;hexadecimal value to clipboard</source>
        <translation>Copiar el valor &amp;hexadecimal al portapapeles</translation>
    </message>
    <message>
        <source>Copy &amp;RGB values to clipboard as (R,G,B)</source>
        <translation>Copiar los valores &amp;RGB al portapapeles como (R,G,B)</translation>
    </message>
    <message>
        <source>Copy as &amp;CSS rgb(R, G, B) to clipboard</source>
        <translation>Copiar como &amp;CSS rgb(R, G, B) al portapapeles</translation>
    </message>
    <message>
        <source>Copy as CSS h&amp;sl(H, S%, L%) to clipboard</source>
        <translation>Copiar como CSS h&amp;sl(H, S%, L%) al portapapeles</translation>
    </message>
    <message>
        <source>Copy as CSS o&amp;klch() to clipboard</source>
        <translation>Copiar como CSS o&amp;klch() al portapapeles</translation>
    </message>
    <message>
        <source>&amp;Include # when copying the hexadecimal value</source>
        <translation>&amp;Incluir # al copiar el valor hexadecimal</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Hexadecimal value</source>
        <translation>Valor hexadecimal</translation>
    </message>
    <message>
        <source>Red slider</source>
        <translation>Control deslizante del rojo</translation>
    </message>
    <message>
        <source>Green slider</source>
        <translation>Control deslizante del verde</translation>
    </message>
    <message>
        <source>Blue slider</source>
        <translation>Control deslizante del azul</translation>
    </message>
    <message>
        <source>Red gradient</source>
        <translation>Degradado del rojo</translation>
    </message>
    <message>
        <source>Green gradient</source>
        <translation>Degradado del verde</translation>
    </message>
    <message>
        <source>Blue gradient</source>
        <translation>Degradado del azul</translation>
    </message>
    <message>
        <source>Image selector picture</source>
        <translation>Imagen del selector de imagen</translation>
    </message>
    <message>
        <source>Image file path</source>
        <translation>Ruta del archivo de imagen</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Tamaño de celda</translation>
    </message>
    <message>
        <source>Widen the window</source>
        <translation>Ensanchar la ventana</translation>
    </message>
    <message>
        <source>Narrow the window</source>
        <translation>Estrechar la ventana</translation>
    </message>
    <message>
        <source>The current color with red running from 0 to 255</source>
        <translation>El color actual con el rojo de 0 a 255</translation>
    </message>
    <message>
        <source>The current color with green running from 0 to 255</source>
        <translation>El color actual con el verde de 0 a 255</translation>
    </message>
    <message>
        <source>The current color with blue running from 0 to 255</source>
        <translation>El color actual con el azul de 0 a 255</translation>
    </message>
    <message>
        <source>The ramp, picture or mosaic chosen in the image selector options; a mouse button pressed over it makes the color under the pointer current</source>
        <translation>El degradado, la imagen o el mosaico elegido en las opciones del selector de imagen; un botón del ratón pulsado sobre él hace actual el color bajo el puntero</translation>
    </message>
    <message>
        <source>Shows the image selector</source>
        <translation>Muestra el selector de imagen</translation>
    </message>
    <message>
        <source>Hides the image selector</source>
        <translation>Oculta el selector de imagen</translation>
    </message>
    <message>
        <source>Save stored colors</source>
        <translation>Guardar colores almacenados</translation>
    </message>
    <message>
        <source>stored colors.gpl</source>
        <translation>colores almacenados.gpl</translation>
    </message>
    <message>
        <source>Load stored colors</source>
        <translation>Cargar colores almacenados</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Acerca de Velmora</translation>
    </message>
    <message>
        <source>&lt;b&gt;Velmora&lt;/b&gt; %1&lt;br&gt;A small color tool: set a color by numbers, hex digits or sliders, store colors and pick them from pictures.</source>
        <translation>&lt;b&gt;Velmora&lt;/b&gt; %1&lt;br&gt;Una pequeña herramienta de color: ajuste un color con números, dígitos hexadecimales o controles deslizantes, almacene colores y captúrelos de imágenes.</translation>
    </message>
    <message>
        <source>&amp;Pick a color from the screen</source>
        <translation>Capturar un color de la pan&amp;talla</translation>
    </message>
    <message>
        <source>Show a &amp;loupe over the picture</source>
        <translation>Mostrar una &amp;lupa sobre la imagen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Color &amp;details</source>
        <translation>&amp;Detalles del color</translation>
    </message>
    <message>
        <source>All palettes (%1)</source>
        <translation>Todas las paletas (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&amp;Paste colors into stored colors</source>
        <translation>&amp;Pegar colores en los colores almacenados</translation>
    </message>
    <message>
        <source>Store the picture&apos;s &amp;main colors...</source>
        <translation>Almacenar los colores principales de la i&amp;magen...</translation>
    </message>
    <message>
        <source>Store the Picture&apos;s Main Colors</source>
        <translation>Almacenar los colores principales de la imagen</translation>
    </message>
    <message>
        <source>How many main colors to store, from the next slot on:</source>
        <translation>Cuántos colores principales almacenar, a partir de la casilla siguiente:</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>cercano a %1</translation>
    </message>
    <message>
        <source>Store Main Colors</source>
        <translation>Almacenamiento de los colores principales</translation>
    </message>
    <message>
        <source>Stored colors</source>
        <translation>Colores almacenados</translation>
    </message>
    <message>
        <source>Clear recent c&amp;olors</source>
        <translation>&amp;Borrar los colores recientes</translation>
    </message>
    <message>
        <source>Recent colors</source>
        <translation>Colores recientes</translation>
    </message>
    <message>
        <source>Harmonies</source>
        <translation>Armonías</translation>
    </message>
    <message>
        <source>Hue and chroma</source>
        <translation>Tono y croma</translation>
    </message>
    <message>
        <source>Color vision</source>
        <translation>Visión del color</translation>
    </message>
</context>
<context>
    <name>velmora::Messages</name>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>el archivo ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot; in the folder &quot;%2&quot;: %3.</source>
        <translation>No se pudo guardar «%1» en la carpeta «%2»: %3.</translation>
    </message>
    <message>
        <source>is not &quot;GIMP Palette&quot;, so this is not a GIMP palette</source>
        <translation>no es «GIMP Palette», así que esto no es una paleta de GIMP</translation>
    </message>
    <message>
        <source>gives no column count from 0 to 256</source>
        <translation>no da un número de columnas de 0 a 256</translation>
    </message>
    <message>
        <source>does not begin with three whole numbers for red, green and blue</source>
        <translation>no empieza con tres números enteros para el rojo, el verde y el azul</translation>
    </message>
    <message>
        <source>has a channel outside 0 to 255</source>
        <translation>tiene un canal fuera de 0 a 255</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot;</source>
        <translation>La imagen «%1»</translation>
    </message>
    <message>
        <source>The picture on the clipboard</source>
        <translation>La imagen del portapapeles</translation>
    </message>
    <message>
        <source>The dropped picture</source>
        <translation>La imagen soltada</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>La imagen</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2.</source>
        <translation>%1 no se pudo cargar: %2.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>El portapapeles no contiene ninguna imagen.</translation>
    </message>
    <message>
        <source>What was dropped holds no picture.</source>
        <translation>Lo que se soltó no contiene ninguna imagen.</translation>
    </message>
    <message>
        <source>%1 is too large (%2 x %3 pixels).</source>
        <translation>%1 es demasiado grande (%2 x %3 píxeles).</translation>
    </message>
    <message>
        <source>its data ends early</source>
        <translation>sus datos terminan antes de tiempo</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Formato de imagen no admitido</translation>
    </message>
    <message>
        <source>Choose a cell size for the mosaic first.</source>
        <translation>Elija primero un tamaño de celda para el mosaico.</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>no contiene ninguna imagen</translation>
    </message>
    <message>
        <source>its data cannot be unpacked</source>
        <translation>sus datos no se pueden descomprimir</translation>
    </message>
    <message>
        <source>its data is damaged</source>
        <translation>sus datos están dañados</translation>
    </message>
    <message>
        <source>it holds more than %1 scans, which no JPEG encoder writes</source>
        <translation>contiene más de %1 barridos, algo que ningún codificador JPEG escribe</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>Paleta de GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>Adobe Color swatches</source>
        <translation>Muestras de Adobe Color</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Propiedades personalizadas de CSS</translation>
    </message>
    <message>
        <source>Design tokens</source>
        <translation>Tokens de diseño</translation>
    </message>
    <message>
        <source>Hex list</source>
        <translation>Lista hexadecimal</translation>
    </message>
    <message>
        <source>LibreOffice palette</source>
        <translation>Paleta de LibreOffice</translation>
    </message>
    <message>
        <source>Paint.NET palette</source>
        <translation>Paleta de Paint.NET</translation>
    </message>
    <message>
        <source>is not a color in hex digits</source>
        <translation>no es un color en dígitos hexadecimales</translation>
    </message>
    <message>
        <source>is cut short: the file ends before it does</source>
        <translation>está truncada: el archivo termina antes que ella</translation>
    </message>
    <message>
        <source>gives a length that does not fit the file</source>
        <translation>indica una longitud que no cabe en el archivo</translation>
    </message>
    <message>
        <source>is in a color model this format does not have</source>
        <translation>está en un modelo de color que este formato no tiene</translation>
    </message>
    <message>
        <source>holds no color Velmora can read</source>
        <translation>no contiene ningún color que Velmora pueda leer</translation>
    </message>
    <message>
        <source>is not well-formed</source>
        <translation>no está bien formada</translation>
    </message>
    <message>
        <source>it holds no color</source>
        <translation>no contiene ningún color</translation>
    </message>
    <message>
        <source>it is not a file of the kind &quot;%1&quot;</source>
        <translation>no es un archivo del tipo «%1»</translation>
    </message>
    <message>
        <source>its header %1</source>
        <translation>su cabecera %1</translation>
    </message>
    <message>
        <source>line %1 %2</source>
        <translation>la línea %1 %2</translation>
    </message>
    <message>
        <source>entry %1 %2</source>
        <translation>la entrada %1 %2</translation>
    </message>
    <message>
        <source>This desktop does not let Velmora read colors from the screen.</source>
        <translation>Este escritorio no permite que Velmora lea colores de la pantalla.</translation>
    </message>
    <message>
        <source>The desktop could not pick a color from the screen.</source>
        <translation>El escritorio no pudo capturar un color de la pantalla.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker gave an answer without a color, so nothing was changed.</source>
        <translation>El selector de color del escritorio respondió sin un color, así que no se cambió nada.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker did not answer for two minutes, so the pick was cancelled.</source>
        <translation>El selector de color del escritorio no respondió en dos minutos, así que se canceló la captura.</translation>
    </message>
    <message>
        <source>it would be larger than %1 MB</source>
        <translation>ocuparía más de %1 MB</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker gave a color outside the range 0 to 1, so nothing was changed.</source>
        <translation>El selector de color del escritorio dio un color fuera del intervalo de 0 a 1, así que no se cambió nada.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker stopped before it answered, so the pick was cancelled.</source>
        <translation>El selector de color del escritorio se detuvo antes de responder, así que se canceló la captura.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker answered with the error %1, so nothing was changed.</source>
        <translation>El selector de color del escritorio respondió con el error %1, así que no se cambió nada.</translation>
    </message>
    <message>
        <source>it unpacks to more than %1 MB</source>
        <translation>una vez descomprimida ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>it holds more than %L1 elements</source>
        <translation>contiene más de %L1 elementos</translation>
    </message>
    <message>
        <source>it holds more than %L1 characters of text</source>
        <translation>contiene más de %L1 caracteres de texto</translation>
    </message>
</context>
<context>
    <name>velmora::SavedColors</name>
    <message>
        <source>Velmora could not read its saved stored colors (%1) nor move %2 aside (%3), so it starts with white slots and saves nothing until it is started again.</source>
        <translation>Velmora no pudo leer sus colores almacenados (%1) ni apartar %2 (%3), así que empieza con casillas blancas y no guarda nada hasta que se vuelva a iniciar.</translation>
    </message>
    <message>
        <source>Velmora could not read its saved stored colors (%1), so it starts with white slots; the saved file was kept as %2.</source>
        <translation>Velmora no pudo leer sus colores almacenados (%1), así que empieza con casillas blancas; el archivo guardado se conservó como %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>line %1 of %2 %3</source>
        <translation>la línea %1 de %2 %3</translation>
    </message>
    <message>
        <source>%1 does not hold %2 colors but %3</source>
        <translation>%1 no contiene %2 colores sino %3</translation>
    </message>
    <message>
        <source>its stored slots line is wrong</source>
        <translation>su línea de casillas almacenadas es incorrecta</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the setting %1 is wrong</source>
        <translation>el ajuste %1 es incorrecto</translation>
    </message>
    <message>
        <source>The stored colors stay as they are in the window but are not kept for the next start, since the folder %1 cannot be read and written (%2).</source>
        <translation>Los colores almacenados se quedan como están en la ventana, pero no se conservan para el próximo inicio, ya que la carpeta %1 no se puede leer ni escribir (%2).</translation>
    </message>
    <message>
        <source>The stored colors stay as they are in the window but are not kept for the next start, since %1 cannot be saved in the folder %2 (%3).</source>
        <translation>Los colores almacenados se quedan como están en la ventana, pero no se conservan para el próximo inicio, ya que %1 no se puede guardar en la carpeta %2 (%3).</translation>
    </message>
</context>
<context>
    <name>velmora::StoredColors</name>
    <message>
        <source>Stored color %1</source>
        <translation>Color almacenado %1</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Store Current Color</source>
        <translation>Almacenamiento del color actual</translation>
    </message>
    <message>
        <source>Get Average</source>
        <translation>Cálculo del promedio</translation>
    </message>
    <message>
        <source>Set Background Color</source>
        <translation>Cambio del color de fondo</translation>
    </message>
    <message>
        <source>Drop on Stored Color</source>
        <translation>Arrastre a un color almacenado</translation>
    </message>
    <message>
        <source>Load Stored Colors</source>
        <translation>Carga de colores almacenados</translation>
    </message>
    <message>
        <source>Rename Stored Color</source>
        <translation>Cambio de nombre del color almacenado</translation>
    </message>
    <message>
        <source>Store Color Here</source>
        <translation>Almacenamiento en esta casilla</translation>
    </message>
    <message>
        <source>Clear Stored Color</source>
        <translation>Vaciado del color almacenado</translation>
    </message>
    <message>
        <source>Move Stored Color</source>
        <translation>Traslado del color almacenado</translation>
    </message>
    <message>
        <source>The clipboard holds no color to store.</source>
        <translation>El portapapeles no contiene ningún color que almacenar.</translation>
    </message>
    <message>
        <source>Paste Colors into Stored Colors</source>
        <translation>Pegado de colores en los colores almacenados</translation>
    </message>
    <message>
        <source>%1 colors stored from the clipboard; %2 more were left out, as there are %3 slots.</source>
        <translation>%1 colores almacenados del portapapeles; se omitieron %2 más, ya que hay %3 casillas.</translation>
    </message>
    <message>
        <source>Colors stored from the clipboard: %1.</source>
        <translation>Colores almacenados del portapapeles: %1.</translation>
    </message>
</context>
<context>
    <name>velmora::SlotMenu</name>
    <message>
        <source>&amp;Copy as #RRGGBB</source>
        <translation>&amp;Copiar como #RRGGBB</translation>
    </message>
    <message>
        <source>Copy as &amp;rgb()</source>
        <translation>Copiar como &amp;rgb()</translation>
    </message>
    <message>
        <source>Copy as h&amp;sl()</source>
        <translation>Copiar como h&amp;sl()</translation>
    </message>
    <message>
        <source>Set as &amp;background color</source>
        <translation>Usar como color de &amp;fondo</translation>
    </message>
    <message>
        <source>S&amp;tore current color here</source>
        <translation>&amp;Almacenar aquí el color actual</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>Cambiar &amp;nombre...</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>Move to the &amp;previous slot</source>
        <translation>Mover a la casilla an&amp;terior</translation>
    </message>
    <message>
        <source>Move to the ne&amp;xt slot</source>
        <translation>Mover a la casilla si&amp;guiente</translation>
    </message>
    <message>
        <source>Rename Stored Color</source>
        <translation>Cambio de nombre del color almacenado</translation>
    </message>
    <message>
        <source>Name of stored color %1:</source>
        <translation>Nombre del color almacenado %1:</translation>
    </message>
</context>
<context>
    <name>velmora::PaletteFiles</name>
    <message>
        <source>Could not load stored colors from &quot;%1&quot;: %2.</source>
        <translation>No se pudieron cargar los colores almacenados de «%1»: %2.</translation>
    </message>
    <message>
        <source>Only the first %1 of the %2 colors in &quot;%3&quot; were loaded, as there are %1 slots.</source>
        <translation>Solo se cargaron los primeros %1 de los %2 colores de «%3», ya que hay %1 casillas.</translation>
    </message>
    <message>
        <source>The colors were saved in &quot;%1&quot;, but not their names: %2 files hold none.</source>
        <translation>Los colores se guardaron en «%1», pero no sus nombres: los archivos de tipo %2 no guardan nombres.</translation>
    </message>
</context>
<context>
    <name>velmora::SwatchTooltip</name>
    <message>
        <source>pass</source>
        <translation>superado</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>no superado</translation>
    </message>
    <message>
        <source>Contrast with the background color %1: %2:1</source>
        <translation>Contraste con el color de fondo %1: %2:1</translation>
    </message>
    <message>
        <source>Normal text: AA %1, AAA %2</source>
        <translation>Texto normal: AA %1, AAA %2</translation>
    </message>
    <message>
        <source>Large text: AA %1, AAA %2</source>
        <translation>Texto grande: AA %1, AAA %2</translation>
    </message>
</context>
<context>
    <name>velmora::StoredColorsList</name>
    <message>
        <source>Stored colors</source>
        <translation>Colores almacenados</translation>
    </message>
</context>
<context>
    <name>velmora::StoredColorsModel</name>
    <message>
        <source>%1. empty</source>
        <translation>%1. vacía</translation>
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
        <translation>ninguna</translation>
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
        <translation>Simular la &amp;visión del color</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ninguna</translation>
    </message>
    <message>
        <source>&amp;Protanopia (no red cones)</source>
        <translation>&amp;Protanopia (sin conos rojos)</translation>
    </message>
    <message>
        <source>&amp;Deuteranopia (no green cones)</source>
        <translation>&amp;Deuteranopia (sin conos verdes)</translation>
    </message>
    <message>
        <source>&amp;Tritanopia (no blue cones)</source>
        <translation>&amp;Tritanopia (sin conos azules)</translation>
    </message>
    <message>
        <source>&amp;Achromatopsia (no color)</source>
        <translation>&amp;Acromatopsia (sin colores)</translation>
    </message>
    <message>
        <source>Severity of the simulated deficiency</source>
        <translation>Intensidad de la deficiencia simulada</translation>
    </message>
    <message>
        <source>S&amp;everity:</source>
        <translation>&amp;Intensidad:</translation>
    </message>
    <message>
        <source>No color-vision simulation: colors are shown as they are.</source>
        <translation>Sin simulación de la visión del color: los colores se muestran tal como son.</translation>
    </message>
    <message>
        <source>Simulating %1 at severity %2: colors shown are not the true colors; picks and copies still give the true ones.</source>
        <translation>Simulando %1 con intensidad %2: los colores que se muestran no son los reales; las capturas y las copias siguen dando los colores reales.</translation>
    </message>
    <message>
        <source>%1 (simulating %2)</source>
        <translation>%1 (simulando %2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>No two stored colors look alike under this simulation.</source>
        <translation>Con esta simulación, ningún color almacenado se parece a otro.</translation>
    </message>
    <message>
        <source>Stored colors hard to tell apart under this simulation: %1.</source>
        <translation>Colores almacenados difíciles de distinguir con esta simulación: %1.</translation>
    </message>
</context>
</TS>
