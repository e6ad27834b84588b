<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CommonDialog</name>
    <message>
        <source>
This folder does not exist.
Check the path and try again.</source>
        <translation>
Цієї теки не існує.
Перевірте шлях і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>
This file is read-only.
Choose another name.</source>
        <translation>
Цей файл лише для читання.
Виберіть іншу назву.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чорний</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Бордовий</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковий</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Темно-синій</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фіолетовий</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Темно-бірюзовий</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Сірий</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Сріблястий</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Салатовий</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жовтий</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксія</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Бірюзовий</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Білий</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Власний</translation>
    </message>
    <message>
        <source>Co&amp;lor:</source>
        <translation>&amp;Колір:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
</context>
<context>
    <name>Cramdeck</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Версія %1.%2.%3</translation>
    </message>
    <message numerus="yes">
        <source>%n Card(s)</source>
        <translation>
            <numerusform>%n картку</numerusform>
            <numerusform>%n картки</numerusform>
            <numerusform>%n карток</numerusform>
        </translation>
    </message>
    <message>
        <source>No Cards were added.</source>
        <translation>Жодної картки не додано.</translation>
    </message>
    <message>
        <source> went into </source>
        <translation> додано до </translation>
    </message>
    <message>
        <source> Lists:</source>
        <translation> списків:</translation>
    </message>
    <message>
        <source> each into </source>
        <translation> у кожен зі списків від </translation>
    </message>
    <message>
        <source> to </source>
        <translation> до </translation>
    </message>
    <message>
        <source> into </source>
        <translation> до </translation>
    </message>
    <message>
        <source> did not fit: a Quiz holds 100 Lists.</source>
        <translation> не вміщено: у тесті може бути щонайбільше 100 списків.</translation>
    </message>
    <message>
        <source>The heading row was left out.</source>
        <translation>Рядок заголовків пропущено.</translation>
    </message>
    <message>
        <source>Clear Tracking for This Student in Current List.</source>
        <translation>Стерти помилки цього учня в поточному списку.</translation>
    </message>
    <message>
        <source>Clear Tracking for This Student in Current Quiz (All Lists).</source>
        <translation>Стерти помилки цього учня в поточному тесті (усі списки).</translation>
    </message>
    <message>
        <source>Clear Tracking for All Students in Current List.</source>
        <translation>Стерти помилки всіх учнів у поточному списку.</translation>
    </message>
    <message>
        <source>Clear Tracking for All Students in Current Quiz (All Lists).</source>
        <translation>Стерти помилки всіх учнів у поточному тесті (усі списки).</translation>
    </message>
    <message>
        <source>You do not have</source>
        <translation>У вас немає</translation>
    </message>
    <message>
        <source>a Quiz file Open.</source>
        <translation>відкритого файлу тесту.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear Mistake Tracking information?</source>
        <translation>Ви справді хочете стерти відомості про помилки?</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чорний</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпуровий</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жовтий</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Блакитний</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Білий</translation>
    </message>
    <message>
        <source>Cramdeck Quiz Editor: %1 %2 of %3</source>
        <translation>Редактор тестів Cramdeck: %1 %2 з %3</translation>
    </message>
    <message>
        <source>%1, info card</source>
        <translation>%1, інформаційна картка</translation>
    </message>
    <message>
        <source>%1, card %2 of %3</source>
        <translation>%1, картка %2 з %3</translation>
    </message>
    <message>
        <source>Card %1 in list %2 is too long.</source>
        <translation>Картка %1 у списку %2 задовга.</translation>
    </message>
    <message>
        <source>Fatal .ini file error!</source>
        <translation>Критична помилка файлу .ini!</translation>
    </message>
    <message>
        <source>Error writing .ini file.</source>
        <translation>Помилка запису файлу .ini.</translation>
    </message>
    <message>
        <source>Error writing file!</source>
        <translation>Помилка запису файлу!</translation>
    </message>
    <message>
        <source>There was an Error Reading this File!</source>
        <translation>Під час читання цього файлу сталася помилка!</translation>
    </message>
    <message>
        <source>This is not a Cramdeck 1.0 File!</source>
        <translation>Це не файл Cramdeck 1.0!</translation>
    </message>
    <message>
        <source>The file was not found.</source>
        <translation>Файл не знайдено.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Файл лише для читання.</translation>
    </message>
    <message>
        <source>Its folder is read-only.</source>
        <translation>Його тека лише для читання.</translation>
    </message>
    <message>
        <source>Your work was saved as &quot;%1&quot;.</source>
        <translation>Вашу роботу збережено як «%1».</translation>
    </message>
    <message>
        <source>This is a folder, not a Quiz File.</source>
        <translation>Це тека, а не файл тесту.</translation>
    </message>
    <message>
        <source>This quiz was changed on another computer.</source>
        <translation>Цей тест змінили на іншому комп’ютері.</translation>
    </message>
    <message>
        <source>Your work was saved beside it as &quot;%1&quot;.</source>
        <translation>Вашу роботу збережено поруч із ним як «%1».</translation>
    </message>
    <message>
        <source>The quiz file was removed.</source>
        <translation>Файл тесту видалено.</translation>
    </message>
    <message>
        <source>The quiz file is in use on another computer. Try again.</source>
        <translation>Файл тесту використовується на іншому комп’ютері. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Locked by %1 since %2.</source>
        <translation>Заблоковано користувачем %1 з %2.</translation>
    </message>
    <message>
        <source>Changes made on another computer were merged into this quiz.</source>
        <translation>Зміни, зроблені на іншому комп’ютері, об’єднано з цим тестом.</translation>
    </message>
    <message>
        <source>Error creating lock file!</source>
        <translation>Помилка створення файлу блокування!</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n Questions)</source>
        <translation>
            <numerusform>%1 (%n питання)</numerusform>
            <numerusform>%1 (%n питання)</numerusform>
            <numerusform>%1 (%n питань)</numerusform>
        </translation>
    </message>
    <message>
        <source> of </source>
        <translation> з </translation>
    </message>
    <message>
        <source>There is no Quiz Open.</source>
        <translation>Жоден тест не відкрито.</translation>
    </message>
    <message>
        <source>No Questions</source>
        <translation>Немає питань</translation>
    </message>
    <message>
        <source>There is a Student</source>
        <translation>На цьому місці</translation>
    </message>
    <message>
        <source>in that spot!</source>
        <translation>вже є учень!</translation>
    </message>
    <message>
        <source>You cannot name a Student &apos;Open:&apos;</source>
        <translation>Учня не можна назвати «Open:»</translation>
    </message>
    <message>
        <source>There is already a Student with that name.</source>
        <translation>Учень із таким ім’ям уже є.</translation>
    </message>
    <message>
        <source>A Student name cannot hold a double quote</source>
        <translation>Ім’я учня не може містити подвійні лапки</translation>
    </message>
    <message>
        <source>or a character outside Western European text.</source>
        <translation>або символ, якого немає в західноєвропейських алфавітах.</translation>
    </message>
    <message>
        <source>A Student name can be at most</source>
        <translation>Ім’я учня може мати щонайбільше</translation>
    </message>
    <message>
        <source>65534 characters long.</source>
        <translation>65534 символи.</translation>
    </message>
    <message>
        <source>Are you sure you wish to Remove this Student?</source>
        <translation>Ви справді хочете вилучити цього учня?</translation>
    </message>
    <message>
        <source>For Mistake Tracking to work you must select a Student.</source>
        <translation>Щоб відстежувати помилки, виберіть учня.</translation>
    </message>
    <message>
        <source>A List name cannot hold a character</source>
        <translation>Назва списку не може містити символ,</translation>
    </message>
    <message>
        <source>outside Western European text.</source>
        <translation>якого немає в західноєвропейських алфавітах.</translation>
    </message>
    <message>
        <source>This File could not be read.</source>
        <translation>Не вдалося прочитати цей файл.</translation>
    </message>
    <message>
        <source>This Spreadsheet could not be read.</source>
        <translation>Не вдалося прочитати цю електронну таблицю.</translation>
    </message>
    <message>
        <source>This is not a Spreadsheet File.</source>
        <translation>Це не файл електронної таблиці.</translation>
    </message>
    <message>
        <source>There are no Cards in this File.</source>
        <translation>У цьому файлі немає карток.</translation>
    </message>
    <message>
        <source>Row %1 is too long for a Card.</source>
        <translation>Рядок %1 задовгий для картки.</translation>
    </message>
    <message>
        <source>No more Lists for you!</source>
        <translation>Більше списків додати не можна!</translation>
    </message>
    <message>
        <source>File was not saved.</source>
        <translation>Файл не збережено.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питання</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>Answer Key</source>
        <translation>Ключ відповідей</translation>
    </message>
    <message>
        <source>The requested application is already open</source>
        <translation>Програму вже відкрито</translation>
    </message>
    <message>
        <source>Cannot load program again.</source>
        <translation>Не можна запустити програму вдруге.</translation>
    </message>
    <message>
        <source>Question too long!</source>
        <translation>Питання задовге!</translation>
    </message>
    <message>
        <source>Please shorten it.</source>
        <translation>Будь ласка, скоротіть текст.</translation>
    </message>
    <message>
        <source>Answer too long!</source>
        <translation>Відповідь задовга!</translation>
    </message>
    <message>
        <source>You cannot delete</source>
        <translation>Не можна видалити</translation>
    </message>
    <message>
        <source>this one.</source>
        <translation>цю картку.</translation>
    </message>
    <message>
        <source>Are you sure you want</source>
        <translation>Ви справді хочете</translation>
    </message>
    <message>
        <source>to delete this one?</source>
        <translation>видалити цю картку?</translation>
    </message>
    <message>
        <source>Cramdeck, the flash-card trainer.</source>
        <translation>Cramdeck — тренажер із навчальними картками.</translation>
    </message>
    <message>
        <source>Keep the settings (cramdeck.ini) in DIR instead of the folder named by CRAMDECK_SETTINGS_DIR, %1 or the per-user configuration folder.</source>
        <translation>Зберігати налаштування (cramdeck.ini) у теці DIR замість теки з CRAMDECK_SETTINGS_DIR, %1 або теки налаштувань користувача.</translation>
    </message>
    <message>
        <source>Quiz file (.cdk) to open at start.</source>
        <translation>Файл тесту (.cdk), який відкрити під час запуску.</translation>
    </message>
</context>
<context>
    <name>CramdeckDialog</name>
    <message>
        <source>Hint</source>
        <translation>Підказка</translation>
    </message>
</context>
<context>
    <name>CramdeckHelp</name>
    <message>
        <source>Cramdeck Help</source>
        <translation>Довідка Cramdeck</translation>
    </message>
    <message>
        <source>&lt;img src=&quot;qrc:/icons/cramdeck.svg&quot; width=&quot;32&quot; height=&quot;32&quot; align=&quot;middle&quot;&gt; Cramdeck Help</source>
        <translation>&lt;img src=&quot;qrc:/icons/cramdeck.svg&quot; width=&quot;32&quot; height=&quot;32&quot; align=&quot;middle&quot;&gt; Довідка Cramdeck</translation>
    </message>
    <message>
        <source>Cramdeck is a flash-card trainer. A teacher or parent writes quizzes; students drill themselves on them, one card at a time, until every card has been answered correctly.</source>
        <translation>Cramdeck — тренажер із навчальними картками. Учитель або батьки складають тести; учні тренуються на них, по одній картці, доки на кожну картку не буде дано правильної відповіді.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Contents:&lt;/b&gt; &lt;a href=&quot;#what&quot;&gt;What Cramdeck is&lt;/a&gt; &amp;middot; &lt;a href=&quot;#main&quot;&gt;The main window&lt;/a&gt; &amp;middot; &lt;a href=&quot;#prepare&quot;&gt;Preparing a quiz&lt;/a&gt; &amp;middot; &lt;a href=&quot;#editor&quot;&gt;The editor&lt;/a&gt; &amp;middot; &lt;a href=&quot;#options&quot;&gt;Options for the teacher&lt;/a&gt; &amp;middot; &lt;a href=&quot;#take&quot;&gt;Taking a quiz&lt;/a&gt; &amp;middot; &lt;a href=&quot;#keys&quot;&gt;Keys&lt;/a&gt; &amp;middot; &lt;a href=&quot;#files&quot;&gt;Files&lt;/a&gt;</source>
        <translation>&lt;b&gt;Зміст:&lt;/b&gt; &lt;a href=&quot;#what&quot;&gt;Що таке Cramdeck&lt;/a&gt; &amp;middot; &lt;a href=&quot;#main&quot;&gt;Головне вікно&lt;/a&gt; &amp;middot; &lt;a href=&quot;#prepare&quot;&gt;Підготовка тесту&lt;/a&gt; &amp;middot; &lt;a href=&quot;#editor&quot;&gt;Редактор&lt;/a&gt; &amp;middot; &lt;a href=&quot;#options&quot;&gt;Параметри для вчителя&lt;/a&gt; &amp;middot; &lt;a href=&quot;#take&quot;&gt;Проходження тесту&lt;/a&gt; &amp;middot; &lt;a href=&quot;#keys&quot;&gt;Клавіші&lt;/a&gt; &amp;middot; &lt;a href=&quot;#files&quot;&gt;Файли&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;what&quot;&gt;&lt;/a&gt;What Cramdeck is</source>
        <translation>&lt;a name=&quot;what&quot;&gt;&lt;/a&gt;Що таке Cramdeck</translation>
    </message>
    <message>
        <source>A &lt;b&gt;quiz file&lt;/b&gt; (its name ends in &lt;code&gt;.cdk&lt;/code&gt;) holds up to 100 named &lt;b&gt;lists&lt;/b&gt;, for example one list per chapter or per week. A list holds &lt;b&gt;cards&lt;/b&gt;. Every card has a &lt;b&gt;question&lt;/b&gt; side and an &lt;b&gt;answer&lt;/b&gt; side, each written with fonts, colours and bullets, and each on a background colour of its own. The first card of every list, card 0, is the &lt;b&gt;info card&lt;/b&gt;: it tells the student what the list is about and who wrote it. The questions are cards 1 to 99.</source>
        <translation>&lt;b&gt;Файл тесту&lt;/b&gt; (його назва закінчується на &lt;code&gt;.cdk&lt;/code&gt;) містить до 100 &lt;b&gt;списків&lt;/b&gt; із назвами, наприклад по одному списку на розділ або на тиждень. Список містить &lt;b&gt;картки&lt;/b&gt;. Кожна картка має бік &lt;b&gt;питання&lt;/b&gt; і бік &lt;b&gt;відповіді&lt;/b&gt;; кожен бік можна оформити шрифтами, кольорами й маркерами, і кожен має власний колір тла. Перша картка кожного списку, картка 0, — це &lt;b&gt;інформаційна картка&lt;/b&gt;: вона пояснює учневі, про що цей список і хто його написав. Питання — це картки з 1 по 99.</translation>
    </message>
    <message>
        <source>A student chooses a list and runs a quiz on it. The question is shown; the student types an answer, or just thinks of one, reveals the answer and marks the card Correct or Incorrect. A card answered incorrectly comes back later in the same run, so a run ends only when every card has been answered correctly once. With mistake tracking on, Cramdeck remembers for each student which cards went wrong, so that a later run can go over those cards alone, and the teacher can see every student&apos;s score on every list.</source>
        <translation>Учень вибирає список і проходить за ним тест. З’являється питання; учень вводить відповідь або просто подумки відповідає, відкриває відповідь і позначає картку як «Вірно» чи «Невірно». Картка з неправильною відповіддю повертається пізніше в тому самому проходженні, тож проходження закінчується лише тоді, коли на кожну картку один раз дано правильну відповідь. Коли відстеження помилок увімкнено, Cramdeck запам’ятовує для кожного учня, на яких картках були помилки, щоб пізніше можна було пройти лише ці картки, а вчитель бачить оцінку кожного учня за кожен список.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;main&quot;&gt;&lt;/a&gt;The main window</source>
        <translation>&lt;a name=&quot;main&quot;&gt;&lt;/a&gt;Головне вікно</translation>
    </message>
    <message>
        <source>The main window is a column of five buttons. While the mouse is over a button, the text beside it says what the button does, or why it does nothing yet.</source>
        <translation>Головне вікно — це стовпчик із п’яти кнопок. Поки вказівник миші над кнопкою, текст поруч пояснює, що робить ця кнопка або чому вона поки нічого не робить.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Open&lt;/b&gt;</source>
        <translation>&lt;b&gt;Відкрити&lt;/b&gt;</translation>
    </message>
    <message>
        <source>opens the &lt;b&gt;Quiz Loader&lt;/b&gt;, where you open or create a quiz file and choose a list. Do this first.</source>
        <translation>відкриває &lt;b&gt;Завантажувач тестів&lt;/b&gt;, де можна відкрити або створити файл тесту й вибрати список. Зробіть це спершу.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Begin&lt;/b&gt;</source>
        <translation>&lt;b&gt;Почати&lt;/b&gt;</translation>
    </message>
    <message>
        <source>opens the quiz window for the chosen list.</source>
        <translation>відкриває вікно тесту для вибраного списку.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Edit&lt;/b&gt;</source>
        <translation>&lt;b&gt;Змінити&lt;/b&gt;</translation>
    </message>
    <message>
        <source>opens the editor for the chosen list (not while the editor is locked in Options).</source>
        <translation>відкриває редактор для вибраного списку (але не тоді, коли редактор заблоковано в параметрах).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options&lt;/b&gt;</source>
        <translation>&lt;b&gt;Параметри&lt;/b&gt;</translation>
    </message>
    <message>
        <source>opens the Options window: quiz rules, students, the password and the results.</source>
        <translation>відкриває вікно параметрів: правила тесту, учні, пароль і результати.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quit&lt;/b&gt;</source>
        <translation>&lt;b&gt;Вийти&lt;/b&gt;</translation>
    </message>
    <message>
        <source>saves the open quiz if it has changed, saves the options and ends Cramdeck.</source>
        <translation>зберігає відкритий тест, якщо він змінився, зберігає параметри й закриває Cramdeck.</translation>
    </message>
    <message>
        <source>Enter presses Open and Escape presses Quit. Every button also has an access key: hold &lt;span class=&quot;key&quot;&gt;Alt&lt;/span&gt; and press the underlined letter.</source>
        <translation>Enter натискає «Відкрити», а Esc — «Вийти». Кожна кнопка має також клавішу доступу: утримуйте &lt;span class=&quot;key&quot;&gt;Alt&lt;/span&gt; і натисніть підкреслену літеру.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;prepare&quot;&gt;&lt;/a&gt;Preparing a quiz (for the teacher)</source>
        <translation>&lt;a name=&quot;prepare&quot;&gt;&lt;/a&gt;Підготовка тесту (для вчителя)</translation>
    </message>
    <message>
        <source>A new quiz file</source>
        <translation>Новий файл тесту</translation>
    </message>
    <message>
        <source>In the main window press &lt;b&gt;Open&lt;/b&gt;. The &lt;b&gt;Cramdeck Quiz Loader&lt;/b&gt; opens. Its buttons are, from the top: &lt;b&gt;Open&lt;/b&gt; (a file), &lt;b&gt;New&lt;/b&gt; (a file), &lt;b&gt;Open&lt;/b&gt; (a list), &lt;b&gt;New&lt;/b&gt; (a list) and &lt;b&gt;Close&lt;/b&gt;.</source>
        <translation>У головному вікні натисніть &lt;b&gt;Відкрити&lt;/b&gt;. Відкриється &lt;b&gt;Завантажувач тестів Cramdeck&lt;/b&gt;. Його кнопки, згори донизу: &lt;b&gt;Відкрити&lt;/b&gt; (файл), &lt;b&gt;Створити&lt;/b&gt; (файл), &lt;b&gt;Відкрити&lt;/b&gt; (список), &lt;b&gt;Створити&lt;/b&gt; (список) і &lt;b&gt;Закрити&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Press the first &lt;b&gt;New&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+N&lt;/span&gt;). In the window &lt;b&gt;Create New Cramdeck Quiz&lt;/b&gt; choose a folder and type a name; &lt;code&gt;.cdk&lt;/code&gt; is added for you.</source>
        <translation>Натисніть першу кнопку &lt;b&gt;Створити&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+С&lt;/span&gt;). У вікні &lt;b&gt;Створити новий тест Cramdeck&lt;/b&gt; виберіть теку й введіть назву; &lt;code&gt;.cdk&lt;/code&gt; буде додано автоматично.</translation>
    </message>
    <message>
        <source>The window &lt;b&gt;New Quiz List&lt;/b&gt; asks for the name of the first list. Type it and press &lt;b&gt;Okay&lt;/b&gt;. Two lists of one quiz cannot have the same name.</source>
        <translation>Вікно &lt;b&gt;Новий список тесту&lt;/b&gt; запитує назву першого списку. Введіть її й натисніть &lt;b&gt;Гаразд&lt;/b&gt;. Два списки одного тесту не можуть мати однакову назву.</translation>
    </message>
    <message>
        <source>The new list appears in the loader followed by &lt;i&gt;(new)&lt;/i&gt; and is highlighted. Press the list &lt;b&gt;Open&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+P&lt;/span&gt;), double-click the list, or press &lt;b&gt;Close&lt;/b&gt;: the highlighted list becomes the current list.</source>
        <translation>Новий список з’являється в завантажувачі з позначкою &lt;i&gt;(новий)&lt;/i&gt; і вже виділений. Натисніть другу кнопку &lt;b&gt;Відкрити&lt;/b&gt; (для списку, &lt;span class=&quot;key&quot;&gt;Alt+Д&lt;/span&gt;), двічі клацніть список або натисніть &lt;b&gt;Закрити&lt;/b&gt;: виділений список стане поточним.</translation>
    </message>
    <message>
        <source>Back in the main window press &lt;b&gt;Edit&lt;/b&gt; and write the cards (see &lt;a href=&quot;#editor&quot;&gt;The editor&lt;/a&gt;).</source>
        <translation>Повернувшись до головного вікна, натисніть &lt;b&gt;Змінити&lt;/b&gt; і напишіть картки (див. &lt;a href=&quot;#editor&quot;&gt;Редактор&lt;/a&gt;).</translation>
    </message>
    <message>
        <source>The new file is written to disk the first time the quiz is saved: when you leave the editor, press &lt;span class=&quot;key&quot;&gt;Ctrl+S&lt;/span&gt; in it, or quit Cramdeck.</source>
        <translation>Новий файл записується на диск, коли тест уперше зберігається: коли ви виходите з редактора, натискаєте в ньому &lt;span class=&quot;key&quot;&gt;Ctrl+S&lt;/span&gt; або виходите з Cramdeck.</translation>
    </message>
    <message>
        <source>More lists</source>
        <translation>Більше списків</translation>
    </message>
    <message>
        <source>Open the quiz in the Quiz Loader and press the second &lt;b&gt;New&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+E&lt;/span&gt;) to add a list to it. Each list in the loader shows its name and its number of questions, for example &lt;i&gt;Capitals (12 Questions)&lt;/i&gt;.</source>
        <translation>Відкрийте тест у завантажувачі тестів і натисніть другу кнопку &lt;b&gt;Створити&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+Р&lt;/span&gt;), щоб додати до нього список. Кожен список у завантажувачі показує свою назву та кількість питань, наприклад &lt;i&gt;Столиці (12 питань)&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>An existing quiz file</source>
        <translation>Наявний файл тесту</translation>
    </message>
    <message>
        <source>In the Quiz Loader press the first &lt;b&gt;Open&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+O&lt;/span&gt; or Enter) and choose the file in &lt;b&gt;Get Cramdeck Quiz&lt;/b&gt;. Its lists appear at the right; highlight one and press the list &lt;b&gt;Open&lt;/b&gt;, double-click it, or press &lt;b&gt;Close&lt;/b&gt;.</source>
        <translation>У завантажувачі тестів натисніть першу кнопку &lt;b&gt;Відкрити&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+В&lt;/span&gt; або Enter) і виберіть файл у вікні &lt;b&gt;Відкрити тест Cramdeck&lt;/b&gt;. Його списки з’являться праворуч; виділіть один і натисніть другу кнопку &lt;b&gt;Відкрити&lt;/b&gt;, двічі клацніть його або натисніть &lt;b&gt;Закрити&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;editor&quot;&gt;&lt;/a&gt;The editor</source>
        <translation>&lt;a name=&quot;editor&quot;&gt;&lt;/a&gt;Редактор</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Cramdeck Quiz Editor&lt;/b&gt; shows one card at a time: the question side in the upper (or left) box and the answer side in the lower (or right) box. Its caption tells you where you are, for example &lt;i&gt;Cramdeck Quiz Editor: Capitals 3 of 12&lt;/i&gt;: card 3 of a list whose last card is 12.</source>
        <translation>&lt;b&gt;Редактор тестів Cramdeck&lt;/b&gt; показує по одній картці: бік питання — у верхньому (або лівому) полі, бік відповіді — у нижньому (або правому). Його заголовок показує, де ви перебуваєте, наприклад &lt;i&gt;Редактор тестів Cramdeck: Столиці 3 з 12&lt;/i&gt;: картка 3 списку, остання картка якого — 12.</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Картки</translation>
    </message>
    <message>
        <source>&lt;b&gt;Next&lt;/b&gt;</source>
        <translation>&lt;b&gt;Далі&lt;/b&gt;</translation>
    </message>
    <message>
        <source>goes to the next card. On the last card it adds a new, empty card at the end of the list.</source>
        <translation>переходить до наступної картки. На останній картці додає нову порожню картку в кінець списку.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Previous&lt;/b&gt;</source>
        <translation>&lt;b&gt;Назад&lt;/b&gt;</translation>
    </message>
    <message>
        <source>goes to the card before; from the info card it goes to the last card.</source>
        <translation>переходить до попередньої картки; з інформаційної картки — до останньої.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rename&lt;/b&gt;</source>
        <translation>&lt;b&gt;Назвати&lt;/b&gt;</translation>
    </message>
    <message>
        <source>gives the list another name.</source>
        <translation>дає списку іншу назву.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Next List&lt;/b&gt;</source>
        <translation>&lt;b&gt;Список далі&lt;/b&gt;</translation>
    </message>
    <message>
        <source>goes to the info card of the next list of the quiz.</source>
        <translation>переходить до інформаційної картки наступного списку тесту.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Delete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Видалити&lt;/b&gt;</translation>
    </message>
    <message>
        <source>deletes the card shown, after asking. The info card and card 1 cannot be deleted.</source>
        <translation>видаляє показану картку, попередньо запитавши. Інформаційну картку й картку 1 видалити не можна.</translation>
    </message>
    <message>
        <source>&lt;b&gt;WordPad&lt;/b&gt;</source>
        <translation>&lt;b&gt;Редактор&lt;/b&gt;</translation>
    </message>
    <message>
        <source>starts a word processor, for example to draft long texts; copy and paste between the two.</source>
        <translation>запускає текстовий процесор, наприклад щоб підготувати довгі тексти; копіюйте й вставляйте текст між ними.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Done&lt;/b&gt;</source>
        <translation>&lt;b&gt;Готово&lt;/b&gt;</translation>
    </message>
    <message>
        <source>keeps the card shown, saves the quiz file and closes the editor (also Escape).</source>
        <translation>зберігає показану картку, зберігає файл тесту й закриває редактор (також Esc).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+S&lt;/b&gt; saves the quiz file and keeps the editor open. A list holds up to 99 questions.</source>
        <translation>&lt;b&gt;Ctrl+S&lt;/b&gt; зберігає файл тесту, не закриваючи редактора. Список містить до 99 питань.</translation>
    </message>
    <message>
        <source>The info card</source>
        <translation>Інформаційна картка</translation>
    </message>
    <message>
        <source>Card 0 of every list is the info card. Write on it what the list is about, how to answer (for example &amp;ldquo;type the capital with a capital letter&amp;rdquo;) and who wrote it. The student sees it when the quiz window opens and again at the end of every run.</source>
        <translation>Картка 0 кожного списку — інформаційна. Напишіть на ній, про що цей список, як відповідати (наприклад, &amp;ldquo;пишіть назву столиці з великої літери&amp;rdquo;) і хто його написав. Учень бачить її, коли відкривається вікно тесту, і знову наприкінці кожного проходження.</translation>
    </message>
    <message>
        <source>Writing answers that Cramdeck can grade</source>
        <translation>Як писати відповіді, які Cramdeck може перевірити</translation>
    </message>
    <message>
        <source>When a student types an answer, Cramdeck compares it with the &lt;b&gt;first line&lt;/b&gt; of the answer side, exactly: capital letters count, and a blank at the end counts. Put the expected answer alone on the first line and any explanation on the lines below it.</source>
        <translation>Коли учень вводить відповідь, Cramdeck порівнює її з &lt;b&gt;першим рядком&lt;/b&gt; боку відповіді точно: великі літери мають значення, і пробіл у кінці теж. Напишіть очікувану відповідь окремо в першому рядку, а пояснення — у рядках під ним.</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Форматування</translation>
    </message>
    <message>
        <source>The toolbar at the top formats the box you are writing in:</source>
        <translation>Панель інструментів угорі форматує поле, у якому ви пишете:</translation>
    </message>
    <message>
        <source>the four lists: &lt;b&gt;font name&lt;/b&gt;, &lt;b&gt;font size&lt;/b&gt;, &lt;b&gt;text colour&lt;/b&gt;, and the &lt;b&gt;background colour&lt;/b&gt; of this side of this card (each side of each card keeps its own background; new cards are white);</source>
        <translation>чотири списки: &lt;b&gt;назва шрифту&lt;/b&gt;, &lt;b&gt;розмір шрифту&lt;/b&gt;, &lt;b&gt;колір тексту&lt;/b&gt; і &lt;b&gt;колір тла&lt;/b&gt; цього боку цієї картки (кожен бік кожної картки має власне тло; нові картки білі);</translation>
    </message>
    <message>
        <source>&lt;b&gt;B&lt;/b&gt;, &lt;i&gt;I&lt;/i&gt;, &lt;u&gt;U&lt;/u&gt; and &lt;s&gt;S&lt;/s&gt;: bold, italic, underline and strikethrough; each switches the selected text on or off;</source>
        <translation>&lt;b&gt;B&lt;/b&gt;, &lt;i&gt;I&lt;/i&gt;, &lt;u&gt;U&lt;/u&gt; і &lt;s&gt;S&lt;/s&gt;: жирний, курсив, підкреслений і закреслений; кожна з цих кнопок вмикає або вимикає своє оформлення для виділеного тексту;</translation>
    </message>
    <message>
        <source>&lt;b&gt;N&lt;/b&gt; (Normal) takes bold, italic, underline and strikethrough away and leaves the rest;</source>
        <translation>&lt;b&gt;N&lt;/b&gt; (звичайний) прибирає жирний, курсив, підкреслення й закреслення, а решту лишає;</translation>
    </message>
    <message>
        <source>left, centre and right alignment, and bullets;</source>
        <translation>вирівнювання ліворуч, по центру й праворуч, а також маркери;</translation>
    </message>
    <message>
        <source>the &lt;b&gt;Font&lt;/b&gt; button opens a font window for the selected text (select some text first).</source>
        <translation>кнопка &lt;b&gt;Шрифт&lt;/b&gt; відкриває вікно шрифту для виділеного тексту (спершу виділіть текст).</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;options&quot;&gt;&lt;/a&gt;Options for the teacher</source>
        <translation>&lt;a name=&quot;options&quot;&gt;&lt;/a&gt;Параметри для вчителя</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Options&lt;/b&gt; in the main window. Every box takes effect at once; &lt;b&gt;Done&lt;/b&gt; closes the window. The options are written to disk when Cramdeck quits. While the mouse is over a control, the line at the top explains it.</source>
        <translation>Натисніть &lt;b&gt;Параметри&lt;/b&gt; в головному вікні. Кожне поле діє одразу; &lt;b&gt;Готово&lt;/b&gt; закриває вікно. Параметри записуються на диск, коли Cramdeck закривається. Поки вказівник миші над елементом керування, рядок угорі пояснює його.</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Учні</translation>
    </message>
    <message>
        <source>Cramdeck knows up to 50 students. Free places in the &lt;b&gt;Student Name&lt;/b&gt; list show &lt;i&gt;Open:&lt;/i&gt;.</source>
        <translation>Cramdeck знає до 50 учнів. Вільні місця у списку &lt;b&gt;Ім’я учня&lt;/b&gt; позначено як &lt;i&gt;Open:&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>To add a student, pick an &lt;i&gt;Open:&lt;/i&gt; place in the Student Name list, press &lt;b&gt;Add New Student&lt;/b&gt;, type the name and press &lt;b&gt;Okay&lt;/b&gt;.</source>
        <translation>Щоб додати учня, виберіть у списку «Ім’я учня» місце &lt;i&gt;Open:&lt;/i&gt;, натисніть &lt;b&gt;Додати учня&lt;/b&gt;, введіть ім’я й натисніть &lt;b&gt;Гаразд&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>To remove a student, pick the name and press &lt;b&gt;Remove Student&lt;/b&gt;, then &lt;b&gt;Yes&lt;/b&gt;.</source>
        <translation>Щоб вилучити учня, виберіть його ім’я й натисніть &lt;b&gt;Вилучити учня&lt;/b&gt;, потім &lt;b&gt;Так&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The student picked in the Student Name list when you press &lt;b&gt;Done&lt;/b&gt; is the current student: the one whose mistakes are recorded.</source>
        <translation>Учень, вибраний у списку «Ім’я учня», коли ви натискаєте &lt;b&gt;Готово&lt;/b&gt;, стає поточним учнем: саме його помилки записуються.</translation>
    </message>
    <message>
        <source>Mistake tracking</source>
        <translation>Відстеження помилок</translation>
    </message>
    <message>
        <source>With &lt;b&gt;Track Mistakes in Quizzes&lt;/b&gt; on, every card answered Incorrect is marked for the current student. The student can later run a quiz on the marked cards alone (the &lt;b&gt;Mistake&lt;/b&gt; button). To start afresh, choose in the list at the bottom whose marks to clear (this student or all students, in the current list or in the whole quiz) and press &lt;b&gt;Clear&lt;/b&gt;. While tracking is on, Done asks for a student to be picked.</source>
        <translation>Коли ввімкнено &lt;b&gt;Відстежувати помилки в тестах&lt;/b&gt;, кожна картка з відповіддю «Невірно» позначається для поточного учня. Пізніше учень може пройти тест лише за позначеними картками (кнопка &lt;b&gt;Помилки&lt;/b&gt;). Щоб почати заново, виберіть у списку внизу, чиї позначки стерти (цього учня чи всіх учнів, у поточному списку чи в усьому тесті), і натисніть &lt;b&gt;Стерти&lt;/b&gt;. Поки відстеження ввімкнено, «Готово» вимагає вибрати учня.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результати</translation>
    </message>
    <message>
        <source>&lt;b&gt;View Quiz Results&lt;/b&gt; shows, for every list of the open quiz, every student&apos;s score: the number of questions without a mistake mark, and the percentage. The report can be printed (&lt;b&gt;Print&lt;/b&gt;) or saved as a document (&lt;b&gt;Save&lt;/b&gt;) that word processors open.</source>
        <translation>&lt;b&gt;Результати тестів&lt;/b&gt; показує для кожного списку відкритого тесту оцінку кожного учня: кількість питань без позначки помилки й відсоток. Звіт можна надрукувати (&lt;b&gt;Друк&lt;/b&gt;) або зберегти як документ (&lt;b&gt;Зберегти&lt;/b&gt;), який відкривають текстові процесори.</translation>
    </message>
    <message>
        <source>Quiz rules and style</source>
        <translation>Правила й вигляд тесту</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quiz Style&lt;/b&gt;: &lt;b&gt;Over/Under&lt;/b&gt; puts the answer box under the question box; &lt;b&gt;Side by Side&lt;/b&gt; puts it at the right.</source>
        <translation>&lt;b&gt;Вигляд тесту&lt;/b&gt;: &lt;b&gt;Одне під одним&lt;/b&gt; розміщує поле відповіді під полем питання; &lt;b&gt;Поруч&lt;/b&gt; — праворуч від нього.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Reverse Question &amp;amp; Answer&lt;/b&gt; shows the answer side first, and the student answers with the question.</source>
        <translation>&lt;b&gt;Поміняти питання й відповідь&lt;/b&gt; спершу показує бік відповіді, і учень відповідає питанням.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mix Order of Questions&lt;/b&gt; asks the cards in a new order at every run.</source>
        <translation>&lt;b&gt;Перемішати питання&lt;/b&gt; ставить картки в новому порядку під час кожного проходження.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Stop Done and Next Until Quiz Is Complete&lt;/b&gt; keeps the student in a run until every card is answered.</source>
        <translation>&lt;b&gt;Вимкнути «Готово» і «Далі» до кінця тесту&lt;/b&gt; не випускає учня з проходження, доки не дано відповіді на кожну картку.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Force Use of Answer Box and Auto Advance&lt;/b&gt;: the student must type every answer, and Cramdeck grades it.</source>
        <translation>&lt;b&gt;Обов’язкове поле відповіді й автоперехід&lt;/b&gt;: учень мусить вводити кожну відповідь, і Cramdeck її перевіряє.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lock Editor&lt;/b&gt; keeps students from editing: Edit, and New in the Quiz Loader, do nothing.</source>
        <translation>&lt;b&gt;Заблокувати редактор&lt;/b&gt; не дає учням редагувати: «Змінити», а також «Створити» в завантажувачі тестів нічого не роблять.</translation>
    </message>
    <message>
        <source>The password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Type a password (up to 15 characters) into the &lt;b&gt;Password&lt;/b&gt; box. From the next time Options opens, the editor lock, the results, the student list buttons, the two strict quiz rules and all but the first clear choice stay greyed out until the password is typed into the same box. Students can still choose their name, the quiz style, the order and the direction. &lt;b&gt;Delete Password&lt;/b&gt; removes the password after asking for it once more. Cramdeck stores only a scrambled form of the password, never the password itself.</source>
        <translation>Введіть пароль (до 15 символів) у поле &lt;b&gt;Пароль&lt;/b&gt;. Починаючи з наступного відкриття параметрів, блокування редактора, результати, кнопки списку учнів, два суворі правила тесту й усі варіанти стирання, крім першого, лишаються неактивними, доки в те саме поле не введуть пароль. Учні все одно можуть вибирати своє ім’я, вигляд тесту, порядок і напрямок. &lt;b&gt;Видалити пароль&lt;/b&gt; видаляє пароль, ще раз запитавши його. Cramdeck зберігає лише перетворений вигляд пароля, а не сам пароль.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;take&quot;&gt;&lt;/a&gt;Taking a quiz (for the student)</source>
        <translation>&lt;a name=&quot;take&quot;&gt;&lt;/a&gt;Проходження тесту (для учня)</translation>
    </message>
    <message>
        <source>If your teacher tracks mistakes: press &lt;b&gt;Options&lt;/b&gt;, pick your name in the &lt;b&gt;Student Name&lt;/b&gt; list and press &lt;b&gt;Done&lt;/b&gt;.</source>
        <translation>Якщо вчитель відстежує помилки: натисніть &lt;b&gt;Параметри&lt;/b&gt;, виберіть своє ім’я у списку &lt;b&gt;Ім’я учня&lt;/b&gt; і натисніть &lt;b&gt;Готово&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Open&lt;/b&gt;, open the quiz file, highlight your list and press the list &lt;b&gt;Open&lt;/b&gt;.</source>
        <translation>Натисніть &lt;b&gt;Відкрити&lt;/b&gt;, відкрийте файл тесту, виділіть свій список і натисніть другу кнопку &lt;b&gt;Відкрити&lt;/b&gt; (для списку).</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Begin&lt;/b&gt;. The quiz window opens with the info card of the list; its caption shows the list&apos;s name and number of questions.</source>
        <translation>Натисніть &lt;b&gt;Почати&lt;/b&gt;. Відкриється вікно тесту з інформаційною карткою списку; у його заголовку — назва списку й кількість питань.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Begin&lt;/b&gt; in the quiz window. Its lamp lights up while a run is going, and the first question appears.</source>
        <translation>Натисніть &lt;b&gt;Почати&lt;/b&gt; у вікні тесту. Поки триває проходження, світиться лампочка, і з’являється перше питання.</translation>
    </message>
    <message>
        <source>Type your answer in the box above the empty answer box, or just think of it, and press &lt;b&gt;Reveal&lt;/b&gt; (or Enter). The answer appears. A typed answer is marked &lt;b&gt;CORRECT&lt;/b&gt; in blue or &lt;b&gt;INCORRECT&lt;/b&gt; in red.</source>
        <translation>Введіть відповідь у поле над порожнім полем відповіді або просто подумки відповідайте й натисніть &lt;b&gt;Показати&lt;/b&gt; (або Enter). З’явиться відповідь. Введену відповідь позначено синім &lt;b&gt;ВІРНО&lt;/b&gt; або червоним &lt;b&gt;НЕВІРНО&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Correct&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+O&lt;/span&gt;) if you knew it, or &lt;b&gt;Incorrect&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+I&lt;/span&gt;) if you did not. The focus is already on the button that the typed answer earned, so Enter usually does it. The next question appears.</source>
        <translation>Натисніть &lt;b&gt;Вірно&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+В&lt;/span&gt;), якщо ви знали відповідь, або &lt;b&gt;Невірно&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+Н&lt;/span&gt;), якщо ні. Фокус уже стоїть на кнопці, на яку заслуговує введена відповідь, тож зазвичай досить натиснути Enter. З’являється наступне питання.</translation>
    </message>
    <message>
        <source>Cards you got wrong come back until you get them right. When every card is done, Cramdeck says &lt;i&gt;Congratulations! You did it!&lt;/i&gt; and shows the info card again.</source>
        <translation>Картки, на які ви відповіли неправильно, повертаються, доки ви не відповісте правильно. Коли всі картки пройдено, Cramdeck каже &lt;i&gt;Вітаємо! У вас вийшло!&lt;/i&gt; і знову показує інформаційну картку.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Done&lt;/b&gt; (or Escape) to close the quiz window. Your mistake marks are saved.</source>
        <translation>Натисніть &lt;b&gt;Готово&lt;/b&gt; (або Esc), щоб закрити вікно тесту. Ваші позначки помилок збережено.</translation>
    </message>
    <message>
        <source>The other buttons</source>
        <translation>Інші кнопки</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mistake&lt;/b&gt;</source>
        <translation>&lt;b&gt;Помилки&lt;/b&gt;</translation>
    </message>
    <message>
        <source>runs a quiz on the cards marked as your mistakes only. Getting them right does not remove the marks; they are cleared in Options.</source>
        <translation>запускає тест лише за картками, позначеними як ваші помилки. Правильні відповіді не знімають позначок; їх стирають у параметрах.</translation>
    </message>
    <message>
        <source>goes to the next list of the quiz.</source>
        <translation>переходить до наступного списку тесту.</translation>
    </message>
    <message>
        <source>stops the run at once and shows the info card; it works even when the teacher&apos;s rules keep you in the run.</source>
        <translation>одразу зупиняє проходження й показує інформаційну картку; працює навіть тоді, коли правила вчителя не випускають вас із проходження.</translation>
    </message>
    <message>
        <source>When the answer box must be used, the verdict ends with &lt;i&gt;- Press ENTER&lt;/i&gt;: press Enter to go on. When the quiz must be finished first, Begin, Mistake, Next and Done say &lt;i&gt;You must finish the Quiz first.&lt;/i&gt; until every card is done.</source>
        <translation>Коли поле відповіді обов’язкове, вердикт закінчується словами &lt;i&gt;- Натисніть ENTER&lt;/i&gt;: натисніть Enter, щоб продовжити. Коли тест треба спершу завершити, «Почати», «Помилки», «Далі» й «Готово» відповідають &lt;i&gt;Спершу потрібно завершити тест.&lt;/i&gt;, доки не пройдено всі картки.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;keys&quot;&gt;&lt;/a&gt;Keys</source>
        <translation>&lt;a name=&quot;keys&quot;&gt;&lt;/a&gt;Клавіші</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Вікно</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавіша</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>every window</source>
        <translation>будь-яке вікно</translation>
    </message>
    <message>
        <source>Alt + underlined letter</source>
        <translation>Alt + підкреслена літера</translation>
    </message>
    <message>
        <source>presses that button</source>
        <translation>натискає цю кнопку</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>presses the default button</source>
        <translation>натискає типову кнопку</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>presses the window&apos;s Close, Cancel, Quit or Done button, where it has one</source>
        <translation>натискає кнопку вікна «Закрити», «Скасувати», «Вийти» або «Готово», якщо вона є</translation>
    </message>
    <message>
        <source>quiz window</source>
        <translation>вікно тесту</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>stop the run</source>
        <translation>зупинити проходження</translation>
    </message>
    <message>
        <source>editor</source>
        <translation>редактор</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>save the quiz file</source>
        <translation>зберегти файл тесту</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>ця довідка</translation>
    </message>
    <message>
        <source>close the help</source>
        <translation>закрити довідку</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;files&quot;&gt;&lt;/a&gt;Files</source>
        <translation>&lt;a name=&quot;files&quot;&gt;&lt;/a&gt;Файли</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quiz files&lt;/b&gt; (&lt;code&gt;.cdk&lt;/code&gt;) are kept wherever you save them. Cramdeck writes a quiz through a temporary file next to it, so a quiz is never left half written.</source>
        <translation>&lt;b&gt;Файли тестів&lt;/b&gt; (&lt;code&gt;.cdk&lt;/code&gt;) зберігаються там, де ви їх зберегли. Cramdeck записує тест через тимчасовий файл поруч із ним, тож тест ніколи не лишається записаним наполовину.</translation>
    </message>
    <message>
        <source>A &lt;b&gt;sample quiz&lt;/b&gt;, &lt;code&gt;sample.cdk&lt;/code&gt;, comes with Cramdeck (on Debian and Ubuntu in &lt;code&gt;/usr/share/cramdeck/examples&lt;/code&gt;): open it in the Quiz Loader to try a run. Cramdeck saves mistake marks and edits into the quiz file itself, so copy the sample into your own folder with the file manager before you edit it or track mistakes on it.</source>
        <translation>&lt;b&gt;Зразок тесту&lt;/b&gt;, &lt;code&gt;sample.cdk&lt;/code&gt;, постачається з Cramdeck (у Debian і Ubuntu — у &lt;code&gt;/usr/share/cramdeck/examples&lt;/code&gt;): відкрийте його в завантажувачі тестів, щоб спробувати. Cramdeck зберігає позначки помилок і зміни в самому файлі тесту, тож перш ніж редагувати зразок чи відстежувати на ньому помилки, скопіюйте його у власну теку за допомогою файлового менеджера.</translation>
    </message>
    <message>
        <source>&lt;b&gt;cramdeck.ini&lt;/b&gt; holds the options and the student list. It is kept in the folder where Cramdeck was first started.</source>
        <translation>&lt;b&gt;cramdeck.ini&lt;/b&gt; містить параметри і список учнів. Цей файл зберігається в теці, де Cramdeck було вперше запущено.</translation>
    </message>
    <message>
        <source>&lt;b&gt;cramdeck.hlp&lt;/b&gt;: this help is built into Cramdeck. A school can replace it with its own: put an HTML file named &lt;code&gt;cramdeck.hlp&lt;/code&gt; in the folder where Cramdeck keeps &lt;code&gt;cramdeck.ini&lt;/code&gt;, and Help shows that file instead.</source>
        <translation>&lt;b&gt;cramdeck.hlp&lt;/b&gt;: ця довідка вбудована в Cramdeck. Школа може замінити її власною: покладіть HTML-файл із назвою &lt;code&gt;cramdeck.hlp&lt;/code&gt; у теку, де Cramdeck зберігає &lt;code&gt;cramdeck.ini&lt;/code&gt;, і кнопка «Довідка» показуватиме цей файл.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;more&quot;&gt;&lt;/a&gt;Reviews, charts and reading aloud</source>
        <translation>&lt;a name=&quot;more&quot;&gt;&lt;/a&gt;Повторення, графіки й читання вголос</translation>
    </message>
    <message>
        <source>Due cards</source>
        <translation>Картки до повторення</translation>
    </message>
    <message>
        <source>With a student picked, Cramdeck remembers every graded answer and works out, card by card, when the student should see it again: soon for a card that was hard, weeks later for one that is known well. &lt;b&gt;Due&lt;/b&gt; in the quiz window runs the cards whose day has come, with a few cards never seen before (&lt;b&gt;New Cards a Day per List&lt;/b&gt; in Options). The line under the cards says how many are due; tick &lt;b&gt;Due in the Whole Quiz&lt;/b&gt; to take them from every list. In Options the teacher sets how sure a student should be of a card when it comes back (&lt;b&gt;Retention Target&lt;/b&gt;).</source>
        <translation>Коли вибрано учня, Cramdeck запам’ятовує кожну оцінену відповідь і обчислює для кожної картки, коли учневі слід побачити її знову: скоро — для картки, яка була важкою, через кілька тижнів — для добре відомої. &lt;b&gt;Повтор&lt;/b&gt; у вікні тесту запускає проходження з картками, чий день настав, і кількома ще не баченими картками (&lt;b&gt;Нових карток на день&lt;/b&gt; у параметрах). Рядок під картками показує, скільки карток до повторення; позначте &lt;b&gt;Повтор з усього тесту&lt;/b&gt;, щоб брати їх з усіх списків. У параметрах вчитель задає, наскільки впевнено учень має знати картку, коли вона повертається (&lt;b&gt;Ціль запам’ятовування&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Графіки</translation>
    </message>
    <message>
        <source>&lt;b&gt;Charts&lt;/b&gt; in the quiz window shows the student&apos;s own progress; &lt;b&gt;Charts&lt;/b&gt; in the results shows the whole class: the class average by week, how well each list is known, today&apos;s marks, reviews per day and the hardest cards. Every chart has its table beside it, and can be printed, saved as a picture or exported as CSV.</source>
        <translation>&lt;b&gt;Графіки&lt;/b&gt; у вікні тесту показують власні успіхи учня; &lt;b&gt;Графіки&lt;/b&gt; в результатах показують увесь клас: середнє класу за тижнями, наскільки добре знають кожен список, позначки на сьогодні, повторення за день і найважчі картки. Кожен графік має поруч свою таблицю, і його можна надрукувати, зберегти як зображення або експортувати в CSV.</translation>
    </message>
    <message>
        <source>Reading aloud</source>
        <translation>Читання вголос</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speak&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;F5&lt;/span&gt;) reads the shown side of the card aloud; with &lt;b&gt;Read aloud&lt;/b&gt; ticked, every question and answer is read as it appears. The teacher chooses the language each list is read in, in the editor (&lt;b&gt;Read-aloud language&lt;/b&gt;).</source>
        <translation>&lt;b&gt;Читати&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;F5&lt;/span&gt;) читає вголос показаний бік картки; коли позначено &lt;b&gt;Вголос&lt;/b&gt;, кожне питання й кожна відповідь читаються, щойно з’являються. Вчитель вибирає в редакторі, якою мовою читати кожен список (&lt;b&gt;Мова читання вголос&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>Електронні таблиці</translation>
    </message>
    <message>
        <source>Right-click the lists in the Quiz Loader to import cards from a spreadsheet (CSV, ODS or XLSX: the question in the first column, the answer in the second), to export a list as CSV, or to print a worksheet. &lt;b&gt;Export&lt;/b&gt; in the results saves the scores as CSV.</source>
        <translation>Клацніть правою кнопкою миші на списках у завантажувачі тестів, щоб імпортувати картки з електронної таблиці (CSV, ODS або XLSX: питання в першому стовпці, відповідь у другому), експортувати список у CSV або надрукувати робочий аркуш. &lt;b&gt;Експорт&lt;/b&gt; у результатах зберігає оцінки в CSV.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Cramdeck speaks the language of the desktop when it knows it (English, German, French, Spanish, Polish and Ukrainian). To choose another, pick it under &lt;b&gt;Language&lt;/b&gt; at the bottom of Options; it is used from the next start.</source>
        <translation>Cramdeck розмовляє мовою системи, якщо знає її (англійська, німецька, французька, іспанська, польська та українська). Щоб вибрати іншу, виберіть її в полі &lt;b&gt;Мова&lt;/b&gt; внизу параметрів; її буде застосовано з наступного запуску.</translation>
    </message>
    <message>
        <source>read the shown side aloud</source>
        <translation>прочитати вголос показаний бік</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Cramdeck Help</source>
        <translation>Довідка Cramdeck</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Текст довідки</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Shows the Cramdeck help.</source>
        <translation>Показує довідку Cramdeck.</translation>
    </message>
    <message>
        <source>Help file to show (default: the built-in help).</source>
        <translation>Файл довідки для показу (типово — вбудована довідка).</translation>
    </message>
</context>
<context>
    <name>ListNameDialog</name>
    <message>
        <source>List name</source>
        <translation>Назва списку</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;Гаразд</translation>
    </message>
    <message>
        <source>I like it like that!</source>
        <translation>Мені так подобається!</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Forget it.</source>
        <translation>Не треба.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Not yet reviewed</source>
        <translation>Ще не повторювали</translation>
    </message>
    <message>
        <source>Below 50 %</source>
        <translation>Менше 50 %</translation>
    </message>
    <message>
        <source>50 to 69 %</source>
        <translation>Від 50 до 69 %</translation>
    </message>
    <message>
        <source>70 to 84 %</source>
        <translation>Від 70 до 84 %</translation>
    </message>
    <message>
        <source>85 to 94 %</source>
        <translation>Від 85 до 94 %</translation>
    </message>
    <message>
        <source>95 % and above</source>
        <translation>95 % і більше</translation>
    </message>
    <message>
        <source>Days from today</source>
        <translation>Днів від сьогодні</translation>
    </message>
    <message>
        <source>%1: table</source>
        <translation>%1: таблиця</translation>
    </message>
    <message>
        <source>Class average by week</source>
        <translation>Середнє класу за тижнями</translation>
    </message>
    <message>
        <source>Week of</source>
        <translation>Тиждень від</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Усі списки</translation>
    </message>
    <message numerus="yes">
        <source>Correct answers in per cent among the class&apos;s graded answers, week by week, for %n list(s): %1 % of %2 answers in the period.</source>
        <translation>
            <numerusform>Частка правильних відповідей серед оцінених відповідей класу, у відсотках, тиждень за тижнем, для %n списку: за період правильних %1 %, усього відповідей — %2.</numerusform>
            <numerusform>Частка правильних відповідей серед оцінених відповідей класу, у відсотках, тиждень за тижнем, для %n списків: за період правильних %1 %, усього відповідей — %2.</numerusform>
            <numerusform>Частка правильних відповідей серед оцінених відповідей класу, у відсотках, тиждень за тижнем, для %n списків: за період правильних %1 %, усього відповідей — %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>No answers were graded in this period.</source>
        <translation>За цей період не оцінено жодної відповіді.</translation>
    </message>
    <message>
        <source>How well each list is known now</source>
        <translation>Наскільки добре знають кожен список зараз</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Учень</translation>
    </message>
    <message>
        <source>Mean chance of recall today of each list&apos;s cards, per student, in per cent (cards never reviewed count as 0). Highest %1 % (%2), lowest %3 % (%4).</source>
        <translation>Середня ймовірність пригадати сьогодні картки кожного списку, для кожного учня, у відсотках (картки, яких ще не повторювали, рахуються як 0). Найвища — %1 % (%2), найнижча — %3 % (%4).</translation>
    </message>
    <message>
        <source>No student has reviewed these lists yet.</source>
        <translation>Ще жоден учень не повторював ці списки.</translation>
    </message>
    <message>
        <source>Today&apos;s marks</source>
        <translation>Позначки на сьогодні</translation>
    </message>
    <message>
        <source>Questions without a mistake mark, in per cent of each list&apos;s questions, as the results show them; on average %1 %.</source>
        <translation>Питання без позначки помилки, у відсотках від питань кожного списку, як їх показують результати; у середньому %1 %.</translation>
    </message>
    <message>
        <source>No student has marks on these lists.</source>
        <translation>Жоден учень не має позначок у цих списках.</translation>
    </message>
    <message>
        <source>Reviews per day</source>
        <translation>Повторень за день</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Reviews</source>
        <translation>Повторення</translation>
    </message>
    <message>
        <source>%1 reviews on %2 of %3 days; at most %4 in a day.</source>
        <translation>Повторень: %1 за %2 з %3 днів; щонайбільше %4 за день.</translation>
    </message>
    <message>
        <source>Correct answers by week</source>
        <translation>Правильні відповіді за тижнями</translation>
    </message>
    <message>
        <source>Correct (%)</source>
        <translation>Правильно (%)</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Відповіді</translation>
    </message>
    <message>
        <source>%1 % of %2 answers were correct in the period.</source>
        <translation>За період правильних відповідей — %1 % з %2.</translation>
    </message>
    <message>
        <source>Cards by chance of recall today</source>
        <translation>Картки за ймовірністю пригадати сьогодні</translation>
    </message>
    <message>
        <source>Chance of recall</source>
        <translation>Ймовірність пригадати</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Картки</translation>
    </message>
    <message>
        <source>Of %1 cards, %2 are not yet reviewed, %3 have a chance of recall below 70 % and %4 of 85 % or more.</source>
        <translation>Усього карток: %1; ще не повторювали: %2; ймовірність пригадати нижча за 70 %: %3; 85 % і більше: %4.</translation>
    </message>
    <message>
        <source>Cards falling due in the next 30 days</source>
        <translation>Картки до повторення в найближчі 30 днів</translation>
    </message>
    <message>
        <source>Cards due</source>
        <translation>Картки до повторення</translation>
    </message>
    <message>
        <source>%1 cards fall due in the next 30 days, %2 of them today (with those overdue).</source>
        <translation>Карток до повторення в найближчі 30 днів: %1, з них сьогодні (разом із простроченими): %2.</translation>
    </message>
    <message>
        <source>Hardest cards of %1</source>
        <translation>Найважчі картки: %1</translation>
    </message>
    <message>
        <source>Hardest cards</source>
        <translation>Найважчі картки</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питання</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Lapses</source>
        <translation>Забування</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Складність</translation>
    </message>
    <message>
        <source>No card of these lists has been reviewed yet.</source>
        <translation>Жодну картку цих списків ще не повторювали.</translation>
    </message>
    <message numerus="yes">
        <source>The %n card(s) forgotten most often, then the hardest to learn (difficulty 1 to 10); the first: &quot;%1&quot;, forgotten %2 times.</source>
        <translation>
            <numerusform>Картки, які найчастіше забували, а далі найважчі для вивчення (складність від 1 до 10), усього %n; перша: «%1», забувань: %2.</numerusform>
            <numerusform>Картки, які найчастіше забували, а далі найважчі для вивчення (складність від 1 до 10), усього %n; перша: «%1», забувань: %2.</numerusform>
            <numerusform>Картки, які найчастіше забували, а далі найважчі для вивчення (складність від 1 до 10), усього %n; перша: «%1», забувань: %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizEngine</name>
    <message numerus="yes">
        <source>%1 of %n right the first time</source>
        <translation>
            <numerusform>%1 з %n — правильно з першого разу</numerusform>
            <numerusform>%1 з %n — правильно з першого разу</numerusform>
            <numerusform>%1 з %n — правильно з першого разу</numerusform>
        </translation>
    </message>
    <message>
        <source>No cards are due.</source>
        <translation>Немає карток до повторення.</translation>
    </message>
    <message>
        <source>No student picked: answers are not recorded.</source>
        <translation>Учня не вибрано: відповіді не записуються.</translation>
    </message>
    <message>
        <source>1 card due</source>
        <translation>До повторення: 1 картка</translation>
    </message>
    <message>
        <source>%1 cards due</source>
        <translation>Карток до повторення: %1</translation>
    </message>
    <message>
        <source>Next card due on %1</source>
        <translation>Наступне повторення: %1</translation>
    </message>
    <message>
        <source>%1 in the whole quiz</source>
        <translation>%1 (в усьому тесті)</translation>
    </message>
</context>
<context>
    <name>QuizText</name>
    <message numerus="yes">
        <source>Cramdeck Quiz : %1 (%n Questions)</source>
        <translation>
            <numerusform>Тест Cramdeck : %1 (%n питання)</numerusform>
            <numerusform>Тест Cramdeck : %1 (%n питання)</numerusform>
            <numerusform>Тест Cramdeck : %1 (%n питань)</numerusform>
        </translation>
    </message>
    <message>
        <source>You must finish</source>
        <translation>Спершу потрібно</translation>
    </message>
    <message>
        <source>the Quiz first.</source>
        <translation>завершити тест.</translation>
    </message>
    <message>
        <source>There are no Questions!</source>
        <translation>Питань немає!</translation>
    </message>
    <message>
        <source>Press Begin or Mistake to commence this Quiz.</source>
        <translation>Натисніть «Почати» або «Помилки», щоб розпочати цей тест.</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Вітаємо!</translation>
    </message>
    <message>
        <source>You did it!</source>
        <translation>У вас вийшло!</translation>
    </message>
    <message>
        <source> CORRECT</source>
        <translation> ВІРНО</translation>
    </message>
    <message>
        <source> INCORRECT</source>
        <translation> НЕВІРНО</translation>
    </message>
    <message>
        <source> CORRECT (%1)</source>
        <translation> ВІРНО (%1)</translation>
    </message>
    <message>
        <source> - Press ENTER</source>
        <translation> - Натисніть ENTER</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Reads each new question and each revealed answer by itself.</source>
        <translation>Сам читає вголос кожне нове питання і кожну показану відповідь.</translation>
    </message>
    <message>
        <source>Reads the shown side aloud (F5).</source>
        <translation>Читає вголос показаний бік (F5).</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Системна</translation>
    </message>
    <message>
        <source>Read-aloud language: %1</source>
        <translation>Мова читання вголос: %1</translation>
    </message>
    <message>
        <source>The read-aloud language could not be saved.</source>
        <translation>Не вдалося зберегти мову читання вголос.</translation>
    </message>
</context>
<context>
    <name>ReviewLog</name>
    <message>
        <source>The review log could not be written: %1</source>
        <translation>Не вдалося записати журнал повторень: %1</translation>
    </message>
    <message>
        <source>The quiz goes on, but these answers are not kept.</source>
        <translation>Тест триває, але ці відповіді не зберігаються.</translation>
    </message>
</context>
<context>
    <name>SheetCommands</name>
    <message>
        <source>Import Cards</source>
        <translation>Імпорт карток</translation>
    </message>
    <message>
        <source>CSV (*.csv)|*.csv</source>
        <translation>CSV (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Spreadsheets (*.ods;*.xlsx;*.csv;*.tsv;*.txt)|*.ods;*.xlsx;*.csv;*.tsv;*.txt|All Files (*)|*</source>
        <translation>Електронні таблиці (*.ods;*.xlsx;*.csv;*.tsv;*.txt)|*.ods;*.xlsx;*.csv;*.tsv;*.txt|Усі файли (*)|*</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Експорт списку</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Експорт результатів</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation>Друк робочого аркуша</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Команди</translation>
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
        <translation>Використання: cramdeck-tool COMMAND ...
  info FILE.cdk                          списки та кількість питань у них
  check FILE.cdk                         прочитати файл так, як це робить Cramdeck
  import SHEET FILE.cdk [--list NAME]    картки з електронної таблиці в тест
  export FILE.cdk --list NAME            список у форматі CSV у стандартний вивід
  results FILE.cdk [--settings-dir DIR]  оцінки кожного учня у форматі CSV
  due FILE.cdk --student NAME [--list NAME] [--at YYYY-MM-DD]
      [--settings-dir DIR]               розклад повторень учня у форматі CSV
  reviews FILE.cdk                       журнал повторень у форматі CSV
  --help, --version (-h, -v)
</translation>
    </message>
    <message numerus="yes">
        <source>%n List(s)</source>
        <translation>
            <numerusform>%n список</numerusform>
            <numerusform>%n списки</numerusform>
            <numerusform>%n списків</numerusform>
        </translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> Нічого не імпортовано.</translation>
    </message>
    <message>
        <source>Merged with changes saved on another computer.</source>
        <translation>Об’єднано зі змінами, збереженими на іншому комп’ютері.</translation>
    </message>
    <message>
        <source>Nothing was imported into it; the quiz with the new cards is the conflicting copy at %1.</source>
        <translation>До нього нічого не імпортовано; тест із новими картками — це конфліктна копія %1.</translation>
    </message>
    <message>
        <source>The quiz with the new cards was saved as %1.</source>
        <translation>Тест із новими картками збережено як %1.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Нічого не збережено.</translation>
    </message>
    <message>
        <source>Locked by %1 since %2; nothing was saved.</source>
        <translation>Заблоковано користувачем %1 з %2; нічого не збережено.</translation>
    </message>
    <message>
        <source>: no List named </source>
        <translation>: немає списку з назвою </translation>
    </message>
    <message>
        <source>unknown option </source>
        <translation>невідомий параметр </translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>не вказано команду</translation>
    </message>
    <message>
        <source>unknown command </source>
        <translation>невідома команда </translation>
    </message>
    <message>
        <source> needs a value</source>
        <translation> потребує значення</translation>
    </message>
    <message>
        <source> given twice</source>
        <translation> вказано двічі</translation>
    </message>
    <message>
        <source> takes no --list</source>
        <translation> не приймає --list</translation>
    </message>
    <message>
        <source> takes no --settings-dir</source>
        <translation> не приймає --settings-dir</translation>
    </message>
    <message>
        <source>--list needs a name</source>
        <translation>--list потребує назви</translation>
    </message>
    <message>
        <source> needs --list NAME</source>
        <translation> потребує --list NAME</translation>
    </message>
    <message>
        <source> takes </source>
        <translation> приймає </translation>
    </message>
    <message>
        <source>, not </source>
        <translation>, отримано: </translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>нічого</translation>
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
        <translation>Про </translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;Гаразд</translation>
    </message>
</context>
<context>
    <name>frmAddStudent</name>
    <message>
        <source>New Student</source>
        <translation>Новий учень</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;Гаразд</translation>
    </message>
    <message>
        <source>I like it like that!</source>
        <translation>Мені так подобається!</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Forget it.</source>
        <translation>Не треба.</translation>
    </message>
    <message>
        <source>Type new Student Name here.</source>
        <translation>Введіть тут ім’я нового учня.</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Ім’я учня</translation>
    </message>
</context>
<context>
    <name>frmChangePassword</name>
    <message>
        <source>Delete Password</source>
        <translation>Видалення пароля</translation>
    </message>
    <message>
        <source>Old password</source>
        <translation>Старий пароль</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;Гаразд</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
</context>
<context>
    <name>frmCharts</name>
    <message>
        <source>No reviews have been recorded for this quiz yet. The charts show today&apos;s marks.</source>
        <translation>Для цього тесту ще не записано жодного повторення. Графіки показують позначки на сьогодні.</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>Увесь клас</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Усі списки</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 тижні</translation>
    </message>
    <message>
        <source>A term (13 weeks)</source>
        <translation>Семестр (13 тижнів)</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Рік</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усе</translation>
    </message>
    <message>
        <source>Cramdeck Progress Charts</source>
        <translation>Графіки успіхів Cramdeck</translation>
    </message>
    <message>
        <source>S&amp;tudent:</source>
        <translation>&amp;Учень:</translation>
    </message>
    <message>
        <source>The class&apos;s charts, or one student&apos;s.</source>
        <translation>Графіки всього класу або одного учня.</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Учень</translation>
    </message>
    <message>
        <source>&amp;List:</source>
        <translation>&amp;Список:</translation>
    </message>
    <message>
        <source>Every list, or one.</source>
        <translation>Усі списки або один.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Pe&amp;riod:</source>
        <translation>&amp;Період:</translation>
    </message>
    <message>
        <source>How far back the charts of past weeks and days go.</source>
        <translation>На скільки тижнів і днів назад сягають графіки.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Період</translation>
    </message>
    <message>
        <source>C&amp;hart:</source>
        <translation>&amp;Графік:</translation>
    </message>
    <message>
        <source>The chart to show; its table stands beside it.</source>
        <translation>Графік для показу; його таблиця — поруч.</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Графік</translation>
    </message>
    <message>
        <source>Print the chart shown and its table.</source>
        <translation>Надрукувати показаний графік і його таблицю.</translation>
    </message>
    <message>
        <source>Print chart</source>
        <translation>Друк графіка</translation>
    </message>
    <message>
        <source>Save the chart shown as a PNG picture or a PDF file.</source>
        <translation>Зберегти показаний графік як зображення PNG або файл PDF.</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Зберегти графік</translation>
    </message>
    <message>
        <source>Save the table of the chart shown as CSV.</source>
        <translation>Зберегти таблицю показаного графіка у форматі CSV.</translation>
    </message>
    <message>
        <source>Export table</source>
        <translation>Експорт таблиці</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Графіки</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Зауваження</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Збереження графіка</translation>
    </message>
    <message>
        <source>PNG picture (*.png)|*.png|PDF file (*.pdf)|*.pdf</source>
        <translation>Зображення PNG (*.png)|*.png|Файл PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Експорт таблиці</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Друк</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Експорт</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>Г&amp;аразд</translation>
    </message>
</context>
<context>
    <name>frmDel</name>
    <message>
        <source>Confirm Delete</source>
        <translation>Підтвердження видалення</translation>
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
    <name>frmEdit</name>
    <message>
        <source>Cramdeck Quiz Editor</source>
        <translation>Редактор тестів Cramdeck</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питання</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>&amp;WordPad</source>
        <translation>&amp;Редактор</translation>
    </message>
    <message>
        <source>Start word processor</source>
        <translation>Запустити текстовий процесор</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Далі</translation>
    </message>
    <message>
        <source>Next card</source>
        <translation>Наступна картка</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>Previous card</source>
        <translation>Попередня картка</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>На&amp;звати</translation>
    </message>
    <message>
        <source>Rename list</source>
        <translation>Перейменувати список</translation>
    </message>
    <message>
        <source>Next &amp;List</source>
        <translation>&amp;Список далі</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Delete card</source>
        <translation>Видалити картку</translation>
    </message>
    <message>
        <source>Read-aloud language</source>
        <translation>Мова читання вголос</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>Назва шрифту</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Розмір шрифту</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Колір тексту</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Колір тла</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Жирний</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Підкреслений</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Закреслений</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Звичайний</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Маркери</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>&amp;Import Cards from a Spreadsheet...</source>
        <translation>&amp;Імпорт карток з електронної таблиці...</translation>
    </message>
    <message>
        <source>Add the cards of a spreadsheet to the end of this List.</source>
        <translation>Додати картки з електронної таблиці в кінець цього списку.</translation>
    </message>
    <message>
        <source>E&amp;xport List as CSV...</source>
        <translation>&amp;Експорт списку в CSV...</translation>
    </message>
    <message>
        <source>Save this List for a spreadsheet.</source>
        <translation>Зберегти цей список для електронної таблиці.</translation>
    </message>
    <message>
        <source>Print &amp;Worksheet...</source>
        <translation>Друк робочого &amp;аркуша...</translation>
    </message>
    <message>
        <source>Print this List: questions beside answers.</source>
        <translation>Надрукувати цей список: питання поруч із відповідями.</translation>
    </message>
    <message>
        <source>Print Questions with Answer &amp;Key...</source>
        <translation>Друк питань із &amp;ключем відповідей...</translation>
    </message>
    <message>
        <source>Print the questions, with the answers on a last page.</source>
        <translation>Надрукувати питання, а відповіді — на останній сторінці.</translation>
    </message>
    <message>
        <source>Error Loading Editor!</source>
        <translation>Помилка завантаження редактора!</translation>
    </message>
    <message>
        <source>You must select text first.</source>
        <translation>Спершу виділіть текст.</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1: увімкнено</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1: вимкнено</translation>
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
        <translation>Перевірте себе за вибраним списком тесту.</translation>
    </message>
    <message>
        <source>First Open a Quiz.</source>
        <translation>Спершу відкрийте тест.</translation>
    </message>
    <message>
        <source>Editor Locked.</source>
        <translation>Редактор заблоковано.</translation>
    </message>
    <message>
        <source>Edit the current Quiz List.</source>
        <translation>Змінити поточний список тесту.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Відкрити</translation>
    </message>
    <message>
        <source>Open a Quiz List. (Do this first)</source>
        <translation>Відкрити список тесту. (Зробіть це спершу)</translation>
    </message>
    <message>
        <source>Open quiz</source>
        <translation>Відкрити тест</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Почати</translation>
    </message>
    <message>
        <source>Begin quiz</source>
        <translation>Почати тест</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Змінити</translation>
    </message>
    <message>
        <source>Edit quiz</source>
        <translation>Змінити тест</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>Пара&amp;метри</translation>
    </message>
    <message>
        <source>Modify Cramdeck options.</source>
        <translation>Змінити параметри Cramdeck.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>Your brain is full, better quit.</source>
        <translation>Голова вже повна — час закінчувати.</translation>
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
        <translation>&amp;Гаразд</translation>
    </message>
</context>
<context>
    <name>frmNewList</name>
    <message>
        <source>New Quiz List</source>
        <translation>Новий список тесту</translation>
    </message>
    <message>
        <source>Type new List name here.</source>
        <translation>Введіть тут назву нового списку.</translation>
    </message>
    <message>
        <source>You already have a List with that Name.</source>
        <translation>Список із такою назвою вже є.</translation>
    </message>
</context>
<context>
    <name>frmOpen</name>
    <message>
        <source>Open a Quiz first.</source>
        <translation>Спершу відкрийте тест.</translation>
    </message>
    <message>
        <source>Editor is Locked in Options.</source>
        <translation>Редактор заблоковано в параметрах.</translation>
    </message>
    <message>
        <source>Cramdeck Quiz Loader</source>
        <translation>Завантажувач тестів Cramdeck</translation>
    </message>
    <message>
        <source>This will create a brand new Quiz.</source>
        <translation>Буде створено зовсім новий тест.</translation>
    </message>
    <message>
        <source>Select a Quiz List first.</source>
        <translation>Спершу виберіть список тесту.</translation>
    </message>
    <message>
        <source>Start the selected Quiz List.</source>
        <translation>Розпочати вибраний список тесту.</translation>
    </message>
    <message>
        <source>Create a brand new List in this Quiz.</source>
        <translation>Створити зовсім новий список у цьому тесті.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Відкрити</translation>
    </message>
    <message>
        <source>Open a Quiz to make you smarter.</source>
        <translation>Відкрийте тест, щоб стати розумнішими.</translation>
    </message>
    <message>
        <source>Open quiz file</source>
        <translation>Відкрити файл тесту</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Створити</translation>
    </message>
    <message>
        <source>New quiz file</source>
        <translation>Новий файл тесту</translation>
    </message>
    <message>
        <source>O&amp;pen</source>
        <translation>Ві&amp;дкрити</translation>
    </message>
    <message>
        <source>Open list</source>
        <translation>Відкрити список</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>Ство&amp;рити</translation>
    </message>
    <message>
        <source>New list</source>
        <translation>Новий список</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Leave this Open Menu.</source>
        <translation>Вийти з цього меню відкриття.</translation>
    </message>
    <message>
        <source>Quiz file</source>
        <translation>Файл тесту</translation>
    </message>
    <message>
        <source>Highlight the Quiz List to select it.</source>
        <translation>Виділіть список, щоб вибрати його.</translation>
    </message>
    <message>
        <source>Quiz lists</source>
        <translation>Списки тесту</translation>
    </message>
    <message>
        <source>Cramdeck Quiz (*.cdk)|*.cdk</source>
        <translation>Тест Cramdeck (*.cdk)|*.cdk</translation>
    </message>
    <message>
        <source>Get Quiz</source>
        <translation>Відкрити тест</translation>
    </message>
    <message>
        <source>&amp;Import Cards from a Spreadsheet...</source>
        <translation>&amp;Імпорт карток з електронної таблиці...</translation>
    </message>
    <message>
        <source>Make a new List from a spreadsheet.</source>
        <translation>Створити новий список з електронної таблиці.</translation>
    </message>
    <message>
        <source>E&amp;xport List as CSV...</source>
        <translation>&amp;Експорт списку в CSV...</translation>
    </message>
    <message>
        <source>Save the selected List for a spreadsheet.</source>
        <translation>Зберегти вибраний список для електронної таблиці.</translation>
    </message>
    <message>
        <source>Print &amp;Worksheet...</source>
        <translation>Друк робочого &amp;аркуша...</translation>
    </message>
    <message>
        <source>Print the selected List: questions beside answers.</source>
        <translation>Надрукувати вибраний список: питання поруч із відповідями.</translation>
    </message>
    <message>
        <source>Print Questions with Answer &amp;Key...</source>
        <translation>Друк питань із &amp;ключем відповідей...</translation>
    </message>
    <message>
        <source>Print the questions, with the answers on a last page.</source>
        <translation>Надрукувати питання, а відповіді — на останній сторінці.</translation>
    </message>
    <message>
        <source> (new)</source>
        <translation> (новий)</translation>
    </message>
    <message>
        <source>This is the current Quiz File (read-only).</source>
        <translation>Це поточний файл тесту (лише для читання).</translation>
    </message>
    <message>
        <source>This is the current Quiz File.</source>
        <translation>Це поточний файл тесту.</translation>
    </message>
    <message>
        <source>Quiz file, read-only</source>
        <translation>Файл тесту, лише для читання</translation>
    </message>
    <message>
        <source>(read-only)</source>
        <translation>(лише для читання)</translation>
    </message>
    <message>
        <source>(read-only folder)</source>
        <translation>(тека лише для читання)</translation>
    </message>
    <message>
        <source>Get Cramdeck Quiz</source>
        <translation>Відкрити тест Cramdeck</translation>
    </message>
    <message>
        <source>File not Opened.</source>
        <translation>Файл не відкрито.</translation>
    </message>
    <message>
        <source>Create New Cramdeck Quiz</source>
        <translation>Створити новий тест Cramdeck</translation>
    </message>
    <message>
        <source>Did not Create File.</source>
        <translation>Файл не створено.</translation>
    </message>
    <message>
        <source>No more Lists for you!</source>
        <translation>Більше списків додати не можна!</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Reverse &amp;Question &amp;&amp; Answer</source>
        <translation>Помін&amp;яти питання й відповідь</translation>
    </message>
    <message>
        <source>Check this box if you want to see the Answers first.</source>
        <translation>Позначте, щоб спершу бачити відповіді.</translation>
    </message>
    <message>
        <source>&amp;Mix Order of Questions</source>
        <translation>Перемі&amp;шати питання</translation>
    </message>
    <message>
        <source>Mix the Questions up or standard order.</source>
        <translation>Перемішати питання або лишити звичайний порядок.</translation>
    </message>
    <message>
        <source>&amp;Track Mistakes in Quizzes</source>
        <translation>&amp;Відстежувати помилки в тестах</translation>
    </message>
    <message>
        <source>Check this box to turn Mistake Tracking on while you do Quizzes.</source>
        <translation>Позначте, щоб відстежувати помилки під час тестів.</translation>
    </message>
    <message>
        <source>&amp;Lock Editor</source>
        <translation>&amp;Заблокувати редактор</translation>
    </message>
    <message>
        <source>Enables/Disables saving in the Editor.</source>
        <translation>Вмикає/вимикає збереження в редакторі.</translation>
    </message>
    <message>
        <source>Stop Done and Ne&amp;xt Until Quiz Is Complete</source>
        <translation>Вим&amp;кнути «Готово» і «Далі» до кінця тесту</translation>
    </message>
    <message>
        <source>Disable exiting Quiz until all Questions have been answered.</source>
        <translation>Не дозволяти вийти з тесту, доки не дано відповіді на всі питання.</translation>
    </message>
    <message>
        <source>&amp;Force Use of Answer Box and Auto Advance</source>
        <translation>О&amp;бов’язкове поле відповіді й автоперехід</translation>
    </message>
    <message>
        <source>Force use of Type-In Answer Box during Quiz.</source>
        <translation>Вимагати введення відповіді в поле під час тесту.</translation>
    </message>
    <message>
        <source>&amp;Ignore Capitals in Answers</source>
        <translation>Не зва&amp;жати на великі літери у відповідях</translation>
    </message>
    <message>
        <source>Check this box to accept Answers whatever their Capitals.</source>
        <translation>Позначте, щоб приймати відповіді незалежно від великих і малих літер.</translation>
    </message>
    <message>
        <source>Ignore Accents and Mar&amp;ks in Answers</source>
        <translation>&amp;Не зважати на наголоси й позначки у відповідях</translation>
    </message>
    <message>
        <source>Check this box to accept Answers without their Accents (cafe for café).</source>
        <translation>Позначте, щоб приймати відповіді без наголосів і позначок над літерами (cafe замість café).</translation>
    </message>
    <message>
        <source>Accept One Slip in Ans&amp;wers of Five Letters or More</source>
        <translation>Допускати одну &amp;описку у відповідях від п’яти літер</translation>
    </message>
    <message>
        <source>Check this box to accept one Letter missing, extra, wrong or swapped in long Answers.</source>
        <translation>Позначте, щоб у довгих відповідях приймати одну пропущену, зайву, неправильну чи переставлену літеру.</translation>
    </message>
    <message>
        <source>Retention Tar&amp;get</source>
        <translation>&amp;Ціль запам’ятовування</translation>
    </message>
    <message>
        <source>How likely a Student should still know a Card when it comes back (0.70 to 0.99).</source>
        <translation>Наскільки ймовірно учень має ще пам’ятати картку, коли вона повертається (від 0,70 до 0,99).</translation>
    </message>
    <message>
        <source>New Cards a Da&amp;y per List</source>
        <translation>Нови&amp;х карток на день</translation>
    </message>
    <message>
        <source>How many Cards never seen before a Due run adds from each List a day.</source>
        <translation>Скільки ще не бачених карток щодня додається з кожного списку до повторення.</translation>
    </message>
    <message>
        <source>Sched&amp;uler Parameters</source>
        <translation>П&amp;араметри планувальника</translation>
    </message>
    <message>
        <source>Paste the 21 Parameters from an Optimizer, separated by Commas or Spaces. Empty for the Defaults.</source>
        <translation>Вставте 21 параметр з оптимізатора, розділені комами або пробілами. Порожнє поле — типові значення.</translation>
    </message>
    <message>
        <source>Parameter %1 is not a Number: %2</source>
        <translation>Параметр %1 не є числом: %2</translation>
    </message>
    <message>
        <source>Paste %1 Parameters separated by Commas or Spaces, not %2.</source>
        <translation>Потрібно параметрів: %1 (через коми або пробіли), а не %2.</translation>
    </message>
    <message>
        <source>Error Loading Help File!</source>
        <translation>Помилка завантаження файлу довідки!</translation>
    </message>
    <message>
        <source>When you exit Options the Password will be enabled.</source>
        <translation>Коли ви закриєте параметри, пароль почне діяти.</translation>
    </message>
    <message>
        <source>Password Deleted!</source>
        <translation>Пароль видалено!</translation>
    </message>
    <message>
        <source>Cramdeck Options</source>
        <translation>Параметри Cramdeck</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>I like it like that!</source>
        <translation>Мені так подобається!</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Про програ&amp;му</translation>
    </message>
    <message>
        <source>About Cramdeck.</source>
        <translation>Про Cramdeck.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Qui&amp;z Style</source>
        <translation>Вигляд &amp;тесту</translation>
    </message>
    <message>
        <source>How do you want the Question and Answer Boxes displayed?</source>
        <translation>Як показувати поля питання й відповіді?</translation>
    </message>
    <message>
        <source>Quiz Style</source>
        <translation>Вигляд тесту</translation>
    </message>
    <message>
        <source>&amp;Over/Under</source>
        <translation>Одн&amp;е під одним</translation>
    </message>
    <message>
        <source>&amp;Side by Side</source>
        <translation>Пору&amp;ч</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Пароль</translation>
    </message>
    <message>
        <source>Enter Password for protecting Advanced Features.</source>
        <translation>Введіть пароль для захисту розширених можливостей.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>De&amp;lete Password</source>
        <translation>В&amp;идалити пароль</translation>
    </message>
    <message>
        <source>Clear the current Password.</source>
        <translation>Видалити поточний пароль.</translation>
    </message>
    <message>
        <source>Spaced Repetition</source>
        <translation>Інтервальне повторення</translation>
    </message>
    <message>
        <source>Student &amp;Name</source>
        <translation>&amp;Ім’я учня</translation>
    </message>
    <message>
        <source>Select current Student in box below.</source>
        <translation>Виберіть поточного учня в полі нижче.</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Ім’я учня</translation>
    </message>
    <message>
        <source>Clear Mistake Tracking</source>
        <translation>Стирання помилок</translation>
    </message>
    <message>
        <source>&amp;View Quiz Results</source>
        <translation>&amp;Результати тестів</translation>
    </message>
    <message>
        <source>See a list of Student Scores on Quizzes.</source>
        <translation>Переглянути оцінки учнів за тести.</translation>
    </message>
    <message>
        <source>Add N&amp;ew Student</source>
        <translation>Додати &amp;учня</translation>
    </message>
    <message>
        <source>Add a New Student to Open: slot in Student List.</source>
        <translation>Додати нового учня на вільне місце Open: у списку учнів.</translation>
    </message>
    <message>
        <source>&amp;Remove Student</source>
        <translation>Ви&amp;лучити учня</translation>
    </message>
    <message>
        <source>Remove current Student from list of Students.</source>
        <translation>Вилучити поточного учня зі списку учнів.</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Стерти</translation>
    </message>
    <message>
        <source>Select Mistake Tracking to clear and press Me.</source>
        <translation>Виберіть, які помилки стерти, і натисніть мене.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Choose the Language of Cramdeck. It changes at the next Start.</source>
        <translation>Виберіть мову Cramdeck. Вона зміниться під час наступного запуску.</translation>
    </message>
    <message>
        <source>The Desktop&apos;s Language</source>
        <translation>Мова системи</translation>
    </message>
    <message>
        <source>Enter Old Password.</source>
        <translation>Введіть старий пароль.</translation>
    </message>
</context>
<context>
    <name>frmQuiz</name>
    <message>
        <source>Cramdeck Quiz</source>
        <translation>Тест Cramdeck</translation>
    </message>
    <message>
        <source>Type your answer</source>
        <translation>Введіть відповідь</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Почати</translation>
    </message>
    <message>
        <source>&amp;Mistake</source>
        <translation>По&amp;милки</translation>
    </message>
    <message>
        <source>Quiz my mistakes</source>
        <translation>Тест за моїми помилками</translation>
    </message>
    <message>
        <source>D&amp;ue</source>
        <translation>Пов&amp;тор</translation>
    </message>
    <message>
        <source>Quiz the cards due</source>
        <translation>Тест за картками до повторення</translation>
    </message>
    <message>
        <source>Due in the &amp;Whole Quiz</source>
        <translation>Повтор з &amp;усього тесту</translation>
    </message>
    <message>
        <source>Due cards of the whole quiz</source>
        <translation>Картки до повторення з усього тесту</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>Г&amp;рафіки</translation>
    </message>
    <message>
        <source>My progress charts</source>
        <translation>Графіки моїх успіхів</translation>
    </message>
    <message>
        <source>C&amp;orrect</source>
        <translation>&amp;Вірно</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>По&amp;казати</translation>
    </message>
    <message>
        <source>&amp;Incorrect</source>
        <translation>&amp;Невірно</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Далі</translation>
    </message>
    <message>
        <source>Next list</source>
        <translation>Наступний список</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>Read &amp;aloud</source>
        <translation>Вго&amp;лос</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Читати</translation>
    </message>
    <message>
        <source>Read the shown side aloud</source>
        <translation>Прочитати вголос показаний бік</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питання</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>Due takes the cards due in every list, not just this one.</source>
        <translation>«Повтор» бере картки до повторення з усіх списків, а не лише з цього.</translation>
    </message>
    <message>
        <source>Your progress in charts, each with its table.</source>
        <translation>Ваші успіхи на графіках, кожен зі своєю таблицею.</translation>
    </message>
    <message>
        <source>Pick your name first: the charts show one student&apos;s progress.</source>
        <translation>Спершу виберіть своє ім’я: графіки показують успіхи одного учня.</translation>
    </message>
</context>
<context>
    <name>frmRenameList</name>
    <message>
        <source>Rename Quiz List</source>
        <translation>Перейменування списку</translation>
    </message>
    <message>
        <source>Type new List Name here.</source>
        <translation>Введіть тут нову назву списку.</translation>
    </message>
</context>
<context>
    <name>frmResults</name>
    <message>
        <source>File was not saved.</source>
        <translation>Файл не збережено.</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Збереження результатів</translation>
    </message>
    <message>
        <source>RTF (*.rtf)|*.rtf</source>
        <translation>RTF (*.rtf)|*.rtf</translation>
    </message>
    <message>
        <source>Cramdeck Quiz Results</source>
        <translation>Результати тестів Cramdeck</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;Гаразд</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Друк</translation>
    </message>
    <message>
        <source>Print results</source>
        <translation>Надрукувати результати</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>Save results</source>
        <translation>Зберегти результати</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Експорт</translation>
    </message>
    <message>
        <source>Export scores</source>
        <translation>Експортувати оцінки</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>Г&amp;рафіки</translation>
    </message>
    <message>
        <source>Progress charts</source>
        <translation>Графіки успіхів</translation>
    </message>
    <message>
        <source>Quiz results</source>
        <translation>Результати тестів</translation>
    </message>
    <message>
        <source>Save the scores as CSV for a mark book.</source>
        <translation>Зберегти оцінки у форматі CSV для журналу.</translation>
    </message>
    <message>
        <source>Show the class&apos;s progress in charts, each with its table.</source>
        <translation>Показати успіхи класу на графіках, кожен зі своєю таблицею.</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>%1 уже існує.<byte value="xd"/>Замінити його?</translation>
    </message>
</context>
</TS>
