<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Drillmate</source>
        <translation>Drillmate সম্পর্কে</translation>
    </message>
    <message>
        <source>Drillmate</source>
        <translation>Drillmate</translation>
    </message>
    <message>
        <source>By the Drillmate developers</source>
        <translation>Drillmate-এর ডেভেলপারদের তৈরি</translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation>সংস্করণ 1.0.1</translation>
    </message>
    <message>
        <source>Windows Compatible</source>
        <translation>Windows-এ চলে</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
</context>
<context>
    <name>BeginCheck</name>
    <message>
        <source>Please Enter Name</source>
        <translatorcomment>The child is “তুমি”, as a teacher speaks to a pupil; a sentence ends in the danda ।, and a problem is an অঙ্ক, as in school books.</translatorcomment>
        <translation>তোমার নাম লেখো।</translation>
    </message>
    <message>
        <source>Please Choose Addition, Subtraction, Multiplication, or Division</source>
        <translation>যোগ, বিয়োগ, গুণ বা ভাগ থেকে একটি বেছে নাও।</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE for the TOP NUMBER.</source>
        <translatorcomment>The Bengali script has no capitals: the captions of the setup window stand in single quotation marks instead.</translatorcomment>
        <translation>‘উপরের সংখ্যা’-র ‘সবচেয়ে ছোট’ মান তার ‘সবচেয়ে বড়’ মানের চেয়ে বড় হতে পারবে না।</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the BOTTOM NUMBER cannot be higher than your HIGHEST VALUE for the BOTTOM NUMBER.</source>
        <translation>‘নিচের সংখ্যা’-র ‘সবচেয়ে ছোট’ মান তার ‘সবচেয়ে বড়’ মানের চেয়ে বড় হতে পারবে না।</translation>
    </message>
    <message>
        <source>Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not be higher than the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>‘নিচের সংখ্যা’-র ‘সবচেয়ে ছোট’ মান আবার দেখো। এটি ‘উপরের সংখ্যা’-র ‘সবচেয়ে বড়’ মানের চেয়ে বড় হতে পারবে না।</translation>
    </message>
    <message>
        <source>Highest Value must be 10 or higher</source>
        <translatorcomment>In the Bengali digits that the numbers the program puts into its texts take (Qt&apos;s Bengali locale).</translatorcomment>
        <translation>‘সবচেয়ে বড়’ মান ১০ বা তার বেশি হতে হবে।</translation>
    </message>
    <message>
        <source>Please Enter the Number of Problems</source>
        <translation>অঙ্কের সংখ্যা লেখো।</translation>
    </message>
    <message>
        <source>The number of problems must be a number.</source>
        <translation>অঙ্কের সংখ্যা একটি সংখ্যা হতে হবে।</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the TOP NUMBER.</source>
        <translation>‘উপরের সংখ্যা’-র ‘সবচেয়ে ছোট’ মান লেখো।</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>‘উপরের সংখ্যা’-র ‘সবচেয়ে ছোট’ মান একটি সংখ্যা হতে হবে।</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>‘উপরের সংখ্যা’-র ‘সবচেয়ে বড়’ মান লেখো।</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>‘উপরের সংখ্যা’-র ‘সবচেয়ে বড়’ মান একটি সংখ্যা হতে হবে।</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the BOTTOM NUMBER.</source>
        <translation>‘নিচের সংখ্যা’-র ‘সবচেয়ে ছোট’ মান লেখো।</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>‘নিচের সংখ্যা’-র ‘সবচেয়ে ছোট’ মান একটি সংখ্যা হতে হবে।</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the BOTTOM NUMBER.</source>
        <translation>‘নিচের সংখ্যা’-র ‘সবচেয়ে বড়’ মান লেখো।</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>‘নিচের সংখ্যা’-র ‘সবচেয়ে বড়’ মান একটি সংখ্যা হতে হবে।</translation>
    </message>
    <message>
        <source>Would you like negative numbers to be produced?</source>
        <translation>ঋণাত্মক সংখ্যাও কি আসবে?</translation>
    </message>
    <message>
        <source>The number of problems must be between %1 and %2.</source>
        <translation>অঙ্কের সংখ্যা %1 থেকে %2-এর মধ্যে হতে হবে।</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>‘উপরের সংখ্যা’-র ‘সবচেয়ে ছোট’ মান %1 থেকে %2-এর মধ্যে হতে হবে।</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>‘উপরের সংখ্যা’-র ‘সবচেয়ে বড়’ মান %1 থেকে %2-এর মধ্যে হতে হবে।</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>‘নিচের সংখ্যা’-র ‘সবচেয়ে ছোট’ মান %1 থেকে %2-এর মধ্যে হতে হবে।</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>‘নিচের সংখ্যা’-র ‘সবচেয়ে বড়’ মান %1 থেকে %2-এর মধ্যে হতে হবে।</translation>
    </message>
</context>
<context>
    <name>DrillDesign</name>
    <message>
        <source>Addition</source>
        <translation>যোগ</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The addition sign as a screen reader says it: &quot;7 plus 3&quot;.</extracomment>
        <translation>যোগ</translation>
    </message>
    <message>
        <source>&amp;Results Report</source>
        <translatorcomment>Bengali menus keep the Latin access key in brackets after the caption: Alt with a Bengali letter needs another keyboard layout.</translatorcomment>
        <translation>ফলাফলের রিপোর্ট(&amp;R)</translation>
    </message>
    <message>
        <source>Subject: Addition</source>
        <translation>ধরন: যোগ</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>বিয়োগ</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The subtraction sign as a screen reader says it: &quot;7 minus 3&quot;.</extracomment>
        <translation>বিয়োগ</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>রিপোর্ট(&amp;R)</translation>
    </message>
    <message>
        <source>Subject: Subtraction</source>
        <translation>ধরন: বিয়োগ</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>গুণ</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication sign as a screen reader says it: &quot;7 times 3&quot;.</extracomment>
        <translation>গুণ</translation>
    </message>
    <message>
        <source>Subject: Multiplication</source>
        <translation>ধরন: গুণ</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>ভাগ</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division sign as a screen reader says it: &quot;12 divided by 3&quot;.</extracomment>
        <translation>ভাগ</translation>
    </message>
    <message>
        <source>Subject: Division</source>
        <translation>ধরন: ভাগ</translation>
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
        <translatorcomment>Bengali school books write 7 × 5 and 12 ÷ 3.</translatorcomment>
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
        <translation>÷</translation>
    </message>
    <message>
        <source> / </source>
        <extracomment>The division sign in &quot;You entered 12 / 3 = 5&quot;, as your pupils write it, such as : or ÷; keep a space on either side.</extracomment>
        <translation> ÷ </translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 যোগ %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 বিয়োগ %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 গুণ %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 ভাগ %2</translation>
    </message>
</context>
<context>
    <name>DrillExercise</name>
    <message>
        <source>Please enter a number.</source>
        <translation>একটি সংখ্যা লেখো।</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>ঠিক হয়েছে!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>উঁহু, ভুল</translation>
    </message>
    <message>
        <source>You entered %1 = %2</source>
        <extracomment>%1 is the problem, such as &quot;7 + 5&quot;, and %2 what the learner typed.</extracomment>
        <translation>তুমি লিখেছ: %1 = %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>সঠিক উত্তর %1</translation>
    </message>
    <message>
        <source>Congratulations %1</source>
        <translation>অভিনন্দন, %1!</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 right out of %n problems</source>
        <extracomment>%1 is the number of right answers and %n the number of problems.</extracomment>
        <translation>
            <numerusform>%nটির মধ্যে %1টি ঠিক।</numerusform>
            <numerusform>%nটির মধ্যে %1টি ঠিক।</numerusform>
        </translation>
    </message>
    <message>
        <source>%1hrs:%2min:%3sec</source>
        <extracomment>The clock: hours, minutes and seconds. Its box is narrow; keep it as short.</extracomment>
        <translation>%1&#xa0;ঘ %2&#xa0;মি %3&#xa0;সে</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Answer:</source>
        <translation>উত্তর:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ঠিক</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>ভুল</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translatorcomment>Every problem answered so far, right or wrong; সমাধান would read as solved correctly.</translatorcomment>
        <translation>করা অঙ্ক</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>বাকি</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>সময়</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>আবার খেলো</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>মেনু</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>উপরের সংখ্যা</translation>
    </message>
    <message>
        <source>Bottom number</source>
        <translation>নিচের সংখ্যা</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>উত্তর</translation>
    </message>
    <message>
        <source>Smiling face: right</source>
        <translation>হাসিমুখ: ঠিক</translation>
    </message>
    <message>
        <source>Sad face: wrong</source>
        <translation>দুঃখী মুখ: ভুল</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>মন্তব্য</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>অভিনন্দন</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>উত্তর মিলিয়ে দেখো</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ফাইল(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>বন্ধ করো(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>প্রিন্ট(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>সাহায্য(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Drillmate সম্পর্কে(&amp;A)</translation>
    </message>
    <message>
        <source>No problem can be made from these ranges. Press Menu to choose others.</source>
        <translation>এই সংখ্যাগুলো দিয়ে কোনো অঙ্ক হয় না। অন্য সংখ্যা বাছতে ‘মেনু’ চাপো।</translation>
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
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>হ্যাঁ(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>না(&amp;N)</translation>
    </message>
</context>
<context>
    <name>ModuleFile</name>
    <message>
        <source>%1 was changed after Drillmate started; Drillmate must be started again to print.</source>
        <translation>Drillmate চালু হওয়ার পরে ফাইল %1 বদলে গেছে; প্রিন্ট করতে Drillmate আবার চালু করো।</translation>
    </message>
    <message>
        <source>%1 is cut short: it is not a whole printing module.</source>
        <translation>ফাইল %1 অসম্পূর্ণ: এটি পুরো প্রিন্টিং মডিউল নয়।</translation>
    </message>
    <message>
        <source>%1 is not a printing module for this computer.</source>
        <translation>ফাইল %1 এই কম্পিউটারের প্রিন্টিং মডিউল নয়।</translation>
    </message>
</context>
<context>
    <name>ModulePrinter</name>
    <message>
        <source>No printing module was found.</source>
        <translation>কোনো প্রিন্টিং মডিউল পাওয়া যায়নি।</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2</source>
        <translation>%1 লোড করা যায়নি: %2</translation>
    </message>
    <message>
        <source>%1 is a printing module of another version; this Drillmate needs version %2.</source>
        <translation>%1 অন্য সংস্করণের প্রিন্টিং মডিউল; এই Drillmate-এর দরকার সংস্করণ %2।</translation>
    </message>
    <message>
        <source>%1 is a printing module of version %2; this Drillmate needs version %3.</source>
        <translation>%1 সংস্করণ %2-এর প্রিন্টিং মডিউল; এই Drillmate-এর দরকার সংস্করণ %3।</translation>
    </message>
    <message>
        <source>%1 has no entry point %2.</source>
        <translation>%1-এ প্রবেশ বিন্দু %2 নেই।</translation>
    </message>
    <message>
        <source>%1 failed to start: %2</source>
        <translation>%1 চালু হতে পারেনি: %2</translation>
    </message>
    <message>
        <source>%1 failed to start.</source>
        <translation>%1 চালু হতে পারেনি।</translation>
    </message>
    <message>
        <source>%1 made no printer.</source>
        <translation>%1 কোনো প্রিন্টার তৈরি করেনি।</translation>
    </message>
    <message>
        <source>%1 failed while printing: %2</source>
        <translation>প্রিন্ট করার সময় %1-এ সমস্যা হয়েছে: %2</translation>
    </message>
    <message>
        <source>%1 failed while printing.</source>
        <translation>প্রিন্ট করার সময় %1-এ সমস্যা হয়েছে।</translation>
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
        <translation>প্রিন্ট সার্ভার %1 পাসওয়ার্ডটি মানেনি। আবার চেষ্টা করো।</translation>
    </message>
    <message>
        <source>The print server %1 asks for a password to print the report.</source>
        <translation>রিপোর্ট প্রিন্ট করতে প্রিন্ট সার্ভার %1 পাসওয়ার্ড চাইছে।</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>ব্যবহারকারীর নাম(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>পাসওয়ার্ড(&amp;P):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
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
        <translation>Drillmate ফলাফলের রিপোর্ট</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>পাতাটি আঁকা যায়নি।</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 লেখা যায়নি: %2।</translation>
    </message>
</context>
<context>
    <name>ReportLines</name>
    <message>
        <source>n/a</source>
        <translation>প্রযোজ্য নয়</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>নাম: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>তারিখ: </translation>
    </message>
    <message>
        <source>Top Number Range: %1 to %2</source>
        <translation>উপরের সংখ্যা: %1 থেকে %2</translation>
    </message>
    <message>
        <source>Bottom Number Range: %1 to %2</source>
        <translation>নিচের সংখ্যা: %1 থেকে %2</translation>
    </message>
    <message>
        <source>Number of problems: </source>
        <translation>অঙ্কের সংখ্যা: </translation>
    </message>
    <message>
        <source>Number of problems correct: </source>
        <translation>ঠিক অঙ্ক: </translation>
    </message>
    <message>
        <source>Number of problems wrong: </source>
        <translation>ভুল অঙ্ক: </translation>
    </message>
    <message>
        <source>Percent correct: </source>
        <translation>ঠিক উত্তরের হার: </translation>
    </message>
    <message>
        <source>Number of Attempts: %1</source>
        <translation>চেষ্টার সংখ্যা: %1</translation>
    </message>
    <message>
        <source>Time to complete excercise: </source>
        <translation>সময় লেগেছে: </translation>
    </message>
    <message>
        <source> You have not completed the exercise. Please complete the exercise before printing.</source>
        <extracomment>The space at the start is the program&apos;s own; keep it.</extracomment>
        <translation> তুমি অনুশীলনটি শেষ করোনি। প্রিন্ট করার আগে অনুশীলনটি শেষ করো।</translation>
    </message>
</context>
<context>
    <name>ReportService</name>
    <message>
        <source>The report could not be saved.
%1</source>
        <translation>রিপোর্টটি সংরক্ষণ করা যায়নি।
%1</translation>
    </message>
    <message>
        <source>The report was saved as %1 instead.</source>
        <translation>তার বদলে রিপোর্টটি %1 নামে সংরক্ষণ করা হয়েছে।</translation>
    </message>
    <message>
        <source>The report could not be printed: the print system is not running.</source>
        <translation>রিপোর্টটি প্রিন্ট করা যায়নি: প্রিন্ট সিস্টেম চলছে না।</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set as the default one.</source>
        <translation>রিপোর্টটি প্রিন্ট করা যায়নি: কোনো ডিফল্ট প্রিন্টার ঠিক করা নেই।</translation>
    </message>
    <message>
        <source>The report could not be printed.
%1</source>
        <translation>রিপোর্টটি প্রিন্ট করা যায়নি।
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: Drillmate&apos;s printing part could not be loaded.
%1</source>
        <translation>রিপোর্টটি প্রিন্ট করা যায়নি: Drillmate-এর প্রিন্টিং অংশ লোড করা যায়নি।
%1</translation>
    </message>
    <message>
        <source>Drillmate report</source>
        <extracomment>The start of the file name proposed for the report&apos;s PDF; the learner&apos;s name and the date follow, as in &quot;Drillmate report ANN 2026-12-16.pdf&quot;. Letters, digits, blanks, - and _ only: any other character is left out of the name.</extracomment>
        <translation>Drillmate রিপোর্ট</translation>
    </message>
    <message>
        <source>The printer failed in a way it did not name.</source>
        <translation>প্রিন্টারে সমস্যা হয়েছে, কিন্তু কী সমস্যা তা জানায়নি।</translation>
    </message>
    <message>
        <source>Save the report as a PDF instead?</source>
        <translation>তার বদলে রিপোর্টটি PDF হিসেবে সংরক্ষণ করবে?</translation>
    </message>
    <message>
        <source>The report could not be printed: there is no printer.</source>
        <translation>রিপোর্টটি প্রিন্ট করা যায়নি: কোনো প্রিন্টার নেই।</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save the report as PDF</source>
        <translation>রিপোর্টটি PDF হিসেবে সংরক্ষণ করো</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ফাইল (*.pdf)</translation>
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
        <translation>তোমার নাম:</translation>
    </message>
    <message>
        <source>Choose One</source>
        <translation>একটি বেছে নাও</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>যোগ</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>বিয়োগ</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>গুণ</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>ভাগ</translation>
    </message>
    <message>
        <source>Enter number of problems:</source>
        <translation>অঙ্কের সংখ্যা:</translation>
    </message>
    <message>
        <source>Top Number</source>
        <translation>উপরের সংখ্যা</translation>
    </message>
    <message>
        <source>Lowest Value</source>
        <translatorcomment>The boxes&apos; label is short; the messages quote it and add মান after it.</translatorcomment>
        <translation>সবচেয়ে ছোট</translation>
    </message>
    <message>
        <source>Highest Value</source>
        <translation>সবচেয়ে বড়</translation>
    </message>
    <message>
        <source>Bottom Number</source>
        <translation>নিচের সংখ্যা</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>শুরু করো</translation>
    </message>
    <message>
        <source>Top Number, Lowest Value</source>
        <translation>উপরের সংখ্যা, সবচেয়ে ছোট মান</translation>
    </message>
    <message>
        <source>Top Number, Highest Value</source>
        <translation>উপরের সংখ্যা, সবচেয়ে বড় মান</translation>
    </message>
    <message>
        <source>Bottom Number, Lowest Value</source>
        <translation>নিচের সংখ্যা, সবচেয়ে ছোট মান</translation>
    </message>
    <message>
        <source>Bottom Number, Highest Value</source>
        <translation>নিচের সংখ্যা, সবচেয়ে বড় মান</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ফাইল(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>বন্ধ করো(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>রং(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;hange Color</source>
        <translation>রং বদলাও(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>সাহায্য(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Drillmate সম্পর্কে(&amp;A)</translation>
    </message>
    <message>
        <source>Choose Highest Value</source>
        <translation>সবচেয়ে বড় মান বেছে নাও</translation>
    </message>
    <message>
        <source>You clicked on the &apos;Cancel&apos; button</source>
        <translation>তুমি ‘বাতিল’ বোতাম চেপেছ।</translation>
    </message>
</context>
<context>
    <name>SpokenDrill</name>
    <message>
        <source>You entered %1 equals %2</source>
        <extracomment>Said, not shown: %1 is the problem in words, such as &quot;7 plus 3&quot;, and %2 what the learner typed. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>তুমি লিখেছ %1 সমান %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <extracomment>Said, not shown: %1 is the correct answer. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>সঠিক উত্তর %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Said, not shown: the clock as a listener hears it, such as &quot;0 hours 4 minutes 1 second&quot;; %1 is the hours, %2 the minutes and %3 the seconds, each with its word. No punctuation: a screen reader reads it.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n ঘণ্টা</numerusform>
            <numerusform>%n ঘণ্টা</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ঘণ্টা</numerusform>
            <numerusform>%n ঘণ্টা</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n মিনিট</numerusform>
            <numerusform>%n মিনিট</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n মিনিট</numerusform>
            <numerusform>%n মিনিট</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n সেকেন্ড</numerusform>
            <numerusform>%n সেকেন্ড</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n সেকেন্ড</numerusform>
            <numerusform>%n সেকেন্ড</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Drillmate needs a display to show its windows on, and neither DISPLAY nor WAYLAND_DISPLAY names one.</source>
        <extracomment>Said on the terminal when the program is started outside a desktop. DISPLAY and WAYLAND_DISPLAY are the names of the variables, kept as they are.</extracomment>
        <translation>Drillmate-এর জানালা দেখাতে একটি ডিসপ্লে দরকার, কিন্তু DISPLAY বা WAYLAND_DISPLAY কোনোটিই কোনো ডিসপ্লের নাম বলে না।</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>The print system says: %1</source>
        <translation>প্রিন্ট সিস্টেম জানাচ্ছে: %1</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>প্রিন্টার %1 থেমে আছে।</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>প্রিন্টার %1 কোনো কাজ নিচ্ছে না।</translation>
    </message>
    <message>
        <source>The printer %1 refused the report.</source>
        <translation>প্রিন্টার %1 রিপোর্টটি নিতে রাজি হয়নি।</translation>
    </message>
    <message>
        <source>The print system did not answer within %1 seconds.</source>
        <translation>প্রিন্ট সিস্টেম %1 সেকেন্ডের মধ্যে উত্তর দেয়নি।</translation>
    </message>
    <message>
        <source>The print system broke off the connection before it took the report.</source>
        <translation>রিপোর্টটি নেওয়ার আগেই প্রিন্ট সিস্টেম সংযোগ বিচ্ছিন্ন করেছে।</translation>
    </message>
    <message>
        <source>The print server %1 asked for a password, and none was given.</source>
        <translation>প্রিন্ট সার্ভার %1 পাসওয়ার্ড চেয়েছিল, কিন্তু কোনো পাসওয়ার্ড দেওয়া হয়নি।</translation>
    </message>
    <message>
        <source>The print server %1 did not accept the password.</source>
        <translation>প্রিন্ট সার্ভার %1 পাসওয়ার্ডটি মানেনি।</translation>
    </message>
    <message>
        <source>The print server %1 is not available to you.</source>
        <translation>তুমি প্রিন্ট সার্ভার %1 ব্যবহার করতে পারবে না।</translation>
    </message>
    <message>
        <source>The printer %1 is not available to you.</source>
        <translation>তুমি প্রিন্টার %1 ব্যবহার করতে পারবে না।</translation>
    </message>
    <message>
        <source>The print server %1 did not say which printer to use.</source>
        <translation>প্রিন্ট সার্ভার %1 জানায়নি কোন প্রিন্টার ব্যবহার করতে হবে।</translation>
    </message>
    <message>
        <source>The print server %1 cannot be reached.</source>
        <translation>প্রিন্ট সার্ভার %1-এর সঙ্গে যোগাযোগ করা যাচ্ছে না।</translation>
    </message>
    <message>
        <source>The print server %1 sent an answer too large to read.</source>
        <translation>প্রিন্ট সার্ভার %1 এত বড় উত্তর পাঠিয়েছে যে তা পড়া যায় না।</translation>
    </message>
    <message>
        <source>The print server %1 kept answering, but never took the report.</source>
        <translation>প্রিন্ট সার্ভার %1 উত্তর দিয়েই গেছে, কিন্তু রিপোর্টটি কখনো নেয়নি।</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <extracomment>Why a report could not be saved under the name chosen; it follows &quot;… could not be written:&quot;, as the system&apos;s own reasons do.</extracomment>
        <translation>এটি একটি ফোল্ডার, ফাইল নয়</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>এটি একটি নেমড পাইপ, ফাইল নয়</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>এটি একটি সকেট, ফাইল নয়</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>এটি একটি ডিভাইস, ফাইল নয়</translation>
    </message>
    <message>
        <source>Its links never lead to a file</source>
        <extracomment>Why a report could not be saved: the name is a link to a link, and so on, in a circle.</extracomment>
        <translation>এর লিঙ্কগুলো কখনো কোনো ফাইলে পৌঁছায় না</translation>
    </message>
</context>
</TS>
