<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Drillmate</source>
        <translation>Drillmate について</translation>
    </message>
    <message>
        <source>Drillmate</source>
        <translation>Drillmate</translation>
    </message>
    <message>
        <source>By the Drillmate developers</source>
        <translation>作った人：Drillmate 開発チーム</translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation>バージョン 1.0.1</translation>
    </message>
    <message>
        <source>Windows Compatible</source>
        <translation>Windows で使えます</translation>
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
        <translation>名前を入れて⁠ね。</translation>
    </message>
    <message>
        <source>Please Choose Addition, Subtraction, Multiplication, or Division</source>
        <translation>たし算、ひき算、かけ算、わり算の中から1つえらんで⁠ね。</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE for the TOP NUMBER.</source>
        <translation>「上の数」の「一番小さい数」は、「一番大きい数」より大きくできません。</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the BOTTOM NUMBER cannot be higher than your HIGHEST VALUE for the BOTTOM NUMBER.</source>
        <translation>「下の数」の「一番小さい数」は、「一番大きい数」より大きくできません。</translation>
    </message>
    <message>
        <source>Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not be higher than the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>「下の数」の「一番小さい数」をたしかめて⁠ね。「上の数」の「一番大きい数」より大きくできません。</translation>
    </message>
    <message>
        <source>Highest Value must be 10 or higher</source>
        <translation>「一番大きい数」は10以上にして⁠ね。</translation>
    </message>
    <message>
        <source>Please Enter the Number of Problems</source>
        <translation>問題の数を入れて⁠ね。</translation>
    </message>
    <message>
        <source>The number of problems must be a number.</source>
        <translation>問題の数は、数字で入れて⁠ね。</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the TOP NUMBER.</source>
        <translation>「上の数」の「一番小さい数」を入れて⁠ね。</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>「上の数」の「一番小さい数」は、数字で入れて⁠ね。</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>「上の数」の「一番大きい数」を入れて⁠ね。</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>「上の数」の「一番大きい数」は、数字で入れて⁠ね。</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the BOTTOM NUMBER.</source>
        <translation>「下の数」の「一番小さい数」を入れて⁠ね。</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>「下の数」の「一番小さい数」は、数字で入れて⁠ね。</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the BOTTOM NUMBER.</source>
        <translation>「下の数」の「一番大きい数」を入れて⁠ね。</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>「下の数」の「一番大きい数」は、数字で入れて⁠ね。</translation>
    </message>
    <message>
        <source>Would you like negative numbers to be produced?</source>
        <translation>マイナスの数も出していい？</translation>
    </message>
    <message>
        <source>The number of problems must be between %1 and %2.</source>
        <translation>問題の数は、%1から%2までにして⁠ね。</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>「上の数」の「一番小さい数」は、%1から%2までにして⁠ね。</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>「上の数」の「一番大きい数」は、%1から%2までにして⁠ね。</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>「下の数」の「一番小さい数」は、%1から%2までにして⁠ね。</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>「下の数」の「一番大きい数」は、%1から%2までにして⁠ね。</translation>
    </message>
</context>
<context>
    <name>DrillDesign</name>
    <message>
        <source>Addition</source>
        <translation>たし算</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The addition sign as a screen reader says it: &quot;7 plus 3&quot;.</extracomment>
        <translation>たす</translation>
    </message>
    <message>
        <source>&amp;Results Report</source>
        <translation>結果レポート(&amp;R)</translation>
    </message>
    <message>
        <source>Subject: Addition</source>
        <translation>計算：たし算</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>ひき算</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The subtraction sign as a screen reader says it: &quot;7 minus 3&quot;.</extracomment>
        <translation>ひく</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>結果レポート(&amp;R)</translation>
    </message>
    <message>
        <source>Subject: Subtraction</source>
        <translation>計算：ひき算</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>かけ算</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication sign as a screen reader says it: &quot;7 times 3&quot;.</extracomment>
        <translation>かける</translation>
    </message>
    <message>
        <source>Subject: Multiplication</source>
        <translation>計算：かけ算</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>わり算</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division sign as a screen reader says it: &quot;12 divided by 3&quot;.</extracomment>
        <translation>わる</translation>
    </message>
    <message>
        <source>Subject: Division</source>
        <translation>計算：わり算</translation>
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
        <translation>%1 たす %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 ひく %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 かける %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 わる %2</translation>
    </message>
</context>
<context>
    <name>DrillExercise</name>
    <message>
        <source>Please enter a number.</source>
        <translation>数字を入れて⁠ね。</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>せいかい！</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>ざんねん、まちがい</translation>
    </message>
    <message>
        <source>You entered %1 = %2</source>
        <extracomment>%1 is the problem, such as &quot;7 + 5&quot;, and %2 what the learner typed.</extracomment>
        <translation>きみの答え %1 = %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>正しい答えは %1</translation>
    </message>
    <message>
        <source>Congratulations %1</source>
        <translation>おめでとう、%1さん！</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 right out of %n problems</source>
        <extracomment>%1 is the number of right answers and %n the number of problems.</extracomment>
        <translation>
            <numerusform>%n問中%1問せいかい</numerusform>
        </translation>
    </message>
    <message>
        <source>%1hrs:%2min:%3sec</source>
        <extracomment>The clock: hours, minutes and seconds. Its box is narrow; keep it as short.</extracomment>
        <translation>%1時間%2分%3秒</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Answer:</source>
        <translation>答え：</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>せいかい</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>まちがい</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translation>やった数</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>のこり</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>もう一回</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>上の数</translation>
    </message>
    <message>
        <source>Bottom number</source>
        <translation>下の数</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>答え</translation>
    </message>
    <message>
        <source>Smiling face: right</source>
        <translation>にこにこ顔：せいかい</translation>
    </message>
    <message>
        <source>Sad face: wrong</source>
        <translation>しょんぼり顔：まちがい</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>おめでとう</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>答えをたしかめる</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>おわる(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Drillmate について(&amp;A)</translation>
    </message>
    <message>
        <source>No problem can be made from these ranges. Press Menu to choose others.</source>
        <translation>この数では問題が作れません。「メニュー」をおして、ほかの数をえらんで⁠ね。</translation>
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
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
</context>
<context>
    <name>ModuleFile</name>
    <message>
        <source>%1 was changed after Drillmate started; Drillmate must be started again to print.</source>
        <translation>%1 は Drillmate をひらいたあとで変わりました。印刷するには、Drillmate をとじてから、もう一度ひらいて⁠ね。</translation>
    </message>
    <message>
        <source>%1 is cut short: it is not a whole printing module.</source>
        <translation>%1 はとちゅうで切れています：印刷モジュールが全部そろっていません。</translation>
    </message>
    <message>
        <source>%1 is not a printing module for this computer.</source>
        <translation>%1 はこのコンピューター用の印刷モジュールではありません。</translation>
    </message>
</context>
<context>
    <name>ModulePrinter</name>
    <message>
        <source>No printing module was found.</source>
        <translation>印刷モジュールが見つかりません。</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2</source>
        <translation>%1 を読みこめませんでした：%2</translation>
    </message>
    <message>
        <source>%1 is a printing module of another version; this Drillmate needs version %2.</source>
        <translation>%1 はちがうバージョンの印刷モジュールです。この Drillmate にはバージョン %2 が必要です。</translation>
    </message>
    <message>
        <source>%1 is a printing module of version %2; this Drillmate needs version %3.</source>
        <translation>%1 はバージョン %2 の印刷モジュールです。この Drillmate にはバージョン %3 が必要です。</translation>
    </message>
    <message>
        <source>%1 has no entry point %2.</source>
        <translation>%1 にはエントリーポイント %2 がありません。</translation>
    </message>
    <message>
        <source>%1 failed to start: %2</source>
        <translation>%1 を動かせませんでした：%2</translation>
    </message>
    <message>
        <source>%1 failed to start.</source>
        <translation>%1 を動かせませんでした。</translation>
    </message>
    <message>
        <source>%1 made no printer.</source>
        <translation>%1 はプリンターを用意しませんでした。</translation>
    </message>
    <message>
        <source>%1 failed while printing: %2</source>
        <translation>%1 で印刷中にエラーがおきました：%2</translation>
    </message>
    <message>
        <source>%1 failed while printing.</source>
        <translation>%1 で印刷中にエラーがおきました。</translation>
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
        <translation>印刷サーバー %1 がパスワードを受けつけませんでした。もう一度入れて⁠ね。</translation>
    </message>
    <message>
        <source>The print server %1 asks for a password to print the report.</source>
        <translation>印刷サーバー %1 で結果レポートを印刷するには、パスワードがいります。</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>ユーザー名(&amp;U)：</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>パスワード(&amp;P)：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>Drillmate 結果レポート</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>ページをかけませんでした。</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 に書きこめませんでした：%2。</translation>
    </message>
</context>
<context>
    <name>ReportLines</name>
    <message>
        <source>n/a</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>日付：</translation>
    </message>
    <message>
        <source>Top Number Range: %1 to %2</source>
        <translation>上の数：%1から%2まで</translation>
    </message>
    <message>
        <source>Bottom Number Range: %1 to %2</source>
        <translation>下の数：%1から%2まで</translation>
    </message>
    <message>
        <source>Number of problems: </source>
        <translation>問題の数：</translation>
    </message>
    <message>
        <source>Number of problems correct: </source>
        <translation>せいかいした問題：</translation>
    </message>
    <message>
        <source>Number of problems wrong: </source>
        <translation>まちがえた問題：</translation>
    </message>
    <message>
        <source>Percent correct: </source>
        <translation>せいかいのわりあい：</translation>
    </message>
    <message>
        <source>Number of Attempts: %1</source>
        <translation>やった回数：%1</translation>
    </message>
    <message>
        <source>Time to complete excercise: </source>
        <translation>かかった時間：</translation>
    </message>
    <message>
        <source> You have not completed the exercise. Please complete the exercise before printing.</source>
        <extracomment>The space at the start is the program&apos;s own; keep it.</extracomment>
        <translation> まだ練習がおわっていません。さいごまでやってから印刷して⁠ね。</translation>
    </message>
</context>
<context>
    <name>ReportService</name>
    <message>
        <source>The report could not be saved.
%1</source>
        <translation>結果レポートを保存できませんでした。
%1</translation>
    </message>
    <message>
        <source>The report was saved as %1 instead.</source>
        <translation>かわりに、結果レポートを %1 に保存しました。</translation>
    </message>
    <message>
        <source>The report could not be printed: the print system is not running.</source>
        <translation>結果レポートを印刷できませんでした：印刷システムが動いていません。</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set as the default one.</source>
        <translation>結果レポートを印刷できませんでした：いつも使うプリンターが決まっていません。</translation>
    </message>
    <message>
        <source>The report could not be printed.
%1</source>
        <translation>結果レポートを印刷できませんでした。
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: Drillmate&apos;s printing part could not be loaded.
%1</source>
        <translation>結果レポートを印刷できませんでした：Drillmate の印刷モジュールを読みこめませんでした。
%1</translation>
    </message>
    <message>
        <source>Drillmate report</source>
        <extracomment>The start of the file name proposed for the report&apos;s PDF; the learner&apos;s name and the date follow, as in &quot;Drillmate report ANN 2026-12-16.pdf&quot;. Letters, digits, blanks, - and _ only: any other character is left out of the name.</extracomment>
        <translation>Drillmate 結果レポート</translation>
    </message>
    <message>
        <source>The printer failed in a way it did not name.</source>
        <translation>プリンターでエラーがおきましたが、何のエラーかわかりません。</translation>
    </message>
    <message>
        <source>Save the report as a PDF instead?</source>
        <translation>かわりに、結果レポートを PDF で保存する？</translation>
    </message>
    <message>
        <source>The report could not be printed: there is no printer.</source>
        <translation>結果レポートを印刷できませんでした：プリンターがありません。</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save the report as PDF</source>
        <translation>結果レポートを PDF で保存</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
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
        <translation>名前：</translation>
    </message>
    <message>
        <source>Choose One</source>
        <translation>1つえらんでね</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>たし算</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>ひき算</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>かけ算</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>わり算</translation>
    </message>
    <message>
        <source>Enter number of problems:</source>
        <translation>問題の数：</translation>
    </message>
    <message>
        <source>Top Number</source>
        <translation>上の数</translation>
    </message>
    <message>
        <source>Lowest Value</source>
        <translation>一番小さい数</translation>
    </message>
    <message>
        <source>Highest Value</source>
        <translation>一番大きい数</translation>
    </message>
    <message>
        <source>Bottom Number</source>
        <translation>下の数</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>はじめる</translation>
    </message>
    <message>
        <source>Top Number, Lowest Value</source>
        <translation>上の数、一番小さい数</translation>
    </message>
    <message>
        <source>Top Number, Highest Value</source>
        <translation>上の数、一番大きい数</translation>
    </message>
    <message>
        <source>Bottom Number, Lowest Value</source>
        <translation>下の数、一番小さい数</translation>
    </message>
    <message>
        <source>Bottom Number, Highest Value</source>
        <translation>下の数、一番大きい数</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>おわる(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>色(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;hange Color</source>
        <translation>色をかえる(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Drillmate について(&amp;A)</translation>
    </message>
    <message>
        <source>Choose Highest Value</source>
        <translation>一番大きい数をえらんでね</translation>
    </message>
    <message>
        <source>You clicked on the &apos;Cancel&apos; button</source>
        <translation>「キャンセル」をおしました。</translation>
    </message>
</context>
<context>
    <name>SpokenDrill</name>
    <message>
        <source>You entered %1 equals %2</source>
        <extracomment>Said, not shown: %1 is the problem in words, such as &quot;7 plus 3&quot;, and %2 what the learner typed. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>きみの答え %1 は %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <extracomment>Said, not shown: %1 is the correct answer. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>正しい答えは %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Said, not shown: the clock as a listener hears it, such as &quot;0 hours 4 minutes 1 second&quot;; %1 is the hours, %2 the minutes and %3 the seconds, each with its word. No punctuation: a screen reader reads it.</extracomment>
        <translation>%1%2%3</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n分</numerusform>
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
        <translation>Drillmate にはウィンドウを表示するディスプレイが必要ですが、DISPLAY も WAYLAND_DISPLAY も設定されていません。</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>The print system says: %1</source>
        <translation>印刷システムからのお知らせ：%1</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>プリンター %1 は止まっています。</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>プリンター %1 は今、印刷を受けつけていません。</translation>
    </message>
    <message>
        <source>The printer %1 refused the report.</source>
        <translation>プリンター %1 が結果レポートを受けつけませんでした。</translation>
    </message>
    <message>
        <source>The print system did not answer within %1 seconds.</source>
        <translation>印刷システムから %1 秒たっても返事がありませんでした。</translation>
    </message>
    <message>
        <source>The print system broke off the connection before it took the report.</source>
        <translation>印刷システムが、結果レポートを受けとる前に接続を切りました。</translation>
    </message>
    <message>
        <source>The print server %1 asked for a password, and none was given.</source>
        <translation>印刷サーバー %1 がパスワードを聞いてきましたが、パスワードが入っていませんでした。</translation>
    </message>
    <message>
        <source>The print server %1 did not accept the password.</source>
        <translation>印刷サーバー %1 がパスワードを受けつけませんでした。</translation>
    </message>
    <message>
        <source>The print server %1 is not available to you.</source>
        <translation>印刷サーバー %1 を使う許可がありません。</translation>
    </message>
    <message>
        <source>The printer %1 is not available to you.</source>
        <translation>プリンター %1 を使う許可がありません。</translation>
    </message>
    <message>
        <source>The print server %1 did not say which printer to use.</source>
        <translation>印刷サーバー %1 は、どのプリンターを使うか教えてくれませんでした。</translation>
    </message>
    <message>
        <source>The print server %1 cannot be reached.</source>
        <translation>印刷サーバー %1 につながりません。</translation>
    </message>
    <message>
        <source>The print server %1 sent an answer too large to read.</source>
        <translation>印刷サーバー %1 が、読みこめないほど大きな応答を送ってきました。</translation>
    </message>
    <message>
        <source>The print server %1 kept answering, but never took the report.</source>
        <translation>印刷サーバー %1 は応答をくり返しましたが、結果レポートを受けつけませんでした。</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <extracomment>Why a report could not be saved under the name chosen; it follows &quot;… could not be written:&quot;, as the system&apos;s own reasons do.</extracomment>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>ファイルではなく名前付きパイプです</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>ファイルではなくソケットです</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>ファイルではなくデバイスです</translation>
    </message>
    <message>
        <source>Its links never lead to a file</source>
        <extracomment>Why a report could not be saved: the name is a link to a link, and so on, in a circle.</extracomment>
        <translation>リンクをたどってもファイルに行き着きません</translation>
    </message>
</context>
</TS>
