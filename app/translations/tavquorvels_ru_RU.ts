<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME TORVALE</source>
        <translation>TORVALE Quorvels</translation>
    </message>
    <message>
        <source>TORVALE VERSION_PRAVISEL</source>
        <translation>2 Wendrils</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Инициализация системы</translation>
    </message>
</context>
<context>
    <name>TavApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Операционная система</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Произошла серьёзная ошибка</translation>
    </message>
</context>
</TS>
