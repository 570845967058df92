<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Drillmate</source>
        <translation>אודות Drillmate</translation>
    </message>
    <message>
        <source>Drillmate</source>
        <translation>Drillmate</translation>
    </message>
    <message>
        <source>By the Drillmate developers</source>
        <translation>מאת המפתחים של Drillmate</translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation>גרסה 1.0.1</translation>
    </message>
    <message>
        <source>Windows Compatible</source>
        <translation>תואם Windows</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>BeginCheck</name>
    <message>
        <source>Please Enter Name</source>
        <translatorcomment>Instructions take the plural imperative (כתבו, בחרו), as Israeli schoolbooks address pupils, which speaks to girls and boys alike; a sentence about what the learner did takes the singular past (כתבת, ענית), written the same for both.</translatorcomment>
        <translation>כתבו את השם שלכם, בבקשה.</translation>
    </message>
    <message>
        <source>Please Choose Addition, Subtraction, Multiplication, or Division</source>
        <translation>בחרו חיבור, חיסור, כפל או חילוק, בבקשה.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE for the TOP NUMBER.</source>
        <translation>הערך הקטן ביותר של המספר העליון לא יכול להיות גדול מהערך הגדול ביותר שלו.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the BOTTOM NUMBER cannot be higher than your HIGHEST VALUE for the BOTTOM NUMBER.</source>
        <translation>הערך הקטן ביותר של המספר התחתון לא יכול להיות גדול מהערך הגדול ביותר שלו.</translation>
    </message>
    <message>
        <source>Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not be higher than the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>בדקו את הערך הקטן ביותר של המספר התחתון: הוא לא יכול להיות גדול מהערך הגדול ביותר של המספר העליון.</translation>
    </message>
    <message>
        <source>Highest Value must be 10 or higher</source>
        <translation>הערך הגדול ביותר צריך להיות 10 או יותר.</translation>
    </message>
    <message>
        <source>Please Enter the Number of Problems</source>
        <translation>כתבו כמה תרגילים, בבקשה.</translation>
    </message>
    <message>
        <source>The number of problems must be a number.</source>
        <translation>מספר התרגילים צריך להיות מספר.</translation>
    </message>
    <message>
        <source>The number of problems must be between %1 and %2.</source>
        <translatorcomment>The prefix ל־ is joined to the number by the maqaf ־.</translatorcomment>
        <translation>מספר התרגילים צריך להיות בין %1 ל־%2.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the TOP NUMBER.</source>
        <translation>כתבו את הערך הקטן ביותר של המספר העליון, בבקשה.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>הערך הקטן ביותר של המספר העליון צריך להיות מספר.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>הערך הקטן ביותר של המספר העליון צריך להיות בין %1 ל־%2.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>כתבו את הערך הגדול ביותר של המספר העליון, בבקשה.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>הערך הגדול ביותר של המספר העליון צריך להיות מספר.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>הערך הגדול ביותר של המספר העליון צריך להיות בין %1 ל־%2.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the BOTTOM NUMBER.</source>
        <translation>כתבו את הערך הקטן ביותר של המספר התחתון, בבקשה.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>הערך הקטן ביותר של המספר התחתון צריך להיות מספר.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>הערך הקטן ביותר של המספר התחתון צריך להיות בין %1 ל־%2.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the BOTTOM NUMBER.</source>
        <translation>כתבו את הערך הגדול ביותר של המספר התחתון, בבקשה.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>הערך הגדול ביותר של המספר התחתון צריך להיות מספר.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>הערך הגדול ביותר של המספר התחתון צריך להיות בין %1 ל־%2.</translation>
    </message>
    <message>
        <source>Would you like negative numbers to be produced?</source>
        <translation>רוצים גם מספרים שליליים?</translation>
    </message>
</context>
<context>
    <name>DrillDesign</name>
    <message>
        <source>Addition</source>
        <translation>חיבור</translation>
    </message>
    <message>
        <source>+</source>
        <extracomment>The addition sign left of the bottom number, as your pupils write it.</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The addition sign as a screen reader says it: &quot;7 plus 3&quot;.</extracomment>
        <translation>ועוד</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 ועוד %2</translation>
    </message>
    <message>
        <source> + </source>
        <extracomment>The addition sign in &quot;You entered 7 + 3 = 11&quot;; keep a space on either side.</extracomment>
        <translation> + </translation>
    </message>
    <message>
        <source>&amp;Results Report</source>
        <translation>&amp;דוח תוצאות</translation>
    </message>
    <message>
        <source>Subject: Addition</source>
        <translation>פעולה: חיבור</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>חיסור</translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>The subtraction sign left of the bottom number, as your pupils write it; school books print the minus sign − (U+2212), longer than the keyboard&apos;s hyphen.</extracomment>
        <translation>−</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The subtraction sign as a screen reader says it: &quot;7 minus 3&quot;.</extracomment>
        <translation>פחות</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 פחות %2</translation>
    </message>
    <message>
        <source> - </source>
        <extracomment>The subtraction sign in &quot;You entered 7 - 3 = 5&quot;, the minus sign − as in the window; keep a space on either side.</extracomment>
        <translation> − </translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;דוח</translation>
    </message>
    <message>
        <source>Subject: Subtraction</source>
        <translation>פעולה: חיסור</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>כפל</translation>
    </message>
    <message>
        <source>x</source>
        <extracomment>The multiplication sign left of the bottom number, as your pupils write it, such as × or a dot; the middle dot · shows as a speck at this size, the bullet • as a dot.</extracomment>
        <translatorcomment>Israeli primary schools write the multiplication dot and : for division, with the sign left of the bottom number as in Europe; the bullet • is used, the middle dot · is a speck at this size.</translatorcomment>
        <translation>•</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication sign as a screen reader says it: &quot;7 times 3&quot;.</extracomment>
        <translation>כפול</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 כפול %2</translation>
    </message>
    <message>
        <source> X </source>
        <extracomment>The multiplication sign in &quot;You entered 7 X 3 = 20&quot;, the same as in the window, such as × or •; keep a space on either side.</extracomment>
        <translation> • </translation>
    </message>
    <message>
        <source>Subject: Multiplication</source>
        <translation>פעולה: כפל</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>חילוק</translation>
    </message>
    <message>
        <source>÷</source>
        <extracomment>The division sign left of the bottom number, as your pupils write it. Keep ÷ to have it drawn as a dot above a dash above a dot, or write another, such as :.</extracomment>
        <translation>:</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division sign as a screen reader says it: &quot;12 divided by 3&quot;.</extracomment>
        <translation>חלקי</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 חלקי %2</translation>
    </message>
    <message>
        <source> / </source>
        <extracomment>The division sign in &quot;You entered 12 / 3 = 5&quot;, as your pupils write it, such as : or ÷; keep a space on either side.</extracomment>
        <translation> : </translation>
    </message>
    <message>
        <source>Subject: Division</source>
        <translation>פעולה: חילוק</translation>
    </message>
</context>
<context>
    <name>DrillExercise</name>
    <message>
        <source>Please enter a number.</source>
        <translation>כתבו מספר, בבקשה.</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>נכון!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>לא נכון</translation>
    </message>
    <message>
        <source>You entered %1 = %2</source>
        <extracomment>%1 is the problem, such as &quot;7 + 5&quot;, and %2 what the learner typed.</extracomment>
        <translatorcomment>The problem stands between U+2066 and U+2069, isolated left to right: Israeli schoolbooks print a problem left to right inside a Hebrew sentence, 3 • 4 = 12.</translatorcomment>
        <translation>כתבת: ⁦%1 = %2⁩</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>התשובה הנכונה היא %1</translation>
    </message>
    <message>
        <source>Congratulations %1</source>
        <translation>כל הכבוד, %1!</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 right out of %n problems</source>
        <extracomment>%1 is the number of right answers and %n the number of problems.</extracomment>
        <translation>
            <numerusform>ענית נכון על %1 מתוך תרגיל אחד</numerusform>
            <numerusform>ענית נכון על %1 מתוך %n תרגילים</numerusform>
        </translation>
    </message>
    <message>
        <source>%1hrs:%2min:%3sec</source>
        <extracomment>The clock: hours, minutes and seconds. Its box is narrow; keep it as short.</extracomment>
        <translatorcomment>ש׳, ד׳, שנ׳: short forms of שעות, דקות, שניות with the geresh, bound to their numbers by no-break spaces.</translatorcomment>
        <translation>%1&#xa0;ש׳ %2&#xa0;ד׳ %3&#xa0;שנ׳</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Answer:</source>
        <translation>תשובה:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>נכון</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>שגוי</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translatorcomment>Attempted: the problems answered so far, right or wrong; נפתרו would read as solved.</translatorcomment>
        <translation>נענו</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>נשארו</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>זמן</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>שחקו שוב</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>תפריט</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>המספר העליון</translation>
    </message>
    <message>
        <source>Bottom number</source>
        <translation>המספר התחתון</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>הערה</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>כל הכבוד</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>תשובה</translation>
    </message>
    <message>
        <source>Smiling face: right</source>
        <translation>פרצוף מחייך: נכון</translation>
    </message>
    <message>
        <source>Sad face: wrong</source>
        <translation>פרצוף עצוב: לא נכון</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>בדיקת התשובה</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A label&apos;s name for a screen reader: %1 is what the label is, such as &quot;Right&quot;, and %2 what it shows, such as &quot;3&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>י&amp;ציאה</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;הדפסה</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;אודות</translation>
    </message>
    <message>
        <source>No problem can be made from these ranges. Press Menu to choose others.</source>
        <translation>אי אפשר ליצור תרגיל מהמספרים האלה. לחצו על &quot;תפריט&quot; ובחרו אחרים.</translation>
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
        <translation>אישור</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;כן</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;לא</translation>
    </message>
</context>
<context>
    <name>ModuleFile</name>
    <message>
        <source>%1 was changed after Drillmate started; Drillmate must be started again to print.</source>
        <translation>%1 השתנה אחרי ש־Drillmate הופעל; כדי להדפיס צריך להפעיל את Drillmate מחדש.</translation>
    </message>
    <message>
        <source>%1 is cut short: it is not a whole printing module.</source>
        <translation>%1 קטוע: זה לא רכיב הדפסה שלם.</translation>
    </message>
    <message>
        <source>%1 is not a printing module for this computer.</source>
        <translation>%1 אינו רכיב הדפסה למחשב הזה.</translation>
    </message>
</context>
<context>
    <name>ModulePrinter</name>
    <message>
        <source>No printing module was found.</source>
        <translation>לא נמצא רכיב הדפסה.</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2</source>
        <translation>לא הצלחנו לטעון את %1: %2</translation>
    </message>
    <message>
        <source>%1 is a printing module of another version; this Drillmate needs version %2.</source>
        <translation>%1 הוא רכיב הדפסה מגרסה אחרת; Drillmate הזה צריך את גרסה %2.</translation>
    </message>
    <message>
        <source>%1 is a printing module of version %2; this Drillmate needs version %3.</source>
        <translation>%1 הוא רכיב הדפסה מגרסה %2; Drillmate הזה צריך את גרסה %3.</translation>
    </message>
    <message>
        <source>%1 has no entry point %2.</source>
        <translation>ב־%1 אין נקודת כניסה %2.</translation>
    </message>
    <message>
        <source>%1 failed to start: %2</source>
        <translation>לא הצלחנו להפעיל את %1: %2</translation>
    </message>
    <message>
        <source>%1 failed to start.</source>
        <translation>לא הצלחנו להפעיל את %1.</translation>
    </message>
    <message>
        <source>%1 made no printer.</source>
        <translation>%1 לא סיפק מדפסת.</translation>
    </message>
    <message>
        <source>%1 failed while printing: %2</source>
        <translation>ב־%1 הייתה תקלה בזמן ההדפסה: %2</translation>
    </message>
    <message>
        <source>%1 failed while printing.</source>
        <translation>ב־%1 הייתה תקלה בזמן ההדפסה.</translation>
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
        <translation>שרת ההדפסה %1 לא קיבל את הסיסמה. נסו שוב, בבקשה.</translation>
    </message>
    <message>
        <source>The print server %1 asks for a password to print the report.</source>
        <translation>שרת ההדפסה %1 מבקש סיסמה כדי להדפיס את הדוח.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;שם משתמש:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>סי&amp;סמה:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>The direction your language is written in: LTR (left to right) or RTL (right to left).</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Drillmate results report</source>
        <translation>דוח התוצאות של Drillmate</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>לא הצלחנו לצייר את הדף.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>לא הצלחנו לכתוב את %1: %2.</translation>
    </message>
</context>
<context>
    <name>ReportLines</name>
    <message>
        <source>n/a</source>
        <translation>אין</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>שם: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>תאריך: </translation>
    </message>
    <message>
        <source>Top Number Range: %1 to %2</source>
        <translation>המספר העליון: %1 עד %2</translation>
    </message>
    <message>
        <source>Bottom Number Range: %1 to %2</source>
        <translation>המספר התחתון: %1 עד %2</translation>
    </message>
    <message>
        <source>Number of problems: </source>
        <translation>מספר התרגילים: </translation>
    </message>
    <message>
        <source>Number of problems correct: </source>
        <translation>תרגילים נכונים: </translation>
    </message>
    <message>
        <source>Number of problems wrong: </source>
        <translation>תרגילים שגויים: </translation>
    </message>
    <message>
        <source>Percent correct: </source>
        <translation>אחוז התשובות הנכונות: </translation>
    </message>
    <message>
        <source>Number of Attempts: %1</source>
        <translation>מספר הסבבים: %1</translation>
    </message>
    <message>
        <source>Time to complete excercise: </source>
        <translation>הזמן שלקח: </translation>
    </message>
    <message>
        <source> You have not completed the exercise. Please complete the exercise before printing.</source>
        <extracomment>The space at the start is the program&apos;s own; keep it.</extracomment>
        <translation> עוד לא סיימת את התרגול. סיימו אותו לפני שמדפיסים, בבקשה.</translation>
    </message>
</context>
<context>
    <name>ReportService</name>
    <message>
        <source>The printer failed in a way it did not name.</source>
        <translation>במדפסת הייתה תקלה, והיא לא אמרה איזו.</translation>
    </message>
    <message>
        <source>Save the report as a PDF instead?</source>
        <translation>לשמור את הדוח כקובץ PDF במקום זאת?</translation>
    </message>
    <message>
        <source>The report could not be saved.
%1</source>
        <translation>לא הצלחנו לשמור את הדוח.
%1</translation>
    </message>
    <message>
        <source>The report was saved as %1 instead.</source>
        <translation>במקום זאת, הדוח נשמר בשם %1.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print system is not running.</source>
        <translation>לא הצלחנו להדפיס את הדוח: מערכת ההדפסה לא פועלת.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set as the default one.</source>
        <translation>לא הצלחנו להדפיס את הדוח: לא נבחרה מדפסת ברירת מחדל.</translation>
    </message>
    <message>
        <source>The report could not be printed.
%1</source>
        <translation>לא הצלחנו להדפיס את הדוח.
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: Drillmate&apos;s printing part could not be loaded.
%1</source>
        <translation>לא הצלחנו להדפיס את הדוח: לא הצלחנו לטעון את רכיב ההדפסה של Drillmate.
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: there is no printer.</source>
        <translation>לא הצלחנו להדפיס את הדוח: אין מדפסת.</translation>
    </message>
    <message>
        <source>Drillmate report</source>
        <extracomment>The start of the file name proposed for the report&apos;s PDF; the learner&apos;s name and the date follow, as in &quot;Drillmate report ANN 2026-12-16.pdf&quot;. Letters, digits, blanks, - and _ only: any other character is left out of the name.</extracomment>
        <translation>דוח Drillmate</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save the report as PDF</source>
        <translation>שמירת הדוח כקובץ PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>קובצי PDF (*.pdf)</translation>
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
        <translation>השם שלך:</translation>
    </message>
    <message>
        <source>Choose One</source>
        <translation>בחרו פעולה</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>חיבור</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>חיסור</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>כפל</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>חילוק</translation>
    </message>
    <message>
        <source>Enter number of problems:</source>
        <translation>מספר התרגילים:</translation>
    </message>
    <message>
        <source>Top Number</source>
        <translation>המספר העליון</translation>
    </message>
    <message>
        <source>Lowest Value</source>
        <translation>הכי קטן</translation>
    </message>
    <message>
        <source>Highest Value</source>
        <translation>הכי גדול</translation>
    </message>
    <message>
        <source>Bottom Number</source>
        <translation>המספר התחתון</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>מתחילים</translation>
    </message>
    <message>
        <source>Top Number, Lowest Value</source>
        <translation>המספר העליון, הערך הקטן ביותר</translation>
    </message>
    <message>
        <source>Top Number, Highest Value</source>
        <translation>המספר העליון, הערך הגדול ביותר</translation>
    </message>
    <message>
        <source>Bottom Number, Lowest Value</source>
        <translation>המספר התחתון, הערך הקטן ביותר</translation>
    </message>
    <message>
        <source>Bottom Number, Highest Value</source>
        <translation>המספר התחתון, הערך הגדול ביותר</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>י&amp;ציאה</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;צבע</translation>
    </message>
    <message>
        <source>C&amp;hange Color</source>
        <translation>&amp;שינוי צבע</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;אודות</translation>
    </message>
    <message>
        <source>Choose Highest Value</source>
        <translation>בחרו את הערך הגדול ביותר</translation>
    </message>
    <message>
        <source>You clicked on the &apos;Cancel&apos; button</source>
        <translation>לחצת על &quot;ביטול&quot;.</translation>
    </message>
</context>
<context>
    <name>SpokenDrill</name>
    <message>
        <source>You entered %1 equals %2</source>
        <extracomment>Said, not shown: %1 is the problem in words, such as &quot;7 plus 3&quot;, and %2 what the learner typed. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>כתבת %1 שווה %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <extracomment>Said, not shown: %1 is the correct answer. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>התשובה הנכונה היא %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Said, not shown: the clock as a listener hears it, such as &quot;0 hours 4 minutes 1 second&quot;; %1 is the hours, %2 the minutes and %3 the seconds, each with its word. No punctuation: a screen reader reads it.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translatorcomment>The form for one spells the count out (שעה אחת), as it is said.</translatorcomment>
        <translation>
            <numerusform>שעה אחת</numerusform>
            <numerusform>%n שעות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>שעה אחת</numerusform>
            <numerusform>%n שעות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>דקה אחת</numerusform>
            <numerusform>%n דקות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>דקה אחת</numerusform>
            <numerusform>%n דקות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>שנייה אחת</numerusform>
            <numerusform>%n שניות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>שנייה אחת</numerusform>
            <numerusform>%n שניות</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Drillmate needs a display to show its windows on, and neither DISPLAY nor WAYLAND_DISPLAY names one.</source>
        <extracomment>Said on the terminal when the program is started outside a desktop. DISPLAY and WAYLAND_DISPLAY are the names of the variables, kept as they are.</extracomment>
        <translation>Drillmate צריך מסך כדי להציג עליו את החלונות שלו, ואף אחד מהמשתנים DISPLAY ו־WAYLAND_DISPLAY לא מציין מסך.</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>The print system says: %1</source>
        <translation>מערכת ההדפסה אומרת: %1</translation>
    </message>
    <message>
        <source>The print system did not answer within %1 seconds.</source>
        <translation>מערכת ההדפסה לא ענתה במשך %1 שניות.</translation>
    </message>
    <message>
        <source>The print system broke off the connection before it took the report.</source>
        <translation>מערכת ההדפסה ניתקה את החיבור לפני שקיבלה את הדוח.</translation>
    </message>
    <message>
        <source>The print server %1 asked for a password, and none was given.</source>
        <translation>שרת ההדפסה %1 ביקש סיסמה, ולא נכתבה סיסמה.</translation>
    </message>
    <message>
        <source>The print server %1 did not accept the password.</source>
        <translation>שרת ההדפסה %1 לא קיבל את הסיסמה.</translation>
    </message>
    <message>
        <source>The print server %1 is not available to you.</source>
        <translation>אין לך הרשאה להשתמש בשרת ההדפסה %1.</translation>
    </message>
    <message>
        <source>The printer %1 is not available to you.</source>
        <translation>אין לך הרשאה להשתמש במדפסת %1.</translation>
    </message>
    <message>
        <source>The print server %1 did not say which printer to use.</source>
        <translation>שרת ההדפסה %1 לא אמר באיזו מדפסת להשתמש.</translation>
    </message>
    <message>
        <source>The printer %1 refused the report.</source>
        <translation>המדפסת %1 סירבה לדוח.</translation>
    </message>
    <message>
        <source>The print server %1 cannot be reached.</source>
        <translation>אין חיבור לשרת ההדפסה %1.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>המדפסת %1 עצורה.</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>המדפסת %1 לא מקבלת עבודות הדפסה.</translation>
    </message>
    <message>
        <source>The print server %1 sent an answer too large to read.</source>
        <translation>שרת ההדפסה %1 שלח תשובה גדולה מכדי לקרוא אותה.</translation>
    </message>
    <message>
        <source>The print server %1 kept answering, but never took the report.</source>
        <translation>שרת ההדפסה %1 המשיך לענות, אבל לא קיבל את הדוח.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <extracomment>Why a report could not be saved under the name chosen; it follows &quot;… could not be written:&quot;, as the system&apos;s own reasons do.</extracomment>
        <translation>זו תיקייה ולא קובץ</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>זה צינור בעל שם ולא קובץ</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>זה שקע ולא קובץ</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>זה התקן ולא קובץ</translation>
    </message>
    <message>
        <source>Its links never lead to a file</source>
        <extracomment>Why a report could not be saved: the name is a link to a link, and so on, in a circle.</extracomment>
        <translation>הקישורים שלו לא מובילים לאף קובץ</translation>
    </message>
</context>
</TS>
