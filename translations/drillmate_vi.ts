<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Drillmate</source>
        <translation>Giới thiệu Drillmate</translation>
    </message>
    <message>
        <source>Drillmate</source>
        <translation>Drillmate</translation>
    </message>
    <message>
        <source>By the Drillmate developers</source>
        <translation>Tác giả: nhóm Drillmate</translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation>Phiên bản 1.0.1</translation>
    </message>
    <message>
        <source>Windows Compatible</source>
        <translation>Tương thích Windows</translation>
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
        <translatorcomment>The child is “em”, as a teacher speaks to a pupil, with the friendly “nhé” where the English asks.</translatorcomment>
        <translation>Em hãy nhập tên nhé.</translation>
    </message>
    <message>
        <source>Please Choose Addition, Subtraction, Multiplication, or Division</source>
        <translation>Em hãy chọn phép cộng, phép trừ, phép nhân hoặc phép chia nhé.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE for the TOP NUMBER.</source>
        <translation>SỐ NHỎ NHẤT của SỐ TRÊN không được lớn hơn SỐ LỚN NHẤT của nó.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the BOTTOM NUMBER cannot be higher than your HIGHEST VALUE for the BOTTOM NUMBER.</source>
        <translation>SỐ NHỎ NHẤT của SỐ DƯỚI không được lớn hơn SỐ LỚN NHẤT của nó.</translation>
    </message>
    <message>
        <source>Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not be higher than the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Em hãy xem lại SỐ NHỎ NHẤT của SỐ DƯỚI: số này không được lớn hơn SỐ LỚN NHẤT của SỐ TRÊN.</translation>
    </message>
    <message>
        <source>Highest Value must be 10 or higher</source>
        <translation>Số lớn nhất phải từ 10 trở lên.</translation>
    </message>
    <message>
        <source>Please Enter the Number of Problems</source>
        <translation>Em hãy nhập số phép tính nhé.</translation>
    </message>
    <message>
        <source>The number of problems must be a number.</source>
        <translation>Số phép tính phải là một số.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the TOP NUMBER.</source>
        <translation>Em hãy nhập SỐ NHỎ NHẤT của SỐ TRÊN.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>SỐ NHỎ NHẤT của SỐ TRÊN phải là một số.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Em hãy nhập SỐ LỚN NHẤT của SỐ TRÊN.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>SỐ LỚN NHẤT của SỐ TRÊN phải là một số.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Em hãy nhập SỐ NHỎ NHẤT của SỐ DƯỚI.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>SỐ NHỎ NHẤT của SỐ DƯỚI phải là một số.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Em hãy nhập SỐ LỚN NHẤT của SỐ DƯỚI.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>SỐ LỚN NHẤT của SỐ DƯỚI phải là một số.</translation>
    </message>
    <message>
        <source>Would you like negative numbers to be produced?</source>
        <translation>Em có muốn có cả số âm không?</translation>
    </message>
    <message>
        <source>The number of problems must be between %1 and %2.</source>
        <translation>Số phép tính phải từ %1 đến %2.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>SỐ NHỎ NHẤT của SỐ TRÊN phải từ %1 đến %2.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>SỐ LỚN NHẤT của SỐ TRÊN phải từ %1 đến %2.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>SỐ NHỎ NHẤT của SỐ DƯỚI phải từ %1 đến %2.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>SỐ LỚN NHẤT của SỐ DƯỚI phải từ %1 đến %2.</translation>
    </message>
</context>
<context>
    <name>DrillDesign</name>
    <message>
        <source>Addition</source>
        <translatorcomment>The option buttons are narrow: the operation alone, as the title above them asks for one; the drill window&apos;s caption is the option button that opens it, word for word.</translatorcomment>
        <translation>Cộng</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The addition sign as a screen reader says it: &quot;7 plus 3&quot;.</extracomment>
        <translation>cộng</translation>
    </message>
    <message>
        <source>&amp;Results Report</source>
        <translatorcomment>Access keys stand on letters without a diacritic: a Vietnamese keyboard is a Latin one, and the tone marks are typed through the input method, not with Alt.</translatorcomment>
        <translation>&amp;Báo cáo kết quả</translation>
    </message>
    <message>
        <source>Subject: Addition</source>
        <translation>Dạng bài: Phép cộng</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Trừ</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The subtraction sign as a screen reader says it: &quot;7 minus 3&quot;.</extracomment>
        <translation>trừ</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Báo cáo</translation>
    </message>
    <message>
        <source>Subject: Subtraction</source>
        <translation>Dạng bài: Phép trừ</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Nhân</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication sign as a screen reader says it: &quot;7 times 3&quot;.</extracomment>
        <translation>nhân</translation>
    </message>
    <message>
        <source>Subject: Multiplication</source>
        <translation>Dạng bài: Phép nhân</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Chia</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division sign as a screen reader says it: &quot;12 divided by 3&quot;.</extracomment>
        <translation>chia</translation>
    </message>
    <message>
        <source>Subject: Division</source>
        <translation>Dạng bài: Phép chia</translation>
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
        <translatorcomment>Vietnamese school books write 7 × 5 and 12 : 3.</translatorcomment>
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
        <translation>%1 cộng %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 trừ %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 nhân %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 chia %2</translation>
    </message>
</context>
<context>
    <name>DrillExercise</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Em hãy nhập một số nhé.</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Đúng rồi!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Tiếc quá, sai rồi</translation>
    </message>
    <message>
        <source>You entered %1 = %2</source>
        <extracomment>%1 is the problem, such as &quot;7 + 5&quot;, and %2 what the learner typed.</extracomment>
        <translation>Em đã nhập: %1 = %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>Đáp án đúng là %1</translation>
    </message>
    <message>
        <source>Congratulations %1</source>
        <translation>Chúc mừng %1!</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 right out of %n problems</source>
        <extracomment>%1 is the number of right answers and %n the number of problems.</extracomment>
        <translation>
            <numerusform>Em làm đúng %1 trên %n phép tính.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1hrs:%2min:%3sec</source>
        <extracomment>The clock: hours, minutes and seconds. Its box is narrow; keep it as short.</extracomment>
        <translation>%1&#xa0;giờ %2&#xa0;phút %3&#xa0;giây</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Answer:</source>
        <translation>Đáp số:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Đúng</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Sai</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translation>Đã làm</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Còn lại</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Thời gian</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Chơi lại</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>Số trên</translation>
    </message>
    <message>
        <source>Bottom number</source>
        <translation>Số dưới</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Đáp số</translation>
    </message>
    <message>
        <source>Smiling face: right</source>
        <translation>Mặt cười: đúng</translation>
    </message>
    <message>
        <source>Sad face: wrong</source>
        <translation>Mặt buồn: sai</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Nhận xét</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Chúc mừng</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>Kiểm tra đáp số</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tệp</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Thoát</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;In</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Trợ &amp;giúp</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Giới thiệu</translation>
    </message>
    <message>
        <source>No problem can be made from these ranges. Press Menu to choose others.</source>
        <translation>Các số này không tạo được phép tính nào. Em bấm “Menu” để chọn lại nhé.</translation>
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
        <translation>&amp;Có</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Không</translation>
    </message>
</context>
<context>
    <name>ModuleFile</name>
    <message>
        <source>%1 was changed after Drillmate started; Drillmate must be started again to print.</source>
        <translation>%1 đã bị thay đổi sau khi Drillmate khởi động; em hãy khởi động lại Drillmate để in.</translation>
    </message>
    <message>
        <source>%1 is cut short: it is not a whole printing module.</source>
        <translation>%1 bị cắt cụt: đây không phải là một mô-đun in đầy đủ.</translation>
    </message>
    <message>
        <source>%1 is not a printing module for this computer.</source>
        <translation>%1 không phải là mô-đun in dành cho máy tính này.</translation>
    </message>
</context>
<context>
    <name>ModulePrinter</name>
    <message>
        <source>No printing module was found.</source>
        <translation>Không tìm thấy mô-đun in nào.</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2</source>
        <translation>Không tải được %1: %2</translation>
    </message>
    <message>
        <source>%1 is a printing module of another version; this Drillmate needs version %2.</source>
        <translation>%1 là mô-đun in của một phiên bản khác; Drillmate này cần phiên bản %2.</translation>
    </message>
    <message>
        <source>%1 is a printing module of version %2; this Drillmate needs version %3.</source>
        <translation>%1 là mô-đun in phiên bản %2; Drillmate này cần phiên bản %3.</translation>
    </message>
    <message>
        <source>%1 has no entry point %2.</source>
        <translation>%1 không có điểm vào %2.</translation>
    </message>
    <message>
        <source>%1 failed to start: %2</source>
        <translation>%1 không khởi động được: %2</translation>
    </message>
    <message>
        <source>%1 failed to start.</source>
        <translation>%1 không khởi động được.</translation>
    </message>
    <message>
        <source>%1 made no printer.</source>
        <translation>%1 không tạo ra máy in nào.</translation>
    </message>
    <message>
        <source>%1 failed while printing: %2</source>
        <translation>%1 gặp lỗi khi in: %2</translation>
    </message>
    <message>
        <source>%1 failed while printing.</source>
        <translation>%1 gặp lỗi khi in.</translation>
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
        <translation>Máy chủ in %1 không chấp nhận mật khẩu. Em hãy thử lại nhé.</translation>
    </message>
    <message>
        <source>The print server %1 asks for a password to print the report.</source>
        <translation>Máy chủ in %1 cần mật khẩu để in báo cáo.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Tên người dùng:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mật khẩu:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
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
        <translation>Báo cáo kết quả Drillmate</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>Không vẽ được trang.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Không ghi được %1: %2.</translation>
    </message>
</context>
<context>
    <name>ReportLines</name>
    <message>
        <source>n/a</source>
        <translation>không có</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Họ tên: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Ngày: </translation>
    </message>
    <message>
        <source>Top Number Range: %1 to %2</source>
        <translation>Số trên: từ %1 đến %2</translation>
    </message>
    <message>
        <source>Bottom Number Range: %1 to %2</source>
        <translation>Số dưới: từ %1 đến %2</translation>
    </message>
    <message>
        <source>Number of problems: </source>
        <translation>Số phép tính: </translation>
    </message>
    <message>
        <source>Number of problems correct: </source>
        <translation>Số phép tính đúng: </translation>
    </message>
    <message>
        <source>Number of problems wrong: </source>
        <translation>Số phép tính sai: </translation>
    </message>
    <message>
        <source>Percent correct: </source>
        <translation>Tỉ lệ đúng: </translation>
    </message>
    <message>
        <source>Number of Attempts: %1</source>
        <translation>Số lượt làm: %1</translation>
    </message>
    <message>
        <source>Time to complete excercise: </source>
        <translation>Thời gian làm bài: </translation>
    </message>
    <message>
        <source> You have not completed the exercise. Please complete the exercise before printing.</source>
        <extracomment>The space at the start is the program&apos;s own; keep it.</extracomment>
        <translation> Em chưa làm xong bài. Em hãy làm xong bài rồi mới in nhé.</translation>
    </message>
</context>
<context>
    <name>ReportService</name>
    <message>
        <source>The report could not be saved.
%1</source>
        <translation>Không lưu được báo cáo.
%1</translation>
    </message>
    <message>
        <source>The report was saved as %1 instead.</source>
        <translation>Thay vào đó, báo cáo đã được lưu thành %1.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print system is not running.</source>
        <translation>Không in được báo cáo: hệ thống in đang không chạy.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set as the default one.</source>
        <translation>Không in được báo cáo: chưa có máy in nào được đặt làm mặc định.</translation>
    </message>
    <message>
        <source>The report could not be printed.
%1</source>
        <translation>Không in được báo cáo.
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: Drillmate&apos;s printing part could not be loaded.
%1</source>
        <translation>Không in được báo cáo: không tải được phần in của Drillmate.
%1</translation>
    </message>
    <message>
        <source>Drillmate report</source>
        <extracomment>The start of the file name proposed for the report&apos;s PDF; the learner&apos;s name and the date follow, as in &quot;Drillmate report ANN 2026-12-16.pdf&quot;. Letters, digits, blanks, - and _ only: any other character is left out of the name.</extracomment>
        <translation>Báo cáo Drillmate</translation>
    </message>
    <message>
        <source>The printer failed in a way it did not name.</source>
        <translation>Máy in gặp lỗi nhưng không cho biết lỗi gì.</translation>
    </message>
    <message>
        <source>Save the report as a PDF instead?</source>
        <translation>Em có muốn lưu báo cáo thành tệp PDF không?</translation>
    </message>
    <message>
        <source>The report could not be printed: there is no printer.</source>
        <translation>Không in được báo cáo: không có máy in nào.</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save the report as PDF</source>
        <translation>Lưu báo cáo thành PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Tệp PDF (*.pdf)</translation>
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
        <translation>Tên em:</translation>
    </message>
    <message>
        <source>Choose One</source>
        <translation>Chọn một phép tính</translation>
    </message>
    <message>
        <source>Addition</source>
        <translatorcomment>The option buttons are narrow: the operation alone, as the title above them asks for one; the drill window&apos;s caption is the option button that opens it, word for word.</translatorcomment>
        <translation>Cộng</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Trừ</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Nhân</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Chia</translation>
    </message>
    <message>
        <source>Enter number of problems:</source>
        <translation>Số phép tính:</translation>
    </message>
    <message>
        <source>Top Number</source>
        <translation>Số trên</translation>
    </message>
    <message>
        <source>Lowest Value</source>
        <translation>Số nhỏ nhất</translation>
    </message>
    <message>
        <source>Highest Value</source>
        <translation>Số lớn nhất</translation>
    </message>
    <message>
        <source>Bottom Number</source>
        <translation>Số dưới</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Top Number, Lowest Value</source>
        <translation>Số trên, số nhỏ nhất</translation>
    </message>
    <message>
        <source>Top Number, Highest Value</source>
        <translation>Số trên, số lớn nhất</translation>
    </message>
    <message>
        <source>Bottom Number, Lowest Value</source>
        <translation>Số dưới, số nhỏ nhất</translation>
    </message>
    <message>
        <source>Bottom Number, Highest Value</source>
        <translation>Số dưới, số lớn nhất</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tệp</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Thoát</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Màu</translation>
    </message>
    <message>
        <source>C&amp;hange Color</source>
        <translation>Đổi &amp;màu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Trợ &amp;giúp</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Giới thiệu</translation>
    </message>
    <message>
        <source>Choose Highest Value</source>
        <translation>Chọn số lớn nhất</translation>
    </message>
    <message>
        <source>You clicked on the &apos;Cancel&apos; button</source>
        <translation>Em đã bấm nút “Hủy”.</translation>
    </message>
</context>
<context>
    <name>SpokenDrill</name>
    <message>
        <source>You entered %1 equals %2</source>
        <extracomment>Said, not shown: %1 is the problem in words, such as &quot;7 plus 3&quot;, and %2 what the learner typed. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Em đã nhập %1 bằng %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <extracomment>Said, not shown: %1 is the correct answer. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Đáp án đúng là %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Said, not shown: the clock as a listener hears it, such as &quot;0 hours 4 minutes 1 second&quot;; %1 is the hours, %2 the minutes and %3 the seconds, each with its word. No punctuation: a screen reader reads it.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n giờ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n giờ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n phút</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n phút</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n giây</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n giây</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Drillmate needs a display to show its windows on, and neither DISPLAY nor WAYLAND_DISPLAY names one.</source>
        <extracomment>Said on the terminal when the program is started outside a desktop. DISPLAY and WAYLAND_DISPLAY are the names of the variables, kept as they are.</extracomment>
        <translation>Drillmate cần một màn hình để hiện các cửa sổ, nhưng cả DISPLAY lẫn WAYLAND_DISPLAY đều không chỉ ra màn hình nào.</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>The print system says: %1</source>
        <translation>Hệ thống in báo: %1</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>Máy in %1 đang dừng.</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>Máy in %1 không nhận lệnh in.</translation>
    </message>
    <message>
        <source>The printer %1 refused the report.</source>
        <translation>Máy in %1 đã từ chối báo cáo.</translation>
    </message>
    <message>
        <source>The print system did not answer within %1 seconds.</source>
        <translation>Hệ thống in không trả lời trong vòng %1 giây.</translation>
    </message>
    <message>
        <source>The print system broke off the connection before it took the report.</source>
        <translation>Hệ thống in đã ngắt kết nối trước khi nhận báo cáo.</translation>
    </message>
    <message>
        <source>The print server %1 asked for a password, and none was given.</source>
        <translation>Máy chủ in %1 đã hỏi mật khẩu nhưng không có mật khẩu nào được nhập.</translation>
    </message>
    <message>
        <source>The print server %1 did not accept the password.</source>
        <translation>Máy chủ in %1 không chấp nhận mật khẩu.</translation>
    </message>
    <message>
        <source>The print server %1 is not available to you.</source>
        <translation>Em không được dùng máy chủ in %1.</translation>
    </message>
    <message>
        <source>The printer %1 is not available to you.</source>
        <translation>Em không được dùng máy in %1.</translation>
    </message>
    <message>
        <source>The print server %1 did not say which printer to use.</source>
        <translation>Máy chủ in %1 không cho biết phải dùng máy in nào.</translation>
    </message>
    <message>
        <source>The print server %1 cannot be reached.</source>
        <translation>Không kết nối được với máy chủ in %1.</translation>
    </message>
    <message>
        <source>The print server %1 sent an answer too large to read.</source>
        <translation>Máy chủ in %1 đã gửi một câu trả lời quá lớn, không đọc được.</translation>
    </message>
    <message>
        <source>The print server %1 kept answering, but never took the report.</source>
        <translation>Máy chủ in %1 cứ trả lời mãi nhưng không bao giờ nhận báo cáo.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <extracomment>Why a report could not be saved under the name chosen; it follows &quot;… could not be written:&quot;, as the system&apos;s own reasons do.</extracomment>
        <translation>Đây là thư mục, không phải tệp</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>Đây là một named pipe, không phải tệp</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>Đây là một socket, không phải tệp</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>Đây là thiết bị, không phải tệp</translation>
    </message>
    <message>
        <source>Its links never lead to a file</source>
        <extracomment>Why a report could not be saved: the name is a link to a link, and so on, in a circle.</extracomment>
        <translation>Các liên kết không bao giờ dẫn tới một tệp</translation>
    </message>
</context>
</TS>
