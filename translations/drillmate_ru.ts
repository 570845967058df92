<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Drillmate</source>
        <translation>О&#xa0;программе Drillmate</translation>
    </message>
    <message>
        <source>Drillmate</source>
        <translation>Drillmate</translation>
    </message>
    <message>
        <source>By the Drillmate developers</source>
        <translation>Авторы: команда Drillmate</translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation>Версия 1.0.1</translation>
    </message>
    <message>
        <source>Windows Compatible</source>
        <translation>Работает в&#xa0;Windows</translation>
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
        <translation>Напиши, пожалуйста, своё имя.</translation>
    </message>
    <message>
        <source>Please Choose Addition, Subtraction, Multiplication, or Division</source>
        <translation>Выбери действие: «Сложи», «Вычти», «Умножь» или «Раздели».</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE for the TOP NUMBER.</source>
        <translation>НАИМЕНЬШЕЕ ЗНАЧЕНИЕ ВЕРХНЕГО ЧИСЛА не может быть больше его НАИБОЛЬШЕГО ЗНАЧЕНИЯ.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the BOTTOM NUMBER cannot be higher than your HIGHEST VALUE for the BOTTOM NUMBER.</source>
        <translation>НАИМЕНЬШЕЕ ЗНАЧЕНИЕ НИЖНЕГО ЧИСЛА не может быть больше его НАИБОЛЬШЕГО ЗНАЧЕНИЯ.</translation>
    </message>
    <message>
        <source>Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not be higher than the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Проверь НАИМЕНЬШЕЕ ЗНАЧЕНИЕ НИЖНЕГО ЧИСЛА: оно не может быть больше НАИБОЛЬШЕГО ЗНАЧЕНИЯ ВЕРХНЕГО ЧИСЛА.</translation>
    </message>
    <message>
        <source>Highest Value must be 10 or higher</source>
        <translation>Наибольшее значение должно быть не меньше 10.</translation>
    </message>
    <message>
        <source>Please Enter the Number of Problems</source>
        <translation>Напиши, сколько примеров ты хочешь решить.</translation>
    </message>
    <message>
        <source>The number of problems must be a number.</source>
        <translation>Количество примеров должно быть числом.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the TOP NUMBER.</source>
        <translation>Напиши НАИМЕНЬШЕЕ ЗНАЧЕНИЕ ВЕРХНЕГО ЧИСЛА.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>НАИМЕНЬШЕЕ ЗНАЧЕНИЕ ВЕРХНЕГО ЧИСЛА должно быть числом.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Напиши НАИБОЛЬШЕЕ ЗНАЧЕНИЕ ВЕРХНЕГО ЧИСЛА.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>НАИБОЛЬШЕЕ ЗНАЧЕНИЕ ВЕРХНЕГО ЧИСЛА должно быть числом.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Напиши НАИМЕНЬШЕЕ ЗНАЧЕНИЕ НИЖНЕГО ЧИСЛА.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>НАИМЕНЬШЕЕ ЗНАЧЕНИЕ НИЖНЕГО ЧИСЛА должно быть числом.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Напиши НАИБОЛЬШЕЕ ЗНАЧЕНИЕ НИЖНЕГО ЧИСЛА.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>НАИБОЛЬШЕЕ ЗНАЧЕНИЕ НИЖНЕГО ЧИСЛА должно быть числом.</translation>
    </message>
    <message>
        <source>Would you like negative numbers to be produced?</source>
        <translation>Хочешь, чтобы были и&#xa0;отрицательные числа?</translation>
    </message>
    <message>
        <source>The number of problems must be between %1 and %2.</source>
        <translation>Количество примеров должно быть от %1 до %2.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>НАИМЕНЬШЕЕ ЗНАЧЕНИЕ ВЕРХНЕГО ЧИСЛА должно быть от %1 до %2.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>НАИБОЛЬШЕЕ ЗНАЧЕНИЕ ВЕРХНЕГО ЧИСЛА должно быть от %1 до %2.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>НАИМЕНЬШЕЕ ЗНАЧЕНИЕ НИЖНЕГО ЧИСЛА должно быть от %1 до %2.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>НАИБОЛЬШЕЕ ЗНАЧЕНИЕ НИЖНЕГО ЧИСЛА должно быть от %1 до %2.</translation>
    </message>
</context>
<context>
    <name>DrillDesign</name>
    <message>
        <source>Addition</source>
        <translation>Сложение</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The addition sign as a screen reader says it: &quot;7 plus 3&quot;.</extracomment>
        <translation>плюс</translation>
    </message>
    <message>
        <source>&amp;Results Report</source>
        <translation>&amp;Отчёт о&#xa0;результатах</translation>
    </message>
    <message>
        <source>Subject: Addition</source>
        <translation>Действие: сложение</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Вычитание</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The subtraction sign as a screen reader says it: &quot;7 minus 3&quot;.</extracomment>
        <translation>минус</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Отчёт</translation>
    </message>
    <message>
        <source>Subject: Subtraction</source>
        <translation>Действие: вычитание</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Умножение</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication sign as a screen reader says it: &quot;7 times 3&quot;.</extracomment>
        <translation>умножить на</translation>
    </message>
    <message>
        <source>Subject: Multiplication</source>
        <translation>Действие: умножение</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Деление</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division sign as a screen reader says it: &quot;12 divided by 3&quot;.</extracomment>
        <translation>разделить на</translation>
    </message>
    <message>
        <source>Subject: Division</source>
        <translation>Действие: деление</translation>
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
        <translation>•</translation>
    </message>
    <message>
        <source> X </source>
        <extracomment>The multiplication sign in &quot;You entered 7 X 3 = 20&quot;, the same as in the window, such as × or •; keep a space on either side.</extracomment>
        <translation> • </translation>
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
        <translation>%1 плюс %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 минус %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 умножить на %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 разделить на %2</translation>
    </message>
</context>
<context>
    <name>DrillExercise</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Напиши, пожалуйста, число.</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Верно!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Неверно</translation>
    </message>
    <message>
        <source>You entered %1 = %2</source>
        <extracomment>%1 is the problem, such as &quot;7 + 5&quot;, and %2 what the learner typed.</extracomment>
        <translation>Твой ответ: %1 = %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>Правильный ответ: %1</translation>
    </message>
    <message>
        <source>Congratulations %1</source>
        <translation>Поздравляем, %1!</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 right out of %n problems</source>
        <extracomment>%1 is the number of right answers and %n the number of problems.</extracomment>
        <translation>
            <numerusform>Верно решено %1 из %n примера</numerusform>
            <numerusform>Верно решено %1 из %n примеров</numerusform>
            <numerusform>Верно решено %1 из %n примеров</numerusform>
        </translation>
    </message>
    <message>
        <source>%1hrs:%2min:%3sec</source>
        <extracomment>The clock: hours, minutes and seconds. Its box is narrow; keep it as short.</extracomment>
        <translation>%1&#xa0;ч %2&#xa0;мин %3&#xa0;с</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Answer:</source>
        <translation>Ответ:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Верно</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Неверно</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translatorcomment>Every problem answered so far, right or wrong; Решено would read as solved correctly.</translatorcomment>
        <translation>Сделано</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Осталось</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Ещё раз</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>Верхнее число</translation>
    </message>
    <message>
        <source>Bottom number</source>
        <translation>Нижнее число</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>Smiling face: right</source>
        <translation>Весёлый смайлик: верно</translation>
    </message>
    <message>
        <source>Sad face: wrong</source>
        <translation>Грустный смайлик: неверно</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Поздравляем</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>Проверить ответ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О&#xa0;программе</translation>
    </message>
    <message>
        <source>No problem can be made from these ranges. Press Menu to choose others.</source>
        <translation>Из этих чисел пример не составить. Нажми «Меню» и&#xa0;выбери другие.</translation>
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
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
</context>
<context>
    <name>ModuleFile</name>
    <message>
        <source>%1 was changed after Drillmate started; Drillmate must be started again to print.</source>
        <translation>Файл %1 изменился после запуска Drillmate; чтобы печатать, закрой Drillmate и&#xa0;запусти его снова.</translation>
    </message>
    <message>
        <source>%1 is cut short: it is not a whole printing module.</source>
        <translation>Файл %1 обрезан: это не полный модуль печати.</translation>
    </message>
    <message>
        <source>%1 is not a printing module for this computer.</source>
        <translation>Файл %1 — не модуль печати для этого компьютера.</translation>
    </message>
</context>
<context>
    <name>ModulePrinter</name>
    <message>
        <source>No printing module was found.</source>
        <translation>Модуль печати не найден.</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2</source>
        <translation>Не удалось загрузить %1: %2</translation>
    </message>
    <message>
        <source>%1 is a printing module of another version; this Drillmate needs version %2.</source>
        <translation>Файл %1 — модуль печати другой версии; этому Drillmate нужна версия %2.</translation>
    </message>
    <message>
        <source>%1 is a printing module of version %2; this Drillmate needs version %3.</source>
        <translation>Файл %1 — модуль печати версии %2; этому Drillmate нужна версия %3.</translation>
    </message>
    <message>
        <source>%1 has no entry point %2.</source>
        <translation>В&#xa0;файле %1 нет точки входа %2.</translation>
    </message>
    <message>
        <source>%1 failed to start: %2</source>
        <translation>Модуль %1 не запустился: %2</translation>
    </message>
    <message>
        <source>%1 failed to start.</source>
        <translation>Модуль %1 не запустился.</translation>
    </message>
    <message>
        <source>%1 made no printer.</source>
        <translation>Модуль %1 не подготовил принтер.</translation>
    </message>
    <message>
        <source>%1 failed while printing: %2</source>
        <translation>Модуль %1 дал сбой во время печати: %2</translation>
    </message>
    <message>
        <source>%1 failed while printing.</source>
        <translation>Модуль %1 дал сбой во время печати.</translation>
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
        <translation>Сервер печати %1 не принял пароль. Попробуй, пожалуйста, ещё раз.</translation>
    </message>
    <message>
        <source>The print server %1 asks for a password to print the report.</source>
        <translation>Сервер печати %1 просит пароль, чтобы напечатать отчёт.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Имя пользователя:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Пароль:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Отчёт о&#xa0;результатах Drillmate</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>Не удалось нарисовать страницу.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Не удалось записать %1: %2.</translation>
    </message>
</context>
<context>
    <name>ReportLines</name>
    <message>
        <source>n/a</source>
        <translation>н/д</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Имя: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Дата: </translation>
    </message>
    <message>
        <source>Top Number Range: %1 to %2</source>
        <translation>Верхнее число: от %1 до %2</translation>
    </message>
    <message>
        <source>Bottom Number Range: %1 to %2</source>
        <translation>Нижнее число: от %1 до %2</translation>
    </message>
    <message>
        <source>Number of problems: </source>
        <translation>Количество примеров: </translation>
    </message>
    <message>
        <source>Number of problems correct: </source>
        <translation>Решено верно: </translation>
    </message>
    <message>
        <source>Number of problems wrong: </source>
        <translation>Решено неверно: </translation>
    </message>
    <message>
        <source>Percent correct: </source>
        <translation>Процент верных ответов: </translation>
    </message>
    <message>
        <source>Number of Attempts: %1</source>
        <translation>Количество попыток: %1</translation>
    </message>
    <message>
        <source>Time to complete excercise: </source>
        <translation>Затраченное время: </translation>
    </message>
    <message>
        <source> You have not completed the exercise. Please complete the exercise before printing.</source>
        <extracomment>The space at the start is the program&apos;s own; keep it.</extracomment>
        <translation> Упражнение ещё не закончено. Сначала реши все примеры, а&#xa0;потом печатай отчёт.</translation>
    </message>
</context>
<context>
    <name>ReportService</name>
    <message>
        <source>The report could not be saved.
%1</source>
        <translation>Не удалось сохранить отчёт.
%1</translation>
    </message>
    <message>
        <source>The report was saved as %1 instead.</source>
        <translation>Вместо этого отчёт сохранён как %1.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print system is not running.</source>
        <translation>Не удалось напечатать отчёт: система печати не работает.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set as the default one.</source>
        <translation>Не удалось напечатать отчёт: не выбран принтер по умолчанию.</translation>
    </message>
    <message>
        <source>The report could not be printed.
%1</source>
        <translation>Не удалось напечатать отчёт.
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: Drillmate&apos;s printing part could not be loaded.
%1</source>
        <translation>Не удалось напечатать отчёт: не загрузился модуль печати Drillmate.
%1</translation>
    </message>
    <message>
        <source>Drillmate report</source>
        <extracomment>The start of the file name proposed for the report&apos;s PDF; the learner&apos;s name and the date follow, as in &quot;Drillmate report ANN 2026-12-16.pdf&quot;. Letters, digits, blanks, - and _ only: any other character is left out of the name.</extracomment>
        <translation>Отчёт Drillmate</translation>
    </message>
    <message>
        <source>The printer failed in a way it did not name.</source>
        <translation>Принтер дал сбой и&#xa0;не сообщил почему.</translation>
    </message>
    <message>
        <source>Save the report as a PDF instead?</source>
        <translation>Хочешь вместо этого сохранить отчёт в&#xa0;PDF?</translation>
    </message>
    <message>
        <source>The report could not be printed: there is no printer.</source>
        <translation>Не удалось напечатать отчёт: нет ни одного принтера.</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save the report as PDF</source>
        <translation>Сохранить отчёт в&#xa0;PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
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
        <translation>Твоё имя:</translation>
    </message>
    <message>
        <source>Choose One</source>
        <translation>Выбери действие</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Сложи</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Вычти</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Умножь</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Раздели</translation>
    </message>
    <message>
        <source>Enter number of problems:</source>
        <translation>Количество примеров:</translation>
    </message>
    <message>
        <source>Top Number</source>
        <translation>Верхнее число</translation>
    </message>
    <message>
        <source>Lowest Value</source>
        <translation>Наименьшее</translation>
    </message>
    <message>
        <source>Highest Value</source>
        <translation>Наибольшее</translation>
    </message>
    <message>
        <source>Bottom Number</source>
        <translation>Нижнее число</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Top Number, Lowest Value</source>
        <translation>Верхнее число, наименьшее значение</translation>
    </message>
    <message>
        <source>Top Number, Highest Value</source>
        <translation>Верхнее число, наибольшее значение</translation>
    </message>
    <message>
        <source>Bottom Number, Lowest Value</source>
        <translation>Нижнее число, наименьшее значение</translation>
    </message>
    <message>
        <source>Bottom Number, Highest Value</source>
        <translation>Нижнее число, наибольшее значение</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Цвет</translation>
    </message>
    <message>
        <source>C&amp;hange Color</source>
        <translation>&amp;Изменить цвет</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О&#xa0;программе</translation>
    </message>
    <message>
        <source>Choose Highest Value</source>
        <translation>Выбери наибольшее</translation>
    </message>
    <message>
        <source>You clicked on the &apos;Cancel&apos; button</source>
        <translation>Нажата кнопка «Отмена».</translation>
    </message>
</context>
<context>
    <name>SpokenDrill</name>
    <message>
        <source>You entered %1 equals %2</source>
        <extracomment>Said, not shown: %1 is the problem in words, such as &quot;7 plus 3&quot;, and %2 what the learner typed. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Твой ответ %1 равно %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <extracomment>Said, not shown: %1 is the correct answer. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Правильный ответ %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Said, not shown: the clock as a listener hears it, such as &quot;0 hours 4 minutes 1 second&quot;; %1 is the hours, %2 the minutes and %3 the seconds, each with its word. No punctuation: a screen reader reads it.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Drillmate needs a display to show its windows on, and neither DISPLAY nor WAYLAND_DISPLAY names one.</source>
        <extracomment>Said on the terminal when the program is started outside a desktop. DISPLAY and WAYLAND_DISPLAY are the names of the variables, kept as they are.</extracomment>
        <translation>Drillmate нужен экран, чтобы показать свои окна, но ни DISPLAY, ни WAYLAND_DISPLAY его не указывают.</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>The print system says: %1</source>
        <translation>Система печати сообщает: %1</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>Принтер %1 остановлен.</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>Принтер %1 не принимает задания.</translation>
    </message>
    <message>
        <source>The printer %1 refused the report.</source>
        <translation>Принтер %1 отклонил отчёт.</translation>
    </message>
    <message>
        <source>The print system did not answer within %1 seconds.</source>
        <translation>Система печати не ответила за %1 с.</translation>
    </message>
    <message>
        <source>The print system broke off the connection before it took the report.</source>
        <translation>Система печати прервала соединение, прежде чем приняла отчёт.</translation>
    </message>
    <message>
        <source>The print server %1 asked for a password, and none was given.</source>
        <translation>Сервер печати %1 попросил пароль, но пароль не ввели.</translation>
    </message>
    <message>
        <source>The print server %1 did not accept the password.</source>
        <translation>Сервер печати %1 не принял пароль.</translation>
    </message>
    <message>
        <source>The print server %1 is not available to you.</source>
        <translation>У&#xa0;тебя нет доступа к&#xa0;серверу печати %1.</translation>
    </message>
    <message>
        <source>The printer %1 is not available to you.</source>
        <translation>У&#xa0;тебя нет доступа к&#xa0;принтеру %1.</translation>
    </message>
    <message>
        <source>The print server %1 did not say which printer to use.</source>
        <translation>Сервер печати %1 не сообщил, какой принтер использовать.</translation>
    </message>
    <message>
        <source>The print server %1 cannot be reached.</source>
        <translation>Не удаётся связаться с&#xa0;сервером печати %1.</translation>
    </message>
    <message>
        <source>The print server %1 sent an answer too large to read.</source>
        <translation>Сервер печати %1 прислал ответ, слишком большой для чтения.</translation>
    </message>
    <message>
        <source>The print server %1 kept answering, but never took the report.</source>
        <translation>Сервер печати %1 всё отвечал, но так и&#xa0;не принял отчёт.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <extracomment>Why a report could not be saved under the name chosen; it follows &quot;… could not be written:&quot;, as the system&apos;s own reasons do.</extracomment>
        <translation>Это папка, а&#xa0;не файл</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>Это именованный канал, а&#xa0;не файл</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>Это сокет, а&#xa0;не файл</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>Это устройство, а&#xa0;не файл</translation>
    </message>
    <message>
        <source>Its links never lead to a file</source>
        <extracomment>Why a report could not be saved: the name is a link to a link, and so on, in a circle.</extracomment>
        <translation>Ссылки не ведут ни к&#xa0;одному файлу</translation>
    </message>
</context>
</TS>
