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
