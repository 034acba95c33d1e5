<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="de_DE">
<context>
    <name>QLineEditExt</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Svuota il campo</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Light frame</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Flat frame</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Dark frame</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Quale tipo di immagini vuoi impilare?</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Impila sequenza di immagini</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Preparazione dell'immagine</translation>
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
        <translation>Calcolo dell'allineamento delle immagini</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Riesposizione temporanea dell'immagine master</translation>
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
        <translation>Ripristino dell'immagine master</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Creazione dell'anteprima della serie di esposizioni</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calcolo dell'ottimizzazione della serie di esposizioni</translation>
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
        <translation>Calcolo dell'immagine HDR</translation>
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
        <translation>Compressione dell'immagine della serie di esposizioni</translation>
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
        <translation>Decompressione dell'immagine della serie di esposizioni</translation>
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
        <translation>Calcolo dell'allineamento per rotazione</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calcolo dell'allineamento per spostamento</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Calcolo dell'allineamento per zoom</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calcolo dell'allineamento dei dettagli</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calcolo dell'allineamento dei microdettagli</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Crea serie di esposizioni</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Quante esposizioni deve contenere la serie?</translation>
    </message>
    <message>
        <source>Drei (-2, 0 EV, +2)</source>
        <translation>Tre (-2, 0 EV, +2)</translation>
    </message>
    <message>
        <source>Fünf (-2 .. 0 EV .. +2)</source>
        <translation>Cinque (-2 .. 0 EV .. +2)</translation>
    </message>
    <message>
        <source>Neun (-4 .. 0 EV .. +4)</source>
        <translation>Nove (-4 .. 0 EV .. +4)</translation>
    </message>
    <message>
        <source>Das Projekt kann beschädigt sein (Datei ohne Prüfsumme)</source>
        <translation>Il progetto potrebbe essere danneggiato (file senza checksum)</translation>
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
        <translation>Caricamento dell'immagine</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Verifica del file</translation>
    </message>
</context>
<context>
    <name>CImageWriter</name>
    <message>
        <source>%1 wurde ohne die Metadaten von %2 gespeichert: sie konnten nicht übernommen werden.</source>
        <translation>%1 è stato salvato senza i metadati di %2: non è stato possibile copiarli.</translation>
    </message>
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
        <translation>Memoria insufficiente per ritagliare l'immagine.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Salvataggio riuscito</translation>
    </message>
    <message>
        <source>Der Dateityp von &quot;%1&quot; ist unbekannt; die Datei wurde nicht gespeichert. Bitte eine Dateiendung wie .jpg, .tif oder .png angeben.</source>
        <translation>Il tipo di file di &quot;%1&quot; è sconosciuto; il file non è stato salvato. Indicare un&apos;estensione come .jpg, .tif o .png.</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Il file non è un'immagine</translation>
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
    <message>
        <source>Das Ergebnis konnte nicht berechnet werden und wurde nicht gespeichert.</source>
        <translation>Impossibile calcolare il risultato; non è stato salvato.</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Der Dekoder ist beim Lesen der Datei abgestürzt.</source>
        <translation>Il decodificatore si è arrestato durante la lettura del file.</translation>
    </message>
    <message>
        <source>Das Dekodieren dauerte zu lange und wurde beendet.</source>
        <translation>La decodifica ha richiesto troppo tempo ed è stata interrotta.</translation>
    </message>
    <message>
        <source>Die Datei ist keine gewöhnliche Datei (sondern eine FIFO, ein Socket oder ein Gerät).</source>
        <translation>Il file non è un file normale (ma una FIFO, un socket o un dispositivo).</translation>
    </message>
    <message>
        <source>Der Dekoder kam nicht mehr voran (angehalten oder blockiert) und wurde beendet.</source>
        <translation>Il decodificatore non procedeva più (fermato o bloccato) ed è stato terminato.</translation>
    </message>
    <message>
        <source>Das Dekodieren braucht mehr Arbeitsspeicher als erlaubt.</source>
        <translation>La decodifica richiede più memoria di quella consentita.</translation>
    </message>
    <message>
        <source>Der Dekoder gab kein gültiges Bild zurück.</source>
        <translation>Il decodificatore non ha restituito un’immagine valida.</translation>
    </message>
    <message>
        <source>Der Dekoder konnte nicht gestartet werden.</source>
        <translation>Impossibile avviare il decodificatore.</translation>
    </message>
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
    <message>
        <source>Die Datei ist nicht vorhanden oder nicht lesbar.</source>
        <translation>Il file non esiste o non può essere letto.</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>Die Datei ist abgeschnitten.</source>
        <translation>Il file è troncato.</translation>
    </message>
    <message>
        <source>Die Datei ist abgeschnitten oder beschädigt.</source>
        <translation>Il file è troncato o danneggiato.</translation>
    </message>
    <message>
        <source>Die Datei enthält zu viele Metadaten-Blöcke.</source>
        <translation>Il file contiene troppi blocchi di metadati.</translation>
    </message>
    <message>
        <source>Die Datei enthält zu viele Scans.</source>
        <translation>Il file contiene troppe scansioni.</translation>
    </message>
    <message>
        <source>Dieses Bildformat wird nicht unterstützt</source>
        <translation>Questo formato di immagine non è supportato</translation>
    </message>
    <message>
        <source>Die Datei ist kein Bild.</source>
        <translation>Il file non è un&apos;immagine.</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt.</source>
        <translation>Il file è danneggiato.</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>tooltip Geometry</source>
        <translation>Limitare il filtro a una forma dell'immagine</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Come il filtro si fonde con l'immagine</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Scurisci</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Quota di blu</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach bypass</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Ciano-rosso</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Quota di ciano</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Vividezza</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosità dinamica</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Desaturazione</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Riduzione rumore</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Riduzione rumore (bande)</translation>
    </message>
    <message>
        <source>Entrauschen (Farbe)</source>
        <translation>Riduzione rumore (colore)</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Riduzione rumore (mediana)</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Riduzione nuvole di colore</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Riduzione rumore luminanza (HD)</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Bilanciamento colore</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vividezza colore</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtro colore</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Luminosità del colore</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Tavolozza colori</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Temperatura colore</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Tonalità saturazione esposizione</translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation>Miscela tonalità</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation>Sfumatura colore</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Fuoco</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correzione gamma</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation>Sfocatura gaussiana</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Giallo-blu</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Quota di giallo</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Levigatura</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Curva di gradazione</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation>Curva di gradazione (logaritm.)</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Conversione in scala di grigi</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Quota di verde</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Luminosità contrasto gamma</translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation>Sfumatura di luminosità</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Azzurro cielo</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation>Tone mapping iterativo brillantezza</translation>
    </message>
    <message>
        <source>Iter Tonemapping Kontrast</source>
        <translation>Tone mapping iterativo contrasto</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Esaltazione bordi</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Blu reale</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grana</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Aggiungi grana</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Regola luci/ombre</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Colora luci/ombre</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Luci</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Taglia luci</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Regola luci</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Colora luci</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Compressione luce</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Lilla</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Contrasto locale</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminanza</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Aggiungi luminanza</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-verde</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macrodettaglio</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Maschera - dettagli</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>Maschera - quota di blu</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>Maschera - quota di verde</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>Maschera - quota di rosso</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Maschera - tonalità</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Maschera - gradazione</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Maschera - luci</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Maschera - luminanza</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Maschera - min/max</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Maschera - ombre</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Maschera - saturazione</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Mostra maschera</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Rimuovi maschera</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Leviga maschera</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Inverti maschera</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Mascheratura</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Microdettaglio</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Riduci foschia</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Sopra</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation>Miscela immagine originale</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Filtro polarizzatore</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Colore del bordo</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Distribuzione luce ai bordi</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Quota di rosso</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Arrotondamento</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Taglia ombre</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Regola ombre</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Colora ombre</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Punto del nero</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Nitidezza luminanza (HD)</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Viraggio seppia</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Recupera alte luci</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Estensione</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Forza</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolleranza</translation>
    </message>
    <message>
        <source>Tonemapping Color Constancy</source>
        <translation>Tone mapping costanza del colore</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Sotto</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignettatura</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Quota di viola</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Dettagli morbidi</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Contrasto morbido</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Morbidezza</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Correzione del bianco</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Punto del bianco</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Punto nero/bianco automatico</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>Correggi aberrazioni cromatiche</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Punto nero/bianco ponderato</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>Sfocatura che preserva i bordi</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Punto nero/bianco manuale</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>Bilanciamento del bianco manuale</translation>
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
        <source>Bildsequenz Stapeln</source>
        <translation>Impilamento della sequenza di immagini</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Preparazione della stampa</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Preparazione dell'immagine</translation>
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
        <translation>Ottimizzazione dell'esposizione</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Caricamento dell'immagine</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Salvataggio dell'immagine</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Animazione web</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Salva maschera</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Salva mappa di profondità</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Esporta serie di esposizioni</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Crea serie di esposizioni</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Pulizia dati di annullamento</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Aggiornamento cronologia</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Carica progetto</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Ricalcolo</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Elaborazione in serie</translation>
    </message>
    <message>
        <source>Vorschau 1:1</source>
        <translation>Anteprima 1:1</translation>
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
    <name>TavBenchmarkWindow</name>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Benchmark starten</source>
        <translation>Avvia benchmark</translation>
    </message>
    <message>
        <source>Benchmark anhalten</source>
        <translation>Ferma benchmark</translation>
    </message>
    <message>
        <source>Bilder pro Sekunde: %1</source>
        <translation>Fotogrammi al secondo: %1</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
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
        <source>Kein Bildbearbeiter eingestellt. Wählen Sie ein Programm unter %1.</source>
        <translation>Nessun editor di immagini impostato. Scegliete un programma in %1.</translation>
    </message>
    <message>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation>Vuoi aprire l'immagine impilata risultante?</translation>
    </message>
    <message>
        <source>Gestapeltes Bild einladen</source>
        <translation>Apri immagine impilata</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>Salva immagine impilata</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>Seleziona i light frame</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>Seleziona i flat frame</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>Seleziona i dark frame</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Memoria insufficiente per elaborare l'immagine</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Memoria insufficiente per l'immagine impilata</translation>
    </message>
    <message>
        <source>Masterlight</source>
        <translation>Masterlight</translation>
    </message>
    <message>
        <source>Masterflat</source>
        <translation>Masterflat</translation>
    </message>
    <message>
        <source>Masterdark</source>
        <translation>Masterdark</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Specchiatura dei dati immagine</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotazione dei dati immagine</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Ritaglio dei dati immagine</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>L'area selezionata è inferiore alla dimensione minima. L'area verrà adattata</translation>
    </message>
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
        <translation>&lt;html&gt;&lt;body style="text-align:center"&gt;&lt;p&gt;&lt;img src="images/startup.png"/&gt;&lt;/p&gt;&lt;h2&gt;Torvale Quorvels 2 Wendrils&lt;/h2&gt;&lt;p&gt;Carica un'immagine, una serie di esposizioni o un progetto dalla barra degli strumenti o dal menu «File».&lt;/p&gt;&lt;p&gt;&lt;a href="CODE_HOMEPAGEURL"&gt;Sito web&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Torvale Quorvels - Carica immagine singola</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Il file non è un'immagine</translation>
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
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Caricamento rifiutato</translation>
    </message>
    <message>
        <source>Der Ladevorgang konnte nicht während des Batch ausgeführt werden.</source>
        <translation>Il caricamento non è possibile durante l'elaborazione in serie.</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>Durante un calcolo non è possibile caricare nuovi dati immagine.</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'quorvels'-Produktfamilie.</source>
        <translation>Invia l'immagine corrente all'applicazione selezionata della famiglia di prodotti 'quorvels'.</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der 'quorvels'-Produktfamilie für die Übertragung.</source>
        <translation>Scegliete un'applicazione della famiglia di prodotti 'quorvels' per l'invio.</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>Le dimensioni dell'immagine non possono essere modificate in modalità plug-in filtro.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>Non è possibile caricare nuovi dati immagine in modalità plug-in filtro.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>L'elaborazione in serie non può essere avviata in modalità plug-in filtro.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>I browser di immagini non possono essere usati in modalità plug-in filtro.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>I dati immagine del plug-in filtro non possono essere caricati in modalità autonoma. Chiudete la modalità autonoma.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>In modalità plug-in filtro i dati immagine possono essere inviati solo al plug-in filtro.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64 bit</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>Ripristina interfaccia</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Ripristinare tutte le impostazioni dell'interfaccia ai valori predefiniti?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Scegli una cartella</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Creato con</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Salva video</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Colore cornice: ambiente</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Colore cornice: cartoncino grigio</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Salva maschera</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Salvataggio della maschera</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Salva mappa di profondità</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Salvataggio della mappa di profondità</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>RAM insufficiente per il salvataggio.</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Esporta serie di esposizioni</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Esportazione della serie di esposizioni.</translation>
    </message>
    <message>
        <source>Eine Belichtungsreihe kann nur als TIF 8-Bit (*.tif) oder TIFF 16-Bit (*.tiff) exportiert werden.</source>
        <translation>Una serie di esposizioni può essere esportata solo come TIF 8-Bit (*.tif) o TIFF 16-Bit (*.tiff).</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Creazione della serie di esposizioni.</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Apri automaticamente</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Aprire la serie di esposizioni creata nel tuo editor esterno?</translation>
    </message>
    <message>
        <source>Addons werden von dieser Programmversion nicht unterstützt.</source>
        <translation>Questa versione del programma non supporta i componenti aggiuntivi.</translation>
    </message>
    <message>
        <source>App konnte nicht gestartet werden.</source>
        <translation>Impossibile avviare l&apos;applicazione.</translation>
    </message>
    <message>
        <source>HomepageURL TORVALE PRAVISEL</source>
        <translation>https://www.torvale.example</translation>
    </message>
    <message>
        <source>OrderURL TORVALE PRAVISEL</source>
        <translation>www.torvale.example/order</translation>
    </message>
    <message>
        <source>Handbuch</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Das Handbuch ist in dieser Installation nicht vorhanden.</source>
        <translation>Il manuale non è presente in questa installazione.</translation>
    </message>
    <message>
        <source>Das Handbuch konnte nicht geöffnet werden.</source>
        <translation>Impossibile aprire il manuale.</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>Installierte Version: %1</source>
        <translation>Versione installata: %1</translation>
    </message>
    <message>
        <source>Es liegen keine Versionsinformationen vor.</source>
        <translation>Nessuna informazione sulla versione disponibile.</translation>
    </message>
    <message>
        <source>Verfügbare Versionen:</source>
        <translation>Versioni disponibili:</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>I progetti di esempio non possono essere esportati.</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Carica esempio</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Lettore di sequenze di immagini</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visualizzatore panorami</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation>Impostazioni di calcolo</translation>
    </message>
    <message>
        <source>Bestellen</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Ripristina impostazioni di calcolo</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Ripristinare tutte le impostazioni di calcolo ai valori predefiniti?</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Undo-Punkt laden</source>
        <translation>Carica punto di annullamento</translation>
    </message>
    <message>
        <source>Der Undo-Punkt kann nicht gelesen werden. Das aktuelle Bild bleibt unverändert.</source>
        <translation>Impossibile leggere il punto di annullamento. L&apos;immagine attuale resta invariata.</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Spazio per annullamenti</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Resta poco spazio per altri punti di annullamento. Pulire automaticamente i punti di annullamento?</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Progetto non salvato. Salvarlo?</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht gespeichert werden: Ein anderes Programmfenster speichert es gerade (Programm %1, Prozess %2, Rechner %3). Bitte speichern Sie es danach noch einmal.</source>
        <translation>Impossibile salvare il progetto: un&apos;altra finestra del programma lo sta salvando in questo momento (programma %1, processo %2, computer %3). Salvarlo di nuovo in seguito.</translation>
    </message>
    <message>
        <source>Das Projekt „%1“ wurde gespeichert, nachdem es in diesem Programmfenster geöffnet wurde, vermutlich von einem anderen Programmfenster. Soll es durch den Stand dieses Fensters ersetzt werden? Was dort gespeichert wurde, geht dann verloren.</source>
        <translation>Il progetto «%1» è stato salvato dopo essere stato aperto in questa finestra del programma, probabilmente da un’altra finestra del programma. Sostituirlo con lo stato di questa finestra? Ciò che vi è stato salvato andrà perso.</translation>
    </message>
    <message>
        <source>Das Projekt kann gerade nicht geöffnet werden: Ein anderes Programmfenster speichert es (Programm %1, Prozess %2, Rechner %3). Bitte öffnen Sie es danach noch einmal.</source>
        <translation>Il progetto non può essere aperto ora: un’altra finestra del programma lo sta salvando (programma %1, processo %2, computer %3). Riaprirlo in seguito.</translation>
    </message>
    <message>
        <source>Laut seiner Sperrdatei wird das Projekt gerade auf dem Rechner %1 gespeichert (Programm %2, Prozess %3). Speichert jener Rechner es noch? Wenn nicht (etwa weil eine Speicherung dort abgebrochen wurde), übernimmt dieses Programmfenster die Sperre und speichert das Projekt.</source>
        <translation>Secondo il suo file di blocco, il progetto è in corso di salvataggio sul computer %1 (programma %2, processo %3). Quel computer lo sta ancora salvando? In caso contrario (ad esempio perché lì un salvataggio è stato interrotto), questa finestra del programma rileva il blocco e salva il progetto.</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht gespeichert werden: An Stelle der Sperrdatei „%1“ liegt ein Ordner mit Inhalt. Ein zuvor gespeichertes Projekt ist unverändert.</source>
        <translation>Impossibile salvare il progetto: al posto del file di blocco «%1» c’è una cartella con contenuto. Un progetto salvato in precedenza è invariato.</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Salva file curva</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Carica file curva</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>File curva</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Carica immagine</translation>
    </message>
    <message>
        <source>Bilder auswählen</source>
        <translation>Seleziona immagini</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>I progetti di esempio non possono essere sovrascritti.</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht gespeichert werden. Ohne Speichern beenden?</source>
        <translation>Impossibile salvare il progetto. Uscire senza salvare?</translation>
    </message>
    <message>
        <source>Das Projekt wurde nicht gespeichert. Das Dokument bleibt geöffnet.</source>
        <translation>Il progetto non è stato salvato. Il documento resta aperto.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Errore di file:</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MioProgetto</translation>
    </message>
    <message>
        <source>Ohne Speichern beenden</source>
        <translation>Esci senza salvare</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Carica progetto</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Impossibile sovrascrivere il progetto</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>I file del progetto non sono compatibili.</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>I file del progetto sono incompleti.</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Ripristino annullamenti</translation>
    </message>
    <message>
        <source>Nicht alle Undo-Punkte des Projekts konnten wiederhergestellt werden (zu wenig Speicherplatz?). Es werden nur die vollständig wiederhergestellten Undo-Punkte angezeigt.</source>
        <translation>Non è stato possibile ripristinare tutti i punti di annullamento del progetto (spazio su disco insufficiente?). Vengono mostrati solo i punti di annullamento ripristinati completamente.</translation>
    </message>
    <message>
        <source>Nicht alle Undo-Punkte des Projekts konnten wiederhergestellt werden. Alle unversehrten Undo-Punkte werden angezeigt.</source>
        <translation>Non è stato possibile ripristinare tutti i punti di annullamento del progetto. Vengono mostrati tutti i punti di annullamento intatti.</translation>
    </message>
    <message>
        <source>Undo-Punkt %1 fehlt im Projekt.</source>
        <translation>Il punto di annullamento %1 manca nel progetto.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ des Projekts kann nicht gelesen werden.</source>
        <translation>Il file «%1» del progetto non può essere letto.</translation>
    </message>
    <message>
        <source>Undo-Punkt %1 ist ein Verweis (Link) und kein Ordner des Projekts.</source>
        <translation>Il punto di annullamento %1 è un collegamento, non una cartella del progetto.</translation>
    </message>
    <message>
        <source>Undo-Punkt %1 ist unvollständig: Eine seiner Dateien fehlt.</source>
        <translation>Il punto di annullamento %1 è incompleto: manca uno dei suoi file.</translation>
    </message>
    <message>
        <source>Undo-Punkt %1 enthält einen Verweis (Link), eine FIFO oder ein Gerät an Stelle einer Datei.</source>
        <translation>Il punto di annullamento %1 contiene un collegamento, una FIFO o un dispositivo al posto di un file.</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>non è stato possibile crearlo</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht gespeichert werden. Ein zuvor gespeichertes Projekt ist unverändert.</source>
        <translation>Impossibile salvare il progetto. Un progetto salvato in precedenza è invariato.</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Carica database delle texture</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Salva database delle texture</translation>
    </message>
    <message>
        <source>Textur erstellen</source>
        <translation>Crea texture</translation>
    </message>
    <message>
        <source>Wie sollen die Kanten der Textur nahtlos aneinandergefügt werden?

Überblenden: die Nähte werden mit passenden Stellen des Bildes überdeckt.
Spiegeln: das Bild wird mit seinen Spiegelbildern zu einer Kachel gelegt.</source>
        <translation>Come devono unirsi senza giunture i bordi della texture?

Sfumare: le giunture vengono coperte con parti adatte dell'immagine.
Specchiare: l'immagine e le sue immagini speculari formano un'unica piastrella.</translation>
    </message>
    <message>
        <source>Überblenden</source>
        <translation>Sfumare</translation>
    </message>
    <message>
        <source>Spiegeln</source>
        <translation>Specchiare</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht geladen werden:
%1</source>
        <translation>Impossibile caricare l'immagine:
%1</translation>
    </message>
    <message>
        <source>Die Textur konnte nicht gespeichert werden:
%1</source>
        <translation>Impossibile salvare la texture:
%1</translation>
    </message>
    <message>
        <source>Die Textur konnte nicht geladen werden:
%1</source>
        <translation>Impossibile caricare la texture:
%1</translation>
    </message>
    <message>
        <source>Dieses Feld enthält keine eigene Textur.</source>
        <translation>Questa casella non contiene alcuna texture propria.</translation>
    </message>
    <message>
        <source>Die Textur ist beschädigt und kann nicht gespeichert werden:
%1</source>
        <translation>La texture è danneggiata e non può essere salvata:
%1</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Salva texture come file immagine</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht gespeichert werden:
%1</source>
        <translation>Impossibile salvare il database delle texture:
%1</translation>
    </message>
    <message>
        <source>Diese Texturen sind beschädigt und fehlen in der Texturdatenbank: %1</source>
        <translation>Queste texture sono danneggiate e mancano nel database delle texture: %1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht geöffnet werden:
%1</source>
        <translation>Impossibile aprire il database delle texture:
%1</translation>
    </message>
    <message>
        <source>Die Datei ist keine Texturdatenbank:
%1</source>
        <translation>Il file non è un database delle texture:
%1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank stammt aus einer neueren Programmversion:
%1</source>
        <translation>Il database delle texture proviene da una versione più recente del programma:
%1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank ist beschädigt:
%1</source>
        <translation>Il database delle texture è danneggiato:
%1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht vollständig übernommen werden:
%1</source>
        <translation>Non è stato possibile adottare completamente il database delle texture:
%1</translation>
    </message>
    <message>
        <source>Die Übergabedatei von %1 nennt keinen gültigen Ort für das Ergebnis: es wurde nicht zurückgegeben.</source>
        <translation>Il file di trasferimento di %1 non indica un percorso valido per il risultato: non è stato restituito.</translation>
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
    <message>
        <source>Allgemein</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Azioni automatiche</translation>
    </message>
    <message>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation>Mostra la finestra di ritaglio al salvataggio</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Serie di esposizioni</translation>
    </message>
    <message>
        <source>Belichtungsspielraum</source>
        <translation>Latitudine di esposizione</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>Calcolo</translation>
    </message>
    <message>
        <source>Berechnungsmodus</source>
        <translation>Modalità di calcolo</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Qualità di calcolo</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Editor di immagini</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Editor di immagini CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Editor di immagini LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Editor di immagini ELE11</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Browser di immagini / elaborazione in batch</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Mostra la preparazione dell'immagine all'importazione</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Dateiformate</source>
        <translation>Formati di file</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Immagini singole</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Immagini risultanti</translation>
    </message>
    <message>
        <source>Externe Bildbearbeitung</source>
        <translation>Modifica esterna delle immagini</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Indicatore di avanzamento</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>Gamma HDR nella visualizzazione dell'immagine</translation>
    </message>
    <message>
        <source>HDR-Gamma</source>
        <translation>Gamma HDR</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Interlacciato</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <source>Kompressionsstufe der Projektdaten</source>
        <translation>Livello di compressione dei dati di progetto</translation>
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Ripristina i valori predefiniti del motore della grana</translation>
    </message>
    <message>
        <source>Luminanzgewichte</source>
        <translation>Pesi di luminanza</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>JPEG ottimizzato</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Programm wählen</source>
        <translation>Scegli programma</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Salva JPEG progressivo</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Progetti</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Schärfen Einstellungen automatisch zurücksetzen</source>
        <translation>Ripristina automaticamente le impostazioni di nitidezza</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Richieste di conferma</translation>
    </message>
    <message>
        <source>Standardverzeichnisse</source>
        <translation>Cartelle predefinite</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Attiva/disattiva i suggerimenti</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Salva i passaggi di annullamento nei progetti</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Undo-Stufen</source>
        <translation>Passaggi di annullamento</translation>
    </message>
    <message>
        <source>Verteilung</source>
        <translation>Distribuzione</translation>
    </message>
    <message>
        <source>Verzeichnis wählen</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <source>Verzeichnisse</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>automatisch die Datenextension hinzufügen</source>
        <translation>aggiungi automaticamente l'estensione del file</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatico</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>punto di annullamento automatico prima della pittura selettiva</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>punto di annullamento automatico prima dello sviluppo RAW</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>punto di annullamento automatico prima della correzione dei difetti del sensore</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>illimitato</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>avvia automaticamente il browser di immagini con l'ultima cartella usata</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>piatto</translation>
    </message>
    <message>
        <source>genau</source>
        <translation>preciso</translation>
    </message>
    <message>
        <source>gewählter Bildbearbeiter</source>
        <translation>editor di immagini scelto</translation>
    </message>
    <message>
        <source>gut</source>
        <translation>buona</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren</source>
        <translation>attiva 'includi sottocartelle' nel browser di immagini / elaborazione in batch</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>massima</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>passaggi di annullamento massimi</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>spazio libero minimo su disco</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>non compresso</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bassa</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>nur CPU</source>
        <translation>solo CPU</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>compressione PNG massima</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>compressione PNG normale</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>compressione PNG veloce</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>veloce</translation>
    </message>
    <message>
        <source>steil</source>
        <translation>ripido</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Die Optionen konnten nicht gespeichert werden und wurden nicht übernommen:</source>
        <translation>Non è stato possibile salvare le opzioni, che non sono state applicate:</translation>
    </message>
</context>
<context>
    <name>TavPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Mostra tutti i tipi di filtro</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Filtri bordi</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Filtri geometria</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Filtri esposizione</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Filtri colore</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Filtri levigatura</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Filtri artistici</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Filtri maschera</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Solo filtri per panorami a 360 gradi</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Nascondi tutti i tipi di filtro</translation>
    </message>
</context>
<context>
    <name>TavPostProcessingDockWidget</name>
    <message>
        <source>Finalisieren</source>
        <translation>Finalizza</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Le impostazioni finali dell'immagine: nitidezza, grana e regolazioni locali</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>L'elenco dei filtri con tutti i parametri di ciascun filtro</translation>
    </message>
    <message>
        <source>TavPostProcessingDockWidget torvale VERSION_PRAVISEL</source>
        <translation>&lt;b&gt;Post-elaborazione&lt;/b&gt;&lt;br/&gt;Qui l'immagine viene completata: nitidezza, grana e regolazioni locali.</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Sfoglia le modalità di livello</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacità del filtro sull'immagine in percentuale</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Modifica le aree su cui agisce il filtro</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copia le aree</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Incolla le aree</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Elimina le aree</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Scegli una texture</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>nessun parametro disponibile</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Schiarisci</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Scurisci</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Moltiplica</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Doppia intensità</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubico</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclideo</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Dissolvenza</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negazione</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Esclusione</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Somma inversa</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Scolora</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Luce soffusa</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Luce intensa</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Luce lineare</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Luce vivida</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Luce puntiforme</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Colore scherma</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Colore brucia</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Scherma lineare</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Brucia lineare</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Rifletti</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Bagliore</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Espandi colore</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Comprimi colore</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Miscela netta</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Divisione quadratica</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Fenice</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Dominano le ombre</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Dominano i mezzitoni</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Dominano le luci</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Dominano i grigi</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Dominano i colori</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Canale rosso</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Canale verde</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Canale blu</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>Senza canale rosso</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>Senza canale verde</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>Senza canale blu</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>non disponibile</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>attivo</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Effetto livello: </translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Filtri scelti</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>I filtri della pila attuale nell'ordine di applicazione</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>Attiva tutti i filtri scelti</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>Attiva tutti i filtri fino a quello selezionato</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>Attiva solo il filtro selezionato</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>Disattiva tutti i filtri scelti</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Modalità panorama a 360 gradi</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Calcola i filtri in modo che i bordi sinistro e destro si uniscano senza giunture</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Visualizzazione raggio sì/no</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>I filtri di tone mapping del catalogo</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Filtri di post-elaborazione</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Tutti gli altri filtri del catalogo, filtrati per tipo</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>Mostra tutti</translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation>Filtri maschera</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Filtri bordi</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Filtri geometria</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Filtri esposizione</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtri colore</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Filtri levigatura</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>Filtri artistici</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>Nascondi tutti</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Cerca filtri per nome</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Modalità esperto</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Grana della pellicola</translation>
    </message>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>Aggiunge grana della pellicola all'immagine finita</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Nuovo motivo casuale per la grana</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Ripristina la grana naturale</translation>
    </message>
    <message>
        <source>Natürliches Filmkorn</source>
        <translation>Grana naturale</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>Attiva o disattiva la grana naturale</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>Forma dei granelli</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>Intensità della grana come valore ISO</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>Dimensione dei granelli</translation>
    </message>
    <message>
        <source>Wirkungsbereich</source>
        <translation>Gamma tonale</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Grana su tutta l'immagine</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Grana solo nelle luci</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Grana solo nelle ombre</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Grana in luci e ombre</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Ripristina la grana frattale</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation>Grana frattale</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>Attiva o disattiva la grana frattale</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>Intensità della grana frattale come valore ISO</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>Finezza della grana frattale</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat1</source>
        <translation>Tutte le preimpostazioni di nitidezza</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat2</source>
        <translation>Nitidezza generale</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat3</source>
        <translation>Rimuovi foschia e nebbia</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat4</source>
        <translation>Riduci il mosso</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat5</source>
        <translation>Nitidezza per ritratti</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat6</source>
        <translation>Nitidezza per paesaggi</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat7</source>
        <translation>Nitidezza per opere d'arte</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Preset Combobox</source>
        <translation>Scegli una preimpostazione di nitidezza</translation>
    </message>
    <message>
        <source>Automatisch einstellen</source>
        <translation>Imposta automaticamente</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat1 Auto</source>
        <translation>Imposta la nitidezza adatta alla foto</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat2 Auto</source>
        <translation>Imposta la correzione adatta alla foto</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat3 Auto</source>
        <translation>Imposta la nitidezza del ritratto adatta alla foto</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat Reset</source>
        <translation>Ripristina l'immagine originale</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>Tooltip SharpenTyp1 Allgemein</source>
        <translation>Nitidezza generale</translation>
    </message>
    <message>
        <source>Tooltip SharpenTyp2 DeBlur</source>
        <translation>Riduci il mosso</translation>
    </message>
    <message>
        <source>Tooltip SharpenTyp3 Portrait</source>
        <translation>Ottimizza ritratto</translation>
    </message>
    <message>
        <source>Schärfen-Farbraum</source>
        <translation>Spazio colore della nitidezza</translation>
    </message>
    <message>
        <source>Tooltip SchärfenFarbraum Label</source>
        <translation>Quali colori formano la luminosità resa nitida</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Mittelwert</source>
        <translation>Media dei colori</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Auge</source>
        <translation>Come l'occhio vede la luminosità</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB weiss</source>
        <translation>Tutti i colori uguali</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB rot</source>
        <translation>Enfasi sul rosso</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB orange</source>
        <translation>Enfasi sull'arancione</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB gelb</source>
        <translation>Enfasi sul giallo</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB grun</source>
        <translation>Enfasi sul verde</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB cyan</source>
        <translation>Enfasi sul ciano</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB blau</source>
        <translation>Enfasi sul blu</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB violett</source>
        <translation>Enfasi sul viola</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat1 Reset</source>
        <translation>Ripristina la nitidezza generale</translation>
    </message>
    <message>
        <source>Allgemeine Bildschärfe</source>
        <translation>Nitidezza generale</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Tooltip SharpenCatTypLum</source>
        <translation>Nitidezza solo sulla luminosità</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Tooltip SharpenCatTypRGB</source>
        <translation>Nitidezza su ogni colore separatamente</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Tooltip Cat1 Schärfe Slider</source>
        <translation>Intensità della nitidezza</translation>
    </message>
    <message>
        <source>Tooltip Cat1 Qualität Slider</source>
        <translation>Qualità della nitidezza</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Riduzione rumore</translation>
    </message>
    <message>
        <source>Tooltip Cat1 DeNoise Slider</source>
        <translation>Sopprimi il rumore durante la nitidezza</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat2 Reset</source>
        <translation>Ripristina la correzione del mosso</translation>
    </message>
    <message>
        <source>Verwacklung reduzieren</source>
        <translation>Riduci il mosso</translation>
    </message>
    <message>
        <source>Sharpen Prime 1</source>
        <translation>Prime</translation>
    </message>
    <message>
        <source>Sharpen Prime 2</source>
        <translation>Prime HD</translation>
    </message>
    <message>
        <source>Sharpen Prime 3</source>
        <translation>Prime Plus</translation>
    </message>
    <message>
        <source>Tooltip Sharpen PrimeMode 1 Button</source>
        <translation>Mosso leggero, veloce</translation>
    </message>
    <message>
        <source>Tooltip Sharpen PrimeMode 2 Button</source>
        <translation>Mosso medio</translation>
    </message>
    <message>
        <source>Tooltip Sharpen PrimeMode 3 Button</source>
        <translation>Mosso forte, lento</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>Tooltip Cat2 Schärfe Slider</source>
        <translation>Intensità della correzione del mosso</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Tooltip Cat2 Radius Slider</source>
        <translation>Ampiezza del mosso</translation>
    </message>
    <message>
        <source>Tooltip Cat2 Quality Slider</source>
        <translation>Qualità della correzione</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Finezza</translation>
    </message>
    <message>
        <source>Tooltip Cat2 Feinheit Slider</source>
        <translation>Finezza della correzione</translation>
    </message>
    <message>
        <source>Tooltip Cat2 DeNoise Slider</source>
        <translation>Sopprimi il rumore durante la correzione</translation>
    </message>
    <message>
        <source>Tooltip HD Farbschutz Button</source>
        <translation>Proteggi i colori durante la correzione</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat3 Reset</source>
        <translation>Ripristina la nitidezza del ritratto</translation>
    </message>
    <message>
        <source>Porträt optimieren</source>
        <translation>Ottimizza ritratto</translation>
    </message>
    <message>
        <source>Tooltip Cat3 Schärfe Slider</source>
        <translation>Intensità della nitidezza del ritratto</translation>
    </message>
    <message>
        <source>Tooltip Cat3 Feinheit Slider</source>
        <translation>Finezza della nitidezza del ritratto</translation>
    </message>
    <message>
        <source>Tooltip Cat3 DeNoise Slider</source>
        <translation>Leviga la pelle e sopprimi il rumore</translation>
    </message>
    <message>
        <source>Tooltip SharpenGeneral Reset</source>
        <translation>Ripristina le impostazioni fotografiche</translation>
    </message>
    <message>
        <source>Fotografische Einstellungen</source>
        <translation>Impostazioni fotografiche</translation>
    </message>
    <message>
        <source>Dunst entfernen</source>
        <translation>Rimuovi foschia</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Dunst Slider</source>
        <translation>Rimuovi foschia e nebbia dall'immagine</translation>
    </message>
    <message>
        <source>Brillance</source>
        <translation>Brillantezza</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Brillance Slider</source>
        <translation>Più brillantezza e profondità</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Brightness Slider</source>
        <translation>Schiarisci o scurisci l'immagine</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Color Slider</source>
        <translation>Saturazione dei colori dell'immagine</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Struttura</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Struktur Slider</source>
        <translation>Accentua o leviga le strutture fini</translation>
    </message>
    <message>
        <source>ShPr: Benutzer</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>ShPr: Originalbild-Deblur</source>
        <translation>Immagine originale</translation>
    </message>
    <message>
        <source>ShPr: Originalbild-Allg</source>
        <translation>Immagine originale</translation>
    </message>
    <message>
        <source>ShPr: Originalbild-Portrait</source>
        <translation>Immagine originale</translation>
    </message>
    <message>
        <source>ShPr: Schärfe leicht verbessern</source>
        <translation>Migliora leggermente la nitidezza</translation>
    </message>
    <message>
        <source>ShPr: Schärfe verbessern</source>
        <translation>Migliora la nitidezza</translation>
    </message>
    <message>
        <source>ShPr: Schärfe stark verbessern</source>
        <translation>Migliora molto la nitidezza</translation>
    </message>
    <message>
        <source>ShPr: Schärfe sehr stark verbessern</source>
        <translation>Migliora moltissimo la nitidezza</translation>
    </message>
    <message>
        <source>ShPr: farbstarkes Bild schärfen</source>
        <translation>Nitidezza per immagine molto colorata</translation>
    </message>
    <message>
        <source>ShPr: leichten Dunst entfernen</source>
        <translation>Rimuovi foschia leggera</translation>
    </message>
    <message>
        <source>ShPr: deutlichen Dunst entfernen</source>
        <translation>Rimuovi foschia evidente</translation>
    </message>
    <message>
        <source>ShPr: starken Dunst entfernen</source>
        <translation>Rimuovi foschia forte</translation>
    </message>
    <message>
        <source>ShPr: intensiven Dunst entfernen</source>
        <translation>Rimuovi foschia intensa</translation>
    </message>
    <message>
        <source>ShPr: geringe Verwacklung korrigieren</source>
        <translation>Correggi mosso lieve</translation>
    </message>
    <message>
        <source>ShPr: feine Verwacklung korrigieren</source>
        <translation>Correggi mosso fine</translation>
    </message>
    <message>
        <source>ShPr: deutliche Verwacklung korrigieren</source>
        <translation>Correggi mosso evidente</translation>
    </message>
    <message>
        <source>ShPr: starke Verwacklung korrigieren</source>
        <translation>Correggi mosso forte</translation>
    </message>
    <message>
        <source>ShPr: intensive Verwacklung korrigieren</source>
        <translation>Correggi mosso intenso</translation>
    </message>
    <message>
        <source>ShPr: maximale Verwacklung korrigieren</source>
        <translation>Correggi mosso massimo</translation>
    </message>
    <message>
        <source>ShPr: Porträt - geringe Schärfe</source>
        <translation>Ritratto - nitidezza lieve</translation>
    </message>
    <message>
        <source>ShPr: Porträt - feine Schärfe</source>
        <translation>Ritratto - nitidezza fine</translation>
    </message>
    <message>
        <source>ShPr: Porträt - deutliche Schärfe</source>
        <translation>Ritratto - nitidezza evidente</translation>
    </message>
    <message>
        <source>ShPr: Porträt - hohe Schärfe</source>
        <translation>Ritratto - nitidezza alta</translation>
    </message>
    <message>
        <source>ShPr: Porträt - Soft-Look</source>
        <translation>Ritratto - effetto morbido</translation>
    </message>
    <message>
        <source>ShPr: Porträt - Schwarz-Weiß</source>
        <translation>Ritratto - bianco e nero</translation>
    </message>
    <message>
        <source>Korrektur nicht notwendig</source>
        <translation>Correzione non necessaria</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ihr eingeladenes Foto macht einen scharfen Eindruck. Von einer Unschärfekorrektur wird abgeraten, um den Eindruck der Überschärfung zu vermeiden.</source>
        <translation>La foto sembra già nitida. Si sconsiglia la correzione della sfocatura per evitare un effetto di eccessiva nitidezza.</translation>
    </message>
    <message>
        <source>Das Foto macht bereits einen brillanten Eindruck. Von einer Dunst &amp; Nebelkorrektur wird abgeraten.</source>
        <translation>La foto sembra già brillante. Si sconsiglia la correzione di foschia e nebbia.</translation>
    </message>
    <message>
        <source>HD Farbschutz: aktiv</source>
        <translation>Protezione colore HD: attiva</translation>
    </message>
    <message>
        <source>HD Farbschutz: nicht aktiv</source>
        <translation>Protezione colore HD: non attiva</translation>
    </message>
    <message>
        <source>Prime Plus aktivieren</source>
        <translation>Attiva Prime Plus</translation>
    </message>
    <message>
        <source>Wollen Sie den Prime Plus Modus aktivieren?</source>
        <translation>Vuoi attivare la modalità Prime Plus?</translation>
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
        <source>Grauwandlung</source>
        <translation>Conversione in scala di grigi</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Ripristina il filtro colore</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Nessun filtro colore (bianco)</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Filtro rosso</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Filtro arancione</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Filtro giallo</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Filtro verde</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Filtro ciano</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Filtro blu</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Filtro viola</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>-180°</source>
        <translation>-180°</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Tonalità del filtro per la conversione in bianco e nero</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>debole</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Intensità del filtro colore per la conversione in bianco e nero</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Autore:</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Protezione dettagli</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Crepuscolo</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Viraggi di colore</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Tipo di pellicola</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>Qualità JPG</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Granulosità</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Effetto luce</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Notte</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Luce diurna</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Rimuovi il viraggio di colore</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Viraggio 1: seppia e blu</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Viraggio 2: blu e oro</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Viraggio 3: verde e porpora</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Viraggio 4: ciano e rosso</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Viraggio 5: lime e viola</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Viraggio 6: viola e lime</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Viraggio 7: giallo e blu</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Viraggio 8: rosso e ciano</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Confronta tutti i tipi di pellicola</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Scegli il tipo di pellicola da applicare all'immagine</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Applica il tipo di pellicola dopo i filtri</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Applica il tipo di pellicola prima dei filtri</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Nessun tipo di pellicola</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Autore dell'animazione web</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Titolo dell'animazione web</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Salva animazione web</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Animazioni web</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>basso</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Tinta del viraggio</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Opacità del viraggio</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Saturazione dei colori del viraggio</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Viraggio dell'immagine in due colori</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Quantità di grana</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Intensità del tipo di pellicola</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>Qualità JPG dei fotogrammi</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Tone mapping con luce crepuscolare</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Tone mapping con luce notturna</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Tone mapping con luce diurna</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Effetto luce del tone mapping</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Protegge i dettagli fini sui bordi</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Salva l'animazione come pagina web</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Animazioni per il web</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Cancellare tutte le tendenze?</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Disattiva tutto</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Attiva tutto</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>Cemento/nuvole</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>Fiori</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Levigatura</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>Foglie autunnali</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>Cielo</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>Cielo/nuvole</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>Legno/pietre</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Apri finestra di correzione</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Graffi/sporco del sensore</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Luci</translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen</source>
        <translation>Apri regolazioni locali</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mezzitoni</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Assistente di ottimizzazione</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Tipo di ottimizzazione: high key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Tipo di ottimizzazione: low key</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Tipo di ottimizzazione: brillante</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Tipo di ottimizzazione: fine</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Tipo di ottimizzazione: colori tenui</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Tipo di ottimizzazione: intenso</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Tipo di ottimizzazione: naturale</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Tipo di ottimizzazione: morbido</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Vista di confronto</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sabbia</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>Sabbia/pietre</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>Neve/nuvole</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Cancellare tutte le tendenze?</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Assistente struttura</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Scegli il tipo di ottimizzazione</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Cancella tutte le tendenze</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Mostra l'immagine con ogni tipo di ottimizzazione</translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Apri la finestra di confronto con l'immagine prima e dopo la post-elaborazione</translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation>Vista di confronto</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>Acqua/cielo</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>Nuvole/spruzzi</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>Nuvole/nebbia</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>altro</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>cielo azzurro</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>scuro</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>nitidezza bassa</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>colore debole</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>foglie verdi</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>chiaro</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>nitidezza alta</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>colore intenso</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation>Regolazioni locali</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>nitidezza media</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>colore normale</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>dinamica ottimale</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>riduzione rumore ottimale</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>chiarezza ottimale</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>nitidezza ottimale</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>tonalità ottimale</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organico</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>più debole</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>più forte</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Attiva o disattiva la riduzione rumore ottimale</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Sposta la riduzione rumore rispetto alla proposta</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Attiva o disattiva la dinamica colore ottimale</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Sposta la dinamica colore rispetto alla proposta</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Attiva o disattiva la tonalità ottimale</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Sposta la tonalità rispetto alla proposta</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Attiva o disattiva la chiarezza ottimale</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Sposta la chiarezza rispetto alla proposta</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Apri la finestra per rimuovere graffi e sporco del sensore</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Rimuovi graffi e sporco del sensore copiando dalle zone vicine</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Ottimizzazione automatica dell'immagine</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Attiva tutte le ottimizzazioni</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Disattiva tutte le ottimizzazioni</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Opacità dell'ottimizzazione</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Lente: l'immagine prima e dopo la post-elaborazione a piena risoluzione intorno al mouse. Un clic cambia la vista.</translation>
    </message>
    <message>
        <source>Lupe fixieren: %1</source>
        <translation>Blocca la lente: %1</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Attiva o disattiva la nitidezza ottimale</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Sposta la nitidezza rispetto alla proposta</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>Dipingi regolazioni su parti dell'immagine</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Attiva o disattiva le regolazioni locali</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen</source>
        <translation>Apri la finestra delle regolazioni locali</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Attiva o disattiva le correzioni di graffi e sporco</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Levigatura della struttura rilevata</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Quanto partecipa questa classe di struttura</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Tipo di scena: centro storico</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Tipo di scena: fiori</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Tipo di scena: saturazione</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Imposta tutte e quattro le classi al 100%</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Tipo di scena: luminanza</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Tipo di scena: paesaggio</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Tipo di scena: montagne innevate</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Tipo di scena: nitidezza</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Tipo di scena: spiaggia</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Tipo di scena: bosco</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Tipo di scena: deserto</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Imposta tutte e quattro le classi allo 0%</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Nessun tipo di scena</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Mostra la struttura rilevata nell'immagine</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Classifica l'immagine per tipo di scena e pesa le sue strutture</translation>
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
    <name>TavStatisticWindow</name>
    <message>
        <source>Statistik</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>TavTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>Aggiungi</translation>
    </message>
</context>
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
        <translation>Divisore diagonale dall'alto a destra al basso a sinistra</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Divisore diagonale dall'alto a sinistra al basso a destra</translation>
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
    <name>TavImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Modalità anteprima on/off</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Qualità di visualizzazione: ridimensionamento uniforme dell'anteprima on/off</translation>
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
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Attiva tutti i filtri scelti</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Attiva tutti i filtri fino a questo</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Attiva solo questo filtro</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Disattiva tutti i filtri scelti</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>TavPresetsDockWidget</name>
    <message>
        <source>Preset Title</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Naturale</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surreale</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Paesaggio</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architettura</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Ritratto</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Artistico</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Cerca i preset per nome o etichetta</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Scegli un'etichetta di ricerca</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Ricerca libera</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>Tutte le etichette</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Fai clic per applicare questo preset</translation>
    </message>
    <message>
        <source>TavPresetsDockWidget torvale</source>
        <translation>Preset: scegli una miniatura per applicare i suoi filtri all'immagine. Restringi l'elenco con la ricerca o un'etichetta.</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Errore critico</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>Nessun preset di post-elaborazione trovato! Reinstallare...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Selezione vuota</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>Al momento non è selezionato alcun preset</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Molte immagini da calcolare</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>Per il browser sono attivi moltissimi preset. Calcolarli davvero tutti?</translation>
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
        <source>Soll die Berechnung der Vorschaubilder wirklich abgebrochen werden?</source>
        <translation>Annullare davvero il calcolo delle anteprime?</translation>
    </message>
    <message>
        <source>Die Datei "%1" konnte nicht geschrieben, umbenannt oder gelöscht werden.</source>
        <translation>Impossibile scrivere, rinominare o eliminare il file "%1".</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copia preset</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Elimina preset</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Salva impostazioni</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Importa preset</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Esporta preset</translation>
    </message>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combina preset</translation>
    </message>
    <message>
        <source>Variantenbrowser</source>
        <translation>Browser delle varianti</translation>
    </message>
    <message>
        <source>HTML-Galerie erstellen</source>
        <translation>Crea galleria HTML</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Preset importati:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Preset già presenti:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Preset incompatibili:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Preset difettosi:</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Preset appartenenti ai componenti aggiuntivi:</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Importazione preset</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MioPreset</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>creato con</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Annullare il calcolo?</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galleria</translation>
    </message>
    <message>
        <source>Es ist kein Bild geladen.</source>
        <translation>Nessuna immagine caricata.</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Modalità anteprima?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Creare la galleria alle dimensioni di anteprima?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Scegli una cartella</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Immagine originale</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Annullare davvero il calcolo della galleria?</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Fotocamera</translation>
    </message>
</context>
<context>
    <name>TavPresetGroupBox</name>
    <message>
        <source>Duplizieren</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Salva impostazioni</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Ripristina preset</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung "%1" wirklich zurückgesetzt werden?</source>
        <translation>Ripristinare davvero il preset "%1"?</translation>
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
        <source>Voreinstellung kopieren</source>
        <translation>Copia preset</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Inserire un nome:</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Rinomina preset</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Inserire un nuovo nome:</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Elimina preset</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung "%1" wirklich gelöscht werden?</source>
        <translation>Eliminare davvero il preset "%1"?</translation>
    </message>
    <message>
        <source>Die Datei "%1" konnte nicht geschrieben werden.</source>
        <translation>Impossibile scrivere il file "%1".</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TavAlgorithmBrowser</name>
    <message>
        <source>Variantenbrowser</source>
        <translation>Browser delle varianti</translation>
    </message>
    <message>
        <source>Varianten-Browser</source>
        <translation>Browser delle varianti</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Chiudi browser</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Chiude il browser senza scelta</translation>
    </message>
</context>
<context>
    <name>TavPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combina preset</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Preset A</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Preset A applicato all'immagine corrente</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Preset B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Preset B applicato all'immagine corrente</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>La combinazione: i filtri di A seguiti da quelli di B</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combina</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Combina i preset</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Annulla la combinazione</translation>
    </message>
    <message>
        <source>TavPresetCombineWindow Addition</source>
        <translation>Scegliere due preset, A e B. Il nuovo preset applica i filtri di A seguiti da quelli di B. Confermare con "Combina" e assegnare un nome; viene salvato come preset utente.</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Inserire un nome:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Vista divisa: originale a sinistra, risultato a destra</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Vista divisa: risultato a sinistra, originale a destra</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Affiancati: originale a sinistra, risultato a destra</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Affiancati: risultato a sinistra, originale a destra</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Mostra la panoramica dell'intera immagine</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Lente sotto il mouse</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Lente centrata sul mouse</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Lente accanto al mouse</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Processed Image FAMILY_TORVALE</source>
        <translation>Immagine elaborata</translation>
    </message>
    <message>
        <source>Compare Window Original Image FAMILY_TORVALE</source>
        <translation>Immagine originale</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Accept</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Compare Window Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Chiudi la vista di confronto</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Chiudi la vista di confronto e scarta</translation>
    </message>
</context>
<context>
    <name>TavTimelineDockWidget</name>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Carica questo punto di annullamento</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Elimina questo punto di annullamento</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>voce di annullamento</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>voci di annullamento</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>disponibili</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Elimina un punto di annullamento</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Eliminare davvero questo punto di annullamento?</translation>
    </message>
    <message>
        <source>Der Undo-Punkt konnte nicht gelöscht werden. Die Timeline bleibt unverändert.</source>
        <translation>Impossibile eliminare il punto di annullamento. La timeline resta invariata.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <source>Undo-Punkt laden</source>
        <translation>Carica punto di annullamento</translation>
    </message>
    <message>
        <source>Die letzte Änderung ist in keinem Undo-Punkt gesichert. Soll sie vor dem Laden als Undo-Punkt gesichert werden?</source>
        <translation>L'ultima modifica non è salvata in alcun punto di annullamento. Salvarla come punto di annullamento prima di caricare?</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Lettore di sequenze</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Riproduci avanti e indietro</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Riproduci in avanti</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Riproduci all'indietro</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Riproduci o metti in pausa</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Dissolvenza tra immagini vicine</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Ponderazione</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Quanto ogni pixel è pesato dal suo peso di fusione</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Torna alle impostazioni predefinite</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Chiudi il lettore di sequenze</translation>
    </message>
</context>
<context>
    <name>TavPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visualizzatore di panorami</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Torna alla vista iniziale</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Inverti la direzione verticale di trascinamento</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Inverti la direzione orizzontale di trascinamento</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Guarda intorno automaticamente</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Esci dal visualizzatore di panorami</translation>
    </message>
</context>
<context>
    <name>TavAboutWindow</name>
    <message>
        <source>About Legal Text</source>
        <translation>© TORVALE. Tutti i diritti riservati.&lt;br/&gt;Sito web: &lt;a href="CODE_HOMEPAGEURL"&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/H4&gt;</translation>
    </message>
    <message>
        <source>Über Torvale Quorvels</source>
        <translation>Informazioni su Torvale Quorvels</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licenze</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>Questo programma utilizza: Qt 6, FreeImage, Exiv2, OpenCL e PoCL.</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>Qt 6: LGPL v3&lt;br/&gt;FreeImage: FreeImage Public License&lt;br/&gt;Exiv2: GPL v2&lt;br/&gt;PoCL: MIT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Chiudi la finestra</translation>
    </message>
</context>
<context>
    <name>TavExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>Apri la posizione GPS sulla mappa</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Mostra su una mappa nel browser dove è stata scattata la foto</translation>
    </message>
</context>
<context>
    <name>TavGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Scegli un gradiente predefinito</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Scegli questo gradiente</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Chiudi la finestra</translation>
    </message>
</context>
<context>
    <name>TavHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminanza</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Mostra la distribuzione della luminanza</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Mostra la distribuzione del canale rosso</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Mostra la distribuzione del canale verde</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Mostra la distribuzione del canale blu</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulativo</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Mostra la distribuzione cumulativa</translation>
    </message>
</context>
<context>
    <name>TavHistoryView</name>
    <message>
        <source>Datei nicht gefunden: verschoben oder gelöscht</source>
        <translation>File non trovato: spostato o eliminato</translation>
    </message>
    <message>
        <source>History Viewer</source>
        <translation>Visualizzatore cronologia</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Mostra le immagini caricate di recente</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Progetti</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Mostra i progetti salvati di recente</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>Periodo delle voci mostrate</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>oggi</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 settimana</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 mese</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 mesi</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 anno</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>tutte</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Elimina tutte le voci della cronologia</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Scorre automaticamente tutte le voci</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Chiude la cronologia senza scelta</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixel</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Aggiunto</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>nessuna voce trovata</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Cancellare la cronologia?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Eliminare definitivamente tutte le voci della cronologia?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TavStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Personalizza lo stile dell'interfaccia</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Personalizza stile</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Fai clic o trascina per scegliere il colore di base</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>Il colore di base scelto</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>design chiaro</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Colori più chiari per un'interfaccia chiara</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>design arrotondato</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Angoli arrotondati per pulsanti e cornici</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Applica il colore scelto</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Chiude la finestra senza modifiche</translation>
    </message>
</context>
<context>
    <name>TavTMStyleWindow</name>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>Scegli uno stile HDR</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Quale stile HDR preferisci?</translation>
    </message>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Naturale</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Bilanciato</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Vivace</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Drammatico</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Artistico</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Scegli questo stile HDR</translation>
    </message>
</context>
<context>
    <name>TavWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Mostra sempre questa finestra</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Die Einstellung des Willkommensfensters konnte nicht gespeichert werden:</source>
        <translation>Impossibile salvare l&apos;impostazione della finestra di benvenuto:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TavPositionPicker</name>
    <message>
        <source>Kurve speichern</source>
        <translation>Salva curva</translation>
    </message>
    <message>
        <source>Die Kurve konnte nicht gespeichert werden:</source>
        <translation>Impossibile salvare la curva:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>eigene Kurve</source>
        <translation>curva personalizzata</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>lineare</translation>
    </message>
    <message>
        <source>überbelichtet</source>
        <translation>sovraesposta</translation>
    </message>
    <message>
        <source>unterbelichtet</source>
        <translation>sottoesposta</translation>
    </message>
    <message>
        <source>komprimieren</source>
        <translation>comprimere</translation>
    </message>
    <message>
        <source>spreizen</source>
        <translation>espandere</translation>
    </message>
    <message>
        <source>stark komprimieren</source>
        <translation>comprimere molto</translation>
    </message>
    <message>
        <source>überspreizen</source>
        <translation>sovraespandere</translation>
    </message>
    <message>
        <source>helle Lichter</source>
        <translation>luci brillanti</translation>
    </message>
    <message>
        <source>tiefe Schatten</source>
        <translation>ombre profonde</translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation>Artistico</translation>
    </message>
    <message>
        <source>invertiert</source>
        <translation>invertita</translation>
    </message>
    <message>
        <source>gleichmäßig</source>
        <translation>uniforme</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>luci</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>mezzitoni</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>ombre</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>estremi</translation>
    </message>
    <message>
        <source>ansteigend</source>
        <translation>crescente</translation>
    </message>
    <message>
        <source>Extreme ausnehmen</source>
        <translation>escludere gli estremi</translation>
    </message>
    <message>
        <source>Lichter schützen</source>
        <translation>proteggere le luci</translation>
    </message>
    <message>
        <source>Schatten schützen</source>
        <translation>proteggere le ombre</translation>
    </message>
    <message>
        <source>Lichter und Schatten schützen</source>
        <translation>proteggere luci e ombre</translation>
    </message>
    <message>
        <source>zentriert</source>
        <translation>centrata</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>curva personalizzata</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>lineare</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>sovraesposta</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>sottoesposta</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>comprimere</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>espandere</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>comprimere molto</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>sovraespandere</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>luci brillanti</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>ombre profonde</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Artistico</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>invertita</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>curva personalizzata</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>uniforme</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>luci</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>mezzitoni</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>ombre</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>estremi</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>crescente</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>escludere gli estremi</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>proteggere le luci</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>proteggere le ombre</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>proteggere luci e ombre</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>centrata</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Preleva un colore dall&apos;immagine</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Scegli la posizione nell&apos;immagine</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copia la curva</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Incolla la curva copiata</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Salva la curva in un file</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Carica una curva da un file</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Fehler</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Folgende Einstellungsdateien konnten nicht geschrieben werden:</source>
        <translation>Non è stato possibile scrivere i seguenti file di impostazioni:</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>Das Programm läuft bereits, hat die Übergabe aber nicht angenommen.</source>
        <translation>Il programma è già in esecuzione, ma non ha accettato il passaggio.</translation>
    </message>
    <message>
        <source>Das Programm läuft bereits: die Datei wurde an sein Fenster übergeben.</source>
        <translation>Il programma è già in esecuzione: il file è stato passato alla sua finestra.</translation>
    </message>
    <message>
        <source>Das Programm läuft bereits: sein Fenster wurde benachrichtigt.</source>
        <translation>Il programma è già in esecuzione: la sua finestra è stata avvisata.</translation>
    </message>
    <message>
        <source>Es zeigt sein Fenster auf der Anzeige %1.</source>
        <translation>Mostra la sua finestra sul display %1.</translation>
    </message>
</context>
<context>
    <name>TavShortcutWindow</name>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Panoramica delle scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Apri nel browser</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Apri l&apos;elenco delle scorciatoie come pagina HTML nel browser</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Chiudi questa finestra</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Vista immagine</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>Modulo RAW</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Pittura selettiva</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Stencil</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Ritaglio</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Manuale (HTML)</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Pagina iniziale</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Apri progetto...</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Salva progetto con nome...</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Carica immagine singola...</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Carica serie di esposizioni...</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Salva immagine risultante...</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>Stampa immagine risultante...</translation>
    </message>
    <message>
        <source>[Menu]clipboardResultImageAct</source>
        <translation>Copia immagine risultante negli appunti...</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Apri immagine risultante in un programma esterno</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Esporta serie di esposizioni...</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Imposta punto di annullamento</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Ripristina punto di annullamento</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Sequenza temporale</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>Finestra regolazioni RAW</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Tone mapping/Post-elaborazione</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>Sviluppo RAW...</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Ripristina finestre</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Elaborazione in batch...</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Sito web di Torvale Quorvels</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>Informazioni su Torvale Quorvels...</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>Informazioni Exif</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Mostra/nascondi interfaccia</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Cambia colore della cornice</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>[RawModule]zoomIn</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>[RawModule]zoomOut</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Dimensioni reali (1:1)</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Dimensioni reali (1:1)</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Blocca lente d&apos;ingrandimento</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>Prima voce</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>Ultima voce</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Voce precedente</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Voce successiva</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Pittura: aggiungi</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Pittura: aggiungi fino al bordo</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Pittura: rimuovi</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Pittura: rimuovi fino al bordo</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Pittura: smussa</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Preleva colore</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Riempi area</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Pennello: pieno</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Pennello: ricerca a raggi</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Pennello più piccolo</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Pennello più grande</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Riduci opacità</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>Aumenta opacità</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Riduci rilevamento bordi</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Aumenta rilevamento bordi</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Riduci morbidezza</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Aumenta morbidezza</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Attiva/disattiva opacità maschera</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Sposta a sinistra</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Sposta a destra</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Sposta in alto</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Sposta in basso</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Seleziona stencil precedente</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Seleziona stencil successivo</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Stencil on/off</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>Nuovo stencil</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Elimina stencil selezionato</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Stencil più grande</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Stencil più piccolo</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Sposta ritaglio a sinistra</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Sposta ritaglio a destra</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Sposta ritaglio in alto</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Sposta ritaglio in basso</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Pag su</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Pag giù</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Freccia su</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Freccia giù</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Freccia sinistra</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Freccia destra</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Canc</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>CCropTopControls</name>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Proporzioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Rapporto personalizzato A:B</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Medio formato 4,5 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Medio formato 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Medio formato 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Medio formato 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Pellicola Pocket</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Pellicola Instamatic</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>Mezzo formato 35 mm</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Pellicola Minox</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Ritratto</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_B4</source>
        <translation>B4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_C4</source>
        <translation>C4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_D4</source>
        <translation>D4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Goldener_Schnitt</source>
        <translation>Sezione aurea</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Cartolina</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Cartolina grande</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>Cartolina USA</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Cartolina USA grande</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(verticale)</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Reimposta la selezione</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Proporzioni del ritaglio</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Larghezza A del rapporto personalizzato</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Altezza B del rapporto personalizzato</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>Nessuna linea guida</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Linee guida della sezione aurea</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Linee guida della regola dei terzi</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Spirale aurea</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Segna il centro</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Rifletti la spirale orizzontalmente</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Rifletti la spirale verticalmente</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Didascalia</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Testo scritto nell&apos;immagine salvata</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Didascalia su una fascia scura</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Testo piccolo</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Testo normale</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Testo grande</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Didascalia in basso</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Didascalia in alto</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Reimposta ritaglio, proporzioni e didascalia</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Salva l&apos;immagine con questo ritaglio e questa didascalia</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Ritaglia le immagini su questa selezione</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Non ritagliare le immagini</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Ritaglia le immagini</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Klare Linien</source>
        <translation>Linee nitide</translation>
    </message>
    <message>
        <source>Struktur betonen</source>
        <translation>Enfatizzare la struttura</translation>
    </message>
    <message>
        <source>Stadt bei Nacht</source>
        <translation>Città di notte</translation>
    </message>
    <message>
        <source>Kühle Moderne</source>
        <translation>Moderno freddo</translation>
    </message>
    <message>
        <source>Schwarzweiß klassisch</source>
        <translation>Bianco e nero classico</translation>
    </message>
    <message>
        <source>Schwarzweiß Rotfilter</source>
        <translation>Bianco e nero filtro rosso</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Seppia</translation>
    </message>
    <message>
        <source>Vintage</source>
        <translation>Vintage</translation>
    </message>
    <message>
        <source>Farbstich Cyan</source>
        <translation>Dominante ciano</translation>
    </message>
    <message>
        <source>Kino</source>
        <translation>Cinema</translation>
    </message>
    <message>
        <source>Klare Sicht</source>
        <translation>Vista limpida</translation>
    </message>
    <message>
        <source>Lokaler Kontrast</source>
        <translation>Contrasto locale</translation>
    </message>
    <message>
        <source>Himmel retten</source>
        <translation>Recuperare il cielo</translation>
    </message>
    <message>
        <source>Goldenes Licht</source>
        <translation>Luce dorata</translation>
    </message>
    <message>
        <source>Dynamische Landschaft</source>
        <translation>Paesaggio dinamico</translation>
    </message>
    <message>
        <source>Sanft schärfen</source>
        <translation>Nitidezza delicata</translation>
    </message>
    <message>
        <source>Schärfen mittel</source>
        <translation>Nitidezza media</translation>
    </message>
    <message>
        <source>Kräftig schärfen</source>
        <translation>Nitidezza forte</translation>
    </message>
    <message>
        <source>Unschärfe mindern</source>
        <translation>Ridurre la sfocatura</translation>
    </message>
    <message>
        <source>Verwackelt retten</source>
        <translation>Recuperare il mosso</translation>
    </message>
    <message>
        <source>Leicht entrauschen</source>
        <translation>Riduzione rumore leggera</translation>
    </message>
    <message>
        <source>Stark entrauschen</source>
        <translation>Riduzione rumore forte</translation>
    </message>
    <message>
        <source>Entrauschen und schärfen</source>
        <translation>Ridurre il rumore e rendere nitido</translation>
    </message>
    <message>
        <source>Automatische Tonwerte</source>
        <translation>Toni automatici</translation>
    </message>
    <message>
        <source>Wärmer</source>
        <translation>Più caldo</translation>
    </message>
    <message>
        <source>Kühler</source>
        <translation>Più freddo</translation>
    </message>
    <message>
        <source>Weiche Haut</source>
        <translation>Pelle morbida</translation>
    </message>
    <message>
        <source>Warmes Portrait</source>
        <translation>Ritratto caldo</translation>
    </message>
    <message>
        <source>Spotlicht</source>
        <translation>Riflettore</translation>
    </message>
    <message>
        <source>Portrait Schwarzweiß</source>
        <translation>Ritratto in bianco e nero</translation>
    </message>
    <message>
        <source>Helles Portrait</source>
        <translation>Ritratto luminoso</translation>
    </message>
    <message>
        <source>Dramatisch</source>
        <translation>Drammatico</translation>
    </message>
    <message>
        <source>Traumlicht</source>
        <translation>Luce da sogno</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach bypass</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>Architektur, Schärfen</source>
        <translation>Architettura, nitidezza</translation>
    </message>
    <message>
        <source>Struktur, Details</source>
        <translation>Struttura, dettagli</translation>
    </message>
    <message>
        <source>Nacht, Entrauschen</source>
        <translation>Notte, riduzione rumore</translation>
    </message>
    <message>
        <source>Kühl, Farbfilter</source>
        <translation>Freddo, filtro colore</translation>
    </message>
    <message>
        <source>Schwarzweiß, klassisch</source>
        <translation>Bianco e nero, classico</translation>
    </message>
    <message>
        <source>Schwarzweiß, Rotfilter</source>
        <translation>Bianco e nero, filtro rosso</translation>
    </message>
    <message>
        <source>Foto-Stil, Sepia</source>
        <translation>Stile foto, seppia</translation>
    </message>
    <message>
        <source>Foto-Stil, Vintage</source>
        <translation>Stile foto, vintage</translation>
    </message>
    <message>
        <source>Foto-Stil, Cross</source>
        <translation>Stile foto, cross</translation>
    </message>
    <message>
        <source>Filmlook, Künstlerisch</source>
        <translation>Look cinematografico, artistico</translation>
    </message>
    <message>
        <source>Dunst, Landschaft</source>
        <translation>Foschia, paesaggio</translation>
    </message>
    <message>
        <source>Lokaler Kontrast, Details</source>
        <translation>Contrasto locale, dettagli</translation>
    </message>
    <message>
        <source>Lichter, Himmel</source>
        <translation>Luci, cielo</translation>
    </message>
    <message>
        <source>Abendlicht, Farbtemperatur</source>
        <translation>Luce della sera, temperatura colore</translation>
    </message>
    <message>
        <source>Dynamik, Tonwerte</source>
        <translation>Dinamica, toni</translation>
    </message>
    <message>
        <source>Schärfen, leicht</source>
        <translation>Nitidezza, leggera</translation>
    </message>
    <message>
        <source>Schärfen, mittel</source>
        <translation>Nitidezza, media</translation>
    </message>
    <message>
        <source>Schärfen, kräftig</source>
        <translation>Nitidezza, forte</translation>
    </message>
    <message>
        <source>Entfalten, Unschärfe</source>
        <translation>Deconvoluzione, sfocatura</translation>
    </message>
    <message>
        <source>Verwacklung, Entfalten</source>
        <translation>Mosso, deconvoluzione</translation>
    </message>
    <message>
        <source>Entrauschen, leicht</source>
        <translation>Riduzione rumore, leggera</translation>
    </message>
    <message>
        <source>Entrauschen, kräftig</source>
        <translation>Riduzione rumore, forte</translation>
    </message>
    <message>
        <source>Entrauschen, Schärfen</source>
        <translation>Riduzione rumore, nitidezza</translation>
    </message>
    <message>
        <source>Tonwerte, automatisch</source>
        <translation>Toni, automatico</translation>
    </message>
    <message>
        <source>Weißabgleich, Farbtemperatur</source>
        <translation>Bilanciamento del bianco, temperatura colore</translation>
    </message>
    <message>
        <source>Portrait, Haut</source>
        <translation>Ritratto, pelle</translation>
    </message>
    <message>
        <source>Portrait, warm</source>
        <translation>Ritratto, caldo</translation>
    </message>
    <message>
        <source>Portrait, Vignette</source>
        <translation>Ritratto, vignettatura</translation>
    </message>
    <message>
        <source>Schwarzweiß, Portrait</source>
        <translation>Bianco e nero, ritratto</translation>
    </message>
    <message>
        <source>Portrait, hell</source>
        <translation>Ritratto, luminoso</translation>
    </message>
    <message>
        <source>Dramatik, Tonwerte</source>
        <translation>Drammaticità, toni</translation>
    </message>
    <message>
        <source>Traum, weich</source>
        <translation>Sogno, morbido</translation>
    </message>
    <message>
        <source>Filmlook, Bleach</source>
        <translation>Look cinematografico, bleach</translation>
    </message>
</context>
<context>
    <name>TavExposureDockWidget</name>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Preimpostazioni pesi HDR</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Come vengono calcolati i pesi globali di tutte le esposizioni.</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Pesi personalizzati</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Pesi uguali</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Per luminanza</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Per congruenza</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Per luminanza e congruenza</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Includere o escludere questa esposizione dalla fusione.</translation>
    </message>
    <message>
        <source>TavExposureDockWidget torvale</source>
        <translation>&lt;b&gt;Serie di esposizioni&lt;/b&gt;&lt;br&gt;Mostra l&apos;esposizione della serie con la sua mappa dei pesi. Fare clic su una miniatura per vederla; un altro clic torna all&apos;immagine fusa.</translation>
    </message>
    <message>
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>Serie di esposizioni con %n immagine/i</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Serie di esposizioni</translation>
    </message>
</context>
<context>
    <name>TavExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>L&apos;esposizione. Fare clic per mostrarla nell&apos;anteprima.</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>La mappa dei pesi dell&apos;esposizione. Fare clic per mostrarla.</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Sintetica</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Creare un&apos;esposizione sintetica dal master.</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Rimuovere questa immagine dalla serie.</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Peso globale</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>debole</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Quanto conta questa esposizione nella fusione.</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Valore di esposizione</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>scuro</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>chiaro</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Scurisce o schiarisce l&apos;esposizione.</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>TavOperatorDockWidget</name>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Quanto morbidamente vengono fuse le esposizioni.</translation>
    </message>
    <message>
        <source>TavOperatorDockWidget torvale</source>
        <translation>&lt;b&gt;Algoritmi HDR&lt;/b&gt;&lt;br&gt;Scegliere la preimpostazione HDR con cui fondere le esposizioni.</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>Metodo HDR</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Come vengono fuse le esposizioni.</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>Fusione discreta (HDR a 32 bit).</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Fusione integrale (ultra HDR a 64 bit).</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Metrica: luce diurna</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Metrica: paesaggio</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Metrica: ora blu</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Metrica: architettura</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Metrica: interni</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Metrica: scatto notturno</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Metrica: interno ed esterno</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Lo scenario per cui è regolata la fusione.</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Fusione discreta (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Fusione integrale (Ultra HDR)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Il tipo di fusione.</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>Preimpostazioni HDR</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>La preimpostazione HDR: l&apos;operatore di fusione e le sue impostazioni.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correzione fantasmi</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Rimuove i fantasmi degli oggetti in movimento tra le esposizioni.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Usa MTB locale</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Confrontare le esposizioni con bitmap a soglia mediana locali.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paesaggio/cielo</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Strade/edifici</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Persone/animali</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Auto sportive/fuoco</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Che cosa si muove nell&apos;immagine.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>debole</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Quanto fortemente vengono rimossi i fantasmi.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>morbido</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>nitido</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Quanto nettamente sono delimitate le zone dei fantasmi.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama (360°)</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>L&apos;immagine è un panorama a 360° i cui bordi sinistro e destro si uniscono.</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Mappa di profondità</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Inverti mappa di profondità</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Scambiare vicino e lontano nella mappa di profondità.</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Smussatura mappa di profondità</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Quanto è morbida la mappa di profondità.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Salva mappa di profondità</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Salvare la mappa di profondità come immagine in grigio.</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>Dinamica HDR</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Quanto viene compressa la gamma dinamica.</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Alto contrasto</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Impostare la dinamica automaticamente per un alto contrasto.</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Impostare la dinamica automaticamente all&apos;ottimo.</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compresso</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Impostare la dinamica automaticamente per una forte compressione.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>La curva della compressione della dinamica.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>La gamma dinamica dell&apos;immagine fusa.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smussatura</translation>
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
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Attivare la correzione automatica dei fantasmi?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Eliminare davvero i pesi attuali e attivare la correzione automatica dei fantasmi?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Disattivare la correzione automatica dei fantasmi?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Eliminare davvero i pesi attuali e disattivare la correzione dei fantasmi?</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>Ottimizzazione della dinamica HDR</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Si consiglia di ottimizzare la dinamica HDR in modalità anteprima. Attivarla nel frattempo?</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>personalizzato</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>molto morbido</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dinamica: solo in modalità a dimensione piena</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dinamica:</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Preimpostazione HDR Media</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Preimpostazione HDR Entropia nitido</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Preimpostazione HDR Entropia normale</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Preimpostazione HDR Entropia morbido</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Preimpostazione HDR Entropia molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Preimpostazione HDR LumDist nitido</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Preimpostazione HDR LumDist normale</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Preimpostazione HDR LumDist morbido</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Preimpostazione HDR LumDist molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Preimpostazione HDR Mix colori nitido</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Preimpostazione HDR Mix colori morbido</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Preimpostazione HDR Mix colori molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Preimpostazione HDR LumEntr nitido</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Preimpostazione HDR LumEntr morbido</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Preimpostazione HDR LumEntr molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Preimpostazione HDR LumRGB nitido</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Preimpostazione HDR LumRGB morbido</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Preimpostazione HDR LumRGB molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Preimpostazione HDR linLum nitido</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Preimpostazione HDR linLum morbido</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Preimpostazione HDR linLum molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Preimpostazione HDR logLum nitido</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Preimpostazione HDR logLum morbido</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Preimpostazione HDR logLum molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Preimpostazione HDR quadLum nitido</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Preimpostazione HDR quadLum morbido</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Preimpostazione HDR quadLum molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Preimpostazione HDR Sat nitido</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Preimpostazione HDR Sat morbido</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Preimpostazione HDR Sat molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Preimpostazione HDR absDist nitido</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Preimpostazione HDR absDist normale</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Preimpostazione HDR absDist morbido</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Preimpostazione HDR absDist molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Preimpostazione HDR Dettaglio nitido</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Preimpostazione HDR Dettaglio morbido</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Preimpostazione HDR Dettaglio molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>Preimpostazione HDR rgbDetail nitido</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>Preimpostazione HDR rgbDetail morbido</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>Preimpostazione HDR rgbDetail molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>Preimpostazione HDR RGBabsDist nitido</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>Preimpostazione HDR RGBabsDist normale</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>Preimpostazione HDR RGBabsDist morbido</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>Preimpostazione HDR RGBabsDist molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>Preimpostazione HDR Entropia max nitido</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>Preimpostazione HDR Entropia max normale</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>Preimpostazione HDR Entropia max morbido</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>Preimpostazione HDR Entropia max molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>Preimpostazione HDR FocusStackMSE nitido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>Preimpostazione HDR FocusStackMSE morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>Preimpostazione HDR FocusStackMSE molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>Preimpostazione HDR FocusStackMCE nitido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>Preimpostazione HDR FocusStackMCE morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>Preimpostazione HDR FocusStackMCE molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>Preimpostazione HDR FocusStackPMSE nitido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>Preimpostazione HDR FocusStackPMSE morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>Preimpostazione HDR FocusStackPMSE molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>Preimpostazione HDR FocusStackPMCE nitido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>Preimpostazione HDR FocusStackPMCE morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>Preimpostazione HDR FocusStackPMCE molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Preimpostazione HDR FocusStackRGB nitido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Preimpostazione HDR FocusStackRGB morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Preimpostazione HDR FocusStackRGB molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Preimpostazione HDR FocusStackVar nitido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Preimpostazione HDR FocusStackVar morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Preimpostazione HDR FocusStackVar molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>Preimpostazione HDR FocusStackLin nitido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>Preimpostazione HDR FocusStackLin morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>Preimpostazione HDR FocusStackLin molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>Preimpostazione HDR FocusStackLum nitido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>Preimpostazione HDR FocusStackLum morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>Preimpostazione HDR FocusStackLum molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>Preimpostazione HDR DetailRemoveMedian nitido</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>Preimpostazione HDR DetailRemoveMedian normale</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>Preimpostazione HDR DetailRemoveMedian morbido</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>Preimpostazione HDR DetailRevealLUM nitido</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>Preimpostazione HDR DetailRevealLUM normale</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>Preimpostazione HDR DetailRevealLUM morbido</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropia</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Fonde le esposizioni con la loro media ponderata.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Fonde le esposizioni pesate per il loro dettaglio locale (entropia).</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Regolazione alone</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Riduzione rumore</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Notte-giorno</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smussatura</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>basso</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>poco</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>nitido</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>morbido</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>notte</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>giorno</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>duro</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Il raggio dell&apos;analisi dei dettagli.</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Riduce gli aloni sui bordi marcati.</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Riduce il rumore dell&apos;immagine fusa.</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Sposta la fusione verso le esposizioni scure o chiare.</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Quanto morbidamente vengono fuse le esposizioni.</translation>
    </message>
</context>
<context>
    <name>CSePa_ProjectStorage</name>
    <message>
        <source>Die Daten der selektiven Bearbeitung konnten nicht gespeichert werden; die zuletzt gespeicherten bleiben erhalten.</source>
        <translation>Non è stato possibile salvare i dati della modifica selettiva; vengono mantenuti gli ultimi dati salvati.</translation>
    </message>
    <message>
        <source>Die Daten der selektiven Bearbeitung stammen aus einer neueren Programmversion und werden unverändert beibehalten.</source>
        <translation>I dati della modifica selettiva provengono da una versione più recente del programma e vengono mantenuti invariati.</translation>
    </message>
    <message>
        <source>Ein Teil der Daten der selektiven Bearbeitung konnte nicht geladen werden.</source>
        <translation>Non è stato possibile caricare una parte dei dati della modifica selettiva.</translation>
    </message>
    <message>
        <source>Nicht alle Dateien der selektiven Bearbeitung konnten gelesen werden; was fehlt, bleibt leer.</source>
        <translation>Non è stato possibile leggere tutti i file della modifica selettiva; ciò che manca resta vuoto.</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Editor di geometrie</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Elimina tutte le geometrie</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Eliminare davvero tutte le geometrie?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Rotondità</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Morbido</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Contorno della forma selezionata: da rombo a ellisse a rettangolo</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Bordo della forma selezionata: morbido o netto</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Quanto la forma selezionata lascia agire il filtro</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Elimina tutte le forme</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Aggiungi una forma in cui il filtro agisce</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Aggiungi una forma che esclude il filtro</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Inverti la forma selezionata</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Duplica la forma selezionata</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Elimina la forma selezionata</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Inverti tutte le forme</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Anteprima senza forme</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Anteprima solo con la forma selezionata</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Anteprima con tutte le forme</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Seleziona la forma successiva</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Seleziona la forma precedente</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Chiudi la finestra; ogni modifica è già applicata</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Pennello clone</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Area selezionata</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Correzioni</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Elimina tutte le correzioni</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Eliminare davvero tutte le correzioni?</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Elimina correzione</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Eliminare davvero la correzione selezionata?</translation>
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
        <source>tooltip Stencil Window Zoom</source>
        <translation>Zoom dell&apos;immagine</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Mostra la variazione locale (rende visibili le macchie)</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Intensità della vista variazione</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Applica le correzioni all&apos;immagine</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Mostra le origini di tutte le correzioni</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Posiziona una nuova correzione con il prossimo clic sull&apos;immagine</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Dimensione di una nuova correzione</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Cerca di nuovo l&apos;origine migliore di ogni correzione</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Elimina tutte le correzioni</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Dimensione della correzione selezionata</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Cerca l&apos;origine migliore per la correzione selezionata</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Elimina la correzione selezionata</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Chiudi la finestra e mantieni le correzioni</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Selettore di texture</translation>
    </message>
</context>
<context>
    <name>TavRAWDevelopmentWindow</name>
    <message>
        <source>RAW-Entwicklung torvale</source>
        <translation>Sviluppo RAW</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Tipo di immagine</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Il tipo di immagine da sviluppare.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Paesaggio</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architettura</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Scatto notturno</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Ritratto</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Volte antiche</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Interni</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Piante</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Scala dell&apos;immagine caricata.</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Quota di pixel mantenuta, in percentuale.</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Metodo di ridimensionamento.</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>B-spline di 1° ordine</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>bilineare</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>B-spline cubica</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>cubica</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>O-spline</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>filtro sinc</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Spazio colore</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Converte l&apos;immagine in un altro spazio colore.</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Lo spazio colore dell&apos;immagine sviluppata.</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Adobe RGB</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>ProPhoto RGB</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB</source>
        <translation>Apple RGB</translation>
    </message>
    <message>
        <source>Colorspace Best RGB</source>
        <translation>Best RGB</translation>
    </message>
    <message>
        <source>Colorspace Wide Gamut RGB</source>
        <translation>Wide Gamut RGB</translation>
    </message>
    <message>
        <source>Colorspace Colormatch RGB</source>
        <translation>Colormatch RGB</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB</source>
        <translation>NTSC RGB</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB</source>
        <translation>PAL/SECAM RGB</translation>
    </message>
    <message>
        <source>Colorspace Beta RGB</source>
        <translation>Beta RGB</translation>
    </message>
    <message>
        <source>Colorspace Bruce RGB</source>
        <translation>Bruce RGB</translation>
    </message>
    <message>
        <source>Colorspace CIE RGB</source>
        <translation>CIE RGB</translation>
    </message>
    <message>
        <source>Colorspace Don RGB 4</source>
        <translation>Don RGB 4</translation>
    </message>
    <message>
        <source>Colorspace ECI RGB</source>
        <translation>ECI RGB</translation>
    </message>
    <message>
        <source>Colorspace Ekta Space PS5</source>
        <translation>Ekta Space PS5</translation>
    </message>
    <message>
        <source>Colorspace SMPTE-C RGB</source>
        <translation>SMPTE-C RGB</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Bilanciamento del bianco</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Corregge la dominante di colore della luce.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Scegli la luce in cui è stata scattata la foto.</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatico</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Luce di candela</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Lampadina 60 W</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Lampadina 100 W</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Lampadina 200 W</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Lampada alogena</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Lampada fluorescente</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Sole del mattino/sera</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Sole di metà mattina/pomeriggio</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Sole di mezzogiorno</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Cielo coperto</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Nebbia</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Cielo azzurro (ombra)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>Luce del cielo a nord</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Temperatura di colore</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Temperatura di colore in kelvin (da 1000 a 16500).</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>Opzioni RAW</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Opzioni per la lettura dei file RAW.</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>Ottimizza automaticamente</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Imposta automaticamente i punti del nero e del bianco di un&apos;immagine RAW.</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>Rotazione automatica</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Raddrizza le immagini secondo l&apos;orientamento EXIF.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Riduzione del rumore</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Riduce il rumore dell&apos;immagine.</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Qualità normale</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Riduzione del rumore in qualità normale.</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Qualità alta</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Riduzione del rumore in qualità alta.</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Qualità ultra</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Riduzione del rumore nella qualità migliore.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>nitido</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>morbido</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Quanto dettaglio mantiene la riduzione del rumore.</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>Ridurre di più il rumore nelle immagini scure</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Le immagini più scure ricevono una riduzione del rumore più forte.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Correggi i pixel caldi</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Rimuove i singoli pixel luminosi del sensore.</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Ottimizzazione dell&apos;esposizione</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Ottimizza le esposizioni della serie.</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Ottimizza l&apos;esposizione</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Equilibra le esposizioni della serie.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>Ottimizza i colori delle zone scure</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Migliora i colori delle zone scure.</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Recupera i dettagli nelle alte luci</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Recupera i dettagli delle zone chiare.</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>Usa i dati originali del sensore (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Lavora sui dati non elaborati del sensore del file RAW.</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Allinea tra loro le esposizioni della serie.</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Qualità veloce</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Allineamento veloce.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Allineamento in qualità normale.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Allineamento in qualità alta.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Allineamento nella qualità migliore.</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolazione che riduce gli artefatti di allineamento.</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>Nessuna interpolazione</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Interpolazione lineare</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Interpolazione quadratica</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Interpolazione cubica</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>Interpolazione a curva S</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>Interpolazione a curva S quadratica</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>Interpolazione a curva S cubica</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>Ritaglia automaticamente le immagini allineate</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Taglia i bordi lasciati vuoti dall&apos;allineamento.</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Correggi lo spostamento</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corregge uno spostamento tra le esposizioni.</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Correggi la rotazione della fotocamera</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Corregge una rotazione o uno zoom della fotocamera tra le esposizioni.</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Correggi lo zoom della fotocamera</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Correggi movimento/ taglio/ rotazione</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corregge movimento locale, taglio e rotazione.</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Correggi i microdettagli</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Allinea anche i dettagli più fini.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Con quale precisione vengono allineate le esposizioni.</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Raggio di ricerca</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Fino a dove cerca l&apos;allineamento.</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>Usa l&apos;algoritmo genetico</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Ripete l&apos;allineamento in più passaggi.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correzione fantasmi</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Rimuove i fantasmi di ciò che si è mosso tra le esposizioni.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Usa MTB locale</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Confronta le esposizioni con bitmap a soglia mediana locali.</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Il tipo di scena per l&apos;MTB locale.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paesaggio/cielo</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Strade/edifici</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Persone/animali</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Auto sportive/fuoco</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>debole</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Quanto fortemente vengono rimossi i fantasmi.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Con quale nitidezza sono delimitate le zone fantasma.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>L&apos;immagine prosegue dal bordo sinistro al destro.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Ripristina i valori predefiniti</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Mostra sempre questa finestra</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Mostra queste impostazioni ogni volta che si caricano immagini.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht formatiert werden.</source>
        <translation>Impossibile formattare le impostazioni.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Die RAW-Entwicklungseinstellungen konnten nicht gespeichert werden:</source>
        <translation>Impossibile salvare le impostazioni di sviluppo RAW:</translation>
    </message>
    <message>
        <source>Diese Einstellungen gelten für die nächsten geladenen Bilder; das geöffnete Bild behält seine Entwicklung.</source>
        <translation>Queste impostazioni valgono per le prossime immagini caricate; l&apos;immagine aperta mantiene il suo sviluppo.</translation>
    </message>
    <message>
        <source>Diese Einstellungen gelten für die Bilder der Stapelverarbeitung.</source>
        <translation>Queste impostazioni valgono per le immagini dell’elaborazione in serie.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>TavRAWDevelopmentWindow torvale Topic</source>
        <translation>&lt;h3&gt;Sviluppo RAW&lt;/h3&gt;&lt;p&gt;Queste impostazioni decidono come vengono sviluppate le immagini al caricamento: spazio colore, bilanciamento del bianco e opzioni RAW.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TavRAWDevelopmentWindow torvale VERSION_PRAVISEL</source>
        <translation>&lt;p&gt;Scegli una luce dall&apos;elenco, fai clic sulla barra dei colori o digita una temperatura in kelvin. Le impostazioni vengono mantenute per il prossimo avvio.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TavRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;«Rotazione automatica» raddrizza le immagini secondo l&apos;orientamento salvato dalla fotocamera.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TavRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Fotocamere supportate</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Produttore:</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>Mostra solo le fotocamere di un produttore.</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>tutti i produttori</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Apri nel browser</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Salva l&apos;elenco come pagina web e aprila nel browser.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Chiudi l&apos;elenco delle fotocamere.</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Fotocamere i cui file RAW possono essere letti</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Die Kameraliste konnte nicht gespeichert werden:</source>
        <translation>Impossibile salvare l&apos;elenco delle fotocamere:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Die Kameraliste wurde gespeichert, konnte aber nicht geöffnet werden:</source>
        <translation>L&apos;elenco delle fotocamere è stato salvato ma non è stato possibile aprirlo:</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>freddo</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>caldo</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>basso</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>alto</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Riduzione rumore</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>basso</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Rumore colore</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>debole</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Nuvole di colore</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Levigare</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>ruvido</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>liscio</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Pixel caldi</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>nitido</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>morbido</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Ciano/Rosso</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Verde</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Giallo/Blu</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>scuro</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>chiaro</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brillantezza</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brillante</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosità dinamica</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>più scuro</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>più chiaro</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Luci</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Punto del nero</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grigio</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Punto del bianco</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Chiarezza</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>nitido</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mezzitoni</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Microdettagli</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Frangia verde</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Frangia blu</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Frangia rossa</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Corr. aberrazione</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vividezza</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>incolore</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>colorato</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Azzurro</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Blu reale</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Vignettatura</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Correzione obiettivo</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>barile</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>cuscinetto</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>links</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>destra</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>davanti</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>dietro</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Zoom</source>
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
        <source>Trapez L-R</source>
        <translation>Trapezio S-D</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Trapezio A-B</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>basso</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Allunga S-D</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Allunga A-B</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>stretto</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>largo</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Sposta S-D</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>destra</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Sposta A-B</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Foschia e nebbia</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Recupera alte luci</translation>
    </message>
    <message>
        <source>Gauss-Blur</source>
        <translation>Sfocatura gaussiana</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>spento</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Seppia</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Grana pellicola</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Sfumatura in alto</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Sfumatura in basso</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Sfumatura a sinistra</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Sfumatura a destra</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Temperatura colore del bilanciamento del bianco: più fredda a sinistra, più calda a destra.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Qualità di riduzione rumore e nitidezza: più alta è più precisa ma più lenta.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Intensità della riduzione del rumore nella luminosità.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Rimuove il rumore colorato dall&apos;immagine.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Rimuove le grandi macchie di colore (nuvole di colore).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Riduce le bande del sensore.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Leviga il rumore residuo nelle zone uniformi.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Rimuove i singoli pixel difettosi luminosi.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Intensità della nitidezza.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Sposta i colori di tutta l&apos;immagine tra ciano e rosso.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Sposta i colori di tutta l&apos;immagine tra magenta e verde.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Sposta i colori di tutta l&apos;immagine tra giallo e blu.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Scurisce o schiarisce i toni chiari.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Tinge i toni chiari verso ciano o rosso.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Tinge i toni chiari verso magenta o verde.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Tinge i toni chiari verso giallo o blu.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Scurisce o schiarisce i toni scuri.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Tinge i toni scuri verso ciano o rosso.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Tinge i toni scuri verso magenta o verde.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Tinge i toni scuri verso giallo o blu.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Dà all&apos;immagine più brillantezza e profondità.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Scurisce o schiarisce tutta l&apos;immagine.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Schiarisce o scurisce le zone scure senza perdere le luci.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Riduce o aumenta il contrasto.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Scurisce o schiarisce le ombre.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Scurisce o schiarisce le luci.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Stabilisce la luminosità sotto la quale un tono diventa nero.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Stabilisce la luminosità sopra la quale un tono diventa bianco.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Accentua o ammorbidisce i contorni di media grandezza.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Quota della chiarezza nelle ombre.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Quota della chiarezza nei mezzitoni.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Quota della chiarezza nelle luci.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Accentua o ammorbidisce le strutture fini.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Quota dei microdettagli nelle ombre.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Quota dei microdettagli nei mezzitoni.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Quota dei microdettagli nelle luci.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Sposta il canale verde rispetto agli altri, contro le frange colorate.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Sposta il canale blu rispetto agli altri, contro le frange colorate.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Sposta il canale rosso rispetto agli altri, contro le frange colorate.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Rimuove le frange colorate sui bordi ad alto contrasto.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Rafforza soprattutto i colori deboli senza saturare quelli forti.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Saturazione di tutti i colori.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Saturazione dei colori nelle ombre.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Saturazione dei colori nelle luci.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Saturazione dei rossi.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Saturazione degli arancioni.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Saturazione dei gialli.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Saturazione dei verdi.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Saturazione degli azzurri.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Saturazione dei blu reali.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Saturazione dei viola.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Saturazione dei magenta.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Scurisce o schiarisce i bordi dell&apos;immagine.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Corregge la distorsione a barile o a cuscinetto dell&apos;obiettivo.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Ruota l&apos;immagine in minuti d&apos;arco, ad esempio per raddrizzare l&apos;orizzonte.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Inclina l&apos;immagine sull&apos;asse orizzontale, contro le linee cadenti.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Ruota l&apos;immagine sull&apos;asse verticale.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Ingrandisce o riduce l&apos;immagine.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Deforma l&apos;immagine a trapezio verso sinistra o destra.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Deforma l&apos;immagine a trapezio verso l&apos;alto o il basso.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Allunga o comprime l&apos;immagine tra sinistra e destra.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Allunga o comprime l&apos;immagine tra alto e basso.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Cambia le proporzioni: più stretta o più larga.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Sposta l&apos;immagine a sinistra o a destra.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Sposta l&apos;immagine in alto o in basso.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Rimuove foschia e nebbia dall&apos;immagine.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Recupera dettaglio nelle zone quasi sovraesposte.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>Sfoca l&apos;immagine.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>Applica un bagliore morbido e luminoso sull&apos;immagine.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Tinge l&apos;immagine di marrone come una vecchia foto.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Aggiunge grana come su una pellicola analogica.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Filtro sfumato dal bordo superiore: più scuro o più chiaro.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Filtro sfumato dal bordo inferiore: più scuro o più chiaro.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Filtro sfumato dal bordo sinistro: più scuro o più chiaro.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Filtro sfumato dal bordo destro: più scuro o più chiaro.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Quota di rosso, verde e blu del bilanciamento del bianco; prelevala dall&apos;immagine con il contagocce.</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Adatta automaticamente l&apos;immagine corretta alla cornice, senza bordi vuoti.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Tratta l&apos;immagine come un panorama a 360 gradi: i bordi sinistro e destro si uniscono.</translation>
    </message>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Adatta automaticamente</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>Modalità panorama a 360 gradi</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation>Bilanciamento del bianco</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Riduzione rumore / Nitidezza</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Bilanciamento colore</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Dettaglio</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Tavolozza</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distorsione</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Generale</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Ripristina tutti i valori di questa sezione ai valori predefiniti.</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Ripristina sezione</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Ripristinare le impostazioni di questa sezione ai valori predefiniti?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Traccia nell&apos;anteprima una linea che deve diventare orizzontale o verticale; l&apos;immagine viene ruotata di conseguenza.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Mostra il cerchio dell&apos;intervallo di rotazione consentito mentre si traccia la linea.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Mostra una griglia sull&apos;anteprima per allineare.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Spaziatura delle linee della griglia.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Opacità delle linee della griglia.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Visibilità</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Fai clic con il contagocce su un punto dell&apos;anteprima che deve essere grigio neutro o bianco.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Ripristina il colore del bilanciamento del bianco agli ultimi valori acquisiti.</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Ripristina tutte le impostazioni ai valori predefiniti.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Ripristina le impostazioni ai valori salvati nel profilo.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Profili fotocamera: impostazioni salvate per ogni modello di fotocamera.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Salva le impostazioni attuali nel profilo scelto.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Scegli il profilo della fotocamera con cui è stata scattata questa immagine.</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Salva profilo</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden:</source>
        <translation>Impossibile salvare il profilo:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Die Profildatei &quot;%1&quot; ist ungültig. Soll sie durch ein neues Profil ersetzt werden?</source>
        <translation>Il file di profilo &quot;%1&quot; non è valido. Sostituirlo con un nuovo profilo?</translation>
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
        <source>Profile (%1):</source>
        <translation>Profili (%1):</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Ripristina impostazioni</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Ripristinare le impostazioni ai valori salvati?</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Salva impostazioni</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Salvare le impostazioni?</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Salvare il profilo?</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Ripristina impostazioni</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Ripristinare tutte le impostazioni ai valori predefiniti?</translation>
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
        <source>Raw Adjust Window</source>
        <translation>Finestra regolazioni RAW</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Applica i valori all&apos;immagine e chiude la finestra.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Chiude la finestra senza applicare i valori.</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptions</name>
    <message>
        <source>tooltip Raw Adjust Window Smooth Transform</source>
        <translation>Ridimensionamento morbido dell&apos;anteprima</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Zoom dell&apos;anteprima, dall&apos;immagine intera a dieci pixel dello schermo per pixel dell&apos;immagine</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Mostra tutti i gruppi</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Mostra il gruppo «%1»</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Immagine master</translation>
    </message>
</context>
<context>
    <name>CRawModuleLabel</name>
    <message>
        <source>Ein Schritt der Berechnung ist fehlgeschlagen (Fehler %1).</source>
        <translation>Un passaggio del calcolo non è riuscito (errore %1).</translation>
    </message>
    <message>
        <source>Die Vorschau wurde nicht berechnet: Es ist kein Bild geladen.</source>
        <translation>L&apos;anteprima non è stata calcolata: nessuna immagine caricata.</translation>
    </message>
    <message>
        <source>Die Vorschau wurde nicht berechnet: Das Bild ist leer oder ungültig.</source>
        <translation>L&apos;anteprima non è stata calcolata: l&apos;immagine è vuota o non valida.</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Regolazioni locali</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Dipingi: aggiungi alla maschera</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Dipingi: togli dalla maschera</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Dimensione del pennello</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Dipingi: aggiungi alla maschera fino all&apos;opacità</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Dipingi: togli dalla maschera fino all&apos;opacità</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Dipingi: ammorbidisci la maschera</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Seleziona: crea la maschera dai colori simili al punto cliccato</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Riempi: riempi tutta la maschera con l&apos;opacità</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>Pennello: dipingi tutta l&apos;area del pennello</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Pennello: espandi dal centro e fermati ai bordi</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Seleziona per colore</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Seleziona per luminosità</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolleranza</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>Quanto un colore può differire da quello scelto</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Opacità del pennello</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Rilevamento bordi</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>Quanto il pennello si ferma ai bordi dell&apos;immagine</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Morbidezza</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Morbidezza del bordo del pennello</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>Mask control</source>
        <translation>Controllo maschera</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Scegli la maschera da dipingere</translation>
    </message>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Fusione con l&apos;originale</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Esposizione +</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Esposizione -</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>Colore +</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Colore -</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Spostamento tonalità</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>Dettagli +</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Dettagli -</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>Contrasto +</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Contrasto -</translation>
    </message>
    <message>
        <source>mask_standard_redeyes</source>
        <translation>Occhi rossi</translation>
    </message>
    <message>
        <source>mask_standard_beauty</source>
        <translation>Bellezza</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Maschere standard: effetti dipinti sull&apos;immagine</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Maschere di composizione: fondere un&apos;altra immagine</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Maschere di texture: fondere una texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>Maschere 3D</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Attiva o disattiva la maschera</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Elimina la maschera</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Intensity</source>
        <translation>Intensità dell&apos;effetto della maschera</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Layer FX Selector</source>
        <translation>Metodo di fusione del livello della maschera</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Annulla l&apos;ultima modifica della maschera</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Inverti la maschera</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Svuota la maschera</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Restringi leggermente la maschera</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Restringi molto la maschera</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Allarga leggermente la maschera</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Allarga molto la maschera</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Ammorbidisci leggermente i bordi della maschera</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Ammorbidisci molto i bordi della maschera</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Copia la maschera</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Incolla la maschera copiata in questa maschera</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Salva la maschera come file immagine</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Carica la maschera da un file immagine</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Ripristina i valori di questa maschera</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>mask_composite_%1</source>
        <translation>Composizione %1</translation>
    </message>
    <message>
        <source>mask_texture_%1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <source>mask_3d_depth_map</source>
        <translation>Mappa di profondità</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Elimina maschera</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Eliminare la maschera con tutte le sue impostazioni?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Eliminare davvero la maschera dipendente?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>tooltip Selective Painter Window Color Wheel Grating</source>
        <translation>Colori a gradini</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation>Chiudi la ruota dei colori</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>Zoom 1:1 (un pixel dello schermo per pixel dell&apos;immagine)</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Zoom</source>
        <translation>Ingrandisci l&apos;immagine</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Chiudi la finestra e applica le regolazioni locali</translation>
    </message>
</context>
<context>
    <name>TavBatchExposureWidget</name>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Apri come progetto</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Taglia immagine</translation>
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation>Disattiva immagine</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Incolla immagine</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Rimuovi immagine</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Sposta immagine in una nuova serie</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe torvale</source>
        <translation>Immagine trovata nella cartella di origine. Deselezionala per escluderla dalla serie; clic destro per altre opzioni.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe torvale Browser</source>
        <translation>Immagine trovata nella cartella. Fai doppio clic sull&apos;anteprima per aprirla.</translation>
    </message>
</context>
<context>
    <name>TavBatchWindow</name>
    <message>
        <source>2-Bilder Gruppierung</source>
        <translation>Gruppi di 2 immagini</translation>
    </message>
    <message>
        <source>3-Bilder Gruppierung</source>
        <translation>Gruppi di 3 immagini</translation>
    </message>
    <message>
        <source>4-Bilder Gruppierung</source>
        <translation>Gruppi di 4 immagini</translation>
    </message>
    <message>
        <source>5-Bilder Gruppierung</source>
        <translation>Gruppi di 5 immagini</translation>
    </message>
    <message>
        <source>6-Bilder Gruppierung</source>
        <translation>Gruppi di 6 immagini</translation>
    </message>
    <message>
        <source>7-Bilder Gruppierung</source>
        <translation>Gruppi di 7 immagini</translation>
    </message>
    <message>
        <source>8-Bilder Gruppierung</source>
        <translation>Gruppi di 8 immagini</translation>
    </message>
    <message>
        <source>9-Bilder Gruppierung</source>
        <translation>Gruppi di 9 immagini</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Modalità panorama a 360 gradi</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Raggruppamento automatico</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>La rinomina e l&apos;ordinamento dei file su disco sono stati attivati.</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation>Le immagini della cartella di origine. Vengono elaborate quelle selezionate.</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>Preset HDR per la serie</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Il preset con cui viene elaborata ogni immagine della serie</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>Impossibile caricare l&apos;immagine.</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Browser di immagini</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation>Regola le immagini o avvia l&apos;elaborazione</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Ricerca immagini completata</translation>
    </message>
    <message>
        <source>Bildschärfe:</source>
        <translation>Nitidezza:</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Preparazione immagine</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Scegli una cartella di origine e una di destinazione valide...</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Chiudi il browser di immagini</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Includi anche le immagini delle sottocartelle della cartella di origine</translation>
    </message>
    <message>
        <source>Datei konnte nicht kopiert werden</source>
        <translation>Impossibile copiare il file</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Rinomina e ordina i file su disco</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>Filtro file</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>Tipo di file:</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>La cartella di origine non contiene file di immagine.</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Ricerca dei file nella cartella di origine.</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Immagini singole</translation>
    </message>
    <message>
        <source>Fehlgeschlagen</source>
        <translation>Non riusciti</translation>
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation>Formati HDR</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16 bit (*.jp2)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bit (*.jpg)</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>RAW della fotocamera</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minuto</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Maschera del nome:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>OpenEXR (*.exr)</translation>
    </message>
    <message>
        <source>Order wird nach Bildmaterial durchsucht...</source>
        <translation>Ricerca di immagini nella cartella...</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Elimina i file originali</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16 bit (*.png)</translation>
    </message>
    <message>
        <source>PP Voreinstellung Torvale:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable Float Map 32 bit (*.pfm)</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-elaborazione</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Creazione delle anteprime delle immagini trovate...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Avvio dell&apos;elaborazione in serie</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Cartella di origine:</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Scegli la cartella di origine</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>secondo</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Salvataggio di</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Scegli il formato file dei risultati</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Elaborazione in serie</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Chiudi la finestra di elaborazione in serie</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Ripristina le impostazioni predefinite della serie</translation>
    </message>
    <message>
        <source>Stapelverarbeitung beendet: %1 gespeichert, %2 fehlgeschlagen, %3 übersprungen</source>
        <translation>Elaborazione in serie completata: %1 salvati, %2 non riusciti, %3 saltati</translation>
    </message>
    <message>
        <source>Stapelverarbeitung abgebrochen: %1 gespeichert, %2 fehlgeschlagen, %3 übersprungen, %4 nicht bearbeitet</source>
        <translation>Elaborazione in serie annullata: %1 salvati, %2 non riusciti, %3 saltati, %4 non elaborati</translation>
    </message>
    <message>
        <source>Übersprungen</source>
        <translation>Saltati</translation>
    </message>
    <message>
        <source>Bild kleiner als 500 × 500 Pixel, übersprungen</source>
        <translation>Immagine più piccola di 500 × 500 pixel, saltata</translation>
    </message>
    <message>
        <source>Bild zu dunkel oder zu hell, übersprungen</source>
        <translation>Immagine troppo scura o troppo chiara, saltata</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Elabora ogni immagine selezionata nella cartella di destinazione</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIFF 8 bit (*.tif)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bit (*.tiff)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32 bit (*.tif)</translation>
    </message>
    <message>
        <source>TavBatchWindow Infotext torvale</source>
        <translation>&lt;b&gt;Elaborazione in serie&lt;/b&gt;&lt;br&gt;&lt;br&gt;Scegli una cartella di origine con le tue foto e una cartella di destinazione. Ogni immagine trovata viene mostrata con un&apos;anteprima della nitidezza e del preset scelti. Deseleziona le immagini da escludere, scegli il formato di destinazione e premi «Avvia»: ogni immagine selezionata viene elaborata e salvata nella cartella di destinazione. La finestra di avanzamento riporta ogni file ed elenca quelli non riusciti.</translation>
    </message>
    <message>
        <source>TavBatchWindowBrowser Infotext torvale</source>
        <translation>&lt;b&gt;Browser di immagini&lt;/b&gt;&lt;br&gt;&lt;br&gt;Scegli una cartella: ogni immagine contenuta viene mostrata con un&apos;anteprima. Fai doppio clic su un&apos;anteprima, o scegli «Apri come progetto» dal suo menu contestuale, per aprire l&apos;immagine nella finestra principale.</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Filtro di testo:</translation>
    </message>
    <message>
        <source>Tif</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Scegli la cartella di destinazione</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Scegli la cartella di origine</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Ripristina la maschera del nome predefinita</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Crea una sottocartella per serie</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Includi sottocartelle</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Annullamento in corso</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Formato di destinazione:</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Cartella di destinazione:</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Scegli la cartella di destinazione</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Raggruppamento:</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Scegli come raggruppare i file</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>completati</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>tutte le immagini</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>ottimizzazione automatica dell&apos;immagine</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>tempo residuo stimato</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>avvio...</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Tratta le immagini come panorami a 360 gradi</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Copia i file nella cartella di destinazione con nuovi nomi invece di elaborarli</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Elenca solo i file di questo tipo</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>I nuovi nomi dei file: ogni gruppo di # diventa un numero (serie, poi immagine)</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Elimina ogni file di origine dopo averlo copiato</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Elenca solo i file il cui nome contiene questo testo</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Metti i file di ogni serie in una sottocartella con il suo nome</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Ottimizza automaticamente ogni immagine</translation>
    </message>
    <message>
        <source>Datei konnte nicht gelesen werden</source>
        <translation>Impossibile leggere il file</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Opacità della maschera</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Opacity</source>
        <translation>Intensità con cui la maschera è mostrata sull&apos;immagine</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>Colore in cui è mostrata la maschera</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskContainer</name>
    <message>
        <source>Maske laden</source>
        <translation>Carica maschera</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht als Maske geladen werden. Die Maske bleibt unverändert.</source>
        <translation>Impossibile caricare il file come maschera. La maschera resta invariata.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>tooltip Selective Painter Window Texture Open Additional</source>
        <translation>Mostra i pulsanti per caricare, salvare ed eliminare questa texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation>Nascondi i pulsanti carica, salva ed elimina</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Crea questa texture utente da un file immagine</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation>Salva questa texture come file immagine</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Elimina questa texture utente</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation>Chiudi il selettore di texture e torna all&apos;immagine</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation>Database delle texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Database Controls</source>
        <translation>Carica, salva o reimposta l&apos;intero insieme di texture utente</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Carica un file di database delle texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Salva le texture utente come file di database</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Elimina tutte le texture utente</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Textur löschen</source>
        <translation>Elimina texture</translation>
    </message>
    <message>
        <source>Die Textur konnte nicht gelöscht werden.</source>
        <translation>Impossibile eliminare la texture.</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Carica database delle texture</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Sostituire davvero il database delle texture attuale?</translation>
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
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Reimposta database delle texture</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Reimpostare davvero il database delle texture attuale?</translation>
    </message>
</context>
<context>
    <name>CSePa_CompositeControls</name>
    <message>
        <source>Bild einladen</source>
        <translation>Carica immagine</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht geladen werden:
%1</source>
        <translation>Impossibile caricare l&apos;immagine:
%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CSePa_LayerControls</name>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Ripristina i valori predefiniti di questa pagina</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Fai clic per scegliere l&apos;immagine che questa maschera fonde</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Ripeti l&apos;immagine a mosaico</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Mantieni le proporzioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Horizontally</source>
        <translation>Rifletti l&apos;immagine da sinistra a destra</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Vertically</source>
        <translation>Capovolgi l&apos;immagine dall&apos;alto in basso</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Allunga l&apos;immagine in larghezza o in altezza</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Ingrandisci o riduci l&apos;immagine</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Scorrimento orizzontale</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Sposta l&apos;immagine a sinistra o a destra</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Scorrimento verticale</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Sposta l&apos;immagine in alto o in basso</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminanza</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Scurisci o schiarisci l&apos;immagine fusa</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Fai clic per scegliere la texture che questa maschera fonde</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Dimensione della texture sull&apos;immagine</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Scurisci o schiarisci la texture</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation>Contrasto della texture</translation>
    </message>
    <message>
        <source>GammaR</source>
        <translation>Gamma rosso</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation>Gamma del canale rosso della texture</translation>
    </message>
    <message>
        <source>GammaG</source>
        <translation>Gamma verde</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation>Gamma del canale verde della texture</translation>
    </message>
    <message>
        <source>GammaB</source>
        <translation>Gamma blu</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation>Gamma del canale blu della texture</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation>Origine del colore</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Da dove vengono i colori: la texture o l&apos;immagine</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Lucentezza</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Quanto appare lucida la texture illuminata</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Struttura dell&apos;immagine</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>Quanto della struttura dell&apos;immagine traspare dalla texture</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Distorsione orizzontale</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Deforma la texture in orizzontale secondo l&apos;immagine</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Distorsione verticale</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Deforma la texture in verticale secondo l&apos;immagine</translation>
    </message>
</context>
<context>
    <name>TavDockWidget</name>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Esporta -&gt; Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Esporta -&gt; Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Esporta -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Concludere e inviare il risultato a Lightroom.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Concludere e inviare il risultato a Photoshop.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Concludere e inviare il risultato a Photoshop Elements.</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Annullare e chiudere il programma senza inviare un risultato.</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
</context>
</TS>
