<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>main</name>
    <message>
        <source>Velmora: Give at most one picture (see --help).</source>
        <translation>Velmora: informe no máximo uma imagem (veja --help).</translation>
    </message>
    <message>
        <source>Velmora needs a display to show its window on, and neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>O Velmora precisa de uma tela para mostrar sua janela, e nem DISPLAY nem WAYLAND_DISPLAY está definido.</translation>
    </message>
</context>
<context>
    <name>velmora::ColorBox</name>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
</context>
<context>
    <name>velmora::ColorEditor</name>
    <message>
        <source>Current color</source>
        <translation>Cor atual</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Digitação</translation>
    </message>
    <message>
        <source>Slider</source>
        <translation>Controle deslizante</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>Stored Color Click</source>
        <translation>Clique em cor armazenada</translation>
    </message>
    <message>
        <source>Screen Pick</source>
        <translation>Captura da tela</translation>
    </message>
    <message>
        <source>Color Details</source>
        <translation>Detalhes da cor</translation>
    </message>
    <message>
        <source>Recent Color Click</source>
        <translation>Clique em cor recente</translation>
    </message>
    <message>
        <source>Hue and Chroma</source>
        <translation>Matiz e croma</translation>
    </message>
</context>
<context>
    <name>velmora::ColorFieldInput</name>
    <message>
        <source>“%1” is fully transparent, and Velmora has no transparency: the color stays as it was.</source>
        <translation>“%1” é totalmente transparente, e o Velmora não tem transparência: a cor fica como estava.</translation>
    </message>
    <message>
        <source>Velmora has no transparency: the alpha of %1% was dropped.</source>
        <translation>O Velmora não tem transparência: o alfa de %1% foi descartado.</translation>
    </message>
    <message>
        <source>There is no text to read a color from.</source>
        <translation>Não há texto de onde ler uma cor.</translation>
    </message>
    <message>
        <source>Could not read “%1” as a color.</source>
        <translation>Não foi possível ler “%1” como uma cor.</translation>
    </message>
</context>
<context>
    <name>velmora::ColorHistory</name>
    <message>
        <source>Recent colors</source>
        <translation>Cores recentes</translation>
    </message>
    <message>
        <source>Recent color %1</source>
        <translation>Cor recente %1</translation>
    </message>
</context>
<context>
    <name>velmora::CommandLine</name>
    <message>
        <source>Pick a color from the screen without the window, and print it.</source>
        <translation>Captura uma cor da tela sem abrir a janela e a escreve na saída padrão.</translation>
    </message>
    <message>
        <source>The form --pick prints the color in: %1 (hex unless given).</source>
        <translation>O formato em que --pick escreve a cor: %1 (hex se não for informado).</translation>
    </message>
    <message>
        <source>With --pick: also put the color on the clipboard, and stay until another program takes the clipboard over.</source>
        <translation>Com --pick: também coloca a cor na área de transferência e continua em execução até que outro programa assuma a área de transferência.</translation>
    </message>
    <message>
        <source>Print each color text given, or each line of standard input (-), in another form.</source>
        <translation>Escreve em outro formato cada texto de cor informado, ou cada linha da entrada padrão (-).</translation>
    </message>
    <message>
        <source>The form --convert prints the colors in: %1 (hex unless given).</source>
        <translation>O formato em que --convert escreve as cores: %1 (hex se não for informado).</translation>
    </message>
    <message>
        <source>Print the WCAG 2 contrast ratio of two colors and its AA and AAA verdicts.</source>
        <translation>Escreve a razão de contraste WCAG 2 de duas cores e se ela é aprovada nos níveis AA e AAA.</translation>
    </message>
    <message>
        <source>Write the palette file IN as OUT, each in the format its extension names, a GIMP palette where it names none.</source>
        <translation>Escreve o arquivo de paleta IN como OUT, cada um no formato indicado pela sua extensão, ou como paleta do GIMP quando a extensão não indicar nenhum.</translation>
    </message>
    <message>
        <source>A small color tool: set a color by numbers, hex digits or sliders, store colors and pick them from pictures. Without the window:
  velmora --pick [--format FORMAT] [--copy]
  velmora --convert [--to FORMAT] [TEXT...]
  velmora --contrast COLOR COLOR
  velmora --palette IN OUT</source>
        <translation>Uma pequena ferramenta de cores: defina uma cor por números, dígitos hexadecimais ou controles deslizantes, armazene cores e capture-as de imagens. Sem a janela:
  velmora --pick [--format FORMAT] [--copy]
  velmora --convert [--to FORMAT] [TEXT...]
  velmora --contrast COLOR COLOR
  velmora --palette IN OUT</translation>
    </message>
    <message>
        <source>A picture to show in the image selector.</source>
        <translation>Uma imagem para mostrar no seletor de imagem.</translation>
    </message>
    <message>
        <source>Give one of --pick, --convert, --contrast and --palette.</source>
        <translation>Informe apenas uma das opções --pick, --convert, --contrast e --palette.</translation>
    </message>
    <message>
        <source>--format and --copy go with --pick.</source>
        <translation>--format e --copy só são usados com --pick.</translation>
    </message>
    <message>
        <source>--to goes with --convert.</source>
        <translation>--to só é usado com --convert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no form Velmora writes: give one of %2.</source>
        <translation>“%1” não é um formato que o Velmora escreve: informe um destes: %2.</translation>
    </message>
    <message>
        <source>--pick takes no arguments.</source>
        <translation>--pick não aceita argumentos.</translation>
    </message>
    <message>
        <source>--contrast takes two colors.</source>
        <translation>--contrast requer duas cores.</translation>
    </message>
    <message>
        <source>--palette takes two file names, IN and OUT.</source>
        <translation>--palette requer dois nomes de arquivo, IN e OUT.</translation>
    </message>
    <message>
        <source>Could not write to standard output.</source>
        <translation>Não foi possível escrever na saída padrão.</translation>
    </message>
    <message>
        <source>Velmora needs a display to pick a color from, and neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>O Velmora precisa de uma tela da qual capturar uma cor, e nem DISPLAY nem WAYLAND_DISPLAY está definido.</translation>
    </message>
    <message>
        <source>Velmora cannot reach the display &quot;%1&quot; to pick a color from.</source>
        <translation>O Velmora não consegue acessar a tela “%1” para capturar uma cor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no color text that Velmora reads.</source>
        <translation>“%1” não é um texto de cor que o Velmora consiga ler.</translation>
    </message>
    <message>
        <source>Line %1 of the standard input, &quot;%2&quot;, is no color text that Velmora reads.</source>
        <translation>A linha %1 da entrada padrão, “%2”, não é um texto de cor que o Velmora consiga ler.</translation>
    </message>
    <message>
        <source>Could not read the palette &quot;%1&quot;: %2.</source>
        <translation>Não foi possível ler a paleta “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>velmora::DetailsPanel</name>
    <message>
        <source>Color details</source>
        <translation>Detalhes da cor</translation>
    </message>
    <message>
        <source>Color name</source>
        <translation>Nome da cor</translation>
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
        <translation>Matiz HSV</translation>
    </message>
    <message>
        <source>HSV saturation</source>
        <translation>Saturação HSV</translation>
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
        <translation>Matiz HSL</translation>
    </message>
    <message>
        <source>HSL saturation</source>
        <translation>Saturação HSL</translation>
    </message>
    <message>
        <source>HSL lightness</source>
        <translation>Luminosidade HSL</translation>
    </message>
    <message>
        <source>OKLCH</source>
        <translation>OKLCH</translation>
    </message>
    <message>
        <source>OKLCH lightness</source>
        <translation>Luminosidade OKLCH</translation>
    </message>
    <message>
        <source>OKLCH chroma</source>
        <translation>Croma OKLCH</translation>
    </message>
    <message>
        <source>OKLCH hue</source>
        <translation>Matiz OKLCH</translation>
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
        <translation>Contraste com a cor de fundo</translation>
    </message>
    <message>
        <source>The current color on the background color</source>
        <translation>A cor atual sobre a cor de fundo</translation>
    </message>
    <message>
        <source>The background color on the current color</source>
        <translation>A cor de fundo sobre a cor atual</translation>
    </message>
    <message>
        <source>The quick brown fox jumps over the lazy dog</source>
        <translation>Um pequeno jabuti xereta viu dez cegonhas felizes</translation>
    </message>
    <message>
        <source>Nearest color that reaches %1:1:</source>
        <translation>Cor mais próxima que atinge %1:1:</translation>
    </message>
    <message>
        <source>Nearest color that reaches %1:1</source>
        <translation>Cor mais próxima que atinge %1:1</translation>
    </message>
    <message>
        <source>Tints and shades</source>
        <translation>Tons claros e escuros</translation>
    </message>
    <message>
        <source>&amp;Steps each way:</source>
        <translation>&amp;Passos em cada sentido:</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;variables</source>
        <translation>Copiar como &amp;variáveis CSS</translation>
    </message>
    <message>
        <source>Tint %1</source>
        <translation>Mais claro %1</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>Cor atual</translation>
    </message>
    <message>
        <source>Shade %1</source>
        <translation>Mais escuro %1</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>próximo de %1</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>aprovado</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>reprovado</translation>
    </message>
    <message>
        <source>Contrast ratio: %1:1</source>
        <translation>Razão de contraste: %1:1</translation>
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
        <translation>a cor atual atinge</translation>
    </message>
    <message>
        <source>no color does on this background</source>
        <translation>nenhuma cor atinge neste fundo</translation>
    </message>
    <message>
        <source>As %1 sees it: %2:1</source>
        <translation>Visto com %1: %2:1</translation>
    </message>
</context>
<context>
    <name>velmora::HarmonySwatches</name>
    <message>
        <source>Complementary</source>
        <translation>Complementares</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>Análogas</translation>
    </message>
    <message>
        <source>Triadic</source>
        <translation>Tríade</translation>
    </message>
    <message>
        <source>Split-complementary</source>
        <translation>Complementares divididas</translation>
    </message>
    <message>
        <source>Tetradic</source>
        <translation>Tétrade</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrado</translation>
    </message>
    <message>
        <source>Angle of the analogous colors</source>
        <translation>Ângulo das cores análogas</translation>
    </message>
    <message>
        <source>%1 color %2</source>
        <translation>%1, cor %2</translation>
    </message>
    <message>
        <source>Store all</source>
        <translation>Armazenar todas</translation>
    </message>
    <message>
        <source>Store all %1 colors</source>
        <translation>Armazenar todas as cores “%1”</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the %1 colors as CSS variables</source>
        <translation>Copiar as cores “%1” como variáveis CSS</translation>
    </message>
    <message>
        <source>Store %1 Colors</source>
        <translation>Armazenamento das cores “%1”</translation>
    </message>
</context>
<context>
    <name>velmora::HueChromaPlane</name>
    <message>
        <source>Hue and chroma plane: hue %1 degrees, chroma %2, lightness %3</source>
        <translation>Plano de matiz e croma: matiz %1 graus, croma %2, luminosidade %3</translation>
    </message>
    <message>
        <source>Left and Right turn the hue, Up and Down change the chroma, Page Up and Page Down the lightness</source>
        <translation>Esquerda e Direita giram o matiz, Cima e Baixo mudam o croma, Page Up e Page Down a luminosidade</translation>
    </message>
</context>
<context>
    <name>velmora::ImageSelector</name>
    <message>
        <source>First spectrum color</source>
        <translation>Primeira cor do gradiente</translation>
    </message>
    <message>
        <source>Second spectrum color</source>
        <translation>Segunda cor do gradiente</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Abrir imagem</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Imagens (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Loading the picture...</source>
        <translation>Carregando a imagem...</translation>
    </message>
</context>
<context>
    <name>velmora::KeptSettings</name>
    <message>
        <source>Velmora could not read its saved settings (%1) nor move %2 aside (%3), so they start afresh and are not saved until it is started again.</source>
        <translation>O Velmora não conseguiu ler suas configurações salvas (%1) nem pôr %2 de lado (%3), então elas recomeçam do zero e não são salvas até que ele seja iniciado de novo.</translation>
    </message>
    <message>
        <source>Velmora could not read its saved settings (%1), so the background color, the &quot;#&quot; mark and the other options start afresh; the saved file was kept as %2.</source>
        <translation>O Velmora não conseguiu ler suas configurações salvas (%1), então a cor de fundo, a marca “#” e as demais opções recomeçam do zero; o arquivo salvo foi mantido como %2.</translation>
    </message>
    <message>
        <source>line %1 is not key=value</source>
        <translation>a linha %1 não é chave=valor</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 não pode ser lido: %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 não é texto UTF-8</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>The background color, the &quot;#&quot; mark and the other options stay as they are in the window but are not kept for the next start, since the folder %1 cannot be read and written (%2).</source>
        <translation>A cor de fundo, a marca “#” e as demais opções ficam como estão na janela, mas não são mantidas para a próxima inicialização, pois a pasta %1 não pode ser lida nem gravada (%2).</translation>
    </message>
    <message>
        <source>The background color, the &quot;#&quot; mark and the other options stay as they are in the window but are not kept for the next start, since %1 cannot be saved in the folder %2 (%3).</source>
        <translation>A cor de fundo, a marca “#” e as demais opções ficam como estão na janela, mas não são mantidas para a próxima inicialização, pois %1 não pode ser salvo na pasta %2 (%3).</translation>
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
        <translation>Vermelho:</translation>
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
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Cor selecionada</translation>
    </message>
    <message>
        <source>Store current color</source>
        <translation>Armazenar cor atual</translation>
    </message>
    <message>
        <source>Stored Colors</source>
        <translation>Cores armazenadas</translation>
    </message>
    <message>
        <source>Image selector</source>
        <translation>Seletor de imagem</translation>
    </message>
    <message>
        <source>Image selector options</source>
        <translation>Opções do seletor de imagem</translation>
    </message>
    <message>
        <source>Show RGB spectrum</source>
        <translation>Espectro RGB</translation>
    </message>
    <message>
        <source>Show 256 color palette</source>
        <translation>Paleta de 256 cores</translation>
    </message>
    <message>
        <source>Show 2 colors spectrum:</source>
        <translation>Gradiente de 2 cores:</translation>
    </message>
    <message>
        <source>Black &amp;&amp; White</source>
        <translation>Preto e branco</translation>
    </message>
    <message>
        <source>Show image from clipboard</source>
        <translation>Colar imagem</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Load image:</source>
        <translation>Carregar imagem:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Show the above image&apos;s colors as a 256 color palette</source>
        <translation>Cores da imagem em paleta de 256 cores</translation>
    </message>
    <message>
        <source>Show the above image as a palette</source>
        <translation>A imagem acima como paleta</translation>
    </message>
    <message>
        <source>Cell size:</source>
        <translation>Tamanho:</translation>
    </message>
</context>
<context>
    <name>velmora::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Load Stored Colors...</source>
        <translation>&amp;Carregar cores armazenadas...</translation>
    </message>
    <message>
        <source>&amp;Save stored colors to file...</source>
        <translation>&amp;Salvar cores armazenadas em arquivo...</translation>
    </message>
    <message>
        <source>&amp;Copy Image Selector picture</source>
        <translation>Co&amp;piar imagem do seletor de imagem</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Set current as &amp;background color</source>
        <translation>Definir a cor atual como cor de &amp;fundo</translation>
    </message>
    <message>
        <source>Get &amp;average</source>
        <translation>Obter a &amp;média</translation>
    </message>
    <message>
        <source>Copy &amp;hexadecimal value to clipboard</source>
        <translation>Copiar o valor &amp;hexadecimal para a área de transferência</translation>
    </message>
    <message>
        <source>Copy &amp;RGB values to clipboard as (R,G,B)</source>
        <translation>Copiar os valores &amp;RGB para a área de transferência como (R,G,B)</translation>
    </message>
    <message>
        <source>Copy as &amp;CSS rgb(R, G, B) to clipboard</source>
        <translation>Copiar como &amp;CSS rgb(R, G, B) para a área de transferência</translation>
    </message>
    <message>
        <source>Copy as CSS h&amp;sl(H, S%, L%) to clipboard</source>
        <translation>Copiar como CSS h&amp;sl(H, S%, L%) para a área de transferência</translation>
    </message>
    <message>
        <source>Copy as CSS o&amp;klch() to clipboard</source>
        <translation>Copiar como CSS o&amp;klch() para a área de transferência</translation>
    </message>
    <message>
        <source>&amp;Include # when copying the hexadecimal value</source>
        <translation>&amp;Incluir # ao copiar o valor hexadecimal</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Controle deslizante do vermelho</translation>
    </message>
    <message>
        <source>Green slider</source>
        <translation>Controle deslizante do verde</translation>
    </message>
    <message>
        <source>Blue slider</source>
        <translation>Controle deslizante do azul</translation>
    </message>
    <message>
        <source>Red gradient</source>
        <translation>Gradiente do vermelho</translation>
    </message>
    <message>
        <source>Green gradient</source>
        <translation>Gradiente do verde</translation>
    </message>
    <message>
        <source>Blue gradient</source>
        <translation>Gradiente do azul</translation>
    </message>
    <message>
        <source>Image selector picture</source>
        <translation>Imagem do seletor de imagem</translation>
    </message>
    <message>
        <source>Image file path</source>
        <translation>Caminho do arquivo de imagem</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Tamanho da célula</translation>
    </message>
    <message>
        <source>Widen the window</source>
        <translation>Alargar a janela</translation>
    </message>
    <message>
        <source>Narrow the window</source>
        <translation>Estreitar a janela</translation>
    </message>
    <message>
        <source>The current color with red running from 0 to 255</source>
        <translation>A cor atual com o vermelho indo de 0 a 255</translation>
    </message>
    <message>
        <source>The current color with green running from 0 to 255</source>
        <translation>A cor atual com o verde indo de 0 a 255</translation>
    </message>
    <message>
        <source>The current color with blue running from 0 to 255</source>
        <translation>A cor atual com o azul indo de 0 a 255</translation>
    </message>
    <message>
        <source>The ramp, picture or mosaic chosen in the image selector options; a mouse button pressed over it makes the color under the pointer current</source>
        <translation>O gradiente, a imagem ou o mosaico escolhido nas opções do seletor de imagem; um botão do mouse pressionado sobre ele torna atual a cor sob o ponteiro</translation>
    </message>
    <message>
        <source>Shows the image selector</source>
        <translation>Mostra o seletor de imagem</translation>
    </message>
    <message>
        <source>Hides the image selector</source>
        <translation>Oculta o seletor de imagem</translation>
    </message>
    <message>
        <source>Save stored colors</source>
        <translation>Salvar cores armazenadas</translation>
    </message>
    <message>
        <source>stored colors.gpl</source>
        <translation>cores armazenadas.gpl</translation>
    </message>
    <message>
        <source>Load stored colors</source>
        <translation>Carregar cores armazenadas</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Sobre o Velmora</translation>
    </message>
    <message>
        <source>&lt;b&gt;Velmora&lt;/b&gt; %1&lt;br&gt;A small color tool: set a color by numbers, hex digits or sliders, store colors and pick them from pictures.</source>
        <translation>&lt;b&gt;Velmora&lt;/b&gt; %1&lt;br&gt;Uma pequena ferramenta de cores: defina uma cor por números, dígitos hexadecimais ou controles deslizantes, armazene cores e capture-as de imagens.</translation>
    </message>
    <message>
        <source>&amp;Pick a color from the screen</source>
        <translation>Ca&amp;pturar uma cor da tela</translation>
    </message>
    <message>
        <source>Show a &amp;loupe over the picture</source>
        <translation>Mostrar uma &amp;lupa sobre a imagem</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Color &amp;details</source>
        <translation>&amp;Detalhes da cor</translation>
    </message>
    <message>
        <source>All palettes (%1)</source>
        <translation>Todas as paletas (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>&amp;Paste colors into stored colors</source>
        <translation>&amp;Colar cores nas cores armazenadas</translation>
    </message>
    <message>
        <source>Store the picture&apos;s &amp;main colors...</source>
        <translation>Armazenar as cores principais da i&amp;magem...</translation>
    </message>
    <message>
        <source>Store the Picture&apos;s Main Colors</source>
        <translation>Armazenar as cores principais da imagem</translation>
    </message>
    <message>
        <source>How many main colors to store, from the next slot on:</source>
        <translation>Quantas cores principais armazenar, a partir do próximo espaço:</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>próximo de %1</translation>
    </message>
    <message>
        <source>Store Main Colors</source>
        <translation>Armazenamento das cores principais</translation>
    </message>
    <message>
        <source>Stored colors</source>
        <translation>Cores armazenadas</translation>
    </message>
    <message>
        <source>Clear recent c&amp;olors</source>
        <translation>&amp;Limpar as cores recentes</translation>
    </message>
    <message>
        <source>Recent colors</source>
        <translation>Cores recentes</translation>
    </message>
    <message>
        <source>Harmonies</source>
        <translation>Harmonias</translation>
    </message>
    <message>
        <source>Hue and chroma</source>
        <translation>Matiz e croma</translation>
    </message>
    <message>
        <source>Color vision</source>
        <translation>Visão de cores</translation>
    </message>
</context>
<context>
    <name>velmora::Messages</name>
    <message>
        <source>it is not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>o arquivo tem mais de %1 MB</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot; in the folder &quot;%2&quot;: %3.</source>
        <translation>Não foi possível salvar “%1” na pasta “%2”: %3.</translation>
    </message>
    <message>
        <source>is not &quot;GIMP Palette&quot;, so this is not a GIMP palette</source>
        <translation>não é “GIMP Palette”, então esta não é uma paleta do GIMP</translation>
    </message>
    <message>
        <source>gives no column count from 0 to 256</source>
        <translation>não informa um número de colunas de 0 a 256</translation>
    </message>
    <message>
        <source>does not begin with three whole numbers for red, green and blue</source>
        <translation>não começa com três números inteiros para vermelho, verde e azul</translation>
    </message>
    <message>
        <source>has a channel outside 0 to 255</source>
        <translation>tem um canal fora de 0 a 255</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot;</source>
        <translation>A imagem “%1”</translation>
    </message>
    <message>
        <source>The picture on the clipboard</source>
        <translation>A imagem da área de transferência</translation>
    </message>
    <message>
        <source>The dropped picture</source>
        <translation>A imagem solta</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>A imagem</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2.</source>
        <translation>%1 não pôde ser carregada: %2.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>A área de transferência não contém nenhuma imagem.</translation>
    </message>
    <message>
        <source>What was dropped holds no picture.</source>
        <translation>O que foi solto não contém nenhuma imagem.</translation>
    </message>
    <message>
        <source>%1 is too large (%2 x %3 pixels).</source>
        <translation>%1 é grande demais (%2 x %3 pixels).</translation>
    </message>
    <message>
        <source>its data ends early</source>
        <translation>seus dados terminam antes do esperado</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Formato de imagem não suportado</translation>
    </message>
    <message>
        <source>Choose a cell size for the mosaic first.</source>
        <translation>Escolha primeiro um tamanho de célula para o mosaico.</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>não contém nenhuma imagem</translation>
    </message>
    <message>
        <source>its data cannot be unpacked</source>
        <translation>seus dados não podem ser descompactados</translation>
    </message>
    <message>
        <source>its data is damaged</source>
        <translation>seus dados estão danificados</translation>
    </message>
    <message>
        <source>it holds more than %1 scans, which no JPEG encoder writes</source>
        <translation>contém mais de %1 varreduras, o que nenhum codificador JPEG grava</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>Paleta do GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>Adobe Color swatches</source>
        <translation>Amostras do Adobe Color</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Propriedades personalizadas CSS</translation>
    </message>
    <message>
        <source>Design tokens</source>
        <translation>Tokens de design</translation>
    </message>
    <message>
        <source>Hex list</source>
        <translation>Lista hexadecimal</translation>
    </message>
    <message>
        <source>LibreOffice palette</source>
        <translation>Paleta do LibreOffice</translation>
    </message>
    <message>
        <source>Paint.NET palette</source>
        <translation>Paleta do Paint.NET</translation>
    </message>
    <message>
        <source>is not a color in hex digits</source>
        <translation>não é uma cor em dígitos hexadecimais</translation>
    </message>
    <message>
        <source>is cut short: the file ends before it does</source>
        <translation>termina cedo demais: o arquivo acaba antes</translation>
    </message>
    <message>
        <source>gives a length that does not fit the file</source>
        <translation>informa um comprimento que não cabe no arquivo</translation>
    </message>
    <message>
        <source>is in a color model this format does not have</source>
        <translation>usa um modelo de cor que este formato não tem</translation>
    </message>
    <message>
        <source>holds no color Velmora can read</source>
        <translation>não contém nenhuma cor que o Velmora consiga ler</translation>
    </message>
    <message>
        <source>is not well-formed</source>
        <translation>tem erros de formato</translation>
    </message>
    <message>
        <source>it holds no color</source>
        <translation>não contém nenhuma cor</translation>
    </message>
    <message>
        <source>it is not a file of the kind &quot;%1&quot;</source>
        <translation>não é um arquivo do tipo “%1”</translation>
    </message>
    <message>
        <source>its header %1</source>
        <translation>o cabeçalho %1</translation>
    </message>
    <message>
        <source>line %1 %2</source>
        <translation>a linha %1 %2</translation>
    </message>
    <message>
        <source>entry %1 %2</source>
        <translation>a entrada %1 %2</translation>
    </message>
    <message>
        <source>This desktop does not let Velmora read colors from the screen.</source>
        <translation>Esta área de trabalho não permite que o Velmora leia cores da tela.</translation>
    </message>
    <message>
        <source>The desktop could not pick a color from the screen.</source>
        <translation>A área de trabalho não conseguiu capturar uma cor da tela.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker gave an answer without a color, so nothing was changed.</source>
        <translation>O seletor de cores da área de trabalho respondeu sem uma cor, então nada foi alterado.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker did not answer for two minutes, so the pick was cancelled.</source>
        <translation>O seletor de cores da área de trabalho não respondeu por dois minutos, então a captura foi cancelada.</translation>
    </message>
    <message>
        <source>it would be larger than %1 MB</source>
        <translation>ocuparia mais de %1 MB</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker gave a color outside the range 0 to 1, so nothing was changed.</source>
        <translation>O seletor de cores da área de trabalho deu uma cor fora do intervalo de 0 a 1, então nada foi alterado.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker stopped before it answered, so the pick was cancelled.</source>
        <translation>O seletor de cores da área de trabalho parou antes de responder, então a captura foi cancelada.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker answered with the error %1, so nothing was changed.</source>
        <translation>O seletor de cores da área de trabalho respondeu com o erro %1, então nada foi alterado.</translation>
    </message>
    <message>
        <source>it unpacks to more than %1 MB</source>
        <translation>descompactada, ocupa mais de %1 MB</translation>
    </message>
    <message>
        <source>it holds more than %L1 elements</source>
        <translation>contém mais de %L1 elementos</translation>
    </message>
    <message>
        <source>it holds more than %L1 characters of text</source>
        <translation>contém mais de %L1 caracteres de texto</translation>
    </message>
</context>
<context>
    <name>velmora::SavedColors</name>
    <message>
        <source>Velmora could not read its saved stored colors (%1) nor move %2 aside (%3), so it starts with white slots and saves nothing until it is started again.</source>
        <translation>O Velmora não conseguiu ler suas cores armazenadas (%1) nem pôr %2 de lado (%3), então começa com espaços brancos e não salva nada até que seja iniciado de novo.</translation>
    </message>
    <message>
        <source>Velmora could not read its saved stored colors (%1), so it starts with white slots; the saved file was kept as %2.</source>
        <translation>O Velmora não conseguiu ler suas cores armazenadas (%1), então começa com espaços brancos; o arquivo salvo foi mantido como %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 não pode ser lido: %2</translation>
    </message>
    <message>
        <source>line %1 of %2 %3</source>
        <translation>a linha %1 de %2 %3</translation>
    </message>
    <message>
        <source>%1 does not hold %2 colors but %3</source>
        <translation>%1 não contém %2 cores, mas %3</translation>
    </message>
    <message>
        <source>its stored slots line is wrong</source>
        <translation>sua linha de espaços armazenados está errada</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the setting %1 is wrong</source>
        <translation>a configuração %1 está errada</translation>
    </message>
    <message>
        <source>The stored colors stay as they are in the window but are not kept for the next start, since the folder %1 cannot be read and written (%2).</source>
        <translation>As cores armazenadas ficam como estão na janela, mas não são mantidas para a próxima inicialização, pois a pasta %1 não pode ser lida nem gravada (%2).</translation>
    </message>
    <message>
        <source>The stored colors stay as they are in the window but are not kept for the next start, since %1 cannot be saved in the folder %2 (%3).</source>
        <translation>As cores armazenadas ficam como estão na janela, mas não são mantidas para a próxima inicialização, pois %1 não pode ser salvo na pasta %2 (%3).</translation>
    </message>
</context>
<context>
    <name>velmora::StoredColors</name>
    <message>
        <source>Stored color %1</source>
        <translation>Cor armazenada %1</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Store Current Color</source>
        <translation>Armazenamento da cor atual</translation>
    </message>
    <message>
        <source>Get Average</source>
        <translation>Cálculo da média</translation>
    </message>
    <message>
        <source>Set Background Color</source>
        <translation>Definição da cor de fundo</translation>
    </message>
    <message>
        <source>Drop on Stored Color</source>
        <translation>Soltar em cor armazenada</translation>
    </message>
    <message>
        <source>Load Stored Colors</source>
        <translation>Carregamento de cores armazenadas</translation>
    </message>
    <message>
        <source>Rename Stored Color</source>
        <translation>Renomeação da cor armazenada</translation>
    </message>
    <message>
        <source>Store Color Here</source>
        <translation>Armazenamento neste espaço</translation>
    </message>
    <message>
        <source>Clear Stored Color</source>
        <translation>Limpeza da cor armazenada</translation>
    </message>
    <message>
        <source>Move Stored Color</source>
        <translation>Movimentação da cor armazenada</translation>
    </message>
    <message>
        <source>The clipboard holds no color to store.</source>
        <translation>A área de transferência não contém nenhuma cor para armazenar.</translation>
    </message>
    <message>
        <source>Paste Colors into Stored Colors</source>
        <translation>Colar cores nas cores armazenadas</translation>
    </message>
    <message>
        <source>%1 colors stored from the clipboard; %2 more were left out, as there are %3 slots.</source>
        <translation>%1 cores armazenadas da área de transferência; outras %2 foram deixadas de fora, pois há %3 espaços.</translation>
    </message>
    <message>
        <source>Colors stored from the clipboard: %1.</source>
        <translation>Cores armazenadas da área de transferência: %1.</translation>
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
        <translation>Definir como cor de &amp;fundo</translation>
    </message>
    <message>
        <source>S&amp;tore current color here</source>
        <translation>&amp;Armazenar a cor atual aqui</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>Re&amp;nomear...</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Move to the &amp;previous slot</source>
        <translation>Mover para o espaço an&amp;terior</translation>
    </message>
    <message>
        <source>Move to the ne&amp;xt slot</source>
        <translation>Mover para o &amp;próximo espaço</translation>
    </message>
    <message>
        <source>Rename Stored Color</source>
        <translation>Renomeação da cor armazenada</translation>
    </message>
    <message>
        <source>Name of stored color %1:</source>
        <translation>Nome da cor armazenada %1:</translation>
    </message>
</context>
<context>
    <name>velmora::PaletteFiles</name>
    <message>
        <source>Could not load stored colors from &quot;%1&quot;: %2.</source>
        <translation>Não foi possível carregar as cores armazenadas de “%1”: %2.</translation>
    </message>
    <message>
        <source>Only the first %1 of the %2 colors in &quot;%3&quot; were loaded, as there are %1 slots.</source>
        <translation>Apenas as primeiras %1 das %2 cores de “%3” foram carregadas, pois há %1 espaços.</translation>
    </message>
    <message>
        <source>The colors were saved in &quot;%1&quot;, but not their names: %2 files hold none.</source>
        <translation>As cores foram salvas em “%1”, mas não os nomes delas: arquivos do tipo %2 não guardam nomes.</translation>
    </message>
</context>
<context>
    <name>velmora::SwatchTooltip</name>
    <message>
        <source>pass</source>
        <translation>aprovado</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>reprovado</translation>
    </message>
    <message>
        <source>Contrast with the background color %1: %2:1</source>
        <translation>Contraste com a cor de fundo %1: %2:1</translation>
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
        <translation>Cores armazenadas</translation>
    </message>
</context>
<context>
    <name>velmora::StoredColorsModel</name>
    <message>
        <source>%1. empty</source>
        <translation>%1. vazio</translation>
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
        <translation>nenhuma</translation>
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
        <translation>Simular a &amp;visão de cores</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Nenhuma</translation>
    </message>
    <message>
        <source>&amp;Protanopia (no red cones)</source>
        <translation>&amp;Protanopia (sem cones vermelhos)</translation>
    </message>
    <message>
        <source>&amp;Deuteranopia (no green cones)</source>
        <translation>&amp;Deuteranopia (sem cones verdes)</translation>
    </message>
    <message>
        <source>&amp;Tritanopia (no blue cones)</source>
        <translation>&amp;Tritanopia (sem cones azuis)</translation>
    </message>
    <message>
        <source>&amp;Achromatopsia (no color)</source>
        <translation>&amp;Acromatopsia (sem cores)</translation>
    </message>
    <message>
        <source>Severity of the simulated deficiency</source>
        <translation>Intensidade da deficiência simulada</translation>
    </message>
    <message>
        <source>S&amp;everity:</source>
        <translation>&amp;Intensidade:</translation>
    </message>
    <message>
        <source>No color-vision simulation: colors are shown as they are.</source>
        <translation>Sem simulação da visão de cores: as cores são mostradas como são.</translation>
    </message>
    <message>
        <source>Simulating %1 at severity %2: colors shown are not the true colors; picks and copies still give the true ones.</source>
        <translation>Simulando %1 com intensidade %2: as cores mostradas não são as cores reais; capturas e cópias continuam dando as cores reais.</translation>
    </message>
    <message>
        <source>%1 (simulating %2)</source>
        <translation>%1 (simulando %2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>No two stored colors look alike under this simulation.</source>
        <translation>Com esta simulação, nenhuma cor armazenada se parece com outra.</translation>
    </message>
    <message>
        <source>Stored colors hard to tell apart under this simulation: %1.</source>
        <translation>Cores armazenadas difíceis de distinguir com esta simulação: %1.</translation>
    </message>
</context>
</TS>
