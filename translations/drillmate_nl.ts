<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Drillmate</source>
        <translation>Over Drillmate</translation>
    </message>
    <message>
        <source>Drillmate</source>
        <translation>Drillmate</translation>
    </message>
    <message>
        <source>By the Drillmate developers</source>
        <translation>Door de makers van Drillmate</translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation>Versie 1.0.1</translation>
    </message>
    <message>
        <source>Windows Compatible</source>
        <translation>Werkt op Windows</translation>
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
        <translation>Vul je naam in.</translation>
    </message>
    <message>
        <source>Please Choose Addition, Subtraction, Multiplication, or Division</source>
        <translation>Kies plus, min, keer of delen.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE for the TOP NUMBER.</source>
        <translation>De KLEINSTE WAARDE van het BOVENSTE GETAL mag niet groter zijn dan de GROOTSTE WAARDE.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the BOTTOM NUMBER cannot be higher than your HIGHEST VALUE for the BOTTOM NUMBER.</source>
        <translation>De KLEINSTE WAARDE van het ONDERSTE GETAL mag niet groter zijn dan de GROOTSTE WAARDE.</translation>
    </message>
    <message>
        <source>Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not be higher than the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Kijk de KLEINSTE WAARDE van het ONDERSTE GETAL na: die mag niet groter zijn dan de GROOTSTE WAARDE van het BOVENSTE GETAL.</translation>
    </message>
    <message>
        <source>Highest Value must be 10 or higher</source>
        <translation>De grootste waarde moet 10 of meer zijn.</translation>
    </message>
    <message>
        <source>Please Enter the Number of Problems</source>
        <translation>Vul in hoeveel sommen je wilt maken.</translation>
    </message>
    <message>
        <source>The number of problems must be a number.</source>
        <translation>Het aantal sommen moet een getal zijn.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the TOP NUMBER.</source>
        <translation>Vul de KLEINSTE WAARDE van het BOVENSTE GETAL in.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>De KLEINSTE WAARDE van het BOVENSTE GETAL moet een getal zijn.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Vul de GROOTSTE WAARDE van het BOVENSTE GETAL in.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>De GROOTSTE WAARDE van het BOVENSTE GETAL moet een getal zijn.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Vul de KLEINSTE WAARDE van het ONDERSTE GETAL in.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>De KLEINSTE WAARDE van het ONDERSTE GETAL moet een getal zijn.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Vul de GROOTSTE WAARDE van het ONDERSTE GETAL in.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>De GROOTSTE WAARDE van het ONDERSTE GETAL moet een getal zijn.</translation>
    </message>
    <message>
        <source>Would you like negative numbers to be produced?</source>
        <translation>Wil je ook negatieve getallen?</translation>
    </message>
    <message>
        <source>The number of problems must be between %1 and %2.</source>
        <translation>Het aantal sommen moet tussen %1 en %2 liggen.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>De KLEINSTE WAARDE van het BOVENSTE GETAL moet tussen %1 en %2 liggen.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>De GROOTSTE WAARDE van het BOVENSTE GETAL moet tussen %1 en %2 liggen.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>De KLEINSTE WAARDE van het ONDERSTE GETAL moet tussen %1 en %2 liggen.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>De GROOTSTE WAARDE van het ONDERSTE GETAL moet tussen %1 en %2 liggen.</translation>
    </message>
</context>
<context>
    <name>DrillDesign</name>
    <message>
        <source>Addition</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The addition sign as a screen reader says it: &quot;7 plus 3&quot;.</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>&amp;Results Report</source>
        <translation>&amp;Resultatenoverzicht</translation>
    </message>
    <message>
        <source>Subject: Addition</source>
        <translation>Soort sommen: plussommen</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The subtraction sign as a screen reader says it: &quot;7 minus 3&quot;.</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Overzicht</translation>
    </message>
    <message>
        <source>Subject: Subtraction</source>
        <translation>Soort sommen: minsommen</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translatorcomment>The drill window&apos;s caption is the option button that opens it, word for word; Vermenigvuldigen does not fit the option button.</translatorcomment>
        <translation>Keer</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication sign as a screen reader says it: &quot;7 times 3&quot;.</extracomment>
        <translation>keer</translation>
    </message>
    <message>
        <source>Subject: Multiplication</source>
        <translation>Soort sommen: keersommen</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division sign as a screen reader says it: &quot;12 divided by 3&quot;.</extracomment>
        <translation>gedeeld door</translation>
    </message>
    <message>
        <source>Subject: Division</source>
        <translation>Soort sommen: deelsommen</translation>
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
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 min %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 keer %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 gedeeld door %2</translation>
    </message>
</context>
<context>
    <name>DrillExercise</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Vul een getal in.</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Goed zo!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Helaas, fout</translation>
    </message>
    <message>
        <source>You entered %1 = %2</source>
        <extracomment>%1 is the problem, such as &quot;7 + 5&quot;, and %2 what the learner typed.</extracomment>
        <translation>Je typte %1 = %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>Het goede antwoord is %1</translation>
    </message>
    <message>
        <source>Congratulations %1</source>
        <translation>Gefeliciteerd, %1!</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 right out of %n problems</source>
        <extracomment>%1 is the number of right answers and %n the number of problems.</extracomment>
        <translation>
            <numerusform>Je hebt %1 van de %n som goed</numerusform>
            <numerusform>Je hebt %1 van de %n sommen goed</numerusform>
        </translation>
    </message>
    <message>
        <source>%1hrs:%2min:%3sec</source>
        <extracomment>The clock: hours, minutes and seconds. Its box is narrow; keep it as short.</extracomment>
        <translation>%1&#xa0;u %2&#xa0;min %3&#xa0;s</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Answer:</source>
        <translation>Antwoord:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translation>Gemaakt</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Nog te doen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>Bovenste getal</translation>
    </message>
    <message>
        <source>Bottom number</source>
        <translation>Onderste getal</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwoord</translation>
    </message>
    <message>
        <source>Smiling face: right</source>
        <translation>Blij gezicht: goed</translation>
    </message>
    <message>
        <source>Sad face: wrong</source>
        <translation>Verdrietig gezicht: fout</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Gefeliciteerd</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>Antwoord nakijken</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Af&amp;drukken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>No problem can be made from these ranges. Press Menu to choose others.</source>
        <translation>Met deze getallen kan geen som gemaakt worden. Klik op ‘Menu’ en kies andere.</translation>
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
        <translation>&amp;Nee</translation>
    </message>
</context>
<context>
    <name>ModuleFile</name>
    <message>
        <source>%1 was changed after Drillmate started; Drillmate must be started again to print.</source>
        <translation>%1 is veranderd nadat Drillmate gestart is; start Drillmate opnieuw om te printen.</translation>
    </message>
    <message>
        <source>%1 is cut short: it is not a whole printing module.</source>
        <translation>%1 is afgekapt: het is geen volledige printmodule.</translation>
    </message>
    <message>
        <source>%1 is not a printing module for this computer.</source>
        <translation>%1 is geen printmodule voor deze computer.</translation>
    </message>
</context>
<context>
    <name>ModulePrinter</name>
    <message>
        <source>No printing module was found.</source>
        <translation>Er is geen printmodule gevonden.</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2</source>
        <translation>%1 kon niet geladen worden: %2</translation>
    </message>
    <message>
        <source>%1 is a printing module of another version; this Drillmate needs version %2.</source>
        <translation>%1 is een printmodule van een andere versie; Drillmate heeft versie %2 nodig.</translation>
    </message>
    <message>
        <source>%1 is a printing module of version %2; this Drillmate needs version %3.</source>
        <translation>%1 is een printmodule van versie %2; Drillmate heeft versie %3 nodig.</translation>
    </message>
    <message>
        <source>%1 has no entry point %2.</source>
        <translation>%1 heeft geen ingangspunt %2.</translation>
    </message>
    <message>
        <source>%1 failed to start: %2</source>
        <translation>%1 kon niet starten: %2</translation>
    </message>
    <message>
        <source>%1 failed to start.</source>
        <translation>%1 kon niet starten.</translation>
    </message>
    <message>
        <source>%1 made no printer.</source>
        <translation>%1 heeft geen printer klaargezet.</translation>
    </message>
    <message>
        <source>%1 failed while printing: %2</source>
        <translation>%1 is tijdens het printen mislukt: %2</translation>
    </message>
    <message>
        <source>%1 failed while printing.</source>
        <translation>%1 is tijdens het printen mislukt.</translation>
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
        <translation>De printserver %1 heeft het wachtwoord niet geaccepteerd. Probeer het nog een keer.</translation>
    </message>
    <message>
        <source>The print server %1 asks for a password to print the report.</source>
        <translation>De printserver %1 vraagt om een wachtwoord om het overzicht af te drukken.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Gebruikersnaam:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Wachtwoord:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Drillmate-resultatenoverzicht</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>De pagina kon niet getekend worden.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 kon niet opgeslagen worden: %2.</translation>
    </message>
</context>
<context>
    <name>ReportLines</name>
    <message>
        <source>n/a</source>
        <translation>n.v.t.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Naam: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Datum: </translation>
    </message>
    <message>
        <source>Top Number Range: %1 to %2</source>
        <translation>Bovenste getal: van %1 tot en met %2</translation>
    </message>
    <message>
        <source>Bottom Number Range: %1 to %2</source>
        <translation>Onderste getal: van %1 tot en met %2</translation>
    </message>
    <message>
        <source>Number of problems: </source>
        <translation>Aantal sommen: </translation>
    </message>
    <message>
        <source>Number of problems correct: </source>
        <translation>Sommen goed: </translation>
    </message>
    <message>
        <source>Number of problems wrong: </source>
        <translation>Sommen fout: </translation>
    </message>
    <message>
        <source>Percent correct: </source>
        <translation>Percentage goed: </translation>
    </message>
    <message>
        <source>Number of Attempts: %1</source>
        <translation>Aantal rondes: %1</translation>
    </message>
    <message>
        <source>Time to complete excercise: </source>
        <translation>Gebruikte tijd: </translation>
    </message>
    <message>
        <source> You have not completed the exercise. Please complete the exercise before printing.</source>
        <extracomment>The space at the start is the program&apos;s own; keep it.</extracomment>
        <translation> Je bent nog niet klaar met de oefening. Maak eerst alle sommen af, dan kun je het overzicht afdrukken.</translation>
    </message>
</context>
<context>
    <name>ReportService</name>
    <message>
        <source>The report could not be saved.
%1</source>
        <translation>Het overzicht kon niet opgeslagen worden.
%1</translation>
    </message>
    <message>
        <source>The report was saved as %1 instead.</source>
        <translation>Het overzicht is in plaats daarvan opgeslagen als %1.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print system is not running.</source>
        <translation>Het overzicht kon niet afgedrukt worden: het printsysteem werkt niet.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set as the default one.</source>
        <translation>Het overzicht kon niet afgedrukt worden: er is geen standaardprinter ingesteld.</translation>
    </message>
    <message>
        <source>The report could not be printed.
%1</source>
        <translation>Het overzicht kon niet afgedrukt worden.
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: Drillmate&apos;s printing part could not be loaded.
%1</source>
        <translation>Het overzicht kon niet afgedrukt worden: de printmodule van Drillmate kon niet geladen worden.
%1</translation>
    </message>
    <message>
        <source>Drillmate report</source>
        <extracomment>The start of the file name proposed for the report&apos;s PDF; the learner&apos;s name and the date follow, as in &quot;Drillmate report ANN 2026-12-16.pdf&quot;. Letters, digits, blanks, - and _ only: any other character is left out of the name.</extracomment>
        <translation>Drillmate-resultatenoverzicht</translation>
    </message>
    <message>
        <source>The printer failed in a way it did not name.</source>
        <translation>De printer gaf een fout, maar zei niet welke.</translation>
    </message>
    <message>
        <source>Save the report as a PDF instead?</source>
        <translation>Wil je het overzicht in plaats daarvan als pdf opslaan?</translation>
    </message>
    <message>
        <source>The report could not be printed: there is no printer.</source>
        <translation>Het overzicht kon niet afgedrukt worden: er is geen printer.</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save the report as PDF</source>
        <translation>Overzicht opslaan als pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pdf-bestanden (*.pdf)</translation>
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
        <translation>Je naam:</translation>
    </message>
    <message>
        <source>Choose One</source>
        <translation>Kies een soort sommen</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translatorcomment>The drill window&apos;s caption is the option button that opens it, word for word; Vermenigvuldigen does not fit the option button.</translatorcomment>
        <translation>Keer</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Enter number of problems:</source>
        <translation>Aantal sommen:</translation>
    </message>
    <message>
        <source>Top Number</source>
        <translation>Bovenste getal</translation>
    </message>
    <message>
        <source>Lowest Value</source>
        <translation>Kleinste</translation>
    </message>
    <message>
        <source>Highest Value</source>
        <translation>Grootste</translation>
    </message>
    <message>
        <source>Bottom Number</source>
        <translation>Onderste getal</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Beginnen</translation>
    </message>
    <message>
        <source>Top Number, Lowest Value</source>
        <translation>Bovenste getal, kleinste waarde</translation>
    </message>
    <message>
        <source>Top Number, Highest Value</source>
        <translation>Bovenste getal, grootste waarde</translation>
    </message>
    <message>
        <source>Bottom Number, Lowest Value</source>
        <translation>Onderste getal, kleinste waarde</translation>
    </message>
    <message>
        <source>Bottom Number, Highest Value</source>
        <translation>Onderste getal, grootste waarde</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Kleur</translation>
    </message>
    <message>
        <source>C&amp;hange Color</source>
        <translation>Kleur &amp;veranderen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Choose Highest Value</source>
        <translation>Kies de grootste waarde</translation>
    </message>
    <message>
        <source>You clicked on the &apos;Cancel&apos; button</source>
        <translation>Je hebt op ‘Annuleren’ geklikt.</translation>
    </message>
</context>
<context>
    <name>SpokenDrill</name>
    <message>
        <source>You entered %1 equals %2</source>
        <extracomment>Said, not shown: %1 is the problem in words, such as &quot;7 plus 3&quot;, and %2 what the learner typed. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Je typte %1 is %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <extracomment>Said, not shown: %1 is the correct answer. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Het goede antwoord is %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Said, not shown: the clock as a listener hears it, such as &quot;0 hours 4 minutes 1 second&quot;; %1 is the hours, %2 the minutes and %3 the seconds, each with its word. No punctuation: a screen reader reads it.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Drillmate needs a display to show its windows on, and neither DISPLAY nor WAYLAND_DISPLAY names one.</source>
        <extracomment>Said on the terminal when the program is started outside a desktop. DISPLAY and WAYLAND_DISPLAY are the names of the variables, kept as they are.</extracomment>
        <translation>Drillmate heeft een beeldscherm nodig om zijn vensters te tonen, maar DISPLAY noch WAYLAND_DISPLAY noemt er een.</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>The print system says: %1</source>
        <translation>Het printsysteem meldt: %1</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>De printer %1 is gestopt.</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>De printer %1 neemt geen opdrachten aan.</translation>
    </message>
    <message>
        <source>The printer %1 refused the report.</source>
        <translation>De printer %1 heeft het overzicht geweigerd.</translation>
    </message>
    <message>
        <source>The print system did not answer within %1 seconds.</source>
        <translation>Het printsysteem heeft binnen %1 seconden niet geantwoord.</translation>
    </message>
    <message>
        <source>The print system broke off the connection before it took the report.</source>
        <translation>Het printsysteem heeft de verbinding verbroken voordat het overzicht was aangenomen.</translation>
    </message>
    <message>
        <source>The print server %1 asked for a password, and none was given.</source>
        <translation>De printserver %1 heeft om een wachtwoord gevraagd, maar er is geen wachtwoord ingevuld.</translation>
    </message>
    <message>
        <source>The print server %1 did not accept the password.</source>
        <translation>De printserver %1 heeft het wachtwoord niet geaccepteerd.</translation>
    </message>
    <message>
        <source>The print server %1 is not available to you.</source>
        <translation>Je mag de printserver %1 niet gebruiken.</translation>
    </message>
    <message>
        <source>The printer %1 is not available to you.</source>
        <translation>Je mag de printer %1 niet gebruiken.</translation>
    </message>
    <message>
        <source>The print server %1 did not say which printer to use.</source>
        <translation>De printserver %1 heeft niet gezegd welke printer gebruikt moet worden.</translation>
    </message>
    <message>
        <source>The print server %1 cannot be reached.</source>
        <translation>De printserver %1 is niet bereikbaar.</translation>
    </message>
    <message>
        <source>The print server %1 sent an answer too large to read.</source>
        <translation>De printserver %1 heeft een antwoord gestuurd dat te groot is om te lezen.</translation>
    </message>
    <message>
        <source>The print server %1 kept answering, but never took the report.</source>
        <translation>De printserver %1 bleef antwoorden, maar heeft het overzicht nooit aangenomen.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <extracomment>Why a report could not be saved under the name chosen; it follows &quot;… could not be written:&quot;, as the system&apos;s own reasons do.</extracomment>
        <translation>Het is een map, geen bestand</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>Het is een benoemde pipe, geen bestand</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>Het is een socket, geen bestand</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>Het is een apparaat, geen bestand</translation>
    </message>
    <message>
        <source>Its links never lead to a file</source>
        <extracomment>Why a report could not be saved: the name is a link to a link, and so on, in a circle.</extracomment>
        <translation>De koppelingen leiden nooit naar een bestand</translation>
    </message>
</context>
</TS>
