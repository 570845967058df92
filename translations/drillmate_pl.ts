<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Drillmate</source>
        <translation>O&#xa0;programie Drillmate</translation>
    </message>
    <message>
        <source>Drillmate</source>
        <translation>Drillmate</translation>
    </message>
    <message>
        <source>By the Drillmate developers</source>
        <translation>Autorzy: zespół Drillmate</translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation>Wersja 1.0.1</translation>
    </message>
    <message>
        <source>Windows Compatible</source>
        <translation>Dla systemu Windows</translation>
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
        <translation>Wpisz swoje imię.</translation>
    </message>
    <message>
        <source>Please Choose Addition, Subtraction, Multiplication, or Division</source>
        <translation>Wybierz działanie: „Dodaj”, „Odejmij”, „Pomnóż” albo „Podziel”.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE for the TOP NUMBER.</source>
        <translation>NAJMNIEJSZA WARTOŚĆ GÓRNEJ LICZBY nie może być większa od jej NAJWIĘKSZEJ WARTOŚCI.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the BOTTOM NUMBER cannot be higher than your HIGHEST VALUE for the BOTTOM NUMBER.</source>
        <translation>NAJMNIEJSZA WARTOŚĆ DOLNEJ LICZBY nie może być większa od jej NAJWIĘKSZEJ WARTOŚCI.</translation>
    </message>
    <message>
        <source>Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not be higher than the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Sprawdź NAJMNIEJSZĄ WARTOŚĆ DOLNEJ LICZBY: nie może być większa od NAJWIĘKSZEJ WARTOŚCI GÓRNEJ LICZBY.</translation>
    </message>
    <message>
        <source>Highest Value must be 10 or higher</source>
        <translation>Największa wartość musi wynosić co najmniej 10.</translation>
    </message>
    <message>
        <source>Please Enter the Number of Problems</source>
        <translation>Wpisz, ile działań chcesz rozwiązać.</translation>
    </message>
    <message>
        <source>The number of problems must be a number.</source>
        <translation>Liczba działań musi być liczbą.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the TOP NUMBER.</source>
        <translation>Wpisz NAJMNIEJSZĄ WARTOŚĆ GÓRNEJ LICZBY.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>NAJMNIEJSZA WARTOŚĆ GÓRNEJ LICZBY musi być liczbą.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Wpisz NAJWIĘKSZĄ WARTOŚĆ GÓRNEJ LICZBY.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>NAJWIĘKSZA WARTOŚĆ GÓRNEJ LICZBY musi być liczbą.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Wpisz NAJMNIEJSZĄ WARTOŚĆ DOLNEJ LICZBY.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>NAJMNIEJSZA WARTOŚĆ DOLNEJ LICZBY musi być liczbą.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Wpisz NAJWIĘKSZĄ WARTOŚĆ DOLNEJ LICZBY.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>NAJWIĘKSZA WARTOŚĆ DOLNEJ LICZBY musi być liczbą.</translation>
    </message>
    <message>
        <source>Would you like negative numbers to be produced?</source>
        <translation>Czy mają być też liczby ujemne?</translation>
    </message>
    <message>
        <source>The number of problems must be between %1 and %2.</source>
        <translation>Liczba działań musi wynosić od %1 do %2.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>NAJMNIEJSZA WARTOŚĆ GÓRNEJ LICZBY musi wynosić od %1 do %2.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>NAJWIĘKSZA WARTOŚĆ GÓRNEJ LICZBY musi wynosić od %1 do %2.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>NAJMNIEJSZA WARTOŚĆ DOLNEJ LICZBY musi wynosić od %1 do %2.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>NAJWIĘKSZA WARTOŚĆ DOLNEJ LICZBY musi wynosić od %1 do %2.</translation>
    </message>
</context>
<context>
    <name>DrillDesign</name>
    <message>
        <source>Addition</source>
        <translation>Dodawanie</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The addition sign as a screen reader says it: &quot;7 plus 3&quot;.</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>&amp;Results Report</source>
        <translation>&amp;Karta wyników</translation>
    </message>
    <message>
        <source>Subject: Addition</source>
        <translation>Działanie: dodawanie</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Odejmowanie</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The subtraction sign as a screen reader says it: &quot;7 minus 3&quot;.</extracomment>
        <translation>minus</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Karta wyników</translation>
    </message>
    <message>
        <source>Subject: Subtraction</source>
        <translation>Działanie: odejmowanie</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Mnożenie</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication sign as a screen reader says it: &quot;7 times 3&quot;.</extracomment>
        <translation>razy</translation>
    </message>
    <message>
        <source>Subject: Multiplication</source>
        <translation>Działanie: mnożenie</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Dzielenie</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division sign as a screen reader says it: &quot;12 divided by 3&quot;.</extracomment>
        <translation>podzielić przez</translation>
    </message>
    <message>
        <source>Subject: Division</source>
        <translation>Działanie: dzielenie</translation>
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
        <translation>%1 razy %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 podzielić przez %2</translation>
    </message>
</context>
<context>
    <name>DrillExercise</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Wpisz liczbę.</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Dobrze!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Niestety źle</translation>
    </message>
    <message>
        <source>You entered %1 = %2</source>
        <extracomment>%1 is the problem, such as &quot;7 + 5&quot;, and %2 what the learner typed.</extracomment>
        <translation>Twój wynik: %1 = %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>Powinno być %1</translation>
    </message>
    <message>
        <source>Congratulations %1</source>
        <translation>Gratulacje, %1!</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 right out of %n problems</source>
        <extracomment>%1 is the number of right answers and %n the number of problems.</extracomment>
        <translation>
            <numerusform>Masz dobrze %1 z&#xa0;%n działania</numerusform>
            <numerusform>Masz dobrze %1 z&#xa0;%n działań</numerusform>
            <numerusform>Masz dobrze %1 z&#xa0;%n działań</numerusform>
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
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Źle</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translation>Zrobione</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Zostało</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Jeszcze raz</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>Górna liczba</translation>
    </message>
    <message>
        <source>Bottom number</source>
        <translation>Dolna liczba</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Smiling face: right</source>
        <translation>Uśmiechnięta buzia: dobrze</translation>
    </message>
    <message>
        <source>Sad face: wrong</source>
        <translation>Smutna buzia: źle</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Gratulacje</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>Sprawdź wynik</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O&#xa0;programie</translation>
    </message>
    <message>
        <source>No problem can be made from these ranges. Press Menu to choose others.</source>
        <translation>Z&#xa0;tych liczb nie da się ułożyć działania. Kliknij „Menu” i&#xa0;wybierz inne.</translation>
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
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
</context>
<context>
    <name>ModuleFile</name>
    <message>
        <source>%1 was changed after Drillmate started; Drillmate must be started again to print.</source>
        <translation>Plik %1 zmienił się po uruchomieniu Drillmate; aby drukować, zamknij Drillmate i&#xa0;uruchom go ponownie.</translation>
    </message>
    <message>
        <source>%1 is cut short: it is not a whole printing module.</source>
        <translation>Plik %1 jest ucięty: to nie jest cały moduł drukowania.</translation>
    </message>
    <message>
        <source>%1 is not a printing module for this computer.</source>
        <translation>Plik %1 nie jest modułem drukowania dla tego komputera.</translation>
    </message>
</context>
<context>
    <name>ModulePrinter</name>
    <message>
        <source>No printing module was found.</source>
        <translation>Nie znaleziono modułu drukowania.</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2</source>
        <translation>Nie udało się wczytać %1: %2</translation>
    </message>
    <message>
        <source>%1 is a printing module of another version; this Drillmate needs version %2.</source>
        <translation>Plik %1 to moduł drukowania w&#xa0;innej wersji; Drillmate potrzebuje wersji %2.</translation>
    </message>
    <message>
        <source>%1 is a printing module of version %2; this Drillmate needs version %3.</source>
        <translation>Plik %1 to moduł drukowania w&#xa0;wersji %2; Drillmate potrzebuje wersji %3.</translation>
    </message>
    <message>
        <source>%1 has no entry point %2.</source>
        <translation>Plik %1 nie ma punktu wejścia %2.</translation>
    </message>
    <message>
        <source>%1 failed to start: %2</source>
        <translation>Nie udało się uruchomić modułu %1: %2</translation>
    </message>
    <message>
        <source>%1 failed to start.</source>
        <translation>Nie udało się uruchomić modułu %1.</translation>
    </message>
    <message>
        <source>%1 made no printer.</source>
        <translation>Moduł %1 nie przygotował drukarki.</translation>
    </message>
    <message>
        <source>%1 failed while printing: %2</source>
        <translation>Moduł %1 przestał działać podczas drukowania: %2</translation>
    </message>
    <message>
        <source>%1 failed while printing.</source>
        <translation>Moduł %1 przestał działać podczas drukowania.</translation>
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
        <translation>Serwer wydruku %1 nie przyjął hasła. Spróbuj jeszcze raz.</translation>
    </message>
    <message>
        <source>The print server %1 asks for a password to print the report.</source>
        <translation>Serwer wydruku %1&#xa0;prosi o&#xa0;hasło, aby wydrukować kartę wyników.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nazwa &amp;użytkownika:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Hasło:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Karta wyników Drillmate</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>Nie udało się narysować strony.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Nie udało się zapisać %1: %2.</translation>
    </message>
</context>
<context>
    <name>ReportLines</name>
    <message>
        <source>n/a</source>
        <translation>b.d.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Imię: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Data: </translation>
    </message>
    <message>
        <source>Top Number Range: %1 to %2</source>
        <translation>Górna liczba: od %1 do %2</translation>
    </message>
    <message>
        <source>Bottom Number Range: %1 to %2</source>
        <translation>Dolna liczba: od %1 do %2</translation>
    </message>
    <message>
        <source>Number of problems: </source>
        <translation>Liczba działań: </translation>
    </message>
    <message>
        <source>Number of problems correct: </source>
        <translation>Rozwiązane dobrze: </translation>
    </message>
    <message>
        <source>Number of problems wrong: </source>
        <translation>Rozwiązane źle: </translation>
    </message>
    <message>
        <source>Percent correct: </source>
        <translation>Procent dobrych odpowiedzi: </translation>
    </message>
    <message>
        <source>Number of Attempts: %1</source>
        <translation>Liczba rund: %1</translation>
    </message>
    <message>
        <source>Time to complete excercise: </source>
        <translation>Czas rozwiązywania: </translation>
    </message>
    <message>
        <source> You have not completed the exercise. Please complete the exercise before printing.</source>
        <extracomment>The space at the start is the program&apos;s own; keep it.</extracomment>
        <translation> Ćwiczenie nie jest jeszcze skończone. Skończ je, zanim wydrukujesz kartę wyników.</translation>
    </message>
</context>
<context>
    <name>ReportService</name>
    <message>
        <source>The report could not be saved.
%1</source>
        <translation>Nie udało się zapisać karty wyników.
%1</translation>
    </message>
    <message>
        <source>The report was saved as %1 instead.</source>
        <translation>Zamiast tego karta wyników została zapisana jako %1.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print system is not running.</source>
        <translation>Nie udało się wydrukować karty wyników: system drukowania nie działa.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set as the default one.</source>
        <translation>Nie udało się wydrukować karty wyników: nie ustawiono domyślnej drukarki.</translation>
    </message>
    <message>
        <source>The report could not be printed.
%1</source>
        <translation>Nie udało się wydrukować karty wyników.
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: Drillmate&apos;s printing part could not be loaded.
%1</source>
        <translation>Nie udało się wydrukować karty wyników: nie udało się wczytać modułu drukowania Drillmate.
%1</translation>
    </message>
    <message>
        <source>Drillmate report</source>
        <extracomment>The start of the file name proposed for the report&apos;s PDF; the learner&apos;s name and the date follow, as in &quot;Drillmate report ANN 2026-12-16.pdf&quot;. Letters, digits, blanks, - and _ only: any other character is left out of the name.</extracomment>
        <translation>Karta wyników Drillmate</translation>
    </message>
    <message>
        <source>The printer failed in a way it did not name.</source>
        <translation>Drukarka nie zadziałała i&#xa0;nie podała powodu.</translation>
    </message>
    <message>
        <source>Save the report as a PDF instead?</source>
        <translation>Czy zamiast tego zapisać kartę wyników jako PDF?</translation>
    </message>
    <message>
        <source>The report could not be printed: there is no printer.</source>
        <translation>Nie udało się wydrukować karty wyników: nie ma żadnej drukarki.</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save the report as PDF</source>
        <translation>Zapisz kartę wyników jako PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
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
        <translation>Twoje imię:</translation>
    </message>
    <message>
        <source>Choose One</source>
        <translation>Wybierz działanie</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Odejmij</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Pomnóż</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Podziel</translation>
    </message>
    <message>
        <source>Enter number of problems:</source>
        <translation>Liczba działań:</translation>
    </message>
    <message>
        <source>Top Number</source>
        <translation>Górna liczba</translation>
    </message>
    <message>
        <source>Lowest Value</source>
        <translation>Najmniejsza</translation>
    </message>
    <message>
        <source>Highest Value</source>
        <translation>Największa</translation>
    </message>
    <message>
        <source>Bottom Number</source>
        <translation>Dolna liczba</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Zaczynamy</translation>
    </message>
    <message>
        <source>Top Number, Lowest Value</source>
        <translation>Górna liczba, najmniejsza wartość</translation>
    </message>
    <message>
        <source>Top Number, Highest Value</source>
        <translation>Górna liczba, największa wartość</translation>
    </message>
    <message>
        <source>Bottom Number, Lowest Value</source>
        <translation>Dolna liczba, najmniejsza wartość</translation>
    </message>
    <message>
        <source>Bottom Number, Highest Value</source>
        <translation>Dolna liczba, największa wartość</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Kolor</translation>
    </message>
    <message>
        <source>C&amp;hange Color</source>
        <translation>&amp;Zmień kolor</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O&#xa0;programie</translation>
    </message>
    <message>
        <source>Choose Highest Value</source>
        <translation>Wybierz największą wartość</translation>
    </message>
    <message>
        <source>You clicked on the &apos;Cancel&apos; button</source>
        <translation>Kliknięto „Anuluj”.</translation>
    </message>
</context>
<context>
    <name>SpokenDrill</name>
    <message>
        <source>You entered %1 equals %2</source>
        <extracomment>Said, not shown: %1 is the problem in words, such as &quot;7 plus 3&quot;, and %2 what the learner typed. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Twój wynik %1 równa się %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <extracomment>Said, not shown: %1 is the correct answer. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Powinno być %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Said, not shown: the clock as a listener hears it, such as &quot;0 hours 4 minutes 1 second&quot;; %1 is the hours, %2 the minutes and %3 the seconds, each with its word. No punctuation: a screen reader reads it.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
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
        <translation>Drillmate potrzebuje ekranu, aby pokazać swoje okna, ale ani DISPLAY, ani WAYLAND_DISPLAY go nie wskazuje.</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>The print system says: %1</source>
        <translation>System drukowania zgłasza: %1</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>Drukarka %1 jest zatrzymana.</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>Drukarka %1 nie przyjmuje zadań.</translation>
    </message>
    <message>
        <source>The printer %1 refused the report.</source>
        <translation>Drukarka %1 odrzuciła kartę wyników.</translation>
    </message>
    <message>
        <source>The print system did not answer within %1 seconds.</source>
        <translation>System drukowania nie odpowiedział w&#xa0;ciągu %1 s.</translation>
    </message>
    <message>
        <source>The print system broke off the connection before it took the report.</source>
        <translation>System drukowania przerwał połączenie, zanim przyjął kartę wyników.</translation>
    </message>
    <message>
        <source>The print server %1 asked for a password, and none was given.</source>
        <translation>Serwer wydruku %1&#xa0;poprosił o&#xa0;hasło, ale hasło nie zostało podane.</translation>
    </message>
    <message>
        <source>The print server %1 did not accept the password.</source>
        <translation>Serwer wydruku %1 nie przyjął hasła.</translation>
    </message>
    <message>
        <source>The print server %1 is not available to you.</source>
        <translation>Nie masz dostępu do serwera wydruku %1.</translation>
    </message>
    <message>
        <source>The printer %1 is not available to you.</source>
        <translation>Nie masz dostępu do drukarki %1.</translation>
    </message>
    <message>
        <source>The print server %1 did not say which printer to use.</source>
        <translation>Serwer wydruku %1 nie podał, której drukarki użyć.</translation>
    </message>
    <message>
        <source>The print server %1 cannot be reached.</source>
        <translation>Nie można połączyć się z&#xa0;serwerem wydruku %1.</translation>
    </message>
    <message>
        <source>The print server %1 sent an answer too large to read.</source>
        <translation>Serwer wydruku %1 przysłał odpowiedź zbyt dużą, by ją odczytać.</translation>
    </message>
    <message>
        <source>The print server %1 kept answering, but never took the report.</source>
        <translation>Serwer wydruku %1 wciąż odpowiadał, ale nie przyjął karty wyników.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <extracomment>Why a report could not be saved under the name chosen; it follows &quot;… could not be written:&quot;, as the system&apos;s own reasons do.</extracomment>
        <translation>To jest folder, a&#xa0;nie plik</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>To jest potok nazwany, a&#xa0;nie plik</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>To jest gniazdo, a&#xa0;nie plik</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>To jest urządzenie, a&#xa0;nie plik</translation>
    </message>
    <message>
        <source>Its links never lead to a file</source>
        <extracomment>Why a report could not be saved: the name is a link to a link, and so on, in a circle.</extracomment>
        <translation>Dowiązania nie prowadzą do żadnego pliku</translation>
    </message>
</context>
</TS>
