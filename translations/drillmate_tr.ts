<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Drillmate</source>
        <translation>Drillmate hakkında</translation>
    </message>
    <message>
        <source>Drillmate</source>
        <translation>Drillmate</translation>
    </message>
    <message>
        <source>By the Drillmate developers</source>
        <translation>Drillmate geliştiricileri</translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation>Sürüm 1.0.1</translation>
    </message>
    <message>
        <source>Windows Compatible</source>
        <translation>Windows ile uyumlu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>BeginCheck</name>
    <message>
        <source>Please Enter Name</source>
        <translation>Lütfen adını yaz.</translation>
    </message>
    <message>
        <source>Please Choose Addition, Subtraction, Multiplication, or Division</source>
        <translation>Lütfen toplama, çıkarma, çarpma ya da bölmeden birini seç.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE for the TOP NUMBER.</source>
        <translation>ÜSTTEKİ SAYININ EN KÜÇÜK DEĞERİ, EN BÜYÜK DEĞERİNDEN büyük olamaz.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the BOTTOM NUMBER cannot be higher than your HIGHEST VALUE for the BOTTOM NUMBER.</source>
        <translation>ALTTAKİ SAYININ EN KÜÇÜK DEĞERİ, EN BÜYÜK DEĞERİNDEN büyük olamaz.</translation>
    </message>
    <message>
        <source>Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not be higher than the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Lütfen ALTTAKİ SAYININ EN KÜÇÜK DEĞERİNİ kontrol et: ÜSTTEKİ SAYININ EN BÜYÜK DEĞERİNDEN büyük olamaz.</translation>
    </message>
    <message>
        <source>Highest Value must be 10 or higher</source>
        <translation>En büyük değer en az 10 olmalı.</translation>
    </message>
    <message>
        <source>Please Enter the Number of Problems</source>
        <translation>Lütfen kaç işlem yapacağını yaz.</translation>
    </message>
    <message>
        <source>The number of problems must be a number.</source>
        <translation>İşlem sayısı bir sayı olmalı.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the TOP NUMBER.</source>
        <translation>Lütfen ÜSTTEKİ SAYININ EN KÜÇÜK DEĞERİNİ yaz.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>ÜSTTEKİ SAYININ EN KÜÇÜK DEĞERİ bir sayı olmalı.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Lütfen ÜSTTEKİ SAYININ EN BÜYÜK DEĞERİNİ yaz.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>ÜSTTEKİ SAYININ EN BÜYÜK DEĞERİ bir sayı olmalı.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Lütfen ALTTAKİ SAYININ EN KÜÇÜK DEĞERİNİ yaz.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>ALTTAKİ SAYININ EN KÜÇÜK DEĞERİ bir sayı olmalı.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Lütfen ALTTAKİ SAYININ EN BÜYÜK DEĞERİNİ yaz.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>ALTTAKİ SAYININ EN BÜYÜK DEĞERİ bir sayı olmalı.</translation>
    </message>
    <message>
        <source>Would you like negative numbers to be produced?</source>
        <translation>Negatif sayılar da olsun mu?</translation>
    </message>
    <message>
        <source>The number of problems must be between %1 and %2.</source>
        <translation>İşlem sayısı %1 ile %2 arasında olmalı.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>ÜSTTEKİ SAYININ EN KÜÇÜK DEĞERİ %1 ile %2 arasında olmalı.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>ÜSTTEKİ SAYININ EN BÜYÜK DEĞERİ %1 ile %2 arasında olmalı.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>ALTTAKİ SAYININ EN KÜÇÜK DEĞERİ %1 ile %2 arasında olmalı.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>ALTTAKİ SAYININ EN BÜYÜK DEĞERİ %1 ile %2 arasında olmalı.</translation>
    </message>
</context>
<context>
    <name>DrillDesign</name>
    <message>
        <source>Addition</source>
        <translation>Toplama</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The addition sign as a screen reader says it: &quot;7 plus 3&quot;.</extracomment>
        <translation>artı</translation>
    </message>
    <message>
        <source>&amp;Results Report</source>
        <translation>&amp;Sonuç raporu</translation>
    </message>
    <message>
        <source>Subject: Addition</source>
        <translation>İşlem: toplama</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Çıkarma</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The subtraction sign as a screen reader says it: &quot;7 minus 3&quot;.</extracomment>
        <translation>eksi</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Sonuç raporu</translation>
    </message>
    <message>
        <source>Subject: Subtraction</source>
        <translation>İşlem: çıkarma</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Çarpma</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication sign as a screen reader says it: &quot;7 times 3&quot;.</extracomment>
        <translation>çarpı</translation>
    </message>
    <message>
        <source>Subject: Multiplication</source>
        <translation>İşlem: çarpma</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Bölme</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division sign as a screen reader says it: &quot;12 divided by 3&quot;.</extracomment>
        <translation>bölü</translation>
    </message>
    <message>
        <source>Subject: Division</source>
        <translation>İşlem: bölme</translation>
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
        <translation>%1 artı %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 eksi %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 çarpı %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 bölü %2</translation>
    </message>
</context>
<context>
    <name>DrillExercise</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Lütfen bir sayı yaz.</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Doğru!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Maalesef yanlış</translation>
    </message>
    <message>
        <source>You entered %1 = %2</source>
        <extracomment>%1 is the problem, such as &quot;7 + 5&quot;, and %2 what the learner typed.</extracomment>
        <translation>Cevabın: %1 = %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>Doğru cevap: %1</translation>
    </message>
    <message>
        <source>Congratulations %1</source>
        <translation>Tebrikler, %1!</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 right out of %n problems</source>
        <extracomment>%1 is the number of right answers and %n the number of problems.</extracomment>
        <translation>
            <numerusform>%n işlemden %1 tanesini doğru yaptın</numerusform>
        </translation>
    </message>
    <message>
        <source>%1hrs:%2min:%3sec</source>
        <extracomment>The clock: hours, minutes and seconds. Its box is narrow; keep it as short.</extracomment>
        <translation>%1&#xa0;sa %2&#xa0;dk %3&#xa0;sn</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Answer:</source>
        <translation>Cevap:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Doğru</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Yanlış</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translation>Yapılan</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Kalan</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Tekrar oyna</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>Üstteki sayı</translation>
    </message>
    <message>
        <source>Bottom number</source>
        <translation>Alttaki sayı</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Cevap</translation>
    </message>
    <message>
        <source>Smiling face: right</source>
        <translation>Gülen yüz: doğru</translation>
    </message>
    <message>
        <source>Sad face: wrong</source>
        <translation>Üzgün yüz: yanlış</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Yorum</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Tebrikler</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>Cevabı kontrol et</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translatorcomment>Alt+D opens Dosya and Alt+Y Yardım in the same menu bar, so Yazdır takes Z.</translatorcomment>
        <translation>Ya&amp;zdır</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>No problem can be made from these ranges. Press Menu to choose others.</source>
        <translation>Bu sayılarla işlem oluşturulamıyor. “Menü”ye bas ve başka sayılar seç.</translation>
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
        <translation>Tamam</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
</context>
<context>
    <name>ModuleFile</name>
    <message>
        <source>%1 was changed after Drillmate started; Drillmate must be started again to print.</source>
        <translation>%1 dosyası Drillmate açıldıktan sonra değişti; yazdırmak için Drillmate’i kapatıp yeniden aç.</translation>
    </message>
    <message>
        <source>%1 is cut short: it is not a whole printing module.</source>
        <translation>%1 dosyası yarım kalmış: Tam bir yazdırma modülü değil.</translation>
    </message>
    <message>
        <source>%1 is not a printing module for this computer.</source>
        <translation>%1 dosyası bu bilgisayar için bir yazdırma modülü değil.</translation>
    </message>
</context>
<context>
    <name>ModulePrinter</name>
    <message>
        <source>No printing module was found.</source>
        <translation>Yazdırma modülü bulunamadı.</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2</source>
        <translation>%1 yüklenemedi: %2</translation>
    </message>
    <message>
        <source>%1 is a printing module of another version; this Drillmate needs version %2.</source>
        <translation>%1 dosyası başka bir sürümün yazdırma modülü; bu Drillmate’in %2 sürümüne ihtiyacı var.</translation>
    </message>
    <message>
        <source>%1 is a printing module of version %2; this Drillmate needs version %3.</source>
        <translation>%1 dosyası %2 sürümü bir yazdırma modülü; bu Drillmate’in %3 sürümüne ihtiyacı var.</translation>
    </message>
    <message>
        <source>%1 has no entry point %2.</source>
        <translation>%1 dosyasında %2 giriş noktası yok.</translation>
    </message>
    <message>
        <source>%1 failed to start: %2</source>
        <translation>%1 modülü başlatılamadı: %2</translation>
    </message>
    <message>
        <source>%1 failed to start.</source>
        <translation>%1 modülü başlatılamadı.</translation>
    </message>
    <message>
        <source>%1 made no printer.</source>
        <translation>%1 modülü yazıcı hazırlamadı.</translation>
    </message>
    <message>
        <source>%1 failed while printing: %2</source>
        <translation>%1 modülü yazdırırken hata verdi: %2</translation>
    </message>
    <message>
        <source>%1 failed while printing.</source>
        <translation>%1 modülü yazdırırken hata verdi.</translation>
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
        <translation>%1 yazdırma sunucusu şifreyi kabul etmedi. Lütfen tekrar dene.</translation>
    </message>
    <message>
        <source>The print server %1 asks for a password to print the report.</source>
        <translation>%1 yazdırma sunucusu, sonuç raporunu yazdırmak için şifre istiyor.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Kullanıcı adı:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Ş&amp;ifre:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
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
        <translation>Drillmate sonuç raporu</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>Sayfa çizilemedi.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 yazılamadı: %2.</translation>
    </message>
</context>
<context>
    <name>ReportLines</name>
    <message>
        <source>n/a</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%%1</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Ad: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Tarih: </translation>
    </message>
    <message>
        <source>Top Number Range: %1 to %2</source>
        <translation>Üstteki sayı: %1 ile %2 arası</translation>
    </message>
    <message>
        <source>Bottom Number Range: %1 to %2</source>
        <translation>Alttaki sayı: %1 ile %2 arası</translation>
    </message>
    <message>
        <source>Number of problems: </source>
        <translation>İşlem sayısı: </translation>
    </message>
    <message>
        <source>Number of problems correct: </source>
        <translation>Doğru işlem sayısı: </translation>
    </message>
    <message>
        <source>Number of problems wrong: </source>
        <translation>Yanlış işlem sayısı: </translation>
    </message>
    <message>
        <source>Percent correct: </source>
        <translation>Doğru yüzdesi: </translation>
    </message>
    <message>
        <source>Number of Attempts: %1</source>
        <translation>Tur sayısı: %1</translation>
    </message>
    <message>
        <source>Time to complete excercise: </source>
        <translation>Bitirme süresi: </translation>
    </message>
    <message>
        <source> You have not completed the exercise. Please complete the exercise before printing.</source>
        <extracomment>The space at the start is the program&apos;s own; keep it.</extracomment>
        <translation> Alıştırmayı henüz bitirmedin. Lütfen yazdırmadan önce alıştırmayı bitir.</translation>
    </message>
</context>
<context>
    <name>ReportService</name>
    <message>
        <source>The report could not be saved.
%1</source>
        <translation>Sonuç raporu kaydedilemedi.
%1</translation>
    </message>
    <message>
        <source>The report was saved as %1 instead.</source>
        <translation>Sonuç raporu bunun yerine %1 olarak kaydedildi.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print system is not running.</source>
        <translation>Sonuç raporu yazdırılamadı: Yazdırma sistemi çalışmıyor.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set as the default one.</source>
        <translation>Sonuç raporu yazdırılamadı: Varsayılan yazıcı ayarlanmamış.</translation>
    </message>
    <message>
        <source>The report could not be printed.
%1</source>
        <translation>Sonuç raporu yazdırılamadı.
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: Drillmate&apos;s printing part could not be loaded.
%1</source>
        <translation>Sonuç raporu yazdırılamadı: Drillmate’in yazdırma modülü yüklenemedi.
%1</translation>
    </message>
    <message>
        <source>Drillmate report</source>
        <extracomment>The start of the file name proposed for the report&apos;s PDF; the learner&apos;s name and the date follow, as in &quot;Drillmate report ANN 2026-12-16.pdf&quot;. Letters, digits, blanks, - and _ only: any other character is left out of the name.</extracomment>
        <translation>Drillmate sonuç raporu</translation>
    </message>
    <message>
        <source>The printer failed in a way it did not name.</source>
        <translation>Yazıcı bir hata verdi ama nedenini söylemedi.</translation>
    </message>
    <message>
        <source>Save the report as a PDF instead?</source>
        <translation>Sonuç raporu bunun yerine PDF olarak kaydedilsin mi?</translation>
    </message>
    <message>
        <source>The report could not be printed: there is no printer.</source>
        <translation>Sonuç raporu yazdırılamadı: Hiç yazıcı yok.</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save the report as PDF</source>
        <translation>Sonuç raporunu PDF olarak kaydet</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF dosyaları (*.pdf)</translation>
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
        <translation>Adın:</translation>
    </message>
    <message>
        <source>Choose One</source>
        <translation>Bir işlem seç</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Toplama</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Çıkarma</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Çarpma</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Bölme</translation>
    </message>
    <message>
        <source>Enter number of problems:</source>
        <translation>İşlem sayısı:</translation>
    </message>
    <message>
        <source>Top Number</source>
        <translation>Üstteki sayı</translation>
    </message>
    <message>
        <source>Lowest Value</source>
        <translation>En küçük</translation>
    </message>
    <message>
        <source>Highest Value</source>
        <translation>En büyük</translation>
    </message>
    <message>
        <source>Bottom Number</source>
        <translation>Alttaki sayı</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Başla</translation>
    </message>
    <message>
        <source>Top Number, Lowest Value</source>
        <translation>Üstteki sayı, en küçük değer</translation>
    </message>
    <message>
        <source>Top Number, Highest Value</source>
        <translation>Üstteki sayı, en büyük değer</translation>
    </message>
    <message>
        <source>Bottom Number, Lowest Value</source>
        <translation>Alttaki sayı, en küçük değer</translation>
    </message>
    <message>
        <source>Bottom Number, Highest Value</source>
        <translation>Alttaki sayı, en büyük değer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Renk</translation>
    </message>
    <message>
        <source>C&amp;hange Color</source>
        <translation>Rengi &amp;değiştir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>Choose Highest Value</source>
        <translation>En büyük değeri seç</translation>
    </message>
    <message>
        <source>You clicked on the &apos;Cancel&apos; button</source>
        <translation>“İptal” düğmesine tıkladın.</translation>
    </message>
</context>
<context>
    <name>SpokenDrill</name>
    <message>
        <source>You entered %1 equals %2</source>
        <extracomment>Said, not shown: %1 is the problem in words, such as &quot;7 plus 3&quot;, and %2 what the learner typed. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Cevabın %1 eşittir %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <extracomment>Said, not shown: %1 is the correct answer. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Doğru cevap %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Said, not shown: the clock as a listener hears it, such as &quot;0 hours 4 minutes 1 second&quot;; %1 is the hours, %2 the minutes and %3 the seconds, each with its word. No punctuation: a screen reader reads it.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Drillmate needs a display to show its windows on, and neither DISPLAY nor WAYLAND_DISPLAY names one.</source>
        <extracomment>Said on the terminal when the program is started outside a desktop. DISPLAY and WAYLAND_DISPLAY are the names of the variables, kept as they are.</extracomment>
        <translation>Drillmate’in pencerelerini gösterecek bir ekrana ihtiyacı var, ama ne DISPLAY ne de WAYLAND_DISPLAY bir ekran belirtiyor.</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>The print system says: %1</source>
        <translation>Yazdırma sisteminin mesajı: %1</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>%1 yazıcısı durdurulmuş.</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>%1 yazıcısı iş kabul etmiyor.</translation>
    </message>
    <message>
        <source>The printer %1 refused the report.</source>
        <translation>%1 yazıcısı sonuç raporunu reddetti.</translation>
    </message>
    <message>
        <source>The print system did not answer within %1 seconds.</source>
        <translation>Yazdırma sistemi %1 saniye içinde cevap vermedi.</translation>
    </message>
    <message>
        <source>The print system broke off the connection before it took the report.</source>
        <translation>Yazdırma sistemi, sonuç raporunu almadan bağlantıyı kesti.</translation>
    </message>
    <message>
        <source>The print server %1 asked for a password, and none was given.</source>
        <translation>%1 yazdırma sunucusu şifre istedi ama şifre girilmedi.</translation>
    </message>
    <message>
        <source>The print server %1 did not accept the password.</source>
        <translation>%1 yazdırma sunucusu şifreyi kabul etmedi.</translation>
    </message>
    <message>
        <source>The print server %1 is not available to you.</source>
        <translation>%1 yazdırma sunucusunu kullanma iznin yok.</translation>
    </message>
    <message>
        <source>The printer %1 is not available to you.</source>
        <translation>%1 yazıcısını kullanma iznin yok.</translation>
    </message>
    <message>
        <source>The print server %1 did not say which printer to use.</source>
        <translation>%1 yazdırma sunucusu hangi yazıcının kullanılacağını söylemedi.</translation>
    </message>
    <message>
        <source>The print server %1 cannot be reached.</source>
        <translation>%1 yazdırma sunucusuna ulaşılamıyor.</translation>
    </message>
    <message>
        <source>The print server %1 sent an answer too large to read.</source>
        <translation>%1 yazdırma sunucusu okunamayacak kadar büyük bir yanıt gönderdi.</translation>
    </message>
    <message>
        <source>The print server %1 kept answering, but never took the report.</source>
        <translation>%1 yazdırma sunucusu durmadan yanıt verdi ama sonuç raporunu hiç almadı.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <extracomment>Why a report could not be saved under the name chosen; it follows &quot;… could not be written:&quot;, as the system&apos;s own reasons do.</extracomment>
        <translation>Bu bir klasör, dosya değil</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>Bu bir adlandırılmış kanal, dosya değil</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>Bu bir soket, dosya değil</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>Bu bir aygıt, dosya değil</translation>
    </message>
    <message>
        <source>Its links never lead to a file</source>
        <extracomment>Why a report could not be saved: the name is a link to a link, and so on, in a circle.</extracomment>
        <translation>Bağlantılar hiçbir dosyaya varmıyor</translation>
    </message>
</context>
</TS>
