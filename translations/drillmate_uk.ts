<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Drillmate</source>
        <translation>Про програму Drillmate</translation>
    </message>
    <message>
        <source>Drillmate</source>
        <translation>Drillmate</translation>
    </message>
    <message>
        <source>By the Drillmate developers</source>
        <translation>Автори: команда Drillmate</translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation>Версія 1.0.1</translation>
    </message>
    <message>
        <source>Windows Compatible</source>
        <translation>Працює у&#xa0;Windows</translation>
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
        <translation>Напиши, будь ласка, своє ім’я.</translation>
    </message>
    <message>
        <source>Please Choose Addition, Subtraction, Multiplication, or Division</source>
        <translation>Вибери дію: «Додай», «Відніми», «Помнож» або «Поділи».</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE for the TOP NUMBER.</source>
        <translation>НАЙМЕНШЕ ЗНАЧЕННЯ ВЕРХНЬОГО ЧИСЛА не може бути більшим за його НАЙБІЛЬШЕ ЗНАЧЕННЯ.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the BOTTOM NUMBER cannot be higher than your HIGHEST VALUE for the BOTTOM NUMBER.</source>
        <translation>НАЙМЕНШЕ ЗНАЧЕННЯ НИЖНЬОГО ЧИСЛА не може бути більшим за його НАЙБІЛЬШЕ ЗНАЧЕННЯ.</translation>
    </message>
    <message>
        <source>Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not be higher than the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Перевір НАЙМЕНШЕ ЗНАЧЕННЯ НИЖНЬОГО ЧИСЛА: воно не може бути більшим за НАЙБІЛЬШЕ ЗНАЧЕННЯ ВЕРХНЬОГО ЧИСЛА.</translation>
    </message>
    <message>
        <source>Highest Value must be 10 or higher</source>
        <translation>Найбільше значення має бути не менше ніж 10.</translation>
    </message>
    <message>
        <source>Please Enter the Number of Problems</source>
        <translation>Напиши, скільки прикладів ти хочеш розв’язати.</translation>
    </message>
    <message>
        <source>The number of problems must be a number.</source>
        <translation>Кількість прикладів має бути числом.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the TOP NUMBER.</source>
        <translation>Напиши НАЙМЕНШЕ ЗНАЧЕННЯ ВЕРХНЬОГО ЧИСЛА.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>НАЙМЕНШЕ ЗНАЧЕННЯ ВЕРХНЬОГО ЧИСЛА має бути числом.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Напиши НАЙБІЛЬШЕ ЗНАЧЕННЯ ВЕРХНЬОГО ЧИСЛА.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>НАЙБІЛЬШЕ ЗНАЧЕННЯ ВЕРХНЬОГО ЧИСЛА має бути числом.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Напиши НАЙМЕНШЕ ЗНАЧЕННЯ НИЖНЬОГО ЧИСЛА.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>НАЙМЕНШЕ ЗНАЧЕННЯ НИЖНЬОГО ЧИСЛА має бути числом.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Напиши НАЙБІЛЬШЕ ЗНАЧЕННЯ НИЖНЬОГО ЧИСЛА.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>НАЙБІЛЬШЕ ЗНАЧЕННЯ НИЖНЬОГО ЧИСЛА має бути числом.</translation>
    </message>
    <message>
        <source>Would you like negative numbers to be produced?</source>
        <translation>Хочеш, щоб були й&#xa0;від’ємні числа?</translation>
    </message>
    <message>
        <source>The number of problems must be between %1 and %2.</source>
        <translation>Кількість прикладів має бути від %1 до %2.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>НАЙМЕНШЕ ЗНАЧЕННЯ ВЕРХНЬОГО ЧИСЛА має бути від %1 до %2.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>НАЙБІЛЬШЕ ЗНАЧЕННЯ ВЕРХНЬОГО ЧИСЛА має бути від %1 до %2.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>НАЙМЕНШЕ ЗНАЧЕННЯ НИЖНЬОГО ЧИСЛА має бути від %1 до %2.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>НАЙБІЛЬШЕ ЗНАЧЕННЯ НИЖНЬОГО ЧИСЛА має бути від %1 до %2.</translation>
    </message>
</context>
<context>
    <name>DrillDesign</name>
    <message>
        <source>Addition</source>
        <translation>Додавання</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The addition sign as a screen reader says it: &quot;7 plus 3&quot;.</extracomment>
        <translation>плюс</translation>
    </message>
    <message>
        <source>&amp;Results Report</source>
        <translation>&amp;Звіт про результати</translation>
    </message>
    <message>
        <source>Subject: Addition</source>
        <translation>Дія: додавання</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Віднімання</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The subtraction sign as a screen reader says it: &quot;7 minus 3&quot;.</extracomment>
        <translation>мінус</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Звіт</translation>
    </message>
    <message>
        <source>Subject: Subtraction</source>
        <translation>Дія: віднімання</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Множення</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication sign as a screen reader says it: &quot;7 times 3&quot;.</extracomment>
        <translation>помножити на</translation>
    </message>
    <message>
        <source>Subject: Multiplication</source>
        <translation>Дія: множення</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Ділення</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division sign as a screen reader says it: &quot;12 divided by 3&quot;.</extracomment>
        <translation>поділити на</translation>
    </message>
    <message>
        <source>Subject: Division</source>
        <translation>Дія: ділення</translation>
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
        <translation>%1 мінус %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 помножити на %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 поділити на %2</translation>
    </message>
</context>
<context>
    <name>DrillExercise</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Напиши, будь ласка, число.</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Правильно!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Неправильно</translation>
    </message>
    <message>
        <source>You entered %1 = %2</source>
        <extracomment>%1 is the problem, such as &quot;7 + 5&quot;, and %2 what the learner typed.</extracomment>
        <translation>У&#xa0;тебе: %1 = %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>Правильна відповідь: %1</translation>
    </message>
    <message>
        <source>Congratulations %1</source>
        <translation>Вітаємо, %1!</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 right out of %n problems</source>
        <extracomment>%1 is the number of right answers and %n the number of problems.</extracomment>
        <translation>
            <numerusform>Правильно %1 з&#xa0;%n прикладу</numerusform>
            <numerusform>Правильно %1 з&#xa0;%n прикладів</numerusform>
            <numerusform>Правильно %1 з&#xa0;%n прикладів</numerusform>
        </translation>
    </message>
    <message>
        <source>%1hrs:%2min:%3sec</source>
        <extracomment>The clock: hours, minutes and seconds. Its box is narrow; keep it as short.</extracomment>
        <translation>%1&#xa0;год %2&#xa0;хв %3&#xa0;с</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Answer:</source>
        <translation>Відповідь:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Правильно</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Помилки</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translatorcomment>Every problem answered so far, right or wrong; Розв’язано would read as solved correctly.</translatorcomment>
        <translation>Зроблено</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Лишилось</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Ще раз</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>Верхнє число</translation>
    </message>
    <message>
        <source>Bottom number</source>
        <translation>Нижнє число</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>Smiling face: right</source>
        <translation>Веселий смайлик: правильно</translation>
    </message>
    <message>
        <source>Sad face: wrong</source>
        <translation>Сумний смайлик: неправильно</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Коментар</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Вітаємо</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>Перевірити відповідь</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translatorcomment>Alt+Д opens Довідка in the same menu bar, so Друк takes Р.</translatorcomment>
        <translation>Д&amp;рук</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>No problem can be made from these ranges. Press Menu to choose others.</source>
        <translation>З&#xa0;цих чисел не вийде жодного прикладу. Натисни «Меню» і&#xa0;вибери інші.</translation>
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
        <translation>&amp;Так</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
    </message>
</context>
<context>
    <name>ModuleFile</name>
    <message>
        <source>%1 was changed after Drillmate started; Drillmate must be started again to print.</source>
        <translation>Файл %1 змінився після запуску Drillmate; щоб друкувати, закрий Drillmate і&#xa0;запусти його знову.</translation>
    </message>
    <message>
        <source>%1 is cut short: it is not a whole printing module.</source>
        <translation>Файл %1 обрізано: це не повний модуль друку.</translation>
    </message>
    <message>
        <source>%1 is not a printing module for this computer.</source>
        <translation>Файл %1 — не модуль друку для цього комп’ютера.</translation>
    </message>
</context>
<context>
    <name>ModulePrinter</name>
    <message>
        <source>No printing module was found.</source>
        <translation>Модуль друку не знайдено.</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2</source>
        <translation>Не вдалося завантажити %1: %2</translation>
    </message>
    <message>
        <source>%1 is a printing module of another version; this Drillmate needs version %2.</source>
        <translation>Файл %1 — модуль друку іншої версії; цьому Drillmate потрібна версія %2.</translation>
    </message>
    <message>
        <source>%1 is a printing module of version %2; this Drillmate needs version %3.</source>
        <translation>Файл %1 — модуль друку версії %2; цьому Drillmate потрібна версія %3.</translation>
    </message>
    <message>
        <source>%1 has no entry point %2.</source>
        <translation>У&#xa0;файлі %1 немає точки входу %2.</translation>
    </message>
    <message>
        <source>%1 failed to start: %2</source>
        <translation>Модуль %1 не запустився: %2</translation>
    </message>
    <message>
        <source>%1 failed to start.</source>
        <translation>Модуль %1 не запустився.</translation>
    </message>
    <message>
        <source>%1 made no printer.</source>
        <translation>Модуль %1 не підготував принтер.</translation>
    </message>
    <message>
        <source>%1 failed while printing: %2</source>
        <translation>Модуль %1 дав збій під час друку: %2</translation>
    </message>
    <message>
        <source>%1 failed while printing.</source>
        <translation>Модуль %1 дав збій під час друку.</translation>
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
        <translation>Сервер друку %1 не прийняв пароль. Спробуй, будь ласка, ще раз.</translation>
    </message>
    <message>
        <source>The print server %1 asks for a password to print the report.</source>
        <translation>Сервер друку %1 просить пароль, щоб надрукувати звіт.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Ім’я користувача:</translation>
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
        <translation>Скасувати</translation>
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
        <translation>Звіт про результати Drillmate</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>Не вдалося намалювати сторінку.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Не вдалося записати %1: %2.</translation>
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
        <translation>%1%</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Ім’я: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Дата: </translation>
    </message>
    <message>
        <source>Top Number Range: %1 to %2</source>
        <translation>Верхнє число: від %1 до %2</translation>
    </message>
    <message>
        <source>Bottom Number Range: %1 to %2</source>
        <translation>Нижнє число: від %1 до %2</translation>
    </message>
    <message>
        <source>Number of problems: </source>
        <translation>Кількість прикладів: </translation>
    </message>
    <message>
        <source>Number of problems correct: </source>
        <translation>Розв’язано правильно: </translation>
    </message>
    <message>
        <source>Number of problems wrong: </source>
        <translation>Розв’язано неправильно: </translation>
    </message>
    <message>
        <source>Percent correct: </source>
        <translation>Відсоток правильних відповідей: </translation>
    </message>
    <message>
        <source>Number of Attempts: %1</source>
        <translation>Кількість спроб: %1</translation>
    </message>
    <message>
        <source>Time to complete excercise: </source>
        <translation>Витрачений час: </translation>
    </message>
    <message>
        <source> You have not completed the exercise. Please complete the exercise before printing.</source>
        <extracomment>The space at the start is the program&apos;s own; keep it.</extracomment>
        <translation> Вправу ще не завершено. Спочатку розв’яжи всі приклади, а&#xa0;потім друкуй звіт.</translation>
    </message>
</context>
<context>
    <name>ReportService</name>
    <message>
        <source>The report could not be saved.
%1</source>
        <translation>Не вдалося зберегти звіт.
%1</translation>
    </message>
    <message>
        <source>The report was saved as %1 instead.</source>
        <translation>Натомість звіт збережено як %1.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print system is not running.</source>
        <translation>Не вдалося надрукувати звіт: система друку не працює.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set as the default one.</source>
        <translation>Не вдалося надрукувати звіт: не вибрано типовий принтер.</translation>
    </message>
    <message>
        <source>The report could not be printed.
%1</source>
        <translation>Не вдалося надрукувати звіт.
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: Drillmate&apos;s printing part could not be loaded.
%1</source>
        <translation>Не вдалося надрукувати звіт: не завантажився модуль друку Drillmate.
%1</translation>
    </message>
    <message>
        <source>Drillmate report</source>
        <extracomment>The start of the file name proposed for the report&apos;s PDF; the learner&apos;s name and the date follow, as in &quot;Drillmate report ANN 2026-12-16.pdf&quot;. Letters, digits, blanks, - and _ only: any other character is left out of the name.</extracomment>
        <translation>Звіт Drillmate</translation>
    </message>
    <message>
        <source>The printer failed in a way it did not name.</source>
        <translation>Принтер дав збій і&#xa0;не повідомив чому.</translation>
    </message>
    <message>
        <source>Save the report as a PDF instead?</source>
        <translation>Хочеш натомість зберегти звіт у&#xa0;PDF?</translation>
    </message>
    <message>
        <source>The report could not be printed: there is no printer.</source>
        <translation>Не вдалося надрукувати звіт: немає жодного принтера.</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save the report as PDF</source>
        <translation>Зберегти звіт у&#xa0;PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файли PDF (*.pdf)</translation>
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
        <translation>Твоє ім’я:</translation>
    </message>
    <message>
        <source>Choose One</source>
        <translation>Вибери дію</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Додай</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Відніми</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Помнож</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Поділи</translation>
    </message>
    <message>
        <source>Enter number of problems:</source>
        <translation>Кількість прикладів:</translation>
    </message>
    <message>
        <source>Top Number</source>
        <translation>Верхнє число</translation>
    </message>
    <message>
        <source>Lowest Value</source>
        <translation>Найменше</translation>
    </message>
    <message>
        <source>Highest Value</source>
        <translation>Найбільше</translation>
    </message>
    <message>
        <source>Bottom Number</source>
        <translation>Нижнє число</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Top Number, Lowest Value</source>
        <translation>Верхнє число, найменше значення</translation>
    </message>
    <message>
        <source>Top Number, Highest Value</source>
        <translation>Верхнє число, найбільше значення</translation>
    </message>
    <message>
        <source>Bottom Number, Lowest Value</source>
        <translation>Нижнє число, найменше значення</translation>
    </message>
    <message>
        <source>Bottom Number, Highest Value</source>
        <translation>Нижнє число, найбільше значення</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Колір</translation>
    </message>
    <message>
        <source>C&amp;hange Color</source>
        <translation>&amp;Змінити колір</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>Choose Highest Value</source>
        <translation>Вибери найбільше</translation>
    </message>
    <message>
        <source>You clicked on the &apos;Cancel&apos; button</source>
        <translation>Натиснуто кнопку «Скасувати».</translation>
    </message>
</context>
<context>
    <name>SpokenDrill</name>
    <message>
        <source>You entered %1 equals %2</source>
        <extracomment>Said, not shown: %1 is the problem in words, such as &quot;7 plus 3&quot;, and %2 what the learner typed. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>У&#xa0;тебе %1&#xa0;дорівнює %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <extracomment>Said, not shown: %1 is the correct answer. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Правильна відповідь %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Said, not shown: the clock as a listener hears it, such as &quot;0 hours 4 minutes 1 second&quot;; %1 is the hours, %2 the minutes and %3 the seconds, each with its word. No punctuation: a screen reader reads it.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n година</numerusform>
            <numerusform>%n години</numerusform>
            <numerusform>%n годин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n година</numerusform>
            <numerusform>%n години</numerusform>
            <numerusform>%n годин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n хвилина</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n хвилина</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунди</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунди</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Drillmate needs a display to show its windows on, and neither DISPLAY nor WAYLAND_DISPLAY names one.</source>
        <extracomment>Said on the terminal when the program is started outside a desktop. DISPLAY and WAYLAND_DISPLAY are the names of the variables, kept as they are.</extracomment>
        <translation>Drillmate потрібен екран, щоб показати свої вікна, але ні DISPLAY, ні WAYLAND_DISPLAY його не вказують.</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>The print system says: %1</source>
        <translation>Система друку повідомляє: %1</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>Принтер %1 зупинено.</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>Принтер %1 не приймає завдань.</translation>
    </message>
    <message>
        <source>The printer %1 refused the report.</source>
        <translation>Принтер %1 відхилив звіт.</translation>
    </message>
    <message>
        <source>The print system did not answer within %1 seconds.</source>
        <translation>Система друку не відповіла за %1 с.</translation>
    </message>
    <message>
        <source>The print system broke off the connection before it took the report.</source>
        <translation>Система друку розірвала з’єднання, перш ніж прийняла звіт.</translation>
    </message>
    <message>
        <source>The print server %1 asked for a password, and none was given.</source>
        <translation>Сервер друку %1 попросив пароль, але пароль не ввели.</translation>
    </message>
    <message>
        <source>The print server %1 did not accept the password.</source>
        <translation>Сервер друку %1 не прийняв пароль.</translation>
    </message>
    <message>
        <source>The print server %1 is not available to you.</source>
        <translation>У&#xa0;тебе немає доступу до сервера друку %1.</translation>
    </message>
    <message>
        <source>The printer %1 is not available to you.</source>
        <translation>У&#xa0;тебе немає доступу до принтера %1.</translation>
    </message>
    <message>
        <source>The print server %1 did not say which printer to use.</source>
        <translation>Сервер друку %1 не повідомив, який принтер використовувати.</translation>
    </message>
    <message>
        <source>The print server %1 cannot be reached.</source>
        <translation>Не вдається з’єднатися із сервером друку %1.</translation>
    </message>
    <message>
        <source>The print server %1 sent an answer too large to read.</source>
        <translation>Сервер друку %1 надіслав відповідь, завелику, щоб її прочитати.</translation>
    </message>
    <message>
        <source>The print server %1 kept answering, but never took the report.</source>
        <translation>Сервер друку %1 усе відповідав, але так і&#xa0;не прийняв звіт.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <extracomment>Why a report could not be saved under the name chosen; it follows &quot;… could not be written:&quot;, as the system&apos;s own reasons do.</extracomment>
        <translation>Це тека, а&#xa0;не файл</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>Це іменований канал, а&#xa0;не файл</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>Це сокет, а&#xa0;не файл</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>Це пристрій, а&#xa0;не файл</translation>
    </message>
    <message>
        <source>Its links never lead to a file</source>
        <extracomment>Why a report could not be saved: the name is a link to a link, and so on, in a circle.</extracomment>
        <translation>Посилання не ведуть до жодного файлу</translation>
    </message>
</context>
</TS>
