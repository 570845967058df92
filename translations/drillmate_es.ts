<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Drillmate</source>
        <translation>Acerca de Drillmate</translation>
    </message>
    <message>
        <source>Drillmate</source>
        <translation>Drillmate</translation>
    </message>
    <message>
        <source>By the Drillmate developers</source>
        <translation>Por el equipo de Drillmate</translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation>Versión 1.0.1</translation>
    </message>
    <message>
        <source>Windows Compatible</source>
        <translation>Funciona en Windows</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>BeginCheck</name>
    <message>
        <source>Please Enter Name</source>
        <translation>Escribe tu nombre, por&#xa0;favor.</translation>
    </message>
    <message>
        <source>Please Choose Addition, Subtraction, Multiplication, or Division</source>
        <translation>Elige suma, resta, multiplicación o división.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE for the TOP NUMBER.</source>
        <translation>El VALOR MÍNIMO del NÚMERO DE ARRIBA no puede ser mayor que su VALOR MÁXIMO.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the BOTTOM NUMBER cannot be higher than your HIGHEST VALUE for the BOTTOM NUMBER.</source>
        <translation>El VALOR MÍNIMO del NÚMERO DE ABAJO no puede ser mayor que su VALOR MÁXIMO.</translation>
    </message>
    <message>
        <source>Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not be higher than the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Revisa el VALOR MÍNIMO del NÚMERO DE ABAJO: no puede ser mayor que el VALOR MÁXIMO del NÚMERO DE ARRIBA.</translation>
    </message>
    <message>
        <source>Highest Value must be 10 or higher</source>
        <translation>El valor máximo tiene que ser 10 o más.</translation>
    </message>
    <message>
        <source>Please Enter the Number of Problems</source>
        <translation>Escribe el número de operaciones, por&#xa0;favor.</translation>
    </message>
    <message>
        <source>The number of problems must be a number.</source>
        <translation>El número de operaciones tiene que ser un número.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the TOP NUMBER.</source>
        <translation>Escribe el VALOR MÍNIMO del NÚMERO DE ARRIBA, por&#xa0;favor.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>El VALOR MÍNIMO del NÚMERO DE ARRIBA tiene que ser un número.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Escribe el VALOR MÁXIMO del NÚMERO DE ARRIBA, por&#xa0;favor.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>El VALOR MÁXIMO del NÚMERO DE ARRIBA tiene que ser un número.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Escribe el VALOR MÍNIMO del NÚMERO DE ABAJO, por&#xa0;favor.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>El VALOR MÍNIMO del NÚMERO DE ABAJO tiene que ser un número.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Escribe el VALOR MÁXIMO del NÚMERO DE ABAJO, por&#xa0;favor.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>El VALOR MÁXIMO del NÚMERO DE ABAJO tiene que ser un número.</translation>
    </message>
    <message>
        <source>Would you like negative numbers to be produced?</source>
        <translation>¿Quieres que también salgan números negativos?</translation>
    </message>
    <message>
        <source>The number of problems must be between %1 and %2.</source>
        <translation>El número de operaciones tiene que estar entre %1 y %2.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>El VALOR MÍNIMO del NÚMERO DE ARRIBA tiene que estar entre %1 y %2.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>El VALOR MÁXIMO del NÚMERO DE ARRIBA tiene que estar entre %1 y %2.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>El VALOR MÍNIMO del NÚMERO DE ABAJO tiene que estar entre %1 y %2.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>El VALOR MÁXIMO del NÚMERO DE ABAJO tiene que estar entre %1 y %2.</translation>
    </message>
</context>
<context>
    <name>DrillDesign</name>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The addition sign as a screen reader says it: &quot;7 plus 3&quot;.</extracomment>
        <translation>más</translation>
    </message>
    <message>
        <source>&amp;Results Report</source>
        <translation>&amp;Informe de resultados</translation>
    </message>
    <message>
        <source>Subject: Addition</source>
        <translation>Operación: suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The subtraction sign as a screen reader says it: &quot;7 minus 3&quot;.</extracomment>
        <translation>menos</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Informe</translation>
    </message>
    <message>
        <source>Subject: Subtraction</source>
        <translation>Operación: resta</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication sign as a screen reader says it: &quot;7 times 3&quot;.</extracomment>
        <translation>por</translation>
    </message>
    <message>
        <source>Subject: Multiplication</source>
        <translation>Operación: multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division sign as a screen reader says it: &quot;12 divided by 3&quot;.</extracomment>
        <translation>entre</translation>
    </message>
    <message>
        <source>Subject: Division</source>
        <translation>Operación: división</translation>
    </message>
    <message>
        <source>+</source>
        <extracomment>The addition sign left of the bottom number, as your pupils write it.</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <source> + </source>
        <extracomment>The addition sign in &quot;You entered 7 + 3 = 11&quot;; keep a space on either side.</extracomment>
        <translation> + </translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>The subtraction sign left of the bottom number, as your pupils write it; school books print the minus sign − (U+2212), longer than the keyboard&apos;s hyphen.</extracomment>
        <translation>−</translation>
    </message>
    <message>
        <source> - </source>
        <extracomment>The subtraction sign in &quot;You entered 7 - 3 = 5&quot;, the minus sign − as in the window; keep a space on either side.</extracomment>
        <translation> − </translation>
    </message>
    <message>
        <source>x</source>
        <extracomment>The multiplication sign left of the bottom number, as your pupils write it, such as × or a dot; the middle dot · shows as a speck at this size, the bullet • as a dot.</extracomment>
        <translation>×</translation>
    </message>
    <message>
        <source> X </source>
        <extracomment>The multiplication sign in &quot;You entered 7 X 3 = 20&quot;, the same as in the window, such as × or •; keep a space on either side.</extracomment>
        <translation> × </translation>
    </message>
    <message>
        <source>÷</source>
        <extracomment>The division sign left of the bottom number, as your pupils write it. Keep ÷ to have it drawn as a dot above a dash above a dot, or write another, such as :.</extracomment>
        <translation>:</translation>
    </message>
    <message>
        <source> / </source>
        <extracomment>The division sign in &quot;You entered 12 / 3 = 5&quot;, as your pupils write it, such as : or ÷; keep a space on either side.</extracomment>
        <translation> : </translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 más %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 menos %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 entre %2</translation>
    </message>
</context>
<context>
    <name>DrillExercise</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Escribe un número, por&#xa0;favor.</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrecto</translation>
    </message>
    <message>
        <source>You entered %1 = %2</source>
        <extracomment>%1 is the problem, such as &quot;7 + 5&quot;, and %2 what the learner typed.</extracomment>
        <translation>Has escrito %1 = %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>La respuesta correcta es %1</translation>
    </message>
    <message>
        <source>Congratulations %1</source>
        <translation>¡Enhorabuena, %1!</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 right out of %n problems</source>
        <extracomment>%1 is the number of right answers and %n the number of problems.</extracomment>
        <translation>
            <numerusform>Has acertado %1 de %n operación</numerusform>
            <numerusform>Has acertado %1 de %n operaciones</numerusform>
        </translation>
    </message>
    <message>
        <source>%1hrs:%2min:%3sec</source>
        <extracomment>The clock: hours, minutes and seconds. Its box is narrow; keep it as short.</extracomment>
        <translation>%1&#xa0;h %2&#xa0;min %3&#xa0;s</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Answer:</source>
        <translation>Respuesta:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correctas</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrectas</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translation>Hechas</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Quedan</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Otra vez</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>Número de arriba</translation>
    </message>
    <message>
        <source>Bottom number</source>
        <translation>Número de abajo</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Smiling face: right</source>
        <translation>Cara sonriente: correcto</translation>
    </message>
    <message>
        <source>Sad face: wrong</source>
        <translation>Cara triste: incorrecto</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Enhorabuena</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>Comprobar la respuesta</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>No problem can be made from these ranges. Press Menu to choose others.</source>
        <translation>Con estos números no sale ninguna operación. Pulsa «Menú» y elige otros.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A label&apos;s name for a screen reader: %1 is what the label is, such as &quot;Right&quot;, and %2 what it shows, such as &quot;3&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Drillmate</source>
        <translation>Drillmate</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
    <name>ModuleFile</name>
    <message>
        <source>%1 was changed after Drillmate started; Drillmate must be started again to print.</source>
        <translation>%1 ha cambiado después de abrir Drillmate; vuelve a abrir Drillmate para imprimir.</translation>
    </message>
    <message>
        <source>%1 is cut short: it is not a whole printing module.</source>
        <translation>%1 está cortado: no es un módulo de impresión completo.</translation>
    </message>
    <message>
        <source>%1 is not a printing module for this computer.</source>
        <translation>%1 no es un módulo de impresión para este ordenador.</translation>
    </message>
</context>
<context>
    <name>ModulePrinter</name>
    <message>
        <source>No printing module was found.</source>
        <translation>No se ha encontrado ningún módulo de impresión.</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2</source>
        <translation>No se ha podido cargar %1: %2</translation>
    </message>
    <message>
        <source>%1 is a printing module of another version; this Drillmate needs version %2.</source>
        <translation>%1 es un módulo de impresión de otra versión; este Drillmate necesita la versión %2.</translation>
    </message>
    <message>
        <source>%1 is a printing module of version %2; this Drillmate needs version %3.</source>
        <translation>%1 es un módulo de impresión de la versión %2; este Drillmate necesita la versión %3.</translation>
    </message>
    <message>
        <source>%1 has no entry point %2.</source>
        <translation>%1 no tiene el punto de entrada %2.</translation>
    </message>
    <message>
        <source>%1 failed to start: %2</source>
        <translation>%1 no ha podido arrancar: %2</translation>
    </message>
    <message>
        <source>%1 failed to start.</source>
        <translation>%1 no ha podido arrancar.</translation>
    </message>
    <message>
        <source>%1 made no printer.</source>
        <translation>%1 no ha preparado ninguna impresora.</translation>
    </message>
    <message>
        <source>%1 failed while printing: %2</source>
        <translation>%1 ha fallado al imprimir: %2</translation>
    </message>
    <message>
        <source>%1 failed while printing.</source>
        <translation>%1 ha fallado al imprimir.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Drillmate</source>
        <translation>Drillmate</translation>
    </message>
    <message>
        <source>The print server %1 did not accept the password. Please try again.</source>
        <extracomment>%1 is the print server&apos;s name, as in &quot;print.school.example:631&quot;.</extracomment>
        <translation>El servidor de impresión %1 no ha aceptado la contraseña. Inténtalo otra vez, por&#xa0;favor.</translation>
    </message>
    <message>
        <source>The print server %1 asks for a password to print the report.</source>
        <translation>El servidor de impresión %1 pide una contraseña para imprimir el informe.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>The direction your language is written in: LTR (left to right) or RTL (right to left).</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Drillmate results report</source>
        <translation>Informe de resultados de Drillmate</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>No se ha podido dibujar la página.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>No se ha podido escribir %1: %2.</translation>
    </message>
</context>
<context>
    <name>ReportLines</name>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nombre: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Fecha: </translation>
    </message>
    <message>
        <source>Top Number Range: %1 to %2</source>
        <translation>Número de arriba: de %1 a %2</translation>
    </message>
    <message>
        <source>Bottom Number Range: %1 to %2</source>
        <translation>Número de abajo: de %1 a %2</translation>
    </message>
    <message>
        <source>Number of problems: </source>
        <translation>Número de operaciones: </translation>
    </message>
    <message>
        <source>Number of problems correct: </source>
        <translation>Operaciones correctas: </translation>
    </message>
    <message>
        <source>Number of problems wrong: </source>
        <translation>Operaciones incorrectas: </translation>
    </message>
    <message>
        <source>Percent correct: </source>
        <translation>Porcentaje de aciertos: </translation>
    </message>
    <message>
        <source>Number of Attempts: %1</source>
        <translation>Número de intentos: %1</translation>
    </message>
    <message>
        <source>Time to complete excercise: </source>
        <translation>Tiempo empleado: </translation>
    </message>
    <message>
        <source> You have not completed the exercise. Please complete the exercise before printing.</source>
        <extracomment>The space at the start is the program&apos;s own; keep it.</extracomment>
        <translation> Todavía no has terminado el ejercicio. Termínalo antes de imprimir.</translation>
    </message>
</context>
<context>
    <name>ReportService</name>
    <message>
        <source>The report could not be saved.
%1</source>
        <translation>No se ha podido guardar el informe.
%1</translation>
    </message>
    <message>
        <source>The report was saved as %1 instead.</source>
        <translation>En su lugar, el informe se ha guardado como %1.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print system is not running.</source>
        <translation>No se ha podido imprimir el informe: el sistema de impresión no está en marcha.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set as the default one.</source>
        <translation>No se ha podido imprimir el informe: no hay ninguna impresora predeterminada.</translation>
    </message>
    <message>
        <source>The report could not be printed.
%1</source>
        <translation>No se ha podido imprimir el informe.
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: Drillmate&apos;s printing part could not be loaded.
%1</source>
        <translation>No se ha podido imprimir el informe: no se ha podido cargar el módulo de impresión de Drillmate.
%1</translation>
    </message>
    <message>
        <source>Drillmate report</source>
        <extracomment>The start of the file name proposed for the report&apos;s PDF; the learner&apos;s name and the date follow, as in &quot;Drillmate report ANN 2026-12-16.pdf&quot;. Letters, digits, blanks, - and _ only: any other character is left out of the name.</extracomment>
        <translation>Informe de Drillmate</translation>
    </message>
    <message>
        <source>The printer failed in a way it did not name.</source>
        <translation>La impresora ha fallado sin decir por qué.</translation>
    </message>
    <message>
        <source>Save the report as a PDF instead?</source>
        <translation>¿Quieres guardar el informe como PDF en su lugar?</translation>
    </message>
    <message>
        <source>The report could not be printed: there is no printer.</source>
        <translation>No se ha podido imprimir el informe: no hay ninguna impresora.</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save the report as PDF</source>
        <translation>Guardar el informe como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SetupWindow</name>
    <message>
        <source>Drillmate</source>
        <translation>Drillmate</translation>
    </message>
    <message>
        <source>Enter Name:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>Choose One</source>
        <translation>Elige una operación</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Enter number of problems:</source>
        <translation>Número de operaciones:</translation>
    </message>
    <message>
        <source>Top Number</source>
        <translation>Número de arriba</translation>
    </message>
    <message>
        <source>Lowest Value</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Highest Value</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Bottom Number</source>
        <translation>Número de abajo</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Top Number, Lowest Value</source>
        <translation>Número de arriba, mínimo</translation>
    </message>
    <message>
        <source>Top Number, Highest Value</source>
        <translation>Número de arriba, máximo</translation>
    </message>
    <message>
        <source>Bottom Number, Lowest Value</source>
        <translation>Número de abajo, mínimo</translation>
    </message>
    <message>
        <source>Bottom Number, Highest Value</source>
        <translation>Número de abajo, máximo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Color</translation>
    </message>
    <message>
        <source>C&amp;hange Color</source>
        <translation>&amp;Cambiar el color</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Choose Highest Value</source>
        <translation>Elige el máximo</translation>
    </message>
    <message>
        <source>You clicked on the &apos;Cancel&apos; button</source>
        <translation>Has pulsado «Cancelar».</translation>
    </message>
</context>
<context>
    <name>SpokenDrill</name>
    <message>
        <source>You entered %1 equals %2</source>
        <extracomment>Said, not shown: %1 is the problem in words, such as &quot;7 plus 3&quot;, and %2 what the learner typed. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Has escrito %1 igual a %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <extracomment>Said, not shown: %1 is the correct answer. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>La respuesta correcta es %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Said, not shown: the clock as a listener hears it, such as &quot;0 hours 4 minutes 1 second&quot;; %1 is the hours, %2 the minutes and %3 the seconds, each with its word. No punctuation: a screen reader reads it.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Drillmate needs a display to show its windows on, and neither DISPLAY nor WAYLAND_DISPLAY names one.</source>
        <extracomment>Said on the terminal when the program is started outside a desktop. DISPLAY and WAYLAND_DISPLAY are the names of the variables, kept as they are.</extracomment>
        <translation>Drillmate necesita una pantalla para mostrar sus ventanas, pero ni DISPLAY ni WAYLAND_DISPLAY indican ninguna.</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>The print system says: %1</source>
        <translation>El sistema de impresión dice: %1</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>La impresora %1 está detenida.</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>La impresora %1 no acepta trabajos.</translation>
    </message>
    <message>
        <source>The printer %1 refused the report.</source>
        <translation>La impresora %1 ha rechazado el informe.</translation>
    </message>
    <message>
        <source>The print system did not answer within %1 seconds.</source>
        <translation>El sistema de impresión no ha respondido en %1 segundos.</translation>
    </message>
    <message>
        <source>The print system broke off the connection before it took the report.</source>
        <translation>El sistema de impresión ha cortado la conexión antes de aceptar el informe.</translation>
    </message>
    <message>
        <source>The print server %1 asked for a password, and none was given.</source>
        <translation>El servidor de impresión %1 ha pedido una contraseña, pero no se ha escrito ninguna.</translation>
    </message>
    <message>
        <source>The print server %1 did not accept the password.</source>
        <translation>El servidor de impresión %1 no ha aceptado la contraseña.</translation>
    </message>
    <message>
        <source>The print server %1 is not available to you.</source>
        <translation>No tienes permiso para usar el servidor de impresión %1.</translation>
    </message>
    <message>
        <source>The printer %1 is not available to you.</source>
        <translation>No tienes permiso para usar la impresora %1.</translation>
    </message>
    <message>
        <source>The print server %1 did not say which printer to use.</source>
        <translation>El servidor de impresión %1 no ha dicho qué impresora usar.</translation>
    </message>
    <message>
        <source>The print server %1 cannot be reached.</source>
        <translation>No se puede conectar con el servidor de impresión %1.</translation>
    </message>
    <message>
        <source>The print server %1 sent an answer too large to read.</source>
        <translation>El servidor de impresión %1 ha enviado una respuesta demasiado grande para leerla.</translation>
    </message>
    <message>
        <source>The print server %1 kept answering, but never took the report.</source>
        <translation>El servidor de impresión %1 ha respondido una y otra vez, pero nunca ha aceptado el informe.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <extracomment>Why a report could not be saved under the name chosen; it follows &quot;… could not be written:&quot;, as the system&apos;s own reasons do.</extracomment>
        <translation>Es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>Es una tubería con nombre, no un archivo</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>Es un socket, no un archivo</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>Es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>Its links never lead to a file</source>
        <extracomment>Why a report could not be saved: the name is a link to a link, and so on, in a circle.</extracomment>
        <translation>Sus enlaces no llevan a ningún archivo</translation>
    </message>
</context>
</TS>
