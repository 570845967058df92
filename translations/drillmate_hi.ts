<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Drillmate</source>
        <translation>Drillmate के बारे में</translation>
    </message>
    <message>
        <source>Drillmate</source>
        <translation>Drillmate</translation>
    </message>
    <message>
        <source>By the Drillmate developers</source>
        <translation>Drillmate के डेवलपरों की ओर से</translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation>संस्करण 1.0.1</translation>
    </message>
    <message>
        <source>Windows Compatible</source>
        <translation>Windows पर चलता है</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>BeginCheck</name>
    <message>
        <source>Please Enter Name</source>
        <translatorcomment>The child is “तुम”, as a teacher speaks to a pupil; a sentence ends in the danda ।, and the numbers stay in the international digits the program shows and the keyboard types.</translatorcomment>
        <translation>अपना नाम लिखो।</translation>
    </message>
    <message>
        <source>Please Choose Addition, Subtraction, Multiplication, or Division</source>
        <translation>जोड़, घटाव, गुणा या भाग में से एक चुनो।</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE for the TOP NUMBER.</source>
        <translatorcomment>Devanagari has no capitals: the captions of the setup window stand in single quotation marks instead.</translatorcomment>
        <translation>‘ऊपर की संख्या’ का ‘सबसे छोटा मान’ उसके ‘सबसे बड़े मान’ से बड़ा नहीं हो सकता।</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the BOTTOM NUMBER cannot be higher than your HIGHEST VALUE for the BOTTOM NUMBER.</source>
        <translation>‘नीचे की संख्या’ का ‘सबसे छोटा मान’ उसके ‘सबसे बड़े मान’ से बड़ा नहीं हो सकता।</translation>
    </message>
    <message>
        <source>Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not be higher than the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>‘नीचे की संख्या’ का ‘सबसे छोटा मान’ जाँच लो। यह ‘ऊपर की संख्या’ के ‘सबसे बड़े मान’ से बड़ा नहीं हो सकता।</translation>
    </message>
    <message>
        <source>Highest Value must be 10 or higher</source>
        <translation>‘सबसे बड़ा मान’ 10 या उससे ज़्यादा होना चाहिए।</translation>
    </message>
    <message>
        <source>Please Enter the Number of Problems</source>
        <translation>सवालों की संख्या लिखो।</translation>
    </message>
    <message>
        <source>The number of problems must be a number.</source>
        <translation>सवालों की संख्या अंकों में होनी चाहिए।</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the TOP NUMBER.</source>
        <translation>‘ऊपर की संख्या’ का ‘सबसे छोटा मान’ लिखो।</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>‘ऊपर की संख्या’ का ‘सबसे छोटा मान’ अंकों में होना चाहिए।</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>‘ऊपर की संख्या’ का ‘सबसे बड़ा मान’ लिखो।</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>‘ऊपर की संख्या’ का ‘सबसे बड़ा मान’ अंकों में होना चाहिए।</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the BOTTOM NUMBER.</source>
        <translation>‘नीचे की संख्या’ का ‘सबसे छोटा मान’ लिखो।</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>‘नीचे की संख्या’ का ‘सबसे छोटा मान’ अंकों में होना चाहिए।</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the BOTTOM NUMBER.</source>
        <translation>‘नीचे की संख्या’ का ‘सबसे बड़ा मान’ लिखो।</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>‘नीचे की संख्या’ का ‘सबसे बड़ा मान’ अंकों में होना चाहिए।</translation>
    </message>
    <message>
        <source>Would you like negative numbers to be produced?</source>
        <translation>क्या ऋणात्मक संख्याएँ भी आएँ?</translation>
    </message>
    <message>
        <source>The number of problems must be between %1 and %2.</source>
        <translation>सवालों की संख्या %1 से %2 के बीच होनी चाहिए।</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>‘ऊपर की संख्या’ का ‘सबसे छोटा मान’ %1 से %2 के बीच होना चाहिए।</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>‘ऊपर की संख्या’ का ‘सबसे बड़ा मान’ %1 से %2 के बीच होना चाहिए।</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>‘नीचे की संख्या’ का ‘सबसे छोटा मान’ %1 से %2 के बीच होना चाहिए।</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>‘नीचे की संख्या’ का ‘सबसे बड़ा मान’ %1 से %2 के बीच होना चाहिए।</translation>
    </message>
</context>
<context>
    <name>DrillDesign</name>
    <message>
        <source>Addition</source>
        <translation>जोड़</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The addition sign as a screen reader says it: &quot;7 plus 3&quot;.</extracomment>
        <translation>जमा</translation>
    </message>
    <message>
        <source>&amp;Results Report</source>
        <translatorcomment>Hindi menus keep the Latin access key in brackets after the caption: Alt with a Devanagari letter needs another keyboard layout.</translatorcomment>
        <translation>परिणाम रिपोर्ट(&amp;R)</translation>
    </message>
    <message>
        <source>Subject: Addition</source>
        <translation>प्रकार: जोड़</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>घटाव</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The subtraction sign as a screen reader says it: &quot;7 minus 3&quot;.</extracomment>
        <translation>घटा</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>रिपोर्ट(&amp;R)</translation>
    </message>
    <message>
        <source>Subject: Subtraction</source>
        <translation>प्रकार: घटाव</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>गुणा</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication sign as a screen reader says it: &quot;7 times 3&quot;.</extracomment>
        <translation>गुणा</translation>
    </message>
    <message>
        <source>Subject: Multiplication</source>
        <translation>प्रकार: गुणा</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>भाग</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division sign as a screen reader says it: &quot;12 divided by 3&quot;.</extracomment>
        <translation>भाग</translation>
    </message>
    <message>
        <source>Subject: Division</source>
        <translation>प्रकार: भाग</translation>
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
        <translatorcomment>Hindi school books write 7 × 5 and 12 ÷ 3.</translatorcomment>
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
        <translation>%1 जमा %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 घटा %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 गुणा %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 भाग %2</translation>
    </message>
</context>
<context>
    <name>DrillExercise</name>
    <message>
        <source>Please enter a number.</source>
        <translation>कोई संख्या लिखो।</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>सही!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>ओह, ग़लत</translation>
    </message>
    <message>
        <source>You entered %1 = %2</source>
        <extracomment>%1 is the problem, such as &quot;7 + 5&quot;, and %2 what the learner typed.</extracomment>
        <translation>तुमने लिखा: %1 = %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>सही उत्तर है %1</translation>
    </message>
    <message>
        <source>Congratulations %1</source>
        <translation>बधाई हो, %1!</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 right out of %n problems</source>
        <extracomment>%1 is the number of right answers and %n the number of problems.</extracomment>
        <translation>
            <numerusform>%n में से %1 सवाल सही।</numerusform>
            <numerusform>%n में से %1 सवाल सही।</numerusform>
        </translation>
    </message>
    <message>
        <source>%1hrs:%2min:%3sec</source>
        <extracomment>The clock: hours, minutes and seconds. Its box is narrow; keep it as short.</extracomment>
        <translation>%1&#xa0;घं %2&#xa0;मि %3&#xa0;से</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Answer:</source>
        <translation>उत्तर:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>सही</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>ग़लत</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translatorcomment>Every problem answered so far, right or wrong; हल किए would read as solved correctly.</translatorcomment>
        <translation>किए गए</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>बाकी</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>समय</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>फिर से खेलो</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>मेन्यू</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>ऊपर की संख्या</translation>
    </message>
    <message>
        <source>Bottom number</source>
        <translation>नीचे की संख्या</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>उत्तर</translation>
    </message>
    <message>
        <source>Smiling face: right</source>
        <translation>मुस्कुराता चेहरा: सही</translation>
    </message>
    <message>
        <source>Sad face: wrong</source>
        <translation>उदास चेहरा: ग़लत</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>टिप्पणी</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>बधाई हो</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>उत्तर जाँचो</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>फ़ाइल(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बंद करो(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>प्रिंट(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>मदद(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Drillmate के बारे में(&amp;A)</translation>
    </message>
    <message>
        <source>No problem can be made from these ranges. Press Menu to choose others.</source>
        <translation>इन संख्याओं से कोई सवाल नहीं बनता। दूसरी चुनने के लिए ‘मेन्यू’ दबाओ।</translation>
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
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>हाँ(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>नहीं(&amp;N)</translation>
    </message>
</context>
<context>
    <name>ModuleFile</name>
    <message>
        <source>%1 was changed after Drillmate started; Drillmate must be started again to print.</source>
        <translation>Drillmate के शुरू होने के बाद फ़ाइल %1 बदल गई; प्रिंट करने के लिए Drillmate को फिर से शुरू करो।</translation>
    </message>
    <message>
        <source>%1 is cut short: it is not a whole printing module.</source>
        <translation>फ़ाइल %1 अधूरी है: यह पूरा प्रिंटिंग मॉड्यूल नहीं है।</translation>
    </message>
    <message>
        <source>%1 is not a printing module for this computer.</source>
        <translation>फ़ाइल %1 इस कंप्यूटर के लिए प्रिंटिंग मॉड्यूल नहीं है।</translation>
    </message>
</context>
<context>
    <name>ModulePrinter</name>
    <message>
        <source>No printing module was found.</source>
        <translation>कोई प्रिंटिंग मॉड्यूल नहीं मिला।</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2</source>
        <translation>%1 लोड नहीं हो सका: %2</translation>
    </message>
    <message>
        <source>%1 is a printing module of another version; this Drillmate needs version %2.</source>
        <translation>%1 किसी दूसरे संस्करण का प्रिंटिंग मॉड्यूल है; इस Drillmate को संस्करण %2 चाहिए।</translation>
    </message>
    <message>
        <source>%1 is a printing module of version %2; this Drillmate needs version %3.</source>
        <translation>%1 संस्करण %2 का प्रिंटिंग मॉड्यूल है; इस Drillmate को संस्करण %3 चाहिए।</translation>
    </message>
    <message>
        <source>%1 has no entry point %2.</source>
        <translation>%1 में प्रवेश बिंदु %2 नहीं है।</translation>
    </message>
    <message>
        <source>%1 failed to start: %2</source>
        <translation>%1 शुरू नहीं हो सका: %2</translation>
    </message>
    <message>
        <source>%1 failed to start.</source>
        <translation>%1 शुरू नहीं हो सका।</translation>
    </message>
    <message>
        <source>%1 made no printer.</source>
        <translation>%1 ने कोई प्रिंटर नहीं बनाया।</translation>
    </message>
    <message>
        <source>%1 failed while printing: %2</source>
        <translation>प्रिंट करते समय %1 में गड़बड़ी हुई: %2</translation>
    </message>
    <message>
        <source>%1 failed while printing.</source>
        <translation>प्रिंट करते समय %1 में गड़बड़ी हुई।</translation>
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
        <translation>प्रिंट सर्वर %1 ने पासवर्ड नहीं माना। फिर से कोशिश करो।</translation>
    </message>
    <message>
        <source>The print server %1 asks for a password to print the report.</source>
        <translation>रिपोर्ट प्रिंट करने के लिए प्रिंट सर्वर %1 पासवर्ड माँग रहा है।</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>उपयोगकर्ता नाम(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>पासवर्ड(&amp;P):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करो</translation>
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
        <translation>Drillmate परिणाम रिपोर्ट</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>पेज नहीं बन सका।</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 नहीं लिखी जा सकी: %2।</translation>
    </message>
</context>
<context>
    <name>ReportLines</name>
    <message>
        <source>n/a</source>
        <translation>लागू नहीं</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>नाम: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>तारीख़: </translation>
    </message>
    <message>
        <source>Top Number Range: %1 to %2</source>
        <translation>ऊपर की संख्या: %1 से %2 तक</translation>
    </message>
    <message>
        <source>Bottom Number Range: %1 to %2</source>
        <translation>नीचे की संख्या: %1 से %2 तक</translation>
    </message>
    <message>
        <source>Number of problems: </source>
        <translation>सवालों की संख्या: </translation>
    </message>
    <message>
        <source>Number of problems correct: </source>
        <translation>सही सवाल: </translation>
    </message>
    <message>
        <source>Number of problems wrong: </source>
        <translation>ग़लत सवाल: </translation>
    </message>
    <message>
        <source>Percent correct: </source>
        <translation>सही उत्तरों का प्रतिशत: </translation>
    </message>
    <message>
        <source>Number of Attempts: %1</source>
        <translation>कोशिशों की संख्या: %1</translation>
    </message>
    <message>
        <source>Time to complete excercise: </source>
        <translation>लगा समय: </translation>
    </message>
    <message>
        <source> You have not completed the exercise. Please complete the exercise before printing.</source>
        <extracomment>The space at the start is the program&apos;s own; keep it.</extracomment>
        <translation> तुमने अभ्यास पूरा नहीं किया है। प्रिंट करने से पहले अभ्यास पूरा करो।</translation>
    </message>
</context>
<context>
    <name>ReportService</name>
    <message>
        <source>The report could not be saved.
%1</source>
        <translation>रिपोर्ट सहेजी नहीं जा सकी।
%1</translation>
    </message>
    <message>
        <source>The report was saved as %1 instead.</source>
        <translation>इसकी जगह रिपोर्ट %1 नाम से सहेजी गई।</translation>
    </message>
    <message>
        <source>The report could not be printed: the print system is not running.</source>
        <translation>रिपोर्ट प्रिंट नहीं हो सकी: प्रिंट सिस्टम नहीं चल रहा है।</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set as the default one.</source>
        <translation>रिपोर्ट प्रिंट नहीं हो सकी: कोई डिफ़ॉल्ट प्रिंटर तय नहीं है।</translation>
    </message>
    <message>
        <source>The report could not be printed.
%1</source>
        <translation>रिपोर्ट प्रिंट नहीं हो सकी।
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: Drillmate&apos;s printing part could not be loaded.
%1</source>
        <translation>रिपोर्ट प्रिंट नहीं हो सकी: Drillmate का प्रिंटिंग वाला हिस्सा लोड नहीं हो सका।
%1</translation>
    </message>
    <message>
        <source>Drillmate report</source>
        <extracomment>The start of the file name proposed for the report&apos;s PDF; the learner&apos;s name and the date follow, as in &quot;Drillmate report ANN 2026-12-16.pdf&quot;. Letters, digits, blanks, - and _ only: any other character is left out of the name.</extracomment>
        <translation>Drillmate रिपोर्ट</translation>
    </message>
    <message>
        <source>The printer failed in a way it did not name.</source>
        <translation>प्रिंटर में गड़बड़ी हुई, पर उसने नहीं बताया कि क्या।</translation>
    </message>
    <message>
        <source>Save the report as a PDF instead?</source>
        <translation>क्या इसकी जगह रिपोर्ट को PDF के रूप में सहेजें?</translation>
    </message>
    <message>
        <source>The report could not be printed: there is no printer.</source>
        <translation>रिपोर्ट प्रिंट नहीं हो सकी: कोई प्रिंटर नहीं है।</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save the report as PDF</source>
        <translation>रिपोर्ट को PDF के रूप में सहेजो</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF फ़ाइलें (*.pdf)</translation>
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
        <translation>अपना नाम:</translation>
    </message>
    <message>
        <source>Choose One</source>
        <translation>कोई एक चुनो</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>जोड़</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>घटाव</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>गुणा</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>भाग</translation>
    </message>
    <message>
        <source>Enter number of problems:</source>
        <translation>सवालों की संख्या:</translation>
    </message>
    <message>
        <source>Top Number</source>
        <translation>ऊपर की संख्या</translation>
    </message>
    <message>
        <source>Lowest Value</source>
        <translation>सबसे छोटा मान</translation>
    </message>
    <message>
        <source>Highest Value</source>
        <translation>सबसे बड़ा मान</translation>
    </message>
    <message>
        <source>Bottom Number</source>
        <translation>नीचे की संख्या</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>शुरू करो</translation>
    </message>
    <message>
        <source>Top Number, Lowest Value</source>
        <translation>ऊपर की संख्या, सबसे छोटा मान</translation>
    </message>
    <message>
        <source>Top Number, Highest Value</source>
        <translation>ऊपर की संख्या, सबसे बड़ा मान</translation>
    </message>
    <message>
        <source>Bottom Number, Lowest Value</source>
        <translation>नीचे की संख्या, सबसे छोटा मान</translation>
    </message>
    <message>
        <source>Bottom Number, Highest Value</source>
        <translation>नीचे की संख्या, सबसे बड़ा मान</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>फ़ाइल(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बंद करो(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>रंग(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;hange Color</source>
        <translation>रंग बदलो(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>मदद(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Drillmate के बारे में(&amp;A)</translation>
    </message>
    <message>
        <source>Choose Highest Value</source>
        <translation>सबसे बड़ा मान चुनो</translation>
    </message>
    <message>
        <source>You clicked on the &apos;Cancel&apos; button</source>
        <translation>तुमने ‘रद्द करो’ बटन दबाया।</translation>
    </message>
</context>
<context>
    <name>SpokenDrill</name>
    <message>
        <source>You entered %1 equals %2</source>
        <extracomment>Said, not shown: %1 is the problem in words, such as &quot;7 plus 3&quot;, and %2 what the learner typed. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>तुमने लिखा %1 बराबर %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <extracomment>Said, not shown: %1 is the correct answer. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>सही उत्तर है %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Said, not shown: the clock as a listener hears it, such as &quot;0 hours 4 minutes 1 second&quot;; %1 is the hours, %2 the minutes and %3 the seconds, each with its word. No punctuation: a screen reader reads it.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n घंटा</numerusform>
            <numerusform>%n घंटे</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n घंटा</numerusform>
            <numerusform>%n घंटे</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n मिनट</numerusform>
            <numerusform>%n मिनट</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n मिनट</numerusform>
            <numerusform>%n मिनट</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n सेकंड</numerusform>
            <numerusform>%n सेकंड</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n सेकंड</numerusform>
            <numerusform>%n सेकंड</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Drillmate needs a display to show its windows on, and neither DISPLAY nor WAYLAND_DISPLAY names one.</source>
        <extracomment>Said on the terminal when the program is started outside a desktop. DISPLAY and WAYLAND_DISPLAY are the names of the variables, kept as they are.</extracomment>
        <translation>Drillmate को अपनी विंडो दिखाने के लिए डिस्प्ले चाहिए, लेकिन न DISPLAY और न WAYLAND_DISPLAY किसी डिस्प्ले का नाम बताता है।</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>The print system says: %1</source>
        <translation>प्रिंट सिस्टम का संदेश: %1</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>प्रिंटर %1 रुका हुआ है।</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>प्रिंटर %1 कोई काम नहीं ले रहा है।</translation>
    </message>
    <message>
        <source>The printer %1 refused the report.</source>
        <translation>प्रिंटर %1 ने रिपोर्ट लेने से मना कर दिया।</translation>
    </message>
    <message>
        <source>The print system did not answer within %1 seconds.</source>
        <translation>प्रिंट सिस्टम ने %1 सेकंड में जवाब नहीं दिया।</translation>
    </message>
    <message>
        <source>The print system broke off the connection before it took the report.</source>
        <translation>प्रिंट सिस्टम ने रिपोर्ट लेने से पहले ही कनेक्शन तोड़ दिया।</translation>
    </message>
    <message>
        <source>The print server %1 asked for a password, and none was given.</source>
        <translation>प्रिंट सर्वर %1 ने पासवर्ड माँगा, पर कोई पासवर्ड नहीं दिया गया।</translation>
    </message>
    <message>
        <source>The print server %1 did not accept the password.</source>
        <translation>प्रिंट सर्वर %1 ने पासवर्ड नहीं माना।</translation>
    </message>
    <message>
        <source>The print server %1 is not available to you.</source>
        <translation>तुम प्रिंट सर्वर %1 का उपयोग नहीं कर सकते।</translation>
    </message>
    <message>
        <source>The printer %1 is not available to you.</source>
        <translation>तुम प्रिंटर %1 का उपयोग नहीं कर सकते।</translation>
    </message>
    <message>
        <source>The print server %1 did not say which printer to use.</source>
        <translation>प्रिंट सर्वर %1 ने नहीं बताया कि कौन-सा प्रिंटर इस्तेमाल करना है।</translation>
    </message>
    <message>
        <source>The print server %1 cannot be reached.</source>
        <translation>प्रिंट सर्वर %1 तक पहुँचा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>The print server %1 sent an answer too large to read.</source>
        <translation>प्रिंट सर्वर %1 ने इतना बड़ा जवाब भेजा कि उसे पढ़ा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>The print server %1 kept answering, but never took the report.</source>
        <translation>प्रिंट सर्वर %1 जवाब तो देता रहा, पर उसने रिपोर्ट कभी नहीं ली।</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <extracomment>Why a report could not be saved under the name chosen; it follows &quot;… could not be written:&quot;, as the system&apos;s own reasons do.</extracomment>
        <translation>यह फ़ोल्डर है, फ़ाइल नहीं</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>यह नेम्ड पाइप है, फ़ाइल नहीं</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>यह सॉकेट है, फ़ाइल नहीं</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>यह डिवाइस है, फ़ाइल नहीं</translation>
    </message>
    <message>
        <source>Its links never lead to a file</source>
        <extracomment>Why a report could not be saved: the name is a link to a link, and so on, in a circle.</extracomment>
        <translation>इसके लिंक कभी किसी फ़ाइल तक नहीं पहुँचते</translation>
    </message>
</context>
</TS>
