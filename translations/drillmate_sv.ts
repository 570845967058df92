<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Drillmate</source>
        <translation>Om Drillmate</translation>
    </message>
    <message>
        <source>Drillmate</source>
        <translation>Drillmate</translation>
    </message>
    <message>
        <source>By the Drillmate developers</source>
        <translation>Av Drillmate-utvecklarna</translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation>Version 1.0.1</translation>
    </message>
    <message>
        <source>Windows Compatible</source>
        <translation>Fungerar med Windows</translation>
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
        <translation>Skriv ditt namn.</translation>
    </message>
    <message>
        <source>Please Choose Addition, Subtraction, Multiplication, or Division</source>
        <translation>Välj addition, subtraktion, multiplikation eller division.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE for the TOP NUMBER.</source>
        <translation>Det MINSTA VÄRDET för ÖVRE TALET får inte vara större än dess STÖRSTA VÄRDE.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the BOTTOM NUMBER cannot be higher than your HIGHEST VALUE for the BOTTOM NUMBER.</source>
        <translation>Det MINSTA VÄRDET för NEDRE TALET får inte vara större än dess STÖRSTA VÄRDE.</translation>
    </message>
    <message>
        <source>Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not be higher than the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Kolla det MINSTA VÄRDET för NEDRE TALET: det får inte vara större än det STÖRSTA VÄRDET för ÖVRE TALET.</translation>
    </message>
    <message>
        <source>Highest Value must be 10 or higher</source>
        <translation>Största värdet måste vara 10 eller mer.</translation>
    </message>
    <message>
        <source>Please Enter the Number of Problems</source>
        <translation>Skriv hur många uppgifter du vill göra.</translation>
    </message>
    <message>
        <source>The number of problems must be a number.</source>
        <translation>Antalet uppgifter måste vara ett tal.</translation>
    </message>
    <message>
        <source>The number of problems must be between %1 and %2.</source>
        <translation>Antalet uppgifter måste vara mellan %1 och %2.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the TOP NUMBER.</source>
        <translation>Skriv det MINSTA VÄRDET för ÖVRE TALET.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>Det MINSTA VÄRDET för ÖVRE TALET måste vara ett tal.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>Det MINSTA VÄRDET för ÖVRE TALET måste vara mellan %1 och %2.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Skriv det STÖRSTA VÄRDET för ÖVRE TALET.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>Det STÖRSTA VÄRDET för ÖVRE TALET måste vara ett tal.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>Det STÖRSTA VÄRDET för ÖVRE TALET måste vara mellan %1 och %2.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Skriv det MINSTA VÄRDET för NEDRE TALET.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>Det MINSTA VÄRDET för NEDRE TALET måste vara ett tal.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>Det MINSTA VÄRDET för NEDRE TALET måste vara mellan %1 och %2.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Skriv det STÖRSTA VÄRDET för NEDRE TALET.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>Det STÖRSTA VÄRDET för NEDRE TALET måste vara ett tal.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>Det STÖRSTA VÄRDET för NEDRE TALET måste vara mellan %1 och %2.</translation>
    </message>
    <message>
        <source>Would you like negative numbers to be produced?</source>
        <translation>Vill du ha negativa tal också?</translation>
    </message>
</context>
<context>
    <name>DrillDesign</name>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>+</source>
        <extracomment>The addition sign left of the bottom number, as your pupils write it.</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The addition sign as a screen reader says it: &quot;7 plus 3&quot;.</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source> + </source>
        <extracomment>The addition sign in &quot;You entered 7 + 3 = 11&quot;; keep a space on either side.</extracomment>
        <translation> + </translation>
    </message>
    <message>
        <source>&amp;Results Report</source>
        <translation>&amp;Resultatrapport</translation>
    </message>
    <message>
        <source>Subject: Addition</source>
        <translation>Räknesätt: addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>The subtraction sign left of the bottom number, as your pupils write it; school books print the minus sign − (U+2212), longer than the keyboard&apos;s hyphen.</extracomment>
        <translation>−</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The subtraction sign as a screen reader says it: &quot;7 minus 3&quot;.</extracomment>
        <translation>minus</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 minus %2</translation>
    </message>
    <message>
        <source> - </source>
        <extracomment>The subtraction sign in &quot;You entered 7 - 3 = 5&quot;, the minus sign − as in the window; keep a space on either side.</extracomment>
        <translation> − </translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Rapport</translation>
    </message>
    <message>
        <source>Subject: Subtraction</source>
        <translation>Räknesätt: subtraktion</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>x</source>
        <extracomment>The multiplication sign left of the bottom number, as your pupils write it, such as × or a dot; the middle dot · shows as a speck at this size, the bullet • as a dot.</extracomment>
        <translatorcomment>Swedish schools write the multiplication dot, 4 · 6, never ×; the bullet • stands for the dot, as the middle dot · is a speck at this size.</translatorcomment>
        <translation>•</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication sign as a screen reader says it: &quot;7 times 3&quot;.</extracomment>
        <translation>gånger</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 gånger %2</translation>
    </message>
    <message>
        <source> X </source>
        <extracomment>The multiplication sign in &quot;You entered 7 X 3 = 20&quot;, the same as in the window, such as × or •; keep a space on either side.</extracomment>
        <translation> • </translation>
    </message>
    <message>
        <source>Subject: Multiplication</source>
        <translation>Räknesätt: multiplikation</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>÷</source>
        <extracomment>The division sign left of the bottom number, as your pupils write it. Keep ÷ to have it drawn as a dot above a dash above a dot, or write another, such as :.</extracomment>
        <translatorcomment>Swedish schools write 12 / 3 (or a fraction bar); ÷ is not used for division in Sweden, and in the Nordic countries it has been read as minus.</translatorcomment>
        <translation>/</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division sign as a screen reader says it: &quot;12 divided by 3&quot;.</extracomment>
        <translation>delat med</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 delat med %2</translation>
    </message>
    <message>
        <source> / </source>
        <extracomment>The division sign in &quot;You entered 12 / 3 = 5&quot;, as your pupils write it, such as : or ÷; keep a space on either side.</extracomment>
        <translation> / </translation>
    </message>
    <message>
        <source>Subject: Division</source>
        <translation>Räknesätt: division</translation>
    </message>
</context>
<context>
    <name>DrillExercise</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Skriv ett tal.</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Rätt!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>You entered %1 = %2</source>
        <extracomment>%1 is the problem, such as &quot;7 + 5&quot;, and %2 what the learner typed.</extracomment>
        <translation>Du skrev: %1 = %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>Rätt svar är %1</translation>
    </message>
    <message>
        <source>Congratulations %1</source>
        <translation>Grattis, %1!</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 right out of %n problems</source>
        <extracomment>%1 is the number of right answers and %n the number of problems.</extracomment>
        <translation>
            <numerusform>Du har %1 rätt av %n uppgift</numerusform>
            <numerusform>Du har %1 rätt av %n uppgifter</numerusform>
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
        <translation>Svar:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rätt</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translatorcomment>Every problem answered so far, right or wrong; Lösta would read as solved correctly.</translatorcomment>
        <translation>Gjorda</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Kvar</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Spela igen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>Övre tal</translation>
    </message>
    <message>
        <source>Bottom number</source>
        <translation>Nedre tal</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Grattis</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Svar</translation>
    </message>
    <message>
        <source>Smiling face: right</source>
        <translation>Glad min: rätt</translation>
    </message>
    <message>
        <source>Sad face: wrong</source>
        <translation>Ledsen min: fel</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>Kolla svaret</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A label&apos;s name for a screen reader: %1 is what the label is, such as &quot;Right&quot;, and %2 what it shows, such as &quot;3&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Skriv ut</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>No problem can be made from these ranges. Press Menu to choose others.</source>
        <translation>Med de här talen går det inte att göra någon uppgift. Tryck på ”Meny” och välj andra.</translation>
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
        <translation>&amp;Nej</translation>
    </message>
</context>
<context>
    <name>ModuleFile</name>
    <message>
        <source>%1 was changed after Drillmate started; Drillmate must be started again to print.</source>
        <translation>%1 ändrades efter att Drillmate startade; starta om Drillmate för att skriva ut.</translation>
    </message>
    <message>
        <source>%1 is cut short: it is not a whole printing module.</source>
        <translation>%1 är avkortad: det är ingen hel utskriftsmodul.</translation>
    </message>
    <message>
        <source>%1 is not a printing module for this computer.</source>
        <translation>%1 är ingen utskriftsmodul för den här datorn.</translation>
    </message>
</context>
<context>
    <name>ModulePrinter</name>
    <message>
        <source>No printing module was found.</source>
        <translation>Ingen utskriftsmodul hittades.</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2</source>
        <translation>%1 kunde inte läsas in: %2</translation>
    </message>
    <message>
        <source>%1 is a printing module of another version; this Drillmate needs version %2.</source>
        <translation>%1 är en utskriftsmodul av en annan version; den här Drillmate behöver version %2.</translation>
    </message>
    <message>
        <source>%1 is a printing module of version %2; this Drillmate needs version %3.</source>
        <translation>%1 är en utskriftsmodul av version %2; den här Drillmate behöver version %3.</translation>
    </message>
    <message>
        <source>%1 has no entry point %2.</source>
        <translation>%1 har ingen ingångspunkt %2.</translation>
    </message>
    <message>
        <source>%1 failed to start: %2</source>
        <translation>%1 kunde inte starta: %2</translation>
    </message>
    <message>
        <source>%1 failed to start.</source>
        <translation>%1 kunde inte starta.</translation>
    </message>
    <message>
        <source>%1 made no printer.</source>
        <translation>%1 gav ingen skrivare.</translation>
    </message>
    <message>
        <source>%1 failed while printing: %2</source>
        <translation>%1 misslyckades under utskriften: %2</translation>
    </message>
    <message>
        <source>%1 failed while printing.</source>
        <translation>%1 misslyckades under utskriften.</translation>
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
        <translation>Utskriftsservern %1 godtog inte lösenordet. Försök igen.</translation>
    </message>
    <message>
        <source>The print server %1 asks for a password to print the report.</source>
        <translation>Utskriftsservern %1 vill ha ett lösenord för att skriva ut rapporten.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Användarnamn:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Lösenord:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Drillmates resultatrapport</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>Sidan kunde inte ritas.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 kunde inte skrivas: %2.</translation>
    </message>
</context>
<context>
    <name>ReportLines</name>
    <message>
        <source>n/a</source>
        <translatorcomment>Shown where there is no percentage, as a dash in a school&apos;s table.</translatorcomment>
        <translation>—</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Namn: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Datum: </translation>
    </message>
    <message>
        <source>Top Number Range: %1 to %2</source>
        <translation>Övre tal: från %1 till %2</translation>
    </message>
    <message>
        <source>Bottom Number Range: %1 to %2</source>
        <translation>Nedre tal: från %1 till %2</translation>
    </message>
    <message>
        <source>Number of problems: </source>
        <translation>Antal uppgifter: </translation>
    </message>
    <message>
        <source>Number of problems correct: </source>
        <translation>Antal rätt: </translation>
    </message>
    <message>
        <source>Number of problems wrong: </source>
        <translation>Antal fel: </translation>
    </message>
    <message>
        <source>Percent correct: </source>
        <translation>Andel rätt: </translation>
    </message>
    <message>
        <source>Number of Attempts: %1</source>
        <translation>Antal omgångar: %1</translation>
    </message>
    <message>
        <source>Time to complete excercise: </source>
        <translation>Tid för övningen: </translation>
    </message>
    <message>
        <source> You have not completed the exercise. Please complete the exercise before printing.</source>
        <extracomment>The space at the start is the program&apos;s own; keep it.</extracomment>
        <translation> Du har inte gjort klart övningen än. Gör klart den innan du skriver ut.</translation>
    </message>
</context>
<context>
    <name>ReportService</name>
    <message>
        <source>The printer failed in a way it did not name.</source>
        <translation>Skrivaren misslyckades utan att säga varför.</translation>
    </message>
    <message>
        <source>Save the report as a PDF instead?</source>
        <translation>Vill du spara rapporten som PDF i stället?</translation>
    </message>
    <message>
        <source>The report could not be saved.
%1</source>
        <translation>Rapporten kunde inte sparas.
%1</translation>
    </message>
    <message>
        <source>The report was saved as %1 instead.</source>
        <translation>Rapporten sparades som %1 i stället.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print system is not running.</source>
        <translation>Rapporten kunde inte skrivas ut: utskriftssystemet är inte igång.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set as the default one.</source>
        <translation>Rapporten kunde inte skrivas ut: ingen skrivare är vald som standard.</translation>
    </message>
    <message>
        <source>The report could not be printed.
%1</source>
        <translation>Rapporten kunde inte skrivas ut.
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: Drillmate&apos;s printing part could not be loaded.
%1</source>
        <translation>Rapporten kunde inte skrivas ut: Drillmates utskriftsdel kunde inte läsas in.
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: there is no printer.</source>
        <translation>Rapporten kunde inte skrivas ut: det finns ingen skrivare.</translation>
    </message>
    <message>
        <source>Drillmate report</source>
        <extracomment>The start of the file name proposed for the report&apos;s PDF; the learner&apos;s name and the date follow, as in &quot;Drillmate report ANN 2026-12-16.pdf&quot;. Letters, digits, blanks, - and _ only: any other character is left out of the name.</extracomment>
        <translation>Drillmate-rapport</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save the report as PDF</source>
        <translation>Spara rapporten som PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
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
        <translation>Ditt namn:</translation>
    </message>
    <message>
        <source>Choose One</source>
        <translation>Välj ett räknesätt</translation>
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
        <translation>Antal uppgifter:</translation>
    </message>
    <message>
        <source>Top Number</source>
        <translation>Övre tal</translation>
    </message>
    <message>
        <source>Lowest Value</source>
        <translation>Minsta värde</translation>
    </message>
    <message>
        <source>Highest Value</source>
        <translation>Största värde</translation>
    </message>
    <message>
        <source>Bottom Number</source>
        <translation>Nedre tal</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Börja</translation>
    </message>
    <message>
        <source>Top Number, Lowest Value</source>
        <translation>Övre tal, minsta värde</translation>
    </message>
    <message>
        <source>Top Number, Highest Value</source>
        <translation>Övre tal, största värde</translation>
    </message>
    <message>
        <source>Bottom Number, Lowest Value</source>
        <translation>Nedre tal, minsta värde</translation>
    </message>
    <message>
        <source>Bottom Number, Highest Value</source>
        <translation>Nedre tal, största värde</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Färg</translation>
    </message>
    <message>
        <source>C&amp;hange Color</source>
        <translation>&amp;Byt färg</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>Choose Highest Value</source>
        <translation>Välj största värde</translation>
    </message>
    <message>
        <source>You clicked on the &apos;Cancel&apos; button</source>
        <translation>Du klickade på knappen ”Avbryt”.</translation>
    </message>
</context>
<context>
    <name>SpokenDrill</name>
    <message>
        <source>You entered %1 equals %2</source>
        <extracomment>Said, not shown: %1 is the problem in words, such as &quot;7 plus 3&quot;, and %2 what the learner typed. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Du skrev %1 är lika med %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <extracomment>Said, not shown: %1 is the correct answer. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Rätt svar är %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Said, not shown: the clock as a listener hears it, such as &quot;0 hours 4 minutes 1 second&quot;; %1 is the hours, %2 the minutes and %3 the seconds, each with its word. No punctuation: a screen reader reads it.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n timme</numerusform>
            <numerusform>%n timmar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n timme</numerusform>
            <numerusform>%n timmar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minuter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minuter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n sekund</numerusform>
            <numerusform>%n sekunder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekund</numerusform>
            <numerusform>%n sekunder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Drillmate needs a display to show its windows on, and neither DISPLAY nor WAYLAND_DISPLAY names one.</source>
        <extracomment>Said on the terminal when the program is started outside a desktop. DISPLAY and WAYLAND_DISPLAY are the names of the variables, kept as they are.</extracomment>
        <translation>Drillmate behöver en skärm att visa sina fönster på, men varken DISPLAY eller WAYLAND_DISPLAY anger någon.</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>The print system says: %1</source>
        <translation>Utskriftssystemet säger: %1</translation>
    </message>
    <message>
        <source>The print system did not answer within %1 seconds.</source>
        <translation>Utskriftssystemet svarade inte inom %1 sekunder.</translation>
    </message>
    <message>
        <source>The print system broke off the connection before it took the report.</source>
        <translation>Utskriftssystemet bröt anslutningen innan det tog emot rapporten.</translation>
    </message>
    <message>
        <source>The print server %1 asked for a password, and none was given.</source>
        <translation>Utskriftsservern %1 bad om ett lösenord, men inget angavs.</translation>
    </message>
    <message>
        <source>The print server %1 did not accept the password.</source>
        <translation>Utskriftsservern %1 godtog inte lösenordet.</translation>
    </message>
    <message>
        <source>The print server %1 is not available to you.</source>
        <translation>Du har inte tillgång till utskriftsservern %1.</translation>
    </message>
    <message>
        <source>The printer %1 is not available to you.</source>
        <translation>Du har inte tillgång till skrivaren %1.</translation>
    </message>
    <message>
        <source>The print server %1 did not say which printer to use.</source>
        <translation>Utskriftsservern %1 sa inte vilken skrivare som ska användas.</translation>
    </message>
    <message>
        <source>The printer %1 refused the report.</source>
        <translation>Skrivaren %1 vägrade ta emot rapporten.</translation>
    </message>
    <message>
        <source>The print server %1 cannot be reached.</source>
        <translation>Utskriftsservern %1 går inte att nå.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>Skrivaren %1 är stoppad.</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>Skrivaren %1 tar inte emot jobb.</translation>
    </message>
    <message>
        <source>The print server %1 sent an answer too large to read.</source>
        <translation>Utskriftsservern %1 skickade ett svar som är för stort för att läsas.</translation>
    </message>
    <message>
        <source>The print server %1 kept answering, but never took the report.</source>
        <translation>Utskriftsservern %1 svarade hela tiden, men tog aldrig emot rapporten.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <extracomment>Why a report could not be saved under the name chosen; it follows &quot;… could not be written:&quot;, as the system&apos;s own reasons do.</extracomment>
        <translation>Det är en mapp, inte en fil</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>Det är en namngiven pipe, inte en fil</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>Det är en socket, inte en fil</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>Det är en enhet, inte en fil</translation>
    </message>
    <message>
        <source>Its links never lead to a file</source>
        <extracomment>Why a report could not be saved: the name is a link to a link, and so on, in a circle.</extracomment>
        <translation>Dess länkar leder aldrig till en fil</translation>
    </message>
</context>
</TS>
