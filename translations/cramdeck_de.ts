<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommonDialog</name>
    <message>
        <source>
This folder does not exist.
Check the path and try again.</source>
        <translation>
Dieser Ordner existiert nicht.
Prüfen Sie den Pfad und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>
This file is read-only.
Choose another name.</source>
        <translation>
Diese Datei ist schreibgeschützt.
Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Co&amp;lor:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>Cramdeck</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message numerus="yes">
        <source>%n Card(s)</source>
        <translation>
            <numerusform>%n Karte</numerusform>
            <numerusform>%n Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>No Cards were added.</source>
        <translation>Es wurden keine Karten eingefügt.</translation>
    </message>
    <message>
        <source> went into </source>
        <translation> eingefügt in </translation>
    </message>
    <message>
        <source> Lists:</source>
        <translation> Listen:</translation>
    </message>
    <message>
        <source> each into </source>
        <translation> jeweils in </translation>
    </message>
    <message>
        <source> to </source>
        <translation> bis </translation>
    </message>
    <message>
        <source> into </source>
        <translation> in </translation>
    </message>
    <message>
        <source> did not fit: a Quiz holds 100 Lists.</source>
        <translation> nicht eingefügt: Ein Quiz fasst 100 Listen.</translation>
    </message>
    <message>
        <source>The heading row was left out.</source>
        <translation>Die Überschriftenzeile wurde ausgelassen.</translation>
    </message>
    <message>
        <source>Clear Tracking for This Student in Current List.</source>
        <translation>Gemerkte Fehler dieses Schülers in der aktuellen Liste löschen.</translation>
    </message>
    <message>
        <source>Clear Tracking for This Student in Current Quiz (All Lists).</source>
        <translation>Gemerkte Fehler dieses Schülers im aktuellen Quiz (alle Listen) löschen.</translation>
    </message>
    <message>
        <source>Clear Tracking for All Students in Current List.</source>
        <translation>Gemerkte Fehler aller Schüler in der aktuellen Liste löschen.</translation>
    </message>
    <message>
        <source>Clear Tracking for All Students in Current Quiz (All Lists).</source>
        <translation>Gemerkte Fehler aller Schüler im aktuellen Quiz (alle Listen) löschen.</translation>
    </message>
    <message>
        <source>You do not have</source>
        <translation>Sie haben keine</translation>
    </message>
    <message>
        <source>a Quiz file Open.</source>
        <translation>Quizdatei geöffnet.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear Mistake Tracking information?</source>
        <translation>Wollen Sie die gemerkten Fehler wirklich löschen?</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Cramdeck Quiz Editor: %1 %2 of %3</source>
        <translation>Cramdeck-Quizeditor: %1 %2 von %3</translation>
    </message>
    <message>
        <source>%1, info card</source>
        <translation>%1, Infokarte</translation>
    </message>
    <message>
        <source>%1, card %2 of %3</source>
        <translation>%1, Karte %2 von %3</translation>
    </message>
    <message>
        <source>Card %1 in list %2 is too long.</source>
        <translation>Karte %1 in Liste %2 ist zu lang.</translation>
    </message>
    <message>
        <source>Fatal .ini file error!</source>
        <translation>Schwerer Fehler in der .ini-Datei!</translation>
    </message>
    <message>
        <source>Error writing .ini file.</source>
        <translation>Fehler beim Schreiben der .ini-Datei.</translation>
    </message>
    <message>
        <source>Error writing file!</source>
        <translation>Fehler beim Schreiben der Datei!</translation>
    </message>
    <message>
        <source>There was an Error Reading this File!</source>
        <translation>Beim Lesen dieser Datei ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>This is not a Cramdeck 1.0 File!</source>
        <translation>Das ist keine Cramdeck-1.0-Datei!</translation>
    </message>
    <message>
        <source>The file was not found.</source>
        <translation>Die Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Its folder is read-only.</source>
        <translation>Der Ordner der Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Your work was saved as &quot;%1&quot;.</source>
        <translation>Ihre Arbeit wurde als „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>This is a folder, not a Quiz File.</source>
        <translation>Das ist ein Ordner, keine Quizdatei.</translation>
    </message>
    <message>
        <source>This quiz was changed on another computer.</source>
        <translation>Dieses Quiz wurde an einem anderen Computer geändert.</translation>
    </message>
    <message>
        <source>Your work was saved beside it as &quot;%1&quot;.</source>
        <translation>Ihre Arbeit wurde daneben als „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>The quiz file was removed.</source>
        <translation>Die Quizdatei wurde entfernt.</translation>
    </message>
    <message>
        <source>The quiz file is in use on another computer. Try again.</source>
        <translation>Die Quizdatei wird an einem anderen Computer benutzt. Versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Locked by %1 since %2.</source>
        <translation>Gesperrt von %1 seit %2.</translation>
    </message>
    <message>
        <source>Changes made on another computer were merged into this quiz.</source>
        <translation>Änderungen von einem anderen Computer wurden in dieses Quiz übernommen.</translation>
    </message>
    <message>
        <source>Error creating lock file!</source>
        <translation>Fehler beim Anlegen der Sperrdatei!</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n Questions)</source>
        <translation>
            <numerusform>%1 (%n Frage)</numerusform>
            <numerusform>%1 (%n Fragen)</numerusform>
        </translation>
    </message>
    <message>
        <source> of </source>
        <translation> von </translation>
    </message>
    <message>
        <source>There is no Quiz Open.</source>
        <translation>Es ist kein Quiz geöffnet.</translation>
    </message>
    <message>
        <source>No Questions</source>
        <translation>Keine Fragen</translation>
    </message>
    <message>
        <source>There is a Student</source>
        <translation>An dieser Stelle steht</translation>
    </message>
    <message>
        <source>in that spot!</source>
        <translation>schon ein Schüler!</translation>
    </message>
    <message>
        <source>You cannot name a Student &apos;Open:&apos;</source>
        <translation>Ein Schüler kann nicht &apos;Open:&apos; heißen.</translation>
    </message>
    <message>
        <source>There is already a Student with that name.</source>
        <translation>Es gibt schon einen Schüler mit diesem Namen.</translation>
    </message>
    <message>
        <source>A Student name cannot hold a double quote</source>
        <translation>Ein Schülername darf keine Anführungszeichen</translation>
    </message>
    <message>
        <source>or a character outside Western European text.</source>
        <translation>und keine Zeichen außerhalb westeuropäischer Schrift enthalten.</translation>
    </message>
    <message>
        <source>A Student name can be at most</source>
        <translation>Ein Schülername darf höchstens</translation>
    </message>
    <message>
        <source>65534 characters long.</source>
        <translation>65534 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Are you sure you wish to Remove this Student?</source>
        <translation>Wollen Sie diesen Schüler wirklich austragen?</translation>
    </message>
    <message>
        <source>For Mistake Tracking to work you must select a Student.</source>
        <translation>Damit Fehler gemerkt werden, müssen Sie einen Schüler wählen.</translation>
    </message>
    <message>
        <source>A List name cannot hold a character</source>
        <translation>Ein Listenname darf keine Zeichen</translation>
    </message>
    <message>
        <source>outside Western European text.</source>
        <translation>außerhalb westeuropäischer Schrift enthalten.</translation>
    </message>
    <message>
        <source>This File could not be read.</source>
        <translation>Diese Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This Spreadsheet could not be read.</source>
        <translation>Diese Tabelle konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This is not a Spreadsheet File.</source>
        <translation>Das ist keine Tabellendatei.</translation>
    </message>
    <message>
        <source>There are no Cards in this File.</source>
        <translation>In dieser Datei sind keine Karten.</translation>
    </message>
    <message>
        <source>Row %1 is too long for a Card.</source>
        <translation>Zeile %1 ist zu lang für eine Karte.</translation>
    </message>
    <message>
        <source>No more Lists for you!</source>
        <translation>Keine weiteren Listen möglich!</translation>
    </message>
    <message>
        <source>File was not saved.</source>
        <translation>Die Datei wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Answer Key</source>
        <translation>Lösungsblatt</translation>
    </message>
    <message>
        <source>The requested application is already open</source>
        <translation>Das Programm ist bereits geöffnet</translation>
    </message>
    <message>
        <source>Cannot load program again.</source>
        <translation>Es kann nicht noch einmal gestartet werden.</translation>
    </message>
    <message>
        <source>Question too long!</source>
        <translation>Frage zu lang!</translation>
    </message>
    <message>
        <source>Please shorten it.</source>
        <translation>Bitte kürzen Sie sie.</translation>
    </message>
    <message>
        <source>Answer too long!</source>
        <translation>Antwort zu lang!</translation>
    </message>
    <message>
        <source>You cannot delete</source>
        <translation>Diese Karte kann nicht</translation>
    </message>
    <message>
        <source>this one.</source>
        <translation>gelöscht werden.</translation>
    </message>
    <message>
        <source>Are you sure you want</source>
        <translation>Wollen Sie diese Karte</translation>
    </message>
    <message>
        <source>to delete this one?</source>
        <translation>wirklich löschen?</translation>
    </message>
    <message>
        <source>Cramdeck, the flash-card trainer.</source>
        <translation>Cramdeck, der Karteikarten-Trainer.</translation>
    </message>
    <message>
        <source>Keep the settings (cramdeck.ini) in DIR instead of the folder named by CRAMDECK_SETTINGS_DIR, %1 or the per-user configuration folder.</source>
        <translation>Die Einstellungen (cramdeck.ini) in DIR ablegen statt in dem Ordner aus CRAMDECK_SETTINGS_DIR, %1 oder dem Konfigurationsordner des Benutzers.</translation>
    </message>
    <message>
        <source>Quiz file (.cdk) to open at start.</source>
        <translation>Quizdatei (.cdk), die beim Start geöffnet wird.</translation>
    </message>
</context>
<context>
    <name>CramdeckDialog</name>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>CramdeckHelp</name>
    <message>
        <source>Cramdeck Help</source>
        <translation>Cramdeck-Hilfe</translation>
    </message>
    <message>
        <source>&lt;img src=&quot;qrc:/icons/cramdeck.svg&quot; width=&quot;32&quot; height=&quot;32&quot; align=&quot;middle&quot;&gt; Cramdeck Help</source>
        <translation>&lt;img src=&quot;qrc:/icons/cramdeck.svg&quot; width=&quot;32&quot; height=&quot;32&quot; align=&quot;middle&quot;&gt; Cramdeck-Hilfe</translation>
    </message>
    <message>
        <source>Cramdeck is a flash-card trainer. A teacher or parent writes quizzes; students drill themselves on them, one card at a time, until every card has been answered correctly.</source>
        <translation>Cramdeck ist ein Karteikarten-Trainer. Eine Lehrkraft oder ein Elternteil schreibt Quizze; Schüler üben damit selbstständig, eine Karte nach der anderen, bis jede Karte richtig beantwortet ist.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Contents:&lt;/b&gt; &lt;a href=&quot;#what&quot;&gt;What Cramdeck is&lt;/a&gt; &amp;middot; &lt;a href=&quot;#main&quot;&gt;The main window&lt;/a&gt; &amp;middot; &lt;a href=&quot;#prepare&quot;&gt;Preparing a quiz&lt;/a&gt; &amp;middot; &lt;a href=&quot;#editor&quot;&gt;The editor&lt;/a&gt; &amp;middot; &lt;a href=&quot;#options&quot;&gt;Options for the teacher&lt;/a&gt; &amp;middot; &lt;a href=&quot;#take&quot;&gt;Taking a quiz&lt;/a&gt; &amp;middot; &lt;a href=&quot;#keys&quot;&gt;Keys&lt;/a&gt; &amp;middot; &lt;a href=&quot;#files&quot;&gt;Files&lt;/a&gt;</source>
        <translation>&lt;b&gt;Inhalt:&lt;/b&gt; &lt;a href=&quot;#what&quot;&gt;Was Cramdeck ist&lt;/a&gt; &amp;middot; &lt;a href=&quot;#main&quot;&gt;Das Hauptfenster&lt;/a&gt; &amp;middot; &lt;a href=&quot;#prepare&quot;&gt;Ein Quiz vorbereiten&lt;/a&gt; &amp;middot; &lt;a href=&quot;#editor&quot;&gt;Der Editor&lt;/a&gt; &amp;middot; &lt;a href=&quot;#options&quot;&gt;Optionen für die Lehrkraft&lt;/a&gt; &amp;middot; &lt;a href=&quot;#take&quot;&gt;Ein Quiz machen&lt;/a&gt; &amp;middot; &lt;a href=&quot;#keys&quot;&gt;Tasten&lt;/a&gt; &amp;middot; &lt;a href=&quot;#files&quot;&gt;Dateien&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;what&quot;&gt;&lt;/a&gt;What Cramdeck is</source>
        <translation>&lt;a name=&quot;what&quot;&gt;&lt;/a&gt;Was Cramdeck ist</translation>
    </message>
    <message>
        <source>A &lt;b&gt;quiz file&lt;/b&gt; (its name ends in &lt;code&gt;.cdk&lt;/code&gt;) holds up to 100 named &lt;b&gt;lists&lt;/b&gt;, for example one list per chapter or per week. A list holds &lt;b&gt;cards&lt;/b&gt;. Every card has a &lt;b&gt;question&lt;/b&gt; side and an &lt;b&gt;answer&lt;/b&gt; side, each written with fonts, colours and bullets, and each on a background colour of its own. The first card of every list, card 0, is the &lt;b&gt;info card&lt;/b&gt;: it tells the student what the list is about and who wrote it. The questions are cards 1 to 99.</source>
        <translation>Eine &lt;b&gt;Quizdatei&lt;/b&gt; (ihr Name endet auf &lt;code&gt;.cdk&lt;/code&gt;) enthält bis zu 100 benannte &lt;b&gt;Listen&lt;/b&gt;, zum Beispiel eine Liste pro Kapitel oder pro Woche. Eine Liste enthält &lt;b&gt;Karten&lt;/b&gt;. Jede Karte hat eine &lt;b&gt;Frageseite&lt;/b&gt; und eine &lt;b&gt;Antwortseite&lt;/b&gt;, jede mit Schriften, Farben und Aufzählungszeichen gestaltet und jede auf einer eigenen Hintergrundfarbe. Die erste Karte jeder Liste, Karte 0, ist die &lt;b&gt;Infokarte&lt;/b&gt;: Sie sagt dem Schüler, worum es in der Liste geht und wer sie geschrieben hat. Die Fragen sind die Karten 1 bis 99.</translation>
    </message>
    <message>
        <source>A student chooses a list and runs a quiz on it. The question is shown; the student types an answer, or just thinks of one, reveals the answer and marks the card Correct or Incorrect. A card answered incorrectly comes back later in the same run, so a run ends only when every card has been answered correctly once. With mistake tracking on, Cramdeck remembers for each student which cards went wrong, so that a later run can go over those cards alone, and the teacher can see every student&apos;s score on every list.</source>
        <translation>Ein Schüler wählt eine Liste und macht damit ein Quiz. Die Frage wird gezeigt; der Schüler tippt eine Antwort ein oder denkt sie sich nur, lässt sich die Antwort zeigen und markiert die Karte als Richtig oder Falsch. Eine falsch beantwortete Karte kommt im selben Durchgang später wieder, daher endet ein Durchgang erst, wenn jede Karte einmal richtig beantwortet wurde. Wenn Fehler gemerkt werden, weiß Cramdeck für jeden Schüler, welche Karten falsch waren: So kann ein späterer Durchgang nur diese Karten üben, und die Lehrkraft sieht das Ergebnis jedes Schülers in jeder Liste.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;main&quot;&gt;&lt;/a&gt;The main window</source>
        <translation>&lt;a name=&quot;main&quot;&gt;&lt;/a&gt;Das Hauptfenster</translation>
    </message>
    <message>
        <source>The main window is a column of five buttons. While the mouse is over a button, the text beside it says what the button does, or why it does nothing yet.</source>
        <translation>Das Hauptfenster ist eine Spalte aus fünf Schaltflächen. Solange die Maus über einer Schaltfläche steht, sagt der Text daneben, was sie tut oder warum sie noch nichts tut.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Open&lt;/b&gt;</source>
        <translation>&lt;b&gt;Öffnen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>opens the &lt;b&gt;Quiz Loader&lt;/b&gt;, where you open or create a quiz file and choose a list. Do this first.</source>
        <translation>öffnet die &lt;b&gt;Quizauswahl&lt;/b&gt;, in der Sie eine Quizdatei öffnen oder anlegen und eine Liste wählen. Das tun Sie als Erstes.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Begin&lt;/b&gt;</source>
        <translation>&lt;b&gt;Start&lt;/b&gt;</translation>
    </message>
    <message>
        <source>opens the quiz window for the chosen list.</source>
        <translation>öffnet das Quizfenster für die gewählte Liste.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Edit&lt;/b&gt;</source>
        <translation>&lt;b&gt;Editor&lt;/b&gt;</translation>
    </message>
    <message>
        <source>opens the editor for the chosen list (not while the editor is locked in Options).</source>
        <translation>öffnet den Editor für die gewählte Liste (nicht, solange der Editor in den Optionen gesperrt ist).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options&lt;/b&gt;</source>
        <translation>&lt;b&gt;Optionen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>opens the Options window: quiz rules, students, the password and the results.</source>
        <translation>öffnet das Fenster Optionen: Quizregeln, Schüler, das Passwort und die Ergebnisse.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quit&lt;/b&gt;</source>
        <translation>&lt;b&gt;Beenden&lt;/b&gt;</translation>
    </message>
    <message>
        <source>saves the open quiz if it has changed, saves the options and ends Cramdeck.</source>
        <translation>speichert das offene Quiz, wenn es sich geändert hat, speichert die Optionen und beendet Cramdeck.</translation>
    </message>
    <message>
        <source>Enter presses Open and Escape presses Quit. Every button also has an access key: hold &lt;span class=&quot;key&quot;&gt;Alt&lt;/span&gt; and press the underlined letter.</source>
        <translation>Die Taste Eingabe drückt Öffnen, die Taste Esc drückt Beenden. Jede Schaltfläche hat außerdem eine Zugriffstaste: Halten Sie &lt;span class=&quot;key&quot;&gt;Alt&lt;/span&gt; gedrückt und drücken Sie den unterstrichenen Buchstaben.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;prepare&quot;&gt;&lt;/a&gt;Preparing a quiz (for the teacher)</source>
        <translation>&lt;a name=&quot;prepare&quot;&gt;&lt;/a&gt;Ein Quiz vorbereiten (für die Lehrkraft)</translation>
    </message>
    <message>
        <source>A new quiz file</source>
        <translation>Eine neue Quizdatei</translation>
    </message>
    <message>
        <source>In the main window press &lt;b&gt;Open&lt;/b&gt;. The &lt;b&gt;Cramdeck Quiz Loader&lt;/b&gt; opens. Its buttons are, from the top: &lt;b&gt;Open&lt;/b&gt; (a file), &lt;b&gt;New&lt;/b&gt; (a file), &lt;b&gt;Open&lt;/b&gt; (a list), &lt;b&gt;New&lt;/b&gt; (a list) and &lt;b&gt;Close&lt;/b&gt;.</source>
        <translation>Drücken Sie im Hauptfenster &lt;b&gt;Öffnen&lt;/b&gt;. Die &lt;b&gt;Cramdeck-Quizauswahl&lt;/b&gt; öffnet sich. Ihre Schaltflächen sind, von oben: &lt;b&gt;Öffnen&lt;/b&gt; (eine Datei), &lt;b&gt;Neu&lt;/b&gt; (eine Datei), &lt;b&gt;Öffnen&lt;/b&gt; (eine Liste), &lt;b&gt;Neu&lt;/b&gt; (eine Liste) und &lt;b&gt;Schließen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Press the first &lt;b&gt;New&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+N&lt;/span&gt;). In the window &lt;b&gt;Create New Cramdeck Quiz&lt;/b&gt; choose a folder and type a name; &lt;code&gt;.cdk&lt;/code&gt; is added for you.</source>
        <translation>Drücken Sie das erste &lt;b&gt;Neu&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+N&lt;/span&gt;). Wählen Sie im Fenster &lt;b&gt;Neues Cramdeck-Quiz anlegen&lt;/b&gt; einen Ordner und geben Sie einen Namen ein; &lt;code&gt;.cdk&lt;/code&gt; wird für Sie angehängt.</translation>
    </message>
    <message>
        <source>The window &lt;b&gt;New Quiz List&lt;/b&gt; asks for the name of the first list. Type it and press &lt;b&gt;Okay&lt;/b&gt;. Two lists of one quiz cannot have the same name.</source>
        <translation>Das Fenster &lt;b&gt;Neue Quizliste&lt;/b&gt; fragt nach dem Namen der ersten Liste. Geben Sie ihn ein und drücken Sie &lt;b&gt;OK&lt;/b&gt;. Zwei Listen eines Quiz können nicht denselben Namen haben.</translation>
    </message>
    <message>
        <source>The new list appears in the loader followed by &lt;i&gt;(new)&lt;/i&gt; and is highlighted. Press the list &lt;b&gt;Open&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+P&lt;/span&gt;), double-click the list, or press &lt;b&gt;Close&lt;/b&gt;: the highlighted list becomes the current list.</source>
        <translation>Die neue Liste erscheint in der Quizauswahl mit dem Zusatz &lt;i&gt;(neu)&lt;/i&gt; und ist markiert. Drücken Sie das zweite &lt;b&gt;Öffnen&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+E&lt;/span&gt;), doppelklicken Sie auf die Liste oder drücken Sie &lt;b&gt;Schließen&lt;/b&gt;: Die markierte Liste wird die aktuelle Liste.</translation>
    </message>
    <message>
        <source>Back in the main window press &lt;b&gt;Edit&lt;/b&gt; and write the cards (see &lt;a href=&quot;#editor&quot;&gt;The editor&lt;/a&gt;).</source>
        <translation>Drücken Sie zurück im Hauptfenster &lt;b&gt;Editor&lt;/b&gt; und schreiben Sie die Karten (siehe &lt;a href=&quot;#editor&quot;&gt;Der Editor&lt;/a&gt;).</translation>
    </message>
    <message>
        <source>The new file is written to disk the first time the quiz is saved: when you leave the editor, press &lt;span class=&quot;key&quot;&gt;Ctrl+S&lt;/span&gt; in it, or quit Cramdeck.</source>
        <translation>Die neue Datei wird beim ersten Speichern des Quiz auf die Festplatte geschrieben: wenn Sie den Editor verlassen, darin &lt;span class=&quot;key&quot;&gt;Strg+S&lt;/span&gt; drücken oder Cramdeck beenden.</translation>
    </message>
    <message>
        <source>More lists</source>
        <translation>Weitere Listen</translation>
    </message>
    <message>
        <source>Open the quiz in the Quiz Loader and press the second &lt;b&gt;New&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+E&lt;/span&gt;) to add a list to it. Each list in the loader shows its name and its number of questions, for example &lt;i&gt;Capitals (12 Questions)&lt;/i&gt;.</source>
        <translation>Öffnen Sie das Quiz in der Quizauswahl und drücken Sie das zweite &lt;b&gt;Neu&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+U&lt;/span&gt;), um eine Liste hinzuzufügen. Jede Liste in der Quizauswahl zeigt ihren Namen und die Zahl ihrer Fragen, zum Beispiel &lt;i&gt;Hauptstädte (12 Fragen)&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>An existing quiz file</source>
        <translation>Eine vorhandene Quizdatei</translation>
    </message>
    <message>
        <source>In the Quiz Loader press the first &lt;b&gt;Open&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+O&lt;/span&gt; or Enter) and choose the file in &lt;b&gt;Get Cramdeck Quiz&lt;/b&gt;. Its lists appear at the right; highlight one and press the list &lt;b&gt;Open&lt;/b&gt;, double-click it, or press &lt;b&gt;Close&lt;/b&gt;.</source>
        <translation>Drücken Sie in der Quizauswahl das erste &lt;b&gt;Öffnen&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+F&lt;/span&gt; oder Eingabe) und wählen Sie die Datei in &lt;b&gt;Cramdeck-Quiz öffnen&lt;/b&gt;. Ihre Listen erscheinen rechts; markieren Sie eine und drücken Sie das zweite &lt;b&gt;Öffnen&lt;/b&gt;, doppelklicken Sie darauf oder drücken Sie &lt;b&gt;Schließen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;editor&quot;&gt;&lt;/a&gt;The editor</source>
        <translation>&lt;a name=&quot;editor&quot;&gt;&lt;/a&gt;Der Editor</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Cramdeck Quiz Editor&lt;/b&gt; shows one card at a time: the question side in the upper (or left) box and the answer side in the lower (or right) box. Its caption tells you where you are, for example &lt;i&gt;Cramdeck Quiz Editor: Capitals 3 of 12&lt;/i&gt;: card 3 of a list whose last card is 12.</source>
        <translation>Der &lt;b&gt;Cramdeck-Quizeditor&lt;/b&gt; zeigt jeweils eine Karte: die Frageseite im oberen (oder linken) Feld und die Antwortseite im unteren (oder rechten) Feld. Sein Fenstertitel sagt Ihnen, wo Sie sind, zum Beispiel &lt;i&gt;Cramdeck-Quizeditor: Hauptstädte 3 von 12&lt;/i&gt;: Karte 3 einer Liste, deren letzte Karte die 12 ist.</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Next&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nächste&lt;/b&gt;</translation>
    </message>
    <message>
        <source>goes to the next card. On the last card it adds a new, empty card at the end of the list.</source>
        <translation>geht zur nächsten Karte. Auf der letzten Karte fügt sie eine neue, leere Karte am Ende der Liste an.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Previous&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vorige&lt;/b&gt;</translation>
    </message>
    <message>
        <source>goes to the card before; from the info card it goes to the last card.</source>
        <translation>geht zur Karte davor; von der Infokarte geht sie zur letzten Karte.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rename&lt;/b&gt;</source>
        <translation>&lt;b&gt;Umbenennen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>gives the list another name.</source>
        <translation>gibt der Liste einen anderen Namen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Next List&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nächste Liste&lt;/b&gt;</translation>
    </message>
    <message>
        <source>goes to the info card of the next list of the quiz.</source>
        <translation>geht zur Infokarte der nächsten Liste des Quiz.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Delete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Löschen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>deletes the card shown, after asking. The info card and card 1 cannot be deleted.</source>
        <translation>löscht die gezeigte Karte nach einer Rückfrage. Die Infokarte und Karte 1 können nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;WordPad&lt;/b&gt;</source>
        <translation>&lt;b&gt;WordPad&lt;/b&gt;</translation>
    </message>
    <message>
        <source>starts a word processor, for example to draft long texts; copy and paste between the two.</source>
        <translation>startet eine Textverarbeitung, zum Beispiel für den Entwurf langer Texte; kopieren Sie Text zwischen beiden hin und her.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Done&lt;/b&gt;</source>
        <translation>&lt;b&gt;Fertig&lt;/b&gt;</translation>
    </message>
    <message>
        <source>keeps the card shown, saves the quiz file and closes the editor (also Escape).</source>
        <translation>behält die gezeigte Karte, speichert die Quizdatei und schließt den Editor (auch Esc).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+S&lt;/b&gt; saves the quiz file and keeps the editor open. A list holds up to 99 questions.</source>
        <translation>&lt;b&gt;Strg+S&lt;/b&gt; speichert die Quizdatei und lässt den Editor offen. Eine Liste enthält bis zu 99 Fragen.</translation>
    </message>
    <message>
        <source>The info card</source>
        <translation>Die Infokarte</translation>
    </message>
    <message>
        <source>Card 0 of every list is the info card. Write on it what the list is about, how to answer (for example &amp;ldquo;type the capital with a capital letter&amp;rdquo;) and who wrote it. The student sees it when the quiz window opens and again at the end of every run.</source>
        <translation>Karte 0 jeder Liste ist die Infokarte. Schreiben Sie darauf, worum es in der Liste geht, wie zu antworten ist (zum Beispiel &amp;ldquo;die Hauptstadt mit großem Anfangsbuchstaben tippen&amp;rdquo;) und wer sie geschrieben hat. Der Schüler sieht sie, wenn sich das Quizfenster öffnet, und wieder am Ende jedes Durchgangs.</translation>
    </message>
    <message>
        <source>Writing answers that Cramdeck can grade</source>
        <translation>Antworten schreiben, die Cramdeck bewerten kann</translation>
    </message>
    <message>
        <source>When a student types an answer, Cramdeck compares it with the &lt;b&gt;first line&lt;/b&gt; of the answer side, exactly: capital letters count, and a blank at the end counts. Put the expected answer alone on the first line and any explanation on the lines below it.</source>
        <translation>Wenn ein Schüler eine Antwort eintippt, vergleicht Cramdeck sie genau mit der &lt;b&gt;ersten Zeile&lt;/b&gt; der Antwortseite: Großbuchstaben zählen, und ein Leerzeichen am Ende zählt auch. Schreiben Sie die erwartete Antwort allein in die erste Zeile und jede Erklärung in die Zeilen darunter.</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formatierung</translation>
    </message>
    <message>
        <source>The toolbar at the top formats the box you are writing in:</source>
        <translation>Die Symbolleiste oben formatiert das Feld, in dem Sie schreiben:</translation>
    </message>
    <message>
        <source>the four lists: &lt;b&gt;font name&lt;/b&gt;, &lt;b&gt;font size&lt;/b&gt;, &lt;b&gt;text colour&lt;/b&gt;, and the &lt;b&gt;background colour&lt;/b&gt; of this side of this card (each side of each card keeps its own background; new cards are white);</source>
        <translation>die vier Listen: &lt;b&gt;Schriftart&lt;/b&gt;, &lt;b&gt;Schriftgröße&lt;/b&gt;, &lt;b&gt;Textfarbe&lt;/b&gt; und die &lt;b&gt;Hintergrundfarbe&lt;/b&gt; dieser Seite dieser Karte (jede Seite jeder Karte behält ihren eigenen Hintergrund; neue Karten sind weiß);</translation>
    </message>
    <message>
        <source>&lt;b&gt;B&lt;/b&gt;, &lt;i&gt;I&lt;/i&gt;, &lt;u&gt;U&lt;/u&gt; and &lt;s&gt;S&lt;/s&gt;: bold, italic, underline and strikethrough; each switches the selected text on or off;</source>
        <translation>&lt;b&gt;B&lt;/b&gt;, &lt;i&gt;I&lt;/i&gt;, &lt;u&gt;U&lt;/u&gt; und &lt;s&gt;S&lt;/s&gt;: fett, kursiv, unterstrichen und durchgestrichen; jede schaltet es für den markierten Text ein oder aus;</translation>
    </message>
    <message>
        <source>&lt;b&gt;N&lt;/b&gt; (Normal) takes bold, italic, underline and strikethrough away and leaves the rest;</source>
        <translation>&lt;b&gt;N&lt;/b&gt; (Normal) nimmt fett, kursiv, unterstrichen und durchgestrichen weg und lässt den Rest;</translation>
    </message>
    <message>
        <source>left, centre and right alignment, and bullets;</source>
        <translation>links, zentriert und rechts ausrichten sowie Aufzählungszeichen;</translation>
    </message>
    <message>
        <source>the &lt;b&gt;Font&lt;/b&gt; button opens a font window for the selected text (select some text first).</source>
        <translation>die Schaltfläche &lt;b&gt;Schrift&lt;/b&gt; öffnet ein Schriftfenster für den markierten Text (markieren Sie zuerst Text).</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;options&quot;&gt;&lt;/a&gt;Options for the teacher</source>
        <translation>&lt;a name=&quot;options&quot;&gt;&lt;/a&gt;Optionen für die Lehrkraft</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Options&lt;/b&gt; in the main window. Every box takes effect at once; &lt;b&gt;Done&lt;/b&gt; closes the window. The options are written to disk when Cramdeck quits. While the mouse is over a control, the line at the top explains it.</source>
        <translation>Drücken Sie im Hauptfenster &lt;b&gt;Optionen&lt;/b&gt;. Jede Einstellung wirkt sofort; &lt;b&gt;Fertig&lt;/b&gt; schließt das Fenster. Die Optionen werden auf die Festplatte geschrieben, wenn Cramdeck beendet wird. Solange die Maus über einem Element steht, erklärt die Zeile oben das Element.</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Cramdeck knows up to 50 students. Free places in the &lt;b&gt;Student Name&lt;/b&gt; list show &lt;i&gt;Open:&lt;/i&gt;.</source>
        <translation>Cramdeck kennt bis zu 50 Schüler. Freie Plätze in der Liste &lt;b&gt;Schülername&lt;/b&gt; zeigen &lt;i&gt;Open:&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>To add a student, pick an &lt;i&gt;Open:&lt;/i&gt; place in the Student Name list, press &lt;b&gt;Add New Student&lt;/b&gt;, type the name and press &lt;b&gt;Okay&lt;/b&gt;.</source>
        <translation>Um einen Schüler hinzuzufügen, wählen Sie einen Platz &lt;i&gt;Open:&lt;/i&gt; in der Liste Schülername, drücken &lt;b&gt;Schüler eintragen&lt;/b&gt;, geben den Namen ein und drücken &lt;b&gt;OK&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>To remove a student, pick the name and press &lt;b&gt;Remove Student&lt;/b&gt;, then &lt;b&gt;Yes&lt;/b&gt;.</source>
        <translation>Um einen Schüler zu entfernen, wählen Sie den Namen und drücken &lt;b&gt;Schüler austragen&lt;/b&gt;, dann &lt;b&gt;Ja&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The student picked in the Student Name list when you press &lt;b&gt;Done&lt;/b&gt; is the current student: the one whose mistakes are recorded.</source>
        <translation>Der Schüler, der in der Liste Schülername gewählt ist, wenn Sie &lt;b&gt;Fertig&lt;/b&gt; drücken, ist der aktuelle Schüler: der, dessen Fehler aufgezeichnet werden.</translation>
    </message>
    <message>
        <source>Mistake tracking</source>
        <translation>Fehler merken</translation>
    </message>
    <message>
        <source>With &lt;b&gt;Track Mistakes in Quizzes&lt;/b&gt; on, every card answered Incorrect is marked for the current student. The student can later run a quiz on the marked cards alone (the &lt;b&gt;Mistake&lt;/b&gt; button). To start afresh, choose in the list at the bottom whose marks to clear (this student or all students, in the current list or in the whole quiz) and press &lt;b&gt;Clear&lt;/b&gt;. While tracking is on, Done asks for a student to be picked.</source>
        <translation>Mit &lt;b&gt;Fehler merken&lt;/b&gt; wird jede als Falsch beantwortete Karte für den aktuellen Schüler markiert. Der Schüler kann später ein Quiz nur mit den markierten Karten machen (die Schaltfläche &lt;b&gt;Fehler&lt;/b&gt;). Um neu anzufangen, wählen Sie in der Liste unten, wessen Markierungen gelöscht werden (dieser Schüler oder alle Schüler, in der aktuellen Liste oder im ganzen Quiz), und drücken &lt;b&gt;Los&lt;/b&gt;. Solange Fehler gemerkt werden, verlangt Fertig, dass ein Schüler gewählt ist.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>&lt;b&gt;View Quiz Results&lt;/b&gt; shows, for every list of the open quiz, every student&apos;s score: the number of questions without a mistake mark, and the percentage. The report can be printed (&lt;b&gt;Print&lt;/b&gt;) or saved as a document (&lt;b&gt;Save&lt;/b&gt;) that word processors open.</source>
        <translation>&lt;b&gt;Ergebnisse anzeigen&lt;/b&gt; zeigt für jede Liste des offenen Quiz das Ergebnis jedes Schülers: die Zahl der Fragen ohne Fehlermarkierung und den Prozentsatz. Der Bericht kann gedruckt (&lt;b&gt;Drucken&lt;/b&gt;) oder als Dokument gespeichert werden (&lt;b&gt;Speichern&lt;/b&gt;), das Textverarbeitungen öffnen.</translation>
    </message>
    <message>
        <source>Quiz rules and style</source>
        <translation>Quizregeln und Ansicht</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quiz Style&lt;/b&gt;: &lt;b&gt;Over/Under&lt;/b&gt; puts the answer box under the question box; &lt;b&gt;Side by Side&lt;/b&gt; puts it at the right.</source>
        <translation>&lt;b&gt;Quizansicht&lt;/b&gt;: &lt;b&gt;Untereinander&lt;/b&gt; setzt das Antwortfeld unter das Fragefeld; &lt;b&gt;Nebeneinander&lt;/b&gt; setzt es rechts daneben.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Reverse Question &amp;amp; Answer&lt;/b&gt; shows the answer side first, and the student answers with the question.</source>
        <translation>&lt;b&gt;Frage &amp;amp; Antwort vertauschen&lt;/b&gt; zeigt zuerst die Antwortseite, und der Schüler antwortet mit der Frage.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mix Order of Questions&lt;/b&gt; asks the cards in a new order at every run.</source>
        <translation>&lt;b&gt;Fragen mischen&lt;/b&gt; stellt die Karten bei jedem Durchgang in einer neuen Reihenfolge.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Stop Done and Next Until Quiz Is Complete&lt;/b&gt; keeps the student in a run until every card is answered.</source>
        <translation>&lt;b&gt;Fertig und Nächste bis Quizende sperren&lt;/b&gt; hält den Schüler in einem Durchgang, bis jede Karte beantwortet ist.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Force Use of Answer Box and Auto Advance&lt;/b&gt;: the student must type every answer, and Cramdeck grades it.</source>
        <translation>&lt;b&gt;Antwortfeld erzwingen und automatisch weiter&lt;/b&gt;: Der Schüler muss jede Antwort eintippen, und Cramdeck bewertet sie.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lock Editor&lt;/b&gt; keeps students from editing: Edit, and New in the Quiz Loader, do nothing.</source>
        <translation>&lt;b&gt;Editor sperren&lt;/b&gt; hält Schüler vom Bearbeiten ab: Editor und Neu in der Quizauswahl tun nichts.</translation>
    </message>
    <message>
        <source>The password</source>
        <translation>Das Passwort</translation>
    </message>
    <message>
        <source>Type a password (up to 15 characters) into the &lt;b&gt;Password&lt;/b&gt; box. From the next time Options opens, the editor lock, the results, the student list buttons, the two strict quiz rules and all but the first clear choice stay greyed out until the password is typed into the same box. Students can still choose their name, the quiz style, the order and the direction. &lt;b&gt;Delete Password&lt;/b&gt; removes the password after asking for it once more. Cramdeck stores only a scrambled form of the password, never the password itself.</source>
        <translation>Geben Sie ein Passwort (bis zu 15 Zeichen) in das Feld &lt;b&gt;Passwort&lt;/b&gt; ein. Ab dem nächsten Öffnen der Optionen bleiben die Editorsperre, die Ergebnisse, die Schaltflächen der Schülerliste, die zwei strengen Quizregeln und alle Löschmöglichkeiten außer der ersten ausgegraut, bis das Passwort in dasselbe Feld eingegeben wird. Schüler können weiterhin ihren Namen, die Quizansicht, die Reihenfolge und die Richtung wählen. &lt;b&gt;Passwort löschen&lt;/b&gt; entfernt das Passwort, nachdem es noch einmal abgefragt wurde. Cramdeck speichert nur eine unkenntlich gemachte Form des Passworts, nie das Passwort selbst.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;take&quot;&gt;&lt;/a&gt;Taking a quiz (for the student)</source>
        <translation>&lt;a name=&quot;take&quot;&gt;&lt;/a&gt;Ein Quiz machen (für den Schüler)</translation>
    </message>
    <message>
        <source>If your teacher tracks mistakes: press &lt;b&gt;Options&lt;/b&gt;, pick your name in the &lt;b&gt;Student Name&lt;/b&gt; list and press &lt;b&gt;Done&lt;/b&gt;.</source>
        <translation>Wenn Ihre Lehrkraft Fehler merken lässt: Drücken Sie &lt;b&gt;Optionen&lt;/b&gt;, wählen Sie Ihren Namen in der Liste &lt;b&gt;Schülername&lt;/b&gt; und drücken Sie &lt;b&gt;Fertig&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Open&lt;/b&gt;, open the quiz file, highlight your list and press the list &lt;b&gt;Open&lt;/b&gt;.</source>
        <translation>Drücken Sie &lt;b&gt;Öffnen&lt;/b&gt;, öffnen Sie die Quizdatei, markieren Sie Ihre Liste und drücken Sie das zweite &lt;b&gt;Öffnen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Begin&lt;/b&gt;. The quiz window opens with the info card of the list; its caption shows the list&apos;s name and number of questions.</source>
        <translation>Drücken Sie &lt;b&gt;Start&lt;/b&gt;. Das Quizfenster öffnet sich mit der Infokarte der Liste; sein Titel zeigt den Namen der Liste und die Zahl der Fragen.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Begin&lt;/b&gt; in the quiz window. Its lamp lights up while a run is going, and the first question appears.</source>
        <translation>Drücken Sie im Quizfenster &lt;b&gt;Start&lt;/b&gt;. Seine Lampe leuchtet, solange ein Durchgang läuft, und die erste Frage erscheint.</translation>
    </message>
    <message>
        <source>Type your answer in the box above the empty answer box, or just think of it, and press &lt;b&gt;Reveal&lt;/b&gt; (or Enter). The answer appears. A typed answer is marked &lt;b&gt;CORRECT&lt;/b&gt; in blue or &lt;b&gt;INCORRECT&lt;/b&gt; in red.</source>
        <translation>Tippen Sie Ihre Antwort in das Feld über dem leeren Antwortfeld oder denken Sie sie sich nur, und drücken Sie &lt;b&gt;Zeigen&lt;/b&gt; (oder Eingabe). Die Antwort erscheint. Eine getippte Antwort wird blau als &lt;b&gt;RICHTIG&lt;/b&gt; oder rot als &lt;b&gt;FALSCH&lt;/b&gt; markiert.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Correct&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+O&lt;/span&gt;) if you knew it, or &lt;b&gt;Incorrect&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+I&lt;/span&gt;) if you did not. The focus is already on the button that the typed answer earned, so Enter usually does it. The next question appears.</source>
        <translation>Drücken Sie &lt;b&gt;Richtig&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+R&lt;/span&gt;), wenn Sie es wussten, oder &lt;b&gt;Falsch&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+F&lt;/span&gt;), wenn nicht. Der Fokus steht schon auf der Schaltfläche, die die getippte Antwort verdient hat, daher genügt meist Eingabe. Die nächste Frage erscheint.</translation>
    </message>
    <message>
        <source>Cards you got wrong come back until you get them right. When every card is done, Cramdeck says &lt;i&gt;Congratulations! You did it!&lt;/i&gt; and shows the info card again.</source>
        <translation>Karten, die Sie falsch hatten, kommen wieder, bis Sie sie richtig haben. Wenn jede Karte geschafft ist, sagt Cramdeck &lt;i&gt;Herzlichen Glückwunsch! Geschafft!&lt;/i&gt; und zeigt wieder die Infokarte.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Done&lt;/b&gt; (or Escape) to close the quiz window. Your mistake marks are saved.</source>
        <translation>Drücken Sie &lt;b&gt;Fertig&lt;/b&gt; (oder Esc), um das Quizfenster zu schließen. Ihre Fehlermarkierungen werden gespeichert.</translation>
    </message>
    <message>
        <source>The other buttons</source>
        <translation>Die anderen Schaltflächen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mistake&lt;/b&gt;</source>
        <translation>&lt;b&gt;Fehler&lt;/b&gt;</translation>
    </message>
    <message>
        <source>runs a quiz on the cards marked as your mistakes only. Getting them right does not remove the marks; they are cleared in Options.</source>
        <translation>macht ein Quiz nur mit den Karten, die als Ihre Fehler markiert sind. Wenn Sie sie richtig beantworten, verschwinden die Markierungen nicht; sie werden in den Optionen gelöscht.</translation>
    </message>
    <message>
        <source>goes to the next list of the quiz.</source>
        <translation>geht zur nächsten Liste des Quiz.</translation>
    </message>
    <message>
        <source>stops the run at once and shows the info card; it works even when the teacher&apos;s rules keep you in the run.</source>
        <translation>bricht den Durchgang sofort ab und zeigt die Infokarte; das geht auch, wenn die Regeln der Lehrkraft Sie im Durchgang halten.</translation>
    </message>
    <message>
        <source>When the answer box must be used, the verdict ends with &lt;i&gt;- Press ENTER&lt;/i&gt;: press Enter to go on. When the quiz must be finished first, Begin, Mistake, Next and Done say &lt;i&gt;You must finish the Quiz first.&lt;/i&gt; until every card is done.</source>
        <translation>Wenn das Antwortfeld benutzt werden muss, endet die Bewertung mit &lt;i&gt;- EINGABE drücken&lt;/i&gt;: Drücken Sie Eingabe, um weiterzumachen. Muss das Quiz erst beendet werden, sagen Start, Fehler, Nächste und Fertig, bis jede Karte geschafft ist: &lt;i&gt;Sie müssen zuerst das Quiz beenden.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;keys&quot;&gt;&lt;/a&gt;Keys</source>
        <translation>&lt;a name=&quot;keys&quot;&gt;&lt;/a&gt;Tasten</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>Wirkung</translation>
    </message>
    <message>
        <source>every window</source>
        <translation>jedes Fenster</translation>
    </message>
    <message>
        <source>Alt + underlined letter</source>
        <translation>Alt + unterstrichener Buchstabe</translation>
    </message>
    <message>
        <source>presses that button</source>
        <translation>drückt diese Schaltfläche</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>presses the default button</source>
        <translation>drückt die Standardschaltfläche</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>presses the window&apos;s Close, Cancel, Quit or Done button, where it has one</source>
        <translation>drückt die Schaltfläche Schließen, Abbrechen, Beenden oder Fertig des Fensters, wenn es eine hat</translation>
    </message>
    <message>
        <source>quiz window</source>
        <translation>Quizfenster</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>stop the run</source>
        <translation>Durchgang abbrechen</translation>
    </message>
    <message>
        <source>editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Strg+S</translation>
    </message>
    <message>
        <source>save the quiz file</source>
        <translation>Quizdatei speichern</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>diese Hilfe</translation>
    </message>
    <message>
        <source>close the help</source>
        <translation>Hilfe schließen</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;files&quot;&gt;&lt;/a&gt;Files</source>
        <translation>&lt;a name=&quot;files&quot;&gt;&lt;/a&gt;Dateien</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quiz files&lt;/b&gt; (&lt;code&gt;.cdk&lt;/code&gt;) are kept wherever you save them. Cramdeck writes a quiz through a temporary file next to it, so a quiz is never left half written.</source>
        <translation>&lt;b&gt;Quizdateien&lt;/b&gt; (&lt;code&gt;.cdk&lt;/code&gt;) liegen dort, wo Sie sie speichern. Cramdeck schreibt ein Quiz über eine temporäre Datei daneben, damit ein Quiz nie halb geschrieben zurückbleibt.</translation>
    </message>
    <message>
        <source>A &lt;b&gt;sample quiz&lt;/b&gt;, &lt;code&gt;sample.cdk&lt;/code&gt;, comes with Cramdeck (on Debian and Ubuntu in &lt;code&gt;/usr/share/cramdeck/examples&lt;/code&gt;): open it in the Quiz Loader to try a run. Cramdeck saves mistake marks and edits into the quiz file itself, so copy the sample into your own folder with the file manager before you edit it or track mistakes on it.</source>
        <translation>Ein &lt;b&gt;Beispielquiz&lt;/b&gt;, &lt;code&gt;sample.cdk&lt;/code&gt;, gehört zu Cramdeck (unter Debian und Ubuntu in &lt;code&gt;/usr/share/cramdeck/examples&lt;/code&gt;): Öffnen Sie es in der Quizauswahl, um einen Durchgang auszuprobieren. Cramdeck speichert Fehlermarkierungen und Änderungen in der Quizdatei selbst; kopieren Sie das Beispiel deshalb mit dem Dateimanager in Ihren eigenen Ordner, bevor Sie es bearbeiten oder darin Fehler merken lassen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;cramdeck.ini&lt;/b&gt; holds the options and the student list. It is kept in the folder where Cramdeck was first started.</source>
        <translation>&lt;b&gt;cramdeck.ini&lt;/b&gt; enthält die Optionen und die Schülerliste. Sie liegt in dem Ordner, in dem Cramdeck zuerst gestartet wurde.</translation>
    </message>
    <message>
        <source>&lt;b&gt;cramdeck.hlp&lt;/b&gt;: this help is built into Cramdeck. A school can replace it with its own: put an HTML file named &lt;code&gt;cramdeck.hlp&lt;/code&gt; in the folder where Cramdeck keeps &lt;code&gt;cramdeck.ini&lt;/code&gt;, and Help shows that file instead.</source>
        <translation>&lt;b&gt;cramdeck.hlp&lt;/b&gt;: Diese Hilfe ist in Cramdeck eingebaut. Eine Schule kann sie durch ihre eigene ersetzen: Legen Sie eine HTML-Datei namens &lt;code&gt;cramdeck.hlp&lt;/code&gt; in den Ordner, in dem Cramdeck &lt;code&gt;cramdeck.ini&lt;/code&gt; aufbewahrt, und Hilfe zeigt dann diese Datei.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;more&quot;&gt;&lt;/a&gt;Reviews, charts and reading aloud</source>
        <translation>&lt;a name=&quot;more&quot;&gt;&lt;/a&gt;Wiederholungen, Grafiken und Vorlesen</translation>
    </message>
    <message>
        <source>Due cards</source>
        <translation>Fällige Karten</translation>
    </message>
    <message>
        <source>With a student picked, Cramdeck remembers every graded answer and works out, card by card, when the student should see it again: soon for a card that was hard, weeks later for one that is known well. &lt;b&gt;Due&lt;/b&gt; in the quiz window runs the cards whose day has come, with a few cards never seen before (&lt;b&gt;New Cards a Day per List&lt;/b&gt; in Options). The line under the cards says how many are due; tick &lt;b&gt;Due in the Whole Quiz&lt;/b&gt; to take them from every list. In Options the teacher sets how sure a student should be of a card when it comes back (&lt;b&gt;Retention Target&lt;/b&gt;).</source>
        <translation>Wenn ein Schüler gewählt ist, merkt sich Cramdeck jede bewertete Antwort und berechnet Karte für Karte, wann der Schüler sie wiedersehen sollte: bald bei einer Karte, die schwer war, erst Wochen später bei einer, die er gut kann. &lt;b&gt;Fällig&lt;/b&gt; im Quizfenster fragt die Karten ab, deren Tag gekommen ist, dazu einige noch nie gesehene Karten (&lt;b&gt;Neue Karten je Tag und Liste&lt;/b&gt; in den Optionen). Die Zeile unter den Karten sagt, wie viele fällig sind; kreuzen Sie &lt;b&gt;Fällig im ganzen Quiz&lt;/b&gt; an, um sie aus allen Listen zu nehmen. In den Optionen legt die Lehrkraft fest, wie sicher ein Schüler eine Karte können soll, wenn sie wiederkommt (&lt;b&gt;Behaltensziel&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Grafiken</translation>
    </message>
    <message>
        <source>&lt;b&gt;Charts&lt;/b&gt; in the quiz window shows the student&apos;s own progress; &lt;b&gt;Charts&lt;/b&gt; in the results shows the whole class: the class average by week, how well each list is known, today&apos;s marks, reviews per day and the hardest cards. Every chart has its table beside it, and can be printed, saved as a picture or exported as CSV.</source>
        <translation>&lt;b&gt;Grafik&lt;/b&gt; im Quizfenster zeigt den eigenen Fortschritt des Schülers; &lt;b&gt;Grafik&lt;/b&gt; in den Quizergebnissen zeigt die ganze Klasse: den Klassendurchschnitt nach Wochen, wie gut jede Liste gekonnt wird, die heutigen Ergebnisse, die Wiederholungen pro Tag und die schwierigsten Karten. Jede Grafik hat ihre Tabelle daneben und kann gedruckt, als Bild gespeichert oder als CSV exportiert werden.</translation>
    </message>
    <message>
        <source>Reading aloud</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speak&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;F5&lt;/span&gt;) reads the shown side of the card aloud; with &lt;b&gt;Read aloud&lt;/b&gt; ticked, every question and answer is read as it appears. The teacher chooses the language each list is read in, in the editor (&lt;b&gt;Read-aloud language&lt;/b&gt;).</source>
        <translation>&lt;b&gt;Hören&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;F5&lt;/span&gt;) liest die gezeigte Seite der Karte vor; ist &lt;b&gt;Vorlesen&lt;/b&gt; angekreuzt, wird jede Frage und jede Antwort vorgelesen, sobald sie erscheint. Die Lehrkraft wählt im Editor, in welcher Sprache jede Liste vorgelesen wird (&lt;b&gt;Vorlesesprache&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>Tabellen</translation>
    </message>
    <message>
        <source>Right-click the lists in the Quiz Loader to import cards from a spreadsheet (CSV, ODS or XLSX: the question in the first column, the answer in the second), to export a list as CSV, or to print a worksheet. &lt;b&gt;Export&lt;/b&gt; in the results saves the scores as CSV.</source>
        <translation>Klicken Sie in der Quizauswahl mit der rechten Maustaste auf die Listen, um Karten aus einer Tabelle zu importieren (CSV, ODS oder XLSX: die Frage in der ersten Spalte, die Antwort in der zweiten), eine Liste als CSV zu exportieren oder ein Arbeitsblatt zu drucken. &lt;b&gt;Export&lt;/b&gt; in den Quizergebnissen speichert die Ergebnisse als CSV.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Cramdeck speaks the language of the desktop when it knows it (English, German, French, Spanish, Polish and Ukrainian). To choose another, pick it under &lt;b&gt;Language&lt;/b&gt; at the bottom of Options; it is used from the next start.</source>
        <translation>Cramdeck spricht die Sprache des Desktops, wenn es sie kennt (Englisch, Deutsch, Französisch, Spanisch, Polnisch und Ukrainisch). Um eine andere zu wählen, stellen Sie sie unten in den Optionen unter &lt;b&gt;Sprache&lt;/b&gt; ein; sie gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>read the shown side aloud</source>
        <translation>gezeigte Seite vorlesen</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Cramdeck Help</source>
        <translation>Cramdeck-Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Shows the Cramdeck help.</source>
        <translation>Zeigt die Cramdeck-Hilfe.</translation>
    </message>
    <message>
        <source>Help file to show (default: the built-in help).</source>
        <translation>Anzuzeigende Hilfedatei (Vorgabe: die eingebaute Hilfe).</translation>
    </message>
</context>
<context>
    <name>ListNameDialog</name>
    <message>
        <source>List name</source>
        <translation>Listenname</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>I like it like that!</source>
        <translation>So gefällt&apos;s mir!</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Forget it.</source>
        <translation>Lieber doch nicht.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Not yet reviewed</source>
        <translation>Noch nicht wiederholt</translation>
    </message>
    <message>
        <source>Below 50 %</source>
        <translation>Unter 50 %</translation>
    </message>
    <message>
        <source>50 to 69 %</source>
        <translation>50 bis 69 %</translation>
    </message>
    <message>
        <source>70 to 84 %</source>
        <translation>70 bis 84 %</translation>
    </message>
    <message>
        <source>85 to 94 %</source>
        <translation>85 bis 94 %</translation>
    </message>
    <message>
        <source>95 % and above</source>
        <translation>95 % und mehr</translation>
    </message>
    <message>
        <source>Days from today</source>
        <translation>Tage ab heute</translation>
    </message>
    <message>
        <source>%1: table</source>
        <translation>%1: Tabelle</translation>
    </message>
    <message>
        <source>Class average by week</source>
        <translation>Klassendurchschnitt nach Wochen</translation>
    </message>
    <message>
        <source>Week of</source>
        <translation>Woche vom</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Alle Listen</translation>
    </message>
    <message numerus="yes">
        <source>Correct answers in per cent among the class&apos;s graded answers, week by week, for %n list(s): %1 % of %2 answers in the period.</source>
        <translation>
            <numerusform>Richtige Antworten in Prozent der bewerteten Antworten der Klasse, Woche für Woche, für %n Liste: %1 % von %2 Antworten im Zeitraum.</numerusform>
            <numerusform>Richtige Antworten in Prozent der bewerteten Antworten der Klasse, Woche für Woche, für %n Listen: %1 % von %2 Antworten im Zeitraum.</numerusform>
        </translation>
    </message>
    <message>
        <source>No answers were graded in this period.</source>
        <translation>In diesem Zeitraum wurden keine Antworten bewertet.</translation>
    </message>
    <message>
        <source>How well each list is known now</source>
        <translation>Wie gut jede Liste jetzt sitzt</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Mean chance of recall today of each list&apos;s cards, per student, in per cent (cards never reviewed count as 0). Highest %1 % (%2), lowest %3 % (%4).</source>
        <translation>Mittlere Erinnerungswahrscheinlichkeit heute für die Karten jeder Liste, je Schüler, in Prozent (nie wiederholte Karten zählen als 0). Höchstwert %1 % (%2), Tiefstwert %3 % (%4).</translation>
    </message>
    <message>
        <source>No student has reviewed these lists yet.</source>
        <translation>Noch kein Schüler hat diese Listen wiederholt.</translation>
    </message>
    <message>
        <source>Today&apos;s marks</source>
        <translation>Heutige Ergebnisse</translation>
    </message>
    <message>
        <source>Questions without a mistake mark, in per cent of each list&apos;s questions, as the results show them; on average %1 %.</source>
        <translation>Fragen ohne Fehlermarkierung, in Prozent der Fragen jeder Liste, wie die Ergebnisse sie zeigen; im Durchschnitt %1 %.</translation>
    </message>
    <message>
        <source>No student has marks on these lists.</source>
        <translation>Kein Schüler hat Ergebnisse in diesen Listen.</translation>
    </message>
    <message>
        <source>Reviews per day</source>
        <translation>Wiederholungen pro Tag</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Reviews</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>%1 reviews on %2 of %3 days; at most %4 in a day.</source>
        <translation>%1 Wiederholungen an %2 von %3 Tagen; höchstens %4 an einem Tag.</translation>
    </message>
    <message>
        <source>Correct answers by week</source>
        <translation>Richtige Antworten nach Wochen</translation>
    </message>
    <message>
        <source>Correct (%)</source>
        <translation>Richtig (%)</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>%1 % of %2 answers were correct in the period.</source>
        <translation>%1 % von %2 Antworten waren im Zeitraum richtig.</translation>
    </message>
    <message>
        <source>Cards by chance of recall today</source>
        <translation>Karten nach heutiger Erinnerungswahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Chance of recall</source>
        <translation>Erinnerungswahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Of %1 cards, %2 are not yet reviewed, %3 have a chance of recall below 70 % and %4 of 85 % or more.</source>
        <translation>Von %1 Karten sind %2 noch nicht wiederholt, %3 haben eine Erinnerungswahrscheinlichkeit unter 70 % und %4 eine von 85 % oder mehr.</translation>
    </message>
    <message>
        <source>Cards falling due in the next 30 days</source>
        <translation>Fällige Karten in den nächsten 30 Tagen</translation>
    </message>
    <message>
        <source>Cards due</source>
        <translation>Fällige Karten</translation>
    </message>
    <message>
        <source>%1 cards fall due in the next 30 days, %2 of them today (with those overdue).</source>
        <translation>%1 Karten werden in den nächsten 30 Tagen fällig, %2 davon heute (mit den überfälligen).</translation>
    </message>
    <message>
        <source>Hardest cards of %1</source>
        <translation>Schwierigste Karten von %1</translation>
    </message>
    <message>
        <source>Hardest cards</source>
        <translation>Schwierigste Karten</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Lapses</source>
        <translation>Vergessen</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>No card of these lists has been reviewed yet.</source>
        <translation>Noch keine Karte dieser Listen wurde wiederholt.</translation>
    </message>
    <message numerus="yes">
        <source>The %n card(s) forgotten most often, then the hardest to learn (difficulty 1 to 10); the first: &quot;%1&quot;, forgotten %2 times.</source>
        <translation>
            <numerusform>Die %n am häufigsten vergessene, dann am schwersten zu lernende Karte (Schwierigkeit 1 bis 10); die erste: „%1“, %2-mal vergessen.</numerusform>
            <numerusform>Die %n am häufigsten vergessenen, dann am schwersten zu lernenden Karten (Schwierigkeit 1 bis 10); die erste: „%1“, %2-mal vergessen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizEngine</name>
    <message numerus="yes">
        <source>%1 of %n right the first time</source>
        <translation>
            <numerusform>%1 von %n beim ersten Mal richtig</numerusform>
            <numerusform>%1 von %n beim ersten Mal richtig</numerusform>
        </translation>
    </message>
    <message>
        <source>No cards are due.</source>
        <translation>Es sind keine Karten fällig.</translation>
    </message>
    <message>
        <source>No student picked: answers are not recorded.</source>
        <translation>Kein Schüler gewählt: keine Aufzeichnung.</translation>
    </message>
    <message>
        <source>1 card due</source>
        <translation>1 Karte fällig</translation>
    </message>
    <message>
        <source>%1 cards due</source>
        <translation>%1 Karten fällig</translation>
    </message>
    <message>
        <source>Next card due on %1</source>
        <translation>Nächste Karte fällig am %1</translation>
    </message>
    <message>
        <source>%1 in the whole quiz</source>
        <translation>%1 im ganzen Quiz</translation>
    </message>
</context>
<context>
    <name>QuizText</name>
    <message numerus="yes">
        <source>Cramdeck Quiz : %1 (%n Questions)</source>
        <translation>
            <numerusform>Cramdeck-Quiz: %1 (%n Frage)</numerusform>
            <numerusform>Cramdeck-Quiz: %1 (%n Fragen)</numerusform>
        </translation>
    </message>
    <message>
        <source>You must finish</source>
        <translation>Sie müssen zuerst</translation>
    </message>
    <message>
        <source>the Quiz first.</source>
        <translation>das Quiz beenden.</translation>
    </message>
    <message>
        <source>There are no Questions!</source>
        <translation>Es gibt keine Fragen!</translation>
    </message>
    <message>
        <source>Press Begin or Mistake to commence this Quiz.</source>
        <translation>Drücken Sie Start oder Fehler, um dieses Quiz zu beginnen.</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <source>You did it!</source>
        <translation>Geschafft!</translation>
    </message>
    <message>
        <source> CORRECT</source>
        <translation> RICHTIG</translation>
    </message>
    <message>
        <source> INCORRECT</source>
        <translation> FALSCH</translation>
    </message>
    <message>
        <source> CORRECT (%1)</source>
        <translation> RICHTIG (%1)</translation>
    </message>
    <message>
        <source> - Press ENTER</source>
        <translation> - EINGABE drücken</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Reads each new question and each revealed answer by itself.</source>
        <translation>Liest jede neue Frage und jede gezeigte Antwort von selbst vor.</translation>
    </message>
    <message>
        <source>Reads the shown side aloud (F5).</source>
        <translation>Liest die gezeigte Seite vor (F5).</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Read-aloud language: %1</source>
        <translation>Vorlesesprache: %1</translation>
    </message>
    <message>
        <source>The read-aloud language could not be saved.</source>
        <translation>Die Vorlesesprache konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>ReviewLog</name>
    <message>
        <source>The review log could not be written: %1</source>
        <translation>Das Wiederholungsprotokoll konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The quiz goes on, but these answers are not kept.</source>
        <translation>Das Quiz geht weiter, aber diese Antworten werden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>SheetCommands</name>
    <message>
        <source>Import Cards</source>
        <translation>Karten importieren</translation>
    </message>
    <message>
        <source>CSV (*.csv)|*.csv</source>
        <translation>CSV (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Spreadsheets (*.ods;*.xlsx;*.csv;*.tsv;*.txt)|*.ods;*.xlsx;*.csv;*.tsv;*.txt|All Files (*)|*</source>
        <translation>Tabellen (*.ods;*.xlsx;*.csv;*.tsv;*.txt)|*.ods;*.xlsx;*.csv;*.tsv;*.txt|Alle Dateien (*)|*</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Liste exportieren</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation>Arbeitsblatt drucken</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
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
        <translation>Aufruf: cramdeck-tool BEFEHL ...
  info FILE.cdk                          die Listen und ihre Fragenzahl
  check FILE.cdk                         die Datei lesen, wie Cramdeck sie liest
  import SHEET FILE.cdk [--list NAME]    Karten aus einer Tabelle ins Quiz
  export FILE.cdk --list NAME            eine Liste als CSV auf die Standardausgabe
  results FILE.cdk [--settings-dir DIR]  die Ergebnisse aller Schüler als CSV
  due FILE.cdk --student NAME [--list NAME] [--at YYYY-MM-DD]
      [--settings-dir DIR]               die Fälligkeiten eines Schülers als CSV
  reviews FILE.cdk                       das Wiederholungsprotokoll als CSV
  --help, --version (-h, -v)
</translation>
    </message>
    <message numerus="yes">
        <source>%n List(s)</source>
        <translation>
            <numerusform>%n Liste</numerusform>
            <numerusform>%n Listen</numerusform>
        </translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Merged with changes saved on another computer.</source>
        <translation>Mit Änderungen zusammengeführt, die an einem anderen Computer gespeichert wurden.</translation>
    </message>
    <message>
        <source>Nothing was imported into it; the quiz with the new cards is the conflicting copy at %1.</source>
        <translation>Darin wurde nichts importiert; das Quiz mit den neuen Karten ist die Konfliktkopie unter %1.</translation>
    </message>
    <message>
        <source>The quiz with the new cards was saved as %1.</source>
        <translation>Das Quiz mit den neuen Karten wurde als %1 gespeichert.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Locked by %1 since %2; nothing was saved.</source>
        <translation>Gesperrt von %1 seit %2; es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>: no List named </source>
        <translation>: keine Liste namens </translation>
    </message>
    <message>
        <source>unknown option </source>
        <translation>unbekannte Option </translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command </source>
        <translation>unbekannter Befehl </translation>
    </message>
    <message>
        <source> needs a value</source>
        <translation> braucht einen Wert</translation>
    </message>
    <message>
        <source> given twice</source>
        <translation> doppelt angegeben</translation>
    </message>
    <message>
        <source> takes no --list</source>
        <translation> erlaubt kein --list</translation>
    </message>
    <message>
        <source> takes no --settings-dir</source>
        <translation> erlaubt kein --settings-dir</translation>
    </message>
    <message>
        <source>--list needs a name</source>
        <translation>--list braucht einen Namen</translation>
    </message>
    <message>
        <source> needs --list NAME</source>
        <translation> braucht --list NAME</translation>
    </message>
    <message>
        <source> takes </source>
        <translation> erwartet </translation>
    </message>
    <message>
        <source>, not </source>
        <translation>, erhalten: </translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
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
        <translation>Über </translation>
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
        <translation>Neuer Schüler</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>I like it like that!</source>
        <translation>So gefällt&apos;s mir!</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Forget it.</source>
        <translation>Lieber doch nicht.</translation>
    </message>
    <message>
        <source>Type new Student Name here.</source>
        <translation>Geben Sie hier den Namen des neuen Schülers ein.</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Schülername</translation>
    </message>
</context>
<context>
    <name>frmChangePassword</name>
    <message>
        <source>Delete Password</source>
        <translation>Passwort löschen</translation>
    </message>
    <message>
        <source>Old password</source>
        <translation>Altes Passwort</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>frmCharts</name>
    <message>
        <source>No reviews have been recorded for this quiz yet. The charts show today&apos;s marks.</source>
        <translation>Für dieses Quiz sind noch keine Wiederholungen aufgezeichnet. Die Grafiken zeigen die heutigen Ergebnisse.</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>Die Klasse</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Alle Listen</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 Wochen</translation>
    </message>
    <message>
        <source>A term (13 weeks)</source>
        <translation>Ein Quartal (13 Wochen)</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Ein Jahr</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Cramdeck Progress Charts</source>
        <translation>Cramdeck-Fortschrittsgrafiken</translation>
    </message>
    <message>
        <source>S&amp;tudent:</source>
        <translation>&amp;Schüler:</translation>
    </message>
    <message>
        <source>The class&apos;s charts, or one student&apos;s.</source>
        <translation>Die Grafiken der Klasse oder eines Schülers.</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>&amp;List:</source>
        <translation>&amp;Liste:</translation>
    </message>
    <message>
        <source>Every list, or one.</source>
        <translation>Alle Listen oder eine.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Pe&amp;riod:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>How far back the charts of past weeks and days go.</source>
        <translation>Wie weit die Grafiken der vergangenen Wochen und Tage zurückreichen.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>C&amp;hart:</source>
        <translation>&amp;Grafik:</translation>
    </message>
    <message>
        <source>The chart to show; its table stands beside it.</source>
        <translation>Die gezeigte Grafik; ihre Tabelle steht daneben.</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Print the chart shown and its table.</source>
        <translation>Die gezeigte Grafik und ihre Tabelle drucken.</translation>
    </message>
    <message>
        <source>Print chart</source>
        <translation>Grafik drucken</translation>
    </message>
    <message>
        <source>Save the chart shown as a PNG picture or a PDF file.</source>
        <translation>Die gezeigte Grafik als PNG-Bild oder PDF-Datei speichern.</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Grafik speichern</translation>
    </message>
    <message>
        <source>Save the table of the chart shown as CSV.</source>
        <translation>Die Tabelle der gezeigten Grafik als CSV speichern.</translation>
    </message>
    <message>
        <source>Export table</source>
        <translation>Tabelle exportieren</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Grafiken</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Grafik speichern</translation>
    </message>
    <message>
        <source>PNG picture (*.png)|*.png|PDF file (*.pdf)|*.pdf</source>
        <translation>PNG-Bild (*.png)|*.png|PDF-Datei (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Tabelle exportieren</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Spei&amp;chern</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>frmDel</name>
    <message>
        <source>Confirm Delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>frmEdit</name>
    <message>
        <source>Cramdeck Quiz Editor</source>
        <translation>Cramdeck-Quizeditor</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>&amp;WordPad</source>
        <translation>&amp;WordPad</translation>
    </message>
    <message>
        <source>Start word processor</source>
        <translation>Textverarbeitung starten</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächste</translation>
    </message>
    <message>
        <source>Next card</source>
        <translation>Nächste Karte</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorige</translation>
    </message>
    <message>
        <source>Previous card</source>
        <translation>Vorige Karte</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Rename list</source>
        <translation>Liste umbenennen</translation>
    </message>
    <message>
        <source>Next &amp;List</source>
        <translation>Nächste &amp;Liste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete card</source>
        <translation>Karte löschen</translation>
    </message>
    <message>
        <source>Read-aloud language</source>
        <translation>Vorlesesprache</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Aufzählungszeichen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>&amp;Import Cards from a Spreadsheet...</source>
        <translation>Karten aus einer Tabelle &amp;importieren...</translation>
    </message>
    <message>
        <source>Add the cards of a spreadsheet to the end of this List.</source>
        <translation>Die Karten einer Tabelle am Ende dieser Liste anfügen.</translation>
    </message>
    <message>
        <source>E&amp;xport List as CSV...</source>
        <translation>Liste als CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Save this List for a spreadsheet.</source>
        <translation>Diese Liste als Tabelle speichern.</translation>
    </message>
    <message>
        <source>Print &amp;Worksheet...</source>
        <translation>&amp;Arbeitsblatt drucken...</translation>
    </message>
    <message>
        <source>Print this List: questions beside answers.</source>
        <translation>Diese Liste drucken: Fragen neben Antworten.</translation>
    </message>
    <message>
        <source>Print Questions with Answer &amp;Key...</source>
        <translation>Fragen mit Lösungs&amp;blatt drucken...</translation>
    </message>
    <message>
        <source>Print the questions, with the answers on a last page.</source>
        <translation>Fragen drucken, Antworten auf der letzten Seite.</translation>
    </message>
    <message>
        <source>Error Loading Editor!</source>
        <translation>Fehler beim Laden des Editors!</translation>
    </message>
    <message>
        <source>You must select text first.</source>
        <translation>Markieren Sie zuerst Text.</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 an</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 aus</translation>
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
        <translation>Mit der gewählten Quizliste üben.</translation>
    </message>
    <message>
        <source>First Open a Quiz.</source>
        <translation>Öffnen Sie zuerst ein Quiz.</translation>
    </message>
    <message>
        <source>Editor Locked.</source>
        <translation>Editor gesperrt.</translation>
    </message>
    <message>
        <source>Edit the current Quiz List.</source>
        <translation>Die aktuelle Quizliste bearbeiten.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open a Quiz List. (Do this first)</source>
        <translation>Eine Quizliste öffnen. (Als Erstes)</translation>
    </message>
    <message>
        <source>Open quiz</source>
        <translation>Quiz öffnen</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Begin quiz</source>
        <translation>Quiz starten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>Edit quiz</source>
        <translation>Quiz bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Modify Cramdeck options.</source>
        <translation>Cramdeck-Optionen ändern.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Your brain is full, better quit.</source>
        <translation>Der Kopf ist voll? Dann lieber aufhören.</translation>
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
        <translation>Neue Quizliste</translation>
    </message>
    <message>
        <source>Type new List name here.</source>
        <translation>Geben Sie hier den Namen der neuen Liste ein.</translation>
    </message>
    <message>
        <source>You already have a List with that Name.</source>
        <translation>Es gibt schon eine Liste mit diesem Namen.</translation>
    </message>
</context>
<context>
    <name>frmOpen</name>
    <message>
        <source>Open a Quiz first.</source>
        <translation>Öffnen Sie zuerst ein Quiz.</translation>
    </message>
    <message>
        <source>Editor is Locked in Options.</source>
        <translation>Editor in den Optionen gesperrt.</translation>
    </message>
    <message>
        <source>Cramdeck Quiz Loader</source>
        <translation>Cramdeck-Quizauswahl</translation>
    </message>
    <message>
        <source>This will create a brand new Quiz.</source>
        <translation>Legt ein ganz neues Quiz an.</translation>
    </message>
    <message>
        <source>Select a Quiz List first.</source>
        <translation>Wählen Sie zuerst eine Quizliste.</translation>
    </message>
    <message>
        <source>Start the selected Quiz List.</source>
        <translation>Die gewählte Quizliste starten.</translation>
    </message>
    <message>
        <source>Create a brand new List in this Quiz.</source>
        <translation>Eine neue Liste in diesem Quiz anlegen.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open a Quiz to make you smarter.</source>
        <translation>Ein Quiz öffnen und schlauer werden.</translation>
    </message>
    <message>
        <source>Open quiz file</source>
        <translation>Quizdatei öffnen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>New quiz file</source>
        <translation>Neue Quizdatei</translation>
    </message>
    <message>
        <source>O&amp;pen</source>
        <translation>Öffn&amp;en</translation>
    </message>
    <message>
        <source>Open list</source>
        <translation>Liste öffnen</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>Ne&amp;u</translation>
    </message>
    <message>
        <source>New list</source>
        <translation>Neue Liste</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Leave this Open Menu.</source>
        <translation>Dieses Öffnen-Menü verlassen.</translation>
    </message>
    <message>
        <source>Quiz file</source>
        <translation>Quizdatei</translation>
    </message>
    <message>
        <source>Highlight the Quiz List to select it.</source>
        <translation>Quizliste zum Wählen markieren.</translation>
    </message>
    <message>
        <source>Quiz lists</source>
        <translation>Quizlisten</translation>
    </message>
    <message>
        <source>Cramdeck Quiz (*.cdk)|*.cdk</source>
        <translation>Cramdeck-Quiz (*.cdk)|*.cdk</translation>
    </message>
    <message>
        <source>Get Quiz</source>
        <translation>Quiz öffnen</translation>
    </message>
    <message>
        <source>&amp;Import Cards from a Spreadsheet...</source>
        <translation>Karten aus einer Tabelle &amp;importieren...</translation>
    </message>
    <message>
        <source>Make a new List from a spreadsheet.</source>
        <translation>Neue Liste aus einer Tabelle machen.</translation>
    </message>
    <message>
        <source>E&amp;xport List as CSV...</source>
        <translation>Liste als CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Save the selected List for a spreadsheet.</source>
        <translation>Gewählte Liste als Tabelle speichern.</translation>
    </message>
    <message>
        <source>Print &amp;Worksheet...</source>
        <translation>&amp;Arbeitsblatt drucken...</translation>
    </message>
    <message>
        <source>Print the selected List: questions beside answers.</source>
        <translation>Gewählte Liste drucken: Fragen neben Antworten.</translation>
    </message>
    <message>
        <source>Print Questions with Answer &amp;Key...</source>
        <translation>Fragen mit Lösungs&amp;blatt drucken...</translation>
    </message>
    <message>
        <source>Print the questions, with the answers on a last page.</source>
        <translation>Fragen drucken, Antworten auf der letzten Seite.</translation>
    </message>
    <message>
        <source> (new)</source>
        <translation> (neu)</translation>
    </message>
    <message>
        <source>This is the current Quiz File (read-only).</source>
        <translation>Aktuelle Quizdatei (schreibgeschützt).</translation>
    </message>
    <message>
        <source>This is the current Quiz File.</source>
        <translation>Aktuelle Quizdatei.</translation>
    </message>
    <message>
        <source>Quiz file, read-only</source>
        <translation>Quizdatei, schreibgeschützt</translation>
    </message>
    <message>
        <source>(read-only)</source>
        <translation>(schreibgeschützt)</translation>
    </message>
    <message>
        <source>(read-only folder)</source>
        <translation>(schreibgeschützter Ordner)</translation>
    </message>
    <message>
        <source>Get Cramdeck Quiz</source>
        <translation>Cramdeck-Quiz öffnen</translation>
    </message>
    <message>
        <source>File not Opened.</source>
        <translation>Datei nicht geöffnet.</translation>
    </message>
    <message>
        <source>Create New Cramdeck Quiz</source>
        <translation>Neues Cramdeck-Quiz anlegen</translation>
    </message>
    <message>
        <source>Did not Create File.</source>
        <translation>Datei nicht angelegt.</translation>
    </message>
    <message>
        <source>No more Lists for you!</source>
        <translation>Keine weiteren Listen möglich!</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Reverse &amp;Question &amp;&amp; Answer</source>
        <translation>Frage &amp;&amp; Antwort &amp;vertauschen</translation>
    </message>
    <message>
        <source>Check this box if you want to see the Answers first.</source>
        <translation>Ankreuzen, um zuerst die Antworten zu sehen.</translation>
    </message>
    <message>
        <source>&amp;Mix Order of Questions</source>
        <translation>Fragen &amp;mischen</translation>
    </message>
    <message>
        <source>Mix the Questions up or standard order.</source>
        <translation>Fragen gemischt oder in der üblichen Reihenfolge.</translation>
    </message>
    <message>
        <source>&amp;Track Mistakes in Quizzes</source>
        <translation>Fehler mer&amp;ken</translation>
    </message>
    <message>
        <source>Check this box to turn Mistake Tracking on while you do Quizzes.</source>
        <translation>Ankreuzen, damit sich Cramdeck beim Quiz die Fehler merkt.</translation>
    </message>
    <message>
        <source>&amp;Lock Editor</source>
        <translation>E&amp;ditor sperren</translation>
    </message>
    <message>
        <source>Enables/Disables saving in the Editor.</source>
        <translation>Erlaubt/Sperrt das Speichern im Editor.</translation>
    </message>
    <message>
        <source>Stop Done and Ne&amp;xt Until Quiz Is Complete</source>
        <translation>Fertig und N&amp;ächste bis Quizende sperren</translation>
    </message>
    <message>
        <source>Disable exiting Quiz until all Questions have been answered.</source>
        <translation>Das Quiz lässt sich erst verlassen, wenn alle Fragen beantwortet sind.</translation>
    </message>
    <message>
        <source>&amp;Force Use of Answer Box and Auto Advance</source>
        <translation>Antwortfeld erzwingen und automatisch &amp;weiter</translation>
    </message>
    <message>
        <source>Force use of Type-In Answer Box during Quiz.</source>
        <translation>Im Quiz muss das Antwortfeld benutzt werden.</translation>
    </message>
    <message>
        <source>&amp;Ignore Capitals in Answers</source>
        <translation>&amp;Groß-/Kleinschreibung ignorieren</translation>
    </message>
    <message>
        <source>Check this box to accept Answers whatever their Capitals.</source>
        <translation>Ankreuzen, um Antworten unabhängig von Groß- und Kleinschreibung anzunehmen.</translation>
    </message>
    <message>
        <source>Ignore Accents and Mar&amp;ks in Answers</source>
        <translation>Akzente und Umlaute ign&amp;orieren</translation>
    </message>
    <message>
        <source>Check this box to accept Answers without their Accents (cafe for café).</source>
        <translation>Ankreuzen, um Antworten auch ohne Akzente und Umlautpunkte anzunehmen (Cafe für Café).</translation>
    </message>
    <message>
        <source>Accept One Slip in Ans&amp;wers of Five Letters or More</source>
        <translation>Einen &amp;Tippfehler ab fünf Buchstaben erlauben</translation>
    </message>
    <message>
        <source>Check this box to accept one Letter missing, extra, wrong or swapped in long Answers.</source>
        <translation>Ankreuzen, um einen fehlenden, zusätzlichen, falschen oder vertauschten Buchstaben zu dulden.</translation>
    </message>
    <message>
        <source>Retention Tar&amp;get</source>
        <translation>&amp;Behaltensziel</translation>
    </message>
    <message>
        <source>How likely a Student should still know a Card when it comes back (0.70 to 0.99).</source>
        <translation>Wie sicher ein Schüler eine Karte noch wissen soll, wenn sie wiederkommt (0,70 bis 0,99).</translation>
    </message>
    <message>
        <source>New Cards a Da&amp;y per List</source>
        <translation>Neue Karten &amp;je Tag und Liste</translation>
    </message>
    <message>
        <source>How many Cards never seen before a Due run adds from each List a day.</source>
        <translation>Wie viele neue Karten ein Fällig-Durchgang pro Tag aus jeder Liste dazunimmt.</translation>
    </message>
    <message>
        <source>Sched&amp;uler Parameters</source>
        <translation>Planungspa&amp;rameter</translation>
    </message>
    <message>
        <source>Paste the 21 Parameters from an Optimizer, separated by Commas or Spaces. Empty for the Defaults.</source>
        <translation>21 Parameter eines Optimierers einfügen, durch Komma oder Leerzeichen getrennt. Leer = Standard.</translation>
    </message>
    <message>
        <source>Parameter %1 is not a Number: %2</source>
        <translation>Parameter %1 ist keine Zahl: %2</translation>
    </message>
    <message>
        <source>Paste %1 Parameters separated by Commas or Spaces, not %2.</source>
        <translation>Fügen Sie %1 Parameter ein, getrennt durch Kommas oder Leerzeichen, nicht %2.</translation>
    </message>
    <message>
        <source>Error Loading Help File!</source>
        <translation>Fehler beim Laden der Hilfedatei!</translation>
    </message>
    <message>
        <source>When you exit Options the Password will be enabled.</source>
        <translation>Wenn Sie die Optionen verlassen, wird das Passwort aktiv.</translation>
    </message>
    <message>
        <source>Password Deleted!</source>
        <translation>Passwort gelöscht!</translation>
    </message>
    <message>
        <source>Cramdeck Options</source>
        <translation>Cramdeck-Optionen</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>I like it like that!</source>
        <translation>So gefällt&apos;s mir!</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>About Cramdeck.</source>
        <translation>Über Cramdeck.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Qui&amp;z Style</source>
        <translation>&amp;Quizansicht</translation>
    </message>
    <message>
        <source>How do you want the Question and Answer Boxes displayed?</source>
        <translation>Wie sollen Frage- und Antwortfeld angezeigt werden?</translation>
    </message>
    <message>
        <source>Quiz Style</source>
        <translation>Quizansicht</translation>
    </message>
    <message>
        <source>&amp;Over/Under</source>
        <translation>&amp;Untereinander</translation>
    </message>
    <message>
        <source>&amp;Side by Side</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Passwort</translation>
    </message>
    <message>
        <source>Enter Password for protecting Advanced Features.</source>
        <translation>Passwort zum Schutz der erweiterten Funktionen eingeben.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>De&amp;lete Password</source>
        <translation>Passwort l&amp;öschen</translation>
    </message>
    <message>
        <source>Clear the current Password.</source>
        <translation>Das aktuelle Passwort löschen.</translation>
    </message>
    <message>
        <source>Spaced Repetition</source>
        <translation>Verteilte Wiederholung</translation>
    </message>
    <message>
        <source>Student &amp;Name</source>
        <translation>&amp;Schülername</translation>
    </message>
    <message>
        <source>Select current Student in box below.</source>
        <translation>Den aktuellen Schüler im Feld darunter wählen.</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Schülername</translation>
    </message>
    <message>
        <source>Clear Mistake Tracking</source>
        <translation>Gemerkte Fehler löschen</translation>
    </message>
    <message>
        <source>&amp;View Quiz Results</source>
        <translation>Ergebnisse an&amp;zeigen</translation>
    </message>
    <message>
        <source>See a list of Student Scores on Quizzes.</source>
        <translation>Eine Liste mit den Ergebnissen der Schüler in den Quizzen ansehen.</translation>
    </message>
    <message>
        <source>Add N&amp;ew Student</source>
        <translation>Schüler &amp;eintragen</translation>
    </message>
    <message>
        <source>Add a New Student to Open: slot in Student List.</source>
        <translation>Einen neuen Schüler auf einem freien Platz (Open:) der Schülerliste eintragen.</translation>
    </message>
    <message>
        <source>&amp;Remove Student</source>
        <translation>Schüler &amp;austragen</translation>
    </message>
    <message>
        <source>Remove current Student from list of Students.</source>
        <translation>Den aktuellen Schüler aus der Schülerliste austragen.</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Los</translation>
    </message>
    <message>
        <source>Select Mistake Tracking to clear and press Me.</source>
        <translation>Wählen Sie, welche gemerkten Fehler gelöscht werden, und drücken Sie mich.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Choose the Language of Cramdeck. It changes at the next Start.</source>
        <translation>Die Sprache von Cramdeck wählen. Sie wechselt beim nächsten Start.</translation>
    </message>
    <message>
        <source>The Desktop&apos;s Language</source>
        <translation>Sprache des Desktops</translation>
    </message>
    <message>
        <source>Enter Old Password.</source>
        <translation>Altes Passwort eingeben.</translation>
    </message>
</context>
<context>
    <name>frmQuiz</name>
    <message>
        <source>Cramdeck Quiz</source>
        <translation>Cramdeck-Quiz</translation>
    </message>
    <message>
        <source>Type your answer</source>
        <translation>Antwort eingeben</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Mistake</source>
        <translation>F&amp;ehler</translation>
    </message>
    <message>
        <source>Quiz my mistakes</source>
        <translation>Meine Fehler abfragen</translation>
    </message>
    <message>
        <source>D&amp;ue</source>
        <translation>Fä&amp;llig</translation>
    </message>
    <message>
        <source>Quiz the cards due</source>
        <translation>Fällige Karten abfragen</translation>
    </message>
    <message>
        <source>Due in the &amp;Whole Quiz</source>
        <translation>Fällig im ganzen &amp;Quiz</translation>
    </message>
    <message>
        <source>Due cards of the whole quiz</source>
        <translation>Fällige Karten des ganzen Quiz</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Grafik</translation>
    </message>
    <message>
        <source>My progress charts</source>
        <translation>Meine Fortschrittsgrafiken</translation>
    </message>
    <message>
        <source>C&amp;orrect</source>
        <translation>&amp;Richtig</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>&amp;Zeigen</translation>
    </message>
    <message>
        <source>&amp;Incorrect</source>
        <translation>&amp;Falsch</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächste</translation>
    </message>
    <message>
        <source>Next list</source>
        <translation>Nächste Liste</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>Fer&amp;tig</translation>
    </message>
    <message>
        <source>Read &amp;aloud</source>
        <translation>&amp;Vorlesen</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Hören</translation>
    </message>
    <message>
        <source>Read the shown side aloud</source>
        <translation>Die gezeigte Seite vorlesen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Due takes the cards due in every list, not just this one.</source>
        <translation>Fällig nimmt die fälligen Karten aller Listen, nicht nur dieser.</translation>
    </message>
    <message>
        <source>Your progress in charts, each with its table.</source>
        <translation>Ihr Fortschritt in Grafiken, jede mit ihrer Tabelle.</translation>
    </message>
    <message>
        <source>Pick your name first: the charts show one student&apos;s progress.</source>
        <translation>Wählen Sie zuerst Ihren Namen: Die Grafiken zeigen den Fortschritt eines Schülers.</translation>
    </message>
</context>
<context>
    <name>frmRenameList</name>
    <message>
        <source>Rename Quiz List</source>
        <translation>Quizliste umbenennen</translation>
    </message>
    <message>
        <source>Type new List Name here.</source>
        <translation>Geben Sie hier den neuen Listennamen ein.</translation>
    </message>
</context>
<context>
    <name>frmResults</name>
    <message>
        <source>File was not saved.</source>
        <translation>Die Datei wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Ergebnisse speichern</translation>
    </message>
    <message>
        <source>RTF (*.rtf)|*.rtf</source>
        <translation>RTF-Dokument (*.rtf)|*.rtf</translation>
    </message>
    <message>
        <source>Cramdeck Quiz Results</source>
        <translation>Cramdeck-Quizergebnisse</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print results</source>
        <translation>Ergebnisse drucken</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save results</source>
        <translation>Ergebnisse speichern</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>Export scores</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Grafik</translation>
    </message>
    <message>
        <source>Progress charts</source>
        <translation>Fortschrittsgrafiken</translation>
    </message>
    <message>
        <source>Quiz results</source>
        <translation>Quizergebnisse</translation>
    </message>
    <message>
        <source>Save the scores as CSV for a mark book.</source>
        <translation>Die Ergebnisse als CSV für ein Notenbuch speichern.</translation>
    </message>
    <message>
        <source>Show the class&apos;s progress in charts, each with its table.</source>
        <translation>Den Fortschritt der Klasse in Grafiken zeigen, jede mit ihrer Tabelle.</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>%1 existiert bereits.<byte value="xd"/>Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
</TS>
