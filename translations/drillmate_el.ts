<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Drillmate</source>
        <translation>Σχετικά με το Drillmate</translation>
    </message>
    <message>
        <source>Drillmate</source>
        <translation>Drillmate</translation>
    </message>
    <message>
        <source>By the Drillmate developers</source>
        <translation>Από την ομάδα του Drillmate</translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation>Έκδοση 1.0.1</translation>
    </message>
    <message>
        <source>Windows Compatible</source>
        <translation>Συμβατό με Windows</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
</context>
<context>
    <name>BeginCheck</name>
    <message>
        <source>Please Enter Name</source>
        <translation>Γράψε το όνομά σου.</translation>
    </message>
    <message>
        <source>Please Choose Addition, Subtraction, Multiplication, or Division</source>
        <translation>Διάλεξε μια πράξη: «Συν», «Μείον», «Επί» ή «Διά».</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE for the TOP NUMBER.</source>
        <translatorcomment>Words in capitals are written without accents, as Greek capitals are.</translatorcomment>
        <translation>Η ΕΛΑΧΙΣΤΗ ΤΙΜΗ του ΠΑΝΩ ΑΡΙΘΜΟΥ δεν μπορεί να είναι μεγαλύτερη από τη ΜΕΓΙΣΤΗ ΤΙΜΗ του.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the BOTTOM NUMBER cannot be higher than your HIGHEST VALUE for the BOTTOM NUMBER.</source>
        <translation>Η ΕΛΑΧΙΣΤΗ ΤΙΜΗ του ΚΑΤΩ ΑΡΙΘΜΟΥ δεν μπορεί να είναι μεγαλύτερη από τη ΜΕΓΙΣΤΗ ΤΙΜΗ του.</translation>
    </message>
    <message>
        <source>Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not be higher than the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Έλεγξε την ΕΛΑΧΙΣΤΗ ΤΙΜΗ του ΚΑΤΩ ΑΡΙΘΜΟΥ: δεν μπορεί να είναι μεγαλύτερη από τη ΜΕΓΙΣΤΗ ΤΙΜΗ του ΠΑΝΩ ΑΡΙΘΜΟΥ.</translation>
    </message>
    <message>
        <source>Highest Value must be 10 or higher</source>
        <translation>Η μέγιστη τιμή πρέπει να είναι 10 ή περισσότερο.</translation>
    </message>
    <message>
        <source>Please Enter the Number of Problems</source>
        <translation>Γράψε πόσες ασκήσεις θέλεις.</translation>
    </message>
    <message>
        <source>The number of problems must be a number.</source>
        <translation>Το πλήθος των ασκήσεων πρέπει να είναι αριθμός.</translation>
    </message>
    <message>
        <source>The number of problems must be between %1 and %2.</source>
        <translation>Το πλήθος των ασκήσεων πρέπει να είναι από %1 έως %2.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the TOP NUMBER.</source>
        <translation>Γράψε την ΕΛΑΧΙΣΤΗ ΤΙΜΗ του ΠΑΝΩ ΑΡΙΘΜΟΥ.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>Η ΕΛΑΧΙΣΤΗ ΤΙΜΗ του ΠΑΝΩ ΑΡΙΘΜΟΥ πρέπει να είναι αριθμός.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>Η ΕΛΑΧΙΣΤΗ ΤΙΜΗ του ΠΑΝΩ ΑΡΙΘΜΟΥ πρέπει να είναι από %1 έως %2.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Γράψε τη ΜΕΓΙΣΤΗ ΤΙΜΗ του ΠΑΝΩ ΑΡΙΘΜΟΥ.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>Η ΜΕΓΙΣΤΗ ΤΙΜΗ του ΠΑΝΩ ΑΡΙΘΜΟΥ πρέπει να είναι αριθμός.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>Η ΜΕΓΙΣΤΗ ΤΙΜΗ του ΠΑΝΩ ΑΡΙΘΜΟΥ πρέπει να είναι από %1 έως %2.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Γράψε την ΕΛΑΧΙΣΤΗ ΤΙΜΗ του ΚΑΤΩ ΑΡΙΘΜΟΥ.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>Η ΕΛΑΧΙΣΤΗ ΤΙΜΗ του ΚΑΤΩ ΑΡΙΘΜΟΥ πρέπει να είναι αριθμός.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>Η ΕΛΑΧΙΣΤΗ ΤΙΜΗ του ΚΑΤΩ ΑΡΙΘΜΟΥ πρέπει να είναι από %1 έως %2.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Γράψε τη ΜΕΓΙΣΤΗ ΤΙΜΗ του ΚΑΤΩ ΑΡΙΘΜΟΥ.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>Η ΜΕΓΙΣΤΗ ΤΙΜΗ του ΚΑΤΩ ΑΡΙΘΜΟΥ πρέπει να είναι αριθμός.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>Η ΜΕΓΙΣΤΗ ΤΙΜΗ του ΚΑΤΩ ΑΡΙΘΜΟΥ πρέπει να είναι από %1 έως %2.</translation>
    </message>
    <message>
        <source>Would you like negative numbers to be produced?</source>
        <translatorcomment>The Greek question mark is the semicolon.</translatorcomment>
        <translation>Θέλεις να υπάρχουν και αρνητικοί αριθμοί;</translation>
    </message>
</context>
<context>
    <name>DrillDesign</name>
    <message>
        <source>Addition</source>
        <translatorcomment>The drill window&apos;s caption is the option button that opens it, word for word; Πρόσθεση does not fit the option button, so the four are named by their signs as a child reads them.</translatorcomment>
        <translation>Συν</translation>
    </message>
    <message>
        <source>+</source>
        <extracomment>The addition sign left of the bottom number, as your pupils write it.</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The addition sign as a screen reader says it: &quot;7 plus 3&quot;.</extracomment>
        <translation>συν</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 συν %2</translation>
    </message>
    <message>
        <source> + </source>
        <extracomment>The addition sign in &quot;You entered 7 + 3 = 11&quot;; keep a space on either side.</extracomment>
        <translation> + </translation>
    </message>
    <message>
        <source>&amp;Results Report</source>
        <translation>&amp;Αποτελέσματα</translation>
    </message>
    <message>
        <source>Subject: Addition</source>
        <translation>Πράξη: Πρόσθεση</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Μείον</translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>The subtraction sign left of the bottom number, as your pupils write it; school books print the minus sign − (U+2212), longer than the keyboard&apos;s hyphen.</extracomment>
        <translation>−</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The subtraction sign as a screen reader says it: &quot;7 minus 3&quot;.</extracomment>
        <translation>μείον</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 μείον %2</translation>
    </message>
    <message>
        <source> - </source>
        <extracomment>The subtraction sign in &quot;You entered 7 - 3 = 5&quot;, the minus sign − as in the window; keep a space on either side.</extracomment>
        <translation> − </translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Αναφορά</translation>
    </message>
    <message>
        <source>Subject: Subtraction</source>
        <translation>Πράξη: Αφαίρεση</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Επί</translation>
    </message>
    <message>
        <source>x</source>
        <extracomment>The multiplication sign left of the bottom number, as your pupils write it, such as × or a dot; the middle dot · shows as a speck at this size, the bullet • as a dot.</extracomment>
        <translatorcomment>Greek primary-school books write 4 × 6 and 12 : 3.</translatorcomment>
        <translation>×</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication sign as a screen reader says it: &quot;7 times 3&quot;.</extracomment>
        <translation>επί</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 επί %2</translation>
    </message>
    <message>
        <source> X </source>
        <extracomment>The multiplication sign in &quot;You entered 7 X 3 = 20&quot;, the same as in the window, such as × or •; keep a space on either side.</extracomment>
        <translation> × </translation>
    </message>
    <message>
        <source>Subject: Multiplication</source>
        <translation>Πράξη: Πολλαπλασιασμός</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Διά</translation>
    </message>
    <message>
        <source>÷</source>
        <extracomment>The division sign left of the bottom number, as your pupils write it. Keep ÷ to have it drawn as a dot above a dash above a dot, or write another, such as :.</extracomment>
        <translation>:</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division sign as a screen reader says it: &quot;12 divided by 3&quot;.</extracomment>
        <translation>διά</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 διά %2</translation>
    </message>
    <message>
        <source> / </source>
        <extracomment>The division sign in &quot;You entered 12 / 3 = 5&quot;, as your pupils write it, such as : or ÷; keep a space on either side.</extracomment>
        <translation> : </translation>
    </message>
    <message>
        <source>Subject: Division</source>
        <translation>Πράξη: Διαίρεση</translation>
    </message>
</context>
<context>
    <name>DrillExercise</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Γράψε έναν αριθμό.</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Σωστά!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Λάθος</translation>
    </message>
    <message>
        <source>You entered %1 = %2</source>
        <extracomment>%1 is the problem, such as &quot;7 + 5&quot;, and %2 what the learner typed.</extracomment>
        <translation>Έγραψες: %1 = %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>Η σωστή απάντηση είναι %1</translation>
    </message>
    <message>
        <source>Congratulations %1</source>
        <translation>Συγχαρητήρια, %1!</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 right out of %n problems</source>
        <extracomment>%1 is the number of right answers and %n the number of problems.</extracomment>
        <translation>
            <numerusform>Βρήκες σωστά %1 από %n άσκηση</numerusform>
            <numerusform>Βρήκες σωστά %1 από %n ασκήσεις</numerusform>
        </translation>
    </message>
    <message>
        <source>%1hrs:%2min:%3sec</source>
        <extracomment>The clock: hours, minutes and seconds. Its box is narrow; keep it as short.</extracomment>
        <translatorcomment>ώ, λ and δ: ώρες, λεπτά, δευτερόλεπτα, as a timer shows them; the box is narrow.</translatorcomment>
        <translation>%1&#xa0;ώ %2&#xa0;λ %3&#xa0;δ</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Answer:</source>
        <translation>Απάντηση:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Σωστά</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Λάθος</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translatorcomment>Every problem answered so far, right or wrong; Λύθηκαν would read as solved correctly.</translatorcomment>
        <translation>Έγιναν</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Απομένουν</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Χρόνος</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Παίξε ξανά</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Μενού</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>Πάνω αριθμός</translation>
    </message>
    <message>
        <source>Bottom number</source>
        <translation>Κάτω αριθμός</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Συγχαρητήρια</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Απάντηση</translation>
    </message>
    <message>
        <source>Smiling face: right</source>
        <translation>Χαρούμενη φατσούλα: σωστά</translation>
    </message>
    <message>
        <source>Sad face: wrong</source>
        <translation>Λυπημένη φατσούλα: λάθος</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>Έλεγξε την απάντηση</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A label&apos;s name for a screen reader: %1 is what the label is, such as &quot;Right&quot;, and %2 what it shows, such as &quot;3&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Εκτύπωση</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Σχετικά</translation>
    </message>
    <message>
        <source>No problem can be made from these ranges. Press Menu to choose others.</source>
        <translation>Με αυτά τα όρια δεν γίνεται καμία άσκηση. Πάτησε «Μενού» και διάλεξε άλλα.</translation>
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
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Όχι</translation>
    </message>
</context>
<context>
    <name>ModuleFile</name>
    <message>
        <source>%1 was changed after Drillmate started; Drillmate must be started again to print.</source>
        <translation>Το %1 άλλαξε αφού ξεκίνησε το Drillmate. Για να εκτυπώσεις, ξεκίνησε ξανά το Drillmate.</translation>
    </message>
    <message>
        <source>%1 is cut short: it is not a whole printing module.</source>
        <translation>Το %1 είναι κομμένο: δεν είναι ολόκληρη μονάδα εκτύπωσης.</translation>
    </message>
    <message>
        <source>%1 is not a printing module for this computer.</source>
        <translation>Το %1 δεν είναι μονάδα εκτύπωσης για αυτόν τον υπολογιστή.</translation>
    </message>
</context>
<context>
    <name>ModulePrinter</name>
    <message>
        <source>No printing module was found.</source>
        <translation>Δεν βρέθηκε μονάδα εκτύπωσης.</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2</source>
        <translation>Το %1 δεν φορτώθηκε: %2</translation>
    </message>
    <message>
        <source>%1 is a printing module of another version; this Drillmate needs version %2.</source>
        <translation>Το %1 είναι μονάδα εκτύπωσης άλλης έκδοσης. Αυτό το Drillmate χρειάζεται την έκδοση %2.</translation>
    </message>
    <message>
        <source>%1 is a printing module of version %2; this Drillmate needs version %3.</source>
        <translation>Το %1 είναι μονάδα εκτύπωσης της έκδοσης %2. Αυτό το Drillmate χρειάζεται την έκδοση %3.</translation>
    </message>
    <message>
        <source>%1 has no entry point %2.</source>
        <translation>Το %1 δεν έχει σημείο εισόδου %2.</translation>
    </message>
    <message>
        <source>%1 failed to start: %2</source>
        <translation>Το %1 δεν ξεκίνησε: %2</translation>
    </message>
    <message>
        <source>%1 failed to start.</source>
        <translation>Το %1 δεν ξεκίνησε.</translation>
    </message>
    <message>
        <source>%1 made no printer.</source>
        <translation>Το %1 δεν έδωσε εκτυπωτή.</translation>
    </message>
    <message>
        <source>%1 failed while printing: %2</source>
        <translation>Κάτι πήγε στραβά στο %1 κατά την εκτύπωση: %2</translation>
    </message>
    <message>
        <source>%1 failed while printing.</source>
        <translation>Κάτι πήγε στραβά στο %1 κατά την εκτύπωση.</translation>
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
        <translation>Ο διακομιστής εκτύπωσης %1 δεν δέχτηκε τον κωδικό. Δοκίμασε ξανά.</translation>
    </message>
    <message>
        <source>The print server %1 asks for a password to print the report.</source>
        <translation>Ο διακομιστής εκτύπωσης %1 ζητά κωδικό για να εκτυπώσει την αναφορά.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Κωδικός:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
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
        <translation>Αναφορά αποτελεσμάτων Drillmate</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>Δεν ήταν δυνατό να σχεδιαστεί η σελίδα.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Δεν ήταν δυνατό να γραφτεί το %1: %2.</translation>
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
        <translation>Όνομα: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Ημερομηνία: </translation>
    </message>
    <message>
        <source>Top Number Range: %1 to %2</source>
        <translation>Πάνω αριθμός: από %1 έως %2</translation>
    </message>
    <message>
        <source>Bottom Number Range: %1 to %2</source>
        <translation>Κάτω αριθμός: από %1 έως %2</translation>
    </message>
    <message>
        <source>Number of problems: </source>
        <translation>Πλήθος ασκήσεων: </translation>
    </message>
    <message>
        <source>Number of problems correct: </source>
        <translation>Σωστές ασκήσεις: </translation>
    </message>
    <message>
        <source>Number of problems wrong: </source>
        <translation>Λάθος ασκήσεις: </translation>
    </message>
    <message>
        <source>Percent correct: </source>
        <translation>Ποσοστό σωστών: </translation>
    </message>
    <message>
        <source>Number of Attempts: %1</source>
        <translation>Γύροι: %1</translation>
    </message>
    <message>
        <source>Time to complete excercise: </source>
        <translation>Χρόνος για την άσκηση: </translation>
    </message>
    <message>
        <source> You have not completed the exercise. Please complete the exercise before printing.</source>
        <extracomment>The space at the start is the program&apos;s own; keep it.</extracomment>
        <translation> Δεν τελείωσες ακόμα την άσκηση. Τελείωσέ την πριν την εκτυπώσεις.</translation>
    </message>
</context>
<context>
    <name>ReportService</name>
    <message>
        <source>The printer failed in a way it did not name.</source>
        <translation>Ο εκτυπωτής παρουσίασε σφάλμα χωρίς να πει ποιο.</translation>
    </message>
    <message>
        <source>Save the report as a PDF instead?</source>
        <translation>Θέλεις να αποθηκεύσεις την αναφορά ως PDF;</translation>
    </message>
    <message>
        <source>The report could not be saved.
%1</source>
        <translation>Δεν ήταν δυνατό να αποθηκευτεί η αναφορά.
%1</translation>
    </message>
    <message>
        <source>The report was saved as %1 instead.</source>
        <translation>Αντί γι’ αυτό, η αναφορά αποθηκεύτηκε ως %1.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print system is not running.</source>
        <translation>Δεν ήταν δυνατό να εκτυπωθεί η αναφορά: το σύστημα εκτύπωσης δεν λειτουργεί.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set as the default one.</source>
        <translation>Δεν ήταν δυνατό να εκτυπωθεί η αναφορά: δεν έχει οριστεί προεπιλεγμένος εκτυπωτής.</translation>
    </message>
    <message>
        <source>The report could not be printed.
%1</source>
        <translation>Δεν ήταν δυνατό να εκτυπωθεί η αναφορά.
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: Drillmate&apos;s printing part could not be loaded.
%1</source>
        <translation>Δεν ήταν δυνατό να εκτυπωθεί η αναφορά: δεν φορτώθηκε το τμήμα εκτύπωσης του Drillmate.
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: there is no printer.</source>
        <translation>Δεν ήταν δυνατό να εκτυπωθεί η αναφορά: δεν υπάρχει εκτυπωτής.</translation>
    </message>
    <message>
        <source>Drillmate report</source>
        <extracomment>The start of the file name proposed for the report&apos;s PDF; the learner&apos;s name and the date follow, as in &quot;Drillmate report ANN 2026-12-16.pdf&quot;. Letters, digits, blanks, - and _ only: any other character is left out of the name.</extracomment>
        <translation>Αναφορά Drillmate</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save the report as PDF</source>
        <translation>Αποθήκευση της αναφοράς ως PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Αρχεία PDF (*.pdf)</translation>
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
        <translation>Το όνομά σου:</translation>
    </message>
    <message>
        <source>Choose One</source>
        <translation>Διάλεξε πράξη</translation>
    </message>
    <message>
        <source>Addition</source>
        <translatorcomment>The drill window&apos;s caption is the option button that opens it, word for word; Πρόσθεση does not fit the option button, so the four are named by their signs as a child reads them.</translatorcomment>
        <translation>Συν</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Μείον</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Επί</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Διά</translation>
    </message>
    <message>
        <source>Enter number of problems:</source>
        <translation>Πόσες ασκήσεις:</translation>
    </message>
    <message>
        <source>Top Number</source>
        <translation>Πάνω αριθμός</translation>
    </message>
    <message>
        <source>Lowest Value</source>
        <translation>Ελάχιστη τιμή</translation>
    </message>
    <message>
        <source>Highest Value</source>
        <translation>Μέγιστη τιμή</translation>
    </message>
    <message>
        <source>Bottom Number</source>
        <translation>Κάτω αριθμός</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Ξεκίνα</translation>
    </message>
    <message>
        <source>Top Number, Lowest Value</source>
        <translation>Πάνω αριθμός, ελάχιστη τιμή</translation>
    </message>
    <message>
        <source>Top Number, Highest Value</source>
        <translation>Πάνω αριθμός, μέγιστη τιμή</translation>
    </message>
    <message>
        <source>Bottom Number, Lowest Value</source>
        <translation>Κάτω αριθμός, ελάχιστη τιμή</translation>
    </message>
    <message>
        <source>Bottom Number, Highest Value</source>
        <translation>Κάτω αριθμός, μέγιστη τιμή</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Χρώμα</translation>
    </message>
    <message>
        <source>C&amp;hange Color</source>
        <translation>&amp;Αλλαγή χρώματος</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Σχετικά</translation>
    </message>
    <message>
        <source>Choose Highest Value</source>
        <translation>Διάλεξε τη μέγιστη τιμή</translation>
    </message>
    <message>
        <source>You clicked on the &apos;Cancel&apos; button</source>
        <translation>Πάτησες το κουμπί «Ακύρωση».</translation>
    </message>
</context>
<context>
    <name>SpokenDrill</name>
    <message>
        <source>You entered %1 equals %2</source>
        <extracomment>Said, not shown: %1 is the problem in words, such as &quot;7 plus 3&quot;, and %2 what the learner typed. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Έγραψες %1 ίσον %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <extracomment>Said, not shown: %1 is the correct answer. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Η σωστή απάντηση είναι %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Said, not shown: the clock as a listener hears it, such as &quot;0 hours 4 minutes 1 second&quot;; %1 is the hours, %2 the minutes and %3 the seconds, each with its word. No punctuation: a screen reader reads it.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n ώρα</numerusform>
            <numerusform>%n ώρες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ώρα</numerusform>
            <numerusform>%n ώρες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n λεπτό</numerusform>
            <numerusform>%n λεπτά</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n λεπτό</numerusform>
            <numerusform>%n λεπτά</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n δευτερόλεπτο</numerusform>
            <numerusform>%n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n δευτερόλεπτο</numerusform>
            <numerusform>%n δευτερόλεπτα</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Drillmate needs a display to show its windows on, and neither DISPLAY nor WAYLAND_DISPLAY names one.</source>
        <extracomment>Said on the terminal when the program is started outside a desktop. DISPLAY and WAYLAND_DISPLAY are the names of the variables, kept as they are.</extracomment>
        <translation>Το Drillmate χρειάζεται μια οθόνη για να δείξει τα παράθυρά του, αλλά ούτε το DISPLAY ούτε το WAYLAND_DISPLAY ορίζει κάποια.</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>The print system says: %1</source>
        <translation>Το σύστημα εκτύπωσης λέει: %1</translation>
    </message>
    <message>
        <source>The print system did not answer within %1 seconds.</source>
        <translation>Το σύστημα εκτύπωσης δεν απάντησε μέσα σε %1 δευτερόλεπτα.</translation>
    </message>
    <message>
        <source>The print system broke off the connection before it took the report.</source>
        <translation>Το σύστημα εκτύπωσης έκοψε τη σύνδεση πριν πάρει την αναφορά.</translation>
    </message>
    <message>
        <source>The print server %1 asked for a password, and none was given.</source>
        <translation>Ο διακομιστής εκτύπωσης %1 ζήτησε κωδικό, αλλά δεν δόθηκε κανένας.</translation>
    </message>
    <message>
        <source>The print server %1 did not accept the password.</source>
        <translation>Ο διακομιστής εκτύπωσης %1 δεν δέχτηκε τον κωδικό.</translation>
    </message>
    <message>
        <source>The print server %1 is not available to you.</source>
        <translation>Ο διακομιστής εκτύπωσης %1 δεν είναι διαθέσιμος για σένα.</translation>
    </message>
    <message>
        <source>The printer %1 is not available to you.</source>
        <translation>Ο εκτυπωτής %1 δεν είναι διαθέσιμος για σένα.</translation>
    </message>
    <message>
        <source>The print server %1 did not say which printer to use.</source>
        <translation>Ο διακομιστής εκτύπωσης %1 δεν είπε ποιον εκτυπωτή να χρησιμοποιήσεις.</translation>
    </message>
    <message>
        <source>The printer %1 refused the report.</source>
        <translation>Ο εκτυπωτής %1 απέρριψε την αναφορά.</translation>
    </message>
    <message>
        <source>The print server %1 cannot be reached.</source>
        <translation>Δεν είναι δυνατή η σύνδεση με τον διακομιστή εκτύπωσης %1.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>Ο εκτυπωτής %1 έχει σταματήσει.</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>Ο εκτυπωτής %1 δεν δέχεται εργασίες.</translation>
    </message>
    <message>
        <source>The print server %1 sent an answer too large to read.</source>
        <translation>Ο διακομιστής εκτύπωσης %1 έστειλε απάντηση πολύ μεγάλη για να διαβαστεί.</translation>
    </message>
    <message>
        <source>The print server %1 kept answering, but never took the report.</source>
        <translation>Ο διακομιστής εκτύπωσης %1 απαντούσε συνέχεια, αλλά δεν πήρε ποτέ την αναφορά.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <extracomment>Why a report could not be saved under the name chosen; it follows &quot;… could not be written:&quot;, as the system&apos;s own reasons do.</extracomment>
        <translation>Είναι φάκελος, όχι αρχείο</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>Είναι επώνυμη σωλήνωση, όχι αρχείο</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>Είναι υποδοχή (socket), όχι αρχείο</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>Είναι συσκευή, όχι αρχείο</translation>
    </message>
    <message>
        <source>Its links never lead to a file</source>
        <extracomment>Why a report could not be saved: the name is a link to a link, and so on, in a circle.</extracomment>
        <translation>Οι σύνδεσμοί του δεν οδηγούν ποτέ σε αρχείο</translation>
    </message>
</context>
</TS>
