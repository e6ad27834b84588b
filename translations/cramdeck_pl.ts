<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommonDialog</name>
    <message>
        <source>
This folder does not exist.
Check the path and try again.</source>
        <translation>
Ten folder nie istnieje.
Sprawdź ścieżkę i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>
This file is read-only.
Choose another name.</source>
        <translation>
Ten plik jest tylko do odczytu.
Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordowy</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliwkowy</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Morski</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limonkowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksja</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>Co&amp;lor:</source>
        <translation>Ko&amp;lor:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
</context>
<context>
    <name>Cramdeck</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Wersja %1.%2.%3</translation>
    </message>
    <message numerus="yes">
        <source>%n Card(s)</source>
        <translation>
            <numerusform>%n kartę</numerusform>
            <numerusform>%n karty</numerusform>
            <numerusform>%n kart</numerusform>
        </translation>
    </message>
    <message>
        <source>No Cards were added.</source>
        <translation>Nie dodano żadnej karty.</translation>
    </message>
    <message>
        <source> went into </source>
        <translation> dodano do </translation>
    </message>
    <message>
        <source> Lists:</source>
        <translation> list:</translation>
    </message>
    <message>
        <source> each into </source>
        <translation> do każdej z list od </translation>
    </message>
    <message>
        <source> to </source>
        <translation> do </translation>
    </message>
    <message>
        <source> into </source>
        <translation> do </translation>
    </message>
    <message>
        <source> did not fit: a Quiz holds 100 Lists.</source>
        <translation> pominięto: quiz mieści najwyżej 100 list.</translation>
    </message>
    <message>
        <source>The heading row was left out.</source>
        <translation>Pominięto wiersz nagłówka.</translation>
    </message>
    <message>
        <source>Clear Tracking for This Student in Current List.</source>
        <translation>Wyczyść błędy tego ucznia na bieżącej liście.</translation>
    </message>
    <message>
        <source>Clear Tracking for This Student in Current Quiz (All Lists).</source>
        <translation>Wyczyść błędy tego ucznia w bieżącym quizie (wszystkie listy).</translation>
    </message>
    <message>
        <source>Clear Tracking for All Students in Current List.</source>
        <translation>Wyczyść błędy wszystkich uczniów na bieżącej liście.</translation>
    </message>
    <message>
        <source>Clear Tracking for All Students in Current Quiz (All Lists).</source>
        <translation>Wyczyść błędy wszystkich uczniów w bieżącym quizie (wszystkie listy).</translation>
    </message>
    <message>
        <source>You do not have</source>
        <translation>Nie masz</translation>
    </message>
    <message>
        <source>a Quiz file Open.</source>
        <translation>otwartego pliku quizu.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear Mistake Tracking information?</source>
        <translation>Czy na pewno chcesz wyczyścić informacje o śledzeniu błędów?</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Purpurowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Cramdeck Quiz Editor: %1 %2 of %3</source>
        <translation>Edytor quizów Cramdeck: %1 %2 z %3</translation>
    </message>
    <message>
        <source>%1, info card</source>
        <translation>%1, karta informacyjna</translation>
    </message>
    <message>
        <source>%1, card %2 of %3</source>
        <translation>%1, karta %2 z %3</translation>
    </message>
    <message>
        <source>Card %1 in list %2 is too long.</source>
        <translation>Karta %1 na liście %2 jest za długa.</translation>
    </message>
    <message>
        <source>Fatal .ini file error!</source>
        <translation>Krytyczny błąd pliku .ini!</translation>
    </message>
    <message>
        <source>Error writing .ini file.</source>
        <translation>Błąd zapisu pliku .ini.</translation>
    </message>
    <message>
        <source>Error writing file!</source>
        <translation>Błąd zapisu pliku!</translation>
    </message>
    <message>
        <source>There was an Error Reading this File!</source>
        <translation>Błąd odczytu tego pliku!</translation>
    </message>
    <message>
        <source>This is not a Cramdeck 1.0 File!</source>
        <translation>To nie jest plik Cramdeck 1.0!</translation>
    </message>
    <message>
        <source>The file was not found.</source>
        <translation>Nie znaleziono pliku.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Plik jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>Its folder is read-only.</source>
        <translation>Jego folder jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>Your work was saved as &quot;%1&quot;.</source>
        <translation>Twoja praca została zapisana jako „%1”.</translation>
    </message>
    <message>
        <source>This is a folder, not a Quiz File.</source>
        <translation>To jest folder, a nie plik quizu.</translation>
    </message>
    <message>
        <source>This quiz was changed on another computer.</source>
        <translation>Ten quiz został zmieniony na innym komputerze.</translation>
    </message>
    <message>
        <source>Your work was saved beside it as &quot;%1&quot;.</source>
        <translation>Twoja praca została zapisana obok niego jako „%1”.</translation>
    </message>
    <message>
        <source>The quiz file was removed.</source>
        <translation>Plik quizu został usunięty.</translation>
    </message>
    <message>
        <source>The quiz file is in use on another computer. Try again.</source>
        <translation>Plik quizu jest używany na innym komputerze. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Locked by %1 since %2.</source>
        <translation>Zablokowany przez %1 od %2.</translation>
    </message>
    <message>
        <source>Changes made on another computer were merged into this quiz.</source>
        <translation>Zmiany wprowadzone na innym komputerze zostały scalone z tym quizem.</translation>
    </message>
    <message>
        <source>Error creating lock file!</source>
        <translation>Błąd tworzenia pliku blokady!</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n Questions)</source>
        <translation>
            <numerusform>%1 (%n pytanie)</numerusform>
            <numerusform>%1 (%n pytania)</numerusform>
            <numerusform>%1 (%n pytań)</numerusform>
        </translation>
    </message>
    <message>
        <source> of </source>
        <translation> z </translation>
    </message>
    <message>
        <source>There is no Quiz Open.</source>
        <translation>Żaden quiz nie jest otwarty.</translation>
    </message>
    <message>
        <source>No Questions</source>
        <translation>Brak pytań</translation>
    </message>
    <message>
        <source>There is a Student</source>
        <translation>W tym miejscu</translation>
    </message>
    <message>
        <source>in that spot!</source>
        <translation>jest już uczeń!</translation>
    </message>
    <message>
        <source>You cannot name a Student &apos;Open:&apos;</source>
        <translation>Uczeń nie może się nazywać &apos;Open:&apos;</translation>
    </message>
    <message>
        <source>There is already a Student with that name.</source>
        <translation>Uczeń o tym imieniu już istnieje.</translation>
    </message>
    <message>
        <source>A Student name cannot hold a double quote</source>
        <translation>Imię ucznia nie może zawierać cudzysłowu</translation>
    </message>
    <message>
        <source>or a character outside Western European text.</source>
        <translation>ani znaku spoza zachodnioeuropejskiego zestawu znaków.</translation>
    </message>
    <message>
        <source>A Student name can be at most</source>
        <translation>Imię ucznia może mieć najwyżej</translation>
    </message>
    <message>
        <source>65534 characters long.</source>
        <translation>65534 znaki.</translation>
    </message>
    <message>
        <source>Are you sure you wish to Remove this Student?</source>
        <translation>Czy na pewno chcesz usunąć tego ucznia?</translation>
    </message>
    <message>
        <source>For Mistake Tracking to work you must select a Student.</source>
        <translation>Aby śledzić błędy, musisz wybrać ucznia.</translation>
    </message>
    <message>
        <source>A List name cannot hold a character</source>
        <translation>Nazwa listy nie może zawierać znaku</translation>
    </message>
    <message>
        <source>outside Western European text.</source>
        <translation>spoza zachodnioeuropejskiego zestawu znaków.</translation>
    </message>
    <message>
        <source>This File could not be read.</source>
        <translation>Nie można odczytać tego pliku.</translation>
    </message>
    <message>
        <source>This Spreadsheet could not be read.</source>
        <translation>Nie można odczytać tego arkusza.</translation>
    </message>
    <message>
        <source>This is not a Spreadsheet File.</source>
        <translation>To nie jest plik arkusza kalkulacyjnego.</translation>
    </message>
    <message>
        <source>There are no Cards in this File.</source>
        <translation>W tym pliku nie ma kart.</translation>
    </message>
    <message>
        <source>Row %1 is too long for a Card.</source>
        <translation>Wiersz %1 jest za długi na kartę.</translation>
    </message>
    <message>
        <source>No more Lists for you!</source>
        <translation>Więcej list już się nie zmieści!</translation>
    </message>
    <message>
        <source>File was not saved.</source>
        <translation>Plik nie został zapisany.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odpowiedź</translation>
    </message>
    <message>
        <source>Answer Key</source>
        <translation>Klucz odpowiedzi</translation>
    </message>
    <message>
        <source>The requested application is already open</source>
        <translation>Ten program jest już uruchomiony</translation>
    </message>
    <message>
        <source>Cannot load program again.</source>
        <translation>Nie można uruchomić programu ponownie.</translation>
    </message>
    <message>
        <source>Question too long!</source>
        <translation>Pytanie jest za długie!</translation>
    </message>
    <message>
        <source>Please shorten it.</source>
        <translation>Proszę skrócić tekst.</translation>
    </message>
    <message>
        <source>Answer too long!</source>
        <translation>Odpowiedź jest za długa!</translation>
    </message>
    <message>
        <source>You cannot delete</source>
        <translation>Tej karty</translation>
    </message>
    <message>
        <source>this one.</source>
        <translation>nie można usunąć.</translation>
    </message>
    <message>
        <source>Are you sure you want</source>
        <translation>Czy na pewno chcesz</translation>
    </message>
    <message>
        <source>to delete this one?</source>
        <translation>usunąć tę kartę?</translation>
    </message>
    <message>
        <source>Cramdeck, the flash-card trainer.</source>
        <translation>Cramdeck, program do nauki z fiszkami.</translation>
    </message>
    <message>
        <source>Keep the settings (cramdeck.ini) in DIR instead of the folder named by CRAMDECK_SETTINGS_DIR, %1 or the per-user configuration folder.</source>
        <translation>Przechowuj ustawienia (cramdeck.ini) w DIR zamiast w folderze wskazanym przez CRAMDECK_SETTINGS_DIR, %1 lub w folderze konfiguracji użytkownika.</translation>
    </message>
    <message>
        <source>Quiz file (.cdk) to open at start.</source>
        <translation>Plik quizu (.cdk) do otwarcia przy starcie.</translation>
    </message>
</context>
<context>
    <name>CramdeckDialog</name>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
</context>
<context>
    <name>CramdeckHelp</name>
    <message>
        <source>Cramdeck Help</source>
        <translation>Pomoc Cramdeck</translation>
    </message>
    <message>
        <source>&lt;img src=&quot;qrc:/icons/cramdeck.svg&quot; width=&quot;32&quot; height=&quot;32&quot; align=&quot;middle&quot;&gt; Cramdeck Help</source>
        <translation>&lt;img src=&quot;qrc:/icons/cramdeck.svg&quot; width=&quot;32&quot; height=&quot;32&quot; align=&quot;middle&quot;&gt; Pomoc Cramdeck</translation>
    </message>
    <message>
        <source>Cramdeck is a flash-card trainer. A teacher or parent writes quizzes; students drill themselves on them, one card at a time, until every card has been answered correctly.</source>
        <translation>Cramdeck to program do nauki z kartami pytań i odpowiedzi (fiszkami). Nauczyciel lub rodzic przygotowuje quizy; uczniowie ćwiczą na nich samodzielnie, karta po karcie, dopóki nie odpowiedzą poprawnie na każdą kartę.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Contents:&lt;/b&gt; &lt;a href=&quot;#what&quot;&gt;What Cramdeck is&lt;/a&gt; &amp;middot; &lt;a href=&quot;#main&quot;&gt;The main window&lt;/a&gt; &amp;middot; &lt;a href=&quot;#prepare&quot;&gt;Preparing a quiz&lt;/a&gt; &amp;middot; &lt;a href=&quot;#editor&quot;&gt;The editor&lt;/a&gt; &amp;middot; &lt;a href=&quot;#options&quot;&gt;Options for the teacher&lt;/a&gt; &amp;middot; &lt;a href=&quot;#take&quot;&gt;Taking a quiz&lt;/a&gt; &amp;middot; &lt;a href=&quot;#keys&quot;&gt;Keys&lt;/a&gt; &amp;middot; &lt;a href=&quot;#files&quot;&gt;Files&lt;/a&gt;</source>
        <translation>&lt;b&gt;Spis treści:&lt;/b&gt; &lt;a href=&quot;#what&quot;&gt;Czym jest Cramdeck&lt;/a&gt; &amp;middot; &lt;a href=&quot;#main&quot;&gt;Okno główne&lt;/a&gt; &amp;middot; &lt;a href=&quot;#prepare&quot;&gt;Przygotowanie quizu&lt;/a&gt; &amp;middot; &lt;a href=&quot;#editor&quot;&gt;Edytor&lt;/a&gt; &amp;middot; &lt;a href=&quot;#options&quot;&gt;Opcje dla nauczyciela&lt;/a&gt; &amp;middot; &lt;a href=&quot;#take&quot;&gt;Rozwiązywanie quizu&lt;/a&gt; &amp;middot; &lt;a href=&quot;#keys&quot;&gt;Klawisze&lt;/a&gt; &amp;middot; &lt;a href=&quot;#files&quot;&gt;Pliki&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;what&quot;&gt;&lt;/a&gt;What Cramdeck is</source>
        <translation>&lt;a name=&quot;what&quot;&gt;&lt;/a&gt;Czym jest Cramdeck</translation>
    </message>
    <message>
        <source>A &lt;b&gt;quiz file&lt;/b&gt; (its name ends in &lt;code&gt;.cdk&lt;/code&gt;) holds up to 100 named &lt;b&gt;lists&lt;/b&gt;, for example one list per chapter or per week. A list holds &lt;b&gt;cards&lt;/b&gt;. Every card has a &lt;b&gt;question&lt;/b&gt; side and an &lt;b&gt;answer&lt;/b&gt; side, each written with fonts, colours and bullets, and each on a background colour of its own. The first card of every list, card 0, is the &lt;b&gt;info card&lt;/b&gt;: it tells the student what the list is about and who wrote it. The questions are cards 1 to 99.</source>
        <translation>&lt;b&gt;Plik quizu&lt;/b&gt; (jego nazwa kończy się na &lt;code&gt;.cdk&lt;/code&gt;) zawiera do 100 nazwanych &lt;b&gt;list&lt;/b&gt;, na przykład po jednej liście na rozdział albo na tydzień. Lista zawiera &lt;b&gt;karty&lt;/b&gt;. Każda karta ma stronę z &lt;b&gt;pytaniem&lt;/b&gt; i stronę z &lt;b&gt;odpowiedzią&lt;/b&gt;; każdą z nich pisze się z użyciem czcionek, kolorów i punktorów i każda ma własny kolor tła. Pierwsza karta każdej listy, karta 0, to &lt;b&gt;karta informacyjna&lt;/b&gt;: mówi uczniowi, czego dotyczy lista i kto ją napisał. Pytania to karty od 1 do 99.</translation>
    </message>
    <message>
        <source>A student chooses a list and runs a quiz on it. The question is shown; the student types an answer, or just thinks of one, reveals the answer and marks the card Correct or Incorrect. A card answered incorrectly comes back later in the same run, so a run ends only when every card has been answered correctly once. With mistake tracking on, Cramdeck remembers for each student which cards went wrong, so that a later run can go over those cards alone, and the teacher can see every student&apos;s score on every list.</source>
        <translation>Uczeń wybiera listę i rozwiązuje z niej quiz. Pokazuje się pytanie; uczeń wpisuje odpowiedź albo tylko ją sobie myśli, pokazuje odpowiedź i oznacza kartę jako Dobrze lub Źle. Karta z błędną odpowiedzią wraca później w tej samej rundzie, więc runda kończy się dopiero wtedy, gdy na każdą kartę padła raz poprawna odpowiedź. Przy włączonym śledzeniu błędów Cramdeck zapamiętuje dla każdego ucznia, na których kartach się pomylił, żeby w późniejszej rundzie można było powtórzyć tylko te karty, a nauczyciel widzi wynik każdego ucznia na każdej liście.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;main&quot;&gt;&lt;/a&gt;The main window</source>
        <translation>&lt;a name=&quot;main&quot;&gt;&lt;/a&gt;Okno główne</translation>
    </message>
    <message>
        <source>The main window is a column of five buttons. While the mouse is over a button, the text beside it says what the button does, or why it does nothing yet.</source>
        <translation>Okno główne to kolumna pięciu przycisków. Gdy wskaźnik myszy jest nad przyciskiem, tekst obok mówi, co ten przycisk robi albo dlaczego jeszcze nic nie robi.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Open&lt;/b&gt;</source>
        <translation>&lt;b&gt;Otwórz&lt;/b&gt;</translation>
    </message>
    <message>
        <source>opens the &lt;b&gt;Quiz Loader&lt;/b&gt;, where you open or create a quiz file and choose a list. Do this first.</source>
        <translation>otwiera okno &lt;b&gt;Wybór quizu&lt;/b&gt;, w którym otwierasz lub tworzysz plik quizu i wybierasz listę. Zrób to najpierw.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Begin&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zacznij&lt;/b&gt;</translation>
    </message>
    <message>
        <source>opens the quiz window for the chosen list.</source>
        <translation>otwiera okno quizu dla wybranej listy.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Edit&lt;/b&gt;</source>
        <translation>&lt;b&gt;Edytuj&lt;/b&gt;</translation>
    </message>
    <message>
        <source>opens the editor for the chosen list (not while the editor is locked in Options).</source>
        <translation>otwiera edytor dla wybranej listy (ale nie wtedy, gdy edytor jest zablokowany w Opcjach).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options&lt;/b&gt;</source>
        <translation>&lt;b&gt;Opcje&lt;/b&gt;</translation>
    </message>
    <message>
        <source>opens the Options window: quiz rules, students, the password and the results.</source>
        <translation>otwiera okno Opcje: zasady quizu, uczniowie, hasło i wyniki.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quit&lt;/b&gt;</source>
        <translation>&lt;b&gt;Wyjdź&lt;/b&gt;</translation>
    </message>
    <message>
        <source>saves the open quiz if it has changed, saves the options and ends Cramdeck.</source>
        <translation>zapisuje otwarty quiz, jeśli się zmienił, zapisuje opcje i kończy pracę programu Cramdeck.</translation>
    </message>
    <message>
        <source>Enter presses Open and Escape presses Quit. Every button also has an access key: hold &lt;span class=&quot;key&quot;&gt;Alt&lt;/span&gt; and press the underlined letter.</source>
        <translation>Enter naciska Otwórz, a Esc naciska Wyjdź. Każdy przycisk ma też klawisz dostępu: przytrzymaj &lt;span class=&quot;key&quot;&gt;Alt&lt;/span&gt; i naciśnij podkreśloną literę.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;prepare&quot;&gt;&lt;/a&gt;Preparing a quiz (for the teacher)</source>
        <translation>&lt;a name=&quot;prepare&quot;&gt;&lt;/a&gt;Przygotowanie quizu (dla nauczyciela)</translation>
    </message>
    <message>
        <source>A new quiz file</source>
        <translation>Nowy plik quizu</translation>
    </message>
    <message>
        <source>In the main window press &lt;b&gt;Open&lt;/b&gt;. The &lt;b&gt;Cramdeck Quiz Loader&lt;/b&gt; opens. Its buttons are, from the top: &lt;b&gt;Open&lt;/b&gt; (a file), &lt;b&gt;New&lt;/b&gt; (a file), &lt;b&gt;Open&lt;/b&gt; (a list), &lt;b&gt;New&lt;/b&gt; (a list) and &lt;b&gt;Close&lt;/b&gt;.</source>
        <translation>W oknie głównym naciśnij &lt;b&gt;Otwórz&lt;/b&gt;. Otworzy się okno &lt;b&gt;Wybór quizu Cramdeck&lt;/b&gt;. Jego przyciski, od góry, to: &lt;b&gt;Otwórz&lt;/b&gt; (plik), &lt;b&gt;Nowy&lt;/b&gt; (plik), &lt;b&gt;Otwórz&lt;/b&gt; (listę), &lt;b&gt;Nowa&lt;/b&gt; (lista) i &lt;b&gt;Zamknij&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Press the first &lt;b&gt;New&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+N&lt;/span&gt;). In the window &lt;b&gt;Create New Cramdeck Quiz&lt;/b&gt; choose a folder and type a name; &lt;code&gt;.cdk&lt;/code&gt; is added for you.</source>
        <translation>Naciśnij &lt;b&gt;Nowy&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+N&lt;/span&gt;). W oknie &lt;b&gt;Utwórz nowy quiz Cramdeck&lt;/b&gt; wybierz folder i wpisz nazwę; rozszerzenie &lt;code&gt;.cdk&lt;/code&gt; zostanie dodane samo.</translation>
    </message>
    <message>
        <source>The window &lt;b&gt;New Quiz List&lt;/b&gt; asks for the name of the first list. Type it and press &lt;b&gt;Okay&lt;/b&gt;. Two lists of one quiz cannot have the same name.</source>
        <translation>Okno &lt;b&gt;Nowa lista quizu&lt;/b&gt; pyta o nazwę pierwszej listy. Wpisz ją i naciśnij &lt;b&gt;OK&lt;/b&gt;. Dwie listy jednego quizu nie mogą mieć tej samej nazwy.</translation>
    </message>
    <message>
        <source>The new list appears in the loader followed by &lt;i&gt;(new)&lt;/i&gt; and is highlighted. Press the list &lt;b&gt;Open&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+P&lt;/span&gt;), double-click the list, or press &lt;b&gt;Close&lt;/b&gt;: the highlighted list becomes the current list.</source>
        <translation>Nowa lista pojawia się w oknie wyboru z dopiskiem &lt;i&gt;(nowa)&lt;/i&gt; i jest zaznaczona. Naciśnij drugi przycisk &lt;b&gt;Otwórz&lt;/b&gt;, ten dla listy (&lt;span class=&quot;key&quot;&gt;Alt+T&lt;/span&gt;), kliknij listę dwukrotnie albo naciśnij &lt;b&gt;Zamknij&lt;/b&gt;: zaznaczona lista staje się bieżącą listą.</translation>
    </message>
    <message>
        <source>Back in the main window press &lt;b&gt;Edit&lt;/b&gt; and write the cards (see &lt;a href=&quot;#editor&quot;&gt;The editor&lt;/a&gt;).</source>
        <translation>Po powrocie do okna głównego naciśnij &lt;b&gt;Edytuj&lt;/b&gt; i napisz karty (zobacz &lt;a href=&quot;#editor&quot;&gt;Edytor&lt;/a&gt;).</translation>
    </message>
    <message>
        <source>The new file is written to disk the first time the quiz is saved: when you leave the editor, press &lt;span class=&quot;key&quot;&gt;Ctrl+S&lt;/span&gt; in it, or quit Cramdeck.</source>
        <translation>Nowy plik zostaje zapisany na dysku przy pierwszym zapisaniu quizu: gdy wychodzisz z edytora, naciskasz w nim &lt;span class=&quot;key&quot;&gt;Ctrl+S&lt;/span&gt; albo zamykasz program Cramdeck.</translation>
    </message>
    <message>
        <source>More lists</source>
        <translation>Więcej list</translation>
    </message>
    <message>
        <source>Open the quiz in the Quiz Loader and press the second &lt;b&gt;New&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+E&lt;/span&gt;) to add a list to it. Each list in the loader shows its name and its number of questions, for example &lt;i&gt;Capitals (12 Questions)&lt;/i&gt;.</source>
        <translation>Otwórz quiz w oknie wyboru quizu i naciśnij &lt;b&gt;Nowa&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+W&lt;/span&gt;), aby dodać do niego listę. Każda lista w oknie wyboru pokazuje swoją nazwę i liczbę pytań, na przykład &lt;i&gt;Stolice (12 pytań)&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>An existing quiz file</source>
        <translation>Istniejący plik quizu</translation>
    </message>
    <message>
        <source>In the Quiz Loader press the first &lt;b&gt;Open&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+O&lt;/span&gt; or Enter) and choose the file in &lt;b&gt;Get Cramdeck Quiz&lt;/b&gt;. Its lists appear at the right; highlight one and press the list &lt;b&gt;Open&lt;/b&gt;, double-click it, or press &lt;b&gt;Close&lt;/b&gt;.</source>
        <translation>W oknie wyboru quizu naciśnij pierwszy przycisk &lt;b&gt;Otwórz&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+O&lt;/span&gt; albo Enter) i wybierz plik w oknie &lt;b&gt;Wybierz quiz Cramdeck&lt;/b&gt;. Jego listy pojawią się po prawej; zaznacz jedną i naciśnij drugi przycisk &lt;b&gt;Otwórz&lt;/b&gt;, kliknij ją dwukrotnie albo naciśnij &lt;b&gt;Zamknij&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;editor&quot;&gt;&lt;/a&gt;The editor</source>
        <translation>&lt;a name=&quot;editor&quot;&gt;&lt;/a&gt;Edytor</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Cramdeck Quiz Editor&lt;/b&gt; shows one card at a time: the question side in the upper (or left) box and the answer side in the lower (or right) box. Its caption tells you where you are, for example &lt;i&gt;Cramdeck Quiz Editor: Capitals 3 of 12&lt;/i&gt;: card 3 of a list whose last card is 12.</source>
        <translation>&lt;b&gt;Edytor quizów Cramdeck&lt;/b&gt; pokazuje jedną kartę naraz: stronę z pytaniem w górnym (lub lewym) polu, a stronę z odpowiedzią w dolnym (lub prawym) polu. Pasek tytułu mówi, gdzie jesteś, na przykład &lt;i&gt;Edytor quizów Cramdeck: Stolice 3 z 12&lt;/i&gt;: karta 3 listy, której ostatnia karta ma numer 12.</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karty</translation>
    </message>
    <message>
        <source>&lt;b&gt;Next&lt;/b&gt;</source>
        <translation>&lt;b&gt;Następna&lt;/b&gt;</translation>
    </message>
    <message>
        <source>goes to the next card. On the last card it adds a new, empty card at the end of the list.</source>
        <translation>przechodzi do następnej karty. Na ostatniej karcie dodaje nową, pustą kartę na końcu listy.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Previous&lt;/b&gt;</source>
        <translation>&lt;b&gt;Poprzednia&lt;/b&gt;</translation>
    </message>
    <message>
        <source>goes to the card before; from the info card it goes to the last card.</source>
        <translation>przechodzi do poprzedniej karty; z karty informacyjnej przechodzi do ostatniej karty.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rename&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zmień nazwę&lt;/b&gt;</translation>
    </message>
    <message>
        <source>gives the list another name.</source>
        <translation>nadaje liście inną nazwę.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Next List&lt;/b&gt;</source>
        <translation>&lt;b&gt;Następna lista&lt;/b&gt;</translation>
    </message>
    <message>
        <source>goes to the info card of the next list of the quiz.</source>
        <translation>przechodzi do karty informacyjnej następnej listy quizu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Delete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Usuń&lt;/b&gt;</translation>
    </message>
    <message>
        <source>deletes the card shown, after asking. The info card and card 1 cannot be deleted.</source>
        <translation>usuwa pokazaną kartę, po zapytaniu. Karty informacyjnej ani karty 1 nie można usunąć.</translation>
    </message>
    <message>
        <source>&lt;b&gt;WordPad&lt;/b&gt;</source>
        <translation>&lt;b&gt;WordPad&lt;/b&gt;</translation>
    </message>
    <message>
        <source>starts a word processor, for example to draft long texts; copy and paste between the two.</source>
        <translation>uruchamia edytor tekstu, na przykład do szkicowania długich tekstów; kopiuj i wklejaj tekst między nimi.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Done&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gotowe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>keeps the card shown, saves the quiz file and closes the editor (also Escape).</source>
        <translation>zachowuje pokazaną kartę, zapisuje plik quizu i zamyka edytor (także Esc).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+S&lt;/b&gt; saves the quiz file and keeps the editor open. A list holds up to 99 questions.</source>
        <translation>&lt;b&gt;Ctrl+S&lt;/b&gt; zapisuje plik quizu i nie zamyka edytora. Lista mieści do 99 pytań.</translation>
    </message>
    <message>
        <source>The info card</source>
        <translation>Karta informacyjna</translation>
    </message>
    <message>
        <source>Card 0 of every list is the info card. Write on it what the list is about, how to answer (for example &amp;ldquo;type the capital with a capital letter&amp;rdquo;) and who wrote it. The student sees it when the quiz window opens and again at the end of every run.</source>
        <translation>Karta 0 każdej listy to karta informacyjna. Napisz na niej, czego dotyczy lista, jak odpowiadać (na przykład &amp;ldquo;wpisz nazwę stolicy wielką literą&amp;rdquo;) i kto ją napisał. Uczeń widzi ją po otwarciu okna quizu i ponownie na końcu każdej rundy.</translation>
    </message>
    <message>
        <source>Writing answers that Cramdeck can grade</source>
        <translation>Jak pisać odpowiedzi, które Cramdeck potrafi ocenić</translation>
    </message>
    <message>
        <source>When a student types an answer, Cramdeck compares it with the &lt;b&gt;first line&lt;/b&gt; of the answer side, exactly: capital letters count, and a blank at the end counts. Put the expected answer alone on the first line and any explanation on the lines below it.</source>
        <translation>Gdy uczeń wpisuje odpowiedź, Cramdeck porównuje ją dokładnie z &lt;b&gt;pierwszym wierszem&lt;/b&gt; strony z odpowiedzią: wielkie litery mają znaczenie i spacja na końcu też. W pierwszym wierszu umieść tylko oczekiwaną odpowiedź, a wszelkie wyjaśnienia w wierszach poniżej.</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formatowanie</translation>
    </message>
    <message>
        <source>The toolbar at the top formats the box you are writing in:</source>
        <translation>Pasek narzędzi u góry formatuje pole, w którym piszesz:</translation>
    </message>
    <message>
        <source>the four lists: &lt;b&gt;font name&lt;/b&gt;, &lt;b&gt;font size&lt;/b&gt;, &lt;b&gt;text colour&lt;/b&gt;, and the &lt;b&gt;background colour&lt;/b&gt; of this side of this card (each side of each card keeps its own background; new cards are white);</source>
        <translation>cztery listy rozwijane: &lt;b&gt;nazwa czcionki&lt;/b&gt;, &lt;b&gt;rozmiar czcionki&lt;/b&gt;, &lt;b&gt;kolor tekstu&lt;/b&gt; oraz &lt;b&gt;kolor tła&lt;/b&gt; tej strony tej karty (każda strona każdej karty ma własne tło; nowe karty są białe);</translation>
    </message>
    <message>
        <source>&lt;b&gt;B&lt;/b&gt;, &lt;i&gt;I&lt;/i&gt;, &lt;u&gt;U&lt;/u&gt; and &lt;s&gt;S&lt;/s&gt;: bold, italic, underline and strikethrough; each switches the selected text on or off;</source>
        <translation>&lt;b&gt;B&lt;/b&gt;, &lt;i&gt;I&lt;/i&gt;, &lt;u&gt;U&lt;/u&gt; i &lt;s&gt;S&lt;/s&gt;: pogrubienie, kursywa, podkreślenie i przekreślenie; każdy z nich włącza lub wyłącza to formatowanie w zaznaczonym tekście;</translation>
    </message>
    <message>
        <source>&lt;b&gt;N&lt;/b&gt; (Normal) takes bold, italic, underline and strikethrough away and leaves the rest;</source>
        <translation>&lt;b&gt;N&lt;/b&gt; (Normalny) usuwa pogrubienie, kursywę, podkreślenie i przekreślenie, a resztę formatowania zostawia;</translation>
    </message>
    <message>
        <source>left, centre and right alignment, and bullets;</source>
        <translation>wyrównanie do lewej, do środka i do prawej oraz punktory;</translation>
    </message>
    <message>
        <source>the &lt;b&gt;Font&lt;/b&gt; button opens a font window for the selected text (select some text first).</source>
        <translation>przycisk &lt;b&gt;Czcionka&lt;/b&gt; otwiera okno czcionki dla zaznaczonego tekstu (najpierw zaznacz tekst).</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;options&quot;&gt;&lt;/a&gt;Options for the teacher</source>
        <translation>&lt;a name=&quot;options&quot;&gt;&lt;/a&gt;Opcje dla nauczyciela</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Options&lt;/b&gt; in the main window. Every box takes effect at once; &lt;b&gt;Done&lt;/b&gt; closes the window. The options are written to disk when Cramdeck quits. While the mouse is over a control, the line at the top explains it.</source>
        <translation>Naciśnij &lt;b&gt;Opcje&lt;/b&gt; w oknie głównym. Każde pole działa od razu; &lt;b&gt;Gotowe&lt;/b&gt; zamyka okno. Opcje są zapisywane na dysku, gdy Cramdeck kończy pracę. Gdy wskaźnik myszy jest nad elementem okna, wiersz u góry go objaśnia.</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Uczniowie</translation>
    </message>
    <message>
        <source>Cramdeck knows up to 50 students. Free places in the &lt;b&gt;Student Name&lt;/b&gt; list show &lt;i&gt;Open:&lt;/i&gt;.</source>
        <translation>Cramdeck zna do 50 uczniów. Wolne miejsca na liście &lt;b&gt;Imię ucznia&lt;/b&gt; pokazują &lt;i&gt;Open:&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>To add a student, pick an &lt;i&gt;Open:&lt;/i&gt; place in the Student Name list, press &lt;b&gt;Add New Student&lt;/b&gt;, type the name and press &lt;b&gt;Okay&lt;/b&gt;.</source>
        <translation>Aby dodać ucznia, wybierz miejsce &lt;i&gt;Open:&lt;/i&gt; na liście Imię ucznia, naciśnij &lt;b&gt;Dodaj nowego ucznia&lt;/b&gt;, wpisz imię i naciśnij &lt;b&gt;OK&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>To remove a student, pick the name and press &lt;b&gt;Remove Student&lt;/b&gt;, then &lt;b&gt;Yes&lt;/b&gt;.</source>
        <translation>Aby usunąć ucznia, wybierz jego imię, naciśnij &lt;b&gt;Usuń ucznia&lt;/b&gt;, a potem &lt;b&gt;Tak&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The student picked in the Student Name list when you press &lt;b&gt;Done&lt;/b&gt; is the current student: the one whose mistakes are recorded.</source>
        <translation>Uczeń wybrany na liście Imię ucznia w chwili naciśnięcia &lt;b&gt;Gotowe&lt;/b&gt; jest bieżącym uczniem: to jego błędy są zapisywane.</translation>
    </message>
    <message>
        <source>Mistake tracking</source>
        <translation>Śledzenie błędów</translation>
    </message>
    <message>
        <source>With &lt;b&gt;Track Mistakes in Quizzes&lt;/b&gt; on, every card answered Incorrect is marked for the current student. The student can later run a quiz on the marked cards alone (the &lt;b&gt;Mistake&lt;/b&gt; button). To start afresh, choose in the list at the bottom whose marks to clear (this student or all students, in the current list or in the whole quiz) and press &lt;b&gt;Clear&lt;/b&gt;. While tracking is on, Done asks for a student to be picked.</source>
        <translation>Gdy opcja &lt;b&gt;Śledź błędy w quizach&lt;/b&gt; jest włączona, każda karta z odpowiedzią Źle zostaje oznaczona dla bieżącego ucznia. Uczeń może później rozwiązać quiz tylko z oznaczonych kart (przycisk &lt;b&gt;Błędy&lt;/b&gt;). Aby zacząć od nowa, wybierz na liście na dole, czyje oznaczenia wyczyścić (tego ucznia albo wszystkich uczniów, na bieżącej liście albo w całym quizie), i naciśnij &lt;b&gt;Czyść&lt;/b&gt;. Gdy śledzenie jest włączone, Gotowe prosi o wybranie ucznia.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>&lt;b&gt;View Quiz Results&lt;/b&gt; shows, for every list of the open quiz, every student&apos;s score: the number of questions without a mistake mark, and the percentage. The report can be printed (&lt;b&gt;Print&lt;/b&gt;) or saved as a document (&lt;b&gt;Save&lt;/b&gt;) that word processors open.</source>
        <translation>&lt;b&gt;Pokaż wyniki quizów&lt;/b&gt; pokazuje dla każdej listy otwartego quizu wynik każdego ucznia: liczbę pytań bez oznaczenia błędu i procent. Raport można wydrukować (&lt;b&gt;Drukuj&lt;/b&gt;) albo zapisać jako dokument (&lt;b&gt;Zapisz&lt;/b&gt;), który otworzy edytor tekstu.</translation>
    </message>
    <message>
        <source>Quiz rules and style</source>
        <translation>Zasady i styl quizu</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quiz Style&lt;/b&gt;: &lt;b&gt;Over/Under&lt;/b&gt; puts the answer box under the question box; &lt;b&gt;Side by Side&lt;/b&gt; puts it at the right.</source>
        <translation>&lt;b&gt;Styl quizu&lt;/b&gt;: &lt;b&gt;Jedno pod drugim&lt;/b&gt; umieszcza pole odpowiedzi pod polem pytania; &lt;b&gt;Obok siebie&lt;/b&gt; umieszcza je po prawej.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Reverse Question &amp;amp; Answer&lt;/b&gt; shows the answer side first, and the student answers with the question.</source>
        <translation>&lt;b&gt;Zamień pytanie z odpowiedzią&lt;/b&gt; pokazuje najpierw stronę z odpowiedzią, a uczeń odpowiada pytaniem.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mix Order of Questions&lt;/b&gt; asks the cards in a new order at every run.</source>
        <translation>&lt;b&gt;Mieszaj kolejność pytań&lt;/b&gt; zadaje karty w nowej kolejności w każdej rundzie.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Stop Done and Next Until Quiz Is Complete&lt;/b&gt; keeps the student in a run until every card is answered.</source>
        <translation>&lt;b&gt;Blokuj Gotowe i Następna do końca quizu&lt;/b&gt; nie pozwala uczniowi wyjść z rundy, dopóki nie odpowie na każdą kartę.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Force Use of Answer Box and Auto Advance&lt;/b&gt;: the student must type every answer, and Cramdeck grades it.</source>
        <translation>&lt;b&gt;Wymuś pole odpowiedzi i automatyczne przejście&lt;/b&gt;: uczeń musi wpisać każdą odpowiedź, a Cramdeck ją ocenia.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lock Editor&lt;/b&gt; keeps students from editing: Edit, and New in the Quiz Loader, do nothing.</source>
        <translation>&lt;b&gt;Zablokuj edytor&lt;/b&gt; nie pozwala uczniom edytować: Edytuj oraz Nowy i Nowa w oknie wyboru quizu nic nie robią.</translation>
    </message>
    <message>
        <source>The password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Type a password (up to 15 characters) into the &lt;b&gt;Password&lt;/b&gt; box. From the next time Options opens, the editor lock, the results, the student list buttons, the two strict quiz rules and all but the first clear choice stay greyed out until the password is typed into the same box. Students can still choose their name, the quiz style, the order and the direction. &lt;b&gt;Delete Password&lt;/b&gt; removes the password after asking for it once more. Cramdeck stores only a scrambled form of the password, never the password itself.</source>
        <translation>Wpisz hasło (do 15 znaków) w polu &lt;b&gt;Hasło&lt;/b&gt;. Od następnego otwarcia Opcji blokada edytora, wyniki, przyciski listy uczniów, dwie surowe zasady quizu i wszystkie wybory czyszczenia poza pierwszym pozostają wyszarzone, dopóki hasło nie zostanie wpisane w to samo pole. Uczniowie nadal mogą wybrać swoje imię, styl quizu, kolejność i kierunek. &lt;b&gt;Usuń hasło&lt;/b&gt; usuwa hasło, po ponownym zapytaniu o nie. Cramdeck przechowuje tylko zakodowaną postać hasła, nigdy samo hasło.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;take&quot;&gt;&lt;/a&gt;Taking a quiz (for the student)</source>
        <translation>&lt;a name=&quot;take&quot;&gt;&lt;/a&gt;Rozwiązywanie quizu (dla ucznia)</translation>
    </message>
    <message>
        <source>If your teacher tracks mistakes: press &lt;b&gt;Options&lt;/b&gt;, pick your name in the &lt;b&gt;Student Name&lt;/b&gt; list and press &lt;b&gt;Done&lt;/b&gt;.</source>
        <translation>Jeśli nauczyciel śledzi błędy: naciśnij &lt;b&gt;Opcje&lt;/b&gt;, wybierz swoje imię na liście &lt;b&gt;Imię ucznia&lt;/b&gt; i naciśnij &lt;b&gt;Gotowe&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Open&lt;/b&gt;, open the quiz file, highlight your list and press the list &lt;b&gt;Open&lt;/b&gt;.</source>
        <translation>Naciśnij &lt;b&gt;Otwórz&lt;/b&gt;, otwórz plik quizu, zaznacz swoją listę i naciśnij drugi przycisk &lt;b&gt;Otwórz&lt;/b&gt;, ten dla listy.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Begin&lt;/b&gt;. The quiz window opens with the info card of the list; its caption shows the list&apos;s name and number of questions.</source>
        <translation>Naciśnij &lt;b&gt;Zacznij&lt;/b&gt;. Otworzy się okno quizu z kartą informacyjną listy; jego pasek tytułu pokazuje nazwę listy i liczbę pytań.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Begin&lt;/b&gt; in the quiz window. Its lamp lights up while a run is going, and the first question appears.</source>
        <translation>Naciśnij &lt;b&gt;Zacznij&lt;/b&gt; w oknie quizu. Jego lampka świeci, dopóki trwa runda, i pojawia się pierwsze pytanie.</translation>
    </message>
    <message>
        <source>Type your answer in the box above the empty answer box, or just think of it, and press &lt;b&gt;Reveal&lt;/b&gt; (or Enter). The answer appears. A typed answer is marked &lt;b&gt;CORRECT&lt;/b&gt; in blue or &lt;b&gt;INCORRECT&lt;/b&gt; in red.</source>
        <translation>Wpisz odpowiedź w polu nad pustym polem odpowiedzi albo tylko ją sobie pomyśl i naciśnij &lt;b&gt;Pokaż&lt;/b&gt; (albo Enter). Pojawi się odpowiedź. Wpisana odpowiedź zostaje oznaczona na niebiesko jako &lt;b&gt;DOBRZE&lt;/b&gt; albo na czerwono jako &lt;b&gt;ŹLE&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Correct&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+O&lt;/span&gt;) if you knew it, or &lt;b&gt;Incorrect&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+I&lt;/span&gt;) if you did not. The focus is already on the button that the typed answer earned, so Enter usually does it. The next question appears.</source>
        <translation>Naciśnij &lt;b&gt;Dobrze&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+D&lt;/span&gt;), jeśli znasz odpowiedź, albo &lt;b&gt;Źle&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+L&lt;/span&gt;), jeśli nie. Fokus jest już na przycisku, na który zasłużyła wpisana odpowiedź, więc zwykle wystarczy Enter. Pojawi się następne pytanie.</translation>
    </message>
    <message>
        <source>Cards you got wrong come back until you get them right. When every card is done, Cramdeck says &lt;i&gt;Congratulations! You did it!&lt;/i&gt; and shows the info card again.</source>
        <translation>Karty, na które odpowiesz źle, wracają, dopóki nie odpowiesz dobrze. Gdy wszystkie karty są zrobione, Cramdeck mówi &lt;i&gt;Gratulacje! Udało ci się!&lt;/i&gt; i znowu pokazuje kartę informacyjną.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Done&lt;/b&gt; (or Escape) to close the quiz window. Your mistake marks are saved.</source>
        <translation>Naciśnij &lt;b&gt;Gotowe&lt;/b&gt; (albo Esc), aby zamknąć okno quizu. Twoje oznaczenia błędów zostają zapisane.</translation>
    </message>
    <message>
        <source>The other buttons</source>
        <translation>Pozostałe przyciski</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mistake&lt;/b&gt;</source>
        <translation>&lt;b&gt;Błędy&lt;/b&gt;</translation>
    </message>
    <message>
        <source>runs a quiz on the cards marked as your mistakes only. Getting them right does not remove the marks; they are cleared in Options.</source>
        <translation>zaczyna quiz tylko z kart oznaczonych jako twoje błędy. Poprawne odpowiedzi nie usuwają oznaczeń; czyści się je w Opcjach.</translation>
    </message>
    <message>
        <source>goes to the next list of the quiz.</source>
        <translation>przechodzi do następnej listy quizu.</translation>
    </message>
    <message>
        <source>stops the run at once and shows the info card; it works even when the teacher&apos;s rules keep you in the run.</source>
        <translation>od razu przerywa rundę i pokazuje kartę informacyjną; działa nawet wtedy, gdy zasady nauczyciela nie pozwalają wyjść z rundy.</translation>
    </message>
    <message>
        <source>When the answer box must be used, the verdict ends with &lt;i&gt;- Press ENTER&lt;/i&gt;: press Enter to go on. When the quiz must be finished first, Begin, Mistake, Next and Done say &lt;i&gt;You must finish the Quiz first.&lt;/i&gt; until every card is done.</source>
        <translation>Gdy trzeba używać pola odpowiedzi, ocena kończy się napisem &lt;i&gt;- Naciśnij ENTER&lt;/i&gt;: naciśnij Enter, aby przejść dalej. Gdy quiz trzeba najpierw ukończyć, Zacznij, Błędy, Następna i Gotowe mówią &lt;i&gt;Najpierw musisz ukończyć quiz.&lt;/i&gt;, dopóki wszystkie karty nie są zrobione.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;keys&quot;&gt;&lt;/a&gt;Keys</source>
        <translation>&lt;a name=&quot;keys&quot;&gt;&lt;/a&gt;Klawisze</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klawisz</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>every window</source>
        <translation>każde okno</translation>
    </message>
    <message>
        <source>Alt + underlined letter</source>
        <translation>Alt + podkreślona litera</translation>
    </message>
    <message>
        <source>presses that button</source>
        <translation>naciska ten przycisk</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>presses the default button</source>
        <translation>naciska przycisk domyślny</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>presses the window&apos;s Close, Cancel, Quit or Done button, where it has one</source>
        <translation>naciska w oknie przycisk Zamknij, Anuluj, Wyjdź lub Gotowe, jeśli okno go ma</translation>
    </message>
    <message>
        <source>quiz window</source>
        <translation>okno quizu</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>naciska Pokaż</translation>
    </message>
    <message>
        <source>stop the run</source>
        <translation>przerywa rundę</translation>
    </message>
    <message>
        <source>editor</source>
        <translation>edytor</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>save the quiz file</source>
        <translation>zapisuje plik quizu</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>ta pomoc</translation>
    </message>
    <message>
        <source>close the help</source>
        <translation>zamyka pomoc</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;files&quot;&gt;&lt;/a&gt;Files</source>
        <translation>&lt;a name=&quot;files&quot;&gt;&lt;/a&gt;Pliki</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quiz files&lt;/b&gt; (&lt;code&gt;.cdk&lt;/code&gt;) are kept wherever you save them. Cramdeck writes a quiz through a temporary file next to it, so a quiz is never left half written.</source>
        <translation>&lt;b&gt;Pliki quizów&lt;/b&gt; (&lt;code&gt;.cdk&lt;/code&gt;) są przechowywane tam, gdzie je zapiszesz. Cramdeck zapisuje quiz przez plik tymczasowy obok niego, więc quiz nigdy nie zostaje zapisany do połowy.</translation>
    </message>
    <message>
        <source>A &lt;b&gt;sample quiz&lt;/b&gt;, &lt;code&gt;sample.cdk&lt;/code&gt;, comes with Cramdeck (on Debian and Ubuntu in &lt;code&gt;/usr/share/cramdeck/examples&lt;/code&gt;): open it in the Quiz Loader to try a run. Cramdeck saves mistake marks and edits into the quiz file itself, so copy the sample into your own folder with the file manager before you edit it or track mistakes on it.</source>
        <translation>&lt;b&gt;Przykładowy quiz&lt;/b&gt;, &lt;code&gt;sample.cdk&lt;/code&gt;, jest dołączony do programu Cramdeck (w Debianie i Ubuntu w &lt;code&gt;/usr/share/cramdeck/examples&lt;/code&gt;): otwórz go w oknie wyboru quizu, aby wypróbować rundę. Cramdeck zapisuje oznaczenia błędów i zmiany w samym pliku quizu, więc zanim zaczniesz edytować przykład albo śledzić na nim błędy, skopiuj go menedżerem plików do własnego folderu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;cramdeck.ini&lt;/b&gt; holds the options and the student list. It is kept in the folder where Cramdeck was first started.</source>
        <translation>&lt;b&gt;cramdeck.ini&lt;/b&gt; przechowuje opcje i listę uczniów. Znajduje się w folderze, w którym po raz pierwszy uruchomiono Cramdeck.</translation>
    </message>
    <message>
        <source>&lt;b&gt;cramdeck.hlp&lt;/b&gt;: this help is built into Cramdeck. A school can replace it with its own: put an HTML file named &lt;code&gt;cramdeck.hlp&lt;/code&gt; in the folder where Cramdeck keeps &lt;code&gt;cramdeck.ini&lt;/code&gt;, and Help shows that file instead.</source>
        <translation>&lt;b&gt;cramdeck.hlp&lt;/b&gt;: ta pomoc jest wbudowana w Cramdeck. Szkoła może ją zastąpić własną: umieść plik HTML o nazwie &lt;code&gt;cramdeck.hlp&lt;/code&gt; w folderze, w którym Cramdeck przechowuje &lt;code&gt;cramdeck.ini&lt;/code&gt;, a Pomoc pokaże ten plik zamiast wbudowanej pomocy.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;more&quot;&gt;&lt;/a&gt;Reviews, charts and reading aloud</source>
        <translation>&lt;a name=&quot;more&quot;&gt;&lt;/a&gt;Powtórki, wykresy i czytanie na głos</translation>
    </message>
    <message>
        <source>Due cards</source>
        <translation>Karty do powtórki</translation>
    </message>
    <message>
        <source>With a student picked, Cramdeck remembers every graded answer and works out, card by card, when the student should see it again: soon for a card that was hard, weeks later for one that is known well. &lt;b&gt;Due&lt;/b&gt; in the quiz window runs the cards whose day has come, with a few cards never seen before (&lt;b&gt;New Cards a Day per List&lt;/b&gt; in Options). The line under the cards says how many are due; tick &lt;b&gt;Due in the Whole Quiz&lt;/b&gt; to take them from every list. In Options the teacher sets how sure a student should be of a card when it comes back (&lt;b&gt;Retention Target&lt;/b&gt;).</source>
        <translation>Gdy uczeń jest wybrany, Cramdeck zapamiętuje każdą ocenioną odpowiedź i wylicza, karta po karcie, kiedy uczeń powinien zobaczyć ją znowu: wkrótce, jeśli karta była trudna, a po kilku tygodniach, jeśli jest dobrze znana. Przycisk &lt;b&gt;Powtórz&lt;/b&gt; w oknie quizu uruchamia rundę z kartami, na które przyszedł czas, oraz z kilkoma jeszcze niewidzianymi kartami (&lt;b&gt;Nowe karty dziennie na listę&lt;/b&gt; w Opcjach). Wiersz pod kartami podaje, ile kart jest do powtórki; zaznacz &lt;b&gt;Powtórki z całego quizu&lt;/b&gt;, aby brać je ze wszystkich list. W Opcjach nauczyciel ustala, jak pewnie uczeń ma znać kartę, gdy ta wraca (&lt;b&gt;Cel zapamiętania&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Wykresy</translation>
    </message>
    <message>
        <source>&lt;b&gt;Charts&lt;/b&gt; in the quiz window shows the student&apos;s own progress; &lt;b&gt;Charts&lt;/b&gt; in the results shows the whole class: the class average by week, how well each list is known, today&apos;s marks, reviews per day and the hardest cards. Every chart has its table beside it, and can be printed, saved as a picture or exported as CSV.</source>
        <translation>Przycisk &lt;b&gt;Wykresy&lt;/b&gt; w oknie quizu pokazuje postępy samego ucznia, a przycisk &lt;b&gt;Wykresy&lt;/b&gt; w oknie wyników – całą klasę: średnią klasy w kolejnych tygodniach, jak dobrze znana jest każda lista, dzisiejsze oznaczenia, powtórki dziennie i najtrudniejsze karty. Każdy wykres ma obok swoją tabelę i można go wydrukować, zapisać jako obraz albo wyeksportować do CSV.</translation>
    </message>
    <message>
        <source>Reading aloud</source>
        <translation>Czytanie na głos</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speak&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;F5&lt;/span&gt;) reads the shown side of the card aloud; with &lt;b&gt;Read aloud&lt;/b&gt; ticked, every question and answer is read as it appears. The teacher chooses the language each list is read in, in the editor (&lt;b&gt;Read-aloud language&lt;/b&gt;).</source>
        <translation>&lt;b&gt;Słuchaj&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;F5&lt;/span&gt;) czyta na głos widoczną stronę karty; gdy opcja &lt;b&gt;Czytaj na głos&lt;/b&gt; jest zaznaczona, każde pytanie i każda odpowiedź są czytane, gdy tylko się pojawią. Nauczyciel wybiera w edytorze, w jakim języku jest czytana każda lista (&lt;b&gt;Język czytania na głos&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>Arkusze kalkulacyjne</translation>
    </message>
    <message>
        <source>Right-click the lists in the Quiz Loader to import cards from a spreadsheet (CSV, ODS or XLSX: the question in the first column, the answer in the second), to export a list as CSV, or to print a worksheet. &lt;b&gt;Export&lt;/b&gt; in the results saves the scores as CSV.</source>
        <translation>Kliknij prawym przyciskiem myszy listy w oknie wyboru quizu, aby zaimportować karty z arkusza (CSV, ODS albo XLSX: pytanie w pierwszej kolumnie, odpowiedź w drugiej), wyeksportować listę do CSV albo wydrukować kartę pracy. &lt;b&gt;Eksportuj&lt;/b&gt; w oknie wyników zapisuje wyniki do CSV.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Cramdeck speaks the language of the desktop when it knows it (English, German, French, Spanish, Polish and Ukrainian). To choose another, pick it under &lt;b&gt;Language&lt;/b&gt; at the bottom of Options; it is used from the next start.</source>
        <translation>Cramdeck mówi w języku systemu, jeśli go zna (angielski, niemiecki, francuski, hiszpański, polski i ukraiński). Aby wybrać inny, wskaż go w polu &lt;b&gt;Język&lt;/b&gt; na dole Opcji; zostanie użyty od następnego uruchomienia.</translation>
    </message>
    <message>
        <source>read the shown side aloud</source>
        <translation>czyta na głos widoczną stronę</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Cramdeck Help</source>
        <translation>Pomoc Cramdeck</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Tekst pomocy</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Shows the Cramdeck help.</source>
        <translation>Pokazuje pomoc programu Cramdeck.</translation>
    </message>
    <message>
        <source>Help file to show (default: the built-in help).</source>
        <translation>Plik pomocy do pokazania (domyślnie: wbudowana pomoc).</translation>
    </message>
</context>
<context>
    <name>ListNameDialog</name>
    <message>
        <source>List name</source>
        <translation>Nazwa listy</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>I like it like that!</source>
        <translation>Tak jest dobrze!</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Forget it.</source>
        <translation>Jednak nie.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Not yet reviewed</source>
        <translation>Jeszcze nie powtarzane</translation>
    </message>
    <message>
        <source>Below 50 %</source>
        <translation>Poniżej 50 %</translation>
    </message>
    <message>
        <source>50 to 69 %</source>
        <translation>Od 50 do 69 %</translation>
    </message>
    <message>
        <source>70 to 84 %</source>
        <translation>Od 70 do 84 %</translation>
    </message>
    <message>
        <source>85 to 94 %</source>
        <translation>Od 85 do 94 %</translation>
    </message>
    <message>
        <source>95 % and above</source>
        <translation>95 % i więcej</translation>
    </message>
    <message>
        <source>Days from today</source>
        <translation>Dni od dziś</translation>
    </message>
    <message>
        <source>%1: table</source>
        <translation>%1: tabela</translation>
    </message>
    <message>
        <source>Class average by week</source>
        <translation>Średnia klasy w kolejnych tygodniach</translation>
    </message>
    <message>
        <source>Week of</source>
        <translation>Tydzień od</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Wszystkie listy</translation>
    </message>
    <message numerus="yes">
        <source>Correct answers in per cent among the class&apos;s graded answers, week by week, for %n list(s): %1 % of %2 answers in the period.</source>
        <translation>
            <numerusform>Odsetek poprawnych wśród ocenionych odpowiedzi klasy, tydzień po tygodniu, dla %n listy: %1 % z %2 odpowiedzi w tym okresie.</numerusform>
            <numerusform>Odsetek poprawnych wśród ocenionych odpowiedzi klasy, tydzień po tygodniu, dla %n list: %1 % z %2 odpowiedzi w tym okresie.</numerusform>
            <numerusform>Odsetek poprawnych wśród ocenionych odpowiedzi klasy, tydzień po tygodniu, dla %n list: %1 % z %2 odpowiedzi w tym okresie.</numerusform>
        </translation>
    </message>
    <message>
        <source>No answers were graded in this period.</source>
        <translation>W tym okresie nie oceniono żadnej odpowiedzi.</translation>
    </message>
    <message>
        <source>How well each list is known now</source>
        <translation>Jak dobrze znane są teraz poszczególne listy</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>Mean chance of recall today of each list&apos;s cards, per student, in per cent (cards never reviewed count as 0). Highest %1 % (%2), lowest %3 % (%4).</source>
        <translation>Średnia dzisiejsza szansa przypomnienia sobie kart każdej listy, dla każdego ucznia, w procentach (karty nigdy niepowtarzane liczą się jako 0). Najwyżej %1 % (%2), najniżej %3 % (%4).</translation>
    </message>
    <message>
        <source>No student has reviewed these lists yet.</source>
        <translation>Żaden uczeń nie powtarzał jeszcze tych list.</translation>
    </message>
    <message>
        <source>Today&apos;s marks</source>
        <translation>Dzisiejsze oznaczenia</translation>
    </message>
    <message>
        <source>Questions without a mistake mark, in per cent of each list&apos;s questions, as the results show them; on average %1 %.</source>
        <translation>Pytania bez oznaczenia błędu, w procentach pytań każdej listy, tak jak pokazują je wyniki; średnio %1 %.</translation>
    </message>
    <message>
        <source>No student has marks on these lists.</source>
        <translation>Żaden uczeń nie ma oznaczeń na tych listach.</translation>
    </message>
    <message>
        <source>Reviews per day</source>
        <translation>Powtórki dziennie</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Reviews</source>
        <translation>Powtórki</translation>
    </message>
    <message>
        <source>%1 reviews on %2 of %3 days; at most %4 in a day.</source>
        <translation>Powtórki: %1 w %2 z %3 dni; najwięcej %4 jednego dnia.</translation>
    </message>
    <message>
        <source>Correct answers by week</source>
        <translation>Poprawne odpowiedzi w kolejnych tygodniach</translation>
    </message>
    <message>
        <source>Correct (%)</source>
        <translation>Poprawne (%)</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <source>%1 % of %2 answers were correct in the period.</source>
        <translation>W tym okresie poprawnych było %1 % z %2 odpowiedzi.</translation>
    </message>
    <message>
        <source>Cards by chance of recall today</source>
        <translation>Karty według dzisiejszej szansy przypomnienia</translation>
    </message>
    <message>
        <source>Chance of recall</source>
        <translation>Szansa przypomnienia</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karty</translation>
    </message>
    <message>
        <source>Of %1 cards, %2 are not yet reviewed, %3 have a chance of recall below 70 % and %4 of 85 % or more.</source>
        <translation>Kart: %1; jeszcze niepowtarzanych: %2, z szansą przypomnienia poniżej 70 %: %3, a 85 % lub więcej: %4.</translation>
    </message>
    <message>
        <source>Cards falling due in the next 30 days</source>
        <translation>Karty do powtórki w ciągu najbliższych 30 dni</translation>
    </message>
    <message>
        <source>Cards due</source>
        <translation>Karty do powtórki</translation>
    </message>
    <message>
        <source>%1 cards fall due in the next 30 days, %2 of them today (with those overdue).</source>
        <translation>Kart do powtórki w ciągu najbliższych 30 dni: %1, w tym dziś: %2 (razem z zaległymi).</translation>
    </message>
    <message>
        <source>Hardest cards of %1</source>
        <translation>Najtrudniejsze karty listy %1</translation>
    </message>
    <message>
        <source>Hardest cards</source>
        <translation>Najtrudniejsze karty</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Lapses</source>
        <translation>Zapomnienia</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Trudność</translation>
    </message>
    <message>
        <source>No card of these lists has been reviewed yet.</source>
        <translation>Żadna karta z tych list nie była jeszcze powtarzana.</translation>
    </message>
    <message numerus="yes">
        <source>The %n card(s) forgotten most often, then the hardest to learn (difficulty 1 to 10); the first: &quot;%1&quot;, forgotten %2 times.</source>
        <translation>
            <numerusform>%n karta najczęściej zapominana, a potem najtrudniejsza do nauczenia (trudność od 1 do 10); pierwsza: „%1”, zapomniana razy: %2.</numerusform>
            <numerusform>%n karty najczęściej zapominane, a potem najtrudniejsze do nauczenia (trudność od 1 do 10); pierwsza: „%1”, zapomniana razy: %2.</numerusform>
            <numerusform>%n kart najczęściej zapominanych, a potem najtrudniejszych do nauczenia (trudność od 1 do 10); pierwsza: „%1”, zapomniana razy: %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizEngine</name>
    <message numerus="yes">
        <source>%1 of %n right the first time</source>
        <translation>
            <numerusform>%1 z %n dobrze za pierwszym razem</numerusform>
            <numerusform>%1 z %n dobrze za pierwszym razem</numerusform>
            <numerusform>%1 z %n dobrze za pierwszym razem</numerusform>
        </translation>
    </message>
    <message>
        <source>No cards are due.</source>
        <translation>Brak kart do powtórki.</translation>
    </message>
    <message>
        <source>No student picked: answers are not recorded.</source>
        <translation>Nie wybrano ucznia: odpowiedzi nie są zapisywane.</translation>
    </message>
    <message>
        <source>1 card due</source>
        <translation>1 karta do powtórki</translation>
    </message>
    <message>
        <source>%1 cards due</source>
        <translation>Kart do powtórki: %1</translation>
    </message>
    <message>
        <source>Next card due on %1</source>
        <translation>Następna powtórka: %1</translation>
    </message>
    <message>
        <source>%1 in the whole quiz</source>
        <translation>%1 w całym quizie</translation>
    </message>
</context>
<context>
    <name>QuizText</name>
    <message numerus="yes">
        <source>Cramdeck Quiz : %1 (%n Questions)</source>
        <translation>
            <numerusform>Quiz Cramdeck : %1 (%n pytanie)</numerusform>
            <numerusform>Quiz Cramdeck : %1 (%n pytania)</numerusform>
            <numerusform>Quiz Cramdeck : %1 (%n pytań)</numerusform>
        </translation>
    </message>
    <message>
        <source>You must finish</source>
        <translation>Najpierw musisz</translation>
    </message>
    <message>
        <source>the Quiz first.</source>
        <translation>ukończyć quiz.</translation>
    </message>
    <message>
        <source>There are no Questions!</source>
        <translation>Brak pytań!</translation>
    </message>
    <message>
        <source>Press Begin or Mistake to commence this Quiz.</source>
        <translation>Naciśnij Zacznij lub Błędy, aby rozpocząć quiz.</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Gratulacje!</translation>
    </message>
    <message>
        <source>You did it!</source>
        <translation>Udało ci się!</translation>
    </message>
    <message>
        <source> CORRECT</source>
        <translation> DOBRZE</translation>
    </message>
    <message>
        <source> INCORRECT</source>
        <translation> ŹLE</translation>
    </message>
    <message>
        <source> CORRECT (%1)</source>
        <translation> DOBRZE (%1)</translation>
    </message>
    <message>
        <source> - Press ENTER</source>
        <translation> - Naciśnij ENTER</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Reads each new question and each revealed answer by itself.</source>
        <translation>Automatycznie czyta na głos każde nowe pytanie i każdą pokazaną odpowiedź.</translation>
    </message>
    <message>
        <source>Reads the shown side aloud (F5).</source>
        <translation>Czyta na głos widoczną stronę (F5).</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>Read-aloud language: %1</source>
        <translation>Język czytania na głos: %1</translation>
    </message>
    <message>
        <source>The read-aloud language could not be saved.</source>
        <translation>Nie można zapisać języka czytania na głos.</translation>
    </message>
</context>
<context>
    <name>ReviewLog</name>
    <message>
        <source>The review log could not be written: %1</source>
        <translation>Nie można zapisać dziennika powtórek: %1</translation>
    </message>
    <message>
        <source>The quiz goes on, but these answers are not kept.</source>
        <translation>Quiz trwa dalej, ale te odpowiedzi nie zostaną zachowane.</translation>
    </message>
</context>
<context>
    <name>SheetCommands</name>
    <message>
        <source>Import Cards</source>
        <translation>Importuj karty</translation>
    </message>
    <message>
        <source>CSV (*.csv)|*.csv</source>
        <translation>CSV (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Spreadsheets (*.ods;*.xlsx;*.csv;*.tsv;*.txt)|*.ods;*.xlsx;*.csv;*.tsv;*.txt|All Files (*)|*</source>
        <translation>Arkusze (*.ods;*.xlsx;*.csv;*.tsv;*.txt)|*.ods;*.xlsx;*.csv;*.tsv;*.txt|Wszystkie pliki (*)|*</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Eksportuj listę</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Eksportuj wyniki</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation>Drukuj kartę pracy</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Polecenia</translation>
    </message>
</context>
<context>
    <name>cramdeck-tool</name>
    <message>
        <source>Usage: cramdeck-tool COMMAND ...
  info FILE.cdk                          the lists and their question counts
  check FILE.cdk                         read the file as Cramdeck does
  import SHEET FILE.cdk [--list NAME]    cards from a spreadsheet into the quiz
  export FILE.cdk --list NAME            a list as CSV on standard output
  results FILE.cdk [--settings-dir DIR]  every student&apos;s scores as CSV
  due FILE.cdk --student NAME [--list NAME] [--at YYYY-MM-DD]
      [--settings-dir DIR]               a student&apos;s schedule as CSV
  reviews FILE.cdk                       the review log as CSV
  --help, --version (-h, -v)
</source>
        <translation>Użycie: cramdeck-tool COMMAND ...
  info FILE.cdk                          listy i liczby ich pytań
  check FILE.cdk                         odczytuje plik tak jak Cramdeck
  import SHEET FILE.cdk [--list NAME]    karty z arkusza do quizu
  export FILE.cdk --list NAME            lista jako CSV na standardowe wyjście
  results FILE.cdk [--settings-dir DIR]  wyniki każdego ucznia jako CSV
  due FILE.cdk --student NAME [--list NAME] [--at YYYY-MM-DD]
      [--settings-dir DIR]               harmonogram powtórek ucznia jako CSV
  reviews FILE.cdk                       dziennik powtórek jako CSV
  --help, --version (-h, -v)
</translation>
    </message>
    <message numerus="yes">
        <source>%n List(s)</source>
        <translation>
            <numerusform>%n lista</numerusform>
            <numerusform>%n listy</numerusform>
            <numerusform>%n list</numerusform>
        </translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> Niczego nie zaimportowano.</translation>
    </message>
    <message>
        <source>Merged with changes saved on another computer.</source>
        <translation>Scalono ze zmianami zapisanymi na innym komputerze.</translation>
    </message>
    <message>
        <source>Nothing was imported into it; the quiz with the new cards is the conflicting copy at %1.</source>
        <translation>Niczego do niego nie zaimportowano; quiz z nowymi kartami to kopia w konflikcie: %1.</translation>
    </message>
    <message>
        <source>The quiz with the new cards was saved as %1.</source>
        <translation>Quiz z nowymi kartami zapisano jako %1.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Niczego nie zapisano.</translation>
    </message>
    <message>
        <source>Locked by %1 since %2; nothing was saved.</source>
        <translation>Zablokowany przez %1 od %2; niczego nie zapisano.</translation>
    </message>
    <message>
        <source>: no List named </source>
        <translation>: brak listy o nazwie </translation>
    </message>
    <message>
        <source>unknown option </source>
        <translation>nieznana opcja </translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nie podano polecenia</translation>
    </message>
    <message>
        <source>unknown command </source>
        <translation>nieznane polecenie </translation>
    </message>
    <message>
        <source> needs a value</source>
        <translation> wymaga wartości</translation>
    </message>
    <message>
        <source> given twice</source>
        <translation> podano dwukrotnie</translation>
    </message>
    <message>
        <source> takes no --list</source>
        <translation> nie przyjmuje --list</translation>
    </message>
    <message>
        <source> takes no --settings-dir</source>
        <translation> nie przyjmuje --settings-dir</translation>
    </message>
    <message>
        <source>--list needs a name</source>
        <translation>--list wymaga nazwy</translation>
    </message>
    <message>
        <source> needs --list NAME</source>
        <translation> wymaga --list NAME</translation>
    </message>
    <message>
        <source> takes </source>
        <translation> przyjmuje </translation>
    </message>
    <message>
        <source>, not </source>
        <translation>, podano: </translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nic</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Cramdeck</source>
        <translation>Cramdeck</translation>
    </message>
    <message>
        <source>About </source>
        <translation>O programie </translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>frmAddStudent</name>
    <message>
        <source>New Student</source>
        <translation>Nowy uczeń</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>I like it like that!</source>
        <translation>Tak jest dobrze!</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Forget it.</source>
        <translation>Jednak nie.</translation>
    </message>
    <message>
        <source>Type new Student Name here.</source>
        <translation>Wpisz tutaj imię nowego ucznia.</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Imię ucznia</translation>
    </message>
</context>
<context>
    <name>frmChangePassword</name>
    <message>
        <source>Delete Password</source>
        <translation>Usuń hasło</translation>
    </message>
    <message>
        <source>Old password</source>
        <translation>Stare hasło</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>frmCharts</name>
    <message>
        <source>No reviews have been recorded for this quiz yet. The charts show today&apos;s marks.</source>
        <translation>Dla tego quizu nie zapisano jeszcze żadnych powtórek. Wykresy pokazują dzisiejsze oznaczenia.</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>Cała klasa</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Wszystkie listy</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 tygodnie</translation>
    </message>
    <message>
        <source>A term (13 weeks)</source>
        <translation>Kwartał (13 tygodni)</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Od początku</translation>
    </message>
    <message>
        <source>Cramdeck Progress Charts</source>
        <translation>Wykresy postępów Cramdeck</translation>
    </message>
    <message>
        <source>S&amp;tudent:</source>
        <translation>&amp;Uczeń:</translation>
    </message>
    <message>
        <source>The class&apos;s charts, or one student&apos;s.</source>
        <translation>Wykresy całej klasy albo jednego ucznia.</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>&amp;List:</source>
        <translation>&amp;Lista:</translation>
    </message>
    <message>
        <source>Every list, or one.</source>
        <translation>Wszystkie listy albo jedna.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Pe&amp;riod:</source>
        <translation>&amp;Okres:</translation>
    </message>
    <message>
        <source>How far back the charts of past weeks and days go.</source>
        <translation>Jak daleko wstecz sięgają wykresy minionych tygodni i dni.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>C&amp;hart:</source>
        <translation>&amp;Wykres:</translation>
    </message>
    <message>
        <source>The chart to show; its table stands beside it.</source>
        <translation>Wykres do pokazania; obok niego stoi jego tabela.</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Print the chart shown and its table.</source>
        <translation>Drukuj pokazany wykres i jego tabelę.</translation>
    </message>
    <message>
        <source>Print chart</source>
        <translation>Drukuj wykres</translation>
    </message>
    <message>
        <source>Save the chart shown as a PNG picture or a PDF file.</source>
        <translation>Zapisz pokazany wykres jako obraz PNG lub plik PDF.</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Zapisz wykres</translation>
    </message>
    <message>
        <source>Save the table of the chart shown as CSV.</source>
        <translation>Zapisz tabelę pokazanego wykresu jako CSV.</translation>
    </message>
    <message>
        <source>Export table</source>
        <translation>Eksportuj tabelę</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Wykresy</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Zapisz wykres</translation>
    </message>
    <message>
        <source>PNG picture (*.png)|*.png|PDF file (*.pdf)|*.pdf</source>
        <translation>Obraz PNG (*.png)|*.png|Plik PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Eksportuj tabelę</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Eksportuj</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>O&amp;K</translation>
    </message>
</context>
<context>
    <name>frmDel</name>
    <message>
        <source>Confirm Delete</source>
        <translation>Potwierdź usunięcie</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
</context>
<context>
    <name>frmEdit</name>
    <message>
        <source>Cramdeck Quiz Editor</source>
        <translation>Edytor quizów Cramdeck</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odpowiedź</translation>
    </message>
    <message>
        <source>&amp;WordPad</source>
        <translation>&amp;WordPad</translation>
    </message>
    <message>
        <source>Start word processor</source>
        <translation>Uruchom edytor tekstu</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Następna</translation>
    </message>
    <message>
        <source>Next card</source>
        <translation>Następna karta</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Poprzednia</translation>
    </message>
    <message>
        <source>Previous card</source>
        <translation>Poprzednia karta</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Zmień nazwę</translation>
    </message>
    <message>
        <source>Rename list</source>
        <translation>Zmień nazwę listy</translation>
    </message>
    <message>
        <source>Next &amp;List</source>
        <translation>Następna &amp;lista</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete card</source>
        <translation>Usuń kartę</translation>
    </message>
    <message>
        <source>Read-aloud language</source>
        <translation>Język czytania na głos</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Gotowe</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>Nazwa czcionki</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Pogrubienie</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursywa</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podkreślenie</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Przekreślenie</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Do lewej</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Do środka</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Do prawej</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Punktory</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>&amp;Import Cards from a Spreadsheet...</source>
        <translation>&amp;Importuj karty z arkusza...</translation>
    </message>
    <message>
        <source>Add the cards of a spreadsheet to the end of this List.</source>
        <translation>Dodaj karty z arkusza na koniec tej listy.</translation>
    </message>
    <message>
        <source>E&amp;xport List as CSV...</source>
        <translation>&amp;Eksportuj listę do CSV...</translation>
    </message>
    <message>
        <source>Save this List for a spreadsheet.</source>
        <translation>Zapisz tę listę dla arkusza kalkulacyjnego.</translation>
    </message>
    <message>
        <source>Print &amp;Worksheet...</source>
        <translation>Drukuj &amp;kartę pracy...</translation>
    </message>
    <message>
        <source>Print this List: questions beside answers.</source>
        <translation>Drukuj tę listę: pytania obok odpowiedzi.</translation>
    </message>
    <message>
        <source>Print Questions with Answer &amp;Key...</source>
        <translation>Drukuj pytania z kluczem &amp;odpowiedzi...</translation>
    </message>
    <message>
        <source>Print the questions, with the answers on a last page.</source>
        <translation>Drukuj pytania z odpowiedziami na ostatniej stronie.</translation>
    </message>
    <message>
        <source>Error Loading Editor!</source>
        <translation>Błąd wczytywania edytora!</translation>
    </message>
    <message>
        <source>You must select text first.</source>
        <translation>Najpierw zaznacz tekst.</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1: włączone</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1: wyłączone</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Cramdeck</source>
        <translation>Cramdeck</translation>
    </message>
    <message>
        <source>Quiz yourself on the Quiz List you&apos;ve selected.</source>
        <translation>Sprawdź się na wybranej liście quizu.</translation>
    </message>
    <message>
        <source>First Open a Quiz.</source>
        <translation>Najpierw otwórz quiz.</translation>
    </message>
    <message>
        <source>Editor Locked.</source>
        <translation>Edytor jest zablokowany.</translation>
    </message>
    <message>
        <source>Edit the current Quiz List.</source>
        <translation>Edytuj bieżącą listę quizu.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Open a Quiz List. (Do this first)</source>
        <translation>Otwórz listę quizu. (Zrób to najpierw)</translation>
    </message>
    <message>
        <source>Open quiz</source>
        <translation>Otwórz quiz</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Zacznij</translation>
    </message>
    <message>
        <source>Begin quiz</source>
        <translation>Zacznij quiz</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edytuj</translation>
    </message>
    <message>
        <source>Edit quiz</source>
        <translation>Edytuj quiz</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>O&amp;pcje</translation>
    </message>
    <message>
        <source>Modify Cramdeck options.</source>
        <translation>Zmień opcje programu Cramdeck.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Wyjdź</translation>
    </message>
    <message>
        <source>Your brain is full, better quit.</source>
        <translation>Mózg już pełny? Lepiej zrób przerwę.</translation>
    </message>
</context>
<context>
    <name>frmMsg</name>
    <message>
        <source>Cramdeck</source>
        <translation>Cramdeck</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>frmNewList</name>
    <message>
        <source>New Quiz List</source>
        <translation>Nowa lista quizu</translation>
    </message>
    <message>
        <source>Type new List name here.</source>
        <translation>Wpisz tutaj nazwę nowej listy.</translation>
    </message>
    <message>
        <source>You already have a List with that Name.</source>
        <translation>Masz już listę o tej nazwie.</translation>
    </message>
</context>
<context>
    <name>frmOpen</name>
    <message>
        <source>Open a Quiz first.</source>
        <translation>Najpierw otwórz quiz.</translation>
    </message>
    <message>
        <source>Editor is Locked in Options.</source>
        <translation>Edytor jest zablokowany w Opcjach.</translation>
    </message>
    <message>
        <source>Cramdeck Quiz Loader</source>
        <translation>Wybór quizu Cramdeck</translation>
    </message>
    <message>
        <source>This will create a brand new Quiz.</source>
        <translation>Utworzy zupełnie nowy quiz.</translation>
    </message>
    <message>
        <source>Select a Quiz List first.</source>
        <translation>Najpierw wybierz listę quizu.</translation>
    </message>
    <message>
        <source>Start the selected Quiz List.</source>
        <translation>Uruchom wybraną listę quizu.</translation>
    </message>
    <message>
        <source>Create a brand new List in this Quiz.</source>
        <translation>Utwórz zupełnie nową listę w tym quizie.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Open a Quiz to make you smarter.</source>
        <translation>Otwórz quiz i zmądrzej.</translation>
    </message>
    <message>
        <source>Open quiz file</source>
        <translation>Otwórz plik quizu</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>New quiz file</source>
        <translation>Nowy plik quizu</translation>
    </message>
    <message>
        <source>O&amp;pen</source>
        <translation>O&amp;twórz</translation>
    </message>
    <message>
        <source>Open list</source>
        <translation>Otwórz listę</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>No&amp;wa</translation>
    </message>
    <message>
        <source>New list</source>
        <translation>Nowa lista</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Leave this Open Menu.</source>
        <translation>Zamknij to okno wyboru.</translation>
    </message>
    <message>
        <source>Quiz file</source>
        <translation>Plik quizu</translation>
    </message>
    <message>
        <source>Highlight the Quiz List to select it.</source>
        <translation>Zaznacz listę quizu, aby ją wybrać.</translation>
    </message>
    <message>
        <source>Quiz lists</source>
        <translation>Listy quizu</translation>
    </message>
    <message>
        <source>Cramdeck Quiz (*.cdk)|*.cdk</source>
        <translation>Quiz Cramdeck (*.cdk)|*.cdk</translation>
    </message>
    <message>
        <source>Get Quiz</source>
        <translation>Wybierz quiz</translation>
    </message>
    <message>
        <source>&amp;Import Cards from a Spreadsheet...</source>
        <translation>&amp;Importuj karty z arkusza...</translation>
    </message>
    <message>
        <source>Make a new List from a spreadsheet.</source>
        <translation>Utwórz nową listę z arkusza.</translation>
    </message>
    <message>
        <source>E&amp;xport List as CSV...</source>
        <translation>&amp;Eksportuj listę do CSV...</translation>
    </message>
    <message>
        <source>Save the selected List for a spreadsheet.</source>
        <translation>Zapisz wybraną listę dla arkusza kalkulacyjnego.</translation>
    </message>
    <message>
        <source>Print &amp;Worksheet...</source>
        <translation>Drukuj &amp;kartę pracy...</translation>
    </message>
    <message>
        <source>Print the selected List: questions beside answers.</source>
        <translation>Drukuj wybraną listę: pytania obok odpowiedzi.</translation>
    </message>
    <message>
        <source>Print Questions with Answer &amp;Key...</source>
        <translation>Drukuj &amp;pytania z kluczem odpowiedzi...</translation>
    </message>
    <message>
        <source>Print the questions, with the answers on a last page.</source>
        <translation>Drukuj pytania z odpowiedziami na ostatniej stronie.</translation>
    </message>
    <message>
        <source> (new)</source>
        <translation> (nowa)</translation>
    </message>
    <message>
        <source>This is the current Quiz File (read-only).</source>
        <translation>To jest bieżący plik quizu (tylko do odczytu).</translation>
    </message>
    <message>
        <source>This is the current Quiz File.</source>
        <translation>To jest bieżący plik quizu.</translation>
    </message>
    <message>
        <source>Quiz file, read-only</source>
        <translation>Plik quizu, tylko do odczytu</translation>
    </message>
    <message>
        <source>(read-only)</source>
        <translation>(tylko do odczytu)</translation>
    </message>
    <message>
        <source>(read-only folder)</source>
        <translation>(folder tylko do odczytu)</translation>
    </message>
    <message>
        <source>Get Cramdeck Quiz</source>
        <translation>Wybierz quiz Cramdeck</translation>
    </message>
    <message>
        <source>File not Opened.</source>
        <translation>Nie otwarto pliku.</translation>
    </message>
    <message>
        <source>Create New Cramdeck Quiz</source>
        <translation>Utwórz nowy quiz Cramdeck</translation>
    </message>
    <message>
        <source>Did not Create File.</source>
        <translation>Nie utworzono pliku.</translation>
    </message>
    <message>
        <source>No more Lists for you!</source>
        <translation>Więcej list już się nie zmieści!</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Reverse &amp;Question &amp;&amp; Answer</source>
        <translation>Zamień py&amp;tanie z odpowiedzią</translation>
    </message>
    <message>
        <source>Check this box if you want to see the Answers first.</source>
        <translation>Zaznacz, jeśli chcesz najpierw widzieć odpowiedzi.</translation>
    </message>
    <message>
        <source>&amp;Mix Order of Questions</source>
        <translation>&amp;Mieszaj kolejność pytań</translation>
    </message>
    <message>
        <source>Mix the Questions up or standard order.</source>
        <translation>Pytania w losowej albo zwykłej kolejności.</translation>
    </message>
    <message>
        <source>&amp;Track Mistakes in Quizzes</source>
        <translation>Śledź &amp;błędy w quizach</translation>
    </message>
    <message>
        <source>Check this box to turn Mistake Tracking on while you do Quizzes.</source>
        <translation>Zaznacz, aby podczas quizów śledzić błędy.</translation>
    </message>
    <message>
        <source>&amp;Lock Editor</source>
        <translation>Zablokuj &amp;edytor</translation>
    </message>
    <message>
        <source>Enables/Disables saving in the Editor.</source>
        <translation>Włącza/wyłącza zapisywanie w edytorze.</translation>
    </message>
    <message>
        <source>Stop Done and Ne&amp;xt Until Quiz Is Complete</source>
        <translation>Bl&amp;okuj Gotowe i Następna do końca quizu</translation>
    </message>
    <message>
        <source>Disable exiting Quiz until all Questions have been answered.</source>
        <translation>Nie pozwala wyjść z quizu, dopóki uczeń nie odpowie na wszystkie pytania.</translation>
    </message>
    <message>
        <source>&amp;Force Use of Answer Box and Auto Advance</source>
        <translation>W&amp;ymuś pole odpowiedzi i automatyczne przejście</translation>
    </message>
    <message>
        <source>Force use of Type-In Answer Box during Quiz.</source>
        <translation>Wymusza wpisywanie odpowiedzi w polu odpowiedzi podczas quizu.</translation>
    </message>
    <message>
        <source>&amp;Ignore Capitals in Answers</source>
        <translation>Ignoruj wielkie &amp;litery w odpowiedziach</translation>
    </message>
    <message>
        <source>Check this box to accept Answers whatever their Capitals.</source>
        <translation>Zaznacz, aby przyjmować odpowiedzi bez względu na wielkość liter.</translation>
    </message>
    <message>
        <source>Ignore Accents and Mar&amp;ks in Answers</source>
        <translation>Ignoruj ogonki i &amp;akcenty w odpowiedziach</translation>
    </message>
    <message>
        <source>Check this box to accept Answers without their Accents (cafe for café).</source>
        <translation>Zaznacz, aby przyjmować odpowiedzi bez ogonków i akcentów (zolw zamiast żółw).</translation>
    </message>
    <message>
        <source>Accept One Slip in Ans&amp;wers of Five Letters or More</source>
        <translation>Przyjmuj jedną literówkę w odpowiedziach od &amp;5 liter</translation>
    </message>
    <message>
        <source>Check this box to accept one Letter missing, extra, wrong or swapped in long Answers.</source>
        <translation>Zaznacz, aby w długich odpowiedziach przyjmować jedną brakującą, zbędną, złą lub przestawioną literę.</translation>
    </message>
    <message>
        <source>Retention Tar&amp;get</source>
        <translation>Cel &amp;zapamiętania</translation>
    </message>
    <message>
        <source>How likely a Student should still know a Card when it comes back (0.70 to 0.99).</source>
        <translation>Z jakim prawdopodobieństwem uczeń powinien jeszcze pamiętać kartę, gdy ta wraca (od 0,70 do 0,99).</translation>
    </message>
    <message>
        <source>New Cards a Da&amp;y per List</source>
        <translation>Nowe ka&amp;rty dziennie na listę</translation>
    </message>
    <message>
        <source>How many Cards never seen before a Due run adds from each List a day.</source>
        <translation>Ile jeszcze niewidzianych kart runda powtórek dodaje dziennie z każdej listy.</translation>
    </message>
    <message>
        <source>Sched&amp;uler Parameters</source>
        <translation>Parametry &amp;FSRS</translation>
    </message>
    <message>
        <source>Paste the 21 Parameters from an Optimizer, separated by Commas or Spaces. Empty for the Defaults.</source>
        <translation>Wklej 21 parametrów z optymalizatora, rozdzielonych przecinkami lub spacjami. Puste pole oznacza wartości domyślne.</translation>
    </message>
    <message>
        <source>Parameter %1 is not a Number: %2</source>
        <translation>Parametr %1 nie jest liczbą: %2</translation>
    </message>
    <message>
        <source>Paste %1 Parameters separated by Commas or Spaces, not %2.</source>
        <translation>Wklej %1 parametrów rozdzielonych przecinkami lub spacjami, a nie %2.</translation>
    </message>
    <message>
        <source>Error Loading Help File!</source>
        <translation>Błąd wczytywania pliku pomocy!</translation>
    </message>
    <message>
        <source>When you exit Options the Password will be enabled.</source>
        <translation>Hasło zacznie działać po wyjściu z Opcji.</translation>
    </message>
    <message>
        <source>Password Deleted!</source>
        <translation>Hasło usunięte!</translation>
    </message>
    <message>
        <source>Cramdeck Options</source>
        <translation>Opcje Cramdeck</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Gotowe</translation>
    </message>
    <message>
        <source>I like it like that!</source>
        <translation>Tak jest dobrze!</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>About Cramdeck.</source>
        <translation>O programie Cramdeck.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>Qui&amp;z Style</source>
        <translation>Styl &amp;quizu</translation>
    </message>
    <message>
        <source>How do you want the Question and Answer Boxes displayed?</source>
        <translation>Jak mają być ułożone pola pytania i odpowiedzi?</translation>
    </message>
    <message>
        <source>Quiz Style</source>
        <translation>Styl quizu</translation>
    </message>
    <message>
        <source>&amp;Over/Under</source>
        <translation>&amp;Jedno pod drugim</translation>
    </message>
    <message>
        <source>&amp;Side by Side</source>
        <translation>Obo&amp;k siebie</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Hasło</translation>
    </message>
    <message>
        <source>Enter Password for protecting Advanced Features.</source>
        <translation>Wpisz hasło chroniące zaawansowane funkcje.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>De&amp;lete Password</source>
        <translation>&amp;Usuń hasło</translation>
    </message>
    <message>
        <source>Clear the current Password.</source>
        <translation>Usuń bieżące hasło.</translation>
    </message>
    <message>
        <source>Spaced Repetition</source>
        <translation>Powtórki w odstępach</translation>
    </message>
    <message>
        <source>Student &amp;Name</source>
        <translation>Imię ucz&amp;nia</translation>
    </message>
    <message>
        <source>Select current Student in box below.</source>
        <translation>Wybierz bieżącego ucznia w polu poniżej.</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Imię ucznia</translation>
    </message>
    <message>
        <source>Clear Mistake Tracking</source>
        <translation>Wyczyść zapisane błędy</translation>
    </message>
    <message>
        <source>&amp;View Quiz Results</source>
        <translation>Pokaż &amp;wyniki quizów</translation>
    </message>
    <message>
        <source>See a list of Student Scores on Quizzes.</source>
        <translation>Zobacz wyniki uczniów w quizach.</translation>
    </message>
    <message>
        <source>Add N&amp;ew Student</source>
        <translation>&amp;Dodaj nowego ucznia</translation>
    </message>
    <message>
        <source>Add a New Student to Open: slot in Student List.</source>
        <translation>Dodaj nowego ucznia w wolnym miejscu Open: na liście uczniów.</translation>
    </message>
    <message>
        <source>&amp;Remove Student</source>
        <translation>U&amp;suń ucznia</translation>
    </message>
    <message>
        <source>Remove current Student from list of Students.</source>
        <translation>Usuń bieżącego ucznia z listy uczniów.</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Czyść</translation>
    </message>
    <message>
        <source>Select Mistake Tracking to clear and press Me.</source>
        <translation>Wybierz, które błędy wyczyścić, i naciśnij mnie.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Choose the Language of Cramdeck. It changes at the next Start.</source>
        <translation>Wybierz język programu Cramdeck. Zmieni się przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>The Desktop&apos;s Language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>Enter Old Password.</source>
        <translation>Wpisz stare hasło.</translation>
    </message>
</context>
<context>
    <name>frmQuiz</name>
    <message>
        <source>Cramdeck Quiz</source>
        <translation>Quiz Cramdeck</translation>
    </message>
    <message>
        <source>Type your answer</source>
        <translation>Wpisz odpowiedź</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Zacznij</translation>
    </message>
    <message>
        <source>&amp;Mistake</source>
        <translation>&amp;Błędy</translation>
    </message>
    <message>
        <source>Quiz my mistakes</source>
        <translation>Quiz z moich błędów</translation>
    </message>
    <message>
        <source>D&amp;ue</source>
        <translation>&amp;Powtórz</translation>
    </message>
    <message>
        <source>Quiz the cards due</source>
        <translation>Quiz z kart do powtórki</translation>
    </message>
    <message>
        <source>Due in the &amp;Whole Quiz</source>
        <translation>Powtórki z całego &amp;quizu</translation>
    </message>
    <message>
        <source>Due cards of the whole quiz</source>
        <translation>Karty do powtórki z całego quizu</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Wykresy</translation>
    </message>
    <message>
        <source>My progress charts</source>
        <translation>Wykresy moich postępów</translation>
    </message>
    <message>
        <source>C&amp;orrect</source>
        <translation>&amp;Dobrze</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>P&amp;okaż</translation>
    </message>
    <message>
        <source>&amp;Incorrect</source>
        <translation>Ź&amp;le</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Następna</translation>
    </message>
    <message>
        <source>Next list</source>
        <translation>Następna lista</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Gotowe</translation>
    </message>
    <message>
        <source>Read &amp;aloud</source>
        <translation>&amp;Czytaj na głos</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Słuchaj</translation>
    </message>
    <message>
        <source>Read the shown side aloud</source>
        <translation>Przeczytaj na głos widoczną stronę</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odpowiedź</translation>
    </message>
    <message>
        <source>Due takes the cards due in every list, not just this one.</source>
        <translation>Powtórz bierze karty do powtórki ze wszystkich list, nie tylko z tej.</translation>
    </message>
    <message>
        <source>Your progress in charts, each with its table.</source>
        <translation>Twoje postępy na wykresach, każdy z tabelą.</translation>
    </message>
    <message>
        <source>Pick your name first: the charts show one student&apos;s progress.</source>
        <translation>Najpierw wybierz swoje imię: wykresy pokazują postępy jednego ucznia.</translation>
    </message>
</context>
<context>
    <name>frmRenameList</name>
    <message>
        <source>Rename Quiz List</source>
        <translation>Zmień nazwę listy quizu</translation>
    </message>
    <message>
        <source>Type new List Name here.</source>
        <translation>Wpisz tutaj nową nazwę listy.</translation>
    </message>
</context>
<context>
    <name>frmResults</name>
    <message>
        <source>File was not saved.</source>
        <translation>Plik nie został zapisany.</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Zapisz wyniki</translation>
    </message>
    <message>
        <source>RTF (*.rtf)|*.rtf</source>
        <translation>RTF (*.rtf)|*.rtf</translation>
    </message>
    <message>
        <source>Cramdeck Quiz Results</source>
        <translation>Wyniki quizów Cramdeck</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>Print results</source>
        <translation>Drukuj wyniki</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save results</source>
        <translation>Zapisz wyniki</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Eksportuj</translation>
    </message>
    <message>
        <source>Export scores</source>
        <translation>Eksportuj wyniki</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Wykresy</translation>
    </message>
    <message>
        <source>Progress charts</source>
        <translation>Wykresy postępów</translation>
    </message>
    <message>
        <source>Quiz results</source>
        <translation>Wyniki quizów</translation>
    </message>
    <message>
        <source>Save the scores as CSV for a mark book.</source>
        <translation>Zapisz wyniki jako CSV do dziennika ocen.</translation>
    </message>
    <message>
        <source>Show the class&apos;s progress in charts, each with its table.</source>
        <translation>Pokaż postępy klasy na wykresach, każdy z tabelą.</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>%1 już istnieje.<byte value="xd"/>Czy chcesz go zastąpić?</translation>
    </message>
</context>
</TS>
