<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Drillmate</source>
        <translation>Informazioni su Drillmate</translation>
    </message>
    <message>
        <source>Drillmate</source>
        <translation>Drillmate</translation>
    </message>
    <message>
        <source>By the Drillmate developers</source>
        <translation>Dagli sviluppatori di Drillmate</translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation>Versione 1.0.1</translation>
    </message>
    <message>
        <source>Windows Compatible</source>
        <translation>Funziona su Windows</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BeginCheck</name>
    <message>
        <source>Please Enter Name</source>
        <translation>Scrivi il tuo nome, per&#xa0;favore.</translation>
    </message>
    <message>
        <source>Please Choose Addition, Subtraction, Multiplication, or Division</source>
        <translation>Scegli addizioni, sottrazioni, moltiplicazioni o divisioni.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE for the TOP NUMBER.</source>
        <translation>Il VALORE MINIMO del NUMERO IN ALTO non può essere più grande del suo VALORE MASSIMO.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the BOTTOM NUMBER cannot be higher than your HIGHEST VALUE for the BOTTOM NUMBER.</source>
        <translation>Il VALORE MINIMO del NUMERO IN BASSO non può essere più grande del suo VALORE MASSIMO.</translation>
    </message>
    <message>
        <source>Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not be higher than the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Controlla il VALORE MINIMO del NUMERO IN BASSO: non può essere più grande del VALORE MASSIMO del NUMERO IN ALTO.</translation>
    </message>
    <message>
        <source>Highest Value must be 10 or higher</source>
        <translation>Il valore massimo deve essere 10 o più.</translation>
    </message>
    <message>
        <source>Please Enter the Number of Problems</source>
        <translation>Scrivi il numero di operazioni, per&#xa0;favore.</translation>
    </message>
    <message>
        <source>The number of problems must be a number.</source>
        <translation>Il numero di operazioni deve essere un numero.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the TOP NUMBER.</source>
        <translation>Scrivi il VALORE MINIMO del NUMERO IN ALTO, per&#xa0;favore.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>Il VALORE MINIMO del NUMERO IN ALTO deve essere un numero.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Scrivi il VALORE MASSIMO del NUMERO IN ALTO, per&#xa0;favore.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>Il VALORE MASSIMO del NUMERO IN ALTO deve essere un numero.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Scrivi il VALORE MINIMO del NUMERO IN BASSO, per&#xa0;favore.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>Il VALORE MINIMO del NUMERO IN BASSO deve essere un numero.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Scrivi il VALORE MASSIMO del NUMERO IN BASSO, per&#xa0;favore.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>Il VALORE MASSIMO del NUMERO IN BASSO deve essere un numero.</translation>
    </message>
    <message>
        <source>Would you like negative numbers to be produced?</source>
        <translation>Vuoi anche i numeri negativi?</translation>
    </message>
    <message>
        <source>The number of problems must be between %1 and %2.</source>
        <translation>Il numero di operazioni deve essere compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>Il VALORE MINIMO del NUMERO IN ALTO deve essere compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>Il VALORE MASSIMO del NUMERO IN ALTO deve essere compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>Il VALORE MINIMO del NUMERO IN BASSO deve essere compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>Il VALORE MASSIMO del NUMERO IN BASSO deve essere compreso tra %1 e %2.</translation>
    </message>
</context>
<context>
    <name>DrillDesign</name>
    <message>
        <source>Addition</source>
        <translation>Addizioni</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The addition sign as a screen reader says it: &quot;7 plus 3&quot;.</extracomment>
        <translation>più</translation>
    </message>
    <message>
        <source>&amp;Results Report</source>
        <translation>&amp;Resoconto dei risultati</translation>
    </message>
    <message>
        <source>Subject: Addition</source>
        <translation>Esercizio: addizioni</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Sottrazioni</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The subtraction sign as a screen reader says it: &quot;7 minus 3&quot;.</extracomment>
        <translation>meno</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Resoconto</translation>
    </message>
    <message>
        <source>Subject: Subtraction</source>
        <translation>Esercizio: sottrazioni</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Moltiplicazioni</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication sign as a screen reader says it: &quot;7 times 3&quot;.</extracomment>
        <translation>per</translation>
    </message>
    <message>
        <source>Subject: Multiplication</source>
        <translation>Esercizio: moltiplicazioni</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisioni</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division sign as a screen reader says it: &quot;12 divided by 3&quot;.</extracomment>
        <translation>diviso</translation>
    </message>
    <message>
        <source>Subject: Division</source>
        <translation>Esercizio: divisioni</translation>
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
        <translation>%1 più %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 meno %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 per %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 diviso %2</translation>
    </message>
</context>
<context>
    <name>DrillExercise</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Scrivi un numero, per&#xa0;favore.</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Giusto!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Sbagliato</translation>
    </message>
    <message>
        <source>You entered %1 = %2</source>
        <extracomment>%1 is the problem, such as &quot;7 + 5&quot;, and %2 what the learner typed.</extracomment>
        <translation>Hai scritto %1 = %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>La risposta giusta è %1</translation>
    </message>
    <message>
        <source>Congratulations %1</source>
        <translation>Complimenti, %1!</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 right out of %n problems</source>
        <extracomment>%1 is the number of right answers and %n the number of problems.</extracomment>
        <translation>
            <numerusform>Operazioni giuste: %1 su %n</numerusform>
            <numerusform>Operazioni giuste: %1 su %n</numerusform>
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
        <translation>Risposta:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Giuste</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Sbagliate</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translation>Svolte</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Mancano</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Rigioca</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>Numero in alto</translation>
    </message>
    <message>
        <source>Bottom number</source>
        <translation>Numero in basso</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Smiling face: right</source>
        <translation>Faccina sorridente: giusto</translation>
    </message>
    <message>
        <source>Sad face: wrong</source>
        <translation>Faccina triste: sbagliato</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Complimenti</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>Controlla la risposta</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>S&amp;tampa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>No problem can be made from these ranges. Press Menu to choose others.</source>
        <translation>Con questi numeri non esce nessuna operazione. Premi “Menu” e scegline altri.</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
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
        <translation>%1 è stato modificato dopo l’avvio di Drillmate; riavvia Drillmate per stampare.</translation>
    </message>
    <message>
        <source>%1 is cut short: it is not a whole printing module.</source>
        <translation>%1 è troncato: non è un modulo di stampa completo.</translation>
    </message>
    <message>
        <source>%1 is not a printing module for this computer.</source>
        <translation>%1 non è un modulo di stampa per questo computer.</translation>
    </message>
</context>
<context>
    <name>ModulePrinter</name>
    <message>
        <source>No printing module was found.</source>
        <translation>Non è stato trovato nessun modulo di stampa.</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2</source>
        <translation>Non è stato possibile caricare %1: %2</translation>
    </message>
    <message>
        <source>%1 is a printing module of another version; this Drillmate needs version %2.</source>
        <translation>%1 è un modulo di stampa di un’altra versione; questo Drillmate ha bisogno della versione %2.</translation>
    </message>
    <message>
        <source>%1 is a printing module of version %2; this Drillmate needs version %3.</source>
        <translation>%1 è un modulo di stampa della versione %2; questo Drillmate ha bisogno della versione %3.</translation>
    </message>
    <message>
        <source>%1 has no entry point %2.</source>
        <translation>%1 non ha il punto di ingresso %2.</translation>
    </message>
    <message>
        <source>%1 failed to start: %2</source>
        <translation>%1 non è riuscito ad avviarsi: %2</translation>
    </message>
    <message>
        <source>%1 failed to start.</source>
        <translation>%1 non è riuscito ad avviarsi.</translation>
    </message>
    <message>
        <source>%1 made no printer.</source>
        <translation>%1 non ha preparato nessuna stampante.</translation>
    </message>
    <message>
        <source>%1 failed while printing: %2</source>
        <translation>%1 non è riuscito a stampare: %2</translation>
    </message>
    <message>
        <source>%1 failed while printing.</source>
        <translation>%1 non è riuscito a stampare.</translation>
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
        <translation>Il server di stampa %1 non ha accettato la password. Riprova, per&#xa0;favore.</translation>
    </message>
    <message>
        <source>The print server %1 asks for a password to print the report.</source>
        <translation>Il server di stampa %1 chiede una password per stampare il resoconto.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nome utente:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Resoconto dei risultati di Drillmate</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>Non è stato possibile disegnare la pagina.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Impossibile scrivere %1: %2.</translation>
    </message>
</context>
<context>
    <name>ReportLines</name>
    <message>
        <source>n/a</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nome: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Data: </translation>
    </message>
    <message>
        <source>Top Number Range: %1 to %2</source>
        <translation>Numero in alto: da %1 a %2</translation>
    </message>
    <message>
        <source>Bottom Number Range: %1 to %2</source>
        <translation>Numero in basso: da %1 a %2</translation>
    </message>
    <message>
        <source>Number of problems: </source>
        <translation>Numero di operazioni: </translation>
    </message>
    <message>
        <source>Number of problems correct: </source>
        <translation>Operazioni giuste: </translation>
    </message>
    <message>
        <source>Number of problems wrong: </source>
        <translation>Operazioni sbagliate: </translation>
    </message>
    <message>
        <source>Percent correct: </source>
        <translation>Percentuale di risposte giuste: </translation>
    </message>
    <message>
        <source>Number of Attempts: %1</source>
        <translation>Numero di tentativi: %1</translation>
    </message>
    <message>
        <source>Time to complete excercise: </source>
        <translation>Tempo impiegato: </translation>
    </message>
    <message>
        <source> You have not completed the exercise. Please complete the exercise before printing.</source>
        <extracomment>The space at the start is the program&apos;s own; keep it.</extracomment>
        <translation> Non hai ancora finito l’esercizio. Finiscilo prima di stampare.</translation>
    </message>
</context>
<context>
    <name>ReportService</name>
    <message>
        <source>The report could not be saved.
%1</source>
        <translation>Non è stato possibile salvare il resoconto.
%1</translation>
    </message>
    <message>
        <source>The report was saved as %1 instead.</source>
        <translation>Il resoconto è stato invece salvato come %1.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print system is not running.</source>
        <translation>Non è stato possibile stampare il resoconto: il sistema di stampa non è attivo.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set as the default one.</source>
        <translation>Non è stato possibile stampare il resoconto: non è impostata nessuna stampante predefinita.</translation>
    </message>
    <message>
        <source>The report could not be printed.
%1</source>
        <translation>Non è stato possibile stampare il resoconto.
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: Drillmate&apos;s printing part could not be loaded.
%1</source>
        <translation>Non è stato possibile stampare il resoconto: non è stato possibile caricare il modulo di stampa di Drillmate.
%1</translation>
    </message>
    <message>
        <source>Drillmate report</source>
        <extracomment>The start of the file name proposed for the report&apos;s PDF; the learner&apos;s name and the date follow, as in &quot;Drillmate report ANN 2026-12-16.pdf&quot;. Letters, digits, blanks, - and _ only: any other character is left out of the name.</extracomment>
        <translation>Resoconto Drillmate</translation>
    </message>
    <message>
        <source>The printer failed in a way it did not name.</source>
        <translation>La stampante non ha funzionato e non ha detto perché.</translation>
    </message>
    <message>
        <source>Save the report as a PDF instead?</source>
        <translation>Vuoi invece salvare il resoconto come PDF?</translation>
    </message>
    <message>
        <source>The report could not be printed: there is no printer.</source>
        <translation>Non è stato possibile stampare il resoconto: non c’è nessuna stampante.</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save the report as PDF</source>
        <translation>Salva il resoconto come PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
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
        <translation>Il tuo nome:</translation>
    </message>
    <message>
        <source>Choose One</source>
        <translation>Scegli un’operazione</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addizioni</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Sottrazioni</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Moltiplicazioni</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisioni</translation>
    </message>
    <message>
        <source>Enter number of problems:</source>
        <translation>Numero di operazioni:</translation>
    </message>
    <message>
        <source>Top Number</source>
        <translation>Numero in alto</translation>
    </message>
    <message>
        <source>Lowest Value</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>Highest Value</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>Bottom Number</source>
        <translation>Numero in basso</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Top Number, Lowest Value</source>
        <translation>Numero in alto, minimo</translation>
    </message>
    <message>
        <source>Top Number, Highest Value</source>
        <translation>Numero in alto, massimo</translation>
    </message>
    <message>
        <source>Bottom Number, Lowest Value</source>
        <translation>Numero in basso, minimo</translation>
    </message>
    <message>
        <source>Bottom Number, Highest Value</source>
        <translation>Numero in basso, massimo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Colore</translation>
    </message>
    <message>
        <source>C&amp;hange Color</source>
        <translation>&amp;Cambia colore</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Choose Highest Value</source>
        <translation>Scegli il massimo</translation>
    </message>
    <message>
        <source>You clicked on the &apos;Cancel&apos; button</source>
        <translation>Hai premuto “Annulla”.</translation>
    </message>
</context>
<context>
    <name>SpokenDrill</name>
    <message>
        <source>You entered %1 equals %2</source>
        <extracomment>Said, not shown: %1 is the problem in words, such as &quot;7 plus 3&quot;, and %2 what the learner typed. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Hai scritto %1 uguale %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <extracomment>Said, not shown: %1 is the correct answer. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>La risposta giusta è %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Said, not shown: the clock as a listener hears it, such as &quot;0 hours 4 minutes 1 second&quot;; %1 is the hours, %2 the minutes and %3 the seconds, each with its word. No punctuation: a screen reader reads it.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Drillmate needs a display to show its windows on, and neither DISPLAY nor WAYLAND_DISPLAY names one.</source>
        <extracomment>Said on the terminal when the program is started outside a desktop. DISPLAY and WAYLAND_DISPLAY are the names of the variables, kept as they are.</extracomment>
        <translation>Drillmate ha bisogno di uno schermo per mostrare le sue finestre, ma né DISPLAY né WAYLAND_DISPLAY ne indicano uno.</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>The print system says: %1</source>
        <translation>Il sistema di stampa dice: %1</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>La stampante %1 è ferma.</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>La stampante %1 non accetta lavori.</translation>
    </message>
    <message>
        <source>The printer %1 refused the report.</source>
        <translation>La stampante %1 ha rifiutato il resoconto.</translation>
    </message>
    <message>
        <source>The print system did not answer within %1 seconds.</source>
        <translation>Il sistema di stampa non ha risposto entro %1 secondi.</translation>
    </message>
    <message>
        <source>The print system broke off the connection before it took the report.</source>
        <translation>Il sistema di stampa ha interrotto la connessione prima di accettare il resoconto.</translation>
    </message>
    <message>
        <source>The print server %1 asked for a password, and none was given.</source>
        <translation>Il server di stampa %1 ha chiesto una password, ma non ne è stata inserita nessuna.</translation>
    </message>
    <message>
        <source>The print server %1 did not accept the password.</source>
        <translation>Il server di stampa %1 non ha accettato la password.</translation>
    </message>
    <message>
        <source>The print server %1 is not available to you.</source>
        <translation>Non hai il permesso di usare il server di stampa %1.</translation>
    </message>
    <message>
        <source>The printer %1 is not available to you.</source>
        <translation>Non hai il permesso di usare la stampante %1.</translation>
    </message>
    <message>
        <source>The print server %1 did not say which printer to use.</source>
        <translation>Il server di stampa %1 non ha detto quale stampante usare.</translation>
    </message>
    <message>
        <source>The print server %1 cannot be reached.</source>
        <translation>Non è possibile raggiungere il server di stampa %1.</translation>
    </message>
    <message>
        <source>The print server %1 sent an answer too large to read.</source>
        <translation>Il server di stampa %1 ha inviato una risposta troppo grande per essere letta.</translation>
    </message>
    <message>
        <source>The print server %1 kept answering, but never took the report.</source>
        <translation>Il server di stampa %1 ha continuato a rispondere, ma non ha mai accettato il resoconto.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <extracomment>Why a report could not be saved under the name chosen; it follows &quot;… could not be written:&quot;, as the system&apos;s own reasons do.</extracomment>
        <translation>È una cartella, non un file</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>È una pipe con nome, non un file</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>È un socket, non un file</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>È un dispositivo, non un file</translation>
    </message>
    <message>
        <source>Its links never lead to a file</source>
        <extracomment>Why a report could not be saved: the name is a link to a link, and so on, in a circle.</extracomment>
        <translation>I suoi collegamenti non portano a nessun file</translation>
    </message>
</context>
</TS>
