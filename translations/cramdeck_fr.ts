<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommonDialog</name>
    <message>
        <source>
This folder does not exist.
Check the path and try again.</source>
        <translation>
Ce dossier n&apos;existe pas.
Vérifiez le chemin et réessayez.</translation>
    </message>
    <message>
        <source>
This file is read-only.
Choose another name.</source>
        <translation>
Ce fichier est en lecture seule.
Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Bleu canard</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert citron</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Co&amp;lor:</source>
        <translation>Cou&amp;leur&#xa0;:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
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
            <numerusform>%n carte</numerusform>
            <numerusform>%n cartes</numerusform>
        </translation>
    </message>
    <message>
        <source>No Cards were added.</source>
        <translation>Aucune carte n&apos;a été ajoutée.</translation>
    </message>
    <message>
        <source> went into </source>
        <translation> dans </translation>
    </message>
    <message>
        <source> Lists:</source>
        <translation> listes&#xa0;:</translation>
    </message>
    <message>
        <source> each into </source>
        <translation> chacune dans les listes </translation>
    </message>
    <message>
        <source> to </source>
        <translation> à </translation>
    </message>
    <message>
        <source> into </source>
        <translation> dans </translation>
    </message>
    <message>
        <source> did not fit: a Quiz holds 100 Lists.</source>
        <translation> sans place&#xa0;: un quiz contient au plus 100 listes.</translation>
    </message>
    <message>
        <source>The heading row was left out.</source>
        <translation>La ligne d&apos;en-tête a été ignorée.</translation>
    </message>
    <message>
        <source>Clear Tracking for This Student in Current List.</source>
        <translation>Effacer le suivi de cet élève dans la liste actuelle.</translation>
    </message>
    <message>
        <source>Clear Tracking for This Student in Current Quiz (All Lists).</source>
        <translation>Effacer le suivi de cet élève dans le quiz actuel (toutes les listes).</translation>
    </message>
    <message>
        <source>Clear Tracking for All Students in Current List.</source>
        <translation>Effacer le suivi de tous les élèves dans la liste actuelle.</translation>
    </message>
    <message>
        <source>Clear Tracking for All Students in Current Quiz (All Lists).</source>
        <translation>Effacer le suivi de tous les élèves dans le quiz actuel (toutes les listes).</translation>
    </message>
    <message>
        <source>You do not have</source>
        <translation>Vous n&apos;avez pas</translation>
    </message>
    <message>
        <source>a Quiz file Open.</source>
        <translation>de fichier de quiz ouvert.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear Mistake Tracking information?</source>
        <translation>Voulez-vous vraiment effacer les informations du suivi des erreurs&#xa0;?</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Cramdeck Quiz Editor: %1 %2 of %3</source>
        <translation>Éditeur de quiz Cramdeck&#xa0;: %1 %2 sur %3</translation>
    </message>
    <message>
        <source>%1, info card</source>
        <translation>%1, carte d&apos;information</translation>
    </message>
    <message>
        <source>%1, card %2 of %3</source>
        <translation>%1, carte %2 sur %3</translation>
    </message>
    <message>
        <source>Card %1 in list %2 is too long.</source>
        <translation>La carte %1 de la liste %2 est trop longue.</translation>
    </message>
    <message>
        <source>Fatal .ini file error!</source>
        <translation>Erreur fatale du fichier .ini&#xa0;!</translation>
    </message>
    <message>
        <source>Error writing .ini file.</source>
        <translation>Erreur d&apos;écriture du fichier .ini.</translation>
    </message>
    <message>
        <source>Error writing file!</source>
        <translation>Erreur d&apos;écriture du fichier&#xa0;!</translation>
    </message>
    <message>
        <source>There was an Error Reading this File!</source>
        <translation>Une erreur s&apos;est produite à la lecture de ce fichier&#xa0;!</translation>
    </message>
    <message>
        <source>This is not a Cramdeck 1.0 File!</source>
        <translation>Ce n&apos;est pas un fichier Cramdeck 1.0&#xa0;!</translation>
    </message>
    <message>
        <source>The file was not found.</source>
        <translation>Le fichier est introuvable.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>Its folder is read-only.</source>
        <translation>Son dossier est en lecture seule.</translation>
    </message>
    <message>
        <source>Your work was saved as &quot;%1&quot;.</source>
        <translation>Votre travail a été enregistré sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>This is a folder, not a Quiz File.</source>
        <translation>Ceci est un dossier, pas un fichier de quiz.</translation>
    </message>
    <message>
        <source>This quiz was changed on another computer.</source>
        <translation>Ce quiz a été modifié sur un autre ordinateur.</translation>
    </message>
    <message>
        <source>Your work was saved beside it as &quot;%1&quot;.</source>
        <translation>Votre travail a été enregistré à côté, sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The quiz file was removed.</source>
        <translation>Le fichier de quiz a été supprimé.</translation>
    </message>
    <message>
        <source>The quiz file is in use on another computer. Try again.</source>
        <translation>Le fichier de quiz est utilisé sur un autre ordinateur. Réessayez.</translation>
    </message>
    <message>
        <source>Locked by %1 since %2.</source>
        <translation>Verrouillé par %1 depuis %2.</translation>
    </message>
    <message>
        <source>Changes made on another computer were merged into this quiz.</source>
        <translation>Les modifications faites sur un autre ordinateur ont été fusionnées dans ce quiz.</translation>
    </message>
    <message>
        <source>Error creating lock file!</source>
        <translation>Erreur de création du fichier de verrou&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n Questions)</source>
        <translation>
            <numerusform>%1 (%n question)</numerusform>
            <numerusform>%1 (%n questions)</numerusform>
        </translation>
    </message>
    <message>
        <source> of </source>
        <translation> sur </translation>
    </message>
    <message>
        <source>There is no Quiz Open.</source>
        <translation>Aucun quiz n&apos;est ouvert.</translation>
    </message>
    <message>
        <source>No Questions</source>
        <translation>Aucune question</translation>
    </message>
    <message>
        <source>There is a Student</source>
        <translation>Il y a déjà un élève</translation>
    </message>
    <message>
        <source>in that spot!</source>
        <translation>à cette place&#xa0;!</translation>
    </message>
    <message>
        <source>You cannot name a Student &apos;Open:&apos;</source>
        <translation>Un élève ne peut pas s&apos;appeler «&#xa0;Open:&#xa0;»</translation>
    </message>
    <message>
        <source>There is already a Student with that name.</source>
        <translation>Il y a déjà un élève avec ce nom.</translation>
    </message>
    <message>
        <source>A Student name cannot hold a double quote</source>
        <translation>Un nom d&apos;élève ne peut contenir ni guillemet droit</translation>
    </message>
    <message>
        <source>or a character outside Western European text.</source>
        <translation>ni caractère hors des écritures d&apos;Europe de l&apos;Ouest.</translation>
    </message>
    <message>
        <source>A Student name can be at most</source>
        <translation>Un nom d&apos;élève peut compter au plus</translation>
    </message>
    <message>
        <source>65534 characters long.</source>
        <translation>65534 caractères.</translation>
    </message>
    <message>
        <source>Are you sure you wish to Remove this Student?</source>
        <translation>Voulez-vous vraiment retirer cet élève&#xa0;?</translation>
    </message>
    <message>
        <source>For Mistake Tracking to work you must select a Student.</source>
        <translation>Pour que le suivi des erreurs fonctionne, vous devez choisir un élève.</translation>
    </message>
    <message>
        <source>A List name cannot hold a character</source>
        <translation>Un nom de liste ne peut pas contenir de caractère</translation>
    </message>
    <message>
        <source>outside Western European text.</source>
        <translation>hors des écritures d&apos;Europe de l&apos;Ouest.</translation>
    </message>
    <message>
        <source>This File could not be read.</source>
        <translation>Ce fichier n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>This Spreadsheet could not be read.</source>
        <translation>Cette feuille de calcul n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>This is not a Spreadsheet File.</source>
        <translation>Ce n&apos;est pas un fichier de feuille de calcul.</translation>
    </message>
    <message>
        <source>There are no Cards in this File.</source>
        <translation>Ce fichier ne contient aucune carte.</translation>
    </message>
    <message>
        <source>Row %1 is too long for a Card.</source>
        <translation>La ligne %1 est trop longue pour une carte.</translation>
    </message>
    <message>
        <source>No more Lists for you!</source>
        <translation>Plus de listes pour vous&#xa0;!</translation>
    </message>
    <message>
        <source>File was not saved.</source>
        <translation>Le fichier n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Answer Key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>The requested application is already open</source>
        <translation>L&apos;application demandée est déjà ouverte</translation>
    </message>
    <message>
        <source>Cannot load program again.</source>
        <translation>Impossible de lancer le programme une seconde fois.</translation>
    </message>
    <message>
        <source>Question too long!</source>
        <translation>Question trop longue&#xa0;!</translation>
    </message>
    <message>
        <source>Please shorten it.</source>
        <translation>Veuillez la raccourcir.</translation>
    </message>
    <message>
        <source>Answer too long!</source>
        <translation>Réponse trop longue&#xa0;!</translation>
    </message>
    <message>
        <source>You cannot delete</source>
        <translation>Vous ne pouvez pas supprimer</translation>
    </message>
    <message>
        <source>this one.</source>
        <translation>celle-ci.</translation>
    </message>
    <message>
        <source>Are you sure you want</source>
        <translation>Voulez-vous vraiment</translation>
    </message>
    <message>
        <source>to delete this one?</source>
        <translation>supprimer celle-ci&#xa0;?</translation>
    </message>
    <message>
        <source>Cramdeck, the flash-card trainer.</source>
        <translation>Cramdeck, l&apos;entraînement par cartes mémoire.</translation>
    </message>
    <message>
        <source>Keep the settings (cramdeck.ini) in DIR instead of the folder named by CRAMDECK_SETTINGS_DIR, %1 or the per-user configuration folder.</source>
        <translation>Garder les réglages (cramdeck.ini) dans DIR au lieu du dossier donné par CRAMDECK_SETTINGS_DIR, %1 ou le dossier de configuration de l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Quiz file (.cdk) to open at start.</source>
        <translation>Fichier de quiz (.cdk) à ouvrir au démarrage.</translation>
    </message>
</context>
<context>
    <name>CramdeckDialog</name>
    <message>
        <source>Hint</source>
        <translation>Indication</translation>
    </message>
</context>
<context>
    <name>CramdeckHelp</name>
    <message>
        <source>Cramdeck Help</source>
        <translation>Aide de Cramdeck</translation>
    </message>
    <message>
        <source>&lt;img src=&quot;qrc:/icons/cramdeck.svg&quot; width=&quot;32&quot; height=&quot;32&quot; align=&quot;middle&quot;&gt; Cramdeck Help</source>
        <translation>&lt;img src=&quot;qrc:/icons/cramdeck.svg&quot; width=&quot;32&quot; height=&quot;32&quot; align=&quot;middle&quot;&gt; Aide de Cramdeck</translation>
    </message>
    <message>
        <source>Cramdeck is a flash-card trainer. A teacher or parent writes quizzes; students drill themselves on them, one card at a time, until every card has been answered correctly.</source>
        <translation>Cramdeck est un logiciel d&apos;entraînement par cartes mémoire. Un enseignant ou un parent écrit des quiz&#xa0;; les élèves s&apos;y entraînent seuls, une carte à la fois, jusqu&apos;à ce que chaque carte ait reçu une bonne réponse.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Contents:&lt;/b&gt; &lt;a href=&quot;#what&quot;&gt;What Cramdeck is&lt;/a&gt; &amp;middot; &lt;a href=&quot;#main&quot;&gt;The main window&lt;/a&gt; &amp;middot; &lt;a href=&quot;#prepare&quot;&gt;Preparing a quiz&lt;/a&gt; &amp;middot; &lt;a href=&quot;#editor&quot;&gt;The editor&lt;/a&gt; &amp;middot; &lt;a href=&quot;#options&quot;&gt;Options for the teacher&lt;/a&gt; &amp;middot; &lt;a href=&quot;#take&quot;&gt;Taking a quiz&lt;/a&gt; &amp;middot; &lt;a href=&quot;#keys&quot;&gt;Keys&lt;/a&gt; &amp;middot; &lt;a href=&quot;#files&quot;&gt;Files&lt;/a&gt;</source>
        <translation>&lt;b&gt;Sommaire&#xa0;:&lt;/b&gt; &lt;a href=&quot;#what&quot;&gt;Ce qu&apos;est Cramdeck&lt;/a&gt; &amp;middot; &lt;a href=&quot;#main&quot;&gt;La fenêtre principale&lt;/a&gt; &amp;middot; &lt;a href=&quot;#prepare&quot;&gt;Préparer un quiz&lt;/a&gt; &amp;middot; &lt;a href=&quot;#editor&quot;&gt;L&apos;éditeur&lt;/a&gt; &amp;middot; &lt;a href=&quot;#options&quot;&gt;Les options de l&apos;enseignant&lt;/a&gt; &amp;middot; &lt;a href=&quot;#take&quot;&gt;Faire un quiz&lt;/a&gt; &amp;middot; &lt;a href=&quot;#keys&quot;&gt;Touches&lt;/a&gt; &amp;middot; &lt;a href=&quot;#files&quot;&gt;Fichiers&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;what&quot;&gt;&lt;/a&gt;What Cramdeck is</source>
        <translation>&lt;a name=&quot;what&quot;&gt;&lt;/a&gt;Ce qu&apos;est Cramdeck</translation>
    </message>
    <message>
        <source>A &lt;b&gt;quiz file&lt;/b&gt; (its name ends in &lt;code&gt;.cdk&lt;/code&gt;) holds up to 100 named &lt;b&gt;lists&lt;/b&gt;, for example one list per chapter or per week. A list holds &lt;b&gt;cards&lt;/b&gt;. Every card has a &lt;b&gt;question&lt;/b&gt; side and an &lt;b&gt;answer&lt;/b&gt; side, each written with fonts, colours and bullets, and each on a background colour of its own. The first card of every list, card 0, is the &lt;b&gt;info card&lt;/b&gt;: it tells the student what the list is about and who wrote it. The questions are cards 1 to 99.</source>
        <translation>Un &lt;b&gt;fichier de quiz&lt;/b&gt; (son nom se termine par &lt;code&gt;.cdk&lt;/code&gt;) contient jusqu&apos;à 100 &lt;b&gt;listes&lt;/b&gt; nommées, par exemple une liste par chapitre ou par semaine. Une liste contient des &lt;b&gt;cartes&lt;/b&gt;. Chaque carte a un côté &lt;b&gt;question&lt;/b&gt; et un côté &lt;b&gt;réponse&lt;/b&gt;, chacun écrit avec des polices, des couleurs et des puces, et chacun sur sa propre couleur de fond. La première carte de chaque liste, la carte 0, est la &lt;b&gt;carte d&apos;information&lt;/b&gt;&#xa0;: elle dit à l&apos;élève de quoi parle la liste et qui l&apos;a écrite. Les questions sont les cartes 1 à 99.</translation>
    </message>
    <message>
        <source>A student chooses a list and runs a quiz on it. The question is shown; the student types an answer, or just thinks of one, reveals the answer and marks the card Correct or Incorrect. A card answered incorrectly comes back later in the same run, so a run ends only when every card has been answered correctly once. With mistake tracking on, Cramdeck remembers for each student which cards went wrong, so that a later run can go over those cards alone, and the teacher can see every student&apos;s score on every list.</source>
        <translation>Un élève choisit une liste et fait un quiz dessus. La question s&apos;affiche&#xa0;; l&apos;élève tape une réponse, ou y pense simplement, révèle la réponse et marque la carte Correct ou Incorrect. Une carte ratée revient plus tard dans la même série&#xa0;: une série ne se termine donc que lorsque chaque carte a reçu une bonne réponse une fois. Avec le suivi des erreurs, Cramdeck retient pour chaque élève les cartes manquées, pour qu&apos;une série suivante puisse reprendre ces seules cartes, et l&apos;enseignant peut voir le score de chaque élève sur chaque liste.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;main&quot;&gt;&lt;/a&gt;The main window</source>
        <translation>&lt;a name=&quot;main&quot;&gt;&lt;/a&gt;La fenêtre principale</translation>
    </message>
    <message>
        <source>The main window is a column of five buttons. While the mouse is over a button, the text beside it says what the button does, or why it does nothing yet.</source>
        <translation>La fenêtre principale est une colonne de cinq boutons. Quand la souris est sur un bouton, le texte à côté dit ce que fait le bouton, ou pourquoi il ne fait encore rien.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Open&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ouvrir&lt;/b&gt;</translation>
    </message>
    <message>
        <source>opens the &lt;b&gt;Quiz Loader&lt;/b&gt;, where you open or create a quiz file and choose a list. Do this first.</source>
        <translation>ouvre le &lt;b&gt;Chargeur de quiz&lt;/b&gt;, où vous ouvrez ou créez un fichier de quiz et choisissez une liste. Faites-le en premier.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Begin&lt;/b&gt;</source>
        <translation>&lt;b&gt;Lancer&lt;/b&gt;</translation>
    </message>
    <message>
        <source>opens the quiz window for the chosen list.</source>
        <translation>ouvre la fenêtre du quiz pour la liste choisie.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Edit&lt;/b&gt;</source>
        <translation>&lt;b&gt;Modifier&lt;/b&gt;</translation>
    </message>
    <message>
        <source>opens the editor for the chosen list (not while the editor is locked in Options).</source>
        <translation>ouvre l&apos;éditeur pour la liste choisie (sauf si l&apos;éditeur est verrouillé dans les Options).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options&lt;/b&gt;</source>
        <translation>&lt;b&gt;Options&lt;/b&gt;</translation>
    </message>
    <message>
        <source>opens the Options window: quiz rules, students, the password and the results.</source>
        <translation>ouvre la fenêtre Options&#xa0;: règles du quiz, élèves, mot de passe et résultats.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quit&lt;/b&gt;</source>
        <translation>&lt;b&gt;Quitter&lt;/b&gt;</translation>
    </message>
    <message>
        <source>saves the open quiz if it has changed, saves the options and ends Cramdeck.</source>
        <translation>enregistre le quiz ouvert s&apos;il a changé, enregistre les options et ferme Cramdeck.</translation>
    </message>
    <message>
        <source>Enter presses Open and Escape presses Quit. Every button also has an access key: hold &lt;span class=&quot;key&quot;&gt;Alt&lt;/span&gt; and press the underlined letter.</source>
        <translation>Entrée appuie sur Ouvrir et Échap sur Quitter. Chaque bouton a aussi une touche d&apos;accès&#xa0;: maintenez &lt;span class=&quot;key&quot;&gt;Alt&lt;/span&gt; enfoncée et appuyez sur la lettre soulignée.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;prepare&quot;&gt;&lt;/a&gt;Preparing a quiz (for the teacher)</source>
        <translation>&lt;a name=&quot;prepare&quot;&gt;&lt;/a&gt;Préparer un quiz (pour l&apos;enseignant)</translation>
    </message>
    <message>
        <source>A new quiz file</source>
        <translation>Un nouveau fichier de quiz</translation>
    </message>
    <message>
        <source>In the main window press &lt;b&gt;Open&lt;/b&gt;. The &lt;b&gt;Cramdeck Quiz Loader&lt;/b&gt; opens. Its buttons are, from the top: &lt;b&gt;Open&lt;/b&gt; (a file), &lt;b&gt;New&lt;/b&gt; (a file), &lt;b&gt;Open&lt;/b&gt; (a list), &lt;b&gt;New&lt;/b&gt; (a list) and &lt;b&gt;Close&lt;/b&gt;.</source>
        <translation>Dans la fenêtre principale, appuyez sur &lt;b&gt;Ouvrir&lt;/b&gt;. Le &lt;b&gt;Chargeur de quiz Cramdeck&lt;/b&gt; s&apos;ouvre. Ses boutons sont, de haut en bas&#xa0;: &lt;b&gt;Ouvrir&lt;/b&gt; (un fichier), &lt;b&gt;Nouveau&lt;/b&gt; (un fichier), &lt;b&gt;Ouvrir&lt;/b&gt; (une liste), &lt;b&gt;Nouveau&lt;/b&gt; (une liste) et &lt;b&gt;Fermer&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Press the first &lt;b&gt;New&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+N&lt;/span&gt;). In the window &lt;b&gt;Create New Cramdeck Quiz&lt;/b&gt; choose a folder and type a name; &lt;code&gt;.cdk&lt;/code&gt; is added for you.</source>
        <translation>Appuyez sur le premier &lt;b&gt;Nouveau&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+N&lt;/span&gt;). Dans la fenêtre &lt;b&gt;Créer un nouveau quiz Cramdeck&lt;/b&gt;, choisissez un dossier et tapez un nom&#xa0;; &lt;code&gt;.cdk&lt;/code&gt; est ajouté pour vous.</translation>
    </message>
    <message>
        <source>The window &lt;b&gt;New Quiz List&lt;/b&gt; asks for the name of the first list. Type it and press &lt;b&gt;Okay&lt;/b&gt;. Two lists of one quiz cannot have the same name.</source>
        <translation>La fenêtre &lt;b&gt;Nouvelle liste de quiz&lt;/b&gt; demande le nom de la première liste. Tapez-le et appuyez sur &lt;b&gt;OK&lt;/b&gt;. Deux listes d&apos;un même quiz ne peuvent pas avoir le même nom.</translation>
    </message>
    <message>
        <source>The new list appears in the loader followed by &lt;i&gt;(new)&lt;/i&gt; and is highlighted. Press the list &lt;b&gt;Open&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+P&lt;/span&gt;), double-click the list, or press &lt;b&gt;Close&lt;/b&gt;: the highlighted list becomes the current list.</source>
        <translation>La nouvelle liste apparaît dans le chargeur, suivie de &lt;i&gt;(nouvelle)&lt;/i&gt;, et elle est en surbrillance. Appuyez sur le second &lt;b&gt;Ouvrir&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+V&lt;/span&gt;), double-cliquez sur la liste ou appuyez sur &lt;b&gt;Fermer&lt;/b&gt;&#xa0;: la liste en surbrillance devient la liste actuelle.</translation>
    </message>
    <message>
        <source>Back in the main window press &lt;b&gt;Edit&lt;/b&gt; and write the cards (see &lt;a href=&quot;#editor&quot;&gt;The editor&lt;/a&gt;).</source>
        <translation>De retour dans la fenêtre principale, appuyez sur &lt;b&gt;Modifier&lt;/b&gt; et écrivez les cartes (voir &lt;a href=&quot;#editor&quot;&gt;L&apos;éditeur&lt;/a&gt;).</translation>
    </message>
    <message>
        <source>The new file is written to disk the first time the quiz is saved: when you leave the editor, press &lt;span class=&quot;key&quot;&gt;Ctrl+S&lt;/span&gt; in it, or quit Cramdeck.</source>
        <translation>Le nouveau fichier est écrit sur le disque au premier enregistrement du quiz&#xa0;: quand vous quittez l&apos;éditeur, quand vous y appuyez sur &lt;span class=&quot;key&quot;&gt;Ctrl+S&lt;/span&gt; ou quand vous quittez Cramdeck.</translation>
    </message>
    <message>
        <source>More lists</source>
        <translation>D&apos;autres listes</translation>
    </message>
    <message>
        <source>Open the quiz in the Quiz Loader and press the second &lt;b&gt;New&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+E&lt;/span&gt;) to add a list to it. Each list in the loader shows its name and its number of questions, for example &lt;i&gt;Capitals (12 Questions)&lt;/i&gt;.</source>
        <translation>Ouvrez le quiz dans le Chargeur de quiz et appuyez sur le second &lt;b&gt;Nouveau&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+E&lt;/span&gt;) pour y ajouter une liste. Chaque liste du chargeur affiche son nom et son nombre de questions, par exemple &lt;i&gt;Capitales (12 questions)&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>An existing quiz file</source>
        <translation>Un fichier de quiz existant</translation>
    </message>
    <message>
        <source>In the Quiz Loader press the first &lt;b&gt;Open&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+O&lt;/span&gt; or Enter) and choose the file in &lt;b&gt;Get Cramdeck Quiz&lt;/b&gt;. Its lists appear at the right; highlight one and press the list &lt;b&gt;Open&lt;/b&gt;, double-click it, or press &lt;b&gt;Close&lt;/b&gt;.</source>
        <translation>Dans le Chargeur de quiz, appuyez sur le premier &lt;b&gt;Ouvrir&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+O&lt;/span&gt; ou Entrée) et choisissez le fichier dans &lt;b&gt;Ouvrir un quiz Cramdeck&lt;/b&gt;. Ses listes apparaissent à droite&#xa0;; mettez-en une en surbrillance et appuyez sur le second &lt;b&gt;Ouvrir&lt;/b&gt;, double-cliquez dessus ou appuyez sur &lt;b&gt;Fermer&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;editor&quot;&gt;&lt;/a&gt;The editor</source>
        <translation>&lt;a name=&quot;editor&quot;&gt;&lt;/a&gt;L&apos;éditeur</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Cramdeck Quiz Editor&lt;/b&gt; shows one card at a time: the question side in the upper (or left) box and the answer side in the lower (or right) box. Its caption tells you where you are, for example &lt;i&gt;Cramdeck Quiz Editor: Capitals 3 of 12&lt;/i&gt;: card 3 of a list whose last card is 12.</source>
        <translation>L&apos;&lt;b&gt;Éditeur de quiz Cramdeck&lt;/b&gt; montre une carte à la fois&#xa0;: le côté question dans la zone du haut (ou de gauche) et le côté réponse dans la zone du bas (ou de droite). Son titre indique où vous êtes, par exemple &lt;i&gt;Éditeur de quiz Cramdeck&#xa0;: Capitales 3 sur 12&lt;/i&gt;&#xa0;: la carte 3 d&apos;une liste dont la dernière carte est la 12.</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>&lt;b&gt;Next&lt;/b&gt;</source>
        <translation>&lt;b&gt;Suivant&lt;/b&gt;</translation>
    </message>
    <message>
        <source>goes to the next card. On the last card it adds a new, empty card at the end of the list.</source>
        <translation>passe à la carte suivante. Sur la dernière carte, il ajoute une nouvelle carte vide à la fin de la liste.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Previous&lt;/b&gt;</source>
        <translation>&lt;b&gt;Précédent&lt;/b&gt;</translation>
    </message>
    <message>
        <source>goes to the card before; from the info card it goes to the last card.</source>
        <translation>revient à la carte précédente&#xa0;; depuis la carte d&apos;information, il va à la dernière carte.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rename&lt;/b&gt;</source>
        <translation>&lt;b&gt;Renommer&lt;/b&gt;</translation>
    </message>
    <message>
        <source>gives the list another name.</source>
        <translation>donne un autre nom à la liste.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Next List&lt;/b&gt;</source>
        <translation>&lt;b&gt;Autre liste&lt;/b&gt;</translation>
    </message>
    <message>
        <source>goes to the info card of the next list of the quiz.</source>
        <translation>va à la carte d&apos;information de la liste suivante du quiz.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Delete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Supprimer&lt;/b&gt;</translation>
    </message>
    <message>
        <source>deletes the card shown, after asking. The info card and card 1 cannot be deleted.</source>
        <translation>supprime la carte affichée, après confirmation. La carte d&apos;information et la carte 1 ne peuvent pas être supprimées.</translation>
    </message>
    <message>
        <source>&lt;b&gt;WordPad&lt;/b&gt;</source>
        <translation>&lt;b&gt;WordPad&lt;/b&gt;</translation>
    </message>
    <message>
        <source>starts a word processor, for example to draft long texts; copy and paste between the two.</source>
        <translation>lance un traitement de texte, par exemple pour préparer de longs textes&#xa0;; copiez-collez entre les deux.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Done&lt;/b&gt;</source>
        <translation>&lt;b&gt;Terminé&lt;/b&gt;</translation>
    </message>
    <message>
        <source>keeps the card shown, saves the quiz file and closes the editor (also Escape).</source>
        <translation>garde la carte affichée, enregistre le fichier de quiz et ferme l&apos;éditeur (aussi Échap).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+S&lt;/b&gt; saves the quiz file and keeps the editor open. A list holds up to 99 questions.</source>
        <translation>&lt;b&gt;Ctrl+S&lt;/b&gt; enregistre le fichier de quiz et laisse l&apos;éditeur ouvert. Une liste contient jusqu&apos;à 99 questions.</translation>
    </message>
    <message>
        <source>The info card</source>
        <translation>La carte d&apos;information</translation>
    </message>
    <message>
        <source>Card 0 of every list is the info card. Write on it what the list is about, how to answer (for example &amp;ldquo;type the capital with a capital letter&amp;rdquo;) and who wrote it. The student sees it when the quiz window opens and again at the end of every run.</source>
        <translation>La carte 0 de chaque liste est la carte d&apos;information. Écrivez-y de quoi parle la liste, comment répondre (par exemple &amp;ldquo;écrire la capitale avec une majuscule&amp;rdquo;) et qui l&apos;a écrite. L&apos;élève la voit à l&apos;ouverture de la fenêtre du quiz et de nouveau à la fin de chaque série.</translation>
    </message>
    <message>
        <source>Writing answers that Cramdeck can grade</source>
        <translation>Écrire des réponses que Cramdeck peut corriger</translation>
    </message>
    <message>
        <source>When a student types an answer, Cramdeck compares it with the &lt;b&gt;first line&lt;/b&gt; of the answer side, exactly: capital letters count, and a blank at the end counts. Put the expected answer alone on the first line and any explanation on the lines below it.</source>
        <translation>Quand un élève tape une réponse, Cramdeck la compare exactement avec la &lt;b&gt;première ligne&lt;/b&gt; du côté réponse&#xa0;: les majuscules comptent, et un espace à la fin compte aussi. Mettez la réponse attendue seule sur la première ligne et les explications sur les lignes suivantes.</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Mise en forme</translation>
    </message>
    <message>
        <source>The toolbar at the top formats the box you are writing in:</source>
        <translation>La barre d&apos;outils du haut met en forme la zone dans laquelle vous écrivez&#xa0;:</translation>
    </message>
    <message>
        <source>the four lists: &lt;b&gt;font name&lt;/b&gt;, &lt;b&gt;font size&lt;/b&gt;, &lt;b&gt;text colour&lt;/b&gt;, and the &lt;b&gt;background colour&lt;/b&gt; of this side of this card (each side of each card keeps its own background; new cards are white);</source>
        <translation>les quatre listes&#xa0;: &lt;b&gt;nom de la police&lt;/b&gt;, &lt;b&gt;taille de la police&lt;/b&gt;, &lt;b&gt;couleur du texte&lt;/b&gt; et &lt;b&gt;couleur de fond&lt;/b&gt; de ce côté de cette carte (chaque côté de chaque carte garde son propre fond&#xa0;; les nouvelles cartes sont blanches)&#xa0;;</translation>
    </message>
    <message>
        <source>&lt;b&gt;B&lt;/b&gt;, &lt;i&gt;I&lt;/i&gt;, &lt;u&gt;U&lt;/u&gt; and &lt;s&gt;S&lt;/s&gt;: bold, italic, underline and strikethrough; each switches the selected text on or off;</source>
        <translation>&lt;b&gt;B&lt;/b&gt;, &lt;i&gt;I&lt;/i&gt;, &lt;u&gt;U&lt;/u&gt; et &lt;s&gt;S&lt;/s&gt;&#xa0;: gras, italique, souligné et barré&#xa0;; chacun active ou désactive ce style sur le texte sélectionné&#xa0;;</translation>
    </message>
    <message>
        <source>&lt;b&gt;N&lt;/b&gt; (Normal) takes bold, italic, underline and strikethrough away and leaves the rest;</source>
        <translation>&lt;b&gt;N&lt;/b&gt; (Normal) retire le gras, l&apos;italique, le soulignement et le barré, et laisse le reste&#xa0;;</translation>
    </message>
    <message>
        <source>left, centre and right alignment, and bullets;</source>
        <translation>alignement à gauche, au centre et à droite, et puces&#xa0;;</translation>
    </message>
    <message>
        <source>the &lt;b&gt;Font&lt;/b&gt; button opens a font window for the selected text (select some text first).</source>
        <translation>le bouton &lt;b&gt;Police&lt;/b&gt; ouvre une fenêtre de police pour le texte sélectionné (sélectionnez d&apos;abord du texte).</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;options&quot;&gt;&lt;/a&gt;Options for the teacher</source>
        <translation>&lt;a name=&quot;options&quot;&gt;&lt;/a&gt;Les options de l&apos;enseignant</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Options&lt;/b&gt; in the main window. Every box takes effect at once; &lt;b&gt;Done&lt;/b&gt; closes the window. The options are written to disk when Cramdeck quits. While the mouse is over a control, the line at the top explains it.</source>
        <translation>Appuyez sur &lt;b&gt;Options&lt;/b&gt; dans la fenêtre principale. Chaque case prend effet tout de suite&#xa0;; &lt;b&gt;Terminé&lt;/b&gt; ferme la fenêtre. Les options sont écrites sur le disque quand Cramdeck se ferme. Quand la souris est sur un contrôle, la ligne du haut l&apos;explique.</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Cramdeck knows up to 50 students. Free places in the &lt;b&gt;Student Name&lt;/b&gt; list show &lt;i&gt;Open:&lt;/i&gt;.</source>
        <translation>Cramdeck connaît jusqu&apos;à 50 élèves. Les places libres de la liste &lt;b&gt;Nom de l&apos;élève&lt;/b&gt; affichent &lt;i&gt;Open:&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>To add a student, pick an &lt;i&gt;Open:&lt;/i&gt; place in the Student Name list, press &lt;b&gt;Add New Student&lt;/b&gt;, type the name and press &lt;b&gt;Okay&lt;/b&gt;.</source>
        <translation>Pour ajouter un élève, choisissez une place &lt;i&gt;Open:&lt;/i&gt; dans la liste Nom de l&apos;élève, appuyez sur &lt;b&gt;Ajouter un élève&lt;/b&gt;, tapez le nom et appuyez sur &lt;b&gt;OK&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>To remove a student, pick the name and press &lt;b&gt;Remove Student&lt;/b&gt;, then &lt;b&gt;Yes&lt;/b&gt;.</source>
        <translation>Pour retirer un élève, choisissez son nom, appuyez sur &lt;b&gt;Retirer l&apos;élève&lt;/b&gt;, puis sur &lt;b&gt;Oui&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The student picked in the Student Name list when you press &lt;b&gt;Done&lt;/b&gt; is the current student: the one whose mistakes are recorded.</source>
        <translation>L&apos;élève choisi dans la liste Nom de l&apos;élève quand vous appuyez sur &lt;b&gt;Terminé&lt;/b&gt; est l&apos;élève actuel&#xa0;: celui dont les erreurs sont enregistrées.</translation>
    </message>
    <message>
        <source>Mistake tracking</source>
        <translation>Suivi des erreurs</translation>
    </message>
    <message>
        <source>With &lt;b&gt;Track Mistakes in Quizzes&lt;/b&gt; on, every card answered Incorrect is marked for the current student. The student can later run a quiz on the marked cards alone (the &lt;b&gt;Mistake&lt;/b&gt; button). To start afresh, choose in the list at the bottom whose marks to clear (this student or all students, in the current list or in the whole quiz) and press &lt;b&gt;Clear&lt;/b&gt;. While tracking is on, Done asks for a student to be picked.</source>
        <translation>Quand &lt;b&gt;Suivre les erreurs dans les quiz&lt;/b&gt; est coché, chaque carte marquée Incorrect est notée pour l&apos;élève actuel. L&apos;élève peut ensuite faire un quiz sur ces seules cartes (le bouton &lt;b&gt;Erreurs&lt;/b&gt;). Pour repartir de zéro, choisissez dans la liste du bas les marques à effacer (de cet élève ou de tous les élèves, dans la liste actuelle ou dans tout le quiz) et appuyez sur &lt;b&gt;Effacer&lt;/b&gt;. Tant que le suivi est actif, Terminé demande de choisir un élève.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>&lt;b&gt;View Quiz Results&lt;/b&gt; shows, for every list of the open quiz, every student&apos;s score: the number of questions without a mistake mark, and the percentage. The report can be printed (&lt;b&gt;Print&lt;/b&gt;) or saved as a document (&lt;b&gt;Save&lt;/b&gt;) that word processors open.</source>
        <translation>&lt;b&gt;Résultats des quiz&lt;/b&gt; montre, pour chaque liste du quiz ouvert, le score de chaque élève&#xa0;: le nombre de questions sans marque d&apos;erreur, et le pourcentage. Le rapport peut être imprimé (&lt;b&gt;Imprimer&lt;/b&gt;) ou enregistré comme document (&lt;b&gt;Enregistrer&lt;/b&gt;) que les traitements de texte savent ouvrir.</translation>
    </message>
    <message>
        <source>Quiz rules and style</source>
        <translation>Règles et style du quiz</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quiz Style&lt;/b&gt;: &lt;b&gt;Over/Under&lt;/b&gt; puts the answer box under the question box; &lt;b&gt;Side by Side&lt;/b&gt; puts it at the right.</source>
        <translation>&lt;b&gt;Style de quiz&lt;/b&gt;&#xa0;: &lt;b&gt;Dessus/dessous&lt;/b&gt; place la zone de réponse sous la zone de question&#xa0;; &lt;b&gt;Côte à côte&lt;/b&gt; la place à droite.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Reverse Question &amp;amp; Answer&lt;/b&gt; shows the answer side first, and the student answers with the question.</source>
        <translation>&lt;b&gt;Inverser questions &amp;amp; réponses&lt;/b&gt; montre d&apos;abord le côté réponse, et l&apos;élève répond avec la question.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mix Order of Questions&lt;/b&gt; asks the cards in a new order at every run.</source>
        <translation>&lt;b&gt;Mélanger l&apos;ordre des questions&lt;/b&gt; pose les cartes dans un nouvel ordre à chaque série.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Stop Done and Next Until Quiz Is Complete&lt;/b&gt; keeps the student in a run until every card is answered.</source>
        <translation>&lt;b&gt;Bloquer Terminé et Suivant jusqu&apos;à la fin du quiz&lt;/b&gt; garde l&apos;élève dans une série jusqu&apos;à ce que chaque carte ait reçu une réponse.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Force Use of Answer Box and Auto Advance&lt;/b&gt;: the student must type every answer, and Cramdeck grades it.</source>
        <translation>&lt;b&gt;Exiger la zone de réponse et l&apos;avance automatique&lt;/b&gt;&#xa0;: l&apos;élève doit taper chaque réponse, et Cramdeck la corrige.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lock Editor&lt;/b&gt; keeps students from editing: Edit, and New in the Quiz Loader, do nothing.</source>
        <translation>&lt;b&gt;Verrouiller l&apos;éditeur&lt;/b&gt; empêche les élèves de modifier&#xa0;: Modifier, et Nouveau dans le Chargeur de quiz, ne font rien.</translation>
    </message>
    <message>
        <source>The password</source>
        <translation>Le mot de passe</translation>
    </message>
    <message>
        <source>Type a password (up to 15 characters) into the &lt;b&gt;Password&lt;/b&gt; box. From the next time Options opens, the editor lock, the results, the student list buttons, the two strict quiz rules and all but the first clear choice stay greyed out until the password is typed into the same box. Students can still choose their name, the quiz style, the order and the direction. &lt;b&gt;Delete Password&lt;/b&gt; removes the password after asking for it once more. Cramdeck stores only a scrambled form of the password, never the password itself.</source>
        <translation>Tapez un mot de passe (jusqu&apos;à 15 caractères) dans la zone &lt;b&gt;Mot de passe&lt;/b&gt;. Dès la prochaine ouverture des Options, le verrou de l&apos;éditeur, les résultats, les boutons de la liste des élèves, les deux règles strictes du quiz et tous les choix d&apos;effacement sauf le premier restent grisés jusqu&apos;à ce que le mot de passe soit tapé dans cette même zone. Les élèves peuvent toujours choisir leur nom, le style de quiz, l&apos;ordre et le sens. &lt;b&gt;Supprimer le mot de passe&lt;/b&gt; retire le mot de passe après l&apos;avoir demandé une fois de plus. Cramdeck ne garde qu&apos;une forme brouillée du mot de passe, jamais le mot de passe lui-même.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;take&quot;&gt;&lt;/a&gt;Taking a quiz (for the student)</source>
        <translation>&lt;a name=&quot;take&quot;&gt;&lt;/a&gt;Faire un quiz (pour l&apos;élève)</translation>
    </message>
    <message>
        <source>If your teacher tracks mistakes: press &lt;b&gt;Options&lt;/b&gt;, pick your name in the &lt;b&gt;Student Name&lt;/b&gt; list and press &lt;b&gt;Done&lt;/b&gt;.</source>
        <translation>Si votre enseignant suit les erreurs&#xa0;: appuyez sur &lt;b&gt;Options&lt;/b&gt;, choisissez votre nom dans la liste &lt;b&gt;Nom de l&apos;élève&lt;/b&gt; et appuyez sur &lt;b&gt;Terminé&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Open&lt;/b&gt;, open the quiz file, highlight your list and press the list &lt;b&gt;Open&lt;/b&gt;.</source>
        <translation>Appuyez sur &lt;b&gt;Ouvrir&lt;/b&gt;, ouvrez le fichier de quiz, mettez votre liste en surbrillance et appuyez sur le second &lt;b&gt;Ouvrir&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Begin&lt;/b&gt;. The quiz window opens with the info card of the list; its caption shows the list&apos;s name and number of questions.</source>
        <translation>Appuyez sur &lt;b&gt;Lancer&lt;/b&gt;. La fenêtre du quiz s&apos;ouvre sur la carte d&apos;information de la liste&#xa0;; son titre montre le nom de la liste et son nombre de questions.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Begin&lt;/b&gt; in the quiz window. Its lamp lights up while a run is going, and the first question appears.</source>
        <translation>Appuyez sur &lt;b&gt;Lancer&lt;/b&gt; dans la fenêtre du quiz. Son voyant s&apos;allume pendant une série, et la première question apparaît.</translation>
    </message>
    <message>
        <source>Type your answer in the box above the empty answer box, or just think of it, and press &lt;b&gt;Reveal&lt;/b&gt; (or Enter). The answer appears. A typed answer is marked &lt;b&gt;CORRECT&lt;/b&gt; in blue or &lt;b&gt;INCORRECT&lt;/b&gt; in red.</source>
        <translation>Tapez votre réponse dans la zone au-dessus de la zone de réponse vide, ou pensez-y simplement, et appuyez sur &lt;b&gt;Révéler&lt;/b&gt; (ou Entrée). La réponse apparaît. Une réponse tapée est marquée &lt;b&gt;CORRECT&lt;/b&gt; en bleu ou &lt;b&gt;INCORRECT&lt;/b&gt; en rouge.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Correct&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+O&lt;/span&gt;) if you knew it, or &lt;b&gt;Incorrect&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+I&lt;/span&gt;) if you did not. The focus is already on the button that the typed answer earned, so Enter usually does it. The next question appears.</source>
        <translation>Appuyez sur &lt;b&gt;Correct&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+O&lt;/span&gt;) si vous la saviez, ou sur &lt;b&gt;Incorrect&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;Alt+I&lt;/span&gt;) sinon. Le focus est déjà sur le bouton que la réponse tapée a mérité&#xa0;: Entrée suffit donc en général. La question suivante apparaît.</translation>
    </message>
    <message>
        <source>Cards you got wrong come back until you get them right. When every card is done, Cramdeck says &lt;i&gt;Congratulations! You did it!&lt;/i&gt; and shows the info card again.</source>
        <translation>Les cartes manquées reviennent jusqu&apos;à ce que vous les réussissiez. Quand toutes les cartes sont faites, Cramdeck dit &lt;i&gt;Félicitations&#xa0;! Vous avez réussi&#xa0;!&lt;/i&gt; et montre de nouveau la carte d&apos;information.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Done&lt;/b&gt; (or Escape) to close the quiz window. Your mistake marks are saved.</source>
        <translation>Appuyez sur &lt;b&gt;Terminé&lt;/b&gt; (ou Échap) pour fermer la fenêtre du quiz. Vos marques d&apos;erreur sont enregistrées.</translation>
    </message>
    <message>
        <source>The other buttons</source>
        <translation>Les autres boutons</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mistake&lt;/b&gt;</source>
        <translation>&lt;b&gt;Erreurs&lt;/b&gt;</translation>
    </message>
    <message>
        <source>runs a quiz on the cards marked as your mistakes only. Getting them right does not remove the marks; they are cleared in Options.</source>
        <translation>fait un quiz uniquement sur les cartes marquées comme vos erreurs. Les réussir n&apos;efface pas les marques&#xa0;; elles s&apos;effacent dans les Options.</translation>
    </message>
    <message>
        <source>goes to the next list of the quiz.</source>
        <translation>va à la liste suivante du quiz.</translation>
    </message>
    <message>
        <source>stops the run at once and shows the info card; it works even when the teacher&apos;s rules keep you in the run.</source>
        <translation>arrête la série tout de suite et montre la carte d&apos;information&#xa0;; cela marche même quand les règles de l&apos;enseignant vous gardent dans la série.</translation>
    </message>
    <message>
        <source>When the answer box must be used, the verdict ends with &lt;i&gt;- Press ENTER&lt;/i&gt;: press Enter to go on. When the quiz must be finished first, Begin, Mistake, Next and Done say &lt;i&gt;You must finish the Quiz first.&lt;/i&gt; until every card is done.</source>
        <translation>Quand la zone de réponse doit être utilisée, le verdict se termine par &lt;i&gt;- Appuyez sur ENTRÉE&lt;/i&gt;&#xa0;: appuyez sur Entrée pour continuer. Quand le quiz doit d&apos;abord être terminé, Lancer, Erreurs, Suivant et Terminé disent &lt;i&gt;Vous devez d&apos;abord terminer le quiz.&lt;/i&gt; jusqu&apos;à ce que chaque carte soit faite.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;keys&quot;&gt;&lt;/a&gt;Keys</source>
        <translation>&lt;a name=&quot;keys&quot;&gt;&lt;/a&gt;Touches</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>every window</source>
        <translation>toutes les fenêtres</translation>
    </message>
    <message>
        <source>Alt + underlined letter</source>
        <translation>Alt + lettre soulignée</translation>
    </message>
    <message>
        <source>presses that button</source>
        <translation>appuie sur ce bouton</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>presses the default button</source>
        <translation>appuie sur le bouton par défaut</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>presses the window&apos;s Close, Cancel, Quit or Done button, where it has one</source>
        <translation>appuie sur le bouton Fermer, Annuler, Quitter ou Terminé de la fenêtre, s&apos;il y en a un</translation>
    </message>
    <message>
        <source>quiz window</source>
        <translation>fenêtre du quiz</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Révéler</translation>
    </message>
    <message>
        <source>stop the run</source>
        <translation>arrêter la série</translation>
    </message>
    <message>
        <source>editor</source>
        <translation>éditeur</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>save the quiz file</source>
        <translation>enregistrer le fichier de quiz</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>cette aide</translation>
    </message>
    <message>
        <source>close the help</source>
        <translation>fermer l&apos;aide</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;files&quot;&gt;&lt;/a&gt;Files</source>
        <translation>&lt;a name=&quot;files&quot;&gt;&lt;/a&gt;Fichiers</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quiz files&lt;/b&gt; (&lt;code&gt;.cdk&lt;/code&gt;) are kept wherever you save them. Cramdeck writes a quiz through a temporary file next to it, so a quiz is never left half written.</source>
        <translation>Les &lt;b&gt;fichiers de quiz&lt;/b&gt; (&lt;code&gt;.cdk&lt;/code&gt;) sont gardés là où vous les enregistrez. Cramdeck écrit un quiz en passant par un fichier temporaire à côté de lui, si bien qu&apos;un quiz n&apos;est jamais laissé à moitié écrit.</translation>
    </message>
    <message>
        <source>A &lt;b&gt;sample quiz&lt;/b&gt;, &lt;code&gt;sample.cdk&lt;/code&gt;, comes with Cramdeck (on Debian and Ubuntu in &lt;code&gt;/usr/share/cramdeck/examples&lt;/code&gt;): open it in the Quiz Loader to try a run. Cramdeck saves mistake marks and edits into the quiz file itself, so copy the sample into your own folder with the file manager before you edit it or track mistakes on it.</source>
        <translation>Un &lt;b&gt;quiz d&apos;exemple&lt;/b&gt;, &lt;code&gt;sample.cdk&lt;/code&gt;, est fourni avec Cramdeck (sous Debian et Ubuntu dans &lt;code&gt;/usr/share/cramdeck/examples&lt;/code&gt;)&#xa0;: ouvrez-le dans le Chargeur de quiz pour essayer une série. Cramdeck enregistre les marques d&apos;erreur et les modifications dans le fichier de quiz lui-même&#xa0;: copiez donc l&apos;exemple dans votre propre dossier avec le gestionnaire de fichiers avant de le modifier ou d&apos;y suivre les erreurs.</translation>
    </message>
    <message>
        <source>&lt;b&gt;cramdeck.ini&lt;/b&gt; holds the options and the student list. It is kept in the folder where Cramdeck was first started.</source>
        <translation>&lt;b&gt;cramdeck.ini&lt;/b&gt; contient les options et la liste des élèves. Il est gardé dans le dossier où Cramdeck a été lancé la première fois.</translation>
    </message>
    <message>
        <source>&lt;b&gt;cramdeck.hlp&lt;/b&gt;: this help is built into Cramdeck. A school can replace it with its own: put an HTML file named &lt;code&gt;cramdeck.hlp&lt;/code&gt; in the folder where Cramdeck keeps &lt;code&gt;cramdeck.ini&lt;/code&gt;, and Help shows that file instead.</source>
        <translation>&lt;b&gt;cramdeck.hlp&lt;/b&gt;&#xa0;: cette aide est intégrée à Cramdeck. Une école peut la remplacer par la sienne&#xa0;: mettez un fichier HTML nommé &lt;code&gt;cramdeck.hlp&lt;/code&gt; dans le dossier où Cramdeck garde &lt;code&gt;cramdeck.ini&lt;/code&gt;, et l&apos;Aide affiche ce fichier à la place.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;more&quot;&gt;&lt;/a&gt;Reviews, charts and reading aloud</source>
        <translation>&lt;a name=&quot;more&quot;&gt;&lt;/a&gt;Révisions, graphiques et lecture à voix haute</translation>
    </message>
    <message>
        <source>Due cards</source>
        <translation>Cartes à réviser</translation>
    </message>
    <message>
        <source>With a student picked, Cramdeck remembers every graded answer and works out, card by card, when the student should see it again: soon for a card that was hard, weeks later for one that is known well. &lt;b&gt;Due&lt;/b&gt; in the quiz window runs the cards whose day has come, with a few cards never seen before (&lt;b&gt;New Cards a Day per List&lt;/b&gt; in Options). The line under the cards says how many are due; tick &lt;b&gt;Due in the Whole Quiz&lt;/b&gt; to take them from every list. In Options the teacher sets how sure a student should be of a card when it comes back (&lt;b&gt;Retention Target&lt;/b&gt;).</source>
        <translation>Quand un élève est choisi, Cramdeck retient chaque réponse corrigée et calcule, carte par carte, quand l&apos;élève devrait la revoir&#xa0;: bientôt pour une carte qui a été difficile, des semaines plus tard pour une carte bien connue. &lt;b&gt;Réviser&lt;/b&gt; dans la fenêtre du quiz fait une série avec les cartes dont le jour est venu, plus quelques cartes jamais vues (&lt;b&gt;Nouvelles cartes par jour&lt;/b&gt; dans les Options). La ligne sous les cartes indique combien sont à réviser&#xa0;; cochez &lt;b&gt;Réviser tout le quiz&lt;/b&gt; pour les prendre dans toutes les listes. Dans les Options, l&apos;enseignant fixe à quel point un élève doit être sûr d&apos;une carte quand elle revient (&lt;b&gt;Rétention souhaitée&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>&lt;b&gt;Charts&lt;/b&gt; in the quiz window shows the student&apos;s own progress; &lt;b&gt;Charts&lt;/b&gt; in the results shows the whole class: the class average by week, how well each list is known, today&apos;s marks, reviews per day and the hardest cards. Every chart has its table beside it, and can be printed, saved as a picture or exported as CSV.</source>
        <translation>&lt;b&gt;Progrès&lt;/b&gt; dans la fenêtre du quiz montre les progrès de l&apos;élève lui-même&#xa0;; &lt;b&gt;Progrès&lt;/b&gt; dans les résultats montre toute la classe&#xa0;: la moyenne de la classe par semaine, à quel point chaque liste est connue, les marques d&apos;aujourd&apos;hui, les révisions par jour et les cartes les plus difficiles. Chaque graphique a son tableau à côté et peut être imprimé, enregistré comme image ou exporté en CSV.</translation>
    </message>
    <message>
        <source>Reading aloud</source>
        <translation>Lecture à voix haute</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speak&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;F5&lt;/span&gt;) reads the shown side of the card aloud; with &lt;b&gt;Read aloud&lt;/b&gt; ticked, every question and answer is read as it appears. The teacher chooses the language each list is read in, in the editor (&lt;b&gt;Read-aloud language&lt;/b&gt;).</source>
        <translation>&lt;b&gt;Écouter&lt;/b&gt; (&lt;span class=&quot;key&quot;&gt;F5&lt;/span&gt;) lit à voix haute le côté affiché de la carte&#xa0;; quand &lt;b&gt;À voix haute&lt;/b&gt; est coché, chaque question et chaque réponse est lue dès qu&apos;elle apparaît. L&apos;enseignant choisit dans l&apos;éditeur la langue dans laquelle chaque liste est lue (&lt;b&gt;Langue de lecture à voix haute&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>Feuilles de calcul</translation>
    </message>
    <message>
        <source>Right-click the lists in the Quiz Loader to import cards from a spreadsheet (CSV, ODS or XLSX: the question in the first column, the answer in the second), to export a list as CSV, or to print a worksheet. &lt;b&gt;Export&lt;/b&gt; in the results saves the scores as CSV.</source>
        <translation>Faites un clic droit sur les listes du Chargeur de quiz pour importer des cartes d&apos;une feuille de calcul (CSV, ODS ou XLSX&#xa0;: la question dans la première colonne, la réponse dans la deuxième), pour exporter une liste en CSV ou pour imprimer une fiche d&apos;exercices. &lt;b&gt;Exporter&lt;/b&gt; dans les résultats enregistre les scores en CSV.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Cramdeck speaks the language of the desktop when it knows it (English, German, French, Spanish, Polish and Ukrainian). To choose another, pick it under &lt;b&gt;Language&lt;/b&gt; at the bottom of Options; it is used from the next start.</source>
        <translation>Cramdeck parle la langue du système quand il la connaît (anglais, allemand, français, espagnol, polonais et ukrainien). Pour en choisir une autre, sélectionnez-la sous &lt;b&gt;Langue&lt;/b&gt; en bas des Options&#xa0;; elle est utilisée dès le prochain démarrage.</translation>
    </message>
    <message>
        <source>read the shown side aloud</source>
        <translation>lire à voix haute le côté affiché</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Cramdeck Help</source>
        <translation>Aide de Cramdeck</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte de l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Shows the Cramdeck help.</source>
        <translation>Affiche l&apos;aide de Cramdeck.</translation>
    </message>
    <message>
        <source>Help file to show (default: the built-in help).</source>
        <translation>Fichier d&apos;aide à afficher (par défaut&#xa0;: l&apos;aide intégrée).</translation>
    </message>
</context>
<context>
    <name>ListNameDialog</name>
    <message>
        <source>List name</source>
        <translation>Nom de la liste</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>I like it like that!</source>
        <translation>C&apos;est très bien comme ça&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Forget it.</source>
        <translation>Laisser tomber.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Not yet reviewed</source>
        <translation>Pas encore révisées</translation>
    </message>
    <message>
        <source>Below 50 %</source>
        <translation>Moins de 50&#xa0;%</translation>
    </message>
    <message>
        <source>50 to 69 %</source>
        <translation>50 à 69&#xa0;%</translation>
    </message>
    <message>
        <source>70 to 84 %</source>
        <translation>70 à 84&#xa0;%</translation>
    </message>
    <message>
        <source>85 to 94 %</source>
        <translation>85 à 94&#xa0;%</translation>
    </message>
    <message>
        <source>95 % and above</source>
        <translation>95&#xa0;% et plus</translation>
    </message>
    <message>
        <source>Days from today</source>
        <translation>Jours à partir d&apos;aujourd&apos;hui</translation>
    </message>
    <message>
        <source>%1: table</source>
        <translation>%1&#xa0;: tableau</translation>
    </message>
    <message>
        <source>Class average by week</source>
        <translation>Moyenne de la classe par semaine</translation>
    </message>
    <message>
        <source>Week of</source>
        <translation>Semaine du</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Toutes les listes</translation>
    </message>
    <message numerus="yes">
        <source>Correct answers in per cent among the class&apos;s graded answers, week by week, for %n list(s): %1 % of %2 answers in the period.</source>
        <translation>
            <numerusform>Réponses correctes en pourcentage des réponses corrigées de la classe, semaine par semaine, pour %n liste&#xa0;: %1&#xa0;% des %2 réponses sur la période.</numerusform>
            <numerusform>Réponses correctes en pourcentage des réponses corrigées de la classe, semaine par semaine, pour %n listes&#xa0;: %1&#xa0;% des %2 réponses sur la période.</numerusform>
        </translation>
    </message>
    <message>
        <source>No answers were graded in this period.</source>
        <translation>Aucune réponse n&apos;a été corrigée sur cette période.</translation>
    </message>
    <message>
        <source>How well each list is known now</source>
        <translation>Connaissance actuelle de chaque liste</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Mean chance of recall today of each list&apos;s cards, per student, in per cent (cards never reviewed count as 0). Highest %1 % (%2), lowest %3 % (%4).</source>
        <translation>Probabilité moyenne de rappel aujourd&apos;hui des cartes de chaque liste, par élève, en pourcentage (les cartes jamais révisées comptent pour 0). La plus haute&#xa0;: %1&#xa0;% (%2), la plus basse&#xa0;: %3&#xa0;% (%4).</translation>
    </message>
    <message>
        <source>No student has reviewed these lists yet.</source>
        <translation>Aucun élève n&apos;a encore révisé ces listes.</translation>
    </message>
    <message>
        <source>Today&apos;s marks</source>
        <translation>Marques d&apos;aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Questions without a mistake mark, in per cent of each list&apos;s questions, as the results show them; on average %1 %.</source>
        <translation>Questions sans marque d&apos;erreur, en pourcentage des questions de chaque liste, telles que les résultats les montrent&#xa0;; en moyenne %1&#xa0;%.</translation>
    </message>
    <message>
        <source>No student has marks on these lists.</source>
        <translation>Aucun élève n&apos;a de marques sur ces listes.</translation>
    </message>
    <message>
        <source>Reviews per day</source>
        <translation>Révisions par jour</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Reviews</source>
        <translation>Révisions</translation>
    </message>
    <message>
        <source>%1 reviews on %2 of %3 days; at most %4 in a day.</source>
        <translation>%1 révisions sur %2 jours sur %3&#xa0;; au plus %4 en un jour.</translation>
    </message>
    <message>
        <source>Correct answers by week</source>
        <translation>Réponses correctes par semaine</translation>
    </message>
    <message>
        <source>Correct (%)</source>
        <translation>Correctes (%)</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>%1 % of %2 answers were correct in the period.</source>
        <translation>%1&#xa0;% des %2 réponses étaient correctes sur la période.</translation>
    </message>
    <message>
        <source>Cards by chance of recall today</source>
        <translation>Cartes par probabilité de rappel aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Chance of recall</source>
        <translation>Probabilité de rappel</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Of %1 cards, %2 are not yet reviewed, %3 have a chance of recall below 70 % and %4 of 85 % or more.</source>
        <translation>Sur %1 cartes, %2 ne sont pas encore révisées, %3 ont une probabilité de rappel inférieure à 70&#xa0;% et %4 de 85&#xa0;% ou plus.</translation>
    </message>
    <message>
        <source>Cards falling due in the next 30 days</source>
        <translation>Cartes à réviser dans les 30 prochains jours</translation>
    </message>
    <message>
        <source>Cards due</source>
        <translation>Cartes à réviser</translation>
    </message>
    <message>
        <source>%1 cards fall due in the next 30 days, %2 of them today (with those overdue).</source>
        <translation>%1 cartes seront à réviser dans les 30 prochains jours, dont %2 aujourd&apos;hui (en comptant celles en retard).</translation>
    </message>
    <message>
        <source>Hardest cards of %1</source>
        <translation>Cartes les plus difficiles de %1</translation>
    </message>
    <message>
        <source>Hardest cards</source>
        <translation>Cartes les plus difficiles</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Lapses</source>
        <translation>Oublis</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>No card of these lists has been reviewed yet.</source>
        <translation>Aucune carte de ces listes n&apos;a encore été révisée.</translation>
    </message>
    <message numerus="yes">
        <source>The %n card(s) forgotten most often, then the hardest to learn (difficulty 1 to 10); the first: &quot;%1&quot;, forgotten %2 times.</source>
        <translation>
            <numerusform>Les cartes les plus souvent oubliées, puis les plus difficiles à apprendre (difficulté de 1 à 10), ici %n carte&#xa0;; la première&#xa0;: «&#xa0;%1&#xa0;», oubliée %2 fois.</numerusform>
            <numerusform>Les cartes les plus souvent oubliées, puis les plus difficiles à apprendre (difficulté de 1 à 10), ici %n cartes&#xa0;; la première&#xa0;: «&#xa0;%1&#xa0;», oubliée %2 fois.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizEngine</name>
    <message numerus="yes">
        <source>%1 of %n right the first time</source>
        <translation>
            <numerusform>Du premier coup&#xa0;: %1 sur %n</numerusform>
            <numerusform>Du premier coup&#xa0;: %1 sur %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No cards are due.</source>
        <translation>Aucune carte à réviser.</translation>
    </message>
    <message>
        <source>No student picked: answers are not recorded.</source>
        <translation>Aucun élève choisi&#xa0;: rien n&apos;est gardé.</translation>
    </message>
    <message>
        <source>1 card due</source>
        <translation>1 carte à réviser</translation>
    </message>
    <message>
        <source>%1 cards due</source>
        <translation>%1 cartes à réviser</translation>
    </message>
    <message>
        <source>Next card due on %1</source>
        <translation>Prochaine carte à réviser le %1</translation>
    </message>
    <message>
        <source>%1 in the whole quiz</source>
        <translation>%1 dans tout le quiz</translation>
    </message>
</context>
<context>
    <name>QuizText</name>
    <message numerus="yes">
        <source>Cramdeck Quiz : %1 (%n Questions)</source>
        <translation>
            <numerusform>Quiz Cramdeck&#xa0;: %1 (%n question)</numerusform>
            <numerusform>Quiz Cramdeck&#xa0;: %1 (%n questions)</numerusform>
        </translation>
    </message>
    <message>
        <source>You must finish</source>
        <translation>Vous devez d&apos;abord</translation>
    </message>
    <message>
        <source>the Quiz first.</source>
        <translation>terminer le quiz.</translation>
    </message>
    <message>
        <source>There are no Questions!</source>
        <translation>Il n&apos;y a aucune question&#xa0;!</translation>
    </message>
    <message>
        <source>Press Begin or Mistake to commence this Quiz.</source>
        <translation>Appuyez sur Lancer ou Erreurs pour commencer ce quiz.</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Félicitations&#xa0;!</translation>
    </message>
    <message>
        <source>You did it!</source>
        <translation>Vous avez réussi&#xa0;!</translation>
    </message>
    <message>
        <source> CORRECT</source>
        <translation> CORRECT</translation>
    </message>
    <message>
        <source> INCORRECT</source>
        <translation> INCORRECT</translation>
    </message>
    <message>
        <source> CORRECT (%1)</source>
        <translation> CORRECT (%1)</translation>
    </message>
    <message>
        <source> - Press ENTER</source>
        <translation> - Appuyez sur ENTRÉE</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Reads each new question and each revealed answer by itself.</source>
        <translation>Lit automatiquement chaque nouvelle question et chaque réponse révélée.</translation>
    </message>
    <message>
        <source>Reads the shown side aloud (F5).</source>
        <translation>Lit à voix haute le côté affiché (F5).</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Read-aloud language: %1</source>
        <translation>Langue de lecture à voix haute&#xa0;: %1</translation>
    </message>
    <message>
        <source>The read-aloud language could not be saved.</source>
        <translation>La langue de lecture à voix haute n&apos;a pas pu être enregistrée.</translation>
    </message>
</context>
<context>
    <name>ReviewLog</name>
    <message>
        <source>The review log could not be written: %1</source>
        <translation>Le journal des révisions n&apos;a pas pu être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>The quiz goes on, but these answers are not kept.</source>
        <translation>Le quiz continue, mais ces réponses ne sont pas gardées.</translation>
    </message>
</context>
<context>
    <name>SheetCommands</name>
    <message>
        <source>Import Cards</source>
        <translation>Importer des cartes</translation>
    </message>
    <message>
        <source>CSV (*.csv)|*.csv</source>
        <translation>CSV (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Spreadsheets (*.ods;*.xlsx;*.csv;*.tsv;*.txt)|*.ods;*.xlsx;*.csv;*.tsv;*.txt|All Files (*)|*</source>
        <translation>Feuilles de calcul (*.ods;*.xlsx;*.csv;*.tsv;*.txt)|*.ods;*.xlsx;*.csv;*.tsv;*.txt|Tous les fichiers (*)|*</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Exporter la liste</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Exporter les résultats</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation>Imprimer une fiche d&apos;exercices</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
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
        <translation>Utilisation : cramdeck-tool COMMAND ...
  info FILE.cdk                          les listes et leur nombre de questions
  check FILE.cdk                         lire le fichier comme le fait Cramdeck
  import SHEET FILE.cdk [--list NAME]    les cartes d&apos;une feuille de calcul dans le quiz
  export FILE.cdk --list NAME            une liste en CSV sur la sortie standard
  results FILE.cdk [--settings-dir DIR]  les scores de chaque élève en CSV
  due FILE.cdk --student NAME [--list NAME] [--at YYYY-MM-DD]
      [--settings-dir DIR]               le calendrier des révisions d&apos;un élève en CSV
  reviews FILE.cdk                       le journal des révisions en CSV
  --help, --version (-h, -v)
</translation>
    </message>
    <message numerus="yes">
        <source>%n List(s)</source>
        <translation>
            <numerusform>%n liste</numerusform>
            <numerusform>%n listes</numerusform>
        </translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Merged with changes saved on another computer.</source>
        <translation>Fusionné avec les modifications enregistrées sur un autre ordinateur.</translation>
    </message>
    <message>
        <source>Nothing was imported into it; the quiz with the new cards is the conflicting copy at %1.</source>
        <translation>Rien n&apos;y a été importé ; le quiz avec les nouvelles cartes est la copie en conflit : %1.</translation>
    </message>
    <message>
        <source>The quiz with the new cards was saved as %1.</source>
        <translation>Le quiz avec les nouvelles cartes a été enregistré sous %1.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Locked by %1 since %2; nothing was saved.</source>
        <translation>Verrouillé par %1 depuis %2 ; rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>: no List named </source>
        <translation>: aucune liste nommée </translation>
    </message>
    <message>
        <source>unknown option </source>
        <translation>option inconnue </translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande donnée</translation>
    </message>
    <message>
        <source>unknown command </source>
        <translation>commande inconnue </translation>
    </message>
    <message>
        <source> needs a value</source>
        <translation> demande une valeur</translation>
    </message>
    <message>
        <source> given twice</source>
        <translation> donnée deux fois</translation>
    </message>
    <message>
        <source> takes no --list</source>
        <translation> ne prend pas --list</translation>
    </message>
    <message>
        <source> takes no --settings-dir</source>
        <translation> ne prend pas --settings-dir</translation>
    </message>
    <message>
        <source>--list needs a name</source>
        <translation>--list demande un nom</translation>
    </message>
    <message>
        <source> needs --list NAME</source>
        <translation> demande --list NAME</translation>
    </message>
    <message>
        <source> takes </source>
        <translation> prend </translation>
    </message>
    <message>
        <source>, not </source>
        <translation>, et non </translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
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
        <translation>À propos de </translation>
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
        <translation>Nouvel élève</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>I like it like that!</source>
        <translation>C&apos;est très bien comme ça&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Forget it.</source>
        <translation>Laisser tomber.</translation>
    </message>
    <message>
        <source>Type new Student Name here.</source>
        <translation>Tapez ici le nom du nouvel élève.</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Nom de l&apos;élève</translation>
    </message>
</context>
<context>
    <name>frmChangePassword</name>
    <message>
        <source>Delete Password</source>
        <translation>Supprimer le mot de passe</translation>
    </message>
    <message>
        <source>Old password</source>
        <translation>Ancien mot de passe</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>frmCharts</name>
    <message>
        <source>No reviews have been recorded for this quiz yet. The charts show today&apos;s marks.</source>
        <translation>Aucune révision n&apos;a encore été enregistrée pour ce quiz. Les graphiques montrent les marques d&apos;aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>La classe</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Toutes les listes</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 semaines</translation>
    </message>
    <message>
        <source>A term (13 weeks)</source>
        <translation>Un trimestre (13 semaines)</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Une année</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Cramdeck Progress Charts</source>
        <translation>Graphiques de progression Cramdeck</translation>
    </message>
    <message>
        <source>S&amp;tudent:</source>
        <translation>Élè&amp;ve&#xa0;:</translation>
    </message>
    <message>
        <source>The class&apos;s charts, or one student&apos;s.</source>
        <translation>Les graphiques de la classe, ou d&apos;un élève.</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>&amp;List:</source>
        <translation>&amp;Liste&#xa0;:</translation>
    </message>
    <message>
        <source>Every list, or one.</source>
        <translation>Toutes les listes, ou une seule.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Pe&amp;riod:</source>
        <translation>&amp;Période&#xa0;:</translation>
    </message>
    <message>
        <source>How far back the charts of past weeks and days go.</source>
        <translation>Jusqu&apos;où remontent les graphiques des semaines et des jours passés.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>C&amp;hart:</source>
        <translation>&amp;Graphique&#xa0;:</translation>
    </message>
    <message>
        <source>The chart to show; its table stands beside it.</source>
        <translation>Le graphique à afficher&#xa0;; son tableau est à côté.</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Print the chart shown and its table.</source>
        <translation>Imprimer le graphique affiché et son tableau.</translation>
    </message>
    <message>
        <source>Print chart</source>
        <translation>Imprimer le graphique</translation>
    </message>
    <message>
        <source>Save the chart shown as a PNG picture or a PDF file.</source>
        <translation>Enregistrer le graphique affiché en image PNG ou en fichier PDF.</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <source>Save the table of the chart shown as CSV.</source>
        <translation>Enregistrer le tableau du graphique affiché en CSV.</translation>
    </message>
    <message>
        <source>Export table</source>
        <translation>Exporter le tableau</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <source>PNG picture (*.png)|*.png|PDF file (*.pdf)|*.pdf</source>
        <translation>Image PNG (*.png)|*.png|Fichier PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Exporter le tableau</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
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
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>frmEdit</name>
    <message>
        <source>Cramdeck Quiz Editor</source>
        <translation>Éditeur de quiz Cramdeck</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>&amp;WordPad</source>
        <translation>&amp;WordPad</translation>
    </message>
    <message>
        <source>Start word processor</source>
        <translation>Lancer le traitement de texte</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Next card</source>
        <translation>Carte suivante</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Previous card</source>
        <translation>Carte précédente</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>Rename list</source>
        <translation>Renommer la liste</translation>
    </message>
    <message>
        <source>Next &amp;List</source>
        <translation>Autre &amp;liste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete card</source>
        <translation>Supprimer la carte</translation>
    </message>
    <message>
        <source>Read-aloud language</source>
        <translation>Langue de lecture à voix haute</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>Nom de la police</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de la police</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Barré</translation>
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
        <translation>À gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Puces</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>&amp;Import Cards from a Spreadsheet...</source>
        <translation>&amp;Importer des cartes d&apos;un tableur...</translation>
    </message>
    <message>
        <source>Add the cards of a spreadsheet to the end of this List.</source>
        <translation>Ajouter les cartes d&apos;une feuille de calcul à la fin de cette liste.</translation>
    </message>
    <message>
        <source>E&amp;xport List as CSV...</source>
        <translation>E&amp;xporter la liste en CSV...</translation>
    </message>
    <message>
        <source>Save this List for a spreadsheet.</source>
        <translation>Enregistrer cette liste pour un tableur.</translation>
    </message>
    <message>
        <source>Print &amp;Worksheet...</source>
        <translation>Imprimer une fic&amp;he d&apos;exercices...</translation>
    </message>
    <message>
        <source>Print this List: questions beside answers.</source>
        <translation>Imprimer cette liste&#xa0;: questions à côté des réponses.</translation>
    </message>
    <message>
        <source>Print Questions with Answer &amp;Key...</source>
        <translation>Imprimer les questions avec le &amp;corrigé...</translation>
    </message>
    <message>
        <source>Print the questions, with the answers on a last page.</source>
        <translation>Imprimer les questions, avec les réponses sur une dernière page.</translation>
    </message>
    <message>
        <source>Error Loading Editor!</source>
        <translation>Erreur au chargement de l&apos;éditeur&#xa0;!</translation>
    </message>
    <message>
        <source>You must select text first.</source>
        <translation>Vous devez d&apos;abord sélectionner du texte.</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 activé</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 désactivé</translation>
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
        <translation>Faites un quiz sur la liste de quiz que vous avez choisie.</translation>
    </message>
    <message>
        <source>First Open a Quiz.</source>
        <translation>Ouvrez d&apos;abord un quiz.</translation>
    </message>
    <message>
        <source>Editor Locked.</source>
        <translation>Éditeur verrouillé.</translation>
    </message>
    <message>
        <source>Edit the current Quiz List.</source>
        <translation>Modifier la liste de quiz actuelle.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open a Quiz List. (Do this first)</source>
        <translation>Ouvrir une liste de quiz. (À faire en premier)</translation>
    </message>
    <message>
        <source>Open quiz</source>
        <translation>Ouvrir un quiz</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>Begin quiz</source>
        <translation>Lancer le quiz</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Edit quiz</source>
        <translation>Modifier le quiz</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>O&amp;ptions</translation>
    </message>
    <message>
        <source>Modify Cramdeck options.</source>
        <translation>Modifier les options de Cramdeck.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Your brain is full, better quit.</source>
        <translation>Votre cerveau est plein, mieux vaut quitter.</translation>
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
        <translation>Nouvelle liste de quiz</translation>
    </message>
    <message>
        <source>Type new List name here.</source>
        <translation>Tapez ici le nom de la nouvelle liste.</translation>
    </message>
    <message>
        <source>You already have a List with that Name.</source>
        <translation>Vous avez déjà une liste avec ce nom.</translation>
    </message>
</context>
<context>
    <name>frmOpen</name>
    <message>
        <source>Open a Quiz first.</source>
        <translation>Ouvrez d&apos;abord un quiz.</translation>
    </message>
    <message>
        <source>Editor is Locked in Options.</source>
        <translation>L&apos;éditeur est verrouillé dans les Options.</translation>
    </message>
    <message>
        <source>Cramdeck Quiz Loader</source>
        <translation>Chargeur de quiz Cramdeck</translation>
    </message>
    <message>
        <source>This will create a brand new Quiz.</source>
        <translation>Ceci va créer un tout nouveau quiz.</translation>
    </message>
    <message>
        <source>Select a Quiz List first.</source>
        <translation>Choisissez d&apos;abord une liste de quiz.</translation>
    </message>
    <message>
        <source>Start the selected Quiz List.</source>
        <translation>Ouvrir la liste de quiz choisie.</translation>
    </message>
    <message>
        <source>Create a brand new List in this Quiz.</source>
        <translation>Créer une nouvelle liste dans ce quiz.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open a Quiz to make you smarter.</source>
        <translation>Ouvrez un quiz pour devenir plus savant.</translation>
    </message>
    <message>
        <source>Open quiz file</source>
        <translation>Ouvrir un fichier de quiz</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>New quiz file</source>
        <translation>Nouveau fichier de quiz</translation>
    </message>
    <message>
        <source>O&amp;pen</source>
        <translation>Ou&amp;vrir</translation>
    </message>
    <message>
        <source>Open list</source>
        <translation>Ouvrir la liste</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>Nouv&amp;eau</translation>
    </message>
    <message>
        <source>New list</source>
        <translation>Nouvelle liste</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Leave this Open Menu.</source>
        <translation>Quitter ce menu Ouvrir.</translation>
    </message>
    <message>
        <source>Quiz file</source>
        <translation>Fichier de quiz</translation>
    </message>
    <message>
        <source>Highlight the Quiz List to select it.</source>
        <translation>Surlignez la liste de quiz à choisir.</translation>
    </message>
    <message>
        <source>Quiz lists</source>
        <translation>Listes du quiz</translation>
    </message>
    <message>
        <source>Cramdeck Quiz (*.cdk)|*.cdk</source>
        <translation>Quiz Cramdeck (*.cdk)|*.cdk</translation>
    </message>
    <message>
        <source>Get Quiz</source>
        <translation>Ouvrir un quiz</translation>
    </message>
    <message>
        <source>&amp;Import Cards from a Spreadsheet...</source>
        <translation>&amp;Importer des cartes d&apos;un tableur...</translation>
    </message>
    <message>
        <source>Make a new List from a spreadsheet.</source>
        <translation>Créer une nouvelle liste à partir d&apos;une feuille de calcul.</translation>
    </message>
    <message>
        <source>E&amp;xport List as CSV...</source>
        <translation>E&amp;xporter la liste en CSV...</translation>
    </message>
    <message>
        <source>Save the selected List for a spreadsheet.</source>
        <translation>Enregistrer la liste choisie pour un tableur.</translation>
    </message>
    <message>
        <source>Print &amp;Worksheet...</source>
        <translation>Imprimer une fic&amp;he d&apos;exercices...</translation>
    </message>
    <message>
        <source>Print the selected List: questions beside answers.</source>
        <translation>Imprimer la liste choisie&#xa0;: questions à côté des réponses.</translation>
    </message>
    <message>
        <source>Print Questions with Answer &amp;Key...</source>
        <translation>Imprimer les questions avec le &amp;corrigé...</translation>
    </message>
    <message>
        <source>Print the questions, with the answers on a last page.</source>
        <translation>Imprimer les questions, avec les réponses sur une dernière page.</translation>
    </message>
    <message>
        <source> (new)</source>
        <translation> (nouvelle)</translation>
    </message>
    <message>
        <source>This is the current Quiz File (read-only).</source>
        <translation>C&apos;est le fichier de quiz actuel (lecture seule).</translation>
    </message>
    <message>
        <source>This is the current Quiz File.</source>
        <translation>C&apos;est le fichier de quiz actuel.</translation>
    </message>
    <message>
        <source>Quiz file, read-only</source>
        <translation>Fichier de quiz, lecture seule</translation>
    </message>
    <message>
        <source>(read-only)</source>
        <translation>(lecture seule)</translation>
    </message>
    <message>
        <source>(read-only folder)</source>
        <translation>(dossier en lecture seule)</translation>
    </message>
    <message>
        <source>Get Cramdeck Quiz</source>
        <translation>Ouvrir un quiz Cramdeck</translation>
    </message>
    <message>
        <source>File not Opened.</source>
        <translation>Fichier non ouvert.</translation>
    </message>
    <message>
        <source>Create New Cramdeck Quiz</source>
        <translation>Créer un nouveau quiz Cramdeck</translation>
    </message>
    <message>
        <source>Did not Create File.</source>
        <translation>Fichier non créé.</translation>
    </message>
    <message>
        <source>No more Lists for you!</source>
        <translation>Plus de listes pour vous&#xa0;!</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Reverse &amp;Question &amp;&amp; Answer</source>
        <translation>Inverser &amp;questions &amp;&amp; réponses</translation>
    </message>
    <message>
        <source>Check this box if you want to see the Answers first.</source>
        <translation>Cochez cette case pour voir d&apos;abord les réponses.</translation>
    </message>
    <message>
        <source>&amp;Mix Order of Questions</source>
        <translation>&amp;Mélanger l&apos;ordre des questions</translation>
    </message>
    <message>
        <source>Mix the Questions up or standard order.</source>
        <translation>Mélanger les questions ou garder l&apos;ordre habituel.</translation>
    </message>
    <message>
        <source>&amp;Track Mistakes in Quizzes</source>
        <translation>&amp;Suivre les erreurs dans les quiz</translation>
    </message>
    <message>
        <source>Check this box to turn Mistake Tracking on while you do Quizzes.</source>
        <translation>Cochez cette case pour activer le suivi des erreurs pendant les quiz.</translation>
    </message>
    <message>
        <source>&amp;Lock Editor</source>
        <translation>&amp;Verrouiller l&apos;éditeur</translation>
    </message>
    <message>
        <source>Enables/Disables saving in the Editor.</source>
        <translation>Active/désactive l&apos;enregistrement dans l&apos;éditeur.</translation>
    </message>
    <message>
        <source>Stop Done and Ne&amp;xt Until Quiz Is Complete</source>
        <translation>&amp;Bloquer Terminé et Suivant jusqu&apos;à la fin du quiz</translation>
    </message>
    <message>
        <source>Disable exiting Quiz until all Questions have been answered.</source>
        <translation>Empêcher de quitter le quiz tant que toutes les questions n&apos;ont pas reçu de réponse.</translation>
    </message>
    <message>
        <source>&amp;Force Use of Answer Box and Auto Advance</source>
        <translation>E&amp;xiger la zone de réponse et l&apos;avance automatique</translation>
    </message>
    <message>
        <source>Force use of Type-In Answer Box during Quiz.</source>
        <translation>Imposer la zone de saisie de la réponse pendant le quiz.</translation>
    </message>
    <message>
        <source>&amp;Ignore Capitals in Answers</source>
        <translation>&amp;Ignorer les majuscules dans les réponses</translation>
    </message>
    <message>
        <source>Check this box to accept Answers whatever their Capitals.</source>
        <translation>Cochez cette case pour accepter les réponses quelles que soient leurs majuscules.</translation>
    </message>
    <message>
        <source>Ignore Accents and Mar&amp;ks in Answers</source>
        <translation>Ignorer les accents et si&amp;gnes dans les réponses</translation>
    </message>
    <message>
        <source>Check this box to accept Answers without their Accents (cafe for café).</source>
        <translation>Cochez cette case pour accepter les réponses sans leurs accents (cafe pour café).</translation>
    </message>
    <message>
        <source>Accept One Slip in Ans&amp;wers of Five Letters or More</source>
        <translation>Accepter une faute dans les réponses de cinq &amp;lettres ou plus</translation>
    </message>
    <message>
        <source>Check this box to accept one Letter missing, extra, wrong or swapped in long Answers.</source>
        <translation>Cochez cette case pour accepter une lettre manquante, en trop, fausse ou inversée dans les réponses longues.</translation>
    </message>
    <message>
        <source>Retention Tar&amp;get</source>
        <translation>Rétention sou&amp;haitée</translation>
    </message>
    <message>
        <source>How likely a Student should still know a Card when it comes back (0.70 to 0.99).</source>
        <translation>La probabilité qu&apos;un élève connaisse encore une carte quand elle revient (de 0,70 à 0,99).</translation>
    </message>
    <message>
        <source>New Cards a Da&amp;y per List</source>
        <translation>Nouvelles cartes par &amp;jour</translation>
    </message>
    <message>
        <source>How many Cards never seen before a Due run adds from each List a day.</source>
        <translation>Nombre de cartes jamais vues qu&apos;une série Réviser ajoute chaque jour depuis chaque liste.</translation>
    </message>
    <message>
        <source>Sched&amp;uler Parameters</source>
        <translation>Paramètres du plani&amp;ficateur</translation>
    </message>
    <message>
        <source>Paste the 21 Parameters from an Optimizer, separated by Commas or Spaces. Empty for the Defaults.</source>
        <translation>Collez les 21 paramètres d&apos;un optimiseur, séparés par des virgules ou des espaces. Vide pour les valeurs par défaut.</translation>
    </message>
    <message>
        <source>Parameter %1 is not a Number: %2</source>
        <translation>Le paramètre %1 n&apos;est pas un nombre&#xa0;: %2</translation>
    </message>
    <message>
        <source>Paste %1 Parameters separated by Commas or Spaces, not %2.</source>
        <translation>Collez %1 paramètres séparés par des virgules ou des espaces, et non %2.</translation>
    </message>
    <message>
        <source>Error Loading Help File!</source>
        <translation>Erreur au chargement du fichier d&apos;aide&#xa0;!</translation>
    </message>
    <message>
        <source>When you exit Options the Password will be enabled.</source>
        <translation>Quand vous quitterez les Options, le mot de passe sera activé.</translation>
    </message>
    <message>
        <source>Password Deleted!</source>
        <translation>Mot de passe supprimé&#xa0;!</translation>
    </message>
    <message>
        <source>Cramdeck Options</source>
        <translation>Options de Cramdeck</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>I like it like that!</source>
        <translation>C&apos;est très bien comme ça&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À pr&amp;opos</translation>
    </message>
    <message>
        <source>About Cramdeck.</source>
        <translation>À propos de Cramdeck.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Qui&amp;z Style</source>
        <translation>St&amp;yle de quiz</translation>
    </message>
    <message>
        <source>How do you want the Question and Answer Boxes displayed?</source>
        <translation>Comment voulez-vous afficher les zones de question et de réponse&#xa0;?</translation>
    </message>
    <message>
        <source>Quiz Style</source>
        <translation>Style de quiz</translation>
    </message>
    <message>
        <source>&amp;Over/Under</source>
        <translation>&amp;Dessus/dessous</translation>
    </message>
    <message>
        <source>&amp;Side by Side</source>
        <translation>&amp;Côte à côte</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>Mot de &amp;passe</translation>
    </message>
    <message>
        <source>Enter Password for protecting Advanced Features.</source>
        <translation>Entrez le mot de passe qui protège les fonctions avancées.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>De&amp;lete Password</source>
        <translation>S&amp;upprimer le mot de passe</translation>
    </message>
    <message>
        <source>Clear the current Password.</source>
        <translation>Effacer le mot de passe actuel.</translation>
    </message>
    <message>
        <source>Spaced Repetition</source>
        <translation>Répétition espacée</translation>
    </message>
    <message>
        <source>Student &amp;Name</source>
        <translation>&amp;Nom de l&apos;élève</translation>
    </message>
    <message>
        <source>Select current Student in box below.</source>
        <translation>Choisissez l&apos;élève actuel dans la liste ci-dessous.</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Nom de l&apos;élève</translation>
    </message>
    <message>
        <source>Clear Mistake Tracking</source>
        <translation>Effacer le suivi des erreurs</translation>
    </message>
    <message>
        <source>&amp;View Quiz Results</source>
        <translation>Résultats des qui&amp;z</translation>
    </message>
    <message>
        <source>See a list of Student Scores on Quizzes.</source>
        <translation>Voir la liste des scores des élèves aux quiz.</translation>
    </message>
    <message>
        <source>Add N&amp;ew Student</source>
        <translation>Ajouter un &amp;élève</translation>
    </message>
    <message>
        <source>Add a New Student to Open: slot in Student List.</source>
        <translation>Ajouter un nouvel élève à une place Open: de la liste des élèves.</translation>
    </message>
    <message>
        <source>&amp;Remove Student</source>
        <translation>&amp;Retirer l&apos;élève</translation>
    </message>
    <message>
        <source>Remove current Student from list of Students.</source>
        <translation>Retirer l&apos;élève actuel de la liste des élèves.</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Select Mistake Tracking to clear and press Me.</source>
        <translation>Choisissez le suivi des erreurs à effacer, puis appuyez ici.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Choose the Language of Cramdeck. It changes at the next Start.</source>
        <translation>Choisissez la langue de Cramdeck. Elle change au prochain démarrage.</translation>
    </message>
    <message>
        <source>The Desktop&apos;s Language</source>
        <translation>La langue du système</translation>
    </message>
    <message>
        <source>Enter Old Password.</source>
        <translation>Entrez l&apos;ancien mot de passe.</translation>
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
        <translation>Tapez votre réponse</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>&amp;Mistake</source>
        <translation>&amp;Erreurs</translation>
    </message>
    <message>
        <source>Quiz my mistakes</source>
        <translation>Quiz sur mes erreurs</translation>
    </message>
    <message>
        <source>D&amp;ue</source>
        <translation>Ré&amp;viser</translation>
    </message>
    <message>
        <source>Quiz the cards due</source>
        <translation>Quiz sur les cartes à réviser</translation>
    </message>
    <message>
        <source>Due in the &amp;Whole Quiz</source>
        <translation>Réviser tout le &amp;quiz</translation>
    </message>
    <message>
        <source>Due cards of the whole quiz</source>
        <translation>Cartes à réviser de tout le quiz</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Progrès</translation>
    </message>
    <message>
        <source>My progress charts</source>
        <translation>Mes graphiques de progression</translation>
    </message>
    <message>
        <source>C&amp;orrect</source>
        <translation>C&amp;orrect</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>&amp;Révéler</translation>
    </message>
    <message>
        <source>&amp;Incorrect</source>
        <translation>&amp;Incorrect</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Next list</source>
        <translation>Liste suivante</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Read &amp;aloud</source>
        <translation>À voix h&amp;aute</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>Read the shown side aloud</source>
        <translation>Lire à voix haute le côté affiché</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Due takes the cards due in every list, not just this one.</source>
        <translation>Réviser prend alors les cartes à réviser de toutes les listes, pas seulement de celle-ci.</translation>
    </message>
    <message>
        <source>Your progress in charts, each with its table.</source>
        <translation>Vos progrès en graphiques, chacun avec son tableau.</translation>
    </message>
    <message>
        <source>Pick your name first: the charts show one student&apos;s progress.</source>
        <translation>Choisissez d&apos;abord votre nom&#xa0;: les graphiques montrent les progrès d&apos;un élève.</translation>
    </message>
</context>
<context>
    <name>frmRenameList</name>
    <message>
        <source>Rename Quiz List</source>
        <translation>Renommer la liste de quiz</translation>
    </message>
    <message>
        <source>Type new List Name here.</source>
        <translation>Tapez ici le nouveau nom de la liste.</translation>
    </message>
</context>
<context>
    <name>frmResults</name>
    <message>
        <source>File was not saved.</source>
        <translation>Le fichier n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Enregistrer les résultats</translation>
    </message>
    <message>
        <source>RTF (*.rtf)|*.rtf</source>
        <translation>RTF (*.rtf)|*.rtf</translation>
    </message>
    <message>
        <source>Cramdeck Quiz Results</source>
        <translation>Résultats des quiz Cramdeck</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print results</source>
        <translation>Imprimer les résultats</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save results</source>
        <translation>Enregistrer les résultats</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>Export scores</source>
        <translation>Exporter les scores</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Progrès</translation>
    </message>
    <message>
        <source>Progress charts</source>
        <translation>Graphiques de progression</translation>
    </message>
    <message>
        <source>Quiz results</source>
        <translation>Résultats des quiz</translation>
    </message>
    <message>
        <source>Save the scores as CSV for a mark book.</source>
        <translation>Enregistrer les scores en CSV pour un carnet de notes.</translation>
    </message>
    <message>
        <source>Show the class&apos;s progress in charts, each with its table.</source>
        <translation>Montrer les progrès de la classe en graphiques, chacun avec son tableau.</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>%1 existe déjà.<byte value="xd"/>Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
</TS>
