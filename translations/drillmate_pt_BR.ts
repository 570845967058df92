<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Drillmate</source>
        <translation>Sobre o Drillmate</translation>
    </message>
    <message>
        <source>Drillmate</source>
        <translation>Drillmate</translation>
    </message>
    <message>
        <source>By the Drillmate developers</source>
        <translation>Pela equipe do Drillmate</translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation>Versão 1.0.1</translation>
    </message>
    <message>
        <source>Windows Compatible</source>
        <translation>Funciona no Windows</translation>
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
        <translation>Digite seu nome, por&#xa0;favor.</translation>
    </message>
    <message>
        <source>Please Choose Addition, Subtraction, Multiplication, or Division</source>
        <translation>Escolha adição, subtração, multiplicação ou divisão.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE for the TOP NUMBER.</source>
        <translation>O VALOR MÍNIMO do NÚMERO DE CIMA não pode ser maior que o VALOR MÁXIMO dele.</translation>
    </message>
    <message>
        <source>Your LOWEST VALUE for the BOTTOM NUMBER cannot be higher than your HIGHEST VALUE for the BOTTOM NUMBER.</source>
        <translation>O VALOR MÍNIMO do NÚMERO DE BAIXO não pode ser maior que o VALOR MÁXIMO dele.</translation>
    </message>
    <message>
        <source>Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not be higher than the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Confira o VALOR MÍNIMO do NÚMERO DE BAIXO: ele não pode ser maior que o VALOR MÁXIMO do NÚMERO DE CIMA.</translation>
    </message>
    <message>
        <source>Highest Value must be 10 or higher</source>
        <translation>O valor máximo precisa ser 10 ou mais.</translation>
    </message>
    <message>
        <source>Please Enter the Number of Problems</source>
        <translation>Digite o número de contas, por&#xa0;favor.</translation>
    </message>
    <message>
        <source>The number of problems must be a number.</source>
        <translation>O número de contas precisa ser um número.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the TOP NUMBER.</source>
        <translation>Digite o VALOR MÍNIMO do NÚMERO DE CIMA, por&#xa0;favor.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>O VALOR MÍNIMO do NÚMERO DE CIMA precisa ser um número.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the TOP NUMBER.</source>
        <translation>Digite o VALOR MÁXIMO do NÚMERO DE CIMA, por&#xa0;favor.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be a number.</source>
        <translation>O VALOR MÁXIMO do NÚMERO DE CIMA precisa ser um número.</translation>
    </message>
    <message>
        <source>Please enter the LOWEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Digite o VALOR MÍNIMO do NÚMERO DE BAIXO, por&#xa0;favor.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>O VALOR MÍNIMO do NÚMERO DE BAIXO precisa ser um número.</translation>
    </message>
    <message>
        <source>Please enter the HIGHEST VALUE of the BOTTOM NUMBER.</source>
        <translation>Digite o VALOR MÁXIMO do NÚMERO DE BAIXO, por&#xa0;favor.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be a number.</source>
        <translation>O VALOR MÁXIMO do NÚMERO DE BAIXO precisa ser um número.</translation>
    </message>
    <message>
        <source>Would you like negative numbers to be produced?</source>
        <translation>Você quer que apareçam números negativos?</translation>
    </message>
    <message>
        <source>The number of problems must be between %1 and %2.</source>
        <translation>O número de contas precisa estar entre %1 e %2.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>O VALOR MÍNIMO do NÚMERO DE CIMA precisa estar entre %1 e %2.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the TOP NUMBER must be between %1 and %2.</source>
        <translation>O VALOR MÁXIMO do NÚMERO DE CIMA precisa estar entre %1 e %2.</translation>
    </message>
    <message>
        <source>The LOWEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>O VALOR MÍNIMO do NÚMERO DE BAIXO precisa estar entre %1 e %2.</translation>
    </message>
    <message>
        <source>The HIGHEST VALUE of the BOTTOM NUMBER must be between %1 and %2.</source>
        <translation>O VALOR MÁXIMO do NÚMERO DE BAIXO precisa estar entre %1 e %2.</translation>
    </message>
</context>
<context>
    <name>DrillDesign</name>
    <message>
        <source>Addition</source>
        <translation>Adição</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The addition sign as a screen reader says it: &quot;7 plus 3&quot;.</extracomment>
        <translation>mais</translation>
    </message>
    <message>
        <source>&amp;Results Report</source>
        <translation>&amp;Relatório de resultados</translation>
    </message>
    <message>
        <source>Subject: Addition</source>
        <translation>Operação: adição</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtração</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The subtraction sign as a screen reader says it: &quot;7 minus 3&quot;.</extracomment>
        <translation>menos</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Relatório</translation>
    </message>
    <message>
        <source>Subject: Subtraction</source>
        <translation>Operação: subtração</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicação</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication sign as a screen reader says it: &quot;7 times 3&quot;.</extracomment>
        <translation>vezes</translation>
    </message>
    <message>
        <source>Subject: Multiplication</source>
        <translation>Operação: multiplicação</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisão</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division sign as a screen reader says it: &quot;12 divided by 3&quot;.</extracomment>
        <translation>dividido por</translation>
    </message>
    <message>
        <source>Subject: Division</source>
        <translation>Operação: divisão</translation>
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
        <translation>%1 mais %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 menos %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 vezes %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the top number, %2 the bottom number.</extracomment>
        <translation>%1 dividido por %2</translation>
    </message>
</context>
<context>
    <name>DrillExercise</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Digite um número, por&#xa0;favor.</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Certo!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Errado</translation>
    </message>
    <message>
        <source>You entered %1 = %2</source>
        <extracomment>%1 is the problem, such as &quot;7 + 5&quot;, and %2 what the learner typed.</extracomment>
        <translation>Você digitou %1 = %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>A resposta certa é %1</translation>
    </message>
    <message>
        <source>Congratulations %1</source>
        <translation>Parabéns, %1!</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 right out of %n problems</source>
        <extracomment>%1 is the number of right answers and %n the number of problems.</extracomment>
        <translation>
            <numerusform>Você acertou %1 de %n conta</numerusform>
            <numerusform>Você acertou %1 de %n contas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1hrs:%2min:%3sec</source>
        <extracomment>The clock: hours, minutes and seconds. Its box is narrow; keep it as short.</extracomment>
        <translation>%1&#xa0;h %2&#xa0;min %3&#xa0;s</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Answer:</source>
        <translation>Resposta:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Certas</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Erradas</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translation>Feitas</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Faltam</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>De novo</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>Número de cima</translation>
    </message>
    <message>
        <source>Bottom number</source>
        <translation>Número de baixo</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Smiling face: right</source>
        <translation>Rosto sorridente: certo</translation>
    </message>
    <message>
        <source>Sad face: wrong</source>
        <translation>Rosto triste: errado</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Parabéns</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>Conferir a resposta</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>No problem can be made from these ranges. Press Menu to choose others.</source>
        <translation>Com esses números não sai nenhuma conta. Clique em “Menu” e escolha outros.</translation>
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
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>ModuleFile</name>
    <message>
        <source>%1 was changed after Drillmate started; Drillmate must be started again to print.</source>
        <translation>%1 foi alterado depois que o Drillmate foi aberto; abra o Drillmate de novo para imprimir.</translation>
    </message>
    <message>
        <source>%1 is cut short: it is not a whole printing module.</source>
        <translation>%1 está cortado: não é um módulo de impressão completo.</translation>
    </message>
    <message>
        <source>%1 is not a printing module for this computer.</source>
        <translation>%1 não é um módulo de impressão para este computador.</translation>
    </message>
</context>
<context>
    <name>ModulePrinter</name>
    <message>
        <source>No printing module was found.</source>
        <translation>Nenhum módulo de impressão foi encontrado.</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2</source>
        <translation>Não foi possível carregar %1: %2</translation>
    </message>
    <message>
        <source>%1 is a printing module of another version; this Drillmate needs version %2.</source>
        <translation>%1 é um módulo de impressão de outra versão; este Drillmate precisa da versão %2.</translation>
    </message>
    <message>
        <source>%1 is a printing module of version %2; this Drillmate needs version %3.</source>
        <translation>%1 é um módulo de impressão da versão %2; este Drillmate precisa da versão %3.</translation>
    </message>
    <message>
        <source>%1 has no entry point %2.</source>
        <translation>%1 não tem o ponto de entrada %2.</translation>
    </message>
    <message>
        <source>%1 failed to start: %2</source>
        <translation>%1 não conseguiu iniciar: %2</translation>
    </message>
    <message>
        <source>%1 failed to start.</source>
        <translation>%1 não conseguiu iniciar.</translation>
    </message>
    <message>
        <source>%1 made no printer.</source>
        <translation>%1 não preparou nenhuma impressora.</translation>
    </message>
    <message>
        <source>%1 failed while printing: %2</source>
        <translation>%1 falhou durante a impressão: %2</translation>
    </message>
    <message>
        <source>%1 failed while printing.</source>
        <translation>%1 falhou durante a impressão.</translation>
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
        <translation>O servidor de impressão %1 não aceitou a senha. Tente de novo, por&#xa0;favor.</translation>
    </message>
    <message>
        <source>The print server %1 asks for a password to print the report.</source>
        <translation>O servidor de impressão %1 pede uma senha para imprimir o relatório.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Usuário:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Senha:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Relatório de resultados do Drillmate</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>Não foi possível desenhar a página.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Não foi possível gravar %1: %2.</translation>
    </message>
</context>
<context>
    <name>ReportLines</name>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nome: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Data: </translation>
    </message>
    <message>
        <source>Top Number Range: %1 to %2</source>
        <translation>Número de cima: de %1 a %2</translation>
    </message>
    <message>
        <source>Bottom Number Range: %1 to %2</source>
        <translation>Número de baixo: de %1 a %2</translation>
    </message>
    <message>
        <source>Number of problems: </source>
        <translation>Número de contas: </translation>
    </message>
    <message>
        <source>Number of problems correct: </source>
        <translation>Contas certas: </translation>
    </message>
    <message>
        <source>Number of problems wrong: </source>
        <translation>Contas erradas: </translation>
    </message>
    <message>
        <source>Percent correct: </source>
        <translation>Porcentagem de acertos: </translation>
    </message>
    <message>
        <source>Number of Attempts: %1</source>
        <translation>Número de tentativas: %1</translation>
    </message>
    <message>
        <source>Time to complete excercise: </source>
        <translation>Tempo gasto: </translation>
    </message>
    <message>
        <source> You have not completed the exercise. Please complete the exercise before printing.</source>
        <extracomment>The space at the start is the program&apos;s own; keep it.</extracomment>
        <translation> Você ainda não terminou o exercício. Termine-o antes de imprimir.</translation>
    </message>
</context>
<context>
    <name>ReportService</name>
    <message>
        <source>The report could not be saved.
%1</source>
        <translation>Não foi possível salvar o relatório.
%1</translation>
    </message>
    <message>
        <source>The report was saved as %1 instead.</source>
        <translation>Em vez disso, o relatório foi salvo como %1.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print system is not running.</source>
        <translation>Não foi possível imprimir o relatório: o sistema de impressão não está funcionando.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set as the default one.</source>
        <translation>Não foi possível imprimir o relatório: nenhuma impressora está definida como padrão.</translation>
    </message>
    <message>
        <source>The report could not be printed.
%1</source>
        <translation>Não foi possível imprimir o relatório.
%1</translation>
    </message>
    <message>
        <source>The report could not be printed: Drillmate&apos;s printing part could not be loaded.
%1</source>
        <translation>Não foi possível imprimir o relatório: o módulo de impressão do Drillmate não pôde ser carregado.
%1</translation>
    </message>
    <message>
        <source>Drillmate report</source>
        <extracomment>The start of the file name proposed for the report&apos;s PDF; the learner&apos;s name and the date follow, as in &quot;Drillmate report ANN 2026-12-16.pdf&quot;. Letters, digits, blanks, - and _ only: any other character is left out of the name.</extracomment>
        <translation>Relatório do Drillmate</translation>
    </message>
    <message>
        <source>The printer failed in a way it did not name.</source>
        <translation>A impressora falhou sem dizer por quê.</translation>
    </message>
    <message>
        <source>Save the report as a PDF instead?</source>
        <translation>Você quer salvar o relatório como PDF em vez disso?</translation>
    </message>
    <message>
        <source>The report could not be printed: there is no printer.</source>
        <translation>Não foi possível imprimir o relatório: não há nenhuma impressora.</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save the report as PDF</source>
        <translation>Salvar o relatório como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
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
        <translation>Seu nome:</translation>
    </message>
    <message>
        <source>Choose One</source>
        <translation>Escolha uma operação</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Adição</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtração</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicação</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisão</translation>
    </message>
    <message>
        <source>Enter number of problems:</source>
        <translation>Número de contas:</translation>
    </message>
    <message>
        <source>Top Number</source>
        <translation>Número de cima</translation>
    </message>
    <message>
        <source>Lowest Value</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Highest Value</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Bottom Number</source>
        <translation>Número de baixo</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Top Number, Lowest Value</source>
        <translation>Número de cima, mínimo</translation>
    </message>
    <message>
        <source>Top Number, Highest Value</source>
        <translation>Número de cima, máximo</translation>
    </message>
    <message>
        <source>Bottom Number, Lowest Value</source>
        <translation>Número de baixo, mínimo</translation>
    </message>
    <message>
        <source>Bottom Number, Highest Value</source>
        <translation>Número de baixo, máximo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Cor</translation>
    </message>
    <message>
        <source>C&amp;hange Color</source>
        <translation>&amp;Mudar a cor</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Choose Highest Value</source>
        <translation>Escolha o máximo</translation>
    </message>
    <message>
        <source>You clicked on the &apos;Cancel&apos; button</source>
        <translation>Você clicou em “Cancelar”.</translation>
    </message>
</context>
<context>
    <name>SpokenDrill</name>
    <message>
        <source>You entered %1 equals %2</source>
        <extracomment>Said, not shown: %1 is the problem in words, such as &quot;7 plus 3&quot;, and %2 what the learner typed. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>Você digitou %1 igual a %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <extracomment>Said, not shown: %1 is the correct answer. No colon or other punctuation inside: a screen reader reads it out.</extracomment>
        <translation>A resposta certa é %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Said, not shown: the clock as a listener hears it, such as &quot;0 hours 4 minutes 1 second&quot;; %1 is the hours, %2 the minutes and %3 the seconds, each with its word. No punctuation: a screen reader reads it.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Drillmate needs a display to show its windows on, and neither DISPLAY nor WAYLAND_DISPLAY names one.</source>
        <extracomment>Said on the terminal when the program is started outside a desktop. DISPLAY and WAYLAND_DISPLAY are the names of the variables, kept as they are.</extracomment>
        <translation>O Drillmate precisa de uma tela para mostrar suas janelas, mas nem DISPLAY nem WAYLAND_DISPLAY indicam uma.</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>The print system says: %1</source>
        <translation>O sistema de impressão diz: %1</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>A impressora %1 está parada.</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>A impressora %1 não está aceitando trabalhos.</translation>
    </message>
    <message>
        <source>The printer %1 refused the report.</source>
        <translation>A impressora %1 recusou o relatório.</translation>
    </message>
    <message>
        <source>The print system did not answer within %1 seconds.</source>
        <translation>O sistema de impressão não respondeu em %1 segundos.</translation>
    </message>
    <message>
        <source>The print system broke off the connection before it took the report.</source>
        <translation>O sistema de impressão encerrou a conexão antes de aceitar o relatório.</translation>
    </message>
    <message>
        <source>The print server %1 asked for a password, and none was given.</source>
        <translation>O servidor de impressão %1 pediu uma senha, mas nenhuma foi digitada.</translation>
    </message>
    <message>
        <source>The print server %1 did not accept the password.</source>
        <translation>O servidor de impressão %1 não aceitou a senha.</translation>
    </message>
    <message>
        <source>The print server %1 is not available to you.</source>
        <translation>Você não tem permissão para usar o servidor de impressão %1.</translation>
    </message>
    <message>
        <source>The printer %1 is not available to you.</source>
        <translation>Você não tem permissão para usar a impressora %1.</translation>
    </message>
    <message>
        <source>The print server %1 did not say which printer to use.</source>
        <translation>O servidor de impressão %1 não disse qual impressora usar.</translation>
    </message>
    <message>
        <source>The print server %1 cannot be reached.</source>
        <translation>Não foi possível conectar ao servidor de impressão %1.</translation>
    </message>
    <message>
        <source>The print server %1 sent an answer too large to read.</source>
        <translation>O servidor de impressão %1 enviou uma resposta grande demais para ser lida.</translation>
    </message>
    <message>
        <source>The print server %1 kept answering, but never took the report.</source>
        <translation>O servidor de impressão %1 respondeu sem parar, mas nunca aceitou o relatório.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <extracomment>Why a report could not be saved under the name chosen; it follows &quot;… could not be written:&quot;, as the system&apos;s own reasons do.</extracomment>
        <translation>É uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>É um pipe nomeado, não um arquivo</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>É um socket, não um arquivo</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>É um dispositivo, não um arquivo</translation>
    </message>
    <message>
        <source>Its links never lead to a file</source>
        <extracomment>Why a report could not be saved: the name is a link to a link, and so on, in a circle.</extracomment>
        <translation>Os links nunca levam a um arquivo</translation>
    </message>
</context>
</TS>
