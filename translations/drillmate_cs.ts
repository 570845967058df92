<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Drillmate</source>
        <translation>O&#xa0;programu Drillmate</translation>
    </message>
    <message>
        <source>Drillmate</source>
        <translation>Drillmate</translation>
    </message>
    <message>
        <source>By the Drillmate developers</source>
        <translation>Od vývojářů Drillmate</translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation>Verze 1.0.1</translation>
    </message>
    <message>
        <source>Windows Compatible</source>
        <translation>Kompatibilní s&#xa0;Windows</translation>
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
        <translation>Napiš své jméno.</translation>
    </message>
    <message>
        <source>Please Choose Addition, Subtraction, Multiplication, or Division</source>
        <translation>Vyber sčítání, odčítání, násobení nebo dělení.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE for the TOP NUMBER.</source>
        <translation>NEJMENŠÍ HODNOTA HORNÍHO ČÍSLA nesmí být větší než jeho NEJVĚTŠÍ HODNOTA.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the BOTTOM NUMBER cannot be higher than your HIGHEST VALUE for the BOTTOM NUMBER.</source>
        <translation>NEJMENŠÍ HODNOTA DOLNÍHO ČÍSLA nesmí být větší než jeho NEJVĚTŠÍ HODNOTA.</translation>
    </message>
    <message>
        <source>Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not be higher than the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Zkontroluj NEJMENŠÍ HODNOTU DOLNÍHO ČÍSLA: nesmí být větší než NEJVĚTŠÍ HODNOTA HORNÍHO ČÍSLA.</translation>
    </message>
    <message>
        <source>Highest Value must be 10 or higher</source>
        <translation>Největší hodnota musí být 10 nebo víc.</translation>
    </message>
    <message>
        <source>Please Enter the Number of Problems</source>
        <translation>Napiš, kolik příkladů chceš počítat.</translation>
    </message>
    <message>
        <source>The number of problems must be a number.</source>
        <translation>Počet příkladů musí být číslo.</translation>
    </message>
    <message>
        <source>The number of problems must be between %1 and %2.</source>
        <translation>Počet příkladů musí být mezi %1 a&#xa0;%2.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the TOP NUMBER.</source>
        <translation>Napiš NEJMENŠÍ HODNOTU HORNÍHO ČÍSLA.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>NEJMENŠÍ HODNOTA HORNÍHO ČÍSLA musí být číslo.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>NEJMENŠÍ HODNOTA HORNÍHO ČÍSLA musí být mezi %1 a&#xa0;%2.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Napiš NEJVĚTŠÍ HODNOTU HORNÍHO ČÍSLA.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>NEJVĚTŠÍ HODNOTA HORNÍHO ČÍSLA musí být číslo.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>NEJVĚTŠÍ HODNOTA HORNÍHO ČÍSLA musí být mezi %1 a&#xa0;%2.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Napiš NEJMENŠÍ HODNOTU DOLNÍHO ČÍSLA.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>NEJMENŠÍ HODNOTA DOLNÍHO ČÍSLA musí být číslo.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>NEJMENŠÍ HODNOTA DOLNÍHO ČÍSLA musí být mezi %1 a&#xa0;%2.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Napiš NEJVĚTŠÍ HODNOTU DOLNÍHO ČÍSLA.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>NEJVĚTŠÍ HODNOTA DOLNÍHO ČÍSLA musí být číslo.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>NEJVĚTŠÍ HODNOTA DOLNÍHO ČÍSLA musí být mezi %1 a&#xa0;%2.</translation>
    </message>
    <message>
        <source>Would you like negative numbers to be produced?</source>
        <translation>Mají se objevovat i&#xa0;záporná čísla?</translation>
    </message>
</context>
<context>
    <name>DrillDesign</name>
    <message>
        <source>Addition</source>
        <translation>Sčítání</translation>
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
        <translation>&amp;Přehled výsledků</translation>
    </message>
    <message>
        <source>Subject: Addition</source>
        <translation>Početní operace: sčítání</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Odčítání</translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>The subtraction sign left of the bottom number, as your pupils write it; school books print the minus sign − (U+2212), longer than the keyboard&apos;s hyphen.</extracomment>
        <translation>−</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The subtraction sign as a screen reader says it: &quot;7 minus 3&quot;.</extracomment>
        <translation>mínus</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 mínus %2</translation>
    </message>
    <message>
        <source> - </source>
        <extracomment>The subtraction sign in &quot;You entered 7 - 3 = 5&quot;, the minus sign − as in the window; keep a space on either side.</extracomment>
        <translation> − </translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Přehled</translation>
    </message>
    <message>
        <source>Subject: Subtraction</source>
        <translation>Početní operace: odčítání</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Násobení</translation>
    </message>
    <message>
        <source>x</source>
        <extracomment>The multiplication sign left of the bottom number, as your pupils write it, such as × or a dot; the middle dot · shows as a speck at this size, the bullet • as a dot.</extracomment>
        <translatorcomment>Czech schools write the dot, 4 · 6, and 12 : 3; the bullet • stands for the dot, as the middle dot · is a speck at this size.</translatorcomment>
        <translation>•</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication sign as a screen reader says it: &quot;7 times 3&quot;.</extracomment>
        <translation>krát</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 krát %2</translation>
    </message>
    <message>
        <source> X </source>
        <extracomment>The multiplication sign in &quot;You entered 7 X 3 = 20&quot;, the same as in the window, such as × or •; keep a space on either side.</extracomment>
        <translation> • </translation>
    </message>
    <message>
        <source>Subject: Multiplication</source>
        <translation>Početní operace: násobení</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Dělení</translation>
    </message>
    <message>
        <source>÷</source>
        <extracomment>The division sign left of the bottom number, as your pupils write it. Keep ÷ to have it drawn as a dot above a dash above a dot, or write another, such as :.</extracomment>
        <translation>:</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division sign as a screen reader says it: &quot;12 divided by 3&quot;.</extracomment>
        <translation>děleno</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 děleno %2</translation>
    </message>
    <message>
        <source> / </source>
        <extracomment>The division sign in &quot;You entered 12 / 3 = 5&quot;, as your pupils write it, such as : or ÷; keep a space on either side.</extracomment>
        <translation> : </translation>
    </message>
    <message>
        <source>Subject: Division</source>
        <translation>Početní operace: dělení</translation>
    </message>
</context>
<context>
    <name>DrillExercise</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Napiš číslo.</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Správně!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Špatně</translation>
    </message>
    <message>
        <source>You entered %1 = %2</source>
        <extracomment>%1 is the problem, such as &quot;7 + 5&quot;, and %2 what the learner typed.</extracomment>
        <translatorcomment>Not “Napsal jsi”: the past tense would tell a girl from a boy, which the program does not know; “Tvoje odpověď” does not fit the comment.</translatorcomment>
        <translation>U&#xa0;tebe: %1 = %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>Správná odpověď je %1</translation>
    </message>
    <message>
        <source>Congratulations %1</source>
        <translation>Gratulujeme, %1!</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 right out of %n problems</source>
        <extracomment>%1 is the number of right answers and %n the number of problems.</extracomment>
        <translation>
            <numerusform>Správně máš %1 z&#xa0;%n příkladu</numerusform>
            <numerusform>Správně máš %1 z&#xa0;%n příkladů</numerusform>
            <numerusform>Správně máš %1 z&#xa0;%n příkladů</numerusform>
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
        <translation>Výsledek:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Správně</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Špatně</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translatorcomment>Every problem answered so far, right or wrong; Vyřešeno would read as solved correctly.</translatorcomment>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Zbývá</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>Horní číslo</translation>
    </message>
    <message>
        <source>Bottom number</source>
        <translation>Dolní číslo</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentář</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Gratulujeme</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>Smiling face: right</source>
        <translation>Veselý obličej: správně</translation>
    </message>
    <message>
        <source>Sad face: wrong</source>
        <translation>Smutný obličej: špatně</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>Zkontroluj výsledek</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A label&apos;s name for a screen reader: %1 is what the label is, such as &quot;Right&quot;, and %2 what it shows, such as &quot;3&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Tisk</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O&#xa0;programu</translation>
    </message>
    <message>
        <source>No problem can be made from these ranges. Press Menu to choose others.</source>
        <translation>Z&#xa0;těchto rozsahů nejde vytvořit žádný příklad. Stiskni „Menu“ a&#xa0;vyber jiné.</translation>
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
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
</context>
<context>
    <name>ModuleFile</name>
    <message>
        <source>%1 was changed after Drillmate started; Drillmate must be started again to print.</source>
        <translation>Soubor %1 se změnil po spuštění Drillmate; pro tisk spusť Drillmate znovu.</translation>
    </message>
    <message>
        <source>%1 is cut short: it is not a whole printing module.</source>
        <translation>Soubor %1 je useknutý: není to celý tiskový modul.</translation>
    </message>
    <message>
        <source>%1 is not a printing module for this computer.</source>
        <translation>Soubor %1 není tiskový modul pro tento počítač.</translation>
    </message>
</context>
<context>
    <name>ModulePrinter</name>
    <message>
        <source>No printing module was found.</source>
        <translation>Nebyl nalezen žádný tiskový modul.</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2</source>
        <translation>Soubor %1 nelze načíst: %2</translation>
    </message>
    <message>
        <source>%1 is a printing module of another version; this Drillmate needs version %2.</source>
        <translation>Soubor %1 je tiskový modul jiné verze; tento Drillmate potřebuje verzi %2.</translation>
    </message>
    <message>
        <source>%1 is a printing module of version %2; this Drillmate needs version %3.</source>
        <translation>Soubor %1 je tiskový modul verze %2; tento Drillmate potřebuje verzi %3.</translation>
    </message>
    <message>
        <source>%1 has no entry point %2.</source>
        <translation>Soubor %1 nemá vstupní bod %2.</translation>
    </message>
    <message>
        <source>%1 failed to start: %2</source>
        <translation>Modul %1 se nepodařilo spustit: %2</translation>
    </message>
    <message>
        <source>%1 failed to start.</source>
        <translation>Modul %1 se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>%1 made no printer.</source>
        <translation>Modul %1 nevytvořil žádnou tiskárnu.</translation>
    </message>
    <message>
        <source>%1 failed while printing: %2</source>
        <translation>Modul %1 selhal při tisku: %2</translation>
    </message>
    <message>
        <source>%1 failed while printing.</source>
        <translation>Modul %1 selhal při tisku.</translation>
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
        <translation>Tiskový server %1 nepřijal heslo. Zkus to znovu.</translation>
    </message>
    <message>
        <source>The print server %1 asks for a password to print the report.</source>
        <translation>Tiskový server %1 chce heslo, aby mohl vytisknout přehled.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Uživatelské jméno:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Heslo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>Přehled výsledků Drillmate</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>Stránku nelze vykreslit.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Soubor %1 nelze zapsat: %2.</translation>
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
        <translation>Jméno: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Datum: </translation>
    </message>
    <message>
        <source>Top Number Range: %1 to %2</source>
        <translation>Horní číslo: od %1 do %2</translation>
    </message>
    <message>
        <source>Bottom Number Range: %1 to %2</source>
        <translation>Dolní číslo: od %1 do %2</translation>
    </message>
    <message>
        <source>Number of problems: </source>
        <translation>Počet příkladů: </translation>
    </message>
    <message>
        <source>Number of problems correct: </source>
        <translation>Počet správných příkladů: </translation>
    </message>
    <message>
        <source>Number of problems wrong: </source>
        <translation>Počet špatných příkladů: </translation>
    </message>
    <message>
        <source>Percent correct: </source>
        <translation>Úspěšnost: </translation>
    </message>
    <message>
        <source>Number of Attempts: %1</source>
        <translation>Počet kol: %1</translation>
    </message>
    <message>
        <source>Time to complete excercise: </source>
        <translation>Čas na cvičení: </translation>
    </message>
    <message>
        <source> You have not completed the exercise. Please complete the exercise before printing.</source>
        <extracomment>The space at the start is the program&apos;s own; keep it.</extracomment>
        <translation> Cvičení ještě není hotové. Dokonči ho, než ho vytiskneš.</translation>
    </message>
</context>
<context>
    <name>ReportService</name>
    <message>
        <source>The printer failed in a way it did not name.</source>
        <translation>Tiskárna selhala a&#xa0;neřekla proč.</translation>
    </message>
    <message>
        <source>Save the report as a PDF instead?</source>
        <translation>Uložit přehled místo toho jako PDF?</translation>
    </message>
    <message>
        <source>The report could not be saved.
%1</source>
        <translation>Přehled se nepodařilo uložit.
%1</translation>
    </message>
    <message>
        <source>The report was saved as %1 instead.</source>
        <translation>Přehled byl místo toho uložen jako %1.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print system is not running.</source>
        <translation>Přehled se nepodařilo vytisknout: tiskový systém neběží.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set as the default one.</source>
        <translation>Přehled se nepodařilo vytisknout: není nastavená žádná výchozí tiskárna.</translation>
    </message>
    <message>
        <source>The report could not be printed.
%1</source>
        <translation>Přehled se nepodařilo vytisknout.
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: Drillmate&apos;s printing part could not be loaded.
%1</source>
        <translation>Přehled se nepodařilo vytisknout: tiskovou část Drillmate nelze načíst.
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: there is no printer.</source>
        <translation>Přehled se nepodařilo vytisknout: není tu žádná tiskárna.</translation>
    </message>
    <message>
        <source>Drillmate report</source>
        <extracomment>The start of the file name proposed for the report&apos;s PDF; the learner&apos;s name and the date follow, as in &quot;Drillmate report ANN 2026-12-16.pdf&quot;. Letters, digits, blanks, - and _ only: any other character is left out of the name.</extracomment>
        <translation>Přehled Drillmate</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save the report as PDF</source>
        <translation>Uložit přehled jako PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Soubory PDF (*.pdf)</translation>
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
        <translation>Tvoje jméno:</translation>
    </message>
    <message>
        <source>Choose One</source>
        <translation>Vyber, co budeš počítat</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Sčítání</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Odčítání</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Násobení</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Dělení</translation>
    </message>
    <message>
        <source>Enter number of problems:</source>
        <translation>Počet příkladů:</translation>
    </message>
    <message>
        <source>Top Number</source>
        <translation>Horní číslo</translation>
    </message>
    <message>
        <source>Lowest Value</source>
        <translatorcomment>The label stands under Horní číslo or Dolní číslo, beside its box; Nejmenší hodnota does not fit.</translatorcomment>
        <translation>Nejmenší</translation>
    </message>
    <message>
        <source>Highest Value</source>
        <translation>Největší</translation>
    </message>
    <message>
        <source>Bottom Number</source>
        <translation>Dolní číslo</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Začít</translation>
    </message>
    <message>
        <source>Top Number, Lowest Value</source>
        <translation>Horní číslo, nejmenší hodnota</translation>
    </message>
    <message>
        <source>Top Number, Highest Value</source>
        <translation>Horní číslo, největší hodnota</translation>
    </message>
    <message>
        <source>Bottom Number, Lowest Value</source>
        <translation>Dolní číslo, nejmenší hodnota</translation>
    </message>
    <message>
        <source>Bottom Number, Highest Value</source>
        <translation>Dolní číslo, největší hodnota</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Barva</translation>
    </message>
    <message>
        <source>C&amp;hange Color</source>
        <translation>&amp;Změnit barvu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O&#xa0;programu</translation>
    </message>
    <message>
        <source>Choose Highest Value</source>
        <translation>Vyber největší hodnotu</translation>
    </message>
    <message>
        <source>You clicked on the &apos;Cancel&apos; button</source>
        <translatorcomment>Said without the past tense of “you”, which would tell a girl from a boy.</translatorcomment>
        <translation>Bylo stisknuto tlačítko „Zrušit“.</translation>
    </message>
</context>
<context>
    <name>SpokenDrill</name>
    <message>
        <source>You entered %1 equals %2</source>
        <extracomment>Said, not shown: %1 is the problem in words, such as &quot;7 plus 3&quot;, and %2 what the learner typed. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Tvoje odpověď %1 rovná se %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <extracomment>Said, not shown: %1 is the correct answer. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Správná odpověď je %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Said, not shown: the clock as a listener hears it, such as &quot;0 hours 4 minutes 1 second&quot;; %1 is the hours, %2 the minutes and %3 the seconds, each with its word. No punctuation: a screen reader reads it.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n hodina</numerusform>
            <numerusform>%n hodiny</numerusform>
            <numerusform>%n hodin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hodina</numerusform>
            <numerusform>%n hodiny</numerusform>
            <numerusform>%n hodin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Drillmate needs a display to show its windows on, and neither DISPLAY nor WAYLAND_DISPLAY names one.</source>
        <extracomment>Said on the terminal when the program is started outside a desktop. DISPLAY and WAYLAND_DISPLAY are the names of the variables, kept as they are.</extracomment>
        <translation>Drillmate potřebuje obrazovku, na které ukáže svá okna, ale DISPLAY ani WAYLAND_DISPLAY žádnou neudávají.</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>The print system says: %1</source>
        <translation>Tiskový systém hlásí: %1</translation>
    </message>
    <message>
        <source>The print system did not answer within %1 seconds.</source>
        <translation>Tiskový systém neodpověděl do %1 sekund.</translation>
    </message>
    <message>
        <source>The print system broke off the connection before it took the report.</source>
        <translation>Tiskový systém ukončil spojení dřív, než převzal přehled.</translation>
    </message>
    <message>
        <source>The print server %1 asked for a password, and none was given.</source>
        <translation>Tiskový server %1 požádal o&#xa0;heslo, ale žádné nebylo zadáno.</translation>
    </message>
    <message>
        <source>The print server %1 did not accept the password.</source>
        <translation>Tiskový server %1 nepřijal heslo.</translation>
    </message>
    <message>
        <source>The print server %1 is not available to you.</source>
        <translation>Tiskový server %1 pro tebe není dostupný.</translation>
    </message>
    <message>
        <source>The printer %1 is not available to you.</source>
        <translation>Tiskárna %1 pro tebe není dostupná.</translation>
    </message>
    <message>
        <source>The print server %1 did not say which printer to use.</source>
        <translation>Tiskový server %1 neřekl, kterou tiskárnu použít.</translation>
    </message>
    <message>
        <source>The printer %1 refused the report.</source>
        <translation>Tiskárna %1 odmítla přehled.</translation>
    </message>
    <message>
        <source>The print server %1 cannot be reached.</source>
        <translation>Tiskový server %1 je nedostupný.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>Tiskárna %1 je zastavená.</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>Tiskárna %1 nepřijímá úlohy.</translation>
    </message>
    <message>
        <source>The print server %1 sent an answer too large to read.</source>
        <translation>Tiskový server %1 poslal odpověď, která je příliš velká na přečtení.</translation>
    </message>
    <message>
        <source>The print server %1 kept answering, but never took the report.</source>
        <translation>Tiskový server %1 stále odpovídal, ale přehled nikdy nepřevzal.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <extracomment>Why a report could not be saved under the name chosen; it follows &quot;… could not be written:&quot;, as the system&apos;s own reasons do.</extracomment>
        <translation>Je to složka, ne soubor</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>Je to pojmenovaná roura, ne soubor</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>Je to soket, ne soubor</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>Je to zařízení, ne soubor</translation>
    </message>
    <message>
        <source>Its links never lead to a file</source>
        <extracomment>Why a report could not be saved: the name is a link to a link, and so on, in a circle.</extracomment>
        <translation>Jeho odkazy nikdy nevedou k&#xa0;souboru</translation>
    </message>
</context>
</TS>
