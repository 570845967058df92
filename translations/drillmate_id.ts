<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Drillmate</source>
        <translation>Tentang Drillmate</translation>
    </message>
    <message>
        <source>Drillmate</source>
        <translation>Drillmate</translation>
    </message>
    <message>
        <source>By the Drillmate developers</source>
        <translation>Oleh pengembang Drillmate</translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation>Versi 1.0.1</translation>
    </message>
    <message>
        <source>Windows Compatible</source>
        <translation>Cocok untuk Windows</translation>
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
        <translatorcomment>The child is “kamu”, with the friendly “ya” where the English asks; numbers are “bilangan”, as in school books.</translatorcomment>
        <translation>Tulis namamu dulu, ya.</translation>
    </message>
    <message>
        <source>Please Choose Addition, Subtraction, Multiplication, or Division</source>
        <translation>Pilih penjumlahan, pengurangan, perkalian, atau pembagian, ya.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE for the TOP NUMBER.</source>
        <translation>NILAI TERKECIL BILANGAN ATAS tidak boleh lebih besar daripada NILAI TERBESAR-nya.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the BOTTOM NUMBER cannot be higher than your HIGHEST VALUE for the BOTTOM NUMBER.</source>
        <translation>NILAI TERKECIL BILANGAN BAWAH tidak boleh lebih besar daripada NILAI TERBESAR-nya.</translation>
    </message>
    <message>
        <source>Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not be higher than the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Periksa lagi NILAI TERKECIL BILANGAN BAWAH: nilainya tidak boleh lebih besar daripada NILAI TERBESAR BILANGAN ATAS.</translation>
    </message>
    <message>
        <source>Highest Value must be 10 or higher</source>
        <translation>Nilai terbesar harus 10 atau lebih.</translation>
    </message>
    <message>
        <source>Please Enter the Number of Problems</source>
        <translation>Tulis banyaknya soal, ya.</translation>
    </message>
    <message>
        <source>The number of problems must be a number.</source>
        <translation>Banyaknya soal harus berupa bilangan.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the TOP NUMBER.</source>
        <translation>Tulis NILAI TERKECIL BILANGAN ATAS, ya.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>NILAI TERKECIL BILANGAN ATAS harus berupa bilangan.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Tulis NILAI TERBESAR BILANGAN ATAS, ya.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>NILAI TERBESAR BILANGAN ATAS harus berupa bilangan.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Tulis NILAI TERKECIL BILANGAN BAWAH, ya.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>NILAI TERKECIL BILANGAN BAWAH harus berupa bilangan.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Tulis NILAI TERBESAR BILANGAN BAWAH, ya.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>NILAI TERBESAR BILANGAN BAWAH harus berupa bilangan.</translation>
    </message>
    <message>
        <source>Would you like negative numbers to be produced?</source>
        <translation>Mau ada bilangan negatif juga?</translation>
    </message>
    <message>
        <source>The number of problems must be between %1 and %2.</source>
        <translation>Banyaknya soal harus antara %1 dan %2.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>NILAI TERKECIL BILANGAN ATAS harus antara %1 dan %2.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>NILAI TERBESAR BILANGAN ATAS harus antara %1 dan %2.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>NILAI TERKECIL BILANGAN BAWAH harus antara %1 dan %2.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>NILAI TERBESAR BILANGAN BAWAH harus antara %1 dan %2.</translation>
    </message>
</context>
<context>
    <name>DrillDesign</name>
    <message>
        <source>Addition</source>
        <translatorcomment>The option buttons are narrow: the short words a child says (tambah, kurang, kali, bagi), and the drill window&apos;s caption is the option button that opens it, word for word.</translatorcomment>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The addition sign as a screen reader says it: &quot;7 plus 3&quot;.</extracomment>
        <translation>ditambah</translation>
    </message>
    <message>
        <source>&amp;Results Report</source>
        <translation>&amp;Laporan Hasil</translation>
    </message>
    <message>
        <source>Subject: Addition</source>
        <translation>Operasi: Penjumlahan</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Kurang</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The subtraction sign as a screen reader says it: &quot;7 minus 3&quot;.</extracomment>
        <translation>dikurangi</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Laporan</translation>
    </message>
    <message>
        <source>Subject: Subtraction</source>
        <translation>Operasi: Pengurangan</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Kali</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication sign as a screen reader says it: &quot;7 times 3&quot;.</extracomment>
        <translation>dikali</translation>
    </message>
    <message>
        <source>Subject: Multiplication</source>
        <translation>Operasi: Perkalian</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Bagi</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division sign as a screen reader says it: &quot;12 divided by 3&quot;.</extracomment>
        <translation>dibagi</translation>
    </message>
    <message>
        <source>Subject: Division</source>
        <translation>Operasi: Pembagian</translation>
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
        <translatorcomment>Indonesian school books write 7 × 5 and 12 : 3.</translatorcomment>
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
        <translation>%1 ditambah %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 dikurangi %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 dikali %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 dibagi %2</translation>
    </message>
</context>
<context>
    <name>DrillExercise</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Tulis sebuah bilangan, ya.</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Benar!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Sayang, salah</translation>
    </message>
    <message>
        <source>You entered %1 = %2</source>
        <extracomment>%1 is the problem, such as &quot;7 + 5&quot;, and %2 what the learner typed.</extracomment>
        <translation>Jawabanmu: %1 = %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>Jawaban yang benar: %1</translation>
    </message>
    <message>
        <source>Congratulations %1</source>
        <translation>Selamat, %1!</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 right out of %n problems</source>
        <extracomment>%1 is the number of right answers and %n the number of problems.</extracomment>
        <translation>
            <numerusform>Kamu benar %1 dari %n soal.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1hrs:%2min:%3sec</source>
        <extracomment>The clock: hours, minutes and seconds. Its box is narrow; keep it as short.</extracomment>
        <translation>%1&#xa0;j %2&#xa0;mnt %3&#xa0;dtk</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Answer:</source>
        <translation>Jawaban:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Benar</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Salah</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translation>Dikerjakan</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Sisa</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Waktu</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Main Lagi</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>Bilangan atas</translation>
    </message>
    <message>
        <source>Bottom number</source>
        <translation>Bilangan bawah</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Jawaban</translation>
    </message>
    <message>
        <source>Smiling face: right</source>
        <translation>Wajah tersenyum: benar</translation>
    </message>
    <message>
        <source>Sad face: wrong</source>
        <translation>Wajah sedih: salah</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentar</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Selamat</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>Periksa jawaban</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Berkas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Keluar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Cetak</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translatorcomment>Alt+B opens Berkas in the same menu bar, so Bantuan takes T.</translatorcomment>
        <translation>Ban&amp;tuan</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Tentang</translation>
    </message>
    <message>
        <source>No problem can be made from these ranges. Press Menu to choose others.</source>
        <translation>Tidak ada soal dari rentang ini. Tekan “Menu” untuk memilih yang lain.</translation>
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
        <translation>&amp;Ya</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Tidak</translation>
    </message>
</context>
<context>
    <name>ModuleFile</name>
    <message>
        <source>%1 was changed after Drillmate started; Drillmate must be started again to print.</source>
        <translation>%1 diubah setelah Drillmate berjalan; jalankan ulang Drillmate untuk mencetak.</translation>
    </message>
    <message>
        <source>%1 is cut short: it is not a whole printing module.</source>
        <translation>%1 terpotong: ini bukan modul cetak yang utuh.</translation>
    </message>
    <message>
        <source>%1 is not a printing module for this computer.</source>
        <translation>%1 bukan modul cetak untuk komputer ini.</translation>
    </message>
</context>
<context>
    <name>ModulePrinter</name>
    <message>
        <source>No printing module was found.</source>
        <translation>Modul cetak tidak ditemukan.</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2</source>
        <translation>%1 tidak bisa dimuat: %2</translation>
    </message>
    <message>
        <source>%1 is a printing module of another version; this Drillmate needs version %2.</source>
        <translation>%1 adalah modul cetak versi lain; Drillmate ini memerlukan versi %2.</translation>
    </message>
    <message>
        <source>%1 is a printing module of version %2; this Drillmate needs version %3.</source>
        <translation>%1 adalah modul cetak versi %2; Drillmate ini memerlukan versi %3.</translation>
    </message>
    <message>
        <source>%1 has no entry point %2.</source>
        <translation>%1 tidak punya titik masuk %2.</translation>
    </message>
    <message>
        <source>%1 failed to start: %2</source>
        <translation>%1 gagal berjalan: %2</translation>
    </message>
    <message>
        <source>%1 failed to start.</source>
        <translation>%1 gagal berjalan.</translation>
    </message>
    <message>
        <source>%1 made no printer.</source>
        <translation>%1 tidak menyediakan printer.</translation>
    </message>
    <message>
        <source>%1 failed while printing: %2</source>
        <translation>%1 gagal saat mencetak: %2</translation>
    </message>
    <message>
        <source>%1 failed while printing.</source>
        <translation>%1 gagal saat mencetak.</translation>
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
        <translation>Server cetak %1 tidak menerima kata sandinya. Coba lagi, ya.</translation>
    </message>
    <message>
        <source>The print server %1 asks for a password to print the report.</source>
        <translation>Server cetak %1 meminta kata sandi untuk mencetak laporan.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nama pengguna:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Kata sandi:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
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
        <translation>Laporan hasil Drillmate</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>Halaman tidak bisa digambar.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 tidak bisa ditulis: %2.</translation>
    </message>
</context>
<context>
    <name>ReportLines</name>
    <message>
        <source>n/a</source>
        <translation>t/a</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nama: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Tanggal: </translation>
    </message>
    <message>
        <source>Top Number Range: %1 to %2</source>
        <translation>Rentang bilangan atas: %1 sampai %2</translation>
    </message>
    <message>
        <source>Bottom Number Range: %1 to %2</source>
        <translation>Rentang bilangan bawah: %1 sampai %2</translation>
    </message>
    <message>
        <source>Number of problems: </source>
        <translation>Banyaknya soal: </translation>
    </message>
    <message>
        <source>Number of problems correct: </source>
        <translation>Soal yang benar: </translation>
    </message>
    <message>
        <source>Number of problems wrong: </source>
        <translation>Soal yang salah: </translation>
    </message>
    <message>
        <source>Percent correct: </source>
        <translation>Persentase benar: </translation>
    </message>
    <message>
        <source>Number of Attempts: %1</source>
        <translation>Banyaknya percobaan: %1</translation>
    </message>
    <message>
        <source>Time to complete excercise: </source>
        <translation>Waktu mengerjakan: </translation>
    </message>
    <message>
        <source> You have not completed the exercise. Please complete the exercise before printing.</source>
        <extracomment>The space at the start is the program&apos;s own; keep it.</extracomment>
        <translation> Kamu belum menyelesaikan latihan. Selesaikan dulu latihannya sebelum mencetak, ya.</translation>
    </message>
</context>
<context>
    <name>ReportService</name>
    <message>
        <source>The report could not be saved.
%1</source>
        <translation>Laporan tidak bisa disimpan.
%1</translation>
    </message>
    <message>
        <source>The report was saved as %1 instead.</source>
        <translation>Sebagai gantinya, laporan disimpan sebagai %1.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print system is not running.</source>
        <translation>Laporan tidak bisa dicetak: sistem cetak tidak berjalan.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set as the default one.</source>
        <translation>Laporan tidak bisa dicetak: belum ada printer yang diatur sebagai printer utama.</translation>
    </message>
    <message>
        <source>The report could not be printed.
%1</source>
        <translation>Laporan tidak bisa dicetak.
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: Drillmate&apos;s printing part could not be loaded.
%1</source>
        <translation>Laporan tidak bisa dicetak: bagian cetak Drillmate tidak bisa dimuat.
%1</translation>
    </message>
    <message>
        <source>Drillmate report</source>
        <extracomment>The start of the file name proposed for the report&apos;s PDF; the learner&apos;s name and the date follow, as in &quot;Drillmate report ANN 2026-12-16.pdf&quot;. Letters, digits, blanks, - and _ only: any other character is left out of the name.</extracomment>
        <translation>Laporan Drillmate</translation>
    </message>
    <message>
        <source>The printer failed in a way it did not name.</source>
        <translation>Printer gagal tanpa menyebutkan sebabnya.</translation>
    </message>
    <message>
        <source>Save the report as a PDF instead?</source>
        <translation>Simpan laporan sebagai PDF saja?</translation>
    </message>
    <message>
        <source>The report could not be printed: there is no printer.</source>
        <translation>Laporan tidak bisa dicetak: tidak ada printer.</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save the report as PDF</source>
        <translation>Simpan laporan sebagai PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Berkas PDF (*.pdf)</translation>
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
        <translation>Namamu:</translation>
    </message>
    <message>
        <source>Choose One</source>
        <translation>Pilih Satu</translation>
    </message>
    <message>
        <source>Addition</source>
        <translatorcomment>The option buttons are narrow: the short words a child says (tambah, kurang, kali, bagi), and the drill window&apos;s caption is the option button that opens it, word for word.</translatorcomment>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Kurang</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Kali</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Bagi</translation>
    </message>
    <message>
        <source>Enter number of problems:</source>
        <translation>Banyaknya soal:</translation>
    </message>
    <message>
        <source>Top Number</source>
        <translation>Bilangan Atas</translation>
    </message>
    <message>
        <source>Lowest Value</source>
        <translation>Nilai Terkecil</translation>
    </message>
    <message>
        <source>Highest Value</source>
        <translation>Nilai Terbesar</translation>
    </message>
    <message>
        <source>Bottom Number</source>
        <translation>Bilangan Bawah</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Mulai</translation>
    </message>
    <message>
        <source>Top Number, Lowest Value</source>
        <translation>Bilangan Atas, Nilai Terkecil</translation>
    </message>
    <message>
        <source>Top Number, Highest Value</source>
        <translation>Bilangan Atas, Nilai Terbesar</translation>
    </message>
    <message>
        <source>Bottom Number, Lowest Value</source>
        <translation>Bilangan Bawah, Nilai Terkecil</translation>
    </message>
    <message>
        <source>Bottom Number, Highest Value</source>
        <translation>Bilangan Bawah, Nilai Terbesar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Berkas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Keluar</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Warna</translation>
    </message>
    <message>
        <source>C&amp;hange Color</source>
        <translation>&amp;Ganti Warna</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ban&amp;tuan</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Tentang</translation>
    </message>
    <message>
        <source>Choose Highest Value</source>
        <translation>Pilih Nilai Terbesar</translation>
    </message>
    <message>
        <source>You clicked on the &apos;Cancel&apos; button</source>
        <translation>Kamu menekan tombol “Batal”.</translation>
    </message>
</context>
<context>
    <name>SpokenDrill</name>
    <message>
        <source>You entered %1 equals %2</source>
        <extracomment>Said, not shown: %1 is the problem in words, such as &quot;7 plus 3&quot;, and %2 what the learner typed. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Kamu menulis %1 sama dengan %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <extracomment>Said, not shown: %1 is the correct answer. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Jawaban yang benar adalah %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Said, not shown: the clock as a listener hears it, such as &quot;0 hours 4 minutes 1 second&quot;; %1 is the hours, %2 the minutes and %3 the seconds, each with its word. No punctuation: a screen reader reads it.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n jam</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n jam</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n menit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n menit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n detik</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n detik</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Drillmate needs a display to show its windows on, and neither DISPLAY nor WAYLAND_DISPLAY names one.</source>
        <extracomment>Said on the terminal when the program is started outside a desktop. DISPLAY and WAYLAND_DISPLAY are the names of the variables, kept as they are.</extracomment>
        <translation>Drillmate memerlukan layar untuk menampilkan jendelanya, tetapi DISPLAY maupun WAYLAND_DISPLAY tidak menunjuk ke layar mana pun.</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>The print system says: %1</source>
        <translation>Sistem cetak melaporkan: %1</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>Printer %1 sedang berhenti.</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>Printer %1 tidak menerima pekerjaan cetak.</translation>
    </message>
    <message>
        <source>The printer %1 refused the report.</source>
        <translation>Printer %1 menolak laporan ini.</translation>
    </message>
    <message>
        <source>The print system did not answer within %1 seconds.</source>
        <translation>Sistem cetak tidak menjawab dalam %1 detik.</translation>
    </message>
    <message>
        <source>The print system broke off the connection before it took the report.</source>
        <translation>Sistem cetak memutus sambungan sebelum menerima laporan.</translation>
    </message>
    <message>
        <source>The print server %1 asked for a password, and none was given.</source>
        <translation>Server cetak %1 meminta kata sandi, tetapi tidak ada yang dimasukkan.</translation>
    </message>
    <message>
        <source>The print server %1 did not accept the password.</source>
        <translation>Server cetak %1 tidak menerima kata sandinya.</translation>
    </message>
    <message>
        <source>The print server %1 is not available to you.</source>
        <translation>Kamu tidak bisa memakai server cetak %1.</translation>
    </message>
    <message>
        <source>The printer %1 is not available to you.</source>
        <translation>Kamu tidak bisa memakai printer %1.</translation>
    </message>
    <message>
        <source>The print server %1 did not say which printer to use.</source>
        <translation>Server cetak %1 tidak menyebutkan printer mana yang harus dipakai.</translation>
    </message>
    <message>
        <source>The print server %1 cannot be reached.</source>
        <translation>Server cetak %1 tidak bisa dihubungi.</translation>
    </message>
    <message>
        <source>The print server %1 sent an answer too large to read.</source>
        <translation>Server cetak %1 mengirim jawaban yang terlalu besar untuk dibaca.</translation>
    </message>
    <message>
        <source>The print server %1 kept answering, but never took the report.</source>
        <translation>Server cetak %1 terus menjawab, tetapi tidak pernah menerima laporannya.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <extracomment>Why a report could not be saved under the name chosen; it follows &quot;… could not be written:&quot;, as the system&apos;s own reasons do.</extracomment>
        <translation>Ini folder, bukan berkas</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>Ini named pipe, bukan berkas</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>Ini soket, bukan berkas</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>Ini perangkat, bukan berkas</translation>
    </message>
    <message>
        <source>Its links never lead to a file</source>
        <extracomment>Why a report could not be saved: the name is a link to a link, and so on, in a circle.</extracomment>
        <translation>Tautannya tidak pernah berujung pada berkas</translation>
    </message>
</context>
</TS>
