<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Drillmate</source>
        <translation>Über Drillmate</translation>
    </message>
    <message>
        <source>Drillmate</source>
        <translation>Drillmate</translation>
    </message>
    <message>
        <source>By the Drillmate developers</source>
        <translation>Von den Drillmate-Entwicklern</translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation>Version 1.0.1</translation>
    </message>
    <message>
        <source>Windows Compatible</source>
        <translation>Windows-kompatibel</translation>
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
        <translation>Bitte gib deinen Namen ein.</translation>
    </message>
    <message>
        <source>Please Choose Addition, Subtraction, Multiplication, or Division</source>
        <translation>Bitte wähle Addition, Subtraktion, Multiplikation oder Division.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE for the TOP NUMBER.</source>
        <translation>Der KLEINSTE WERT der OBEREN ZAHL darf nicht größer sein als ihr GRÖSSTER WERT.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the BOTTOM NUMBER cannot be higher than your HIGHEST VALUE for the BOTTOM NUMBER.</source>
        <translation>Der KLEINSTE WERT der UNTEREN ZAHL darf nicht größer sein als ihr GRÖSSTER WERT.</translation>
    </message>
    <message>
        <source>Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not be higher than the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Bitte prüfe den KLEINSTEN WERT der UNTEREN ZAHL: Er darf nicht größer sein als der GRÖSSTE WERT der OBEREN ZAHL.</translation>
    </message>
    <message>
        <source>Highest Value must be 10 or higher</source>
        <translation>Der größte Wert muss 10 oder mehr sein.</translation>
    </message>
    <message>
        <source>Please Enter the Number of Problems</source>
        <translation>Bitte gib die Anzahl der Aufgaben ein.</translation>
    </message>
    <message>
        <source>The number of problems must be a number.</source>
        <translation>Die Anzahl der Aufgaben muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the TOP NUMBER.</source>
        <translation>Bitte gib den KLEINSTEN WERT der OBEREN ZAHL ein.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>Der KLEINSTE WERT der OBEREN ZAHL muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Bitte gib den GRÖSSTEN WERT der OBEREN ZAHL ein.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>Der GRÖSSTE WERT der OBEREN ZAHL muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Bitte gib den KLEINSTEN WERT der UNTEREN ZAHL ein.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>Der KLEINSTE WERT der UNTEREN ZAHL muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Bitte gib den GRÖSSTEN WERT der UNTEREN ZAHL ein.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>Der GRÖSSTE WERT der UNTEREN ZAHL muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>Would you like negative numbers to be produced?</source>
        <translation>Sollen auch negative Zahlen vorkommen?</translation>
    </message>
    <message>
        <source>The number of problems must be between %1 and %2.</source>
        <translation>Die Anzahl der Aufgaben muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>Der KLEINSTE WERT der OBEREN ZAHL muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>Der GRÖSSTE WERT der OBEREN ZAHL muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>Der KLEINSTE WERT der UNTEREN ZAHL muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>Der GRÖSSTE WERT der UNTEREN ZAHL muss zwischen %1 und %2 liegen.</translation>
    </message>
</context>
<context>
    <name>DrillDesign</name>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The addition sign as a screen reader says it: &quot;7 plus 3&quot;.</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>&amp;Results Report</source>
        <translation>&amp;Ergebnisbericht</translation>
    </message>
    <message>
        <source>Subject: Addition</source>
        <translation>Rechenart: Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The subtraction sign as a screen reader says it: &quot;7 minus 3&quot;.</extracomment>
        <translation>minus</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Bericht</translation>
    </message>
    <message>
        <source>Subject: Subtraction</source>
        <translation>Rechenart: Subtraktion</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication sign as a screen reader says it: &quot;7 times 3&quot;.</extracomment>
        <translation>mal</translation>
    </message>
    <message>
        <source>Subject: Multiplication</source>
        <translation>Rechenart: Multiplikation</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division sign as a screen reader says it: &quot;12 divided by 3&quot;.</extracomment>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>Subject: Division</source>
        <translation>Rechenart: Division</translation>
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
        <translation>•</translation>
    </message>
    <message>
        <source> X </source>
        <extracomment>The multiplication sign in &quot;You entered 7 X 3 = 20&quot;, the same as in the window, such as × or •; keep a space on either side.</extracomment>
        <translation> • </translation>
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
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 minus %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 mal %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 geteilt durch %2</translation>
    </message>
</context>
<context>
    <name>DrillExercise</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Bitte gib eine Zahl ein.</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Leider falsch</translation>
    </message>
    <message>
        <source>You entered %1 = %2</source>
        <extracomment>%1 is the problem, such as &quot;7 + 5&quot;, and %2 what the learner typed.</extracomment>
        <translation>Bei dir steht: %1 = %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>Richtig wäre %1</translation>
    </message>
    <message>
        <source>Congratulations %1</source>
        <translation>Glückwunsch, %1!</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 right out of %n problems</source>
        <extracomment>%1 is the number of right answers and %n the number of problems.</extracomment>
        <translation>
            <numerusform>Du hast %1 von %n Aufgabe richtig.</numerusform>
            <numerusform>Du hast %1 von %n Aufgaben richtig.</numerusform>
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
        <translation>Antwort:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translation>Gerechnet</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Übrig</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Nochmal</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>Obere Zahl</translation>
    </message>
    <message>
        <source>Bottom number</source>
        <translation>Untere Zahl</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Smiling face: right</source>
        <translation>Lachendes Gesicht: richtig</translation>
    </message>
    <message>
        <source>Sad face: wrong</source>
        <translation>Trauriges Gesicht: falsch</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Glückwunsch</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>Antwort prüfen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>D&amp;rucken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>No problem can be made from these ranges. Press Menu to choose others.</source>
        <translation>Mit diesen Zahlen geht keine Aufgabe. Drücke „Menü“ und wähle andere.</translation>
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
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>ModuleFile</name>
    <message>
        <source>%1 was changed after Drillmate started; Drillmate must be started again to print.</source>
        <translation>%1 wurde nach dem Start von Drillmate geändert; starte Drillmate neu, um zu drucken.</translation>
    </message>
    <message>
        <source>%1 is cut short: it is not a whole printing module.</source>
        <translation>%1 ist abgeschnitten: Das ist kein vollständiges Druckmodul.</translation>
    </message>
    <message>
        <source>%1 is not a printing module for this computer.</source>
        <translation>%1 ist kein Druckmodul für diesen Computer.</translation>
    </message>
</context>
<context>
    <name>ModulePrinter</name>
    <message>
        <source>No printing module was found.</source>
        <translation>Es wurde kein Druckmodul gefunden.</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2</source>
        <translation>%1 ließ sich nicht laden: %2</translation>
    </message>
    <message>
        <source>%1 is a printing module of another version; this Drillmate needs version %2.</source>
        <translation>%1 ist ein Druckmodul einer anderen Version; dieses Drillmate braucht Version %2.</translation>
    </message>
    <message>
        <source>%1 is a printing module of version %2; this Drillmate needs version %3.</source>
        <translation>%1 ist ein Druckmodul der Version %2; dieses Drillmate braucht Version %3.</translation>
    </message>
    <message>
        <source>%1 has no entry point %2.</source>
        <translation>%1 hat keinen Einsprungpunkt %2.</translation>
    </message>
    <message>
        <source>%1 failed to start: %2</source>
        <translation>%1 konnte nicht starten: %2</translation>
    </message>
    <message>
        <source>%1 failed to start.</source>
        <translation>%1 konnte nicht starten.</translation>
    </message>
    <message>
        <source>%1 made no printer.</source>
        <translation>%1 hat keinen Drucker bereitgestellt.</translation>
    </message>
    <message>
        <source>%1 failed while printing: %2</source>
        <translation>Beim Drucken mit %1 ist ein Fehler aufgetreten: %2</translation>
    </message>
    <message>
        <source>%1 failed while printing.</source>
        <translation>Beim Drucken mit %1 ist ein Fehler aufgetreten.</translation>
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
        <translation>Der Druckserver %1 hat das Passwort nicht angenommen. Bitte versuche es noch einmal.</translation>
    </message>
    <message>
        <source>The print server %1 asks for a password to print the report.</source>
        <translation>Der Druckserver %1 braucht ein Passwort, damit er den Bericht drucken kann.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Drillmate-Ergebnisbericht</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>Die Seite konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 konnte nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>ReportLines</name>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Datum: </translation>
    </message>
    <message>
        <source>Top Number Range: %1 to %2</source>
        <translation>Obere Zahl: von %1 bis %2</translation>
    </message>
    <message>
        <source>Bottom Number Range: %1 to %2</source>
        <translation>Untere Zahl: von %1 bis %2</translation>
    </message>
    <message>
        <source>Number of problems: </source>
        <translation>Anzahl der Aufgaben: </translation>
    </message>
    <message>
        <source>Number of problems correct: </source>
        <translation>Richtig gelöste Aufgaben: </translation>
    </message>
    <message>
        <source>Number of problems wrong: </source>
        <translation>Falsch gelöste Aufgaben: </translation>
    </message>
    <message>
        <source>Percent correct: </source>
        <translation>Richtig gelöst: </translation>
    </message>
    <message>
        <source>Number of Attempts: %1</source>
        <translation>Anzahl der Durchgänge: %1</translation>
    </message>
    <message>
        <source>Time to complete excercise: </source>
        <translation>Benötigte Zeit: </translation>
    </message>
    <message>
        <source> You have not completed the exercise. Please complete the exercise before printing.</source>
        <extracomment>The space at the start is the program&apos;s own; keep it.</extracomment>
        <translation> Du hast die Übung noch nicht beendet. Bitte beende sie, bevor du druckst.</translation>
    </message>
</context>
<context>
    <name>ReportService</name>
    <message>
        <source>The report could not be saved.
%1</source>
        <translation>Der Bericht konnte nicht gespeichert werden.
%1</translation>
    </message>
    <message>
        <source>The report was saved as %1 instead.</source>
        <translation>Der Bericht wurde stattdessen als %1 gespeichert.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print system is not running.</source>
        <translation>Der Bericht konnte nicht gedruckt werden: Das Drucksystem läuft nicht.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set as the default one.</source>
        <translation>Der Bericht konnte nicht gedruckt werden: Es ist kein Standarddrucker festgelegt.</translation>
    </message>
    <message>
        <source>The report could not be printed.
%1</source>
        <translation>Der Bericht konnte nicht gedruckt werden.
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: Drillmate&apos;s printing part could not be loaded.
%1</source>
        <translation>Der Bericht konnte nicht gedruckt werden: Das Druckmodul von Drillmate ließ sich nicht laden.
%1</translation>
    </message>
    <message>
        <source>Drillmate report</source>
        <extracomment>The start of the file name proposed for the report&apos;s PDF; the learner&apos;s name and the date follow, as in &quot;Drillmate report ANN 2026-12-16.pdf&quot;. Letters, digits, blanks, - and _ only: any other character is left out of the name.</extracomment>
        <translation>Drillmate-Bericht</translation>
    </message>
    <message>
        <source>The printer failed in a way it did not name.</source>
        <translation>Der Drucker hat einen Fehler gemeldet, aber nicht gesagt, welchen.</translation>
    </message>
    <message>
        <source>Save the report as a PDF instead?</source>
        <translation>Möchtest du den Bericht stattdessen als PDF speichern?</translation>
    </message>
    <message>
        <source>The report could not be printed: there is no printer.</source>
        <translation>Der Bericht konnte nicht gedruckt werden: Es gibt keinen Drucker.</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save the report as PDF</source>
        <translation>Bericht als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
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
        <translation>Dein Name:</translation>
    </message>
    <message>
        <source>Choose One</source>
        <translation>Wähle eine Rechenart</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Enter number of problems:</source>
        <translation>Anzahl der Aufgaben:</translation>
    </message>
    <message>
        <source>Top Number</source>
        <translation>Obere Zahl</translation>
    </message>
    <message>
        <source>Lowest Value</source>
        <translation>Kleinster Wert</translation>
    </message>
    <message>
        <source>Highest Value</source>
        <translation>Größter Wert</translation>
    </message>
    <message>
        <source>Bottom Number</source>
        <translation>Untere Zahl</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>Top Number, Lowest Value</source>
        <translation>Obere Zahl, kleinster Wert</translation>
    </message>
    <message>
        <source>Top Number, Highest Value</source>
        <translation>Obere Zahl, größter Wert</translation>
    </message>
    <message>
        <source>Bottom Number, Lowest Value</source>
        <translation>Untere Zahl, kleinster Wert</translation>
    </message>
    <message>
        <source>Bottom Number, Highest Value</source>
        <translation>Untere Zahl, größter Wert</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Farbe</translation>
    </message>
    <message>
        <source>C&amp;hange Color</source>
        <translation>Farbe &amp;ändern</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Choose Highest Value</source>
        <translation>Wähle den größten Wert</translation>
    </message>
    <message>
        <source>You clicked on the &apos;Cancel&apos; button</source>
        <translation>Du hast auf „Abbrechen“ geklickt.</translation>
    </message>
</context>
<context>
    <name>SpokenDrill</name>
    <message>
        <source>You entered %1 equals %2</source>
        <extracomment>Said, not shown: %1 is the problem in words, such as &quot;7 plus 3&quot;, and %2 what the learner typed. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Bei dir steht %1 gleich %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <extracomment>Said, not shown: %1 is the correct answer. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Richtig wäre %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Said, not shown: the clock as a listener hears it, such as &quot;0 hours 4 minutes 1 second&quot;; %1 is the hours, %2 the minutes and %3 the seconds, each with its word. No punctuation: a screen reader reads it.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Drillmate needs a display to show its windows on, and neither DISPLAY nor WAYLAND_DISPLAY names one.</source>
        <extracomment>Said on the terminal when the program is started outside a desktop. DISPLAY and WAYLAND_DISPLAY are the names of the variables, kept as they are.</extracomment>
        <translation>Drillmate braucht eine Anzeige für seine Fenster, aber weder DISPLAY noch WAYLAND_DISPLAY nennt eine.</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>The print system says: %1</source>
        <translation>Das Drucksystem meldet: %1</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>Der Drucker %1 ist angehalten.</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>Der Drucker %1 nimmt keine Aufträge an.</translation>
    </message>
    <message>
        <source>The printer %1 refused the report.</source>
        <translation>Der Drucker %1 hat den Bericht abgelehnt.</translation>
    </message>
    <message>
        <source>The print system did not answer within %1 seconds.</source>
        <translation>Das Drucksystem hat %1 Sekunden lang nicht geantwortet.</translation>
    </message>
    <message>
        <source>The print system broke off the connection before it took the report.</source>
        <translation>Das Drucksystem hat die Verbindung abgebrochen, bevor es den Bericht angenommen hat.</translation>
    </message>
    <message>
        <source>The print server %1 asked for a password, and none was given.</source>
        <translation>Der Druckserver %1 hat nach einem Passwort gefragt, aber es wurde keins eingegeben.</translation>
    </message>
    <message>
        <source>The print server %1 did not accept the password.</source>
        <translation>Der Druckserver %1 hat das Passwort nicht angenommen.</translation>
    </message>
    <message>
        <source>The print server %1 is not available to you.</source>
        <translation>Du darfst den Druckserver %1 nicht benutzen.</translation>
    </message>
    <message>
        <source>The printer %1 is not available to you.</source>
        <translation>Du darfst den Drucker %1 nicht benutzen.</translation>
    </message>
    <message>
        <source>The print server %1 did not say which printer to use.</source>
        <translation>Der Druckserver %1 hat nicht gesagt, welcher Drucker benutzt werden soll.</translation>
    </message>
    <message>
        <source>The print server %1 cannot be reached.</source>
        <translation>Der Druckserver %1 ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The print server %1 sent an answer too large to read.</source>
        <translation>Der Druckserver %1 hat eine Antwort geschickt, die zu groß zum Lesen ist.</translation>
    </message>
    <message>
        <source>The print server %1 kept answering, but never took the report.</source>
        <translation>Der Druckserver %1 hat immer wieder geantwortet, den Bericht aber nie angenommen.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <extracomment>Why a report could not be saved under the name chosen; it follows &quot;… could not be written:&quot;, as the system&apos;s own reasons do.</extracomment>
        <translation>Das ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>Das ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>Das ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>Das ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>Its links never lead to a file</source>
        <extracomment>Why a report could not be saved: the name is a link to a link, and so on, in a circle.</extracomment>
        <translation>Die Verknüpfungen führen zu keiner Datei</translation>
    </message>
</context>
</TS>
