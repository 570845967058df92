<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Drillmate</source>
        <translation>À propos de Drillmate</translation>
    </message>
    <message>
        <source>Drillmate</source>
        <translation>Drillmate</translation>
    </message>
    <message>
        <source>By the Drillmate developers</source>
        <translation>Par l’équipe de Drillmate</translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation>Version 1.0.1</translation>
    </message>
    <message>
        <source>Windows Compatible</source>
        <translation>Compatible Windows</translation>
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
        <translation>Écris ton prénom, s’il&#xa0;te&#xa0;plaît.</translation>
    </message>
    <message>
        <source>Please Choose Addition, Subtraction, Multiplication, or Division</source>
        <translation>Choisis l’addition, la soustraction, la multiplication ou la division.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE for the TOP NUMBER.</source>
        <translation>Le MINIMUM du NOMBRE DU HAUT ne peut pas être plus grand que son MAXIMUM.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the BOTTOM NUMBER cannot be higher than your HIGHEST VALUE for the BOTTOM NUMBER.</source>
        <translation>Le MINIMUM du NOMBRE DU BAS ne peut pas être plus grand que son MAXIMUM.</translation>
    </message>
    <message>
        <source>Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not be higher than the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Vérifie le MINIMUM du NOMBRE DU BAS&#xa0;: il ne peut pas être plus grand que le MAXIMUM du NOMBRE DU HAUT.</translation>
    </message>
    <message>
        <source>Highest Value must be 10 or higher</source>
        <translation>Le maximum doit être de 10 ou plus.</translation>
    </message>
    <message>
        <source>Please Enter the Number of Problems</source>
        <translation>Écris le nombre de calculs, s’il&#xa0;te&#xa0;plaît.</translation>
    </message>
    <message>
        <source>The number of problems must be a number.</source>
        <translation>Le nombre de calculs doit être un nombre.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the TOP NUMBER.</source>
        <translation>Écris le MINIMUM du NOMBRE DU HAUT, s’il&#xa0;te&#xa0;plaît.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>Le MINIMUM du NOMBRE DU HAUT doit être un nombre.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Écris le MAXIMUM du NOMBRE DU HAUT, s’il&#xa0;te&#xa0;plaît.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>Le MAXIMUM du NOMBRE DU HAUT doit être un nombre.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Écris le MINIMUM du NOMBRE DU BAS, s’il&#xa0;te&#xa0;plaît.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>Le MINIMUM du NOMBRE DU BAS doit être un nombre.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Écris le MAXIMUM du NOMBRE DU BAS, s’il&#xa0;te&#xa0;plaît.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>Le MAXIMUM du NOMBRE DU BAS doit être un nombre.</translation>
    </message>
    <message>
        <source>Would you like negative numbers to be produced?</source>
        <translation>Veux-tu aussi des nombres négatifs&#xa0;?</translation>
    </message>
    <message>
        <source>The number of problems must be between %1 and %2.</source>
        <translation>Le nombre de calculs doit être compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>Le MINIMUM du NOMBRE DU HAUT doit être compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>Le MAXIMUM du NOMBRE DU HAUT doit être compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>Le MINIMUM du NOMBRE DU BAS doit être compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>Le MAXIMUM du NOMBRE DU BAS doit être compris entre %1 et %2.</translation>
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
        <translation>&amp;Bilan des résultats</translation>
    </message>
    <message>
        <source>Subject: Addition</source>
        <translation>Opération&#xa0;: addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The subtraction sign as a screen reader says it: &quot;7 minus 3&quot;.</extracomment>
        <translation>moins</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Bilan</translation>
    </message>
    <message>
        <source>Subject: Subtraction</source>
        <translation>Opération&#xa0;: soustraction</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication sign as a screen reader says it: &quot;7 times 3&quot;.</extracomment>
        <translation>fois</translation>
    </message>
    <message>
        <source>Subject: Multiplication</source>
        <translation>Opération&#xa0;: multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division sign as a screen reader says it: &quot;12 divided by 3&quot;.</extracomment>
        <translation>divisé par</translation>
    </message>
    <message>
        <source>Subject: Division</source>
        <translation>Opération&#xa0;: division</translation>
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
        <translation>%1 moins %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 fois %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 divisé par %2</translation>
    </message>
</context>
<context>
    <name>DrillExercise</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Écris un nombre, s’il&#xa0;te&#xa0;plaît.</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Juste&#xa0;!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>You entered %1 = %2</source>
        <extracomment>%1 is the problem, such as &quot;7 + 5&quot;, and %2 what the learner typed.</extracomment>
        <translation>Tu as écrit %1 = %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>La bonne réponse est %1</translation>
    </message>
    <message>
        <source>Congratulations %1</source>
        <translation>Bravo, %1&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 right out of %n problems</source>
        <extracomment>%1 is the number of right answers and %n the number of problems.</extracomment>
        <translation>
            <numerusform>Sur %n calcul, tu en as réussi %1</numerusform>
            <numerusform>Sur %n calculs, tu en as réussi %1</numerusform>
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
        <translation>Réponse&#xa0;:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translation>Faits</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Restants</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>Nombre du haut</translation>
    </message>
    <message>
        <source>Bottom number</source>
        <translation>Nombre du bas</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Smiling face: right</source>
        <translation>Visage souriant&#xa0;: juste</translation>
    </message>
    <message>
        <source>Sad face: wrong</source>
        <translation>Visage triste&#xa0;: faux</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Félicitations</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>Vérifier la réponse</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>No problem can be made from these ranges. Press Menu to choose others.</source>
        <translation>Pas de calcul possible avec ces nombres. Clique sur «&#xa0;Menu&#xa0;» pour en changer.</translation>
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
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>ModuleFile</name>
    <message>
        <source>%1 was changed after Drillmate started; Drillmate must be started again to print.</source>
        <translation>%1 a été modifié après le démarrage de Drillmate&#xa0;; relance Drillmate pour imprimer.</translation>
    </message>
    <message>
        <source>%1 is cut short: it is not a whole printing module.</source>
        <translation>%1 est tronqué&#xa0;: ce n’est pas un module d’impression complet.</translation>
    </message>
    <message>
        <source>%1 is not a printing module for this computer.</source>
        <translation>%1 n’est pas un module d’impression pour cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>ModulePrinter</name>
    <message>
        <source>No printing module was found.</source>
        <translation>Aucun module d’impression n’a été trouvé.</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2</source>
        <translation>%1 n’a pas pu être chargé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is a printing module of another version; this Drillmate needs version %2.</source>
        <translation>%1 est un module d’impression d’une autre version&#xa0;; ce Drillmate a besoin de la version %2.</translation>
    </message>
    <message>
        <source>%1 is a printing module of version %2; this Drillmate needs version %3.</source>
        <translation>%1 est un module d’impression de la version %2&#xa0;; ce Drillmate a besoin de la version %3.</translation>
    </message>
    <message>
        <source>%1 has no entry point %2.</source>
        <translation>%1 n’a pas de point d’entrée %2.</translation>
    </message>
    <message>
        <source>%1 failed to start: %2</source>
        <translation>%1 n’a pas pu démarrer&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 failed to start.</source>
        <translation>%1 n’a pas pu démarrer.</translation>
    </message>
    <message>
        <source>%1 made no printer.</source>
        <translation>%1 n’a fourni aucune imprimante.</translation>
    </message>
    <message>
        <source>%1 failed while printing: %2</source>
        <translation>%1 a échoué pendant l’impression&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 failed while printing.</source>
        <translation>%1 a échoué pendant l’impression.</translation>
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
        <translation>Le serveur d’impression %1 n’a pas accepté le mot de passe. Essaie encore, s’il&#xa0;te&#xa0;plaît.</translation>
    </message>
    <message>
        <source>The print server %1 asks for a password to print the report.</source>
        <translation>Le serveur d’impression %1 demande un mot de passe pour imprimer le bilan.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nom d’utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Bilan des résultats Drillmate</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>La page n’a pas pu être dessinée.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Impossible d’écrire %1&#xa0;: %2.</translation>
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
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Prénom&#xa0;: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Date&#xa0;: </translation>
    </message>
    <message>
        <source>Top Number Range: %1 to %2</source>
        <translation>Nombre du haut&#xa0;: de %1 à %2</translation>
    </message>
    <message>
        <source>Bottom Number Range: %1 to %2</source>
        <translation>Nombre du bas&#xa0;: de %1 à %2</translation>
    </message>
    <message>
        <source>Number of problems: </source>
        <translation>Nombre de calculs&#xa0;: </translation>
    </message>
    <message>
        <source>Number of problems correct: </source>
        <translation>Calculs justes&#xa0;: </translation>
    </message>
    <message>
        <source>Number of problems wrong: </source>
        <translation>Calculs faux&#xa0;: </translation>
    </message>
    <message>
        <source>Percent correct: </source>
        <translation>Pourcentage de réussite&#xa0;: </translation>
    </message>
    <message>
        <source>Number of Attempts: %1</source>
        <translation>Nombre de parties&#xa0;: %1</translation>
    </message>
    <message>
        <source>Time to complete excercise: </source>
        <translation>Temps mis&#xa0;: </translation>
    </message>
    <message>
        <source> You have not completed the exercise. Please complete the exercise before printing.</source>
        <extracomment>The space at the start is the program&apos;s own; keep it.</extracomment>
        <translation> Tu n’as pas encore terminé l’exercice. Termine-le avant d’imprimer ton bilan.</translation>
    </message>
</context>
<context>
    <name>ReportService</name>
    <message>
        <source>The report could not be saved.
%1</source>
        <translation>Le bilan n’a pas pu être enregistré.
%1</translation>
    </message>
    <message>
        <source>The report was saved as %1 instead.</source>
        <translation>À la place, le bilan a été enregistré sous %1.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print system is not running.</source>
        <translation>Le bilan n’a pas pu être imprimé&#xa0;: le système d’impression ne fonctionne pas.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set as the default one.</source>
        <translation>Le bilan n’a pas pu être imprimé&#xa0;: aucune imprimante n’est définie par défaut.</translation>
    </message>
    <message>
        <source>The report could not be printed.
%1</source>
        <translation>Le bilan n’a pas pu être imprimé.
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: Drillmate&apos;s printing part could not be loaded.
%1</source>
        <translation>Le bilan n’a pas pu être imprimé&#xa0;: le module d’impression de Drillmate n’a pas pu être chargé.
%1</translation>
    </message>
    <message>
        <source>Drillmate report</source>
        <extracomment>The start of the file name proposed for the report&apos;s PDF; the learner&apos;s name and the date follow, as in &quot;Drillmate report ANN 2026-12-16.pdf&quot;. Letters, digits, blanks, - and _ only: any other character is left out of the name.</extracomment>
        <translation>Bilan Drillmate</translation>
    </message>
    <message>
        <source>The printer failed in a way it did not name.</source>
        <translation>L’imprimante a échoué sans dire pourquoi.</translation>
    </message>
    <message>
        <source>Save the report as a PDF instead?</source>
        <translation>Veux-tu plutôt enregistrer le bilan en PDF&#xa0;?</translation>
    </message>
    <message>
        <source>The report could not be printed: there is no printer.</source>
        <translation>Le bilan n’a pas pu être imprimé&#xa0;: il n’y a aucune imprimante.</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save the report as PDF</source>
        <translation>Enregistrer le bilan en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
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
        <translation>Ton prénom&#xa0;:</translation>
    </message>
    <message>
        <source>Choose One</source>
        <translation>Choisis une opération</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Enter number of problems:</source>
        <translation>Nombre de calculs&#xa0;:</translation>
    </message>
    <message>
        <source>Top Number</source>
        <translation>Nombre du haut</translation>
    </message>
    <message>
        <source>Lowest Value</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Highest Value</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Bottom Number</source>
        <translation>Nombre du bas</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Top Number, Lowest Value</source>
        <translation>Nombre du haut, minimum</translation>
    </message>
    <message>
        <source>Top Number, Highest Value</source>
        <translation>Nombre du haut, maximum</translation>
    </message>
    <message>
        <source>Bottom Number, Lowest Value</source>
        <translation>Nombre du bas, minimum</translation>
    </message>
    <message>
        <source>Bottom Number, Highest Value</source>
        <translation>Nombre du bas, maximum</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Couleur</translation>
    </message>
    <message>
        <source>C&amp;hange Color</source>
        <translation>&amp;Changer la couleur</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Choose Highest Value</source>
        <translation>Choisis le maximum</translation>
    </message>
    <message>
        <source>You clicked on the &apos;Cancel&apos; button</source>
        <translation>Tu as cliqué sur «&#xa0;Annuler&#xa0;».</translation>
    </message>
</context>
<context>
    <name>SpokenDrill</name>
    <message>
        <source>You entered %1 equals %2</source>
        <extracomment>Said, not shown: %1 is the problem in words, such as &quot;7 plus 3&quot;, and %2 what the learner typed. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Tu as écrit %1 égale %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <extracomment>Said, not shown: %1 is the correct answer. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>La bonne réponse est %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Said, not shown: the clock as a listener hears it, such as &quot;0 hours 4 minutes 1 second&quot;; %1 is the hours, %2 the minutes and %3 the seconds, each with its word. No punctuation: a screen reader reads it.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Drillmate needs a display to show its windows on, and neither DISPLAY nor WAYLAND_DISPLAY names one.</source>
        <extracomment>Said on the terminal when the program is started outside a desktop. DISPLAY and WAYLAND_DISPLAY are the names of the variables, kept as they are.</extracomment>
        <translation>Drillmate a besoin d’un écran pour afficher ses fenêtres, mais ni DISPLAY ni WAYLAND_DISPLAY n’en indique un.</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>The print system says: %1</source>
        <translation>Le système d’impression indique&#xa0;: %1</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>L’imprimante %1 est arrêtée.</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>L’imprimante %1 n’accepte pas de travaux.</translation>
    </message>
    <message>
        <source>The printer %1 refused the report.</source>
        <translation>L’imprimante %1 a refusé le bilan.</translation>
    </message>
    <message>
        <source>The print system did not answer within %1 seconds.</source>
        <translation>Le système d’impression n’a pas répondu pendant %1 secondes.</translation>
    </message>
    <message>
        <source>The print system broke off the connection before it took the report.</source>
        <translation>Le système d’impression a coupé la connexion avant d’accepter le bilan.</translation>
    </message>
    <message>
        <source>The print server %1 asked for a password, and none was given.</source>
        <translation>Le serveur d’impression %1 a demandé un mot de passe, mais aucun n’a été donné.</translation>
    </message>
    <message>
        <source>The print server %1 did not accept the password.</source>
        <translation>Le serveur d’impression %1 n’a pas accepté le mot de passe.</translation>
    </message>
    <message>
        <source>The print server %1 is not available to you.</source>
        <translation>Tu n’as pas le droit d’utiliser le serveur d’impression %1.</translation>
    </message>
    <message>
        <source>The printer %1 is not available to you.</source>
        <translation>Tu n’as pas le droit d’utiliser l’imprimante %1.</translation>
    </message>
    <message>
        <source>The print server %1 did not say which printer to use.</source>
        <translation>Le serveur d’impression %1 n’a pas indiqué quelle imprimante utiliser.</translation>
    </message>
    <message>
        <source>The print server %1 cannot be reached.</source>
        <translation>Impossible de joindre le serveur d’impression %1.</translation>
    </message>
    <message>
        <source>The print server %1 sent an answer too large to read.</source>
        <translation>Le serveur d’impression %1 a envoyé une réponse trop grande pour être lue.</translation>
    </message>
    <message>
        <source>The print server %1 kept answering, but never took the report.</source>
        <translation>Le serveur d’impression %1 a répondu sans cesse, mais n’a jamais accepté le bilan.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <extracomment>Why a report could not be saved under the name chosen; it follows &quot;… could not be written:&quot;, as the system&apos;s own reasons do.</extracomment>
        <translation>C’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>C’est un tube nommé, pas un fichier</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>C’est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>C’est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>Its links never lead to a file</source>
        <extracomment>Why a report could not be saved: the name is a link to a link, and so on, in a circle.</extracomment>
        <translation>Ses liens ne mènent à aucun fichier</translation>
    </message>
</context>
</TS>
