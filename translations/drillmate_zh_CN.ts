<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Drillmate</source>
        <translation>关于 Drillmate</translation>
    </message>
    <message>
        <source>Drillmate</source>
        <translation>Drillmate</translation>
    </message>
    <message>
        <source>By the Drillmate developers</source>
        <translation>Drillmate 开发团队</translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation>版本 1.0.1</translation>
    </message>
    <message>
        <source>Windows Compatible</source>
        <translation>可在 Windows 上使用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>BeginCheck</name>
    <message>
        <source>Please Enter Name</source>
        <translation>请写上你的名字。</translation>
    </message>
    <message>
        <source>Please Choose Addition, Subtraction, Multiplication, or Division</source>
        <translation>请选择加法、减法、乘法或除法。</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE for the TOP NUMBER.</source>
        <translation>“上面的数”的“最小值”不能比它的“最大值”大。</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the BOTTOM NUMBER cannot be higher than your HIGHEST VALUE for the BOTTOM NUMBER.</source>
        <translation>“下面的数”的“最小值”不能比它的“最大值”大。</translation>
    </message>
    <message>
        <source>Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not be higher than the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>请检查“下面的数”的“最小值”：它不能比“上面的数”的“最大值”大。</translation>
    </message>
    <message>
        <source>Highest Value must be 10 or higher</source>
        <translation>“最大值”不能小于10。</translation>
    </message>
    <message>
        <source>Please Enter the Number of Problems</source>
        <translation>请写上你要做几道题。</translation>
    </message>
    <message>
        <source>The number of problems must be a number.</source>
        <translation>题数必须是一个数。</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the TOP NUMBER.</source>
        <translation>请写上“上面的数”的“最小值”。</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>“上面的数”的“最小值”必须是一个数。</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>请写上“上面的数”的“最大值”。</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>“上面的数”的“最大值”必须是一个数。</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the BOTTOM NUMBER.</source>
        <translation>请写上“下面的数”的“最小值”。</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>“下面的数”的“最小值”必须是一个数。</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the BOTTOM NUMBER.</source>
        <translation>请写上“下面的数”的“最大值”。</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>“下面的数”的“最大值”必须是一个数。</translation>
    </message>
    <message>
        <source>Would you like negative numbers to be produced?</source>
        <translation>要出现负数吗？</translation>
    </message>
    <message>
        <source>The number of problems must be between %1 and %2.</source>
        <translation>题数必须在%1到%2之间。</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>“上面的数”的“最小值”必须在%1到%2之间。</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>“上面的数”的“最大值”必须在%1到%2之间。</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>“下面的数”的“最小值”必须在%1到%2之间。</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>“下面的数”的“最大值”必须在%1到%2之间。</translation>
    </message>
</context>
<context>
    <name>DrillDesign</name>
    <message>
        <source>Addition</source>
        <translation>加法</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The addition sign as a screen reader says it: &quot;7 plus 3&quot;.</extracomment>
        <translation>加</translation>
    </message>
    <message>
        <source>&amp;Results Report</source>
        <translation>成绩单(&amp;R)</translation>
    </message>
    <message>
        <source>Subject: Addition</source>
        <translation>运算：加法</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>减法</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The subtraction sign as a screen reader says it: &quot;7 minus 3&quot;.</extracomment>
        <translation>减</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>成绩单(&amp;R)</translation>
    </message>
    <message>
        <source>Subject: Subtraction</source>
        <translation>运算：减法</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>乘法</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication sign as a screen reader says it: &quot;7 times 3&quot;.</extracomment>
        <translation>乘</translation>
    </message>
    <message>
        <source>Subject: Multiplication</source>
        <translation>运算：乘法</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>除法</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division sign as a screen reader says it: &quot;12 divided by 3&quot;.</extracomment>
        <translation>除以</translation>
    </message>
    <message>
        <source>Subject: Division</source>
        <translation>运算：除法</translation>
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
        <translation>%1 加 %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 减 %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 乘 %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 除以 %2</translation>
    </message>
</context>
<context>
    <name>DrillExercise</name>
    <message>
        <source>Please enter a number.</source>
        <translation>请写一个数。</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>答对了！</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>答错了</translation>
    </message>
    <message>
        <source>You entered %1 = %2</source>
        <extracomment>%1 is the problem, such as &quot;7 + 5&quot;, and %2 what the learner typed.</extracomment>
        <translation>你写的是 %1 = %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>正确答案是 %1</translation>
    </message>
    <message>
        <source>Congratulations %1</source>
        <translation>恭喜你，%1！</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 right out of %n problems</source>
        <extracomment>%1 is the number of right answers and %n the number of problems.</extracomment>
        <translation>
            <numerusform>%n道题你答对了%1道</numerusform>
        </translation>
    </message>
    <message>
        <source>%1hrs:%2min:%3sec</source>
        <extracomment>The clock: hours, minutes and seconds. Its box is narrow; keep it as short.</extracomment>
        <translation>%1小时%2分%3秒</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Answer:</source>
        <translation>答案：</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>答对</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>答错</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translation>已做</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>还剩</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>用时</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>再玩一次</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>上面的数</translation>
    </message>
    <message>
        <source>Bottom number</source>
        <translation>下面的数</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>Smiling face: right</source>
        <translation>笑脸：答对了</translation>
    </message>
    <message>
        <source>Sad face: wrong</source>
        <translation>哭脸：答错了</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>评语</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>恭喜</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>检查答案</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>No problem can be made from these ranges. Press Menu to choose others.</source>
        <translation>用这些数出不了题。请按“菜单”，换别的数。</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
</context>
<context>
    <name>ModuleFile</name>
    <message>
        <source>%1 was changed after Drillmate started; Drillmate must be started again to print.</source>
        <translation>%1 在 Drillmate 打开后被改动了；要打印，请关掉 Drillmate 再重新打开。</translation>
    </message>
    <message>
        <source>%1 is cut short: it is not a whole printing module.</source>
        <translation>%1 缺了一部分：它不是完整的打印模块。</translation>
    </message>
    <message>
        <source>%1 is not a printing module for this computer.</source>
        <translation>%1 不是这台电脑能用的打印模块。</translation>
    </message>
</context>
<context>
    <name>ModulePrinter</name>
    <message>
        <source>No printing module was found.</source>
        <translation>找不到打印模块。</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2</source>
        <translation>无法加载 %1：%2</translation>
    </message>
    <message>
        <source>%1 is a printing module of another version; this Drillmate needs version %2.</source>
        <translation>%1 是别的版本的打印模块；这个 Drillmate 需要 %2 版。</translation>
    </message>
    <message>
        <source>%1 is a printing module of version %2; this Drillmate needs version %3.</source>
        <translation>%1 是 %2 版的打印模块；这个 Drillmate 需要 %3 版。</translation>
    </message>
    <message>
        <source>%1 has no entry point %2.</source>
        <translation>%1 里没有入口点 %2。</translation>
    </message>
    <message>
        <source>%1 failed to start: %2</source>
        <translation>%1 无法启动：%2</translation>
    </message>
    <message>
        <source>%1 failed to start.</source>
        <translation>%1 无法启动。</translation>
    </message>
    <message>
        <source>%1 made no printer.</source>
        <translation>%1 没有准备好打印机。</translation>
    </message>
    <message>
        <source>%1 failed while printing: %2</source>
        <translation>%1 在打印时出错：%2</translation>
    </message>
    <message>
        <source>%1 failed while printing.</source>
        <translation>%1 在打印时出错。</translation>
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
        <translation>打印服务器 %1 没有接受这个密码。请再试一次。</translation>
    </message>
    <message>
        <source>The print server %1 asks for a password to print the report.</source>
        <translation>打印服务器 %1 需要密码才能打印成绩单。</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>用户名(&amp;U)：</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>密码(&amp;P)：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>Drillmate 成绩单</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>无法画出这一页。</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>无法写入 %1：%2。</translation>
    </message>
</context>
<context>
    <name>ReportLines</name>
    <message>
        <source>n/a</source>
        <translation>无</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>姓名：</translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>Top Number Range: %1 to %2</source>
        <translation>上面的数：从%1到%2</translation>
    </message>
    <message>
        <source>Bottom Number Range: %1 to %2</source>
        <translation>下面的数：从%1到%2</translation>
    </message>
    <message>
        <source>Number of problems: </source>
        <translation>题数：</translation>
    </message>
    <message>
        <source>Number of problems correct: </source>
        <translation>答对的题数：</translation>
    </message>
    <message>
        <source>Number of problems wrong: </source>
        <translation>答错的题数：</translation>
    </message>
    <message>
        <source>Percent correct: </source>
        <translation>正确率：</translation>
    </message>
    <message>
        <source>Number of Attempts: %1</source>
        <translation>练习次数：%1</translation>
    </message>
    <message>
        <source>Time to complete excercise: </source>
        <translation>用时：</translation>
    </message>
    <message>
        <source> You have not completed the exercise. Please complete the exercise before printing.</source>
        <extracomment>The space at the start is the program&apos;s own; keep it.</extracomment>
        <translation> 你还没有做完练习。请做完所有的题再打印成绩单。</translation>
    </message>
</context>
<context>
    <name>ReportService</name>
    <message>
        <source>The report could not be saved.
%1</source>
        <translation>无法保存成绩单。
%1</translation>
    </message>
    <message>
        <source>The report was saved as %1 instead.</source>
        <translation>成绩单改为保存为 %1。</translation>
    </message>
    <message>
        <source>The report could not be printed: the print system is not running.</source>
        <translation>无法打印成绩单：打印系统没有运行。</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set as the default one.</source>
        <translation>无法打印成绩单：没有设置默认打印机。</translation>
    </message>
    <message>
        <source>The report could not be printed.
%1</source>
        <translation>无法打印成绩单。
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: Drillmate&apos;s printing part could not be loaded.
%1</source>
        <translation>无法打印成绩单：无法加载 Drillmate 的打印模块。
%1</translation>
    </message>
    <message>
        <source>Drillmate report</source>
        <extracomment>The start of the file name proposed for the report&apos;s PDF; the learner&apos;s name and the date follow, as in &quot;Drillmate report ANN 2026-12-16.pdf&quot;. Letters, digits, blanks, - and _ only: any other character is left out of the name.</extracomment>
        <translation>Drillmate 成绩单</translation>
    </message>
    <message>
        <source>The printer failed in a way it did not name.</source>
        <translation>打印机出错了，但没有说明原因。</translation>
    </message>
    <message>
        <source>Save the report as a PDF instead?</source>
        <translation>要改为把成绩单保存为 PDF 吗？</translation>
    </message>
    <message>
        <source>The report could not be printed: there is no printer.</source>
        <translation>无法打印成绩单：没有打印机。</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save the report as PDF</source>
        <translation>把成绩单保存为 PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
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
        <translation>你的名字：</translation>
    </message>
    <message>
        <source>Choose One</source>
        <translation>选一种运算</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>加法</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>减法</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>乘法</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>除法</translation>
    </message>
    <message>
        <source>Enter number of problems:</source>
        <translation>题数：</translation>
    </message>
    <message>
        <source>Top Number</source>
        <translation>上面的数</translation>
    </message>
    <message>
        <source>Lowest Value</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Highest Value</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Bottom Number</source>
        <translation>下面的数</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Top Number, Lowest Value</source>
        <translation>上面的数，最小值</translation>
    </message>
    <message>
        <source>Top Number, Highest Value</source>
        <translation>上面的数，最大值</translation>
    </message>
    <message>
        <source>Bottom Number, Lowest Value</source>
        <translation>下面的数，最小值</translation>
    </message>
    <message>
        <source>Bottom Number, Highest Value</source>
        <translation>下面的数，最大值</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>颜色(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;hange Color</source>
        <translation>换颜色(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Choose Highest Value</source>
        <translation>选择最大值</translation>
    </message>
    <message>
        <source>You clicked on the &apos;Cancel&apos; button</source>
        <translation>你点了“取消”。</translation>
    </message>
</context>
<context>
    <name>SpokenDrill</name>
    <message>
        <source>You entered %1 equals %2</source>
        <extracomment>Said, not shown: %1 is the problem in words, such as &quot;7 plus 3&quot;, and %2 what the learner typed. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>你写的是 %1 等于 %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <extracomment>Said, not shown: %1 is the correct answer. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>正确答案是 %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Said, not shown: the clock as a listener hears it, such as &quot;0 hours 4 minutes 1 second&quot;; %1 is the hours, %2 the minutes and %3 the seconds, each with its word. No punctuation: a screen reader reads it.</extracomment>
        <translation>%1%2%3</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Drillmate needs a display to show its windows on, and neither DISPLAY nor WAYLAND_DISPLAY names one.</source>
        <extracomment>Said on the terminal when the program is started outside a desktop. DISPLAY and WAYLAND_DISPLAY are the names of the variables, kept as they are.</extracomment>
        <translation>Drillmate 需要一个显示器来显示窗口，但 DISPLAY 和 WAYLAND_DISPLAY 都没有指定。</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>The print system says: %1</source>
        <translation>打印系统提示：%1</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>打印机 %1 已停止。</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>打印机 %1 不接受打印任务。</translation>
    </message>
    <message>
        <source>The printer %1 refused the report.</source>
        <translation>打印机 %1 拒绝了成绩单。</translation>
    </message>
    <message>
        <source>The print system did not answer within %1 seconds.</source>
        <translation>打印系统 %1 秒内没有回应。</translation>
    </message>
    <message>
        <source>The print system broke off the connection before it took the report.</source>
        <translation>打印系统还没收下成绩单就断开了连接。</translation>
    </message>
    <message>
        <source>The print server %1 asked for a password, and none was given.</source>
        <translation>打印服务器 %1 要求输入密码，但没有输入密码。</translation>
    </message>
    <message>
        <source>The print server %1 did not accept the password.</source>
        <translation>打印服务器 %1 没有接受这个密码。</translation>
    </message>
    <message>
        <source>The print server %1 is not available to you.</source>
        <translation>你没有权限使用打印服务器 %1。</translation>
    </message>
    <message>
        <source>The printer %1 is not available to you.</source>
        <translation>你没有权限使用打印机 %1。</translation>
    </message>
    <message>
        <source>The print server %1 did not say which printer to use.</source>
        <translation>打印服务器 %1 没有说明要用哪台打印机。</translation>
    </message>
    <message>
        <source>The print server %1 cannot be reached.</source>
        <translation>无法连接到打印服务器 %1。</translation>
    </message>
    <message>
        <source>The print server %1 sent an answer too large to read.</source>
        <translation>打印服务器 %1 发来的回复太大，无法读取。</translation>
    </message>
    <message>
        <source>The print server %1 kept answering, but never took the report.</source>
        <translation>打印服务器 %1 一直在回复，却始终没有收下成绩单。</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <extracomment>Why a report could not be saved under the name chosen; it follows &quot;… could not be written:&quot;, as the system&apos;s own reasons do.</extracomment>
        <translation>这是文件夹，不是文件</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>这是命名管道，不是文件</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>这是套接字，不是文件</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>这是设备，不是文件</translation>
    </message>
    <message>
        <source>Its links never lead to a file</source>
        <extracomment>Why a report could not be saved: the name is a link to a link, and so on, in a circle.</extracomment>
        <translation>链接最终没有指向任何文件</translation>
    </message>
</context>
</TS>
