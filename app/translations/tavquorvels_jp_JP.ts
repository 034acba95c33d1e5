<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="de_DE">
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
        <translation>システムを初期化しています</translation>
    </message>
</context>
<context>
    <name>TavApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>オペレーティングシステム</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>重大なエラーが発生しました</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicherfehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwerwiegender Fehler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TavInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TavMainWindow</name>
    <message>
        <source>Belichtungsreihe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torvale Quorvels Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torvale-Quorvels Projektdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>torvale quorvels Einzelbild laden...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW-Entwicklung torvale...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torvale Quorvels Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Über Torvale Quorvels...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StyleSheet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fontsize %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das aktuelle Projekt wurde verändert. Wollen Sie die Änderungen vor dem Beenden speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TavOptionsWindow</name>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TavProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TavProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
