<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommonDialog</name>
    <message>
        <source>
This folder does not exist.
Check the path and try again.</source>
        <translation>
Esta carpeta no existe.
Comprueba la ruta y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>
This file is read-only.
Choose another name.</source>
        <translation>
Este archivo es de solo lectura.
Elige otro nombre.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Co&amp;lor:</source>
        <translation>Co&amp;lor:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>Cramdeck</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message numerus="yes">
        <source>%n Card(s)</source>
        <translation>
            <numerusform>%n tarjeta</numerusform>
            <numerusform>%n tarjetas</numerusform>
        </translation>
    </message>
    <message>
        <source>No Cards were added.</source>
        <translation>No se añadió ninguna tarjeta.</translation>
    </message>
    <message>
        <source> went into </source>
        <translation> en </translation>
    </message>
    <message>
        <source> Lists:</source>
        <translation> listas:</translation>
    </message>
    <message>
        <source> each into </source>
        <translation> en cada una, de </translation>
    </message>
    <message>
        <source> to </source>
        <translation> a </translation>
    </message>
    <message>
        <source> into </source>
        <translation> en </translation>
    </message>
    <message>
        <source> did not fit: a Quiz holds 100 Lists.</source>
        <translation> sin sitio: un cuestionario admite 100 listas.</translation>
    </message>
    <message>
        <source>The heading row was left out.</source>
        <translation>Se omitió la fila de encabezados.</translation>
    </message>
    <message>
        <source>Clear Tracking for This Student in Current List.</source>
        <translation>Borrar los errores de este estudiante en la lista actual.</translation>
    </message>
    <message>
        <source>Clear Tracking for This Student in Current Quiz (All Lists).</source>
        <translation>Borrar los errores de este estudiante en el cuestionario actual (todas las listas).</translation>
    </message>
    <message>
        <source>Clear Tracking for All Students in Current List.</source>
        <translation>Borrar los errores de todos los estudiantes en la lista actual.</translation>
    </message>
    <message>
        <source>Clear Tracking for All Students in Current Quiz (All Lists).</source>
        <translation>Borrar los errores de todos los estudiantes en el cuestionario actual (todas las listas).</translation>
    </message>
    <message>
        <source>You do not have</source>
        <translation>No tienes</translation>
    </message>
    <message>
        <source>a Quiz file Open.</source>
        <translation>ningún cuestionario abierto.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear Mistake Tracking information?</source>
        <translation>¿Seguro que quieres borrar el registro de errores?</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Cramdeck Quiz Editor: %1 %2 of %3</source>
        <translation>Editor de cuestionarios de Cramdeck: %1 %2 de %3</translation>
    </message>
    <message>
        <source>%1, info card</source>
        <translation>%1, tarjeta de información</translation>
    </message>
    <message>
        <source>%1, card %2 of %3</source>
        <translation>%1, tarjeta %2 de %3</translation>
    </message>
    <message>
        <source>Card %1 in list %2 is too long.</source>
        <translation>La tarjeta %1 de la lista %2 es demasiado larga.</translation>
    </message>
    <message>
        <source>Fatal .ini file error!</source>
        <translation>¡Error grave en el archivo .ini!</translation>
    </message>
    <message>
        <source>Error writing .ini file.</source>
        <translation>Error al escribir el archivo .ini.</translation>
    </message>
    <message>
        <source>Error writing file!</source>
        <translation>¡Error al escribir el archivo!</translation>
    </message>
    <message>
        <source>There was an Error Reading this File!</source>
        <translation>¡Se produjo un error al leer este archivo!</translation>
    </message>
    <message>
        <source>This is not a Cramdeck 1.0 File!</source>
        <translation>¡Este no es un archivo de Cramdeck 1.0!</translation>
    </message>
    <message>
        <source>The file was not found.</source>
        <translation>No se encontró el archivo.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>El archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>Its folder is read-only.</source>
        <translation>Su carpeta es de solo lectura.</translation>
    </message>
    <message>
        <source>Your work was saved as &quot;%1&quot;.</source>
        <translation>Tu trabajo se guardó como «%1».</translation>
    </message>
    <message>
        <source>This is a folder, not a Quiz File.</source>
        <translation>Esto es una carpeta, no un cuestionario.</translation>
    </message>
    <message>
        <source>This quiz was changed on another computer.</source>
        <translation>Este cuestionario se modificó en otro ordenador.</translation>
    </message>
    <message>
        <source>Your work was saved beside it as &quot;%1&quot;.</source>
        <translation>Tu trabajo se guardó a su lado como «%1».</translation>
    </message>
    <message>
        <source>The quiz file was removed.</source>
        <translation>El cuestionario se ha eliminado.</translation>
    </message>
    <message>
        <source>The quiz file is in use on another computer. Try again.</source>
        <translation>El cuestionario se está usando en otro ordenador. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Locked by %1 since %2.</source>
        <translation>Bloqueado por %1 desde %2.</translation>
    </message>
    <message>
        <source>Changes made on another computer were merged into this quiz.</source>
        <translation>Los cambios hechos en otro ordenador se han combinado con este cuestionario.</translation>
    </message>
    <message>
        <source>Error creating lock file!</source>
        <translation>¡Error al crear el archivo de bloqueo!</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n Questions)</source>
        <translation>
            <numerusform>%1 (%n pregunta)</numerusform>
            <numerusform>%1 (%n preguntas)</numerusform>
        </translation>
    </message>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
    <message>
        <source>There is no Quiz Open.</source>
        <translation>No hay ningún cuestionario abierto.</translation>
    </message>
    <message>
        <source>No Questions</source>
        <translation>No hay preguntas</translation>
    </message>
    <message>
        <source>There is a Student</source>
        <translation>¡Ya hay un estudiante</translation>
    </message>
    <message>
        <source>in that spot!</source>
        <translation>en ese puesto!</translation>
    </message>
    <message>
        <source>You cannot name a Student &apos;Open:&apos;</source>
        <translation>No puedes llamar &apos;Open:&apos; a un estudiante</translation>
    </message>
    <message>
        <source>There is already a Student with that name.</source>
        <translation>Ya hay un estudiante con ese nombre.</translation>
    </message>
    <message>
        <source>A Student name cannot hold a double quote</source>
        <translation>El nombre de un estudiante no puede llevar comillas dobles</translation>
    </message>
    <message>
        <source>or a character outside Western European text.</source>
        <translation>ni caracteres ajenos a los idiomas de Europa occidental.</translation>
    </message>
    <message>
        <source>A Student name can be at most</source>
        <translation>El nombre de un estudiante puede tener como máximo</translation>
    </message>
    <message>
        <source>65534 characters long.</source>
        <translation>65534 caracteres.</translation>
    </message>
    <message>
        <source>Are you sure you wish to Remove this Student?</source>
        <translation>¿Seguro que quieres quitar a este estudiante?</translation>
    </message>
    <message>
        <source>For Mistake Tracking to work you must select a Student.</source>
        <translation>Para registrar los errores tienes que elegir un estudiante.</translation>
    </message>
    <message>
        <source>A List name cannot hold a character</source>
        <translation>El nombre de una lista no puede llevar caracteres</translation>
    </message>
    <message>
        <source>outside Western European text.</source>
        <translation>ajenos a los idiomas de Europa occidental.</translation>
    </message>
    <message>
        <source>This File could not be read.</source>
        <translation>No se pudo leer este archivo.</translation>
    </message>
    <message>
        <source>This Spreadsheet could not be read.</source>
        <translation>No se pudo leer esta hoja de cálculo.</translation>
    </message>
    <message>
        <source>This is not a Spreadsheet File.</source>
        <translation>Este archivo no es una hoja de cálculo.</translation>
    </message>
    <message>
        <source>There are no Cards in this File.</source>
        <translation>Este archivo no tiene tarjetas.</translation>
    </message>
    <message>
        <source>Row %1 is too long for a Card.</source>
        <translation>La fila %1 es demasiado larga para una tarjeta.</translation>
    </message>
    <message>
        <source>No more Lists for you!</source>
        <translation>¡No caben más listas!</translation>
    </message>
    <message>
        <source>File was not saved.</source>
        <translation>No se guardó el archivo.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Answer Key</source>
        <translation>Solucionario</translation>
    </message>
    <message>
        <source>The requested application is already open</source>
        <translation>El programa ya está abierto</translation>
    </message>
    <message>
        <source>Cannot load program again.</source>
        <translation>No se puede abrir otra vez.</translation>
    </message>
    <message>
        <source>Question too long!</source>
        <translation>¡La pregunta es demasiado larga!</translation>
    </message>
    <message>
        <source>Please shorten it.</source>
        <translation>Acórtala, por favor.</translation>
    </message>
    <message>
        <source>Answer too long!</source>
        <translation>¡La respuesta es demasiado larga!</translation>
    </message>
    <message>
        <source>You cannot delete</source>
        <translation>No puedes borrar</translation>
    </message>
    <message>
        <source>this one.</source>
        <translation>esta tarjeta.</translation>
    </message>
    <message>
        <source>Are you sure you want</source>
        <translation>¿Seguro que quieres</translation>
    </message>
    <message>
        <source>to delete this one?</source>
        <translation>borrar esta tarjeta?</translation>
    </message>
    <message>
        <source>Cramdeck, the flash-card trainer.</source>
        <translation>Cramdeck, el entrenador con tarjetas de estudio.</translation>
    </message>
    <message>
        <source>Keep the settings (cramdeck.ini) in DIR instead of the folder named by CRAMDECK_SETTINGS_DIR, %1 or the per-user configuration folder.</source>
        <translation>Guarda la configuración (cramdeck.ini) en DIR en lugar de en la carpeta indicada por CRAMDECK_SETTINGS_DIR, %1 o la carpeta de configuración del usuario.</translation>
    </message>
    <message>
        <source>Quiz file (.cdk) to open at start.</source>
        <translation>Cuestionario (.cdk) que se abre al empezar.</translation>
    </message>
</context>
<context>
    <name>CramdeckDialog</name>
    <message>
        <source>Hint</source>
        <translation>Indicación</translation>
    </message>
</context>
<context>
    <name>CramdeckHelp</name>
    <message>
        <source>Cramdeck Help</source>
        <translation>Ayuda de Cramdeck</translation>
    </message>
    <message>
        <source>&lt;img src=&quot;qrc:/icons/cramdeck.svg&quot; width=&quot;32&quot; height=&quot;32&quot; align=&quot;middle&quot;&gt; Cramdeck Help</source>
        <translation>&lt;img src=&quot;qrc:/icons/cramdeck.svg&quot; width=&quot;32&quot; height=&quot;32&quot; align=&quot;middle&quot;&gt; Ayuda de Cramdeck</translation>
    </message>
    <message>
        <source>Cramdeck is a flash-card trainer. A teacher or parent writes quizzes; students drill themselves on them, one card at a time, until every card has been answered correctly.</source>
        <translation>Cramdeck es un entrenador con tarjetas de estudio. Un docente, una madre o un padre escribe cuestionarios; los estudiantes practican con ellos, tarjeta a tarjeta, hasta responder bien todas las tarjetas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Contents:&lt;/b&gt; &lt;a href=&quot;#what&quot;&gt;What Cramdeck is&lt;/a&gt; &amp;middot; &lt;a href=&quot;#main&quot;&gt;The main window&lt;/a&gt; &amp;middot; &lt;a href=&quot;#prepare&quot;&gt;Preparing a quiz&lt;/a&gt; &amp;middot; &lt;a href=&quot;#editor&quot;&gt;The editor&lt;/a&gt; &amp;middot; &lt;a href=&quot;#options&quot;&gt;Options for the teacher&lt;/a&gt; &amp;middot; &lt;a href=&quot;#take&quot;&gt;Taking a quiz&lt;/a&gt; &amp;middot; &lt;a href=&quot;#keys&quot;&gt;Keys&lt;/a&gt; &amp;middot; &lt;a href=&quot;#files&quot;&gt;Files&lt;/a&gt;</source>
        <translation>&lt;b&gt;Contenido:&lt;/b&gt; &lt;a href=&quot;#what&quot;&gt;Qué es Cramdeck&lt;/a&gt; &amp;middot; &lt;a href=&quot;#main&quot;&gt;La ventana principal&lt;/a&gt; &amp;middot; &lt;a href=&quot;#prepare&quot;&gt;Preparar un cuestionario&lt;/a&gt; &amp;middot; &lt;a href=&quot;#editor&quot;&gt;El editor&lt;/a&gt; &amp;middot; &lt;a href=&quot;#options&quot;&gt;Opciones para el docente&lt;/a&gt; &amp;middot; &lt;a href=&quot;#take&quot;&gt;Hacer un cuestionario&lt;/a&gt; &amp;middot; &lt;a href=&quot;#keys&quot;&gt;Teclas&lt;/a&gt; &amp;middot; &lt;a href=&quot;#files&quot;&gt;Archivos&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;what&quot;&gt;&lt;/a&gt;What Cramdeck is</source>
        <translation>&lt;a name=&quot;what&quot;&gt;&lt;/a&gt;Qué es Cramdeck</translation>
    </message>
    <message>
        <source>A &lt;b&gt;quiz file&lt;/b&gt; (its name ends in &lt;code&gt;.cdk&lt;/code&gt;) holds up to 100 named &lt;b&gt;lists&lt;/b&gt;, for example one list per chapter or per week. A list holds &lt;b&gt;cards&lt;/b&gt;. Every card has a &lt;b&gt;question&lt;/b&gt; side and an &lt;b&gt;answer&lt;/b&gt; side, each written with fonts, colours and bullets, and each on a background colour of its own. The first card of every list, card 0, is the &lt;b&gt;info card&lt;/b&gt;: it tells the student what the list is about and who wrote it. The questions are cards 1 to 99.</source>
        <translation>Un &lt;b&gt;cuestionario&lt;/b&gt; (su nombre termina en &lt;code&gt;.cdk&lt;/code&gt;) contiene hasta 100 &lt;b&gt;listas&lt;/b&gt; con nombre, por ejemplo una lista por tema o por semana. Una lista contiene &lt;b&gt;tarjetas&lt;/b&gt;. Cada tarjeta tiene una cara de &lt;b&gt;pregunta&lt;/b&gt; y una cara de &lt;b&gt;respuesta&lt;/b&gt;, cada una escrita con fuentes, colores y viñetas, y cada una sobre su propio color de fondo. La primera tarjeta de cada lista, la tarjeta 0, es la &lt;b&gt;tarjeta de información&lt;/b&gt;: dice al estudiante de qué trata la lista y quién la escribió. Las preguntas son las tarjetas 1 a 99.</translation>
    </message>
    <message>
        <source>A student chooses a list and runs a quiz on it. The question is shown; the student types an answer, or just thinks of one, reveals the answer and marks the card Correct or Incorrect. A card answered incorrectly comes back later in the same run, so a run ends only when every card has been answered correctly once. With mistake tracking on, Cramdeck remembers for each student which cards went wrong, so that a later run can go over those cards alone, and the teacher can see every student&apos;s score on every list.</source>
        <translation>Un estudiante elige una lista y hace un cuestionario con ella. Se muestra la pregunta; el estudiante escribe una respuesta, o solo la piensa, muestra la respuesta y marca la tarjeta como Correcto o Incorrecto. Una tarjeta respondida mal vuelve más tarde en la misma ronda, así que una ronda solo termina cuando cada tarjeta se ha respondido bien una vez. Con el registro de errores activado, Cramdeck recuerda para cada estudiante qué tarjetas falló, para que una ronda posterior repase solo esas tarjetas, y el docente puede ver la puntuación de cada estudiante en cada lista.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;main&quot;&gt;&lt;/a&gt;The main window</source>
        <translation>&lt;a name=&quot;main&quot;&gt;&lt;/a&gt;La ventana principal</translation>
    </message>
    <message>
        <source>The main window is a column of five buttons. While the mouse is over a button, the text beside it says what the button does, or why it does nothing yet.</source>
        <translation>La ventana principal es una columna de cinco botones. Mientras el ratón está sobre un botón, el texto de al lado dice qué hace el botón o por qué todavía no hace nada.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Open&lt;/b&gt;</source>
        <translation>&lt;b&gt;Abrir&lt;/b&gt;</translation>
    </message>
    <message>
        <source>opens the &lt;b&gt;Quiz Loader&lt;/b&gt;, where you open or create a quiz file and choose a list. Do this first.</source>
        <translation>abre el &lt;b&gt;Cargador de cuestionarios&lt;/b&gt;, donde abres o creas un cuestionario y eliges una lista. Haz esto primero.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Begin&lt;/b&gt;</source>
        <translation>&lt;b&gt;Empezar&lt;/b&gt;</translation>
    </message>
    <message>
        <source>opens the quiz window for the chosen list.</source>
        <translation>abre la ventana del cuestionario para la lista elegida.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Edit&lt;/b&gt;</source>
        <translation>&lt;b&gt;Editar&lt;/b&gt;</translation>
    </message>
    <message>
        <source>opens the editor for the chosen list (not while the editor is locked in Options).</source>
        <translation>abre el editor para la lista elegida (no mientras el editor esté bloqueado en Opciones).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options&lt;/b&gt;</source>
        <translation>&lt;b&gt;Opciones&lt;/b&gt;</translation>
    </message>
    <message>
        <source>opens the Options window: quiz rules, students, the password and the results.</source>
        <translation>abre la ventana Opciones: reglas del cuestionario, estudiantes, la contraseña y los resultados.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quit&lt;/b&gt;</source>
        <translation>&lt;b&gt;Salir&lt;/b&gt;</translation>
    </message>
    <message>
        <source>saves the open quiz if it has changed, saves the options and ends Cramdeck.</source>
        <translation>guarda el cuestionario abierto si ha cambiado, guarda las opciones y cierra Cramdeck.</translation>
    </message>
    <message>
        <source>Enter presses Open and Escape presses Quit. Every button also has an access key: hold &lt;span class=&quot;key&quot;&gt;Alt&lt;/span&gt; and press the underlined letter.</source>
        <translation>Intro pulsa Abrir y Esc pulsa Salir. Cada botón tiene además una tecla de acceso: mantén pulsada &lt;span class=&quot;key&quot;&gt;Alt&lt;/span&gt; y pulsa la letra subrayada.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;prepare&quot;&gt;&lt;/a&gt;Preparing a quiz (for the teacher)</source>
        <translation>&lt;a name=&quot;prepare&quot;&gt;&lt;/a&gt;Preparar un cuestionario (para el docente)</translation>
    </message>
    <message>
        <source>A new quiz file</source>
        <translation>Un cuestionario nuevo</translation>
    </message>
    <message>
        <source>In the main window press &lt;b&gt;Open&lt;/b&gt;. The &lt;b&gt;Cramdeck Quiz Loader&lt;/b&gt; opens. Its buttons are, from the top: &lt;b&gt;Open&lt;/b&gt; (a file), &lt;b&gt;New&lt;/b&gt; (a file), &lt;b&gt;Open&lt;/b&gt; (a list), &lt;b&gt;New&lt;/b&gt; (a list) and &lt;b&gt;Close&lt;/b&gt;.</source>
        <translation>En la ventana principal pulsa &lt;b&gt;Abrir&lt;/b&gt;. Se abre el &lt;b&gt;Cargador de cuestionarios de Cramdeck&lt;/b&gt;. Sus botones son, de arriba abajo: &lt;b&gt;Abrir&lt;/b&gt; (un archivo), &lt;b&gt;Nuevo&lt;/b&gt; (un archivo), &lt;b&gt;Abrir&lt;/b&gt; (una lista), &lt;b&gt;Nueva&lt;/b&gt; (una lista) y &lt;b&gt;Cerrar&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Press the first &lt;b&gt;New&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+N&lt;/span&gt;). In the window &lt;b&gt;Create New Cramdeck Quiz&lt;/b&gt; choose a folder and type a name; &lt;code&gt;.cdk&lt;/code&gt; is added for you.</source>
        <translation>Pulsa &lt;b&gt;Nuevo&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+N&lt;/span&gt;). En la ventana &lt;b&gt;Crear un cuestionario de Cramdeck&lt;/b&gt; elige una carpeta y escribe un nombre; &lt;code&gt;.cdk&lt;/code&gt; se añade solo.</translation>
    </message>
    <message>
        <source>The window &lt;b&gt;New Quiz List&lt;/b&gt; asks for the name of the first list. Type it and press &lt;b&gt;Okay&lt;/b&gt;. Two lists of one quiz cannot have the same name.</source>
        <translation>La ventana &lt;b&gt;Lista nueva&lt;/b&gt; pide el nombre de la primera lista. Escríbelo y pulsa &lt;b&gt;Aceptar&lt;/b&gt;. Dos listas de un mismo cuestionario no pueden tener el mismo nombre.</translation>
    </message>
    <message>
        <source>The new list appears in the loader followed by &lt;i&gt;(new)&lt;/i&gt; and is highlighted. Press the list &lt;b&gt;Open&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+P&lt;/span&gt;), double-click the list, or press &lt;b&gt;Close&lt;/b&gt;: the highlighted list becomes the current list.</source>
        <translation>La lista nueva aparece en el cargador seguida de &lt;i&gt;(nueva)&lt;/i&gt; y marcada. Pulsa el &lt;b&gt;Abrir&lt;/b&gt; de las listas (&lt;span class=&quot;key&quot;&gt;Alt+B&lt;/span&gt;), haz doble clic en la lista o pulsa &lt;b&gt;Cerrar&lt;/b&gt;: la lista marcada pasa a ser la lista actual.</translation>
    </message>
    <message>
        <source>Back in the main window press &lt;b&gt;Edit&lt;/b&gt; and write the cards (see &lt;a href=&quot;#editor&quot;&gt;The editor&lt;/a&gt;).</source>
        <translation>De vuelta en la ventana principal pulsa &lt;b&gt;Editar&lt;/b&gt; y escribe las tarjetas (consulta &lt;a href=&quot;#editor&quot;&gt;El editor&lt;/a&gt;).</translation>
    </message>
    <message>
        <source>The new file is written to disk the first time the quiz is saved: when you leave the editor, press &lt;span class=&quot;key&quot;&gt;Ctrl+S&lt;/span&gt; in it, or quit Cramdeck.</source>
        <translation>El archivo nuevo se escribe en el disco la primera vez que se guarda el cuestionario: cuando sales del editor, pulsas &lt;span class=&quot;key&quot;&gt;Ctrl+S&lt;/span&gt; en él o sales de Cramdeck.</translation>
    </message>
    <message>
        <source>More lists</source>
        <translation>Más listas</translation>
    </message>
    <message>
        <source>Open the quiz in the Quiz Loader and press the second &lt;b&gt;New&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+E&lt;/span&gt;) to add a list to it. Each list in the loader shows its name and its number of questions, for example &lt;i&gt;Capitals (12 Questions)&lt;/i&gt;.</source>
        <translation>Abre el cuestionario en el Cargador de cuestionarios y pulsa &lt;b&gt;Nueva&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+E&lt;/span&gt;) para añadirle una lista. Cada lista del cargador muestra su nombre y su número de preguntas, por ejemplo &lt;i&gt;Capitales (12 preguntas)&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>An existing quiz file</source>
        <translation>Un cuestionario existente</translation>
    </message>
    <message>
        <source>In the Quiz Loader press the first &lt;b&gt;Open&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+O&lt;/span&gt; or Enter) and choose the file in &lt;b&gt;Get Cramdeck Quiz&lt;/b&gt;. Its lists appear at the right; highlight one and press the list &lt;b&gt;Open&lt;/b&gt;, double-click it, or press &lt;b&gt;Close&lt;/b&gt;.</source>
        <translation>En el Cargador de cuestionarios pulsa el primer &lt;b&gt;Abrir&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+A&lt;/span&gt; o Intro) y elige el archivo en &lt;b&gt;Abrir un cuestionario de Cramdeck&lt;/b&gt;. Sus listas aparecen a la derecha; marca una y pulsa el &lt;b&gt;Abrir&lt;/b&gt; de las listas, haz doble clic en ella o pulsa &lt;b&gt;Cerrar&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;editor&quot;&gt;&lt;/a&gt;The editor</source>
        <translation>&lt;a name=&quot;editor&quot;&gt;&lt;/a&gt;El editor</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Cramdeck Quiz Editor&lt;/b&gt; shows one card at a time: the question side in the upper (or left) box and the answer side in the lower (or right) box. Its caption tells you where you are, for example &lt;i&gt;Cramdeck Quiz Editor: Capitals 3 of 12&lt;/i&gt;: card 3 of a list whose last card is 12.</source>
        <translation>El &lt;b&gt;Editor de cuestionarios de Cramdeck&lt;/b&gt; muestra una tarjeta cada vez: la cara de pregunta en el cuadro de arriba (o de la izquierda) y la cara de respuesta en el de abajo (o de la derecha). Su título te dice dónde estás, por ejemplo &lt;i&gt;Editor de cuestionarios de Cramdeck: Capitales 3 de 12&lt;/i&gt;: la tarjeta 3 de una lista cuya última tarjeta es la 12.</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Tarjetas</translation>
    </message>
    <message>
        <source>&lt;b&gt;Next&lt;/b&gt;</source>
        <translation>&lt;b&gt;Siguiente&lt;/b&gt;</translation>
    </message>
    <message>
        <source>goes to the next card. On the last card it adds a new, empty card at the end of the list.</source>
        <translation>va a la tarjeta siguiente. En la última tarjeta añade una tarjeta nueva y vacía al final de la lista.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Previous&lt;/b&gt;</source>
        <translation>&lt;b&gt;Anterior&lt;/b&gt;</translation>
    </message>
    <message>
        <source>goes to the card before; from the info card it goes to the last card.</source>
        <translation>va a la tarjeta anterior; desde la tarjeta de información va a la última tarjeta.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rename&lt;/b&gt;</source>
        <translation>&lt;b&gt;Renombrar&lt;/b&gt;</translation>
    </message>
    <message>
        <source>gives the list another name.</source>
        <translation>da otro nombre a la lista.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Next List&lt;/b&gt;</source>
        <translation>&lt;b&gt;Siguiente lista&lt;/b&gt;</translation>
    </message>
    <message>
        <source>goes to the info card of the next list of the quiz.</source>
        <translation>va a la tarjeta de información de la siguiente lista del cuestionario.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Delete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Borrar&lt;/b&gt;</translation>
    </message>
    <message>
        <source>deletes the card shown, after asking. The info card and card 1 cannot be deleted.</source>
        <translation>borra la tarjeta mostrada, después de preguntar. La tarjeta de información y la tarjeta 1 no se pueden borrar.</translation>
    </message>
    <message>
        <source>&lt;b&gt;WordPad&lt;/b&gt;</source>
        <translation>&lt;b&gt;WordPad&lt;/b&gt;</translation>
    </message>
    <message>
        <source>starts a word processor, for example to draft long texts; copy and paste between the two.</source>
        <translation>abre un procesador de textos, por ejemplo para preparar textos largos; copia y pega entre los dos.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Done&lt;/b&gt;</source>
        <translation>&lt;b&gt;Hecho&lt;/b&gt;</translation>
    </message>
    <message>
        <source>keeps the card shown, saves the quiz file and closes the editor (also Escape).</source>
        <translation>conserva la tarjeta mostrada, guarda el cuestionario y cierra el editor (también Esc).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+S&lt;/b&gt; saves the quiz file and keeps the editor open. A list holds up to 99 questions.</source>
        <translation>&lt;b&gt;Ctrl+S&lt;/b&gt; guarda el cuestionario y deja el editor abierto. Una lista contiene hasta 99 preguntas.</translation>
    </message>
    <message>
        <source>The info card</source>
        <translation>La tarjeta de información</translation>
    </message>
    <message>
        <source>Card 0 of every list is the info card. Write on it what the list is about, how to answer (for example &amp;ldquo;type the capital with a capital letter&amp;rdquo;) and who wrote it. The student sees it when the quiz window opens and again at the end of every run.</source>
        <translation>La tarjeta 0 de cada lista es la tarjeta de información. Escribe en ella de qué trata la lista, cómo responder (por ejemplo &amp;ldquo;escribe la capital con mayúscula inicial&amp;rdquo;) y quién la escribió. El estudiante la ve cuando se abre la ventana del cuestionario y otra vez al final de cada ronda.</translation>
    </message>
    <message>
        <source>Writing answers that Cramdeck can grade</source>
        <translation>Escribir respuestas que Cramdeck pueda corregir</translation>
    </message>
    <message>
        <source>When a student types an answer, Cramdeck compares it with the &lt;b&gt;first line&lt;/b&gt; of the answer side, exactly: capital letters count, and a blank at the end counts. Put the expected answer alone on the first line and any explanation on the lines below it.</source>
        <translation>Cuando un estudiante escribe una respuesta, Cramdeck la compara exactamente con la &lt;b&gt;primera línea&lt;/b&gt; de la cara de respuesta: las mayúsculas cuentan y un espacio al final también. Pon la respuesta esperada sola en la primera línea y cualquier explicación en las líneas de debajo.</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>The toolbar at the top formats the box you are writing in:</source>
        <translation>La barra de herramientas de arriba da formato al cuadro en el que escribes:</translation>
    </message>
    <message>
        <source>the four lists: &lt;b&gt;font name&lt;/b&gt;, &lt;b&gt;font size&lt;/b&gt;, &lt;b&gt;text colour&lt;/b&gt;, and the &lt;b&gt;background colour&lt;/b&gt; of this side of this card (each side of each card keeps its own background; new cards are white);</source>
        <translation>las cuatro listas: &lt;b&gt;nombre de la fuente&lt;/b&gt;, &lt;b&gt;tamaño de la fuente&lt;/b&gt;, &lt;b&gt;color del texto&lt;/b&gt; y el &lt;b&gt;color de fondo&lt;/b&gt; de esta cara de esta tarjeta (cada cara de cada tarjeta conserva su propio fondo; las tarjetas nuevas son blancas);</translation>
    </message>
    <message>
        <source>&lt;b&gt;B&lt;/b&gt;, &lt;i&gt;I&lt;/i&gt;, &lt;u&gt;U&lt;/u&gt; and &lt;s&gt;S&lt;/s&gt;: bold, italic, underline and strikethrough; each switches the selected text on or off;</source>
        <translation>&lt;b&gt;B&lt;/b&gt;, &lt;i&gt;I&lt;/i&gt;, &lt;u&gt;U&lt;/u&gt; y &lt;s&gt;S&lt;/s&gt;: negrita, cursiva, subrayado y tachado; cada uno activa o desactiva el formato del texto seleccionado;</translation>
    </message>
    <message>
        <source>&lt;b&gt;N&lt;/b&gt; (Normal) takes bold, italic, underline and strikethrough away and leaves the rest;</source>
        <translation>&lt;b&gt;N&lt;/b&gt; (Normal) quita la negrita, la cursiva, el subrayado y el tachado y deja lo demás;</translation>
    </message>
    <message>
        <source>left, centre and right alignment, and bullets;</source>
        <translation>alineación a la izquierda, al centro y a la derecha, y viñetas;</translation>
    </message>
    <message>
        <source>the &lt;b&gt;Font&lt;/b&gt; button opens a font window for the selected text (select some text first).</source>
        <translation>el botón &lt;b&gt;Fuente&lt;/b&gt; abre una ventana de fuentes para el texto seleccionado (selecciona antes algo de texto).</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;options&quot;&gt;&lt;/a&gt;Options for the teacher</source>
        <translation>&lt;a name=&quot;options&quot;&gt;&lt;/a&gt;Opciones para el docente</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Options&lt;/b&gt; in the main window. Every box takes effect at once; &lt;b&gt;Done&lt;/b&gt; closes the window. The options are written to disk when Cramdeck quits. While the mouse is over a control, the line at the top explains it.</source>
        <translation>Pulsa &lt;b&gt;Opciones&lt;/b&gt; en la ventana principal. Cada casilla tiene efecto al momento; &lt;b&gt;Hecho&lt;/b&gt; cierra la ventana. Las opciones se escriben en el disco al salir de Cramdeck. Mientras el ratón está sobre un control, la línea de arriba lo explica.</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Estudiantes</translation>
    </message>
    <message>
        <source>Cramdeck knows up to 50 students. Free places in the &lt;b&gt;Student Name&lt;/b&gt; list show &lt;i&gt;Open:&lt;/i&gt;.</source>
        <translation>Cramdeck admite hasta 50 estudiantes. Los huecos libres de la lista &lt;b&gt;Nombre del estudiante&lt;/b&gt; muestran &lt;i&gt;Open:&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>To add a student, pick an &lt;i&gt;Open:&lt;/i&gt; place in the Student Name list, press &lt;b&gt;Add New Student&lt;/b&gt;, type the name and press &lt;b&gt;Okay&lt;/b&gt;.</source>
        <translation>Para añadir un estudiante, elige un hueco &lt;i&gt;Open:&lt;/i&gt; en la lista Nombre del estudiante, pulsa &lt;b&gt;Añadir estudiante&lt;/b&gt;, escribe el nombre y pulsa &lt;b&gt;Aceptar&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>To remove a student, pick the name and press &lt;b&gt;Remove Student&lt;/b&gt;, then &lt;b&gt;Yes&lt;/b&gt;.</source>
        <translation>Para quitar un estudiante, elige el nombre y pulsa &lt;b&gt;Quitar estudiante&lt;/b&gt; y después &lt;b&gt;Sí&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The student picked in the Student Name list when you press &lt;b&gt;Done&lt;/b&gt; is the current student: the one whose mistakes are recorded.</source>
        <translation>El estudiante elegido en la lista Nombre del estudiante cuando pulsas &lt;b&gt;Hecho&lt;/b&gt; es el estudiante actual: aquel cuyos errores se registran.</translation>
    </message>
    <message>
        <source>Mistake tracking</source>
        <translation>Registro de errores</translation>
    </message>
    <message>
        <source>With &lt;b&gt;Track Mistakes in Quizzes&lt;/b&gt; on, every card answered Incorrect is marked for the current student. The student can later run a quiz on the marked cards alone (the &lt;b&gt;Mistake&lt;/b&gt; button). To start afresh, choose in the list at the bottom whose marks to clear (this student or all students, in the current list or in the whole quiz) and press &lt;b&gt;Clear&lt;/b&gt;. While tracking is on, Done asks for a student to be picked.</source>
        <translation>Con &lt;b&gt;Registrar errores en los cuestionarios&lt;/b&gt; activado, cada tarjeta respondida como Incorrecto se marca para el estudiante actual. Más tarde el estudiante puede hacer un cuestionario solo con las tarjetas marcadas (el botón &lt;b&gt;Errores&lt;/b&gt;). Para empezar de cero, elige en la lista de abajo qué marcas borrar (de este estudiante o de todos, en la lista actual o en todo el cuestionario) y pulsa &lt;b&gt;Borrar&lt;/b&gt;. Mientras el registro está activado, Hecho pide que se elija un estudiante.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>&lt;b&gt;View Quiz Results&lt;/b&gt; shows, for every list of the open quiz, every student&apos;s score: the number of questions without a mistake mark, and the percentage. The report can be printed (&lt;b&gt;Print&lt;/b&gt;) or saved as a document (&lt;b&gt;Save&lt;/b&gt;) that word processors open.</source>
        <translation>&lt;b&gt;Ver resultados&lt;/b&gt; muestra, para cada lista del cuestionario abierto, la puntuación de cada estudiante: el número de preguntas sin marca de error y el porcentaje. El informe se puede imprimir (&lt;b&gt;Imprimir&lt;/b&gt;) o guardar como un documento (&lt;b&gt;Guardar&lt;/b&gt;) que abren los procesadores de textos.</translation>
    </message>
    <message>
        <source>Quiz rules and style</source>
        <translation>Reglas y estilo del cuestionario</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quiz Style&lt;/b&gt;: &lt;b&gt;Over/Under&lt;/b&gt; puts the answer box under the question box; &lt;b&gt;Side by Side&lt;/b&gt; puts it at the right.</source>
        <translation>&lt;b&gt;Estilo del cuestionario&lt;/b&gt;: &lt;b&gt;Arriba/abajo&lt;/b&gt; pone el cuadro de respuesta debajo del de pregunta; &lt;b&gt;Lado a lado&lt;/b&gt; lo pone a la derecha.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Reverse Question &amp;amp; Answer&lt;/b&gt; shows the answer side first, and the student answers with the question.</source>
        <translation>&lt;b&gt;Invertir pregunta &amp;amp; respuesta&lt;/b&gt; muestra primero la cara de respuesta, y el estudiante responde con la pregunta.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mix Order of Questions&lt;/b&gt; asks the cards in a new order at every run.</source>
        <translation>&lt;b&gt;Mezclar el orden de las preguntas&lt;/b&gt; pregunta las tarjetas en un orden nuevo en cada ronda.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Stop Done and Next Until Quiz Is Complete&lt;/b&gt; keeps the student in a run until every card is answered.</source>
        <translation>&lt;b&gt;Impedir Hecho y Siguiente hasta finalizar el cuestionario&lt;/b&gt; mantiene al estudiante en la ronda hasta que responda todas las tarjetas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Force Use of Answer Box and Auto Advance&lt;/b&gt;: the student must type every answer, and Cramdeck grades it.</source>
        <translation>&lt;b&gt;Exigir el cuadro de respuesta y avanzar solo&lt;/b&gt;: el estudiante tiene que escribir cada respuesta, y Cramdeck la corrige.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lock Editor&lt;/b&gt; keeps students from editing: Edit, and New in the Quiz Loader, do nothing.</source>
        <translation>&lt;b&gt;Bloquear el editor&lt;/b&gt; impide que los estudiantes editen: Editar, y Nuevo y Nueva en el Cargador de cuestionarios, no hacen nada.</translation>
    </message>
    <message>
        <source>The password</source>
        <translation>La contraseña</translation>
    </message>
    <message>
        <source>Type a password (up to 15 characters) into the &lt;b&gt;Password&lt;/b&gt; box. From the next time Options opens, the editor lock, the results, the student list buttons, the two strict quiz rules and all but the first clear choice stay greyed out until the password is typed into the same box. Students can still choose their name, the quiz style, the order and the direction. &lt;b&gt;Delete Password&lt;/b&gt; removes the password after asking for it once more. Cramdeck stores only a scrambled form of the password, never the password itself.</source>
        <translation>Escribe una contraseña (hasta 15 caracteres) en el cuadro &lt;b&gt;Contraseña&lt;/b&gt;. A partir de la próxima vez que se abra Opciones, el bloqueo del editor, los resultados, los botones de la lista de estudiantes, las dos reglas estrictas del cuestionario y todas las opciones de borrado menos la primera quedan en gris hasta que se escriba la contraseña en ese mismo cuadro. Los estudiantes pueden seguir eligiendo su nombre, el estilo del cuestionario, el orden y el sentido. &lt;b&gt;Eliminar contraseña&lt;/b&gt; quita la contraseña después de pedirla una vez más. Cramdeck solo guarda una forma cifrada de la contraseña, nunca la contraseña misma.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;take&quot;&gt;&lt;/a&gt;Taking a quiz (for the student)</source>
        <translation>&lt;a name=&quot;take&quot;&gt;&lt;/a&gt;Hacer un cuestionario (para el estudiante)</translation>
    </message>
    <message>
        <source>If your teacher tracks mistakes: press &lt;b&gt;Options&lt;/b&gt;, pick your name in the &lt;b&gt;Student Name&lt;/b&gt; list and press &lt;b&gt;Done&lt;/b&gt;.</source>
        <translation>Si tu docente registra los errores: pulsa &lt;b&gt;Opciones&lt;/b&gt;, elige tu nombre en la lista &lt;b&gt;Nombre del estudiante&lt;/b&gt; y pulsa &lt;b&gt;Hecho&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Open&lt;/b&gt;, open the quiz file, highlight your list and press the list &lt;b&gt;Open&lt;/b&gt;.</source>
        <translation>Pulsa &lt;b&gt;Abrir&lt;/b&gt;, abre el cuestionario, marca tu lista y pulsa el &lt;b&gt;Abrir&lt;/b&gt; de las listas.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Begin&lt;/b&gt;. The quiz window opens with the info card of the list; its caption shows the list&apos;s name and number of questions.</source>
        <translation>Pulsa &lt;b&gt;Empezar&lt;/b&gt;. La ventana del cuestionario se abre con la tarjeta de información de la lista; su título muestra el nombre de la lista y su número de preguntas.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Begin&lt;/b&gt; in the quiz window. Its lamp lights up while a run is going, and the first question appears.</source>
        <translation>Pulsa &lt;b&gt;Empezar&lt;/b&gt; en la ventana del cuestionario. Su luz se enciende mientras dura una ronda, y aparece la primera pregunta.</translation>
    </message>
    <message>
        <source>Type your answer in the box above the empty answer box, or just think of it, and press &lt;b&gt;Reveal&lt;/b&gt; (or Enter). The answer appears. A typed answer is marked &lt;b&gt;CORRECT&lt;/b&gt; in blue or &lt;b&gt;INCORRECT&lt;/b&gt; in red.</source>
        <translation>Escribe tu respuesta en el cuadro que hay encima del cuadro de respuesta vacío, o solo piénsala, y pulsa &lt;b&gt;Mostrar&lt;/b&gt; (o Intro). Aparece la respuesta. Una respuesta escrita se marca como &lt;b&gt;CORRECTO&lt;/b&gt; en azul o &lt;b&gt;INCORRECTO&lt;/b&gt; en rojo.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Correct&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+O&lt;/span&gt;) if you knew it, or &lt;b&gt;Incorrect&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+I&lt;/span&gt;) if you did not. The focus is already on the button that the typed answer earned, so Enter usually does it. The next question appears.</source>
        <translation>Pulsa &lt;b&gt;Correcto&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+C&lt;/span&gt;) si la sabías o &lt;b&gt;Incorrecto&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+I&lt;/span&gt;) si no. El foco ya está en el botón que corresponde a la respuesta escrita, así que normalmente basta con Intro. Aparece la pregunta siguiente.</translation>
    </message>
    <message>
        <source>Cards you got wrong come back until you get them right. When every card is done, Cramdeck says &lt;i&gt;Congratulations! You did it!&lt;/i&gt; and shows the info card again.</source>
        <translation>Las tarjetas que fallas vuelven hasta que las aciertas. Cuando todas las tarjetas están hechas, Cramdeck dice &lt;i&gt;¡Enhorabuena! ¡Lo has conseguido!&lt;/i&gt; y vuelve a mostrar la tarjeta de información.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Done&lt;/b&gt; (or Escape) to close the quiz window. Your mistake marks are saved.</source>
        <translation>Pulsa &lt;b&gt;Hecho&lt;/b&gt; (o Esc) para cerrar la ventana del cuestionario. Tus marcas de error se guardan.</translation>
    </message>
    <message>
        <source>The other buttons</source>
        <translation>Los otros botones</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mistake&lt;/b&gt;</source>
        <translation>&lt;b&gt;Errores&lt;/b&gt;</translation>
    </message>
    <message>
        <source>runs a quiz on the cards marked as your mistakes only. Getting them right does not remove the marks; they are cleared in Options.</source>
        <translation>hace un cuestionario solo con las tarjetas marcadas como tus errores. Acertarlas no quita las marcas; se borran en Opciones.</translation>
    </message>
    <message>
        <source>goes to the next list of the quiz.</source>
        <translation>va a la siguiente lista del cuestionario.</translation>
    </message>
    <message>
        <source>stops the run at once and shows the info card; it works even when the teacher&apos;s rules keep you in the run.</source>
        <translation>detiene la ronda al momento y muestra la tarjeta de información; funciona incluso cuando las reglas del docente te mantienen en la ronda.</translation>
    </message>
    <message>
        <source>When the answer box must be used, the verdict ends with &lt;i&gt;- Press ENTER&lt;/i&gt;: press Enter to go on. When the quiz must be finished first, Begin, Mistake, Next and Done say &lt;i&gt;You must finish the Quiz first.&lt;/i&gt; until every card is done.</source>
        <translation>Cuando hay que usar el cuadro de respuesta, el veredicto termina con &lt;i&gt;- Pulsa INTRO&lt;/i&gt;: pulsa Intro para seguir. Cuando hay que terminar antes el cuestionario, Empezar, Errores, Siguiente y Hecho dicen &lt;i&gt;Primero tienes que terminar el cuestionario.&lt;/i&gt; hasta que todas las tarjetas estén hechas.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;keys&quot;&gt;&lt;/a&gt;Keys</source>
        <translation>&lt;a name=&quot;keys&quot;&gt;&lt;/a&gt;Teclas</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>Hace</translation>
    </message>
    <message>
        <source>every window</source>
        <translation>todas las ventanas</translation>
    </message>
    <message>
        <source>Alt + underlined letter</source>
        <translation>Alt + letra subrayada</translation>
    </message>
    <message>
        <source>presses that button</source>
        <translation>pulsa ese botón</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>presses the default button</source>
        <translation>pulsa el botón predeterminado</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>presses the window&apos;s Close, Cancel, Quit or Done button, where it has one</source>
        <translation>pulsa el botón Cerrar, Cancelar, Salir o Hecho de la ventana, si lo tiene</translation>
    </message>
    <message>
        <source>quiz window</source>
        <translation>ventana del cuestionario</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>stop the run</source>
        <translation>detener la ronda</translation>
    </message>
    <message>
        <source>editor</source>
        <translation>editor</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>save the quiz file</source>
        <translation>guardar el cuestionario</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>esta ayuda</translation>
    </message>
    <message>
        <source>close the help</source>
        <translation>cerrar la ayuda</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;files&quot;&gt;&lt;/a&gt;Files</source>
        <translation>&lt;a name=&quot;files&quot;&gt;&lt;/a&gt;Archivos</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quiz files&lt;/b&gt; (&lt;code&gt;.cdk&lt;/code&gt;) are kept wherever you save them. Cramdeck writes a quiz through a temporary file next to it, so a quiz is never left half written.</source>
        <translation>Los &lt;b&gt;cuestionarios&lt;/b&gt; (&lt;code&gt;.cdk&lt;/code&gt;) se guardan donde tú quieras. Cramdeck escribe un cuestionario a través de un archivo temporal a su lado, así que un cuestionario nunca queda escrito a medias.</translation>
    </message>
    <message>
        <source>A &lt;b&gt;sample quiz&lt;/b&gt;, &lt;code&gt;sample.cdk&lt;/code&gt;, comes with Cramdeck (on Debian and Ubuntu in &lt;code&gt;/usr/share/cramdeck/examples&lt;/code&gt;): open it in the Quiz Loader to try a run. Cramdeck saves mistake marks and edits into the quiz file itself, so copy the sample into your own folder with the file manager before you edit it or track mistakes on it.</source>
        <translation>Con Cramdeck viene un &lt;b&gt;cuestionario de ejemplo&lt;/b&gt;, &lt;code&gt;sample.cdk&lt;/code&gt; (en Debian y Ubuntu en &lt;code&gt;/usr/share/cramdeck/examples&lt;/code&gt;): ábrelo en el Cargador de cuestionarios para probar una ronda. Cramdeck guarda las marcas de error y los cambios en el propio cuestionario, así que copia el ejemplo a tu propia carpeta con el gestor de archivos antes de editarlo o de registrar errores con él.</translation>
    </message>
    <message>
        <source>&lt;b&gt;cramdeck.ini&lt;/b&gt; holds the options and the student list. It is kept in the folder where Cramdeck was first started.</source>
        <translation>&lt;b&gt;cramdeck.ini&lt;/b&gt; contiene las opciones y la lista de estudiantes. Se guarda en la carpeta donde se abrió Cramdeck por primera vez.</translation>
    </message>
    <message>
        <source>&lt;b&gt;cramdeck.hlp&lt;/b&gt;: this help is built into Cramdeck. A school can replace it with its own: put an HTML file named &lt;code&gt;cramdeck.hlp&lt;/code&gt; in the folder where Cramdeck keeps &lt;code&gt;cramdeck.ini&lt;/code&gt;, and Help shows that file instead.</source>
        <translation>&lt;b&gt;cramdeck.hlp&lt;/b&gt;: esta ayuda viene incorporada en Cramdeck. Un centro escolar puede sustituirla por la suya: pon un archivo HTML llamado &lt;code&gt;cramdeck.hlp&lt;/code&gt; en la carpeta donde Cramdeck guarda &lt;code&gt;cramdeck.ini&lt;/code&gt;, y Ayuda mostrará ese archivo en su lugar.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;more&quot;&gt;&lt;/a&gt;Reviews, charts and reading aloud</source>
        <translation>&lt;a name=&quot;more&quot;&gt;&lt;/a&gt;Repasos, gráficos y lectura en voz alta</translation>
    </message>
    <message>
        <source>Due cards</source>
        <translation>Tarjetas pendientes</translation>
    </message>
    <message>
        <source>With a student picked, Cramdeck remembers every graded answer and works out, card by card, when the student should see it again: soon for a card that was hard, weeks later for one that is known well. &lt;b&gt;Due&lt;/b&gt; in the quiz window runs the cards whose day has come, with a few cards never seen before (&lt;b&gt;New Cards a Day per List&lt;/b&gt; in Options). The line under the cards says how many are due; tick &lt;b&gt;Due in the Whole Quiz&lt;/b&gt; to take them from every list. In Options the teacher sets how sure a student should be of a card when it comes back (&lt;b&gt;Retention Target&lt;/b&gt;).</source>
        <translation>Con un estudiante elegido, Cramdeck recuerda cada respuesta corregida y calcula, tarjeta por tarjeta, cuándo debería verla de nuevo el estudiante: pronto si la tarjeta le resultó difícil, semanas después si la conoce bien. &lt;b&gt;Pendientes&lt;/b&gt; en la ventana del cuestionario hace una ronda con las tarjetas a las que les ha llegado el día, más algunas tarjetas nunca vistas (&lt;b&gt;Nuevas al día por lista&lt;/b&gt; en Opciones). La línea bajo las tarjetas dice cuántas están pendientes; marca &lt;b&gt;Pendientes en todas&lt;/b&gt; para tomarlas de todas las listas. En Opciones el docente fija lo seguro que debe estar un estudiante de una tarjeta cuando vuelve (&lt;b&gt;Objetivo de retención&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>&lt;b&gt;Charts&lt;/b&gt; in the quiz window shows the student&apos;s own progress; &lt;b&gt;Charts&lt;/b&gt; in the results shows the whole class: the class average by week, how well each list is known, today&apos;s marks, reviews per day and the hardest cards. Every chart has its table beside it, and can be printed, saved as a picture or exported as CSV.</source>
        <translation>&lt;b&gt;Gráficos&lt;/b&gt; en la ventana del cuestionario muestra el progreso del propio estudiante; &lt;b&gt;Gráficos&lt;/b&gt; en los resultados muestra toda la clase: la media de la clase por semana, lo bien que se conoce cada lista, las marcas de hoy, los repasos por día y las tarjetas más difíciles. Cada gráfico tiene su tabla al lado y se puede imprimir, guardar como imagen o exportar como CSV.</translation>
    </message>
    <message>
        <source>Reading aloud</source>
        <translation>Lectura en voz alta</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speak&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;F5&lt;/span&gt;) reads the shown side of the card aloud; with &lt;b&gt;Read aloud&lt;/b&gt; ticked, every question and answer is read as it appears. The teacher chooses the language each list is read in, in the editor (&lt;b&gt;Read-aloud language&lt;/b&gt;).</source>
        <translation>&lt;b&gt;Leer&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;F5&lt;/span&gt;) lee en voz alta la cara mostrada de la tarjeta; con &lt;b&gt;Voz alta&lt;/b&gt; marcado, cada pregunta y cada respuesta se lee en cuanto aparece. El docente elige en el editor el idioma en que se lee cada lista (&lt;b&gt;Idioma de lectura en voz alta&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>Hojas de cálculo</translation>
    </message>
    <message>
        <source>Right-click the lists in the Quiz Loader to import cards from a spreadsheet (CSV, ODS or XLSX: the question in the first column, the answer in the second), to export a list as CSV, or to print a worksheet. &lt;b&gt;Export&lt;/b&gt; in the results saves the scores as CSV.</source>
        <translation>Haz clic con el botón derecho en las listas del Cargador de cuestionarios para importar tarjetas de una hoja de cálculo (CSV, ODS o XLSX: la pregunta en la primera columna, la respuesta en la segunda), para exportar una lista como CSV o para imprimir una ficha de ejercicios. &lt;b&gt;Exportar&lt;/b&gt; en los resultados guarda las puntuaciones como CSV.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Cramdeck speaks the language of the desktop when it knows it (English, German, French, Spanish, Polish and Ukrainian). To choose another, pick it under &lt;b&gt;Language&lt;/b&gt; at the bottom of Options; it is used from the next start.</source>
        <translation>Cramdeck habla el idioma del escritorio cuando lo conoce (inglés, alemán, francés, español, polaco y ucraniano). Para elegir otro, selecciónalo en &lt;b&gt;Idioma&lt;/b&gt;, al final de Opciones; se usa a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>read the shown side aloud</source>
        <translation>leer en voz alta la cara mostrada</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Cramdeck Help</source>
        <translation>Ayuda de Cramdeck</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de la ayuda</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Shows the Cramdeck help.</source>
        <translation>Muestra la ayuda de Cramdeck.</translation>
    </message>
    <message>
        <source>Help file to show (default: the built-in help).</source>
        <translation>Archivo de ayuda que se muestra (predeterminado: la ayuda incorporada).</translation>
    </message>
</context>
<context>
    <name>ListNameDialog</name>
    <message>
        <source>List name</source>
        <translation>Nombre de la lista</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>I like it like that!</source>
        <translation>¡Me gusta así!</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Forget it.</source>
        <translation>Déjalo.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Not yet reviewed</source>
        <translation>Sin repasar aún</translation>
    </message>
    <message>
        <source>Below 50 %</source>
        <translation>Menos del 50 %</translation>
    </message>
    <message>
        <source>50 to 69 %</source>
        <translation>Del 50 al 69 %</translation>
    </message>
    <message>
        <source>70 to 84 %</source>
        <translation>Del 70 al 84 %</translation>
    </message>
    <message>
        <source>85 to 94 %</source>
        <translation>Del 85 al 94 %</translation>
    </message>
    <message>
        <source>95 % and above</source>
        <translation>95 % o más</translation>
    </message>
    <message>
        <source>Days from today</source>
        <translation>Días a partir de hoy</translation>
    </message>
    <message>
        <source>%1: table</source>
        <translation>%1: tabla</translation>
    </message>
    <message>
        <source>Class average by week</source>
        <translation>Media de la clase por semana</translation>
    </message>
    <message>
        <source>Week of</source>
        <translation>Semana del</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Todas las listas</translation>
    </message>
    <message numerus="yes">
        <source>Correct answers in per cent among the class&apos;s graded answers, week by week, for %n list(s): %1 % of %2 answers in the period.</source>
        <translation>
            <numerusform>Respuestas correctas en porcentaje entre las respuestas corregidas de la clase, semana a semana, para %n lista: %1 % de %2 respuestas en el periodo.</numerusform>
            <numerusform>Respuestas correctas en porcentaje entre las respuestas corregidas de la clase, semana a semana, para %n listas: %1 % de %2 respuestas en el periodo.</numerusform>
        </translation>
    </message>
    <message>
        <source>No answers were graded in this period.</source>
        <translation>No se corrigió ninguna respuesta en este periodo.</translation>
    </message>
    <message>
        <source>How well each list is known now</source>
        <translation>Lo bien que se sabe ahora cada lista</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Estudiante</translation>
    </message>
    <message>
        <source>Mean chance of recall today of each list&apos;s cards, per student, in per cent (cards never reviewed count as 0). Highest %1 % (%2), lowest %3 % (%4).</source>
        <translation>Probabilidad media de recordar hoy las tarjetas de cada lista, por estudiante, en porcentaje (las tarjetas nunca repasadas cuentan como 0). Máxima %1 % (%2), mínima %3 % (%4).</translation>
    </message>
    <message>
        <source>No student has reviewed these lists yet.</source>
        <translation>Ningún estudiante ha repasado aún estas listas.</translation>
    </message>
    <message>
        <source>Today&apos;s marks</source>
        <translation>Marcas de hoy</translation>
    </message>
    <message>
        <source>Questions without a mistake mark, in per cent of each list&apos;s questions, as the results show them; on average %1 %.</source>
        <translation>Preguntas sin marca de error, en porcentaje de las preguntas de cada lista, tal como las muestran los resultados; de media, %1 %.</translation>
    </message>
    <message>
        <source>No student has marks on these lists.</source>
        <translation>Ningún estudiante tiene marcas en estas listas.</translation>
    </message>
    <message>
        <source>Reviews per day</source>
        <translation>Repasos por día</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Reviews</source>
        <translation>Repasos</translation>
    </message>
    <message>
        <source>%1 reviews on %2 of %3 days; at most %4 in a day.</source>
        <translation>%1 repasos en %2 de %3 días; como máximo %4 en un día.</translation>
    </message>
    <message>
        <source>Correct answers by week</source>
        <translation>Respuestas correctas por semana</translation>
    </message>
    <message>
        <source>Correct (%)</source>
        <translation>Correctas (%)</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>%1 % of %2 answers were correct in the period.</source>
        <translation>El %1 % de %2 respuestas fueron correctas en el periodo.</translation>
    </message>
    <message>
        <source>Cards by chance of recall today</source>
        <translation>Tarjetas según la probabilidad de recordarlas hoy</translation>
    </message>
    <message>
        <source>Chance of recall</source>
        <translation>Probabilidad de recordar</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Tarjetas</translation>
    </message>
    <message>
        <source>Of %1 cards, %2 are not yet reviewed, %3 have a chance of recall below 70 % and %4 of 85 % or more.</source>
        <translation>De %1 tarjetas, %2 aún no se han repasado, %3 tienen una probabilidad de recordarlas menor del 70 % y %4 del 85 % o más.</translation>
    </message>
    <message>
        <source>Cards falling due in the next 30 days</source>
        <translation>Tarjetas que quedan pendientes en los próximos 30 días</translation>
    </message>
    <message>
        <source>Cards due</source>
        <translation>Tarjetas pendientes</translation>
    </message>
    <message>
        <source>%1 cards fall due in the next 30 days, %2 of them today (with those overdue).</source>
        <translation>%1 tarjetas quedan pendientes en los próximos 30 días, %2 de ellas hoy (con las atrasadas).</translation>
    </message>
    <message>
        <source>Hardest cards of %1</source>
        <translation>Tarjetas más difíciles de %1</translation>
    </message>
    <message>
        <source>Hardest cards</source>
        <translation>Tarjetas más difíciles</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Lapses</source>
        <translation>Olvidos</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>No card of these lists has been reviewed yet.</source>
        <translation>Aún no se ha repasado ninguna tarjeta de estas listas.</translation>
    </message>
    <message numerus="yes">
        <source>The %n card(s) forgotten most often, then the hardest to learn (difficulty 1 to 10); the first: &quot;%1&quot;, forgotten %2 times.</source>
        <translation>
            <numerusform>%n tarjeta, la más olvidada o, si no, la más difícil de aprender (dificultad de 1 a 10): «%1», olvidada %2 veces.</numerusform>
            <numerusform>Las %n tarjetas más olvidadas y, después, las más difíciles de aprender (dificultad de 1 a 10); la primera: «%1», olvidada %2 veces.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizEngine</name>
    <message numerus="yes">
        <source>%1 of %n right the first time</source>
        <translation>
            <numerusform>%1 de %n bien a la primera</numerusform>
            <numerusform>%1 de %n bien a la primera</numerusform>
        </translation>
    </message>
    <message>
        <source>No cards are due.</source>
        <translation>No hay tarjetas pendientes.</translation>
    </message>
    <message>
        <source>No student picked: answers are not recorded.</source>
        <translation>Sin estudiante: las respuestas no se registran.</translation>
    </message>
    <message>
        <source>1 card due</source>
        <translation>1 tarjeta pendiente</translation>
    </message>
    <message>
        <source>%1 cards due</source>
        <translation>%1 tarjetas pendientes</translation>
    </message>
    <message>
        <source>Next card due on %1</source>
        <translation>Próxima tarjeta pendiente: %1</translation>
    </message>
    <message>
        <source>%1 in the whole quiz</source>
        <translation>%1 en todo el cuestionario</translation>
    </message>
</context>
<context>
    <name>QuizText</name>
    <message numerus="yes">
        <source>Cramdeck Quiz : %1 (%n Questions)</source>
        <translation>
            <numerusform>Cuestionario de Cramdeck: %1 (%n pregunta)</numerusform>
            <numerusform>Cuestionario de Cramdeck: %1 (%n preguntas)</numerusform>
        </translation>
    </message>
    <message>
        <source>You must finish</source>
        <translation>Primero tienes que</translation>
    </message>
    <message>
        <source>the Quiz first.</source>
        <translation>terminar el cuestionario.</translation>
    </message>
    <message>
        <source>There are no Questions!</source>
        <translation>¡No hay preguntas!</translation>
    </message>
    <message>
        <source>Press Begin or Mistake to commence this Quiz.</source>
        <translation>Pulsa Empezar o Errores para comenzar este cuestionario.</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>You did it!</source>
        <translation>¡Lo has conseguido!</translation>
    </message>
    <message>
        <source> CORRECT</source>
        <translation> CORRECTO</translation>
    </message>
    <message>
        <source> INCORRECT</source>
        <translation> INCORRECTO</translation>
    </message>
    <message>
        <source> CORRECT (%1)</source>
        <translation> CORRECTO (%1)</translation>
    </message>
    <message>
        <source> - Press ENTER</source>
        <translation> - Pulsa INTRO</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Reads each new question and each revealed answer by itself.</source>
        <translation>Lee automáticamente cada pregunta nueva y cada respuesta mostrada.</translation>
    </message>
    <message>
        <source>Reads the shown side aloud (F5).</source>
        <translation>Lee en voz alta la cara mostrada (F5).</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Read-aloud language: %1</source>
        <translation>Idioma de lectura en voz alta: %1</translation>
    </message>
    <message>
        <source>The read-aloud language could not be saved.</source>
        <translation>No se pudo guardar el idioma de lectura en voz alta.</translation>
    </message>
</context>
<context>
    <name>ReviewLog</name>
    <message>
        <source>The review log could not be written: %1</source>
        <translation>No se pudo escribir el registro de repasos: %1</translation>
    </message>
    <message>
        <source>The quiz goes on, but these answers are not kept.</source>
        <translation>El cuestionario sigue, pero estas respuestas no se guardan.</translation>
    </message>
</context>
<context>
    <name>SheetCommands</name>
    <message>
        <source>Import Cards</source>
        <translation>Importar tarjetas</translation>
    </message>
    <message>
        <source>CSV (*.csv)|*.csv</source>
        <translation>CSV (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Spreadsheets (*.ods;*.xlsx;*.csv;*.tsv;*.txt)|*.ods;*.xlsx;*.csv;*.tsv;*.txt|All Files (*)|*</source>
        <translation>Hojas de cálculo (*.ods;*.xlsx;*.csv;*.tsv;*.txt)|*.ods;*.xlsx;*.csv;*.tsv;*.txt|Todos los archivos (*)|*</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Exportar lista</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Exportar resultados</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation>Imprimir ficha de ejercicios</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Órdenes</translation>
    </message>
</context>
<context>
    <name>cramdeck-tool</name>
    <message>
        <source>Usage: cramdeck-tool COMMAND ...
  info FILE.cdk                          the lists and their question counts
  check FILE.cdk                         read the file as Cramdeck does
  import SHEET FILE.cdk [--list NAME]    cards from a spreadsheet into the quiz
  export FILE.cdk --list NAME            a list as CSV on standard output
  results FILE.cdk [--settings-dir DIR]  every student&apos;s scores as CSV
  due FILE.cdk --student NAME [--list NAME] [--at YYYY-MM-DD]
      [--settings-dir DIR]               a student&apos;s schedule as CSV
  reviews FILE.cdk                       the review log as CSV
  --help, --version (-h, -v)
</source>
        <translation>Uso: cramdeck-tool ORDEN ...
  info FILE.cdk                          las listas y su número de preguntas
  check FILE.cdk                         lee el archivo como lo hace Cramdeck
  import SHEET FILE.cdk [--list NAME]    tarjetas de una hoja de cálculo al cuestionario
  export FILE.cdk --list NAME            una lista como CSV en la salida estándar
  results FILE.cdk [--settings-dir DIR]  las puntuaciones de cada estudiante como CSV
  due FILE.cdk --student NAME [--list NAME] [--at YYYY-MM-DD]
      [--settings-dir DIR]               el calendario de un estudiante como CSV
  reviews FILE.cdk                       el registro de repasos como CSV
  --help, --version (-h, -v)
</translation>
    </message>
    <message numerus="yes">
        <source>%n List(s)</source>
        <translation>
            <numerusform>%n lista</numerusform>
            <numerusform>%n listas</numerusform>
        </translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> No se importó nada.</translation>
    </message>
    <message>
        <source>Merged with changes saved on another computer.</source>
        <translation>Combinado con los cambios guardados en otro ordenador.</translation>
    </message>
    <message>
        <source>Nothing was imported into it; the quiz with the new cards is the conflicting copy at %1.</source>
        <translation>No se importó nada en él; el cuestionario con las tarjetas nuevas es la copia en conflicto de %1.</translation>
    </message>
    <message>
        <source>The quiz with the new cards was saved as %1.</source>
        <translation>El cuestionario con las tarjetas nuevas se guardó como %1.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>No se guardó nada.</translation>
    </message>
    <message>
        <source>Locked by %1 since %2; nothing was saved.</source>
        <translation>Bloqueado por %1 desde %2; no se guardó nada.</translation>
    </message>
    <message>
        <source>: no List named </source>
        <translation>: no hay ninguna lista llamada </translation>
    </message>
    <message>
        <source>unknown option </source>
        <translation>opción desconocida </translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se ha indicado ninguna orden</translation>
    </message>
    <message>
        <source>unknown command </source>
        <translation>orden desconocida </translation>
    </message>
    <message>
        <source> needs a value</source>
        <translation> necesita un valor</translation>
    </message>
    <message>
        <source> given twice</source>
        <translation> aparece dos veces</translation>
    </message>
    <message>
        <source> takes no --list</source>
        <translation> no admite --list</translation>
    </message>
    <message>
        <source> takes no --settings-dir</source>
        <translation> no admite --settings-dir</translation>
    </message>
    <message>
        <source>--list needs a name</source>
        <translation>--list necesita un nombre</translation>
    </message>
    <message>
        <source> needs --list NAME</source>
        <translation> necesita --list NAME</translation>
    </message>
    <message>
        <source> takes </source>
        <translation> espera </translation>
    </message>
    <message>
        <source>, not </source>
        <translation>, en lugar de </translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Cramdeck</source>
        <translation>Cramdeck</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Acerca de </translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>frmAddStudent</name>
    <message>
        <source>New Student</source>
        <translation>Estudiante nuevo</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>I like it like that!</source>
        <translation>¡Me gusta así!</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Forget it.</source>
        <translation>Déjalo.</translation>
    </message>
    <message>
        <source>Type new Student Name here.</source>
        <translation>Escribe aquí el nombre del estudiante nuevo.</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Nombre del estudiante</translation>
    </message>
</context>
<context>
    <name>frmChangePassword</name>
    <message>
        <source>Delete Password</source>
        <translation>Eliminar contraseña</translation>
    </message>
    <message>
        <source>Old password</source>
        <translation>Contraseña anterior</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>frmCharts</name>
    <message>
        <source>No reviews have been recorded for this quiz yet. The charts show today&apos;s marks.</source>
        <translation>Aún no se ha registrado ningún repaso de este cuestionario. Los gráficos muestran las marcas de hoy.</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>La clase</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Todas las listas</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 semanas</translation>
    </message>
    <message>
        <source>A term (13 weeks)</source>
        <translation>Un trimestre (13 semanas)</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Un año</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Cramdeck Progress Charts</source>
        <translation>Gráficos de progreso de Cramdeck</translation>
    </message>
    <message>
        <source>S&amp;tudent:</source>
        <translation>&amp;Estudiante:</translation>
    </message>
    <message>
        <source>The class&apos;s charts, or one student&apos;s.</source>
        <translation>Los gráficos de la clase o los de un estudiante.</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Estudiante</translation>
    </message>
    <message>
        <source>&amp;List:</source>
        <translation>&amp;Lista:</translation>
    </message>
    <message>
        <source>Every list, or one.</source>
        <translation>Todas las listas o una sola.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Pe&amp;riod:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>How far back the charts of past weeks and days go.</source>
        <translation>Hasta dónde llegan hacia atrás los gráficos de semanas y días pasados.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>C&amp;hart:</source>
        <translation>&amp;Gráfico:</translation>
    </message>
    <message>
        <source>The chart to show; its table stands beside it.</source>
        <translation>El gráfico que se muestra; su tabla está al lado.</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Print the chart shown and its table.</source>
        <translation>Imprime el gráfico mostrado y su tabla.</translation>
    </message>
    <message>
        <source>Print chart</source>
        <translation>Imprimir gráfico</translation>
    </message>
    <message>
        <source>Save the chart shown as a PNG picture or a PDF file.</source>
        <translation>Guarda el gráfico mostrado como imagen PNG o archivo PDF.</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Guardar gráfico</translation>
    </message>
    <message>
        <source>Save the table of the chart shown as CSV.</source>
        <translation>Guarda la tabla del gráfico mostrado como CSV.</translation>
    </message>
    <message>
        <source>Export table</source>
        <translation>Exportar tabla</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Guardar gráfico</translation>
    </message>
    <message>
        <source>PNG picture (*.png)|*.png|PDF file (*.pdf)|*.pdf</source>
        <translation>Imagen PNG (*.png)|*.png|Archivo PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Exportar tabla</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Guar&amp;dar</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>frmDel</name>
    <message>
        <source>Confirm Delete</source>
        <translation>Confirmar borrado</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>frmEdit</name>
    <message>
        <source>Cramdeck Quiz Editor</source>
        <translation>Editor de cuestionarios de Cramdeck</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>&amp;WordPad</source>
        <translation>&amp;WordPad</translation>
    </message>
    <message>
        <source>Start word processor</source>
        <translation>Abrir el procesador de textos</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Next card</source>
        <translation>Tarjeta siguiente</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>Previous card</source>
        <translation>Tarjeta anterior</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <source>Rename list</source>
        <translation>Renombrar la lista</translation>
    </message>
    <message>
        <source>Next &amp;List</source>
        <translation>Siguiente &amp;lista</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Delete card</source>
        <translation>Borrar la tarjeta</translation>
    </message>
    <message>
        <source>Read-aloud language</source>
        <translation>Idioma de lectura en voz alta</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Hecho</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>Nombre de la fuente</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamaño de la fuente</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Viñetas</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>&amp;Import Cards from a Spreadsheet...</source>
        <translation>&amp;Importar tarjetas de una hoja de cálculo...</translation>
    </message>
    <message>
        <source>Add the cards of a spreadsheet to the end of this List.</source>
        <translation>Añade las tarjetas de una hoja de cálculo al final de esta lista.</translation>
    </message>
    <message>
        <source>E&amp;xport List as CSV...</source>
        <translation>E&amp;xportar la lista como CSV...</translation>
    </message>
    <message>
        <source>Save this List for a spreadsheet.</source>
        <translation>Guarda esta lista para una hoja de cálculo.</translation>
    </message>
    <message>
        <source>Print &amp;Worksheet...</source>
        <translation>Imprimir &amp;ficha de ejercicios...</translation>
    </message>
    <message>
        <source>Print this List: questions beside answers.</source>
        <translation>Imprime esta lista: las preguntas junto a las respuestas.</translation>
    </message>
    <message>
        <source>Print Questions with Answer &amp;Key...</source>
        <translation>Imprimir preguntas con s&amp;olucionario...</translation>
    </message>
    <message>
        <source>Print the questions, with the answers on a last page.</source>
        <translation>Imprime las preguntas, con las respuestas en una última página.</translation>
    </message>
    <message>
        <source>Error Loading Editor!</source>
        <translation>¡Error al cargar el editor!</translation>
    </message>
    <message>
        <source>You must select text first.</source>
        <translation>Primero tienes que seleccionar texto.</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1: activado</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1: desactivado</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Cramdeck</source>
        <translation>Cramdeck</translation>
    </message>
    <message>
        <source>Quiz yourself on the Quiz List you&apos;ve selected.</source>
        <translation>Ponte a prueba con la lista que has elegido.</translation>
    </message>
    <message>
        <source>First Open a Quiz.</source>
        <translation>Primero abre un cuestionario.</translation>
    </message>
    <message>
        <source>Editor Locked.</source>
        <translation>El editor está bloqueado.</translation>
    </message>
    <message>
        <source>Edit the current Quiz List.</source>
        <translation>Edita la lista actual.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open a Quiz List. (Do this first)</source>
        <translation>Abre una lista. (Haz esto primero)</translation>
    </message>
    <message>
        <source>Open quiz</source>
        <translation>Abrir cuestionario</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>Begin quiz</source>
        <translation>Empezar el cuestionario</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>E&amp;ditar</translation>
    </message>
    <message>
        <source>Edit quiz</source>
        <translation>Editar el cuestionario</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Modify Cramdeck options.</source>
        <translation>Cambia las opciones de Cramdeck.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Your brain is full, better quit.</source>
        <translation>Tu cerebro está lleno: mejor lo dejamos.</translation>
    </message>
</context>
<context>
    <name>frmMsg</name>
    <message>
        <source>Cramdeck</source>
        <translation>Cramdeck</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>frmNewList</name>
    <message>
        <source>New Quiz List</source>
        <translation>Lista nueva</translation>
    </message>
    <message>
        <source>Type new List name here.</source>
        <translation>Escribe aquí el nombre de la lista nueva.</translation>
    </message>
    <message>
        <source>You already have a List with that Name.</source>
        <translation>Ya tienes una lista con ese nombre.</translation>
    </message>
</context>
<context>
    <name>frmOpen</name>
    <message>
        <source>Open a Quiz first.</source>
        <translation>Primero abre un cuestionario.</translation>
    </message>
    <message>
        <source>Editor is Locked in Options.</source>
        <translation>El editor está bloqueado en Opciones.</translation>
    </message>
    <message>
        <source>Cramdeck Quiz Loader</source>
        <translation>Cargador de cuestionarios de Cramdeck</translation>
    </message>
    <message>
        <source>This will create a brand new Quiz.</source>
        <translation>Crea un cuestionario totalmente nuevo.</translation>
    </message>
    <message>
        <source>Select a Quiz List first.</source>
        <translation>Primero elige una lista.</translation>
    </message>
    <message>
        <source>Start the selected Quiz List.</source>
        <translation>Empieza la lista elegida.</translation>
    </message>
    <message>
        <source>Create a brand new List in this Quiz.</source>
        <translation>Crea una lista totalmente nueva en este cuestionario.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open a Quiz to make you smarter.</source>
        <translation>Abre un cuestionario para saber más.</translation>
    </message>
    <message>
        <source>Open quiz file</source>
        <translation>Abrir un cuestionario</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>New quiz file</source>
        <translation>Cuestionario nuevo</translation>
    </message>
    <message>
        <source>O&amp;pen</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>Open list</source>
        <translation>Abrir la lista</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>Nu&amp;eva</translation>
    </message>
    <message>
        <source>New list</source>
        <translation>Lista nueva</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Leave this Open Menu.</source>
        <translation>Sal de este menú Abrir.</translation>
    </message>
    <message>
        <source>Quiz file</source>
        <translation>Cuestionario</translation>
    </message>
    <message>
        <source>Highlight the Quiz List to select it.</source>
        <translation>Marca la lista para elegirla.</translation>
    </message>
    <message>
        <source>Quiz lists</source>
        <translation>Listas del cuestionario</translation>
    </message>
    <message>
        <source>Cramdeck Quiz (*.cdk)|*.cdk</source>
        <translation>Cuestionario de Cramdeck (*.cdk)|*.cdk</translation>
    </message>
    <message>
        <source>Get Quiz</source>
        <translation>Abrir cuestionario</translation>
    </message>
    <message>
        <source>&amp;Import Cards from a Spreadsheet...</source>
        <translation>&amp;Importar tarjetas de una hoja de cálculo...</translation>
    </message>
    <message>
        <source>Make a new List from a spreadsheet.</source>
        <translation>Crea una lista nueva a partir de una hoja de cálculo.</translation>
    </message>
    <message>
        <source>E&amp;xport List as CSV...</source>
        <translation>E&amp;xportar la lista como CSV...</translation>
    </message>
    <message>
        <source>Save the selected List for a spreadsheet.</source>
        <translation>Guarda la lista elegida para una hoja de cálculo.</translation>
    </message>
    <message>
        <source>Print &amp;Worksheet...</source>
        <translation>Imprimir &amp;ficha de ejercicios...</translation>
    </message>
    <message>
        <source>Print the selected List: questions beside answers.</source>
        <translation>Imprime la lista elegida: las preguntas junto a las respuestas.</translation>
    </message>
    <message>
        <source>Print Questions with Answer &amp;Key...</source>
        <translation>Imprimir preguntas con s&amp;olucionario...</translation>
    </message>
    <message>
        <source>Print the questions, with the answers on a last page.</source>
        <translation>Imprime las preguntas, con las respuestas en una última página.</translation>
    </message>
    <message>
        <source> (new)</source>
        <translation> (nueva)</translation>
    </message>
    <message>
        <source>This is the current Quiz File (read-only).</source>
        <translation>Este es el cuestionario actual (solo lectura).</translation>
    </message>
    <message>
        <source>This is the current Quiz File.</source>
        <translation>Este es el cuestionario actual.</translation>
    </message>
    <message>
        <source>Quiz file, read-only</source>
        <translation>Cuestionario, solo lectura</translation>
    </message>
    <message>
        <source>(read-only)</source>
        <translation>(solo lectura)</translation>
    </message>
    <message>
        <source>(read-only folder)</source>
        <translation>(carpeta de solo lectura)</translation>
    </message>
    <message>
        <source>Get Cramdeck Quiz</source>
        <translation>Abrir un cuestionario de Cramdeck</translation>
    </message>
    <message>
        <source>File not Opened.</source>
        <translation>No se abrió el archivo.</translation>
    </message>
    <message>
        <source>Create New Cramdeck Quiz</source>
        <translation>Crear un cuestionario de Cramdeck</translation>
    </message>
    <message>
        <source>Did not Create File.</source>
        <translation>No se creó el archivo.</translation>
    </message>
    <message>
        <source>No more Lists for you!</source>
        <translation>¡No caben más listas!</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Reverse &amp;Question &amp;&amp; Answer</source>
        <translation>&amp;Invertir pregunta &amp;&amp; respuesta</translation>
    </message>
    <message>
        <source>Check this box if you want to see the Answers first.</source>
        <translation>Marca esta casilla si quieres ver primero las respuestas.</translation>
    </message>
    <message>
        <source>&amp;Mix Order of Questions</source>
        <translation>&amp;Mezclar el orden de las preguntas</translation>
    </message>
    <message>
        <source>Mix the Questions up or standard order.</source>
        <translation>Preguntas mezcladas o en el orden normal.</translation>
    </message>
    <message>
        <source>&amp;Track Mistakes in Quizzes</source>
        <translation>&amp;Registrar errores en los cuestionarios</translation>
    </message>
    <message>
        <source>Check this box to turn Mistake Tracking on while you do Quizzes.</source>
        <translation>Marca esta casilla para registrar los errores mientras haces los cuestionarios.</translation>
    </message>
    <message>
        <source>&amp;Lock Editor</source>
        <translation>Bloq&amp;uear el editor</translation>
    </message>
    <message>
        <source>Enables/Disables saving in the Editor.</source>
        <translation>Permite o impide guardar en el editor.</translation>
    </message>
    <message>
        <source>Stop Done and Ne&amp;xt Until Quiz Is Complete</source>
        <translation>Impedir Hecho y Siguiente hasta finali&amp;zar el cuestionario</translation>
    </message>
    <message>
        <source>Disable exiting Quiz until all Questions have been answered.</source>
        <translation>No deja salir del cuestionario hasta que se hayan respondido todas las preguntas.</translation>
    </message>
    <message>
        <source>&amp;Force Use of Answer Box and Auto Advance</source>
        <translation>E&amp;xigir el cuadro de respuesta y avanzar solo</translation>
    </message>
    <message>
        <source>Force use of Type-In Answer Box during Quiz.</source>
        <translation>Obliga a escribir en el cuadro de respuesta durante el cuestionario.</translation>
    </message>
    <message>
        <source>&amp;Ignore Capitals in Answers</source>
        <translation>I&amp;gnorar mayúsculas en las respuestas</translation>
    </message>
    <message>
        <source>Check this box to accept Answers whatever their Capitals.</source>
        <translation>Marca esta casilla para aceptar las respuestas con mayúsculas o sin ellas.</translation>
    </message>
    <message>
        <source>Ignore Accents and Mar&amp;ks in Answers</source>
        <translation>Ignorar acen&amp;tos y otros signos en las respuestas</translation>
    </message>
    <message>
        <source>Check this box to accept Answers without their Accents (cafe for café).</source>
        <translation>Marca esta casilla para aceptar las respuestas sin sus acentos (cafe por café).</translation>
    </message>
    <message>
        <source>Accept One Slip in Ans&amp;wers of Five Letters or More</source>
        <translation>Aceptar un despiste en respuestas de &amp;5 letras o más</translation>
    </message>
    <message>
        <source>Check this box to accept one Letter missing, extra, wrong or swapped in long Answers.</source>
        <translation>Marca esta casilla para aceptar en las respuestas largas una letra que falte, sobre, esté mal o cambiada de sitio.</translation>
    </message>
    <message>
        <source>Retention Tar&amp;get</source>
        <translation>&amp;Objetivo de retención</translation>
    </message>
    <message>
        <source>How likely a Student should still know a Card when it comes back (0.70 to 0.99).</source>
        <translation>Con qué probabilidad debe un estudiante recordar aún una tarjeta cuando vuelve (de 0.70 a 0.99).</translation>
    </message>
    <message>
        <source>New Cards a Da&amp;y per List</source>
        <translation>Nuevas al día &amp;por lista</translation>
    </message>
    <message>
        <source>How many Cards never seen before a Due run adds from each List a day.</source>
        <translation>Cuántas tarjetas nunca vistas añade cada día una ronda de pendientes de cada lista.</translation>
    </message>
    <message>
        <source>Sched&amp;uler Parameters</source>
        <translation>Parámetros del plani&amp;ficador</translation>
    </message>
    <message>
        <source>Paste the 21 Parameters from an Optimizer, separated by Commas or Spaces. Empty for the Defaults.</source>
        <translation>Pega los 21 parámetros de un optimizador, separados por comas o espacios. Vacío para los valores predeterminados.</translation>
    </message>
    <message>
        <source>Parameter %1 is not a Number: %2</source>
        <translation>El parámetro %1 no es un número: %2</translation>
    </message>
    <message>
        <source>Paste %1 Parameters separated by Commas or Spaces, not %2.</source>
        <translation>Pega %1 parámetros separados por comas o espacios, no %2.</translation>
    </message>
    <message>
        <source>Error Loading Help File!</source>
        <translation>¡Error al cargar el archivo de ayuda!</translation>
    </message>
    <message>
        <source>When you exit Options the Password will be enabled.</source>
        <translation>Al salir de Opciones se activará la contraseña.</translation>
    </message>
    <message>
        <source>Password Deleted!</source>
        <translation>¡Contraseña eliminada!</translation>
    </message>
    <message>
        <source>Cramdeck Options</source>
        <translation>Opciones de Cramdeck</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Hecho</translation>
    </message>
    <message>
        <source>I like it like that!</source>
        <translation>¡Me gusta así!</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>About Cramdeck.</source>
        <translation>Acerca de Cramdeck.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Qui&amp;z Style</source>
        <translation>&amp;Estilo del cuestionario</translation>
    </message>
    <message>
        <source>How do you want the Question and Answer Boxes displayed?</source>
        <translation>¿Cómo quieres que se muestren los cuadros de pregunta y respuesta?</translation>
    </message>
    <message>
        <source>Quiz Style</source>
        <translation>Estilo del cuestionario</translation>
    </message>
    <message>
        <source>&amp;Over/Under</source>
        <translation>Arriba/aba&amp;jo</translation>
    </message>
    <message>
        <source>&amp;Side by Side</source>
        <translation>&amp;Lado a lado</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Contraseña</translation>
    </message>
    <message>
        <source>Enter Password for protecting Advanced Features.</source>
        <translation>Escribe la contraseña que protege las funciones avanzadas.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>De&amp;lete Password</source>
        <translation>Eliminar contra&amp;seña</translation>
    </message>
    <message>
        <source>Clear the current Password.</source>
        <translation>Quita la contraseña actual.</translation>
    </message>
    <message>
        <source>Spaced Repetition</source>
        <translation>Repaso espaciado</translation>
    </message>
    <message>
        <source>Student &amp;Name</source>
        <translation>&amp;Nombre del estudiante</translation>
    </message>
    <message>
        <source>Select current Student in box below.</source>
        <translation>Elige el estudiante actual en el cuadro de abajo.</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Nombre del estudiante</translation>
    </message>
    <message>
        <source>Clear Mistake Tracking</source>
        <translation>Borrar el registro de errores</translation>
    </message>
    <message>
        <source>&amp;View Quiz Results</source>
        <translation>&amp;Ver resultados</translation>
    </message>
    <message>
        <source>See a list of Student Scores on Quizzes.</source>
        <translation>Muestra las puntuaciones de los estudiantes en los cuestionarios.</translation>
    </message>
    <message>
        <source>Add N&amp;ew Student</source>
        <translation>Aña&amp;dir estudiante</translation>
    </message>
    <message>
        <source>Add a New Student to Open: slot in Student List.</source>
        <translation>Añade un estudiante nuevo en un hueco Open: de la lista de estudiantes.</translation>
    </message>
    <message>
        <source>&amp;Remove Student</source>
        <translation>&amp;Quitar estudiante</translation>
    </message>
    <message>
        <source>Remove current Student from list of Students.</source>
        <translation>Quita al estudiante actual de la lista de estudiantes.</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Select Mistake Tracking to clear and press Me.</source>
        <translation>Elige qué errores borrar y púlsame.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Choose the Language of Cramdeck. It changes at the next Start.</source>
        <translation>Elige el idioma de Cramdeck. Cambia la próxima vez que lo abras.</translation>
    </message>
    <message>
        <source>The Desktop&apos;s Language</source>
        <translation>El idioma del escritorio</translation>
    </message>
    <message>
        <source>Enter Old Password.</source>
        <translation>Escribe la contraseña anterior.</translation>
    </message>
</context>
<context>
    <name>frmQuiz</name>
    <message>
        <source>Cramdeck Quiz</source>
        <translation>Cuestionario de Cramdeck</translation>
    </message>
    <message>
        <source>Type your answer</source>
        <translation>Escribe tu respuesta</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>&amp;Mistake</source>
        <translation>E&amp;rrores</translation>
    </message>
    <message>
        <source>Quiz my mistakes</source>
        <translation>Repasar mis errores</translation>
    </message>
    <message>
        <source>D&amp;ue</source>
        <translation>&amp;Pendientes</translation>
    </message>
    <message>
        <source>Quiz the cards due</source>
        <translation>Repasar las tarjetas pendientes</translation>
    </message>
    <message>
        <source>Due in the &amp;Whole Quiz</source>
        <translation>Pendientes en &amp;todas</translation>
    </message>
    <message>
        <source>Due cards of the whole quiz</source>
        <translation>Tarjetas pendientes de todo el cuestionario</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Gráficos</translation>
    </message>
    <message>
        <source>My progress charts</source>
        <translation>Mis gráficos de progreso</translation>
    </message>
    <message>
        <source>C&amp;orrect</source>
        <translation>&amp;Correcto</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>&amp;Incorrect</source>
        <translation>&amp;Incorrecto</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Next list</source>
        <translation>Lista siguiente</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Hecho</translation>
    </message>
    <message>
        <source>Read &amp;aloud</source>
        <translation>&amp;Voz alta</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Leer</translation>
    </message>
    <message>
        <source>Read the shown side aloud</source>
        <translation>Lee en voz alta la cara mostrada</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Due takes the cards due in every list, not just this one.</source>
        <translation>Toma las tarjetas pendientes de todas las listas, no solo de esta.</translation>
    </message>
    <message>
        <source>Your progress in charts, each with its table.</source>
        <translation>Tu progreso en gráficos, cada uno con su tabla.</translation>
    </message>
    <message>
        <source>Pick your name first: the charts show one student&apos;s progress.</source>
        <translation>Primero elige tu nombre: los gráficos muestran el progreso de un estudiante.</translation>
    </message>
</context>
<context>
    <name>frmRenameList</name>
    <message>
        <source>Rename Quiz List</source>
        <translation>Renombrar la lista</translation>
    </message>
    <message>
        <source>Type new List Name here.</source>
        <translation>Escribe aquí el nombre nuevo de la lista.</translation>
    </message>
</context>
<context>
    <name>frmResults</name>
    <message>
        <source>File was not saved.</source>
        <translation>No se guardó el archivo.</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Guardar resultados</translation>
    </message>
    <message>
        <source>RTF (*.rtf)|*.rtf</source>
        <translation>RTF (*.rtf)|*.rtf</translation>
    </message>
    <message>
        <source>Cramdeck Quiz Results</source>
        <translation>Resultados de los cuestionarios de Cramdeck</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print results</source>
        <translation>Imprimir los resultados</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save results</source>
        <translation>Guardar los resultados</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>Export scores</source>
        <translation>Exportar las puntuaciones</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>G&amp;ráficos</translation>
    </message>
    <message>
        <source>Progress charts</source>
        <translation>Gráficos de progreso</translation>
    </message>
    <message>
        <source>Quiz results</source>
        <translation>Resultados del cuestionario</translation>
    </message>
    <message>
        <source>Save the scores as CSV for a mark book.</source>
        <translation>Guarda las puntuaciones como CSV para un cuaderno de calificaciones.</translation>
    </message>
    <message>
        <source>Show the class&apos;s progress in charts, each with its table.</source>
        <translation>Muestra el progreso de la clase en gráficos, cada uno con su tabla.</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>%1 ya existe.<byte value="xd"/>¿Quieres reemplazarlo?</translation>
    </message>
</context>
</TS>
