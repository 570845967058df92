<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Drillmate</source>
        <translation>Drillmate 정보</translation>
    </message>
    <message>
        <source>Drillmate</source>
        <translation>Drillmate</translation>
    </message>
    <message>
        <source>By the Drillmate developers</source>
        <translation>만든 사람: Drillmate 개발자들</translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation>버전 1.0.1</translation>
    </message>
    <message>
        <source>Windows Compatible</source>
        <translation>Windows 호환</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>BeginCheck</name>
    <message>
        <source>Please Enter Name</source>
        <translatorcomment>Friendly informal speech (반말) throughout, as a children&apos;s program speaks to a pupil; the Japanese and German catalogues address the child the same way.</translatorcomment>
        <translation>이름을 입력해 줘.</translation>
    </message>
    <message>
        <source>Please Choose Addition, Subtraction, Multiplication, or Division</source>
        <translation>덧셈, 뺄셈, 곱셈, 나눗셈 중에서 하나를 골라 줘.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE for the TOP NUMBER.</source>
        <translatorcomment>Korean has no capitals: the captions of the setup window stand in single quotation marks instead.</translatorcomment>
        <translation>‘위의 수’의 ‘가장 작은 수’는 ‘가장 큰 수’보다 클 수 없어.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the BOTTOM NUMBER cannot be higher than your HIGHEST VALUE for the BOTTOM NUMBER.</source>
        <translation>‘아래의 수’의 ‘가장 작은 수’는 ‘가장 큰 수’보다 클 수 없어.</translation>
    </message>
    <message>
        <source>Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not be higher than the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>‘아래의 수’의 ‘가장 작은 수’를 확인해 줘. ‘위의 수’의 ‘가장 큰 수’보다 클 수 없어.</translation>
    </message>
    <message>
        <source>Highest Value must be 10 or higher</source>
        <translation>‘가장 큰 수’는 10 이상이어야 해.</translation>
    </message>
    <message>
        <source>Please Enter the Number of Problems</source>
        <translation>문제 수를 입력해 줘.</translation>
    </message>
    <message>
        <source>The number of problems must be a number.</source>
        <translation>문제 수는 숫자로 써야 해.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the TOP NUMBER.</source>
        <translation>‘위의 수’의 ‘가장 작은 수’를 입력해 줘.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>‘위의 수’의 ‘가장 작은 수’는 숫자로 써야 해.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>‘위의 수’의 ‘가장 큰 수’를 입력해 줘.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>‘위의 수’의 ‘가장 큰 수’는 숫자로 써야 해.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the BOTTOM NUMBER.</source>
        <translation>‘아래의 수’의 ‘가장 작은 수’를 입력해 줘.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>‘아래의 수’의 ‘가장 작은 수’는 숫자로 써야 해.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the BOTTOM NUMBER.</source>
        <translation>‘아래의 수’의 ‘가장 큰 수’를 입력해 줘.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>‘아래의 수’의 ‘가장 큰 수’는 숫자로 써야 해.</translation>
    </message>
    <message>
        <source>Would you like negative numbers to be produced?</source>
        <translation>음수도 나오게 할까?</translation>
    </message>
    <message>
        <source>The number of problems must be between %1 and %2.</source>
        <translatorcomment>“%1에서 %2 사이”: 에서 reads the same after every number, where 와/과 would depend on how the number is pronounced.</translatorcomment>
        <translation>문제 수는 %1에서 %2 사이여야 해.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>‘위의 수’의 ‘가장 작은 수’는 %1에서 %2 사이여야 해.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>‘위의 수’의 ‘가장 큰 수’는 %1에서 %2 사이여야 해.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>‘아래의 수’의 ‘가장 작은 수’는 %1에서 %2 사이여야 해.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>‘아래의 수’의 ‘가장 큰 수’는 %1에서 %2 사이여야 해.</translation>
    </message>
</context>
<context>
    <name>DrillDesign</name>
    <message>
        <source>Addition</source>
        <translation>덧셈</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The addition sign as a screen reader says it: &quot;7 plus 3&quot;.</extracomment>
        <translation>더하기</translation>
    </message>
    <message>
        <source>&amp;Results Report</source>
        <translation>결과 보고서(&amp;R)</translation>
    </message>
    <message>
        <source>Subject: Addition</source>
        <translation>계산: 덧셈</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>뺄셈</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The subtraction sign as a screen reader says it: &quot;7 minus 3&quot;.</extracomment>
        <translation>빼기</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>보고서(&amp;R)</translation>
    </message>
    <message>
        <source>Subject: Subtraction</source>
        <translation>계산: 뺄셈</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>곱셈</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication sign as a screen reader says it: &quot;7 times 3&quot;.</extracomment>
        <translation>곱하기</translation>
    </message>
    <message>
        <source>Subject: Multiplication</source>
        <translation>계산: 곱셈</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>나눗셈</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division sign as a screen reader says it: &quot;12 divided by 3&quot;.</extracomment>
        <translation>나누기</translation>
    </message>
    <message>
        <source>Subject: Division</source>
        <translation>계산: 나눗셈</translation>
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
        <translatorcomment>Korean school books write the cross ×, and ÷ for division.</translatorcomment>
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
        <translation>%1 더하기 %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 빼기 %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 곱하기 %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 나누기 %2</translation>
    </message>
</context>
<context>
    <name>DrillExercise</name>
    <message>
        <source>Please enter a number.</source>
        <translation>숫자를 입력해 줘.</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>맞았어!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>아쉽지만 틀렸어</translation>
    </message>
    <message>
        <source>You entered %1 = %2</source>
        <extracomment>%1 is the problem, such as &quot;7 + 5&quot;, and %2 what the learner typed.</extracomment>
        <translation>네가 쓴 답: %1 = %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>정답: %1</translation>
    </message>
    <message>
        <source>Congratulations %1</source>
        <translation>축하해, %1!</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 right out of %n problems</source>
        <extracomment>%1 is the number of right answers and %n the number of problems.</extracomment>
        <translation>
            <numerusform>%n문제 중에서 %1문제를 맞혔어.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1hrs:%2min:%3sec</source>
        <extracomment>The clock: hours, minutes and seconds. Its box is narrow; keep it as short.</extracomment>
        <translation>%1시간 %2분 %3초</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Answer:</source>
        <translation>답:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>맞음</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>틀림</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translatorcomment>Every problem answered so far, right or wrong; 푼 문제 would read as solved correctly.</translatorcomment>
        <translation>시도한 문제</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>남은 문제</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>다시 하기</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>위의 수</translation>
    </message>
    <message>
        <source>Bottom number</source>
        <translation>아래의 수</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>답</translation>
    </message>
    <message>
        <source>Smiling face: right</source>
        <translation>웃는 얼굴: 맞음</translation>
    </message>
    <message>
        <source>Sad face: wrong</source>
        <translation>슬픈 얼굴: 틀림</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>한마디</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>축하해</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>답 확인하기</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translatorcomment>Korean menus keep the Latin access key in brackets after the caption, as Korean desktops do: a Korean keyboard types Latin letters with Alt.</translatorcomment>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>인쇄(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Drillmate 정보(&amp;A)</translation>
    </message>
    <message>
        <source>No problem can be made from these ranges. Press Menu to choose others.</source>
        <translation>이 범위로는 문제를 만들 수 없어. ‘메뉴’를 눌러서 다른 수를 골라 줘.</translation>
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
        <translation>확인</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
</context>
<context>
    <name>ModuleFile</name>
    <message>
        <source>%1 was changed after Drillmate started; Drillmate must be started again to print.</source>
        <translatorcomment>The file&apos;s name stands after a colon or before a noun (파일, 모듈, 프린터, 서버) throughout: a particle written straight after it would have to match how the name ends.</translatorcomment>
        <translation>Drillmate가 시작된 뒤에 이 파일이 바뀌었어: %1. 인쇄하려면 Drillmate를 다시 시작해 줘.</translation>
    </message>
    <message>
        <source>%1 is cut short: it is not a whole printing module.</source>
        <translation>%1 파일은 잘려 있어서 완전한 인쇄 모듈이 아니야.</translation>
    </message>
    <message>
        <source>%1 is not a printing module for this computer.</source>
        <translation>%1 파일은 이 컴퓨터에 맞는 인쇄 모듈이 아니야.</translation>
    </message>
</context>
<context>
    <name>ModulePrinter</name>
    <message>
        <source>No printing module was found.</source>
        <translation>인쇄 모듈을 찾지 못했어.</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2</source>
        <translation>%1 파일을 불러오지 못했어: %2</translation>
    </message>
    <message>
        <source>%1 is a printing module of another version; this Drillmate needs version %2.</source>
        <translation>%1 파일은 다른 버전의 인쇄 모듈이야. 이 Drillmate에는 %2 버전이 필요해.</translation>
    </message>
    <message>
        <source>%1 is a printing module of version %2; this Drillmate needs version %3.</source>
        <translation>%1 파일은 %2 버전의 인쇄 모듈이야. 이 Drillmate에는 %3 버전이 필요해.</translation>
    </message>
    <message>
        <source>%1 has no entry point %2.</source>
        <translation>%1 파일에 진입점 %2 항목이 없어.</translation>
    </message>
    <message>
        <source>%1 failed to start: %2</source>
        <translation>%1 모듈을 시작하지 못했어: %2</translation>
    </message>
    <message>
        <source>%1 failed to start.</source>
        <translation>%1 모듈을 시작하지 못했어.</translation>
    </message>
    <message>
        <source>%1 made no printer.</source>
        <translation>%1 모듈이 프린터를 만들지 못했어.</translation>
    </message>
    <message>
        <source>%1 failed while printing: %2</source>
        <translation>%1 모듈이 인쇄하다가 실패했어: %2</translation>
    </message>
    <message>
        <source>%1 failed while printing.</source>
        <translation>%1 모듈이 인쇄하다가 실패했어.</translation>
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
        <translation>%1 인쇄 서버가 비밀번호를 받아들이지 않았어. 다시 해 봐.</translation>
    </message>
    <message>
        <source>The print server %1 asks for a password to print the report.</source>
        <translation>보고서를 인쇄하려면 %1 인쇄 서버에 비밀번호를 넣어야 해.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>사용자 이름(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>비밀번호(&amp;P):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <translation>Drillmate 결과 보고서</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>페이지를 그리지 못했어.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 파일을 쓰지 못했어: %2.</translation>
    </message>
</context>
<context>
    <name>ReportLines</name>
    <message>
        <source>n/a</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>이름: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>날짜: </translation>
    </message>
    <message>
        <source>Top Number Range: %1 to %2</source>
        <translation>위의 수 범위: %1부터 %2까지</translation>
    </message>
    <message>
        <source>Bottom Number Range: %1 to %2</source>
        <translation>아래의 수 범위: %1부터 %2까지</translation>
    </message>
    <message>
        <source>Number of problems: </source>
        <translation>문제 수: </translation>
    </message>
    <message>
        <source>Number of problems correct: </source>
        <translation>맞힌 문제 수: </translation>
    </message>
    <message>
        <source>Number of problems wrong: </source>
        <translation>틀린 문제 수: </translation>
    </message>
    <message>
        <source>Percent correct: </source>
        <translation>정답률: </translation>
    </message>
    <message>
        <source>Number of Attempts: %1</source>
        <translation>시도 횟수: %1</translation>
    </message>
    <message>
        <source>Time to complete excercise: </source>
        <translation>걸린 시간: </translation>
    </message>
    <message>
        <source> You have not completed the exercise. Please complete the exercise before printing.</source>
        <extracomment>The space at the start is the program&apos;s own; keep it.</extracomment>
        <translation> 아직 연습을 끝내지 않았어. 인쇄하기 전에 연습을 끝까지 해 줘.</translation>
    </message>
</context>
<context>
    <name>ReportService</name>
    <message>
        <source>The report could not be saved.
%1</source>
        <translation>보고서를 저장하지 못했어.
%1</translation>
    </message>
    <message>
        <source>The report was saved as %1 instead.</source>
        <translation>대신 보고서를 이 이름으로 저장했어: %1</translation>
    </message>
    <message>
        <source>The report could not be printed: the print system is not running.</source>
        <translation>보고서를 인쇄하지 못했어: 인쇄 시스템이 실행되고 있지 않아.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set as the default one.</source>
        <translation>보고서를 인쇄하지 못했어: 기본 프린터가 정해져 있지 않아.</translation>
    </message>
    <message>
        <source>The report could not be printed.
%1</source>
        <translation>보고서를 인쇄하지 못했어.
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: Drillmate&apos;s printing part could not be loaded.
%1</source>
        <translation>보고서를 인쇄하지 못했어: Drillmate의 인쇄 기능을 불러오지 못했어.
%1</translation>
    </message>
    <message>
        <source>Drillmate report</source>
        <extracomment>The start of the file name proposed for the report&apos;s PDF; the learner&apos;s name and the date follow, as in &quot;Drillmate report ANN 2026-12-16.pdf&quot;. Letters, digits, blanks, - and _ only: any other character is left out of the name.</extracomment>
        <translation>Drillmate 보고서</translation>
    </message>
    <message>
        <source>The printer failed in a way it did not name.</source>
        <translation>프린터에 문제가 생겼는데, 어떤 문제인지 알려 주지 않았어.</translation>
    </message>
    <message>
        <source>Save the report as a PDF instead?</source>
        <translation>대신 보고서를 PDF로 저장할까?</translation>
    </message>
    <message>
        <source>The report could not be printed: there is no printer.</source>
        <translation>보고서를 인쇄하지 못했어: 프린터가 없어.</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save the report as PDF</source>
        <translation>보고서를 PDF로 저장</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 파일 (*.pdf)</translation>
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
        <translation>이름:</translation>
    </message>
    <message>
        <source>Choose One</source>
        <translation>하나를 골라 줘</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>덧셈</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>뺄셈</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>곱셈</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>나눗셈</translation>
    </message>
    <message>
        <source>Enter number of problems:</source>
        <translation>문제 수:</translation>
    </message>
    <message>
        <source>Top Number</source>
        <translation>위의 수</translation>
    </message>
    <message>
        <source>Lowest Value</source>
        <translation>가장 작은 수</translation>
    </message>
    <message>
        <source>Highest Value</source>
        <translation>가장 큰 수</translation>
    </message>
    <message>
        <source>Bottom Number</source>
        <translation>아래의 수</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Top Number, Lowest Value</source>
        <translation>위의 수, 가장 작은 수</translation>
    </message>
    <message>
        <source>Top Number, Highest Value</source>
        <translation>위의 수, 가장 큰 수</translation>
    </message>
    <message>
        <source>Bottom Number, Lowest Value</source>
        <translation>아래의 수, 가장 작은 수</translation>
    </message>
    <message>
        <source>Bottom Number, Highest Value</source>
        <translation>아래의 수, 가장 큰 수</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>색(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;hange Color</source>
        <translation>색 바꾸기(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Drillmate 정보(&amp;A)</translation>
    </message>
    <message>
        <source>Choose Highest Value</source>
        <translation>가장 큰 수를 골라 줘</translation>
    </message>
    <message>
        <source>You clicked on the &apos;Cancel&apos; button</source>
        <translation>‘취소’ 버튼을 눌렀어.</translation>
    </message>
</context>
<context>
    <name>SpokenDrill</name>
    <message>
        <source>You entered %1 equals %2</source>
        <extracomment>Said, not shown: %1 is the problem in words, such as &quot;7 plus 3&quot;, and %2 what the learner typed. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translatorcomment>Said as “7 더하기 3에 네가 쓴 답은 10”: the particle 에 reads the same after every number, where 은/는 after the problem would have to follow the number&apos;s sound.</translatorcomment>
        <translation>%1에 네가 쓴 답은 %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <extracomment>Said, not shown: %1 is the correct answer. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>정답은 %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Said, not shown: the clock as a listener hears it, such as &quot;0 hours 4 minutes 1 second&quot;; %1 is the hours, %2 the minutes and %3 the seconds, each with its word. No punctuation: a screen reader reads it.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Drillmate needs a display to show its windows on, and neither DISPLAY nor WAYLAND_DISPLAY names one.</source>
        <extracomment>Said on the terminal when the program is started outside a desktop. DISPLAY and WAYLAND_DISPLAY are the names of the variables, kept as they are.</extracomment>
        <translation>Drillmate는 창을 보여 줄 디스플레이가 필요한데, DISPLAY와 WAYLAND_DISPLAY 둘 다 디스플레이를 가리키지 않아.</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>The print system says: %1</source>
        <translation>인쇄 시스템의 메시지: %1</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>%1 프린터가 멈춰 있어.</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>%1 프린터가 인쇄 작업을 받지 않고 있어.</translation>
    </message>
    <message>
        <source>The printer %1 refused the report.</source>
        <translation>%1 프린터가 보고서를 거부했어.</translation>
    </message>
    <message>
        <source>The print system did not answer within %1 seconds.</source>
        <translation>인쇄 시스템이 %1초 안에 대답하지 않았어.</translation>
    </message>
    <message>
        <source>The print system broke off the connection before it took the report.</source>
        <translation>인쇄 시스템이 보고서를 받기 전에 연결을 끊었어.</translation>
    </message>
    <message>
        <source>The print server %1 asked for a password, and none was given.</source>
        <translation>%1 인쇄 서버가 비밀번호를 물었는데, 아무도 입력하지 않았어.</translation>
    </message>
    <message>
        <source>The print server %1 did not accept the password.</source>
        <translation>%1 인쇄 서버가 비밀번호를 받아들이지 않았어.</translation>
    </message>
    <message>
        <source>The print server %1 is not available to you.</source>
        <translation>%1 인쇄 서버는 네가 쓸 수 없어.</translation>
    </message>
    <message>
        <source>The printer %1 is not available to you.</source>
        <translation>%1 프린터는 네가 쓸 수 없어.</translation>
    </message>
    <message>
        <source>The print server %1 did not say which printer to use.</source>
        <translation>%1 인쇄 서버가 어떤 프린터를 쓸지 알려 주지 않았어.</translation>
    </message>
    <message>
        <source>The print server %1 cannot be reached.</source>
        <translation>%1 인쇄 서버에 연결할 수 없어.</translation>
    </message>
    <message>
        <source>The print server %1 sent an answer too large to read.</source>
        <translation>%1 인쇄 서버가 보낸 답이 너무 커서 읽을 수 없어.</translation>
    </message>
    <message>
        <source>The print server %1 kept answering, but never took the report.</source>
        <translation>%1 인쇄 서버가 계속 답은 했지만, 보고서를 끝내 받지 않았어.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <extracomment>Why a report could not be saved under the name chosen; it follows &quot;… could not be written:&quot;, as the system&apos;s own reasons do.</extracomment>
        <translation>파일이 아니라 폴더야</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>파일이 아니라 이름 있는 파이프야</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>파일이 아니라 소켓이야</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>파일이 아니라 장치야</translation>
    </message>
    <message>
        <source>Its links never lead to a file</source>
        <extracomment>Why a report could not be saved: the name is a link to a link, and so on, in a circle.</extracomment>
        <translation>링크를 따라가도 파일이 나오지 않아</translation>
    </message>
</context>
</TS>
