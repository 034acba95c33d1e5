<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="de_DE">
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Finestra di confronto</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Divisore verticale: prima a sinistra, dopo a destra</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Divisore orizzontale</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Divisore diagonale dall&apos;alto a destra al basso a sinistra</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Divisore diagonale dall&apos;alto a sinistra al basso a destra</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Scambia le due immagini</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Vista luminanza on/off</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Marcatura luminanza: vicino alle soglie, tra di esse o al di fuori</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Soglia di luminanza inferiore e superiore; doppio clic su una maniglia per ripristinarla</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Preparazione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>È stato raggiunto il numero massimo di file immagine caricabili.</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Non è stato possibile caricare tutte le immagini.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Il file immagine caricato non ha la risoluzione corrispondente.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>Il file immagine caricato ha una risoluzione troppo bassa.</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Calcolo dell&apos;allineamento delle immagini</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Riesposizione temporanea dell&apos;immagine master</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>viene temporaneamente riesposta</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>è stata allineata correttamente</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>non ha ottenuto alcun miglioramento</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>non richiede allineamento</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contiene troppe poche informazioni</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>contiene un puntatore nullo</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>memoria libera insufficiente</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Rimozione delle aree non necessarie</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Ripristino dell&apos;immagine master</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Creazione dell&apos;anteprima della serie di esposizioni</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calcolo dell&apos;ottimizzazione della serie di esposizioni</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Determinazione delle esposizioni</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Ottimizzazione della serie di esposizioni completata</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calcolo dell&apos;immagine HDR</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Creazione delle mappe di ponderazione</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusione della serie di esposizioni</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Creazione della mappa di luminanza</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>Calcolo HDR completato</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Rilevamento delle immagini fantasma</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Levigatura delle aree con immagini fantasma</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Salvataggio del file di progetto.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Errore del file:</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Impossibile scrivere un file</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compressione dell&apos;immagine della serie di esposizioni</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Attendere prego</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Progetto salvato</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Caricamento del file di progetto.</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht gelesen werden</source>
        <translation>Impossibile leggere un file</translation>
    </message>
    <message>
        <source>Ungültige Bildgröße in der Projektdatei</source>
        <translation>Dimensione immagine non valida nel file di progetto</translation>
    </message>
    <message>
        <source>Unbekannter Speichermodus</source>
        <translation>Modalità di salvataggio sconosciuta</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Decompressione dell&apos;immagine della serie di esposizioni</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Creazione delle immagini di anteprima</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Creazione delle immagini sintetiche</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Progetto caricato</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Calcolo dell&apos;allineamento per rotazione</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calcolo dell&apos;allineamento per spostamento</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Calcolo dell&apos;allineamento per zoom</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calcolo dell&apos;allineamento dei dettagli</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calcolo dell&apos;allineamento dei microdettagli</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Caricamento dell&apos;immagine</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Verifica del file</translation>
    </message>
</context>
<context>
    <name>CImageWriter</name>
    <message>
        <source>Dateifehler:</source>
        <translation>Errore del file:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>non è stato possibile crearlo</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Memoria insufficiente per il salvataggio.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>viene salvato come .tif32 a 32 bit.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>viene salvato come .tiff a 16 bit.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>viene salvato come .tif a 8 bit.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>viene salvato come .png a 8 bit.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>viene salvato come .jpg a 8 bit.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>viene salvato come .png a 16 bit.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>viene salvato come .jp2 a 16 bit.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>viene salvato come .ppm a 16 bit.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>viene salvato come HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>viene salvato come OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>viene salvato come .pfm a 32 bit.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Memoria insufficiente per ritagliare l&apos;immagine.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Salvataggio riuscito</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Il file non è un&apos;immagine</translation>
    </message>
</context>
<context>
    <name>CPostProcessing</name>
    <message>
        <source>Filter %1 konnte nicht berechnet werden (%2).</source>
        <translation>Impossibile calcolare il filtro %1 (%2).</translation>
    </message>
    <message>
        <source>Die selektive Bearbeitung konnte nicht berechnet werden (%1).</source>
        <translation>Impossibile calcolare la modifica selettiva (%1).</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>Memoria disponibile insufficiente.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Errore critico</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Memoria disponibile insufficiente.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Impossibile caricare il file.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Rimozione dei pixel caldi</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>ottimizzazione delle zone scure</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calcolo del bilanciamento del bianco</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calcolo della riduzione del rumore</translation>
    </message>
    <message>
        <source>Ungültige Bildgröße</source>
        <translation>Dimensione immagine non valida</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Impossibile ricaricare il file immagine</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Il file immagine ricaricato non ha la risoluzione corrispondente</translation>
    </message>
</context>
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
    <message>
        <source>V2.23.02756</source>
        <translation>V2.23.02756</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Preparazione dell&apos;immagine</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>Sviluppo RAW</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correzione delle immagini fantasma</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Carica immagini</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Allineamento delle immagini</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Ottimizzazione dell&apos;esposizione</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Caricamento dell&apos;immagine</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Salvataggio dell&apos;immagine</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Inizializzazione del sistema</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Statistik</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Avvii del programma</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Caricamento e salvataggio</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Immagini singole caricate</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Immagini risultanti salvate</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Progetti esistenti caricati</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Nuovi progetti creati</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>File immagine più grande caricato (in megapixel)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>File immagine passati a programmi esterni</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>File immagine importati dal plug-in</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Punti di ripristino salvati</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Punti di ripristino caricati</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Immagini singole caricate con trascinamento</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Progetti caricati con trascinamento</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Cartelle caricate con trascinamento</translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation>Componenti aggiuntivi importati</translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation>Componenti aggiuntivi rimossi</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-elaborazione e preimpostazioni</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Calcolo più lungo (in secondi)</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Preimpostazioni create</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Preimpostazioni eliminate</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Preimpostazioni rinominate</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Utilizzo dei moduli</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Browser dei dati immagine aperto</translation>
    </message>
    <message>
        <source>Stapelverarbeitung geöffnet</source>
        <translation>Elaborazione in serie aperta</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>Informazioni EXIF aperte</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Istogramma aperto</translation>
    </message>
    <message>
        <source>Vergleichsfenster geöffnet</source>
        <translation>Finestra di confronto aperta</translation>
    </message>
    <message>
        <source>RAW-Entwicklung geöffnet</source>
        <translation>Sviluppo RAW aperto</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Correzione di graffi e difetti del sensore aperta</translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation>regolazioni locali aperte</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>Browser della cronologia aperto</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Visualizzazione dei pixel al limite consultata</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Impostazioni aperte</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Benchmark aperto</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Guida aperta</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Sito web visitato</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>Finestra Informazioni mostrata</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Finestre ripristinate</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Funzioni aggiuntive</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Dati immagine di ingresso ritagliati</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Serie di esposizioni capovolta orizzontalmente</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Serie di esposizioni capovolta verticalmente</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Serie di esposizioni ruotata a sinistra</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Serie di esposizioni ruotata a destra</translation>
    </message>
</context>
<context>
    <name>TavApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Si è verificato un errore grave</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Versione client</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>È stato salvato un file di progetto: questo progetto verrà caricato automaticamente al prossimo avvio normale del programma.</translation>
    </message>
    <message>
        <source>Speicherfehler</source>
        <translation>Errore di memoria</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Si è verificato un grave errore di memoria</translation>
    </message>
    <message>
        <source>Schwerwiegender Fehler</source>
        <translation>Errore grave</translation>
    </message>
</context>
<context>
    <name>TavImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Modalità anteprima on/off</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Qualità di visualizzazione: ridimensionamento uniforme dell&apos;anteprima on/off</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Mostra pixel tagliati</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>più piccolo</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>più grande</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Mostra/nascondi funzioni aggiuntive</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Ritaglia serie di esposizioni</translation>
    </message>
    <message>
        <source>horizontal spiegeln COLOR SILVER</source>
        <translation>Rifletti orizzontalmente</translation>
    </message>
    <message>
        <source>vertikal spiegeln COLOR SILVER</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen COLOR SILVER</source>
        <translation>Ruota di 90 gradi a sinistra</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen COLOR SILVER</source>
        <translation>Ruota di 90 gradi a destra</translation>
    </message>
    <message>
        <source>SPEICHERN</source>
        <translation>SALVA</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
</context>
<context>
    <name>TavInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>TavMainWindow</name>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Serie di esposizioni</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>Algoritmi HDR</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Informazioni Exif</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>Istogramma HDR</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Modalità esperto</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Preimpostazioni</translation>
    </message>
    <message>
        <source>Torvale Quorvels Start</source>
        <translation>&lt;html&gt;&lt;body style=&quot;text-align:center&quot;&gt;&lt;p&gt;&lt;img src=&quot;images/startup.png&quot;/&gt;&lt;/p&gt;&lt;h2&gt;Torvale Quorvels 2 Wendrils&lt;/h2&gt;&lt;p&gt;Carica un&apos;immagine, una serie di esposizioni o un progetto dalla barra degli strumenti o dal menu «File».&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;Sito web&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Finestra sequenza temporale</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Torvale-Quorvels Projektdatei</source>
        <translation>File di progetto Torvale Quorvels</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Progetto salvato automaticamente</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>È stato trovato un progetto salvato automaticamente. Caricarlo?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Pagina iniziale</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Apri progetto...</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Salva progetto con nome...</translation>
    </message>
    <message>
        <source>torvale quorvels Einzelbild laden...</source>
        <translation>Carica immagine singola...</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Browser dei dati immagine...</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Mostra cronologia...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Salva immagine risultante...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Stampa immagine risultante...</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Copia immagine risultante negli appunti...</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Apri immagine risultante in un programma esterno</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Imposta punto di annullamento</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Ripristina punto di annullamento</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Sequenza temporale</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Finestra di confronto</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Finestra regolazioni RAW</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/Post-elaborazione</translation>
    </message>
    <message>
        <source>RAW-Entwicklung torvale...</source>
        <translation>Sviluppo RAW...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Ripristina finestre</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Elaborazione in batch...</translation>
    </message>
    <message>
        <source>Torvale Quorvels Homepage</source>
        <translation>Sito web di Torvale Quorvels</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Über Torvale Quorvels...</source>
        <translation>Informazioni su Torvale Quorvels...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Scorciatoie da tastiera...</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>Finestra formati RAW...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Finestra informazioni</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Mostra/nascondi interfaccia</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Importa componente aggiuntivo</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Rimuovi componente aggiuntivo</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Informazioni sul componente aggiuntivo</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Foglio di stile libero</translation>
    </message>
    <message>
        <source>StyleSheet %1</source>
        <translation>Foglio di stile %1</translation>
    </message>
    <message>
        <source>Fontsize %1</source>
        <translation>Dimensione carattere %1</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Progetti...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Stili...</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Dimensione carattere...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Componenti aggiuntivi</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Funzioni immagine</translation>
    </message>
    <message>
        <source>Das aktuelle Projekt wurde verändert. Wollen Sie die Änderungen vor dem Beenden speichern?</source>
        <translation>Il progetto corrente è stato modificato. Salvare le modifiche prima di uscire?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>torvale quorvels Einzelbild laden</source>
        <translation>torvale quorvels Carica immagine singola</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Il file non è un&apos;immagine</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calcolo della post-elaborazione</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MiaImmagine</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Salva immagine risultante</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Modalità anteprima! Ricalcolare per Invia a?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Modalità anteprima! Ricalcolare?</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Preparazione del salvataggio.</translation>
    </message>
    <message>
        <source>Bitte nur eine Datei einladen.</source>
        <translation>Caricare un solo file.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TavOptionsWindow</name>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Mostra sempre le richieste di conferma</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Barra di avanzamento: mai</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>Barra di avanzamento dopo 1/2 secondo</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>Barra di avanzamento dopo 1 secondo</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Barra di avanzamento: sempre</translation>
    </message>
</context>
<context>
    <name>TavProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Avanzamento</translation>
    </message>
</context>
<context>
    <name>TavProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Si è verificato un errore: consulta il registro o continua</translation>
    </message>
</context>
<context>
    <name>TavSlider</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Creazione delle miniature di anteprima</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Creazione della galleria</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Attendere un momento</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>ESC per annullare</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minuto</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>Tempo di calcolo rimanente</translation>
    </message>
</context>
</TS>
