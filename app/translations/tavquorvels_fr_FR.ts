<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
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
        <translation>Initialisation du système</translation>
    </message>
</context>
<context>
    <name>TavApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Une erreur grave s&apos;est produite</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Version du client</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Un fichier de projet a été enregistré : ce projet sera chargé automatiquement au prochain démarrage normal du programme.</translation>
    </message>
    <message>
        <source>Speicherfehler</source>
        <translation>Erreur de mémoire</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Une grave erreur de mémoire s'est produite</translation>
    </message>
    <message>
        <source>Schwerwiegender Fehler</source>
        <translation>Erreur grave</translation>
    </message>
</context>
<context>
    <name>TavInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Informations</translation>
    </message>
</context>
<context>
    <name>TavMainWindow</name>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Série d'expositions</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>Algorithmes HDR</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Informations Exif</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>Histogramme HDR</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Torvale Quorvels Start</source>
        <translation>&lt;html&gt;&lt;body style="text-align:center"&gt;&lt;p&gt;&lt;img src="images/startup.png"/&gt;&lt;/p&gt;&lt;h2&gt;Torvale Quorvels 2 Wendrils&lt;/h2&gt;&lt;p&gt;Chargez une image, une série d'expositions ou un projet depuis la barre d'outils ou le menu « Fichier ».&lt;/p&gt;&lt;p&gt;&lt;a href="CODE_HOMEPAGEURL"&gt;Site web&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Fenêtre de chronologie</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Torvale-Quorvels Projektdatei</source>
        <translation>Fichier de projet Torvale Quorvels</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Projet enregistré automatiquement</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>Un projet enregistré automatiquement a été trouvé. Voulez-vous le charger ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Page d'accueil</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Ouvrir un projet...</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Enregistrer le projet sous...</translation>
    </message>
    <message>
        <source>torvale quorvels Einzelbild laden...</source>
        <translation>Charger une image...</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Navigateur de données d'image...</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Afficher l'historique...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Enregistrer l'image finale...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Imprimer l'image finale...</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Copier l'image finale dans le presse-papiers...</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ouvrir l'image finale dans une autre application</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Définir un point d'annulation</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Restaurer le point d'annulation</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Fenêtre de réglages RAW</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Mappage tonal/Post-traitement</translation>
    </message>
    <message>
        <source>RAW-Entwicklung torvale...</source>
        <translation>Développement RAW...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Réinitialiser les fenêtres</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Traitement par lots...</translation>
    </message>
    <message>
        <source>Torvale Quorvels Homepage</source>
        <translation>Site web de Torvale Quorvels</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Test de performances</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Über Torvale Quorvels...</source>
        <translation>À propos de Torvale Quorvels...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Raccourcis clavier...</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>Fenêtre des formats RAW...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Fenêtre d'informations</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Afficher/masquer l'interface</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Importer un module complémentaire</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Supprimer le module complémentaire</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Informations sur le module complémentaire</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Feuille de style libre</translation>
    </message>
    <message>
        <source>StyleSheet %1</source>
        <translation>Feuille de style %1</translation>
    </message>
    <message>
        <source>Fontsize %1</source>
        <translation>Taille de police %1</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projets...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Taille de police...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Modules complémentaires</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Barre d'outils</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Fonctions d'image</translation>
    </message>
    <message>
        <source>Das aktuelle Projekt wurde verändert. Wollen Sie die Änderungen vor dem Beenden speichern?</source>
        <translation>Le projet actuel a été modifié. Voulez-vous enregistrer les modifications avant de quitter ?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TavOptionsWindow</name>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Toujours afficher les demandes de confirmation</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Barre de progression : jamais</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>Barre de progression après 1/2 seconde</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>Barre de progression après 1 seconde</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Barre de progression : toujours</translation>
    </message>
</context>
<context>
    <name>TavProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>TavProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Une erreur s'est produite : consultez le journal ou continuez</translation>
    </message>
</context>
</TS>
