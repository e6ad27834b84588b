<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Cramdeck</name>
    <message numerus="yes">
        <source>%n Card(s)</source>
        <translation>
            <numerusform>%n Card</numerusform>
            <numerusform>%n Cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n Questions)</source>
        <translation>
            <numerusform>%1 (%n Questions)</numerusform>
            <numerusform>%1 (%n Questions)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message numerus="yes">
        <source>Correct answers in per cent among the class&apos;s graded answers, week by week, for %n list(s): %1 % of %2 answers in the period.</source>
        <translation>
            <numerusform>Correct answers in per cent among the class&apos;s graded answers, week by week, for %n list: %1 % of %2 answers in the period.</numerusform>
            <numerusform>Correct answers in per cent among the class&apos;s graded answers, week by week, for %n lists: %1 % of %2 answers in the period.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n card(s) forgotten most often, then the hardest to learn (difficulty 1 to 10); the first: &quot;%1&quot;, forgotten %2 times.</source>
        <translation>
            <numerusform>The card forgotten most often, then the hardest to learn (difficulty 1 to 10): &quot;%1&quot;, forgotten %2 times.</numerusform>
            <numerusform>The %n cards forgotten most often, then the hardest to learn (difficulty 1 to 10); the first: &quot;%1&quot;, forgotten %2 times.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizEngine</name>
    <message numerus="yes">
        <source>%1 of %n right the first time</source>
        <translation>
            <numerusform>%1 of %n right the first time</numerusform>
            <numerusform>%1 of %n right the first time</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizText</name>
    <message numerus="yes">
        <source>Cramdeck Quiz : %1 (%n Questions)</source>
        <translation>
            <numerusform>Cramdeck Quiz : %1 (%n Questions)</numerusform>
            <numerusform>Cramdeck Quiz : %1 (%n Questions)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cramdeck-tool</name>
    <message numerus="yes">
        <source>%n List(s)</source>
        <translation>
            <numerusform>%n List</numerusform>
            <numerusform>%n Lists</numerusform>
        </translation>
    </message>
</context>
</TS>
