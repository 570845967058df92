<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Drillmate</source>
        <translation>Despre Drillmate</translation>
    </message>
    <message>
        <source>Drillmate</source>
        <translation>Drillmate</translation>
    </message>
    <message>
        <source>By the Drillmate developers</source>
        <translation>De la dezvoltatorii Drillmate</translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation>Versiunea 1.0.1</translation>
    </message>
    <message>
        <source>Windows Compatible</source>
        <translation>Compatibil cu Windows</translation>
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
        <translation>Scrie-ți numele.</translation>
    </message>
    <message>
        <source>Please Choose Addition, Subtraction, Multiplication, or Division</source>
        <translation>Alege adunarea, scăderea, înmulțirea sau împărțirea.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE for the TOP NUMBER.</source>
        <translation>CEA MAI MICĂ VALOARE a NUMĂRULUI DE SUS nu poate fi mai mare decât CEA MAI MARE VALOARE a lui.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the BOTTOM NUMBER cannot be higher than your HIGHEST VALUE for the BOTTOM NUMBER.</source>
        <translation>CEA MAI MICĂ VALOARE a NUMĂRULUI DE JOS nu poate fi mai mare decât CEA MAI MARE VALOARE a lui.</translation>
    </message>
    <message>
        <source>Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not be higher than the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Verifică CEA MAI MICĂ VALOARE a NUMĂRULUI DE JOS: nu poate fi mai mare decât CEA MAI MARE VALOARE a NUMĂRULUI DE SUS.</translation>
    </message>
    <message>
        <source>Highest Value must be 10 or higher</source>
        <translation>Cea mai mare valoare trebuie să fie cel puțin 10.</translation>
    </message>
    <message>
        <source>Please Enter the Number of Problems</source>
        <translation>Scrie câte exerciții vrei să faci.</translation>
    </message>
    <message>
        <source>The number of problems must be a number.</source>
        <translation>Numărul de exerciții trebuie să fie un număr.</translation>
    </message>
    <message>
        <source>The number of problems must be between %1 and %2.</source>
        <translation>Numărul de exerciții trebuie să fie între %1 și %2.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the TOP NUMBER.</source>
        <translation>Scrie CEA MAI MICĂ VALOARE a NUMĂRULUI DE SUS.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>CEA MAI MICĂ VALOARE a NUMĂRULUI DE SUS trebuie să fie un număr.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>CEA MAI MICĂ VALOARE a NUMĂRULUI DE SUS trebuie să fie între %1 și %2.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Scrie CEA MAI MARE VALOARE a NUMĂRULUI DE SUS.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>CEA MAI MARE VALOARE a NUMĂRULUI DE SUS trebuie să fie un număr.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>CEA MAI MARE VALOARE a NUMĂRULUI DE SUS trebuie să fie între %1 și %2.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Scrie CEA MAI MICĂ VALOARE a NUMĂRULUI DE JOS.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>CEA MAI MICĂ VALOARE a NUMĂRULUI DE JOS trebuie să fie un număr.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>CEA MAI MICĂ VALOARE a NUMĂRULUI DE JOS trebuie să fie între %1 și %2.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Scrie CEA MAI MARE VALOARE a NUMĂRULUI DE JOS.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>CEA MAI MARE VALOARE a NUMĂRULUI DE JOS trebuie să fie un număr.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>CEA MAI MARE VALOARE a NUMĂRULUI DE JOS trebuie să fie între %1 și %2.</translation>
    </message>
    <message>
        <source>Would you like negative numbers to be produced?</source>
        <translation>Vrei să apară și numere negative?</translation>
    </message>
</context>
<context>
    <name>DrillDesign</name>
    <message>
        <source>Addition</source>
        <translation>Adunare</translation>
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
        <translation>&amp;Raport cu rezultatele</translation>
    </message>
    <message>
        <source>Subject: Addition</source>
        <translation>Operația: adunare</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Scădere</translation>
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
        <translation>&amp;Raport</translation>
    </message>
    <message>
        <source>Subject: Subtraction</source>
        <translation>Operația: scădere</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Înmulțire</translation>
    </message>
    <message>
        <source>x</source>
        <extracomment>The multiplication sign left of the bottom number, as your pupils write it, such as × or a dot; the middle dot · shows as a speck at this size, the bullet • as a dot.</extracomment>
        <translatorcomment>Romanian primary-school books write 4 × 6 and 12 : 3.</translatorcomment>
        <translation>×</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication sign as a screen reader says it: &quot;7 times 3&quot;.</extracomment>
        <translation>ori</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 ori %2</translation>
    </message>
    <message>
        <source> X </source>
        <extracomment>The multiplication sign in &quot;You entered 7 X 3 = 20&quot;, the same as in the window, such as × or •; keep a space on either side.</extracomment>
        <translation> × </translation>
    </message>
    <message>
        <source>Subject: Multiplication</source>
        <translation>Operația: înmulțire</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Împărțire</translation>
    </message>
    <message>
        <source>÷</source>
        <extracomment>The division sign left of the bottom number, as your pupils write it. Keep ÷ to have it drawn as a dot above a dash above a dot, or write another, such as :.</extracomment>
        <translation>:</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division sign as a screen reader says it: &quot;12 divided by 3&quot;.</extracomment>
        <translation>împărțit la</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 împărțit la %2</translation>
    </message>
    <message>
        <source> / </source>
        <extracomment>The division sign in &quot;You entered 12 / 3 = 5&quot;, as your pupils write it, such as : or ÷; keep a space on either side.</extracomment>
        <translation> : </translation>
    </message>
    <message>
        <source>Subject: Division</source>
        <translation>Operația: împărțire</translation>
    </message>
</context>
<context>
    <name>DrillExercise</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Scrie un număr.</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Corect!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Greșit</translation>
    </message>
    <message>
        <source>You entered %1 = %2</source>
        <extracomment>%1 is the problem, such as &quot;7 + 5&quot;, and %2 what the learner typed.</extracomment>
        <translation>Ai scris: %1 = %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>Răspunsul corect este %1</translation>
    </message>
    <message>
        <source>Congratulations %1</source>
        <translation>Felicitări, %1!</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 right out of %n problems</source>
        <extracomment>%1 is the number of right answers and %n the number of problems.</extracomment>
        <translatorcomment>The third form, from 20 on, takes “de”: din 20 de exerciții. “Ai rezolvat corect…” left a word alone on the label&apos;s last line.</translatorcomment>
        <translation>
            <numerusform>Corect: %1 din %n exercițiu</numerusform>
            <numerusform>Corect: %1 din %n exerciții</numerusform>
            <numerusform>Corect: %1 din %n de exerciții</numerusform>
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
        <translation>Răspuns:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Corect</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Greșit</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translatorcomment>Every problem answered so far, right or wrong; Rezolvate would read as solved correctly.</translatorcomment>
        <translation>Făcute</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Rămase</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Timp</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Încă o dată</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Meniu</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>Numărul de sus</translation>
    </message>
    <message>
        <source>Bottom number</source>
        <translation>Numărul de jos</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentariu</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Felicitări</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Răspuns</translation>
    </message>
    <message>
        <source>Smiling face: right</source>
        <translation>Față zâmbitoare: corect</translation>
    </message>
    <message>
        <source>Sad face: wrong</source>
        <translation>Față tristă: greșit</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>Verifică răspunsul</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A label&apos;s name for a screen reader: %1 is what the label is, such as &quot;Right&quot;, and %2 what it shows, such as &quot;3&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fișier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ieșire</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Tipărire</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajutor</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Despre</translation>
    </message>
    <message>
        <source>No problem can be made from these ranges. Press Menu to choose others.</source>
        <translation>Cu aceste numere nu iese niciun exercițiu. Apasă „Meniu” și alege altele.</translation>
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
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nu</translation>
    </message>
</context>
<context>
    <name>ModuleFile</name>
    <message>
        <source>%1 was changed after Drillmate started; Drillmate must be started again to print.</source>
        <translation>%1 a fost schimbat după pornirea Drillmate; pornește din nou Drillmate ca să poți tipări.</translation>
    </message>
    <message>
        <source>%1 is cut short: it is not a whole printing module.</source>
        <translation>%1 este trunchiat: nu este un modul de tipărire întreg.</translation>
    </message>
    <message>
        <source>%1 is not a printing module for this computer.</source>
        <translation>%1 nu este un modul de tipărire pentru acest calculator.</translation>
    </message>
</context>
<context>
    <name>ModulePrinter</name>
    <message>
        <source>No printing module was found.</source>
        <translation>Nu a fost găsit niciun modul de tipărire.</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2</source>
        <translation>%1 nu a putut fi încărcat: %2</translation>
    </message>
    <message>
        <source>%1 is a printing module of another version; this Drillmate needs version %2.</source>
        <translation>%1 este un modul de tipărire de altă versiune; acest Drillmate are nevoie de versiunea %2.</translation>
    </message>
    <message>
        <source>%1 is a printing module of version %2; this Drillmate needs version %3.</source>
        <translation>%1 este un modul de tipărire de versiunea %2; acest Drillmate are nevoie de versiunea %3.</translation>
    </message>
    <message>
        <source>%1 has no entry point %2.</source>
        <translation>%1 nu are punctul de intrare %2.</translation>
    </message>
    <message>
        <source>%1 failed to start: %2</source>
        <translation>%1 nu a putut porni: %2</translation>
    </message>
    <message>
        <source>%1 failed to start.</source>
        <translation>%1 nu a putut porni.</translation>
    </message>
    <message>
        <source>%1 made no printer.</source>
        <translation>%1 nu a creat nicio imprimantă.</translation>
    </message>
    <message>
        <source>%1 failed while printing: %2</source>
        <translation>%1 a eșuat în timpul tipăririi: %2</translation>
    </message>
    <message>
        <source>%1 failed while printing.</source>
        <translation>%1 a eșuat în timpul tipăririi.</translation>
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
        <translation>Serverul de tipărire %1 nu a acceptat parola. Încearcă din nou.</translation>
    </message>
    <message>
        <source>The print server %1 asks for a password to print the report.</source>
        <translation>Serverul de tipărire %1 cere o parolă ca să tipărească raportul.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nume de utilizator:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Parolă:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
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
        <translation>Raportul cu rezultatele Drillmate</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>Pagina nu a putut fi desenată.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 nu a putut fi scris: %2.</translation>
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
        <translation>Nume: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Data: </translation>
    </message>
    <message>
        <source>Top Number Range: %1 to %2</source>
        <translation>Numărul de sus: de la %1 la %2</translation>
    </message>
    <message>
        <source>Bottom Number Range: %1 to %2</source>
        <translation>Numărul de jos: de la %1 la %2</translation>
    </message>
    <message>
        <source>Number of problems: </source>
        <translation>Număr de exerciții: </translation>
    </message>
    <message>
        <source>Number of problems correct: </source>
        <translation>Exerciții corecte: </translation>
    </message>
    <message>
        <source>Number of problems wrong: </source>
        <translation>Exerciții greșite: </translation>
    </message>
    <message>
        <source>Percent correct: </source>
        <translation>Procent corect: </translation>
    </message>
    <message>
        <source>Number of Attempts: %1</source>
        <translation>Număr de runde: %1</translation>
    </message>
    <message>
        <source>Time to complete excercise: </source>
        <translation>Timp pentru exercițiu: </translation>
    </message>
    <message>
        <source> You have not completed the exercise. Please complete the exercise before printing.</source>
        <extracomment>The space at the start is the program&apos;s own; keep it.</extracomment>
        <translation> Nu ai terminat încă exercițiul. Termină-l înainte să tipărești.</translation>
    </message>
</context>
<context>
    <name>ReportService</name>
    <message>
        <source>The printer failed in a way it did not name.</source>
        <translation>Imprimanta a dat o eroare fără să spună care.</translation>
    </message>
    <message>
        <source>Save the report as a PDF instead?</source>
        <translation>Salvezi raportul ca PDF în schimb?</translation>
    </message>
    <message>
        <source>The report could not be saved.
%1</source>
        <translation>Raportul nu a putut fi salvat.
%1</translation>
    </message>
    <message>
        <source>The report was saved as %1 instead.</source>
        <translation>Raportul a fost salvat în schimb ca %1.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print system is not running.</source>
        <translation>Raportul nu a putut fi tipărit: sistemul de tipărire nu funcționează.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set as the default one.</source>
        <translation>Raportul nu a putut fi tipărit: nu este setată nicio imprimantă implicită.</translation>
    </message>
    <message>
        <source>The report could not be printed.
%1</source>
        <translation>Raportul nu a putut fi tipărit.
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: Drillmate&apos;s printing part could not be loaded.
%1</source>
        <translation>Raportul nu a putut fi tipărit: partea de tipărire a Drillmate nu a putut fi încărcată.
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: there is no printer.</source>
        <translation>Raportul nu a putut fi tipărit: nu există nicio imprimantă.</translation>
    </message>
    <message>
        <source>Drillmate report</source>
        <extracomment>The start of the file name proposed for the report&apos;s PDF; the learner&apos;s name and the date follow, as in &quot;Drillmate report ANN 2026-12-16.pdf&quot;. Letters, digits, blanks, - and _ only: any other character is left out of the name.</extracomment>
        <translation>Raport Drillmate</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save the report as PDF</source>
        <translation>Salvează raportul ca PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fișiere PDF (*.pdf)</translation>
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
        <translation>Numele tău:</translation>
    </message>
    <message>
        <source>Choose One</source>
        <translation>Alege o operație</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Adunare</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Scădere</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Înmulțire</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Împărțire</translation>
    </message>
    <message>
        <source>Enter number of problems:</source>
        <translation>Număr de exerciții:</translation>
    </message>
    <message>
        <source>Top Number</source>
        <translation>Numărul de sus</translation>
    </message>
    <message>
        <source>Lowest Value</source>
        <translatorcomment>The label stands under Numărul de sus or Numărul de jos, beside its box: the smallest number; Cea mai mică valoare does not fit.</translatorcomment>
        <translation>Cel mai mic</translation>
    </message>
    <message>
        <source>Highest Value</source>
        <translation>Cel mai mare</translation>
    </message>
    <message>
        <source>Bottom Number</source>
        <translation>Numărul de jos</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Începe</translation>
    </message>
    <message>
        <source>Top Number, Lowest Value</source>
        <translation>Numărul de sus, cea mai mică valoare</translation>
    </message>
    <message>
        <source>Top Number, Highest Value</source>
        <translation>Numărul de sus, cea mai mare valoare</translation>
    </message>
    <message>
        <source>Bottom Number, Lowest Value</source>
        <translation>Numărul de jos, cea mai mică valoare</translation>
    </message>
    <message>
        <source>Bottom Number, Highest Value</source>
        <translation>Numărul de jos, cea mai mare valoare</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fișier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ieșire</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Culoare</translation>
    </message>
    <message>
        <source>C&amp;hange Color</source>
        <translation>&amp;Schimbă culoarea</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajutor</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Despre</translation>
    </message>
    <message>
        <source>Choose Highest Value</source>
        <translation>Alege cea mai mare valoare</translation>
    </message>
    <message>
        <source>You clicked on the &apos;Cancel&apos; button</source>
        <translation>Ai apăsat butonul „Anulează”.</translation>
    </message>
</context>
<context>
    <name>SpokenDrill</name>
    <message>
        <source>You entered %1 equals %2</source>
        <extracomment>Said, not shown: %1 is the problem in words, such as &quot;7 plus 3&quot;, and %2 what the learner typed. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Ai scris %1 egal %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <extracomment>Said, not shown: %1 is the correct answer. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Răspunsul corect este %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Said, not shown: the clock as a listener hears it, such as &quot;0 hours 4 minutes 1 second&quot;; %1 is the hours, %2 the minutes and %3 the seconds, each with its word. No punctuation: a screen reader reads it.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n oră</numerusform>
            <numerusform>%n ore</numerusform>
            <numerusform>%n de ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n oră</numerusform>
            <numerusform>%n ore</numerusform>
            <numerusform>%n de ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minute</numerusform>
            <numerusform>%n de minute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minute</numerusform>
            <numerusform>%n de minute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n secundă</numerusform>
            <numerusform>%n secunde</numerusform>
            <numerusform>%n de secunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n secundă</numerusform>
            <numerusform>%n secunde</numerusform>
            <numerusform>%n de secunde</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Drillmate needs a display to show its windows on, and neither DISPLAY nor WAYLAND_DISPLAY names one.</source>
        <extracomment>Said on the terminal when the program is started outside a desktop. DISPLAY and WAYLAND_DISPLAY are the names of the variables, kept as they are.</extracomment>
        <translation>Drillmate are nevoie de un ecran pe care să-și arate ferestrele, dar nici DISPLAY, nici WAYLAND_DISPLAY nu numește unul.</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>The print system says: %1</source>
        <translation>Sistemul de tipărire spune: %1</translation>
    </message>
    <message>
        <source>The print system did not answer within %1 seconds.</source>
        <translatorcomment>The abbreviation s: the number of seconds is not counted here, and from 20 on Romanian would need “de”.</translatorcomment>
        <translation>Sistemul de tipărire nu a răspuns în %1 s.</translation>
    </message>
    <message>
        <source>The print system broke off the connection before it took the report.</source>
        <translation>Sistemul de tipărire a întrerupt conexiunea înainte să preia raportul.</translation>
    </message>
    <message>
        <source>The print server %1 asked for a password, and none was given.</source>
        <translation>Serverul de tipărire %1 a cerut o parolă, dar nu a fost dată niciuna.</translation>
    </message>
    <message>
        <source>The print server %1 did not accept the password.</source>
        <translation>Serverul de tipărire %1 nu a acceptat parola.</translation>
    </message>
    <message>
        <source>The print server %1 is not available to you.</source>
        <translation>Nu ai acces la serverul de tipărire %1.</translation>
    </message>
    <message>
        <source>The printer %1 is not available to you.</source>
        <translation>Nu ai acces la imprimanta %1.</translation>
    </message>
    <message>
        <source>The print server %1 did not say which printer to use.</source>
        <translation>Serverul de tipărire %1 nu a spus ce imprimantă să fie folosită.</translation>
    </message>
    <message>
        <source>The printer %1 refused the report.</source>
        <translation>Imprimanta %1 a refuzat raportul.</translation>
    </message>
    <message>
        <source>The print server %1 cannot be reached.</source>
        <translation>Serverul de tipărire %1 nu poate fi contactat.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>Imprimanta %1 este oprită.</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>Imprimanta %1 nu acceptă lucrări.</translation>
    </message>
    <message>
        <source>The print server %1 sent an answer too large to read.</source>
        <translation>Serverul de tipărire %1 a trimis un răspuns prea mare ca să poată fi citit.</translation>
    </message>
    <message>
        <source>The print server %1 kept answering, but never took the report.</source>
        <translation>Serverul de tipărire %1 tot răspundea, dar nu a primit niciodată raportul.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <extracomment>Why a report could not be saved under the name chosen; it follows &quot;… could not be written:&quot;, as the system&apos;s own reasons do.</extracomment>
        <translation>Este un dosar, nu un fișier</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>Este un pipe cu nume, nu un fișier</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>Este un socket, nu un fișier</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>Este un dispozitiv, nu un fișier</translation>
    </message>
    <message>
        <source>Its links never lead to a file</source>
        <extracomment>Why a report could not be saved: the name is a link to a link, and so on, in a circle.</extracomment>
        <translation>Legăturile lui nu duc niciodată la un fișier</translation>
    </message>
</context>
</TS>
