<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Drillmate</source>
        <translation>حول Drillmate</translation>
    </message>
    <message>
        <source>Drillmate</source>
        <translation>Drillmate</translation>
    </message>
    <message>
        <source>By the Drillmate developers</source>
        <translation>من مطوّري Drillmate</translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation>الإصدار 1.0.1</translation>
    </message>
    <message>
        <source>Windows Compatible</source>
        <translation>متوافق مع Windows</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>BeginCheck</name>
    <message>
        <source>Please Enter Name</source>
        <translatorcomment>The learner is addressed in the masculine singular, as Arabic schoolbooks address the pupil; the imperative stays short and friendly.</translatorcomment>
        <translation>اكتب اسمك من فضلك.</translation>
    </message>
    <message>
        <source>Please Choose Addition, Subtraction, Multiplication, or Division</source>
        <translation>اختر من فضلك الجمع أو الطرح أو الضرب أو القسمة.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE for the TOP NUMBER.</source>
        <translation>لا يمكن أن تكون أصغر قيمة للعدد العلوي أكبر من أكبر قيمة له.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the BOTTOM NUMBER cannot be higher than your HIGHEST VALUE for the BOTTOM NUMBER.</source>
        <translation>لا يمكن أن تكون أصغر قيمة للعدد السفلي أكبر من أكبر قيمة له.</translation>
    </message>
    <message>
        <source>Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not be higher than the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>راجع أصغر قيمة للعدد السفلي من فضلك: لا يمكن أن تكون أكبر من أكبر قيمة للعدد العلوي.</translation>
    </message>
    <message>
        <source>Highest Value must be 10 or higher</source>
        <translatorcomment>Ten in the Arabic-Indic digits the program writes its numbers in.</translatorcomment>
        <translation>يجب أن تكون أكبر قيمة ١٠ أو أكثر.</translation>
    </message>
    <message>
        <source>Please Enter the Number of Problems</source>
        <translation>اكتب عدد المسائل من فضلك.</translation>
    </message>
    <message>
        <source>The number of problems must be a number.</source>
        <translation>يجب أن يكون عدد المسائل رقمًا.</translation>
    </message>
    <message>
        <source>The number of problems must be between %1 and %2.</source>
        <translation>يجب أن يكون عدد المسائل بين %1 و%2.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the TOP NUMBER.</source>
        <translation>اكتب أصغر قيمة للعدد العلوي من فضلك.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>يجب أن تكون أصغر قيمة للعدد العلوي رقمًا.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>يجب أن تكون أصغر قيمة للعدد العلوي بين %1 و%2.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>اكتب أكبر قيمة للعدد العلوي من فضلك.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>يجب أن تكون أكبر قيمة للعدد العلوي رقمًا.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>يجب أن تكون أكبر قيمة للعدد العلوي بين %1 و%2.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the BOTTOM NUMBER.</source>
        <translation>اكتب أصغر قيمة للعدد السفلي من فضلك.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>يجب أن تكون أصغر قيمة للعدد السفلي رقمًا.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>يجب أن تكون أصغر قيمة للعدد السفلي بين %1 و%2.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the BOTTOM NUMBER.</source>
        <translation>اكتب أكبر قيمة للعدد السفلي من فضلك.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>يجب أن تكون أكبر قيمة للعدد السفلي رقمًا.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>يجب أن تكون أكبر قيمة للعدد السفلي بين %1 و%2.</translation>
    </message>
    <message>
        <source>Would you like negative numbers to be produced?</source>
        <translation>هل تريد أعدادًا سالبة أيضًا؟</translation>
    </message>
</context>
<context>
    <name>DrillDesign</name>
    <message>
        <source>Addition</source>
        <translation>الجمع</translation>
    </message>
    <message>
        <source>+</source>
        <extracomment>The addition sign left of the bottom number, as your pupils write it.</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The addition sign as a screen reader says it: &quot;7 plus 3&quot;.</extracomment>
        <translation>زائد</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 زائد %2</translation>
    </message>
    <message>
        <source> + </source>
        <extracomment>The addition sign in &quot;You entered 7 + 3 = 11&quot;; keep a space on either side.</extracomment>
        <translation> + </translation>
    </message>
    <message>
        <source>&amp;Results Report</source>
        <translation>&amp;تقرير النتائج</translation>
    </message>
    <message>
        <source>Subject: Addition</source>
        <translation>العملية: الجمع</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>الطرح</translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>The subtraction sign left of the bottom number, as your pupils write it; school books print the minus sign − (U+2212), longer than the keyboard&apos;s hyphen.</extracomment>
        <translatorcomment>Arab schoolbooks of the east print the minus sign −; the window puts the sign right of the bottom number, where arithmetic is written right to left.</translatorcomment>
        <translation>−</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The subtraction sign as a screen reader says it: &quot;7 minus 3&quot;.</extracomment>
        <translation>ناقص</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 ناقص %2</translation>
    </message>
    <message>
        <source> - </source>
        <extracomment>The subtraction sign in &quot;You entered 7 - 3 = 5&quot;, the minus sign − as in the window; keep a space on either side.</extracomment>
        <translation> − </translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;تقرير</translation>
    </message>
    <message>
        <source>Subject: Subtraction</source>
        <translation>العملية: الطرح</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>الضرب</translation>
    </message>
    <message>
        <source>x</source>
        <extracomment>The multiplication sign left of the bottom number, as your pupils write it, such as × or a dot; the middle dot · shows as a speck at this size, the bullet • as a dot.</extracomment>
        <translation>×</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication sign as a screen reader says it: &quot;7 times 3&quot;.</extracomment>
        <translation>ضرب</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 ضرب %2</translation>
    </message>
    <message>
        <source> X </source>
        <extracomment>The multiplication sign in &quot;You entered 7 X 3 = 20&quot;, the same as in the window, such as × or •; keep a space on either side.</extracomment>
        <translation> × </translation>
    </message>
    <message>
        <source>Subject: Multiplication</source>
        <translation>العملية: الضرب</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>القسمة</translation>
    </message>
    <message>
        <source>÷</source>
        <extracomment>The division sign left of the bottom number, as your pupils write it. Keep ÷ to have it drawn as a dot above a dash above a dot, or write another, such as :.</extracomment>
        <translatorcomment>Arab schools write ÷ for division; it is drawn as a dot above a dash above a dot.</translatorcomment>
        <translation>÷</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division sign as a screen reader says it: &quot;12 divided by 3&quot;.</extracomment>
        <translation>مقسومًا على</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 مقسومًا على %2</translation>
    </message>
    <message>
        <source> / </source>
        <extracomment>The division sign in &quot;You entered 12 / 3 = 5&quot;, as your pupils write it, such as : or ÷; keep a space on either side.</extracomment>
        <translation> ÷ </translation>
    </message>
    <message>
        <source>Subject: Division</source>
        <translation>العملية: القسمة</translation>
    </message>
</context>
<context>
    <name>DrillExercise</name>
    <message>
        <source>Please enter a number.</source>
        <translation>اكتب عددًا من فضلك.</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>صحيح!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>You entered %1 = %2</source>
        <extracomment>%1 is the problem, such as &quot;7 + 5&quot;, and %2 what the learner typed.</extracomment>
        <translation>كتبتَ: %1 = %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>الإجابة الصحيحة هي %1</translation>
    </message>
    <message>
        <source>Congratulations %1</source>
        <translation>أحسنت يا %1!</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 right out of %n problems</source>
        <extracomment>%1 is the number of right answers and %n the number of problems.</extracomment>
        <translation>
            <numerusform>أصبت في %1 من %n مسألة</numerusform>
            <numerusform>أصبت في %1 من مسألة واحدة</numerusform>
            <numerusform>أصبت في %1 من مسألتين</numerusform>
            <numerusform>أصبت في %1 من %n مسائل</numerusform>
            <numerusform>أصبت في %1 من %n مسألة</numerusform>
            <numerusform>أصبت في %1 من %n مسألة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1hrs:%2min:%3sec</source>
        <extracomment>The clock: hours, minutes and seconds. Its box is narrow; keep it as short.</extracomment>
        <translatorcomment>س، د، ث: the usual short forms of ساعة، دقيقة، ثانية, bound to their numbers by no-break spaces.</translatorcomment>
        <translation>%1&#xa0;س %2&#xa0;د %3&#xa0;ث</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Answer:</source>
        <translation>الإجابة:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>صحيحة</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>خاطئة</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translatorcomment>Attempted: the problems done so far, right or wrong; محلولة would read as solved.</translatorcomment>
        <translation>منجزة</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>متبقية</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>العب مجددًا</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>العدد العلوي</translation>
    </message>
    <message>
        <source>Bottom number</source>
        <translation>العدد السفلي</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>تعليق</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>تهانينا</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>الإجابة</translation>
    </message>
    <message>
        <source>Smiling face: right</source>
        <translation>وجه مبتسم: صحيح</translation>
    </message>
    <message>
        <source>Sad face: wrong</source>
        <translation>وجه حزين: خطأ</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>تحقق من الإجابة</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A label&apos;s name for a screen reader: %1 is what the label is, such as &quot;Right&quot;, and %2 what it shows, such as &quot;3&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;طباعة</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;حول</translation>
    </message>
    <message>
        <source>No problem can be made from these ranges. Press Menu to choose others.</source>
        <translation>لا يمكن تكوين أي مسألة من هذه الأعداد. اضغط «القائمة» واختر غيرها.</translation>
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
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
</context>
<context>
    <name>ModuleFile</name>
    <message>
        <source>%1 was changed after Drillmate started; Drillmate must be started again to print.</source>
        <translation>تغيّر %1 بعد بدء Drillmate؛ أعد تشغيل Drillmate لتطبع.</translation>
    </message>
    <message>
        <source>%1 is cut short: it is not a whole printing module.</source>
        <translation>%1 ناقص: ليس وحدة طباعة كاملة.</translation>
    </message>
    <message>
        <source>%1 is not a printing module for this computer.</source>
        <translation>%1 ليس وحدة طباعة لهذا الحاسوب.</translation>
    </message>
</context>
<context>
    <name>ModulePrinter</name>
    <message>
        <source>No printing module was found.</source>
        <translation>لم يُعثر على وحدة طباعة.</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2</source>
        <translation>تعذّر تحميل %1: %2</translation>
    </message>
    <message>
        <source>%1 is a printing module of another version; this Drillmate needs version %2.</source>
        <translation>%1 وحدة طباعة من إصدار آخر؛ يحتاج Drillmate هذا إلى الإصدار %2.</translation>
    </message>
    <message>
        <source>%1 is a printing module of version %2; this Drillmate needs version %3.</source>
        <translation>%1 وحدة طباعة من الإصدار %2؛ يحتاج Drillmate هذا إلى الإصدار %3.</translation>
    </message>
    <message>
        <source>%1 has no entry point %2.</source>
        <translation>ليس في %1 نقطة الدخول %2.</translation>
    </message>
    <message>
        <source>%1 failed to start: %2</source>
        <translation>تعذّر بدء %1: %2</translation>
    </message>
    <message>
        <source>%1 failed to start.</source>
        <translation>تعذّر بدء %1.</translation>
    </message>
    <message>
        <source>%1 made no printer.</source>
        <translation>لم يوفّر %1 أي طابعة.</translation>
    </message>
    <message>
        <source>%1 failed while printing: %2</source>
        <translation>حدث خطأ في %1 أثناء الطباعة: %2</translation>
    </message>
    <message>
        <source>%1 failed while printing.</source>
        <translation>حدث خطأ في %1 أثناء الطباعة.</translation>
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
        <translation>لم يقبل خادم الطباعة %1 كلمة المرور. حاول مرة أخرى من فضلك.</translation>
    </message>
    <message>
        <source>The print server %1 asks for a password to print the report.</source>
        <translation>يطلب خادم الطباعة %1 كلمة مرور ليطبع التقرير.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>ا&amp;سم المستخدم:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;كلمة المرور:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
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
        <translation>تقرير نتائج Drillmate</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>تعذّر رسم الصفحة.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>تعذّرت كتابة %1: %2.</translation>
    </message>
</context>
<context>
    <name>ReportLines</name>
    <message>
        <source>n/a</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1٪</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>الاسم: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>التاريخ: </translation>
    </message>
    <message>
        <source>Top Number Range: %1 to %2</source>
        <translation>العدد العلوي: من %1 إلى %2</translation>
    </message>
    <message>
        <source>Bottom Number Range: %1 to %2</source>
        <translation>العدد السفلي: من %1 إلى %2</translation>
    </message>
    <message>
        <source>Number of problems: </source>
        <translation>عدد المسائل: </translation>
    </message>
    <message>
        <source>Number of problems correct: </source>
        <translation>المسائل الصحيحة: </translation>
    </message>
    <message>
        <source>Number of problems wrong: </source>
        <translation>المسائل الخاطئة: </translation>
    </message>
    <message>
        <source>Percent correct: </source>
        <translation>نسبة الإجابات الصحيحة: </translation>
    </message>
    <message>
        <source>Number of Attempts: %1</source>
        <translatorcomment>The rounds played, as Play Again starts one: جولة, not محاولة (one answer).</translatorcomment>
        <translation>عدد الجولات: %1</translation>
    </message>
    <message>
        <source>Time to complete excercise: </source>
        <translation>الوقت المستغرق: </translation>
    </message>
    <message>
        <source> You have not completed the exercise. Please complete the exercise before printing.</source>
        <extracomment>The space at the start is the program&apos;s own; keep it.</extracomment>
        <translation> لم تُكمل التمرين بعد. أكمله من فضلك قبل أن تطبع.</translation>
    </message>
</context>
<context>
    <name>ReportService</name>
    <message>
        <source>The printer failed in a way it did not name.</source>
        <translation>حدث خطأ في الطابعة ولم تذكر سببه.</translation>
    </message>
    <message>
        <source>Save the report as a PDF instead?</source>
        <translation>هل تريد حفظ التقرير بصيغة PDF بدلًا من ذلك؟</translation>
    </message>
    <message>
        <source>The report could not be saved.
%1</source>
        <translation>تعذّر حفظ التقرير.
%1</translation>
    </message>
    <message>
        <source>The report was saved as %1 instead.</source>
        <translation>حُفظ التقرير بدلًا من ذلك باسم %1.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print system is not running.</source>
        <translation>تعذّرت طباعة التقرير: نظام الطباعة لا يعمل.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set as the default one.</source>
        <translation>تعذّرت طباعة التقرير: لم تُحدَّد طابعة افتراضية.</translation>
    </message>
    <message>
        <source>The report could not be printed.
%1</source>
        <translation>تعذّرت طباعة التقرير.
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: Drillmate&apos;s printing part could not be loaded.
%1</source>
        <translation>تعذّرت طباعة التقرير: تعذّر تحميل وحدة الطباعة في Drillmate.
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: there is no printer.</source>
        <translation>تعذّرت طباعة التقرير: لا توجد طابعة.</translation>
    </message>
    <message>
        <source>Drillmate report</source>
        <extracomment>The start of the file name proposed for the report&apos;s PDF; the learner&apos;s name and the date follow, as in &quot;Drillmate report ANN 2026-12-16.pdf&quot;. Letters, digits, blanks, - and _ only: any other character is left out of the name.</extracomment>
        <translation>تقرير Drillmate</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save the report as PDF</source>
        <translation>حفظ التقرير بصيغة PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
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
        <translation>اسمك:</translation>
    </message>
    <message>
        <source>Choose One</source>
        <translation>اختر عملية</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>الجمع</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>الطرح</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>الضرب</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>القسمة</translation>
    </message>
    <message>
        <source>Enter number of problems:</source>
        <translation>عدد المسائل:</translation>
    </message>
    <message>
        <source>Top Number</source>
        <translation>العدد العلوي</translation>
    </message>
    <message>
        <source>Lowest Value</source>
        <translation>أصغر قيمة</translation>
    </message>
    <message>
        <source>Highest Value</source>
        <translation>أكبر قيمة</translation>
    </message>
    <message>
        <source>Bottom Number</source>
        <translation>العدد السفلي</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Top Number, Lowest Value</source>
        <translation>العدد العلوي، أصغر قيمة</translation>
    </message>
    <message>
        <source>Top Number, Highest Value</source>
        <translation>العدد العلوي، أكبر قيمة</translation>
    </message>
    <message>
        <source>Bottom Number, Lowest Value</source>
        <translation>العدد السفلي، أصغر قيمة</translation>
    </message>
    <message>
        <source>Bottom Number, Highest Value</source>
        <translation>العدد السفلي، أكبر قيمة</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>ال&amp;لون</translation>
    </message>
    <message>
        <source>C&amp;hange Color</source>
        <translation>&amp;تغيير اللون</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;حول</translation>
    </message>
    <message>
        <source>Choose Highest Value</source>
        <translation>اختر أكبر قيمة</translation>
    </message>
    <message>
        <source>You clicked on the &apos;Cancel&apos; button</source>
        <translation>ضغطتَ زر «إلغاء».</translation>
    </message>
</context>
<context>
    <name>SpokenDrill</name>
    <message>
        <source>You entered %1 equals %2</source>
        <extracomment>Said, not shown: %1 is the problem in words, such as &quot;7 plus 3&quot;, and %2 what the learner typed. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>كتبت %1 يساوي %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <extracomment>Said, not shown: %1 is the correct answer. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>الإجابة الصحيحة هي %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Said, not shown: the clock as a listener hears it, such as &quot;0 hours 4 minutes 1 second&quot;; %1 is the hours, %2 the minutes and %3 the seconds, each with its word. No punctuation: a screen reader reads it.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translatorcomment>Six forms: 0, 1 (spelled out), 2 (the dual, spelled out), 3–10 (plural), 11–99 and 100 and up (singular).</translatorcomment>
        <translation>
            <numerusform>%n ساعة</numerusform>
            <numerusform>ساعة واحدة</numerusform>
            <numerusform>ساعتان</numerusform>
            <numerusform>%n ساعات</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ساعة</numerusform>
            <numerusform>ساعة واحدة</numerusform>
            <numerusform>ساعتان</numerusform>
            <numerusform>%n ساعات</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>ثانية واحدة</numerusform>
            <numerusform>ثانيتان</numerusform>
            <numerusform>%n ثوانٍ</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>ثانية واحدة</numerusform>
            <numerusform>ثانيتان</numerusform>
            <numerusform>%n ثوانٍ</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Drillmate needs a display to show its windows on, and neither DISPLAY nor WAYLAND_DISPLAY names one.</source>
        <extracomment>Said on the terminal when the program is started outside a desktop. DISPLAY and WAYLAND_DISPLAY are the names of the variables, kept as they are.</extracomment>
        <translation>يحتاج Drillmate إلى شاشة يعرض عليها نوافذه، ولا يسمّي DISPLAY ولا WAYLAND_DISPLAY أي شاشة.</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>The print system says: %1</source>
        <translation>يقول نظام الطباعة: %1</translation>
    </message>
    <message>
        <source>The print system did not answer within %1 seconds.</source>
        <translation>لم يُجب نظام الطباعة خلال %1 ثانية.</translation>
    </message>
    <message>
        <source>The print system broke off the connection before it took the report.</source>
        <translation>قطع نظام الطباعة الاتصال قبل أن يستلم التقرير.</translation>
    </message>
    <message>
        <source>The print server %1 asked for a password, and none was given.</source>
        <translation>طلب خادم الطباعة %1 كلمة مرور، ولم تُكتب أي كلمة مرور.</translation>
    </message>
    <message>
        <source>The print server %1 did not accept the password.</source>
        <translation>لم يقبل خادم الطباعة %1 كلمة المرور.</translation>
    </message>
    <message>
        <source>The print server %1 is not available to you.</source>
        <translation>لا يُسمح لك باستخدام خادم الطباعة %1.</translation>
    </message>
    <message>
        <source>The printer %1 is not available to you.</source>
        <translation>لا يُسمح لك باستخدام الطابعة %1.</translation>
    </message>
    <message>
        <source>The print server %1 did not say which printer to use.</source>
        <translation>لم يذكر خادم الطباعة %1 أي طابعة تُستخدم.</translation>
    </message>
    <message>
        <source>The printer %1 refused the report.</source>
        <translation>رفضت الطابعة %1 التقرير.</translation>
    </message>
    <message>
        <source>The print server %1 cannot be reached.</source>
        <translation>تعذّر الوصول إلى خادم الطباعة %1.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>الطابعة %1 متوقفة.</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>الطابعة %1 لا تقبل مهام طباعة.</translation>
    </message>
    <message>
        <source>The print server %1 sent an answer too large to read.</source>
        <translation>أرسل خادم الطباعة %1 إجابة أكبر من أن تُقرأ.</translation>
    </message>
    <message>
        <source>The print server %1 kept answering, but never took the report.</source>
        <translation>ظل خادم الطباعة %1 يجيب، لكنه لم يستلم التقرير أبدًا.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <extracomment>Why a report could not be saved under the name chosen; it follows &quot;… could not be written:&quot;, as the system&apos;s own reasons do.</extracomment>
        <translation>إنه مجلد وليس ملفًا</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>إنه أنبوب مسمّى وليس ملفًا</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>إنه مقبس وليس ملفًا</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>إنه جهاز وليس ملفًا</translation>
    </message>
    <message>
        <source>Its links never lead to a file</source>
        <extracomment>Why a report could not be saved: the name is a link to a link, and so on, in a circle.</extracomment>
        <translation>روابطه لا تؤدي إلى أي ملف</translation>
    </message>
</context>
</TS>
